// Conditional assignments and increments whose register is read between
// the comparison and the branch (stored, passed on, added): made
// branch-free where branches are costly or conditional moves exist, the
// reads in between must still see the value before the assignment.
// zol-options: -O1 -mcpu=r4000 | -O2 -mcpu=r4000 | -O1 -mips4 | -O2 -mips4 | -O1 | -O2 | -O3 -mcpu=r4000
#include <stdio.h>

static int seen, seen2;

static int incr_after_store(int a, int x) {
  int t = a < 4;
  seen = x;
  if (t)
    x++;
  return x;
}

static int decr_after_use(int a, int b, int x) {
  int t = a == b;
  seen2 = x * 3;
  if (t)
    x--;
  return x;
}

static int clear_after_store(int a, int x) {
  int t = a < 4;
  seen = x;
  if (t)
    x = 0;
  return x;
}

static int set_after_store(unsigned a, int x) {
  int t = a > 7u;
  seen2 = x + 1;
  if (t)
    x = 5;
  return x;
}

static int count_after_read(const int *v, int n) {
  int i, c = 0, trace = 0;
  for (i = 0; i < n; i++) {
    int t = v[i] < 0;
    trace = trace * 7 + c;
    if (t)
      c++;
  }
  return c * 1000 + (trace & 0x3ff);
}

int main(void) {
  static const int as[] = {-5, 0, 3, 4, 5, 100};
  static const int vs[] = {3, -1, -2, 7, 0, -9, 4, -4};
  int i;
  for (i = 0; i < (int)(sizeof as / sizeof as[0]); i++) {
    int a = as[i], r;
    r = incr_after_store(a, 10 + i);
    printf("incr %d: %d %d\n", a, r, seen);
    r = decr_after_use(a, 4, 20 - i);
    printf("decr %d: %d %d\n", a, r, seen2);
    r = clear_after_store(a, 30 + i);
    printf("clear %d: %d %d\n", a, r, seen);
    r = set_after_store((unsigned)a, 40 + i);
    printf("set %d: %d %d\n", a, r, seen2);
  }
  printf("count %d\n", count_after_read(vs, 8));
  return 0;
}
