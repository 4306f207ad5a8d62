// Assignment and the conversion for assignment that arguments, initializers
// and return values share, casts, the conditional operator and the comma
// operator.
#include <cstdio>
#include <cstring>
#include <string>

#include "c/c-lang.h"
#include "c/c-tree.h"
#include "base/flags.h"
#include "base/services.h"
#include "expand/stmt.h"
#include "tree/fold-const.h"
#include "tree/tree.h"

namespace {

// Two types with the same main variant differ at most in qualifiers, so comparing main variants
// ignores const and volatile.
tree main_variant(tree t) {
  return as_type(t)->main_variant;
}

bool arith_code(tree_code c) {
  return c == integer_type || c == real_type || c == enumeral_type || c == complex_type;
}

// Accepts a zero directly or under a single nop_expr, which covers a plain 0 and a zero-valued
// enumerator as parser_identifier_expr wraps it. A zero nested under two conversions is not
// recognized.
bool null_constant_p(tree rhs) {
  return (rhs->code == integer_cst && integer_zerop(rhs)) ||
         (rhs->code == nop_expr && tree_operand(rhs, 0)->code == integer_cst &&
          integer_zerop(tree_operand(rhs, 0)));
}

// The qualifier warnings of a pointer conversion; function targets compare
// the other way round.
void pointer_qualifier_warnings(tree ttl, tree ttr, const char *errtype, tree funname,
                                int parmnum) {
  // For data the danger is losing a qualifier; for functions const and volatile are promises about
  // behaviour, so gaining one is reported. A function paired with a data type follows the data
  // rule.
  if (ttl->code == function_type && ttr->code == function_type) {
    if (ttl->readonly && !ttr->readonly)
      warn_for_assignment("%s makes `const *' function pointer from non-const", errtype, funname,
                          parmnum);
    if (ttl->volatile_flag && !ttr->volatile_flag)
      warn_for_assignment("%s makes `volatile *' function pointer from non-volatile", errtype,
                          funname, parmnum);
  } else {
    if (ttr->readonly && !ttl->readonly)
      warn_for_assignment("%s discards `const' from pointer target type", errtype, funname,
                          parmnum);
    if (ttr->volatile_flag && !ttl->volatile_flag)
      warn_for_assignment("%s discards `volatile' from pointer target type", errtype, funname,
                          parmnum);
  }
}

} // namespace

// ---- Assignment --------------------------------------------------------------

