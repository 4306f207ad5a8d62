// Conditionals and loops: the chains they expand to, loop rotation when
// optimising, and the exits.
#include "stmt-test-support.h"

#include <cstdio>
#include <cstdlib>

#include "base/flags.h"
#include "expand/stmt-internal.h"
#include "expand/stmt.h"
#include "expr/expr.h"
#include "regalloc/regclass.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "tree/tree.h"

namespace stmt_test {
namespace {

using ControlTest = StmtTest;

// Emits a conditional jump on x to label.
void cond_jump(rtx x, rtx label) {
  // The jump is taken when x is not zero; the pc in the other arm means falling through to the
  // next insn.
  emit_jump_insn(gen_rtx(SET, VOIDmode, pc_rtx,
                         gen_rtx(IF_THEN_ELSE, VOIDmode, gen_rtx(NE, VOIDmode, x, const0_rtx),
                                 gen_rtx(LABEL_REF, VOIDmode, label), pc_rtx)));
}

TEST_F(ControlTest, IfElse) {
  tree x = var("x", int_type);
  expand_start_cond(x, 0);
  expand_expr_stmt(call("f"));
  expand_start_else();
  expand_expr_stmt(call("g"));
  expand_end_cond();
  // The test is turned round: x equal to zero jumps to the else part at L1, so the first arm
  // follows directly. The jump to L2 keeps that arm from running into the else part.
  EXPECT_EQ(listing(), "jump (set pc (if_then_else (eq r72 0) L1 pc))\n"
                       "call (parallel (set r2 (call (mem f) 16)) (clobber r31))\n"
                       "jump (set pc L2)\n"
                       "barrier\n"
                       "L1:\n"
                       "call (parallel (set r2 (call (mem g) 16)) (clobber r31))\n"
                       "L2:\n");
}

// The chain as the RTL dump prints it.
std::string rtl_dump() {
  char *buf = nullptr;
  size_t len = 0;
  FILE *f = open_memstream(&buf, &len);
  // The stream sets buf and len for certain only once it is flushed or closed, so the string is
  // built after fclose. The buffer belongs to the caller, hence the free.
  print_rtl(f, get_insns());
  std::fclose(f);
  std::string text(buf, len);
  std::free(buf);
  return text;
}

TEST_F(ControlTest, IfElseInTheRtlDump) {
  tree x = var("x", int_type);
  expand_start_cond(x, 0);
  expand_expr_stmt(call("f"));
  expand_start_else();
  // Nothing was expanded in the else part, so the else label and the end label stand next to each
  // other in the dump.
  expand_end_cond();
  EXPECT_EQ(rtl_dump(), R"((jump_insn 2 0 4 (set (pc)
        (if_then_else (eq:SI (reg:SI 72)
                (const_int 0))
            (label_ref 7)
            (pc))) 221 {branch_zero} (nil)
    (nil))

(call_insn 4 2 5 (parallel[ 
            (set (reg:SI 2 v0)
                (call (mem:SI (symbol_ref:SI ("f")))
                    (const_int 16)))
            (clobber (reg:SI 31 ra))
        ] ) -1 (nil)
    (nil)
    (nil))

(jump_insn 5 4 6 (set (pc)
        (label_ref 8)) -1 (nil)
    (nil))

(barrier 6 5 7)

(code_label 7 6 8 1 "")

(code_label 8 7 0 2 "")
)");
}

