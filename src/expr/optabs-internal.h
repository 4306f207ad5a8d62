// What the operation-synthesis files share: the pattern and routine tests
// of the tables, note making, and the operand widening of the binary and
// unary expanders.
#pragma once

#include "expr/optabs.h"
#include "rtl/rtl.h"

namespace optabs_detail {

inline bool has_pattern(optab table, machine_mode mode) {
  return table->per_mode[mode].insn_code != CODE_FOR_nothing;
}
inline int pattern_of(optab table, machine_mode mode) {
  return table->per_mode[mode].insn_code;
}
inline rtx routine_of(optab table, machine_mode mode) {
  return table->per_mode[mode].libfunc;
}

// Prepends a note of kind to the insn's notes: an expr_list over an rtx
// datum, or an insn_list over an insn.
void add_note(rtx insn, reg_note_kind kind, rtx datum);
void add_insn_note(rtx insn, reg_note_kind kind, rtx other_insn);

// Whether the operand's predicate in the pattern accepts x in mode (a
// missing predicate accepts anything).
bool operand_accepts(int icode, int opno, rtx x, machine_mode mode);

// op in wide mode: extended, or with undefined upper bits when no_extend
// allows it.
rtx widen_operand(rtx op, machine_mode mode, machine_mode oldmode, int unsignedp, int no_extend);

// Puts a REG_EQUAL note on the last insn of a pattern's sequence; 0 when the
// caller must retry into a fresh target.
int add_equal_note(rtx seq, rtx target, rtx_code code, rtx op0, rtx op1);

} // namespace optabs_detail
