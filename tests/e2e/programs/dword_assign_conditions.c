// A 64-bit assignment used as a condition, its value a constant that does
// not fit in 32 bits (or one that does): in ?:, if, while, for, !, && and
// ||, compared and stored as a truth value.
// zol-options: -O0 | -O1 | -O2 | -O3
#include <stdio.h>

unsigned long long h;
long long s;
int g = 1;
int z;

int in_cond(void) { return (h = 0x100000000ULL) ? 1 : 2; }
int in_if(void) { if ((s = -0x100000000LL)) return 3; return 4; }
int in_not(void) { return !(h = 0x200000000ULL); }
int in_and(void) { return (h = 0x300000000ULL) && g; }
int in_or(void) { return (h = 0x400000000ULL) || z; }
int in_ne(void) { return (h = 0x500000000ULL) != 0; }
int in_while(void)
{
  int n = 0;
  while ((s = 0x600000000LL))
    if (++n > 3)
      break;
  return n;
}
int in_for(void) { for (; (h = 0x700000000ULL);) return 1; return 0; }
int compared(void) { return (s = 0x800000000LL) == 0x800000000LL; }
int greater(void) { return (s = 0x900000000LL) > 5; }
int nested(void) { return (g = 5) ? (s = 0xa00000000LL) ? 1 : 2 : 3; }
int local(void)
{
  unsigned long long t;
  return (t = 0xb00000000ULL) ? (int)(t >> 32) : 0;
}
int small(void) { return (h = 0x7fffffffULL) ? 1 : 2; }
int zero(void) { return (h = 0) ? 1 : 2; }
int low_zero_high_set(void) { return (h = 0xffffffff00000000ULL) ? 1 : 2; }

int main(void)
{
  int r = (h = 0x100000000ULL) ? 1 : 2;
  printf("%d %llx\n", r, h);
  printf("%d %d %d %d %d %d\n", in_cond(), in_if(), in_not(), in_and(), in_or(), in_ne());
  printf("%d %d %d %d %d %d\n", in_while(), in_for(), compared(), greater(), nested(), local());
  printf("%d %d %d %llx %lld\n", small(), zero(), low_zero_high_set(), h, s);
  return 0;
}