TEST_F(ControlTest, IfWithoutElseAndElseIf) {
  tree x = var("x", int_type);
  tree y = var("y", int_type);
  expand_start_cond(x, 0);
  expand_expr_stmt(call("f"));
  expand_end_cond();
  EXPECT_EQ(listing(), "jump (set pc (if_then_else (eq r72 0) L1 pc))\n"
                       "call (parallel (set r2 (call (mem f) 16)) (clobber r31))\n"
                       "L1:\n");
  // The new chain starts its labels at L1 again, but x and y keep r72 and r73, since their
  // registers belong to the declarations.
  init_emit();
  expand_start_cond(x, 1);
  expand_expr_stmt(call("f"));
  expand_start_elseif(y);
  expand_expr_stmt(call("g"));
  expand_end_cond();
  // Opened with an exit label, which is also the end label.
  EXPECT_EQ(listing(), "jump (set pc (if_then_else (eq r72 0) L1 pc))\n"
                       "call (parallel (set r2 (call (mem f) 16)) (clobber r31))\n"
                       "jump (set pc L2)\n"
                       "barrier\n"
                       "L1:\n"
                       "jump (set pc (if_then_else (eq r73 0) L3 pc))\n"
                       "call (parallel (set r2 (call (mem g) 16)) (clobber r31))\n"
                       "L3:\n"
                       "L2:\n");
}

// The same loop is expanded by the next two tests, so their listings differ only through optimize.
// The null argument selects the innermost open loop.
void while_loop(StmtTest &t, tree x) {
  expand_start_loop(1);
  expand_exit_loop_if_false(nullptr, x);
  expand_expr_stmt(t.call("f"));
  expand_end_loop();
}

TEST_F(ControlTest, WhileLoopAtO0StaysInPlace) {
  while_loop(*this, var("x", int_type));
  // The exit test is a conditional jump over an unconditional one: a nonzero x goes to the body at
  // L2, and otherwise the jump to L3 leaves the loop. L1 is both the top of the loop and the point
  // where the next round begins, so each round takes two jumps.
  EXPECT_EQ(listing(), "note NOTE_INSN_LOOP_BEG\n"
                       "note NOTE_INSN_LOOP_CONT\n"
                       "L1:\n"
                       "jump (set pc (if_then_else (ne r72 0) L2 pc))\n"
                       "jump (set pc L3)\n"
                       "barrier\n"
                       "L2:\n"
                       "call (parallel (set r2 (call (mem f) 16)) (clobber r31))\n"
                       "jump (set pc L1)\n"
                       "barrier\n"
                       "note NOTE_INSN_LOOP_END\n"
                       "L3:\n");
}

TEST_F(ControlTest, WhileLoopWhenOptimisingMovesTheExitTestToTheBottom) {
  // This must be set before the loop is closed, because the exit test is moved by expand_end_loop.
  // In the expected text the labels count up in order of first appearance, so L1 to L4 are not the
  // same labels as in the previous listing. While x is nonzero the test jumps straight to the body
  // at L3, which leaves one taken jump per round, and the closing jump to L2 is not reached.
  optimize = 1;
  while_loop(*this, var("x", int_type));
  // Entered by a jump to the old top label, now at the bottom before the
  // test; the loop closes with a jump to the new label where the body
  // starts.
  EXPECT_EQ(listing(), "note NOTE_INSN_LOOP_BEG\n"
                       "jump (set pc L1)\n"
                       "barrier\n"
                       "L2:\n"
                       "L3:\n"
                       "call (parallel (set r2 (call (mem f) 16)) (clobber r31))\n"
                       "note NOTE_INSN_LOOP_CONT\n"
                       "L1:\n"
                       "jump (set pc (if_then_else (ne r72 0) L3 pc))\n"
                       "jump (set pc L4)\n"
                       "barrier\n"
                       "jump (set pc L2)\n"
                       "barrier\n"
                       "note NOTE_INSN_LOOP_END\n"
                       "L4:\n");
}

