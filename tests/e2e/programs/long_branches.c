// Conditional branches whose label is more than 32767 instructions away
// (over 128 KiB of code): each is written as the inverse branch over a
// jump.  Forward and backward, with the delay slot empty, filled from
// before the branch, and (at -mips2) annulled; compares with zero, of two
// registers and of floating-point values; both directions of each are run.
// zol-options: -O0 | -O2 | -O2 -mips2 | -O3
#include <stdio.h>

volatile unsigned g;
unsigned h;
#define S1 g = g * 3 + 1;
#define S4 S1 S1 S1 S1
#define S16 S4 S4 S4 S4
#define S64 S16 S16 S16 S16
#define S256 S64 S64 S64 S64
#define S1K S256 S256 S256 S256
#define BIG S1K S1K S1K S1K S1K S1K S1K S1K
#define BIG5 S1K S1K S1K S1K S1K

// A forward branch with nothing to put in its slot.
unsigned if_nonzero(int x) {
  if (x) {
    BIG
  }
  return g;
}

// A store before the branch can fill its slot: it must run on both paths.
unsigned store_then_if(int x) {
  h = x + 7;
  if (x > 5) {
    BIG
  }
  return g + h;
}

// Two registers, and the arm after the long block.
unsigned if_equal(int x, int y) {
  unsigned r;
  if (x == y) {
    BIG
    r = 1;
  } else
    r = 2;
  return g + r;
}

unsigned if_negative(int x) {
  h = 3;
  if (x < 0) {
    BIG
    h = 4;
  }
  return g + h;
}

unsigned if_less_double(double a, double b) {
  if (a < b) {
    BIG
  }
  return g;
}

unsigned if_not_less_float(float a, float b) {
  h = 9;
  if (!(a < b)) {
    BIG
  }
  return g + h;
}

// The loop's back edge goes over the whole body.
unsigned long_loop(int n) {
  unsigned k = 0;
  do {
    BIG
    k += 5;
  } while (--n > 0);
  return g + k;
}

unsigned long_while(int n, int *p) {
  unsigned k = 0;
  while (*p < n) {
    BIG
    k = k * 7 + (unsigned)*p;
    ++*p;
  }
  return g + k;
}

// The inner loop's entry test skips the inner loop; at -mips2 its slot,
// annulled, takes "mode++" from its target: after the jump.
unsigned likely_skip(int n, int m, unsigned *p) {
  unsigned mode, s = 0;
  int i;
  for (mode = 1; mode <= 3; mode++)
    for (i = 0; i < n + m; i++) {
      BIG5
      p[i] = mode * i;
      s += p[i];
    }
  return g + s;
}

int main(void) {
  unsigned a[8];
  int i;
  g = 1;
  printf("%u\n", if_nonzero(0));
  printf("%u\n", if_nonzero(1));
  printf("%u %u\n", store_then_if(2), h);
  printf("%u %u\n", store_then_if(8), h);
  printf("%u\n", if_equal(3, 4));
  printf("%u\n", if_equal(4, 4));
  printf("%u\n", if_negative(5));
  printf("%u\n", if_negative(-5));
  printf("%u\n", if_less_double(2.0, 1.0));
  printf("%u\n", if_less_double(1.0, 2.0));
  printf("%u\n", if_not_less_float(1.0f, 2.0f));
  printf("%u\n", if_not_less_float(2.0f, 1.0f));
  printf("%u\n", long_loop(1));
  printf("%u\n", long_loop(3));
  i = 5;
  printf("%u %d\n", long_while(3, &i), i);
  i = 0;
  printf("%u %d\n", long_while(3, &i), i);
  printf("%u\n", likely_skip(0, 0, a));
  printf("%u %u\n", likely_skip(2, 1, a), a[2]);
  return 0;
}
