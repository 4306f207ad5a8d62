// DWARF type attributes and type entries: the choice between fundamental and
// user-defined types with or without modifiers, the subscript and
// enumerator encodings, and the writing of each type's entry exactly once,
// in its own scope, with the types whose scope is not open yet held back.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "output/dwarfout-internal.h"
#include "regalloc/reload.h"
#include "rtl/rtl.h"
#include "target/target-facts.h"
#include "tree/tree.h"

namespace {

// Types met while their scope was not open. pend_type appends to the list and
// output_pending_types_for_scope takes out those that fit the scope it is given. The array is
// owned here and may move when it grows.
tree *pending_types_list;
unsigned pending_types_allocated;
unsigned pending_types;

constexpr unsigned pending_types_increment = 64;

void reset_pending_types() {
  std::free(pending_types_list);
  pending_types_list = nullptr;
  pending_types_allocated = 0;
  pending_types = 0;
}

// Ties the reset to the translation unit, so that no tree pointer from one unit is still queued in
// the next.
state_reset_registration reset_dwarfout_types(state_scope::translation_unit, reset_pending_types,
                                              "dwarfout-types");

} // namespace

int type_is_fundamental(tree type) {
  switch (type->code) {
  case error_mark:
  // An error mark counts as fundamental. A pointer to an erroneous type thus takes the fundamental
  // path in type_attribute and gets code 0 from fundamental_type_code, instead of a label for a
  // type that has no entry.
  case void_type:
  case integer_type:
  case real_type:
  case complex_type:
  case boolean_type:
  case char_type:
    return 1;
  case enumeral_type:
  case pointer_type:
  case offset_type:
  case reference_type:
  case method_type:
  case file_type:
  case array_type:
  case set_type:
  case record_type:
  case union_type:
  case qual_union_type:
  case function_type:
  case lang_type:
    return 0;
  default:
    internal_error("type_is_fundamental: unhandled tree code");
  }
}

