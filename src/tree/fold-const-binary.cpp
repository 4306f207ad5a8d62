// The cases of fold for the arithmetic, bitwise, shift, rotate, minimum and
// maximum codes, with the reassociation of sums and the constant step.

#include <utility>

#include "base/flags.h"
#include "real/real.h"
#include "tree/fold-internal.h"

namespace fold_internal {

namespace {

tree binary(fold_state &s, tree_code code) {
  if (!s.wins)
    return s.t;
  tree t1 = const_binop(code, s.arg0, s.arg1, 0);
  if (t1 == nullptr)
    return s.t;
  if (t1->type != s.t->type) {
    // The result may be a shared size constant or an operand: retype a copy.
    t1 = copy_node(t1);
    t1->type = s.t->type;
  }
  return t1;
}

tree associate(fold_state &s, tree_code code) {
  tree t = s.t, type = s.type, arg0 = s.arg0, arg1 = s.arg1;
  if (floating_type_p(type) && !(flag_fast_math && code == mult_expr))
    return binary(s, code);
  if (s.wins)
    return binary(s, code);
  tree var, con;
  int varsign;
  // A conversion that keeps the mode may still change the signedness, and
  // with it the order that a minimum or maximum works by.
  auto splittable = [&](tree arg) {
    return (code != min_expr && code != max_expr) ||
           type_unsigned(strip_conversions(arg)->type) == type_unsigned(type);
  };
  if (splittable(arg0) && split_tree(arg0, code, &var, &con, &varsign)) {
    if (varsign == -1) {
      if (code == plus_expr && operand_equal_p(var, arg1, 0))
        return convert(t->type, con);
      if (arg0->constant)
        return t;
      return build(minus_expr, type, fold(build(code, type, con, arg1)), var);
    }
    if (code == minus_expr && operand_equal_p(var, arg1, 0))
      return convert(t->type, con);
    if (arg0->constant)
      return t;
    tree tem = fold(build(code, type, arg1, con));
    tree r = build(code, type, var, tem);
    if (integer_zerop(tem) && (code == plus_expr || code == minus_expr))
      return convert(type, var);
    if (tem->code == minus_expr && tree_operand(tem, 0)->code == integer_cst) {
      std::swap(tree_operand(tem, 0), tree_operand(tem, 1));
      r->code = code == plus_expr ? minus_expr : plus_expr;
    }
    return r;
  }
  if (splittable(arg1) && split_tree(arg1, code, &var, &con, &varsign)) {
    if (arg1->constant)
      return t;
    if (varsign == -1)
      t->code = code == plus_expr ? minus_expr : plus_expr;
    if (t->code == minus_expr && operand_equal_p(var, arg0, 0)) {
      if (code == plus_expr)
        return convert(t->type, con);
      return fold(build1(negate_expr, t->type, convert(t->type, con)));
    }
    tree r = build(t->code, type, fold(build(code, t->type, arg0, con)), var);
    if (integer_zerop(tree_operand(r, 0)) && r->code == plus_expr)
      return convert(t->type, var);
    return r;
  }
  return binary(s, code);
}

tree fold_bit_ior(fold_state &s, tree_code code) {
  tree type = s.type, arg0 = s.arg0, arg1 = s.arg1;
  if (integer_all_onesp(arg1))
    return omit_one_operand(type, arg1, arg0);
  if (integer_zerop(arg1))
    return non_lvalue(convert(type, arg0));
  if (tree t1 = distribute_bit_expr(code, type, arg0, arg1))
    return t1;
  tree_code c0 = arg0->code, c1 = arg1->code;
  if ((c0 == alshift_expr || c0 == arshift_expr) && (c1 == alshift_expr || c1 == arshift_expr) &&
      c0 != c1 && operand_equal_p(tree_operand(arg0, 0), tree_operand(arg1, 0), 0) &&
      type_unsigned(tree_operand(arg0, 0)->type)) {
    tree n0 = tree_operand(arg0, 1), n1 = tree_operand(arg1, 1);
    if (n0->code == integer_cst && n1->code == integer_cst && tree_int_cst_high(n0) == 0 &&
        tree_int_cst_high(n1) == 0 &&
        tree_int_cst_low(n0) + tree_int_cst_low(n1) ==
            as_type(tree_operand(arg0, 0)->type)->precision)
      return build(lrotate_expr, type, tree_operand(arg0, 0), c0 == alshift_expr ? n0 : n1);
  }
  return associate(s, code);
}

// (T) x & C where x is unsigned and C keeps all of x's bits: the conversion.
tree zero_extension_mask(tree cst, tree conv, tree type) {
  if (cst->code != integer_cst || conv->code != nop_expr ||
      !type_unsigned(tree_operand(conv, 0)->type))
    return nullptr;
  int prec = as_type(tree_operand(conv, 0)->type)->precision;
  if (prec < word_bits() && prec < 32 && (~tree_int_cst_low(cst) & ((1u << prec) - 1)) == 0)
    return build1(nop_expr, type, tree_operand(conv, 0));
  return nullptr;
}

tree fold_bit_and(fold_state &s, tree_code code) {
  tree type = s.type, arg0 = s.arg0, arg1 = s.arg1;
  if (integer_all_onesp(arg1))
    return non_lvalue(convert(type, arg0));
  if (integer_zerop(arg1))
    return omit_one_operand(type, arg1, arg0);
  if (tree t1 = distribute_bit_expr(code, type, arg0, arg1))
    return t1;
  if (tree r = zero_extension_mask(arg0, arg1, type))
    return r;
  if (tree r = zero_extension_mask(arg1, arg0, type))
    return r;
  return associate(s, code);
}

bool is_signed_rounding_toward_zero(tree type, tree_code code) {
  return !type_unsigned(type) && (code == trunc_div_expr || code == round_div_expr ||
                                  code == trunc_mod_expr || code == round_mod_expr);
}

bool multiple_of(tree c, tree d) {
  return integer_zerop(const_binop(trunc_mod_expr, c, d, 1));
}

tree fold_division(fold_state &s, tree_code code) {
  tree t = s.t, type = s.type, arg0 = s.arg0, arg1 = s.arg1;
  if (integer_onep(arg1))
    return non_lvalue(convert(type, arg0));
  if (integer_zerop(arg1))
    return t;

  // (x / C1) / C2 is x / (C1 * C2) when the product does not overflow.  Two
  // roundings to nearest do not make one, and two floor or ceiling divisions
  // only do when both divisors are positive.
  // The inner division must divide the same way: a conversion that keeps
  // the mode may still change the signedness.
  if (arg0->code == code && arg1->code == integer_cst &&
      type_unsigned(arg0->type) == type_unsigned(type) &&
      tree_operand(arg0, 1)->code == integer_cst && code != round_div_expr &&
      ((code != floor_div_expr && code != ceil_div_expr) ||
       (tree_int_cst_sgn(arg1) > 0 && tree_int_cst_sgn(tree_operand(arg0, 1)) > 0))) {
    tree c1 = tree_operand(arg0, 1);
    tree n = const_binop(mult_expr, c1, arg1, 0);
    tree back = const_binop(floor_div_expr, n, arg1, 0);
    // The quotient check alone misses the most negative C1 times -1: the
    // product wraps to C1 and so does its quotient by -1.
    if (!tree_overflow(n) && tree_int_cst_low(back) == tree_int_cst_low(c1) &&
        tree_int_cst_high(back) == tree_int_cst_high(c1))
      return fold(build(code, type, tree_operand(arg0, 0), n));
  }

  // ((x * C1) + C2) / C3 as x * (C1 / C3) + C2 / C3.  The split is exact for
  // floor and ceiling division and whenever C2 is a multiple of the divisor;
  // under signed truncating or rounding division a negative dividend would
  // round differently otherwise.  Unsigned products wrap, so no unsigned
  // division is rewritten.
  if (arg1->code == integer_cst && tree_int_cst_sgn(arg1) >= 0 && !type_unsigned(type)) {
    bool saved = false;
    tree c2 = integer_zero_node;
    tree x = arg0;
    if (x->code == save_expr_code) {
      saved = true;
      x = tree_operand(x, 0);
    }
    // A conversion that keeps the mode may hide an unsigned sum or product
    // inside the signed division; that one wraps, so it is not split either.
    x = strip_nops(x);
    if (x->code == plus_expr && tree_operand(x, 1)->code == integer_cst &&
        !type_unsigned(x->type)) {
      c2 = tree_operand(x, 1);
      x = tree_operand(x, 0);
    } else if (x->code == minus_expr && tree_operand(x, 1)->code == integer_cst &&
               !type_unsigned(x->type)) {
      c2 = fold(build1(negate_expr, type, tree_operand(x, 1)));
      x = tree_operand(x, 0);
    }
    if (x->code == save_expr_code) {
      saved = true;
      x = tree_operand(x, 0);
    }
    x = strip_nops(x);
    if (x->code == mult_expr && !type_unsigned(x->type) &&
        tree_operand(x, 1)->code == integer_cst && tree_int_cst_sgn(tree_operand(x, 1)) > 0 &&
        c2->code == integer_cst) {
      tree c1 = tree_operand(x, 1);
      tree c3 = arg1;
      bool scaled = multiple_of(c1, c3) || multiple_of(c3, c1);
      bool c2_ok = tree_int_cst_sgn(c2) >= 0 || multiple_of(c2, c3);
      tree divisor = tree_int_cst_lt(c1, c3) ? c1 : c3;
      if (is_signed_rounding_toward_zero(type, code) && !multiple_of(c2, divisor))
        c2_ok = false;
      if (scaled && c2_ok) {
        tree outer = integer_one_node;
        if (tree_int_cst_lt(c1, c3)) {
          outer = const_binop(code, c3, c1, 0);
          c3 = c1;
        }
        tree r = fold(
            build(plus_expr, type,
                  fold(build(mult_expr, type, tree_operand(x, 0), const_binop(code, c1, c3, 1))),
                  const_binop(code, c2, c3, 1)));
        if (!integer_onep(outer))
          r = fold(build(code, type, r, convert(type, outer)));
        if (saved)
          r = save_expr(r);
        return r;
      }
    }
  }
  return binary(s, code);
}

tree fold_modulus(fold_state &s, tree_code code) {
  tree t = s.t, type = s.type, arg0 = s.arg0, arg1 = s.arg1;
  if (integer_onep(arg1))
    return omit_one_operand(type, integer_zero_node, arg0);
  if (integer_zerop(arg1))
    return t;
  // ((x * C1) + C2) % C3 with C1 a multiple of C3 is C2 % C3: exact for the
  // floor and ceiling remainders, and under signed truncating or rounding
  // remainders only when C2 is a multiple of C3.  An unsigned product wraps
  // modulo 2^precision, which keeps the remainder only by a power of two.
  if (arg1->code == integer_cst && !integer_zerop(arg1) &&
      (!type_unsigned(type) || integer_pow2p(arg1))) {
    tree c2 = integer_zero_node;
    tree x = arg0;
    // Under a signed remainder an unsigned sum or product behind a
    // mode-preserving conversion wraps and is not split.
    auto wraps = [&](tree node) { return !type_unsigned(type) && type_unsigned(node->type); };
    if (x->code == plus_expr && tree_operand(x, 1)->code == integer_cst && !wraps(x)) {
      c2 = tree_operand(x, 1);
      x = tree_operand(x, 0);
    } else if (x->code == minus_expr && tree_operand(x, 1)->code == integer_cst &&
               !type_unsigned(type) && !wraps(x)) {
      c2 = fold(build1(negate_expr, type, tree_operand(x, 1)));
      x = tree_operand(x, 0);
    }
    x = strip_nops(x);
    if (x->code == mult_expr && !wraps(x) && tree_operand(x, 1)->code == integer_cst &&
        c2->code == integer_cst && multiple_of(tree_operand(x, 1), arg1) &&
        tree_int_cst_sgn(c2) >= 0 &&
        !(is_signed_rounding_toward_zero(type, code) && !multiple_of(c2, arg1)))
      return omit_one_operand(type, const_binop(code, c2, arg1, 1), tree_operand(x, 0));
  }
  return binary(s, code);
}

tree fold_shift(fold_state &s, tree_code code) {
  tree t = s.t, type = s.type, arg0 = s.arg0;
  if (integer_zerop(s.arg1))
    return non_lvalue(convert(type, arg0));
  if (s.arg1->code == integer_cst && tree_int_cst_sgn(s.arg1) < 0)
    return t;
  if (code == lrotate_expr && s.arg1->code == integer_cst) {
    tree bits = build_int_2(static_cast<uint32_t>(get_mode_bitsize(as_type(type)->mode)), 0);
    tree count = const_binop(minus_expr, convert(s.arg1->type, bits), s.arg1, 0);
    t->code = rrotate_expr;
    code = rrotate_expr;
    tree_operand(t, 1) = count;
    s.arg1 = count;
    if (tree_int_cst_sgn(count) < 0)
      return t;
  }
  tree arg1 = s.arg1;
  if (code == rrotate_expr && arg1->code == integer_cst) {
    tree_code c0 = arg0->code;
    if ((c0 == bit_and_expr || c0 == bit_andtc_expr || c0 == bit_ior_expr || c0 == bit_xor_expr) &&
        tree_operand(arg0, 1)->code == integer_cst)
      return fold(build(c0, type, fold(build(code, type, tree_operand(arg0, 0), arg1)),
                        fold(build(code, type, tree_operand(arg0, 1), arg1))));
    if (c0 == rrotate_expr && tree_operand(arg0, 1)->code == integer_cst) {
      tree inner = tree_operand(arg0, 1);
      if (tree_int_cst_high(arg1) == 0 && tree_int_cst_high(inner) == 0 &&
          tree_int_cst_low(arg1) + tree_int_cst_low(inner) ==
              static_cast<uint32_t>(get_mode_bitsize(as_type(type)->mode)))
        return tree_operand(arg0, 0);
    }
  }
  return binary(s, code);
}

} // namespace

tree fold_arith(fold_state &s) {
  tree t = s.t, type = s.type;
  tree_code code = t->code;
  tree arg0 = s.arg0, arg1 = s.arg1;
  bool floating = floating_type_p(type);

  switch (code) {
  case plus_expr:
    if (arg1->code == negate_expr)
      return fold(build(minus_expr, type, arg0, tree_operand(arg1, 0)));
    if (!floating) {
      if (integer_zerop(arg1))
        return non_lvalue(convert(type, arg0));
      if (arg0->code == bit_and_expr && arg1->code == bit_and_expr &&
          tree_operand(arg0, 1)->code == integer_cst &&
          tree_operand(arg1, 1)->code == integer_cst &&
          integer_zerop(const_binop(bit_and_expr, tree_operand(arg0, 1), tree_operand(arg1, 1), 0)))
        return fold_bit_ior(s, bit_ior_expr);
      if (arg0->code == mult_expr && arg1->code == mult_expr &&
          operand_equal_p(tree_operand(arg0, 1), tree_operand(arg1, 1), 0))
        return fold(
            build(mult_expr, type,
                  fold(build(plus_expr, type, tree_operand(arg0, 0), tree_operand(arg1, 0))),
                  tree_operand(arg0, 1)));
    } else if (flag_fast_math && real_zerop(arg1)) {
      return non_lvalue(convert(type, arg0));
    }
    return associate(s, code);

  case minus_expr:
    if (!floating) {
      if (!s.wins && integer_zerop(arg0))
        return build1(negate_expr, type, arg1);
      if (integer_zerop(arg1))
        return non_lvalue(convert(type, arg0));
      if (arg0->code == mult_expr && arg1->code == mult_expr &&
          operand_equal_p(tree_operand(arg0, 1), tree_operand(arg1, 1), 0))
        return fold(
            build(mult_expr, type,
                  fold(build(minus_expr, type, tree_operand(arg0, 0), tree_operand(arg1, 0))),
                  tree_operand(arg0, 1)));
    } else if (arg1->code == negate_expr) {
      return fold(build(plus_expr, type, arg0, tree_operand(arg1, 0)));
    } else if (flag_fast_math) {
      if (!s.wins && real_zerop(arg0))
        return build1(negate_expr, type, arg1);
      if (real_zerop(arg1))
        return non_lvalue(convert(type, arg0));
    }
    if ((!floating || flag_fast_math) && operand_equal_p(arg0, arg1, 0))
      return convert(type, integer_zero_node);
    return associate(s, code);

  case mult_expr:
    if (!floating) {
      if (integer_zerop(arg1))
        return omit_one_operand(type, arg1, arg0);
      if (integer_onep(arg1))
        return non_lvalue(convert(type, arg0));
      if (arg0->code == exact_div_expr && operand_equal_p(tree_operand(arg0, 1), arg1, 0))
        return tree_operand(arg0, 0);
      if (arg1->code == alshift_expr && integer_onep(tree_operand(arg1, 0)))
        return fold(build(alshift_expr, type, arg0, tree_operand(arg1, 1)));
      if (arg0->code == alshift_expr && integer_onep(tree_operand(arg0, 0)))
        return fold(build(alshift_expr, type, arg1, tree_operand(arg0, 1)));
    } else {
      if (flag_fast_math && real_zerop(arg1))
        return omit_one_operand(type, arg1, arg0);
      if (real_onep(arg1))
        return non_lvalue(convert(type, arg0));
      if (!s.wins && real_twop(arg1)) {
        tree a = save_expr(arg0);
        return build(plus_expr, type, a, a);
      }
    }
    return associate(s, code);

  case bit_ior_expr:
    return fold_bit_ior(s, code);

  case bit_xor_expr:
    if (integer_zerop(arg1))
      return non_lvalue(convert(type, arg0));
    if (integer_all_onesp(arg1))
      return fold(build1(bit_not_expr, type, arg0));
    return associate(s, code);

  case bit_and_expr:
    return fold_bit_and(s, code);

  case bit_andtc_expr:
    // All ones AND NOT y is NOT y.
    if (integer_all_onesp(arg0))
      return non_lvalue(fold(build1(bit_not_expr, type, convert(type, arg1))));
    if (integer_zerop(arg0))
      return omit_one_operand(type, arg0, arg1);
    if (arg1->code == integer_cst) {
      s.arg1 = fold(build1(bit_not_expr, type, arg1));
      return fold_bit_and(s, bit_and_expr);
    }
    return binary(s, code);

  case rdiv_expr:
    if (real_onep(arg1))
      return non_lvalue(convert(type, arg0));
    if (flag_fast_math && arg1->code == real_cst) {
      if (tree r = const_binop(rdiv_expr, build_real(type, dconst1), arg1, 0))
        return fold(build(mult_expr, type, arg0, r));
    }
    return binary(s, code);

  case trunc_div_expr:
  case round_div_expr:
  case floor_div_expr:
  case ceil_div_expr:
  case exact_div_expr:
    return fold_division(s, code);

  case trunc_mod_expr:
  case round_mod_expr:
  case floor_mod_expr:
  case ceil_mod_expr:
    return fold_modulus(s, code);

  case alshift_expr:
  case arshift_expr:
  case lrotate_expr:
  case rrotate_expr:
    return fold_shift(s, code);

  case min_expr:
  case max_expr: {
    if (operand_equal_p(arg0, arg1, 0))
      return arg0;
    if (integral_type_p(type)) {
      tree bound = code == min_expr ? as_type(type)->min : as_type(type)->max;
      if (bound != nullptr && operand_equal_p(arg1, bound, 1))
        return omit_one_operand(type, arg1, arg0);
    }
    return associate(s, code);
  }
  default:
    return t;
  }
}

} // namespace fold_internal
