// override_options: instruction-set level, processor model, small data, PIC
// and the floating limits.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/flags.h"
#include "base/services.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"

namespace {

// override_options takes its input from globals and writes back to some of them, such as
// target_flags and mips_cpu_string. The framework calls SetUp just once per test, so the loops
// call it again for each row; without that a processor name or a mask from one row would act in
// the next.
class OverrideOptionsTest : public testing::Test {
protected:
  void SetUp() override {
    target_flags = 0x10010; // the default row
    optimize = 0;
    g_switch_set = 0;
    g_switch_value = 0;
    flag_pic = 0;
    mips_isa_string = mips_cpu_string = nullptr;
    errorcount = 0;
    input_filename = nullptr;
    progname = "zol";
  }
  // Runs override_options and gives what it wrote on stderr.
  static std::string run() {
    // Not for cases where override_options exits, because control would not come back to end the
    // capture; those call it directly inside EXPECT_EXIT.
    testing::internal::CaptureStderr();
    override_options();
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(OverrideOptionsTest, LevelAndProcessor) {
  // Without a processor name, or with "default" in upper or lower case, the level picks one: level
  // 2 gives 6000. A named processor keeps its spelling in the string, and one that doesn't fit the
  // level is reported while both settings stand. A bad level falls back to 1.
  struct {
    const char *isa, *cpu;
    int expect_isa, expect_cpu;
    const char *expect_cpu_string;
    const char *message;
  } cases[] = {
      {nullptr, nullptr, 1, processor_r3000, "3000", ""},
      {"2", nullptr, 2, processor_r6000, "6000", ""},
      {"3", nullptr, 3, processor_r4000, "4000", ""},
      {"4", "default", 4, processor_r8000, "8000", ""},
      {"1", "DEFAULT", 1, processor_r3000, "3000", ""},
      {"3", "R4400", 3, processor_r4000, "R4400", ""},
      {"3", "orion", 3, processor_r4600, "orion", ""},
      {"3", "r4650", 3, processor_r4650, "r4650", ""},
      {"1", "2k", 1, processor_r3000, "2k", ""},
      {"0", nullptr, 1, processor_r3000, "3000", "zol: -mips0 not supported\n"},
      {"5", nullptr, 1, processor_r3000, "3000", "zol: -mips5 not supported\n"},
      {"x", nullptr, 1, processor_r3000, "3000", "zol: bad value (x) for -mips switch\n"},
      {"2", "r3000", 2, processor_r3000, "r3000", "zol: -mcpu=r3000 does not support -mips2\n"},
      {"4", "4600", 4, processor_r4600, "4600", "zol: -mcpu=4600 does not support -mips4\n"},
      {"4", "r8000", 4, processor_r8000, "r8000", ""},
      {"1", "r5000", 1, processor_default, "default", "zol: bad value (r5000) for -mcpu= switch\n"},
      {"1", "rr4000", 1, processor_default, "default",
       "zol: bad value (rr4000) for -mcpu= switch\n"},
  };
  for (const auto &c : cases) {
    SetUp();
    mips_isa_string = c.isa;
    mips_cpu_string = c.cpu;
    std::string out = run();
    SCOPED_TRACE(std::string(c.isa ? c.isa : "-") + " " + (c.cpu ? c.cpu : "-"));
    EXPECT_EQ(mips_isa, c.expect_isa);
    EXPECT_EQ(target_cpu, c.expect_cpu);
    EXPECT_STREQ(mips_cpu_string, c.expect_cpu_string);
    EXPECT_EQ(out, c.message);
    EXPECT_EQ(errorcount, c.message[0] ? 1 : 0);
  }
}

TEST_F(OverrideOptionsTest, SmallDataThreshold) {
  // gpopt ends up set when the threshold is above 0 and either optimisation or the switch asks for
  // it. A threshold of 0 clears it even if the switch was given, as in the fifth row.
  struct {
    int optimize, g_set, g_value, switches;
    int threshold, gpopt;
  } cases[] = {
      {0, 0, 0, 0, 8, 0},          {1, 0, 0, 0, 8, 1},          {1, 1, 0, 0, 0, 0},
      {0, 0, 0, mask_gpopt, 8, 1}, {0, 1, 0, mask_gpopt, 0, 0}, {2, 1, 64, 0, 64, 1},
  };
  for (const auto &c : cases) {
    SetUp();
    optimize = c.optimize;
    g_switch_set = c.g_set;
    g_switch_value = c.g_value;
    target_flags |= c.switches;
    run();
    EXPECT_EQ(target_section_threshold, c.threshold);
    EXPECT_EQ((target_flags & mask_gpopt) != 0, c.gpopt != 0);
  }
}

TEST_F(OverrideOptionsTest, PositionIndependentCode) {
  target_flags |= mask_abicalls;
  EXPECT_EQ(run(), "zol: warning: -G is incompatible with PIC code which is the default\n");
  EXPECT_EQ(mips_abicalls, 1);
  EXPECT_EQ(flag_pic, 1);

  // Clears the abicalls bit and flag_pic from the first half, so the 1 below comes from
  // -membedded-pic. The given -G value of 4 is replaced by the largest threshold.
  SetUp();
  target_flags |= mask_embedded_pic;
  g_switch_set = 1;
  g_switch_value = 4;
  EXPECT_EQ(run(), "zol: warning: -G and -membedded-pic are incompatible\n");
  EXPECT_EQ(mips_abicalls, 0);
  EXPECT_EQ(flag_pic, 1);
  EXPECT_EQ(target_section_threshold, 0x7fffffff);
}

TEST_F(OverrideOptionsTest, WideOptionsNeedMipsThree) {
  // The first three rows set a second flag that is also refused at this level, so the message
  // shows which check comes first: ints, longs, fp registers, then gp registers.
  struct {
    int flags;
    const char *message;
  } cases[] = {
      {mask_int64 | mask_long64, "64 bit ints"},
      {mask_long64 | mask_fp64, "64 bit longs"},
      {mask_fp64 | mask_64bit, "64 bit fp registers"},
      {mask_64bit, "64 bit gp registers"},
  };
  for (const auto &c : cases) {
    SetUp();
    target_flags |= c.flags;
    EXPECT_EXIT(override_options(), testing::ExitedWithCode(33),
                std::string("zol: Only MIPS-III or MIPS-IV CPUs can support ") + c.message);
  }
  SetUp();
  mips_isa_string = "3";
  target_flags |= mask_int64 | mask_fp64 | mask_64bit;
  EXPECT_EQ(run(), "");
}

// 64-bit pointers live in one register, so -mlong64 and -mint64 need
// -mgp64 at every level that allows them; -mfp64 does not.  The expected
// messages are regular expressions.
TEST_F(OverrideOptionsTest, WidePointersNeedWideRegisters) {
  // No row has mask_64bit. With both int64 and long64 set the message names -mint64, so that check
  // comes first.
  struct {
    const char *isa;
    int flags;
    const char *message;
  } cases[] = {
      {"3", mask_long64,
       "zol: -mlong64 requires -mgp64 \\(64 bit longs and pointers need 64 bit gp registers\\)"},
      {"4", mask_long64 | mask_fp64,
       "zol: -mlong64 requires -mgp64 \\(64 bit longs and pointers need 64 bit gp registers\\)"},
      {"3", mask_int64 | mask_long64,
       "zol: -mint64 requires -mgp64 \\(64 bit ints and pointers need 64 bit gp registers\\)"},
      {"4", mask_int64,
       "zol: -mint64 requires -mgp64 \\(64 bit ints and pointers need 64 bit gp registers\\)"},
  };
  for (const auto &c : cases) {
    SetUp();
    mips_isa_string = c.isa;
    target_flags |= c.flags;
    EXPECT_EXIT(override_options(), testing::ExitedWithCode(33), c.message);
  }
  for (int flags : {mask_long64 | mask_64bit, mask_int64 | mask_long64 | mask_64bit, mask_fp64}) {
    for (const char *isa : {"3", "4"}) {
      SetUp();
      mips_isa_string = isa;
      target_flags |= flags;
      EXPECT_EQ(run(), "");
      EXPECT_EQ(errorcount, 0);
    }
  }
}

double as_double(real_value r) {
  double d;
  // Copying bytes avoids reading the object through a pointer of another type; it relies on
  // real_value starting with a double in the host's format.
  std::memcpy(&d, &r, sizeof d);
  return d;
}

TEST_F(OverrideOptionsTest, FloatingLimitsAndPunctuation) {
  run();
  EXPECT_EQ(as_double(dfhigh), 1.0e300);
  EXPECT_EQ(as_double(dflow), 1.0e-300);
  EXPECT_EQ(as_double(sfhigh), static_cast<double>(1.0e38f));
  EXPECT_EQ(as_double(sflow), static_cast<double>(1.0e-38f));
  std::string punct;
  // Going up through the codes yields the characters in ASCII order, so a new one has to go in its
  // ASCII place in the expected string.
  for (int c = 0; c < 256; c++)
    if (target_print_operand_punct[c])
      punct += static_cast<char>(c);
  EXPECT_EQ(punct, "!#&()*.<>?@[]^{}");
}

TEST_F(OverrideOptionsTest, AbortWithInsnReportsThenAborts) {
  // A register rtx is built by hand in zeroed local storage. With input_filename set, the message
  // begins with file and line in place of the program name.
  rtunion slots[3] = {};
  rtx reg = reinterpret_cast<rtx>(slots);
  reg->code = REG;
  reg->mode = SImode;
  reg->fld[0].rt_int = 4;
  input_filename = "m.c";
  lineno = 3;
  EXPECT_DEATH(abort_with_insn(reg, "Bad move"), "m.c:3: Bad move\n\\(reg:SI");
}

} // namespace
