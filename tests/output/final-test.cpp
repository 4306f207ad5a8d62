// The final pass over hand-built insn chains: labels and jump tables, user
// asm text, delay-slot sequences, register self-moves, "-dp" comments, line
// notes and blocks, insn lengths, and call-count profiling.

#include "output-fixture.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/flags.h"
#include "base/services.h"
#include "output/dwarfout.h"
#include "output/final-output.h"
#include "output/final.h"
#include "output/varasm.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-move.h"
#include "target/mips-options.h"
#include "target/mips-print.h"
#include "target/mips-regs.h"
#include "target/insn-data.h"
#include "target/recog.h"
#include "tree/tree.h"

// Checks the assembler text produced for small insn chains that the tests emit by hand. The
// fixture resets the shared globals, declares a function and opens a chain; a test appends insns,
// and run() sends the chain through the frame start, the pass itself and the frame end before
// collecting the text. Tests that need a single insn or a value from midway call those steps
// directly instead. Expected strings take label numbers and uids from the rtl, and many results
// also go through the assembler. Debug tests reduce the text to a list of events first.
#define WEAK __attribute__((weak))

namespace output_test {
namespace {

// The debugging hooks the final pass called, read back from the labels and
// line entries they wrote: "line <n>", "begin <n>", "end <n>", "function",
// "end function", "end epilogue" and "label".
std::vector<std::string> debug_hook_calls(const std::string &s) {
  std::vector<std::string> calls;
  size_t at = 0;
  while (at < s.size()) {
    size_t eol = s.find('\n', at);
    // A last line without a newline still counts: its end becomes the string's size, and the step
    // past it ends the loop.
    if (eol == std::string::npos)
      eol = s.size();
    std::string line = s.substr(at, eol - at);
    at = eol + 1;
    unsigned n = 0;
    char rest[64] = "";
    // Both conversions must succeed, so a .4byte line counts as a line entry only with a decimal
    // number and a comment after it. The width 63 leaves room for the terminator in rest. Lines
    // that fail fall through to the label prefixes, where case matters: .L_B is a block and .L_b
    // the function. For ".L_B3_e:" the suffix gives "end" and atoi, starting after four
    // characters, gives 3.
    if (std::sscanf(line.c_str(), "\t.4byte\t%u\t\t\t# %63s", &n, rest) == 2)
      calls.push_back("line " + std::to_string(n));
    else if (line.rfind(".L_B", 0) == 0)
      calls.push_back((line.find("_e:") != std::string::npos ? "end " : "begin ") +
                      std::to_string(std::atoi(line.c_str() + 4)));
    else if (line.rfind(".L_b", 0) == 0)
      calls.push_back(line.find("_e:") != std::string::npos ? "end function" : "function");
    else if (line.rfind(".L_f", 0) == 0 && line.find("_e:") != std::string::npos)
      calls.push_back("end epilogue");
    else if (line.rfind(".L_I", 0) == 0)
      calls.push_back("label");
  }
  return calls;
}

// Fixture that leaves a chain holding one deleted note, ready for a test to append to, with
// helpers to build patterns and cut the frame text away.
struct FinalTest : OutputTest {
  void SetUp() override {
    OutputTest::SetUp();
    // Each character is used as an index into the table; the cast keeps that index from going
    // negative where char is signed.
    for (const char *p = "?#&!*@.()[]<>{}^"; *p; p++)
      target_print_operand_punct[static_cast<unsigned char>(*p)] = 1;
    // These are globals that outlive a test, so state left by one test would otherwise change the
    // directives or counts seen by the next.
    set_noreorder = set_nomacro = set_noat = set_volatile = 0;
    mips_branch_likely = 0;
    dslots_number_nops = 0;
    mips_load_reg = mips_load_reg2 = mips_load_reg3 = mips_load_reg4 = nullptr;
    dslots_jump_total = dslots_jump_filled = 0;
    tree f = build_decl(function_decl, get_identifier("f"), int_type);
    // The assembler name has to be "f", since body() finds the epilogue by its ".end f" line.
    as_decl(f)->assembler_name = get_identifier("f");
    as_decl(f)->file = "t.c";
    make_function_rtl(f);
    current_function_decl = f;
    init_emit();
    no_line_numbers = 0;
    init_final("t.c");
    // This note is the head of the chain, giving run() a fixed first insn whatever the test emits
    // afterwards.
    start = emit_note(nullptr, NOTE_INSN_DELETED);
  }

