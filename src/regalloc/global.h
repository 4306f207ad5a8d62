// Global register allocation over the whole function.
#pragma once

#include <cstdio>

// The ".greg" dump lines: each pseudo's hard register and the hard
// registers used.
void dump_global_regs(FILE *file);
