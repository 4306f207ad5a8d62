// The template interpreter, the operand codes, the move writers, the block
// moves and the load-delay marker lines.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/flags.h"
#include "base/services.h"
#include "md-output-support.h"
#include "md-test-support.h"
#include "output/final-output.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/insn-data.h"
#include "target/mips-block-move.h"
#include "target/mips-move.h"
#include "target/mips-options.h"
#include "target/mips-print.h"
#include "target/recog.h"

using namespace md_test;

namespace {

// The helpers open a capture, print, and return the captured text, so a test can compare whole
// lines. Printer state such as the open .set regions lives in globals and carries over from one
// helper call to the next within a test.
class PrintTest : public ::testing::Test {
protected:
  void SetUp() override {
    start_function();
    reset_output_state();
  }
  void TearDown() override { end_capture(); }

  std::string out(const char *templ, rtx *ops) {
    begin_capture();
    output_asm_insn(templ, ops);
    return end_capture();
  }
  std::string op(rtx x, int code) {
    begin_capture();
    print_operand(asm_out_file, x, code);
    return end_capture();
  }
  // The insn goes at the end of the chain and names no register. The move writers look at the insn
  // that follows the one they are given, so the order in which a test emits insns matters.
  rtx dummy_insn() { return emit_insn(gen_rtx(USE, VOIDmode, const0_rtx)); }
  // The text of a move through the writer (the template printed).
  std::string move1(rtx dest, rtx src, int unsignedp = 0) {
    // The array has the full operand size, not two entries, and the slots without an initialiser
    // are null.
    rtx ops[recog_operand_limit] = {dest, src};
    rtx insn = dummy_insn();
    begin_capture();
    // The writer returns a template and may change ops, so the same array has to be passed on for
    // printing once the writer has run.
    output_asm_insn(mips_move_1word(ops, insn, unsignedp), ops);
    return end_capture();
  }
  std::string move2(rtx dest, rtx src) {
    rtx ops[recog_operand_limit] = {dest, src};
    rtx insn = dummy_insn();
    begin_capture();
    output_asm_insn(mips_move_2words(ops, insn), ops);
    return end_capture();
  }
  // Operands 4 to 7 are the scratch registers $8 to $11, and the count 4 in the call says how many
  // there are. A null address means $4 for the destination and $5 for the source. A type of 0
  // prints the whole move, 1 leaves out the last store, and 2 prints just that store.
  std::string block(int bytes, int align, int type, rtx dest_addr = nullptr,
                    rtx src_addr = nullptr) {
    rtx ops[recog_operand_limit] = {mem(BLKmode, dest_addr ? dest_addr : reg(4)),
                                    mem(BLKmode, src_addr ? src_addr : reg(5)),
                                    ci(bytes),
                                    ci(align),
                                    reg(8),
                                    reg(9),
                                    reg(10),
                                    reg(11)};
    begin_capture();
    // The block move writes its lines while it runs, so the capture must already be open here.
    EXPECT_STREQ(output_block_move(dummy_insn(), ops, 4, type), "");
    return end_capture();
  }
};

rtx r(int n, machine_mode m = SImode) {
  return reg(n, m);
}

} // namespace

TEST_F(PrintTest, TemplateEscapes) {
  rtx ops[recog_operand_limit] = {r(2), r(3), r(4)};
  ops[9] = r(7);
  EXPECT_EQ(out("", ops), "");
  EXPECT_EQ(out("a%%b", ops), "\ta%b\n");
  EXPECT_EQ(out("x\n\ty %9", ops), "\tx\n\ty $7\n");
  // %= prints this counter, so the literal 1 in front of it makes the label 141.
  insn_counter = 41;
  EXPECT_EQ(out("1%=:", ops), "\t141:\n");
  ops[0] = ci(5);
  ops[1] = sym("x");
  EXPECT_EQ(out("%n0 %n1", ops), "\t-5 -x\n");
}

