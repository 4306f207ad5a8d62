// Test doubles of the services that the expression expander calls when
// layout expands a variable size at once and that are not written yet: the
// mode a value is kept in, moves and products.  They are weak, and the build
// check removes each one once its owner defines the real routine.

#include "fold_fixture.h"
#include "expr/expr.h"
#include "rtl/emit-rtl.h"

__attribute__((weak)) machine_mode promote_mode(tree, machine_mode mode, int *, int) {
  return mode;
}

__attribute__((weak)) rtx emit_move_insn(rtx x, rtx y) {
  return emit_insn(gen_rtx(SET, VOIDmode, x, y));
}

__attribute__((weak)) rtx expand_mult(machine_mode mode, rtx x, rtx y, rtx target, int) {
  rtx result = target ? target : gen_reg_rtx(mode);
  emit_insn(gen_rtx(SET, VOIDmode, result, gen_rtx(MULT, mode, x, y)));
  return result;
}

__attribute__((weak)) int queued_subexp_p(rtx) {
  return 0;
}

__attribute__((weak)) rtx protect_from_queue(rtx x, int) {
  return x;
}

__attribute__((weak)) int preserve_subexpressions_p() {
  return 0;
}
