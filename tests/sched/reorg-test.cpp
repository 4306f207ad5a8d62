// Delay-slot sequences, branch conditions and prediction, and resources on
// small chains.
#include "sched/reorg.h"
#include "sched-fixture.h"

namespace {

// Builds short insn chains from dump text and runs the delay-slot routines on them after reload.
// The sequence tests share one order of steps: look up the insns by uid, take the future slot insn
// off the chain with delete_insn, then let emit_delay_sequence put it and its jump or call back as
// one SEQUENCE insn. The remaining tests ask about branch conditions, predictions and the
// resources an insn reads or writes. ChainTest::TearDown puts reload_completed back to 0, so no
// TearDown is needed here.
struct ReorgTest : ChainTest {
  void SetUp() override {
    ChainTest::SetUp();
    reload_completed = 1;
  }
  // The null argument is the empty list, so the result holds just this insn and goes with a count
  // of 1 in emit_delay_sequence.
  static rtx list_of(rtx insn) { return add_to_delay_list(insn, nullptr); }
  // The element links of a sequence insn and its neighbours agree.
  static void expect_linked(rtx seq_insn) {
    rtx pat = insn_pattern(seq_insn);
    int n = xveclen(pat, 0);
    // Element 0 is the jump or call and the slot insns follow it. The two ends must point past the
    // sequence insn to its outer neighbours, so a walk can enter or leave through the elements.
    EXPECT_EQ(insn_previous(xvecexp(pat, 0, 0)), insn_previous(seq_insn));
    for (int i = 1; i < n; i++) {
      EXPECT_EQ(insn_next(xvecexp(pat, 0, i - 1)), xvecexp(pat, 0, i));
      EXPECT_EQ(insn_previous(xvecexp(pat, 0, i)), xvecexp(pat, 0, i - 1));
    }
    EXPECT_EQ(insn_next(xvecexp(pat, 0, n - 1)), insn_next(seq_insn));
  }
};

// Two jumps to label 8, each followed by its barrier. Insn 2 is the candidate for the slot of jump
// 3.
const char *const jump_chain = "(note 1 0 2 \"\" NOTE_INSN_DELETED)\n"
                               "(insn 2 1 3 (set (reg:SI 2 v0) (const_int 1)) -1 (nil) (nil))\n"
                               "(jump_insn 3 2 4 (set (pc) (label_ref 8)) -1 (nil) (nil))\n"
                               "(barrier 4 3 5)\n"
                               "(insn 5 4 6 (set (reg:SI 3 v1) (const_int 2)) -1 (nil) (nil))\n"
                               "(jump_insn 6 5 7 (set (pc) (label_ref 8)) -1 (nil) (nil))\n"
                               "(barrier 7 6 8)\n"
                               "(code_label 8 7 9 2 \"\")\n"
                               "(note 9 8 0 \"\" NOTE_INSN_DELETED)\n";

TEST_F(ReorgTest, ASequenceTakesTheJumpsPlaceAndKeepsItsBarrier) {
  rtx first = chain(jump_chain);
  rtx i2 = find(first, 2), j3 = find(first, 3);
  insn_jump_target_label(j3) = find(first, 8);
  // With insn 2 gone, note 1 is directly before jump 3, which is why the sequence is expected
  // right after note 1.
  delete_insn(i2);
  rtx seq = emit_delay_sequence(j3, list_of(i2), 1);
  EXPECT_EQ(insn_next(find(first, 1)), seq);
  // An assertion rather than an expectation, since the next line reads the code of this insn.
  ASSERT_NE(insn_next(seq), nullptr);
  EXPECT_EQ(get_code(insn_next(seq)), BARRIER);
  // Insn 2 lives on inside the sequence, so it must not count as deleted any more.
  EXPECT_FALSE(insn_deleted(i2));
  expect_linked(seq);
}

TEST_F(ReorgTest, AdjacentSequencesLinkTheirElements) {
  rtx first = chain("(note 1 0 2 \"\" NOTE_INSN_DELETED)\n"
                    "(insn 2 1 3 (set (reg:SI 2 v0) (const_int 1)) -1 (nil) (nil))\n"
                    "(call_insn 3 2 4 (call (mem:SI (symbol_ref:SI (\"f\"))) (const_int 0)) -1 "
                    "(nil) (nil) (nil))\n"
                    "(insn 4 3 5 (set (reg:SI 3 v1) (const_int 2)) -1 (nil) (nil))\n"
                    "(call_insn 5 4 6 (call (mem:SI (symbol_ref:SI (\"g\"))) (const_int 0)) -1 "
                    "(nil) (nil) (nil))\n"
                    "(note 6 5 0 \"\" NOTE_INSN_DELETED)\n");
  rtx i2 = find(first, 2), c3 = find(first, 3), i4 = find(first, 4), c5 = find(first, 5);
  // Both slot insns leave the chain first, so calls 3 and 5 become direct neighbours before either
  // is turned into a sequence.
  delete_insn(i2);
  delete_insn(i4);
  rtx s1 = emit_delay_sequence(c3, list_of(i2), 1);
  rtx s2 = emit_delay_sequence(c5, list_of(i4), 1);
  EXPECT_EQ(insn_next(s1), s2);
  EXPECT_EQ(insn_previous(s2), s1);
  // Checked only now because building s2 changes what follows s1: the last element of s1 must lead
  // to s2, not to the old call 5.
  expect_linked(s1);
  expect_linked(s2);
}

TEST_F(ReorgTest, TakingTheOnlySlotInsnOutClearsTheAnnulAndRequeues) {
  rtx first = chain("(note 1 0 2 \"\" NOTE_INSN_DELETED)\n"
                    "(jump_insn 2 1 3 (set (pc) (if_then_else (eq:SI (reg:SI 4 a0) (const_int 0)) "
                    "(label_ref 5) (pc))) -1 (nil) (nil))\n"
                    "(insn 3 2 5 (set (reg:SI 2 v0) (const_int 1)) -1 (nil) (nil))\n"
                    "(code_label 5 3 6 2 \"\")\n"
                    "(note 6 5 0 \"\" NOTE_INSN_DELETED)\n");
  rtx j2 = find(first, 2), i3 = find(first, 3);
  rtx label = find(first, 5);
  insn_jump_target_label(j2) = label;
  // Matches the one jump in the chain that refers to the label.
  code_label_use_count(label) = 1;
  // Annulled with a slot insn from the target: insn 3 takes effect only when the branch is taken.
  set_jump_annulled(j2, true);
  set_insn_from_target(i3, true);
  delete_insn(i3);
  rtx seq = emit_delay_sequence(j2, list_of(i3), 1);
  rtx head = xvecexp(insn_pattern(seq), 0, 0);
  EXPECT_TRUE(jump_annulled(head));
  // Taken as a base so that only the change made by the next call counts.
  int before = unfilled_slot_count();
  delete_from_delay_slot(i3);
  // Without its only slot insn the sequence dissolves, and the branch itself stands after note 1
  // again. Nothing is left to annul, so both flags must be clear.
  EXPECT_EQ(insn_next(find(first, 1)), head);
  EXPECT_FALSE(jump_annulled(head));
  EXPECT_FALSE(insn_from_target(i3));
  EXPECT_EQ(unfilled_slot_count(), before + 1);
}

TEST_F(ReorgTest, BranchConditionsAndTheirPrediction) {
  rtx first = chain("(note 1 0 2 \"\" NOTE_INSN_DELETED)\n"
                    "(jump_insn 2 1 3 (set (pc) (if_then_else (eq:SI (reg:SI 4 a0) (const_int 0)) "
                    "(label_ref 6) (pc))) -1 (nil) (nil))\n"
                    "(jump_insn 3 2 4 (set (pc) (if_then_else (ne:SI (reg:SI 4 a0) (const_int 0)) "
                    "(pc) (label_ref 6))) -1 (nil) (nil))\n"
                    "(insn 4 3 5 (set (reg:SI 2 v0) (const_int 1)) -1 (nil) (nil))\n"
                    "(note 5 4 6 \"\" NOTE_INSN_LOOP_BEG)\n"
                    "(code_label 6 5 7 2 \"\")\n"
                    "(insn 7 6 8 (set (reg:SI 2 v0) (const_int 2)) -1 (nil) (nil))\n"
                    "(note 8 7 0 \"\" NOTE_INSN_DELETED)\n");
  rtx j2 = find(first, 2), j3 = find(first, 3), label = find(first, 6);
  insn_jump_target_label(j2) = insn_jump_target_label(j3) = label;
  rtx c2 = get_branch_condition(j2, label);
  ASSERT_NE(c2, nullptr);
  EXPECT_EQ(get_code(c2), EQ);
  // Jump 3 goes to the label when its ne test fails, that is when register 4 is 0, so the
  // condition comes back as eq.
  rtx c3 = get_branch_condition(j3, label);
  ASSERT_NE(c3, nullptr);
  EXPECT_EQ(get_code(c3), EQ); // the reversed arm
  EXPECT_EQ(get_branch_condition(j2, nullptr), nullptr);
  // If register 4 is 0, jump 3 is certain to be taken too.
  EXPECT_TRUE(condition_dominates_p(c2, j3));
  // A branch to the top of a loop is very likely taken.
  EXPECT_EQ(mostly_true_jump(j2, c2), 2);
  // Without the loop note an equality test is predicted false, an
  // inequality true.
  put_code(find(first, 5), NOTE);
  // Changing the kind in place keeps the chain's shape and removes only the loop hint before label
  // 6.
  note_line_or_kind(find(first, 5)) = NOTE_INSN_DELETED;
  EXPECT_EQ(mostly_true_jump(j2, c2), 0);
  // Made by hand, as both branches in the chain yield eq. The prediction follows the condition
  // passed in, not the one in j2's pattern.
  rtx ne = gen_rtx(NE, VOIDmode, gen_rtx(REG, SImode, 4), const0_rtx);
  EXPECT_EQ(mostly_true_jump(j2, ne), 1);
}

TEST_F(ReorgTest, AVolatileAccessConflictsWithEverything) {
  rtx vol = gen_rtx(MEM, SImode, gen_rtx(REG, SImode, 4));
  set_mem_volatile(vol, true);
  rtx plain = gen_rtx(MEM, SImode, gen_rtx(REG, SImode, 5));
  rtx store = gen_rtx(SET, VOIDmode, vol, plain);
  resource_record reads{}, writes{};
  mark_referenced_resources(store, &reads, 0);
  mark_set_resources(store, &writes, 0, 0);
  EXPECT_TRUE(writes.volatile_access);
  EXPECT_TRUE(writes.memory);
  EXPECT_TRUE(reads.memory);
  // Register 4 is only the address of the stored-to memory, yet a store has to read it.
  EXPECT_TRUE(test_hard_reg_bit(reads.regs, 4));
  EXPECT_TRUE(test_hard_reg_bit(reads.regs, 5));
  resource_record other{};
  // Register 20 appears nowhere in the store, so the conflict can come only from the volatile
  // access.
  set_hard_reg_bit(other.regs, 20);
  EXPECT_TRUE(resource_conflicts_p(&writes, &other));
  resource_record none{};
  EXPECT_FALSE(resource_conflicts_p(&reads, &none));
}

TEST_F(ReorgTest, ACallsArgumentSetInItsOwnSlotIsNotReadByTheCall) {
  rtx first = chain("(note 1 0 2 \"\" NOTE_INSN_DELETED)\n"
                    "(insn 2 1 3 (set (reg:SI 4 a0) (const_int 1)) -1 (nil) (nil))\n"
                    "(call_insn 3 2 4 (call (mem:SI (symbol_ref:SI (\"f\"))) (const_int 0)) -1 "
                    "(nil) (nil) (expr_list (use (reg:SI 4 a0)) (expr_list (use (reg:SI 5 a1)) "
                    "(nil))))\n"
                    "(note 4 3 0 \"\" NOTE_INSN_DELETED)\n");
  rtx i2 = find(first, 2), c3 = find(first, 3);
  resource_record before{};
  // Standing alone, the call reads both argument registers named in its usage list.
  mark_referenced_resources(c3, &before, 1);
  EXPECT_TRUE(test_hard_reg_bit(before.regs, 4));
  delete_insn(i2);
  rtx seq = emit_delay_sequence(c3, list_of(i2), 1);
  // Ask about the call as it stands in the sequence, beside the slot insn that sets register 4.
  // Register 5 has no such setter and stays a read.
  rtx call = xvecexp(insn_pattern(seq), 0, 0);
  resource_record after{};
  mark_referenced_resources(call, &after, 1);
  EXPECT_FALSE(test_hard_reg_bit(after.regs, 4));
  EXPECT_TRUE(test_hard_reg_bit(after.regs, 5));
  EXPECT_TRUE(test_hard_reg_bit(after.regs, stack_pointer_regnum));
  EXPECT_TRUE(after.memory);
}

} // namespace
