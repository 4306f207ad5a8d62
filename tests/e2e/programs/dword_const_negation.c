// Double-word arithmetic with constants whose low word is the most negative
// word (0xffffffff80000000 and 2^31): subtracting one is adding its negation,
// whose high word differs from the sign of the low word.
// zol-options: -O0 | -O1 | -O2 | -O3 | -O2 -mips2 | -O3 -funroll-all-loops
#include <stdio.h>
typedef unsigned long long u64;
typedef long long s64;
#define M32 ((u64)(-2147483647 - 1)) /* 0xffffffff80000000 */
static volatile s64 vals[] = {0, 1, -1, 0x7fffffff, 0x80000000LL, -0x80000000LL, 0xffffffffLL, 0x123456789LL, -0x123456789LL};
static u64 sub1(u64 x) { return x - M32; }
static u64 sub2(u64 x) { return (x - M32) - M32; }
static u64 sub3(u64 x) { return M32 - x; }
static s64 sub4(s64 x) { return x - (s64)-2147483648LL; }
static u64 sub5(u64 x) { u64 y = x; y -= M32; return y; }
static u64 loop1(u64 x, int n) { int i; for (i = 0; i < n; i++) x -= M32; return x; }
static u64 loop2(int n) { u64 s = 0, k; for (k = M32; k != M32 + 4 * (u64)n; k += 4) s += k - M32; return s; }
static int cmp1(u64 x) { return (x - M32) < 0x100000000ULL; }
static u64 neg1(void) { volatile int z = 0; return -(M32 + z); }
static u64 mixed(u64 x, u64 y) { return (x - M32) * 3 + (y - 0x80000000ULL) - (x + M32); }
int main(void) {
  int i;
  for (i = 0; i < (int)(sizeof vals / sizeof vals[0]); i++) {
    u64 x = (u64)vals[i];
    printf("%d %llx %llx %llx %llx %llx %llx %llx %d %llx\n", i, sub1(x), sub2(x), sub3(x), (u64)sub4((s64)x), sub5(x),
           loop1(x, i), loop2(i), cmp1(x), mixed(x, x * 7));
  }
  printf("neg %llx %llx\n", neg1(), -M32);
  return 0;
}
