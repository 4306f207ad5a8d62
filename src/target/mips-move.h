// The move writers of the output routines, the load-delay bookkeeping and
// the memory-reference statistics, and the address services built on them.
#pragma once

#include "coretypes.h"
#include "target/target.h"

// Delay kinds of mips_fill_delay_slot.
enum mips_delay_kind : int { delay_none, delay_load, delay_hilo, delay_fcmp };

extern int32_t dslots_number_nops; // slots still pending after the insn output
extern rtx mips_load_reg, mips_load_reg2, mips_load_reg3, mips_load_reg4;
// Delay-slot statistics of -mstats (the jump slots: target/target.h).
extern int32_t dslots_load_total, dslots_load_filled;
extern int32_t num_refs[3]; // memory references costing 1, 2 and 3+ insns

// Templates of one-word and two-word moves; operands[0] is the destination,
// operands[1] the source.  They may rewrite operands[1] and fill slots 2, 3.
const char *mips_move_1word(rtx *operands, rtx insn, int unsignedp);
const char *mips_move_2words(rtx *operands, rtx insn);
// Records the pending delay of the insn being output; gives templ back.
const char *mips_fill_delay_slot(const char *templ, int kind, rtx *operands, rtx insn);
void mips_count_memory_refs(rtx x, int count);
// x with its constant terms summed into *constant (which starts as an
// integer constant); the rest of the sum is returned.
rtx mips_constant_term_base(rtx x, rtx *constant);
// x relative to the current function's own address under -membedded-pic:
// (const (minus x function-symbol)); the first call of a function emits the
// load of that address at its start.
rtx embedded_pic_offset(rtx x);