tree build_modify_expr(tree lhs, tree_code modifycode, tree rhs) {
  tree lhstype = lhs->type;
  // Keeps the type the assignment expression must have at the end, since lhstype may be narrowed
  // for a bit-field below.
  tree olhstype = lhstype;
  tree newrhs;

  lhs = require_complete_type(lhs);
  if (lhs->code == error_mark || rhs->code == error_mark)
    return error_mark_node;
  if (rhs->code == non_lvalue_expr)
    rhs = tree_operand(rhs, 0);
  newrhs = rhs;

  switch (lhs->code) {
  case compound_expr: {
    pedantic_lvalue_warning(compound_expr);
    // (a, b) = x is rebuilt as (a, b = x). The modify code is passed down unchanged, so += is
    // applied to the last operand only.
    tree r = build_modify_expr(tree_operand(lhs, 1), modifycode, rhs);
    if (r->code == error_mark)
      return r;
    return build(compound_expr, lhstype, tree_operand(lhs, 0), r);
  }
  case cond_expr: {
    pedantic_lvalue_warning(cond_expr);
    // c ? a : b = x becomes an assignment in each arm. save_expr lets both arms share one
    // evaluation of x.
    rhs = save_expr(rhs);
    tree cond = build_conditional_expr(tree_operand(lhs, 0),
                                       build_modify_expr(tree_operand(lhs, 1), modifycode, rhs),
                                       build_modify_expr(tree_operand(lhs, 2), modifycode, rhs));
    if (cond->code == error_mark)
      return cond;
    // Evaluating the saved right side ahead of the condition makes its value available in
    // whichever arm runs. Without this its only evaluation would sit inside one arm.
    return build(compound_expr, lhs->type, convert(void_type_node, rhs), cond);
  }
  default:
    break;
  }

  // nop_expr stands for plain assignment. For a[i++] += 2 the left side is used twice, as operand
  // and as target, so it is stabilized first to keep i++ from running twice.
  if (modifycode != nop_expr) {
    lhs = stabilize_reference(lhs);
    newrhs = build_binary_op(modifycode, lhs, rhs, 1);
  }

  switch (lhs->code) {
  case nop_expr:
  case convert_expr:
  case float_expr:
  case fix_trunc_expr:
  case fix_floor_expr:
  case fix_round_expr:
  case fix_ceil_expr: {
    // A cast on the left moves to the right: (char) i = 300 stores (int)(char) 300 in i, which is
    // 44 with an 8-bit char. Arrays and functions must decay to pointers before those conversions.
    if (newrhs->type->code == array_type || newrhs->type->code == function_type)
      newrhs = default_conversion(newrhs);
    tree inner_lhs = tree_operand(lhs, 0);
    // The inner call passes nop_expr because any compound operator has already been applied in
    // newrhs; passing modifycode would apply it twice.
    tree result =
        build_modify_expr(inner_lhs, nop_expr, convert(inner_lhs->type, convert(lhstype, newrhs)));
    if (result->code == error_mark)
      return result;
    pedantic_lvalue_warning(convert_expr);
    return convert(lhs->type, result);
  }
  default:
    break;
  }

  // This test must follow the rewrites above, since a comma, conditional or cast on the left is
  // not itself an lvalue but has been handled by recursion.
  if (!lvalue_or_else(lhs, "assignment"))
    return error_mark_node;

  // The left side counts as read-only through its own node, its type, or the tree_1 flag of a
  // record or union type. The diagnostic does not end the function.
  if (lhs->readonly || lhstype->readonly ||
      ((lhstype->code == record_type || lhstype->code == union_type) && lhstype->tree_1))
    readonly_warning(lhs, "assignment");

  if (lhs->code == component_ref && (lhstype->code == integer_type || lhstype->code == real_type ||
                                     lhstype->code == enumeral_type)) {
    // A field reference may have been widened from the type it is stored in. The store is made in
    // the narrower type, on a copy of the node so that the caller's tree keeps its type.
    lhstype = get_unwidened(lhs, nullptr)->type;
    if (lhstype != lhs->type) {
      lhs = copy_node(lhs);
      lhs->type = lhstype;
    }
  }

  newrhs = convert_for_assignment(lhstype, newrhs, "assignment", nullptr, nullptr, 0);
  if (newrhs->code == error_mark)
    return error_mark_node;

  tree result = build(modify_expr, lhstype, lhs, newrhs);
  // Set by hand, because internal_build_compound_expr discards a left operand that has no side
  // effects when pedantic is off.
  result->side_effects = 1;
  if (olhstype == result->type)
    return result;
  // After a narrowed field store the value is converted back, so the expression has the type the
  // left side had on entry.
  return convert_for_assignment(olhstype, result, "assignment", nullptr, nullptr, 0);
}

// ---- Conversion for assignment -----------------------------------------------

