// The register scan: where each register is first and last mentioned, how
// often it is set, which pseudos evidently hold addresses, and the largest
// parallel pattern.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/state-reset.h"
#include "base/services.h"

#include "rtl/emit-rtl.h"
#include "tree/storage.h"

// Walks a function's insn chain once and fills tables indexed by register number. reg_scan sizes
// and clears the tables, then hands each insn's pattern, and after it its notes, to
// reg_scan_mark_refs, which recurses through the operands and records uids, set counts and pointer
// flags. The four tables share one capacity, so they must grow together, and reg_scan_mark_refs
// does no bounds check of its own.
int *regno_first_uid;
int *regno_last_uid;
int *regno_last_note_uid;
int16_t *reg_n_sets;
int max_parallel;
int highest_regno_in_uid_map;

namespace {

// The tables outlive any one function's obstack (a repeated scan of a later
// function must not write into a released one): they are grown on the heap
// and kept for the next function.
template <typename T> void grow_table(T *&table, int n) {
  table = static_cast<T *>(xrealloc(table, static_cast<size_t>(n) * sizeof(T)));
}

// Entries allocated in each of the four tables; highest_regno_in_uid_map, the part reg_scan
// clears, never exceeds it.
int allocated_regs;

void release_scan_tables() {
  std::free(regno_first_uid);
  std::free(regno_last_uid);
  std::free(regno_last_note_uid);
  std::free(reg_n_sets);
  regno_first_uid = regno_last_uid = regno_last_note_uid = nullptr;
  reg_n_sets = nullptr;
  // With the capacity back at 0, the next scan grows the tables again from null.
  allocated_regs = 0;
  highest_regno_in_uid_map = 0;
  max_parallel = 0;
}
state_reset_registration reset_scan(state_scope::translation_unit, release_scan_tables,
                                    "register scan");

} // namespace

void clear_reg_n_sets(int nregs) {
  if (nregs > allocated_regs) {
    allocated_regs = nregs;
    grow_table(regno_first_uid, allocated_regs);
    grow_table(regno_last_uid, allocated_regs);
    grow_table(regno_last_note_uid, allocated_regs);
    grow_table(reg_n_sets, allocated_regs);
  }
  // With nregs 0 the table may still be null, which memset must not be given.
  if (nregs > 0)
    std::memset(reg_n_sets, 0, static_cast<size_t>(nregs) * sizeof(int16_t));
}

void reg_scan(rtx f, int nregs, int repeat) {
  if (!repeat || nregs > highest_regno_in_uid_map) {
    // Leaves 5% headroom: 200 registers give 210 entries, so a repeated scan with up to 210 keeps
    // the size.
    highest_regno_in_uid_map = nregs + nregs / 20;
    if (highest_regno_in_uid_map > allocated_regs) {
      allocated_regs = highest_regno_in_uid_map;
      grow_table(regno_first_uid, allocated_regs);
      grow_table(regno_last_uid, allocated_regs);
      grow_table(regno_last_note_uid, allocated_regs);
      grow_table(reg_n_sets, allocated_regs);
    }
  }
  size_t n = static_cast<size_t>(highest_regno_in_uid_map);
  std::memset(regno_first_uid, 0, n * sizeof(int));
  std::memset(regno_last_uid, 0, n * sizeof(int));
  std::memset(regno_last_note_uid, 0, n * sizeof(int));
  std::memset(reg_n_sets, 0, n * sizeof(int16_t));
  max_parallel = 3;

  for (rtx insn = f; insn; insn = insn_next(insn)) {
    rtx_code c = insn->code;
    // Other chain elements have no pattern in slot 3: a code_label keeps its number there.
    if (c != INSN && c != JUMP_INSN && c != CALL_INSN)
      continue;
    rtx pat = insn_pattern(insn);
    if (pat->code == PARALLEL && xveclen(pat, 0) > max_parallel)
      max_parallel = xveclen(pat, 0);
    reg_scan_mark_refs(pat, insn, 0);
    if (insn_reg_note_list(insn))
      reg_scan_mark_refs(insn_reg_note_list(insn), insn, 1);
  }
}

static bool pointer_reg_p(rtx x) {
  return x->code == REG && regno_pointer_flag[reg_number(x)];
}

