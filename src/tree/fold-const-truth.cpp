// The cases of fold for the truth operations, the six comparisons and
// conditional expressions.

#include <utility>

#include "base/flags.h"
#include "real/real.h"
#include "tree/fold-internal.h"
#include "tree/lang-hooks.h"

namespace fold_internal {

namespace {

// Simplifies truth operations, comparisons and conditional expressions, taking the stripped
// operands and type that fold has put in a fold_state. fold_truth_compare is the way in: it
// settles operands that are known constants, then hands and/or nodes to fold_truth_merge,
// conditionals to fold_cond and the six comparisons to fold_comparison. The stripped operands and
// the operands still inside the node are two views of the same values, so a step that swaps or
// replaces one must update the other. Getting the same node back means no rule produced a new one,
// though fold_comparison may have edited it in place; many results go through fold again so that
// their new shape can simplify further.
tree bool_cst(tree type, int value) {
  return int_cst(type, static_cast<uint32_t>(value), 0);
}

// integer_zerop also answers false for something that is no constant at all, so the code has to be
// tested first.
bool nonzero_int_cst(tree x) {
  return x->code == integer_cst && !integer_zerop(x);
}

// Looks first for an operand common to both sides and factors it out, then lets fold_truthop try
// to join two neighbouring tests into one.
tree fold_truth_merge(fold_state &s) {
  tree t = s.t, type = s.type, arg0 = s.arg0, arg1 = s.arg1;
  tree_code code = t->code;
  if (!optimize)
    return t;
  tree_code inner = arg0->code;
  if (inner == arg1->code && (inner == truth_andif_expr || inner == truth_orif_expr ||
                              inner == truth_and_expr || inner == truth_or_expr)) {
    tree a00 = tree_operand(arg0, 0), a01 = tree_operand(arg0, 1);
    tree a10 = tree_operand(arg1, 0), a11 = tree_operand(arg1, 1);
    // Operands may trade places only if both the inner and the outer operation evaluate both
    // sides. The andif and orif forms fix the order of evaluation, so one of them at either level
    // rules this out.
    bool commutative = (inner == truth_and_expr || inner == truth_or_expr) &&
                       (code == truth_and_expr || code == truth_or_expr);
    // (a || b) && (a || c) becomes a || (b && c). Here a comes first on both sides, so this holds
    // for the short-circuit forms as well.
    if (operand_equal_p(a00, a10, 0))
      return fold(build(inner, type, a00, fold(build(code, type, a01, a11))));
    if (commutative && operand_equal_p(a00, a11, 0))
      return fold(build(inner, type, a00, fold(build(code, type, a01, a10))));
    if (commutative && operand_equal_p(a01, a10, 0))
      return fold(build(inner, type, a01, fold(build(code, type, a00, a11))));
    // (a || b) && (c || b) becomes (a && c) || b. With a false and b true the left form evaluates
    // c and the right one does not, so in the short-circuit case c must have no side effects.
    if ((commutative || !a10->side_effects) && operand_equal_p(a01, a11, 0))
      return fold(build(inner, type, fold(build(code, type, a00, a10)), a01));
  }
  // For (x && a) && b, a and b are neighbours although they sit at different levels. If they join
  // into m, the result is x && m, and x is still evaluated first.
  if (arg0->code == code) {
    if (tree m = fold_truthop(code, type, tree_operand(arg0, 1), arg1))
      return fold(build(code, type, tree_operand(arg0, 0), m));
  }
  if (tree m = fold_truthop(code, type, arg0, arg1))
    return m;
  return t;
}

// Runs in stages that build on each other: put a constant second, rewrite to simpler forms, then
// compute a known result. Until the last stage, code, arg0, arg1 and t have to describe the same
// comparison, since a later rule may read any of them and t is what comes back when nothing else
// matches.
tree fold_comparison(fold_state &s) {
  tree t = s.t, type = s.type;
  tree arg0 = s.arg0, arg1 = s.arg1;
  tree_code code = t->code;

  // Constant second.
  if (arg0->code == integer_cst && arg1->code != integer_cst) {
    // 5 < x becomes x > 5. The node itself is changed, not a copy, and its code is mirrored with
    // it; swapping the operands alone would reverse the meaning.
    std::swap(tree_operand(t, 0), tree_operand(t, 1));
    std::swap(arg0, arg1);
    code = swap_tree_comparison(code);
    t->code = code;
  }

  // i++ == C as ++i == C + step.
  {
    tree constop = nullptr, varop = nullptr;
    // Remembers which operand slot holds the constant, so that the new constant can be put back
    // into the same slot of the rebuilt node.
    int constopnum = -1;
    if (arg1->constant) {
      constopnum = 1;
      constop = arg1;
      varop = arg0;
    }
    if (arg0->constant) {
      constopnum = 0;
      constop = arg0;
      varop = arg1;
    }
    if (constop != nullptr &&
        (varop->code == postincrement_expr || varop->code == postdecrement_expr)) {
      bool inc = varop->code == postincrement_expr;
      tree vtype = varop->type;
      // Adding the step to both sides preserves equality but not order when the value wraps: for
      // an 8-bit unsigned i of 255, i++ < 10 is false while ++i < 11 is true. Pointers are
      // accepted for every comparison, and floating types for none, as rounding could make unequal
      // sums equal.
      if (vtype->code == pointer_type ||
          (!floating_type_p(vtype) && (code == eq_expr || code == ne_expr))) {
        // i++ == 5 with step 1 gives the new constant 6, and i-- == 5 gives 4.
        tree newconst =
            fold(build(inc ? plus_expr : minus_expr, vtype, constop, tree_operand(varop, 1)));
        // varop is changed in place because it may sit below conversions that were stripped from
        // arg0 or arg1. The operands of t still contain those conversions and now lead to the
        // pre-increment.
        varop->code = inc ? preincrement_expr : predecrement_expr;
        tree r = build(code, type, tree_operand(t, 0), tree_operand(t, 1));
        tree_operand(r, constopnum) = newconst;
        return r;
      }
    }
  }

  // x >= C as x > C - 1 and x < C as x <= C - 1 for a positive C.
  if (arg1->code == integer_cst && arg0->code != integer_cst && tree_int_cst_sgn(arg1) > 0) {
    // C is at least 1, so C - 1 cannot wrap even in an unsigned type. For unsigned x, x >= 1
    // becomes x > 0 here and x != 0 in the rules for zero further down.
    if (code == ge_expr || code == lt_expr) {
      code = code == ge_expr ? gt_expr : le_expr;
      arg1 = const_binop(minus_expr, arg1, integer_one_node, 0);
      // t is built anew with the lowered constant; changing only its code would leave the old
      // constant in place and move the limit by one.
      t = build(code, type, tree_operand(t, 0), arg1);
    }
  }

  // ((1 << n) & x) compared with 0 as ((x >> n) & 1).
  if (integer_zerop(arg1) && (code == eq_expr || code == ne_expr) && arg0->code == bit_and_expr) {
    tree a00 = tree_operand(arg0, 0), a01 = tree_operand(arg0, 1);
    // With n = 3 and x = 8, 8 & 8 becomes (8 >> 3) & 1, which is nonzero as well. For != the
    // second fold can then drop the comparison by the x & 1 rule below.
    if (a00->code == alshift_expr && integer_onep(tree_operand(a00, 0)))
      return fold(build(code, type,
                        build(bit_and_expr, arg0->type,
                              build(arshift_expr, a00->type, a01, tree_operand(a00, 1)),
                              convert(arg0->type, integer_one_node)),
                        arg1));
    // The same rewrite with the shifted one as the second operand of the and.
    if (a01->code == alshift_expr && integer_onep(tree_operand(a01, 0)))
      return fold(build(code, type,
                        build(bit_and_expr, arg0->type,
                              build(arshift_expr, a01->type, a00, tree_operand(a01, 1)),
                              convert(arg0->type, integer_one_node)),
                        arg1));
  }

  // A signed remainder by a power of two compared with 0: unsigned.
  if ((code == eq_expr || code == ne_expr) && integer_zerop(arg1) && !type_unsigned(arg0->type) &&
      (arg0->code == trunc_mod_expr || arg0->code == ceil_mod_expr ||
       arg0->code == floor_mod_expr || arg0->code == round_mod_expr) &&
      integer_pow2p(tree_operand(arg0, 1))) {
    // Only whether the remainder is zero matters, and a power of two divides the range of the
    // unsigned type. In 32 bits -8 % 4 is 0 both ways, while -6 % 4 is -2 signed and 2 unsigned,
    // nonzero in both.
    tree newtype = lang_hooks.unsigned_type(arg0->type);
    tree newmod = build(arg0->code, newtype, convert(newtype, tree_operand(arg0, 0)),
                        convert(newtype, tree_operand(arg0, 1)));
    return build(code, type, newmod, convert(newtype, arg1));
  }

  // (x & 1) != 0 is x & 1.
  if (code == ne_expr && integer_zerop(arg1) && arg0->code == bit_and_expr &&
      integer_onep(tree_operand(arg0, 1)))
    return convert(type, arg0);

  // (x & 2^k) == 2^k as (x & 2^k) != 0.
  if ((code == eq_expr || code == ne_expr) && arg0->code == bit_and_expr &&
      integer_pow2p(tree_operand(arg0, 1)) && operand_equal_p(tree_operand(arg0, 1), arg1, 0))
    return build(code == eq_expr ? ne_expr : eq_expr, type, arg0, integer_zero_node);

  // Unsigned x < (1 << n) as (x >> n) == 0.
  if ((code == lt_expr || code == ge_expr) && type_unsigned(arg0->type)) {
    // x is below 2^n exactly when no bit at position n or higher is set. For n = 3, 7 >> 3 is 0
    // and 8 >> 3 is 1, so < turns into == 0 and >= into != 0.
    tree_code rc = code == lt_expr ? eq_expr : ne_expr;
    if (arg1->code == alshift_expr && integer_onep(tree_operand(arg1, 0)))
      return build(rc, type, build(arshift_expr, arg0->type, arg0, tree_operand(arg1, 1)),
                   convert(arg0->type, integer_zero_node));
    // Through a conversion only when it keeps 2^n: one that sign-extends
    // 1 << 31 or truncates a wider shift does not.
    auto keeps_power = [&](tree conv) {
      tree from = tree_operand(conv, 0)->type;
      int pfrom = as_type(from)->precision, pto = as_type(conv->type)->precision;
      return pfrom == pto || (pfrom < pto && type_unsigned(from));
    };
    if ((arg1->code == nop_expr || arg1->code == convert_expr) &&
        tree_operand(arg1, 0)->code == alshift_expr &&
        integer_onep(tree_operand(tree_operand(arg1, 0), 0)) && keeps_power(arg1))
      return build(rc, type,
                   convert(arg0->type, build(arshift_expr, arg0->type, arg0,
                                             tree_operand(tree_operand(arg1, 0), 1))),
                   convert(arg0->type, integer_zero_node));
  }

  // Comparison of a value with itself.
  if (operand_equal_p(arg0, arg1, 0)) {
    // The types are told apart because a NaN is not equal to itself, so only integral operands
    // give a constant for the comparisons that include or exclude equality.
    switch (code) {
    case eq_expr:
    case ge_expr:
    case le_expr:
      if (integral_type_p(arg0->type))
        return bool_cst(type, 1);
      // For other types x >= x and x <= x both ask whether x equals itself, which a NaN fails, so
      // they are reduced to == and not to 1.
      code = eq_expr;
      t->code = code;
      break;
    case ne_expr:
      if (integral_type_p(arg0->type))
        return bool_cst(type, 0);
      break;
    // Nothing is less or greater than itself, not even a NaN, so no test of the type is needed.
    case lt_expr:
    case gt_expr:
      return bool_cst(type, 0);
    default:
      break;
    }
  }

  // Unsigned comparisons with zero.
  if (integer_zerop(arg1) && (integral_type_p(arg1->type) || arg1->type->code == pointer_type) &&
      type_unsigned(arg1->type)) {
    // No unsigned value is below zero, so > 0 can only mean != 0 and <= 0 can only mean == 0. The
    // code is stored in t as well, because t may be returned without being rebuilt.
    switch (code) {
    case gt_expr:
      code = ne_expr;
      t->code = code;
      break;
    case le_expr:
      code = eq_expr;
      t->code = code;
      break;
    case ge_expr:
      // The answer no longer depends on arg0, but arg0 is passed along so that its side effects
      // are kept.
      return omit_one_operand(type, convert(type, integer_one_node), arg0);
    case lt_expr:
      return omit_one_operand(type, convert(type, integer_zero_node), arg0);
    default:
      break;
    }
  }

  // Expressions that only compare two values.
  if (arg1->code == integer_cst && arg0->code != integer_cst) {
    tree cval1 = nullptr, cval2 = nullptr;
    int save_p = 0;
    // The smallest and largest values of the type stand in for the two operands below, so both
    // must exist and must differ; otherwise the three trial orders could not be told apart.
    if (twoval_comparison_p(arg0, &cval1, &cval2, &save_p) && cval1 != nullptr &&
        cval2 != nullptr && !(cval1->constant && cval2->constant) && cval1->type == cval2->type &&
        integral_type_p(cval1->type) && as_type(cval1->type)->min != nullptr &&
        as_type(cval1->type)->max != nullptr &&
        !operand_equal_p(as_type(cval1->type)->min, as_type(cval2->type)->max, 0)) {
      tree maxval = as_type(cval1->type)->max;
      tree minval = as_type(cval1->type)->min;
      // The whole expression is evaluated for the three possible orders: first value greater, both
      // equal, first value smaller.
      tree high = fold(build(code, type, eval_subst(arg0, cval1, maxval, cval2, minval), arg1));
      tree equal = fold(build(code, type, eval_subst(arg0, cval1, maxval, cval2, maxval), arg1));
      tree low = fold(build(code, type, eval_subst(arg0, cval1, minval, cval2, maxval), arg1));
      auto bit = [](tree x) { return integer_zerop(x) || integer_onep(x); };
      if (bit(high) && bit(equal) && bit(low)) {
        static const tree_code codes[8] = {error_mark, lt_expr, eq_expr, le_expr,
                                           gt_expr,    ne_expr, ge_expr, error_mark};
        // The three answers form a number that selects the comparison. If the expression holds for
        // greater and for smaller but not for equal, the index is 4 + 0 + 1 = 5, which is !=.
        int index = integer_onep(high) * 4 + integer_onep(equal) * 2 + integer_onep(low);
        // False for every order; index 7 below is true for every order. Neither is a comparison,
        // hence the error_mark entries at both ends of the table.
        if (index == 0)
          return omit_one_operand(type, integer_zero_node, arg0);
        if (index == 7)
          return omit_one_operand(type, integer_one_node, arg0);
        tree r = build(codes[index], type, cval1, cval2);
        if (save_p)
          return save_expr(r);
        return fold(r);
      }
    }
  }

  // Bit-field comparisons.
  if ((arg0->code == component_ref || arg0->code == bit_field_ref) &&
      (code == eq_expr || code == ne_expr) && (optimize || arg1->code == integer_cst)) {
    // Equality on a field ends here whether or not the helper finds a better form, so the rules
    // below never see it.
    tree r = optimize_bit_field_compare(code, type, arg0, arg1);
    return r != nullptr ? r : t;
  }

  // Complex equality part by part.
  if ((code == eq_expr || code == ne_expr) && arg0->type->code == complex_type &&
      (arg0->code == complex_expr || arg1->code == complex_expr)) {
    tree subtype = arg0->type->type;
    tree real0 = fold(build1(realpart_expr, subtype, arg0));
    tree imag0 = fold(build1(imagpart_expr, subtype, arg0));
    tree real1 = fold(build1(realpart_expr, subtype, arg1));
    tree imag1 = fold(build1(imagpart_expr, subtype, arg1));
    // Two complex values are equal if both parts are equal and differ if either part differs,
    // hence andif for == and orif for !=.
    return fold(build(code == eq_expr ? truth_andif_expr : truth_orif_expr, type,
                      fold(build(code, type, real0, real1)),
                      fold(build(code, type, imag0, imag1))));
  }

  // A known result.
  if (code == le_expr || code == gt_expr) {
    // From here on code, arg0 and arg1 are working copies that no longer match t. Swapping and
    // inverting leave just == and < to compute: 3 <= 5 becomes 5 >= 3, then the inverse of 5 < 3,
    // which is 0 and is flipped to 1 at the end.
    std::swap(arg0, arg1);
    code = swap_tree_comparison(code);
  }
  bool invert = false;
  if (code == ne_expr || code == ge_expr) {
    invert = true;
    code = invert_tree_comparison(code);
  }
  tree t1 = nullptr;
  if (arg0->code == integer_cst && arg1->code == integer_cst) {
    uint32_t l0 = tree_int_cst_low(arg0), l1 = tree_int_cst_low(arg1);
    int32_t h0 = tree_int_cst_high(arg0), h1 = tree_int_cst_high(arg1);
    int value;
    if (code == eq_expr) {
      value = l0 == l1 && h0 == h1;
    } else if (h0 != h1) {
      // The high words decide if they differ, and their sign counts only in a signed type. A high
      // word of -1 is below 0 when signed but is the largest value when unsigned.
      value = type_unsigned(arg0->type) ? static_cast<uint32_t>(h0) < static_cast<uint32_t>(h1)
                                        : h0 < h1;
    } else {
      // With equal high words the low words are compared as unsigned numbers, for negative values
      // too.
      value = l0 < l1;
    }
    t1 = build_int_2(static_cast<uint32_t>(value), 0);
  } else if (arg1->code == integer_cst && !integer_zerop(arg1) && arg0->constant &&
             arg0->code == addr_expr && code == eq_expr) {
    // The address of an object is taken never to equal a nonzero integer constant. For != the same
    // 0 is flipped to 1 below.
    t1 = build_int_2(0, 0);
  } else if (arg0->code == real_cst && arg1->code == real_cst) {
    real_value r0 = as_real_cst(arg0)->value, r1 = as_real_cst(arg1)->value;
    int value;
    // A NaN makes every comparison false except !=. An inverted < stands for >=, so it must yield
    // 1 here for the flip to give 0; an inverted == yields 0 and flips to 1.
    if (target_isnan(r0) || target_isnan(r1))
      value = invert && code == lt_expr;
    else if (code == eq_expr)
      value = ereal_cmp(r0, r1) == 0;
    else
      value = ereal_cmp(r0, r1) == -1;
    t1 = build_int_2(static_cast<uint32_t>(value), 0);
  }
  if (t1 == nullptr)
    return t;
  if (invert)
    tree_int_cst_low(t1) ^= 1;
  t1->type = type;
  return t1;
}

// An arm of this kind is a constant, a declaration or an already saved value, so it needs no
// computation of its own. fold_cond moves such an arm to the false side.
bool simple_arm_p(tree x) {
  return x->constant || tree_code_class(x->code) == 'd' || x->code == save_expr_code;
}

// The false arm has no place in fold_state and is read from t each time. Since t may be rebuilt
// along the way, arg0 and arg1 have to be refreshed together with it.
tree fold_cond(fold_state &s) {
  tree t = s.t, type = s.type;
  tree arg0 = s.arg0, arg1 = s.arg1;

  if (arg0->code == integer_cst)
    return pedantic_non_lvalue(tree_operand(t, integer_zerop(arg0) ? 2 : 1));
  if (operand_equal_p(arg1, tree_operand(t, 2), 0))
    return pedantic_omit_one_operand(type, arg1, arg0);

  auto invert_arms = [&]() {
    tree tem = invert_truthvalue(arg0);
    // A truth_not_expr here means that the condition has no simpler inverse, so swapping the arms
    // would only add a negation. Everything is then left as it was.
    if (tem->code != truth_not_expr) {
      t = build(cond_expr, type, tem, tree_operand(t, 2), tree_operand(t, 1));
      arg0 = tem;
      arg1 = strip_nops(tree_operand(t, 1));
    }
  };

  // Brings the arms into the order that the later rules expect. For an integer x, x < 0 ? -x : x
  // becomes x >= 0 ? x : -x, which the next block turns into an absolute value.
  if (integer_zerop(arg1) || (arg1->constant && !tree_operand(t, 2)->constant) ||
      (tree_code_class(arg0->code) == '<' &&
       operand_equal_for_comparison_p(tree_operand(arg0, 0), tree_operand(t, 2),
                                      tree_operand(arg0, 1))))
    invert_arms();

  // Handles A op B ? A : something. Floating operands need flag_fast_math because NaNs and signed
  // zeros break these identities: -0.0 >= 0 ? x : -x yields -0.0, but the absolute value is 0.0.
  if (tree_code_class(arg0->code) == '<' &&
      (!floating_type_p(tree_operand(arg0, 0)->type) || flag_fast_math) &&
      operand_equal_for_comparison_p(tree_operand(arg0, 0), arg1, tree_operand(arg0, 1))) {
    tree arg2 = strip_nops(tree_operand(t, 2));
    tree_code comp_code = arg0->code;
    tree b = tree_operand(arg0, 1);
    bool b_zero = floating_type_p(b->type) ? real_zerop(b) : integer_zerop(b);
    if (b_zero && arg2->code == negate_expr && operand_equal_p(tree_operand(arg2, 0), arg1, 0)) {
      switch (comp_code) {
      // If A is 0 then A and -A are the same, so the false arm is right in both cases. By the same
      // reasoning the != case is always A.
      case eq_expr:
        return pedantic_non_lvalue(fold(build1(negate_expr, type, arg1)));
      case ne_expr:
        return pedantic_non_lvalue(convert(type, arg1));
      case ge_expr:
      case gt_expr:
        // The absolute value is taken in the type of arg1 before converting, since a conversion to
        // an unsigned type would lose the sign.
        return pedantic_non_lvalue(convert(type, fold(build1(abs_expr, arg1->type, arg1))));
      case le_expr:
      case lt_expr:
        return pedantic_non_lvalue(fold(
            build1(negate_expr, type, convert(type, fold(build1(abs_expr, arg1->type, arg1))))));
      default:
        break;
      }
    }
    if (integer_zerop(b) && integer_zerop(arg2)) {
      if (comp_code == ne_expr)
        return pedantic_non_lvalue(convert(type, arg1));
      if (comp_code == eq_expr)
        return pedantic_non_lvalue(convert(type, integer_zero_node));
    }
    // A op B ? A : B is a minimum or a maximum. It is computed in the type of the comparison, so
    // that signedness is judged as the condition judged it, and converted afterwards.
    if (operand_equal_for_comparison_p(b, arg2, tree_operand(arg0, 0))) {
      tree comp_op0 = tree_operand(arg0, 0);
      tree comp_type = comp_op0->type;
      switch (comp_code) {
      case eq_expr:
        return pedantic_non_lvalue(convert(type, arg2));
      case ne_expr:
        return pedantic_non_lvalue(convert(type, arg1));
      case le_expr:
      case lt_expr:
        return pedantic_non_lvalue(convert(type, fold(build(min_expr, comp_type, comp_op0, b))));
      case ge_expr:
      case gt_expr:
        return pedantic_non_lvalue(convert(type, fold(build(max_expr, comp_type, comp_op0, b))));
      default:
        break;
      }
    }
    if (integral_type_p(type) && b->code == integer_cst && arg2->code == integer_cst) {
      tree tmax = as_type(type)->max, tmin = as_type(type)->min;
      // C2 + 1 does not exist when C2 is the largest value of the type, nor C2 - 1 when it is the
      // smallest. The cases below check this before c1_is computes the neighbour.
      auto is_bound = [](tree c, tree bound) {
        return bound != nullptr && operand_equal_p(c, bound, 1);
      };
      auto c1_is = [&](tree_code op) {
        return operand_equal_p(b, const_binop(op, arg2, integer_one_node, 0), 1);
      };
      switch (comp_code) {
      case eq_expr:
        // In the true arm A is known to equal the constant, so the constant replaces it. There is
        // no return here: the rules further down go on with the new t and arg1.
        arg1 = convert(type, b);
        t = build(cond_expr, type, tree_operand(t, 0), arg1, tree_operand(t, 2));
        break;
      case lt_expr:
        // A < 6 ? A : 5 is min(A, 5), because the integers below 6 are those up to 5.
        if (!is_bound(arg2, tmax) && c1_is(plus_expr))
          return pedantic_non_lvalue(fold(build(min_expr, type, arg1, arg2)));
        break;
      // A <= 4 ? A : 5 is also min(A, 5): only 5 and above take the false arm.
      case le_expr:
        if (!is_bound(arg2, tmin) && c1_is(minus_expr))
          return pedantic_non_lvalue(fold(build(min_expr, type, arg1, arg2)));
        break;
      // A > 4 ? A : 5 is max(A, 5), and in the next case A >= 6 ? A : 5 is the same maximum.
      case gt_expr:
        if (!is_bound(arg2, tmin) && c1_is(minus_expr))
          return pedantic_non_lvalue(fold(build(max_expr, type, arg1, arg2)));
        break;
      case ge_expr:
        if (!is_bound(arg2, tmax) && c1_is(plus_expr))
          return pedantic_non_lvalue(fold(build(max_expr, type, arg1, arg2)));
        break;
      default:
        break;
      }
    }
  }

  if (simple_arm_p(arg1) && !simple_arm_p(tree_operand(t, 2)))
    invert_arms();

  // c ? 1 : 0 is c itself. This relies on the condition already being 0 or 1, and on equal types
  // since no conversion is added.
  if (integer_onep(tree_operand(t, 1)) && integer_zerop(tree_operand(t, 2)) && type == arg0->type)
    return pedantic_non_lvalue(arg0);

  // (A & 8) != 0 ? 8 : 0 is A & 8: for A = 12 both give 8, for A = 4 both give 0. It needs a
  // single-bit mask, since a wider one could leave only some of its bits.
  if (integer_zerop(tree_operand(t, 2)) && arg0->code == ne_expr &&
      integer_zerop(tree_operand(arg0, 1)) && integer_pow2p(arg1) &&
      tree_operand(arg0, 0)->code == bit_and_expr &&
      operand_equal_p(tree_operand(tree_operand(arg0, 0), 1), arg1, 1))
    return pedantic_non_lvalue(convert(type, tree_operand(arg0, 0)));

  return t;
}

} // namespace

tree fold_truth_compare(fold_state &s) {
  tree t = s.t, type = s.type, arg0 = s.arg0, arg1 = s.arg1;
  switch (t->code) {
  case truth_not_expr: {
    tree inv = invert_truthvalue(arg0);
    // The inverse is again just a negation, so nothing was gained and the node stays as it is.
    if (inv->code == truth_not_expr)
      return t;
    return convert(type, inv);
  }
  case truth_andif_expr:
    // 0 && x never evaluates x, so x may be dropped with its side effects. The plain
    // truth_and_expr evaluates both operands and enters below this test.
    if (integer_zerop(arg0))
      return arg0;
    [[fallthrough]];
  case truth_and_expr:
    if (nonzero_int_cst(arg0))
      return non_lvalue(arg1);
    if (nonzero_int_cst(arg1))
      return non_lvalue(arg0);
    // x && 0 is 0, but x comes first and is still evaluated, so it is handed to omit_one_operand.
    if (integer_zerop(arg1))
      return omit_one_operand(type, arg1, arg0);
    return fold_truth_merge(s);
  case truth_orif_expr:
    // Mirror of the andif case: a nonzero first operand decides the result and the second is never
    // evaluated.
    if (nonzero_int_cst(arg0))
      return arg0;
    [[fallthrough]];
  case truth_or_expr:
    if (arg0->code == integer_cst && integer_zerop(arg0))
      return non_lvalue(arg1);
    if (arg1->code == integer_cst && integer_zerop(arg1))
      return non_lvalue(arg0);
    if (nonzero_int_cst(arg1))
      return omit_one_operand(type, arg1, arg0);
    return fold_truth_merge(s);
  case truth_xor_expr:
    if (integer_zerop(arg0))
      return non_lvalue(arg1);
    if (integer_zerop(arg1))
      return non_lvalue(arg0);
    // 1 ^ x is the inverse of x, whereas 0 ^ x above is x unchanged.
    if (integer_onep(arg0))
      return non_lvalue(invert_truthvalue(arg1));
    if (integer_onep(arg1))
      return non_lvalue(invert_truthvalue(arg0));
    return t;
  case cond_expr:
    return fold_cond(s);
  default:
    return fold_comparison(s);
  }
}

} // namespace fold_internal
