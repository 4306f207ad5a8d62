// The warning queries over life data, the block tree around unrolling and
// the prologue threading.
#include <cstdlib>
#include <utility>

#include "base/flags.h"
#include "base/services.h"
#include "expand/function.h"
#include "function-test-support.h"
#include "regalloc/flow.h"
#include "regalloc/reload.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "tree/tree.h"

using namespace func_test;

namespace {

// Drives three groups of function-level passes on small hand-built inputs: the uninitialised and
// longjmp warnings, the numbering and rebuilding of the block tree from its notes, and the placing
// of the prologue and its end note. Each test builds declarations, blocks or insns, calls the
// pass, and compares the printed warnings, the tree links or the text of the insn chain. The
// passes take much of their input from globals such as n_basic_blocks, basic_block_head and
// regs_ever_live, so the fixtures set these up and put the block data back afterwards.
class WarningsTest : public FunctionTest {
protected:
  // set_life leaves n_basic_blocks at 1; the count is global and would otherwise carry over into
  // the next test.
  void TearDown() override {
    n_basic_blocks = 0;
    FunctionTest::TearDown();
  }
  // The file and line stored here give the "input.c:4:" prefix of the expected warnings.
  tree var(const char *name, tree type, rtx rtl) {
    tree v = make_node(var_decl);
    v->type = type;
    as_decl(v)->name = get_identifier(name);
    as_decl(v)->rtl = rtl;
    as_decl(v)->file = "input.c";
    as_decl(v)->line = 4;
    return v;
  }
  // Life data of one block: the registers live on entry, and those live
  // across a setjmp with their set counts.
  static void set_life(std::initializer_list<rtx> live_at_start,
                       std::initializer_list<std::pair<rtx, int>> at_setjmp) {
    n_basic_blocks = 1;
    // max_regno is a snapshot, so a test has to create its pseudo registers before calling
    // set_life; one made later would have a number beyond it.
    max_regno = max_reg_num();
    allocate_for_life_analysis();
    for (rtx r : live_at_start)
      set_regno_reg_set(basic_block_live_at_start[0], reg_number(r));
    for (auto [r, sets] : at_setjmp) {
      set_regno_reg_set(regs_live_at_setjmp, reg_number(r));
      reg_n_sets[reg_number(r)] = static_cast<int16_t>(sets);
    }
  }
};

TEST_F(WarningsTest, QueriesOverHandSetLifeData) {
  rtx ri = gen_reg_rtx(SImode), rs = gen_reg_rtx(SImode), rj = gen_reg_rtx(SImode);
  tree i = var("i", int_type, ri);
  tree s = var("s", make_record_type(4), rs);
  tree j = var("j", int_type, rj);
  tree sub = make_node(tree_code::block);
  as_block(sub)->vars = j;
  tree top = make_node(tree_code::block);
  i->chain = s;
  as_block(top)->vars = i;
  // j hangs off the inner block, and the calls below are given top alone, so its warning shows
  // that the walk descends into subblocks.
  as_block(top)->subblocks = sub;

  tree fn = make_function("f", void_type_node, {{"a", int_type}, {"b", int_type}});
  current_function_decl = fn;
  rtx ra = gen_reg_rtx(SImode), rb = gen_reg_rtx(SImode);
  as_decl(as_decl(fn)->arguments)->rtl = ra;
  as_decl(as_decl(fn)->arguments->chain)->rtl = rb;
  // i and s may be used uninitialised (s is an aggregate: no warning); j
  // is set twice and a is live on entry, both across a setjmp; b is set
  // once there and not live on entry.
  set_life({ri, rs, ra}, {{rj, 2}, {ri, 1}, {ra, 1}, {rb, 1}});

  testing::internal::CaptureStderr();
  uninitialized_vars_warning(top);
  setjmp_args_warning();
  std::string err = testing::internal::GetCapturedStderr();
  // i is set just once across the setjmp, yet it draws the longjmp warning too because it is live
  // on entry; b has the same set count without being live there and stays silent. The "In
  // function" heading is printed once for both calls.
  EXPECT_EQ(err, "input.c: In function `f':\n"
                 "input.c:4: warning: `i' might be used uninitialized in this function\n"
                 "input.c:4: warning: variable `i' might be clobbered by `longjmp' or `vfork'\n"
                 "input.c:4: warning: variable `j' might be clobbered by `longjmp' or `vfork'\n"
                 "input.c:1: warning: argument `a' might be clobbered by `longjmp' or `vfork'\n");
}

class BlocksTest : public FunctionTest {
protected:
  // Sets the upward link alone; the caller still has to hang the block on its parent's subblocks
  // or a sibling's chain.
  tree new_block(tree super) {
    tree b = make_node(tree_code::block);
    as_block(b)->supercontext = super;
    return b;
  }
  // Appends to the end of the insn chain, so the order of the calls is the nesting that the passes
  // see.
  rtx note(int kind) { return emit_note(nullptr, kind); }
};

TEST_F(BlocksTest, NumberingAndRebuildingAfterADuplicatedBlock) {
  // outermost { body { a { } c { } } }: the outermost block has no notes;
  // the body block, numbered from its own notes, is the one identified.
  tree outermost = new_block(nullptr);
  tree body = new_block(outermost);
  as_block(outermost)->subblocks = body;
  tree a = new_block(body), c = new_block(body);
  as_block(body)->subblocks = a;
  a->chain = c;
  rtx body_beg = note(NOTE_INSN_BLOCK_BEG);
  rtx a_beg = note(NOTE_INSN_BLOCK_BEG);
  rtx a_end = note(NOTE_INSN_BLOCK_END);
  rtx c_beg = note(NOTE_INSN_BLOCK_BEG);
  rtx c_end = note(NOTE_INSN_BLOCK_END);
  rtx body_end = note(NOTE_INSN_BLOCK_END);
  // With a null vector the call just counts: body, a and c make 3. The outermost block is not
  // reached from body.
  EXPECT_EQ(all_blocks(body, nullptr), 3);
  tree *vector = identify_blocks(body, get_insns());
  ASSERT_NE(vector, nullptr);
  EXPECT_EQ(vector[0], body);
  EXPECT_EQ(vector[1], a);
  EXPECT_EQ(vector[2], c);
  // Field 3 of a note is a union: a block number between identify_blocks and reorder_blocks, and
  // read as a string pointer once reorder_blocks has cleared it.
  auto number = [](rtx n) { return n->fld[3].rt_wint; };
  EXPECT_EQ(number(body_beg), 0) << "the k-th begin note stands for entry k";
  EXPECT_EQ(number(a_beg), 1);
  EXPECT_EQ(number(a_end), 0) << "an end note carries the enclosing block";
  EXPECT_EQ(number(c_beg), 2);
  EXPECT_EQ(number(c_end), 0);
  EXPECT_EQ(number(body_end), 0);

  // Unrolling duplicates c's notes after the originals.
  rtx copy_beg = emit_note_after(NOTE_INSN_BLOCK_BEG, c_end);
  // The copied notes get the numbers of their originals by hand: 2 for c at the start, 0 for the
  // enclosing body at the end. The begin notes now read 0, 1, 2, 2.
  copy_beg->fld[3].rt_wint = 2;
  rtx copy_end = emit_note_after(NOTE_INSN_BLOCK_END, copy_beg);
  copy_end->fld[3].rt_wint = 0;

  // The tree is rebuilt from the notes. The first 2 puts c itself behind a; the second 2 meets a
  // node already in the tree, and linking c again would make its chain point to itself, so a new
  // node is needed.
  EXPECT_EQ(reorder_blocks(vector, outermost, get_insns()), outermost);
  EXPECT_EQ(as_block(outermost)->subblocks, body);
  EXPECT_EQ(body->chain, nullptr);
  EXPECT_EQ(as_block(body)->supercontext, outermost);
  tree first = as_block(body)->subblocks;
  ASSERT_EQ(first, a);
  ASSERT_EQ(first->chain, c);
  tree copy = c->chain;
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, c) << "the duplicate is a copy of the block node";
  EXPECT_EQ(copy->code, tree_code::block);
  EXPECT_EQ(copy->chain, nullptr);
  EXPECT_EQ(as_block(copy)->supercontext, body);
  EXPECT_EQ(copy_beg->fld[3].rt_str, nullptr) << "the number fields are cleared";
  EXPECT_EQ(a_end->fld[3].rt_str, nullptr);
  // The vector belongs to the caller and is still needed by reorder_blocks, hence it is freed
  // last.
  std::free(vector);
}

