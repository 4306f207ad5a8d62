// The insn attributes, the delay-slot rules and the function-unit model, by
// code, alternative, instruction-set level and processor model.

#include <gtest/gtest.h>

#include <string>

#include "md-output-support.h"
#include "md-test-support.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/insn-data.h"
#include "target/mips-attr.h"
#include "target/mips-function-units.h"
#include "target/mips-options.h"
#include "target/recog.h"
#include "expr/expr.h"
#include "regalloc/reload.h"

using namespace md_test;

namespace {

// Gives each test insns whose code is stored directly instead of being found by the recogniser.
// Queries that depend on the alternative look at the operands, so shape() has to supply operands
// that fit it; for the others a placeholder is enough.
class AttrTest : public ::testing::Test {
protected:
  void SetUp() override {
    start_function();
    reset_output_state();
    // Cleared for every test because DelaySlots leaves it at 1, and the number of delay slots of a
    // call depends on it.
    mips_abicalls = 0;
  }
  // An insn of the named code whose operands select the alternative (for
  // the codes whose answers need it), else a placeholder pattern.
  rtx insn(const char *name, int alternative = 0) {
    rtx i = emit_insn(shape(name, alternative));
    insn_recognized_code(i) = code_of(name);
    return i;
  }
  static rtx set(rtx d, rtx s) { return gen_rtx(SET, VOIDmode, d, s); }
  // Builds a pattern by name and alternative. A name or a move alternative not covered here falls
  // through to the placeholder at the end, which suits only queries that do not match operands.
  static rtx shape(const std::string &name, int alt) {
    // Has bits in both 16-bit halves, so loading it takes two instructions; the attribute table
    // expects length 2 for move alternative 3.
    rtx big = ci(0x12345);
    if (name == "movsi_internal1" || name == "movsi_internal2") {
      switch (alt) {
      case 0:
        return set(reg(2), reg(3));
      case 3:
        return set(reg(2), big);
      case 4:
        return set(reg(2), mem(SImode, reg(4)));
      case 5:
        return set(reg(2), mem(SImode, sym("v")));
      case 6:
        return set(mem(SImode, reg(4)), reg(5));
      case 8:
        return set(reg(2), reg(32));
      case 17:
        return set(reg(2), reg(64));
      // A move from memory to memory fits no alternative of the move, which is how a test provokes
      // a failed match.
      case -1:
        return set(mem(SImode, reg(4)), mem(SImode, reg(5)));
      }
    }
    if (name == "zero_extendhisi2") {
      // Register, memory through a register, and memory at a symbol stand for alternatives 0, 1
      // and 2. The symbolic address makes the last one two long instead of one.
      rtx src = alt == 0 ? reg(3, HImode) : mem(HImode, alt == 1 ? reg(4) : sym("h"));
      return set(reg(2), gen_rtx(ZERO_EXTEND, SImode, src));
    }
    if (name == "anddi3" || name == "xordi3")
      return set(reg(4, DImode),
                 gen_rtx(name == "anddi3" ? AND : XOR, DImode, reg(6, DImode), reg(8, DImode)));
    // The alternative argument is not consulted for the two conversions: their fixed operands
    // decide the match. Here the result is in a floating register, for the row that asks for
    // alternative 1; below it is in memory, for alternative 2.
    if (name == "fix_truncdfdi2")
      return gen_rtx(PARALLEL, VOIDmode,
                     gen_rtvec(2, set(reg(32, DImode), gen_rtx(FIX, DImode, reg(34, DFmode))),
                               gen_rtx(CLOBBER, VOIDmode, gen_rtx(SCRATCH, DFmode))));
    if (name == "fix_truncsfsi2")
      return gen_rtx(PARALLEL, VOIDmode,
                     gen_rtvec(3, set(mem(SImode, reg(4)), gen_rtx(FIX, SImode, reg(34, SFmode))),
                               gen_rtx(CLOBBER, VOIDmode, reg(8)),
                               gen_rtx(CLOBBER, VOIDmode, reg(36, SFmode))));
    if (name == "movdi_internal")
      return set(reg(4, DImode), reg(6, DImode));
    return gen_rtx(USE, VOIDmode, const0_rtx);
  }
  // No code is stored here, so the attribute functions have to recognise an asm from its pattern.
  rtx asm_insn() { return emit_insn(gen_rtx(ASM_INPUT, VOIDmode, "nop")); }
};

// One query and its expected answers. The level and the abicalls setting are inputs, because the
// same code can change length with them.
struct attr_case {
  const char *code;
  int alternative;
  int isa;
  int abicalls;
  int type, mode, length, dslot;
};

// The anddi3 rows show the effect of the level: two instructions at levels 1 and 2, one per word,
// and a single one from level 3, where registers hold a double word.
const attr_case attr_cases[] = {
    {"blockage", 0, 1, 0, TYPE_UNSPECIFIED, MODE_NONE, 0, 0},
    {"anddi3", 0, 1, 0, TYPE_DWORD_ARITH, MODE_DI, 2, 0},
    {"anddi3", 0, 2, 0, TYPE_DWORD_ARITH, MODE_DI, 2, 0},
    {"anddi3", 0, 3, 0, TYPE_DWORD_ARITH, MODE_DI, 1, 0},
    {"xordi3", 0, 4, 0, TYPE_DWORD_ARITH, MODE_DI, 1, 0},
    {"tablejump_internal1", 0, 1, 0, TYPE_JUMP, MODE_NONE, 1, 1},
    {"tablejump_internal2", 0, 1, 1, TYPE_JUMP, MODE_NONE, 2, 1},
    {"movsi_internal1", 3, 1, 0, TYPE_INT_ARITH, MODE_SI, 2, 0},
    {"movsi_internal1", 5, 1, 0, TYPE_LOAD, MODE_SI, 2, 1},
    {"movsi_internal1", 8, 1, 0, TYPE_FP_TRANSFER, MODE_SI, 1, 1},
    {"movsi_internal1", 17, 1, 0, TYPE_HILO_MOVE, MODE_SI, 1, 1},
    {"zero_extendhisi2", 0, 1, 0, TYPE_INT_ARITH, MODE_SI, 1, 0},
    {"zero_extendhisi2", 1, 1, 0, TYPE_LOAD, MODE_SI, 1, 1},
    {"zero_extendhisi2", 2, 1, 0, TYPE_LOAD, MODE_SI, 2, 1},
    {"movstrsi_internal", 0, 1, 0, TYPE_MULTI_INSN, MODE_NONE, 20, 0},
    {"casesi_internal", 0, 1, 0, TYPE_JUMP, MODE_NONE, 6, 1},
    {"fix_truncdfdi2", 1, 3, 0, TYPE_FP_CONVERT, MODE_DF, 1, 0},
    {"fix_truncsfsi2", 2, 1, 0, TYPE_FP_CONVERT, MODE_SF, 10, 0},
    {"subsi3_internal_2", 0, 3, 0, TYPE_INT_ARITH, MODE_DI, 1, 0},
    {"ashldi3_internal", 0, 1, 0, TYPE_DWORD_ARITH, MODE_SI, 12, 0},
    {"zero_extendsidi2-1", 0, 3, 0, TYPE_DWORD_ARITH, MODE_HI, 1, 0},
    {"seq_df", 0, 1, 0, TYPE_FP_COMPARE, MODE_FP_STATUS, 1, 1},
    {"get_fnaddr", 0, 1, 0, TYPE_CALL, MODE_NONE, 4, 1},
    {"divmoddi4", 0, 3, 0, TYPE_INT_DIVIDE, MODE_DI, 15, 0},
    {"umaddi_64bit+1", 0, 4, 0, TYPE_FP_MULTIPLY_ADD, MODE_DF, 1, 0},
    {"nop", 0, 1, 0, TYPE_NOP, MODE_NONE, 1, 0},
};

} // namespace

