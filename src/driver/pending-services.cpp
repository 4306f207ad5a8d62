// Entry points of subsystems that are not written yet, so that the program
// links while the compiler is built subsystem by subsystem.  Each definition
// is weak: a test may link a double of its own, and the owner's real
// definition replaces the entry here, which the owner deletes when writing it.
// A function here that is reached ends the run: no result it could give would
// be right.
#include <cstdio>
#include <cstdlib>

#include "c/c-tree.h"
#include "expand/function.h"
#include "expand/stmt.h"
#include "expr/expr.h"
#include "opt/jump.h"
#include "output/varasm.h"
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

// Jump optimisation.
PENDING rtx *jump_chain;
PENDING int max_jump_chain;

// Register allocation and reload.
PENDING int reload_in_progress;
PENDING int reload_completed;
PENDING int16_t *reg_renumber;
PENDING int strict_memory_address_p(machine_mode, rtx) { not_built("strict_memory_address_p"); }
PENDING int operands_match_p(rtx, rtx) { not_built("operands_match_p"); }
PENDING int safe_from_earlyclobber(rtx, rtx) { not_built("safe_from_earlyclobber"); }

// Function expansion.
PENDING rtx stack_slot_list;
PENDING void put_var_into_stack(tree) { not_built("put_var_into_stack"); }

// Statement expansion.
PENDING void expand_expr_stmt(tree) { not_built("expand_expr_stmt"); }
PENDING int warn_if_unused_value(tree) { not_built("warn_if_unused_value"); }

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
PENDING void do_pending_stack_adjust() { not_built("do_pending_stack_adjust"); }
PENDING void emit_library_call(rtx, int, machine_mode, int, ...) {
  not_built("emit_library_call");
}
PENDING rtx expand_expr(tree, rtx, machine_mode, int) { not_built("expand_expr"); }
PENDING tree get_inner_reference(tree, int *, int *, tree *, machine_mode *, int *, int *) {
  not_built("get_inner_reference");
}

// MIPS target support: the prologue.
PENDING void mips_expand_prologue() { not_built("mips_expand_prologue"); }

// Assembly output.
PENDING rtx get_pool_constant(rtx) { not_built("get_pool_constant"); }
PENDING rtx immed_double_const(host_wide_int, host_wide_int, machine_mode) {
  not_built("immed_double_const");
}
PENDING rtx immed_real_const_1(real_value, machine_mode) { not_built("immed_real_const_1"); }
PENDING void make_decl_rtl(tree, const char *, int) { not_built("make_decl_rtl"); }
PENDING void assemble_variable(tree, int, int, int) { not_built("assemble_variable"); }
PENDING void assemble_zeros(int) { not_built("assemble_zeros"); }
PENDING void defer_addressed_constants() { not_built("defer_addressed_constants"); }
PENDING void output_deferred_addressed_constants() {
  not_built("output_deferred_addressed_constants");
}
PENDING void output_constant(tree, int) { not_built("output_constant"); }
PENDING void assemble_external(tree) { not_built("assemble_external"); }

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
PENDING int complete_array_type(tree, tree, int) { not_built("complete_array_type"); }
PENDING tree implicitly_declare(tree) { not_built("implicitly_declare"); }
PENDING tree lookup_label(tree) { not_built("lookup_label"); }
PENDING tree groktypename(tree) { not_built("groktypename"); }
PENDING tree combine_strings(tree) { not_built("combine_strings"); }
// Format checking.
PENDING void check_function_format(tree, tree, tree) { not_built("check_function_format"); }
// Expression expansion: the tree code of an rtx operation.
PENDING tree_code rtx_to_tree_code(rtx_code) { not_built("rtx_to_tree_code"); }
