// The dialect's extensions that the oracle shares: statement expressions,
// static inline functions (called, unreferenced, address taken), computed
// goto and __FUNCTION__.  (Nested functions have no oracle.)
#include <stdio.h>

static inline int inc(int x) { return x + 1; }
static inline int never_used(int x) { return x * 3; }
static inline int via_pointer(int x) { return x - 1; }

static int apply(int (*f)(int), int v) { return f(v); }

int main(void) {
  int y = ({ int t = 4; t * t; });
  static void *targets[] = {&&first, &&second};
  int k = 0;
  printf("stmt-expr %d\n", y);
  printf("inline %d %d\n", inc(41), apply(via_pointer, 10));
  goto *targets[1];
first:
  k += 100;
  goto done;
second:
  k += 1;
  goto *targets[0];
done:
  printf("computed %d\n", k);
  printf("name %s\n", __FUNCTION__);
  return 0;
}
