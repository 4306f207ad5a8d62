// Conversions between the extended format and the IEEE single, double,
// 80-bit and 128-bit images (in target word order), and host integers.

#include <cstdlib>

#include "base/services.h"
#include "real/real-internal.h"

namespace {

// NaN images by format, as the big-endian and little-endian targets write
// them.
constexpr uint16_t SFbignan[2] = {0x7fff, 0xffff};
// Words stand in memory order, least significant first, so the word with the sign and exponent
// comes last, the reverse of the big-endian tables.
constexpr uint16_t SFlittlenan[2] = {0x0000, 0xffc0};
constexpr uint16_t DFbignan[4] = {0x7fff, 0xffff, 0xffff, 0xffff};
constexpr uint16_t DFlittlenan[4] = {0x0000, 0x0000, 0x0000, 0xfff8};
constexpr uint16_t XFbignan[6] = {0x7fff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff};
constexpr uint16_t XFlittlenan[6] = {0x0000, 0x0000, 0x0000, 0xc000, 0xffff, 0x0000};
constexpr uint16_t TFbignan[8] = {0x7fff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff};
constexpr uint16_t TFlittlenan[8] = {0x0000, 0x0000, 0x0000, 0x0000,
                                     0x0000, 0x0000, 0x8000, 0xffff};

// Rounds x (internal form, exponent already re-biased to exp) to prec bits.
void round_to(uint16_t *x, int32_t exp, int prec) {
  // rndprc is shared state that other arithmetic relies on, so the caller's precision is put back
  // once emdnorm has rounded. The rounded result's exponent ends up in x[1], where the toe
  // routines look for it.
  int saved = rndprc;
  rndprc = prec;
  emdnorm(x, 0, 0, exp, 64);
  rndprc = saved;
}

// The integer part of the unpacked positive value xi with k > 0 integer bits
// (at most 64); xi is left shifted so that its fraction starts at word 3.
uint64_t integer_part(uint16_t *xi, int k) {
  // The odd bits go first so that the loop can move whole words. With k = 20, a shift by 4 puts
  // the top 4 integer bits in word 2, and one eshup6 brings in the other 16. With k = 16, j is 0,
  // n starts at 0 and the loop runs once.
  int j = k % 16;
  eshift(xi, j);
  uint64_t n = xi[2];
  k -= j;
  while (k > 0) {
    eshup6(xi);
    n = (n << 16) | xi[2];
    k -= 16;
  }
  return n;
}

// The fraction left in xi after integer_part, as a positive etype.
void fraction_part(uint16_t *xi, uint16_t *frac) {
  // Word 2 still holds integer bits, so it is cleared along with the sign. EXONE - 1 is the
  // exponent of a value with no integer bits, which fits a fraction starting at word 3. For 2.25,
  // the remaining .01 in binary normalizes by one place and yields 0.25.
  xi[0] = 0;
  xi[1] = EXONE - 1;
  xi[2] = 0;
  // A shift count above NBITS means no bit was set, so the fraction is exactly zero.
  int k = enormlz(xi);
  if (k > NBITS)
    ecleaz(xi);
  else
    xi[1] = static_cast<uint16_t>(xi[1] - k);
  emovo(xi, frac);
}

// Writes a 64-bit integer as four words in target word order.
void put_di(uint64_t n, uint16_t *di) {
  for (int i = 0; i < 4; ++i) {
    uint16_t w = static_cast<uint16_t>(n >> (16 * (3 - i)));
    di[real_target_big_endian() ? i : 3 - i] = w;
  }
}

// Inverse of put_di: it assembles the four target-order words starting with the most significant.
uint64_t get_di(const uint16_t *di) {
  uint64_t n = 0;
  for (int i = 0; i < 4; ++i)
    n = (n << 16) | di[real_target_big_endian() ? i : 3 - i];
  return n;
}

// Converts the magnitude of e to a 64-bit integer for etoudi and etodi;
// returns false after the overflow warning when it has more than 64 bits.
bool magnitude_to_di(const uint16_t *e, uint64_t *n) {
  internal_etype xi;
  emovi(e, xi);
  // k is the number of integer bits: 1.0 has exponent EXONE and so k = 1, while anything below 1
  // has k <= 0 and truncates to 0.
  int k = static_cast<int>(xi[1]) - (EXONE - 1);
  if (k <= 0) {
    *n = 0;
    return true;
  }
  // *n is left unwritten on this path, so callers must supply their own overflow value.
  if (k > 64) {
    if (extra_warnings)
      warning("overflow on truncation to integer");
    return false;
  }
  *n = integer_part(xi, k);
  return true;
}

} // namespace

