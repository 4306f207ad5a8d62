// Expression routines shared by the builders and the grammar: the warnings on
// overflowed constants and on constants converted to unsigned types,
// conversion with those checks, the expression statement, case values, and
// the conversion of a scalar to a truth value.
#include "c/c-lang.h"
#include "c/c-tree.h"
#include "base/flags.h"
#include "base/services.h"
#include "expand/stmt.h"
#include "tree/fold-const.h"
#include "tree/tree.h"

// Reports doubtful constants where a value is computed, converted or required to be constant, and
// puts expressions into the form their users need. Two marks on a constant drive the warnings: the
// overflow flag, cleared once it is reported so that one overflow gives one message, and the
// constant-overflow flag, which constant_expression_warning tests under pedantic.
// convert_and_check passes a result without overflow on to unsigned_conversion_warning, and
// check_case_value ends with constant_expression_warning. truthvalue_conversion calls itself on
// operands until a constant, a retyped comparison or a test against zero is left.
void constant_expression_warning(tree value) {
  if ((value->code == integer_cst || value->code == real_cst || value->code == complex_cst) &&
      tree_constant_overflow(value) && pedantic)
    pedwarn("overflow in constant expression");
}

void overflow_warning(tree value) {
  // A complex constant is classed by its real part alone, which decides between the integer and
  // the floating message.
  bool integer = value->code == integer_cst ||
                 (value->code == complex_cst && as_complex(value)->real->code == integer_cst);
  bool real = value->code == real_cst ||
              (value->code == complex_cst && as_complex(value)->real->code == real_cst);
  if (integer && tree_overflow(value)) {
    // Clearing the flag keeps an enclosing expression from reporting the same overflow again. The
    // constant-overflow mark is left alone for constant_expression_warning.
    set_tree_overflow(value, false);
    warning("integer overflow in expression");
  } else if (real && tree_overflow(value)) {
    set_tree_overflow(value, false);
    warning("floating-pointer overflow in expression");
  }
}

void unsigned_conversion_warning(tree result, tree operand) {
  if (operand->code == integer_cst && result->type->code == integer_type &&
      type_unsigned(result->type) && !int_fits_type_p(operand, result->type)) {
    // Converting 300 to unsigned char fits neither 0..255 nor -128..127, so it is reported as
    // truncated. Converting -1 fits signed char, so it counts as a negative value and is reported
    // under warn_conversion alone.
    if (!int_fits_type_p(operand, signed_type(result->type)))
      warning("large integer implicitly truncated to unsigned type");
    else if (warn_conversion)
      warning("negative integer implicitly converted to unsigned type");
  }
}

tree convert_and_check(tree type, tree expr) {
  tree t = convert(type, expr);
  if (t->code == integer_cst) {
    if (tree_overflow(t)) {
      set_tree_overflow(t, false);
      // The result takes this mark from the operand, so an overflow that arose in the conversion
      // itself does not spoil a constant expression.
      set_tree_constant_overflow(t, tree_constant_overflow(expr));
      // No warning for an unsigned value of the same width made signed, nor
      // (unless pedantic) for a signed type the value fits unsigned.  A
      // floating value out of range always warns.
      bool int_value = expr->code == integer_cst;
      // With 32-bit int, 4294967295u made int is silent. So is 255 made signed char unless
      // pedantic, since it fits unsigned char; 300 warns in either case.
      if (!(int_value && type_unsigned(expr->type) && !type_unsigned(type) &&
            as_type(type)->precision == as_type(expr->type)->precision) &&
          !(int_value && !pedantic && !type_unsigned(type) &&
            int_fits_type_p(expr, unsigned_type(type))))
        warning("overflow in implicit constant conversion");
    } else {
      unsigned_conversion_warning(t, expr);
    }
  }
  return t;
}

void c_expand_expr_stmt(tree expr) {
  // An array that is an lvalue decays to a pointer here, and a function likewise, before the
  // completeness test looks at the type.
  if ((expr->type->code == array_type && lvalue_p(expr)) || expr->type->code == function_type)
    expr = default_conversion(expr);
  if (expr->type != error_mark_node && expr->type->code != error_mark &&
      as_type(expr->type)->size == nullptr && expr->type->code != array_type)
    error("expression statement has incomplete type");
  expand_expr_stmt(expr);
}

