// The C option decoder, the "-m" switches and the register options.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "c/c-lang.h"
#include "base/flags.h"
#include "base/state-reset.h"
#include "driver/toplev.h"
#include "regalloc/regclass.h"
#include "target/mips-options.h"

namespace {

// Every test of this binary starts from the option and diagnostic state of
// a new run, whatever the tests before it set.
struct RunStateReset : testing::EmptyTestEventListener {
  // Test event listeners hear OnTestStart before the fixture object is built, so this reset comes
  // before any SetUp, and a value that SetUp or the test body assigns is not undone by it.
  void OnTestStart(const testing::TestInfo &) override { reset_run_state(); }
};
// The initialiser of this constant runs before main, so the listener is in place before the first
// test starts. Append hands ownership to the listener list, which deletes the object. The bool
// exists only to have something to initialise.
const bool run_state_reset_registered = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new RunStateReset);
  return true;
}();

} // namespace

namespace {

TEST(COptions, DialectSwitches) {
  // The flag starts at 1 so that the first option visibly changes it; each negated spelling then
  // acts as the opposite signedness, giving 0 and then 1.
  flag_signed_char = 1;
  EXPECT_EQ(c_decode_option("-fno-signed-char"), 1);
  EXPECT_EQ(flag_signed_char, 0);
  EXPECT_EQ(c_decode_option("-fno-unsigned-char"), 1);
  EXPECT_EQ(flag_signed_char, 1);

  flag_writable_strings = 0;
  dollars_in_ident = 0;
  c_decode_option("-traditional");
  EXPECT_EQ(flag_traditional, 1);
  EXPECT_EQ(flag_writable_strings, 1);
  EXPECT_EQ(dollars_in_ident, 1);
  c_decode_option("-fno-traditional");
  EXPECT_EQ(flag_traditional, 0);
  EXPECT_EQ(flag_writable_strings, 0);
  EXPECT_EQ(dollars_in_ident, 0);

  // The explicit flag records that a choice was given, not which one: it is 1 even though the
  // signedness itself is 0.
  c_decode_option("-funsigned-bitfields");
  EXPECT_EQ(flag_signed_bitfields, 0);
  EXPECT_EQ(explicit_flag_signed_bitfields, 1);
  c_decode_option("-fno-unsigned-bitfields");
  EXPECT_EQ(flag_signed_bitfields, 1);

  c_decode_option("-ansi");
  EXPECT_EQ(flag_no_asm, 1);
  EXPECT_EQ(flag_no_nonansi_builtin, 1);
  c_decode_option("-fasm");
  EXPECT_EQ(flag_no_asm, 0);
  c_decode_option("-fno-ident");
  EXPECT_EQ(flag_no_ident, 1);
}

TEST(COptions, WallAndUninitialized) {
  // A value already set survives -Wall (1 stays 1), while 0 becomes 2, so the number tells an
  // explicit request from an implied one.
  warn_uninitialized = 1;
  c_decode_option("-Wall");
  EXPECT_EQ(warn_uninitialized, 1);
  warn_uninitialized = 0;
  // Cleared first so that the second loop proves -Wall leaves these four alone.
  warn_shadow = warn_cast_qual = warn_strict_prototypes = warn_traditional = 0;
  c_decode_option("-Wall");
  EXPECT_EQ(warn_uninitialized, 2);
  for (int v : {warn_implicit, warn_return_type, warn_unused, warn_switch, warn_format,
                warn_char_subscripts, warn_parentheses, warn_missing_braces})
    EXPECT_EQ(v, 1);
  for (int v : {warn_shadow, warn_cast_qual, warn_strict_prototypes, warn_traditional})
    EXPECT_EQ(v, 0);
  c_decode_option("-Wno-return-type");
  EXPECT_EQ(warn_return_type, 0);
}

TEST(COptions, UnknownAndAcceptedTexts) {
  // A result of 0 means the text was not taken. The first two show that an option must match as a
  // whole: a known name with a letter added is refused.
  EXPECT_EQ(c_decode_option("-Wallx"), 0);
  EXPECT_EQ(c_decode_option("-ansix"), 0);
  EXPECT_EQ(c_decode_option("-fno-rtti"), 0);
  EXPECT_EQ(c_decode_option("-Wtrigraphs"), 1);
}

class TargetSwitchTest : public testing::Test {
protected:
  void SetUp() override {
    // Switches accumulate in target_flags from call to call, so the exact values the tests expect
    // hold only from a zero start.
    target_flags = 0;
    errorcount = 0;
    mips_cpu_string = mips_isa_string = nullptr;
  }
};

TEST_F(TargetSwitchTest, RowsSetAndClearBits) {
  set_target_switch("");
  // The values trace each step: the empty name sets 0x10010, "el" clears 0x10000 and leaves 0x10,
  // and "int64" adds 0x3 to give 0x13. The later checks mask the word, so they look only at the
  // bits they name.
  EXPECT_EQ(target_flags, 0x10010);
  set_target_switch("el");
  EXPECT_EQ(target_flags, 0x10);
  set_target_switch("int64");
  EXPECT_EQ(target_flags, 0x13);
  set_target_switch("4650");
  EXPECT_EQ(target_flags & 0x60000, 0x60000);
  set_target_switch("vorlix");
  set_target_switch(""); // -m alone: the default bits again
  EXPECT_EQ(target_flags & 0x10010, 0x10010);
  EXPECT_EQ(errorcount, 0);
}

TEST_F(TargetSwitchTest, ValueOptionsAndInvalidNames) {
  // The function takes the text after "-m", so "ips2" stands for -mips2 and only "2" is stored.
  set_target_switch("ips2");
  set_target_switch("cpu=r4400");
  EXPECT_STREQ(mips_isa_string, "2");
  EXPECT_STREQ(mips_cpu_string, "r4400");
  testing::internal::CaptureStderr();
  set_target_switch("foo");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "zol: Invalid option `foo'\n");
  EXPECT_EQ(errorcount, 1);
}