  // First insn handed to the pass. A test that begins a new chain with init_emit must set it
  // again, or run() would walk the old chain.
  rtx start = nullptr;

  static rtx reg(int n) {
    rtx r = rtx_alloc(REG);
    put_mode(r, SImode);
    reg_number(r) = n;
    return r;
  }
  static rtx move(int to, int from) { return gen_rtx(SET, VOIDmode, reg(to), reg(from)); }
  // An unconditional jump, written as storing a label reference into the program counter.
  static rtx jump_to(rtx label) {
    return gen_rtx(SET, VOIDmode, pc_rtx, gen_rtx(LABEL_REF, VOIDmode, label));
  }

  // A delay-slot sequence insn of a branch and its slot at the end of the
  // chain (emit_insn would splice the elements in).
  static rtx emit_sequence_insn(rtx owner, rtx slot) {
    // The raw insn is on no chain until add_insn appends it. The links of owner and slot are left
    // alone, so a test that runs the pass over the sequence sets them itself.
    rtx seq = make_insn_raw(gen_rtx(SEQUENCE, VOIDmode, gen_rtvec(2, owner, slot)));
    add_insn(seq);
    return seq;
  }

  // The chain written by the final pass between the function's frame lines.
  std::string run() {
    // The order gives the text its shape: prologue, insns, epilogue. text() hands over what was
    // written since it was last called, so a second run() in one test yields just the new output.
    final_start_function(start, asm_out_file, optimize);
    final(start, asm_out_file, optimize, 0);
    final_end_function(start, asm_out_file, optimize);
    return text();
  }

  // The text between the target's prologue (ending with its ".fmask" line)
  // and its epilogue.
  static std::string body(const std::string &s) {
    // Without a .fmask line the cut starts at 0; otherwise it starts after that line's newline.
    size_t from = s.find("\t.fmask\t");
    from = from == std::string::npos ? 0 : s.find('\n', from) + 1;
    // Searching from the end finds the epilogue's return even if the body holds similar text. If
    // there is none, the rest of the string is returned.
    size_t to = s.rfind("\tj\t$31\n\t.end\tf\n");
    return s.substr(from, to == std::string::npos ? std::string::npos : to - from);
  }

