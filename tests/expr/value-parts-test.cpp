// Low and high parts, real and imaginary halves and words of values, on
// targets of either byte order, with the real expander, address rule and
// register tables behind them.
#include <gtest/gtest.h>

#include "base/flags.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "output/varasm.h"
#include "real/real.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "tree/storage.h"
#include "tree/tree.h"

namespace {

// The target_flags bit that SetUp sets for the big-endian half of the cases; a clear bit gives
// little-endian.
constexpr int big_endian = 0x10000;

// The parameter is the byte order, true for big-endian. A test runs once per order and picks its
// expected number with big().
class ValueParts : public ::testing::TestWithParam<bool> {
protected:
  // The static guard keeps the one-time tables for the whole process, while flags and insn chain
  // are set again per case. target_flags must be written before override_options, which fills the
  // register tables for it.
  void SetUp() override {
    static bool started = false;
    if (!started) {
      init_obstacks();
      init_tree_codes();
      set_identifier_size(0);
      init_rtl();
      // A value forced into a register may need an operation's pattern.
      init_optabs();
      started = true;
    }
    target_flags = big() ? big_endian : 0;
    optimize = 0;
    reload_in_progress = 0;
    reload_completed = 0;
    reg_renumber = nullptr;
    // The register tables of the byte order.
    override_options();
    init_emit_once(1);
    init_emit();
  }
  // The flag is a global that one test raises, so it is cleared here for the cases that follow.
  void TearDown() override { rtx_equal_function_value_matters = 0; }

