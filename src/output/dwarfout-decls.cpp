// Step "dwarf": requires output; leaves nothing (driver/passes.def).
// DWARF entries of declarations: the driver's entry point for each
// file-scope declaration and compiled function, the walk over a function's
// parameters, labels and nested scopes, and the public-name and
// address-range tables.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "output/dwarfout-internal.h"
#include "output/dwarfout.h"
#include "rtl/rtl.h"
#include "tree/tree.h"

// Goes into the .L_f, .L_b and .L_I labels of the function being described. It moves on only after
// the whole function is written, so all entries inside share one number.
unsigned current_funcdef_number = 1;
// The number the next counted block will get. Entry writers read it for their .L_B labels before
// output_decls_for_scope steps it.
unsigned next_block_number = 2;
unsigned next_pubname_number = 0;
tree fake_containing_scope;
int finalizing;

namespace {

// Repeats the initial values above. State added there needs a line here as well, or a second
// translation unit would start with what the first one left behind.
void reset_decl_state() {
  current_funcdef_number = 1;
  next_block_number = 2;
  next_pubname_number = 0;
  fake_containing_scope = nullptr;
  finalizing = 0;
}

state_reset_registration reset_dwarfout_decls(state_scope::translation_unit, reset_decl_state,
                                              "dwarfout-decls");

// Meant for functions only: for a variable the same field is its initialiser.
bool has_body(tree decl) {
  return as_decl(decl)->initial != nullptr;
}

void labelf(char *buf, size_t size, const char *fmt, unsigned a, unsigned b = 0) {
  std::snprintf(buf, size, fmt, a, b);
}

// Function rtl has to be a MEM around a SYMBOL_REF, and the symbol's name serves as the low
// address label. Any other shape stops the compiler.
const char *function_start_label(tree decl) {
  rtx rtl = as_decl(decl)->rtl;
  if (!rtl || get_code(rtl) != MEM || get_code(xexp(rtl, 0)) != SYMBOL_REF)
    internal_error("function_start_label: function rtl is not a symbol in memory");
  return symbol_ref_name(xexp(rtl, 0));
}

// ".L_P<next_pubname_number>:" before the entry of a public declaration.
void define_pubname_label() {
  // Steps the counter, while output_pubname_entry only reads it. The table entry is therefore
  // written first and this label defined afterwards, with no other public label in between.
  dwarf_define_labelf(".L_P%u", next_pubname_number++);
}

void type_attribute_of_decl(tree decl) {
  type_attribute(decl->type, decl->readonly, decl->volatile_flag);
}

// ---- Entry writers -----------------------------------------------------------

void output_global_or_local_subroutine_die(tree decl, bool global) {
  output_tag(global ? TAG_global_subroutine : TAG_subroutine);
  sibling_attribute();
  // Opens a level for the parameters and scopes that follow; end_sibling_chain in
  // output_function_decl closes it.
  dienum_push();
  // An instance of an abstract function points to that function's entry, which already carries the
  // name and types, instead of repeating them.
  if (tree origin = decl_ultimate_origin(decl)) {
    abstract_origin_attribute(origin);
  } else {
    name_and_src_coords_attributes(decl);
    inline_attribute(decl);
    prototyped_attribute(decl->type);
    member_attribute(as_decl(decl)->context);
    type_attribute(decl->type->type, 0, 0);
    pure_or_virtual_attribute(decl);
  }
  // An abstract function has no code and so gets no addresses. Its .L_E label is defined here so
  // that inlined and out-of-line copies can refer to this entry.
  if (as_decl(decl)->abstract) {
    equate_decl_number_to_die_number(decl);
    return;
  }
  // Address attributes name labels in the function's code, so they are left out when that code is
  // not written: a global function is judged by its external flag, a local one by asm_written.
  bool code_written = global ? !as_decl(decl)->external : decl->asm_written != 0;
  if (!code_written)
    return;
  char label[48];
  low_pc_attribute(function_start_label(decl));
  // For function number 3 the three labels are .L_f3_e, .L_b3 and .L_b3_e.
  labelf(label, sizeof label, ".L_f%u_e", current_funcdef_number);
  high_pc_attribute(label);
  labelf(label, sizeof label, ".L_b%u", current_funcdef_number);
  body_begin_attribute(label);
  labelf(label, sizeof label, ".L_b%u_e", current_funcdef_number);
  body_end_attribute(label);
}

void output_global_subroutine_die(void *arg) {
  output_global_or_local_subroutine_die(static_cast<tree>(arg), true);
}

void output_local_subroutine_die(void *arg) {
  output_global_or_local_subroutine_die(static_cast<tree>(arg), false);
}

void output_variable_die(tree decl, bool global) {
  output_tag(global ? TAG_global_variable : TAG_local_variable);
  sibling_attribute();
  if (tree origin = decl_ultimate_origin(decl)) {
    abstract_origin_attribute(origin);
  } else {
    name_and_src_coords_attributes(decl);
    member_attribute(as_decl(decl)->context);
    type_attribute_of_decl(decl);
  }
  // An abstract variable gets a label to refer to and no location. A global one marked external
  // gets no location either, since its storage is defined elsewhere.
  if (as_decl(decl)->abstract)
    equate_decl_number_to_die_number(decl);
  else if (!global || !as_decl(decl)->external)
    location_or_const_value_attribute(decl);
}

void output_global_variable_die(void *arg) {
  output_variable_die(static_cast<tree>(arg), true);
}

void output_local_variable_die(void *arg) {
  output_variable_die(static_cast<tree>(arg), false);
}

void output_label_die(void *arg) {
  tree decl = static_cast<tree>(arg);
  output_tag(TAG_label);
  sibling_attribute();
  if (tree origin = decl_ultimate_origin(decl))
    abstract_origin_attribute(origin);
  else
    name_and_src_coords_attributes(decl);
  if (as_decl(decl)->abstract) {
    equate_decl_number_to_die_number(decl);
    return;
  }
  rtx insn = as_decl(decl)->rtl;
  if (!insn)
    return;
  // A label the optimisers found unreachable and deleted (its insn is now a
  // note) has no address: the entry names it without one.
  if (get_code(insn) != CODE_LABEL)
    return;
  char label[48];
  // Built from the function number and the insn's uid, for example .L_I3_42.
  labelf(label, sizeof label, ".L_I%u_%u", current_funcdef_number,
         static_cast<unsigned>(insn_uid(insn)));
  low_pc_attribute(label);
}

// Must run before output_decls_for_scope steps next_block_number for this block. With the counter
// at 5 the labels are .L_B5 and .L_B5_e, and the first block counted inside then gets 6.
void block_pc_attributes() {
  char label[48];
  labelf(label, sizeof label, ".L_B%u", next_block_number);
  low_pc_attribute(label);
  labelf(label, sizeof label, ".L_B%u_e", next_block_number);
  high_pc_attribute(label);
}

void output_lexical_block_die(void *arg) {
  tree stmt = static_cast<tree>(arg);
  output_tag(TAG_lexical_block);
  sibling_attribute();
  dienum_push();
  // Abstract blocks have no code, so they get no addresses, and output_decls_for_scope does not
  // count them either.
  if (!as_block(stmt)->abstract_flag)
    block_pc_attributes();
}

void output_inlined_subroutine_die(void *arg) {
  tree stmt = static_cast<tree>(arg);
  output_tag(TAG_inlined_subroutine);
  sibling_attribute();
  dienum_push();
  // output_block picks this writer only when the block's origin is a function_decl, which
  // abstract_origin_attribute accepts; a block as origin would stop the compiler there.
  abstract_origin_attribute(block_ultimate_origin(stmt));
  if (!as_block(stmt)->abstract_flag)
    block_pc_attributes();
}

tree member_declared_type(tree decl) {
  tree type = as_decl(decl)->bit_field_type;
  return type ? type : decl->type;
}

void output_member_die(void *arg) {
  tree decl = static_cast<tree>(arg);
  output_tag(TAG_member);
  sibling_attribute();
  name_and_src_coords_attributes(decl);
  member_attribute(as_decl(decl)->context);
  type_attribute(member_declared_type(decl), decl->readonly, decl->volatile_flag);
  // The byte size gives the unit to load at the member's location, and the other two give the
  // field's width and place inside it. All of them are worked out from the same declared type and
  // have to stay that way.
  if (as_decl(decl)->built_in) { // a bit-field
    byte_size_attribute(decl);
    bit_size_attribute(decl);
    bit_offset_attribute(decl);
  }
  data_member_location_attribute(decl);
}

void output_typedef_die(void *arg) {
  tree decl = static_cast<tree>(arg);
  output_tag(TAG_typedef);
  sibling_attribute();
  if (tree origin = decl_ultimate_origin(decl)) {
    abstract_origin_attribute(origin);
  } else {
    name_and_src_coords_attributes(decl);
    member_attribute(as_decl(decl)->context);
    type_attribute_of_decl(decl);
  }
  if (as_decl(decl)->abstract)
    equate_decl_number_to_die_number(decl);
}

// ---- Scopes ------------------------------------------------------------------

void output_block(tree stmt);

// Writes a block's declarations, then the types they left pending, then its inner blocks. A block
// not marked used is skipped with all it contains and is not counted.
void output_decls_for_scope(tree stmt) {
  if (!stmt || !stmt->used)
    return;
  // Counted even when output_block wrote no entry for the block, and before the inner blocks are
  // visited, so that each of those reads its own number.
  if (!as_block(stmt)->abstract_flag)
    next_block_number++;
  for (tree decl = as_block(stmt)->vars; decl; decl = decl->chain)
    output_decl(decl, stmt);
  output_pending_types_for_scope(stmt);
  for (tree sub = as_block(stmt)->subblocks; sub; sub = sub->chain)
    output_block(sub);
}

bool declares_nested_function(tree stmt) {
  for (tree decl = as_block(stmt)->vars; decl; decl = decl->chain)
    if (decl->code == function_decl && has_body(decl))
      return true;
  return false;
}

// Chooses between an inlined subroutine entry, a lexical block entry and none. Contents of a block
// without an entry attach to the enclosing entry.
void output_block(tree stmt) {
  if (!stmt || !stmt->used)
    return;
  tree origin = block_ultimate_origin(stmt);
  die_writer writer = nullptr;
  if (origin && origin->code == function_decl) {
    writer = output_inlined_subroutine_die;
  } else if (!(origin && origin->code == block && is_body_block(origin))) {
    // A copy of an inlined function's body block never gets here, because the inlined subroutine
    // entry already stands for it. At lower debug levels a block earns an entry only by holding a
    // nested function with a body.
    bool needed =
        debug_info_level >= 2 ? as_block(stmt)->vars != nullptr : declares_nested_function(stmt);
    if (needed)
      writer = output_lexical_block_die;
  }
  if (writer) {
    output_die(writer, stmt);
    output_decls_for_scope(stmt);
    // Closes the level that both writers open with dienum_push, and so belongs on this path only.
    end_sibling_chain();
  } else {
    output_decls_for_scope(stmt);
  }
}

bool named(tree decl, const char *name) {
  const char *text = decl_name_text(decl);
  return text && std::strcmp(text, name) == 0;
}

void output_function_decl(tree decl, tree containing_scope) {
  if (!has_body(decl))
    return;
  // The return type is written before the function's entry opens, so that it becomes a sibling of
  // the function and not a child.
  output_type(decl->type->type, containing_scope);
  if (decl->public_flag)
    define_pubname_label();
  output_die(decl->public_flag || as_decl(decl)->external ? output_global_subroutine_die
                                                          : output_local_subroutine_die,
             decl);
  for (tree parm = as_decl(decl)->arguments; parm; parm = parm->chain) {
    // A parameter of this name marks an old-style variable argument list, so it is described as
    // unspecified parameters and not as a variable.
    if (parm->code == parm_decl && named(parm, "__builtin_va_alist"))
      output_die(output_unspecified_parameters_die, decl);
    else
      output_decl(parm, fake_containing_scope);
  }
  output_pending_types_for_scope(decl);
  tree arg_types = as_type(decl->type)->arg_types;
  // A fixed argument list ends in void: f(int) is stored as int, void, while f(int, ...) ends in
  // int. A missing list, as in an unprototyped function, adds no entry here.
  if (arg_types && tree_value(tree_last(arg_types)) != void_type_node)
    output_die(output_unspecified_parameters_die, decl);
  tree outer = as_decl(decl)->initial;
  if (outer && outer->code == block) {
    // The outermost block's own declarations are the function's labels; the body proper is its
    // first subblock. Going straight to output_decls_for_scope puts the body's locals directly
    // under the function, without a lexical block entry.
    for (tree label = as_block(outer)->vars; label; label = label->chain)
      output_decl(label, outer);
    output_decls_for_scope(as_block(outer)->subblocks);
    output_pending_types_for_scope(decl);
  }
  end_sibling_chain();
}

// ---- Public names and address ranges -----------------------------------------

void output_pubname_entry(tree decl) {
  // The section is switched only for this entry. It refers to the .L_P label that
  // define_pubname_label will define just before the declaration's own entry.
  dwarf_push_section(".debug_pubnames");
  char label[32];
  labelf(label, sizeof label, ".L_P%u", next_pubname_number);
  dwarf_4byte_label(label);
  output_string(decl_name_text(decl));
  dwarf_pop_section();
}

// Records one variable as a start address and a length in bytes.
void output_arange_entry(tree decl) {
  dwarf_push_section(".debug_aranges");
  dwarf_4byte_label(identifier_pointer(as_decl(decl)->assembler_name));
  dwarf_4byte(static_cast<uint32_t>(int_size_in_bytes(decl->type)));
  dwarf_pop_section();
}

} // namespace

