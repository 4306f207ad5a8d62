// The printed text of the patterns: the template interpreter, the operand
// codes, the output routines, the move writers and the block moves.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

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

// Short form for the rows below. Numbers up to 31 are general registers, 32 is printed as $f0, 34
// as $f2 and 67 as $fcc0. A DImode value without 64-bit registers takes registers n and n+1: the
// low word is in n by default and in n+1 with mask_big_endian.
rtx r(int n, machine_mode m = SImode) {
  return reg(n, m);
}

// One row prints one insn and compares the whole text, tabs and final newline included. Many rows
// come in pairs that differ in one thing, so that the choice made by the output routine shows. For
// instance sleu_si_const with 9 prints sltu against 10, since x <= 9 is x < 10, but with -1, the
// largest unsigned value, 10's counterpart would wrap to 0, and the row expects a plain li of 1.
struct output_case {
  // Looked up by exact match in insn_name, so suffixed names such as "probe+1" and "movsicc-2"
  // must be spelled just as that table has them.
  const char *code; // pattern name
  // Decides between one instruction and two halves: one_cmpldi2 prints a single nor with
  // mask_64bit, and without it one nor for $5 and one for $4. The value replaces target_flags as a
  // whole, so a row lists every flag it needs.
  int flags;        // target_flags
  // Opens up instructions of later levels. abssi2 on the same register uses bgez at level 1 and
  // the branch-likely bltzl, inside noreorder, at level 2.
  int isa;
  // Becomes which_alternative. In adddi3_internal_2, alternative 0 adds the constant 5, while
  // alternative 2 takes -5 and subtracts 5. With a low word of 7 the latter gives 2; sltu against
  // -5 compares with the sign-extended constant, so 2 is below it and the carry is 1, which
  // cancels the 1 already taken from the high word.
  int alternative;
  // Operands left unset stay null, so a row fills at least those its text uses. In the branch rows
  // the place of pc_rtx gives the sense: with the label in the first arm GT prints bgtz, and with
  // pc_rtx there LE is reversed and prints bgtz too. An unsigned value is at least 0 in any case,
  // so GEU against 0 becomes a plain j, or a bne of $0 with itself, which is not taken, when the
  // arms are swapped.
  std::function<void(rtx *, rtx)> setup; // operands, insn
  // Shift counts are worked out before printing. ashlsi3 by 33 prints 1, the count modulo 32, and
  // lshrdi3_internal4 by 65 prints 1, modulo 64. On register pairs, ashldi3_internal2 by 40 moves
  // the low word up by 40 - 32 = 8 and clears the low result, while ashldi3_internal3 by 3 brings
  // the crossing bits over with a right shift of 32 - 3 = 29.
  const char *expected;
};

class OutputTest : public ::testing::Test {
protected:
  // Runs once per test, which is enough for a test that prints a few insns; the table test repeats
  // both calls for each row.
  void SetUp() override {
    // Comes first because emit_insn and the labels need a current function to work in.
    start_function();
    // Clears the printing state but does not assign target_flags or mips_isa, which the tests set
    // themselves.
    reset_output_state();
  }
};