tree convert_for_assignment(tree type, tree rhs, const char *errtype, tree fundecl, tree funname,
                            int parmnum) {
  // A null errtype means an argument is being passed; messages are then made from funname and
  // parmnum. Otherwise errtype names the operation, as in "assignment".
  if (rhs->code == non_lvalue_expr)
    rhs = tree_operand(rhs, 0);
  if (rhs->type->code == array_type || rhs->type->code == function_type)
    rhs = default_conversion(rhs);
  else if (optimize && rhs->code == var_decl)
    rhs = decl_constant_value(rhs);

  tree rhstype = rhs->type;
  tree_code codel = type->code, coder = rhstype->code;

  // No message here: an error type means that something has already gone wrong with the operand.
  if (coder == error_mark)
    return error_mark_node;
  // Types that differ only in qualifiers need no conversion, so rhs comes back as it is and its
  // type may still not be identical to the one asked for. Because this test comes first, void
  // matched with void passes the check below.
  if (main_variant(type) == main_variant(rhstype)) {
    overflow_warning(rhs);
    return rhs;
  }
  if (coder == void_type) {
    error("void value not ignored as it ought to be");
    return error_mark_node;
  }

  if (arith_code(codel) && arith_code(coder))
    return convert_and_check(type, rhs);

  // Known only when the caller supplies the function declaration; it silences the pedantic union
  // messages for functions declared in system headers.
  bool system_header = fundecl != nullptr && as_decl(fundecl)->in_system_header;

  if (codel == union_type) {
    // Members are tried in order and the first that accepts the value decides. The value is then
    // relabelled with the union type. If none accepts it, control reaches the error at the end.
    for (tree memb = as_type(type)->fields; memb != nullptr; memb = memb->chain) {
      tree memb_type = memb->type;
      if (comptypes(memb_type, rhstype)) {
        if (pedantic && !system_header)
          pedwarn("ANSI C prohibits argument conversion to union type");
        return build1(nop_expr, type, rhs);
      }
      if (coder == pointer_type && memb_type->code == pointer_type) {
        tree ttl = memb_type->type, ttr = rhstype->type;
        // A pointer member also takes a pointer when either side points to void or the targets are
        // compatible, but lost qualifiers are still reported.
        if (main_variant(ttl) == void_type_node || main_variant(ttr) == void_type_node ||
            comp_target_types(memb_type, rhstype)) {
          pointer_qualifier_warnings(ttl, ttr, errtype, funname, parmnum);
          if (pedantic && !system_header)
            pedwarn("ANSI C prohibits argument conversion to union type");
          return build1(nop_expr, type, rhs);
        }
      } else if (memb_type->code == pointer_type && null_constant_p(rhs)) {
        // A zero integer is replaced by a real null pointer, so the member gets a pointer value
        // rather than an int.
        return build1(nop_expr, type, null_pointer_node);
      }
    }
  } else if (codel == pointer_type && coder == pointer_type) {
    tree ttl = type->type, ttr = rhstype->type;
    bool voidl = main_variant(ttl) == void_type_node, voidr = main_variant(ttr) == void_type_node;
    int compatible = comp_target_types(type, rhstype);
    // Comparing the unsigned forms of the targets separates real mismatches from sign differences:
    // char * to int * is reported here, while unsigned * to int * goes on and is mentioned only
    // under pedantic. Returning at once avoids further messages about the same pair.
    if (!voidl && !voidr && !compatible &&
        unsigned_type(main_variant(ttl)) != unsigned_type(main_variant(ttr))) {
      warn_for_assignment("%s from incompatible pointer type", errtype, funname, parmnum);
      return convert(type, rhs);
    }
    if (pedantic && ((voidl && ttr->code == function_type) ||
                     (voidr && !null_constant_p(rhs) && ttl->code == function_type))) {
      warn_for_assignment("ANSI forbids %s between function pointer and `void *'", errtype, funname,
                          parmnum);
    } else if (ttr->code != function_type && ttl->code != function_type) {
      // This chain gives one message at most, with const ahead of volatile and signedness last,
      // unlike pointer_qualifier_warnings, which can report both qualifiers.
      if (ttr->readonly && !ttl->readonly)
        warn_for_assignment("%s discards `const' from pointer target type", errtype, funname,
                            parmnum);
      else if (ttr->volatile_flag && !ttl->volatile_flag)
        warn_for_assignment("%s discards `volatile' from pointer target type", errtype, funname,
                            parmnum);
      else if (!voidl && !voidr && !compatible && pedantic)
        warn_for_assignment("pointer targets in %s differ in signedness", errtype, funname,
                            parmnum);
    } else if (ttl->code == function_type && ttr->code == function_type) {
      if (ttl->readonly && !ttr->readonly)
        warn_for_assignment("%s makes `const *' function pointer from non-const", errtype, funname,
                            parmnum);
      if (ttl->volatile_flag && !ttr->volatile_flag)
        warn_for_assignment("%s makes `volatile *' function pointer from non-volatile", errtype,
                            funname, parmnum);
    }
    // The pointer diagnostics above are not fatal; the converted value is returned in each case.
    return convert(type, rhs);
  } else if (codel == pointer_type && coder == integer_type) {
    // The shared null node is returned without converting it, so its type need not be the
    // requested pointer type.
    if (null_constant_p(rhs))
      return null_pointer_node;
    warn_for_assignment("%s makes pointer from integer without a cast", errtype, funname, parmnum);
    return convert(type, rhs);
  } else if (codel == integer_type && coder == pointer_type) {
    warn_for_assignment("%s makes integer from pointer without a cast", errtype, funname, parmnum);
    return convert(type, rhs);
  }

  // Reached when no rule above accepted the pair of types. Unlike the pointer mismatches, this
  // gives no converted value.
  if (errtype == nullptr) {
    if (funname != nullptr)
      error("incompatible type for argument %d of `%s'", parmnum, identifier_pointer(funname));
    else
      error("incompatible type for argument %d of indirect function call", parmnum);
  } else {
    error("incompatible types in %s", get_spelling(errtype));
  }
  return error_mark_node;
}

