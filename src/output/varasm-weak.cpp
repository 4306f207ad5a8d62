// Weak symbols from "#pragma weak" and the attribute, aliases, and the
// constructor and destructor lists.

#include <cstring>

#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "output/varasm-internal.h"
#include "output/varasm.h"
#include "rtl/rtl.h"
#include "target/target-facts.h"
#include "tree/tree.h"

namespace {

struct weak_pragma_entry {
  weak_pragma_entry *next;
  const char *name;
  const char *value;
};

weak_pragma_entry *weak_decls;

void reset_weak() {
  weak_decls = nullptr;
}
state_reset_registration reset_weak_registration(state_scope::translation_unit, reset_weak,
                                                 "weak pragmas");

// The pragma reader's states at the end of a "#pragma weak" line.
constexpr int pragma_state_nothing = 0;
constexpr int pragma_state_done = 1;
constexpr int pragma_state_name = 4;
constexpr int pragma_state_value = 6;

void write_directive_with_name(const char *directive, const char *name) {
  std::fputs(directive, asm_out_file);
  assemble_name(asm_out_file, name);
  std::fputc('\n', asm_out_file);
}

// A constructor or destructor list entry: one pointer.
void write_list_entry(const char *name) {
  std::fputs(pointer_size() == 64 ? "\t.dword\t " : "\t.long\t ", asm_out_file);
  assemble_name(asm_out_file, name);
  std::fputc('\n', asm_out_file);
}

} // namespace

void handle_pragma_weak(int state, char *name, char *value) {
  if (state == pragma_state_name || state == pragma_state_value) {
    auto *e = reinterpret_cast<weak_pragma_entry *>(permalloc(sizeof(weak_pragma_entry)));
    e->name = save_string_permanent(name);
    // A null value means the name is just marked weak, with no .set line.
    e->value = state == pragma_state_value && value ? save_string_permanent(value) : nullptr;
    e->next = weak_decls;
    weak_decls = e;
  } else if (state != pragma_state_nothing && state != pragma_state_done)
    warning("malformed `#pragma weak'");
}

// Sets a flag and writes nothing; assemble_alias reads the flag to choose .weak over .globl. A
// symbol already written has had its binding directive, so the flag would come too late.
void declare_weak(tree decl) {
  if (!decl->public_flag)
    error_with_decl(decl, "weak declaration of `%s' must be public");
  else if (decl->asm_written)
    error_with_decl(decl, "weak declaration of `%s' must precede definition");
  else
    as_decl(decl)->weak = 1;
}

void weak_finish() {
  for (weak_pragma_entry *e = weak_decls; e; e = e->next) {
    write_directive_with_name("\t.weak\t", e->name);
    if (e->value) {
      std::fputs("\t.set\t", asm_out_file);
      assemble_name(asm_out_file, e->name);
      std::fputc(',', asm_out_file);
      output_asm_name_text(asm_out_file, e->value, asm_name_kind::symbol, "assembler name");
      std::fputc('\n', asm_out_file);
    }
  }
}

void assemble_alias(tree decl, tree target) {
  // The name is read out of the declaration's rtl on the next line, so the rtl must exist first.
  make_decl_rtl(decl, nullptr, 1);
  const char *name = symbol_ref_name(mem_address(as_decl(decl)->rtl));
  if (decl->public_flag && !output_bytecode)
    write_directive_with_name(as_decl(decl)->weak ? "\t.weak\t" : "\t.globl\t", name);
  std::fputs("\t.set\t", asm_out_file);
  assemble_name(asm_out_file, name);
  std::fputc(',', asm_out_file);
  output_asm_name_text(asm_out_file, identifier_pointer(target), asm_name_kind::symbol,
                       "alias target");
  std::fputc('\n', asm_out_file);
  // Counts the alias as defined: assemble_variable then writes no second definition, and
  // declare_weak refuses it.
  decl->asm_written = 1;
}

void assemble_constructor(const char *name) {
  ctors_section();
  write_list_entry(name);
}

void assemble_destructor(const char *name) {
  dtors_section();
  write_list_entry(name);
}
