// Entry points of subsystems that are not written yet, so that the program
// links while the compiler is built subsystem by subsystem.  A function here
// that is reached ends the run: no result it could give would be right.
// Each definition is weak so that a test may link a double of its own; the
// build fails (tools/check-standins) as soon as a library that zol or a test
// links defines one of these for real, so the owner deletes the entry here
// when writing it.
#include <cstdio>
#include <cstdlib>

#include "expand/function.h"
#include "expr/expr.h"
#include "opt/jump.h"
#include "output/varasm.h"
#include "regalloc/regclass.h"
#include "regalloc/reload.h"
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

// The driver: set after the last CSE pass of a function.
PENDING int cse_not_expected;

// Jump optimisation.
PENDING rtx *jump_chain;
PENDING int max_jump_chain;

// Register allocation and reload.
PENDING int reload_in_progress;
PENDING int reload_completed;
PENDING int16_t *reg_renumber;
PENDING machine_mode reg_raw_mode[mips_hard_regs];
PENDING int strict_memory_address_p(machine_mode, rtx) { not_built("strict_memory_address_p"); }
PENDING int operands_match_p(rtx, rtx) { not_built("operands_match_p"); }
PENDING int safe_from_earlyclobber(rtx, rtx) { not_built("safe_from_earlyclobber"); }
PENDING void copy_replacements(rtx, rtx) { not_built("copy_replacements"); }

// Function expansion.
PENDING rtx stack_slot_list;

// Expression expansion: the expression expander proper, calls, and the
// multiplication, division and store-flag synthesis.
PENDING void do_pending_stack_adjust() { not_built("do_pending_stack_adjust"); }
PENDING rtx expand_expr(tree, rtx, machine_mode, int) { not_built("expand_expr"); }
PENDING tree get_inner_reference(tree, int *, int *, tree *, machine_mode *, int *, int *) {
  not_built("get_inner_reference");
}
PENDING rtx force_operand(rtx, rtx) { not_built("force_operand"); }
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
PENDING rtx expand_mult(machine_mode, rtx, rtx, rtx, int) { not_built("expand_mult"); }
PENDING rtx expand_divmod(int, tree_code, machine_mode, rtx, rtx, rtx, int) {
  not_built("expand_divmod");
}
PENDING rtx emit_store_flag(rtx, rtx_code, rtx, rtx, machine_mode, int, int) {
  not_built("emit_store_flag");
}

// Function expansion: frame slots, temporaries and per-function flags.
PENDING int current_function_outgoing_args_size;
PENDING int current_function_calls_alloca;
PENDING rtx nonlocal_goto_handler_slot;
PENDING rtx nonlocal_goto_stack_level;
PENDING rtx assign_stack_local(machine_mode, int, int) { not_built("assign_stack_local"); }
PENDING rtx assign_stack_temp(machine_mode, int, int) { not_built("assign_stack_temp"); }
PENDING void push_temp_slots() { not_built("push_temp_slots"); }
PENDING void pop_temp_slots() { not_built("pop_temp_slots"); }
PENDING void update_temp_slot_address(rtx, rtx) { not_built("update_temp_slot_address"); }
PENDING int preserve_subexpressions_p() { not_built("preserve_subexpressions_p"); }
PENDING int aggregate_value_p(tree) { not_built("aggregate_value_p"); }
PENDING void locate_and_pad_parm(machine_mode, tree, int, tree, arg_extent *, arg_extent *,
                                 arg_extent *) {
  not_built("locate_and_pad_parm");
}

// MIPS target support: the prologue.
PENDING void mips_expand_prologue() { not_built("mips_expand_prologue"); }

// Assembly output.
PENDING rtx get_pool_constant(rtx) { not_built("get_pool_constant"); }
PENDING rtx force_const_mem(machine_mode, rtx) { not_built("force_const_mem"); }
PENDING void assemble_external_libcall(rtx) { not_built("assemble_external_libcall"); }
PENDING rtx immed_double_const(host_wide_int, host_wide_int, machine_mode) {
  not_built("immed_double_const");
}
PENDING rtx immed_real_const_1(real_value, machine_mode) { not_built("immed_real_const_1"); }

// The lexer's header needs the parser's generated header, so the lexer's
// declarations of these are repeated here; a mismatch fails the link.
void handle_pragma_weak(int state, char *name, char *value);
void dwarfout_define(int line, char *text);
void dwarfout_undef(int line, char *text);
void dwarfout_start_new_source_file(char *filename);
void dwarfout_resume_previous_source_file(int line);
tree lookup_name(tree name);

PENDING void handle_pragma_weak(int, char *, char *) { not_built("handle_pragma_weak"); }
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

