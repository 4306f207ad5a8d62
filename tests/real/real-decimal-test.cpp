// Decimal text to the IEEE images and the extended format, and back to
// "%e"-style text.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "real-support.h"

namespace {

struct evalue {
  uint16_t w[6];
};

bool same(const evalue &a, const evalue &b) {
  return std::memcmp(a.w, b.w, sizeof a.w) == 0;
}

// The host double of a double image in target word order.
uint64_t image_bits(const uint16_t *image, bool big) {
  // Joins the words from the most significant down, so the result compares directly with bits()
  // whichever order the image was written in.
  uint64_t b = 0;
  for (int i = 0; i < 4; ++i)
    b = (b << 16) | image[big ? i : 3 - i];
  return b;
}

uint64_t read53(const char *text, bool big) {
  uint16_t image[4];
  // asctoe53 writes the image in the globally selected word order, so the flag passed in must
  // match the last set_big_endian() call.
  asctoe53(text, image);
  return image_bits(image, big);
}

uint32_t read24(const char *text, bool big) {
  uint16_t image[2];
  asctoe24(text, image);
  return big ? (uint32_t{image[0]} << 16) | image[1] : (uint32_t{image[1]} << 16) | image[0];
}

std::string write(const uint16_t *e, int ndigs) {
  char text[40];
  // Filled with a nonzero character first, so the text ends in the right place only if etoasc
  // writes its own terminator.
  std::memset(text, 'x', sizeof text);
  etoasc(e, text, ndigs);
  return text;
}

class RealDecimal : public ::testing::TestWithParam<bool> {
protected:
  void SetUp() override {
    extra_warnings = 0;
    set_big_endian(GetParam());
    clear_warnings();
  }
  bool big() const { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(ByteOrder, RealDecimal, ::testing::Values(true, false),
                         [](const auto &info) { return info.param ? "big" : "little"; });

// Texts whose correctly rounded double the host's reader also gives.
TEST_P(RealDecimal, ReadsCorrectlyRoundedDoubles) {
  // Several texts sit close to a rounding boundary. 9007199254740993 is 2^53 + 1, a tie that goes
  // to the even 2^53. 9671406556917033397649407 is 2^83 - 1 and needs more than the 80 bits of the
  // significand. 2.4703282292062328e-324 is just over half the smallest denormal and must not
  // become zero. 1.7976931348623158e308 is just under the point where rounding gives infinity.
  const char *texts[] = {
      "0.1",
      "1",
      "-1",
      "2",
      "0.5",
      "3.14159265358979323846",
      "2.718281828459045235360287",
      "1e23",
      "8.5e-310",
      "1e-310",
      "4.9406564584124654e-324",
      "2.4703282292062328e-324",
      "2.2250738585072014e-308",
      "2.2250738585072009e-308",
      "1.7976931348623157e308",
      "123456789012345678901234567890",
      "0.000001",
      "7e-10",
      "1e300",
      "1e-300",
      "6.02214076e23",
      "9007199254740993",
      "1.5000",
      "15e-1",
      "  42",
      "0.0000000000000000000000000000000000001",
      "100000000000000000000000000000000000000000000000000",
      "9671406556917033397649407",
      "1.2345678901234567890123456789e-200",
      "5e-324",
      "1.7976931348623158e308",
  };
  for (const char *t : texts)
    EXPECT_EQ(read53(t, big()), bits(rv(std::strtod(t, nullptr)))) << t;
}

TEST_P(RealDecimal, ReadsCorrectlyRoundedSingles) {
  // 16777217 is 2^24 + 1, a tie that goes down to 2^24. 7e-46 is just under half the smallest
  // denormal single and gives 0, while 1e-45 is over half and gives that denormal.
  const char *texts[] = {"0.1",  "1",        "3.4e38", "3.4028234e38", "1e-45", "1.17549435e-38",
                         "-2.5", "16777217", "0.3",    "1e-40",        "7e-46"};
  for (const char *t : texts) {
    // Read straight to float: going through double first would round twice and make the reference
    // itself doubtful.
    float f = std::strtof(t, nullptr);
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    EXPECT_EQ(read24(t, big()), b) << t;
  }
  // Beyond the largest single: infinity.
  EXPECT_EQ(read24("3.5e38", big()), 0x7f800000u);
  EXPECT_EQ(read24("-1e39", big()), 0xff800000u);
}

// 10^23 lies halfway between two doubles; built exactly and rounded once it
// gives the even one.
TEST_P(RealDecimal, HalfwayCaseRoundsOnceToEven) {
  // Written with an exponent or with its zeros, the number has to reach the rounding step as the
  // same exact value. 10^23 needs 77 bits and fits the 80-bit significand, and so does 10^23 + 1
  // in the last case, which must go up to the odd neighbour.
  EXPECT_EQ(read53("1e23", big()), 0x44b52d02c7e14af6u);
  EXPECT_EQ(read53("100000000000000000000000", big()), 0x44b52d02c7e14af6u);
  // Just above the halfway point.
  EXPECT_EQ(read53("100000000000000000000001", big()), 0x44b52d02c7e14af7u);
}

TEST_P(RealDecimal, SpecialTexts) {
  const uint64_t inf = 0x7ff0000000000000u;
  // The reader is lenient in fixed ways. A minus between digits negates the number and the digits
  // carry on, so "1-2" is -12. A comma or a space ends the number, and whatever follows an
  // exponent is ignored. A text without digits is zero. Underflow keeps the sign, so "-1e-99999"
  // gives -0.
  struct row {
    const char *text;
    uint64_t expected;
  } rows[] = {
      {"1e4933", inf},
      {"1e4932", inf}, // finite in the extended format, infinite as a double
      {"1e-4957", 0},
      {"-0", 0x8000000000000000u},
      {"-0.000e5", 0x8000000000000000u},
      {"inf", inf},
      {"Infinity", inf},
      {"-inf", 0xfff0000000000000u},
      {"1-2", bits(rv(-12.0))},
      {".", 0},
      {"", 0},
      {"1e5x", bits(rv(100000.0))},
      {"1e+5", bits(rv(100000.0))},
      {"1.5,7", bits(rv(1.5))},
      {"2.50 x", bits(rv(2.5))},
      {"1e99999", inf},
      {"1e-99999", 0},
      {"-1e-99999", 0x8000000000000000u},
      {"0.e", 0},
  };
  for (const row &r : rows)
    EXPECT_EQ(read53(r.text, big()), r.expected) << r.text;
}

TEST_P(RealDecimal, MalformedTextsReadAsNaN) {
  // A letter straight after the mantissa makes the text a NaN, unlike one after an exponent, and
  // hexadecimal is not understood. Signs do not cancel: one minus among them, as in "--1" or
  // "-+1", makes the NaN negative.
  struct row {
    const char *text;
    int sign;
  } rows[] = {{"1.2.3", 0}, {"1x", 0},   {"--1", 1},    {"+-1", 1},
              {"-+1", 1},   {"1.5x", 0}, {"-1.25q", 1}, {"0x10", 0}};
  for (const row &r : rows) {
    uint16_t image[4];
    asctoe53(r.text, image);
    uint16_t nan[4];
    // 13 selects the four-word double pattern.
    make_nan(nan, r.sign, 13);
    EXPECT_EQ(std::memcmp(image, nan, sizeof image), 0) << r.text;
    evalue e;
    asctoe(r.text, e.w);
    EXPECT_TRUE(eisnan(e.w)) << r.text;
    // The sign is checked on the extended value because the little-endian double pattern is the
    // same for both signs.
    EXPECT_EQ(eisneg(e.w), r.sign) << r.text;
  }
}

TEST_P(RealDecimal, ReadsIntoTheWiderFormats) {
  // 0.1 to 64 and 113 bits; the 128-bit format gets the 80-bit significand,
  // which nothing rounds at 113 bits.
  uint16_t xf[6], tf[8];
  asctoe64("0.1", xf);
  asctoe113("0.1", tf);
  if (big()) {
    // At 64 bits the repeating 0xcccc rounds up to 0xcccd. The 128-bit image instead holds the 80
    // bits 0xcccc...cccc as they stand, shifted left by one for the dropped leading bit, which
    // turns the final 0xcccc into 0x9998.
    const uint16_t xf_expected[6] = {0x3ffb, 0, 0xcccc, 0xcccc, 0xcccc, 0xcccd};
    const uint16_t tf_expected[8] = {0x3ffb, 0x9999, 0x9999, 0x9999, 0x9999, 0x9998, 0, 0};
    EXPECT_EQ(std::memcmp(xf, xf_expected, sizeof xf), 0);
    EXPECT_EQ(std::memcmp(tf, tf_expected, sizeof tf), 0);
  } else {
    // Only five words are compared, since the sixth is the unused word of the little-endian
    // format.
    const uint16_t xf_expected[5] = {0xcccd, 0xcccc, 0xcccc, 0xcccc, 0x3ffb};
    const uint16_t tf_expected[8] = {0, 0, 0x9998, 0x9999, 0x9999, 0x9999, 0x9999, 0x3ffb};
    EXPECT_EQ(std::memcmp(xf, xf_expected, sizeof xf_expected), 0);
    EXPECT_EQ(std::memcmp(tf, tf_expected, sizeof tf), 0);
  }
  evalue e;
  // Read at full precision, 0.1 must equal the table's 10^-1, whose last word is rounded up to
  // 0xcccd.
  asctoe("0.1", e.w);
  EXPECT_TRUE(same(e, evalue{{emtens[12][0], emtens[12][1], emtens[12][2], emtens[12][3],
                              emtens[12][4], emtens[12][5]}}));
}

// A numeric token of any length reads without using stack for its text, and
// powers of ten beyond the tables saturate instead of wrapping.
TEST_P(RealDecimal, HugeTokensSaturate) {
  const uint64_t inf = 0x7ff0000000000000u;
  std::string ones_then_zeros = "1" + std::string(10000, '0');
  EXPECT_EQ(read53(ones_then_zeros.c_str(), big()), inf);
  std::string long_integer = "1" + std::string(2000000, '0');
  EXPECT_EQ(read53(long_integer.c_str(), big()), inf);
  std::string long_fraction = "0." + std::string(2000000, '0') + "1";
  EXPECT_EQ(read53(long_fraction.c_str(), big()), 0u);
  // Powers of ten too large for the extended format overflow, in every
  // destination format, whether they come from dropped digits, from the
  // exponent or from both.
  const evalue einf{{0, 0, 0, 0, 0, 0x7fff}};
  // The extended format ends near 1.19e4932, so 4933 zeros are the first power to overflow. 8191
  // is the largest power the thirteen table entries can build together (4096 + 2048 + ... + 1).
  // The last two texts reach 10^8000 and 5 * 10^5000 by combining zeros with an exponent.
  for (const std::string &text :
       {"1" + std::string(4933, '0'), "1" + std::string(5000, '0'), "1" + std::string(8191, '0'),
        "1" + std::string(4000, '0') + "e4000", "5" + std::string(6000, '0') + "e-1000"}) {
    EXPECT_EQ(read53(text.c_str(), big()), inf) << text.size();
    EXPECT_EQ(read24(text.c_str(), big()), 0x7f800000u) << text.size();
    evalue e;
    asctoe(text.c_str(), e.w);
    EXPECT_TRUE(same(e, einf)) << text.size();
  }
  std::string many_digits = "1." + std::string(2000000, '9');
  // The digits beyond the significand cannot be kept, yet they must still carry the value up to
  // exactly 2.
  EXPECT_EQ(read53(many_digits.c_str(), big()), bits(rv(2.0)));
  std::string mid_fraction = "0." + std::string(9500, '0') + "1";
  EXPECT_EQ(read53(mid_fraction.c_str(), big()), 0u);
  std::string small_fraction = "0." + std::string(20000, '0') + "1";
  EXPECT_EQ(read53(small_fraction.c_str(), big()), 0u);
  // Long texts whose exponent balances them are read exactly.
  std::string balanced = "1" + std::string(4900, '0') + "e-4900";
  // The 4900 zeros and the exponent cancel. Clamping either one before adding them would lose the
  // value.
  EXPECT_EQ(read53(balanced.c_str(), big()), bits(rv(1.0)));
  std::string balanced_fraction = "0." + std::string(4900, '0') + "25e4901";
  // The first nonzero digit is the 4901st after the point, so the number is 2.5e-4901 scaled by
  // 10^4901.
  EXPECT_EQ(read53(balanced_fraction.c_str(), big()), bits(rv(2.5)));
  std::string trailing_zeros = "1.5" + std::string(100000, '0');
  EXPECT_EQ(read53(trailing_zeros.c_str(), big()), bits(rv(1.5)));
  // Overflow is reported under -W like any other.
  extra_warnings = 1;
  clear_warnings();
  EXPECT_EQ(read53(ones_then_zeros.c_str(), big()), inf);
  // Only the presence and text of the first warning are fixed, not how many are recorded.
  ASSERT_FALSE(warnings.empty());
  EXPECT_EQ(warnings[0], "floating point overflow");
}

TEST_P(RealDecimal, ReadingRestoresThePrecision) {
  // The texts end in different ways: an ordinary number, a malformed one, infinity, overflow and
  // zero. Each has to put the rounding precision back.
  for (const char *t : {"0.1", "1x", "inf", "1e9999", "0"}) {
    uint16_t image[2];
    asctoe24(t, image);
    // Full-precision arithmetic afterwards: 1/3 to 80 bits.
    evalue third, three;
    int32_t n = 3;
    ltoe(&n, three.w);
    // ediv takes the divisor first, so this is 1/3. If the 24-bit precision were still in force,
    // the significand would stop at 0xaaaa, 0xab00 and the comparison would fail.
    ediv(three.w, eone, third.w);
    EXPECT_TRUE(same(third, evalue{{0xaaab, 0xaaaa, 0xaaaa, 0xaaaa, 0xaaaa, 0x3ffd}})) << t;
  }
}

TEST_P(RealDecimal, WritesScientificText) {
  // ndigs counts the digits after the point; a negative count acts as 0, and 40 is cut to 23. Ties
  // go to the even digit in the rows 0.125 (1.2) and 0.375 (3.8). Rounding 9.9996 to three digits
  // carries out of the leading digit, so the text becomes 1.000 and the exponent goes up by one.
  struct row {
    const char *value; // read to 80 bits
    int ndigs;
    const char *expected;
  } rows[] = {
      {"1", 20, "1.00000000000000000000e0"},
      {"0.5", 3, "5.000e-1"},
      {"-0", 3, "-0.000e0"},
      {"0", 0, "0.e0"},
      {"0.125", 1, "1.2e-1"},
      {"0.375", 1, "3.8e-1"},
      {"9.9996", 3, "1.000e1"},
      {"9.5", 0, "9.e0"},
      {"9.6", 0, "1.e1"},
      {"8.5", 0, "8.e0"},
      {"1.5", 3, "1.500e0"},
      {"-1.5", 3, "-1.500e0"},
      {"100", 3, "1.000e2"},
      {"123.456", 5, "1.23456e2"},
      {"1e23", 5, "1.00000e23"},
      {"0.001", 5, "1.00000e-3"},
      {"1e-310", 5, "1.00000e-310"},
      {"1e4000", 2, "1.00e4000"},
      {"-2.5e-4000", 2, "-2.50e-4000"},
      {"0.1", 23, "1.00000000000000000000000e-1"},
      {"3", 40, "3.00000000000000000000000e0"},
      {"7", -5, "7.e0"},
      {"65536", 4, "6.5536e4"},
  };
  for (const row &r : rows) {
    evalue e;
    // Read to 80 bits rather than as a double, which allows rows such as 1e4000 that no double can
    // hold.
    asctoe(r.value, e.w);
    EXPECT_EQ(write(e.w, r.ndigs), r.expected) << r.value << " " << r.ndigs;
  }
}

TEST_P(RealDecimal, WritesDoublesWithTwentyDigits) {
  // Twenty digits after the point are more than a double determines, so the text shows the stored
  // binary value: 0.1 prints with a tail of 5551, and 1e23 as 9.99999999999999916114e22, the even
  // neighbour below it.
  struct row {
    double value;
    const char *expected;
  } rows[] = {
      {0.1, "1.00000000000000005551e-1"},         {1e23, "9.99999999999999916114e22"},
      {0x1p-1074, "4.94065645841246544177e-324"}, {DBL_MAX, "1.79769313486231570815e308"},
      {-1.0 / 3.0, "-3.33333333333333314830e-1"}, {1048576.0, "1.04857600000000000000e6"},
  };
  for (const row &r : rows) {
    // The longest text, a negative denormal with a three-digit exponent, takes 28 characters plus
    // the terminator.
    char text[30];
    ereal_to_decimal(rv(r.value), text);
    EXPECT_STREQ(text, r.expected) << r.value;
  }
}

TEST_P(RealDecimal, WritesNaNsAndInfinities) {
  evalue e;
  enan(e.w, 1);
  // The sign of a NaN is not printed, and the text ends in a space, as the infinities do.
  EXPECT_EQ(write(e.w, 5), "NaN ");
  einfin(e.w);
  // e was a negative NaN until now. Setting the whole word fixes sign and exponent, whatever
  // einfin left there.
  e.w[5] = 0x7fff;
  EXPECT_EQ(write(e.w, 5), "Infinity ");
  e.w[5] = 0xffff;
  EXPECT_EQ(write(e.w, 5), "-Infinity ");
  // A nonzero exponent without the leading bit is no valid value.
  extra_warnings = 1;
  const evalue invalid = {{0, 0, 0, 0, 0x4000, 0x3fff}};
  // The invalid value also prints as NaN but without the trailing space, and it is the one case
  // here that warns.
  EXPECT_EQ(write(invalid.w, 5), "NaN");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], " etoasc domain error");
}

TEST_P(RealDecimal, WritesImages) {
  char text[40];
  // Eight words, enough for the 128-bit image; the narrower formats use only the first ones.
  uint16_t image[8];
  asctoe24("0.1", image);
  e24toasc(image, text, 10);
  // The single nearest to 0.1 is 0.100000001490116..., and ten digits are enough to show the
  // difference.
  EXPECT_STREQ(text, "1.0000000149e-1");
  asctoe53("-2.5", image);
  e53toasc(image, text, 2);
  EXPECT_STREQ(text, "-2.50e0");
  // 1e-4940 is below the smallest normal 80-bit value, about 3.4e-4932, so this also checks that a
  // denormal image keeps enough bits for three digits.
  asctoe64("1e-4940", image);
  e64toasc(image, text, 2);
  EXPECT_STREQ(text, "1.00e-4940");
  asctoe113("6.25", image);
  e113toasc(image, text, 3);
  EXPECT_STREQ(text, "6.250e0");
}

} // namespace