static bool symbolic_p(rtx x) {
  return x->code == CONST || x->code == SYMBOL_REF || x->code == LABEL_REF;
}

// Whether a set of a pseudo from src evidently stores an address.
static bool pointer_source_p(rtx src, rtx insn) {
  rtx_code c = src->code;
  if (pointer_reg_p(src))
    return true;
  // Only a constant offset keeps the pointer property here; a pointer plus an index register does
  // not pass this test.
  if ((c == PLUS || c == LO_SUM) && xexp(src, 1)->code == CONST_INT && pointer_reg_p(xexp(src, 0)))
    return true;
  if (symbolic_p(src))
    return true;
  if (c == HIGH && symbolic_p(xexp(src, 0)))
    return true;
  if ((c == PLUS || c == LO_SUM) && symbolic_p(xexp(src, 1)))
    return true;
  rtx note = find_reg_note(insn, REG_EQUAL, nullptr);
  return note && symbolic_p(xexp(note, 0));
}

void reg_scan_mark_refs(rtx x, rtx insn, int note_flag) {
  if (x == nullptr)
    return;
  rtx_code code = x->code;
  switch (code) {
  case CONST_INT:
  case CONST:
  case CONST_DOUBLE:
  case CC0:
  case PC:
  case SYMBOL_REF:
  case LABEL_REF:
  case ADDR_VEC:
  case ADDR_DIFF_VEC:
    return;
  case REG: {
    int regno = reg_number(x);
    regno_last_note_uid[regno] = insn_uid(insn);
    if (!note_flag)
      regno_last_uid[regno] = insn_uid(insn);
    // 0 means not seen yet. A mention in a note counts as a first mention too, but never moves
    // regno_last_uid: last used in the pattern of insn 12 and in a note of insn 15, a register
    // gets 12 there and 15 in regno_last_note_uid.
    if (regno_first_uid[regno] == 0)
      regno_first_uid[regno] = insn_uid(insn);
    return;
  }
  case EXPR_LIST:
    if (xexp(x, 0))
      reg_scan_mark_refs(xexp(x, 0), insn, note_flag);
    if (xexp(x, 1))
      reg_scan_mark_refs(xexp(x, 1), insn, note_flag);
    return;
  // Operand 0 is an insn, not an expression, so only the rest of the list is followed.
  case INSN_LIST:
    if (xexp(x, 1))
      reg_scan_mark_refs(xexp(x, 1), insn, note_flag);
    return;
  case SET: {
    rtx dest = set_dest(x);
    // A partial write counts as a set of the whole register: (set (subreg (reg 70) 0) ...) adds
    // one to register 70.
    while (dest->code == SUBREG || dest->code == STRICT_LOW_PART || dest->code == ZERO_EXTEND)
      dest = xexp(dest, 0);
    if (dest->code == REG)
      // A count that saturates: a register set 65,536 times must not look
      // set once again.
      if (reg_n_sets[reg_number(dest)] < INT16_MAX)
        reg_n_sets[reg_number(dest)]++;

    // Starts again from the unstripped destination, so a partial write never marks a pointer. The
    // flag is not cleared here when a later set stores something else.
    rtx d = set_dest(x);
    if (d->code == REG && reg_number(d) >= first_pseudo_register && !reg_user_variable(d) &&
        !regno_pointer_flag[reg_number(d)] && pointer_source_p(set_src(x), insn))
      regno_pointer_flag[reg_number(d)] = 1;
    // Goes on to the operand walk, which records the mentions in both source and destination.
    break;
  }
  default:
    break;
  }

  // Operands with other letters are skipped; following a 'u' link would credit another insn's
  // registers to this one.
  const char *fmt = rtx_format[code];
  for (int i = rtx_length[code] - 1; i >= 0; i--) {
    if (fmt[i] == 'e') {
      reg_scan_mark_refs(xexp(x, i), insn, note_flag);
    } else if (fmt[i] == 'E' && xvec(x, i) != nullptr) {
      for (int j = xveclen(x, i) - 1; j >= 0; j--)
        reg_scan_mark_refs(xvecexp(x, i, j), insn, note_flag);
    }
  }
}
