// expand_expr: the entry rules (target, subtarget, ignored values), the
// dispatch over the tree codes, and the rules for constants, declarations,
// wrappers, calls, conversions, arithmetic, comparisons, addresses and
// complex values.  References, constructors, conditionals and assignments
// are in expr-refs.cpp.
#include <cstdlib>

#include "bytecode/bc-expand.h"
#include "c/c-tree.h"
#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "expand/function.h"
#include "expand/stmt.h"
#include "expr/expmed.h"
#include "expr/expr-internal.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "insn-emit.h"
#include "output/varasm.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "rtl/simplify-rtx.h"
#include "target/insn-data.h"
#include "target/recog.h"
#include "tree/fold-const.h"
#include "tree/lang-hooks.h"
#include "tree/stor-layout.h"
#include "tree/storage.h"
#include "tree/tree.h"

namespace {

// The record objects of the with_record_expr nodes being expanded, innermost
// first (purpose: the object).
tree placeholder_list;

// Entries are pushed and popped in pairs by with_record_expr, so the list is empty between
// expressions. The reset covers an expansion that stopped between its push and its pop.
void reset_dispatch_state() {
  placeholder_list = nullptr;
}
state_reset_registration reset_dispatch(state_scope::function, reset_dispatch_state,
                                        "expr-dispatch");

// A mode with no entry in the table of zeros gets const0_rtx, so the caller has an rtx to go on
// with even for an erroneous tree.
rtx zero_of_mode(machine_mode mode) {
  rtx z = const_tiny_rtx[0][mode];
  return z ? z : const0_rtx;
}

// The declaration's register seen in the expression's mode: a promoted
// subreg when the register was widened (never on this target).
rtx promoted_view(rtx reg, machine_mode mode, tree type) {
  if (get_mode(reg) == mode)
    return reg;
  // The flag goes in by address and is read again afterwards, so the subreg is marked with the
  // signedness promote_mode settled on, which may differ from the type's own.
  int unsignedp = type_unsigned(type);
  if (get_mode(reg) != promote_mode(type, mode, &unsignedp, 0))
    internal_error("promoted_view: register not in the promoted mode");
  rtx sub = gen_rtx(SUBREG, mode, reg, 0);
  // convert_move and convert_modes look for this mark. When the signedness agrees and the register
  // is wide enough, they take its low part and emit no extension.
  set_subreg_promoted(sub, true, unsignedp != 0);
  return sub;
}

// Gives the label as a MEM around a LABEL_REF. The wrapping lets expand_address treat it like any
// other object and take the address back out with mem_address.
rtx expand_label_address(const expand_state &s) {
  tree exp = s.exp;
  rtx label = label_rtx(exp);
  tree context = decl_function_context(exp);
  bool nonlocal = context && context != current_function_decl;
  if (nonlocal) {
    // The label joins the forced labels of its own function, saved while
    // this nested function is compiled, on that function's obstacks.
    function_context *p = find_function_data(context);
    // The list cell has to live as long as the enclosing function's own data. Allocated on the
    // nested function's obstack, it could be freed while the outer function still has the list.
    push_obstacks(p->storage.function_obstack, p->storage.function_maybepermanent_obstack);
    p->forced_labels = gen_rtx(EXPR_LIST, VOIDmode, label, p->forced_labels);
    pop_obstacks();
  } else if (s.modifier == modifier_initializer) {
    // An address placed in static data shows up in no insn of the function, so the label is
    // recorded as forced here; otherwise it could look unreferenced and be deleted.
    forced_labels = gen_rtx(EXPR_LIST, VOIDmode, label, forced_labels);
  }
  rtx ref = gen_rtx(LABEL_REF, ptr_mode, label);
  if (nonlocal)
    set_label_ref_nonlocal(ref, true);
  return gen_rtx(MEM, ptr_mode, ref);
}

// Starts from the rtl stored in the declaration and adjusts it in turn for a late-completed type,
// a variable of an enclosing function, an address that is not valid as it stands, and a widened
// register. The order matters, since the early steps may replace or alter the stored rtl that
// later ones read.
rtx expand_declaration(const expand_state &s) {
  tree exp = s.exp;
  declaration_node *d = as_decl(exp);
  if (exp->code == parm_decl && !d->rtl) {
    error_with_decl(exp, "prior parameter's size depends on `%s'");
    // A stand-in that the rest of the expression may read, store into or
    // take the address of, as the parameter itself: a constant zero was
    // taken as the target of an assignment.  Storage for the parameter, once
    // it gets some, replaces it.
    machine_mode mode = d->mode == VOIDmode ? BLKmode : d->mode;
    d->rtl = gen_rtx(MEM, mode, const0_rtx);
    set_mem_in_aggregate(d->rtl, aggregate_type_p(exp->type));
  }
  // The type was incomplete when the variable was declared and has been completed since, as with
  // an extern array whose bound came later. The declaration is laid out now that a size exists.
  if (exp->code == var_decl && !d->size && as_type(exp->type)->size &&
      (exp->static_flag || d->external)) {
    push_obstacks_nochange();
    // The layout belongs to a declaration that outlives the current function, so it must not be
    // allocated in the function's temporary storage.
    end_temporary_allocation();
    layout_decl(exp, 0);
    // The rtl was made before the size was known and still has the old mode, so it is brought into
    // line with the new layout.
    put_mode(d->rtl, d->mode);
    pop_obstacks();
  }
  if (!d->rtl)
    internal_error("expand_declaration: d->rtl is null");
  // The used flag makes the external reference go out on the first use and not again.
  if (!exp->used) {
    assemble_external(exp);
    exp->used = 1;
  }
  rtx rtl = d->rtl;
  tree context = decl_function_context(exp);
  // A variable of an enclosing function lives in another frame, so its address must be reached
  // through the static chain. One at a constant address needs no frame and takes the ordinary road
  // below.
  if (context && context != current_function_decl && context != inline_function_decl &&
      !(mem_p(rtl) && constant_address_p(mem_address(rtl)))) {
    d->nonlocal = 1;
    lang_hooks.mark_addressable(exp);
    // Marking the variable addressable can move it from a register to a stack slot, which changes
    // d->rtl. The copy taken earlier would then be stale.
    rtl = d->rtl;
    if (!mem_p(rtl))
      internal_error("expand_declaration: rtl is not a MEM");
    rtx addr = mem_address(rtl);
    // Here the variable's address is itself kept in memory, in the outer frame. The slot's address
    // is what gets corrected, and the pointer is then loaded from the corrected slot.
    if (mem_p(addr))
      addr = gen_rtx(MEM, ptr_mode, fix_lexical_addr(mem_address(addr), exp));
    else
      addr = fix_lexical_addr(addr, exp);
    return change_address(rtl, s.mode, addr);
  }
  if (mem_p(rtl) && reg_p(mem_address(rtl)))
    return change_address(rtl, get_mode(rtl), mem_address(rtl));
  if (mem_p(rtl))
    return mem_for_modifier(rtl, s.modifier);
  // The variable was widened into a larger register, while the expression wants the declared mode;
  // the caller gets a view of the low part.
  if (reg_p(rtl) && get_mode(rtl) != s.mode)
    return promoted_view(rtl, s.mode, exp->type);
  return rtl;
}

// Evaluates the operand once and keeps the result in operand 2. Later expansions of the same node
// return that rtx, so side effects are not repeated.
rtx expand_save_expr(const expand_state &s) {
  tree exp = s.exp;
  tree context = tree_operand(exp, 1);
  // The value was computed in an enclosing function. It is forced into that function's frame,
  // because a register of the outer function cannot be read from this one, and is then addressed
  // through the static chain.
  if (context != current_function_decl && context != inline_function_decl) {
    put_var_into_stack(exp);
    rtx temp = tree_operand_rtx(exp, 2);
    if (!mem_p(temp))
      internal_error("expand_save_expr: temp is not a MEM");
    return change_address(temp, s.mode, fix_lexical_addr(mem_address(temp), exp));
  }
  if (!tree_operand_rtx(exp, 2)) {
    rtx temp;
    if (s.mode == BLKmode) {
      temp = temp_for_type(s.type, BLKmode, type_byte_size(s.type), 0);
    } else if (s.mode == VOIDmode) {
      // A void expression has no value to keep, but operand 2 must still become non-null, or the
      // next use would run the operand again. const0_rtx serves as that mark.
      temp = const0_rtx;
    } else {
      int unsignedp = s.unsignedp;
      temp = gen_reg_rtx(promote_mode(s.type, s.mode, &unsignedp, 0));
    }
    // Recorded before the operand is expanded, so from here on the node counts as evaluated.
    tree_operand_rtx(exp, 2) = temp;
    if (!optimize && reg_p(temp))
      save_expr_regs = gen_rtx(EXPR_LIST, VOIDmode, temp, save_expr_regs);
    if (temp == const0_rtx)
      expand_expr(tree_operand(exp, 0), const0_rtx, VOIDmode, modifier_normal);
    else
      store_expr(tree_operand(exp, 0), temp, 0);
  }
  rtx temp = tree_operand_rtx(exp, 2);
  if (reg_p(temp) && get_mode(temp) != s.mode)
    return promoted_view(temp, s.mode, s.type);
  return temp;
}

// Resolves a placeholder against the innermost record object, stepping through operand 0 until the
// type matches. With x.a.b as the object and the type of x wanted, the loop takes two steps, from
// x.a.b to x.a to x.
rtx expand_placeholder(const expand_state &s) {
  tree exp = s.exp;
  if (!placeholder_list)
    internal_error("expand_placeholder: placeholder_list is null");
  tree object = tree_purpose(placeholder_list);
  // Main variants are compared, so a const or volatile version of the record type still matches.
  tree wanted = as_type(exp->type)->main_variant;
  while (object && as_type(object->type)->main_variant != wanted) {
    char cls = tree_code_class(object->code);
    // The walk goes on just through references, unary and binary operations and other expressions,
    // whose operand 0 is a tree. Anything else, such as a declaration, ends it.
    if (cls != 'r' && cls != '1' && cls != '2' && cls != 'e')
      break;
    object = tree_operand(object, 0);
  }
  if (!object || as_type(object->type)->main_variant != wanted)
    internal_error("expand_placeholder: no object of the wanted type");
  tree old_list = placeholder_list;
  // The current entry is taken off while its own object is expanded, so a placeholder inside that
  // object resolves against the next record out instead of finding itself again. The list is put
  // back afterwards.
  placeholder_list = placeholder_list->chain;
  rtx value = expand_expr(object, s.original_target, s.tmode, s.modifier);
  placeholder_list = old_list;
  return value;
}

rtx expand_wrapper(const expand_state &s) {
  tree exp = s.exp;
  switch (exp->code) {
  case rtl_expr: {
    if (tree_operand_rtx(exp, 0) == const0_rtx)
      internal_error("expand_wrapper: rtl expression expanded twice");
    emit_insns(tree_operand_rtx(exp, 0));
    // The insn chain can be linked into the function just once. The zero left here marks it as
    // spent, and the test above stops a second expansion.
    tree_operand_rtx(exp, 0) = const0_rtx;
    // The result may live in a temporary slot of this very expression, so it must be preserved
    // before those slots are freed on the next line.
    preserve_rtl_expr_result(tree_operand_rtx(exp, 1), exp);
    free_temps_for_rtl_expr(exp);
    return tree_operand_rtx(exp, 1);
  }
  case with_cleanup_expr:
    // Operand 1 caches the value, so the object is built and its cleanup queued on the first
    // expansion. Later ones return the cached rtx.
    if (!tree_operand_rtx(exp, 1)) {
      tree_operand_rtx(exp, 1) = expand_expr(tree_operand(exp, 0), s.target, s.tmode, s.modifier);
      cleanups_this_call = tree_cons(nullptr, tree_operand(exp, 2), cleanups_this_call);
      // The cleanup now belongs to cleanups_this_call. Clearing the operand keeps it from being
      // reached through the tree as well.
      tree_operand(exp, 2) = nullptr;
      interim_eh_hook(nullptr);
    }
    return tree_operand_rtx(exp, 1);
  case cleanup_point_expr: {
    // The list as it stands on entry marks the boundary: cleanups queued on top of it by the
    // operand are run here, and older ones stay for the outer expression.
    tree old_cleanups = cleanups_this_call;
    int old_temp_level = target_temp_slot_level;
    push_temp_slots();
    target_temp_slot_level = temp_slot_level;
    rtx value = expand_expr(tree_operand(exp, 0), s.target, s.tmode, s.modifier);
    // A value still in memory could be changed by the cleanups about to run, such as a destructor
    // acting on the object it is read from. It is copied to a register first.
    if (!s.ignore)
      value = force_not_mem(value);
    // Cleanups may use the temporaries of this level, so they run before the slots are freed. The
    // value is then preserved, in case it refers to one of those slots.
    expand_cleanups_to(old_cleanups);
    preserve_temp_slots(value);
    free_temp_slots();
    pop_temp_slots();
    target_temp_slot_level = old_temp_level;
    return value;
  }
  case bind_expr: {
    tree vars = tree_operand(exp, 0);
    expand_start_bindings(0);
    tree blk = tree_operand(exp, 2);
    // A block already marked used has been entered in the block tree, and inserting it again would
    // duplicate it.
    if (blk && !blk->used)
      lang_hooks.insert_block(blk);
    // Storage and initial value are handled variable by variable in list order, so an initialiser
    // can use the variables before it.
    for (tree v = vars; v; v = v->chain) {
      if (!decl_rtl(v))
        expand_decl(v);
      expand_decl_init(v);
    }
    rtx value = expand_expr(tree_operand(exp, 1), s.target, s.tmode, s.modifier);
    expand_end_bindings(vars, 0, 0);
    return value;
  }
  case placeholder_expr:
    return expand_placeholder(s);
  case with_record_expr: {
    // Pushed on the front, so a nested record hides the outer one for the length of this operand,
    // and popped right after it.
    placeholder_list = tree_cons(tree_operand(exp, 1), nullptr, placeholder_list);
    rtx value = expand_expr(tree_operand(exp, 0), s.original_target, s.tmode, s.modifier);
    placeholder_list = placeholder_list->chain;
    return value;
  }
  case loop_expr:
    push_temp_slots();
    expand_start_loop(1);
    expand_expr_stmt(tree_operand(exp, 0));
    expand_end_loop();
    pop_temp_slots();
    return const0_rtx;
  case exit_expr:
    // The helper leaves the loop when its condition is false, hence the inversion: to exit when x
    // holds, it is given the truth value of not x.
    expand_exit_loop_if_false(nullptr, invert_truthvalue(tree_operand(exp, 0)));
    return const0_rtx;
  default:
    internal_error("expand_wrapper: unhandled tree code");
  }
}

rtx expand_call_rule(const expand_state &s) {
  tree exp = s.exp;
  tree fn = tree_operand(exp, 0);
  if (fn->code == addr_expr && tree_operand(fn, 0)->code == function_decl &&
      as_decl(tree_operand(fn, 0))->built_in)
    return expand_builtin(exp, s.target, s.subtarget, s.tmode, s.ignore);
  // Operand 2 holds the result of a call that has already been expanded, for instance ahead of the
  // other operands. Expanding it again would make the call twice.
  if (tree_operand_rtx(exp, 2))
    return tree_operand_rtx(exp, 2);
  return expand_call(exp, s.target, s.ignore);
}

rtx expand_conversion(const expand_state &s) {
  tree exp = s.exp;
  tree op = tree_operand(exp, 0);
  rtx target = s.target;
  // A cast to a union stores the operand as the member at the start of the union, so a place for
  // the whole union is needed first.
  if (s.type->code == union_type) {
    if (!target) {
      if (s.mode == BLKmode) {
        if (!as_type(s.type)->size || as_type(s.type)->size->code != integer_cst)
          internal_error("expand_conversion: type size is not constant");
        target = temp_for_type(s.type, BLKmode, type_byte_size(s.type), 0);
      } else {
        target = gen_reg_rtx(s.tmode != VOIDmode ? s.tmode : s.mode);
      }
    }
    machine_mode op_mode = expr_mode(op);
    if (mem_p(target)) {
      store_expr(op, change_address(target, op_mode, mem_address(target)), 0);
    } else if (reg_p(target)) {
      // In a register the member becomes a bit field at position 0 as wide as the operand: a
      // 16-bit operand fills 16 bits and leaves the rest of the union unset.
      store_field(target, get_mode_bitsize(op_mode), 0, op_mode, op, VOIDmode, 0, 1,
                  type_byte_size(op->type));
    } else {
      internal_error("expand_conversion: target is neither memory nor a register");
    }
    return target;
  }
  machine_mode op_mode = expr_mode(op);
  int op_unsigned = type_unsigned(op->type);
  if (s.mode == op_mode) {
    rtx op0 = expand_expr(op, target, VOIDmode, s.modifier);
    // The register was extended according to the operand's signedness, which is not that of the
    // result. Without the promoted mark, a later widening does a real extension instead of reusing
    // the wrong upper bits.
    if (op0->code == SUBREG && op_unsigned != s.unsignedp)
      op0->s_flag = 0;
    return op0;
  }
  rtx op0 = expand_expr(op, nullptr, s.mode, modifier_normal);
  if (get_mode(op0) == s.mode)
    return op0;
  // An integer constant carries no mode, so the operand's mode is passed along. Converting -1 from
  // an unsigned 8-bit type to 32 bits masks it to 8 bits and gives 255.
  if (constant_p(op0))
    return convert_modes(s.mode, op_mode, op0, op_unsigned);
  // Static data has no insns to run, so the extension is handed back as an expression for the
  // writer of the initialiser to deal with.
  if (s.modifier == modifier_initializer)
    return gen_rtx(s.unsignedp ? ZERO_EXTEND : SIGN_EXTEND, s.mode, op0);
  if (flag_force_mem && mem_p(op0))
    op0 = copy_to_reg(op0);
  // The extension follows the operand's signedness, not the result's: an unsigned char converted
  // to int is zero-extended.
  if (!target)
    return convert_to_mode(s.mode, op0, op_unsigned);
  convert_move(target, op0, op_unsigned);
  return target;
}

// The subtarget is usable for operand 0 only when computing operand 1
// cannot change it.
rtx subtarget_for(const expand_state &s, tree op1) {
  return s.subtarget && safe_from_p(s.subtarget, op1) ? s.subtarget : nullptr;
}

// The common road for two-operand arithmetic. The subtarget may hold operand 0 on the way, while
// the final target is offered for the result.
rtx binary_operation(const expand_state &s, optab table) {
  tree exp = s.exp;
  // Calls within the operands go out first, so that no operand value is held in a register across
  // one of them.
  preexpand_calls(exp);
  rtx sub = subtarget_for(s, tree_operand(exp, 1));
  rtx op0 = expand_expr(tree_operand(exp, 0), sub, VOIDmode, modifier_normal);
  rtx op1 = expand_expr(tree_operand(exp, 1), nullptr, VOIDmode, modifier_normal);
  rtx temp = expand_binop(s.mode, table, op0, op1, s.target, s.unsignedp, method_widen_or_libcall);
  // With widening and library calls both allowed, some way to compute the operation is expected,
  // so a null result is an internal error.
  if (!temp)
    internal_error("binary_operation: temp is null");
  return temp;
}

// The canonical form of an address sum: constants last, products first.
rtx canonical_sum(machine_mode mode, rtx op0, rtx op1) {
  // Moves a sum ending in a constant into op1, so the next step has one shape to handle. For (r1 +
  // 4) + r2*8 the swap leaves r2*8 and r1 + 4, and the result is ((r2*8 + r1) + 4).
  if (op0->code == PLUS && constant_p(xexp(op0, 1))) {
    rtx t = op0;
    op0 = op1;
    op1 = t;
  }
  if (op1->code == PLUS && constant_p(xexp(op1, 1))) {
    rtx constant_term = const0_rtx;
    rtx inner = simplify_binary_operation(PLUS, mode, op0, xexp(op1, 0));
    if (!inner) {
      if (xexp(op1, 0)->code == MULT)
        inner = gen_rtx(PLUS, mode, xexp(op1, 0), op0);
      else
        inner = gen_rtx(PLUS, mode, op0, xexp(op1, 0));
    }
    // Combining the inner terms can leave a constant of its own inside them. It is pulled out and
    // added to the outer one, so a single constant remains at the end.
    op0 = eliminate_constant_term(inner, &constant_term);
    op1 = plus_constant_wide(xexp(op1, 1), intval(constant_term));
  }
  if (constant_p(op0) || op1->code == MULT) {
    rtx t = op0;
    op0 = op1;
    op1 = t;
  }
  rtx simplified = simplify_binary_operation(PLUS, mode, op0, op1);
  return simplified ? simplified : gen_rtx(PLUS, mode, op0, op1);
}

// Under these modifiers the caller accepts an unfinished sum of PLUS and MULT terms and need not
// get it in a register.
bool sum_modifier(int modifier) {
  return modifier == modifier_sum || modifier == modifier_initializer;
}

// Treats additions that may form addresses apart from plain arithmetic, folding constants into the
// address where it can. An addition of another mode, with a normal modifier, falls through to
// binary_operation.
rtx expand_plus(const expand_state &s) {
  tree exp = s.exp;
  tree op0 = tree_operand(exp, 0);
  tree op1 = tree_operand(exp, 1);
  // (x + c) + <frame pointer>: add the pointer and the constant first.
  if (op0->code == plus_expr && tree_operand(op0, 1)->code == integer_cst &&
      op1->code == rtl_expr &&
      (tree_operand_rtx(op1, 1) == frame_pointer_rtx ||
       tree_operand_rtx(op1, 1) == stack_pointer_rtx ||
       tree_operand_rtx(op1, 1) == arg_pointer_rtx)) {
    // The tree is rewritten in place to (<pointer> + c) + x. The pointer and the constant then
    // form a single frame offset, and x is added to that.
    tree t = tree_operand(exp, 1);
    tree_operand(exp, 1) = tree_operand(op0, 0);
    tree_operand(op0, 0) = t;
    op0 = tree_operand(exp, 0);
    op1 = tree_operand(exp, 1);
  }
  bool sum = sum_modifier(s.modifier);
  if (sum || s.mode == ptr_mode) {
    // A constant plus a constant tree, such as 4 + the address of a static array, folds to the
    // symbol plus 4 with no add insn. The width test is there because just the low word of the
    // constant is used.
    if (op0->code == integer_cst && get_mode_bitsize(s.mode) <= host_bits_per_wide_int &&
        op1->constant) {
      rtx value = expand_expr(op1, s.subtarget, VOIDmode, modifier_sum);
      value = plus_constant_wide(value, static_cast<host_wide_int>(tree_int_cst_low(op0)));
      // The caller wants an ordinary operand, so the folded sum is computed here instead of being
      // returned as an address expression.
      if (!sum)
        value = force_operand(value, s.target);
      return value;
    }
    if (op1->code == integer_cst && get_mode_bitsize(s.mode) <= host_bits_per_wide_int &&
        op0->constant) {
      rtx value = expand_expr(op0, s.subtarget, VOIDmode, modifier_sum);
      // A tree flagged constant can still expand to an rtx that is not constant, for example one
      // based on a register. The addition is then left symbolic for a sum, or emitted as a real
      // add.
      if (!constant_p(value)) {
        rtx other = expand_expr(op1, nullptr, VOIDmode, s.modifier);
        if (sum)
          return canonical_sum(s.mode, value, other);
        rtx temp = expand_binop(s.mode, add_optab, value, other, s.target, s.unsignedp,
                                method_widen_or_libcall);
        if (!temp)
          internal_error("expand_plus: temp is null");
        return temp;
      }
      value = plus_constant_wide(value, static_cast<host_wide_int>(tree_int_cst_low(op1)));
      if (!sum)
        value = force_operand(value, s.target);
      return value;
    }
  }
  // Past this point the sum is built symbolically, which suits pointer-sized address arithmetic.
  // Other cases emit an add insn.
  if (!sum || s.mode != ptr_mode)
    return binary_operation(s, add_optab);
  preexpand_calls(exp);
  rtx sub = subtarget_for(s, op1);
  // Both operands keep the sum modifier, so nested additions come back unfinished and
  // canonical_sum can merge their constants.
  rtx a = expand_expr(op0, sub, VOIDmode, s.modifier);
  rtx b = expand_expr(op1, nullptr, VOIDmode, s.modifier);
  return canonical_sum(s.mode, a, b);
}

rtx expand_minus(const expand_state &s) {
  tree exp = s.exp;
  tree op0 = tree_operand(exp, 0);
  tree op1 = tree_operand(exp, 1);
  // The difference of two link-time constants, as in an initialiser, has to stay an expression
  // because no insns can be emitted for it.
  if (sum_modifier(s.modifier) && really_constant_p(op0) && really_constant_p(op1)) {
    rtx a = expand_expr(op0, nullptr, VOIDmode, s.modifier);
    rtx b = expand_expr(op1, nullptr, VOIDmode, s.modifier);
    // Subtracting a known integer folds into the other constant: a symbol minus 8 becomes the
    // symbol plus -8.
    if (b->code == CONST_INT)
      return plus_constant_wide(a, hwi_neg(intval(b)));
    return gen_rtx(MINUS, s.mode, a, b);
  }
  // Subtraction of a constant is turned into addition of its negative, so the address folding of
  // expand_plus applies to it as well.
  if (op1->code == integer_cst) {
    tree negated = fold(build1(negate_expr, s.type, op1));
    // An unsigned constant is negated in the signed type instead: unsigned x - 5 becomes x taken
    // as signed, plus -5, converted back to unsigned.
    if (s.unsignedp || tree_overflow(negated)) {
      tree stype = lang_hooks.signed_type(s.type);
      tree sneg = fold(build1(negate_expr, stype, lang_hooks.convert(stype, op1)));
      if (!tree_overflow(sneg)) {
        tree sum = fold(build(plus_expr, stype, lang_hooks.convert(stype, op0), sneg));
        return expand_expr(lang_hooks.convert(s.type, sum), s.target, s.tmode, s.modifier);
      }
      // The most negative value has no positive counterpart in its own width, so its negation
      // overflows. A true subtraction is emitted.
      return binary_operation(s, sub_optab);
    }
    tree plus = build(plus_expr, s.type, op0, negated);
    // The copied state keeps the target, mode and modifier of the subtraction and changes just the
    // tree, so the addition is expanded under the same terms.
    expand_state p = s;
    p.exp = plus;
    return expand_plus(p);
  }
  return binary_operation(s, sub_optab);
}

rtx expand_mult_rule(const expand_state &s) {
  tree exp = s.exp;
  preexpand_calls(exp);
  // Moves a constant to operand 1 in the tree itself, as the tests below look for a constant
  // multiplier there.
  if (tree_operand(exp, 0)->code == integer_cst) {
    tree t = tree_operand(exp, 1);
    tree_operand(exp, 1) = tree_operand(exp, 0);
    tree_operand(exp, 0) = t;
  }
  tree op0 = tree_operand(exp, 0);
  tree op1 = tree_operand(exp, 1);
  if (s.modifier == modifier_sum && s.mode == ptr_mode && op1->code == integer_cst &&
      get_mode_bitsize(s.mode) <= host_bits_per_wide_int) {
    rtx value = expand_expr(op0, s.subtarget, VOIDmode, modifier_sum);
    host_wide_int c = static_cast<host_wide_int>(tree_int_cst_low(op1));
    // Distributes the factor so the constant can join an address: (i + 3) * 4 becomes i*4 + 12.
    if (value->code == PLUS && xexp(value, 1)->code == CONST_INT)
      return gen_rtx(PLUS, s.mode, gen_rtx(MULT, s.mode, xexp(value, 0), gen_const_int(c)),
                     gen_const_int(hwi_mul(c, intval(xexp(value, 1)))));
    // An address may scale a register but not an arbitrary expression, so the value is computed,
    // then copied to a register if it is still not in one.
    if (!reg_p(value))
      value = force_operand(value, nullptr);
    if (!reg_p(value))
      value = copy_to_mode_reg(s.mode, value);
    return gen_rtx(MULT, s.mode, value, gen_const_int(c));
  }
  // A product of two narrower operands in the next wider mode.
  if (op0->code == nop_expr && s.type->code == integer_type) {
    tree inner0 = tree_operand(op0, 0);
    tree narrow = inner0->type;
    // The operand was widened from the type one mode narrower, so a multiply insn taking narrow
    // inputs and giving a wide result can do both steps, as in 16 by 16 bits giving 32.
    if (narrow->code == integer_type && as_type(narrow)->precision < as_type(s.type)->precision &&
        get_mode_wider_mode(as_type(narrow)->mode) == s.mode) {
      bool ok = false;
      if (op1->code == integer_cst) {
        // The constant must fit the narrow type and must not be a power of two: 7 qualifies, while
        // 8 is left to expand_mult, which can use a shift. The log test sees just the low word, so
        // it is skipped for modes wider than that.
        ok = int_fits_type_p(op1, narrow) &&
             (get_mode_bitsize(expr_mode(op1)) > host_bits_per_wide_int ||
              exact_log2_wide(tree_int_cst_low(op1)) < 0);
      } else if (op1->code == nop_expr) {
        tree n1 = tree_operand(op1, 0)->type;
        // The insn reads both inputs at one width with one kind of extension, so the two narrow
        // types have to agree in precision and signedness.
        ok = as_type(n1)->precision == as_type(narrow)->precision &&
             type_unsigned(n1) == type_unsigned(narrow);
      }
      optab widen = type_unsigned(narrow) ? umul_widen_optab : smul_widen_optab;
      // insn_code_count stands for no insn, so this asks whether the target has a widening
      // multiply for the result mode.
      if (ok && widen->per_mode[s.mode].insn_code != insn_code_count) {
        rtx sub = subtarget_for(s, op1);
        rtx a = expand_expr(inner0, sub, VOIDmode, modifier_normal);
        rtx b = op1->code == integer_cst
                    ? expand_expr(op1, nullptr, VOIDmode, modifier_normal)
                    : expand_expr(tree_operand(op1, 0), nullptr, VOIDmode, modifier_normal);
        rtx temp =
            expand_binop(s.mode, widen, a, b, s.target, s.unsignedp, method_widen_or_libcall);
        if (!temp)
          internal_error("expand_mult_rule: temp is null");
        return temp;
      }
    }
  }
  rtx sub = subtarget_for(s, op1);
  rtx a = expand_expr(op0, sub, VOIDmode, modifier_normal);
  rtx b = expand_expr(op1, nullptr, VOIDmode, modifier_normal);
  return expand_mult(s.mode, a, b, s.target, s.unsignedp);
}

// Serves quotients with rem_flag 0 and remainders with 1. The rounding direction reaches
// expand_divmod through the tree code.
rtx expand_division(const expand_state &s, int rem_flag) {
  tree exp = s.exp;
  preexpand_calls(exp);
  rtx sub = subtarget_for(s, tree_operand(exp, 1));
  rtx a = expand_expr(tree_operand(exp, 0), sub, VOIDmode, modifier_normal);
  rtx b = expand_expr(tree_operand(exp, 1), nullptr, VOIDmode, modifier_normal);
  return expand_divmod(rem_flag, exp->code, s.mode, a, b, s.target, s.unsignedp);
}

rtx expand_fix_float(const expand_state &s) {
  tree exp = s.exp;
  tree op = tree_operand(exp, 0);
  rtx value = expand_expr(op, nullptr, VOIDmode, modifier_normal);
  // Both helpers write into the register they are given and return nothing, so a target is made
  // here if the caller offered none.
  rtx target = s.target ? s.target : gen_reg_rtx(s.mode);
  if (exp->code == fix_trunc_expr) {
    expand_fix(target, value, s.unsignedp);
  } else {
    // A constant without a mode does not say how wide the integer is. Loading it into a register
    // of the operand's mode settles that.
    if (get_mode(value) == VOIDmode)
      value = copy_to_mode_reg(expr_mode(op), value);
    expand_float(target, value, type_unsigned(op->type));
  }
  return target;
}

rtx expand_unary(const expand_state &s) {
  tree exp = s.exp;
  tree op = tree_operand(exp, 0);
  rtx value = expand_expr(op, exp->code == truth_not_expr ? s.target : s.subtarget, VOIDmode,
                          modifier_normal);
  rtx temp = nullptr;
  switch (exp->code) {
  case negate_expr:
    temp = expand_unop(s.mode, neg_optab, value, s.target, 0);
    break;
  case bit_not_expr:
    temp = expand_unop(s.mode, one_cmpl_optab, value, s.target, 1);
    break;
  case ffs_expr:
    temp = expand_unop(s.mode, ffs_optab, value, s.target, 1);
    break;
  case truth_not_expr:
    // A truth value is 0 or 1, so exclusive-or with 1 inverts it: 0 becomes 1 and 1 becomes 0.
    temp = expand_binop(s.mode, xor_optab, value, const1_rtx, s.target, 1, method_widen_or_libcall);
    break;
  case abs_expr: {
    machine_mode_class mc = get_mode_class(s.mode);
    if (mc == complex_int_class || mc == complex_float_class)
      return expand_complex_abs(s.mode, value, s.target, s.unsignedp);
    if (s.unsignedp)
      return value;
    return expand_abs(s.mode, value, s.target, s.unsignedp, safe_from_p(s.target, op));
  }
  default:
    internal_error("expand_unary: unhandled tree code");
  }
  if (!temp)
    internal_error("expand_unary: temp is null");
  return temp;
}

// Tries a min or max insn first. Failing that, it puts operand 0 in the target, compares, and
// overwrites it with operand 1 unless the target already holds the answer.
rtx expand_min_max(const expand_state &s) {
  tree exp = s.exp;
  tree op1 = tree_operand(exp, 1);
  rtx target = s.target;
  // The target is written before operand 1 is last used, and possibly written twice. One that
  // operand 1 depends on, a volatile location, another mode or a hard register would not do, so a
  // fresh pseudo is used.
  if (!target || !safe_from_p(target, op1) || (mem_p(target) && mem_volatile(target)) ||
      get_mode(target) != s.mode || hard_reg_p(target))
    target = gen_reg_rtx(s.mode);
  rtx b = expand_expr(op1, nullptr, VOIDmode, modifier_normal);
  rtx a = expand_expr(tree_operand(exp, 0), target, VOIDmode, modifier_normal);
  bool is_max = exp->code == max_expr;
  optab table =
      s.unsignedp ? (is_max ? umax_optab : umin_optab) : (is_max ? smax_optab : smin_optab);
  // Library calls are not allowed here, so a null result is normal and leads to the compare and
  // jump below.
  rtx temp = expand_binop(s.mode, table, a, b, target, s.unsignedp, method_allow_widen);
  if (temp)
    return temp;
  if (mem_p(target))
    target = gen_reg_rtx(s.mode);
  if (target != a)
    emit_move_insn(target, a);
  rtx label = gen_label_rtx();
  // A mode too wide for one compare insn is compared word by word. The operands are swapped for a
  // minimum, so in both cases the jump to the label means that the target already holds the
  // answer.
  if (get_mode_class(s.mode) == int_class && !can_compare_p(s.mode)) {
    if (is_max)
      do_jump_by_parts_greater_rtx(s.mode, s.unsignedp, target, b, nullptr, label);
    else
      do_jump_by_parts_greater_rtx(s.mode, s.unsignedp, b, target, nullptr, label);
  } else {
    int op_unsigned = type_unsigned(op1->type);
    // The jump skips the move when the target is already right. For a maximum of 3 and 7, 3 >= 7
    // fails, so the move runs and the target becomes 7.
    rtx_code code = is_max ? (op_unsigned ? GEU : GE) : (op_unsigned ? LEU : LE);
    rtx cmp = compare_from_rtx(target, b, code, op_unsigned, s.mode, nullptr, 0);
    // A comparison decided at compile time comes back as a constant: true gives a plain jump over
    // the move, and zero gives no jump, so the move runs.
    if (cmp == const_true_rtx) {
      emit_jump_to(label);
    } else if (cmp != const0_rtx) {
      if (!bcc_gen_fctn[cmp->code])
        internal_error("expand_min_max: bcc_gen_fctn[cmp->code] is null");
      emit_jump_insn(bcc_gen_fctn[cmp->code](label));
    }
  }
  emit_move_insn(target, b);
  emit_label(label);
  return target;
}

// The shift count is passed on as a tree and expanded inside expand_shift, so the subtarget
// holding the value must be safe from it.
rtx expand_shift_rule(const expand_state &s) {
  tree exp = s.exp;
  preexpand_calls(exp);
  rtx sub = subtarget_for(s, tree_operand(exp, 1));
  rtx value = expand_expr(tree_operand(exp, 0), sub, VOIDmode, modifier_normal);
  return expand_shift(exp->code, s.mode, value, tree_operand(exp, 1), s.target, s.unsignedp);
}

rtx expand_truth_by_jumps(const expand_state &s) {
  rtx target = s.target;
  // The target is cleared before the condition is evaluated, so an expression that reads it would
  // see the zero. In that case a new register takes its place.
  if (!s.ignore && (!target || !safe_from_p(target, s.exp) || (!optimize && hard_reg_p(target))))
    target = gen_reg_rtx(s.tmode != VOIDmode ? s.tmode : s.mode);
  if (target)
    emit_clr_insn(target);
  rtx label = gen_label_rtx();
  // With a true and b false, a && b clears the target, passes the test of a, jumps at b and leaves
  // 0. Falling through both tests reaches the insn that sets 1.
  jumpifnot(s.exp, label);
  if (target)
    emit_0_to_1_insn(target);
  emit_label(label);
  return s.ignore ? const0_rtx : target;
}

rtx expand_comparison(const expand_state &s) {
  tree exp = s.exp;
  preexpand_calls(exp);
  // A null result means that the target cannot produce this flag without branches, and the jump
  // versions below take over.
  rtx temp = do_store_flag(exp, s.target, s.tmode != VOIDmode ? s.tmode : s.mode, 0);
  if (temp)
    return temp;
  tree op0 = tree_operand(exp, 0);
  rtx target = s.original_target;
  // For x != 0 computed in the register of the result, zero is already the right answer, so just a
  // nonzero value needs work: 0 jumps past the move and stays 0, while 5 is replaced by 1.
  if (exp->code == ne_expr && integer_zerop(tree_operand(exp, 1)) && reg_p(target) &&
      get_mode(target) == expr_mode(op0)) {
    rtx value = expand_expr(op0, target, VOIDmode, modifier_normal);
    // The operand may come back as a constant without a mode (a folded read
    // of a const array); the register takes the operand's mode.
    if (value != target)
      value = copy_to_mode_reg(get_mode(target), value);
    rtx label = gen_label_rtx();
    emit_cmp_insn(value, const0_rtx, EQ, nullptr, get_mode(value), s.unsignedp, 0);
    emit_jump_insn(gen_beq(label));
    emit_move_insn(value, const1_rtx);
    emit_label(label);
    return value;
  }
  return expand_truth_by_jumps(s);
}

rtx expand_address(const expand_state &s) {
  tree exp = s.exp;
  tree op = tree_operand(exp, 0);
  rtx addr;
  rtx old_addr = nullptr;
  // A nested function needs its static chain when called through a pointer, so its address is that
  // of a trampoline rather than of the code itself.
  if (op->code == function_decl && decl_function_context(op)) {
    addr = force_operand(trampoline_address(op), s.target);
  } else {
    if (op->code == error_mark)
      return const0_rtx;
    // Expanding under the address modifier asks for the object's location and not a loaded copy of
    // its value, because the address is read off the MEM below.
    rtx value =
        expand_expr(op, s.ignore ? const0_rtx : nullptr, VOIDmode,
                    s.modifier == modifier_initializer ? modifier_initializer : modifier_address);
    if (s.ignore)
      return value;
    machine_mode op_mode = expr_mode(op);
    if (constant_p(value)) {
      // A constant has no address, so it is put in the constant pool and the address of that entry
      // is used.
      value = force_const_mem(op_mode, value);
    } else if (mem_p(value)) {
      // A pointer to this slot may now exist, so the slot must not be reused as if nothing
      // referred to it.
      mark_temp_addr_taken(value);
      old_addr = mem_address(value);
    } else if (value->code == REG || value->code == SUBREG || value->code == CONCAT) {
      // A value in a register has no address either. It is copied to a stack slot requested with
      // keep set, and the pointer refers to that copy.
      rtx memloc = temp_for_type(op->type, op_mode, type_byte_size(op->type), 1);
      mark_temp_addr_taken(memloc);
      emit_move_insn(memloc, value);
      value = memloc;
    }
    if (!mem_p(value))
      internal_error("expand_address: value is not a MEM");
    // The caller can work with a bare address expression, so it is returned without being computed
    // into a register.
    if (sum_modifier(s.modifier))
      return mem_address(value);
    addr = mem_address(value);
  }
  rtx op0 = force_operand(addr, s.target);
  if (flag_force_addr && !reg_p(op0))
    op0 = force_reg(ptr_mode, op0);
  if (reg_p(op0))
    mark_reg_pointer(op0);
  // The slot's address is now known by a second name, the register in op0. Temporary tracking is
  // told, so that later uses through the register still count as uses of the slot.
  if (old_addr)
    update_temp_slot_address(old_addr, op0);
  return op0;
}

rtx expand_complex(const expand_state &s) {
  tree exp = s.exp;
  machine_mode part_mode = type_mode_of(s.type->type);
  switch (exp->code) {
  case complex_expr:
  case conj_expr: {
    bool conj = exp->code == conj_expr;
    rtx re;
    rtx im;
    rtx src = nullptr;
    if (conj) {
      src = expand_expr(tree_operand(exp, 0), nullptr, VOIDmode, modifier_normal);
      // Both parts are taken from a single expansion of the operand, so its side effects happen
      // once.
      re = gen_realpart(part_mode, src);
      im = gen_imagpart(part_mode, src);
    } else {
      re = expand_expr(tree_operand(exp, 0), nullptr, VOIDmode, modifier_normal);
      im = expand_expr(tree_operand(exp, 1), nullptr, VOIDmode, modifier_normal);
    }
    rtx target = s.target ? s.target : gen_reg_rtx(s.mode);
    // The two half stores are gathered in a sequence so they can be emitted as one block that sets
    // the whole target.
    start_sequence();
    emit_move_insn(gen_realpart(part_mode, target), re);
    if (conj) {
      rtx imag_t = gen_imagpart(part_mode, target);
      // For the conjugate, 3 + 4i gives 3 - 4i. The negation may put its result elsewhere, which
      // is why it is compared with the wanted place and moved if needed.
      rtx neg = expand_unop(part_mode, neg_optab, im, imag_t, 0);
      if (neg != imag_t)
        emit_move_insn(imag_t, neg);
    } else {
      emit_move_insn(gen_imagpart(part_mode, target), im);
    }
    rtx insns = get_insns();
    end_sequence();
    // The halves of a CONCAT are separate registers, so plain moves describe them fully. For one
    // wide target, the block keeps the partly written register from seeming to conflict with its
    // inputs.
    if (target->code == CONCAT)
      emit_insns(insns);
    else if (conj)
      emit_no_conflict_block(insns, target, src, nullptr, nullptr);
    else
      emit_no_conflict_block(insns, target, re, im, nullptr);
    return target;
  }
  case realpart_expr:
  case imagpart_expr: {
    rtx value = expand_expr(tree_operand(exp, 0), nullptr, VOIDmode, modifier_normal);
    return exp->code == realpart_expr ? gen_realpart(s.mode, value) : gen_imagpart(s.mode, value);
  }
  default:
    internal_error("expand_complex: unhandled tree code");
  }
}

rtx expand_constant(const expand_state &s) {
  tree exp = s.exp;
  switch (exp->code) {
  case integer_cst:
    // Both words of the constant are passed, so a value wider than a host word keeps its high
    // part.
    return immed_double_const(static_cast<host_wide_int>(tree_int_cst_low(exp)),
                              tree_int_cst_high(exp), s.mode);
  case real_cst:
    return immed_real_const(exp);
  default: {
    // A string or complex constant that already has its memory copy reuses it. Otherwise one is
    // written out now.
    rtx rtl = exp->code == string_cst ? as_string(exp)->rtl : as_complex(exp)->rtl;
    rtx mem = rtl ? rtl : output_constant_def(exp);
    return mem_for_modifier(mem, s.modifier);
  }
  }
}

// The ignored-value rules: what is not wanted is expanded only for its
// effects.  Gives the answer, or null to go on with a null target.
rtx expand_ignored(const expand_state &s, bool *done) {
  tree exp = s.exp;
  *done = true;
  if (!exp->side_effects)
    return const0_rtx;
  // A volatile object must be read even if nobody wants the value. Void and block modes are left
  // out, since they cannot be loaded into a register.
  if (exp->volatile_flag && exp->code != function_decl && s.mode != VOIDmode && s.mode != BLKmode) {
    // The null target is deliberate: passing const0_rtx would mark the value as ignored again and
    // come straight back here.
    rtx value = expand_expr(exp, nullptr, VOIDmode, s.modifier);
    if (mem_p(value))
      copy_to_reg(value);
    return const0_rtx;
  }
  char cls = tree_code_class(exp->code);
  if (cls == '1')
    return expand_expr(tree_operand(exp, 0), const0_rtx, VOIDmode, s.modifier);
  // The operation itself has no effect worth keeping, so the operands are expanded on their own,
  // left before right.
  if (cls == '2' || cls == '<') {
    expand_expr(tree_operand(exp, 0), const0_rtx, VOIDmode, s.modifier);
    expand_expr(tree_operand(exp, 1), const0_rtx, VOIDmode, s.modifier);
    return const0_rtx;
  }
  // A right operand without side effects need not be guarded by a branch, so evaluating the left
  // one is enough. If it has some, the caller goes on to the jump version, which keeps the short
  // circuit.
  if ((exp->code == truth_andif_expr || exp->code == truth_orif_expr) &&
      !tree_operand(exp, 1)->side_effects)
    return expand_expr(tree_operand(exp, 0), const0_rtx, VOIDmode, s.modifier);
  *done = false;
  return nullptr;
}

} // namespace

