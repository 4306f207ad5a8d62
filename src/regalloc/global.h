// Global register allocation over the whole function.
#pragma once

#include <cstdio>

// Gives hard registers to the pseudos local allocation left without one,
// then reloads the function; nonzero when reloading failed.  file is the
// ".greg" dump or null.
int global_alloc(FILE *file);

// The ".greg" dump lines: each pseudo's hard register and the hard
// registers used.
void dump_global_regs(FILE *file);

struct hard_reg_set;
// Tells global allocation that register from is replaced by register to.
void mark_elimination(int from, int to);
// Tries to give pseudo regno another hard register, outside forbidden.
void retry_global_alloc(int regno, const hard_reg_set &forbidden);
