// Expression building: member selection, indirection, subscripts, calls with
// their argument conversions, the unary operators, and the lvalue rules that
// go with them.
#include <cstring>

#include "c/c-lang.h"
#include "c/c-tree.h"
#include "base/flags.h"
#include "base/services.h"
#include "expand/function.h"
#include "tree/fold-const.h"
#include "tree/tree.h"

namespace {

// Built-in function codes that a call turns into an abs_expr.
constexpr int abs_function_code = 2;
constexpr int fabs_function_code = 3;
constexpr int labs_function_code = 4;

// A variable declared with the "iterator" storage class.
bool iterator_decl_p(tree decl) {
  // On a variable, the general-purpose flag decl_4 holds the iterator mark. readonly_warning reads
  // it to choose its wording.
  return as_decl(decl)->decl_4;
}

// The sorted member table of a structure with many members: a count, then
// the members sorted by the address of their name.
int sorted_field_count(const void *table) {
  // Copied out with memcpy because the table is raw bytes behind a void pointer, with no struct
  // type to read it through.
  int len;
  std::memcpy(&len, table, sizeof len);
  return len;
}

// Entry i starts right after the count, with no padding. With a 4-byte int and 8-byte pointers,
// entry 2 is at byte 4 + 16 = 20, which is not pointer-aligned, so the entry is copied and not
// dereferenced in place. The caller must keep i below the stored count.
tree sorted_field(const void *table, int i) {
  tree t;
  std::memcpy(
      &t, static_cast<const char *>(table) + sizeof(int) + sizeof(tree) * static_cast<size_t>(i),
      sizeof t);
  return t;
}

// Gives the type without its qualifiers. The reference builders use it as the node's type and
// carry const and volatile as flags on the node.
tree main_variant(tree t) {
  return as_type(t)->main_variant;
}

// Enumerations, booleans and characters count as integers here. build_array_ref uses this to spot
// swapped operands, and convert_arguments uses it to choose conversion warnings.
bool integral_code(tree_code c) {
  return c == integer_type || c == enumeral_type || c == boolean_type || c == char_type;
}

// Conversions that ++ and -- accept as operands. build_unary_op looks through them or stores back
// through them.
bool is_cast_code(tree_code c) {
  return c == nop_expr || c == convert_expr || c == float_expr || c == fix_trunc_expr ||
         c == fix_floor_expr || c == fix_round_expr || c == fix_ceil_expr;
}

tree field_name(tree field) {
  return as_decl(field)->name;
}

// ---- Member selection --------------------------------------------------------

// A member of an unnamed structure or union member among the first count
// entries of the sorted table.
tree lookup_in_unnamed(const void *table, int count, tree component, tree *indirect) {
  for (int i = 0; i < count; i++) {
    tree f = sorted_field(table, i);
    tree ftype = f->type;
    // An unnamed entry of another type has no members to search.
    if (ftype->code != record_type && ftype->code != union_type)
      continue;
    tree junk = nullptr;
    tree anon = lookup_field(ftype, component, &junk);
    if (anon != nullptr) {
      *indirect = f;
      return anon;
    }
  }
  return nullptr;
}

} // namespace

// Finds the member whose name node is component, comparing names by address and not by text.
// Returns null if there is none. *indirect is set to null for a direct member, or to the unnamed
// member that must be selected first. Types with a sorted table are bisected; the others are
// walked along their field chain.
tree lookup_field(tree type, tree component, tree *indirect) {
  tree field = nullptr;
  const void *table = as_type(type)->lang_specific;
  *indirect = nullptr;
  if (table != nullptr) {
    // The unnamed members sort first; the named ones are searched by halves.
    int len = sorted_field_count(table);
    // A null name has the lowest address, so the unnamed entries form a prefix of the table. They
    // must be kept out of the bisection, since their order says nothing about what they contain.
    int unnamed = 0;
    while (unnamed < len && field_name(sorted_field(table, unnamed)) == nullptr)
      unnamed++;
    int bot = unnamed, top = len;
    while (bot < top) {
      // The candidates are always in [bot, top). With 2 unnamed entries out of 10, the first probe
      // is 2 + 8 / 2 = 6; a lower name moves bot to 7, a higher one moves top to 6.
      int half = bot + (top - bot) / 2;
      tree probe = sorted_field(table, half);
      if (field_name(probe) == component)
        return probe;
      // This must be the same address order that the table was sorted by, or present members would
      // be missed.
      if (reinterpret_cast<uintptr_t>(field_name(probe)) < reinterpret_cast<uintptr_t>(component))
        bot = half + 1;
      else
        top = half;
    }
    // Named members take priority here: the unnamed ones are searched when the bisection finds
    // nothing.
    return lookup_in_unnamed(table, unnamed, component, indirect);
  }
  // Without a table, members are tried in declaration order, going into each unnamed structure or
  // union as it is met. If the chain runs out, field is null and that is what gets returned.
  for (field = as_type(type)->fields; field != nullptr; field = field->chain) {
    if (field_name(field) == nullptr) {
      tree ftype = field->type;
      if (ftype->code == record_type || ftype->code == union_type) {
        tree junk = nullptr;
        tree anon = lookup_field(ftype, component, &junk);
        if (anon != nullptr) {
          *indirect = field;
          return anon;
        }
      }
      continue;
    }
    if (field_name(field) == component)
      break;
  }
  return field;
}

