// The insn chain: emission, line notes, sequences and splitting.
#include "rtl_core_test.h"

#include <vector>

namespace {

using Emission = RtlTest;

// Follows insn_next until null, so the result shows which insns are linked and in what order. A
// null first gives an empty vector.
std::vector<int> uids(rtx first) {
  std::vector<int> v;
  for (rtx i = first; i; i = insn_next(i))
    v.push_back(insn_uid(i));
  return v;
}

// Every link of the chain from first agrees with its neighbour's.
void expect_consistent(rtx first, rtx last) {
  // prev trails one insn behind i, so the backward link is compared with the insn the forward walk
  // has just left. The first insn must therefore have a null predecessor.
  rtx prev = nullptr;
  for (rtx i = first; i; i = insn_next(i)) {
    EXPECT_EQ(insn_previous(i), prev) << "uid " << insn_uid(i);
    prev = i;
  }
  // Here prev is the final insn reached, or null for an empty chain, so a chain that stops short
  // of last or runs past it fails too.
  EXPECT_EQ(prev, last);
}

TEST_F(Emission, LineNotesAreNotRepeated) {
  EXPECT_NE(emit_line_note("a.c", 5), nullptr);
  // File and line match the previous note, so nothing is linked and null comes back. The uid list
  // at the end shows that no uid is spent either: six notes carry 1 to 6.
  EXPECT_EQ(emit_line_note("a.c", 5), nullptr);
  force_next_line_note();
  EXPECT_NE(emit_line_note("a.c", 5), nullptr);
  // A new file name is enough for a note, although the line is still 5.
  EXPECT_NE(emit_line_note("b.c", 5), nullptr);
  EXPECT_NE(emit_line_note_force("b.c", 5), nullptr);
  EXPECT_NE(emit_note(nullptr, NOTE_INSN_LOOP_BEG), nullptr);
  EXPECT_NE(emit_note(nullptr, NOTE_INSN_LOOP_BEG), nullptr); // kinds always
  EXPECT_EQ(emit_filename, std::string("b.c"));
  EXPECT_EQ(emit_lineno, 5);
  EXPECT_EQ(uids(get_insns()), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(Emission, WithoutLineNumbersALineNoteUsesUpAUid) {
  // The argument 0 switches line numbers off. init_emit then starts a fresh chain with uids
  // counted from 1.
  init_emit_once(0);
  init_emit();
  EXPECT_EQ(emit_line_note("a.c", 5), nullptr);
  rtx insn = emit_insn(set(reg(SImode, 72), cint(1)));
  EXPECT_EQ(insn_uid(insn), 2);
  EXPECT_EQ(get_insns(), insn);
  EXPECT_EQ(emit_line_note_after("a.c", 9, insn), nullptr);
  // The refused notes took uids 1 and 3 and the insn took 2. get_max_uid gives the next free uid
  // rather than the last one used, hence 4.
  EXPECT_EQ(get_max_uid(), 4); // that uid is used up too
  EXPECT_EQ(find_line_note(insn), nullptr);
}

TEST_F(Emission, EmitClassifiesPatterns) {
  rtx label = gen_label_rtx();
  EXPECT_EQ(emit(label), label);
  // A bare RETURN becomes a jump insn with a barrier behind it, and emit hands back the barrier
  // because that is the last insn linked. The simple jump below behaves alike.
  rtx barrier = emit(gen_rtx(RETURN, VOIDmode));
  EXPECT_EQ(barrier->code, BARRIER);
  EXPECT_EQ(insn_previous(barrier)->code, JUMP_INSN);
  rtx j = emit(simple_jump(label));
  EXPECT_EQ(j->code, BARRIER);
  rtx call = gen_rtx(CALL, VOIDmode, gen_rtx(MEM, SImode, reg(SImode, 80)), cint(0));
  EXPECT_EQ(emit(set(reg(SImode, 2), call))->code, CALL_INSN);
  // Classification looks inside the PARALLEL: the element that sets pc makes the whole pattern a
  // jump, whatever the CLOBBER beside it says.
  rtx par = gen_rtx(
      PARALLEL, VOIDmode,
      gen_rtvec(2, set(pc_rtx, label_ref(label)), gen_rtx(CLOBBER, VOIDmode, reg(SImode, 31))));
  EXPECT_EQ(classify_insn(par), JUMP_INSN);
  EXPECT_EQ(classify_insn(set(reg(SImode, 2), cint(3))), INSN);
  expect_consistent(get_insns(), get_last_insn());
}

TEST_F(Emission, EmitLabelOfALinkedLabelChangesNothing) {
  rtx label = gen_label_rtx();
  emit_label(label);
  emit_insn(set(reg(SImode, 72), cint(1)));
  int uid = insn_uid(label);
  // The label is already in the chain, so emitting it again must neither link it twice nor give it
  // a new uid.
  EXPECT_EQ(emit_label(label), label);
  EXPECT_EQ(insn_uid(label), uid);
  EXPECT_EQ(uids(get_insns()).size(), 2u);
}

TEST_F(Emission, NestedSequencesRestoreTheOuterChain) {
  rtx outer = emit_insn(set(reg(SImode, 72), cint(1)));
  // Sets the outer chain aside and starts an empty one. get_last_insn_anywhere still looks through
  // to the enclosing chain and finds outer.
  start_sequence();
  EXPECT_TRUE(in_sequence_p());
  EXPECT_EQ(get_insns(), nullptr);
  EXPECT_EQ(get_last_insn_anywhere(), outer);
  rtx a = emit_insn(set(reg(SImode, 73), cint(2)));
  start_sequence();
  rtx b = emit_insn(set(reg(SImode, 74), cint(3)));
  rtx c = emit_insn(set(reg(SImode, 75), cint(4)));
  // Must come before end_sequence, which makes the enclosing chain current again, so that b and c
  // could no longer be collected from it.
  rtx inner = gen_sequence();
  end_sequence();
  ASSERT_EQ(inner->code, SEQUENCE);
  EXPECT_EQ(xveclen(inner, 0), 2);
  EXPECT_EQ(get_insns(), a);
  emit_insn(inner); // links b and c after a
  rtx seq = gen_sequence();
  end_sequence();
  EXPECT_FALSE(in_sequence_p());
  EXPECT_EQ(get_last_insn(), outer);
  // Emitting a SEQUENCE links its insns one by one and returns the last of them. The uids below
  // show one flat chain of outer, a, b, c.
  EXPECT_EQ(emit_insn(seq), c);
  EXPECT_EQ(uids(get_insns()),
            (std::vector<int>{insn_uid(outer), insn_uid(a), insn_uid(b), insn_uid(c)}));
  expect_consistent(get_insns(), c);
}

TEST_F(Emission, GenSequenceOfOneInsn) {
  start_sequence();
  rtx pat = set(reg(SImode, 72), cint(1));
  emit_insn(pat);
  // A lone ordinary insn needs no wrapper, so its bare pattern comes back instead of a SEQUENCE.
  EXPECT_EQ(gen_sequence(), pat);
  end_sequence();

  start_sequence();
  rtx call =
      emit_call_insn(gen_rtx(CALL, VOIDmode, gen_rtx(MEM, SImode, reg(SImode, 80)), cint(0)));
  // The usage list hangs on the insn, not on its pattern. Returning the bare pattern would lose
  // it, so the call insn itself comes back inside a SEQUENCE of one element.
  insn_call_usage_list(call) =
      gen_rtx(EXPR_LIST, VOIDmode, gen_rtx(USE, VOIDmode, reg(SImode, 4)), nullptr);
  rtx seq = gen_sequence();
  end_sequence();
  ASSERT_EQ(seq->code, SEQUENCE);
  EXPECT_EQ(xveclen(seq, 0), 1);
  EXPECT_EQ(xvecexp(seq, 0, 0), call);
}

TEST_F(Emission, SequenceRtxIsRecycled) {
  start_sequence();
  emit_insn(set(reg(SImode, 72), cint(1)));
  emit_insn(set(reg(SImode, 73), cint(1)));
  rtx seq = gen_sequence();
  end_sequence();
  // Emitting seq gives its rtx back for reuse, and the next two-element sequence gets the same
  // object. A caller must not go on using a SEQUENCE after emitting it.
  emit_insn(seq);
  start_sequence();
  emit_insn(set(reg(SImode, 74), cint(1)));
  emit_insn(set(reg(SImode, 75), cint(1)));
  EXPECT_EQ(gen_sequence(), seq);
  end_sequence();
}

TEST_F(Emission, AddAfterTheEndOfAnEnclosingSequence) {
  start_sequence();
  rtx a = emit_insn(set(reg(SImode, 72), cint(1)));
  start_sequence();
  rtx b = make_insn_raw(set(reg(SImode, 73), cint(2)));
  // a ends the enclosing chain while an inner sequence is current. The saved end of the enclosing
  // chain has to move to b, which shows once the inner sequence is closed.
  add_insn_after(b, a);
  end_sequence();
  EXPECT_EQ(get_last_insn(), b);
  rtx c = make_insn_raw(set(reg(SImode, 74), cint(3)));
  add_insn_before(c, a);
  EXPECT_EQ(get_insns(), c);
  expect_consistent(c, b);
  end_sequence();
}

TEST_F(Emission, PushToSequenceAndTopmost) {
  rtx a = emit_insn(set(reg(SImode, 72), cint(1)));
  start_sequence();
  rtx s1 = emit_insn(set(reg(SImode, 73), cint(2)));
  // Makes the outermost chain current from inside a nested sequence, so b lands after a and not
  // after s1. The matching pop brings s1 back.
  push_topmost_sequence();
  EXPECT_EQ(get_insns(), a);
  rtx b = emit_insn(set(reg(SImode, 74), cint(3)));
  pop_topmost_sequence();
  EXPECT_EQ(get_insns(), s1);
  end_sequence();
  EXPECT_EQ(get_last_insn(), b);

  // Opens a sequence whose contents are the chain starting at s1, so its last insn is known at
  // once.
  push_to_sequence(s1);
  EXPECT_EQ(get_last_insn(), s1);
  end_sequence();
}

TEST_F(Emission, InsertAndReorder) {
  rtx a = emit_insn(set(reg(SImode, 72), cint(1)));
  rtx b = emit_insn(set(reg(SImode, 73), cint(2)));
  rtx c = emit_insn(set(reg(SImode, 74), cint(3)));
  rtx x = emit_insn_before(set(reg(SImode, 75), cint(4)), a);
  EXPECT_EQ(get_insns(), x);
  rtx bar = emit_barrier_after(c);
  EXPECT_EQ(get_last_insn(), bar);
  // The range x to a moves to just behind c. It held the head of the chain, so the head must pass
  // to b.
  reorder_insns(x, a, c); // b c x a bar
  EXPECT_EQ(get_insns(), b);
  EXPECT_EQ(uids(get_insns()),
            (std::vector<int>{insn_uid(b), insn_uid(c), insn_uid(x), insn_uid(a), insn_uid(bar)}));
  expect_consistent(get_insns(), bar);
  // Drops everything behind c, here x, a and the barrier, and keeps c as the new end.
  delete_insns_since(c);
  EXPECT_EQ(get_last_insn(), c);
  EXPECT_EQ(insn_next(c), nullptr);

  rtx chain_first = make_insn_raw(cint(0));
  rtx chain_second = make_insn_raw(cint(1));
  insn_next(chain_first) = chain_second;
  insn_previous(chain_second) = chain_first;
  // Takes a ready-linked chain and returns its last insn. c was the end of the current chain, so
  // that end must move to chain_second.
  EXPECT_EQ(emit_insns_after(chain_first, c), chain_second);
  EXPECT_EQ(get_last_insn(), chain_second);
  expect_consistent(get_insns(), chain_second);
}

// A sequence closed with its last insn is appended whole, into an empty
// chain and after insns already there, and gives the same links as
// emit_insns; an empty sequence appends nothing.
TEST_F(Emission, InsnChainAppendsAClosedSequenceWhole) {
  auto closed = [](int from, int n, rtx *last) {
    start_sequence();
    for (int i = 0; i < n; i++)
      emit_insn(set(reg(SImode, 72 + from + i), cint(i)));
    // Both ends must be read before end_sequence, since afterwards get_insns and get_last_insn
    // refer to the outer chain.
    rtx first = get_insns();
    *last = get_last_insn();
    end_sequence();
    return first;
  };
  rtx last = nullptr;
  // C++ leaves the evaluation order of arguments open. That does no harm here, where last is null
  // and the sequence is empty; the calls below close the sequence in a statement of its own before
  // reading last.
  EXPECT_EQ(emit_insn_chain(closed(0, 0, &last), last), nullptr);
  EXPECT_EQ(get_insns(), nullptr);
  rtx first1 = closed(0, 2, &last);
  EXPECT_EQ(emit_insn_chain(first1, last), last);
  EXPECT_EQ(get_insns(), first1);
  EXPECT_EQ(get_last_insn(), last);
  // The next call of closed overwrites last, so the join between the two batches needs its own
  // copy.
  rtx last1 = last;
  rtx first2 = closed(2, 3, &last);
  EXPECT_EQ(emit_insn_chain(first2, last), last);
  EXPECT_EQ(insn_next(last1), first2);
  EXPECT_EQ(insn_previous(first2), last1);
  EXPECT_EQ(get_last_insn(), last);
  EXPECT_EQ(uids(get_insns()).size(), 5u);
  expect_consistent(get_insns(), last);
}

TEST_F(Emission, LineNotesAroundAnInsnEmittedElsewhere) {
  emit_line_note("a.c", 1);
  rtx from = emit_insn(set(reg(SImode, 72), cint(1)));
  emit_line_note("a.c", 2);
  rtx after = emit_insn(set(reg(SImode, 73), cint(2)));
  rtx insn = emit_insn_after_with_line_notes(set(reg(SImode, 74), cint(3)), after, from);
  rtx n1 = insn_next(after);
  ASSERT_EQ(n1->code, NOTE);
  EXPECT_EQ(note_line_or_kind(n1), 1);
  EXPECT_EQ(insn_next(n1), insn);
  rtx n2 = insn_next(insn);
  ASSERT_NE(n2, nullptr);
  EXPECT_EQ(note_line_or_kind(n2), 2);
}

TEST_F(Emission, WalkersSkipByKind) {
  rtx label = gen_label_rtx();
  rtx a = emit_insn(set(reg(SImode, 72), cint(1)));
  emit_note(nullptr, NOTE_INSN_DELETED);
  emit_label(label);
  rtx use = emit_insn(gen_rtx(USE, VOIDmode, reg(SImode, 72)));
  rtx b = emit_insn(set(reg(SImode, 73), cint(2)));
  // The chain is a, note, label, use, b. Skipping notes stops at the label, while skipping to a
  // real insn passes the label as well.
  EXPECT_EQ(next_nonnote_insn(a), label);
  EXPECT_EQ(next_real_insn(a), use);
  EXPECT_EQ(next_active_insn(a), use);
  // Once reload is complete a lone USE no longer counts as active, so the same walk from a goes on
  // to b.
  reload_completed = 1;
  EXPECT_EQ(next_active_insn(a), b);
  EXPECT_EQ(prev_active_insn(b), a);
  EXPECT_EQ(next_label(a), label);
  EXPECT_EQ(prev_label(b), label);
  EXPECT_EQ(prev_nonnote_insn(label), a);
  EXPECT_EQ(next_real_insn(b), nullptr);
  EXPECT_EQ(next_insn(nullptr), nullptr);
}

TEST_F(Emission, SaveAndRestoreForANestedFunction) {
  rtx a = emit_insn(set(reg(SImode, 72), cint(1)));
  // Takes register number 72, which leaves max_reg_num at 73. The restore must bring this counter
  // back along with the chain and the uids.
  gen_reg_rtx(SImode);
  emit_status saved;
  save_emit_status(&saved);
  init_emit();
  emit_insn(set(reg(SImode, 80), cint(1)));
  EXPECT_EQ(insn_uid(get_insns()), 1);
  restore_emit_status(&saved);
  EXPECT_EQ(get_insns(), a);
  EXPECT_EQ(max_reg_num(), 73);
  EXPECT_EQ(get_max_uid(), 2);
}

// A splitter that turns a jump into a move and a jump to the same place,
// once; nothing else splits.
int jump_splits_left;
rtx split_jump_in_two(rtx pattern, rtx insn) {
  // The replacement contains a jump of its own. The counter keeps that one from being split again
  // should the new insns be offered to the splitter.
  if (insn->code != JUMP_INSN || jump_splits_left == 0)
    return nullptr;
  jump_splits_left--;
  rtx move = make_insn_raw(gen_rtx(SET, VOIDmode, gen_rtx(REG, SImode, 90), gen_const_int(1)));
  // The new jump gets its own copy of the pattern, but the label inside the copy is still the
  // original one.
  rtx jump = make_jump_insn_raw(copy_rtx(pattern));
  insn_next(move) = jump;
  insn_previous(jump) = move;
  rtx seq = rtx_alloc(SEQUENCE);
  xvec(seq, 0) = gen_rtvec(2, move, jump);
  return seq;
}
rtx split_nothing(rtx, rtx) {
  return nullptr;
}

TEST_F(Emission, SplitMovesTheJumpLabel) {
  optimize = 1;
  rtx label = gen_label_rtx();
  rtx first = emit_insn(set(reg(SImode, 72), cint(1)));
  rtx jump = emit_simple_jump(label);
  emit_label(label);
  EXPECT_EQ(code_label_use_count(label), 1);
  jump_splits_left = 1;
  // With 0 as the last argument the result is the first of the new insns, the move that now
  // follows first.
  rtx result = split_insn_by(split_jump_in_two, insn_pattern(jump), jump, 0);
  EXPECT_EQ(result, insn_next(first));
  // The new jump takes over the use the old one gave up. A count of 2 would keep a dead label
  // alive, and 0 would let a live one be deleted.
  EXPECT_EQ(code_label_use_count(label), 1);
  rtx new_jump = insn_next(insn_next(first));
  ASSERT_EQ(new_jump->code, JUMP_INSN);
  EXPECT_EQ(insn_jump_target_label(new_jump), label);
  EXPECT_EQ(insn_next(new_jump)->code, BARRIER);
  EXPECT_EQ(insn_next(insn_next(new_jump)), label);
  expect_consistent(get_insns(), get_last_insn());
}

TEST_F(Emission, SplitWithoutASplitGivesTheInsn) {
  rtx insn = emit_insn(set(reg(SImode, 72), cint(1)));
  EXPECT_EQ(split_insn_by(split_nothing, insn_pattern(insn), insn, 0), insn);
}

} // namespace
