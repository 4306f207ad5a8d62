/* Standard output: putchar, puts and printf over a line buffer. */
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include "rt.h"

static char out_buf[1024];
static int out_len;

void __rt_flush(void) {
  int done = 0;
  while (done < out_len) {
    int n = __rt_syscall(SYS_WRITE, 1, (int)(out_buf + done), out_len - done);
    if (n <= 0)
      break;
    done += n;
  }
  out_len = 0;
}

int putchar(int c) {
  out_buf[out_len++] = (char)c;
  if (out_len == (int)sizeof out_buf || (unsigned char)c == '\n')
    __rt_flush();
  return (unsigned char)c;
}

int puts(const char *s) {
  while (*s != '\0')
    putchar(*s++);
  putchar('\n');
  return 0;
}

/* ---- printf ---- */

/* Characters written by the printf call in progress. */
static int written;

static void out(int c) {
  putchar(c);
  written++;
}

static void out_repeat(int c, int n) {
  while (n-- > 0)
    out(c);
}

static void out_text(const char *s, int n) {
  while (n-- > 0)
    out(*s++);
}

/* One conversion specification. */
struct spec {
  int minus, plus, space, alt, zero;
  int width;     /* 0 when absent */
  int precision; /* -1 when absent */
  int conv;      /* the conversion letter */
};

/* A field is: padding spaces, a prefix (sign, "0x"), padding zeros, the
   body, trailing spaces under '-'.  LEN counts prefix and body; padding with
   zeros happens only under '0' where the conversion allows it. */
static void begin_field(const struct spec *sp, int len, const char *prefix, int zero_ok) {
  int pad = sp->width - len;
  int zeros = !sp->minus && sp->zero && zero_ok;
  if (!sp->minus && !zeros)
    out_repeat(' ', pad);
  out_text(prefix, (int)strlen(prefix));
  if (zeros)
    out_repeat('0', pad);
}

static void end_field(const struct spec *sp, int len) {
  if (sp->minus)
    out_repeat(' ', sp->width - len);
}

static const char *sign_prefix(const struct spec *sp, int negative) {
  if (negative)
    return "-";
  if (sp->plus)
    return "+";
  if (sp->space)
    return " ";
  return "";
}

/* Divides the 64-bit value HI:LO by BASE (at most 16) in place, 16 bits at
   a time so that every step fits in 32 bits; returns the remainder. */
static unsigned divide_small(unsigned *hi, unsigned *lo, unsigned base) {
  unsigned h = *hi;
  unsigned l = *lo;
  unsigned r, t, q1, q0;
  *hi = h / base;
  r = h % base;
  t = (r << 16) | (l >> 16);
  q1 = t / base;
  r = t % base;
  t = (r << 16) | (l & 0xffff);
  q0 = t / base;
  r = t % base;
  *lo = (q1 << 16) | q0;
  return r;
}

/* d i u o x X p: the magnitude HI:LO, NEGATIVE for a signed negative value. */
static void format_integer(const struct spec *sp, unsigned hi, unsigned lo, int negative) {
  char digits[24];
  const char *letters = sp->conv == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
  unsigned base = 10;
  int n = 0;
  int zeros = 0;
  int nonzero = hi != 0 || lo != 0;
  const char *prefix = "";
  int len, i;

  if (sp->conv == 'o')
    base = 8;
  else if (sp->conv == 'x' || sp->conv == 'X' || sp->conv == 'p')
    base = 16;
  while (hi != 0 || lo != 0)
    digits[n++] = letters[divide_small(&hi, &lo, base)];
  if (n == 0 && sp->precision != 0)
    digits[n++] = '0';
  if (sp->precision > n)
    zeros = sp->precision - n;
  if (sp->conv == 'd' || sp->conv == 'i')
    prefix = sign_prefix(sp, negative);
  else if (sp->conv == 'o' && sp->alt && zeros == 0 && (n == 0 || digits[n - 1] != '0'))
    zeros = 1;
  else if (sp->conv == 'p' || (sp->alt && nonzero && sp->conv == 'x'))
    prefix = "0x";
  else if (sp->alt && nonzero && sp->conv == 'X')
    prefix = "0X";

  len = (int)strlen(prefix) + zeros + n;
  begin_field(sp, len, prefix, sp->precision < 0);
  out_repeat('0', zeros);
  for (i = n - 1; i >= 0; i--)
    out(digits[i]);
  end_field(sp, len);
}

