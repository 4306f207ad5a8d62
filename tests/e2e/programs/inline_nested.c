// Nested functions declared inline, integrated into the function that
// contains them: the copy reads and changes the containing function's
// variables through the static chain.
// oracle: none
// zol-options: -O1 | -O2
#include <stdio.h>
int outer(int a) {
  int b = a * 2;
  inline int add_a(int x) { return x + a + b; }
  return add_a(1) * 100 + add_a(2);
}
int deeper(int a) {
  int n = 0;
  inline void count(int k) { n += k * a; }
  count(1);
  count(2);
  return n;
}
int main(void) { printf("%d %d %d\n", outer(3), outer(10), deeper(5)); return 0; }