TEST_F(PrintTest, AsmOperandErrorsAreCountedAndPrintingGoesOn) {
  rtx ops[recog_operand_limit] = {r(2), r(3), r(4)};
  // While this is set, faults in the template are counted as errors in the user's asm and printing
  // carries on. With three operands, %3 is the first number out of range. Each of the three
  // templates below adds one error.
  this_is_asm_operands = dummy_insn();
  insn_noperands = 3;
  int before = errorcount;
  EXPECT_EQ(out("a %3 b", ops), "\ta  b\n");
  EXPECT_EQ(out("%lx", ops), "\tx\n");
  EXPECT_EQ(out("%~q", ops), "\t~q\n");
  EXPECT_EQ(errorcount, before + 3);
  this_is_asm_operands = nullptr;
}

TEST_F(PrintTest, ConstantExpressions) {
  // An integer written first in a sum is printed after the symbol with its own sign, giving x-4. A
  // negative integer being subtracted gets parentheses. The last operand has low word 0 and high
  // word 1, which is 2^32.
  rtx ops[recog_operand_limit] = {gen_rtx(CONST, SImode, gen_rtx(PLUS, SImode, ci(-4), sym("x"))),
                                  gen_rtx(CONST, SImode, gen_rtx(PLUS, SImode, sym("x"), ci(8))),
                                  gen_rtx(CONST, SImode, gen_rtx(MINUS, SImode, sym("x"), ci(-4))),
                                  immed_double(0, 1)};
  EXPECT_EQ(out("%0 %1 %2 %3", ops), "\tx-4 x+8 x-(-4) 0x100000000\n");
}

// A difference of two constants with one base prints the difference of the
// offsets; with different bases, or a base against a bare integer, it is
// printed as written.
TEST_F(PrintTest, DifferencesOfConstants) {
  const char *a = "a";
  auto minus = [](rtx x, rtx y) { return gen_rtx(MINUS, SImode, x, y); };
  auto a_plus = [a](int n) { return gen_rtx(CONST, SImode, gen_rtx(PLUS, SImode, sym(a), ci(n))); };
  rtx l = label(7);
  rtx ops[recog_operand_limit] = {minus(a_plus(8), sym(a)),
                                  minus(sym(a), sym("b")),
                                  minus(sym(a), ci(0)),
                                  minus(ci(12), ci(4)),
                                  minus(l, l),
                                  minus(sym(a), a_plus(-4))};
  // Worked through: (a+8) - a is 8, 12 - 4 is 8, a label minus itself is 0, and a - (a-4) is 4.
  // The pairs a-b and a-0 have no common base and stay as they are.
  EXPECT_EQ(out("%0 %1 %2 %3 %4 %5", ops), "\t8 a-b a-0 8 0 4\n");
}

TEST_F(PrintTest, PrintAsmNameOnFirstLineOnly) {
  flag_print_asm_name = 1;
  rtx insn = dummy_insn();
  // The pattern name in the note is found from this code, and the uid from debug_insn, so both are
  // set by hand before printing.
  insn_recognized_code(insn) = code_of("adddf3");
  debug_insn = insn;
  rtx ops[recog_operand_limit] = {r(32, DFmode), r(34, DFmode), r(36, DFmode)};
  std::string want =
      "\tadd.d\t$f0,$f2,$f4 \t\t#  " + std::to_string(insn_uid(insn)) + " adddf3\n\tnop\n";
  EXPECT_EQ(out("add.d\t%0,%1,%2\n\tnop", ops), want);
  flag_print_asm_name = 0;
}

TEST_F(PrintTest, SetRegionsNest) {
  rtx ops[recog_operand_limit] = {};
  // The depth of the noreorder region is kept between calls. This one opens it, the next goes to
  // depth 2 and back and so prints no directive, and the third closes it, printing .set reorder.
  // %# writes a nop just while the region is open; outside it the output is empty, or a #nop
  // comment under mask_stats.
  EXPECT_EQ(out("%(a", ops), "\t.set\tnoreorder\n\ta\n");
  EXPECT_EQ(out("%(b%)", ops), "\tb\n");
  EXPECT_EQ(out("c%#%)", ops), "\tc\n\tnop\n\t.set\treorder\n");
  int before = errorcount;
  EXPECT_EQ(out("%)", ops), "\t\n");
  EXPECT_EQ(errorcount, before + 1);
  EXPECT_EQ(out("d%#", ops), "\td\n");
  target_flags = mask_stats;
  EXPECT_EQ(out("d%#", ops), "\td\n\t#nop\n");
  target_flags = mask_zas;
  EXPECT_EQ(out("%{e%}", ops), "\t#.set\tvolatile\n\te\n\t#.set\tnovolatile\n");
  target_flags = 0;
  // %* and %! print nothing here because final_sequence is null. Once it is set, %* opens both a
  // noreorder and a nomacro region, which %) and %> then close.
  EXPECT_EQ(out("%*f%!", ops), "\tf\n");
  final_sequence = dummy_insn();
  EXPECT_EQ(out("%*f%)%>", ops),
            "\t.set\tnoreorder\n\t.set\tnomacro\n\tf\n\t.set\treorder\n\t.set\tmacro\n");
  EXPECT_EQ(out("%[%@%^%.%]", ops), "\t.set\tnoat\n\t$1$25$0\n\t.set\tat\n");
}

