// Binary operators: type checking and building, the parentheses warnings of
// the grammar's entry, pointer arithmetic, narrowing of operations and of
// comparisons, and the message for invalid operands.
#include "c/c-lang.h"
#include "c/c-tree.h"
#include "base/flags.h"
#include "base/services.h"
#include "target/target-facts.h"
#include "tree/fold-const.h"
#include "tree/tree.h"

namespace {

bool expression_class_p(tree t) {
  char c = tree_code_class(t->code);
  return c == 'e' || c == '1' || c == '2' || c == '<';
}

// Gives the operator as written in the source. Operands that cannot carry one yield error_mark,
// which matches none of the operators tested below.
int source_code(tree t) {
  return expression_class_p(t) ? as_expr(t)->spare : error_mark;
}

// Enumeral types are not included, unlike in the helper of the same name for assignments.
bool arith_code(tree_code c) {
  return c == integer_type || c == real_type || c == complex_type;
}

// Only conversions to the identical type node are removed, so the type of the result is that of
// the argument and a change of qualifiers stays.
tree strip_type_nops(tree t) {
  while ((t->code == nop_expr || t->code == convert_expr || t->code == non_lvalue_expr) &&
         tree_operand(t, 0)->type == t->type)
    t = tree_operand(t, 0);
  return t;
}

int prec(tree type) {
  return as_type(type)->precision;
}

tree main_variant(tree t) {
  return as_type(t)->main_variant;
}

// Shift-count checks shared by the shifts and rotates.
void check_shift_count(tree op1, tree type0, const char *negative, const char *too_wide,
                       int *short_shift) {
  // Variable counts cannot be judged and pass without a word.
  if (op1->code != integer_cst)
    return;
  if (tree_int_cst_sgn(op1) < 0) {
    warning("%s", negative);
    return;
  }
  // A zero count leaves short_shift alone, as does a negative one, which has already returned.
  if (short_shift != nullptr &&
      (tree_int_cst_low(op1) | static_cast<uint32_t>(tree_int_cst_high(op1))) != 0)
    *short_shift = 1;
  // For a 32-bit type a count of 31 is accepted and 32 warns. A nonzero high word is too wide
  // whatever the low word holds. The comparison is unsigned, which is why negative counts are
  // handled first.
  if (tree_int_cst_high(op1) != 0 || tree_int_cst_low(op1) >= static_cast<uint32_t>(prec(type0)))
    warning("%s", too_wide);
}

} // namespace

tree parser_build_binary_op(tree_code code, tree arg1, tree arg2) {
  tree result = build_binary_op(code, arg1, arg2, 1);
  // The operators are read from the original arguments, because the built tree may have been
  // folded or rearranged and no longer show what was written.
  int code1 = source_code(arg1), code2 = source_code(arg2);
  auto either = [&](int c) { return code1 == c || code2 == c; };
  auto either_comparison = [&]() {
    return tree_code_class(code1) == '<' || tree_code_class(code2) == '<';
  };

  // These checks depend on parser_paren_expr having cleared the operator of a parenthesized
  // operand; otherwise (a + b) << c would warn like a + b << c.
  if (warn_parentheses) {
    if (code == alshift_expr || code == arshift_expr) {
      if (either(plus_expr) || either(minus_expr))
        warning("suggest parentheses around + or - inside shift");
    }
    if (code == truth_orif_expr) {
      if (either(truth_andif_expr))
        warning("suggest parentheses around && within ||");
    }
    if (code == bit_ior_expr) {
      if (either(bit_and_expr) || either(bit_xor_expr) || either(plus_expr) || either(minus_expr))
        warning("suggest parentheses around arithmetic in operand of |");
      if (either_comparison())
        warning("suggest parentheses around comparison in operand of |");
    }
    if (code == bit_xor_expr) {
      if (either(bit_and_expr) || either(plus_expr) || either(minus_expr))
        warning("suggest parentheses around arithmetic in operand of ^");
      if (either_comparison())
        warning("suggest parentheses around comparison in operand of ^");
    }
    if (code == bit_and_expr) {
      if (either(plus_expr) || either(minus_expr))
        warning("suggest parentheses around + or - in operand of &");
      if (either_comparison())
        warning("suggest parentheses around comparison in operand of &");
    }
  }

  // a < b < c compares the 0 or 1 from the first comparison with c, so it is flagged when either
  // operand is itself a comparison.
  if (extra_warnings && tree_code_class(code) == '<' && either_comparison())
    warning("comparisons like X<=Y<=Z do not have their mathematical meaning");

  unsigned_conversion_warning(result, arg1);
  unsigned_conversion_warning(result, arg2);
  overflow_warning(result);

  // The operator is recorded for the enclosing expression. In 1 + 2 << x the sum folds to a
  // constant with no room for it, so a wrapper carries plus_expr and the shift can still warn. The
  // constant flag is copied to keep the wrapper usable as a constant.
  if (expression_class_p(result)) {
    as_expr(result)->spare = code;
  } else {
    tree wrapped = build1(non_lvalue_expr, result->type, result);
    as_expr(wrapped)->spare = code;
    wrapped->constant = result->constant;
    result = wrapped;
  }
  return result;
}

