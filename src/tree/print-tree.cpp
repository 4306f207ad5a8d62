// The tree dump.

#include "tree/print-tree.h"

#include <cinttypes>
#include <cstring>

#include "rtl/rtl.h"
#include "tree/lang-hooks.h"
#include "tree/tree.h"

namespace {

// Prints a tree node as nested text, each node between angle brackets with its address, name,
// flags and the parts its code calls for. print_node writes the full form and picks a part printer
// by the class letter of the code; those printers call print_node again four columns deeper, or
// print_node_brief where a one-line mention is enough. debug_tree sets up seen_table around one
// such walk, so a node met twice is expanded once. Without that table, as when print_node is
// called directly, the column limit alone ends the recursion.
constexpr int seen_buckets = 37;

// One link in a bucket's chain. Entries come from oballoc and are not freed one by one: debug_tree
// drops them together with the table.
struct print_seen_entry {
  tree node;
  print_seen_entry *next;
};

// The nodes printed so far by the current debug_tree (null outside it).
print_seen_entry **seen_table;

// The remainder lies in 0 to 36, so the cast to int loses nothing. As 37 is odd, aligned addresses
// still reach every bucket: 0x1000 (4096) goes to 26 and 0x1010 (4112) to 5.
int seen_bucket(tree node) {
  return static_cast<int>(reinterpret_cast<uintptr_t>(node) % seen_buckets);
}

void print_address(FILE *file, const void *p) {
  fprintf(file, "%" PRIxPTR, reinterpret_cast<uintptr_t>(p));
}

// The name of a declaration, type or identifier, as " name".
void print_name_part(FILE *file, tree node) {
  // Nameless declarations and types print nothing here, so the address before this part is what
  // identifies them.
  char cls = tree_code_class(node->code);
  if (cls == 'd') {
    tree name = as_decl(node)->name;
    if (name != nullptr)
      fprintf(file, " %s", identifier_pointer(name));
  } else if (cls == 't') {
    tree name = as_type(node)->name;
    if (name != nullptr) {
      // A type's name is either an identifier itself or a type_decl that holds one, so the code
      // must be tested before the name is read.
      if (name->code == identifier_node)
        fprintf(file, " %s", identifier_pointer(name));
      else if (name->code == type_decl && as_decl(name)->name != nullptr)
        fprintf(file, " %s", identifier_pointer(as_decl(name)->name));
    }
  }
  if (node->code == identifier_node)
    fprintf(file, " %s", identifier_pointer(node));
}

// Prints the two 32-bit halves as one signed value, in decimal when the magnitude fits in the low
// half and in hex otherwise. High -1 with low 0xfffffffb gives 0u - low = 5, printed as -5. High
// -1 with low 0 is minus 2 to the 32nd, whose negated low half would read as 0, so it takes the
// hex form. There the low half is padded to eight digits: high 1 and low 5 give 0x100000005.
void print_int_value(FILE *file, tree node) {
  uint32_t low = tree_int_cst_low(node);
  int32_t high = tree_int_cst_high(node);
  if (high == 0)
    fprintf(file, " %1u", static_cast<unsigned>(low));
  else if (high == -1 && low != 0)
    fprintf(file, " -%1u", static_cast<unsigned>(0u - low));
  else
    fprintf(file, " 0x%x%08x", static_cast<unsigned>(high), static_cast<unsigned>(low));
}

void print_real_value(FILE *file, tree node) {
  real_value d = as_real_cst(node)->value;
  // Infinities and NaNs are named here, so ereal_to_decimal is called only for the remaining
  // values.
  if (target_isinf(d)) {
    fprintf(file, " Inf");
  } else if (target_isnan(d)) {
    fprintf(file, " Nan");
  } else {
    char buffer[64];
    ereal_to_decimal(d, buffer);
    fprintf(file, " %s", buffer);
  }
}

void print_rtl_or_nil(FILE *file, rtx x) {
  if (x != nullptr)
    print_rtl(file, x);
  else
    fprintf(file, "(nil)");
}

// Expands the next node of a chain only from column 4. That node is then printed at column 8,
// where its own chain gets the brief form, so a long list of declarations does not unroll down the
// page.
void print_chain_as_for_decls(FILE *file, tree node, int indent) {
  if (indent == 4)
    print_node(file, "chain", node->chain, indent + 4);
  else
    print_node_brief(file, "chain", node->chain, indent + 4);
}

// The text brings its own leading space, so a clear flag leaves no gap in the line.
void print_flag(FILE *file, bool set, const char *text) {
  if (set)
    fputs(text, file);
}

void print_decl_parts(FILE *file, tree node, int indent) {
  declaration_node *d = as_decl(node);
  tree_code code = node->code;
  print_flag(file, d->ignored, " ignored");
  print_flag(file, d->abstract, " abstract");
  print_flag(file, d->in_system_header, " in_system_header");
  print_flag(file, d->common, " common");
  print_flag(file, d->external, " external");
  print_flag(file, d->regdecl, " regdecl");
  print_flag(file, d->regdecl, " packed");
  print_flag(file, d->nonlocal, " nonlocal");
  print_flag(file, d->inline_flag, " inline");
  print_flag(file, code == type_decl && d->external, " suppress-debug");
  // The built_in bit is shared: its meaning depends on the code of the declaration, so each
  // reading is guarded by a test of the code. A set bit prints as built-in on a function_decl but
  // as bit-field on a field_decl.
  print_flag(file, code == function_decl && d->built_in, " built-in");
  print_flag(file, code == function_decl && node->unsigned_flag, " built-in-nonansi");
  print_flag(file, code == field_decl && d->built_in, " bit-field");
  print_flag(file, code == label_decl && d->built_in, " too-late");
  print_flag(file, code == var_decl && d->built_in, " in-text-section");
  print_flag(file, d->virtual_flag, " virtual");
  print_flag(file, d->defer_output, " defer-output");
  print_flag(file, d->transparent_union, " transparent-union");
  print_flag(file, d->decl_0, " decl_0");
  print_flag(file, d->decl_1, " decl_1");
  print_flag(file, d->decl_2, " decl_2");
  print_flag(file, d->decl_3, " decl_3");
  print_flag(file, d->decl_4, " decl_4");
  print_flag(file, d->decl_5, " decl_5");
  print_flag(file, d->decl_6, " decl_6");
  print_flag(file, d->decl_7, " decl_7");

  fprintf(file, " %s", mode_name[d->mode]);
  fprintf(file, " file %s line %d", d->file, d->line);
  print_node(file, "size", d->size, indent + 4);
  // The size may have been printed as a nested node on a line of its own. A fresh line at indent +
  // 3 brings the text back to this node, one column left of its children at indent + 4.
  indent_to(file, indent + 3);
  // Functions show a frame size or a built-in code in place of an alignment. The inline flag is
  // tested first, so an inline built-in shows only its frame size.
  if (code == function_decl) {
    if (d->inline_flag)
      fprintf(file, " frame_size %d", d->frame_size);
    else if (d->built_in)
      fprintf(file, " built-in code %d", d->built_in_code);
  } else {
    fprintf(file, " align %d", d->align);
  }
  if (code == field_decl)
    print_node(file, "bitpos", d->bitpos, indent + 4);
  print_node_brief(file, "context", d->context, indent + 4);
  print_node_brief(file, "machine_attributes", d->machine_attributes, indent + 4);
  print_node_brief(file, "abstract_origin", d->abstract_origin, indent + 4);
  print_node(file, "arguments", d->arguments, indent + 4);
  print_node(file, "result", d->result, indent + 4);
  print_node_brief(file, "initial", d->initial, indent + 4);
  // The language hooks are optional; a null one is skipped.
  if (lang_hooks.print_lang_decl != nullptr)
    lang_hooks.print_lang_decl(file, node, indent);

  if (d->rtl != nullptr) {
    indent_to(file, indent + 4);
    print_rtl(file, d->rtl);
  }
  // The word holds an rtx (or, in a field_decl, the field width).
  bool word_set = code == field_decl ? d->field_width != 0 : d->saved_insns != nullptr;
  if (word_set) {
    indent_to(file, indent + 4);
    if (code == parm_decl) {
      fprintf(file, "incoming-rtl ");
      print_rtl(file, d->incoming_rtl);
    } else if (code == function_decl) {
      fprintf(file, "saved-insns ");
      // Only the address of the saved insns is written, not their contents.
      print_address(file, d->saved_insns);
    }
  }
  print_chain_as_for_decls(file, node, indent);
}

void print_type_parts(FILE *file, tree node, int indent) {
  type_node *t = as_type(node);
  tree_code code = node->code;
  print_flag(file, t->no_force_blk, " no-force-blk");
  print_flag(file, t->string_flag, " string-flag");
  print_flag(file, t->needs_constructing, " needs-constructing");
  print_flag(file, t->transparent_union, " transparent-union");
  print_flag(file, t->packed, " packed");
  print_flag(file, t->type_0, " type_0");
  print_flag(file, t->type_1, " type_1");
  print_flag(file, t->type_2, " type_2");
  print_flag(file, t->type_3, " type_3");
  print_flag(file, t->type_4, " type_4");
  print_flag(file, t->type_5, " type_5");
  print_flag(file, t->type_6, " type_6");

  fprintf(file, " %s", mode_name[t->mode]);
  print_node(file, "size", t->size, indent + 4);
  indent_to(file, indent + 3);
  fprintf(file, " align %d", t->align);
  fprintf(file, " symtab %d", t->symtab);
  print_node(file, "attributes", t->attributes, indent + 4);

  // Only the fields that have a meaning for this type code are printed; a code not listed adds
  // nothing.
  switch (code) {
  case array_type:
  case set_type:
    print_node(file, "domain", t->domain, indent + 4);
    break;
  case integer_type:
  case boolean_type:
  case char_type:
  case enumeral_type:
    fprintf(file, " precision %d", t->precision);
    print_node(file, "min", t->min, indent + 4);
    print_node(file, "max", t->max, indent + 4);
    if (code == enumeral_type)
      print_node(file, "values", t->values, indent + 4);
    break;
  case real_type:
    fprintf(file, " precision %d", t->precision);
    break;
  case record_type:
  case union_type:
  case qual_union_type:
    print_node(file, "fields", t->fields, indent + 4);
    break;
  case function_type:
  case method_type:
    if (t->method_basetype != nullptr)
      print_node_brief(file, "method basetype", t->method_basetype, indent + 4);
    print_node(file, "arg-types", t->arg_types, indent + 4);
    break;
  default:
    break;
  }
  if (t->context != nullptr)
    print_node_brief(file, "context", t->context, indent + 4);
  if (lang_hooks.print_lang_type != nullptr)
    lang_hooks.print_lang_type(file, node, indent);
  // The brief form does not start a line by itself, so the line is opened here for the links that
  // follow. They stay brief, which keeps a type from pulling in its pointer type or the next type
  // on its chain.
  if (t->pointer_to_this != nullptr || node->chain != nullptr)
    indent_to(file, indent + 3);
  print_node_brief(file, "pointer_to_this", t->pointer_to_this, indent + 4);
  print_node_brief(file, "reference_to_this", t->reference_to_this, indent + 4);
  print_node_brief(file, "chain", node->chain, indent + 4);
}

// Whether operand i of an expression of this code is an rtx slot.
bool rtx_operand_p(tree_code code, int i) {
  switch (code) {
  case call_expr:
  case save_expr_code:
    return i == 2;
  case method_call_expr:
    return i == 3;
  case with_cleanup_expr:
    return i == 1;
  case rtl_expr:
    return true;
  default:
    return false;
  }
}

void print_expression_parts(FILE *file, tree node, int indent) {
  tree_code code = node->code;
  if (code == bind_expr) {
    print_node(file, "vars", tree_operand(node, 0), indent + 4);
    print_node(file, "body", tree_operand(node, 1), indent + 4);
    print_node(file, "block", tree_operand(node, 2), indent + 4);
    return;
  }
  int length = tree_code_length[code];
  for (int i = 0; i < length; i++) {
    if (!rtx_operand_p(code, i)) {
      char label[16];
      // The longest int takes 11 characters, so with the four of the prefix and the final null the
      // label just fits in 16 bytes. A null tree operand prints no line, but the later ones keep
      // their numbers.
      snprintf(label, sizeof label, "arg %d", i);
      print_node(file, label, tree_operand(node, i), indent + 4);
    } else {
      indent_to(file, indent + 4);
      fprintf(file, "rtl %d ", i);
      // Unlike a null tree operand, an empty rtx slot is still shown, as (nil).
      print_rtl_or_nil(file, tree_operand_rtx(node, i));
      fputc('\n', file);
    }
  }
}

void print_other_parts(FILE *file, tree node, int indent) {
  switch (node->code) {
  case identifier_node:
    if (lang_hooks.print_lang_identifier != nullptr)
      lang_hooks.print_lang_identifier(file, node, indent);
    break;
  case op_identifier:
    print_node(file, "op1", tree_purpose(node), indent + 4);
    print_node(file, "op2", tree_value(node), indent + 4);
    break;
  case tree_list:
    print_node(file, "purpose", tree_purpose(node), indent + 4);
    print_node(file, "value", tree_value(node), indent + 4);
    // Each link is printed four columns deeper than the one before. A list that starts at column 0
    // shows seven links in full, at columns 0 to 24; the eighth, at 28, is brief and ends the
    // walk.
    print_node(file, "chain", node->chain, indent + 4);
    break;
  case tree_vec: {
    int len = as_vec(node)->length;
    for (int i = 0; i < len; i++) {
      tree elt = tree_vec_elt(node, i);
      if (elt != nullptr) {
        char label[16];
        indent_to(file, indent + 4);
        snprintf(label, sizeof label, "elt %d", i);
        // The line is already indented, so indent 0 keeps print_node_brief from adding a space.
        // Null elements are skipped without renumbering: a vector of a, null, b shows elt 0 and
        // elt 2.
        print_node_brief(file, label, elt, 0);
      }
    }
    break;
  }
  case integer_cst:
    print_flag(file, tree_constant_overflow(node), " overflow");
    print_int_value(file, node);
    break;
  case real_cst:
    print_flag(file, tree_overflow(node), " overflow");
    print_real_value(file, node);
    break;
  case complex_cst:
    print_node(file, "real", as_complex(node)->real, indent + 4);
    print_node(file, "imag", as_complex(node)->imag, indent + 4);
    break;
  case string_cst:
    fprintf(file, " \"%s\"", as_string(node)->pointer);
    print_chain_as_for_decls(file, node, indent);
    break;
  default:
    break;
  }
}

} // namespace

