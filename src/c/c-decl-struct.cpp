// Structures, unions and enumerations: tag references, definitions, field
// checking and layout, the sorted field table, enumerator values and the
// precision of an enumeration.

#include <cstdlib>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "c/c-decl-internal.h"
#include "c/c-lang.h"
#include "c/c-tree.h"
#include "base/flags.h"
#include "base/state-reset.h"
#include "driver/toplev.h"
#include "expand/stmt.h"
#include "tree/fold-const.h"
#include "tree/stor-layout.h"
#include "tree/storage.h"

namespace {

tree enum_next_value;
int enum_overflow;

void reset_enum_state() {
  enum_next_value = nullptr;
  enum_overflow = 0;
}
state_reset_registration reset_enums(state_scope::translation_unit, reset_enum_state,
                                     "c-decl enumerations");

// The main variant of a type (the error mark stands for itself).
tree main_variant(tree t) {
  return t->code == error_mark ? t : as_type(t)->main_variant;
}

bool promoting_integer_type_p(tree t) {
  if (t->code != integer_type)
    return false;
  tree m = main_variant(t);
  return m == char_type_node || m == signed_char_type_node || m == unsigned_char_type_node ||
         m == short_integer_type_node || m == short_unsigned_type_node;
}

// Strips the conversions that keep the machine mode.
tree strip_mode_nops(tree t) {
  while ((t->code == nop_expr || t->code == convert_expr || t->code == non_lvalue_expr) &&
         tree_operand(t, 0) != error_mark_node &&
         as_type(t->type)->mode == as_type(tree_operand(t, 0)->type)->mode)
    t = tree_operand(t, 0);
  return t;
}

// Strips the conversions that keep the type.
tree strip_type_nops(tree t) {
  while ((t->code == nop_expr || t->code == convert_expr || t->code == non_lvalue_expr) &&
         tree_operand(t, 0)->type == t->type)
    t = tree_operand(t, 0);
  return t;
}

// The tag name of a structure or union for messages.
const char *tag_text(tree t) {
  tree tag = as_type(t)->name;
  if (tag && tag->code == type_decl)
    tag = as_decl(tag)->name;
  return tag ? identifier_pointer(tag) : "(anonymous)";
}

} // namespace

tree xref_tag(tree_code code, tree name) {
  tree ref = lookup_tag(code, name, current_binding_level, 0);
  if (ref)
    return ref;

  push_obstacks_nochange();
  if ((current_binding_level == global_binding_level || in_parm_level_p()) &&
      allocation_temporary_p())
    end_temporary_allocation();

  ref = make_node(code);
  if (code == enumeral_type) {
    if (pedantic)
      pedwarn("ANSI C forbids forward references to `enum' types");
    type_node *r = as_type(ref);
    const type_node *u = as_type(unsigned_type_node);
    r->mode = u->mode;
    r->align = u->align;
    r->precision = u->precision;
    r->min = u->min;
    r->max = u->max;
    ref->unsigned_flag = 1;
  }
  pushtag(name, ref);
  pop_obstacks();
  return ref;
}

namespace {

// The type that a second definition of a tag defines.  The first definition
// stands: objects, members and types already laid out by it keep their
// layout, and later uses of the tag still mean it.  The second body gets a
// type of its own, named for the messages but not bound to the tag, so that
// only the declarators of its own declaration use it.
tree redefined_tag_type(tree_code code, tree name) {
  tree t = make_node(code);
  as_type(t)->name = name;
  set_c_type_being_defined(t, true);
  return t;
}

} // namespace

tree start_struct(tree_code code, tree name) {
  // A structure defined at file scope is permanent; so is one defined in a
  // parameter list, which is part of a function type (see push_parm_decl).
  push_obstacks_nochange();
  if (current_binding_level == global_binding_level || in_parm_level_p())
    end_temporary_allocation();

  tree ref = nullptr;
  if (name)
    ref = lookup_tag(code, name, current_binding_level, 1);
  if (ref && ref->code == code) {
    if (as_type(ref)->fields) {
      error(code == union_type ? "redefinition of `union %s'" : "redefinition of `struct %s'",
            identifier_pointer(name));
      return redefined_tag_type(code, name);
    }
    set_c_type_being_defined(ref, true);
    return ref;
  }
  ref = make_node(code);
  pushtag(name, ref);
  set_c_type_being_defined(ref, true);
  return ref;
}

tree grokfield(const char *, int, tree declarator, tree declspecs, tree width) {
  push_obstacks_nochange();
  tree value = grokdeclarator(declarator, declspecs, width ? 4 : 3, 0);
  finish_decl(value, nullptr, nullptr);
  as_decl(value)->initial = width;
  return value;
}

