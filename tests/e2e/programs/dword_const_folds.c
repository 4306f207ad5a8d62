// Double-word arithmetic whose constants cross 2^31 and 2^32 as the
// optimisers combine them: sums and differences of partial constants, and
// products by constants built from shifts (x * 0x7fffffff is (x << 31) - x,
// and x << 31 is x times 2^31, not times -2^31).
// zol-options: -O0 | -O1 | -O2 | -O3 | -O2 -mips2 | -O3 -funroll-all-loops | -O2 -finline-functions
#include <stdio.h>
typedef long long s64;
typedef unsigned long long u64;
static volatile s64 vals[] = {0, 1, -1, 0x7fffffff, -0x7fffffff - 1, 0xffffffffLL, 0x100000000LL, -0x100000000LL, 0x123456789abcLL};
static s64 a1(s64 x) { s64 y = x + 0x7fffffff; return y + 1; }
static s64 a2(s64 x) { s64 y = x + 0x40000000; y += 0x40000000; return y; }
static s64 a3(s64 x) { return x - 0x7fffffff - 1; }
static s64 a4(s64 x) { s64 y = x - 0x40000000; return y - 0x40000000; }
static u64 a5(u64 x) { u64 y = x + 0xffffffffULL; return y + 1; }
static u64 a6(u64 x) { u64 y = x - 0x80000000ULL; return y - 0x80000000ULL; }
static s64 a7(s64 x) { return -(x - 0x80000000LL) + 0x80000000LL; }
static s64 a8(s64 x) { return (x + (s64)-2147483648LL) - (s64)-2147483648LL; }
static u64 a9(u64 x) { return x * 0x80000000ULL + x * (u64)-0x80000000LL + x * 0x7fffffff; }
static u64 a10(u64 x) { return (x << 31) + (x << 32) - (x << 31); }
static s64 a11(s64 x) { s64 k = 0x7fffffff; k += 1; return x + k * 2; }
static s64 a12(s64 x) { s64 s = 0; int i; for (i = 0; i < 4; i++) s += x + 0x7fffffffLL * i; return s; }
static s64 a13(s64 x) { s64 s = x; int i; for (i = 0; i < 3; i++) s -= (s64)-2147483648LL; return s; }
static int c1(s64 x) { return x + 0x80000000LL > 0 && x - 0x80000000LL < 0; }
static int c2(u64 x) { return x - 0xffffffff80000000ULL == 0x80000000ULL; }
static s64 a14(int x) { return (s64)x - (s64)(-2147483647 - 1); }
static s64 a15(s64 x) { return ~x - (-0x7fffffffLL - 1) + ~(-0x7fffffffLL - 1); }
static u64 a16(u64 x) { return x * 1000000007ULL + x * 0x12345679ULL; }
int main(void) {
  int i;
  for (i = 0; i < (int)(sizeof vals / sizeof vals[0]); i++) {
    s64 x = vals[i];
    printf("%d %llx %llx %llx %llx %llx %llx %llx %llx\n", i, a1(x), a2(x), a3(x), a4(x), a5(x), a6(x), a7(x), a8(x));
    printf("%d %llx %llx %llx %llx %llx %d %d %llx %llx\n", i, a9(x), a10(x), a11(x), a12(x), a13(x), c1(x), c2(x), a14((int)x), a15(x));
    printf("%d %llx\n", i, a16(x));
  }
  return 0;
}
