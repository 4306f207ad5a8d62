// Entry points of subsystems that are not written yet, so that the program
// links while the compiler is built subsystem by subsystem.  A function here
// that is reached ends the run: no result it could give would be right.
// Each definition is weak so that a test may link a double of its own; the
// build fails (tools/check-standins) as soon as a library that zol or a test
// links defines one of these for real, so the owner deletes the entry here
// when writing it.
#include <cstdio>
#include <cstdlib>

#include "c/c-tree.h"
#include "expand/function.h"
#include "expand/integrate.h"
#include "expand/stmt.h"
#include "expr/expmed.h"
#include "expr/expr.h"
#include "opt/jump.h"
#include "output/dwarfout.h"
#include "output/final.h"
#include "output/varasm.h"
#include "regalloc/regclass.h"
#include "regalloc/flow.h"
#include "regalloc/reload.h"
#include "target/mips-asm-file.h"
#include "expr/optabs.h"
#include "regalloc/regclass.h"
#include "target/mips-frame.h"
#include "target/recog.h"
#include "tree/stor-layout.h"

#define PENDING __attribute__((weak))

namespace {
// Ends the run as a fatal error does: the message and status 33.
[[noreturn]] void not_built(const char *name) {
  std::fflush(nullptr);
  std::fprintf(stderr, "zol: internal error: %s is not built yet\n", name);
  std::exit(33);
}
} // namespace

// Jump optimisation.
PENDING rtx *jump_chain;
PENDING int max_jump_chain;

// Register allocation and reload.
PENDING int reload_in_progress;
PENDING int reload_completed;
PENDING int frame_pointer_needed;
PENDING rtx *reg_equiv_constant;
PENDING rtx *reg_equiv_memory_loc;
PENDING rtx *reg_equiv_address;
PENDING rtx *reg_equiv_mem;
PENDING int reload_first_uid;
PENDING char indirect_symref_ok;
PENDING rtx eliminate_regs(rtx, machine_mode, rtx) { not_built("eliminate_regs"); }

// Expression expansion.

// Register allocation and life analysis: what function expansion reads.
PENDING int caller_save_needed;
PENDING int regno_uninitialized(int) { not_built("regno_uninitialized"); }
PENDING int regno_clobbered_at_setjmp(int) { not_built("regno_clobbered_at_setjmp"); }

// Expression expansion: what function expansion calls.

// Statement expansion: what function expansion calls.

// The inliner.
PENDING tree inline_function_decl;

// Assembly output: what function expansion and the frame writer call.

// DWARF output: the final pass's code hooks.
PENDING void dwarfout_line(const char *, int) { not_built("dwarfout_line"); }
PENDING void dwarfout_begin_block(int) { not_built("dwarfout_begin_block"); }
PENDING void dwarfout_end_block(int) { not_built("dwarfout_end_block"); }
PENDING void dwarfout_label(rtx) { not_built("dwarfout_label"); }
PENDING void dwarfout_begin_function() { not_built("dwarfout_begin_function"); }
PENDING void dwarfout_end_function() { not_built("dwarfout_end_function"); }
PENDING void dwarfout_end_epilogue() { not_built("dwarfout_end_epilogue"); }


// Register allocation: global register variables.

// MIPS target support: the function's text and the assembly file.

// The lexer's header needs the parser's generated header, so the lexer's
// declarations of these are repeated here; a mismatch fails the link.
void dwarfout_define(int line, char *text);
void dwarfout_undef(int line, char *text);
void dwarfout_start_new_source_file(char *filename);
void dwarfout_resume_previous_source_file(int line);
tree lookup_name(tree name);

PENDING void dwarfout_define(int, char *) { not_built("dwarfout_define"); }
PENDING void dwarfout_undef(int, char *) { not_built("dwarfout_undef"); }
PENDING void dwarfout_start_new_source_file(char *) {
  not_built("dwarfout_start_new_source_file");
}
PENDING void dwarfout_resume_previous_source_file(int) {
  not_built("dwarfout_resume_previous_source_file");
}

