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
#include "output/dwarfout.h"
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
PENDING int strict_memory_address_p(machine_mode, rtx) { not_built("strict_memory_address_p"); }
PENDING int operands_match_p(rtx, rtx) { not_built("operands_match_p"); }
PENDING int safe_from_earlyclobber(rtx, rtx) { not_built("safe_from_earlyclobber"); }

// Function expansion.
PENDING rtx stack_slot_list;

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

// DWARF output: the final pass's code hooks.
PENDING void dwarfout_line(const char *, int) { not_built("dwarfout_line"); }
PENDING void dwarfout_begin_block(int) { not_built("dwarfout_begin_block"); }
PENDING void dwarfout_end_block(int) { not_built("dwarfout_end_block"); }
PENDING void dwarfout_label(rtx) { not_built("dwarfout_label"); }
PENDING void dwarfout_begin_function() { not_built("dwarfout_begin_function"); }
PENDING void dwarfout_end_function() { not_built("dwarfout_end_function"); }
PENDING void dwarfout_end_epilogue() { not_built("dwarfout_end_epilogue"); }

// Function expansion: the frame and the function's state.
PENDING int get_frame_size() { not_built("get_frame_size"); }
PENDING int current_function_uses_const_pool;
PENDING rtx current_function_epilogue_delay_list;
PENDING struct function *outer_function_chain;
PENDING rtx label_rtx(tree) { not_built("label_rtx"); }

// Register allocation: global register variables.
PENDING void globalize_reg(int) { not_built("globalize_reg"); }

// MIPS target support: the function's text and the assembly file.
PENDING void function_prologue(FILE *, int) { not_built("function_prologue"); }
PENDING void function_epilogue(FILE *, int) { not_built("function_epilogue"); }
PENDING FILE *asm_out_text_file;
PENDING void mips_output_float(FILE *, real_value) { not_built("mips_output_float"); }
PENDING void mips_output_double(FILE *, real_value) { not_built("mips_output_double"); }
PENDING int mips_output_external(FILE *, tree, const char *) { not_built("mips_output_external"); }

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
