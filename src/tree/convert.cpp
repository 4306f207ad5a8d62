// Conversions to pointer, real, integer and complex types.  Truncations of
// integer arithmetic are pushed down into the operands where the result is
// the same.

#include "tree/convert.h"

#include "base/flags.h"
#include "base/services.h"
#include "real/real.h"
#include "target/target-facts.h"
#include "tree/fold-const.h"
#include "tree/lang-hooks.h"
#include "tree/stor-layout.h"
#include "tree/tree.h"

namespace {

// The converters below rewrite a tree into one of the wanted type, switching on the kind of the
// source type. Operands and intermediate types go back through this language hook, so a narrowing
// can travel down nested arithmetic one level at a time. Types that cannot be converted are
// reported and replaced by a zero value, which lets the caller carry on with a well-typed tree.
tree convert(tree type, tree expr) {
  return lang_hooks.convert(type, expr);
}

tree zero_of(tree type) {
  tree t = build_int_2(0, 0);
  t->type = type;
  return t;
}

bool int_like(tree_code c) {
  return c == integer_type || c == enumeral_type || c == boolean_type || c == char_type;
}

} // namespace

// An integer of another width takes two passes. With 32-bit pointers, a 16-bit value is first
// converted to the 32-bit integer type, and the second pass wraps that in a convert_expr.
tree convert_to_pointer(tree type, tree expr) {
  for (;;) {
    tree intype = expr->type;
    tree_code form = intype->code;
    if (integer_zerop(expr))
      return zero_of(type);
    if (form == pointer_type || form == reference_type)
      return build1(nop_expr, type, expr);
    if (form == integer_type || form == enumeral_type) {
      if (type_precision(intype) == pointer_size())
        return build1(convert_expr, type, expr);
      expr = convert(lang_hooks.type_for_size(static_cast<unsigned>(pointer_size()), 0), expr);
      // The next pass relies on the integer now being pointer-sized; a front-end type of another
      // size is an internal error.
      if (get_mode_size(as_type(expr->type)->mode) != get_mode_size(as_type(type)->mode))
        internal_error("convert_to_pointer: integer not the size of a pointer");
      continue;
    }
    error("cannot convert to a pointer type");
    return zero_of(type);
  }
}

tree convert_to_real(tree type, tree expr) {
  tree_code form = expr->type->code;
  if (form == real_type)
    return build1(flag_float_store ? convert_expr : nop_expr, type, expr);
  if (int_like(form))
    return build1(float_expr, type, expr);
  // The imaginary part is dropped; the real part may still need converting from the element type.
  if (form == complex_type)
    return convert(type, fold(build1(realpart_expr, expr->type->type, expr)));
  if (form == pointer_type || form == reference_type)
    error("pointer value used where a floating point value was expected");
  else
    error("aggregate value used where a float was expected");
  return build_real(type, ereal_atof("0.0", as_type(type)->mode));
}

namespace {

// Whether dropping from inprec to outprec bits needs no instruction. With 8-byte registers, 64 to
// 32 is not free, because MIPS keeps 32-bit values sign-extended in a register, while 32 to 16 and
// 64 to 48 count as free.
bool free_truncation(int inprec, int outprec) {
  if (units_per_word() == 4)
    return true;
  return inprec <= 32 || outprec > 32;
}

tree signedness_like(tree typex, bool uns) {
  return uns ? lang_hooks.unsigned_type(typex) : lang_hooks.signed_type(typex);
}

} // namespace

