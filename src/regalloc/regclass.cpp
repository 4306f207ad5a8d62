// Register sets: initialisation from the target's tables, the register
// options, and the sets derived from them.

#include "regalloc/regclass.h"

#include <cctype>
#include <cstring>

#include "driver/toplev.h"
#include "target/mips-options.h"

char fixed_regs[mips_hard_regs];
char call_used_regs[mips_hard_regs];
char global_regs[mips_hard_regs];

hard_reg_set fixed_reg_set;
hard_reg_set call_used_reg_set;
hard_reg_set call_fixed_reg_set;

namespace {

// The hard register a name stands for: a leading '%' or '#' is dropped; a
// number up to 67, a current register name or one of the additional names.
// -1 when it names no register.
int register_number_for_name(const char *name) {
  if (*name == '%' || *name == '#')
    ++name;
  if (*name && std::isdigit(static_cast<unsigned char>(*name))) {
    int value = 0;
    for (const char *p = name; *p; ++p) {
      if (!std::isdigit(static_cast<unsigned char>(*p)))
        return -1;
      value = value * 10 + (*p - '0');
      if (value >= mips_hard_regs)
        return -1;
    }
    return value;
  }
  for (int i = 0; i < mips_hard_regs; i++) {
    const char *r = reg_names[i];
    if (*r == '%' || *r == '#')
      ++r;
    if (*r && !std::strcmp(r, name))
      return i;
  }
  for (int i = 0; i < mips_additional_reg_name_count; i++)
    if (!std::strcmp(mips_additional_reg_names[i].name, name))
      return mips_additional_reg_names[i].number;
  return -1;
}

} // namespace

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
  int regno = register_number_for_name(name);
  if (regno < 0) {
    warning("unknown register name: %s", name);
    return;
  }
  fixed_regs[regno] = fixed;
  call_used_regs[regno] = call_used;
}
