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
