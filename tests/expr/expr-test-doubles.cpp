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

// The compare emitted, then the comparison of cc0 with zero.
WEAK rtx compare_from_rtx(rtx op0, rtx op1, rtx_code code, int unsignedp, machine_mode mode,
                          rtx size, int align) {
  emit_cmp_insn(op0, op1, code, size, mode, unsignedp, align);
  return gen_rtx(code, VOIDmode, cc0_rtx, const0_rtx);
}
