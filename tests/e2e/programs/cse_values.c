// Values that common-subexpression elimination may and may not reuse:
// repeated expressions, address arithmetic, comparisons at the edges of the
// integer range (whose differences overflow), memory changed through
// pointers, by calls and behind volatile accesses, and conditions known on
// each side of a branch.
// zol-options: -O0 | -O1 | -O2
#include <limits.h>
#include <stdio.h>

static int counter;
static int table[16];

static void bump(void) { counter++; }
static void poke(int *p, int v) { *p = v; }

static int repeated(int a, int b) {
  int x = a * b + (a ^ b);
  int y = a * b + (a ^ b);
  int z = (a + 4) * 3 + (4 + a) * 3;
  return x - y + z;
}

static int addresses(int *p, int i) {
  int s = p[i + 1] + p[i + 2];
  p[i + 1] = s;
  s += p[i + 1] + p[i + 2];
  return s + p[i + 1];
}

// Each comparison is false or true only by the sign of an overflowing
// difference.
static int edges(int a, int b, unsigned u, unsigned v) {
  int r = 0;
  r = r * 2 + (a < b);
  r = r * 2 + (a > b);
  r = r * 2 + (a <= b);
  r = r * 2 + (b >= a);
  r = r * 2 + (u < v);
  r = r * 2 + (u > v);
  r = r * 2 + ((unsigned)a - 1u < (unsigned)a);
  r = r * 2 + (a == b);
  return r;
}

static int constant_edges(void) {
  int r = 0;
  int lo = INT_MIN, hi = INT_MAX, one = 1;
  r = r * 2 + (lo < one);
  r = r * 2 + (hi > -one);
  r = r * 2 + (lo < hi);
  r = r * 2 + ((int)((unsigned)hi - (unsigned)lo) < 0);
  r = r * 2 + ((unsigned)lo > (unsigned)hi);
  r = r * 2 + ((int)((unsigned)hi + (unsigned)one) == lo);
  r = r * 2 + (lo <= -hi - one);
  return r;
}

static int killed_by_store(int *p, int *q) {
  int a, b;
  a = *p + 1;
  *q = 100;
  b = *p + 1;
  return a * 1000 + b;
}

static int killed_by_call(void) {
  int a, b;
  a = counter + table[3];
  bump();
  poke(&table[3], a);
  b = counter + table[3];
  return a * 100 + b;
}

// Stores through sums and indexed pointers that reach scalar variables.
static int killed_by_indexed_store(int *q, int i) {
  int x, y;
  x = counter;
  q[i] = 5;
  y = counter;
  q[-1] = y + 1;
  return x * 100 + y * 10 + counter;
}

static int volatile_reads(volatile int *v) {
  int a, b, c;
  a = *v;
  b = *v;
  *v = a + 1;
  c = *v;
  return a + b + c;
}

static int branch_facts(int x, int y) {
  int r = 0;
  if (x == 7) {
    r += x * 2;
    if (x != 7)
      r += 1000;
  }
  if (x < y) {
    if (x < y)
      r += 3;
    if (x >= y)
      r += 2000;
  } else if (x == y)
    r += 5;
  if (x == INT_MIN && x < 1 && x <= y)
    r += 11;
  return r;
}

static int narrow(unsigned char c, short s) {
  unsigned char d = c + 1;
  short t = s + 1;
  int r = d + (unsigned char)(c + 1) + t + (short)(s + 1);
  return r + (c & 0x80 ? 1 : 0);
}

struct pair {
  int a, b;
};

static int struct_fields(struct pair *p, struct pair *q) {
  int s = p->a + p->b;
  q->a = s;
  return s + p->a + p->b;
}

// A field read through one pointer, a store through another to the same
// field.
static int killed_by_field_alias(struct pair *p, int *q) {
  int x = p->b;
  *q = 9;
  return x + p->b;
}

int main(void) {
  volatile int v = 5;
  int arr[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  int w = 7, aliased = 3;
  struct pair pr = {2, 3};
  printf("repeated %d %d\n", repeated(3, 5), repeated(-7, 11));
  printf("addresses %d\n", addresses(arr, 2));
  printf("edges %d %d %d %d\n", edges(INT_MIN, 1, 0u, 1u), edges(INT_MAX, -1, UINT_MAX, 0u),
         edges(INT_MIN, INT_MAX, 0x80000000u, 0x7fffffffu), edges(5, 5, 3u, 3u));
  printf("constant edges %d\n", constant_edges());
  printf("store %d %d\n", killed_by_store(&w, &w), killed_by_store(&w, &aliased));
  table[3] = 4;
  printf("call %d %d\n", killed_by_call(), killed_by_call());
  counter = 1;
  printf("indexed %d\n", killed_by_indexed_store(&counter + 1, -1));
  pr.b = 1;
  printf("field alias %d\n", killed_by_field_alias(&pr, &pr.b));
  printf("volatile %d %d\n", volatile_reads(&v), v);
  printf("branches %d %d %d %d\n", branch_facts(7, 9), branch_facts(3, 3),
         branch_facts(INT_MIN, 0), branch_facts(9, 2));
  printf("narrow %d %d\n", narrow(255, 32767), narrow(127, -1));
  printf("fields %d %d\n", struct_fields(&pr, &pr), pr.a);
  return 0;
}
