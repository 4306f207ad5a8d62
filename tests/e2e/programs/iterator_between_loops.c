// An iterator between its loops is an ordinary variable of its block: it
// holds its count before the first statement that iterates over it and
// after each one, so a statement that does not iterate (a C for loop's
// parts, a condition, a switch, an initializer, an array size, an asm
// operand, a nested function's statement) reads or sets it; an assignment
// to it does not change the count.  Every one of these once met the
// iterator without its place after the first loop over it.  An expression
// statement that names it iterates, so the values are printed through
// initialized copies.  clang has no iterators, so the committed output is
// the reference.
// oracle: none
#include <stdio.h>

int a[8], b[8];

int main(void) {
  __iterator__ int i = 4;
  __iterator__ int z = 0;
  int before = i, s = 0, k, n = 0, m;
  a[i] = i + 1;
  {
    int after = i;
    printf("before %d after %d\n", before, after);
  }
  for (k = 0; k < i; k++)
    s += a[k];
  printf("for condition: sum %d\n", s);
  for (i = 0; i < 2; i++)
    n += 10;
  {
    int now = i;
    printf("for parts: n %d i %d\n", n, now);
  }
  b[i] = 2 * i;
  if (b[3] == 6 && i == 4)
    printf("condition\n");
  switch (i) {
  case 4:
    printf("switch: 4\n");
    break;
  default:
    printf("switch: not 4\n");
  }
  {
    int v[i];
    int size = sizeof v;
    printf("array of %d bytes\n", size);
  }
  __asm__("move %0,%1" : "=r"(m) : "r"(i));
  printf("asm operand %d\n", m);
  {
    void bump(void) { b[i] += 1; }
    int now;
    bump();
    now = b[0] * 1000 + b[1] * 100 + b[2] * 10 + b[3];
    printf("nested: %d, b[4] %d\n", now, b[4]);
  }
  a[z] = 99;
  {
    int now = z;
    printf("count 0: a[0] %d, z %d\n", a[0], now);
  }
  return 0;
}
