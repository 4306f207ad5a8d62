// Instruction combining: merges related insns into one the target
// recognises.
#pragma once

#include <cstdio>

// The statistics lines of the combiner's dump: the current function's, and
// the whole file's at its end.
void dump_combine_stats(FILE *file);
void dump_combine_total_stats(FILE *file);
