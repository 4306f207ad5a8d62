// zol-options: -O0 | -O1 | -O2 | -O2 -mips2 | -O3 -fomit-frame-pointer
// Division and remainder by constants of each size and sign: 1, -1, powers
// of two, 3, 7, 10, 641, INT_MIN, INT_MAX, 0x80000000u, UINT_MAX, char and
// short operands, and 64-bit divisors up to 2^63, over operands at the edges.
#include <stdio.h>

// Generates one small function per operand type, divisor and operator, so each division has a
// divisor known at compile time and a dividend that arrives as a parameter. main walks three
// operand tables, for int, unsigned and 64-bit values, and prints quotients beside remainders. The
// narrow types reuse the int table, and the unsigned 64-bit functions reuse the signed one through
// a cast.
#define DS(name, T, OP, K) static T name(T x) { return x OP K; }
// K is pasted without parentheses, so a compound divisor must bring its own. Without them, x /
// -2147483647 - 1 would divide first and then subtract 1.
#define ALL(P, T, K) DS(P##_div, T, /, K) DS(P##_mod, T, %, K)

// Signed quotients truncate toward zero and remainders take the dividend's sign: -7 by 3 gives -2
// and -1, and -7 by -2 gives 3 and -1.
ALL(s1, int, 1) ALL(sm1, int, -1) ALL(s2, int, 2) ALL(sm2, int, -2) ALL(s3, int, 3)
ALL(sm3, int, -3) ALL(s7, int, 7) ALL(s10, int, 10) ALL(s16, int, 16) ALL(sm16, int, -16)
ALL(s641, int, 641) ALL(s2e30, int, 0x40000000) ALL(smin, int, (-2147483647 - 1))
ALL(smax, int, 2147483647) ALL(s255, int, 255) ALL(s65536, int, 65536)
ALL(u1, unsigned, 1u) ALL(u2, unsigned, 2u) ALL(u3, unsigned, 3u) ALL(u7, unsigned, 7u)
ALL(u10, unsigned, 10u) ALL(u2e31, unsigned, 0x80000000u) ALL(umax, unsigned, 0xffffffffu)
ALL(ufffe, unsigned, 0xfffffffeu) ALL(u641, unsigned, 641u) ALL(u65535, unsigned, 65535u)
ALL(c3, signed char, 3) ALL(cm5, signed char, -5) ALL(uc3, unsigned char, 3)
ALL(h7, short, 7) ALL(hm7, short, -7) ALL(uh7, unsigned short, 7)
ALL(l3, long long, 3LL) ALL(lm3, long long, -3LL) ALL(l16, long long, 16LL)
ALL(l2e32, long long, 0x100000000LL) ALL(lbig, long long, 0x7fffffffffffffffLL)
ALL(ul3, unsigned long long, 3ULL) ALL(ul2e63, unsigned long long, 0x8000000000000000ULL)
ALL(ul2e32, unsigned long long, 0x100000000ULL) ALL(ulmax, unsigned long long, 0xffffffffffffffffULL)

static const int si[] = { 0, 1, -1, 2, -2, 3, -3, 7, -7, 100, -100, 2147483647, -2147483647 - 1,
                          -2147483647, 0x40000000, -0x40000000, 65535, -65536, 12345678, -987654 };
// Values just below, at and above 2^31 and near the maximum make the quotient for large divisors
// change between 0 and 1.
static const unsigned ui[] = { 0u, 1u, 2u, 3u, 7u, 0x7fffffffu, 0x80000000u, 0x80000001u,
                               0xfffffffeu, 0xffffffffu, 65535u, 65536u, 4000000000u };
static const long long li[] = { 0LL, 1LL, -1LL, 3LL, -3LL, 0x100000000LL, -0x100000000LL,
                                0x7fffffffffffffffLL, -0x7fffffffffffffffLL - 1,
                                0x123456789abcdefLL, -0x123456789abcdefLL, 4294967295LL };

int main(void)
{
  unsigned i;
  for (i = 0; i < sizeof si / sizeof si[0]; i++) {
    int x = si[i];
    printf("s %d: %d %d %d %d %d %d %d %d %d %d %d %d\n", x, s1_div(x), s1_mod(x), s2_div(x),
           s2_mod(x), sm2_div(x), sm2_mod(x), s3_div(x), s3_mod(x), sm3_div(x), sm3_mod(x),
           s7_div(x), s7_mod(x));
    printf("  %d %d %d %d %d %d %d %d %d %d %d %d\n", s10_div(x), s10_mod(x), s16_div(x),
           s16_mod(x), sm16_div(x), sm16_mod(x), s641_div(x), s641_mod(x), s2e30_div(x),
           s2e30_mod(x), smin_div(x), smin_mod(x));
    printf("  %d %d %d %d %d %d\n", smax_div(x), smax_mod(x), s255_div(x), s255_mod(x),
           s65536_div(x), s65536_mod(x));
    // INT_MIN / -1 would be 2^31, which does not fit in an int, so that operand is skipped for
    // this divisor.
    if (x != -2147483647 - 1)
      printf("  m1 %d %d\n", sm1_div(x), sm1_mod(x));
    // Each call first narrows x to the parameter type. For x = 65535, the signed char and short
    // functions receive -1, unsigned char receives 255 and unsigned short keeps 65535.
    printf("  c %d %d %d %d %d %d h %d %d %d %d %d %d\n", c3_div(x), c3_mod(x), cm5_div(x),
           cm5_mod(x), uc3_div(x), uc3_mod(x), h7_div(x), h7_mod(x), hm7_div(x), hm7_mod(x),
           uh7_div(x), uh7_mod(x));
  }
  for (i = 0; i < sizeof ui / sizeof ui[0]; i++) {
    unsigned x = ui[i];
    printf("u %u: %u %u %u %u %u %u %u %u %u %u\n", x, u1_div(x), u1_mod(x), u2_div(x), u2_mod(x),
           u3_div(x), u3_mod(x), u7_div(x), u7_mod(x), u10_div(x), u10_mod(x));
    printf("  %u %u %u %u %u %u %u %u %u %u\n", u2e31_div(x), u2e31_mod(x), umax_div(x),
           umax_mod(x), ufffe_div(x), ufffe_mod(x), u641_div(x), u641_mod(x), u65535_div(x),
           u65535_mod(x));
  }
  for (i = 0; i < sizeof li / sizeof li[0]; i++) {
    long long x = li[i];
    // The conversion is modulo 2^64, so negative entries become large unsigned operands: -1 turns
    // into 2^64 - 1, which gives quotient 1 and remainder 0 in ulmax.
    unsigned long long y = (unsigned long long)x;
    printf("l %lld: %lld %lld %lld %lld %lld %lld %lld %lld %lld %lld\n", x, l3_div(x), l3_mod(x),
           lm3_div(x), lm3_mod(x), l16_div(x), l16_mod(x), l2e32_div(x), l2e32_mod(x),
           lbig_div(x), lbig_mod(x));
    printf("  %llu %llu %llu %llu %llu %llu %llu %llu\n", ul3_div(y), ul3_mod(y), ul2e63_div(y),
           ul2e63_mod(y), ul2e32_div(y), ul2e32_mod(y), ulmax_div(y), ulmax_mod(y));
  }
  return 0;
}
