// C type rules: completeness, compatibility with its grade, the composite
// and arithmetic common type, the default promotions, sizeof and alignof,
// the value of a constant read-only variable, and the integer-type routines
// that map a precision or a mode to a standard type.
#include <cstring>
#include <initializer_list>

#include "c/c-lang.h"
#include "c/c-tree.h"
#include "base/flags.h"
#include "base/services.h"
#include "expand/function.h"
#include "tree/fold-const.h"
#include "tree/stor-layout.h"
#include "tree/storage.h"
#include "tree/tree.h"

namespace {

// Implements C's rules for types on tree nodes: whether two types agree, which type two of them
// combine to, and what an operand becomes when it is used as a value. Compatibility is a grade (0
// no, 1 yes, 2 yes but doubtful) that comptypes and the parameter-list helpers pass up through
// their mutual recursion. Qualified variants are compared through their main variant, so identity
// with a standard node means the same basic type. The mapping routines near the end search tables
// of the global type nodes in a fixed order, and that order settles ties between types of equal
// width.
tree main_variant(tree t) {
  return as_type(t)->main_variant;
}

// True for the char and short types, with any qualifiers, which the default promotions turn into
// int or unsigned int.
bool promoting_integer_type_p(tree t) {
  if (t->code != integer_type)
    return false;
  tree mv = main_variant(t);
  return mv == char_type_node || mv == signed_char_type_node || mv == unsigned_char_type_node ||
         mv == short_integer_type_node || mv == short_unsigned_type_node;
}

// True when passing an argument without a prototype leaves its type alone: float becomes double,
// and char and short become int, so these give false.
bool self_promoting_type_p(tree type) {
  if (main_variant(type) == float_type_node)
    return false;
  return !promoting_integer_type_p(type);
}

int type_lists_compatible_p(tree args1, tree args2);

// Grades two function types. The return types are graded first, and a 0 there ends the comparison;
// the parameter lists then can lower the answer to 0 or turn it into 2.
int function_types_compatible_p(tree f1, tree f2) {
  tree ret1 = f1->type, ret2 = f2->type;
  int val = 1;
  if (ret1 != ret2) {
    val = comptypes(ret1, ret2);
    if (val == 0)
      return 0;
  }
  tree args1 = as_type(f1)->arg_types, args2 = as_type(f2)->arg_types;
  if (args1 == nullptr) {
    // A type without a parameter list agrees only with a prototype whose parameters all survive
    // promotion. `int f()` matches `int f(int)` but not `int f(char)` or `int f(int, ...)`.
    if (!self_promoting_args_p(args2))
      return 0;
    // The types recorded from a definition are checked as well. If they hold float where the
    // prototype has double, the lists grade 0, and the result is 2 instead of a rejection.
    if (as_type(f1)->definition_arg_types != nullptr &&
        type_lists_compatible_p(args2, as_type(f1)->definition_arg_types) != 1)
      val = 2;
    return val;
  }
  if (args2 == nullptr) {
    if (!self_promoting_args_p(args1))
      return 0;
    if (as_type(f2)->definition_arg_types != nullptr &&
        type_lists_compatible_p(args1, as_type(f2)->definition_arg_types) != 1)
      val = 2;
    return val;
  }
  int val1 = type_lists_compatible_p(args1, args2);
  // A parameter grade of 0 or 2 overrides the grade of the return types; when the parameters grade
  // 1, the return grade stands.
  return val1 != 1 ? val1 : val;
}

// A union that lets a member's type match the other side of a parameter list.
bool union_member_matches(tree u, tree other) {
  if (u->code != union_type)
    return false;
  // A named union qualifies only if it is marked transparent; an unnamed one needs no mark.
  if (as_type(u)->name != nullptr && !as_type(u)->transparent_union)
    return false;
  // Both sizes must be known and equal, so a union that is larger than the other type is never
  // matched through a small member.
  tree us = as_type(u)->size, os = as_type(other)->size;
  if (us == nullptr || us->code != integer_cst || os == nullptr || !tree_int_cst_equal(us, os))
    return false;
  for (tree f = as_type(u)->fields; f != nullptr; f = f->chain)
    if (comptypes(f->type, other))
      return true;
  return false;
}

int type_lists_compatible_p(tree args1, tree args2) {
  int val = 1;
  while (true) {
    // Both lists must end together: a differing number of entries gives 0, including the case
    // where just one list has the closing void.
    if (args1 == nullptr && args2 == nullptr)
      return val;
    if (args1 == nullptr || args2 == nullptr)
      return 0;
    tree a1 = tree_value(args1), a2 = tree_value(args2);
    // An entry without a type matches a type that the default promotions leave unchanged.
    if (a1 == nullptr) {
      if (!self_promoting_type_p(a2))
        return 0;
    } else if (a2 == nullptr) {
      if (!self_promoting_type_p(a1))
        return 0;
    } else {
      int newval = comptypes(a1, a2);
      // A failed pair can still be accepted through a union on either side, and this leaves the
      // grade as it was. Otherwise the worst grade so far is kept, so 1, 2, 1 gives 2.
      if (newval == 0) {
        if (!union_member_matches(a1, a2) && !union_member_matches(a2, a1))
          return 0;
      } else if (newval > val) {
        val = newval;
      }
    }
    args1 = args1->chain;
    args2 = args2->chain;
  }
}

// The attribute list of the common type of two types.
tree merge_attributes(tree t1, tree t2) {
  tree a1 = as_type(t1)->attributes, a2 = as_type(t2)->attributes;
  if (a2 == nullptr)
    return a1;
  if (a1 == nullptr)
    return a2;
  // If one list already contains the other, it is returned as it stands and nothing is copied.
  if (attribute_list_contained(a1, a2))
    return a1;
  if (attribute_list_contained(a2, a1))
    return a2;
  // Makes the longer list the base, so fewer nodes have to be copied. The swap also decides which
  // entry survives when both lists have the same attribute name.
  if (list_length(a1) < list_length(a2)) {
    tree t = a1;
    a1 = a2;
    a2 = t;
  }
  tree attributes = a1;
  for (; a2 != nullptr; a2 = a2->chain)
    if (lookup_attribute(identifier_pointer(tree_purpose(a2)), attributes) == nullptr) {
      // A copy is linked in front because changing the chain of the original would damage the list
      // of the other type. The base list becomes the shared tail.
      tree a = copy_node(a2);
      a->chain = attributes;
      attributes = a;
    }
  return attributes;
}

// Whether a standard node is set (a test may leave the rarer ones null).
bool same_node(tree a, tree b) {
  return b != nullptr && a == b;
}

} // namespace

