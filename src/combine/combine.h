// Instruction combining: merges related insns into one the target
// recognises.
#pragma once

#include <cstdio>

#include "coretypes.h"

// Merges insns of one basic block with the insns that feed them where the
// machine recognises the result; nregs is max_reg_num().  Runs after life
// analysis, whose notes and links it reads and repairs.
void combine_instructions(rtx first_insn, int nregs);
// The statistics lines of the combiner's dump: the current function's, and
// the whole file's at its end.
void dump_combine_stats(FILE *file);
void dump_combine_total_stats(FILE *file);
// Removes the REG_DEAD note of register regno from insn; gives the note
// removed, or null.
rtx remove_death(int regno, rtx insn);
