// A condition value (set D (compare A B)) made by a combination, whose one
// user tests D: the comparison is simplified for the user's code, the user
// is rewritten to the code found (or keeps its own, with the other value of
// a single bit tested, when it would not be an insn), and D takes the
// comparison's mode.  Every change is undone with the attempt.
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "combine-fixture.h"

using namespace combine_detail;

namespace {

struct SetccTest : combine_test::CombineFixture {
  void SetUp() override {
    CombineFixture::SetUp();
    while (max_reg_num() < 130)
      gen_reg_rtx(SImode);
    use_history(table_size);
    // Register 90 is 0 or 1; register 91 is 0 or 8.
    know_register(90, 1, 31);
    know_register(91, 8, 28);
  }

  // Insn 5 sets the condition value D from the source; insn 6, linked to
  // it, holds the user's pattern and the death of D.  A pseudo D is the
  // register's own rtx, as in the compiler.
  struct chain {
    rtx setter;
    rtx user;
  };
  chain make_chain(const char *dest, const char *src, const char *user_pattern, bool dies = true) {
    std::string t = std::string("(insn 5 0 6 (set ") + dest + " " + src + ") -1 (nil) (nil))\n" +
                    "(insn 6 5 0 " + user_pattern + " -1 (insn_list 5 (nil)) " +
                    (dies ? std::string("(expr_list:REG_DEAD ") + dest + " (nil))" : "(nil)") +
                    ")\n";
    rtx first = read_chain(t.c_str());
    chain c{first, first ? insn_next(first) : nullptr};
    if (first == nullptr || c.user == nullptr)
      return c;
    insn_pattern(c.setter) = share_constants(insn_pattern(c.setter));
    insn_pattern(c.user) = share_constants(insn_pattern(c.user));
    rtx d = set_dest(insn_pattern(c.setter));
    if (get_code(d) == REG && reg_number(d) >= first_pseudo_register)
      regno_reg_rtx[reg_number(d)] = d;
    subst_insn = c.setter;
    return c;
  }
};

struct setcc_case {
  const char *dest;
  const char *src;
  const char *user;
  // The set and the user's pattern afterwards.
  const char *set_after;
  const char *user_after;
  // Whether the user is left for recognition with its new pattern.
  bool user_changed;
  // The sets of pseudo 100, and whether it is a user variable.
  int sets = 1;
  bool user_variable = false;
};

void run_cases(SetccTest &t, const setcc_case *cases, size_t n) {
  for (size_t i = 0; i < n; i++) {
    const setcc_case &c = cases[i];
    SCOPED_TRACE(c.user);
    SCOPED_TRACE(c.src);
    SetccTest::chain ch = t.make_chain(c.dest, c.src, c.user);
    ASSERT_NE(ch.user, nullptr);
    t.sets[100] = static_cast<int16_t>(c.sets);
    rtx set = insn_pattern(ch.setter);
    rtx user_pat = insn_pattern(ch.user);
    set_reg_user_variable(set_dest(set), c.user_variable);
    rtx reg100 = regno_reg_rtx[100];
    std::string set_before = SetccTest::text(set), user_before = SetccTest::text(user_pat);
    rtx got = t.simplify_rtx(set, VOIDmode, 0, 0);
    EXPECT_EQ(SetccTest::text(got), c.set_after);
    EXPECT_EQ(SetccTest::text(insn_pattern(ch.user)), c.user_after);
    EXPECT_EQ(t.undobuf.extra_insn, c.user_changed ? ch.user : nullptr);
    // A pseudo that changed its mode is that register's rtx from now on.
    rtx d = set_dest(got);
    if (get_code(d) == REG && reg_number(d) == 100) {
      EXPECT_EQ(regno_reg_rtx[100], d);
    }
    t.undo_all();
    EXPECT_EQ(SetccTest::text(set), set_before);
    EXPECT_EQ(SetccTest::text(user_pat), user_before);
    EXPECT_EQ(insn_pattern(ch.user), user_pat);
    EXPECT_EQ(regno_reg_rtx[100], reg100);
    t.undobuf.extra_insn = nullptr;
  }
}

TEST_F(SetccTest, CompareSimplifiedForItsUser) {
  const setcc_case cases[] = {
      // Unsigned above zero is unequal to zero.
      {"(reg:SI 100)", "(compare:SI (and:SI (reg:SI 80) (const_int 1)) (const_int 0))",
       "(set (reg:SI 95) (gtu:SI (reg:SI 100) (const_int 0)))",
       "(set (reg:SI 100) (compare:SI (and:SI (reg:SI 80) (const_int 1)) (const_int 0)))",
       "(set (reg:SI 95) (ne:SI (reg:SI 100) (const_int 0)))", true},
      // The operands simplify, the code stays: the user is not touched.
      {"(reg:SI 100)", "(compare:SI (plus:SI (reg:SI 80) (const_int 3)) (const_int 5))",
       "(set (reg:SI 95) (eq:SI (reg:SI 100) (const_int 0)))",
       "(set (reg:SI 100) (compare:SI (reg:SI 80) (const_int 2)))",
       "(set (reg:SI 95) (eq:SI (reg:SI 100) (const_int 0)))", false},
      // A value that is 0 or 1, flipped, tested for zero: the user tests
      // the value itself for nonzero, and is an insn so.
      {"(reg:SI 100)", "(compare:SI (xor:SI (reg:SI 90) (const_int 1)) (const_int 0))",
       "(set (reg:SI 95) (eq:SI (reg:SI 100) (const_int 0)))",
       "(set (reg:SI 100) (compare:SI (reg:SI 90) (const_int 0)))",
       "(set (reg:SI 95) (ne:SI (reg:SI 100) (const_int 0)))", true},
      // A sense changed for a value of many bits: the user takes it, and
      // recognition of the whole attempt decides.
      {"(reg:SI 100)", "(compare:SI (eq:SI (reg:SI 80) (const_int 0)) (const_int 0))",
       "(set (reg:SI 95) (plus:SI (eq:SI (reg:SI 100) (const_int 0)) (reg:SI 96)))",
       "(set (reg:SI 100) (compare:SI (reg:SI 80) (const_int 0)))",
       "(set (reg:SI 95) (plus:SI (ne:SI (reg:SI 100) (const_int 0)) (reg:SI 96)))", true},
  };
  run_cases(*this, cases, std::size(cases));
}

TEST_F(SetccTest, SingleBitTestKeepsTheUsersSense) {
  // The user would be no insn with the other sense: it keeps its own and
  // the bit is flipped in the compared value instead.  What the trial
  // recognition dropped from the user is back in it.
  const setcc_case cases[] = {
      {"(reg:SI 100)", "(compare:SI (eq:SI (reg:SI 90) (const_int 0)) (const_int 0))",
       "(set (reg:SI 95) (plus:SI (eq:SI (reg:SI 100) (const_int 0)) (reg:SI 96)))",
       "(set (reg:SI 100) (compare:SI (xor:SI (reg:SI 90) (const_int 1)) (const_int 0)))",
       "(set (reg:SI 95) (plus:SI (eq:SI (reg:SI 100) (const_int 0)) (reg:SI 96)))", false},
      {"(reg:SI 100)", "(compare:SI (eq:SI (reg:SI 91) (const_int 0)) (const_int 0))",
       "(parallel [(set (reg:SI 95) (plus:SI (ne:SI (reg:SI 100) (const_int 0)) (reg:SI 96))) "
       "(clobber (reg:SI 97))])",
       "(set (reg:SI 100) (compare:SI (xor:SI (reg:SI 91) (const_int 8)) (const_int 0)))",
       "(parallel[ (set (reg:SI 95) (plus:SI (ne:SI (reg:SI 100) (const_int 0)) (reg:SI 96))) "
       "(clobber (reg:SI 97)) ])",
       false},
      // Recognised with the new sense once the clobber is dropped: the new
      // sense is kept, and so is the clobber, for the recognition of the
      // whole attempt.
      {"(reg:SI 100)", "(compare:SI (xor:SI (reg:SI 90) (const_int 1)) (const_int 0))",
       "(parallel [(set (reg:SI 95) (eq:SI (reg:SI 100) (const_int 0))) (clobber (reg:SI 97))])",
       "(set (reg:SI 100) (compare:SI (reg:SI 90) (const_int 0)))",
       "(parallel[ (set (reg:SI 95) (ne:SI (reg:SI 100) (const_int 0))) (clobber (reg:SI 97)) ])",
       true},
  };
  run_cases(*this, cases, std::size(cases));
}

TEST_F(SetccTest, FloatComparisonsTakeTheirMode) {
  const setcc_case cases[] = {
      // A pseudo set once takes the mode: its register rtx is replaced.
      {"(reg:SI 100)", "(compare:SI (reg:DF 84) (reg:DF 86))",
       "(set (reg:SI 95) (gt:SI (reg:SI 100) (const_int 0)))",
       "(set (reg:CC_FP 100) (compare:CC_FP (reg:DF 84) (reg:DF 86)))",
       "(set (reg:SI 95) (gt:SI (reg:CC_FP 100) (const_int 0)))", true},
      // Inequality has the reversed mode.
      {"(reg:SI 100)", "(compare:SI (reg:SF 84) (reg:SF 86))",
       "(set (reg:SI 95) (ne:SI (reg:SI 100) (const_int 0)))",
       "(set (reg:CC_REV_FP 100) (compare:CC_REV_FP (reg:SF 84) (reg:SF 86)))",
       "(set (reg:SI 95) (ne:SI (reg:CC_REV_FP 100) (const_int 0)))", true},
      // A hard register takes it too.
      {"(reg:CC_FP 67)", "(compare:CC_FP (reg:DF 84) (reg:DF 86))",
       "(set (reg:SI 95) (ne:SI (reg:CC_FP 67) (const_int 0)))",
       "(set (reg:CC_REV_FP 67 $fcr31) (compare:CC_REV_FP (reg:DF 84) (reg:DF 86)))",
       "(set (reg:SI 95) (ne:SI (reg:CC_REV_FP 67 $fcr31) (const_int 0)))", true},
      {"(reg:CC_FP 67)", "(compare:CC_FP (reg:DF 84) (reg:DF 86))",
       "(set (reg:SI 95) (le:SI (reg:CC_FP 67) (const_int 0)))",
       "(set (reg:CC_FP 67 $fcr31) (compare:CC_FP (reg:DF 84) (reg:DF 86)))",
       "(set (reg:SI 95) (le:SI (reg:CC_FP 67 $fcr31) (const_int 0)))", false},
      // A pseudo set twice, or a user variable, keeps its register: only
      // the comparison has the mode.
      {"(reg:SI 100)", "(compare:SI (reg:DF 84) (reg:DF 86))",
       "(set (reg:SI 95) (gt:SI (reg:SI 100) (const_int 0)))",
       "(set (reg:SI 100) (compare:CC_FP (reg:DF 84) (reg:DF 86)))",
       "(set (reg:SI 95) (gt:SI (reg:SI 100) (const_int 0)))", false, 2},
      {"(reg:SI 100)", "(compare:SI (reg:DF 84) (reg:DF 86))",
       "(set (reg:SI 95) (gt:SI (reg:SI 100) (const_int 0)))",
       "(set (reg/v:SI 100) (compare:CC_FP (reg:DF 84) (reg:DF 86)))",
       "(set (reg:SI 95) (gt:SI (reg:SI 100) (const_int 0)))", false, 1, true},
  };
  run_cases(*this, cases, std::size(cases));
}

TEST_F(SetccTest, NoSingleComparingUser) {
  // D used twice, not dying in its user, used outside a comparison, or as
  // the second operand: the compare is left to the general rules.
  const char *users[] = {
      "(set (reg:SI 95) (plus:SI (gtu:SI (reg:SI 100) (const_int 0)) (reg:SI 100)))",
      "(set (reg:SI 95) (plus:SI (reg:SI 100) (const_int 1)))",
      "(set (reg:SI 95) (ltu:SI (reg:SI 96) (reg:SI 100)))",
  };
  for (const char *user : users) {
    SCOPED_TRACE(user);
    SetccTest::chain ch = make_chain("(reg:SI 100)", "(compare:SI (reg:DF 84) (reg:DF 86))", user);
    ASSERT_NE(ch.user, nullptr);
    sets[100] = 1;
    std::string user_before = text(insn_pattern(ch.user));
    rtx got = simplify_rtx(insn_pattern(ch.setter), VOIDmode, 0, 0);
    EXPECT_EQ(text(got), "(set (reg:SI 100) (compare:SI (reg:DF 84) (reg:DF 86)))");
    EXPECT_EQ(text(insn_pattern(ch.user)), user_before);
    EXPECT_EQ(undobuf.extra_insn, nullptr);
    undo_all();
  }
  SetccTest::chain ch = make_chain("(reg:SI 100)", "(compare:SI (reg:DF 84) (reg:DF 86))",
                                   "(set (reg:SI 95) (gt:SI (reg:SI 100) (const_int 0)))", false);
  ASSERT_NE(ch.user, nullptr);
  sets[100] = 1;
  rtx got = simplify_rtx(insn_pattern(ch.setter), VOIDmode, 0, 0);
  EXPECT_EQ(text(got), "(set (reg:SI 100) (compare:SI (reg:DF 84) (reg:DF 86)))");
  EXPECT_EQ(undobuf.extra_insn, nullptr);
  undo_all();
}

TEST_F(SetccTest, UserAlreadyInTheAttempt) {
  // Another insn already changed by the attempt: this user is left alone.
  SetccTest::chain ch =
      make_chain("(reg:SI 100)", "(compare:SI (and:SI (reg:SI 80) (const_int 1)) (const_int 0))",
                 "(set (reg:SI 95) (gtu:SI (reg:SI 100) (const_int 0)))");
  ASSERT_NE(ch.user, nullptr);
  sets[100] = 1;
  undobuf.extra_insn = ch.setter;
  std::string user_before = text(insn_pattern(ch.user));
  simplify_rtx(insn_pattern(ch.setter), VOIDmode, 0, 0);
  EXPECT_EQ(text(insn_pattern(ch.user)), user_before);
  EXPECT_EQ(undobuf.extra_insn, ch.setter);
  undo_all();

  // The user itself already changed: a flipped single-bit sense is kept
  // in it, so that it is recognised again with the rest.
  ch = make_chain("(reg:SI 100)", "(compare:SI (eq:SI (reg:SI 90) (const_int 0)) (const_int 0))",
                  "(set (reg:SI 95) (plus:SI (eq:SI (reg:SI 100) (const_int 0)) (reg:SI 96)))");
  ASSERT_NE(ch.user, nullptr);
  undobuf.extra_insn = ch.user;
  rtx got = simplify_rtx(insn_pattern(ch.setter), VOIDmode, 0, 0);
  EXPECT_EQ(text(got), "(set (reg:SI 100) (compare:SI (reg:SI 90) (const_int 0)))");
  EXPECT_EQ(text(insn_pattern(ch.user)),
            "(set (reg:SI 95) (plus:SI (ne:SI (reg:SI 100) (const_int 0)) (reg:SI 96)))");
  EXPECT_EQ(undobuf.extra_insn, ch.user);
  undo_all();
}

} // namespace
