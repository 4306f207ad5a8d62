// The extended format: packing, significand primitives, normalisation with
// rounding, and the arithmetic (add, subtract, multiply, divide, compare,
// floor, scaling, remainder, square root).

#include <cstdio>
#include <cstdlib>

#include "base/services.h"
#include "real/real-internal.h"

// Does software floating point on numbers held in two layouts: a packed one, lowest word first
// with sign and exponent in the top word, and an unpacked one, highest word first with separate
// sign and exponent words. An operation settles NaN, infinity and zero on the packed operands,
// unpacks them with emovi, works on the significands, and hands the result to emdnorm for
// normalising and rounding before emovo packs it. Bits dropped on the way travel as a lost flag,
// so that ties are rounded correctly. rndprc selects the precision; subflg and equot are shared
// scratch state, so the routines are not reentrant.
int rndprc = NBITS;
// Work area for the quotient or product being built by emulm and edivm. eiremain leaves the low
// bits of its integer quotient here, and they last until the next multiply, divide or remainder.
internal_etype equot;
// Code of the last error plus one, set by mtherr; nothing in the arithmetic clears it.
int merror;

namespace {

// bmask[n] clears the n low bits of a word.
constexpr uint16_t bmask[17] = {0xffff, 0xfffe, 0xfffc, 0xfff8, 0xfff0, 0xffe0,
                                0xffc0, 0xff80, 0xff00, 0xfe00, 0xfc00, 0xf800,
                                0xf000, 0xe000, 0xc000, 0x8000, 0x0000};

constexpr const char *ermsg[8] = {"unknown",
                                  "domain",
                                  "singularity",
                                  "overflow",
                                  "underflow",
                                  "total loss of precision",
                                  "partial loss of precision",
                                  "invalid operation"};

// Rounding parameters for the precision rlast.
int rlast = -1;
// Index of the unpacked word in which the discarded bits begin.
int rw;
// The bits of word rw that are rounded off.
uint16_t rmsk;
// The highest discarded bit, worth half a unit in the last kept place.
uint16_t rmbit;
// Index of the word that holds the last kept bit; it differs from rw when the precision ends on a
// word boundary.
int re;
// The last kept bit within word re; a tie is rounded according to whether it is set.
uint16_t rebit;
// One unit in the last place as an unpacked number, added to the significand to round up.
internal_etype rbit;
// 113 bits is wider than the significand: nothing is rounded off.
bool rnone;

// Set by eadd (0) and esub (1), then by eadd1 when the magnitudes were
// subtracted.
int subflg;

// 1 if the packed value is +0 or -0.
int eiszero(const uint16_t *x) {
  if ((x[etype_words - 1] & 0x7fff) != 0)
    return 0;
  for (int i = 0; i < etype_words - 1; ++i)
    if (x[i] != 0)
      return 0;
  return 1;
}

// 1 if the unpacked significand (words 2 to 8) is zero.
int eisignzero(const uint16_t *x) {
  for (int i = 2; i < NI; ++i)
    if (x[i] != 0)
      return 0;
  return 1;
}

// Significand bits start at the top of word 3, which fixes the numbers: 24 bits fill word 3 and
// the high byte of word 4, leaving mask 0x00ff, half bit 0x0080 and last kept bit 0x0100. emdnorm
// calls this when rndprc no longer equals rlast.
void set_rounding_parameters() {
  rnone = false;
  switch (rndprc) {
  case 24:
    rw = 4, rmsk = 0x00ff, rmbit = 0x0080, re = 4, rebit = 0x0100;
    break;
  case 53:
    rw = 6, rmsk = 0x07ff, rmbit = 0x0400, re = 6, rebit = 0x0800;
    break;
  case 64:
    rw = 7, rmsk = 0xffff, rmbit = 0x8000, re = 6, rebit = 0x0001;
    break;
  case 80:
    rw = 8, rmsk = 0xffff, rmbit = 0x8000, re = 7, rebit = 0x0001;
    break;
  case 113:
    rnone = true;
    rw = 8, rmsk = 0, rmbit = 0, re = 7, rebit = 0;
    break;
  default:
    internal_error("set_rounding_parameters: unhandled rndprc");
  }
  ecleaz(rbit);
  rbit[re] = rebit;
  rlast = rndprc;
}

// Computes b + a, or b - a when subflg is 1 on entry. The callers have already dealt with NaNs and
// with infinities that cancel, so one infinite operand decides the result here.
void eadd1(const uint16_t *a, const uint16_t *b, uint16_t *c) {
  if (eisinf(a)) {
    emov(a, c);
    if (subflg)
      eneg(c);
    return;
  }
  if (eisinf(b)) {
    emov(b, c);
    return;
  }
  internal_etype ai, bi;
  emovi(a, ai);
  emovi(b, bi);
  // The sign word is 0 or 0xffff, so inverting it negates the operand.
  if (subflg)
    ai[0] = static_cast<uint16_t>(~ai[0]);

  // Make bi the operand with the larger exponent.
  int32_t lt = static_cast<int32_t>(ai[1]) - static_cast<int32_t>(bi[1]);
  uint16_t *pa = ai, *pb = bi;
  if (lt > 0) {
    pa = bi;
    pb = ai;
    lt = -lt;
  }
  int lost = 0;
  if (lt != 0) {
    // The smaller operand lies wholly below the last bit of the larger one, which is returned as
    // it is.
    if (lt < -(NBITS + 1)) {
      emovo(pb, c);
      return;
    }
    lost = eshift(pa, lt);
  } else {
    // With equal exponents the significands decide the order; the larger must end up in pb,
    // because esubm cannot represent a negative difference.
    int i = ecmpm(pa, pb);
    if (i == 0) {
      if (pa[0] != pb[0]) {
        // Equal magnitudes of opposite signs cancel to +0.
        eclear(c);
        return;
      }
      // Equal magnitudes, equal signs: double b.
      if (pb[1] == 0 && (pb[3] & 0x8000) == 0) {
        eshup1(pb);
      } else if (!eisignzero(pb) || pb[1] != 0) {
        int32_t e = static_cast<int32_t>(pb[1]) + 1;
        if (e >= 0x7fff) {
          eclear(c);
          einfin(c);
          if (pb[0])
            eneg(c);
          if (extra_warnings)
            warning("floating point overflow");
          return;
        }
        pb[1] = static_cast<uint16_t>(e);
      }
      emovo(pb, c);
      return;
    }
    if (i > 0) {
      uint16_t *t = pa;
      pa = pb;
      pb = t;
    }
  }
  if (pa[0] == pb[0]) {
    eaddm(pa, pb);
    subflg = 0;
  } else {
    esubm(pa, pb);
    subflg = 1;
  }
  // The exponent of the result is that of the larger operand. subflg now tells emdnorm whether the
  // lost bits belonged to a number that was subtracted.
  emdnorm(pb, lost, subflg, pb[1], 64);
  emovo(pb, c);
}

// Sets the sign bit of c to s.
void setsign(uint16_t *c, int s) {
  if (s)
    c[etype_words - 1] |= 0x8000;
  else
    c[etype_words - 1] &= 0x7fff;
}

} // namespace

