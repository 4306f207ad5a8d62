// Symbol names as the assembler sees them and the internal labels.

#include <cstdio>

#include "bytecode/bc-emit.h"
#include "base/flags.h"
#include "base/services.h"
#include "output/varasm.h"
#include "tree/tree.h"

// Prints symbol names and internal labels; a leading star belongs only to a name's stored form and
// is dropped on output, and looking up the identifier to flag it must not raise the clash warning.
void assemble_name(FILE *file, const char *name) {
  const char *real = name[0] == '*' ? name + 1 : name;
  int saved = warn_id_clash;
  warn_id_clash = 0;
  tree id = get_identifier(real);
  warn_id_clash = saved;
  id->static_flag = 1;
  if (output_bytecode) {
    if (name[0] == '*')
      bc_emit_labelref(name, 0);
    return;
  }
  output_asm_name_text(file, real, asm_name_kind::symbol, "assembler name");
}

void asm_output_internal_label(FILE *file, const char *prefix, int number) {
  std::fprintf(file, ".%s%d:\n", prefix, number);
}

// "LC" and 5 give "*.LC5", which assemble_name prints as ".LC5", matching the label
// asm_output_internal_label defines.
void asm_generate_internal_label(char *buf, const char *prefix, int number) {
  std::snprintf(buf, internal_label_buffer_size, "*.%s%d", prefix, number);
}
