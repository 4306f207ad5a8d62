// Calls to const functions inside loops, which loop-invariant motion may
// take out of the loop: a call without arguments (no usage list), a call
// whose pointer result is dereferenced (the shape of the C library's
// character-class macros), calls with arguments in integer and floating
// registers, a result used after the loop, a double-word result, nested
// loops, and library-call blocks (double-word division and multiplication
// of invariants). The const functions are defined after their callers so
// that they stay calls at every level.
// zol-options: -O0 | -O1 | -O2 | -O3 | -O1 -fstrength-reduce | -O2 -fno-rerun-cse-after-loop | -O2 -funroll-loops | -O3 -funroll-all-loops -fno-rerun-cse-after-loop | -O1 -funroll-loops -fno-strength-reduce
#include <stdio.h>

extern const unsigned short **table_loc(void) __attribute__((__const__));
extern int three(void) __attribute__((__const__));
extern int scale(int a, int b) __attribute__((__const__));
extern double half(double x) __attribute__((__const__));
extern long long wide(int a) __attribute__((__const__));
extern char pick(char c) __attribute__((__const__));

static const unsigned short row[256] = {['a'] = 8, ['b'] = 8, ['c'] = 8, [' '] = 4};
static const unsigned short *row_ptr = row;

int count_class(const char *s) {
  int n = 0;
  do {
    n++;
    s++;
  } while ((*table_loc())[(unsigned char)*s] & 8);
  return n;
}

int count_spaces(const char *s) {
  int n = 0;
  for (; *s; s++)
    if ((*table_loc())[(unsigned char)*s] & 4)
      n++;
  return n;
}

int sum_calls(const char *s) {
  int n = 0;
  while (*s++)
    n += three();
  return n;
}

int with_args(int k, int m) {
  int i, n = 0;
  for (i = 0; i < m; i++)
    n += scale(k, 7) + i;
  return n;
}

// The call's value is read after the loop only.
int used_after(int k, int m) {
  int i, v = 0, n = 0;
  for (i = 0; i < m; i++) {
    v = scale(k, 3);
    n += i;
  }
  return v * 1000 + n;
}

int halves(double x, int m) {
  int i;
  double t = 0;
  for (i = 0; i < m; i++)
    t += half(x);
  return (int)t;
}

long long wides(int a, int m) {
  int i;
  long long t = 0;
  for (i = 0; i < m; i++)
    t += wide(a) + i;
  return t;
}

int nested(int k, int m) {
  int i, j, n = 0;
  for (i = 0; i < m; i++)
    for (j = 0; j < m; j++)
      n += scale(k, i) + three() + pick('a');
  return n;
}

// Library-call blocks with invariant operands.
long long divides(long long x, long long y, int m) {
  int i;
  long long t = 0;
  for (i = 0; i < m; i++)
    t += x / y + x % y + x * y + i;
  return t;
}

unsigned long long udivides(unsigned long long x, unsigned long long y, int m) {
  int i;
  unsigned long long t = 0;
  for (i = 0; i < m; i++)
    t ^= (x / y) << i;
  return t;
}

// A loop that runs no time must not see the moved call's value.
int zero_trip(int k, int m) {
  int i, v = -1;
  for (i = 0; i < m; i++)
    v = scale(k, 5);
  return v;
}

const unsigned short **table_loc(void) {
  return &row_ptr;
}
int three(void) { return 3; }
int scale(int a, int b) { return a * b + 1; }
double half(double x) { return x / 2; }
long long wide(int a) { return (long long)a << 33; }
char pick(char c) { return c + 1; }

int main(void) {
  printf("%d %d %d\n", count_class("xabcx"), count_class("xa"), count_spaces("a b  c d"));
  printf("%d %d\n", sum_calls("hello"), sum_calls(""));
  printf("%d %d\n", with_args(5, 10), with_args(-3, 0));
  printf("%d %d\n", used_after(4, 6), used_after(4, 0));
  printf("%d\n", halves(9.0, 7));
  printf("%lld %lld\n", wides(3, 4), wides(-1, 3));
  printf("%d %d\n", nested(2, 5), nested(9, 1));
  printf("%lld %lld\n", divides(1000000000123LL, -97LL, 5), divides(-7LL, 3LL, 3));
  printf("%llu\n", udivides(0xfedcba9876543210ULL, 1000003ULL, 9));
  printf("%d %d\n", zero_trip(7, 0), zero_trip(7, 2));
  return 0;
}
