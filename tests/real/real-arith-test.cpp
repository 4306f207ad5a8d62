// The extended format's arithmetic: special operands, cancellation and
// doubling, overflow and underflow, rounding of apparent ties, comparison,
// floor, scaling, remainder and square root.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "real-support.h"
#include "real/real-internal.h"

namespace {

// An extended value as six 16-bit words, least significant first. w[0] to w[4] hold an 80-bit
// significand whose leading bit is stored, and w[5] holds the sign in its top bit and an exponent
// biased by 0x3fff. 1.0 is therefore {0, 0, 0, 0, 0x8000, 0x3fff}.
struct evalue {
  uint16_t w[6];
};

evalue E(double d) {
  evalue e;
  to_e(d, e.w);
  return e;
}

// Takes the words in storage order, exponent last, which is the reverse of the order hex() prints
// them in.
evalue W(uint16_t w0, uint16_t w1, uint16_t w2, uint16_t w3, uint16_t w4, uint16_t w5) {
  return evalue{{w0, w1, w2, w3, w4, w5}};
}

// Zero, or of magnitude below 2^(maxexp - 16383).
bool eiszero_or_below(const uint16_t *d, int maxexp) {
  // The sign is masked off and the bound on the exponent field is inclusive. With maxexp 0x3fff -
  // 78, any difference smaller than 2^-77 passes, while infinities and NaNs, whose field is
  // 0x7fff, fail.
  return (d[5] & 0x7fff) <= maxexp;
}

// Compares bit patterns, not numbers: +0 and -0 differ, and a NaN equals another NaN with the same
// six words. ecmp() could show neither.
bool same(const evalue &a, const evalue &b) {
  return std::memcmp(a.w, b.w, sizeof a.w) == 0;
}

std::string hex(const evalue &e) {
  char text[64];
  std::snprintf(text, sizeof text, "%04x %04x %04x %04x %04x %04x", e.w[5], e.w[4], e.w[3], e.w[2],
                e.w[1], e.w[0]);
  return text;
}

enum op { ADD, SUB, MUL, DIV };

evalue apply(op o, const evalue &a, const evalue &b) {
  // a op b: the routines take the right-hand operand first.
  evalue c;
  // For example, apply(DIV, E(1.0), E(4.0)) calls ediv with 4 first and 1 second and yields 0.25.
  // Swapping the arguments would go unnoticed in ADD and MUL but not in SUB and DIV.
  switch (o) {
  case ADD:
    eadd(b.w, a.w, c.w);
    break;
  case SUB:
    esub(b.w, a.w, c.w);
    break;
  case MUL:
    emul(b.w, a.w, c.w);
    break;
  case DIV:
    ediv(b.w, a.w, c.w);
    break;
  }
  return c;
}

class RealArith : public ::testing::Test {
protected:
  // The warning switch, the word order and the recorded warnings are globals that outlive a test,
  // so each test starts from silent, big-endian and empty, and switches extra_warnings on itself
  // when it checks messages.
  void SetUp() override {
    extra_warnings = 0;
    set_big_endian(true);
    clear_warnings();
  }
};

// Operations whose exact results are doubles: they must agree with the host
// bit for bit, signs of zeros included.
TEST_F(RealArith, ExactResultsAgreeWithHost) {
  const double inf = INFINITY;
  struct row {
    op o;
    double a, b;
  } rows[] = {
      {ADD, 1.0, 1.0},
      {SUB, 1.0, 1.0},
      {ADD, -0.0, -0.0},
      {ADD, 0.0, -0.0},
      {SUB, -0.0, 0.0},
      {SUB, 0.0, 0.0},
      {ADD, 1.5, -3.25},
      {ADD, 1e300, 1e300},
      {SUB, 0.75, 0.5},
      {MUL, 3.0, 7.0},
      {MUL, -0.0, 5.0},
      {MUL, -2.0, -0.125},
      {DIV, 1.0, 4.0},
      {DIV, -1.0, inf},
      {DIV, 1.0, 0.0},
      {DIV, -1.0, 0.0},
      {ADD, inf, inf},
      {ADD, inf, -1e300},
      {SUB, 1.0, inf},
      {MUL, inf, -2.0},
      {DIV, inf, 2.0},
      {DIV, 0.0, 3.0},
      {ADD, 0x1p-1074, 0x1p-1074},
      {SUB, 0x1p-1022, 0x1p-1074},
      {MUL, 0x1p-537, 0x1p-537},
      {DIV, 0x1p-1022, 4.0},
  };
  // The host can serve as the reference only because each result in the table fits a double
  // exactly. A row with an inexact result would be rounded to 80 bits and again to 53, and might
  // differ from the host's single rounding.
  for (const row &r : rows) {
    double host = 0;
    switch (r.o) {
    case ADD:
      host = r.a + r.b;
      break;
    case SUB:
      host = r.a - r.b;
      break;
    case MUL:
      host = r.a * r.b;
      break;
    case DIV:
      host = r.a / r.b;
      break;
    }
    evalue c = apply(r.o, E(r.a), E(r.b));
    double got = from_e(c.w);
    // Compared as bits because 0.0 == -0.0 holds for doubles, which would hide a wrong sign in
    // rows such as -0.0 * 5.0.
    EXPECT_EQ(bits(rv(got)), bits(rv(host))) << r.o << " " << r.a << " " << r.b;
  }
}

TEST_F(RealArith, InvalidOperationsGiveNaN) {
  extra_warnings = 1;
  const double inf = INFINITY;
  // For products and quotients the expected NaN sign is the exclusive or of the operand signs, so
  // -0.0 * inf gives 1. For sums and differences it is 0, even for -inf - -inf. An invalid
  // addition is reported under the name esub too.
  struct row {
    op o;
    double a, b;
    int sign;
    const char *message;
  } rows[] = {
      {SUB, inf, inf, 0, " esub invalid operation error"},
      {ADD, inf, -inf, 0, " esub invalid operation error"},
      {SUB, -inf, -inf, 0, " esub invalid operation error"},
      {MUL, inf, 0.0, 0, " emul invalid operation error"},
      {MUL, -0.0, inf, 1, " emul invalid operation error"},
      {DIV, 0.0, 0.0, 0, " ediv invalid operation error"},
      {DIV, -inf, inf, 1, " ediv invalid operation error"},
  };
  for (const row &r : rows) {
    // Cleared for each row so that the count of one below covers this operation alone.
    clear_warnings();
    evalue c = apply(r.o, E(r.a), E(r.b));
    evalue nan;
    enan(nan.w, r.sign);
    EXPECT_TRUE(same(c, nan)) << r.a << " " << r.b << ": " << hex(c);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], r.message);
  }
}

