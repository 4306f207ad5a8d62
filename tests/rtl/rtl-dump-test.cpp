// The RTL dump format.
#include "rtl_core_test.h"

#include <cstring>

namespace {

using Dump = RtlTest;

// An insn with uid 12 between 11 and 13 setting pseudo 73 from pseudo 72 + 4.
rtx example_insn() {
  // The neighbours exist only to supply uids for the dump. They are not linked back to the insn,
  // so a caller that walks the chain must first complete the links.
  rtx prev = make_insn_raw(nullptr);
  rtx next = make_insn_raw(nullptr);
  insn_uid(prev) = 11;
  insn_uid(next) = 13;
  rtx insn =
      make_insn_raw(gen_rtx(SET, VOIDmode, gen_rtx(REG, SImode, 73),
                            gen_rtx(PLUS, SImode, gen_rtx(REG, SImode, 72), gen_const_int(4))));
  insn_uid(insn) = 12;
  insn_previous(insn) = prev;
  insn_next(insn) = next;
  return insn;
}

TEST_F(Dump, OneInsnAsFourLines) {
  rtx insn = example_insn();
  char *buf = nullptr;
  size_t len = 0;
  FILE *f = open_memstream(&buf, &len);
  print_rtl(f, insn_pattern(insn)); // not an insn: no newline after it
  std::fputc('|', f);
  std::fclose(f);
  // The buffer can be read only after fclose has flushed the stream and set buf, and it must then
  // be freed by the caller.
  EXPECT_STREQ(buf, "(set (reg:SI 73)\n    (plus:SI (reg:SI 72)\n        (const_int 4)))|");
  std::free(buf);

  // print_rtl walks the chain from an insn: end it with a barrier.
  rtx barrier = insn_next(insn);
  put_code(barrier, BARRIER);
  insn_previous(barrier) = insn;
  insn_next(barrier) = nullptr;
  // The numbers are the uid, the previous and the next insn, with 0 where there is none. After the
  // pattern come -1 for an insn not yet recognised, then the two lists, both empty here.
  EXPECT_EQ(dump_rtl(insn), "(insn 12 11 13 (set (reg:SI 73)\n"
                            "        (plus:SI (reg:SI 72)\n"
                            "            (const_int 4))) -1 (nil)\n"
                            "    (nil))\n"
                            "\n(barrier 13 12 0)\n");
}

TEST_F(Dump, ChainIsSeparatedByEmptyLines) {
  rtx label = gen_label_rtx();
  emit_note("a.c", 7);
  emit_label(label);
  rtx i = emit_insn(set(reg(SImode, 29), reg(SImode, 80)));
  // The kind of a note is printed where other expressions show their mode.
  insn_reg_note_list(i) = note_list(REG_DEAD, reg(SImode, 74), nullptr);
  emit_barrier();
  emit_note(nullptr, NOTE_INSN_DELETED);
  // Label numbers run on from test to test, so the expected text takes the number from the label
  // itself.
  std::string want = "(note 1 0 2 (\"a.c\") 7)\n"
                     "\n(code_label 2 1 3 " +
                     std::to_string(code_label_number(label)) +
                     " \"\")\n"
                     "\n(insn 3 2 4 (set (reg:SI 29 sp)\n"
                     "        (reg:SI 80)) -1 (nil)\n"
                     "    (expr_list:REG_DEAD (reg:SI 74)\n"
                     "        (nil)))\n"
                     "\n(barrier 4 3 5)\n"
                     "\n(note 5 4 0 \"\" NOTE_INSN_DELETED)\n";
  EXPECT_EQ(dump_rtl(get_insns()), want);
}

TEST_F(Dump, NullsFlagsVectorsAndRecognisedInsns) {
  EXPECT_EQ(dump_rtl(nullptr), "(nil)\n");

  rtx mem = gen_rtx(MEM, QImode, reg(SImode, 4));
  set_mem_volatile(mem, true);
  set_mem_in_aggregate(mem, true);
  set_mem_readonly(mem, true);
  mem->i_flag = 1;
  // Each flag adds one letter, in this fixed order, ahead of the mode.
  EXPECT_EQ(dump_rtl(mem), "(mem/s/v/u/i:QI (reg:SI 4 a0))");

  rtx par = gen_rtx(PARALLEL, VOIDmode,
                    gen_rtvec(2, gen_rtx(USE, VOIDmode, reg(SImode, 68)),
                              gen_rtx(CLOBBER, VOIDmode, reg(SImode, 67))));
  EXPECT_EQ(dump_rtl(par), "(parallel[ \n"
                           "        (use (reg:SI 68))\n"
                           "        (clobber (reg:SI 67 $fcr31))\n"
                           "    ] )");

  static const char *const names[] = {"nop", "addsi3"};
  insn_name_ptr = names;
  rtx insn = make_insn_raw(set(reg(SImode, 2), reg(SImode, 3)));
  // The code is an index into the name table, so 1 prints as addsi3.
  insn_recognized_code(insn) = 1;
  std::string text = dump_rtl(insn);
  // The table pointer is global. It is cleared before the check so that later dumps do not print
  // names from this test.
  insn_name_ptr = nullptr;
  EXPECT_NE(text.find(" 1 {addsi3} (nil)"), std::string::npos) << text;

  rtx lr = gen_rtx(LABEL_REF, VOIDmode, gen_label_rtx());
  // The reference prints the uid of its label, which is 0 because the label was never emitted.
  EXPECT_EQ(dump_rtl(lr), "(label_ref 0)");
  EXPECT_EQ(dump_rtl(gen_rtx(CONST_INT, VOIDmode, -5)), "(const_int -5)");
  EXPECT_EQ(dump_rtl(gen_rtx(SYMBOL_REF, SImode, "main")), "(symbol_ref:SI (\"main\"))");
}

TEST_F(Dump, DebugRtxStartsOnANewLineAfterAClose) {
  char *buf = nullptr;
  size_t len = 0;
  FILE *mem = open_memstream(&buf, &len);
  // The printer remembers, even across streams, that its last output ended with a close. This call
  // sets that state, so the first debug_rtx below begins with a newline.
  print_rtl(mem, reg(SImode, 80)); // ends with a close
  std::fclose(mem);
  std::free(buf);

  fflush(stderr);
  ::testing::internal::CaptureStderr();
  debug_rtx(reg(SImode, 81));
  debug_rtx(nullptr);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "\n(reg:SI 81)\n\n(nil)\n");
}

TEST_F(Dump, ReaderReadsWhatThePrinterWrites) {
  // Hard registers are dumped with a name that the reader does not take.
  rtx x = set(gen_rtx(MEM, SImode, gen_rtx(PLUS, SImode, reg(SImode, 80), cint(-8))),
              gen_rtx(ASM_OPERANDS, SImode, "li %0,1", "=r", 0, nullptr, nullptr, "t.c", 4));
  // The text after the expression checks that the reader stops at the closing parenthesis.
  std::string text = dump_rtl(x) + " ; trailing comment\n";
  FILE *f = fmemopen(text.data(), text.size(), "r");
  rtx y = read_rtx(f);
  std::fclose(f);
  // The reader builds new objects, so the two are compared by their dumps, not by pointer.
  EXPECT_EQ(dump_rtl(y), dump_rtl(x));
}

} // namespace
