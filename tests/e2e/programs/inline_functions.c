// Inline functions integrated at their call sites: constant and variable
// arguments, parameters the body assigns to, struct arguments and returns,
// early returns, branches on constant arguments, local arrays and loops,
// nested integration, recursion and varargs (which stay calls), functions
// whose address is taken or that are never called, static locals, switch
// tables, floating and long long values, and values narrowed at the call.
// zol-options: -O1 | -O2 | -O1 -finline-functions | -O2 -finline-functions -fkeep-inline-functions
#include <stdarg.h>
#include <stdio.h>

// Each helper is small and does one kind of work, and main calls it with constants and with x,
// then prints what comes back. x is 5 until the "self" step sets it to 10, so the calls below that
// point see the larger value. Only counter keeps state between calls, and its results depend on
// how many calls came before.
struct pair {
  int a, b;
};
struct big {
  int v[6];
  char tag;
};

static inline int add(int a, int b) { return a + b; }
static inline int twice(int x) { return add(x, x); }
static inline int clamp(int x, int lo, int hi) {
  if (x < lo)
    return lo;
  if (x > hi)
    return hi;
  return x;
}
// Counts steps of three until n is no longer positive: 10 goes 7, 4, 1, -2 and gives 4, while 0
// gives 0 because the test comes first.
static inline int countdown(int n) {
  int steps = 0;
  while (n > 0) {
    n -= 3;
    steps++;
  }
  return steps;
}
static inline int sum_squares(int n) {
  int t[8];
  int i, s = 0;
  for (i = 0; i < 8; i++)
    t[i] = i * i;
  // The second bound keeps the index inside t when n is larger than the array: n of 15 sums all
  // eight squares and gives 140, n of 4 gives 14.
  for (i = 0; i < n && i < 8; i++)
    s += t[i];
  return s;
}
static inline struct pair make_pair(int a, int b) {
  struct pair p;
  p.a = a;
  // The second member is doubled here, so make_pair(1, 2) holds 1 and 4 and pair_sum gives 5.
  p.b = b * 2;
  return p;
}
static inline int pair_sum(struct pair p) { return p.a + p.b; }
static inline struct big fill_big(int seed) {
  struct big r;
  int i;
  for (i = 0; i < 6; i++)
    r.v[i] = seed + i;
  // The remainder keeps the tag a lower-case letter for seeds of zero or more: 30 gives 'e'.
  // big_total adds the tag's character code to the sum of v.
  r.tag = (char)('a' + seed % 26);
  return r;
}
static inline int big_total(struct big b) {
  int i, t = 0;
  for (i = 0; i < 6; i++)
    t += b.v[i];
  return t + b.tag;
}
// The result fits a 32-bit int only up to n of 12.
static inline int fact(int n) { return n <= 1 ? 1 : n * fact(n - 1); }
// The caller must pass exactly n int arguments after the count, or at least that many; with n of 0
// none is read and the sum is 0.
static inline int sum_ints(int n, ...) {
  va_list ap;
  int i, s = 0;
  va_start(ap, n);
  for (i = 0; i < n; i++)
    s += va_arg(ap, int);
  va_end(ap);
  return s;
}
static inline int via_pointer(int x) { return x * 7 - 1; }
static inline int never_called(int x) { return x / 3; }
static inline int counter(void) {
  static int calls;
  return ++calls;
}
static inline void bump(int *p, int by) { *p += by; }
static inline int name_len(int k) {
  switch (k) {
  case 0:
    return 4;
  case 1:
    return 3;
  case 2:
    return 5;
  case 3:
    return 4;
  case 4:
    return 6;
  case 5:
    return 2;
  default:
    return -1;
  }
}
static inline double scale(double x) { return x * 2.5 + 0.25; }
static inline long long widen(int x) { return (long long)x * 100000; }
static inline int big_int(void) { return 0x12345; }
static inline int side(volatile int *p) { return *p; }
// The goto leaves the loop with i still at the first match. With n of 0 nothing is read from v and
// the result is -1.
static inline int find(const int *v, int n, int key) {
  int i;
  for (i = 0; i < n; i++)
    if (v[i] == key)
      goto found;
  return -1;
found:
  return i;
}
static inline unsigned umix(unsigned a, unsigned b) { return (a >> 3) ^ (b << 5) ^ 0x9e3779b9u; }

