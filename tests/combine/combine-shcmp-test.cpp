// Shifts by constants and comparisons in the combiner: the expressions
// simplify_shift_const and simplify_comparison make of small inputs read in
// the dump notation, and the forms they must leave alone because a rewrite
// would change the value.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combine/combine-internal.h"
#include "driver/flags.h"
#include "expr/optabs.h"
#include "regalloc/flow.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "support/rtl-environment.h"
#include "target/mips-options.h"
#include "target/target-facts.h"
#include "tree/tree.h"

using namespace combine_detail;

namespace {

struct ShiftCompareTest : testing::Test {
  std::vector<int16_t> sets, deaths;
  int16_t *saved_sets = nullptr, *saved_deaths = nullptr;
  int saved_flags = 0;

  void SetUp() override {
    init_rtl_environment_once();
    static bool tables = false;
    if (!tables) {
      // The routine symbols of the tables are interned as identifiers.
      init_tree_codes();
      set_identifier_size(sizeof(tree_identifier));
      init_optabs();
      tables = true;
    }
    init_emit();
    sets.assign(200, 0);
    deaths.assign(200, 0);
    saved_sets = reg_n_sets;
    saved_deaths = reg_n_deaths;
    reg_n_sets = sets.data();
    reg_n_deaths = deaths.data();
    saved_flags = target_flags;
    combine_max_regno = 0;
    nonzero_sign_valid = 0;
    subst_low_cuid = 0;
    subst_insn = nullptr;
    previous_num_undos = 0;
    release_history();
  }
  void TearDown() override {
    undobuf.records.clear();
    reg_n_sets = saved_sets;
    reg_n_deaths = saved_deaths;
    target_flags = saved_flags;
    flag_fast_math = 0;
    combine_max_regno = 0;
    release_history();
  }

