// Subregs of hard registers and of memory rewritten in place as the
// registers and memory words they stand for, once registers are allocated.

#include <algorithm>

#include "expr/expr.h"
#include "output/final.h"
#include "rtl/rtl.h"
#include "target/target-facts.h"

rtx alter_subreg(rtx x) {
  rtx y = subreg_reg(x);
  if (get_code(y) == SUBREG)
    y = alter_subreg(y);
  if (get_code(y) == REG) {
    int regno = reg_number(y) + subreg_word(x);
    put_code(x, REG);
    reg_number(x) = regno;
  } else if (get_code(y) == MEM) {
    int word = units_per_word();
    int offset = subreg_word(x) * word;
    if (bytes_big_endian())
      offset +=
          std::min(word, get_mode_size(get_mode(y))) - std::min(word, get_mode_size(get_mode(x)));
    rtx addr = plus_constant_wide(mem_address(y), offset);
    bool vol = mem_volatile(y);
    put_code(x, MEM);
    mem_address(x) = addr;
    set_mem_volatile(x, vol);
  }
  return x;
}

rtx walk_alter_subreg(rtx x) {
  switch (get_code(x)) {
  case PLUS:
  case MULT:
    xexp(x, 0) = walk_alter_subreg(xexp(x, 0));
    xexp(x, 1) = walk_alter_subreg(xexp(x, 1));
    return x;
  case MEM:
    xexp(x, 0) = walk_alter_subreg(xexp(x, 0));
    return x;
  case SUBREG:
    return alter_subreg(x);
  default:
    return x;
  }
}