static void format_text(const struct spec *sp, const char *s, int n) {
  begin_field(sp, n, "", 0);
  out_text(s, n);
  end_field(sp, n);
}

/* ---- floating point ----

   A finite double is m * 2^e with integer m.  Its exact decimal expansion
   comes from the integer m * 2^e (e >= 0) or m * 5^-e (e < 0, the decimal
   point then -e digits from the right), computed with 16-bit limbs so that
   every product fits in 32 bits.  Rounding works on the exact digits, to
   nearest with ties to even. */

#define LIMBS 170     /* m * 5^1074 needs 160 limbs of 16 bits */
#define MAX_DIGITS 800 /* and at most 767 decimal digits */

struct decimal {
  int n;   /* digits held, the last one nonzero; 0 for zero */
  int exp; /* the value is 0.d[0]d[1]... times 10^exp */
  char d[MAX_DIGITS];
};

struct bignum {
  int n; /* limbs in use, least significant first */
  unsigned limb[LIMBS];
};

static void big_mul_small(struct bignum *b, unsigned m) {
  unsigned carry = 0;
  int i;
  for (i = 0; i < b->n; i++) {
    unsigned v = b->limb[i] * m + carry;
    b->limb[i] = v & 0xffff;
    carry = v >> 16;
  }
  while (carry != 0) {
    b->limb[b->n++] = carry & 0xffff;
    carry >>= 16;
  }
}

static void big_shift_left(struct bignum *b, int bits) {
  int whole = bits / 16;
  int i;
  unsigned carry = 0;
  bits %= 16;
  for (i = 0; i < b->n; i++) {
    unsigned v = (b->limb[i] << bits) | carry;
    b->limb[i] = v & 0xffff;
    carry = v >> 16;
  }
  if (carry != 0)
    b->limb[b->n++] = carry;
  for (i = b->n - 1; i >= 0; i--)
    b->limb[i + whole] = b->limb[i];
  for (i = 0; i < whole; i++)
    b->limb[i] = 0;
  b->n += whole;
}

/* Divides by 10000 in place; returns the remainder. */
static unsigned big_div_10000(struct bignum *b) {
  unsigned r = 0;
  int i;
  for (i = b->n - 1; i >= 0; i--) {
    unsigned v = (r << 16) | b->limb[i];
    b->limb[i] = v / 10000;
    r = v % 10000;
  }
  while (b->n > 0 && b->limb[b->n - 1] == 0)
    b->n--;
  return r;
}

/* The exact digits of the finite nonnegative double whose high word (sign
   cleared) is HI and low word LO. */
static void to_decimal(unsigned hi, unsigned lo, struct decimal *x) {
  static struct bignum b;
  static char rev[MAX_DIGITS + 4];
  int biased = (int)((hi >> 20) & 0x7ff);
  unsigned mhi = hi & 0xfffff;
  int e, point = 0, nd = 0, i;

  x->n = 0;
  x->exp = 0;
  if (biased == 0)
    biased = 1; /* subnormal: no hidden bit */
  else
    mhi |= 0x100000;
  if (mhi == 0 && lo == 0)
    return;
  e = biased - 1075;
  b.limb[0] = lo & 0xffff;
  b.limb[1] = lo >> 16;
  b.limb[2] = mhi & 0xffff;
  b.limb[3] = mhi >> 16;
  b.n = 4;
  while (b.limb[b.n - 1] == 0)
    b.n--;
  if (e > 0) {
    big_shift_left(&b, e);
  } else if (e < 0) {
    point = -e;
    for (i = point; i >= 6; i -= 6)
      big_mul_small(&b, 15625); /* 5^6 */
    while (i-- > 0)
      big_mul_small(&b, 5);
  }
  while (b.n > 0) {
    unsigned r = big_div_10000(&b);
    for (i = 0; i < 4; i++) {
      rev[nd++] = (char)(r % 10);
      r /= 10;
    }
  }
  while (nd > 0 && rev[nd - 1] == 0)
    nd--;
  x->exp = nd - point;
  for (i = 0; i < nd; i++)
    x->d[i] = rev[nd - 1 - i];
  x->n = nd;
  while (x->n > 0 && x->d[x->n - 1] == 0)
    x->n--;
}

static int digit_at(const struct decimal *x, int i) {
  return i >= 0 && i < x->n ? x->d[i] : 0;
}