TEST_F(BlocksTest, SingleBlockWithoutNotes) {
  tree top = new_block(nullptr);
  as_block(top)->subblocks = new_block(top);
  tree *vector = identify_blocks(top, get_insns());
  EXPECT_EQ(reorder_blocks(vector, top, get_insns()), top);
  // The inner block has no notes in the chain, so the rebuild drops it.
  EXPECT_EQ(as_block(top)->subblocks, nullptr);
  std::free(vector);
  // A null block gives a null vector, and reorder_blocks given a null vector hands back the block
  // it was passed.
  EXPECT_EQ(identify_blocks(nullptr, get_insns()), nullptr);
  EXPECT_EQ(reorder_blocks(nullptr, top, get_insns()), top);
}

TEST_F(BlocksTest, ReversingSiblings) {
  tree x = new_block(nullptr), y = new_block(nullptr), z = new_block(nullptr);
  x->chain = y;
  y->chain = z;
  EXPECT_EQ(blocks_nreverse(x), z);
  EXPECT_EQ(z->chain, y);
  EXPECT_EQ(y->chain, x);
  // The old head has to end the list; if it kept its link to y, the reversed chain would be a
  // cycle.
  EXPECT_EQ(x->chain, nullptr);
}

// ---- Prologue threading -------------------------------------------------------------------

