// Packed structures passed and returned by value and assigned whole, from
// array elements that lie at any byte.
// zol-options: -O0 | -O1 | -O2 | -O3
#include <stdio.h>
#pragma pack(1)
struct P { char c; int i; short s; };
#pragma pack()
struct P arr[3] = { { 1, 2, 3 }, { 4, 5, 6 }, { 7, 8, 9 } };
int idx = 1;
static int sum(struct P p) { return p.c + p.i + p.s; }
static struct P pick(int k) { return arr[k]; }
static int sum2(int pad, struct P p, struct P q) { return pad + sum(p) * 10 + sum(q); }
int main(void) {
  struct P t;
  printf("%d %d\n", sum(arr[1]), sum(arr[idx + 1]));
  t = pick(idx);
  printf("%d %d %d\n", t.c, t.i, t.s);
  printf("%d\n", sum2(3, arr[2], arr[idx]));
  arr[0] = arr[idx];
  printf("%d %d %d\n", arr[0].c, arr[0].i, arr[0].s);
  return 0;
}
