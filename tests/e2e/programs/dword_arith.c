// 64-bit integer arithmetic through the double-word support routines:
// division and remainder (called by compiled code), and the routines the
// oracle computes inline (multiplication, shifts, comparisons), called
// directly and checked against the inline result.
// zol-options: -O0 | -O2 | -O2 -mips2
#include <stdio.h>

// Without these prototypes a call would be taken to return int, and the high word of each 64-bit
// result would be lost before it could be compared.
long long __muldi3(long long, long long);
long long __divdi3(long long, long long);
long long __moddi3(long long, long long);
unsigned long long __udivdi3(unsigned long long, unsigned long long);
unsigned long long __umoddi3(unsigned long long, unsigned long long);
long long __ashldi3(long long, int);
long long __ashrdi3(long long, int);
long long __lshrdi3(long long, int);
int __cmpdi2(long long, long long);
int __ucmpdi2(unsigned long long, unsigned long long);

// main finds the most negative value by its position, values[21], so a new entry must go after
// that one or the index in both overflow guards must change.
static const long long values[] = {
    0,
    1,
    -1,
    2,
    -2,
    3,
    7,
    -7,
    10,
    65535,
    65536,
    0x7fffffffLL,
    0x80000000LL,
    -0x80000000LL,
    0xffffffffLL,
    0x100000000LL,
    0x100000001LL,
    -0x100000000LL,
    0x123456789abcdefLL,
    -0x123456789abcdefLL,
    0x7fffffffffffffffLL,
    -0x7fffffffffffffffLL - 1,
    1000000007LL,
    999999999999LL,
    0x0000ffff0000ffffLL,
    0x5555555555555555LL,
};

#define N (sizeof values / sizeof values[0])

static int failures;

static void check(const char *what, unsigned long long got, unsigned long long want) {
  if (got != want) {
    printf("MISMATCH %s: %016llx, inline %016llx\n", what, got, want);
    failures++;
  }
}

// Uses the support routines' coding for comparisons, 0 for less, 1 for equal and 2 for greater, so
// the result can be compared directly with theirs. For -1 and 1 this gives 0, while uorder gives 2
// because -1 becomes the largest unsigned value.
static int order(long long a, long long b) { return a < b ? 0 : a == b ? 1 : 2; }
static int uorder(unsigned long long a, unsigned long long b) { return a < b ? 0 : a == b ? 1 : 2; }

int main(void) {
  unsigned i, j;
  int n;
  for (i = 0; i < N; i++) {
    for (j = 0; j < N; j++) {
      long long a = values[i], b = values[j];
      unsigned long long ua = (unsigned long long)a, ub = (unsigned long long)b;
      printf("%016llx %016llx:", ua, ub);
      // The most negative value divided by -1 would be 2^63, which long long cannot hold, so that
      // pair is skipped along with division by zero. The remainder is just as undefined there.
      if (b != 0 && !(b == -1 && a == values[21]))
        printf(" / %016llx %% %016llx", (unsigned long long)(a / b), (unsigned long long)(a % b));
      if (b != 0)
        printf(" u/ %016llx u%% %016llx", ua / ub, ua % ub);
      // The product is taken unsigned because it may wrap. Its low 64 bits are the same as for the
      // signed operands, so it also serves as the reference for __muldi3.
      printf(" * %016llx %d%d\n", ua * ub, order(a, b), uorder(ua, ub));
      check("__muldi3", (unsigned long long)__muldi3(a, b), ua * ub);
      check("__cmpdi2", (unsigned long long)__cmpdi2(a, b), (unsigned long long)order(a, b));
      check("__ucmpdi2", (unsigned long long)__ucmpdi2(ua, ub), (unsigned long long)uorder(ua, ub));
      if (b != 0) {
        check("__udivdi3", __udivdi3(ua, ub), ua / ub);
        check("__umoddi3", __umoddi3(ua, ub), ua % ub);
        if (!(b == -1 && a == values[21])) {
          check("__divdi3", (unsigned long long)__divdi3(a, b), (unsigned long long)(a / b));
          check("__moddi3", (unsigned long long)__moddi3(a, b), (unsigned long long)(a % b));
        }
      }
    }
  }
  for (i = 0; i < N; i++) {
    long long a = values[i];
    // Steps by one near zero and around the word boundary and by seven elsewhere: 0 to 4, 11, 18,
    // 25, 32 to 36, 43, 50, 57. The count stays below 64, where a shift is still defined.
    for (n = 0; n < 64; n += (n < 4 || n > 59 || (n > 28 && n < 36)) ? 1 : 7) {
      // The left shift works on the unsigned value, since shifting a negative signed value left is
      // undefined.
      printf("%016llx %2d: << %016llx >> %016llx u>> %016llx\n", (unsigned long long)a, n,
             (unsigned long long)a << n, (unsigned long long)(a >> n),
             (unsigned long long)a >> n);
      check("__ashldi3", (unsigned long long)__ashldi3(a, n), (unsigned long long)a << n);
      check("__ashrdi3", (unsigned long long)__ashrdi3(a, n), (unsigned long long)(a >> n));
      check("__lshrdi3", (unsigned long long)__lshrdi3(a, n), (unsigned long long)a >> n);
    }
  }
  printf("%d mismatches\n", failures);
  return failures != 0;
}
