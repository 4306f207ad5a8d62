// The real_value interface: every entry point unpacks its operands into the
// extended format, works there and packs the result, rounded to double.

#include <cstdio>
#include <cstdlib>

#include "base/services.h"
#include "real/real-internal.h"

namespace {

// A real_value holds the host image of a double (low-order word first); the
// double conversions read and write images in target word order.
void get_real(const real_value *r, uint16_t *e) {
  uint16_t w[4];
  // Host words run from low to high, so a big-endian target needs them reversed: 1.0 is stored as
  // 0, 0, 0, 0x3ff0 and reaches e53toe as 0x3ff0, 0, 0, 0.
  for (int i = 0; i < 4; ++i)
    w[i] = real_target_big_endian() ? r->w[3 - i] : r->w[i];
  e53toe(w, e);
}

void put_real(const uint16_t *e, real_value *r) {
  uint16_t w[4];
  // etoe53 rounds to 53 bits here, so whatever extra precision an operation kept in the etype is
  // lost on packing. The loop below undoes the word order that get_real applies.
  etoe53(e, w);
  for (int i = 0; i < 4; ++i)
    r->w[i] = real_target_big_endian() ? w[3 - i] : w[i];
}

real_value from_etype(const uint16_t *e) {
  real_value r;
  put_real(e, &r);
  return r;
}

// Joins the 16-bit image words into 32-bit words in target word order.
void endian(const uint16_t *e, uint32_t *x, int mode) {
  int n;
  switch (mode) {
  case SFmode_number:
  case HFmode_number:
    n = 1;
    break;
  case DFmode_number:
    n = 2;
    break;
  case XFmode_number:
    n = 3;
    break;
  case TFmode_number:
    n = 4;
    break;
  default:
    internal_error("endian: unhandled mode");
  }
  bool be = real_target_big_endian();
  // The word holding the sign comes first on a big-endian target and last on a little-endian one.
  // Single 1.0 is the pair 0x3f80, 0 or the pair 0, 0x3f80, and both join to 0x3f800000.
  for (int i = 0; i < n; ++i) {
    uint32_t first = e[2 * i], second = e[2 * i + 1];
    x[i] = be ? (first << 16) | second : (second << 16) | first;
  }
}

} // namespace

real_value ereal_atof(const char *text, int mode) {
  uint16_t image[8];
  etype e;
  // The text is rounded straight to the mode's own precision and then widened. Going through
  // double first would round a single twice and could change its last bit. XF and TF values are
  // rounded a second time, to double, by from_etype.
  switch (mode) {
  case SFmode_number:
  case HFmode_number:
    asctoe24(text, image);
    e24toe(image, e);
    break;
  case DFmode_number:
    asctoe53(text, image);
    e53toe(image, e);
    break;
  case XFmode_number:
    asctoe64(text, image);
    e64toe(image, e);
    break;
  case TFmode_number:
    asctoe113(text, image);
    e113toe(image, e);
    break;
  default:
    asctoe(text, e);
    break;
  }
  return from_etype(e);
}

void earith(real_value *result, int code, const real_value *r1, const real_value *r2) {
  etype d1, d2, v;
  get_real(r1, d1);
  get_real(r2, d2);
  // A NaN operand decides the result before the code is looked at, so even an unknown code gives
  // NaN here. With two NaNs the sign of the first wins.
  if (eisnan(d1)) {
    enan(v, eisneg(d1));
  } else if (eisnan(d2)) {
    enan(v, eisneg(d2));
  } else {
    switch (code) {
    case plus_expr_code:
      // The extended routines take the right-hand operand first, so d2 precedes d1 throughout.
      // Swapping them would turn r1 - r2 into r2 - r1 and invert the quotient.
      eadd(d2, d1, v);
      break;
    case minus_expr_code:
      esub(d2, d1, v);
      break;
    case mult_expr_code:
      emul(d2, d1, v);
      break;
    case rdiv_expr_code:
      ediv(d2, d1, v);
      break;
    case min_expr_code:
      // NaNs are gone by now, so ecmp cannot return -2, which would pass for "less". On a tie both
      // min and max take the second operand.
      emov(ecmp(d1, d2) < 0 ? d1 : d2, v);
      break;
    case max_expr_code:
      emov(ecmp(d1, d2) > 0 ? d1 : d2, v);
      break;
    default:
      emov(ezero, v);
      break;
    }
  }
  put_real(v, result);
}

