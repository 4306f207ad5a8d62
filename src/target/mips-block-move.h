// Block moves: the printing of the block-move insns.  (The expansion of
// block moves is in the expander code.)
#pragma once

#include "coretypes.h"

// Prints the block move of insn (operands: destination and source memory,
// byte count, alignment, then num_regs scratch registers from slot 4);
// move_type 0 is the whole move, 1 all but the last store, 2 the last store
// alone.  Gives the empty template.
const char *output_block_move(rtx insn, rtx *operands, int num_regs, int move_type);
