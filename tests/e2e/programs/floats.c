// Floating arithmetic and conversions between integers and floating values,
// in both precisions, at the values where conversions round or saturate.
#include <stdio.h>

static const double dv[] = {0.0, -0.0, 0.5, 1.0, -1.5, 3.25, 1e10, -2147483648.0, 4294967295.0,
                            1.0 / 3.0};

// 16777217 is 2^24 + 1, one more than a float can hold exactly, so it prints as 16777217.0 through
// double but 16777216.0 through float.
static const int ints[] = {0, 1, -1, 16777217, -2147483647 - 1, 2147483647};
static const unsigned us[] = {0u, 1u, 0x80000000u, 0xffffffffu};

int main(void) {
  int n = (int)(sizeof dv / sizeof dv[0]);
  int i;
  for (i = 0; i < n; i++) {
    double d = dv[i];
    float f = (float)d;
    printf("%d: %g %g %g %g\n", i, d * 2.0, d - 1.0, (double)(f / 3.0f), d / 7.0);
    // Conversion drops the fraction, so anything strictly between these bounds fits an int. 1e10
    // is skipped here and below because converting it would be undefined.
    if (d > -2147483649.0 && d < 2147483648.0)
      printf("   int %d\n", (int)d);
    if (d >= 0.0 && d < 4294967296.0)
      printf("   unsigned %u\n", (unsigned)d);
  }
  for (i = 0; i < 6; i++)
    printf("from int %d: %.1f %.1f\n", ints[i], (double)ints[i], (double)(float)ints[i]);
  for (i = 0; i < 4; i++)
    printf("from unsigned %u: %.1f\n", us[i], (double)us[i]);
  // Prints 0 1 1: the middle test widens 1.0f to double, where 1.0000001 is still distinct.
  printf("compare %d %d %d\n", 0.1 + 0.2 == 0.3, 1.0f < 1.0000001, -0.0 == 0.0);
  return 0;
}
