// Doubles of the expression-expansion and target-support services that the
// expanders call, each emitting a small recognisable insn so that a test
// sees in the sequence where and with what the service was called.  They
// are weak: the real definitions win wherever their libraries are linked.

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "driver/flags.h"
#include "driver/toplev.h"
#include "expr/expr.h"
#include "regalloc/regclass.h"
#include "regalloc/reload.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-frame.h"
#include "target/mips-move.h"
#include "tree/tree.h"
#include "md-tree-support.h"

#define WEAK __attribute__((weak))


namespace {
rtx load_into_new(machine_mode mode, rtx x) {
  rtx t = gen_reg_rtx(mode);
  emit_insn(gen_rtx(SET, VOIDmode, t, x));
  return t;
}
} // namespace

WEAK rtx force_reg(machine_mode mode, rtx x) {
  return get_code(x) == REG ? x : load_into_new(mode, x);
}
WEAK rtx copy_to_reg(rtx x) {
  return load_into_new(get_mode(x), x);
}
WEAK rtx copy_to_mode_reg(machine_mode mode, rtx x) {
  return load_into_new(mode, x);
}
WEAK rtx copy_addr_to_reg(rtx x) {
  return load_into_new(pointer_mode(), x);
}
WEAK rtx force_not_mem(rtx x) {
  return get_code(x) == MEM && get_mode(x) != BLKmode ? load_into_new(get_mode(x), x) : x;
}
WEAK rtx convert_to_mode(machine_mode mode, rtx x, int unsignedp) {
  return load_into_new(mode, gen_rtx(unsignedp ? ZERO_EXTEND : SIGN_EXTEND, mode, x));
}
// A move when the modes agree; otherwise the value in a register of its own
// mode, then (set to (truncate/sign_extend/zero_extend:M from)).
WEAK void convert_move(rtx to, rtx from, int unsignedp) {
  machine_mode to_mode = get_mode(to), from_mode = get_mode(from);
  if (to_mode == from_mode || from_mode == VOIDmode) {
    emit_move_insn(to, from);
    return;
  }
  if (get_code(from) != REG)
    from = load_into_new(from_mode, from);
  rtx_code code = mode_size[to_mode] < mode_size[from_mode] ? TRUNCATE
                  : unsignedp                               ? ZERO_EXTEND
                                                            : SIGN_EXTEND;
  emit_insn(gen_rtx(SET, VOIDmode, to, gen_rtx(code, to_mode, from)));
}
WEAK rtx memory_address(machine_mode, rtx x) {
  return x;
}
// The stack adjustment the expanders flush (the tests leave one pending),
// shown as (use (const_int 77)).
WEAK void adjust_stack(rtx) {
  emit_insn(gen_rtx(USE, VOIDmode, gen_const_int(77)));
}
// Shown as a call insn (call (mem:QI fun) (const_int nargs)) followed by one
// (use arg) per argument, the mode as its rtx mode.
WEAK void emit_library_call(rtx fun, int, machine_mode, int nargs, ...) {
  emit_call_insn(gen_rtx(CALL, VOIDmode, gen_rtx(MEM, QImode, fun), gen_const_int(nargs)));
  va_list ap;
  va_start(ap, nargs);
  for (int i = 0; i < nargs; i++) {
    rtx v = va_arg(ap, rtx);
    int mode = va_arg(ap, int);
    rtx use = gen_rtx(USE, static_cast<machine_mode>(mode), v);
    emit_insn(use);
  }
  va_end(ap);
}

// What the prologue expander and the assembly-file writer read of the
// function being compiled, the register tables and the driver.
WEAK int frame_pointer_needed;
WEAK char regs_ever_live[68];

namespace md_test {
void start_trees() {
  static bool started = false;
  if (started)
    return;
  started = true;
  init_tree_codes();
  set_identifier_size(sizeof(tree_identifier));
}
} // namespace md_test
