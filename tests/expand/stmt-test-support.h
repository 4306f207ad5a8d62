// A small world for the statement-expansion tests: trees built by hand,
// an insn chain, the front-end hooks the statement expander calls, and a
// compact listing of the chain (one line per insn).
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <utility>

#include "coretypes.h"
#include "rtl/machmode.h"

namespace stmt_test {

struct StmtTest : testing::Test {
  tree int_type = nullptr;
  tree uint_type = nullptr;
  tree char_type = nullptr;
  tree schar_type = nullptr;
  tree bool_type = nullptr;

  void SetUp() override;
  void TearDown() override;

  // A local variable of type with a pseudo register (or the given rtl).
  tree var(const char *name, tree type, rtx rtl = nullptr);
  tree label(const char *name);
  tree cst(int32_t value, tree type = nullptr);
  // A call of a function named name with no arguments, of type int.
  tree call(const char *name);
  // An enumeral type of the named enumerators with the given values.
  tree enum_type(const char *name, const std::vector<std::pair<const char *, int32_t>> &values);
  // A function_decl being compiled, returning type, with the parameters.
  tree start_function(tree type, const std::vector<tree> &parms = {});

  // The chain from the first insn, one line per insn; labels by their order
  // of appearance (L1, L2, ...), registers as r<number>.
  std::string listing();
  // The diagnostics printed since the test began.
  std::string messages();

private:
  bool capturing = false;
  std::string captured;
};

// The RTL dump of x on one line.
std::string dump_line(rtx x);

// What the expression-expansion doubles were asked, in order.
extern std::vector<std::string> expansion_log;

} // namespace stmt_test