// ---- Packed-form helpers ----

void eclear(uint16_t *x) {
  for (int i = 0; i < etype_words; ++i)
    x[i] = 0;
}

void emov(const uint16_t *a, uint16_t *b) {
  for (int i = 0; i < etype_words; ++i)
    b[i] = a[i];
}

void eneg(uint16_t *x) {
  x[etype_words - 1] ^= 0x8000;
}

void eabs(uint16_t *x) {
  x[etype_words - 1] &= 0x7fff;
}

int eisneg(const uint16_t *x) {
  return (x[etype_words - 1] & 0x8000) != 0;
}

int eisnan(const uint16_t *x) {
  if ((x[etype_words - 1] & 0x7fff) != 0x7fff)
    return 0;
  for (int i = 0; i < etype_words - 1; ++i)
    if (x[i] != 0)
      return 1;
  return 0;
}

int eisinf(const uint16_t *x) {
  return (x[etype_words - 1] & 0x7fff) == 0x7fff && !eisnan(x);
}

// Keeps the sign bit already in x, so a caller wanting plus infinity clears x first.
void einfin(uint16_t *x) {
  for (int i = 0; i < etype_words - 1; ++i)
    x[i] = 0;
  x[etype_words - 1] |= 0x7fff;
}

void enan(uint16_t *x, int sign) {
  for (int i = 0; i < etype_words - 2; ++i)
    x[i] = 0;
  x[etype_words - 2] = 0xc000;
  x[etype_words - 1] = sign ? 0xffff : 0x7fff;
}

