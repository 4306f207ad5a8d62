// No-conflict and library-call blocks: a sequence that computes one value
// emitted so that the later passes see one operation, delimited by
// REG_LIBCALL and REG_RETVAL notes and carrying the value's REG_EQUAL note.

#include <cstdlib>

#include "expr/expr.h"
#include "expr/optabs-internal.h"
#include "internal-error.h"
#include "regalloc/reload.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/recog.h"

namespace optabs_detail {

void add_note(rtx insn, reg_note_kind kind, rtx datum) {
  rtx n = gen_rtx(EXPR_LIST, VOIDmode, datum, insn_reg_note_list(insn));
  put_reg_note_kind(n, kind);
  insn_reg_note_list(insn) = n;
}

void add_insn_note(rtx insn, reg_note_kind kind, rtx other_insn) {
  rtx n = gen_rtx(INSN_LIST, VOIDmode, other_insn, insn_reg_note_list(insn));
  put_reg_note_kind(n, kind);
  insn_reg_note_list(insn) = n;
}

bool operand_accepts(int icode, int opno, rtx x, machine_mode mode) {
  insn_predicate_fn pred = insn_operand_predicate[icode][opno];
  return !pred || pred(x, mode);
}

} // namespace optabs_detail

using namespace optabs_detail;

namespace {

// Unlinks insn from the detached chain whose head is *head.
void unlink_from_chain(rtx insn, rtx *head) {
  rtx prev = insn_previous(insn), next = insn_next(insn);
  if (prev)
    insn_next(prev) = next;
  else
    *head = next;
  if (next)
    insn_previous(next) = prev;
}

// The set of an insn of a no-conflict block: its pattern, or the first set
// of a parallel.
rtx block_insn_set(rtx insn) {
  rtx pat = insn_pattern(insn);
  if (get_code(pat) == SET)
    return pat;
  if (get_code(pat) == PARALLEL)
    for (int i = 0; i < xveclen(pat, 0); i++)
      if (get_code(xvecexp(pat, 0, i)) == SET)
        return xvecexp(pat, 0, i);
  internal_error("block_insn_set: insn has no set");
}

// Marks first..last as one block.
void mark_block(rtx prev, rtx last) {
  rtx first = prev ? insn_next(prev) : get_insns();
  add_insn_note(first, REG_LIBCALL, last);
  add_insn_note(last, REG_RETVAL, first);
}

} // namespace

rtx emit_no_conflict_block(rtx insns, rtx target, rtx op0, rtx op1, rtx equiv) {
  if (get_code(target) != REG || reload_in_progress)
    return emit_insns(insns);
  for (rtx insn = insns; insn; insn = insn_next(insn))
    if (get_code(insn) != INSN || find_reg_note(insn, REG_LIBCALL, nullptr))
      return emit_insns(insns);

  // Insns that do not write the result go ahead of the block.
  rtx next;
  for (rtx insn = insns; insn; insn = next) {
    next = insn_next(insn);
    rtx set = block_insn_set(insn);
    if (!reg_overlap_mentioned_p(target, set_dest(set))) {
      unlink_from_chain(insn, &insns);
      add_insn(insn);
    }
  }

  rtx prev = get_last_insn();
  if (target != op0 && target != op1)
    emit_insn(gen_rtx(CLOBBER, VOIDmode, target));
  for (rtx insn = insns; insn; insn = next) {
    next = insn_next(insn);
    add_insn(insn);
    if (op1 && get_code(op1) == REG)
      add_note(insn, REG_NO_CONFLICT, op1);
    if (op0 && get_code(op0) == REG)
      add_note(insn, REG_NO_CONFLICT, op0);
  }

  rtx last;
  if (has_pattern(mov_optab, get_mode(target))) {
    last = emit_move_insn(target, target);
    if (equiv)
      add_note(last, REG_EQUAL, equiv);
  } else {
    last = get_last_insn();
  }
  mark_block(prev, last);
  return last;
}

void emit_libcall_block(rtx insns, rtx target, rtx result, rtx equiv) {
  // Set-ups of pseudo registers that do not depend on the rest of the block
  // go ahead of it.
  rtx next;
  for (rtx insn = insns; insn; insn = next) {
    next = insn_next(insn);
    rtx set = single_set(insn);
    if (!set || get_code(set_dest(set)) != REG || reg_number(set_dest(set)) < first_pseudo_register)
      continue;
    if (insn == insns ||
        (!reg_mentioned_p(set_dest(set), insn_pattern(insns)) &&
         !reg_used_between_p(set_dest(set), insns, insn) && !modified_in_p(set_src(set), insns) &&
         !modified_between_p(set_src(set), insns, insn))) {
      unlink_from_chain(insn, &insns);
      add_insn(insn);
    }
  }

  rtx prev = get_last_insn();
  for (rtx insn = insns; insn; insn = next) {
    next = insn_next(insn);
    add_insn(insn);
  }
  rtx last = emit_move_insn(target, result);
  add_note(last, REG_EQUAL, copy_rtx(equiv));
  mark_block(prev, last);
}
