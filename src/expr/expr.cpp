// The expression expander's state: the direct load and store tables, the
// per-function expression globals saved around nested functions, and the
// queue of deferred post-increments.

#include <cstdlib>

#include "base/state-reset.h"
#include "expand/function.h"
#include "expr/expr.h"
#include "internal-error.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "target/recog.h"

// Keeps per-function expression state and a last-in, first-out list of increments whose emission
// is put off. enqueue_insn pushes a QUEUED rtx on pending_chain, protect_from_queue turns such an
// rtx into an operand that still has the value from before the increment, and emit_queue emits the
// bodies and records the resulting insns in the nodes. Those records are what let an rtx taken off
// the chain still be resolved later. init_expr_once fills the two mode tables by trial
// recognition.
char direct_load[num_machine_modes];
char direct_store[num_machine_modes];

int pending_stack_adjust;
int inhibit_defer_pop;
tree cleanups_this_call;
rtx saveregs_value;
rtx apply_args_value;
int untyped_return_used;
rtx forced_labels;
rtx pending_chain;

namespace {

// The fields of a queued rtx.
rtx &queued_target(rtx q) {
  // Operand numbers here must match the argument order of the gen_rtx call in enqueue_insn;
  // returning references lets callers assign the fields.
  return xexp(q, 0);
}
rtx &queued_emitted_insn(rtx q) {
  // Null until emit_queue emits the body, so it doubles as the test for whether the variable has
  // already changed.
  return xexp(q, 1);
}
rtx &queued_saved_copy(rtx q) {
  return xexp(q, 2);
}
rtx &queued_body(rtx q) {
  return xexp(q, 3);
}
rtx &queued_next(rtx q) {
  return xexp(q, 4);
}

void clear_expr_state() {
  pending_stack_adjust = 0;
  inhibit_defer_pop = 0;
  cleanups_this_call = nullptr;
  saveregs_value = nullptr;
  apply_args_value = nullptr;
  untyped_return_used = 0;
  forced_labels = nullptr;
  pending_chain = nullptr;
}

state_reset_registration reset_expr_state(state_scope::function, clear_expr_state, "expr");

} // namespace

void init_expr_once() {
  // The trial insn is built inside its own sequence, so it never joins the insns of a function.
  start_sequence();
  rtx mem = gen_rtx(MEM, VOIDmode, stack_pointer_rtx);
  rtx mem1 = gen_rtx(MEM, VOIDmode, frame_pointer_rtx);
  rtx pat = gen_rtx(SET, VOIDmode, nullptr, nullptr);
  rtx insn = emit_insn(pat);

  for (int m = 0; m < num_machine_modes; m++) {
    machine_mode mode = static_cast<machine_mode>(m);
    direct_load[m] = direct_store[m] = 0;
    put_mode(mem, mode);
    put_mode(mem1, mode);
    if (mode == VOIDmode || mode == BLKmode)
      continue;
    for (int regno = 0; regno < hard_register_count && (!direct_load[m] || !direct_store[m]);
         regno++) {
      if (!target_hard_regno_mode_ok[m][regno])
        continue;
      rtx reg = gen_rtx(REG, mode, regno);
      for (rtx ref : {mem, mem1}) {
        set_src(pat) = ref;
        set_dest(pat) = reg;
        // One insn is reused with changing patterns, so the code cached for the previous pattern
        // is dropped before each match.
        insn_recognized_code(insn) = -1;
        if (recog(pat, insn, nullptr) >= 0)
          direct_load[m] = 1;
        set_src(pat) = reg;
        set_dest(pat) = ref;
        insn_recognized_code(insn) = -1;
        if (recog(pat, insn, nullptr) >= 0)
          direct_store[m] = 1;
      }
    }
  }
  end_sequence();
}

void init_expr() {
  init_queue();
  pending_stack_adjust = 0;
  inhibit_defer_pop = 0;
  cleanups_this_call = nullptr;
  saveregs_value = nullptr;
  apply_args_value = nullptr;
  untyped_return_used = 0;
  forced_labels = nullptr;
}

