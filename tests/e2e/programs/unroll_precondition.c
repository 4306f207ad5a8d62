// Loops counted at run time and preconditioned by the unroller: counters
// tested for inequality (counting up and down, by 1, 2 and 4, signed and
// unsigned, wrapping through 2^31 and 2^32), counters compared unsigned
// across 2^31, counters near INT_MAX, INT_MIN and UINT_MAX, do-while loops
// entered past their bound, counters that move away from their bound and
// leave by wrapping or by a break, counters reversed to count down, and
// short and char counters; trip counts 0 to 17 for each.
// zol-options: -O2 -funroll-loops | -O2 -funroll-all-loops | -O3 -funroll-all-loops | -O1 -funroll-loops | -O2
#include <limits.h>
#include <stdio.h>

static volatile int zero;
static unsigned hash = 7;
static int buf[40];

static void mix(unsigned v) {
  hash = (hash ^ v) * 16777619u;
}

// A value the compiler cannot see through.
static int rt(int n) {
  return n + zero;
}

static unsigned urt(unsigned n) {
  return n + (unsigned)zero;
}

static int ne_up(int a, int b) {
  int i, s = 0;
  for (i = a; i != b; i++)
    s = s * 3 + i;
  return s;
}

static int ne_down(int a, int b) {
  int i, s = 0;
  for (i = a; i != b; i--)
    s = s * 5 + i;
  return s;
}

static int ne_up_by(int a, int b, int step) {
  int i, s = 0;
  if (step == 2) {
    for (i = a; i != b; i += 2)
      s = s * 7 + i;
  } else {
    for (i = a; i != b; i += 4)
      s = s * 7 + i;
  }
  return s;
}

static int ne_down_by2(int a, int b) {
  int i, s = 0;
  for (i = a; i != b; i -= 2)
    s = s * 11 + i;
  return s;
}

// An unsigned counter tested for inequality: it may wrap, and the number
// of passes is the difference modulo 2^32.  A guard bounds the runs that
// would take too long.
static unsigned ne_unsigned(unsigned a, unsigned b) {
  unsigned u, s = 0, passes = 0;
  for (u = a; u != b; u++) {
    s = s * 13 + u;
    if (++passes > 40)
      break;
  }
  return s + passes;
}

static unsigned ne_unsigned_down(unsigned a, unsigned b) {
  unsigned u, s = 0, passes = 0;
  for (u = a; u != b; u--) {
    s = s * 17 + u;
    if (++passes > 40)
      break;
  }
  return s + passes;
}

// The same without the guard: preconditioned.  A start and bound on either
// side of 2^31 compare one way signed and the other unsigned; the number of
// passes is their difference all the same.
static unsigned ne_unsigned_plain(unsigned a, unsigned b) {
  unsigned u, s = 0;
  for (u = a; u != b; u++)
    s = s * 13 + u;
  return s;
}

static unsigned ne_unsigned_plain_down(unsigned a, unsigned b) {
  unsigned u, s = 0;
  for (u = a; u != b; u -= 2)
    s = s * 17 + u;
  return s;
}

// Array stores through an inequality test: every element written once.
static void fill_ne(int *p, int n) {
  int i;
  for (i = 0; i != n; i++)
    p[i] = i * 3 + 1;
}

static unsigned lt_unsigned(unsigned a, unsigned b) {
  unsigned u, s = 0;
  for (u = a; u < b; u++)
    s = s * 19 + u;
  return s;
}

static unsigned gt_unsigned(unsigned a, unsigned b) {
  unsigned u, s = 0;
  for (u = a; u > b; u--)
    s = s * 23 + u;
  return s;
}

static int lt_signed(int a, int b) {
  int i, s = 0;
  for (i = a; i < b; i++)
    s = s * 29 + i;
  return s;
}

static int ge_signed(int a, int b) {
  int i, s = 0;
  for (i = a; i >= b; i--)
    s = s * 31 + i;
  return s;
}

// Do-while loops: the body runs once even when the start is already past
// the bound, on either side.
static int do_up(int a, int b) {
  int i = a, s = 0;
  do {
    s = s * 37 + i;
    i++;
  } while (i < b);
  return s;
}

static int do_away(int a, int b) {
  int i = a, s = 0;
  do {
    s = s * 41 + i;
    i--;
  } while (i < b);
  return s;
}

static int do_away_break(int a, int b, int stop) {
  int i = a, s = 0;
  do {
    s = s * 43 + i;
    if (i < stop)
      break;
    i--;
  } while (i < b);
  return s;
}

// Unsigned counters moving away from the bound leave when they wrap.
static unsigned away_unsigned(unsigned a, unsigned b) {
  unsigned u, s = 0;
  for (u = a; u < b; u--)
    s = s * 47 + u;
  return s;
}

static unsigned away_unsigned_up(unsigned a, unsigned b) {
  unsigned u, s = 0;
  for (u = a; u > b; u += 2)
    s = s * 53 + u;
  return s;
}

