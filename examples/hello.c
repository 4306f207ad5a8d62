/*
 * Prints one fixed line and returns 0, a minimal program using stdio.
 */
#include <stdio.h>

int
main (void)
{
  printf ("hello, world\n");
  return 0;
}
