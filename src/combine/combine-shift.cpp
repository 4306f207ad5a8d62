// Shifts by a constant: the simplest expression equal to a shift, merging
// nested shifts into one shift and a mask and moving constant operands of
// logical operations outside the shift.

#include "combine/combine-internal.h"
#include "driver/toplev.h"
#include "rtl/simplify-rtx.h"

namespace combine_detail {

namespace {

// The outer operation collected around the shift: none is UNKNOWN.
constexpr rtx_code outer_none = UNKNOWN;

// Merges the operation (op c1), applied before the collected one, into it;
// false when the two cannot be merged (nothing changed then).
bool merge_outer_ops(rtx_code &outer, int32_t &outer_const, rtx_code op, int32_t c1,
                     machine_mode mode, bool &complement) {
  uint32_t mask = get_mode_mask(mode);
  uint32_t c0 = static_cast<uint32_t>(outer_const) & mask;
  uint32_t c = static_cast<uint32_t>(c1) & mask;
  if (outer == AND)
    c &= c0;
  if (op == outer_none || outer == SET)
    return true;
  if (outer == outer_none) {
    outer = op;
    c0 = c;
  } else if (outer == op) {
    switch (op) {
    case AND:
      c0 &= c;
      break;
    case IOR:
      c0 |= c;
      break;
    case XOR:
      c0 ^= c;
      break;
    case PLUS:
      c0 += c;
      break;
    case NEG:
      outer = outer_none;
      break;
    default:
      return false;
    }
  } else if (outer == PLUS || op == PLUS || outer == NEG || op == NEG) {
    return false;
  } else if (c0 != c) {
    return false;
  } else if (outer == IOR && op == AND) {
    outer = SET;
  } else if (outer == IOR && op == XOR) {
    outer = IOR;
  } else if (outer == XOR && op == AND) {
    outer = AND;
    complement = true;
  } else if (outer == XOR && op == IOR) {
    outer = AND;
    c0 = ~c0;
  } else if (outer == AND && op == IOR) {
    outer = SET;
  } else if (outer == AND && op == XOR) {
    complement = true;
  } else {
    return false;
  }
  c0 &= mask;
  if (c0 == 0) {
    if (outer == IOR || outer == XOR || outer == PLUS)
      outer = outer_none;
    else if (outer == AND)
      outer = SET;
  } else if (c0 == mask && outer == AND) {
    outer = outer_none;
  }
  outer_const = static_cast<int32_t>(c0);
  return true;
}

bool right_shift_p(rtx_code c) {
  return c == LSHIFTRT || c == ASHIFTRT;
}

} // namespace

rtx simplify_shift_const(rtx x, rtx_code code, machine_mode result_mode, rtx varop, int count) {
  int width = get_mode_bitsize(result_mode);
  if (count < 0 || count > width || width > 32 || width == 0)
    return x ? x : gen_rtx(code, result_mode, varop, gen_const_int(count));

  rtx_code outer = outer_none;
  int32_t outer_const = 0;
  bool complement = false;

  while (count != 0) {
    if (get_code(varop) == CLOBBER)
      return varop;
    if (complement)
      break;
    if (code == ROTATERT) {
      code = ROTATE;
      count = width - count;
    }
    if (count >= width) {
      if (code == ASHIFTRT)
        count = width - 1;
      else if (code == ROTATE)
        count %= width;
      else {
        varop = const0_rtx;
        count = 0;
        break;
      }
      if (count == 0)
        break;
    }
    if (code == ASHIFTRT) {
      int copies = num_sign_bit_copies(varop, result_mode);
      if (copies == width) {
        count = 0;
        break;
      }
      if (count + copies >= width)
        count = width - 1;
      if (!(nonzero_bits(varop, result_mode) & (1u << (width - 1))))
        code = LSHIFTRT;
    }

    bool again = false;
    machine_mode vmode = get_mode(varop);
    switch (get_code(varop)) {
    case SIGN_EXTEND:
    case ZERO_EXTEND:
    case SIGN_EXTRACT:
    case ZERO_EXTRACT: {
      rtx tem = expand_compound_operation(varop);
      if (tem != varop) {
        varop = tem;
        again = true;
      }
      break;
    }
    case MULT:
      if (get_code(xexp(varop, 1)) == CONST_INT && vmode == result_mode) {
        int k = exact_log2_wide(static_cast<uint32_t>(intval(xexp(varop, 1))));
        if (k >= 0) {
          varop = gen_binary(ASHIFT, vmode, xexp(varop, 0), gen_const_int(k));
          again = true;
        }
      }
      break;
    case UDIV:
      if (get_code(xexp(varop, 1)) == CONST_INT && vmode == result_mode) {
        int k = exact_log2_wide(static_cast<uint32_t>(intval(xexp(varop, 1))));
        if (k >= 0) {
          varop = gen_binary(LSHIFTRT, vmode, xexp(varop, 0), gen_const_int(k));
          again = true;
        }
      }
      break;
    case ASHIFT:
    case LSHIFTRT:
    case ASHIFTRT: {
      rtx_code first = get_code(varop);
      rtx inner_count = xexp(varop, 1);
      if (vmode != result_mode || get_code(inner_count) != CONST_INT || intval(inner_count) < 0 ||
          intval(inner_count) >= width || code == ROTATE)
        break;
      int f = intval(inner_count);
      rtx y = xexp(varop, 0);
      if (code == ASHIFTRT && first == ASHIFT && num_sign_bit_copies(y, result_mode) > f) {
        count -= f;
        if (count < 0) {
          code = ASHIFT;
          count = -count;
        }
        varop = y;
        again = true;
        break;
      }
      if (code == first) {
        count += f;
        varop = y;
        again = true;
        break;
      }
      if (code == ASHIFTRT)
        break;
      // The bits the inner shift leaves, moved by the outer shift, mask the
      // result of one shift by the difference of the counts.
      rtx m = simplify_binary_operation(
          code, result_mode,
          gen_const_int(static_cast<host_wide_int>(nonzero_bits(varop, result_mode))),
          gen_const_int(count));
      if (m == nullptr || get_code(m) != CONST_INT ||
          !merge_outer_ops(outer, outer_const, AND, intval(m), result_mode, complement))
        break;
      if (right_shift_p(code) == right_shift_p(first))
        count += f;
      else
        count -= f;
      if (count > 0 && first == ASHIFTRT && code == LSHIFTRT)
        code = first;
      if (count < 0) {
        code = first;
        count = -count;
      }
      varop = y;
      again = true;
      break;
    }
    case NOT:
      if (vmode == result_mode) {
        varop =
            gen_rtx_combine(XOR, result_mode, xexp(varop, 0),
                            gen_const_int(static_cast<host_wide_int>(get_mode_mask(result_mode))));
        again = true;
      }
      break;
    case IOR:
    case AND:
    case XOR:
      if (vmode == result_mode && get_code(xexp(varop, 1)) == CONST_INT && code != ROTATE) {
        rtx s = simplify_binary_operation(code, result_mode, xexp(varop, 1), gen_const_int(count));
        if (s && get_code(s) == CONST_INT &&
            merge_outer_ops(outer, outer_const, get_code(varop), intval(s), result_mode,
                            complement)) {
          varop = xexp(varop, 0);
          again = true;
        }
      }
      break;
    case NEG:
      if (vmode == result_mode && code == ASHIFT &&
          merge_outer_ops(outer, outer_const, NEG, 0, result_mode, complement)) {
        varop = xexp(varop, 0);
        again = true;
      }
      break;
    case PLUS:
      if (vmode == result_mode && code == ASHIFT && get_code(xexp(varop, 1)) == CONST_INT) {
        rtx s =
            simplify_binary_operation(ASHIFT, result_mode, xexp(varop, 1), gen_const_int(count));
        if (s && get_code(s) == CONST_INT &&
            merge_outer_ops(outer, outer_const, PLUS, intval(s), result_mode, complement)) {
          varop = xexp(varop, 0);
          again = true;
        }
      }
      break;
    default:
      break;
    }
    if (!again)
      break;
  }

  rtx count_rtx = (x && get_rtx_class(get_code(x)) == '2' && get_code(xexp(x, 1)) == CONST_INT &&
                   intval(xexp(x, 1)) == count)
                      ? xexp(x, 1)
                      : gen_const_int(count);
  if (get_mode(varop) != result_mode && get_mode(varop) != VOIDmode) {
    if (x && get_code(xexp(x, 0)) == SUBREG && get_mode(xexp(x, 0)) == result_mode &&
        subreg_reg(xexp(x, 0)) == varop)
      varop = xexp(x, 0);
    else
      varop = gen_lowpart_for_combine(result_mode, varop);
    if (get_code(varop) == CLOBBER)
      return x ? x : varop;
  }

  if (count == 0) {
    x = varop;
  } else {
    rtx s = simplify_binary_operation(code, result_mode, varop, count_rtx);
    if (s) {
      x = s;
    } else if (x == nullptr || get_code(x) != code || get_mode(x) != result_mode) {
      x = gen_rtx_combine(code, result_mode, varop, count_rtx);
    } else {
      subst_change(&xexp(x, 0), varop);
      subst_change(&xexp(x, 1), count_rtx);
    }
  }

  if (complement)
    x = gen_unary(NOT, result_mode, result_mode, x);
  if (outer != outer_none) {
    if (width < 32)
      outer_const &= static_cast<int32_t>(get_mode_mask(result_mode));
    if (outer == AND)
      x = simplify_and_const_int(nullptr, result_mode, x, static_cast<uint32_t>(outer_const));
    else if (outer == SET)
      x = gen_const_int(outer_const);
    else if (outer == NEG)
      x = gen_unary(NEG, result_mode, result_mode, x);
    else
      x = gen_binary(outer, result_mode, x, gen_const_int(outer_const));
  }
  return x;
}

} // namespace combine_detail
