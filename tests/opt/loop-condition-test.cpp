// The canonical condition of a conditional jump, read from chains in the
// dump notation.
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "base/flags.h"
#include "opt/loop-internal.h"
#include "opt/loop.h"
#include "regalloc/regclass.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "tree/storage.h"
#include "support/rtl-environment.h"

namespace {

// Tests how a conditional jump is reduced to one comparison in a canonical form. Each test writes
// a short insn chain as text, which the fixture parses, prepares and installs as the current
// chain. The jump is then looked up by uid and handed to get_condition, or to a loop_run when loop
// invariance matters. Results are compared as printed text, so the expected strings must match the
// printer's line break and four-space indent exactly. The tests share the current chain and
// flag_fast_math, which are set up afresh for every test.
struct LoopConditionTest : testing::Test {
  void SetUp() override {
    init_rtl_environment_once();
    init_emit();
    flag_fast_math = 0;
  }
  void TearDown() override { flag_fast_math = 0; }

  // The reader makes a fresh const_int each time; the compiler shares the
  // small ones.
  static rtx share_constants(rtx x) {
    // Operand slots can be empty, and the recursion below passes them in unchecked.
    if (x == nullptr)
      return x;
    if (get_code(x) == CONST_INT)
      return gen_const_int(intval(x));
    // The walk follows only 'e' operands, so constants inside vectors, such as the elements of a
    // parallel, are left as the reader made them. Operands are replaced in place, but a constant
    // at the root can only be replaced through the return value, so callers must store it.
    const char *fmt = get_rtx_format(get_code(x));
    for (int i = 0; i < get_rtx_length(get_code(x)); i++)
      if (fmt[i] == 'e')
        xexp(x, i) = share_constants(xexp(x, i));
    return x;
  }
  // Reads a chain and points each jump at the label its pattern names.
  rtx chain(const char *text) {
    // The cast is harmless because the stream is opened for reading only. The length excludes the
    // terminating null, so the reader meets end of file right after the text.
    FILE *f = fmemopen(const_cast<char *>(text), std::strlen(text), "r");
    rtx first = read_rtx_chain(f);
    std::fclose(f);
    rtx last = first;
    for (rtx insn = first; insn; insn = insn_next(insn)) {
      last = insn;
      if (get_code(insn) == INSN || get_code(insn) == JUMP_INSN)
        insn_pattern(insn) = share_constants(insn_pattern(insn));
      if (get_code(insn) == JUMP_INSN) {
        // Assumes that the pattern of every jump in the text is a plain set; a bare (return) would
        // not fit here.
        rtx src = set_src(insn_pattern(insn));
        // Either arm may hold the label while the other is (pc). With "(pc) (label_ref 3)" operand
        // 1 is not a label, so operand 2 is taken.
        if (get_code(src) == IF_THEN_ELSE)
          src = get_code(xexp(src, 1)) == LABEL_REF ? xexp(src, 1) : xexp(src, 2);
        if (get_code(src) == LABEL_REF)
          insn_jump_target_label(insn) = label_ref_label(src);
      }
    }
    set_new_first_and_last_insn(first, last);
    return first;
  }
  static rtx find(rtx first, int uid) {
    for (rtx insn = first; insn; insn = insn_next(insn))
      if (insn_uid(insn) == uid)
        return insn;
    return nullptr;
  }
  static std::string text(rtx x) {
    if (x == nullptr)
      return "null";
    // open_memstream guarantees buf and size only after a flush or close, so the stream is closed
    // before the string is built. The buffer is malloc'd and belongs to the caller, hence the copy
    // and then the free.
    char *buf = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buf, &size);
    print_rtl(f, x);
    std::fclose(f);
    std::string s(buf, size);
    std::free(buf);
    return s;
  }
  // The condition of a lone jump on the given test, taken through the then
  // arm (or the else arm).
  std::string condition_of(const std::string &test, bool else_arm = false) {
    // With the label in the else arm the jump is taken when the test fails, so the condition for
    // jumping is the reverse of the test. Label 3 is the code_label that closes the chain below.
    std::string arms = else_arm ? "(pc) (label_ref 3)" : "(label_ref 3) (pc)";
    std::string text_chain = "(note 1 0 2 \"\" NOTE_INSN_DELETED)\n"
                             "(jump_insn 2 1 3 (set (pc) (if_then_else " +
                             test + " " + arms +
                             ")) -1 (nil) (nil))\n"
                             "(code_label 3 2 0 1 \"\")\n";
    rtx first = chain(text_chain.c_str());
    return text(get_condition(find(first, 2), nullptr));
  }
};

