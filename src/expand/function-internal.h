// What the files of function expansion share among themselves.
#pragma once

#include "coretypes.h"
#include "rtl/machmode.h"

// Set once the virtual registers of the current function are replaced.
extern int virtuals_instantiated;

// Emits, before tail_recursion_reentry, the code that fills in the
// trampoline of one trampoline_list entry.
void initialize_trampoline(tree link);

// The offset of the local area from the frame pointer once the virtual
// registers are gone: the outgoing arguments, and the gp slot under
// -mabicalls.
int stack_vars_offset();