tree convert_to_integer(tree type, tree expr) {
  tree intype = expr->type;
  tree_code form = intype->code;

  // A pointer becomes a signed integer of pointer width first, then falls into the integer path
  // for any change of width.
  if (form == pointer_type || form == reference_type) {
    if (integer_zerop(expr))
      expr = integer_zero_node;
    else
      expr = fold(build1(convert_expr,
                         lang_hooks.type_for_size(static_cast<unsigned>(pointer_size()), 0), expr));
    intype = expr->type;
    form = intype->code;
    if (intype == type)
      return expr;
  }

  if (int_like(form)) {
    tree_code ex_form = expr->code;
    int outprec = as_type(type)->precision;
    int inprec = as_type(intype)->precision;

    // A comparison yields only 0 or 1, which fits the new type, so the node is retyped in place;
    // anything else sharing the node sees the change.
    if (tree_code_class(ex_form) == '<') {
      expr->type = type;
      return expr;
    }
    if (ex_form == truth_and_expr || ex_form == truth_andif_expr || ex_form == truth_or_expr ||
        ex_form == truth_orif_expr || ex_form == truth_xor_expr) {
      tree_operand(expr, 0) = convert(type, tree_operand(expr, 0));
      tree_operand(expr, 1) = convert(type, tree_operand(expr, 1));
      expr->type = type;
      return expr;
    }
    if (ex_form == truth_not_expr) {
      tree_operand(expr, 0) = convert(type, tree_operand(expr, 0));
      expr->type = type;
      return expr;
    }
    // From here on the result is strictly narrower than the source.
    if (outprec >= inprec)
      return build1(nop_expr, type, expr);

    // Truncate to the full width of the mode first, then relabel: a 5-bit type held in an 8-bit
    // mode goes through the 8-bit type. The narrowing below can then assume that precision and
    // mode width agree.
    if (type->code == enumeral_type || outprec != get_mode_bitsize(as_type(type)->mode))
      return build1(
          nop_expr, type,
          convert(lang_hooks.type_for_mode(as_type(type)->mode, type_unsigned(type)), expr));

    tree typex = type;
    if (type->code == enumeral_type)
      typex = lang_hooks.type_for_size(static_cast<unsigned>(as_type(type)->precision),
                                       type_unsigned(type));

    // Set when the operation gives the same low outprec bits if done on narrowed operands.
    bool arith = false;
    switch (ex_form) {
    // A right shift brings high bits down, so a count of 1 or more stays wide: 0x100 >> 4 is 0x10,
    // but cutting 0x100 to 8 bits first would give 0.
    case arshift_expr: {
      tree count = tree_operand(expr, 1);
      if (count->code == integer_cst &&
          tree_int_cst_lt(count, convert(count->type, integer_one_node)))
        arith = true;
      break;
    }
    case alshift_expr: {
      tree count = tree_operand(expr, 1);
      tree tsize = as_type(type)->size;
      if (count->code == integer_cst && tree_int_cst_sgn(count) >= 0 && tsize != nullptr &&
          tsize->code == integer_cst) {
        if (tree_int_cst_lt(count, tsize)) {
          arith = true;
        } else {
          // The count is at least the width of the result, so the kept bits are all zero: x << 20
          // cut to 16 bits is 0. The shift survives only for its side effects.
          tree t = convert_to_integer(type, integer_zero_node);
          if (expr->side_effects) {
            t = build(compound_expr, type, expr, t);
          }
          return t;
        }
      }
      break;
    }
    // High bits decide a maximum or minimum: max(0x100, 1) cut to 8 bits is 0, yet max(0, 1) is 1.
    // Hence both operands must be extensions of values that fit the result, with equal signedness.
    case max_expr:
    case min_expr:
    case mult_expr: {
      tree arg0 = get_unwidened(tree_operand(expr, 0), type);
      tree arg1 = get_unwidened(tree_operand(expr, 1), type);
      if (outprec >= type_precision(arg0->type) && outprec >= type_precision(arg1->type) &&
          type_unsigned(arg0->type) == type_unsigned(arg1->type))
        arith = true;
      break;
    }
    // Carries move only upward, so low result bits depend only on low operand bits: 0x1ff + 1 and
    // 0xff + 1 both end in 0x00.
    case plus_expr:
    case minus_expr:
    case bit_and_expr:
    case bit_ior_expr:
    case bit_xor_expr:
    case bit_andtc_expr:
      arith = true;
      break;
    case negate_expr:
    case bit_not_expr: {
      if (as_type(typex)->precision != inprec) {
        // Work in the signedness of the source type; the outer convert then only relabels to the
        // requested type.
        typex = signedness_like(typex, type_unsigned(intype));
        return convert(type, fold(build1(ex_form, typex, convert(typex, tree_operand(expr, 0)))));
      }
      return build1(nop_expr, type, expr);
    }
    case nop_expr:
      // Skip the inner conversion, so a char widened to int and then cut to short goes straight
      // from char to short.
      return convert(type, get_unwidened(tree_operand(expr, 0), type));
    case cond_expr: {
      tree arg1 = get_unwidened(tree_operand(expr, 1), type);
      tree arg2 = get_unwidened(tree_operand(expr, 2), type);
      // Where truncation costs an instruction, narrowing both arms is worthwhile only if at least
      // one was itself widened.
      if (outprec >= bits_per_word() || free_truncation(inprec, outprec) ||
          inprec > type_precision(arg1->type) || inprec > type_precision(arg2->type)) {
        if (as_type(typex)->precision != inprec) {
          typex = signedness_like(typex, type_unsigned(intype));
          return convert(type, fold(build(cond_expr, typex, tree_operand(expr, 0),
                                          convert(typex, arg1), convert(typex, arg2))));
        }
        return fold(build(cond_expr, type, tree_operand(expr, 0),
                          convert(type, tree_operand(expr, 1)),
                          convert(type, tree_operand(expr, 2))));
      }
      break;
    }
    default:
      break;
    }

    if (arith) {
      tree arg0 = get_unwidened(tree_operand(expr, 0), type);
      tree arg1 = get_unwidened(tree_operand(expr, 1), type);
      if (outprec >= bits_per_word() || free_truncation(inprec, outprec) ||
          inprec > type_precision(arg0->type) || inprec > type_precision(arg1->type)) {
        if (as_type(typex)->precision != inprec) {
          // One unsigned participant makes the narrow operation unsigned; the outer convert
          // restores the signedness asked for.
          typex = signedness_like(typex, type_unsigned(intype) || type_unsigned(arg0->type) ||
                                             type_unsigned(arg1->type));
          return convert(type,
                         fold(build(ex_form, typex, convert(typex, arg0), convert(typex, arg1))));
        }
      }
    }
    // No narrowing applied: compute at full width and truncate the result.
    return build1(nop_expr, type, expr);
  }

  if (form == real_type)
    return build1(fix_trunc_expr, type, expr);
  if (form == complex_type)
    return convert(type, fold(build1(realpart_expr, intype->type, expr)));

  error("aggregate value used where an integer was expected");
  return zero_of(type);
}

