// The conversion of allocation priorities, computed in floating point, to
// the 32-bit integers the allocators compare.
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "regalloc/local-alloc.h"

namespace {

TEST(AllocationPriority, TruncatesTowardZero) {
  EXPECT_EQ(priority_to_int(0.0), 0);
  EXPECT_EQ(priority_to_int(0.99), 0);
  EXPECT_EQ(priority_to_int(12345.9), 12345);
  EXPECT_EQ(priority_to_int(-0.99), 0);
  EXPECT_EQ(priority_to_int(-7.5), -7);
}

// A long-lived, often used value (or a life of length 0) gives a quotient
// beyond the int32_t range: it saturates instead of wrapping, so it still
// sorts first.
TEST(AllocationPriority, OutOfRangeSaturates) {
  EXPECT_EQ(priority_to_int(2147483647.0), INT32_MAX);
  EXPECT_EQ(priority_to_int(3.0e9), INT32_MAX);
  EXPECT_EQ(priority_to_int(1.0e300), INT32_MAX);
  EXPECT_EQ(priority_to_int(std::numeric_limits<double>::infinity()), INT32_MAX);
  EXPECT_EQ(priority_to_int(-3.0e9), INT32_MIN);
  EXPECT_EQ(priority_to_int(-std::numeric_limits<double>::infinity()), INT32_MIN);
  EXPECT_EQ(priority_to_int(2147483646.5), 2147483646);
}

TEST(AllocationPriority, UndefinedQuotientIsZero) {
  EXPECT_EQ(priority_to_int(std::nan("")), 0);
  EXPECT_EQ(priority_to_int(0.0 / std::numeric_limits<double>::infinity()), 0);
}

} // namespace
