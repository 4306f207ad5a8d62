// Function expansion: the per-function data the RTL layer reads.
#pragma once

#include "coretypes.h"

// The expr_list of the memory references of the function's stack slots.
extern rtx stack_slot_list;

// Saving and restoring the state of the function being compiled around a
// nested one.
void push_function_context();
void pop_function_context();

// Writes an inline function that must exist out of line (integrate).
void output_inline_function(tree fndecl);