// The counter is used only by the test: the loop may count it down.
static int count_only(int n) {
  int i, s = 0;
  for (i = 0; i < n; i++)
    s += 5;
  return s;
}

static int stores_count_only(int *p, int n) {
  int i;
  for (i = 0; i < n; i++)
    *p++ = n;
  return p[-1 + zero];
}

static int short_counter(short a, short b) {
  short i;
  int s = 0;
  for (i = a; i < b; i++)
    s = s * 59 + i;
  return s;
}

static int char_counter(unsigned char a, unsigned char b) {
  unsigned char c;
  int s = 0;
  for (c = a; c != b; c++)
    s = s * 61 + c;
  return s;
}

int main(void) {
  int n, k;
  for (n = 0; n <= 17; n++) {
    mix((unsigned)ne_up(rt(0), rt(n)));
    mix((unsigned)ne_up(rt(-5), rt(n - 5)));
    mix((unsigned)ne_down(rt(n), rt(0)));
    mix((unsigned)ne_up_by(rt(0), rt(2 * n), 2));
    mix((unsigned)ne_up_by(rt(3), rt(3 + 4 * n), 4));
    mix((unsigned)ne_down_by2(rt(2 * n), rt(0)));
    mix(ne_unsigned(urt(0), urt((unsigned)n)));
    mix(ne_unsigned(urt(0x7ffffffau), urt(0x7ffffffau + (unsigned)n)));
    mix(ne_unsigned(urt(0xfffffff8u), urt(0xfffffff8u + (unsigned)n)));
    mix(ne_unsigned(urt(5), urt(5 - (unsigned)n)));
    mix(ne_unsigned_down(urt((unsigned)n + 0x80000000u), urt(0x80000000u)));
    mix(ne_unsigned_down(urt((unsigned)n - 4), urt(0xfffffffcu)));
    mix(ne_unsigned_plain(urt(0x7ffffffau), urt(0x7ffffffau + (unsigned)n)));
    mix(ne_unsigned_plain(urt(0xfffffff8u), urt(0xfffffff8u + (unsigned)n)));
    mix(ne_unsigned_plain(urt(0xfffffff0u + (unsigned)n), urt(0xfffffff0u + 2u * (unsigned)n)));
    mix(ne_unsigned_plain_down(urt(0x80000003u + 2u * (unsigned)n), urt(0x80000003u)));
    mix(ne_unsigned_plain_down(urt(2u * (unsigned)n - 6u), urt(0xfffffffau)));
    for (k = 0; k < 40; k++)
      buf[k] = -1;
    fill_ne(buf, rt(n));
    for (k = 0; k < 20; k++)
      mix((unsigned)buf[k]);
    mix(lt_unsigned(urt(0), urt((unsigned)n)));
    mix(lt_unsigned(urt(0x7ffffff8u), urt(0x7ffffff8u + (unsigned)n)));
    mix(lt_unsigned(urt(0xffffffeeu), urt(0xffffffeeu + (unsigned)n)));
    mix(lt_unsigned(urt(0x80000000u + (unsigned)n), urt(0x80000000u)));
    mix(gt_unsigned(urt(0x80000004u), urt(0x80000004u - (unsigned)n)));
    mix(gt_unsigned(urt((unsigned)n), urt(0)));
    mix((unsigned)lt_signed(rt(INT_MAX - n), rt(INT_MAX)));
    mix((unsigned)lt_signed(rt(-3), rt(n - 3)));
    mix((unsigned)lt_signed(rt(n), rt(0)));
    mix((unsigned)ge_signed(rt(INT_MIN + 1 + n), rt(INT_MIN + 1)));
    mix((unsigned)ge_signed(rt(n - 8), rt(-8)));
    mix((unsigned)do_up(rt(n), rt(3)));
    mix((unsigned)do_up(rt(-2), rt(n - 2)));
    mix((unsigned)do_away(rt(n + 2), rt(1)));
    mix((unsigned)do_away_break(rt(n), rt(INT_MAX), rt(-3)));
    mix(away_unsigned(urt((unsigned)n), urt(100)));
    mix(away_unsigned_up(urt(0xffffffffu - (unsigned)n), urt(0x100)));
    mix((unsigned)count_only(rt(n)));
    for (k = 0; k < 40; k++)
      buf[k] = 0;
    mix((unsigned)stores_count_only(buf + 1, rt(n)));
    for (k = 0; k < 20; k++)
      mix((unsigned)buf[k]);
    mix((unsigned)short_counter((short)rt(SHRT_MAX - n), (short)rt(SHRT_MAX)));
    mix((unsigned)short_counter((short)rt(-n), (short)rt(0)));
    mix((unsigned)char_counter((unsigned char)rt(250), (unsigned char)rt(250 + n)));
    printf("%2d %08x\n", n, hash);
  }
  return 0;
}