TEST(RegisterOptions, FixRegisterByAnyName) {
  init_reg_sets();
  EXPECT_EQ(fixed_regs[29], 1);
  EXPECT_EQ(fixed_regs[16], 0);
  EXPECT_EQ(call_used_regs[16], 0);
  // The two numbers are the new fixed and call-used values. A register may be named by "$" or "%"
  // and its number, or by its plain name; "$f20" lands at index 52, that is 32 + 20.
  fix_register("$16", 1, 1);
  fix_register("s1", 0, 1);
  fix_register("%20", 0, 1);
  fix_register("$f20", 0, 1);
  fix_register("$4", 0, 0);
  EXPECT_EQ(fixed_regs[16], 1);
  EXPECT_EQ(call_used_regs[16], 1);
  EXPECT_EQ(call_used_regs[17], 1);
  EXPECT_EQ(call_used_regs[20], 1);
  EXPECT_EQ(call_used_regs[52], 1);
  EXPECT_EQ(call_used_regs[4], 0);
  errorcount = 0;
  testing::internal::CaptureStderr();
  fix_register("$99", 1, 1);
  fix_register("bogus", 1, 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "zol: warning: unknown register name: $99\n"
                                                    "zol: warning: unknown register name: bogus\n");
  // The tables are process-wide; filling them again drops the changes made above, as register 16
  // shows.
  init_reg_sets();
  EXPECT_EQ(fixed_regs[16], 0);
}

} // namespace

// ---- The whole command line -------------------------------------------------
// Each case runs toplev_main in a child process (the option variables are
// process-wide) and checks the variables it set.

