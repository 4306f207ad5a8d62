// Operand reload analysis: the operand predicates reload reasons with.

#include "regalloc/reload.h"

int n_occurrences(int c, const char *s) {
  int n = 0;
  while (*s)
    n += (*s++ == c);
  return n;
}
