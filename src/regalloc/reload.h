// Reload: the flags that tell the rest of the compiler how far register
// allocation has got, the allocation result and the strict address test.
#pragma once

#include <cstdint>

#include "coretypes.h"
#include "rtl/machmode.h"

// Nonzero while reload runs.
extern int reload_in_progress;
// 1 from the end of register allocation to the end of the function.
extern int reload_completed;
// The hard register given to each pseudo register, -1 for one left in
// memory; null before allocation.
extern int16_t *reg_renumber;

// Like memory_address_p, with pseudo registers counted only through their
// allocated hard registers.
int strict_memory_address_p(machine_mode mode, rtx addr);

// Whether two operands match as a matching constraint needs (same register
// or the same rtx).
int operands_match_p(rtx x, rtx y);
// Whether op stays valid when the early-clobbered register clobber is written.
int safe_from_earlyclobber(rtx op, rtx clobber);

// The number of times the character c occurs in the string s.
int n_occurrences(int c, const char *s);
