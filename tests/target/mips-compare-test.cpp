// Integer comparisons computed into registers and the conditional branches
// on the recorded compare: the insns emitted, one line each in the RTL dump
// notation, and the pattern that recognises each of them.

#include <gtest/gtest.h>

#include <string>

#include "md-test-support.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/insn-data.h"
#include "target/mips-compare.h"
#include "target/mips-options.h"
#include "target/recog.h"

namespace {

using namespace md_test;

// (reg:M 100+n); new pseudos start at 72.
rtx r(int n, machine_mode m = SImode) {
  // The offset leaves 72 to 99 for registers the tested code creates, so an expected line shows at
  // sight which is which: 100 is the result handed in, 101 and 102 are the operands, and 72 to 74
  // are new ones.
  return reg(100 + n, m);
}

// The insns emitted since start_sequence, one per line, and the names of
// the patterns that recognise them ("?" for none), then the sequence ends.
struct emitted {
  std::string text;
  std::string patterns;
};

// Walks the open sequence, so a start_sequence must come before it. Both strings are built before
// end_sequence, because after that call get_insns would give the insns of the enclosing sequence
// instead. Names are added in emission order with one space between them, so the nth name belongs
// to the nth line of text.
emitted finish_sequence() {
  emitted e;
  for (rtx insn = get_insns(); insn; insn = next_insn(insn)) {
    e.text += std::string(get_code(insn) == JUMP_INSN ? "jump " : "insn ") +
              dump(insn_pattern(insn)) + "\n";
    int clobbers = 0;
    // A negative code means that no pattern matched, and it has to be caught before insn_name is
    // indexed with it. The "?" then makes the comparison with the expected names fail instead of
    // passing over the insn.
    int code = recog(insn_pattern(insn), insn, &clobbers);
    e.patterns += std::string(e.patterns.empty() ? "" : " ") + (code < 0 ? "?" : insn_name[code]);
  }
  end_sequence();
  return e;
}

// Begins a fresh function, so register numbers start at 72 again and the expected texts don't
// depend on the order of the rows. The flags are globals that stay set until the next call, so a
// test that emits insns calls start before it builds its operands.
void start(int flags) {
  start_function();
  target_flags = flags;
  // The level follows from the flags and is not a column of its own: 0 gives level 1, and flags
  // with mask_64bit give level 3, the lowest MIPS level with 64-bit registers.
  mips_isa = (flags & mask_64bit) ? 3 : 1;
}

// Chooses the last argument of gen_int_relational: none passes a null pointer, so the function has
// to finish the value itself, and invert passes the address of an int, so it may leave the final
// negation to the caller.
enum class out { none, invert };

// One call of gen_int_relational and what is expected of it. Traced for "gt 5, inversion left to
// the caller": x > 5 becomes x < 6, so x = 9 leaves 0 in register 100, the 1 in invert_value says
// to negate it, and the true result is 1. Without the invert pointer a second insn, an xor with 1,
// does the negation, as in the row for 32766.
struct relational_case {
  const char *label;
  int flags;
  rtx_code code;
  machine_mode mode;
  // With 0 the function may give back null and emit nothing when a branch can do the whole
  // comparison. When it does need a result it makes that register before its scratch registers, so
  // in "gt 5 into a new register" the result is 72 and the lt value 73.
  int given_result; // 1: (reg:M 100) receives the value; 0: null
  // Zero is the mark for "not a constant", so a constant zero as first operand can't be written as
  // a row. A nonzero value also overrides cmp1_reg and v below.
  int cmp0_const;   // nonzero: cmp0 is this constant, cmp1 the register 102
  int cmp1_reg;     // 1: cmp1 is (reg:M 102); 0: the constant v
  // The values sit on both sides of the immediate limits. slt and sltu take -32768 to 32767, so
  // for x > c the sum c + 1 decides: 32766 gives 32767, which fits, while 32767 gives 32768, which
  // does not and sends the constant to a register. The immediate xor takes 0 to 65535, so for
  // equality -1 needs a register and 65535 does not.
  host_wide_int v;
  out invert;
  // Register numbers are part of the text, so the order in which the tested code creates its
  // registers counts: making a scratch register earlier changes the expected lines even where the
  // computation stays the same.
  const char *insns;  // one line per emitted insn
  const char *result; // the register given back, or "null"
  // Compared just in rows with out::invert; the 0 in the other rows is not read. Asking for
  // inversion does not imply a 1: for NE with a register and for LT 32768 the value is already the
  // right way round, and 0 is stored.
  int invert_value;   // what *invert_out receives (-1: untouched)
  const char *patterns;
};

// Matters for SImode rows too: x >u -1 folds to a constant with no flags set, but with this one
// the -1 is loaded into a register and compared.
constexpr int gp64 = mask_64bit;

// The comparison x CODE y, x in (reg 101).
const relational_case relational_cases[] = {
    // Equality: (x ^ y) <u 1 and 0 <u (x ^ y); xor takes 0..65535.
    {"eq reg", 0, EQ, SImode, 1, 0, 1, 0, out::none,
     "insn (set (reg:SI 72) (xor:SI (reg:SI 101) (reg:SI 102)))\n"
     "insn (set (reg:SI 100) (ltu:SI (reg:SI 72) (const_int 1)))\n",
     "(reg:SI 100)", 0, "xorsi3 sltu_si"},
    {"eq 65535 stays an immediate", 0, EQ, SImode, 1, 0, 0, 65535, out::none,
     "insn (set (reg:SI 72) (xor:SI (reg:SI 101) (const_int 65535)))\n"
     "insn (set (reg:SI 100) (ltu:SI (reg:SI 72) (const_int 1)))\n",
     "(reg:SI 100)", 0, "xorsi3 sltu_si"},
    {"eq 70000 goes into a register", 0, EQ, SImode, 1, 0, 0, 70000, out::none,
     "insn (set (reg:SI 72) (const_int 70000))\n"
     "insn (set (reg:SI 73) (xor:SI (reg:SI 101) (reg:SI 72)))\n"
     "insn (set (reg:SI 100) (ltu:SI (reg:SI 73) (const_int 1)))\n",
     "(reg:SI 100)", 0, "movsi_internal2 xorsi3 sltu_si"},
    {"eq -1 goes into a register", 0, EQ, SImode, 1, 0, 0, -1, out::invert,
     "insn (set (reg:SI 72) (const_int -1))\n"
     "insn (set (reg:SI 73) (xor:SI (reg:SI 101) (reg:SI 72)))\n"
     "insn (set (reg:SI 100) (ltu:SI (reg:SI 73) (const_int 1)))\n",
     "(reg:SI 100)", 0, "movsi_internal2 xorsi3 sltu_si"},
    {"eq 0", 0, EQ, SImode, 1, 0, 0, 0, out::none,
     "insn (set (reg:SI 72) (xor:SI (reg:SI 101) (const_int 0)))\n"
     "insn (set (reg:SI 100) (ltu:SI (reg:SI 72) (const_int 1)))\n",
     "(reg:SI 100)", 0, "xorsi3 sltu_si"},
    {"ne 0 uses the operand itself", 0, NE, SImode, 1, 0, 0, 0, out::none,
     "insn (set (reg:SI 100) (gtu:SI (reg:SI 101) (const_int 0)))\n", "(reg:SI 100)", 0, "sgtu_si"},
    {"ne reg", 0, NE, SImode, 1, 0, 1, 0, out::none,
     "insn (set (reg:SI 72) (xor:SI (reg:SI 101) (reg:SI 102)))\n"
     "insn (set (reg:SI 100) (gtu:SI (reg:SI 72) (const_int 0)))\n",
     "(reg:SI 100)", 0, "xorsi3 sgtu_si"},
    // The value computed is already the inequality: nothing to invert.
    {"ne reg, inversion asked for", 0, NE, SImode, 1, 0, 1, 0, out::invert,
     "insn (set (reg:SI 72) (xor:SI (reg:SI 101) (reg:SI 102)))\n"
     "insn (set (reg:SI 100) (gtu:SI (reg:SI 72) (const_int 0)))\n",
     "(reg:SI 100)", 0, "xorsi3 sgtu_si"},
    {"ne 65536 goes into a register", 0, NE, SImode, 1, 0, 0, 65536, out::none,
     "insn (set (reg:SI 72) (const_int 65536))\n"
     "insn (set (reg:SI 73) (xor:SI (reg:SI 101) (reg:SI 72)))\n"
     "insn (set (reg:SI 100) (gtu:SI (reg:SI 73) (const_int 0)))\n",
     "(reg:SI 100)", 0, "movsi_internal2 xorsi3 sgtu_si"},

    // x > c is (x < c+1) ^ 1 while c+1 is an immediate, else c < x.
    {"gt 32766", 0, GT, SImode, 1, 0, 0, 32766, out::none,
     "insn (set (reg:SI 72) (lt:SI (reg:SI 101) (const_int 32767)))\n"
     "insn (set (reg:SI 100) (xor:SI (reg:SI 72) (const_int 1)))\n",
     "(reg:SI 100)", 0, "slt_si xorsi3"},
    {"gt 32767", 0, GT, SImode, 1, 0, 0, 32767, out::none,
     "insn (set (reg:SI 72) (const_int 32767))\n"
     "insn (set (reg:SI 100) (lt:SI (reg:SI 72) (reg:SI 101)))\n",
     "(reg:SI 100)", 0, "movsi_internal2 slt_si"},
    {"gt -32769", 0, GT, SImode, 1, 0, 0, -32769, out::none,
     "insn (set (reg:SI 72) (lt:SI (reg:SI 101) (const_int -32768)))\n"
     "insn (set (reg:SI 100) (xor:SI (reg:SI 72) (const_int 1)))\n",
     "(reg:SI 100)", 0, "slt_si xorsi3"},
    {"gt -32770", 0, GT, SImode, 1, 0, 0, -32770, out::none,
     "insn (set (reg:SI 72) (const_int -32770))\n"
     "insn (set (reg:SI 100) (lt:SI (reg:SI 72) (reg:SI 101)))\n",
     "(reg:SI 100)", 0, "movsi_internal2 slt_si"},
    {"gt reg", 0, GT, SImode, 1, 0, 1, 0, out::none,
     "insn (set (reg:SI 100) (lt:SI (reg:SI 102) (reg:SI 101)))\n", "(reg:SI 100)", 0, "slt_si"},
    {"gt 5, inversion left to the caller", 0, GT, SImode, 1, 0, 0, 5, out::invert,
     "insn (set (reg:SI 100) (lt:SI (reg:SI 101) (const_int 6)))\n", "(reg:SI 100)", 1, "slt_si"},

    {"ge 32767", 0, GE, SImode, 1, 0, 0, 32767, out::none,
     "insn (set (reg:SI 72) (lt:SI (reg:SI 101) (const_int 32767)))\n"
     "insn (set (reg:SI 100) (xor:SI (reg:SI 72) (const_int 1)))\n",
     "(reg:SI 100)", 0, "slt_si xorsi3"},
    {"ge 32768", 0, GE, SImode, 1, 0, 0, 32768, out::none,
     "insn (set (reg:SI 72) (const_int 32768))\n"
     "insn (set (reg:SI 73) (lt:SI (reg:SI 101) (reg:SI 72)))\n"
     "insn (set (reg:SI 100) (xor:SI (reg:SI 73) (const_int 1)))\n",
     "(reg:SI 100)", 0, "movsi_internal2 slt_si xorsi3"},
    {"ge -32768", 0, GE, SImode, 1, 0, 0, -32768, out::none,
     "insn (set (reg:SI 72) (lt:SI (reg:SI 101) (const_int -32768)))\n"
     "insn (set (reg:SI 100) (xor:SI (reg:SI 72) (const_int 1)))\n",
     "(reg:SI 100)", 0, "slt_si xorsi3"},
    {"ge reg, inversion left to the caller", 0, GE, SImode, 1, 0, 1, 0, out::invert,
     "insn (set (reg:SI 100) (lt:SI (reg:SI 101) (reg:SI 102)))\n", "(reg:SI 100)", 1, "slt_si"},

    {"lt -32768", 0, LT, SImode, 1, 0, 0, -32768, out::none,
     "insn (set (reg:SI 100) (lt:SI (reg:SI 101) (const_int -32768)))\n", "(reg:SI 100)", 0,
     "slt_si"},
    {"lt -32769", 0, LT, SImode, 1, 0, 0, -32769, out::none,
     "insn (set (reg:SI 72) (const_int -32769))\n"
     "insn (set (reg:SI 100) (lt:SI (reg:SI 101) (reg:SI 72)))\n",
     "(reg:SI 100)", 0, "movsi_internal2 slt_si"},
    {"lt 32768", 0, LT, SImode, 1, 0, 0, 32768, out::invert,
     "insn (set (reg:SI 72) (const_int 32768))\n"
     "insn (set (reg:SI 100) (lt:SI (reg:SI 101) (reg:SI 72)))\n",
     "(reg:SI 100)", 0, "movsi_internal2 slt_si"},

    {"le 32766", 0, LE, SImode, 1, 0, 0, 32766, out::none,
     "insn (set (reg:SI 100) (lt:SI (reg:SI 101) (const_int 32767)))\n", "(reg:SI 100)", 0,
     "slt_si"},
    {"le 32767", 0, LE, SImode, 1, 0, 0, 32767, out::none,
     "insn (set (reg:SI 72) (const_int 32767))\n"
     "insn (set (reg:SI 73) (lt:SI (reg:SI 72) (reg:SI 101)))\n"
     "insn (set (reg:SI 100) (xor:SI (reg:SI 73) (const_int 1)))\n",
     "(reg:SI 100)", 0, "movsi_internal2 slt_si xorsi3"},
    {"le reg", 0, LE, SImode, 1, 0, 1, 0, out::none,
     "insn (set (reg:SI 72) (lt:SI (reg:SI 102) (reg:SI 101)))\n"
     "insn (set (reg:SI 100) (xor:SI (reg:SI 72) (const_int 1)))\n",
     "(reg:SI 100)", 0, "slt_si xorsi3"},
    {"le reg, inversion left to the caller", 0, LE, SImode, 1, 0, 1, 0, out::invert,
     "insn (set (reg:SI 100) (lt:SI (reg:SI 102) (reg:SI 101)))\n", "(reg:SI 100)", 1, "slt_si"},

    // Unsigned: the immediate of sltu is sign-extended, so the same ranges.
    {"gtu 32766", 0, GTU, SImode, 1, 0, 0, 32766, out::none,
     "insn (set (reg:SI 72) (ltu:SI (reg:SI 101) (const_int 32767)))\n"
     "insn (set (reg:SI 100) (xor:SI (reg:SI 72) (const_int 1)))\n",
     "(reg:SI 100)", 0, "sltu_si xorsi3"},
    {"gtu -2", 0, GTU, SImode, 1, 0, 0, -2, out::none,
     "insn (set (reg:SI 72) (ltu:SI (reg:SI 101) (const_int -1)))\n"
     "insn (set (reg:SI 100) (xor:SI (reg:SI 72) (const_int 1)))\n",
     "(reg:SI 100)", 0, "sltu_si xorsi3"},
    // Nothing is above the largest unsigned value.
    {"gtu -1 is false", 0, GTU, SImode, 1, 0, 0, -1, out::none,
     "insn (set (reg:SI 100) (const_int 0))\n", "(reg:SI 100)", 0, "movsi_internal2"},
    {"gtu -1, inversion left to the caller", 0, GTU, SImode, 1, 0, 0, -1, out::invert,
     "insn (set (reg:SI 100) (const_int 1))\n", "(reg:SI 100)", 1, "movsi_internal2"},
    {"gtu -1 under -mgp64 goes into a register", gp64, GTU, SImode, 1, 0, 0, -1, out::none,
     "insn (set (reg:SI 72) (const_int -1))\n"
     "insn (set (reg:SI 100) (ltu:SI (reg:SI 72) (reg:SI 101)))\n",
     "(reg:SI 100)", 0, "movsi_internal2 sltu_si"},
    {"gtu reg", 0, GTU, SImode, 1, 0, 1, 0, out::none,
     "insn (set (reg:SI 100) (ltu:SI (reg:SI 102) (reg:SI 101)))\n", "(reg:SI 100)", 0, "sltu_si"},
    {"geu 7", 0, GEU, SImode, 1, 0, 0, 7, out::none,
     "insn (set (reg:SI 72) (ltu:SI (reg:SI 101) (const_int 7)))\n"
     "insn (set (reg:SI 100) (xor:SI (reg:SI 72) (const_int 1)))\n",
     "(reg:SI 100)", 0, "sltu_si xorsi3"},
    {"geu reg", 0, GEU, SImode, 1, 0, 1, 0, out::none,
     "insn (set (reg:SI 72) (ltu:SI (reg:SI 101) (reg:SI 102)))\n"
     "insn (set (reg:SI 100) (xor:SI (reg:SI 72) (const_int 1)))\n",
     "(reg:SI 100)", 0, "sltu_si xorsi3"},
    {"ltu -32768", 0, LTU, SImode, 1, 0, 0, -32768, out::none,
     "insn (set (reg:SI 100) (ltu:SI (reg:SI 101) (const_int -32768)))\n", "(reg:SI 100)", 0,
     "sltu_si"},
    {"ltu 32768", 0, LTU, SImode, 1, 0, 0, 32768, out::none,
     "insn (set (reg:SI 72) (const_int 32768))\n"
     "insn (set (reg:SI 100) (ltu:SI (reg:SI 101) (reg:SI 72)))\n",
     "(reg:SI 100)", 0, "movsi_internal2 sltu_si"},
    {"leu -1 is true", 0, LEU, SImode, 1, 0, 0, -1, out::none,
     "insn (set (reg:SI 100) (const_int 1))\n", "(reg:SI 100)", 0, "movsi_internal2"},
    {"leu -2", 0, LEU, SImode, 1, 0, 0, -2, out::none,
     "insn (set (reg:SI 100) (ltu:SI (reg:SI 101) (const_int -1)))\n", "(reg:SI 100)", 0,
     "sltu_si"},
    {"leu 32767", 0, LEU, SImode, 1, 0, 0, 32767, out::none,
     "insn (set (reg:SI 72) (const_int 32767))\n"
     "insn (set (reg:SI 73) (ltu:SI (reg:SI 72) (reg:SI 101)))\n"
     "insn (set (reg:SI 100) (xor:SI (reg:SI 73) (const_int 1)))\n",
     "(reg:SI 100)", 0, "movsi_internal2 sltu_si xorsi3"},
    {"leu reg", 0, LEU, SImode, 1, 0, 1, 0, out::none,
     "insn (set (reg:SI 72) (ltu:SI (reg:SI 102) (reg:SI 101)))\n"
     "insn (set (reg:SI 100) (xor:SI (reg:SI 72) (const_int 1)))\n",
     "(reg:SI 100)", 0, "sltu_si xorsi3"},

    // DImode under -mgp64.
    {"DI eq reg", gp64, EQ, DImode, 1, 0, 1, 0, out::none,
     "insn (set (reg:DI 72) (xor:DI (reg:DI 101) (reg:DI 102)))\n"
     "insn (set (reg:DI 100) (ltu:DI (reg:DI 72) (const_int 1)))\n",
     "(reg:DI 100)", 0, "xordi3 sltu_di"},
    {"DI ne 0", gp64, NE, DImode, 1, 0, 0, 0, out::none,
     "insn (set (reg:DI 100) (gtu:DI (reg:DI 101) (const_int 0)))\n", "(reg:DI 100)", 0, "sgtu_di"},
    {"DI gt 100", gp64, GT, DImode, 1, 0, 0, 100, out::none,
     "insn (set (reg:DI 72) (lt:DI (reg:DI 101) (const_int 101)))\n"
     "insn (set (reg:DI 100) (xor:DI (reg:DI 72) (const_int 1)))\n",
     "(reg:DI 100)", 0, "slt_di xordi3_immed"},
    {"DI leu -1 goes into a register", gp64, LEU, DImode, 1, 0, 0, -1, out::none,
     "insn (set (reg:DI 72) (const_int -1))\n"
     "insn (set (reg:DI 73) (ltu:DI (reg:DI 72) (reg:DI 101)))\n"
     "insn (set (reg:DI 100) (xor:DI (reg:DI 73) (const_int 1)))\n",
     "(reg:DI 100)", 0, "movdi_internal2 sltu_di xordi3_immed"},
    {"DI geu reg", gp64, GEU, DImode, 1, 0, 1, 0, out::invert,
     "insn (set (reg:DI 100) (ltu:DI (reg:DI 101) (reg:DI 102)))\n", "(reg:DI 100)", 1, "sltu_di"},

    // No result register: a branch can compare a register with zero, or two
    // registers for equality, by itself; the inversion flag is left alone.
    {"lt 0 needs no insn", 0, LT, SImode, 0, 0, 0, 0, out::invert, "", "null", -1, ""},
    {"eq reg needs no insn", 0, EQ, SImode, 0, 0, 1, 0, out::invert, "", "null", -1, ""},
    {"ne 5 needs no insn", 0, NE, SImode, 0, 0, 0, 5, out::invert, "", "null", -1, ""},
    {"gt 5 into a new register", 0, GT, SImode, 0, 0, 0, 5, out::none,
     "insn (set (reg:SI 73) (lt:SI (reg:SI 101) (const_int 6)))\n"
     "insn (set (reg:SI 72) (xor:SI (reg:SI 73) (const_int 1)))\n",
     "(reg:SI 72)", 0, "slt_si xorsi3"},
    {"5 ne reg: the constant goes into a register", 0, NE, SImode, 0, 5, 1, 0, out::invert,
     "insn (set (reg:SI 73) (const_int 5))\n"
     "insn (set (reg:SI 74) (xor:SI (reg:SI 73) (reg:SI 102)))\n"
     "insn (set (reg:SI 72) (gtu:SI (reg:SI 74) (const_int 0)))\n",
     "(reg:SI 72)", 0, "movsi_internal2 xorsi3 sgtu_si"},
    {"5 lt reg", 0, LT, SImode, 1, 5, 1, 0, out::none,
     "insn (set (reg:SI 72) (const_int 5))\n"
     "insn (set (reg:SI 100) (lt:SI (reg:SI 72) (reg:SI 102)))\n",
     "(reg:SI 100)", 0, "movsi_internal2 slt_si"},
};

// Gives each row its own function and sequence. A failed EXPECT does not stop the loop, so one run
// reports the other differing rows as well, told apart by label.
TEST(Compare, IntRelational) {
  for (const auto &c : relational_cases) {
    start(c.flags);
    start_sequence();
    rtx cmp0 = c.cmp0_const ? ci(c.cmp0_const) : r(1, c.mode);
    // The condition reads as (cmp1_reg || cmp0_const), so a constant first operand brings register
    // 102 with it and two constants are never compared.
    rtx cmp1 = c.cmp1_reg || c.cmp0_const ? r(2, c.mode) : ci(c.v);
    // The function stores 0 or 1, so finding -1 afterwards shows that the pointer was not written
    // through. The rows with a null result expect that.
    int invert = -1;
    rtx result = gen_int_relational(c.code, c.given_result ? r(0, c.mode) : nullptr, cmp0, cmp1,
                                    c.invert == out::invert ? &invert : nullptr);
    emitted e = finish_sequence();
    EXPECT_EQ(e.text, c.insns) << c.label;
    EXPECT_EQ(result ? dump(result) : "null", c.result) << c.label;
    if (c.invert == out::invert) {
      EXPECT_EQ(invert, c.invert_value) << c.label;
    }
    EXPECT_EQ(e.patterns, c.patterns) << c.label;
  }
}

// Pins the numbering of the internal tests: the position in codes is the expected number, from 0
// for EQ to 9 for LEU. Reordering either that numbering or this list breaks the match, and the
// loop bound has to follow the length of the list.
TEST(Compare, InternalTests) {
  const rtx_code codes[] = {EQ, NE, GT, GE, LT, LE, GTU, GEU, LTU, LEU};
  for (int i = 0; i < 10; i++)
    EXPECT_EQ(map_test_to_internal_test(codes[i]), i);
  EXPECT_EQ(map_test_to_internal_test(PLUS), internal_test_none);
  EXPECT_EQ(map_test_to_internal_test(COMPARE), internal_test_none);
}

// EXPECT_DEATH runs its statement in a child process, so the state left by the abort doesn't reach
// later tests. PLUS is a valid rtx code but not a comparison, and the function has to stop on it
// rather than return something.
TEST(CompareDeathTest, IntRelationalRefusesOtherCodes) {
  start(0);
  EXPECT_DEATH(gen_int_relational(PLUS, r(0), r(1), r(2), nullptr), "");
}

// One conditional branch and the insns it takes. There is no result or invert column as in a
// relational row: whether the computed value is inverted shows in the final jump, by the arm that
// holds the label.
struct branch_case {
  const char *label;
  int flags;
  int32_t kind;
  rtx_code code;
  // When set, the comparison is not handed to the branch directly, not even for EQ or NE: the rows
  // with 5 compute a 0 or 1 first and then test that against zero.
  int cmp0_const; // nonzero: cmp0 is this constant
  int cmp1_reg;   // 1: cmp1 is (reg 102); 0: the constant v
  host_wide_int v;
  // A label in the first arm of if_then_else means branch when the condition holds, in the second
  // arm branch when it fails. For "le reg" register 72 holds y < x; with x = 3 and y = 3 it is 0,
  // the test for nonzero fails and the second arm takes the branch, so no xor is needed. A
  // computed value goes to 72 and a loaded constant to 73, because the result register is made
  // first; "eq 5" computes no value, so its constant gets 72.
  const char *insns;
  const char *patterns;
};

// A branch to (label_ref L) on the recorded compare of (reg 101) with the
// second operand.
const branch_case branch_cases[] = {
    {"lt 0", 0, cmp_si, LT, 0, 0, 0,
     "jump (set (pc) (if_then_else (lt:SI (reg:SI 101) (const_int 0)) (label_ref L) (pc)))\n",
     "branch_zero"},
    {"geu 0", 0, cmp_si, GEU, 0, 0, 0,
     "jump (set (pc) (if_then_else (geu:SI (reg:SI 101) (const_int 0)) (label_ref L) (pc)))\n",
     "branch_zero"},
    {"ne reg", 0, cmp_si, NE, 0, 1, 0,
     "jump (set (pc) (if_then_else (ne:SI (reg:SI 101) (reg:SI 102)) (label_ref L) (pc)))\n",
     "branch_equality"},
    {"eq 0", 0, cmp_si, EQ, 0, 0, 0,
     "jump (set (pc) (if_then_else (eq:SI (reg:SI 101) (const_int 0)) (label_ref L) (pc)))\n",
     "branch_zero"},
    {"eq 5 compares two registers", 0, cmp_si, EQ, 0, 0, 5,
     "insn (set (reg:SI 72) (const_int 5))\n"
     "jump (set (pc) (if_then_else (eq:SI (reg:SI 101) (reg:SI 72)) (label_ref L) (pc)))\n",
     "movsi_internal2 branch_equality"},
    // Branch when (x < 32767) is false.
    {"gt 32766", 0, cmp_si, GT, 0, 0, 32766,
     "insn (set (reg:SI 72) (lt:SI (reg:SI 101) (const_int 32767)))\n"
     "jump (set (pc) (if_then_else (ne:SI (reg:SI 72) (const_int 0)) (pc) (label_ref L)))\n",
     "slt_si branch_zero"},
    {"gt 32767", 0, cmp_si, GT, 0, 0, 32767,
     "insn (set (reg:SI 73) (const_int 32767))\n"
     "insn (set (reg:SI 72) (lt:SI (reg:SI 73) (reg:SI 101)))\n"
     "jump (set (pc) (if_then_else (ne:SI (reg:SI 72) (const_int 0)) (label_ref L) (pc)))\n",
     "movsi_internal2 slt_si branch_zero"},
    {"le reg", 0, cmp_si, LE, 0, 1, 0,
     "insn (set (reg:SI 72) (lt:SI (reg:SI 102) (reg:SI 101)))\n"
     "jump (set (pc) (if_then_else (ne:SI (reg:SI 72) (const_int 0)) (pc) (label_ref L)))\n",
     "slt_si branch_zero"},
    {"ltu 100", 0, cmp_si, LTU, 0, 0, 100,
     "insn (set (reg:SI 72) (ltu:SI (reg:SI 101) (const_int 100)))\n"
     "jump (set (pc) (if_then_else (ne:SI (reg:SI 72) (const_int 0)) (label_ref L) (pc)))\n",
     "sltu_si branch_zero"},
    // Always taken, and never taken.
    {"leu -1", 0, cmp_si, LEU, 0, 0, -1,
     "insn (set (reg:SI 72) (const_int 1))\n"
     "jump (set (pc) (if_then_else (ne:SI (reg:SI 72) (const_int 0)) (label_ref L) (pc)))\n",
     "movsi_internal2 branch_zero"},
    {"gtu -1", 0, cmp_si, GTU, 0, 0, -1,
     "insn (set (reg:SI 72) (const_int 1))\n"
     "jump (set (pc) (if_then_else (ne:SI (reg:SI 72) (const_int 0)) (pc) (label_ref L)))\n",
     "movsi_internal2 branch_zero"},
    {"5 ne reg", 0, cmp_si, NE, 5, 1, 0,
     "insn (set (reg:SI 73) (const_int 5))\n"
     "insn (set (reg:SI 74) (xor:SI (reg:SI 73) (reg:SI 102)))\n"
     "insn (set (reg:SI 72) (gtu:SI (reg:SI 74) (const_int 0)))\n"
     "jump (set (pc) (if_then_else (ne:SI (reg:SI 72) (const_int 0)) (label_ref L) (pc)))\n",
     "movsi_internal2 xorsi3 sgtu_si branch_zero"},
    {"5 eq reg", 0, cmp_si, EQ, 5, 1, 0,
     "insn (set (reg:SI 73) (const_int 5))\n"
     "insn (set (reg:SI 74) (xor:SI (reg:SI 73) (reg:SI 102)))\n"
     "insn (set (reg:SI 72) (ltu:SI (reg:SI 74) (const_int 1)))\n"
     "jump (set (pc) (if_then_else (ne:SI (reg:SI 72) (const_int 0)) (label_ref L) (pc)))\n",
     "movsi_internal2 xorsi3 sltu_si branch_zero"},
    {"DI eq reg", gp64, cmp_di, EQ, 0, 1, 0,
     "jump (set (pc) (if_then_else (eq:DI (reg:DI 101) (reg:DI 102)) (label_ref L) (pc)))\n",
     "branch_equality_di"},
    {"DI gt reg", gp64, cmp_di, GT, 0, 1, 0,
     "insn (set (reg:DI 72) (lt:DI (reg:DI 102) (reg:DI 101)))\n"
     "jump (set (pc) (if_then_else (ne:DI (reg:DI 72) (const_int 0)) (label_ref L) (pc)))\n",
     "slt_di branch_zero_di"},
    {"DI ge 0", gp64, cmp_di, GE, 0, 0, 0,
     "jump (set (pc) (if_then_else (ge:DI (reg:DI 101) (const_int 0)) (label_ref L) (pc)))\n",
     "branch_zero_di"},
    // Floating compares set $fcr31 and the branch tests it.
    {"SF eq", 0, cmp_sf, EQ, 0, 1, 0,
     "insn (set (reg:CC_FP 67 $fcr31) (eq:CC_FP (reg:SF 101) (reg:SF 102)))\n"
     "jump (set (pc) (if_then_else (ne:CC_FP (reg:CC_FP 67 $fcr31) (const_int 0)) (label_ref L) "
     "(pc)))\n",
     "seq_sf branch_fp_ne"},
    {"SF ne", 0, cmp_sf, NE, 0, 1, 0,
     "insn (set (reg:CC_REV_FP 67 $fcr31) (ne:CC_REV_FP (reg:SF 101) (reg:SF 102)))\n"
     "jump (set (pc) (if_then_else (ne:CC_REV_FP (reg:CC_REV_FP 67 $fcr31) (const_int 0)) "
     "(label_ref L) (pc)))\n",
     "sne_sf branch_fp_ne_rev"},
    {"SF le", 0, cmp_sf, LE, 0, 1, 0,
     "insn (set (reg:CC_FP 67 $fcr31) (le:CC_FP (reg:SF 101) (reg:SF 102)))\n"
     "jump (set (pc) (if_then_else (ne:CC_FP (reg:CC_FP 67 $fcr31) (const_int 0)) (label_ref L) "
     "(pc)))\n",
     "sle_sf branch_fp_ne"},
    {"DF gt", 0, cmp_df, GT, 0, 1, 0,
     "insn (set (reg:CC_FP 67 $fcr31) (gt:CC_FP (reg:DF 101) (reg:DF 102)))\n"
     "jump (set (pc) (if_then_else (ne:CC_FP (reg:CC_FP 67 $fcr31) (const_int 0)) (label_ref L) "
     "(pc)))\n",
     "sgt_df branch_fp_ne"},
    {"DF ne", 0, cmp_df, NE, 0, 1, 0,
     "insn (set (reg:CC_REV_FP 67 $fcr31) (ne:CC_REV_FP (reg:DF 101) (reg:DF 102)))\n"
     "jump (set (pc) (if_then_else (ne:CC_REV_FP (reg:CC_REV_FP 67 $fcr31) (const_int 0)) "
     "(label_ref L) (pc)))\n",
     "sne_df branch_fp_ne_rev"},
    {"DF ge", 0, cmp_df, GE, 0, 1, 0,
     "insn (set (reg:CC_FP 67 $fcr31) (ge:CC_FP (reg:DF 101) (reg:DF 102)))\n"
     "jump (set (pc) (if_then_else (ne:CC_FP (reg:CC_FP 67 $fcr31) (const_int 0)) (label_ref L) "
     "(pc)))\n",
     "sge_df branch_fp_ne"},
    {"DF lt", 0, cmp_df, LT, 0, 1, 0,
     "insn (set (reg:CC_FP 67 $fcr31) (lt:CC_FP (reg:DF 101) (reg:DF 102)))\n"
     "jump (set (pc) (if_then_else (ne:CC_FP (reg:CC_FP 67 $fcr31) (const_int 0)) (label_ref L) "
     "(pc)))\n",
     "slt_df branch_fp_ne"},
};

// Gives the operand mode for a compare kind. The kind is a plain index, so it has to be 0 to 3,
// and the array order has to match the numbering of cmp_si, cmp_di, cmp_sf and cmp_df.
machine_mode kind_mode(int32_t kind) {
  const machine_mode modes[] = {SImode, DImode, SFmode, DFmode};
  return modes[kind];
}

// The text with the label's number shown as L.
std::string with_label(std::string text, rtx label) {
  // Label numbers depend on what was created before, so the expected texts don't hold them. The
  // closing parenthesis is part of the search text: without it label 7 would also match the start
  // of (label_ref 71).
  std::string ref = "(label_ref " + std::to_string(insn_uid(label)) + ")";
  // Searching from the start each time still ends, because the replacement has L where ref has
  // digits and can't match again. A jump to some other label keeps its number and fails the
  // comparison.
  for (size_t at; (at = text.find(ref)) != std::string::npos;)
    text.replace(at, ref.size(), "(label_ref L)");
  return text;
}

// gen_conditional_branch is passed just the label and the code; the values to compare reach it
// through the globals branch_cmp and branch_type, as if a compare had been recorded just before.
// They have to be set anew for each row.
TEST(Compare, ConditionalBranch) {
  for (const auto &c : branch_cases) {
    start(c.flags);
    machine_mode mode = kind_mode(c.kind);
    branch_cmp[0] = c.cmp0_const ? ci(c.cmp0_const) : r(1, mode);
    branch_cmp[1] = c.cmp1_reg ? r(2, mode) : ci(c.v);
    branch_type = c.kind;
    rtx label = gen_label_rtx();
    rtx operands[1] = {label};
    start_sequence();
    gen_conditional_branch(operands, c.code);
    emitted e = finish_sequence();
    EXPECT_EQ(with_label(e.text, label), c.insns) << c.label;
    EXPECT_EQ(e.patterns, c.patterns) << c.label;
  }
}

// Sets up a branch on registers 101 and 102 for the death tests. The sequence is left open, as the
// call is expected to abort in the child process of EXPECT_DEATH.
void branch_on(int32_t kind, rtx_code code) {
  start(0);
  // The mask keeps the index for kind_mode in range when the kind is bad: 4 & 3 is 0, SImode, and
  // -1 & 3 is 3, DFmode. branch_type below still gets the unmasked number, so the refusal has to
  // come from gen_conditional_branch and not from building the operands.
  branch_cmp[0] = r(1, kind_mode(kind & 3));
  branch_cmp[1] = r(2, kind_mode(kind & 3));
  branch_type = kind;
  rtx operands[1] = {gen_label_rtx()};
  start_sequence();
  gen_conditional_branch(operands, code);
}

// The message is checked as well, so a crash for another reason doesn't pass. The unsigned codes
// are refused for floating operands, PLUS is no comparison, and 4 and -1 lie just outside the
// kinds on either side.
TEST(CompareDeathTest, BadTests) {
  EXPECT_DEATH(branch_on(cmp_sf, GTU), "bad test");
  EXPECT_DEATH(branch_on(cmp_df, LEU), "bad test");
  EXPECT_DEATH(branch_on(cmp_si, PLUS), "bad test");
  EXPECT_DEATH(branch_on(4, EQ), "bad test");
  EXPECT_DEATH(branch_on(-1, EQ), "bad test");
}

} // namespace