// Builds datum.component. Any failure is reported and gives error_mark_node, except that an
// operand or member already of the error type gives it silently, so one mistake is not reported
// twice.
tree build_component_ref(tree datum, tree component) {
  tree type = datum->type;
  tree_code code = type->code;

  if (datum->code == compound_expr) {
    // (a, b).x becomes (a, b.x), so the selection applies to the operand that supplies the value
    // and a is still evaluated first.
    tree value = build_component_ref(tree_operand(datum, 1), component);
    return build(compound_expr, value->type, tree_operand(datum, 0), value);
  }
  if (datum->code == cond_expr)
    return build_conditional_expr(tree_operand(datum, 0),
                                  build_component_ref(tree_operand(datum, 1), component),
                                  build_component_ref(tree_operand(datum, 2), component));

  if (code != record_type && code != union_type) {
    if (code != error_mark)
      error("request for member `%s' in something not a structure or union",
            identifier_pointer(component));
    return error_mark_node;
  }
  // A structure that was declared but not yet defined has no size, and so no members to look up.
  if (as_type(type)->size == nullptr) {
    incomplete_type_error(nullptr, type);
    return error_mark_node;
  }

  tree indirect = nullptr;
  tree field = lookup_field(type, component, &indirect);
  if (field == nullptr) {
    error(code == record_type ? "structure has no member named `%s'"
                              : "union has no member named `%s'",
          identifier_pointer(component));
    return error_mark_node;
  }
  if (field->type == error_mark_node || field->type->code == error_mark)
    return error_mark_node;

  // The member was found inside an unnamed one, so the unnamed member is selected first and that
  // reference replaces datum. Its qualifiers are merged here so that the outer reference built
  // below inherits them.
  if (indirect != nullptr) {
    tree ref = fold(build(component_ref, indirect->type, datum, indirect));
    ref->readonly = datum->readonly || indirect->readonly;
    ref->volatile_flag = datum->volatile_flag || indirect->volatile_flag;
    datum = ref;
  }
  tree ref = fold(build(component_ref, field->type, datum, field));
  // A member of a const object is const even if declared without it, and a const member stays
  // const in a plain object. The same holds for volatile.
  if (datum->readonly || field->readonly)
    ref->readonly = 1;
  if (datum->volatile_flag || field->volatile_flag)
    ref->volatile_flag = 1;
  return ref;
}

// ---- Indirection ---------------------------------------------------------------

tree build_indirect_ref(tree ptr, const char *errorstring) {
  tree pointer = default_conversion(ptr);
  tree type = pointer->type;

  if (type->code == pointer_type) {
    // *&x folds straight to x, provided the types match exactly. A mismatch means that the pointer
    // was converted, and dropping the indirection would lose that. Under flag_volatile the
    // indirection is kept so that the access is marked below.
    if (pointer->code == addr_expr && !flag_volatile &&
        tree_operand(pointer, 0)->type == type->type)
      return tree_operand(pointer, 0);

    tree t = type->type;
    tree ref = build1(indirect_ref, main_variant(t), pointer);
    // An array of unknown bound has no size either, but it is let through because it can still be
    // subscripted.
    if (as_type(t)->size == nullptr && t->code != array_type) {
      error("dereferencing pointer to incomplete type");
      return error_mark_node;
    }
    if (t->code == void_type)
      warning("dereferencing `void *' pointer");
    // The node has the unqualified type, so the qualifiers of the pointed-to type must be put on
    // it as flags. A volatile access also counts as a side effect, which keeps it from being
    // dropped as unused.
    ref->readonly = t->readonly;
    ref->side_effects = t->volatile_flag || pointer->side_effects || flag_volatile;
    ref->volatile_flag = t->volatile_flag;
    return ref;
  }
  if (pointer != error_mark_node && type->code != error_mark)
    error("invalid type argument of `%s'", errorstring);
  return error_mark_node;
}