void output_formal_parameter_die(void *arg) {
  tree node = static_cast<tree>(arg);
  output_tag(TAG_formal_parameter);
  sibling_attribute();
  // Parameters known only from a function type arrive as bare types: they have neither name nor
  // location, so the type is all there is to write.
  if (tree_code_class(node->code) == 't') {
    type_attribute(node, 0, 0);
    return;
  }
  if (tree origin = decl_ultimate_origin(node)) {
    abstract_origin_attribute(origin);
  } else {
    name_and_src_coords_attributes(node);
    type_attribute_of_decl(node);
  }
  if (as_decl(node)->abstract)
    equate_decl_number_to_die_number(node);
  else
    location_or_const_value_attribute(node);
}

void output_unspecified_parameters_die(void *arg) {
  tree fn = static_cast<tree>(arg);
  output_tag(TAG_unspecified_parameters);
  sibling_attribute();
  // The argument may be null or something other than a function with a body; the entry then
  // carries no name and no type.
  if (fn && fn->code == function_decl && has_body(fn)) {
    name_attribute("...");
    fund_type_attribute(FT_pointer);
  }
}

// Writes the entry for one declaration, preceded by the types it needs. A null containing_scope
// means file scope, and functions are written only then.
void output_decl(tree decl, tree containing_scope) {
  // Kept for diagnostics: the register warning in location output reports the position of this
  // declaration.
  dwarf_last_decl = decl;
  if (decl->code == error_mark)
    return;
  tree type = decl->type;
  // Skips an unnamed declaration of an unnamed struct or union, and one whose first field is an
  // error_mark left by a bad definition.
  if (type && (type->code == record_type || type->code == union_type) &&
      ((!as_decl(decl)->name && !as_type(type)->name) ||
       (as_type(type)->fields && as_type(type)->fields->code == error_mark)))
    return;
  if (as_decl(decl)->ignored && decl->code != function_decl)
    return;
  switch (decl->code) {
  case const_decl:
    return;
  case function_decl:
    // A function is described once, at file scope, when it is compiled,
    // with its own labels and block numbers.  Inside a scope a function is
    // either nested (describing it again would give it its container's
    // labels and count its blocks a second time) or a block-scope
    // declaration of a function defined elsewhere (which may share that
    // definition's body).
    if (containing_scope)
      return;
    output_function_decl(decl, containing_scope);
    return;
  case label_decl:
    if (debug_info_level >= 2)
      output_die(output_label_die, decl);
    return;
  case type_decl:
    if (debug_info_level < 2 && (as_decl(decl)->name || type_complete_p(type)))
      return;
    // An unnamed type declaration with an origin is a copy of a tagged type, so an instance that
    // refers back to the original is written in place of a second full description.
    if (!as_decl(decl)->name && as_decl(decl)->abstract_origin) {
      output_tagged_type_instantiation(type);
      return;
    }
    output_type(type, containing_scope);
    // Without a name the declaration only introduces the type, which has just been handled, so no
    // typedef entry follows.
    if (as_decl(decl)->name)
      output_die(output_typedef_die, decl);
    return;
  case var_decl: {
    if (as_decl(decl)->external && !decl->public_flag)
      return;
    if (debug_info_level < 2)
      return;
    output_type(type, containing_scope);
    if (decl->public_flag && !as_decl(decl)->abstract)
      define_pubname_label();
    // Inlining turns a parameter into a local variable whose origin is the parm_decl. Such a
    // variable is still described as a formal parameter.
    tree origin = decl_ultimate_origin(decl);
    if (origin && origin->code == parm_decl)
      output_die(output_formal_parameter_die, decl);
    else if (decl->public_flag || as_decl(decl)->external)
      output_die(output_global_variable_die, decl);
    else
      output_die(output_local_variable_die, decl);
    return;
  }
  case parm_decl:
    output_type(type, containing_scope);
    output_die(output_formal_parameter_die, decl);
    return;
  case field_decl:
    // Unnamed fields, such as padding bit-fields, get no entry.
    if (as_decl(decl)->name) {
      output_type(member_declared_type(decl), containing_scope);
      output_die(output_member_die, decl);
    }
    return;
  default:
    internal_error("output_decl: unhandled tree code");
  }
}

