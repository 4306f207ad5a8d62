// Structures with members of variable size (arrays sized by a parameter):
// member offsets after the array, sizeof, a typedef of such a structure
// and assignment of one. clang has none, so the committed output is the
// reference.
// oracle: none
// zol-options: -O0 | -O1 | -O2 | -O3 -mips2
#include <stdio.h>
static int f(int n)
{
  struct { char c; int a[n]; short b; double d; } s;
  int i, t = 0;
  s.c = 1;
  s.b = 5;
  s.d = 2.5;
  for (i = 0; i < n; i++)
    s.a[i] = i * i;
  for (i = 0; i < n; i++)
    t += s.a[i];
  return (int)sizeof(s) * 10000 + t * 10 + s.b + s.c + (int)s.d;
}
static int g(int n)
{
  typedef struct { int a[n]; int b[n + 1]; } T;
  T x, y;
  int i;
  for (i = 0; i < n; i++) x.a[i] = i + 1;
  for (i = 0; i <= n; i++) x.b[i] = 100 * i;
  y = x;
  x.b[n] = 7;
  return (int)sizeof(T) * 100000 + y.a[n - 1] * 1000 + y.b[n] + x.b[n];
}
int main(void)
{
  int n;
  for (n = 1; n < 5; n++)
    printf("%d %d\n", f(n), g(n));
  return 0;
}