void warn_for_assignment(const char *msg, const char *opname, tree function, int argnum) {
  // The string is declared outside the branch because opname points into it until pedwarn has run.
  std::string text;
  // msg holds one %s. Without an operation name the argument is described instead, giving for
  // example "passing arg 2 of `f' makes pointer from integer without a cast". The name is appended
  // outside the fixed buffer, so its length does not matter.
  if (opname == nullptr) {
    char buf[64];
    if (function != nullptr) {
      std::snprintf(buf, sizeof buf, "passing arg %d of `", argnum);
      text = std::string(buf) + identifier_pointer(function) + "'";
    } else {
      std::snprintf(buf, sizeof buf, "passing arg %d", argnum);
      text = buf;
    }
    opname = text.c_str();
  }
  pedwarn(msg, opname);
}

// ---- Casts -------------------------------------------------------------------

tree build_c_cast(tree type, tree expr) {
  tree value = expr;
  if (type->code == error_mark || expr->code == error_mark)
    return error_mark_node;
  // A cast yields a value, not an object, so qualifiers on the named type are dropped.
  type = main_variant(type);

  if (type->code == array_type) {
    error("cast specifies array type");
    return error_mark_node;
  }
  if (type->code == function_type) {
    error("cast specifies function type");
    return error_mark_node;
  }

  // Type identity is tested, so casting a const int to int is not caught here and goes through the
  // conversion branch.
  if (type == value->type) {
    if (pedantic && (type->code == record_type || type->code == union_type))
      pedwarn("ANSI C forbids casting nonscalar to the same type");
  } else if (type->code == union_type) {
    if (value->type->code == array_type || value->type->code == function_type)
      value = default_conversion(value);
    tree field;
    // Stops at the first member whose type matches once qualifiers are ignored; a null field after
    // the loop means that none did.
    for (field = as_type(type)->fields; field != nullptr; field = field->chain)
      if (comptypes(main_variant(field->type), main_variant(value->type)))
        break;
    if (field == nullptr) {
      error("cast to union type from type not present in union");
      return error_mark_node;
    }
    if (pedantic)
      pedwarn("ANSI C forbids casts to union type");
    // The cast becomes a one-member constructor, as if written { member: value }. The constant
    // flag is copied so that a constant operand gives a constant union.
    tree t = build(constructor, type, nullptr, build_tree_list(field, value));
    t->constant = value->constant;
    return digest_init(type, t, 0, 0);
  } else if (type == void_type_node) {
    // internal_build_compound_expr looks for exactly this node, a convert_expr of void type, to
    // stay quiet about a deliberately ignored operand, as in (void) a, b.
    return build1(convert_expr, type, value);
  } else {
    if (value->type->code == array_type || value->type->code == function_type)
      value = default_conversion(value);
    tree otype = value->type;

    if (warn_cast_qual && type->code == pointer_type && otype->code == pointer_type) {
      if (otype->type->volatile_flag && !type->type->volatile_flag)
        pedwarn("cast discards `volatile' from pointer target type");
      if (otype->type->readonly && !type->type->readonly)
        pedwarn("cast discards `const' from pointer target type");
    }
    // Example: a cast from char * to int * warns if int needs 32-bit alignment and char 8. Targets
    // of void and function type are exempt, since their alignment says nothing about the data.
    if (warn_cast_align && type->code == pointer_type && otype->code == pointer_type &&
        otype->type->code != void_type && otype->type->code != function_type &&
        as_type(type->type)->align > as_type(otype->type)->align)
      warning("cast increases required alignment of target type");

    // Constants are exempt here and in the reverse check below, so a fixed address or (void *) 0
    // draws no size warning.
    if (type->code == integer_type && otype->code == pointer_type &&
        as_type(type)->precision != as_type(otype)->precision && !value->constant)
      warning("cast from pointer to integer of different size");

    // Only the type codes are compared, so casting an int result to long is quiet, while casting
    // it to a pointer or to double is reported.
    if (warn_bad_function_cast && value->code == call_expr && type->code != otype->code)
      warning("cast does not match function type");

    if (type->code == pointer_type && otype->code == integer_type &&
        as_type(type)->precision != as_type(otype)->precision && !value->constant)
      warning("cast to pointer from integer of different size");

    // An explicit cast may truncate on purpose. The overflow marks are taken from the operand as
    // it was before conversion, so (char) 300 is not flagged merely because 300 does not fit, yet
    // an earlier overflow stays marked.
    tree ovalue = value;
    value = convert(type, value);
    if (value->code == integer_cst) {
      set_tree_overflow(value, tree_overflow(ovalue));
      set_tree_constant_overflow(value, tree_constant_overflow(ovalue));
    }
  }

  if (pedantic && value->code == integer_cst && expr->code == integer_cst &&
      expr->type->code != integer_type)
    value = non_lvalue(value);
  // A cast that changes nothing returns the operand's own node, which could still be assigned to.
  // Under pedantic it is wrapped so that it no longer counts as an lvalue.
  if (pedantic && value == expr)
    value = non_lvalue(value);
  return value;
}