// Children are printed at column 4 or more and so open their own line, while a root at column 0
// starts where the output stands.
void indent_to(FILE *file, int column) {
  if (column > 0) {
    fputc('\n', file);
    for (int i = 0; i < column; i++)
      fputc(' ', file);
  }
}

void debug_tree(tree node) {
  // This empty allocation must come before the table: it is the mark to which obfree goes back,
  // releasing the table and all entries added during the walk.
  char *object = oballoc(0);
  seen_table = reinterpret_cast<print_seen_entry **>(
      oballoc(static_cast<int>(seen_buckets * sizeof(print_seen_entry *))));
  // The buckets must start null, since the search in print_node follows each chain until it meets
  // a null pointer.
  memset(seen_table, 0, seen_buckets * sizeof(print_seen_entry *));
  print_node(stderr, "", node, 0);
  // Cleared before the memory goes, so that a later direct call of print_node does not search a
  // released table.
  seen_table = nullptr;
  obfree(object);
  fputc('\n', stderr);
}

// Never follows a pointer to another node for expansion, so it ends the recursion wherever
// print_node chooses it. A null node prints nothing, not even the prefix, which lets callers pass
// optional fields unchecked.
void print_node_brief(FILE *file, const char *prefix, tree node, int indent) {
  if (node == nullptr)
    return;
  if (indent > 0)
    fputc(' ', file);
  fprintf(file, "%s <%s ", prefix, tree_code_name[node->code]);
  print_address(file, node);
  print_name_part(file, node);
  // Constants carry their value even in the brief form.
  if (node->code == integer_cst) {
    print_flag(file, tree_constant_overflow(node), " overflow");
    print_int_value(file, node);
  }
  if (node->code == real_cst) {
    print_flag(file, tree_overflow(node), " overflow");
    print_real_value(file, node);
  }
  fputc('>', file);
}

