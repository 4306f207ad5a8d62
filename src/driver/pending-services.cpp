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
PENDING rtx *reg_equiv_constant;
PENDING rtx *reg_equiv_memory_loc;
PENDING rtx *reg_equiv_address;
PENDING rtx *reg_equiv_mem;
PENDING int reload_first_uid;
PENDING char indirect_symref_ok;
PENDING rtx eliminate_regs(rtx, machine_mode, rtx) { not_built("eliminate_regs"); }

// Function expansion.
PENDING rtx stack_slot_list;
PENDING rtx assign_stack_local(machine_mode, int, int) { not_built("assign_stack_local"); }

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
PENDING rtx force_const_mem(machine_mode, rtx) { not_built("force_const_mem"); }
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
// Expression expansion: the tree code of an rtx operation.
PENDING tree_code rtx_to_tree_code(rtx_code) { not_built("rtx_to_tree_code"); }