int field_decl_cmp(const void *xp, const void *yp) {
  tree x, y;
  std::memcpy(&x, xp, sizeof x);
  std::memcpy(&y, yp, sizeof y);
  tree xn = as_decl(x)->name;
  tree yn = as_decl(y)->name;
  if (xn == yn)
    return 0;
  if (xn == nullptr)
    return -1;
  if (yn == nullptr)
    return 1;
  return reinterpret_cast<uintptr_t>(xn) < reinterpret_cast<uintptr_t>(yn) ? -1 : 1;
}

namespace {

// Lays out a declaration of the level that waited for t, now complete: an
// object of type t is compiled, an array of t gets its size.
void complete_decl_of_type(tree decl, tree t, int toplevel) {
  if (decl->type == t && decl->code != type_decl) {
    layout_decl(decl, 0);
    rest_of_decl_compilation(decl, nullptr, toplevel, 0);
    if (!toplevel)
      expand_decl(decl);
    --current_binding_level->n_incomplete;
  } else if (decl->type->code == array_type && as_type(decl->type)->size == nullptr) {
    tree element = decl->type->type;
    while (element->code == array_type)
      element = element->type;
    if (element == t)
      layout_array_type(decl->type);
  }
}

// The declarations of the current level that waited for t, most recent first.
// At file scope, in a translation unit without errors, only the declarations
// bound with an incomplete type can be waiting, and one whose type has since
// got a size (or is a function type) never waits again: those walked are the
// file scope's incomplete declarations, and they are dropped once complete.
// An error can give a bound declaration another type, and a tag with an empty
// body can be finished twice: then every name of the level is walked.
void complete_decls_of_type(tree t, int toplevel, bool refinished) {
  if (!toplevel || errorcount != 0 || refinished) {
    for (tree decl = current_binding_level->names; decl; decl = decl->chain)
      complete_decl_of_type(decl, t, toplevel);
    return;
  }
  std::vector<tree> &pending = file_scope_incomplete_decls();
  for (size_t i = pending.size(); i-- > 0;)
    complete_decl_of_type(pending[i], t, toplevel);
  std::erase_if(pending, [](tree decl) {
    tree type = decl->type;
    return type->code == function_type || as_type(type)->size != nullptr;
  });
}

} // namespace

