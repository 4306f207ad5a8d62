// Bit-field stores and loads at every width from 1 to 32 bits and at many
// positions, unsigned and signed, in structs of int, char and short units
// and in unions that show the whole word: the shapes the instruction
// combiner turns into narrower references, extractions and field stores.
// zol-options: -O0 | -O1 | -O2 | -O2 -fno-strength-reduce
#include <stdio.h>

// Pushes 20 bit patterns through bit-field structs of many layouts and folds what is read back
// into a shared checksum, so that a misplaced or wrongly extended bit shows in the printed line.
// The walkers store the pattern into the fields, mix in their values and then do arithmetic
// between fields. main zeroes the structs once; they keep their contents from one pattern to the
// next, while the checksum restarts for each group.
struct u_small { unsigned a : 1, b : 2, c : 3, d : 4, e : 5, f : 6, g : 7, h : 4; };
struct s_small { signed a : 1, b : 2, c : 3, d : 4, e : 5, f : 6, g : 7, h : 4; };
struct u_mid { unsigned a : 8, b : 9, c : 10, d : 5; };
struct s_mid { signed a : 8, b : 9, c : 10, d : 5; };
struct u_big { unsigned a : 11, b : 12, c : 9; unsigned d : 13, e : 14, f : 5; };
struct s_big { signed a : 11, b : 12, c : 9; signed d : 13, e : 14, f : 5; };
struct u_wide { unsigned a : 15, b : 17; unsigned c : 16, d : 16; unsigned e : 18, f : 14; };
struct s_wide { signed a : 15, b : 17; signed c : 16, d : 16; signed e : 18, f : 14; };
struct u_long { unsigned a : 19, b : 13; unsigned c : 20, d : 12; unsigned e : 21, f : 11; };
struct s_long { signed a : 19, b : 13; signed c : 20, d : 12; signed e : 21, f : 11; };
struct u_huge { unsigned a : 22, b : 10; unsigned c : 23, d : 9; unsigned e : 24, f : 8; };
struct s_huge { signed a : 22, b : 10; signed c : 23, d : 9; signed e : 24, f : 8; };
struct u_top { unsigned a : 25, b : 7; unsigned c : 26, d : 6; unsigned e : 27, f : 5; };
struct s_top { signed a : 25, b : 7; signed c : 26, d : 6; signed e : 27, f : 5; };
struct u_max { unsigned a : 28, b : 4; unsigned c : 29, d : 3; unsigned e : 30, f : 2; };
struct s_max { signed a : 28, b : 4; signed c : 29, d : 3; signed e : 30, f : 2; };
struct u_full { unsigned a : 31, b : 1; unsigned c : 32; unsigned d : 1, e : 31; };
struct s_full { signed a : 31, b : 1; signed c : 32; signed d : 1, e : 31; };
// The declared types here are mostly narrower than int. a and b fill a byte, c and d another, e
// with f and g with h a halfword each; j needs 12 bits and does not fit in the 8 left beside i.
struct narrow {
  unsigned char a : 3, b : 5;
  signed char c : 4, d : 4;
  unsigned short e : 7, f : 9;
  signed short g : 9, h : 7;
  unsigned char i;
  unsigned j : 12;
};

// The structs cover at most the first two words, 8 bytes for u_big, so w[2] lies outside every
// field and must keep its value through the field stores.
union u_view { unsigned w[3]; struct u_small s; struct u_mid m; struct u_big b; };
union s_view { unsigned w[3]; struct s_small s; struct s_mid m; struct s_big b; };

static const unsigned values[] = {0u,          1u,          2u,         3u,         5u,
                                  0x7fu,       0x80u,       0xffu,      0x100u,     0x155u,
                                  0x2aau,      0x7fffu,     0x8000u,    0xffffu,    0x12345u,
                                  0x7fffffffu, 0x80000000u, 0xfffffffeu, 0xffffffffu, 0x9abcdef1u};
#define NVALUES (sizeof values / sizeof values[0])

static unsigned long checksum;

// Clears byte by byte and so reaches padding too. The walkers read neighbours before storing to
// them, so without this the first pattern would mix in indeterminate values.
static void zero(void *p, unsigned size) {
  char *bytes = (char *)p;
  while (size--)
    *bytes++ = 0;
}

static void mix(unsigned v) {
  // Multiplying first makes the result depend on order: from 0, 1 then 2 gives 35, but 2 then 1
  // gives 67. The arithmetic is unsigned and wraps; a signed field of -1 arrives as 0xffffffff.
  checksum = checksum * 33u + v;
}

