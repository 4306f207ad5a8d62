// Expression statements and statement expressions: the unused-value
// warnings, the access a volatile value forces, and the value a statement
// expression takes from its last statement.
#include "stmt-test-support.h"

#include "base/flags.h"
#include "expand/function.h"
#include "expand/stmt-internal.h"
#include "expand/stmt.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "tree/tree.h"

namespace stmt_test {
namespace {

struct ExprStmtTest : StmtTest {
  // The warnings one expression statement gives.
  std::string warnings_of(tree exp) {
    // The message text only grows while a test runs, so its length before the expansion marks
    // where this statement's own warnings start. That keeps an earlier row's warning from
    // satisfying a later one.
    std::string before = messages();
    expand_expr_stmt(exp);
    return messages().substr(before.size());
  }
};

TEST_F(ExprStmtTest, StatementWithNoEffect) {
  tree x = var("x", int_type);
  struct {
    const char *what;
    int warn_unused;
    int extra;
    tree exp;
    bool warns;
  } rows[] = {
      {"a variable under -Wunused", 1, 0, x, true},
      {"a constant under -W", 0, 1, cst(1), true},
      {"a variable without the options", 0, 0, x, false},
      {"a variable cast to void", 1, 1, build1(convert_expr, void_type_node, x), false},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.what);
    // Both options are set afresh in every row, so no row depends on what the one before it left
    // behind.
    warn_unused = row.warn_unused;
    extra_warnings = row.extra;
    std::string said = warnings_of(row.exp);
    // The comparison checks both ways: a row with warns false fails if the text does appear.
    EXPECT_EQ(said.find("statement with no effect") != std::string::npos, row.warns) << said;
  }
}

TEST_F(ExprStmtTest, ValueComputedIsNotUsed) {
  warn_unused = 1;
  tree x = var("x", int_type);
  // Marks the node it is given and returns that same node, so calls can nest inside the table.
  // Only that one node is marked, which is why an inner sum gets its own call.
  auto with_effects = [](tree t) {
    t->side_effects = 1;
    return t;
  };
  tree assign = with_effects(build(modify_expr, int_type, x, cst(1)));
  struct {
    const char *what;
    tree exp;
    bool warns;
  } rows[] = {
      {"variable plus call", with_effects(build(plus_expr, int_type, x, call("f"))), true},
      {"assignment, then a constant", with_effects(build(compound_expr, int_type, assign, cst(0))),
       false},
      {"call || call: the right operand, a call",
       with_effects(build(truth_orif_expr, int_type, call("f"), call("g"))), false},
      {"call || sum: the right operand, a sum",
       with_effects(build(truth_orif_expr, int_type, call("f"),
                          with_effects(build(plus_expr, int_type, x, call("g"))))),
       true},
      {"a call cast to int", with_effects(build1(nop_expr, uint_type, call("f"))), false},
      {"a sum cast to int",
       with_effects(
           build1(nop_expr, uint_type, with_effects(build(plus_expr, int_type, x, call("g"))))),
       true},
      // A saved expression is judged by what it saves, its operand 0.
      {"saved call", with_effects(build(save_expr_code, int_type, call("f"), nullptr, nullptr)),
       false},
      {"saved sum",
       with_effects(build(save_expr_code, int_type,
                          with_effects(build(plus_expr, int_type, x, call("g"))), call("h"),
                          nullptr)),
       true},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.what);
    // The checker is called directly here, not through expand_expr_stmt, so its return value can
    // be compared as well: 1 goes with a warning, 0 with silence.
    std::string before = messages();
    EXPECT_EQ(warn_if_unused_value(row.exp), row.warns ? 1 : 0);
    std::string said = messages().substr(before.size());
    EXPECT_EQ(said.find("value computed is not used") != std::string::npos, row.warns) << said;
  }
  // The no-warning mark on a compound expression.
  tree marked = with_effects(build(compound_expr, int_type, assign, x));
  // The right operand is now the bare variable x, not the constant of the table row, and the
  // marked expression must still give 0.
  marked->static_flag = 1;
  EXPECT_EQ(warn_if_unused_value(marked), 0);
  // A volatile variable read is an access, not a lost value.
  tree v = var("v", int_type);
  v->volatile_flag = 1;
  EXPECT_EQ(warn_if_unused_value(v), 0);
}

