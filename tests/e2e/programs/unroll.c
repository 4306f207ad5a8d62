// Loops through the unroller: trip counts 0 to 17 known at compile time and
// passed in at run time, counters going up and down by 1, 2, 3 and -1,
// unsigned counters near 0 and UINT_MAX, loops left by break and return,
// nested loops, counters read after the loop, pointer walks, calls in the
// body and walks over char and short arrays.
// zol-options: -O0 | -O2 -funroll-loops | -O2 -funroll-all-loops | -O1 -funroll-loops -mips2
#include <limits.h>
#include <stdio.h>

// Runs many small loops over shared arrays and prints what they compute, so that a wrong trip
// count, a skipped element or a wrong final counter shows in the output. main fills ints, shorts
// and chars first, since the loops read them, and calls the loops with fixed counts and then with
// run-time counts from 0 to 17. Most sums multiply before adding, which makes them depend on the
// order of the iterations. pointer_fill and short_scale then change the arrays halfway, so the
// later loops see other data than the earlier ones.
static int ints[64];
static short shorts[64];
static char chars[64];
static unsigned hash = 17;

static void mix(unsigned v) {
  hash = hash * 31u + v;
}

// The call changes hash as well as returning a value, so calls that are dropped, repeated or
// reordered leave a trace even where the sum would not show it.
static int called(int x) {
  mix((unsigned)x);
  return x * 2 + 1;
}

// Known counts 0..17, counting up by 1.
#define UP_CONST(N)                                                                                \
  static int up_const_##N(void) {                                                                  \
    int i, s = 0;                                                                                  \
    for (i = 0; i < N; i++)                                                                        \
      s = s * 3 + ints[i];                                                                         \
    return s + i * 1000;                                                                           \
  }
// The final counter is returned times 1000 next to the sum. With ints starting 4, -5, a count of 0
// returns 0, a count of 1 returns 1004, and a count of 2 returns 4 * 3 - 5 + 2000 = 2007.
UP_CONST(0)
UP_CONST(1)
UP_CONST(2)
UP_CONST(3)
UP_CONST(4)
UP_CONST(5)
UP_CONST(6)
UP_CONST(7)
UP_CONST(8)
UP_CONST(9)
UP_CONST(10)
UP_CONST(11)
UP_CONST(12)
UP_CONST(13)
UP_CONST(14)
UP_CONST(15)
UP_CONST(16)
UP_CONST(17)

static int (*const up_consts[18])(void) = {
    up_const_0,  up_const_1,  up_const_2,  up_const_3,  up_const_4,  up_const_5,
    up_const_6,  up_const_7,  up_const_8,  up_const_9,  up_const_10, up_const_11,
    up_const_12, up_const_13, up_const_14, up_const_15, up_const_16, up_const_17};

// Known counts counting down and by larger steps.
static int down_const(void) {
  int i, s = 0;
  for (i = 12; i > 0; i--)
    s = s * 5 + ints[i];
  return s + i;
}

static int down_to_zero(void) {
  int i, s = 0;
  // Element 0 is included, so the loop ends with i at -1 and the return value is s * 7 - 1.
  for (i = 9; i >= 0; i--)
    s += ints[i] * (i + 1);
  return s * 7 + i;
}

static int step2_const(void) {
  int i, s = 0;
  for (i = 1; i < 30; i += 2)
    s = s * 2 + ints[i];
  return s + i;
}

static int step3_const(void) {
  int i, s = 0;
  // i takes the 13 values 2, 5, up to 38 and leaves the loop as 41, past the bound and not equal
  // to it.
  for (i = 2; i <= 40; i += 3)
    s ^= ints[i] << (i & 7);
  return s + i;
}

static int big_const(void) {
  int i, s = 0;
  for (i = 0; i < 60; i++)
    s += ints[i] * i;
  return s;
}

static int big_odd_const(void) {
  int i, s = 0;
  for (i = 0; i < 51; i++) {
    s += ints[i];
    s ^= s << 3;
    s += i;
    if (s & 1)
      s += 7;
  }
  return s;
}

// Bounds known only at run time.
static int up_var(int lo, int hi) {
  int i, s = 0;
  // Masking with 63 keeps the index inside the array for negative counters too, as -1 & 63 is 63.
  // If lo is not below hi the body never runs and lo * 100 is returned, so up_var(3, 0) gives 300.
  for (i = lo; i < hi; i++)
    s = s * 3 + ints[i & 63];
  return s + i * 100;
}

