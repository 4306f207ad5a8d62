// Target floating-point arithmetic.
//
// Every compile-time floating constant is a real_value: the 8-byte image of
// an IEEE double in the host's layout.  Nothing in the compiler computes with
// host floating point; every operation goes through the entry points below,
// which work in a software extended format (an 80-bit significand and a
// 15-bit exponent) and round the result back to double.  None of them raises
// a host floating-point trap.
//
// Machine modes and tree codes are passed as their numbers (the enumerators of
// the mode and tree-code enumerations convert implicitly).
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

// ---- The real value ------------------------------------------------------

// The host image of a double: four 16-bit words, least significant first, the
// word with the sign and the exponent last.  It is passed by value and may be
// compared byte for byte (real_value_identical).
struct real_value {
  uint16_t w[4];
};
// A real_value is byte for byte the host double of the same value (dumps and
// tests read it that way), which holds for IEEE doubles on a little-endian
// host.
static_assert(sizeof(real_value) == 8, "a real_value is the 8 bytes of a double");
static_assert(sizeof(double) == 8 && std::numeric_limits<double>::is_iec559,
              "the host double is IEEE binary64");
static_assert(std::endian::native == std::endian::little,
              "the host stores the low-order word of a double first");

// The first and second 32-bit words of the 8-byte image (the two operand words
// of a floating const_double), and back.
inline void real_value_to_words(real_value r, uint32_t words[2]) {
  std::memcpy(words, r.w, sizeof r.w);
}
inline real_value real_value_from_words(uint32_t first, uint32_t second) {
  real_value r;
  uint32_t words[2] = {first, second};
  std::memcpy(r.w, words, sizeof r.w);
  return r;
}
inline bool real_value_identical(real_value a, real_value b) {
  return std::memcmp(a.w, b.w, sizeof a.w) == 0;
}

// 0, 1, 2 and -1, read in DFmode at start-up by init_emit_once (which owns
// them, src/rtl).
extern real_value dconst0;
extern real_value dconst1;
extern real_value dconst2;
extern real_value dconstm1;

// ---- Entry points on real values -----------------------------------------

// The text rounded to the mode's format (SF and HF single, DF double, XF
// 80-bit, TF 128-bit, other modes the full 80-bit significand), then stored
// as a double.
real_value ereal_atof(const char *text, int mode);
// *result = *r1 op *r2 for plus_expr, minus_expr, mult_expr, rdiv_expr,
// min_expr and max_expr; any other code gives +0.
void earith(real_value *result, int code, const real_value *r1, const real_value *r2);
real_value ereal_negate(real_value x);
// Truncation toward zero to a signed / unsigned 32-bit integer, as a value.
real_value etrunci(real_value x);
real_value etruncui(real_value x);
// Truncation toward zero to a signed / unsigned 32-bit integer.
int32_t efixi(real_value x);
uint32_t efixui(real_value x);
// The 64-bit integer high * 2^32 + low, signed / unsigned.
void ereal_from_int(real_value *result, uint32_t low, int32_t high);
void ereal_from_uint(real_value *result, uint32_t low, uint32_t high);
// Truncation toward zero to a signed 64-bit integer.
void ereal_to_int(uint32_t *low, int32_t *high, real_value x);
real_value ereal_ldexp(real_value x, int n);
int target_isinf(real_value x);
int target_isnan(real_value x);
int target_negative(real_value x);
int ereal_isneg(real_value x);
// The value rounded to the mode's precision (SImode: truncated to a 32-bit
// integer) and stored back as a double.
real_value real_value_truncate(int mode, real_value x);
// 1 if x > y, 0 if equal, -1 if x < y, -2 if unordered.
int ereal_cmp(real_value x, real_value y);
// "%e"-style text with 20 digits after the point; the buffer needs 30 bytes.
void ereal_to_decimal(real_value x, char *buffer);
void debug_real(real_value x);

// Target images as 32-bit words in target word order.
uint32_t etarsingle(real_value x);
void etardouble(real_value x, uint32_t image[2]);
void etarldouble(real_value x, uint32_t image[3]);
void etartdouble(real_value x, uint32_t image[4]);
real_value ereal_from_float(uint32_t image);
real_value ereal_from_double(const uint32_t image[2]);
// Bits of significand of a floating mode (24, 53, 64 or 113).
int significand_size(int mode);