namespace {

// What the steps of build_binary_op share: the operands as converted so
// far, their types, and what the operator asks of them.
struct binary_op_build {
  tree_code code;
  // The operands as passed in; their types show signedness before promotion, and comparing them
  // with op0 and op1 shows whether a null constant was changed on the way.
  tree orig_op0;
  tree orig_op1;
  // Starts as the default-converted operand with same-type conversions removed, and may later be
  // replaced by a narrower tree.
  tree op0;
  tree op1;
  // The types after the default conversions. They are not updated when op0 or op1 is replaced.
  tree type0;
  tree type1;
  tree_code code0;
  tree_code code1;
  // The operator actually built. It differs from code when a division is not purely integer or
  // when a comparison had its operands swapped.
  tree_code resultcode;
  // The type the operands are converted to. If it is still null after the checks, the operands are
  // invalid for the operator.
  tree result_type;
  // The type of the built node when it is not result_type: comparisons convert to a common type
  // but yield int.
  tree build_type;
  // Set when the work may be done in a narrower type; the folded result is converted back to it.
  tree final_type;
  // Nonzero when the operands are already in their final form, so build_binary_op must not convert
  // them to result_type.
  int converted;
  // Zero for no narrowing, 1 for the usual rules, and -1 for bitwise operators, where the sign of
  // the full type does not matter.
  int shorten;
  int short_compare;
  // Set only for a right shift by a constant greater than zero.
  int short_shift;
  // Asks for the common type without asking for narrowing.
  int common;
};

// Whether a division or remainder may be done in a narrower type: not when
// a signed division could overflow (by -1).
int division_shortens(const binary_op_build *s) {
  tree op1 = s->op1;
  // With 16-bit operands, -32768 / -1 is 32768, which fits int but not the narrow type. An
  // unsigned dividend cannot hit this, nor can a constant divisor other than -1, whose two words
  // are compared here. A variable signed divisor rules narrowing out.
  return type_unsigned(s->orig_op0->type) ||
         (op1->code == integer_cst &&
          (tree_int_cst_low(op1) != 0xffffffffu || tree_int_cst_high(op1) != -1));
}

// A bitwise operation of a constant with a zero-extended narrower value is
// done in the narrower type.
void narrow_bitwise_operands(binary_op_build *s) {
  tree_code code0 = s->code0, code1 = s->code1;
  if (code0 == integer_type && code1 == integer_type)
    s->shorten = -1;
  // For two integer operands build_binary_op later takes result_type from common_type again, and
  // shorten_operation decides whether the narrow type is enough. With an 8-bit unsigned uc, 0x0f &
  // uc can be done in 8 bits, but 0x100 | uc stays int because 0x100 does not fit.
  if (s->op0->code == integer_cst && s->op1->code == nop_expr &&
      prec(s->type1) > prec(tree_operand(s->op1, 0)->type) &&
      type_unsigned(tree_operand(s->op1, 0)->type)) {
    s->final_type = s->result_type;
    s->op1 = tree_operand(s->op1, 0);
    s->result_type = s->op1->type;
  }
  if (s->op1->code == integer_cst && s->op0->code == nop_expr &&
      prec(s->type0) > prec(tree_operand(s->op0, 0)->type) &&
      type_unsigned(tree_operand(s->op0, 0)->type)) {
    s->final_type = s->result_type;
    s->op0 = tree_operand(s->op0, 0);
    s->result_type = s->op0->type;
  }
}

// Shifts and rotates: the count is checked and converted to int.
void check_shift_operands(binary_op_build *s) {
  // For other operands result_type stays null, which build_binary_op reports as invalid operands.
  if (!(s->code0 == integer_type && s->code1 == integer_type))
    return;
  tree_code code = s->code;
  // Only a right shift passes short_shift on: a left shift moves bits upward, and a narrower type
  // would lose them.
  if (code == arshift_expr)
    check_shift_count(s->op1, s->type0, "right shift count is negative",
                      "right shift count >= width of type", &s->short_shift);
  else if (code == alshift_expr)
    check_shift_count(s->op1, s->type0, "left shift count is negative",
                      "left shift count >= width of type", nullptr);
  else
    check_shift_count(s->op1, s->type0, "shift count is negative", "shift count >= width of type",
                      nullptr);
  // The result has the promoted type of the left operand; the type of the count plays no part.
  s->result_type = s->type0;
  if (!flag_traditional) {
    if (main_variant(s->op1->type) != integer_type_node)
      s->op1 = convert(integer_type_node, s->op1);
    // Without this the generic code would convert the count to the type of the shifted value.
    // Under flag_traditional that is what happens, so the flag stays clear there.
    s->converted = 1;
  }
}

// A pointer compared with an integer: the pointer's type, with a pedwarn.
bool pointer_integer_comparison(binary_op_build *s) {
  // The integer will be converted to the pointer's type by the generic code. Pairs that are not
  // pointer and integer leave result_type null, and that, not the return value, is what the
  // callers here rely on.
  if (s->code0 == pointer_type && s->code1 == integer_type) {
    s->result_type = s->type0;
    if (!flag_traditional)
      pedwarn("comparison between pointer and integer");
    return true;
  }
  if (s->code0 == integer_type && s->code1 == pointer_type) {
    s->result_type = s->type1;
    if (!flag_traditional)
      pedwarn("comparison between pointer and integer");
    return true;
  }
  return false;
}

void check_equality_operands(binary_op_build *s) {
  tree_code code0 = s->code0, code1 = s->code1;
  tree type0 = s->type0, type1 = s->type1, op0 = s->op0, op1 = s->op1;
  s->build_type = integer_type_node;
  if (arith_code(code0) && arith_code(code1)) {
    // The comparison type is left open, since build_binary_op takes the common type and
    // shorten_comparison then looks for a narrower one.
    s->short_compare = 1;
  } else if (code0 == pointer_type && code1 == pointer_type) {
    tree tt0 = type0->type, tt1 = type1->type;
    if (comp_target_types(type0, type1)) {
      s->result_type = common_type(type0, type1);
    } else if (main_variant(tt0) == void_type_node) {
      // A null constant may be compared with a function pointer. It is recognized by being zero
      // and still the very node passed in, so a zero that needed conversion does not qualify.
      if (pedantic && tt1->code == function_type && !(integer_zerop(op0) && op0 == s->orig_op0))
        pedwarn("ANSI C forbids comparison of `void *' with function pointer");
    } else if (main_variant(tt1) == void_type_node) {
      if (pedantic && tt0->code == function_type && !(integer_zerop(op1) && op1 == s->orig_op1))
        pedwarn("ANSI C forbids comparison of `void *' with function pointer");
    } else {
      pedwarn("comparison of distinct pointer types lacks a cast");
    }
    // Pointers to void and mismatched pointers are both compared as void *; only compatible
    // targets have set a common type above.
    if (s->result_type == nullptr)
      s->result_type = ptr_type_node;
  } else if (code0 == pointer_type && op1->code == integer_cst && integer_zerop(op1)) {
    // A literal zero against a pointer is the usual null test, so there is no message, unlike for
    // other integers below.
    s->result_type = type0;
  } else if (code1 == pointer_type && op0->code == integer_cst && integer_zerop(op0)) {
    s->result_type = type1;
  } else {
    pointer_integer_comparison(s);
  }
}

void check_min_max_operands(binary_op_build *s) {
  tree_code code0 = s->code0, code1 = s->code1;
  tree type0 = s->type0, type1 = s->type1;
  if ((code0 == integer_type || code0 == real_type) &&
      (code1 == integer_type || code1 == real_type)) {
    // Minimum and maximum yield one of their operands, so they narrow like arithmetic and leave
    // build_type unset, where the comparisons set it to int.
    s->shorten = 1;
  } else if (code0 == pointer_type && code1 == pointer_type) {
    if (comp_target_types(type0, type1)) {
      s->result_type = common_type(type0, type1);
      if (pedantic && type0->type->code == function_type)
        pedwarn("ANSI C forbids ordered comparisons of pointers to functions");
    } else {
      s->result_type = ptr_type_node;
      pedwarn("comparison of distinct pointer types lacks a cast");
    }
  }
}

void check_ordering_operands(binary_op_build *s) {
  tree_code code0 = s->code0, code1 = s->code1;
  tree type0 = s->type0, type1 = s->type1, op0 = s->op0, op1 = s->op1;
  s->build_type = integer_type_node;
  // Complex operands are left out because they have no order; they end with a null result_type and
  // the error for invalid operands.
  if ((code0 == integer_type || code0 == real_type) &&
      (code1 == integer_type || code1 == real_type)) {
    s->short_compare = 1;
  } else if (code0 == pointer_type && code1 == pointer_type) {
    if (comp_target_types(type0, type1)) {
      s->result_type = common_type(type0, type1);
      // A null size marks an incomplete target. Exactly one incomplete target is reported; two of
      // them pass this test.
      if ((as_type(type0->type)->size != nullptr) != (as_type(type1->type)->size != nullptr))
        pedwarn("comparison of complete and incomplete pointers");
      else if (pedantic && type0->type->code == function_type)
        pedwarn("ANSI C forbids ordered comparisons of pointers to functions");
    } else {
      s->result_type = ptr_type_node;
      pedwarn("comparison of distinct pointer types lacks a cast");
    }
  } else if (code0 == pointer_type && op1->code == integer_cst && integer_zerop(op1)) {
    s->result_type = type0;
    if (pedantic || extra_warnings)
      pedwarn("ordered comparison of pointer with integer zero");
  } else if (code1 == pointer_type && op0->code == integer_cst && integer_zerop(op0)) {
    s->result_type = type1;
    if (pedantic)
      pedwarn("ordered comparison of pointer with integer zero");
  } else {
    pointer_integer_comparison(s);
  }
}

// What the operator asks of its operands. Pointer arithmetic is built at
// once: true with the result in *result.
bool check_operands(binary_op_build *s, tree *result) {
  tree_code code0 = s->code0, code1 = s->code1;
  tree op0 = s->op0, op1 = s->op1;
  switch (s->code) {
  case plus_expr:
    // The pointer operations return finished trees because the integer must be scaled by the
    // target's size, which the common-type path does not do.
    if (code0 == pointer_type && code1 == integer_type) {
      *result = pointer_int_sum(plus_expr, op0, op1);
      return true;
    }
    // The operands are swapped so that pointer_int_sum receives the pointer first. Subtraction has
    // no such case: an integer minus a pointer falls through to the error.
    if (code1 == pointer_type && code0 == integer_type) {
      *result = pointer_int_sum(plus_expr, op1, op0);
      return true;
    }
    s->common = 1;
    break;

  case minus_expr:
    // Pointers with incompatible targets do not qualify and end up as invalid operands.
    if (code0 == pointer_type && code1 == pointer_type && comp_target_types(s->type0, s->type1)) {
      *result = pointer_diff(op0, op1);
      return true;
    }
    if (code0 == pointer_type && code1 == integer_type) {
      *result = pointer_int_sum(minus_expr, op0, op1);
      return true;
    }
    s->common = 1;
    break;

  case mult_expr:
    s->common = 1;
    break;

  case trunc_div_expr:
  case ceil_div_expr:
  case floor_div_expr:
  case round_div_expr:
  case exact_div_expr:
    if (arith_code(code0) && arith_code(code1)) {
      // A real or complex operand turns any of these integer division codes into rdiv_expr, and no
      // narrowing is tried.
      if (!(code0 == integer_type && code1 == integer_type))
        s->resultcode = rdiv_expr;
      else
        s->shorten = division_shortens(s);
      s->common = 1;
    }
    break;

  case bit_and_expr:
  case bit_andtc_expr:
  case bit_ior_expr:
  case bit_xor_expr:
    narrow_bitwise_operands(s);
    break;

  case trunc_mod_expr:
  case floor_mod_expr:
    // Other operand types set nothing, so a remainder of real numbers is rejected by the null
    // result_type.
    if (code0 == integer_type && code1 == integer_type) {
      s->shorten = division_shortens(s);
      s->common = 1;
    }
    break;

  case truth_andif_expr:
  case truth_orif_expr:
  case truth_and_expr:
  case truth_or_expr:
  case truth_xor_expr:
    if ((arith_code(code0) || code0 == pointer_type) &&
        (arith_code(code1) || code1 == pointer_type)) {
      // Each side is reduced to a truth value on its own, so a pointer and a double may be mixed.
      // No common type is requested, which keeps this int from being overwritten later.
      s->result_type = integer_type_node;
      s->op0 = truthvalue_conversion(op0);
      s->op1 = truthvalue_conversion(op1);
      s->converted = 1;
    }
    break;

  case rrotate_expr:
  case lrotate_expr:
  case arshift_expr:
  case alshift_expr:
    check_shift_operands(s);
    break;

  case eq_expr:
  case ne_expr:
    check_equality_operands(s);
    break;

  case max_expr:
  case min_expr:
    check_min_max_operands(s);
    break;

  case le_expr:
  case ge_expr:
  case lt_expr:
  case gt_expr:
    check_ordering_operands(s);
    break;

  default:
    break;
  }
  return false;
}

// An operation whose operands are both narrower than the common type is
// done in the narrower type when the result is the same.
void shorten_operation(binary_op_build *s) {
  tree op0 = s->op0, op1 = s->op1;
  int unsigned0, unsigned1;
  // get_narrower looks through widening conversions and reports whether the value was
  // zero-extended or sign-extended.
  tree arg0 = get_narrower(op0, &unsigned0);
  tree arg1 = get_narrower(op1, &unsigned1);
  tree result_type = s->result_type;
  int uns = type_unsigned(result_type);
  tree type;
  tree final_type = s->final_type = result_type;

  // If nothing was stripped but the operand still has to be converted to the final type, its own
  // type decides how it will be extended.
  if (prec(op0->type) == prec(arg0->type) && op0->type != final_type)
    unsigned0 = type_unsigned(op0->type);
  if (prec(op1->type) == prec(arg1->type) && op1->type != final_type)
    unsigned1 = type_unsigned(op1->type);
  // Bitwise results do not depend on the sign of the full type. Taking the sign of operand 0 makes
  // the condition (unsigned0 || !uns) below hold in either case.
  if (s->shorten == -1)
    uns = unsigned0;

  // Two 16-bit unsigned values divided as int fit the first test: 60000 / 7 is 8571 in 16 bits as
  // well, and final_type brings it back to int. For uc / 10 the constant fits unsigned char, so
  // the last test allows 8 bits. A sign-extended operand in an unsigned operation is excluded,
  // because extension gives it high bits that change the result.
  if (prec(arg0->type) < prec(result_type) && prec(arg1->type) == prec(arg0->type) &&
      unsigned0 == unsigned1 && (unsigned0 || !uns))
    s->result_type = signed_or_unsigned_type(unsigned0, common_type(arg0->type, arg1->type));
  else if (arg0->code == integer_cst && (unsigned1 || !uns) &&
           prec(arg1->type) < prec(result_type) &&
           (type = signed_or_unsigned_type(unsigned1, arg1->type), int_fits_type_p(arg0, type)))
    s->result_type = type;
  else if (arg1->code == integer_cst && (unsigned0 || !uns) &&
           prec(arg0->type) < prec(result_type) &&
           (type = signed_or_unsigned_type(unsigned0, arg0->type), int_fits_type_p(arg1, type)))
    s->result_type = type;
}

// A right shift of a narrower value by a small constant is done in the
// narrower type.
void shorten_shift(binary_op_build *s) {
  // The count is a constant here, since short_shift is set only for one, so its words can be read
  // directly.
  tree op0 = s->op0, op1 = s->op1;
  int unsigned_arg;
  tree arg0 = get_narrower(op0, &unsigned_arg);
  tree result_type = s->result_type;
  tree final_type = s->final_type = result_type;
  if (arg0 == op0 && final_type == op0->type)
    unsigned_arg = type_unsigned(op0->type);
  // For (int) uc >> 3 with 8-bit uc, 3 is below 8 and the value is zero-extended, so the shift is
  // done in unsigned char. A count of 8 or more must stay in the wide type, where it is still a
  // valid shift.
  if (prec(arg0->type) < prec(result_type) && tree_int_cst_high(op1) == 0 &&
      static_cast<int32_t>(tree_int_cst_low(op1)) < prec(arg0->type) &&
      (!type_unsigned(final_type) || unsigned_arg || prec(result_type) >= 2 * prec(arg0->type))) {
    s->result_type = signed_or_unsigned_type(unsigned_arg, arg0->type);
    if (op0->type != s->result_type)
      s->op0 = convert(s->result_type, op0);
    // The count has already been converted and must not be brought to the narrow result type.
    s->converted = 1;
  }
}

// The warnings of a comparison between signed and unsigned operands, and
// of a promoted complement compared with an unsigned value or a constant.
void warn_sign_compare(const binary_op_build *s) {
  tree orig_op0 = s->orig_op0, orig_op1 = s->orig_op1, result_type = s->result_type;
  tree_code code = s->code;
  // Signedness is taken from the operands before promotion, but the warning also needs an unsigned
  // result_type: an unsigned char compared with an int is compared as int and stays quiet.
  int op0_signed = !type_unsigned(orig_op0->type);
  int op1_signed = !type_unsigned(orig_op1->type);
  tree x0 = strip_type_nops(orig_op0), x1 = strip_type_nops(orig_op1);
  int unsignedp0, unsignedp1;

  // i < u warns, but 5 < u does not, because a nonnegative constant keeps its value as unsigned.
  // For equality a constant on the unsigned side that fits the signed type is harmless too: i ==
  // 5u is quiet, i < 5u is not.
  if (result_type != nullptr && type_unsigned(result_type) && op0_signed != op1_signed &&
      !(op0_signed ? (x0->code == integer_cst && tree_int_cst_sgn(x0) >= 0)
                   : (x1->code == integer_cst && tree_int_cst_sgn(x1) >= 0)) &&
      !((code == eq_expr || code == ne_expr) &&
        (op0_signed ? (x1->code == integer_cst && int_fits_type_p(x1, signed_type(result_type)))
                    : (x0->code == integer_cst && int_fits_type_p(x0, signed_type(result_type))))))
    warning("comparison between signed and unsigned");

  tree p0 = get_narrower(s->op0, &unsignedp0);
  tree p1 = get_narrower(s->op1, &unsignedp1);
  // Only a complement on exactly one side matters. Promotion happens before ~, so ~uc has all its
  // high bits set, which a plain zero-extended value cannot match.
  if ((p0->code == bit_not_expr) != (p1->code == bit_not_expr)) {
    if (p0->code == bit_not_expr)
      p0 = get_narrower(tree_operand(p0, 0), &unsignedp0);
    if (p1->code == bit_not_expr)
      p1 = get_narrower(tree_operand(p1, 0), &unsignedp1);

    if (p0->code == integer_cst || p1->code == integer_cst) {
      tree primop = p0->code == integer_cst ? p1 : p0;
      tree primcst = p0->code == integer_cst ? p0 : p1;
      int unsignedp = p0->code == integer_cst ? unsignedp1 : unsignedp0;
      int bits = prec(primop->type);
      if (bits < prec(result_type) && bits < 32 && unsignedp) {
        // With 8 bits the mask is 0xffffff00. In ~uc == 5 the constant has none of those bits, so
        // the sides can never be equal and a warning follows; a constant with all of them set is
        // accepted. The test for fewer than 32 bits keeps this shift defined.
        uint32_t mask = ~uint32_t{0} << bits;
        if ((mask & tree_int_cst_low(primcst)) != mask)
          warning("comparison of promoted ~unsigned with constant");
      }
    } else if (unsignedp0 && unsignedp1 && prec(p0->type) < prec(result_type) &&
               prec(p1->type) < prec(result_type)) {
      warning("comparison of promoted ~unsigned with unsigned");
    }
  }
}

// A comparison in the narrowest type that gives the same answer. True
// when it has a known value, in *result.
bool shorten_comparison(binary_op_build *s, tree *result) {
  // shorten_compare writes through its pointers, so it works on copies. The state changes only
  // when no constant answer was found.
  tree xop0 = s->op0, xop1 = s->op1, xresult_type = s->result_type;
  tree_code xresultcode = s->resultcode;
  tree val = shorten_compare(&xop0, &xop1, &xresult_type, &xresultcode);
  if (val != nullptr) {
    *result = val;
    return true;
  }
  s->op0 = xop0;
  s->op1 = xop1;
  // shorten_compare has converted both operands to the type it chose. That type is not copied
  // back: result_type stays the common type, which warn_sign_compare needs, and the node is built
  // with build_type.
  s->converted = 1;
  s->resultcode = xresultcode;
  if (extra_warnings)
    warn_sign_compare(s);
  return false;
}

} // namespace