// ---- Subscripts ----------------------------------------------------------------

tree build_array_ref(tree array, tree index) {
  if (index == nullptr) {
    error("subscript missing in array reference");
    return error_mark_node;
  }
  if (array->type == error_mark_node || index->type == error_mark_node ||
      array->type->code == error_mark || index->type->code == error_mark)
    return error_mark_node;

  // An array reached through a pointer is already in memory, so it takes the pointer path below.
  if (array->type->code == array_type && array->code != indirect_ref) {
    // This has to be tested before default_conversion, which would promote a char index and hide
    // its type.
    if (warn_char_subscripts && main_variant(index->type) == char_type_node)
      warning("array subscript has type `char'");

    index = default_conversion(index);
    if (index->type->code != integer_type) {
      error("array subscript is not an integer");
      return error_mark_node;
    }

    tree elt = array->type->type;
    tree domain = as_type(array->type)->domain;
    // These cases need address arithmetic, so the array must live in memory: a variable index,
    // elements of variable size, or a constant outside the domain, such as 12 in an array indexed
    // 0 to 9. Otherwise an array declared register can stay where it is.
    if (index->code != integer_cst ||
        (as_type(elt)->size != nullptr && as_type(elt)->size->code != integer_cst) ||
        (domain != nullptr && !int_fits_type_p(index, domain))) {
      if (mark_addressable(array) == 0)
        return error_mark_node;
    }

    if (pedantic && !lvalue_p(array)) {
      pedwarn("ANSI C forbids subscripting non-lvalue array");
    } else if (pedantic) {
      // Strips member selections to find the variable underneath, so that s.a[1] is diagnosed when
      // s was declared register.
      tree foo = array;
      while (foo->code == component_ref)
        foo = tree_operand(foo, 0);
      if (foo->code == var_decl && as_decl(foo)->regdecl)
        pedwarn("ANSI C forbids subscripting non-lvalue array");
    }

    tree rval = build(array_ref, main_variant(elt), array, index);
    // Element qualifiers come from the element type, and those of the whole array from its node.
    // Both apply to the element.
    rval->readonly |= elt->readonly | array->readonly;
    rval->side_effects |= elt->volatile_flag | array->side_effects;
    rval->volatile_flag |= elt->volatile_flag | array->volatile_flag;
    return require_complete_type(fold(rval));
  }

  tree ar = default_conversion(array);
  tree ind = default_conversion(index);
  // C allows 2[p] as well as p[2]. If the first operand is an integer the two are swapped, so the
  // checks below expect the pointer in ar.
  if (integral_code(ar->type->code)) {
    tree temp = ar;
    ar = ind;
    ind = temp;
  }
  if (ar == error_mark_node)
    return ar;
  if (ar->type->code != pointer_type) {
    error("subscripted value is neither array nor pointer");
    return error_mark_node;
  }
  if (ind->type->code != integer_type) {
    error("array subscript is not an integer");
    return error_mark_node;
  }
  return build_indirect_ref(build_binary_op(plus_expr, ar, ind, 0), "array indexing");
}

// ---- Calls -----------------------------------------------------------------------