// ---- Conditional -------------------------------------------------------------

tree build_conditional_expr(tree ifexp, tree op1, tree op2) {
  // The unconverted operands are kept because the null pointer tests below look at how a zero was
  // written.
  tree orig_op1 = op1, orig_op2 = op2;

  if (op1 == nullptr) {
    if (pedantic)
      pedwarn("ANSI C forbids omitting the middle term of a ?: expression");
    // a ?: b uses a both as test and as result, so it is saved to be evaluated once.
    ifexp = orig_op1 = op1 = save_expr(ifexp);
  }

  // The truth conversion applies only to the test. With the middle term omitted, op1 keeps the
  // original value, so 5 ?: 2 gives 5 and not 1.
  ifexp = truthvalue_conversion(default_conversion(ifexp));

  if (op1->type->code != void_type)
    op1 = default_conversion(op1);
  if (op2->type->code != void_type)
    op2 = default_conversion(op2);

  if (ifexp->code == error_mark || op1->type->code == error_mark || op2->type->code == error_mark)
    return error_mark_node;

  tree type1 = op1->type, type2 = op2->type;
  tree_code code1 = type1->code, code2 = type2->code;
  tree result_type = nullptr;

  if (main_variant(type1) == main_variant(type2)) {
    // If only the qualifiers differ, the plain type is taken here; qualifiers are added again from
    // the operands further down.
    result_type = type1 == type2 ? type1 : main_variant(type1);
  } else if ((code1 == integer_type || code1 == real_type) &&
             (code2 == integer_type || code2 == real_type)) {
    result_type = common_type(type1, type2);
  } else if (code1 == void_type || code2 == void_type) {
    if (pedantic && (code1 != void_type || code2 != void_type))
      pedwarn("ANSI C forbids conditional expr with only one void side");
    result_type = void_type_node;
  } else if (code1 == pointer_type && code2 == pointer_type) {
    // Compatible targets merge. Next, a zero of type void * not written as a nop_expr acts as a
    // null constant and yields the other side's type. Only then does an ordinary void * operand
    // make the result void *, so the order of these tests matters.
    if (comp_target_types(type1, type2))
      result_type = common_type(type1, type2);
    else if (integer_zerop(op1) && type1->type == void_type_node && orig_op1->code != nop_expr)
      result_type = qualify_type(type2, type1);
    else if (integer_zerop(op2) && type2->type == void_type_node && orig_op2->code != nop_expr)
      result_type = qualify_type(type1, type2);
    else if (main_variant(type1->type) == void_type_node) {
      if (pedantic && type2->type->code == function_type)
        pedwarn("ANSI C forbids conditional expr between `void *' and function pointer");
      result_type = qualify_type(type1, type2);
    } else if (main_variant(type2->type) == void_type_node) {
      if (pedantic && type1->type->code == function_type)
        pedwarn("ANSI C forbids conditional expr between `void *' and function pointer");
      result_type = qualify_type(type2, type1);
    } else {
      pedwarn("pointer type mismatch in conditional expression");
      // After the warning both arms are converted to void *, which lets compilation continue.
      result_type = build_pointer_type(void_type_node);
    }
  } else if (code1 == pointer_type && code2 == integer_type) {
    // A zero on the integer side becomes the null pointer silently; another integer is reported
    // but still converted to the pointer type. The mirrored branch below does the same for op1.
    if (!integer_zerop(op2))
      pedwarn("pointer/integer type mismatch in conditional expression");
    else
      op2 = null_pointer_node;
    result_type = type1;
  } else if (code2 == pointer_type && code1 == integer_type) {
    if (!integer_zerop(op1))
      pedwarn("pointer/integer type mismatch in conditional expression");
    else
      op1 = null_pointer_node;
    result_type = type2;
  }

  if (result_type == nullptr) {
    // With this flag mismatched arms are accepted, but the result is void and cannot be used as a
    // value.
    if (flag_cond_mismatch) {
      result_type = void_type_node;
    } else {
      error("type mismatch in conditional expression");
      return error_mark_node;
    }
  }

  // The qualifiers come from the operand nodes, not their types, so an arm that reads a const
  // object passes its const on to the result.
  result_type = build_type_variant(result_type, op1->readonly || op2->readonly,
                                   op1->volatile_flag || op2->volatile_flag);

  if (result_type != op1->type)
    op1 = convert_and_check(result_type, op1);
  if (result_type != op2->type)
    op2 = convert_and_check(result_type, op2);

  // A constant test selects an arm immediately. This comes after the checks and conversions, so
  // the result has the same type whichever arm is chosen, and errors in the unused arm are still
  // reported.
  if (ifexp->code == integer_cst)
    return pedantic_non_lvalue(integer_zerop(ifexp) ? op2 : op1);
  return fold(build(cond_expr, result_type, ifexp, op1, op2));
}

