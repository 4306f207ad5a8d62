// Register sets: initialisation from the target's tables, the register
// options, and the sets derived from them.

#include "regalloc/regclass.h"

#include <cstring>

#include "driver/toplev.h"
#include "output/varasm.h"
#include "target/mips-options.h"

char fixed_regs[mips_hard_regs];
char call_used_regs[mips_hard_regs];
char global_regs[mips_hard_regs];

hard_reg_set fixed_reg_set;
hard_reg_set call_used_reg_set;
hard_reg_set call_fixed_reg_set;

void init_reg_sets() {
  std::memcpy(fixed_regs, mips_fixed_registers, sizeof fixed_regs);
  std::memcpy(call_used_regs, mips_call_used_registers, sizeof call_used_regs);
  std::memset(global_regs, 0, sizeof global_regs);
}

void init_regs() {
  if (target_flags & mask_soft_float) {
    for (int regno = fp_reg_first; regno <= fp_reg_last; regno++)
      fixed_regs[regno] = call_used_regs[regno] = 1;
  }
  clear_hard_reg_set(fixed_reg_set);
  clear_hard_reg_set(call_used_reg_set);
  clear_hard_reg_set(call_fixed_reg_set);
  for (int regno = 0; regno < mips_hard_regs; regno++) {
    if (fixed_regs[regno])
      set_hard_reg_bit(fixed_reg_set, regno);
    if (call_used_regs[regno])
      set_hard_reg_bit(call_used_reg_set, regno);
    if (fixed_regs[regno] && call_used_regs[regno])
      set_hard_reg_bit(call_fixed_reg_set, regno);
  }
}

void fix_register(const char *name, int fixed, int call_used) {
  int regno = decode_reg_name(name);
  if (regno < 0) {
    warning("unknown register name: %s", name);
    return;
  }
  fixed_regs[regno] = fixed;
  call_used_regs[regno] = call_used;
}
