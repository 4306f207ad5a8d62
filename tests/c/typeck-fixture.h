// A front-end world for the type-checking tests: the C standard types made
// as the declarations code makes them (laid out by the layout code), the real
// conversion and type hooks, diagnostics captured per test, and records of
// what a static initializer would write to the assembly file.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "c/c-lang.h"
#include "c/c-tree.h"
#include "coretypes.h"
#include "tree/tree.h"

namespace typeck_test {

// The assembly text written since SetUp (or the last call).
std::string take_asm_output();

// A compact rendering of a tree: code names, declaration names, constant
// values.
std::string show(tree t);

class TypeckTest : public testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Diagnostics since the last call (or SetUp), one "file:line: text" per line.
  std::string diagnostics();

  static tree cst(tree type, int64_t v);
  static int64_t value(tree t);
  static tree var(const char *name, tree type);
  static tree parm(const char *name, tree type);
  static tree id(const char *name);
  // A laid-out structure or union of (name, type) members; a member of a
  // bit-field width > 0 is a bit-field.
  struct member {
    const char *name;
    tree type;
    int width = 0;
  };
  static tree make_struct(tree_code code, const char *tag, const std::vector<member> &members);
  static tree array_of(tree elt, int n); // n < 0: without a domain
  static tree ptr(tree to) { return build_pointer_type(to); }
  static tree cnst(tree t) { return build_type_variant(t, 1, 0); }
  static tree function_of(tree ret, const std::vector<tree> &args, bool prototype = true,
                          bool varargs = false);
  static tree fndecl(const char *name, tree type);
  static tree string(const char *text);
  static tree field(tree record, const char *name);

  bool capturing = false;
};

} // namespace typeck_test
