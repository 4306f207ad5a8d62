// Labels, gotos and their fixups: forward and backward jumps out of and
// into contours that saved a stack level, and the errors for jumps into
// them.
#include "stmt-test-support.h"

#include "base/flags.h"
#include "base/services.h"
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

TEST_F(GotoTest, NonLocalGotoAndItsReceiver) {
  tree outer_fn = current_function_decl;
  tree l = label("there");
  declare_nonlocal_label(l);
  EXPECT_TRUE(label_preserved(label_rtx(l)));
  ASSERT_NE(nonlocal_goto_handler_slot, nullptr);
  ASSERT_NE(nonlocal_goto_stack_level, nullptr);

  // A function nested in this one jumps to the label: the state of the
  // containing function is what find_function_data gives.
  function_context saved{};
  saved.decl = outer_fn;
  saved.nonlocal_goto_handler_slot = nonlocal_goto_handler_slot;
  saved.nonlocal_goto_stack_level = nonlocal_goto_stack_level;
  outer_function_chain = &saved;
  rtx outer_first = get_insns();
  rtx outer_last = get_last_insn();
  init_emit();
  tree inner_fn = build_decl(function_decl, get_identifier("inner"), nullptr);
  as_decl(inner_fn)->context = outer_fn;
  current_function_decl = inner_fn;
  rtx frame = gen_reg_rtx(SImode);
  context_display = tree_cons(outer_fn, nullptr, nullptr);
  tree t = make_node(rtl_expr);
  tree_operand_rtx(t, 1) = frame;
  tree_value(context_display) = t;
  expand_goto(l);
  EXPECT_EQ(saved.has_nonlocal_label, 1);
  EXPECT_EQ(current_function_has_nonlocal_goto, 1);
  std::string text = listing();
  // Frame pointer from the chain, handler and stack level from the frame,
  // the label in the static chain register, then the jump.
  EXPECT_EQ(text.find("(set r30 r"), 0u) << text;
  EXPECT_NE(text.find("(set r2 L1)\n(use r30)\n(use r29)\n(use r2)\njump (set pc r"),
            std::string::npos)
      << text;
  rtx ref = nullptr;
  for (rtx insn = get_insns(); insn; insn = insn_next(insn))
    if (get_code(insn) == INSN && get_code(insn_pattern(insn)) == SET &&
        get_code(set_src(insn_pattern(insn))) == LABEL_REF)
      ref = set_src(insn_pattern(insn));
  ASSERT_NE(ref, nullptr);
  EXPECT_TRUE(label_ref_nonlocal(ref));
  outer_function_chain = nullptr;
  context_display = nullptr;

  // Back in the containing function: without any call expanded in it, no
  // nested function can have been called, and no receiver is placed.
  set_new_first_and_last_insn(outer_first, outer_last);
  current_function_decl = outer_fn;
  current_function_has_nonlocal_label = 1;
  expand_label(l);
  expand_end_bindings(nullptr, 0, 0);
  EXPECT_EQ(listing().find("abort"), std::string::npos);
  current_function_has_nonlocal_label = 0;
}

} // namespace
} // namespace stmt_test
