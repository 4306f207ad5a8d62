// Double-word integer arithmetic.  A value is high * 2^32 + low with low
// unsigned and high signed; every operation computes modulo 2^64 in unsigned
// 32-bit words and reports signed overflow as its result.  Result pointers may
// point at the variables an input came from: inputs are taken by value.

#include <cstdlib>

#include "internal-error.h"
#include "tree/tree.h"

namespace {

// Serves both as a mask and as the low word of -1, whose high word is then -1.
constexpr uint32_t all_ones = 0xffffffffu;

inline uint32_t u(int32_t x) {
  return static_cast<uint32_t>(x);
}
inline int32_t s(uint32_t x) {
  return static_cast<int32_t>(x);
}
inline bool sign_bit(uint32_t x) {
  return (x >> 31) != 0;
}

} // namespace

// Splits a double word into four 16-bit digits, least significant first. With digits this small, a
// product plus carries fits in 32 bits.
void encode(uint32_t *words, uint32_t low, int32_t hi) {
  words[0] = low & 0xffffu;
  words[1] = low >> 16;
  words[2] = u(hi) & 0xffffu;
  words[3] = u(hi) >> 16;
}

void decode(const uint32_t *words, uint32_t *low, int32_t *hi) {
  *low = words[0] + words[1] * 0x10000u;
  *hi = s(words[2] + words[3] * 0x10000u);
}

// Returns nonzero on signed overflow; the wrapped sum is stored either way.
int add_double(uint32_t l1, int32_t h1, uint32_t l2, int32_t h2, uint32_t *lv, int32_t *hv) {
  uint32_t l = l1 + l2;
  // An unsigned sum smaller than an addend has wrapped, which gives the carry: 0xffffffff + 1
  // leaves l = 0, below l1, so the high word gains 1.
  uint32_t h = u(h1) + u(h2) + (l < l1 ? 1u : 0u);
  *lv = l;
  *hv = s(h);
  // Overflow needs operands of equal sign and a result of the other sign; the expression leaves
  // exactly that in the top bit.
  return sign_bit(~(u(h1) ^ u(h2)) & (u(h1) ^ h));
}

int neg_double(uint32_t l1, int32_t h1, uint32_t *lv, int32_t *hv) {
  // The +1 of two's complement negation carries into the high word only when the low word is zero.
  // Overflow is possible only here, for the most negative value, which is its own negation.
  if (l1 == 0) {
    uint32_t h = 0u - u(h1);
    *lv = 0;
    *hv = s(h);
    return sign_bit(h & u(h1));
  }
  *lv = 0u - l1;
  *hv = s(~u(h1));
  return 0;
}

// Forms the full 128-bit product by schoolbook multiplication, stores the lower half and uses the
// upper half only to detect overflow.
int mul_double(uint32_t l1, int32_t h1, uint32_t l2, int32_t h2, uint32_t *lv, int32_t *hv) {
  uint32_t arg1[4], arg2[4], prod[8] = {};
  encode(arg1, l1, h1);
  encode(arg2, l2, h2);
  for (int i = 0; i < 4; i++) {
    uint32_t carry = 0;
    for (int j = 0; j < 4; j++) {
      // The largest case, 0xffff * 0xffff + 0xffff + 0xffff, is exactly 0xffffffff, so the sum
      // cannot wrap.
      carry += arg1[i] * arg2[j] + prod[i + j];
      prod[i + j] = carry & 0xffffu;
      carry >>= 16;
    }
    prod[i + 4] = carry;
  }
  uint32_t low;
  int32_t high;
  decode(prod, &low, &high);
  uint32_t toplow;
  int32_t tophigh;
  decode(prod + 4, &toplow, &tophigh);

  // The upper half as a signed product.
  uint32_t neglow;
  int32_t neghigh;
  // Read as unsigned, a negative factor is 2^64 too large, which adds the other factor to the
  // upper half; it is subtracted again. For -1 * 1 the upper half goes from 0 to -1.
  if (h1 < 0) {
    neg_double(l2, h2, &neglow, &neghigh);
    add_double(neglow, neghigh, toplow, tophigh, &toplow, &tophigh);
  }
  if (h2 < 0) {
    neg_double(l1, h1, &neglow, &neghigh);
    add_double(neglow, neghigh, toplow, tophigh, &toplow, &tophigh);
  }
  *lv = low;
  *hv = high;
  // The product fits when the upper half merely repeats the sign of the lower: all ones for a
  // negative result, zero otherwise.
  if (high < 0)
    return !(toplow == all_ones && tophigh == -1);
  return !(toplow == 0 && tophigh == 0);
}

