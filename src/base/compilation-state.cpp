// What every layer shares about the compilation in progress: the source
// position, the function being compiled, the open streams and the hook that
// names a declaration in messages.  The diagnostics read all of them, so
// they sit with the diagnostics in the driver's base services.

#include "base/services.h"

const char *input_filename;
int lineno;
const char *main_input_filename;
input_file_entry *input_file_stack;
int input_file_stack_tick;
tree current_function_decl;

const char *(*decl_printable_name)(tree, char **) = decl_name;

FILE *finput; // the preprocessed source the lexer reads
FILE *asm_out_file;
FILE *aux_info_file;
#define DUMP(name, letter, suffix) FILE *name##_dump_file;
#include "base/dumps.def"
#undef DUMP
