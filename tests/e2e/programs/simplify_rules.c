// Store-flag values used in arithmetic, one-bit values selecting constants,
// complements of ands and ors, xors with one of their own operands, the
// sign bit brought down, bit fields sign-extended by xor and subtraction,
// chained divisions, distributed products, absolute values, minima and
// maxima, narrow sums that wrap and masked shift counts: the forms the
// combiner's simplifier rewrites, over values at the edges of each type.
// zol-options: -O0 | -O1 | -O2 | -O3
#include <stdio.h>

// Puts small pure functions through the values below, singly and in ordered pairs, and folds the
// results into the running hash mix. main takes a from the table, notes the one-operand results,
// then walks the table again for b and notes the two-operand ones. The hash is printed after each
// a and never reset, so the first line that differs shows which a changed, and later lines carry
// the difference on. Reordering the calls or the table changes the printed hashes.
static const int values[] = {0,
                             1,
                             -1,
                             2,
                             7,
                             8,
                             -8,
                             31,
                             32,
                             33,
                             127,
                             128,
                             -128,
                             255,
                             -255,
                             65535,
                             0x12345678,
                             0x7fffffff,
                             -0x7fffffff - 1,
                             -2};
#define N_VALUES (int)(sizeof values / sizeof values[0])

static unsigned mix;

// The multiplier is odd, so two different hashes stay different when the same v is folded into
// both. The first nonzero result, -1 from complement_of_and(0), turns mix from 0 into 0xffffffff.
static void note(int v) {
  mix = mix * 16777619u ^ (unsigned)v;
}

static int flag_minus_one(int a, int b) {
  return (a < b) - 1;
}
static int one_minus_flag(unsigned a, unsigned b) {
  return 1 - (a < b);
}
static int masked_negation(int a, int b) {
  int t = a < b;
  return -t & 2;
}
static int selected_bit(int a) {
  int t = a & 1;
  return t ? 8 : 0;
}
static int selected_high_bit(int a) {
  return (a & 4) ? -16 : 0;
}
static int complement_of_or(int a, int b) {
  return ~(a | b);
}
static int complement_of_and(int a) {
  return ~(a & 5);
}
static int complement_of_or_not(int a, int b) {
  return ~(~a | b);
}
static short complement_narrow(short a) {
  return (short)~(a & 5);
}
static int xor_and_self(int a, int b) {
  return (a ^ b) & a;
}
static int and_xor_self(int a, int b) {
  return (a & b) ^ b;
}
static int not_xor_and(int a, int b) {
  return ~(a ^ b) & b;
}
static int sign_down(unsigned a) {
  return (int)((a >> 31) ^ 1);
}
static int negated_sign(int a) {
  return -(a >> 31);
}
static int field_extend(int a) {
  // Flipping the field's sign bit and then subtracting its weight extends the sign: 0x7f becomes
  // 0xff - 0x80 = 127, and 0x80 becomes 0 - 0x80 = -128.
  return ((a & 0xff) ^ 0x80) - 0x80;
}
static int field_extend_short(unsigned short a) {
  return (a ^ 0x8000) - 0x8000;
}
static int low_part(int a) {
  // a & -8 rounds towards minus infinity, so the result stays in 0 to 7 for negatives too: -1
  // gives -1 - (-8) = 7.
  return a - (a & -8);
}
static unsigned product_of_sum(unsigned a) {
  return (a + 4) * 3;
}
static int chained_division(int a) {
  return a / 3 / 5;
}
static unsigned chained_udivision(unsigned a) {
  // The divisors multiply to more than 32 bits hold, so the result is 0 for every a: 0xffffffff
  // gives 42949, then 0. One division by the wrapped product 1410065408 would give 3 there.
  return a / 100000u / 100000u;
}
static unsigned shifted_division(unsigned a) {
  return (a >> 2) / 4;
}
static int absolute(int a) {
  return a < 0 ? -a : a;
}
static int negative_absolute(int a) {
  return a > 0 ? -a : a;
}
static int maximum(int a, int b) {
  return a >= b ? a : b;
}
static unsigned minimum(unsigned a, unsigned b) {
  return a < b ? a : b;
}
static int narrow_sum(signed char c) {
  // The sum has to wrap to signed char before the multiplication: 127 + 1 becomes -128, giving
  // -384 and not 384.
  return (signed char)(c + 1) * 3;
}
static int narrow_sum_wide(int c) {
  return (signed char)((signed char)c + 100) - 7;
}
static unsigned masked_shift(unsigned a, int n) {
  return a << (n & 31);
}
static unsigned masked_shift_right(unsigned a, int n) {
  return a >> (n & 31);
}
static int rotate_by_shifts(unsigned a) {
  return (int)((a << 24) | (a >> 8));
}
static int bit_negated(int a) {
  return -(a & 4);
}
static int zero_or_minus_one_select(int a, int b, int c) {
  int m = -(a & 1);
  return (m & b) | (~m & c);
}
static int ored_bits(int a) {
  // The shift binds tighter than the or, and the sum may carry out of the masked field: 255 gives
  // (240 + 16) >> 4 = 16, then 16 | 64 = 80.
  return ((a & 240) + 16) >> 4 | 64;
}
static unsigned equal_zero_plus(int a, unsigned b) {
  return (a == 0) + b;
}
static int known_zero_arm(int r, int s) {
  return r == 0 ? r + 5 : s;
}
static int single_bit_arm(int a) {
  int r = a & 8;
  return r == 0 ? 0 : (r & 8) + 1;
}

int main(void) {
  int i, j;
  for (i = 0; i < N_VALUES; i++) {
    int a = values[i];
    note(selected_bit(a));
    note(selected_high_bit(a));
    note(complement_of_and(a));
    note(complement_narrow((short)a));
    note(sign_down((unsigned)a));
    note(negated_sign(a));
    note(field_extend(a));
    note(field_extend_short((unsigned short)a));
    note(low_part(a));
    note((int)product_of_sum((unsigned)a));
    note(chained_division(a));
    note((int)chained_udivision((unsigned)a));
    note((int)shifted_division((unsigned)a));
    // Negating the most negative int overflows, so that value is kept away from absolute; the
    // other table entries all have a negation that fits.
    if (a != -0x7fffffff - 1) {
      note(absolute(a));
      note(negative_absolute(a));
    }
    note(narrow_sum((signed char)a));
    note(narrow_sum_wide(a));
    note(rotate_by_shifts((unsigned)a));
    note(bit_negated(a));
    note(ored_bits(a));
    note(single_bit_arm(a));
    for (j = 0; j < N_VALUES; j++) {
      int b = values[j];
      note(flag_minus_one(a, b));
      note(one_minus_flag((unsigned)a, (unsigned)b));
      note(masked_negation(a, b));
      note(complement_of_or(a, b));
      note(complement_of_or_not(a, b));
      note(xor_and_self(a, b));
      note(and_xor_self(a, b));
      note(not_xor_and(a, b));
      note(maximum(a, b));
      note((int)minimum((unsigned)a, (unsigned)b));
      note((int)masked_shift((unsigned)a, b));
      note((int)masked_shift_right((unsigned)a, b));
      note(zero_or_minus_one_select(a, b, values[(i + j) % N_VALUES]));
      note((int)equal_zero_plus(a, (unsigned)b));
      note(known_zero_arm(a, b));
    }
    printf("%d %08x\n", a, mix);
  }
  return 0;
}
