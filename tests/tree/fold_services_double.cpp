// Test doubles of the services that the expression expander calls when
// layout expands a variable size at once and that are not written yet: the
// product of the element count and size.  They are weak, and the build check
// removes each one once its owner defines the real routine.

#include "fold_fixture.h"
#include "expr/expr.h"
#include "rtl/emit-rtl.h"

__attribute__((weak)) rtx expand_mult(machine_mode mode, rtx x, rtx y, rtx target, int) {
  rtx result = target ? target : gen_reg_rtx(mode);
  emit_insn(gen_rtx(SET, VOIDmode, result, gen_rtx(MULT, mode, x, y)));
  return result;
}
