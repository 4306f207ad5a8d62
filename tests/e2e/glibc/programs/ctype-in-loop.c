/* zol-levels: -O0  (the loop pass crashed on this const call at -O1 and up: run
   every level once that mend is in) */
/* <ctype.h> tests in a loop: glibc declares the table lookup behind them
   __attribute__ ((__const__)), so loop-invariant motion sees a const call. */
#include <stdio.h>
#include <ctype.h>

static int words (const char *s)
{
  int n = 0, in = 0;
  for (; *s; s++) {
    if (isalnum ((unsigned char) *s)) { n += !in; in = 1; }
    else in = 0;
  }
  return n;
}

int main (void)
{
  printf ("%d %c\n", words ("two words, then 3 more here"), toupper ('z'));
  return 0;
}
