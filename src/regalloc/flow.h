// Register life: the basic blocks of a function, the register set type, the
// per-register life tables and the per-block live-at-start sets, their
// allocation, life analysis and the propagation of life through the insns
// of a block (with the REG_DEAD and REG_UNUSED notes, the dependence links
// and the deletion of dead stores), the two queries of the uninitialised
// variable warnings, and the flow dump.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "coretypes.h"
#include "target/target.h"

// A set over all registers, hard and pseudo: register r is bit r % 32 of
// word r / 32.
using regset = uint32_t *;

// Registers an insn sets or uses, in the order met; a register may repeat.
using reg_list = std::vector<int>;
inline void set_regno_reg_set(reg_list &list, int regno) {
  list.push_back(regno);
}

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

// The registers live on entry to one block, ascending.  Most pseudos live
// within one block, so a list per block costs memory in proportion to what
// lives across blocks, where a register set per block would cost blocks x
// registers on a long function.
struct block_live_set {
  std::vector<int> regs;
};

inline bool regno_reg_set_p(int regno, const block_live_set &set) {
  return std::binary_search(set.regs.begin(), set.regs.end(), regno);
}
inline void set_regno_reg_set(block_live_set &set, int regno) {
  auto at = std::lower_bound(set.regs.begin(), set.regs.end(), regno);
  if (at == set.regs.end() || *at != regno)
    set.regs.insert(at, regno);
}
inline void clear_regno_reg_set(block_live_set &set, int regno) {
  auto at = std::lower_bound(set.regs.begin(), set.regs.end(), regno);
  if (at != set.regs.end() && *at == regno)
    set.regs.erase(at);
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
extern block_live_set *basic_block_live_at_start;
// Registers live across a call to a setjmp-like function.
extern regset regs_live_at_setjmp;

// 1 for each hard register an insn sets or uses.
extern char regs_ever_live[hard_register_count];

// The largest number of scratch operands set and dying in one block.
extern int max_scratch;

// Sets regset_size and regset_bytes from max_regno, allocates every
// per-register table on the current obstack and gives every block an empty
// live-at-start list.
void allocate_for_life_analysis();

// Writes the register and block summary of the flow dump.
void dump_flow_info(FILE *file);

// ---- The flow pass ---------------------------------------------------------------

// Finds the basic blocks of the chain from first_insn, deletes the blocks
// control cannot reach and computes the life of every register (nregs is
// max_reg_num()); writes the flow dump to dump_file when it is not null.
void flow_analysis(rtx first_insn, int nregs, FILE *dump_file);

// The only mem in x whose address is reg plus plusconst (reg itself for 0);
// (rtx) 1 when reg occurs in x in any other way; null when it does not occur.
rtx find_use_as_address(rtx x, rtx reg, host_wide_int plusconst);

// Nonzero when the register may be used before it is set (live on entry to
// the function); 0 without blocks and for global register variables.
int regno_uninitialized(int regno);

// 1 when the register is live across a setjmp and set more than once or
// live on entry to the function.
int regno_clobbered_at_setjmp(int regno);
