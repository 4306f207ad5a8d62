// A conditional jump that common-subexpression elimination proves to be a
// no-op (its condition folds once the inlined helpers are known) while it
// is a step of the followed-jump path: the pass turns the jump into a note,
// and the next variant of the same path must end there instead of
// following the note as a jump (it crashed the compiler at -O3).
// zol-options: -O0 | -O2 | -O3 | -O2 -finline-functions -fno-cse-skip-blocks | -O3 -fno-cse-follow-jumps
#include <stdio.h>

static unsigned char shr8(unsigned char left, unsigned right)
{
  return right >= 32 || (left >> right) > 255 ? left : left >> right;
}
static unsigned long long mod64(unsigned long long a, unsigned long long b)
{
  return b == 0 ? a : a % b;
}
static int add32(int a, int b)
{
  return (a > 0 && b > 0 && a > 2147483647 - b) ? a : a + b;
}
int g_24[5] = { 1, 2, 3, 4, 5 };
volatile int g_29;
int g_31, g_35, g_84;
int *volatile g_207 = &g_35;
signed char f(void)
{
  int l_36 = 8, l_120, l_121 = 3;
  int *l_111[3][6] = { { &g_35, &g_35, &g_35, &g_35, &g_35, &g_35 },
                       { &g_35, &g_35, &g_35, &g_35, &g_35, &g_35 },
                       { &g_35, &g_35, &g_35, &g_35, &g_35, &g_35 } };
  int **l_110 = &l_111[1][5];
  if (g_24[3] > (4UL & shr8(251, mod64((g_31, &l_36) == *l_110, g_31))))
    g_84++;
  for (l_120 = 0; l_120 == 27; l_120 = add32(l_120, 2))
    *g_207 &= 5 >= (g_84 && (l_121 ^= 4));
  return g_29;
}

int main(void)
{
  int r = f();
  printf("f %d g_35 %d g_84 %d\n", r, g_35, g_84);
  g_31 = 3;
  r = f();
  printf("f %d g_35 %d g_84 %d\n", r, g_35, g_84);
  return 0;
}
