// The real_value entry points: target images in both byte orders, arithmetic
// for folding, comparisons, truncation and the integer conversions.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "real-support.h"

namespace {

// Machine mode numbers and tree codes as the compiler passes them.
constexpr int SImode = 4, HFmode = 10, SFmode = 12, DFmode = 13, XFmode = 14, TFmode = 15;
// trunc_div_expr is here as a code earith does not fold: the Arithmetic table expects 0.0 from it,
// even for 6.0 and 3.0.
constexpr int plus_expr = 56, minus_expr = 57, mult_expr = 58, rdiv_expr = 67, min_expr = 76,
              max_expr = 77, trunc_div_expr = 59;

class RealInterface : public ::testing::TestWithParam<bool> {
protected:
  // extra_warnings, target_flags and warnings are process-wide globals, so each test starts by
  // resetting them; otherwise a test that sets extra_warnings to 1 would change what the next one
  // sees.
  void SetUp() override {
    extra_warnings = 0;
    set_big_endian(GetParam());
    clear_warnings();
  }
  bool big() const { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(ByteOrder, RealInterface, ::testing::Values(true, false),
                         [](const auto &info) { return info.param ? "big" : "little"; });

// The bits depend on the byte order in force at the call: Predicates expects the sign clear in
// big-endian order and set in little-endian order. Call it inside a test body, after SetUp has
// chosen the order, and do not keep the result in a static.
real_value nan_value() {
  return ereal_atof("nan", DFmode);
}

TEST_P(RealInterface, TargetImages) {
  // For ordinary values the little-endian double image is the big-endian one with its two words
  // swapped, and the single image is the same in both orders. The NaN rows break this pattern,
  // which is why every image is spelled out. 1e-310 is a denormal as a double and becomes 0 as a
  // single; 3.4e38 and 3.5e38 lie on either side of the largest finite single.
  struct row {
    const char *name;
    real_value value;
    uint32_t df_big[2], df_little[2];
    uint32_t sf_big, sf_little;
  } rows[] = {
      {"0.1",
       ereal_atof("0.1", DFmode),
       {0x3fb99999, 0x9999999a},
       {0x9999999a, 0x3fb99999},
       0x3dcccccd,
       0x3dcccccd},
      {"1.0", ereal_atof("1.0", DFmode), {0x3ff00000, 0}, {0, 0x3ff00000}, 0x3f800000, 0x3f800000},
      {"-0.0",
       ereal_atof("-0.0", DFmode),
       {0x80000000, 0},
       {0, 0x80000000},
       0x80000000,
       0x80000000},
      {"1e-310",
       ereal_atof("1e-310", DFmode),
       {0x00001268, 0x8b70e62b},
       {0x8b70e62b, 0x00001268},
       0,
       0},
      {"3.4e38",
       ereal_atof("3.4e38", DFmode),
       {0x47eff933, 0xc78cdfad},
       {0xc78cdfad, 0x47eff933},
       0x7f7fc99e,
       0x7f7fc99e},
      {"3.5e38",
       ereal_atof("3.5e38", DFmode),
       {0x47f074f8, 0xc4d3cd7b},
       {0xc4d3cd7b, 0x47f074f8},
       0x7f800000,
       0x7f800000},
      {"inf", ereal_atof("inf", DFmode), {0x7ff00000, 0}, {0, 0x7ff00000}, 0x7f800000, 0x7f800000},
      {"-inf",
       ereal_atof("-inf", DFmode),
       {0xfff00000, 0},
       {0, 0xfff00000},
       0xff800000,
       0xff800000},
      {"NaN", nan_value(), {0x7fffffff, 0xffffffff}, {0, 0xfff80000}, 0x7fffffff, 0xffc00000},
      {"-NaN",
       ereal_negate(nan_value()),
       {0xffffffff, 0xffffffff},
       {0, 0xfff80000},
       0xffffffff,
       0xffc00000},
  };
  // SetUp has cleared this flag. It must be on before the conversions, or the check for an empty
  // list after the loop would not cover warnings that depend on it.
  extra_warnings = 1;
  for (const row &r : rows) {
    uint32_t df[2];
    etardouble(r.value, df);
    const uint32_t *expected = big() ? r.df_big : r.df_little;
    EXPECT_EQ(df[0], expected[0]) << r.name;
    EXPECT_EQ(df[1], expected[1]) << r.name;
    EXPECT_EQ(etarsingle(r.value), big() ? r.sf_big : r.sf_little) << r.name;
    // Reading the images back.
    real_value back = ereal_from_double(df);
    // The round trip is compared as image words, not as doubles, because a NaN never equals itself
    // and -0.0 equals 0.0.
    uint32_t again[2];
    etardouble(back, again);
    EXPECT_EQ(again[0], df[0]) << r.name;
    EXPECT_EQ(again[1], df[1]) << r.name;
  }
  // A single overflowing into infinity says nothing, even under -W.
  EXPECT_TRUE(warnings.empty());
}

TEST_P(RealInterface, RealValuesAreHostDoubles) {
  // Whatever the target order, a real_value holds the host's double.
  EXPECT_EQ(dbl(ereal_atof("0.1", DFmode)), 0.1);
  EXPECT_EQ(dbl(ereal_atof("-1e-310", DFmode)), -1e-310);
  EXPECT_EQ(dbl(ereal_atof("0.1", SFmode)), static_cast<double>(0.1f));
  // HFmode gets the same precision as SFmode here, so the expected value is the one for 0.1f and
  // not that of a narrower format.
  EXPECT_EQ(dbl(ereal_atof("0.1", HFmode)), static_cast<double>(0.1f));
  EXPECT_EQ(dbl(ereal_atof("0.1", XFmode)), 0.1);
  EXPECT_EQ(dbl(ereal_atof("0.1", TFmode)), 0.1);
  // An integer mode does not round the text to an integer; 0.1 keeps its full double precision.
  EXPECT_EQ(dbl(ereal_atof("0.1", SImode)), 0.1);
  uint32_t words[2];
  // The words come least significant first in both runs: 1.0 gives 0 and then 0x3ff00000, whatever
  // set_big_endian chose.
  real_value_to_words(rv(1.0), words);
  EXPECT_EQ(words[0], 0u);
  EXPECT_EQ(words[1], 0x3ff00000u);
  EXPECT_TRUE(real_value_identical(real_value_from_words(0, 0x3ff00000), rv(1.0)));
}

TEST_P(RealInterface, WiderImages) {
  real_value one = rv(1.0);
  uint32_t xf[3], tf[4];
  // Both formats bias the exponent by 16383, so 1.0 has the exponent field 0x3fff. The extended
  // format stores its leading significand bit, hence 0x80000000 in the middle word, while the quad
  // format implies it and leaves the other words zero. In little-endian order the extended
  // exponent sits in the low half of the last word, but the quad image is simply the big-endian
  // one with its words reversed.
  etarldouble(one, xf);
  etartdouble(one, tf);
  if (big()) {
    EXPECT_EQ(xf[0], 0x3fff0000u);
    EXPECT_EQ(xf[1], 0x80000000u);
    EXPECT_EQ(xf[2], 0u);
    EXPECT_EQ(tf[0], 0x3fff0000u);
    EXPECT_EQ(tf[1] | tf[2] | tf[3], 0u);
  } else {
    EXPECT_EQ(xf[0], 0u);
    EXPECT_EQ(xf[1], 0x80000000u);
    EXPECT_EQ(xf[2], 0x3fffu);
    EXPECT_EQ(tf[0] | tf[1] | tf[2], 0u);
    EXPECT_EQ(tf[3], 0x3fff0000u);
  }
}

TEST_P(RealInterface, SinglesRoundTrip) {
  // The values include a single denormal (1e-40), an overflow to infinity (1e39) and a tie:
  // 16777217 is 2^24 + 1, halfway between two singles, and rounds to the even one, 16777216.
  const double values[] = {0.1, 1.0, -2.75, 1e-40, 3.4e38, 1e39, 0.0, -0.0, 16777217.0};
  for (double d : values) {
    real_value single = ereal_from_float(etarsingle(rv(d)));
    EXPECT_EQ(bits(single), bits(rv(static_cast<double>(static_cast<float>(d))))) << d;
    // Truncating directly must give the same bits as going out through a single image and back.
    EXPECT_EQ(bits(real_value_truncate(SFmode, rv(d))), bits(single)) << d;
  }
}

TEST_P(RealInterface, Arithmetic) {
  // Some rows depend on exact rounding. Doubles near 1e16 are 2 apart, so 1e16 - 1.0 is a tie that
  // goes back to 1e16. The last row starts at the smallest normal double and ends in the
  // denormals. Zeros of opposite sign compare equal, and both the min and the max row expect the
  // second operand, 0.0. Codes that are not folded, such as 126, give 0.0.
  struct row {
    int code;
    double a, b, expected;
  } rows[] = {
      {plus_expr, 1.0, 2.0, 3.0},
      {minus_expr, 1.0, 2.0, -1.0},
      {mult_expr, 1.5, -4.0, -6.0},
      {rdiv_expr, 1.0, 3.0, 1.0 / 3.0},
      {rdiv_expr, 2.0, 0.1, 20.0},
      {plus_expr, 0.1, 0.2, 0.1 + 0.2},
      {mult_expr, 0.1, 0.1, 0.1 * 0.1},
      {minus_expr, 1e16, 1.0, 1e16 - 1.0},
      {rdiv_expr, 1.0, 0.0, INFINITY},
      {rdiv_expr, -1.0, 0.0, -INFINITY},
      {rdiv_expr, -1.0, INFINITY, -0.0},
      {min_expr, 1.0, 2.0, 1.0},
      {min_expr, 2.0, 1.0, 1.0},
      {max_expr, -1.0, -2.0, -1.0},
      {max_expr, -0.0, 0.0, 0.0},
      {min_expr, -0.0, 0.0, 0.0},
      {trunc_div_expr, 6.0, 3.0, 0.0},
      {126, 1.0, 1.0, 0.0},
      {mult_expr, 1e200, 1e200, INFINITY},
      {plus_expr, DBL_MAX, DBL_MAX, INFINITY},
      {mult_expr, 1e-200, 1e-200, 0.0},
      {minus_expr, 0x1p-1022, 0x1.8p-1074, 0x1p-1022 - 0x1.8p-1074},
  };
  for (const row &r : rows) {
    real_value a = rv(r.a), b = rv(r.b), result;
    earith(&result, r.code, &a, &b);
    // Comparing bits tells -0.0 from 0.0, which the division of -1.0 by infinity needs.
    EXPECT_EQ(bits(result), bits(rv(r.expected))) << r.code << " " << r.a << " " << r.b;
  }
}

TEST_P(RealInterface, ArithmeticOnNaNs) {
  real_value nan = nan_value(), neg_nan = ereal_negate(nan), one = rv(1.0), result;
  // A NaN operand comes back unchanged, and the first one wins if both are NaNs. This holds even
  // for code 0, which names no operation, so the operands have to be examined before the code is.
  // Both NaNs have their sign set in little-endian order, so the sign tells them apart only in the
  // big-endian run.
  for (int code : {plus_expr, mult_expr, min_expr, 0}) {
    earith(&result, code, &neg_nan, &one);
    EXPECT_TRUE(real_value_identical(result, neg_nan)) << code;
    earith(&result, code, &one, &nan);
    EXPECT_TRUE(real_value_identical(result, nan)) << code;
    earith(&result, code, &nan, &neg_nan);
    EXPECT_TRUE(real_value_identical(result, nan)) << code;
  }
  real_value inf = rv(INFINITY);
  // Neither operand is a NaN here, so the result has to be created, and it must have the same bits
  // as the NaN read from text.
  earith(&result, minus_expr, &inf, &inf);
  EXPECT_TRUE(target_isnan(result));
  EXPECT_TRUE(real_value_identical(result, nan));
}

TEST_P(RealInterface, Predicates) {
  // The sign tests look at the sign bit and not at the order of values, so -0.0 counts as
  // negative, and so does a NaN whose sign bit is set. target_isinf gives 1 for both infinities
  // and does not report the sign.
  struct row {
    real_value x;
    int isinf, isnan, isneg;
  } rows[] = {
      {rv(1.0), 0, 0, 0},      {rv(-0.0), 0, 0, 1},
      {rv(0.0), 0, 0, 0},      {rv(-INFINITY), 1, 0, 1},
      {rv(INFINITY), 1, 0, 0}, {nan_value(), 0, 1, !big()},
      {rv(-1e-310), 0, 0, 1},  {ereal_negate(nan_value()), 0, 1, 1},
  };
  for (const row &r : rows) {
    EXPECT_EQ(target_isinf(r.x), r.isinf) << dbl(r.x);
    EXPECT_EQ(target_isnan(r.x), r.isnan) << dbl(r.x);
    EXPECT_EQ(ereal_isneg(r.x), r.isneg) << dbl(r.x);
    EXPECT_EQ(target_negative(r.x), r.isneg) << dbl(r.x);
  }
}

TEST_P(RealInterface, Comparison) {
  // The result is -1, 0 or 1 for ordered operands and -2 as soon as either one is a NaN, so a
  // caller that only tests for a negative result would take a NaN for "less than". The smallest
  // denormal still compares above zero.
  struct row {
    real_value x, y;
    int expected;
  } rows[] = {
      {rv(-0.0), rv(0.0), 0},      {rv(1.0), rv(2.0), -1},
      {rv(2.0), rv(1.0), 1},       {rv(-INFINITY), rv(-DBL_MAX), -1},
      {nan_value(), rv(1.0), -2},  {rv(1.0), nan_value(), -2},
      {rv(0x1p-1074), rv(0.0), 1}, {rv(-3.0), rv(-3.0), 0},
  };
  for (const row &r : rows)
    EXPECT_EQ(ereal_cmp(r.x, r.y), r.expected) << dbl(r.x) << " " << dbl(r.y);
}

TEST_P(RealInterface, Negation) {
  EXPECT_EQ(bits(ereal_negate(rv(0.0))), bits(rv(-0.0)));
  EXPECT_EQ(bits(ereal_negate(rv(-0.0))), bits(rv(0.0)));
  EXPECT_EQ(bits(ereal_negate(rv(0.1))), bits(rv(-0.1)));
  EXPECT_EQ(bits(ereal_negate(rv(-INFINITY))), bits(rv(INFINITY)));
  // A NaN becomes the standard NaN of the other sign.
  real_value odd_nan = from_bits(0x7ff0000000000001u);
  // The operand has only its lowest fraction bit set. Flipping the sign alone would give
  // 0xfff0000000000001, so the expected bits show that the payload is replaced as well.
  real_value flipped = ereal_negate(odd_nan);
  EXPECT_TRUE(target_isnan(flipped));
  EXPECT_EQ(bits(flipped), big() ? 0xffffffffffffffffu : 0xfff8000000000000u);
}

TEST_P(RealInterface, Truncation) {
  // For SImode the value passes through a 32-bit integer: it is cut toward zero, saturates at the
  // limits (1e10 becomes 2147483647) and loses the sign of zero, so -0.5 gives 0.0 and not -0.0.
  // Mode 26 is not handled specially and returns its operand.
  struct row {
    int mode;
    double x, expected;
  } rows[] = {
      {SFmode, 0.1, static_cast<double>(0.1f)},
      {HFmode, 0.1, static_cast<double>(0.1f)},
      {SFmode, 1e39, INFINITY},
      {SFmode, 1e-50, 0.0},
      {SFmode, -1e-40, static_cast<double>(-1e-40f)},
      {DFmode, 0.1, 0.1},
      {XFmode, 0.1, 0.1},
      {TFmode, 0.1, 0.1},
      {XFmode, 1e-310, 1e-310},
      {SImode, -2.7, -2.0},
      {SImode, 2.7, 2.0},
      {SImode, 1e10, 2147483647.0},
      {SImode, -1e10, -2147483648.0},
      {SImode, -0.5, 0.0},
      {26, 0.1, 0.1},
  };
  for (const row &r : rows)
    EXPECT_EQ(bits(real_value_truncate(r.mode, rv(r.x))), bits(rv(r.expected)))
        << r.mode << " " << r.x;
  real_value odd_nan = from_bits(0x7ff0000000000001u);
  // Unlike negation, truncation must leave a NaN's payload alone, even for the integer mode.
  for (int mode : {SFmode, DFmode, XFmode, TFmode, SImode})
    EXPECT_TRUE(real_value_identical(real_value_truncate(mode, odd_nan), odd_nan)) << mode;
}

TEST_P(RealInterface, ThirtyTwoBitIntegers) {
  // Out-of-range values saturate: the signed result stops at either 32-bit limit, and the unsigned
  // one gives 0 for anything negative and 0xffffffff above the range. 3e9 shows the difference, as
  // it fits only the unsigned type.
  struct row {
    double x;
    int32_t fixi;
    uint32_t fixui;
  } rows[] = {
      {0.0, 0, 0},
      {-0.0, 0, 0},
      {2.9, 2, 2},
      {-2.9, -2, 0},
      {2147483647.0, 2147483647, 2147483647u},
      {-2147483648.0, -2147483647 - 1, 0},
      {4294967295.0, 2147483647, 4294967295u},
      {3e9, 2147483647, 3000000000u},
      {1e20, 2147483647, 0xffffffffu},
      {-1e20, -2147483647 - 1, 0},
      {INFINITY, 2147483647, 0xffffffffu},
  };
  for (const row &r : rows) {
    EXPECT_EQ(efixi(rv(r.x)), r.fixi) << r.x;
    EXPECT_EQ(efixui(rv(r.x)), r.fixui) << r.x;
    // etrunci and etruncui return the same integers as real values, saturation included. A double
    // holds every 32-bit integer exactly, so the comparison loses nothing.
    EXPECT_EQ(dbl(etrunci(rv(r.x))), static_cast<double>(r.fixi)) << r.x;
    EXPECT_EQ(dbl(etruncui(rv(r.x))), static_cast<double>(r.fixui)) << r.x;
  }
  // In-range values agree with the host's truncation.
  for (double d : {123456.789, -98765.4321, 0.999, 2147483646.5, -2147483647.5}) {
    EXPECT_EQ(efixi(rv(d)), static_cast<int32_t>(d)) << d;
    // Casting a double of -1 or below to an unsigned type is undefined in C++, so the host offers
    // no answer to compare with for the negative values.
    if (d >= 0) {
      EXPECT_EQ(efixui(rv(d)), static_cast<uint32_t>(d)) << d;
    }
  }
  EXPECT_TRUE(warnings.empty());
}

TEST_P(RealInterface, NaNConversionsAlwaysWarn) {
  real_value nan = nan_value();
  EXPECT_EQ(efixi(nan), -1);
  EXPECT_EQ(efixui(nan), 0xffffffffu);
  uint32_t low;
  int32_t high;
  ereal_to_int(&low, &high, nan);
  EXPECT_EQ(low, 0xffffffffu);
  EXPECT_EQ(high, -1);
  // This has to be an ASSERT, because the lines below index the vector and would read past its end
  // if a warning were lacking.
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_EQ(warnings[0], "conversion from NaN to int");
  EXPECT_EQ(warnings[1], "conversion from NaN to unsigned int");
  EXPECT_EQ(warnings[2], "conversion from NaN to int");
  // Truncation to a value keeps the NaN.
  EXPECT_TRUE(real_value_identical(etrunci(nan), nan));
  EXPECT_TRUE(real_value_identical(etruncui(nan), nan));
  EXPECT_EQ(warnings.size(), 3u);
}

TEST_P(RealInterface, OverflowOnTruncationWarnsUnderW) {
  // The saturated result is the same with and without the flag; only the warning depends on it.
  // The calls made after the flag is set account for both recorded messages.
  EXPECT_EQ(efixi(rv(1e10)), 2147483647);
  EXPECT_TRUE(warnings.empty());
  extra_warnings = 1;
  EXPECT_EQ(efixi(rv(1e10)), 2147483647);
  EXPECT_EQ(efixui(rv(1e10)), 0xffffffffu);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0], "overflow on truncation to integer");
  EXPECT_EQ(warnings[1], "overflow on truncation to unsigned integer");
}

TEST_P(RealInterface, SixtyFourBitIntegersFromReal) {
  // low and high are the halves of a two's complement number, so -4294967297 (-2^32 - 1) splits
  // into high -2 and low 0xffffffff. 2^63 is just above the signed range and yields the same
  // halves as -2^63.
  struct row {
    double x;
    uint32_t low;
    int32_t high;
  } rows[] = {
      {-1.5, 0xffffffff, -1},
      {0x1p63, 0, static_cast<int32_t>(0x80000000u)},
      {-0x1p32, 0, -1},
      {-0x1p63, 0, static_cast<int32_t>(0x80000000u)},
      {0.0, 0, 0},
      {4294967296.5, 0, 1},
      {-4294967297.0, 0xffffffff, -2},
      {123456789012345.0, 0x860ddf79, 0x7048},
  };
  for (const row &r : rows) {
    uint32_t low;
    int32_t high;
    ereal_to_int(&low, &high, rv(r.x));
    EXPECT_EQ(low, r.low) << r.x;
    EXPECT_EQ(high, r.high) << r.x;
  }
  // Agreement with the host inside the 64-bit range.
  for (double d : {9.2e18, -9.2e18, 1e15 + 0.5, -7.75, 0x1p52 + 1}) {
    uint32_t low;
    int32_t high;
    ereal_to_int(&low, &high, rv(d));
    // The halves are joined as unsigned values so that no negative number is shifted. For -7.75,
    // high -1 and low 0xfffffff9 join to -7.
    int64_t n =
        static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32) | low);
    EXPECT_EQ(n, static_cast<int64_t>(d)) << d;
  }
}

