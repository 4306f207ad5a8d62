// __builtin_ffs of a global, of a parameter and inside a loop: the bit-scan
// loop's result and its two scratch registers must be three registers (an
// output reload once took the register of an earlyclobber scratch, and
// ffs(6) came out as 1).
// zol-options: -O0 | -O1 | -O2 | -O3
#include <stdio.h>

int g;
int ffs_global(void) { return __builtin_ffs(g); }
int ffs_param(int x) { return __builtin_ffs(x); }
int ffs_plus(int x, int y) { return __builtin_ffs(x) + __builtin_ffs(y) * 100; }

static const int values[] = {0, 1, 2, 6, 40, 0x80, 0x10000, 0x40000000, -1, -2147483647 - 1};

int main(void) {
  int n = (int)(sizeof values / sizeof values[0]);
  int sum = 0;
  int i;
  for (i = 0; i < n; i++) {
    g = values[i];
    printf("ffs(%d)=%d %d %d\n", values[i], ffs_global(), ffs_param(values[i]),
           ffs_plus(values[i], values[n - 1 - i]));
    sum += __builtin_ffs(values[i] | 0x100);
  }
  printf("sum=%d\n", sum);
  return 0;
}
