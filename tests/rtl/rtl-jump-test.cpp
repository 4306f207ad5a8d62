// Jump and label utilities.
#include "rtl_core_test.h"

namespace {

using Jumps = RtlTest;

TEST_F(Jumps, ConditionTransformsAsATable) {
  struct row {
    rtx_code code, reversed, swapped, as_unsigned, as_signed;
  };
  // Reversing negates the test, swapping exchanges the operands. For GT, a > b is false when a <=
  // b, giving LE, and a > b is the same as b < a, giving LT.
  const row rows[] = {
      {EQ, NE, EQ, EQ, EQ},     {NE, EQ, NE, NE, NE},     {GT, LE, LT, GTU, GT},
      {GE, LT, LE, GEU, GE},    {LT, GE, GT, LTU, LT},    {LE, GT, GE, LEU, LE},
      {GTU, LEU, LTU, GTU, GT}, {GEU, LTU, LEU, GEU, GE}, {LTU, GEU, GTU, LTU, LT},
      {LEU, GTU, GEU, LEU, LE},
  };
  for (const row &r : rows) {
    EXPECT_EQ(reverse_condition(r.code), r.reversed) << rtx_name[r.code];
    EXPECT_EQ(swap_condition(r.code), r.swapped) << rtx_name[r.code];
    EXPECT_EQ(unsigned_condition(r.code), r.as_unsigned) << rtx_name[r.code];
    EXPECT_EQ(signed_condition(r.code), r.as_signed) << rtx_name[r.code];
    EXPECT_EQ(comparison_dominates_p(r.code, r.code), 1);
  }
  // The first condition dominates the second when it implies it: a > b implies a >= b, but not the
  // other way round, as a == b shows.
  EXPECT_EQ(comparison_dominates_p(GT, GE), 1);
  EXPECT_EQ(comparison_dominates_p(GE, GT), 0);
  EXPECT_EQ(comparison_dominates_p(EQ, LEU), 1);
  EXPECT_EQ(comparison_dominates_p(LTU, NE), 1);
  // A code that is no comparison gets a plain 0 here, whereas reverse_condition ends the process
  // on it.
  EXPECT_EQ(comparison_dominates_p(PLUS, EQ), 0);
  EXPECT_DEATH(reverse_condition(PLUS), "");
}

TEST_F(Jumps, FollowJumpsThroughAChain) {
  rtx l1 = gen_label_rtx(), l2 = gen_label_rtx(), l3 = gen_label_rtx();
  emit_label(l1);
  emit_simple_jump(l2);
  emit_label(l2);
  emit_simple_jump(l3);
  emit_label(l3);
  emit_insn(set(reg(SImode, 72), cint(1)));
  // Both labels on the way are directly followed by a jump. The walk ends at l3, where an ordinary
  // insn follows.
  EXPECT_EQ(follow_jumps(l1), l3);
  EXPECT_EQ(follow_jumps(l3), l3);
}

TEST_F(Jumps, FollowJumpsStopsAtCyclesLoopsAndTenSteps) {
  rtx a = gen_label_rtx(), b = gen_label_rtx();
  emit_label(a);
  emit_simple_jump(b);
  emit_label(b);
  emit_simple_jump(a);
  // A cycle has no final target, so the starting label comes back unchanged.
  EXPECT_EQ(follow_jumps(a), a);

  init_emit();
  rtx labels[12];
  for (rtx &l : labels)
    l = gen_label_rtx();
  // labels[i] is followed by a jump to labels[i + 1], so starting at labels[k] there are 11 - k
  // jumps to follow before the ordinary insn.
  for (int i = 0; i < 11; i++) {
    emit_label(labels[i]);
    emit_simple_jump(labels[i + 1]);
  }
  emit_label(labels[11]);
  emit_insn(set(reg(SImode, 72), cint(1)));
  // When the limit is reached the result is the starting label, not the label reached so far.
  EXPECT_EQ(follow_jumps(labels[0]), labels[0]);  // eleven jumps
  EXPECT_EQ(follow_jumps(labels[1]), labels[1]);  // ten are too many
  EXPECT_EQ(follow_jumps(labels[2]), labels[11]); // nine are followed

  init_emit();
  rtx l = gen_label_rtx(), m = gen_label_rtx();
  emit_label(l);
  emit_note(nullptr, NOTE_INSN_LOOP_BEG);
  emit_simple_jump(m);
  emit_label(m);
  emit_insn(set(reg(SImode, 72), cint(1)));
  // The loop note between the label and its jump stops the walk, so the jump is not followed
  // across a loop start. After reload the note no longer matters.
  EXPECT_EQ(follow_jumps(l), l);
  reload_completed = 1;
  EXPECT_EQ(follow_jumps(l), m);
}

TEST_F(Jumps, JumpShapes) {
  rtx label = gen_label_rtx();
  rtx cond = gen_rtx(EQ, VOIDmode, reg(SImode, 72), const0_rtx);
  rtx j1 = emit_jump_insn(simple_jump(label));
  rtx j2 =
      emit_jump_insn(set(pc_rtx, gen_rtx(IF_THEN_ELSE, VOIDmode, cond, label_ref(label), pc_rtx)));
  // The arms are exchanged here: pc is the taken arm and RETURN the other. Either order, and a
  // return in place of a label, still counts as a conditional jump.
  rtx j3 = emit_jump_insn(
      set(pc_rtx, gen_rtx(IF_THEN_ELSE, VOIDmode, cond, pc_rtx, gen_rtx(RETURN, VOIDmode))));
  rtx j4 = emit_jump_insn(
      gen_rtx(PARALLEL, VOIDmode,
              gen_rtvec(2, insn_pattern(j2), gen_rtx(CLOBBER, VOIDmode, reg(SImode, 31)))));
  rtx j5 = emit_jump_insn(set(pc_rtx, reg(SImode, 80)));
  EXPECT_TRUE(simplejump_p(j1));
  EXPECT_FALSE(simplejump_p(j2));
  // condjump_p accepts an unconditional jump to a label as well, so a caller that needs a real
  // condition must also rule out simplejump_p.
  EXPECT_TRUE(condjump_p(j1));
  EXPECT_TRUE(condjump_p(j2));
  EXPECT_TRUE(condjump_p(j3));
  // The two predicates do not overlap on these shapes: a jump wrapped in a PARALLEL is seen by
  // condjump_in_parallel_p alone, and a bare one by condjump_p alone.
  EXPECT_FALSE(condjump_p(j4));
  EXPECT_TRUE(condjump_in_parallel_p(j4));
  EXPECT_FALSE(condjump_in_parallel_p(j2));
  EXPECT_FALSE(condjump_p(j5));
}

TEST_F(Jumps, DeletingTheLastJumpDeletesTheLabelAndDeadCode) {
  optimize = 1;
  rtx l1 = gen_label_rtx(), l2 = gen_label_rtx();
  rtx first = emit_insn(set(reg(SImode, 72), cint(1)));
  rtx jump = emit_simple_jump(l2);
  rtx barrier = insn_next(jump);
  emit_label(l1); // only the jump below comes here
  rtx dead = emit_insn(set(reg(SImode, 73), cint(2)));
  emit_simple_jump(l1);
  emit_label(l2);
  rtx live = emit_insn(set(reg(SImode, 74), cint(3)));
  emit_note(nullptr, NOTE_INSN_FUNCTION_END);

  // Deleting the only jump to l1 removes l1 and, after the barrier, the code
  // up to the next live label.
  rtx j2 = insn_previous(l2);
  j2 = insn_previous(j2); // the jump before its barrier
  ASSERT_EQ(j2->code, JUMP_INSN);
  // Takes the use count of l1 from 1 to 0, which deletes the label. As l1 stands behind a barrier,
  // nothing falls into the code after it, and deletion runs on until l2, which the first jump
  // still uses.
  delete_insn(j2);
  EXPECT_EQ(code_label_use_count(l1), 0);
  EXPECT_TRUE(insn_deleted(l1));
  EXPECT_TRUE(insn_deleted(dead));
  EXPECT_EQ(insn_next(barrier), l2);
  EXPECT_EQ(insn_previous(l2), barrier);
  EXPECT_FALSE(insn_deleted(live));
  (void)first;
}

TEST_F(Jumps, DeletingATableWithAStillUsedTargetLabelReleasesItsEntries) {
  optimize = 1;
  rtx target = gen_label_rtx(), entry = gen_label_rtx();
  emit_label(target);
  // The counts are set by hand so that the releases can be told apart: target must drop from 2 to
  // 1 and survive, entry from 1 to 0 and go.
  code_label_use_count(target) = 2;
  rtx table = emit_jump_insn(gen_rtx(ADDR_VEC, VOIDmode, gen_rtvec(1, label_ref(entry))));
  insn_jump_target_label(table) = target;
  emit_barrier();
  emit_label(entry);
  code_label_use_count(entry) = 1;
  emit_insn(set(reg(SImode, 72), cint(1)));

  // The table holds a target label and a vector of entries. Finding the target still in use must
  // not end the work early, or the uses held by the entries would never be released.
  delete_insn(table);
  EXPECT_EQ(code_label_use_count(target), 1);
  EXPECT_FALSE(insn_deleted(target));
  EXPECT_EQ(code_label_use_count(entry), 0);
  EXPECT_TRUE(insn_deleted(entry));
}

TEST_F(Jumps, OnlyATableDirectlyAfterADeletedLabelGoesWithIt) {
  // Without optimisation deleted insns stay in the chain.
  rtx entry = gen_label_rtx();
  rtx lone = gen_label_rtx();
  emit_label(lone);
  rtx t1 = emit_jump_insn(gen_rtx(ADDR_VEC, VOIDmode, gen_rtvec(1, label_ref(entry))));
  rtx other = gen_label_rtx();
  emit_label(other);
  rtx gone = emit_insn(set(reg(SImode, 72), cint(1)));
  rtx t2 = emit_jump_insn(gen_rtx(ADDR_VEC, VOIDmode, gen_rtvec(1, label_ref(entry))));
  emit_label(entry);
  // One use for each of the two tables, so the count tells how many tables have been deleted.
  code_label_use_count(entry) = 2;
  emit_insn(set(reg(SImode, 73), cint(1)));

  // t1 directly follows lone and is reachable through that label alone, so it goes too and
  // releases its use of entry, from 2 to 1.
  delete_insn(lone);
  EXPECT_TRUE(insn_deleted(t1));
  EXPECT_EQ(code_label_use_count(entry), 1);

  // With optimize off, gone is marked deleted but stays linked, so it is still the insn that
  // follows other. t2 is therefore not taken for the table of that label.
  delete_insn(gone);
  delete_insn(other); // a deleted insn lies between it and the table
  EXPECT_FALSE(insn_deleted(t2));
  EXPECT_EQ(code_label_use_count(entry), 1);
}

TEST_F(Jumps, UserLabelsBecomeNotesWhenOptimising) {
  rtx label = gen_label_rtx();
  code_label_user_name(label) = "out";
  emit_insn(set(reg(SImode, 72), cint(1)));
  emit_label(label);
  emit_insn(set(reg(SImode, 73), cint(1)));
  // Without optimisation the label keeps its code and its place in the chain and is merely marked
  // deleted.
  delete_insn(label);
  EXPECT_EQ(label->code, CODE_LABEL);
  EXPECT_TRUE(insn_deleted(label));
  EXPECT_EQ(insn_next(get_insns()), label);

  optimize = 1;
  rtx label2 = gen_label_rtx();
  code_label_user_name(label2) = "again";
  emit_label(label2);
  // The label rtx itself is turned into a note, so pointers held to it now see a NOTE rather than
  // a CODE_LABEL.
  delete_insn(label2);
  EXPECT_EQ(label2->code, NOTE);
  EXPECT_EQ(note_line_or_kind(label2), NOTE_INSN_DELETED_LABEL);
  EXPECT_EQ(note_source_file(label2), nullptr);
}

TEST_F(Jumps, MarkJumpLabelAdvancesOverAdjacentLabels) {
  rtx l1 = gen_label_rtx(), l2 = gen_label_rtx();
  rtx jump = emit_jump_insn(simple_jump(l1));
  emit_barrier();
  emit_label(l1);
  emit_note(nullptr, NOTE_INSN_DELETED);
  emit_label(l2);
  emit_insn(set(reg(SImode, 72), cint(1)));
  // Only a note lies between l1 and l2, so both mark the same place. The reference in the pattern,
  // the recorded target and the use count all go to the last label of the run, and l1 gets no use.
  mark_jump_label(insn_pattern(jump), jump, 0);
  EXPECT_EQ(label_ref_label(set_src(insn_pattern(jump))), l2);
  EXPECT_EQ(insn_jump_target_label(jump), l2);
  EXPECT_EQ(code_label_use_count(l2), 1);
  EXPECT_EQ(code_label_use_count(l1), 0);

  // A non-jump insn gets a REG_LABEL note, once.
  rtx load = emit_insn(set(reg(SImode, 73), label_ref(l2)));
  mark_jump_label(insn_pattern(load), load, 0);
  mark_jump_label(insn_pattern(load), load, 0);
  rtx note = insn_reg_note_list(load);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(get_reg_note_kind(note), REG_LABEL);
  EXPECT_EQ(xexp(note, 0), l2);
  // The null tail shows that the second call found the existing note and added no other.
  EXPECT_EQ(xexp(note, 1), nullptr);
}

TEST_F(Jumps, DeleteComputationRemovesFeedingInsns) {
  optimize = 1;
  rtx label = gen_label_rtx();
  rtx r72 = reg(SImode, 72);
  rtx first = emit_insn(set(reg(SImode, 73), cint(9)));
  rtx feed = emit_insn(set(r72, cint(1)));
  rtx cond = gen_rtx(NE, VOIDmode, r72, const0_rtx);
  rtx jump =
      emit_jump_insn(set(pc_rtx, gen_rtx(IF_THEN_ELSE, VOIDmode, cond, label_ref(label), pc_rtx)));
  insn_jump_target_label(jump) = label;
  // Two uses, so that deleting the jump leaves one and the label survives.
  code_label_use_count(label) = 2;
  // The note says that r72 dies in the jump. That makes the insn setting r72 useless once the jump
  // is gone, so feed may be deleted; first sets another register and stays.
  insn_reg_note_list(jump) = note_list(REG_DEAD, r72, nullptr);
  emit_label(label);
  delete_jump(jump);
  EXPECT_TRUE(insn_deleted(jump));
  EXPECT_TRUE(insn_deleted(feed));
  EXPECT_FALSE(insn_deleted(first));
  EXPECT_EQ(insn_next(first), label);
  EXPECT_EQ(code_label_use_count(label), 1);
}

TEST_F(Jumps, LabelsBeforeAndAfter) {
  rtx a = emit_insn(set(reg(SImode, 72), cint(1)));
  rtx b = emit_insn(set(reg(SImode, 73), cint(1)));
  // No label precedes b yet, so one is created and linked between a and b. A second request finds
  // it and returns the same label.
  rtx l = get_label_before(b);
  EXPECT_EQ(l->code, CODE_LABEL);
  EXPECT_EQ(insn_next(a), l);
  EXPECT_EQ(get_label_before(b), l);
  rtx after = get_label_after(b);
  EXPECT_EQ(insn_next(b), after);
  EXPECT_EQ(get_label_after(b), after);
  // A new label starts without uses, so the count does not yet cover whatever jump the caller is
  // about to point at it.
  EXPECT_EQ(code_label_use_count(after), 0);
}

TEST_F(Jumps, RenumberedEqualityAfterAllocation) {
  int16_t renumber[100];
  // -1 means that a register got no hard register.
  for (auto &r : renumber)
    r = -1;
  rtx sub = gen_rtx(SUBREG, SImode, reg(DImode, 80), 1);
  rtx r5 = reg(SImode, 5);
  EXPECT_EQ(rtx_renumbered_equal_p(sub, r5), 0); // before allocation: structure
  // A non-null reg_renumber switches the comparison from structure to assigned hard registers.
  reg_renumber = renumber;
  renumber[80] = 4;
  // Register 80 lives in hard register 4 and the SUBREG selects word 1, so it stands for 4 + 1 =
  // 5, the same as r5.
  EXPECT_EQ(rtx_renumbered_equal_p(sub, r5), 1);
  EXPECT_EQ(rtx_renumbered_equal_p(r5, sub), 1);
  EXPECT_EQ(true_regnum(sub), 5);
  renumber[80] = -1;
  EXPECT_EQ(rtx_renumbered_equal_p(sub, r5), 0);
  EXPECT_EQ(rtx_renumbered_equal_p(r5, sub), 0);
  // A SUBREG of an unassigned register has no number to offer and gives -1, whereas the plain
  // register 80 below gives its own number.
  EXPECT_EQ(true_regnum(sub), -1);
  EXPECT_EQ(true_regnum(reg(SImode, 80)), 80);
  EXPECT_EQ(true_regnum(cint(1)), -1);

  renumber[81] = 7;
  rtx p1 = gen_rtx(PLUS, SImode, reg(SImode, 81), cint(4));
  rtx p2 = gen_rtx(PLUS, SImode, cint(4), reg(SImode, 7));
  EXPECT_EQ(rtx_renumbered_equal_p(p1, p2), 1); // commutative
  // With 81 in hard register 7 this is r7 - 4 against 4 - r7. The operands match when exchanged,
  // but MINUS must not be treated as commutative.
  rtx m1 = gen_rtx(MINUS, SImode, reg(SImode, 81), cint(4));
  rtx m2 = gen_rtx(MINUS, SImode, cint(4), reg(SImode, 7));
  EXPECT_EQ(rtx_renumbered_equal_p(m1, m2), 0);
  // The global points at an array local to this test, so it has to be cleared before the array
  // goes out of scope.
  reg_renumber = nullptr;
}

// Cross-jumping indexes jumps by this hash: whatever rtx_renumbered_equal_p
// finds equal must hash alike, and the usual differences should not.
TEST_F(Jumps, RenumberedHashAgreesWithRenumberedEquality) {
  int16_t renumber[100];
  for (auto &r : renumber)
    r = -1;
  renumber[80] = 4;
  renumber[81] = 7;
  renumber[82] = 7;
  rtx l1 = gen_label_rtx(), l2 = gen_label_rtx();
  // No insn separates the two labels, so references to them lead to the same place and must
  // compare and hash alike.
  emit_label(l1);
  emit_label(l2);
  emit_insn(set(reg(SImode, 9), cint(0)));
  struct row {
    rtx a, b;
    bool allocated;
  };
  auto mem = [](rtx addr) { return gen_rtx(MEM, SImode, addr); };
  const row rows[] = {
      // Equal.
      {gen_rtx(SUBREG, SImode, reg(DImode, 80), 1), reg(SImode, 5), true},
      {reg(SImode, 81), reg(SImode, 82), true},
      {gen_rtx(PLUS, SImode, reg(SImode, 81), cint(4)),
       gen_rtx(PLUS, SImode, cint(4), reg(SImode, 7)), true},
      {gen_rtx(EQ, SImode, reg(SImode, 81), cint(0)), gen_rtx(EQ, SImode, cint(0), reg(SImode, 82)),
       true},
      {set(pc_rtx, label_ref(l1)), set(pc_rtx, label_ref(l2)), true},
      {set(mem(reg(SImode, 81)), reg(SImode, 80)), set(mem(reg(SImode, 7)), reg(SImode, 4)), true},
      {reg(SImode, 81), reg(SImode, 81), false},
      // Different.
      {reg(SImode, 81), reg(SImode, 80), true},
      {reg(SImode, 81), reg(HImode, 81), true},
      {reg(SImode, 81), reg(SImode, 82), false},
      {gen_rtx(SUBREG, SImode, reg(DImode, 83), 0), gen_rtx(SUBREG, SImode, reg(DImode, 83), 1),
       true},
      {cint(1), cint(2), true},
      {gen_rtx(MINUS, SImode, reg(SImode, 81), cint(4)),
       gen_rtx(MINUS, SImode, cint(4), reg(SImode, 7)), true},
      {set(reg(SImode, 81), cint(3)), set(reg(SImode, 81), cint(5)), true},
  };
  int i = 0;
  for (const row &r : rows) {
    // The same pair can change sides: 81 and 82 are equal while both map to hard register 7, and
    // differ when no renumbering is in force.
    reg_renumber = r.allocated ? renumber : nullptr;
    bool equal = rtx_renumbered_equal_p(r.a, r.b) != 0;
    EXPECT_EQ(equal, rtx_renumbered_equal_p(r.b, r.a) != 0) << "row " << i;
    // Stricter than a hash has to be: rows that differ must also get different hashes. A change to
    // the hash that makes one of these pairs collide fails here even though lookups would remain
    // correct.
    EXPECT_EQ(equal, rtx_renumbered_hash(r.a) == rtx_renumbered_hash(r.b)) << "row " << i;
    ++i;
  }
  reg_renumber = nullptr;
}

TEST_F(Jumps, CanReverseComparison) {
  rtx insn = emit_insn(set(reg(SImode, 72), cint(0)));
  rtx icmp = gen_rtx(LT, VOIDmode, reg(SImode, 72), reg(SImode, 73));
  rtx fcmp = gen_rtx(LT, VOIDmode, reg(DFmode, 32), reg(DFmode, 34));
  EXPECT_EQ(can_reverse_comparison_p(icmp, insn), 1);
  // If either operand is a NaN, both a < b and a >= b are false, so LT cannot be reversed to GE
  // for floating point. EQ and NE stay exact opposites even then.
  EXPECT_EQ(can_reverse_comparison_p(fcmp, insn), 0);
  EXPECT_EQ(can_reverse_comparison_p(gen_rtx(EQ, VOIDmode, reg(DFmode, 32), reg(DFmode, 34)), insn),
            1);
  EXPECT_EQ(can_reverse_comparison_p(gen_rtx(PLUS, SImode, reg(SImode, 72), cint(1)), insn), 0);
}

} // namespace

