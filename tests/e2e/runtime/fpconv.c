/* Conversions between floating point and integers the machine cannot do
   itself: 64-bit integers both ways, and floating point to 32-bit unsigned.
   Like the double-word routines, they work on 32-bit halves and use only
   conversions between floating point and signed 32-bit integers.

   Values out of the target type's range saturate (NaN as its sign says). */
#include "rt.h"

typedef union __rt_dword dword;

double __floatdidf(long long a);
float __floatdisf(long long a);
long long __fixdfdi(double a);
long long __fixsfdi(float a);
unsigned long long __fixunsdfdi(double a);
unsigned long long __fixunssfdi(float a);
unsigned __fixunsdfsi(double a);
unsigned __fixunssfsi(float a);

#define TWO_32 4294967296.0
#define TWO_31 2147483648.0

/* An unsigned word as a double, exactly, through signed conversions. */
static double word_to_double(unsigned w) {
  return (double)(int)(w >> 1) * 2.0 + (double)(int)(w & 1);
}

double __floatdidf(long long a) {
  dword v;
  v.s = a;
  /* Both terms are exact; the sum rounds once. */
  return (double)(int)v.w.hi * TWO_32 + word_to_double(v.w.lo);
}

float __floatdisf(long long a) {
  dword v;
  unsigned sticky = 0;
  int shift = 0;
  int negative;
  double d;
  float f;
  v.s = a;
  negative = (v.w.hi >> 31) != 0;
  if (negative) {
    v.w.hi = ~v.w.hi + (v.w.lo == 0);
    v.w.lo = 0u - v.w.lo;
  }
  /* Narrow the magnitude to 53 bits so that it converts to double exactly;
     the bits shifted out survive as a sticky low bit, far below where the
     conversion to float rounds, so that rounding happens once. */
  while (v.w.hi >= 0x200000u) {
    sticky |= v.w.lo & 1;
    v.w.lo = (v.w.lo >> 1) | (v.w.hi << 31);
    v.w.hi >>= 1;
    shift++;
  }
  v.w.lo |= sticky;
  d = (double)(int)v.w.hi * TWO_32 + word_to_double(v.w.lo);
  while (shift-- > 0)
    d *= 2.0;
  f = (float)d;
  return negative ? -f : f;
}

/* The magnitude of A truncated to an integer, when below 2^LIMIT_BITS;
   returns 0 when it is not (or A is NaN). */
static int truncate_double(double a, int limit_bits, dword *out) {
  dword v;
  unsigned hi, lo;
  int e;
  v.d = a;
  e = (int)((v.w.hi >> 20) & 0x7ff) - 1075; /* |a| = m * 2^e */
  hi = (v.w.hi & 0xfffff) | 0x100000;
  lo = v.w.lo;
  out->w.hi = out->w.lo = 0;
  if (e < -52)
    return 1; /* |a| < 1 */
  if (e + 53 > limit_bits)
    return 0;
  if (e >= 32) {
    hi = lo << (e - 32);
    lo = 0;
  } else if (e > 0) {
    hi = (hi << e) | (lo >> (32 - e));
    lo <<= e;
  } else if (e <= -32) {
    lo = hi >> (-e - 32);
    hi = 0;
  } else if (e < 0) {
    lo = (lo >> -e) | (hi << (32 + e));
    hi >>= -e;
  }
  out->w.hi = hi;
  out->w.lo = lo;
  return 1;
}

long long __fixdfdi(double a) {
  dword v, r;
  int negative;
  v.d = a;
  negative = (v.w.hi >> 31) != 0;
  if (!truncate_double(a, 63, &r)) {
    r.w.hi = negative ? 0x80000000u : 0x7fffffffu;
    r.w.lo = negative ? 0 : 0xffffffffu;
    return r.s;
  }
  if (negative) {
    r.w.hi = ~r.w.hi + (r.w.lo == 0);
    r.w.lo = 0u - r.w.lo;
  }
  return r.s;
}

unsigned long long __fixunsdfdi(double a) {
  dword v, r;
  v.d = a;
  if ((v.w.hi >> 31) != 0) {
    r.w.hi = r.w.lo = 0; /* truncates to 0 above -1; saturates below */
    return r.u;
  }
  if (!truncate_double(a, 64, &r))
    r.w.hi = r.w.lo = 0xffffffffu;
  return r.u;
}

long long __fixsfdi(float a) {
  return __fixdfdi((double)a);
}

unsigned long long __fixunssfdi(float a) {
  return __fixunsdfdi((double)a);
}

unsigned __fixunsdfsi(double a) {
  if (a >= TWO_31)
    return (unsigned)(int)(a - TWO_31) + 0x80000000u;
  return (unsigned)(int)a;
}

unsigned __fixunssfsi(float a) {
  if (a >= (float)TWO_31)
    return (unsigned)(int)(a - (float)TWO_31) + 0x80000000u;
  return (unsigned)(int)a;
}
