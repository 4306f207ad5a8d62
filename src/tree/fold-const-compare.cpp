// Comparison and truth helpers of folding: structural equality, inversion
// and swapping of comparisons, logical inversion, expressions that compare
// only two values, dropping an operand while keeping its side effects,
// distribution of bitwise operations, range tests.

#include <cstdlib>

#include "internal-error.h"
#include "tree/fold-internal.h"
#include "tree/lang-hooks.h"

using namespace fold_internal;

// Gives the code that is true exactly when the given one is false, with the operands left in
// place: a < b becomes a >= b. This holds for ordered values. With a NaN both forms are false, so
// the caller has to exclude floating-point orderings first, as invert_truthvalue does.
tree_code invert_tree_comparison(tree_code code) {
  switch (code) {
  case eq_expr:
    return ne_expr;
  case ne_expr:
    return eq_expr;
  case gt_expr:
    return le_expr;
  case ge_expr:
    return lt_expr;
  case lt_expr:
    return ge_expr;
  case le_expr:
    return gt_expr;
  default:
    internal_error("invert_tree_comparison: unhandled tree code");
  }
}

// Gives the code that keeps the same truth value once the two operands trade places: a < b becomes
// b > a, while equality and inequality are symmetric and stay as they are. This is not the logical
// inverse; for gt_expr the answer here is lt_expr, but inversion gives le_expr.
tree_code swap_tree_comparison(tree_code code) {
  switch (code) {
  case eq_expr:
  case ne_expr:
    return code;
  case gt_expr:
    return lt_expr;
  case ge_expr:
    return le_expr;
  case lt_expr:
    return gt_expr;
  case le_expr:
    return ge_expr;
  default:
    internal_error("swap_tree_comparison: unhandled tree code");
  }
}

// Looks at the outermost code alone, so a comparison wrapped in a conversion does not count.
bool truth_value_p(tree_code code) {
  return tree_code_class(code) == '<' || code == truth_and_expr || code == truth_andif_expr ||
         code == truth_or_expr || code == truth_orif_expr || code == truth_xor_expr ||
         code == truth_not_expr;
}

// Tells whether two trees are known to have the same value. Zero means "not proven equal", not
// "different": operands are matched position by position, so a + b and b + a do not match. With
// only_const set, just equal constants and addresses of the same object pass.
bool operand_equal_p(tree arg0, tree arg1, int only_const) {
  // This has to come before the stripping below, which can remove the very conversion that made
  // the signedness differ.
  if (arg0->type != nullptr && arg1->type != nullptr &&
      type_unsigned(arg0->type) != type_unsigned(arg1->type))
    return 0;
  arg0 = strip_nops(arg0);
  arg1 = strip_nops(arg1);

  // A save_expr is evaluated once and its value reused, so the same node equals itself even if its
  // operand has side effects. The test must therefore stand before the side-effect check.
  if (arg0 == arg1 && arg0->code == save_expr_code)
    return !only_const;
  if (arg0->side_effects || arg1->side_effects)
    return 0;
  if (arg0->code == arg1->code) {
    if (arg0->code == addr_expr && tree_operand(arg0, 0) == tree_operand(arg1, 0))
      return 1;
    if (arg0->code == integer_cst)
      return tree_int_cst_low(arg0) == tree_int_cst_low(arg1) &&
             tree_int_cst_high(arg0) == tree_int_cst_high(arg1);
    if (arg0->code == real_cst)
      return real_value_identical(as_real_cst(arg0)->value, as_real_cst(arg1)->value);
  }
  // From here on equality rests on structure or node identity, which does not make the operands
  // constant.
  if (only_const)
    return 0;
  if (arg0 == arg1)
    return 1;
  // Equal codes in different machine modes may compute different values, for example through
  // wrapping at another width.
  if (arg0->code != arg1->code || arg0->type == nullptr || arg1->type == nullptr ||
      as_type(arg0->type)->mode != as_type(arg1->type)->mode)
    return 0;

  switch (tree_code_class(arg0->code)) {
  case '1':
    // The signedness test at the top saw the types before stripping; the nodes uncovered by it may
    // still differ.
    if ((arg0->code == nop_expr || arg0->code == convert_expr) &&
        type_unsigned(arg0->type) != type_unsigned(arg1->type))
      return 0;
    return operand_equal_p(tree_operand(arg0, 0), tree_operand(arg1, 0), 0);
  case '<':
  case '2':
    return operand_equal_p(tree_operand(arg0, 0), tree_operand(arg1, 0), 0) &&
           operand_equal_p(tree_operand(arg0, 1), tree_operand(arg1, 1), 0);
  case 'r':
    switch (arg0->code) {
    case indirect_ref:
      return operand_equal_p(tree_operand(arg0, 0), tree_operand(arg1, 0), 0);
    case component_ref:
    case array_ref:
      return operand_equal_p(tree_operand(arg0, 0), tree_operand(arg1, 0), 0) &&
             operand_equal_p(tree_operand(arg0, 1), tree_operand(arg1, 1), 0);
    case bit_field_ref:
      return operand_equal_p(tree_operand(arg0, 0), tree_operand(arg1, 0), 0) &&
             operand_equal_p(tree_operand(arg0, 1), tree_operand(arg1, 1), 0) &&
             operand_equal_p(tree_operand(arg0, 2), tree_operand(arg1, 2), 0);
    default:
      return 0;
    }
  default:
    return 0;
  }
}

