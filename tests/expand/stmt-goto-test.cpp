// Labels, gotos and their fixups: forward and backward jumps out of and
// into contours that saved a stack level, and the errors for jumps into
// them.
#include "stmt-test-support.h"

#include "driver/flags.h"
#include "driver/toplev.h"
#include "expand/function.h"
#include "expand/stmt-internal.h"
#include "expand/stmt.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "tree/tree.h"

namespace stmt_test {
namespace {

struct GotoTest : StmtTest {
  void SetUp() override {
    StmtTest::SetUp();
    start_function(int_type);
    expand_start_bindings(0); // the function body
  }
  void declare_vla() {
    tree d = build_decl(var_decl, get_identifier("a"), int_type);
    as_decl(d)->mode = BLKmode;
    as_decl(d)->size = var("n", int_type);
    as_decl(d)->align = 32;
    expand_decl(d);
  }
  void finish() {
    expand_end_bindings(nullptr, 0, 0);
    expand_fixups(get_insns());
  }
};

TEST_F(GotoTest, LabelsGetTheirCodeLabelOnce) {
  tree l = label("out");
  rtx code = label_rtx(l);
  EXPECT_EQ(label_rtx(l), code);
  expand_label(l);
  EXPECT_STREQ(code_label_user_name(code), "out");
}

TEST_F(GotoTest, ForwardGotoWithoutVariableSizesNeedsNoFixup) {
  tree l = label("l");
  expand_goto(l);
  EXPECT_EQ(stmt_state.goto_fixup_chain, nullptr);
  EXPECT_TRUE(l->addressable);
  expand_label(l);
  finish();
  EXPECT_EQ(listing(), "note NOTE_INSN_FUNCTION_BEG\n"
                       "jump (set pc L1)\n"
                       "barrier\n"
                       "L1:\n");
}

TEST_F(GotoTest, ForwardGotoOutOfAStackSavingBlockRestoresAtTheEnd) {
  tree l = label("l");
  expand_start_bindings(0);
  declare_vla();
  expand_goto(l);
  ASSERT_NE(stmt_state.goto_fixup_chain, nullptr);
  EXPECT_FALSE(l->addressable);
  expand_end_bindings(nullptr, 0, 0);
  EXPECT_NE(stmt_state.goto_fixup_chain->restore_stack_level, nullptr);
  expand_label(l);
  finish();
  std::string text = listing();
  // The restore goes in before the jump, after the fixup's block notes.
  EXPECT_NE(text.find("note NOTE_INSN_BLOCK_BEG\n(set r29 r73)\nnote NOTE_INSN_BLOCK_END\n"
                      "jump (set pc L1)\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(errorcount, 0);
}

TEST_F(GotoTest, BackwardGotoOutOfAStackSavingBlockRestoresAtOnce) {
  tree l = label("top");
  expand_label(l);
  expand_start_bindings(0);
  declare_vla();
  expand_goto(l);
  std::string text = listing();
  EXPECT_NE(text.find("(set r29 r73)\njump (set pc L1)\nbarrier\n"), std::string::npos) << text;
  EXPECT_EQ(stmt_state.goto_fixup_chain, nullptr);
  expand_end_bindings(nullptr, 0, 0);
  finish();
  EXPECT_EQ(errorcount, 0);
}

TEST_F(GotoTest, ForwardGotoIntoAStackSavingBlockIsReportedOnce) {
  tree l = label("inside");
  expand_goto(l);
  expand_goto(l);
  expand_start_bindings(0);
  declare_vla();
  expand_label(l);
  expand_end_bindings(nullptr, 0, 0);
  finish();
  std::string said = messages();
  const std::string message = "label `inside' used before containing binding contour";
  size_t first = said.find(message);
  EXPECT_NE(first, std::string::npos) << said;
  EXPECT_EQ(said.find(message, first + 1), std::string::npos) << said;
  EXPECT_EQ(errorcount, 1);
}

TEST_F(GotoTest, BackwardGotoIntoAClosedStackSavingBlock) {
  tree l = label("gone");
  expand_start_bindings(0);
  declare_vla();
  expand_label(l);
  expand_end_bindings(nullptr, 0, 0);
  EXPECT_TRUE(as_decl(l)->built_in); // too late to jump in
  expand_goto(l);
  EXPECT_NE(messages().find("jump to `gone' invalidly jumps into binding contour"),
            std::string::npos);
  finish();
}

TEST_F(GotoTest, BreakOutOfALoopWithAVariableSizedBody) {
  expand_start_loop(1);
  expand_start_bindings(0);
  declare_vla();
  EXPECT_EQ(expand_exit_something(), 1);
  // The loop is recognised as the place of its bottom label: one fixup,
  // for the body's contour only.
  ASSERT_NE(stmt_state.goto_fixup_chain, nullptr);
  EXPECT_EQ(stmt_state.goto_fixup_chain->next, nullptr);
  expand_end_bindings(nullptr, 0, 0);
  expand_end_loop();
  finish();
  std::string text = listing();
  EXPECT_NE(text.find("(set r29 r73)\nnote NOTE_INSN_BLOCK_END\njump (set pc L2)\n"),
            std::string::npos)
      << text;
}

TEST_F(GotoTest, ComputedGoto) {
  tree p = var("p", int_type);
  expand_computed_goto(p);
  EXPECT_NE(listing().find("jump (set pc r72)\nbarrier\n"), std::string::npos) << listing();
}

TEST_F(GotoTest, ContinueAndReturnJumpsMakeFixupsOnlyWhenNeeded) {
  expand_start_loop_continue_elsewhere(1);
  expand_continue_loop(nullptr);
  EXPECT_EQ(stmt_state.goto_fixup_chain, nullptr);
  expand_loop_continue_here();
  expand_end_loop();
  finish();
}

} // namespace
} // namespace stmt_test
