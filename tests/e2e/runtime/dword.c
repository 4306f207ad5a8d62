/* Double-word integer support routines.  Compiled code calls these for
   64-bit operations the machine has no instructions for.  They work on the
   two 32-bit halves only, so that no 64-bit operation inside them calls one
   of them again; 64-bit values are only moved in and out of a union. */
#include "rt.h"

typedef union __rt_dword dword;

long long __muldi3(long long a, long long b);
long long __divdi3(long long a, long long b);
long long __moddi3(long long a, long long b);
unsigned long long __udivdi3(unsigned long long a, unsigned long long b);
unsigned long long __umoddi3(unsigned long long a, unsigned long long b);
long long __ashldi3(long long a, int count);
long long __ashrdi3(long long a, int count);
long long __lshrdi3(long long a, int count);
int __cmpdi2(long long a, long long b);
int __ucmpdi2(unsigned long long a, unsigned long long b);

/* Full 64-bit product of two 32-bit words, from 16-bit pieces. */
static void mul_words(unsigned x, unsigned y, unsigned *hi, unsigned *lo) {
  unsigned xl = x & 0xffff, xh = x >> 16;
  unsigned yl = y & 0xffff, yh = y >> 16;
  unsigned ll = xl * yl;
  unsigned lh = xl * yh;
  unsigned hl = xh * yl;
  unsigned hh = xh * yh;
  unsigned mid = (ll >> 16) + (lh & 0xffff) + (hl & 0xffff);
  *lo = (ll & 0xffff) | (mid << 16);
  *hi = hh + (lh >> 16) + (hl >> 16) + (mid >> 16);
}

static void negate(dword *v) {
  v->w.hi = ~v->w.hi + (v->w.lo == 0);
  v->w.lo = 0u - v->w.lo;
}

/* A division by zero traps the way a 32-bit one does. */
static unsigned divide_by_zero(void) {
  volatile unsigned zero = 0;
  return 1u / zero;
}

static int leading_zeros(dword v) {
  int n = 0;
  unsigned w = v.w.hi;
  if (w == 0) {
    n = 32;
    w = v.w.lo;
  }
  while ((w & 0x80000000u) == 0 && n < 64) {
    w <<= 1;
    n++;
  }
  return n;
}

/* Unsigned division of N by D, quotient in Q, remainder in R. */
static void udivmod(dword n, dword d, dword *q, dword *r) {
  int shift = 0;
  unsigned qhi = 0, qlo = 0;
  if (d.w.hi == 0 && d.w.lo == 0) {
    q->w.hi = 0;
    q->w.lo = divide_by_zero();
    r->w.hi = r->w.lo = 0;
    return;
  }
  if (n.w.hi == 0 && d.w.hi == 0) {
    q->w.hi = 0;
    q->w.lo = n.w.lo / d.w.lo;
    r->w.hi = 0;
    r->w.lo = n.w.lo % d.w.lo;
    return;
  }
  /* Shift and subtract: line the divisor's top bit up with the dividend's,
     then one quotient bit per step. */
  shift = leading_zeros(d) - leading_zeros(n);
  if (shift < 0) {
    q->w.hi = q->w.lo = 0;
    *r = n;
    return;
  }
  if (shift >= 32) {
    d.w.hi = d.w.lo << (shift - 32);
    d.w.lo = 0;
  } else if (shift > 0) {
    d.w.hi = (d.w.hi << shift) | (d.w.lo >> (32 - shift));
    d.w.lo <<= shift;
  }
  for (;;) {
    qhi = (qhi << 1) | (qlo >> 31);
    qlo <<= 1;
    if (n.w.hi > d.w.hi || (n.w.hi == d.w.hi && n.w.lo >= d.w.lo)) {
      n.w.hi = n.w.hi - d.w.hi - (n.w.lo < d.w.lo);
      n.w.lo -= d.w.lo;
      qlo |= 1;
    }
    if (shift-- == 0)
      break;
    d.w.lo = (d.w.lo >> 1) | (d.w.hi << 31);
    d.w.hi >>= 1;
  }
  q->w.hi = qhi;
  q->w.lo = qlo;
  *r = n;
}