TEST_F(AttrTest, ValuesByCodeAlternativeAndOptions) {
  for (const attr_case &c : attr_cases) {
    SCOPED_TRACE(std::string(c.code) + " alternative " + std::to_string(c.alternative));
    // The options are globals read when an attribute is asked for, so they must be set before the
    // queries below.
    mips_isa = c.isa;
    mips_abicalls = c.abicalls;
    rtx i = insn(c.code, c.alternative);
    EXPECT_EQ(get_attr_type(i), c.type);
    EXPECT_EQ(get_attr_mode(i), c.mode);
    EXPECT_EQ(insn_default_length(i), c.length);
    EXPECT_EQ(get_attr_dslot(i), c.dslot);
    EXPECT_EQ(insn_variable_length_p(i), 0);
  }
}

TEST_F(AttrTest, AsmInsns) {
  rtx a = asm_insn();
  EXPECT_EQ(get_attr_type(a), TYPE_MULTI_INSN);
  EXPECT_EQ(get_attr_mode(a), MODE_UNSPECIFIED);
  EXPECT_EQ(insn_default_length(a), 1);
  EXPECT_EQ(get_attr_dslot(a), 0);
}

// Every recognisable code: dslot follows from the type; only the codes of
// the alternative table ask for the alternative.
TEST_F(AttrTest, TablesAreConsistent) {
  // Totals over the whole table, compared with fixed numbers at the end. Adding or removing a
  // code, or making its type depend on the alternative, means adjusting them.
  int by_alternative = 0, candidates = 0, recognisable = 0;
  for (int code = 0; code < insn_code_count; code++) {
    if (attr_mode_of_code(code) < 0)
      continue;
    recognisable++;
    by_alternative += attr_type_needs_alternative(code);
    candidates += attr_candidate_needs_alternative(code);
    // A code without alternatives skips these checks but still counts as recognisable.
    for (int alt = 0; alt < insn_n_alternatives[code]; alt++) {
      int t = attr_type_of_code(code, alt);
      // Types run from 0 to TYPE_NOP, with 13 a value that no code may have.
      EXPECT_TRUE(t >= 0 && t <= TYPE_NOP && t != 13) << insn_name[code];
      // Only blockage may have length 0, as it emits nothing; the upper limit of 20 below is the
      // length of movstrsi_internal.
      EXPECT_GE(attr_length_of_code(code, alt), code == code_of("blockage") ? 0 : 1)
          << insn_name[code];
      EXPECT_LE(attr_length_of_code(code, alt), 20) << insn_name[code];
    }
  }
  EXPECT_EQ(by_alternative, 18);
  EXPECT_EQ(candidates, 23);
  EXPECT_EQ(recognisable, 224);
}