TEST_F(RealArith, DivisionByZeroReportsSingularityUnderW) {
  // Without extra_warnings the quotient is the same signed infinity, but nothing is recorded. The
  // second half repeats the division with reporting on and a negative dividend.
  evalue c = apply(DIV, E(1.0), E(0.0));
  EXPECT_TRUE(eisinf(c.w) && !eisneg(c.w));
  EXPECT_TRUE(warnings.empty());
  extra_warnings = 1;
  c = apply(DIV, E(-1.0), E(0.0));
  EXPECT_TRUE(eisinf(c.w) && eisneg(c.w));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], " ediv singularity error");
}

TEST_F(RealArith, NaNOperandsPassThroughWithPayload) {
  const evalue payload = W(0x1234, 0, 0, 0, 0x8000, 0xffff); // negative NaN
  const evalue one = E(1.0);
  // Tried on both sides of each operator, since each routine has to look at both operands. The
  // result must keep the payload word 0x1234 and the sign, even as the right-hand operand of SUB.
  for (op o : {ADD, SUB, MUL, DIV}) {
    EXPECT_TRUE(same(apply(o, payload, one), payload)) << o;
    EXPECT_TRUE(same(apply(o, one, payload), payload)) << o;
  }
  // Through the unpacked form it comes back as the standard NaN.
  uint16_t xi[9];
  evalue out;
  // Unpacking and repacking keeps only the sign: the payload 0x1234 is gone, and the result
  // matches enan() with sign 1 because the top bit of 0xffff was set.
  emovi(payload.w, xi);
  emovo(xi, out.w);
  evalue standard;
  enan(standard.w, 1);
  EXPECT_TRUE(same(out, standard)) << hex(out);
}

