// Initializer values: bringing a value to the type of the object it
// initializes, deciding whether it is a valid load-time constant, and storing
// a declaration's initial value.
#include "c/c-lang.h"
#include "c/c-tree.h"
#include "base/flags.h"
#include "base/services.h"
#include "target/target-facts.h"
#include "tree/fold-const.h"
#include "tree/tree.h"

namespace {

// Comparing main variants makes qualifiers drop out, so a const char element is treated like a
// plain char one.
tree main_variant(tree t) {
  return as_type(t)->main_variant;
}

// The two wide character types may be null, and each is tested for that before it is compared.
bool char_type_p(tree t) {
  tree mv = main_variant(t);
  return mv == char_type_node || mv == signed_char_type_node || mv == unsigned_char_type_node ||
         (unsigned_wchar_type_node != nullptr && mv == unsigned_wchar_type_node) ||
         (signed_wchar_type_node != nullptr && mv == signed_wchar_type_node);
}

bool aggregate_code(tree_code c) {
  return c == array_type || c == record_type || c == union_type || c == qual_union_type;
}

// The two checks of a value for static storage.
tree check_constant_value(tree inside, int require_constant) {
  // The constant flag is checked first. A value can carry it and still fail the load-time test
  // below, which is why there are two messages.
  if (require_constant && !inside->constant) {
    error_init("initializer element%s is not constant", " for `%s'", nullptr);
    return error_mark_node;
  }
  // The value's own type goes in as the end type, so address arithmetic that ends in an integer
  // narrower than a pointer is refused.
  if (require_constant && initializer_constant_valid_p(inside, inside->type) == nullptr) {
    error_init("initializer element%s is not computable at load time", " for `%s'", nullptr);
    return error_mark_node;
  }
  return inside;
}

} // namespace

