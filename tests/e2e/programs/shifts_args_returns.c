// zol-options: -O0 | -O1 | -O2 | -O2 -mips2 | -O3 -fomit-frame-pointer
// 64-bit shifts by constants 0, 1, 16, 31, 32, 33, 40 and 63 and by variable
// counts, 32-bit shifts and rotates; calls with over four arguments mixing
// int, char, short, long long, float and double; structures of 1, 3, 8 and
// 20 bytes returned through early returns, a conditional and a by-value pass.
#include <stdio.h>

// Added to shift counts in main so that they are known only at run time and the variable-count
// shifts cannot be folded.
static volatile int vz = 0;
// Makes one left, one logical right and one arithmetic right shift with the count fixed in the
// code. n only forms the names; k is the count and must stay between 0 and 63.
#define SH(n, k) \
  static unsigned long long sll##n(unsigned long long x) { return x << k; } \
  static unsigned long long srl##n(unsigned long long x) { return x >> k; } \
  static long long sra##n(long long x) { return x >> k; }
SH(0, 0) SH(1, 1) SH(31, 31) SH(32, 32) SH(33, 33) SH(63, 63) SH(40, 40) SH(16, 16)

static unsigned sllw(unsigned x, int k) { return x << k; }
static unsigned srlw(unsigned x, int k) { return x >> k; }
static int sraw(int x, int k) { return x >> k; }
static unsigned long long slld(unsigned long long x, int k) { return x << k; }
static unsigned long long srld(unsigned long long x, int k) { return x >> k; }
static long long srad(long long x, int k) { return x >> k; }
// k must be 1 to 31, since 0 would shift right by 32, which is undefined. Rotating 0x9abcdef0 by 1
// gives 0x3579bde1.
static unsigned rot(unsigned x, int k) { return (x << k) | (x >> (32 - k)); }

struct big { int a[5]; };
struct two { short s; char c; };
struct one { char c; };
struct dbl { double d; };

// Each argument is weighted by its position, so a value fetched from the wrong register or stack
// slot changes the sum. The call in main gives 658.500.
static double mix(int a, double b, int c, float d, int e, double f, char g, short h,
                  long long i, float j, int k, double l)
{
  return a + b * 2 + c * 3 + d * 4 + e * 5 + f * 6 + g * 7 + h * 8 + (double)i * 9 + j * 10
         + k * 11 + l * 12;
}
static long long many(int a, int b, int c, int d, int e, long long f, int g, char h, long long i)
{
  // The LL factors make the int products 64-bit. f alone adds 6 * 0x100000001 = 25769803782, so a
  // lost high word would show.
  return a + 2LL * b + 3LL * c + 4LL * d + 5LL * e + 6 * f + 7LL * g + 8LL * h + 9 * i;
}
static float fl(float a, float b, double c, float d, float e)
{
  // For the call in main: 1.5 - 4.5 + 9.375 - 16 + 27.5 = 17.875.
  return a - b * 2 + (float)c * 3 - d * 4 + e * 5;
}

static struct big mkbig(int n)
{
  struct big b;
  int i;
  // Three ways out, each returning the whole structure: a negative n gives -1 to -5, 7 keeps the
  // products with a[0] = 0, and other values have a[0] replaced by 99.
  if (n < 0) {
    struct big z = { { -1, -2, -3, -4, -5 } };
    return z;
  }
  for (i = 0; i < 5; i++)
    b.a[i] = n * i;
  if (n == 7)
    return b;
  b.a[0] = 99;
  return b;
}
static struct two mktwo(int n) { struct two t; t.s = (short)(n * 300); t.c = (char)n; return t; }
static struct one mkone(int n) { struct one o; o.c = (char)(n + 'a'); return o; }
static struct dbl mkdbl(double d) { struct dbl r; r.d = d / 2; return r; }
// Changes its own copy and returns that; the caller's structure keeps its a[4].
static struct big pass(struct big b) { b.a[4] += 1; return b; }
// Zero takes the by-value path: mkbig(2) has a[4] = 8, so the result holds 99 and 9.
static struct big ter(int c) { return c ? mkbig(c) : pass(mkbig(2)); }

int main(void)
{
  static const unsigned long long xs[] = { 1ULL, 0x8000000000000000ULL, 0x123456789abcdef0ULL,
                                           0xffffffffffffffffULL, 0x00000000ffffffffULL };
  // Counts for the 32-bit shifts stop at 31, those in kd at 63, the largest defined for each
  // width. The loops below use literal lengths, which must follow any change to these arrays.
  static const int ks[] = { 0, 1, 5, 31 };
  static const int kd[] = { 0, 1, 31, 32, 33, 63 };
  unsigned i, j;
  for (i = 0; i < 5; i++) {
    unsigned long long x = xs[i];
    long long y = (long long)x;
    printf("%016llx %016llx %016llx %016llx %016llx %016llx %016llx %016llx\n", sll0(x),
           sll1(x), sll31(x), sll32(x), sll33(x), sll63(x), sll40(x), sll16(x));
    printf(" %016llx %016llx %016llx %016llx %016llx %016llx %016llx %016llx\n", srl0(x),
           srl1(x), srl31(x), srl32(x), srl33(x), srl63(x), srl40(x), srl16(x));
    printf(" %016llx %016llx %016llx %016llx %016llx %016llx %016llx %016llx\n", sra0(y),
           sra1(y), sra31(y), sra32(y), sra33(y), sra63(y), sra40(y), sra16(y));
    for (j = 0; j < 6; j++)
      printf(" %d:%016llx/%016llx/%016llx", kd[j], slld(x, kd[j] + vz), srld(x, kd[j] + vz),
             srad(y, kd[j] + vz));
    printf("\n");
    for (j = 0; j < 4; j++)
      printf(" %08x/%08x/%08x", sllw((unsigned)x, ks[j]), srlw((unsigned)x, ks[j]),
             sraw((int)x, ks[j]));
    printf(" r %08x %08x\n", rot((unsigned)x, 1 + vz), rot((unsigned)x, 31 + vz));
  }
  printf("mix %.3f\n", mix(1, 2.5, 3, 4.25f, 5, 6.125, 7, 8, 9LL, 10.5f, 11, 12.0625));
  printf("many %lld\n", many(1, 2, 3, 4, 5, 0x100000001LL, 7, -8, -9LL));
  printf("fl %.3f\n", (double)fl(1.5f, 2.25f, 3.125, 4.0f, 5.5f));
  for (i = 0; i < 4; i++) {
    // The cast makes the arithmetic signed, so the four rounds pass -7, 0, 7 and 14 and reach all
    // three returns of mkbig().
    struct big b = mkbig((int)i * 7 - 7);
    struct big t = ter((int)i - 1);
    // Arguments 100 to 103 keep n * 300 at or below 30900, within a short.
    struct two w = mktwo((int)i + 100);
    printf("big %d %d %d ter %d %d two %d %d one %c dbl %.2f\n", b.a[0], b.a[2], b.a[4], t.a[0],
           t.a[4], w.s, w.c, mkone((int)i).c, mkdbl(i + 0.5).d);
  }
  return 0;
}
