// Frame layout and the prologue and epilogue: the layout record of the
// function being compiled, the prologue insns emitted after reload, the
// prologue and epilogue text written by the final pass, and the predicates
// the optimisers ask about the epilogue.
#pragma once

#include <cstdint>
#include <cstdio>

#include "coretypes.h"
#include "target/target.h"

// The stack frame of the current function, from compute_frame_size.
struct mips_frame_layout {
  int32_t total_bytes;   // whole frame; 0 when it would hold only the extra area
  int32_t vars_bytes;    // locals, aligned to 8
  int32_t args_bytes;    // outgoing arguments, aligned to 8
  int32_t extra_bytes;   // 8 under -mabicalls (the saved gp)
  int32_t gp_save_bytes; // saved integer registers
  int32_t fp_save_bytes; // saved floating registers
  uint32_t gp_mask;      // bit n: integer register n saved
  uint32_t fp_mask;      // bit n: floating register 32+n saved
  int32_t gp_mask_offset;
  int32_t fp_mask_offset;
  int32_t gp_top_slot_sp_offset; // stack-pointer offset of the top integer slot
  int32_t fp_top_slot_sp_offset; // stack-pointer offset of the top float slot
  int32_t finalized;             // reload_completed when computed
  int32_t gp_count;
  int32_t fp_count;
};

extern mips_frame_layout current_frame_info;
extern const mips_frame_layout zero_frame_info;

// Emits the insns of the current function's prologue into the open sequence.
void mips_expand_prologue();
// Saves (store != 0) or restores the registers of the save masks: as insns
// when file is null, else as text.  large_reg, when given, holds
// large_offset (the frame size).
void save_restore_insns(int store, rtx large_reg, int32_t large_offset, FILE *file);
