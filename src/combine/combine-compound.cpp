// The two forms of bit-field operations: the expanded form (shifts and
// masks) the simplifier works on, and the compound form (extensions,
// narrower references, multiplications in addresses) recognition sees.

#include <algorithm>

#include "combine/combine-internal.h"
#include "driver/toplev.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "rtl/simplify-rtx.h"
#include "target/recog.h"
#include "tree/stor-layout.h"

namespace combine_detail {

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

} // namespace combine_detail
