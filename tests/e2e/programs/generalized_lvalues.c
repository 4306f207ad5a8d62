// Generalized lvalues: conditional, comma and cast expressions assigned to,
// incremented and compound-assigned, on scalars, pointers and structures.
// clang has none of them, so the committed output is the reference.
// oracle: none
// zol-options: -O0 | -O1 | -O2 | -O3 -mips2
#include <stdio.h>

int g1, g2;
struct pt { int x, y; };

static int cond_lv(int c, int v)
{
  int a = 0, b = 0;
  (c ? a : b) = v;
  (c ? g1 : g2) += v;
  (c ? a : b)++;
  return a * 100 + b;
}

static int comma_lv(int v)
{
  int a = 1, b = 2;
  (a++, b) = v;
  (a, b) *= 3;
  return a * 1000 + b;
}

static int cast_lv(void)
{
  int i = 0;
  char c = 0;
  long l = 5;
  (long)i = 7;
  (int)l += 3;
  (char)c = 65;
  return i * 10000 + (int)l * 100 + c;
}

static int struct_lv(int c)
{
  struct pt p = { 1, 2 }, q = { 3, 4 };
  (c ? p : q).y = 9;
  (c ? p : q) = (c ? q : p);
  return p.x * 1000 + p.y * 100 + q.x * 10 + q.y;
}

static int ptr_lv(int c)
{
  int arr[4] = { 1, 2, 3, 4 };
  int *p = arr, *q = arr + 2;
  *(c ? p : q) = 50;
  (c ? p : q)++;
  return arr[0] + arr[2] * 10 + (int)(p - arr) * 1000 + (int)(q - arr) * 10000;
}

int main(void)
{
  int k, c;
  for (k = 0; k < 2; k++) {
    c = cond_lv(k, 5 + k);
    printf("cond %d g %d %d comma %d cast %d struct %d ptr %d\n", c, g1, g2, comma_lv(k + 4),
           cast_lv(), struct_lv(k), ptr_lv(k));
  }
  return 0;
}
