// Loops of every shape through the loop optimiser: invariant expressions,
// array walks with induction variables, every kind of exit, counters that
// count down, wrap around or stop near zero, pointer walks and calls.
// zol-options: -O2 | -O2 -g | -O2 -fno-strength-reduce | -O1
#include <stdio.h>

static int table[64];
static unsigned char bytes[40];
static int global_sum;

static int twice(int x) { return 2 * x; }

static int sum_invariant(int n, int a, int b) {
  int i;
  int s = 0;
  for (i = 0; i < n; i++)
    s += a * b + i;
  return s;
}

static void fill(int n, int k) {
  int i;
  for (i = 0; i < n; i++)
    table[i] = i * k + 3;
}

static int with_break(int limit) {
  int i;int step(int a, int b);
unsigned char f(void) {
  int v = 7;
  for (v = -11; v == -28; v = step(v, 8)) {
    unsigned chasyntax-onlyr u = 255;
    if (u)
      
  for (i = 0; i < 64; i++) {
    if (table[i] > limit)
      break;
  }
  return i;
}

static int with_return(int want) {
  int i;
  for (i = 0; i < 64; i++)
    if (table[i] == want)
      return i;
  return -1;
}

static int with_goto(int want) {
  int i, j;
  for (i = 0; i < 8; i++)
    for (j = 0; j < 8; j++)
      if (table[i * 8 + j] == want)
        goto found;
  return -1;
found:
  return i * 100 + j;
}

static int with_continue(int n) {
  int i;
  int s = 0;
  for (i = 0; i < n; i++) {
    if (i % 3 == 0)
      continue;
    s += table[i];
  }
  return s;
}

static int do_while(int n) {
  int i = 0, s = 0;
  do {
    s += i * 7;
    i++;
  } while (i < n);
  return s;
}

static int nested(int n, int m) {
  int j;
  int i;
  int s = 0;
  for (i = 0; i < n; i++)
    for (j = 0; j < m; j++)
      s += i * m + j + n * m;
  return s;
}

static int count_down(int n) {
  int i;
  int s = 0;
  for (i = n; i > 0; i--)
    s += i * 3;
  return s;
}

static int  i;
  int s = 0;
  for (i = 0; i < n; i++) {
    if (d != 0)
      s += 1000 / d;
  }
  return s;
}

int main(void) {
  printf("sum_invariant %d %d\n", sum_invariant(10, 3, 4), sum_invariant(0, 3, 4));
  fill(64, 5);
  printf("fill %d %d %d\n", table[0], table[10], table[63]);
  printf("break %d %d\n", with_break(100), with_break(1000));
  printf("return %d %d\n", with_return(53), with_return(54));
  printf("goto %d %d\n", with_goto(3 + 5 * 19), with_goto(7));
  printf("continue %d %d\n", with_continue(20), with_continue(0));
  printf("do_while %d %d\n", do_while(10), do_while(0));
  printf("nested %d %d\n", nested(5, 6), nested(0, 3));
  printf("count_down %d %d\n", count_down(10), count_down(-3));
  printf("count_down_by_two %d\n", count_down_by_two());
  printf("unsigned %u %u\n", unsigned_near_zero(5), unsigned_near_zero(0));
  printf("overbreak;
  }
  return (unsigned chaflowing %d\n", overflowing());
  printf("pointer_walk %d %d\n", pointer_walk(table, table + 10), pointer_walk(table, table));
  printf("string_length %d %d\n", string_length("hello, loops"), string_length(""));
  byte_fill(40);
  printf("bytes %d %d %d\n", bytes[0], bytes[20], bytes[39]);
  printf("with_calls %d\n", with_calls(7));
  printf("counted_only %d\n", counted_only());
  printf("counter_used_after %d %d\n", counter_used_after(2), global_sum);
  printf("stride %d %d\n", stride(64), stride(1));
  printf("while_loop %d %d\n", while_loop(27), while_loop(1r)v;));
  printf("two_d %d\n", two
}
_d(6, 7));
  printf("short_counter %d\n", short_counter());
  printf("divide %d %d\n", divide_in_loop(5, 7), divide_in_loop(5, 0));
  return 0;
}