tree finish_struct(tree t, tree fieldlist, tree attributes) {
  int toplevel = global_binding_level == current_binding_level;
  // A second body for a tag that had an empty one finishes the same type again.
  bool refinished = as_type(t)->size != nullptr;

  as_type(t)->size = nullptr;
  decl_attributes(t, attributes, nullptr);

  for (tree x = fieldlist; x; x = x->chain)
    if (as_decl(x)->name)
      break;

  if (in_parm_level_p()) {
    if (!(t->code == union_type && as_type(t)->name == nullptr)) {
      const char *msg =
          t->code == union_type ? "union defined inside parms" : "structure defined inside parms";
      if (pedantic)
        pedwarn("%s", msg);
      else if (!flag_traditional)
        warning("%s", msg);
    }
  }

  int old_momentary = suspend_momentary();

  if (fieldlist == nullptr && pedantic)
    pedwarn(t->code == union_type ? "union has no members" : "structure has no members");

  for (tree x = fieldlist; x; x = x->chain) {
    declaration_node *xd = as_decl(x);
    xd->context = t;
    if (as_type(t)->packed)
      set_decl_packed(x, true);
    xd->field_width = 0;

    tree xt = x->type;
    if (x->readonly) {
      t->tree_1 = 1;
    } else {
      tree t1 = xt;
      while (t1->code == array_type)
        t1 = t1->type;
      if ((t1->code == record_type || t1->code == union_type) && c_type_fields_readonly(t1))
        t->tree_1 = 1;
    }
    if (x->volatile_flag)
      t->tree_2 = 1;
    if (c_decl_variable_size(x))
      set_c_type_variable_size(t, true);

    if (xt == t)
      error("nested redefinition of `%s'", tag_text(t));

    tree width = xd->initial;
    if (width) {
      width = strip_mode_nops(width);
      xd->initial = width;
      if (width->code != integer_cst) {
        error_with_decl(x, "bit-field `%s' width not an integer constant");
        xd->initial = nullptr;
      } else {
        constant_expression_warning(width);
      }
    }
    width = xd->initial;

    if (width && xt->code != integer_type && xt->code != enumeral_type) {
      error_with_decl(x, "bit-field `%s' has invalid type");
      xd->initial = nullptr;
    }
    if (xd->initial && pedantic && main_variant(xt) != integer_type_node &&
        main_variant(xt) != unsigned_type_node &&
        !(xt->code == enumeral_type && type_precision(xt) == type_precision(integer_type_node)))
      pedwarn_with_decl(x, "bit-field `%s' type invalid in ANSI C");

    if (xd->initial) {
      width = xd->initial;
      if (tree_int_cst_sgn(width) < 0) {
        error_with_decl(x, "negative width in bit-field `%s'");
        xd->initial = nullptr;
      } else if (tree_int_cst_high(width) != 0 ||
                 tree_int_cst_low(width) > static_cast<uint32_t>(type_precision(xt))) {
        pedwarn_with_decl(x, "width of `%s' exceeds its type");
        xd->initial = nullptr;
      } else if (tree_int_cst_low(width) == 0 && xd->name != nullptr) {
        error_with_decl(x, "zero width for bit-field `%s'");
        xd->initial = nullptr;
      }
    }

    if (xd->initial) {
      int w = static_cast<int>(tree_int_cst_low(xd->initial));
      xd->field_width = w;
      xd->built_in = 1; // a bit-field
      if (w == 0) {
        int minimum = (target_flags & target_fact_bits::long64) ? 64 : 32;
        if (xd->align < minimum)
          xd->align = minimum;
        if (xd->align < as_type(xt)->align)
          xd->align = as_type(xt)->align;
      }
    } else if (xt != error_mark_node) {
      int min_align = decl_packed(x) ? 8 : as_type(xt)->align;
      if (xd->align < min_align)
        xd->align = min_align;
    }
    xd->initial = nullptr;
  }

  // Duplicate members: a member whose name an earlier one kept has is
  // reported and dropped.
  std::unordered_set<tree> names;
  if (fieldlist && as_decl(fieldlist)->name)
    names.insert(as_decl(fieldlist)->name);
  for (tree x = fieldlist; x && x->chain;) {
    tree next = x->chain;
    tree name = as_decl(next)->name;
    bool dup = name && !names.insert(name).second;
    if (dup) {
      error_with_decl(next, "duplicate member `%s'");
      x->chain = next->chain;
    } else {
      x = next;
    }
  }

  as_type(t)->fields = fieldlist;
  layout_type(t);

  int len = list_length(fieldlist);
  if (len >= 16) {
    // The count, then the fields: the pointers follow the int unaligned, so
    // they are sorted apart and copied in.
    std::vector<tree> sorted;
    for (tree x = fieldlist; x; x = x->chain)
      sorted.push_back(x);
    std::qsort(sorted.data(), sorted.size(), sizeof(tree), field_decl_cmp);
    size_t bytes = sizeof(int) + sizeof(tree) * sorted.size();
    char *space = allocation_temporary_p() ? savealloc(static_cast<int>(bytes))
                                           : oballoc(static_cast<int>(bytes));
    std::memcpy(space, &len, sizeof len);
    std::memcpy(space + sizeof(int), sorted.data(), sizeof(tree) * sorted.size());
    as_type(t)->lang_specific = space;
  }

  for (tree x = main_variant(t); x; x = as_type(x)->next_variant) {
    as_type(x)->fields = as_type(t)->fields;
    as_type(x)->lang_specific = as_type(t)->lang_specific;
    as_type(x)->align = as_type(t)->align;
  }

  for (tree x = fieldlist; x; x = x->chain) {
    declaration_node *xd = as_decl(x);
    if (!xd->built_in)
      continue;
    tree xt = x->type;
    if (xt->code != integer_type && xt->code != enumeral_type)
      continue;
    int width = xd->field_width;
    if (promoting_integer_type_p(xt) || width < type_precision(integer_type_node)) {
      if (type_unsigned(xt) &&
          (flag_traditional || (type_precision(xt) == type_precision(integer_type_node) &&
                                width == type_precision(xt))))
        x->type = unsigned_type_node;
      else
        x->type = integer_type_node;
    }
  }

  if (as_type(t)->transparent_union &&
      (fieldlist == nullptr || as_type(t)->mode != as_decl(fieldlist)->mode)) {
    as_type(t)->transparent_union = 0;
    warning("cannot make `%s' a transparent union", tag_text(t));
  }

  if (current_binding_level->n_incomplete != 0)
    complete_decls_of_type(t, toplevel, refinished);

  resume_momentary(old_momentary);
  rest_of_type_compilation(t, toplevel);
  pop_obstacks();
  return t;
}

void layout_array_type(tree t) {
  if (t->type->code == array_type)
    layout_array_type(t->type);
  layout_type(t);
}

