// The output templates of the final pass: expanding an insn's template
// against its operands, and the generic printers of operands, addresses and
// constant expressions.  The target's own letter and punctuation codes are
// printed by print_operand (target/mips-print.h).
#pragma once

#include <cstdio>

#include "coretypes.h"

// State of the insn being printed, set by the final pass.
extern int insn_counter;         // a number unique to each insn scan (for "%=")
extern rtx debug_insn;           // the insn whose "-dp" comment is still due
extern rtx this_is_asm_operands; // the asm insn being printed, or null
extern int insn_noperands;       // operand count of that asm insn
extern rtx final_sequence;       // the delay-slot sequence being printed, or null

// Writes one insn's text: template expanded against operands, ending in one
// line break.  An empty template writes nothing.
void output_asm_insn(const char *templ, rtx *operands);
// The "-dp" comment of debug_insn, once per insn.
void output_asm_name();
// A label_ref or code_label as ".L<number>".
void output_asm_label(rtx x);
// One operand with a letter or punctuation code (0 for none; x null for
// punctuation).
void output_operand(rtx x, int code);
// x printed as a memory address.
void output_address(rtx x);
// A constant expression in assembler syntax.
void output_addr_const(FILE *file, rtx x);
// A bad template or operand: an error against an asm statement, otherwise
// an internal error.
void output_operand_lossage(const char *message);
// A formatted writer with assembler escapes.
void asm_fprintf(FILE *file, const char *format, ...);
// A double-word constant split into its two words in target word order.
void split_double(rtx value, rtx *first, rtx *second);
