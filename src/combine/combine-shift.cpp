// Shifts by a constant: the simplest expression equal to a shift, merging
// nested shifts into one shift and a mask and moving constant operands of
// logical operations outside the shift.

#include <cstdlib>

#include "combine/combine-internal.h"
#include "base/services.h"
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

} // namespace

// (CODE (mem) COUNT) with a right shift: the narrower memory reference of
// the bits that stay, extended; null when there is none.
rtx combine_run::narrower_mem_for_shift(rtx_code code, machine_mode mode, rtx mem, int count) {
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

// What the rounds of simplify_shift_const share: the shift as it now
// stands (code, count and the value shifted), the mode it is done in and
// the outer operation collected around it.
struct shift_state {
  rtx_code code;
  machine_mode result_mode;
  int rwidth;
  machine_mode mode;
  machine_mode shift_mode;
  int result_words;
  rtx_code outer;
  int32_t outer_const;
  bool complement;
  rtx varop;
  int count;
};

// How a round goes on.
enum shift_step : int { step_proceed, step_next_round, step_stop, step_clobbered };

// Brings the count in range of the shift's mode, and turns an arithmetic
// shift of a value whose sign is known into a simpler one.
shift_step combine_run::normalize_shift(shift_state *s) {
  if (get_code(s->varop) == CLOBBER)
    return step_clobbered;
  if (s->complement)
    return step_stop;
  if (s->code == ROTATERT) {
    s->code = ROTATE;
    s->count = s->rwidth - s->count;
  }
  s->shift_mode = shift_mode_for(s->code, s->result_mode, s->mode);
  int swidth = mode_width(s->shift_mode);
  if (s->count >= swidth) {
    if (s->code == ASHIFTRT) {
      s->count = swidth - 1;
    } else if (s->code == ROTATE) {
      s->count %= swidth;
      return step_next_round;
    } else {
      s->varop = const0_rtx;
      s->count = 0;
      return step_stop;
    }
  }
  if (s->count < 0)
    internal_error("normalize_shift: unexpected s->count < 0");
  if (s->code == ASHIFTRT) {
    int copies = num_sign_bit_copies(s->varop, s->shift_mode);
    if (copies == swidth) {
      s->count = 0;
      return step_stop;
    }
    if (s->count + copies >= swidth)
      s->count = swidth - 1;
    if (!(nonzero_bits(s->varop, s->shift_mode) & (1u << (swidth - 1))))
      s->code = LSHIFTRT;
  }
  return step_proceed;
}

// A value narrower than the shift (seen through a paradoxical subreg) is
// only expanded: its upper bits are not known.
shift_step combine_run::narrow_value_rule(shift_state *s) {
  rtx varop = s->varop;
  machine_mode vmode = get_mode(varop);
  rtx_code vcode0 = get_code(varop);
  if (!(vmode != VOIDmode && get_mode_size(vmode) < get_mode_size(s->mode) &&
        vcode0 != SIGN_EXTEND && vcode0 != ZERO_EXTEND && vcode0 != SIGN_EXTRACT &&
        vcode0 != ZERO_EXTRACT))
    return step_proceed;
  // A narrower arithmetic shift moved to the top of the result is the
  // same shift done at the top, of the value without its low bits: the
  // narrow value's upper bits are shifted out.
  if (s->code == ASHIFT && vcode0 == ASHIFTRT && s->count == s->rwidth - mode_width(vmode) &&
      s->mode == s->result_mode && get_code(xexp(varop, 1)) == CONST_INT &&
      intval(xexp(varop, 1)) >= 0 && intval(xexp(varop, 1)) < mode_width(vmode)) {
    int f = intval(xexp(varop, 1));
    rtx masked = and_const_int(nullptr, s->result_mode, xexp(varop, 0),
                               get_mode_mask(s->mode) & ~lowmask(f));
    s->varop = simplify_shift_const(nullptr, ASHIFT, s->result_mode, masked, s->count);
    s->code = ASHIFTRT;
    s->count = f;
    return step_next_round;
  }
  return step_stop;
}

bool combine_run::rule_expand_compound(shift_state *s) {
  rtx tem = expand_compound_operation(s->varop);
  if (tem != s->varop) {
    s->varop = tem;
    return true;
  }
  return false;
}

bool combine_run::rule_mem(shift_state *s, bool whole) {
  if (whole) {
    rtx ext = narrower_mem_for_shift(s->code, s->mode, s->varop, s->count);
    if (ext) {
      s->varop = ext;
      s->count = 0;
      return true;
    }
  }
  return false;
}

// The wide-object marker: a reference of MODE at the address of a narrower
// mem, its bits counted from the lowest byte up.
bool combine_run::rule_wide_object(shift_state *s, bool whole) {
  rtx mem = xexp(s->varop, 0);
  machine_mode mode = s->mode;
  int count = s->count;
  if (whole && right_shift_p(s->code) && get_code(mem) == MEM && !mem_volatile(mem) &&
      !mode_dependent_address_p(mem_address(mem)) &&
      int_mode_of_bits(mode_width(mode) - count) == get_mode(mem)) {
    rtx m = gen_rtx(MEM, get_mode(mem), plus_constant_wide(mem_address(mem), count / 8));
    set_mem_readonly(m, mem_readonly(mem));
    set_mem_volatile(m, mem_volatile(mem));
    set_mem_in_aggregate(m, mem_in_aggregate(mem));
    s->varop = gen_rtx_combine(s->code == ASHIFTRT ? SIGN_EXTEND : ZERO_EXTEND, mode, m);
    s->count = 0;
    return true;
  }
  return false;
}

namespace {

bool rule_subreg(shift_state *s, machine_mode vmode) {
  rtx varop = s->varop;
  rtx reg = subreg_reg(varop);
  machine_mode rmode = get_mode(reg);
  if (subreg_lowpart_p(varop) && get_mode_size(rmode) > get_mode_size(vmode) &&
      words_of(rmode) == s->result_words && mode_width(rmode) <= 32 &&
      get_mode_class(rmode) == int_class) {
    s->varop = reg;
    if (get_mode_size(rmode) > get_mode_size(s->mode))
      s->mode = rmode;
    return true;
  }
  return false;
}

} // namespace

// A multiplication or division by a power of two is a shift.
bool combine_run::rule_mult_by_power(shift_state *s, machine_mode vmode) {
  rtx varop = s->varop;
  if (get_code(xexp(varop, 1)) == CONST_INT && vmode != VOIDmode) {
    int k = exact_log2_wide(static_cast<uint32_t>(intval(xexp(varop, 1))));
    if (k >= 0 && k < mode_width(vmode)) {
      s->varop = gen_binary(get_code(varop) == MULT ? ASHIFT : LSHIFTRT, vmode, xexp(varop, 0),
                            gen_const_int(k));
      return true;
    }
  }
  return false;
}

// A shift of a shift: one shift, possibly with a mask.
bool combine_run::rule_nested_shift(shift_state *s, machine_mode vmode, bool whole) {
  rtx varop = s->varop;
  rtx_code &code = s->code;
  int &count = s->count;
  machine_mode mode = s->mode, shift_mode = s->shift_mode, result_mode = s->result_mode;
  rtx_code first = get_code(varop);
  rtx inner_count = xexp(varop, 1);
  rtx y = xexp(varop, 0);
  // Only the sign bit is extracted, which the inner shift keeps.
  if (first == ASHIFTRT && code == LSHIFTRT && count == s->rwidth - 1 && vmode == result_mode) {
    s->varop = y;
    return true;
  }
  if (get_code(inner_count) != CONST_INT) {
    // Two shifts of one code commute: a constant shifted first.
    if (first == code && whole) {
      rtx t = simplify_binary_operation(code, mode, y, gen_const_int(count));
      if (t) {
        s->varop = gen_rtx_combine(code, mode, t, inner_count);
        count = 0;
        return true;
      }
    }
    return false;
  }
  int f = intval(inner_count);
  if (vmode == VOIDmode || f < 0 || f >= mode_width(vmode) || mode_width(mode) > 32)
    return false;
  if (code == ASHIFTRT && first == ASHIFT && vmode == shift_mode &&
      num_sign_bit_copies(y, shift_mode) > f) {
    count -= f;
    if (count < 0) {
      code = ASHIFT;
      count = -count;
    }
    s->varop = y;
    return true;
  }
  if (code == first) {
    if (vmode != result_mode && (right_shift_p(code) || code == ROTATE))
      return false;
    count += f;
    s->varop = y;
    return true;
  }
  if (code == ASHIFTRT || (code == ROTATE && first == ASHIFTRT))
    return false;
  if (vmode != result_mode && (right_shift_p(first) || first == ROTATE || code == ROTATE))
    return false;
  // The bits the inner shift leaves, moved by the outer shift, mask the
  // result of one shift by the difference of the counts.
  rtx m = simplify_binary_operation(
      code, shift_mode, gen_const_int(static_cast<host_wide_int>(nonzero_bits(varop, vmode))),
      gen_const_int(count));
  if (m == nullptr || get_code(m) != CONST_INT ||
      !merge_outer_ops(s->outer, s->outer_const, AND, intval(m), result_mode, s->complement))
    return false;
  if (right_shift_p(code) == right_shift_p(first))
    count += f;
  else
    count -= f;
  if (count > 0 && ((first == ROTATE && code == ASHIFT) || (first == ASHIFTRT && code == LSHIFTRT)))
    code = first;
  if (count < 0) {
    code = first;
    count = -count;
  }
  s->varop = y;
  return true;
}

bool combine_run::rule_not(shift_state *s, machine_mode vmode) {
  if (vmode != VOIDmode) {
    s->varop = gen_rtx_combine(XOR, vmode, xexp(s->varop, 0),
                               gen_const_int(static_cast<host_wide_int>(get_mode_mask(vmode))));
    return true;
  }
  return false;
}

// A logical operation: its constant moves outside the shift, or each arm
// is shifted.
bool combine_run::rule_logical(shift_state *s, machine_mode vmode, bool whole) {
  rtx varop = s->varop;
  rtx_code code = s->code;
  int count = s->count;
  rtx_code vcode = get_code(varop);
  rtx op0 = xexp(varop, 0), op1 = xexp(varop, 1);
  // (ior (plus X -1) X) has its sign bit set exactly when X <= 0.
  if (vcode == IOR && get_code(op0) == PLUS && minus_one_p(xexp(op0, 1)) &&
      rtx_equal_p(xexp(op0, 0), op1) && right_shift_p(code) && whole &&
      count == mode_width(vmode) - 1) {
    s->varop = gen_rtx_combine(LE, vmode, op1, const0_rtx);
    if (code == ASHIFTRT)
      s->varop = gen_rtx_combine(NEG, vmode, s->varop);
    s->count = 0;
    return true;
  }
  if (get_code(op1) == CONST_INT && vmode != VOIDmode) {
    // The constant moves in the mode the shift is done in: a left shift
    // in a wider mode may move it past the result's width.
    rtx t = simplify_binary_operation(code, s->shift_mode, op1, gen_const_int(count));
    if (t && get_code(t) == CONST_INT &&
        merge_outer_ops(s->outer, s->outer_const, vcode, intval(t), s->result_mode,
                        s->complement)) {
      s->varop = op0;
      return true;
    }
  }
  if (vmode == VOIDmode)
    return false;
  // Shift each arm and let the distributive law take a common shift out
  // again when nothing simplified.
  rtx lhs = simplify_shift_const(nullptr, code, s->shift_mode, op0, count);
  rtx rhs = simplify_shift_const(nullptr, code, s->shift_mode, op1, count);
  s->varop = apply_distributive_law(gen_binary(vcode, s->shift_mode, lhs, rhs));
  s->count = 0;
  return false;
}

bool combine_run::rule_neg(shift_state *s, machine_mode vmode) {
  rtx varop = s->varop;
  if (s->code == LSHIFTRT && s->count == s->rwidth - 1 && vmode != VOIDmode &&
      nonzero_bits(xexp(varop, 0), s->result_mode) == 1) {
    // -X >> 31 is X for X in {0, 1}.
    s->varop = xexp(varop, 0);
    s->count = 0;
    return true;
  }
  if (s->code == ASHIFT && vmode != VOIDmode &&
      merge_outer_ops(s->outer, s->outer_const, NEG, 0, s->result_mode, s->complement)) {
    s->varop = xexp(varop, 0);
    return true;
  }
  return false;
}

bool combine_run::rule_plus(shift_state *s, machine_mode vmode) {
  if (vmode == VOIDmode)
    return false;
  rtx varop = s->varop;
  rtx_code code = s->code;
  int count = s->count;
  machine_mode result_mode = s->result_mode;
  rtx op0 = xexp(varop, 0), op1 = xexp(varop, 1);
  if (code == LSHIFTRT && count == s->rwidth - 1 && minus_one_p(op1) &&
      nonzero_bits(op0, result_mode) == 1 &&
      merge_outer_ops(s->outer, s->outer_const, XOR, 1, result_mode, s->complement)) {
    // (A - 1) >> 31 is A ^ 1 for A in {0, 1}.
    s->varop = op0;
    s->count = 0;
    return true;
  }
  if (right_shift_p(code) && count < 32) {
    uint32_t nz0 = nonzero_bits(op0, result_mode);
    uint32_t nz1 = nonzero_bits(op1, result_mode);
    // An addend with only bits that are shifted out and that no carry
    // can reach leaves the shifted value alone.
    if ((nz0 & nz1) == 0) {
      if ((nz1 >> count) == 0) {
        s->varop = op0;
        return true;
      }
      if ((nz0 >> count) == 0) {
        s->varop = op1;
        return true;
      }
    }
  }
  if (code == ASHIFT && get_code(op1) == CONST_INT) {
    rtx t = simplify_binary_operation(ASHIFT, s->shift_mode, op1, gen_const_int(count));
    if (t && get_code(t) == CONST_INT &&
        merge_outer_ops(s->outer, s->outer_const, PLUS, intval(t), result_mode, s->complement)) {
      s->varop = op0;
      return true;
    }
  }
  return false;
}

// (X >> 31) - X has its sign bit set exactly when X > 0.
bool combine_run::rule_minus(shift_state *s, machine_mode vmode, bool whole) {
  rtx varop = s->varop;
  rtx_code code = s->code;
  int count = s->count;
  rtx op0 = xexp(varop, 0), op1 = xexp(varop, 1);
  if (whole && right_shift_p(code) && count == mode_width(vmode) - 1 && get_code(op0) == ASHIFTRT &&
      get_code(xexp(op0, 1)) == CONST_INT && intval(xexp(op0, 1)) == count &&
      rtx_equal_p(xexp(op0, 0), op1)) {
    s->varop = gen_rtx_combine(GT, vmode, op1, const0_rtx);
    if (code == ASHIFTRT)
      s->varop = gen_rtx_combine(NEG, vmode, s->varop);
    s->count = 0;
    return true;
  }
  return false;
}

// The rule for the shifted value's operation; true when another round
// should look at the new value.
bool combine_run::simplify_shifted_value(shift_state *s) {
  machine_mode vmode = get_mode(s->varop);
  // The shifted value is the whole result: the rules that read the bits
  // of VAROP above the result's width need it.
  bool whole = vmode == s->result_mode && s->mode == s->result_mode;
  switch (get_code(s->varop)) {
  case SIGN_EXTEND:
  case ZERO_EXTEND:
  case SIGN_EXTRACT:
  case ZERO_EXTRACT:
    return rule_expand_compound(s);
  case MEM:
    return rule_mem(s, whole);
  case USE:
    return rule_wide_object(s, whole);
  case SUBREG:
    return rule_subreg(s, vmode);
  case MULT:
  case UDIV:
    return rule_mult_by_power(s, vmode);
  case ASHIFT:
  case LSHIFTRT:
  case ASHIFTRT:
  case ROTATE:
    return rule_nested_shift(s, vmode, whole);
  case NOT:
    return rule_not(s, vmode);
  case IOR:
  case AND:
  case XOR:
    return rule_logical(s, vmode, whole);
  case NEG:
    return rule_neg(s, vmode);
  case PLUS:
    return rule_plus(s, vmode);
  case MINUS:
    return rule_minus(s, vmode, whole);
  default:
    return false;
  }
}

// The shift as the rounds left it, with the outer operation and the
// complement put back around it.
rtx combine_run::build_shift(shift_state *s, rtx x, rtx_code first_code, int first_count) {
  machine_mode result_mode = s->result_mode;
  rtx_code code = s->code;
  int count = s->count;
  rtx varop = s->varop;
  machine_mode shift_mode = s->shift_mode = shift_mode_for(code, result_mode, s->mode);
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

  rtx_code outer = s->outer;
  if (count == 0) {
    x = varop;
  } else {
    rtx t = simplify_binary_operation(code, shift_mode, varop, count_rtx);
    if (t) {
      x = t;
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
  if (s->complement)
    x = gen_unary(NOT, result_mode, result_mode, x);
  if (outer != outer_none) {
    int32_t outer_const = s->outer_const;
    if (s->rwidth < 32)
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

// (and:MODE VAROP C) in its simplest form.  A constant that the narrowing
// leaves is masked here: it only has the bits of C right.
rtx combine_run::and_const_int(rtx x, machine_mode mode, rtx varop, uint32_t c) {
  rtx r = simplify_and_const_int(x, mode, varop, c);
  if (get_code(r) != CONST_INT)
    return r;
  uint32_t v = static_cast<uint32_t>(intval(r)) & c & get_mode_mask(mode);
  int w = mode_width(mode);
  if (w < 32 && (v & (1u << (w - 1))))
    v |= ~lowmask(w);
  return gen_const_int(static_cast<host_wide_int>(v));
}

rtx combine_run::simplify_shift_const(rtx x, rtx_code code, machine_mode result_mode, rtx varop,
                                      int count) {
  int rwidth = mode_width(result_mode);
  // Wide modes keep the shift as asked: the bit knowledge and the constants
  // of this routine are a word wide.
  if (count < 0 || count > rwidth || rwidth > 32 || rwidth == 0)
    return x ? x : gen_rtx(code, result_mode, varop, gen_const_int(count));

  shift_state s{};
  s.code = code;
  s.result_mode = result_mode;
  s.rwidth = rwidth;
  s.mode = result_mode;
  s.shift_mode = result_mode;
  s.result_words = words_of(result_mode);
  s.outer = outer_none;
  s.outer_const = 0;
  s.complement = false;
  s.varop = varop;
  s.count = count;
  rtx_code first_code = code;
  int first_count = count;

  // Rounds of simplification, each on the value the last one left.
  while (s.count != 0) {
    shift_step step = normalize_shift(&s);
    if (step == step_clobbered)
      return s.varop;
    if (step == step_next_round)
      continue;
    if (step == step_stop)
      break;
    step = narrow_value_rule(&s);
    if (step == step_next_round)
      continue;
    if (step == step_stop)
      break;
    if (!simplify_shifted_value(&s))
      break;
  }

  return build_shift(&s, x, first_code, first_count);
}

} // namespace combine_detail
