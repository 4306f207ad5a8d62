// Double-word integer arithmetic and truncation to a type.

#include <gtest/gtest.h>

#include "tree-fixture.h"

namespace {

// Checks integer arithmetic on 64-bit values held as two 32-bit halves, and the cutting of a
// constant to the width of its type. The arithmetic functions take the halves by value, write the
// result through pointers and, for addition, multiplication, negation and division, return an
// overflow flag. Dw carries such a pair and from64 makes one from a host integer, so the tables
// can state plain numbers. The last test works on tree constants instead, which force_fit_type
// changes in place.
constexpr uint32_t ones = 0xffffffffu;
constexpr int32_t int_min = INT32_MIN;

// The high half is signed and holds the sign of the whole value, so -2 is low 0xfffffffe with high
// -1.
struct Dw {
  uint32_t low;
  int32_t high;
  bool operator==(const Dw &o) const { return low == o.low && high == o.high; }
};

// Lets a failed EXPECT_EQ print both halves in hex. The stream is set back to decimal so that
// later output is not affected.
std::ostream &operator<<(std::ostream &os, const Dw &d) {
  return os << "(" << std::hex << d.high << ":" << d.low << std::dec << ")";
}

// Shifts an unsigned copy, so the sign bit moves down as an ordinary bit.
Dw from64(int64_t v) {
  uint64_t u = static_cast<uint64_t>(v);
  return {static_cast<uint32_t>(u), static_cast<int32_t>(static_cast<uint32_t>(u >> 32))};
}

struct BinaryCase {
  const char *what;
  Dw a, b, result;
  int overflow;
};

TEST(DoubleIntTest, AddAndMultiply) {
  // Overflow is signed overflow, and the wrapped sum is still stored: the largest value plus 1
  // gives the smallest with flag 1. -1 + -1 carries out of the top bit yet fits, so its flag is 0.
  const BinaryCase adds[] = {
      {"max + 1", {ones, INT32_MAX}, {1, 0}, {0, int_min}, 1},
      {"-1 + -1", {ones, -1}, {ones, -1}, from64(-2), 0},
      {"carry into high", {ones, 0}, {1, 0}, {0, 1}, 0},
      {"min + -1", {0, int_min}, {ones, -1}, {ones, INT32_MAX}, 1},
  };
  for (const auto &c : adds) {
    Dw r;
    int ov = add_double(c.a.low, c.a.high, c.b.low, c.b.high, &r.low, &r.high);
    EXPECT_EQ(r, c.result) << c.what;
    EXPECT_EQ(ov, c.overflow) << c.what;
  }

  // -2^62 * 2 and 2^62 * 2 store the same bits, but only the first product, -2^63, is
  // representable. The flag therefore can't be worked out from the stored result alone.
  const BinaryCase muls[] = {
      {"2^32 * 2^32", {0, 1}, {0, 1}, {0, 0}, 1},
      {"-1 * -1", {ones, -1}, {ones, -1}, {1, 0}, 0},
      {"-2^62 * 2", from64(-(int64_t{1} << 62)), {2, 0}, {0, int_min}, 0},
      {"2^62 * 2", from64(int64_t{1} << 62), {2, 0}, {0, int_min}, 1},
      {"123456789 * -987654321", from64(123456789), from64(-987654321),
       from64(int64_t{123456789} * -987654321), 0},
      {"min * -1", {0, int_min}, {ones, -1}, {0, int_min}, 1},
  };
  for (const auto &c : muls) {
    Dw r;
    int ov = mul_double(c.a.low, c.a.high, c.b.low, c.b.high, &r.low, &r.high);
    EXPECT_EQ(r, c.result) << c.what;
    EXPECT_EQ(ov, c.overflow) << c.what;
  }
}

TEST(DoubleIntTest, Negate) {
  Dw r;
  EXPECT_EQ(neg_double(0, int_min, &r.low, &r.high), 1);
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(r, (Dw{0, int_min}));
  EXPECT_EQ(neg_double(0, 0, &r.low, &r.high), 0);
  EXPECT_EQ(r, (Dw{0, 0}));
  EXPECT_EQ(neg_double(5, 0, &r.low, &r.high), 0);
  EXPECT_EQ(r, from64(-5));
  // The result may overwrite the input.
  r = {0, 7};
  neg_double(r.low, r.high, &r.low, &r.high);
  EXPECT_EQ(r, from64(-(int64_t{7} << 32)));
}

TEST(DoubleIntTest, ShiftsAndRotates) {
  struct ShiftCase {
    const char *what;
    bool left;
    Dw a;
    // A negative count shifts the other way, and a count beyond prec is reduced by it, so 33 in 32
    // bits shifts by 1. With arith set, -64 shifted left by -3 becomes -8; without it zeros enter
    // at the top, giving 0x1ffffffffffffff8.
    int count, prec, arith;
    Dw result;
  };
  const ShiftCase cases[] = {
      {"arith right by 0", false, from64(-8), 0, 64, 1, from64(-8)},
      {"arith right by 63", false, from64(-8), 63, 64, 1, from64(-1)},
      {"logical right -1 by 32", false, from64(-1), 32, 64, 0, {ones, 0}},
      {"arith right -16 by 2", false, from64(-16), 2, 64, 1, from64(-4)},
      {"logical right across words", false, {0, 1}, 1, 64, 0, {0x80000000u, 0}},
      {"left by -3 arith", true, from64(-64), -3, 64, 1, from64(-8)},
      {"left by -3 logical", true, from64(-64), -3, 64, 0, from64(int64_t{0x1ffffffffffffff8} | 0)},
      {"left by 33 in prec 32 is by 1", true, {3, 0}, 33, 32, 0, {6, 0}},
      {"left by 0", true, {0x80000001u, 5}, 0, 64, 0, {0x80000001u, 5}},
      {"left into high word", true, {0x80000001u, 0}, 1, 64, 0, {2, 1}},
      {"left by 40", true, {1, 0}, 40, 64, 0, {0, 0x100}},
  };
  for (const auto &c : cases) {
    Dw r;
    if (c.left)
      lshift_double(c.a.low, c.a.high, c.count, c.prec, &r.low, &r.high, c.arith);
    else
      rshift_double(c.a.low, c.a.high, c.count, c.prec, &r.low, &r.high, c.arith);
    EXPECT_EQ(r, c.result) << c.what;
  }

  Dw r;
  lrotate_double(0x80000001u, 0, 1, 32, &r.low, &r.high);
  EXPECT_EQ(r.low, 3u) << "rotate left within 32 bits";
  rrotate_double(3, 0, 1, 32, &r.low, &r.high);
  EXPECT_EQ(r.low, 0x80000001u) << "rotate right within 32 bits";
  // Rotating left by -1 is rotating right by 1, which carries bit 0 round to bit 63.
  lrotate_double(1, 0, -1, 64, &r.low, &r.high);
  EXPECT_EQ(r, (Dw{0, int_min})) << "negative count rotates the other way";
  // The low 16 bits, 0x5678, leave at the bottom and come back at the top, so the high half
  // becomes 0x56789abc.
  rrotate_double(0x12345678u, static_cast<int32_t>(0x9abcdef0u), 16, 64, &r.low, &r.high);
  EXPECT_EQ(r, (Dw{0xdef01234u, 0x56789abc}));
}

TEST(DoubleIntTest, DivisionWithEveryRounding) {
  struct DivCase {
    const char *what;
    int code;
    // When set, the int64_t fields below are just bit patterns: -3 stands for 2^64 - 3, and a
    // remainder of -1 for 2^64 - 1.
    int uns;
    // Each row satisfies num = quo * den + rem, modulo 2^64, so rounding the quotient up also
    // moves the remainder: 5 round 3 is 2 with remainder 5 - 6 = -1.
    int64_t num, den, quo, rem;
    int overflow;
  };
  // In the add-back row a quotient of 0xffff would be one too high, since 0xffff times the divisor
  // exceeds the numerator by 0xffff; the right quotient is 0xfffe. In the unsigned round rows 2^63
  // is more than half of 2^64 - 1 and rounds up to 1, while 2^63 - 1 is less than half and stays
  // at 0.
  const DivCase cases[] = {
      {"-7 trunc 2", trunc_div_expr, 0, -7, 2, -3, -1, 0},
      {"-7 floor 2", floor_div_expr, 0, -7, 2, -4, 1, 0},
      {"-7 ceil 2", ceil_div_expr, 0, -7, 2, -3, -1, 0},
      {"-7 round 2 (tie stays)", round_div_expr, 0, -7, 2, -3, -1, 0},
      {"5 round 3", round_div_expr, 0, 5, 3, 2, -1, 0},
      {"-5 round 3", round_mod_expr, 0, -5, 3, -2, 1, 0},
      {"7 ceil 2", ceil_mod_expr, 0, 7, 2, 4, -1, 0},
      {"7 floor 2", floor_mod_expr, 0, 7, 2, 3, 1, 0},
      {"7 floor -2", floor_div_expr, 0, 7, -2, -4, -1, 0},
      {"-7 trunc mod -2", trunc_mod_expr, 0, -7, -2, 3, -1, 0},
      {"exact", exact_div_expr, 0, 42, 6, 7, 0, 0},
      {"min / -1", trunc_div_expr, 0, INT64_MIN, -1, INT64_MIN, 0, 1},
      {"unsigned 2^63 / (2^64-1)", trunc_div_expr, 1, INT64_MIN, -1, 0, INT64_MIN, 0},
      // Unsigned rounding compares the remainder with the divisor as they are,
      // even when their top bit is set.
      {"unsigned 0xffff round (2^64-3)", round_div_expr, 1, 0xffff, -3, 0, 0xffff, 0},
      {"unsigned 2^63 round (2^64-1)", round_div_expr, 1, INT64_MIN, -1, 1, INT64_MIN + 1, 0},
      {"unsigned (2^63-1) round (2^64-1)", round_mod_expr, 1, INT64_MAX, -1, 0, INT64_MAX, 0},
      {"unsigned 5 round 3", round_div_expr, 1, 5, 3, 2, -1, 0},
      {"long division", trunc_div_expr, 0, 0x123456789abcdefLL, 0x12345678LL,
       0x123456789abcdefLL / 0x12345678LL, 0x123456789abcdefLL % 0x12345678LL, 0},
      {"long division, big divisor", trunc_div_expr, 0, 0x7fffffffffffffffLL, 0x100000001LL,
       0x7fffffffffffffffLL / 0x100000001LL, 0x7fffffffffffffffLL % 0x100000001LL, 0},
      {"add-back step", trunc_div_expr, 1, 0x7fff800000000000LL, 0x800000000001LL,
       0x7fff800000000000LL / 0x800000000001LL, 0x7fff800000000000LL % 0x800000000001LL, 0},
      {"short division", floor_div_expr, 0, -1000000000000LL, 7, -142857142858LL, 6, 0},
      {"numerator below divisor", trunc_div_expr, 0, 5, 0x100000000LL, 0, 5, 0},
  };
  for (const auto &c : cases) {
    Dw n = from64(c.num), d = from64(c.den), q, r;
    // One call yields both quotient and remainder whichever code is given, so the div and mod
    // codes share a table and both results are checked.
    int ov = div_and_round_double(c.code, c.uns, n.low, n.high, d.low, d.high, &q.low, &q.high,
                                  &r.low, &r.high);
    EXPECT_EQ(q, from64(c.quo)) << c.what;
    EXPECT_EQ(r, from64(c.rem)) << c.what;
    EXPECT_EQ(ov, c.overflow) << c.what;
  }
}

TEST(DoubleIntTest, DivisionAgreesWithHostArithmetic) {
  // A sweep of operands over digit boundaries, checked against 64-bit host
  // division (truncating, unsigned).
  const uint64_t values[] = {1,
                             3,
                             0xffff,
                             0x10000,
                             0x10001,
                             0xffffffff,
                             0x100000000,
                             0x1ffffffff,
                             0xffff0000ffff,
                             0x800000000000,
                             0x7fffffffffffffff,
                             0x8000000000000000,
                             0xfffffffffffffffe,
                             0xffffffffffffffff,
                             0x123456789abcdef0,
                             0x0000ffffffff0001};
  // Tries all 256 ordered pairs, including equal operands and divisors above the numerator. The
  // list must not contain zero, because the host's own n / d and n % d would then be undefined.
  for (uint64_t n : values)
    for (uint64_t d : values) {
      Dw nn = from64(static_cast<int64_t>(n)), dd = from64(static_cast<int64_t>(d)), q, r;
      div_and_round_double(trunc_div_expr, 1, nn.low, nn.high, dd.low, dd.high, &q.low, &q.high,
                           &r.low, &r.high);
      EXPECT_EQ(q, from64(static_cast<int64_t>(n / d))) << std::hex << n << " / " << d;
      EXPECT_EQ(r, from64(static_cast<int64_t>(n % d))) << std::hex << n << " % " << d;
    }
}

TEST(DoubleIntTest, DivisionErrorsAbort) {
  uint32_t l;
  int32_t h;
  // The divisor is zero here; the next call has a valid divisor but a code that is not one of the
  // integer roundings. Both results may share l and h because neither call is expected to return.
  EXPECT_DEATH(div_and_round_double(trunc_div_expr, 0, 1, 0, 0, 0, &l, &h, &l, &h), "");
  EXPECT_DEATH(div_and_round_double(rdiv_expr, 0, 1, 0, 1, 0, &l, &h, &l, &h), "");
}

TEST(DoubleIntTest, EncodeDecodeRoundTrip) {
  // Each element holds just 16 bits of the value, lowest first, though it is 32 bits wide.
  uint32_t words[4];
  encode(words, 0x89abcdefu, static_cast<int32_t>(0xfedcba98u));
  EXPECT_EQ(words[0], 0xcdefu);
  EXPECT_EQ(words[1], 0x89abu);
  EXPECT_EQ(words[2], 0xba98u);
  EXPECT_EQ(words[3], 0xfedcu);
  Dw r;
  decode(words, &r.low, &r.high);
  EXPECT_EQ(r, (Dw{0x89abcdefu, static_cast<int32_t>(0xfedcba98u)}));
}

using ForceFitTest = tree_test::TreeTest;

TEST_F(ForceFitTest, TruncatesAndSignExtends) {
  struct FitCase {
    const char *what;
    tree type;
    Dw before;
    int overflow_in;
    Dw after;
    int result;
  };
  tree unsigned_char = unsigned_char_type;
  tree ptr = make_node(pointer_type);
  tree s40 = tree_test::make_int_type(40, false, DImode);
  // Unsigned char 300 wraps to 300 - 256 = 44 without reporting overflow, but an overflow passed
  // in is kept. Signed char 200 becomes 200 - 256 = -56 and does report it. For 40 bits the sign
  // is bit 7 of the high half, so 0x80 there extends to 0xffffff80, and 0x7f00 lies wholly above
  // the type and is cleared.
  const FitCase cases[] = {
      {"int 0x80000000", integer_type_node, {0x80000000u, 0}, 0, {0x80000000u, -1}, 1},
      {"int -1 fits", integer_type_node, {ones, -1}, 0, {ones, -1}, 0},
      {"unsigned char 300", unsigned_char, {300, 0}, 0, {44, 0}, 0},
      {"unsigned char 300, overflow given", unsigned_char, {300, 0}, 1, {44, 0}, 1},
      {"signed char 200", char_type, {200, 0}, 0, from64(-56), 1},
      {"40-bit sign bit", s40, {0, 0x80}, 0, {0, static_cast<int32_t>(0xffffff80u)}, 1},
      {"40-bit clears above", s40, {1, 0x7f00}, 0, {1, 0}, 1},
      {"long long unchanged", long_long_type, {0, int_min}, 0, {0, int_min}, 0},
      {"pointer is 32 bits", ptr, {5, 7}, 0, {5, 0}, 1},
  };
  for (const auto &c : cases) {
    tree t = int_cst(c.type, c.before.low, c.before.high);
    int r = force_fit_type(t, c.overflow_in);
    EXPECT_EQ((Dw{tree_int_cst_low(t), tree_int_cst_high(t)}), c.after) << c.what;
    // Compares just zero against nonzero, so the exact value returned for an overflow is left
    // open.
    EXPECT_EQ(r != 0, c.result != 0) << c.what;
  }

  // The same pointer type node was cut to 32 bits in the table above, so its width follows the
  // flags at the time of the call.
  target_flags = mask_long64;
  tree t = int_cst(ptr, 5, 7);
  EXPECT_EQ(force_fit_type(t, 0), 0) << "64-bit pointers keep the high word";
  EXPECT_EQ(tree_int_cst_high(t), 7);

  tree r = build_real(make_node(real_type), dconst0);
  EXPECT_EQ(force_fit_type(r, 1), 1) << "real constants are left alone";
}

} // namespace
