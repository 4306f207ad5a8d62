/* The delay-slot filler fills a branch's slot with the loop increment it
   takes from the branch's target although the path not taken reads the
   counter (decompTest in libjpeg-turbo's tjunittest.c): at -O1 and above
   the callee is given sf[i + 1].  -fno-delayed-branch, -O0 and clang print
   the same lines; the delay-slot branch (s-dbr, "counts the use marker of
   an insn it took from a branch's target") prints them too.
   zol-cc -O1 dbr-stolen-increment.c && qemu-mips ./a.out */
#include <stdio.h>
typedef struct { int num, denom; } sf_t;
static sf_t table[] = { {2, 1}, {15, 8}, {7, 4}, {3, 2}, {1, 1}, {1, 2}, {3, 8}, {1, 4}, {1, 8} };
sf_t *get_factors (int *n) { *n = 9; return table; }
int exit_status;
char *err_str (void) { return "none"; }
static void callee (void *h, unsigned char *b, unsigned long size, int w, int hh, int pf,
                    char *base, int subsamp, int flags, sf_t sf)
{
  printf ("%p %d %lu %d %d %d %s %d %d %d/%d\n", h, b[0], size, w, hh, pf, base, subsamp, flags,
          sf.num, sf.denom);
}
static void loop (void *h, unsigned char *b, unsigned long size, int w, int hh, int pf,
                  char *base, int subsamp, int flags)
{
  int i, n = 0;
  sf_t *sf = get_factors (&n);
  if (!sf || !n) {
    printf ("error %s\n", err_str ());
    exit_status = -1;
    goto bailout;
  }
  for (i = 0; i < n; i++) {
    if (subsamp == 0 || subsamp == 3 ||
        (subsamp == 5 && sf[i].num == 1 && (sf[i].denom == 2 || sf[i].denom == 1)) ||
        (subsamp != 5 && sf[i].num == 1 &&
         (sf[i].denom == 4 || sf[i].denom == 2 || sf[i].denom == 1)))
      callee (h, b, size, w, hh, pf, base, subsamp, flags, sf[i]);
  }
bailout:
  return;
}
int main (void)
{
  unsigned char b[1] = { 7 };
  loop ((void *) 0, b, 123, 35, 39, 2, "x", 0, 0);
  loop ((void *) 0, b, 123, 35, 39, 2, "y", 1, 4);
  loop ((void *) 0, b, 123, 35, 39, 2, "z", 5, 0);
  return 0;
}