TEST_F(RealArith, EqualMagnitudesDoubleWithoutRounding) {
  // Doubling leaves the significand 0x8000 alone and raises the exponent from 0x3fff to 0x4000.
  evalue two = apply(ADD, E(1.0), E(1.0));
  EXPECT_TRUE(same(two, W(0, 0, 0, 0, 0x8000, 0x4000)));
  // A tiny unnormalised value doubles by a shift.
  const evalue tiny = W(1, 0, 0, 0, 0, 0);
  // With exponent field 0 and no leading bit, the significand moves up one place instead (1
  // becomes 2) and the exponent stays 0.
  EXPECT_TRUE(same(apply(ADD, tiny, tiny), W(2, 0, 0, 0, 0, 0)));
  // Doubling the largest value overflows.
  extra_warnings = 1;
  // 0x7ffe is the largest finite exponent field. One more is 0x7fff, which marks infinity, so this
  // sum has to become a clean infinity instead of keeping its significand of ones.
  const evalue big = W(0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0x7ffe);
  evalue c = apply(ADD, big, big);
  EXPECT_TRUE(eisinf(c.w) && !eisneg(c.w));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "floating point overflow");
}

TEST_F(RealArith, FarSmallerOperandLeavesTheLargerUnchanged) {
  // The last place of 1 is worth 2^-79 upwards and 2^-80 just below it. 2^-82 is at most a quarter
  // of either, so both the sum and the difference round back to 1.
  const evalue one = E(1.0);
  // 2^-82: more than 81 binary orders below.
  const evalue small = W(0, 0, 0, 0, 0x8000, 0x3fff - 82);
  EXPECT_TRUE(same(apply(ADD, one, small), one));
  EXPECT_TRUE(same(apply(SUB, one, small), one));
  EXPECT_TRUE(same(apply(ADD, small, one), one));
}

TEST_F(RealArith, ApparentTiesRoundByLostBits) {
  // Aligning the smaller operand pushes bits out of the 80-bit significand. A record that
  // something nonzero was lost is what separates a true tie from a value just beside one; without
  // it the three cases here could not be told apart.
  const evalue one = E(1.0);
  const evalue two = E(2.0);
  // 1 + 2^-80: an exact tie rounds to even, leaving 1.
  const evalue half_ulp = W(0, 0, 0, 0, 0x8000, 0x3fff - 80);
  EXPECT_TRUE(same(apply(ADD, one, half_ulp), one));
  // 1 + 2^-80 (1 + 2^-70): the bits shifted out make it round up.
  const evalue above_half = W(0x0200, 0, 0, 0, 0x8000, 0x3fff - 80);
  EXPECT_TRUE(same(apply(ADD, one, above_half), W(1, 0, 0, 0, 0x8000, 0x3fff)))
      << hex(apply(ADD, one, above_half));
  // 2 - 2^-80 (1 + 2^-70) lies just below the tie: no round up.
  EXPECT_TRUE(same(apply(SUB, two, above_half), W(0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0x3fff)))
      << hex(apply(SUB, two, above_half));
}

