// Function expansion: the per-function data the RTL layer reads.
#pragma once

#include "coretypes.h"

// The expr_list of the memory references of the function's stack slots.
extern rtx stack_slot_list;

// Moves a variable, parameter or result that lives in a register into a stack
// slot of the function that owns it, rewriting its references.
void put_var_into_stack(tree decl);
