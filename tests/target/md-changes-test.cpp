// Change groups and replacement, the single-use search, asm operand
// decoding, and constraint matching.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "md-test-support.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/insn-data.h"
#include "target/mips-options.h"
#include "target/mips-regs.h"
#include "target/recog.h"
#include "expr/expr.h"
#include "regalloc/reload.h"

namespace {

using namespace md_test;

// SET carries no mode of its own, hence VOIDmode; the modes sit on the two operands.
rtx set(rtx d, rtx s) {
  return gen_rtx(SET, VOIDmode, d, s);
}
rtx bin(rtx_code c, machine_mode m, rtx a, rtx b) {
  return gen_rtx(c, m, a, b);
}
// Builds an insn around the pattern without linking it into the insn chain; SingleUse, which needs
// a chain to walk, calls emit_insn instead.
rtx insn_of(rtx pattern) {
  rtx insn = make_insn_raw(pattern);
  // With the code at -1, recog_memoized has to match the pattern rather than return a remembered
  // code.
  insn_recognized_code(insn) = -1;
  return insn;
}

class ChangeTest : public ::testing::Test {
protected:
  void SetUp() override {
    start_function();
    mips_init_register_tables();
  }
  // The change log and the reload flags are globals, so a test that stops halfway would otherwise
  // leak them into the next one. target_flags is not restored here; a test that changes it must
  // set it back to 0 itself.
  void TearDown() override {
    cancel_changes(0);
    reload_completed = 0;
    reload_in_progress = 0;
  }
};

TEST_F(ChangeTest, AnEqualReplacementLogsNothing) {
  rtx insn = insn_of(set(reg(100), bin(PLUS, SImode, reg(101), reg(102))));
  ASSERT_EQ(recog_memoized(insn), CODE_FOR_addsi3_internal);
  rtx *loc = &xexp(set_src(insn_pattern(insn)), 1);
  // The new operand equals the old one, so the call succeeds without a log entry and without
  // clearing the insn's code. The insn therefore needs no second recognition.
  EXPECT_EQ(validate_change(insn, loc, reg(102), 1), 1);
  EXPECT_EQ(num_validated_changes(), 0);
  EXPECT_EQ(insn_recognized_code(insn), CODE_FOR_addsi3_internal);
  EXPECT_EQ(validate_change(insn, loc, *loc, 0), 1);
}

// Each change is written through its location at once and logged; apply_change_group then
// recognises the changed insns and either keeps the whole log or undoes it.
TEST_F(ChangeTest, AGroupIsKeptOrUndoneAsAWhole) {
  rtx a = insn_of(set(reg(100), bin(PLUS, SImode, reg(101), reg(102))));
  rtx b = insn_of(set(reg(103), reg(104)));
  ASSERT_EQ(recog_memoized(a), CODE_FOR_addsi3_internal);
  ASSERT_EQ(recog_memoized(b), CODE_FOR_movsi_internal2);
  // The location has to point into the insn's own pattern, since the change is made by storing
  // through this pointer.
  rtx *a_op2 = &xexp(set_src(insn_pattern(a)), 1);
  rtx old = *a_op2;
  // Both valid: kept.
  EXPECT_EQ(validate_change(a, a_op2, ci(5), 1), 1);
  // Queuing a real change already drops the remembered code, before the group is applied, so a
  // stale code cannot stand for the new pattern.
  EXPECT_EQ(insn_recognized_code(a), -1);
  EXPECT_EQ(validate_change(b, &set_src(insn_pattern(b)), ci(7), 1), 1);
  EXPECT_EQ(num_validated_changes(), 2);
  EXPECT_EQ(apply_change_group(), 1);
  EXPECT_EQ(num_validated_changes(), 0);
  EXPECT_EQ(intval(*a_op2), 5);
  // One invalid: all undone, codes restored.
  ASSERT_EQ(recog_memoized(a), CODE_FOR_addsi3_internal);
  // This source is saved to show that a valid change is undone along with an invalid one: the move
  // accepts register 105, but the addition does not accept -32768.
  rtx b_src = set_src(insn_pattern(b));
  EXPECT_EQ(validate_change(b, &set_src(insn_pattern(b)), reg(105), 1), 1);
  EXPECT_EQ(validate_change(a, a_op2, ci(-32768), 1), 1);
  EXPECT_EQ(apply_change_group(), 0);
  EXPECT_EQ(intval(*a_op2), 5);
  EXPECT_EQ(set_src(insn_pattern(b)), b_src);
  // The code comes back together with the operands, so the insn need not be recognised again after
  // a failed group.
  EXPECT_EQ(insn_recognized_code(a), CODE_FOR_addsi3_internal);
  // Immediate changes.
  EXPECT_EQ(validate_change(a, a_op2, ci(-32768), 0), 0);
  EXPECT_EQ(validate_change(a, a_op2, old, 0), 1);
  EXPECT_EQ(*a_op2, old);
}

// All 121 changes hit the same operand, so each entry saves the value written by the one before
// it.
TEST_F(ChangeTest, PartialCancelAndAGrowingLog) {
  rtx insn = insn_of(set(reg(100), bin(PLUS, SImode, reg(101), reg(102))));
  rtx *op1 = &xexp(set_src(insn_pattern(insn)), 0);
  rtx first = *op1;
  EXPECT_EQ(validate_change(insn, op1, reg(110), 1), 1);
  // The mark is 1 here. Passing it to cancel_changes later keeps that many entries from the start
  // of the log and undoes the rest.
  int mark = num_validated_changes();
  // Many more changes than a fixed log of 50 would hold.
  for (int i = 0; i < 120; i++)
    EXPECT_EQ(validate_change(insn, op1, reg(111 + i), 1), 1);
  EXPECT_EQ(num_validated_changes(), 121);
  // The undo has to run from the newest entry back. The last entry saved register 229 and the
  // second one register 110; restoring in the opposite order would leave 229 in the operand.
  cancel_changes(mark);
  EXPECT_EQ(reg_number(*op1), 110);
  cancel_changes(0);
  EXPECT_EQ(*op1, first);
}

TEST_F(ChangeTest, TrailingClobbersAreDroppedOneAtATime) {
  rtx body = set(reg(100), bin(PLUS, SImode, reg(101), reg(102)));
  // An addition with two scratch clobbers matches no pattern, which the -1 below confirms, while
  // the bare addition does.
  rtx pat = gen_rtx(PARALLEL, VOIDmode,
                    gen_rtvec(3, body, gen_rtx(CLOBBER, VOIDmode, gen_rtx(SCRATCH, SImode)),
                              gen_rtx(CLOBBER, VOIDmode, gen_rtx(SCRATCH, SImode))));
  rtx insn = insn_of(pat);
  ASSERT_EQ(recog_memoized(insn), -1);
  EXPECT_EQ(validate_change(insn, &xexp(body, 1), bin(PLUS, SImode, reg(101), ci(3)), 1), 1);
  // Recognition fails with both clobbers, so they are taken off the end until the rest matches.
  // What remains is a single element, and the pattern becomes that element itself, not a PARALLEL
  // of one.
  EXPECT_EQ(apply_change_group(), 1);
  EXPECT_EQ(insn_pattern(insn), body);
  EXPECT_EQ(insn_recognized_code(insn), CODE_FOR_addsi3_internal);

  // When the group fails after all, the dropped clobbers come back too.
  rtx other = insn_of(set(reg(103), reg(104)));
  // The PARALLEL is put back by hand and the code cleared, so that the second group has clobbers
  // to drop again.
  insn_pattern(insn) = pat;
  insn_recognized_code(insn) = -1;
  EXPECT_EQ(validate_change(insn, &xexp(body, 1), bin(PLUS, SImode, reg(101), ci(4)), 1), 1);
  // A load and a store are each fine alone, but the two changes together make a move from memory
  // to memory, which the group cannot accept.
  EXPECT_EQ(
      validate_change(other, &set_src(insn_pattern(other)), gen_rtx(MEM, SImode, reg(105)), 1), 1);
  EXPECT_EQ(
      validate_change(other, &set_dest(insn_pattern(other)), gen_rtx(MEM, SImode, reg(106)), 1), 1);
  EXPECT_EQ(apply_change_group(), 0);
  EXPECT_EQ(insn_pattern(insn), pat);
  // The body holds 3, not 102: the first group was kept, and only the change to 4 was undone with
  // the second.
  EXPECT_EQ(intval(xexp(set_src(body), 1)), 3);
}

TEST_F(ChangeTest, UsesClobbersMemsAndAsms) {
  // A use insn stands without being recognised.
  rtx use = insn_of(gen_rtx(USE, VOIDmode, reg(100)));
  EXPECT_EQ(validate_change(use, &xexp(insn_pattern(use), 0), reg(101), 0), 1);
  // A memory reference must keep a valid address.
  rtx m = mem(SImode, reg(100));
  // The object passed here is the memory reference itself, not an insn, so the check is on the
  // address: register plus register is refused and the old address restored, while register plus 8
  // is accepted.
  EXPECT_EQ(validate_change(m, &mem_address(m), bin(PLUS, SImode, reg(100), reg(101)), 0), 0);
  EXPECT_EQ(reg_number(mem_address(m)), 100);
  EXPECT_EQ(validate_change(m, &mem_address(m), bin(PLUS, SImode, reg(100), ci(8)), 0), 1);
  // An asm: accepted before reload while its operands are general, never after.
  rtx asmop = gen_rtx(ASM_OPERANDS, VOIDmode, "x", "=r", 0, gen_rtvec(1, reg(101)),
                      gen_rtvec(1, gen_rtx(ASM_INPUT, SImode, "r")), "f.c", 1);
  rtx a = insn_of(set(reg(100), asmop));
  // Points at the slot in the asm's input vector, because an asm's inputs are vector elements and
  // not direct operands of the SET.
  rtx *input = &rtvec_elem(asm_operands_input_vec(asmop), 0);
  EXPECT_EQ(validate_change(a, input, reg(102), 0), 1);
  // A sum is not a general operand, so the asm refuses it even before reload.
  EXPECT_EQ(validate_change(a, input, bin(PLUS, SImode, reg(102), reg(103)), 0), 0);
  // From here on even a plain hard register is refused, and the input keeps the value of the last
  // accepted change.
  reload_completed = 1;
  EXPECT_EQ(validate_change(a, input, reg(3), 0), 0);
  EXPECT_EQ(reg_number(*input), 102);
}

// The fixture is not used here, so the test calls start_function and empties the log itself.
// GoogleTest runs suites whose names end in DeathTest before the others.
TEST(ChangeDeathTest, AnImmediateChangeInsideAGroupAborts) {
  start_function();
  rtx insn = insn_of(set(reg(100), reg(101)));
  validate_change(insn, &set_src(insn_pattern(insn)), reg(102), 1);
  // The statement runs in a child process, so the parent's log still holds the first change
  // afterwards and has to be cancelled below.
  EXPECT_DEATH(validate_change(insn, &set_dest(insn_pattern(insn)), reg(103), 0), "");
  cancel_changes(0);
}

TEST_F(ChangeTest, ReplacementSwapsAndFolds) {
  rtx r80 = reg(80), r81 = reg(81);
  rtx a = insn_of(set(reg(100), bin(PLUS, SImode, r80, r81)));
  // Plain substitution would give 4 + r81 with the constant first. The operands are exchanged so
  // that the constant comes second, where the addition pattern accepts it; the next case starts
  // with the register already there and ends in the same shape.
  EXPECT_EQ(validate_replace_rtx(reg(80), ci(4), a), 1);
  EXPECT_EQ(dump(insn_pattern(a)), "(set (reg:SI 100) (plus:SI (reg:SI 81) (const_int 4)))");
  rtx b = insn_of(set(reg(100), bin(PLUS, SImode, reg(81), reg(80))));
  EXPECT_EQ(validate_replace_rtx(reg(80), ci(4), b), 1);
  EXPECT_EQ(dump(insn_pattern(b)), "(set (reg:SI 100) (plus:SI (reg:SI 81) (const_int 4)))");
  // A comparison swaps its condition.
  rtx c = insn_of(set(reg(100), bin(GT, SImode, reg(80), reg(81))));
  // 4 > r81 is the same as r81 < 4, so exchanging the operands turns GT into LT.
  EXPECT_EQ(validate_replace_rtx(reg(80), ci(4), c), 1);
  EXPECT_EQ(dump(insn_pattern(c)), "(set (reg:SI 100) (lt:SI (reg:SI 81) (const_int 4)))");
  // An extension of a constant folds.
  rtx z = insn_of(set(reg(100), gen_rtx(ZERO_EXTEND, SImode, reg(80, QImode))));
  // Only the low 8 bits of a QImode value count: 300 - 256 = 44, and zero extension leaves 44 as
  // the SImode constant.
  EXPECT_EQ(validate_replace_rtx(reg(80, QImode), ci(300), z), 1);
  EXPECT_EQ(dump(insn_pattern(z)), "(set (reg:SI 100) (const_int 44))");
  // A failed replacement leaves the insn unchanged.
  rtx d = insn_of(set(reg(100), bin(PLUS, SImode, reg(81), reg(80))));
  std::string before = dump(insn_pattern(d));
  EXPECT_EQ(validate_replace_rtx(reg(80), ci(-32768), d), 0);
  EXPECT_EQ(dump(insn_pattern(d)), before);
}

TEST_F(ChangeTest, ReplacementOfARegisterByMemoryInASubreg) {
  for (bool big : {false, true}) {
    target_flags = big ? mask_big_endian : 0;
    rtx r80 = reg(80);
    // The subreg takes the low half of a 4-byte word. In memory that half starts at byte 0 when
    // little endian and at byte 4 - 2 = 2 when big endian, so the address changes with the byte
    // order.
    rtx insn = insn_of(set(reg(100, HImode), gen_rtx(SUBREG, HImode, r80, 0)));
    EXPECT_EQ(validate_replace_rtx(r80, mem(SImode, reg(29)), insn), 1);
    EXPECT_EQ(dump(set_src(insn_pattern(insn))),
              big ? "(mem:HI (plus:SI (reg:SI 29 sp) (const_int 2)))" : "(mem:HI (reg:SI 29 sp))");
  }
  // The fixture does not restore target_flags, so later tests would otherwise run with the
  // big-endian setting.
  target_flags = 0;
}

// A bit field of a register that becomes memory is narrowed to the byte
// that holds it (a use insn stands unrecognised, so the result shows).
TEST_F(ChangeTest, ReplacementOfARegisterByMemoryInABitField) {
  for (bool big : {false, true}) {
    target_flags = big ? mask_big_endian : 0;
    rtx r80 = reg(80);
    // The field has length 8 and position 12. Position 12 splits into byte 1 and bit 4: little
    // endian addresses byte 1, big endian byte 4 - 1 - 1 = 2. The position becomes 4 and the
    // length stays 8.
    rtx field = gen_rtx(ZERO_EXTRACT, SImode, r80, ci(8), ci(12));
    rtx insn = insn_of(gen_rtx(USE, VOIDmode, field));
    EXPECT_EQ(validate_replace_rtx(r80, mem(SImode, reg(29)), insn), 1);
    EXPECT_EQ(dump(insn_pattern(insn)),
              big ? "(use (zero_extract:SI (mem:QI (plus:SI (reg:SI 29 sp) (const_int 2))) "
                    "(const_int 8) (const_int 4)))"
                  : "(use (zero_extract:SI (mem:QI (plus:SI (reg:SI 29 sp) (const_int 1))) "
                    "(const_int 8) (const_int 4)))");
  }
  target_flags = 0;
}

TEST_F(ChangeTest, SingleUse) {
  rtx dest = reg(100);
  rtx first = emit_insn(set(dest, reg(101)));
  // No pass computes register deaths or dependences in this test, so the death note and the link
  // back to the defining insn are attached by hand.
  rtx note = gen_rtx(EXPR_LIST, VOIDmode, dest, nullptr);
  put_reg_note_kind(note, REG_DEAD);
  rtx use = emit_insn(set(reg(102), bin(PLUS, SImode, reg(100), reg(103))));
  insn_reg_note_list(use) = note;
  insn_dependence_links(use) = gen_rtx(INSN_LIST, VOIDmode, first, nullptr);
  rtx place = nullptr;
  rtx *loc = find_single_use(dest, first, &place);
  EXPECT_EQ(place, use);
  // The result is the slot that holds the whole sum, not the slot of register 100 inside it.
  EXPECT_EQ(loc, &set_src(insn_pattern(use)));
  // Used twice: no single use.
  xexp(set_src(insn_pattern(use)), 1) = reg(100);
  EXPECT_EQ(find_single_use(dest, first, nullptr), nullptr);
  // A label between stops the search.
  xexp(set_src(insn_pattern(use)), 1) = reg(103);
  rtx label = gen_label_rtx();
  add_insn_after(label, first);
  EXPECT_EQ(find_single_use(dest, first, nullptr), nullptr);
  reload_completed = 1;
  EXPECT_EQ(find_single_use(dest, label, nullptr), nullptr);
}

// ---- asm operands

rtx asm_op(const char *out, std::vector<rtx> inputs, rtvec shared = nullptr) {
  // Passing an input vector makes two ASM_OPERANDS refer to the same vector object, which is how
  // the outputs of one statement are tied together. The inputs argument is still needed then, for
  // the length and modes of the constraints.
  rtvec in = shared;
  rtvec cons = rtvec_alloc((int)inputs.size());
  if (!in) {
    in = rtvec_alloc((int)inputs.size());
    for (size_t i = 0; i < inputs.size(); i++)
      rtvec_elem(in, (int)i) = inputs[i];
  }
  // The first input gets constraint "r" and later ones "i", so a test can tell from the decoded
  // string which input it got. The mode comes from the operand, which is VOIDmode for an integer
  // constant.
  for (size_t i = 0; i < inputs.size(); i++)
    rtvec_elem(cons, (int)i) = gen_rtx(ASM_INPUT, get_mode(inputs[i]), i ? "i" : "r");
  return gen_rtx(ASM_OPERANDS, VOIDmode, "tmpl", out, 0, in, cons, "f.c", 1);
}

TEST_F(ChangeTest, AsmShapes) {
  rtx r80 = reg(80), r81 = reg(81, HImode), r82 = reg(82);
  // A set of one output.
  rtx one = set(r80, asm_op("=r", {r81}));
  ASSERT_EQ(asm_noperands(one), 2);
  // Four slots are enough for the largest asm decoded below, which has three operands.
  rtx ops[4];
  rtx *locs[4];
  const char *cons[4];
  machine_mode modes[4];
  EXPECT_STREQ(decode_asm_operands(one, ops, locs, cons, modes), "tmpl");
  EXPECT_EQ(ops[0], r80);
  // Outputs are numbered before inputs. An output's location is the destination slot of its SET,
  // so storing through it changes the pattern itself.
  EXPECT_EQ(locs[0], &set_dest(one));
  EXPECT_STREQ(cons[0], "=r");
  EXPECT_EQ(modes[0], SImode);
  EXPECT_EQ(ops[1], r81);
  EXPECT_STREQ(cons[1], "r");
  EXPECT_EQ(modes[1], HImode);

  // No outputs.
  rtx alone = asm_op("", {r81, ci(3)});
  EXPECT_EQ(asm_noperands(alone), 2);
  // Null may be passed for the arrays the caller does not need; here the locations and modes are
  // left out.
  decode_asm_operands(alone, ops, nullptr, cons, nullptr);
  EXPECT_EQ(ops[0], r81);
  EXPECT_EQ(intval(ops[1]), 3);
  EXPECT_STREQ(cons[1], "i");

  // Several outputs of one statement, then clobbers.
  rtx a1 = asm_op("=r", {r82});
  rtx a2 = asm_op("=&r", {r82}, asm_operands_input_vec(a1));
  rtx many =
      gen_rtx(PARALLEL, VOIDmode,
              gen_rtvec(3, set(r80, a1), set(reg(83), a2), gen_rtx(CLOBBER, VOIDmode, reg(5))));
  // Two outputs and one shared input make 3. The input is counted once although both SETs reach
  // it, and the clobber is not counted.
  ASSERT_EQ(asm_noperands(many), 3);
  decode_asm_operands(many, ops, locs, cons, modes);
  EXPECT_EQ(ops[1], xexp(xvecexp(many, 0, 1), 0));
  EXPECT_STREQ(cons[1], "=&r");
  EXPECT_EQ(ops[2], r82);
  EXPECT_EQ(locs[2], &rtvec_elem(asm_operands_input_vec(a1), 0));
  // Sets of different statements.
  rtx mixed =
      gen_rtx(PARALLEL, VOIDmode,
              gen_rtvec(2, set(r80, asm_op("=r", {r82})), set(reg(83), asm_op("=r", {r82}))));
  // The two asms have equal inputs but separate vectors, so they count as different statements and
  // the whole is not a valid asm.
  EXPECT_EQ(asm_noperands(mixed), -1);

  // No outputs, with clobbers; a use is not allowed.
  rtx clob = gen_rtx(PARALLEL, VOIDmode,
                     gen_rtvec(2, asm_op("", {r82}), gen_rtx(CLOBBER, VOIDmode, reg(5))));
  EXPECT_EQ(asm_noperands(clob), 1);
  decode_asm_operands(clob, ops, nullptr, nullptr, nullptr);
  EXPECT_EQ(ops[0], r82);
  rtx withuse =
      gen_rtx(PARALLEL, VOIDmode, gen_rtvec(2, asm_op("", {r82}), gen_rtx(USE, VOIDmode, reg(5))));
  EXPECT_EQ(asm_noperands(withuse), -1);

  // No operands at all, and an asm without operands.
  rtx empty = asm_op("", {});
  // 0 means an asm with an empty operand list; -1, as for the ASM_INPUT below, means there is no
  // usable operand list at all. A caller must not treat the two alike.
  EXPECT_EQ(asm_noperands(empty), 0);
  EXPECT_EQ(check_asm_operands(empty), 1);
  EXPECT_EQ(asm_noperands(gen_rtx(ASM_INPUT, VOIDmode, "nop")), -1);
  EXPECT_EQ(check_asm_operands(gen_rtx(ASM_INPUT, VOIDmode, "nop")), 0);
  EXPECT_EQ(decode_asm_operands(set(r80, r82), ops, nullptr, nullptr, nullptr), nullptr);

  // A volatile memory operand is refused while volatile_ok is 0.
  rtx vm = mem(SImode, reg(90));
  set_mem_volatile(vm, true);
  rtx vol = set(r80, asm_op("=r", {vm}));
  init_recog_no_volatile();
  EXPECT_EQ(check_asm_operands(vol), 0);
  // Besides allowing the operand again, this turns volatile_ok back on for whatever runs later,
  // since the setting is global.
  init_recog();
  EXPECT_EQ(check_asm_operands(vol), 1);
}

// ---- constraint matching

struct alternative_case {
  const char *what;
  int code;
  // A function rather than a list, because the table is initialised before any test runs, while
  // registers and constants should be made after SetUp has started a function.
  std::function<std::vector<rtx>()> operands;
  int strict;
  int result;
  int alternative; // -1: which_alternative left as it was
};

// Without 64-bit registers a DImode value takes two consecutive registers, so dreg(4) covers 4 and
// 5. The cases near register 31 depend on this.
rtx dreg(int r) {
  return reg(r, DImode);
}

const alternative_case alternative_cases[] = {
    {"movsi 70000", CODE_FOR_movsi_internal1,
     [] {
       // 70000 is 65536 + 4464: it does not fit in 16 bits and its low half is not zero, so it
       // falls through to alternative 3. The two cases with a zero low half, 0x10000 and -65536,
       // take alternative 2.
       return std::vector<rtx>{reg(2), ci(70000)};
     },
     1, 1, 3},
    {"movsi register", CODE_FOR_movsi_internal1,
     [] {
       return std::vector<rtx>{reg(2), reg(3)};
     },
     1, 1, 0},
    {"movsi 0x10000", CODE_FOR_movsi_internal1,
     [] {
       return std::vector<rtx>{reg(2), ci(0x10000)};
     },
     1, 1, 2},
    {"movsi -65536", CODE_FOR_movsi_internal1,
     [] {
       return std::vector<rtx>{reg(2), ci(-65536)};
     },
     1, 1, 2},
    {"movsi simple load", CODE_FOR_movsi_internal1,
     [] {
       return std::vector<rtx>{reg(2), mem(SImode, reg(29))};
     },
     1, 1, 4},
    {"movsi far load", CODE_FOR_movsi_internal1,
     [] {
       // The offset 70000 does not fit a signed 16-bit displacement, so the load needs alternative
       // 5 instead of the simple load's 4.
       return std::vector<rtx>{reg(2), mem(SImode, plus(reg(29), ci(70000)))};
     },
     1, 1, 5},
    {"movsi store", CODE_FOR_movsi_internal1,
     [] {
       return std::vector<rtx>{mem(SImode, reg(29)), reg(2)};
     },
     1, 1, 6},
    {"movsi store of zero", CODE_FOR_movsi_internal1,
     [] {
       // Zero is accepted where a general register is stored, so it shares alternative 6 with the
       // store of register 2.
       return std::vector<rtx>{mem(SImode, reg(29)), const0_rtx};
     },
     1, 1, 6},
    {"movsi to float register", CODE_FOR_movsi_internal1,
     [] {
       return std::vector<rtx>{reg(32), reg(2)};
     },
     1, 1, 9},
    {"movsi from float register", CODE_FOR_movsi_internal1,
     [] {
       return std::vector<rtx>{reg(2), reg(32)};
     },
     1, 1, 8},
    {"movsi to hi", CODE_FOR_movsi_internal1,
     [] {
       return std::vector<rtx>{reg(64), reg(2)};
     },
     1, 1, 16},
    {"movsi pseudos at strict 0", CODE_FOR_movsi_internal1,
     [] {
       return std::vector<rtx>{reg(100), reg(101)};
     },
     0, 1, 0},
    {"movsi pseudos at strict 1", CODE_FOR_movsi_internal1,
     [] {
       // After a failure which_alternative is one past the last alternative tried. That is 19
       // here, 3 for adddi3_internal_2 and 1 for adddf3, so it must not be used as an alternative
       // number.
       return std::vector<rtx>{reg(100), reg(101)};
     },
     1, 0, 19},
    {"movsi constant destination, strict 0 retried loosely", CODE_FOR_movsi_internal1,
     [] {
       // A constant cannot be a destination, yet strict 0 succeeds after a looser second try. The
       // next case shows that strict 1 rejects the same operands.
       return std::vector<rtx>{ci(5), reg(2)};
     },
     0, 1, 0},
    {"movsi constant destination, strict 1", CODE_FOR_movsi_internal1,
     [] {
       return std::vector<rtx>{ci(5), reg(2)};
     },
     1, 0, 19},
    {"P", CODE_FOR_adddi3_internal_2,
     [] {
       return std::vector<rtx>{dreg(2), dreg(4), ci(5), reg(8)};
     },
     1, 1, 0},
    {"P refuses 0, J takes it", CODE_FOR_adddi3_internal_2,
     [] {
       return std::vector<rtx>{dreg(2), dreg(4), ci(0), reg(8)};
     },
     1, 1, 1},
    {"N takes -1", CODE_FOR_adddi3_internal_2,
     [] {
       return std::vector<rtx>{dreg(2), dreg(4), ci(-1), reg(8)};
     },
     1, 1, 2},
    {"N takes -65536", CODE_FOR_adddi3_internal_2,
     [] {
       // The lower end of the range: -65536 is still taken, and -65537 in the next case matches
       // none of the three alternatives.
       return std::vector<rtx>{dreg(2), dreg(4), ci(-65536), reg(8)};
     },
     1, 1, 2},
    {"N refuses -65537", CODE_FOR_adddi3_internal_2,
     [] {
       return std::vector<rtx>{dreg(2), dreg(4), ci(-65537), reg(8)};
     },
     1, 0, 3},
    {"a double word must not cross into the floating registers", CODE_FOR_adddi3_internal_2,
     [] {
       // Register 31 is the last general register, so the pair would be 31 and 32, and 32 is a
       // floating register.
       return std::vector<rtx>{dreg(31), dreg(4), ci(5), reg(8)};
     },
     1, 0, 3},
    {"the word of a subreg counts", CODE_FOR_adddi3_internal_2,
     [] {
       // Word 1 of the value in register 30 is register 31, so this meets the same limit as
       // dreg(31) above.
       return std::vector<rtx>{gen_rtx(SUBREG, DImode, reg(30, TImode), 1), dreg(4), ci(5), reg(8)};
     },
     1, 0, 3},
    {"the last alternative's early clobber is not tested", CODE_FOR_adddi3_internal_1,
     [] {
       return std::vector<rtx>{dreg(2), dreg(4), dreg(2), reg(8)};
     },
     1, 1, 1},
    {"a matching digit", CODE_FOR_adddi3_internal_1,
     [] {
       return std::vector<rtx>{dreg(2), dreg(2), dreg(6), reg(8)};
     },
     1, 1, 0},
    {"an earlier alternative's early clobber is tested", CODE_FOR_fix_truncdfsi2,
     [] {
       // Register 4 is both the address of the destination and the early-clobbered scratch, which
       // rules out alternative 2. With register 5 as the scratch, in the next case, alternative 2
       // fits.
       return std::vector<rtx>{mem(SImode, reg(4)), reg(32, DFmode), reg(4), reg(34, DFmode)};
     },
     1, 1, 3},
    {"no overlap, no early-clobber conflict", CODE_FOR_fix_truncdfsi2,
     [] {
       return std::vector<rtx>{mem(SImode, reg(4)), reg(32, DFmode), reg(5), reg(34, DFmode)};
     },
     1, 1, 2},
    {"pseudos satisfy every class at strict 0", CODE_FOR_adddf3,
     [] {
       return std::vector<rtx>{reg(100, DFmode), reg(101, DFmode), reg(102, DFmode)};
     },
     0, 1, 0},
    {"and none at strict 1", CODE_FOR_adddf3,
     [] {
       return std::vector<rtx>{reg(100, DFmode), reg(101, DFmode), reg(102, DFmode)};
     },
     1, 0, 1},
    {"no operands", CODE_FOR_nop, [] { return std::vector<rtx>{}; }, 1, 1, -1},
    {"no alternatives", CODE_FOR_branch_fp_ne,
     [] {
       // A pattern without alternatives succeeds at once, and which_alternative is left alone, as
       // it is for a pattern without operands.
       return std::vector<rtx>{pc_rtx, pc_rtx};
     },
     1, 1, -1},
};

TEST_F(ChangeTest, AlternativeChoice) {
  for (const alternative_case &c : alternative_cases) {
    std::vector<rtx> ops = c.operands();
    for (size_t i = 0; i < ops.size(); i++)
      recog_operand[i] = ops[i];
    // 77 is not an alternative number of any case, so finding it afterwards proves that
    // constrain_operands did not write the variable.
    which_alternative = 77;
    EXPECT_EQ(constrain_operands(c.code, c.strict), c.result) << c.what;
    EXPECT_EQ(which_alternative, c.alternative < 0 ? 77 : c.alternative) << c.what;
  }
}

TEST_F(ChangeTest, MemoryLettersTakePseudosDuringReload) {
  recog_operand[0] = reg(2);
  recog_operand[1] = reg(101);
  EXPECT_EQ(constrain_operands(CODE_FOR_movsi_internal1, 1), 0);
  // During reload a pseudo without a hard register may stand for its stack slot, so the memory
  // letters accept it. The result is alternative 5, the one for far loads, and not the simple
  // load.
  reload_in_progress = 1;
  EXPECT_EQ(constrain_operands(CODE_FOR_movsi_internal1, 1), 1);
  EXPECT_EQ(which_alternative, 5);
}

TEST_F(ChangeTest, RegisterClassFit) {
  EXPECT_EQ(reg_fits_class_p(dreg(30), GR_REGS, 0, DImode), 1);
  EXPECT_EQ(reg_fits_class_p(dreg(31), GR_REGS, 0, DImode), 0);
  // The offset is added to the register number: 30 + 1 = 31, and one SImode word still fits there.
  EXPECT_EQ(reg_fits_class_p(reg(30, DImode), GR_REGS, 1, SImode), 1);
  EXPECT_EQ(reg_fits_class_p(reg(100), GR_REGS, 0, SImode), 0);
  EXPECT_EQ(reg_fits_class_p(reg(68), GR_REGS, 0, SImode), 0);
  EXPECT_EQ(reg_fits_class_p(reg(62, DFmode), FP_REGS, 0, DFmode), 1);
  // A double takes two 32-bit floating registers, so 63 would need 64, which lies outside the
  // class. With 64-bit floating registers, set below, one register is enough and 63 fits.
  EXPECT_EQ(reg_fits_class_p(reg(63, DFmode), FP_REGS, 0, DFmode), 0);
  target_flags = mask_fp64;
  EXPECT_EQ(reg_fits_class_p(reg(63, DFmode), FP_REGS, 0, DFmode), 1);
  target_flags = mask_64bit;
  // With 64-bit general registers a DImode value needs register 31 alone, so the pair that failed
  // above no longer arises.
  EXPECT_EQ(reg_fits_class_p(dreg(31), GR_REGS, 0, DImode), 1);
  target_flags = 0;
}

} // namespace
