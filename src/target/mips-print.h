// Printing of the target's operand codes: the letters and punctuation of
// the templates, memory addresses, and the load-delay marker lines written
// before each insn.
#pragma once

#include <cstdio>

#include "coretypes.h"
#include "target/target.h"

// The other open ".set" regions of the function being written (noreorder
// and nomacro: target/target.h).
extern int32_t set_noat;
extern int32_t set_volatile;
// 1 while an annulling branch heading a filled delay-slot sequence is printed.
extern int32_t mips_branch_likely;