// ---- Completeness ------------------------------------------------------------

tree require_complete_type(tree value) {
  // Returns the value itself when its type is complete, else reports the problem and returns
  // error_mark_node, which callers must expect. An erroneous type gives no new message.
  tree type = value->type;
  if (type == error_mark_node || type->code == error_mark)
    return error_mark_node;
  // void is refused explicitly, whatever its size field holds.
  if (as_type(type)->size != nullptr && type != void_type_node)
    return value;
  incomplete_type_error(value, type);
  return error_mark_node;
}

// Reports why a type cannot be used. The value may be null; if it is a variable or parameter, the
// message names it and the type is not examined.
void incomplete_type_error(tree value, tree type) {
  if (type->code == error_mark)
    return;
  if (value != nullptr && (value->code == var_decl || value->code == parm_decl)) {
    error("`%s' has an incomplete type", identifier_pointer(as_decl(value)->name));
    return;
  }
  while (true) {
    const char *errmsg;
    switch (type->code) {
    case record_type:
      errmsg = "invalid use of undefined type `struct %s'";
      break;
    case union_type:
      errmsg = "invalid use of undefined type `union %s'";
      break;
    case enumeral_type:
      errmsg = "invalid use of undefined type `enum %s'";
      break;
    case void_type:
      error("invalid use of void expression");
      return;
    case array_type:
      // An array with known bounds is incomplete only because of its element type, so the loop
      // goes on with that. For `struct s a[3]` the message is about `struct s`.
      if (as_type(type)->domain != nullptr) {
        type = type->type;
        continue;
      }
      error("invalid use of array with unspecified bounds");
      return;
    default:
      internal_error("incomplete_type_error: unhandled tree code");
    }
    // The name is an identifier for a tag, or a declaration for a typedef. The messages above
    // contain a %s, so a type without a name passes an empty string.
    tree name = as_type(type)->name;
    if (name != nullptr && name->code == identifier_node)
      error(errmsg, identifier_pointer(name));
    else if (name != nullptr && as_decl(name)->name != nullptr)
      error("invalid use of incomplete typedef `%s'", identifier_pointer(as_decl(name)->name));
    else
      error(errmsg, "");
    return;
  }
}

// ---- Compatibility ---------------------------------------------------------