static int up_var_le(int lo, int hi) {
  int i, s = 0;
  for (i = lo; i <= hi; i++)
    s = s * 3 + ints[i & 63];
  return s + i * 100;
}

static int down_var(int hi, int lo) {
  int i, s = 0;
  for (i = hi; i > lo; i--)
    s = s * 3 + ints[i & 63];
  return s + i * 100;
}

static int step_var(int n, int step) {
  int i, s = 0;
  // step has to be positive: with a step of 0 and n above 0 the loop would not end.
  for (i = 0; i < n; i += step)
    s = s * 3 + ints[i & 63];
  return s + i;
}

static int step2_var(int n) {
  int i, s = 0;
  for (i = 0; i < n; i += 2)
    s = s * 3 + ints[i & 63];
  return s + i;
}

static int step3_var(int n) {
  int i, s = 0;
  for (i = n; i > 0; i -= 3)
    s = s * 3 + ints[i & 63];
  return s + i;
}

static int ne_var(int n) {
  int i, s = 0;
  // The test is for inequality, so n must not be negative; main passes 0 to 17.
  for (i = 0; i != n; i++)
    s += ints[i & 63] ^ i;
  return s;
}

static unsigned unsigned_near_zero(unsigned start, unsigned n) {
  unsigned u, s = 0;
  // The bound is itself an unsigned sum. From UINT_MAX - 3 with n = 3 it is UINT_MAX and the loop
  // runs three times; with n = 4 it would wrap to 0 and the loop would not run.
  for (u = start; u < start + n; u++)
    s = s * 7 + u;
  return s + u;
}

static unsigned unsigned_down(unsigned start) {
  unsigned u, s = 0, k = 0;
  for (u = start; u > 0; u--) {
    s = s * 7 + u;
    // The break comes before the decrement, so a start of 100 leaves with u = 81 after 20 rounds.
    // Starts below 20 end through the loop test with u = 0.
    if (++k == 20)
      break;
  }
  return s + u;
}

static unsigned unsigned_near_max(unsigned lo) {
  unsigned u, s = 0;
  // The strict comparison stops at UINT_MAX before u can wrap. A start of UINT_MAX - i gives i
  // rounds, and for i = 0 the result is 0 ^ UINT_MAX.
  for (u = lo; u < UINT_MAX; u++)
    s = s * 11 + u;
  return s ^ u;
}

static unsigned unsigned_max_const(void) {
  unsigned u, s = 0;
  for (u = UINT_MAX - 6; u != UINT_MAX; u++)
    s = s * 11 + u;
  return s ^ u;
}

// Early exits.
static int with_break(int n, int stop) {
  int i, s = 0;
  for (i = 0; i < n; i++) {
    if (ints[i & 63] == stop)
      break;
    s += ints[i & 63];
  }
  return s * 100 + i;
}

static int with_break_const(int stop) {
  int i, s = 0;
  for (i = 0; i < 16; i++) {
    if (ints[i] == stop)
      break;
    s += ints[i];
  }
  return s * 100 + i;
}

static int with_return(int n, int stop) {
  int i;
  for (i = 0; i < n; i++)
    if (ints[i & 63] == stop)
      return i;
  // A miss returns a negative number that still tells the trip count, -1 - n, so it cannot be
  // mistaken for an index.
  return -1 - i;
}

static int with_continue(int n) {
  int i, s = 0;
  for (i = 0; i < n; i++) {
    if (ints[i & 63] & 1)
      continue;
    s += ints[i & 63];
  }
  return s + i;
}

// Nested loops.
static int nested(int n, int m) {
  // j starts at -1 because the inner loop never sets it when n is 0; nested(0, 3) then returns -1,
  // while nested(2, 0) returns 20 with j at 0.
  int i, j = -1, s = 0;
  for (i = 0; i < n; i++)
    for (j = 0; j < m; j++)
      s = s * 3 + ints[(i * 8 + j) & 63];
  return s + i * 10 + j;
}

static int nested_const(void) {
  int i, j, s = 0;
  for (i = 0; i < 5; i++)
    for (j = 0; j < 3; j++)
      s = s * 3 + ints[i * 4 + j];
  return s + i * 10 + j;
}