tree convert_to_complex(tree type, tree expr) {
  tree subtype = type->type;
  tree_code form = expr->type->code;
  if (form == real_type || form == integer_type || form == enumeral_type)
    return build(complex_expr, type, convert(subtype, expr), convert(subtype, integer_zero_node));
  if (form == complex_type) {
    tree elt_type = expr->type->type;
    // Qualifiers are ignored here, so the returned tree keeps its own type rather than taking the
    // requested one.
    if (as_type(elt_type)->main_variant == as_type(subtype)->main_variant)
      return expr;
    // Each part is used once, so no save_expr is needed.
    if (expr->code == complex_expr)
      return fold(build(complex_expr, type, convert(subtype, tree_operand(expr, 0)),
                        convert(subtype, tree_operand(expr, 1))));
    // The operand appears in both parts below; without save_expr a call inside it would run twice.
    expr = save_expr(expr);
    return fold(build(complex_expr, type,
                      convert(subtype, fold(build1(realpart_expr, elt_type, expr))),
                      convert(subtype, fold(build1(imagpart_expr, elt_type, expr)))));
  }
  if (form == pointer_type || form == reference_type)
    error("pointer value used where a complex was expected");
  else
    error("aggregate value used where a complex was expected");
  return build(complex_expr, type, convert(subtype, integer_zero_node),
               convert(subtype, integer_zero_node));
}
