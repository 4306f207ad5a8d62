// Register life: the register set type, the per-register life tables and
// the per-block live-at-start sets, their allocation, and the flow dump.
#pragma once

#include <cstdint>
#include <cstdio>

#include "coretypes.h"
#include "target/mips-regs.h"

// A set over all registers, hard and pseudo: register r is bit r % 32 of
// word r / 32.
using regset = uint32_t *;

// Words and bytes of one regset for the current max_regno.
extern int regset_size;
extern int regset_bytes;

inline bool regno_reg_set_p(int regno, const uint32_t *set) {
  return (set[regno / 32] >> (regno % 32)) & 1;
}
inline void set_regno_reg_set(uint32_t *set, int regno) {
  set[regno / 32] |= 1u << (regno % 32);
}
inline void clear_regno_reg_set(uint32_t *set, int regno) {
  set[regno / 32] &= ~(1u << (regno % 32));
}

// The number of registers the tables cover.
extern int max_regno;

// Per-register tables, indexed by register number below max_regno (the
// set count reg_n_sets is declared with the register scan in rtl/rtl.h).
extern int *reg_n_refs;
extern int16_t *reg_n_deaths;
extern int *reg_live_length;
extern int *reg_n_calls_crossed;
extern int *reg_basic_block;
extern char *reg_changes_size;

// The basic blocks of the function, and the registers live on entry to each.
extern int n_basic_blocks;
extern rtx *basic_block_head;
extern rtx *basic_block_end;
extern regset *basic_block_live_at_start;
// Registers live across a call to a setjmp-like function.
extern regset regs_live_at_setjmp;

// 1 for each hard register an insn sets or uses.
extern char regs_ever_live[mips_hard_regs];

// Points element i of vector at area + i * bytes_per_elt.
void init_regset_vector(regset *vector, uint32_t *space, int nelts, int bytes_per_elt);

// Sets regset_size and regset_bytes from max_regno and allocates every
// per-register table and the block sets on the current obstack.
void allocate_for_life_analysis();

// Writes the register and block summary of the flow dump.
void dump_flow_info(FILE *file);
