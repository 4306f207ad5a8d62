// The routines and flags of other subsystems that the target code calls,
// for those whose own headers are not in place yet.  Each entry goes away
// as soon as its owner's header declares it.
#pragma once

#include "coretypes.h"
#include "rtl/machmode.h"

// Register allocation.
extern int reload_in_progress;
extern int reload_completed;
int strict_memory_address_p(machine_mode mode, rtx addr);
// 1 when x and y are the same operand (2 when they match only after an
// adjustment of y), 0 otherwise.
int operands_match_p(rtx x, rtx y);
// 1 when op cannot be disturbed by an early store into clobber.
int safe_from_earlyclobber(rtx op, rtx clobber);

// Expression expansion: x plus the constant c, folded.
rtx plus_constant_wide(rtx x, host_wide_int c);
rtx plus_constant_for_output_wide(rtx x, host_wide_int c);