// ---- Internal-form helpers ----

void emovi(const uint16_t *a, uint16_t *x) {
  x[0] = (a[etype_words - 1] & 0x8000) ? 0xffff : 0;
  x[1] = a[etype_words - 1] & 0x7fff;
  x[2] = 0;
  if (eisinf(a)) {
    for (int i = 3; i < NI; ++i)
      x[i] = 0;
    return;
  }
  for (int i = 0; i < etype_words - 1; ++i)
    x[3 + i] = a[etype_words - 2 - i];
  x[NI - 1] = 0;
}

void emovo(uint16_t *x, uint16_t *a) {
  uint16_t top = x[1];
  if (x[0] != 0)
    top |= 0x8000;
  // A NaN is rewritten in the one form enan produces, so its sign survives but its other bits do
  // not.
  if (x[1] == 0x7fff) {
    if (eiisnan(x)) {
      enan(a, eiisneg(x));
      return;
    }
    a[etype_words - 1] = top;
    einfin(a);
    return;
  }
  a[etype_words - 1] = top;
  for (int i = 0; i < etype_words - 1; ++i)
    a[etype_words - 2 - i] = x[3 + i];
}

void ecleaz(uint16_t *x) {
  for (int i = 0; i < NI; ++i)
    x[i] = 0;
}

// Clears all but the sign, so a result that underflows becomes a zero of the right sign.
void ecleazs(uint16_t *x) {
  for (int i = 1; i < NI; ++i)
    x[i] = 0;
}

void emovz(const uint16_t *x, uint16_t *y) {
  for (int i = 0; i < NI - 1; ++i)
    y[i] = x[i];
  y[NI - 1] = 0;
}

void einan(uint16_t *x) {
  ecleaz(x);
  x[1] = 0x7fff;
  x[3] = 0xc000;
}

int eiisnan(const uint16_t *x) {
  if ((x[1] & 0x7fff) != 0x7fff)
    return 0;
  for (int i = 3; i < NI; ++i)
    if (x[i] != 0)
      return 1;
  return 0;
}

int eiisneg(const uint16_t *x) {
  return x[0] != 0;
}

int eiisinf(const uint16_t *x) {
  return (x[1] & 0x7fff) == 0x7fff && !eiisnan(x);
}

void eiinfin(uint16_t *x) {
  ecleaz(x);
  x[1] = 0x7fff;
}

// ---- Significand primitives ----

int ecmpm(const uint16_t *a, const uint16_t *b) {
  for (int i = 2; i < NI; ++i)
    if (a[i] != b[i])
      return a[i] > b[i] ? 1 : -1;
  return 0;
}

void eshdn1(uint16_t *x) {
  unsigned carry = 0;
  for (int i = 2; i < NI; ++i) {
    unsigned u = x[i];
    x[i] = static_cast<uint16_t>((u >> 1) | (carry << 15));
    carry = u & 1;
  }
}

void eshup1(uint16_t *x) {
  unsigned carry = 0;
  for (int i = NI - 1; i >= 2; --i) {
    unsigned u = x[i];
    x[i] = static_cast<uint16_t>((u << 1) | carry);
    carry = u >> 15;
  }
}

void eshdn8(uint16_t *x) {
  unsigned carry = 0;
  for (int i = 2; i < NI; ++i) {
    unsigned u = x[i];
    x[i] = static_cast<uint16_t>((u >> 8) | (carry << 8));
    carry = u & 0xff;
  }
}

