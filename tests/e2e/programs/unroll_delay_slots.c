// An unrolled inner loop whose copies start by recomputing i + j: the delay
// slot of a branch to a copy must not take an insn that clobbers the value
// the copy reads once the recomputation has been moved into an earlier slot
// (the life at the copy's label, as flow saw it, is then out of date).
// zol-options: -O0 | -O1 -funroll-loops -mips2 | -O2 -funroll-loops -mips2 | -O2 -funroll-all-loops
#include <stdio.h>

static int ints[64];

static int nested_triangle(int n) {
  int i, j, s = 0;
  for (i = 0; i < n; i++)
    for (j = 0; j <= i; j++)
      s += ints[i + j] - j;
  return s;
}

int main(void) {
  int i;
  for (i = 0; i < 64; i++)
    ints[i] = i * 3 + 1;
  for (i = 0; i <= 21; i += 3)
    printf("%d: %d\n", i, nested_triangle(i));
  return 0;
}
