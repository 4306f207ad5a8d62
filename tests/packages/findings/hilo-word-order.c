/* The high word of a 64-bit product read from the hi/lo pair on
   little-endian: (unsigned long long) w * 3ULL > 0xFFFFFFFFULL needs the
   product's upper word; little-endian at -O1 and above it is read with
   "mflo" (the lower word), so 35 * 3 counts as too large.  Big-endian and
   -O0 are right.  Register allocation gives (subreg:SI (reg:DI) 1), the
   upper word in little-endian order, the register after hi, which is lo.
   Reached by libjpeg-turbo (rdbmp.c: "Image too wide for this
   implementation" for every BMP).
   zol-cc -EL -O1 hilo-word-order.c && qemu-mipsel ./a.out  (prints 1, must print 0) */
#include <stdio.h>

int too_wide (int w)
{
  if ((unsigned long long) w * 3ULL > 0xFFFFFFFFULL)
    return 1;
  return 0;
}

int main (void)
{
  printf ("%d %d\n", too_wide (35), too_wide (0x60000000));
  return 0;
}
