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

// A conditional jump (uid 2) to the first of hops labels, each followed by
// a jump to the next label and a barrier; the last label is followed by the
// insn uid 999, or with cycle_to = k by a jump back to the label of hop k.
// Each label's uid is 100 + 2 * its hop, its jump's the next uid.  With
// arms, every label after the first is also reached by falling into it from
// an arm (a label that a conditional jump of its own leads to, and an insn),
// so that no label of the chain follows a barrier.
std::string jump_chain_text(int hops, int cycle_to, bool arms = false) {
  std::string text = "(note 1 0 2 \"\" NOTE_INSN_DELETED)\n"
                     "(jump_insn 2 1 3 (set (pc) (if_then_else (eq:SI (reg:SI 4) (const_int 0))"
                     " (label_ref 100) (pc))) -1 (nil) (nil))\n"
                     "(insn 3 2 4 (set (reg:SI 2) (const_int 7)) -1 (nil) (nil))\n"
                     "(insn 4 3 5 (use (reg:SI 2)) -1 (nil) (nil))\n"
                     "(jump_insn 5 4 6 (return) -1 (nil) (nil))\n";
  int prev = 5;
  auto add = [&](const std::string &kind, int uid, const std::string &rest) {
    text += "(" + kind + " " + std::to_string(uid) + " " + std::to_string(prev) + " " + "NEXT" +
            rest + ")\n";
    prev = uid;
  };
  auto link_next = [&](int uid) {
    size_t at = text.rfind("NEXT");
    if (at != std::string::npos)
      text.replace(at, 4, std::to_string(uid));
  };
  text += "(barrier 6 5 NEXT)\n";
  prev = 6;
  if (arms) {
    // The arms' jumps go before the return.
    text = text.substr(0, text.find("(insn 3 "));
    text.replace(text.find("(jump_insn 2 1 3 "), 17, "(jump_insn 2 1 NEXT ");
    prev = 2;
    for (int hop = 1; hop <= hops; hop++) {
      link_next(3000 + hop);
      add("jump_insn", 3000 + hop,
          " (set (pc) (if_then_else (eq:SI (reg:SI 4) (const_int " + std::to_string(hop) +
              ")) (label_ref " + std::to_string(5000 + hop) + ") (pc))) -1 (nil) (nil)");
    }
    link_next(3);
    add("insn", 3, " (set (reg:SI 2) (const_int 7)) -1 (nil) (nil)");
    link_next(4);
    add("insn", 4, " (use (reg:SI 2)) -1 (nil) (nil)");
    link_next(5);
    add("jump_insn", 5, " (return) -1 (nil) (nil)");
    link_next(6);
    add("barrier", 6, "");
  }
  for (int hop = 0; hop <= hops; hop++) {
    int label = 100 + 2 * hop;
    if (arms && hop > 0) {
      link_next(5000 + hop);
      add("code_label", 5000 + hop, " " + std::to_string(1000 + hop) + " \"\"");
      link_next(6000 + hop);
      add("insn", 6000 + hop,
          " (set (reg:SI 2) (const_int " + std::to_string(hop) + ")) -1 (nil) (nil)");
    }
    link_next(label);
    add("code_label", label, " " + std::to_string(hop + 1) + " \"\"");
    if (hop == hops && cycle_to < 0) {
      link_next(999);
      add("insn", 999, " (set (reg:SI 2) (const_int 1)) -1 (nil) (nil)");
      link_next(0);
      break;
    }
    int target = hop == hops ? 100 + 2 * cycle_to : label + 2;
    link_next(label + 1);
    add("jump_insn", label + 1,
        " (set (pc) (label_ref " + std::to_string(target) + ")) -1 (nil) (nil)");
    link_next(label + 1000);
    add("barrier", label + 1000, "");
    if (hop == hops)
      link_next(0);
  }
  return text;
}

TEST_F(JumpTest, AJumpIntoAChainOfJumpsEndsWhereTheChainEnds) {
  // follow_jumps takes at most ten jumps; the rewriting loop still sends
  // the jump to the end of a longer chain, and the chain's jumps go.
  const int lengths[] = {1, 9, 10, 11, 30};
  for (int n = 0; n < 10; n++) {
    int hops = lengths[n % 5];
    bool arms = n >= 5;
    init_emit();
    rtx first = chain(jump_chain_text(hops, -1, arms).c_str());
    rtx cond = find(first, 2), end = find(first, 999);
    for (int hop = 0; hop < hops; hop++)
      ASSERT_TRUE(simplejump_p(find(first, 101 + 2 * hop)));
    jump_optimize(first, 0, 0, 0);
    ASSERT_TRUE(linked(first, cond)) << hops << " jumps";
    rtx target = insn_jump_target_label(cond);
    ASSERT_NE(target, nullptr) << hops << " jumps";
    EXPECT_EQ(next_active_insn(target), end) << hops << " jumps, arms " << arms;
    for (int hop = 0; hop < hops; hop++) {
      // An arm's fall-through keeps its jump, which now goes to the end.
      rtx jump = find(first, 101 + 2 * hop);
      if (arms && hop > 0)
        EXPECT_TRUE(jump && next_active_insn(insn_jump_target_label(jump)) == end)
            << hops << " jumps, hop " << hop;
      else
        EXPECT_FALSE(linked(first, jump)) << hops << " jumps, hop " << hop;
    }
  }
}