tree build_function_call(tree function, tree params) {
  tree name = nullptr, assembler_name = nullptr;

  // Removes wrappers that leave the type unchanged, so that a function declaration beneath them is
  // recognized and its name can appear in messages.
  while ((function->code == nop_expr || function->code == convert_expr ||
          function->code == non_lvalue_expr) &&
         tree_operand(function, 0)->type == function->type)
    function = tree_operand(function, 0);

  tree fundecl = nullptr;
  if (function->code == function_decl) {
    name = as_decl(function)->name;
    assembler_name = as_decl(function)->assembler_name;
    fundecl = function;
    // The address is formed directly, without mark_addressable, so an ordinary call does not by
    // itself flag the function as having its address taken.
    function = build1(addr_expr,
                      build_pointer_type(build_type_variant(function->type, function->readonly,
                                                            function->volatile_flag)),
                      function);
  } else {
    function = default_conversion(function);
  }

  tree fntype = function->type;
  if (fntype->code == error_mark)
    return error_mark_node;
  if (!(fntype->code == pointer_type && fntype->type->code == function_type)) {
    error("called object is not a function");
    return error_mark_node;
  }
  fntype = fntype->type;

  // The conversion comes first because the format check and the built-in replacement below both
  // work on the converted arguments.
  tree coerced_params = convert_arguments(as_type(fntype)->arg_types, params, name, fundecl);

  if (warn_format && (name != nullptr || assembler_name != nullptr))
    check_function_format(name, assembler_name, coerced_params);

  if (function->code == addr_expr && tree_operand(function, 0)->code == function_decl &&
      as_decl(tree_operand(function, 0))->built_in) {
    int code = as_decl(tree_operand(function, 0))->built_in_code;
    if (code == abs_function_code || code == labs_function_code || code == fabs_function_code) {
      // A call such as abs() has no argument to apply the operator to, so it yields a zero
      // constant.
      if (coerced_params == nullptr)
        return integer_zero_node;
      return build_unary_op(abs_expr, tree_value(coerced_params), 0);
    }
  }

  tree value_type = fntype->type;
  tree result = build(call_expr, value_type, function, coerced_params, nullptr);
  // A call may do anything, so it is kept even when its value is unused.
  result->side_effects = 1;
  // void is a valid result type, so it bypasses the completeness check.
  if (value_type == void_type_node)
    return result;
  return require_complete_type(result);
}

// Converts the actual arguments in values and returns them as a new list. typelist is walked in
// step with them. A void entry in it closes a fixed parameter list; when the list simply runs out,
// or is null, the remaining arguments get the default promotions. name may be null and is used for
// messages.
tree convert_arguments(tree typelist, tree values, tree name, tree fundecl) {
  tree typetail = typelist, valtail;
  tree result = nullptr;
  int parmnum = 0;

  for (valtail = values; valtail != nullptr; valtail = valtail->chain, parmnum++) {
    tree type = typetail != nullptr ? tree_value(typetail) : nullptr;
    tree val = tree_value(valtail);

    // Reaching the closing void with an argument still in hand means too many were passed. The
    // rest are dropped, and typetail stays on the void entry, so the "too few" test after the loop
    // does not fire.
    if (type == void_type_node) {
      if (name != nullptr)
        error("too many arguments to function `%s'", identifier_pointer(name));
      else
        error("too many arguments to function");
      break;
    }

    if (val->code == non_lvalue_expr)
      val = tree_operand(val, 0);
    // Arrays and functions are passed as pointers, and must become pointers before the
    // completeness check.
    if (val->type->code == array_type || val->type->code == function_type)
      val = default_conversion(val);
    val = require_complete_type(val);

    if (type != nullptr && type->code == error_mark) {
      // A parameter of the error type was reported with its declaration.
      result = tree_cons(nullptr, val, result);
    } else if (type != nullptr) {
      tree parmval;
      if (as_type(type)->size == nullptr) {
        // With the parameter's type incomplete there is nothing to convert to, so the value is
        // passed as it stands.
        error("type of formal parameter %d is incomplete", parmnum + 1);
        parmval = val;
      } else {
        // These warnings point out where the prototype makes the argument differ from what an
        // unprototyped call would pass. They do not change the value.
        if (warn_conversion) {
          tree vtype = val->type;
          bool int_parm = integral_code(type->code);
          bool int_val = integral_code(vtype->code);
          if (int_parm && vtype->code == real_type)
            warn_for_assignment("%s as integer rather than floating due to prototype", nullptr,
                                name, parmnum + 1);
          else if (type->code == complex_type && vtype->code == real_type)
            warn_for_assignment("%s as complex rather than floating due to prototype", nullptr,
                                name, parmnum + 1);
          else if (type->code == real_type && int_val)
            warn_for_assignment("%s as floating rather than integer due to prototype", nullptr,
                                name, parmnum + 1);
          else if (type->code == real_type && vtype->code == complex_type)
            warn_for_assignment("%s as floating rather than complex due to prototype", nullptr,
                                name, parmnum + 1);
          else if (type->code == real_type && vtype->code == real_type) {
            // Without a prototype a float argument is passed as double, so a parameter of float
            // precision is what makes the difference here.
            if (as_type(type)->precision == as_type(float_type_node)->precision)
              warn_for_assignment("%s as `float' rather than `double' due to prototype", nullptr,
                                  name, parmnum + 1);
          } else if (int_parm && int_val) {
            // The comparison is with the promoted type, not the argument's own. With 16-bit short
            // and 32-bit int, a short passed to a short parameter is compared as 16 against 32 and
            // gets the width warning.
            tree would_have_been = default_conversion(val);
            tree type1 = would_have_been->type;
            // The empty branches below are the silent cases, and their order matters. For an
            // unsigned int parameter, the constant 5 is silent because it fits, and an unsigned
            // char is silent because a narrower unsigned value keeps its value when widened. An
            // int variable reaches the final warning.
            if (type->code == enumeral_type && type == vtype) {
              // No warning when an enumeration is passed as itself.
            } else if (as_type(type)->precision != as_type(type1)->precision) {
              warn_for_assignment("%s with different width due to prototype", nullptr, name,
                                  parmnum + 1);
            } else if (type_unsigned(type) == type_unsigned(type1)) {
              // Same signedness: nothing to say.
            } else if (type->code == enumeral_type) {
            } else if (val->code == integer_cst && int_fits_type_p(val, type)) {
            } else if (val->code == nop_expr && tree_operand(val, 0)->code == integer_cst &&
                       int_fits_type_p(tree_operand(val, 0), type)) {
            } else if (as_type(vtype)->precision < as_type(type)->precision &&
                       type_unsigned(vtype)) {
            } else if (type_unsigned(type)) {
              warn_for_assignment("%s as unsigned due to prototype", nullptr, name, parmnum + 1);
            } else {
              warn_for_assignment("%s as signed due to prototype", nullptr, name, parmnum + 1);
            }
          }
        }
        // This is the conversion that an assignment to the parameter would make; parmnum + 1 gives
        // messages a number counted from 1.
        parmval = convert_for_assignment(type, val, nullptr, fundecl, name, parmnum + 1);
        // A parameter narrower than int is still passed as an int. The order matters: 300 passed
        // as an 8-bit unsigned char is first reduced to 44 and then widened, so the callee
        // receives 44.
        if ((type->code == integer_type || type->code == enumeral_type) &&
            as_type(type)->precision < as_type(integer_type_node)->precision)
          parmval = default_conversion(parmval);
      }
      result = tree_cons(nullptr, parmval, result);
    } else if (val->type->code == real_type &&
               as_type(val->type)->precision < as_type(double_type_node)->precision) {
      result = tree_cons(nullptr, convert(double_type_node, val), result);
    } else {
      result = tree_cons(nullptr, default_conversion(val), result);
    }

    // When the list has run out, typetail stays null and further arguments take the unprototyped
    // branches.
    if (typetail != nullptr)
      typetail = typetail->chain;
  }

  // A parameter other than the closing void is still waiting for an argument.
  if (typetail != nullptr && tree_value(typetail) != void_type_node) {
    if (name != nullptr)
      error("too few arguments to function `%s'", identifier_pointer(name));
    else
      error("too few arguments to function");
  }
  // Each argument was added at the front, so the list is put back into source order.
  return nreverse(result);
}