TEST_F(RealArith, ProductsOverflowAndUnderflow) {
  // 2^16000 and 2^-16000 are ordinary values, but their squares, 2^32000 and 2^-32000, lie far
  // outside the exponent range.
  const evalue huge = W(0, 0, 0, 0, 0x8000, 0x3fff + 16000);
  const evalue tiny = W(0, 0, 0, 0, 0x8000, 0x3fff - 16000);
  evalue c = apply(MUL, huge, huge);
  EXPECT_TRUE(eisinf(c.w));
  EXPECT_TRUE(warnings.empty());
  extra_warnings = 1;
  c = apply(MUL, huge, apply(MUL, huge, E(-1.0)));
  EXPECT_TRUE(eisinf(c.w) && eisneg(c.w));
  c = apply(MUL, huge, huge);
  // The inner product of the first statement is just -2^16000 and adds no warning, so the two
  // recorded come from the two overflowing products.
  EXPECT_EQ(warnings.size(), 2u);
  clear_warnings();
  c = apply(MUL, E(-1.0), apply(MUL, tiny, tiny));
  // Underflow gives a zero that still takes part in the sign rule, hence -0, and it is silent even
  // with extra_warnings set.
  EXPECT_TRUE(same(c, W(0, 0, 0, 0, 0, 0x8000))) << hex(c);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(RealArith, Quotients) {
  // 1/3 to 80 bits: 0.aaaa...aaab (rounded up).
  evalue third = apply(DIV, E(1.0), E(3.0));
  EXPECT_TRUE(same(third, W(0xaaab, 0xaaaa, 0xaaaa, 0xaaaa, 0xaaaa, 0x3ffd))) << hex(third);
  // 10 / 10 is exactly 1; 2/3 rounds the same way as 1/3 scaled.
  EXPECT_TRUE(same(apply(DIV, E(10.0), E(10.0)), E(1.0)));
  evalue two_thirds = apply(DIV, E(2.0), E(3.0));
  EXPECT_TRUE(same(two_thirds, W(0xaaab, 0xaaaa, 0xaaaa, 0xaaaa, 0xaaaa, 0x3ffe)));
  // The tables: 10^n times 10^-n is 1 to within one unit.
  for (int k = 0; k < 13; ++k) {
    evalue p;
    // The entry at k is 10 to the power 2^(12 - k): 10 at k = 12 and 10^4096 at k = 0. esub then
    // leaves p - 1 in diff.
    emul(etens[k], emtens[k], p.w);
    evalue diff;
    esub(eone, p.w, diff.w);
    EXPECT_TRUE(eiszero_or_below(diff.w, 0x3fff - 78)) << k << ": " << hex(p);
  }
}

TEST_F(RealArith, Comparison) {
  const double inf = INFINITY;
  struct row {
    double a, b;
    int expected;
  } rows[] = {
      {0.0, -0.0, 0},       {-0.0, 0.0, 0},  {1.0, 2.0, -1},  {2.0, 1.0, 1},   {-1.0, -2.0, 1},
      {-2.0, -1.0, -1},     {-inf, 1.0, -1}, {inf, inf, 0},   {-1.0, 0.0, -1}, {0.0, -1e-310, 1},
      {1e-310, 2e-310, -1}, {3.0, 3.0, 0},   {-3.0, 3.0, -1},
  };
  for (const row &r : rows)
    EXPECT_EQ(ecmp(E(r.a).w, E(r.b).w), r.expected) << r.a << " " << r.b;
  evalue nan;
  enan(nan.w, 0);
  // Unordered operands give -2, distinct from the -1, 0 and 1 of ordered ones, so a caller testing
  // only for a negative result would take a NaN as smaller.
  EXPECT_EQ(ecmp(nan.w, eone), -2);
  EXPECT_EQ(ecmp(eone, nan.w), -2);
}

// The bitwise comparison shows that the floor of -0.0 is expected to be +0.0. 2^63 + 2048 and 2^80
// have no fraction bits and must come back unchanged.
TEST_F(RealArith, Floor) {
  struct row {
    double x, expected;
  } rows[] = {
      {-0.5, -1.0},    {-0.0, 0.0},          {0.5, 0.0},       {2.5, 2.0},
      {-2.5, -3.0},    {-3.0, -3.0},         {0x1p80, 0x1p80}, {0x1p63 + 2048, 0x1p63 + 2048},
      {-1e-300, -1.0}, {123456.75, 123456.0}};
  for (const row &r : rows) {
    evalue y;
    efloor(E(r.x).w, y.w);
    EXPECT_EQ(bits(rv(from_e(y.w))), bits(rv(r.expected))) << r.x;
  }
  evalue y;
  eround(E(2.5).w, y.w);
  // A tie goes up here: rounding to even would have given 2.
  EXPECT_EQ(from_e(y.w), 3.0);
}

TEST_F(RealArith, Scaling) {
  evalue y;
  eldexp(eone, 32, y.w);
  EXPECT_EQ(from_e(y.w), 0x1p32);
  eldexp(E(-3.0).w, -1060, y.w);
  // -3 * 2^-1060 is -1.5 * 2^-1059, a denormal double but an ordinary value in the extended
  // format.
  EXPECT_EQ(bits(rv(from_e(y.w))), bits(rv(-0x1.8p-1059)));
  // An infinity has no significand once unpacked: scaled, it is a zero.
  eldexp(E(-INFINITY).w, 10, y.w);
  EXPECT_TRUE(same(y, W(0, 0, 0, 0, 0, 0x8000))) << hex(y);
  int n;
  efrexp(E(48.0).w, &n, y.w);
  // 48 is 0.75 * 2^6: the fraction lies in [0.5, 1).
  EXPECT_EQ(n, 6);
  EXPECT_EQ(from_e(y.w), 0.75);
}

TEST_F(RealArith, RemainderAndSquareRoot) {
  evalue c;
  // The divisor comes first, as in ediv: this is 10 modulo 3. In the next case -5.5 = -7 * 0.75 -
  // 0.25, so the remainder has the dividend's sign.
  eremain(E(3.0).w, E(10.0).w, c.w);
  EXPECT_EQ(from_e(c.w), 1.0);
  eremain(E(0.75).w, E(-5.5).w, c.w);
  EXPECT_EQ(from_e(c.w), -0.25);
  eremain(E(0.0).w, E(1.0).w, c.w);
  EXPECT_TRUE(eisnan(c.w) && !eisneg(c.w));
  struct row {
    double x;
  } rows[] = {{4.0}, {2.0}, {0.5}, {1e-300}, {12345.678}, {0x1p-1074}, {3.0}};
  for (const row &r : rows) {
    esqrt(E(r.x).w, c.w);
    EXPECT_EQ(from_e(c.w), std::sqrt(r.x)) << r.x;
  }
  esqrt(E(2.0).w, c.w);
  EXPECT_TRUE(same(c, evalue{{esqrt2[0], esqrt2[1], esqrt2[2], esqrt2[3], esqrt2[4], esqrt2[5]}}))
      << hex(c);
  // The root of a negative number is zero here, not a NaN.
  esqrt(E(-4.0).w, c.w);
  EXPECT_TRUE(same(c, E(0.0)));
}

} // namespace

