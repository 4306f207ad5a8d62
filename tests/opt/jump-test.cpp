// The jump optimiser on chains built in memory: what the dump notation
// cannot say (shared file-name strings, the labels of initializers) and the
// state it leaves behind.
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "base/flags.h"
#include "expr/expr.h"
#include "opt/jump.h"
#include "regalloc/regclass.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "tree/storage.h"
#include "support/rtl-environment.h"

namespace {

struct JumpTest : testing::Test {
  void SetUp() override {
    init_rtl_environment_once();
    init_emit();
    optimize = 1;
    can_reach_end = 0;
    forced_labels = nullptr;
  }
  void TearDown() override {
    optimize = 0;
    forced_labels = nullptr;
  }

  // Reads a chain in the dump notation and makes it the current one.
  rtx chain(const char *text) {
    FILE *f = fmemopen(const_cast<char *>(text), std::strlen(text), "r");
    rtx first = read_rtx_chain(f);
    std::fclose(f);
    rtx last = first;
    int max_uid = 0;
    for (rtx insn = first; insn; insn = insn_next(insn)) {
      last = insn;
      if (insn_uid(insn) > max_uid)
        max_uid = insn_uid(insn);
    }
    set_new_first_and_last_insn(first, last);
    cur_insn_uid = max_uid + 1;
    return first;
  }
  static rtx find(rtx first, int uid) {
    for (rtx insn = first; insn; insn = insn_next(insn))
      if (insn_uid(insn) == uid)
        return insn;
    return nullptr;
  }
  static bool linked(rtx first, rtx x) {
    for (rtx insn = first; insn; insn = insn_next(insn))
      if (insn == x)
        return true;
    return false;
  }
};

TEST_F(JumpTest, ALineNoteRepeatingTheSameFileStringGoes) {
  rtx first = chain("(note 1 0 2 \"\" NOTE_INSN_DELETED)\n"
                    "(note 2 1 3 (\"a.c\") 5)\n"
                    "(insn 3 2 4 (set (reg:SI 2) (const_int 1)) -1 (nil) (nil))\n"
                    "(note 4 3 5 (\"a.c\") 5)\n"
                    "(note 5 4 6 (\"a.c\") 6)\n"
                    "(note 6 5 0 (\"a.c\") 6)\n");
  rtx n2 = find(first, 2), n4 = find(first, 4), n5 = find(first, 5), n6 = find(first, 6);
  note_source_file(n4) = note_source_file(n2);
  note_source_file(n5) = note_source_file(n2);
  // Note 6 has equal text but its own string.
  jump_optimize(first, 0, 0, 0);
  EXPECT_TRUE(linked(first, n2));
  EXPECT_FALSE(linked(first, n4));
  EXPECT_TRUE(linked(first, n5));
  EXPECT_TRUE(linked(first, n6));
}

TEST_F(JumpTest, TheEndIsFoundFromALastElementDeletedOnTheWay) {
  // The last element repeats the line note before it and goes; the walk
  // back from it still reaches the function-end note.
  rtx first = chain("(note 1 0 2 \"\" NOTE_INSN_DELETED)\n"
                    "(note 2 1 3 \"\" NOTE_INSN_FUNCTION_END)\n"
                    "(insn 3 2 4 (use (reg:SI 2)) -1 (nil) (nil))\n"
                    "(note 4 3 5 (\"a.c\") 7)\n"
                    "(note 5 4 0 (\"a.c\") 7)\n");
  rtx n4 = find(first, 4), n5 = find(first, 5), end = find(first, 2);
  note_source_file(n5) = note_source_file(n4);
  jump_optimize(first, 0, 0, 0);
  EXPECT_FALSE(linked(first, n5));
  EXPECT_EQ(can_reach_end, 1);
  EXPECT_FALSE(linked(first, end));
}

TEST_F(JumpTest, LabelsOfInitializersAndPreservedLabelsStay) {
  rtx first = chain("(note 1 0 2 \"\" NOTE_INSN_DELETED)\n"
                    "(code_label 2 1 3 1 \"\")\n"
                    "(insn 3 2 4 (set (reg:SI 2) (const_int 1)) -1 (nil) (nil))\n"
                    "(code_label/s 4 3 5 2 \"\")\n"
                    "(insn 5 4 6 (set (reg:SI 2) (const_int 2)) -1 (nil) (nil))\n"
                    "(code_label 6 5 7 3 \"\")\n"
                    "(insn 7 6 0 (set (reg:SI 2) (const_int 3)) -1 (nil) (nil))\n");
  rtx forced = find(first, 2), preserved = find(first, 4), unused = find(first, 6);
  forced_labels = gen_rtx(EXPR_LIST, VOIDmode, forced, nullptr);
  jump_optimize(first, 0, 0, 0);
  EXPECT_TRUE(linked(first, forced));
  EXPECT_EQ(code_label_use_count(forced), 1);
  EXPECT_TRUE(linked(first, preserved));
  EXPECT_EQ(code_label_use_count(preserved), 1);
  EXPECT_FALSE(linked(first, unused));
  EXPECT_EQ(jump_chain, nullptr);
}

TEST_F(JumpTest, AtO0EveryElementStaysUnmarked) {
  optimize = 0;
  rtx first = chain("(note 1 0 2 \"\" NOTE_INSN_DELETED)\n"
                    "(jump_insn 2 1 3 (set (pc) (label_ref 6)) -1 (nil) (nil))\n"
                    "(barrier 3 2 4)\n"
                    "(insn 4 3 5 (set (reg:SI 2) (const_int 1)) -1 (nil) (nil))\n"
                    "(code_label 5 4 6 2 \"\")\n"
                    "(code_label 6 5 7 3 \"\")\n"
                    "(note 7 6 0 \"\" NOTE_INSN_FUNCTION_END)\n");
  jump_optimize(first, 0, 0, 0);
  int count = 0;
  for (rtx insn = first; insn; insn = insn_next(insn)) {
    EXPECT_FALSE(insn_deleted(insn)) << insn_uid(insn);
    count++;
  }
  EXPECT_EQ(count, 7);
  EXPECT_EQ(insn_jump_target_label(find(first, 2)), find(first, 6));
  EXPECT_EQ(code_label_use_count(find(first, 6)), 1);
  EXPECT_EQ(code_label_use_count(find(first, 5)), 0);
  EXPECT_EQ(can_reach_end, 1);
  EXPECT_EQ(jump_chain, nullptr);
}

TEST_F(JumpTest, TheJumpChainsLiveForOneCallOnly) {
  // The chains are gone afterwards; their size was fixed from the largest
  // uid at entry.
  rtx first = chain("(note 1 0 2 \"\" NOTE_INSN_DELETED)\n"
                    "(jump_insn 2 1 3 (set (pc) (label_ref 9)) -1 (nil) (nil))\n"
                    "(barrier 3 2 9)\n"
                    "(code_label 9 3 0 2 \"\")\n");
  jump_optimize(first, 0, 0, 0);
  EXPECT_EQ(max_jump_chain, 10 * 14 / 10);
  EXPECT_EQ(jump_chain, nullptr);
}

// Two arms that end in the same call and join: the call before the jump
// goes when the calls' register-usage lists are equal, and stays when they
// differ.  (The function names are made one string, as the compiler's
// identifiers are.)
const char *const call_arms =
    "(note 1 0 2 \"\" NOTE_INSN_DELETED)\n"
    "(jump_insn 2 1 3 (set (pc) (if_then_else (eq:SI (reg:SI 4) (const_int 0))"
    " (label_ref 8) (pc))) -1 (nil) (nil))\n"
    "(insn 3 2 4 (set (reg:SI 2) (minus:SI (reg:SI 5) (reg:SI 6))) -1 (nil) (nil))\n"
    "(call_insn 4 3 5 (parallel [(call (mem:SI (symbol_ref:SI (\"f\"))) (const_int 0))"
    " (clobber (reg:SI 31))]) -1 (nil) (nil) (expr_list (use (reg:SI 4)) (nil)))\n"
    "(jump_insn 5 4 6 (set (pc) (label_ref 11)) -1 (nil) (nil))\n"
    "(barrier 6 5 8)\n"
    "(code_label 8 6 9 2 \"\")\n"
    "(insn 9 8 20 (set (reg:SI 2) (plus:SI (reg:SI 5) (reg:SI 6))) -1 (nil) (nil))\n"
    "(call_insn 20 9 11 (parallel [(call (mem:SI (symbol_ref:SI (\"f\"))) (const_int 0))"
    " (clobber (reg:SI 31))]) -1 (nil) (nil) (expr_list (use (reg:SI REGNO)) (nil)))\n"
    "(code_label 11 20 12 3 \"\")\n"
    "(insn 12 11 0 (use (reg:SI 2)) -1 (nil) (nil))\n";

rtx call_symbol(rtx call) {
  rtx x = xvecexp(insn_pattern(call), 0, 0); // (call (mem (symbol_ref)) ...)
  return xexp(xexp(x, 0), 0);
}

TEST_F(JumpTest, CallsCrossJumpOnlyWithEqualUsageLists) {
  for (int regno : {4, 5}) {
    std::string text = call_arms;
    text.replace(text.find("REGNO"), 5, std::to_string(regno));
    init_emit();
    rtx first = chain(text.c_str());
    rtx c4 = find(first, 4), c20 = find(first, 20);
    symbol_ref_name(call_symbol(c20)) = symbol_ref_name(call_symbol(c4));
    jump_optimize(first, 1, 1, 0);
    if (regno == 4) {
      EXPECT_FALSE(linked(first, c4));
      EXPECT_TRUE(linked(first, c20));
      rtx target = insn_jump_target_label(find(first, 5));
      ASSERT_NE(target, nullptr);
      EXPECT_EQ(next_real_insn(target), c20);
    } else {
      EXPECT_TRUE(linked(first, c4));
      EXPECT_EQ(insn_jump_target_label(find(first, 5)), find(first, 11));
    }
  }
}

} // namespace
