// Type codes, the per-mode maps, the conversion search and the operator
// tables.

#include <gtest/gtest.h>

#include <vector>

#include "bytecode/bc-emit.h"
#include "bytecode/bc-optab.h"
#include "bytecode/bc-typecd.h"
#include "base/state-reset.h"

namespace {

// Checks the bytecode layer's type codes from both ends: the maps from machine modes to codes and
// opcodes, and the operator tables that pick an opcode from operand codes. Between them lies the
// conversion search, tested first as a table of rows, then by whole recipes, then by the filter
// that accepts or refuses one more step on a path. Most tests walk a local table of cases in one
// loop. The search results are cached for the run, so the fixture resets the run state around each
// test and fills the tables again before it.
struct BytecodeTypeCodeTest : testing::Test {
  void SetUp() override {
    reset_run_state();
    bc_initialize();
  }
  // The conversion recipes found here live for the run: the next test must
  // not find them.
  void TearDown() override { reset_run_state(); }
};

TEST_F(BytecodeTypeCodeTest, ModesMapToCodesAndOpcodes) {
  struct row {
    machine_mode mode;
    int signed_code, unsigned_code, load, store;
  };
  // VOIDmode shares SImode's row. The float and pointer modes have no separate unsigned code, so
  // both code columns agree there. BLKmode loads as a pointer, but its 0 in the store column says
  // that no store opcode exists for it.
  const row rows[] = {
      {QImode, bc_code_QI, bc_code_QU, bc_op_load_QI, bc_op_store_QI},
      {HImode, bc_code_HI, bc_code_HU, bc_op_load_HI, bc_op_store_HI},
      {SImode, bc_code_SI, bc_code_SU, bc_op_load_SI, bc_op_store_SI},
      {VOIDmode, bc_code_SI, bc_code_SU, bc_op_load_SI, bc_op_store_SI},
      {DImode, bc_code_DI, bc_code_DU, bc_op_load_DI, bc_op_store_DI},
      {SFmode, bc_code_SF, bc_code_SF, bc_op_load_SF, bc_op_store_SF},
      {DFmode, bc_code_DF, bc_code_DF, bc_op_load_DF, bc_op_store_DF},
      {PSImode, bc_code_P, bc_code_P, bc_op_load_P, bc_op_store_P},
      {BLKmode, bc_code_P, bc_code_P, bc_op_load_P, 0},
  };
  for (const row &r : rows) {
    EXPECT_EQ(preferred_typecode(r.mode, 0), r.signed_code) << mode_name[r.mode];
    EXPECT_EQ(preferred_typecode(r.mode, 1), r.unsigned_code) << mode_name[r.mode];
    EXPECT_EQ(mode_to_load_map[r.mode], r.load) << mode_name[r.mode];
    EXPECT_EQ(mode_to_store_map[r.mode], r.store) << mode_name[r.mode];
  }
  EXPECT_EQ(mode_to_const_map[SImode], bc_op_const_SI);
  EXPECT_EQ(mode_to_const_map[BLKmode], bc_op_const_P);
  // A zero entry means the mode has no opcode in that map. For XFmode, preferred_typecode goes
  // further and aborts instead of returning a fallback code.
  EXPECT_EQ(mode_to_load_map[XFmode], 0);
  EXPECT_EQ(typecode_mode[bc_code_P], PSImode);
  EXPECT_EQ(typecode_mode[bc_code_T], SImode);
  EXPECT_DEATH(preferred_typecode(XFmode, 0), "");
  EXPECT_DEATH(preferred_typecode(CCmode, 0), "");
}

TEST_F(BytecodeTypeCodeTest, ConversionRowsUseEveryConversionOpcode) {
  EXPECT_EQ(conversion_info_count, 59);
  std::vector<int> uses(bc_opcode_count);
  int free_steps = 0;
  for (int i = 0; i < conversion_info_count; i++) {
    const bc_conversion_row &r = conversion_info[i];
    if (r.opcode < 0) {
      free_steps++;
      EXPECT_EQ(r.cost, 1);
      continue;
    }
    // The range is asserted before the opcode is used as an index, so a stray value ends the test
    // instead of writing outside the vector.
    ASSERT_GE(r.opcode, 36);
    ASSERT_LE(r.opcode, 84);
    uses[r.opcode]++;
  }
  // The totals tie together: opcodes 36 to 84 are 49 values, one of them is used twice, which
  // makes 50 rows, and the 9 steps without an opcode bring the count to 59.
  EXPECT_EQ(free_steps, 9);
  for (int op = 36; op <= 84; op++)
    EXPECT_EQ(uses[op], op == bc_op_conv_SI_QI ? 2 : 1) << op;
}

struct recipe_case {
  bc_typecode from, to;
  std::vector<int> opcodes;
  int cost;
};

TEST_F(BytecodeTypeCodeTest, ConversionSearchFindsTheCheapestChain) {
  // Costs add up along the chain, and a step without an opcode still costs 1. So T to DF costs 5
  // where SI to DF costs 4, although both emit the same single opcode. SI to DU costs 3, which is
  // 2 for conv_SI_DI and 1 for the free step from DI to DU.
  const recipe_case cases[] = {
      {bc_code_SI, bc_code_SI, {}, 0},
      {bc_code_SI, bc_code_SU, {}, 1},
      {bc_code_SI, bc_code_DF, {bc_op_conv_SI_DF}, 4},
      {bc_code_QI, bc_code_DI, {bc_op_conv_QI_SI, bc_op_conv_SI_DI}, 4},
      {bc_code_QU, bc_code_DU, {bc_op_conv_QU_SU, bc_op_conv_SU_DU}, 4},
      {bc_code_DF, bc_code_QI, {bc_op_conv_DF_SI, bc_op_conv_SI_QI}, 12},
      {bc_code_DI, bc_code_QI, {bc_op_conv_DI_SI, bc_op_conv_SI_QI}, 16},
      {bc_code_T, bc_code_DF, {bc_op_conv_SI_DF}, 5},
      {bc_code_P, bc_code_DI, {bc_op_conv_P_SI, bc_op_conv_SI_DI}, 4},
      {bc_code_SF, bc_code_XF, {bc_op_conv_SF_DF, bc_op_conv_DF_XF}, 4},
      {bc_code_XF, bc_code_SF, {bc_op_conv_XF_DF, bc_op_conv_DF_SF}, 16},
      {bc_code_HU, bc_code_T, {bc_op_conv_HU_SU, bc_op_conv_SI_T}, 5},
      {bc_code_QI, bc_code_P, {bc_op_conv_QI_SI, bc_op_conv_SI_P}, 4},
      // Widening after a change of signedness is refused: SI, DI, DU.
      {bc_code_SI, bc_code_DU, {bc_op_conv_SI_DI}, 3},
  };
  for (const recipe_case &c : cases) {
    bc_conversion_recipe r = deduce_conversion(c.from, c.to);
    EXPECT_EQ(r.opcodes, c.opcodes) << int(c.from) << " -> " << int(c.to);
    EXPECT_EQ(r.cost, c.cost) << int(c.from) << " -> " << int(c.to);
  }
}

// A path of codes as the search builds it.
struct path {
  // Each step points at the one before it inside this same vector. The constructor must reserve
  // the full size first, since a reallocation during push_back would leave those pointers
  // dangling. Pass a path by reference: a copied vector would still point into the original one.
  std::vector<bc_conversion_step> steps;
  explicit path(std::initializer_list<bc_typecode> codes) {
    steps.reserve(codes.size());
    for (bc_typecode c : codes)
      steps.push_back({0, c, 0, steps.empty() ? nullptr : &steps.back()});
  }
  const bc_conversion_step *last() const { return &steps.back(); }
};

// Asks whether the path may be extended by a step between the two codes. The candidate has opcode
// 0 and cost 1 in each call, so a differing verdict comes from the codes alone. The from code must
// be the one the path ends in.
int reasonable(bc_typecode from, bc_typecode to, const path &p) {
  return conversion_reasonable_p({0, from, to, 1}, p.last());
}

TEST_F(BytecodeTypeCodeTest, SearchRejectsPathsThatWanderOrMixDirections) {
  // A code is never visited twice.
  EXPECT_EQ(reasonable(bc_code_SU, bc_code_SI, path{bc_code_SI, bc_code_SU}), 0);
  // Integer to float and back.
  EXPECT_EQ(reasonable(bc_code_DF, bc_code_DI, path{bc_code_SI, bc_code_DF}), 0);
  EXPECT_EQ(reasonable(bc_code_DF, bc_code_XF, path{bc_code_SI, bc_code_DF}), 1);
  // A widening after a change of signedness.
  EXPECT_EQ(reasonable(bc_code_QU, bc_code_HU, path{bc_code_QI, bc_code_QU}), 0);
  EXPECT_EQ(reasonable(bc_code_QU, bc_code_HU, path{bc_code_QU}), 1);
  // Narrowing, then widening again (and the other way round).
  EXPECT_EQ(reasonable(bc_code_QI, bc_code_HI, path{bc_code_SI, bc_code_QI}), 0);
  EXPECT_EQ(reasonable(bc_code_SI, bc_code_QI, path{bc_code_HI, bc_code_SI}), 0);
  EXPECT_EQ(reasonable(bc_code_HI, bc_code_SI, path{bc_code_QI, bc_code_HI}), 1);
  // A truth value is an end, never a way between two other codes.
  EXPECT_EQ(reasonable(bc_code_T, bc_code_SI, path{bc_code_DF, bc_code_T}), 0);
  EXPECT_EQ(reasonable(bc_code_T, bc_code_SI, path{bc_code_T}), 1);
  // Steps between codes of one size do not decide the direction.
  EXPECT_EQ(reasonable(bc_code_SU, bc_code_DU, path{bc_code_QU, bc_code_SU}), 1);
  EXPECT_EQ(reasonable(bc_code_P, bc_code_SI, path{bc_code_T, bc_code_P}), 1);
}

TEST_F(BytecodeTypeCodeTest, RecipesAreCachedPerPair) {
  const bc_conversion_recipe &first = bc_conversion_recipe_for(bc_code_SI, bc_code_DF);
  EXPECT_TRUE(first.known);
  EXPECT_EQ(&bc_conversion_recipe_for(bc_code_SI, bc_code_DF), &first);
  // Emission uses the cached recipe, not a new search.
  const_cast<bc_conversion_recipe &>(first).opcodes = {bc_op_ret};
  bc_begin_function("f");
  emit_typecode_conversion(bc_code_SI, bc_code_DF);
  emit_typecode_conversion(bc_code_SI, bc_code_SI);
  // One byte in total: the first conversion emits the planted opcode, and the conversion of SI to
  // itself adds nothing.
  ASSERT_EQ(bc_function.bytecode->size, 1);
  EXPECT_EQ(bc_function.bytecode->data[0], bc_op_ret);
}

struct binary_case {
  const bc_binary_optab *table;
  bc_typecode c0, c1, result;
  int opcode;
};

TEST_F(BytecodeTypeCodeTest, OperatorRowsAreChosenByConversionCost) {
  // Plus on SU picks the SI opcode, as the signedness does not change the sum's bits, while
  // modulus, right shift and less-than have SU opcodes of their own. Comparisons give SI whatever
  // they compare, and QI operands are compared in SI.
  const binary_case cases[] = {
      {&optab_plus_expr, bc_code_SI, bc_code_SI, bc_code_SI, bc_op_plus_SI},
      {&optab_plus_expr, bc_code_SU, bc_code_SU, bc_code_SU, bc_op_plus_SI},
      // int + double is done in double.
      {&optab_plus_expr, bc_code_SI, bc_code_DF, bc_code_DF, bc_op_plus_DF},
      {&optab_plus_expr, bc_code_DF, bc_code_SI, bc_code_DF, bc_op_plus_DF},
      {&optab_plus_expr, bc_code_P, bc_code_SI, bc_code_P, bc_op_plus_P},
      {&optab_minus_expr, bc_code_P, bc_code_P, bc_code_SI, bc_op_minus_P},
      {&optab_mult_expr, bc_code_DU, bc_code_DU, bc_code_DU, bc_op_mult_DU},
      {&optab_trunc_mod_expr, bc_code_SU, bc_code_SU, bc_code_SU, bc_op_mod_SU},
      {&optab_rdiv_expr, bc_code_SF, bc_code_SF, bc_code_SF, bc_op_div_SF},
      {&optab_lshift_expr, bc_code_DI, bc_code_SI, bc_code_DI, bc_op_lshift_DI},
      {&optab_rshift_expr, bc_code_SU, bc_code_SU, bc_code_SU, bc_op_rshift_SU},
      {&optab_lt_expr, bc_code_SU, bc_code_SU, bc_code_SI, bc_op_lt_SU},
      {&optab_eq_expr, bc_code_DF, bc_code_DF, bc_code_SI, bc_op_eq_DF},
      {&optab_ne_expr, bc_code_QI, bc_code_QI, bc_code_SI, bc_op_ne_SI},
      {&optab_truth_and_expr, bc_code_T, bc_code_T, bc_code_SI, bc_op_and_SI},
      {&optab_truth_or_expr, bc_code_SI, bc_code_SI, bc_code_SI, bc_op_ior_SI},
  };
  for (const binary_case &c : cases)
    EXPECT_EQ(bc_choose_binary_row(*c.table, c.c0, c.c1, c.result).opcode, c.opcode) << c.opcode;
  EXPECT_EQ(bc_choose_unary_row(optab_negate_expr, bc_code_DF, bc_code_DF).opcode, bc_op_neg_DF);
  // No row works on HU directly, so the operand is converted and the SI opcode is chosen.
  EXPECT_EQ(bc_choose_unary_row(optab_bit_not_expr, bc_code_HU, bc_code_HU).opcode, bc_op_not_SI);
  EXPECT_EQ(bc_choose_unary_row(optab_truth_not_expr, bc_code_SI, bc_code_SI).opcode, bc_op_not_T);
  // The tables end where the next begins.
  EXPECT_EQ(optab_plus_expr.count, 6);
  EXPECT_EQ(optab_lt_expr.count, 8);
  EXPECT_EQ(optab_eq_expr.count, 6);
  EXPECT_EQ(optab_postincrement_expr.count, 12);
  // The first two rows carry the same opcode, so a row's index in this table is not an offset from
  // the first opcode.
  EXPECT_EQ(optab_postincrement_expr.rows[0].opcode, bc_op_postinc_QI);
  EXPECT_EQ(optab_postincrement_expr.rows[1].opcode, bc_op_postinc_QI);
}

} // namespace
