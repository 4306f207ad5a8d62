// The non-optimising register allocator: one life interval per pseudo
// register, from its first to its last reference, and the first free hard
// register of its class over the whole interval.
#pragma once

#include <cstdio>

#include "coretypes.h"
#include "rtl/machmode.h"

// Allocates the pseudo registers of the chain into reg_renumber, leaving
// the life tables of register life analysis for reload; with a dump file,
// ends with the flow dump.
void stupid_life_analysis(rtx first_insn, int nregs, FILE *file);

// The allocation order for qsort: longer lives first, then fewer
// references, then lower numbers.
int stupid_reg_compare(const void *r1p, const void *r2p);
