// Switches whose case values span nothing: one case (0 among them, whose
// span folds to a wrapped zero), with and without a default, on narrow and
// unsigned index types.
#include <stdio.h>

static int one_zero(int x) {
  int r = 7;
  switch (x) {
  case 0:
    r = 1;
  }
  return r;
}

static int one_five_default(int x) {
  switch (x) {
  case 5:
    return 50;
  default:
    return -1;
  }
}

static int char_zero(char c) {
  switch (c) {
  case 0:
    return 100;
  }
  return 200;
}

static int unsigned_zero(unsigned u) {
  switch (u) {
  case 0u:
    return 3;
  default:
    break;
  }
  return 4;
}

static int negative_one(long v) {
  switch (v) {
  case -1:
    return 9;
  }
  return 8;
}

int main(void) {
  int i;
  for (i = -1; i <= 6; i++)
    printf("%d: %d %d %d %d %d\n", i, one_zero(i), one_five_default(i), char_zero((char)i),
           unsigned_zero((unsigned)i), negative_one(i));
  return 0;
}
