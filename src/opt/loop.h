// The loop optimiser: loop discovery, invariant motion, induction variables.
#pragma once

// The costs strength reduction compares: a register plus register, and a
// register copy.
extern int add_cost;
extern int copy_cost;

#include <cstdio>

#include "coretypes.h"

// Pairs of pseudos that loop motion found may share one hard register: an
// expr_list whose element is one reg and whose next cell holds the partner
// and the next pair.  Made for each function by the loop optimiser and read
// by global allocation of the same function.
extern rtx regs_may_share;

// Once per compilation: the costs and the scratch obstack of the loop passes.
void init_loop();

// The loop optimiser over the function whose first insn is f; dumpfile is
// the .loop dump or null.
void loop_optimize(rtx f, FILE *dumpfile);

// The condition under which conditional jump insn jump goes to its label, in
// canonical form, or null; earliest (when not null) receives the earliest
// insn the condition was read through.
rtx get_condition(rtx jump, rtx *earliest);
