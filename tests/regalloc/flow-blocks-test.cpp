// The flow pass on chains written in the dump notation: the second block
// scan after many dead blocks, a function without blocks, the loop-depth
// weights and the queries of the uninitialised-variable warnings.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/flags.h"
#include "expand/function.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "regalloc/flow.h"
#include "regalloc/regclass.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "tree/storage.h"
#include "tree/tree.h"

namespace {

class FlowPass : public testing::Test {
protected:
  void SetUp() override {
    static bool started = false;
    if (!started) {
      started = true;
      init_obstacks();
      init_tree_codes();
      set_identifier_size(sizeof(tree_identifier));
      init_rtl();
      target_flags = 0;
      init_reg_sets();
      override_options();
      init_emit_once(0);
      init_optabs();
      init_regs();
    }
    init_emit();
    regclass_init();
    optimize = 1;
    flag_omit_frame_pointer = 0;
  }
  void TearDown() override {
    n_basic_blocks = 0;
    basic_block_head = basic_block_end = nullptr;
    optimize = 0;
  }

  // Reads the chain, gives every pseudo it mentions its rtx, and runs the
  // flow pass; gives the flow dump.
  std::string run(const std::string &text) {
    read(text);
    return flow();
  }
  static rtx find_uid(int uid) {
    for (rtx insn = get_insns(); insn; insn = insn_next(insn))
      if (insn_uid(insn) == uid)
        return insn;
    return nullptr;
  }
  void read(const std::string &text) {
    FILE *in = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
    rtx first = read_rtx_chain(in);
    std::fclose(in);
    rtx last = first;
    int max_uid = 0;
    for (rtx insn = first; insn; insn = insn_next(insn)) {
      last = insn;
      max_uid = std::max(max_uid, insn_uid(insn));
      if (insn->code == INSN || insn->code == JUMP_INSN || insn->code == CALL_INSN)
        install(insn_pattern(insn));
    }
    set_new_first_and_last_insn(first, last);
    cur_insn_uid = max_uid + 1;
  }
  std::string flow() {
    char *buf = nullptr;
    size_t len = 0;
    FILE *out = open_memstream(&buf, &len);
    flow_analysis(get_insns(), max_reg_num(), out);
    std::fclose(out);
    std::string dump(buf, len);
    std::free(buf);
    return dump;
  }

  static void install(rtx x) {
    if (x->code == REG) {
      int r = reg_number(x);
      while (r >= first_ordinary_pseudo && reg_rtx_no <= r)
        gen_reg_rtx(SImode);
      if (r >= first_ordinary_pseudo)
        regno_reg_rtx[r] = x;
      return;
    }
    const char *fmt = rtx_format[x->code];
    for (int i = 0; i < rtx_length[x->code]; i++)
      if (fmt[i] == 'e' && xexp(x, i))
        install(xexp(x, i));
      else if (fmt[i] == 'E' && xvec(x, i))
        for (int j = 0; j < xveclen(x, i); j++)
          install(xvecexp(x, i, j));
  }