// Store V into every field in turn, reading every field after each store.
#define WALK6(T, P, V)                                                                       \
  do {                                                                                       \
    (P)->a = (V);                                                                            \
    mix((unsigned)(P)->a), mix((unsigned)(P)->b), mix((unsigned)(P)->c);                    \
    (P)->b = (V);                                                                            \
    mix((unsigned)(P)->a), mix((unsigned)(P)->b), mix((unsigned)(P)->c);                    \
    (P)->c = (V);                                                                            \
    mix((unsigned)(P)->b), mix((unsigned)(P)->c), mix((unsigned)(P)->d);                    \
    (P)->d = (V);                                                                            \
    mix((unsigned)(P)->c), mix((unsigned)(P)->d), mix((unsigned)(P)->e);                    \
    (P)->e = (V);                                                                            \
    mix((unsigned)(P)->d), mix((unsigned)(P)->e), mix((unsigned)(P)->f);                    \
    (P)->f = (V);                                                                            \
    mix((unsigned)(P)->e), mix((unsigned)(P)->f), mix((unsigned)(P)->a);                    \
  } while (0)

// T is a bare struct tag that forms both the function name and the parameter type; the struct must
// have members a to f. Results are cut to the field width: in u_big with 0xffffffff, a goes from
// 2047 to 2, b becomes 0, c becomes 2 and f drops from 31 to 30.
#define WALK_FN(T)                                                                           \
  static void walk_##T(struct T *p, unsigned v) {                                            \
    WALK6(T, p, v);                                                                          \
    p->a += 3;                                                                               \
    p->b ^= v;                                                                               \
    p->c = p->a + p->b;                                                                      \
    p->d |= 1;                                                                               \
    p->e &= ~2u;                                                                             \
    p->f = p->f - 1;                                                                         \
    mix((unsigned)p->a), mix((unsigned)p->b), mix((unsigned)p->c);                           \
    mix((unsigned)p->d), mix((unsigned)p->e), mix((unsigned)p->f);                           \
    mix(p->a == p->c), mix(p->b < p->d), mix(p->f != 0), mix(p->e > 0);                      \
  }

WALK_FN(u_big)
WALK_FN(s_big)
WALK_FN(u_wide)
WALK_FN(s_wide)
WALK_FN(u_long)
WALK_FN(s_long)
WALK_FN(u_huge)
WALK_FN(s_huge)
WALK_FN(u_top)
WALK_FN(s_top)
WALK_FN(u_max)
WALK_FN(s_max)

static void walk_small_u(struct u_small *p, unsigned v) {
  // Assignment binds tighter than the comma, so the store comes first and the mixes follow from
  // left to right. b still holds what the previous pattern left, which shows whether storing a
  // disturbed it.
  p->a = v, mix(p->a), mix(p->b);
  p->b = v, mix(p->a), mix(p->b), mix(p->c);
  p->c = v, mix(p->b), mix(p->c), mix(p->d);
  p->d = v, mix(p->c), mix(p->d), mix(p->e);
  p->e = v, mix(p->d), mix(p->e), mix(p->f);
  p->f = v, mix(p->e), mix(p->f), mix(p->g);
  p->g = v, mix(p->f), mix(p->g), mix(p->h);
  p->h = v, mix(p->g), mix(p->h), mix(p->a);
  p->a = !p->a;
  // Five bits of g remain after the shift and c keeps the low three: 0x155 gives 85, then 21, then
  // 5.
  p->c = p->g >> 2;
  p->h = p->b + p->d;
  mix(p->a), mix(p->c), mix(p->h), mix(p->e == p->f);
}

static void walk_small_s(struct s_small *p, unsigned v) {
  p->a = v, mix(p->a), mix(p->b);
  p->b = v, mix(p->a), mix(p->b), mix(p->c);
  p->c = v, mix(p->b), mix(p->c), mix(p->d);
  p->d = v, mix(p->c), mix(p->d), mix(p->e);
  p->e = v, mix(p->d), mix(p->e), mix(p->f);
  p->f = v, mix(p->e), mix(p->f), mix(p->g);
  p->g = v, mix(p->f), mix(p->g), mix(p->h);
  p->h = v, mix(p->g), mix(p->h), mix(p->a);
  // A 1-bit signed field holds 0 or -1, so the flip is written with those values; 1 would not fit.
  p->a = p->a ? 0 : -1;
  // The shift keeps the sign: for 0x155, g is -43, the shift gives -11 and its low three bits read
  // back as -3, where the unsigned walk gets 5.
  p->c = p->g >> 2;
  p->h = p->b + p->d;
  mix(p->a), mix(p->c), mix(p->h), mix(p->e < p->f), mix(p->g < 0);
}

static void walk_mid(struct u_mid *p, struct s_mid *q, unsigned v) {
  p->a = v, q->a = v, mix(p->a), mix(q->a), mix(p->b), mix(q->b);
  p->b = v, q->b = v, mix(p->b), mix(q->b), mix(p->c), mix(q->c);
  p->c = v, q->c = v, mix(p->c), mix(q->c), mix(p->d), mix(q->d);
  p->d = v, q->d = v, mix(p->d), mix(q->d), mix(p->a), mix(q->a);
  // Crosses signedness and width: with 0xffff, -1 from the 10-bit q->c becomes 511 in the 9-bit
  // p->b, while 31 from p->d fits in q->a unchanged.
  p->b = q->c, q->a = p->d, mix(p->b), mix(q->a);
}