TEST_F(AttrTest, AnAttributeNotNeedingTheAlternativeLeavesTheOperandsAlone) {
  // Matching fails (alternative -1): only answers that need it stop.
  rtx i = insn("addsi3_internal", -1);
  // Type and length of this code are the same in every alternative, so they are answered without
  // matching the placeholder operands, which would fail.
  EXPECT_EQ(get_attr_type(i), TYPE_INT_ARITH);
  EXPECT_EQ(insn_default_length(i), 1);
  reload_completed = 1;
  rtx m = insn("movsi_internal1", -1);
  EXPECT_EQ(get_attr_mode(m), MODE_SI);
  // The type of a move differs between alternatives, so the operands are matched, nothing fits and
  // the query aborts. The death test runs it in a child process, so the test program itself goes
  // on.
  EXPECT_DEATH(get_attr_type(m), "");
}

TEST_F(AttrTest, DelaySlots) {
  rtx branch = insn("branch_zero");
  rtx jump = insn("jump");
  rtx call = insn("call_internal1");
  EXPECT_EQ(num_delay_slots(branch), 1);
  EXPECT_EQ(num_delay_slots(jump), 1);
  EXPECT_EQ(num_delay_slots(call), 1);
  EXPECT_EQ(num_delay_slots(insn("addsi3_internal")), 0);
  EXPECT_EQ(num_delay_slots(asm_insn()), 0);
  for (rtx d : {branch, jump, call})
    EXPECT_EQ(eligible_for_delay(d, 0, insn("addsi3_internal"), 0), 1);
  // Both insns have the same code; the alternative decides. A load is refused in the slot, while
  // the register move on the next line is accepted.
  EXPECT_EQ(eligible_for_delay(branch, 0, insn("movsi_internal1", 4), 0), 0);
  EXPECT_EQ(eligible_for_delay(branch, 0, insn("movsi_internal1", 0), 0), 1);
  EXPECT_EQ(eligible_for_delay(branch, 0, insn("movdi_internal", 0), 0), 0);
  // The two word multiplies answer differently, so eligibility follows the insn code and not the
  // operation.
  EXPECT_EQ(eligible_for_delay(branch, 0, insn("mulsi3_r4000"), 0), 0);
  EXPECT_EQ(eligible_for_delay(branch, 0, insn("mulsi3_internal"), 0), 1);
  // An asm may fill a slot although it has none of its own.
  EXPECT_EQ(eligible_for_delay(branch, 0, asm_insn(), 0), 1);
  for (int isa = 1; isa <= 4; isa++) {
    mips_isa = isa;
    // Below level 3 the double-word "and" is two instructions and cannot fit into a single slot.
    EXPECT_EQ(eligible_for_delay(jump, 0, insn("anddi3"), 0), isa >= 3) << isa;
    // Annulling the slot when the branch is not taken needs the branch-likely instructions, which
    // came with level 2. They exist for conditional branches, so the jump and the call below
    // refuse at every level.
    EXPECT_EQ(eligible_for_annul_false(branch, 0, asm_insn(), 0), isa >= 2) << isa;
    EXPECT_EQ(eligible_for_annul_false(branch, 0, insn("addsi3_internal"), 0), isa >= 2) << isa;
    EXPECT_EQ(eligible_for_annul_false(jump, 0, insn("addsi3_internal"), 0), 0);
    EXPECT_EQ(eligible_for_annul_false(call, 0, insn("addsi3_internal"), 0), 0);
  }
  // Not a number of slots, which is 0 for an asm as checked above: the 1 says that the number is
  // constant for this insn.
  EXPECT_EQ(const_num_delay_slots(asm_insn()), 1);
  // The branch has only slot 0, so asking about slot 1 aborts.
  EXPECT_DEATH(eligible_for_delay(branch, 1, insn("nop"), 0), "");
  mips_abicalls = 1;
  EXPECT_EQ(num_delay_slots(call), 0);
  // With abicalls the call has no delay slot at all, which makes even slot 0 out of range.
  EXPECT_DEATH(eligible_for_delay(call, 0, insn("nop"), 0), "");
}

