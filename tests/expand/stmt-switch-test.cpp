// Switch dispatch: the strategy chosen for each shape of cases, the jump
// table, the decision tree and its bounds, and the moved dispatch code.
#include "stmt-test-support.h"

#include <initializer_list>

#include "base/flags.h"
#include "expand/stmt-internal.h"
#include "expand/stmt.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "tree/lang-hooks.h"
#include "tree/tree.h"

namespace stmt_test {
namespace {

tree convert_case(tree type, tree value) {
  return lang_hooks.convert(type, value);
}

struct case_row {
  int32_t low;
  int32_t high; // equal to low for a single value
  int body;     // cases with the same body share their code
};

struct SwitchTest : StmtTest {
  tree index = nullptr;

  // Opens a switch on index, records the cases (each with its own label,
  // followed by a call of body<n> unless the next case shares the body),
  // and closes it.
  void expand_switch(tree index_expr, std::initializer_list<case_row> cases,
                     bool with_default = false) {
    index = index_expr;
    expand_start_case(1, index_expr, int_type, "switch statement");
    const case_row *prev = nullptr;
    for (const case_row &c : cases) {
      if (prev && prev->body != c.body)
        expand_expr_stmt(call(("body" + std::to_string(prev->body)).c_str()));
      tree lab = label(nullptr);
      tree dup = nullptr;
      int r = c.low == c.high
                  ? pushcase(cst(c.low, index_expr->type), convert_case, lab, &dup)
                  : pushcase_range(cst(c.low, index_expr->type), cst(c.high, index_expr->type),
                                   convert_case, lab, &dup);
      EXPECT_EQ(r, 0);
      prev = &c;
    }
    if (prev)
      expand_expr_stmt(call(("body" + std::to_string(prev->body)).c_str()));
    if (with_default) {
      tree dup = nullptr;
      EXPECT_EQ(pushcase(nullptr, convert_case, label(nullptr), &dup), 0);
      expand_expr_stmt(call("dflt"));
    }
    expand_end_case(index_expr);
  }

