// The routines and flags of other subsystems that the target code calls,
// for those whose own headers are not in place yet.  Each entry goes away
// as soon as its owner's header declares it.
#pragma once

#include "coretypes.h"
#include "rtl/machmode.h"

// Register allocation.
extern int reload_in_progress;
extern int reload_completed;
int strict_memory_address_p(machine_mode mode, rtx addr);

// Expression expansion: x plus the constant c, folded.
rtx plus_constant_wide(rtx x, host_wide_int c);
rtx plus_constant_for_output_wide(rtx x, host_wide_int c);

// Recognition, operand extraction and constraint matching.
extern int which_alternative;
int recog_memoized(rtx insn);
int asm_noperands(rtx body);
void insn_extract(rtx insn);
int constrain_operands(int insn_code, int strict);