static int triangle(int n) {
  int i, j, s = 0;
  for (i = 0; i < n; i++)
    for (j = i; j < n; j++)
      s += ints[j & 63] - i;
  return s;
}

// Pointer walks.
static int pointer_walk(int *p, int *end) {
  int s = 0;
  while (p < end)
    s = s * 3 + *p++;
  return s;
}

static void pointer_fill(int *p, int n, int v) {
  while (n-- > 0)
    *p++ = v++;
}

static int pointer_down(int *p, int n) {
  int s = 0;
  int *q = p + n;
  while (q != p)
    s = s * 5 + *--q;
  return s;
}

// Calls in the body.
static int with_calls(int n) {
  int i, s = 0;
  // called(i) returns 2i + 1, so the sum is n squared: 1 + 3 + 5 = 9 for n = 3.
  for (i = 0; i < n; i++)
    s += called(i);
  return s;
}

static int with_calls_const(void) {
  int i, s = 0;
  // The argument uses the sum so far, so each call depends on the one before it: s goes 1, 6, 23,
  // 76, 237, 722.
  for (i = 0; i < 6; i++)
    s += called(i + s);
  return s;
}

// Small elements.
static int char_sum(int n) {
  int i, s = 0;
  for (i = 0; i < n; i++)
    s = s * 3 + chars[i];
  return s;
}

static void char_copy(char *d, const char *src, int n) {
  int i;
  for (i = 0; i < n; i++)
    d[i] = src[i] + 1;
}

static int short_sum(int n) {
  int i, s = 0;
  for (i = 0; i < n; i++)
    s = s * 3 + shorts[i];
  return s;
}

static void short_scale(int n) {
  int i;
  for (i = 0; i < n; i++)
    shorts[i] = (short)(shorts[i] * 3 - i);
}

static int short_const(void) {
  int i, s = 0;
  // The last round reads shorts[10], one element beyond the loop's own bound.
  for (i = 0; i < 10; i++)
    s += shorts[i] * shorts[i + 1];
  return s;
}

static int strlen_like(const char *p) {
  int n = 0;
  while (*p++)
    n++;
  return n;
}

// Bodies with a jump table, floating values, inner blocks, a loop made of
// a goto, loops left from the middle, three nested known counts, and
// 64-bit values.
static double doubles[16];

static int switch_body(int n) {
  int i, s = 0;
  for (i = 0; i < n; i++) {
    // The mask gives 0 to 7 for negative elements as well, as -5 & 7 is 3; 6 and 7 go to the
    // default case.
    switch (ints[i & 63] & 7) {
    case 0:
      s += 1;
      break;
    case 1:
      s += 3;
      break;
    case 2:
      s ^= 5;
      break;
    case 3:
      s -= 2;
      break;
    case 4:
      s *= 3;
      break;
    case 5:
      s += 9;
      break;
    default:
      s--;
    }
  }
  return s;
}

static int switch_body_const(void) {
  int i, s = 0;
  for (i = 0; i < 6; i++) {
    switch (ints[i + 3] & 7) {
    case 0:
      s += 1;
      break;
    case 1:
      s += 3;
      break;
    case 2:
      s ^= 5;
      break;
    case 3:
      s -= 2;
      break;
    case 4:
      s *= 3;
      break;
    case 5:
      s += 9;
      break;
    default:
      s--;
    }
  }
  return s;
}

static double float_sum(int n) {
  int i;
  double s = 0;
  for (i = 0; i < n; i++)
    s = s * 0.5 + doubles[i & 15] * 1.5;
  return s;
}

static double float_sum_const(void) {
  int i;
  double s = 0;
  for (i = 0; i < 8; i++)
    s = s * 0.5 + doubles[i] * 1.5;
  return s;
}

static int inner_blocks(int n) {
  int i, s = 0;
  for (i = 0; i < n; i++) {
    int t = ints[i & 63] * 2;
    {
      int u = t + 1;
      s = s * 3 + u;
    }
  }
  return s;
}

static int goto_loop(int n) {
  int i = 0, s = 0;
again:
  // The body comes before the test, so it runs once even for n = 0, which returns ints[0] + 1 = 5.
  s = s * 3 + ints[i & 63];
  if (++i < n)
    goto again;
  return s + i;
}

