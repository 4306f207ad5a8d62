// Function expansion: the per-function data the RTL layer reads.
#pragma once

#include "coretypes.h"
#include "rtl/machmode.h"

// The expr_list of the memory references of the function's stack slots.
extern rtx stack_slot_list;

// ---- Per-function state read and written by statement expansion ----------------

// Labels that returns jump to; the label tail-recursive calls jump back to
// and the note after the parameter set-up where it goes.
extern rtx cleanup_label;
extern rtx return_label;
extern rtx tail_recursion_label;
extern rtx tail_recursion_reentry;
extern int current_function_returns_pcc_struct;
// Bytes of frame allocated so far.
extern int frame_offset;
// Non-local gotos into this function: the labels, the handler-address slot
// and the saved stack level.
extern tree nonlocal_labels;
extern rtx nonlocal_goto_handler_slot;
extern rtx nonlocal_goto_stack_level;
extern int current_function_has_nonlocal_label;
extern int current_function_has_nonlocal_goto;
// Calls expanded so far in the function.
extern int function_call_count;
// rtl_expr nodes whose insn sequences are not yet in the chain.
extern tree rtl_expr_chain;

// ---- Frame slots and temporaries --------------------------------------------------

rtx assign_stack_local(machine_mode mode, int size, int align);
rtx assign_stack_temp(machine_mode mode, int size, int keep);
void free_temp_slots();
void push_temp_slots();
void pop_temp_slots();
void preserve_temp_slots(rtx x);

// A use of the variable's register so that its life reaches this point.
void use_variable(rtx rtl);
// Block notes around loop unrolling.
tree *identify_blocks(tree block, rtx insns);
tree reorder_blocks(tree *block_vector, tree block, rtx insns);