TEST_F(PrintTest, OperandLetters) {
  // The value occupies $4 and $5. M names the register of the high word and L that of the low
  // word, so they swap with the byte order, while D is the second register in either order.
  rtx pair = r(4, DImode);
  EXPECT_EQ(op(pair, 'M'), "$5");
  EXPECT_EQ(op(pair, 'L'), "$4");
  EXPECT_EQ(op(pair, 'D'), "$5");
  target_flags = mask_big_endian;
  EXPECT_EQ(op(pair, 'M'), "$4");
  EXPECT_EQ(op(pair, 'L'), "$5");
  EXPECT_EQ(op(pair, 'D'), "$5");
  EXPECT_EQ(op(ci(-1), 'x'), "0xffff");
  EXPECT_EQ(op(ci(-1), 'X'), "0xffffffff");
  EXPECT_EQ(op(ci(-1), 'd'), "-1");
  EXPECT_EQ(op(ci(0), 'z'), "$0");
  EXPECT_EQ(op(ci(7), 'z'), "7");
  rtx gtu = gen_rtx(GTU, VOIDmode, r(4), r(5));
  EXPECT_EQ(op(gtu, 'C'), "gtu");
  EXPECT_EQ(op(gtu, 'N'), "leu");
  rtx eq = gen_rtx(EQ, VOIDmode, r(4), r(5));
  // B and b choose between z and n, and T and t between f and t. EQ takes the first of each pair
  // for the capital letter, and GTU takes the opposite.
  EXPECT_EQ(op(eq, 'B') + op(eq, 'b') + op(eq, 'T') + op(eq, 't'), "znft");
  EXPECT_EQ(op(gtu, 'B') + op(gtu, 'b') + op(gtu, 'T') + op(gtu, 't'), "nztf");
  EXPECT_EQ(op(mem(SImode, plus(r(29), ci(8))), 0), "8($sp)");
  EXPECT_EQ(op(mem(SImode, r(4)), 0), "0($4)");
  EXPECT_EQ(op(mem(SImode, sym("v")), 0), "v");
  EXPECT_EQ(op(cfloat("1.5", SFmode), 0).substr(0, 3), "1.5");
  int before = errorcount;
  EXPECT_EQ(op(nullptr, 'z'), "");
  EXPECT_EQ(errorcount, before + 1);
}

// The condition letters of an operand that is no comparison stop the run;
// the message names the letter once.
TEST_F(PrintTest, ConditionLettersOfANonComparison) {
  EXPECT_DEATH(op(r(4), 'C'), "PRINT_OPERAND, invalid insn for %C\n");
  EXPECT_DEATH(op(r(4), 'N'), "PRINT_OPERAND, invalid insn for %N\n");
}