// ---- Images to the extended format ----

void e24toe(const uint16_t *pe, uint16_t *y) {
  bool be = real_target_big_endian();
  uint16_t top = be ? pe[0] : pe[1];
  uint16_t low = be ? pe[1] : pe[0];
  internal_etype yy;
  ecleaz(yy);
  yy[0] = (top & 0x8000) ? 0xffff : 0;
  // An exponent field of all ones marks infinity when the fraction is zero and NaN otherwise. Only
  // the sign of a NaN is passed on, not its fraction bits.
  if ((top & 0x7f80) == 0x7f80) {
    if ((top & 0x7f) != 0 || low != 0) {
      enan(y, yy[0] != 0);
    } else {
      eclear(y);
      einfin(y);
      if (yy[0])
        eneg(y);
    }
    return;
  }
  // Rebiasing maps field 0x7f to EXONE. The hidden bit sits at bit 7 of word 2, and the shift down
  // by 8 takes it to the top of word 3, where a normalized significand starts. For 1.0 (top word
  // 0x3f80), word 2 is 0x80 and word 3 becomes 0x8000.
  int field = (top & 0x7f80) >> 7;
  bool denorm = field == 0;
  yy[2] = static_cast<uint16_t>((top & 0x7f) | (denorm ? 0 : 0x80));
  yy[3] = low;
  yy[1] = static_cast<uint16_t>(field + (EXONE - 0x7f));
  eshift(yy, -8);
  // A denormal has the scale of field 1, not 0, hence k - 1. The smallest one has its bit 23
  // places below the top of word 3, so its exponent is EXONE - 0x7f - 22, that is 2^-149.
  if (denorm) {
    int k = enormlz(yy);
    if (k > NBITS)
      ecleazs(yy);
    else
      yy[1] = static_cast<uint16_t>(yy[1] - (k - 1));
  }
  emovo(yy, y);
}

// Same scheme as e24toe with an 11-bit exponent field. The hidden bit is bit 4 of the top word, so
// the shift down is 5.
void e53toe(const uint16_t *pe, uint16_t *y) {
  bool be = real_target_big_endian();
  // Image words most significant first.
  uint16_t w[4];
  for (int i = 0; i < 4; ++i)
    w[i] = be ? pe[i] : pe[3 - i];
  internal_etype yy;
  ecleaz(yy);
  yy[0] = (w[0] & 0x8000) ? 0xffff : 0;
  if ((w[0] & 0x7ff0) == 0x7ff0) {
    if ((w[0] & 0x000f) != 0 || w[1] != 0 || w[2] != 0 || w[3] != 0) {
      enan(y, yy[0] != 0);
    } else {
      eclear(y);
      einfin(y);
      if (yy[0])
        eneg(y);
    }
    return;
  }
  int field = (w[0] & 0x7ff0) >> 4;
  bool denorm = field == 0;
  yy[2] = static_cast<uint16_t>((w[0] & 0x0f) | (denorm ? 0 : 0x10));
  yy[3] = w[1];
  yy[4] = w[2];
  yy[5] = w[3];
  yy[1] = static_cast<uint16_t>(field + (EXONE - 0x3ff));
  eshift(yy, -5);
  if (denorm) {
    int k = enormlz(yy);
    if (k > NBITS)
      ecleazs(yy);
    else
      yy[1] = static_cast<uint16_t>(yy[1] - (k - 1));
  }
  emovo(yy, y);
}

// This image stores its leading significand bit explicitly and uses the extended format's own
// exponent bias, so words are copied without rebiasing or inserting a hidden bit. Big-endian
// images have a padding word after the exponent, so their significand starts at pe[2].
void e64toe(const uint16_t *pe, uint16_t *y) {
  bool be = real_target_big_endian();
  etype yy;
  yy[0] = 0;
  if (be) {
    yy[5] = pe[0];
    for (int i = 0; i < 4; ++i)
      yy[4 - i] = pe[2 + i];
  } else {
    for (int i = 0; i < 4; ++i)
      yy[1 + i] = pe[i];
    yy[5] = pe[4];
  }
  uint16_t top = yy[5];
  if (!be && (top & 0x7fff) == 0 && (yy[4] & 0x8000) == 0) {
    // A little-endian denormal keeps one bit less.
    internal_etype yi;
    emovi(yy, yi);
    eshup1(yi);
    emovo(yi, y);
    return;
  }
  if ((top & 0x7fff) == 0x7fff) {
    bool nan;
    if (be)
      nan = pe[1] != 0 || pe[2] != 0 || pe[3] != 0 || pe[4] != 0;
    else
      nan = pe[0] != 0 || pe[1] != 0 || pe[2] != 0 || pe[3] != 0x8000;
    if (nan) {
      enan(y, (top & 0x8000) != 0);
    } else {
      eclear(y);
      einfin(y);
      if (top & 0x8000)
        eneg(y);
    }
    return;
  }
  emov(yy, y);
}

