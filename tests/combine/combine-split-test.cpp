// Where the combiner cuts an unrecognised pattern in two, and the rewrites
// the search makes on the way: constant bit-field stores, single-bit tests,
// extractions and sign extensions as shifts, negated logical operations and
// addresses the machine does not take.  Every rewrite is undone with the
// attempt.
#include <string>

#include <gtest/gtest.h>

#include "combine-fixture.h"

using namespace combine_detail;

namespace {

using CombineSplitTest = combine_test::CombineFixture;

struct split_case {
  const char *pattern;
  // The expression at the split point, or null for none.
  const char *split;
  // The pattern after the search's rewrites.
  const char *after;
};

TEST_F(CombineSplitTest, SplitPointsAndTheRewritesOnTheWay) {
  const split_case cases[] = {
      // The sum's second operand has no split point; its first operand is
      // taken whole.
      {"(set (reg:SI 90) (plus:SI (mult:SI (reg:SI 80) (reg:SI 81)) (reg:SI 82)))",
       "(mult:SI (reg:SI 80) (reg:SI 81))", nullptr},
      // A constant second operand of an operation on a register is computed
      // apart.
      {"(set (reg:SI 90) (plus:SI (reg:SI 80) (const_int 100000)))", "(const_int 100000)", nullptr},
      // A constant stored into a 3-bit field at bit 4: the field's bits are
      // cleared and the value's set.
      {"(set (zero_extract:SI (reg:SI 80) (const_int 3) (const_int 4)) (const_int 5))",
       "(and:SI (reg:SI 80) (const_int -113))",
       "(set (reg:SI 80) (ior:SI (and:SI (reg:SI 80) (const_int -113)) (const_int 80)))"},
      // A value of all ones needs no clearing.
      {"(set (zero_extract:SI (reg:SI 80) (const_int 3) (const_int 4)) (const_int 7))",
       "(const_int 112)", "(set (reg:SI 80) (ior:SI (reg:SI 80) (const_int 112)))"},
      // A constant wider than the field stores only the field's bits.
      {"(set (zero_extract:SI (reg:SI 80) (const_int 3) (const_int 4)) (const_int 13))",
       "(and:SI (reg:SI 80) (const_int -113))",
       "(set (reg:SI 80) (ior:SI (and:SI (reg:SI 80) (const_int -113)) (const_int 80)))"},
      // A field past the register's width is left as it is.
      {"(set (zero_extract:SI (reg:SI 80) (const_int 8) (const_int 28)) (const_int 5))", nullptr,
       "(set (zero_extract:SI (reg:SI 80) (const_int 8) (const_int 28)) (const_int 5))"},
      // A narrow unsigned field is a shift and a mask; a wider one two
      // shifts; a signed one shifts back arithmetically.
      {"(set (reg:SI 90) (zero_extract:SI (reg:SI 80) (const_int 8) (const_int 4)))",
       "(lshiftrt:SI (reg:SI 80) (const_int 4))",
       "(set (reg:SI 90) (and:SI (lshiftrt:SI (reg:SI 80) (const_int 4)) (const_int 255)))"},
      {"(set (reg:SI 90) (zero_extract:SI (reg:SI 80) (const_int 9) (const_int 4)))",
       "(ashift:SI (reg:SI 80) (const_int 19))",
       "(set (reg:SI 90) (lshiftrt:SI (ashift:SI (reg:SI 80) (const_int 19)) (const_int 23)))"},
      {"(set (reg:SI 90) (sign_extract:SI (reg:SI 80) (const_int 4) (const_int 8)))",
       "(ashift:SI (reg:SI 80) (const_int 20))",
       "(set (reg:SI 90) (ashiftrt:SI (ashift:SI (reg:SI 80) (const_int 20)) (const_int 28)))"},
      {"(set (reg:SI 90) (sign_extend:SI (subreg:HI (reg:SI 80) 0)))",
       "(ashift:SI (reg:SI 80) (const_int 16))",
       "(set (reg:SI 90) (ashiftrt:SI (ashift:SI (reg:SI 80) (const_int 16)) (const_int 16)))"},
      // A field that lies outside the low word the result's mode can hold
      // is not turned into shifts of that word.
      {"(set (reg:SI 90) (zero_extract:SI (reg:DI 80) (const_int 8) (const_int 40)))", nullptr,
       "(set (reg:SI 90) (zero_extract:SI (reg:DI 80) (const_int 8) (const_int 40)))"},
      // Two negated operands: the negation of the other operation, searched
      // again.
      {"(set (reg:SI 90) (and:SI (not:SI (reg:SI 80)) (not:SI (reg:SI 81))))",
       "(ior:SI (reg:SI 80) (reg:SI 81))",
       "(set (reg:SI 90) (not:SI (ior:SI (reg:SI 80) (reg:SI 81))))"},
      // Below an operation, an and is computed apart whole.
      {"(set (reg:SI 90) (plus:SI (and:SI (not:SI (reg:SI 80)) (not:SI (reg:SI 81))) (reg:SI 82)))",
       "(and:SI (not:SI (reg:SI 80)) (not:SI (reg:SI 81)))", nullptr},
      // An address out of the machine's range: its first term is computed
      // apart when it is an operation; a register is no split point.
      {"(set (reg:SI 90) (mem:SI (plus:SI (ashift:SI (reg:SI 80) (const_int 2)) (const_int "
       "100000))))",
       "(ashift:SI (reg:SI 80) (const_int 2))", nullptr},
      {"(set (reg:SI 90) (mem:SI (plus:SI (reg:SI 80) (const_int 100000))))", nullptr, nullptr},
  };
  for (const split_case &c : cases) {
    SCOPED_TRACE(c.pattern);
    rtx pattern = read(c.pattern);
    std::string before = text(pattern);
    rtx *split = find_split_point(&pattern, nullptr);
    if (c.split == nullptr)
      EXPECT_EQ(split, nullptr);
    else if (split == nullptr)
      ADD_FAILURE() << "no split point";
    else
      EXPECT_EQ(text(*split), c.split);
    EXPECT_EQ(text(pattern), c.after ? c.after : before.c_str());
    // The attempt's failure puts every rewrite back.
    undo_all();
    EXPECT_EQ(text(pattern), before);
  }
}

TEST_F(CombineSplitTest, SingleBitTestsBecomeExtractions) {
  // The and's result is only compared with zero: a one-bit extraction at
  // the bit's position, which the search then cuts as a shift and a mask.
  for (int k : {12, 6}) {
    SCOPED_TRACE(k);
    char chain[512];
    std::snprintf(chain, sizeof chain,
                  "(insn 5 0 6 (set (reg:SI 90) (and:SI (reg:SI 80) (const_int %d))) -1 (nil) "
                  "(nil))\n"
                  "(insn 6 5 0 (set (reg:SI 91) (ne:SI (reg:SI 90) (const_int 0))) -1 "
                  "(insn_list 5 (nil)) (expr_list:REG_DEAD (reg:SI 90) (nil)))\n",
                  1 << k);
    rtx insn = read_chain(chain);
    ASSERT_NE(insn, nullptr);
    // The comparison is with the shared zero, as in every chain the
    // compiler makes.
    xexp(set_src(insn_pattern(insn_next(insn))), 1) = const0_rtx;
    rtx pattern = insn_pattern(insn);
    std::string before = text(pattern);
    rtx *split = find_split_point(&pattern, insn);
    if (k == 12) {
      ASSERT_NE(split, nullptr);
      EXPECT_EQ(text(*split), "(lshiftrt:SI (reg:SI 80) (const_int 12))");
      EXPECT_EQ(text(pattern), "(set (reg:SI 90) (and:SI (lshiftrt:SI (reg:SI 80) (const_int 12)) "
                               "(const_int 1)))");
    } else {
      // Bit 6 fits the and's immediate: left alone, the constant is the
      // split point.
      ASSERT_NE(split, nullptr);
      EXPECT_EQ(text(*split), "(const_int 64)");
      EXPECT_EQ(text(pattern), before);
    }
    undo_all();
    EXPECT_EQ(text(pattern), before);
  }

  // A result used otherwise than in a comparison with zero stays an and.
  rtx insn = read_chain("(insn 5 0 6 (set (reg:SI 90) (and:SI (reg:SI 80) (const_int 4096))) -1 "
                        "(nil) (nil))\n"
                        "(insn 6 5 0 (set (reg:SI 91) (plus:SI (reg:SI 90) (const_int 1))) -1 "
                        "(insn_list 5 (nil)) (expr_list:REG_DEAD (reg:SI 90) (nil)))\n");
  ASSERT_NE(insn, nullptr);
  rtx pattern = insn_pattern(insn);
  rtx *split = find_split_point(&pattern, insn);
  ASSERT_NE(split, nullptr);
  EXPECT_EQ(text(*split), "(const_int 4096)");
  EXPECT_TRUE(undobuf.records.empty());
}

TEST_F(CombineSplitTest, RecognitionAddsAndDropsClobbers) {
  // A sum with a clobber its insn does not have: recognised without it,
  // the vector's moves and length recorded for the attempt's undoing.
  rtx pattern = read("(parallel [(clobber (reg:SI 82)) (set (reg:SI 90) (plus:SI (reg:SI 80) "
                     "(reg:SI 81)))])");
  rtx original = pattern;
  std::string before = text(pattern);
  rtx notes = nullptr;
  int scratches = -1;
  int code = recog_for_combine(&pattern, nullptr, &notes, &scratches);
  EXPECT_GE(code, 0);
  EXPECT_EQ(scratches, 0);
  EXPECT_EQ(notes, nullptr);
  EXPECT_EQ(text(pattern), "(set (reg:SI 90) (plus:SI (reg:SI 80) (reg:SI 81)))");
  undo_all();
  EXPECT_EQ(text(original), before);

  // A product needs the clobbers of its scratch registers: each one comes
  // with a note that it is unused, and counts as a padded scratch.
  pattern = read("(set (reg:SI 90) (mult:SI (reg:SI 80) (reg:SI 81)))");
  code = recog_for_combine(&pattern, nullptr, &notes, &scratches);
  ASSERT_GE(code, 0);
  ASSERT_EQ(get_code(pattern), PARALLEL);
  int clobbers = xveclen(pattern, 0) - 1;
  EXPECT_GE(clobbers, 2);
  EXPECT_EQ(scratches, clobbers);
  int unused = 0;
  for (rtx n = notes; n; n = xexp(n, 1)) {
    EXPECT_EQ(get_reg_note_kind(n), REG_UNUSED);
    EXPECT_EQ(get_code(xexp(n, 0)), SCRATCH);
    unused++;
  }
  EXPECT_EQ(unused, clobbers);

  // The refusal marker anywhere in a parallel is never an insn.
  pattern = read("(parallel [(set (reg:SI 90) (reg:SI 80)) (clobber (const_int 0))])");
  xexp(xvecexp(pattern, 0, 1), 0) = const0_rtx;
  EXPECT_EQ(recog_for_combine(&pattern, nullptr, &notes, &scratches), -1);
  EXPECT_EQ(scratches, 0);
}

} // namespace