int comptypes(tree type1, tree type2) {
  // Grades two types: 0 incompatible, 1 compatible, 2 compatible with a doubt that the caller may
  // warn about. An erroneous type counts as compatible, so one mistake does not cause further
  // messages.
  tree t1 = type1, t2 = type2;
  if (t1 == t2 || t1->code == error_mark || t2->code == error_mark)
    return 1;
  // An enumeration is compared as the integer type of its width and signedness. Two different
  // enumerations that are both 32 bits and unsigned thus meet at the same node and give 1.
  if (t1->code == enumeral_type)
    t1 = type_for_size(as_type(t1)->precision, type_unsigned(t1));
  if (t2->code == enumeral_type)
    t2 = type_for_size(as_type(t2)->precision, type_unsigned(t2));
  // type_for_size yields null when no standard type has a suitable width, so this test must
  // precede the uses below.
  if (t1 == nullptr || t2 == nullptr)
    return 0;
  if (t1 == t2)
    return 1;
  if (t1->code != t2->code)
    return 0;
  // Qualifiers must agree exactly at this level. Callers that want them ignored pass main
  // variants, as comp_target_types does.
  if (t1->readonly != t2->readonly || t1->volatile_flag != t2->volatile_flag)
    return 0;
  if (main_variant(t1) == main_variant(t2))
    return 1;

  switch (t1->code) {
  case pointer_type:
    return t1->type == t2->type ? 1 : comptypes(t1->type, t2->type);
  case function_type:
    return function_types_compatible_p(t1, t2);
  case array_type: {
    int val = 1;
    if (t1->type != t2->type) {
      val = comptypes(t1->type, t2->type);
      if (val == 0)
        return 0;
    }
    tree d1 = as_type(t1)->domain, d2 = as_type(t2)->domain;
    // An array with unspecified bounds agrees with one of any length, so `int[]` and `int[5]` get
    // the grade of their elements.
    if (d1 == nullptr || d2 == nullptr || d1 == d2)
      return val;
    tree min1 = as_type(d1)->min, max1 = as_type(d1)->max;
    tree min2 = as_type(d2)->min, max2 = as_type(d2)->max;
    // Bounds that are not constants cannot be compared here and are accepted.
    if (min1 == nullptr || max1 == nullptr || min2 == nullptr || max2 == nullptr ||
        min1->code != integer_cst || max1->code != integer_cst || min2->code != integer_cst ||
        max2->code != integer_cst)
      return val;
    // Compares both words of each bound. `int[4]` and `int[5]` have upper bounds 3 and 4 and so
    // give 0.
    if (tree_int_cst_low(min1) != tree_int_cst_low(min2) ||
        tree_int_cst_high(min1) != tree_int_cst_high(min2) ||
        tree_int_cst_low(max1) != tree_int_cst_low(max2) ||
        tree_int_cst_high(max1) != tree_int_cst_high(max2))
      return 0;
    return val;
  }
  default:
    return 0;
  }
}

// Compares what two pointer types point to, ignoring the outermost qualifiers of the targets. A
// caller that cares about a lost const must check it separately. Grade 2 is still returned after
// the pedantic warning.
int comp_target_types(tree ttl, tree ttr) {
  int val = comptypes(main_variant(ttl->type), main_variant(ttr->type));
  if (val == 2 && pedantic)
    pedwarn("types are not quite compatible");
  return val;
}

// True if a parameter list could belong to a function declared without a prototype. An empty list
// passes; an entry without a type fails.
bool self_promoting_args_p(tree parms) {
  for (tree t = parms; t != nullptr; t = t->chain) {
    tree type = tree_value(t);
    if (type == nullptr)
      return 0;
    // A fixed-length list ends in void. One that ends in another type takes variable arguments and
    // is refused.
    if (t->chain == nullptr && type != void_type_node)
      return 0;
    if (main_variant(type) == float_type_node)
      return 0;
    if (promoting_integer_type_p(type))
      return 0;
  }
  return 1;
}

// ---- Common type -------------------------------------------------------------