TEST_F(ControlTest, ForLoopWhenOptimisingKeepsItsIncrementBeforeTheTest) {
  optimize = 1;
  tree i = var("i", int_type);
  // The continue point is placed later, by expand_loop_continue_here, so a continue statement
  // would run the increment first.
  expand_start_loop_continue_elsewhere(1);
  expand_exit_loop_if_false(nullptr, i);
  expand_expr_stmt(call("body"));
  expand_loop_continue_here();
  expand_expr_stmt(call("incr"));
  expand_end_loop();
  // The first entry jumps to L1 and so reaches the test without running incr. Later rounds fall
  // from body into L4, run incr and then reach the same test, which is the order a for statement
  // needs.
  EXPECT_EQ(listing(), "note NOTE_INSN_LOOP_BEG\n"
                       "jump (set pc L1)\n"
                       "barrier\n"
                       "L2:\n"
                       "L3:\n"
                       "call (parallel (set r2 (call (mem body) 16)) (clobber r31))\n"
                       "note NOTE_INSN_LOOP_CONT\n"
                       "L4:\n"
                       "call (parallel (set r2 (call (mem incr) 16)) (clobber r31))\n"
                       "L1:\n"
                       "jump (set pc (if_then_else (ne r72 0) L3 pc))\n"
                       "jump (set pc L5)\n"
                       "barrier\n"
                       "jump (set pc L2)\n"
                       "barrier\n"
                       "note NOTE_INSN_LOOP_END\n"
                       "L5:\n");
}

// The body of a loop: a conditional exit, `gap` plain insns, a second
// conditional exit and one more insn.
void two_exit_tests(int gap) {
  nesting_entry *loop = expand_start_loop(1);
  rtx x = gen_reg_rtx(SImode);
  // Aiming at the loop's bottom label is what makes this an exit test in the eyes of the scan. It
  // uses r72 and the second test uses r73, so the listing shows which of them was moved.
  cond_jump(x, loop->data.loop.bottom_label);
  for (int i = 0; i < gap; i++)
    emit_insn(gen_rtx(USE, VOIDmode, gen_const_int(i)));
  cond_jump(gen_reg_rtx(SImode), loop->data.loop.bottom_label);
  // Without this insn the chain would end in a conditional jump, and a loop that ends so is not
  // rotated.
  emit_insn(gen_rtx(USE, VOIDmode, gen_const_int(-1)));
  expand_end_loop();
}

TEST_F(ControlTest, RotationScanStopsPastThirtyInsnsAfterATest) {
  optimize = 1;
  struct {
    // With 27 insns between the tests, the stretch up to and including the r73 test moves to the
    // bottom. With 30 the scan gives up first, so only the r72 test moves, and the insns after it
    // stay at the top of the loop.
    int gap;
    const char *moved_tail;
  } cases[] = {
      // Both tests lie within the scan: the later one ends the moved stretch.
      {27, "(ne r73 0) L3 pc))\njump (set pc L2)\nbarrier\n"},
      // The counter passes 30 before the second test: the first one is used.
      {30, "L1:\njump (set pc (if_then_else (ne r72 0) L3 pc))\njump (set pc L2)\nbarrier\n"},
  };
  for (const auto &c : cases) {
    init_emit();
    init_stmt_for_function();
    two_exit_tests(c.gap);
    std::string text = listing();
    SCOPED_TRACE(text);
    EXPECT_NE(text.find(c.moved_tail), std::string::npos);
    // Both loops are rotated and entered by a jump to the old top; the gap changes only how much
    // is moved.
    EXPECT_EQ(text.find("note NOTE_INSN_LOOP_BEG\njump (set pc L1)\nbarrier\nL2:\n"), 0u);
  }
}