real_value ereal_negate(real_value x) {
  etype e;
  get_real(&x, e);
  eneg(e);
  return from_etype(e);
}

real_value etrunci(real_value x) {
  etype e, f;
  get_real(&x, e);
  if (eisnan(e))
    return x;
  int32_t l;
  // The value passes through an int32_t: -2.75 becomes -2, and -0.5 gives the same result as 0.5.
  // Values out of range saturate in eifrac. The fraction in f is discarded.
  eifrac(e, &l, f);
  ltoe(&l, e);
  return from_etype(e);
}

real_value etruncui(real_value x) {
  etype e, f;
  get_real(&x, e);
  if (eisnan(e))
    return x;
  uint32_t l;
  euifrac(e, &l, f);
  ultoe(&l, e);
  return from_etype(e);
}

int32_t efixi(real_value x) {
  etype e, f;
  get_real(&x, e);
  // NaN has no integer value, so it is caught before eifrac and gives a warning and a fixed
  // result.
  if (eisnan(e)) {
    warning("conversion from NaN to int");
    return -1;
  }
  int32_t l;
  eifrac(e, &l, f);
  return l;
}

uint32_t efixui(real_value x) {
  etype e, f;
  get_real(&x, e);
  if (eisnan(e)) {
    warning("conversion from NaN to unsigned int");
    return 0xffffffff;
  }
  uint32_t l;
  euifrac(e, &l, f);
  return l;
}

namespace {

// high * 2^32 + low, exactly.
void from_words(uint32_t low, uint32_t high, uint16_t *v) {
  etype t, f;
  // t is 2^32. The full 64-bit integer fits the 80-bit significand, so the sum loses nothing and
  // the only rounding is the caller's put_real.
  eldexp(eone, 32, t);
  ultoe(&high, v);
  emul(v, t, v);
  ultoe(&low, f);
  eadd(f, v, v);
}

} // namespace

void ereal_from_int(real_value *result, uint32_t low, int32_t high) {
  uint32_t h = static_cast<uint32_t>(high);
  bool negative = high < 0;
  // Two's complement negation over two words: the carry reaches the high word only when the low
  // word is zero. For -1 the words 0xffffffff, 0xffffffff become low 1, high 0. The most negative
  // value gives h = 0x80000000, which is right because h is unsigned.
  if (negative) {
    h = ~h;
    if (low != 0)
      low = 0u - low;
    else
      h += 1;
  }
  etype v;
  from_words(low, h, v);
  if (negative)
    eneg(v);
  put_real(v, result);
}

void ereal_from_uint(real_value *result, uint32_t low, uint32_t high) {
  etype v;
  from_words(low, high, v);
  put_real(v, result);
}

void ereal_to_int(uint32_t *low, int32_t *high, real_value x) {
  etype d, t, q;
  get_real(&x, d);
  if (eisnan(d)) {
    warning("conversion from NaN to int");
    *low = 0xffffffff;
    *high = -1;
    return;
  }
  bool negative = eisneg(d);
  if (negative)
    eneg(d);
  // Dividing by 2^32 leaves the high word as the integer part and the low word as the fraction.
  // For 3 * 2^32 + 5, h is 3 and the fraction times 2^32 gives l = 5. Working on the magnitude
  // makes the truncation go toward zero.
  eldexp(eone, 32, t);
  ediv(t, d, q);
  uint32_t h, l;
  euifrac(q, &h, q);
  emul(t, q, q);
  euifrac(q, &l, q);
  // Restores the sign with the same two-word negation as ereal_from_int. For -0.5 both words are 0
  // and the carry turns h back to 0.
  if (negative) {
    h = ~h;
    if (l != 0)
      l = 0u - l;
    else
      h += 1;
  }
  *low = l;
  *high = static_cast<int32_t>(h);
}

real_value ereal_ldexp(real_value x, int n) {
  etype e;
  get_real(&x, e);
  if (eisnan(e))
    return x;
  // Multiplies by 2^n, so 3.0 with n = 2 gives 12.0. A NaN has already been returned with its bits
  // unchanged.
  eldexp(e, n, e);
  return from_etype(e);
}