tree start_enum(tree name) {
  tree enumtype = nullptr;
  if (name)
    enumtype = lookup_tag(enumeral_type, name, current_binding_level, 1);

  push_obstacks_nochange();
  if (current_binding_level == global_binding_level || in_parm_level_p())
    end_temporary_allocation();

  if (enumtype == nullptr || enumtype->code != enumeral_type) {
    enumtype = make_node(enumeral_type);
    pushtag(name, enumtype);
  } else if (as_type(enumtype)->values != nullptr) {
    error("redeclaration of `enum %s'", identifier_pointer(name));
    enumtype = redefined_tag_type(enumeral_type, name);
  }
  set_c_type_being_defined(enumtype, true);
  enum_next_value = integer_zero_node;
  enum_overflow = 0;
  return enumtype;
}

tree build_enumerator(tree name, tree value) {
  if (value)
    value = strip_type_nops(value);
  if (value) {
    if (value->code == integer_cst) {
      value = default_conversion(value);
      constant_expression_warning(value);
    } else {
      error("enumerator value for `%s' not integer constant", identifier_pointer(name));
      value = nullptr;
    }
  }
  if (value == nullptr) {
    value = enum_next_value;
    if (enum_overflow)
      error("overflow in enumeration values");
  }

  if (pedantic && !int_fits_type_p(value, integer_type_node)) {
    pedwarn("ANSI C restricts enumerator values to range of `int'");
    value = integer_zero_node;
  }

  enum_next_value = build_binary_op(plus_expr, value, integer_one_node, 0);
  enum_overflow = tree_int_cst_lt(enum_next_value, value);

  int precision = type_precision(value->type);
  if (precision < type_precision(integer_type_node))
    precision = type_precision(integer_type_node);
  tree type = type_for_size(
      static_cast<unsigned>(precision),
      type_unsigned(value->type) &&
          (flag_traditional || type_precision(value->type) >= type_precision(integer_type_node)));
  tree decl = build_decl(const_decl, name, type);
  as_decl(decl)->initial = value;
  value = copy_node(value);
  value->type = type;
  as_decl(decl)->initial = value;
  pushdecl(decl);
  return saveable_tree_cons(decl, value, nullptr);
}

tree finish_enum(tree enumtype, tree values, tree attributes) {
  int toplevel = global_binding_level == current_binding_level;
  if (in_parm_level_p())
    warning("enum defined inside parms");
  decl_attributes(enumtype, attributes, nullptr);

  tree minnode, maxnode;
  if (values == error_mark_node) {
    minnode = maxnode = integer_zero_node;
  } else {
    minnode = maxnode = values ? tree_value(values) : integer_zero_node;
    for (tree pair = values; pair; pair = pair->chain) {
      tree value = tree_value(pair);
      if (tree_int_cst_lt(maxnode, value))
        maxnode = value;
      if (tree_int_cst_lt(value, minnode))
        minnode = value;
    }
  }
  as_type(enumtype)->min = minnode;
  as_type(enumtype)->max = maxnode;
  enumtype->unsigned_flag = tree_int_cst_sgn(minnode) >= 0;

  int unsignedp = type_unsigned(enumtype);
  int lowprec = min_precision(minnode, unsignedp);
  int highprec = min_precision(maxnode, unsignedp);
  int precision = lowprec > highprec ? lowprec : highprec;
  int int_precision = type_precision(integer_type_node);

  if (precision > 64) {
    // No standard type is wider than 64 bits.
    error("enumeration values exceed range of largest integer");
    precision = 64;
  }
  if (flag_short_enums || as_type(enumtype)->packed || precision > int_precision)
    as_type(enumtype)->precision = static_cast<uint8_t>(
        type_precision(type_for_size(static_cast<unsigned>(precision), unsignedp)));
  else
    as_type(enumtype)->precision = static_cast<uint8_t>(int_precision);

  as_type(enumtype)->size = nullptr;
  layout_type(enumtype);

  if (values != error_mark_node) {
    for (tree pair = values; pair; pair = pair->chain) {
      tree enu = tree_purpose(pair);
      enu->type = enumtype;
      as_decl(enu)->size = as_type(enumtype)->size;
      if (enu->code != function_decl)
        as_decl(enu)->align = as_type(enumtype)->align;
      tree_purpose(pair) = as_decl(enu)->name;
    }
    as_type(enumtype)->values = values;
  }

  for (tree t = main_variant(enumtype); t; t = as_type(t)->next_variant) {
    type_node *v = as_type(t);
    const type_node *e = as_type(enumtype);
    v->values = e->values;
    v->min = e->min;
    v->max = e->max;
    v->size = e->size;
    v->mode = e->mode;
    v->precision = e->precision;
    v->align = e->align;
    t->unsigned_flag = enumtype->unsigned_flag;
  }

  rest_of_type_compilation(enumtype, toplevel);
  pop_obstacks();
  return enumtype;
}
