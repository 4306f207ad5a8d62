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
#include "driver/flags.h"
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
#include "regalloc/reload.h"
#include "target/mips-asm-file.h"
#include "target/mips-frame.h"
#include "target/recog.h"
#include "tree/stor-layout.h"

#define PENDING __attribute__((weak))

namespace {
[[noreturn]] void not_built(const char *name) {
  std::fprintf(stderr, "zol: internal error: %s is not built yet\n", name);
  std::abort();
}
} // namespace

// Jump optimisation.
PENDING rtx *jump_chain;
PENDING int max_jump_chain;

// Register allocation and reload.
PENDING int reload_in_progress;
PENDING int reload_completed;
PENDING int16_t *reg_renumber;
PENDING int frame_pointer_needed;
PENDING char regs_ever_live[68];
PENDING int strict_memory_address_p(machine_mode, rtx) { not_built("strict_memory_address_p"); }
PENDING int operands_match_p(rtx, rtx) { not_built("operands_match_p"); }
PENDING int safe_from_earlyclobber(rtx, rtx) { not_built("safe_from_earlyclobber"); }

// Expression expansion.
PENDING rtx plus_constant_wide(rtx, host_wide_int) { not_built("plus_constant_wide"); }
PENDING rtx plus_constant_for_output_wide(rtx, host_wide_int) {
  not_built("plus_constant_for_output_wide");
}
PENDING rtx emit_move_insn(rtx, rtx) { not_built("emit_move_insn"); }
PENDING rtx force_reg(machine_mode, rtx) { not_built("force_reg"); }
PENDING rtx copy_to_reg(rtx) { not_built("copy_to_reg"); }
PENDING rtx memory_address(machine_mode, rtx) { not_built("memory_address"); }
PENDING rtx copy_to_mode_reg(machine_mode, rtx) { not_built("copy_to_mode_reg"); }
PENDING rtx copy_addr_to_reg(rtx) { not_built("copy_addr_to_reg"); }
PENDING rtx force_not_mem(rtx) { not_built("force_not_mem"); }
PENDING void convert_move(rtx, rtx, int) { not_built("convert_move"); }
PENDING rtx convert_to_mode(machine_mode, rtx, int) { not_built("convert_to_mode"); }
PENDING void emit_library_call(rtx, int, machine_mode, int, ...) {
  not_built("emit_library_call");
}

// Register allocation and life analysis: what function expansion reads.
PENDING int caller_save_needed;
PENDING int n_basic_blocks;
PENDING rtx *basic_block_head;
PENDING int regno_uninitialized(int) { not_built("regno_uninitialized"); }
PENDING int regno_clobbered_at_setjmp(int) { not_built("regno_clobbered_at_setjmp"); }

// Expression expansion: what function expansion calls.
PENDING int cse_not_expected;
PENDING int inhibit_defer_pop;
PENDING void init_expr() { not_built("init_expr"); }
PENDING void save_expr_status(function_context *) { not_built("save_expr_status"); }
PENDING void restore_expr_status(function_context *) { not_built("restore_expr_status"); }
PENDING rtx gen_move_insn(rtx, rtx) { not_built("gen_move_insn"); }
PENDING rtx validize_mem(rtx) { not_built("validize_mem"); }
PENDING void emit_block_move(rtx, rtx, rtx, int) { not_built("emit_block_move"); }
PENDING void move_block_from_reg(int, rtx, int, int) { not_built("move_block_from_reg"); }
PENDING rtx expand_binop(machine_mode, optab, rtx, rtx, rtx, int, int) {
  not_built("expand_binop");
}
PENDING tree make_tree(tree, rtx) { not_built("make_tree"); }
PENDING machine_mode promote_mode(tree, machine_mode, int *, int) { not_built("promote_mode"); }

// Statement expansion: what function expansion calls.
PENDING void init_stmt_for_function() { not_built("init_stmt_for_function"); }
PENDING void save_stmt_status(stmt_status *) { not_built("save_stmt_status"); }
PENDING void restore_stmt_status(const stmt_status *) { not_built("restore_stmt_status"); }
PENDING void expand_fixups(rtx) { not_built("expand_fixups"); }
PENDING rtx label_rtx(tree) { not_built("label_rtx"); }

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
PENDING void globalize_reg(int) { not_built("globalize_reg"); }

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
// Expression expansion: the tree code of an rtx operation.
PENDING tree_code rtx_to_tree_code(rtx_code) { not_built("rtx_to_tree_code"); }

// ---- Entry points the expression expander and the call expander reach.

// C front end: declaration cleanups.
PENDING tree maybe_build_cleanup(tree) { not_built("maybe_build_cleanup"); }

// Function expansion: frames, temporary slots, nesting, inlining.
PENDING rtx expand_inline_function(tree, tree, rtx, int, tree, rtx) { not_built("expand_inline_function"); }