TEST_F(LoopConditionTest, ConstantsBecomeStrictUnlessAtTheEndOfTheRange) {
  // An inclusive test moves its constant by one to become strict: le 5 turns into lt 6, ge 5 into
  // gt 4. At the end of the range that step would wrap, so the test stays as it is; for leu the
  // end is -1, the largest unsigned value. In QImode leu 127 becomes ltu 128, which is spelled
  // -128 after sign extension. With the constant first, ge 10 reg is swapped to le reg 10 and then
  // becomes lt reg 11.
  struct {
    const char *test;
    const char *expected;
  } cases[] = {
      {"(le (reg:SI 80) (const_int 5))", "(lt (reg:SI 80)\n    (const_int 6))"},
      {"(le (reg:SI 80) (const_int 2147483647))", "(le (reg:SI 80)\n    (const_int 2147483647))"},
      {"(ge (reg:SI 80) (const_int 5))", "(gt (reg:SI 80)\n    (const_int 4))"},
      {"(ge (reg:SI 80) (const_int -2147483648))", "(ge (reg:SI 80)\n    (const_int -2147483648))"},
      {"(geu (reg:SI 80) (const_int 0))", "(geu (reg:SI 80)\n    (const_int 0))"},
      {"(geu (reg:SI 80) (const_int 1))", "(gtu (reg:SI 80)\n    (const_int 0))"},
      {"(leu (reg:SI 80) (const_int -1))", "(leu (reg:SI 80)\n    (const_int -1))"},
      {"(leu (reg:SI 80) (const_int 7))", "(ltu (reg:SI 80)\n    (const_int 8))"},
      // Narrow modes: the range ends of the mode, whatever the constant's
      // sign-extended spelling.
      {"(leu (reg:QI 80) (const_int -1))", "(leu (reg:QI 80)\n    (const_int -1))"},
      {"(ge (reg:QI 80) (const_int -128))", "(ge (reg:QI 80)\n    (const_int -128))"},
      {"(le (reg:QI 80) (const_int 127))", "(le (reg:QI 80)\n    (const_int 127))"},
      {"(le (reg:QI 80) (const_int 126))", "(lt (reg:QI 80)\n    (const_int 127))"},
      {"(leu (reg:QI 80) (const_int 127))", "(ltu (reg:QI 80)\n    (const_int -128))"},
      {"(lt (reg:SI 80) (reg:SI 81))", "(lt (reg:SI 80)\n    (reg:SI 81))"},
      // A constant comes second.
      {"(gt (const_int 10) (reg:SI 80))", "(lt (reg:SI 80)\n    (const_int 10))"},
      {"(ge (const_int 10) (reg:SI 80))", "(lt (reg:SI 80)\n    (const_int 11))"},
  };
  for (auto &c : cases)
    EXPECT_EQ(condition_of(c.test), c.expected) << c.test;
}

TEST_F(LoopConditionTest, TheElseArmReversesTheCondition) {
  EXPECT_EQ(condition_of("(lt (reg:SI 80) (reg:SI 81))", true),
            "(ge (reg:SI 80)\n    (reg:SI 81))");
  // Reversing le 5 gives gt 5, which is already strict, so the constant does not move.
  EXPECT_EQ(condition_of("(le (reg:SI 80) (const_int 5))", true),
            "(gt (reg:SI 80)\n    (const_int 5))");
}