tree build_binary_op(tree_code code, tree orig_op0, tree orig_op1, int convert_p) {
  // The operands after the default conversions.
  binary_op_build s{};
  s.code = code;
  s.orig_op0 = orig_op0;
  s.orig_op1 = orig_op1;
  tree op0 = orig_op0, op1 = orig_op1;
  // With convert_p zero the operands are used as they come, so the caller must have done the
  // default conversions.
  if (convert_p) {
    op0 = default_conversion(orig_op0);
    op1 = default_conversion(orig_op1);
  }
  s.type0 = op0->type;
  s.type1 = op1->type;
  tree_code code0 = s.code0 = s.type0->code, code1 = s.code1 = s.type1->code;
  s.op0 = strip_type_nops(op0);
  s.op1 = strip_type_nops(op1);
  if (code0 == error_mark || code1 == error_mark)
    return error_mark_node;
  s.resultcode = code;

  // What the operator asks of its operands.
  tree result;
  if (check_operands(&s, &result))
    return result;

  // Arithmetic operands: the common type, narrowed where that is safe.
  if (arith_code(code0) && arith_code(code1)) {
    bool none_complex = code0 != complex_type && code1 != complex_type;
    // Shifts and logical operators set none of these three flags and keep the result_type chosen
    // by check_operands.
    if (s.shorten || s.common || s.short_compare)
      s.result_type = common_type(s.type0, s.type1);
    // Must come after the common type is known, since narrowing is measured against it and falls
    // back on it.
    if (s.shorten && none_complex)
      shorten_operation(&s);
    if (s.short_shift)
      shorten_shift(&s);
    if (s.short_compare && shorten_comparison(&s, &result))
      return result;
  }

  // The one place where invalid operands are diagnosed; the checks above signal them just by
  // leaving the type null.
  if (s.result_type == nullptr) {
    binary_op_error(code);
    return error_mark_node;
  }

  // The operands in the result type, and the folded operation.
  op0 = s.op0;
  op1 = s.op1;
  // Skipped for shifts, logical operators and shortened comparisons, whose operands deliberately
  // do not have result_type.
  if (!s.converted) {
    if (op0->type != s.result_type)
      op0 = convert(s.result_type, op0);
    if (op1->type != s.result_type)
      op1 = convert(s.result_type, op1);
  }
  tree build_type = s.build_type ? s.build_type : s.result_type;
  result = build(s.resultcode, build_type, op0, op1);
  tree folded = fold(result);
  // If fold returned another tree, its constant flag is already its own. Only the unfolded node
  // gets one here, set when both operands are constant.
  if (folded == result)
    folded->constant = op0->constant & op1->constant;
  // After narrowing, the caller still receives the type that the language rules give the
  // expression.
  if (s.final_type != nullptr)
    return convert(s.final_type, folded);
  return folded;
}

