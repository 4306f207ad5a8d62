// Conditional jumps on trees: a condition becomes compares and branches,
// truth operators chains of branches, and integers wider than the compare
// patterns are compared word by word.
#include <cstdlib>

#include "base/flags.h"
#include "base/services.h"
#include "expand/function.h"
#include "expand/stmt.h"
#include "expr/expr-internal.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "insn-emit.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "rtl/simplify-rtx.h"
#include "target/recog.h"
#include "tree/fold-const.h"
#include "tree/lang-hooks.h"
#include "tree/tree.h"

namespace {

// A null label means that this outcome falls through to the code that follows, so no jump is
// emitted for it.
void jump_if_label(rtx label) {
  if (label)
    emit_jump_to(label);
}

// Compares the two operands of a comparison tree.
rtx compare(tree exp, rtx_code signed_code, rtx_code unsigned_code) {
  tree arg0 = tree_operand(exp, 0);
  tree arg1 = tree_operand(exp, 1);
  rtx op0 = expand_expr(arg0, nullptr, VOIDmode, modifier_normal);
  rtx op1 = expand_expr(arg1, nullptr, VOIDmode, modifier_normal);
  tree type = arg0->type;
  machine_mode mode = type_mode_of(type);
  // Signedness comes from the operands, not from the comparison's own type: a < b on unsigned
  // operands uses LTU, on signed ones LT. Equality tests don't depend on it, so their callers pass
  // the same code twice.
  int unsignedp = type_unsigned(type);
  rtx_code code = unsignedp ? unsigned_code : signed_code;
  // A size is passed just for BLKmode operands, because that mode doesn't tell how many bytes to
  // compare.
  return compare_from_rtx(op0, op1, code, unsignedp, mode,
                          mode == BLKmode ? expr_size(arg0) : nullptr,
                          as_type(exp->type)->align / 8);
}

// Runs op0's and op1's jump sequences; when op1 queued cleanups, they run
// only where op1 was evaluated, as told by a flag set between the two.  Each
// sequence is linked in whole: a chain of n terms nests n deep, and
// relinking the operand's insns one by one at every level would cost the
// square of n.
void emit_short_circuit(tree exp, rtx false0, rtx true0, rtx if_false_label, rtx if_true_label) {
  // Both operands are expanded into detached sequences before anything is emitted. Whether a flag
  // is needed is known only after the second operand has been expanded, yet the insn clearing the
  // flag has to come before the first operand's code.
  start_sequence();
  do_jump(tree_operand(exp, 0), false0, true0);
  rtx seq1 = get_insns(), last1 = get_last_insn();
  end_sequence();
  tree old_cleanups = cleanups_this_call;
  start_sequence();
  do_jump(tree_operand(exp, 1), if_false_label, if_true_label);
  rtx seq2 = get_insns(), last2 = get_last_insn();
  end_sequence();
  // Takes the cleanups queued since old_cleanups was noted, which are those of the second operand.
  // With none, the two sequences are simply joined and no flag register is spent.
  tree cleanups = defer_cleanups_to(old_cleanups);
  if (!cleanups) {
    emit_insn_chain(seq1, last1);
    emit_insn_chain(seq2, last2);
    return;
  }
  // The flag is cleared ahead of the first sequence and set between the two. When the first
  // operand decides the result, its branch jumps past the second store and the flag stays 0; when
  // control falls through to the second operand, it becomes 1.
  rtx flag = gen_reg_rtx(word_mode);
  emit_move_insn(flag, const0_rtx);
  emit_insn_chain(seq1, last1);
  emit_move_insn(flag, const1_rtx);
  emit_insn_chain(seq2, last2);
  // Wraps the flag register in an expression node without insns of its own, so that a tree
  // condition can test it. The cleanups become the true arm of a conditional on the flag, and that
  // conditional is queued in their place.
  tree flag_expr = make_node(rtl_expr);
  flag_expr->type = integer_type_node;
  tree_operand_rtx(flag_expr, 0) = nullptr;
  tree_operand_rtx(flag_expr, 1) = flag;
  tree cond =
      fold(build(cond_expr, void_type_node, lang_hooks.truthvalue_conversion(save_expr(flag_expr)),
                 cleanups, integer_zero_node));
  cleanups_this_call = tree_cons(nullptr, cond, cleanups_this_call);
  interim_eh_hook(nullptr);
}

// Complex values have no single compare here; the equality cases of do_jump use this to split them
// into two tests.
bool complex_mode_p(machine_mode mode) {
  machine_mode_class c = get_mode_class(mode);
  return c == complex_int_class || c == complex_float_class;
}

// The part-by-part test of two complex values: real parts and imaginary
// parts compared, joined by and_code.
tree complex_parts_test(tree exp, tree_code cmp, tree_code join) {
  tree arg0 = tree_operand(exp, 0);
  tree arg1 = tree_operand(exp, 1);
  tree part_type = arg0->type->type;
  tree re = fold(build(cmp, exp->type, fold(build1(realpart_expr, part_type, arg0)),
                       fold(build1(realpart_expr, part_type, arg1))));
  tree im = fold(build(cmp, exp->type, fold(build1(imagpart_expr, part_type, arg0)),
                       fold(build1(imagpart_expr, part_type, arg1))));
  // The joined tree goes back through do_jump, which short-circuits it. For 1+2i == 1+3i the real
  // parts match, so control reaches the imaginary test, and 2 == 3 takes the false exit. The ne
  // form is joined by "or" and is true at the first differing part.
  return fold(build(join, exp->type, re, im));
}

// True for integer operands whose mode has no compare pattern. These must go to the by-parts
// routines instead of compare(). Looking at operand 0 alone relies on both operands having the
// same mode.
bool wide_int_compare_p(tree exp) {
  machine_mode mode = expr_mode(tree_operand(exp, 0));
  return get_mode_class(mode) == int_class && !can_compare_p(mode);
}

} // namespace