TEST_P(RealInterface, RealFromSixtyFourBitIntegers) {
  // Values with more than 53 significant bits must round to even: 2^53 + 1 goes down to 2^53,
  // while -(2^53 + 3) goes to -(2^53 + 4). 0x7fffffffffffffc0 is 64 below 2^63, closer than any
  // smaller double, and rounds up to 2^63.
  const int64_t signed_values[] = {0,
                                   1,
                                   -1,
                                   INT64_MAX,
                                   INT64_MIN,
                                   (1LL << 53) + 1,
                                   -((1LL << 53) + 3),
                                   0x7fffffffffffffc0LL,
                                   1000000007};
  for (int64_t n : signed_values) {
    uint64_t u = static_cast<uint64_t>(n);
    real_value r;
    ereal_from_int(&r, static_cast<uint32_t>(u), static_cast<int32_t>(u >> 32));
    EXPECT_EQ(bits(r), bits(rv(static_cast<double>(n)))) << n;
  }
  // 0x8000000000000000 would turn negative if its top half were taken as signed.
  // 0xfffffffffffff800 is the largest double below 2^64 and stays exact; 0xfffffffffffffc00 is
  // halfway from there to 2^64 and rounds up.
  const uint64_t unsigned_values[] = {0,
                                      1,
                                      UINT64_MAX,
                                      0x8000000000000000u,
                                      (1ULL << 53) + 1,
                                      0xfffffffffffff800u,
                                      0xfffffffffffffc00u};
  for (uint64_t u : unsigned_values) {
    real_value r;
    ereal_from_uint(&r, static_cast<uint32_t>(u), static_cast<uint32_t>(u >> 32));
    EXPECT_EQ(bits(r), bits(rv(static_cast<double>(u)))) << u;
  }
}