// Both writes go to this call's own parameters through their addresses, and the return must see
// them: 4 and 1.5 become 5 and 3.0, giving 8. The caller's x does not change.
static inline int through_address(int x, double d) {
  int *p = &x;
  double *q = &d;
  *p += 1;
  *q *= 2.0;
  return x + (int)d;
}
static inline int many(int a, int b, int c, int d, int e, int f) {
  return a - b + c * d - e * f;
}

static int apply(int (*f)(int), int x) { return f(x); }

int main(void) {
  int x = 5, y, i;
  volatile int vol = 17;
  char c;
  struct pair p;
  struct big b;
  int table[5] = {9, 4, 7, 1, 8};
  unsigned h = 1;

  printf("add %d %d %d\n", add(3, 4), add(x, 10), add(x, x + 1));
  printf("twice %d %d\n", twice(21), twice(x));
  printf("clamp %d %d %d %d\n", clamp(-4, 0, 10), clamp(14, 0, 10), clamp(x, 0, 10),
         clamp(x, 6, 10));
  printf("countdown %d %d %d\n", countdown(10), countdown(x), countdown(0));
  printf("squares %d %d\n", sum_squares(4), sum_squares(x + 10));
  p = make_pair(x, 3);
  printf("pair %d %d %d %d\n", p.a, p.b, pair_sum(p), pair_sum(make_pair(1, 2)));
  b = fill_big(x);
  printf("big %d %d %c %d\n", b.v[0], b.v[5], b.tag, big_total(fill_big(30)));
  printf("fact %d %d\n", fact(5), fact(x + 2));
  printf("varargs %d %d\n", sum_ints(3, 1, 2, 3), sum_ints(0));
  printf("pointer %d %d\n", apply(via_pointer, 6), via_pointer(x));
  // Separate statements fix the order of these calls, since the order of arguments within one call
  // is unspecified. y gets 1, i gets 2 and the printf shows 3.
  y = counter();
  i = counter();
  printf("counter %d %d %d\n", y, i, counter());
  y = 10;
  bump(&y, x);
  bump(&y, 3);
  printf("bump %d\n", y);
  for (i = 0; i < 7; i++)
    printf("%d ", name_len(i));
  printf("\n");
  printf("scale %d %d\n", (int)(scale(2.0) * 100), (int)(scale((double)x) * 100));
  printf("widen %d %d\n", (int)(widen(x) / 1000), (int)(widen(-3) % 7));
  // Storing to a char keeps the low byte, 0x45, and the cast to short keeps 0x2345, so 69 and 9029
  // are printed.
  c = big_int();
  printf("narrow %d %d\n", c, (short)big_int());
  // The result is dropped, but the read of the volatile object still has to take place.
  side(&vol);
  printf("volatile %d\n", side(&vol));
  printf("find %d %d %d\n", find(table, 5, 7), find(table, 5, 3), find(table, 0, 9));
  // The destination is also both arguments, so they must be read before x is written; next,
  // clamp's bounds come from the x it replaces. x ends as 10.
  x = add(x, x);
  x = clamp(x, x - 1, x + 1);
  printf("self %d\n", x);
  for (i = 0; i < 4; i++)
    h = umix(h, (unsigned)i);
  printf("mix %u\n", h);
  printf("address %d %d\n", through_address(4, 1.5), through_address(x, 0.25 * x));
  printf("many %d %d\n", many(1, 2, 3, 4, 5, 6), many(x, x + 1, x + 2, 2, 1, x));
  // Integrated bodies that call, inside the arguments of a call that
  // passes some of them on the stack.
  printf("stack %d %d %d %d %d %d %d\n", x, x + 1, x + 2, x + 3, counter(), apply(via_pointer, x),
         sum_ints(2, x, x));
  for (i = 0, y = 0; i < 5; i++)
    y += twice(add(i, table[i]));
  printf("loop %d\n", y);
  return 0;
}
