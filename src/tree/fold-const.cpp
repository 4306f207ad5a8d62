// fold: the entry (operand analysis and the rewrites shared by all codes) and
// the cases of constants, conversions, unary operations, complex parts,
// compound expressions and cleanup points.  The arithmetic and bitwise cases
// are in fold-const-binary.cpp, the truth operations, comparisons and
// conditional expressions in fold-const-truth.cpp.

#include <utility>

#include "base/flags.h"
#include "tree/fold-internal.h"
#include "tree/lang-hooks.h"

using namespace fold_internal;

namespace {

// How many leading operands of a node of this code are trees (the others
// hold rtx).
int tree_operand_count(tree_code code) {
  // The operand loop in fold strips and inspects as many operands as this returns, so a count that
  // is too high would make it read rtx as a tree.
  switch (code) {
  case call_expr:
  case save_expr_code:
    return 2;
  case method_call_expr:
    return 3;
  case with_cleanup_expr:
    return 1;
  case rtl_expr:
    return 0;
  default:
    return tree_code_length[code];
  }
}

// Decides whether fold leaves s.wins set, which means that the operands are numbers the result can
// be computed from. A complex constant is judged by its real part.
bool computable_constant(tree op) {
  tree sub = op->code == complex_cst ? as_complex(op)->real : op;
  return sub->code == integer_cst || sub->code == real_cst;
}

// For these codes fold may exchange the operands without changing anything else. Ordered
// comparisons are not among them because they also need their code mirrored, which fold_comparison
// does.
bool commutative_p(tree_code code) {
  return code == plus_expr || code == mult_expr || code == min_expr || code == max_expr ||
         code == bit_ior_expr || code == bit_xor_expr || code == bit_and_expr;
}

// Serves negate_expr and the negative case of abs_expr. Overflow marks on the operand carry over,
// so a constant derived from an overflowed one stays marked.
tree negate_int_cst(tree arg0, tree type) {
  uint32_t low;
  int32_t high;
  int overflow = neg_double(tree_int_cst_low(arg0), tree_int_cst_high(arg0), &low, &high);
  tree t = int_cst(type, low, high);
  bool ov = tree_overflow(arg0) || force_fit_type(t, overflow);
  set_tree_overflow(t, ov);
  set_tree_constant_overflow(t, ov || tree_constant_overflow(arg0));
  return t;
}

tree fold_conversion(fold_state &s) {
  tree t = s.t, type = s.type;
  // The operand is read from the node and not from s.arg0, which has lost conversions that the
  // rules for nested conversions need to see.
  tree op0 = tree_operand(t, 0);
  if (op0->type == type)
    return op0;

  // (final)(inter)x can skip the middle conversion if that step never changes the outcome. The
  // three rules below are tried in turn, and each gives conditions under which this holds.
  if (op0->code == nop_expr || op0->code == convert_expr) {
    tree inner = tree_operand(op0, 0);
    tree inside_type = inner->type, inter_type = op0->type, final_type = type;
    bool inside_int = integral_type_p(inside_type), inter_int = integral_type_p(inter_type),
         final_int = integral_type_p(final_type);
    bool inside_ptr = pointer_type_p(inside_type), inter_ptr = pointer_type_p(inter_type),
         final_ptr = pointer_type_p(final_type);
    bool inside_float = floating_type_p(inside_type), inter_float = floating_type_p(inter_type),
         final_float = floating_type_p(final_type);
    int inside_prec = as_type(inside_type)->precision, inter_prec = as_type(inter_type)->precision,
        final_prec = as_type(final_type)->precision;
    bool inside_uns = type_unsigned(inside_type), inter_uns = type_unsigned(inter_type),
         final_uns = type_unsigned(final_type);
    // True when the final type does not fill its machine mode, such as 24 bits kept in 32, and the
    // middle type uses the same mode. The second and third rule then leave both conversions alone.
    bool mode_trap = final_prec != get_mode_bitsize(as_type(final_type)->mode) &&
                     as_type(final_type)->mode == as_type(inter_type)->mode;

    // A round trip through a type at least as wide loses nothing: (int)(long)i is i. Trips that
    // mix integer and floating types are not accepted.
    if (inside_type == final_type && ((inter_int && final_int) || (inter_float && final_float)) &&
        inter_prec >= final_prec)
      return inner;
    // Widening that keeps the signedness can be skipped: (long)(int)s for a short s is (long)s.
    // Through unsigned it cannot: a short of -1 would become 4294967295 and not -1.
    if ((((inter_int || inter_ptr) && (inside_int || inside_ptr)) ||
         (inter_float && inside_float)) &&
        inter_prec >= inside_prec && (inter_float || inter_uns == inside_uns) && !mode_trap &&
        !final_ptr)
      return convert(final_type, inner);
    // The middle type must not be the narrowest, as it would cut off bits: (int)(char)i stays.
    // Going from 64 to 32 to 8 bits merges, as the low 8 bits are the same either way. Zero
    // extension must also happen in both forms or in neither.
    if (!inside_float && !inter_float && !final_float &&
        (inter_prec > inside_prec || inter_prec > final_prec) &&
        !(inside_int && inter_int && inter_uns != inside_uns && inter_prec < final_prec) &&
        ((inter_uns && inter_prec > inside_prec) == (final_uns && final_prec > inter_prec)) &&
        !(inside_ptr && inter_prec != final_prec) && !mode_trap && !final_ptr)
      return convert(final_type, inner);
  }

  // (T)(x = 5) becomes (x = 5, (T)5), so the conversion is applied to a constant and can be
  // computed.
  if (op0->code == modify_expr && tree_operand(op0, 1)->constant) {
    tree dest = tree_operand(op0, 0);
    // A bit-field may hold fewer bits than the constant: storing 9 in three unsigned bits leaves
    // 1, so the constant is not the value of the assignment.
    bool bit_field = dest->code == component_ref && tree_operand(dest, 1)->code == field_decl &&
                     as_decl(tree_operand(dest, 1))->built_in;
    if (!bit_field) {
      // The assignment is saved first because t is reused as the conversion of the constant, and
      // its operand is overwritten on the next line.
      tree prev = op0;
      tree_operand(t, 0) = tree_operand(prev, 1);
      tree r = build(compound_expr, t->type, prev, fold(t));
      r->used = 1;
      return r;
    }
  }

  // The value cannot be computed here, but a conversion of something constant, such as an address,
  // is still marked constant.
  if (!s.wins) {
    t->constant = s.arg0 != nullptr && s.arg0->constant;
    return t;
  }
  return fold_convert(t, s.arg0);
}

// With s.wins set the operand is a number and the result is computed. Otherwise the rules only
// look at the shape of the operand, such as a double negation.
tree fold_unary_case(fold_state &s) {
  tree t = s.t, type = s.type, arg0 = s.arg0;
  switch (t->code) {
  case negate_expr:
    if (s.wins) {
      if (arg0->code == integer_cst)
        t = negate_int_cst(arg0, type);
      else if (arg0->code == real_cst)
        t = build_real(type, ereal_negate(as_real_cst(arg0)->value));
      t->type = type;
      return t;
    }
    if (arg0->code == negate_expr)
      return tree_operand(arg0, 0);
    // -(a - b) is b - a, except in floating point: for a equal to b the first gives -0.0 and the
    // second 0.0.
    if (arg0->code == minus_expr && !floating_type_p(type))
      return build(minus_expr, type, tree_operand(arg0, 1), tree_operand(arg0, 0));
    return t;

  case abs_expr:
    if (s.wins) {
      if (arg0->code == integer_cst) {
        if (!type_unsigned(type) && tree_int_cst_high(arg0) < 0)
          t = negate_int_cst(arg0, type);
      } else if (arg0->code == real_cst) {
        if (target_negative(as_real_cst(arg0)->value))
          t = build_real(type, ereal_negate(as_real_cst(arg0)->value));
      }
      t->type = type;
      return t;
    }
    // The sign of the operand does not matter to an absolute value, so an inner negation or
    // absolute value is dropped.
    if (arg0->code == abs_expr || arg0->code == negate_expr)
      return build1(abs_expr, type, tree_operand(arg0, 0));
    return t;

  case conj_expr:
    if (arg0->type->code != complex_type)
      return arg0;
    if (arg0->code == complex_expr)
      return build(complex_expr, arg0->type, tree_operand(arg0, 0),
                   fold(build1(negate_expr, arg0->type->type, tree_operand(arg0, 1))));
    if (arg0->code == complex_cst)
      return build_complex(
          as_complex(arg0)->real,
          fold(build1(negate_expr, as_complex(arg0)->imag->type, as_complex(arg0)->imag)));
    // The conjugate of a sum is the sum of the conjugates. Each half is folded by itself, so
    // constant parts are computed on the way.
    if (arg0->code == plus_expr || arg0->code == minus_expr)
      return fold(build(arg0->code, type, fold(build1(conj_expr, type, tree_operand(arg0, 0))),
                        fold(build1(conj_expr, type, tree_operand(arg0, 1)))));
    if (arg0->code == conj_expr)
      return tree_operand(arg0, 0);
    return t;

  case bit_not_expr:
    if (s.wins) {
      if (arg0->code == integer_cst) {
        t = int_cst(type, ~tree_int_cst_low(arg0), ~tree_int_cst_high(arg0));
        // Complementing both words also sets bits above the width of the type, so the value has to
        // be fitted again. This does not count as overflow; the marks are copied from the operand.
        force_fit_type(t, 0);
        set_tree_overflow(t, tree_overflow(arg0));
        set_tree_constant_overflow(t, tree_constant_overflow(arg0));
      }
      return t;
    }
    if (arg0->code == bit_not_expr)
      return tree_operand(arg0, 0);
    return t;

  case realpart_expr:
  case imagpart_expr: {
    bool real = t->code == realpart_expr;
    if (arg0->type->code != complex_type)
      return real ? t : convert(type, integer_zero_node);
    // Only one part is the result, but the other is handed to omit_one_operand so that its side
    // effects are kept.
    if (arg0->code == complex_expr)
      return real ? omit_one_operand(type, tree_operand(arg0, 0), tree_operand(arg0, 1))
                  : omit_one_operand(type, tree_operand(arg0, 1), tree_operand(arg0, 0));
    if (arg0->code == complex_cst)
      return real ? as_complex(arg0)->real : as_complex(arg0)->imag;
    // The real part of a sum is the sum of the real parts, and likewise for the imaginary part. A
    // product has no such rule, as each of its parts mixes both.
    if (arg0->code == plus_expr || arg0->code == minus_expr)
      return fold(build(arg0->code, type, fold(build1(t->code, type, tree_operand(arg0, 0))),
                        fold(build1(t->code, type, tree_operand(arg0, 1)))));
    return t;
  }
  default:
    return t;
  }
}

// Moves the cleanup point inwards to the one operand that has side effects, so that the outer
// operation is open to folding.
tree fold_cleanup_point(fold_state &s) {
  tree t = s.t, type = s.type, arg0 = s.arg0;
  // Without side effects there is nothing to clean up and the wrapper goes away.
  if (!arg0->side_effects)
    return convert(type, arg0);
  tree_code code0 = arg0->code;
  char kind0 = tree_code_class(code0);
  if (!tree_code_expression_p(code0) || tree_code_length[code0] < 1)
    return t;
  tree arg00 = tree_operand(arg0, 0);
  if (kind0 == '1' || code0 == truth_not_expr)
    return fold(build1(code0, type, fold(build1(cleanup_point_expr, arg00->type, arg00))));
  if (kind0 == '<' || kind0 == '2' || code0 == truth_andif_expr || code0 == truth_orif_expr ||
      code0 == truth_and_expr || code0 == truth_or_expr || code0 == truth_xor_expr) {
    tree arg01 = tree_operand(arg0, 1);
    // The cleanup point moves only if one side has no side effects. With side effects on both, it
    // stays around the whole, since cleaning up after the first operand would come before the
    // second is evaluated.
    if (!arg00->side_effects)
      return fold(build(code0, type, arg00, fold(build1(cleanup_point_expr, arg01->type, arg01))));
    if (!arg01->side_effects)
      return fold(build(code0, type, fold(build1(cleanup_point_expr, arg00->type, arg00)), arg01));
  }
  return t;
}

// The rules of a binary or comparison node whose one operand is a compound,
// conditional or comparison expression; null when none applies.
tree fold_into_operands(fold_state &s) {
  tree t = s.t, type = s.type, arg0 = s.arg0, arg1 = s.arg1;
  tree_code code = t->code;
  // x + (a, b) becomes (a, x + b), which brings b next to the operation.
  if (arg1->code == compound_expr)
    return build(compound_expr, type, tree_operand(arg1, 0),
                 fold(build(code, type, arg0, tree_operand(arg1, 1))));
  if (arg1->code == cond_expr || tree_code_class(arg1->code) == '<') {
    tree test, true_value, false_value;
    if (arg1->code == cond_expr) {
      test = tree_operand(arg1, 0);
      true_value = tree_operand(arg1, 1);
      false_value = tree_operand(arg1, 2);
    } else {
      // A comparison is treated as test ? 1 : 0, so 5 + (a < b) becomes a < b ? 6 : 5.
      test = arg1;
      true_value = convert(arg1->type, integer_one_node);
      false_value = convert(arg1->type, integer_zero_node);
    }
    // arg0 ends up in both arms. A plain variable or a saved value can simply be repeated;
    // anything else is first tried in both arms and saved if neither becomes constant.
    if (arg0->code != save_expr_code &&
        ((arg0->code != var_decl && arg0->code != parm_decl) || arg0->side_effects)) {
      tree lhs = fold(build(code, type, arg0, true_value));
      tree rhs = fold(build(code, type, arg0, false_value));
      if (lhs->constant || rhs->constant)
        return fold(build(cond_expr, type, test, lhs, rhs));
      arg0 = save_expr(arg0);
    }
    test = fold(build(cond_expr, type, test, fold(build(code, type, arg0, true_value)),
                      fold(build(code, type, arg0, false_value))));
    // The saved operand is evaluated ahead of the test, so both arms use a value that is already
    // there and not one computed in only one branch.
    if (arg0->code == save_expr_code)
      return build(compound_expr, type, convert(void_type_node, arg0),
                   strip_compound_expr(test, arg0));
    return convert(type, test);
  }
  if (arg0->code == compound_expr)
    return build(compound_expr, type, tree_operand(arg0, 0),
                 fold(build(code, type, tree_operand(arg0, 1), arg1)));
  // The same steps with the conditional on the left; the operand order is kept because the
  // operation may not be commutative.
  if (arg0->code == cond_expr || tree_code_class(arg0->code) == '<') {
    tree test, true_value, false_value;
    if (arg0->code == cond_expr) {
      test = tree_operand(arg0, 0);
      true_value = tree_operand(arg0, 1);
      false_value = tree_operand(arg0, 2);
    } else {
      test = arg0;
      true_value = convert(arg0->type, integer_one_node);
      false_value = convert(arg0->type, integer_zero_node);
    }
    if (arg1->code != save_expr_code &&
        ((arg1->code != var_decl && arg1->code != parm_decl) || arg1->side_effects)) {
      tree lhs = fold(build(code, type, true_value, arg1));
      tree rhs = fold(build(code, type, false_value, arg1));
      // Unlike the test for the other side, a constant arg1 is enough here: (c ? a : b) + 4
      // becomes c ? a + 4 : b + 4 without saving anything.
      if (lhs->constant || rhs->constant || arg1->constant)
        return fold(build(cond_expr, type, test, lhs, rhs));
      arg1 = save_expr(arg1);
    }
    test = fold(build(cond_expr, type, test, fold(build(code, type, true_value, arg1)),
                      fold(build(code, type, false_value, arg1))));
    if (arg1->code == save_expr_code)
      return build(compound_expr, type, convert(void_type_node, arg1),
                   strip_compound_expr(test, arg1));
    return convert(type, test);
  }
  // Null tells fold to go on to the rules for the individual code.
  return nullptr;
}

} // namespace

