// Function expansion: the state of the function being compiled and of every
// enclosing function while a nested one is compiled, the frame and its
// temporary slots, the parameters, the start and end of a function body,
// the virtual registers, variables moved into the stack, the static chain
// and trampolines, the setjmp and uninitialised-variable warnings, the block
// tree bookkeeping of loop unrolling and the threading of the prologue.
#pragma once

#include <cstdint>

#include "coretypes.h"
#include "rtl/emit-rtl.h"
#include "expand/stmt.h"
#include "output/varasm.h"
#include "rtl/machmode.h"
#include "target/target.h"
#include "tree/storage.h"

// ---- Per-function state ---------------------------------------------------------

extern const char *current_function_name;
extern int current_function_pops_args;
extern int current_function_returns_struct;
extern int current_function_returns_pcc_struct;
extern int current_function_returns_pointer;
extern int current_function_needs_context;
extern int current_function_calls_setjmp;
extern int current_function_calls_longjmp;
extern int current_function_calls_alloca;
extern int current_function_has_nonlocal_label;
extern int current_function_has_nonlocal_goto;
extern int current_function_contains_functions;
extern rtx nonlocal_goto_handler_slot;
extern rtx nonlocal_goto_stack_level;
extern tree nonlocal_labels;
extern int current_function_args_size;
extern int current_function_pretend_args_size;
extern rtx current_function_arg_offset_rtx;
extern int current_function_varargs;
extern int current_function_stdarg;
extern cumulative_args current_function_args_info;
extern int max_parm_reg;
extern rtx *parm_reg_stack_loc;
extern int current_function_outgoing_args_size;
extern rtx current_function_return_rtx;
extern rtx cleanup_label;
extern rtx return_label;
extern rtx save_expr_regs;
extern rtx parm_birth_insn;
extern int frame_offset;
extern rtx tail_recursion_label;
extern rtx tail_recursion_reentry;
extern rtx current_function_internal_arg_pointer;
extern rtx arg_pointer_save_area;
extern tree rtl_expr_chain;
extern rtx last_parm_insn;
extern tree context_display;
extern tree trampoline_list;
extern int function_call_count;
extern int temp_slot_level;
extern int target_temp_slot_level;
extern int current_function_uses_const_pool;
extern int current_function_uses_pic_offset_table;
extern rtx current_function_epilogue_delay_list;

// ---- Saved state of an enclosing function ------------------------------------------

struct temp_slot;
struct deferred_var_fixup;

struct function_context {
  function_context *outer;

  // This module's part.
  const char *name;
  tree decl;
  int pops_args;
  int returns_struct;
  int returns_pcc_struct;
  int needs_context;
  int calls_setjmp;
  int calls_longjmp;
  int calls_alloca;
  int has_nonlocal_label;
  int has_nonlocal_goto;
  int contains_functions;
  rtx nonlocal_goto_handler_slot;
  rtx nonlocal_goto_stack_level;
  tree nonlocal_labels;
  int args_size;
  int pretend_args_size;
  rtx arg_offset_rtx;
  int varargs;
  int stdarg;
  int max_parm_reg;
  rtx *parm_reg_stack_loc;
  int outgoing_args_size;
  rtx return_rtx;
  rtx cleanup_label;
  rtx return_label;
  rtx save_expr_regs;
  rtx stack_slot_list;
  rtx parm_birth_insn;
  int frame_offset;
  rtx tail_recursion_label;
  rtx tail_recursion_reentry;
  rtx internal_arg_pointer;
  rtx arg_pointer_save_area;
  tree rtl_expr_chain;
  rtx last_parm_insn;
  tree context_display;
  tree trampoline_list;
  int function_call_count;
  temp_slot *temp_slots;
  int temp_slot_level;

  // Variables of this function that a nested function moved into the stack,
  // fixed up when this function is restored.
  deferred_var_fixup *deferred_fixups;

  // The statement part.
  stmt_status stmt;

  // The expression part (written by save_expr_status).
  int pending_stack_adjust;
  int inhibit_defer_pop;
  tree cleanups_this_call;
  rtx saveregs_value;
  rtx apply_args_value;
  int untyped_return_used;
  rtx forced_labels;
  rtx return_address_value;

  // The emission part.
  emit_status emit;

  // The storage part.
  tree_storage_status storage;

  // The function's output state.
  int uses_const_pool;
  int uses_pic_offset_table;
  rtx epilogue_delay_list;

  // The constant-pool part.
  varasm_status varasm;
};

// The innermost suspended function, null when none is.
extern function_context *outer_function_chain;

void push_function_context_to(tree context);
void push_function_context();
void pop_function_context_from(tree context);
void pop_function_context();
// The record of the enclosing function decl; aborts when there is none.
function_context *find_function_data(tree decl);
int get_frame_size();

// ---- Stack slots and temporaries ------------------------------------------------

