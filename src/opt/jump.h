// The jump optimiser: the jump chains that the shared jump utilities keep
// consistent while it runs.
#pragma once

#include "coretypes.h"

// Indexed by insn uid: at a label the first simple jump to it, at a jump the
// next jump to the same label, at 0 the return jumps.  Null outside the jump
// optimiser.
extern rtx *jump_chain;
extern int max_jump_chain;

// Moves the block and loop notes out of the stretch start..end (end not
// included) to just before it, keeping their order; gives the new first insn
// of the stretch (end when nothing else remains).
rtx squeeze_notes(rtx start, rtx end);

// The jump optimiser over the chain from f: with cross_jump, cross-jumping;
// with noop_moves, deletion of no-op moves; after_regscan when the register
// scan's tables are current.  Also finds whether control can reach the end
// of the function (can_reach_end).
void jump_optimize(rtx f, int cross_jump, int noop_moves, int after_regscan);
extern int can_reach_end;
