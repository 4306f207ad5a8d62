// Narrowing an expression to the bits that matter, the simplest (and X C),
// and the inverse distributive law.

#include <algorithm>

#include "combine/combine-internal.h"
#include "base/services.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "target/target.h"
#include "rtl/simplify-rtx.h"
#include "target/recog.h"
#include "tree/stor-layout.h"

namespace combine_detail {

namespace {

// V cut to the width of MODE and sign-extended from it: the canonical
// const_int of that mode.
host_wide_int sign_extend_from(uint32_t v, machine_mode mode) {
  int w = get_mode_bitsize(mode);
  if (w > 0 && w < 32) {
    v &= lowmask(w);
    if (v & (1u << (w - 1)))
      v |= ~lowmask(w);
  }
  return static_cast<host_wide_int>(v);
}

} // namespace

rtx combine_run::force_to_mode(rtx x, machine_mode mode, uint32_t mask, rtx reg, int just_select) {
  rtx_code code = get_code(x);
  machine_mode xmode = get_mode(x);
  int next_select = just_select || code == XOR || code == NOT || code == NEG;
  if (code == CALL || code == ASM_OPERANDS || side_effects_p(x))
    return x;
  if (get_mode_bitsize(mode) > 32 || get_mode_bitsize(xmode) > 32 ||
      (xmode != VOIDmode && get_mode_class(xmode) != int_class) ||
      get_mode_class(mode) != int_class)
    return xmode == mode || xmode == VOIDmode ? x : gen_lowpart_for_combine(mode, x);

  machine_mode op_mode = xmode;
  if (xmode != VOIDmode && code_to_optab[code] &&
      code_to_optab[code]->per_mode[mode].insn_code != insn_code_count)
    op_mode = mode;
  // A right shift keeps its width: done narrower it loses the bits shifted
  // in from above, done wider it shifts in bits the value does not have.
  if (code == LSHIFTRT || code == ASHIFTRT)
    op_mode = xmode;
  if (op_mode != VOIDmode)
    mask &= get_mode_mask(op_mode);
  uint32_t fuller = op_mode == VOIDmode || get_mode_bitsize(op_mode) >= 32
                        ? 0xffffffffu
                        : lowmask(floor_log2_wide(mask) + 1);

  uint32_t nonzero = nonzero_bits(x, mode);
  if (!just_select && (nonzero & mask) == 0)
    return const0_rtx;
  if (code == CONST_INT)
    return gen_const_int(sign_extend_from(static_cast<uint32_t>(intval(x)) & mask, mode));
  if (get_mode_size(xmode) < get_mode_size(mode) && (get_mode_mask(xmode) & ~mask) == 0)
    return gen_lowpart_for_combine(mode, x);
  if (xmode == mode && code != SUBREG && (nonzero & ~mask) == 0)
    return x;

  int xwidth = get_mode_bitsize(xmode);
  auto binary = [&](uint32_t m) {
    rtx op0 =
        gen_lowpart_for_combine(op_mode, force_to_mode(xexp(x, 0), mode, m, reg, next_select));
    rtx op1 =
        gen_lowpart_for_combine(op_mode, force_to_mode(xexp(x, 1), mode, m, reg, next_select));
    if ((code == IOR || code == XOR) && get_code(op1) == CONST_INT &&
        (static_cast<uint32_t>(intval(op1)) & m) != 0 && get_mode_bitsize(op_mode) >= 32)
      op1 = gen_const_int(static_cast<host_wide_int>(static_cast<uint32_t>(intval(op1)) & m));
    if (op_mode != xmode || op0 != xexp(x, 0) || op1 != xexp(x, 1))
      x = gen_binary(code, op_mode, op0, op1);
  };
  auto unary = [&](uint32_t m) {
    rtx op0 =
        gen_lowpart_for_combine(op_mode, force_to_mode(xexp(x, 0), mode, m, reg, next_select));
    if (op_mode != xmode || op0 != xexp(x, 0))
      x = gen_unary(code, op_mode, op_mode, op0);
  };

  switch (code) {
  case CLOBBER:
    return x;
  case USE:
    // The marker of a wide object: only its operand's bits can be wanted.
    if (get_mode(xexp(x, 0)) != VOIDmode && (mask & ~get_mode_mask(get_mode(xexp(x, 0)))) == 0)
      return force_to_mode(xexp(x, 0), mode, mask, reg, next_select);
    break;
  case SIGN_EXTEND:
  case ZERO_EXTEND:
  case ZERO_EXTRACT:
  case SIGN_EXTRACT: {
    rtx tem = expand_compound_operation(x);
    if (get_code(tem) != code)
      return force_to_mode(tem, mode, mask, reg, next_select);
    break;
  }
  case REG:
    if (reg && (rtx_equal_p(get_last_value(reg), x) || rtx_equal_p(reg, get_last_value(x))))
      x = reg;
    break;
  case SUBREG:
    if (subreg_lowpart_p(x) && get_mode_class(get_mode(subreg_reg(x))) == int_class &&
        get_mode_bitsize(get_mode(subreg_reg(x))) <= 32 &&
        (get_mode_size(xmode) < get_mode_size(get_mode(subreg_reg(x))) ||
         (get_mode_mask(xmode) & ~get_mode_mask(get_mode(subreg_reg(x))) & mask) == 0))
      return force_to_mode(subreg_reg(x), mode, mask, reg, next_select);
    break;
  case AND:
    if (get_code(xexp(x, 1)) == CONST_INT) {
      x = simplify_and_const_int(x, op_mode, xexp(x, 0),
                                 mask & static_cast<uint32_t>(intval(xexp(x, 1))));
      if (get_code(x) == AND && get_code(xexp(x, 1)) == CONST_INT &&
          static_cast<uint32_t>(intval(xexp(x, 1))) == mask)
        x = xexp(x, 0);
      // The bits outside the mask may be kept instead of cleared when a
      // constant with more one bits is cheaper.
      if (get_code(x) == AND && get_code(xexp(x, 1)) == CONST_INT && get_mode(x) != VOIDmode &&
          get_mode_mask(get_mode(x)) != mask && get_mode_bitsize(get_mode(x)) <= 32) {
        machine_mode m = get_mode(x);
        uint32_t k = static_cast<uint32_t>(intval(xexp(x, 1))) | (get_mode_mask(m) & ~mask);
        rtx y = gen_binary(AND, m, xexp(x, 0), gen_const_int(sign_extend_from(k, m)));
        if (rtx_cost(y, SET) < rtx_cost(x, SET))
          x = y;
      }
    } else {
      binary(mask);
    }
    break;
  case PLUS: {
    // A mask that only clears low bits (an alignment): the constant's
    // cleared bits cannot carry into the wanted ones when the other operand
    // has none of them, so they may go.
    uint32_t s = static_cast<uint32_t>(sign_extend_from(mask, mode));
    uint32_t live = get_mode_mask(op_mode);
    rtx c = xexp(x, 1);
    if (get_code(c) == CONST_INT && exact_log2_wide(0u - s) >= 0 &&
        (nonzero_bits(xexp(x, 0), mode) & ~mask) == 0 &&
        (static_cast<uint32_t>(intval(c)) & ~mask & live) != 0)
      return force_to_mode(
          plus_constant_wide(xexp(x, 0),
                             sign_extend_from(static_cast<uint32_t>(intval(c)) & mask, xmode)),
          mode, mask, reg, next_select);
    binary(fuller);
    break;
  }
  case MINUS:
  case MULT:
    binary(fuller);
    break;
  case IOR:
  case XOR: {
    // (op (lshiftrt F s) C) is (lshiftrt (op F C<<s) s) when C << s stays
    // inside the mode.
    rtx op0 = xexp(x, 0), c = xexp(x, 1);
    if (get_code(op0) == LSHIFTRT && get_code(xexp(op0, 1)) == CONST_INT &&
        intval(xexp(op0, 1)) >= 0 && intval(xexp(op0, 1)) < 32 && get_code(c) == CONST_INT) {
      int s = intval(xexp(op0, 1));
      uint32_t cv = static_cast<uint32_t>(intval(c));
      if (s + floor_log2_wide(cv) < xwidth && (cv & ~nonzero_bits(op0, xmode)) == 0) {
        rtx inner = gen_binary(code, xmode, xexp(op0, 0),
                               gen_const_int(sign_extend_from((cv & mask) << s, xmode)));
        return force_to_mode(gen_binary(LSHIFTRT, xmode, inner, xexp(op0, 1)), mode, mask, reg,
                             next_select);
      }
    }
    binary(mask);
    break;
  }
  case ASHIFT: {
    rtx count = xexp(x, 1);
    int width = get_mode_bitsize(mode);
    bool const_count = get_code(count) == CONST_INT;
    if (const_count ? intval(count) >= 0 && intval(count) < width
                    : get_mode(count) != VOIDmode &&
                          nonzero_bits(count, get_mode(count)) < static_cast<uint32_t>(width)) {
      uint32_t m = fuller;
      if (const_count && intval(count) < get_mode_bitsize(op_mode) &&
          get_mode_bitsize(op_mode) <= 32)
        m = mask >> intval(count);
      rtx op0 =
          gen_lowpart_for_combine(op_mode, force_to_mode(xexp(x, 0), op_mode, m, reg, next_select));
      if (op_mode != xmode || op0 != xexp(x, 0))
        x = gen_binary(ASHIFT, op_mode, op0, count);
    }
    break;
  }
  case LSHIFTRT: {
    rtx count = xexp(x, 1);
    if (get_code(count) == CONST_INT && intval(count) >= 0 && intval(count) < 32) {
      uint32_t m = mask << intval(count);
      if (m & ~get_mode_mask(op_mode))
        op_mode = xmode;
      rtx inner = force_to_mode(xexp(x, 0), op_mode, m, reg, next_select);
      inner = gen_lowpart_for_combine(op_mode, inner);
      if (op_mode != xmode || inner != xexp(x, 0))
        x = gen_binary(LSHIFTRT, op_mode, inner, count);
    }
    // Only sign copies wanted: one shift that brings them down suffices.
    // The wanted bits must all be copies in the original too: above the
    // shifted-down copies it has zeros.
    if (get_code(x) == LSHIFTRT && get_code(xexp(x, 1)) == CONST_INT && intval(xexp(x, 1)) >= 0) {
      rtx y = xexp(x, 0);
      int c = intval(xexp(x, 1));
      int w = get_mode_bitsize(get_mode(x));
      int copies = num_sign_bit_copies(y, get_mode(y));
      int k = exact_log2_wide(mask + 1);
      if (c + copies >= w && k >= 0 && copies >= k && k <= w - c && w - k != c)
        x = gen_binary(LSHIFTRT, get_mode(x), y, gen_const_int(w - k));
    }
    break;
  }
  case ASHIFTRT: {
    int w = xwidth;
    if (w == 0)
      break;
    if (mask == (1u << (w - 1)))
      return force_to_mode(xexp(x, 0), mode, mask, reg, next_select);
    rtx count = xexp(x, 1);
    if (get_code(count) == CONST_INT && intval(count) >= 0 && intval(count) < 32) {
      int c = intval(count);
      // The bits that are not copies of the sign bit.
      uint32_t n = get_mode_mask(xmode) >> c;
      int i = -1;
      if ((mask & ~n) == 0 || (i = exact_log2_wide(mask)) >= 0) {
        x = simplify_shift_const(x, LSHIFTRT, xmode, xexp(x, 0), i < 0 ? c : w - 1 - i);
        if (get_code(x) != ASHIFTRT)
          return force_to_mode(x, mode, mask, reg, next_select);
      }
    }
    if (mask == 1)
      x = gen_binary(LSHIFTRT, xmode, xexp(x, 0), xexp(x, 1));
    // The shift pair sign-extends bits nobody wants.
    if ((get_code(x) == LSHIFTRT || get_code(x) == ASHIFTRT) && get_code(xexp(x, 1)) == CONST_INT &&
        intval(xexp(x, 1)) >= 0 &&
        intval(xexp(x, 1)) <= get_mode_bitsize(get_mode(x)) - (floor_log2_wide(mask) + 1) &&
        get_code(xexp(x, 0)) == ASHIFT && get_code(xexp(xexp(x, 0), 1)) == CONST_INT &&
        intval(xexp(xexp(x, 0), 1)) == intval(xexp(x, 1)))
      return force_to_mode(xexp(xexp(x, 0), 0), mode, mask, reg, next_select);
    break;
  }
  case ROTATE:
  case ROTATERT: {
    // The operand's wanted bits are the mask rotated the other way.  The
    // rotation is rebuilt, not changed in place: x may be shared.
    rtx count = xexp(x, 1);
    if (get_code(count) == CONST_INT && intval(count) >= 0 && intval(count) < xwidth) {
      int c = intval(count);
      uint32_t m = mask & get_mode_mask(xmode);
      uint32_t t = m;
      if (c != 0)
        t = code == ROTATE ? (m >> c) | (m << (xwidth - c)) : (m << c) | (m >> (xwidth - c));
      t &= get_mode_mask(xmode);
      rtx op0 =
          gen_lowpart_for_combine(xmode, force_to_mode(xexp(x, 0), xmode, t, reg, next_select));
      if (op0 != xexp(x, 0))
        x = gen_rtx_combine(code, xmode, op0, count);
    }
    break;
  }
  case NEG:
    if (mask == 1)
      return force_to_mode(xexp(x, 0), mode, 1, reg, just_select);
    unary(fuller);
    break;
  case NOT: {
    // (not (lshiftrt F c)) is (lshiftrt (xor F mask<<c) c) on the wanted bits.
    rtx op0 = xexp(x, 0);
    if (get_code(op0) == LSHIFTRT && get_code(xexp(op0, 1)) == CONST_INT &&
        intval(xexp(op0, 1)) >= 0 && intval(xexp(op0, 1)) < 32 &&
        intval(xexp(op0, 1)) + floor_log2_wide(mask) < xwidth) {
      int c = intval(xexp(op0, 1));
      rtx inner =
          gen_binary(XOR, xmode, xexp(op0, 0), gen_const_int(sign_extend_from(mask << c, xmode)));
      return force_to_mode(gen_binary(LSHIFTRT, xmode, inner, xexp(op0, 1)), mode, mask, reg,
                           next_select);
    }
    unary(mask);
    break;
  }
  case NE:
    if ((mask & ~1u) == 0 && xexp(x, 1) == const0_rtx &&
        (nonzero_bits(xexp(x, 0), mode) & ~mask) == 0 &&
        get_mode_class(get_mode(xexp(x, 0))) == int_class)
      return force_to_mode(xexp(x, 0), mode, mask, reg, next_select);
    break;
  case IF_THEN_ELSE:
    // Both arms narrowed; the choice keeps its mode (rebuilt: x may be
    // shared).
    if (xmode != VOIDmode) {
      rtx arm[2];
      for (int i = 0; i < 2; i++)
        arm[i] = gen_lowpart_for_combine(
            xmode, force_to_mode(xexp(x, i + 1), mode, mask, reg, next_select));
      if (arm[0] != xexp(x, 1) || arm[1] != xexp(x, 2))
        x = gen_rtx_combine(IF_THEN_ELSE, xmode, xexp(x, 0), arm[0], arm[1]);
    }
    break;
  default:
    break;
  }
  return gen_lowpart_for_combine(mode, x);
}

rtx combine_run::simplify_and_const_int(rtx x, machine_mode mode, rtx varop, uint32_t constop) {
  varop = force_to_mode(varop, mode, constop, nullptr, 0);
  if (get_code(varop) == CLOBBER)
    return varop;
  // force_to_mode answers for the masked bits only: a constant still needs
  // the mask (the canonical constant of a narrow mode is sign-extended).
  if (get_code(varop) == CONST_INT && get_mode_bitsize(mode) <= 32) {
    uint32_t v = static_cast<uint32_t>(intval(varop)) & constop & get_mode_mask(mode);
    int w = get_mode_bitsize(mode);
    if (w < 32 && (v & (1u << (w - 1))))
      v |= ~lowmask(w);
    return gen_const_int(static_cast<host_wide_int>(static_cast<int32_t>(v)));
  }
  if (get_code(varop) == CONST_INT)
    return varop;
  uint32_t nonzero = nonzero_bits(varop, mode) & get_mode_mask(mode);
  constop &= nonzero;
  if (constop == 0)
    return const0_rtx;
  // (and (neg Y) 2^i) with Y 0 or 1 is Y shifted into place.
  int bit = exact_log2_wide(constop);
  if (get_code(varop) == NEG && get_mode(varop) == mode && bit >= 0 &&
      nonzero_bits(xexp(varop, 0), mode) == 1)
    return simplify_shift_const(nullptr, ASHIFT, mode, xexp(varop, 0), bit);
  // An inclusive or exclusive or: each operand gets the mask, and a mask
  // left on both is factored out again.
  if ((get_code(varop) == IOR || get_code(varop) == XOR) && get_mode(varop) == mode)
    return gen_lowpart_for_combine(
        mode,
        apply_distributive_law(gen_binary(
            get_code(varop), mode, simplify_and_const_int(nullptr, mode, xexp(varop, 0), constop),
            simplify_and_const_int(nullptr, mode, xexp(varop, 1), constop))));
  if (x && get_code(xexp(x, 0)) == SUBREG && get_mode(xexp(x, 0)) == mode &&
      subreg_reg(xexp(x, 0)) == varop)
    varop = xexp(x, 0);
  else
    varop = gen_lowpart_for_combine(mode, varop);
  if (get_code(varop) == CLOBBER)
    return x ? x : varop;
  if (constop == nonzero)
    return varop;
  rtx cst = gen_const_int(static_cast<host_wide_int>(constop));
  if (get_mode_bitsize(mode) < 32) {
    // The canonical constant of a narrow mode is sign-extended.
    uint32_t v = constop;
    int w = get_mode_bitsize(mode);
    if (v & (1u << (w - 1)))
      v |= ~lowmask(w);
    cst = gen_const_int(static_cast<host_wide_int>(v));
  }
  if (x == nullptr || get_code(x) != AND || get_mode(x) != mode)
    return gen_binary(AND, mode, varop, cst);
  if (get_code(xexp(x, 1)) != CONST_INT || intval(xexp(x, 1)) != intval(cst))
    subst_change(&xexp(x, 1), cst);
  subst_change(&xexp(x, 0), varop);
  return x;
}

rtx combine_run::apply_distributive_law(rtx x) {
  rtx_code code = get_code(x);
  if (float_mode_p(get_mode(x)))
    return x;
  if (code != IOR && code != AND && code != XOR && code != PLUS && code != MINUS)
    return x;
  if (object_p(xexp(x, 0)) || object_p(xexp(x, 1)))
    return x;
  rtx lhs = expand_compound_operation(xexp(x, 0));
  rtx rhs = expand_compound_operation(xexp(x, 1));
  rtx_code inner = get_code(lhs);
  if (inner != get_code(rhs) || get_mode(lhs) != get_mode(x) || get_mode(rhs) != get_mode(x))
    return x;
  switch (inner) {
  case LSHIFTRT:
  case ASHIFTRT:
  case AND:
  case IOR:
    if (code == PLUS || code == MINUS)
      return x;
    break;
  case MULT:
    if (code != PLUS && code != MINUS)
      return x;
    break;
  case ASHIFT:
    break;
  case SUBREG: {
    // Low parts of two registers of one mode: the operation on the whole
    // registers, then its low part (carries only go upwards).
    rtx lreg = subreg_reg(lhs), rreg = subreg_reg(rhs);
    machine_mode rm = get_mode(lreg);
    if (rm != get_mode(rreg) || subreg_word(lhs) != subreg_word(rhs) || !subreg_lowpart_p(lhs) ||
        get_mode_class(get_mode(lhs)) != get_mode_class(rm) ||
        get_mode_size(get_mode(lhs)) > get_mode_size(rm) || get_mode_size(rm) > units_per_word())
      return x;
    return gen_lowpart_for_combine(get_mode(x), gen_binary(code, rm, lreg, rreg));
  }
  default:
    return x;
  }
  bool comm = get_rtx_class(inner) == 'c';
  rtx common, a, b;
  rtx l0 = xexp(lhs, 0), l1 = xexp(lhs, 1), r0 = xexp(rhs, 0), r1 = xexp(rhs, 1);
  if (comm && rtx_equal_p(l0, r0)) {
    common = l0, a = l1, b = r1;
  } else if (comm && rtx_equal_p(l0, r1)) {
    common = l0, a = l1, b = r0;
  } else if (comm && rtx_equal_p(l1, r0)) {
    common = l1, a = l0, b = r1;
  } else if (rtx_equal_p(l1, r1)) {
    common = l1, a = l0, b = r0;
  } else {
    return x;
  }
  if (side_effects_p(common))
    return x;
  rtx t = gen_binary(code, get_mode(x), a, b);
  if (code == XOR && inner == IOR) {
    inner = AND;
    common = gen_unary(NOT, get_mode(x), get_mode(x), common);
  }
  return gen_binary(inner, get_mode(x), apply_distributive_law(t), common);
}

} // namespace combine_detail