// One slot handed out for a temporary.
struct temp_slot {
  temp_slot *next;
  rtx mem;
  rtx addresses; // null, one further address, or an expr_list of them
  int size;
  tree owner_rtl_expr;
  uint8_t busy;
  uint8_t address_taken;
  int level;
  int keep_mode;
  int frame_position;
  int frame_extent;
  // The slots that leaving level `level` frees (busy, no rtl_expr owner)
  // are linked per level, so that a pop visits only those.
  temp_slot *level_prev;
  temp_slot *level_next;
  int filed_level;
  bool filed;
};
extern temp_slot *temp_slots;

// A mem of mode for size bytes in the current frame; align 0 takes the
// mode's alignment, -1 the largest (8 bytes, size rounded up to 8), any other
// value is an alignment in bits.
rtx assign_stack_local(machine_mode mode, int size, int align);
// The same in the frame of the suspended function p.
rtx assign_outer_stack_local(machine_mode mode, int size, int align, function_context *p);
// A temporary slot: keep 0 ends with the statement, 1 with the level, 2
// belongs to target_temp_slot_level.
rtx assign_stack_temp(machine_mode mode, int size, int keep);
void free_temp_slots();
void push_temp_slots();
void pop_temp_slots();
void preserve_temp_slots(rtx x);
// Keeps the slot that holds the value x of an rtl_expr beyond it; when x
// is read through an address that matches no slot, the address-taken slots
// owned by the rtl_expr are kept instead.
void preserve_rtl_expr_result(rtx x, tree owner = nullptr);
void free_temps_for_rtl_expr(tree t);
void mark_temp_addr_taken(rtx x);
void update_temp_slot_address(rtx old_addr, rtx new_addr);
temp_slot *find_temp_slot_from_address(rtx addr);
void combine_temp_slots();

// ---- Variables moved into the stack ------------------------------------------------

struct deferred_var_fixup {
  rtx reg; // the variable's rtx, already turned into a mem
  machine_mode promoted_mode;
  int is_unsigned;
  deferred_var_fixup *next;
};

void put_var_into_stack(tree decl);
void put_reg_into_stack(function_context *function, rtx reg, tree type, machine_mode promoted_mode,
                        machine_mode decl_mode, int volatile_p);
void fixup_var_refs(rtx var, machine_mode promoted_mode, int unsignedp);
void optimize_bit_field(rtx body, rtx insn, rtx *equiv_mem);

// ---- Virtual registers ---------------------------------------------------------------

void instantiate_virtual_regs(tree fndecl, rtx insns);
int instantiate_virtual_regs_1(rtx *loc, rtx object, int extra_insns);

// ---- Parameters ------------------------------------------------------------------------

// A size or offset in the argument area: a constant plus a size tree (or null).
struct arg_extent {
  int32_t fixed;
  tree variable;
};

bool aggregate_value_p(tree exp);
// Whether a type is an array, set, structure or union.
bool aggregate_type_p(tree type);
void assign_parms(tree fndecl, int second_time);
void locate_and_pad_parm(machine_mode passed_mode, tree type, int in_regs, tree fndecl,
                         arg_extent *initial_offset, arg_extent *offset, arg_extent *arg_size);
void pad_to_arg_alignment(arg_extent *offset, int boundary);
void pad_below(arg_extent *offset, machine_mode passed_mode, tree sizetree);
int max_parm_reg_num();
rtx get_first_nonparm_insn();

// ---- Function start and end --------------------------------------------------------------

void init_function_start(tree subr, const char *filename, int line);
void mark_varargs();
void expand_main_function();
void expand_function_start(tree subr, int parms_have_cleanups);
void expand_function_end(const char *filename, int line, int end_bindings);
void use_variable(rtx x);
void use_variable_after(rtx x, rtx after);
void delete_handlers();
rtx nonlocal_label_rtx_list();

// ---- Static chain and trampolines ----------------------------------------------------------

rtx lookup_static_chain(tree decl);
rtx fix_lexical_addr(rtx addr, tree var);
rtx trampoline_address(tree function);
rtx round_trampoline_addr(rtx tramp);

// ---- Warnings and block bookkeeping -----------------------------------------------------------

void uninitialized_vars_warning(tree block);
void setjmp_args_warning();
void setjmp_protect(tree block);
void setjmp_protect_args();
tree *identify_blocks(tree block, rtx insns);
tree reorder_blocks(tree *block_vector, tree block, rtx insns);
tree blocks_nreverse(tree t);
int all_blocks(tree block, tree *vector);

// ---- Prologue threading ------------------------------------------------------------------------

void thread_prologue_and_epilogue_insns(rtx f);
void reposition_prologue_and_epilogue_notes(rtx f);
int *record_insns(rtx insns);
int contains(rtx insn, const int *vec);

// ---- Inlining, as the call expander uses it ---------------------------------

// The function being integrated inline, while it is.
extern tree inline_function_decl;
// Integrates the saved body of fndecl at the call; (rtx)-1 when it cannot.
rtx expand_inline_function(tree fndecl, tree parms, rtx target, int ignore, tree type,
                           rtx structure_value_addr);