TEST_F(ControlTest, NoRotationAfterACallOrWhenTheLoopEndsInAConditionalJump) {
  optimize = 1;
  // A call before any exit test stops the scan.
  expand_start_loop(1);
  // The call would run before the test on the first round, and it ends the search before a test
  // has been found.
  expand_expr_stmt(call("f"));
  expand_exit_loop_if_false(nullptr, var("x", int_type));
  expand_end_loop();
  std::string with_call = listing();
  EXPECT_EQ(with_call.find("jump (set pc L1)\nbarrier\nL2:"), std::string::npos) << with_call;
  // The loop keeps its original opening, with the continue note and the top label directly ahead
  // of the call.
  EXPECT_EQ(with_call.find("note NOTE_INSN_LOOP_BEG\nnote NOTE_INSN_LOOP_CONT\nL1:\ncall"), 0u)
      << with_call;

  // The chain already ends in a conditional jump: nothing moves.
  init_emit();
  init_stmt_for_function();
  nesting_entry *loop = expand_start_loop(1);
  cond_jump(gen_reg_rtx(SImode), loop->data.loop.bottom_label);
  emit_insn(gen_rtx(USE, VOIDmode, const1_rtx));
  // This jump goes back to the top of the loop, as the end of a do loop might. The exit test on
  // r72 is otherwise of the same kind as the one moved in the test above, so this last jump is
  // what prevents the rotation.
  cond_jump(gen_reg_rtx(SImode), loop->data.loop.top_label);
  expand_end_loop();
  EXPECT_EQ(listing(), "note NOTE_INSN_LOOP_BEG\n"
                       "note NOTE_INSN_LOOP_CONT\n"
                       "L1:\n"
                       "jump (set pc (if_then_else (ne r72 0) L2 pc))\n"
                       "(use 1)\n"
                       "jump (set pc (if_then_else (ne r73 0) L1 pc))\n"
                       "jump (set pc L1)\n"
                       "barrier\n"
                       "note NOTE_INSN_LOOP_END\n"
                       "L2:\n");
}

TEST_F(ControlTest, DoLoopPlacesItsContinuePoint) {
  expand_start_loop_continue_elsewhere(1);
  expand_expr_stmt(call("f"));
  // The label is used before it is placed: the jump is emitted now, and expand_loop_continue_here
  // puts the label down afterwards.
  EXPECT_EQ(expand_continue_loop(nullptr), 1);
  expand_loop_continue_here();
  expand_exit_loop_if_false(nullptr, var("x", int_type));
  expand_end_loop();
  // Here the continue point L2 is separate from the top L1, so its note comes after the body
  // instead of at the start. A continue statement therefore still reaches the test.
  EXPECT_EQ(listing(), "note NOTE_INSN_LOOP_BEG\n"
                       "L1:\n"
                       "call (parallel (set r2 (call (mem f) 16)) (clobber r31))\n"
                       "jump (set pc L2)\n"
                       "barrier\n"
                       "note NOTE_INSN_LOOP_CONT\n"
                       "L2:\n"
                       "jump (set pc (if_then_else (ne r72 0) L3 pc))\n"
                       "jump (set pc L4)\n"
                       "barrier\n"
                       "L3:\n"
                       "jump (set pc L1)\n"
                       "barrier\n"
                       "note NOTE_INSN_LOOP_END\n"
                       "L4:\n");
}

TEST_F(ControlTest, BreakAndContinueFindTheirConstructs) {
  tree x = var("x", int_type);
  nesting_entry *loop = expand_start_loop_continue_elsewhere(1);
  expand_start_case(1, x, int_type, "switch statement");
  // Both entries are kept in variables while they are open, so the jump targets below can be
  // compared with their labels.
  nesting_entry *sw = stmt_state.case_stack;
  expand_start_cond(x, 0);
  // break: the switch's exit, past the if statement, which has none.
  EXPECT_EQ(expand_exit_something(), 1);
  rtx last = get_last_insn();
  // An unconditional jump is followed by a barrier, so the jump itself is the insn before the
  // last.
  EXPECT_EQ(label_ref_label(set_src(insn_pattern(insn_previous(last)))), sw->exit_label);
  // continue: the loop's continue label, out of the switch.
  EXPECT_EQ(expand_continue_loop(nullptr), 1);
  last = get_last_insn();
  EXPECT_EQ(label_ref_label(set_src(insn_pattern(insn_previous(last)))),
            loop->data.loop.continue_label);
  expand_end_cond();
  expand_end_case(x);
  // The jump above already refers to this label, so it has to be placed before the loop is closed.
  expand_loop_continue_here();
  expand_end_loop();
  EXPECT_EQ(stmt_state.nesting_stack, nullptr);
  EXPECT_EQ(stmt_state.nesting_depth, 0);

  // With no construct open, each of these returns 0, which tells the caller that there was nothing
  // to leave.
  EXPECT_EQ(expand_exit_something(), 0);
  EXPECT_EQ(expand_continue_loop(nullptr), 0);
  EXPECT_EQ(expand_exit_loop(nullptr), 0);
  EXPECT_EQ(expand_exit_loop_if_false(nullptr, x), 0);
}

