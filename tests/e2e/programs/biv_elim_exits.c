// Counters compared only with a bound that the loop need not reach: each
// loop also leaves early (a break, a return, a goto), and the bound is far
// past the object walked (INT_MAX, UINT_MAX, a count whose scaled address
// wraps).  A counter used only for its closing test and an address must not
// be replaced by a comparison of that address with the bound's address,
// which passes 2^31 here (and the comparison is signed).  The same loops
// with bounds inside the object and with no early exit, where the
// replacement is sound.
// zol-options: -O1 | -O2 | -O3 | -O2 -funroll-loops | -O2 -funroll-all-loops -mips2 | -O2 -fno-strength-reduce
#include <limits.h>
#include <stdio.h>

static char text[16] = "abcdefghij";
static int words[12] = {5, 6, 7, 8, 9, 0, 11, 12};
static short halves[10] = {1, 2, 3, -4, 5, 0, 7};

// Sums the bytes up to the first zero, reading at most n of them.
static int bytes_to_zero(const char *p, int n) {
  int i, s = 0;
  for (i = 0; i < n; i++) {
    if (p[i] == 0)
      break;
    s += p[i];
  }
  return s;
}

static int words_to_zero(const int *p, int n) {
  int i, s = 0;
  for (i = 0; i < n; i++) {
    if (p[i] == 0)
      break;
    s = s * 3 + p[i];
  }
  return s;
}

static int halves_to_zero_unsigned(const short *p, unsigned n) {
  unsigned i;
  int s = 0;
  for (i = 0; i < n; i++) {
    if (p[i] == 0)
      return s;
    s += p[i];
  }
  return -s;
}

// The index of the first byte equal to c, or -1 within n bytes.
static int find_byte(const char *p, int n, int c) {
  int i;
  for (i = 0; i < n; i++)
    if (p[i] == c)
      goto found;
  return -1;
found:
  return i;
}

// Stores through the walked pointer until a marker, at most n words.
static int clear_to_marker(int *p, int n, int marker) {
  int i, cleared = 0;
  for (i = 0; i < n; i++) {
    if (p[i] == marker)
      break;
    p[i] = 0;
    cleared++;
  }
  return cleared;
}

// No early exit: the bound lies within (or just past) the object.
static int bytes_sum(const char *p, int n) {
  int i, s = 0;
  for (i = 0; i < n; i++)
    s += p[i];
  return s;
}

static int words_sum_down(const int *p, int n) {
  int i, s = 0;
  for (i = n - 1; i >= 0; i--)
    s = s * 2 + p[i];
  return s;
}

int main(void) {
  static const int bounds[] = {0, 1, 3, 5, 6, 10, 11, INT_MAX, INT_MAX - 1, 0x40000000,
                               0x20000001, 0x7ffffff0};
  int b, k;
  for (b = 0; b < (int)(sizeof bounds / sizeof bounds[0]); b++) {
    int n = bounds[b];
    printf("n=%d bytes %d words %d halves %d find %d %d\n", n, bytes_to_zero(text, n),
           words_to_zero(words, n), halves_to_zero_unsigned(halves, (unsigned)n),
           find_byte(text, n, 'f'), find_byte(text, n < 16 ? n : 16, 'z'));
  }
  printf("halves UINT_MAX %d, 0x80000001 %d\n", halves_to_zero_unsigned(halves, UINT_MAX),
         halves_to_zero_unsigned(halves, 0x80000001u));
  {
    int scratch[12];
    for (k = 0; k < 12; k++)
      scratch[k] = k == 7 ? -1 : k + 1;
    printf("cleared %d", clear_to_marker(scratch, INT_MAX, -1));
    for (k = 0; k < 12; k++)
      printf(" %d", scratch[k]);
    printf("\n");
  }
  for (k = 0; k <= 10; k++)
    printf("%d:%d/%d ", k, bytes_sum(text, k), words_sum_down(words, k));
  printf("\n");
  return 0;
}
