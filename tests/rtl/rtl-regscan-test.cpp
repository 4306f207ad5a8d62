// The register scan.
#include "rtl_core_test.h"
#include "tree/storage.h"

namespace {

using RegScan = RtlTest;

// Runs reg_scan over short insn chains and checks the global tables it fills per register: first
// and last mention, set counts and pointer flags. Insns, notes and register marks must be in place
// before the scan, which reads them from the chain. Its second argument sizes the tables and its
// third marks a repeated scan, which may reuse them.
TEST_F(RegScan, UidTablesAndSetCounts) {
  rtx r80 = reg(SImode, 80), r81 = reg(SImode, 81), r82 = reg(SImode, 82);
  rtx i1 = emit_insn(set(r80, cint(1)));
  rtx i2 = emit_insn(set(gen_rtx(STRICT_LOW_PART, VOIDmode, gen_rtx(SUBREG, QImode, r81, 0)), r80));
  rtx i3 = emit_insn(set(reg(SImode, 83), r80));
  insn_reg_note_list(i3) = note_list(REG_EQUAL, gen_rtx(PLUS, SImode, r82, cint(1)), nullptr);
  rtx i4 = emit_insn(gen_rtx(PARALLEL, VOIDmode,
                             gen_rtvec(5, set(r81, cint(0)), set(r80, cint(0)),
                                       gen_rtx(CLOBBER, VOIDmode, reg(SImode, 31)),
                                       gen_rtx(USE, VOIDmode, r82), gen_rtx(USE, VOIDmode, r82))));
  // The 105 expected next rests on 100 being passed here: the tables get five spare entries.
  reg_scan(get_insns(), max_reg_num() > 90 ? max_reg_num() : 100, 0);
  EXPECT_EQ(highest_regno_in_uid_map, 105);
  EXPECT_EQ(max_parallel, 5);
  EXPECT_EQ(regno_first_uid[80], insn_uid(i1));
  EXPECT_EQ(regno_last_uid[80], insn_uid(i4));
  // One set is in i1 and the other is the second element of the PARALLEL in i4.
  EXPECT_EQ(reg_n_sets[80], 2);
  EXPECT_EQ(reg_n_sets[81], 2); // through strict_low_part and subreg
  EXPECT_EQ(regno_first_uid[81], insn_uid(i2));
  // Mentioned in a REG_EQUAL note before its first use in a pattern.
  EXPECT_EQ(regno_first_uid[82], insn_uid(i3));
  // This table advances for uses in patterns too, so the USE in i4 overrides the note in i3.
  EXPECT_EQ(regno_last_note_uid[82], insn_uid(i4));
  EXPECT_EQ(regno_last_uid[82], insn_uid(i4));
  EXPECT_EQ(reg_n_sets[82], 0);
}

TEST_F(RegScan, NotesOnlyMentions) {
  rtx r84 = reg(SImode, 84);
  rtx i1 = emit_insn(set(reg(SImode, 85), cint(3)));
  insn_reg_note_list(i1) = note_list(REG_EQUAL, r84, nullptr);
  reg_scan(get_insns(), 100, 0);
  EXPECT_EQ(max_parallel, 3);
  EXPECT_EQ(regno_first_uid[84], insn_uid(i1));
  EXPECT_EQ(regno_last_note_uid[84], insn_uid(i1));
  // regno_last_uid ignores notes, so a register mentioned only in one keeps 0 here.
  EXPECT_EQ(regno_last_uid[84], 0);
}

TEST_F(RegScan, PointersAreMarked) {
  rtx r79 = reg(SImode, 79), r80 = reg(SImode, 80), r86 = reg(SImode, 86);
  rtx r87 = reg(SImode, 87), r88 = reg(SImode, 88);
  mark_reg_pointer(r79);
  set_reg_user_variable(r86, true);
  rtx sym = gen_rtx(SYMBOL_REF, SImode, "table");
  emit_insn(set(r80, gen_rtx(PLUS, SImode, r79, cint(4))));
  emit_insn(set(r86, sym));
  emit_insn(set(r87, gen_rtx(HIGH, SImode, sym)));
  rtx i = emit_insn(set(r88, gen_rtx(MEM, SImode, r79)));
  insn_reg_note_list(i) =
      note_list(REG_EQUAL, gen_rtx(LABEL_REF, VOIDmode, gen_label_rtx()), nullptr);
  // Register 90 was not marked as a pointer, so adding 4 to it proves nothing about 89, unlike the
  // same sum on r79.
  emit_insn(set(reg(SImode, 89), gen_rtx(PLUS, SImode, reg(SImode, 90), cint(4))));
  reg_scan(get_insns(), 100, 0);
  EXPECT_EQ(regno_pointer_flag[80], 1);
  EXPECT_EQ(regno_pointer_flag[86], 0); // a user variable
  EXPECT_EQ(regno_pointer_flag[87], 1);
  EXPECT_EQ(regno_pointer_flag[88], 1); // through the REG_EQUAL note
  EXPECT_EQ(regno_pointer_flag[89], 0);
}

TEST_F(RegScan, RepeatedScansReuseTablesWithRoom) {
  reg_scan(get_insns(), 100, 0);
  int *tables = regno_first_uid;
  EXPECT_EQ(highest_regno_in_uid_map, 105);
  // 104 fits within the 105 already there, so the same table must come back. The 106 below does
  // not fit and grows the limit to 111.
  reg_scan(get_insns(), 104, 1);
  EXPECT_EQ(regno_first_uid, tables);
  EXPECT_EQ(highest_regno_in_uid_map, 105);
  reg_scan(get_insns(), 106, 1);
  EXPECT_EQ(highest_regno_in_uid_map, 111);
  reg_scan(get_insns(), 106, 0);
  EXPECT_EQ(highest_regno_in_uid_map, 111);
}

// The tables outlive the function obstack: a repeated scan after the
// function's storage is released writes into live memory (under the
// sanitizer a write into the released obstack is an error).
TEST_F(RegScan, RepeatedScanAfterTheFunctionStorageIsReleased) {
  rtx r80 = reg(SImode, 80);
  emit_insn(set(r80, cint(1)));
  reg_scan(get_insns(), 100, 0);
  permanent_allocation(1);
  // The count must still be 1 after this second scan, so counts start afresh each time instead of
  // adding up.
  reg_scan(get_insns(), 50, 1);
  EXPECT_EQ(reg_n_sets[80], 1);
  EXPECT_EQ(regno_first_uid[80], insn_uid(get_insns()));
}

// The set count saturates instead of wrapping back to "set once".
TEST_F(RegScan, SetCountSaturates) {
  rtx r80 = reg(SImode, 80);
  // 65537 is 65536 + 1, so a count that wrapped at 16 bits would end at 1.
  for (int i = 0; i < 65537; i++)
    emit_insn(set(r80, cint(i)));
  reg_scan(get_insns(), 100, 0);
  EXPECT_EQ(reg_n_sets[80], INT16_MAX);
}

} // namespace
