/* Aligned structures and bit-fields inside packed ones, attribute-packed
   structures and fields, and pack(2): whole-structure copies in and out of
   misaligned members, initialisers and bit-field access through variable
   indices. */
#include <stdio.h>
// zol-options: -O0 | -O1 | -O2 | -O3 | -O2 -mips2

struct Word { int a; int b; int c; };        /* aligned, 12 bytes */
struct Bits { unsigned f : 12; int g : 9; unsigned h : 3; };

#pragma pack(1)
struct Outer {
  char c;
  struct Word w;
  struct Bits bits;
  short s;
  struct Word wa[2];
};
struct PB {
  char c;
  int f0 : 14;
  int f1;
  unsigned : 0;
  int f2 : 23;
  unsigned f3 : 24;
  int f4 : 27;
};
#pragma pack()

#pragma pack(2)
struct Two { char c; int i; double d; short s; };
#pragma pack()

struct Attr { char c; int i; long long ll; } __attribute__((packed));
struct OneField { char c; int i __attribute__((packed)); short s; };

struct Outer go[3] = {
  { 1, { 2, 3, 4 }, { 5, -6, 7 }, 8, { { 9, 10, 11 }, { 12, 13, 14 } } },
  { 21, { 22, 23, 24 }, { 25, -26, 5 }, 28, { { 29, 30, 31 }, { 32, 33, 34 } } },
};
struct PB gpb = { 1, 44, 1, -2714, 2197, 9635 };
struct Two gt = { 'x', 123456, 0.125, -9 };
struct Attr ga = { 'y', -77, 0x0102030405060708LL };
struct OneField gof = { 'z', 99, 5 };
int idx = 1;

static struct Word word_of(int k) {
  struct Word w;
  w.a = k;
  w.b = k + 1;
  w.c = k + 2;
  return w;
}

static int sum_word(struct Word w) { return w.a + w.b + w.c; }

static void show_outer(const char *name, struct Outer *o) {
  printf("%s: %d %d %d %d %u %d %u %d %d %d %d %d\n", name, o->c, o->w.a, o->w.b, o->w.c,
         o->bits.f, o->bits.g, o->bits.h, o->s, o->wa[0].a, o->wa[0].c, o->wa[1].b, o->wa[1].c);
}

int main(void) {
  struct Word w;
  struct Outer lo = { 41, { 42, 43, 44 }, { 45, -46, 3 }, 48, { { 49, 50, 51 }, { 52, 53, 54 } } };
  struct PB lpb = { 2, -3, 4, 5, 6, -7 };
  int k;

  show_outer("go[0]", &go[0]);
  show_outer("go[1]", &go[1]);
  show_outer("lo", &lo);

  /* Aligned structures copied out of and into misaligned members. */
  w = go[idx].w;
  printf("w %d %d %d\n", w.a, w.b, w.c);
  go[2].w = go[0].w;
  go[2].wa[1] = lo.w;
  go[idx].wa[0] = word_of(60);
  lo.w = word_of(70);
  printf("sum %d %d\n", sum_word(go[idx].wa[0]), sum_word(lo.w));
  go[2].wa[idx] = go[idx].wa[0];
  show_outer("go[2]", &go[2]);
  show_outer("lo'", &lo);
  lo = go[idx];
  go[0] = lo;
  show_outer("go[0]'", &go[0]);

  /* Bit-fields of an aligned structure inside a packed one, variable index. */
  for (k = 0; k < 3; k++) {
    go[k].bits.f = (unsigned)(k * 1000 + 7);
    go[k].bits.g = -k * 100;
    go[k].bits.h += 1;
  }
  for (k = 0; k < 3; k++)
    printf("bits[%d] %u %d %u %d\n", k, go[k].bits.f, go[k].bits.g, go[k].bits.h,
           go[idx].bits.f == 1007);
  for (go[idx].bits.f = 0; go[idx].bits.f < 5; go[idx].bits.f++)
    ;
  printf("bit counter %u\n", go[idx].bits.f);

  /* Bit-fields directly in a packed structure. */
  printf("gpb %d %d %d %d %u %d\n", gpb.c, gpb.f0, gpb.f1, gpb.f2, gpb.f3, gpb.f4);
  printf("lpb %d %d %d %d %u %d\n", lpb.c, lpb.f0, lpb.f1, lpb.f2, lpb.f3, lpb.f4);
  for (gpb.f1 = 0; gpb.f1 <= 1; gpb.f1 += 1)
    gpb.f0 += gpb.f1;
  gpb.f4 = gpb.f4 * 2 + gpb.f2;
  lpb.f3 = lpb.f3 - 10;
  printf("gpb' %d %d %d %d %u %d\n", gpb.c, gpb.f0, gpb.f1, gpb.f2, gpb.f3, gpb.f4);
  printf("lpb' %d %d %d %d %u %d\n", lpb.c, lpb.f0, lpb.f1, lpb.f2, lpb.f3, lpb.f4);

  /* pack(2) and the packed attribute. */
  printf("two %c %d %g %d %u\n", gt.c, gt.i, gt.d, gt.s, (unsigned)sizeof gt);
  gt.i++;
  gt.d *= 4;
  printf("two' %d %g\n", gt.i, gt.d);
  printf("attr %c %d %llx %u\n", ga.c, ga.i, ga.ll, (unsigned)sizeof ga);
  ga.ll += ga.i;
  printf("attr' %llx\n", ga.ll);
  printf("onefield %c %d %d %u\n", gof.c, gof.i, gof.s, (unsigned)sizeof gof);
  gof.i *= -3;
  printf("onefield' %d\n", gof.i);
  return 0;
}
