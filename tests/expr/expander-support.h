// Trees for the expander tests, built by hand the way the C front end
// builds them: laid-out types, variables in registers, on the stack or in
// static storage, functions and calls, and the expression nodes.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "stmt-test-support.h"
#include "tree/tree.h"

namespace expr_test {

struct field_spec {
  const char *name;
  tree type;
  int bits = 0; // a bit-field's width, 0 for an ordinary field
};

struct ExprTest : stmt_test::StmtTest {
  tree short_type = nullptr;
  tree llong_type = nullptr;
  tree ullong_type = nullptr;
  tree double_type = nullptr;

  void SetUp() override;

  tree ptr(tree to);
  tree array(tree elt, int count);
  // A structure (or union) of the fields, laid out.
  tree record(std::initializer_list<field_spec> fields, bool is_union = false);
  tree field(tree record_type, const char *name);

  // A variable of the function held in a pseudo register (scalars) or in a
  // frame slot (aggregates, or when in_memory).
  tree local(const char *name, tree type, bool in_memory = false);
  // A file-scope variable, addressed by its symbol.
  tree global(const char *name, tree type);
  // A function declaration returning ret, with the argument types (a
  // prototype closed by void unless varargs).
  tree function(const char *name, tree ret, std::initializer_list<tree> args = {},
                bool varargs = false);
  tree call_of(tree fn, std::initializer_list<tree> args = {});

  tree bin(tree_code code, tree type, tree a, tree b);
  tree un(tree_code code, tree type, tree a);
  // An increment or decrement of lvalue by amount.
  tree inc(tree_code code, tree lvalue, int amount = 1);
  tree assign(tree lhs, tree rhs);
  tree ref(tree object, const char *field_name);
  tree deref(tree pointer);
  tree addr(tree object);
  tree elt(tree array_object, tree index);
  tree ll(int64_t value);
  tree str(const char *text);

  // One case of a table: what it builds and expands, and the listing of the
  // chain it leaves (stmt_test::StmtTest::listing).
  struct chain_case {
    const char *name;
    std::function<void()> run;
    const char *expected;
  };
  // Runs each case on a fresh insn chain (registers from 72, labels from
  // L1).  EXPR_EXPAND_PRINT=1 prints the listings instead of checking them.
  void run_cases(const std::vector<chain_case> &cases);

  // The value of exp, and the chain it emitted.
  rtx value(tree exp, rtx target = nullptr);
  // exp expanded as a statement (its value unused, the queue flushed).
  void stmt(tree exp);
};

} // namespace expr_test
