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

// ---- The values the emitted insns compute ----------------------------------

// Runs the insn chain on SImode values held by pseudo and argument
// registers: the arithmetic, comparison, high-part and divide patterns the
// synthesis emits, and the branches between labels.
struct machine {
  std::map<int, uint32_t> regs;
  bool failed = false;

  uint32_t value(rtx x) {
    switch (get_code(x)) {
    case REG:
      return regs[reg_number(x)];
    case CONST_INT:
      return static_cast<uint32_t>(intval(x));
    case PLUS:
      return value(xexp(x, 0)) + value(xexp(x, 1));
    case MINUS:
      return value(xexp(x, 0)) - value(xexp(x, 1));
    case MULT:
      return value(xexp(x, 0)) * value(xexp(x, 1));
    case NEG:
      return 0u - value(xexp(x, 0));
    case NOT:
      return ~value(xexp(x, 0));
    case ABS: {
      int32_t v = static_cast<int32_t>(value(xexp(x, 0)));
      return static_cast<uint32_t>(v < 0 ? -static_cast<int64_t>(v) : v);
    }
    case AND:
      return value(xexp(x, 0)) & value(xexp(x, 1));
    case IOR:
      return value(xexp(x, 0)) | value(xexp(x, 1));
    case XOR:
      return value(xexp(x, 0)) ^ value(xexp(x, 1));
    case ASHIFT:
      return value(xexp(x, 0)) << (value(xexp(x, 1)) & 31);
    case LSHIFTRT:
      return value(xexp(x, 0)) >> (value(xexp(x, 1)) & 31);
    case ASHIFTRT:
      return static_cast<uint32_t>(static_cast<int32_t>(value(xexp(x, 0))) >>
                                   (value(xexp(x, 1)) & 31));
    case TRUNCATE: {
      // (truncate (lshiftrt:DI (mult:DI (ext a) (ext b)) 32)): the high part.
      rtx shift = xexp(x, 0);
      rtx product = xexp(shift, 0);
      auto wide = [&](rtx e) {
        uint32_t v = value(xexp(e, 0));
        return get_code(e) == SIGN_EXTEND
                   ? static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(v)))
                   : static_cast<uint64_t>(v);
      };
      uint64_t p = wide(xexp(product, 0)) * wide(xexp(product, 1));
      return static_cast<uint32_t>(p >> intval(xexp(shift, 1)));
    }
    case DIV:
    case MOD:
    case UDIV:
    case UMOD: {
      uint32_t a = value(xexp(x, 0)), b = value(xexp(x, 1));
      int32_t sa = static_cast<int32_t>(a), sb = static_cast<int32_t>(b);
      bool is_signed = get_code(x) == DIV || get_code(x) == MOD;
      if (b == 0 || (is_signed && sa == INT32_MIN && sb == -1)) {
        failed = true;
        return 0;
      }
      switch (get_code(x)) {
      case DIV:
        return static_cast<uint32_t>(sa / sb);
      case MOD:
        return static_cast<uint32_t>(sa % sb);
      case UDIV:
        return a / b;
      default:
        return a % b;
      }
    }
    case EQ:
    case NE:
    case LT:
    case LE:
    case GT:
    case GE:
    case LTU:
    case LEU:
    case GTU:
    case GEU: {
      uint32_t a = value(xexp(x, 0)), b = value(xexp(x, 1));
      int32_t sa = static_cast<int32_t>(a), sb = static_cast<int32_t>(b);
      switch (get_code(x)) {
      case EQ:
        return a == b;
      case NE:
        return a != b;
      case LT:
        return sa < sb;
      case LE:
        return sa <= sb;
      case GT:
        return sa > sb;
      case GE:
        return sa >= sb;
      case LTU:
        return a < b;
      case LEU:
        return a <= b;
      case GTU:
        return a > b;
      default:
        return a >= b;
      }
    }
    default:
      failed = true;
      ADD_FAILURE() << "no value for " << dump(x);
      return 0;
    }
  }

  // The insn after a jump to the label of a label_ref.
  static rtx label_of(rtx ref) { return xexp(ref, 0); }

  void run(rtx insn) {
    int steps = 0;
    while (insn && !failed && ++steps < 10000) {
      rtx next = insn_next(insn);
      if (get_code(insn) == INSN || get_code(insn) == JUMP_INSN) {
        rtx pat = insn_pattern(insn);
        if (get_code(pat) == PARALLEL)
          pat = xvecexp(pat, 0, 0);
        if (get_code(pat) == SET && get_code(set_dest(pat)) == PC) {
          rtx src = set_src(pat);
          if (get_code(src) == LABEL_REF) {
            next = label_of(src);
          } else {
            rtx arm = value(xexp(src, 0)) ? xexp(src, 1) : xexp(src, 2);
            if (get_code(arm) == LABEL_REF)
              next = label_of(arm);
          }
        } else if (get_code(pat) == SET && get_code(set_dest(pat)) == REG) {
          regs[reg_number(set_dest(pat))] = value(set_src(pat));
        } else if (get_code(pat) != CLOBBER && get_code(pat) != USE) {
          failed = true;
          ADD_FAILURE() << "cannot run " << dump(pat);
        }
      }
      insn = next;
    }
  }
};

