// Recognition: every plain emitter's pattern is recognised as its own code
// (or the lower code that overlaps it), the clobber-less forms and their
// completion, the recognition rule's edge cases, memoisation, operand
// extraction, and recognition over a large function.

#include <gtest/gtest.h>

#include <functional>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "base/flags.h"
#include "insn-emit.h"
#include "md-recog-support.h"
#include "md-test-support.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/insn-data.h"
#include "target/md-match.h"
#include "target/mips-options.h"
#include "target/mips-predicates.h"
#include "target/recog.h"
#include "expr/expr.h"
#include "regalloc/reload.h"

namespace {

using namespace md_test;

// Where a lower code takes the same pattern (register operands throughout).
const std::map<int, std::set<int>> lower_overlap = {
    {CODE_FOR_mulsi3_r4650, {CODE_FOR_mulsi3_r4000}},
    {CODE_FOR_anddi3_internal1, {CODE_FOR_anddi3}},
    {CODE_FOR_xordi3_immed, {CODE_FOR_xordi3}},
    {CODE_FOR_movdf_internal1a, {CODE_FOR_movdf_internal1}},
};

// Runs start_function ahead of each test. The death tests use plain TEST without this fixture and
// so call it themselves.
class RecogTest : public ::testing::Test {
protected:
  void SetUp() override { start_function(); }
};

// Emits each code under each setting, skips the settings its condition refuses, and expects recog
// to return the code itself or its entry in lower_overlap. One accepted setting is enough to count
// the code as covered.
TEST_F(RecogTest, EveryPlainEmitterRoundTrips) {
  int checked = 0;
  for (int code = 0; code < insn_code_count; code++) {
    if (!md_recognisable[code] || !insn_gen_function[code])
      continue;
    bool covered = false;
    for (const setting &s : settings) {
      apply(s);
      std::vector<rtx> ops;
      // args leaves the scratches out, as the emitter wants, while ops is indexed by operand
      // number with null at the scratches, as the condition wants. The two differ as soon as a
      // scratch stands before another operand.
      std::vector<rtx> args = arguments_for(code, ops);
      md_condition_fn cond = condition_of(code);
      rtx pat = emit_with(code, args);
      ASSERT_NE(pat, nullptr) << insn_name[code];
      if (cond && !cond(ops.data()))
        continue;
      covered = true;
      // With a null counter recog takes only complete patterns, so an emitter that left out a
      // clobber would show up here as a wrong code.
      int got = recog(pat, nullptr, nullptr);
      auto it = lower_overlap.find(code);
      bool lower = it != lower_overlap.end() && it->second.count(got);
      EXPECT_TRUE(got == code || lower) << insn_name[code] << " recognised as " << got
                                        << " under flags " << s.flags << ": " << dump(pat);
    }
    EXPECT_TRUE(covered) << insn_name[code] << ": no setting satisfies its condition";
    checked++;
  }
  // Pins how many codes pass the filter above, so a table change that drops a code is noticed even
  // though the remaining ones still match.
  EXPECT_EQ(checked, 202);
}

rtx set(rtx d, rtx s) {
  return gen_rtx(SET, VOIDmode, d, s);
}
rtx bin(rtx_code c, machine_mode m, rtx a, rtx b) {
  return gen_rtx(c, m, a, b);
}
// Elements may be null: the completion tests pass null for the slots that add_clobbers is to fill.
rtx parallel(std::vector<rtx> elts) {
  rtvec v = rtvec_alloc((int)elts.size());
  for (size_t i = 0; i < elts.size(); i++)
    rtvec_elem(v, (int)i) = elts[i];
  return gen_rtx(PARALLEL, VOIDmode, v);
}
rtx clobber(rtx x) {
  return gen_rtx(CLOBBER, VOIDmode, x);
}
rtx scratch(machine_mode m) {
  return gen_rtx(SCRATCH, m);
}

// One row of the rule table: the options to set, the pattern to try, whether recog gets a clobber
// counter, and the code and count it should give.
struct recog_case {
  const char *what;
  int flags;
  int cpu;
  // A function rather than an rtx, so that the pattern is built inside the running test, after
  // start_function, and not during static initialisation.
  std::function<rtx()> pattern;
  // True passes recog the address of a counter, which lets it accept a pattern whose trailing
  // clobbers are absent; false passes null.
  bool counted;
  int code;
  // Rows that are not counted hold 0, because the test's counter starts at 0 and recog never
  // receives its address. A counted row that fails to match also expects 0.
  int clobbers; // expected count when counted
};

// Many rows come in pairs on either side of a limit. Subtracting -32767 is adding 32767, which
// fits a signed 16-bit immediate, while subtracting -32768 would need 32768. In the same way x <=
// 32766 is x < 32767 and fits, but x <= 32767 would need 32768.
const recog_case recog_cases[] = {
    {"mult with counter", 0, 0, [] { return set(reg(100), bin(MULT, SImode, reg(101), reg(102))); },
     true, CODE_FOR_mulsi3_internal, 2},
    {"mult with counter on r4000", 0, processor_r4000,
     [] { return set(reg(100), bin(MULT, SImode, reg(101), reg(102))); }, true,
     CODE_FOR_mulsi3_r4000, 3},
    {"mult without counter", 0, 0,
     [] { return set(reg(100), bin(MULT, SImode, reg(101), reg(102))); }, false, -1, 0},
    {"full r4000 mult on r4000 with mad", mask_mad, processor_r4000,
     [] {
       // This row and the next two use one and the same complete pattern, so the options alone
       // decide: the r4000 processor wins even with mad set, mad by itself gives the r4650 code,
       // and neither gives -1.
       return parallel({set(reg(100), bin(MULT, SImode, reg(101), reg(102))),
                        clobber(scratch(SImode)), clobber(scratch(SImode)),
                        clobber(scratch(SImode))});
     },
     false, CODE_FOR_mulsi3_r4000, 0},
    {"full r4000 mult with mad", mask_mad, 0,
     [] {
       return parallel({set(reg(100), bin(MULT, SImode, reg(101), reg(102))),
                        clobber(scratch(SImode)), clobber(scratch(SImode)),
                        clobber(scratch(SImode))});
     },
     false, CODE_FOR_mulsi3_r4650, 0},
    {"full r4000 mult otherwise", 0, 0,
     [] {
       return parallel({set(reg(100), bin(MULT, SImode, reg(101), reg(102))),
                        clobber(scratch(SImode)), clobber(scratch(SImode)),
                        clobber(scratch(SImode))});
     },
     false, -1, 0},
    {"add -32768", 0, 0, [] { return set(reg(100), bin(PLUS, SImode, reg(101), ci(-32768))); },
     false, -1, 0},
    {"sub -32768", 0, 0, [] { return set(reg(100), bin(MINUS, SImode, reg(101), ci(-32768))); },
     false, -1, 0},
    {"add 32767", 0, 0, [] { return set(reg(100), bin(PLUS, SImode, reg(101), ci(32767))); }, false,
     CODE_FOR_addsi3_internal, 0},
    {"sub -32767", 0, 0, [] { return set(reg(100), bin(MINUS, SImode, reg(101), ci(-32767))); },
     false, CODE_FOR_subsi3_internal, 0},
    {"le 32767", 0, 0, [] { return set(reg(100), bin(LE, SImode, reg(101), ci(32767))); }, false,
     -1, 0},
    {"le 32766", 0, 0, [] { return set(reg(100), bin(LE, SImode, reg(101), ci(32766))); }, false,
     CODE_FOR_sle_si_const, 0},
    {"eq 0", 0, 0, [] { return set(reg(100), bin(EQ, SImode, reg(101), ci(0))); }, false,
     CODE_FOR_seq_si_zero, 0},
    {"eq 0 under debugc", mask_debug_c, 0,
     [] { return set(reg(100), bin(EQ, SImode, reg(101), ci(0))); }, false, CODE_FOR_seq_si_zero,
     0},
    {"eq 5", 0, 0, [] { return set(reg(100), bin(EQ, SImode, reg(101), ci(5))); }, false, -1, 0},
    {"eq 5 under debugc", mask_debug_c, 0,
     [] { return set(reg(100), bin(EQ, SImode, reg(101), ci(5))); }, false, CODE_FOR_seq_si, 0},
    {"shift left 40", 0, 0,
     [] {
       // The count picks the code: 40 goes to ashldi3_internal2 and 7 to ashldi3_internal3, while
       // 0 and 64 below match neither.
       return parallel({set(reg(100, DImode), bin(ASHIFT, DImode, reg(101, DImode), ci(40))),
                        clobber(reg(102))});
     },
     false, CODE_FOR_ashldi3_internal2, 0},
    {"shift left 7", 0, 0,
     [] {
       return parallel({set(reg(100, DImode), bin(ASHIFT, DImode, reg(101, DImode), ci(7))),
                        clobber(reg(102))});
     },
     false, CODE_FOR_ashldi3_internal3, 0},
    {"shift left 0", 0, 0,
     [] {
       return parallel({set(reg(100, DImode), bin(ASHIFT, DImode, reg(101, DImode), ci(0))),
                        clobber(reg(102))});
     },
     false, -1, 0},
    {"shift left 64", 0, 0,
     [] {
       return parallel({set(reg(100, DImode), bin(ASHIFT, DImode, reg(101, DImode), ci(64))),
                        clobber(reg(102))});
     },
     false, -1, 0},
    {"soft-float store of zero", mask_soft_float, 0,
     [] { return set(mem(DFmode, reg(101)), const_tiny_rtx[0][DFmode]); }, false,
     CODE_FOR_movdf_internal1a, 0},
    {"single-float store of zero", mask_single_float, 0,
     [] { return set(mem(DFmode, reg(101)), const_tiny_rtx[0][DFmode]); }, false,
     CODE_FOR_movdf_internal1a, 0},
    {"soft-float load", mask_soft_float, 0,
     [] { return set(reg(100, DFmode), mem(DFmode, reg(101))); }, false, CODE_FOR_movdf_internal2,
     0},
    {"memory to memory", 0, 0, [] { return set(mem(SImode, reg(100)), mem(SImode, reg(101))); },
     false, -1, 0},
    {"store of zero", 0, 0, [] { return set(mem(SImode, reg(100)), const0_rtx); }, false,
     CODE_FOR_movsi_internal2, 0},
    {"nop", 0, 0, [] { return const0_rtx; }, false, CODE_FOR_nop, 0},
    {"const_int 1", 0, 0, [] { return const1_rtx; }, false, -1, 0},
    {"blockage", 0, 0,
     [] { return gen_rtx(UNSPEC_VOLATILE, VOIDmode, gen_rtvec(1, const0_rtx), 0); }, false,
     CODE_FOR_blockage, 0},
    {"long call under abicalls", mask_long_calls | mask_abicalls, 0,
     [] {
       // The long-calls flag is what separates this row from the next: the same call through
       // register 25 gives call_internal4a with it and call_internal2 without it.
       return parallel({gen_rtx(CALL, VOIDmode, mem(SImode, reg(25)), ci(0)), clobber(reg(31))});
     },
     false, CODE_FOR_call_internal4a, 0},
    {"call under abicalls", mask_abicalls, 0,
     [] {
       return parallel({gen_rtx(CALL, VOIDmode, mem(SImode, reg(25)), ci(0)), clobber(reg(31))});
     },
     false, CODE_FOR_call_internal2, 0},
    {"loadgp with counter", 0, 0,
     [] {
       // The pattern lacks one clobber, so it matches here with a count of 1 and is refused in the
       // next row, where there is no counter to report the absence.
       return set(reg(28, DImode), gen_rtx(UNSPEC_VOLATILE, VOIDmode, gen_rtvec(1, sym("g")), 2));
     },
     true, CODE_FOR_loadgp, 1},
    {"loadgp without counter", 0, 0,
     [] {
       return set(reg(28, DImode), gen_rtx(UNSPEC_VOLATILE, VOIDmode, gen_rtvec(1, sym("g")), 2));
     },
     false, -1, 0},
    {"divide and remainder with counter", 0, 0,
     [] {
       // Refused although a counter is passed, because this row runs with optimize at 0. The same
       // shape is accepted after the loop, once optimize is 1.
       return parallel({set(reg(100), bin(DIV, SImode, reg(101), reg(102))),
                        set(reg(103), bin(MOD, SImode, reg(101), reg(102)))});
     },
     true, -1, 0},
    {"a return", 0, 0, [] { return gen_rtx(RETURN, VOIDmode); }, false, -1, 0},
    {"an empty parallel element list", 0, 0,
     [] { return gen_rtx(PARALLEL, VOIDmode, rtvec_alloc(0)); }, false, -1, 0},
};

// Runs the table and then checks the divide patterns with optimize changed between calls. The loop
// writes only the flags and the processor, so the rows depend on the ISA and optimize values found
// on entry.
TEST_F(RecogTest, RecognitionRuleCases) {
  for (const recog_case &c : recog_cases) {
    target_flags = c.flags;
    target_cpu = c.cpu;
    // Starts from 0 for each row, so a count left by one match cannot satisfy the check of the
    // next.
    int missing = 0;
    int got = recog(c.pattern(), nullptr, c.counted ? &missing : nullptr);
    EXPECT_EQ(got, c.code) << c.what;
    EXPECT_EQ(missing, c.clobbers) << c.what;
  }
  // The divide patterns follow optimize at every call.
  optimize = 1;
  int missing = 0;
  rtx dm = parallel({set(reg(100), bin(DIV, SImode, reg(101), reg(102))),
                     set(reg(103), bin(MOD, SImode, reg(101), reg(102)))});
  // The last row left flags and processor at 0, so optimize is the only option that differs from
  // the refused divide-and-remainder row.
  EXPECT_EQ(recog(dm, nullptr, &missing), CODE_FOR_divmodsi4);
  EXPECT_EQ(missing, 3);
  rtx d = set(reg(100), bin(DIV, SImode, reg(101), reg(102)));
  // Clears the 3 left by the combined match; otherwise the final check of the count could pass
  // without recog having written it.
  missing = 0;
  EXPECT_EQ(recog(d, nullptr, &missing), -1);
  optimize = 0;
  // The lone divide goes the other way from the combined form: refused with optimize at 1,
  // accepted with three missing clobbers at 0.
  EXPECT_EQ(recog(d, nullptr, &missing), CODE_FOR_divsi3);
  EXPECT_EQ(missing, 3);
}

// The unnamed patterns have no emitters: their shapes built by hand.
TEST_F(RecogTest, UnnamedPatterns) {
  target_flags = mask_64bit;
  mips_isa = 4;
  rtx df[4], sf[4];
  for (int i = 0; i < 4; i++) {
    // Doubles go at 32, 34, 36 and 38 and singles at 40 to 43. The step of two keeps doubles that
    // take a register pair from overlapping one another or the singles.
    df[i] = reg(32 + 2 * i, DFmode);
    sf[i] = reg(40 + i, SFmode);
  }
  rtx fcc = reg(67, CC_FPmode);
  // The expected codes are plain numbers because these patterns have no CODE_FOR name. The checks
  // after the loop pick rows 0, 4 and 6 by index, so new rows belong at the end.
  struct {
    rtx pattern;
    int code;
  } cases[] = {
      {set(df[0], bin(PLUS, DFmode, bin(MULT, DFmode, df[1], df[2]), df[3])), 50},
      {set(sf[0], bin(MINUS, SFmode, bin(MULT, SFmode, sf[1], sf[2]), sf[3])), 53},
      {set(df[0], gen_rtx(NEG, DFmode, bin(PLUS, DFmode, bin(MULT, DFmode, df[1], df[2]), df[3]))),
       54},
      {set(sf[0], bin(MINUS, SFmode, sf[1], bin(MULT, SFmode, sf[2], sf[3]))), 57},
      {set(reg(2), gen_rtx(TRUNCATE, SImode, bin(LSHIFTRT, DImode, reg(4, DImode), ci(3)))), 108},
      {set(reg(2, HImode), gen_rtx(ZERO_EXTEND, HImode, gen_rtx(TRUNCATE, QImode, reg(4, DImode)))),
       112},
      {set(reg(2), gen_rtx(IF_THEN_ELSE, SImode, bin(NE, VOIDmode, reg(5), const0_rtx), reg(6),
                           const0_rtx)),
       328},
      {set(reg(2, DImode), gen_rtx(IF_THEN_ELSE, DImode, bin(EQ, VOIDmode, fcc, const0_rtx),
                                   reg(6, DImode), reg(2, DImode))),
       331},
      {set(df[0],
           gen_rtx(IF_THEN_ELSE, DFmode, bin(EQ, VOIDmode, reg(5), const0_rtx), df[1], df[0])),
       334},
  };
  for (auto &c : cases) {
    EXPECT_EQ(recog(c.pattern, nullptr, nullptr), c.code) << insn_name[c.code];
  }
  // Their conditions: ISA 4 for the conditional moves, hard float as well
  // for the floating ones, gp64 for the truncations.
  mips_isa = 3;
  // Row 6 is the integer conditional move, code 328, which matched above under ISA 4 and is
  // refused under 3 with the flags unchanged.
  EXPECT_EQ(recog(cases[6].pattern, nullptr, nullptr), -1);
  target_flags = mask_64bit | mask_soft_float;
  mips_isa = 4;
  // Soft float turns off row 0, the floating multiply-add, while the integer conditional move
  // checked next still matches under the same options.
  EXPECT_EQ(recog(cases[0].pattern, nullptr, nullptr), -1);
  EXPECT_EQ(recog(cases[6].pattern, nullptr, nullptr), 328);
  target_flags = 0;
  // Row 4 is the truncation of a shifted DImode value, code 108; clearing the flags takes away the
  // 64-bit mask it needs.
  EXPECT_EQ(recog(cases[4].pattern, nullptr, nullptr), -1);
  // A comparison operator with a mode is not an equality_op of VOIDmode.
  rtx moded = set(reg(2), gen_rtx(IF_THEN_ELSE, SImode, bin(NE, SImode, reg(5), const0_rtx), reg(6),
                                  const0_rtx));
  EXPECT_EQ(recog(moded, nullptr, nullptr), -1);
}

// Callers may keep values in the higher slots across a match. Filling the whole array with one
// marker register shows which slots recog has written.
TEST_F(RecogTest, SlotsBeyondThePatternAreLeftAsTheyWere) {
  rtx marker = reg(150);
  for (int i = 0; i < recog_operand_limit; i++)
    recog_operand[i] = marker;
  rtx a = reg(101), b = reg(102), d = reg(100);
  ASSERT_EQ(recog(set(d, bin(PLUS, SImode, a, b)), nullptr, nullptr), CODE_FOR_addsi3_internal);
  EXPECT_EQ(recog_operand[0], d);
  EXPECT_EQ(recog_operand[1], a);
  EXPECT_EQ(recog_operand[2], b);
  for (int i = 3; i < recog_operand_limit; i++)
    EXPECT_EQ(recog_operand[i], marker);
  // A clobber-less match does not write the slots of the missing clobbers.
  int missing = 0;
  // mulsi3_internal has two trailing clobbers, whose scratches are operands 3 and 4. Both slots
  // must still hold the marker although the match succeeds and reports them as missing.
  ASSERT_EQ(recog(set(d, bin(MULT, SImode, a, b)), nullptr, &missing), CODE_FOR_mulsi3_internal);
  EXPECT_EQ(recog_operand[3], marker);
  EXPECT_EQ(recog_operand[4], marker);
}

// The number of trailing clobbers the full pattern has that completion adds.
const std::map<int, int> clobberless = {
    {36, 1}, {40, 1}, {46, 1},  {48, 1},  {135, 1}, {136, 1}, {175, 1}, {307, 1}, {310, 1}, {29, 2},
    {33, 2}, {37, 2}, {38, 2},  {41, 2},  {42, 2},  {43, 2},  {44, 2},  {45, 2},  {47, 2},  {49, 2},
    {78, 2}, {79, 2}, {133, 2}, {134, 2}, {30, 3},  {31, 3},  {34, 3},  {60, 3},  {61, 3},  {62, 3},
    {63, 3}, {64, 3}, {65, 3},  {66, 3},  {67, 3},  {68, 3},  {69, 3},  {70, 3},  {71, 3}};

// Every clobber-less form is recognised with its count, and completion
// rebuilds exactly the emitter's pattern; no other code lacks clobbers.
TEST_F(RecogTest, ClobberCountsAndCompletion) {
  // For each code and accepted setting, this strips the trailing clobbers from the emitted
  // pattern, matches what is left, lets add_clobbers put them back, and compares the result with
  // the original.
  for (int code = 0; code < insn_code_count; code++) {
    if (!md_recognisable[code] || !insn_gen_function[code])
      continue;
    auto it = clobberless.find(code);
    for (const setting &s : settings) {
      apply(s);
      std::vector<rtx> ops;
      std::vector<rtx> args = arguments_for(code, ops);
      md_condition_fn cond = condition_of(code);
      if (cond && !cond(ops.data()))
        continue;
      rtx full = emit_with(code, args);
      // A pattern that is not a PARALLEL has no trailing elements to strip, so there is no shorter
      // form to try.
      if (get_code(full) != PARALLEL)
        continue;
      int n = xveclen(full, 0);
      // Strip the trailing clobbers of scratches and fixed registers.
      int k = 0;
      // Counts from the end and stops at n - 1, so at least one element is left even if the others
      // are all clobbers.
      while (k < n - 1) {
        rtx e = xvecexp(full, 0, n - 1 - k);
        if (get_code(e) != CLOBBER)
          break;
        rtx x = xexp(e, 0);
        // Registers 1 and 31 are fixed numbers that completion can supply without seeing the insn.
        // A clobber of an ordinary register, such as the one in the double-word shifts, is an
        // operand and must stay in the pattern.
        bool fixed = get_code(x) == REG && (reg_number(x) == 1 || reg_number(x) == 31);
        if (get_code(x) != SCRATCH && !fixed)
          break;
        k++;
      }
      int missing = 0;
      // A single remaining element stands by itself, not in a PARALLEL of one. With n = 3 and k =
      // 2 the bare form is element 0; with n = 5 and k = 3 two elements remain, and the block
      // below wraps them in a new PARALLEL.
      rtx bare = k == 0 ? nullptr : n - k == 1 ? xvecexp(full, 0, 0) : nullptr;
      if (k && !bare) {
        rtvec v = rtvec_alloc(n - k);
        for (int i = 0; i < n - k; i++)
          rtvec_elem(v, i) = xvecexp(full, 0, i);
        bare = gen_rtx(PARALLEL, VOIDmode, v);
      }
      if (it == clobberless.end()) {
        // A code outside the table may still have strippable clobbers, such as a call's register
        // 31. Its shortened form may match some other code, but must not match this one.
        if (bare) {
          EXPECT_NE(recog(bare, nullptr, &missing), code) << insn_name[code];
        }
        continue;
      }
      // Ties the table to the emitter: the number of clobbers stripped has to equal the listed
      // count before the recognition checks mean anything.
      ASSERT_EQ(k, it->second) << insn_name[code];
      int got = recog(bare, nullptr, &missing);
      if (code == CODE_FOR_mulsi3_r4650) {
        // Its clobber-less form is always taken by 29 or 30.
        EXPECT_TRUE(got == CODE_FOR_mulsi3_internal || got == CODE_FOR_mulsi3_r4000);
        continue;
      }
      EXPECT_EQ(got, code) << insn_name[code];
      EXPECT_EQ(missing, k) << insn_name[code];
      // The same bare form must fail without a counter, since the caller would have no way to
      // learn that clobbers have to be added.
      EXPECT_EQ(recog(bare, nullptr, nullptr), -1) << insn_name[code];
      // Complete it: the matched elements, then k empty slots.
      rtvec v = rtvec_alloc(n);
      // The vector has the full length n but only the first n - k slots are set here. add_clobbers
      // fills the rest, so the length must be right before it is called.
      for (int i = 0; i < n - k; i++)
        rtvec_elem(v, i) = get_code(bare) == PARALLEL ? xvecexp(bare, 0, i) : bare;
      rtx completed = gen_rtx(PARALLEL, VOIDmode, v);
      add_clobbers(completed, code);
      // The dumps are compared because completion makes new clobber rtxes, which are equal in form
      // to the emitter's but not the same objects.
      EXPECT_EQ(dump(completed), dump(full)) << insn_name[code];
      EXPECT_EQ(recog(completed, nullptr, nullptr), code) << insn_name[code];
    }
  }
}

// Checks slot positions and modes where they are easy to mix up: divide-and-remainder has two
// sets, so its clobbers start at element 2, and the float-to-integer truncation needs scratches of
// two different modes.
TEST_F(RecogTest, CompletionOfTheCombinedForms) {
  rtx p =
      parallel({set(reg(100), bin(DIV, SImode, reg(101), reg(102))),
                set(reg(103), bin(MOD, SImode, reg(101), reg(102))), nullptr, nullptr, nullptr});
  add_clobbers(p, CODE_FOR_divmodsi4);
  EXPECT_EQ(dump(xvecexp(p, 0, 2)), "(clobber (scratch:SI))");
  EXPECT_EQ(dump(xvecexp(p, 0, 4)), "(clobber (scratch:SI))");
  rtx f = parallel({set(reg(100), gen_rtx(FIX, SImode, reg(101, DFmode))), nullptr, nullptr});
  add_clobbers(f, CODE_FOR_fix_truncdfsi2);
  EXPECT_EQ(dump(xvecexp(f, 0, 1)), "(clobber (scratch:SI))");
  EXPECT_EQ(dump(xvecexp(f, 0, 2)), "(clobber (scratch:DF))");
  // Each completion makes new clobbers.
  rtx g = parallel({set(reg(100), bin(MULT, SImode, reg(101), reg(102))), nullptr, nullptr});
  add_clobbers(g, CODE_FOR_mulsi3_internal);
  // Neither the clobbers nor the scratches inside them may be shared, because a later change to
  // one would then alter the other.
  EXPECT_NE(xvecexp(g, 0, 1), xvecexp(g, 0, 2));
  EXPECT_NE(xexp(xvecexp(g, 0, 1), 0), xexp(xvecexp(g, 0, 2), 0));
  init_mov_optab();
}

TEST(RecogDeathTest, CompletionOfACodeWithoutClobbersAborts) {
  start_function();
  rtx p = parallel({set(reg(100), bin(PLUS, SImode, reg(101), reg(102))), nullptr});
  // The empty expression accepts any message, so only the abort itself is checked. It happens in a
  // child process and the test program goes on.
  EXPECT_DEATH(add_clobbers(p, CODE_FOR_addsi3_internal), "");
}

// Extraction finds every operand of every named code where the emitter put
// it, and a store through its location changes the pattern.
TEST_F(RecogTest, ExtractionRoundTrip) {
  for (int code = 0; code < insn_code_count; code++) {
    if (!md_recognisable[code] || !insn_gen_function[code])
      continue;
    std::vector<rtx> ops;
    std::vector<rtx> args = arguments_for(code, ops);
    rtx pat = emit_with(code, args);
    rtx insn = make_insn_raw(pat);
    // insn_extract goes by the stored code, so setting it by hand reaches each code without recog
    // and without regard to its condition; no setting is applied in this test.
    insn_recognized_code(insn) = code;
    insn_extract(insn);
    for (int n = 0; n < recog_operand_limit; n++) {
      // Null marks a scratch or a number the emitter takes no argument for. Scratches are checked
      // in the loop at the end instead.
      if (!ops[n])
        continue;
      insn_predicate_fn p = insn_operand_predicate[code][n];
      if (p == cmp_op || p == equality_op) {
        // The emitter builds the operator anew around its operands.
        EXPECT_EQ(get_code(recog_operand[n]), get_code(ops[n])) << insn_name[code];
        // The operator's own first operand is also the insn's next operand, so both routes must
        // lead to the same rtx.
        EXPECT_EQ(xexp(recog_operand[n], 0), recog_operand[n + 1]) << insn_name[code];
        continue;
      }
      EXPECT_EQ(recog_operand[n], ops[n]) << insn_name[code] << " operand " << n;
      EXPECT_EQ(*recog_operand_loc[n], ops[n]) << insn_name[code] << " operand " << n;
      // Numbers from 200 up lie apart from the registers operand_for hands out, so the store below
      // is a visible change. The mode is kept from the operand it replaces.
      rtx fresh = reg(200 + n, get_mode(ops[n]));
      std::string before = dump(insn_pattern(insn));
      *recog_operand_loc[n] = fresh;
      // A changed dump proves that the location points into the insn's pattern and not at a copy
      // of the operand.
      EXPECT_NE(dump(insn_pattern(insn)), before) << insn_name[code] << " operand " << n;
      insn_extract(insn);
      EXPECT_EQ(recog_operand[n], fresh) << insn_name[code] << " operand " << n;
      *recog_operand_loc[n] = ops[n];
      // With the original operand put back, extracting again refreshes recog_operand, so the next
      // number is compared with the emitter's own value and not with the replacement.
      insn_extract(insn);
    }
    // Scratches sit in the clobbers.
    for (int n = 0; n < insn_n_operands[code]; n++) {
      if (insn_operand_predicate[code][n] == scratch_operand) {
        EXPECT_EQ(get_code(recog_operand[n]), SCRATCH) << insn_name[code] << " operand " << n;
      }
    }
  }
}

TEST_F(RecogTest, ExtractionExceptions) {
  // Operand 5 of the divide macros has no place in the pattern.
  rtx div = gen_divsi3(reg(100), reg(101), reg(102));
  rtx insn = make_insn_raw(div);
  insn_recognized_code(insn) = CODE_FOR_divsi3;
  insn_extract(insn);
  // Extraction still gives operand 5 a value and a location that can be written, but the store
  // below must leave the pattern's dump unchanged.
  EXPECT_EQ(recog_operand[5], const0_rtx);
  std::string before = dump(div);
  *recog_operand_loc[5] = reg(7);
  EXPECT_EQ(dump(div), before);
  EXPECT_EQ(get_code(recog_operand[6]), SCRATCH);

  // The jump's label is operand 0; a store retargets the jump.
  rtx l1 = gen_label_rtx(), l2 = gen_label_rtx();
  rtx jump = make_insn_raw(gen_jump(l1));
  insn_recognized_code(jump) = CODE_FOR_jump;
  insn_extract(jump);
  EXPECT_EQ(recog_operand[0], l1);
  *recog_operand_loc[0] = l2;
  // The location is that of the label inside the LABEL_REF, so the reference itself stays in place
  // and only its target changes.
  EXPECT_EQ(label_ref_label(set_src(insn_pattern(jump))), l2);

  // The multiply-accumulate duplicate, and the two of divide-and-remainder.
  rtx mad = make_insn_raw(gen_madsi(reg(100), reg(101), reg(102)));
  insn_recognized_code(mad) = CODE_FOR_madsi;
  // Multiply-accumulate has one duplicate. The 9 planted in the second entry must survive
  // extraction, which shows that entries past the last duplicate are not written.
  recog_dup_num[1] = 9;
  insn_extract(mad);
  EXPECT_EQ(recog_dup_num[0], 0);
  EXPECT_EQ(recog_dup_num[1], 9);
  // The accumulator is operand 0 as the destination and appears again as the second term of the
  // sum; that second place is the recorded duplicate.
  EXPECT_EQ(recog_dup_loc[0], &xexp(set_src(xvecexp(insn_pattern(mad), 0, 0)), 1));
  rtx dm = make_insn_raw(gen_divmodsi4(reg(100), reg(101), reg(102), reg(103)));
  insn_recognized_code(dm) = CODE_FOR_divmodsi4;
  insn_extract(dm);
  rtx mod = set_src(xvecexp(insn_pattern(dm), 0, 1));
  // The remainder repeats the operands of the divide, so its two places are recorded as duplicates
  // of operands 1 and 2, in that order.
  EXPECT_EQ(recog_dup_num[0], 1);
  EXPECT_EQ(recog_dup_num[1], 2);
  EXPECT_EQ(recog_dup_loc[0], &xexp(mod, 0));
  EXPECT_EQ(recog_dup_loc[1], &xexp(mod, 1));

  // The block move: memory references, scratches in order, then the uses.
  rtx bm = make_insn_raw(
      gen_movstrsi_internal(mem(BLKmode, reg(100)), mem(BLKmode, reg(101)), ci(16), ci(4)));
  insn_recognized_code(bm) = CODE_FOR_movstrsi_internal;
  insn_extract(bm);
  rtx body = insn_pattern(bm);
  EXPECT_EQ(recog_operand_loc[0], &set_dest(xvecexp(body, 0, 0)));
  // Operand order differs from element order here: operands 4 to 7 sit in elements 1 to 4, and
  // operands 2 and 3 come after them in elements 5 and 6.
  for (int n = 4; n < 8; n++)
    EXPECT_EQ(recog_operand_loc[n], &xexp(xvecexp(body, 0, n - 3), 0));
  EXPECT_EQ(recog_operand_loc[2], &xexp(xvecexp(body, 0, 5), 0));
  EXPECT_EQ(recog_operand_loc[3], &xexp(xvecexp(body, 0, 6), 0));

  // loadgp's operand is the element of its unspec_volatile.
  rtx gp = make_insn_raw(gen_loadgp(sym("g")));
  insn_recognized_code(gp) = CODE_FOR_loadgp;
  insn_extract(gp);
  EXPECT_EQ(recog_operand_loc[0], &xvecexp(set_src(xvecexp(insn_pattern(gp), 0, 0)), 0, 0));
}

// Three codes that insn_extract must refuse: -1, which has its own message, and then 6 and movsi,
// for which any abort will do.
TEST(RecogDeathTest, ExtractionOfUnrecognisedAndSplitCodes) {
  start_function();
  rtx insn = make_insn_raw(set(reg(100), reg(101)));
  insn_recognized_code(insn) = -1;
  EXPECT_DEATH(insn_extract(insn), "unrecognizable insn");
  insn_recognized_code(insn) = 6;
  EXPECT_DEATH(insn_extract(insn), "");
  insn_recognized_code(insn) = CODE_FOR_movsi;
  EXPECT_DEATH(insn_extract(insn), "");
}

TEST_F(RecogTest, MemoisedRecognition) {
  rtx insn = make_insn_raw(set(reg(100), bin(PLUS, SImode, reg(101), reg(102))));
  insn_recognized_code(insn) = -1;
  EXPECT_EQ(recog_memoized(insn), CODE_FOR_addsi3_internal);
  // The cached code stands until the insn is changed.
  set_src(insn_pattern(insn)) = bin(MULT, SImode, reg(101), reg(102));
  // The pattern is now a multiply, yet the add code comes back. Whoever changes a pattern has to
  // reset the stored code to -1 for it to be matched again.
  EXPECT_EQ(recog_memoized(insn), CODE_FOR_addsi3_internal);
  insn_recognized_code(insn) = -1;
  // A multiply without its clobbers is not accepted on this path. The failure leaves -1 stored,
  // the same value as for an insn that was never tried, so a later call tries again.
  EXPECT_EQ(recog_memoized(insn), -1);
  EXPECT_EQ(insn_recognized_code(insn), -1);
}

// The destination-mode buckets rely on these predicates refusing any rtx
// whose mode is not the one asked for (the first four) or neither that mode
// nor VOIDmode (the last three).
TEST_F(RecogTest, DestinationPredicatesTestTheMode) {
  insn_predicate_fn exact[] = {register_operand, nonimmediate_operand, memory_operand,
                               scratch_operand};
  insn_predicate_fn or_void[] = {general_operand, nonmemory_operand, immediate_operand};
  rtx void_mem = mem(VOIDmode, reg(100));
  rtx wide_symbol = sym("s");
  put_mode(wide_symbol, DImode);
  // No sample has SImode or VOIDmode, so each predicate in both lists must return 0 when asked for
  // SImode.
  rtx samples[] = {reg(100, DImode),
                   reg(2, DImode),
                   mem(DImode, reg(100)),
                   gen_rtx(SUBREG, DImode, reg(100, TImode), 0),
                   scratch(DImode),
                   cfloat("1.5", DFmode),
                   gen_rtx(SUBREG, DImode, mem(TImode, reg(100)), 0),
                   wide_symbol};
  // Predicates may look at reload_completed, so each refusal is checked with it clear and with it
  // set.
  for (int after = 0; after < 2; after++) {
    reload_completed = after;
    for (auto p : or_void)
      for (rtx x : samples)
        EXPECT_EQ(p(x, SImode), 0) << dump(x);
    for (auto p : exact) {
      for (rtx x : samples)
        EXPECT_EQ(p(x, SImode), 0) << dump(x);
      // These have VOIDmode, which only the stricter list must refuse. The three in or_void are
      // left out because they are allowed to take such an rtx.
      for (rtx x : {pc_rtx, const0_rtx, void_mem, reg(100, VOIDmode), scratch(VOIDmode)})
        EXPECT_EQ(p(x, SImode), 0) << dump(x);
    }
  }
  // The flag is a global, so it is put back to 0 for the tests that run afterwards.
  reload_completed = 0;
}

// Recognition over a large function gives every insn a code once and the
// same code when asked again (bench/recog-bench measures how fast).
TEST_F(RecogTest, LargeFunctionRecognisedAndMemoised) {
  apply(settings[0]);
  std::vector<rtx> insns = large_function(20000);
  std::vector<int> first;
  for (rtx insn : insns)
    first.push_back(recog_memoized(insn));
  int recognised = 0;
  for (size_t i = 0; i < insns.size(); i++) {
    EXPECT_EQ(recog_memoized(insns[i]), first[i]);
    // Matches again from scratch, without the stored code, to show that memoising gives the same
    // answer as a direct call, failures included.
    EXPECT_EQ(recog(insn_pattern(insns[i]), insns[i], nullptr), first[i]);
    recognised += first[i] >= 0;
  }
  // Only settings[0] is in force, so codes whose condition needs other options stay at -1. The
  // bound is therefore half of the insns and not all of them.
  EXPECT_GT(recognised, (int)insns.size() / 2);
}

} // namespace
