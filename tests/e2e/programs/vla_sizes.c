// Sizes of arrays whose extents are given at run time: sizeof and
// indexing for elements of 1, 2, 3, 4 and 8 bytes, rows of rows, extents
// changed after the declaration, a declaration inside a loop, and pointers
// to rows stepped, subtracted and sized in one arm of a conditional.
// zol-options: -O0 | -O2 | -O3 | -O2 -mips2
#include <stdio.h>

struct rgb {
  unsigned char r, g, b;
};
static volatile int zero;

static unsigned sizes(int n) {
  char c[n + 1];
  short s[n];
  struct rgb p[n];
  float f[n];
  double d[n + 2];
  n = 1000;  /* the sizes keep the extents of the declarations */
  c[0] = 0;
  return sizeof c * 1000000u + sizeof s * 10000u + sizeof p * 100u + sizeof f * 10u + sizeof d;
}

static int rows(int n, int m, float (*a)[n][m], int i, int j, int k) {
  int before = (int)sizeof *a + (int)sizeof **a;
  n = m = 1;  /* and so do the strides */
  a[i][j][k] = 7.0f;
  return before * 100 + (int)((char *)&a[i][j][k] - (char *)a) + (int)sizeof a[i][j];
}

static int walk(int n, struct rgb (*q)[n], int rowsn) {
  int i, j, s = 0;
  for (i = 0; i < rowsn; i++)
    for (j = 0; j < n; j++)
      s = s * 3 + q[i][j].g + (int)sizeof q[i];
  return s;
}

static int steps(int n, int m, short (*a)[m], int c) {
  short (*p)[m] = a, (*end)[m] = a + n;
  int s = 0, k = 0;
  if (c)
    s = (int)sizeof *p;
  m = 2;
  for (; p < end; p++)
    s = s * 5 + (int)(p - a) + (int)sizeof *p + (*p)[k++ % 3];
  return s + (int)(end - a) * 1000;
}

int main(void) {
  static float grid[5 * 6 * 7];
  static struct rgb pix[4 * 5];
  static short cells[60];
  int n, i;
  for (n = 1; n <= 5; n++) {
    unsigned t = 0;
    for (i = 0; i < 3; i++) {
      long long buf[n + i];
      t = t * 7 + sizeof buf;
    }
    printf("%d %u %u\n", n, sizes(n + zero), t);
  }
  printf("%d\n", rows(6 + zero, 7, (float (*)[6][7])grid, 4, 5, 6));
  printf("%d\n", rows(2 + zero, 3, (float (*)[2][3])grid, 1, 1, 2));
  for (i = 0; i < 60; i++)
    cells[i] = (short)(i * 7 - 100 + zero);
  for (i = 0; i < 20; i++)
    pix[i].g = (unsigned char)(i * 11 + zero);
  printf("%d %d\n", steps(4 + zero, 6, (short (*)[6])cells, 1), steps(3, 9 + zero, (short (*)[9])cells, 0));
  printf("%d %d\n", walk(5 + zero, (struct rgb (*)[5])pix, 4), walk(3, (struct rgb (*)[3])pix, 6));
  return 0;
}
