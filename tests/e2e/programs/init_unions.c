// Static unions whose first member is a bit-field, found by random
// differential testing: the initial value must be packed into the field's
// bits (truncated, at the byte order's end), not written as a whole int.
#include <stdio.h>

union U20 { signed f0 : 20; };
union U1 { signed f0 : 1; };
union Umixed { unsigned f0 : 12; int whole; char bytes[4]; };
struct Outer { char c; union U20 u; short s; };

static union U20 g20 = {0x37400631L};
static union U20 gneg = {-5};
static union U1 g1[4] = {{1L}, {0}, {1L}, {-1}};
static union Umixed gmixed = {0xABCDE};
static struct Outer outer = {'x', {0x7FFFF}, -3};
static union U20 garr[2][2] = {{{1}, {0xFFFFF}}, {{0x80000}, {-0x80000}}};

int main(void) {
  int i;
  printf("%d %d\n", g20.f0, gneg.f0);
  for (i = 0; i < 4; i++)
    printf("g1[%d] %d\n", i, g1[i].f0);
  printf("%u %d %d\n", gmixed.f0, (int)sizeof gmixed, gmixed.bytes[3] == 0 || gmixed.bytes[0] == 0);
  printf("%c %d %d %d\n", outer.c, outer.u.f0, outer.s, (int)sizeof outer);
  for (i = 0; i < 4; i++)
    printf("garr %d\n", garr[i / 2][i % 2].f0);
  return 0;
}