TEST_F(LoopConditionTest, FloatingOrderingThroughTheElseArmNeedsFastMath) {
  // With a NaN operand both lt and ge are false, so ge is not the reverse of lt and no condition
  // can be given. Below, eq and ne remain exact opposites even then.
  EXPECT_EQ(condition_of("(lt (reg:DF 80) (reg:DF 82))", true), "null");
  EXPECT_EQ(condition_of("(eq (reg:DF 80) (reg:DF 82))", true),
            "(ne (reg:DF 80)\n    (reg:DF 82))");
  EXPECT_EQ(condition_of("(lt (reg:DF 80) (reg:DF 82))"), "(lt (reg:DF 80)\n    (reg:DF 82))");
  flag_fast_math = 1;
  EXPECT_EQ(condition_of("(lt (reg:DF 80) (reg:DF 82))", true),
            "(ge (reg:DF 80)\n    (reg:DF 82))");
}

TEST_F(LoopConditionTest, AStoredComparisonIsReadBack) {
  // The text is a printf format whose single %s takes the comparison code of the jump. Insn 3 sets
  // an unrelated register and note 4 is no insn, so the walk back from the jump has to pass both
  // to reach the set of register 82.
  const char *base = "(note 1 0 2 \"\" NOTE_INSN_DELETED)\n"
                     "(insn 2 1 3 (set (reg:SI 82) (lt (reg:SI 80) (reg:SI 81))) -1 (nil) (nil))\n"
                     "(insn 3 2 4 (set (reg:SI 90) (const_int 7)) -1 (nil) (nil))\n"
                     "(note 4 3 5 \"\" NOTE_INSN_DELETED)\n"
                     "(jump_insn 5 4 6 (set (pc) (if_then_else (%s (reg:SI 82) (const_int 0)) "
                     "(label_ref 6) (pc))) -1 (nil) (nil))\n"
                     "(code_label 6 5 0 1 \"\")\n";
  char buf[1024];
  std::snprintf(buf, sizeof buf, base, "ne");
  rtx first = chain(buf);
  rtx earliest = nullptr;
  EXPECT_EQ(text(get_condition(find(first, 5), &earliest)), "(lt (reg:SI 80)\n    (reg:SI 81))");
  // The condition is reported as valid from the insn that made the comparison, not from the jump.
  EXPECT_EQ(earliest, find(first, 2));

  std::snprintf(buf, sizeof buf, base, "eq");
  first = chain(buf);
  // A flag equal to zero means that the stored lt was false, so the comparison comes back reversed
  // as ge.
  EXPECT_EQ(text(get_condition(find(first, 5), &earliest)), "(ge (reg:SI 80)\n    (reg:SI 81))");
  EXPECT_EQ(earliest, find(first, 2));

  // Ordering tests of the stored flag are not the comparison itself.
  std::snprintf(buf, sizeof buf, base, "lt");
  first = chain(buf);
  EXPECT_EQ(text(get_condition(find(first, 5), &earliest)), "(lt (reg:SI 82)\n    (const_int 0))");
  // The earliest insn is written even when no stored comparison is used: it is now the jump
  // itself, not the insn left over from the previous call.
  EXPECT_EQ(earliest, find(first, 5));
}