namespace {

// The name of a type given by its type declaration, or null.
const char *type_decl_name(tree type) {
  tree name = as_type(type)->name;
  if (!name || name->code != type_decl)
    return nullptr;
  tree id = as_decl(name)->name;
  return id && id->code == identifier_node ? identifier_pointer(id) : nullptr;
}

struct named_code {
  const char *name;
  unsigned code;
};

// Names that decide the code before precision is looked at. Plain "int" and "char" are not listed
// and are settled by their precision and signedness.
const named_code integer_type_names[] = {
    {"unsigned char", FT_unsigned_char},
    {"signed char", FT_signed_char},
    {"unsigned int", FT_unsigned_integer},
    {"short int", FT_short},
    {"short unsigned int", FT_unsigned_short},
    {"long int", FT_long},
    {"long unsigned int", FT_unsigned_long},
    {"long long int", FT_long_long},
    {"long long unsigned int", FT_unsigned_long_long},
};

// Callers pass a type that type_is_fundamental accepts; other codes end in an internal error.
unsigned fundamental_type_code(tree type) {
  switch (type->code) {
  case error_mark:
    return 0;
  case void_type:
    return FT_void;
  case complex_type:
    return FT_complex;
  case boolean_type:
    return FT_boolean;
  case char_type:
    return FT_char;
  case integer_type: {
    // The name goes first because precision alone can't separate types of equal width. Where int
    // and long are both 32 bits, "long int" still becomes FT_long.
    if (const char *name = type_decl_name(type))
      for (const named_code &n : integer_type_names)
        if (std::strcmp(name, n.name) == 0)
          return n.code;
    int precision = as_type(type)->precision;
    bool uns = type_unsigned(type);
    // Reached by types without a listed name. The order settles ties: if int and long have the
    // same precision, the integer codes win.
    if (precision == int_type_size())
      return uns ? FT_unsigned_integer : FT_integer;
    if (precision == long_type_size())
      return uns ? FT_unsigned_long : FT_long;
    if (precision == long_long_type_size)
      return uns ? FT_unsigned_long_long : FT_long_long;
    if (precision == short_type_size)
      return uns ? FT_unsigned_short : FT_short;
    if (precision == char_type_size)
      return uns ? FT_unsigned_char : FT_char;
    internal_error("fundamental_type_code: unhandled integer precision");
  }
  case real_type: {
    const char *name = type_decl_name(type);
    // Tested by name before precision, so a long double as wide as double still gets its own code.
    if (name && std::strcmp(name, "long double") == 0)
      return FT_ext_prec_float;
    int precision = as_type(type)->precision;
    if (precision == 64)
      return FT_dbl_prec_float;
    if (precision == 32)
      return FT_float;
    internal_error("fundamental_type_code: unhandled float precision");
  }
  default:
    internal_error("fundamental_type_code: unhandled tree code");
  }
}

// Strips the pointers and references, then the qualifiers: for "const char *" the result is plain
// char. Array and function types are not looked through.
tree root_type(tree type) {
  if (type->code == error_mark)
    return error_mark_node;
  while (type->code == pointer_type || type->code == reference_type)
    type = type->type;
  return type->code == error_mark ? error_mark_node : type_main_variant(type);
}

// Writes the modifiers from the outside in. The declaration's own const and volatile belong to the
// outermost level, so the recursion passes zeros. A const variable of type "const char *" gives
// MOD_const, MOD_pointer_to, MOD_const, that is 03 01 03.
void write_modifier_bytes(tree type, int decl_const, int decl_volatile) {
  if (type->code == error_mark)
    return;
  if (type->readonly || decl_const)
    dwarf_byte(MOD_const, dwarf_typemod_name(MOD_const));
  if (type->volatile_flag || decl_volatile)
    dwarf_byte(MOD_volatile, dwarf_typemod_name(MOD_volatile));
  if (type->code == pointer_type) {
    dwarf_byte(MOD_pointer_to, dwarf_typemod_name(MOD_pointer_to));
    write_modifier_bytes(type->type, 0, 0);
  } else if (type->code == reference_type) {
    dwarf_byte(MOD_reference_to, dwarf_typemod_name(MOD_reference_to));
    write_modifier_bytes(type->type, 0, 0);
  }
}

// Uses the uid of the main variant, so const, volatile and plain forms of a type all refer to one
// entry.
void type_label(char *buf, size_t size, tree type) {
  std::snprintf(buf, size, ".L_T%d", as_type(type_main_variant(type))->uid);
}

void user_def_type_attribute(tree type) {
  output_attribute_code(AT_user_def_type);
  char label[32];
  type_label(label, sizeof label, type);
  dwarf_4byte_label(label);
}

// The block holds the modifier bytes followed by a 2-byte code. For "const char *" that is 01 03
// and FT_char, 4 bytes in all. The block label is built from the entry number, so an entry can
// hold just one modified type attribute.
void mod_fund_type_attribute(tree type, int decl_const, int decl_volatile) {
  output_attribute_code(AT_mod_fund_type);
  block_labels b = begin_block(".L_t", false);
  write_modifier_bytes(type, decl_const, decl_volatile);
  unsigned code = fundamental_type_code(root_type(type));
  dwarf_2byte(code, dwarf_fund_type_name(code));
  end_block(b);
}

// Same layout as mod_fund_type_attribute, but the modifiers are followed by a 4-byte reference to
// the root type's entry.
void mod_u_d_type_attribute(tree type, int decl_const, int decl_volatile) {
  output_attribute_code(AT_mod_u_d_type);
  block_labels b = begin_block(".L_t", false);
  write_modifier_bytes(type, decl_const, decl_volatile);
  char label[32];
  type_label(label, sizeof label, root_type(type));
  dwarf_4byte_label(label);
  end_block(b);
}

// ---- Subscripts, bounds and enumerators --------------------------------------

void output_bound_representation(tree bound, unsigned dim, char kind) {
  switch (bound->code) {
  case error_mark:
    return;
  case integer_cst:
    dwarf_4byte(tree_int_cst_low(bound));
    return;
  case nop_expr:
  case save_expr_code: {
    // The saved expression may be wrapped in one conversion, which is removed to reach it.
    tree save = bound->code == nop_expr ? tree_operand(bound, 0) : bound;
    char begin[48], end[56];
    std::snprintf(begin, sizeof begin, ".L_b%u_%u_%c", current_dienum, dim, kind);
    std::snprintf(end, sizeof end, "%s_e", begin);
    dwarf_2byte_delta(end, begin);
    dwarf_define_label(begin);
    // Only upper bounds may be computed; a computed lower bound stops the compiler here.
    if (kind != 'u')
      internal_error("output_bound_representation: unhandled bound kind");
    // When optimizing, or when the saved value has no place yet, the block is left empty: its
    // labels coincide and its length is 0.
    if (!optimize && save->code == save_expr_code) {
      rtx rtl = tree_operand_rtx(save, 2);
      // The saved place may still name registers that reload has eliminated, so they are replaced
      // before the location is described.
      if (rtl)
        output_loc_descriptor(eliminate_regs(rtl, VOIDmode, nullptr));
    }
    dwarf_define_label(end);
    return;
  }
  default:
    internal_error("output_bound_representation: unhandled code");
  }
}

// Folds nested array types into one attribute, one subscript per dimension from the outermost in,
// then the element type. "int a[2][3]" gives a subscript with upper bound 1, one with upper bound
// 2, and FMT_ET with the type attribute of int.
void subscript_data_attribute(tree type) {
  output_attribute_code(AT_subscr_data);
  block_labels b = begin_block(".L_s", false);
  unsigned dim = 0;
  for (; type->code == array_type; type = type->type, dim++) {
    tree domain = as_type(type)->domain;
    if (domain) {
      tree lower = as_type(domain)->min;
      tree upper = as_type(domain)->max;
      // Adds 1 for an upper bound that is not constant and 2 for such a lower bound. Bounds 0 and
      // 9 give 0, FMT_FT_C_C; a constant 0 with a computed upper bound gives 1, FMT_FT_C_X.
      unsigned fmt = (upper && upper->code == integer_cst ? 0 : 1) +
                     (lower && lower->code == integer_cst ? 0 : 2);
      dwarf_byte(fmt, dwarf_fmt_byte_name(fmt));
      if (!type_is_fundamental(domain))
        internal_error("subscript_data_attribute: domain type is not fundamental");
      unsigned code = fundamental_type_code(domain);
      dwarf_2byte(code, dwarf_fund_type_name(code));
      if (lower)
        output_bound_representation(lower, dim, 'l');
      if (upper)
        output_bound_representation(upper, dim, 'u');
    } else {
      // An array without a domain is described as indexed by int from 0, with an upper bound block
      // of length 0.
      dwarf_byte(FMT_FT_C_X, dwarf_fmt_byte_name(FMT_FT_C_X));
      dwarf_2byte(FT_integer, dwarf_fund_type_name(FT_integer));
      dwarf_4byte(0);
      dwarf_2byte(0);
    }
  }
  // The loop has moved type on to the innermost element, which is what the closing type attribute
  // describes.
  dwarf_byte(FMT_ET, dwarf_fmt_byte_name(FMT_ET));
  type_attribute(type, 0, 0);
  end_block(b);
}

// Recurses before writing, so the list comes out last to first: a chain A, B, C is written C, B,
// A. The recursion is as deep as the list is long, and each value is cut to its low 32 bits.
void output_enumeral_list(tree link) {
  if (!link)
    return;
  output_enumeral_list(link->chain);
  dwarf_4byte(tree_int_cst_low(tree_value(link)));
  output_string(identifier_pointer(tree_purpose(link)));
}

void element_list_attribute(tree values) {
  output_attribute_code(AT_element_list);
  block_labels b = begin_block(".L_e", true);
  output_enumeral_list(values);
  end_block(b);
}

// A null bound leaves an empty block.
void string_length_attribute(tree bound) {
  output_attribute_code(AT_string_length);
  block_labels b = begin_block(".L_sl", false);
  if (bound)
    output_bound_representation(bound, 0, 'u');
  end_block(b);
}

// ---- Type entries ------------------------------------------------------------

tree type_context(tree type) {
  return as_type(type)->context;
}

bool type_complete(tree type) {
  return as_type(type)->size != nullptr;
}

void output_array_type_die(void *arg) {
  tree type = static_cast<tree>(arg);
  output_tag(TAG_array_type);
  sibling_attribute();
  equate_type_number_to_die_number(type);
  member_attribute(type_context(type));
  subscript_data_attribute(type);
}

void output_set_type_die(void *arg) {
  tree type = static_cast<tree>(arg);
  output_tag(TAG_set_type);
  sibling_attribute();
  equate_type_number_to_die_number(type);
  member_attribute(type_context(type));
  type_attribute(type->type, 0, 0);
}

void output_string_type_die(void *arg) {
  tree type = static_cast<tree>(arg);
  output_tag(TAG_string_type);
  sibling_attribute();
  member_attribute(type_context(type));
  tree domain = as_type(type)->domain;
  string_length_attribute(domain ? as_type(domain)->max : nullptr);
}

// An incomplete type gets neither a size nor a level for children. output_type closes the level
// under the same completeness test, so the two conditions must change together.
void output_struct_or_union_die(tree type, unsigned tag) {
  output_tag(tag);
  sibling_attribute();
  equate_type_number_to_die_number(type);
  name_attribute(type_tag(type));
  member_attribute(type_context(type));
  if (type_complete(type)) {
    dienum_push();
    byte_size_attribute(type);
  }
}

void output_structure_type_die(void *arg) {
  output_struct_or_union_die(static_cast<tree>(arg), TAG_structure_type);
}

void output_union_type_die(void *arg) {
  output_struct_or_union_die(static_cast<tree>(arg), TAG_union_type);
}

void output_enumeration_type_die(void *arg) {
  tree type = static_cast<tree>(arg);
  output_tag(TAG_enumeration_type);
  sibling_attribute();
  equate_type_number_to_die_number(type);
  name_attribute(type_tag(type));
  member_attribute(type_context(type));
  // An enumeration keeps its values in an attribute, not in child entries, so no level is pushed
  // here and output_type closes none.
  if (type_complete(type)) {
    byte_size_attribute(type);
    element_list_attribute(as_type(type)->values);
  }
}

void output_subroutine_type_die(void *arg) {
  tree type = static_cast<tree>(arg);
  output_tag(TAG_subroutine_type);
  sibling_attribute();
  // Pushed for each function type, even one without parameters; output_type ends the chain after
  // output_formal_types.
  dienum_push();
  equate_type_number_to_die_number(type);
  prototyped_attribute(type);
  member_attribute(type_context(type));
  type_attribute(type->type, 0, 0);
}

void output_ptr_to_mbr_type_die(void *arg) {
  tree type = static_cast<tree>(arg);
  output_tag(TAG_ptr_to_member_type);
  sibling_attribute();
  equate_type_number_to_die_number(type);
  member_attribute(type_context(type));
  containing_type_attribute(as_type(type)->method_basetype);
  type_attribute(type->type, 0, 0);
}

// Refers to the original type through its abstract origin and repeats neither its name nor its
// members.
void output_inlined_tagged_type_die(tree type, unsigned tag) {
  output_tag(tag);
  sibling_attribute();
  abstract_origin_attribute(type);
}

void output_inlined_enumeration_type_die(void *arg) {
  output_inlined_tagged_type_die(static_cast<tree>(arg), TAG_enumeration_type);
}
void output_inlined_structure_type_die(void *arg) {
  output_inlined_tagged_type_die(static_cast<tree>(arg), TAG_structure_type);
}
void output_inlined_union_type_die(void *arg) {
  output_inlined_tagged_type_die(static_cast<tree>(arg), TAG_union_type);
}

// ---- Scopes and the pending list ---------------------------------------------

bool type_ok_for_scope(tree type, tree scope) {
  if (is_tagged_type(type))
    return type_context(type) == scope;
  return !scope || tree_code_class(scope->code) != 't' || !is_tagged_type(scope);
}

void pend_type(tree type) {
  if (pending_types == pending_types_allocated) {
    pending_types_allocated += pending_types_increment;
    pending_types_list =
        static_cast<tree *>(xrealloc(pending_types_list, pending_types_allocated * sizeof(tree)));
  }
  pending_types_list[pending_types++] = type;
  // Marks the type as written while it is only queued, which keeps output_type from queuing it
  // twice. The mark has to be cleared before the real writing.
  type->asm_written = 1;
}

// Writes the parameter entries first and the types they use afterwards, so the parameters stay
// together under the function type.
void output_formal_types(tree function_or_method_type) {
  tree args = as_type(function_or_method_type)->arg_types;
  // Skips a method's first argument, the object pointer.
  if (function_or_method_type->code == method_type && args)
    args = args->chain;
  tree formal_type = nullptr;
  for (tree link = args; link; link = link->chain) {
    formal_type = tree_value(link);
    if (formal_type == void_type_node)
      break;
    output_die(output_formal_parameter_die, formal_type);
  }
  // A list closed by void has a fixed length. "(int)" and "(void)" end in void_type_node and add
  // nothing here; "(int, ...)" and an empty list do not, and get the unspecified parameters entry.
  if (formal_type != void_type_node)
    output_die(output_unspecified_parameters_die, nullptr);
  for (tree link = args; link; link = link->chain) {
    if (tree_value(link) == void_type_node)
      break;
    output_type(tree_value(link), function_or_method_type);
  }
}

} // namespace