tree check_case_value(tree value) {
  if (value == nullptr)
    return value;
  // Wrappers that keep the type are peeled off. A conversion that changes it stays, and the label
  // is then rejected as not constant.
  while (
      (value->code == nop_expr || value->code == convert_expr || value->code == non_lvalue_expr) &&
      tree_operand(value, 0)->type == value->type)
    value = tree_operand(value, 0);
  if (value->code == integer_cst || value->code == error_mark) {
    value = default_conversion(value);
  } else {
    error("case label does not reduce to an integer constant");
    // The error mark lets the caller go on after the message; a null value, which has no label to
    // check, was returned at the top.
    value = error_mark_node;
  }
  constant_expression_warning(value);
  return value;
}

tree truthvalue_conversion(tree expr) {
  if (expr->code == error_mark)
    return expr;
  switch (expr->code) {
  case eq_expr:
  case ne_expr:
  case le_expr:
  case ge_expr:
  case lt_expr:
  case gt_expr:
  case truth_andif_expr:
  case truth_orif_expr:
  case truth_and_expr:
  case truth_or_expr:
  case truth_xor_expr:
  case truth_not_expr:
    // A comparison or logical operator already yields 0 or 1, so the node is retyped in place and
    // no new test is built around it.
    expr->type = boolean_type_node;
    return expr;

  case integer_cst:
    return integer_zerop(expr) ? boolean_false_node : boolean_true_node;

  case real_cst:
    return real_zerop(expr) ? boolean_false_node : boolean_true_node;

  case addr_expr:
    // An address counts as true, but an operand with side effects must still be evaluated, hence
    // the compound expression.
    if (tree_operand(expr, 0)->side_effects)
      return build(compound_expr, boolean_type_node, tree_operand(expr, 0), boolean_true_node);
    return boolean_true_node;

  case complex_expr:
    // The second part may be skipped when the first is nonzero, unless it has side effects; then
    // truth_or_expr evaluates both.
    return build_binary_op(tree_operand(expr, 1)->side_effects ? truth_or_expr : truth_orif_expr,
                           truthvalue_conversion(tree_operand(expr, 0)),
                           truthvalue_conversion(tree_operand(expr, 1)), 0);

  // These operations give zero exactly when their operand is zero, so the operand is tested
  // directly.
  case negate_expr:
  case abs_expr:
  case float_expr:
  case ffs_expr:
    return truthvalue_conversion(tree_operand(expr, 0));

  case lrotate_expr:
  case rrotate_expr:
    // Rotation moves bits without losing them, so the count matters just for its side effects.
    if (tree_operand(expr, 1)->side_effects)
      return build(compound_expr, boolean_type_node, tree_operand(expr, 1),
                   truthvalue_conversion(tree_operand(expr, 0)));
    return truthvalue_conversion(tree_operand(expr, 0));

  case cond_expr:
    return fold(build(cond_expr, boolean_type_node, tree_operand(expr, 0),
                      truthvalue_conversion(tree_operand(expr, 1)),
                      truthvalue_conversion(tree_operand(expr, 2))));

  case convert_expr:
    if (expr->type->code == reference_type || tree_operand(expr, 0)->type->code == reference_type)
      break;
    [[fallthrough]];
  case nop_expr:
    // A conversion that does not narrow keeps nonzero values nonzero. A narrowing one must be
    // tested after it is done: 256 cut to 8 bits is 0.
    if (as_type(expr->type)->precision >= as_type(tree_operand(expr, 0)->type)->precision)
      return truthvalue_conversion(tree_operand(expr, 0));
    break;

  case minus_expr:
    // Floating subtraction is not turned into a comparison: infinity minus infinity is a NaN,
    // which is nonzero, though the operands are equal.
    if (expr->type->code == real_type)
      break;
    [[fallthrough]];
  case bit_xor_expr: {
    tree op0 = tree_operand(expr, 0), op1 = tree_operand(expr, 1);
    if (op0->type == op1->type)
      return build_binary_op(ne_expr, op0, op1, 1);
    return build_binary_op(ne_expr, op0, fold(build1(nop_expr, op0->type, op1)), 1);
  }

  case bit_and_expr:
    // Masking with 1 already leaves 0 or 1, so a change of type is enough.
    if (integer_onep(tree_operand(expr, 1)) && expr->type != boolean_type_node)
      return build1(nop_expr, boolean_type_node, expr);
    break;

  case modify_expr:
    if (warn_parentheses && as_expr(expr)->spare == modify_expr)
      warning("suggest parentheses around assignment used as truth value");
    break;

  default:
    break;
  }

  if (expr->type->code == complex_type) {
    return build_binary_op(expr->side_effects ? truth_or_expr : truth_orif_expr,
                           truthvalue_conversion(build_unary_op(realpart_expr, expr, 0)),
                           truthvalue_conversion(build_unary_op(imagpart_expr, expr, 0)), 0);
  }
  return build_binary_op(ne_expr, expr, integer_zero_node, 1);
}
