// Scalar constants: the shared const_double objects and the writers of one
// integer or floating constant.

#include "output-fixture.h"

#include "base/services.h"
#include "output/varasm.h"
#include "real/real.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "tree/tree.h"

namespace output_test {
namespace {

// Makes each test run as if inside a function. The base SetUp goes first because the declaration
// needs int_type and the obstacks.
struct ConstantTest : OutputTest {
  void SetUp() override {
    OutputTest::SetUp();
    // The chain is kept only while a function is compiled.
    current_function_decl = build_decl(function_decl, get_identifier("f"), int_type);
  }
};

// A narrow value isn't forced to one sign: 0x80 in QImode stays 128, while 0xffffff80 gives -128.
// A DImode pair fits a const_int when the high word only repeats the sign of the low one, as in 5
// with 0 or 0xffffffff with -1.
TEST_F(ConstantTest, NarrowIntegersBecomeConstInts) {
  struct {
    uint32_t low;
    int32_t high;
    machine_mode mode;
    host_wide_int value;
  } cases[] = {
      {0xffffffffu, 0, SImode, -1},
      {0x80, 0, QImode, 128},
      {0xffffff80u, 0, QImode, -128},
      {0xff, 0, HImode, 255},
      {5, 0, DImode, 5},
      {0xffffffffu, -1, DImode, -1},
      {0x7fffffff, 0, SImode, 0x7fffffff},
  };
  for (auto &c : cases) {
    rtx x = immed_double_const(static_cast<host_wide_int>(c.low), c.high, c.mode);
    ASSERT_EQ(get_code(x), CONST_INT) << c.low;
    EXPECT_EQ(intval(x), c.value) << c.low;
  }
}

// The pair 0, 1 is 2^32, which one word can't hold. Equal pairs return the same object until
// clear_const_double_mem empties the chain; the old object then has cc0_rtx as its memory and is
// no longer found.
TEST_F(ConstantTest, DoubleWordIntegersAreSharedWithinAFunction) {
  rtx a = immed_double_const(0, 1, DImode);
  ASSERT_EQ(get_code(a), CONST_DOUBLE);
  EXPECT_EQ(get_mode(a), VOIDmode);
  EXPECT_EQ(const_double_memory(a), const0_rtx);
  EXPECT_EQ(immed_double_const(0, 1, DImode), a);
  clear_const_double_mem();
  EXPECT_EQ(const_double_memory(a), cc0_rtx);
  EXPECT_NE(immed_double_const(0, 1, DImode), a);
}

TEST_F(ConstantTest, OutsideAFunctionNothingIsShared) {
  current_function_decl = nullptr;
  rtx a = immed_double_const(0, 2, DImode);
  EXPECT_NE(immed_double_const(0, 2, DImode), a);
}

// Minus zero compares equal to zero, so sharing has to look at the sign as well. The shared entry
// is chosen by the requested mode, not by the mode the number was parsed in.
TEST_F(ConstantTest, RealConstantsUseTheSharedZeroAndOne) {
  EXPECT_EQ(immed_real_const_1(ereal_atof("0", DFmode), DFmode), const_tiny_rtx[0][DFmode]);
  EXPECT_EQ(immed_real_const_1(ereal_atof("1", DFmode), SFmode), const_tiny_rtx[1][SFmode]);
  rtx minus_zero = immed_real_const_1(ereal_atof("-0", DFmode), DFmode);
  EXPECT_NE(minus_zero, const_tiny_rtx[0][DFmode]);
  EXPECT_EQ(get_code(minus_zero), CONST_DOUBLE);
  rtx two = immed_real_const_1(ereal_atof("2.5", DFmode), DFmode);
  EXPECT_EQ(get_mode(two), DFmode);
  EXPECT_EQ(ereal_cmp(const_double_real_value(two), ereal_atof("2.5", DFmode)), 0);
}

// The result is 1 when a directive was written. Size 3 has none, so the call returns 0 and leaves
// nothing in the text.
TEST_F(ConstantTest, IntegersAreWrittenBySize) {
  rtx sym = gen_rtx(SYMBOL_REF, SImode, "x");
  EXPECT_EQ(assemble_integer(gen_const_int(1), 1, 0), 1);
  EXPECT_EQ(assemble_integer(gen_const_int(-2), 2, 0), 1);
  EXPECT_EQ(assemble_integer(sym, 4, 0), 1);
  EXPECT_EQ(assemble_integer(sym, 3, 0), 0);
  std::string s = text();
  EXPECT_EQ(s, "\t.byte\t1\n\t.half\t-2\n\t.word\tx\n");
}

// The low word is 2 and the high word 1, so big-endian output starts with 1 and little-endian with
// 2. With mask_64bit set, a single .dword replaces the pair.
TEST_F(ConstantTest, DoubleWordsFollowTheWordOrder) {
  rtx v = immed_double_const(2, 1, DImode);
  assemble_integer(v, 8, 1);
  EXPECT_EQ(text(), "\t.word\t1\n\t.word\t2\n");
  target_flags &= ~mask_big_endian;
  assemble_integer(v, 8, 1);
  EXPECT_EQ(text(), "\t.word\t2\n\t.word\t1\n");
  target_flags |= mask_64bit;
  assemble_integer(gen_const_int(7), 8, 1);
  EXPECT_EQ(text(), "\t.dword\t7\n");
}

// The decimal remark stays on the first line written, whichever half of the double that is. XFmode
// has no writer and ends the process, hence the death test.
TEST_F(ConstantTest, RealsGoThroughTheTargetWriters) {
  assemble_real(ereal_atof("1.5", DFmode), DFmode);
  EXPECT_EQ(text(), "\t.word\t0x3ff80000\t\t# 1.5\n\t.word\t0x00000000\n");
  assemble_real(ereal_atof("1.5", DFmode), SFmode);
  EXPECT_EQ(text(), "\t.word\t0x3fc00000\t\t# 1.5 (float)\n");
  target_flags &= ~mask_big_endian;
  assemble_real(ereal_atof("1.5", DFmode), DFmode);
  EXPECT_EQ(text(), "\t.word\t0x00000000\t\t# 1.5\n\t.word\t0x3ff80000\n");
  EXPECT_DEATH(assemble_real(dconst1, XFmode), "");
}

} // namespace
} // namespace output_test
