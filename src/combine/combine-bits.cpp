// The combiner's bit knowledge: which bits of a value may be nonzero, and
// how many of its high-order bits are copies of its sign bit.  Both answers
// are conservative: a zero bit or a copy count is a proof.

#include <algorithm>

#include "combine/combine-internal.h"
#include "base/services.h"
#include "expr/expr.h"
#include "regalloc/flow.h"

namespace combine_detail {

// The recorded bits of a register are usable at the current substitution.
bool combine_run::recorded_usable(rtx x, machine_mode mode) {
  int r = reg_number(x);
  size_t i = static_cast<size_t>(r);
  if (r >= combine_max_regno || reg_last_set_value[i] == nullptr || reg_last_set_mode[i] != mode)
    return false;
  // A register set more than once is usable only while its record carries the current label_tick;
  // one with a single set passes whatever its tick.
  if (!(reg_n_sets[r] == 1 || reg_last_set_label[i] == label_tick))
    return false;
  // The set must come strictly before subst_low_cuid, and a setter with no cuid cannot be ordered
  // against it, so it is refused.
  rtx setter = reg_last_set[i];
  return setter != nullptr && has_cuid(setter) && cuid_of(setter) < subst_low_cuid;
}

namespace {

// A subreg that marks a variable promoted to a wider register, kept
// extended there the way UNSIGNEDP says ("/s" set, "/u" for unsigned).
bool promoted_subreg_p(rtx x, bool unsignedp) {
  return x->s_flag && static_cast<bool>(x->u_flag) == unsignedp;
}

} // namespace

// Starts from the full mask of the mode and clears what each operation proves zero, recursing into
// operands. Returning the mask untouched means nothing is known, which is also the answer for
// float modes and modes above 32 bits.
uint32_t combine_run::nonzero_bits(rtx x, machine_mode mode) {
  uint32_t nonzero = get_mode_mask(mode);
  machine_mode xmode = get_mode(x);
  if (float_mode_p(xmode) || float_mode_p(mode))
    return nonzero;
  // A value wider than the mode asked for is described in its own mode, so the result can hold
  // bits above the caller's mode.
  if (get_mode_bitsize(xmode) > get_mode_bitsize(mode)) {
    mode = xmode;
    nonzero = get_mode_mask(mode);
  }
  if (get_mode_bitsize(mode) > 32)
    return nonzero;
  int width = get_mode_bitsize(mode);
  rtx_code code = get_code(x);

  switch (code) {
  case REG: {
    // The stack pointer is taken to be a multiple of 8, so its low three bits are reported zero.
    if (x == stack_pointer_rtx || reg_number(x) == stack_pointer_regnum)
      return nonzero & ~7u;
    // Sources are tried from the most specific to the most general: the recorded bits, the last
    // known value, then the per-register mask.
    if (recorded_usable(x, mode))
      return reg_last_set_nonzero_bits[static_cast<size_t>(reg_number(x))] & nonzero;
    rtx tem = get_last_value(x);
    if (tem)
      return nonzero_bits(tem, mode) & nonzero;
    int r = reg_number(x);
    // A stored mask of 0 counts as no information here, not as proof that the register is zero.
    if (nonzero_sign_valid && r < combine_max_regno && reg_nonzero_bits[static_cast<size_t>(r)])
      return reg_nonzero_bits[static_cast<size_t>(r)] & nonzero;
    return nonzero;
  }
  case CONST_INT:
    // The constant is not cut to the mode: -1 gives 0xffffffff even when an 8-bit mode is asked
    // for.
    return static_cast<uint32_t>(intval(x));
  case MEM:
    // Bits above the memory's own mode are reported zero, so a byte load seen in a 32-bit mode
    // gives 0xff.
    return nonzero & get_mode_mask(xmode);
  case EQ:
  case NE:
  case GT:
  case GTU:
  case LT:
  case LTU:
  case GE:
  case GEU:
  case LE:
  case LEU:
    return get_mode_class(mode) == int_class ? 1u : nonzero;
  case NEG:
    // An operand made entirely of sign copies is 0 or -1, so its negation is 0 or 1. Bits above
    // the operation's own mode stay unknown: an 8-bit negation seen in 32 bits gives 0xffffff01.
    if (xmode != VOIDmode && num_sign_bit_copies(xexp(x, 0), xmode) == get_mode_bitsize(xmode)) {
      uint32_t r = 1;
      if (get_mode_size(mode) > get_mode_size(xmode))
        r |= get_mode_mask(mode) & ~get_mode_mask(xmode);
      return r & nonzero;
    }
    return nonzero;
  case ABS:
    if (xmode != VOIDmode && num_sign_bit_copies(xexp(x, 0), xmode) == get_mode_bitsize(xmode))
      return 1;
    return nonzero;
  case TRUNCATE:
    return nonzero & nonzero_bits(xexp(x, 0), mode) & get_mode_mask(mode);
  case ZERO_EXTEND: {
    uint32_t r = nonzero & nonzero_bits(xexp(x, 0), mode);
    if (get_mode(xexp(x, 0)) != VOIDmode)
      r &= get_mode_mask(get_mode(xexp(x, 0)));
    return r;
  }
  case SIGN_EXTEND: {
    // The extension copies the inner sign bit upward, so the upper bits may be set only if that
    // bit may be. From 8 to 32 bits, 0x80 becomes 0xffffff80, while 0x7f stays 0x7f.
    uint32_t in = nonzero_bits(xexp(x, 0), mode);
    machine_mode im = get_mode(xexp(x, 0));
    if (im != VOIDmode) {
      in &= get_mode_mask(im);
      int iw = get_mode_bitsize(im);
      if (iw >= 1 && iw <= 32 && (in & (1u << (iw - 1))))
        in |= get_mode_mask(mode) & ~get_mode_mask(im);
    }
    return nonzero & in;
  }
  case AND:
    return nonzero & nonzero_bits(xexp(x, 0), mode) & nonzero_bits(xexp(x, 1), mode);
  case IOR:
  case XOR:
  case SMIN:
  case SMAX:
  case UMIN:
  case UMAX:
    // A minimum or maximum is one of its operands, so the union that bounds IOR and XOR bounds it
    // too.
    return nonzero & (nonzero_bits(xexp(x, 0), mode) | nonzero_bits(xexp(x, 1), mode));
  case PLUS:
  case MINUS:
  case MULT:
  case DIV:
  case UDIV:
  case MOD:
  case UMOD: {
    // Each operand is reduced to its significant width and its count of known low zeros; nz & -nz
    // isolates the lowest possible bit. For PLUS with masks 0x0c and 0x04 the widths are 4 and 3
    // and both have two low zeros, so the result has width 5 and two low zeros: 0x1c.
    uint32_t nz0 = nonzero_bits(xexp(x, 0), mode);
    uint32_t nz1 = nonzero_bits(xexp(x, 1), mode);
    int width0 = floor_log2_wide(nz0) + 1;
    int width1 = floor_log2_wide(nz1) + 1;
    int low0 = floor_log2_wide(nz0 & (0u - nz0));
    int low1 = floor_log2_wide(nz1 & (0u - nz1));
    uint32_t sign = 1u << (width - 1);
    bool neg0 = (nz0 & sign) != 0, neg1 = (nz1 & sign) != 0;
    int result_width = width, result_low = 0;
    switch (code) {
    case PLUS:
      result_width = std::max(width0, width1) + 1;
      result_low = std::min(low0, low1);
      break;
    case MINUS:
      // A borrow can set every upper bit, so only the common low zeros survive and the width stays
      // full.
      result_low = std::min(low0, low1);
      break;
    case MULT:
      // Widths and low zeros both add: masks 0x0c and 0x04 give width 7 and four low zeros, 0x70.
      result_width = width0 + width1;
      result_low = low0 + low1;
      break;
    case DIV:
      // The quotient is bounded by the dividend only when neither operand can be negative;
      // otherwise the sign may fill the upper bits.
      if (!neg0 && !neg1)
        result_width = width0;
      break;
    case UDIV:
      result_width = width0;
      break;
    case MOD:
      if (!neg0 && !neg1)
        result_width = std::min(width0, width1);
      // If both operands are multiples of a power of two, so is the remainder, whatever their
      // signs.
      result_low = std::min(low0, low1);
      break;
    case UMOD:
      result_width = std::min(width0, width1);
      result_low = std::min(low0, low1);
      break;
    default:
      break;
    }
    // A zero operand mask gives -1 low zeros: no known low zeros.
    if (result_low < 0)
      result_low = 0;
    if (result_width < width)
      nonzero &= lowmask(result_width);
    // The sum of low zeros from MULT can exceed 32, so it is capped before it reaches lowmask.
    if (result_low > 0)
      nonzero &= ~lowmask(std::min(result_low, 32));
    return nonzero;
  }
  case ZERO_EXTRACT:
    if (get_code(xexp(x, 1)) == CONST_INT && intval(xexp(x, 1)) >= 0 && intval(xexp(x, 1)) < 32)
      return nonzero & lowmask(intval(xexp(x, 1)));
    return nonzero;
  case SUBREG: {
    rtx reg = subreg_reg(x);
    machine_mode rm = get_mode(reg);
    // A promoted variable kept zero-extended in its wider register.
    if (promoted_subreg_p(x, true))
      nonzero = get_mode_mask(xmode) & nonzero_bits(reg, xmode);
    if (get_mode_size(rm) <= units_per_word() && get_mode_bitsize(rm) <= 32 &&
        get_mode_class(rm) == int_class && get_mode_class(xmode) == int_class) {
      // A low part keeps the register's known bits; a paradoxical one
      // has unknown upper bits only when the register is narrower: on this
      // target the operations work on whole registers, and the extra bits
      // are those of the register's full value, which nonzero_bits of the
      // register in the wider mode describes.
      if (subreg_word(x) == 0)
        nonzero &= nonzero_bits(reg, mode);
    }
    return nonzero;
  }
  case ASHIFTRT:
  case LSHIFTRT:
  case ASHIFT:
  case ROTATE: {
    rtx count = xexp(x, 1);
    // A variable or out-of-range count proves nothing about the result.
    if (get_code(count) != CONST_INT || intval(count) < 0 || intval(count) >= 32 ||
        xmode == VOIDmode)
      return nonzero;
    int c = intval(count);
    int iw = get_mode_bitsize(xmode);
    if (c >= iw)
      return nonzero;
    uint32_t im = get_mode_mask(xmode);
    uint32_t op = nonzero_bits(xexp(x, 0), mode);
    // The operand's mask is split at the operation's own mode: inner is what the shift moves, and
    // outer holds the possible bits above it when a wider mode was asked for.
    uint32_t inner = op & im;
    uint32_t outer = get_mode_size(mode) > get_mode_size(xmode) ? (op & nonzero & ~im) : 0;
    if (code == LSHIFTRT) {
      inner >>= c;
    } else if (code == ASHIFTRT) {
      inner >>= c;
      // After the shift the old sign bit sits at iw - 1 - c; if it may be set, so may the c bits
      // above it. In 8 bits, mask 0x80 shifted by 3 gives 0x10, then 0xf0.
      if (c > 0 && (inner & (1u << (iw - 1 - c))))
        inner |= lowmask(c) << (iw - c);
    } else if (code == ASHIFT) {
      // In a wider register the whole value moves, and the bits shifted
      // past the inner mode stay.
      inner = op << c;
    } else {
      int cc = c % iw;
      // A zero count is kept apart because the other arm would shift by the full width, which is
      // undefined at 32 bits.
      inner = cc == 0 ? inner : (((inner << cc) | (inner >> (iw - cc))) & im);
    }
    return nonzero & (outer | inner);
  }
  case FFS:
    // The result lies between 0 and the width, so the mask covers the bits needed to write the
    // width: 0x3f for 32.
    return lowmask(floor_log2_wide(static_cast<uint32_t>(width)) + 1);
  case IF_THEN_ELSE:
    return nonzero & (nonzero_bits(xexp(x, 1), mode) | nonzero_bits(xexp(x, 2), mode));
  default:
    return nonzero;
  }
}

// The count includes the sign bit itself, so 1 means nothing is known. VOIDmode asks for the value
// in its own mode.
int combine_run::num_sign_bit_copies(rtx x, machine_mode mode) {
  machine_mode xmode = get_mode(x);
  if (mode == VOIDmode)
    mode = xmode;
  if (mode == VOIDmode || float_mode_p(mode) || float_mode_p(xmode))
    return 1;
  int width = get_mode_bitsize(mode);
  if (width == 0)
    return 1;
  // Taking the low part drops high bits, and copies go with them: 28 copies in 32 bits leave 4 in
  // 8 bits.
  if (xmode != VOIDmode && width < get_mode_bitsize(xmode))
    return std::max(1, num_sign_bit_copies(x, xmode) - (get_mode_bitsize(xmode) - width));
  // A value used in a wider mode than its own: nothing is known of the
  // extra bits except through nonzero_bits.
  bool wider = xmode != VOIDmode && width > get_mode_bitsize(xmode);
  rtx_code code = get_code(x);
  auto general = [&]() -> int {
    if (width > 32)
      return 1;
    // When the sign bit is known clear, the known leading zeros are its copies: mask 0x0f in 32
    // bits gives 28.
    uint32_t nz = nonzero_bits(x, mode);
    if (nz & (1u << (width - 1)))
      return 1;
    return nz == 0 ? width : width - floor_log2_wide(nz) - 1;
  };
  // A promoted variable kept sign-extended in its wider register.
  if (code == SUBREG && promoted_subreg_p(x, false))
    return std::max(width - get_mode_bitsize(xmode) + 1, num_sign_bit_copies(subreg_reg(x), mode));
  if (wider && code != CONST_INT)
    return general();

  switch (code) {
  case REG: {
    size_t i = static_cast<size_t>(reg_number(x));
    if (reg_number(x) < combine_max_regno && recorded_usable(x, mode))
      return std::max(1, static_cast<int>(reg_last_set_sign_bit_copies[i]));
    rtx tem = get_last_value(x);
    if (tem)
      return num_sign_bit_copies(tem, mode);
    // A stored count of 0 means none was recorded, since a real count is at least 1.
    if (nonzero_sign_valid && reg_number(x) < combine_max_regno && reg_sign_bit_copies[i] != 0)
      return reg_sign_bit_copies[i];
    return general();
  }
  case CONST_INT: {
    if (width > 32)
      return 1;
    uint32_t v = static_cast<uint32_t>(intval(x)) & get_mode_mask(mode);
    // A negative constant is complemented so that its leading ones are counted as zeros: -4 in 8
    // bits is 0xfc, becomes 0x03 and gives 6.
    if (v & (1u << (width - 1)))
      v = ~v & get_mode_mask(mode);
    return v == 0 ? width : width - floor_log2_wide(v) - 1;
  }
  case SUBREG: {
    rtx reg = subreg_reg(x);
    int rw = get_mode_bitsize(get_mode(reg));
    if (subreg_lowpart_p(x) && width <= rw)
      return std::max(1, num_sign_bit_copies(reg, VOIDmode) - (rw - width));
    return general();
  }
  case SIGN_EXTRACT:
    if (get_code(xexp(x, 1)) == CONST_INT)
      return std::max(1, width - static_cast<int>(intval(xexp(x, 1))));
    return general();
  case SIGN_EXTEND:
    if (get_mode(xexp(x, 0)) == VOIDmode)
      return general();
    // Each added bit is one more copy: 3 copies in 8 bits become 27 in 32.
    return width - get_mode_bitsize(get_mode(xexp(x, 0))) +
           num_sign_bit_copies(xexp(x, 0), VOIDmode);
  case TRUNCATE:
    return std::max(1, num_sign_bit_copies(xexp(x, 0), VOIDmode) -
                           (get_mode_bitsize(get_mode(xexp(x, 0))) - width));
  case NOT:
    return num_sign_bit_copies(xexp(x, 0), mode);
  case ROTATE:
  case ROTATERT:
    if (get_code(xexp(x, 1)) == CONST_INT && intval(xexp(x, 1)) >= 0 &&
        intval(xexp(x, 1)) < width) {
      int c = intval(xexp(x, 1));
      int s0 = num_sign_bit_copies(xexp(x, 0), mode);
      // Rotating left carries the top copies away to the bottom; a right rotate by c is a left one
      // by width - c.
      return std::max(1, code == ROTATE ? s0 - c : s0 - (width - c));
    }
    return general();
  case NEG: {
    uint32_t nz = nonzero_bits(xexp(x, 0), mode);
    // A value that is 0 or 1 negates to 0 or -1, which is all sign copies.
    if (nz == 1)
      return width;
    int s0 = num_sign_bit_copies(xexp(x, 0), mode);
    // Negating a negative power of two can cost a copy: in 8 bits -4 has 6, but 4 has 5.
    if (s0 > 1 && width <= 32 && (nz & (1u << (width - 1))))
      s0--;
    return s0;
  }
  case IOR:
  case AND:
  case XOR:
  case SMIN:
  case SMAX:
  case UMIN:
  case UMAX: {
    int r = std::min(num_sign_bit_copies(xexp(x, 0), mode), num_sign_bit_copies(xexp(x, 1), mode));
    // A mask that clears the high bits gives copies the operands lack.
    return code == AND ? std::max(r, general()) : r;
  }
  case PLUS:
  case MINUS: {
    if (code == PLUS && get_code(xexp(x, 1)) == CONST_INT && intval(xexp(x, 1)) == -1 &&
        width <= 32) {
      uint32_t nz = nonzero_bits(xexp(x, 0), mode);
      // With X not negative, X - 1 runs from -1 up to below X, so none of its leading copies is
      // lost, and a mask of 0 or 1 leaves just 0 or -1.
      if (!(nz & (1u << (width - 1))))
        return (nz == 0 || nz == 1) ? width : width - floor_log2_wide(nz) - 1;
    }
    // A carry or borrow can use up one copy: in 8 bits 3 has 6, but 3 + 3 has 5.
    return std::max(
        1,
        std::min(num_sign_bit_copies(xexp(x, 0), mode), num_sign_bit_copies(xexp(x, 1), mode)) - 1);
  }
  case MULT: {
    int r = num_sign_bit_copies(xexp(x, 0), mode) + num_sign_bit_copies(xexp(x, 1), mode) - width;
    if (r > 0 && width <= 32) {
      uint32_t sign = 1u << (width - 1);
      // Two negative operands can reach one bit further: -256 has 24 copies in 32 bits, and its
      // square, 65536, has 15 rather than 24 + 24 - 32 = 16.
      if ((nonzero_bits(xexp(x, 0), mode) & sign) && (nonzero_bits(xexp(x, 1), mode) & sign))
        r--;
    }
    return std::max(1, r);
  }
  case UDIV:
    // The quotient is no larger than the dividend only when the dividend is
    // taken as unsigned: a negative dividend gives no copies.
    return general();
  case UMOD:
    return general();
  case DIV: {
    int s0 = num_sign_bit_copies(xexp(x, 0), mode);
    // Dividing by -1 negates the dividend, so a divisor that may be negative costs a copy, as in
    // NEG.
    if (s0 > 1 && width <= 32 && (nonzero_bits(xexp(x, 1), mode) & (1u << (width - 1))))
      s0--;
    return s0;
  }
  case MOD: {
    int s1 = num_sign_bit_copies(xexp(x, 1), mode);
    if (s1 > 1 && width <= 32 && (nonzero_bits(xexp(x, 1), mode) & (1u << (width - 1))))
      s1--;
    return s1;
  }
  case ASHIFTRT: {
    int s0 = num_sign_bit_copies(xexp(x, 0), mode);
    // Each position shifted brings in one more copy, up to the full width. Capping the count at 64
    // first keeps the conversion to int in range.
    if (get_code(xexp(x, 1)) == CONST_INT && intval(xexp(x, 1)) > 0)
      s0 = std::min(width, s0 + static_cast<int>(std::min<host_wide_int>(intval(xexp(x, 1)), 64)));
    return s0;
  }
  case ASHIFT:
    if (get_code(xexp(x, 1)) == CONST_INT && intval(xexp(x, 1)) >= 0 && intval(xexp(x, 1)) < width)
      return std::max(1,
                      num_sign_bit_copies(xexp(x, 0), mode) - static_cast<int>(intval(xexp(x, 1))));
    return 1;
  case IF_THEN_ELSE:
    return std::min(num_sign_bit_copies(xexp(x, 1), mode), num_sign_bit_copies(xexp(x, 2), mode));
  default:
    return general();
  }
}

// Counts the high-order bits that an extension of the given signedness makes redundant, or 0 while
// nonzero_sign_valid is unset. Signed, the sign bit itself is not spare, hence the minus one;
// unsigned, these are the known leading zeros, so mask 0xff in 32 bits gives 24.
int combine_run::extended_count(rtx x, machine_mode mode, int unsignedp) {
  if (!nonzero_sign_valid)
    return 0;
  if (!unsignedp)
    return num_sign_bit_copies(x, mode) - 1;
  int width = get_mode_bitsize(mode);
  if (width == 0 || width > 32)
    return 0;
  return width - 1 - floor_log2_wide(nonzero_bits(x, mode));
}

} // namespace combine_detail