// ---- Comma ---------------------------------------------------------------------

tree build_compound_expr(tree list) {
  return internal_build_compound_expr(list, 1);
}

// The list is built from the right, so a, b, c becomes (a, (b, c)). first_p is nonzero only for
// the outermost call, which tells a lone expression from the end of a real comma list.
tree internal_build_compound_expr(tree list, int first_p) {
  if (list->chain == nullptr) {
    tree value = tree_value(list);
    // Wrapping the zero keeps (a, 0) from being taken as a null pointer constant, while a plain 0
    // in parentheses still is one.
    if (!first_p && integer_zerop(value))
      return non_lvalue(value);
    return value;
  }

  // True only at the next-to-last element, so the last operand of a comma decays from array to
  // pointer, but a lone array does not and sizeof (arr) keeps its full size. The new tree is
  // written back into the caller's list.
  if (list->chain->chain == nullptr) {
    tree second = tree_value(list->chain);
    if (second->type->code == array_type)
      tree_value(list->chain) = default_conversion(second);
  }

  tree rest = internal_build_compound_expr(list->chain, 0);
  tree first = tree_value(list);

  if (!first->side_effects) {
    // The cast to void is the accepted way to say that the value is ignored on purpose.
    if ((extra_warnings || warn_unused) &&
        !(first->code == convert_expr && first->type->code == void_type))
      warning("left-hand operand of comma expression has no effect");
    // A left operand without effects is dropped. Under pedantic it is kept, so the result is still
    // a comma expression and not simply its right side.
    if (!pedantic)
      return rest;
  } else if (warn_unused) {
    warn_if_unused_value(first);
  }
  return build(compound_expr, rest->type, first, rest);
}