/* Rounds X to its first K digits. */
static void round_digits(struct decimal *x, int k) {
  int up, i;
  if (k >= x->n)
    return;
  if (k < 0) {
    x->n = 0;
    return;
  }
  if (x->d[k] != 5)
    up = x->d[k] > 5;
  else if (k + 1 < x->n)
    up = 1; /* the digits after the 5 are not all zero */
  else
    up = k > 0 && (x->d[k - 1] & 1);
  x->n = k;
  if (up) {
    i = k - 1;
    while (i >= 0 && x->d[i] == 9)
      i--;
    if (i < 0) {
      x->d[0] = 1;
      x->n = 1;
      x->exp++;
    } else {
      x->d[i]++;
      x->n = i + 1;
    }
  }
  while (x->n > 0 && x->d[x->n - 1] == 0)
    x->n--;
}

/* Precisions beyond this show only zeros after the exact digits. */
#define PRECISION_CAP 2000

static void format_fixed(const struct spec *sp, struct decimal *x, int precision,
                         const char *prefix) {
  int point = precision > 0 || sp->alt;
  int len, i;
  round_digits(x, precision > PRECISION_CAP ? x->n : x->exp + precision);
  len = (int)strlen(prefix) + (x->n > 0 && x->exp > 0 ? x->exp : 1) + point + precision;
  begin_field(sp, len, prefix, 1);
  if (x->n > 0 && x->exp > 0) {
    for (i = 0; i < x->exp; i++)
      out('0' + digit_at(x, i));
  } else {
    out('0');
  }
  if (point)
    out('.');
  for (i = 0; i < precision; i++)
    out('0' + (x->n > 0 ? digit_at(x, x->exp + i) : 0));
  end_field(sp, len);
}

static void format_exponent(const struct spec *sp, struct decimal *x, int precision,
                            const char *prefix) {
  int point = precision > 0 || sp->alt;
  int e10, mag, edigits, len, i;
  char ebuf[8];
  round_digits(x, precision > PRECISION_CAP ? x->n : precision + 1);
  e10 = x->n > 0 ? x->exp - 1 : 0;
  mag = e10 < 0 ? -e10 : e10;
  edigits = 0;
  do {
    ebuf[edigits++] = (char)('0' + mag % 10);
    mag /= 10;
  } while (mag != 0);
  if (edigits < 2)
    ebuf[edigits++] = '0';
  len = (int)strlen(prefix) + 1 + point + precision + 2 + edigits;
  begin_field(sp, len, prefix, 1);
  out('0' + digit_at(x, 0));
  if (point)
    out('.');
  for (i = 1; i <= precision; i++)
    out('0' + digit_at(x, i));
  out(sp->conv == 'E' || sp->conv == 'G' ? 'E' : 'e');
  out(e10 < 0 ? '-' : '+');
  while (edigits > 0)
    out(ebuf[--edigits]);
  end_field(sp, len);
}

static void format_double(const struct spec *sp, double value) {
  static struct decimal x;
  union __rt_dword v;
  unsigned hi, lo;
  const char *prefix;
  int upper = sp->conv == 'F' || sp->conv == 'E' || sp->conv == 'G';
  int precision = sp->precision < 0 ? 6 : sp->precision;

  v.d = value;
  hi = v.w.hi;
  lo = v.w.lo;
  prefix = sign_prefix(sp, (hi >> 31) != 0);
  hi &= 0x7fffffff;
  if ((hi >> 20) == 0x7ff) {
    const char *body = (hi & 0xfffff) != 0 || lo != 0 ? (upper ? "NAN" : "nan")
                                                      : (upper ? "INF" : "inf");
    int len = (int)strlen(prefix) + 3;
    begin_field(sp, len, prefix, 0);
    out_text(body, 3);
    end_field(sp, len);
    return;
  }
  to_decimal(hi, lo, &x);
  if (sp->conv == 'f' || sp->conv == 'F') {
    format_fixed(sp, &x, precision, prefix);
  } else if (sp->conv == 'e' || sp->conv == 'E') {
    format_exponent(sp, &x, precision, prefix);
  } else {
    /* %g: P significant digits, fixed notation when the decimal exponent X
       of the rounded value satisfies -4 <= X < P, and without '#' no
       trailing zeros. */
    int p = precision == 0 ? 1 : precision;
    int e10;
    if (p > PRECISION_CAP)
      p = PRECISION_CAP;
    round_digits(&x, p);
    e10 = x.n > 0 ? x.exp - 1 : 0;
    if (e10 < p && e10 >= -4) {
      int fraction = p - 1 - e10;
      if (!sp->alt && fraction > x.n - x.exp)
        fraction = x.n - x.exp > 0 ? x.n - x.exp : 0;
      format_fixed(sp, &x, fraction, prefix);
    } else {
      int fraction = p - 1;
      if (!sp->alt && fraction > x.n - 1)
        fraction = x.n > 1 ? x.n - 1 : 0;
      format_exponent(sp, &x, fraction, prefix);
    }
  }
}