// Jumps when exp is zero and falls through when it is nonzero.
void jumpifnot(tree exp, rtx label) {
  do_jump(exp, label, nullptr);
}

// Jumps when exp is nonzero and falls through when it is zero.
void jumpif(tree exp, rtx label) {
  do_jump(exp, nullptr, label);
}

// Goes to if_true_label when exp is nonzero and to if_false_label when it is zero; a null label
// makes that outcome fall through. A case of the switch either finishes the work itself, often by
// recursion, or leaves a comparison for the code below to branch on, or sets general to have the
// value expanded and tested against zero.
void do_jump(tree exp, rtx if_false_label, rtx if_true_label) {
  rtx drop_through_label = nullptr;
  rtx comparison = nullptr;
  bool general = false;
  emit_queue();

  switch (exp->code) {
  case error_mark:
    break;
  case integer_cst:
    // A constant settles the outcome now, so at most one unconditional jump is emitted.
    jump_if_label(integer_zerop(exp) ? if_false_label : if_true_label);
    break;
  case nop_expr:
    // A conversion directly around a field, bit-field or array reference is expanded as a whole
    // and its value tested, rather than stripped.
    if (tree_operand(exp, 0)->code == component_ref ||
        tree_operand(exp, 0)->code == bit_field_ref || tree_operand(exp, 0)->code == array_ref) {
      general = true;
      break;
    }
    [[fallthrough]];
  case convert_expr:
    // A narrowing conversion can turn a nonzero value into zero: 256 cut to 8 bits is 0. The
    // converted value itself must be tested. Otherwise the conversion keeps zero and nonzero apart
    // and can be dropped.
    if (as_type(exp->type)->precision < as_type(tree_operand(exp, 0)->type)->precision) {
      general = true;
      break;
    }
    do_jump(tree_operand(exp, 0), if_false_label, if_true_label);
    break;
  // These operations give zero exactly when their operand is zero, so the operand is tested
  // directly and the operation is not emitted.
  case negate_expr:
  case abs_expr:
  case lrotate_expr:
  case rrotate_expr:
  case non_lvalue_expr:
  case reference_expr:
    do_jump(tree_operand(exp, 0), if_false_label, if_true_label);
    break;
  case minus_expr:
    // The difference is nonzero when the operands differ, so a - b is tested as a != b without
    // computing the subtraction.
    comparison =
        compare(build(ne_expr, exp->type, tree_operand(exp, 0), tree_operand(exp, 1)), NE, NE);
    break;
  case truth_not_expr:
    // Negation costs no insns; exchanging the two labels is enough.
    do_jump(tree_operand(exp, 0), if_true_label, if_false_label);
    break;
  case truth_andif_expr:
    // A false first operand must skip the second, which needs a real label even if the caller
    // wants false to fall through. That label is then placed at the end of this function.
    if (!if_false_label)
      if_false_label = drop_through_label = gen_label_rtx();
    emit_short_circuit(exp, if_false_label, nullptr, if_false_label, if_true_label);
    break;
  case truth_orif_expr:
    // Mirror image of the "and" case: a true first operand must have somewhere to jump, while a
    // false one falls into the second operand.
    if (!if_true_label)
      if_true_label = drop_through_label = gen_label_rtx();
    emit_short_circuit(exp, nullptr, if_true_label, if_false_label, if_true_label);
    break;
  case compound_expr:
    push_temp_slots();
    // The left operand is expanded for its side effects, with its value discarded. Its temporaries
    // are released, and its queued increments and stack adjustments emitted, before the right
    // operand is evaluated, so the right one sees all the effects of the left.
    expand_expr(tree_operand(exp, 0), const0_rtx, VOIDmode, modifier_normal);
    free_temp_slots();
    pop_temp_slots();
    emit_queue();
    do_pending_stack_adjust();
    do_jump(tree_operand(exp, 1), if_false_label, if_true_label);
    break;
  case component_ref:
  case bit_field_ref:
  case array_ref:
    general = true;
    break;
  case cond_expr: {
    tree arm1 = tree_operand(exp, 1);
    tree arm2 = tree_operand(exp, 2);
    // c ? 1 : 0 is just c, and c ? 0 : 1 is its negation, so both reduce to one test of c with the
    // labels in order or exchanged.
    if (integer_onep(arm1) && integer_zerop(arm2)) {
      do_jump(tree_operand(exp, 0), if_false_label, if_true_label);
    } else if (integer_zerop(arm1) && integer_onep(arm2)) {
      do_jump(tree_operand(exp, 0), if_true_label, if_false_label);
    } else {
      rtx label1 = gen_label_rtx();
      drop_through_label = gen_label_rtx();
      do_jump(tree_operand(exp, 0), label1, nullptr);
      // Both labels are made non-null here. If an outcome of the first arm could fall through,
      // control would run into the code of the second arm.
      do_jump(arm1, if_false_label ? if_false_label : drop_through_label,
              if_true_label ? if_true_label : drop_through_label);
      // Adjustments pending from the first arm are emitted before label1, as the path arriving
      // there from the condition hasn't run that arm.
      do_pending_stack_adjust();
      emit_label(label1);
      do_jump(arm2, if_false_label ? if_false_label : drop_through_label,
              if_true_label ? if_true_label : drop_through_label);
    }
    break;
  }
  // x == 0 is the negation of x, so x is tested with the labels exchanged. Complex operands split
  // into two tests, and integers without a compare pattern go word by word; the rest take a single
  // compare.
  case eq_expr: {
    machine_mode mode = expr_mode(tree_operand(exp, 0));
    if (integer_zerop(tree_operand(exp, 1)))
      do_jump(tree_operand(exp, 0), if_true_label, if_false_label);
    else if (complex_mode_p(mode))
      do_jump(complex_parts_test(exp, eq_expr, truth_andif_expr), if_false_label, if_true_label);
    else if (wide_int_compare_p(exp))
      do_jump_by_parts_equality(exp, if_false_label, if_true_label);
    else
      comparison = compare(exp, EQ, EQ);
    break;
  }
  // Same choices as for eq_expr with the sense reversed: x != 0 is x itself, and the word-by-word
  // equality test gets its labels exchanged.
  case ne_expr: {
    machine_mode mode = expr_mode(tree_operand(exp, 0));
    if (integer_zerop(tree_operand(exp, 1)))
      do_jump(tree_operand(exp, 0), if_false_label, if_true_label);
    else if (complex_mode_p(mode))
      do_jump(complex_parts_test(exp, ne_expr, truth_orif_expr), if_false_label, if_true_label);
    else if (wide_int_compare_p(exp))
      do_jump_by_parts_equality(exp, if_true_label, if_false_label);
    else
      comparison = compare(exp, NE, NE);
    break;
  }
  // The wide forms of the four orderings share one "greater" routine. Swapping operands turns a <
  // b into b > a, and exchanging labels negates: a <= b is tested as not (a > b), and a >= b as
  // not (b > a).
  case lt_expr:
    if (wide_int_compare_p(exp))
      do_jump_by_parts_greater(exp, 1, if_false_label, if_true_label);
    else
      comparison = compare(exp, LT, LTU);
    break;
  case le_expr:
    if (wide_int_compare_p(exp))
      do_jump_by_parts_greater(exp, 0, if_true_label, if_false_label);
    else
      comparison = compare(exp, LE, LEU);
    break;
  case gt_expr:
    if (wide_int_compare_p(exp))
      do_jump_by_parts_greater(exp, 0, if_false_label, if_true_label);
    else
      comparison = compare(exp, GT, GTU);
    break;
  case ge_expr:
    if (wide_int_compare_p(exp))
      do_jump_by_parts_greater(exp, 1, if_true_label, if_false_label);
    else
      comparison = compare(exp, GE, GEU);
    break;
  default:
    general = true;
    break;
  }

  if (general) {
    // The cases that set general create no drop-through label, which is why the word-by-word
    // branch below can return without placing one.
    rtx temp = expand_expr(exp, nullptr, VOIDmode, modifier_normal);
    do_pending_stack_adjust();
    machine_mode mode = get_mode(temp);
    if (temp->code == CONST_INT) {
      comparison = temp == const0_rtx ? const0_rtx : const_true_rtx;
    } else if (temp->code == LABEL_REF) {
      // The address of a label is taken as nonzero.
      comparison = const_true_rtx;
    } else if (temp->code == CONST_DOUBLE && mode == VOIDmode) {
      // An integer constant too wide for a const_int: the value of an
      // assignment of such a constant, for instance.
      comparison =
          const_double_low(temp) == 0 && const_double_high(temp) == 0 ? const0_rtx : const_true_rtx;
    } else if (get_mode_class(mode) == int_class && !can_compare_p(mode)) {
      do_jump_by_parts_equality_rtx(temp, if_true_label, if_false_label);
      return;
    } else if (mode != VOIDmode) {
      // Uses the zero constant of the value's own mode where the table has one, so a floating
      // value is compared with a floating zero; otherwise the integer zero serves.
      rtx zero = const_tiny_rtx[0][mode] ? const_tiny_rtx[0][mode] : const0_rtx;
      comparison = compare_from_rtx(temp, zero, NE, type_unsigned(exp->type), mode, nullptr, 0);
    } else {
      internal_error("do_jump: operand has VOIDmode");
    }
  }

  emit_queue();
  // Comparisons folded at compile time come back as one of two shared constants, recognized by
  // pointer. A null comparison means that the switch has already emitted the jumps, or that there
  // are none to emit.
  if (comparison == const_true_rtx)
    jump_if_label(if_true_label);
  else if (comparison == const0_rtx)
    jump_if_label(if_false_label);
  else if (comparison)
    do_jump_for_compare(comparison, if_false_label, if_true_label);

  if (drop_through_label) {
    // Branches to this label skip the code before it, so adjustments owed by that code must be
    // emitted before the paths merge; after the label they would apply to both.
    do_pending_stack_adjust();
    emit_label(drop_through_label);
  }
}