// The exponent bias is the extended format's own, so the field is used as it stands. The lowest
// word, w[7], takes part in the NaN test but is not carried into the result.
void e113toe(const uint16_t *pe, uint16_t *y) {
  bool be = real_target_big_endian();
  uint16_t w[8]; // most significant first
  for (int i = 0; i < 8; ++i)
    w[i] = be ? pe[i] : pe[7 - i];
  internal_etype yy;
  ecleaz(yy);
  yy[0] = (w[0] & 0x8000) ? 0xffff : 0;
  yy[1] = w[0] & 0x7fff;
  if (yy[1] == 0x7fff) {
    bool nan = false;
    for (int i = 1; i < 8; ++i)
      if (w[i] != 0)
        nan = true;
    if (nan) {
      enan(y, yy[0] != 0);
    } else {
      eclear(y);
      einfin(y);
      if (yy[0])
        eneg(y);
    }
    return;
  }
  for (int i = 0; i < 6; ++i)
    yy[3 + i] = w[1 + i];
  // For a normal number the hidden bit goes into the bottom of word 2, and a shift down by one
  // brings it to the top of word 3. A denormal has no hidden bit and keeps its words unshifted.
  if (yy[1] != 0) {
    yy[2] = 1;
    eshdn1(yy);
  }
  emovo(yy, y);
}

// ---- The extended format to images ----

void etoe24(const uint16_t *x, uint16_t *e) {
  if (eisnan(x)) {
    make_nan(e, eisneg(x), SFmode_number);
    return;
  }
  internal_etype xi;
  emovi(x, xi);
  // The exponent is computed as a signed value because a tiny x gives a negative field, which
  // round_to must see to produce a denormal or zero.
  int32_t exp = static_cast<int32_t>(xi[1]) - (EXONE - 0x7f);
  // Infinity skips rounding. Its exponent stays unbiased to the target, but is still large enough
  // for toe24 to take its infinity branch.
  if (!eiisinf(xi))
    round_to(xi, exp, 24);
  toe24(xi, e);
}

void etoe53(const uint16_t *x, uint16_t *e) {
  if (eisnan(x)) {
    make_nan(e, eisneg(x), DFmode_number);
    return;
  }
  internal_etype xi;
  emovi(x, xi);
  int32_t exp = static_cast<int32_t>(xi[1]) - (EXONE - 0x3ff);
  if (!eiisinf(xi))
    round_to(xi, exp, 53);
  toe53(xi, e);
}

// No rebiasing here or in etoe113, because the exponent ranges match; only the precision changes.
void etoe64(const uint16_t *x, uint16_t *e) {
  if (eisnan(x)) {
    make_nan(e, eisneg(x), XFmode_number);
    return;
  }
  internal_etype xi;
  emovi(x, xi);
  if (!eiisinf(xi))
    round_to(xi, xi[1], 64);
  toe64(xi, e);
}

void etoe113(const uint16_t *x, uint16_t *e) {
  if (eisnan(x)) {
    make_nan(e, eisneg(x), TFmode_number);
    return;
  }
  internal_etype xi;
  emovi(x, xi);
  if (!eiisinf(xi))
    round_to(xi, xi[1], 113);
  toe113(xi, e);
}

// Expects x already rounded to 24 bits with its exponent rebiased, as etoe24 leaves it. The
// significand is shifted in place, so x is not usable afterwards.
void toe24(uint16_t *x, uint16_t *y) {
  if (eiisnan(x)) {
    make_nan(y, eiisneg(x), SFmode_number);
    return;
  }
  bool be = real_target_big_endian();
  uint16_t &top = be ? y[0] : y[1];
  uint16_t &low = be ? y[1] : y[0];
  top = x[0] ? 0x8000 : 0;
  uint32_t i = x[1];
  if (i >= 255) {
    top |= 0x7f80;
    low = 0;
    return;
  }
  // A normal value is shifted by 8, which takes its leading bit to bit 7, where the 0x7f mask
  // drops it. A denormal has no hidden bit to drop and moves only 7 places, with i contributing
  // nothing. For 1.0, i is 0x7f and the top word becomes 0x3f80.
  if (i == 0) {
    eshift(x, 7);
  } else {
    eshift(x, 8);
    i <<= 7;
  }
  top = static_cast<uint16_t>(top | i | (x[2] & 0x7f));
  low = x[3];
}