// Runs the insns emitted by make on x (reg 101) and y (reg 102).
uint32_t computed(rtx insns, rtx result, uint32_t x, uint32_t y, bool *ok) {
  machine m;
  m.regs[101] = x;
  m.regs[102] = y;
  m.run(insns);
  uint32_t v = m.value(result);
  *ok = !m.failed;
  return v;
}

const uint32_t boundary_inputs[] = {
    0x80000000u, 0x80000001u, 0xfffffff9u, 0xfffffffau, 0xffffff9cu, 0xfffffffeu, 0xffffffffu,
    0,           1,           2,           3,           5,           6,           7,
    11,          12,          13,          100,         1000,        65535,       65536,
    0x40000000u, 0x7ffffffeu, 0x7fffffffu, 0xc0000000u, 0x0000fff3u, 0x12345678u, 0xdeadbeefu,
};

const int32_t divisors[] = {1,
                            -1,
                            2,
                            -2,
                            3,
                            -3,
                            4,
                            -4,
                            5,
                            -5,
                            6,
                            7,
                            -7,
                            8,
                            10,
                            12,
                            14,
                            100,
                            641,
                            1000,
                            -1000,
                            0x10001,
                            0x40000000,
                            INT32_MIN,
                            INT32_MAX,
                            static_cast<int32_t>(0x80000001u),
                            static_cast<int32_t>(0xfffffff0u)};

// The reference quotient and remainder of a rounding, in exact arithmetic.
void reference(tree_code code, int unsignedp, uint32_t a, uint32_t b, uint32_t *q, uint32_t *r) {
  int64_t x = unsignedp ? static_cast<int64_t>(a) : static_cast<int32_t>(a);
  int64_t y = unsignedp ? static_cast<int64_t>(b) : static_cast<int32_t>(b);
  int64_t tq = x / y, tr = x % y;
  int64_t quot = tq;
  switch (code) {
  case floor_div_expr:
  case floor_mod_expr:
    if (tr != 0 && ((tr < 0) != (y < 0)))
      quot = tq - 1;
    break;
  case ceil_div_expr:
  case ceil_mod_expr:
    if (tr != 0 && ((tr < 0) == (y < 0)))
      quot = tq + 1;
    break;
  case round_div_expr:
  case round_mod_expr: {
    int64_t ar = tr < 0 ? -tr : tr, ay = y < 0 ? -y : y;
    if (2 * ar >= ay)
      quot = tq + (((x < 0) != (y < 0)) ? -1 : 1);
    break;
  }
  default:
    break;
  }
  *q = static_cast<uint32_t>(quot);
  *r = static_cast<uint32_t>(x - quot * y);
}

