// The target's constraint letters: the constant ranges at the edges of each
// range, which letters test the operand rather than name a register class,
// and the one matcher that constraint matching, register-class
// preferencing and reload all ask, over letters x operands x strictness.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "md-test-support.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "target/mips-regs.h"
#include "target/recog.h"
#include "target/target.h"

namespace {

using namespace md_test;

TEST(ConstraintLetters, EachLetterAcceptsExactlyItsRange) {
  struct letter_case {
    char letter;
    int32_t value;
    bool want;
  };
  const letter_case cases[] = {
      {'I', -32768, true},   {'I', 32767, true},   {'I', -32769, false},
      {'I', 32768, false},   {'J', 0, true},       {'J', 1, false},
      {'K', 0, true},        {'K', 65535, true},   {'K', -1, false},
      {'K', 65536, false},   {'L', 0x10000, true}, {'L', 0, true},
      {'L', 0x10001, false}, {'M', 0x12345, true}, {'M', 0x10000, false},
      {'M', 0x1234, false},  {'M', -2, false},     {'M', INT32_MIN + 1, true},
      {'N', -1, true},       {'N', -65536, true},  {'N', -65537, false},
      {'N', 0, false},       {'O', 1, true},       {'O', INT32_MIN, true},
      {'O', 0, false},       {'O', 6, false},      {'P', 1, true},
      {'P', 65535, true},    {'P', 0, false},      {'P', 65536, false},
      {'d', 0, false},       {'r', 1, false},      {'i', 1, false},
  };
  for (const letter_case &c : cases)
    EXPECT_EQ(const_ok_for_letter(c.value, c.letter), c.want)
        << "'" << c.letter << "' with " << c.value;
}

// The operand letters are exactly G..U; the register letters, the generic
// letters and characters the target does not define are not.
TEST(ConstraintLetters, OperandLettersAreTheTargetsNonRegisterLetters) {
  for (int c = -128; c < 256; c++) {
    bool want = c >= 'G' && c <= 'U';
    EXPECT_EQ(target_operand_letter_p(c), want) << "character " << c;
  }
}

class LetterMatch : public ::testing::Test {
protected:
  void SetUp() override {
    start_function();
    mips_init_register_tables();
  }
  void TearDown() override {
    target_flags = 0;
    mips_init_register_tables();
  }
};

constexpr letter_strictness all_levels[] = {
    letter_strictness::unchecked, letter_strictness::non_strict, letter_strictness::strict};

const char *level_name(letter_strictness s) {
  switch (s) {
  case letter_strictness::unchecked:
    return "unchecked";
  case letter_strictness::non_strict:
    return "non-strict";
  case letter_strictness::strict:
    return "strict";
  }
  return "?";
}

// The operands of the table, by name.
struct operand {
  const char *name;
  rtx op;
  machine_mode mode;
  int offset;
};

// Each row: a letter, an operand and the answer at the three levels
// (unchecked, non-strict, strict).
struct match_case {
  char letter;
  int operand_index;
  bool want[3];
};

void run_table(const operand *ops, const match_case *cases, size_t n) {
  for (size_t k = 0; k < n; k++) {
    const match_case &c = cases[k];
    const operand &o = ops[c.operand_index];
    for (int l = 0; l < 3; l++)
      EXPECT_EQ(target_constraint_letter_ok_p(o.op, c.letter, all_levels[l], o.offset, o.mode),
                c.want[l])
          << "'" << c.letter << "' with " << o.name << " (" << level_name(all_levels[l]) << ")";
  }
}

TEST_F(LetterMatch, LettersByOperandAndStrictness) {
  enum {
    gr4,
    gr31_di,
    gr2_di,
    fp32_sf,
    hi64,
    md_accum,
    st67,
    pseudo,
    scratch,
    int0,
    int1,
    int_big,
    int_neg,
    dbl0,
    dbl1,
    mem_reg,
    mem_far,
    mem_di,
  };
  const operand ops[] = {
      {"$4", reg(4), SImode, 0},
      {"DImode $31", reg(31, DImode), DImode, 0},
      {"DImode $2", reg(2, DImode), DImode, 0},
      {"$f0", reg(32, SFmode), SFmode, 0},
      {"hi", reg(64), SImode, 0},
      {"accum", reg(66), SImode, 0},
      {"$fcr31", reg(67, CC_FPmode), CC_FPmode, 0},
      {"pseudo 100", reg(100), SImode, 0},
      {"scratch", gen_rtx(SCRATCH, SImode), SImode, 0},
      {"0", ci(0), VOIDmode, 0},
      {"1", ci(1), VOIDmode, 0},
      {"0x12345", ci(0x12345), VOIDmode, 0},
      {"-1", ci(-1), VOIDmode, 0},
      {"0.0", const_tiny_rtx[0][DFmode], DFmode, 0},
      {"1.0", cfloat("1.0", DFmode), DFmode, 0},
      {"(mem $4)", mem(SImode, reg(4)), SImode, 0},
      {"(mem $4+70000)", mem(SImode, plus(reg(4), ci(70000))), SImode, 0},
      {"DImode (mem $4)", mem(DImode, reg(4)), DImode, 0},
  };
  const match_case cases[] = {
      // Register letters: any operand unchecked; a pseudo or a scratch
      // non-strictly; strictly only hard registers of the class, all the
      // registers the mode needs.
      {'d', gr4, {true, true, true}},
      {'d', gr2_di, {true, true, true}},
      {'d', gr31_di, {true, false, false}},
      {'b', gr31_di, {true, true, true}},
      {'d', fp32_sf, {true, false, false}},
      {'f', fp32_sf, {true, true, true}},
      {'f', gr4, {true, false, false}},
      {'r', gr4, {true, true, true}},
      {'r', hi64, {true, false, false}},
      {'h', hi64, {true, true, true}},
      {'l', hi64, {true, false, false}},
      {'x', hi64, {true, true, true}},
      {'a', md_accum, {true, true, true}},
      {'x', md_accum, {true, false, false}},
      {'z', st67, {true, true, true}},
      {'b', st67, {true, true, true}},
      {'y', gr4, {true, true, true}},
      {'d', pseudo, {true, true, false}},
      {'f', pseudo, {true, true, false}},
      {'d', scratch, {true, true, false}},
      {'d', int0, {true, false, false}},
      {'d', mem_reg, {true, false, false}},
      // A letter the target does not define is a register letter of class
      // NO_REGS: nothing fits it strictly, but a pseudo does non-strictly.
      {'w', gr4, {true, false, false}},
      {'w', pseudo, {true, true, false}},
      {'w', int1, {true, false, false}},
      // Operand letters: the same answer at every level.
      {'I', int0, {true, true, true}},
      {'I', int_neg, {true, true, true}},
      {'I', int_big, {false, false, false}},
      {'I', pseudo, {false, false, false}},
      {'I', gr4, {false, false, false}},
      {'J', int0, {true, true, true}},
      {'J', int1, {false, false, false}},
      {'J', dbl0, {false, false, false}},
      {'K', int_neg, {false, false, false}},
      {'M', int_big, {true, true, true}},
      {'N', int_neg, {true, true, true}},
      {'O', int1, {true, true, true}},
      {'P', int0, {false, false, false}},
      {'G', dbl0, {true, true, true}},
      {'G', dbl1, {false, false, false}},
      {'G', int0, {false, false, false}},
      {'G', pseudo, {false, false, false}},
      {'Q', mem_far, {true, true, true}},
      {'Q', mem_di, {true, true, true}},
      {'Q', mem_reg, {false, false, false}},
      {'Q', pseudo, {false, false, false}},
      {'R', mem_reg, {true, true, true}},
      {'R', mem_far, {false, false, false}},
      {'R', mem_di, {false, false, false}},
      {'R', gr4, {false, false, false}},
      // The reserved letters fit nothing, not even unchecked.
      {'H', dbl0, {false, false, false}},
      {'S', mem_reg, {false, false, false}},
      {'T', pseudo, {false, false, false}},
      {'U', int0, {false, false, false}},
  };
  run_table(ops, cases, sizeof cases / sizeof cases[0]);
}

// The word offset into a hard register, from a SUBREG: the register the
// offset reaches must be in the class.
TEST_F(LetterMatch, OffsetSelectsTheRegister) {
  rtx r31 = reg(31, DImode);
  EXPECT_TRUE(target_constraint_letter_ok_p(r31, 'd', letter_strictness::strict, 0, SImode));
  EXPECT_FALSE(target_constraint_letter_ok_p(r31, 'd', letter_strictness::strict, 1, SImode));
  EXPECT_TRUE(target_constraint_letter_ok_p(r31, 'f', letter_strictness::strict, 1, SImode));
}

// Under -msoft-float 'f' names no class: no hard register fits it, a
// pseudo still does non-strictly, and its class is NO_REGS.
TEST_F(LetterMatch, SoftFloatEmptiesTheFloatingLetter) {
  EXPECT_EQ(reg_class_for_constraint_letter('f'), FP_REGS);
  target_flags = mask_soft_float;
  mips_init_register_tables();
  EXPECT_EQ(reg_class_for_constraint_letter('f'), NO_REGS);
  EXPECT_FALSE(
      target_constraint_letter_ok_p(reg(32, SFmode), 'f', letter_strictness::strict, 0, SFmode));
  EXPECT_FALSE(target_constraint_letter_ok_p(reg(32, SFmode), 'f', letter_strictness::non_strict, 0,
                                             SFmode));
  EXPECT_TRUE(
      target_constraint_letter_ok_p(reg(100), 'f', letter_strictness::non_strict, 0, SImode));
  EXPECT_TRUE(target_constraint_letter_ok_p(reg(4), 'f', letter_strictness::unchecked, 0, SImode));
}

TEST(ConstraintLetters, RegisterClassOfEachLetter) {
  target_flags = 0;
  mips_init_register_tables();
  struct class_case {
    int letter;
    reg_class want;
  };
  const class_case cases[] = {
      {'r', GR_REGS},  {'g', GR_REGS},  {'d', GR_REGS},  {'y', GR_REGS}, {'f', FP_REGS},
      {'h', HI_REG},   {'l', LO_REG},   {'a', HILO_REG}, {'x', MD_REGS}, {'z', ST_REGS},
      {'b', ALL_REGS}, {'I', NO_REGS},  {'Q', NO_REGS},  {'G', NO_REGS}, {'m', NO_REGS},
      {'w', NO_REGS},  {0xe9, NO_REGS},
  };
  for (const class_case &c : cases)
    EXPECT_EQ(reg_class_for_constraint_letter(c.letter), c.want) << "letter " << c.letter;
}

} // namespace
