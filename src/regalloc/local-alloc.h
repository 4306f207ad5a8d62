// Local register allocation: pseudos live within one basic block.
#pragma once

#include <cstdio>
#include <vector>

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

// The register outputs of the insn that are early-clobbered: written before
// the insn has read all of its inputs, so each must be kept apart from
// every input of the insn (local and global allocation make them conflict).
// For a recognised insn the alternative constrain_operands picks decides
// (which_alternative is left set); an asm's output counts when any of its
// alternatives says "&".  An output that an input must match is not one.
std::vector<rtx> earlyclobber_outputs(rtx insn);

// The ".lreg" dump lines: each pseudo that has a hard register.
void dump_local_alloc(FILE *file);

// An allocation priority computed in floating point as a 32-bit integer:
// truncated toward zero, clamped to the int32_t range, 0 when undefined.
int priority_to_int(double value);
