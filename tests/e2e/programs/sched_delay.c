// Code that reordering and delay-slot filling change: loads used by the
// next branch, branches around one statement, early returns, calls whose
// arguments are set just before them, multiplies and divides next to hi/lo
// reads, floating compares feeding branches, loops counting up and down.
// zol-options: -O2 -mips1 | -O2 -mips2 | -O1 -fschedule-insns2 -mips1 | -O2 -fno-schedule-insns -mips2
#include <stdio.h>

static int table[16] = {3, -1, 4, 1, -5, 9, 2, -6, 5, 3, -5, 8, 9, -7, 9, 3};
static volatile int sink;

static int clamp(int x, int lo, int hi) {
  if (x < lo)
    return lo;
  if (x > hi)
    return hi;
  return x;
}

static int count_neg(const int *p, int n) {
  int c = 0, i;
  for (i = 0; i < n; i++)
    if (p[i] < 0)
      c++;
  return c;
}

static int find(const int *p, int n, int v) {
  int i;
  for (i = n - 1; i >= 0; i--)
    if (p[i] == v)
      return i;
  return -1;
}

static int mixed(int a, int b) {
  int q = a / (b | 1), r = a % (b | 1);
  int m = a * b;
  if (m > 100)
    m -= q;
  else
    m += r;
  return m ^ (a * 3);
}

static double fsel(double x, double y) {
  if (x < y)
    return y - x;
  if (x == y)
    return 0.5;
  return x * y;
}

static unsigned bits(unsigned x) {
  unsigned n = 0;
  while (x) {
    n += x & 1;
    x >>= 1;
  }
  return n;
}

static int chain(int n) {
  int s = 0;
  while (n > 0) {
    s += clamp(table[n & 15], -4, 6);
    sink = s;
    n--;
  }
  return s;
}

int main(void) {
  int i, acc = 0;
  for (i = -3; i < 20; i += 3)
    acc = acc * 7 + clamp(i, 0, 10);
  printf("clamp %d\n", acc);
  printf("neg %d find %d %d %d\n", count_neg(table, 16), find(table, 16, 9), find(table, 16, 42),
         find(table, 16, 3));
  for (i = -20; i <= 20; i += 7)
    printf("mixed %d %d -> %d\n", i, i + 5, mixed(i, i + 5));
  printf("fsel %d %d %d\n", (int)(fsel(1.0, 3.5) * 10), (int)(fsel(2.0, 2.0) * 10),
         (int)(fsel(4.0, 2.5) * 10));
  printf("bits %u %u %u\n", bits(0), bits(0xf0f0u), bits(0xffffffffu));
  printf("chain %d %d\n", chain(40), sink);
  return 0;
}