void eshup8(uint16_t *x) {
  unsigned carry = 0;
  for (int i = NI - 1; i >= 2; --i) {
    unsigned u = x[i];
    x[i] = static_cast<uint16_t>((u << 8) | carry);
    carry = u >> 8;
  }
}

void eshdn6(uint16_t *x) {
  for (int i = NI - 1; i > 2; --i)
    x[i] = x[i - 1];
  x[2] = 0;
}

void eshup6(uint16_t *x) {
  for (int i = 2; i < NI - 1; ++i)
    x[i] = x[i + 1];
  x[NI - 1] = 0;
}

void eaddm(const uint16_t *a, uint16_t *b) {
  uint32_t carry = 0;
  for (int i = NI - 1; i >= 2; --i) {
    uint32_t y = static_cast<uint32_t>(a[i]) + b[i] + carry;
    carry = y >> 16;
    b[i] = static_cast<uint16_t>(y);
  }
}

// Computes b - a in place. A negative word difference wraps, and bit 16 of it is the borrow; the
// final borrow is dropped, so b must not be smaller than a.
void esubm(const uint16_t *a, uint16_t *b) {
  uint32_t borrow = 0;
  for (int i = NI - 1; i >= 2; --i) {
    uint32_t y = static_cast<uint32_t>(b[i]) - a[i] - borrow;
    borrow = (y >> 16) & 1;
    b[i] = static_cast<uint16_t>(y);
  }
}

// Positive n shifts up and negative n shifts down, by words, then bytes, then bits: 29 is done as
// 16 + 8 + 5. The result is 1 if a set bit fell off the low end; bits leaving the top are not
// reported.
int eshift(uint16_t *x, int n) {
  unsigned lost = 0;
  if (n < 0) {
    n = -n;
    while (n >= 16) {
      lost |= x[NI - 1];
      eshdn6(x);
      n -= 16;
    }
    while (n >= 8) {
      lost |= x[NI - 1] & 0xff;
      eshdn8(x);
      n -= 8;
    }
    while (n > 0) {
      lost |= x[NI - 1] & 1;
      eshdn1(x);
      n -= 1;
    }
  } else {
    while (n >= 16) {
      eshup6(x);
      n -= 16;
    }
    while (n >= 8) {
      eshup8(x);
      n -= 8;
    }
    while (n > 0) {
      eshup1(x);
      n -= 1;
    }
  }
  return lost != 0;
}

// Brings the leading bit to the top of word 3 and returns the net shift upwards, which the caller
// subtracts from the exponent. A carry in word 2 is shifted down and counts as negative: word 2
// equal to 1 returns -1.
int enormlz(uint16_t *x) {
  int sc = 0;
  if (x[2] != 0) {
    if (x[2] >= 0x100) {
      eshdn8(x);
      sc -= 8;
    }
    while (x[2] != 0) {
      eshdn1(x);
      sc -= 1;
      if (sc < -NBITS) {
        mtherr("enormlz", 3);
        return sc;
      }
    }
    return sc;
  }
  if (x[3] & 0x8000)
    return 0;
  while (x[3] == 0) {
    eshup6(x);
    sc += 16;
    // A zero significand ends here with a count above NBITS, which emdnorm takes as the sign of a
    // zero.
    if (sc > NBITS)
      return sc;
  }
  while ((x[3] & 0xff00) == 0) {
    eshup8(x);
    sc += 8;
  }
  while ((x[3] & 0x8000) == 0) {
    eshup1(x);
    sc += 1;
    if (sc > NBITS) {
      mtherr("enormlz", 4);
      return sc;
    }
  }
  return sc;
}

void m16m(uint16_t k, const uint16_t *b, uint16_t *c) {
  uint32_t carry = 0;
  // The product is built in a temporary, so c may be the same array as b.
  uint16_t p[NI];
  for (int i = NI - 1; i >= 3; --i) {
    uint32_t t = static_cast<uint32_t>(b[i]) * k + carry;
    p[i] = static_cast<uint16_t>(t);
    carry = t >> 16;
  }
  p[2] = static_cast<uint16_t>(carry);
  for (int i = 2; i < NI; ++i)
    c[i] = p[i];
}

