// Induction variables split across unrolled copies: pointer walks over
// char, short and int arrays, array indexing with scaled and offset
// indices, counters read after the loop, counters stepped several times in
// one pass, increments too big for an immediate, loops left early (with
// the counter live, dead, or dead though named after the loop), calls in
// the body, trip counts 0 to 17 known at compile time and at run time, and
// unsigned counters that end near 2^32 and 0 or cross 2^31.
// zol-options: -O2 -funroll-loops | -O2 -funroll-all-loops | -O1 -funroll-loops | -O3 -funroll-all-loops | -O2 -funroll-all-loops -g
#include <stdio.h>

static int ints[80];
static short shorts[80];
static unsigned char bytes[80];
static unsigned hash = 5;

static void mix(unsigned v) {
  hash = (hash ^ v) * 16777619u;
}

static volatile int run_time_zero;

static int called_with(int a, int b) {
  mix((unsigned)(a - b));
  return a * 2 - b;
}

// A count only known at run time, equal to n.
static int rt(int n) {
  return n + run_time_zero;
}

// Known counts: scaled indices, the counter after the loop.
#define KNOWN(N)                                                                                   \
  static int known_##N(void) {                                                                     \
    int i, s = 0;                                                                                  \
    for (i = 0; i < N; i++)                                                                        \
      s += ints[2 * i + 1] * 3 + shorts[i] - bytes[3 * i];                                         \
    return s * 7 + i;                                                                              \
  }
KNOWN(0)
KNOWN(1)
KNOWN(2)
KNOWN(3)
KNOWN(4)
KNOWN(5)
KNOWN(6)
KNOWN(7)
KNOWN(8)
KNOWN(9)
KNOWN(10)
KNOWN(11)
KNOWN(12)
KNOWN(13)
KNOWN(14)
KNOWN(15)
KNOWN(16)
KNOWN(17)

static int (*const known[18])(void) = {
    known_0,  known_1,  known_2,  known_3,  known_4,  known_5,  known_6,  known_7,  known_8,
    known_9,  known_10, known_11, known_12, known_13, known_14, known_15, known_16, known_17,
};

// Unknown counts: the same body, the counter after the loop.
static int unknown_scaled(int n) {
  int i, s = 0;
  for (i = 0; i < n; i++)
    s += ints[2 * i + 1] * 3 + shorts[i] - bytes[3 * i];
  return s * 7 + i;
}

// Stores through scaled and offset givs; two address givs in one insn.
static void stores(int n) {
  int i;
  for (i = 0; i < n; i++) {
    ints[i + 40] = ints[i] + ints[i + 1];
    shorts[2 * i + 3] += (short)i;
  }
}

// Pointer walks, up and down.
static unsigned walk_bytes(const unsigned char *p, int n) {
  unsigned s = 0;
  const unsigned char *e = p + n;
  while (p != e)
    s = s * 33 + *p++;
  return s;
}

static int walk_down(const int *p, int n) {
  int s = 0;
  const int *q = p + n;
  while (q > p)
    s = s * 5 - *--q;
  return s;
}

static int walk_shorts(const short *p, int n) {
  int s = 0;
  int i;
  for (i = 0; i < n; i++, p += 2)
    s += p[0] * 2 - p[1];
  return s;
}

// A counter stepped twice in one pass, read after the loop.
static int two_steps(int n) {
  int i = 0, s = 0;
  while (i < n) {
    s += ints[i];
    i++;
    s ^= ints[i] << 1;
    i += 2;
  }
  return s + i * 100;
}

// An increment too big for an immediate.
static unsigned big_step(int n) {
  unsigned v = 12345, s = 0;
  int i;
  for (i = 0; i < n; i++) {
    s += v;
    v += 0x12345u;
  }
  return s ^ v;
}

// A loop left early: the counter and a giv are live after it.
static int early_exit(int n, int stop) {
  int i, j = 3;
  for (i = 0; i < n; i++) {
    if (ints[i] == stop)
      break;
    j += 4;
  }
  return i * 1000 + j;
}