// ---- Unary operators -----------------------------------------------------------

tree build_unary_op(tree_code code, tree xarg, int noconvert) {
  tree arg = xarg;
  tree argtype = nullptr;
  tree_code typecode = arg->type->code;
  const char *errstring = nullptr;

  if (typecode == error_mark)
    return error_mark_node;
  // Enumerations obey the integer rules, so the cases test for integer_type alone. The node's own
  // type is unchanged.
  if (typecode == enumeral_type)
    typecode = integer_type;

  switch (code) {
  case convert_expr:
    if (!(typecode == integer_type || typecode == real_type || typecode == complex_type))
      errstring = "wrong type argument to unary plus";
    else if (!noconvert)
      arg = default_conversion(arg);
    break;

  case negate_expr:
    if (!(typecode == integer_type || typecode == real_type || typecode == complex_type))
      errstring = "wrong type argument to unary minus";
    else if (!noconvert)
      arg = default_conversion(arg);
    break;

  case bit_not_expr:
    if (typecode == complex_type) {
      // On a complex operand ~ means conjugation, so the operator code itself is replaced before
      // the final build.
      code = conj_expr;
      if (!noconvert)
        arg = default_conversion(arg);
    } else if (typecode != integer_type) {
      errstring = "wrong type argument to bit-complement";
    } else if (!noconvert) {
      arg = default_conversion(arg);
    }
    break;

  case abs_expr:
    if (!(typecode == integer_type || typecode == real_type || typecode == complex_type))
      errstring = "wrong type argument to abs";
    else if (!noconvert)
      arg = default_conversion(arg);
    break;

  case conj_expr:
    if (!(typecode == integer_type || typecode == real_type || typecode == complex_type))
      errstring = "wrong type argument to conjugation";
    else if (!noconvert)
      arg = default_conversion(arg);
    break;

  case truth_not_expr:
    if (typecode != integer_type && typecode != real_type && typecode != pointer_type &&
        typecode != complex_type && typecode != array_type && typecode != function_type) {
      errstring = "wrong type argument to unary exclamation mark";
      break;
    }
    // The operand is turned into a truth value first, because inversion works on conditions and
    // not on arbitrary numbers or pointers.
    arg = truthvalue_conversion(arg);
    return invert_truthvalue(arg);

  case nop_expr:
    break;

  case realpart_expr:
    if (arg->code == complex_cst)
      return as_complex(arg)->real;
    if (arg->type->code == complex_type)
      return fold(build1(realpart_expr, arg->type->type, arg));
    // A non-complex value is its own real part; its imaginary part, in the next case, is a zero of
    // the same type.
    return arg;

  case imagpart_expr:
    if (arg->code == complex_cst)
      return as_complex(arg)->imag;
    if (arg->type->code == complex_type)
      return fold(build1(imagpart_expr, arg->type->type, arg));
    return convert(arg->type, integer_zero_node);

  case preincrement_expr:
  case postincrement_expr:
  case predecrement_expr:
  case postdecrement_expr: {
    // One path serves all four operators: incr picks the direction, and code later separates the
    // prefix forms from the postfix ones.
    bool incr = code == preincrement_expr || code == postincrement_expr;
    tree val = unary_complex_lvalue(code, arg);
    if (val != nullptr)
      return val;

    if (typecode == complex_type) {
      // The operand is used twice below, once for each part, so it is stabilized to keep its side
      // effects from happening twice. Only the real part is stepped; the imaginary part is carried
      // over.
      arg = stabilize_reference(arg);
      tree real = build_unary_op(realpart_expr, arg, 1);
      tree imag = build_unary_op(imagpart_expr, arg, 1);
      return build(complex_expr, arg->type, build_unary_op(code, real, 1), imag);
    }

    if (typecode != pointer_type && typecode != integer_type && typecode != real_type) {
      errstring = incr ? "wrong type argument to increment" : "wrong type argument to decrement";
      break;
    }

    tree result_type = arg->type;
    // Works on the operand beneath any widening conversion. result_type keeps the original type,
    // and the finished expression is converted back to it.
    arg = get_unwidened(arg, nullptr);
    argtype = arg->type;

    tree inc;
    if (typecode == pointer_type) {
      tree target = result_type->type;
      if (as_type(target)->size == nullptr)
        error("%s of pointer to unknown structure", incr ? "increment" : "decrement");
      else if ((pedantic || warn_pointer_arith) &&
               (target->code == function_type || target->code == void_type))
        pedwarn("wrong type argument to %s", incr ? "increment" : "decrement");
      // A pointer moves by the size of what it points to, so with 4-byte int an int * steps by 4.
      inc = c_size_in_bytes(target);
    } else {
      inc = integer_one_node;
    }
    inc = convert(argtype, inc);

    // A cast operand: store through the conversion.
    while (is_cast_code(arg->code)) {
      pedantic_lvalue_warning(convert_expr);
      tree inner = tree_operand(arg, 0);
      // With the same kind of type and the same machine mode, the cast does not change the
      // representation, so the object beneath can be stepped directly. For (unsigned) i with an
      // int i, the loop goes on with i itself.
      if (arg->type->code == inner->type->code &&
          as_type(arg->type)->mode == as_type(inner->type)->mode) {
        arg = inner;
        continue;
      }
      tree incremented;
      tree stab = stabilize_reference(arg);
      // A prefix form reads the operand again after the store and so gives the new value. A
      // postfix form saves the value: its first use is inside the addition, before the store, so
      // the compound yields the old one.
      tree value =
          (code == preincrement_expr || code == predecrement_expr) ? stab : save_expr(stab);
      incremented = build(incr ? plus_expr : minus_expr, argtype, value, inc);
      incremented->side_effects = 1;
      tree modify = build_modify_expr(stab, nop_expr, incremented);
      tree compound = build(compound_expr, arg->type, modify, value);
      compound->used = 1;
      return compound;
    }

    if (!lvalue_or_else(arg, incr ? "increment" : "decrement"))
      return error_mark_node;
    // A const operand is diagnosed, but the expression is still built.
    if (arg->readonly)
      readonly_warning(arg, incr ? "increment" : "decrement");

    val = build(code, arg->type, arg, inc);
    val->side_effects = 1;
    tree conv = convert(result_type, val);
    if (conv->code != code)
      conv->static_flag = 1;
    return conv;
  }

  case addr_expr: {
    // &*p is simply p. If p is itself an lvalue it is wrapped, so that the result cannot be
    // assigned to.
    if (arg->code == indirect_ref) {
      tree op = tree_operand(arg, 0);
      if (lvalue_p(op))
        return non_lvalue(op);
      return op;
    }
    // &a[i] becomes a + i without reading the element. The array must be in memory for that.
    if (arg->code == array_ref) {
      if (mark_addressable(tree_operand(arg, 0)) == 0)
        return error_mark_node;
      return build_binary_op(plus_expr, tree_operand(arg, 0), tree_operand(arg, 1), 1);
    }
    tree val = unary_complex_lvalue(code, arg);
    if (val != nullptr)
      return val;

    // Functions and constant constructors are not lvalues by lvalue_p, yet their address may be
    // taken.
    if (!(arg->code == constructor && arg->constant) && typecode != function_type &&
        !lvalue_or_else(arg, "unary `&'"))
      return error_mark_node;

    argtype = arg->type;
    char cls = tree_code_class(arg->code);
    // Declarations and references carry const and volatile on the node. They are put back into the
    // type here, so that the address of a const object is a pointer to const.
    if (cls == 'd' || cls == 'r')
      argtype = c_build_type_variant(argtype, arg->readonly, arg->volatile_flag);
    argtype = build_pointer_type(argtype);

    if (mark_addressable(arg) == 0)
      return error_mark_node;

    tree addr;
    if (arg->code == component_ref) {
      tree field = tree_operand(arg, 1);
      // The address of a member is the address of its containing object plus an offset. The
      // recursion handles nested members, and also objects reached through a pointer.
      addr = build_unary_op(addr_expr, tree_operand(arg, 0), 0);
      // On a member, the built_in flag marks a bit-field, which has no address of its own.
      if (as_decl(field)->built_in) {
        error("attempt to take address of bit-field structure member `%s'",
              identifier_pointer(as_decl(field)->name));
        return error_mark_node;
      }
      tree bitpos = as_decl(field)->bitpos;
      // The conversion to the member's pointer type comes first, so the offset is added in bytes
      // and is not scaled. A member at bit 64 gives 64 / 8 = 8; one at bit 0 needs no addition.
      addr = convert(argtype, addr);
      if (!integer_zerop(bitpos)) {
        tree offset = size_binop(trunc_div_expr, bitpos, size_int(8));
        // The sum is a new node, so the constant flag of the base address is carried over to it.
        int cst = addr->constant;
        addr = fold(build(plus_expr, argtype, addr, convert(argtype, offset)));
        addr->constant = cst;
      }
    } else {
      addr = build1(code, argtype, arg);
    }
    // An object with static storage has an address fixed before the program runs. A function with
    // an enclosing context is excluded, because the address of a nested function may depend on its
    // frame.
    if (staticp(arg) && !(arg->code == function_decl && as_decl(arg)->context != nullptr))
      addr->constant = 1;
    return addr;
  }

  default:
    break;
  }

  if (errstring != nullptr) {
    error("%s", errstring);
    return error_mark_node;
  }
  if (argtype == nullptr)
    argtype = arg->type;
  return fold(build1(code, argtype, arg));
}

