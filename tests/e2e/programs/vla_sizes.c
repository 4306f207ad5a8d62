// Sizes of arrays whose extents are given at run time: sizeof and
// indexing for elements of 1, 2, 3, 4 and 8 bytes, rows of rows, extents
// changed after the declaration, and a declaration inside a loop.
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

int main(void) {
  static float grid[5 * 6 * 7];
  static struct rgb pix[4 * 5];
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
  for (i = 0; i < 20; i++)
    pix[i].g = (unsigned char)(i * 11 + zero);
  printf("%d %d\n", walk(5 + zero, (struct rgb (*)[5])pix, 4), walk(3, (struct rgb (*)[3])pix, 6));
  return 0;
}