// Unsigned counters whose last values lie near 2^32.
static unsigned near_top(unsigned from, unsigned to) {
  unsigned u, s = 0;
  for (u = from; u < to; u++)
    s = s * 3 + (u & 0xff);
  return s + u;
}

static unsigned near_top_down(unsigned from, unsigned to) {
  unsigned u, s = 0;
  for (u = from; u > to; u -= 2)
    s = s * 7 + (u >> 28);
  return s + u;
}

// A counter going down by 3, read after the loop.
static int down_by_three(int n) {
  int i, s = 0;
  for (i = n; i > 0; i -= 3)
    s += ints[i] - i;
  return s * 11 + i;
}

// Nested loops: the inner one has a known count.
static int nested(int n) {
  int i, j = 0, s = 0;
  for (i = 0; i < n; i++)
    for (j = 0; j < 6; j++)
      s += ints[i + j] * (j + 1);
  return s + i + j;
}

// A counter stepped twice in a pass by a power of 2 in all, read between
// the steps and after the loop.
static int two_steps_pow2(int n) {
  int i = 0, s = 0;
  while (i < n) {
    s += ints[i] * 3;
    i++;
    s ^= ints[i + 2] - i;
    i += 3;
  }
  return s + i * 100;
}

static int known_two_steps(void) {
  int i = 0, s = 0;
  while (i < 12) {
    s += ints[i];
    i++;
    s = s * 3 - ints[i];
    i++;
  }
  return s + i;
}

// A pointer walk of known length from an argument: the pointer is read
// after the loop.
static int known_walk(int *p) {
  int *base = p, i;
  for (i = 0; i < 6; i++)
    *p++ += i * 5;
  return (int)(p - base) * 100 + base[5];
}

// Left early with the counter and a scaled index live after the loop.
static int break_after(int n, int stop) {
  int i, s = 0;
  for (i = 0; i < n; i++) {
    if (ints[2 * i] == stop)
      break;
    s += ints[i + 1];
  }
  return i * 1000 + s;
}

// The counter stepped before the early exit: it splits although the loop
// has another exit.  Once read after the loop, once dead there.
static int step_then_break(int n, int stop) {
  int i = 0, s = 0;
  while (i < n) {
    s += ints[i] + ints[2 * i + 1];
    i += 2;
    if (ints[i] == stop)
      break;
  }
  return i * 1000 + s;
}

static int step_then_break_dead(int n, int stop) {
  int i = 0, s = 0;
  while (i < n) {
    s += ints[i] + ints[2 * i + 1];
    i += 2;
    if (ints[i] == stop)
      break;
  }
  return s;
}

// Unsigned counters with run-time bounds, stepping by powers of 2 up and
// down, ending at or near 2^32 and 0 and crossing 2^31; the counter is
// read after the loop.
static unsigned up_lt_4(unsigned from, unsigned to) {
  unsigned u, s = 0;
  for (u = from; u < to; u += 4)
    s = s * 3 + (u & 0xfff) + ints[u & 63];
  return s ^ u;
}

static unsigned up_le_2(unsigned from, unsigned to) {
  unsigned u, s = 0;
  for (u = from; u <= to; u += 2)
    s = s * 5 + (u >> 20);
  return s ^ u;
}

static unsigned up_lt_1(unsigned from, unsigned to) {
  unsigned u, s = 0;
  for (u = from; u < to; u++)
    s = s * 7 + (u >> 24) + (u & 3);
  return s ^ u;
}

static unsigned down_gt_2(unsigned from, unsigned to) {
  unsigned u, s = 0;
  for (u = from; u > to; u -= 2)
    s = s * 3 + u;
  return s ^ u;
}

static unsigned down_ge_4(unsigned from, unsigned to) {
  unsigned u, s = 0;
  for (u = from; u >= to; u -= 4)
    s = s * 11 + (u >> 28) + u;
  return s ^ u;
}

