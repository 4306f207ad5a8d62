// The combiner's simplifier on expressions read in the dump notation: one
// rewrite step of simplify_rtx per code, the whole bottom-up simplification
// of subst, conditional values (if_then_else_cond) and rewriting under a
// known comparison (known_cond).  Registers 90 to 92 have known values:
// 90 is 0 or 1, 91 is 0 or 8, 92 is 0 or -1.
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "combine/combine.h"
#include "combine-fixture.h"
#include "expr/optabs.h"

using namespace combine_detail;

namespace {

struct SimplifyTest : combine_test::CombineFixture {
  void SetUp() override {
    CombineFixture::SetUp();
    use_history(100);
    know_register(90, 1, 31);
    know_register(91, 8, 28);
    know_register(92, 0xffffffffu, 32);
  }

  static rtx read(const char *text) { return share_constants(CombineFixture::read(text)); }
};

struct rewrite_case {
  const char *in;
  const char *want; // nullptr: the input itself, unchanged
};

// Each case rewritten by REWRITE, against its expected form.
template <class Rewrite> void check_rewrites(const rewrite_case *cases, size_t n, Rewrite rewrite) {
  for (size_t i = 0; i < n; i++) {
    rtx x = SimplifyTest::read(cases[i].in);
    rtx copy = copy_rtx(x);
    rtx got = rewrite(x);
    rtx want = cases[i].want ? SimplifyTest::read(cases[i].want) : copy;
    EXPECT_TRUE(rtx_equal_p(got, want)) << cases[i].in << "\n  got  " << SimplifyTest::show(got)
                                        << "\n  want " << SimplifyTest::show(want);
  }
}

// One step of the run's simplifier on each case.
void check_step(combine_run &run, const rewrite_case *cases, size_t n) {
  check_rewrites(cases, n, [&run](rtx x) { return run.simplify_rtx(x, VOIDmode, 0, 0); });
}

// The whole bottom-up simplification.
void check_subst(combine_run &run, const rewrite_case *cases, size_t n) {
  check_rewrites(cases, n, [&run](rtx x) { return run.subst(x, pc_rtx, pc_rtx, 0, 0); });
}

TEST_F(SimplifyTest, ArithmeticRulesOfOneStep) {
  const rewrite_case cases[] = {
      // A constant address term moves outward.
      {"(plus:SI (plus:SI (reg:SI 80) (const_int 4)) (reg:SI 81))",
       "(plus:SI (plus:SI (reg:SI 80) (reg:SI 81)) (const_int 4))"},
      // A comparison minus 1 and 1 minus a comparison.
      {"(plus:SI (lt:SI (reg:SI 80) (reg:SI 81)) (const_int -1))",
       "(neg:SI (ge:SI (reg:SI 80) (reg:SI 81)))"},
      {"(minus:SI (const_int 1) (ltu:SI (reg:SI 80) (reg:SI 81)))",
       "(geu:SI (reg:SI 80) (reg:SI 81))"},
      {"(minus:SI (reg:SI 80) (plus:SI (reg:SI 81) (reg:SI 82)))",
       "(minus:SI (minus:SI (reg:SI 80) (reg:SI 81)) (reg:SI 82))"},
      // A product of a sum with a constant.
      {"(mult:SI (plus:SI (reg:SI 80) (const_int 4)) (const_int 3))",
       "(plus:SI (mult:SI (reg:SI 80) (const_int 3)) (const_int 12))"},
      {"(mult:SI (plus:SI (reg:SI 80) (reg:SI 81)) (reg:SI 82))", nullptr},
      // Floating products are not distributed (rounding).
      {"(mult:DF (plus:DF (reg:DF 80) (reg:DF 82)) (reg:DF 84))", nullptr},
      // An unsigned division of a shift by a power of two.
      {"(udiv:SI (lshiftrt:SI (reg:SI 80) (const_int 2)) (const_int 4))",
       "(lshiftrt:SI (reg:SI 80) (const_int 4))"},
      // Divisions reassociate only while the divisors' product fits.
      {"(udiv:SI (udiv:SI (reg:SI 80) (const_int 3)) (const_int 5))",
       "(udiv:SI (reg:SI 80) (const_int 15))"},
      {"(udiv:SI (udiv:SI (reg:SI 80) (const_int 100000)) (const_int 100000))", nullptr},
      {"(div:SI (div:SI (reg:SI 80) (const_int -3)) (const_int 5))",
       "(div:SI (reg:SI 80) (const_int -15))"},
      {"(div:SI (div:SI (reg:SI 80) (const_int 65536)) (const_int -65536))", nullptr},
      {"(div:QI (div:QI (reg:QI 80) (const_int 16)) (const_int 8))", nullptr},
      // A 0-or-1 value minus 1 as a mask.
      {"(plus:SI (and:SI (reg:SI 80) (const_int 1)) (const_int -1))",
       "(not:SI (ashiftrt:SI (ashift:SI (reg:SI 80) (const_int 31)) (const_int 31)))"},
      // A sign-extended bit field: (Z ^ 2^i) - 2^i.
      {"(plus:SI (xor:SI (and:SI (reg:SI 80) (const_int 255)) (const_int 128)) (const_int -128))",
       "(ashiftrt:SI (ashift:SI (reg:SI 80) (const_int 24)) (const_int 24))"},
      {"(plus:SI (xor:SI (and:SI (reg:SI 80) (const_int 127)) (const_int 128)) (const_int -128))",
       nullptr},
  };
  check_step(*this, cases, std::size(cases));
}

TEST_F(SimplifyTest, UnaryRulesOfOneStep) {
  const rewrite_case cases[] = {
      {"(not:SI (and:SI (reg:SI 80) (const_int 5)))",
       "(ior:SI (not:SI (reg:SI 80)) (const_int -6))"},
      // The narrow constant stays in canonical (sign-extended) form.
      {"(not:QI (and:QI (reg:QI 80) (const_int 5)))",
       "(ior:QI (not:QI (reg:QI 80)) (const_int -6))"},
      {"(not:SI (ior:SI (not:SI (reg:SI 80)) (reg:SI 81)))",
       "(and:SI (not:SI (reg:SI 81)) (reg:SI 80))"},
      // A negated or of two plain values is the target's nor.
      {"(not:SI (ior:SI (reg:SI 80) (reg:SI 81)))", nullptr},
      {"(not:SI (ashift:SI (const_int 1) (reg:SI 80)))", "(rotate:SI (const_int -2) (reg:SI 80))"},
      {"(neg:SI (ashiftrt:SI (reg:SI 80) (const_int 31)))",
       "(lshiftrt:SI (reg:SI 80) (const_int 31))"},
      {"(neg:SI (xor:SI (and:SI (reg:SI 80) (const_int 1)) (const_int 1)))",
       "(plus:SI (and:SI (reg:SI 80) (const_int 1)) (const_int -1))"},
      {"(neg:SI (ashift:SI (const_int 3) (reg:SI 80)))", "(ashift:SI (const_int -3) (reg:SI 80))"},
      // A single-bit value negated: the bit spread upwards.
      {"(neg:SI (and:SI (reg:SI 80) (const_int 4)))",
       "(and:SI (ashiftrt:SI (ashift:SI (reg:SI 80) (const_int 29)) (const_int 29)) "
       "(const_int -4))"},
      {"(neg:SF (minus:SF (reg:SF 80) (reg:SF 81)))", nullptr},
      {"(abs:SI (neg:SI (reg:SI 80)))", "(abs:SI (reg:SI 80))"},
      {"(abs:SI (and:SI (reg:SI 80) (const_int 255)))", "(and:SI (reg:SI 80) (const_int 255))"},
      {"(abs:SI (reg:SI 92))", "(neg:SI (reg:SI 92))"},
      {"(float_truncate:SF (float_extend:DF (reg:SF 80)))", "(reg:SF 80)"},
      {"(float_truncate:SF (neg:DF (float_extend:DF (reg:SF 80))))", "(neg:SF (reg:SF 80))"},
      {"(float:DF (sign_extend:SI (reg:HI 80)))", "(float:DF (reg:HI 80))"},
      {"(ffs:SI (zero_extend:SI (reg:HI 80)))", "(ffs:SI (reg:HI 80))"},
      // A computed shift count keeps its mask: a constant found for it
      // later must not be folded as a count past the width.
      {"(ashift:SI (reg:SI 80) (and:SI (reg:SI 81) (const_int 31)))", nullptr},
  };
  check_step(*this, cases, std::size(cases));
}

TEST_F(SimplifyTest, ComparisonsAndStoreFlagValues) {
  const rewrite_case cases[] = {
      {"(ne:SI (and:SI (reg:SI 80) (const_int 1)) (const_int 0))",
       "(and:SI (reg:SI 80) (const_int 1))"},
      {"(eq:SI (and:SI (reg:SI 80) (const_int 1)) (const_int 0))",
       "(xor:SI (and:SI (reg:SI 80) (const_int 1)) (const_int 1))"},
      {"(ne:SI (reg:SI 92) (const_int 0))", "(neg:SI (reg:SI 92))"},
      {"(eq:SI (reg:SI 92) (const_int 0))", "(plus:SI (reg:SI 92) (const_int 1))"},
      // A narrower value has no low part in the wider result: left alone.
      {"(ne:SI (reg:QI 90) (const_int 0))", nullptr},
      {"(ne:SI (compare (reg:SI 80) (reg:SI 81)) (const_int 0))",
       "(ne:SI (reg:SI 80) (reg:SI 81))"},
  };
  check_step(*this, cases, std::size(cases));
}

TEST_F(SimplifyTest, LogicalRules) {
  const rewrite_case cases[] = {
      {"(and:SI (ior:SI (reg:SI 80) (reg:SI 81)) (reg:SI 80))", "(reg:SI 80)"},
      {"(ior:SI (and:SI (reg:SI 80) (reg:SI 81)) (reg:SI 80))", "(reg:SI 80)"},
      {"(ior:SI (ashift:SI (reg:SI 80) (const_int 24)) (lshiftrt:SI (reg:SI 80) (const_int 8)))",
       "(rotate:SI (reg:SI 80) (const_int 24))"},
      {"(xor:SI (not:SI (reg:SI 80)) (not:SI (reg:SI 81)))", "(xor:SI (reg:SI 80) (reg:SI 81))"},
      {"(xor:SI (not:SI (reg:SI 80)) (reg:SI 81))", "(not:SI (xor:SI (reg:SI 80) (reg:SI 81)))"},
      {"(and:SI (xor:SI (reg:SI 80) (reg:SI 81)) (reg:SI 80))",
       "(and:SI (not:SI (reg:SI 81)) (reg:SI 80))"},
      {"(and:SI (not:SI (xor:SI (reg:SI 80) (reg:SI 81))) (reg:SI 81))",
       "(and:SI (reg:SI 80) (reg:SI 81))"},
      {"(xor:SI (and:SI (reg:SI 80) (reg:SI 81)) (reg:SI 81))",
       "(and:SI (not:SI (reg:SI 80)) (reg:SI 81))"},
      {"(xor:SI (lshiftrt:SI (reg:SI 80) (const_int 31)) (const_int 1))",
       "(ge:SI (reg:SI 80) (const_int 0))"},
      {"(xor:SI (lt:SI (reg:SI 80) (reg:SI 81)) (const_int 1))", "(ge:SI (reg:SI 80) (reg:SI 81))"},
      // A volatile operand is never duplicated by distribution.
      {"(and:SI (reg:SI 80) (ior:SI (reg:SI 81) (mem/v:SI (reg:SI 82))))",
       "(and:SI (ior:SI (reg:SI 81) (mem/v:SI (reg:SI 82))) (reg:SI 80))"},
      // Bits ored into a shifted sum that has them clear go into the addend.
      {"(ior:SI (ashiftrt:SI (plus:SI (and:SI (reg:SI 80) (const_int 240)) (const_int 16)) "
       "(const_int 4)) (const_int 64))",
       "(ashiftrt:SI (plus:SI (and:SI (reg:SI 80) (const_int 240)) (const_int 1040)) "
       "(const_int 4))"},
  };
  check_step(*this, cases, std::size(cases));
}

// On the last round, (ior (and X C1) C2) drops the bits of C2 from C1.
TEST_F(SimplifyTest, LastRoundNarrowsTheMaskUnderAnIor) {
  rtx x = read("(and:SI (ior:SI (reg:SI 80) (const_int 15)) (const_int 255))");
  rtx got = simplify_rtx(x, VOIDmode, 1, 0);
  rtx want = read("(ior:SI (and:SI (reg:SI 80) (const_int 240)) (const_int 15))");
  EXPECT_TRUE(rtx_equal_p(got, want)) << show(got);
}

TEST_F(SimplifyTest, ConditionalValues) {
  const rewrite_case cases[] = {
      {"(if_then_else:SI (lt (reg:SI 80) (reg:SI 81)) (const_int 1) (const_int 0))",
       "(lt:SI (reg:SI 80) (reg:SI 81))"},
      {"(if_then_else:SI (lt (reg:SI 80) (reg:SI 81)) (const_int 0) (const_int 1))",
       "(ge:SI (reg:SI 80) (reg:SI 81))"},
      // The arm where r is 0 knows it; then the canonical arm order.
      {"(if_then_else:SI (eq (reg:SI 80) (const_int 0)) (plus:SI (reg:SI 80) (const_int 5)) "
       "(reg:SI 81))",
       "(if_then_else:SI (ne (reg:SI 80) (const_int 0)) (reg:SI 81) (const_int 5))"},
      // r is 0 or 8: where it is not 0 it is 8.
      {"(if_then_else:SI (eq (reg:SI 91) (const_int 0)) (const_int 0) "
       "(and:SI (reg:SI 91) (const_int 8)))",
       "(if_then_else:SI (ne (reg:SI 91) (const_int 0)) (const_int 8) (const_int 0))"},
      {"(if_then_else:SI (gt (reg:SI 80) (const_int 0)) (reg:SI 80) (neg:SI (reg:SI 80)))",
       "(if_then_else:SI (le (reg:SI 80) (const_int 0)) (neg:SI (reg:SI 80)) (reg:SI 80))"},
      {"(if_then_else:SI (ge (reg:SI 80) (reg:SI 81)) (reg:SI 80) (reg:SI 81))",
       "(smax:SI (reg:SI 80) (reg:SI 81))"},
      {"(if_then_else:SI (ltu (reg:SI 80) (reg:SI 81)) (reg:SI 80) (reg:SI 81))",
       "(umin:SI (reg:SI 80) (reg:SI 81))"},
      {"(if_then_else:SF (ge (reg:SF 80) (reg:SF 81)) (reg:SF 80) (reg:SF 81))", nullptr},
      // Arithmetic by the condition: a product by the store-flag value.
      {"(if_then_else:SI (ne (reg:SI 80) (const_int 0)) (plus:SI (reg:SI 82) (const_int 4)) "
       "(reg:SI 82))",
       "(plus:SI (ashift:SI (ne:SI (reg:SI 80) (const_int 0)) (const_int 2)) (reg:SI 82))"},
      // A 0-or-1 value selecting a power of two is a shift of it.
      {"(if_then_else:SI (ne (reg:SI 90) (const_int 0)) (const_int 8) (const_int 0))",
       "(ashift:SI (reg:SI 90) (const_int 3))"},
      {"(if_then_else:SI (ne (reg:SI 92) (const_int 0)) (const_int -16) (const_int 0))",
       "(ashift:SI (reg:SI 92) (const_int 4))"},
      {"(if_then_else:SI (ne (reg:SI 92) (const_int 0)) (const_int 16) (const_int 0))",
       "(if_then_else:SI (ne (reg:SI 92) (const_int 0)) (const_int 16) (const_int 0))"},
  };
  check_subst(*this, cases, std::size(cases));
  flag_fast_math = 1;
  const rewrite_case fast[] = {
      {"(if_then_else:SF (ge (reg:SF 80) (reg:SF 81)) (reg:SF 80) (reg:SF 81))",
       "(smax:SF (reg:SF 80) (reg:SF 81))"},
  };
  check_subst(*this, fast, std::size(fast));
}

TEST_F(SimplifyTest, OperationsDistributeOverConditionalValues) {
  const rewrite_case cases[] = {
      // 90 is 0 or 1: the sum is one of two values.
      {"(plus:SI (neg:SI (reg:SI 90)) (reg:SI 81))",
       "(if_then_else:SI (ne (reg:SI 90) (const_int 0)) (plus:SI (reg:SI 81) (const_int -1)) "
       "(reg:SI 81))"},
      // 91 is 0 or 8: the shifted-down value is 1 or 0.
      {"(ne:SI (lshiftrt:SI (reg:SI 91) (const_int 3)) (const_int 0))",
       "(ne:SI (reg:SI 91) (const_int 0))"},
      // An operand without a known condition changes nothing.
      {"(plus:SI (neg:SI (reg:SI 80)) (reg:SI 81))", "(minus:SI (reg:SI 81) (reg:SI 80))"},
  };
  check_step(*this, cases, std::size(cases));
}

TEST_F(SimplifyTest, AssignmentRules) {
  const rewrite_case cases[] = {
      {"(set (pc) (return))", "(return)"},
      // A choice by a 0-or-minus-1 register without conditional moves: masks.
      {"(set (reg:SI 85) (if_then_else:SI (ne (reg:SI 92) (const_int 0)) (reg:SI 81) "
       "(reg:SI 82)))",
       "(set (reg:SI 85) (ior:SI (and:SI (reg:SI 92) (reg:SI 81)) "
       "(and:SI (not:SI (reg:SI 92)) (reg:SI 82))))"},
      {"(set (reg:SI 85) (if_then_else:SI (eq (reg:SI 92) (const_int 0)) (reg:SI 81) "
       "(ior:SI (reg:SI 81) (reg:SI 83))))",
       "(set (reg:SI 85) (ior:SI (and:SI (reg:SI 92) (reg:SI 83)) (reg:SI 81)))"},
  };
  int32_t saved = movcc_gen_code[SImode];
  movcc_gen_code[SImode] = insn_code_count;
  check_step(*this, cases, std::size(cases));
  movcc_gen_code[SImode] = saved;
}

TEST_F(SimplifyTest, WholeExpressionsBottomUp) {
  const rewrite_case cases[] = {
      // No bit is set in both: an ior, then the common operand factored.
      {"(plus:SI (and:SI (reg:SI 80) (const_int 1)) (and:SI (reg:SI 80) (const_int 2)))",
       "(and:SI (reg:SI 80) (const_int 3))"},
      // A word of a wider memory reference is a narrower reference.
      {"(subreg:SI (mem:DI (reg:SI 80)) 1)", "(mem:SI (plus:SI (reg:SI 80) (const_int 4)))"},
      {"(subreg:SI (mem/v:DI (reg:SI 80)) 1)", "(clobber:SI (const_int 0))"},
      // A 0-or-1 value minus one, reached from its negated complement: the
      // low bit spread and complemented.
      {"(neg:SI (xor:SI (and:SI (reg:SI 80) (const_int 1)) (const_int 1)))",
       "(not:SI (ashiftrt:SI (ashift:SI (reg:SI 80) (const_int 31)) (const_int 31)))"},
      {"(neg:DF (minus:DF (reg:DF 80) (reg:DF 82)))", nullptr},
  };
  check_subst(*this, cases, std::size(cases));
  flag_fast_math = 1;
  const rewrite_case fast[] = {
      {"(neg:DF (minus:DF (reg:DF 80) (reg:DF 82)))", "(minus:DF (reg:DF 82) (reg:DF 80))"},
  };
  check_subst(*this, fast, std::size(fast));
}

TEST_F(SimplifyTest, ConditionOfAValue) {
  struct cond_case {
    const char *in;
    const char *cond; // nullptr: no condition
    const char *t, *f;
  };
  const cond_case cases[] = {
      {"(plus:SI (mult:SI (eq:SI (reg:SI 80) (reg:SI 81)) (reg:SI 82)) "
       "(mult:SI (ne:SI (reg:SI 80) (reg:SI 81)) (reg:SI 83)))",
       "(eq:SI (reg:SI 80) (reg:SI 81))", "(reg:SI 82)", "(reg:SI 83)"},
      {"(minus:SI (mult:SI (lt:SI (reg:SI 80) (reg:SI 81)) (reg:SI 82)) "
       "(mult:SI (gt:SI (reg:SI 81) (reg:SI 80)) (reg:SI 83)))",
       nullptr, nullptr, nullptr},
      {"(and:SI (mult:SI (lt:SI (reg:SI 80) (reg:SI 81)) (reg:SI 82)) "
       "(mult:SI (le:SI (reg:SI 81) (reg:SI 80)) (reg:SI 83)))",
       "(lt:SI (reg:SI 80) (reg:SI 81))", "(const_int 0)", "(const_int 0)"},
      {"(reg:SI 91)", "(reg:SI 91)", "(const_int 8)", "(const_int 0)"},
      {"(reg:SI 92)", "(reg:SI 92)", "(const_int -1)", "(const_int 0)"},
      {"(reg:SI 80)", nullptr, nullptr, nullptr},
      {"(const_int 8)", nullptr, nullptr, nullptr},
      {"(if_then_else:SI (eq (reg:SI 80) (const_int 0)) (reg:SI 81) (reg:SI 82))", "(reg:SI 80)",
       "(reg:SI 82)", "(reg:SI 81)"},
      {"(neg:SI (if_then_else:SI (lt (reg:SI 80) (const_int 0)) (reg:SI 81) (const_int 3)))",
       "(lt (reg:SI 80) (const_int 0))", "(neg:SI (reg:SI 81))", "(const_int -3)"},
      {"(compare (reg:SI 91) (const_int 0))", nullptr, nullptr, nullptr},
  };
  for (const cond_case &k : cases) {
    rtx x = read(k.in);
    rtx t = nullptr, f = nullptr;
    rtx c = if_then_else_cond(x, &t, &f);
    if (k.cond == nullptr) {
      EXPECT_EQ(c, nullptr) << k.in << " gave " << show(c);
      EXPECT_EQ(t, x) << k.in;
      EXPECT_EQ(f, x) << k.in;
      continue;
    }
    ASSERT_NE(c, nullptr) << k.in;
    EXPECT_TRUE(rtx_equal_p(c, read(k.cond))) << k.in << " cond " << show(c);
    EXPECT_TRUE(rtx_equal_p(t, read(k.t))) << k.in << " true " << show(t);
    EXPECT_TRUE(rtx_equal_p(f, read(k.f))) << k.in << " false " << show(f);
  }
}

TEST_F(SimplifyTest, RewritingUnderAKnownComparison) {
  struct known_case {
    const char *in;
    rtx_code code;
    const char *want;
  };
  // The fact is (code (reg 80) (reg 81)).
  const known_case cases[] = {
      {"(smin:SI (reg:SI 80) (reg:SI 81))", GE, "(reg:SI 81)"},
      {"(smin:SI (reg:SI 80) (reg:SI 81))", GEU, "(smin:SI (reg:SI 80) (reg:SI 81))"},
      {"(smax:SI (reg:SI 80) (reg:SI 81))", GT, "(reg:SI 80)"},
      {"(umax:SI (reg:SI 80) (reg:SI 81))", LTU, "(reg:SI 81)"},
      // Operands the other way round: the fact is swapped.
      {"(umin:SI (reg:SI 81) (reg:SI 80))", GTU, "(reg:SI 81)"},
      {"(lt:SI (reg:SI 80) (reg:SI 81))", LT, "(const_int 1)"},
      {"(le:SI (reg:SI 80) (reg:SI 81))", LT, "(const_int 1)"},
      {"(ge:SI (reg:SI 80) (reg:SI 81))", LT, "(const_int 0)"},
      {"(ne:SI (reg:SI 80) (reg:SI 81))", LE, "(ne:SI (reg:SI 80) (reg:SI 81))"},
      {"(gt:SI (reg:SI 81) (reg:SI 80))", LT, "(const_int 1)"},
      // Equality substitutes the value, at any depth.
      {"(plus:SI (mult:SI (reg:SI 80) (reg:SI 82)) (reg:SI 80))", EQ,
       "(plus:SI (mult:SI (reg:SI 81) (reg:SI 82)) (reg:SI 81))"},
      // Side effects stop the rewrite.
      {"(plus:SI (mem/v:SI (reg:SI 80)) (reg:SI 80))", EQ,
       "(plus:SI (mem/v:SI (reg:SI 80)) (reg:SI 80))"},
  };
  rtx r80 = read("(reg:SI 80)");
  rtx r81 = read("(reg:SI 81)");
  for (const known_case &k : cases) {
    rtx got = known_cond(read(k.in), k.code, r80, r81);
    EXPECT_TRUE(rtx_equal_p(got, read(k.want))) << k.in << " got " << show(got);
  }
  // A constant in place of the operand of an extension or a low part would
  // lose the operand's mode: those keep the register.
  rtx q80 = read("(reg:QI 80)");
  const char *wrapped[] = {"(plus:SI (zero_extend:SI (reg:QI 80)) (reg:SI 81))",
                           "(plus:QI (subreg:QI (reg:SI 80) 0) (reg:QI 81))"};
  rtx w0 = known_cond(read(wrapped[0]), EQ, q80, const0_rtx);
  EXPECT_TRUE(rtx_equal_p(w0, read(wrapped[0]))) << show(w0);
  rtx w1 = known_cond(read(wrapped[1]), EQ, r80, const0_rtx);
  EXPECT_TRUE(rtx_equal_p(w1, read(wrapped[1]))) << show(w1);
  rtx w2 = known_cond(read("(zero_extend:SI (reg:QI 80))"), EQ, q80, read("(reg:QI 82)"));
  EXPECT_TRUE(rtx_equal_p(w2, read("(zero_extend:SI (reg:QI 82))"))) << show(w2);
  // The absolute value of a register known against zero.
  rtx a = read("(abs:SI (reg:SI 80))");
  EXPECT_TRUE(rtx_equal_p(known_cond(a, GE, r80, const0_rtx), r80));
  rtx n = known_cond(read("(abs:SI (reg:SI 80))"), LT, r80, const0_rtx);
  EXPECT_TRUE(rtx_equal_p(n, read("(neg:SI (reg:SI 80))"))) << show(n);
  rtx u = read("(abs:SI (reg:SI 80))");
  EXPECT_EQ(known_cond(u, NE, r80, const0_rtx), u);
}

TEST_F(SimplifyTest, SubstitutionCopiesAndRefusals) {
  // The second occurrence gets a fresh copy when copies are asked for.
  rtx x = read("(plus:SI (reg:SI 80) (mult:SI (reg:SI 80) (reg:SI 82)))");
  rtx to = read("(mem:SI (reg:SI 81))");
  rtx r80 = read("(reg:SI 80)");
  rtx got = subst(x, r80, to, 0, 1);
  EXPECT_EQ(n_occurrences, 2);
  ASSERT_EQ(get_code(got), PLUS) << show(got);
  ASSERT_EQ(get_code(xexp(got, 0)), MULT) << show(got);
  rtx first = xexp(xexp(got, 0), 0), second = xexp(got, 1);
  EXPECT_TRUE(rtx_equal_p(first, to));
  EXPECT_TRUE(rtx_equal_p(second, to));
  EXPECT_NE(first, second);
  EXPECT_TRUE(first == to || second == to);
  // A register seen in another mode refuses the substitution.
  n_occurrences = 0;
  rtx y = read("(plus:SI (reg:SI 80) (subreg:SI (reg:DI 80) 0))");
  rtx r = subst(y, r80, read("(reg:SI 81)"), 0, 0);
  EXPECT_TRUE(refusal_p(r)) << show(r);
}

} // namespace
