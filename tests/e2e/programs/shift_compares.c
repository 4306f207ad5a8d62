// Comparisons of shifted, masked, extended and negated values at the edges
// of each type, signed and unsigned: the tests the instruction combiner
// rewrites into sign tests, bit tests, narrower or wider comparisons and
// comparisons with adjusted constants.  Each value gives one line of test
// results as bits.
// zol-options: -O0 | -O1 | -O2 | -O2 -fexpensive-optimizations
#include <stdio.h>

static const unsigned words[] = {0u,          1u,          2u,          5u,          7u,
                                 8u,          0x7fu,       0x80u,       0x81u,       0xfeu,
                                 0xffu,       0x100u,      0x7fffu,     0x8000u,     0xffffu,
                                 0x10000u,    0x3fffffffu, 0x40000000u, 0x7fffffffu, 0x80000000u,
                                 0x80000001u, 0xc0000000u, 0xfffffff0u, 0xfffffffeu, 0xffffffffu,
                                 0x12345678u, 0x9abcdef0u};

// The index must be 0 to 31, and the unsigned 1 keeps the shift into bit 31 defined.
static unsigned bit(unsigned r, int i, int c) {
  return c ? r | (1u << i) : r;
}

// Fills all 32 result bits, one test to a bit; y matters only to bits 26, 27 and 30.
static unsigned int_tests(int x, int y) {
  unsigned r = 0;
  unsigned u = (unsigned)x;
  r = bit(r, 0, (u >> 31) != 0);
  r = bit(r, 1, (u >> 31) == 0);
  r = bit(r, 2, (x >> 31) != 0);
  r = bit(r, 3, (x >> 31) < 0);
  r = bit(r, 4, (x & 0x80000000u) == 0);
  r = bit(r, 5, (x & 8) == 8);
  r = bit(r, 6, ~x >= 0);
  r = bit(r, 7, ~x == 5);
  // The sum is made in unsigned arithmetic, where wrapping is defined; x = 7 passes.
  r = bit(r, 8, (int)(u + 3u) == 10);
  r = bit(r, 9, (int)(u << 3) < 0);
  r = bit(r, 10, (u << 31) == 0);
  r = bit(r, 11, (x >> 4) == 7);
  // Same as u >= 0x40000000: 0x3fffffff shifts down to 3 and fails.
  r = bit(r, 12, (u >> 28) > 3);
  // True for zero and for negative x: u = 0 wraps to 0xffffffff in the subtraction, while u = 1
  // gives 0 | 1.
  r = bit(r, 13, (int)((u - 1u) | u) < 0);
  // True just for x > 0. A negative x gives -1 - x, which is not negative and cannot overflow,
  // even for the smallest int.
  r = bit(r, 14, ((x >> 31) - x) < 0);
  r = bit(r, 15, (x ^ 5) == 3);
  r = bit(r, 16, x >= 5);
  r = bit(r, 17, x <= -5);
  r = bit(r, 18, u < 0x80000000u);
  r = bit(r, 19, u <= 0x7fffffffu);
  r = bit(r, 20, u >= 0x80000000u);
  r = bit(r, 21, u > 0u);
  r = bit(r, 22, ((u << 8) | (u >> 24)) == 0);
  r = bit(r, 23, (int)((u << 1) | (u >> 31)) < 0);
  r = bit(r, 24, ((u & 0xfffffff0u) >> 4) > 5);
  r = bit(r, 25, ((x & -16) >> 4) < -2);
  r = bit(r, 26, (x & 255) == (y & 255));
  r = bit(r, 27, (u >> 4) < (((unsigned)y) >> 4));
  r = bit(r, 28, (int)(0u - u) < 0);
  r = bit(r, 29, ((unsigned)(x >> 2) << 2) == 8u);
  // The mask keeps the shift count between 0 and 31 whatever y is.
  r = bit(r, 30, (u & (1u << (y & 31))) == 0);
  // A range test in one compare: low bytes 5 to 14 pass, as 7 gives 2, while 2 wraps to 0xfd and
  // fails.
  r = bit(r, 31, (((x & 0xff) - 5) & 0xff) < 10);
  return r;
}

