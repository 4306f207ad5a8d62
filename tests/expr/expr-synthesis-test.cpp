// The insns the operation-synthesis, comparison, move, conversion and
// stack services emit, for tables of operations, modes, operands and
// options, in the RTL dump notation.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "../target/md-test-support.h"
#include "base/flags.h"
#include "expand/function.h"
#include "target/mips-regs.h"
#include "expr-test-util.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "insn-codes.h"
#include "regalloc/reload.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-compare.h"
#include "target/mips-options.h"

namespace {

using namespace expr_test;
using md_test::ci;
using md_test::dump;
using md_test::mem;
using md_test::plus;
using md_test::reg;
using md_test::sym;

// One case: its label, the target flags, and the call, which gives the
// result rtx (null for none).  The expected text of each label is in
// expr-expected.txt: "result" and the result's dump, then the insns.
struct chain_case {
  // Looks up the expected text, so it must match a "== " heading exactly. Two cases with one label
  // would be checked against one entry.
  const char *label;
  int flags;
  // Runs after start, so a case that needs another ISA, cost or table entry sets it in here, where
  // start can no longer overwrite it.
  std::function<rtx()> run;
};

// Parses the expected file on the first call and hands out the same map afterwards. A "== label"
// line opens an entry, and the lines below it up to the next heading are its text; lines ahead of
// the first heading are ignored. If the file cannot be opened the map is empty, and the first
// lookup in run fails.
const std::map<std::string, std::string> &expected_texts() {
  static const std::map<std::string, std::string> texts = [] {
    std::map<std::string, std::string> m;
    std::ifstream in(EXPR_EXPECTED_FILE);
    std::string line, label;
    while (std::getline(in, line)) {
      // Searching backwards from position 0 can match only at the start of the line, so "== "
      // further along stays ordinary text.
      if (line.rfind("== ", 0) == 0) {
        label = line.substr(3);
        m[label];
      } else if (!label.empty()) {
        // getline drops the newline, which has to come back because the comparison in run is on
        // the exact text.
        m[label] += line + "\n";
      }
    }
    return m;
  }();
  return texts;
}

// EXPR_TEST_PRINT=1 writes the texts in the format of the expected file.
void run(const chain_case *cases, size_t n) {
  for (size_t i = 0; i < n; i++) {
    // Comes before the callback, which creates its registers and insns in the state set up here.
    start(cases[i].flags);
    rtx result = cases[i].run();
    // A stack adjustment still deferred by the call is dropped: it neither shows in the text nor
    // carries over into the next case.
    pending_stack_adjust = 0;
    std::string got = "result " + (result ? dump(result) : std::string("null")) + "\n" + chain();
    // Only the presence of the variable counts, whatever its value. Nothing is compared in this
    // mode, so such a run passes without checking the sequences.
    if (std::getenv("EXPR_TEST_PRINT")) {
      std::printf("== %s\n%s", cases[i].label, got.c_str());
      continue;
    }
    auto it = expected_texts().find(cases[i].label);
    // A missing entry returns from run and skips the rest of the table, while a differing text
    // below is reported and the loop goes on.
    ASSERT_NE(it, expected_texts().end()) << "no expected text for " << cases[i].label;
    EXPECT_EQ(got, it->second) << cases[i].label;
  }
}

// Passed by the DImode cases for and, shifts and addition, which expect sequences worked out on
// the two words.
constexpr int no_dword_patterns = mask_debug_g;

// The arguments after the table are the two operands, the suggested target, the unsigned flag and
// the methods allowed. A null target leaves the choice of the result register to expand_binop.
// r(n) is pseudo register 100 + n, in SImode unless a mode is given.
const chain_case binop_cases[] = {
    {"a constant subtraction is an addition", 0,
     [] { return expand_binop(SImode, sub_optab, r(1), ci(5), r(0), 0, method_widen_or_libcall); }},
    {"a constant first operand of a commutative operation goes second", 0,
     [] { return expand_binop(SImode, and_optab, ci(12), r(1), r(0), 0, method_direct_only); }},
    {"QImode addition is done in SImode without extension", 0,
     [] {
       // The low 8 bits of a sum depend only on the low 8 bits of the operands, so stray upper
       // bits do no harm: 0x1ff + 1 is 0x200, with the same low byte as 0xff + 1.
       return expand_binop(QImode, add_optab, r(1, QImode), r(2, QImode), nullptr, 0,
                           method_widen_or_libcall);
     }},
    {"a QImode left shift extends only its count", 0,
     [] {
       // Stray bits above the value are shifted further up and out of the result, but stray bits
       // in the count would change the distance, so only the count needs extending.
       return expand_binop(QImode, ashl_optab, r(1, QImode), r(2, QImode), nullptr, 0,
                           method_widen_or_libcall);
     }},
    {"a QImode division extends both operands", 0,
     [] {
       // Upper bits do reach a quotient: the byte 0xfc is -4 and gives -2 when divided by 2, but
       // read as 252 it would give 126.
       return expand_binop(QImode, sdiv_optab, r(1, QImode), r(2, QImode), nullptr, 0,
                           method_widen_or_libcall);
     }},
    {"DImode and word by word", no_dword_patterns,
     [] {
       return expand_binop(DImode, and_optab, r(1, DImode), r(2, DImode), r(0, DImode), 0,
                           method_widen_or_libcall);
     }},
    {"DImode logical right shift by 40", no_dword_patterns,
     [] {
       // A count of 32 or more moves whole words: the low result word is the high source word
       // shifted right by 40 - 32 = 8, and the high result word is zero.
       return expand_binop(DImode, lshr_optab, r(1, DImode), ci(40), r(0, DImode), 1,
                           method_widen_or_libcall);
     }},
    {"DImode arithmetic right shift by 40", no_dword_patterns,
     [] {
       // As in the logical shift, the low word is the high source word shifted by 8, but the high
       // result word is filled with copies of the sign bit.
       return expand_binop(DImode, ashr_optab, r(1, DImode), ci(40), r(0, DImode), 0,
                           method_widen_or_libcall);
     }},
    {"DImode left shift by 8", no_dword_patterns,
     [] {
       // Below 32 bits travel between the words: the high result is the high word shifted left by
       // 8, combined with the top 8 bits of the low word, which is that word shifted right by 32 -
       // 8 = 24.
       return expand_binop(DImode, ashl_optab, r(1, DImode), ci(8), r(0, DImode), 0,
                           method_widen_or_libcall);
     }},
    {"DImode rotation by 32 swaps the words", 0,
     [] {
       return expand_binop(DImode, rotl_optab, r(1, DImode), ci(32), r(0, DImode), 0,
                           method_widen_or_libcall);
     }},
    {"DImode rotation by 8", 0,
     [] {
       // Both result words mix both source words, one shifted left by 8 and the other right by 24,
       // since the bits leaving the top come back at the bottom.
       return expand_binop(DImode, rotl_optab, r(1, DImode), ci(8), r(0, DImode), 0,
                           method_widen_or_libcall);
     }},
    {"DImode addition with carries", no_dword_patterns,
     [] {
       // MIPS has no carry flag, so the carry has to come from an unsigned comparison: 0xffffffff
       // + 1 leaves 0, which is below the addend 1, so 1 goes into the high word.
       return expand_binop(DImode, add_optab, r(1, DImode), r(2, DImode), r(0, DImode), 0,
                           method_widen_or_libcall);
     }},
    {"TImode subtraction with borrows", 0,
     [] {
       // Four words on a 32-bit target. In the middle words a borrow can come from subtracting the
       // operand or from subtracting the incoming borrow, and both have to reach the next word.
       return expand_binop(TImode, sub_optab, r(1, TImode), r(2, TImode), r(0, TImode), 0,
                           method_widen_or_libcall);
     }},
    {"DImode multiplication from the widening word multiplication", 0,
     [] {
       // The low 64 bits need the full product of the two low words, plus the low halves of the
       // two cross products added into the high word. The product of the high words starts at bit
       // 64 and drops out.
       return expand_binop(DImode, smul_optab, r(1, DImode), r(2, DImode), r(0, DImode), 0,
                           method_widen_or_libcall);
     }},
    {"DImode division calls its routine into a new pseudo", 0,
     [] {
       // The target is only a suggestion: r(0) is offered, yet the value is in the rtx returned,
       // which is why the result is part of the checked text.
       return expand_binop(DImode, sdiv_optab, r(1, DImode), r(2, DImode), r(0, DImode), 0,
                           method_widen_or_libcall);
     }},
    {"soft-float SFmode addition calls its routine", mask_soft_float,
     [] {
       return expand_binop(SFmode, add_optab, r(1, SFmode), r(2, SFmode), nullptr, 0,
                           method_widen_or_libcall);
     }},
    {"without the library a DImode division fails and leaves nothing", 0,
     [] {
       // This method rules out library calls, so the result is null, and insns from abandoned
       // attempts must not remain in the chain.
       return expand_binop(DImode, sdiv_optab, r(1, DImode), r(2, DImode), nullptr, 0,
                           method_allow_widen);
     }},
    {"a QImode division under allow_libcall has no QImode routine", 0,
     [] {
       return expand_binop(QImode, sdiv_optab, r(1, QImode), r(2, QImode), nullptr, 0,
                           method_allow_libcall);
     }},
    {"the wider mode's routine on widened operands", 0,
     [] {
       // With the SImode division pattern gone, widening alone no longer gives an insn, which
       // leaves a library routine in a wider mode as the way out.
       sdiv_optab->per_mode[SImode].insn_code = CODE_FOR_nothing;
       return expand_binop(QImode, sdiv_optab, r(1, QImode), r(2, QImode), nullptr, 0,
                           method_widen_or_libcall);
     }},
    {"no wider routine under allow_libcall", 0,
     [] {
       // The same table change as in the case above; only the method differs, and this one does
       // not look for a routine beyond the operands' own mode.
       sdiv_optab->per_mode[SImode].insn_code = CODE_FOR_nothing;
       return expand_binop(QImode, sdiv_optab, r(1, QImode), r(2, QImode), nullptr, 0,
                           method_allow_libcall);
     }},
    {"complex addition part by part", 0,
     [] {
       return expand_binop(SCmode, add_optab, r(1, SCmode), r(2, SCmode), r(0, SCmode), 0,
                           method_widen_or_libcall);
     }},
    {"complex times real", 0,
     [] {
       // The second operand is a plain SFmode value, so two multiplications are enough: (a + bi) *
       // c is ac + bci.
       return expand_binop(SCmode, smul_optab, r(1, SCmode), r(2, SFmode), r(0, SCmode), 0,
                           method_widen_or_libcall);
     }},
    {"unsigned division through the signed table in a wider mode", 0,
     [] {
       // Once zero-extended, both operands are non-negative in the wider mode, so a signed
       // division gives the unsigned quotient: the byte 0xc8 becomes 200 and not -56, and 200 / 3
       // is 66.
       return sign_expand_binop(QImode, udiv_optab, sdiv_optab, r(1, QImode), r(2, QImode), nullptr,
                                1, method_widen_or_libcall);
     }},
    {"two results: only a remainder target", 0,
     [] {
       optimize = 1; // the two-result patterns are bound when optimising
       // Has to follow the change of optimize, because the tables are filled according to the
       // options in force at this call.
       init_optabs();
       rtx rem = r(0);
       // The function reports success as a flag and leaves the value in the target, so the flag is
       // turned into the register or null for the dump. The null first target means that the
       // quotient is not wanted.
       return expand_twoval_binop(sdivmod_optab, r(1), r(2), nullptr, rem, 0) ? rem : nullptr;
     }},
};

TEST(Binop, Sequences) {
  run(binop_cases, std::size(binop_cases));
}

// The operands the compare and test patterns left for the branch, as the
// result: (compare first second), second null for a test.
rtx recorded_compare() {
  // Emitting a comparison leaves its operands in branch_cmp, so the insn chain alone would not
  // show what is compared. A test is dumped like a comparison with zero.
  return gen_rtx(COMPARE, VOIDmode, branch_cmp[0], branch_cmp[1] ? branch_cmp[1] : const0_rtx);
}

const chain_case unop_cases[] = {
    {"QImode negation in SImode without extension", 0,
     [] { return expand_unop(QImode, neg_optab, r(1, QImode), nullptr, 0); }},
    {"TImode complement word by word", 0,
     [] { return expand_unop(TImode, one_cmpl_optab, r(1, TImode), r(0, TImode), 0); }},
    {"DImode complement uses its pattern", 0,
     [] { return expand_unop(DImode, one_cmpl_optab, r(1, DImode), r(0, DImode), 0); }},
    {"soft-float DFmode negation calls its routine", mask_soft_float,
     [] { return expand_unop(DFmode, neg_optab, r(1, DFmode), nullptr, 0); }},
    {"square root without a pattern in any mode fails", mask_soft_float,
     [] { return expand_unop(DFmode, sqrt_optab, r(1, DFmode), nullptr, 0); }},
    {"SImode abs uses its pattern", 0, [] { return expand_abs(SImode, r(1), r(0), 0, 1); }},
    {"DImode abs without branches when they are costly", 0,
     [] {
       // Makes branches costly, so the value is built from its sign mask: with s = x >> 63, the
       // result is (x ^ s) - s. For -5, s is -1, the exclusive or gives 4, and 4 - (-1) is 5.
       target_cpu = processor_r4000;
       return expand_abs(DImode, r(1, DImode), nullptr, 0, 0);
     }},
    {"a unary pattern into memory under -fforce-mem goes through a pseudo", 0,
     [] {
       flag_force_mem = 1;
       rtx target = mem(SImode, r(3));
       emit_unop_insn(CODE_FOR_extendqisi2, target, r(1, QImode), SIGN_EXTEND);
       // The flag is global, so it is cleared again before the case ends.
       flag_force_mem = 0;
       return target;
     }},
};

// Under mask_64bit a TImode value is 128 / 64 = 2 words, against the four of the TImode case in
// unop_cases.
const chain_case more_unop_cases[] = {
    {"TImode complement with 64-bit registers takes two words", mask_64bit,
     [] { return expand_unop(TImode, one_cmpl_optab, r(1, TImode), r(0, TImode), 0); }},
    {"complex negation part by part", 0,
     [] { return expand_unop(DCmode, neg_optab, r(1, DCmode), r(0, DCmode), 0); }},
    {"the modulus of an SCmode value through cabs on a DCmode copy", 0,
     [] { return expand_complex_abs(SCmode, r(1, SCmode), nullptr, 0); }},
    {"negation without pattern or routine is a subtraction from zero", 0,
     [] {
       // Clears both the pattern and the routine in every mode; an entry left in a wider mode
       // could still be used for the negation.
       for (optab_mode_entry &e : neg_optab->per_mode)
         e = {CODE_FOR_nothing, nullptr};
       return expand_unop(SImode, neg_optab, r(1), r(0), 0);
     }},
};

TEST(Unop, MoreSequences) {
  run(more_unop_cases, std::size(more_unop_cases));
}

TEST(Unop, Sequences) {
  run(unop_cases, std::size(unop_cases));
}

// emit_cmp_insn gives no result of its own, so these cases return the operands it recorded. Its
// arguments end with the block size for BLKmode, the mode, the unsigned flag and the alignment.
const chain_case compare_cases[] = {
    {"SImode register against the shared zero uses the test pattern", 0,
     [] {
       emit_cmp_insn(r(1), const0_rtx, EQ, nullptr, SImode, 0, 0);
       return recorded_compare();
     }},
    {"two constants: the first goes into a register", 0,
     [] {
       emit_cmp_insn(ci(3), ci(4), LT, nullptr, SImode, 0, 0);
       return recorded_compare();
     }},
    {"QImode compares in SImode", 0,
     [] {
       // The unsigned flag asks for zero extension. With sign extension the byte 200 would become
       // 0xffffffc8, and only operands extended alike as unsigned keep their byte values in the
       // dumped insns.
       emit_cmp_insn(r(1, QImode), r(2, QImode), LTU, nullptr, QImode, 1, 0);
       return recorded_compare();
     }},
    {"DImode on a 32-bit target calls __cmpdi2 and compares with 1", 0,
     [] {
       // The routine returns 0, 1 or 2 for less, equal or greater, so comparing its result with 1
       // keeps the original condition: a < b gives 0, and 0 < 1 holds.
       emit_cmp_insn(r(1, DImode), r(2, DImode), LT, nullptr, DImode, 0, 0);
       return recorded_compare();
     }},
    {"unsigned DImode calls __ucmpdi2", 0,
     [] {
       emit_cmp_insn(r(1, DImode), r(2, DImode), GTU, nullptr, DImode, 1, 0);
       return recorded_compare();
     }},
    {"soft-float SFmode equality calls __eqsf2 and compares with 0", mask_soft_float,
     [] {
       // The routine returns zero for equal operands, so EQ against 0 keeps its meaning.
       emit_cmp_insn(r(1, SFmode), r(2, SFmode), EQ, nullptr, SFmode, 0, 0);
       return recorded_compare();
     }},
    {"a 12-byte block comparison calls memcmp", 0,
     [] {
       emit_cmp_insn(mem(BLKmode, r(1)), mem(BLKmode, r(2)), NE, ci(12), BLKmode, 0, 4);
       return recorded_compare();
     }},
    {"a conditional move with a constant first value reverses the condition", 0,
     [] {
       // Conditional moves come with ISA level 4, and init_optabs must run after the change for
       // the tables to take them in.
       mips_isa = 4;
       init_optabs();
       // Exchanging the two values needs the opposite condition: r1 < r2 ? 0 : r3 is the same as
       // r1 >= r2 ? r3 : 0.
       return emit_conditional_move(nullptr, LT, r(1), r(2), VOIDmode, ci(0), r(3), SImode, 0);
     }},
    {"a conditional move with a constant first comparison operand swaps the condition", 0,
     [] {
       mips_isa = 4;
       init_optabs();
       // Here the comparison operands change places, so LT becomes GT and not GE: 5 < r1 is r1 >
       // 5. The comparison mode is given explicitly because a constant first operand carries none.
       return emit_conditional_move(nullptr, LT, ci(5), r(1), SImode, r(2), r(3), SImode, 0);
     }},
};

TEST(Compare, Sequences) {
  run(compare_cases, std::size(compare_cases));
}

TEST(Compare, SingleInsnGenerators) {
  start();
  EXPECT_EQ(dump(gen_add2_insn(r(0), ci(4))),
            "(set (reg:SI 100) (plus:SI (reg:SI 100) (const_int 4)))");
  EXPECT_EQ(dump(gen_sub2_insn(r(0), r(1))),
            "(set (reg:SI 100) (minus:SI (reg:SI 100) (reg:SI 101)))");
  EXPECT_EQ(have_add2_insn(SImode), 1);
  EXPECT_EQ(have_add2_insn(TImode), 0);
  // The generators above return their pattern without emitting it, so the chain must still be
  // empty.
  EXPECT_EQ(chain(), "");
  // Starts at a value the lookup should not leave behind, so the 0 expected below shows that it
  // was written.
  int trunc = -1;
  EXPECT_NE(can_fix_p(SImode, DFmode, 0, &trunc), CODE_FOR_nothing);
  EXPECT_EQ(trunc, 0);
  EXPECT_EQ(can_fix_p(TImode, DFmode, 0, &trunc), CODE_FOR_nothing);
  EXPECT_EQ(trunc, 0);
  EXPECT_EQ(can_extend_p(SImode, QImode, 1), CODE_FOR_zero_extendqisi2);
  EXPECT_EQ(can_float_p(DFmode, SImode, 0), CODE_FOR_floatsidf2);
  // No conditional move at the default ISA level, which is why the cases that use one raise
  // mips_isa first.
  EXPECT_EQ(can_conditionally_move_p(SImode), 0);
  // The target address is in memory and is loaded into a register before the jump. The barrier
  // marks that control does not fall through.
  emit_indirect_jump(mem(SImode, r(1)));
  EXPECT_EQ(chain(), "insn (set (reg:SI 72) (mem:SI (reg:SI 101)))\n"
                     "jump (set (pc) (reg:SI 72))\n"
                     "barrier\n");
}

TEST(Compare, CanCompare) {
  start();
  EXPECT_EQ(can_compare_p(QImode), 1);
  EXPECT_EQ(can_compare_p(SImode), 1);
  // Only says that there is no direct comparison; compare_cases shows DImode still being compared
  // through a library routine.
  EXPECT_EQ(can_compare_p(DImode), 0);
  start(mask_64bit);
  EXPECT_EQ(can_compare_p(DImode), 1);
}

const chain_case move_cases[] = {
    {"DImode without a move pattern: a clobber and two word moves", 0,
     [] {
       // Without the pattern each word is set separately. The clobber ahead of them says that the
       // old value of the whole register is dead, so the first word move does not look like a
       // partial update.
       mov_optab->per_mode[DImode].insn_code = CODE_FOR_nothing;
       return emit_move_insn(r(0, DImode), r(1, DImode));
     }},
    {"a DImode constant without a move pattern splits into words", 0,
     [] {
       mov_optab->per_mode[DImode].insn_code = CODE_FOR_nothing;
       // The constant is sign-extended over both words: the low word is -2 and the high word -1.
       return emit_move_insn(r(0, DImode), ci(-2));
     }},
    {"a floating constant the moves accept is an immediate", 0,
     [] { return emit_move_insn(r(0, DFmode), md_test::cfloat("1.5", DFmode)); }},
    {"a floating constant the moves refuse comes from the constant pool", 0,
     [] { return emit_move_insn(r(0, DFmode), md_test::cfloat("1.0e-310", DFmode)); }},
    {"a base register with an offset beyond 16 bits stays as it is", 0,
     [] { return emit_move_insn(mem(SImode, plus(r(1), ci(0x12345))), r(2)); }},
    {"a 4-byte aligned block of 4 bytes is one move", 0,
     [] {
       // Block moves return nothing, so the emitted insns are the whole check. The last argument
       // is the alignment in bytes.
       emit_block_move(mem(BLKmode, r(1)), mem(BLKmode, r(2)), ci(4), 4);
       return nullptr;
     }},
    {"an 8-byte block goes to the block-move pattern", 0,
     [] {
       emit_block_move(mem(BLKmode, r(1)), mem(BLKmode, r(2)), ci(8), 4);
       return nullptr;
     }},
    {"a 3-byte block with alignment 2 goes to the block-move pattern", 0,
     [] {
       emit_block_move(mem(BLKmode, r(1)), mem(BLKmode, r(2)), ci(3), 2);
       return nullptr;
     }},
    {"a block of variable size", 0,
     [] {
       emit_block_move(mem(BLKmode, r(1)), mem(BLKmode, r(2)), r(3), 4);
       return nullptr;
     }},
    {"clearing a block calls memset", 0,
     [] {
       clear_storage(mem(BLKmode, r(1)), ci(20));
       return nullptr;
     }},
    {"a big-endian 2-byte structure in a register is shifted up", mask_big_endian,
     [] {
       rtx slot = mem(BLKmode, r(1));
       // One register holds a 2-byte value in its low end, but a big-endian word store puts the
       // high end at the lowest address. Shifting up by 32 - 16 = 16 bits brings the bytes to the
       // start of the slot.
       move_block_from_reg(4, slot, 1, 2);
       return slot;
     }},
    {"a 12-byte copy at constant addresses puts the addresses in registers", 0,
     [] {
       // 12 bytes at alignment 4 are three word moves, so the two symbol addresses are loaded once
       // and then reused with offsets.
       move_by_pieces(mem(BLKmode, sym("d")), mem(BLKmode, sym("s")), 12, 4);
       return nullptr;
     }},
    {"condition-code values move as SImode values", 0,
     [] { return gen_move_insn(r(0, CC_FPmode), r(1, CC_FPmode)); }},
    {"a structure argument of 8 bytes goes to the block-move pattern", 0,
     [] {
       emit_push_insn(mem(BLKmode, r(1)), BLKmode, nullptr, ci(8), 4, 0, nullptr, 0, reg(29),
                      ci(16));
       return nullptr;
     }},
    {"a big-endian 2-byte structure in a 64-bit register is shifted up by 48",
     mask_big_endian | mask_64bit,
     [] {
       rtx slot = mem(BLKmode, r(1));
       // The same call as in the 32-bit case, but the register is 64 bits wide, so the distance is
       // 64 - 16 = 48.
       move_block_from_reg(4, slot, 1, 2);
       return slot;
     }},
    {"a pushed complex value: imaginary part first", 0,
     [] {
       // The stack grows downwards, so the part pushed last gets the lower address. That has to be
       // the real part, which comes first in memory.
       return emit_move_insn(mem(SCmode, gen_rtx(PRE_DEC, SImode, stack_pointer_rtx)),
                             r(1, SCmode));
     }},
    {"an argument in the argument block", 0,
     [] {
       emit_push_insn(r(1), SImode, nullptr, nullptr, 4, 0, nullptr, 0, reg(29), ci(16));
       return nullptr;
     }},
    {"a DImode argument half in a register", 0,
     [] {
       // The count of 1 after the alignment is the number of words passed in registers: one word
       // goes to register 7 and the other to the argument block.
       emit_push_insn(r(1, DImode), DImode, nullptr, nullptr, 4, 1, reg(7), 0, reg(29), ci(12));
       return nullptr;
     }},
};

TEST(Move, Sequences) {
  run(move_cases, std::size(move_cases));
}

TEST(Move, PieceCounts) {
  start();
  // Counts the moves needed when the widest piece the alignment and the word size allow is used
  // first, then narrower ones for the rest. Three bytes take three moves at alignment 1, but a
  // halfword and a byte at alignment 2.
  EXPECT_EQ(move_by_pieces_ninsns(4, 4), 1);
  EXPECT_EQ(move_by_pieces_ninsns(8, 4), 2);
  EXPECT_EQ(move_by_pieces_ninsns(3, 1), 3);
  EXPECT_EQ(move_by_pieces_ninsns(3, 2), 2);
  // An 8-byte alignment counts as a word's on a 32-bit target.
  EXPECT_EQ(move_by_pieces_ninsns(8, 8), 2);
  start(mask_64bit);
  EXPECT_EQ(move_by_pieces_ninsns(8, 8), 1);
}

const chain_case convert_cases[] = {
    {"QImode to DImode sign extension on a 32-bit target", 0,
     [] {
       convert_move(r(0, DImode), r(1, QImode), 0);
       return nullptr;
     }},
    {"QImode to DImode zero extension on a big-endian target", mask_big_endian,
     [] {
       convert_move(r(0, DImode), r(1, QImode), 1);
       return nullptr;
     }},
    {"DImode to SImode on a 32-bit target is the low word", 0,
     [] {
       convert_move(r(0), r(1, DImode), 0);
       return nullptr;
     }},
    {"DImode to SImode on a 64-bit target uses truncdisi2", mask_64bit,
     [] {
       // A 64-bit MIPS register holds a 32-bit value sign-extended, so taking the low part is not
       // enough and a real insn is needed.
       convert_move(r(0), r(1, DImode), 0);
       return nullptr;
     }},
    {"SFmode to DFmode with hardware floating point", 0,
     [] {
       convert_move(r(0, DFmode), r(1, SFmode), 0);
       return nullptr;
     }},
    {"SFmode to DFmode under -msoft-float calls the routine", mask_soft_float,
     [] {
       convert_move(r(0, DFmode), r(1, SFmode), 0);
       return nullptr;
     }},
    {"HImode to SImode uses the extension pattern", 0,
     [] { return convert_to_mode(SImode, r(1, HImode), 1); }},
};

// Conversions between integers and floating values.
const chain_case float_cases[] = {
    {"int to double by its pattern", 0,
     [] {
       expand_float(r(0, DFmode), r(1), 0);
       return nullptr;
     }},
    {"unsigned int to double through the signed DImode pattern", mask_64bit,
     [] {
       mips_isa = 3;
       init_optabs();
       // Any unsigned 32-bit value is non-negative once zero-extended to DImode, so the signed
       // conversion gives the right answer without a correction.
       expand_float(r(0, DFmode), r(1), 1);
       return nullptr;
     }},
    {"unsigned int to double: 2^32 added to a negative reading", 0,
     [] {
       // The register is converted as signed, and 2^32 is added if it reads negative: 0xfffffffe
       // reads as -2, and -2 + 4294967296 is 4294967294. A double holds these values exactly.
       expand_float(r(0, DFmode), r(1), 1);
       return nullptr;
     }},
    {"unsigned long long to double: halved, converted and doubled", 0,
     [] {
       // Halving brings a value of 2^63 or more into the signed range, and doubling the converted
       // value is exact. Adding 2^64 afterwards would round a second time, since a double has only
       // 53 significant bits.
       expand_float(r(0, DFmode), r(1, DImode), 1);
       return nullptr;
     }},
    {"signed char to float through the library", mask_soft_float,
     [] {
       expand_float(r(0, SFmode), r(1, QImode), 0);
       return nullptr;
     }},
    {"double to unsigned int by the target's pattern", 0,
     [] {
       expand_fix(r(0), r(1, DFmode), 1);
       return nullptr;
     }},
    {"double to unsigned int through the signed pattern", 0,
     [] {
       // The last index is the unsigned flag, so only the unsigned pattern goes. Values from 2^31
       // up are then reduced first: 3000000000 - 2147483648 is 852516352, which fits a signed
       // word, and the top bit is put back after the conversion.
       fixtrunctab[DFmode][SImode][1] = CODE_FOR_nothing;
       expand_fix(r(0), r(1, DFmode), 1);
       return nullptr;
     }},
    {"double to unsigned long long calls __fixunsdfdi", 0,
     [] {
       expand_fix(r(0, DImode), r(1, DFmode), 1);
       return nullptr;
     }},
    {"double to signed char converts to SImode first", mask_soft_float,
     [] {
       expand_fix(r(0, QImode), r(1, DFmode), 0);
       return nullptr;
     }},
};

TEST(Convert, IntegerAndFloating) {
  run(float_cases, std::size(float_cases));
}

TEST(Convert, Sequences) {
  run(convert_cases, std::size(convert_cases));
}

// convert_modes of constants: no insns, the value re-extended from the old
// mode; a negative value read unsigned into DImode keeps only the old
// mode's bits.
TEST(Convert, Constants) {
  struct row {
    machine_mode mode, oldmode;
    host_wide_int value;
    int unsignedp;
    const char *expected;
  };
  // 200 is 0xc8, which is 200 - 256 = -56 as a signed byte. Narrowing 0x1ff to QImode keeps 0xff
  // and gives 255 even with the signed flag. In a const_double the low word comes before the high
  // word, so -5 and 0 stand for 4294967291.
  const row rows[] = {
      {SImode, QImode, 200, 0, "(const_int -56)"},
      {SImode, QImode, 200, 1, "(const_int 200)"},
      {SImode, HImode, -1, 1, "(const_int 65535)"},
      {DImode, SImode, -5, 1, "(const_double (const_int 0) -5 0)"},
      {DImode, QImode, -1, 1, "(const_int 255)"},
      {DImode, VOIDmode, -1, 1, "(const_double (const_int 0) -1 0)"},
      {QImode, SImode, 0x1ff, 0, "(const_int 255)"},
  };
  for (const row &t : rows) {
    start();
    rtx x = convert_modes(t.mode, t.oldmode, ci(t.value), t.unsignedp);
    EXPECT_EQ(dump(x), t.expected) << mode_name[t.mode] << " from " << mode_name[t.oldmode] << " "
                                   << t.value << (t.unsignedp ? " unsigned" : " signed");
    EXPECT_EQ(chain(), "");
  }
}

// For the 10-byte case, rounding alone would give 16; the 24 expected also leaves room to align
// the start of the space.
const chain_case stack_cases[] = {
    {"no dynamic space for a size of 0", 0,
     [] {
       // Cleared first so that a change shows: a size of 0 must return before the function is
       // marked as using alloca, and the case gives null if the mark was set.
       current_function_calls_alloca = 0;
       rtx r0 = allocate_dynamic_stack_space(const0_rtx, nullptr, 8);
       return current_function_calls_alloca ? nullptr : r0;
     }},
    {"10 bytes of dynamic space take 24", 0,
     [] { return allocate_dynamic_stack_space(ci(10), nullptr, 8); }},
    {"a QImode size is zero-extended first", 0,
     [] { return allocate_dynamic_stack_space(r(1, QImode), nullptr, 8); }},
    {"a pop of nothing emits nothing", 0,
     [] {
       adjust_stack(const0_rtx);
       return nullptr;
     }},
    {"a push of 16 bytes", 0,
     [] {
       anti_adjust_stack(ci(16));
       return nullptr;
     }},
    {"a second save into the same area only copies", 0,
     [] {
       // The null area makes the first save create one and store it through the pointer. The
       // second save finds it there and must reuse it, so the returned area is that of both.
       rtx area = nullptr;
       emit_stack_save(save_block, &area, nullptr);
       emit_stack_save(save_block, &area, nullptr);
       return area;
     }},
};

TEST(Stack, Sequences) {
  run(stack_cases, std::size(stack_cases));
}

TEST(Stack, RoundPush) {
  start();
  rtx sixteen = ci(16);
  // Compares the rtx itself and not its text: a size that is already a multiple of 8 comes back as
  // the same object. 17 rounds up to 24, folded without an insn.
  EXPECT_EQ(round_push(sixteen), sixteen);
  EXPECT_EQ(dump(round_push(ci(17))), "(const_int 24)");
  EXPECT_EQ(chain(), "");
}

// These cases build insns in a sequence of their own and hand them over as a list. get_insns has
// to come before end_sequence, which returns to the outer chain.
const chain_case block_cases[] = {
    {"a no-conflict block into memory has no notes", 0,
     [] {
       rtx target = mem(DImode, r(3));
       start_sequence();
       emit_insn(gen_rtx(SET, VOIDmode, operand_subword(target, 0, 1, DImode), r(1)));
       rtx insns = get_insns();
       end_sequence();
       return emit_no_conflict_block(insns, target, r(1), nullptr, nullptr);
     }},
    {"a no-conflict block during reload has no notes", 0,
     [] {
       rtx target = r(0, DImode);
       start_sequence();
       emit_insn(gen_rtx(SET, VOIDmode, operand_subword(target, 0, 1, DImode), r(1)));
       rtx insns = get_insns();
       end_sequence();
       // Set only around the call under test, after the sequence is built, and cleared before
       // returning because it is global.
       reload_in_progress = 1;
       rtx last = emit_no_conflict_block(insns, target, r(1), nullptr, nullptr);
       reload_in_progress = 0;
       return last;
     }},
    {"a no-conflict block with a call is emitted unchanged", 0,
     [] {
       rtx target = r(0, DImode);
       start_sequence();
       emit_call_insn(gen_rtx(CALL, VOIDmode, mem(QImode, sym("f")), const0_rtx));
       emit_insn(gen_rtx(SET, VOIDmode, operand_subword(target, 0, 1, DImode), r(1)));
       rtx insns = get_insns();
       end_sequence();
       return emit_no_conflict_block(insns, target, r(1), nullptr, nullptr);
     }},
    {"a library-call block moves pseudo set-ups ahead, not argument registers", 0,
     [] {
       start_sequence();
       // r(5) and r(6) are pseudos, so their set-ups can go ahead of the block. The set of hard
       // register 4 has to stay next to the call that reads it, even though it lies between them.
       emit_insn(gen_rtx(SET, VOIDmode, r(5), r(1)));
       emit_insn(gen_rtx(SET, VOIDmode, reg(4), r(5)));
       emit_insn(gen_rtx(SET, VOIDmode, r(6), r(2)));
       emit_call_insn(gen_rtx(CALL, VOIDmode, mem(QImode, sym("f")), const0_rtx));
       rtx insns = get_insns();
       end_sequence();
       rtx target = r(0);
       // Register 2 holds the call's return value, which is copied to target. The NEG expression
       // is the value the whole block stands for.
       emit_libcall_block(insns, target, reg(2), gen_rtx(NEG, SImode, r(1)));
       return target;
     }},
};

TEST(Blocks, Sequences) {
  run(block_cases, std::size(block_cases));
}

} // namespace
