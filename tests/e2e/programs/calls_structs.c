// Calls and expressions the expression expander owns: small structures in
// argument registers, structure values, arguments past the registers,
// nested calls, short-circuit operators, long long comparisons, conditional
// expressions, increments and a switch dense enough for a jump table.
#include <stdio.h>

struct two_chars {
  char a, b;
};
struct three_shorts {
  short x, y, z;
};
struct big {
  int v[5];
};

static int sum_chars(struct two_chars c, int k) {
  return c.a * 100 + c.b + k;
}

/* Structures narrower than a word after the four argument registers, on
   the stack: both sides must agree where in its word each one lies. */
struct one_short {
  short v;
};
static int stacked(int a, int b, int c, int d, struct two_chars e, struct one_short f,
                   char g, struct two_chars h) {
  return a + b + c + d + e.a * 1000 + e.b * 100 + f.v * 10000 + g + h.a * 100000 + h.b;
}

static int sum_shorts(int first, struct three_shorts s) {
  return first + s.x * 10000 + s.y * 100 + s.z;
}

static struct big make_big(int base) {
  struct big b;
  int i;
  for (i = 0; i < 5; i++)
    b.v[i] = base + i * i;
  return b;
}

static int six(int a, int b, int c, int d, int e, int f) {
  return a - b + c * d - e * f;
}

static int twice(int x) {
  return x + x;
}

static int calls;
static int bump(int v) {
  calls++;
  return v;
}

static const char *classify(int k) {
  switch (k) {
  case 0:
    return "zero";
  case 1:
    return "one";
  case 2:
    return "two";
  case 3:
    return "three";
  case 4:
    return "four";
  case 5:
    return "five";
  case 6:
    return "six";
  case 7:
    return "seven";
  default:
    return "other";
  }
}

int main(void) {
  struct two_chars c = {3, 4};
  struct three_shorts s = {1, 2, 3};
  struct big b;
  long long small = -5, large = 4294967296LL, equal_low = 4294967301LL;
  unsigned long long u = 4294967295ULL;
  int i, j, k;

  printf("chars %d\n", sum_chars(c, 7));
  printf("shorts %d\n", sum_shorts(9, s));
  {
    struct one_short o = {7};
    struct two_chars h = {5, 6};
    printf("stacked %d\n", stacked(1, 2, 3, 4, c, o, 9, h));
  }
  b = make_big(10);
  printf("big %d %d %d\n", b.v[0], b.v[2], b.v[4]);
  printf("big field %d\n", make_big(20).v[3]);
  printf("six %d\n", six(1, 2, 3, 4, 5, 6));
  printf("nested %d\n", six(twice(1), twice(2), twice(twice(3)), 1, twice(5), 2));

  calls = 0;
  i = bump(0) && bump(1);
  j = bump(1) || bump(0);
  k = bump(1) && (bump(0) || bump(2));
  printf("short circuit %d %d %d calls %d\n", i, j, k, calls);

  printf("long long %d %d %d %d %d\n", small < large, large > equal_low, equal_low == large + 5,
         u > 4294967294ULL, small >= -5);
  for (i = 0, j = 0; i < 10; i++)
    j += i > 4 ? i + 1 : i;
  printf("conditional %d\n", j);
  i = 5;
  j = i++;
  j += ++i;
  printf("increments %d %d\n", i, j);
  for (k = -1; k <= 8; k++)
    printf("%s ", classify(k));
  printf("\n");
  return 0;
}
