// A 64-bit member at offset 1 of a packed structure passed to a function
// that gets inlined: the argument must be read with unaligned accesses.
// zol-options: -O0 | -O1 | -O2 | -O3 | -O2 -finline-functions
#include <stdio.h>
#pragma pack(1)
struct S { char c; unsigned long long x; double d; };
#pragma pack()
struct S g;
static void show(unsigned long long v) { printf("%llx\n", v); }
static double twice(double v) { return v * 2; }
int main(void)
{
  g.x = 0x1122334455667788ULL;
  g.d = 1.25;
  show(g.x);
  printf("%g\n", twice(g.d));
  return 0;
}
