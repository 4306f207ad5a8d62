// The two forms of bit-field operations: the expanded form (shifts and
// masks) the simplifier works on, and the compound form (extensions,
// narrower references, multiplications in addresses) recognition sees.
// Also the narrowing of an expression to the bits that matter, the
// simplest (and X C), and the inverse distributive law.

#include <algorithm>

#include "combine/combine-internal.h"
#include "driver/toplev.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "rtl/simplify-rtx.h"
#include "target/recog.h"
#include "tree/stor-layout.h"

namespace combine_detail {

namespace {

uint32_t lowmask(int bits) {
  return bits >= 32 ? 0xffffffffu : (1u << bits) - 1;
}

} // namespace

rtx expand_compound_operation(rtx x) {
  int unsignedp = 0, len, pos;
  rtx_code code = get_code(x);
  switch (code) {
  case ZERO_EXTEND:
    unsignedp = 1;
    [[fallthrough]];
  case SIGN_EXTEND: {
    rtx op = xexp(x, 0);
    if (get_code(op) == CONST_INT || get_mode_size(get_mode(op)) > units_per_word())
      return x;
    len = get_mode_bitsize(get_mode(op));
    if (len == 0)
      return x;
    pos = 0;
    break;
  }
  case ZERO_EXTRACT:
    unsignedp = 1;
    [[fallthrough]];
  case SIGN_EXTRACT:
    if (get_code(xexp(x, 0)) == CLOBBER)
      return xexp(x, 0);
    if (get_code(xexp(x, 1)) != CONST_INT || get_code(xexp(x, 2)) != CONST_INT ||
        get_mode(xexp(x, 0)) == VOIDmode)
      return x;
    len = intval(xexp(x, 1));
    pos = intval(xexp(x, 2));
    // A field reaching beyond its object stays as it is.
    if (len <= 0 || pos < 0 || pos + len > get_mode_bitsize(get_mode(xexp(x, 0))))
      return x;
    break;
  default:
    return x;
  }
  int width = get_mode_bitsize(get_mode(x));
  if (width > 32 || pos + len > width)
    return x;
  rtx tem = simplify_shift_const(
      nullptr, unsignedp ? LSHIFTRT : ASHIFTRT, get_mode(x),
      simplify_shift_const(nullptr, ASHIFT, get_mode(x), xexp(x, 0), width - pos - len),
      width - len);
  if (get_code(tem) == CLOBBER)
    return x;
  return tem;
}

rtx expand_field_assignment(rtx x) {
  for (;;) {
    rtx dest = set_dest(x);
    rtx inner;
    int len;
    rtx pos;
    if (get_code(dest) == STRICT_LOW_PART && get_code(xexp(dest, 0)) == SUBREG) {
      inner = subreg_reg(xexp(dest, 0));
      len = get_mode_bitsize(get_mode(xexp(dest, 0)));
      pos = const0_rtx;
    } else if (get_code(dest) == ZERO_EXTRACT && get_code(xexp(dest, 1)) == CONST_INT &&
               get_code(xexp(dest, 2)) == CONST_INT) {
      inner = xexp(dest, 0);
      len = intval(xexp(dest, 1));
      pos = xexp(dest, 2);
      if (intval(pos) < 0 || len <= 0 || intval(pos) + len > get_mode_bitsize(get_mode(inner)))
        return x;
    } else if (get_code(dest) == SUBREG &&
               (get_mode_size(get_mode(dest)) + units_per_word() - 1) / units_per_word() ==
                   (get_mode_size(get_mode(subreg_reg(dest))) + units_per_word() - 1) /
                       units_per_word()) {
      x = gen_rtx(SET, VOIDmode, subreg_reg(dest),
                  gen_lowpart_for_combine(get_mode(subreg_reg(dest)), set_src(x)));
      continue;
    } else {
      return x;
    }
    while (get_code(inner) == SUBREG && subreg_lowpart_p(inner))
      inner = subreg_reg(inner);
    machine_mode compute_mode = get_mode(inner);
    // Only registers: a field of memory keeps its store.
    if (get_code(inner) != REG || len >= 32 || get_mode_bitsize(compute_mode) > 32 ||
        get_mode_class(compute_mode) != int_class)
      return x;
    rtx mask = gen_const_int(static_cast<host_wide_int>(lowmask(len)));
    x = gen_rtx(
        SET, VOIDmode, copy_rtx(inner),
        gen_binary(IOR, compute_mode,
                   gen_binary(AND, compute_mode,
                              gen_unary(NOT, compute_mode, compute_mode,
                                        gen_binary(ASHIFT, compute_mode, mask, pos)),
                              inner),
                   gen_binary(ASHIFT, compute_mode,
                              gen_binary(AND, compute_mode,
                                         gen_lowpart_for_combine(compute_mode, set_src(x)), mask),
                              pos)));
  }
}

rtx make_extraction(machine_mode mode, rtx inner, int pos, rtx pos_rtx, int len, int unsignedp,
                    int in_dest, int in_compare) {
  (void)in_compare;
  if (len <= 0 || len > 32)
    return nullptr;
  machine_mode is_mode = get_mode(inner);
  machine_mode tmode = mode_for_size(static_cast<unsigned>(len), int_class, 1);
  if (get_code(inner) == SUBREG && subreg_lowpart_p(inner)) {
    if (get_code(subreg_reg(inner)) == MEM)
      is_mode = get_mode(subreg_reg(inner));
    inner = subreg_reg(inner);
  }
  machine_mode inner_mode = get_mode(inner);
  if (pos_rtx && get_code(pos_rtx) == CONST_INT) {
    pos = intval(pos_rtx);
    pos_rtx = nullptr;
  }
  // Only the direct forms: a narrower reference of a register or of
  // memory.  A general extraction has no insn on this machine.
  if (tmode == BLKmode || pos_rtx || in_dest || pos < 0 || pos + len > get_mode_bitsize(is_mode) ||
      get_mode_class(inner_mode) != int_class)
    return nullptr;
  rtx new_rtx;
  if (get_code(inner) == MEM) {
    int align = std::max(1, std::min(64, get_mode_unit_size(tmode) * 8));
    if (pos % align != 0 || get_mode_size(inner_mode) < get_mode_size(tmode) ||
        (inner_mode != tmode &&
         (mode_dependent_address_p(mem_address(inner)) || mem_volatile(inner))))
      return nullptr;
    int offset = bytes_big_endian() ? (get_mode_bitsize(is_mode) - len - pos) / 8 : pos / 8;
    new_rtx = gen_rtx(MEM, tmode, plus_constant_wide(mem_address(inner), offset));
    set_mem_readonly(new_rtx, mem_readonly(inner));
    set_mem_volatile(new_rtx, mem_volatile(inner));
    set_mem_in_aggregate(new_rtx, mem_in_aggregate(inner));
  } else if (pos == 0) {
    if (get_code(inner) == REG) {
      if (tmode == inner_mode)
        new_rtx = inner;
      else if (get_mode_size(tmode) < get_mode_size(inner_mode)) {
        int word = 0;
        if (words_big_endian() && get_mode_size(inner_mode) > units_per_word())
          word = (get_mode_size(inner_mode) - get_mode_size(tmode)) / units_per_word();
        new_rtx = gen_rtx(SUBREG, tmode, inner, word);
      } else
        return nullptr;
    } else {
      new_rtx = force_to_mode(inner, tmode, lowmask(len), nullptr, 0);
    }
  } else {
    return nullptr;
  }
  if (get_code(new_rtx) == CLOBBER)
    return nullptr;
  if (mode == tmode)
    return new_rtx;
  if (get_mode_size(mode) < get_mode_size(tmode))
    return gen_lowpart_for_combine(mode, new_rtx);
  return gen_rtx_combine(unsignedp ? ZERO_EXTEND : SIGN_EXTEND, mode, new_rtx);
}

rtx make_compound_operation(rtx x, rtx_code in_code) {
  rtx_code code = get_code(x);
  // Constants may be shared between insns: never changed in place.
  if (code == CONST || constant_p(x) || code == REG || code == CLOBBER)
    return x;
  machine_mode mode = get_mode(x);
  int width = get_mode_bitsize(mode);
  rtx_code next_code;
  if (code == MEM || (in_code == MEM && (code == PLUS || code == MINUS)))
    next_code = MEM;
  else if ((code == COMPARE || get_rtx_class(code) == '<') && xexp(x, 1) == const0_rtx)
    next_code = COMPARE;
  else
    next_code = in_code == COMPARE ? SET : in_code;
  int in_compare = in_code == COMPARE;
  rtx new_rtx = nullptr;

  switch (code) {
  case ASHIFT:
    if (in_code == MEM && get_code(xexp(x, 1)) == CONST_INT && intval(xexp(x, 1)) >= 0 &&
        intval(xexp(x, 1)) < 31 && width <= 32)
      new_rtx =
          gen_rtx_combine(MULT, mode, make_compound_operation(xexp(x, 0), next_code),
                          gen_const_int(static_cast<host_wide_int>(1u << intval(xexp(x, 1)))));
    break;
  case AND: {
    if (get_code(xexp(x, 1)) != CONST_INT || width > 32)
      break;
    uint32_t c = static_cast<uint32_t>(intval(xexp(x, 1)));
    int i = exact_log2_wide(c + 1);
    rtx op0 = xexp(x, 0);
    if (i > 0 && get_code(op0) == LSHIFTRT)
      new_rtx = make_extraction(mode, make_compound_operation(xexp(op0, 0), next_code), 0,
                                xexp(op0, 1), i, 1, 0, in_compare);
    else if (i > 0)
      new_rtx = make_extraction(mode, make_compound_operation(op0, next_code), 0, nullptr, i, 1, 0,
                                in_compare);
    break;
  }
  case LSHIFTRT:
  case ASHIFTRT: {
    rtx lhs = xexp(x, 0), rhs = xexp(x, 1);
    if (get_code(rhs) == CONST_INT && get_code(lhs) == ASHIFT &&
        get_code(xexp(lhs, 1)) == CONST_INT && intval(rhs) >= intval(xexp(lhs, 1)) &&
        intval(rhs) < width && width <= 32)
      new_rtx = make_extraction(mode, make_compound_operation(xexp(lhs, 0), next_code),
                                intval(rhs) - intval(xexp(lhs, 1)), nullptr, width - intval(rhs),
                                code == LSHIFTRT, 0, in_compare);
    break;
  }
  default:
    break;
  }

  if (new_rtx) {
    x = gen_lowpart_for_combine(mode, new_rtx);
    code = get_code(x);
  }
  const char *fmt = get_rtx_format(code);
  for (int i = 0; i < get_rtx_length(code); i++)
    if (fmt[i] == 'e' && xexp(x, i)) {
      rtx op = make_compound_operation(xexp(x, i), next_code);
      subst_change(&xexp(x, i), op);
    }
  return x;
}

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
