// printf conversions, flags, widths and precisions over tables of values.
#include <limits.h>
#include <stdio.h>

// Each format is applied to every value in ints. The trailing bars make left-justified padding
// visible. Some pairs meet special rules: a precision cancels the 0 flag, so "%08.3d" pads 42 with
// spaces to "     042"; "%.0d" prints nothing for 0, whereas "%#.0o" still prints one 0.
static const char *const int_formats[] = {
    "%d",   "%i",    "%5d",   "%-5d|", "%05d",  "%+d",   "% d",   "%+05d", "%.3d",
    "%8.3d", "%-8.3d|", "%08.3d", "%.0d", "%u",  "%x",    "%#x",   "%X",    "%#X",
    "%o",   "%#o",   "%#.0o", "%.0x", "%#10x", "%-#10X|", "%hd", "%hhd", "%hu", "%hhx",
    "%ld",  "%lu",   "%lx",   "%zu",
};

// 255, 32767 and 65536 lie at the edges of the h and hh conversions, which narrow the value first:
// 65536 under %hu prints 0.
static const int ints[] = {0, 1, -1, 42, -42, 255, 32767, -32768, 65536, 123456789, INT_MAX, INT_MIN};

// Width and precision count differently for negative numbers: -1 takes 25 characters under
// "%025lld", sign included, but a sign and 20 digits under "%.20lld".
static const char *const ll_formats[] = {"%lld", "%llu", "%llx", "%#llX", "%llo", "%+lld",
                                         "%25lld", "%-25lld|", "%025lld", "%.20lld", "%lli"};

static const long long lls[] = {0, 1, -1, 4294967295LL, 4294967296LL, -4294967296LL,
                                1234567890123456789LL, LLONG_MAX, LLONG_MIN};

static const char *const double_formats[] = {
    "%f",    "%.0f",  "%.1f",  "%.3f",   "%10.2f", "%-10.2f|", "%010.2f", "%+f",  "% f",
    "%#.0f", "%e",    "%.0e",  "%.2e",   "%E",     "%12.3e",   "%#.0e",   "%g",   "%G",
    "%.0g",  "%.1g",  "%.3g",  "%.10g",  "%#g",    "%#.3g",    "%10g",    "%-10g|", "%+g",
    "%.17g", "%.20f", "%.25e", "%Lf",
};

// Holds signed zeros, exact ties such as 0.5, 1.5 and 2.5 for "%.0f", and the largest, smallest
// normal and smallest denormal doubles. Others sit where %g changes style: 100000 stays plain
// while 1e6 becomes 1e+06, and 0.0001 stays plain while 1e-5 becomes 1e-05.
static const double doubles[] = {
    0.0,     -0.0,     1.0,       -1.0,     0.5,     1.5,      2.5,     0.125,  0.1,
    3.14159265358979, 2.0005,   123456.789, 999999.5, 0.0001,  0.00001234, 1e-5,  100000.0,
    1e6,     1e15,     1e16,      1e20,     1e100,   1.7976931348623157e308, 2.2250738585072014e-308,
    4.9406564584124654e-324, 9.5, 0.95, 0.05, 123.456e-10, -987654321.123,
};

// The precision cuts the text before the width pads it, so "%8.2s|" turns "hello" into six spaces,
// "he" and the bar.
static const char *const text_formats[] = {"%s", "%10s|", "%-10s|", "%.3s|", "%8.2s|", "%.0s|"};
static const char *const texts[] = {"", "a", "hello", "hello, world"};

int main(void) {
  unsigned i, j;
  // Volatile keeps the two divisions below from being folded, so the infinity and the NaN are made
  // at run time.
  volatile double zero = 0.0;
  double inf = 1.0 / zero;
  double nan = zero / zero;

  for (i = 0; i < sizeof int_formats / sizeof int_formats[0]; i++) {
    // The format is printed as data through %s, which keeps its percent sign from being
    // interpreted.
    printf("%-8s", int_formats[i]);
    for (j = 0; j < sizeof ints / sizeof ints[0]; j++) {
      putchar(' ');
      printf(int_formats[i], ints[j]);
    }
    putchar('\n');
  }
  for (i = 0; i < sizeof ll_formats / sizeof ll_formats[0]; i++) {
    printf("%-8s", ll_formats[i]);
    for (j = 0; j < sizeof lls / sizeof lls[0]; j++) {
      putchar(' ');
      printf(ll_formats[i], lls[j]);
    }
    putchar('\n');
  }
  for (i = 0; i < sizeof double_formats / sizeof double_formats[0]; i++) {
    // One value to a line here, since %f needs 309 digits before the point for the largest double.
    printf("%s\n", double_formats[i]);
    for (j = 0; j < sizeof doubles / sizeof doubles[0]; j++) {
      printf("  ");
      printf(double_formats[i], doubles[j]);
      putchar('\n');
    }
  }
  for (i = 0; i < sizeof text_formats / sizeof text_formats[0]; i++) {
    printf("%-8s", text_formats[i]);
    for (j = 0; j < sizeof texts / sizeof texts[0]; j++) {
      putchar(' ');
      printf(text_formats[i], texts[j]);
    }
    putchar('\n');
  }

  /* Non-finite values: no zero padding. */
  printf("[%f] [%f] [%e] [%g] [%F] [%E] [%G] [%08f] [%-6f] [%+f]\n", inf, -inf, inf, -inf, inf,
         inf, inf, inf, inf, inf);
  printf("[%f] [%G] [%5e]\n", nan, nan, nan);

  /* Characters, stars, pointers, escapes, mixed arguments. */
  printf("[%c] [%3c] [%-3c] [%c%c%c]\n", 'x', 'y', 'z', 'a', 'b', 'c');
  // A negative star width means left-justify, so -6 acts like "%-6d"; the star precision 2 limits
  // "abcdef" to "ab".
  printf("[%*d] [%-*d] [%*d] [%.*d] [%*.*f] [%.*s]\n", 6, 42, 6, 42, -6, 42, 4, 7, 10, 3, 2.71828,
         2, "abcdef");
  printf("[%p] [%p] [%10p] [%-10p|]\n", (void *)0x1234, (void *)0, (void *)0xdeadbeef,
         (void *)0x10);
  printf("100%% [%5%] %d%s%c%lld%f%u\n", -5, "s", 'c', -6LL, 0.25, 7u);
  // One-word and two-word arguments alternate, so where eight-byte arguments are aligned, printf
  // has to step over the gaps between them.
  printf("%d %f %lld %e %d %g %lld %d\n", 1, 2.0, 3LL, 4.0, 5, 6.0, 7LL, 8);
  // The return value counts the newline too: 14 characters.
  i = printf("counted %s\n", "chars");
  printf("%u\n", i);
  return 0;
}
