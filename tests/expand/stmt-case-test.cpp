// Collecting the cases of a switch: the ordered chain, the result codes the
// parser reports, the unreachable-code warning and the -Wswitch checks.
#include "stmt-test-support.h"

#include <chrono>
#include <utility>

#include "base/flags.h"
#include "expand/stmt-internal.h"
#include "expand/stmt.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "tree/lang-hooks.h"
#include "tree/tree.h"

namespace stmt_test {
namespace {

// Enters case values into open switches with pushcase and pushcase_range, then checks the result
// code, the recorded list and the warnings. Both functions take a conversion callback, and
// convert_case serves as one by forwarding to the front end's convert hook. The add helpers and
// chain work on the switch on top of stmt_state.case_stack, so chain may be called only between
// expand_start_case and expand_end_case. EnumCheckTest builds on the same fixture and runs a whole
// switch per call, returning only the messages that switch added.
tree convert_case(tree type, tree value) {
  return lang_hooks.convert(type, value);
}

struct CaseTest : StmtTest {
  tree x = nullptr;
  void SetUp() override {
    StmtTest::SetUp();
    x = var("x", int_type);
  }
  // The results seen in these tests are 0 for accepted, 1 for no switch to add to, 2 for a clash
  // with an earlier label, 3 for a value outside the index type, 4 for an empty range and 5 for a
  // case inside the scope of a variable-sized object. Without a label argument a fresh one is
  // made, and without dup the clashing label is dropped.
  int add(int32_t v, tree lab = nullptr, tree *dup = nullptr) {
    tree d = nullptr;
    return pushcase(cst(v), convert_case, lab ? lab : label(nullptr), dup ? dup : &d);
  }
  int add_range(int32_t lo, int32_t hi, tree lab = nullptr, tree *dup = nullptr) {
    tree d = nullptr;
    return pushcase_range(cst(lo), cst(hi), convert_case, lab ? lab : label(nullptr),
                          dup ? dup : &d);
  }
  std::string chain() {
    std::string s;
    // While the switch is open, its cases are linked through right alone, so following that one
    // pointer visits them in order.
    for (case_node *n = stmt_state.case_stack->data.case_stmt.cases; n; n = n->right) {
      s += std::to_string(static_cast<int32_t>(tree_int_cst_low(n->low)));
      // This compares nodes, not values: a single value uses one node for both bounds, and only a
      // true range prints its upper bound.
      if (n->high != n->low)
        s += ".." + std::to_string(static_cast<int32_t>(tree_int_cst_low(n->high)));
      s += " ";
    }
    return s;
  }
};

TEST_F(CaseTest, ValuesAndRangesFormAnAscendingChain) {
  expand_start_case(1, x, int_type, "switch statement");
  EXPECT_EQ(add(1), 0);
  EXPECT_EQ(add(3), 0);
  EXPECT_EQ(add(2), 0);
  EXPECT_EQ(add_range(10, 12), 0);
  EXPECT_EQ(add_range(5, 5), 0); // a single value
  EXPECT_EQ(add(-7), 0);
  EXPECT_EQ(chain(), "-7 1 2 3 5 10..12 ");
  // Four steps to the right of the head, past -7, 1, 2 and 3, is the node for 5. Although entered
  // as a range, it must share one node for both bounds, as a plain case does.
  case_node *five = stmt_state.case_stack->data.case_stmt.cases->right->right->right->right;
  EXPECT_EQ(five->low, five->high);
  expand_end_case(x);
}

TEST_F(CaseTest, ResultCodes) {
  expand_start_case(1, x, int_type, "switch statement");
  tree range_label = label(nullptr);
  tree dup = nullptr;
  EXPECT_EQ(add_range(1, 5, range_label), 0);
  // 3 lies inside 1..5, so it is refused, and dup receives the label of the range it ran into.
  EXPECT_EQ(add(3, nullptr, &dup), 2);
  EXPECT_EQ(dup, range_label);
  dup = nullptr;
  // One shared value is enough for a clash: 5..8 meets 1..5 only at 5.
  EXPECT_EQ(add_range(5, 8, nullptr, &dup), 2);
  EXPECT_EQ(dup, range_label);
  // The bounds are the wrong way round, so the range holds no value.
  EXPECT_EQ(add_range(7, 3), 4);
  tree first_default = label("d1");
  // A null value stands for the default label. A second one is refused as a duplicate, and dup
  // names the first.
  EXPECT_EQ(pushcase(nullptr, convert_case, first_default, &dup), 0);
  dup = nullptr;
  EXPECT_EQ(pushcase(nullptr, convert_case, label("d2"), &dup), 2);
  EXPECT_EQ(dup, first_default);
  // The refused cases left no trace, and the default is not kept in this chain.
  EXPECT_EQ(chain(), "1..5 ");
  expand_end_case(x);

  // Outside any switch, and inside a dummy switch.
  EXPECT_EQ(add(1), 1);
  EXPECT_EQ(add_range(1, 2), 1);
  // A dummy switch occupies the case stack but takes no cases, so the answer is the same as
  // outside any switch.
  expand_start_case_dummy();
  EXPECT_EQ(add(1), 1);
  expand_end_case_dummy();
  EXPECT_EQ(stmt_state.case_stack, nullptr);
}

TEST_F(CaseTest, ValueThatDoesNotFitTheIndexType) {
  // The index has a signed 8-bit type; the nominal type is int.
  tree c = var("c", schar_type);
  expand_start_case(1, c, int_type, "switch statement");
  // The index holds -128 to 127, so 300 and -129 fall outside although both fit the nominal int.
  // One bad bound spoils a range: 100..200 is refused even though 100 would fit.
  EXPECT_EQ(add(300), 3);
  EXPECT_EQ(add(-129), 3);
  EXPECT_EQ(add_range(100, 200), 3);
  EXPECT_EQ(add(127), 0);
  // A missing bound is the index type's own limit.
  tree d = nullptr;
  EXPECT_EQ(pushcase_range(nullptr, cst(-100), convert_case, label(nullptr), &d), 0);
  EXPECT_EQ(chain(), "-128..-100 127 ");
  expand_end_case(c);
}

TEST_F(CaseTest, ErroneousIndexRecordsNothing) {
  tree bad = var("bad", int_type);
  bad->type = error_mark_node;
  expand_start_case(1, bad, int_type, "switch statement");
  tree lab = label(nullptr);
  // The result is 0, so the caller sees no new error, yet neither the case nor its label is
  // recorded.
  EXPECT_EQ(add(1, lab), 0);
  EXPECT_EQ(stmt_state.case_stack->data.case_stmt.cases, nullptr);
  EXPECT_EQ(as_decl(lab)->rtl, nullptr); // not defined
  expand_end_case(bad);
  EXPECT_EQ(listing().find("jump"), std::string::npos);
}

TEST_F(CaseTest, CaseInsideABlockWithAVariableSizedObject) {
  expand_start_case(1, x, int_type, "switch statement");
  EXPECT_EQ(add(1), 0);
  expand_start_bindings(0);
  tree n = var("n", int_type);
  tree vla = build_decl(var_decl, get_identifier("a"), int_type);
  as_decl(vla)->mode = BLKmode;
  as_decl(vla)->size = n; // a size known only at run time
  as_decl(vla)->align = 32;
  expand_decl(vla);
  // A jump from the switch to this label would enter the block past the point where the object is
  // allocated. Once the block is closed, a case is accepted again.
  EXPECT_EQ(add(2), 5);
  expand_end_bindings(nullptr, 1, 0);
  EXPECT_EQ(add(3), 0);
  expand_end_case(x);
}

TEST_F(CaseTest, UnreachableCodeBeforeTheFirstCase) {
  struct {
    const char *what;
    int kind; // 0 nothing, 1 a call, 2 a label then a call, 3 a use
    bool warns;
  } rows[] = {
      {"nothing", 0, false},
      {"a call", 1, true},
      {"a label stops the scan", 2, false},
      {"a use is no code", 3, false},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.what);
    init_emit();
    init_stmt_for_function();
    // Messages carry over from row to row, so each row looks only at the text added after this
    // point.
    std::string before = messages();
    expand_start_case(1, x, int_type, "switch statement");
    if (row.kind == 2)
      expand_label(label("l"));
    if (row.kind == 1 || row.kind == 2)
      expand_expr_stmt(call("f"));
    if (row.kind == 3)
      emit_insn(gen_rtx(USE, VOIDmode, const0_rtx));
    // This first case label is what triggers the scan of the insns emitted since the switch was
    // opened.
    add(1);
    expand_end_case(x);
    std::string said = messages().substr(before.size());
    EXPECT_EQ(said.find("unreachable code at beginning of switch statement") != std::string::npos,
              row.warns)
        << said;
  }
  // With no case label at all the body is checked when the switch closes.
  std::string before = messages();
  init_emit();
  init_stmt_for_function();
  expand_start_case(1, x, int_type, "switch statement");
  expand_expr_stmt(call("f"));
  expand_end_case(x);
  EXPECT_NE(
      messages().substr(before.size()).find("unreachable code at beginning of switch statement"),
      std::string::npos);
}

// ---- -Wswitch --------------------------------------------------------------

struct EnumCheckTest : CaseTest {
  std::string check(tree type, std::initializer_list<std::pair<int32_t, int32_t>> cases,
                    bool with_default = false) {
    // The warning is turned on here on every call, so a test that wants it off has to build its
    // switch by hand.
    warn_switch = 1;
    init_emit();
    init_stmt_for_function();
    // As the C front end does: the index promoted to int, the enumerated
    // type kept on the index as written.
    tree e = var("e", int_type);
    tree orig = var("orig", type);
    std::string before = messages();
    expand_start_case(1, e, int_type, "switch statement");
    for (auto [lo, hi] : cases) {
      tree d = nullptr;
      int r = lo == hi ? pushcase(cst(lo), convert_case, label(nullptr), &d)
                       : pushcase_range(cst(lo), cst(hi), convert_case, label(nullptr), &d);
      // A case that was refused would make the later warnings meaningless, so the values passed in
      // must not overlap.
      EXPECT_EQ(r, 0);
    }
    if (with_default) {
      tree d = nullptr;
      pushcase(nullptr, convert_case, label(nullptr), &d);
    }
    // The closing call gets the variable of the enumerated type, not the int one given at the
    // start; the enumerators to check against come from it.
    expand_end_case(orig);
    return messages().substr(before.size());
  }
};

TEST_F(EnumCheckTest, MissingEnumeratorsAndForeignValues) {
  tree abc = enum_type("abc", {{"A", 0}, {"B", 1}, {"C", 2}});
  // 0 and 2 cover A and C, so only B, whose value is 1, should be named.
  std::string said = check(abc, {{0, 0}, {2, 2}});
  EXPECT_NE(said.find("enumeration value `B' not handled in switch"), std::string::npos) << said;
  EXPECT_EQ(said.find("`A'"), std::string::npos) << said;
  EXPECT_EQ(said.find("`C'"), std::string::npos) << said;
  // A default label: no check at all.
  EXPECT_EQ(check(abc, {{0, 0}, {7, 7}}, true), "");
  said = check(abc, {{0, 0}, {1, 1}, {2, 2}, {7, 7}});
  EXPECT_NE(said.find("case value `7' not in enumerated type `abc'"), std::string::npos) << said;
  EXPECT_EQ(said.find("not handled"), std::string::npos) << said;
  // An unnamed enumeration; the bounds of a range are checked each.
  tree anon = enum_type(nullptr, {{"P", 0}, {"Q", 1}});
  // The lower bound -3 is foreign and the upper bound 1 is Q. The newline in the text looked for
  // shows that no type name follows when the enumeration has none.
  said = check(anon, {{-3, 1}});
  EXPECT_NE(said.find("case value `-3' not in enumerated type\n"), std::string::npos) << said;
  EXPECT_EQ(said.find("`1'"), std::string::npos) << said;
  // Without -Wswitch nothing is said.
  warn_switch = 0;
  init_emit();
  init_stmt_for_function();
  std::string before = messages();
  tree e = var("e", abc);
  expand_start_case(1, e, abc, "switch statement");
  // 7 is foreign and A, B and C are all missing, so with the warning on this switch would draw
  // both kinds of message.
  add(7);
  warn_switch = 0;
  expand_end_case(e);
  EXPECT_EQ(messages().substr(before.size()), "");
}

TEST_F(EnumCheckTest, SparseAndRepeatedEnumerators) {
  // 1, 4, 9: increasing but not consecutive.
  tree sparse = enum_type("s", {{"A", 1}, {"B", 4}, {"C", 9}});
  std::string said = check(sparse, {{1, 1}, {9, 9}});
  EXPECT_NE(said.find("enumeration value `B' not handled in switch"), std::string::npos) << said;
  // 5 lies between the enumerators 4 and 9, so being within the overall span is not enough to
  // count as a member.
  said = check(sparse, {{1, 1}, {5, 5}, {9, 9}});
  EXPECT_NE(said.find("enumeration value `B' not handled in switch"), std::string::npos) << said;
  EXPECT_NE(said.find("case value `5' not in enumerated type `s'"), std::string::npos) << said;
  // Two enumerators with one value: one case covers both.
  tree twice = enum_type("t", {{"X", 3}, {"Y", 1}, {"Z", 3}});
  said = check(twice, {{1, 1}, {3, 3}});
  EXPECT_EQ(said.find("not handled"), std::string::npos) << said;
  // With 3 gone, X and Z are reported separately although they share that value.
  said = check(twice, {{1, 1}});
  EXPECT_NE(said.find("`X' not handled"), std::string::npos) << said;
  EXPECT_NE(said.find("`Z' not handled"), std::string::npos) << said;
}

TEST_F(EnumCheckTest, AHugeRangeIsNotWalkedValueByValue) {
  tree dense = enum_type("d", {{"A", 0}, {"B", 1}, {"C", 2}});
  tree sparse = enum_type("s", {{"A", 0}, {"B", 1}, {"C", 5}, {"D", 2000000001}});
  auto start = std::chrono::steady_clock::now();
  // The range has about two thousand million values, so a step for each would overrun the time
  // limit; the check has to work from the bounds. The range covers A, B and C, and its upper bound
  // is a foreign value.
  std::string dense_said = check(dense, {{0, 2000000000}});
  std::string sparse_said = check(sparse, {{0, 2000000000}});
  auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_LT(elapsed, std::chrono::seconds(2));
  EXPECT_EQ(dense_said.find("not handled"), std::string::npos) << dense_said;
  EXPECT_NE(dense_said.find("case value `2000000000' not in enumerated type `d'"),
            std::string::npos)
      << dense_said;
  // D is 2000000001, one past the end of the range, and so is missing, whereas C at 5 is inside
  // it.
  EXPECT_NE(sparse_said.find("enumeration value `D' not handled in switch"), std::string::npos)
      << sparse_said;
  EXPECT_EQ(sparse_said.find("`C' not handled"), std::string::npos) << sparse_said;
}

TEST_F(EnumCheckTest, CountsOfPossibleValues) {
  // Starting at -1 shows that the call really writes the variable.
  int sparseness = -1;
  EXPECT_EQ(all_cases_count(bool_type, &sparseness), 2);
  EXPECT_EQ(all_cases_count(schar_type, &sparseness), 256);
  EXPECT_EQ(sparseness, 0);
  // An int has 2 to the power 32 values, one more than a 32-bit low word can hold.
  EXPECT_EQ(all_cases_count(int_type, &sparseness), -2); // does not fit the low word
  EXPECT_EQ(all_cases_count(enum_type("e", {{"A", 3}, {"B", 4}}), &sparseness), 2);
  EXPECT_EQ(sparseness, 0);
  // The count does not depend on the order of the enumerators, but sparseness does: 3 then 4
  // leaves it at 0, and 4 then 3 sets it to 2.
  EXPECT_EQ(all_cases_count(enum_type("e", {{"A", 4}, {"B", 3}}), &sparseness), 2);
  EXPECT_EQ(sparseness, 2);
  tree open = make_node(integer_type);
  // A type without bounds has no count at all, which is kept apart from a count that is too large.
  EXPECT_EQ(all_cases_count(open, &sparseness), -1);
}

} // namespace
} // namespace stmt_test
