// Branch shapes that the jump optimiser rewrites: if/else assignments,
// conditional assignments and increments, loops entered at their exit test,
// switch tables whose cases share a target, paths that end in the same
// code, and tests repeated after a branch.
// zol-options: -O0 | -O1 | -O2 | -O2 -mips4 | -O1 -mcpu=r4000 | -O2 -fno-thread-jumps
#include <stdio.h>

static int pick(int a, int b) {
  int x;
  if (a < b)
    x = a;
  else
    x = b;
  return x;
}

static int pick_or(int a, int b, int c) {
  int x;
  if (a == 0 || b == 0)
    x = c;
  else
    x = 5;
  return x;
}

static int clear_unless(int x, int a) {
  if (a > 3)
    x = 0;
  return x;
}

static int flag_of(int a, int b) {
  int x = 1;
  if (a != b)
    x = 0;
  return x;
}

// The unsigned comparison covers negative values as well: main's b of -5 arrives as 4294967291,
// which is at least 10, so x becomes 3.
static int masked(int a, unsigned b) {
  int x = 7;
  if (b >= 10u)
    x = 3;
  return x + a;
}

static int count_up(int a, int b) {
  int n = a;
  if (a <= b)
    n++;
  return n;
}

static int count_down(int a, int b) {
  int n = 4;
  if (a > b)
    n--;
  return n;
}

static int sum_to(int n) {
  int i, s = 0;
  for (i = 0; i < n; i++)
    s += i;
  return s;
}

// Zero counts as one digit, since the loop is skipped and 1 is returned. main casts negatives, so
// -5 is counted as 4294967291 and gives 10.
static int digits(unsigned v) {
  int d = 0;
  while (v >= 10) {
    v /= 10;
    d++;
  }
  return d + 1;
}

// The body runs before the test, so n = 1 goes 1, 4, 2, 1 and returns 3, not 0. An n of 0 would
// stay 0 until the 1000-step cap ends the loop.
static int collatz(int n) {
  int steps = 0;
  do {
    if (n & 1)
      n = 3 * n + 1;
    else
      n /= 2;
    steps++;
  } while (n != 1 && steps < 1000);
  return steps;
}

static int classify(int c) {
  switch (c) {
  case 0:
  case 1:
  case 2:
  case 3:
    return 10;
  case 4:
  case 6:
    return 20;
  case 5:
    return 30;
  case 7:
  case 8:
  case 9:
    return 10;
  default:
    return -1;
  }
}

static int same_target(int c) {
  int r = 0;
  switch (c) {
  case 1:
  case 2:
  case 3:
  case 4:
  case 5:
    r = 1;
    break;
  }
  return r;
}

// The larger value goes to out[0], and equal values take the else arm. Both arms compute the same
// r, so the result is 2 * (a - b) either way.
static int tails(int a, int b, int *out) {
  int r;
  if (a > b) {
    out[0] = a;
    out[1] = b;
    r = a - b;
  } else {
    out[0] = b;
    out[1] = a;
    r = a - b;
  }
  return r * 2;
}

// Equal operands give 1 + 2 = 3, unequal ones 4 + 8 = 12; another result means that a repeated
// test was resolved the wrong way.
static int twice_tested(int a, int b) {
  int r = 0;
  if (a == b)
    r += 1;
  if (a == b)
    r += 2;
  else
    r += 4;
  if (a != b)
    r += 8;
  return r;
}

// With c = a - b, main's first call can reach just the results 2 and 4. Its second call passes (b,
// a, a), which also reaches 1 and 3.
static int nested_tests(int a, int b, int c) {
  if (a < b) {
    if (a < b && c > 0)
      return 1;
    return 2;
  }
  if (a >= b && c < 0)
    return 3;
  return 4;
}

// Returns the index of the first match, or n if there is none, so an empty array gives 0.
static int early_exit(const int *v, int n, int key) {
  int i;
  for (i = 0; i < n; i++) {
    if (v[i] == key)
      break;
    if (v[i] < 0)
      continue;
  }
  return i;
}

static int find(const int *v, int n, int key) {
  int i = 0;
  while (i < n && v[i] != key)
    i++;
  return i;
}

// The inner loop counts down to a multiple of 4: i = 7 adds 7 + 6 + 5. For n = 40 the total passes
// 1000 at i = 38, where the function stops with 1066.
static int nested_loops(int n) {
  int i, j, t = 0;
  for (i = 0; i < n; i++) {
    j = i;
    while (j > 0 && (j & 3) != 0) {
      t += j;
      j--;
    }
    if (t > 1000)
      break;
  }
  return t;
}

static int chain(int a, int b, int c) {
  int r = 0;
  if (a > 0 && b > 0)
    r = 1;
  if (a > 0 && b > 0 && c > 0)
    r += 2;
  if (a > 0 || c < 0)
    r += 4;
  if (!(a > 0))
    r += 8;
  return r;
}

// For a = 5 and b = 7 the odd arm makes a 15, then r = 22, and 22 ^ 2 gives 20.
static unsigned common_end(unsigned a, unsigned b) {
  unsigned r;
  if (a & 1) {
    a = a * 3;
    r = a + b;
    r = r ^ (r >> 3);
  } else {
    a = a / 2;
    r = a + b;
    r = r ^ (r >> 3);
  }
  return r;
}

int main(void) {
  static const int vals[] = {-5, -1, 0, 1, 2, 3, 4, 5, 9, 10, 11, 99, 100, 12345};
  int i, j;
  int out[2];
  int n = (int)(sizeof vals / sizeof vals[0]);
  for (i = 0; i < n; i++) {
    int a = vals[i];
    for (j = 0; j < n; j += 3) {
      int b = vals[j];
      printf("%d %d: %d %d %d %d %d %d %d %d", a, b, pick(a, b), pick_or(a, b, a + b),
             clear_unless(a, b), flag_of(a, b), masked(a, (unsigned)b), count_up(a, b),
             count_down(a, b), tails(a, b, out));
      // out is read in a second printf because the order in which arguments are evaluated is
      // unspecified; tails has filled it by then.
      printf(" %d %d %d %d %d\n", out[0], out[1], twice_tested(a, b), nested_tests(a, b, a - b),
             nested_tests(b, a, a));
    }
    printf("%d: %d %d %d %d %d\n", a, sum_to(a), digits((unsigned)a), a > 0 ? collatz(a) : 0,
           classify(a), same_target(a));
  }
  printf("%d %d %d\n", early_exit(vals, n, 5), early_exit(vals, n, 7), early_exit(vals, 0, 1));
  printf("%d %d %d %d\n", find(vals, n, 9), find(vals, n, 8), find(vals, 0, 9), nested_loops(40));
  for (i = 0; i < n; i++)
    printf("%d %u %u\n", chain(vals[i], vals[n - 1 - i], vals[i] - 3),
           common_end((unsigned)vals[i], 7u), common_end((unsigned)vals[i] + 1u, 9u));
  return 0;
}
