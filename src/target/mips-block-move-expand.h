// Block moves: the expanding half (a memcpy call, one block-move insn, or
// a loop of them).
#pragma once

#include "coretypes.h"

// operands: destination and source memory, byte count, alignment.
void expand_block_move(rtx *operands);
// A loop moving bytes (at least two units) by units, then the rest.
void block_move_loop(rtx dest_reg, rtx src_reg, int bytes, int align);
// A call of memcpy (dest, src, bytes).
void block_move_call(rtx dest_reg, rtx src_reg, rtx bytes_rtx);