// ---- Lvalues -------------------------------------------------------------------

bool lvalue_p(tree ref) {
  switch (ref->code) {
  case realpart_expr:
  case imagpart_expr:
  case component_ref:
    return lvalue_p(tree_operand(ref, 0));
  case string_cst:
    return 1;
  case indirect_ref:
  case array_ref:
  case var_decl:
  case parm_decl:
  case result_decl:
  case error_mark:
    return ref->type->code != function_type && ref->type->code != method_type;
  default:
    return 0;
  }
}

// The checking form of lvalue_p: it reports a failure, and the caller just has to stop on zero.
int lvalue_or_else(tree ref, const char *string) {
  int win = lvalue_p(ref);
  if (!win)
    error("invalid lvalue in %s", string);
  return win;
}

// Moves an operator inside a comma or conditional operand: &(a, b) becomes (a, &b), and &(c ? x :
// y) becomes c ? &x : &y. Null means that the operand is neither, and the caller carries on with
// its own handling.
tree unary_complex_lvalue(tree_code code, tree arg) {
  if (arg->code == compound_expr) {
    tree real_result = build_unary_op(code, tree_operand(arg, 1), 0);
    pedantic_lvalue_warning(compound_expr);
    return build(compound_expr, real_result->type, tree_operand(arg, 0), real_result);
  }
  if (arg->code == cond_expr) {
    pedantic_lvalue_warning(cond_expr);
    return build_conditional_expr(tree_operand(arg, 0),
                                  build_unary_op(code, tree_operand(arg, 1), 0),
                                  build_unary_op(code, tree_operand(arg, 2), 0));
  }
  return nullptr;
}