tree common_type(tree t1, tree t2) {
  // Computes the type that two arithmetic types, or two types already found compatible, combine
  // to. It makes no promotions: short with short stays short, so operands should have gone through
  // default_conversion where C promotes them. If one type is erroneous, the other is returned.
  if (t1 == t2)
    return t1;
  if (t1->code == error_mark)
    return t2;
  if (t2->code == error_mark)
    return t1;

  // Merged before the enumerations are replaced below, since the integer types that replace them
  // do not carry those attributes.
  tree attributes = merge_attributes(t1, t2);

  if (t1->code == enumeral_type)
    t1 = type_for_size(as_type(t1)->precision, 1);
  if (t2->code == enumeral_type)
    t2 = type_for_size(as_type(t2)->precision, 1);

  tree_code code1 = t1->code, code2 = t2->code;

  // If either type is complex, so is the result, over the common type of the parts. An existing
  // complex type is reused when its part already has that type.
  if (code1 == complex_type || code2 == complex_type) {
    tree subtype1 = code1 == complex_type ? t1->type : t1;
    tree subtype2 = code2 == complex_type ? t2->type : t2;
    tree subtype = common_type(subtype1, subtype2);
    if (code1 == complex_type && t1->type == subtype)
      return build_type_attribute_variant(t1, attributes);
    if (code2 == complex_type && t2->type == subtype)
      return build_type_attribute_variant(t2, attributes);
    return build_type_attribute_variant(build_complex_type(subtype), attributes);
  }

  switch (code1) {
  case integer_type:
  case real_type:
    // A floating type wins over an integer type of any width; precision is compared only between
    // two of a kind.
    if (code1 == real_type && code2 != real_type)
      return build_type_attribute_variant(t1, attributes);
    if (code2 == real_type && code1 != real_type)
      return build_type_attribute_variant(t2, attributes);
    if (as_type(t1)->precision > as_type(t2)->precision)
      return build_type_attribute_variant(t1, attributes);
    if (as_type(t2)->precision > as_type(t1)->precision)
      return build_type_attribute_variant(t2, attributes);
    // The widths are equal from here on, so rank and sign decide. With 32-bit int and long, `long`
    // and `unsigned int` give unsigned long, and `int` and `unsigned int` give unsigned int.
    if (main_variant(t1) == long_unsigned_type_node || main_variant(t2) == long_unsigned_type_node)
      return build_type_attribute_variant(long_unsigned_type_node, attributes);
    if (main_variant(t1) == long_integer_type_node || main_variant(t2) == long_integer_type_node) {
      if (type_unsigned(t1) || type_unsigned(t2))
        return build_type_attribute_variant(long_unsigned_type_node, attributes);
      return build_type_attribute_variant(long_integer_type_node, attributes);
    }
    if (type_unsigned(t1))
      return build_type_attribute_variant(t1, attributes);
    return build_type_attribute_variant(t2, attributes);

  case pointer_type: {
    tree pointed_to_1 = t1->type, pointed_to_2 = t2->type;
    // The targets are combined without qualifiers, then the qualifiers of both are added: `const
    // int *` and `volatile int *` give `const volatile int *`.
    tree target = common_type(main_variant(pointed_to_1), main_variant(pointed_to_2));
    target = c_build_type_variant(target, pointed_to_1->readonly || pointed_to_2->readonly,
                                  pointed_to_1->volatile_flag || pointed_to_2->volatile_flag);
    return build_type_attribute_variant(build_pointer_type(target), attributes);
  }

  case array_type: {
    tree elt = common_type(t1->type, t2->type);
    // Reuses an input that already has the common element type and known bounds; otherwise builds
    // an array with whichever domain is present.
    if (elt == t1->type && as_type(t1)->domain != nullptr)
      return build_type_attribute_variant(t1, attributes);
    if (elt == t2->type && as_type(t2)->domain != nullptr)
      return build_type_attribute_variant(t2, attributes);
    tree domain = as_type(t1)->domain != nullptr ? as_type(t1)->domain : as_type(t2)->domain;
    return build_type_attribute_variant(build_array_type(elt, domain), attributes);
  }

  case function_type: {
    tree valtype = common_type(t1->type, t2->type);
    tree p1 = as_type(t1)->arg_types, p2 = as_type(t2)->arg_types;
    // If just one type has a parameter list, that list is used, and the type itself is returned
    // when its return type is already the common one.
    if (valtype == t1->type && p2 == nullptr)
      return build_type_attribute_variant(t1, attributes);
    if (valtype == t2->type && p1 == nullptr)
      return build_type_attribute_variant(t2, attributes);
    if (p1 == nullptr)
      return build_type_attribute_variant(build_function_type(valtype, p2), attributes);
    if (p2 == nullptr)
      return build_type_attribute_variant(build_function_type(valtype, p1), attributes);

    // Both have argument lists: merge them element by element.
    int len = list_length(p1);
    // Makes one empty entry for each parameter first, so the loop can fill them from the front and
    // keep the parameter order.
    tree newargs = nullptr;
    for (int i = 0; i < len; i++)
      newargs = tree_cons(nullptr, nullptr, newargs);
    tree n = newargs;
    for (; p1 != nullptr && p2 != nullptr; p1 = p1->chain, p2 = p2->chain, n = n->chain) {
      tree v1 = tree_value(p1), v2 = tree_value(p2);
      // An entry without a type takes the type from the other list.
      if (v1 == nullptr) {
        tree_value(n) = v2;
        continue;
      }
      if (v2 == nullptr) {
        tree_value(n) = v1;
        continue;
      }
      bool done = false;
      // Tries each side as the union. When a member fits the opposite type, that opposite type
      // becomes the parameter type, so a union holding an `int *` against a plain `int *` gives
      // `int *`.
      for (int side = 0; side < 2 && !done; side++) {
        tree u = side == 0 ? v1 : v2, other = side == 0 ? v2 : v1;
        if (u->code == union_type && u != other) {
          for (tree memb = as_type(u)->fields; memb != nullptr; memb = memb->chain)
            if (comptypes(memb->type, other)) {
              tree_value(n) = other;
              if (pedantic)
                pedwarn("function types not truly compatible in ANSI C");
              done = true;
              break;
            }
        }
      }
      if (!done)
        tree_value(n) = common_type(v1, v2);
    }
    return build_type_attribute_variant(build_function_type(valtype, newargs), attributes);
  }

  default:
    return build_type_attribute_variant(t1, attributes);
  }
}