  int count_code(rtx_code code) {
    int n = 0;
    for (rtx insn = get_insns(); insn; insn = insn_next(insn))
      if (get_code(insn) == JUMP_INSN && get_code(insn_pattern(insn)) == code)
        n++;
    return n;
  }
  // Conditional jumps in the chain.
  int branches() {
    int n = 0;
    for (rtx insn = get_insns(); insn; insn = insn_next(insn)) {
      if (get_code(insn) != JUMP_INSN)
        continue;
      rtx body = insn_pattern(insn);
      if (get_code(body) == SET && get_code(set_src(body)) == IF_THEN_ELSE)
        n++;
    }
    return n;
  }
  // The casesi expander's jump through the table: (set pc (mem (plus (mult
  // index 4) (label_ref table)))).
  bool has_casesi() {
    for (rtx insn = get_insns(); insn; insn = insn_next(insn))
      if (get_code(insn) == JUMP_INSN && get_code(insn_pattern(insn)) == PARALLEL &&
          dump_line(insn_pattern(insn)).find("(mult:SI") != std::string::npos)
        return true;
    return false;
  }
  int table_entries() {
    for (rtx insn = get_insns(); insn; insn = insn_next(insn))
      if (get_code(insn) == JUMP_INSN && get_code(insn_pattern(insn)) == ADDR_VEC)
        return xveclen(insn_pattern(insn), 0);
    return -1;
  }
};

TEST_F(SwitchTest, TenDenseCasesMakeAJumpTableBeforeTheBody) {
  expand_switch(var("x", int_type), {{0, 0, 0},
                                     {1, 1, 1},
                                     {2, 2, 2},
                                     {3, 3, 3},
                                     {4, 4, 4},
                                     {5, 5, 5},
                                     {6, 6, 6},
                                     {7, 7, 7},
                                     {8, 8, 8},
                                     {9, 9, 9}});
  EXPECT_EQ(table_entries(), 10);
  std::string text = listing();
  // The range check and the table jump come first, then the table, then the
  // body; the default label (no default case) after the body.  One unsigned
  // test (x > 9 as not x < 10) sends what is out of range to the default.
  EXPECT_EQ(text.find("(set r73 (ltu r72 10))\n"
                      "jump (set pc (if_then_else (ne r73 0) pc L1))\n"),
            0u)
      << text;
  // The table jump (its register depends on how the entry address was
  // computed), then the table.
  size_t jump = text.find("jump (parallel (set pc r");
  ASSERT_NE(jump, std::string::npos) << text;
  EXPECT_NE(text.find(") (use L2))\n"
                      "barrier\n"
                      "L2:\n"
                      "jump (addr_vec L3 L4 L5 L6 L7 L8 L9 L10 L11 L12)\n"
                      "barrier\n"
                      "L3:\n",
                      jump),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("call (parallel (set r2 (call (mem body9) 16)) (clobber r31))\nL1:\nL13:\n"),
            std::string::npos)
      << text;

  init_emit();
  init_stmt_for_function();
  flag_pic = 1;
  expand_switch(var("x", int_type), {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}});
  EXPECT_EQ(count_code(ADDR_DIFF_VEC), 1);
  EXPECT_EQ(count_code(ADDR_VEC), 0);
}

TEST_F(SwitchTest, TableHolesGoToTheDefaultAndTheIndexIsBiasedByTheMinimum) {
  expand_switch(var("x", int_type), {{-2, -2, 1}, {-1, -1, 2}, {1, 1, 3}, {2, 2, 4}, {3, 3, 5}});
  ASSERT_EQ(table_entries(), 6);
  rtx table = nullptr;
  rtx range_check = nullptr;
  for (rtx insn = get_insns(); insn; insn = insn_next(insn)) {
    if (get_code(insn) != JUMP_INSN)
      continue;
    rtx body = insn_pattern(insn);
    if (get_code(body) == ADDR_VEC)
      table = body;
    else if (!range_check && get_code(body) == SET && get_code(set_src(body)) == IF_THEN_ELSE)
      range_check = body;
  }
  ASSERT_NE(range_check, nullptr);
  // The branch to the default label (the range check may be inverted).
  rtx arm = xexp(set_src(range_check), 1);
  if (get_code(arm) != LABEL_REF)
    arm = xexp(set_src(range_check), 2);
  rtx default_label = label_ref_label(arm);
  // Entry 2 stands for the value 0, which has no case.
  EXPECT_EQ(label_ref_label(xvecexp(table, 0, 2)), default_label);
  for (int i : {0, 1, 3, 4, 5})
    EXPECT_NE(label_ref_label(xvecexp(table, 0, i)), default_label) << i;
  // The index is x - (-2), checked against the range 5 (as not below 6).
  EXPECT_EQ(listing().find("(set r73 (plus r72 2))\n(set r74 (ltu r73 6))\n"), 0u) << listing();
}

TEST_F(SwitchTest, StrategyByCountAndDensity) {
  struct {
    const char *what;
    int embedded_pic;
    std::initializer_list<case_row> cases;
    bool table;
    bool casesi;
  } rows[] = {
      {"four cases", 0, {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}}, false, false},
      {"four cases, embedded pic", 1, {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}}, false, true},
      {"three far apart", 0, {{1, 1, 1}, {1000, 1000, 2}, {2000, 2000, 3}}, false, false},
      {"five over 0..60",
       0,
       {{0, 0, 1}, {15, 15, 2}, {30, 30, 3}, {45, 45, 4}, {60, 60, 5}},
       false,
       false},
      {"five over 0..50",
       0,
       {{0, 0, 1}, {12, 12, 2}, {25, 25, 3}, {37, 37, 4}, {50, 50, 5}},
       true,
       false},
      {"a range counts twice", 0, {{1, 1, 1}, {3, 5, 2}, {9, 9, 3}}, false, false},
      {"two ranges, count 4", 0, {{1, 2, 1}, {5, 6, 2}}, false, false},
      {"two ranges and a value, count 5", 0, {{1, 2, 1}, {5, 6, 2}, {8, 8, 3}}, true, false},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.what);
    init_emit();
    init_stmt_for_function();
    target_flags = row.embedded_pic ? 0x4000 : 0;
    expand_switch(var("x", int_type), row.cases);
    EXPECT_EQ(table_entries() > 0 || count_code(ADDR_DIFF_VEC) > 0, row.table || row.casesi)
        << listing();
    EXPECT_EQ(has_casesi(), row.casesi) << listing();
  }
}

TEST_F(SwitchTest, GroupedCasesMakeOneRangeOfTwoCompares) {
  // case 0: case 1 ... 100: one body.
  expand_switch(var("x", int_type), {{0, 0, 1}, {1, 100, 1}});
  EXPECT_EQ(table_entries(), -1);
  EXPECT_EQ(branches(), 2) << listing();
}

TEST_F(SwitchTest, ConstantIndexJumpsStraightToItsCase) {
  // Many dense cases, yet a constant index: one jump and no compares.
  expand_switch(cst(3), {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}, {6, 6, 6}});
  EXPECT_EQ(branches(), 0);
  EXPECT_EQ(table_entries(), -1);
  std::string text = listing();
  // The jump reaches the label just before body3's code (the third case).
  EXPECT_EQ(text.find("jump (set pc L1)\nbarrier\n"), 0u) << text;
  EXPECT_NE(text.find("L1:\ncall (parallel (set r2 (call (mem body3) 16)) (clobber r31))"),
            std::string::npos)
      << text;

  init_emit();
  init_stmt_for_function();
  expand_switch(cst(42), {{1, 1, 1}, {2, 2, 2}}, true);
  text = listing();
  EXPECT_EQ(text.find("jump (set pc L1)\nbarrier\n"), 0u) << text;
  EXPECT_NE(text.find("L1:\ncall (parallel (set r2 (call (mem dflt) 16)) (clobber r31))"),
            std::string::npos)
      << text;
}

