// The 64-bit result of a call narrowed to int, short, char and unsigned
// types: returned at once, kept in a local, passed on, summed and tested.
// Calls through a table of pointers stay calls when the direct ones are
// inlined.
// zol-options: -O0 | -O1 | -O2 | -O3 | -O2 -fno-inline
#include <stdio.h>

long long toint(void) { return 0x100000005LL; }
long long tom(void) { return -1; }
long long big(void) { return 0x1234567812345678LL; }
unsigned long long ubig(void) { return 0x89abcdef87654321ULL; }
long long neg(void) { return -0x123456789LL; }

static long long (*const calls[])(void) = {toint, tom, big, neg};
#define NCALLS (sizeof calls / sizeof calls[0])

int trunc_int(void) { return (int)toint(); }
int trunc_big(void) { return (int)big(); }
short trunc_short(void) { return (short)(toint() + 2); }
signed char trunc_char(void) { return (signed char)big(); }
unsigned trunc_unsigned(void) { return (unsigned)ubig(); }
unsigned short trunc_ushort(void) { return (unsigned short)ubig(); }
int trunc_kept(void) { int r = (int)tom(); return r + 1; }
void show(long long n) { printf("%ld ", (long)n); }
void trunc_passed(void) { int r = (int)tom(); show(r); show((short)neg()); }
int trunc_sum(void) { return (int)toint() + (int)big() + (short)neg(); }
int trunc_test(void) { return (int)toint() == 5 && (char)tom() == -1 ? 7 : 8; }
int trunc_shift(void) { return (int)(big() >> 8); }
int trunc_high(void) { return (int)(ubig() >> 32); }

int main(void)
{
  unsigned i;
  printf("%d ", trunc_int());
  trunc_passed();
  printf("%d\n", trunc_short());
  printf("%d %d %u %u\n", trunc_big(), trunc_char(), trunc_unsigned(), trunc_ushort());
  printf("%d %d %d %d %d\n", trunc_kept(), trunc_sum(), trunc_test(), trunc_shift(), trunc_high());
  for (i = 0; i < NCALLS; i++)
    printf("%u: %d %d %d %u\n", i, (int)calls[i](), (short)calls[i](), (signed char)calls[i](),
           (unsigned char)calls[i]());
  return 0;
}