// Subregs printed as operands become the register of their word, or the
// memory of their own mode at their bytes (the low end of a big-endian word
// is its last byte); a subreg of a subreg is rewritten inside out.
TEST_F(PrintTest, SubregOperands) {
  struct subreg_case {
    int flags;
    std::function<rtx()> make;
    const char *expected;
  };
  // The offsets follow from the sizes. On a big-endian target the low byte of a word is at 4 - 1 =
  // 3, and the low half of the word at 8 is at 8 + 4 - 2 = 10. The nested case adds word 1, 4
  // bytes in, to byte 3 and gives 7. With mask_64bit a word has 8 bytes, so word 1 is at 8.
  const subreg_case cases[] = {
      {0, [] { return gen_rtx(SUBREG, SImode, r(4, DImode), 1); }, "\t$5\n"},
      {0, [] { return gen_rtx(SUBREG, QImode, mem(SImode, r(4)), 0); }, "\t0($4)\n"},
      {mask_big_endian, [] { return gen_rtx(SUBREG, QImode, mem(SImode, r(4)), 0); }, "\t3($4)\n"},
      {mask_big_endian, [] { return gen_rtx(SUBREG, HImode, mem(SImode, plus(r(29), ci(8))), 0); },
       "\t10($sp)\n"},
      {0, [] { return gen_rtx(SUBREG, SImode, mem(DImode, plus(r(29), ci(8))), 1); },
       "\t12($sp)\n"},
      {mask_big_endian,
       [] { return gen_rtx(SUBREG, QImode, gen_rtx(SUBREG, SImode, mem(DImode, r(4)), 1), 0); },
       "\t7($4)\n"},
      {mask_64bit, [] { return gen_rtx(SUBREG, SImode, mem(DImode, r(4)), 1); }, "\t8($4)\n"},
  };
  for (const subreg_case &c : cases) {
    // The flags come first, because the word size and byte order they select must hold while the
    // operand is built and printed.
    target_flags = c.flags;
    rtx ops[recog_operand_limit] = {c.make()};
    EXPECT_EQ(out("%0", ops), c.expected);
  }
}

TEST_F(PrintTest, OneWordMoves) {
  // A move to itself prints nothing, except while set_nomacro is on, when the instruction is kept.
  EXPECT_EQ(move1(r(4), r(4)), "");
  set_nomacro = 1;
  EXPECT_EQ(move1(r(4), r(4)), "\tmove\t$4,$4\n");
  set_nomacro = 0;
  EXPECT_EQ(move1(r(2), r(64)), "\tmfhi\t$2\n");
  EXPECT_EQ(move1(r(2), r(66)), "\tmflo\t$2\n");
  EXPECT_EQ(move1(r(2), r(67)), "\tcfc1\t$2,$31\n");
  // The status register is written from the source register.
  EXPECT_EQ(move1(r(67, CCmode), r(5)), "\tctc1\t$5,$31\n");
  EXPECT_EQ(move1(r(65), r(5)), "\tmtlo\t$5\n");
  EXPECT_EQ(move1(r(2), mem(QImode, r(4)), 1), "\tlbu\t$2,0($4)\n");
  EXPECT_EQ(move1(r(2, HImode), mem(HImode, r(4))), "\tlh\t$2,0($4)\n");
  EXPECT_EQ(move1(r(32, SFmode), mem(SFmode, r(4))), "\tl.s\t$f0,0($4)\n");
  // Negative constants are loaded in decimal with the hex value as a note, and others the other
  // way round.
  EXPECT_EQ(move1(r(2), ci(-2)), "\tli\t$2,-2\t\t\t# 0xfffffffe\n");
  EXPECT_EQ(move1(r(2), ci(100)), "\tli\t$2,0x00000064\t\t# 100\n");
  EXPECT_EQ(move1(r(32), ci(0)), "\tmtc1\t$0,$f0\n");
  EXPECT_EQ(move1(r(64), ci(0)), "\tmthi\t$0\n");
  EXPECT_EQ(move1(r(2, SFmode), const_tiny_rtx[0][SFmode]), "\tmove\t$2,$0\n");
  EXPECT_EQ(move1(r(2), sym("s")), "\tla\t$2,s\n");
  EXPECT_EQ(move1(mem(HImode, r(4)), r(5, HImode)), "\tsh\t$5,0($4)\n");
  EXPECT_EQ(move1(mem(SFmode, r(4)), r(34, SFmode)), "\ts.s\t$f2,0($4)\n");
  EXPECT_EQ(move1(mem(QImode, r(4)), ci(0)), "\tsb\t$0,0($4)\n");
  EXPECT_EQ(move1(r(2), immed_double(7, 0)), "\tli\t$2,0x00000007\t\t# 7\n");
  rtx v = mem(SImode, r(4));
  set_mem_volatile(v, true);
  EXPECT_EQ(move1(r(2), v), "\t.set\tvolatile\n\tlw\t$2,0($4)\n\t.set\tnovolatile\n");
}