// The unit is an index into function_units, or -1 for an insn that occupies none; latency is the
// expected ready cost on the given processor.
struct latency_case {
  const char *code;
  int alternative;
  int cpu;
  int unit, latency;
};

// In these rows unit 0 takes loads, 1 integer multiply, divide and hi/lo moves, 2 floating add,
// negate and compare, 3 floating multiply, and 4 floating divide and square root. The rows with
// unit -1 all cost 1.
const latency_case latency_cases[] = {
    {"divsi3", 0, processor_r4000, 1, 69},          {"mulsi3_internal", 0, processor_r4000, 1, 10},
    {"mulsi3_r4000", 0, processor_r4000, 1, 10},    {"mulsi3_internal", 0, processor_r4650, 1, 4},
    {"sqrtdf2", 0, processor_r3000, 4, 112},        {"sqrtdf2", 0, processor_r4600, 4, 60},
    {"sqrtsf2", 0, processor_r4650, 4, 31},         {"muldf3", 0, processor_r3000, 3, 5},
    {"mulsf3", 0, processor_default, 3, 7},         {"divdf3", 0, processor_r6000, 4, 16},
    {"adddf3", 0, processor_r3000, 2, 2},           {"negsf2", 0, processor_r4600, 2, 1},
    {"seq_sf", 0, processor_r6000, 2, 2},           {"movsi_internal1", 17, processor_r4000, 1, 1},
    {"movsi_internal1", 4, processor_r4000, 0, 3},  {"movsi_internal1", 4, processor_r3000, 0, 2},
    {"movsi_internal1", 0, processor_r4000, -1, 1}, {"umaddi_64bit+1", 0, processor_r8000, -1, 1},
    {"fix_truncdfsi2", 1, processor_r4000, -1, 1},  {"branch_zero", 0, processor_r4000, -1, 1},
    {"call_internal1", 0, processor_r4000, -1, 1},  {"addsi3_internal", 0, processor_r4000, -1, 1},
};

