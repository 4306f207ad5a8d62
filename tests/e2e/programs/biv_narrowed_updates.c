// Counters whose every update is narrowed back to a char or short by a cast
// (i = (signed char)(i + 1)): the value wraps at 127 or 32767 where a plain
// increment of the register would go on, so such a counter is no induction
// variable, and an array indexed by it must follow the wrap.  Signed and
// unsigned narrowings, steps up and down, and the plain counters beside them.
// zol-options: -O1 | -O2 | -O3 | -O2 -funroll-loops | -O2 -funroll-all-loops -mips2 | -O2 -fno-strength-reduce
#include <stdio.h>

static int table[256];
static short wide[70000 / 1000];

static int walk_schar(int start, int stop) {
  int i, s = 0;
  for (i = start; i != stop; i = (signed char)(i + 1))
    s += table[i + 128];
  return s;
}

static unsigned walk_schar_down(int start, int stop) {
  int i;
  unsigned s = 0;
  for (i = start; i != stop; i = (signed char)(i - 3))
    s = s * 3 + table[i + 128];
  return s;
}

static int walk_uchar(int start, int stop) {
  int i, s = 0;
  for (i = start; i != stop; i = (unsigned char)(i + 5))
    s += table[i];
  return s;
}

static int count_short(int start, int stop) {
  int i, n = 0, s = 0;
  for (i = start; i != stop; i = (short)(i + 1000)) {
    n++;
    s += wide[(i + 32768) / 1000];
  }
  return n * 1000 + s;
}

static int walk_plain(int start, int stop) {
  int i, s = 0;
  for (i = start; i != stop; i++)
    s += table[i + 128];
  return s;
}

int main(void) {
  int k;
  for (k = 0; k < 256; k++)
    table[k] = (k * 7) ^ 0x55;
  for (k = 0; k < (int)(sizeof wide / sizeof wide[0]); k++)
    wide[k] = (short)(k * 3 - 50);
  printf("schar %d %d %d\n", walk_schar(100, -100), walk_schar(-5, 5), walk_schar(127, -128));
  printf("schar down %u %u\n", walk_schar_down(-110, 119), walk_schar_down(10, 1));
  printf("uchar %d %d\n", walk_uchar(250, 3), walk_uchar(0, 255));
  printf("short %d %d\n", count_short(30000, -31536), count_short(-10000, 10000));
  printf("plain %d %d\n", walk_plain(100, 127), walk_plain(-128, 127));
  return 0;
}
