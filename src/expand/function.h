// Function expansion: the per-function data the RTL layer reads.
#pragma once

#include "coretypes.h"

// The expr_list of the memory references of the function's stack slots.
extern rtx stack_slot_list;

// The bytes of stack frame allocated so far for the current function.
int get_frame_size();
// Set when the function's RTL constant pool has an entry.
extern int current_function_uses_const_pool;
// The insns placed in the delay slot of the epilogue's return.
extern rtx current_function_epilogue_delay_list;
// Non-null while a nested function is compiled.
extern struct function *outer_function_chain;
// The code_label of a label_decl.
rtx label_rtx(tree label);

// ---- What the expression expander uses of the function state ---------------

#include <cstdint>

#include "rtl/machmode.h"

struct function_context; // the saved state of an enclosing function

extern int current_function_returns_struct;
extern int current_function_returns_pcc_struct;
extern int current_function_calls_setjmp;
extern int current_function_calls_longjmp;
extern int current_function_calls_alloca;
extern rtx nonlocal_goto_handler_slot;
extern rtx nonlocal_goto_stack_level;
extern int current_function_outgoing_args_size;
// Registers of save_exprs kept live to the end of the function.
extern rtx save_expr_regs;
extern int function_call_count;
extern int temp_slot_level;
extern int target_temp_slot_level;

function_context *find_function_data(tree decl);
rtx assign_stack_temp(machine_mode mode, int size, int keep);
void free_temp_slots();
void push_temp_slots();
void pop_temp_slots();
void preserve_temp_slots(rtx x);
void preserve_rtl_expr_result(rtx x);
void free_temps_for_rtl_expr(tree t);
void mark_temp_addr_taken(rtx x);
void update_temp_slot_address(rtx old_addr, rtx new_addr);
void put_var_into_stack(tree decl);

// A size or offset in the argument area: a constant plus a size tree (or
// null).
struct arg_extent {
  int32_t fixed;
  tree variable;
};

int aggregate_value_p(tree exp);
void locate_and_pad_parm(machine_mode passed_mode, tree type, int in_regs, tree fndecl,
                         arg_extent *initial_offset, arg_extent *offset, arg_extent *arg_size);
rtx lookup_static_chain(tree decl);
rtx fix_lexical_addr(rtx addr, tree var);
rtx trampoline_address(tree function);

// The function being integrated inline, while it is.
extern tree inline_function_decl;
// Integrates the saved body of fndecl at the call; (rtx)-1 when it cannot.
rtx expand_inline_function(tree fndecl, tree parms, rtx target, int ignore, tree type,
                           rtx structure_value_addr);
