// The combiner's bit knowledge and note removal on small expressions read
// in the dump notation: which bits may be nonzero, how many sign-bit copies
// a value has, what the whole-function facts of multiply-set registers add,
// remove_death's counts, and the position the pass gives an insn it made.
#include <vector>

#include <gtest/gtest.h>

#include "combine/combine.h"
#include "combine-fixture.h"

using namespace combine_detail;

namespace {

// One basic block, whose live-at-start set the test may fill.
struct CombineTest : combine_test::CombineFixture {
  block_live_set *saved_live = nullptr;
  int saved_blocks = 0;
  block_live_set live_block0;

  void SetUp() override {
    CombineFixture::SetUp();
    live_block0.regs.clear();
    saved_live = basic_block_live_at_start;
    saved_blocks = n_basic_blocks;
    basic_block_live_at_start = &live_block0;
    n_basic_blocks = 1;
  }
  void TearDown() override {
    basic_block_live_at_start = saved_live;
    n_basic_blocks = saved_blocks;
    CombineFixture::TearDown();
  }
};

struct bits_case {
  const char *rtl;
  machine_mode mode;
  uint32_t nonzero;
};

TEST_F(CombineTest, NonzeroBitsOfSmallExpressions) {
  const bits_case cases[] = {
      {"(reg:SI 29)", SImode, 0xfffffff8u},
      {"(mem:QI (reg:SI 80))", SImode, 0xffu},
      {"(const_int -1)", QImode, 0xffffffffu},
      {"(plus:SI (and:SI (reg:SI 80) (const_int 240)) (and:SI (reg:SI 81) (const_int 15)))", SImode,
       0x1ffu},
      {"(mult:SI (and:SI (reg:SI 80) (const_int 12)) (and:SI (reg:SI 81) (const_int 6)))", SImode,
       0x78u},
      {"(ashiftrt:SI (reg:SI 80) (const_int 4))", SImode, 0xffffffffu},
      {"(ashiftrt:SI (and:SI (reg:SI 80) (const_int 2147483647)) (const_int 4))", SImode,
       0x07ffffffu},
      {"(lshiftrt:SI (reg:SI 80) (const_int 24))", SImode, 0xffu},
      {"(ashift:SI (reg:SI 80) (const_int 3))", SImode, 0xfffffff8u},
      {"(lt:SI (reg:SI 80) (reg:SI 81))", SImode, 1u},
      {"(lt:DI (reg:DI 80) (reg:DI 82))", DImode, 0xffffffffu},
      {"(zero_extend:SI (reg:HI 80))", SImode, 0xffffu},
      {"(sign_extend:SI (mem:QI (reg:SI 80)))", SImode, 0xffffffffu},
      {"(sign_extend:SI (and:QI (reg:QI 80) (const_int 127)))", SImode, 0x7fu},
      {"(ior:SI (and:SI (reg:SI 80) (const_int 3)) (const_int 16))", SImode, 0x13u},
      {"(udiv:SI (and:SI (reg:SI 80) (const_int 255)) (reg:SI 81))", SImode, 0xffu},
      {"(zero_extract:SI (reg:SI 80) (const_int 5) (const_int 3))", SImode, 0x1fu},
      {"(reg:SF 80)", SFmode, 0xffffffffu},
  };
  for (const bits_case &c : cases)
    EXPECT_EQ(nonzero_bits(read(c.rtl), c.mode), c.nonzero) << c.rtl;
}

struct copies_case {
  const char *rtl;
  machine_mode mode;
  int copies; // exact, or a lower bound when at_least
  bool at_least;
};

TEST_F(CombineTest, SignBitCopiesOfSmallExpressions) {
  const copies_case cases[] = {
      {"(const_int -1)", SImode, 32, false},
      {"(const_int 5)", SImode, 29, false},
      {"(const_int -2147483648)", SImode, 1, false},
      {"(const_int 0)", SImode, 32, false},
      {"(sign_extend:SI (reg:QI 80))", SImode, 25, true},
      {"(ashiftrt:SI (reg:SI 80) (const_int 24))", SImode, 25, true},
      {"(ashift:SI (reg:SI 80) (const_int 40))", SImode, 1, false},
      {"(mult:SI (sign_extend:SI (reg:HI 80)) (sign_extend:SI (reg:HI 81)))", SImode, 1, true},
      {"(reg:DI 80)", DImode, 1, false},
      {"(plus:SI (and:SI (reg:SI 80) (const_int 1)) (const_int -1))", SImode, 32, false},
      {"(and:SI (reg:SI 80) (const_int 255))", SImode, 24, false},
      {"(neg:SI (and:SI (reg:SI 80) (const_int 1)))", SImode, 32, false},
      {"(not:SI (sign_extend:SI (reg:QI 80)))", SImode, 25, true},
      {"(lshiftrt:SI (reg:SI 80) (const_int 1))", SImode, 1, false},
      // A quotient taken unsigned is not bounded by a negative dividend's
      // copies.
      {"(udiv:SI (const_int -16) (const_int 2))", SImode, 1, false},
      {"(umod:SI (reg:SI 80) (const_int -16))", SImode, 1, false},
  };
  for (const copies_case &c : cases) {
    int n = num_sign_bit_copies(read(c.rtl), c.mode);
    if (c.at_least)
      EXPECT_GE(n, c.copies) << c.rtl;
    else
      EXPECT_EQ(n, c.copies) << c.rtl;
    EXPECT_GE(n, 1) << c.rtl;
  }
  // Two products of 24 copies each: 15 when both may be negative, 16 when
  // one is known non-negative.
  rtx a = read("(ashiftrt:SI (reg:SI 80) (const_int 23))");
  rtx b = read("(ashiftrt:SI (reg:SI 81) (const_int 23))");
  rtx pos = read("(lshiftrt:SI (reg:SI 81) (const_int 24))");
  EXPECT_EQ(num_sign_bit_copies(gen_rtx(MULT, SImode, a, b), SImode), 15);
  EXPECT_EQ(num_sign_bit_copies(gen_rtx(MULT, SImode, a, pos), SImode), 16);
}

TEST_F(CombineTest, FunctionFactsOfMultiplySetPseudos) {
  combine_max_regno = 100;
  allocate_history(100);
  reg_n_sets[90] = 2;
  reg_n_sets[91] = 1;
  rtx r90 = read("(reg:SI 90)");
  // The first walk's facts are read only while they are valid.
  reg_nonzero_bits[90] = 0xff;
  reg_sign_bit_copies[90] = 24;
  EXPECT_EQ(nonzero_bits(r90, SImode), 0xffffffffu);
  nonzero_sign_valid = 1;
  EXPECT_EQ(nonzero_bits(r90, SImode), 0xffu);
  EXPECT_EQ(num_sign_bit_copies(r90, SImode), 24);

  // The driver's callback: a multiply-set pseudo not confined to a block
  // gathers every store; one set once is never entered.
  std::vector<int> blocks(100, -1);
  int *saved_block = reg_basic_block;
  reg_basic_block = blocks.data();
  reg_nonzero_bits[90] = 0;
  reg_sign_bit_copies[90] = 0;
  auto store = [this](rtx set) { set_nonzero_bits_and_sign_copies(xexp(set, 0), set); };
  store(read("(set (reg:SI 90) (const_int 12))"));
  store(read("(set (reg:SI 90) (const_int 3))"));
  EXPECT_EQ(reg_nonzero_bits[90], 15u);
  EXPECT_EQ(reg_sign_bit_copies[90], 28);
  store(read("(set (reg:SI 91) (const_int 3))"));
  EXPECT_EQ(reg_nonzero_bits[91], 0u);
  // A clobber resets to the whole mode and a single copy, which later sets
  // cannot raise again.
  store(read("(clobber (reg:SI 90))"));
  EXPECT_EQ(reg_nonzero_bits[90], 0xffffffffu);
  EXPECT_EQ(reg_sign_bit_copies[90], 1);
  store(read("(set (reg:SI 90) (const_int 0))"));
  EXPECT_EQ(reg_sign_bit_copies[90], 1);
  reg_basic_block = saved_block;
}

TEST_F(CombineTest, RemoveDeathTakesOnlyTheNamedRegistersNote) {
  rtx insn = read_chain(
      "(insn 5 0 0 (set (reg:SI 80) (plus:SI (reg:SI 81) (reg:SI 82))) -1 (nil)\n"
      "    (expr_list:REG_DEAD (reg:SI 81) (expr_list:REG_UNUSED (reg:SI 80) (nil))))\n");
  ASSERT_NE(insn, nullptr);
  deaths[80] = 1;
  deaths[81] = 1;
  deaths[82] = 1;
  EXPECT_EQ(remove_death(82, insn), nullptr);
  EXPECT_EQ(remove_death(80, insn), nullptr); // an unused note is not a death
  EXPECT_EQ(deaths[80], 1);
  EXPECT_EQ(deaths[82], 1);
  rtx note = remove_death(81, insn);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(get_reg_note_kind(note), REG_DEAD);
  EXPECT_EQ(reg_number(xexp(note, 0)), 81);
  EXPECT_EQ(deaths[81], 0);
  EXPECT_EQ(find_regno_note(insn, REG_DEAD, 81), nullptr);
  EXPECT_NE(find_regno_note(insn, REG_UNUSED, 80), nullptr);
}

TEST_F(CombineTest, ShiftPairsBecomeMasks) {
  // A zero extension in the expanded form, and its compound form again.
  rtx x = read("(lshiftrt:SI (ashift:SI (reg:SI 80) (const_int 24)) (const_int 24))");
  rtx s = simplify_shift_const(nullptr, LSHIFTRT, SImode, xexp(x, 0), 24);
  ASSERT_EQ(get_code(s), AND);
  EXPECT_EQ(intval(xexp(s, 1)), 255);
  rtx c = make_compound_operation(s, SET);
  ASSERT_EQ(get_code(c), ZERO_EXTEND);
  EXPECT_EQ(get_mode(xexp(c, 0)), QImode);
  // Two right shifts past the width give zero; a left shift of a sum moves
  // the constant out.
  rtx y = read("(lshiftrt:SI (reg:SI 80) (const_int 20))");
  EXPECT_EQ(simplify_shift_const(nullptr, LSHIFTRT, SImode, y, 20), const0_rtx);
  rtx p = read("(plus:SI (reg:SI 80) (const_int 3))");
  rtx sh = simplify_shift_const(nullptr, ASHIFT, SImode, p, 2);
  ASSERT_EQ(get_code(sh), PLUS);
  EXPECT_EQ(intval(xexp(sh, 1)), 12);
  EXPECT_EQ(get_code(xexp(sh, 0)), ASHIFT);
  // An arithmetic shift of a value that is all sign copies changes nothing.
  rtx m = read("(neg:SI (and:SI (reg:SI 80) (const_int 1)))");
  EXPECT_EQ(simplify_shift_const(nullptr, ASHIFTRT, SImode, m, 7), m);
  undobuf.records.clear();
}

TEST_F(CombineTest, NarrowingToTheBitsThatMatter) {
  rtx r = read("(reg:SI 80)");
  rtx low = force_to_mode(r, QImode, 0xff, nullptr, 0);
  ASSERT_EQ(get_code(low), SUBREG);
  EXPECT_EQ(get_mode(low), QImode);
  // An and that only clears bits nobody wants goes.
  rtx a = read("(and:SI (reg:SI 80) (const_int 255))");
  rtx a2 = force_to_mode(a, SImode, 0x0f, nullptr, 0);
  ASSERT_EQ(get_code(a2), REG);
  EXPECT_EQ(reg_number(a2), 80);
  // A value without a wanted bit is zero, unless the caller only selects.
  rtx hi = read("(ashift:SI (reg:SI 80) (const_int 8))");
  EXPECT_EQ(force_to_mode(hi, SImode, 0xff, nullptr, 0), const0_rtx);
  EXPECT_NE(force_to_mode(hi, SImode, 0xff, nullptr, 1), const0_rtx);
  // A narrow right shift asked for in a wider mode keeps its own width: done
  // in the wider mode it would shift in the register's upper bits.
  rtx q = read("(lshiftrt:QI (reg:QI 81) (const_int 2))");
  rtx w = force_to_mode(q, SImode, 0x7f, nullptr, 0);
  rtx inner = get_code(w) == SUBREG ? subreg_reg(w) : w;
  ASSERT_EQ(get_code(inner), LSHIFTRT);
  EXPECT_EQ(get_mode(inner), QImode);
  // A constant is cut to the mask and sign-extended from a narrow mode.
  EXPECT_EQ(intval(force_to_mode(gen_const_int(0x1ff), QImode, 0xff, nullptr, 0)), -1);
  undobuf.records.clear();
}

TEST_F(CombineTest, ComparisonsTakeTheirCanonicalForms) {
  struct cmp_case {
    rtx_code code;
    const char *op0;
    host_wide_int c;
    rtx_code want;
    host_wide_int want_c;
  };
  const cmp_case cases[] = {
      {LTU, "(reg:SI 80)", static_cast<host_wide_int>(0x80000000u), GE, 0},
      {LEU, "(reg:SI 80)", 0x7fffffff, GE, 0},
      {GTU, "(reg:SI 80)", 0, NE, 0},
      {GEU, "(reg:SI 80)", static_cast<host_wide_int>(0x80000000u), LT, 0},
      {GE, "(reg:SI 80)", 5, GT, 4},
      {LE, "(reg:SI 80)", -5, LT, -4},
      {LT, "(reg:SI 80)", -5, LT, -5},
      {EQ, "(and:SI (reg:SI 80) (const_int 8))", 8, NE, 0},
      {NE, "(not:SI (reg:SI 80))", 5, NE, -6},
      {EQ, "(plus:SI (reg:SI 80) (const_int 3))", 10, EQ, 7},
      {NE, "(lt:SI (reg:SI 80) (reg:SI 81))", 0, LT, -1},
      {EQ, "(lt:SI (reg:SI 80) (reg:SI 81))", 0, GE, -1},
      {NE, "(lshiftrt:SI (reg:SI 80) (const_int 31))", 0, LT, 0},
      {EQ, "(lshiftrt:SI (reg:SI 80) (const_int 31))", 0, GE, 0},
      {NE, "(and:SI (reg:SI 80) (const_int -2147483648))", 0, LT, 0},
      {EQ, "(and:SI (reg:SI 80) (const_int -2147483648))", 0, GE, 0},
      {LT, "(not:SI (reg:SI 80))", 0, GE, 0},
      // A shifted-down value is never negative: its sign test is not a test
      // of the operand's sign.
      {LT, "(lshiftrt:SI (reg:SI 80) (const_int 31))", 0, LT, 0},
  };
  for (const cmp_case &k : cases) {
    rtx op0 = read(k.op0);
    rtx op1 = gen_const_int(k.c);
    rtx_code got = simplify_comparison(k.code, &op0, &op1);
    EXPECT_EQ(got, k.want) << k.op0;
    if (k.want_c != -1 || get_code(op1) == CONST_INT) {
      if (k.want_c != -1) {
        ASSERT_EQ(get_code(op1), CONST_INT) << k.op0;
        EXPECT_EQ(intval(op1), k.want_c) << k.op0;
      }
    }
  }
  undobuf.records.clear();
}

TEST_F(CombineTest, InsnsMadeByThePassTakeThePlaceOfTheNextNumberedInsn) {
  // Insn 20 is a use made by the pass (it keeps the death of register 80,
  // the copy that insn 6 gave it): its uid is past the numbering.
  rtx first = read_chain("(insn 5 0 0 (set (reg:SI 80) (reg:SI 2)) -1 (nil) (nil))\n"
                         "(insn 20 0 0 (use (reg:SI 80)) -1 (nil) (nil))\n"
                         "(insn 6 0 0 (set (reg:SI 81) (const_int 1)) -1 (nil) (nil))\n"
                         "(insn 7 0 0 (set (reg:SI 82) (plus:SI (reg:SI 80) (reg:SI 81))) -1 "
                         "(nil) (nil))\n");
  ASSERT_NE(first, nullptr);
  rtx use = insn_next(first), six = insn_next(use), seven = insn_next(six);
  ASSERT_NE(seven, nullptr);
  max_uid_cuid = 7;
  uid_cuid.assign(8, 0);
  uid_cuid[5] = 1;
  uid_cuid[6] = 2;
  uid_cuid[7] = 3;
  EXPECT_FALSE(has_cuid(use));
  EXPECT_EQ(cuid_of(use), cuid_of(six));
  EXPECT_LT(cuid_of(first), cuid_of(use));
  EXPECT_LT(cuid_of(use), cuid_of(seven));

  // A link given to the use makes it the insn the walk resumes at, and the
  // comparisons of the resumption ask for its position.
  added_links_insn = nullptr;
  distribute_links(gen_rtx(INSN_LIST, VOIDmode, first, nullptr));
  EXPECT_EQ(added_links_insn, use);
  ASSERT_NE(insn_dependence_links(use), nullptr);
  EXPECT_EQ(xexp(insn_dependence_links(use), 0), first);
  distribute_links(gen_rtx(INSN_LIST, VOIDmode, six, nullptr));
  EXPECT_EQ(added_links_insn, use); // insn 7 comes later
  added_links_insn = nullptr;
}

} // namespace