  static rtx read(const char *text) {
    FILE *f = fmemopen(const_cast<char *>(text), std::strlen(text), "r");
    rtx x = read_rtx(f);
    std::fclose(f);
    return x;
  }
  // The printed form with its line breaks and indentation folded.
  static std::string text(rtx x) {
    char *buf = nullptr;
    size_t n = 0;
    FILE *f = open_memstream(&buf, &n);
    print_rtl(f, x);
    std::fclose(f);
    std::string out;
    bool space = false;
    for (size_t i = 0; i < n; i++) {
      char ch = buf[i];
      if (ch == '\n' || ch == ' ' || ch == '\t') {
        space = !out.empty();
        continue;
      }
      if (space && ch != ')')
        out += ' ';
      space = false;
      out += ch;
    }
    std::free(buf);
    return out;
  }
  static std::string text(const char *rtl) { return text(read(rtl)); }
};

struct shift_case {
  rtx_code code;
  machine_mode mode;
  const char *varop;
  int count;
  const char *want;
};

TEST_F(ShiftCompareTest, ShiftsOfSimpleValues) {
  const shift_case cases[] = {
      // Nested shifts: one shift and a mask, a sum past the width, a sign
      // extension of a value that already has the copies.
      {LSHIFTRT, SImode, "(ashift:SI (reg:SI 80) (const_int 24))", 24,
       "(and:SI (reg:SI 80) (const_int 255))"},
      {ASHIFTRT, SImode, "(ashift:SI (sign_extend:SI (reg:QI 81)) (const_int 24))", 24,
       "(sign_extend:SI (reg:QI 81))"},
      {ASHIFT, SImode, "(ashift:SI (reg:SI 80) (const_int 20))", 12, "(const_int 0)"},
      {ASHIFTRT, SImode, "(ashiftrt:SI (reg:SI 80) (const_int 20))", 20,
       "(ashiftrt:SI (reg:SI 80) (const_int 31))"},
      {ASHIFT, SImode, "(lshiftrt:SI (reg:SI 80) (const_int 4))", 6,
       "(and:SI (ashift:SI (reg:SI 80) (const_int 2)) (const_int -64))"},
      {LSHIFTRT, SImode, "(rotate:SI (reg:SI 80) (const_int 8))", 24,
       "(and:SI (lshiftrt:SI (reg:SI 80) (const_int 16)) (const_int 255))"},
      {LSHIFTRT, SImode, "(ashiftrt:SI (reg:SI 80) (const_int 7))", 31,
       "(lshiftrt:SI (reg:SI 80) (const_int 31))"},
      {ROTATERT, SImode, "(reg:SI 80)", 8, "(rotate:SI (reg:SI 80) (const_int 24))"},
      // A constant shifted first under a variable count.
      {ASHIFT, SImode, "(ashift:SI (const_int 3) (reg:SI 80))", 2,
       "(ashift:SI (const_int 12) (reg:SI 80))"},
      // Products and quotients by powers of two.
      {LSHIFTRT, SImode, "(mult:SI (reg:SI 80) (const_int 8))", 3,
       "(and:SI (reg:SI 80) (const_int 536870911))"},
      {ASHIFT, SImode, "(udiv:SI (reg:SI 80) (const_int 16))", 4,
       "(and:SI (reg:SI 80) (const_int -16))"},
      // Constants of logical operations and sums move outside.
      {ASHIFT, SImode, "(xor:SI (reg:SI 80) (const_int 5))", 1,
       "(xor:SI (ashift:SI (reg:SI 80) (const_int 1)) (const_int 10))"},
      {ASHIFT, SImode, "(plus:SI (reg:SI 80) (const_int 3))", 2,
       "(plus:SI (ashift:SI (reg:SI 80) (const_int 2)) (const_int 12))"},
      {LSHIFTRT, SImode, "(ior:SI (and:SI (reg:SI 80) (const_int 240)) (const_int 240))", 4,
       "(const_int 15)"},
      {LSHIFTRT, SImode, "(xor:SI (ior:SI (reg:SI 80) (const_int 240)) (const_int 240))", 4,
       "(and:SI (lshiftrt:SI (reg:SI 80) (const_int 4)) (const_int 268435440))"},
      {LSHIFTRT, SImode, "(not:SI (reg:SI 80))", 28,
       "(xor:SI (lshiftrt:SI (reg:SI 80) (const_int 28)) (const_int 15))"},
      {ASHIFT, SImode, "(neg:SI (reg:SI 80))", 3, "(neg:SI (ashift:SI (reg:SI 80) (const_int 3)))"},
      // Shapes that are comparisons.
      {LSHIFTRT, SImode, "(plus:SI (and:SI (reg:SI 80) (const_int 1)) (const_int -1))", 31,
       "(xor:SI (and:SI (reg:SI 80) (const_int 1)) (const_int 1))"},
      {LSHIFTRT, SImode, "(neg:SI (and:SI (reg:SI 80) (const_int 1)))", 31,
       "(and:SI (reg:SI 80) (const_int 1))"},
      {LSHIFTRT, SImode, "(ior:SI (plus:SI (reg:SI 80) (const_int -1)) (reg:SI 80))", 31,
       "(le:SI (reg:SI 80) (const_int 0))"},
      {ASHIFTRT, SImode, "(ior:SI (plus:SI (reg:SI 80) (const_int -1)) (reg:SI 80))", 31,
       "(neg:SI (le:SI (reg:SI 80) (const_int 0)))"},
      {LSHIFTRT, SImode, "(minus:SI (ashiftrt:SI (reg:SI 80) (const_int 31)) (reg:SI 80))", 31,
       "(gt:SI (reg:SI 80) (const_int 0))"},
      // An addend only in the bits shifted out.
      {LSHIFTRT, SImode,
       "(plus:SI (and:SI (reg:SI 80) (const_int -16)) (and:SI (reg:SI 81) (const_int 15)))", 4,
       "(lshiftrt:SI (reg:SI 80) (const_int 4))"},
      // Each arm of a logical operation shifted, a common shift taken out.
      {LSHIFTRT, SImode, "(ior:SI (reg:SI 80) (reg:SI 81))", 4,
       "(lshiftrt:SI (ior:SI (reg:SI 80) (reg:SI 81)) (const_int 4))"},
      {LSHIFTRT, SImode, "(ior:SI (ashift:SI (reg:SI 80) (const_int 4)) (reg:SI 81))", 4,
       "(ior:SI (and:SI (reg:SI 80) (const_int 268435455)) (lshiftrt:SI (reg:SI 81) (const_int "
       "4)))"},
      // A left shift of a narrow low part works in the register's mode.
      {ASHIFT, QImode, "(subreg:QI (ashift:SI (reg:SI 80) (const_int 3)) 0)", 2,
       "(subreg:QI (ashift:SI (reg:SI 80) (const_int 5)) 0)"},
      // Narrow modes: a cleared sign bit makes the arithmetic shift logical,
      // a constant whose shifted bits all fall off disappears, a logical
      // shift of a low part keeps its width.
      {ASHIFTRT, QImode, "(and:QI (reg:QI 80) (const_int 127))", 3,
       "(and:QI (lshiftrt:QI (reg:QI 80) (const_int 3)) (const_int 15))"},
      {ASHIFT, HImode, "(plus:HI (reg:HI 80) (const_int -32768))", 1,
       "(ashift:HI (reg:HI 80) (const_int 1))"},
      {LSHIFTRT, QImode, "(subreg:QI (reg:SI 80) 0)", 2,
       "(lshiftrt:QI (subreg:QI (reg:SI 80) 0) (const_int 2))"},
      {LSHIFTRT, QImode, "(subreg:QI (ashift:SI (reg:SI 80) (const_int 3)) 0)", 2,
       "(and:QI (subreg:QI (ashift:SI (reg:SI 80) (const_int 1)) 0) (const_int 62))"},
      // A narrow arithmetic shift moved to the top of the word: the shift
      // is done there, the low bits of the narrow value cleared.
      {ASHIFT, SImode, "(ashiftrt:QI (reg:QI 81) (const_int 3))", 24,
       "(and:SI (ashiftrt:SI (ashift:SI (subreg:SI (reg:QI 81) 0) (const_int 24)) (const_int 3)) "
       "(const_int -16777216))"},
      // Left alone: a count above the width, a wide mode, a comparison.
      {ASHIFTRT, SImode, "(reg:SI 80)", 40, "(ashiftrt:SI (reg:SI 80) (const_int 40))"},
      {LSHIFTRT, DImode, "(lshiftrt:DI (reg:DI 80) (const_int 3))", 3,
       "(lshiftrt:DI (lshiftrt:DI (reg:DI 80) (const_int 3)) (const_int 3))"},
      {LSHIFTRT, SImode, "(eq:SI (reg:SI 80) (const_int 0))", 1,
       "(lshiftrt:SI (eq:SI (reg:SI 80) (const_int 0)) (const_int 1))"},
  };
  for (const shift_case &k : cases) {
    rtx got = simplify_shift_const(nullptr, k.code, k.mode, read(k.varop), k.count);
    EXPECT_EQ(text(got), text(k.want)) << k.varop << " by " << k.count;
    undobuf.records.clear();
  }
  // The sign extension of that narrow shift, as the expanded extension
  // builds it, is one field extraction.
  rtx up = simplify_shift_const(nullptr, ASHIFT, SImode,
                                read("(ashiftrt:QI (reg:QI 81) (const_int 3))"), 24);
  EXPECT_EQ(text(simplify_shift_const(nullptr, ASHIFTRT, SImode, up, 24)),
            text("(ashiftrt:SI (ashift:SI (subreg:SI (reg:QI 81) 0) (const_int 24)) "
                 "(const_int 27))"));
}

TEST_F(ShiftCompareTest, RightShiftsOfMemoryReadFewerBytes) {
  struct mem_case {
    rtx_code code;
    const char *varop;
    int count;
    bool big;
    const char *want;
  };
  const mem_case cases[] = {
      {LSHIFTRT, "(mem:SI (reg:SI 80))", 24, false,
       "(zero_extend:SI (mem:QI (plus:SI (reg:SI 80) (const_int 3))))"},
      {LSHIFTRT, "(mem:SI (reg:SI 80))", 24, true, "(zero_extend:SI (mem:QI (reg:SI 80)))"},
      {ASHIFTRT, "(mem:SI (reg:SI 80))", 16, false,
       "(sign_extend:SI (mem:HI (plus:SI (reg:SI 80) (const_int 2))))"},
      {ASHIFTRT, "(mem:SI (reg:SI 80))", 16, true, "(sign_extend:SI (mem:HI (reg:SI 80)))"},
      // No narrower mode holds 28 bits; a left shift reads every byte.
      {LSHIFTRT, "(mem:SI (reg:SI 80))", 4, false,
       "(lshiftrt:SI (mem:SI (reg:SI 80)) (const_int 4))"},
      {ASHIFT, "(mem:SI (reg:SI 80))", 24, false,
       "(ashift:SI (mem:SI (reg:SI 80)) (const_int 24))"},
  };
  for (const mem_case &k : cases) {
    if (k.big)
      target_flags |= target_fact_bits::big_endian;
    else
      target_flags &= ~target_fact_bits::big_endian;
    rtx got = simplify_shift_const(nullptr, k.code, SImode, read(k.varop), k.count);
    EXPECT_EQ(text(got), text(k.want)) << k.varop << " by " << k.count << (k.big ? " eb" : " el");
  }
  // A field reaching past its byte, in the marker for a word at the byte's
  // address: its bytes count up from the address in either byte order.
  for (bool big : {false, true}) {
    if (big)
      target_flags |= target_fact_bits::big_endian;
    else
      target_flags &= ~target_fact_bits::big_endian;
    rtx got =
        simplify_shift_const(nullptr, LSHIFTRT, SImode, read("(use:SI (mem:QI (reg:SI 80)))"), 24);
    EXPECT_EQ(text(got), text("(zero_extend:SI (mem:QI (plus:SI (reg:SI 80) (const_int 3))))"))
        << (big ? "eb" : "el");
  }
  // A volatile reference is read whole.
  rtx v = read("(mem:SI (reg:SI 80))");
  set_mem_volatile(v, 1);
  rtx got = simplify_shift_const(nullptr, LSHIFTRT, SImode, v, 24);
  ASSERT_EQ(get_code(got), LSHIFTRT);
  EXPECT_EQ(xexp(got, 0), v);
}

struct cmp_case {
  rtx_code code;
  const char *op0;
  const char *op1;
  rtx_code want;
  const char *want0;
  const char *want1;
};

TEST_F(ShiftCompareTest, ComparisonsOfSimpleValues) {
  const cmp_case cases[] = {
      {EQ, "(minus:SI (reg:SI 80) (reg:SI 81))", "(const_int 0)", EQ, "(reg:SI 81)", "(reg:SI 80)"},
      {EQ, "(xor:SI (reg:SI 80) (const_int 5))", "(const_int 3)", EQ, "(reg:SI 80)",
       "(const_int 6)"},
      {EQ, "(neg:SI (reg:SI 80))", "(const_int 5)", EQ, "(reg:SI 80)", "(const_int -5)"},
      {LT, "(const_int 0)", "(reg:SI 80)", GT, "(reg:SI 80)", "(const_int 0)"},
      {EQ, "(ne:SI (reg:SI 80) (reg:SI 81))", "(const_int 0)", EQ, "(reg:SI 80)", "(reg:SI 81)"},
      {EQ, "(lt:SI (reg:SI 80) (reg:SI 81))", "(const_int 0)", GE, "(reg:SI 80)", "(reg:SI 81)"},
      {EQ, "(lt:SI (reg:SF 80) (reg:SF 81))", "(const_int 0)", EQ,
       "(lt:SI (reg:SF 80) (reg:SF 81))", "(const_int 0)"},
      {EQ, "(ashift:SI (lshiftrt:SI (reg:SI 80) (const_int 2)) (const_int 2))", "(const_int 8)", EQ,
       "(lshiftrt:SI (reg:SI 80) (const_int 2))", "(const_int 2)"},
      {EQ, "(ashift:SI (reg:SI 80) (const_int 2))", "(const_int 8)", EQ,
       "(ashift:SI (reg:SI 80) (const_int 2))", "(const_int 8)"},
      {LT, "(ashift:SI (reg:SI 80) (const_int 3))", "(const_int 0)", NE,
       "(and:SI (reg:SI 80) (const_int 268435456))", "(const_int 0)"},
      {EQ, "(ashift:SI (reg:SI 80) (const_int 31))", "(const_int 0)", EQ,
       "(and:SI (reg:SI 80) (const_int 1))", "(const_int 0)"},
      {NE, "(rotate:SI (reg:SI 80) (const_int 8))", "(const_int 0)", NE, "(reg:SI 80)",
       "(const_int 0)"},
      {LT, "(rotate:SI (reg:SI 80) (const_int 1))", "(const_int 0)", NE,
       "(and:SI (reg:SI 80) (const_int 1073741824))", "(const_int 0)"},
      {NE, "(zero_extract:SI (const_int 8) (const_int 1) (reg:SI 80))", "(const_int 0)", EQ,
       "(reg:SI 80)", "(const_int 3)"},
      {LT, "(minus:SI (ashiftrt:SI (reg:SI 80) (const_int 31)) (reg:SI 80))", "(const_int 0)", GT,
       "(reg:SI 80)", "(const_int 0)"},
      {LT, "(ior:SI (plus:SI (reg:SI 80) (const_int -1)) (reg:SI 80))", "(const_int 0)", LE,
       "(reg:SI 80)", "(const_int 0)"},
      {LT, "(plus:SI (abs:SI (reg:SI 80)) (const_int -1))", "(const_int 0)", EQ, "(reg:SI 80)",
       "(const_int 0)"},
      {EQ, "(and:SI (ashift:SI (const_int 1) (reg:SI 81)) (reg:SI 80))", "(const_int 0)", EQ,
       "(and:SI (lshiftrt:SI (reg:SI 80) (reg:SI 81)) (const_int 1))", "(const_int 0)"},
      {NE, "(ashiftrt:SI (reg:SI 80) (const_int 4))", "(const_int 0)", NE,
       "(lshiftrt:SI (reg:SI 80) (const_int 4))", "(const_int 0)"},
      {LT, "(ashiftrt:SI (reg:SI 80) (const_int 31))", "(const_int 0)", LT, "(reg:SI 80)",
       "(const_int 0)"},
      {LT, "(neg:SI (lshiftrt:SI (reg:SI 80) (const_int 1)))", "(const_int 0)", NE,
       "(lshiftrt:SI (reg:SI 80) (const_int 1))", "(const_int 0)"},
      {GT, "(neg:SI (ashiftrt:SI (reg:SI 80) (const_int 2)))", "(const_int 0)", LT, "(reg:SI 80)",
       "(const_int 0)"},
      // -X of the most negative X is X itself: the sides do not swap.
      {GT, "(neg:SI (ashiftrt:SI (reg:SI 80) (const_int 1)))", "(const_int 0)", GT,
       "(neg:SI (ashiftrt:SI (reg:SI 80) (const_int 1)))", "(const_int 0)"},
      // The same operation on both sides.
      {LTU, "(lshiftrt:SI (and:SI (reg:SI 80) (const_int -16)) (const_int 4))",
       "(lshiftrt:SI (and:SI (reg:SI 81) (const_int -16)) (const_int 4))", LTU,
       "(and:SI (reg:SI 80) (const_int -16))", "(and:SI (reg:SI 81) (const_int -16))"},
      {LT, "(not:SI (reg:SI 80))", "(not:SI (reg:SI 81))", GT, "(reg:SI 80)", "(reg:SI 81)"},
      // Right shifts whose low bits are known zero compare the unshifted
      // value with the shifted constant.
      {GTU, "(lshiftrt:SI (and:SI (reg:SI 80) (const_int -16)) (const_int 4))", "(const_int 5)",
       GTU, "(and:SI (reg:SI 80) (const_int -16))", "(const_int 80)"},
      {GT, "(ashiftrt:SI (ashift:SI (reg:SI 80) (const_int 24)) (const_int 24))", "(const_int 4)",
       GT, "(ashift:SI (reg:SI 80) (const_int 24))", "(const_int 67108864)"},
      // A low part of a sum with a small negative addend, tested without a
      // signed ordering, is tested in the register's mode.
      {LTU, "(subreg:QI (plus:SI (and:SI (reg:SI 80) (const_int 255)) (const_int -5)) 0)",
       "(const_int 10)", LEU, "(plus:SI (zero_extend:SI (subreg:QI (reg:SI 80) 0)) (const_int -5))",
       "(const_int 9)"},
      // Rewrites that would change the outcome are not made: the sign bit
      // is no single-bit value for a signed test, an unsigned test of a
      // negation does not swap, a logical right shift does not keep a
      // signed ordering, a constant outside the narrow range stays wide.
      {GE, "(and:SI (reg:SI 80) (const_int -2147483648))", "(const_int -2147483648)", GE,
       "(and:SI (reg:SI 80) (const_int -2147483648))", "(const_int -2147483648)"},
      {GEU, "(neg:SI (reg:SI 80))", "(const_int 0)", GEU, "(neg:SI (reg:SI 80))", "(const_int 0)"},
      {GT, "(lshiftrt:SI (and:SI (reg:SI 80) (const_int -16)) (const_int 4))", "(const_int 5)", GT,
       "(lshiftrt:SI (and:SI (reg:SI 80) (const_int -16)) (const_int 4))", "(const_int 5)"},
      {GT, "(ashiftrt:SI (ashift:SI (reg:SI 80) (const_int 24)) (const_int 24))", "(const_int 200)",
       GT, "(sign_extend:SI (subreg:QI (reg:SI 80) 0))", "(const_int 200)"},
      {EQ, "(zero_extend:SI (reg:QI 81))", "(const_int 256)", EQ, "(zero_extend:SI (reg:QI 81))",
       "(const_int 256)"},
      // Narrow values: the machine compares words only, so a narrowing that
      // cannot be widened again is not kept, and a narrow sign test reads
      // the narrow sign bit of the word.
      {LT, "(sign_extend:SI (reg:QI 81))", "(const_int 5)", LE, "(sign_extend:SI (reg:QI 81))",
       "(const_int 4)"},
      {LTU, "(zero_extend:SI (reg:QI 81))", "(const_int 200)", LEU, "(zero_extend:SI (reg:QI 81))",
       "(const_int 199)"},
      {LT, "(reg:QI 80)", "(const_int 0)", NE, "(and:SI (subreg:SI (reg:QI 80) 0) (const_int 128))",
       "(const_int 0)"},
      {LTU, "(reg:QI 80)", "(const_int -128)", EQ,
       "(and:SI (subreg:SI (reg:QI 80) 0) (const_int 128))", "(const_int 0)"},
      {GTU, "(reg:HI 80)", "(const_int 32767)", NE,
       "(and:SI (subreg:SI (reg:HI 80) 0) (const_int 32768))", "(const_int 0)"},
      {LT, "(reg:QI 80)", "(const_int -128)", LT, "(reg:QI 80)", "(const_int -128)"},
      {EQ, "(subreg:SI (reg:QI 81) 0)", "(reg:SI 82)", EQ, "(subreg:SI (reg:QI 81) 0)",
       "(reg:SI 82)"},
      {LT, "(reg:DI 80)", "(const_int 5)", LT, "(reg:DI 80)", "(const_int 5)"},
  };
  for (const cmp_case &k : cases) {
    rtx op0 = read(k.op0);
    rtx op1 = read(k.op1);
    rtx_code got = simplify_comparison(k.code, &op0, &op1);
    EXPECT_EQ(got, k.want) << k.op0;
    EXPECT_EQ(text(op0), text(k.want0)) << k.op0;
    EXPECT_EQ(text(op1), text(k.want1)) << k.op0;
    undobuf.records.clear();
  }
}

} // namespace
