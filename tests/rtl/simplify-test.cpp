// Algebraic simplification: tables of (operation, expected result) by family.

#include <climits>
#include <csetjmp>
#include <vector>

#include "base/flags.h"
#include "base/services.h"
#include "rtl/simplify-rtx.h"
#include "rtl_algebra_util.h"

using namespace rtl_algebra_test;

namespace {

// One row of a unary table. A const_int has no mode of its own, so op_mode tells how wide op is
// before the operation: zero-extending -1 gives 255 from QImode but 65535 from HImode. VOIDmode is
// passed where the row gives no such width. The expected text is what show() prints, with "null"
// for an operation that is not simplified.
struct unary_case {
  rtx_code code;
  machine_mode mode;
  rtx op;
  machine_mode op_mode;
  const char *expected;
};

// One row of a binary table. Both operands are read in the single mode given here, so the same
// const_int can mean different values: 128 is 128 in SImode but the most negative value in QImode.
struct binary_case {
  rtx_code code;
  machine_mode mode;
  rtx op0;
  rtx op1;
  const char *expected;
};

// Compares printed text, so a result passes when it has the right shape and values, whichever
// object it is. Tests that care about identity, such as shared constants, compare pointers
// themselves.
void check_unary(const std::vector<unary_case> &cases) {
  for (const unary_case &c : cases) {
    // Every row fails at the same source line, so the trace names the operation and operands.
    // EXPECT_EQ does not stop the loop, and the rows after a failing one are still checked.
    SCOPED_TRACE(std::string(rtx_name[c.code]) + ":" + mode_name[c.mode] + " " + show(c.op) +
                 " from " + mode_name[c.op_mode]);
    EXPECT_EQ(show(simplify_unary_operation(c.code, c.mode, c.op, c.op_mode)), c.expected);
  }
}

// The caller builds the whole table before the first row is simplified, and the global flags are
// read while the loop runs. A flag must therefore be set before the call, and one table cannot mix
// rows that need different settings.
void check_binary(const std::vector<binary_case> &cases) {
  for (const binary_case &c : cases) {
    SCOPED_TRACE(std::string(rtx_name[c.code]) + ":" + mode_name[c.mode] + " " + show(c.op0) + " " +
                 show(c.op1));
    EXPECT_EQ(show(simplify_binary_operation(c.code, c.mode, c.op0, c.op1)), c.expected);
  }
}

// Gives each test a fresh function and the two global flags at zero. Tests may change
// flag_fast_math or rtx_equal_function_value_matters freely and need not restore them.
class SimplifyTest : public ::testing::Test {
protected:
  void SetUp() override {
    start_function();
    flag_fast_math = 0;
    rtx_equal_function_value_matters = 0;
  }
  // Several tests end with flag_fast_math still set, so clearing it here keeps the setting from
  // reaching tests that use another fixture in the same program.
  void TearDown() override {
    flag_fast_math = 0;
    rtx_equal_function_value_matters = 0;
  }
};

// Results wrap to the mode but are not always sign-extended. Negating -128 in QImode gives 128,
// which is kept as 128, while truncating -1 keeps -1 because its upper bits already copy the sign
// bit. FFS counts from one and yields 0 when no bit of the mode is set: 8 gives 4, and 0x100 in
// QImode gives 0 because its one set bit lies outside the byte.
TEST_F(SimplifyTest, UnaryOnSingleWordIntegers) {
  check_unary({
      {NOT, SImode, ci(5), VOIDmode, "-6"},
      {NEG, SImode, ci(INT_MIN), VOIDmode, "-2147483648"},
      {NEG, QImode, ci(-128), VOIDmode, "128"},
      {ABS, SImode, ci(-7), VOIDmode, "7"},
      {ABS, SImode, ci(INT_MIN), VOIDmode, "-2147483648"},
      {FFS, SImode, ci(0), VOIDmode, "0"},
      {FFS, SImode, ci(8), VOIDmode, "4"},
      {FFS, SImode, ci(INT_MIN), VOIDmode, "32"},
      {FFS, QImode, ci(0x100), VOIDmode, "0"},
      {TRUNCATE, QImode, ci(0x1ff), VOIDmode, "255"},
      {TRUNCATE, QImode, ci(-1), VOIDmode, "-1"},
      {ZERO_EXTEND, SImode, ci(-1), QImode, "255"},
      {ZERO_EXTEND, SImode, ci(-1), HImode, "65535"},
      {ZERO_EXTEND, SImode, ci(5), SImode, "5"},
      {ZERO_EXTEND, SImode, ci(5), DImode, "null"},
      {SIGN_EXTEND, SImode, ci(128), QImode, "-128"},
      {SIGN_EXTEND, SImode, ci(127), QImode, "127"},
      {SIGN_EXTEND, HImode, ci(0x8000), HImode, "-32768"},
      {SIGN_EXTEND, SImode, ci(0x1ff), QImode, "-1"},
      {SQRT, SImode, ci(4), VOIDmode, "null"},
  });
}

// The arguments of cdouble are the low word, then the high word. FFS of (0, 256) is 32 for the
// empty low word plus 9 for bit 8 of the high word, hence 41. A result whose high word merely
// repeats the sign of the low word prints as a plain integer, and others need a const_double. Zero
// extension of -1 from VOIDmode is refused because the source width is unknown.
TEST_F(SimplifyTest, UnaryOnDoubleWordIntegers) {
  check_unary({
      {FFS, DImode, ci(0), VOIDmode, "0"},
      {FFS, DImode, cdouble(0, 256), VOIDmode, "41"},
      {FFS, DImode, ci(12), VOIDmode, "3"},
      {NEG, DImode, ci(5), VOIDmode, "-5"},
      {NEG, DImode, cdouble(0, INT_MIN), VOIDmode, "(const_double 0 -2147483648)"},
      {NEG, DImode, cdouble(0, 1), VOIDmode, "(const_double 0 -1)"},
      {ABS, DImode, cdouble(0, -1), VOIDmode, "(const_double 0 1)"},
      {NOT, DImode, ci(0), VOIDmode, "-1"},
      {NOT, DImode, cdouble(5, 7), VOIDmode, "(const_double -6 -8)"},
      {TRUNCATE, DImode, cdouble(5, 7), VOIDmode, "(const_double 5 7)"},
      {ZERO_EXTEND, DImode, ci(-1), SImode, "(const_double -1 0)"},
      {ZERO_EXTEND, DImode, ci(-1), QImode, "255"},
      {ZERO_EXTEND, DImode, ci(-1), VOIDmode, "null"},
      {SIGN_EXTEND, DImode, ci(0x80), QImode, "-128"},
      {SIGN_EXTEND, DImode, ci(-1), SImode, "-1"},
      {SIGN_EXTEND, DImode, ci(5), DImode, "null"},
      {SQRT, DImode, ci(4), VOIDmode, "null"},
  });
}

// Conversions round to the target mode: 16777217 is 2^24 + 1, which SFmode cannot hold, so it
// becomes 16777216. Unsigned conversion of a negative const_int needs the source mode, as -1 is
// 4294967295 from SImode and 255 from QImode, whereas 7 reads the same in any of them. FIX drops
// the fraction toward zero, and 3000000000 as an unsigned SImode value prints as -1294967296, the
// same 32 bits.
TEST_F(SimplifyTest, UnaryOnFloats) {
  check_unary({
      {FLOAT, DFmode, ci(-1), VOIDmode, "(const_double:DF -1)"},
      {FLOAT, DFmode, ci(1), VOIDmode, "(const_double:DF 1)"},
      {FLOAT, SFmode, cdouble(0, 1), VOIDmode, "(const_double:SF 4294967296)"},
      {FLOAT, SFmode, ci(16777217), VOIDmode, "(const_double:SF 16777216)"},
      {UNSIGNED_FLOAT, DFmode, ci(-1), SImode, "(const_double:DF 4294967295)"},
      {UNSIGNED_FLOAT, DFmode, ci(-1), QImode, "(const_double:DF 255)"},
      {UNSIGNED_FLOAT, DFmode, ci(-1), VOIDmode, "null"},
      {UNSIGNED_FLOAT, DFmode, ci(7), VOIDmode, "(const_double:DF 7)"},
      {UNSIGNED_FLOAT, DFmode, cdouble(0, -1), DImode, "(const_double:DF 1.8446744069414584e+19)"},
      {NEG, DFmode, cfloat("2.5"), DFmode, "(const_double:DF -2.5)"},
      {ABS, DFmode, cfloat("-2.5"), DFmode, "(const_double:DF 2.5)"},
      {ABS, DFmode, cfloat("2.5"), DFmode, "(const_double:DF 2.5)"},
      {FLOAT_TRUNCATE, SFmode, cfloat("0.1"), DFmode, "(const_double:SF 0.10000000149011612)"},
      {FLOAT_EXTEND, DFmode, cfloat("0.5", SFmode), SFmode, "(const_double:DF 0.5)"},
      {FIX, DFmode, cfloat("2.9"), DFmode, "(const_double:DF 2)"},
      {FIX, DFmode, cfloat("-2.9"), DFmode, "(const_double:DF -2)"},
      {UNSIGNED_FIX, DFmode, cfloat("3.7"), DFmode, "(const_double:DF 3)"},
      {SQRT, DFmode, cfloat("4.0"), DFmode, "null"},
      {FIX, SImode, cfloat("2.9"), DFmode, "2"},
      {FIX, SImode, cfloat("-2.9"), DFmode, "-2"},
      {FIX, QImode, cfloat("200.5"), DFmode, "200"},
      {UNSIGNED_FIX, SImode, cfloat("3000000000"), DFmode, "-1294967296"},
  });
  // The zero and one of a mode are the shared objects.
  EXPECT_EQ(simplify_unary_operation(FLOAT, DFmode, ci(1), VOIDmode), const_tiny_rtx[1][DFmode]);
  // These checks compare pointers because the printed text could not tell the shared constant from
  // an equal copy.
  EXPECT_EQ(simplify_unary_operation(FLOAT, SFmode, ci(0), VOIDmode), const_tiny_rtx[0][SFmode]);
  // Negating zero gives minus zero, which compares equal to zero but has another sign bit. Handing
  // back the shared positive zero would lose that sign.
  EXPECT_NE(simplify_unary_operation(NEG, DFmode, const_tiny_rtx[0][DFmode], DFmode),
            const_tiny_rtx[0][DFmode]);
}

TEST_F(SimplifyTest, UnaryIdentities) {
  rtx x = reg(100);
  // Both operands of the difference are this one label reference; its label is left null because
  // the fold looks at the form of the expression and not at a real label.
  rtx lab = gen_rtx(LABEL_REF, SImode, static_cast<rtx>(nullptr));
  // A label difference truncated to HImode and sign-extended again folds back to the difference
  // itself when the outer mode is the mode of the difference. Extending to DImode would change the
  // mode, so that row stays unfolded.
  rtx diff = bin(MINUS, SImode, lab, lab);
  check_unary({
      {NEG, SImode, un(NEG, SImode, x), SImode, "(reg:SI 100)"},
      {NOT, SImode, un(NOT, SImode, x), SImode, "(reg:SI 100)"},
      {NEG, SImode, un(NOT, SImode, x), SImode, "null"},
      {NEG, SImode, x, SImode, "null"},
      {SIGN_EXTEND, SImode, un(TRUNCATE, HImode, diff), HImode,
       "(minus:SI (label_ref:SI) (label_ref:SI))"},
      {SIGN_EXTEND, DImode, un(TRUNCATE, HImode, diff), HImode, "null"},
  });
  // The inner negation is itself an operand here, so removing the outer pair must hand back this
  // very object and not strip a further level.
  rtx nn = un(NEG, SImode, x);
  EXPECT_EQ(simplify_unary_operation(NEG, SImode, un(NEG, SImode, nn), SImode), nn);
}

// Arithmetic reads narrow operands as signed, so 128 in QImode is -128 for ASHIFTRT and gives -64.
// Unsigned and logical operations read them zero-extended: UMOD of -1 by 10 is 255 % 10 = 5, and
// XOR of 15 with -1 is 240. Shift counts are reduced modulo the width, so 33 acts as 1 in SImode
// and 9 as 1 in QImode, but a negative count is not folded. Division by zero is not folded either.
// The HImode product 300 * 300 = 90000 wraps to 90000 - 65536 = 24464.
TEST_F(SimplifyTest, BinaryOnSingleWordIntegers) {
  check_binary({
      {PLUS, SImode, ci(5), ci(-7), "-2"},
      {PLUS, QImode, ci(127), ci(1), "128"},
      {PLUS, QImode, ci(-1), ci(0), "-1"},
      {AND, QImode, ci(-1), ci(255), "255"},
      {PLUS, SImode, ci(INT_MAX), ci(1), "-2147483648"},
      {MINUS, SImode, ci(INT_MIN), ci(1), "2147483647"},
      {MULT, SImode, ci(65536), ci(65536), "0"},
      {MULT, SImode, ci(INT_MIN), ci(-1), "-2147483648"},
      {MULT, HImode, ci(300), ci(300), "24464"},
      {DIV, SImode, ci(-7), ci(2), "-3"},
      {MOD, SImode, ci(-7), ci(2), "-1"},
      {DIV, SImode, ci(5), ci(0), "null"},
      {MOD, SImode, ci(5), ci(0), "null"},
      // The most negative word by -1 is left to the machine.
      {DIV, SImode, ci(INT_MIN), ci(-1), "null"},
      {MOD, SImode, ci(INT_MIN), ci(-1), "null"},
      {DIV, HImode, ci(-32768), ci(-1), "32768"},
      {UDIV, SImode, ci(-1), ci(2), "2147483647"},
      {UMOD, QImode, ci(-1), ci(10), "5"},
      {UDIV, SImode, ci(5), ci(0), "null"},
      {IOR, SImode, ci(0x50), ci(0x0a), "90"},
      {XOR, QImode, ci(0x0f), ci(-1), "240"},
      {LSHIFTRT, SImode, ci(-1), ci(33), "2147483647"},
      {LSHIFTRT, SImode, ci(-1), ci(-1), "null"},
      {ASHIFT, SImode, ci(1), ci(31), "-2147483648"},
      {ASHIFT, SImode, ci(1), ci(32), "1"},
      {ASHIFT, QImode, ci(1), ci(9), "2"},
      {ASHIFT, SImode, ci(1), ci(-3), "null"},
      {ASHIFTRT, SImode, ci(-16), ci(2), "-4"},
      {ASHIFTRT, QImode, ci(128), ci(1), "-64"},
      {ASHIFTRT, SImode, ci(-16), ci(-2), "null"},
      {ROTATE, SImode, ci(INT_MIN + 1), ci(1), "3"},
      {ROTATERT, SImode, ci(1), ci(1), "-2147483648"},
      {ROTATE, QImode, ci(0x81), ci(1), "3"},
      {ROTATE, SImode, ci(5), ci(0), "5"},
      {ROTATE, SImode, ci(5), ci(32), "5"},
      {ROTATERT, SImode, ci(5), ci(-1), "null"},
      {SMIN, SImode, ci(-1), ci(1), "-1"},
      {UMIN, SImode, ci(-1), ci(1), "1"},
      {SMAX, QImode, ci(127), ci(128), "127"},
      {UMAX, QImode, ci(127), ci(128), "128"},
      {COMPARE, SImode, ci(1), ci(2), "null"},
  });
}

// Carries and borrows cross the word boundary: INT_MAX + 1 is 2^31, which needs low word
// -2147483648 and high word 0, and 2^32 - 1 is low word -1 with high word 0. A shift by 40 puts
// bit 8 in the high word, giving 256, and a count of 64 wraps to 0. Division and remainder of
// double-word constants are left unfolded.
TEST_F(SimplifyTest, BinaryOnDoubleWordIntegers) {
  check_binary({
      {PLUS, DImode, ci(-1), ci(1), "0"},
      {PLUS, DImode, ci(INT_MAX), ci(1), "(const_double -2147483648 0)"},
      {MINUS, DImode, ci(0), ci(1), "-1"},
      {MINUS, DImode, cdouble(0, 1), ci(1), "(const_double -1 0)"},
      {MULT, DImode, ci(65536), ci(65536), "(const_double 0 1)"},
      {MULT, DImode, ci(-1), ci(-1), "1"},
      {DIV, DImode, ci(6), ci(3), "null"},
      {UMOD, DImode, ci(6), ci(3), "null"},
      {AND, DImode, cdouble(-1, 0xff), cdouble(0xf0, -1), "(const_double 240 255)"},
      {XOR, DImode, cdouble(1, 2), cdouble(1, 2), "0"},
      {SMIN, DImode, cdouble(0, 1), ci(-1), "-1"},
      {UMIN, DImode, cdouble(0, 1), ci(-1), "(const_double 0 1)"},
      {SMAX, DImode, cdouble(-1, 0), cdouble(0, 1), "(const_double 0 1)"},
      {UMAX, DImode, ci(-1), cdouble(0, 1), "-1"},
      {ASHIFT, DImode, ci(1), ci(40), "(const_double 0 256)"},
      {ASHIFT, DImode, ci(1), ci(64), "1"},
      {LSHIFTRT, DImode, ci(-1), ci(32), "(const_double -1 0)"},
      {ASHIFTRT, DImode, cdouble(0, INT_MIN), ci(63), "-1"},
      {ASHIFTRT, DImode, ci(-5), ci(0), "-5"},
      {ROTATE, DImode, cdouble(0, INT_MIN), ci(1), "1"},
      {ROTATERT, DImode, ci(1), ci(1), "(const_double 0 -2147483648)"},
  });
}

TEST_F(SimplifyTest, ConstantsInEveryIntegerMode) {
  // The largest positive value plus one, and minus one negated, in each
  // mode: single-word modes wrap within their width, DImode carries into the
  // high word, wider modes are not folded.
  struct mode_case {
    machine_mode mode;
    // From PSImode upward this is INT_MAX, even where the mode is wider. In DImode the sum
    // therefore does not wrap: it is the positive value 2^31, which no longer fits a const_int and
    // prints as a const_double with high word 0.
    host_wide_int largest;
    const char *wrapped;
    const char *negated_one;
  };
  std::vector<mode_case> cases = {
      {QImode, 127, "128", "-1"},
      {HImode, 32767, "32768", "-1"},
      {PSImode, INT_MAX, "-2147483648", "-1"},
      {SImode, INT_MAX, "-2147483648", "-1"},
      {DImode, INT_MAX, "(const_double -2147483648 0)", "-1"},
      {PDImode, INT_MAX, "null", "-1"},
      {TImode, INT_MAX, "null", "null"},
      {OImode, INT_MAX, "null", "null"},
  };
  for (const mode_case &c : cases) {
    SCOPED_TRACE(mode_name[c.mode]);
    EXPECT_EQ(show(simplify_binary_operation(PLUS, c.mode, ci(c.largest), ci(1))), c.wrapped);
    rtx neg = simplify_unary_operation(NEG, c.mode, ci(1), c.mode);
    // The negation is compared for modes of at most 64 bits. The NOT in TImode after the loop
    // covers a unary operation on a wider mode.
    if (get_mode_bitsize(c.mode) <= 64) {
      EXPECT_EQ(show(neg), c.negated_one);
    }
  }
  // Unary folds of wider modes stay unfolded.
  EXPECT_EQ(show(simplify_unary_operation(NOT, TImode, ci(1), TImode)), "null");
}

// Runs the same exact values through each float mode. The inputs are sums of small powers of two,
// so no mode rounds them and one expected number serves for all, with just the mode name changing.
TEST_F(SimplifyTest, ConstantsInEveryFloatMode) {
  for (machine_mode mode : {SFmode, DFmode, XFmode, TFmode}) {
    SCOPED_TRACE(mode_name[mode]);
    std::string m = mode_name[mode];
    EXPECT_EQ(
        show(simplify_binary_operation(PLUS, mode, cfloat("1.5", mode), cfloat("2.25", mode))),
        "(const_double:" + m + " 3.75)");
    EXPECT_EQ(show(simplify_unary_operation(NEG, mode, cfloat("0.5", mode), mode)),
              "(const_double:" + m + " -0.5)");
    EXPECT_EQ(show(simplify_unary_operation(FLOAT, mode, ci(-3), VOIDmode)),
              "(const_double:" + m + " -3)");
    // The last argument is the mode of the float operand, while the result mode is SImode.
    // Dropping the fraction toward zero gives -7, where rounding down would give -8.
    EXPECT_EQ(show(simplify_unary_operation(FIX, SImode, cfloat("-7.75", mode), mode)), "-7");
    EXPECT_EQ(show(simplify_relational_operation(LT, mode, cfloat("-1", mode), cfloat("1", mode))),
              "1");
  }
  // Rounding follows the mode.
  EXPECT_EQ(
      show(simplify_binary_operation(PLUS, SFmode, cfloat("0.1", SFmode), cfloat("0.2", SFmode))),
      "(const_double:SF 0.30000001192092896)");
  // The operands and the sum are rounded to double here, so the familiar excess over 0.3 appears
  // in the last digits and not already in the eighth, as it does in SFmode.
  EXPECT_EQ(show(simplify_binary_operation(PLUS, DFmode, cfloat("0.1"), cfloat("0.2"))),
            "(const_double:DF 0.30000000000000004)");
}

// Results are rounded in the mode of the operation, so 1/3 in SFmode prints as 0.3333333432674408.
// Both operands must have that mode: an SFmode constant in a DFmode sum stops the fold.
TEST_F(SimplifyTest, BinaryOnFloats) {
  check_binary({
      {PLUS, DFmode, cfloat("1.5"), cfloat("2.25"), "(const_double:DF 3.75)"},
      {MINUS, DFmode, cfloat("1.5"), cfloat("2.25"), "(const_double:DF -0.75)"},
      {MULT, SFmode, cfloat("3.0", SFmode), cfloat("0.5", SFmode), "(const_double:SF 1.5)"},
      {DIV, DFmode, cfloat("1"), cfloat("4"), "(const_double:DF 0.25)"},
      {DIV, SFmode, cfloat("1", SFmode), cfloat("3", SFmode),
       "(const_double:SF 0.3333333432674408)"},
      {SMIN, DFmode, cfloat("2"), cfloat("-3"), "(const_double:DF -3)"},
      {SMAX, DFmode, cfloat("2"), cfloat("-3"), "(const_double:DF 2)"},
      // Operands of another mode are not folded, and x + c stays in IEEE.
      {PLUS, DFmode, cfloat("1", SFmode), cfloat("2"), "null"},
  });
  // A computed result equal to one must also be the shared object, not an equal copy, hence the
  // pointer comparison.
  EXPECT_EQ(simplify_binary_operation(MINUS, DFmode, cfloat("2"), cfloat("1")),
            const_tiny_rtx[1][DFmode]);
}

// Terms over the same operand are combined by coefficient: (x << 1) - x is 2 - 1 = 1, so x, and x
// * 3 - (-x) is 3 + 1 = 4, a shift by 2. Longer sums are flattened into signed leaves and
// cancelled: (x - y) - (x + z) leaves -(y + z), and ~x + y + x becomes y - 1 since ~x is -x - 1.
// Where nothing cancels, as in (x + y) + z, the result is null and no reordered copy is made.
TEST_F(SimplifyTest, SumIdentities) {
  rtx x = reg(100), y = reg(101), z = reg(102);
  rtx s = sym("s");
  check_binary({
      {PLUS, SImode, x, ci(0), "(reg:SI 100)"},
      {PLUS, SImode, un(NEG, SImode, x), y, "(minus:SI (reg:SI 101) (reg:SI 100))"},
      {PLUS, SImode, x, un(NEG, SImode, y), "(minus:SI (reg:SI 100) (reg:SI 101))"},
      {PLUS, SImode, s, ci(4), "(const:SI (plus:SI (symbol_ref:SI s) 4))"},
      {PLUS, SImode, ci(4), s, "(const:SI (plus:SI (symbol_ref:SI s) 4))"},
      {PLUS, SImode, x, y, "null"},
      {MINUS, SImode, bin(ASHIFT, SImode, x, ci(1)), x, "(reg:SI 100)"},
      {MINUS, SImode, bin(MULT, SImode, x, ci(3)), un(NEG, SImode, x),
       "(ashift:SI (reg:SI 100) 2)"},
      {MINUS, SImode, bin(MULT, SImode, x, ci(5)), un(NEG, SImode, x), "(mult:SI (reg:SI 100) 6)"},
      {MINUS, SImode, x, x, "0"},
      {MINUS, SImode, ci(0), x, "(neg:SI (reg:SI 100))"},
      {MINUS, SImode, ci(-1), x, "(not:SI (reg:SI 100))"},
      {MINUS, SImode, x, ci(0), "(reg:SI 100)"},
      {MINUS, SImode, x, un(NEG, SImode, y), "(plus:SI (reg:SI 100) (reg:SI 101))"},
      {MINUS, SImode, s, ci(4), "(const:SI (plus:SI (symbol_ref:SI s) -4))"},
      {MINUS, SImode, x, bin(AND, SImode, x, y), "(and:SI (not:SI (reg:SI 101)) (reg:SI 100))"},
      {MINUS, SImode, x, bin(AND, SImode, y, x), "(and:SI (not:SI (reg:SI 101)) (reg:SI 100))"},
      // Reassociation.
      {PLUS, SImode, bin(PLUS, SImode, x, ci(4)), ci(-4), "(reg:SI 100)"},
      {MINUS, SImode, bin(PLUS, SImode, x, y), x, "(reg:SI 101)"},
      {MINUS, SImode, bin(MINUS, SImode, x, y), bin(PLUS, SImode, x, z),
       "(neg:SI (plus:SI (reg:SI 101) (reg:SI 102)))"},
      {PLUS, SImode, bin(PLUS, SImode, x, s), ci(4),
       "(plus:SI (reg:SI 100) (const:SI (plus:SI (symbol_ref:SI s) 4)))"},
      {PLUS, SImode, bin(PLUS, SImode, x, ci(3)), bin(MINUS, SImode, y, ci(3)),
       "(plus:SI (reg:SI 100) (reg:SI 101))"},
      {PLUS, SImode, un(NOT, SImode, x), x, "null"},
      {PLUS, SImode, bin(PLUS, SImode, un(NOT, SImode, x), y), x, "(plus:SI (reg:SI 101) -1)"},
      {PLUS, SImode, bin(PLUS, SImode, x, y), z, "null"},
  });
  // The same sums in a float mode are left alone without -ffast-math.
  rtx fx = reg(110, DFmode);
  // With IEEE arithmetic neither fold is exact. Adding zero turns -0.0 into 0.0, and x - x is a
  // NaN when x is infinite or a NaN.
  check_binary({
      {PLUS, DFmode, fx, const_tiny_rtx[0][DFmode], "null"},
      {MINUS, DFmode, fx, fx, "null"},
  });
  flag_fast_math = 1;
  check_binary({
      {PLUS, DFmode, fx, const_tiny_rtx[0][DFmode], "(reg:DF 110)"},
      {MINUS, DFmode, fx, fx, "(const_double:DF 0)"},
  });
}

TEST_F(SimplifyTest, SumOfMoreThanSevenLeavesIsNotReassociated) {
  // The loop makes a sum of the seven registers 100 to 106. The constants 1 and -1 bring it to
  // nine leaves, too many, so even this cancelling pair is left alone.
  rtx sum = reg(100);
  for (int r = 101; r < 107; r++)
    sum = bin(PLUS, SImode, sum, reg(r));
  // Seven leaves with a constant pair fold; eight do not fit the table.
  EXPECT_EQ(show(simplify_binary_operation(PLUS, SImode, bin(PLUS, SImode, sum, ci(1)), ci(-1))),
            "null");
  // This sum has the five registers 100 to 104, so the two constants make exactly seven leaves,
  // the most that fit. The constants cancel, and the registers come back in a different order from
  // the one they were added in, which the expected text fixes.
  rtx six = reg(100);
  for (int r = 101; r < 105; r++)
    six = bin(PLUS, SImode, six, reg(r));
  EXPECT_EQ(show(simplify_binary_operation(PLUS, SImode, bin(PLUS, SImode, six, ci(1)), ci(-1))),
            "(plus:SI (plus:SI (plus:SI (plus:SI (reg:SI 100) (reg:SI 104)) (reg:SI 103)) (reg:SI "
            "102)) (reg:SI 101))");
}

// The same sums and products are tried with rtx_equal_function_value_matters set and clear. While
// it is set, a multiplication by a power of two stays a multiplication; once it is clear, it
// becomes a shift.
TEST_F(SimplifyTest, CoefficientsAndShiftsDependOnRtlGeneration) {
  rtx x = reg(100);
  // Coefficients are still added in this state, so x * 3 + x becomes x * 4. But x + x is left
  // alone: a multiplication results where an operand already had one, and is not introduced into a
  // plain sum.
  rtx_equal_function_value_matters = 1;
  check_binary({
      {PLUS, SImode, bin(MULT, SImode, x, ci(3)), x, "(mult:SI (reg:SI 100) 4)"},
      {PLUS, SImode, x, x, "null"},
      {MULT, SImode, x, ci(8), "null"},
  });
  // Now 4 becomes a shift by 2 and 8 a shift by 3. In SImode the word INT_MIN has just its top bit
  // set and counts as 2^31, so it becomes a shift by 31.
  rtx_equal_function_value_matters = 0;
  check_binary({
      {PLUS, SImode, bin(MULT, SImode, x, ci(3)), x, "(ashift:SI (reg:SI 100) 2)"},
      {PLUS, SImode, x, x, "(ashift:SI (reg:SI 100) 1)"},
      {MULT, SImode, x, ci(8), "(ashift:SI (reg:SI 100) 3)"},
      {MULT, SImode, x, ci(INT_MIN), "(ashift:SI (reg:SI 100) 31)"},
  });
}

TEST_F(SimplifyTest, CoefficientsAndPowersOfTwoInModesWiderThanAWord) {
  // A negative const_int is a negative value of a double-word mode, and 2^31
  // is no const_int of one.
  rtx x = reg(100, DImode);
  // A combined coefficient must itself fit a const_int. Adding 2^30 twice gives 2^31, which does
  // not fit, so the sum is refused, while (INT_MIN + 1) - 1 is INT_MIN, which does.
  rtx_equal_function_value_matters = 1;
  check_binary({
      {PLUS, DImode, bin(MULT, DImode, x, ci(0x40000000)), bin(MULT, DImode, x, ci(0x40000000)),
       "null"},
      {PLUS, DImode, bin(MULT, DImode, x, ci(3)), x, "(mult:DI (reg:DI 100) 4)"},
      {MINUS, DImode, bin(MULT, DImode, x, ci(INT_MIN + 1)), bin(MULT, DImode, x, ci(1)),
       "(mult:DI (reg:DI 100) -2147483648)"},
  });
  rtx_equal_function_value_matters = 0;
  // The coefficient of this shift would be 2^31, no const_int, so the shift counts as one opaque
  // term. Adding it to itself therefore yields a shift by 1 of the whole expression, not a shift
  // of x by 32.
  rtx shifted = bin(ASHIFT, DImode, x, ci(31));
  // INT_MIN in DImode is -2^31, or 2^64 - 2^31 when read unsigned, and neither is a power of two;
  // turning it into a shift by 31 or a mask would change the value. The sum (x << 30) + x stays
  // because its coefficient 2^30 + 1 would bring in a multiplication that was not there.
  check_binary({
      {MULT, DImode, x, ci(INT_MIN), "null"},
      {MULT, DImode, x, ci(8), "(ashift:DI (reg:DI 100) 3)"},
      {UDIV, DImode, x, ci(INT_MIN), "null"},
      {UDIV, DImode, x, ci(8), "(lshiftrt:DI (reg:DI 100) 3)"},
      {UMOD, DImode, x, ci(INT_MIN), "null"},
      {UMOD, DImode, x, ci(8), "(and:DI (reg:DI 100) 7)"},
      {PLUS, DImode, shifted, shifted, "(ashift:DI (ashift:DI (reg:DI 100) 31) 1)"},
      {MINUS, DImode, shifted, bin(MULT, DImode, x, ci(INT_MIN)), "null"},
      {PLUS, DImode, bin(ASHIFT, DImode, x, ci(30)), x, "null"},
      {MINUS, DImode, bin(ASHIFT, DImode, x, ci(1)), x, "(reg:DI 100)"},
  });

  // Minus the most negative word is 2^31, no const_int of DImode.
  rtx y = reg(101, DImode);
  // Subtracting a constant becomes adding its negation when that fits. With x + 1 the constants
  // combine to 2^31 + 1, written as low word -2147483647 and high word 0. In SImode the negation
  // of INT_MIN wraps to itself, and adding it is the same as subtracting it.
  check_binary({
      {MINUS, DImode, x, ci(INT_MIN), "null"},
      {MINUS, DImode, x, ci(-5), "(plus:DI (reg:DI 100) 5)"},
      {MINUS, DImode, bin(PLUS, DImode, x, y), ci(INT_MIN), "null"},
      {MINUS, DImode, bin(PLUS, DImode, x, ci(1)), ci(INT_MIN),
       "(plus:DI (reg:DI 100) (const_double -2147483647 0))"},
      {MINUS, SImode, reg(102), ci(INT_MIN), "(plus:SI (reg:SI 102) -2147483648)"},
  });
  // The builder must return an expression even when the negated constant cannot be written, so it
  // keeps the MINUS form.
  EXPECT_EQ(show(cse_gen_binary(MINUS, DImode, x, ci(INT_MIN))),
            "(minus:DI (reg:DI 100) -2147483648)");
}

TEST_F(SimplifyTest, ProductQuotientAndRemainderIdentities) {
  rtx x = reg(100);
  rtx vol = mem(SImode, reg(101));
  // A volatile access has a side effect that must survive. So vol * 0, 0 / vol and vol % 1 stay
  // unfolded, although the same forms with a plain register give 0.
  set_mem_volatile(vol, true);
  rtx fx = reg(110, DFmode);
  // Unsigned division and remainder by 8 become a shift by 3 and a mask of 7. The signed ones
  // stay, because -1 / 8 is 0 while an arithmetic shift gives -1, and -1 % 8 is -1 while the mask
  // gives 7. A float times zero stays too: the result is a NaN for an infinite or NaN operand, and
  // minus zero for a negative one.
  check_binary({
      {MULT, SImode, x, ci(-1), "(neg:SI (reg:SI 100))"},
      {MULT, SImode, x, ci(0), "0"},
      {MULT, SImode, vol, ci(0), "null"},
      {MULT, SImode, x, ci(1), "(reg:SI 100)"},
      {MULT, SImode, x, ci(6), "null"},
      {MULT, DFmode, fx, cfloat("2.0"), "(plus:DF (reg:DF 110) (reg:DF 110))"},
      {MULT, DFmode, fx, cfloat("-1.0"), "(neg:DF (reg:DF 110))"},
      {MULT, DFmode, fx, const_tiny_rtx[0][DFmode], "null"},
      {MULT, DFmode, fx, const_tiny_rtx[1][DFmode], "(reg:DF 110)"},
      {MULT, DFmode, fx, cfloat("3.0"), "null"},
      {UDIV, SImode, x, ci(8), "(lshiftrt:SI (reg:SI 100) 3)"},
      {UDIV, SImode, x, ci(1), "(reg:SI 100)"},
      {DIV, SImode, x, ci(1), "(reg:SI 100)"},
      {DIV, SImode, x, ci(8), "null"},
      {DIV, SImode, ci(0), x, "0"},
      {DIV, SImode, ci(0), vol, "null"},
      {DIV, DFmode, const_tiny_rtx[0][DFmode], fx, "null"},
      {DIV, DFmode, fx, cfloat("4.0"), "null"},
      {UMOD, SImode, x, ci(8), "(and:SI (reg:SI 100) 7)"},
      {UMOD, SImode, x, ci(1), "0"},
      {MOD, SImode, x, ci(1), "0"},
      {MOD, SImode, ci(0), x, "0"},
      {MOD, SImode, vol, ci(1), "null"},
      {MOD, SImode, x, ci(8), "null"},
  });
  // Fast math permits x / 4 to become x * 0.25 and zero products to vanish. Division by zero is
  // still refused, as there is no reciprocal to multiply by.
  flag_fast_math = 1;
  check_binary({
      {MULT, DFmode, fx, const_tiny_rtx[0][DFmode], "(const_double:DF 0)"},
      {DIV, DFmode, fx, cfloat("4.0"), "(mult:DF (reg:DF 110) (const_double:DF 0.25))"},
      {DIV, DFmode, fx, const_tiny_rtx[0][DFmode], "null"},
      {DIV, DFmode, const_tiny_rtx[0][DFmode], fx, "(const_double:DF 0)"},
  });
}

TEST_F(SimplifyTest, LogicalShiftAndMinMaxIdentities) {
  rtx x = reg(100), y = reg(101);
  // Built around the same object x. In these identities x ^ x folds while x against a second
  // reg(100) does not, so the operands must be one shared object and not just look alike.
  rtx nx = un(NOT, SImode, x);
  // All-ones and extreme constants are judged in the width of the mode. In QImode 255 is all ones,
  // so x & 255 is x and x | 255 is 255, while in SImode x & 255 stays. For signed QImode 128 is
  // the smallest value, so SMIN with it is 128, just as SMAX with 127 is 127.
  check_binary({
      {IOR, SImode, x, ci(0), "(reg:SI 100)"},
      {IOR, SImode, x, ci(-1), "-1"},
      {IOR, QImode, reg(100, QImode), ci(255), "255"},
      {IOR, SImode, x, x, "(reg:SI 100)"},
      {IOR, SImode, nx, x, "-1"},
      {IOR, SImode, x, nx, "-1"},
      {IOR, SImode, x, y, "null"},
      {XOR, SImode, x, ci(0), "(reg:SI 100)"},
      {XOR, SImode, x, ci(-1), "(not:SI (reg:SI 100))"},
      {XOR, SImode, x, x, "0"},
      {XOR, SImode, x, reg(100), "null"},
      {AND, SImode, x, ci(0), "0"},
      {AND, SImode, x, ci(-1), "(reg:SI 100)"},
      {AND, QImode, reg(100, QImode), ci(255), "(reg:QI 100)"},
      {AND, SImode, x, x, "(reg:SI 100)"},
      {AND, SImode, x, nx, "0"},
      {AND, SImode, x, ci(255), "null"},
      {ROTATE, SImode, ci(-1), x, "-1"},
      {ROTATERT, QImode, ci(255), x, "255"},
      {ROTATE, SImode, x, ci(0), "(reg:SI 100)"},
      {ASHIFT, SImode, x, ci(0), "(reg:SI 100)"},
      {LSHIFTRT, SImode, ci(0), x, "0"},
      {ASHIFTRT, SImode, x, y, "null"},
      {SMIN, SImode, x, ci(INT_MIN), "-2147483648"},
      {SMIN, QImode, reg(100, QImode), ci(128), "128"},
      {SMIN, SImode, x, x, "(reg:SI 100)"},
      {SMAX, SImode, x, ci(INT_MAX), "2147483647"},
      {SMAX, QImode, reg(100, QImode), ci(127), "127"},
      {SMAX, SImode, x, ci(5), "null"},
      {UMIN, SImode, x, ci(0), "0"},
      {UMIN, SImode, x, x, "(reg:SI 100)"},
      {UMAX, SImode, x, ci(-1), "-1"},
      {UMAX, SImode, x, ci(0), "null"},
      {COMPARE, SImode, x, y, "null"},
  });
  // In a condition-code mode, x ^ x and x & ~x stay.
  rtx cc = reg(67, CCmode);
  EXPECT_EQ(show(simplify_binary_operation(XOR, CCmode, cc, cc)), "null");
}

// The builder tries to simplify first, so 12 & 10 is simply 8. Otherwise it creates the expression
// in a fixed operand order, with constants and symbols second for commutative operations and with
// x - 3 written as x + -3. MINUS with a constant first keeps its order, since swapping would
// change the value.
TEST_F(SimplifyTest, CanonicalBinaryBuilder) {
  rtx x = reg(100);
  rtx s = sym("s");
  EXPECT_EQ(show(cse_gen_binary(PLUS, SImode, ci(3), x)), "(plus:SI (reg:SI 100) 3)");
  EXPECT_EQ(show(cse_gen_binary(PLUS, SImode, s, x)), "(plus:SI (reg:SI 100) (symbol_ref:SI s))");
  EXPECT_EQ(show(cse_gen_binary(MINUS, SImode, x, ci(3))), "(plus:SI (reg:SI 100) -3)");
  EXPECT_EQ(show(cse_gen_binary(MINUS, SImode, ci(3), x)), "(minus:SI 3 (reg:SI 100))");
  EXPECT_EQ(show(cse_gen_binary(MULT, SImode, bin(PLUS, SImode, x, x), x)),
            "(mult:SI (plus:SI (reg:SI 100) (reg:SI 100)) (reg:SI 100))");
  EXPECT_EQ(show(cse_gen_binary(AND, SImode, x, reg(101))), "(and:SI (reg:SI 100) (reg:SI 101))");
  EXPECT_EQ(show(cse_gen_binary(AND, SImode, ci(12), ci(10))), "8");
  // An object goes after an expression.
  EXPECT_EQ(show(cse_gen_binary(IOR, SImode, x, un(NOT, SImode, reg(101)))),
            "(ior:SI (not:SI (reg:SI 101)) (reg:SI 100))");
}

// One row of a comparison table. The mode is that of the operands, not of the result, and it
// decides how a const_int is read.
struct relational_case {
  rtx_code code;
  machine_mode mode;
  rtx op0;
  rtx op1;
  const char *expected;
};

void check_relational(const std::vector<relational_case> &cases) {
  for (const relational_case &c : cases) {
    SCOPED_TRACE(std::string(rtx_name[c.code]) + " in " + mode_name[c.mode] + " " + show(c.op0) +
                 " " + show(c.op1));
    rtx r = simplify_relational_operation(c.code, c.mode, c.op0, c.op1);
    // A comparison yields one of two shared objects or nothing. The text check below could not
    // notice an equal copy of true or false, so the pointer is checked first.
    EXPECT_TRUE(r == nullptr || r == const_true_rtx || r == const0_rtx);
    EXPECT_EQ(show(r), c.expected);
  }
}

// Signed and unsigned codes read the same bits differently: in QImode 255 is below 0 for LT but
// not for LTU, and -1 and 255 are equal. In double words the high words are compared first and the
// low words then count as unsigned, so (5, -1) is less than (-1, -1). The value (INT_MIN, 0) is
// 2^31 and so positive. A COMPARE tested against zero is taken apart, and its own operands are
// compared.
TEST_F(SimplifyTest, RelationalOnIntegerConstants) {
  check_relational({
      {LT, SImode, ci(-1), ci(0), "1"},
      {LTU, SImode, ci(-1), ci(0), "0"},
      {GTU, SImode, ci(-1), ci(0), "1"},
      {LTU, QImode, ci(255), ci(0), "0"},
      {LT, QImode, ci(255), ci(0), "1"},
      {GE, QImode, ci(127), ci(128), "1"},
      {GEU, QImode, ci(127), ci(128), "0"},
      // One QImode value written two ways.
      {EQ, QImode, ci(-1), ci(255), "1"},
      {LT, QImode, ci(-1), ci(255), "0"},
      {LE, QImode, ci(-1), ci(255), "1"},
      {LTU, HImode, ci(-1), ci(65535), "0"},
      {LT, SImode, ci(INT_MIN), ci(INT_MAX), "1"},
      {LTU, SImode, ci(INT_MIN), ci(INT_MAX), "0"},
      {GEU, SImode, ci(5), ci(5), "1"},
      {GTU, SImode, ci(5), ci(5), "0"},
      {NE, SImode, ci(5), ci(6), "1"},
      {LT, DImode, cdouble(INT_MIN, 0), ci(0), "0"},
      {GT, DImode, cdouble(INT_MIN, 0), ci(0), "1"},
      {LTU, DImode, cdouble(0, 1), ci(-1), "1"},
      {LT, DImode, cdouble(0, 1), ci(-1), "0"},
      {LT, DImode, cdouble(5, -1), cdouble(-1, -1), "1"},
      {EQ, VOIDmode, cdouble(5, 7), cdouble(5, 7), "1"},
      {LEU, VOIDmode, ci(-1), cdouble(0, 1), "0"},
      // A const_int is its sign-extended value in a double-word mode.
      {EQ, DImode, ci(-1), cdouble(-1, 0), "0"},
      {GTU, DImode, ci(-1), cdouble(-1, 0), "1"},
      {LTU, DImode, ci(5), ci(-5), "1"},
      {EQ, SImode, bin(COMPARE, SImode, ci(3), ci(3)), ci(0), "1"},
      {GT, SImode, bin(COMPARE, SImode, ci(3), ci(4)), ci(0), "0"},
  });
}

TEST_F(SimplifyTest, RelationalOnFloatConstants) {
  // The NaN is put together by hand, field by field, from its two words. Its high word has all
  // exponent bits and the top fraction bit set, which IEEE double format defines as a quiet NaN.
  rtx nan = rtx_alloc(CONST_DOUBLE);
  put_mode(nan, DFmode);
  const_double_memory(nan) = const0_rtx;
  const_double_chain_next(nan) = nullptr;
  set_const_double_real_value(nan, real_value_from_words(0, 0x7ff80000u));
  rtx fx = reg(110, DFmode);
  // Comparisons with a NaN are false except NE, even for one object compared with itself. For the
  // same reason a float register compared with itself is not folded: it might hold a NaN. Minus
  // zero equals zero.
  check_relational({
      {LT, DFmode, cfloat("1.0"), cfloat("2.0"), "1"},
      {LTU, DFmode, cfloat("1.0"), cfloat("2.0"), "1"},
      {GE, DFmode, cfloat("1.0"), cfloat("2.0"), "0"},
      {EQ, DFmode, cfloat("-0.0"), cfloat("0.0"), "1"},
      {EQ, DFmode, nan, nan, "0"},
      {NE, DFmode, nan, nan, "1"},
      {LT, DFmode, nan, cfloat("1.0"), "0"},
      {GE, DFmode, nan, cfloat("1.0"), "0"},
      {EQ, DFmode, fx, fx, "null"},
  });
  flag_fast_math = 1;
  check_relational({{EQ, DFmode, fx, fx, "1"}});
}

TEST_F(SimplifyTest, RelationalOnOtherOperands) {
  rtx x = reg(100);
  // The frame pointer plus a small offset is known not to be zero, so EQ folds to false and NE to
  // true. The argument pointer is treated this way when an offset is added, but not when it stands
  // alone.
  rtx fp8 = bin(PLUS, SImode, frame_pointer_rtx, ci(8));
  rtx lab = gen_rtx(LABEL_REF, SImode, static_cast<rtx>(nullptr));
  // Unsigned bounds decide some comparisons with an unknown register: nothing is below 0 and
  // nothing is above the largest value. In QImode that value is recognized when written as 255 but
  // not as -1. In the last rows (x + 4) - (x + 2) is 2, so LT is false and GT is true; an unsigned
  // order does not follow from the sign of a difference.
  check_relational({
      {EQ, SImode, x, x, "1"},
      {LT, SImode, x, x, "0"},
      {GEU, SImode, x, x, "1"},
      {EQ, SImode, fp8, ci(0), "0"},
      {NE, SImode, fp8, ci(0), "1"},
      {EQ, SImode, stack_pointer_rtx, ci(0), "0"},
      {EQ, SImode, virtual_stack_vars_rtx, ci(0), "0"},
      {EQ, SImode, bin(PLUS, SImode, arg_pointer_rtx, ci(4)), ci(0), "0"},
      {EQ, SImode, arg_pointer_rtx, ci(0), "null"},
      {NE, SImode, sym("s"), ci(0), "null"},
      {EQ, SImode, lab, x, "0"},
      {GEU, SImode, x, ci(0), "1"},
      {LTU, SImode, x, ci(0), "0"},
      {LEU, SImode, x, ci(-1), "1"},
      {GTU, SImode, x, ci(-1), "0"},
      {GTU, QImode, reg(100, QImode), ci(255), "0"},
      {LEU, QImode, reg(100, QImode), ci(-1), "null"},
      {LT, SImode, x, ci(0), "null"},
      {EQ, CCmode, reg(67, CCmode), ci(0), "null"},
      // The difference of the operands is compared with zero, for signed
      // comparisons only.
      {LT, SImode, bin(PLUS, SImode, x, ci(4)), bin(PLUS, SImode, x, ci(2)), "0"},
      {GT, SImode, bin(PLUS, SImode, x, ci(4)), bin(PLUS, SImode, x, ci(2)), "1"},
      {LTU, SImode, bin(PLUS, SImode, x, ci(4)), bin(PLUS, SImode, x, ci(2)), "null"},
  });
}

// One row of a ternary table. The mode of the first operand is given apart from the result mode
// because a constant operand has none, and the extractions depend on its width.
struct ternary_case {
  rtx_code code;
  machine_mode mode;
  machine_mode op0_mode;
  rtx op0, op1, op2;
  const char *expected;
};

TEST_F(SimplifyTest, TernaryForms) {
  rtx a = reg(100), b = reg(101);
  // For the extractions op1 is the field width and op2 its position from the lowest bit: 4 bits at
  // bit 4 of 0x1234 are 3, and 8 bits at bit 8 are 0x12 = 18. SIGN_EXTRACT copies the top bit of
  // the field, so 0xf gives -1 but 7 stays 7. A field with no bits, a negative position or an end
  // past the operand, such as 4 bits at bit 30, is refused. IF_THEN_ELSE takes the first arm for
  // any nonzero constant.
  std::vector<ternary_case> cases = {
      {ZERO_EXTRACT, SImode, SImode, ci(0x1234), ci(4), ci(4), "3"},
      {SIGN_EXTRACT, SImode, SImode, ci(0xf0), ci(4), ci(4), "-1"},
      {SIGN_EXTRACT, SImode, SImode, ci(0x70), ci(4), ci(4), "7"},
      {ZERO_EXTRACT, SImode, SImode, ci(-1), ci(32), ci(0), "-1"},
      {ZERO_EXTRACT, SImode, SImode, ci(INT_MIN), ci(1), ci(31), "1"},
      {SIGN_EXTRACT, QImode, QImode, ci(0x80), ci(8), ci(0), "-128"},
      {ZERO_EXTRACT, QImode, QImode, ci(0x80), ci(8), ci(0), "128"},
      {ZERO_EXTRACT, VOIDmode, SImode, ci(0x1234), ci(8), ci(8), "18"},
      {ZERO_EXTRACT, SImode, SImode, ci(0x12), ci(4), ci(30), "null"},
      {ZERO_EXTRACT, SImode, SImode, a, ci(4), ci(4), "null"},
      {ZERO_EXTRACT, DImode, SImode, ci(5), ci(4), ci(0), "null"},
      // A field outside the host word of a wider constant is not folded.
      {ZERO_EXTRACT, SImode, DImode, ci(5), ci(4), ci(32), "null"},
      {SIGN_EXTRACT, SImode, DImode, ci(-1), ci(8), ci(40), "null"},
      {ZERO_EXTRACT, SImode, DImode, ci(5), ci(33), ci(0), "null"},
      {ZERO_EXTRACT, SImode, SImode, ci(5), ci(0), ci(4), "null"},
      {ZERO_EXTRACT, SImode, SImode, ci(5), ci(4), ci(-1), "null"},
      {IF_THEN_ELSE, SImode, SImode, ci(0), a, b, "(reg:SI 101)"},
      {IF_THEN_ELSE, SImode, SImode, ci(1), a, b, "(reg:SI 100)"},
      {IF_THEN_ELSE, SImode, SImode, ci(-5), a, b, "(reg:SI 100)"},
      {IF_THEN_ELSE, SImode, SImode, reg(102), a, b, "null"},
  };
  for (const ternary_case &c : cases) {
    SCOPED_TRACE(std::string(rtx_name[c.code]) + " " + show(c.op0) + " " + show(c.op1) + " " +
                 show(c.op2));
    EXPECT_EQ(show(simplify_ternary_operation(c.code, c.mode, c.op0_mode, c.op0, c.op1, c.op2)),
              c.expected);
  }
}

TEST_F(SimplifyTest, FloatFoldsLeaveNoRecoveryPointArmed) {
  // A trap after a fold must not jump back into a finished fold: the
  // handler stack reports no recovery point.
  jmp_buf outer, old;
  // One arithmetic fold and one comparison run first, since both evaluate floats and either could
  // leave a recovery point behind.
  simplify_binary_operation(PLUS, DFmode, cfloat("1"), cfloat("2"));
  simplify_relational_operation(LT, DFmode, cfloat("1"), cfloat("2"));
  EXPECT_EQ(push_float_handler(outer, old), 0);
  // Passes back the 0 that the push is expected to return. The jump buffer is a local, so it must
  // not stay armed once this function has returned.
  pop_float_handler(0, old);
}

using SimplifyDeathTest = SimplifyTest;

// GoogleTest runs suites whose names end in DeathTest before the others, and the alias gives this
// one such a name while keeping the same fixture.
TEST_F(SimplifyDeathTest, ComparisonCodesAndUnknownCodesAbort) {
  // In this style the child process starts the test program again and reruns this test up to the
  // dying statement, so the fixture's setup is repeated there.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Each call hands an entry point a code of the wrong kind: a comparison or a unary code to the
  // binary one, and PLUS to the ternary and relational ones. They must abort and not return null,
  // because null means a valid operation that does not simplify.
  EXPECT_DEATH(simplify_binary_operation(EQ, SImode, reg(100), reg(101)), "");
  EXPECT_DEATH(simplify_binary_operation(NEG, SImode, reg(100), reg(101)), "");
  EXPECT_DEATH(simplify_ternary_operation(PLUS, SImode, SImode, ci(1), ci(2), ci(3)), "");
  EXPECT_DEATH(simplify_relational_operation(PLUS, SImode, ci(1), ci(2)), "");
}

} // namespace
