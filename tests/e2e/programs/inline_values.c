// Integrated calls with narrow, floating and long long parameters and
// results, calls in conditions, conditional expressions and loop tests,
// a switch in a body called with constant and variable values, and
// integrated bodies that change a static variable.
// zol-options: -O1 | -O2 -finline-functions
#include <stdio.h>
static int g;
static inline unsigned char low(unsigned char c, signed char d) { return (unsigned char)(c + d); }
static inline short sh(short a, unsigned short b) { return (short)(a * 3 - b); }
static inline float halve(float f) { return f / 2.0f; }
static inline long long mul64(long long a, long long b) { return a * b + 1; }
static inline int setg(int v) { g += v; return g; }
static inline int both(int a, int b) { return a > 0 && b > 0; }
static inline int sel(int c) { return c ? setg(1) : setg(100); }
static inline int tri(int n) { int s = 0; while (n) s += n--; return s; }
static inline int classify(int v) {
  switch (v & 7) {
  case 0: case 1: return 10;
  case 2: return 20;
  case 3: case 4: case 5: return 30;
  default: return 40;
  }
}
static inline int nested3(int x) { return tri(classify(x)) + sel(x & 1); }
int main(void) {
  int i, acc = 0;
  printf("%u %u\n", low(250, 10), low(3, -5));
  printf("%d %d\n", sh(1000, 70), sh(-3, 65535));
  printf("%d\n", (int)(halve(7.0f) * 10));
  printf("%d %d\n", (int)(mul64(123456789, 1000) % 1000000007), (int)(mul64(-5, 7)));
  i = setg(3);
  acc = setg(4);
  printf("%d %d %d\n", i, acc, g);
  acc = 0;
  for (i = -2; i < 3; i++)
    acc += both(i, 1) * 10 + both(1, i);
  printf("%d\n", acc);
  i = sel(0);
  printf("%d", i);
  i = sel(5);
  printf(" %d %d\n", i, g);
  for (i = 0; tri(i) < 50; i++)
    ;
  printf("%d\n", i);
  for (i = 0, acc = 0; i < 9; i++)
    acc += classify(i) * (i + 1);
  printf("%d %d %d\n", acc, classify(1), classify(6));
  i = nested3(3);
  printf("%d", i);
  i = nested3(8);
  printf(" %d\n", i);
  i = 10;
  printf("%d\n", i > 5 ? tri(4) : tri(5));
  return 0;
}
