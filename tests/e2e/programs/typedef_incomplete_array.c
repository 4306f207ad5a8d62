// An array typedef without a size: each declaration through it gets a type
// of its own, sized by its own initializer, and the typedef stays without a
// size for the declarations that follow (at file scope, in a block, static,
// qualified, from a string, and nested in a structure member's initializer).
// zol-options: -O0 | -O2
#include <stdio.h>

typedef int ints[];
typedef char text[];
typedef const short shorts[];

ints one = {1};
ints three = {2, 3, 4};
ints indexed = {[4] = 9};
static ints two = {5, 6};
text hello = "hello";
text hi = "hi";
const ints qualified = {7, 8, 9, 10};
shorts s1 = {1, 2};
shorts s3 = {3, 4, 5};
extern ints later;
ints later = {11, 12, 13, 14, 15, 16};

struct holder {
  int n;
  int *p;
};

static int sum (const int *p, int n)
{
  int i, t = 0;
  for (i = 0; i < n; i++)
    t += p[i];
  return t;
}

int main (void)
{
  ints local = {20, 21, 22};
  static ints local_static = {30};
  text word = "abcdefg";
  ints single = {40};
  struct holder h;
  static const struct row { const char *name; int size; int total; } rows[] = {
    {"one", sizeof one, 1},
    {"three", sizeof three, 9},
    {"indexed", sizeof indexed, 9},
    {"two", sizeof two, 11},
    {"qualified", sizeof qualified, 34},
    {"later", sizeof later, 81},
  };
  unsigned i;

  for (i = 0; i < sizeof rows / sizeof rows[0]; i++)
    printf ("%s %d %d\n", rows[i].name, rows[i].size, rows[i].total);
  printf ("sums %d %d %d %d %d %d\n", sum (one, 1), sum (three, 3), sum (indexed, 5),
          sum (two, 2), sum (qualified, 4), sum (later, 6));
  printf ("text %d %d %s %s\n", (int) sizeof hello, (int) sizeof hi, hello, hi);
  printf ("shorts %d %d %d %d\n", (int) sizeof s1, (int) sizeof s3, s1[1], s3[2]);
  printf ("local %d %d %d %d\n", (int) sizeof local, (int) sizeof local_static,
          (int) sizeof word, (int) sizeof single);
  printf ("local sums %d %d %s %d\n", sum (local, 3), sum (local_static, 1), word, single[0]);
  h.n = sizeof three / sizeof three[0];
  h.p = three;
  printf ("holder %d %d\n", h.n, sum (h.p, h.n));
  return 0;
}