void lshift_double(uint32_t l1, int32_t h1, int count, int prec, uint32_t *lv, int32_t *hv,
                   int arith) {
  if (count < 0) {
    // Negated without overflow: the magnitude modulo prec is what counts.
    uint32_t mag = (0u - static_cast<uint32_t>(count)) % static_cast<uint32_t>(prec);
    rshift_double(l1, h1, static_cast<int>(mag), prec, lv, hv, arith);
    return;
  }
  // The count wraps at prec, so a shift by exactly prec leaves the value unchanged. The result is
  // not cut down to prec; bits above it remain for the caller to clear.
  count %= prec;
  if (count >= 32) {
    *hv = s(l1 << (count - 32));
    *lv = 0;
  } else {
    *hv = s((u(h1) << count) | (l1 >> (31 - count) >> 1));
    *lv = l1 << count;
  }
}

void rshift_double(uint32_t l1, int32_t h1, int count, int prec, uint32_t *lv, int32_t *hv,
                   int arith) {
  if (count < 0) {
    // Not used by any caller; shift the other way rather than misbehave.
    uint32_t mag = (0u - static_cast<uint32_t>(count)) % static_cast<uint32_t>(prec);
    lshift_double(l1, h1, static_cast<int>(mag), prec, lv, hv, arith);
    return;
  }
  // The bits shifted in from the left: copies of the sign for an arithmetic shift of a negative
  // value, zeros otherwise.
  uint32_t signmask = (arith && h1 < 0) ? all_ones : 0u;
  count %= prec;
  // The cases are separate because shifting a 32-bit word by 32 is undefined. The paired shifts,
  // by 63 - count and then 1, avoid it when count is 32.
  if (count >= 32) {
    *hv = s(signmask);
    *lv = (signmask << (63 - count) << 1) | (u(h1) >> (count - 32));
  } else if (count > 0) {
    *lv = (l1 >> count) | (u(h1) << (31 - count) << 1);
    *hv = s((u(h1) >> count) | (signmask << (32 - count)));
  } else {
    *lv = l1;
    *hv = h1;
  }
}

void lrotate_double(uint32_t l1, int32_t h1, int count, int prec, uint32_t *lv, int32_t *hv) {
  // Brings the count into 0 to prec - 1, since % keeps the sign of a negative count.
  count %= prec;
  if (count < 0)
    count += prec;
  uint32_t s1l, s2l;
  int32_t s1h, s2h;
  // The two shifts supply the two halves of the rotation. With prec 8, value 0x81 and count 3 they
  // give 0x408 and 0x4; the low 8 bits of the union, 0x0c, are the rotated value.
  lshift_double(l1, h1, count, prec, &s1l, &s1h, 0);
  rshift_double(l1, h1, prec - count, prec, &s2l, &s2h, 0);
  *lv = s1l | s2l;
  *hv = s(u(s1h) | u(s2h));
}

void rrotate_double(uint32_t l1, int32_t h1, int count, int prec, uint32_t *lv, int32_t *hv) {
  count %= prec;
  if (count < 0)
    count += prec;
  uint32_t s1l, s2l;
  int32_t s1h, s2h;
  rshift_double(l1, h1, count, prec, &s1l, &s1h, 0);
  lshift_double(l1, h1, prec - count, prec, &s2l, &s2h, 0);
  *lv = s1l | s2l;
  *hv = s(u(s1h) | u(s2h));
}

