// Matrix multiply over a size N given at run time, indexed A[i*N+k], for
// N from 1 to 9, in int and in unsigned short with an int accumulator.
// zol-options: -O0 | -O1 | -O2 | -O3 | -O2 -mips2
#include <stdio.h>

static int a[81], b[81], c[81];
static unsigned short sa[81], sb[81];
static unsigned sc[81];
static volatile int zero;

static void matmul(int *C, const int *A, const int *B, int N) {
  int i, j, k;
  for (i = 0; i < N; i++)
    for (j = 0; j < N; j++) {
      int s = 0;
      for (k = 0; k < N; k++)
        s += A[i * N + k] * B[k * N + j];
      C[i * N + j] = s;
    }
}

static void matmul_u16(unsigned *C, const unsigned short *A, const unsigned short *B, int N) {
  int i, j, k;
  for (i = 0; i < N; i++)
    for (j = 0; j < N; j++) {
      unsigned s = 0;
      for (k = 0; k < N; k++)
        s += (unsigned)(A[i * N + k] * B[k * N + j]);
      C[i * N + j] = s;
    }
}

int main(void) {
  int n, i;
  unsigned h = 0;
  for (n = 1; n <= 9; n++) {
    int N = n + zero;
    for (i = 0; i < N * N; i++) {
      a[i] = (i * 13 + n) % 17 - 8;
      b[i] = (i * 5 + 3 * n) % 11 - 5;
      sa[i] = (unsigned short)(i * 4099 + n * 977);
      sb[i] = (unsigned short)(i * 257 + 65000);
    }
    matmul(c, a, b, N);
    matmul_u16(sc, sa, sb, N);
    for (i = 0; i < N * N; i++)
      h = (h * 31 + (unsigned)c[i]) ^ sc[i];
    printf("%d %08x\n", n, h);
  }
  return 0;
}