// Multiplies the fractions a and b word by word, lowest word of a first, moving the sum down one
// word after each step. The high part replaces b, and set bits among the words shifted out are
// reported as lost. Sign and exponent of b are carried over unchanged.
int emulm(const uint16_t *a, uint16_t *b) {
  internal_etype pprod;
  equot[0] = b[0];
  equot[1] = b[1];
  for (int i = 2; i < NI; ++i)
    equot[i] = 0;
  unsigned lost = 0;
  for (int i = NI - 1; i >= 3; --i) {
    if (a[i] != 0) {
      m16m(a[i], b, pprod);
      eaddm(pprod, equot);
    }
    lost |= equot[NI - 1];
    eshdn6(equot);
  }
  for (int i = 0; i < NI; ++i)
    b[i] = equot[i];
  return lost != 0;
}

// Long division of b by a in 16-bit digits. The divisor must be normalised, since the digit
// estimate divides by its top word alone.
int edivm(const uint16_t *a, uint16_t *b) {
  internal_etype prod;
  equot[0] = b[0];
  equot[1] = b[1];
  for (int i = 2; i < NI; ++i)
    equot[i] = 0;
  // Halving makes b smaller than a, so the digit for word 2 is 0 and the quotient fits below the
  // overflow word. ediv makes up for it by adding EXONE rather than EXONE - 1 to the exponent.
  eshdn1(b);
  uint32_t d = a[3];
  for (int i = 2; i < NI; ++i) {
    uint32_t t = (static_cast<uint32_t>(b[2]) << 16) | b[3];
    uint32_t q = d * 0xffff < t ? 0xffff : t / d;
    if (q != 0) {
      m16m(static_cast<uint16_t>(q), a, prod);
      // With a normalised divisor the estimate is at most 2 too large, so two corrections are
      // enough.
      for (int fix = 0; fix < 2 && ecmpm(prod, b) > 0; ++fix) {
        esubm(a, prod);
        --q;
      }
      esubm(prod, b);
    }
    equot[i] = static_cast<uint16_t>(q);
    eshup6(b);
  }
  unsigned lost = 0;
  // What is left of the dividend is the remainder; if it is not zero, the quotient is inexact.
  for (int i = 2; i < NI; ++i)
    lost |= b[i];
  for (int i = 0; i < NI; ++i)
    b[i] = equot[i];
  return lost != 0;
}

// ---- Normalisation and rounding ----

void emdnorm(uint16_t *s, int lost, int subflag, int32_t exp, int round) {
  int j = enormlz(s);
  exp -= j;
  if (j > NBITS && exp < 32767) {
    ecleazs(s);
    return;
  }
  if (exp < 0) {
    if (exp < -NBITS) {
      ecleazs(s);
      return;
    }
    // A negative exponent cannot be stored, so the significand moves down by that many bits, and
    // what falls off joins the lost bits.
    if (eshift(s, static_cast<int>(exp)))
      lost = 1;
  }
  if (round != 0) {
    if (rndprc != rlast)
      set_rounding_parameters();
    // The formats with a hidden leading bit (and the 80-bit format in
    // little-endian layout) keep one bit less when denormal.
    bool preshift = exp <= 0 && rndprc != NBITS && (rndprc != 64 || !real_target_big_endian());
    if (preshift) {
      lost |= s[NI - 1] & 1;
      eshdn1(s);
    }
    if (!rnone) {
      unsigned r = s[rw] & rmsk;
      if (rndprc < NBITS) {
        for (int i = rw + 1; i < NI; ++i) {
          if (s[i] != 0)
            r |= 1;
          s[i] = 0;
        }
      }
      s[rw] &= static_cast<uint16_t>(~rmsk);
      if (r & rmbit) {
        bool up = true;
        if (r == rmbit) {
          // An exact half rounds to even: at 24 bits, word 4 equal to 0x0180 becomes 0x0200, while
          // 0x0080 becomes 0. If bits were lost, the true value is above the half after an
          // addition and below it after a subtraction.
          if (lost == 0)
            up = (s[re] & rebit) != 0;
          else
            up = subflag == 0;
        }
        if (up)
          eaddm(rbit, s);
      }
    }
    if (preshift)
      eshup1(s);
    // Rounding up a significand of all ones carries into the overflow word, so it is halved and
    // the exponent raised.
    if (s[2] != 0) {
      eshdn1(s);
      exp += 1;
    }
  }
  // Must come before the overflow case: a nonzero guard word would make an infinity look like a
  // NaN to emovo.
  s[NI - 1] = 0;
  if (exp >= 32767) {
    s[1] = 32767;
    for (int i = 2; i < NI - 1; ++i)
      s[i] = 0;
    if (extra_warnings)
      warning("floating point overflow");
    return;
  }
  s[1] = exp < 0 ? 0 : static_cast<uint16_t>(exp);
}

