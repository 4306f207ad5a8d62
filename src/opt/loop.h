// The loop optimiser: loop discovery, invariant motion, induction variables.
#pragma once

// The costs strength reduction compares: a register plus register, and a
// register copy.
extern int add_cost;
extern int copy_cost;

// Once per compilation: the costs and the scratch obstack of the loop passes.
void init_loop();