// ---- The extended format -------------------------------------------------
//
// An etype is six 16-bit words: words 0 to 4 the significand, least
// significant first, with an explicit leading bit (bit 15 of word 4); word 5
// the sign (bit 15) and the exponent biased by 16383.  Exponent 0x7fff is an
// infinity (significand 0) or a NaN.  Binary operations take the right-hand
// operand first and store into their last argument, which may be an operand.

constexpr int etype_words = 6;
using etype = uint16_t[etype_words];

extern const uint16_t ezero[etype_words];
extern const uint16_t ehalf[etype_words];
extern const uint16_t eone[etype_words];
extern const uint16_t etwo[etype_words];
extern const uint16_t e32[etype_words];
extern const uint16_t elog2[etype_words];
extern const uint16_t esqrt2[etype_words];
extern const uint16_t epi[etype_words];
// 10^4096, 10^2048, ... 10^1 and their reciprocals, correctly rounded.
extern const uint16_t etens[13][etype_words];
extern const uint16_t emtens[13][etype_words];

void eclear(uint16_t *x);
void emov(const uint16_t *a, uint16_t *b);
void eneg(uint16_t *x);
void eabs(uint16_t *x);
int eisneg(const uint16_t *x);
int eisnan(const uint16_t *x);
int eisinf(const uint16_t *x);
void einfin(uint16_t *x);
void enan(uint16_t *x, int sign);

void eadd(const uint16_t *a, const uint16_t *b, uint16_t *c); // c = b + a
void esub(const uint16_t *a, const uint16_t *b, uint16_t *c); // c = b - a
void emul(const uint16_t *a, const uint16_t *b, uint16_t *c); // c = a * b
void ediv(const uint16_t *a, const uint16_t *b, uint16_t *c); // c = b / a
int ecmp(const uint16_t *a, const uint16_t *b);
void efloor(const uint16_t *x, uint16_t *y);
void eldexp(const uint16_t *x, int n, uint16_t *y);
void eround(const uint16_t *x, uint16_t *y);
void efrexp(const uint16_t *x, int *exp, uint16_t *y);
void eremain(const uint16_t *a, const uint16_t *b, uint16_t *c); // c = b rem a
void esqrt(const uint16_t *x, uint16_t *y);
// Reports an arithmetic exception (a warning under -W).
void mtherr(const char *name, int code);

// ---- IEEE images and integers --------------------------------------------
//
// Images are arrays of 16-bit words in target word order: 2 for single, 4 for
// double, 6 for the 80-bit format, 8 for the 128-bit format.

void e24toe(const uint16_t *image, uint16_t *e);
void e53toe(const uint16_t *image, uint16_t *e);
void e64toe(const uint16_t *image, uint16_t *e);
void e113toe(const uint16_t *image, uint16_t *e);
void etoe24(const uint16_t *e, uint16_t *image);
void etoe53(const uint16_t *e, uint16_t *image);
void etoe64(const uint16_t *e, uint16_t *image);
void etoe113(const uint16_t *e, uint16_t *image);
// The NaN image of a floating mode.
void make_nan(uint16_t *image, int sign, int mode);

void ltoe(const int32_t *n, uint16_t *e);
void ultoe(const uint32_t *n, uint16_t *e);
// Integer part truncated toward zero (saturating) and the fraction.
void eifrac(const uint16_t *x, int32_t *i, uint16_t *frac);
void euifrac(const uint16_t *x, uint32_t *i, uint16_t *frac);
// 64-bit integers as four 16-bit words in target word order.
void uditoe(const uint16_t *di, uint16_t *e);
void ditoe(const uint16_t *di, uint16_t *e);
void etoudi(const uint16_t *e, uint16_t *di);
void etodi(const uint16_t *e, uint16_t *di);

// ---- Decimal text --------------------------------------------------------

void asctoe24(const char *text, uint16_t *image);
void asctoe53(const char *text, uint16_t *image);
void asctoe64(const char *text, uint16_t *image);
void asctoe113(const char *text, uint16_t *image);
void asctoe(const char *text, uint16_t *e);
// Common reader: precision 24, 53, 64, 80 (an etype) or 113.
void asctoeg(const char *text, uint16_t *out, int precision);
// "%e"-style text with ndigs digits after the point (at most 23); the buffer
// needs ndigs + 10 bytes.
void etoasc(const uint16_t *x, char *buffer, int ndigs);
void e24toasc(const uint16_t *image, char *buffer, int ndigs);
void e53toasc(const uint16_t *image, char *buffer, int ndigs);
void e64toasc(const uint16_t *image, char *buffer, int ndigs);
void e113toasc(const uint16_t *image, char *buffer, int ndigs);
