// Conversions between the extended format and the IEEE images in both
// target word orders, and between the extended format and integers.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "real-support.h"

namespace {

using words = std::vector<uint16_t>;

// Six words, least significant first: an 80-bit significand with its leading bit stored, then the
// sign and the exponent biased by 0x3fff in w[5].
struct evalue {
  uint16_t w[6];
};

evalue E(double d) {
  evalue e;
  to_e(d, e.w);
  return e;
}

bool same(const evalue &a, const evalue &b) {
  return std::memcmp(a.w, b.w, sizeof a.w) == 0;
}

// The double image of d in target word order.
words double_image(double d, bool big) {
  // Cuts the 64 bits into words from the top down (shifts of 48, 32, 16 and 0) and places them
  // forwards or backwards. 1.0 becomes {0x3ff0, 0, 0, 0} in big order and {0, 0, 0, 0x3ff0] in
  // little order; the bits inside a word are never swapped.
  uint64_t b = bits(rv(d));
  words w(4);
  for (int i = 0; i < 4; ++i)
    w[big ? i : 3 - i] = static_cast<uint16_t>(b >> (48 - 16 * i));
  return w;
}

words single_image(float f, bool big) {
  uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  words w(2);
  // 1.0f, 0x3f800000, becomes {0x3f80, 0} in big order and {0, 0x3f80} in little order.
  w[big ? 0 : 1] = static_cast<uint16_t>(b >> 16);
  w[big ? 1 : 0] = static_cast<uint16_t>(b);
  return w;
}

class RealConvert : public ::testing::TestWithParam<bool> {
protected:
  // The test parameter selects the target word order, true meaning big. The conversions under test
  // follow this global setting, while the image helpers take big() as an argument, so the two must
  // agree.
  void SetUp() override {
    extra_warnings = 0;
    set_big_endian(GetParam());
    clear_warnings();
  }
  bool big() const { return GetParam(); }
};

// Runs each test once per word order and labels the runs, so a failure reads as .../big or
// .../little.
INSTANTIATE_TEST_SUITE_P(ByteOrder, RealConvert, ::testing::Values(true, false),
                         [](const auto &info) { return info.param ? "big" : "little"; });

TEST_P(RealConvert, DoubleImagesRoundTrip) {
  // The values sit on the format's edges: the smallest and largest denormals, the smallest normal,
  // the largest finite value, both zeros and both infinities.
  const double values[] = {0x1p-1074, -0x1p-1074, 0x0.fffffffffffffp-1022,
                           0x1p-1022, DBL_MAX,    -DBL_MAX,
                           0.0,       -0.0,       INFINITY,
                           -INFINITY, 0.1,        -3.75,
                           1e300,     1e-310,     123456789.0};
  for (double d : values) {
    words image = double_image(d, big());
    evalue e;
    e53toe(image.data(), e.w);
    // The value read is the host's value.
    EXPECT_TRUE(same(e, E(d))) << d;
    words back(4);
    etoe53(e.w, back.data());
    // Comparing words instead of doubles also checks the sign of zero.
    EXPECT_EQ(back, image) << d;
  }
}

TEST_P(RealConvert, SingleImagesRoundTrip) {
  const float values[] = {0x1p-149f, 0x1p-126f, FLT_MAX, -FLT_MAX, 0.0f,   -0.0f,
                          INFINITY,  -INFINITY, 0.1f,    -2.5f,    3.4e38f};
  for (float f : values) {
    words image = single_image(f, big());
    evalue e;
    e24toe(image.data(), e.w);
    // Widening a float to double is exact, so the reference value has no rounding of its own.
    EXPECT_TRUE(same(e, E(static_cast<double>(f)))) << f;
    words back(2);
    etoe24(e.w, back.data());
    EXPECT_EQ(back, image) << f;
  }
}

// Rounding to double and single from values the host cannot hold.
TEST_P(RealConvert, RoundingToNarrowerFormats) {
  // Switched on only to make the last check mean something: with reporting off, an empty warning
  // list would prove nothing.
  extra_warnings = 1;
  // A double keeps the top 53 of the 80 bits, so the last kept bit is 0x0800 in w[1] and 0x0400 is
  // exactly half a unit. A single keeps 24 bits, w[4] and the upper half of w[3], so its half unit
  // is 0x0080 in w[3]. In the row with 0xfff0 the carry runs through all 24 ones and gives 2^128,
  // which is infinity.
  struct row {
    evalue x;
    int format; // 24 or 53
    double expected;
  } rows[] = {
      // 1 + 2^-53: a tie, to even.
      {{{0, 0x0400, 0, 0, 0x8000, 0x3fff}}, 53, 1.0},
      // 1 + 2^-53 + 2^-70: above the tie.
      {{{0x0200, 0x0400, 0, 0, 0x8000, 0x3fff}}, 53, 1.0 + 0x1p-52},
      // 1 + 3 * 2^-53: a tie, to even (up).
      {{{0, 0x0c00, 0, 0, 0x8000, 0x3fff}}, 53, 1.0 + 0x1p-51},
      // Just below half the smallest single denormal.
      {{{0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0x3fff - 151}}, 24, 0.0},
      // Exactly half of it: a tie, to even (zero).
      {{{0, 0, 0, 0, 0x8000, 0x3fff - 150}}, 24, 0.0},
      // Three halves of it: a tie, to even (two units).
      {{{0, 0, 0, 0, 0xc000, 0x3fff - 149}}, 24, 0x1p-148},
      // Above the largest single once rounded.
      {{{0, 0, 0, 0xfff0, 0xffff, 0x3fff + 127}}, 24, INFINITY},
      // The largest double denormal rounded up to the smallest normal.
      {{{0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0x3fff - 1023}}, 53, 0x1p-1022},
      // Far too large for a double.
      {{{0, 0, 0, 0, 0x8000, 0x3fff + 5000}}, 53, INFINITY},
      {{{0, 0, 0, 0, 0x8000, 0x3fff - 5000}}, 53, 0.0},
  };
  for (const row &r : rows) {
    if (r.format == 53) {
      words image(4);
      etoe53(r.x.w, image.data());
      EXPECT_EQ(image, double_image(r.expected, big())) << r.expected;
    } else {
      words image(2);
      etoe24(r.x.w, image.data());
      // The narrowing cast is harmless because the expected values of the 24-bit rows (0, 2^-148
      // and infinity) are exact as singles.
      EXPECT_EQ(image, single_image(static_cast<float>(r.expected), big())) << r.expected;
    }
  }
  // Overflow into the IEEE formats' infinity is silent.
  EXPECT_TRUE(warnings.empty());
}

TEST_P(RealConvert, NaNImages) {
  // The mode picks the width: 10 and 12 give two words, 13 four, 14 six and 15 eight. In big order
  // the sign changes only the first word, 0x7fff or 0xffff. In little order the rows for 12, 13
  // and 15 expect the same words for both signs.
  struct row {
    int mode;
    int sign;
    words big_image, little_image;
  } rows[] = {
      {12, 0, {0x7fff, 0xffff}, {0x0000, 0xffc0}},
      {12, 1, {0xffff, 0xffff}, {0x0000, 0xffc0}},
      {10, 0, {0x7fff, 0xffff}, {0x0000, 0xffc0}},
      {13, 0, {0x7fff, 0xffff, 0xffff, 0xffff}, {0, 0, 0, 0xfff8}},
      {13, 1, {0xffff, 0xffff, 0xffff, 0xffff}, {0, 0, 0, 0xfff8}},
      {14, 0, {0x7fff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff}, {0, 0, 0, 0xc000, 0xffff, 0}},
      // The little-endian pattern's last word is the one the format leaves
      // unused.
      {14, 1, {0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff}, {0, 0, 0, 0xc000, 0xffff, 0x8000}},
      {15,
       0,
       {0x7fff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff},
       {0, 0, 0, 0, 0, 0, 0x8000, 0xffff}},
      {15,
       1,
       {0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff},
       {0, 0, 0, 0, 0, 0, 0x8000, 0xffff}},
  };
  for (const row &r : rows) {
    const words &expected = big() ? r.big_image : r.little_image;
    words image(expected.size());
    make_nan(image.data(), r.sign, r.mode);
    EXPECT_EQ(image, expected) << r.mode << " " << r.sign;
    // The same pattern from a NaN in the extended format.
    evalue nan;
    enan(nan.w, r.sign);
    // Sized for the widest format, mode 15, then cut down to the words this mode has before
    // comparing.
    words converted(8);
    switch (r.mode) {
    case 10:
    case 12:
      etoe24(nan.w, converted.data());
      break;
    case 13:
      etoe53(nan.w, converted.data());
      break;
    case 14:
      etoe64(nan.w, converted.data());
      break;
    case 15:
      etoe113(nan.w, converted.data());
      break;
    }
    converted.resize(expected.size());
    EXPECT_EQ(converted, expected) << r.mode << " " << r.sign;
  }
  // Any NaN image reads as the standard NaN of its sign.
  words image = double_image(-NAN, big());
  // The payload of the host's NaN must not survive the reading, only its sign.
  evalue e;
  e53toe(image.data(), e.w);
  evalue standard;
  enan(standard.w, 1);
  EXPECT_TRUE(same(e, standard));
}

TEST_P(RealConvert, ExtendedAndQuadImages) {
  // The xf images store the leading significand bit and have one unused word, second in big order
  // and last in little order. The tf images leave the leading bit out: -1.5 has 0xc000 in xf but
  // 0x8000 in tf. Infinity in xf carries 0x8000 in little order only, yet both forms must read
  // back as the same value.
  struct row {
    double value;
    words xf_big, xf_little, tf_big, tf_little;
  } rows[] = {
      {1.0,
       {0x3fff, 0, 0x8000, 0, 0, 0},
       {0, 0, 0, 0x8000, 0x3fff, 0},
       {0x3fff, 0, 0, 0, 0, 0, 0, 0},
       {0, 0, 0, 0, 0, 0, 0, 0x3fff}},
      {-1.5,
       {0xbfff, 0, 0xc000, 0, 0, 0},
       {0, 0, 0, 0xc000, 0xbfff, 0},
       {0xbfff, 0x8000, 0, 0, 0, 0, 0, 0},
       {0, 0, 0, 0, 0, 0, 0x8000, 0xbfff}},
      {0.1,
       {0x3ffb, 0, 0xcccc, 0xcccc, 0xcccc, 0xd000},
       {0xd000, 0xcccc, 0xcccc, 0xcccc, 0x3ffb, 0},
       {0x3ffb, 0x9999, 0x9999, 0x9999, 0xa000, 0, 0, 0},
       {0, 0, 0, 0xa000, 0x9999, 0x9999, 0x9999, 0x3ffb}},
      {INFINITY,
       {0x7fff, 0, 0, 0, 0, 0},
       {0, 0, 0, 0x8000, 0x7fff, 0},
       {0x7fff, 0, 0, 0, 0, 0, 0, 0},
       {0, 0, 0, 0, 0, 0, 0, 0x7fff}},
      {0.0, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, words(8, 0), words(8, 0)},
  };
  for (const row &r : rows) {
    evalue e = E(r.value);
    words xf(6), tf(8);
    etoe64(e.w, xf.data());
    etoe113(e.w, tf.data());
    EXPECT_EQ(xf, big() ? r.xf_big : r.xf_little) << r.value;
    EXPECT_EQ(tf, big() ? r.tf_big : r.tf_little) << r.value;
    evalue back;
    e64toe(xf.data(), back.w);
    EXPECT_TRUE(same(back, e)) << r.value;
    e113toe(tf.data(), back.w);
    EXPECT_TRUE(same(back, e)) << r.value;
  }
}

TEST_P(RealConvert, ExtendedDenormalsKeepTheirValue) {
  // 2^-16384, below the smallest normal of the 80-bit and 128-bit formats:
  // the extended format holds it unnormalised with exponent 0.
  evalue tiny;
  // The exponent field cannot go below 0, so the leading bit moves down one place from 0x8000,
  // which stands for 2^-16383 there, to 0x4000.
  eldexp(eone, -16384, tiny.w);
  EXPECT_TRUE(same(tiny, evalue{{0, 0, 0, 0, 0x4000, 0}}));
  words xf(6), tf(8);
  evalue back;
  etoe64(tiny.w, xf.data());
  // The little-endian format scales exponent field 0 by 2^-16382 and the big-endian one by
  // 2^-16383, so the same value needs 0x2000 in one and 0x4000 in the other. Reading back must
  // undo the shift for the right order only.
  EXPECT_EQ(xf, (big() ? words{0, 0, 0x4000, 0, 0, 0} : words{0, 0, 0, 0x2000, 0, 0}));
  e64toe(xf.data(), back.w);
  EXPECT_TRUE(same(back, tiny));
  etoe113(tiny.w, tf.data());
  e113toe(tf.data(), back.w);
  EXPECT_TRUE(same(back, tiny));
}

TEST_P(RealConvert, IntegersToExtended) {
  const int32_t signed_values[] = {0, 1, -1, 2147483647, -2147483647 - 1, 12345, -65536};
  for (int32_t n : signed_values) {
    evalue e;
    // The integer is passed by address. The most negative value is included because its magnitude,
    // 2^31, does not fit a positive int32_t.
    ltoe(&n, e.w);
    EXPECT_TRUE(same(e, E(static_cast<double>(n)))) << n;
  }
  const uint32_t unsigned_values[] = {0, 1, 0xffffffff, 0x80000000, 65535};
  for (uint32_t n : unsigned_values) {
    evalue e;
    // 0xffffffff has to arrive as 4294967295 and not as -1, and 0x80000000 as a positive 2^31.
    ultoe(&n, e.w);
    EXPECT_TRUE(same(e, E(static_cast<double>(n)))) << n;
  }
}

TEST_P(RealConvert, IntegerAndFractionParts) {
  extra_warnings = 1;
  // The integer part is truncated towards zero and saturates with a warning when out of range. The
  // fraction is expected as 0.5 for -2.5 but as -0.25 for -0.25, where the integer part is zero.
  // When 1e10 + 0.5 saturates, the fraction is still the true 0.5.
  struct row {
    double x;
    int32_t i;
    double frac;
    bool warns;
  } signed_rows[] = {
      {-2.5, -2, 0.5, false},
      {2.75, 2, 0.75, false},
      {0.25, 0, 0.25, false},
      {-0.25, 0, -0.25, false},
      {3e9, 2147483647, 0.0, true},
      {-3e9, -2147483647 - 1, 0.0, true},
      {65536.5, 65536, 0.5, false},
      {-2147483647.0, -2147483647, 0.0, false},
      {1e10 + 0.5, 2147483647, 0.5, true},
  };
  for (const row &r : signed_rows) {
    clear_warnings();
    int32_t i;
    evalue f;
    eifrac(E(r.x).w, &i, f.w);
    EXPECT_EQ(i, r.i) << r.x;
    // A numeric comparison, so the sign of a zero fraction is left unchecked.
    EXPECT_EQ(from_e(f.w), r.frac) << r.x;
    EXPECT_EQ(warnings.size(), r.warns ? 1u : 0u) << r.x;
    if (r.warns && !warnings.empty()) {
      EXPECT_EQ(warnings[0], "overflow on truncation to integer");
    }
  }
  // A negative input gives 0 without a warning. Only values of 2^32 and above saturate and warn:
  // 4294967295.5 is still in range because its fraction is dropped first.
  struct urow {
    double x;
    uint32_t i;
    bool warns;
  } unsigned_rows[] = {
      {3e9, 3000000000u, false}, {-1.5, 0, false}, {4294967295.5, 4294967295u, false},
      {5e9, 0xffffffff, true},   {1.0, 1, false},  {0.5, 0, false},
  };
  for (const urow &r : unsigned_rows) {
    clear_warnings();
    uint32_t i;
    evalue f;
    euifrac(E(r.x).w, &i, f.w);
    EXPECT_EQ(i, r.i) << r.x;
    EXPECT_EQ(warnings.size(), r.warns ? 1u : 0u) << r.x;
    if (r.warns && !warnings.empty()) {
      EXPECT_EQ(warnings[0], "overflow on truncation to unsigned integer");
    }
  }
}

TEST_P(RealConvert, SixtyFourBitIntegers) {
  const int64_t values[] = {0, 1, -1, INT64_MAX, INT64_MIN, 0x123456789abcdefLL, -1000000007LL};
  for (int64_t n : values) {
    uint64_t u = static_cast<uint64_t>(n);
    words image(4);
    for (int i = 0; i < 4; ++i)
      image[big() ? i : 3 - i] = static_cast<uint16_t>(u >> (48 - 16 * i));
    evalue e;
    ditoe(image.data(), e.w);
    // Exact in 80 bits; compare after rounding both to double.
    EXPECT_EQ(from_e(e.w), static_cast<double>(n)) << n;
    words back(4);
    etodi(e.w, back.data());
    // This checks the low bits that the comparison as doubles cannot see: INT64_MAX needs 63 bits,
    // and a double holds 53.
    EXPECT_EQ(back, image) << n;
    // Only for non-negative values do the signed and unsigned routines read the same image as the
    // same number.
    if (n >= 0) {
      uditoe(image.data(), e.w);
      etoudi(e.w, back.data());
      EXPECT_EQ(back, image) << n;
    }
  }
  // Truncation, negative values and saturation.
  words out(4);
  etoudi(E(-5.0).w, out.data());
  EXPECT_EQ(out, words(4, 0));
  // Truncation goes towards zero, so -5.75 must give -5; a floor would give -6.
  etodi(E(-5.75).w, out.data());
  uint64_t got = 0;
  for (int i = 0; i < 4; ++i)
    got = (got << 16) | out[big() ? i : 3 - i];
  EXPECT_EQ(static_cast<int64_t>(got), -5);
  extra_warnings = 1;
  etoudi(E(0x1p70).w, out.data());
  // 2^70 saturates to all ones. The message is the one of the signed conversion, without the word
  // "unsigned" that euifrac uses.
  EXPECT_EQ(out, words(4, 0xffff));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "overflow on truncation to integer");
}

} // namespace
