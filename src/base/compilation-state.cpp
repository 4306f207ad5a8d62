// What every layer shares about the compilation in progress: the source
// position, the function being compiled, the open streams and the front
// end's hooks (the name of a declaration in messages, the expansion of the
// language's own expressions).  The diagnostics read the position and the
// streams, so they sit with the diagnostics in the base services; the hooks
// sit here so that the expander calls the front end without linking it.

#include "base/services.h"

const char *input_filename;
int lineno;
const char *main_input_filename;
input_file_entry *input_file_stack;
int input_file_stack_tick;
tree current_function_decl;

// The front end's hooks; until the front end sets them, an expression the
// expander does not know is an internal error and a cleanup expands nothing.
rtx lang_expand_expr_abort(tree, rtx, machine_mode, int) {
  do_abort();
}

const char *(*decl_printable_name)(tree, char **) = decl_name;
rtx (*lang_expand_expr)(tree, rtx, machine_mode, int) = lang_expand_expr_abort;
void (*interim_eh_hook)(tree) = interim_eh;
void (*incomplete_decl_finalize_hook)(tree);

FILE *finput; // the preprocessed source the lexer reads
FILE *asm_out_file;
FILE *aux_info_file;
#define DUMP(name, letter, suffix) FILE *name##_dump_file;
#include "base/dumps.def"
#undef DUMP
