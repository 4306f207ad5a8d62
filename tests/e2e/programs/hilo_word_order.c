// The words of a 64-bit product kept in the hi/lo pair: the high word is in
// hi on both byte orders, so on little-endian, where the high word is word 1
// of the value, a product's pseudo may not live in the pair (word 1 would
// have been read from lo).  Widening multiplies, signed and unsigned, whose
// high and low words are used apart, in a loop and across a call.
// zol-options: -O0 | -O1 | -O2 | -O3 | -O2 -mips2
#include <stdio.h>

int too_wide(int w) {
  if ((unsigned long long)w * 3ULL > 0xFFFFFFFFULL)
    return 1;
  return 0;
}

unsigned high_word(unsigned a, unsigned b) {
  return (unsigned)(((unsigned long long)a * b) >> 32);
}

int signed_high(int a, int b) {
  return (int)(((long long)a * b) >> 32);
}

unsigned mix(unsigned a, unsigned b) {
  unsigned long long p = (unsigned long long)a * b;
  return (unsigned)p ^ (unsigned)(p >> 32);
}

unsigned sum_highs(const unsigned *v, int n) {
  unsigned s = 0;
  int i;
  for (i = 0; i < n; i++)
    s += (unsigned)(((unsigned long long)v[i] * 0x9e3779b9u) >> 32);
  return s;
}

static const unsigned values[] = {0, 1, 3, 35, 0x10000, 0x60000000, 0x80000000u, 0xffffffffu};

int main(void) {
  int n = (int)(sizeof values / sizeof values[0]);
  int i, j;
  printf("%d %d %d\n", too_wide(35), too_wide(0x60000000), too_wide(-1));
  for (i = 0; i < n; i++)
    for (j = 0; j < n; j++)
      printf("%08x %08x %08x\n", high_word(values[i], values[j]),
             (unsigned)signed_high((int)values[i], (int)values[j]), mix(values[i], values[j]));
  printf("%08x\n", sum_highs(values, n));
  return 0;
}