TEST_F(SwitchTest, OnlyADefaultJumpsToIt) {
  expand_switch(var("x", int_type), {}, true);
  EXPECT_EQ(listing(), "jump (set pc L1)\n"
                       "barrier\n"
                       "L1:\n"
                       "call (parallel (set r2 (call (mem dflt) 16)) (clobber r31))\n"
                       "L2:\n");
}

TEST_F(SwitchTest, LeafRangeUpToTheTypeMaximumNeedsNoUpperCompare) {
  // case 1: case 10 ... UINT_MAX: on an unsigned index.
  tree x = var("u", uint_type);
  expand_start_case(1, x, uint_type, "switch statement");
  tree dup = nullptr;
  EXPECT_EQ(pushcase(cst(1, uint_type), convert_case, label(nullptr), &dup), 0);
  expand_expr_stmt(call("one"));
  EXPECT_EQ(pushcase_range(cst(10, uint_type), nullptr, convert_case, label(nullptr), &dup), 0);
  expand_expr_stmt(call("many"));
  expand_end_case(x);
  std::string text = listing();
  // Equality with 1, below 1 to the default, below 10 to the default, then
  // the range: never a compare above.
  EXPECT_EQ(branches(), 3) << text;
  EXPECT_EQ(text.find("gtu"), std::string::npos) << text;
  EXPECT_EQ(text.find(" gt "), std::string::npos) << text;
}

// The value of the first case compared in the dispatch: the root of the
// decision tree.
std::string first_compared_value(const std::string &text) {
  size_t best = std::string::npos;
  std::string value;
  for (const char *v : {" 10)", " 97)", " 98)", " 99)", " 100)", " 101)"}) {
    size_t at = text.find(v);
    if (at < best) {
      best = at;
      value = v;
    }
  }
  return value;
}

TEST_F(SwitchTest, TextValuesBalanceByCharacterCost) {
  // '\n', 'a' .. 'e': by cost the root is 'c' (2 + 16 + 16 of 82 before
  // it); counting tests alone it would be 'b'.
  auto text_switch = [&](tree type, tree orig_type) {
    init_emit();
    init_stmt_for_function();
    tree x = var("c", type);
    tree orig = var("o", orig_type);
    expand_start_case(1, x, type, "switch statement");
    int body = 0;
    for (int v : {'\n', 'a', 'b', 'c', 'd', 'e'}) {
      tree dup = nullptr;
      pushcase(cst(v, type), convert_case, label(nullptr), &dup);
      expand_expr_stmt(call(("body" + std::to_string(body++)).c_str()));
    }
    expand_end_case(orig);
    return first_compared_value(listing());
  };
  EXPECT_EQ(text_switch(int_type, int_type), " 99)");
  // An enumerated index type never weighs by character cost.
  tree e = enum_type("letters",
                     {{"NL", '\n'}, {"A", 'a'}, {"B", 'b'}, {"C", 'c'}, {"D", 'd'}, {"E", 'e'}});
  EXPECT_EQ(text_switch(int_type, e), " 98)");
}

TEST_F(SwitchTest, NonTextValueClearsTheCostWeighting) {
  for (int odd : {200, 1}) {
    SCOPED_TRACE(odd);
    init_emit();
    init_stmt_for_function();
    tree x = var("c", int_type);
    expand_start_case(1, x, int_type, "switch statement");
    int body = 0;
    std::vector<int> values = {'a', 'b', 'c', 'd', 'e'};
    values.insert(odd == 1 ? values.begin() : values.end(), odd);
    for (int v : values) {
      tree dup = nullptr;
      pushcase(cst(v), convert_case, label(nullptr), &dup);
      expand_expr_stmt(call(("body" + std::to_string(body++)).c_str()));
    }
    expand_end_case(x);
    // Six nodes, no ranges: the count split is the third node.
    std::string root = odd == 1 ? " 98)" : " 99)";
    EXPECT_EQ(first_compared_value(listing()), root) << listing();
  }
}

TEST_F(SwitchTest, DispatchMovesToTheStartAndTheExitLabelCloses) {
  tree x = var("x", int_type);
  emit_insn(gen_rtx(USE, VOIDmode, const1_rtx));
  expand_start_case(1, x, int_type, "switch statement");
  tree dup = nullptr;
  pushcase(cst(1), convert_case, label(nullptr), &dup);
  EXPECT_EQ(expand_exit_something(), 1);
  expand_end_case(x);
  EXPECT_EQ(stmt_state.case_stack, nullptr);
  std::string text = listing();
  // The insn before the switch, then its dispatch (an equality test and
  // the jump to the default), then the body, the default and exit labels.
  EXPECT_EQ(text.find("(use 1)\n"), 0u) << text;
  EXPECT_NE(text.find("L1:\njump (set pc L3)\nbarrier\nL2:\nL3:\n"), std::string::npos) << text;
}

} // namespace
} // namespace stmt_test