// Tests operand 0 > operand 1, or operand 1 > operand 0 when swap is 1. swap must be 0 or 1, as it
// is used directly as an operand index.
void do_jump_by_parts_greater(tree exp, int swap, rtx if_false_label, rtx if_true_label) {
  rtx op0 = expand_expr(tree_operand(exp, swap), nullptr, VOIDmode, modifier_normal);
  rtx op1 = expand_expr(tree_operand(exp, !swap), nullptr, VOIDmode, modifier_normal);
  tree type = tree_operand(exp, 0)->type;
  do_jump_by_parts_greater_rtx(type_mode_of(type), type_unsigned(type), op0, op1, if_false_label,
                               if_true_label);
}

void do_jump_by_parts_greater_rtx(machine_mode mode, int unsignedp, rtx op0, rtx op1,
                                  rtx if_false_label, rtx if_true_label) {
  int nwords = get_mode_size(mode) / units_per_word();
  rtx drop_through_label = nullptr;
  // Inside the loop both outcomes need a real target, since falling through there means "equal so
  // far, try the next word". A missing label is replaced by one placed after the last jump.
  if (!if_true_label || !if_false_label)
    drop_through_label = gen_label_rtx();
  if (!if_true_label)
    if_true_label = drop_through_label;
  if (!if_false_label)
    if_false_label = drop_through_label;

  // Walks from the most significant word down, whatever the word order in memory. The first word
  // that differs decides: with 32-bit words, 0x1_00000000 > 0x0_FFFFFFFF is true after the high
  // words 1 and 0, and the low words are not reached. Just the top word carries a sign, so the
  // lower ones are compared unsigned.
  for (int i = 0; i < nwords; i++) {
    int word = words_big_endian() ? i : nwords - 1 - i;
    rtx op0_word = operand_subword_force(op0, word, mode);
    rtx op1_word = operand_subword_force(op1, word, mode);
    rtx comp = compare_from_rtx(op0_word, op1_word, (unsignedp || i > 0) ? GTU : GT, unsignedp,
                                word_mode, nullptr, 0);
    if (comp == const_true_rtx)
      emit_jump_to(if_true_label);
    else if (comp != const0_rtx)
      do_jump_for_compare(comp, nullptr, if_true_label);
    // Not greater but different means less, so the result is false. Equal words fall through to
    // the next pair.
    comp = compare_from_rtx(op0_word, op1_word, NE, unsignedp, word_mode, nullptr, 0);
    if (comp == const_true_rtx)
      emit_jump_to(if_false_label);
    else if (comp != const0_rtx)
      do_jump_for_compare(comp, nullptr, if_false_label);
  }
  // Every word matched, and equal values are not greater.
  emit_jump_to(if_false_label);
  if (drop_through_label)
    emit_label(drop_through_label);
}

