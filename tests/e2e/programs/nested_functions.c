// Nested functions: reading and writing the parent's variables through the
// static chain, a nested function calling another, one passed by address
// (a trampoline on the stack, made executable by cacheflush), recursion
// through the parent, and two activations of the parent.  clang has no
// nested functions, so the committed output is the reference.
// oracle: none
#include <stdio.h>

static int apply(int (*f)(int), int v) { return f(v); }

static int outer(int base) {
  int count = 0;
  int add(int x) {
    count++;
    return x + base;
  }
  int twice(int x) { return add(add(x)); }
  int r = twice(1) + apply(add, 100);
  printf("count %d\n", count);
  return r;
}

static int sum_down(int n) {
  int total = 0;
  void walk(int k) {
    if (k == 0)
      return;
    total += k;
    walk(k - 1);
  }
  walk(n);
  return total;
}

static double scale(double factor) {
  double by(int x) { return x * factor; }
  double (*p)(int) = by;
  return by(3) + p(4);
}

int main(void) {
  printf("outer %d\n", outer(10));
  printf("outer %d\n", outer(-3));
  printf("sum %d\n", sum_down(10));
  printf("scale %.2f\n", scale(1.5));
  return 0;
}
