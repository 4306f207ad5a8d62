// Local register allocation: pseudos live within one basic block.
#pragma once

#include <cstdio>

// The ".lreg" dump lines: each pseudo that has a hard register.
void dump_local_alloc(FILE *file);
