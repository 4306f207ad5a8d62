// Members and bit-fields of packed structures read and written at large
// offsets inside two arrays of about 280 MB each (left untouched but for a
// few pages): constant indexes whose bit position passes 2^30 and 2^31,
// variable indexes as large, members of alignment 1 that take pieces, the
// neighbours of each member kept, and the addresses of members there.
// zol-options: -O0 | -O1 | -O2 | -O3
#include <stdio.h>

// Seven bytes, alignment 1.
struct P {
  char c;
  short s;
  int i;
} __attribute__((packed));

// Twelve bytes for both compilers, the bit-fields at bit 56.
struct T {
  char c;
  short s;
  int i;
  unsigned a : 5;
  unsigned b : 17;
  unsigned d : 10;
  char e;
} __attribute__((packed));

// Bit positions: 20000000 * 56 and 13000000 * 96 pass 2^30, the last
// elements' pass 2^31.
#define NP 40000000
#define NT 24000000
#define P1 20000000
#define P2 (NP - 1)
#define T1 13000000
#define T2 (NT - 1)

static struct P p[NP];
static struct T t[NT];

static void show_p(const char *name, struct P *x) {
  printf("%s: c=%d s=%d i=%d\n", name, x->c, x->s, x->i);
}

static void show_t(const char *name, struct T *x) {
  printf("%s: c=%d s=%d i=%d a=%u b=%u d=%u e=%d\n", name, x->c, x->s, x->i, x->a, x->b, x->d,
         x->e);
}

static void put(int k, int v) {
  p[k].s = (short)(v + 1);
  p[k].i = v * 3;
  t[k - NP + NT].b = (unsigned)v;
  t[k - NP + NT].d = (unsigned)v + 5;
  t[k - NP + NT].i = -v;
}

static int get(int k) {
  return p[k].s + p[k].i + p[k].c + t[k - NP + NT].i + (int)t[k - NP + NT].b +
         (int)t[k - NP + NT].d;
}

int main(void) {
  p[P1].c = 1;
  p[P1].s = -2;
  p[P1].i = 300000;
  p[P1 + 1].c = 9;
  p[P2].c = -7;
  p[P2].s = -32768;
  p[P2].i = -123456789;
  p[P2 - 1].i = 77;

  t[T1].c = 1;
  t[T1].s = -2;
  t[T1].i = 300000;
  t[T1].a = 17;
  t[T1].b = 100000;
  t[T1].d = 1000;
  t[T1].e = 44;
  t[T1 + 1].c = 9;
  t[T2].c = -7;
  t[T2].s = 12345;
  t[T2].i = -123456789;
  t[T2].a = 31;
  t[T2].b = 131071;
  t[T2].d = 513;
  t[T2].e = -1;
  t[T2 - 1].d = 1023;

  show_p("P1", &p[P1]);
  show_p("P1+1", &p[P1 + 1]);
  show_p("P2", &p[P2]);
  show_p("P2-1", &p[P2 - 1]);
  show_t("T1", &t[T1]);
  show_t("T1+1", &t[T1 + 1]);
  show_t("T2", &t[T2]);
  show_t("T2-1", &t[T2 - 1]);
  printf("%d %d %d %u %u\n", p[P2].s, p[P2].i, t[T2].c, t[T2].b, t[T2].d + t[T1].d);

  put(P2 - 1, 4000);
  put(P2, 70000);
  printf("%d %d %d\n", get(P2 - 1), get(P2), get(P2 - 2));
  show_p("P2-1", &p[P2 - 1]);
  show_p("P2", &p[P2]);
  show_t("T2-1", &t[T2 - 1]);
  show_t("T2", &t[T2]);

  printf("%lu %lu %lu\n", (unsigned long)((char *)&p[P2].i - (char *)p),
         (unsigned long)((char *)&t[T2].s - (char *)&t[T1].c),
         (unsigned long)((char *)&t[T2].e - (char *)t));
  return 0;
}
