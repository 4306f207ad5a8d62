// Register sets: the fixed, call-used and global hard registers, and the
// options that change them.
#pragma once

#include <cstdint>

#include "target/mips-regs.h"

// A set of hard registers: three 32-bit words of register bits.
struct hard_reg_set {
  uint32_t bits[3];
};

inline void clear_hard_reg_set(hard_reg_set &set) {
  set.bits[0] = set.bits[1] = set.bits[2] = 0;
}
inline void set_hard_reg_bit(hard_reg_set &set, int regno) {
  set.bits[regno / 32] |= 1u << (regno % 32);
}
inline void clear_hard_reg_bit(hard_reg_set &set, int regno) {
  set.bits[regno / 32] &= ~(1u << (regno % 32));
}
inline bool test_hard_reg_bit(const hard_reg_set &set, int regno) {
  return (set.bits[regno / 32] >> (regno % 32)) & 1;
}

// 1 for a register never allocated.
extern char fixed_regs[mips_hard_regs];
// 1 for a register a call clobbers (fixed registers included).
extern char call_used_regs[mips_hard_regs];
// 1 for a register that holds a global register variable.
extern char global_regs[mips_hard_regs];

extern hard_reg_set fixed_reg_set;
extern hard_reg_set call_used_reg_set;
// Registers that are both fixed and call-used.
extern hard_reg_set call_fixed_reg_set;

// The target's initial sets; called before the options are decoded, so that
// -ffixed-, -fcall-used- and -fcall-saved- act on them.
void init_reg_sets();

// Applies the target options to the sets (no floating registers under
// -msoft-float) and rebuilds the derived sets.
void init_regs();

// Marks the named hard register; an unknown name is a warning.
void fix_register(const char *name, int fixed, int call_used);

// Makes the hard register global (fixed, call-used, never allocated).
void globalize_reg(int regno);