namespace {

// The power-of-ten tables: the exact powers up to 10^16, and every larger
// entry the rounded square of the next smaller one to within a unit.
TEST_F(RealArith, PowerOfTenTables) {
  evalue p = E(10.0);
  for (int k = 12; k >= 8; --k) {
    EXPECT_TRUE(same(
        evalue{{etens[k][0], etens[k][1], etens[k][2], etens[k][3], etens[k][4], etens[k][5]}}, p))
        << k;
    // Squares in place, so emul has to accept a result that overlaps both operands. Each step down
    // in k doubles the power: 10, 100, 10^4, 10^8, 10^16.
    emul(p.w, p.w, p.w);
  }
  for (int k = 7; k >= 0; --k) {
    evalue sq, diff, ratio;
    emul(etens[k + 1], etens[k + 1], sq.w);
    ediv(etens[k], sq.w, ratio.w);
    esub(eone, ratio.w, diff.w);
    EXPECT_TRUE(eiszero_or_below(diff.w, 0x3fff - 78)) << k << ": " << hex(sq);
  }
  // 10^-1 rounds up in its last bit; 10^4096 has the largest exponent.
  EXPECT_TRUE(same(evalue{{emtens[12][0], emtens[12][1], emtens[12][2], emtens[12][3],
                           emtens[12][4], emtens[12][5]}},
                   W(0xcccd, 0xcccc, 0xcccc, 0xcccc, 0xcccc, 0x3ffb)));
  // 0x7525 is 29989, and 29989 - 16383 = 13606, the binary exponent of 10^4096. The reciprocal's
  // 0x0ad8 is 2776, or -13607 after removing the bias.
  EXPECT_EQ(etens[0][5], 0x7525);
  EXPECT_EQ(emtens[0][5], 0x0ad8);
}

TEST_F(RealArith, ErrorReports) {
  extra_warnings = 1;
  mtherr("eremain", 2);
  mtherr("f", 9);
  // An out-of-range code such as 9 is reported as unknown and leaves merror at 1. The call with
  // code 1 further down sets it to 2 although reporting is off, so merror follows the call and not
  // the message.
  EXPECT_EQ(merror, 1);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0], " eremain singularity error");
  EXPECT_EQ(warnings[1], " f unknown error");
  extra_warnings = 0;
  mtherr("esqrt", 1);
  EXPECT_EQ(warnings.size(), 2u);
  EXPECT_EQ(merror, 2);
}

} // namespace