// Analyses the operands into a fold_state, applies the rewrites common to many codes, then
// dispatches on the code. The order matters: the operand swap and the pushing into arms come
// first, so the individual cases see the operands already arranged. The node passed in may be
// modified, so callers must use the returned tree.
tree fold(tree expr) {
  tree t = expr;
  tree_code code = t->code;
  // A constructor folds to itself; its first operand may hold the rtx of
  // its constant-pool copy, which is no tree to look at.
  if (code == rtl_expr || code == constructor)
    return t;
  if (t->constant) {
    // A named constant is replaced by its value; other constants are already in final form.
    if (code == const_decl)
      return as_decl(t)->initial;
    return t;
  }

  // The last field, s.wins, starts true and is cleared by the first operand that is not a
  // computable constant.
  fold_state s{t, t->type, nullptr, nullptr, true};
  char kind = tree_code_class(code);

  if (code == nop_expr || code == float_expr || code == convert_expr) {
    tree op = tree_operand(t, 0);
    if (op != nullptr) {
      s.arg0 = strip_type_nops(op);
      if (s.arg0->code != integer_cst && s.arg0->code != real_cst)
        s.wins = false;
    }
  } else if (kind == 'e' || kind == '<' || kind == '1' || kind == '2' || kind == 'r') {
    int len = tree_operand_count(code);
    for (int i = 0; i < len; i++) {
      tree op = tree_operand(t, i);
      if (op == nullptr)
        continue;
      // Comparisons and right shifts depend on the signedness of their operands: -1 >> 1 stays -1
      // when signed but is a large positive number when unsigned. They therefore use
      // strip_type_nops.
      if (kind == '<' || code == arshift_expr)
        op = strip_type_nops(op);
      else
        op = strip_nops(op);
      if (!computable_constant(op))
        s.wins = false;
      if (i == 0)
        s.arg0 = op;
      else if (i == 1)
        s.arg1 = op;
    }
  }

  if (commutative_p(code) && s.arg0 != nullptr &&
      (s.arg0->code == integer_cst || s.arg0->code == real_cst)) {
    // 3 + x becomes x + 3, so later rules need to look for a constant only on the right. Both the
    // state and the node are swapped because the cases read from either.
    std::swap(s.arg0, s.arg1);
    std::swap(tree_operand(t, 0), tree_operand(t, 1));
  }

  if ((code == bit_and_expr || code == bit_ior_expr || code == eq_expr || code == ne_expr) &&
      s.arg0 != nullptr && s.arg1 != nullptr) {
    auto truthish = [](tree x) {
      return truth_value_p(x->code) ||
             (x->code == bit_and_expr && integer_onep(tree_operand(x, 1)));
    };
    // One side must be a truth value and the other a truth value or x & 1. Both are then 0 or 1,
    // where bitwise and logical operations agree.
    if ((truth_value_p(s.arg0->code) && truthish(s.arg1)) ||
        (truth_value_p(s.arg1->code) && truthish(s.arg0))) {
      tree_code tcode = code == bit_and_expr   ? truth_and_expr
                        : code == bit_ior_expr ? truth_or_expr
                                               : truth_xor_expr;
      // != on truth values is exclusive or, and == is its inverse: for 1 == 1 the exclusive or
      // gives 0, which is inverted to 1.
      tree r = fold(build(tcode, s.type, s.arg0, s.arg1));
      if (code == eq_expr)
        r = invert_truthvalue(r);
      return r;
    }
  }

  // A unary operation moves inside a compound, conditional or comparison operand, where it may
  // meet a constant: -(a < b) becomes a < b ? -1 : 0.
  if (kind == '1' && s.arg0 != nullptr) {
    tree arg0 = s.arg0;
    if (arg0->code == compound_expr)
      return build(compound_expr, s.type, tree_operand(arg0, 0),
                   fold(build1(code, s.type, tree_operand(arg0, 1))));
    if (arg0->code == cond_expr) {
      tree u = fold(build(cond_expr, s.type, tree_operand(arg0, 0),
                          fold(build1(code, s.type, tree_operand(arg0, 1))),
                          fold(build1(code, s.type, tree_operand(arg0, 2)))));
      // Both arms still carry the same conversion from the same type, so pushing it inside gained
      // nothing. It is moved back outside, except between integral types where the result fits in
      // a word.
      if ((code == nop_expr || code == convert_expr || code == non_lvalue_expr) &&
          u->code == cond_expr && tree_operand(u, 1)->code == code &&
          tree_operand(u, 2)->code == code &&
          tree_operand(tree_operand(u, 1), 0)->type == tree_operand(tree_operand(u, 2), 0)->type) {
        tree inner_type = tree_operand(tree_operand(u, 1), 0)->type;
        if (!(integral_type_p(u->type) && integral_type_p(inner_type) &&
              as_type(u->type)->precision <= word_bits()))
          u = build1(code, s.type,
                     build(cond_expr, inner_type, tree_operand(u, 0),
                           tree_operand(tree_operand(u, 1), 0),
                           tree_operand(tree_operand(u, 2), 0)));
      }
      return u;
    }
    if (tree_code_class(arg0->code) == '<')
      return fold(build(cond_expr, s.type, arg0, fold(build1(code, s.type, integer_one_node)),
                        fold(build1(code, s.type, integer_zero_node))));
  } else if ((kind == '2' || kind == '<') && s.arg0 != nullptr && s.arg1 != nullptr) {
    if (tree r = fold_into_operands(s))
      return r;
  }

  switch (code) {
  case integer_cst:
  case real_cst:
  case complex_cst:
  case string_cst:
  case constructor:
    return t;
  case const_decl:
    return fold(as_decl(t)->initial);
  case nop_expr:
  case float_expr:
  case convert_expr:
  case fix_trunc_expr:
    return fold_conversion(s);
  case component_ref:
    // Selecting a field from a constructor looks the field up in its list of elements. If it is
    // not listed, the reference stays.
    if (s.arg0 != nullptr && s.arg0->code == constructor) {
      tree m = purpose_member(s.arg1, tree_operand(s.arg0, 1));
      if (m != nullptr)
        return tree_value(m);
    }
    return t;
  case range_expr:
    // A range is constant only if both of its ends are computable.
    t->constant = s.wins;
    return t;
  case negate_expr:
  case abs_expr:
  case conj_expr:
  case bit_not_expr:
  case realpart_expr:
  case imagpart_expr:
    return fold_unary_case(s);
  case compound_expr:
    // (a, b) is b when a has no side effects. With pedantic set the node is kept, since ISO C does
    // not allow a comma in a constant expression.
    if (s.arg0->side_effects || pedantic)
      return t;
    // A zero is wrapped by non_lvalue so that (0, 0) is not taken for a plain 0, which could serve
    // as a null pointer constant.
    if (integer_zerop(s.arg1))
      return non_lvalue(s.arg1);
    return s.arg1;
  case complex_expr:
    if (s.wins)
      return build_complex(s.arg0, s.arg1);
    return t;
  case cleanup_point_expr:
    return fold_cleanup_point(s);
  case plus_expr:
  case minus_expr:
  case mult_expr:
  case bit_ior_expr:
  case bit_xor_expr:
  case bit_and_expr:
  case bit_andtc_expr:
  case rdiv_expr:
  case trunc_div_expr:
  case round_div_expr:
  case floor_div_expr:
  case ceil_div_expr:
  case exact_div_expr:
  case trunc_mod_expr:
  case round_mod_expr:
  case floor_mod_expr:
  case ceil_mod_expr:
  case alshift_expr:
  case arshift_expr:
  case lrotate_expr:
  case rrotate_expr:
  case min_expr:
  case max_expr:
    return fold_arith(s);
  case truth_andif_expr:
  case truth_orif_expr:
  case truth_and_expr:
  case truth_or_expr:
  case truth_xor_expr:
  case truth_not_expr:
  case eq_expr:
  case ne_expr:
  case lt_expr:
  case le_expr:
  case gt_expr:
  case ge_expr:
  case cond_expr:
    return fold_truth_compare(s);
  default:
    return t;
  }
}