void init_pending_types() {
  reset_pending_types();
  pending_types_allocated = pending_types_increment;
  pending_types_list = static_cast<tree *>(xmalloc(pending_types_allocated * sizeof(tree)));
}

// Chooses among four forms by two questions: is the root type fundamental, and are there
// modifiers? An int uses a fundamental code, a plain struct a label, and a pointer to either the
// matching block form. Void itself writes nothing, so a void function has no type attribute,
// whereas "void *" is a modified FT_void.
void type_attribute(tree type, int decl_const, int decl_volatile) {
  if (!type || type->code == error_mark || type->code == void_type)
    return;
  bool modified = type->code == pointer_type || type->code == reference_type || decl_const ||
                  decl_volatile || type->readonly || type->volatile_flag;
  tree root = root_type(type);
  if (type_is_fundamental(root)) {
    if (modified)
      mod_fund_type_attribute(type, decl_const, decl_volatile);
    else
      fund_type_attribute(fundamental_type_code(type));
  } else {
    if (modified)
      mod_u_d_type_attribute(type, decl_const, decl_volatile);
    else
      user_def_type_attribute(type_main_variant(type));
  }
}

// Writes the entry of a type after those it depends on, or queues it if the scope doesn't fit.
// asm_written on the main variant makes a second call return at once.
void output_type(tree type, tree containing_scope) {
  if (!type || type->code == error_mark)
    return;
  type = type_main_variant(type);
  if (type->asm_written)
    return;
  if (!type_ok_for_scope(type, containing_scope)) {
    pend_type(type);
    return;
  }
  switch (type->code) {
  case pointer_type:
  case reference_type:
    // Pointers and references have no entry of their own, since users spell them as modifiers.
    // Only the type they point to may need one.
    output_type(type->type, containing_scope);
    break;
  case offset_type:
    output_type(as_type(type)->method_basetype, containing_scope);
    output_type(type->type, containing_scope);
    output_die(output_ptr_to_mbr_type_die, type);
    break;
  case set_type:
    output_type(as_type(type)->domain, containing_scope);
    output_die(output_set_type_die, type);
    break;
  case file_type:
    output_type(type->type, containing_scope);
    internal_error("output_type: unhandled file_type");
  case function_type:
  case method_type:
    output_type(type->type, containing_scope);
    output_die(output_subroutine_type_die, type);
    output_formal_types(type);
    end_sibling_chain();
    break;
  case array_type:
    if (as_type(type)->string_flag && type->type->code == char_type) {
      output_type(type->type, containing_scope);
      output_die(output_string_type_die, type);
    } else {
      // Intermediate array types are skipped because subscript_data_attribute puts all dimensions
      // into a single entry.
      tree element = type->type;
      while (element->code == array_type)
        element = element->type;
      output_type(element, containing_scope);
      output_die(output_array_type_die, type);
    }
    break;
  case enumeral_type:
  case record_type:
  case union_type:
  case qual_union_type:
    // Returns without setting the mark, so the type can still be written once it is completed. At
    // the end of the unit, when finalizing is set, it is written as incomplete.
    if (!type_complete(type) && !type_context(type) && !finalizing)
      return;
    // Set before the members are visited: in "struct node { struct node *next; }" the member leads
    // back here, and without the mark the recursion would not end.
    type->asm_written = 1;
    switch (type->code) {
    case enumeral_type:
      output_die(output_enumeration_type_die, type);
      break;
    case record_type:
      output_die(output_structure_type_die, type);
      break;
    default:
      output_die(output_union_type_die, type);
      break;
    }
    if (type->code != enumeral_type && type_complete(type)) {
      for (tree field = as_type(type)->fields; field; field = field->chain)
        output_decl(field, type);
      // Types nested in this one were queued if they were met earlier. They must be written before
      // the chain is closed, while entries still become its children.
      output_pending_types_for_scope(type);
      end_sibling_chain();
    }
    break;
  case void_type:
  case integer_type:
  case real_type:
  case complex_type:
  case boolean_type:
  case char_type:
  case lang_type:
    break;
  default:
    internal_error("output_type: unhandled tree code");
  }
  type->asm_written = 1;
}

