// Function expansion: the per-function data the RTL layer reads.
#pragma once

#include "coretypes.h"

// The expr_list of the memory references of the function's stack slots.
extern rtx stack_slot_list;

#include "rtl/machmode.h"

// A new stack slot of size bytes for a value of mode (align 0: the mode's
// alignment; -1: the largest alignment).
rtx assign_stack_local(machine_mode mode, int size, int align);
