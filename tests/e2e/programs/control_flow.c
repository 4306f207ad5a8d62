// Loops, gotos, switch statements (dense, sparse and with ranges),
// recursion and short-circuit conditions.
// Also built with debugging output and the text in a file of its own.
// zol-options: -O0 | -O0 -mips2 | -O0 -g -mgpOPT
#include <stdio.h>

static int fib(int n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }

static const char *dense(int x) {
  switch (x) {
  case 0: return "zero";
  case 1: return "one";
  case 2: return "two";
  case 3: return "three";
  case 4: return "four";
  case 5: return "five";
  case 6: return "six";
  default: return "many";
  }
}

static int sparse(int x) {
  switch (x) {
  case -1000: return 1;
  case 7: return 2;
  case 4096: return 3;
  case 1 << 20: return 4;
  case 'a' ... 'f': return 5;
  }
  return 0;
}

int main(void) {
  int i, sum = 0, zero = 0;
  static const int probes[] = {-1000, 7, 4096, 1 << 20, 'a', 'c', 'f', 'g', 0};
  for (i = 0; i < 10; i++) {
    if (i == 3)
      continue;
    if (i == 8)
      break;
    sum += i;
  }
  printf("for %d\n", sum);
  i = 0;
  while (i < 100)
    i += 7;
  printf("while %d\n", i);
  do
    i -= 3;
  while (i > 50);
  printf("do %d\n", i);
  i = 0;
again:
  if (++i < 5)
    goto again;
  printf("goto %d\n", i);
  for (i = -1; i < 9; i++)
    printf("dense %d %s\n", i, dense(i));
  for (i = 0; i < 9; i++)
    printf("sparse %d %d\n", probes[i], sparse(probes[i]));
  for (i = 0; i < 15; i++)
    printf("fib %d %d\n", i, fib(i));
  printf("andor %d %d %d\n", zero && (1 / zero), !zero || (1 / zero), (i > 3) ? 10 : 20);
  return 0;
}
