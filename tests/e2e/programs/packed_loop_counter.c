// Loops whose counters are misaligned members of a packed structure: the
// exit test must see the value stored by the increment (an unaligned
// load covers four bytes, not the first one).
// zol-options: -O0 | -O1 | -O2 | -O3 | -O1 -frerun-cse-after-loop | -O2 -funroll-loops
#include <stdio.h>
#pragma pack(1)
struct S { char c; int f1; short s; long long ll; };
#pragma pack()
struct S g;
struct S arr[3];
int idx = 2;
int main(void)
{
  int n = 0;
  for (g.f1 = 0; g.f1 <= 1; g.f1 += 1)
    ;
  printf("%d\n", g.f1);
  for (g.s = 0; g.s < 7; g.s++)
    n += g.s;
  printf("%d %d\n", g.s, n);
  for (g.ll = 10; g.ll > 0; g.ll -= 3)
    n++;
  printf("%lld %d\n", g.ll, n);
  for (arr[idx].f1 = 5; arr[idx].f1 != 0; arr[idx].f1--)
    arr[1].f1 += arr[idx].f1;
  printf("%d %d\n", arr[idx].f1, arr[1].f1);
  return 0;
}