// Replaces an operation by a result that no longer depends on one operand. If x in x * 0 has side
// effects, the answer is the compound expression (x, 0), so x is still evaluated; otherwise it is
// plain 0, wrapped so that it cannot serve as an lvalue.
tree omit_one_operand(tree type, tree result, tree omitted) {
  tree t = convert(type, result);
  if (omitted->side_effects)
    return build(compound_expr, type, omitted, t);
  return non_lvalue(t);
}

// Differs from omit_one_operand just in the wrapper used when nothing has to be evaluated.
tree pedantic_omit_one_operand(tree type, tree result, tree omitted) {
  tree t = convert(type, result);
  if (omitted->side_effects)
    return build(compound_expr, type, omitted, t);
  return pedantic_non_lvalue(t);
}

// Builds the logical negation by pushing it down towards the comparisons, and wraps the tree in
// truth_not_expr where it cannot go deeper. New nodes are built; the argument is not modified.
tree invert_truthvalue(tree arg) {
  tree type = arg->type;
  tree_code code = arg->code;
  if (code == error_mark)
    return arg;

  if (tree_code_class(code) == '<') {
    // With a NaN operand a < b is false, so its negation is true, yet a >= b is false too.
    // Orderings therefore keep an explicit negation; equality and inequality remain exact
    // opposites and can be inverted.
    if (floating_type_p(tree_operand(arg, 0)->type) && code != ne_expr && code != eq_expr)
      return build1(truth_not_expr, type, arg);
    return build(invert_tree_comparison(code), type, tree_operand(arg, 0), tree_operand(arg, 1));
  }

  switch (code) {
  case integer_cst:
    // Both words must be zero for the constant to count as false: 0 becomes 1, and 5 becomes 0.
    return convert(type, build_int_2(tree_int_cst_low(arg) == 0 && tree_int_cst_high(arg) == 0, 0));
  // De Morgan's rule: the negation of a && b is !a || !b, so the connective changes and both
  // operands are inverted.
  case truth_and_expr:
    return build(truth_or_expr, type, invert_truthvalue(tree_operand(arg, 0)),
                 invert_truthvalue(tree_operand(arg, 1)));
  case truth_or_expr:
    return build(truth_and_expr, type, invert_truthvalue(tree_operand(arg, 0)),
                 invert_truthvalue(tree_operand(arg, 1)));
  // Inverting one side of an exclusive or inverts the whole; inverting both would cancel out. If
  // the second operand is already a negation, removing it does the job: a ^ !b becomes a ^ b.
  case truth_xor_expr:
    if (tree_operand(arg, 1)->code == truth_not_expr)
      return build(truth_xor_expr, type, tree_operand(arg, 0),
                   tree_operand(tree_operand(arg, 1), 0));
    return build(truth_xor_expr, type, invert_truthvalue(tree_operand(arg, 0)),
                 tree_operand(arg, 1));
  // The short-circuit form is kept, so the second operand is still evaluated under the same
  // condition: !a || !b reaches !b just when a is true.
  case truth_andif_expr:
    return build(truth_orif_expr, type, invert_truthvalue(tree_operand(arg, 0)),
                 invert_truthvalue(tree_operand(arg, 1)));
  case truth_orif_expr:
    return build(truth_andif_expr, type, invert_truthvalue(tree_operand(arg, 0)),
                 invert_truthvalue(tree_operand(arg, 1)));
  case truth_not_expr:
    return tree_operand(arg, 0);
  // The condition still selects the same arm, so the arms alone are inverted.
  case cond_expr:
    return build(cond_expr, type, tree_operand(arg, 0), invert_truthvalue(tree_operand(arg, 1)),
                 invert_truthvalue(tree_operand(arg, 2)));
  case compound_expr:
    return build(compound_expr, type, tree_operand(arg, 0),
                 invert_truthvalue(tree_operand(arg, 1)));
  case non_lvalue_expr:
    return invert_truthvalue(tree_operand(arg, 0));
  case nop_expr:
  case convert_expr:
  case float_expr:
  case cleanup_point_expr:
    return build1(code, type, invert_truthvalue(tree_operand(arg, 0)));
  // A mask of 1 yields 0 or 1, so comparing with zero negates it. Other masks fall through to the
  // type check below.
  case bit_and_expr:
    if (integer_onep(tree_operand(arg, 1)))
      return build(eq_expr, type, arg, convert(type, integer_zero_node));
    break;
  // The node stays whole because its saved value may be shared with other uses; rebuilding its
  // operand would evaluate it apart from them.
  case save_expr_code:
    return build1(truth_not_expr, type, arg);
  default:
    break;
  }
  // Whatever reaches this point has to be of boolean_type already; any other type stops with an
  // internal error.
  if (type->code != boolean_type)
    internal_error("invert_truthvalue: type is not a boolean_type");
  return build1(truth_not_expr, type, arg);
}