namespace {

// Unsigned quotient of two double words, the divisor nonzero.
void divide_magnitudes(uint32_t lnum, int32_t hnum, uint32_t lden, int32_t hden, uint32_t *lquo,
                       int32_t *hquo) {
  // Both fit in one word, so the machine division does the job.
  if (hnum == 0 && hden == 0) {
    *lquo = lnum / lden;
    *hquo = 0;
    return;
  }
  if (hnum == 0) {
    // The numerator is below the divisor, whose high word is nonzero.
    *lquo = 0;
    *hquo = 0;
    return;
  }

  uint32_t num[5] = {}, den[4] = {}, quo[4] = {};
  encode(num, lnum, hnum);
  encode(den, lden, hden);

  if (hden == 0 && lden <= 0xffffu) {
    // Short division by a single digit.
    uint32_t remainder = 0;
    for (int i = 3; i >= 0; i--) {
      uint32_t work = remainder * 0x10000u + num[i];
      quo[i] = work / lden;
      remainder = work % lden;
    }
  } else {
    // Long division in base 65536, with normalisation (Knuth, algorithm D).
    int dtop = 3;
    // The divisor is at least 0x10000 here, so the search ends at digit 1 or above and den[dtop -
    // 1] exists below.
    while (den[dtop] == 0)
      dtop--;
    // Scaling both numbers leaves the quotient unchanged but makes the leading divisor digit at
    // least 0x8000, which keeps the digit estimates close. A leading digit of 3 gives scale 0x4000
    // and becomes at least 0xc000.
    uint32_t scale = 0x10000u / (den[dtop] + 1);
    if (scale > 1) {
      uint32_t carry = 0;
      for (int i = 0; i < 4; i++) {
        uint32_t work = num[i] * scale + carry;
        num[i] = work & 0xffffu;
        carry = work >> 16;
      }
      // Scaling can push the numerator into a fifth digit, which is why num has five entries.
      num[4] = carry;
      carry = 0;
      for (int i = 0; i < 4; i++) {
        uint32_t work = den[i] * scale + carry;
        den[i] = work & 0xffffu;
        carry = work >> 16;
        if (den[i] != 0)
          dtop = i;
      }
    }

    for (int i = 3 - dtop; i >= 0; i--) {
      int top = i + dtop + 1;
      uint32_t work = num[top] * 0x10000u + num[top - 1];
      // Estimates the digit from the leading digits. Equal leading digits would give a quotient of
      // 0x10000 or more, so the estimate is capped at the largest digit.
      uint32_t q = num[top] == den[dtop] ? 0xffffu : work / den[dtop];
      uint32_t r = work - q * den[dtop];
      // Checks the estimate against the next divisor digit, which removes most overestimates. The
      // test on r comes first because r * 0x10000 would wrap otherwise.
      if (r <= 0xffffu && den[dtop - 1] * q > r * 0x10000u + num[top - 2])
        q--;

      uint32_t carry = 0;
      for (int j = 0; j <= dtop; j++) {
        uint32_t p = q * den[j] + carry;
        carry = p >> 16;
        // A negative difference wraps and leaves nonzero upper bits, which are turned into a
        // borrow for the next digit.
        uint32_t d = num[i + j] - (p & 0xffffu);
        num[i + j] = d & 0xffffu;
        if ((d >> 16) != 0)
          carry++;
      }

      // The borrow exceeds what the top digit holds, so q was still one too large: take one off
      // and add the divisor back once.
      if (carry > num[top]) {
        q--;
        carry = 0;
        for (int j = 0; j <= dtop; j++) {
          uint32_t sum = num[i + j] + den[j] + carry;
          carry = sum >> 16;
          num[i + j] = sum & 0xffffu;
        }
        num[top] += carry;
      }
      quo[i] = q;
    }
  }
  decode(quo, lquo, hquo);
}

// rem = num - quo * den.
void remainder_of(uint32_t lnum, int32_t hnum, uint32_t lden, int32_t hden, uint32_t lquo,
                  int32_t hquo, uint32_t *lrem, int32_t *hrem) {
  // Works modulo 2^64, so the same steps serve signed and unsigned operands. Overflow results are
  // ignored on purpose.
  mul_double(lquo, hquo, lden, hden, lrem, hrem);
  neg_double(*lrem, *hrem, lrem, hrem);
  add_double(lnum, hnum, *lrem, *hrem, lrem, hrem);
}

} // namespace