static int middle_exit(int n) {
  int s = 0;
  while (1) {
    s = s * 3 + ints[n & 63];
    // The exit lies between the two halves of the body: for n of 0 or more, the first half runs n
    // + 1 times and the second n times. With n = 0 only ints[0] is added.
    if (--n < 0)
      break;
    s ^= n;
  }
  return s;
}

static int do_while_down(int n) {
  int s = 0;
  do {
    s = s * 3 + ints[n & 63];
    n -= 2;
  } while (n > 0);
  return s + n;
}

static int nested3(void) {
  int i, j, k, s = 0;
  // The bounds make the index run through 0 to 23 without gaps or repeats, and the final counters
  // add 3 + 2 + 4 = 9.
  for (i = 0; i < 3; i++)
    for (j = 0; j < 2; j++)
      for (k = 0; k < 4; k++)
        s = s * 3 + ints[i * 8 + j * 4 + k];
  return s + i + j + k;
}

static long long long_sum(int n) {
  int i;
  long long s = 0;
  for (i = 0; i < n; i++)
    s = s * 3 + ((long long)ints[i & 63] << 20);
  return s;
}

static long long long_counter(void) {
  long long i, s = 0;
  for (i = 0; i < 6; i++)
    s = s * 5 + ints[i] * i;
  return s + i;
}

// Run-time counts through the remainder copies: steps 4 and -2, bounds at
// either end of the int range, a start already past the bound.
static int up4(int lo, int hi) {
  int i, s = 0;
  for (i = lo; i < hi; i += 4)
    s = s * 3 + ints[i & 63];
  return s + i;
}

static int down2_ge(int hi, int lo) {
  int i, s = 0;
  for (i = hi; i >= lo; i -= 2)
    s = s * 3 + ints[i & 63];
  return s + i;
}

static int near_int_max(int lo) {
  int i, s = 0;
  // The strict test ends the loop at INT_MAX itself, so i++ never overflows. The return value adds
  // 1 when the counter stopped exactly there. le_near_max covers the same values with an inclusive
  // bound, so both give the same result for the same lo.
  for (i = lo; i < INT_MAX; i++)
    s = s * 3 + ints[i & 63];
  return s + (i == INT_MAX);
}

static int near_int_min(int hi) {
  int i, s = 0;
  for (i = hi; i > INT_MIN; i--)
    s = s * 3 + ints[i & 63];
  return s + (i == INT_MIN);
}

static int le_near_max(int lo) {
  int i, s = 0;
  for (i = lo; i <= INT_MAX - 1; i++)
    s = s * 3 + ints[i & 63];
  return s + (i == INT_MAX);
}

static int big_body(int n) {
  int i, s = 0;
  for (i = 0; i < n; i++) {
    s += ints[i & 63] * 3;
    s ^= ints[(i + 1) & 63] << 2;
    s -= ints[(i + 2) & 63] / 5;
    s += ints[(i + 3) & 63] % 7;
    s = s * 3 + i;
  }
  return s;
}

static int neg_bounds(int lo, int hi) {
  int i, s = 0;
  for (i = lo; i <= hi; i += 2)
    s = s * 3 + ints[i & 63];
  return s + i;
}

// Loops whose exit test is not duplicated in front of them: entered by a
// jump to the test at their end.
static int next_index(int i) {
  // For i from 0 this yields 0, 1, 4, 5, 8, 9, which keeps rising, so test_with_call ends for any
  // such bound; n = 5 stops it at i = 3.
  return i * 2 - (i & 1);
}

static int test_with_call(int n) {
  int i = 0, s = 0;
  while (next_index(i) < n) {
    s = s * 3 + ints[i & 63];
    i++;
  }
  return s + i;
}

static int long_test(int n) {
  int i = 0, s = 0;
  // The && chain stops at the first test that fails. After pointer_fill, ints begins 4, -5, 9, so
  // round 0 passes, round 1 finds 9 one element ahead, and the result is 4 + 1 = 5 for n of 1 or
  // more.
  while (i < n && ints[i & 63] != 7 && ints[(i + 1) & 63] != 9 && ints[(i + 2) & 63] != 3 &&
         ints[(i + 3) & 63] != 5) {
    s = s * 3 + ints[i & 63];
    i++;
  }
  return s + i;
}

static volatile int sink;