TEST_F(ControlTest, ClosingAConstructClosesWhatWasLeftOpenInside) {
  nesting_entry *outer = expand_start_loop(0);
  expand_start_cond(var("x", int_type), 0);
  expand_start_bindings(0);
  EXPECT_EQ(stmt_state.nesting_depth, 3);
  // The level of an entry is its depth counted from 1, so the third construct has level 3, the
  // same as the current depth.
  EXPECT_EQ(stmt_state.nesting_stack->level, 3);
  // Popping the outermost entry also takes the condition and the block above it off. The stacks
  // kept for each kind must follow, or they would still point at entries that are gone.
  pop_nesting_to(outer);
  EXPECT_EQ(stmt_state.nesting_depth, 0);
  EXPECT_EQ(stmt_state.loop_stack, nullptr);
  EXPECT_EQ(stmt_state.cond_stack, nullptr);
  EXPECT_EQ(stmt_state.block_stack, nullptr);
}

TEST_F(ControlTest, NopAtO0AfterALabelOrALeadingNote) {
  struct {
    int optimize;
    bool label;
    const char *expected_tail;
  } cases[] = {
      {0, true, "L1:\n0\n"},
      {0, false, "BEG\n0\n"},
      {1, true, "L1:\n"},
  };
  for (const auto &c : cases) {
    init_emit();
    optimize = c.optimize;
    // This note gives the chain a first entry that is not a real insn. The row without a label
    // shows that a chain holding only such a note still gets a nop.
    emit_note(nullptr, NOTE_INSN_FUNCTION_BEG);
    if (c.label)
      emit_label(gen_label_rtx());
    emit_nop();
    std::string text = listing();
    std::string tail = c.expected_tail;
    SCOPED_TRACE(text);
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  }
  // After a real insn nothing is added.
  init_emit();
  optimize = 0;
  emit_insn(gen_rtx(USE, VOIDmode, const1_rtx));
  // The search looks back past this note to the use, so the type of the last entry alone does not
  // decide the matter.
  emit_note(nullptr, NOTE_INSN_BLOCK_BEG);
  emit_nop();
  EXPECT_EQ(listing(), "(use 1)\nnote NOTE_INSN_BLOCK_BEG\n");
}

TEST_F(ControlTest, PreserveSubexpressions) {
  EXPECT_EQ(preserve_subexpressions_p(), 0);
  flag_expensive_optimizations = 1;
  // This flag is enough by itself; neither a loop nor optimize is needed.
  EXPECT_EQ(preserve_subexpressions_p(), 1);
  flag_expensive_optimizations = 0;
  optimize = 1;
  EXPECT_EQ(preserve_subexpressions_p(), 0); // no loop open
  // Inside a loop, while the loop is short compared with the registers.
  int saved_regs = n_non_fixed_regs;
  // The loop's length is weighed against the number of usable registers, so a small fixed number
  // makes the result independent of the target. The variable is global, and the old value is put
  // back at the end for the tests that follow.
  n_non_fixed_regs = 10;
  expand_start_loop(1);
  EXPECT_EQ(preserve_subexpressions_p(), 1);
  for (int i = 0; i < 30; i++)
    emit_insn(gen_rtx(USE, VOIDmode, const0_rtx));
  // The open loop now holds 30 more insns, too many for 10 registers, so the answer changes while
  // the same loop is still open.
  EXPECT_EQ(preserve_subexpressions_p(), 0);
  expand_end_loop();
  n_non_fixed_regs = saved_regs;
}

} // namespace
} // namespace stmt_test
