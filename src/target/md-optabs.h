// The conditions of the optab block of the machine description (each
// optab_cond_WORD answers for the target options in force), and the
// peephole hook.
#pragma once

#include "coretypes.h"

bool optab_cond_hard_float();   // not -msoft-float
bool optab_cond_double_float(); // hard float and not -msingle-float
bool optab_cond_gp64();         // -mgp64
bool optab_cond_wide_ok();      // -mgp64, or no -mdebugg
bool optab_cond_optimizing();
bool optab_cond_not_optimizing();
bool optab_cond_isa2(); // instruction-set level 2 or more
bool optab_cond_isa4(); // instruction-set level 4 or more

// The replacement of a peephole pattern for the insn: none on this target.
rtx peephole(rtx insn);