TEST_F(PrintTest, TwoWordMoves) {
  // The pairs overlap in $5, so the upper word moves first; otherwise $5 would be overwritten
  // before it was read. The load at 8($4) below is reversed for a like reason: $4 is the base and
  // must be loaded last.
  EXPECT_EQ(move2(r(5, DImode), r(4, DImode)), "\tmove\t$6,$5\n\tmove\t$5,$4\n");
  EXPECT_EQ(move2(r(4, DImode), r(6, DImode)), "\tmove\t$4,$6\n\tmove\t$5,$7\n");
  EXPECT_EQ(move2(r(4, DImode), mem(DImode, plus(r(4), ci(8)))),
            "\tlw\t$5,12($4)\n\tlw\t$4,8($4)\n");
  EXPECT_EQ(move2(r(6, DImode), mem(DImode, plus(r(4), ci(8)))),
            "\tlw\t$6,8($4)\n\tlw\t$7,12($4)\n");
  EXPECT_EQ(move2(mem(DImode, r(4)), r(6, DImode)), "\tsw\t$6,0($4)\n\tsw\t$7,4($4)\n");
  EXPECT_EQ(move2(mem(DImode, r(4)), ci(0)), "\tsw\t$0,0($4)\n\tsw\t$0,4($4)\n");
  EXPECT_EQ(move2(r(32, DFmode), r(4, DFmode)), "\tmtc1\t$4,$f0\n\tmtc1\t$5,$f1\n");
  EXPECT_EQ(move2(r(4, DImode), r(64, DImode)), "\tmfhi\t$5\n\tmflo\t$4\n");
  EXPECT_EQ(move2(r(4, DImode), ci(-3)), "\tli\t$5,-1\n\tli\t$4,-3\n");
  EXPECT_EQ(move2(r(4, DImode), sym("s")), "\tdla\t$4,s\n");
  EXPECT_EQ(move2(r(32, DFmode), mem(DFmode, r(4))), "\tl.d\t$f0,0($4)\n");
  EXPECT_EQ(move2(r(4, DFmode), const_tiny_rtx[0][DFmode]), "\tmove\t$4,$0\n\tmove\t$5,$0\n");
  target_flags = mask_64bit;
  EXPECT_EQ(move2(r(4, DImode), ci(-3)), "\tdli\t$4,-3\t\t\t# 0xfffffffd\n");
  EXPECT_EQ(move2(r(4, DImode), mem(DImode, r(5))), "\tld\t$4,0($5)\n");
  EXPECT_EQ(move2(r(66, DImode), r(0, DImode)), "\tmtlo\t$0\n\tmthi\t$0\n");
}

// A 64-bit constant in a register pair: the high word goes to the register
// that holds the most significant word in the target's word order.
TEST_F(PrintTest, DoubleWordConstantsLoadInWordOrder) {
  target_flags = mask_big_endian;
  // The constant has low word 2 and high word 1. Big-endian order puts the 1 in $4, and
  // little-endian order puts it in $5.
  EXPECT_EQ(move2(r(4, DImode), immed_double(2, 1)), "\tli\t$4,1\n\tli\t$5,2\n");
  target_flags = 0;
  EXPECT_EQ(move2(r(4, DImode), immed_double(2, 1)), "\tli\t$4,2\n\tli\t$5,1\n");
  rtx a, b;
  split_double(ci(-5), &a, &b);
  EXPECT_EQ(intval(a), -5);
  EXPECT_EQ(intval(b), -1);
  target_flags = mask_big_endian;
  split_double(ci(-5), &a, &b);
  EXPECT_EQ(intval(a), -1);
  EXPECT_EQ(intval(b), -5);
  // A symbol has no high part to split, so the high word is zero, and in big-endian order that is
  // the first result.
  split_double(sym("q"), &a, &b);
  EXPECT_EQ(a, const0_rtx);
  EXPECT_EQ(get_code(b), SYMBOL_REF);
}

TEST_F(PrintTest, BadMoveWithoutGp64UnderFp64) {
  target_flags = mask_fp64;
  EXPECT_DEATH(move2(r(32, DFmode), r(4, DFmode)), "Bad move");
}