/* ---- the format loop ---- */

static int vformat(const char *f, va_list ap) {
  written = 0;
  for (; *f != '\0'; f++) {
    struct spec sp;
    int size = 0; /* -2 hh, -1 h, 0 int, 1 l, 2 ll, 3 L */
    if (*f != '%') {
      out(*f);
      continue;
    }
    f++;
    memset(&sp, 0, sizeof sp);
    sp.precision = -1;
    for (;; f++) {
      if (*f == '-')
        sp.minus = 1;
      else if (*f == '+')
        sp.plus = 1;
      else if (*f == ' ')
        sp.space = 1;
      else if (*f == '#')
        sp.alt = 1;
      else if (*f == '0')
        sp.zero = 1;
      else
        break;
    }
    if (*f == '*') {
      sp.width = va_arg(ap, int);
      if (sp.width < 0) {
        sp.minus = 1;
        sp.width = -sp.width;
      }
      f++;
    } else {
      while (*f >= '0' && *f <= '9')
        sp.width = sp.width * 10 + (*f++ - '0');
    }
    if (*f == '.') {
      f++;
      sp.precision = 0;
      if (*f == '*') {
        sp.precision = va_arg(ap, int);
        if (sp.precision < 0)
          sp.precision = -1;
        f++;
      } else {
        while (*f >= '0' && *f <= '9')
          sp.precision = sp.precision * 10 + (*f++ - '0');
      }
    }
    for (;; f++) {
      if (*f == 'h')
        size--;
      else if (*f == 'l')
        size++;
      else if (*f == 'L')
        size = 3;
      else if (*f == 'z' || *f == 't')
        size = 0; /* size_t and ptrdiff_t are int-sized */
      else
        break;
    }
    sp.conv = *f;
    switch (*f) {
    case 'd':
    case 'i':
      if (size >= 2) {
        union __rt_dword v;
        v.s = va_arg(ap, long long);
        if ((v.w.hi >> 31) != 0)
          format_integer(&sp, ~v.w.hi + (v.w.lo == 0), 0u - v.w.lo, 1);
        else
          format_integer(&sp, v.w.hi, v.w.lo, 0);
      } else {
        int n = va_arg(ap, int);
        if (size == -1)
          n = (short)n;
        else if (size <= -2)
          n = (signed char)n;
        format_integer(&sp, 0, n < 0 ? 0u - (unsigned)n : (unsigned)n, n < 0);
      }
      break;
    case 'u':
    case 'o':
    case 'x':
    case 'X':
      if (size >= 2) {
        union __rt_dword v;
        v.u = va_arg(ap, unsigned long long);
        format_integer(&sp, v.w.hi, v.w.lo, 0);
      } else {
        unsigned n = va_arg(ap, unsigned);
        if (size == -1)
          n = (unsigned short)n;
        else if (size <= -2)
          n = (unsigned char)n;
        format_integer(&sp, 0, n, 0);
      }
      break;
    case 'p': {
      void *p = va_arg(ap, void *);
      if (p == 0)
        format_text(&sp, "(nil)", 5);
      else
        format_integer(&sp, 0, (unsigned)p, 0);
      break;
    }
    case 'c': {
      char c = (char)va_arg(ap, int);
      format_text(&sp, &c, 1);
      break;
    }
    case 's': {
      const char *s = va_arg(ap, const char *);
      int n = 0;
      if (s == 0)
        s = "(null)";
      while (s[n] != '\0' && (sp.precision < 0 || n < sp.precision))
        n++;
      format_text(&sp, s, n);
      break;
    }
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
      format_double(&sp, va_arg(ap, double));
      break;
    case '%':
      out('%');
      break;
    default:
      /* Not a conversion: show it as written. */
      out('%');
      if (*f == '\0')
        return written;
      out(*f);
      break;
    }
  }
  return written;
}

int printf(const char *format, ...) {
  va_list ap;
  int n;
  va_start(ap, format);
  n = vformat(format, ap);
  va_end(ap);
  return n;
}
