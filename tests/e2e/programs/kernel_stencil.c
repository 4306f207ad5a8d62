// A 3-D 19-point stencil over float grids indexed a[i][j][k] through
// pointers to arrays: with fixed row extents and loop bounds given at run
// time, and with the row extents themselves given at run time.
// zol-options: -O0 | -O2 | -O3 | -O2 -mips2
#include <stdio.h>

// Sweeps a weighted average back and forth between two 12x12x12 float grids, then prints a
// weighted sum and two sample cells. main seeds both grids alike because the sweeps write interior
// cells only, so each grid must already hold the border the other one has. Four round trips use
// sweep and four use sweep_vla; each trip ends with the newest values in g0, the grid that is
// summed.
#define M 12
static float g0[M][M][M], g1[M][M][M];
static volatile int zero;

// The weights add up to 0.5 + 6 * 0.05 + 12 * 0.02 = 1.04. out and in must be different grids, or
// later cells would read neighbours already updated.
static void sweep(float (*out)[M][M], float (*in)[M][M], int nx, int ny, int nz) {
  int i, j, k;
  for (i = 1; i < nx - 1; i++)
    for (j = 1; j < ny - 1; j++)
      for (k = 1; k < nz - 1; k++)
        out[i][j][k] = 0.5f * in[i][j][k] +
                       0.05f * (in[i - 1][j][k] + in[i + 1][j][k] + in[i][j - 1][k] +
                                in[i][j + 1][k] + in[i][j][k - 1] + in[i][j][k + 1]) +
                       0.02f * (in[i - 1][j - 1][k] + in[i - 1][j + 1][k] +
                                in[i + 1][j - 1][k] + in[i + 1][j + 1][k] +
                                in[i - 1][j][k - 1] + in[i - 1][j][k + 1] +
                                in[i + 1][j][k - 1] + in[i + 1][j][k + 1] +
                                in[i][j - 1][k - 1] + in[i][j - 1][k + 1] +
                                in[i][j + 1][k - 1] + in[i][j + 1][k + 1]);
}

// ny and nz set the row strides as well as the loop bounds, so they must match the array's real
// extents; nx only limits i.
static void sweep_vla(int ny, int nz, float (*out)[ny][nz], float (*in)[ny][nz], int nx) {
  int i, j, k;
  for (i = 1; i < nx - 1; i++)
    for (j = 1; j < ny - 1; j++)
      for (k = 1; k < nz - 1; k++)
        out[i][j][k] = 0.5f * in[i][j][k] +
                       0.05f * (in[i - 1][j][k] + in[i + 1][j][k] + in[i][j - 1][k] +
                                in[i][j + 1][k] + in[i][j][k - 1] + in[i][j][k + 1]) +
                       0.02f * (in[i - 1][j - 1][k] + in[i - 1][j + 1][k] +
                                in[i + 1][j - 1][k] + in[i + 1][j + 1][k] +
                                in[i - 1][j][k - 1] + in[i - 1][j][k + 1] +
                                in[i + 1][j][k - 1] + in[i + 1][j][k + 1] +
                                in[i][j - 1][k - 1] + in[i][j - 1][k + 1] +
                                in[i][j + 1][k - 1] + in[i][j + 1][k + 1]);
}

int main(void) {
  // The volatile read keeps n from being a compile-time constant.
  int i, j, k, t, n = M + zero;
  double sum = 0;
  for (i = 0; i < M; i++)
    for (j = 0; j < M; j++)
      for (k = 0; k < M; k++)
        g0[i][j][k] = g1[i][j][k] = (float)((i * 7 + j * 3 + k) % 11);
  for (t = 0; t < 4; t++) {
    // Passing 11 for ny ends j at 9, while the stride stays M.
    sweep(g1, g0, n, n - 1, n);
    sweep(g0, g1, n, n - 1, n);
  }
  for (t = 0; t < 4; t++) {
    sweep_vla(n, n, (float (*)[n][n])g1, (float (*)[n][n])g0, n - 2);
    sweep_vla(n, n, (float (*)[n][n])g0, (float (*)[n][n])g1, n - 2);
  }
  for (i = 0; i < M; i++)
    for (j = 0; j < M; j++)
      for (k = 0; k < M; k++)
        sum += g0[i][j][k] * (float)(1 + (i + j + k) % 5);
  printf("%.3f %.4f %.4f\n", sum, g0[5][5][5], g0[1][9][10]);
  return 0;
}