// C front end: binding levels and the standard types.
PENDING tree lookup_name(tree) { not_built("lookup_name"); }
PENDING tree char_type_node;
PENDING tree unsigned_type_node;
PENDING tree long_integer_type_node;
PENDING tree long_unsigned_type_node;
PENDING tree long_long_integer_type_node;
PENDING tree long_long_unsigned_type_node;
PENDING tree float_type_node;
PENDING tree double_type_node;
PENDING tree long_double_type_node;
PENDING tree wchar_type_node;
PENDING tree char_array_type_node;
PENDING tree wchar_array_type_node;
PENDING tree signed_char_type_node;
PENDING tree unsigned_char_type_node;
PENDING tree short_integer_type_node;
PENDING tree short_unsigned_type_node;
PENDING tree intQI_type_node;
PENDING tree intHI_type_node;
PENDING tree intSI_type_node;
PENDING tree intDI_type_node;
PENDING tree unsigned_intQI_type_node;
PENDING tree unsigned_intHI_type_node;
PENDING tree unsigned_intSI_type_node;
PENDING tree unsigned_intDI_type_node;
PENDING tree signed_wchar_type_node;
PENDING tree unsigned_wchar_type_node;
PENDING tree ptrdiff_type_node;
PENDING tree boolean_type_node;
PENDING tree boolean_true_node;
PENDING tree boolean_false_node;
PENDING tree null_pointer_node;
PENDING tree ptr_type_node;
// C front end: what the expressions use of the declarations.
PENDING int complete_array_type(tree, tree, int) { not_built("complete_array_type"); }
PENDING tree implicitly_declare(tree) { not_built("implicitly_declare"); }
PENDING tree lookup_label(tree) { not_built("lookup_label"); }
PENDING tree groktypename(tree) { not_built("groktypename"); }
PENDING tree combine_strings(tree) { not_built("combine_strings"); }
PENDING void keep_next_level() { not_built("keep_next_level"); }
PENDING void push_label_level() { not_built("push_label_level"); }
PENDING void pop_label_level() { not_built("pop_label_level"); }
PENDING void delete_block(tree) { not_built("delete_block"); }
// C front end: iterators.
PENDING void push_iterator_stack() { not_built("push_iterator_stack"); }
PENDING void pop_iterator_stack() { not_built("pop_iterator_stack"); }
// C front end: format checking.
PENDING void check_function_format(tree, tree, tree) { not_built("check_function_format"); }
// Expression expansion: the tree code of an rtx operation.

// Function expansion: the state and the frame services statement expansion uses.

// Register classes.

// Expression expansion used by statement expansion.
PENDING rtx store_bit_field(rtx, int, int, machine_mode, rtx, int, int) {
  not_built("store_bit_field");
}
PENDING rtx extract_bit_field(rtx, int, int, int, rtx, machine_mode, machine_mode, int, int) {
  not_built("extract_bit_field");
}

// Assembly output: the constant pool.

// Merged from the other side.
PENDING rtx expand_mult(machine_mode, rtx, rtx, rtx, int) { not_built("expand_mult"); }
PENDING rtx expand_divmod(int, tree_code, machine_mode, rtx, rtx, rtx, int) {
  not_built("expand_divmod");
}
PENDING rtx emit_store_flag(rtx, rtx_code, rtx, rtx, machine_mode, int, int) {
  not_built("emit_store_flag");
}

// Merged from the other side.

// What the translation-unit driver and the pass sequence call.
PENDING void init_decl_processing() { not_built("init_decl_processing"); }
PENDING void init_reload() { not_built("init_reload"); }
PENDING int reload(rtx, int, FILE *) { not_built("reload"); }
PENDING void init_caller_save() { not_built("init_caller_save"); }
PENDING void jump_optimize(rtx, int, int, int) { not_built("jump_optimize"); }
PENDING int can_reach_end;
PENDING const char *function_cannot_inline_p(tree) { not_built("function_cannot_inline_p"); }
PENDING void save_for_inline_nocopy(tree) { not_built("save_for_inline_nocopy"); }
PENDING void save_for_inline_copying(tree) { not_built("save_for_inline_copying"); }
PENDING void set_decl_abstract_flags(tree, int) { not_built("set_decl_abstract_flags"); }
PENDING void output_inline_function(tree) { not_built("output_inline_function"); }
PENDING void dwarfout_init(FILE *, const char *) { not_built("dwarfout_init"); }
PENDING void dwarfout_finish() { not_built("dwarfout_finish"); }
PENDING void dwarfout_file_scope_decl(tree, int) { not_built("dwarfout_file_scope_decl"); }

// ---- Entry points the expression expander and the call expander reach.

// C front end: declaration cleanups.
PENDING tree maybe_build_cleanup(tree) { not_built("maybe_build_cleanup"); }

// The inliner.
PENDING rtx expand_inline_function(tree, tree, rtx, int, tree, rtx) {
  not_built("expand_inline_function");
}

// Built-in functions.
PENDING rtx expand_builtin(tree, rtx, rtx, machine_mode, int) { not_built("expand_builtin"); }
