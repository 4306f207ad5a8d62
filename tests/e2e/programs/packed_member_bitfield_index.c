// A bit-field of a structure that is a member of a packed structure, read
// and written through an array element with a variable index: the
// containing word lies at any byte, not at a rounded address.
// zol-options: -O0 | -O1 | -O2 | -O3
#include <stdio.h>
struct In { unsigned f : 12; int g : 7; };
#pragma pack(1)
struct Out { char c; struct In in; };
#pragma pack()
struct Out a[3];
int i = 1;
int main(void)
{
  int k;
  a[1].in.f = 7;
  printf("%d\n", a[i].in.f);
  for (k = 0; k < 3; k++) {
    a[k].in.f = 1000 + k;
    a[k].in.g = -k;
  }
  a[i].in.g += 5;
  for (k = 0; k < 3; k++)
    printf("%u %d\n", a[k].in.f, a[k].in.g);
  return 0;
}