  bool big() const { return GetParam(); }
  // Small numbers such as 4 name hard registers and numbers from 80 up pseudos; a word of the
  // first normally comes back as a REG, a word of the second as a SUBREG.
  static rtx reg(machine_mode mode, int regno) { return gen_rtx(REG, mode, regno); }
  static rtx cint(int v) { return gen_const_int(v); }
  // The constant offset of a mem's address from base.
  static int offset_from(rtx mem, rtx base) {
    rtx addr = xexp(mem, 0);
    if (addr == base)
      return 0;
    // EXPECT, because ASSERT returns without a value and so cannot be used in a function returning
    // int.
    EXPECT_EQ(addr->code, PLUS);
    EXPECT_EQ(xexp(addr, 0), base);
    return intval(xexp(addr, 1));
  }
};

INSTANTIATE_TEST_SUITE_P(ByteOrder, ValueParts, ::testing::Bool(), [](const auto &info) {
  return info.param ? "BigEndian" : "LittleEndian";
});

TEST_P(ValueParts, LowpartOfConstIntsInQImode) {
  struct row {
    int value, expected;
    bool same;
  };
  // A value that fits in eight bits, signed or unsigned (-128 to 255), must come back as the same
  // rtx. Others are masked to their low byte: 1000 is 3 * 256 + 232 and gives 232, and -129 gives
  // 127.
  const row rows[] = {{255, 255, true}, {-1, -1, true},     {-128, -128, true},
                      {256, 0, false},  {-129, 127, false}, {1000, 232, false}};
  for (const row &r : rows) {
    rtx x = cint(r.value);
    rtx low = gen_lowpart_common(QImode, x);
    ASSERT_NE(low, nullptr) << r.value;
    EXPECT_EQ(intval(low), r.expected) << r.value;
    if (r.same) {
      EXPECT_EQ(low, x) << r.value;
    }
  }
  EXPECT_EQ(gen_lowpart_common(SImode, cint(1000))->code, CONST_INT);
  // High word 1 and low word 5 make 4294967301, which does not fit a 32-bit CONST_INT.
  rtx d = immed_double_const(5, 1, DImode);
  ASSERT_EQ(d->code, CONST_DOUBLE);
  EXPECT_EQ(intval(gen_lowpart_common(SImode, d)), 5);
  EXPECT_EQ(gen_lowpart_common(DImode, d), d);
  // TImode needs more words than an SImode register has, so there is no such part.
  EXPECT_EQ(gen_lowpart_common(TImode, reg(SImode, 80)), nullptr);
}

TEST_P(ValueParts, LowAndHighPartsOfMemory) {
  rtx base = reg(SImode, 80);
  rtx mem = gen_rtx(MEM, DImode, base);
  set_mem_volatile(mem, true);
  rtx low = gen_lowpart(SImode, mem);
  rtx high = gen_highpart(SImode, mem);
  EXPECT_EQ(offset_from(low, base), big() ? 4 : 0);
  EXPECT_EQ(offset_from(high, base), big() ? 0 : 4);
  EXPECT_EQ(low->mode, SImode);
  EXPECT_TRUE(mem_volatile(low));
  EXPECT_TRUE(mem_volatile(high));

  rtx word = gen_rtx(MEM, SImode, base);
  // The low byte of a four-byte word is its last byte, offset 3, on big-endian and its first on
  // little-endian.
  EXPECT_EQ(offset_from(gen_lowpart(QImode, word), base), big() ? 3 : 0);
  EXPECT_EQ(offset_from(gen_highpart(QImode, word), base), big() ? 0 : 3);
}

TEST_P(ValueParts, PartsOfRegisters) {
  // A DImode value in hard register 4 fills registers 4 and 5, so one of its words is just one of
  // those registers. A pseudo has no fixed place yet, and its words are named by SUBREG word
  // numbers.
  rtx hard = reg(DImode, 4);
  rtx low = gen_lowpart(SImode, hard);
  ASSERT_EQ(low->code, REG);
  EXPECT_EQ(reg_number(low), big() ? 5 : 4);
  rtx high = gen_highpart(SImode, hard);
  ASSERT_EQ(high->code, REG);
  EXPECT_EQ(reg_number(high), big() ? 4 : 5);

  rtx pseudo = reg(DImode, 80);
  rtx plow = gen_lowpart(SImode, pseudo);
  ASSERT_EQ(plow->code, SUBREG);
  EXPECT_EQ(subreg_reg(plow), pseudo);
  EXPECT_EQ(subreg_word(plow), big() ? 1 : 0);
  EXPECT_EQ(subreg_lowpart_p(plow), 1);
  rtx phigh = gen_highpart(SImode, pseudo);
  EXPECT_EQ(subreg_word(phigh), big() ? 0 : 1);
  EXPECT_EQ(subreg_lowpart_p(phigh), 0);

  // The pointer registers and, while RTL is generated, the function value
  // stay whole.
  rtx sp_low = gen_lowpart(QImode, stack_pointer_rtx);
  EXPECT_EQ(sp_low->code, SUBREG);
  rtx value = reg(DImode, 2);
  set_reg_function_value(value, true);
  // Between the two calls only this global changes, so it alone decides whether the marked
  // register stays inside a SUBREG.
  rtx_equal_function_value_matters = 1;
  EXPECT_EQ(gen_lowpart(SImode, value)->code, SUBREG);
  rtx_equal_function_value_matters = 0;
  EXPECT_EQ(gen_lowpart(SImode, value)->code, REG);

  // A register that cannot hold the narrower mode.
  target_hard_regno_mode_ok[SImode][5] = 0;
  // Both registers are refused because the low word is register 5 on big-endian but register 4 on
  // little-endian.
  target_hard_regno_mode_ok[SImode][4] = 0;
  EXPECT_EQ(gen_lowpart_common(SImode, reg(DImode, 4)), nullptr);
  // The table is shared by the whole process, so both entries are put back.
  target_hard_regno_mode_ok[SImode][5] = 1;
  target_hard_regno_mode_ok[SImode][4] = 1;

  // Extensions and subregs.
  rtx ext = gen_rtx(SIGN_EXTEND, DImode, reg(SImode, 81));
  EXPECT_EQ(gen_lowpart_common(SImode, ext), xexp(ext, 0));
  // HImode is narrower than the SImode operand of the extension, so the result is a SUBREG of that
  // operand and the extension drops out.
  rtx narrowed = gen_lowpart_common(HImode, ext);
  ASSERT_NE(narrowed, nullptr);
  EXPECT_EQ(narrowed->code, SUBREG);
  rtx r82 = reg(SImode, 82);
  EXPECT_EQ(gen_lowpart_common(SImode, gen_rtx(SUBREG, HImode, r82, 0)), r82);
  rtx qi = gen_lowpart_common(QImode, gen_rtx(SUBREG, HImode, r82, 0));
  ASSERT_EQ(qi->code, SUBREG);
  EXPECT_EQ(subreg_reg(qi), r82);
  EXPECT_EQ(subreg_word(qi), 0);
}

TEST_P(ValueParts, RealAndImaginaryParts) {
  rtx re = reg(SFmode, 80), im = reg(SFmode, 81);
  rtx c = gen_rtx(CONCAT, SCmode, re, im);
  EXPECT_EQ(gen_realpart(SFmode, c), re);
  EXPECT_EQ(gen_imagpart(SFmode, c), im);
  rtx creg = reg(DCmode, 90);
  rtx real = gen_realpart(DFmode, creg);
  rtx imag = gen_imagpart(DFmode, creg);
  ASSERT_EQ(real->code, SUBREG);
  EXPECT_EQ(subreg_word(real), 0);
  // DCmode fills four words: the real part has words 0 and 1 and the imaginary part starts at word
  // 2, whatever the byte order.
  EXPECT_EQ(subreg_word(imag), 2);
  EXPECT_EQ(subreg_realpart_p(real), 1);
  EXPECT_EQ(subreg_realpart_p(imag), 0);
}

TEST_P(ValueParts, OperandSubwords) {
  rtx m5 = cint(-5);
  // Words are numbered in memory order. The DImode value -5 has low word -5 and high word -1 from
  // its sign, and word 0 is the high one on big-endian.
  rtx w0 = operand_subword(m5, 0, 0, DImode);
  rtx w1 = operand_subword(m5, 1, 0, DImode);
  EXPECT_EQ(intval(w0), big() ? -1 : -5);
  EXPECT_EQ(intval(w1), big() ? -5 : -1);
  EXPECT_EQ(operand_subword(const0_rtx, 1, 0, DImode), const0_rtx);
  rtx r4 = operand_subword(reg(DImode, 4), 1, 0, DImode);
  ASSERT_EQ(r4->code, REG);
  EXPECT_EQ(reg_number(r4), 5);
  // A DImode value has words 0 and 1 only, and the HImode value below is narrower than a word;
  // both requests give null.
  EXPECT_EQ(operand_subword(reg(DImode, 4), 2, 0, DImode), nullptr);
  EXPECT_EQ(operand_subword(reg(HImode, 4), 0, 0, HImode), nullptr);
  rtx si = reg(SImode, 80);
  EXPECT_EQ(operand_subword(si, 0, 0, SImode), si);
  rtx ps = operand_subword(reg(DImode, 80), 1, 0, VOIDmode);
  EXPECT_EQ(ps->code, SUBREG);
  EXPECT_EQ(subreg_word(ps), 1);
  // The word numbers add up: word 1 of a SUBREG that starts at word 2 is word 3 of register 84.
  rtx sub = operand_subword(gen_rtx(SUBREG, DImode, reg(TImode, 84), 2), 1, 0, DImode);
  EXPECT_EQ(subreg_word(sub), 3);

  rtx base = reg(SImode, 85);
  rtx mem = gen_rtx(MEM, DImode, base);
  set_mem_in_aggregate(mem, true);
  rtx mw = operand_subword(mem, 1, 1, DImode);
  EXPECT_EQ(mw->mode, SImode);
  EXPECT_EQ(offset_from(mw, base), 4);
  EXPECT_TRUE(mem_in_aggregate(mw));

  // Complex values: words of the real part first.
  rtx c = gen_rtx(CONCAT, DCmode, reg(DFmode, 86), reg(DFmode, 87));
  // Register 86 holds words 0 and 1 and register 87 words 2 and 3, so word 3 is the second word of
  // 87.
  rtx cw = operand_subword(c, 3, 0, DCmode);
  ASSERT_EQ(cw->code, SUBREG);
  EXPECT_EQ(reg_number(subreg_reg(cw)), 87);
  EXPECT_EQ(subreg_word(cw), 1);

  // Floating constants give words of their target image.
  rtx one = const_tiny_rtx[1][DFmode];
  rtx f0 = operand_subword(one, 0, 0, DFmode);
  rtx f1 = operand_subword(one, 1, 0, DFmode);
  EXPECT_EQ(static_cast<uint32_t>(intval(f0)), big() ? 0x3ff00000u : 0u);
  EXPECT_EQ(static_cast<uint32_t>(intval(f1)), big() ? 0u : 0x3ff00000u);
  EXPECT_EQ(static_cast<uint32_t>(intval(operand_subword(const_tiny_rtx[1][SFmode], 0, 0, SFmode))),
            0x3f800000u);

  // The low part of a floating constant as an integer, and back.
  rtx low = gen_lowpart_common(SImode, const_tiny_rtx[1][SFmode]);
  ASSERT_NE(low, nullptr);
  EXPECT_EQ(static_cast<uint32_t>(intval(low)), 0x3f800000u);
  rtx back = gen_lowpart_common(SFmode, low);
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->code, CONST_DOUBLE);
  EXPECT_EQ(ereal_cmp(const_double_real_value(back), dconst1), 0);
  rtx di = gen_lowpart_common(DImode, one);
  ASSERT_NE(di, nullptr);
  ASSERT_EQ(di->code, CONST_DOUBLE);
  // The high and low fields of the constant do not depend on the byte order, unlike the word
  // numbers above.
  EXPECT_EQ(static_cast<uint32_t>(const_double_high(di)), 0x3ff00000u);
  EXPECT_EQ(const_double_low(di), 0);
  rtx dback = gen_lowpart_common(DFmode, di);
  ASSERT_NE(dback, nullptr);
  EXPECT_EQ(ereal_cmp(const_double_real_value(dback), dconst1), 0);
}

