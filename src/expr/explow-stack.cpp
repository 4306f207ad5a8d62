// Stack adjustment: pops and pushes, rounding of push sizes to the 8-byte
// stack boundary, saves and restores of the stack pointer, and dynamic
// allocation of stack space.

#include <cstdlib>

#include "expand/function.h"
#include "expr/expr.h"
#include "insn-emit.h"
#include "internal-error.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/target-facts.h"
#include "tree/tree.h"

namespace {

// Every dynamic allocation is a multiple of this many bytes.
constexpr int stack_boundary_bytes = 8;

// Both directions share this code, with the optab choosing add or subtract. A zero adjustment
// emits nothing. expand_binop may leave its result somewhere other than the requested target,
// hence the move back into the stack pointer.
void adjust_stack_by(optab table, rtx adjust) {
  adjust = protect_from_queue(adjust, 0);
  if (adjust == const0_rtx)
    return;
  rtx temp = expand_binop(pointer_mode(), table, stack_pointer_rtx, adjust, stack_pointer_rtx, 0,
                          method_widen_or_libcall);
  if (temp != stack_pointer_rtx)
    emit_move_insn(stack_pointer_rtx, temp);
}

// value rounded up to a multiple of the boundary, by insns.
rtx round_up_by_insns(rtx value, rtx target) {
  // Computes (value + 7) / 8 * 8 in unsigned arithmetic. The division truncates, so 7 is added
  // first: 13 gives 20 / 8 = 2 and then 16, while 16 gives 23 / 8 = 2 and stays 16.
  machine_mode pmode = pointer_mode();
  value = expand_binop(pmode, add_optab, value, gen_const_int(stack_boundary_bytes - 1), target, 1,
                       method_widen_or_libcall);
  value = expand_divmod(0, trunc_div_expr, pmode, value, gen_const_int(stack_boundary_bytes),
                        target, 1);
  return expand_mult(pmode, value, gen_const_int(stack_boundary_bytes), target, 1);
}

// Emits the move, after the insn when one is given.
void emit_stack_move(rtx move, rtx after) {
  // Collects the move into a sequence of its own, so that it can be placed at an earlier point of
  // the insn chain instead of at the current end.
  if (after) {
    start_sequence();
    emit_insn(move);
    rtx seq = gen_sequence();
    end_sequence();
    emit_insn_after(seq, after);
  } else {
    emit_insn(move);
  }
}

} // namespace

// Adds to the stack pointer, which pops on a stack that grows downward.
void adjust_stack(rtx adjust) {
  adjust_stack_by(add_optab, adjust);
}

// Subtracts from the stack pointer, which pushes on a stack that grows downward.
void anti_adjust_stack(rtx adjust) {
  adjust_stack_by(sub_optab, adjust);
}

rtx round_push(rtx size) {
  // A constant is rounded at compile time: 20 becomes 27 / 8 * 8 = 24. One that is already a
  // multiple is returned as the same rtx.
  if (get_code(size) == CONST_INT) {
    host_wide_int c = intval(size);
    host_wide_int rounded =
        hwi_mul(hwi_add(c, stack_boundary_bytes - 1) / stack_boundary_bytes, stack_boundary_bytes);
    return rounded == c ? size : gen_const_int(rounded);
  }
  return round_up_by_insns(size, nullptr);
}

void emit_stack_save(int level, rtx *psave, rtx after) {
  machine_mode pmode = pointer_mode();
  rtx sa = *psave;
  // The first call with an empty *psave creates the save area and stores it there, so later calls
  // reuse it. A nonlocal level gets a stack slot, other levels a pseudo register.
  if (sa) {
    if (get_mode(sa) != pmode)
      internal_error("emit_stack_save: save area not in pointer mode");
  } else {
    sa = level == save_nonlocal ? assign_stack_local(pmode, mode_size[pmode], 0)
                                : gen_reg_rtx(pmode);
    *psave = sa;
  }
  if (get_code(sa) == MEM)
    sa = validize_mem(sa);
  emit_stack_move(gen_move_insn(sa, stack_pointer_rtx), after);
}

void emit_stack_restore(int, rtx sa, rtx after) {
  if (sa)
    sa = validize_mem(sa);
  emit_stack_move(gen_move_insn(stack_pointer_rtx, sa), after);
}

rtx allocate_dynamic_stack_space(rtx size, rtx target, int) {
  machine_mode pmode = pointer_mode();
  // A constant zero size allocates nothing and leaves the function unmarked as calling alloca. A
  // size that turns out to be zero at run time takes the full path.
  if (size == const0_rtx)
    return virtual_stack_dynamic_rtx;

  current_function_calls_alloca = 1;
  if (get_mode(size) != VOIDmode && get_mode(size) != pmode)
    size = convert_to_mode(pmode, size, 1);

  // Slack for aligning the address.
  if (get_code(size) == CONST_INT)
    size = gen_const_int(hwi_add(intval(size), stack_boundary_bytes - 1));
  else
    size = expand_binop(pmode, add_optab, size, gen_const_int(stack_boundary_bytes - 1), nullptr, 1,
                        method_widen_or_libcall);
  // The 7 bytes of slack pay for rounding the address up later. For 20 bytes, 27 rounds to 32; the
  // start moves by at most 7, and 7 + 20 still fits.
  size = round_push(size);

  // Pops still pending must happen before the block is carved out; done later, they would give
  // back part of it.
  do_pending_stack_adjust();

  // Only a pseudo register is accepted as target, so callers must use the returned rtx rather than
  // the one they passed.
  if (!target || get_code(target) != REG || reg_number(target) < first_pseudo_register)
    target = gen_reg_rtx(pmode);
  mark_reg_pointer(target);

  anti_adjust_stack(convert_modes(pmode, ptr_mode, size, 1));

  // Read after the stack pointer has moved, so that it addresses the new block; then rounded up
  // into the slack.
  emit_move_insn(target, virtual_stack_dynamic_rtx);
  target = round_up_by_insns(target, target);

  emit_insn(gen_probe());

  // The saved stack level is now out of date. Without saving it again, a nonlocal goto back here
  // would restore the old pointer and release the new block.
  if (nonlocal_goto_handler_slot)
    emit_stack_save(save_nonlocal, &nonlocal_goto_stack_level, nullptr);
  return target;
}
