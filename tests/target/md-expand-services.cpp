// Doubles of the expression-expansion and target-support services that the
// expanders call, each emitting a small recognisable insn so that a test
// sees in the sequence where and with what the service was called.  They
// are weak: the real definitions win wherever their libraries are linked.

#include <cstdarg>

#include "expand/function.h"
#include "expr/expr.h"
#include "output/varasm.h"
#include "target/recog.h"
#include "target/target-facts.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-frame.h"
#include "target/mips-move.h"
#include "tree/tree.h"
#include "md-tree-support.h"

#define WEAK __attribute__((weak))

// The services below belong to subsystems that are not written yet; each
// double does the least the real one does, so that the real move, operation
// and library-call services can run.  Delete each when its owner lands it.

// A non-operand value computed into the target or a new pseudo.
WEAK rtx force_operand(rtx value, rtx target) {
  if (general_operand(value, VOIDmode))
    return value;
  rtx t = target && get_code(target) == REG ? target : gen_reg_rtx(get_mode(value));
  emit_insn(gen_rtx(SET, VOIDmode, t, value));
  return t;
}
// The slot at the running size, one word per word of the mode.
WEAK rtx prepare_call_address(rtx funexp, tree, rtx *) {
  return funexp;
}
// Shown as (call (mem:QI fun) (const_int stack size)), its usage list kept.
WEAK void emit_call_1(rtx funexp, tree, tree, int stack_size, int, rtx, rtx, int old_inhibit,
                      rtx call_fusage, int) {
  rtx insn = emit_call_insn(
      gen_rtx(CALL, VOIDmode, gen_rtx(MEM, QImode, funexp), gen_const_int(stack_size)));
  insn_call_usage_list(insn) = call_fusage;
  inhibit_defer_pop = old_inhibit;
}

// Shown as (use (const_int 77)).
WEAK void do_pending_stack_adjust() {
  emit_insn(gen_rtx(USE, VOIDmode, gen_const_int(77)));
}

// Shown as (use (const_int 88)).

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
