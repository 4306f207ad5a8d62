// Agreement with the host's IEEE arithmetic over many pseudo-random doubles,
// where the results must agree: image round trips, rounding to single,
// conversions to and from 64-bit integers, and reading the shortest exact
// decimal text of a double.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "real-support.h"

namespace {

constexpr int DFmode = 13, SFmode = 12;

class RealSweep : public ::testing::TestWithParam<bool> {
protected:
  void SetUp() override {
    extra_warnings = 0;
    set_big_endian(GetParam());
    clear_warnings();
  }
};

INSTANTIATE_TEST_SUITE_P(ByteOrder, RealSweep, ::testing::Values(true, false),
                         [](const auto &info) { return info.param ? "big" : "little"; });

// Random bit patterns, every fourth one a denormal or zero; no NaNs.
std::vector<uint64_t> random_doubles(int count) {
  // The fixed seed gives every test and both byte orders the same sequence, so a failure can be
  // repeated.
  std::mt19937_64 gen(20261221);
  std::vector<uint64_t> out;
  // The loop counts accepted values, not draws, because NaNs are dropped. Infinities stay in, and
  // callers that cannot use them must skip them.
  while (static_cast<int>(out.size()) < count) {
    uint64_t b = gen();
    if (out.size() % 4 == 1)
      b &= 0x800fffffffffffffu;
    if (std::isnan(dbl(from_bits(b))))
      continue;
    out.push_back(b);
  }
  return out;
}

TEST_P(RealSweep, ImagesAndSingleRounding) {
  int failures = 0;
  for (uint64_t b : random_doubles(20000)) {
    real_value r = from_bits(b);
    uint32_t image[2];
    etardouble(r, image);
    // The counter moves only on a mismatch, since && stops early otherwise. Both checks share it,
    // so at most five failures are printed.
    if (bits(ereal_from_double(image)) != b && failures++ < 5)
      ADD_FAILURE() << std::hexfloat << dbl(r);
    double single = static_cast<double>(static_cast<float>(dbl(r)));
    if (bits(real_value_truncate(SFmode, r)) != bits(rv(single)) && failures++ < 5)
      ADD_FAILURE() << std::hexfloat << dbl(r);
  }
  EXPECT_TRUE(warnings.empty());
}

TEST_P(RealSweep, SixtyFourBitIntegers) {
  std::mt19937_64 gen(7);
  for (int i = 0; i < 20000; ++i) {
    // The varying shift covers all magnitudes, from 64 random bits down to a single one. Odd
    // rounds complement the value, so small numbers give small negatives: 5 becomes -6.
    uint64_t u = gen() >> (i % 64);
    int64_t n = static_cast<int64_t>(i % 2 ? ~u : u);
    real_value r;
    ereal_from_int(&r, static_cast<uint32_t>(n),
                   static_cast<int32_t>(static_cast<uint64_t>(n) >> 32));
    ASSERT_EQ(bits(r), bits(rv(static_cast<double>(n)))) << n;
    ereal_from_uint(&r, static_cast<uint32_t>(u), static_cast<uint32_t>(u >> 32));
    ASSERT_EQ(bits(r), bits(rv(static_cast<double>(u)))) << u;
  }
  for (uint64_t b : random_doubles(20000)) {
    double d = dbl(from_bits(b));
    // Casting a double outside the int64_t range is undefined on the host, so infinities and
    // anything of magnitude 2^63 or more are skipped.
    if (!(std::fabs(d) < 0x1p63))
      continue;
    uint32_t low;
    int32_t high;
    ereal_to_int(&low, &high, from_bits(b));
    uint64_t got = (static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32) | low;
    ASSERT_EQ(static_cast<int64_t>(got), static_cast<int64_t>(d)) << d;
    // The same limit for int32_t: below 2^31 in magnitude the host cast is defined.
    if (std::fabs(d) < 0x1p31) {
      ASSERT_EQ(efixi(from_bits(b)), static_cast<int32_t>(d)) << d;
    }
  }
}

TEST_P(RealSweep, ReadsSeventeenDigitTexts) {
  for (uint64_t b : random_doubles(4000)) {
    double d = dbl(from_bits(b));
    if (std::isinf(d))
      continue;
    char text[40];
    // Seventeen significant digits identify a double uniquely and nine a single, so correct
    // reading must restore the exact bits, including the sign of zero.
    std::snprintf(text, sizeof text, "%.17g", d);
    ASSERT_EQ(bits(ereal_atof(text, DFmode)), b) << text;
    // Many of these doubles lie outside the single range, so f can be a zero or an infinity, and
    // the text read back may be "inf" or "-inf".
    float f = static_cast<float>(d);
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(f));
    ASSERT_EQ(bits(ereal_atof(text, SFmode)), bits(rv(static_cast<double>(f)))) << text;
  }
}

} // namespace