void do_jump_by_parts_equality(tree exp, rtx if_false_label, rtx if_true_label) {
  rtx op0 = expand_expr(tree_operand(exp, 0), nullptr, VOIDmode, modifier_normal);
  rtx op1 = expand_expr(tree_operand(exp, 1), nullptr, VOIDmode, modifier_normal);
  machine_mode mode = expr_mode(tree_operand(exp, 0));
  int nwords = get_mode_size(mode) / units_per_word();
  rtx drop_through_label = nullptr;
  // A mismatch in any word must leave the loop, so the false exit needs a label even when the
  // caller lets it fall through.
  if (!if_false_label)
    drop_through_label = if_false_label = gen_label_rtx();
  for (int i = 0; i < nwords; i++) {
    rtx comp =
        compare_from_rtx(operand_subword_force(op0, i, mode), operand_subword_force(op1, i, mode),
                         EQ, type_unsigned(exp->type), word_mode, nullptr, 0);
    // A word pair known to differ makes the jump unconditional; a pair known to be equal needs no
    // code.
    if (comp == const0_rtx)
      emit_jump_to(if_false_label);
    else if (comp != const_true_rtx)
      do_jump_for_compare(comp, if_false_label, nullptr);
  }
  if (if_true_label)
    emit_jump_to(if_true_label);
  if (drop_through_label)
    emit_label(drop_through_label);
}

