// zol-options: -O0 | -O1 | -O2 | -O2 -mips2 | -O3
// Conversions at the edges, computed at run time (through volatiles):
// double to float, int, unsigned, long long and unsigned long long near
// 2^31, 2^32 and 2^63, float overflow and underflow, integers to double and
// float with rounding, -0.0, infinity and NaN comparisons.
#include <stdio.h>

// The literal 9007199254740993.0 is 2^53 + 1, which a double cannot hold, so the table already
// contains 9007199254740992.
static volatile double vd[] = { 0.0, -0.0, 0.5, -0.5, 1.0, -1.0, 2147483647.0, 2147483647.5,
                                -2147483648.0, -2147483648.5, 2147483648.0, 4294967295.0,
                                4294967295.5, 4294967296.0 * 0.999999, 9007199254740993.0,
                                1e10, -1e10, 3.0e9, 123456789.987, 1.5e-300, 3.4028235e38,
                                3.4028236e38, 1e39, 1.17549435e-38, 1e-46 };
static volatile unsigned vu[] = { 0u, 1u, 0x7fffffffu, 0x80000000u, 0x80000001u, 0xfffffffeu,
                                  0xffffffffu, 16777217u, 0xffffff80u, 3000000000u };
static volatile int vi[] = { 0, 1, -1, 16777217, -16777217, 2147483647, -2147483647 - 1 };
static volatile long long vl[] = { 0LL, 1LL, -1LL, 9007199254740993LL, -9007199254740993LL,
                                   0x7fffffffffffffffLL, -0x7fffffffffffffffLL - 1,
                                   0x100000000LL, 16777217LL };

static unsigned bits(float f) { union { float f; unsigned u; } x; x.f = f; return x.u; }
static unsigned long long dbits(double d)
{
  union { double d; unsigned long long u; } x;
  x.d = d;
  return x.u;
}

int main(void)
{
  unsigned i;
  for (i = 0; i < sizeof vd / sizeof vd[0]; i++) {
    // Copies the volatile element once, so the range tests and the conversions below all work on
    // the same value.
    double d = vd[i];
    float f = (float)d;
    printf("d %u: f %08x ", i, bits(f));
    if (d > -2147483649.0 && d < 2147483648.0)
      printf("i %d ", (int)d);
    // The lower bound is -1.0 and not 0.0 because -0.5 truncates to 0, which is a valid unsigned
    // result.
    if (d > -1.0 && d < 4294967296.0)
      printf("u %u ", (unsigned)d);
    if (d > -9.3e18 && d < 9.2e18)
      printf("ll %lld ", (long long)d);
    if (d > -1.0 && d < 1.8e19)
      printf("ull %llu ", (unsigned long long)d);
    // Tests f again because rounding to float can move a value out of range: 2147483647.0 becomes
    // 2147483648.0f, so that row prints i but no fi.
    if (f > -2147483649.0f && f < 2147483648.0f)
      printf("fi %d ", (int)f);
    if (f > -1.0f && f < 4294967296.0f)
      printf("fu %u ", (unsigned)f);
    // Widening f back is exact, so any difference from d comes from the narrowing. Negation must
    // flip just the sign bit, turning 0.0 into 8000000000000000.
    printf("back %016llx neg %016llx\n", dbits((double)f), dbits(-d));
  }
  // 0xffffff80 lies halfway between two floats and rounds up to 2^32, giving 4f800000, the same as
  // 0xffffffff.
  for (i = 0; i < sizeof vu / sizeof vu[0]; i++)
    printf("u %u: %016llx %08x\n", vu[i], dbits((double)vu[i]), bits((float)vu[i]));
  for (i = 0; i < sizeof vi / sizeof vi[0]; i++)
    printf("i %d: %016llx %08x\n", vi[i], dbits((double)vi[i]), bits((float)vi[i]));
  for (i = 0; i < sizeof vl / sizeof vl[0]; i++)
    printf("l %lld: %016llx %08x\n", vl[i], dbits((double)vl[i]), bits((float)vl[i]));
  {
    // z is volatile so that neither division can be folded. With IEEE arithmetic they give
    // infinity and NaN, and the four NaN tests print 0 1 0 1.
    volatile double z = 0.0, inf, nan;
    inf = 1.0 / z;
    nan = z / z;
    printf("inf %016llx %08x nan-cmp %d %d %d %d\n", dbits(inf), bits((float)inf), nan == nan,
           nan != nan, nan < 1.0, !(nan >= 1.0));
    // -z has to be a real sign change, since 0.0 - z would give +0.0. Dividing by it yields minus
    // infinity, so the last test prints 1.
    printf("negzero %016llx %d %d\n", dbits(-z), -z == z, 1.0 / -z < 0);
  }
  return 0;
}