TEST_F(JumpTest, AJumpIntoACycleOfJumpsStaysAndTheLoopEnds) {
  // The chain runs into a cycle of jumps, through its start or further
  // on: nothing ends it, and the jump still leads into it.
  struct row {
    int hops, cycle_to;
  };
  for (row r : {row{3, 0}, row{12, 0}, row{25, 12}, row{30, 29}}) {
    init_emit();
    rtx first = chain(jump_chain_text(r.hops, r.cycle_to).c_str());
    rtx cond = find(first, 2);
    ASSERT_TRUE(simplejump_p(find(first, 101 + 2 * r.hops)));
    jump_optimize(first, 0, 0, 0);
    ASSERT_TRUE(linked(first, cond)) << r.hops << " to " << r.cycle_to;
    rtx target = insn_jump_target_label(cond);
    ASSERT_NE(target, nullptr);
    rtx after = next_active_insn(target);
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(simplejump_p(after)) << r.hops << " to " << r.cycle_to;
  }
}

// A dispatch of conditional jumps (uids 10000 + k) to arms k = 0..n-1, each
// a label (uid 100 + 10k), a set of v0 to k % values, a store of v0 and a
// jump to the shared end (label 9000); the dispatch falls into a last arm
// that sets v0 to 999.
std::string tails_text(int n, int values) {
  std::string text = "(note 1 0 10000 \"\" NOTE_INSN_DELETED)\n";
  int prev = 1;
  for (int k = 0; k < n; k++) {
    int uid = 10000 + k, next = k + 1 < n ? uid + 1 : 20000;
    text += "(jump_insn " + std::to_string(uid) + " " + std::to_string(prev) + " " +
            std::to_string(next) + " (set (pc) (if_then_else (eq:SI (reg:SI 4) (const_int " +
            std::to_string(k) + ")) (label_ref " + std::to_string(100 + 10 * k) +
            ") (pc))) -1 (nil) (nil))\n";
    prev = uid;
  }
  auto arm_tail = [&](int set_uid, int value, int next) {
    text += "(insn " + std::to_string(set_uid) + " " + std::to_string(prev) + " " +
            std::to_string(set_uid + 1) + " (set (reg:SI 2) (const_int " + std::to_string(value) +
            ")) -1 (nil) (nil))\n";
    text += "(insn " + std::to_string(set_uid + 1) + " " + std::to_string(set_uid) + " " +
            std::to_string(set_uid + 2) + " (set (mem:SI (reg:SI 7)) (reg:SI 2)) -1 (nil) (nil))\n";
    text += "(jump_insn " + std::to_string(set_uid + 2) + " " + std::to_string(set_uid + 1) + " " +
            std::to_string(set_uid + 3) + " (set (pc) (label_ref 9000)) -1 (nil) (nil))\n";
    text += "(barrier " + std::to_string(set_uid + 3) + " " + std::to_string(set_uid + 2) + " " +
            std::to_string(next) + ")\n";
    prev = set_uid + 3;
  };
  arm_tail(20000, 999, 100);
  for (int k = 0; k < n; k++) {
    int label = 100 + 10 * k;
    text += "(code_label " + std::to_string(label) + " " + std::to_string(prev) + " " +
            std::to_string(label + 1) + " " + std::to_string(k + 1) + " \"\")\n";
    prev = label;
    arm_tail(label + 1, k % values, k + 1 < n ? label + 10 : 9000);
  }
  text += "(code_label 9000 " + std::to_string(prev) + " 9001 5000 \"\")\n";
  text += "(insn 9001 9000 0 (use (reg:SI 2)) -1 (nil) (nil))\n";
  return text;
}

// The value v0 gets on the way from label to the end: real insns in order,
// simple jumps followed, until the set of v0 (-1: none found).
int32_t value_reached(rtx label) {
  rtx insn = label;
  for (int steps = 0; steps < 100 && insn; steps++) {
    insn = next_real_insn(insn);
    if (insn == nullptr)
      break;
    if (simplejump_p(insn)) {
      insn = insn_jump_target_label(insn);
      continue;
    }
    rtx pat = insn_pattern(insn);
    if (get_code(pat) == SET && get_code(set_dest(pat)) == REG && reg_number(set_dest(pat)) == 2 &&
        get_code(set_src(pat)) == CONST_INT)
      return static_cast<int32_t>(intval(set_src(pat)));
  }
  return -1;
}

TEST_F(JumpTest, EqualTailsCrossJumpIntoOneCopyWhateverTheLengthOfTheChain) {
  // Chains of n + 1 jumps to the end, below, at and past the length (16)
  // from which the candidates are found through an index: every value's
  // tail is kept once, and each arm still sets its own value.
  const int values = 3;
  for (int n : {3, 14, 15, 16, 48}) {
    init_emit();
    rtx first = chain(tails_text(n, values).c_str());
    jump_optimize(first, 1, 1, 0);
    int copies[values] = {};
    for (rtx insn = first; insn; insn = insn_next(insn)) {
      if (get_code(insn) != INSN)
        continue;
      rtx pat = insn_pattern(insn);
      if (get_code(pat) == SET && get_code(set_src(pat)) == CONST_INT) {
        int64_t v = intval(set_src(pat));
        if (v >= 0 && v < values)
          copies[v]++;
      }
    }
    for (int v = 0; v < values && v < n; v++)
      EXPECT_EQ(copies[v], 1) << n << " arms, value " << v;
    for (int k = 0; k < n; k++) {
      rtx dispatch = find(first, 10000 + k);
      ASSERT_TRUE(dispatch && linked(first, dispatch)) << n << " arms, arm " << k;
      rtx target = insn_jump_target_label(dispatch);
      ASSERT_NE(target, nullptr) << n << " arms, arm " << k;
      EXPECT_EQ(value_reached(target), k % values) << n << " arms, arm " << k;
    }
    EXPECT_EQ(value_reached(find(first, 10000 + n - 1)), 999) << n << " arms";
  }
}

} // namespace