// The counterpart of toe24 for 53 bits: shifts of 5 and 4 replace 8 and 7, and a rebiased exponent
// of 2047 or more is written as infinity. x is modified here too.
void toe53(uint16_t *x, uint16_t *y) {
  if (eiisnan(x)) {
    make_nan(y, eiisneg(x), DFmode_number);
    return;
  }
  bool be = real_target_big_endian();
  uint16_t w[4];
  w[0] = x[0] ? 0x8000 : 0;
  uint32_t i = x[1];
  if (i >= 2047) {
    w[0] |= 0x7ff0;
    w[1] = w[2] = w[3] = 0;
  } else {
    if (i == 0) {
      eshift(x, 4);
    } else {
      eshift(x, 5);
      i <<= 4;
    }
    w[0] = static_cast<uint16_t>(w[0] | i | (x[2] & 0x0f));
    w[1] = x[3];
    w[2] = x[4];
    w[3] = x[5];
  }
  for (int k = 0; k < 4; ++k)
    y[be ? k : 3 - k] = w[k];
}

void toe64(uint16_t *a, uint16_t *b) {
  if (eiisnan(a)) {
    make_nan(b, eiisneg(a), XFmode_number);
    return;
  }
  bool be = real_target_big_endian();
  // Undoes the one-bit up shift that e64toe applies to little-endian denormals, so the two must
  // change together.
  if (!be && a[1] == 0)
    eshift(a, -1);
  uint16_t top = a[1];
  if (a[0])
    top |= 0x8000;
  if (be) {
    b[0] = top;
    b[1] = 0;
    for (int i = 0; i < 4; ++i)
      b[2 + i] = a[3 + i];
  } else {
    for (int i = 0; i < 4; ++i)
      b[3 - i] = a[3 + i];
    b[4] = top;
    b[5] = 0;
    // The little-endian infinity needs its explicit leading bit set; e64toe takes any other
    // significand with this exponent for a NaN.
    if (eiisinf(a)) {
      b[3] = 0x8000;
      b[0] = b[1] = b[2] = 0;
    }
  }
}

void toe113(uint16_t *a, uint16_t *b) {
  if (eiisnan(a)) {
    make_nan(b, eiisneg(a), TFmode_number);
    return;
  }
  bool be = real_target_big_endian();
  // Pushes the leading bit up into word 2, which is not copied, leaving only the fraction in words
  // 3 and up. A zero exponent has no hidden bit to remove. This mirrors the shift in e113toe.
  if (a[1] != 0)
    eshup1(a);
  uint16_t w[8]; // most significant first; the lowest word has no bits
  w[0] = a[1];
  if (a[0])
    w[0] |= 0x8000;
  for (int i = 0; i < 6; ++i)
    w[1 + i] = a[3 + i];
  w[7] = 0;
  for (int i = 0; i < 8; ++i)
    b[be ? i : 7 - i] = w[i];
}

void make_nan(uint16_t *nan, int sign, int mode) {
  const uint16_t *pattern;
  int n;
  bool be = real_target_big_endian();
  switch (mode) {
  case SFmode_number:
  case HFmode_number:
    n = 2;
    pattern = be ? SFbignan : SFlittlenan;
    break;
  case DFmode_number:
    n = 4;
    pattern = be ? DFbignan : DFlittlenan;
    break;
  case XFmode_number:
    n = 6;
    pattern = be ? XFbignan : XFlittlenan;
    break;
  case TFmode_number:
    n = 8;
    pattern = be ? TFbignan : TFlittlenan;
    break;
  default:
    // pattern and n have no value on this path, so internal_error must not return.
    internal_error("make_nan: unhandled mode");
  }
  uint16_t signbit = sign ? 0x8000 : 0;
  for (int i = 0; i < n; ++i)
    nan[i] = pattern[i];
  if (be)
    nan[0] |= signbit;
  else
    nan[n - 1] |= signbit;
}

// ---- Integers ----

void ltoe(const int32_t *lp, uint16_t *y) {
  internal_etype yi;
  ecleaz(yi);
  // Negating in unsigned arithmetic keeps INT32_MIN well defined: its magnitude is 0x80000000.
  uint32_t ll = static_cast<uint32_t>(*lp);
  if (*lp < 0) {
    ll = 0u - ll;
    yi[0] = 0xffff;
  }
  // This exponent gives bit 0 of word 3 the weight of one. For 1, normalizing shifts up 15 places
  // and the exponent drops to EXONE. Zero has no bit to find, so k exceeds NBITS and the result is
  // cleared.
  yi[1] = EXONE + 15;
  yi[2] = static_cast<uint16_t>(ll >> 16);
  yi[3] = static_cast<uint16_t>(ll);
  int k = enormlz(yi);
  if (k > NBITS)
    ecleaz(yi);
  else
    yi[1] = static_cast<uint16_t>(yi[1] - k);
  emovo(yi, y);
}