// Silent unless pedantic is set. A code other than the conditional and compound ones is described
// as a cast.
void pedantic_lvalue_warning(tree_code code) {
  if (pedantic)
    pedwarn("ANSI C forbids use of %s expressions as lvalues", code == cond_expr ? "conditional"
                                                               : code == compound_expr ? "compound"
                                                                                       : "cast");
}

// Diagnoses a change to a read-only operand. string names the operation, such as "increment", and
// is built into a format that pedwarn then fills in with the variable's or member's name.
void readonly_warning(tree arg, const char *string) {
  char buf[80];
  std::snprintf(buf, sizeof buf, "%s", string);

  if (arg->code == component_ref) {
    // If the containing object is itself const, that object is blamed and not the member. The
    // recursion climbs outward until it reaches the one responsible.
    if (tree_operand(arg, 0)->type->readonly) {
      readonly_warning(tree_operand(arg, 0), string);
      return;
    }
    // The doubled percent sign survives this step as a single %s, which pedwarn replaces with the
    // member's name.
    std::snprintf(buf, sizeof buf, "%s of read-only member `%%s'", string);
    pedwarn(buf, identifier_pointer(as_decl(tree_operand(arg, 1))->name));
  } else if (arg->code == var_decl) {
    if (iterator_decl_p(arg)) {
      std::snprintf(buf, sizeof buf, "%s of iterator `%%s'", string);
      pedwarn(buf, identifier_pointer(as_decl(arg)->name));
    }
    std::snprintf(buf, sizeof buf, "%s of read-only variable `%%s'", string);
    pedwarn(buf, identifier_pointer(as_decl(arg)->name));
  } else {
    pedwarn("%s of read-only location", buf);
  }
}

