// Induction variables through the loop optimiser: array walks of every
// element size, strides up and down, values of counters and of derived
// values after the loop, loops left early, bounds changed in the loop,
// several counters in one loop and inner loops indexed by outer counters.
// zol-options: -O2 | -O2 -fno-strength-reduce | -O1
#include <stdio.h>

// Runs small loops whose results expose both the accumulated sum and, in many cases, the final
// counter, so a wrong exit value shows in the printed line. element_sizes fills the shared arrays
// and must run before the functions that read ints, shorts, chars or points. copy_reverse and then
// shift_left overwrite ints, so main calls them last, in that order.
struct point {
  short x;
  char tag;
  int y;
};

static int ints[50];
static short shorts[50];
static char chars[50];
static struct point points[20];
static int grid[8][9];

// For n = 10 the last k is 9 * 6 + 1 = 55 and i ends at 10, giving 10055; for n = 0 both stay 0.
static int after_loop(int n) {
  int i, k = 0;
  for (i = 0; i < n; i++)
    k = i * 6 + 1;
  return i * 1000 + k;
}

// With stop = 50 the loop breaks at i = 17, t = 53, giving 1753. With stop = 1000 it runs out: i
// is 40 but t is still 119 from i = 39, giving 4119.
static int derived_after_break(int stop) {
  int i, t = -1;
  for (i = 0; i < 40; i++) {
    t = i * 3 + 2;
    if (t > stop)
      break;
  }
  return i * 100 + t;
}

static void element_sizes(int n) {
  int i;
  for (i = 0; i < n; i++) {
    ints[i] = i * 7;
    shorts[i] = (short)(i - 20);
    chars[i] = (char)(i * 3);
  }
  for (i = 0; i < 20; i++) {
    points[i].x = (short)(i * 2);
    points[i].tag = (char)('a' + i);
    points[i].y = i * i;
  }
}

static int sum_down(int n) {
  int i, s = 0;
  for (i = n - 1; i >= 0; i--)
    s = s * 3 + ints[i];
  return s;
}

static int stride_two_down(void) {
  int i, s = 0;
  for (i = 48; i > 0; i -= 2)
    s += shorts[i] * i;
  return s;
}

static int bound_changes(void) {
  int i, n = 30, s = 0;
  for (i = 0; i < n; i++) {
    s += chars[i];
    // The test must reload n: the loop now ends at i = 20, not 30, and the result is 570 * 100 +
    // 20 = 57020.
    if (i == 10)
      n = 20;
  }
  return s * 100 + i;
}

static int two_counters(void) {
  int i, j, s = 0;
  // i + j stays 49 throughout; the counters cross after 25 passes, at i = 25 and j = 24.
  for (i = 0, j = 49; i < j; i++, j--)
    s += ints[i] - ints[j];
  return s * 1000 + i + j;
}

static int grid_fill(void) {
  int r, c, s = 0;
  for (r = 0; r < 8; r++)
    for (c = 0; c < 9; c++)
      grid[r][c] = r * 10 + c;
  // Reads by column, so the inner loop steps a whole row of 9 ints at a time.
  for (c = 0; c < 9; c++)
    for (r = 0; r < 8; r++)
      s += grid[r][c] * (c + 1);
  return s;
}

static int point_sum(void) {
  int i, s = 0;
  struct point *p;
  for (i = 0; i < 20; i++)
    s += points[i].x + points[i].tag + points[i].y;
  // Cancels the y terms added above through indexing, leaving only the x and tag sums: 380 + 2130
  // = 2510.
  for (p = points; p < points + 20; p++)
    s -= p->y;
  return s;
}

static int early_return(int want) {
  int i;
  for (i = 0; i < 50; i++)
    if (ints[i] * 2 == want)
      return i * 10;
  return -1;
}

static int counter_copy(int n) {
  int i, last = 0;
  for (i = 0; i < n; i++) {
    int j = i;
    last = ints[j] + j;
  }
  return last;
}

// Products wrap modulo 2^32: at i = 16 the term is just 16.
static unsigned unsigned_walk(unsigned n) {
  unsigned i, s = 0;
  for (i = 0; i < n; i++)
    s += i * 0x10000001u;
  return s;
}

static int large_multiplier(int n) {
  int i, s = 0;
  for (i = 0; i < n; i++)
    s ^= i * 1000003;
  return s;
}

// A limit of 23 takes 5 steps and leaves i at 25 (5025); 25 itself is included, giving 6030; -1
// gives 0.
static int counts_to_limit(int limit) {
  int i, steps = 0;
  for (i = 0; i <= limit; i += 5)
    steps++;
  return steps * 1000 + i;
}

static int count_by_three(void) {
  int i, s = 0;
  // The != test ends the loop only because 30 is a multiple of the step.
  for (i = 0; i != 30; i += 3)
    s += i;
  return s;
}

static int do_while_index(int n) {
  int i = 0, s = 0;
  do {
    s += ints[i] * (i + 1);
    i++;
  } while (i < n);
  return s;
}

// The highest index is 2 * (n - 1), so n may not exceed 25.
static int nested_triangle(int n) {
  int i, j, s = 0;
  for (i = 0; i < n; i++)
    for (j = 0; j <= i; j++)
      s += ints[i + j] - j;
  return s;
}

static int with_goto_loop(int n) {
  int i = 0, s = 0;
top:
  if (i >= n)
    goto out;
  s += shorts[i] * 2;
  i++;
  goto top;
out:
  return s;
}

static int copy_reverse(void) {
  int i, tmp[50];
  for (i = 0; i < 50; i++)
    tmp[i] = ints[49 - i];
  for (i = 0; i < 50; i++)
    ints[i] = tmp[i] + 1;
  return ints[0] * 10000 + ints[49];
}

static int shift_left(void) {
  int i;
  // Going upwards reads each element before it is overwritten; ints[49] keeps its value, so the
  // last two end up equal.
  for (i = 0; i < 49; i++)
    ints[i] = ints[i + 1];
  return ints[0] + ints[47] + ints[48] + ints[49];
}

int main(void) {
  printf("after_loop %d %d\n", after_loop(10), after_loop(0));
  printf("derived_after_break %d %d\n", derived_after_break(50), derived_after_break(1000));
  element_sizes(50);
  printf("sizes %d %d %d %d %d\n", ints[49], shorts[3], chars[49], points[19].y, points[7].tag);
  printf("sum_down %d\n", sum_down(12));
  printf("stride_two_down %d\n", stride_two_down());
  printf("bound_changes %d\n", bound_changes());
  printf("two_counters %d\n", two_counters());
  printf("grid_fill %d\n", grid_fill());
  printf("point_sum %d\n", point_sum());
  printf("early_return %d %d\n", early_return(14 * 2 * 7), early_return(5));
  printf("counter_copy %d %d\n", counter_copy(25), counter_copy(0));
  printf("unsigned_walk %u\n", unsigned_walk(300));
  printf("large_multiplier %d\n", large_multiplier(5000));
  printf("counts_to_limit %d %d %d\n", counts_to_limit(23), counts_to_limit(25), counts_to_limit(-1));
  printf("count_by_three %d\n", count_by_three());
  printf("do_while_index %d %d\n", do_while_index(20), do_while_index(1));
  printf("nested_triangle %d\n", nested_triangle(20));
  printf("with_goto_loop %d\n", with_goto_loop(30));
  printf("copy_reverse %d\n", copy_reverse());
  printf("shift_left %d\n", shift_left());
  return 0;
}