TEST(Divmod, ValuesAtBoundaries) {
  static const tree_code quotients[] = {trunc_div_expr, floor_div_expr, ceil_div_expr,
                                        round_div_expr};
  static const tree_code remainders[] = {trunc_mod_expr, floor_mod_expr, ceil_mod_expr,
                                         round_mod_expr};
  for (int unsignedp = 0; unsignedp < 2; unsignedp++)
    for (int k = 0; k < 4; k++)
      for (int rem = 0; rem < 2; rem++)
        for (bool constant : {true, false})
          for (int32_t d : divisors) {
            if (unsignedp && k != 0 && k != 3 && d < 0)
              continue;
            tree_code code = rem ? remainders[k] : quotients[k];
            start();
            rtx divisor = constant ? ci(d) : r(2);
            rtx result = expand_divmod(rem, code, SImode, r(1), divisor, nullptr, unsignedp);
            rtx insns = get_insns();
            for (uint32_t x : boundary_inputs) {
              if (!unsignedp && x == 0x80000000u && d == -1)
                continue;
              uint32_t q, rm;
              reference(code, unsignedp, x, static_cast<uint32_t>(d), &q, &rm);
              bool ok;
              uint32_t got = computed(insns, result, x, static_cast<uint32_t>(d), &ok);
              ASSERT_TRUE(ok) << standard_tree_code_name[code] << " by " << d;
              EXPECT_EQ(got, rem ? rm : q)
                  << (unsignedp ? "unsigned " : "signed ") << standard_tree_code_name[code]
                  << " of " << static_cast<int32_t>(x) << " by " << d
                  << (constant ? "" : " (variable)");
            }
          }
}

TEST(Divmod, ExactValues) {
  for (int unsignedp = 0; unsignedp < 2; unsignedp++)
    for (int32_t d : {2, 3, 12, -12, 7, 24, 1000, -6}) {
      if (unsignedp && d < 0)
        continue;
      start();
      rtx result = expand_divmod(0, exact_div_expr, SImode, r(1), ci(d), nullptr, unsignedp);
      rtx insns = get_insns();
      for (int32_t q : {0, 1, -1, 5, -5, 1000, -1000, 178956970 / 1000}) {
        if (unsignedp && q < 0)
          continue;
        uint32_t x = static_cast<uint32_t>(q) * static_cast<uint32_t>(d);
        bool ok;
        EXPECT_EQ(computed(insns, result, x, 0, &ok), static_cast<uint32_t>(q))
            << "exact " << x << " by " << d;
        EXPECT_TRUE(ok);
      }
    }
}

TEST(Mult, ValuesAtBoundaries) {
  static const uint32_t constants[] = {
      0,           1,           2,           3,          5,           7,
      9,           10,          11,          15,         100,         1000,
      255,         0x55555555u, 0xaaaaaaabu, 0x2b9d1e3u, 0xffffffffu, 0xfffffffdu,
      0x80000000u, 0x7fffffffu, 0x10001u,    45};
  for (uint32_t c : constants) {
    start();
    rtx result = expand_mult(SImode, r(1), ci(static_cast<host_wide_int>(c)), nullptr, 0);
    rtx insns = get_insns();
    for (uint32_t x : boundary_inputs) {
      bool ok;
      EXPECT_EQ(computed(insns, result, x, 0, &ok), x * c) << x << " * " << c;
      EXPECT_TRUE(ok);
    }
  }
}

TEST(StoreFlag, ValuesAtBoundaries) {
  static const rtx_code codes[] = {EQ, NE, LT, LE, GT, GE, LTU, LEU, GTU, GEU};
  static const int32_t operands[] = {0, 1, -1, 5, INT32_MIN, INT32_MAX};
  for (rtx_code code : codes)
    for (int32_t c : operands)
      for (int normalize : {1, -1}) {
        start();
        rtx result = emit_store_flag(r(9), code, r(1), ci(c), SImode, 0, normalize);
        if (!result)
          continue;
        rtx insns = get_insns();
        for (uint32_t x : boundary_inputs) {
          machine m;
          bool expect = m.value(gen_rtx(code, SImode, ci(static_cast<host_wide_int>(x)), ci(c)));
          bool ok;
          uint32_t got = computed(insns, result, x, 0, &ok);
          EXPECT_EQ(got, expect ? (normalize == 1 ? 1u : ~0u) : 0u)
              << rtx_name[code] << " " << static_cast<int32_t>(x) << " " << c;
          EXPECT_TRUE(ok);
        }
      }
}

} // namespace
