// The rtx cost table by processor model and word size.

#include <vector>

#include "regalloc/regclass.h"
#include "target/target.h"
#include "rtl/rtl_algebra_util.h"
#include "target/mips-options.h"

using namespace rtl_algebra_test;

namespace {

// Prices hand-built expressions with rtx_cost and compares the results with tables of expected
// figures. The answer depends on the globals target_flags and target_cpu, so the fixture saves
// them, starts each test from a big-endian 32-bit setup with the default processor, and restores
// them at the end. Tests that need one setup hand their table to check_costs; those that compare
// processors or word sizes switch the globals between calls inside their own loops. Many figures
// fit 4n - 2 for n instructions: 2 is one instruction, 6 is two and 14 is four.
class RtxCostTest : public ::testing::Test {
protected:
  void SetUp() override {
    start_function();
    saved_flags = target_flags;
    saved_cpu = target_cpu;
    target_flags = mask_big_endian;
    target_cpu = processor_default;
  }
  void TearDown() override {
    target_flags = saved_flags;
    target_cpu = saved_cpu;
  }
  int saved_flags = 0;
  int32_t saved_cpu = 0;
};

struct cost_case {
  rtx x;
  int expected;
};

// Prices every expression as an operand of a SET under whatever flags and processor are current.
// The trace prints the expression, which identifies the failing row.
void check_costs(const std::vector<cost_case> &cases) {
  for (const cost_case &c : cases) {
    SCOPED_TRACE(show(c.x));
    EXPECT_EQ(rtx_cost(c.x, SET), c.expected);
  }
}

TEST_F(RtxCostTest, Registers) {
  // The user-variable mark makes hard register 16 free but leaves pseudo 80 at 1, so the mark
  // counts for the hard register alone.
  rtx user16 = reg(16);
  set_reg_user_variable(user16, true);
  rtx user_pseudo = reg(80);
  set_reg_user_variable(user_pseudo, true);
  check_costs({
      {reg(72), 1},
      {user_pseudo, 1},
      {stack_pointer_rtx, 0},
      {frame_pointer_rtx, 0},
      {arg_pointer_rtx, 0},
      {reg(29, DImode), 0},
      {virtual_stack_vars_rtx, 0},
      {reg(71), 0},
      {user16, 0},
      {reg(4), 1},
      {reg(32, SFmode), 1},
  });
  // The entry is forced to 1 so that the result does not hang on earlier register setup. EXPECT_EQ
  // carries on after a failure, so the old value is put back either way; an ASSERT here would leak
  // the change into later tests.
  char saved = fixed_regs[26];
  fixed_regs[26] = 1;
  EXPECT_EQ(rtx_cost(reg(26), SET), 0);
  fixed_regs[26] = saved;
  saved = global_regs[20];
  global_regs[20] = 1;
  EXPECT_EQ(rtx_cost(reg(20), SET), 0);
  global_regs[20] = saved;
}

TEST_F(RtxCostTest, OperandsAddOnlyOutsideTheCodesPricedWhole) {
  rtx x = reg(72), y = reg(73);
  // Stands both for the empty operand lists of the asm and for the empty PARALLEL, which costs its
  // base 2 with nothing to add.
  rtvec no_operands = nullptr;
  rtx asm_op = gen_rtx(ASM_OPERANDS, SImode, "", "=r", 0, no_operands, no_operands, "f.c", 1);
  // A SET costs 2 plus its operands: two registers give 2 + 1 + 1 = 4, and a PLUS source gives 2 +
  // 1 + 2 = 5. The PLUS itself is priced whole at 2, without its register. A USE adds no base, so
  // it costs just its operand.
  check_costs({
      {nullptr, 0},
      {bin(PLUS, SImode, x, ci(4)), 2},
      {bin(SET, VOIDmode, x, y), 4},
      {bin(SET, VOIDmode, x, bin(PLUS, SImode, y, ci(4))), 5},
      {un(USE, VOIDmode, x), 1},
      {asm_op, 1000},
      {bin(SET, VOIDmode, x, asm_op), 1003},
      {gen_rtx(PARALLEL, VOIDmode, gen_rtvec(2, bin(SET, VOIDmode, x, y), un(USE, VOIDmode, y))),
       2 + 4 + 1},
      {un(STRICT_LOW_PART, VOIDmode, x), 3},
      {gen_rtx(PARALLEL, VOIDmode, no_operands), 2},
  });
}

TEST_F(RtxCostTest, ArithmeticByProcessorModel) {
  rtx x = reg(72), y = reg(73);
  rtx fx = reg(80, SFmode), fy = reg(81, SFmode);
  rtx dx = reg(82, DFmode), dy = reg(83, DFmode);
  struct by_cpu {
    rtx x;
    int r3000, r6000, r4000, other;
  };
  // Multiplying by 8 costs as much as by a register, so no discount is given for a power of two.
  // UMOD costs the integer figure even in DFmode, whereas MOD in DFmode takes the floating-point
  // one.
  std::vector<by_cpu> cases = {
      {bin(MULT, SImode, x, y), 46, 66, 38, 38},
      {bin(MULT, SImode, x, ci(8)), 46, 66, 38, 38},
      {bin(MULT, DImode, reg(84, DImode), reg(85, DImode)), 46, 66, 38, 38},
      {bin(MULT, SFmode, fx, fy), 14, 18, 26, 26},
      {bin(MULT, DFmode, dx, dy), 18, 22, 30, 30},
      {bin(DIV, SFmode, fx, fy), 46, 58, 90, 90},
      {bin(DIV, DFmode, dx, dy), 74, 62, 142, 142},
      {bin(MOD, DFmode, dx, dy), 74, 62, 142, 142},
      {bin(DIV, SImode, x, y), 138, 150, 274, 274},
      {bin(MOD, SImode, x, y), 138, 150, 274, 274},
      {bin(UDIV, SImode, x, y), 138, 150, 274, 274},
      {bin(UMOD, DFmode, dx, dy), 138, 150, 274, 274},
      {bin(PLUS, SFmode, fx, fy), 6, 10, 22, 22},
      {bin(MINUS, DFmode, dx, dy), 6, 10, 22, 22},
      {bin(PLUS, SImode, x, y), 2, 2, 2, 2},
  };
  for (const by_cpu &c : cases) {
    SCOPED_TRACE(show(c.x));
    target_cpu = processor_r3000;
    EXPECT_EQ(rtx_cost(c.x, SET), c.r3000);
    target_cpu = processor_r6000;
    EXPECT_EQ(rtx_cost(c.x, SET), c.r6000);
    target_cpu = processor_r4000;
    EXPECT_EQ(rtx_cost(c.x, SET), c.r4000);
    target_cpu = processor_default;
    EXPECT_EQ(rtx_cost(c.x, SET), c.other);
  }
}

TEST_F(RtxCostTest, DoubleWordOperationsByWordSize) {
  rtx dx = reg(84, DImode), dy = reg(85, DImode);
  rtx x = reg(72), y = reg(73);
  struct by_words {
    rtx x;
    int four_bytes, eight_bytes;
  };
  // With four-byte words a DImode sum counts as four instructions (14), a logical operation as two
  // (6), and a shift by a register as twelve (46) against four by a constant. The SUBREG rows that
  // move DFmode bits to an integer mode fit 2 + size / word instructions: SImode gives 2 + 1 = 3,
  // cost 10, and with eight-byte words 4 / 8 rounds down to 0, cost 6.
  std::vector<by_words> cases = {
      {bin(PLUS, DImode, dx, dy), 14, 2},
      {bin(MINUS, DImode, dx, dy), 14, 2},
      {un(NEG, DImode, dx), 14, 2},
      {un(NEG, SImode, x), 2, 2},
      {un(NOT, DImode, dx), 6, 2},
      {bin(AND, DImode, dx, dy), 6, 2},
      {bin(IOR, SImode, x, y), 2, 2},
      {bin(XOR, DImode, dx, dy), 6, 2},
      {bin(ASHIFT, DImode, dx, ci(3)), 14, 2},
      {bin(LSHIFTRT, DImode, dx, x), 46, 2},
      {bin(ASHIFTRT, SImode, x, y), 2, 2},
      {un(ABS, SFmode, reg(80, SFmode)), 2, 2},
      {un(ABS, DFmode, reg(82, DFmode)), 2, 2},
      {un(ABS, SImode, x), 14, 14},
      {un(FFS, SImode, x), 22, 22},
      {gen_rtx(SUBREG, SImode, reg(82, DFmode), 0), 10, 6},
      {gen_rtx(SUBREG, DImode, reg(82, DFmode), 0), 14, 10},
      {gen_rtx(SUBREG, SImode, dx, 1), 2, 2},
      {gen_rtx(SUBREG, SFmode, reg(82, DFmode), 0), 2, 2},
  };
  for (const by_words &c : cases) {
    SCOPED_TRACE(show(c.x));
    // Sets the flags in full, because the previous round left mask_64bit on.
    target_flags = mask_big_endian;
    EXPECT_EQ(rtx_cost(c.x, SET), c.four_bytes);
    target_flags = mask_big_endian | mask_64bit;
    EXPECT_EQ(rtx_cost(c.x, SET), c.eight_bytes);
  }
}

TEST_F(RtxCostTest, MemoryReferences) {
  rtx r = reg(72);
  rtx s = sym("s");
  struct by_words {
    rtx x;
    int four_bytes, eight_bytes;
  };
  // An address is cheap when it is a register, or an offset that fits 16 signed bits: 8 and -32768
  // pass, 40000 does not and doubles the cost from one instruction to two. A DImode reference on
  // four-byte words costs 14 whatever the address, as the wide access gets no cheap form.
  std::vector<by_words> cases = {
      {mem(SImode, r), 2, 2},
      {mem(SImode, bin(PLUS, SImode, r, ci(8))), 2, 2},
      {mem(SImode, bin(PLUS, SImode, r, ci(40000))), 6, 6},
      {mem(SImode, ci(-32768)), 2, 2},
      {mem(SImode, s), 6, 6},
      {mem(SImode, bin(LO_SUM, SImode, r, s)), 6, 6},
      {mem(DImode, r), 14, 2},
      {mem(DImode, bin(PLUS, SImode, r, ci(8))), 14, 2},
      {mem(DImode, ci(16)), 14, 2},
      {mem(DImode, s), 14, 6},
      {mem(DImode, bin(LO_SUM, SImode, r, s)), 14, 6},
      {mem(DFmode, r), 14, 2},
  };
  for (const by_words &c : cases) {
    SCOPED_TRACE(show(c.x));
    target_flags = mask_big_endian;
    EXPECT_EQ(rtx_cost(c.x, SET), c.four_bytes);
    target_flags = mask_big_endian | mask_64bit;
    EXPECT_EQ(rtx_cost(c.x, SET), c.eight_bytes);
  }
}

TEST_F(RtxCostTest, Constants) {
  rtx marked = sym("marked");
  set_symbol_target_mark(marked, true);
  rtx plain = sym("plain");
  rtx lab = gen_rtx(LABEL_REF, SImode, static_cast<rtx>(nullptr));
  auto konst = [](rtx base, int offset) {
    return gen_rtx(CONST, SImode, bin(PLUS, SImode, base, ci(offset)));
  };
  // A marked symbol keeps its low cost of 2 while the added offset stays within -32768 to 32767,
  // so -32769 already costs 6. A floating or double-word constant costs 6 when one of its two
  // words is zero and 14 otherwise: 1.0 has a zero low word, 1.1 has none.
  check_costs({
      {ci(0), 0},
      {ci(123456789), 0},
      {lab, 6},
      {marked, 2},
      {plain, 6},
      {konst(marked, 8), 2},
      {konst(plain, 8), 6},
      {konst(marked, 40000), 6},
      {konst(marked, -32768), 2},
      {konst(marked, -32769), 6},
      {konst(lab, 4), 6},
      {gen_rtx(CONST, SImode, bin(MINUS, SImode, marked, lab)), 14},
      {cfloat("1.0"), 6},
      {cfloat("1.1"), 14},
      {cfloat("0.5", SFmode), 6},
      {cdouble(0, 1), 6},
      {cdouble(3, 5), 14},
  });
}

} // namespace
