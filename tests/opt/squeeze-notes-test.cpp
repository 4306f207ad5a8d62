// squeeze_notes: block and loop notes leave a stretch of insns about to be
// moved, in order, to just before it; other notes stay.
#include <gtest/gtest.h>

#include <string>

#include "opt/jump.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "tree/storage.h"

namespace {

struct SqueezeNotesTest : testing::Test {
  void SetUp() override {
    static bool ready = false;
    if (!ready) {
      init_obstacks();
      init_rtl();
      init_emit_once(1); // line-number notes wanted
      ready = true;
    }
    init_emit();
  }
  // The chain: notes by kind name, insns by their use operand, line notes
  // by their line.
  static std::string chain() {
    std::string s;
    for (rtx insn = get_insns(); insn; insn = insn_next(insn)) {
      if (get_code(insn) == NOTE) {
        int k = note_line_or_kind(insn);
        s += k > 0 ? "line" + std::to_string(k) : std::string(note_insn_name[-k] + 10);
      } else {
        s += std::to_string(intval(xexp(insn_pattern(insn), 0)));
      }
      s += " ";
    }
    return s;
  }
  static rtx use(int n) { return emit_insn(gen_rtx(USE, VOIDmode, gen_const_int(n))); }
  static rtx note(int kind) { return emit_note(nullptr, kind); }
};

TEST_F(SqueezeNotesTest, BlockAndLoopNotesMoveBeforeTheStretch) {
  use(0);
  rtx start = use(1);
  note(NOTE_INSN_BLOCK_BEG);
  use(2);
  note(NOTE_INSN_LOOP_BEG);
  note(NOTE_INSN_DELETED);
  emit_note("t.c", 12);
  note(NOTE_INSN_LOOP_END);
  rtx end = use(3);
  note(NOTE_INSN_BLOCK_END);
  EXPECT_EQ(squeeze_notes(start, end), start);
  EXPECT_EQ(chain(), "0 BLOCK_BEG LOOP_BEG LOOP_END 1 2 DELETED line12 3 BLOCK_END ");
}

TEST_F(SqueezeNotesTest, LeadingNotesAreSkippedAndEveryKindMoves) {
  use(0);
  rtx start = note(NOTE_INSN_LOOP_CONT);
  note(NOTE_INSN_BLOCK_END);
  rtx first_insn = use(1);
  note(NOTE_INSN_LOOP_VTOP);
  note(NOTE_INSN_LOOP_CONT);
  rtx end = use(2);
  EXPECT_EQ(squeeze_notes(start, end), first_insn);
  EXPECT_EQ(chain(), "0 LOOP_CONT BLOCK_END LOOP_VTOP LOOP_CONT 1 2 ");
}

TEST_F(SqueezeNotesTest, StretchOfNotesOnlyLeavesTheEnd) {
  rtx start = note(NOTE_INSN_BLOCK_BEG);
  note(NOTE_INSN_LOOP_BEG);
  rtx end = use(5);
  EXPECT_EQ(squeeze_notes(start, end), end);
  EXPECT_EQ(chain(), "BLOCK_BEG LOOP_BEG 5 ");
}

} // namespace
