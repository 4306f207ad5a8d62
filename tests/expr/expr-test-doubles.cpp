// Doubles of the multiplication, division and store-flag synthesis that
// the services under test reach; each is the plain form the real one
// produces for the operands these tests give, and goes when its owner
// lands the real one.

#include "driver/toplev.h"
#include "expand/function.h"
#include "expr/expr.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "tree/tree.h"

#define WEAK __attribute__((weak))

// Unsigned division by a power of two: a logical right shift.
WEAK rtx expand_divmod(int, tree_code, machine_mode mode, rtx op0, rtx op1, rtx target, int) {
  return expand_binop(mode, lshr_optab, op0, gen_const_int(exact_log2_wide(intval(op1))), target, 1,
                      method_widen_or_libcall);
}
// Multiplication by a power of two: a left shift.
WEAK rtx expand_mult(machine_mode mode, rtx op0, rtx op1, rtx target, int) {
  return expand_binop(mode, ashl_optab, op0, gen_const_int(exact_log2_wide(intval(op1))), target, 1,
                      method_widen_or_libcall);
}
// Shown as (set target (code op0 op1)).
WEAK rtx emit_store_flag(rtx target, rtx_code code, rtx op0, rtx op1, machine_mode mode, int, int) {
  emit_insn(gen_rtx(SET, VOIDmode, target, gen_rtx(code, mode, op0, op1)));
  return target;
}
// The compare emitted, then the comparison of cc0 with zero.
WEAK rtx compare_from_rtx(rtx op0, rtx op1, rtx_code code, int unsignedp, machine_mode mode,
                          rtx size, int align) {
  emit_cmp_insn(op0, op1, code, size, mode, unsignedp, align);
  return gen_rtx(code, VOIDmode, cc0_rtx, const0_rtx);
}
