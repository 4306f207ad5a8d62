// Local register allocation: pseudos live within one basic block.
#pragma once

#include <cstdio>

#include "coretypes.h"

// The scratch operands local allocation turned into hard registers, with the
// block of each; scratch_list_length entries, scratch_index of them filled.
// Made by local_alloc, read by global allocation and freed by reload.
extern rtx *scratch_list;
extern int *scratch_block;
extern int scratch_list_length;
extern int scratch_index;
// Frees the scratch list (reload's last step).
void free_scratch_list();

// Gives hard registers to the pseudos whose life lies in one block and to
// the scratch operands; fills reg_renumber.  Needs life analysis and the
// class preferences of the function.
void local_alloc();

// The ".lreg" dump lines: each pseudo that has a hard register.
void dump_local_alloc(FILE *file);

// An allocation priority computed in floating point as a 32-bit integer:
// truncated toward zero, clamped to the int32_t range, 0 when undefined.
int priority_to_int(double value);