tree pointer_int_sum(tree_code resultcode, tree ptrop, tree intop) {
  tree result_type = ptrop->type;
  tree size_exp;
  tree target = result_type->type;

  if (target->code == void_type) {
    if (pedantic || warn_pointer_arith)
      pedwarn("pointer of type `void *' used in arithmetic");
    // Arithmetic on void and function pointers counts in bytes: adding 3 to a void * moves it by
    // 3.
    size_exp = integer_one_node;
  } else if (target->code == function_type) {
    if (pedantic || warn_pointer_arith)
      pedwarn("pointer to a function used in arithmetic");
    size_exp = integer_one_node;
  } else {
    size_exp = c_size_in_bytes(target);
  }

  // Apply a constant term of the integer first, so that it can fold into
  // the pointer.
  if ((intop->code == plus_expr || intop->code == minus_expr) && !intop->constant &&
      tree_operand(intop, 1)->constant && size_exp->constant &&
      tree_operand(intop, 0)->type->code == integer_type &&
      (!type_unsigned(intop->type) || prec(intop->type) == prec(size_exp->type))) {
    // p + (i + 2) is regrouped as (p + 2) + i. For an inner minus the sign flips: p - (i - 2)
    // becomes (p + 2) - i. The outer operator stays resultcode. A narrower unsigned integer is not
    // split, because its sum may wrap before being widened.
    tree_code subcode = resultcode;
    tree int_type = intop->type;
    if (intop->code == minus_expr)
      subcode = subcode == plus_expr ? minus_expr : plus_expr;
    ptrop = build_binary_op(subcode, ptrop, convert(int_type, tree_operand(intop, 1)), 1);
    intop = convert(int_type, tree_operand(intop, 0));
  }

  // The index is brought to pointer width before scaling, so the product is not computed in a
  // narrower type where it could overflow.
  if (prec(intop->type) != pointer_size())
    intop = convert(type_for_size(static_cast<unsigned>(pointer_size()), 0), intop);

  // The scaled offset gets the pointer's type so that both operands of the sum agree. With 4-byte
  // targets, p + 3 adds 12.
  intop =
      convert(result_type, build_binary_op(mult_expr, intop, convert(intop->type, size_exp), 1));
  tree result = build(resultcode, result_type, ptrop, intop);
  tree folded = fold(result);
  if (folded == result)
    folded->constant = ptrop->constant & intop->constant;
  return folded;
}

