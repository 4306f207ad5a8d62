// Register names as the user writes them (asm clobbers, register variables,
// the -ffixed- option family).
#include <cctype>
#include <cstring>

#include "output/varasm.h"
#include "target/mips-regs.h"

namespace {

const char *strip_reg_name(const char *name) {
  if (*name == '%' || *name == '#')
    name++;
  return name;
}

} // namespace

int decode_reg_name(const char *asmspec) {
  if (!asmspec)
    return -1;
  asmspec = strip_reg_name(asmspec);
  if (*asmspec == 0)
    return -2;
  if (std::isdigit(static_cast<unsigned char>(*asmspec))) {
    int value = 0;
    const char *p = asmspec;
    for (; *p && std::isdigit(static_cast<unsigned char>(*p)); p++) {
      value = value * 10 + (*p - '0');
      if (value >= mips_hard_regs)
        return -2;
    }
    if (*p == 0)
      return value;
  }
  for (int i = 0; i < mips_hard_regs; i++) {
    const char *r = strip_reg_name(reg_names[i]);
    if (*r && std::strcmp(r, asmspec) == 0)
      return i;
  }
  // "cc" stands for the condition codes, which no asm clobber or register
  // option can name as a register.
  if (std::strcmp(asmspec, "cc") == 0)
    return -3;
  for (int i = 0; i < mips_additional_reg_name_count; i++)
    if (std::strcmp(mips_additional_reg_names[i].name, asmspec) == 0)
      return mips_additional_reg_names[i].number;
  if (std::strcmp(asmspec, "memory") == 0)
    return -4;
  return -2;
}
