// Instruction combining: merges related insns into one the target
// recognises.
#pragma once

#include <cstdio>

#include "coretypes.h"

// The statistics lines of the combiner's dump: the current function's, and
// the whole file's at its end.
void dump_combine_stats(FILE *file);
void dump_combine_total_stats(FILE *file);
// Removes the REG_DEAD note of register regno from insn; gives the note
// removed, or null.
rtx remove_death(int regno, rtx insn);
