// Instruction scheduling: the insns of each basic block are reordered by a
// list scheduler over their dependences and the target's function units,
// before register allocation (with the register life information rebuilt)
// and after reload.
#pragma once

#include <cstdio>

#include "coretypes.h"

// The scheduling pass over the current function; before or after reload
// according to reload_completed.
void schedule_insns(FILE *dump_file);
