// The register description: names, classes, constraint letters, the
// register/mode table and the register sets.

#include <gtest/gtest.h>

#include <cstring>

#include "base/flags.h"
#include "base/services.h"
#include "regalloc/regclass.h"
#include "target/mips-options.h"
#include "target/mips-regs.h"

namespace {

// Runs the option setup in override_options under chosen switches and checks the register tables
// afterwards: names, classes, constraint letters, debugger numbers, allowed modes, and the fixed
// and call-used sets. Those tables are globals, so every test calls configure before it reads
// them, and a test may configure again to compare two setups. The fixture resets the switches
// before each test and puts the name table back after it, because the software-name switch changes
// what that table yields.
class RegisterTest : public testing::Test {
protected:
  void SetUp() override {
    std::memcpy(saved_names, mips_reg_names, sizeof saved_names);
    target_flags = 0x10010;
    optimize = 0;
    g_switch_set = 0;
    mips_isa_string = mips_cpu_string = nullptr;
    errorcount = 0;
  }
  void TearDown() override { std::memcpy(mips_reg_names, saved_names, sizeof saved_names); }
  // Applies the switches as override_options sees them.
  static void configure(int flags, const char *isa = nullptr) {
    // Assigns the flags rather than adding to them, so a second configure in a test drops the
    // switches of the one before. A null isa likewise clears an earlier isa string.
    target_flags = 0x10010 | flags;
    mips_isa_string = isa;
    override_options();
  }
  char saved_names[hard_register_count][8];
};

TEST_F(RegisterTest, NamesAndSoftwareNames) {
  configure(0);
  EXPECT_STREQ(reg_names[4], "$4");
  EXPECT_STREQ(reg_names[29], "$sp");
  EXPECT_STREQ(reg_names[31], "$31");
  EXPECT_STREQ(reg_names[44], "$f12");
  EXPECT_STREQ(reg_names[66], "accum");
  EXPECT_STREQ(reg_names[67], "$fcr31");
  // Register 29 reads $sp under both settings, while 4 goes from $4 to $a0 and 31 from $31 to $ra.
  configure(mask_rnames);
  EXPECT_STREQ(reg_names[4], "$a0");
  EXPECT_STREQ(reg_names[29], "$sp");
  EXPECT_STREQ(reg_names[30], "$fp");
  EXPECT_STREQ(reg_names[31], "$ra");
  EXPECT_STREQ(reg_names[25], "$t9");
}

TEST_F(RegisterTest, ClassesAndConstraintLetters) {
  configure(0);
  EXPECT_EQ(target_regno_to_class[0], GR_REGS);
  EXPECT_EQ(target_regno_to_class[63], FP_REGS);
  EXPECT_EQ(target_regno_to_class[64], HI_REG);
  EXPECT_EQ(target_regno_to_class[65], LO_REG);
  EXPECT_EQ(target_regno_to_class[66], HILO_REG);
  EXPECT_EQ(target_regno_to_class[67], ST_REGS);
  // Runs in step with classes below: letter i must map to classes[i], so a new letter needs an
  // entry at the same position in both.
  const char *letters = "dyfhlaxzb";
  const reg_class classes[] = {GR_REGS,  GR_REGS, FP_REGS, HI_REG,  LO_REG,
                               HILO_REG, MD_REGS, ST_REGS, ALL_REGS};
  for (int i = 0; letters[i]; i++)
    EXPECT_EQ(mips_char_to_class[static_cast<unsigned char>(letters[i])], classes[i]) << letters[i];
  EXPECT_EQ(mips_char_to_class[static_cast<unsigned char>('r')], NO_REGS);
  configure(mask_soft_float);
  EXPECT_EQ(mips_char_to_class[static_cast<unsigned char>('f')], NO_REGS);
  // Every register's class contains it.
  for (int r = 0; r < hard_register_count; r++)
    EXPECT_TRUE((reg_class_contents[target_regno_to_class[r]][r / 32] >> (r % 32)) & 1) << r;
}

TEST_F(RegisterTest, DebuggerNumbers) {
  configure(0);
  for (int r = 0; r < 64; r++)
    EXPECT_EQ(target_dbx_regno[r], r);
  // The registers from 64 up, which include hi, lo and the accumulator, have no debugger number,
  // marked by -1.
  for (int r = 64; r < hard_register_count; r++)
    EXPECT_EQ(target_dbx_regno[r], -1);
}

// With 32-bit registers a DImode value takes a pair that starts on an even number, so 4 is
// accepted and 5 refused; with mask_64bit one register holds it and 5 is accepted. DFmode in 32
// and 33 follows the same pattern under mask_fp64.
TEST_F(RegisterTest, ModeTable) {
  struct {
    int flags;
    const char *isa;
    machine_mode mode;
    int regno;
    bool ok;
  } cases[] = {
      {0, nullptr, DImode, 5, false},
      {0, nullptr, DImode, 4, true},
      {mask_64bit, "3", DImode, 5, true},
      {0, nullptr, DFmode, 33, false},
      {0, nullptr, DFmode, 32, true},
      {mask_fp64, "3", DFmode, 33, true},
      {mask_single_float, nullptr, DFmode, 32, false},
      {mask_single_float, nullptr, SFmode, 32, true},
      {0, nullptr, SImode, 32, false},
      {mask_debug_h, nullptr, SImode, 32, true},
      {0, nullptr, SCmode, 34, true},
      {0, nullptr, CC_FPmode, 67, true},
      {0, nullptr, CC_REV_FPmode, 67, true},
      {0, nullptr, CC_FPmode, 2, false},
      {0, nullptr, SImode, 67, false},
      {0, nullptr, CCmode, 3, true},
      {0, nullptr, SImode, 64, true},
      {0, nullptr, DImode, 64, true},
      {0, nullptr, DImode, 65, false},
      {0, nullptr, SFmode, 65, false},
      {0, nullptr, DImode, 66, false},
  };
  for (const auto &c : cases) {
    // Must precede the lookup, since the expected table contents depend on the switches of this
    // case.
    configure(c.flags, c.isa);
    EXPECT_EQ(target_hard_regno_mode_ok[c.mode][c.regno] != 0, c.ok)
        << mode_name[c.mode] << " in " << c.regno << " flags " << c.flags;
  }
}

TEST_F(RegisterTest, FixedAndCallUsedSets) {
  configure(0);
  init_reg_sets();
  init_regs();
  for (int r : {0, 1, 26, 27, 28, 29, 31, 67})
    EXPECT_TRUE(test_hard_reg_bit(fixed_reg_set, r)) << r;
  for (int r : {2, 16, 30, 32, 64})
    EXPECT_FALSE(test_hard_reg_bit(fixed_reg_set, r)) << r;
  for (int r = 16; r <= 23; r++)
    EXPECT_FALSE(call_used_regs[r]) << r;
  EXPECT_FALSE(call_used_regs[30]);
  for (int r = 52; r <= 63; r++)
    EXPECT_FALSE(call_used_regs[r]) << r;
  // 15 and 24 sit just outside the preserved range 16 to 23, and 51 just below the preserved range
  // 52 to 63, so a shifted bound shows up here.
  for (int r : {0, 15, 24, 29, 31, 32, 51, 64, 67})
    EXPECT_TRUE(call_used_regs[r]) << r;

  configure(mask_soft_float);
  init_reg_sets();
  init_regs();
  // Covers 52 to 63 too, which were preserved across calls above: once fixed, a register must also
  // count as call-used.
  for (int r = 32; r <= 63; r++) {
    EXPECT_TRUE(fixed_regs[r]) << r;
    EXPECT_TRUE(call_used_regs[r]) << r;
  }
}

} // namespace