int main(void) {
  int i, n;
  char buf[40];
  for (i = 0; i < 64; i++) {
    // The values lie between -7 and 15 and repeat after 23 elements, so a stop value of 99 is
    // never found, while 4 is found at index 0.
    ints[i] = (i * 37 + 11) % 23 - 7;
    shorts[i] = (short)((i * 91) % 300 - 150);
    chars[i] = (char)((i * 13) % 100 - 40);
  }
  for (i = 0; i < 18; i++)
    printf("up_const %d: %d\n", i, up_consts[i]());
  printf("down %d %d step %d %d big %d %d\n", down_const(), down_to_zero(), step2_const(),
         step3_const(), big_const(), big_odd_const());
  for (n = 0; n <= 17; n++) {
    printf("n=%d: %d %d %d %d %d %d %d %d\n", n, up_var(0, n), up_var(3, n), up_var_le(1, n),
           down_var(n, 0), down_var(n, -3), step_var(n, 1), step2_var(n), step3_var(n));
    printf("  ne %d brk %d %d ret %d %d cont %d\n", ne_var(n), with_break(n, 4), with_break(n, 99),
           with_return(n, -5), with_return(n, 99), with_continue(n));
    printf("  nest %d %d tri %d calls %d chars %d shorts %d\n", nested(n, 3), nested(2, n),
           triangle(n), with_calls(n), char_sum(n), short_sum(n));
    printf("  ptr %d %d u %u %u\n", pointer_walk(ints, ints + n), pointer_down(ints + 1, n),
           unsigned_near_zero(0, (unsigned)n), unsigned_down((unsigned)n));
  }
  for (i = 0; i < 8; i++)
    printf("umax %u %u\n", unsigned_near_max(UINT_MAX - (unsigned)i), unsigned_max_const());
  printf("unz %u %u\n", unsigned_near_zero(UINT_MAX - 3, 3), unsigned_down(100));
  printf("brkc %d %d %d\n", with_break_const(4), with_break_const(99), with_break_const(ints[0]));
  printf("nestc %d callsc %d shortc %d hash %u\n", nested_const(), with_calls_const(),
         short_const(), hash);
  // This overwrites ints[5] to ints[17] with -4 to 8. Moving it up would change the results
  // printed above.
  pointer_fill(ints + 5, 13, -4);
  short_scale(17);
  for (i = 0; i < 20; i++)
    printf("%d:%d ", ints[i], shorts[i]);
  printf("\n");
  for (n = 0; n <= 17; n++) {
    char src[20];
    for (i = 0; i < 20; i++)
      src[i] = (char)('a' + i);
    // char_copy writes no terminator, so the zeros left behind the n copied characters are what
    // end the string for strlen_like and %s; n = 3 prints [bcd] 3.
    for (i = 0; i < 40; i++)
      buf[i] = 0;
    char_copy(buf, src, n);
    sink = n;
    printf("[%s] %d\n", buf, strlen_like(buf));
  }
  // doubles has to be filled before the float sums below read it; the values run from -1.0 to
  // 2.75.
  for (i = 0; i < 16; i++)
    doubles[i] = i * 0.25 - 1.0;
  printf("sw %d fl %.6f blk %d %d nest3 %d ll %lld\n", switch_body_const(), float_sum_const(),
         inner_blocks(0), inner_blocks(1), nested3(), long_counter());
  for (n = 0; n <= 17; n++)
    printf("%d: sw %d fl %.6f blk %d goto %d mid %d dw %d ll %lld\n", n, switch_body(n),
           float_sum(n), inner_blocks(n), goto_loop(n), middle_exit(n), do_while_down(n),
           long_sum(n));
  // Bounds are taken relative to INT_MAX and INT_MIN, so the limit loops run exactly n times.
  // up4(n, 5) starts at or past its bound from n = 5 on and then returns n.
  for (n = 0; n <= 17; n++)
    printf("%d: up4 %d %d dge %d %d max %d %d min %d big %d neg %d %d\n", n, up4(0, n), up4(n, 5),
           down2_ge(n, 0), down2_ge(n, -n), near_int_max(INT_MAX - n), le_near_max(INT_MAX - n),
           near_int_min(INT_MIN + n), big_body(n), neg_bounds(-n, 3), neg_bounds(-3, -n));
  for (n = 0; n <= 17; n++)
    printf("%d: entry %d %d\n", n, test_with_call(n), long_test(n));
  return 0;
}