// clang-format off
const output_case output_cases[] = {
  // Chosen by alternative.
  {"adddi3_internal_2", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(4, DImode); o[1] = r(6, DImode); o[2] = ci(5); o[3] = r(8); },
   "\taddu\t$4,$6,5\n\tsltu\t$8,$4,5\n\taddu\t$5,$7,$8\n"},
  {"adddi3_internal_2", 0, 1, 2, [](rtx *o, rtx) { o[0] = r(4, DImode); o[1] = r(6, DImode); o[2] = ci(-5); o[3] = r(8); },
   "\tsubu\t$4,$6,5\n\tsltu\t$8,$4,-5\n\tsubu\t$5,$7,1\n\taddu\t$5,$5,$8\n"},
  {"subdi3_internal_2", mask_big_endian, 1, 1, [](rtx *o, rtx) { o[0] = r(4, DImode); o[1] = r(6, DImode); o[2] = ci(0); o[3] = r(8); },
   "\tmove\t$5,$7\n\tmove\t$4,$6\n"},
  {"andsi3", 0, 1, 1, [](rtx *o, rtx) { o[0] = r(2); o[1] = r(3); o[2] = ci(-1); }, "\tandi\t$2,$3,0xffff\n"},
  {"iorsi3", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = r(3); o[2] = r(4); }, "\tor\t$2,$3,$4\n"},
  {"xorsi3", 0, 1, 1, [](rtx *o, rtx) { o[0] = r(2); o[1] = r(3); o[2] = ci(255); }, "\txori\t$2,$3,0x00ff\n"},
  {"seq_si", 0, 1, 1, [](rtx *o, rtx) { o[0] = r(2); o[1] = r(3); o[2] = ci(7); }, "\txori\t$2,$3,7\n\tsltu\t$2,$2,1\n"},
  {"sne_di", mask_64bit, 3, 0, [](rtx *o, rtx) { o[0] = r(2, DImode); o[1] = r(3, DImode); o[2] = r(4, DImode); }, "\txor\t$2,$3,$4\n\tsltu\t$2,$0,$2\n"},
  {"probe+1", 0, 4, 1, [](rtx *o, rtx) { o[0] = r(2); o[1] = r(3); o[2] = r(4); o[3] = ci(0); o[4] = gen_rtx(EQ, VOIDmode, r(5), ci(0)); }, "\tmovn\t$2,$0,$3\n"},
  {"probe+2", 0, 4, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = r(3); o[2] = r(4); o[3] = gen_rtx(NE, VOIDmode, r(67), ci(0)); }, "\tmovt\t$2,$3,$fcc0\n"},
  {"movsicc-2", 0, 4, 0, [](rtx *o, rtx) { o[0] = r(32, DFmode); o[1] = r(34, DFmode); o[2] = r(4); o[4] = gen_rtx(NE, VOIDmode, r(5), ci(0)); }, "\tmovn.d\t$f0,$4,$f2\n"},
  // -mgp64 or the two halves.
  {"one_cmpldi2", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(4, DImode); o[1] = r(6, DImode); }, "\tnor\t$5,$0,$7\n\tnor\t$4,$0,$6\n"},
  {"one_cmpldi2", mask_64bit, 3, 0, [](rtx *o, rtx) { o[0] = r(4, DImode); o[1] = r(6, DImode); }, "\tnor\t$4,$0,$6\n"},
  {"xordi3", mask_big_endian, 1, 0, [](rtx *o, rtx) { o[0] = r(4, DImode); o[1] = r(6, DImode); o[2] = r(8, DImode); }, "\txor\t$4,$6,$8\n\txor\t$5,$7,$9\n"},
  {"nordi3", mask_64bit, 3, 0, [](rtx *o, rtx) { o[0] = r(4, DImode); o[1] = ci(0); o[2] = r(8, DImode); }, "\tnor\t$4,$0,$8\n"},
  // Zero operands.
  {"negsi2", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = r(3); }, "\tsubu\t$2,$0,$3\n"},
  {"negdi2_internal", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(4, DImode); o[1] = r(6, DImode); o[2] = r(8); },
   "\tsubu\t$4,$0,$6\n\tsubu\t$5,$0,$7\n\tsltu\t$8,$0,$4\n\tsubu\t$5,$5,$8\n"},
  {"one_cmplsi2", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = r(3); }, "\tnor\t$2,$0,$3\n"},
  // Addition and subtraction.
  {"adddi3_internal_1", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(4, DImode); o[1] = r(4, DImode); o[2] = r(4, DImode); o[3] = r(8); },
   "\tsrl\t$8,$4,31\n\tsll\t$5,$5,1\n\tsll\t$4,$4,1\n\taddu\t$5,$5,$8\n"},
  {"adddi3_internal_1", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(4, DImode); o[1] = r(4, DImode); o[2] = r(6, DImode); o[3] = r(8); },
   "\taddu\t$4,$4,$6\n\tsltu\t$8,$4,$6\n\taddu\t$5,$5,$7\n\taddu\t$5,$5,$8\n"},
  {"addsi3_internal_2", mask_64bit, 3, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = r(3); o[2] = ci(-5); }, "\tsubu\t$2,$3,5\n"},
  {"addsi3_internal_2", mask_64bit, 3, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = r(3); o[2] = ci(0); }, "\taddu\t$2,$3,0\n"},
  {"subdi3_internal_3", mask_64bit, 3, 0, [](rtx *o, rtx) { o[0] = r(2, DImode); o[1] = ci(0); o[2] = ci(-8); }, "\tdaddu\t$2,$0,8\n"},
  {"adddi3_internal_3", mask_64bit, 3, 0, [](rtx *o, rtx) { o[0] = r(2, DImode); o[1] = r(3, DImode); o[2] = r(4, DImode); }, "\tdaddu\t$2,$3,$4\n"},
  // Division.
  {"divmodsi4", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = r(4); o[2] = r(5); o[3] = r(3); }, "\tdiv\t$2,$4,$5\n\tmfhi\t$3\n"},
  {"divmodsi4", 0, 1, 0, [](rtx *o, rtx i) { o[0] = r(2); o[1] = r(4); o[2] = r(5); o[3] = r(3);
      // With both results marked unused, only the div remains; the row above has no notes and also
      // fetches the remainder with mfhi. The notes name the operands themselves, so they are added
      // after o[0] and o[3] are filled.
      add_note(i, REG_UNUSED, o[3]); add_note(i, REG_UNUSED, o[0]); }, "\tdiv\t$2,$4,$5\n"},
  {"udivmoddi4", mask_64bit, 3, 0, [](rtx *o, rtx i) { o[0] = r(2, DImode); o[1] = r(4, DImode); o[2] = r(5, DImode); o[3] = r(3, DImode);
      // Only the quotient is unused, so the routine prints a single dremu that writes the
      // remainder straight to $3.
      add_note(i, REG_UNUSED, o[0]); }, "\tdremu\t$3,$4,$5\n"},
  // Absolute value and ffs.
  {"abssi2", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = r(2); }, "\tbgez\t$2,1f\n\tsubu\t$2,$0,$2\n1:\n"},
  {"abssi2", 0, 2, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = r(2); }, "\t.set\tnoreorder\n\tbltzl\t$2,1f\n\tsubu\t$2,$0,$2\n1:\n\t.set\treorder\n"},
  {"absdi2", mask_64bit, 3, 0, [](rtx *o, rtx) { o[0] = r(2, DImode); o[1] = r(3, DImode); },
   "\t.set\tnoreorder\n\tbgez\t$3,1f\n\tmove\t$2,$3\n\tdsubu\t$2,$0,$2\n1:\n\t.set\treorder\n"},
  {"ffssi2", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = r(4); o[2] = r(5); o[3] = r(6); },
   "\t.set\tnoreorder\n\tmove\t$2,$0\n\tmove\t$6,$4\n\tbeq\t$6,$0,2f\n1:\tand\t$5,$6,0x0001\n\taddu\t$2,$2,1\n\tbeq\t$5,$0,1b\n\tsrl\t$6,$6,1\n2:\n\t.set\treorder\n"},
  // Truncated 64-bit shifts.
  {"truncdiqi2+1", mask_64bit, 3, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = r(3, DImode); o[2] = ci(8); }, "\tdsll\t$2,$3,24\n\tdsra\t$2,$2,32\n"},
  {"truncdiqi2+2", mask_64bit, 3, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = r(3, DImode); o[2] = ci(32); }, "\tdsra\t$2,$3,32\n"},
  {"truncdiqi2+2", mask_64bit, 3, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = r(3, DImode); o[2] = ci(40); }, "\tdsrl\t$2,$3,40\n"},
  {"truncdiqi2+3", mask_64bit, 3, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = r(3, DImode); o[2] = ci(40); }, "\tmove\t$2,$0\n"},
  {"truncdiqi2+3", mask_64bit, 3, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = r(3, DImode); o[2] = ci(4); }, "\tdsll\t$2,$3,36\n\tdsra\t$2,$2,32\n"},
  // Extensions.
  {"zero_extendhisi2", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = r(3, HImode); }, "\tandi\t$2,$3,0xffff\n"},
  {"zero_extendqisi2", 0, 1, 1, [](rtx *o, rtx) { o[0] = r(2); o[1] = mem(QImode, r(4)); }, "\tlbu\t$2,0($4)\n"},
  {"extendhisi2_internal", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = mem(HImode, plus(r(29), ci(6))); }, "\tlh\t$2,6($sp)\n"},
  {"zero_extendsidi2_internal", mask_64bit, 3, 0, [](rtx *o, rtx) { o[0] = r(2, DImode); o[1] = mem(SImode, r(4)); }, "\tlwu\t$2,0($4)\n"},
  // Floating to integer and back.
  {"fix_truncdfsi2", 0, 1, 1, [](rtx *o, rtx) { o[0] = r(32); o[1] = r(34, DFmode); o[2] = r(8); o[3] = r(36); }, "\ttrunc.w.d $f0,$f2,$8\n"},
  {"fix_truncdfsi2", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = r(34, DFmode); o[2] = r(8); o[3] = r(36); }, "\ttrunc.w.d $f4,$f2,$8\n\tmfc1\t$2,$f4\n"},
  {"fix_truncsfdi2", mask_64bit | mask_fp64, 3, 0, [](rtx *o, rtx) { o[0] = r(2, DImode); o[1] = r(34, SFmode); o[2] = r(36, DImode); }, "\ttrunc.l.s $f4,$f2\n\tdmfc1\t$2,$f4\n"},
  {"floatsidf2", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(32, DFmode); o[1] = r(4); }, "\tmtc1\t$4,$f0\n\tcvt.d.w\t$f0,$f0\n"},
  {"floatdisf2", mask_64bit | mask_fp64, 3, 0, [](rtx *o, rtx) { o[0] = r(32, SFmode); o[1] = mem(DImode, r(4)); }, "\tl.d\t$f0,0($4)\n\tcvt.s.l\t$f0,$f0\n"},
  // Unaligned words: only the stack and frame pointers are aligned bases.
  {"movsi_ulw", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = mem(SImode, plus(stack_pointer_rtx, ci(6))); }, "\tulw\t$2,6($sp)\n"},
  {"movsi_ulw", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = mem(SImode, plus(stack_pointer_rtx, ci(8))); }, "\tlw\t$2,8($sp)\n"},
  {"movsi_ulw", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = mem(SImode, plus(r(4), ci(8))); }, "\tulw\t$2,8($4)\n"},
  {"movsi_usw", 0, 1, 0, [](rtx *o, rtx) { o[0] = mem(SImode, plus(frame_pointer_rtx, ci(8))); o[1] = ci(0); }, "\tsw\t$0,8($fp)\n"},
  {"movsi_usw", 0, 1, 0, [](rtx *o, rtx) { o[0] = mem(SImode, plus(r(4), ci(2))); o[1] = r(5); }, "\tusw\t$5,2($4)\n"},
  // Shifts.
  {"ashlsi3", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = r(3); o[2] = ci(33); }, "\tsll\t$2,$3,1\n"},
  {"ashlsi3", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = r(3); o[2] = r(4); }, "\tsll\t$2,$3,$4\n"},
  {"lshrdi3_internal4", mask_64bit, 3, 0, [](rtx *o, rtx) { o[0] = r(2, DImode); o[1] = r(3, DImode); o[2] = ci(65); }, "\tdsrl\t$2,$3,1\n"},
  {"ashldi3_internal", mask_big_endian, 1, 0, [](rtx *o, rtx) { o[0] = r(4, DImode); o[1] = r(6, DImode); o[2] = r(8); o[3] = r(9); },
   "\tsll\t$9,$8,26\n\tbgez\t$9,1f\n\tsll\t$4,$7,$8\n\t.set\tnoreorder\n\tb\t3f\n\tmove\t$5,$0\n\t.set\treorder\n\n1:\n\t.set\tnoreorder\n\tbeq\t$9,$0,2f\n\tsll\t$4,$6,$8\n\t.set\treorder\n\n\tsubu\t$9,$0,$8\n\tsrl\t$9,$7,$9\n\tor\t$4,$4,$9\n2:\n\tsll\t$5,$7,$8\n3:\n"},
  {"ashldi3_internal2", mask_big_endian, 1, 0, [](rtx *o, rtx) { o[0] = r(4, DImode); o[1] = r(6, DImode); o[2] = ci(40); o[3] = r(9); }, "\tsll\t$4,$7,8\n\tmove\t$5,$0\n"},
  {"ashldi3_internal3", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(4, DImode); o[1] = r(6, DImode); o[2] = ci(3); o[3] = r(9); },
   "\tsll\t$5,$7,3\n\tsrl\t$9,$6,29\n\tor\t$5,$5,$9\n\tsll\t$4,$6,3\n"},
  {"ashrdi3_internal3", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(4, DImode); o[1] = r(6, DImode); o[2] = ci(3); o[3] = r(9); },
   "\tsrl\t$4,$6,3\n\tsll\t$9,$7,29\n\tor\t$4,$4,$9\n\tsra\t$5,$7,3\n"},
  {"lshrdi3_internal2", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(4, DImode); o[1] = r(6, DImode); o[2] = ci(33); o[3] = r(9); }, "\tsrl\t$4,$7,1\n\tmove\t$5,$0\n"},
  // Branches.
  {"branch_fp_ne", 0, 1, 0, [](rtx *o, rtx) { o[0] = label(3); o[1] = pc_rtx; }, "\tbc1t\t.L3\n"},
  {"branch_fp_eq", 0, 1, 0, [](rtx *o, rtx) { o[0] = pc_rtx; o[1] = label(3); }, "\tbc1t\t.L3\n"},
  {"branch_zero", 0, 1, 0, [](rtx *o, rtx) { o[0] = gen_rtx(GEU, VOIDmode, r(4), ci(0)); o[1] = r(4); o[2] = label(5); o[3] = pc_rtx; }, "\tj\t.L5\n"},
  {"branch_zero", 0, 1, 0, [](rtx *o, rtx) { o[0] = gen_rtx(GEU, VOIDmode, r(4), ci(0)); o[1] = r(4); o[2] = pc_rtx; o[3] = label(5); }, "\tbne\t$0,$0,.L5\n"},
  {"branch_zero", 0, 1, 0, [](rtx *o, rtx) { o[0] = gen_rtx(LTU, VOIDmode, r(4), ci(0)); o[1] = r(4); o[2] = label(5); o[3] = pc_rtx; }, "\tbne\t$0,$0,.L5\n"},
  {"branch_zero", 0, 1, 0, [](rtx *o, rtx) { o[0] = gen_rtx(LTU, VOIDmode, r(4), ci(0)); o[1] = r(4); o[2] = pc_rtx; o[3] = label(5); }, "\tj\t.L5\n"},
  {"branch_zero", 0, 1, 0, [](rtx *o, rtx) { o[0] = gen_rtx(GT, VOIDmode, r(4), ci(0)); o[1] = r(4); o[2] = label(5); o[3] = pc_rtx; }, "\tbgtz\t$4,.L5\n"},
  {"branch_zero_di", 0, 1, 0, [](rtx *o, rtx) { o[0] = gen_rtx(LE, VOIDmode, r(4), ci(0)); o[1] = r(4); o[2] = pc_rtx; o[3] = label(5); }, "\tbgtz\t$4,.L5\n"},
  {"branch_zero", 0, 1, 0, [](rtx *o, rtx) { o[0] = gen_rtx(LEU, VOIDmode, r(4), ci(0)); o[1] = r(4); o[2] = label(5); o[3] = pc_rtx; }, "\tbeq\t$4,$0,.L5\n"},
  {"branch_equality", 0, 1, 0, [](rtx *o, rtx) { o[0] = gen_rtx(EQ, VOIDmode, r(4), r(5)); o[1] = r(4); o[2] = ci(0); o[3] = pc_rtx; o[4] = label(7); }, "\tbne\t$4,$0,.L7\n"},
  {"branch_equality_di", 0, 1, 0, [](rtx *o, rtx) { o[0] = gen_rtx(NE, VOIDmode, r(4), r(5)); o[1] = r(4); o[2] = r(5); o[3] = label(7); o[4] = pc_rtx; }, "\tbne\t$4,$5,.L7\n"},
  // Set on less-or-equal to a constant.
  {"sle_si_const", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = r(3); o[2] = ci(9); }, "\tslt\t$2,$3,10\n"},
  {"sleu_si_const", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = r(3); o[2] = ci(9); }, "\tsltu\t$2,$3,10\n"},
  {"sleu_si_const", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = r(3); o[2] = ci(-1); }, "\tli\t$2,1\n"},
  {"sleu_di_const", mask_64bit, 3, 0, [](rtx *o, rtx) { o[0] = r(2, DImode); o[1] = r(3, DImode); o[2] = ci(-1); }, "\tli\t$2,1\n"},
  // Floating compares.
  {"sgt_df", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(32, DFmode); o[1] = r(34, DFmode); }, "\tc.lt.d\t$f2,$f0\n"},
  {"sne_sf", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(32, SFmode); o[1] = r(34, SFmode); }, "\tc.eq.s\t$f0,$f2\n"},
  // Jumps.
  {"jump", 0, 1, 0, [](rtx *o, rtx) { o[0] = label(9); }, "\tj\t.L9\n"},
  {"tablejump_internal1", mask_abicalls, 1, 0, [](rtx *o, rtx) { o[0] = r(4); o[1] = label(9); }, "\t.cpadd\t$4\n\tj\t$4\n"},
  {"tablejump_internal2", 0, 3, 0, [](rtx *o, rtx) { o[0] = r(4, DImode); o[1] = label(9); }, "\tj\t$4\n"},
  {"casesi_internal", mask_embedded_pic, 1, 0, [](rtx *o, rtx) { o[0] = r(4); o[1] = gen_label_rtx(); code_label_number(o[1]) = 12; o[2] = r(5); },
   "\t.set\tnoreorder\n\tbal\t.LS12\n\tsll\t$4,2\n.LS12:\n\taddu\t$4,$4,$31\n\t.set\treorder\n\tlw\t$4,.L12-.LS12($4)\n\taddu\t$4,$4,$31\n\tj\t$4\n"},
  // Calls.
  {"call_internal1", 0, 1, 0, [](rtx *o, rtx) { o[0] = mem(SImode, sym("f")); o[1] = ci(0); o[2] = r(31); }, "\tjal\tf\n"},
  // A call not through a symbol goes through $25, as position-independent callees expect.
  {"call_internal1", 0, 1, 0, [](rtx *o, rtx) { o[0] = mem(SImode, ci(4096)); o[1] = ci(0); o[2] = r(31); }, "\tli\t$25,4096\n\tjal\t$31,$25\n"},
  {"call_internal1", 0, 1, 0, [](rtx *o, rtx) { o[0] = mem(SImode, r(4)); o[1] = ci(0); o[2] = r(31); }, "\tmove\t$25,$4\n\tjal\t$31,$25\n"},
  {"call_internal1", 0, 1, 0, [](rtx *o, rtx) { o[0] = mem(SImode, r(25)); o[1] = ci(0); o[2] = r(31); }, "\tjal\t$31,$25\n"},
  {"call_internal3a", mask_long_calls, 1, 0, [](rtx *o, rtx) { o[0] = r(4); o[1] = ci(0); o[2] = r(31); }, "\tmove\t$25,$4\n\tjal\t$31,$25\n"},
  {"call_value_internal3b", mask_long_calls | mask_long64, 3, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = r(25, DImode); o[2] = ci(0); o[3] = r(31); }, "\tjal\t$31,$25\n"},
  {"call_internal2", mask_abicalls, 1, 0, [](rtx *o, rtx) { o[0] = mem(SImode, ci(4096)); o[1] = ci(0); o[2] = r(31); }, "\tli\t$25,4096\n\tjal\t$31,$25\n"},
  {"call_internal2", mask_abicalls, 1, 0, [](rtx *o, rtx) { o[0] = mem(SImode, r(25)); o[1] = ci(0); o[2] = r(31); }, "\tjal\t$31,$25\n"},
  {"call_internal2", mask_abicalls, 1, 0, [](rtx *o, rtx) { o[0] = mem(SImode, r(4)); o[1] = ci(0); o[2] = r(31); }, "\tmove\t$25,$4\n\tjal\t$31,$25\n"},
  {"call_internal4a", mask_long_calls, 1, 0, [](rtx *o, rtx) { o[0] = r(4); o[1] = ci(0); o[2] = r(31); }, "\tmove\t$25,$4\n\tjal\t$31,$25\n"},
  {"call_value_internal1", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = mem(SImode, sym("g")); o[2] = ci(0); o[3] = r(31); }, "\tjal\tg\n"},
  {"call_value_internal2", mask_abicalls, 1, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = mem(SImode, r(25)); o[2] = ci(0); o[3] = r(31); }, "\tjal\t$31,$25\n"},
  {"call_value_internal4b", mask_long_calls, 3, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = r(25, DImode); o[2] = ci(0); o[3] = r(31); }, "\tjal\t$31,$25\n"},
  // Moves and block moves handed over to the writers.
  {"movsi_internal2", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = mem(SImode, plus(r(29), ci(4))); }, "\tlw\t$2,4($sp)\n"},
  {"movhi_internal2", 0, 1, 2, [](rtx *o, rtx) { o[0] = r(2, HImode); o[1] = mem(HImode, r(4)); }, "\tlhu\t$2,0($4)\n"},
  {"movdi_internal", mask_big_endian, 1, 0, [](rtx *o, rtx) { o[0] = r(4, DImode); o[1] = r(6, DImode); }, "\tmove\t$4,$6\n\tmove\t$5,$7\n"},
  {"movstrsi_internal3", 0, 1, 0, [](rtx *o, rtx) { o[0] = mem(BLKmode, r(4)); o[1] = mem(BLKmode, r(5)); o[2] = ci(8); o[3] = ci(4);
      // Eight bytes at word alignment make two words, held in the registers given from o[4] on.
      // The expected text is only the store of the second word, from $9 at offset 4.
      o[4] = r(8); o[5] = r(9); o[6] = r(10); o[7] = r(11); }, "\tsw\t$9,4($4)\n"},
  // Fixed templates.
  {"adddf3", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(32, DFmode); o[1] = r(34, DFmode); o[2] = r(36, DFmode); }, "\tadd.d\t$f0,$f2,$f4\n"},
  {"addsi3_internal", 0, 1, 0, [](rtx *o, rtx) { o[0] = r(2); o[1] = ci(0); o[2] = ci(-3); }, "\taddu\t$2,$0,-3\n"},
};
// clang-format on

} // namespace

