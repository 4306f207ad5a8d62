// Sections, symbol names and internal labels of the assembly file, and the
// records of external names.

#include <cstring>

#include "bytecode/bc-emit.h"
#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "output/varasm-internal.h"
#include "output/varasm.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "tree/tree.h"

// Tracks which section the output is in and writes a directive only when that changes. The fixed
// sections all go through one switch keyed by kind, while named sections are also compared by
// name, since they share a single kind. Labels and global names are written wherever the output
// currently stands, so the caller must select the section first. External names are announced once
// per symbol, by a flag kept on the symbol itself. The section state is reset for each translation
// unit.
section_kind in_section = section_none;

namespace {

// Means something only while in_section is section_named; a switch to a fixed section leaves it
// behind, so both must be tested together.
const char *in_named_name;

void switch_to(section_kind kind, const char *line) {
  if (in_section == kind)
    return;
  // In bytecode only the text and data kinds move the output; for other kinds just the record
  // changes.
  if (!output_bytecode)
    std::fprintf(asm_out_file, "%s\n", line);
  else if (kind == section_text)
    bc_text();
  else if (kind == section_data)
    bc_data();
  in_section = kind;
}

} // namespace

void text_section() {
  switch_to(section_text, "\t.text");
}
void data_section() {
  switch_to(section_data, "\t.data");
}
void const_section() {
  switch_to(section_rodata, ".section\t.rodata");
}
// Shares the kind of const_section, so going from one to the other writes nothing.
void readonly_data_section() {
  const_section();
}
void ctors_section() {
  switch_to(section_ctors, ".section\t.ctors,\"aw\"");
}
void dtors_section() {
  switch_to(section_dtors, ".section\t.dtors,\"aw\"");
}

int in_text_section() {
  return in_section == section_text;
}

// A null name is taken from the declaration, so decl and its section_name must then both be set.
// With an explicit name decl may be null, and the section gets the flags "aw".
void named_section(tree decl, const char *name) {
  if (decl && decl->code != function_decl && decl->code != var_decl)
    internal_error("named_section: decl is not a function or variable");
  if (!name)
    name = as_string(as_decl(decl)->section_name)->pointer;
  if (in_section == section_named && in_named_name && !std::strcmp(name, in_named_name))
    return;
  // Kept as a copy: the declaration's section string may live on storage
  // released before the next switch.
  in_named_name = save_string_permanent(name);
  in_section = section_named;
  const char *flags = decl && decl->code == function_decl ? "ax"
                      : decl && decl->readonly            ? "a"
                                                          : "aw";
  std::fputs(".section\t", asm_out_file);
  output_asm_name_text(asm_out_file, name, asm_name_kind::section, "section name");
  std::fprintf(asm_out_file, ",\"%s\",@progbits\n", flags);
}

void function_section(tree decl) {
  if (decl && as_decl(decl)->section_name)
    named_section(decl, nullptr);
  else
    text_section();
}

void assemble_label(const char *name) {
  if (output_bytecode)
    return;
  assemble_name(asm_out_file, name);
  std::fputs(":\n", asm_out_file);
}

void assemble_global(const char *name) {
  std::fputs("\t.globl\t", asm_out_file);
  assemble_name(asm_out_file, name);
  std::fputc('\n', asm_out_file);
}

void assemble_external(tree decl) {
  if (output_bytecode || tree_code_class(decl->code) != 'd')
    return;
  declaration_node *d = as_decl(decl);
  if (!d->external || !decl->public_flag || !d->rtl || get_code(d->rtl) != MEM)
    return;
  // The flag sits on the symbol, so repeated calls with one symbol write a single record. Only a
  // MEM whose address is a plain SYMBOL_REF has a name to announce.
  rtx sym = mem_address(d->rtl);
  if (get_code(sym) != SYMBOL_REF || symbol_external_written(sym))
    return;
  set_symbol_external_written(sym, true);
  target_output_external(asm_out_file, decl, symbol_ref_name(sym));
}

// Shares the written flag with assemble_external, so whichever comes first is the only one to
// write. fun must itself be a SYMBOL_REF, not a MEM around one.
void assemble_external_libcall(rtx fun) {
  if (output_bytecode || symbol_external_written(fun))
    return;
  set_symbol_external_written(fun, true);
  assemble_global(symbol_ref_name(fun));
}

namespace {
void reset_sections() {
  // With no current section, the first switch of the next translation unit is bound to write its
  // directive.
  in_section = section_none;
  in_named_name = nullptr;
}
state_reset_registration reset_sections_registration(state_scope::translation_unit, reset_sections,
                                                     "varasm sections");
} // namespace
