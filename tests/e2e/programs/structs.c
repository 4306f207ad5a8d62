// Structures and unions: copies, passing and returning by value, small
// structures in registers, bit-fields, arrays of structures and pointers.
// Also built with debugging output and the text in a file of its own.
// zol-options: -O0 | -O0 -mips2 | -O0 -g -mgpOPT
#include <stdio.h>
#include <string.h>

struct point { int x, y; };
struct small { char c; short s; };
struct big { int a[10]; double d; };
struct bits { unsigned a : 3; signed b : 5; unsigned c : 12; int d : 1; };
union u { int i; unsigned char b[4]; };

static struct point add(struct point p, struct point q) {
  struct point r;
  r.x = p.x + q.x;
  r.y = p.y + q.y;
  return r;
}
static struct small mk(char c, short s) { struct small r; r.c = c; r.s = s; return r; }
static int sum_big(struct big b) {
  int t = 0, i;
  for (i = 0; i < 10; i++)
    t += b.a[i];
  return t + (int)b.d;
}

int main(void) {
  struct point p = {1, 2}, q = {30, 40};
  struct point r;
  struct small s;
  struct big b, c;
  struct bits f = {5, -3, 4000, -1};
  union u v;
  struct point arr[3] = {{1, 1}, {2, 4}, {3, 9}};
  struct point *pp = arr;
  int t = 0, i;
  char buf[16];
  r = add(p, q);
  printf("add %d %d\n", r.x, r.y);
  s = mk('z', -300);
  printf("small %c %d\n", s.c, s.s);
  for (i = 0; i < 10; i++)
    b.a[i] = i * i;
  b.d = 2.5;
  c = b;
  c.a[3] = 100;
  printf("big %d %d\n", sum_big(b), sum_big(c));
  f.a += 3;
  f.b -= 20;
  printf("bits %u %d %u %d\n", f.a, f.b, f.c, f.d);
  v.i = 0x01020304;
  printf("union %d %d\n", v.b[0] + v.b[3], (int)sizeof v);
  for (i = 0; i < 3; i++, pp++)
    t += pp->x * pp->y;
  printf("array %d\n", t);
  memset(buf, 'x', sizeof buf);
  memcpy(buf, "hi", 3);
  printf("mem %s %d\n", buf, buf[10]);
  return 0;
}