TEST_F(ExprStmtTest, VolatileValueIsLoaded) {
  tree p = var("p", int_type);
  tree deref = build1(indirect_ref, int_type, p);
  deref->volatile_flag = 1;
  deref->side_effects = 1;
  expand_expr_stmt(deref);
  // The variable p holds r72, so the load goes to the next pseudo, r73. Nothing reads r73; the
  // insn exists because the access itself must happen.
  EXPECT_EQ(listing(), "(set r73 (mem r72))\n");
}

TEST_F(ExprStmtTest, StatementExpressionValues) {
  tree x = var("x", int_type);
  struct {
    const char *what;
    int last; // 0 a variable, 1 a void call, 2 an empty statement
    tree expected_type;
  } rows[] = {
      {"ends with a variable", 0, int_type},
      {"ends with a void call", 1, void_type_node},
      {"ends with an empty statement", 2, void_type_node},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.what);
    // A new insn chain and an empty rtl_expr_chain for each row let the checks below see only this
    // row's insns and find its own t at the head of the chain.
    init_emit();
    rtl_expr_chain = nullptr;
    tree t = expand_start_stmt_expr();
    expand_start_bindings(0);
    clear_last_expr();
    // An int call comes first in every row, so a last statement that failed to replace its value
    // would show up in the type and value checks.
    expand_expr_stmt(call("before"));
    if (row.last == 0) {
      expand_expr_stmt(x);
    } else if (row.last == 1) {
      tree c = call("g");
      c->type = void_type_node;
      expand_expr_stmt(c);
    } else {
      // This stands for the empty statement: it drops the value of the call above, so the result
      // is void with const0_rtx.
      clear_last_expr();
    }
    expand_end_bindings(nullptr, 0, 0);
    // The closing of the block does not clear the value.
    EXPECT_EQ(expand_end_stmt_expr(t), t);
    EXPECT_EQ(t->type, row.expected_type);
    // Operand 1 of the rtl_expr holds the value and operand 0 its insns. For the row ending in x,
    // the value is the variable's own rtl, not a copy.
    rtx value = tree_operand_rtx(t, 1);
    if (row.last == 0)
      EXPECT_EQ(value, as_decl(x)->rtl);
    else
      EXPECT_EQ(value, const0_rtx);
    EXPECT_TRUE(t->side_effects);
    // The insns went into the rtl_expr's own sequence.
    EXPECT_EQ(listing(), "");
    ASSERT_NE(tree_operand_rtx(t, 0), nullptr);
    EXPECT_EQ(tree_value(rtl_expr_chain), t);
    EXPECT_EQ(stmt_state.expr_stmts_for_value, 0);
  }
}

TEST_F(ExprStmtTest, StatementsOfOtherKindsClearTheLastExpression) {
  tree x = var("x", int_type);
  expand_expr_stmt(x);
  EXPECT_EQ(stmt_state.last_expr_type, int_type);
  expand_start_cond(x, 0);
  expand_end_cond();
  EXPECT_EQ(stmt_state.last_expr_type, nullptr);
  // Sets the last expression again, so that the null seen after the asm comes from the asm and is
  // not left over from the condition.
  expand_expr_stmt(x);
  // The length 4 counts the three letters and the terminating null.
  expand_asm(build_string(4, "nop"));
  EXPECT_EQ(stmt_state.last_expr_type, nullptr);
}

TEST_F(ExprStmtTest, StatusSavedAndRestoredAroundANestedFunction) {
  tree x = var("x", int_type);
  expand_start_bindings(0);
  expand_start_loop(1);
  expand_expr_stmt(x);
  stmt_status saved{};
  save_stmt_status(&saved);
  // Starts the nested function with empty stacks. Its contour is opened and closed while the outer
  // state exists only in saved, so the save has to come first.
  init_stmt_for_function();
  EXPECT_EQ(stmt_state.nesting_stack, nullptr);
  expand_start_bindings(0);
  expand_end_bindings(nullptr, 0, 0);
  restore_stmt_status(&saved);
  // The two levels are the binding contour and the loop opened before the save.
  EXPECT_EQ(stmt_state.nesting_depth, 2);
  EXPECT_EQ(stmt_state.last_expr_type, int_type);
  EXPECT_NE(stmt_state.loop_stack, nullptr);
  // The constructs close in reverse order, loop before contour. Reaching an empty stack shows that
  // the restored entries are still linked and usable.
  expand_end_loop();
  expand_end_bindings(nullptr, 0, 0);
  EXPECT_EQ(stmt_state.nesting_stack, nullptr);
}

} // namespace
} // namespace stmt_test