// Divides magnitudes, restores the sign, then adjusts the truncated quotient as the rounding code
// asks. Returns nonzero for signed overflow; a zero divisor is an internal error, so callers must
// test for it first.
int div_and_round_double(int code, int uns, uint32_t lnum_orig, int32_t hnum_orig,
                         uint32_t lden_orig, int32_t hden_orig, uint32_t *lquo, int32_t *hquo,
                         uint32_t *lrem, int32_t *hrem) {
  if (lden_orig == 0 && hden_orig == 0)
    internal_error("div_and_round_double: division by zero");

  int overflow = 0;
  bool quo_neg = false;
  uint32_t lnum = lnum_orig, lden = lden_orig;
  int32_t hnum = hnum_orig, hden = hden_orig;

  if (!uns) {
    if (hnum < 0) {
      quo_neg = !quo_neg;
      // Only the most negative value divided by -1 overflows.
      if (neg_double(lnum, hnum, &lnum, &hnum) && (lden & u(hden)) == all_ones)
        overflow = 1;
    }
    if (hden < 0) {
      quo_neg = !quo_neg;
      neg_double(lden, hden, &lden, &hden);
    }
  }

  uint32_t lq;
  int32_t hq;
  divide_magnitudes(lnum, hnum, lden, hden, &lq, &hq);
  if (quo_neg)
    neg_double(lq, hq, &lq, &hq);

  uint32_t lr;
  int32_t hr;
  // Uses the original operands, so the remainder takes the sign of the numerator: -7 / 2 gives -3
  // with remainder -1.
  remainder_of(lnum_orig, hnum_orig, lden_orig, hden_orig, lq, hq, &lr, &hr);
  bool rem_nonzero = lr != 0 || hr != 0;
  bool changed = false;

  switch (code) {
  case trunc_div_expr:
  case trunc_mod_expr:
  case exact_div_expr:
    break;
  case floor_div_expr:
  case floor_mod_expr:
    // Truncation rounded a negative quotient up, so floor takes one off: -7 / 2 becomes -4 with
    // remainder 1. The sign comes from quo_neg because a truncated quotient of 0 has lost it.
    if (quo_neg && rem_nonzero) {
      add_double(lq, hq, all_ones, -1, &lq, &hq);
      changed = true;
    }
    break;
  case ceil_div_expr:
  case ceil_mod_expr:
    if (!quo_neg && rem_nonzero) {
      add_double(lq, hq, 1, 0, &lq, &hq);
      changed = true;
    }
    break;
  case round_div_expr:
  case round_mod_expr: {
    // Round away from zero when the remainder is more than half the divisor:
    // when over exceeds bound, compared as unsigned double words.
    uint32_t lover, lbound;
    int32_t hover, hbound;
    if (uns) {
      // Both are magnitudes already, and twice the remainder may not fit in
      // a double word: compare the remainder with what the divisor leaves.
      lover = lr;
      hover = hr;
      neg_double(lr, hr, &lbound, &hbound);
      add_double(lden, hden, lbound, hbound, &lbound, &hbound);
    } else {
      uint32_t labs_rem = lr;
      int32_t habs_rem = hr;
      lbound = lden;
      hbound = hden;
      if (habs_rem < 0)
        neg_double(labs_rem, habs_rem, &labs_rem, &habs_rem);
      if (hbound < 0)
        neg_double(lbound, hbound, &lbound, &hbound);
      // The remainder is smaller than the divisor, so twice its magnitude still fits in an
      // unsigned double word. For 7 / 4 the remainder 3 doubles to 6, which exceeds 4, and the
      // quotient goes from 1 to 2.
      mul_double(2, 0, labs_rem, habs_rem, &lover, &hover);
    }
    bool more_than_half = u(hover) > u(hbound) || (hover == hbound && lover > lbound);
    if (more_than_half) {
      if (quo_neg)
        add_double(lq, hq, all_ones, -1, &lq, &hq);
      else
        add_double(lq, hq, 1, 0, &lq, &hq);
      changed = true;
    }
    break;
  }
  default:
    internal_error("div_and_round_double: unhandled code");
  }

  // A moved quotient needs a new remainder, so that num = quo * den + rem keeps holding; 7 / 4
  // rounded to 2 leaves -1.
  if (changed)
    remainder_of(lnum_orig, hnum_orig, lden_orig, hden_orig, lq, hq, &lr, &hr);
  *lquo = lq;
  *hquo = hq;
  *lrem = lr;
  *hrem = hr;
  return overflow;
}

// Cuts the constant t in place to the precision of its type and returns the combined overflow.
// With a signed 8-bit type, 200 becomes -56 and reports overflow. Nodes other than integer
// constants pass through unchanged.
int force_fit_type(tree t, int overflow) {
  if (t->code != integer_cst)
    return overflow;
  uint32_t low = tree_int_cst_low(t);
  int32_t high = tree_int_cst_high(t);
  tree type = t->type;
  int prec = type->code == pointer_type ? pointer_size() : as_type(type)->precision;

  uint32_t l = low;
  uint32_t h = u(high);
  if (prec >= 64) {
    // Nothing above the precision.
  } else if (prec > 32) {
    h &= ~(all_ones << (prec - 32));
  } else {
    h = 0;
    if (prec < 32)
      l &= ~(all_ones << prec);
  }

  if (!type_unsigned(type) && prec >= 1 && prec < 64) {
    // Tests bit prec - 1, which lies in the high word for wide types: with prec 40 it is bit 7 of
    // h.
    bool sign = prec > 32 ? ((h >> (prec - 33)) & 1u) != 0 : ((l >> (prec - 1)) & 1u) != 0;
    if (sign) {
      if (prec > 32) {
        h |= all_ones << (prec - 32);
      } else {
        h = all_ones;
        if (prec < 32)
          l |= all_ones << prec;
      }
    }
  }

  tree_int_cst_low(t) = l;
  tree_int_cst_high(t) = s(h);
  // Unsigned values wrap by definition, so losing bits is no new overflow; only the flag passed in
  // is handed on.
  if (type_unsigned(type))
    return overflow;
  return overflow || l != low || s(h) != high;
}