TEST_F(PrintTest, BlockMoves) {
  // Seven bytes split into 4 + 2 + 1, each in its own scratch register. The loads come before the
  // stores.
  EXPECT_EQ(block(7, 4, 0), "\tlw\t$8,0($5)\n\tlh\t$9,4($5)\n\tlb\t$10,6($5)\n"
                            "\tsw\t$8,0($4)\n\tsh\t$9,4($4)\n\tsb\t$10,6($4)\n");
  target_flags = mask_big_endian;
  // Without alignment a word takes a left and right pair, at bytes 0 and 3 here and the other way
  // round in little-endian order. Ten bytes are 4 + 4 + 1 + 1 and use up the four scratch
  // registers.
  EXPECT_EQ(block(10, 1, 0), "\tlwl\t$8,0($5)\n\tlwr\t$8,3($5)\n\tlwl\t$9,4($5)\n\tlwr\t$9,7($5)\n"
                             "\tlb\t$10,8($5)\n\tlb\t$11,9($5)\n"
                             "\tswl\t$8,0($4)\n\tswr\t$8,3($4)\n\tswl\t$9,4($4)\n\tswr\t$9,7($4)\n"
                             "\tsb\t$10,8($4)\n\tsb\t$11,9($4)\n");
  target_flags = 0;
  EXPECT_EQ(block(1, 1, 0), "\tlb\t$8,0($5)\n\tsb\t$8,0($4)\n");
  // Types 1 and 2 are two halves of one move: the store left out here is the one printed by the
  // next call. Both must pick the same registers, as the second reads $10, which the first loaded.
  // For an unaligned word, just the swr is held back.
  EXPECT_EQ(block(6, 1, 1), "\tlwl\t$8,3($5)\n\tlwr\t$8,0($5)\n\tlb\t$9,4($5)\n\tlb\t$10,5($5)\n"
                            "\tswl\t$8,3($4)\n\tswr\t$8,0($4)\n\tsb\t$9,4($4)\n");
  EXPECT_EQ(block(6, 1, 2), "\tsb\t$10,5($4)\n");
  EXPECT_EQ(block(4, 1, 1), "\tlwl\t$8,3($5)\n\tlwr\t$8,0($5)\n\tswl\t$8,3($4)\n");
  EXPECT_EQ(block(4, 1, 2), "\tswr\t$8,0($4)\n");
  // A constant source address goes into the last scratch register.
  EXPECT_EQ(block(12, 4, 0, nullptr, sym("src")),
            "\tla\t$11,src\n\tlw\t$8,0($11)\n\tlw\t$9,4($11)\n\tlw\t$10,8($11)\n"
            "\tsw\t$8,0($4)\n\tsw\t$9,4($4)\n\tsw\t$10,8($4)\n");
  // A register plus a symbol takes the offsets on the symbol.
  EXPECT_EQ(block(8, 4, 0, nullptr, gen_rtx(PLUS, SImode, reg(6), sym("src"))),
            "\tlw\t$8,src($6)\n\tlw\t$9,src+4($6)\n\tsw\t$8,0($4)\n\tsw\t$9,4($4)\n");
  // A scratch register used by an address is left out.
  EXPECT_EQ(block(4, 4, 0, nullptr, reg(8)), "\tlw\t$9,0($8)\n\tsw\t$9,0($4)\n");
}

