// abort flushes standard output and ends the program with SIGABRT.
// expect-exit: SIGABRT
#include <stdio.h>
#include <stdlib.h>

int main(void) {
  printf("before abort, no newline");
  abort();
  puts("not reached");
  return 0;
}
