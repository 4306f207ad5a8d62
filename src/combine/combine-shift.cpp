// Shifts by a constant: the simplest expression equal to a shift, merging
// nested shifts into one shift and a mask and moving constant operands of
// logical operations outside the shift.

#include <cstdlib>

#include "combine/combine-internal.h"
#include "driver/toplev.h"
#include "expr/expr.h"
#include "rtl/simplify-rtx.h"
#include "target/recog.h"
#include "target/target-facts.h"
#include "tree/stor-layout.h"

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

bool minus_one_p(rtx x) {
  return get_code(x) == CONST_INT && intval(x) == -1;
}

bool right_shift_p(rtx_code c) {
  return c == LSHIFTRT || c == ASHIFTRT;
}

// The mode a shift of CODE is done in: a right shift or a rotation keeps
// the width of the result, a left shift may work in the wider mode.
machine_mode shift_mode_for(rtx_code code, machine_mode result_mode, machine_mode mode) {
  return (right_shift_p(code) || code == ROTATE) ? result_mode : mode;
}

int words_of(machine_mode m) {
  int upw = units_per_word();
  return (get_mode_size(m) + upw - 1) / upw;
}

// The integer mode of exactly BITS bits, or VOIDmode.
machine_mode int_mode_of_bits(int bits) {
  if (bits <= 0)
    return VOIDmode;
  machine_mode t = mode_for_size(static_cast<unsigned>(bits), int_class, 0);
  return t == BLKmode ? VOIDmode : t;
}

// (CODE (mem) COUNT) with a right shift: the narrower memory reference of
// the bits that stay, extended; null when there is none.
rtx narrower_mem_for_shift(rtx_code code, machine_mode mode, rtx mem, int count) {
  if (!right_shift_p(code) || get_mode(mem) != mode || mem_volatile(mem) ||
      mode_dependent_address_p(mem_address(mem)))
    return nullptr;
  machine_mode t = int_mode_of_bits(mode_width(mode) - count);
  if (t == VOIDmode)
    return nullptr;
  rtx addr =
      bytes_big_endian() ? mem_address(mem) : plus_constant_wide(mem_address(mem), count / 8);
  rtx m = gen_rtx(MEM, t, addr);
  set_mem_readonly(m, mem_readonly(mem));
  set_mem_volatile(m, mem_volatile(mem));
  set_mem_in_aggregate(m, mem_in_aggregate(mem));
  return gen_rtx_combine(code == ASHIFTRT ? SIGN_EXTEND : ZERO_EXTEND, mode, m);
}

} // namespace

// (and:MODE VAROP C) in its simplest form.  A constant that the narrowing
// leaves is masked here: it only has the bits of C right.
rtx and_const_int(rtx x, machine_mode mode, rtx varop, uint32_t c) {
  rtx r = simplify_and_const_int(x, mode, varop, c);
  if (get_code(r) != CONST_INT)
    return r;
  uint32_t v = static_cast<uint32_t>(intval(r)) & c & get_mode_mask(mode);
  int w = mode_width(mode);
  if (w < 32 && (v & (1u << (w - 1))))
    v |= ~lowmask(w);
  return gen_const_int(static_cast<host_wide_int>(v));
}