class ThreadingTest : public FunctionTest {
protected:
  void SetUp() override {
    FunctionTest::SetUp();
    current_function_decl = make_function("f", void_type_node, {});
    reload_completed = 1;
    // With no blocks there is no block head for threading to update. A test that wants one sets
    // both the count and basic_block_head.
    n_basic_blocks = 0;
    basic_block_head = nullptr;
  }
  void TearDown() override {
    n_basic_blocks = 0;
    // A test may have pointed this at one of its own locals, which is gone by now.
    basic_block_head = nullptr;
    FunctionTest::TearDown();
  }
};

TEST_F(ThreadingTest, PrologueGoesBeforeItsEndNoteAndTheNoteFollowsItsLastInsn) {
  // Registers 31 and 16 have to be saved, 4 bytes each, which gives the frame of 8 with ra at
  // offset 4 and s0 at 0.
  regs_ever_live[31] = 1;
  regs_ever_live[16] = 1;
  rtx first = emit_note(nullptr, NOTE_INSN_DELETED);
  rtx body = emit_insn(gen_rtx(USE, VOIDmode, gen_rtx(REG, SImode, 4)));
  rtx head = body;
  n_basic_blocks = 1;
  // The address of a local serves as a block head array of one element, so the change made by
  // threading can be read back from head.
  basic_block_head = &head;
  thread_prologue_and_epilogue_insns(first);
  EXPECT_EQ(chain_text(get_insns()),
            "note NOTE_INSN_DELETED\n"
            "insn (set (reg:SI 29 sp) (minus:SI (reg:SI 29 sp) (const_int 8)))\n"
            "insn (set (mem:SI (plus:SI (reg:SI 29 sp) (const_int 4))) (reg:SI 31 ra))\n"
            "insn (set (mem:SI (reg:SI 29 sp)) (reg:SI 16 s0))\n"
            "note NOTE_INSN_PROLOGUE_END\n"
            "insn (use (reg:SI 4 a0))\n");
  EXPECT_EQ(head, insn_next(first)) << "the first block starts with the prologue";

  // A scheduler puts the body insn between the second and third prologue
  // insns; the note goes back behind the third.
  rtx second = insn_next(insn_next(first));
  rtx third = insn_next(second);
  rtx end_note = insn_next(third);
  // The end note is already behind the third insn after this move, so the chain is right before
  // any repositioning.
  reorder_insns(body, body, second);
  (void)end_note;
  EXPECT_EQ(chain_text(get_insns()),
            "note NOTE_INSN_DELETED\n"
            "insn (set (reg:SI 29 sp) (minus:SI (reg:SI 29 sp) (const_int 8)))\n"
            "insn (set (mem:SI (plus:SI (reg:SI 29 sp) (const_int 4))) (reg:SI 31 ra))\n"
            "insn (use (reg:SI 4 a0))\n"
            "insn (set (mem:SI (reg:SI 29 sp)) (reg:SI 16 s0))\n"
            "note NOTE_INSN_PROLOGUE_END\n");
  // Now the note before the last prologue insn.
  reorder_insns(end_note, end_note, body);
  // The call receives just the chain; which insns form the prologue is remembered from the
  // threading call above. It has to find the third one beyond the body insn and move the note
  // behind it.
  reposition_prologue_and_epilogue_notes(get_insns());
  EXPECT_EQ(chain_text(get_insns()),
            "note NOTE_INSN_DELETED\n"
            "insn (set (reg:SI 29 sp) (minus:SI (reg:SI 29 sp) (const_int 8)))\n"
            "insn (set (mem:SI (plus:SI (reg:SI 29 sp) (const_int 4))) (reg:SI 31 ra))\n"
            "insn (use (reg:SI 4 a0))\n"
            "insn (set (mem:SI (reg:SI 29 sp)) (reg:SI 16 s0))\n"
            "note NOTE_INSN_PROLOGUE_END\n");
}

