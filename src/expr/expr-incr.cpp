// Increments and decrements, the pre-expansion of calls inside an
// expression, the pending stack adjustment, and the cleanups deferred by
// conditional evaluation.
#include <cstdlib>

#include "base/flags.h"
#include "base/services.h"
#include "expr/expr-internal.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/insn-data.h"
#include "tree/fold-const.h"
#include "tree/lang-hooks.h"
#include "tree/tree.h"

namespace {

// Calls are expanded ahead of the expression that contains them.
constexpr int do_preexpand_calls = 1;

bool incdec_operand_ok(int icode, int opno, rtx x, machine_mode mode) {
  insn_predicate_fn pred = insn_operand_predicate[icode][opno];
  return !pred || pred(x, mode);
}

} // namespace

rtx expand_increment(tree exp, int post) {
  tree incremented = tree_operand(exp, 0);
  tree_code code = exp->code;
  optab this_optab = add_optab;
  machine_mode mode = expr_mode(exp);
  bool bad_subreg = false;

  // A pre-operation (and a post-operation whose old value is not wanted)
  // reads the lvalue again when it stores the new value.
  if (!post || incremented->code == bit_field_ref ||
      (incremented->code == component_ref && (tree_operand(incremented, 0)->code != indirect_ref ||
                                              as_decl(tree_operand(incremented, 1))->built_in)))
    incremented = stabilize_reference(incremented);
  if (incremented->code == preincrement_expr || incremented->code == predecrement_expr)
    incremented = save_expr(incremented);

  rtx temp = get_last_insn();
  rtx op0 = expand_expr(incremented, nullptr, VOIDmode, modifier_normal);

  if (op0->code == SUBREG && (op0->s_flag || get_mode_size(get_mode(op0)) < units_per_word())) {
    if (post) {
      if (op0->s_flag)
        subreg_reg(op0) = copy_to_reg(subreg_reg(op0));
      else
        op0 = copy_to_reg(op0);
    } else {
      bad_subreg = true;
    }
  }
  bool op0_is_copy = (op0->code == REG || op0->code == SUBREG) && temp != get_last_insn();
  rtx op1 = expand_expr(tree_operand(exp, 1), nullptr, VOIDmode, modifier_normal);

  if (code == predecrement_expr || code == postdecrement_expr) {
    this_optab = sub_optab;
    if (op1->code == CONST_INT) {
      op1 = gen_const_int(hwi_neg(intval(op1)));
      this_optab = add_optab;
    }
  }
  int icode = this_optab->per_mode[mode].insn_code;
  bool single_insn = false;
  if (!post && icode != insn_code_count && incdec_operand_ok(icode, 0, op0, mode) &&
      incdec_operand_ok(icode, 1, op0, mode) && incdec_operand_ok(icode, 2, op1, mode))
    single_insn = true;

  if (op0_is_copy || (!post && !single_insn) || bad_subreg) {
    tree newexp =
        build(code == preincrement_expr || code == postincrement_expr ? plus_expr : minus_expr,
              exp->type, incremented, tree_operand(exp, 1));
    while (incremented->code == nop_expr || incremented->code == convert_expr) {
      newexp = lang_hooks.convert(incremented->type, newexp);
      incremented = tree_operand(incremented, 0);
    }
    rtx value = expand_assignment(incremented, newexp, !post);
    return post ? op0 : value;
  }

  if (post) {
    if (icode != insn_code_count && incdec_operand_ok(icode, 0, op0, mode) &&
        incdec_operand_ok(icode, 1, op0, mode)) {
      if (!incdec_operand_ok(icode, 2, op1, mode))
        op1 = force_reg(mode, op1);
      return enqueue_insn(op0, insn_gen_function[icode](op0, op0, op1));
    }
  }
  if (post)
    temp = copy_to_reg(op0);
  else
    temp = copy_rtx(op0);
  op0 = protect_from_queue(op0, 1);
  rtx result = expand_binop(mode, this_optab, temp, op1, op0, type_unsigned(exp->type),
                            method_widen_or_libcall);
  if (result != op0)
    emit_move_insn(op0, result);
  return temp;
}

