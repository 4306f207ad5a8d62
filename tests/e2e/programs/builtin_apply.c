// __builtin_apply_args, __builtin_apply and __builtin_return: functions that
// pass their own arguments on, unchanged, to another function and return
// its value, for integer, double and mixed arguments, for a fifth argument
// on the stack (and one after a double, which takes $6 and $7), and called
// from a loop.  A function that uses
// __builtin_apply_args or __builtin_return is never inlined (an inlined copy
// would forward the registers of its caller, or lose the value), so the results stay right at -O3 and with
// -finline-functions.  Clang has no untyped calls: the expected output is
// committed.
// oracle: none
// zol-options: -O0 | -O1 | -O2 | -O3 | -O2 -finline-functions | -O3 -fomit-frame-pointer | -O2 -mdebugh
#include <stdio.h>

static int sum3(int a, int b, int c) { return a * 100 + b * 10 + c; }
static int sum5(int a, int b, int c, int d, int e) { return a - b + c * d - e; }
static double mixd(double x, double y) { return x * 2.0 + y; }
static int mixi(int a, double y, int c) { return a + (int)(y * 4.0) + c * 1000; }

static int forward3(int a, int b, int c) {
  void *args = __builtin_apply_args();
  void *result = __builtin_apply((void (*)())sum3, args, 16);
  __builtin_return(result);
}

static int forward5(int a, int b, int c, int d, int e) {
  void *args = __builtin_apply_args();
  void *result = __builtin_apply((void (*)())sum5, args, 20);
  __builtin_return(result);
}

static double forwardd(double x, double y) {
  void *args = __builtin_apply_args();
  void *result = __builtin_apply((void (*)())mixd, args, 16);
  __builtin_return(result);
}

static int forwardi(int a, double y, int c) {
  void *args = __builtin_apply_args();
  void *result = __builtin_apply((void (*)())mixi, args, 20);
  __builtin_return(result);
}

// A function that only returns a saved result block: inlined, its value
// would be lost.
static void *saved;
static int keep3(int a, int b, int c) {
  void *args = __builtin_apply_args();
  saved = __builtin_apply((void (*)())sum3, args, 16);
  return 0;
}
static int give(void) { __builtin_return(saved); }

// Small enough to be inlined with -O3: its arguments differ from the
// caller's.
static int wrapped(int k) {
  return forward3(k, k + 1, k + 2) + 1;
}

int main(int argc, char **argv) {
  int i, total = 0;
  (void)argv;
  printf("forward3 %d\n", forward3(1, 2, 3));
  printf("forward5 %d\n", forward5(9, 8, 7, 6, 5));
  printf("forwardd %d\n", (int)forwardd(1.5, 0.25 + argc));
  printf("forwardi %d\n", forwardi(7, 2.5, 3));
  keep3(4, 5, 6);
  printf("give %d\n", give() + 1);
  for (i = 0; i < 4; i++)
    total += forward3(i, i * 2, argc + i) + wrapped(i);
  printf("loop %d\n", total);
  return 0;
}