// Left early, the counter dead after the loop though named there: the
// copies step a register of their own.
static int step_then_break_reused(int n, int stop) {
  int i = 0, s = 0;
  while (i < n) {
    s += ints[i];
    i += 2;
    if (ints[i] == stop)
      break;
  }
  i = s * 2;
  return i + s;
}

// A call in a completely unrolled body and in a preconditioned one.
static int with_call(int n) {
  int i, s = 0;
  for (i = 0; i < 7; i++)
    s += called_with(i * 3, ints[i + 1]);
  for (i = 0; i < n; i++)
    s -= called_with(ints[2 * i], i);
  return s + i;
}

int main(void) {
  int i, n;
  for (i = 0; i < 80; i++) {
    ints[i] = i * 7 - 30;
    shorts[i] = (short)(300 - i * 11);
    bytes[i] = (unsigned char)(i * 29 + 3);
  }
  for (n = 0; n < 18; n++) {
    int a = known[n]();
    int b = unknown_scaled(rt(n));
    mix((unsigned)a);
    mix((unsigned)b);
    if (a != b)
      printf("known %d: %d vs %d\n", n, a, b);
    mix(walk_bytes(bytes + n, rt(n)));
    mix((unsigned)walk_down(ints + 1, rt(n)));
    mix((unsigned)walk_shorts(shorts + 1, rt(n)));
    mix((unsigned)two_steps(rt(n)));
    mix(big_step(rt(n)));
    mix((unsigned)early_exit(rt(n), n * 7 - 30 - 21));
    mix((unsigned)early_exit(rt(n + 20), 1000));
    mix((unsigned)down_by_three(rt(n)));
    mix((unsigned)nested(rt(n)));
    mix((unsigned)two_steps_pow2(rt(n)));
    mix((unsigned)step_then_break_reused(rt(n), n * 7 - 30 - 14));
    mix((unsigned)step_then_break_reused(rt(n + 30), 1000));
    mix((unsigned)with_call(rt(n)));
    {
      unsigned k = (unsigned)rt(n), j;
      for (j = 0; j < 4; j++) {
        mix(up_lt_4(0xfffffffcu - 4 * k - j, 0xfffffffcu));
        mix(up_lt_4(0x7ffffff8u - 4 * k - j, 0x80000008u));
        mix(up_le_2(0xfffffffdu - 2 * k - j, 0xfffffffdu));
        mix(up_lt_1(0xffffffffu - k - j, 0xffffffffu));
        mix(up_lt_1(0x7ffffffeu - k, 0x80000001u + j));
        mix(down_gt_2(1 + 2 * k + j, 1));
        mix(down_gt_2(0x80000004u + 2 * k + j, 0x7ffffffcu));
        mix(down_ge_4(4 + 4 * k + j, 4));
        mix(down_ge_4(0xfffffff0u - j, 0xfffffff0u - 4 * k));
      }
    }
    mix((unsigned)step_then_break(rt(n), n * 7 - 30 - 7));
    mix((unsigned)step_then_break(rt(n + 20), 1000));
    mix((unsigned)step_then_break_dead(rt(n), n * 7 - 30 - 7));
    mix((unsigned)step_then_break_dead(rt(n + 20), 1000));
    mix((unsigned)break_after(rt(n), n * 14 - 30 - 28));
    mix((unsigned)break_after(rt(n + 15), 1000));
  }
  mix((unsigned)known_two_steps());
  mix((unsigned)known_walk(ints + 3));
  stores(rt(17));
  for (i = 0; i < 80; i++) {
    mix((unsigned)ints[i]);
    mix((unsigned)shorts[i]);
  }
  mix(near_top(0xfffffff0u, 0xffffffffu));
  mix(near_top(0xffffffffu - (unsigned)rt(9), 0xffffffffu));
  mix(near_top(0xfffffffau, 0xfffffffau));
  mix(near_top_down(0xfffffff0u, 0xffffffe0u));
  mix(near_top_down(0xffffffffu, 0xffffffe0u + (unsigned)rt(1)));
  mix(near_top_down(0x10u, 0x1u));
  printf("%u\n", hash);
  return 0;
}
