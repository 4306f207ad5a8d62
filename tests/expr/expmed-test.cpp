// The insns the multiplication, division and store-flag synthesis emit for
// constant and variable operands, in the RTL dump notation, and the values
// those insns compute for boundary inputs.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "../target/md-test-support.h"
#include "expr-test-util.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "tree/tree.h"

namespace {

using namespace expr_test;
using md_test::ci;
using md_test::dump;

struct chain_case {
  const char *label;
  int flags;
  std::function<rtx()> run;
};

const std::map<std::string, std::string> &expected_texts() {
  static const std::map<std::string, std::string> texts = [] {
    std::map<std::string, std::string> m;
    std::ifstream in(EXPMED_EXPECTED_FILE);
    std::string line, label;
    while (std::getline(in, line)) {
      if (line.rfind("== ", 0) == 0) {
        label = line.substr(3);
        m[label];
      } else if (!label.empty()) {
        m[label] += line + "\n";
      }
    }
    return m;
  }();
  return texts;
}

// EXPR_TEST_PRINT=1 writes the texts in the format of the expected file.
void run(const chain_case *cases, size_t n) {
  for (size_t i = 0; i < n; i++) {
    start(cases[i].flags);
    rtx result = cases[i].run();
    std::string got = "result " + (result ? dump(result) : std::string("null")) + "\n" + chain();
    if (std::getenv("EXPR_TEST_PRINT")) {
      std::printf("== %s\n%s", cases[i].label, got.c_str());
      continue;
    }
    auto it = expected_texts().find(cases[i].label);
    ASSERT_NE(it, expected_texts().end()) << "no expected text for " << cases[i].label;
    EXPECT_EQ(got, it->second) << cases[i].label;
  }
}

rtx mult(host_wide_int c, machine_mode mode = SImode, rtx target = nullptr) {
  return expand_mult(mode, r(1, mode), ci(c), target, 0);
}
rtx divmod(int rem, tree_code code, host_wide_int c, int unsignedp) {
  return expand_divmod(rem, code, SImode, r(1), ci(c), nullptr, unsignedp);
}

const chain_case mult_cases[] = {
    {"x*10: copy, shift 2, add, shift 1", 0, [] { return mult(10); }},
    {"x*7: shift 3, subtract", 0, [] { return mult(7); }},
    {"x*3: shift 1, add", 0, [] { return mult(3); }},
    {"x*100", 0, [] { return mult(100); }},
    {"x*0x55555555 by three factors", 0, [] { return mult(0x55555555); }},
    {"x*1 is a copy", 0, [] { return mult(1); }},
    {"x*0 is a copy of zero", 0, [] { return mult(0); }},
    {"x*-1 is a negation", 0, [] { return mult(-1); }},
    {"x*-3 negates x*3", 0, [] { return mult(-3); }},
    {"x*5 into a target: the last sum goes there", 0, [] { return mult(5, SImode, r(9)); }},
    {"a scattered constant is multiplied", 0, [] { return mult(0x2b9d1e3); }},
    {"a multiplier in memory is loaded once", 0,
     [] { return expand_mult(SImode, md_test::mem(SImode, r(2)), ci(6), nullptr, 0); }},
    {"x*y is multiplied", 0, [] { return expand_mult(SImode, r(1), r(2), nullptr, 0); }},
    {"DImode by a negative constant is multiplied", 0, [] { return mult(-3, DImode); }},
    {"DImode by a positive constant is synthesised", 0, [] { return mult(10, DImode); }},
};

TEST(Mult, Sequences) {
  run(mult_cases, std::size(mult_cases));
}

const chain_case div_cases[] = {
    {"unsigned x/7 with the extra bit", 0, [] { return divmod(0, trunc_div_expr, 7, 1); }},
    {"unsigned x/10", 0, [] { return divmod(0, trunc_div_expr, 10, 1); }},
    {"unsigned x/14 pre-shifts", 0, [] { return divmod(0, trunc_div_expr, 14, 1); }},
    {"unsigned x/0x80000001 is a store-flag", 0,
     [] { return divmod(0, trunc_div_expr, static_cast<host_wide_int>(0x80000001u), 1); }},
    {"unsigned x/8 is a shift", 0, [] { return divmod(0, trunc_div_expr, 8, 1); }},
    {"unsigned x%8 is a mask", 0, [] { return divmod(1, trunc_mod_expr, 8, 1); }},
    {"unsigned x%10 subtracts the product", 0, [] { return divmod(1, trunc_mod_expr, 10, 1); }},
    {"signed x/4 branches over the bias", 0, [] { return divmod(0, trunc_div_expr, 4, 0); }},
    {"signed x/2 is branch-free", 0, [] { return divmod(0, trunc_div_expr, 2, 0); }},
    {"signed x/-4 negates", 0, [] { return divmod(0, trunc_div_expr, -4, 0); }},
    {"signed x/3", 0, [] { return divmod(0, trunc_div_expr, 3, 0); }},
    {"signed x/7 adds x", 0, [] { return divmod(0, trunc_div_expr, 7, 0); }},
    {"signed x/-7", 0, [] { return divmod(0, trunc_div_expr, -7, 0); }},
    {"signed x/INT_MIN is an equality", 0,
     [] { return divmod(0, trunc_div_expr, static_cast<host_wide_int>(0x80000000u), 0); }},
    {"signed x/-1 is a negation", 0, [] { return divmod(0, trunc_div_expr, -1, 0); }},
    {"signed x%-5 is x%5", 0, [] { return divmod(1, trunc_mod_expr, -5, 0); }},
    {"x/1 is x", 0, [] { return divmod(0, trunc_div_expr, 1, 0); }},
    {"x%1 is 0", 0, [] { return divmod(1, trunc_mod_expr, 1, 0); }},
    {"x/0 is a divide", 0, [] { return divmod(0, trunc_div_expr, 0, 0); }},
    {"exact x/12 multiplies by the inverse of 3", 0,
     [] { return divmod(0, exact_div_expr, 12, 0); }},
    {"exact unsigned x/12", 0, [] { return divmod(0, exact_div_expr, 12, 1); }},
    {"signed x/y divides", 0,
     [] { return expand_divmod(0, trunc_div_expr, SImode, r(1), r(2), nullptr, 0); }},
    {"unsigned x%y", 0,
     [] { return expand_divmod(1, trunc_mod_expr, SImode, r(1), r(2), nullptr, 1); }},
    {"DImode x/3 calls the routine", 0,
     [] { return expand_divmod(0, trunc_div_expr, DImode, r(1, DImode), ci(3), nullptr, 0); }},
    {"floor x/8 is an arithmetic shift", 0, [] { return divmod(0, floor_div_expr, 8, 0); }},
    {"floor x%8 is a mask", 0, [] { return divmod(1, floor_mod_expr, 8, 0); }},
    {"floor x/3 through the complement", 0, [] { return divmod(0, floor_div_expr, 3, 0); }},
    {"floor x/-3 through the truncating divide", 0,
     [] { return divmod(0, floor_div_expr, -3, 0); }},
    {"floor x/y branches", 0,
     [] { return expand_divmod(0, floor_div_expr, SImode, r(1), r(2), nullptr, 0); }},
    {"unsigned floor is truncation", 0, [] { return divmod(0, floor_div_expr, 10, 1); }},
    {"ceil unsigned x/8", 0, [] { return divmod(0, ceil_div_expr, 8, 1); }},
    {"ceil signed x/8", 0, [] { return divmod(0, ceil_div_expr, 8, 0); }},
    {"ceil unsigned x/y", 0,
     [] { return expand_divmod(0, ceil_div_expr, SImode, r(1), r(2), nullptr, 1); }},
    {"ceil signed x/y", 0,
     [] { return expand_divmod(0, ceil_div_expr, SImode, r(1), r(2), nullptr, 0); }},
    {"round unsigned x/y", 0,
     [] { return expand_divmod(0, round_div_expr, SImode, r(1), r(2), nullptr, 1); }},
    {"round signed x%y", 0,
     [] { return expand_divmod(1, round_mod_expr, SImode, r(1), r(2), nullptr, 0); }},
};

TEST(Divmod, Sequences) {
  run(div_cases, std::size(div_cases));
}

rtx flag(rtx_code code, rtx a, rtx b, int normalize, int unsignedp = 0) {
  return emit_store_flag(r(9), code, a, b, SImode, unsignedp, normalize);
}

const chain_case flag_cases[] = {
    {"x<0 is the sign bit", 0, [] { return flag(LT, r(1), ci(0), 1); }},
    {"x<0 as 0 or -1", 0, [] { return flag(LT, r(1), ci(0), -1); }},
    {"x>=0 complements the sign bit", 0, [] { return flag(GE, r(1), ci(0), 1); }},
    {"x>=1 is x>0", 0, [] { return flag(GE, r(1), ci(1), 1); }},
    {"x<1 is x<=0", 0, [] { return flag(LT, r(1), ci(1), 1); }},
    {"unsigned x>=1 is x!=0", 0, [] { return flag(GEU, r(1), ci(1), 1, 1); }},
    {"5<x is x>5", 0, [] { return flag(LT, ci(5), r(1), 1); }},
    {"x<y unsigned", 0, [] { return flag(LTU, r(1), r(2), 1, 1); }},
    {"x==y as 0 or -1", 0, [] { return flag(EQ, r(1), r(2), -1); }},
    {"QImode x<0 extends first", 0,
     [] { return emit_store_flag(r(9), LT, r(1, QImode), ci(0), QImode, 0, 1); }},
};

TEST(StoreFlag, Sequences) {
  run(flag_cases, std::size(flag_cases));
}

} // namespace
