// Values computed where only some bits of an expression matter: aligned
// sums, masked store flags, masks over or/xor, complements and ors of
// shifted values, single bits of arithmetic shifts, sign copies shifted
// down, narrow sums and choices whose arms are masked.  The combiner
// narrows each to the bits that matter.
// zol-options: -O0 | -O1 | -O2
#include <stdio.h>

static const unsigned words[] = {0u,          1u,          3u,          4u,          13u,
                                 0x7fu,       0x80u,       0xffu,       0x100u,      0x1234u,
                                 0x7fffu,     0x8000u,     0xffffu,     0x10000u,    0x7fffffffu,
                                 0x80000000u, 0x80000001u, 0xfffffff0u, 0xfffffffeu, 0xffffffffu,
                                 0x12345678u, 0x9abcdef0u, 0x00ff00ffu, 0xf0f0f0f0u};
#define NWORDS (sizeof words / sizeof words[0])

// x * 4 has its two low bits clear and 13 is 12 + 1, so the mask drops just the 1: the result
// equals x * 4 + 12, or 16 for x = 1.
static unsigned align_sum(unsigned x) {
  return (x * 4 + 13) & -4;
}
// Likewise 0x35 is 48 + 5 and the mask drops the 5, which leaves x * 8 + 48.
static unsigned align_sum8(unsigned x) {
  return (x * 8 + 0x35) & ~7u;
}
// Negating the comparison gives all ones or zero, so the mask yields 8 or 0.
static int flag_bit(int a, int b) {
  return -(a < b) & 8;
}
static int flag_sign(int a, int b) {
  return -(a >= b) & 0x80000000;
}
static int masked_or(int a, int b) {
  return ((a >> 28) | b) & 15;
}
// The mask on b keeps bits 8 to 15 and the outer one bits 0 to 7, so b has no effect: 0x12345678
// gives 0x12.
static unsigned masked_xor(unsigned a, unsigned b) {
  return ((a >> 24) ^ (b & 0xff00)) & 0xff;
}
static unsigned or_shifted(unsigned x) {
  return ((x >> 8) | 0x11) & 0xff;
}
static unsigned xor_shifted(unsigned x) {
  return ((x >> 4) ^ 0x5a) & 0x3f;
}
static unsigned not_shifted(unsigned x) {
  return ~(x >> 8) & 0xff;
}
// After the shift, bit 8 is a copy of the sign, so negative x gives 0x100 and other values 0.
static int sra_bit(int x) {
  return (x >> 24) & 0x100;
}
static int sra_low(int x) {
  return (x >> 20) & 0xfff;
}
static int sra_one(int x, int n) {
  return (x >> n) & 1;
}
// A negative x becomes all ones, of which the unsigned shift leaves twelve and the mask eight:
// 0xff.
static unsigned copies_down(int x) {
  return ((unsigned)(x >> 31) >> 20) & 0xff;
}
static unsigned copies_down28(int x) {
  return (unsigned char)((unsigned)(x >> 31) >> 28);
}
static unsigned copies_half(int x) {
  return ((unsigned)(int)(short)x >> 8) & 0xff;
}
static unsigned char byte_sum(unsigned a, unsigned b) {
  unsigned char x = a, y = b;
  return (unsigned char)(x + y);
}
static unsigned short half_diff(unsigned a, unsigned b) {
  unsigned short x = a, y = b;
  return (unsigned short)(x - y);
}
static int choose(int c, int a, int b) {
  return (c ? (a & 0xfff) : (b & 0xfff)) & 0xff;
}
// Negation keeps the lowest bit, so this equals x & 1.
static int neg_low(unsigned x) {
  return (int)((0u - x) & 1);
}
// The mask keeps nine bits but the cast only eight, so bit 10 of x becomes the sign: 0x7fff gives
// -1, printed as ffff.
static signed char sbyte(int x) {
  return (signed char)((x >> 3) & 0x1ff);
}

// Multiplying by 31 before each addition makes the sum depend on the order of the calls as well as
// their results, so reordering them changes the output.
int main(void) {
  unsigned i, j;
  unsigned long sum = 0;
  for (i = 0; i < NWORDS; i++) {
    int x = (int)words[i];
    unsigned u = words[i];
    printf("%08x: %x %x %x %x %x %x %x %x %x %x %d %x %d\n", u, align_sum(u), align_sum8(u),
           or_shifted(u), xor_shifted(u), not_shifted(u), sra_bit(x), sra_low(x), copies_down(x),
           copies_down28(x), copies_half(x), neg_low(u), (unsigned)sbyte(x) & 0xffff,
           sra_one(x, (int)(i % 32)));
    for (j = 0; j < NWORDS; j++) {
      int y = (int)words[j];
      sum = sum * 31 + (unsigned)flag_bit(x, y);
      sum = sum * 31 + (unsigned)flag_sign(x, y);
      sum = sum * 31 + (unsigned)masked_or(x, y);
      sum = sum * 31 + masked_xor(u, words[j]);
      sum = sum * 31 + byte_sum(u, words[j]);
      sum = sum * 31 + half_diff(u, words[j]);
      sum = sum * 31 + (unsigned)choose((int)(j & 1), x, y);
    }
  }
  printf("sum %lx\n", sum);
  return 0;
}