void print_node(FILE *file, const char *prefix, tree node, int indent) {
  if (node == nullptr)
    return;
  tree_code code = node->code;
  char cls = tree_code_class(code);

  // Types and declarations are expanded at columns 0, 4 and 8 and are brief from 12 on; other
  // nodes are expanded up to column 24. This test comes before the table is touched, so a node cut
  // off here is not recorded and can still be shown in full if met again at a smaller column.
  if (indent > 24 || ((cls == 't' || cls == 'd') && indent > 8) || code == error_mark) {
    print_node_brief(file, prefix, node, indent);
    return;
  }

  if (seen_table != nullptr) {
    int hash = seen_bucket(node);
    for (print_seen_entry *b = seen_table[hash]; b != nullptr; b = b->next)
      if (b->node == node) {
        print_node_brief(file, prefix, node, indent);
        return;
      }
    // The node is recorded before its parts are printed, so a cycle that leads back to it finds
    // the entry and stops at the brief form.
    auto *b = reinterpret_cast<print_seen_entry *>(oballoc(sizeof(print_seen_entry)));
    b->node = node;
    b->next = seen_table[hash];
    seen_table[hash] = b;
  }

  indent_to(file, indent);
  fprintf(file, "%s <%s ", prefix, tree_code_name[code]);
  print_address(file, node);
  print_name_part(file, node);

  // An integer constant stays compact: its type is brief, and is left out beyond column 4, and no
  // obstack name is printed.
  if (code == integer_cst) {
    if (indent <= 4)
      print_node_brief(file, "type", node->type, indent + 4);
  } else {
    print_node(file, "type", node->type, indent + 4);
    if (node->type != nullptr)
      indent_to(file, indent + 3);
    print_obstack_name(reinterpret_cast<char *>(node), file, "");
    indent_to(file, indent + 3);
  }

  // Compares where the node really lives with what its permanent flag claims and reports a
  // mismatch in the dump. Both sides are reduced to bool so that only their truth is compared.
  if (static_cast<bool>(object_permanent_p(node)) != static_cast<bool>(node->permanent)) {
    fputs(node->permanent ? " !!permanent object in non-permanent obstack!!"
                          : " !!non-permanent object in permanent obstack!!",
          file);
    indent_to(file, indent + 3);
  }

  print_flag(file, node->side_effects, " side-effects");
  print_flag(file, node->readonly, " readonly");
  print_flag(file, node->constant, " constant");
  print_flag(file, node->addressable, " addressable");
  print_flag(file, node->volatile_flag, " volatile");
  print_flag(file, node->unsigned_flag, " unsigned");
  print_flag(file, node->asm_written, " asm_written");
  print_flag(file, node->used, " used");
  print_flag(file, node->raises, " raises");
  print_flag(file, node->permanent, " permanent");
  print_flag(file, node->public_flag, " public");
  print_flag(file, node->static_flag, " static");
  print_flag(file, node->tree_0, " tree_0");
  print_flag(file, node->tree_1, " tree_1");
  print_flag(file, node->tree_2, " tree_2");
  print_flag(file, node->tree_3, " tree_3");
  print_flag(file, node->tree_4, " tree_4");
  print_flag(file, node->tree_5, " tree_5");
  print_flag(file, node->tree_6, " tree_6");

  // Expression-like classes share one operand printer; classes without a case, such as those of
  // constants, lists and identifiers, go to print_other_parts.
  switch (cls) {
  case 'd':
    print_decl_parts(file, node, indent);
    break;
  case 't':
    print_type_parts(file, node, indent);
    break;
  case 'b': {
    tree_block *b = as_block(node);
    print_node(file, "vars", b->vars, indent + 4);
    print_node(file, "tags", b->tags, indent + 4);
    print_node(file, "supercontext", b->supercontext, indent + 4);
    print_node(file, "subblocks", b->subblocks, indent + 4);
    print_node(file, "chain", node->chain, indent + 4);
    print_node(file, "abstract_origin", b->abstract_origin, indent + 4);
    break;
  }
  case 'e':
  case 'r':
  case '1':
  case '2':
  case '<':
  case 's':
    print_expression_parts(file, node, indent);
    break;
  default:
    print_other_parts(file, node, indent);
    break;
  }
  // Closes the bracket opened before the name, after all nested parts, so the brackets show which
  // node each part belongs to.
  fputc('>', file);
}