static void walk_full(struct u_full *p, struct s_full *q, unsigned v) {
  p->a = v, p->b = v, p->c = v, p->d = v, p->e = v;
  q->a = v, q->b = v, q->c = v, q->d = v, q->e = v;
  mix(p->a), mix(p->b), mix(p->c), mix(p->d), mix(p->e);
  mix(q->a), mix(q->b), mix(q->c), mix(q->d), mix(q->e);
  p->e = p->a + 1, q->e = q->a - 1, p->b = !p->b, q->b = ~q->b;
  mix(p->a), mix(p->b), mix(p->e), mix(q->a), mix(q->b), mix(q->e);
}

static void walk_narrow(struct narrow *p, unsigned v) {
  p->a = v, p->b = v + 1, p->c = v, p->d = v >> 4, p->e = v, p->f = v >> 7;
  p->g = v, p->h = v >> 9, p->i = v, p->j = v;
  mix(p->a), mix(p->b), mix(p->c), mix(p->d), mix(p->e), mix(p->f);
  mix(p->g), mix(p->h), mix(p->i), mix(p->j);
  // Each result is cut to its target: with 0xff, g is 255 and h keeps seven bits of it, reading
  // back as -1, while j holds 255 + 255 = 510 in its 12 bits.
  p->b += p->a, p->d -= p->c, p->f ^= p->e, p->h = p->g, p->j = p->i + p->j;
  mix(p->b), mix(p->d), mix(p->f), mix(p->h), mix(p->j), mix(p->c < p->d);
}

static void walk_views(union u_view *u, union s_view *s, unsigned v) {
  u->w[0] = u->w[1] = u->w[2] = v;
  s->w[0] = s->w[1] = s->w[2] = ~v;
  mix(u->s.a), mix(u->s.d), mix(u->s.h), mix(u->m.b), mix(u->b.d), mix(u->b.f);
  mix(s->s.a), mix(s->s.e), mix(s->s.h), mix(s->m.c), mix(s->b.b), mix(s->b.e);
  // s.e and m.c share w[0] but cover separate bits, 10 to 14 and 17 to 26 counted from the first
  // field, so both stores must survive; b.e goes to w[1].
  u->s.e = v >> 3, u->m.c = v, u->b.e = v >> 5;
  s->s.g = v, s->m.a = v >> 2, s->b.f = v;
  // The whole-word values depend on whether the target allocates fields from the low or the high
  // end of a word.
  mix(u->w[0]), mix(u->w[1]), mix(u->w[2]), mix(s->w[0]), mix(s->w[1]), mix(s->w[2]);
}

int main(void) {
  struct u_small us;
  struct s_small ss;
  struct u_mid um;
  struct s_mid sm;
  struct u_big ub;
  struct s_big sb;
  struct u_wide uw;
  struct s_wide sw;
  struct u_long ul;
  struct s_long sl;
  struct u_huge uh;
  struct s_huge sh;
  struct u_top ut;
  struct s_top st;
  struct u_max ux;
  struct s_max sx;
  struct u_full uf;
  struct s_full sf;
  struct narrow n;
  union u_view uv;
  union s_view sv;
  unsigned i;
  zero(&us, sizeof us), zero(&ss, sizeof ss), zero(&um, sizeof um), zero(&sm, sizeof sm);
  zero(&ub, sizeof ub), zero(&sb, sizeof sb), zero(&uw, sizeof uw), zero(&sw, sizeof sw);
  zero(&ul, sizeof ul), zero(&sl, sizeof sl), zero(&uh, sizeof uh), zero(&sh, sizeof sh);
  zero(&ut, sizeof ut), zero(&st, sizeof st), zero(&ux, sizeof ux), zero(&sx, sizeof sx);
  zero(&uf, sizeof uf), zero(&sf, sizeof sf), zero(&n, sizeof n), zero(&uv, sizeof uv);
  zero(&sv, sizeof sv);
  for (i = 0; i < NVALUES; i++) {
    unsigned v = values[i];
    // Restarting from 0 for each group ties a difference in one column to the structs walked for
    // it.
    checksum = 0;
    walk_small_u(&us, v);
    walk_small_s(&ss, v);
    walk_mid(&um, &sm, v);
    printf("%2u %08x small %08lx", i, v, checksum);
    checksum = 0;
    walk_u_big(&ub, v), walk_s_big(&sb, v), walk_u_wide(&uw, v), walk_s_wide(&sw, v);
    printf(" big %08lx", checksum);
    checksum = 0;
    walk_u_long(&ul, v), walk_s_long(&sl, v), walk_u_huge(&uh, v), walk_s_huge(&sh, v);
    printf(" long %08lx", checksum);
    checksum = 0;
    walk_u_top(&ut, v), walk_s_top(&st, v), walk_u_max(&ux, v), walk_s_max(&sx, v);
    printf(" top %08lx", checksum);
    checksum = 0;
    walk_full(&uf, &sf, v);
    walk_narrow(&n, v);
    printf(" full %08lx", checksum);
    checksum = 0;
    walk_views(&uv, &sv, v);
    printf(" views %08lx\n", checksum);
  }
  return 0;
}