tree qualify_type(tree type, tree like) {
  return c_build_type_variant(type, type->readonly || like->readonly,
                              type->volatile_flag || like->volatile_flag);
}

// ---- Default conversion ----------------------------------------------------

tree default_conversion(tree exp) {
  // Gives the type an operand has when used as a value: small integers are promoted, while arrays
  // and functions become pointers. Returns error_mark_node after reporting an error, and an
  // already erroneous operand unchanged.
  tree type = exp->type;
  tree_code code = type->code;
  if (code == error_mark)
    return exp;

  if (exp->code == const_decl)
    exp = as_decl(exp)->initial;
  else if (optimize && exp->code == var_decl && code != array_type) {
    // May replace a constant variable by its initial value when optimizing. Arrays are left out
    // because the code below needs the variable itself to take its address.
    exp = decl_constant_value(exp);
    type = exp->type;
  }

  // Strip no-op conversions and non-lvalue wrappers that keep the type.
  while (exp->code == non_lvalue_expr ||
         (exp->code == nop_expr && tree_operand(exp, 0)->type == exp->type))
    exp = tree_operand(exp, 0);

  if (code == enumeral_type) {
    int prec = as_type(type)->precision;
    int iprec = as_type(integer_type_node)->precision;
    // An enumeration narrower than int becomes signed int, which can hold all its values; one at
    // least as wide keeps its sign. In traditional mode the sign is always kept.
    int uns = (flag_traditional || prec >= iprec) ? type_unsigned(type) : 0;
    return convert(type_for_size(static_cast<unsigned>(prec > iprec ? prec : iprec), uns), exp);
  }

  if (promoting_integer_type_p(type)) {
    // An unsigned short becomes int when int is wider (16 against 32 bits), but unsigned int when
    // both have the same width, since int could not hold the upper half of its values.
    if (type_unsigned(type) &&
        (flag_traditional || as_type(type)->precision == as_type(integer_type_node)->precision))
      return convert(unsigned_type_node, exp);
    return convert(integer_type_node, exp);
  }

  if (flag_traditional && !flag_allow_single_precision && main_variant(type) == float_type_node)
    return convert(double_type_node, exp);

  if (code == void_type) {
    error("void value not ignored as it ought to be");
    return error_mark_node;
  }
  if (code == function_type)
    return build_unary_op(addr_expr, exp, 0);
  if (code == array_type) {
    // The pointer target takes the qualifiers of the element, of the array and, for a reference or
    // declaration, of the expression too, so an element reached through a const object remains
    // const.
    tree restype = type->type;
    int constp = restype->readonly || type->readonly;
    int volatilep = restype->volatile_flag || type->volatile_flag;
    char cls = tree_code_class(exp->code);
    if (cls == 'r' || cls == 'd') {
      constp |= exp->readonly;
      volatilep |= exp->volatile_flag;
    }
    if (restype->readonly != constp || restype->volatile_flag != volatilep)
      restype = c_build_type_variant(restype, constp, volatilep);

    // The address of a dereferenced pointer is that pointer, so only its type is changed.
    if (exp->code == indirect_ref)
      return convert(build_pointer_type(restype), tree_operand(exp, 0));

    // Only the last operand of a comma expression supplies the value. It is converted, and the
    // first is kept for its effects.
    if (exp->code == compound_expr) {
      tree op1 = default_conversion(tree_operand(exp, 1));
      return build(compound_expr, op1->type, tree_operand(exp, 0), op1);
    }

    // An array without storage has no address to give; a static constructor is the exception,
    // being laid out in memory.
    if (!lvalue_p(exp) && !(exp->code == constructor && exp->static_flag)) {
      error("invalid use of non-lvalue array");
      return error_mark_node;
    }

    tree ptrtype = build_pointer_type(restype);
    if (exp->code == var_decl) {
      tree adr = build1(addr_expr, ptrtype, exp);
      if (mark_addressable(exp) == 0)
        return error_mark_node;
      // The address can serve in a constant initialiser only if the variable has static storage.
      adr->constant = staticp(exp) ? 1 : 0;
      adr->side_effects = 0;
      return adr;
    }
    tree adr = build_unary_op(addr_expr, exp, 1);
    return convert(ptrtype, adr);
  }
  return exp;
}