static unsigned narrow_tests(int x) {
  unsigned r = 0;
  // The four copies keep the low bits and differ in how they widen again: for x = 0x80, sc is -128
  // and uc is 128.
  signed char sc = (signed char)x;
  unsigned char uc = (unsigned char)x;
  short ss = (short)x;
  unsigned short us = (unsigned short)x;
  r = bit(r, 0, sc < 0);
  r = bit(r, 1, sc >= 5);
  r = bit(r, 2, sc == -1);
  r = bit(r, 3, sc > -128);
  r = bit(r, 4, sc < 127);
  r = bit(r, 5, uc < 10);
  r = bit(r, 6, uc >= 200);
  r = bit(r, 7, uc == 255);
  r = bit(r, 8, uc > 127);
  r = bit(r, 9, ss < 0);
  r = bit(r, 10, ss == -32768);
  r = bit(r, 11, ss > 1000);
  r = bit(r, 12, us >= 0x8000);
  r = bit(r, 13, us == 0xffff);
  r = bit(r, 14, us < 300);
  r = bit(r, 15, (signed char)(x >> 8) < 0);
  r = bit(r, 16, (unsigned char)(x >> 24) == 0x80);
  r = bit(r, 17, (short)((unsigned)x << 4) < 0);
  // sc is promoted to int before the negation, so -128 becomes 128 and passes.
  r = bit(r, 18, -sc > 0);
  r = bit(r, 19, (sc ^ 3) == 4);
  // The cast wraps the sum at 256: 0xfe gives 264, then 8, and passes, while 0x7f gives 137 and
  // fails.
  r = bit(r, 20, (unsigned char)(uc + 10) < 20);
  r = bit(r, 21, (uc >> 7) != 0);
  r = bit(r, 22, (sc >> 7) != 0);
  r = bit(r, 23, (ss & 0x4000) != 0);
  r = bit(r, 24, (((unsigned)ss << 1) & 0xffff) > 0x8000);
  r = bit(r, 25, (sc & 0x80) == 0);
  return r;
}

static unsigned wide_tests(long long a, unsigned long long b) {
  unsigned r = 0;
  r = bit(r, 0, a < 0);
  r = bit(r, 1, (a >> 63) != 0);
  r = bit(r, 2, (b >> 63) == 1);
  r = bit(r, 3, (a & 0xff) == 0x80);
  r = bit(r, 4, (b >> 32) > 0x7fffffffu);
  // Negating in unsigned form avoids overflow; the smallest long long maps to itself and so fails.
  r = bit(r, 5, (long long)(0ull - (unsigned long long)a) > 0);
  r = bit(r, 6, (int)a < 0);
  r = bit(r, 7, (long long)((unsigned long long)a << 40) < 0);
  r = bit(r, 8, b >= 0x8000000000000000ull);
  r = bit(r, 9, (long long)((unsigned long long)a + 3) == 10);
  r = bit(r, 10, ~a >= 0);
  // The shift leaves 33 bits and the cast drops the highest: b = 0x8000000000000000 becomes 0 and
  // passes.
  r = bit(r, 11, (unsigned)(b >> 31) < 3);
  return r;
}

int main(void) {
  unsigned n = sizeof words / sizeof words[0];
  unsigned i;
  for (i = 0; i < n; i++) {
    unsigned w = words[i];
    // Pairs each word with a partner. There are 27 words and 7 shares no factor with 27, so each
    // word serves as v once; a count divisible by 7 would repeat a few partners. The first line
    // pairs 0 with 5.
    unsigned v = words[(i * 7 + 3) % n];
    long long a = (long long)(((unsigned long long)w << 32) | v);
    unsigned long long b = ((unsigned long long)v << 32) | w;
    // The second wide call passes the same word sign-extended and zero-extended: 0x80000000
    // arrives as 0xffffffff80000000 and 0x0000000080000000. Three hex digits are enough for the
    // twelve bits of wide_tests().
    printf("%08x %08x: int %08x narrow %08x wide %03x %03x\n", w, v, int_tests((int)w, (int)v),
           narrow_tests((int)w), wide_tests(a, b), wide_tests((int)w, w));
  }
  return 0;
}
