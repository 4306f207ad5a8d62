// A linear congruential generator scaled to a double in [0, 1), drawn in a
// loop: a histogram and a running mean of the draws.
// zol-options: -O0 | -O2 | -O3 | -O2 -mips2
#include <stdio.h>

static unsigned seed;
static int hist[10];
static volatile int zero;

static double next(void) {
  seed = seed * 1103515245u + 12345u;
  return (double)((seed >> 16) & 0x7fff) * (1.0 / 32768.0);
}

static double draw(int n) {
  double s = 0;
  int i;
  for (i = 0; i < n; i++) {
    double x = next();
    hist[(int)(x * 10.0)]++;
    s += x;
  }
  return s / n;
}

int main(void) {
  int i;
  double m;
  seed = 42 + zero;
  m = draw(4000 + zero);
  printf("%.6f seed %08x\n", m, seed);
  for (i = 0; i < 10; i++)
    printf("%d%c", hist[i], i == 9 ? '\n' : ' ');
  return 0;
}