rtx simplify_shift_const(rtx x, rtx_code code, machine_mode result_mode, rtx varop, int count) {
  int rwidth = mode_width(result_mode);
  // Wide modes keep the shift as asked: the bit knowledge and the constants
  // of this routine are a word wide.
  if (count < 0 || count > rwidth || rwidth > 32 || rwidth == 0)
    return x ? x : gen_rtx(code, result_mode, varop, gen_const_int(count));

  machine_mode mode = result_mode;
  machine_mode shift_mode = result_mode;
  int result_words = words_of(result_mode);
  rtx_code outer = outer_none;
  int32_t outer_const = 0;
  bool complement = false;
  rtx_code first_code = code;
  int first_count = count;

  while (count != 0) {
    if (get_code(varop) == CLOBBER)
      return varop;
    if (complement)
      break;
    if (code == ROTATERT) {
      code = ROTATE;
      count = rwidth - count;
    }
    shift_mode = shift_mode_for(code, result_mode, mode);
    int swidth = mode_width(shift_mode);
    if (count >= swidth) {
      if (code == ASHIFTRT) {
        count = swidth - 1;
      } else if (code == ROTATE) {
        count %= swidth;
        continue;
      } else {
        varop = const0_rtx;
        count = 0;
        break;
      }
    }
    if (count < 0)
      internal_error("simplify_shift_const: unexpected count < 0");
    if (code == ASHIFTRT) {
      int copies = num_sign_bit_copies(varop, shift_mode);
      if (copies == swidth) {
        count = 0;
        break;
      }
      if (count + copies >= swidth)
        count = swidth - 1;
      if (!(nonzero_bits(varop, shift_mode) & (1u << (swidth - 1))))
        code = LSHIFTRT;
    }

    bool again = false;
    machine_mode vmode = get_mode(varop);
    // The shifted value is the whole result: the rules that read the bits
    // of VAROP above the result's width need it.
    bool whole = vmode == result_mode && mode == result_mode;
    rtx_code vcode0 = get_code(varop);
    // A value narrower than the shift (seen through a paradoxical subreg)
    // is only expanded: its upper bits are not known.
    if (vmode != VOIDmode && get_mode_size(vmode) < get_mode_size(mode) && vcode0 != SIGN_EXTEND &&
        vcode0 != ZERO_EXTEND && vcode0 != SIGN_EXTRACT && vcode0 != ZERO_EXTRACT) {
      // A narrower arithmetic shift moved to the top of the result is the
      // same shift done at the top, of the value without its low bits: the
      // narrow value's upper bits are shifted out.
      if (code == ASHIFT && vcode0 == ASHIFTRT && count == rwidth - mode_width(vmode) &&
          mode == result_mode && get_code(xexp(varop, 1)) == CONST_INT &&
          intval(xexp(varop, 1)) >= 0 && intval(xexp(varop, 1)) < mode_width(vmode)) {
        int f = intval(xexp(varop, 1));
        rtx masked =
            and_const_int(nullptr, result_mode, xexp(varop, 0), get_mode_mask(mode) & ~lowmask(f));
        varop = simplify_shift_const(nullptr, ASHIFT, result_mode, masked, count);
        code = ASHIFTRT;
        count = f;
        continue;
      }
      break;
    }
    switch (vcode0) {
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
    case MEM:
      if (whole) {
        rtx ext = narrower_mem_for_shift(code, mode, varop, count);
        if (ext) {
          varop = ext;
          count = 0;
          again = true;
        }
      }
      break;
    case USE: {
      // The wide-object marker: a reference of MODE at the address of a
      // narrower mem, its bits counted from the lowest byte up.
      rtx mem = xexp(varop, 0);
      if (whole && right_shift_p(code) && get_code(mem) == MEM && !mem_volatile(mem) &&
          !mode_dependent_address_p(mem_address(mem)) &&
          int_mode_of_bits(mode_width(mode) - count) == get_mode(mem)) {
        rtx m = gen_rtx(MEM, get_mode(mem), plus_constant_wide(mem_address(mem), count / 8));
        set_mem_readonly(m, mem_readonly(mem));
        set_mem_volatile(m, mem_volatile(mem));
        set_mem_in_aggregate(m, mem_in_aggregate(mem));
        varop = gen_rtx_combine(code == ASHIFTRT ? SIGN_EXTEND : ZERO_EXTEND, mode, m);
        count = 0;
        again = true;
      }
      break;
    }
    case SUBREG: {
      rtx reg = subreg_reg(varop);
      machine_mode rmode = get_mode(reg);
      if (subreg_lowpart_p(varop) && get_mode_size(rmode) > get_mode_size(vmode) &&
          words_of(rmode) == result_words && mode_width(rmode) <= 32 &&
          get_mode_class(rmode) == int_class) {
        varop = reg;
        if (get_mode_size(rmode) > get_mode_size(mode))
          mode = rmode;
        again = true;
      }
      break;
    }
    case MULT:
    case UDIV:
      if (get_code(xexp(varop, 1)) == CONST_INT && vmode != VOIDmode) {
        int k = exact_log2_wide(static_cast<uint32_t>(intval(xexp(varop, 1))));
        if (k >= 0 && k < mode_width(vmode)) {
          varop = gen_binary(get_code(varop) == MULT ? ASHIFT : LSHIFTRT, vmode, xexp(varop, 0),
                             gen_const_int(k));
          again = true;
        }
      }
      break;
    case ASHIFT:
    case LSHIFTRT:
    case ASHIFTRT:
    case ROTATE: {
      rtx_code first = get_code(varop);
      rtx inner_count = xexp(varop, 1);
      rtx y = xexp(varop, 0);
      // Only the sign bit is extracted, which the inner shift keeps.
      if (first == ASHIFTRT && code == LSHIFTRT && count == rwidth - 1 && vmode == result_mode) {
        varop = y;
        again = true;
        break;
      }
      if (get_code(inner_count) != CONST_INT) {
        // Two shifts of one code commute: a constant shifted first.
        if (first == code && whole) {
          rtx t = simplify_binary_operation(code, mode, y, gen_const_int(count));
          if (t) {
            varop = gen_rtx_combine(code, mode, t, inner_count);
            count = 0;
            again = true;
          }
        }
        break;
      }
      int f = intval(inner_count);
      if (vmode == VOIDmode || f < 0 || f >= mode_width(vmode) || mode_width(mode) > 32)
        break;
      if (code == ASHIFTRT && first == ASHIFT && vmode == shift_mode &&
          num_sign_bit_copies(y, shift_mode) > f) {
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
        if (vmode != result_mode && (right_shift_p(code) || code == ROTATE))
          break;
        count += f;
        varop = y;
        again = true;
        break;
      }
      if (code == ASHIFTRT || (code == ROTATE && first == ASHIFTRT))
        break;
      if (vmode != result_mode && (right_shift_p(first) || first == ROTATE || code == ROTATE))
        break;
      // The bits the inner shift leaves, moved by the outer shift, mask the
      // result of one shift by the difference of the counts.
      rtx m = simplify_binary_operation(
          code, shift_mode, gen_const_int(static_cast<host_wide_int>(nonzero_bits(varop, vmode))),
          gen_const_int(count));
      if (m == nullptr || get_code(m) != CONST_INT ||
          !merge_outer_ops(outer, outer_const, AND, intval(m), result_mode, complement))
        break;
      if (right_shift_p(code) == right_shift_p(first))
        count += f;
      else
        count -= f;
      if (count > 0 &&
          ((first == ROTATE && code == ASHIFT) || (first == ASHIFTRT && code == LSHIFTRT)))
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
      if (vmode != VOIDmode) {
        varop = gen_rtx_combine(XOR, vmode, xexp(varop, 0),
                                gen_const_int(static_cast<host_wide_int>(get_mode_mask(vmode))));
        again = true;
      }
      break;
    case IOR:
    case AND:
    case XOR: {
      rtx_code vcode = get_code(varop);
      rtx op0 = xexp(varop, 0), op1 = xexp(varop, 1);
      // (ior (plus X -1) X) has its sign bit set exactly when X <= 0.
      if (vcode == IOR && get_code(op0) == PLUS && minus_one_p(xexp(op0, 1)) &&
          rtx_equal_p(xexp(op0, 0), op1) && right_shift_p(code) && whole &&
          count == mode_width(vmode) - 1) {
        varop = gen_rtx_combine(LE, vmode, op1, const0_rtx);
        if (code == ASHIFTRT)
          varop = gen_rtx_combine(NEG, vmode, varop);
        count = 0;
        again = true;
        break;
      }
      if (get_code(op1) == CONST_INT && vmode != VOIDmode) {
        // The constant moves in the mode the shift is done in: a left shift
        // in a wider mode may move it past the result's width.
        rtx s = simplify_binary_operation(code, shift_mode, op1, gen_const_int(count));
        if (s && get_code(s) == CONST_INT &&
            merge_outer_ops(outer, outer_const, vcode, intval(s), result_mode, complement)) {
          varop = op0;
          again = true;
          break;
        }
      }
      if (vmode == VOIDmode)
        break;
      // Shift each arm and let the distributive law take a common shift out
      // again when nothing simplified.
      {
        rtx lhs = simplify_shift_const(nullptr, code, shift_mode, op0, count);
        rtx rhs = simplify_shift_const(nullptr, code, shift_mode, op1, count);
        varop = apply_distributive_law(gen_binary(vcode, shift_mode, lhs, rhs));
        count = 0;
      }
      break;
    }
    case NEG:
      if (code == LSHIFTRT && count == rwidth - 1 && vmode != VOIDmode &&
          nonzero_bits(xexp(varop, 0), result_mode) == 1) {
        // -X >> 31 is X for X in {0, 1}.
        varop = xexp(varop, 0);
        count = 0;
        again = true;
        break;
      }
      if (code == ASHIFT && vmode != VOIDmode &&
          merge_outer_ops(outer, outer_const, NEG, 0, result_mode, complement)) {
        varop = xexp(varop, 0);
        again = true;
      }
      break;
    case PLUS: {
      if (vmode == VOIDmode)
        break;
      rtx op0 = xexp(varop, 0), op1 = xexp(varop, 1);
      if (code == LSHIFTRT && count == rwidth - 1 && minus_one_p(op1) &&
          nonzero_bits(op0, result_mode) == 1 &&
          merge_outer_ops(outer, outer_const, XOR, 1, result_mode, complement)) {
        // (A - 1) >> 31 is A ^ 1 for A in {0, 1}.
        varop = op0;
        count = 0;
        again = true;
        break;
      }
      if (right_shift_p(code) && count < 32) {
        uint32_t nz0 = nonzero_bits(op0, result_mode);
        uint32_t nz1 = nonzero_bits(op1, result_mode);
        // An addend with only bits that are shifted out and that no carry
        // can reach leaves the shifted value alone.
        if ((nz0 & nz1) == 0) {
          if ((nz1 >> count) == 0) {
            varop = op0;
            again = true;
            break;
          }
          if ((nz0 >> count) == 0) {
            varop = op1;
            again = true;
            break;
          }
        }
      }
      if (code == ASHIFT && get_code(op1) == CONST_INT) {
        rtx s = simplify_binary_operation(ASHIFT, shift_mode, op1, gen_const_int(count));
        if (s && get_code(s) == CONST_INT &&
            merge_outer_ops(outer, outer_const, PLUS, intval(s), result_mode, complement)) {
          varop = op0;
          again = true;
        }
      }
      break;
    }
    case MINUS: {
      // (X >> 31) - X has its sign bit set exactly when X > 0.
      rtx op0 = xexp(varop, 0), op1 = xexp(varop, 1);
      if (whole && right_shift_p(code) && count == mode_width(vmode) - 1 &&
          get_code(op0) == ASHIFTRT && get_code(xexp(op0, 1)) == CONST_INT &&
          intval(xexp(op0, 1)) == count && rtx_equal_p(xexp(op0, 0), op1)) {
        varop = gen_rtx_combine(GT, vmode, op1, const0_rtx);
        if (code == ASHIFTRT)
          varop = gen_rtx_combine(NEG, vmode, varop);
        count = 0;
        again = true;
      }
      break;
    }
    default:
      break;
    }
    if (!again)
      break;
  }

  shift_mode = shift_mode_for(code, result_mode, mode);
  // A count the last rule moved to or past the width when the loop could
  // not take another round (a complement stops it) is brought in range.
  if (count >= mode_width(shift_mode)) {
    if (code == ASHIFTRT) {
      count = mode_width(shift_mode) - 1;
    } else if (code == ROTATE) {
      count %= mode_width(shift_mode);
    } else {
      varop = const0_rtx;
      count = 0;
    }
  }
  rtx count_rtx = (x && get_rtx_class(get_code(x)) == '2' && get_code(xexp(x, 1)) == CONST_INT &&
                   intval(xexp(x, 1)) == count)
                      ? xexp(x, 1)
                      : gen_const_int(count);
  if (get_mode(varop) != shift_mode && get_mode(varop) != VOIDmode) {
    if (x && get_code(xexp(x, 0)) == SUBREG && get_mode(xexp(x, 0)) == shift_mode &&
        subreg_reg(xexp(x, 0)) == varop)
      varop = xexp(x, 0);
    else
      varop = gen_lowpart_for_combine(shift_mode, varop);
    if (get_code(varop) == CLOBBER)
      return x ? x : varop;
  }

  if (count == 0) {
    x = varop;
  } else {
    rtx s = simplify_binary_operation(code, shift_mode, varop, count_rtx);
    if (s) {
      x = s;
    } else if (x == nullptr || get_code(x) != code || get_mode(x) != shift_mode) {
      x = gen_rtx_combine(code, shift_mode, varop, count_rtx);
    } else {
      subst_change(&xexp(x, 0), varop);
      subst_change(&xexp(x, 1), count_rtx);
    }
    // A simplification the outer operation blocked may apply now.
    if (outer != outer_none && get_code(x) == code && get_code(xexp(x, 1)) == CONST_INT)
      x = simplify_shift_const(x, code, shift_mode, xexp(x, 0), intval(xexp(x, 1)));
  }

  // The bits the narrower logical shift would have cleared.
  if (first_code == LSHIFTRT && shift_mode != result_mode)
    x = and_const_int(nullptr, shift_mode, x,
                      first_count >= 32 ? 0u : get_mode_mask(result_mode) >> first_count);

  x = gen_lowpart_for_combine(result_mode, x);
  if (complement)
    x = gen_unary(NOT, result_mode, result_mode, x);
  if (outer != outer_none) {
    if (rwidth < 32)
      outer_const &= static_cast<int32_t>(get_mode_mask(result_mode));
    if (outer == AND)
      x = and_const_int(nullptr, result_mode, x, static_cast<uint32_t>(outer_const));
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
