// Comparisons: the canonical form of (code op0 op1) the rest of the
// combiner and the machine description expect, with the operations on the
// first operand that do not change the outcome removed.

#include <utility>

#include "combine/combine-internal.h"
#include "base/flags.h"
#include "base/services.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "rtl/simplify-rtx.h"
#include "tree/stor-layout.h"

namespace combine_detail {

bool combine_run::reversible_comparison_p(rtx x) {
  if (flag_fast_math || get_code(x) == NE || get_code(x) == EQ)
    return 1;
  machine_mode m = get_mode(xexp(x, 0));
  switch (get_mode_class(m)) {
  case int_class:
  case partial_int_class:
  case complex_int_class:
    return 1;
  case cc_class: {
    rtx v = get_last_value(xexp(x, 0));
    return v && get_code(v) == COMPARE && !float_mode_p(get_mode(xexp(v, 0)));
  }
  default:
    return 0;
  }
}

namespace {

bool comparison_code_p(rtx_code c) {
  switch (c) {
  case EQ:
  case NE:
  case LT:
  case LTU:
  case LE:
  case LEU:
  case GT:
  case GTU:
  case GE:
  case GEU:
    return true;
  default:
    return false;
  }
}

bool zero_p(rtx x) {
  return get_code(x) == CONST_INT && intval(x) == 0;
}

bool minus_one_p(rtx x) {
  return get_code(x) == CONST_INT && intval(x) == -1;
}

bool shift_code_p(rtx_code c) {
  return c == ASHIFT || c == LSHIFTRT || c == ASHIFTRT || c == ROTATE;
}

// The value of the low WIDTH bits of V as the constant of a mode of that
// width: sign-extended below 32 bits.
int32_t canonical_const(uint32_t v, int width) {
  if (width > 0 && width < 32) {
    v &= lowmask(width);
    if (v & (1u << (width - 1)))
      v |= ~lowmask(width);
  }
  return static_cast<int32_t>(v);
}

// Without the operation tables (made once at start-up) no mode counts.
bool has_compare_insn(machine_mode m) {
  return cmp_optab != nullptr && cmp_optab->per_mode[m].insn_code != CODE_FOR_nothing;
}

// The integer mode of exactly BITS bits, or VOIDmode.
machine_mode int_mode_of_bits(int bits) {
  if (bits <= 0)
    return VOIDmode;
  machine_mode t = mode_for_size(static_cast<unsigned>(bits), int_class, 0);
  return t == BLKmode ? VOIDmode : t;
}

} // namespace

// Removes the same operation from both sides; the code may change.
rtx_code combine_run::strip_common_operations(rtx_code code, rtx &op0, rtx &op1) {
  for (;;) {
    rtx_code c0 = get_code(op0);
    if (c0 != get_code(op1))
      return code;
    machine_mode mode = get_mode(op0);
    if (shift_code_p(c0)) {
      int width = mode_width(mode);
      bool agrees;
      switch (c0) {
      case ROTATE:
        agrees = code == EQ || code == NE;
        break;
      case LSHIFTRT:
      case ASHIFT:
        agrees = code != GT && code != LT && code != GE && code != LE;
        break;
      default:
        agrees = code != GEU && code != GTU && code != LTU;
        break;
      }
      rtx count = xexp(op0, 1);
      if (!agrees || width == 0 || width > 32 || get_mode(op1) != mode ||
          get_code(count) != CONST_INT || get_code(xexp(op1, 1)) != CONST_INT ||
          intval(xexp(op1, 1)) != intval(count) || intval(count) < 0 || intval(count) >= width)
        return code;
      int c = intval(count);
      uint32_t mask = get_mode_mask(mode);
      if (c0 == LSHIFTRT || c0 == ASHIFTRT)
        mask &= (mask >> c) << c;
      else if (c0 == ASHIFT)
        mask = (mask & (mask << c)) >> c;
      // Shifting loses no bit of either side: the order is kept.
      if ((nonzero_bits(xexp(op0, 0), mode) & ~mask) != 0 ||
          (nonzero_bits(xexp(op1, 0), mode) & ~mask) != 0)
        return code;
      op0 = xexp(op0, 0);
      op1 = xexp(op1, 0);
      continue;
    }
    if (c0 == AND && get_code(xexp(op0, 1)) == CONST_INT && get_code(xexp(op1, 1)) == CONST_INT) {
      rtx i0 = xexp(op0, 0), i1 = xexp(op1, 0);
      uint32_t k0 = static_cast<uint32_t>(intval(xexp(op0, 1)));
      uint32_t k1 = static_cast<uint32_t>(intval(xexp(op1, 1)));
      if (get_code(i0) == SUBREG && get_code(i1) == SUBREG &&
          get_mode_size(get_mode(i0)) > get_mode_size(get_mode(subreg_reg(i0))) &&
          get_mode_size(get_mode(i1)) > get_mode_size(get_mode(subreg_reg(i1))) &&
          get_mode(subreg_reg(i0)) == get_mode(subreg_reg(i1)) && mode_width(get_mode(i0)) <= 32 &&
          get_mode_class(get_mode(subreg_reg(i0))) == int_class) {
        rtx r0 = subreg_reg(i0), r1 = subreg_reg(i1);
        uint32_t rmask = get_mode_mask(get_mode(r0));
        // The masks keep every bit the registers may have and none above
        // them: both sides are the registers zero-extended.
        if ((nonzero_bits(r0, get_mode(i0)) & ~k0) == 0 &&
            (nonzero_bits(r1, get_mode(i1)) & ~k1) == 0 && (k0 & ~rmask) == 0 &&
            (k1 & ~rmask) == 0) {
          op0 = r0;
          op1 = r1;
          code = unsigned_condition(code);
          continue;
        }
      }
      if (k0 == k1 && mode != VOIDmode) {
        uint32_t k = k0 & get_mode_mask(mode);
        bool done = false;
        for (machine_mode t = class_narrowest_mode[get_mode_class(mode)];
             t != VOIDmode && get_mode_size(t) < get_mode_size(mode); t = get_mode_wider_mode(t)) {
          if (k == get_mode_mask(t)) {
            rtx n0 = gen_lowpart_for_combine(t, i0);
            rtx n1 = gen_lowpart_for_combine(t, i1);
            if (get_code(n0) == CLOBBER || get_code(n1) == CLOBBER)
              break;
            op0 = n0;
            op1 = n1;
            code = unsigned_condition(code);
            done = true;
            break;
          }
        }
        if (done)
          continue;
      }
      return code;
    }
    if (c0 == NOT || (c0 == NEG && (code == EQ || code == NE))) {
      op0 = xexp(op0, 0);
      op1 = xexp(op1, 0);
      code = swap_condition(code);
      continue;
    }
    return code;
  }
}

struct comparison {
  rtx_code code;
  rtx op0, op1;
};

namespace {

// Whether the machine compares values of op0's mode (or the comparison is
// not an integer one, which the rules here leave in its mode).
bool comparable_mode_p(rtx op0) {
  machine_mode m = get_mode(op0);
  return get_mode_class(m) != int_class || has_compare_insn(m);
}

} // namespace

// A store-flag value compared with zero: the comparison itself, or its
// reverse.
bool combine_run::compared_flag(comparison &k, int32_t c) {
  rtx op0 = k.op0;
  if (c != 0 || get_mode_class(get_mode(xexp(op0, 0))) == cc_class)
    return false;
  if (k.code != NE && !(k.code == EQ && reversible_comparison_p(op0)))
    return false;
  rtx a = xexp(op0, 0), b = xexp(op0, 1);
  if (get_code(a) == COMPARE) {
    b = xexp(a, 1);
    a = xexp(a, 0);
  }
  k.code = k.code == NE ? get_code(op0) : reverse_condition(get_code(op0));
  k.op0 = a;
  k.op1 = b;
  return true;
}

// A comparison against a constant in an integer mode of at most a word:
// the mode's facts and the constant taken signed (c) and unsigned (uc).
struct constant_test {
  machine_mode mode;
  int width;
  uint32_t mmask;
  uint32_t sign;
  int32_t c;
  uint32_t uc;
  bool equality;
  bool sign_test;
  bool unsignedp;
  bool unsigned_or_geu;
};

namespace {

void set_test_const(constant_test *q, uint32_t v) {
  q->c = canonical_const(v, q->width);
  q->uc = static_cast<uint32_t>(q->c) & q->mmask;
}

} // namespace

// Moves the constant to the nearest value the comparison code likes best
// (zero where it can). True when the code or the constant changed.
bool combine_run::adjust_constant(comparison &k, constant_test *q) {
  rtx_code &code = k.code;
  rtx op0 = k.op0;
  machine_mode mode = q->mode;
  uint32_t sign = q->sign;
  rtx_code old_code = code;
  int32_t old_c = q->c;

  // A value that is 0 or a single bit C, tested against C.  As a signed
  // test the bit must not be the sign bit.
  if (q->c != 0 && exact_log2_wide(q->uc) >= 0 && nonzero_bits(op0, mode) == q->uc &&
      (code == EQ || code == NE || code == GEU || code == LTU ||
       ((code == GE || code == LT) && q->c > 0))) {
    code = (code == EQ || code == GE || code == GEU) ? NE : EQ;
    set_test_const(q, 0);
  }
  // A value that is 0 or -1, tested against -1.
  if (q->c == -1 &&
      (code == EQ || code == NE || code == GT || code == LE || code == GEU || code == LTU) &&
      num_sign_bit_copies(op0, mode) == q->width) {
    code = (code == EQ || code == LE || code == GEU) ? NE : EQ;
    set_test_const(q, 0);
  }

  int32_t c = q->c;
  uint32_t uc = q->uc;
  switch (code) {
  case LT:
    if (c > 0) {
      code = LE;
      set_test_const(q, static_cast<uint32_t>(c - 1));
    }
    break;
  case LE:
    if (c < 0) {
      code = LT;
      set_test_const(q, static_cast<uint32_t>(c + 1));
    } else if (c == 0 && !(nonzero_bits(op0, mode) & sign)) {
      code = EQ;
    }
    break;
  case GE:
    if (c > 0) {
      code = GT;
      set_test_const(q, static_cast<uint32_t>(c - 1));
    }
    break;
  case GT:
    if (c < 0) {
      code = GE;
      set_test_const(q, static_cast<uint32_t>(c + 1));
    } else if (c == 0 && !(nonzero_bits(op0, mode) & sign)) {
      code = NE;
    }
    break;
  case LTU:
    if (uc == sign) {
      code = GE;
      set_test_const(q, 0);
    } else if (uc > 0) {
      code = LEU;
      set_test_const(q, uc - 1);
    }
    break;
  case LEU:
    if (uc == 0) {
      code = EQ;
    } else if (uc == sign - 1) {
      code = GE;
      set_test_const(q, 0);
    }
    break;
  case GEU:
    if (uc == sign) {
      code = LT;
      set_test_const(q, 0);
    } else if (uc > 1) {
      code = GTU;
      set_test_const(q, uc - 1);
    }
    break;
  case GTU:
    if (uc == 0) {
      code = NE;
    } else if (uc == sign - 1) {
      code = LT;
      set_test_const(q, 0);
    }
    break;
  default:
    break;
  }
  if (code != old_code || q->c != old_c) {
    k.op1 = gen_const_int(q->c);
    return true;
  }
  return false;
}

namespace {

// A one-bit extraction at a constant position tested against zero.
bool simplify_bit_extract(comparison &k, const constant_test *q) {
  rtx &op0 = k.op0;
  if (get_code(xexp(op0, 0)) == CONST_INT && get_code(xexp(op0, 1)) == CONST_INT &&
      intval(xexp(op0, 1)) == 1 && q->equality && q->c == 0) {
    int i = exact_log2_wide(static_cast<uint32_t>(intval(xexp(op0, 0))));
    if (i >= 0) {
      // The single bit of the constant is set exactly at its position.
      op0 = xexp(op0, 2);
      k.op1 = gen_const_int(i);
      k.code = reverse_condition(k.code);
      return true;
    }
  }
  return false;
}

} // namespace

bool combine_run::simplify_extraction(comparison &k) {
  rtx t = expand_compound_operation(k.op0);
  if (t != k.op0) {
    k.op0 = t;
    return true;
  }
  return false;
}

bool combine_run::simplify_compared_not(comparison &k, const constant_test *q) {
  rtx &op0 = k.op0;
  if (q->equality) {
    rtx t = simplify_unary_operation(NOT, q->mode, k.op1, q->mode);
    if (t) {
      op0 = xexp(op0, 0);
      k.op1 = t;
      return true;
    }
  } else if (q->sign_test) {
    // ~X < 0 exactly when X >= 0.
    op0 = xexp(op0, 0);
    k.code = k.code == GE ? LT : GE;
    return true;
  }
  return false;
}

bool combine_run::simplify_compared_neg(comparison &k, const constant_test *q) {
  rtx_code &code = k.code;
  rtx &op0 = k.op0;
  machine_mode mode = q->mode;
  rtx x = xexp(op0, 0);
  if (q->equality) {
    rtx t = simplify_unary_operation(NEG, mode, k.op1, mode);
    if (t) {
      op0 = x;
      k.op1 = t;
      return true;
    }
  }
  if (q->c != 0)
    return false;
  if (q->sign_test && (get_code(x) == ABS || !(nonzero_bits(x, mode) & q->sign))) {
    // -X < 0 exactly when X > 0, for X that cannot be negative.
    op0 = x;
    code = code == LT ? NE : EQ;
    return true;
  }
  // With two sign copies X is not the most negative value: -X against
  // zero is zero against X.  Only orderings of signed values swap so.
  if ((code == LT || code == LE || code == GT || code == GE) &&
      num_sign_bit_copies(op0, mode) >= 2) {
    op0 = x;
    code = swap_condition(code);
    return true;
  }
  return false;
}

bool combine_run::simplify_rotate(comparison &k, const constant_test *q) {
  rtx &op0 = k.op0;
  if (get_code(xexp(op0, 1)) == CONST_INT) {
    int32_t r = intval(xexp(op0, 1));
    if (q->equality) {
      rtx t = simplify_binary_operation(ROTATERT, q->mode, k.op1, xexp(op0, 1));
      if (t) {
        op0 = xexp(op0, 0);
        k.op1 = t;
        return true;
      }
    }
    if (q->sign_test && r >= 0 && r < q->width) {
      // The sign bit of the rotated value is bit W - 1 - r.
      op0 = and_const_int(nullptr, q->mode, xexp(op0, 0), 1u << (q->width - 1 - r));
      k.code = k.code == LT ? NE : EQ;
      return true;
    }
  }
  return false;
}

bool combine_run::simplify_compared_abs(comparison &k, const constant_test *q) {
  if (q->equality && q->c == 0) {
    k.op0 = xexp(k.op0, 0);
    return true;
  }
  return false;
}

namespace {

bool simplify_sign_extend(comparison &k, const constant_test *q) {
  rtx &op0 = k.op0;
  machine_mode im = get_mode(xexp(op0, 0));
  int iw = mode_width(im);
  if (!q->unsignedp && iw > 0 && iw <= 32 && q->uc < (1u << (iw - 1))) {
    op0 = xexp(op0, 0);
    k.op1 = gen_const_int(canonical_const(q->uc, iw));
    return true;
  }
  return false;
}

} // namespace

bool combine_run::simplify_compared_subreg(comparison &k, const constant_test *q) {
  rtx &op0 = k.op0;
  machine_mode mode = q->mode;
  uint32_t uc = q->uc;
  rtx reg = subreg_reg(op0);
  machine_mode rm = get_mode(reg);
  if (!subreg_lowpart_p(op0) || get_mode_class(rm) != int_class)
    return false;
  // Half the mask; no bound at all in a full-word mode.
  uint32_t half = q->width < 32 ? q->mmask >> 1 : 0;
  if (get_code(reg) == PLUS && get_code(xexp(reg, 1)) == CONST_INT &&
      get_mode_size(rm) > get_mode_size(mode) && mode_width(rm) <= 32 &&
      (q->equality || q->unsigned_or_geu)) {
    int32_t kk = intval(xexp(reg, 1));
    // A + K with A within the narrow mode and a small negative K: the
    // narrow value and the wide one agree on every test against a small
    // constant that only sees the bits (no signed ordering).
    if (kk < 0 && kk != INT32_MIN && static_cast<uint32_t>(-kk) < half && uc < half &&
        (nonzero_bits(xexp(reg, 0), rm) & ~q->mmask) == 0) {
      op0 = reg;
      return true;
    }
  }
  if (get_mode_size(rm) >= get_mode_size(mode))
    return false;
  // A paradoxical subreg is compared as its register extended with zeros.
  if ((q->unsignedp || q->equality) && uc < get_mode_mask(rm)) {
    op0 = reg;
    k.op1 = gen_const_int(canonical_const(uc, mode_width(rm)));
    return true;
  }
  return false;
}

namespace {

bool simplify_zero_extend(comparison &k, const constant_test *q) {
  rtx &op0 = k.op0;
  machine_mode im = get_mode(xexp(op0, 0));
  int iw = mode_width(im);
  if ((q->unsignedp || q->equality) && iw > 0 && iw <= 32 && q->uc < get_mode_mask(im)) {
    op0 = xexp(op0, 0);
    k.op1 = gen_const_int(canonical_const(q->uc, iw));
    return true;
  }
  return false;
}

} // namespace

bool combine_run::simplify_compared_plus(comparison &k, const constant_test *q) {
  rtx &op0 = k.op0;
  if (q->equality) {
    rtx t = simplify_binary_operation(MINUS, q->mode, k.op1, xexp(op0, 1));
    if (t && get_code(t) == CONST_INT) {
      op0 = xexp(op0, 0);
      k.op1 = t;
      return true;
    }
  }
  // |X| - 1 < 0 exactly when X is 0.
  if (q->sign_test && minus_one_p(xexp(op0, 1)) && get_code(xexp(op0, 0)) == ABS) {
    op0 = xexp(xexp(op0, 0), 0);
    k.code = k.code == LT ? EQ : NE;
    return true;
  }
  return false;
}

bool combine_run::simplify_compared_minus(comparison &k, const constant_test *q) {
  rtx &op0 = k.op0;
  rtx &op1 = k.op1;
  if (q->equality) {
    rtx t = simplify_binary_operation(PLUS, q->mode, xexp(op0, 1), op1);
    if (t) {
      op0 = xexp(op0, 0);
      op1 = t;
      return true;
    }
    t = simplify_binary_operation(MINUS, q->mode, xexp(op0, 0), op1);
    if (t) {
      op0 = xexp(op0, 1);
      op1 = t;
      return true;
    }
  }
  // (X >> (W - 1)) - X is negative exactly when X is positive.
  if (q->sign_test && get_code(xexp(op0, 0)) == ASHIFTRT &&
      get_code(xexp(xexp(op0, 0), 1)) == CONST_INT &&
      intval(xexp(xexp(op0, 0), 1)) == q->width - 1 &&
      rtx_equal_p(xexp(xexp(op0, 0), 0), xexp(op0, 1))) {
    op0 = xexp(op0, 1);
    k.code = k.code == GE ? LE : GT;
    return true;
  }
  return false;
}

namespace {

bool simplify_xor(comparison &k, const constant_test *q) {
  if (q->equality) {
    rtx t = simplify_binary_operation(XOR, q->mode, xexp(k.op0, 1), k.op1);
    if (t) {
      k.op0 = xexp(k.op0, 0);
      k.op1 = t;
      return true;
    }
  }
  return false;
}

bool simplify_ior(comparison &k, const constant_test *q) {
  rtx &op0 = k.op0;
  // (X - 1) | X is negative exactly when X <= 0.
  if (q->sign_test && get_code(xexp(op0, 0)) == PLUS && minus_one_p(xexp(xexp(op0, 0), 1)) &&
      rtx_equal_p(xexp(xexp(op0, 0), 0), xexp(op0, 1))) {
    op0 = xexp(op0, 1);
    k.code = k.code == GE ? GT : LE;
    return true;
  }
  return false;
}

} // namespace

bool combine_run::simplify_and(comparison &k, const constant_test *q) {
  rtx &op0 = k.op0;
  machine_mode mode = q->mode;
  int32_t c = q->c;
  bool equality = q->equality;
  rtx a = xexp(op0, 0), b = xexp(op0, 1);
  if (equality && c == 0 && get_code(a) == ASHIFT && get_code(xexp(a, 0)) == CONST_INT &&
      intval(xexp(a, 0)) == 1) {
    // (1 << N) & Y is zero exactly when bit N of Y is.
    op0 = and_const_int(nullptr, mode, gen_rtx_combine(LSHIFTRT, mode, b, xexp(a, 1)), 1);
    return true;
  }
  if (get_code(b) != CONST_INT)
    return false;
  uint32_t kmask = static_cast<uint32_t>(intval(b)) & q->mmask;
  if (equality && c == 0 && get_code(a) == LSHIFTRT && get_code(xexp(a, 1)) == CONST_INT &&
      intval(xexp(a, 1)) >= 0 && intval(xexp(a, 1)) < 32 && (kmask << intval(xexp(a, 1))) == 1) {
    // The low bit of a store-flag value is the value.
    rtx x = xexp(a, 0);
    rtx last = get_code(x) == REG ? get_last_value(x) : nullptr;
    if (comparison_code_p(get_code(x)) || (last && comparison_code_p(get_code(last)))) {
      op0 = x;
      return true;
    }
  }
  if (equality && c == 0 && kmask == q->sign) {
    op0 = a;
    k.code = k.code == EQ ? GE : LT;
    return true;
  }
  if (equality || q->unsignedp) {
    int i = exact_log2_wide(kmask + 1);
    machine_mode t = int_mode_of_bits(i);
    if (i >= 0 && i < 32 && (c >> i) == 0 && t != VOIDmode && has_compare_insn(t)) {
      rtx n = gen_lowpart_for_combine(t, a);
      if (get_code(n) != CLOBBER) {
        op0 = n;
        k.op1 = gen_const_int(canonical_const(q->uc, i));
        return true;
      }
    }
  }
  return false;
}

bool combine_run::simplify_left_shift(comparison &k, const constant_test *q) {
  rtx &op0 = k.op0;
  machine_mode mode = q->mode;
  int width = q->width;
  bool equality = q->equality;
  if (get_code(xexp(op0, 1)) == CONST_INT) {
    int32_t s = intval(xexp(op0, 1));
    int extra = equality ? 0 : 1;
    rtx x = xexp(op0, 0);
    if (s >= 0 && s + extra < width && (q->uc & lowmask(s)) == 0 &&
        (nonzero_bits(x, mode) & ~(q->mmask >> (s + extra))) == 0) {
      // No bit of X reaches the sign bit or falls off: both sides by 2^s.
      op0 = x;
      // A signed test divides the signed constant, the others its bits.
      uint32_t shifted =
          (equality || q->unsigned_or_geu) ? q->uc >> s : static_cast<uint32_t>(q->c >> s);
      k.op1 = gen_const_int(canonical_const(shifted, width));
      return true;
    }
    if (q->sign_test && s >= 0 && s < width) {
      op0 = and_const_int(nullptr, mode, x, 1u << (width - 1 - s));
      k.code = k.code == LT ? NE : EQ;
      return true;
    }
    if (equality && q->c == 0 && s == width - 1) {
      op0 = and_const_int(nullptr, mode, x, 1);
      return true;
    }
  }
  return false;
}

bool combine_run::simplify_right_shift(comparison &k, const constant_test *q, rtx_code c0) {
  rtx_code &code = k.code;
  rtx &op0 = k.op0;
  machine_mode mode = q->mode;
  int width = q->width;
  int32_t c = q->c;
  bool equality = q->equality;
  rtx cnt = xexp(op0, 1);
  if (get_code(cnt) != CONST_INT)
    return false;
  int32_t s = intval(cnt);
  rtx x = xexp(op0, 0);
  if (c0 == ASHIFTRT) {
    if (equality && c == 0) {
      rtx t = simplify_shift_const(nullptr, LSHIFTRT, mode, x, s);
      if (t != op0 && get_code(t) != CLOBBER) {
        op0 = t;
        return true;
      }
    }
    // A sign extension from the low W - s bits, compared in their mode
    // with a constant that mode holds.
    machine_mode t = s > 0 && s < width ? int_mode_of_bits(width - s) : VOIDmode;
    if (!q->unsignedp && get_code(x) == ASHIFT && xexp(x, 1) == cnt && t != VOIDmode &&
        has_compare_insn(t)) {
      int tw = width - s;
      int32_t lo = -static_cast<int32_t>(1u << (tw - 1));
      int32_t hi = static_cast<int32_t>((1u << (tw - 1)) - 1);
      if (c >= lo && c <= hi) {
        rtx n = gen_lowpart_for_combine(t, xexp(x, 0));
        if (get_code(n) != CLOBBER) {
          op0 = n;
          k.op1 = gen_const_int(canonical_const(static_cast<uint32_t>(c), tw));
          return true;
        }
      }
    }
  }
  if (s < 0 || s >= width)
    return false;
  bool low_clear = (nonzero_bits(x, mode) & lowmask(s)) == 0;
  if (low_clear && s > 0) {
    bool fits;
    if (c0 == ASHIFTRT) {
      // X >> s is X / 2^s exactly: every ordering is kept when C * 2^s
      // stays in range.
      int32_t lim = static_cast<int32_t>(1u << (width - 1 - s));
      fits = c >= -lim && c < lim;
    } else {
      // X >> s is X / 2^s taken unsigned: equality and unsigned tests
      // keep, signed ones only when X is not negative.
      bool signed_code = !equality && !q->unsigned_or_geu;
      fits = (!signed_code || !(nonzero_bits(x, mode) & q->sign)) &&
             (q->uc == 0 || floor_log2_wide(q->uc) + s < width - (signed_code ? 1 : 0));
    }
    if (fits) {
      op0 = x;
      k.op1 = gen_const_int(canonical_const(static_cast<uint32_t>(c) << s, width));
      return true;
    }
  }
  if (c == 0 && s == width - 1) {
    // The sign bit moved to the low bit, compared with zero.
    if (equality) {
      op0 = x;
      code = code == NE ? LT : GE;
      return true;
    }
    if (q->sign_test && c0 == ASHIFTRT) {
      op0 = x;
      return true;
    }
  }
  return false;
}

// The rules on the first operand when the second is a constant; true when
// one applied.
bool combine_run::simplify_against_constant(comparison &k) {
  rtx_code &code = k.code;
  rtx &op0 = k.op0;
  machine_mode mode = get_mode(op0);
  int width = mode_width(mode);
  rtx_code c0 = get_code(op0);
  int32_t c = intval(k.op1);

  if (mode == VOIDmode || get_mode_class(mode) != int_class) {
    if (mode == VOIDmode && comparison_code_p(c0))
      return compared_flag(k, c);
    return false;
  }
  // Wide modes keep their comparison: the constants here are a word wide.
  if (mode == VOIDmode || width == 0 || width > 32)
    return false;

  constant_test q{};
  q.mode = mode;
  q.width = width;
  q.mmask = get_mode_mask(mode);
  q.sign = 1u << (width - 1);
  // The constant taken signed in the mode (c) and unsigned (uc).
  q.c = canonical_const(static_cast<uint32_t>(c), width);
  q.uc = static_cast<uint32_t>(q.c) & q.mmask;

  // The code and the constant first.
  if (adjust_constant(k, &q))
    return true;

  q.equality = code == EQ || code == NE;
  q.sign_test = (code == LT || code == GE) && q.c == 0;
  q.unsignedp = code == GTU || code == LEU || code == LTU;
  q.unsigned_or_geu = q.unsignedp || code == GEU;

  // Only the sign bit matters to a sign test.
  if (q.sign_test) {
    rtx t = force_to_mode(op0, mode, q.sign, nullptr, 0);
    if (get_code(t) != CLOBBER)
      op0 = t;
  }
  c0 = get_code(op0);

  // Then the operation on the first operand.
  switch (c0) {
  case ZERO_EXTRACT:
    if (simplify_bit_extract(k, &q))
      return true;
    [[fallthrough]];
  case SIGN_EXTRACT:
    return simplify_extraction(k);
  case NOT:
    return simplify_compared_not(k, &q);
  case NEG:
    return simplify_compared_neg(k, &q);
  case ROTATE:
    if (simplify_rotate(k, &q))
      return true;
    [[fallthrough]];
  case ABS:
    return simplify_compared_abs(k, &q);
  case SIGN_EXTEND:
    return simplify_sign_extend(k, &q);
  case SUBREG:
    return simplify_compared_subreg(k, &q);
  case ZERO_EXTEND:
    return simplify_zero_extend(k, &q);
  case PLUS:
    return simplify_compared_plus(k, &q);
  case MINUS:
    return simplify_compared_minus(k, &q);
  case XOR:
    return simplify_xor(k, &q);
  case IOR:
    return simplify_ior(k, &q);
  case AND:
    return simplify_and(k, &q);
  case ASHIFT:
    return simplify_left_shift(k, &q);
  case ASHIFTRT:
  case LSHIFTRT:
    return simplify_right_shift(k, &q, c0);
  case EQ:
  case NE:
  case LT:
  case LTU:
  case LE:
  case LEU:
  case GT:
  case GTU:
  case GE:
  case GEU:
    return compared_flag(k, q.c);
  default:
    break;
  }
  return false;
}

// The comparison as the machine compares it: compound forms, low parts
// and the mode widened to one the machine has a compare for.
void combine_run::finish_comparison(comparison &k) {
  rtx_code &code = k.code;
  rtx &op0 = k.op0;
  rtx &op1 = k.op1;
  op0 = make_compound_operation(op0, zero_p(op1) ? COMPARE : SET);
  op1 = make_compound_operation(op1, SET);

  machine_mode mode = get_mode(op0);
  if ((code == EQ || code == NE) && get_code(op0) == SUBREG && subreg_lowpart_p(op0) &&
      get_mode_class(mode) == int_class) {
    rtx reg = subreg_reg(op0);
    machine_mode rm = get_mode(reg);
    if (get_mode_class(rm) == int_class) {
      if (get_mode_size(mode) > get_mode_size(rm)) {
        rtx t = gen_lowpart_for_combine(rm, op1);
        if (get_code(t) != CLOBBER) {
          op0 = reg;
          op1 = t;
        }
      } else if (mode_width(rm) <= 32 && (nonzero_bits(reg, rm) & ~get_mode_mask(mode)) == 0) {
        rtx t = gen_lowpart_for_combine(rm, op1);
        if (get_code(t) != CLOBBER && (nonzero_bits(t, rm) & ~get_mode_mask(mode)) == 0) {
          op0 = reg;
          op1 = t;
        }
      }
    }
  }

  mode = get_mode(op0);
  if (get_mode_class(mode) != int_class || get_mode_size(mode) >= units_per_word() ||
      has_compare_insn(mode))
    return;
  uint32_t mmask = get_mode_mask(mode);
  int mw = mode_width(mode);
  for (machine_mode t = get_mode_wider_mode(mode); t != VOIDmode && mode_width(t) <= 32;
       t = get_mode_wider_mode(t)) {
    if (!has_compare_insn(t))
      continue;
    int tw = mode_width(t);
    bool zero_ext =
        code == EQ || code == NE || code == GEU || code == GTU || code == LEU || code == LTU;
    if ((zero_ext && (nonzero_bits(op0, t) & ~mmask) == 0 &&
         (nonzero_bits(op1, t) & ~mmask) == 0) ||
        (num_sign_bit_copies(op0, t) > tw - mw && num_sign_bit_copies(op1, t) > tw - mw)) {
      rtx n0 = gen_lowpart_for_combine(t, op0);
      rtx n1 = gen_lowpart_for_combine(t, op1);
      if (get_code(n0) != CLOBBER && get_code(n1) != CLOBBER) {
        op0 = n0;
        op1 = n1;
      }
      return;
    }
    if (zero_p(op1) && (code == LT || code == GE)) {
      rtx n0 = gen_lowpart_for_combine(t, op0);
      if (get_code(n0) == CLOBBER)
        return;
      op0 = gen_binary(AND, t, n0, gen_const_int(canonical_const(1u << (mw - 1), tw)));
      code = code == LT ? NE : EQ;
      return;
    }
  }
}

rtx_code combine_run::simplify_comparison(rtx_code code, rtx *pop0, rtx *pop1) {
  comparison k{code, *pop0, *pop1};
  // The last form whose mode the machine compares: narrowing rules that
  // leave a mode it cannot compare (and finish_comparison cannot widen
  // again) give way to it.
  comparison saved = k;

  k.code = strip_common_operations(k.code, k.op0, k.op1);
  if (constant_p(k.op0) && !constant_p(k.op1)) {
    std::swap(k.op0, k.op1);
    k.code = swap_condition(k.code);
  }
  if (comparable_mode_p(k.op0))
    saved = k;
  // Each rule strips an operation or moves toward a canonical code or a
  // smaller constant; the bound only guards against a rule pair that
  // undoes itself.
  for (int round = 0; round < 64 && get_code(k.op1) == CONST_INT; round++) {
    if (!simplify_against_constant(k))
      break;
    if (comparable_mode_p(k.op0))
      saved = k;
  }
  finish_comparison(k);
  if (!comparable_mode_p(k.op0) && comparable_mode_p(saved.op0)) {
    k = saved;
    finish_comparison(k);
    if (!comparable_mode_p(k.op0))
      k = saved;
  }
  *pop0 = k.op0;
  *pop1 = k.op1;
  return k.code;
}

} // namespace combine_detail
