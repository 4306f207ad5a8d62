// Decimal text to the extended format and the IEEE images, with a single
// rounding into the destination precision, and the extended format to
// "%e"-style text.

#include <cstdio>
#include <cstdlib>

#include "base/services.h"
#include "real/real-internal.h"

namespace {

// Largest number of digits after the point etoasc writes.
constexpr int NDEC = 23;
// The power-of-ten tables cover exponents up to 2^13 - 1.
constexpr int MAXP = 4096;
constexpr int NTEN = 12;
// Largest power of ten below the format's largest finite value.
constexpr int MAXTEN = 4932;

char wstring[80];

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// x = x * 10 on the integer significand of an internal value.
void mul10(uint16_t *x) {
  internal_etype t;
  eshup1(x);
  emovz(x, t);
  eshup1(t);
  eshup1(t);
  eaddm(t, x);
}

} // namespace

void asctoeg(const char *ss, uint16_t *y, int oprec) {
  // Leading blanks are skipped.
  const char *s = ss;
  while (*s == ' ')
    ++s;

  int rndsav = rndprc;
  rndprc = NBITS;
  internal_etype yy, xt, tt;
  ecleaz(yy);
  int lost = 0;
  uint16_t nsign = 0;
  bool decflg = false, sgnflg = false, trail = false;
  int32_t nexp = 0;
  int32_t exp = 0;
  int prec = 0;
  int32_t lexp = 0;
  int k = 0;
  // The text is read in place, whatever its length.  Once trail is set, the
  // trailing zeros after the point, [zlo, zhi) of the text, read as the
  // marker 'z' and are skipped.
  const char *zlo = nullptr, *zhi = nullptr;
  const char *p = s;

  for (;; ++p) {
    char c = (trail && p >= zlo && p < zhi) ? 'z' : *p;
    if (is_digit(c)) {
      if (c == '0' && prec == 0 && !decflg)
        continue;
      if (decflg && !trail) {
        const char *sp = p;
        while (is_digit(*sp))
          ++sp;
        int after = *sp & 0x7f;
        if (!(after == 'e' || after == 'E' || after == '\0' || after == '\n' || after == '\r' ||
              after == ' ' || after == ','))
          goto error;
        zhi = sp;
        while (sp > p && sp[-1] == '0')
          --sp;
        zlo = sp;
        trail = true;
        if (p >= zlo && p < zhi)
          continue;
      }
      if (yy[2] == 0) {
        if (decflg)
          nexp += 1;
        mul10(yy);
        ecleaz(xt);
        xt[NI - 2] = static_cast<uint16_t>(c - '0');
        eaddm(xt, yy);
      } else {
        lost |= c - '0';
        if (!decflg)
          nexp -= 1;
      }
      ++prec;
      continue;
    }
    switch (c) {
    case 'z':
      continue;
    case 'E':
    case 'e':
      goto expnt;
    case '.':
      if (decflg)
        goto error;
      decflg = true;
      continue;
    case '-':
      nsign = 0xffff;
      if (sgnflg)
        goto error;
      sgnflg = true;
      continue;
    case '+':
      if (sgnflg)
        goto error;
      sgnflg = true;
      continue;
    case ',':
    case ' ':
    case '\0':
    case '\n':
    case '\r':
      goto daldone;
    case 'i':
    case 'I':
      goto infinite;
    default:
      goto error;
    }
  }

error:
  einan(yy);
  goto aexit;

infinite:
  ecleaz(yy);
  yy[1] = 0x7fff;
  goto aexit;

zero:
  ecleaz(yy);
  goto aexit;

expnt : {
  bool negative = false;
  ++p;
  if (*p == '-') {
    negative = true;
    ++p;
  }
  if (*p == '+')
    ++p;
  while (is_digit(*p)) {
    exp = exp * 10 + (*p - '0');
    ++p;
    if (exp > 4956) {
      if (negative)
        goto zero;
      goto infinite;
    }
  }
  if (negative)
    exp = -exp;
  if (exp > 4932)
    goto infinite;
  if (exp < -4956)
    goto zero;
}

daldone:
  // The power of ten still to apply.
  nexp = exp - nexp;
  // Fold trailing powers of ten into the integer while it fits.
  while (nexp > 0 && yy[2] == 0) {
    emovz(yy, xt);
    eshup1(xt);
    eshup1(xt);
    eaddm(yy, xt);
    eshup1(xt);
    if (xt[2] != 0)
      break;
    nexp -= 1;
    emovz(xt, yy);
  }
  k = enormlz(yy);
  if (k > NBITS) {
    ecleaz(yy);
    goto aexit;
  }
  emdnorm(yy, lost, 0, (EXONE - 1 + NBITS) - k, 64);
  // Rounding may have carried into the exponent.
  lexp = yy[1];

  // Scale by 10^nexp.  The integer is at least 1, so its product with
  // 10^4933 or more certainly overflows (and that power itself is not
  // finite, so it cannot be built); the integer is below 2^84, so its
  // quotient by 10^(4096 + 4933) or more certainly underflows (the divisor
  // left after the first division by 10^4096 must stay finite).
  k = 0;
  if (nexp > MAXTEN) {
    if (extra_warnings)
      warning("floating point overflow");
    goto infinite;
  }
  if (nexp < -(MAXP + MAXTEN))
    goto zero;
  if (nexp != 0) {
    bool negative = nexp < 0;
    if (negative) {
      nexp = -nexp;
      if (nexp > MAXP) {
        // Divide by 10^4096 first; the rest is covered by the tables.
        emovi(etens[0], tt);
        lexp -= tt[1];
        k = edivm(tt, yy);
        lexp += EXONE;
        nexp -= MAXP;
      }
    }
    etype t;
    emov(eone, t);
    int bitv = 1;
    const uint16_t *pt = etens[NTEN];
    do {
      if (bitv & nexp)
        emul(pt, t, t);
      pt -= etype_words;
      bitv += bitv;
    } while (bitv <= MAXP);
    emovi(t, tt);
    if (negative) {
      lexp -= tt[1];
      k |= edivm(tt, yy);
      lexp += EXONE;
    } else {
      lexp += tt[1];
      k |= emulm(tt, yy);
      lexp -= EXONE - 1;
    }
  }

  // Round and convert directly to the destination precision.
  if (oprec == 53)
    lexp -= EXONE - 0x3ff;
  else if (oprec == 24)
    lexp -= EXONE - 0x7f;
  rndprc = oprec;
  emdnorm(yy, k, 0, lexp, 64);

aexit:
  rndprc = rndsav;
  yy[0] = nsign;
  switch (oprec) {
  case 24:
    toe24(yy, y);
    break;
  case 53:
    toe53(yy, y);
    break;
  case 64:
    toe64(yy, y);
    break;
  case 113:
    toe113(yy, y);
    break;
  case NBITS:
    emovo(yy, y);
    break;
  default:
    internal_error("asctoeg: unhandled oprec");
  }
}

