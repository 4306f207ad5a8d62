// Values that outnumber the registers: deep expressions of ints, long longs
// and doubles with calls inside them, so that temporaries are spilled and
// reloaded; many arguments; byte and halfword stores of computed values.
// zol-options: -O0 | -O0 -fomit-frame-pointer | -O0 -mips2
#include <stdio.h>

static int f6(int a, int b, int c, int d, int e, int f) { return a - b + c - d + e - f; }

static long long l4(long long a, long long b, long long c, long long d) {
  return a + b - c + d;
}

static double d4(double a, double b, double c, double d) { return a + b - c + d; }

static int deep(int a, int b, int c, int d) {
  return ((a + b) + (c + d)) - (((a - b) - (c - d)) + ((a + c) - (b + d))) +
         (a + (b + (c + (d + (a + (b + (c + (d + 1))))))));
}

static long long ldeep(long long a, long long b, long long c) {
  return ((a + b) - (b + c)) + ((a - c) + (c - (a + (b + (c + 7))))) - ((a + a) + (b + b));
}

static double ddeep(double a, double b, double c) {
  return ((a + b) - (b + c)) + ((a - c) + (c - (a + (b + (c + 7.5))))) - ((a + a) + (b + b));
}

static unsigned char bytes[4];
static short halves[4];

int main(void) {
  int i, s = 0;
  long long ls = 0;
  double ds = 0;
  for (i = 0; i < 5; i++) {
    s = s + f6(i, i + 1, i + 2, f6(1, 2, 3, 4, 5, i), i + 4, deep(i, 2, 3, 4));
    ls = ls + l4(i, ls, 0x100000000LL, ldeep(i, 3, 5));
    ds = ds + d4(ds, i, 2.5, ddeep(1.5, i, 0.25));
    bytes[i & 3] = bytes[i & 3] + i + 250;
    halves[i & 3] = halves[i & 3] - i - 32760;
  }
  printf("%d %d %u\n", s, (int)(ls >> 32), (unsigned)ls);
  printf("%d %d %d %d\n", (int)ds, bytes[0], bytes[1], bytes[3]);
  printf("%d %d %d\n", halves[0], halves[1], halves[2]);
  return 0;
}
