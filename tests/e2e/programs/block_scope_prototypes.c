// Prototypes declared inside functions.  One made of the function's own
// types (a local typedef, a variable-size parameter) is the one that the
// calls in its block use, with their arguments converted as it says; one
// made of file-scope types merges into the file-scope declaration, which
// later calls use.
// zol-options: -O0 | -O1 | -O2 | -O3
#include <stdio.h>

int scale ();
int sum3 ();
int first ();

static int local_typedef (void)
{
  typedef double real;
  extern int scale (real, int);
  return scale (2, 3) + scale (1.5, 4);
}

static int variable_size (int n)
{
  int m = n;
  int rows[2][3];
  extern int first (int (*)[m]);
  rows[0][0] = 7;
  rows[1][0] = 9;
  return first (rows) + first (rows + 1);
}

static int merged (void)
{
  extern int sum3 (int (*)[3], double);
  int v[3];
  v[0] = 1;
  v[1] = 2;
  v[2] = 3;
  return sum3 (&v, 1);
}

int scale (double d, int k) { return (int) (d * k); }
int sum3 (int (*p)[3], double bias) { return (*p)[0] + (*p)[1] + (*p)[2] + (int) (bias * 10); }
int first (int (*p)[3]) { return (*p)[0]; }

static int later (void)
{
  int v[3];
  v[0] = 4;
  v[1] = 5;
  v[2] = 6;
  return sum3 (&v, 2.5);
}

int main (void)
{
  printf ("%d %d %d %d\n", local_typedef (), variable_size (3), merged (), later ());
  return 0;
}
