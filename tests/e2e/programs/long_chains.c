// Long chains of tests and long lists: a ?: chain and an else-if chain of
// many arms whose values repeat (the delay-slot filler finds the same
// constant load many times in one label-free stretch, and must keep or drop
// each by what the walk back from its branch meets), a comma expression of
// many terms and calls with many arguments (the terms and the arguments
// stay in source order).
// zol-options: -O0 | -O1 | -O2 | -O3 | -O2 -fno-delayed-branch
#include <stdio.h>

#define V(k) ((k) % 7 * 3 - 5)
#define ARM(k) x == (k) ? V(k) :
#define ARMS4(b) ARM(b) ARM((b) + 1) ARM((b) + 2) ARM((b) + 3)
#define ARMS20(b) ARMS4(b) ARMS4((b) + 4) ARMS4((b) + 8) ARMS4((b) + 12) ARMS4((b) + 16)

int cond_chain(int x) {
  return ARMS20(0) ARMS20(20) - 100;
}

// The same values, each arm loading the constant the next arm tests.
int cond_chain_shared(int x) {
  return x == 0 ? 1 : x == 1 ? 2 : x == 2 ? 3 : x == 3 ? 4 : x == 4 ? 5 : x == 5 ? 6 :
         x == 6 ? 7 : x == 7 ? 8 : x == 8 ? 9 : x == 9 ? 10 : x == 10 ? 11 : x == 11 ? 12 :
         x == 12 ? 13 : x == 13 ? 14 : x == 14 ? 15 : x == 15 ? 16 : x == 16 ? 17 :
         x == 17 ? 18 : x == 18 ? 19 : x == 19 ? 20 : x == 20 ? 1 : x == 21 ? 2 : 0;
}

unsigned calls;
int note(int v) {
  calls = calls * 31 + (unsigned)v;
  return v;
}

#define IF(k) if (x == (k)) r = note(V(k));
#define ELSE_IF(k) else if (x == (k)) r = note(V(k));
#define ELSE_IFS4(b) ELSE_IF(b) ELSE_IF((b) + 1) ELSE_IF((b) + 2) ELSE_IF((b) + 3)

int else_if_chain(int x) {
  int r;
  IF(0)
  ELSE_IFS4(1) ELSE_IFS4(5) ELSE_IFS4(9) ELSE_IFS4(13) ELSE_IFS4(17) ELSE_IFS4(21)
  ELSE_IFS4(25) ELSE_IFS4(29) ELSE_IFS4(33)
  else r = -1;
  return r;
}

#define STEP4(k) a += (k), a ^= (k) * 5, a = a * 3 + 1, a -= a >> 3
#define STEP16(k) STEP4(k), STEP4((k) + 1), STEP4((k) + 2), STEP4((k) + 3)

unsigned comma_chain(unsigned a) {
  return (STEP16(1), STEP16(5), STEP16(9), STEP16(13), a);
}

int ten(int a, int b, int c, int d, int e, int f, int g, int h, int i, int j) {
  return ((((((((a * 3 + b) * 3 + c) * 3 + d) * 3 + e) * 3 + f) * 3 + g) * 3 + h) * 3 + i) * 3 + j;
}

int main(void) {
  unsigned sum = 0;
  int x;
  for (x = -2; x < 45; x++) {
    sum = sum * 7 + cond_chain(x);
    sum = sum * 5 + cond_chain_shared(x);
    sum = sum * 3 + else_if_chain(x);
  }
  printf("chains %u calls %u\n", sum, calls);
  printf("comma %u %u\n", comma_chain(0), comma_chain(12345));
  printf("args %d %d\n", ten(1, 2, 0, 1, 2, 0, 1, 2, 0, 1),
         ten(ten(0, 0, 0, 0, 0, 0, 0, 0, 0, 1), 2, 3, 4, 5, 6, 7, 8, 9, note(10)));
  printf("%d %d %d %d %d %d %d %d %d %d %d %d\n", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
  return 0;
}
