// Printing of the target's operand codes: the letters and punctuation of
// the templates, memory addresses, and the load-delay marker lines written
// before each insn.
#pragma once

#include <cstdio>

#include "coretypes.h"

// Open ".set" regions of the function being written (0 at the start of each
// function; the epilogue writer checks and resets them).
extern int32_t set_noreorder;
extern int32_t set_nomacro;
extern int32_t set_noat;
extern int32_t set_volatile;
// 1 while an annulling branch heading a filled delay-slot sequence is printed.
extern int32_t mips_branch_likely;

// op is the operand (null for punctuation); code a letter, a punctuation
// character or 0.
void print_operand(FILE *file, rtx op, int code);
void print_operand_address(FILE *file, rtx address);
// Called by the final pass before each insn: writes the "#nop" lines of the
// pending load delay.  operands and n are not used.
void final_prescan_insn(rtx insn, rtx *operands, int n);