// Tests a multiword value against zero, leaving at the first nonzero word. For 0x1_00000000 in
// 32-bit words, one word is 0 and passes on, and the other is 1 and jumps to if_nonzero. Its
// labels come in the opposite order to those of do_jump_by_parts_equality: nonzero first.
void do_jump_by_parts_equality_rtx(rtx op0, rtx if_nonzero, rtx if_zero) {
  machine_mode mode = get_mode(op0);
  int nwords = get_mode_size(mode) / units_per_word();
  rtx drop_through_label = nullptr;
  if (!if_nonzero)
    drop_through_label = if_nonzero = gen_label_rtx();
  for (int i = 0; i < nwords; i++) {
    rtx comp = compare_from_rtx(operand_subword_force(op0, i, mode), const0_rtx, EQ, 1, word_mode,
                                nullptr, 0);
    if (comp == const0_rtx)
      emit_jump_to(if_nonzero);
    else if (comp != const_true_rtx)
      do_jump_for_compare(comp, if_nonzero, nullptr);
  }
  if (if_zero)
    emit_jump_to(if_zero);
  if (drop_through_label)
    emit_label(drop_through_label);
}

// Emits the branch for a compare already emitted by compare_from_rtx. The comparison's code
// selects the generator, so folded constants must be filtered out by the caller, as the callers
// here do. With two null labels nothing is emitted.
void do_jump_for_compare(rtx comparison, rtx if_false_label, rtx if_true_label) {
  bcc_gen_fn gen = bcc_gen_fctn[comparison->code];
  if (if_true_label) {
    if (!gen)
      internal_error("do_jump_for_compare: gen is null");
    emit_jump_insn(gen(if_true_label));
    if (if_false_label)
      emit_jump_to(if_false_label);
    return;
  }
  if (!if_false_label)
    return;
  if (!gen)
    internal_error("do_jump_for_compare: gen is null");
  // With just a false label the branch must be taken when the comparison fails. It is first
  // generated with the direct condition and then inverted, so the insn before it is remembered in
  // order to find what the generator emitted.
  rtx prev = get_last_insn();
  emit_jump_insn(gen(if_false_label));
  if (prev && insn_deleted(prev))
    internal_error("do_jump_for_compare: previous insn deleted");
  rtx branch = nullptr;
  // The generator may emit several insns, but exactly one may be a jump and it must come last;
  // otherwise the inversion below could change the wrong insn.
  for (rtx insn = prev ? insn_next(prev) : get_insns(); insn; insn = insn_next(insn)) {
    if (insn->code == JUMP_INSN) {
      if (branch)
        internal_error("do_jump_for_compare: unexpected branch");
      branch = insn;
    }
  }
  if (!branch || branch != get_last_insn())
    internal_error("do_jump_for_compare: branch is not the last insn");
  insn_jump_target_label(branch) = if_false_label;
  // If the branch can't be inverted, it keeps its condition and is pointed at a new label just
  // past an unconditional jump to if_false_label. A true comparison hops over that jump, and a
  // false one runs into it.
  if (!invert_jump(branch, if_false_label)) {
    rtx label = gen_label_rtx();
    redirect_jump(branch, label);
    emit_jump_to(if_false_label);
    emit_label(label);
  }
}

