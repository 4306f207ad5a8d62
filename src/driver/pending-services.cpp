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
#include "regalloc/regclass.h"
#include "regalloc/reload.h"
#include "target/mips-asm-file.h"
#include "expr/optabs.h"
#include "regalloc/regclass.h"
#include "target/mips-frame.h"
#include "target/recog.h"
#include "tree/stor-layout.h"
#include "driver/toplev.h"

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
PENDING int strict_memory_address_p(machine_mode, rtx) { not_built("strict_memory_address_p"); }
PENDING int operands_match_p(rtx, rtx) { not_built("operands_match_p"); }
PENDING int safe_from_earlyclobber(rtx, rtx) { not_built("safe_from_earlyclobber"); }

// Expression expansion.
PENDING void do_pending_stack_adjust() { not_built("do_pending_stack_adjust"); }
PENDING rtx expand_expr(tree, rtx, machine_mode, int) { not_built("expand_expr"); }
PENDING tree get_inner_reference(tree, int *, int *, tree *, machine_mode *, int *, int *) {
  not_built("get_inner_reference");
}

// Register allocation and life analysis: what function expansion reads.
PENDING int caller_save_needed;
PENDING int regno_uninitialized(int) { not_built("regno_uninitialized"); }
PENDING int regno_clobbered_at_setjmp(int) { not_built("regno_clobbered_at_setjmp"); }

// Expression expansion: what function expansion calls.
PENDING int cse_not_expected;
PENDING void save_expr_status(function_context *) { not_built("save_expr_status"); }
PENDING void restore_expr_status(function_context *) { not_built("restore_expr_status"); }
PENDING void init_pending_stack_adjust() { not_built("init_pending_stack_adjust"); }
PENDING void clear_pending_stack_adjust() { not_built("clear_pending_stack_adjust"); }
PENDING rtx force_operand(rtx, rtx) { not_built("force_operand"); }
PENDING rtx expand_assignment(tree, tree, int) { not_built("expand_assignment"); }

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
PENDING rtx store_bit_field(rtx, int, int, machine_mode, rtx, int, int) {
  not_built("store_bit_field");
}
PENDING rtx extract_bit_field(rtx, int, int, int, rtx, machine_mode, machine_mode, int, int) {
  not_built("extract_bit_field");
}

// Assembly output: the constant pool.

// Merged from the other side.
PENDING void copy_replacements(rtx, rtx) { not_built("copy_replacements"); }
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

// Merged from the other side.
PENDING int16_t *reg_renumber;
PENDING rtx stack_slot_list;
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
PENDING void emit_library_call(rtx, int, machine_mode, int, ...) {
  not_built("emit_library_call");
}
PENDING void mips_expand_prologue() {
  not_built("mips_expand_prologue");
}
PENDING rtx get_pool_constant(rtx) {
  not_built("get_pool_constant");
}
PENDING rtx immed_double_const(host_wide_int, host_wide_int, machine_mode) {
  not_built("immed_double_const");
}
PENDING rtx immed_real_const_1(real_value, machine_mode) {
  not_built("immed_real_const_1");
}
PENDING void handle_pragma_weak(int, char *, char *) {
  not_built("handle_pragma_weak");
}
PENDING tree_code rtx_to_tree_code(rtx_code) {
  not_built("rtx_to_tree_code");
}
PENDING void rest_of_decl_compilation(tree, const char *, int, int) {
  not_built("rest_of_decl_compilation");
}
PENDING void rest_of_type_compilation(tree, int) {
  not_built("rest_of_type_compilation");
}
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
PENDING void push_function_context() {
  not_built("push_function_context");
}
PENDING void pop_function_context() {
  not_built("pop_function_context");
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
