// File-name helpers, the C option decoder, the "-m" switches and the register
// options.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "c/c-lang.h"
#include "driver/flags.h"
#include "driver/toplev.h"
#include "regalloc/regclass.h"
#include "target/mips-options.h"

namespace {

TEST(FileNames, StripOffEnding) {
  struct {
    const char *in, *out;
  } cases[] = {
      {"foo.c", "foo"}, {"a.tar.gz", "a.tar"}, {"noext", "noext"}, {"x.long", "x.long"},
      {"x.abc", "x"},   {".c", ".c"},          {"ab.", "ab."},     {"", ""},
  };
  for (const auto &c : cases) {
    char buf[64];
    std::strcpy(buf, c.in);
    strip_off_ending(buf, static_cast<int>(std::strlen(buf)));
    EXPECT_STREQ(buf, c.out) << c.in;
  }
}

TEST(FileNames, QuotedString) {
  char *text = nullptr;
  size_t size = 0;
  FILE *f = open_memstream(&text, &size);
  output_quoted_string(f, "a\"b\\c");
  std::fclose(f);
  EXPECT_STREQ(text, "\"a\\\"b\\\\c\"");
  std::free(text);
}

TEST(COptions, DialectSwitches) {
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
  warn_uninitialized = 1;
  c_decode_option("-Wall");
  EXPECT_EQ(warn_uninitialized, 1);
  warn_uninitialized = 0;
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
  EXPECT_EQ(c_decode_option("-Wallx"), 0);
  EXPECT_EQ(c_decode_option("-ansix"), 0);
  EXPECT_EQ(c_decode_option("-fno-rtti"), 0);
  EXPECT_EQ(c_decode_option("-Wtrigraphs"), 1);
}

class TargetSwitchTest : public testing::Test {
protected:
  void SetUp() override {
    target_flags = 0;
    errorcount = 0;
    mips_cpu_string = mips_isa_string = nullptr;
  }
};

TEST_F(TargetSwitchTest, RowsSetAndClearBits) {
  set_target_switch("");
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
  init_reg_sets();
  EXPECT_EQ(fixed_regs[16], 0);
}

} // namespace