// Returns the initial value of a read-only variable, or the declaration itself when a condition
// fails. The variable must not be public or volatile, and the initialiser must be a constant other
// than a constructor. Outside a function, or with pedantic set, no value is substituted, so such a
// variable does not pass for a constant expression.
tree decl_constant_value(tree decl) {
  tree init = as_decl(decl)->initial;
  if (!decl->public_flag && current_function_decl != nullptr && !pedantic && !decl->volatile_flag &&
      decl->readonly && !as_decl(decl)->decl_4 /* not an iterator */ && init != nullptr &&
      init->code != error_mark && init->constant && init->code != constructor &&
      as_decl(decl)->mode != BLKmode)
    return init;
  return decl;
}

// ---- Sizes and alignments ----------------------------------------------------

tree c_sizeof(tree type) {
  tree_code code = type->code;
  if (code == function_type) {
    if (pedantic || warn_pointer_arith)
      pedwarn("sizeof applied to a function type");
    return size_int(1);
  }
  // Functions and void count as one unit, with a pedantic warning, which gives arithmetic on `void
  // *` a step of 1.
  if (code == void_type) {
    if (pedantic || warn_pointer_arith)
      pedwarn("sizeof applied to a void type");
    return size_int(1);
  }
  if (code == error_mark)
    return size_int(1);
  if (as_type(type)->size == nullptr) {
    error("sizeof applied to an incomplete type");
    return size_int(0);
  }
  // Sizes are held in bits and are rounded up to whole chars: with 8-bit chars, 96 bits give 12
  // and 9 bits give 2.
  tree t =
      size_binop(ceil_div_expr, as_type(type)->size, size_int(as_type(char_type_node)->precision));
  // A size that does not fit its type is marked as overflowed, so that users of the constant can
  // detect it.
  if (t->code == integer_cst && force_fit_type(t, 0)) {
    set_tree_overflow(t, true);
    set_tree_constant_overflow(t, true);
  }
  return t;
}

// Gives the same size as c_sizeof but silently, and without the overflow marks; an incomplete type
// gives 0.
tree c_sizeof_nowarn(tree type) {
  tree_code code = type->code;
  if (code == function_type || code == void_type || code == error_mark)
    return size_int(1);
  if (as_type(type)->size == nullptr)
    return size_int(0);
  return size_binop(ceil_div_expr, as_type(type)->size,
                    size_int(as_type(char_type_node)->precision));
}

// Element size for pointer arithmetic. An incomplete type gives 1 after the error, not 0 as in
// c_sizeof, so later scaling or division by it stays defined.
tree c_size_in_bytes(tree type) {
  tree_code code = type->code;
  if (code == function_type || code == void_type || code == error_mark)
    return size_int(1);
  if (as_type(type)->size == nullptr) {
    error("arithmetic on pointer to an incomplete type");
    return size_int(1);
  }
  tree t = size_binop(ceil_div_expr, as_type(type)->size, size_int(8));
  if (t->code == integer_cst)
    force_fit_type(t, 0);
  return t;
}

// Alignment in bytes from the stored value in bits, so 64 gives 8. A function type gets 4 and void
// gets 1, without reading their align fields.
tree c_alignof(tree type) {
  tree_code code = type->code;
  if (code == function_type)
    return size_int(32 / 8);
  if (code == void_type || code == error_mark)
    return size_int(1);
  return size_int(static_cast<uint32_t>(as_type(type)->align / 8));
}

