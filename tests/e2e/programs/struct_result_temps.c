// Calls that return a structure in a stack temporary, used inside the
// arguments of another call: each result must stay intact until the outer
// call has read it, however the next argument's call reuses stack slots.
// Shapes: a member of each result, whole results passed by value, a member
// picked by a variable index, a conditional result, a result inside the
// argument of the inner call, structures passed partly on the stack,
// results of calls whose arguments are themselves results, and a statement
// expression whose value is a member of its own block-local structure
// (also read through a pointer).
// zol-options: -O0 | -O1 | -O2 | -O3 | -O2 -finline-functions
#include <stdio.h>

struct B { int a, b, c; };
struct A { int v[4]; };
struct S { short lo, hi; };
struct C { int a[7]; }; // passed partly in registers, partly on the stack

static struct B mkb(int v) { struct B r; r.a = v; r.b = v * 2; r.c = v * 3; return r; }
static struct A mka(int k) { struct A r; int j; for (j = 0; j < 4; j++) r.v[j] = k * 10 + j; return r; }
static struct S mks(int k) { struct S r; r.lo = k; r.hi = k + 1; return r; }

static struct C mkc(int k) { struct C r; int j; for (j = 0; j < 7; j++) r.a[j] = k * 10 + j; return r; }
static struct C pick(struct C x, struct C y, int w) { return w ? x : y; }
static int use2(struct C x, struct C y) { return x.a[0] * 10000 + x.a[6] * 100 + y.a[5]; }
static int use3(int p, struct C x, int q) { return p * 10000 + x.a[6] * 100 + q; }

static int add(int a, int b) { return a * 1000 + b; }
static int add3(int a, int b, int c) { return a * 10000 + b * 100 + c; }
static int addb(struct B x, struct B y) { return x.a * 1000 + y.c; }
static int addab(struct A x, struct B y, struct A z) { return x.v[1] * 10000 + y.b * 100 + z.v[3]; }

int main(void) {
  int i = 3, j = 2, k = 1;
  int r[19];
  int n;
  r[0] = add(mkb(4).c, mkb(i).b);
  r[1] = addb(mkb(4), mkb(i));
  r[2] = add3(({ struct B t = mkb(4); t.c; }), mkb(i).a, 0);
  r[3] = add(mka(4).v[j], mka(5).v[i]);
  r[4] = add(mks(4).hi, mks(i).lo);
  r[5] = add((k ? mkb(1) : mkb(2)).b, mka(3).v[j]);
  r[6] = add(mka(mka(2).v[1]).v[0], mka(3).v[j]);
  r[7] = add(i > 1 ? mka(7).v[0] : 0, mkb(i).c);
  r[8] = addab(mka(i), mkb(5), mka(j));
  r[9] = add3(mkb(1).a, mkb(2).b, mkb(i).c);
  r[10] = add(({ struct A t = mka(j); t.v[k]; }), ({ struct A u = mka(i); u.v[j]; }));
  r[11] = add(addb(mkb(k), mkb(j)), mkb(i).a) + mkb(4).b;
  r[12] = addb(({ struct B t = mkb(4); t; }), mkb(i));
  r[13] = add(({ struct B t = mkb(4); struct B *q = &t; q->c; }), mkb(i).b);
  r[14] = add3(({ struct A t = mka(4); int *q = &t.v[j]; q[1]; }), mka(i).v[k], mkb(2).c);
  r[15] = use2(mkc(4), mkc(i));
  r[16] = use3(mkc(2).a[1], mkc(i), mkc(5).a[4]);
  r[17] = use2(pick(mkc(1), mkc(2), i), pick(mkc(3), mkc(4), 0));
  r[18] = pick(mkc(1), mkc(2), 0).a[3] + pick(mkc(5), mkc(6), 1).a[2];
  for (n = 0; n < 19; n++)
    printf("%d: %d\n", n, r[n]);
  return 0;
}
