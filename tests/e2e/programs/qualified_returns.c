// Functions whose return type is qualified are ordinary functions: a call
// of `const int f()' keeps its side effects even when its value is unused,
// and code after a call of `volatile int g()' runs (found by random
// differential testing).
#include <stdio.h>

static int x, y, calls;

static const int set_x(void) {
  x = x + 1;
  return 2;
}

static volatile int set_y(int v) {
  y = v;
  calls++;
  return v + 1;
}

static const unsigned char narrow(unsigned v) {
  calls++;
  return (unsigned char)v;
}

int main(void) {
  int i, sum = 0;
  for (i = 0; i < 3; i++) {
    set_x();
    set_x();
    sum += set_y(i);
  }
  set_y(40);
  printf("%d %d %d %d\n", x, y, sum, calls);
  printf("%u %u %d\n", (unsigned)narrow(300), (unsigned)narrow(255), calls);
  return 0;
}
