// Conversions between floating point and integers: 64-bit integers both
// ways through the support routines, and floating point to unsigned 32-bit
// (inline in the oracle, so the routines are also called directly).
#include <stdio.h>

// The float parameters depend on these prototypes: without one, a float argument would be promoted
// to double and passed in the wrong form.
unsigned __fixunsdfsi(double);
unsigned __fixunssfsi(float);
double __floatdidf(long long);
float __floatdisf(long long);
long long __fixdfdi(double);
long long __fixsfdi(float);
unsigned long long __fixunsdfdi(double);
unsigned long long __fixunssfdi(float);

// Floats near 2^60 are 2^37 apart, so 2^60 + 2^36 is a tie and rounds down to 2^60, while one more
// must round up. Going through double first would drop that final 1 and round down as well, so
// this entry exposes double rounding.
static const long long ints[] = {
    0,
    1,
    -1,
    16777217LL,            /* 2^24 + 1: float ties to even */
    16777219LL,            /* 2^24 + 3 */
    9007199254740993LL,    /* 2^53 + 1: double ties to even */
    9007199254740995LL,    /* 2^53 + 3 */
    0x1000001000000001LL,  /* 2^60 + 2^36 + 1: just above a float tie */
    -0x1000001000000001LL,
    0x1000001000000000LL,  /* exactly a float tie */
    0x123456789abcdefLL,
    -0x123456789abcdefLL,
    0x7fffffffffffffffLL,
    -0x7fffffffffffffffLL - 1,
    4294967295LL,
    -4294967296LL,
};

static const double doubles[] = {
    0.0,  0.5,   -0.5,  0.999, 1.0,  1.9,  -1.9,  255.75, 4294967295.0, 4294967296.5,
    -4294967296.5, 123456789012.75, 9007199254740992.0, 1e18, -1e18, 9.2e18, -9.2e18,
    -9223372036854775808.0,
};

// 9223372036854777856 is 2^63 + 2048, the next double after 2^63, and the last entry is the
// largest double below 2^64.
static const double big_unsigned[] = {0.0, 0.75, 9223372036854775808.0, 9223372036854777856.0,
                                      1.8e19, 18446744073709549568.0};

static const double unsigned_32[] = {0.0, 1.5, 2147483647.0, 2147483648.0, 2147483648.5,
                                     3000000000.25, 4294967295.0};

static const float floats[] = {0.0f, 0.5f, -2.75f, 16777216.0f, -16777216.0f, 2147483648.0f,
                               3e9f, 4294967040.0f, 1e18f, -1e18f, 9.2e18f, 1.8e19f};

int main(void) {
  unsigned i;
  int bad = 0;
  for (i = 0; i < sizeof ints / sizeof ints[0]; i++) {
    long long v = ints[i];
    double d = (double)v;
    float f = (float)v;
    printf("%lld: double %.17g float %.9g\n", v, d, (double)f);
    // Both sides have the same type, so the comparison is exact, and one bad entry counts once
    // even if both routines disagree.
    if (__floatdidf(v) != d || __floatdisf(v) != f)
      bad++;
  }
  for (i = 0; i < sizeof doubles / sizeof doubles[0]; i++) {
    double d = doubles[i];
    printf("%.17g: long long %lld\n", d, (long long)d);
    if (__fixdfdi(d) != (long long)d)
      bad++;
  }
  for (i = 0; i < sizeof big_unsigned / sizeof big_unsigned[0]; i++) {
    double d = big_unsigned[i];
    printf("%.17g: unsigned long long %llu\n", d, (unsigned long long)d);
    if (__fixunsdfdi(d) != (unsigned long long)d)
      bad++;
  }
  for (i = 0; i < sizeof unsigned_32 / sizeof unsigned_32[0]; i++) {
    double d = unsigned_32[i];
    // Here the inline and the direct result are printed side by side instead of being counted in
    // bad.
    printf("%.17g: unsigned %u %u\n", d, (unsigned)d, __fixunsdfsi(d));
  }
  for (i = 0; i < sizeof floats / sizeof floats[0]; i++) {
    float f = floats[i];
    printf("%.9g:", (double)f);
    // Values such as 1e18f do not fit in unsigned, so 0 is printed in place of an undefined
    // conversion.
    if (f >= 0.0f)
      printf(" unsigned %u unsigned long long %llu", f <= 4294967295.0f ? (unsigned)f : 0,
             (unsigned long long)f);
    // As a float this bound rounds to exactly 2^63, so 9.2e18f passes and 1.8e19f is left out.
    if (f < 9.2233720e18f)
      printf(" long long %lld", (long long)f);
    putchar('\n');
    if (f >= 0.0f && f <= 4294967295.0f && __fixunssfsi(f) != (unsigned)f)
      bad++;
    if (f >= 0.0f && __fixunssfdi(f) != (unsigned long long)f)
      bad++;
    if (f < 9.2233720e18f && __fixsfdi(f) != (long long)f)
      bad++;
  }
  printf("%d direct calls disagree\n", bad);
  // The exit status reports disagreement too, so a failure shows even without comparing the
  // output.
  return bad != 0;
}
