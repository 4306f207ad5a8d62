// Common-subexpression elimination.
#pragma once

#include <cstdio>

#include "coretypes.h"
#include "rtl/machmode.h"

// The low part of x in mode, when it can be had without new insns (a
// register's low part, or a memory reference at the right offset); null
// otherwise.
rtx gen_lowpart_if_possible(machine_mode mode, rtx x);

// Eliminates common subexpressions in the chain from first, whose registers
// number below nregs; after_loop is set for the run that follows the loop
// optimiser.  Nonzero when a jump was changed or a label reference recorded:
// the jump optimiser should run again.
int cse_main(rtx first, int nregs, int after_loop, FILE *file);

// Deletes the insns that only set pseudos nothing reads and the copies of a
// register into itself.
void delete_dead_from_cse(rtx first, int nreg);
