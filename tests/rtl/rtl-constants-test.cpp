// The constants of rtl/constants.cpp and what they, mark_jump_label and
// constant_address_p ask of the layers above: each hook unset answers
// "none", and a set hook's answer is the one taken.
#include "rtl_core_test.h"

extern int flag_pic;

namespace {

class Constants : public RtlTest {
protected:
  void TearDown() override {
    forget_const_double_chain();
    const_double_chain_open_hook = nullptr;
    pool_plus_constant_hook = nullptr;
    pool_constant_hook = nullptr;
    pic_address_needs_scratch_hook = nullptr;
    flag_pic = 0;
    RtlTest::TearDown();
  }
  static rtx pool_mem() {
    rtx sym = gen_rtx(SYMBOL_REF, SImode, "*.LC0");
    set_symbol_constant_pool(sym, true);
    return gen_rtx(MEM, SImode, sym);
  }
  static rtx pooled; // what the test's pool hooks give
};
rtx Constants::pooled;

TEST_F(Constants, DoubleWordsJoinTheChainOnlyWhileItIsOpen) {
  rtx a = immed_double_const(5, 1, DImode);
  rtx b = immed_double_const(5, 1, DImode);
  ASSERT_EQ(a->code, CONST_DOUBLE);
  EXPECT_EQ(a->mode, VOIDmode);
  EXPECT_NE(a, b); // no chain: every call makes its own
  EXPECT_EQ(const_double_memory(a), const0_rtx);
  EXPECT_EQ(immed_double_const(-1, -1, DImode), constm1_rtx);

  const_double_chain_open_hook = [] { return true; };
  rtx c = immed_double_const(5, 1, DImode);
  EXPECT_EQ(immed_double_const(5, 1, DImode), c);
  EXPECT_NE(immed_double_const(5, 2, DImode), c);
  // A constant the pool chains (a) is found as well, once.
  chain_const_double(a);
  chain_const_double(a);
  EXPECT_EQ(immed_double_const(5, 1, DImode), a);

  // Forgetting the chain drops the memory copies and the sharing.
  forget_const_double_chain();
  EXPECT_EQ(const_double_memory(a), cc0_rtx);
  EXPECT_EQ(const_double_memory(c), cc0_rtx);
  EXPECT_EQ(const_double_chain_next(a), nullptr);
  rtx d = immed_double_const(5, 1, DImode);
  EXPECT_NE(d, a);
  EXPECT_NE(d, c);
  EXPECT_EQ(const_double_memory(d), const0_rtx);
}

TEST_F(Constants, RealZeroAndOneAreTheSharedObjects) {
  EXPECT_EQ(immed_real_const_1(dconst0, DFmode), const_tiny_rtx[0][DFmode]);
  EXPECT_EQ(immed_real_const_1(dconst1, SFmode), const_tiny_rtx[1][SFmode]);
  rtx two = immed_real_const_1(dconst2, DFmode);
  ASSERT_EQ(two->code, CONST_DOUBLE);
  EXPECT_EQ(two->mode, DFmode);
  EXPECT_EQ(ereal_cmp(const_double_real_value(two), dconst2), 0);
}

TEST_F(Constants, APoolMemPlusAConstantGoesThroughThePoolHook) {
  rtx mem = pool_mem();
  // No pool: the sum is formed.
  rtx sum = plus_constant_wide(mem, 4);
  ASSERT_EQ(sum->code, PLUS);
  EXPECT_EQ(xexp(sum, 0), mem);
  EXPECT_EQ(intval(xexp(sum, 1)), 4);

  // The pool's answer is taken; a refusal (null) forms the sum.
  pooled = gen_rtx(MEM, SImode, gen_rtx(SYMBOL_REF, SImode, "*.LC1"));
  pool_plus_constant_hook = [](rtx m, host_wide_int c) { return c == 4 && m ? pooled : nullptr; };
  EXPECT_EQ(plus_constant_wide(mem, 4), pooled);
  EXPECT_EQ(plus_constant_wide(mem, 8)->code, PLUS);
  // A mem that is not the pool's is never offered.
  rtx other = gen_rtx(MEM, SImode, gen_rtx(SYMBOL_REF, SImode, "x"));
  EXPECT_EQ(plus_constant_wide(other, 4)->code, PLUS);
}

TEST_F(Constants, MarkJumpLabelSeesALabelInThePoolOnlyThroughTheHook) {
  rtx label = gen_label_rtx();
  rtx load = emit_insn(set(reg(SImode, 72), pool_mem()));
  emit_label(label);
  mark_jump_label(insn_pattern(load), load, 0);
  EXPECT_EQ(code_label_use_count(label), 0);
  EXPECT_EQ(insn_reg_note_list(load), nullptr);

  pooled = label_ref(label);
  pool_constant_hook = [](rtx) { return pooled; };
  mark_jump_label(insn_pattern(load), load, 0);
  EXPECT_EQ(code_label_use_count(label), 1);
  ASSERT_NE(insn_reg_note_list(load), nullptr);
  EXPECT_EQ(get_reg_note_kind(insn_reg_note_list(load)), REG_LABEL);
}

TEST_F(Constants, APicConstantAddressAsksTheTarget) {
  rtx far =
      gen_rtx(CONST, SImode, gen_rtx(PLUS, SImode, gen_rtx(SYMBOL_REF, SImode, "x"), cint(40000)));
  struct row {
    int pic;
    bool hook;
    bool constant;
  };
  const row rows[] = {{0, false, true}, {0, true, true}, {1, false, true}, {1, true, false}};
  int (*const every_one_needs_it)(rtx) = [](rtx) { return 1; };
  for (const row &r : rows) {
    flag_pic = r.pic;
    pic_address_needs_scratch_hook = r.hook ? every_one_needs_it : nullptr;
    EXPECT_EQ(constant_address_p(far), r.constant) << r.pic << r.hook;
  }
  // The other constant addresses never ask.
  EXPECT_TRUE(constant_address_p(gen_rtx(SYMBOL_REF, SImode, "x")));
  EXPECT_FALSE(constant_address_p(reg(SImode, 72)));
}

} // namespace