// ---- Arithmetic ----

void esub(const uint16_t *a, const uint16_t *b, uint16_t *c) {
  if (eisnan(a)) {
    emov(a, c);
    return;
  }
  if (eisnan(b)) {
    emov(b, c);
    return;
  }
  if (eisinf(a) && eisinf(b) && eisneg(a) == eisneg(b)) {
    mtherr("esub", 7);
    enan(c, 0);
    return;
  }
  subflg = 1;
  eadd1(a, b, c);
}

void eadd(const uint16_t *a, const uint16_t *b, uint16_t *c) {
  if (eisnan(a)) {
    emov(a, c);
    return;
  }
  if (eisnan(b)) {
    emov(b, c);
    return;
  }
  if (eisinf(a) && eisinf(b) && eisneg(a) != eisneg(b)) {
    mtherr("esub", 7);
    enan(c, 0);
    return;
  }
  subflg = 0;
  eadd1(a, b, c);
}

void emul(const uint16_t *a, const uint16_t *b, uint16_t *c) {
  int sign = eisneg(a) != eisneg(b);
  if (eisnan(a)) {
    emov(a, c);
    return;
  }
  if (eisnan(b)) {
    emov(b, c);
    return;
  }
  if ((eisinf(a) && eiszero(b)) || (eisinf(b) && eiszero(a))) {
    mtherr("emul", 7);
    enan(c, sign);
    return;
  }
  if (eisinf(a) || eisinf(b)) {
    einfin(c);
    setsign(c, sign);
    return;
  }
  internal_etype ai, bi;
  emovi(a, ai);
  emovi(b, bi);
  int32_t lta = ai[1];
  int32_t ltb = bi[1];
  if (ai[1] == 0) {
    if (eisignzero(ai)) {
      eclear(c);
      setsign(c, sign);
      return;
    }
    // A denormal is normalised first, and its exponent goes below zero to match; this is why the
    // exponents are held in signed 32-bit variables.
    lta -= enormlz(ai);
  }
  if (bi[1] == 0) {
    if (eisignzero(bi)) {
      eclear(c);
      setsign(c, sign);
      return;
    }
    ltb -= enormlz(bi);
  }
  int lost = emulm(ai, bi);
  // Each exponent includes the bias EXONE - 1, so one bias is taken off the sum. For 1 times 1 the
  // fractions 1/2 give 1/4 with exponent EXONE + 1, and normalising by one place returns EXONE.
  emdnorm(bi, lost, 0, lta + ltb - (EXONE - 1), 64);
  emovo(bi, c);
  setsign(c, sign);
}

