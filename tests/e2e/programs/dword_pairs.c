// Every pair of 64-bit values from a table, loaded through two scaled
// indexes and kept across calls: the first value's register pair must not
// overwrite the second index while it is still needed.
// zol-options: -O0 | -O2
#include <stdio.h>

long long __divdi3(long long, long long);
long long __moddi3(long long, long long);
int __cmpdi2(long long, long long);
int __ucmpdi2(unsigned long long, unsigned long long);

static const long long values[] = {
    1,
    -7,
    65536,
    0x80000000LL,
    0x100000001LL,
    0x123456789abcdefLL,
    -0x7fffffffffffffffLL - 1,
    999999999999LL,
};

static int failures;

static void check(unsigned long long got, unsigned long long want) {
  if (got != want)
    failures++;
}

static int order(long long a, long long b) {
  return a < b ? 0 : a == b ? 1 : 2;
}
static int uorder(unsigned long long a, unsigned long long b) {
  return a < b ? 0 : a == b ? 1 : 2;
}

int main(void) {
  unsigned i, j;
  for (i = 0; i < sizeof values / sizeof values[0]; i++) {
    for (j = 0; j < sizeof values / sizeof values[0]; j++) {
      long long a = values[i], b = values[j];
      unsigned long long ua = (unsigned long long)a, ub = (unsigned long long)b;
      printf("%016llx %d%d\n", ua * ub, order(a, b), uorder(ua, ub));
      check(__cmpdi2(a, b), order(a, b));
      check(__ucmpdi2(ua, ub), uorder(ua, ub));
      if (b != 0 && !(b == -1 && a == values[6])) {
        check(__divdi3(a, b), a / b);
        check(__moddi3(a, b), a % b);
      }
    }
  }
  printf("%d mismatches\n", failures);
  return failures != 0;
}