struct command_line_case {
  const char *name;
  std::vector<const char *> args;
  // The exit_status() value expected once the options are read; the rows that count errors expect
  // 33.
  int status;
  // Called in the child after the status has matched. A plain function pointer takes only lambdas
  // without captures, so a check can read nothing but global state.
  bool (*check)();
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// command_line_case; failures then show the case's name instead of the raw bytes of the struct.
void PrintTo(const command_line_case &c, std::ostream *os) {
  *os << c.name;
}

class CommandLineTest : public testing::TestWithParam<command_line_case> {};

[[noreturn]] void run_command_line(const command_line_case &c) {
  std::vector<char *> argv;
  argv.push_back(const_cast<char *>("zol"));
  for (const char *a : c.args)
    argv.push_back(const_cast<char *>(a));
  // argv ends in a null pointer as in main, and the count passed below leaves it out.
  argv.push_back(nullptr);
  process_command_line(static_cast<int>(argv.size() - 1), argv.data());
  int status = exit_status();
  // The exit code tells the failures apart: 1 is a failed check, while 100 and up is a wrong
  // status, so an unexpected 33 appears as 133.
  if (status != c.status)
    _exit(100 + status);
  _exit(c.check() ? 0 : 1);
}

TEST_P(CommandLineTest, SetsTheOptionVariables) {
  EXPECT_EXIT(run_command_line(GetParam()), testing::ExitedWithCode(0), "");
}

// The first two rows give the same options in both orders and expect the same result, so a level
// must not override an explicit -f option written before it. In the "-o" row one text serves
// twice, as file name and as level.
const command_line_case command_line_cases[] = {
    {"LevelThenNoThreadJumps",
     {"-O2", "-fno-thread-jumps"},
     0,
     [] { return optimize == 2 && !flag_thread_jumps && flag_cse_follow_jumps; }},
    {"NoThreadJumpsThenLevel",
     {"-fno-thread-jumps", "-O2"},
     0,
     [] { return optimize == 2 && !flag_thread_jumps; }},
    {"OAloneIsLevelOne",
     {"-O"},
     0,
     [] { return optimize == 1 && !obey_regdecls && flag_delayed_branch && !flag_caller_saves; }},
    {"OperandOfOStillSetsTheLevel",
     {"-o", "-O2"},
     0,
     [] { return optimize == 2 && !std::strcmp(asm_file_name, "-O2"); }},
    {"LevelZeroForcesNoInline",
     {"-O0", "-finline", "-Winline"},
     0,
     [] { return flag_no_inline == 1 && warn_inline == 0 && obey_regdecls == 1; }},
    {"InlineAndCommonAndPic",
     {"-O", "-finline", "-fno-common", "-fPIC"},
     0,
     [] { return flag_no_inline == 0 && flag_no_common == 1 && flag_pic == 2; }},
    {"RegStructReturn", {"-freg-struct-return"}, 0, [] { return flag_pcc_struct_return == 0; }},
    {"IdClashWithoutDigits",
     {"-Wid-clash-", "-Wlarger-than-12"},
     0,
     [] {
       // With no digits after it the option still turns the warning on, with length 0.
       return warn_id_clash && id_clash_len == 0 && warn_larger_than && larger_than_size == 12;
     }},
    {"DebugDefaultLevel", {"-g"}, 0, [] { return write_symbols == 3 && debug_info_level == 2; }},
    {"DebugLevelThree",
     {"-gdwarf3"},
     0,
     [] { return write_symbols == 3 && debug_info_level == 3; }},
    {"DebugOffAgain", {"-g", "-g0"}, 0, [] { return write_symbols == 0; }},
    {"DebugBadLevel", {"-g4"}, 0, [] { return write_symbols == 0; }},
    {"WarningsAndPedantry",
     {"-W", "-w", "-pedantic-errors", "-quiet"},
     0,
     [] {
       return extra_warnings && warn_uninitialized == 2 && inhibit_warnings && pedantic &&
              flag_pedantic_errors && quiet_flag;
     }},
    {"WallKeepsExplicitUninitialized",
     {"-Wuninitialized", "-Wall", "-O"},
     0,
     [] { return warn_uninitialized == 1 && warn_unused; }},
    {"DumpLetters",
     {"-dax", "-dp", "-dy"},
     0,
     [] {
       return rtl_dump && jump_opt_dump && cse_dump && loop_dump && cse2_dump && flow_dump &&
              combine_dump && sched_dump && local_reg_dump && global_reg_dump && sched2_dump &&
              jump2_opt_dump && dbr_sched_dump && stack_reg_dump && rtl_dump_and_exit &&
              flag_print_asm_name && yydebug;
     }},
    {"OperandsAndInputName",
     {"-dumpbase", "b.i", "-G", "16", "-aux-infoaux.txt", "in.i"},
     0,
     [] {
       // This row has -G's operand separate and the -aux-info name attached; the next row swaps
       // the two forms.
       return !std::strcmp(dump_base_name, "b.i") && g_switch_set && g_switch_value == 16 &&
              flag_gen_aux_info && !std::strcmp(aux_info_file_name, "aux.txt");
     }},
    {"AuxInfoSeparate",
     {"-aux-info", "p.aux", "-G8"},
     0,
     [] { return !std::strcmp(aux_info_file_name, "p.aux") && g_switch_value == 8; }},
    {"TrailingGIsInvalid", {"-G"}, 33, [] { return !g_switch_set && errorcount == 1; }},
    {"TrailingAuxInfoIsInvalid",
     {"-aux-info"},
     33,
     [] { return !flag_gen_aux_info && !aux_info_file_name && errorcount == 1; }},
    {"SecondInputNameIsAnError", {"a.i", "-O2", "b.i"}, 33, [] { return errorcount == 1; }},
    {"UnknownDumpLetterIsInvalid", {"-drQ"}, 33, [] { return rtl_dump && errorcount == 1; }},
    {"UnknownRegisterIsInvalid",
     {"-ffixed-bogus", "-fcall-saved-$99", "-ffixed-s0"},
     33,
     [] { return errorcount == 2 && fixed_regs[16] && !fixed_regs[17]; }},
    {"IsaLevelIsDigitsOnly", {"-mips2x"}, 33, [] { return mips_isa == 1 && errorcount == 1; }},
    {"CharSignedness", {"-funsigned-char"}, 0, [] { return flag_signed_char == 0; }},
    {"UnrollImplications",
     {"-funroll-all-loops"},
     0,
     [] { return flag_unroll_loops && flag_strength_reduce && flag_rerun_cse_after_loop; }},
    {"RegisterOptions",
     {"-ffixed-s0", "-fcall-saved-t0", "-fcall-used-s7"},
     0,
     [] {
       // Fixing s0 (16) also makes it call-used, whereas the call-saved and call-used options are
       // checked on t0 (8) and s7 (23).
       return fixed_regs[16] && call_used_regs[16] && !fixed_regs[8] && !call_used_regs[8] &&
              call_used_regs[23];
     }},
    {"TargetValueOptions",
     {"-mips3", "-mcpu=r4600", "-mel", "-mgp64"},
     0,
     [] {
       // Both bits are tested in one comparison: -mel must have cleared the big-endian bit and
       // -mgp64 set the other.
       return mips_isa == 3 && target_cpu == processor_r4600 &&
              (target_flags & (mask_big_endian | mask_64bit)) == mask_64bit;
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineTest, testing::ValuesIn(command_line_cases),
                         [](const testing::TestParamInfo<command_line_case> &info) {
                           // The name becomes part of the test's name, so each row needs a unique
                           // one made of letters, digits or underscores.
                           return std::string(info.param.name);
                         });

// Here even the program name is absent, which run_command_line cannot produce because it puts
// "zol" first; argv[0] is the null terminator.
TEST(CommandLine, EmptyArgumentVector) {
  EXPECT_EXIT(
      {
        char *argv[] = {nullptr};
        process_command_line(0, argv);
        _exit(exit_status());
      },
      testing::ExitedWithCode(0), "");
}