rtx compare_from_rtx(rtx op0, rtx op1, rtx_code code, int unsignedp, machine_mode mode, rtx size,
                     int align) {
  // Puts a constant operand second, and the condition has to turn with it: 5 > x becomes x < 5.
  // Callers must therefore branch on the code in the returned rtx, not on the one they passed.
  if ((constant_p(op0) && !constant_p(op1)) || (op0->code == CONST_INT && op1->code != CONST_INT)) {
    rtx t = op0;
    op0 = op1;
    op1 = t;
    code = swap_condition(code);
  }
  if (flag_force_mem) {
    op0 = force_not_mem(op0);
    op1 = force_not_mem(op1);
  }
  // Done before the compare, so that an adjustment pending here doesn't land between the compare
  // and its branch and disturb the condition codes.
  do_pending_stack_adjust();
  if (op0->code == CONST_INT && op1->code == CONST_INT) {
    // Two integer constants may fold to a known result, which is returned with no insn emitted;
    // callers have to check for it before branching.
    rtx tem = simplify_relational_operation(code, mode, op0, op1);
    if (tem)
      return tem;
  }
  emit_cmp_insn(op0, op1, code, size, mode, unsignedp, align);
  return gen_rtx(code, VOIDmode, cc0_rtx, const0_rtx);
}
