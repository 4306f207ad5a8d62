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
#include "driver/toplev.h"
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
PENDING int strict_memory_address_p(machine_mode, rtx) {
  not_built("strict_memory_address_p");
}
PENDING int operands_match_p(rtx, rtx) {
  not_built("operands_match_p");
}
PENDING int safe_from_earlyclobber(rtx, rtx) {
  not_built("safe_from_earlyclobber");
}

// Function expansion.
PENDING rtx stack_slot_list;

// Expression expansion.
PENDING rtx plus_constant_wide(rtx, host_wide_int) {
  not_built("plus_constant_wide");
}
PENDING rtx plus_constant_for_output_wide(rtx, host_wide_int) {
  not_built("plus_constant_for_output_wide");
}
PENDING rtx emit_move_insn(rtx, rtx) {
  not_built("emit_move_insn");
}
PENDING rtx force_reg(machine_mode, rtx) {
  not_built("force_reg");
}
PENDING rtx copy_to_reg(rtx) {
  not_built("copy_to_reg");
}
PENDING rtx memory_address(machine_mode, rtx) {
  not_built("memory_address");
}
PENDING rtx copy_to_mode_reg(machine_mode, rtx) {
  not_built("copy_to_mode_reg");
}
PENDING rtx copy_addr_to_reg(rtx) {
  not_built("copy_addr_to_reg");
}
PENDING rtx force_not_mem(rtx) {
  not_built("force_not_mem");
}
PENDING void convert_move(rtx, rtx, int) {
  not_built("convert_move");
}
PENDING rtx convert_to_mode(machine_mode, rtx, int) {
  not_built("convert_to_mode");
}
PENDING void do_pending_stack_adjust() {
  not_built("do_pending_stack_adjust");
}
PENDING void emit_library_call(rtx, int, machine_mode, int, ...) {
  not_built("emit_library_call");
}
PENDING rtx expand_expr(tree, rtx, machine_mode, int) {
  not_built("expand_expr");
}
PENDING tree get_inner_reference(tree, int *, int *, tree *, machine_mode *, int *, int *) {
  not_built("get_inner_reference");
}

// MIPS target support: the prologue.
PENDING void mips_expand_prologue() {
  not_built("mips_expand_prologue");
}

// Assembly output.
PENDING rtx get_pool_constant(rtx) {
  not_built("get_pool_constant");
}
PENDING rtx immed_double_const(host_wide_int, host_wide_int, machine_mode) {
  not_built("immed_double_const");
}
PENDING rtx immed_real_const_1(real_value, machine_mode) {
  not_built("immed_real_const_1");
}

// The lexer's header needs the parser's generated header, so the lexer's
// declarations of these are repeated here; a mismatch fails the link.
void handle_pragma_weak(int state, char *name, char *value);
void dwarfout_define(int line, char *text);
void dwarfout_undef(int line, char *text);
void dwarfout_start_new_source_file(char *filename);
void dwarfout_resume_previous_source_file(int line);

PENDING void handle_pragma_weak(int, char *, char *) {
  not_built("handle_pragma_weak");
}
PENDING void dwarfout_define(int, char *) {
  not_built("dwarfout_define");
}
PENDING void dwarfout_undef(int, char *) {
  not_built("dwarfout_undef");
}
PENDING void dwarfout_start_new_source_file(char *) {
  not_built("dwarfout_start_new_source_file");
}
PENDING void dwarfout_resume_previous_source_file(int) {
  not_built("dwarfout_resume_previous_source_file");
}

// Expression expansion: the tree code of an rtx operation.
PENDING tree_code rtx_to_tree_code(rtx_code) {
  not_built("rtx_to_tree_code");
}

// Translation-unit driver: declarations and types reaching the output.
PENDING void rest_of_decl_compilation(tree, const char *, int, int) {
  not_built("rest_of_decl_compilation");
}
PENDING void rest_of_type_compilation(tree, int) {
  not_built("rest_of_type_compilation");
}

// Assembly output: declarations.
PENDING void make_decl_rtl(tree, const char *, int) {
  not_built("make_decl_rtl");
}
PENDING void make_var_volatile(tree) {
  not_built("make_var_volatile");
}
PENDING void declare_weak(tree) {
  not_built("declare_weak");
}
PENDING void assemble_alias(tree, tree) {
  not_built("assemble_alias");
}
PENDING void assemble_asm(tree) {
  not_built("assemble_asm");
}

// Function and statement expansion.
PENDING void push_function_context() {
  not_built("push_function_context");
}
PENDING void pop_function_context() {
  not_built("pop_function_context");
}
PENDING void output_inline_function(tree) {
  not_built("output_inline_function");
}
PENDING rtx label_rtx(tree) {
  not_built("label_rtx");
}
PENDING void expand_decl(tree) {
  not_built("expand_decl");
}
PENDING void expand_decl_init(tree) {
  not_built("expand_decl_init");
}
PENDING void remember_end_note(tree) {
  not_built("remember_end_note");
}

// C front end: type rules, initializers, format checking, iterators and the
// auxiliary-information file.
PENDING tree convert(tree, tree) {
  not_built("convert");
}
PENDING int comptypes(tree, tree) {
  not_built("comptypes");
}
PENDING int self_promoting_args_p(tree) {
  not_built("self_promoting_args_p");
}
PENDING tree common_type(tree, tree) {
  not_built("common_type");
}
PENDING tree default_conversion(tree) {
  not_built("default_conversion");
}
PENDING tree type_for_size(unsigned, int) {
  not_built("type_for_size");
}
PENDING tree type_for_mode(int, int) {
  not_built("type_for_mode");
}
PENDING tree unsigned_type(tree) {
  not_built("unsigned_type");
}
PENDING tree signed_type(tree) {
  not_built("signed_type");
}
PENDING tree c_build_type_variant(tree, int, int) {
  not_built("c_build_type_variant");
}
PENDING int min_precision(tree, int) {
  not_built("min_precision");
}
PENDING void constant_expression_warning(tree) {
  not_built("constant_expression_warning");
}
PENDING void store_init_value(tree, tree) {
  not_built("store_init_value");
}
PENDING int mark_addressable(tree) {
  not_built("mark_addressable");
}
PENDING tree build_binary_op(tree_code, tree, tree, int) {
  not_built("build_binary_op");
}
PENDING tree build_compound_expr(tree) { not_built("build_compound_expr"); }
PENDING void start_init(tree, tree, int) {
  not_built("start_init");
}
PENDING void finish_init() {
  not_built("finish_init");
}
PENDING void record_function_format(tree, tree, int, int, int) {
  not_built("record_function_format");
}
PENDING void init_function_format_info() {
  not_built("init_function_format_info");
}
PENDING void init_iterators() {
  not_built("init_iterators");
}
PENDING void gen_aux_info_record(tree, int, int, int) {
  not_built("gen_aux_info_record");
}
