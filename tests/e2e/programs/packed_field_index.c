// An int member at offset 1 of a packed structure used as an array index:
// the index is read as part of an address sum, and must still be read
// with an unaligned access (an aligned word load faults).
// zol-options: -O0 | -O1 | -O2 | -O3
#include <stdio.h>
#pragma pack(1)
struct S { char c; int f; short h; };
#pragma pack()
struct S g;
int arr[3];
int *parr = arr;
int main(void)
{
  g.f = 1;
  g.h = 2;
  arr[1] = 5;
  arr[2] = 6;
  printf("%d %d %d\n", arr[g.f], parr[g.h], *(arr + g.f + g.h - 1));
  return 0;
}
