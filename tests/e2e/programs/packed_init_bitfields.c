// A static packed structure mixing bit-fields and a misaligned int: the
// initial values stay in place, and a loop whose counter is the int
// member stops after two rounds.
// zol-options: -O0 | -O1 | -O2 | -O3
#include <stdio.h>
#pragma pack(1)
struct S3 {
  volatile signed f0 : 14;
  int f1;
  unsigned : 0;
  volatile signed f2 : 23;
  unsigned f3 : 24;
  volatile signed f4 : 27;
};
#pragma pack()
static struct S3 g_187 = { 44, 1L, -2714, 2197, 9635 };
int main(void)
{
  printf("%d %d %d %d %d\n", g_187.f0, g_187.f1, g_187.f2, (int)g_187.f3, g_187.f4);
  for (g_187.f1 = 0; g_187.f1 <= 1; g_187.f1 += 1)
    ;
  printf("%d %d %d %d %d\n", g_187.f0, g_187.f1, g_187.f2, (int)g_187.f3, g_187.f4);
  return 0;
}
