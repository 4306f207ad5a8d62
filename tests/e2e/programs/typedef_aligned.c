// The aligned attribute on a typedef gives the typedef's own type that
// alignment; the type it was written with keeps its own, for structure
// members, variables, arguments and other typedefs of it (lowering the
// alignment of long long, double and a structure, raising that of int and
// of a structure, and a typedef made from an aligned typedef).
// zol-options: -O0 | -O2
#include <stdio.h>
#include <stdarg.h>

typedef unsigned long long u64_4 __attribute__ ((aligned (4)));
typedef double double_4 __attribute__ ((aligned (4)));
typedef int int_8 __attribute__ ((aligned (8)));
typedef int_8 int_8_again;
struct pair { int a; long long b; };
typedef struct pair __attribute__ ((aligned (16))) pair_16;
typedef struct pair pair_plain;

struct m1 { int a; u64_4 b; };
struct m2 { int a; unsigned long long b; };
struct m3 { int a; double_4 b; };
struct m4 { int a; double b; };
struct m5 { char c; int_8 x; int y; int_8_again z; };
struct m6 { char c; pair_16 p; };
struct m7 { char c; struct pair p; pair_plain q; };

#define OFF(s, m) ((int) ((char *) &((struct s *) 0)->m - (char *) 0))
#define ALIGN(t) ((int) __alignof__ (t))

static double sum (int n, ...)
{
  va_list ap;
  double t = 0;
  int i;
  va_start (ap, n);
  for (i = 0; i < n; i++)
    {
      t += va_arg (ap, int);
      t += va_arg (ap, long long);
      t += va_arg (ap, double);
    }
  va_end (ap);
  return t;
}

int main (void)
{
  static const struct row { const char *name; int size, align, off; } rows[] = {
    {"m1", sizeof (struct m1), ALIGN (struct m1), OFF (m1, b)},
    {"m2", sizeof (struct m2), ALIGN (struct m2), OFF (m2, b)},
    {"m3", sizeof (struct m3), ALIGN (struct m3), OFF (m3, b)},
    {"m4", sizeof (struct m4), ALIGN (struct m4), OFF (m4, b)},
    {"m5", sizeof (struct m5), ALIGN (struct m5), OFF (m5, z)},
    {"m6", sizeof (struct m6), ALIGN (struct m6), OFF (m6, p)},
    {"m7", sizeof (struct m7), ALIGN (struct m7), OFF (m7, q)},
  };
  unsigned i;
  for (i = 0; i < sizeof rows / sizeof rows[0]; i++)
    printf ("%s %d %d %d\n", rows[i].name, rows[i].size, rows[i].align, rows[i].off);
  printf ("types %d %d %d %d %d %d\n", ALIGN (u64_4), ALIGN (unsigned long long),
          ALIGN (double_4), ALIGN (double), ALIGN (int_8), ALIGN (int));
  printf ("more %d %d %d %d\n", ALIGN (int_8_again), ALIGN (pair_16), ALIGN (struct pair),
          ALIGN (pair_plain));
  printf ("sum %.2f\n", sum (2, 1, 2LL, 3.5, 4, 5LL, 6.25));
  return 0;
}
