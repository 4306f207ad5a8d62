// The world of the output tests: the tree and RTL layers started once, a
// few standard types, the assembly stream captured per test, and the
// assembler run over the text written.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "coretypes.h"
#include "rtl/machmode.h"

namespace output_test {

struct OutputTest : testing::Test {
  static tree int_type, unsigned_type, char_type, short_type, long_long_type, float_type,
      double_type;

  void SetUp() override;
  void TearDown() override;

  // The text written to asm_out_file since the last call (or SetUp).
  std::string text();

  static tree int_cst(tree type, uint32_t low, int32_t high = 0);
  static tree real_cst_of(tree type, const char *decimal);
  static tree string_of(const char *bytes, int length);
  static tree array_of(tree element, int count);
  // A file-scope variable with its RTL made.
  static tree variable(const char *name, tree type, bool is_public = true, tree initial = nullptr);
  static tree record_of(const char *name,
                        std::initializer_list<std::pair<const char *, tree>> fields);
  // A record of bit-fields with the given widths, packed from bit 0.
  static tree bitfield_record(std::initializer_list<int> widths);
  static tree constructor_of(tree type, std::initializer_list<std::pair<tree, tree>> elements);

private:
  char *buffer_ = nullptr;
  size_t size_ = 0;
  size_t read_ = 0;
};

// Assembles the text with mips-linux-gnu-as (options such as "-EB"); "" when
// it assembles, else the assembler's messages.  Skips the test when the
// assembler is not installed.
std::string assemble(const std::string &text, const std::string &options = "-EB");
bool assembler_present();

} // namespace output_test