// Computes c = b / a, with the divisor first. A zero divided by zero, or an infinity by an
// infinity, is a NaN; any other division by zero gives a signed infinity and reports an error.
void ediv(const uint16_t *a, const uint16_t *b, uint16_t *c) {
  int sign = eisneg(a) != eisneg(b);
  if (eisnan(a)) {
    emov(a, c);
    return;
  }
  if (eisnan(b)) {
    emov(b, c);
    return;
  }
  if ((eiszero(a) && eiszero(b)) || (eisinf(a) && eisinf(b))) {
    mtherr("ediv", 7);
    enan(c, sign);
    return;
  }
  if (eisinf(b)) {
    einfin(c);
    setsign(c, sign);
    return;
  }
  if (eisinf(a)) {
    eclear(c);
    setsign(c, sign);
    return;
  }
  internal_etype ai, bi;
  emovi(a, ai);
  emovi(b, bi);
  int32_t lta = ai[1];
  int32_t ltb = bi[1];
  if (bi[1] == 0) {
    if (eisignzero(bi)) {
      eclear(c);
      setsign(c, sign);
      return;
    }
    ltb -= enormlz(bi);
  }
  if (ai[1] == 0) {
    if (eisignzero(ai)) {
      eclear(c);
      einfin(c);
      setsign(c, sign);
      mtherr("ediv", 2);
      return;
    }
    lta -= enormlz(ai);
  }
  int lost = edivm(ai, bi);
  emdnorm(bi, lost, 0, ltb - lta + EXONE, 64);
  emovo(bi, c);
  setsign(c, sign);
}

// Returns 1, 0 or -1 as a is above, equal to or below b, and -2 if either is a NaN. The unpacked
// words run from most to least significant, so the first difference decides, with the answer
// reversed for negative numbers. Zeros of either sign are equal.
int ecmp(const uint16_t *a, const uint16_t *b) {
  if (eisnan(a) || eisnan(b))
    return -2;
  internal_etype ai, bi;
  emovi(a, ai);
  emovi(b, bi);
  if (ai[0] != bi[0]) {
    bool both_zero = true;
    for (int i = 1; i < NI - 1; ++i)
      if (ai[i] != 0 || bi[i] != 0)
        both_zero = false;
    if (both_zero)
      return 0;
    return ai[0] == 0 ? 1 : -1;
  }
  int m = ai[0] == 0 ? 1 : -1;
  for (int i = 0; i < NI - 1; ++i)
    if (ai[i] != bi[i])
      return ai[i] > bi[i] ? m : -m;
  return 0;
}

void efloor(const uint16_t *x, uint16_t *y) {
  etype f;
  emov(x, f);
  // Number of integer bits: 1 for the value 1, and 0 or less for magnitudes below 1.
  int e = (f[etype_words - 1] & 0x7fff) - (EXONE - 1);
  if (e <= 0) {
    eclear(y);
  } else {
    emov(f, y);
    int n = NBITS - e;
    if (n <= 0)
      return;
    int i = 0;
    // Clears the n fraction bits, lowest word first: for n = 20, word 0 becomes 0 and word 1 is
    // masked with bmask[4].
    while (n >= 16) {
      y[i++] = 0;
      n -= 16;
    }
    y[i] &= bmask[n];
  }
  // Clearing bits rounds towards zero, so a negative number that lost a fraction needs one more
  // subtracted: -2.5 is cut to -2 and becomes -3. The copy in f allows x and y to be the same
  // array.
  if (eisneg(f)) {
    for (int i = 0; i < etype_words - 1; ++i) {
      if (f[i] != y[i]) {
        esub(eone, y, y);
        break;
      }
    }
  }
}

void eldexp(const uint16_t *x, int n, uint16_t *y) {
  internal_etype xi;
  emovi(x, xi);
  // Going through emdnorm rather than editing the exponent makes results out of range turn into
  // infinities, denormals or zeros.
  emdnorm(xi, 0, 0, static_cast<int32_t>(xi[1]) + n, 64);
  emovo(xi, y);
}

// Rounds to the nearest integer with halves going up: 2.5 gives 3 and -2.5 gives -2.
void eround(const uint16_t *x, uint16_t *y) {
  eadd(ehalf, x, y);
  efloor(y, y);
}

// Splits x into y in [1/2, 1) and a power of two, so that 8 gives 0.5 and exponent 4.
void efrexp(const uint16_t *x, int *exp, uint16_t *y) {
  internal_etype xi;
  emovi(x, xi);
  int32_t li = xi[1];
  if (li == 0)
    li -= enormlz(xi);
  xi[1] = 0x3ffe;
  emovo(xi, y);
  *exp = li - 0x3ffe;
}