// Goes through the table with non-fatal checks, so one wrong row does not hide the others.
TEST_F(OutputTest, EveryFamilyPrintsItsText) {
  for (const output_case &c : output_cases) {
    // Without the trace a failure would show only the two texts, and several rows share a pattern
    // name; the alternative helps to tell them apart.
    SCOPED_TRACE(std::string(c.code) + " alternative " + std::to_string(c.alternative));
    // Repeated for each row, because SetUp ran only once and one row's insns, load registers and
    // noreorder nesting would otherwise carry over into the next.
    start_function();
    reset_output_state();
    // Set before anything is printed, since the output routines read both globals while they
    // choose their text. Each row assigns both, so no row depends on the one before it.
    target_flags = c.flags;
    mips_isa = c.isa;
    // The setup runs inside print_insn, after the flags are in place. For negsi2 it puts $2 and $3
    // in the first two operands, and the text that comes back is subu $2,$0,$3: the zero is
    // supplied by the pattern and is not an operand of the row.
    EXPECT_EQ(print_insn(code_of(c.code), c.alternative, c.setup), c.expected);
  }
}

// Calls the output routines directly and not through print_insn, which would hide the returned
// template. The empty string matters: the routine has already written its text, and a template
// returned as well would be printed a second time by output_asm_insn.
TEST_F(OutputTest, RoutinesThatPrintThemselvesGiveTheEmptyTemplate) {
  rtx insn = emit_insn(gen_rtx(USE, VOIDmode, const0_rtx));
  // The elements after the first three are null, as they are in print_insn.
  rtx ops[recog_operand_limit] = {r(2), r(4), r(5)};
  // Opened before the call, because the routine writes to asm_out_file while it runs and not
  // through its return value.
  begin_capture();
  EXPECT_STREQ(insn_outfun[code_of("mulsi3_r4000")](ops, insn), "");
  // mult leaves its product in the hi and lo registers, so the routine needs mflo to bring the low
  // word into $2.
  EXPECT_EQ(end_capture(), "\tmult\t$4,$5\n\tmflo\t$2\n");
  // The 64-bit multiply works on whole registers, so the flag is set before its routine is called.
  target_flags = mask_64bit;
  // A new operand array in DImode: $4 and $5 each hold a full 64-bit value here and are not halves
  // of a pair.
  rtx ops2[recog_operand_limit] = {r(2, DImode), r(4, DImode), r(5, DImode)};
  // A second capture is needed because end_capture closed the first and pointed asm_out_file back
  // at stderr.
  begin_capture();
  EXPECT_STREQ(insn_outfun[code_of("muldi3_r4000")](ops2, insn), "");
  // Same shape as the 32-bit text: dmult replaces mult, while mflo is unchanged because it copies
  // the whole lo register.
  EXPECT_EQ(end_capture(), "\tdmult\t$4,$5\n\tmflo\t$2\n");
}