void asctoe24(const char *text, uint16_t *image) {
  asctoeg(text, image, 24);
}
void asctoe53(const char *text, uint16_t *image) {
  asctoeg(text, image, 53);
}
void asctoe64(const char *text, uint16_t *image) {
  asctoeg(text, image, 64);
}
void asctoe113(const char *text, uint16_t *image) {
  asctoeg(text, image, 113);
}
void asctoe(const char *text, uint16_t *e) {
  asctoeg(text, e, NBITS);
}

void etoasc(const uint16_t *x, char *string, int ndigs) {
  int rndsav = rndprc;
  char *s = wstring;
  char *end = wstring + sizeof wstring;
  etype y, t, u, w;
  internal_etype yy, tt;
  int32_t expon = 0;
  uint16_t sign = 0;
  int digit = 0;
  char *ss;

  if (eisnan(x)) {
    std::snprintf(wstring, sizeof wstring, " NaN ");
    goto bxit;
  }
  rndprc = NBITS;
  emov(x, y);
  if (y[etype_words - 1] & 0x8000) {
    sign = 0xffff;
    y[etype_words - 1] &= 0x7fff;
  }
  emov(eone, t);

  if (y[etype_words - 1] == 0) {
    bool nonzero = false;
    for (int i = 0; i < etype_words - 1; ++i)
      if (y[i] != 0)
        nonzero = true;
    if (!nonzero)
      goto isone;
  }
  if (y[etype_words - 1] == 0x7fff) {
    std::snprintf(wstring, sizeof wstring, sign ? " -Infinity " : " Infinity ");
    goto bxit;
  }
  if (y[etype_words - 1] != 0 && (y[etype_words - 2] & 0x8000) == 0) {
    mtherr("etoasc", 1);
    std::snprintf(wstring, sizeof wstring, "NaN");
    goto bxit;
  }

  switch (ecmp(eone, y)) {
  case 0:
    goto isone;
  case -2:
    internal_error("etoasc: unexpected -2");
  case -1: {
    // Above 1.  Strip decimal zeros from the significand read as an
    // integer.
    emov(y, u);
    u[etype_words - 1] = EXONE + NBITS - 1;
    const uint16_t *p = etens[NTEN - 4];
    for (int m = 16; m != 0; m >>= 1, p += etype_words) {
      ediv(p, u, t);
      efloor(t, w);
      bool integral = true;
      for (int j = 0; j < etype_words - 1; ++j)
        if (t[j] != w[j])
          integral = false;
      if (integral) {
        emov(t, u);
        expon += m;
      }
    }
    u[etype_words - 1] =
        static_cast<uint16_t>(u[etype_words - 1] + y[etype_words - 1] - (EXONE + NBITS - 1));
    emov(u, y);
    emov(eone, t);
    int m = MAXP;
    p = etens[0];
    while (ecmp(etens[NTEN], u) <= 0) {
      if (ecmp(p, u) <= 0) {
        ediv(p, u, u);
        emul(p, t, t);
        expon += m;
      }
      m >>= 1;
      if (m == 0)
        break;
      p += etype_words;
    }
    break;
  }
  default: {
    // Below 1.
    if (y[etype_words - 1] == 0) {
      while ((y[etype_words - 2] & 0x8000) == 0) {
        emul(etens[NTEN], y, y);
        expon -= 1;
      }
    } else {
      internal_etype wi, ui;
      emovi(y, wi);
      for (int i = 0; i < NDEC + 1; ++i) {
        if ((wi[NI - 1] & 0x7) != 0)
          break;
        // wi * 10 as wi + wi / 4 with the exponent raised by 3.
        emovz(wi, ui);
        eshdn1(ui);
        eshdn1(ui);
        eaddm(wi, ui);
        int32_t ue = static_cast<int32_t>(ui[1]) + 3;
        while (ui[2] != 0) {
          eshdn1(ui);
          ue += 1;
        }
        if (ui[NI - 1] != 0)
          break;
        if (eone[etype_words - 1] <= ue)
          break;
        ui[1] = static_cast<uint16_t>(ue);
        emovz(ui, wi);
        expon -= 1;
      }
      emovo(wi, y);
    }
    int k = -MAXP;
    const uint16_t *p = emtens[0];
    const uint16_t *r = etens[0];
    emov(y, w);
    emov(eone, t);
    while (ecmp(eone, w) > 0) {
      if (ecmp(p, w) >= 0) {
        emul(r, w, w);
        emul(r, t, t);
        expon += k;
      }
      k /= 2;
      if (k == 0)
        break;
      p += etype_words;
      r += etype_words;
    }
    ediv(t, eone, t);
    break;
  }
  }

isone:
  // The leading digit.
  emovi(t, tt);
  emovi(y, yy);
  eiremain(tt, yy);
  digit = equot[NI - 1];
  while (digit == 0) {
    bool remainder_zero = true;
    for (int i = 2; i < NI; ++i)
      if (yy[i] != 0)
        remainder_zero = false;
    if (remainder_zero)
      break;
    mul10(yy);
    eiremain(tt, yy);
    digit = equot[NI - 1];
    expon -= 1;
  }

  *s++ = sign ? '-' : ' ';
  if (ndigs < 0)
    ndigs = 0;
  if (ndigs > NDEC)
    ndigs = NDEC;
  if (digit == 10) {
    *s++ = '1';
    *s++ = '.';
    if (ndigs > 0) {
      *s++ = '0';
      ndigs -= 1;
    }
    expon += 1;
  } else {
    *s++ = static_cast<char>('0' + digit);
    *s++ = '.';
  }
  // The digits after the point, and one more for rounding.
  for (int k = 0; k <= ndigs; ++k) {
    mul10(yy);
    eiremain(tt, yy);
    *s++ = static_cast<char>('0' + equot[NI - 1]);
  }
  digit = equot[NI - 1];
  --s;
  ss = s;
  if (digit > 4) {
    bool round_up = true;
    if (digit == 5) {
      // A tie rounds to even.
      bool remainder_zero = true;
      for (int i = 2; i < NI; ++i)
        if (yy[i] != 0)
          remainder_zero = false;
      if (remainder_zero && (s[-1] & 1) == 0)
        round_up = false;
    }
    while (round_up) {
      --s;
      if (*s == '.') {
        // The carry reaches the leading digit.
        --s;
        *s = static_cast<char>(*s + 1);
        if (*s > '9') {
          *s = '1';
          expon += 1;
        }
        break;
      }
      *s = static_cast<char>(*s + 1);
      if (*s <= '9')
        break;
      *s = '0';
    }
  }
  std::snprintf(ss, static_cast<size_t>(end - ss), "e%d", static_cast<int>(expon));

bxit:
  rndprc = rndsav;
  s = wstring;
  while (*s == ' ')
    ++s;
  while ((*string++ = *s++) != '\0') {
  }
}

void e24toasc(const uint16_t *image, char *buffer, int ndigs) {
  etype e;
  e24toe(image, e);
  etoasc(e, buffer, ndigs);
}

void e53toasc(const uint16_t *image, char *buffer, int ndigs) {
  etype e;
  e53toe(image, e);
  etoasc(e, buffer, ndigs);
}

void e64toasc(const uint16_t *image, char *buffer, int ndigs) {
  etype e;
  e64toe(image, e);
  etoasc(e, buffer, ndigs);
}

void e113toasc(const uint16_t *image, char *buffer, int ndigs) {
  etype e;
  e113toe(image, e);
  etoasc(e, buffer, ndigs);
}
