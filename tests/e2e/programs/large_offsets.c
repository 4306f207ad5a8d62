// Loads and stores at constant offsets from a pointer near the edges of
// the 16-bit displacement (+-2^15) and of the 32-bit address space
// (+-2^31, the sum wrapping back into the buffer), with the base pointer
// used again after the access so that it must survive it.  Under -mdebuga
// every offset out of 16-bit range must be added to the base in another
// register.  Also a frame larger than 32 KB, whose slots are out of reach
// of one displacement from the stack pointer.  The accessors are called
// through a table so that no compiler can fold the pointer arithmetic.
// zol-options: -O0 | -O1 | -O2 | -O3 | -O0 -mdebuga | -O1 -mdebuga | -O2 -mdebuga | -O3 -mdebuga | -O2 -fomit-frame-pointer -mdebuga
#include <stdio.h>

static char buf[80000];

static char *last_base;

#define ACCESSORS(NAME, OFF)                                                                    \
  static int load_##NAME(char *p) {                                                             \
    int v = *(int *)(p + (OFF));                                                                \
    last_base = p;                                                                              \
    return v;                                                                                   \
  }                                                                                             \
  static int loadc_##NAME(char *p) { return *(signed char *)(p + (OFF)); }                     \
  static int loadh_##NAME(char *p) {                                                            \
    int v = *(short *)(p + (OFF));                                                              \
    return v + (p == last_base);                                                                \
  }                                                                                             \
  static void store_##NAME(char *p, int v) {                                                    \
    *(int *)(p + (OFF)) = v;                                                                    \
    last_base = p;                                                                              \
  }                                                                                             \
  static void storec_##NAME(char *p, int v) { p[(OFF)] = (char)v; }

ACCESSORS(a, 32764)
ACCESSORS(b, 32768)
ACCESSORS(c, 32766)
ACCESSORS(d, -32768)
ACCESSORS(e, -32772)
ACCESSORS(f, 40000)
ACCESSORS(g, -40000)
ACCESSORS(h, 0x7ffffffc)
ACCESSORS(i, -0x7ffffffc)
ACCESSORS(j, (-0x7fffffff - 1))
ACCESSORS(k, 0x7ffffffe)
ACCESSORS(l, 0x7fffffff)

struct accessor {
  const char *name;
  long off;
  int (*load)(char *);
  int (*loadc)(char *);
  int (*loadh)(char *);
  void (*store)(char *, int);
  void (*storec)(char *, int);
};

#define ROW(NAME, OFF) {#NAME, (long)(OFF), load_##NAME, loadc_##NAME, loadh_##NAME, store_##NAME, storec_##NAME}

static struct accessor table[] = {
    ROW(a, 32764),      ROW(b, 32768),       ROW(c, 32766),
    ROW(d, -32768),     ROW(e, -32772),      ROW(f, 40000),
    ROW(g, -40000),     ROW(h, 0x7ffffffc),  ROW(i, -0x7ffffffc),
    ROW(j, (-0x7fffffff - 1)), ROW(k, 0x7ffffffe),   ROW(l, 0x7fffffff),
};

// A base pointer whose offset lands on buf + 40000 + slot.
static char *base_for(long off, int slot) {
  return (char *)((unsigned long)(buf + 40000 + slot) - (unsigned long)off);
}

static unsigned checksum;

static void mix(unsigned v) {
  checksum = checksum * 31 + v;
}

// Large locals: the slots past 32 KB need an address register.
static int big_frame(int n) {
  char local[70000];
  int i, sum = 0;
  for (i = 0; i < 70000; i += 997)
    local[i] = (char)(i + n);
  local[69999] = (char)n;
  local[32767] = 3;
  local[32768] = 4;
  for (i = 0; i < 70000; i += 997)
    sum += local[i];
  return sum + local[69999] + local[32767] * 10 + local[32768] * 100;
}

int main(void) {
  unsigned k;
  for (k = 0; k < sizeof table / sizeof table[0]; k++) {
    struct accessor *t = &table[k];
    char *p = base_for(t->off, 16);
    int v;
    t->store(p, 0x12345678 + (int)k);
    v = t->load(p);
    printf("%s %ld: store/load %x, base kept %d\n", t->name, t->off, (unsigned)v, last_base == p);
    mix((unsigned)v);
    t->storec(p, -5 - (int)k);
    printf("%s: byte %d half %d\n", t->name, t->loadc(p), t->loadh(p));
    mix((unsigned)t->loadc(p));
    mix((unsigned)t->loadh(p));
  }
  printf("big frame %d %d\n", big_frame(1), big_frame(-7));
  printf("checksum %08x\n", checksum);
  return 0;
}
