// Every binary operator with a constant operand, for each integer type and
// a table of constants at the edges of the byte, half-word, word and
// double-word ranges: the constant as written and converted to the
// operand's type.  Sums, differences and products are formed in the
// matching unsigned type, so that no operation overflows.
// zol-options: -O0 | -O1 | -O2 | -O3 | -O2 -mips2
#include <stdio.h>

static unsigned h = 1;
static void mix(long long v) {
  h = (h ^ (unsigned)v) * 0x01000193u;
  h = (h ^ (unsigned)(v >> 32)) * 0x01000193u;
}

static volatile long long src[] = {0, 1, -1, 2, 5, -7, 100, 127, 128, 255, 256, -128, 32767, -32768,
                                   65535, 0x7fffffff, -0x7fffffff - 1, 0xffffffffLL, 0x123456789LL,
                                   -0x123456789LL, 0x7fffffffffffffffLL};

#define CONSTANTS(X, T, U)                                                                       \
  X(T, U, 0) X(T, U, 1) X(T, U, 2) X(T, U, 3) X(T, U, 7) X(T, U, 8) X(T, U, 15) X(T, U, 16)     \
  X(T, U, 31) X(T, U, 32) X(T, U, 33) X(T, U, 63) X(T, U, 127) X(T, U, 128) X(T, U, 255)        \
  X(T, U, 256) X(T, U, 32767) X(T, U, 32768) X(T, U, 65535) X(T, U, 65536) X(T, U, 0x7fffffff) \
  X(T, U, 0x80000000u) X(T, U, 0xffffffffu) X(T, U, 0x100000000LL)                              \
  X(T, U, 0x7fffffffffffffffLL) X(T, U, -1) X(T, U, -2) X(T, U, -128) X(T, U, -129)            \
  X(T, U, -32768) X(T, U, (-2147483647 - 1)) X(T, U, 1000000007) X(T, U, -1000)                \
  X(T, U, 0xff00ff00u) X(T, U, 0x5555555555555555LL)

// x OP c, with c as written and converted to T; a division by a converted
// constant of zero or of -1 (which could overflow) is left out.
#define CMP(T, C, OP) mix((long long)(x OP (C))); mix((long long)(x OP (T)(C)));
#define ARITH(T, U, C, OP) mix((long long)(T)((U)x OP (U)(C))); mix((long long)(T)((U)x OP (U)(T)(C)));
#define DIV(T, C, OP)                                                                            \
  if ((T)(C) != 0 && (T)(C) != (T)-1)                                                            \
    mix((long long)(x OP (T)(C)));
#define ONE(T, U, C)                                                                             \
  {                                                                                              \
    ARITH(T, U, C, +) ARITH(T, U, C, -) ARITH(T, U, C, *) DIV(T, C, /) DIV(T, C, %)              \
    CMP(T, C, &) CMP(T, C, |) CMP(T, C, ^) CMP(T, C, <) CMP(T, C, <=) CMP(T, C, >)               \
    CMP(T, C, >=) CMP(T, C, ==) CMP(T, C, !=)                                                    \
  }
#define FUNCTION(NAME, T, U) static void NAME(T x) { CONSTANTS(ONE, T, U) }

// Shifts by every constant count the type allows.
#define SHIFTS32(X) X(0) X(1) X(2) X(7) X(8) X(15) X(16) X(17) X(24) X(30) X(31)
#define SHIFTS64(X) SHIFTS32(X) X(32) X(33) X(40) X(48) X(62) X(63)
#define SHIFT(N) mix((long long)((U)x << N)); mix((long long)(x >> N));

FUNCTION(f_schar, signed char, unsigned)
FUNCTION(f_uchar, unsigned char, unsigned)
FUNCTION(f_short, short, unsigned)
FUNCTION(f_ushort, unsigned short, unsigned)
FUNCTION(f_int, int, unsigned)
FUNCTION(f_unsigned, unsigned, unsigned)
FUNCTION(f_llong, long long, unsigned long long)
FUNCTION(f_ullong, unsigned long long, unsigned long long)

#define U unsigned
static void s_int(int x) { SHIFTS32(SHIFT) }
static void s_unsigned(unsigned x) { SHIFTS32(SHIFT) }
#undef U
#define U unsigned long long
static void s_llong(long long x) { SHIFTS64(SHIFT) }
static void s_ullong(unsigned long long x) { SHIFTS64(SHIFT) }
#undef U

int main(void) {
  int i;
  for (i = 0; i < (int)(sizeof src / sizeof src[0]); i++) {
    long long v = src[i];
    f_schar((signed char)v);
    printf("%d signed char %08x\n", i, h);
    f_uchar((unsigned char)v);
    printf("%d unsigned char %08x\n", i, h);
    f_short((short)v);
    printf("%d short %08x\n", i, h);
    f_ushort((unsigned short)v);
    printf("%d unsigned short %08x\n", i, h);
    f_int((int)v);
    printf("%d int %08x\n", i, h);
    f_unsigned((unsigned)v);
    printf("%d unsigned %08x\n", i, h);
    f_llong(v);
    printf("%d long long %08x\n", i, h);
    f_ullong((unsigned long long)v);
    printf("%d unsigned long long %08x\n", i, h);
    s_int((int)v);
    s_unsigned((unsigned)v);
    s_llong(v);
    s_ullong((unsigned long long)v);
    printf("%d shifts %08x\n", i, h);
  }
  return 0;
}