  // An entry block jumping over `dead` blocks nothing reaches to a last
  // block that uses the register the entry block sets.
  static std::string dead_blocks_chain(int dead) {
    int end_label = 3 + 3 * dead;
    std::string text = "(insn 1 0 2 (set (reg:SI 72) (const_int 1)) -1 (nil) (nil))\n";
    text += "(jump_insn 2 1 3 (set (pc) (label_ref " + std::to_string(end_label) +
            ")) -1 (nil) (nil))\n";
    text += "(barrier 3 2 4)\n";
    for (int i = 0; i < dead; i++) {
      int uid = 4 + 3 * i;
      text += "(insn " + std::to_string(uid) + " 0 0 (set (mem:SI (reg:SI 72)) (const_int " +
              std::to_string(i) + ")) -1 (nil) (nil))\n";
      text += "(jump_insn " + std::to_string(uid + 1) + " 0 0 (set (pc) (label_ref " +
              std::to_string(end_label) + ")) -1 (nil) (nil))\n";
      text += "(barrier " + std::to_string(uid + 2) + " 0 0)\n";
    }
    text += "(code_label " + std::to_string(end_label) + " 0 0 1 \"\")\n";
    text += "(insn " + std::to_string(end_label + 1) +
            " 0 0 (set (mem:SI (reg:SI 4 a0)) (reg:SI 72)) -1 (nil) (nil))\n";
    return text;
  }
};

TEST_F(FlowPass, ManyDeadBlocksAreScannedAgain) {
  struct row {
    int dead;
    int blocks_left;
  };
  // Up to 200 deletions the tables keep the dead blocks (as deleted notes);
  // more make a second scan that counts only the blocks that remain.
  for (row r : {row{200, 202}, row{201, 2}, row{250, 2}}) {
    SCOPED_TRACE(r.dead);
    init_emit();
    run(dead_blocks_chain(r.dead));
    EXPECT_EQ(n_basic_blocks, r.blocks_left);
    rtx last_head = basic_block_head[n_basic_blocks - 1];
    EXPECT_EQ(last_head->code, CODE_LABEL);
    // The jump that only skipped the dead blocks is gone, the entry block
    // falls into the last one and the register lives across.
    rtx jump = insn_next(basic_block_head[0]);
    EXPECT_EQ(jump->code, NOTE);
    EXPECT_TRUE(regno_reg_set_p(72, basic_block_live_at_start[n_basic_blocks - 1]));
    int insns = 0;
    for (rtx x = get_insns(); x; x = insn_next(x))
      if (x->code != NOTE)
        insns++;
    EXPECT_EQ(insns, 3); // the set, the label and the store
  }
}

TEST_F(FlowPass, NonlocalLabelsAreReachedFromEveryCall) {
  read("(insn 1 0 2 (set (reg:SI 72) (const_int 1)) -1 (nil) (nil))\n"
       "(call_insn 2 1 3 (set (reg:SI 2 v0) (call (mem:SI (symbol_ref:SI (\"g\"))) "
       "(const_int 0))) -1 (nil) (nil) (nil))\n"
       "(insn 3 2 4 (set (mem:SI (reg:SI 4 a0)) (reg:SI 2 v0)) -1 (nil) (nil))\n"
       "(call_insn 4 3 5 (call (mem:SI (symbol_ref:SI (\"g\"))) (const_int 0)) -1 (nil) "
       "(nil) (nil))\n"
       "(jump_insn 5 4 6 (return) -1 (nil) (nil))\n"
       "(barrier 6 5 7)\n"
       "(code_label 7 6 8 1 \"\")\n"
       "(insn 8 7 0 (set (mem:SI (reg:SI 5 a1)) (reg:SI 72)) -1 (nil) (nil))\n");
  tree label = make_node(label_decl);
  as_decl(label)->rtl = find_uid(7);
  nonlocal_labels = tree_cons(nullptr, label, nullptr);
  std::string dump = flow();
  nonlocal_labels = nullptr;
  // Each call ends its block; the label nothing jumps to is reached from
  // the blocks of both calls, and what it needs is live across them.
  EXPECT_NE(dump.find("4 basic blocks.\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("Basic block 3: first insn 7, last 8.\nReached from blocks:  1 0\n"),
            std::string::npos)
      << dump;
  EXPECT_EQ(insn_uid(basic_block_head[1]), 3);
  EXPECT_EQ(insn_uid(basic_block_head[2]), 5);
  EXPECT_TRUE(regno_reg_set_p(72, basic_block_live_at_start[1]));
  EXPECT_EQ(reg_n_calls_crossed[72], 2);
}

TEST_F(FlowPass, UseAsAddress) {
  rtx r = gen_reg_rtx(SImode);
  rtx other = gen_reg_rtx(SImode);
  rtx at_r = gen_rtx(MEM, SImode, r);
  rtx at_r4 = gen_rtx(MEM, SImode, gen_rtx(PLUS, SImode, r, gen_const_int(4)));
  rtx one = reinterpret_cast<rtx>(1);
  struct row {
    rtx x;
    host_wide_int offset;
    rtx expected;
  };
  for (row t : {
           row{gen_rtx(PLUS, SImode, at_r, other), 0, at_r},
           row{gen_rtx(PLUS, SImode, at_r4, other), 4, at_r4},
           row{gen_rtx(PLUS, SImode, at_r4, other), 0, one}, // another offset
           row{gen_rtx(PLUS, SImode, at_r, r), 0, one},      // the register itself too
           row{gen_rtx(PLUS, SImode, at_r, at_r), 0, one},   // two places
           row{gen_rtx(SIGN_EXTRACT, SImode, at_r, gen_const_int(8), gen_const_int(0)), 0, one},
           row{gen_rtx(PLUS, SImode, other, gen_const_int(1)), 0, nullptr},
       })
    EXPECT_EQ(find_use_as_address(t.x, r, t.offset), t.expected);
}

TEST_F(FlowPass, ForcedLabelsKeepTheirBlocks) {
  // Label 5's address is taken by an initializer: its block stays, reached
  // from the computed jump; label 7 nothing names goes.
  read("(jump_insn 1 0 2 (set (pc) (reg:SI 4 a0)) -1 (nil) (nil))\n"
       "(barrier 2 1 3)\n"
       "(code_label 3 2 4 1 \"\")\n"
       "(insn 4 3 8 (set (mem:SI (reg:SI 5 a1)) (const_int 1)) -1 (nil) (nil))\n"
       "(barrier 8 4 5)\n"
       "(code_label 5 8 6 2 \"\")\n"
       "(insn 6 5 0 (set (mem:SI (reg:SI 6 a2)) (const_int 2)) -1 (nil) (nil))\n");
  forced_labels = gen_rtx(EXPR_LIST, VOIDmode, find_uid(5), nullptr);
  std::string dump = flow();
  forced_labels = nullptr;
  EXPECT_NE(dump.find("Basic block 2: first insn 5, last 6.\nReached from blocks:  0\n"
                      "Registers live at start: 6 30\n"),
            std::string::npos)
      << dump;
  EXPECT_EQ(find_uid(3)->code, NOTE);
  EXPECT_EQ(find_uid(4)->code, NOTE);
  EXPECT_EQ(find_uid(8), nullptr); // the barrier after the dead block
  EXPECT_TRUE(regno_reg_set_p(6, basic_block_live_at_start[0]));
}

TEST_F(FlowPass, NoBlocks) {
  std::string dump = run("(note 1 0 2 \"\" NOTE_INSN_FUNCTION_BEG)\n"
                         "(note 2 1 0 \"\" NOTE_INSN_DELETED)\n");
  EXPECT_EQ(n_basic_blocks, 0);
  EXPECT_NE(dump.find("\n0 basic blocks.\n"), std::string::npos);
  EXPECT_EQ(regno_uninitialized(72), 0);
  EXPECT_EQ(regno_clobbered_at_setjmp(72), 0);
}

TEST_F(FlowPass, ReferencesWeighByLoopDepth) {
  // Inside two loops every set and use of 73 adds 3, outside them 1.
  run("(insn 1 0 2 (set (reg:SI 73) (const_int 0)) -1 (nil) (nil))\n"
      "(note 2 1 3 \"\" NOTE_INSN_LOOP_BEG)\n"
      "(note 3 2 4 \"\" NOTE_INSN_LOOP_BEG)\n"
      "(code_label 4 3 5 1 \"\")\n"
      "(insn 5 4 6 (set (reg:SI 73) (plus:SI (reg:SI 73) (const_int 1))) -1 (nil) (nil))\n"
      "(jump_insn 6 5 7 (set (pc) (if_then_else (ne (reg:SI 73) (reg:SI 4 a0)) (label_ref 4) "
      "(pc))) -1 (nil) (nil))\n"
      "(note 7 6 8 \"\" NOTE_INSN_LOOP_END)\n"
      "(note 8 7 9 \"\" NOTE_INSN_LOOP_END)\n"
      "(insn 9 8 0 (set (mem:SI (reg:SI 5 a1)) (reg:SI 73)) -1 (nil) (nil))\n");
  EXPECT_EQ(reg_n_refs[73], 1 + 3 + 3 + 3 + 1);
  EXPECT_EQ(reg_n_sets[73], 2);
  EXPECT_EQ(reg_basic_block[73], -2);
}

TEST_F(FlowPass, UninitializedAndClobberedAtSetjmp) {
  // 72 is read before any set on the path that skips insn 2; 73 is set
  // once before the setjmp and 74 twice; both are read after it.
  std::string chain =
      "(jump_insn 1 0 2 (set (pc) (if_then_else (eq (reg:SI 4 a0) (const_int 0)) "
      "(label_ref 3) (pc))) -1 (nil) (nil))\n"
      "(insn 2 1 3 (set (reg:SI 72) (const_int 1)) -1 (nil) (nil))\n"
      "(code_label 3 2 4 1 \"\")\n"
      "(insn 4 3 5 (set (reg:SI 73) (const_int 1)) -1 (nil) (nil))\n"
      "(insn 5 4 6 (set (reg:SI 74) (const_int 1)) -1 (nil) (nil))\n"
      "(insn 6 5 7 (set (reg:SI 74) (plus:SI (reg:SI 74) (reg:SI 72))) -1 (nil) (nil))\n"
      "(call_insn 7 6 8 (set (reg:SI 2 v0) (call (mem:SI (symbol_ref:SI (\"setjmp\"))) "
      "(const_int 0))) -1 (nil) (nil) (nil))\n"
      "(note 8 7 9 \"\" NOTE_INSN_SETJMP)\n"
      "(insn 9 8 10 (set (reg:SI 4 a0) (plus:SI (reg:SI 73) (reg:SI 74))) -1 (nil) (nil))\n"
      "(insn 10 9 0 (use (reg:SI 4 a0)) -1 (nil) (nil))\n";
  run(chain);
  EXPECT_NE(regno_uninitialized(72), 0);
  EXPECT_EQ(reg_basic_block[72], -2);
  EXPECT_EQ(regno_uninitialized(73), 0);
  EXPECT_EQ(regno_clobbered_at_setjmp(73), 0);
  EXPECT_EQ(regno_clobbered_at_setjmp(74), 1);
  EXPECT_EQ(reg_live_length[73], -1);
  EXPECT_EQ(reg_live_length[74], -1);
  EXPECT_EQ(reg_basic_block[74], -1);
  // The argument register read by the branch is live on entry, but only
  // pseudos get the -2 mark for that.
  EXPECT_NE(regno_uninitialized(4), 0);
}

} // namespace