namespace {

bool walked_by_preexpand(char cls) {
  return cls == 'e' || cls == '<' || cls == '1' || cls == '2' || cls == 'r';
}

// What a walk of preexpand_calls left behind in a subtree.
struct preexpand_result {
  bool clean = true;        // walking it again would expand no call
  bool flush = false;       // walking it again would flush the pending stack adjustment
  bool flush_saved = false; // ... or might, below a save_expr not yet expanded
};

// Expands the calls of exp that are not expanded yet, flushing the pending
// stack adjustment where a conditional or sequence point stops the walk.  A
// subtree found clean, with no flush point below a save_expr (whose walk stops
// once it is expanded), is marked, and a later walk of it does at once what
// the whole walk would do: nothing, or one flush (the flushes of a walk that
// expands nothing come one after another, and the first clears the
// adjustment).  Every binary operator walks its operands again before
// expanding them: without the marks a long expression costs time squared in
// its length.
preexpand_result preexpand_walk(tree exp) {
  preexpand_result r;
  if (!walked_by_preexpand(tree_code_class(exp->code)))
    return r;
  if (exp->calls_preexpanded) {
    if (exp->calls_preexpanded_flush) {
      do_pending_stack_adjust();
      r.flush = true;
    }
    return r;
  }
  bool saved = false;
  switch (exp->code) {
  case call_expr: {
    if (tree_operand_rtx(exp, 2))
      return r;
    tree fn = tree_operand(exp, 0);
    if (fn->code == addr_expr && tree_operand(fn, 0)->code == function_decl &&
        as_decl(tree_operand(fn, 0))->built_in && as_type(exp->type)->size &&
        as_type(exp->type)->size->code == integer_cst)
      return r;
    tree_operand_rtx(exp, 2) = expand_call(exp, nullptr, 0);
    r.clean = tree_operand_rtx(exp, 2) != nullptr;
    return r;
  }
  case compound_expr:
  case cond_expr:
  case truth_andif_expr:
  case truth_orif_expr:
    do_pending_stack_adjust();
    r.flush = true;
    return r;
  case block:
  case rtl_expr:
  case with_cleanup_expr:
  case cleanup_point_expr:
    return r;
  case save_expr_code:
    if (tree_operand_rtx(exp, 2))
      return r;
    saved = true;
    break;
  default:
    break;
  }
  int n = tree_code_length[exp->code];
  for (int i = 0; i < n; i++) {
    if (!operand_holds_tree(exp->code, i))
      continue;
    tree op = tree_operand(exp, i);
    if (!op)
      continue;
    preexpand_result o = preexpand_walk(op);
    r.clean &= o.clean;
    r.flush |= o.flush;
    r.flush_saved |= o.flush_saved;
  }
  if (saved) {
    r.flush_saved |= r.flush;
    r.flush = false;
  }
  if (r.clean && !r.flush_saved) {
    exp->calls_preexpanded = 1;
    exp->calls_preexpanded_flush = r.flush;
  }
  return r;
}

} // namespace

void preexpand_calls(tree exp) {
  if (!do_preexpand_calls)
    return;
  preexpand_walk(exp);
}

void init_pending_stack_adjust() {
  pending_stack_adjust = 0;
}

void clear_pending_stack_adjust() {
  if (!flag_omit_frame_pointer && !flag_inline_functions &&
      (!current_function_decl || !as_decl(current_function_decl)->inline_flag || flag_no_inline))
    pending_stack_adjust = 0;
}

void do_pending_stack_adjust() {
  if (inhibit_defer_pop == 0) {
    if (pending_stack_adjust != 0)
      adjust_stack(gen_const_int(pending_stack_adjust));
    pending_stack_adjust = 0;
  }
}

tree defer_cleanups_to(tree old_cleanups) {
  tree last = nullptr;
  tree first = cleanups_this_call;
  while (cleanups_this_call != old_cleanups) {
    interim_eh_hook(tree_value(cleanups_this_call));
    last = cleanups_this_call;
    cleanups_this_call = cleanups_this_call->chain;
  }
  if (!last)
    return nullptr;
  last->chain = nullptr;
  tree list = nreverse(first);
  tree new_cleanups = tree_value(list);
  for (tree t = list->chain; t; t = t->chain)
    new_cleanups = build(compound_expr, new_cleanups->type, tree_value(t), new_cleanups);
  return new_cleanups;
}

void expand_cleanups_to(tree old_cleanups) {
  while (cleanups_this_call != old_cleanups) {
    interim_eh_hook(tree_value(cleanups_this_call));
    expand_expr(tree_value(cleanups_this_call), const0_rtx, VOIDmode, modifier_normal);
    cleanups_this_call = cleanups_this_call->chain;
  }
}