tree pointer_diff(tree op0, tree op1) {
  tree restype = ptrdiff_type_node;
  tree target_type = op0->type->type;

  if (pedantic || warn_pointer_arith) {
    if (target_type->code == void_type)
      pedwarn("pointer of type `void *' used in subtraction");
    if (target_type->code == function_type)
      pedwarn("pointer to a function used in subtraction");
  }

  // Both pointers become integers first. Subtracting them as pointers would lead build_binary_op
  // straight back to this function.
  tree diff = build_binary_op(minus_expr, convert(restype, op0), convert(restype, op1), 1);

  // The error does not return; the division is still built, so the caller gets a tree of the
  // expected type.
  if (as_type(op1->type->type)->size == nullptr)
    error("arithmetic on pointer to an incomplete type");
  tree divisor = c_size_in_bytes(target_type);

  // The byte difference within one array is a multiple of the element size, so an exact division
  // is enough: addresses 1012 and 1000 with 4-byte elements give 12 / 4 = 3.
  tree result = build(exact_div_expr, restype, diff, convert(restype, divisor));
  tree folded = fold(result);
  if (folded == result)
    folded->constant = diff->constant & divisor->constant;
  return folded;
}

tree shorten_compare(tree *op0_ptr, tree *op1_ptr, tree *restype_ptr, tree_code *rescode_ptr) {
  // Returns the value of the comparison if it is known, perhaps with the operand's side effects.
  // Otherwise returns null and leaves the converted operands, the operator and a boolean type in
  // the caller's variables.
  tree op0 = *op0_ptr, op1 = *op1_ptr;
  int unsignedp0, unsignedp1;
  tree primop0 = get_narrower(op0, &unsignedp0);
  tree primop1 = get_narrower(op1, &unsignedp1);
  tree_code code = *rescode_ptr;

  // When nothing was stripped but a conversion to the comparison type is still to come, the
  // operand's own type decides how it is extended.
  if (op0 == primop0 && op0->type != *restype_ptr)
    unsignedp0 = type_unsigned(op0->type);
  if (op1 == primop1 && op1->type != *restype_ptr)
    unsignedp1 = type_unsigned(op1->type);

  int real1 = primop0->type->code == real_type;
  int real2 = primop1->type->code == real_type;

  // The later cases expect a constant on the right, so 5 < x is turned into x > 5. A zero on the
  // right stays where it is. Signs and real flags must move together with their operands.
  if (primop0->constant && !integer_zerop(primop1) && !real_zerop(primop1)) {
    tree tem = primop0;
    primop0 = primop1;
    primop1 = tem;
    tem = op0;
    op0 = *op0_ptr = op1;
    op1 = *op1_ptr = tem;
    int t = unsignedp0;
    unsignedp0 = unsignedp1;
    unsignedp1 = t;
    t = real1;
    real1 = real2;
    real2 = t;
    // Swapping mirrors the ordering operators; equality and inequality are symmetric and keep
    // their code.
    switch (code) {
    case lt_expr:
      code = gt_expr;
      break;
    case gt_expr:
      code = lt_expr;
      break;
    case le_expr:
      code = ge_expr;
      break;
    case ge_expr:
      code = le_expr;
      break;
    default:
      break;
    }
    *rescode_ptr = code;
  }

  tree type;
  // A narrow operand against an integer constant: the limits of the narrow type may already decide
  // the answer.
  if (!real1 && !real2 && primop1->code == integer_cst &&
      prec(primop0->type) < prec(*restype_ptr)) {
    tree val = nullptr;
    int uns = type_unsigned(*restype_ptr);
    type = signed_or_unsigned_type(unsignedp0, primop0->type);
    tree maxval = as_type(type)->max, minval = as_type(type)->min;

    // A sign-extended operand must be measured against signed limits; the unsigned meaning of the
    // comparison is restored further down.
    if (uns && !unsignedp0)
      *restype_ptr = signed_type(*restype_ptr);

    if (primop1->type != *restype_ptr)
      primop1 = convert(*restype_ptr, primop1);
    if (type != *restype_ptr) {
      minval = convert(*restype_ptr, minval);
      maxval = convert(*restype_ptr, maxval);
    }

    // Each name compares a limit with the constant: max_lt means that the largest value is below
    // it. For an 8-bit unsigned uc and the constant 300, max_lt and min_lt hold and the other two
    // do not.
    int min_gt, max_gt, min_lt, max_lt;
    auto ult = [](tree a, tree b) {
      // High words are compared as unsigned and low words break a tie, giving a full two-word
      // unsigned comparison.
      uint32_t ah = static_cast<uint32_t>(tree_int_cst_high(a));
      uint32_t bh = static_cast<uint32_t>(tree_int_cst_high(b));
      return ah < bh || (ah == bh && tree_int_cst_low(a) < tree_int_cst_low(b));
    };
    if (uns && unsignedp0) {
      min_gt = ult(primop1, minval);
      max_gt = ult(primop1, maxval);
      min_lt = ult(minval, primop1);
      max_lt = ult(maxval, primop1);
    } else {
      min_gt = tree_int_cst_lt(primop1, minval);
      max_gt = tree_int_cst_lt(primop1, maxval);
      min_lt = tree_int_cst_lt(minval, primop1);
      max_lt = tree_int_cst_lt(maxval, primop1);
    }

    // With uc below 300 always true, max_lt decides lt_expr; uc < 0 is false because the minimum
    // is not below 0. Equality is decided only when the constant lies outside the range. If
    // nothing applies, val stays null.
    switch (code) {
    case ne_expr:
      if (max_lt || min_gt)
        val = boolean_true_node;
      break;
    case eq_expr:
      if (max_lt || min_gt)
        val = boolean_false_node;
      break;
    case lt_expr:
      if (max_lt)
        val = boolean_true_node;
      if (!min_lt)
        val = boolean_false_node;
      break;
    case gt_expr:
      if (min_gt)
        val = boolean_true_node;
      if (!max_gt)
        val = boolean_false_node;
      break;
    case le_expr:
      if (!max_gt)
        val = boolean_true_node;
      if (min_gt)
        val = boolean_false_node;
      break;
    case ge_expr:
      if (!min_lt)
        val = boolean_true_node;
      if (max_lt)
        val = boolean_false_node;
      break;
    default:
      break;
    }

    if (uns && !unsignedp0) {
      // The signed narrow operand compared as unsigned: a decided result
      // turns into a test of the sign.
      if (val == boolean_false_node || val == boolean_true_node) {
        // Example: for an 8-bit signed sc, sc < 200u seems always true from the limits, but a
        // negative sc becomes huge as unsigned. The real answer is whether sc is nonnegative, so
        // the constant becomes the minimum, -128, which is 128 as unsigned char, and sc is
        // compared below it. le_expr and gt_expr use the maximum in the same way.
        if (code == lt_expr || code == ge_expr) {
          primop1 = as_type(type)->min;
          val = nullptr;
        } else if (code == le_expr || code == gt_expr) {
          primop1 = as_type(type)->max;
          val = nullptr;
        }
      }
      // Both operands are later converted to this type, so the comparison stays unsigned even
      // though it is narrow.
      type = unsigned_type(type);
    }

    // A signed operand is reported when the constant reaches its maximum or more, as in sc == 200,
    // an unsigned one when the constant is not above its minimum, as in uc < 0. Only a decided val
    // prints a message.
    if (primop0->code != integer_cst && ((!max_gt && !unsignedp0) || (!min_lt && unsignedp0))) {
      if (val == boolean_false_node)
        warning("comparison is always 0 due to limited range of data type");
      if (val == boolean_true_node)
        warning("comparison is always 1 due to limited range of data type");
    }

    if (val != nullptr) {
      // The operand is still evaluated when it has side effects, although its value no longer
      // matters.
      if (primop0->side_effects)
        return build(compound_expr, val->type, primop0, val);
      return val;
    }
  } else if (real1 && real2 && prec(primop0->type) == prec(primop1->type)) {
    // Two floats that were widened to double can be compared as floats, since widening keeps their
    // order.
    type = primop0->type;
  } else if (unsignedp0 == unsignedp1 && real1 == real2 &&
             prec(primop0->type) < prec(*restype_ptr) && prec(primop1->type) < prec(*restype_ptr)) {
    type = common_type(primop0->type, primop1->type);
    type = signed_or_unsigned_type(unsignedp0 || type_unsigned(*restype_ptr), type);
    // Each operand first takes the signedness with which it was extended, so that the later
    // conversion to the common type extends it the same way.
    primop0 = convert(signed_or_unsigned_type(unsignedp0, primop0->type), primop0);
    primop1 = convert(signed_or_unsigned_type(unsignedp1, primop1->type), primop1);
  } else {
    type = *restype_ptr;
    // No narrowing applies, so the operands go back to their full form.
    primop0 = op0;
    primop1 = op1;
    // An unsigned value can never be below zero, so >= 0 and < 0 have fixed answers; other
    // operators are left to the normal path.
    if (!real1 && !real2 && integer_zerop(primop1) && type_unsigned(*restype_ptr)) {
      tree value = nullptr;
      // No warning for a constant operand that also fits the signed type, since the comparison
      // would come out the same either way.
      bool quiet = op0->code == integer_cst && !tree_overflow(convert(signed_type(type), primop0));
      switch (code) {
      case ge_expr:
        if (extra_warnings && !quiet)
          warning("unsigned value >= 0 is always 1");
        value = boolean_true_node;
        break;
      case lt_expr:
        if (extra_warnings && !quiet)
          warning("unsigned value < 0 is always 0");
        value = boolean_false_node;
        break;
      default:
        break;
      }
      if (value != nullptr) {
        if (primop0->side_effects)
          return build(compound_expr, value->type, primop0, value);
        return value;
      }
    }
  }

  *op0_ptr = convert(type, primop0);
  *op1_ptr = convert(type, primop1);
  *restype_ptr = boolean_type_node;
  // The operands now share one type, so the caller must not convert them again.
  return nullptr;
}

