// A const structure parameter that arrives in registers is stored into its
// home in the incoming argument area, and its members are then read from
// there.  The stores that fill the home must stay before those reads when
// the second scheduling pass moves loads up: the first call leaves a stale
// length in the same slot, and a read taken before the store sees it.
// (A package's metadata search found no entry at -O2.)
// zol-options: -O0 | -O2 | -O2 -fno-schedule-insns2 | -O3
#include <stdio.h>

struct entry {
  unsigned length;
  const char *data;
};

struct wide {
  int a, b, c;
};

const char *find(const char *p, int c, unsigned n);
int matches(const struct entry e, const char *name, unsigned n);
int sum_wide(const struct wide w, int scale);
int first_of(const int v, const int w);

const char *find(const char *p, int c, unsigned n) {
  unsigned i;
  for (i = 0; i < n; i++)
    if (p[i] == c)
      return p + i;
  return 0;
}

int matches(const struct entry e, const char *name, unsigned n) {
  const char *eq = find(e.data, '=', e.length);
  return eq != 0 && (unsigned)(eq - e.data) == n && name[0] == e.data[0];
}

/* A structure of three words, and const scalars whose address is taken
   (a home of their own). */
int sum_wide(const struct wide w, int scale) {
  return (w.a + w.b + w.c) * scale;
}

int first_of(const int v, const int w) {
  const int *p = &v;
  const int *q = &w;
  return *p * 10 + *q;
}

int main(void) {
  struct entry e, none;
  struct wide w0, w1;
  none.data = "";
  none.length = 0;
  e.data = "name3=field3";
  e.length = 12;
  printf("%d %d %d\n", matches(none, "name3", 5), matches(e, "name3", 5), matches(e, "name", 4));
  w0.a = w0.b = w0.c = 0;
  w1.a = 1;
  w1.b = 2;
  w1.c = 3;
  printf("%d %d\n", sum_wide(w0, 1), sum_wide(w1, 2));
  printf("%d %d\n", first_of(0, 0), first_of(4, 2));
  return 0;
}
