// Private to src/real: the unpacked working form of the extended format, its
// significand primitives, and the module state shared by the arithmetic, the
// IEEE conversions and the decimal conversions.
#pragma once

#include <cstdint>

#include "base/flags.h"
#include "real/real.h"
#include "target/target-facts.h"

// An internal_etype is nine 16-bit words: 0 the sign (0 or 0xffff), 1 the
// biased exponent, 2 a guard word above the significand, 3 to 7 the
// significand (most significant first), 8 a guard word below it.  Words 2 to
// 8 form one 112-bit unsigned fixed-point number F.
constexpr int NI = 9;
using internal_etype = uint16_t[NI];

constexpr int32_t EXONE = 0x3fff; // exponent of 1.0
constexpr int NBITS = 80;         // bits of significand

// Machine mode numbers the conversions dispatch on.
constexpr int SImode_number = 4;
constexpr int HFmode_number = 10;
constexpr int SFmode_number = 12;
constexpr int DFmode_number = 13;
constexpr int XFmode_number = 14;
constexpr int TFmode_number = 15;

// Tree codes of the operations earith knows.
constexpr int plus_expr_code = 56;
constexpr int minus_expr_code = 57;
constexpr int mult_expr_code = 58;
constexpr int rdiv_expr_code = 67;
constexpr int min_expr_code = 76;
constexpr int max_expr_code = 77;

// Images are in target word order: "-meb" (on by default) makes the target
// big-endian.
inline bool real_target_big_endian() {
  return words_big_endian();
}

// ---- Module state ----

// Precision in bits to which emdnorm rounds: 24, 53, 64, 80 or 113.
extern int rndprc;
// Quotient of a division or remainder, product of a multiplication.
extern internal_etype equot;
// Last error code plus one, written by mtherr.
extern int merror;

// ---- Internal-form helpers ----

void emovi(const uint16_t *a, uint16_t *x);
void emovo(uint16_t *x, uint16_t *a);
void ecleaz(uint16_t *x);
void ecleazs(uint16_t *x);
void emovz(const uint16_t *x, uint16_t *y);
void einan(uint16_t *x);
int eiisnan(const uint16_t *x);
int eiisneg(const uint16_t *x);
int eiisinf(const uint16_t *x);
void eiinfin(uint16_t *x);

// ---- Significand primitives (on F, words 2 to 8) ----

int ecmpm(const uint16_t *a, const uint16_t *b);
void eshdn1(uint16_t *x);
void eshup1(uint16_t *x);
void eshdn8(uint16_t *x);
void eshup8(uint16_t *x);
void eshdn6(uint16_t *x);
void eshup6(uint16_t *x);
void eaddm(const uint16_t *a, uint16_t *b);
void esubm(const uint16_t *a, uint16_t *b);
int eshift(uint16_t *x, int n);
int enormlz(uint16_t *x);
void m16m(uint16_t k, const uint16_t *b, uint16_t *c);
int emulm(const uint16_t *a, uint16_t *b);
int edivm(const uint16_t *a, uint16_t *b);

// Normalises x, whose exponent is exp, and rounds it to rndprc bits when
// round is nonzero; lost tells that nonzero bits were already discarded and
// subflag that the magnitudes were subtracted.
void emdnorm(uint16_t *x, int lost, int subflag, int32_t exp, int round);
// Remainder of num / den in internal form; the quotient bits go to equot.
void eiremain(uint16_t *den, uint16_t *num);

// Packing of a rounded internal value into an image in target word order.
void toe24(uint16_t *x, uint16_t *image);
void toe53(uint16_t *x, uint16_t *image);
void toe64(uint16_t *x, uint16_t *image);
void toe113(uint16_t *x, uint16_t *image);
