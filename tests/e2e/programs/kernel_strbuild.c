// Building strings by appending pieces with strcat and measuring them with
// strlen in a loop, then a checksum of the bytes.
// zol-options: -O0 | -O2 | -O3 | -O2 -mips2
#include <stdio.h>
#include <string.h>

static char buf[2048];
static const char *words[] = {"alpha", "be", "gam", "delta ", "e", "zeta-", "eta", "theta!"};
static volatile int zero;

static char *my_strcat(char *d, const char *s) {
  char *p = d;
  while (*p)
    p++;
  while ((*p++ = *s++) != 0)
    ;
  return d;
}

static unsigned build(int rounds) {
  unsigned h = 0;
  int r, w;
  for (r = 0; r < rounds; r++) {
    buf[0] = 0;
    for (w = 0; w < 40; w++) {
      my_strcat(buf, words[(w * 3 + r) & 7]);
      h = h * 31 + (unsigned)strlen(buf);
    }
  }
  return h;
}

int main(void) {
  unsigned h = build(6 + zero), s = 0;
  const char *p;
  for (p = buf; *p; p++)
    s = s * 33 + (unsigned char)*p;
  printf("%08x %08x %d\n", h, s, (int)strlen(buf));
  return 0;
}