TEST_F(AttrTest, UnitsAndLatencies) {
  for (const latency_case &c : latency_cases) {
    SCOPED_TRACE(std::string(c.code) + " cpu " + std::to_string(c.cpu));
    target_cpu = c.cpu;
    rtx i = insn(c.code, c.alternative);
    EXPECT_EQ(function_units_used(i), c.unit);
    EXPECT_EQ(result_ready_cost(i), c.latency);
    // The general cost function and the unit's own must agree. Without a unit there is no entry to
    // ask, and -1 must not be used as an index.
    if (c.unit >= 0) {
      EXPECT_EQ(function_units[c.unit].ready_cost_fn(i), c.latency);
    }
  }
  EXPECT_EQ(result_ready_cost(asm_insn()), 1);
  EXPECT_EQ(function_units_used(asm_insn()), -1);
}

// Takes the insn already executing first and the candidate second. The order matters: on the r4000
// a store after a load is blocked for 3, a load after a store for 1.
static int blockage(rtx e, rtx c) {
  return function_units[0].blockage_fn(e, c);
}
static int blockage_unit(int u, rtx e, rtx c) {
  return function_units[u].blockage_fn(e, c);
}

TEST_F(AttrTest, Blockages) {
  rtx load = insn("movsi_internal1", 4);
  rtx store = insn("movsi_internal1", 6);
  rtx transfer = insn("movsi_internal1", 8);
  rtx hilo = insn("movsi_internal1", 17);
  rtx sqrt = insn("sqrtdf2");
  for (int cpu : {processor_r3000, processor_r4000}) {
    target_cpu = cpu;
    // The r3000 has the shorter load latency, 2 against 3, and a store or transfer following a
    // load is blocked for one cycle less.
    bool fast = cpu == processor_r3000;
    EXPECT_EQ(blockage(load, store), fast ? 2 : 3);
    EXPECT_EQ(blockage(load, load), 1);
    EXPECT_EQ(blockage(load, transfer), fast ? 1 : 2);
    EXPECT_EQ(blockage(store, load), 1);
    EXPECT_EQ(blockage(transfer, store), 2);
    EXPECT_EQ(blockage_unit(1, hilo, hilo), 3);
    EXPECT_EQ(blockage_unit(4, sqrt, sqrt), 112);
    EXPECT_EQ(memory_unit_blockage_range(load), fast ? 0x10002u : 0x10001u);
  }
  EXPECT_EQ(memory_unit_blockage_range(store), 0x10003u);
  // A range packs its minimum into the upper 16 bits and its maximum into the lower: this one runs
  // from 3 to 69, and the divide unit's from 12 to 112.
  EXPECT_EQ(imuldiv_unit_blockage_range(hilo), 3u * 65536u + 69u);
  EXPECT_EQ(divide_unit_blockage_range(sqrt), 12u * 65536u + 112u);
  // Indexed by unit number, so the order must be that of function_units. The 69 and 112 equal the
  // upper ends of the ranges just checked.
  int max[] = {3, 69, 4, 8, 112};
  for (int u = 0; u < function_unit_count; u++)
    EXPECT_EQ(function_units[u].max_blockage, max[u]);
  EXPECT_STREQ(function_units[1].unit_name, "imuldiv");
  EXPECT_NE(function_units[1].conflict_cost_fn, nullptr);
}