rtx mem_for_modifier(rtx mem, int modifier) {
  // Addresses are made valid for ordinary uses, while callers wanting a sum, an address or an
  // initialiser get the MEM untouched. The address is copied first, so the stored rtl does not
  // share it.
  if (modifier == modifier_normal && (!memory_address_p(get_mode(mem), mem_address(mem)) ||
                                      (flag_force_addr && !reg_p(mem_address(mem)))))
    return change_address(mem, get_mode(mem), copy_rtx(mem_address(mem)));
  return mem;
}

void emit_jump_to(rtx label) {
  // Delayed stack adjustments must be emitted before control leaves, or the code at the label
  // would run with a different stack depth from the one assumed.
  do_pending_stack_adjust();
  emit_jump_insn(gen_jump(label));
  emit_barrier();
}

int type_byte_size(tree type) {
  return int_size_in_bytes(type);
}

rtx temp_for_type(tree type, machine_mode mode, int size, int keep) {
  rtx temp = assign_stack_temp(mode, size, keep);
  // The mark depends on the type and not the mode, so a small structure held in an integer mode
  // still counts as an aggregate.
  if (is_aggregate_type(type))
    set_mem_in_aggregate(temp, true);
  return temp;
}

// The target is a suggestion: the value may come back somewhere else, so callers must use the
// returned rtx and move it if they need it in place. A target of const0_rtx says that the value is
// not wanted.
rtx expand_expr(tree exp, rtx target, machine_mode tmode, int modifier) {
  // The bytecode expander leaves values on the interpreter's stack; the
  // writers of initialisers still want the rtx of a constant.
  if (output_bytecode && modifier != modifier_initializer) {
    bc_expand_expr(exp);
    return nullptr;
  }
  expand_state s;
  s.exp = exp;
  s.type = exp->type;
  s.mode = expr_mode(exp);
  // The signedness is read just when the type slot really holds a type, as some nodes have none or
  // something else there.
  s.unsignedp = s.type && tree_code_class(s.type->code) == 't' ? type_unsigned(s.type) : 0;
  s.original_target = target;
  s.tmode = tmode;
  s.modifier = modifier;
  tree_code code = exp->code;
  // Partial results may go into the target when it is a pseudo register. Memory and hard registers
  // are not used for this.
  s.subtarget = pseudo_reg_p(target) ? target : nullptr;
  s.ignore = target == const0_rtx ||
             ((code == convert_expr || code == nop_expr || code == non_lvalue_expr ||
               code == reference_expr || code == cond_expr) &&
              s.type && s.type->code == void_type);
  // Giving up the subtarget puts each intermediate value in its own register, where common
  // subexpression elimination can find it again.
  if (s.subtarget && preserve_subexpressions_p())
    s.subtarget = nullptr;
  if (s.ignore) {
    s.target = target;
    bool done;
    rtx answer = expand_ignored(s, &done);
    if (done)
      return answer;
    target = nullptr;
  }
  // With a later CSE pass expected, a target in memory or a hard register is dropped. The
  // subtarget is null in that case, so the value is computed in a fresh pseudo and the caller does
  // the final move.
  if (!cse_not_expected && s.mode != BLKmode && target && !pseudo_reg_p(target))
    target = s.subtarget;
  s.target = target;

  // Codes past the common ones belong to the language front end, so they go to its hook before the
  // switch.
  if (static_cast<int>(code) >= num_tree_codes)
    return lang_expand_expr(exp, s.original_target, tmode, modifier);

  switch (code) {
  case error_mark:
    return zero_of_mode(s.mode);
  case integer_cst:
  case real_cst:
  case complex_cst:
  case string_cst:
    return expand_constant(s);
  case const_decl:
    return expand_expr(as_decl(exp)->initial, target, VOIDmode, modifier_normal);
  case label_decl:
    return expand_label_address(s);
  case parm_decl:
  case var_decl:
  case function_decl:
  case result_decl:
    return expand_declaration(s);
  case save_expr_code:
    return expand_save_expr(s);
  case rtl_expr:
  case with_cleanup_expr:
  case cleanup_point_expr:
  case bind_expr:
  case placeholder_expr:
  case with_record_expr:
  case loop_expr:
  case exit_expr:
    return expand_wrapper(s);
  case call_expr:
    return expand_call_rule(s);
  case convert_expr:
  case nop_expr:
  case non_lvalue_expr:
  case reference_expr:
    return expand_conversion(s);
  case plus_expr:
    return expand_plus(s);
  case minus_expr:
    return expand_minus(s);
  case mult_expr:
    return expand_mult_rule(s);
  case trunc_div_expr:
  case ceil_div_expr:
  case floor_div_expr:
  case round_div_expr:
  case exact_div_expr:
    return expand_division(s, 0);
  case trunc_mod_expr:
  case ceil_mod_expr:
  case floor_mod_expr:
  case round_mod_expr:
    return expand_division(s, 1);
  case rdiv_expr:
    return binary_operation(s, flodiv_optab);
  case fix_trunc_expr:
  case float_expr:
    return expand_fix_float(s);
  case fix_ceil_expr:
  case fix_floor_expr:
  case fix_round_expr:
  case buffer_ref:
  case entry_value_expr:
    internal_error("expand_expr: unhandled tree code");
  case negate_expr:
  case abs_expr:
  case bit_not_expr:
  case ffs_expr:
  case truth_not_expr:
    return expand_unary(s);
  case min_expr:
  case max_expr:
    return expand_min_max(s);
  // The non-short-circuit logical operators evaluate both sides, and on operands of 0 or 1 the
  // bitwise operation gives the same answer.
  case bit_and_expr:
  case truth_and_expr:
    return binary_operation(s, and_optab);
  case bit_ior_expr:
  case truth_or_expr:
    return binary_operation(s, ior_optab);
  case bit_xor_expr:
  case truth_xor_expr:
    return binary_operation(s, xor_optab);
  case alshift_expr:
  case arshift_expr:
  case lrotate_expr:
  case rrotate_expr:
    return expand_shift_rule(s);
  case lt_expr:
  case le_expr:
  case gt_expr:
  case ge_expr:
  case eq_expr:
  case ne_expr:
    return expand_comparison(s);
  case truth_andif_expr:
  case truth_orif_expr:
    return expand_truth_by_jumps(s);
  case compound_expr:
    expand_expr(tree_operand(exp, 0), const0_rtx, VOIDmode, modifier_normal);
    // Queued increments from the first operand must be emitted before the second is evaluated, as
    // the comma is a sequence point.
    emit_queue();
    return expand_expr(tree_operand(exp, 1), s.ignore ? const0_rtx : target, VOIDmode,
                       modifier_normal);
  case addr_expr:
    return expand_address(s);
  case complex_expr:
  case conj_expr:
  case realpart_expr:
  case imagpart_expr:
    return expand_complex(s);
  case predecrement_expr:
  case preincrement_expr:
    return expand_increment(exp, 0);
  case postdecrement_expr:
  case postincrement_expr:
    // The second argument asks for the old value. When the result is ignored no copy of it is
    // needed, and the node is expanded like a pre-increment.
    return expand_increment(exp, !s.ignore);
  case indirect_ref:
    return expand_indirect_ref(s);
  case array_ref:
    return expand_array_ref(s);
  case component_ref:
  case bit_field_ref:
    return expand_component_ref(s);
  case offset_ref:
    return expand_offset_ref(s);
  case in_expr:
    return expand_in_expr(s);
  case constructor:
    return expand_constructor(s);
  case cond_expr:
    return expand_cond_expr(s);
  case modify_expr:
    return expand_modify_expr(s);
  case init_expr_code:
    return expand_init_expr(s);
  case target_expr:
    return expand_target_expr(s);
  default:
    return lang_expand_expr(exp, s.original_target, tmode, modifier);
  }
}

namespace {

// A variable size that layout expands at once: its value is computed for the
// side effects (the saved expression), and goes nowhere.
void expand_size(tree size) {
  // A zero target marks the value as unwanted, so expand_ignored drops a size without side effects
  // and expands the others for what they do.
  expand_expr(size, const0_rtx, VOIDmode, 0);
}

// The constant exists for its initialiser, which installs the hook during static initialisation.
// The comma expression assigns the pointer and then yields true.
[[maybe_unused]] const bool size_expander_installed = (size_expander = expand_size, true);

} // namespace