// Alignment of an expression. A variable or field answers with the alignment of its declaration,
// which can differ from that of its type.
tree c_alignof_expr(tree expr) {
  if (expr->code == var_decl)
    return size_int(static_cast<uint32_t>(as_decl(expr)->align / 8));
  if (expr->code == component_ref) {
    tree field = tree_operand(expr, 1);
    if (field->code == field_decl && as_decl(field)->built_in) {
      error("`__alignof' applied to a bit-field");
      return size_int(1);
    }
    if (field->code == field_decl)
      return size_int(static_cast<uint32_t>(as_decl(field)->align / 8));
  }
  if (expr->code == indirect_ref) {
    tree t = tree_operand(expr, 0);
    tree best = t;
    int bestalign = as_type(t->type->type)->align;
    // Looks through pointer casts and keeps the strictest alignment of the types pointed to. For
    // `*(char *) p` with p an `int *` aligned to 32 bits, the answer is 4, not 1.
    while (t->code == nop_expr && tree_operand(t, 0)->type->code == pointer_type) {
      t = tree_operand(t, 0);
      int thisalign = as_type(t->type->type)->align;
      if (thisalign > bestalign) {
        best = t;
        bestalign = thisalign;
      }
    }
    return c_alignof(best->type->type);
  }
  return c_alignof(expr->type);
}

// ---- Integer types -----------------------------------------------------------

tree type_for_size(unsigned bits, int unsignedp) {
  // Finds a standard integer type for a width, or null. The first five rows need an exact match;
  // the last four take the first type that is wide enough. If no standard width is 24, a request
  // for 24 bits gets the 32-bit intSI type. As int comes first, it wins over a long of the same
  // width.
  struct row {
    tree *s, *u;
    bool at_most;
  };
  const row rows[] = {
      {&integer_type_node, &unsigned_type_node, false},
      {&signed_char_type_node, &unsigned_char_type_node, false},
      {&short_integer_type_node, &short_unsigned_type_node, false},
      {&long_integer_type_node, &long_unsigned_type_node, false},
      {&long_long_integer_type_node, &long_long_unsigned_type_node, false},
      {&intQI_type_node, &unsigned_intQI_type_node, true},
      {&intHI_type_node, &unsigned_intHI_type_node, true},
      {&intSI_type_node, &unsigned_intSI_type_node, true},
      {&intDI_type_node, &unsigned_intDI_type_node, true},
  };
  for (const row &r : rows) {
    tree t = unsignedp ? *r.u : *r.s;
    if (t == nullptr)
      continue;
    unsigned prec = as_type(t)->precision;
    if (r.at_most ? bits <= prec : bits == prec)
      return t;
  }
  return nullptr;
}

// Finds a standard type by machine mode: integers first, in table order, then the floating types,
// then a pointer to char for the pointer mode. Signedness matters only for the integer rows. Null
// means that no type has the mode.
tree type_for_mode(int mode, int unsignedp) {
  tree *const rows[][2] = {
      {&integer_type_node, &unsigned_type_node},
      {&signed_char_type_node, &unsigned_char_type_node},
      {&short_integer_type_node, &short_unsigned_type_node},
      {&long_integer_type_node, &long_unsigned_type_node},
      {&long_long_integer_type_node, &long_long_unsigned_type_node},
      {&intQI_type_node, &unsigned_intQI_type_node},
      {&intHI_type_node, &unsigned_intHI_type_node},
      {&intSI_type_node, &unsigned_intSI_type_node},
      {&intDI_type_node, &unsigned_intDI_type_node},
  };
  for (auto &r : rows) {
    tree t = *r[unsignedp ? 1 : 0];
    if (t != nullptr && as_type(t)->mode == mode)
      return t;
  }
  for (tree *p : {&float_type_node, &double_type_node, &long_double_type_node})
    if (*p != nullptr && as_type(*p)->mode == mode)
      return *p;
  if (mode == pointer_mode()) {
    (void)unsignedp;
    return build_pointer_type(char_type_node);
  }
  return nullptr;
}

// Maps a signed standard type to its unsigned partner. A match returns the plain standard node,
// without the qualifiers of the argument; a type not in the table comes back unchanged.
tree unsigned_type(tree type) {
  tree t = main_variant(type);
  if (same_node(t, signed_char_type_node) || same_node(t, char_type_node))
    return unsigned_char_type_node;
  tree *const pairs[][2] = {
      {&integer_type_node, &unsigned_type_node},
      {&short_integer_type_node, &short_unsigned_type_node},
      {&long_integer_type_node, &long_unsigned_type_node},
      {&long_long_integer_type_node, &long_long_unsigned_type_node},
      {&intDI_type_node, &unsigned_intDI_type_node},
      {&intSI_type_node, &unsigned_intSI_type_node},
      {&intHI_type_node, &unsigned_intHI_type_node},
      {&intQI_type_node, &unsigned_intQI_type_node},
  };
  for (auto &p : pairs)
    if (same_node(t, *p[0]))
      return *p[1];
  return type;
}