TEST_F(PrintTest, LoadDelayMarkers) {
  optimize = 1;
  rtx load = dummy_insn();
  // It must be emitted right after the load and read $2, because that use of the loaded register
  // makes a marker necessary.
  rtx next = emit_insn(gen_rtx(SET, VOIDmode, r(3), r(2)));
  insn_recognized_code(next) = code_of("movsi_internal2");
  rtx ops[recog_operand_limit] = {r(2), mem(SImode, r(4))};
  // The writer is called directly, not through move1, which would emit an insn of its own at the
  // end of the chain. It records the pending slot, and final_prescan_insn on the next insn prints
  // the marker and clears the count.
  mips_move_1word(ops, load, 0);
  EXPECT_EQ(dslots_number_nops, 1);
  begin_capture();
  final_prescan_insn(next, nullptr, 0);
  EXPECT_EQ(end_capture(), "\t#nop\n");
  EXPECT_EQ(dslots_number_nops, 0);

  // A move from hi: two slots, both written when the next insn uses lo.
  rtx hilo = dummy_insn();
  rtx uses_lo = emit_insn(gen_rtx(SET, VOIDmode, r(3), r(65)));
  rtx ops2[recog_operand_limit] = {r(2), r(64)};
  mips_move_1word(ops2, hilo, 0);
  EXPECT_EQ(dslots_number_nops, 2);
  begin_capture();
  final_prescan_insn(uses_lo, nullptr, 0);
  EXPECT_EQ(end_capture(), "\t#nop\n\t#nop\n");

  // The same with a next insn that does not use the registers: it fills
  // the first slot, one marker for the second.
  rtx hilo2 = dummy_insn();
  rtx unrelated = emit_insn(gen_rtx(USE, VOIDmode, const0_rtx));
  insn_recognized_code(unrelated) = code_of("nop");
  mips_move_1word(ops2, hilo2, 0);
  begin_capture();
  final_prescan_insn(unrelated, nullptr, 0);
  EXPECT_EQ(end_capture(), "\t#nop\n");
  EXPECT_EQ(dslots_load_filled, 1);

  // Not optimising, or a label next: nothing is recorded.
  rtx before_label = dummy_insn();
  emit_label(gen_label_rtx());
  mips_move_1word(ops, before_label, 0);
  EXPECT_EQ(dslots_number_nops, 0);
  optimize = 0;
  rtx plain = dummy_insn();
  emit_insn(gen_rtx(USE, VOIDmode, r(2)));
  mips_move_1word(ops, plain, 0);
  EXPECT_EQ(dslots_number_nops, 0);
}

TEST_F(PrintTest, AddressCostsAndMemoryReferenceCounts) {
  rtx small = sym("small");
  set_symbol_target_mark(small, true);
  // The cost grows with the instructions needed to form the address. A marked symbol costs 1 and
  // keeps that with an offset of 8, but 40000 is beyond 16 bits and makes it 2. A register plus a
  // symbol costs one more than the symbol alone. A bare register has the highest value in the
  // table, 4.
  struct {
    rtx address;
    int cost;
  } cases[] = {
      {gen_rtx(HIGH, SImode, sym("s")), 1},
      {label(3), 2},
      {small, 1},
      {sym("big"), 2},
      {gen_rtx(CONST, SImode, plus(small, ci(8))), 1},
      {gen_rtx(CONST, SImode, plus(small, ci(40000))), 2},
      {gen_rtx(CONST, SImode, plus(label(4), ci(8))), 2},
      {plus(r(4), ci(32767)), 1},
      {plus(ci(-32769), r(4)), 2},
      {plus(r(4), small), 2},
      {plus(r(4), sym("big")), 3},
      {r(4), 4},
  };
  for (auto &c : cases)
    EXPECT_EQ(target_address_cost(c.address), c.cost) << dump(c.address);

  // The second argument is a weight added to the slot chosen by the address. The marked symbol
  // adds 1 to slot 0 and the register plus symbol adds 2 to slot 2. The register plus 4 adds its 5
  // to none of the slots checked.
  mips_count_memory_refs(mem(SImode, small), 1);
  mips_count_memory_refs(mem(SImode, plus(r(4), sym("big"))), 2);
  mips_count_memory_refs(mem(SImode, plus(r(4), ci(4))), 5);
  EXPECT_EQ(num_refs[0], 1);
  EXPECT_EQ(num_refs[1], 0);
  EXPECT_EQ(num_refs[2], 2);
}

namespace {

// asm_fprintf's conversions, each reading an argument of the type its
// callers pass: %l takes a host wide integer (32 bits on every host).
TEST(AsmFprintf, ConversionsReadTheirArgumentTypes) {
  char *buf = nullptr;
  size_t len = 0;
  FILE *f = open_memstream(&buf, &len);
  // Variadic arguments are not converted to what the format expects, so the casts fix their type.
  // INT32_MIN prints as 80000000 with no sign extension, and -1 as 2^32 - 1. %L and %% take no
  // argument.
  asm_fprintf(f, "%ld|%lx|%lu|%d|%s|%L|%%|%5d", static_cast<host_wide_int>(-5),
              static_cast<host_wide_int>(INT32_MIN), static_cast<host_wide_int>(-1), 7, "x", 42);
  // open_memstream fills in buf and len when the stream is flushed or closed, so they are read
  // after this. The buffer then belongs to the caller, who frees it.
  std::fclose(f);
  EXPECT_EQ(std::string(buf, len), "-5|80000000|4294967295|7|x|.|%|   42");
  std::free(buf);
}

} // namespace
