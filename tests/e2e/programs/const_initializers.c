// The initializers of read-only file-scope arrays are read by optimised
// code in every function after their declaration, well after the
// functions between have been compiled and their storage released.
// zol-options: -O0 | -O1 | -O2
#include <stdio.h>

struct field {
  unsigned narrow : 15;
  int wide;
  unsigned short half;
};

static const struct field table[4] = {{30, 1, 2}, {31, -5, 6}, {32, 7, 65535}, {33, 9, 10}};
static const int numbers[5] = {11, 22, 33, 44, 55};
static const char letters[4] = "abc";
struct field copy;

int narrow_of_two(void) { return table[2].narrow; }
int wide_of_one(void) { return table[1].wide; }
int number_three(void) { return numbers[3]; }
int letter_one(void) { return letters[1]; }
void copy_three(void) { copy = table[3]; }
void copy_two(void) { copy = table[2]; }

int main(void) {
  printf("%d %d %d %d\n", narrow_of_two(), wide_of_one(), number_three(), letter_one());
  copy_three();
  printf("%u %d %u\n", copy.narrow, copy.wide, copy.half);
  copy_two();
  printf("%u %d %u\n", copy.narrow, copy.wide, copy.half);
  return 0;
}