// Statement expansion.
PENDING int expand_exit_loop_if_false(nesting_entry *, tree) { not_built("expand_exit_loop_if_false"); }
PENDING int preserve_subexpressions_p() { not_built("preserve_subexpressions_p"); }
PENDING nesting_entry *expand_start_loop(int) { not_built("expand_start_loop"); }
PENDING void expand_decl(tree) { not_built("expand_decl"); }
PENDING void expand_decl_init(tree) { not_built("expand_decl_init"); }
PENDING void expand_end_bindings(tree, int, int) { not_built("expand_end_bindings"); }
PENDING void expand_end_loop() { not_built("expand_end_loop"); }
PENDING void expand_expr_stmt(tree) { not_built("expand_expr_stmt"); }
PENDING void expand_start_bindings(int) { not_built("expand_start_bindings"); }

// Expression expansion: bit-field access.
PENDING rtx extract_bit_field(rtx, int, int, int, rtx, machine_mode, machine_mode, int, int) { not_built("extract_bit_field"); }
PENDING rtx store_bit_field(rtx, int, int, machine_mode, rtx, int, int) { not_built("store_bit_field"); }

// Expression expansion: operation synthesis, moves, addresses, the queue.
PENDING int can_compare_p(machine_mode) { not_built("can_compare_p"); }
PENDING int move_by_pieces_ninsns(unsigned int, int) { not_built("move_by_pieces_ninsns"); }
PENDING int queued_subexp_p(rtx) { not_built("queued_subexp_p"); }
PENDING rtx allocate_dynamic_stack_space(rtx, rtx, int) { not_built("allocate_dynamic_stack_space"); }
PENDING rtx convert_modes(machine_mode, machine_mode, rtx, int) { not_built("convert_modes"); }
PENDING rtx copy_all_regs(rtx) { not_built("copy_all_regs"); }
PENDING rtx eliminate_constant_term(rtx, rtx *) { not_built("eliminate_constant_term"); }
PENDING rtx emit_no_conflict_block(rtx, rtx, rtx, rtx, rtx) { not_built("emit_no_conflict_block"); }
PENDING rtx emit_store_flag(rtx, rtx_code, rtx, rtx, machine_mode, int, int) { not_built("emit_store_flag"); }
PENDING rtx enqueue_insn(rtx, rtx) { not_built("enqueue_insn"); }
PENDING rtx expand_abs(machine_mode, rtx, rtx, int, int) { not_built("expand_abs"); }
PENDING rtx expand_and(rtx, rtx, rtx) { not_built("expand_and"); }
PENDING rtx expand_builtin(tree, rtx, rtx, machine_mode, int) { not_built("expand_builtin"); }
PENDING rtx expand_complex_abs(machine_mode, rtx, rtx, int) { not_built("expand_complex_abs"); }
PENDING rtx expand_divmod(int, tree_code, machine_mode, rtx, rtx, rtx, int) { not_built("expand_divmod"); }
PENDING rtx expand_mult(machine_mode, rtx, rtx, rtx, int) { not_built("expand_mult"); }
PENDING rtx expand_shift(tree_code, machine_mode, rtx, tree, rtx, int) { not_built("expand_shift"); }
PENDING rtx expand_unop(machine_mode, optab, rtx, rtx, int) { not_built("expand_unop"); }
PENDING rtx expr_size(tree) { not_built("expr_size"); }
PENDING rtx hard_function_value(tree, tree) { not_built("hard_function_value"); }
PENDING rtx memory_address_noforce(machine_mode, rtx) { not_built("memory_address_noforce"); }
PENDING rtx negate_rtx(machine_mode, rtx) { not_built("negate_rtx"); }
PENDING rtx protect_from_queue(rtx, int) { not_built("protect_from_queue"); }
PENDING rtx push_block(rtx, int, int) { not_built("push_block"); }
PENDING void adjust_stack(rtx) { not_built("adjust_stack"); }
PENDING void clear_storage(rtx, rtx) { not_built("clear_storage"); }
PENDING void emit_0_to_1_insn(rtx) { not_built("emit_0_to_1_insn"); }
PENDING void emit_clr_insn(rtx) { not_built("emit_clr_insn"); }
PENDING void emit_cmp_insn(rtx, rtx, rtx_code, rtx, machine_mode, int, int) { not_built("emit_cmp_insn"); }
PENDING void emit_libcall_block(rtx, rtx, rtx, rtx) { not_built("emit_libcall_block"); }
PENDING void emit_push_insn(rtx, machine_mode, tree, rtx, int, int, rtx, int, rtx, rtx) { not_built("emit_push_insn"); }
PENDING void emit_queue() { not_built("emit_queue"); }
PENDING void emit_stack_restore(int, rtx, rtx) { not_built("emit_stack_restore"); }
PENDING void emit_stack_save(int, rtx *, rtx) { not_built("emit_stack_save"); }
PENDING void expand_fix(rtx, rtx, int) { not_built("expand_fix"); }
PENDING void expand_float(rtx, rtx, int) { not_built("expand_float"); }
PENDING void move_block_to_reg(int, rtx, int, machine_mode) { not_built("move_block_to_reg"); }
PENDING void use_reg(rtx *, rtx) { not_built("use_reg"); }
PENDING void use_regs(rtx *, int, int) { not_built("use_regs"); }

// Expression state (the queue and the stack adjustment), the frame state and
// the options read by the expanders.
PENDING tree cleanups_this_call;
PENDING int pending_stack_adjust;
PENDING rtx forced_labels;
PENDING char direct_load[num_machine_modes];
PENDING char direct_store[num_machine_modes];
