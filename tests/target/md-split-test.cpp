// The split rules: which patterns split, before and after reload, in both
// word orders, and the insns each splitter emits.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "md-test-support.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "target/recog.h"
#include "expr/expr.h"
#include "regalloc/reload.h"

namespace {

using namespace md_test;

// A compact rendering: rN for a register, rN.w for word w of it, a number
// for a const_int, "d=s" for a set, (code:M ...) for the rest; the insns of
// a sequence joined by "; ".
std::string render(rtx x) {
  // A REG prints without its mode, so a wrong mode on a register shows only through an expression
  // around it: the DImode and DFmode moves in the table share one replacement text.
  switch (get_code(x)) {
  case REG:
    return "r" + std::to_string(reg_number(x));
  case SUBREG:
    return render(subreg_reg(x)) + "." + std::to_string(subreg_word(x));
  case CONST_INT:
    return std::to_string(intval(x));
  case SET:
    return render(set_dest(x)) + "=" + render(set_src(x));
  case SEQUENCE: {
    std::string s;
    for (int i = 0; i < xveclen(x, 0); i++)
      s += (i ? "; " : "") + render(insn_pattern(xvecexp(x, 0, i)));
    return s;
  }
  default:
    break;
  }
  std::string s = std::string("(") + get_rtx_name(get_code(x));
  if (get_mode(x) != VOIDmode)
    s += std::string(":") + mode_name[get_mode(x)];
  const char *fmt = get_rtx_format(get_code(x));
  // The format string has one letter per operand. Only 'e' (an rtx) and 'E' (a vector) are
  // printed; an operand of another kind leaves no trace, so two rtxes that differ just there
  // render alike.
  for (int i = 0; fmt[i]; i++) {
    if (fmt[i] == 'e')
      s += " " + render(xexp(x, i));
    else if (fmt[i] == 'E') {
      s += " [";
      for (int j = 0; j < xveclen(x, i); j++)
        s += (j ? " " : "") + render(xvecexp(x, i, j));
      s += "]";
    }
  }
  return s + ")";
}

rtx set(rtx d, rtx s) {
  return gen_rtx(SET, VOIDmode, d, s);
}
rtx bin(rtx_code c, machine_mode m, rtx a, rtx b) {
  return gen_rtx(c, m, a, b);
}
// Adds a clobber of r8, where the split sequences keep a carry, a borrow or the bits that cross
// between the two words. The double-word adds, subtracts and shifts are built through here; the
// logical operations and moves need no scratch.
rtx with_scratch(rtx s) {
  return gen_rtx(PARALLEL, VOIDmode, gen_rtvec(2, s, gen_rtx(CLOBBER, VOIDmode, reg(8, SImode))));
}
rtx di(int r) {
  return reg(r, DImode);
}

// Element 0 is the set, 1 to 4 are the scratch clobbers and 5 to 7 the uses, the last being part.
// Part 0 stands for the whole move, which splits into parts 1 and 2. A test below reaches into
// element 5, so the order of the vector matters.
rtx block_move(int part) {
  rtx body = set(mem(BLKmode, reg(4)), mem(BLKmode, reg(5)));
  rtvec v = gen_rtvec(8, body, gen_rtx(CLOBBER, VOIDmode, reg(8)),
                      gen_rtx(CLOBBER, VOIDmode, reg(9)), gen_rtx(CLOBBER, VOIDmode, reg(10)),
                      gen_rtx(CLOBBER, VOIDmode, reg(11)), gen_rtx(USE, VOIDmode, ci(16)),
                      gen_rtx(USE, VOIDmode, ci(4)), gen_rtx(USE, VOIDmode, ci(part)));
  return gen_rtx(PARALLEL, VOIDmode, v);
}

// One row: a pattern, the target flags it needs and the text its split must render to. The pattern
// is a function because the table is a global, initialised before SetUp has prepared the rtx
// storage; each call also builds a new rtx.
struct split_case {
  const char *what;
  std::function<rtx()> pattern;
  int flags;
  bool before_reload; // also splits before reload
  bool paired;        // the rule has a big-endian twin
  // The replacement; {l} and {h} stand for the words of the low and high
  // halves (0 and 1 in little-endian order).
  const char *replacement;
};

// Some rows worked through. Add: the carry is 1 when the low sum is below an addend, as 0xffffffff
// + 1 gives 0, and 0 < 1. Subtract: the borrow is taken first, since the low result could
// overwrite an input. Left by 7: the top 7 bits of the low word cross over, hence the 32 - 7 = 25.
// Left by 40: 40 - 32 = 8. -65535 is 0xffff0001, which is -65536 with bit 0 set. Equality: the xor
// is 0 just when the inputs match, and only 0 is below 1 unsigned. a <= b is the inverse of b < a.
const split_case split_cases[] = {
    {"6/7 add", [] { return with_scratch(set(di(2), bin(PLUS, DImode, di(4), di(6)))); }, 0, false,
     true,
     "r2.{l}=(plus:SI r4.{l} r6.{l}); r8=(ltu:SI r2.{l} r6.{l}); "
     "r2.{h}=(plus:SI r4.{h} r6.{h}); r2.{h}=(plus:SI r2.{h} r8)"},
    {"9/10 add constant", [] { return with_scratch(set(di(2), bin(PLUS, DImode, di(4), ci(5)))); },
     0, false, true, "r2.{l}=(plus:SI r4.{l} 5); r8=(ltu:SI r2.{l} 5); r2.{h}=(plus:SI r4.{h} r8)"},
    {"19/20 subtract", [] { return with_scratch(set(di(2), bin(MINUS, DImode, di(4), di(6)))); }, 0,
     false, true,
     "r8=(ltu:SI r4.{l} r6.{l}); r2.{l}=(minus:SI r4.{l} r6.{l}); "
     "r2.{h}=(minus:SI r4.{h} r6.{h}); r2.{h}=(minus:SI r2.{h} r8)"},
    {"22/23 subtract constant",
     [] { return with_scratch(set(di(2), bin(MINUS, DImode, di(4), ci(5)))); }, 0, false, true,
     "r8=(ltu:SI r4.{l} 5); r2.{l}=(minus:SI r4.{l} 5); r2.{h}=(minus:SI r4.{h} r8)"},
    {"185/186 shift left by 40",
     [] { return with_scratch(set(di(2), bin(ASHIFT, DImode, di(4), ci(40)))); }, 0, false, true,
     "r2.{h}=(ashift:SI r4.{l} 8); r2.{l}=0"},
    {"188/189 shift left by 7",
     [] { return with_scratch(set(di(2), bin(ASHIFT, DImode, di(4), ci(7)))); }, 0, false, true,
     "r2.{h}=(ashift:SI r4.{h} 7); r8=(lshiftrt:SI r4.{l} 25); r2.{h}=(ior:SI r2.{h} r8); "
     "r2.{l}=(ashift:SI r4.{l} 7)"},
    {"195/196 arithmetic shift right by 63",
     [] { return with_scratch(set(di(2), bin(ASHIFTRT, DImode, di(4), ci(63)))); }, 0, false, true,
     "r2.{l}=(ashiftrt:SI r4.{h} 31); r2.{h}=(ashiftrt:SI r4.{h} 31)"},
    {"198/199 arithmetic shift right by 1",
     [] { return with_scratch(set(di(2), bin(ASHIFTRT, DImode, di(4), ci(1)))); }, 0, false, true,
     "r2.{l}=(lshiftrt:SI r4.{l} 1); r8=(ashift:SI r4.{h} 31); r2.{l}=(ior:SI r2.{l} r8); "
     "r2.{h}=(ashiftrt:SI r4.{h} 1)"},
    {"205/206 logical shift right by 32",
     [] { return with_scratch(set(di(2), bin(LSHIFTRT, DImode, di(4), ci(32)))); }, 0, false, true,
     "r2.{l}=(lshiftrt:SI r4.{h} 0); r2.{h}=0"},
    {"208/209 logical shift right by 7",
     [] { return with_scratch(set(di(2), bin(LSHIFTRT, DImode, di(4), ci(7)))); }, 0, false, true,
     "r2.{l}=(lshiftrt:SI r4.{l} 7); r8=(ashift:SI r4.{h} 25); r2.{l}=(ior:SI r2.{l} r8); "
     "r2.{h}=(lshiftrt:SI r4.{h} 7)"},
    {"88 not", [] { return set(di(2), gen_rtx(NOT, DImode, di(4))); }, 0, false, false,
     "r2.0=(not:SI r4.0); r2.1=(not:SI r4.1)"},
    {"91 nor", [] { return set(di(2), gen_rtx(NOT, DImode, bin(IOR, DImode, di(4), di(6)))); }, 0,
     false, false, "r2.0=(not:SI (ior:SI r4.0 r6.0)); r2.1=(not:SI (ior:SI r4.1 r6.1))"},
    {"94 and", [] { return set(di(2), bin(AND, DImode, di(4), di(6))); }, 0, false, false,
     "r2.0=(and:SI r4.0 r6.0); r2.1=(and:SI r4.1 r6.1)"},
    {"98 ior", [] { return set(di(2), bin(IOR, DImode, di(4), di(6))); }, 0, false, false,
     "r2.0=(ior:SI r4.0 r6.0); r2.1=(ior:SI r4.1 r6.1)"},
    {"101 xor", [] { return set(di(2), bin(XOR, DImode, di(4), di(6))); }, 0, false, false,
     "r2.0=(xor:SI r4.0 r6.0); r2.1=(xor:SI r4.1 r6.1)"},
    {"152 DImode move", [] { return set(di(2), di(4)); }, 0, false, false, "r2.0=r4.0; r2.1=r4.1"},
    {"174 DFmode move", [] { return set(reg(2, DFmode), reg(4, DFmode)); }, 0, false, false,
     "r2.0=r4.0; r2.1=r4.1"},
    {"156 large constant", [] { return set(reg(2), ci(65537)); }, 0, true, false,
     "r2=65536; r2=(ior:SI r2 1)"},
    {"156 negative large constant", [] { return set(reg(2), ci(-65535)); }, 0, true, false,
     "r2=-65536; r2=(ior:SI r2 1)"},
    {"178 block move", [] { return block_move(0); }, 0, false, false,
     "(parallel [(mem:BLK r4)=(mem:BLK r5) (clobber r8) (clobber r9) (clobber r10) (clobber r11) "
     "(use 16) (use 4) (use 1)]); "
     "(parallel [(mem:BLK r4)=(mem:BLK r5) (clobber r8) (clobber r9) (clobber r10) (clobber r11) "
     "(use 16) (use 4) (use 2)])"},
    {"239 seq_si", [] { return set(reg(2), bin(EQ, SImode, reg(4), ci(7))); }, mask_debug_c, true,
     false, "r2=(xor:SI r4 7); r2=(ltu:SI r2 1)"},
    {"241 seq_di", [] { return set(di(2), bin(EQ, DImode, di(4), di(6))); },
     mask_debug_c | mask_64bit, true, false, "r2=(xor:DI r4 r6); r2=(ltu:DI r2 1)"},
    {"246 sne_si", [] { return set(reg(2), bin(NE, SImode, reg(4), reg(6))); }, mask_debug_c, true,
     false, "r2=(xor:SI r4 r6); r2=(gtu:SI r2 0)"},
    {"248 sne_di", [] { return set(di(2), bin(NE, DImode, di(4), ci(9))); },
     mask_debug_c | mask_64bit, true, false, "r2=(xor:DI r4 9); r2=(gtu:DI r2 0)"},
    {"254 sge_si", [] { return set(reg(2), bin(GE, SImode, reg(4), ci(-3))); }, mask_debug_c, true,
     false, "r2=(lt:SI r4 -3); r2=(xor:SI r2 1)"},
    {"256 sge_di", [] { return set(di(2), bin(GE, DImode, di(4), di(6))); },
     mask_debug_c | mask_64bit, true, false, "r2=(lt:DI r4 r6); r2=(xor:DI r2 1)"},
    {"264 sle_si_reg", [] { return set(reg(2), bin(LE, SImode, reg(4), reg(6))); }, mask_debug_c,
     true, false, "r2=(lt:SI r6 r4); r2=(xor:SI r2 1)"},
    {"266 sle_di_reg", [] { return set(di(2), bin(LE, DImode, di(4), di(6))); },
     mask_debug_c | mask_64bit, true, false, "r2=(lt:DI r6 r4); r2=(xor:DI r2 1)"},
    {"272 sgeu_si", [] { return set(reg(2), bin(GEU, SImode, reg(4), ci(3))); }, mask_debug_c, true,
     false, "r2=(ltu:SI r4 3); r2=(xor:SI r2 1)"},
    {"274 sgeu_di", [] { return set(di(2), bin(GEU, DImode, di(4), di(6))); },
     mask_debug_c | mask_64bit, true, false, "r2=(ltu:DI r4 r6); r2=(xor:DI r2 1)"},
    {"282 sleu_si_reg", [] { return set(reg(2), bin(LEU, SImode, reg(4), reg(6))); }, mask_debug_c,
     true, false, "r2=(ltu:SI r6 r4); r2=(xor:SI r2 1)"},
    {"284 sleu_di_reg", [] { return set(di(2), bin(LEU, DImode, di(4), di(6))); },
     mask_debug_c | mask_64bit, true, false, "r2=(ltu:DI r6 r4); r2=(xor:DI r2 1)"},
};

// Fills in one placeholder per pass until none is left: "r2.{h}=r4.{l}" becomes "r2.0=r4.1" in
// big-endian order and "r2.1=r4.0" otherwise. Text without placeholders comes back unchanged, so
// such a row expects the same insns in both orders.
std::string words(std::string t, bool big) {
  for (;;) {
    size_t l = t.find("{l}"), h = t.find("{h}");
    if (l == std::string::npos && h == std::string::npos)
      return t;
    if (l != std::string::npos)
      t.replace(l, 3, big ? "1" : "0");
    else
      t.replace(h, 3, big ? "0" : "1");
  }
}

// start_function clears the target flags and the reload state, so a test of a double-word rule
// must set reload_completed itself. That variable is global, and clearing it again on the way out
// keeps it from leaking into tests outside this fixture.
class SplitTest : public ::testing::Test {
protected:
  void SetUp() override { start_function(); }
  void TearDown() override { reload_completed = 0; }
};

TEST_F(SplitTest, EveryRuleInBothWordOrdersBeforeAndAfterReload) {
  int applied = 0;
  for (const split_case &c : split_cases) {
    for (bool big : {false, true}) {
      // A plain assignment and not an or, so that it also drops the mask_debug_d left by the
      // previous round.
      target_flags = c.flags | (big ? mask_big_endian : 0);
      std::string want = words(c.replacement, big);
      for (int after : {0, 1}) {
        reload_completed = after;
        rtx seq = split_insns(c.pattern(), nullptr);
        if (after || c.before_reload) {
          ASSERT_NE(seq, nullptr) << c.what << (big ? " eb" : " el") << " reload " << after;
          EXPECT_EQ(render(seq), want) << c.what << (big ? " eb" : " el");
          applied++;
        } else {
          EXPECT_EQ(seq, nullptr) << c.what << " split before reload";
        }
      }
      // No rule applies under -mdebugd.
      target_flags |= mask_debug_d;
      // Each row has just been seen to split after reload, so a null here can come only from the
      // flag added above.
      reload_completed = 1;
      EXPECT_EQ(split_insns(c.pattern(), nullptr), nullptr) << c.what << " under -mdebugd";
    }
  }
  // The table as it stands gives 92: 18 rows split only after reload, twice each, and 14 rows
  // split in both states, four times each. The bound is a floor that catches the loss of more than
  // half the cases.
  EXPECT_GT(applied, 41);
}

TEST_F(SplitTest, ShapesAndConditionsThatDoNotSplit) {
  // Set first, so that a null below is not due to the reload state. In the first case, r4 = r4 +
  // r4, the add sequence would write the low word and then compare it with itself, giving a carry
  // of 0 whatever the input.
  reload_completed = 1;
  // Destination equal to both inputs.
  EXPECT_EQ(split_insns(with_scratch(set(di(4), bin(PLUS, DImode, di(4), di(4)))), nullptr),
            nullptr);
  // Zero and negative constants.
  EXPECT_EQ(split_insns(with_scratch(set(di(2), bin(PLUS, DImode, di(4), ci(0)))), nullptr),
            nullptr);
  // The add sequence gives the high word only the carry, which is right for a constant whose high
  // word is 0; the high word of -5 is -1.
  EXPECT_EQ(split_insns(with_scratch(set(di(2), bin(PLUS, DImode, di(4), ci(-5)))), nullptr),
            nullptr);
  // A shift by 0.
  EXPECT_EQ(split_insns(with_scratch(set(di(2), bin(ASHIFT, DImode, di(4), ci(0)))), nullptr),
            nullptr);
  // Under gp64 the double-word rules stay whole.
  target_flags = mask_64bit;
  // The same move splits in the table with the flags at 0, so mask_64bit alone accounts for the
  // null.
  EXPECT_EQ(split_insns(set(di(2), di(4)), nullptr), nullptr);
  target_flags = 0;
  // Floating registers, and a subreg operand, fail the register tests.
  EXPECT_EQ(split_insns(set(reg(34, DFmode), reg(36, DFmode)), nullptr), nullptr);
  EXPECT_EQ(split_insns(set(di(2), gen_rtx(SUBREG, DImode, reg(4, TImode), 0)), nullptr), nullptr);
  // Pseudo registers fail the general-register tests.
  EXPECT_EQ(split_insns(set(di(2), bin(AND, DImode, di(100), di(6))), nullptr), nullptr);
  // Equality with zero has one instruction, with or without -mdebugc.
  target_flags = mask_debug_c;
  EXPECT_EQ(split_insns(set(reg(2), bin(EQ, SImode, reg(4), ci(0))), nullptr), nullptr);
  // The comparison rules need -mdebugc.
  target_flags = 0;
  EXPECT_EQ(split_insns(set(reg(2), bin(EQ, SImode, reg(4), ci(7))), nullptr), nullptr);
  // A constant one instruction can load.
  EXPECT_EQ(split_insns(set(reg(2), ci(65536)), nullptr), nullptr);
  // A block move with a zero first count, and a block move part.
  rtx bm = block_move(0);
  xexp(xvecexp(bm, 0, 5), 0) = ci(0);
  EXPECT_EQ(split_insns(bm, nullptr), nullptr);
  // Part 1 is what the splitter itself produces, so refusing it keeps a split move from being
  // split again.
  EXPECT_EQ(split_insns(block_move(1), nullptr), nullptr);
  // Other top-level codes.
  EXPECT_EQ(split_insns(const0_rtx, nullptr), nullptr);
}

// The splitters leave their adjusted counts in recog_operand, a global that the next split writes
// again, so the values are read right after the call they belong to.
TEST_F(SplitTest, ShiftSplittersRewriteTheCountOperands) {
  reload_completed = 1;
  ASSERT_NE(split_insns(with_scratch(set(di(2), bin(ASHIFT, DImode, di(4), ci(1)))), nullptr),
            nullptr);
  EXPECT_EQ(intval(recog_operand[2]), 1);
  // Operand 4 is the complementary count, 32 - 1 = 31, for the bits that cross into the other
  // word. A count of 0 would make it 32, one more than a word shift can take.
  EXPECT_EQ(intval(recog_operand[4]), 31);
  rtx seq = split_insns(with_scratch(set(di(2), bin(ASHIFT, DImode, di(4), ci(32)))), nullptr);
  EXPECT_EQ(render(seq), "r2.1=(ashift:SI r4.0 0); r2.0=0");
  EXPECT_EQ(intval(recog_operand[2]), 0);
}

} // namespace
