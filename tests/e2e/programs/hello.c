// The smallest program: one call, one string, exit status 0.
#include <stdio.h>

int main(void) {
  puts("hello, world");
  return 0;
}
