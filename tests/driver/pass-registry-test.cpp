// The pass registry: the order of its steps against the phase facts they
// require and leave, its names and dumps, the verifier's report of a fact
// that does not hold, and the one-pass test tool's agreement with it.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "driver/passes.h"
#include "expand/function-internal.h"
#include "output/final.h"
#include "regalloc/reload.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "tree/storage.h"
#include "tree/tree.h"

namespace {

const pass_step &step_named(const char *name) {
  const pass_step *step = find_pass_step(name);
  EXPECT_NE(step, nullptr) << name;
  return step ? *step : pass_steps[0];
}

// Every fact a step requires is left by a step before it, so that the
// sequence holds whichever gates are open.
TEST(PassRegistry, EveryRequiredFactIsLeftEarlier) {
  pass_facts left = 0;
  for (size_t i = 0; i < pass_step_count; i++) {
    const pass_step &step = pass_steps[i];
    EXPECT_EQ(step.required & ~left, 0u) << step.name << " requires a fact no earlier step leaves";
    left |= step.left;
  }
}

TEST(PassRegistry, NamesLettersAndStreamsAreDistinct) {
  std::set<std::string> names;
  std::set<char> letters;
  std::set<FILE **> streams;
  for (size_t i = 0; i < pass_step_count; i++) {
    const pass_step &step = pass_steps[i];
    EXPECT_TRUE(names.insert(step.name).second) << step.name;
    EXPECT_EQ(find_pass_step(step.name), &step);
    EXPECT_EQ(step.dump == nullptr, step.when == dump_when::none) << step.name;
    if (step.dump) {
      EXPECT_TRUE(letters.insert(step.letter).second) << step.name;
      EXPECT_TRUE(streams.insert(step.dump).second) << step.name;
      ASSERT_NE(step.suffix, nullptr);
      EXPECT_EQ(step.suffix[0], '.') << step.name;
    }
  }
  EXPECT_EQ(find_pass_step("no such step"), nullptr);
}

// The flags that stand for facts, set and restored around a case.
struct flag_state {
  int instantiated, reload;
  int16_t *lengths;
};
flag_state save_flags() {
  return {virtuals_instantiated, reload_completed, insn_lengths};
}
void restore_flags(const flag_state &f) {
  virtuals_instantiated = f.instantiated;
  reload_completed = f.reload;
  insn_lengths = f.lengths;
}

TEST(PassRegistry, MissingFactIsTheFirstRequiredOneNotInForce) {
  static int16_t some_lengths[1];
  struct {
    const char *step;
    pass_facts recorded;
    int instantiated, reload;
    bool lengths;
    const char *missing; // nullptr: every fact holds
  } cases[] = {
      {"jump", 0, 1, 0, false, "insns unshared"},
      {"jump", fact_unshared, 0, 0, false, nullptr},
      {"combine", fact_unshared, 1, 0, false, "life info valid"},
      {"combine", fact_unshared | fact_life, 0, 0, false, nullptr},
      {"greg", fact_unshared | fact_life, 0, 0, false, "virtual registers instantiated"},
      // A fact a global flag stands for is read from the flag, not the record.
      {"sched2", fact_unshared | fact_reload, 1, 0, false, "reload completed"},
      {"sched2", fact_unshared, 1, 1, false, nullptr},
      {"prologue and epilogue", fact_unshared | fact_life, 1, 0, false, "registers allocated"},
      {"final", fact_prologue, 1, 1, false, "insn lengths known"},
      {"final", fact_prologue, 1, 1, true, nullptr},
      {"dwarf", fact_prologue | fact_lengths, 1, 1, true, "assembly written"},
  };
  flag_state saved = save_flags();
  for (const auto &c : cases) {
    virtuals_instantiated = c.instantiated;
    reload_completed = c.reload;
    insn_lengths = c.lengths ? some_lengths : nullptr;
    const char *missing = missing_fact(step_named(c.step), c.recorded);
    EXPECT_STREQ(missing ? missing : "(none)", c.missing ? c.missing : "(none)") << c.step;
  }
  restore_flags(saved);
}

// The facts as the heading lines of the pass files name them.
std::string fact_words(pass_facts facts) {
  static const char *const words[pass_fact_count] = {
      "unshared", "instantiated", "life", "allocated", "reload", "prologue", "lengths", "output"};
  std::string s;
  for (int i = 0; i < pass_fact_count; i++)
    if (facts & (pass_facts{1} << i))
      s += (s.empty() ? "" : ", ") + std::string(words[i]);
  return s.empty() ? "nothing" : s;
}

// Each step's main file opens with the line
//   // Step "NAME": requires FACTS; leaves FACTS (driver/passes.def).
// and the line says what the registry says.
TEST(PassRegistry, PassFilesHeadingLinesMatchTheRegistry) {
  std::map<std::string, std::string> headings;
  for (const auto &entry : std::filesystem::recursive_directory_iterator(ZOL_SOURCE_DIR)) {
    if (entry.path().extension() != ".cpp")
      continue;
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line) && line.rfind("// Step \"", 0) == 0) {
      size_t close = line.find('"', 9);
      ASSERT_NE(close, std::string::npos) << line;
      std::string name = line.substr(9, close - 9);
      EXPECT_TRUE(headings.emplace(name, line).second) << name << " heads two files";
    }
  }
  for (size_t i = 0; i < pass_step_count; i++) {
    const pass_step &step = pass_steps[i];
    std::string want = "// Step \"" + std::string(step.name) + "\": requires " +
                       fact_words(step.required) + "; leaves " + fact_words(step.left) +
                       " (driver/passes.def).";
    auto it = headings.find(step.name);
    if (it == headings.end()) {
      ADD_FAILURE() << "no file opens with the line of step " << step.name;
      continue;
    }
    EXPECT_EQ(it->second, want);
    headings.erase(it);
  }
  for (const auto &[name, line] : headings)
    ADD_FAILURE() << "a heading names no step of the registry: " << line;
}

