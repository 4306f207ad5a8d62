// The target's constraint letters: the register class each register letter
// names, and whether an operand satisfies a letter.  Register-class
// preferencing, reload, local allocation, asm expansion and the recogniser's
// constraint check all decode the target's letters here.

#include "rtl/rtl.h"
#include "target/mips-predicates.h"
#include "target/mips-regs.h"
#include "target/recog.h"
#include "target/target.h"

namespace {

bool pseudo_reg_p(rtx op) {
  return get_code(op) == REG && reg_number(op) >= hard_register_count;
}

// A CONST_INT in the range of constant letter c.
bool const_int_fits_letter(rtx op, char c) {
  return get_code(op) == CONST_INT && const_ok_for_letter(static_cast<int32_t>(intval(op)), c);
}

} // namespace

bool integer_constant_operand_p(rtx op) {
  return get_code(op) == CONST_INT || (get_code(op) == CONST_DOUBLE && get_mode(op) == VOIDmode);
}

reg_class reg_class_for_constraint_letter(int c) {
  if (c == 'r' || c == 'g')
    return GR_REGS;
  return mips_char_to_class[static_cast<unsigned char>(c)];
}

bool const_ok_for_letter(int32_t v, char c) {
  uint32_t u = static_cast<uint32_t>(v);
  switch (c) {
  case 'I':
    return v >= -32768 && v <= 32767;
  case 'J':
    return v == 0;
  case 'K':
    return v >= 0 && v <= 65535;
  case 'L':
    return (u & 0xffffu) == 0;
  case 'M': {
    uint32_t high = u & 0xffff0000u;
    return high != 0 && high != 0xffff0000u && (u & 0xffffu) != 0;
  }
  case 'N':
    return v >= -65536 && v <= -1;
  case 'O':
    return u != 0 && (u & (u - 1)) == 0;
  case 'P':
    return v >= 1 && v <= 65535;
  default:
    return false;
  }
}

bool target_operand_letter_p(int c) {
  return c >= 'G' && c <= 'U';
}

bool target_constraint_letter_ok_p(rtx op, int c, letter_strictness strictness, int offset,
                                   machine_mode mode) {
  switch (c) {
  case 'G':
    return get_code(op) == CONST_DOUBLE && op == const_tiny_rtx[0][get_mode(op)];
  case 'I':
  case 'J':
  case 'K':
  case 'L':
  case 'M':
  case 'N':
  case 'O':
  case 'P':
    return const_int_fits_letter(op, static_cast<char>(c));
  case 'Q':
    return get_code(op) == MEM && !simple_memory_operand(op, get_mode(op));
  case 'R':
    return get_code(op) == MEM && simple_memory_operand(op, get_mode(op));
  case 'H':
  case 'S':
  case 'T':
  case 'U':
    // Letters this target reserves and no operand satisfies.
    return false;
  default:
    break;
  }
  // A register-class letter, or a letter the target does not define (one
  // of class NO_REGS).
  switch (strictness) {
  case letter_strictness::unchecked:
    return true;
  case letter_strictness::non_strict:
    if (pseudo_reg_p(op) || get_code(op) == SCRATCH)
      return true;
    break;
  case letter_strictness::strict:
    break;
  }
  return get_code(op) == REG &&
         reg_fits_class_p(op, reg_class_for_constraint_letter(c), offset, mode);
}
