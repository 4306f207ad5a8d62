// A small environment for the lexer, directive and parser tests: the input
// read from a string, the few standard types the lexer needs, and records of
// the calls the directive reader makes into the output.
#pragma once

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "coretypes.h"

struct pragma_weak_call {
  int state;
  std::string name;
  std::string value;
};

extern std::vector<pragma_weak_call> weak_calls;
// Names bound at file scope as typedefs of int when a run starts.
extern std::set<std::string> typedef_names;
// Names declared at file scope when a run starts, each by its maker.
extern std::map<std::string, tree (*)(tree name)> name_makers;
// The calls the declarations made into the output and expansion entry points.
extern std::vector<std::string> output_calls;

// The target and dialect settings a fixture may change before SetUp.
struct front_end_options {
  int long_precision = 32;
  int long_long_precision = 64;
  int int_precision = 32;
  int wchar_precision = 32;
  bool signed_char = true;
  bool big_endian = true;
  int traditional = 0;
  int warn_traditional = 0;
  int pedantic = 0;
  int no_asm = 0;
  bool short_double = false;
  int no_builtin = 0;
  int no_nonansi_builtin = 0;
  int short_enums = 0;
  int signed_bitfields = 1;
  int explicit_signed_bitfields = 0;
  int extra_warnings = 0;
  int warn_implicit = 0;
  int warn_shadow = 0;
  int warn_redundant_decls = 0;
  int warn_nested_externs = 0;
  int warn_strict_prototypes = 0;
  int warn_write_strings = 0;
  int warn_unused = 0;
};

class FrontEndTest : public testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Resets the environment with the given input and options, and runs
  // init_lex and init_decl_processing.
  void start(const std::string &text);
  front_end_options options;

  // The text written to asm_out_file so far.
  std::string asm_output();

  FILE *input = nullptr;
  FILE *asm_file = nullptr;
  std::string input_text;
};
