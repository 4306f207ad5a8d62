// Narrowing an expression to the bits that matter, the simplest (and X C),
// and the inverse distributive law.

#include <algorithm>

#include "combine/combine-internal.h"
#include "driver/toplev.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "rtl/simplify-rtx.h"
#include "target/recog.h"
#include "tree/stor-layout.h"

namespace combine_detail {

rtx force_to_mode(rtx x, machine_mode mode, uint32_t mask, rtx reg, int just_select) {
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
  if (code == CONST_INT) {
    uint32_t v = static_cast<uint32_t>(intval(x)) & mask;
    int w = get_mode_bitsize(mode);
    if (w > 0 && w < 32 && (v & (1u << (w - 1))))
      v |= ~lowmask(w);
    return gen_const_int(static_cast<host_wide_int>(v));
  }
  if (get_mode_size(xmode) < get_mode_size(mode) && (get_mode_mask(xmode) & ~mask) == 0)
    return gen_lowpart_for_combine(mode, x);
  if (xmode == mode && code != SUBREG && (nonzero & ~mask) == 0)
    return x;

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
  case SIGN_EXTEND:
  case ZERO_EXTEND:
  case ZERO_EXTRACT:
  case SIGN_EXTRACT: {
    rtx tem = expand_compound_operation(x);
    if (get_code(tem) != code)
      return force_to_mode(tem, mode, mask, reg, next_select);
    break;
  }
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
    } else {
      binary(mask);
    }
    break;
  case PLUS:
  case MINUS:
  case MULT:
    binary(fuller);
    break;
  case IOR:
  case XOR:
    binary(mask);
    break;
  case ASHIFT: {
    rtx count = xexp(x, 1);
    if (get_code(count) == CONST_INT && intval(count) >= 0 &&
        intval(count) < get_mode_bitsize(op_mode)) {
      uint32_t m = mask >> intval(count);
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
    break;
  }
  case ASHIFTRT: {
    int w = get_mode_bitsize(xmode);
    if (mask == (1u << (w - 1)))
      return force_to_mode(xexp(x, 0), mode, mask, reg, next_select);
    rtx count = xexp(x, 1);
    if (get_code(count) == CONST_INT && intval(count) >= 0 && intval(count) < w) {
      uint32_t n = get_mode_mask(xmode) >> intval(count);
      if ((mask & ~n) == 0) {
        x = simplify_shift_const(nullptr, LSHIFTRT, xmode, xexp(x, 0), intval(count));
        if (get_code(x) != ASHIFTRT)
          return force_to_mode(x, mode, mask, reg, next_select);
      }
    }
    break;
  }
  case NEG:
    if (mask == 1)
      return force_to_mode(xexp(x, 0), mode, 1, reg, just_select);
    unary(fuller);
    break;
  case NOT:
    unary(mask);
    break;
  case NE:
    if ((mask & ~1u) == 0 && xexp(x, 1) == const0_rtx &&
        (nonzero_bits(xexp(x, 0), mode) & ~mask) == 0 &&
        get_mode_class(get_mode(xexp(x, 0))) == int_class)
      return force_to_mode(xexp(x, 0), mode, mask, reg, next_select);
    break;
  default:
    break;
  }
  return gen_lowpart_for_combine(mode, x);
}

rtx simplify_and_const_int(rtx x, machine_mode mode, rtx varop, uint32_t constop) {
  varop = force_to_mode(varop, mode, constop, nullptr, 0);
  if (get_code(varop) == CLOBBER || get_code(varop) == CONST_INT)
    return varop;
  uint32_t nonzero = nonzero_bits(varop, mode) & get_mode_mask(mode);
  constop &= nonzero;
  if (constop == 0)
    return const0_rtx;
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

rtx apply_distributive_law(rtx x) {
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