tree digest_init(tree type, tree init, int require_constant, int constructor_constant) {
  if (init == error_mark_node || init->code == error_mark)
    return init;
  // An object of the error type was reported when it was declared.
  if (type->code == error_mark || init->type->code == error_mark)
    return error_mark_node;
  tree inside_init = init;
  // Only this copy loses the wrapper. The scalar path further down converts the original init
  // instead.
  if (inside_init->code == non_lvalue_expr)
    inside_init = tree_operand(inside_init, 0);
  tree_code code = type->code;

  // Character arrays from strings.
  if (code == array_type && char_type_p(type->type) && inside_init->code == string_cst) {
    tree typ1 = main_variant(type->type);
    // A string that already has the array's type is returned at once, without the width and length
    // checks below.
    if (inside_init->type != nullptr &&
        comptypes(main_variant(inside_init->type), main_variant(type)))
      return inside_init;
    // A string without a type counts as narrow.
    tree str_elt = inside_init->type != nullptr ? main_variant(inside_init->type->type) : nullptr;
    bool wide = str_elt != nullptr && str_elt != char_type_node;
    int char_prec = as_type(char_type_node)->precision;
    if (wide && as_type(typ1)->precision == char_prec) {
      error_init("char-array%s initialized from wide string", " `%s'", nullptr);
      return error_mark_node;
    }
    if (!wide && as_type(typ1)->precision != char_prec) {
      error_init("int-array%s initialized from non-wide string", " `%s'", nullptr);
      return error_mark_node;
    }
    // The string node is retyped in place, not copied, so whoever else holds this node sees the
    // array type too.
    inside_init->type = type;
    tree size = as_type(type)->size;
    if (as_type(type)->domain != nullptr && size != nullptr && size->code == integer_cst) {
      // The size is in bits and is rounded up to bytes. The terminator may be dropped: a narrow
      // string of length 4 needs 3 bytes, so a 24-bit array takes it quietly and a 16-bit one
      // draws the warning. The string is returned either way.
      int bytes = static_cast<int>((tree_int_cst_low(size) + 7) / 8);
      int term = wide ? as_type(wchar_type_node)->precision / 8 : 1;
      if (bytes < as_string(inside_init)->length - term)
        pedwarn_init("initializer-string for array of chars%s is too long", " `%s'", nullptr);
    }
    return inside_init;
  }

  // A value of the same type (or an array or function for a pointer).
  tree itype = inside_init->type;
  if (itype != nullptr &&
      (comptypes(main_variant(itype), main_variant(type)) ||
       (code == array_type && comptypes(itype, type)) ||
       (code == pointer_type && (itype->code == array_type || itype->code == function_type) &&
        comptypes(itype->type, type->type)))) {
    // An array given for a pointer, such as an int array for a pointer to int, has to be converted
    // before the constant checks, which then judge the converted value. An array given for an
    // array must be a string or a constructor.
    if (code == pointer_type && (itype->code == array_type || itype->code == function_type))
      inside_init = default_conversion(inside_init);
    else if (code == array_type && inside_init->code != string_cst &&
             inside_init->code != constructor) {
      error_init("array%s initialized from non-constant array expression", " `%s'", nullptr);
      return error_mark_node;
    }

    // The replacement comes before the constant checks, so they see what decl_constant_value
    // returns and not the variable itself.
    if (optimize && inside_init->code == var_decl)
      inside_init = decl_constant_value(inside_init);

    // Under pedantic a comma expression is reported whichever way the test goes: an error if some
    // part is not constant, otherwise a pedwarn. With flag_pedantic_errors the value is dropped as
    // well.
    if (require_constant && pedantic && inside_init->code == compound_expr) {
      inside_init = valid_compound_expr_initializer(inside_init, inside_init->type);
      if (inside_init == error_mark_node)
        error_init("initializer element%s is not constant", " for `%s'", nullptr);
      else
        pedwarn_init("initializer element%s is not constant", " for `%s'", nullptr);
      if (flag_pedantic_errors)
        inside_init = error_mark_node;
    } else {
      inside_init = check_constant_value(inside_init, require_constant);
    }
    return inside_init;
  }

  // Scalars.
  if (code == integer_type || code == real_type || code == pointer_type || code == enumeral_type ||
      code == complex_type) {
    inside_init = convert_for_assignment(type, init, "initialization", nullptr, nullptr, 0);
    if (inside_init == error_mark_node)
      return inside_init;
    return check_constant_value(inside_init, require_constant);
  }

  // Aggregates.
  if (as_type(type)->size != nullptr && as_type(type)->size->code != integer_cst) {
    error_init("variable-sized object%s may not be initialized", " `%s'", nullptr);
    return error_mark_node;
  }

  // Traditionally a scalar initializes the first scalar member.  The element
  // of a structure or union names the member it initializes, as a braced
  // initializer's does: the writers of constructors find a union's member
  // only that way.
  if (flag_traditional) {
    // Walks down through first members, building one constructor per level: top keeps the
    // outermost and prev the innermost built so far. For a structure whose first member is a
    // structure starting with an int, the value 5 ends up inside two nested constructors.
    tree top = nullptr, prev = nullptr, prev_member = nullptr, otype = type;
    while (aggregate_code(otype->code)) {
      tree temp = build(constructor, otype, nullptr, nullptr);
      if (prev == nullptr)
        top = temp;
      else
        tree_operand(prev, 1) = build_tree_list(prev_member, temp);
      prev = temp;
      if (otype->code == array_type) {
        prev_member = nullptr;
        otype = otype->type;
      } else if (as_type(otype)->fields != nullptr) {
        prev_member = as_type(otype)->fields;
        otype = prev_member->type;
      } else {
        error_init("invalid initializer%s", " for `%s'", nullptr);
        return error_mark_node;
      }
    }
    if (prev != nullptr) {
      // The loop stopped at a type that is not an aggregate, so this recursion does not enter the
      // loop again.
      tree_operand(prev, 1) = build_tree_list(
          prev_member, digest_init(otype, init, require_constant, constructor_constant));
      return top;
    }
  }

  error_init("invalid initializer%s", " for `%s'", nullptr);
  return error_mark_node;
}

