// Quotients and remainders copied where they die, single high bits tested
// against zero, signed and unsigned fields of every width pulled out of a
// word, and constants stored into fields: the shapes the combiner merges
// directly or cuts in two at a split point.
// zol-options: -O1 | -O2 | -O2 -fexpensive-optimizations
#include <stdio.h>

// The last entry is written as a subtraction because 0x80000000 would have an unsigned type.
static const int values[] = {
    0,     1,      -1,    7,          -7,          100,        -100,
    32767, -32768, 65535, 0x12345678, -0x12345678, 0x7fffffff, -0x7fffffff - 1};
#define COUNT (int)(sizeof values / sizeof values[0])

struct pair {
  int q, r;
};

// Division truncates toward zero and the remainder takes the sign of a: -100 by 7 gives -14 and
// -2. The caller must keep out b = 0 and the overflowing quotient.
static struct pair divide(int a, int b) {
  struct pair p;
  int q = a / b;
  int r = a % b;
  p.q = q;
  p.r = r;
  return p;
}

static unsigned udivide(unsigned a, unsigned b, unsigned *rem) {
  unsigned q = a / b;
  *rem = a % b;
  return q;
}

static int quotient(int a, int b) {
  return a / b;
}

static int remainder_of(int a, int b) {
  return a % b;
}

// Bit 30 is counted when clear, unlike the others, so 0 gives 1 and -1 gives 5.
static int high_bits(int x) {
  int n = 0;
  n += (x & 0x80) != 0;
  n += (x & 0x1000) != 0;
  n += (x & 0x10000) != 0;
  n += (x & 0x400000) != 0;
  n += (x & 0x40000000) == 0;
  n += (x & (int)0x80000000u) != 0;
  return n;
}

// The left shift moves the top bit of the field to bit 31, and the right shift copies it down as
// the sign. It needs len >= 1 and pos + len <= 32. For 0x12345678, pos 7 and len 6, the field is
// 101100: -20 here, 44 in unsigned_field.
static int signed_field(int x, int pos, int len) {
  return (int)((unsigned)x << (32 - len - pos)) >> (32 - len);
}

// A len of 32 has its own mask because shifting a 32-bit value by 32 is undefined.
static unsigned unsigned_field(unsigned x, int pos, int len) {
  return (x >> pos) & ((len == 32) ? 0xffffffffu : ((1u << len) - 1));
}

struct packed {
  unsigned a : 3;
  unsigned b : 5;
  int c : 7;
  unsigned d : 9;
  int e : 8;
};

// The widths add up to 32 bits. Where the structure is a single 32-bit word, the five stores
// replace all of the seed, so both calls in main must print the same value.
static unsigned stores(unsigned seed) {
  struct packed p;
  unsigned char *bytes = (unsigned char *)&p;
  unsigned i, sum;
  for (i = 0; i < sizeof p; i++)
    bytes[i] = (unsigned char)(seed >> (i % 4 * 8));
  p.a = 5;
  p.b = 31;
  p.c = -3;
  p.d = 300;
  p.e = -128;
  sum = 0;
  for (i = 0; i < sizeof p; i++)
    sum = sum * 33 + bytes[i];
  return sum + p.a + p.b + (unsigned)p.c + p.d + (unsigned)p.e;
}

static int short_sum(const short *s, int n) {
  int t = 0, i;
  for (i = 0; i < n; i++) {
    short v;
    v = s[i];
    t += v;
    t ^= (signed char)v;
  }
  return t;
}

int main(void) {
  unsigned check = 0;
  short s[COUNT];
  int i, j, pos, len;
  for (i = 0; i < COUNT; i++)
    for (j = 0; j < COUNT; j++) {
      int a = values[i], b = values[j];
      struct pair p;
      unsigned rem, uq;
      // These two cases have no defined signed result: a zero divisor, and the lowest int divided
      // by -1.
      if (b == 0 || (b == -1 && a == -0x7fffffff - 1))
        continue;
      p = divide(a, b);
      // A statement of its own, so that rem is written before it is read below.
      uq = udivide((unsigned)a, (unsigned)b, &rem);
      check = check * 31 + (unsigned)p.q;
      check = check * 31 + (unsigned)p.r;
      check = check * 31 + uq + rem;
      check = check * 31 + (unsigned)(quotient(a, b) - remainder_of(a, b));
    }
  printf("division %08x\n", check);

  for (i = 0; i < COUNT; i++) {
    int x = values[i];
    printf("%d:", high_bits(x));
    for (pos = 0; pos < 32; pos += 7)
      for (len = 1; len + pos <= 32; len += 5)
        printf(" %x/%x", (unsigned)signed_field(x, pos, len),
               unsigned_field((unsigned)x, pos, len));
    printf("\n");
  }
  printf("stores %08x %08x\n", stores(0x12345678u), stores(0xffffffffu));

  for (i = 0; i < COUNT; i++)
    s[i] = (short)values[i];
  printf("shorts %d\n", short_sum(s, COUNT));
  return 0;
}