long long __muldi3(long long a, long long b) {
  dword x, y, p;
  x.s = a;
  y.s = b;
  mul_words(x.w.lo, y.w.lo, &p.w.hi, &p.w.lo);
  p.w.hi += x.w.hi * y.w.lo + x.w.lo * y.w.hi;
  return p.s;
}

unsigned long long __udivdi3(unsigned long long a, unsigned long long b) {
  dword n, d, q, r;
  n.u = a;
  d.u = b;
  udivmod(n, d, &q, &r);
  return q.u;
}

unsigned long long __umoddi3(unsigned long long a, unsigned long long b) {
  dword n, d, q, r;
  n.u = a;
  d.u = b;
  udivmod(n, d, &q, &r);
  return r.u;
}

/* Signed division truncates towards zero: the quotient is negative when the
   signs differ, the remainder takes the dividend's sign. */
long long __divdi3(long long a, long long b) {
  dword n, d, q, r;
  int negative = 0;
  n.s = a;
  d.s = b;
  if ((n.w.hi >> 31) != 0) {
    negate(&n);
    negative = 1;
  }
  if ((d.w.hi >> 31) != 0) {
    negate(&d);
    negative = !negative;
  }
  udivmod(n, d, &q, &r);
  if (negative)
    negate(&q);
  return q.s;
}

long long __moddi3(long long a, long long b) {
  dword n, d, q, r;
  int negative = 0;
  n.s = a;
  d.s = b;
  if ((n.w.hi >> 31) != 0) {
    negate(&n);
    negative = 1;
  }
  if ((d.w.hi >> 31) != 0)
    negate(&d);
  udivmod(n, d, &q, &r);
  if (negative)
    negate(&r);
  return r.s;
}

/* Shift counts are 0..63. */
long long __ashldi3(long long a, int count) {
  dword v;
  v.s = a;
  if (count >= 32) {
    v.w.hi = v.w.lo << (count - 32);
    v.w.lo = 0;
  } else if (count > 0) {
    v.w.hi = (v.w.hi << count) | (v.w.lo >> (32 - count));
    v.w.lo <<= count;
  }
  return v.s;
}

long long __ashrdi3(long long a, int count) {
  dword v;
  v.s = a;
  if (count >= 32) {
    v.w.lo = (unsigned)((int)v.w.hi >> (count - 32));
    v.w.hi = (unsigned)((int)v.w.hi >> 31);
  } else if (count > 0) {
    v.w.lo = (v.w.lo >> count) | (v.w.hi << (32 - count));
    v.w.hi = (unsigned)((int)v.w.hi >> count);
  }
  return v.s;
}

long long __lshrdi3(long long a, int count) {
  dword v;
  v.s = a;
  if (count >= 32) {
    v.w.lo = v.w.hi >> (count - 32);
    v.w.hi = 0;
  } else if (count > 0) {
    v.w.lo = (v.w.lo >> count) | (v.w.hi << (32 - count));
    v.w.hi >>= count;
  }
  return v.s;
}

/* Comparisons give 0 for less, 1 for equal, 2 for greater. */
int __cmpdi2(long long a, long long b) {
  dword x, y;
  x.s = a;
  y.s = b;
  if ((int)x.w.hi != (int)y.w.hi)
    return (int)x.w.hi < (int)y.w.hi ? 0 : 2;
  if (x.w.lo != y.w.lo)
    return x.w.lo < y.w.lo ? 0 : 2;
  return 1;
}

int __ucmpdi2(unsigned long long a, unsigned long long b) {
  dword x, y;
  x.u = a;
  y.u = b;
  if (x.w.hi != y.w.hi)
    return x.w.hi < y.w.hi ? 0 : 2;
  if (x.w.lo != y.w.lo)
    return x.w.lo < y.w.lo ? 0 : 2;
  return 1;
}
