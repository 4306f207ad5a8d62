// Bit-field reads and writes, masks and shifts at the edges of each type,
// sign and zero extensions, and comparisons of narrowed values: the shapes
// the instruction combiner merges into extensions, narrower loads and
// single tests.
// zol-options: -O0 | -O1 | -O2
#include <stdio.h>

// Takes 17 words, many at the edges of the integer types, through bit-fields, masks, shifts,
// narrowing casts and array loads, and prints the results. main passes each word to three printing
// helpers and stores a shifted byte and halfword of it; once the loop has filled both arrays,
// through_memory folds them into one sum.
struct fields {
  unsigned a : 3;
  signed b : 5;
  unsigned c : 8;
  signed d : 1;
  unsigned e : 15;
};

static const unsigned words[] = {0u,         1u,         0x7fu,      0x80u,      0xffu,
                                 0x100u,     0x7fffu,    0x8000u,    0xffffu,    0x10000u,
                                 0x7fffffffu, 0x80000000u, 0x80000001u, 0xfffffffeu, 0xffffffffu,
                                 0x12345678u, 0x9abcdef0u};

static unsigned field_mix(struct fields *f) {
  unsigned r = f->a;
  // A 5-bit signed field holds -16 to 15, so adding 16 keeps the term in 0 to 31; d holds -1 or 0
  // and needs only 1.
  r = r * 31 + (unsigned)(f->b + 16);
  r = r * 31 + f->c;
  r = r * 31 + (unsigned)(f->d + 1);
  r = r * 31 + f->e;
  return r;
}

static void fields_from(unsigned w) {
  struct fields f;
  f.a = w;
  f.b = (int)(w >> 3);
  f.c = w >> 8;
  f.d = (int)(w >> 16);
  f.e = w >> 17;
  printf("fields %08x: %u %d %u %d %u mix %u\n", w, f.a, f.b, f.c, f.d, f.e, field_mix(&f));
  // The updates wrap within the field width: for 0x12345678, c goes from 86 to 30, since 286 loses
  // its ninth bit, and b from 15 to 12.
  f.c += 200;
  f.b -= 3;
  f.e ^= 0x4001;
  printf("  updated: %u %d %u %d %u\n", f.a, f.b, f.c, f.d, f.e);
}

static void shifts_and_masks(unsigned u) {
  int s = (int)u;
  printf("masks %08x: %u %u %u %u %u", u, u & 0xff, (u >> 8) & 0xff, (u >> 24) & 0xff, u & 0xffff,
         (u >> 16) & 0xffff);
  printf(" %u %u %u %u", (u << 24) >> 24, (u << 16) >> 16, (u << 31) >> 31, u >> 31);
  printf(" %d %d %d %d", (s << 24) >> 24, (s << 16) >> 16, (s << 31) >> 31, s >> 31);
  // The same mask picks different nibbles before and after the shift: 0x12345678 gives 7 from bits
  // 4 to 7, but 96 (0x60) from bits 8 to 11.
  printf(" %u %u %u\n", (u & 0xf0) >> 4, (u >> 4) & 0xf0, (u & 0x80000000u) >> 31);
  printf("  bits: %d %d %d %d %d\n", (u & 8) != 0, (u & 0x80) == 0, (u & 0x80000000u) != 0,
         ((u >> 5) & 1) == 1, ((s >> 31) & 1) != 0);
  printf("  rot: %08x %08x %08x\n", (u << 8) | (u >> 24), (u >> 1) | (u << 31),
         (u & 0xffff0000u) | ((u >> 16) & 0xffff));
}

static void extensions(unsigned u) {
  signed char sc = (signed char)u;
  unsigned char uc = (unsigned char)u;
  short ss = (short)u;
  unsigned short us = (unsigned short)u;
  int from_sc = sc, from_ss = ss;
  unsigned from_uc = uc, from_us = us;
  printf("ext %08x: %d %u %d %u", u, from_sc, from_uc, from_ss, from_us);
  printf(" %d %d %u %u\n", (int)(signed char)(u >> 8), (int)(short)(u >> 8),
         (unsigned)(unsigned char)(u + 1), (unsigned)(unsigned short)(u * 3));
  printf("  narrow: %d %d %d %d %d %d %d %d\n", uc < 200, sc < 0, ss == -1, us > 40000, sc == -128,
         uc >= 128, (signed char)(u >> 1) > 10, (unsigned short)(u >> 4) <= 4095);
}

static void through_memory(const unsigned char *p, const unsigned short *h, int n) {
  unsigned sum = 0;
  int i;
  for (i = 0; i < n; i++) {
    sum = sum * 7 + (p[i] & 0x7f);
    sum = sum * 7 + ((h[i] >> 3) & 0x1ff);
    sum = sum * 7 + (unsigned)(signed char)p[i];
    if ((p[i] & 0x80) && (h[i] & 0x8000) == 0)
      sum += 1000;
  }
  printf("memory: %u\n", sum);
}

int main(void) {
  // Both arrays match the 17 entries of words; a longer table needs them enlarged too.
  unsigned char bytes[17];
  unsigned short halves[17];
  int n = (int)(sizeof words / sizeof words[0]);
  int i;
  for (i = 0; i < n; i++) {
    fields_from(words[i]);
    shifts_and_masks(words[i]);
    extensions(words[i]);
    // The shift varies with the index, so the arrays receive different bits: entry 15, 0x12345678,
    // leaves byte 0xac and halfword 0x2468, a pair that adds the extra 1000 in through_memory.
    bytes[i] = (unsigned char)(words[i] >> (i & 7));
    halves[i] = (unsigned short)(words[i] >> (i & 15));
  }
  through_memory(bytes, halves, n);
  return 0;
}