// The result has three meanings. Null means not valid at load time, null_pointer_node means a
// constant that involves no address, and any other tree is the object whose address the value is
// based on. The sum and difference cases depend on telling the last two apart.
tree initializer_constant_valid_p(tree value, tree endtype) {
  switch (value->code) {
  case constructor:
    if ((value->type->code == record_type || value->type->code == union_type) && value->constant &&
        tree_operand(value, 1) != nullptr)
      return initializer_constant_valid_p(tree_value(tree_operand(value, 1)), endtype);
    // pop_init_level sets static_flag only on a constructor whose elements stayed both constant
    // and simple.
    return value->static_flag ? null_pointer_node : nullptr;

  case integer_cst:
  case real_cst:
  case string_cst:
  case complex_cst:
    return null_pointer_node;

  case addr_expr:
    return tree_operand(value, 0);

  case non_lvalue_expr:
    return initializer_constant_valid_p(tree_operand(value, 0), endtype);

  case convert_expr:
  case nop_expr: {
    tree op = tree_operand(value, 0);
    tree_code tc = value->type->code, oc = op->type->code;
    if (tc == pointer_type && oc == pointer_type)
      return initializer_constant_valid_p(op, endtype);
    if (tc == real_type && oc == real_type)
      return initializer_constant_valid_p(op, endtype);
    if (tc == integer_type && oc == integer_type) {
      // An address survives only between integers of equal precision. When the precision changes,
      // a plain number still passes but an address base becomes null.
      if (as_type(value->type)->precision == as_type(op->type)->precision)
        return initializer_constant_valid_p(op, endtype);
      return initializer_constant_valid_p(op, endtype) == null_pointer_node ? null_pointer_node
                                                                            : nullptr;
    }
    // An address must fit whole in the integer: a 32-bit pointer may go to a 32-bit integer but
    // not to a 16-bit one.
    if (tc == integer_type && oc == pointer_type &&
        as_type(value->type)->precision >= as_type(op->type)->precision)
      return initializer_constant_valid_p(op, endtype);
    if (tc == pointer_type && oc == integer_type &&
        as_type(op->type)->precision >= as_type(value->type)->precision)
      return initializer_constant_valid_p(op, endtype);
    if (tc == union_type)
      return initializer_constant_valid_p(op, endtype);
    return nullptr;
  }

  case plus_expr: {
    // endtype is handed down unchanged through the recursion, so this tests the type the whole
    // value ends in, not that of the sum.
    if (endtype->code == integer_type && as_type(endtype)->precision < pointer_size())
      return nullptr;
    tree valid0 = initializer_constant_valid_p(tree_operand(value, 0), endtype);
    tree valid1 = initializer_constant_valid_p(tree_operand(value, 1), endtype);
    // At most one operand may be an address: &a + 4 yields a, while the sum of two addresses is
    // refused.
    if (valid0 == null_pointer_node)
      return valid1;
    if (valid1 == null_pointer_node)
      return valid0;
    return nullptr;
  }

  case minus_expr: {
    if (endtype->code == integer_type && as_type(endtype)->precision < pointer_size())
      return nullptr;
    tree valid0 = initializer_constant_valid_p(tree_operand(value, 0), endtype);
    tree valid1 = initializer_constant_valid_p(tree_operand(value, 1), endtype);
    // A number may be taken from an address, but 4 - &a is refused.
    if (valid1 == null_pointer_node)
      return valid0;
    // Two addresses with the same base differ by a plain number, so the base cancels out. The
    // bases are compared as nodes.
    if (valid0 != nullptr && valid0 == valid1)
      return null_pointer_node;
    return nullptr;
  }

  default:
    return nullptr;
  }
}

// Both sides of each comma must pass, even though the left value is discarded. The result is the
// rightmost operand without the comma: (1, 2) gives 2.
tree valid_compound_expr_initializer(tree value, tree endtype) {
  if (value->code == compound_expr) {
    if (valid_compound_expr_initializer(tree_operand(value, 0), endtype) == error_mark_node)
      return error_mark_node;
    return valid_compound_expr_initializer(tree_operand(value, 1), endtype);
  }
  if (!value->constant && initializer_constant_valid_p(value, endtype) == nullptr)
    return error_mark_node;
  return value;
}

void store_init_value(tree decl, tree init) {
  tree type = decl->type;
  if (type->code == error_mark)
    return;
  // digest_init's messages take the variable's name from the spelling stack, so the name must be
  // pushed before the call and the old depth restored after it. The name is pushed only when the
  // stack is empty.
  int depth = start_decl_spelling(decl);
  tree value = digest_init(type, init, decl->static_flag, decl->static_flag || pedantic);
  end_decl_spelling(depth);
  // A rejected value is stored too, as the error mark.
  as_decl(decl)->initial = value;
  // Looks through wrappers that leave the type unchanged, for the warning's sake only: the stored
  // initial value keeps them.
  while (
      (value->code == nop_expr || value->code == convert_expr || value->code == non_lvalue_expr) &&
      tree_operand(value, 0)->type == value->type)
    value = tree_operand(value, 0);
  constant_expression_warning(value);
}
