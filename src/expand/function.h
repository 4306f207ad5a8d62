// Function expansion: the per-function data the RTL layer reads.
#pragma once

#include "coretypes.h"

// The expr_list of the memory references of the function's stack slots.
extern rtx stack_slot_list;