void binary_op_error(tree_code code) {
  const char *opname;
  switch (code) {
  case nop_expr:
    // nop_expr has no operator to name, so it gets its own message and skips the common one at the
    // end.
    error("invalid truth-value expression");
    return;
  case plus_expr:
    opname = "+";
    break;
  case minus_expr:
    opname = "-";
    break;
  case mult_expr:
    opname = "*";
    break;
  case max_expr:
    opname = "max";
    break;
  case min_expr:
    opname = "min";
    break;
  case eq_expr:
    opname = "==";
    break;
  case ne_expr:
    opname = "!=";
    break;
  case le_expr:
    opname = "<=";
    break;
  case ge_expr:
    opname = ">=";
    break;
  case lt_expr:
    opname = "<";
    break;
  case gt_expr:
    opname = ">";
    break;
  case alshift_expr:
    opname = "<<";
    break;
  case arshift_expr:
    opname = ">>";
    break;
  case trunc_mod_expr:
  case floor_mod_expr:
    opname = "%";
    break;
  case trunc_div_expr:
  case floor_div_expr:
    opname = "/";
    break;
  case bit_and_expr:
    opname = "&";
    break;
  case bit_ior_expr:
    opname = "|";
    break;
  case truth_andif_expr:
    opname = "&&";
    break;
  case truth_orif_expr:
    opname = "||";
    break;
  case bit_xor_expr:
    opname = "^";
    break;
  case lrotate_expr:
  case rrotate_expr:
    opname = "rotate";
    break;
  default:
    // Codes without a case, such as ceil_div_expr, still produce an error, just without an
    // operator name.
    opname = "unknown";
    break;
  }
  error("invalid operands to binary %s", opname);
}
