// Iterators: a variable of storage class __iterator__ makes each expression
// statement that mentions it run once for each value below its count, nested
// for two iterators; for (iterator) runs a body the same way; a statement
// expression that already iterates inside an iterating statement runs once
// per outer iteration, not in a loop of its own.  clang has no iterators, so
// the committed output is the reference.
// oracle: none
#include <stdio.h>

int a[5] = {1, 2, 3, 4, 5};
int b[5], c[5];

int main(void) {
  __iterator__ int i = 5;
  __iterator__ int j = 3;
  int sum = 0, total = 0, n = 0;
  b[i] = a[i] * 2;
  sum += b[i];
  printf("sum %d\n", sum);
  for (i) printf("i %d\n", i);
  sum = 0;
  sum += i * 10 + j;
  printf("pairs %d\n", sum);
  total += ({ c[i] = a[i] + i; n++; 1; }) + b[i];
  printf("total %d, inner statement ran %d times\n", total, n);
  for (i) printf("c %d\n", c[i]);
  return 0;
}
