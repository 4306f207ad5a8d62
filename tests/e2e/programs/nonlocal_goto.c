// Gotos from a nested function to a label of its container: the functions
// left in between keep values in call-saved registers and their epilogues
// never run, so the container restores those registers for its own caller
// (main keeps several values live across the searches); the only call that
// reaches the nested function is inside an inlined body, and the receiver
// must still be there; a label between two blocks with variable-size
// arrays is reached from the nested function and the stack is right after
// it, however many times it is taken.  clang has no nested functions, so
// the committed output is the reference.
// oracle: none
// zol-options: -O0 | -O1 | -O2 | -O3 | -O2 -finline-functions | -O2 -fomit-frame-pointer
#include <stdio.h>

// Keeps several sums live across each call of f, in call-saved registers
// once optimised.
static int walk(int (*f)(int), int n) {
  int i, s = 0, t = 1, u = 2, v = 3, w = 5;
  for (i = 0; i < n; i++) {
    s += f(i);
    t = t * 3 + s;
    u ^= t;
    v += u & 7;
    w = w * 5 + v;
  }
  return s + t + u + v + w;
}

static int search(int target, int n) {
  __label__ found;
  int where = -1;
  int probe(int i) {
    if (i == target) {
      where = i;
      goto found;
    }
    return i;
  }
  walk(probe, n);
  return -1;
found:
  return where;
}

static inline int walk_inline(int (*f)(int), int n) {
  int i, s = 0;
  for (i = 0; i < n; i++)
    s += f(i);
  return s;
}

static int search_inlined(int target, int n) {
  __label__ found;
  int where = -1;
  int probe(int i) {
    if (i == target) {
      where = i * 10;
      goto found;
    }
    return i;
  }
  walk_inline(probe, n);
  return -1;
found:
  return where;
}

static int call(int (*f)(int), int v) { return f(v); }

static int between_blocks(int n) {
  __label__ out;
  int res = 0;
  int jumper(int v) {
    if (v > 2) {
      res = v;
      goto out;
    }
    return v;
  }
  {
    int arr[n];
    arr[0] = call(jumper, n);
    res = -arr[0];
  }
out:
  {
    int arr2[n * 2];
    arr2[0] = res;
    res = arr2[0] * 10 + n;
  }
  return res;
}

int main(void) {
  int a, b, c, d, e, k, sum = 0;
  char *before, *after;
  char here;
  a = search(7, 20);
  b = search(5, 20);
  c = search(30, 20);
  d = search_inlined(7, 20);
  e = search_inlined(40, 20);
  printf("%d %d %d %d %d\n", a, b, c, d, e);
  printf("%d %d %d %d %d\n", a + b, b * c, c - d, d ^ e, a + b + c + d + e);
  printf("%d %d %d\n", between_blocks(5), between_blocks(2), between_blocks(3));
  before = &here;
  for (k = 0; k < 1000; k++)
    sum += between_blocks(k % 7 + 1) + search(k % 5, 4) + search_inlined(k % 3, 2);
  {
    char there;
    after = &there;
  }
  printf("%d %d\n", sum, before - after < 64 && after - before < 64);
  return 0;
}
