// What the flow files share while the flow pass runs: the per-block and
// per-uid working tables, the label reference chains and the registers the
// target eliminates.  Only the flow files include this header.
#pragma once

#include <cstdint>
#include <vector>

#include "regalloc/flow.h"
#include "regalloc/regclass.h"
#include "rtl/rtl.h"

// 1 when control can fall into the block from the insn before its head.
extern char *basic_block_drops_in;
// Loop nesting depth of each block, 1 outside every loop.
extern int16_t *basic_block_loop_depth;
// The block of each insn uid; -1 before the first block.
extern int *uid_block_number;
// 1 for an insn that must not be deleted as a dead store.
extern char *uid_volatile;
// The source registers of the target's eliminations.
extern hard_reg_set elim_reg_set;

// The block of an insn, or -1 for one the pass did not number.
inline int block_of_insn(rtx insn) {
  int uid = insn_uid(insn);
  return uid_block_number && uid >= 0 && uid <= max_uid_for_flow ? uid_block_number[uid] : -1;
}

// Is x the stack pointer register?
inline bool stack_pointer_reg_p(rtx x) {
  return x->code == REG && reg_number(x) == stack_pointer_regnum;
}

// A set of the stack pointer from the stack pointer combined (code) with
// something.
inline bool stack_pointer_adjust_p(rtx pat, rtx_code code) {
  return pat->code == SET && stack_pointer_reg_p(set_dest(pat)) && set_src(pat)->code == code &&
         stack_pointer_reg_p(xexp(set_src(pat), 0));
}

// The insns that refer to a label (the label reference chain), in the
// order the references were recorded: the chain runs from the back to the
// front.  Null when the pass does not know the label.
const std::vector<rtx> *references_to_label(rtx label);

// Makes an insn a NOTE_INSN_DELETED note.
void flow_make_deleted_note(rtx insn);

// Per register, the nearest later insn of the block that uses it (final
// propagation), cleared at every set.
extern rtx *reg_next_use;
