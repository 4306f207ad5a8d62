// Static initializers of packed structures: a misaligned member must stay
// at its offset (the assembler must not align the data directive and move
// it outside the object).  Covers int, short, long long, double, float,
// pointer members, nested and array objects, and a constant pool copy.
// zol-options: -O0 | -O1 | -O2 | -O3
#include <stdio.h>
#pragma pack(1)
struct S { char c; int i; };
struct T { char c; short s; long long ll; double d; float f; char *p; };
struct U { char tag; struct T t[2]; };
#pragma pack()
struct S g = { 44, 1 };
struct T gt = { 'a', -3, 0x1122334455667788LL, 2.5, -0.5f, "ptr" };
struct U gu = { 'u', { { 'b', 7, -1, 0.25, 8.5f, 0 }, { 'c', 9, 10, 11.0, 12.0f, "q" } } };
char after = 'z';
int main(void)
{
  static const struct T local = { 'l', 100, -200, -3.75, 1.0f, "local" };
  struct T copy = local;
  printf("%d %d %u\n", g.c, g.i, (unsigned)sizeof g);
  printf("%c %d %llx %g %g %s %u\n", gt.c, gt.s, gt.ll, gt.d, (double)gt.f, gt.p,
         (unsigned)sizeof gt);
  printf("%c %c %d %lld %g %g %c %d %lld %g %g %s %c\n", gu.tag, gu.t[0].c, gu.t[0].s,
         gu.t[0].ll, gu.t[0].d, (double)gu.t[0].f, gu.t[1].c, gu.t[1].s, gu.t[1].ll, gu.t[1].d,
         (double)gu.t[1].f, gu.t[1].p, after);
  printf("%c %d %lld %g %g %s\n", copy.c, copy.s, copy.ll, copy.d, (double)copy.f, copy.p);
  return 0;
}
