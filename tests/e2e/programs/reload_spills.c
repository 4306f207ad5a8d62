// Reload with most general registers fixed: sums and products whose
// temporaries outnumber the eight registers left, so that pseudos are
// evicted to shared stack slots; double-word sums through register pairs;
// a remainder multiplied at once (the assembler's nops after the remainder
// macro keep HI and LO safe).
// zol-options: -O0 -ffixed-$10 -ffixed-$11 -ffixed-$12 -ffixed-$13 -ffixed-$14 -ffixed-$15 -ffixed-$16 -ffixed-$17 -ffixed-$18 -ffixed-$19 -ffixed-$20 -ffixed-$21 -ffixed-$22 -ffixed-$23 -ffixed-$24 -ffixed-$25 | -O0 -fomit-frame-pointer -ffixed-$10 -ffixed-$11 -ffixed-$12 -ffixed-$13 -ffixed-$14 -ffixed-$15 -ffixed-$16 -ffixed-$17 -ffixed-$18 -ffixed-$19 -ffixed-$20 -ffixed-$21 -ffixed-$22 -ffixed-$23 -ffixed-$24 -ffixed-$25
#include <stdio.h>

int spill(int *p) { return (p[0] + p[1]) * (p[2] + p[3]) + (p[4] + p[5]) * (p[6] + p[7]); }
int adds(int *p) { return (p[0] + p[1]) - ((p[2] + p[3]) - ((p[4] + p[5]) - (p[6] + p[7]))); }
long long dadd(long long *p) { return (p[0] + p[1]) - ((p[2] + p[3]) - (p[4] + p[5])); }
int divs(int a, int b, int c) { return (a / b) * (a % c) + (b / c) * (a * c); }

int main(void) {
  int v[8], i;
  long long w[6];
  for (i = 0; i < 8; i++)
    v[i] = i * i + 1;
  w[0] = 0x100000001LL;
  w[1] = 0xffffffffLL;
  w[2] = -5;
  w[3] = 0x7fffffff00000000LL;
  w[4] = 3;
  w[5] = 0x80000000LL;
  printf("%d %d %d\n", spill(v), adds(v), divs(100, 7, 9));
  printf("%lld\n", dadd(w));
  return 0;
}