// Binary long division that leaves the remainder in num. For 7 by 2, the significand 1.11 loses
// 1.0 and doubles to 1.1, then loses 1.0 and doubles to 1.0 at exponent 0: remainder 1, with
// quotient bits 11 in equot. Both arguments are modified.
void eiremain(uint16_t *den, uint16_t *num) {
  int32_t ld = den[1];
  ld -= enormlz(den);
  int32_t ln = num[1];
  ln -= enormlz(num);
  ecleaz(equot);
  while (ln >= ld) {
    uint16_t j = 0;
    if (ecmpm(den, num) <= 0) {
      esubm(den, num);
      j = 1;
    }
    eshup1(equot);
    equot[NI - 1] |= j;
    eshup1(num);
    ln -= 1;
  }
  // Normalises without rounding, since the subtractions above were exact.
  emdnorm(num, 0, 0, ln, 0);
}

// Computes the remainder of b divided by a, with the divisor first. A zero divisor or an infinite
// dividend gives NaN.
void eremain(const uint16_t *a, const uint16_t *b, uint16_t *c) {
  if (eisnan(a) || eisnan(b)) {
    enan(c, 0);
    return;
  }
  if (eiszero(a) || eisinf(b)) {
    mtherr("eremain", 2);
    enan(c, 0);
    return;
  }
  internal_etype den, num;
  emovi(a, den);
  emovi(b, num);
  eiremain(den, num);
  // The remainder has the sign of the dividend.
  num[0] = eisneg(b) ? 0xffff : 0;
  emovo(num, c);
}

void esqrt(const uint16_t *x, uint16_t *y) {
  if (eisnan(x) || eiszero(x)) {
    emov(x, y);
    return;
  }
  if (eisneg(x)) {
    mtherr("esqrt", 1);
    eclear(y);
    return;
  }
  if (eisinf(x)) {
    emov(x, y);
    return;
  }
  internal_etype xx;
  emovi(x, xx);
  int32_t e = xx[1];
  if (e == 0)
    e -= enormlz(xx);
  // x = f * 2^k with f in [1/2, 1); make k even.
  int32_t k = e - (EXONE - 1);
  // Halving f while adding one to k keeps the value. For 4, f = 1/2 and k = 3 become 1/4 and 4, so
  // the root is 1/2 times 2 squared, which is 2.
  if (k & 1) {
    eshdn1(xx);
    k += 1;
  }
  // Restoring square root, two radicand bits per result bit: n result bits
  // give a root in [2^(n-1), 2^n).
  int n = (rndprc < NBITS ? rndprc : NBITS) + 2;
  internal_etype q, r, t;
  ecleaz(q);
  ecleaz(r);
  for (int i = 0; i < n; ++i) {
    eshup1(xx);
    eshup1(xx);
    uint16_t pair = xx[2] & 3;
    xx[2] = 0;
    eshup1(r);
    eshup1(r);
    r[NI - 1] |= pair;
    for (int j = 0; j < NI; ++j)
      t[j] = q[j];
    // The trial value is 4q + 1, the amount by which appending a 1 bit to the root q raises its
    // square. With radicand bits 10 01, which is 9, the first step leaves r = 1 and q = 1; the
    // second has r = 5 and trial 5, giving q = 3 and no remainder.
    eshup1(t);
    eshup1(t);
    t[NI - 1] |= 1;
    eshup1(q);
    if (ecmpm(t, r) <= 0) {
      esubm(t, r);
      q[NI - 1] |= 1;
    }
  }
  int lost = !eisignzero(r) || !eisignzero(xx);
  // q * 2^-n * 2^(k/2), with the unit of q at bit 0 of word 8.
  emdnorm(q, lost, 0, 16383 + 95 + k / 2 - n, 64);
  emovo(q, y);
}

// Records an error and lets the caller go on with its substitute result. The warning depends on
// extra_warnings, but merror is set either way; codes outside 1 to 7 count as unknown and store 1.
void mtherr(const char *name, int code) {
  if (code <= 0 || code > 7)
    code = 0;
  char text[80];
  std::snprintf(text, sizeof text, " %s %s error", name, ermsg[code]);
  if (extra_warnings)
    warning("%s", text);
  merror = code + 1;
}
