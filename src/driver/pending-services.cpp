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
#include "expr/expr.h"
#include "opt/jump.h"
#include "output/dwarfout.h"
#include "output/final.h"
#include "output/varasm.h"
#include "regalloc/global.h"
#include "regalloc/regclass.h"
#include "regalloc/flow.h"
#include "regalloc/reload.h"
#include "target/mips-asm-file.h"
#include "expr/optabs.h"
#include "regalloc/regclass.h"
#include "target/mips-frame.h"
#include "target/recog.h"
#include "tree/stor-layout.h"
#include "combine/combine.h"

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

// Register allocation and reload.
PENDING void mark_elimination(int, int) { not_built("mark_elimination"); }
PENDING void retry_global_alloc(int, const hard_reg_set &) { not_built("retry_global_alloc"); }

// Expression expansion.
PENDING void do_pending_stack_adjust() { not_built("do_pending_stack_adjust"); }
PENDING rtx expand_expr(tree, rtx, machine_mode, int) { not_built("expand_expr"); }
PENDING tree get_inner_reference(tree, int *, int *, tree *, machine_mode *, int *, int *) {
  not_built("get_inner_reference");
}

// Register allocation and life analysis: what function expansion reads.

// Expression expansion: what function expansion calls.
PENDING void init_pending_stack_adjust() { not_built("init_pending_stack_adjust"); }
PENDING void clear_pending_stack_adjust() { not_built("clear_pending_stack_adjust"); }
PENDING rtx force_operand(rtx, rtx) { not_built("force_operand"); }
PENDING rtx expand_assignment(tree, tree, int) { not_built("expand_assignment"); }

// Statement expansion: what function expansion calls.

// The inliner.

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

PENDING void dwarfout_define(int, char *) { not_built("dwarfout_define"); }
PENDING void dwarfout_undef(int, char *) { not_built("dwarfout_undef"); }
PENDING void dwarfout_start_new_source_file(char *) {
  not_built("dwarfout_start_new_source_file");
}
PENDING void dwarfout_resume_previous_source_file(int) {
  not_built("dwarfout_resume_previous_source_file");
}

// C front end: format checking, iterators and the auxiliary-information file.
PENDING void record_function_format(tree, tree, int, int, int) {
  not_built("record_function_format");
}
PENDING void init_function_format_info() { not_built("init_function_format_info"); }
PENDING void init_iterators() { not_built("init_iterators"); }
PENDING void gen_aux_info_record(tree, int, int, int) { not_built("gen_aux_info_record"); }
// C front end: iterators.
PENDING void push_iterator_stack() { not_built("push_iterator_stack"); }
PENDING void pop_iterator_stack() { not_built("pop_iterator_stack"); }
// C front end: format checking.
PENDING void check_function_format(tree, tree, tree) { not_built("check_function_format"); }
// Expression expansion: the tree code of an rtx operation.

// Function expansion: the state and the frame services statement expansion uses.

// Register classes.

// Expression expansion used by statement expansion.
PENDING void jumpifnot(tree, rtx) { not_built("jumpifnot"); }
PENDING void jumpif(tree, rtx) { not_built("jumpif"); }
PENDING void do_jump(tree, rtx, rtx) { not_built("do_jump"); }
PENDING void do_tablejump(rtx, machine_mode, rtx, rtx, rtx) { not_built("do_tablejump"); }

// Assembly output: the constant pool.

// Merged from the other side.
PENDING rtx compare_from_rtx(rtx, rtx, rtx_code, int, machine_mode, rtx, int) {
  not_built("compare_from_rtx");
}
PENDING void do_jump_by_parts_greater_rtx(machine_mode, int, rtx, rtx, rtx, rtx) {
  not_built("do_jump_by_parts_greater_rtx");
}
PENDING rtx prepare_call_address(rtx, tree, rtx *) { not_built("prepare_call_address"); }
PENDING void emit_call_1(rtx, tree, tree, int, int, rtx, rtx, int, rtx, int) {
  not_built("emit_call_1");
}

// Merged from the other side.

// What the translation-unit driver and the pass sequence call.
PENDING void dwarfout_init(FILE *, const char *) { not_built("dwarfout_init"); }
PENDING void dwarfout_finish() { not_built("dwarfout_finish"); }
PENDING void dwarfout_file_scope_decl(tree, int) { not_built("dwarfout_file_scope_decl"); }

// Merged from the other side.
PENDING void jump_rewrite_table(jump_rewrite &) {}
PENDING void jump_rewrite_to_return(jump_rewrite &) {}
PENDING bool jump_rewrite_to_next(jump_rewrite &) { return false; }
PENDING void jump_rewrite_use_before_jump(jump_rewrite &) {}
PENDING bool jump_hoist_else_assignment(jump_rewrite &) { return false; }
PENDING bool jump_conditional_assignment(jump_rewrite &) { return false; }
PENDING bool jump_conditional_increment(jump_rewrite &) { return false; }
PENDING bool jump_rewrite_redundant(jump_rewrite &) { return false; }
PENDING bool jump_rewrite_around_jump(jump_rewrite &) { return false; }
PENDING void jump_rewrite_jump_to_jump(jump_rewrite &) {}
PENDING bool jump_rewrite_block_swap(jump_rewrite &) { return false; }
PENDING void jump_cross_jump(jump_rewrite &) {}
PENDING int duplicate_loop_exit_test(rtx) { return 0; }
PENDING rtx remove_death(int, rtx) { not_built("remove_death"); }