TEST_F(ThreadingTest, PrologueInsnInADelaySlotSequenceCounts) {
  regs_ever_live[31] = 1;
  rtx first = emit_note(nullptr, NOTE_INSN_DELETED);
  thread_prologue_and_epilogue_insns(first);
  rtx adjust = insn_next(first);
  rtx save = insn_next(adjust);
  rtx end_note = insn_next(save);
  ASSERT_EQ(get_code(end_note), NOTE);
  // The result is a list of insn uids closed by a 0, here the uids of adjust and save, then 0.
  int *uids = record_insns(gen_rtx(SEQUENCE, VOIDmode, gen_rtvec(2, adjust, save)));
  EXPECT_EQ(uids[0], insn_uid(adjust));
  EXPECT_EQ(uids[1], insn_uid(save));
  EXPECT_EQ(uids[2], 0);
  // A call whose delay slot holds the second prologue insn.
  rtx other = make_insn_raw(gen_rtx(USE, VOIDmode, const0_rtx));
  rtx call = make_insn_raw(gen_rtx(SEQUENCE, VOIDmode, gen_rtvec(2, other, save)));
  // contains counts matches inside a SEQUENCE: other is not in the list and save is, giving 1.
  // With adjust and save together it gives 2, and a plain insn counts as 1 or 0.
  EXPECT_EQ(contains(call, uids), 1);
  rtx both = make_insn_raw(gen_rtx(SEQUENCE, VOIDmode, gen_rtvec(2, adjust, save)));
  EXPECT_EQ(contains(both, uids), 2);
  EXPECT_EQ(contains(adjust, uids), 1);
  EXPECT_EQ(contains(end_note, uids), 0);
}

TEST_F(ThreadingTest, EmptyFrameLeavesOnlyTheNote) {
  // No register is marked live here, so there is nothing to save and no stack adjustment.
  rtx first = emit_note(nullptr, NOTE_INSN_DELETED);
  emit_insn(gen_rtx(USE, VOIDmode, const0_rtx));
  thread_prologue_and_epilogue_insns(first);
  EXPECT_EQ(chain_text(get_insns()), "note NOTE_INSN_DELETED\n"
                                     "note NOTE_INSN_PROLOGUE_END\n"
                                     "insn (use (const_int 0))\n");
  // Repositioning does nothing at a count of 0, so the count is raised to make it run on an empty
  // prologue. This comes after threading because basic_block_head is still null.
  n_basic_blocks = 1;
  reposition_prologue_and_epilogue_notes(get_insns());
  EXPECT_EQ(get_code(insn_next(first)), NOTE);
}

TEST_F(ThreadingTest, WithoutBasicBlocksTheNoteStays) {
  regs_ever_live[31] = 1;
  rtx first = emit_note(nullptr, NOTE_INSN_DELETED);
  emit_insn(gen_rtx(USE, VOIDmode, const0_rtx));
  thread_prologue_and_epilogue_insns(first);
  // The three steps pass the stack adjustment and the save of ra. The note is then moved in front
  // of both, where repositioning would have to move it if there were any blocks.
  rtx end_note = insn_next(insn_next(insn_next(first)));
  reorder_insns(end_note, end_note, first);
  std::string before = chain_text(get_insns());
  reposition_prologue_and_epilogue_notes(get_insns());
  EXPECT_EQ(chain_text(get_insns()), before);
}

} // namespace