int target_isinf(real_value x) {
  etype e;
  get_real(&x, e);
  return eisinf(e);
}

int target_isnan(real_value x) {
  etype e;
  get_real(&x, e);
  return eisnan(e);
}

int target_negative(real_value x) {
  return ereal_isneg(x);
}

int ereal_isneg(real_value x) {
  etype e;
  get_real(&x, e);
  return eisneg(e);
}

real_value real_value_truncate(int mode, real_value x) {
  etype e, t;
  get_real(&x, e);
  if (eisnan(e))
    return x;
  uint16_t image[8];
  // Packing into the narrower image and unpacking it again is what drops the bits. DFmode takes
  // the default branch, since a real_value already has double precision.
  switch (mode) {
  case TFmode_number:
    etoe113(e, image);
    e113toe(image, t);
    break;
  case XFmode_number:
    etoe64(e, image);
    e64toe(image, t);
    break;
  case SFmode_number:
  case HFmode_number:
    etoe24(e, image);
    e24toe(image, t);
    break;
  case SImode_number:
    return etrunci(x);
  default:
    return x;
  }
  return from_etype(t);
}

int ereal_cmp(real_value x, real_value y) {
  etype ex, ey;
  get_real(&x, ex);
  get_real(&y, ey);
  // NaNs are not filtered here. The unordered result -2 is negative too, so a caller that tests
  // only for less than zero also accepts unordered operands.
  return ecmp(ex, ey);
}

void ereal_to_decimal(real_value x, char *buffer) {
  etype e;
  get_real(&x, e);
  // 20 digits make etoasc need 30 bytes, which is the size debug_real reserves. Change both
  // together.
  etoasc(e, buffer, 20);
}

void debug_real(real_value x) {
  char text[30];
  ereal_to_decimal(x, text);
  std::fprintf(stderr, "%s", text);
}

uint32_t etarsingle(real_value x) {
  etype e;
  get_real(&x, e);
  etoe24(e, e);
  uint32_t image;
  endian(e, &image, SFmode_number);
  return image;
}

void etardouble(real_value x, uint32_t image[2]) {
  etype e;
  get_real(&x, e);
  etoe53(e, e);
  endian(e, image, DFmode_number);
}

void etarldouble(real_value x, uint32_t image[3]) {
  etype e;
  get_real(&x, e);
  etoe64(e, e);
  endian(e, image, XFmode_number);
}

void etartdouble(real_value x, uint32_t image[4]) {
  etype e;
  get_real(&x, e);
  // The 128-bit image has eight words and an etype only six, so this conversion cannot be done in
  // place as the shorter ones are.
  uint16_t words[8];
  etoe113(e, words);
  endian(words, image, TFmode_number);
}

real_value ereal_from_float(uint32_t image) {
  uint16_t s[2];
  uint16_t high = static_cast<uint16_t>(image >> 16), low = static_cast<uint16_t>(image);
  // Splits the word the way endian joined it, so an image from etarsingle reads back as the same
  // single.
  if (real_target_big_endian()) {
    s[0] = high;
    s[1] = low;
  } else {
    s[0] = low;
    s[1] = high;
  }
  etype e;
  e24toe(s, e);
  return from_etype(e);
}

real_value ereal_from_double(const uint32_t image[2]) {
  uint16_t s[4];
  // Only the halves within each 32-bit word are ordered here, because the two words already come
  // in target order. On a big-endian target 0x3ff00000, 0 becomes 0x3ff0, 0, 0, 0, which is 1.0.
  for (int i = 0; i < 2; ++i) {
    uint16_t high = static_cast<uint16_t>(image[i] >> 16);
    uint16_t low = static_cast<uint16_t>(image[i]);
    s[2 * i] = real_target_big_endian() ? high : low;
    s[2 * i + 1] = real_target_big_endian() ? low : high;
  }
  etype e;
  e53toe(s, e);
  return from_etype(e);
}

int significand_size(int mode) {
  switch (mode) {
  case SFmode_number:
    return 24;
  case DFmode_number:
    return 53;
  case XFmode_number:
    return 64;
  case TFmode_number:
    return 113;
  default:
    internal_error("significand_size: unhandled mode");
  }
}
