// Reads through pointers to const objects whose memory other code changes:
// stores, calls and loops between the reads must be seen by every level.
// zol-options: -O0 | -O1 | -O2 | -O1 -fschedule-insns | -O3
#include <stdio.h>

struct pair {
  int a, b;
};

int g = 1;
const int *pg = &g;
struct pair gp = {3, 4};
const struct pair *pp = &gp;
int arr[4] = {10, 20, 30, 40};
const int *parr = arr;
const volatile int *pv = &g;

void bump(void) { g += 100; }

int reread_after_store(void) {
  int a = *pg;
  g = a + 1;
  return a * 1000 + *pg;
}

int reread_through_alias(int *q) {
  int a = *pg;
  *q = 7;
  return a * 1000 + *pg;
}

int reread_after_call(void) {
  int a = *pg;
  bump();
  return a * 10000 + *pg;
}

int field_after_store(void) {
  int a = pp->b;
  gp.b = a * 2;
  return a * 1000 + pp->b;
}

int element_in_loop(int n) {
  int sum = 0, i;
  for (i = 0; i < n; i++) {
    sum += parr[i & 3];
    arr[(i + 1) & 3] += i;
  }
  return sum;
}

int invariant_read_in_loop(int n) {
  int sum = 0, i;
  for (i = 0; i < n; i++) {
    sum += *pg;
    g++;
  }
  return sum;
}

int local_through_pointer(void) {
  int x = 5;
  const int *p = &x;
  int a = *p;
  x = 9;
  return a * 10 + *p;
}

int volatile_const(void) {
  int a = *pv;
  g = 42;
  return a * 1000 + *pv;
}

int main(void) {
  printf("%d\n", reread_after_store());
  printf("%d\n", reread_through_alias(&g));
  printf("%d\n", reread_after_call());
  printf("%d\n", field_after_store());
  printf("%d\n", element_in_loop(11));
  printf("%d\n", invariant_read_in_loop(6));
  printf("%d\n", local_through_pointer());
  printf("%d\n", volatile_const());
  return 0;
}