namespace {

using MoreJumps = RtlTest;

TEST_F(MoreJumps, TensionVectorLabelsRetargetsTableEntries) {
  optimize = 1;
  rtx l1 = gen_label_rtx(), l2 = gen_label_rtx(), l3 = gen_label_rtx();
  // The entry for l1 leads straight to another jump and can be retargeted, while l3 is followed by
  // an ordinary insn and must stay as it is.
  rtx table = gen_rtx(ADDR_VEC, VOIDmode, gen_rtvec(2, label_ref(l1), label_ref(l3)));
  emit_jump_insn(table);
  emit_barrier();
  emit_label(l1);
  code_label_use_count(l1) = 1; // the table
  rtx jump = emit_simple_jump(l2);
  emit_label(l2);
  emit_insn(set(reg(SImode, 72), cint(1)));
  emit_label(l3);
  code_label_use_count(l3) = 1;
  emit_insn(set(reg(SImode, 73), cint(1)));
  EXPECT_EQ(follow_jumps(l1), l2);
  EXPECT_EQ(follow_jumps(l3), l3);
  // Returns 1 because an entry changed. Moving it from l1 to l2 drops the count of l1 to 0, and
  // that deletes the label.
  EXPECT_EQ(tension_vector_labels(table, 0), 1);
  EXPECT_EQ(label_ref_label(xvecexp(table, 0, 0)), l2);
  EXPECT_EQ(label_ref_label(xvecexp(table, 0, 1)), l3);
  // l1 lost its last use; the jump after it, behind a barrier, went with it.
  EXPECT_TRUE(insn_deleted(l1));
  EXPECT_TRUE(insn_deleted(jump));
  // l2 started with one use from the jump, gained one from the table entry and lost the jump's
  // when that was deleted: 1 + 1 - 1 = 1.
  EXPECT_EQ(code_label_use_count(l2), 1);
  EXPECT_EQ(tension_vector_labels(table, 0), 0);
}

TEST_F(MoreJumps, JumpBackRecognisesAnInvertedLoopTest) {
  // target: if (r72 >= r73) goto out;  (falls through into the loop)
  // insn:   if (r72 < r73) goto top;   (jumps when target falls through)
  rtx top = gen_label_rtx(), out = gen_label_rtx();
  rtx a = reg(SImode, 72), b = reg(SImode, 73);
  rtx target =
      emit_jump_insn(set(pc_rtx, gen_rtx(IF_THEN_ELSE, VOIDmode, gen_rtx(GE, VOIDmode, a, b),
                                         label_ref(out), pc_rtx)));
  insn_jump_target_label(target) = out;
  emit_label(top);
  emit_insn(set(reg(SImode, 74), cint(1)));
  rtx insn = emit_jump_insn(set(pc_rtx, gen_rtx(IF_THEN_ELSE, VOIDmode, gen_rtx(LT, VOIDmode, a, b),
                                                label_ref(top), pc_rtx)));
  insn_jump_target_label(insn) = top;
  emit_label(out);
  // target falls through to top exactly when a < b, and insn jumps to top under that same
  // condition. Likewise both reach out when a >= b.
  EXPECT_EQ(jump_back_p(insn, target), 1);
  // The same condition in both does not.
  put_code(xexp(set_src(insn_pattern(target)), 0), LT);
  // Now target falls through when a >= b while insn jumps when a < b, so the two no longer decide
  // alike.
  EXPECT_EQ(jump_back_p(insn, target), 0);
}

TEST_F(MoreJumps, DeleteForPeepholeUnlinksAllButNotes) {
  rtx a = emit_insn(set(reg(SImode, 72), cint(1)));
  rtx b = emit_insn(set(reg(SImode, 73), cint(2)));
  rtx note = emit_note(nullptr, NOTE_INSN_DELETED);
  rtx c = emit_insn(set(reg(SImode, 74), cint(3)));
  rtx d = emit_insn(set(reg(SImode, 75), cint(4)));
  // Both ends of the range are included. The note inside it stays and is linked directly between a
  // and d.
  delete_for_peephole(b, c);
  EXPECT_TRUE(insn_deleted(b));
  EXPECT_TRUE(insn_deleted(c));
  EXPECT_FALSE(insn_deleted(note));
  EXPECT_EQ(insn_next(a), note);
  EXPECT_EQ(insn_previous(d), note);
  // b is out of the chain, but a walk that starts from it still finds its way back in.
  EXPECT_EQ(next_nondeleted_insn(b), note);
}

} // namespace