// Takes a fitting type out of the list before writing it, because writing can queue further types
// or move the array. The count and the array are read afresh on each pass for that reason.
void output_pending_types_for_scope(tree containing_scope) {
  unsigned i = 0;
  while (i < pending_types) {
    tree type = pending_types_list[i];
    if (type_ok_for_scope(type, containing_scope)) {
      // Closing the gap puts the next type at index i, so i does not advance in this branch. The
      // remaining types keep their order.
      for (unsigned j = i + 1; j < pending_types; j++)
        pending_types_list[j - 1] = pending_types_list[j];
      pending_types--;
      // Undoes the mark from pend_type; otherwise output_type would return without writing
      // anything.
      type->asm_written = 0;
      output_type(type, containing_scope);
    } else {
      i++;
    }
  }
}

// Neither tests nor sets asm_written, so each call writes another entry that points to the
// original type.
void output_tagged_type_instantiation(tree type) {
  if (!type || type->code == error_mark)
    return;
  switch (type->code) {
  case enumeral_type:
    output_die(output_inlined_enumeration_type_die, type);
    break;
  case record_type:
    output_die(output_inlined_structure_type_die, type);
    break;
  case union_type:
  case qual_union_type:
    output_die(output_inlined_union_type_die, type);
    break;
  default:
    internal_error("output_tagged_type_instantiation: unhandled tree code");
  }
}
