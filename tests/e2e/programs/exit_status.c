// argc and argv from the start file, and exit: its status reaches the
// parent, and it flushes output that ends without a newline.
// args: one "two words" ""
// expect-exit: 7
#include <stdio.h>
#include <stdlib.h>

static int argc_seen;

static int depth(int n) {
  if (n == 0) {
    printf("exit from depth 5 with %d", argc_seen + 3);
    exit(argc_seen + 3);
  }
  return depth(n - 1) + 1;
}

int main(int argc, char **argv) {
  int i;
  argc_seen = argc;
  printf("argc %d\n", argc);
  for (i = 1; i < argc; i++)
    printf("argv[%d] \"%s\"\n", i, argv[i]);
  printf("argv[argc] %s\n", argv[argc] == 0 ? "null" : "set");
  return depth(5);
}