TEST_P(ValueParts, OperandSubwordForceCopiesIntoARegister) {
  rtx x = gen_rtx(PLUS, DImode, reg(DImode, 80), reg(DImode, 82));
  // A sum has no words that could be named, so it is first computed into a register; the insn
  // doing that ends the chain.
  rtx w = operand_subword_force(x, 0, DImode);
  ASSERT_EQ(w->code, SUBREG);
  EXPECT_EQ(subreg_reg(w)->code, REG);
  EXPECT_EQ(get_last_insn()->code, INSN);
}

TEST_P(ValueParts, ChangeAddressMakesANewMem) {
  rtx base = reg(SImode, 80);
  rtx mem = gen_rtx(MEM, SImode, base);
  set_mem_volatile(mem, true);
  set_mem_readonly(mem, true);
  // VOIDmode and a null address mean that the old mode and address are kept.
  rtx c = change_address(mem, VOIDmode, nullptr);
  EXPECT_NE(c, mem);
  EXPECT_TRUE(rtx_equal_p(c, mem));
  EXPECT_TRUE(mem_volatile(c));
  EXPECT_TRUE(mem_readonly(c));
  EXPECT_EQ(change_address(mem, QImode, nullptr)->mode, QImode);
  EXPECT_DEATH(change_address(base, SImode, nullptr), "");
}

} // namespace