#ifndef NDEBUG
TEST(PassRegistryDeathTest, VerifierReportsTheStepAndTheMissingFact) {
  flag_state saved = save_flags();
  virtuals_instantiated = 1;
  reload_completed = 0;
  EXPECT_DEATH(verify_step_facts(step_named("sched2"), fact_unshared | fact_life),
               "internal error: a fact the pass requires does not hold: reload "
               "completed\n.*in pass sched2");
  EXPECT_DEATH(verify_step_facts(step_named("combine"), fact_unshared),
               "does not hold: life info valid\n.*in pass combine");
  // Nothing is reported when the facts hold.
  reload_completed = 1;
  verify_step_facts(step_named("sched2"), fact_unshared);
  restore_flags(saved);
}

// The chains of the sharing cases, built afresh for each.
struct asm_chain {
  static void ready() {
    static bool done = false;
    if (!done) {
      init_obstacks();
      init_rtl();
      done = true;
    }
    init_emit_once(1);
    init_emit();
  }
  static rtx reg(int regno) { return gen_rtx(REG, SImode, regno); }
  // A memory operand whose address makes it unshareable.
  static rtx mem() { return gen_rtx(MEM, SImode, gen_rtx(PLUS, SImode, reg(100), reg(101))); }
  static rtx operands(int output, rtvec inputs, rtvec constraints) {
    return gen_rtx(ASM_OPERANDS, SImode, "# %0 %1 %2", "=r", output, inputs, constraints, "t.c", 3);
  }
  static rtvec one(rtx x) { return gen_rtvec(1, x); }
  static rtvec constraint() { return one(gen_rtx(ASM_INPUT, SImode, "m")); }
  // (parallel [(set OUT0 asm0) (set OUT1 asm1)]).
  static rtx two_outputs(rtx asm0, rtx asm1, rtx out1 = nullptr) {
    return gen_rtx(PARALLEL, VOIDmode,
                   gen_rtvec(2, gen_rtx(SET, VOIDmode, reg(102), asm0),
                             gen_rtx(SET, VOIDmode, out1 ? out1 : reg(103), asm1)));
  }
  static rtx chain(std::initializer_list<rtx> patterns) {
    start_sequence();
    for (rtx p : patterns)
      emit_insn(p);
    rtx first = get_insns();
    end_sequence();
    return first;
  }
};

// The asm_operands of one insn (an asm with several outputs) hold one input
// vector and one constraint vector between them: the verifier takes that
// sharing, and a basic asm after reload, and refuses every other sharing of
// an asm's operands.
TEST(PassRegistryDeathTest, VerifierTakesOnlyTheSharedVectorsOfOneAsm) {
  using c = asm_chain;
  flag_state saved = save_flags();
  c::ready();
  reload_completed = 0;
  {
    rtvec in = c::one(c::mem()), cons = c::constraint();
    verify_insn_chain(
        c::chain({c::two_outputs(c::operands(0, in, cons), c::operands(1, in, cons))}), "test",
        true);
  }
  {
    // The same vectors in two insns.
    rtvec in = c::one(c::mem()), cons = c::constraint();
    rtx first = c::chain({c::operands(0, in, cons), c::operands(0, in, cons)});
    EXPECT_DEATH(verify_insn_chain(first, "test", true),
                 "internal error: an rtx is shared between two places\n.*in pass test");
  }
  {
    // Two vectors of one insn holding the same operand.
    rtx m = c::mem();
    rtx first = c::chain({c::two_outputs(c::operands(0, c::one(m), c::constraint()),
                                         c::operands(1, c::one(m), c::constraint()))});
    EXPECT_DEATH(verify_insn_chain(first, "test", true), "shared between two places");
  }
  {
    // A shared input that is also an output of the insn.
    rtvec in = c::one(c::mem()), cons = c::constraint();
    rtx first = c::chain(
        {c::two_outputs(c::operands(0, in, cons), c::operands(1, in, cons), rtvec_elem(in, 0))});
    EXPECT_DEATH(verify_insn_chain(first, "test", true), "shared between two places");
  }
  reload_completed = 1;
  verify_insn_chain(c::chain({gen_rtx(ASM_INPUT, VOIDmode, "nop")}), "test", true);
  restore_flags(saved);
}
#endif

// zol-rtl-pass --steps lists the registry's steps, in its order.
TEST(PassRegistry, TestToolListsTheRegistrySteps) {
  FILE *p = popen(ZOL_RTL_PASS " --steps", "r");
  ASSERT_NE(p, nullptr);
  std::vector<std::string> lines;
  char buf[256];
  while (std::fgets(buf, sizeof buf, p))
    lines.push_back(buf);
  EXPECT_EQ(pclose(p), 0);
  ASSERT_EQ(lines.size(), pass_step_count);
  for (size_t i = 0; i < pass_step_count; i++) {
    std::string name = pass_steps[i].name;
    EXPECT_TRUE(lines[i] == name + ": runs\n" || lines[i] == name + ": compiler only\n")
        << lines[i];
  }
}

} // namespace
