/* Members of packed structures that lie less aligned than their types:
   every access goes through byte or unaligned-word sequences. */
#include <stdio.h>
// zol-options: -O0 | -O1 | -O2 | -O3 | -O2 -mips2

#pragma pack(1)
struct P {
  char c;
  // Under the one-byte packing s starts at offset 1, i at 3, ll at 7 and p at 15, so none of these
  // four lies on its natural boundary.
  short s;
  int i;
  long long ll;
  char *p;
  double d;
  float f;
  unsigned u;
};
struct In { int a; short b; };
// Declared inside the packed region as well, so it takes six bytes with no tail padding, and in
// Nest it runs from offset 1 to 6, which puts inner at 7.
struct Nest {
  char tag;
  struct In in;
  struct P inner;
  char tail[3];
};
#pragma pack()

struct P gp = { 1, -2, 0x12345678, 0x1122334455667788LL, "str", 2.5, -0.75f, 4000000000u };
struct P garr[3] = {
  { 10, 11, 12, 13, 0, 14.5, 15.25f, 16 },
  { 20, 21, 22, 23, 0, 24.5, 25.25f, 26 },
  { 30, 31, 32, 33, 0, 34.5, 35.25f, 36 },
};
struct Nest gn = { 'n', { -5, 6 }, { 7, 8, 9, 10, 0, 11.5, 12.5f, 13 }, "xy" };
int table[8] = { 100, 101, 102, 103, 104, 105, 106, 107 };
int idx = 2;

static void show_p(const char *name, struct P *x) {
  // The garr elements and the results of make() carry a null p, which %s must not be given, hence
  // the substitute text.
  printf("%s: %d %d %d %lld %s %g %g %u\n", name, x->c, x->s, x->i, x->ll,
         x->p ? x->p : "(null)", x->d, (double)x->f, x->u);
}

static int take_int(int v) { return v * 3; }
static long long take_ll(long long v) { return v + 1; }
static double take_d(double v) { return v * 2; }
static int take_short(short v) { return v - 1; }

static struct P make(int k) {
  struct P r;
  r.c = (char)k;
  r.s = (short)(k * 100);
  r.i = k * 100000;
  // The cast comes before the shift, since shifting a 32-bit int by 40 would be undefined; k = 5
  // gives 5497558138880.
  r.ll = (long long)k << 40;
  r.p = 0;
  r.d = k / 4.0;
  r.f = (float)k;
  r.u = (unsigned)k * 7u;
  return r;
}

int main(void) {
  struct P a = { 2, 300, -40000, -5000000000LL, "auto", -1.5, 3.5f, 77 };
  struct P b;
  struct Nest n;
  int k, sum;
  volatile int vk;

  show_p("gp", &gp);
  show_p("a", &a);

  /* Increments and compound assignments. */
  gp.s++;
  gp.i += 5;
  gp.ll *= 3;
  gp.d -= 0.5;
  gp.f *= 2;
  // The shift is unsigned and fills with zeros although the top bit of 4000000000 is set: the
  // result is 250000000.
  gp.u >>= 4;
  // Moves the pointer and leaves the literal alone, so p now prints as "tr"; n.inner later copies
  // this moved pointer.
  ++gp.p;
  show_p("gp'", &gp);

  /* As indices and loop counters. */
  a.i = 3;
  printf("index %d %d\n", table[a.i], table[gp.c]);
  sum = 0;
  // Adds table[0] to table[4], 510, and leaves a.s at 5, the value that ended the loop.
  for (a.s = 0; a.s < 5; a.s++)
    sum += table[a.s];
  printf("loop short %d %d\n", sum, a.s);
  sum = 0;
  // Adds 0, 2, 4 and 6 to give 12; the counter stops at 8, the first value past the limit.
  for (a.i = 0; a.i <= 6; a.i += 2)
    sum += a.i;
  printf("loop int %d %d\n", sum, a.i);
  for (a.ll = 0; a.ll < 3; a.ll++)
    ;
  printf("loop ll %lld\n", a.ll);
  // The counter sits in garr[2] and the sum goes to its neighbour: garr[1].u grows from 26 to 32,
  // and garr[2].i stays at 4 for the loop over k below.
  for (garr[idx].i = 0; garr[idx].i < 4; garr[idx].i++)
    garr[1].u += garr[idx].i;
  printf("loop arr %d %u\n", garr[idx].i, garr[1].u);

  /* As arguments. */
  printf("args %d %lld %g %d\n", take_int(gp.i), take_ll(gp.ll), take_d(gp.d), take_short(gp.s));

  /* Arrays of packed structures with a variable index. */
  for (k = 0; k < 3; k++) {
    garr[k].i += k;
    // Uses i as just changed by the line above, so the order matters: for k = 2, i is 4 + 2 = 6
    // and ll becomes 33 - 6 = 27.
    garr[k].ll -= garr[k].i;
    garr[k].d += garr[k].s;
  }
  for (k = 0; k < 3; k++)
    printf("garr[%d] %d %lld %g %g\n", k, garr[k].i, garr[k].ll, garr[k].d, (double)garr[k].f);
  // Being volatile, the index has to be loaded for each use and the element address worked out at
  // run time.
  vk = 1;
  printf("volatile index %d %d\n", garr[vk].s, garr[vk].i);

  /* Nested packed structures. */
  printf("gn %c %d %d %d %d %g %s\n", gn.tag, gn.in.a, gn.in.b, gn.inner.s, gn.inner.i, gn.inner.d,
         gn.tail);
  gn.in.a = 123456;
  gn.inner.ll = -1;
  gn.in.b += 4;
  printf("gn' %d %d %lld\n", gn.in.a, gn.in.b, gn.inner.ll);

  /* Whole structures: copies of packed members, results, automatic
     initialisers. */
  n.tag = 'm';
  n.in = gn.in;
  n.inner = gp;
  n.tail[0] = 'a';
  // Ends the string after one letter; tail[2] is never set in n, and nothing prints it.
  n.tail[1] = 0;
  printf("n %c %d %d %s\n", n.tag, n.in.a, n.in.b, n.tail);
  show_p("n.inner", &n.inner);
  b = make(5);
  show_p("b", &b);
  // The result of make() goes straight to an array element here, and to a nested member for
  // gn.inner, so both destinations may be misaligned.
  garr[2] = make(6);
  show_p("garr[2]", &garr[2]);
  gn.inner = make(7);
  show_p("gn.inner", &gn.inner);
  {
    struct Nest m = { 'q', { 1, 2 }, { 3, 4, 5, 6, 0, 7.5, 8.5f, 9 }, "zz" };
    struct In t;
    t = m.in;
    printf("m %c %d %d %d %s %d %d\n", m.tag, m.in.a, m.in.b, m.inner.i, m.tail, t.a, t.b);
    show_p("m.inner", &m.inner);
  }
  return 0;
}
