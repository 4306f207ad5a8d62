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