// Makes sure that the object under exp can have its address taken, moving it out of a register if
// need be. Returns 0 after an error that must stop the caller, and 1 otherwise, including for
// expressions with nothing to mark.
int mark_addressable(tree exp) {
  tree x = exp;
  while (true) {
    switch (x->code) {
    case addr_expr:
    case component_ref:
    case array_ref:
    case realpart_expr:
    case imagpart_expr:
      // The address of a part requires the whole to be in memory, so the loop goes down to the
      // base object.
      x = tree_operand(x, 0);
      break;

    case constructor:
    case function_decl:
      x->addressable = 1;
      return 1;

    case var_decl:
    case const_decl:
    case parm_decl:
    case result_decl:
      // Once the variable is marked addressable this block is skipped, so repeated uses do not
      // repeat the message.
      if (as_decl(x)->regdecl && !x->addressable) {
        const char *name = as_decl(x)->name != nullptr ? identifier_pointer(as_decl(x)->name) : "";
        // A file-scope register variable (a hard register given by name) is
        // never public, yet it has no frame to move into: it is refused like
        // a public one.
        rtx home = as_decl(x)->rtl;
        bool global = x->public_flag || (x->code == var_decl && !as_decl(x)->context && home &&
                                         get_code(home) == REG);
        if (as_decl(x)->nonlocal) {
          if (global) {
            error("global register variable `%s' used in nested function", name);
            return 0;
          }
          // An ordinary register variable draws a pedantic diagnostic but is still moved to the
          // stack; the global ones above are refused.
          pedwarn("register variable `%s' used in nested function", name);
        } else {
          if (global) {
            error("address of global register variable `%s' requested", name);
            return 0;
          }
          if (x->type->code == record_type || x->type->code == union_type) {
            // On a structure or union type, tree_2 marks a volatile field, and such an object is
            // refused with its own message.
            if (x->type->tree_2) {
              error("cannot put object with volatile field into register");
              return 0;
            }
          }
          pedwarn("address of register variable `%s' requested", name);
        }
      }
      // The variable is given a memory home before the flag records that it has one.
      put_var_into_stack(x);
      x->addressable = 1;
      return 1;

    default:
      return 1;
    }
  }
}