TEST_F(LoopConditionTest, TheWalkStopsAtALabelAndAtAnotherKindOfSet) {
  rtx first = chain("(note 1 0 2 \"\" NOTE_INSN_DELETED)\n"
                    "(insn 2 1 3 (set (reg:SI 82) (lt (reg:SI 80) (reg:SI 81))) -1 (nil) (nil))\n"
                    "(code_label 3 2 4 2 \"\")\n"
                    "(jump_insn 4 3 5 (set (pc) (if_then_else (ne (reg:SI 82) (const_int 0)) "
                    "(label_ref 5) (pc))) -1 (nil) (nil))\n"
                    "(code_label 5 4 0 1 \"\")\n");
  rtx earliest = nullptr;
  // Control can arrive at label 3 from elsewhere, so register 82 need not hold the comparison made
  // above it.
  EXPECT_EQ(text(get_condition(find(first, 4), &earliest)), "(ne (reg:SI 82)\n    (const_int 0))");
  EXPECT_EQ(earliest, find(first, 4));

  first = chain("(note 1 0 2 \"\" NOTE_INSN_DELETED)\n"
                "(insn 2 1 3 (set (reg:SI 82) (lt (reg:SI 80) (reg:SI 81))) -1 (nil) (nil))\n"
                "(insn 3 2 4 (set (reg:SI 82) (plus (reg:SI 82) (const_int 1))) -1 (nil) (nil))\n"
                "(jump_insn 4 3 5 (set (pc) (if_then_else (ne (reg:SI 82) (const_int 0)) "
                "(label_ref 5) (pc))) -1 (nil) (nil))\n"
                "(code_label 5 4 0 1 \"\")\n");
  // The nearest set of register 82 is an addition, so the older lt no longer describes the value
  // being tested.
  EXPECT_EQ(text(get_condition(find(first, 4), &earliest)), "(ne (reg:SI 82)\n    (const_int 0))");
  EXPECT_EQ(earliest, find(first, 4));
}

TEST_F(LoopConditionTest, OnlyConditionalJumpsHaveACondition) {
  rtx first = chain("(note 1 0 2 \"\" NOTE_INSN_DELETED)\n"
                    "(jump_insn 2 1 3 (set (pc) (label_ref 3)) -1 (nil) (nil))\n"
                    "(code_label 3 2 4 1 \"\")\n"
                    "(insn 4 3 0 (set (reg:SI 82) (const_int 0)) -1 (nil) (nil))\n");
  // An unconditional jump has a bare label_ref as its source, with no test to read; insn 4 below
  // is a set but not a jump.
  EXPECT_EQ(get_condition(find(first, 2), nullptr), nullptr);
  EXPECT_EQ(get_condition(find(first, 4), nullptr), nullptr);
}

TEST_F(LoopConditionTest, InALoopTheInvariantOperandGoesSecond) {
  loop_run run;
  // The counts are indexed by register number, so the size must exceed 81, the highest register
  // used here.
  run.n_times_set.reset(100);
  run.n_times_set[81] = 1; // i, set in the loop; n (80) is not
  // Plain get_condition knows nothing of the loop and keeps the operand order. This call also
  // installs a chain of its own, so the one used below is built after it.
  EXPECT_EQ(condition_of("(lt (reg:SI 80) (reg:SI 81))"), "(lt (reg:SI 80)\n    (reg:SI 81))");
  rtx first = chain("(note 1 0 2 \"\" NOTE_INSN_DELETED)\n"
                    "(jump_insn 2 1 3 (set (pc) (if_then_else (lt (reg:SI 80) (reg:SI 81)) "
                    "(label_ref 3) (pc))) -1 (nil) (nil))\n"
                    "(code_label 3 2 0 1 \"\")\n");
  // Register 80 is invariant and comes first, so the operands trade places and lt becomes gt to
  // keep the meaning.
  EXPECT_EQ(text(run.get_condition_for_loop(find(first, 2))), "(gt (reg:SI 81)\n    (reg:SI 80))");
  // Both varying, or the first already varying: unchanged.
  run.n_times_set[80] = 1;
  // This asks about the same jump again, so the original order also shows that the earlier swap
  // did not alter the insn.
  EXPECT_EQ(text(run.get_condition_for_loop(find(first, 2))), "(lt (reg:SI 80)\n    (reg:SI 81))");
}

} // namespace