tree signed_type(tree type) {
  tree t = main_variant(type);
  // Plain char maps to signed char here and to unsigned char in unsigned_type, so a round trip
  // does not restore it.
  if (same_node(t, unsigned_char_type_node) || same_node(t, char_type_node))
    return signed_char_type_node;
  tree *const pairs[][2] = {
      {&unsigned_type_node, &integer_type_node},
      {&short_unsigned_type_node, &short_integer_type_node},
      {&long_unsigned_type_node, &long_integer_type_node},
      {&long_long_unsigned_type_node, &long_long_integer_type_node},
      {&unsigned_intDI_type_node, &intDI_type_node},
      {&unsigned_intSI_type_node, &intSI_type_node},
      {&unsigned_intHI_type_node, &intHI_type_node},
      {&unsigned_intQI_type_node, &intQI_type_node},
  };
  for (auto &p : pairs)
    if (same_node(t, *p[0]))
      return *p[1];
  return type;
}

tree signed_or_unsigned_type(int unsignedp, tree type) {
  tree_code c = type->code;
  // Types that are not integral, such as pointers and floating types, are returned unchanged.
  if (c != integer_type && c != enumeral_type && c != boolean_type && c != char_type)
    return type;
  tree *const rows[][2] = {
      {&signed_char_type_node, &unsigned_char_type_node},
      {&integer_type_node, &unsigned_type_node},
      {&short_integer_type_node, &short_unsigned_type_node},
      {&long_integer_type_node, &long_unsigned_type_node},
      {&long_long_integer_type_node, &long_long_unsigned_type_node},
  };
  // Matches by width, not identity. Where int and long are both 32 bits, an unsigned long asked
  // for as signed becomes int, because that row comes first.
  for (auto &r : rows)
    if (*r[0] != nullptr && as_type(type)->precision == as_type(*r[0])->precision)
      return unsignedp ? *r[1] : *r[0];
  return type;
}

// Adds qualifiers to a type. For an array they must also reach the elements: const applied to
// `int[3]` builds an array of `const int`, and recursion handles arrays of arrays.
tree c_build_type_variant(tree type, int constp, int volatilep) {
  if (type->code == array_type) {
    tree real_main_variant = main_variant(type);
    // Builds the new array on the obstack of its main variant, so the two have the same lifetime.
    // The matching pop must follow on the same path.
    push_obstacks(as_type(real_main_variant)->obstack, as_type(real_main_variant)->obstack);
    type = build_array_type(c_build_type_variant(type->type, constp, volatilep),
                            as_type(type)->domain);
    // The array type obtained may live on another obstack. It is then copied before its main
    // variant is set, so the write does not alter a node used elsewhere, and the cached pointer
    // and reference types, which belong to the original, are cleared.
    if (as_type(type)->obstack != as_type(real_main_variant)->obstack) {
      type = copy_node(type);
      as_type(type)->pointer_to_this = as_type(type)->reference_to_this = nullptr;
    }
    as_type(type)->main_variant = real_main_variant;
    pop_obstacks();
  }
  return build_type_variant(type, constp, volatilep);
}

// Number of bits needed to hold an integer constant, with one more for the sign when unsignedp is
// 0. The value 5 needs 3 bits unsigned and 4 signed.
int min_precision(tree value, int unsignedp) {
  // A negative value needs as many magnitude bits as its complement: -128 becomes 127, which takes
  // 7 bits, so 8 with the sign. -1 becomes 0 and needs 1.
  if (tree_int_cst_sgn(value) < 0)
    value = fold(build1(bit_not_expr, value->type, value));
  int log;
  // Zero is handled apart because the shift loops below would count one bit for it.
  if (integer_zerop(value)) {
    log = 0;
  } else if (tree_int_cst_high(value) != 0) {
    // The highest set bit is in the upper word, so the 32 bits of the lower word are added: an
    // upper word of 1 gives 33. The unsigned copy makes the right shift bring in zeros, so the
    // loop ends.
    uint32_t h = static_cast<uint32_t>(tree_int_cst_high(value));
    int l = 0;
    while (h >>= 1)
      l++;
    log = 32 + l + 1;
  } else {
    uint32_t lo = tree_int_cst_low(value);
    int l = 0;
    while (lo >>= 1)
      l++;
    log = l + 1;
  }
  return log + (unsignedp ? 0 : 1);
}
