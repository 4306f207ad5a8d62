// zol-options: -O0 | -O1 | -O2 | -O3
// The same kinds of conversions and operations on constants, folded by the
// compiler: rounding to float, overflow to infinity, denormals, truncation
// to each integer type near its limits, long double, NaN and -0.0 tests.
#include <stdio.h>

// Reads the representation through a union, so that results which print or compare alike, such as
// 0.0 and -0.0, show up as different hex words.
static unsigned bits(float f) { union { float f; unsigned u; } x; x.f = f; return x.u; }
static unsigned long long dbits(double d)
{
  union { double d; unsigned long long u; } x;
  x.d = d;
  return x.u;
}
#define F(e) printf("%-40s %08x\n", #e, bits(e))
#define D(e) printf("%-40s %016llx\n", #e, dbits(e))
// The cast serves two uses: it truncates floating values and leaves the 0 or 1 of a comparison as
// it is.
#define I(e) printf("%-40s %d\n", #e, (int)(e))
#define U(e) printf("%-40s %u\n", #e, (unsigned)(e))
#define L(e) printf("%-40s %lld\n", #e, (long long)(e))
#define UL(e) printf("%-40s %llu\n", #e, (unsigned long long)(e))

int main(void)
{
  long double ld = 1.0L / 3.0L;
  // Halfway cases go to the even significand: 16777217 becomes 16777216, but 16777219 becomes
  // 16777220.
  F((float)16777217); F((float)16777219); F((float)0x7fffffff); F((float)0x80000001u);
  F((float)0xffffffffu); F((float)-2147483647); F((float)9007199254740993LL);
  // 1e39 overflows to infinity, and 1e-46 is less than half the smallest float denormal, so it
  // becomes zero.
  F((float)1e39); F((float)-1e39); F((float)1e-46); F((float)1.17549435e-38); F((float)3.4028235e38);
  F((float)-0.0); F(-(float)0.0); F((float)0.1); F((float)(1.0 / 3.0)); F((float)ld);
  D((double)0x7fffffffffffffffLL); D((double)(-0x7fffffffffffffffLL - 1)); D((double)0xffffffffu);
  D((double)-1); D((double)(unsigned char)200); D((double)(signed char)-56); D((double)(short)-32768);
  D((double)9007199254740993LL); D((double)-9007199254740993LL); D((double)0.1f); D(-0.0);
  D(1e308 * 10.0); D(-1e308 * 10.0); D(5e-324 / 2.0); D(2.2250738585072014e-308 / 3.0);
  D((double)ld); D(ld * 3.0L); D(0.1 + 0.2); D(1.0 - 0.9); D(3.0 * 0.1);
  // Truncation is toward zero, so -2147483648.9 and 2147483647.9 still land on the int limits and
  // -0.9 gives 0.
  I(2147483647.0); I(-2147483648.0); I(-2147483648.9); I(2147483647.9); I(-0.9); I(0.9f);
  I(1e9f); I(-1e9f); I(123456789.5);
  U(4294967295.0); U(4294967295.9); U(2147483648.0); U(3e9); U(3e9f); U(0.999); U(65535.5f);
  // Doubles of this size are whole numbers, so the literal 4503599627370497.5 is already
  // 4503599627370498 before the conversion truncates anything.
  L(9.2233720368547748e18 / 2); L(-9.2233720368547758e18); L(4503599627370497.5); L(-1.5);
  L(1e18); L(-1e18f); L(2147483648.0 * 2147483648.0);
  UL(1.8446744073709550e19); UL(9.2233720368547758e18); UL(4294967296.0); UL(1e19f);
  I(1.0 / 0.0 > 1e308); I(0.0 / 0.0 != 0.0 / 0.0); I(-0.0 == 0.0); I(1.0 / -0.0 < 0.0);
  I(0.1f == 0.1); I((float)0.1 == 0.1f); I(16777217.0f == 16777216.0f);
  // 1e-40 is a denormal float, not zero, so the second test gives 0 unless denormals are flushed.
  I(0x7fffffff + 0.0 == 2147483647.0); I((double)(float)1e-40 == 0.0);
  return 0;
}