namespace fold_internal {

// Tells whether arg0 matches arg1, also when arg1 is a widened form of arg0 that was compared with
// other. The widening is ignored if arg1 and other both come from narrower values extended with
// the same signedness.
bool operand_equal_for_comparison_p(tree arg0, tree arg1, tree other) {
  if (operand_equal_p(arg0, arg1, 0))
    return 1;
  if (!integral_type_p(arg0->type) || !integral_type_p(arg1->type))
    return 0;
  int unsignedp1 = 0, unsignedpo = 0;
  tree primarg1 = get_narrower(arg1, &unsignedp1);
  tree primother = get_narrower(other, &unsignedpo);
  int correct_width = as_type(arg1->type)->precision;
  if (unsignedp1 == unsignedpo && as_type(primarg1->type)->precision < correct_width &&
      as_type(primother->type)->precision < correct_width) {
    tree type = arg0->type;
    // The narrow value gets the signedness found by get_narrower, so that converting it to arg0's
    // type extends it in the same way as before.
    primarg1 = convert(lang_hooks.signed_or_unsigned_type(unsignedp1, primarg1->type), primarg1);
    if (operand_equal_p(arg0, convert(type, primarg1), 0))
      return 1;
  }
  return 0;
}

namespace {

// Lets the two walkers below treat the logical connectives and compound expressions as plain unary
// or binary nodes.
char fold_class(tree_code code) {
  if (code == truth_not_expr)
    return '1';
  if (code == truth_andif_expr || code == truth_orif_expr || code == compound_expr)
    return '2';
  return tree_code_class(code);
}

} // namespace

// Checks that the comparisons in arg involve no more than two distinct values, collected in *cval1
// and *cval2. For a < b || a == b these are a and b; a further b < c fails. Both must be null
// before the first call, since the recursion shares them. They can be partly filled after a
// failure, and still null after success on a bare constant.
bool twoval_comparison_p(tree arg, tree *cval1, tree *cval2, int *save_p) {
  tree_code code = arg->code;
  switch (fold_class(code)) {
  case '1':
    return twoval_comparison_p(tree_operand(arg, 0), cval1, cval2, save_p);
  case '2':
    return twoval_comparison_p(tree_operand(arg, 0), cval1, cval2, save_p) &&
           twoval_comparison_p(tree_operand(arg, 1), cval1, cval2, save_p);
  case 'c':
    return 1;
  case 'e':
    if (code == cond_expr)
      return twoval_comparison_p(tree_operand(arg, 0), cval1, cval2, save_p) &&
             twoval_comparison_p(tree_operand(arg, 1), cval1, cval2, save_p) &&
             twoval_comparison_p(tree_operand(arg, 2), cval1, cval2, save_p);
    return 0;
  case '<': {
    tree a0 = tree_operand(arg, 0), a1 = tree_operand(arg, 1);
    // Comparing a value with itself would leave the second slot without a distinct value.
    if (operand_equal_p(a0, a1, 0))
      return 0;
    if (*cval1 == nullptr)
      *cval1 = a0;
    else if (operand_equal_p(*cval1, a0, 0))
      ;
    else if (*cval2 == nullptr)
      *cval2 = a0;
    else if (operand_equal_p(*cval2, a0, 0))
      ;
    else
      return 0;
    // *cval1 is set by now, whichever branch above was taken, so it needs no null test.
    if (operand_equal_p(*cval1, a1, 0))
      ;
    else if (*cval2 == nullptr)
      *cval2 = a1;
    else if (operand_equal_p(*cval2, a1, 0))
      ;
    else
      return 0;
    return 1;
  }
  default:
    return 0;
  }
}

// Rebuilds arg with old0 and old1 replaced by new0 and new1 inside its comparisons, folding at
// each level so constants travel upwards. For a < b || a == b with a as 1 and b as 0, both
// comparisons fold to 0 and so does the whole.
tree eval_subst(tree arg, tree old0, tree new0, tree old1, tree new1) {
  tree type = arg->type;
  tree_code code = arg->code;
  switch (fold_class(code)) {
  case '1':
    return fold(build1(code, type, eval_subst(tree_operand(arg, 0), old0, new0, old1, new1)));
  case '2':
    if (code == compound_expr)
      return eval_subst(tree_operand(arg, 1), old0, new0, old1, new1);
    return fold(build(code, type, eval_subst(tree_operand(arg, 0), old0, new0, old1, new1),
                      eval_subst(tree_operand(arg, 1), old0, new0, old1, new1)));
  case 'e':
    if (code == save_expr_code)
      return eval_subst(tree_operand(arg, 0), old0, new0, old1, new1);
    if (code == cond_expr)
      return fold(build(code, type, eval_subst(tree_operand(arg, 0), old0, new0, old1, new1),
                        eval_subst(tree_operand(arg, 1), old0, new0, old1, new1),
                        eval_subst(tree_operand(arg, 2), old0, new0, old1, new1)));
    return arg;
  case '<': {
    tree a0 = tree_operand(arg, 0), a1 = tree_operand(arg, 1);
    // The pointer test is not redundant: operand_equal_p rejects an operand with side effects even
    // when it is the same node.
    if (a0 == old0 || operand_equal_p(a0, old0, 0))
      a0 = new0;
    else if (a0 == old1 || operand_equal_p(a0, old1, 0))
      a0 = new1;
    if (a1 == old0 || operand_equal_p(a1, old0, 0))
      a1 = new0;
    else if (a1 == old1 || operand_equal_p(a1, old1, 0))
      a1 = new1;
    return fold(build(code, type, a0, a1));
  }
  default:
    return arg;
  }
}

// Factors out a shared operand: (x & 12) | (x & 3) becomes x & (12 | 3), which folds to x & 15.
// The dual form, an AND of two ORs, works alike. Returns null if the codes do not fit or no
// operand is shared. A common operand has no side effects unless it is saved, so using it once is
// enough.
tree distribute_bit_expr(tree_code code, tree type, tree arg0, tree arg1) {
  if (arg0->code != arg1->code || arg0->code == code ||
      (arg0->code != bit_and_expr && arg0->code != bit_ior_expr))
    return nullptr;
  tree common, left, right;
  tree a00 = tree_operand(arg0, 0), a01 = tree_operand(arg0, 1);
  tree a10 = tree_operand(arg1, 0), a11 = tree_operand(arg1, 1);
  if (operand_equal_p(a00, a10, 0)) {
    common = a00;
    left = a01;
    right = a11;
  } else if (operand_equal_p(a00, a11, 0)) {
    common = a00;
    left = a01;
    right = a10;
  } else if (operand_equal_p(a01, a10, 0)) {
    common = a01;
    left = a00;
    right = a11;
  } else if (operand_equal_p(a01, a11, 0)) {
    common = a01;
    left = a00;
    right = a10;
  } else {
    return nullptr;
  }
  return fold(build(arg0->code, type, common, fold(build(code, type, left, right))));
}

// Accepts constants and plain local variables that can be read without side effects or much cost.
// The class check must precede as_decl, which needs a declaration node.
bool simple_operand_p(tree exp) {
  exp = strip_conversions(exp);
  char c = tree_code_class(exp->code);
  if (c == 'c')
    return 1;
  if (c != 'd')
    return 0;
  declaration_node *d = as_decl(exp);
  return !exp->addressable && !exp->volatile_flag && !d->nonlocal && !exp->public_flag &&
         !d->external && (!exp->static_flag || d->regdecl);
}

// Turns two comparisons of var with constants into one unsigned comparison, or returns null. x >=
// 2 && x < 5 becomes (unsigned) x - 2 <= 2; for x = 1 the subtraction wraps to a huge value and
// the test fails as it should. The conjunction is chosen by truth_and_expr alone; any other jcode
// is handled as an or.
tree range_test(tree_code jcode, tree type, tree_code lo_code, tree_code hi_code, tree var,
                tree lo_cst, tree hi_cst) {
  tree_code rcode;
  auto diff_is_one = [&]() {
    // The low words can differ by one while the high words do not match, so the full difference is
    // checked as well.
    return tree_int_cst_low(hi_cst) - tree_int_cst_low(lo_cst) == 1 &&
           tree_int_cst_equal(integer_one_node, const_binop(minus_expr, hi_cst, lo_cst, 0));
  };
  // Moving a bound by one must not wrap past the end of its type: x > MAX
  // is an empty range, not x >= MIN.
  auto step = [](tree_code code, tree cst) -> tree {
    tree r = const_binop(code, cst, integer_one_node, 0);
    bool wrapped = code == plus_expr ? tree_int_cst_lt(r, cst) : tree_int_cst_lt(cst, r);
    return wrapped ? nullptr : r;
  };
  if (jcode == truth_and_expr) {
    switch (lo_code) {
    case ne_expr:
      if (!(hi_code == ne_expr && diff_is_one()))
        return nullptr;
      // x != 4 && x != 5 becomes (unsigned) x - 4 > 1.
      rcode = gt_expr;
      break;
    case gt_expr:
    case ge_expr:
      if (hi_code == lt_expr)
        hi_cst = step(minus_expr, hi_cst);
      else if (hi_code != le_expr)
        return nullptr;
      if (lo_code == gt_expr)
        lo_cst = step(plus_expr, lo_cst);
      rcode = le_expr;
      break;
    default:
      return nullptr;
    }
  } else {
    switch (lo_code) {
    case eq_expr:
      if (!(hi_code == eq_expr && diff_is_one()))
        return nullptr;
      rcode = le_expr;
      break;
    case le_expr:
    case lt_expr:
      if (hi_code == ge_expr)
        hi_cst = step(minus_expr, hi_cst);
      else if (hi_code != gt_expr)
        return nullptr;
      // In the or form the bounds describe the gap that fails the test: x <= 2 || x >= 5 excludes
      // 3 to 4, so lo becomes 3, hi becomes 4, and the result is (unsigned) x - 3 > 1.
      if (lo_code == le_expr)
        lo_cst = step(plus_expr, lo_cst);
      rcode = gt_expr;
      break;
    default:
      return nullptr;
    }
  }
  // Catches a bound that wrapped, and an empty range such as x > 4 && x < 5, where lo is 5 and hi
  // is 4.
  if (lo_cst == nullptr || hi_cst == nullptr || tree_int_cst_lt(hi_cst, lo_cst))
    return nullptr;
  tree utype = var->type;
  if (!integral_type_p(utype) || !int_fits_type_p(lo_cst, utype) || !int_fits_type_p(hi_cst, utype))
    return nullptr;
  // Values below lo must wrap to large numbers, which takes unsigned arithmetic.
  if (!type_unsigned(utype)) {
    utype = lang_hooks.unsigned_type(utype);
    var = convert(utype, var);
    lo_cst = convert(utype, lo_cst);
    hi_cst = convert(utype, hi_cst);
  }
  return fold(convert(type, build(rcode, utype, build(minus_expr, utype, var, lo_cst),
                                  const_binop(minus_expr, hi_cst, lo_cst, 0))));
}

// Removes from t each reachable compound expression whose left side is just a conversion of s,
// leaving its right side. s is matched by node identity, not by structure. Operands are
// overwritten in place, so anything else that shares these nodes sees the change; the caller must
// use the returned tree, as the root itself may be replaced.
tree strip_compound_expr(tree t, tree s) {
  tree_code code = t->code;
  if (code == compound_expr && tree_operand(t, 0)->code == convert_expr &&
      tree_operand(tree_operand(t, 0), 0) == s)
    return tree_operand(t, 1);
  if (code == cond_expr) {
    for (int i = 0; i < 3; i++)
      tree_operand(t, i) = strip_compound_expr(tree_operand(t, i), s);
  } else {
    char c = tree_code_class(code);
    if (c == '1') {
      tree_operand(t, 0) = strip_compound_expr(tree_operand(t, 0), s);
    } else if (c == '<' || c == '2') {
      tree_operand(t, 0) = strip_compound_expr(tree_operand(t, 0), s);
      tree_operand(t, 1) = strip_compound_expr(tree_operand(t, 1), s);
    }
  }
  return t;
}

} // namespace fold_internal