TEST_P(RealInterface, Scaling) {
  EXPECT_EQ(dbl(ereal_ldexp(rv(1.0), 10)), 1024.0);
  EXPECT_EQ(dbl(ereal_ldexp(rv(1.0), 63)), 0x1p63);
  // Scaling into the denormals stays exact when the bits fit: -3 * 2^-1074 is three units of the
  // smallest denormal. The line for 2^-1074 goes the other way, from a denormal back to 1.0.
  EXPECT_EQ(dbl(ereal_ldexp(rv(-3.0), -1074)), -0x1.8p-1073);
  EXPECT_EQ(dbl(ereal_ldexp(rv(1.0), 1024)), INFINITY);
  EXPECT_EQ(dbl(ereal_ldexp(rv(0x1p-1074), 1074)), 1.0);
  real_value odd_nan = from_bits(0x7ff0000000000001u);
  EXPECT_TRUE(real_value_identical(ereal_ldexp(odd_nan, 3), odd_nan));
}

TEST_P(RealInterface, DecimalText) {
  // The caller supplies the buffer, with no length passed. Exponents are written without a plus
  // sign or padding, and the texts for NaN and infinity end in a space.
  char text[30];
  ereal_to_decimal(rv(1.0), text);
  EXPECT_STREQ(text, "1.00000000000000000000e0");
  ereal_to_decimal(rv(-0.0), text);
  EXPECT_STREQ(text, "-0.00000000000000000000e0");
  ereal_to_decimal(nan_value(), text);
  EXPECT_STREQ(text, "NaN ");
  ereal_to_decimal(rv(-INFINITY), text);
  EXPECT_STREQ(text, "-Infinity ");
  testing::internal::CaptureStderr();
  debug_real(rv(0.5));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "5.00000000000000000000e-1");
}

TEST_P(RealInterface, SignificandSizes) {
  // The sizes count the leading significand bit whether it is stored or implied: a single stores
  // 23 bits and has 24, while the extended format stores all 64.
  EXPECT_EQ(significand_size(SFmode), 24);
  EXPECT_EQ(significand_size(DFmode), 53);
  EXPECT_EQ(significand_size(XFmode), 64);
  EXPECT_EQ(significand_size(TFmode), 113);
}

TEST(RealInterfaceDeath, UnsupportedModesAreInternalErrors) {
  // internal_error in the support file calls abort, which EXPECT_DEATH observes in a child
  // process. HFmode is refused here although ereal_atof and real_value_truncate accept it.
  EXPECT_DEATH(significand_size(HFmode), "");
  uint16_t image[8];
  EXPECT_DEATH(make_nan(image, 0, SImode), "");
}

} // namespace
