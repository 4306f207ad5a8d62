// Integer arithmetic at the edges of each type: every operator on the
// boundary values, shifts by every count, conversions between the widths.
#include <limits.h>
#include <stdio.h>

// Feeds every ordered pair from two tables of boundary values through the signed and unsigned
// operators, then runs shifts and narrowing casts over the same kind of edges. Every line prints
// its operands or shift count beside the results.
static const int ivals[] = {INT_MIN, INT_MIN + 1, -65536, -7, -1, 0, 1, 2, 7, 65535, INT_MAX};
static const unsigned uvals[] = {0u, 1u, 2u, 7u, 0x8000u, 0xffffu, 0x7fffffffu, 0x80000000u,
                                 0xfffffffeu, 0xffffffffu};

static void signed_ops(int a, int b) {
  // Adding, subtracting and multiplying as unsigned makes overflow wrap instead of being
  // undefined: INT_MAX plus 1 prints as INT_MIN.
  printf("%d %d: + %d - %d * %d", a, b, (int)((unsigned)a + (unsigned)b),
         (int)((unsigned)a - (unsigned)b), (int)((unsigned)a * (unsigned)b));
  // Division by zero and INT_MIN / -1, whose quotient does not fit an int, are undefined, so those
  // pairs print no quotient or remainder.
  if (b != 0 && !(a == INT_MIN && b == -1))
    printf(" / %d %% %d", a / b, a % b);
  printf(" & %d | %d ^ %d < %d <= %d == %d\n", a & b, a | b, a ^ b, a < b, a <= b, a == b);
}

static void unsigned_ops(unsigned a, unsigned b) {
  printf("%u %u: + %u - %u * %u", a, b, a + b, a - b, a * b);
  if (b != 0)
    printf(" / %u %% %u", a / b, a % b);
  printf(" < %d >= %d\n", a < b, a >= b);
}

int main(void) {
  int n = (int)(sizeof ivals / sizeof ivals[0]);
  int m = (int)(sizeof uvals / sizeof uvals[0]);
  int i, j, s;
  long long big = 1;
  for (i = 0; i < n; i++)
    for (j = 0; j < n; j++)
      signed_ops(ivals[i], ivals[j]);
  for (i = 0; i < m; i++)
    for (j = 0; j < m; j++)
      unsigned_ops(uvals[i], uvals[j]);
  for (s = 0; s < 32; s++)
    printf("shift %d: %x %x %d\n", s, 1u << s, 0x80000000u >> s, INT_MIN >> s);
  for (i = 0; i < n; i++) {
    int v = ivals[i];
    printf("narrow %d: %d %d %u %u %d\n", v, (signed char)v, (short)v, (unsigned char)v,
           (unsigned short)v, (int)(0u - (unsigned)v) == v);
  }
  // The last count is 56, so the signed shift of 1 stays within long long.
  for (s = 0; s < 63; s += 7)
    printf("ll %d: %lld %llu\n", s, big << s, (unsigned long long)-1 >> s);
  return 0;
}