void save_expr_status(function_context *p) {
  // Increments must not outlive the function that queued them.
  emit_queue();
  // pending_chain needs no slot in p, because the flush above has just emptied it.
  p->pending_stack_adjust = pending_stack_adjust;
  p->inhibit_defer_pop = inhibit_defer_pop;
  p->cleanups_this_call = cleanups_this_call;
  p->saveregs_value = saveregs_value;
  p->apply_args_value = apply_args_value;
  p->untyped_return_used = untyped_return_used;
  p->forced_labels = forced_labels;
  p->return_address_value = return_address_value;

  pending_stack_adjust = 0;
  inhibit_defer_pop = 0;
  cleanups_this_call = nullptr;
  saveregs_value = nullptr;
  apply_args_value = nullptr;
  untyped_return_used = 0;
  forced_labels = nullptr;
  return_address_value = nullptr;
}

void restore_expr_status(function_context *p) {
  pending_stack_adjust = p->pending_stack_adjust;
  inhibit_defer_pop = p->inhibit_defer_pop;
  cleanups_this_call = p->cleanups_this_call;
  saveregs_value = p->saveregs_value;
  apply_args_value = p->apply_args_value;
  untyped_return_used = p->untyped_return_used;
  forced_labels = p->forced_labels;
  return_address_value = p->return_address_value;
}

void init_queue() {
  if (pending_chain)
    internal_error("init_queue: unexpected pending_chain");
}

// ---- The queue -------------------------------------------------------------------

rtx enqueue_insn(rtx var, rtx body) {
  // New nodes go at the head: queueing A and then B gives B, A, which is also the order emit_queue
  // emits them in.
  pending_chain = gen_rtx(QUEUED, get_mode(var), var, nullptr, nullptr, body, pending_chain);
  return pending_chain;
}

rtx protect_from_queue(rtx x, int modify) {
  rtx_code code = get_code(x);
  if (code != QUEUED) {
    // A read through a queued address can be replaced by the loaded value. A store needs a real
    // memory reference, and a BLKmode value does not fit a register, so both take the path that
    // rewrites the address.
    if (code == MEM && get_mode(x) != BLKmode && get_code(mem_address(x)) == QUEUED && !modify) {
      rtx y = mem_address(x);
      rtx tem = gen_rtx(MEM, get_mode(x), queued_target(y));
      set_mem_in_aggregate(tem, mem_in_aggregate(x));
      set_mem_readonly(tem, mem_readonly(x));
      set_mem_volatile(tem, mem_volatile(x));
      if (queued_emitted_insn(y)) {
        rtx temp = gen_reg_rtx(get_mode(tem));
        // The increment is already out, so the load goes ahead of it, where the address register
        // still has its old value.
        emit_insn_before(gen_move_insn(temp, tem), queued_emitted_insn(y));
        return temp;
      }
      return tem;
    }
    if (code == MEM) {
      rtx addr = protect_from_queue(mem_address(x), 0);
      if (addr != mem_address(x)) {
        // The change is made on a copy because other expressions may share x; with nothing queued
        // inside, x itself comes back.
        x = copy_rtx(x);
        mem_address(x) = addr;
      }
    } else if (code == PLUS || code == MULT) {
      rtx new0 = protect_from_queue(xexp(x, 0), 0);
      rtx new1 = protect_from_queue(xexp(x, 1), 0);
      if (new0 != xexp(x, 0) || new1 != xexp(x, 1)) {
        x = copy_rtx(x);
        xexp(x, 0) = new0;
        xexp(x, 1) = new1;
      }
    }
    return x;
  }
  // Before emission the variable still holds the old value. For p with queued body p = p + 4, this
  // gives p; after emit_queue, the code below inserts t = p ahead of the addition and gives t.
  if (!queued_emitted_insn(x))
    return queued_target(x);
  // Later requests share the first copy, so one move per increment is enough.
  if (queued_saved_copy(x))
    return queued_saved_copy(x);
  rtx copy = gen_reg_rtx(get_mode(queued_target(x)));
  queued_saved_copy(x) = copy;
  emit_insn_before(gen_move_insn(copy, queued_target(x)), queued_emitted_insn(x));
  return copy;
}

bool queued_subexp_p(rtx x) {
  switch (get_code(x)) {
  case QUEUED:
    return 1;
  case MEM:
    return queued_subexp_p(mem_address(x));
  case MULT:
  case PLUS:
  case MINUS:
    return queued_subexp_p(xexp(x, 0)) || queued_subexp_p(xexp(x, 1));
  default:
    return 0;
  }
}

void emit_queue() {
  rtx p;
  while ((p = pending_chain) != nullptr) {
    // Storing the insn marks the node as emitted and gives protect_from_queue the place to insert
    // its copies.
    queued_emitted_insn(p) = emit_insn(queued_body(p));
    pending_chain = queued_next(p);
  }
}