  // The fragment is put in the text section first, and an empty result from assemble counts as
  // success.
  void expect_assembles(const std::string &body) { EXPECT_EQ(assemble("\t.text\n" + body), ""); }
};

TEST_F(FinalTest, MovesAreWrittenAndSelfMovesSkipped) {
  emit_insn(move(2, 4));
  // Source and destination are both register 5, so this insn must leave no trace in the output.
  emit_insn(move(5, 5));
  std::string s = run();
  EXPECT_EQ(body(s), "\tmove\t$2,$4\n");
  expect_assembles(s);
}

TEST_F(FinalTest, PatternNamesAreCommentsUnderDp) {
  flag_print_asm_name = 1;
  rtx insn = emit_insn(move(2, 4));
  std::string s = run();
  // The uid and pattern name are looked up from the insn, so renumbering insns or patterns does
  // not break the test.
  EXPECT_NE(s.find("\tmove\t$2,$4 \t\t#  " + std::to_string(insn_uid(insn)) + " " +
                   insn_name[insn_recognized_code(insn)] + "/1\n"),
            std::string::npos)
      << "[" << s << "]";
  expect_assembles(s);
}

TEST_F(FinalTest, AJumpTableFollowsItsLabelInReadOnlyData) {
  rtx l1 = gen_label_rtx(), l2 = gen_label_rtx(), l3 = gen_label_rtx(), table = gen_label_rtx();
  emit_label(l1);
  emit_label(l2);
  emit_label(l3);
  emit_label(table);
  rtvec v = gen_rtvec(3, gen_rtx(LABEL_REF, VOIDmode, l1), gen_rtx(LABEL_REF, VOIDmode, l2),
                      gen_rtx(LABEL_REF, VOIDmode, l3));
  emit_jump_insn(gen_rtx(ADDR_VEC, VOIDmode, v));
  emit_insn(move(2, 4));
  std::string s = run();
  auto n = [](rtx l) { return std::to_string(code_label_number(l)); };
  // The three targets stay in the text section, while the label right before the table moves with
  // it into .rodata, after the alignment. The switch back to .text must come before the next insn,
  // or the move would land in read-only data.
  std::string expected = ".L" + n(l1) + ":\n.L" + n(l2) + ":\n.L" + n(l3) +
                         ":\n.section\t.rodata\n\t.align\t3\n\t.align\t2\n.L" + n(table) +
                         ":\n\t.word\t.L" + n(l1) + "\n\t.word\t.L" + n(l2) + "\n\t.word\t.L" +
                         n(l3) + "\n\t.text\n\tmove\t$2,$4\n";
  EXPECT_NE(s.find(expected), std::string::npos) << s;
  expect_assembles(s);
}

TEST_F(FinalTest, RelativeTablesUseGpwordOrTheirBaseLabel) {
  rtx l1 = gen_label_rtx(), base = gen_label_rtx();
  emit_label(l1);
  emit_label(base);
  rtx body = gen_rtx(ADDR_DIFF_VEC, VOIDmode, gen_rtx(LABEL_REF, VOIDmode, base),
                     gen_rtvec(1, gen_rtx(LABEL_REF, VOIDmode, l1)));
  emit_jump_insn(body);
  std::string l = std::to_string(code_label_number(l1));
  std::string s = run();
  EXPECT_NE(s.find("\t.gpword\t.L" + l + "\n"), std::string::npos) << s;
  // With this flag an entry is no longer a .gpword but the difference between the target and the
  // table's base label, which is spelled with the .LS prefix.
  target_flags |= mask_embedded_pic;
  start = emit_note(nullptr, NOTE_INSN_DELETED);
  rtx j = emit_jump_insn(copy_rtx(body));
  (void)j;
  // Scanning just the last insn writes no labels or frame text, so the whole output can be
  // compared exactly.
  final_scan_insn(get_last_insn(), asm_out_file, 0, 0, 0);
  EXPECT_EQ(text(), "\t.word\t.L" + l + "-.LS" + std::to_string(code_label_number(base)) + "\n");
}

TEST_F(FinalTest, LongPointersMakeDoubleWordTables) {
  target_flags |= mask_long64;
  rtx l1 = gen_label_rtx();
  emit_label(l1);
  rtx ref = gen_rtx(LABEL_REF, VOIDmode, l1);
  emit_jump_insn(gen_rtx(ADDR_VEC, VOIDmode, gen_rtvec(1, ref)));
  emit_jump_insn(gen_rtx(ADDR_DIFF_VEC, VOIDmode, ref, gen_rtvec(1, ref)));
  rtx p = insn_next(start);
  std::string l = std::to_string(code_label_number(l1));
  // final_scan_insn returns the insn to continue with, so the loop follows its result rather than
  // the chain's own links.
  while (p) {
    rtx next = final_scan_insn(p, asm_out_file, 0, 0, 0);
    p = next;
  }
  std::string s = text();
  EXPECT_NE(s.find("\t.dword\t.L" + l + "\n"), std::string::npos) << s;
  EXPECT_NE(s.find("\t.gpdword\t.L" + l + "\n"), std::string::npos) << s;
}

TEST_F(FinalTest, UserAsmTextIsBracketed) {
  emit_insn(gen_rtx(ASM_INPUT, VOIDmode, "nop"));
  emit_insn(gen_rtx(ASM_INPUT, VOIDmode, "nop"));
  emit_insn(move(2, 4));
  emit_insn(gen_rtx(ASM_INPUT, VOIDmode, "addu $2,$2,$2"));
  std::string s = run();
  // Two asm insns in a row share one bracket. An ordinary insn closes it, and a bracket still open
  // at the end of the chain is closed before the epilogue.
  EXPECT_EQ(body(s), " #APP\n\tnop\n\tnop\n #NO_APP\n\tmove\t$2,$4\n #APP\n"
                     "\taddu $2,$2,$2\n #NO_APP\n");
  expect_assembles(s);
}

// (set (reg:SI to) (asm_operands templ "=d" 0 [(reg:SI from)] ["d"])).
rtx asm_with_operands(const char *templ, int to, int from) {
  rtx in = FinalTest::reg(from);
  rtx constraint = gen_rtx(ASM_INPUT, SImode, "d");
  // Operand 0 is the output with constraint "=d" and operand 1 the single input, so %0 prints the
  // register to and %1 the register from.
  rtx body = gen_rtx(ASM_OPERANDS, SImode, templ, "=d", 0, gen_rtvec(1, in),
                     gen_rtvec(1, constraint), "t.c", 1);
  return gen_rtx(SET, VOIDmode, FinalTest::reg(to), body);
}

TEST_F(FinalTest, AnAsmWithOperandsIsPrintedThroughItsTemplate) {
  emit_insn(asm_with_operands("addu %0,%1,%1", 2, 4));
  emit_insn(move(3, 2));
  std::string s = run();
  EXPECT_NE(s.find(" #APP\n\taddu $2,$4,$4\n #NO_APP\n\tmove\t$3,$2\n"), std::string::npos) << s;
  // The pointer must be null again after the asm, so that it does not mark later insns as user
  // asm.
  EXPECT_EQ(this_is_asm_operands, nullptr);
  expect_assembles(s);
}

TEST_F(FinalTest, AnAsmOperandOutOfRangeIsTheUsersError) {
  // The asm has operands 0 and 1, so %5 refers to nothing. The pass reports one error and still
  // runs to the end.
  emit_insn(asm_with_operands("addu %0,%1,%5", 2, 4));
  testing::internal::CaptureStderr();
  run();
  std::string messages = testing::internal::GetCapturedStderr();
  EXPECT_EQ(errorcount, 1);
  EXPECT_NE(messages.find("operand number out of range"), std::string::npos) << messages;
}

TEST_F(FinalTest, AFilledSequenceWritesTheBranchThenItsSlot) {
  rtx target = gen_label_rtx();
  rtx jump = make_jump_insn_raw(jump_to(target));
  // A raw jump is built off the chain, so its target label is filled in by hand.
  insn_jump_target_label(jump) = target;
  rtx slot = make_insn_raw(move(5, 5));
  rtx seq = emit_sequence_insn(jump, slot);
  emit_barrier();
  emit_label(target);
  // The links run from jump to slot to whatever follows the sequence. They are made after
  // emit_barrier because insn_next(seq) is the barrier only from then on.
  insn_next(jump) = slot;
  insn_previous(slot) = jump;
  insn_next(slot) = insn_next(seq);
  final_start_function(start, asm_out_file, optimize);
  final(start, asm_out_file, optimize, 0);
  // The count is read between final and final_end_function, a point that run() gives no access to.
  EXPECT_EQ(dslots_jump_filled, 1);
  final_end_function(start, asm_out_file, optimize);
  std::string s = text();
  std::string l = std::to_string(code_label_number(target));
  // The move to itself stands in the slot, so it is written.
  EXPECT_NE(s.find("\tj\t.L" + l + "\n\tmove\t$5,$5\n"), std::string::npos) << s;
  EXPECT_NE(s.find("\n\n.L" + l + ":\n"), std::string::npos) << s;
  // Zero means that every noreorder or nomacro region opened for the sequence was closed again.
  EXPECT_EQ(set_noreorder, 0);
  EXPECT_EQ(set_nomacro, 0);
  EXPECT_EQ(errorcount, 0) << "no region is left open for the epilogue";
  expect_assembles(s);
}

TEST_F(FinalTest, LineNotesMadeRedundantByTheNextAreDropped) {
  write_symbols = 3;
  debug_info_level = 2;
  // 10 then 11: only 11.  14 then 16 while 15 is claimed later: both.
  emit_note("t.c", 10);
  emit_note("t.c", 11);
  emit_insn(move(2, 4));
  emit_note("t.c", 14);
  emit_note("t.c", 16);
  emit_insn(move(2, 4));
  emit_note("t.c", 15);
  emit_insn(move(2, 4));
  // A line note before a block start is always written.
  emit_note("t.c", 20);
  emit_note(nullptr, NOTE_INSN_BLOCK_BEG);
  emit_note("t.c", 21);
  emit_insn(move(2, 4));
  emit_note(nullptr, NOTE_INSN_BLOCK_END);
  std::string s = run();
  // The one block here is the function's body, which is not reported, so no "begin" or "end" event
  // is expected.
  std::vector<std::string> expected = {"line 11", "line 14", "line 16",      "line 15",
                                       "line 20", "line 21", "end function", "end epilogue"};
  EXPECT_EQ(debug_hook_calls(s), expected) << s;
}

TEST_F(FinalTest, BlocksAreNumberedAcrossFunctionsAndTheBodyIsNotReported) {
  write_symbols = 3;
  debug_info_level = 2;
  std::string s;
  for (int function = 0; function < 2; function++) {
    if (function) {
      // A fresh chain is needed for the second function, and start must move to its head.
      init_emit();
      start = emit_note(nullptr, NOTE_INSN_DELETED);
    }
    emit_note(nullptr, NOTE_INSN_BLOCK_BEG);
    emit_note(nullptr, NOTE_INSN_BLOCK_BEG);
    emit_insn(move(2, 4));
    emit_note(nullptr, NOTE_INSN_BLOCK_END);
    emit_note(nullptr, NOTE_INSN_BLOCK_END);
    s += run();
  }
  // The unreported body block still uses up a number: after inner block 3, the second function's
  // body takes 4 and its inner block 5.
  std::vector<std::string> expected = {"begin 3", "end 3", "end function", "end epilogue",
                                       "begin 5", "end 5", "end function", "end epilogue"};
  EXPECT_EQ(debug_hook_calls(s), expected) << s;
}

TEST_F(FinalTest, CallCountProfilingFollowsThePrologue) {
  profile_flag = 1;
  emit_note(nullptr, NOTE_INSN_PROLOGUE_END);
  emit_insn(move(2, 4));
  std::string s = run();
  // The counter goes into the data section and the call follows the prologue. noreorder keeps the
  // subu in the delay slot of the jal, and noat permits the explicit use of $1. The adjustment is
  // two words of 4 bytes, hence 8.
  EXPECT_EQ(body(s), "\t.data\n\t.align\t2\n.LP1:\n\t.word\t0\n\t.text\n"
                     "\t.set\tnoreorder\n\t.set\tnoat\n"
                     "\tmove\t$1,$31\t\t# save current return address\n\tjal\t_mcount\n"
                     "\tsubu\t$sp,$sp,8\t\t# _mcount pops 2 words from  stack\n"
                     "\t.set\treorder\n\t.set\tat\n\tmove\t$2,$4\n");
  expect_assembles(s);
  // With 64-bit longs and registers the counter becomes a .dword aligned to 2^3 bytes, and two
  // words on the stack take 16 bytes.
  target_flags |= mask_long64 | mask_64bit;
  profile_function(asm_out_file);
  s = text();
  EXPECT_NE(s.find("\t.align\t3\n.LP1:\n\t.dword\t0\n"), std::string::npos) << s;
  EXPECT_NE(s.find("\tdsubu\t$sp,$sp,16"), std::string::npos) << s;
}

TEST_F(FinalTest, BlockProfilingLabelsBlocksAndWritesTheTable) {
  profile_block_flag = 1;
  write_symbols = 3;
  emit_note("t.c", 3);
  emit_insn(move(2, 4));
  emit_insn(move(3, 4));
  // The label starts a second basic block, so .LPB1 comes after it, while the two moves before it
  // share .LPB0.
  rtx l = emit_label(gen_label_rtx());
  emit_insn(move(2, 4));
  std::string s = run();
  std::string l_text = ".L" + std::to_string(code_label_number(l)) + ":\n";
  EXPECT_NE(s.find(".LPB0:\n\tmove\t$2,$4\n\tmove\t$3,$4\n" + l_text + ".LPB1:\n"),
            std::string::npos)
      << s;
  end_final("dir/t.c");
  std::string table = text();
  // The prefix is 34 characters long: 7 for .data, 10 for .align, 8 for the label and 9 for the
  // zero word.
  EXPECT_EQ(table.substr(0, 34), "\t.data\n\t.align\t3\n.LPBX0:\n\t.word\t0\n");
  // Two blocks with a 4-byte counter each make 8 bytes.
  EXPECT_NE(table.find("\t.local\t.LPBX2\n\t.comm\t.LPBX2,8,8\n"), std::string::npos) << table;
  EXPECT_NE(table.find(".LPBX3:\n\t.word\t.LPB0\n\t.word\t.LPB1\n"), std::string::npos) << table;
  EXPECT_NE(table.find(".LPBX5:\n\t.word\t3\n\t.word\t3\n"), std::string::npos) << table;
  EXPECT_NE(table.find("t.d\""), std::string::npos) << table;
  // The table refers to the .LPB labels defined in the function's text, so the two are assembled
  // together.
  expect_assembles(s + table);
  // SetUp in this fixture does not clear the flag, so it is reset here to keep block labels out of
  // later tests.
  profile_block_flag = 0;
}

TEST_F(FinalTest, LengthsAndAddressesOfAChain) {
  rtx l = emit_label(gen_label_rtx());
  rtx a = emit_insn(move(2, 4));
  rtx table =
      emit_jump_insn(gen_rtx(ADDR_VEC, VOIDmode, gen_rtvec(1, gen_rtx(LABEL_REF, VOIDmode, l))));
  rtx b = emit_insn(move(3, 4));
  rtx jump = make_jump_insn_raw(jump_to(l));
  rtx slot = make_insn_raw(move(6, 7));
  rtx seq = emit_sequence_insn(jump, slot);
  rtx c = emit_insn(move(8, 9));
  // Addresses count instructions, not bytes. The label and the table take 0, so the move after
  // them is at 1; the sequence starts at 2 and covers 2, putting its jump at 2, its slot at 3 and
  // the last move at 4.
  shorten_branches(get_insns());
  EXPECT_EQ(get_attr_length(l), 0);
  EXPECT_EQ(get_attr_length(a), 1);
  EXPECT_EQ(get_attr_length(table), 0);
  EXPECT_EQ(insn_addresses[insn_uid(b)], 1);
  EXPECT_EQ(get_attr_length(seq), 2);
  EXPECT_EQ(insn_addresses[insn_uid(jump)], 2);
  EXPECT_EQ(insn_addresses[insn_uid(slot)], 3);
  EXPECT_EQ(insn_addresses[insn_uid(c)], 4);
  rtx later = emit_insn(move(10, 11));
  EXPECT_EQ(get_attr_length(later), 1) << "an insn made after the table";
  init_insn_lengths();
  // Once the table is dropped, get_attr_length must work the length out from the insn itself.
  EXPECT_EQ(insn_lengths, nullptr);
  EXPECT_EQ(get_attr_length(seq), 2) << "without the table, from the attribute";
}

TEST_F(FinalTest, AsmStatementsCountTheirInstructions) {
  rtx with_operands = emit_insn(asm_with_operands("a\n\tb; c", 2, 4));
  // Both the newline and the semicolon separate instructions, so "a", "b" and "c" make 3.
  EXPECT_EQ(get_attr_length(with_operands), 3);
  rtx asm_insn = emit_insn(gen_rtx(ASM_INPUT, VOIDmode, "a\n\tb; c"));
  EXPECT_EQ(asm_insn_count(insn_pattern(asm_insn)), 3);
  EXPECT_EQ(get_attr_length(asm_insn), 3);
  shorten_branches(get_insns());
  EXPECT_EQ(get_attr_length(asm_insn), 1) << "the table counts an asm_input as one insn";
  EXPECT_EQ(get_attr_length(with_operands), 3);
  // The asm with operands comes first and takes 3, which places this one at address 3.
  EXPECT_EQ(insn_addresses[insn_uid(asm_insn)], 3);
}

} // namespace
} // namespace output_test
