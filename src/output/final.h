// The final pass: writing a function's insn chain as assembly text; insn
// lengths and branch shortening; the profiling output.  The output
// templates themselves are interpreted in output/final-output.h.
#pragma once

#include <cstdint>
#include <cstdio>

#include "coretypes.h"

// ---- The final pass ------------------------------------------------------------

// 1 while user assembler text (" #APP") is open.
extern int app_on;

void init_final(const char *filename);
void final_start_function(rtx first, FILE *file, int optimize);
void final(rtx first, FILE *file, int optimize, int prescan);
rtx final_scan_insn(rtx insn, FILE *file, int optimize, int prescan, int nopeepholes);
void final_end_function(rtx first, FILE *file, int optimize);
void output_source_line(FILE *file, rtx note);
void app_enable();
void app_disable();
int dbr_sequence_length();
bool leaf_function_p();
// Subregs of hard registers and of memory rewritten in place.
rtx alter_subreg(rtx x);
rtx walk_alter_subreg(rtx x);

// ---- Insn lengths ---------------------------------------------------------------

// Lengths (in instructions) and addresses by uid; null outside the window
// between shorten_branches and init_insn_lengths.
extern int16_t *insn_lengths;
extern int32_t *insn_addresses;
extern int insn_current_address;

void shorten_branches(rtx first);
int get_attr_length(rtx insn);
// The address the shorten step gave INSN, -1 if it has none.
int32_t insn_address_of(rtx insn);
void init_insn_lengths();
int asm_insn_count(rtx body);

// ---- Profiling ---------------------------------------------------------------------

extern int profile_label_no;

void profile_after_prologue(FILE *file);
void profile_function(FILE *file);
void end_final(const char *filename);