void ultoe(const uint32_t *lp, uint16_t *y) {
  internal_etype yi;
  ecleaz(yi);
  yi[1] = EXONE + 15;
  yi[2] = static_cast<uint16_t>(*lp >> 16);
  yi[3] = static_cast<uint16_t>(*lp);
  int k = enormlz(yi);
  if (k > NBITS)
    ecleaz(yi);
  else
    yi[1] = static_cast<uint16_t>(yi[1] - k);
  emovo(yi, y);
}

// Truncates toward zero; for -2.25 it stores -2 and a fraction of 0.25.
void eifrac(const uint16_t *x, int32_t *i, uint16_t *frac) {
  internal_etype xi;
  emovi(x, xi);
  int k = static_cast<int>(xi[1]) - (EXONE - 1);
  if (k <= 0) {
    *i = 0;
    emovo(xi, frac);
    return;
  }
  // With 32 or more integer bits the result saturates according to the sign. INT32_MIN itself has
  // 32 bits, so it takes this branch and gets its right value, along with the warning if enabled.
  if (k > 31) {
    *i = xi[0] ? INT32_MIN : INT32_MAX;
    // Moves the integer bits out above word 3, so that fraction_part finds the fraction in the
    // same place as after integer_part.
    eshift(xi, k);
    if (extra_warnings)
      warning("overflow on truncation to integer");
  } else {
    uint32_t n = static_cast<uint32_t>(integer_part(xi, k));
    if (xi[0])
      n = 0u - n;
    *i = static_cast<int32_t>(n);
  }
  fraction_part(xi, frac);
}

void euifrac(const uint16_t *x, uint32_t *i, uint16_t *frac) {
  internal_etype xi;
  emovi(x, xi);
  int k = static_cast<int>(xi[1]) - (EXONE - 1);
  if (k <= 0) {
    *i = 0;
    emovo(xi, frac);
    return;
  }
  if (k > 32) {
    *i = 0xffffffff;
    eshift(xi, k);
    if (extra_warnings)
      warning("overflow on truncation to unsigned integer");
  } else {
    *i = static_cast<uint32_t>(integer_part(xi, k));
  }
  // Runs after both branches, so a negative x gives 0 even when its magnitude overflowed. The
  // fraction is still that of the magnitude.
  if (xi[0])
    *i = 0;
  fraction_part(xi, frac);
}

void uditoe(const uint16_t *di, uint16_t *e) {
  internal_etype yi;
  ecleaz(yi);
  uint64_t n = get_di(di);
  for (int i = 0; i < 4; ++i)
    yi[2 + i] = static_cast<uint16_t>(n >> (16 * (3 - i)));
  // The unit bit is bit 0 of word 5, 47 places below the top of word 3. For 1, k is 47 and the
  // exponent becomes EXONE.
  yi[1] = EXONE + 47;
  int k = enormlz(yi);
  if (k > NBITS)
    ecleaz(yi);
  else
    yi[1] = static_cast<uint16_t>(yi[1] - k);
  emovo(yi, e);
}

void ditoe(const uint16_t *di, uint16_t *e) {
  uint64_t n = get_di(di);
  bool negative = (n >> 63) != 0;
  uint16_t mag[4];
  // The magnitude goes back through target word order because uditoe reads it with get_di. For the
  // most negative value, 0 - n wraps to the same bits, which uditoe reads as 2^63.
  put_di(negative ? 0 - n : n, mag);
  uditoe(mag, e);
  if (negative)
    eneg(e);
}

void etoudi(const uint16_t *e, uint16_t *di) {
  uint64_t n = 0;
  // A negative e short-circuits the conversion, so it stores 0 without a warning. More than 64
  // integer bits store all ones.
  if (!eisneg(e) && !magnitude_to_di(e, &n))
    n = ~static_cast<uint64_t>(0);
  put_di(n, di);
}

void etodi(const uint16_t *e, uint16_t *di) {
  uint64_t n;
  if (!magnitude_to_di(e, &n)) {
    put_di(~static_cast<uint64_t>(0), di);
    return;
  }
  // Two's complement negation of the truncated magnitude, so -2.5 stores -2.
  if (eisneg(e))
    n = 0 - n;
  put_di(n, di);
}