// Entry point for each file-scope declaration. It filters out what needs no entry, writes the
// table entries, then the entry itself with the file-scope types it left pending. The table
// entries come first because they read the public-name counter before output_decl steps it.
void dwarfout_file_scope_decl(tree decl, int set_finalizing) {
  if (decl->code == error_mark)
    return;
  if (as_decl(decl)->ignored) {
    if (decl->code == function_decl && has_body(decl))
      internal_error("dwarfout_file_scope_decl: unexpected function with a body");
    return;
  }
  switch (decl->code) {
  case function_decl:
    if (!has_body(decl))
      return;
    if (as_decl(decl)->external && as_decl(decl)->built_in)
      return;
    if (decl->public_flag && !as_decl(decl)->external && !as_decl(decl)->abstract &&
        debug_info_level >= 2)
      output_pubname_entry(decl);
    break;
  case type_decl:
    if (as_decl(decl)->line == 0 && type_is_fundamental(decl->type))
      return;
    if (debug_info_level < 2 && (as_decl(decl)->name || type_complete_p(decl->type)))
      return;
    break;
  case var_decl: {
    if (as_decl(decl)->external && !decl->used)
      return;
    rtx rtl = as_decl(decl)->rtl;
    // Only a public variable that is defined here and lives in memory goes into the tables, and
    // only at level 2 or above. One with an initialiser gets a public name but no address range
    // entry.
    if (decl->public_flag && !as_decl(decl)->external && rtl && get_code(rtl) == MEM &&
        !as_decl(decl)->abstract && debug_info_level >= 2) {
      output_pubname_entry(decl);
      if (!as_decl(decl)->initial)
        output_arange_entry(decl);
    }
    if (debug_info_level < 2)
      return;
    break;
  }
  default:
    return;
  }

  dwarf_push_section(".debug");
  finalizing = set_finalizing;
  output_decl(decl, nullptr);
  // The null scope stands for the file. This has to come before the section is popped, since the
  // pending types belong in .debug too.
  output_pending_types_for_scope(nullptr);
  dwarf_pop_section();

  // Stepped last, because the labels written during output_decl use the current number. Functions
  // turned away by the returns above do not use up a number.
  if (decl->code == function_decl && has_body(decl))
    current_funcdef_number++;
}
