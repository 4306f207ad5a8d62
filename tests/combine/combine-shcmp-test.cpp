// Shifts by constants and comparisons in the combiner: the expressions
// simplify_shift_const and simplify_comparison make of small inputs read in
// the dump notation, and the forms they must leave alone because a rewrite
// would change the value.
#include <string>

#include <gtest/gtest.h>

#include "combine-fixture.h"
#include "expr/optabs.h"
#include "tree/tree.h"

using namespace combine_detail;

namespace {

// Fixture shared by the table-driven and the random tests of this file. The tables compare printed
// expressions. The random tests print an expression before it is simplified, read it back, and
// evaluate it and the result over the same register words, so they need no expected form.
struct ShiftCompareTest : combine_test::CombineFixture {
  void SetUp() override {
    init_rtl_environment_once();
    // SetUp runs again for every test, while the tables live for the whole process, so this flag
    // lets the first test build them and later tests skip the step.
    static bool tables = false;
    if (!tables) {
      // The routine symbols of the tables are interned as identifiers.
      init_tree_codes();
      // The identifier size has to be known before init_optabs, because building its tables
      // creates identifier nodes.
      set_identifier_size(sizeof(tree_identifier));
      init_optabs();
      tables = true;
    }
    CombineFixture::SetUp();
  }

  using CombineFixture::text;
  // Reads the string and prints it again, so an expected form goes through the same printer as the
  // result and a difference in spacing cannot fail a test. Without the using declaration this
  // overload would hide the inherited text that takes an rtx.
  static std::string text(const char *rtl) { return text(read(rtl)); }
};

// One call of simplify_shift_const: varop shifted by count under code, with the result in mode.
// The mode may be wider than that of varop, as in the row that shifts a QImode value left by 24 in
// SImode.
struct shift_case {
  rtx_code code;
  machine_mode mode;
  const char *varop;
  int count;
  const char *want;
};

// The rows cover both rewrites and refusals. A refused row expects the plain shift of its operand
// back, so a rule that begins to fire on a count of 40 in SImode, on a DImode value or on a
// comparison fails here.
TEST_F(ShiftCompareTest, ShiftsOfSimpleValues) {
  // Some rows by their numbers: right shifts of 20 and 20 make 40, past the width, so an
  // arithmetic shift stops at 31. Right by 4 then left by 6 is left by 2 with the low 6 bits
  // cleared, mask -64. For the xor of 5 shifted by 1 the outer constant is 10. Clearing bits 4 to
  // 7 and shifting right by 4 leaves the mask 0x0ffffff0, which is 268435440.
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
    // Emptying the list drops the records without undoing anything, so rewritten expressions stay
    // as they are and the next case starts with no records from this one.
    undobuf.records.clear();
  }
  // The sign extension of that narrow shift, as the expanded extension
  // builds it, is one field extraction.
  rtx up = simplify_shift_const(nullptr, ASHIFT, SImode,
                                read("(ashiftrt:QI (reg:QI 81) (const_int 3))"), 24);
  // The inner shift of 3 and this one of 24 add up to a right shift of 27. The mask -16777216 in
  // the intermediate result disappears, since it clears just the low 24 bits, which this shift
  // discards anyway.
  EXPECT_EQ(text(simplify_shift_const(nullptr, ASHIFTRT, SImode, up, 24)),
            text("(ashiftrt:SI (ashift:SI (subreg:SI (reg:QI 81) 0) (const_int 24)) "
                 "(const_int 27))"));
}

// A right shift that leaves exactly the width of a narrower mode can load just those bytes. A
// shift by 24 leaves the 8 top bits, found at address + 3 in little endian and at the address
// itself in big endian. A shift by 16 leaves 16 bits, at + 2 or + 0.
TEST_F(ShiftCompareTest, RightShiftsOfMemoryReadFewerBytes) {
  // There is no mode field because the loop does all these shifts in SImode. The big field picks
  // the byte order, which decides the expected address.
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
    // The byte order is global state that outlasts an iteration, so it is set for each row before
    // the expression is read and simplified.
    set_big_endian(k.big);
    rtx got = simplify_shift_const(nullptr, k.code, SImode, read(k.varop), k.count);
    EXPECT_EQ(text(got), text(k.want)) << k.varop << " by " << k.count << (k.big ? " eb" : " el");
  }
  // A field reaching past its byte, in the marker for a word at the byte's
  // address: its bytes count up from the address in either byte order.
  for (bool big : {false, true}) {
    set_big_endian(big);
    // The field starts at bit 24, which is byte 24 / 8 = 3 from the address. A plain SImode
    // reference in big endian would give offset 0 instead, as the table above has it, so the
    // marker must not be treated as an ordinary word reference.
    rtx got =
        simplify_shift_const(nullptr, LSHIFTRT, SImode, read("(use:SI (mem:QI (reg:SI 80)))"), 24);
    EXPECT_EQ(text(got), text("(zero_extend:SI (mem:QI (plus:SI (reg:SI 80) (const_int 3))))"))
        << (big ? "eb" : "el");
  }
  // A volatile reference is read whole.
  rtx v = read("(mem:SI (reg:SI 80))");
  // The flag is set on the node after reading. The last loop pass left the byte order at big
  // endian, where the same reference without the flag becomes a single byte load.
  set_mem_volatile(v, 1);
  rtx got = simplify_shift_const(nullptr, LSHIFTRT, SImode, v, 24);
  // This is an assertion that stops the test, because the next line takes operand 0 and that has a
  // meaning only if the result is still a shift.
  ASSERT_EQ(get_code(got), LSHIFTRT);
  // Compares the pointers and not the text: the reference in the result must be the very node that
  // was passed in, with its mode and volatile flag intact.
  EXPECT_EQ(xexp(got, 0), v);
}

// A comparison has three results: the code that is returned and the two operands that are replaced
// through pointers. They have to be checked together, since a rewrite may move a change from one
// to another, as when LT with 5 becomes LE with 4.
struct cmp_case {
  rtx_code code;
  const char *op0;
  const char *op1;
  rtx_code want;
  const char *want0;
  const char *want1;
};

// Several rows are expected back unchanged. The SFmode row is one: when one side is a NaN, both LT
// and GE are false, so LT equal to zero cannot be turned into GE as it is for integers.
TEST_F(ShiftCompareTest, ComparisonsOfSimpleValues) {
  // Some rows by their numbers: x ^ 5 == 3 gives x == 6. The sign of x << 3 is bit 28 of x,
  // 268435456. A shifted value above 5 becomes an unshifted one above 5 << 4 = 80. The equality of
  // x << 2 with 8 stays, because x = 2 and x = 0x40000002 both satisfy it; after a logical right
  // shift by 2 the top bits are known zero, so there it reduces to 2.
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
      // A left shift of a small value tested for equality with a negative
      // constant compares with the constant's shifted-down bits.
      {EQ, "(ashift:SI (zero_extend:SI (reg:HI 80)) (const_int 8))", "(const_int -256)", EQ,
       "(zero_extend:SI (reg:HI 80))", "(const_int 16777215)"},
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
    // The operands are passed by address and may be replaced or exchanged: the row with constant 0
    // below register 80 comes back as GT with the register first. The locals therefore hold the
    // result after this call, and the failure messages use the strings of the table.
    rtx_code got = simplify_comparison(k.code, &op0, &op1);
    EXPECT_EQ(got, k.want) << k.op0;
    EXPECT_EQ(text(op0), text(k.want0)) << k.op0;
    EXPECT_EQ(text(op1), text(k.want1)) << k.op0;
    undobuf.records.clear();
  }
}

} // namespace

namespace {

// An evaluator of the expressions the random tests build: registers hold
// whole words (a narrow register reads its low bits, a paradoxical subreg
// of a register its whole word), every other value is its mode's bits.
// ok turns false on a form it does not know.
struct evaluator {
  // Index n - 80 holds the word of register n, for registers 80 to 83. The random tests fill all
  // four before evaluating, and the original and the simplified form are evaluated over the same
  // words.
  uint32_t regs[4];
  bool ok = true;

  // Computes the value of x in the low bits of its mode. The mode argument counts only when x has
  // none of its own, as a constant does. An unsupported form sets ok to false and yields 0 while
  // the recursion goes on, so a caller must look at ok before it uses the number.
  uint32_t eval(rtx x, machine_mode mode) {
    machine_mode m = get_mode(x) == VOIDmode ? mode : get_mode(x);
    int w = get_mode_bitsize(m);
    // Rejects a missing mode and modes wider than the 32 bits a value is held in. It has to come
    // before the sign bit is formed, since a width of 0 would shift by -1.
    if (w == 0 || w > 32) {
      ok = false;
      return 0;
    }
    uint32_t mask = lowmask(w);
    uint32_t sign = 1u << (w - 1);
    // Sign extends from the width of the mode: flipping the sign bit and subtracting it borrows
    // through the upper bits. For QImode 0xf0 this is 0x70 - 0x80 = -16.
    auto sx = [&](uint32_t v) { return static_cast<int32_t>(((v & mask) ^ sign) - sign); };
    switch (get_code(x)) {
    case REG:
      if (reg_number(x) < 80 || reg_number(x) > 83) {
        ok = false;
        return 0;
      }
      return regs[reg_number(x) - 80] & mask;
    case CONST_INT:
      return static_cast<uint32_t>(intval(x)) & mask;
    case SUBREG: {
      rtx r = subreg_reg(x);
      // Only word 0, the low part, is modelled.
      if (subreg_word(x) != 0) {
        ok = false;
        return 0;
      }
      // A subreg wider than its operand shows bits the narrow value does not define, so the value
      // is recomputed in the wider mode. Register 81 holding 0x1234 gives 0x34 in QImode but
      // 0x1234 through an SImode subreg.
      if (get_mode_size(get_mode(r)) < get_mode_size(m)) {
        return whole(r, m);
      }
      return eval(r, get_mode(r)) & mask;
    }
    case PLUS:
      return (eval(xexp(x, 0), m) + eval(xexp(x, 1), m)) & mask;
    case MINUS:
      return (eval(xexp(x, 0), m) - eval(xexp(x, 1), m)) & mask;
    case MULT:
      return (eval(xexp(x, 0), m) * eval(xexp(x, 1), m)) & mask;
    case AND:
      return eval(xexp(x, 0), m) & eval(xexp(x, 1), m);
    case IOR:
      return eval(xexp(x, 0), m) | eval(xexp(x, 1), m);
    case XOR:
      return eval(xexp(x, 0), m) ^ eval(xexp(x, 1), m);
    case NOT:
      return ~eval(xexp(x, 0), m) & mask;
    case NEG:
      return (0u - eval(xexp(x, 0), m)) & mask;
    case ABS: {
      int32_t v = sx(eval(xexp(x, 0), m));
      // The negation is done in unsigned arithmetic, so the most negative value does not overflow.
      // In QImode 0x80 stands for -128, and its absolute value wraps back to 0x80.
      return (v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v)) & mask;
    }
    case SIGN_EXTEND:
    case ZERO_EXTEND: {
      machine_mode im = get_mode(xexp(x, 0));
      int iw = get_mode_bitsize(im);
      // The operand is evaluated in its own mode, extended to 32 bits, and then cut to the outer
      // mode. QImode 0x80 sign extended to HImode becomes 0xffffff80 and then 0xff80.
      uint32_t v = eval(xexp(x, 0), im);
      if (get_code(x) == SIGN_EXTEND && iw < 32 && (v & (1u << (iw - 1))))
        v |= ~lowmask(iw);
      return v & mask;
    }
    case ASHIFT:
    case LSHIFTRT:
    case ASHIFTRT:
    case ROTATE:
    case ROTATERT: {
      uint32_t v = eval(xexp(x, 0), m);
      uint32_t n = eval(xexp(x, 1), SImode);
      // The count is an unsigned number read in SImode, so a negative one looks huge and is
      // refused too. Counts of the width or more have no agreed value here, and in C++ a shift of
      // a 32-bit word by 32 is undefined.
      if (n >= static_cast<uint32_t>(w)) {
        ok = false;
        return 0;
      }
      switch (get_code(x)) {
      case ASHIFT:
        return (v << n) & mask;
      case LSHIFTRT:
        // No mask is needed, because v already fits the mode and a logical right shift only makes
        // it smaller.
        return v >> n;
      case ASHIFTRT:
        // The shift works on the sign extended value so that copies of the narrow mode's sign bit
        // come in from above. QImode 0x80 shifted by 3 gives 0xf0.
        return static_cast<uint32_t>(sx(v) >> n) & mask;
      case ROTATE:
        // A zero count is handled apart because w - n would then be 32 for SImode, an undefined
        // shift. In QImode 0x81 rotated left by 1 is 0x102 | 1, cut to 0x03.
        return n == 0 ? v : ((v << n) | (v >> (w - n))) & mask;
      default:
        return n == 0 ? v : ((v >> n) | (v << (w - n))) & mask;
      }
    }
    case ZERO_EXTRACT:
    case SIGN_EXTRACT: {
      // A constant operand has no mode and takes that of the extraction, as in the one-bit
      // extraction from the constant 8 at a variable position.
      machine_mode im = get_mode(xexp(x, 0)) == VOIDmode ? m : get_mode(xexp(x, 0));
      uint32_t v = eval(xexp(x, 0), im);
      uint32_t len = eval(xexp(x, 1), SImode), pos = eval(xexp(x, 2), SImode);
      // The length and the position are bounded one by one before their sum is tested, so the
      // unsigned addition cannot wrap. Positions count from the low bit: length 1 at position 3 of
      // the constant 8 yields 1.
      if (len == 0 || len > 32 || pos >= 32 || pos + len > 32) {
        ok = false;
        return 0;
      }
      uint32_t f = (v >> pos) & lowmask(static_cast<int>(len));
      if (get_code(x) == SIGN_EXTRACT && len < 32 && (f & (1u << (len - 1))))
        f |= ~lowmask(static_cast<int>(len));
      return f & mask;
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
      // The mode of a comparison expression is that of its 0 or 1 result, so the mode for
      // comparing comes from the operands. The second is asked when the first is a constant.
      machine_mode om =
          get_mode(xexp(x, 0)) != VOIDmode ? get_mode(xexp(x, 0)) : get_mode(xexp(x, 1));
      return compare(get_code(x), xexp(x, 0), xexp(x, 1), om) & mask;
    }
    default:
      ok = false;
      return 0;
    }
  }

  // A narrow value computed in a whole register: word operations of the
  // operands' whole registers.
  uint32_t whole(rtx x, machine_mode m) {
    // Works out the full word behind a narrow expression, where a carry is not cut off. For a
    // QImode sum of register 80 and 1 with 0xff in the register, eval gives 0, but under an SImode
    // subreg this gives 0x100.
    uint32_t mask = lowmask(get_mode_bitsize(m));
    switch (get_code(x)) {
    case REG:
      // Reads the same register in the wider mode through eval, which keeps the register range
      // check in one place.
      return eval(gen_rtx(REG, m, reg_number(x)), m);
    case CONST_INT:
      return static_cast<uint32_t>(intval(x)) & mask;
    case PLUS:
      return (whole(xexp(x, 0), m) + whole(xexp(x, 1), m)) & mask;
    case MINUS:
      return (whole(xexp(x, 0), m) - whole(xexp(x, 1), m)) & mask;
    case AND:
      return whole(xexp(x, 0), m) & whole(xexp(x, 1), m);
    case IOR:
      return whole(xexp(x, 0), m) | whole(xexp(x, 1), m);
    case XOR:
      return whole(xexp(x, 0), m) ^ whole(xexp(x, 1), m);
    case NOT:
      return ~whole(xexp(x, 0), m) & mask;
    case NEG:
      return (0u - whole(xexp(x, 0), m)) & mask;
    case SIGN_EXTEND:
    case ZERO_EXTEND:
      // Extends the inner operand directly to the wide mode, as an extension fills the whole
      // register: a QImode 0x80 sign extended to HImode reads as 0xffffff80 when seen in SImode.
      return eval(gen_rtx(get_code(x), m, xexp(x, 0)), m);
    case ASHIFT:
      // Left shifts only move known bits upward, so a constant count below 32 has a clear result.
      // Right shifts and rotations fall to the default, since the bits they would bring in depend
      // on what lies above the narrow value.
      if (get_code(xexp(x, 1)) == CONST_INT && intval(xexp(x, 1)) >= 0 && intval(xexp(x, 1)) < 32)
        return (whole(xexp(x, 0), m) << intval(xexp(x, 1))) & mask;
      ok = false;
      return 0;
    case SUBREG:
      // A subreg that narrows a wider register than m is refused; the others add nothing to the
      // word and are looked through.
      if (subreg_word(x) != 0 || get_mode_size(get_mode(subreg_reg(x))) > get_mode_size(m)) {
        ok = false;
        return 0;
      }
      return whole(subreg_reg(x), m);
    default:
      ok = false;
      return 0;
    }
  }

  // Returns 0 or 1. Both operands are evaluated in om, because a constant needs the mode of the
  // other side. The signed codes use sign extended copies: in QImode 0xff is below 1 for LT, being
  // -1, but not for LTU.
  uint32_t compare(rtx_code code, rtx a, rtx b, machine_mode om) {
    int w = get_mode_bitsize(om);
    if (w == 0 || w > 32) {
      ok = false;
      return 0;
    }
    uint32_t ua = eval(a, om), ub = eval(b, om);
    uint32_t sign = 1u << (w - 1);
    int32_t sa = static_cast<int32_t>((ua ^ sign) - sign);
    int32_t sb = static_cast<int32_t>((ub ^ sign) - sign);
    switch (code) {
    case EQ:
      return ua == ub;
    case NE:
      return ua != ub;
    case LT:
      return sa < sb;
    case LE:
      return sa <= sb;
    case GT:
      return sa > sb;
    case GE:
      return sa >= sb;
    case LTU:
      return ua < ub;
    case LEU:
      return ua <= ub;
    case GTU:
      return ua > ub;
    default:
      // This is GEU, the one remaining of the ten codes that eval passes here.
      return ua >= ub;
    }
  }
};

// Small expressions of the shapes the rules look for, with constants at
// the edges of the modes.
struct expr_maker {
  // The whole state of the generator. A fixed start value makes next produce the same numbers in
  // every run, so a failing expression can be met again.
  uint32_t seed;
  uint32_t next() {
    seed = seed * 1103515245u + 12345u;
    // The low bits of a multiplicative generator modulo a power of two repeat quickly, so they are
    // dropped. What is left has 24 bits.
    return seed >> 8;
  }
  int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }

  rtx constant(machine_mode m) {
    static const uint32_t edges[] = {
        0,      1,          2,           3,           5,           7,          8,
        15,     16,         0x7f,        0x80,        0xff,        0x7fff,     0x8000,
        0xffff, 0x7fffffff, 0x80000000u, 0xffffffffu, 0xfffffff0u, 0xfffffffeu};
    // Three draws in four take a value from the table and one in four a random number. The next
    // step negates a third of them, so 0x80 also appears as 0xffffff80 before it is cut to the
    // mode.
    uint32_t v =
        below(4) == 0 ? next() : edges[below(static_cast<int>(sizeof edges / sizeof edges[0]))];
    if (below(3) == 0)
      v = 0u - v;
    int w = get_mode_bitsize(m);
    v &= lowmask(w);
    // A constant for a narrow mode is kept sign extended, so QImode 0x80 is made as -128 and not
    // as 128.
    if (w < 32 && (v & (1u << (w - 1))))
      v |= ~lowmask(w);
    return gen_const_int(static_cast<host_wide_int>(v));
  }
  rtx leaf(machine_mode m) {
    // Only registers 80 to 83 are used, the ones the evaluator has words for. With so few, a
    // register often occurs twice in an expression, which rules that look for equal operands need.
    int regno = 80 + below(4);
    switch (below(4)) {
    case 0:
      if (m != SImode)
        return gen_rtx(SUBREG, m, gen_rtx(REG, SImode, regno), 0);
      return gen_rtx(REG, m, regno);
    case 1:
      // Extensions are made only where a narrower mode exists: from QImode or HImode into SImode,
      // from QImode into HImode. QImode gets a plain register.
      if (m == SImode)
        return gen_rtx(below(2) ? SIGN_EXTEND : ZERO_EXTEND, m,
                       gen_rtx(REG, below(2) ? QImode : HImode, regno));
      if (m == HImode)
        return gen_rtx(below(2) ? SIGN_EXTEND : ZERO_EXTEND, m, gen_rtx(REG, QImode, regno));
      return gen_rtx(REG, m, regno);
    default:
      return gen_rtx(REG, m, regno);
    }
  }
  // Builds a random expression of mode m. Each recursive call lowers depth by one and depth 0
  // gives a leaf, so the nesting is bounded. The shapes in case 7 ignore depth and are built
  // directly from leaves.
  rtx make(machine_mode m, int depth) {
    int w = get_mode_bitsize(m);
    if (depth == 0)
      return leaf(m);
    // Repeated entries are weights: MINUS comes up once in nine draws, the other four twice.
    static const rtx_code binary[] = {PLUS, MINUS, AND, IOR, XOR, AND, IOR, XOR, PLUS};
    static const rtx_code shifts[] = {ASHIFT, LSHIFTRT, ASHIFTRT, ROTATE};
    switch (below(9)) {
    case 0:
    case 1:
      return gen_rtx(binary[below(9)], m, make(m, depth - 1), constant(m));
    case 2:
      return gen_rtx(binary[below(9)], m, make(m, depth - 1), make(m, depth - 1));
    case 3:
    case 4:
      // The count runs from 0 to w - 1, which the evaluator accepts, and includes the shift by
      // zero.
      return gen_rtx(shifts[below(4)], m, make(m, depth - 1), gen_const_int(below(w)));
    case 5:
      return gen_rtx(below(2) ? NOT : NEG, m, make(m, depth - 1));
    case 6:
      if (m != SImode)
        return gen_rtx(SUBREG, m, make(SImode, depth - 1), 0);
      return gen_rtx(MULT, m, make(m, depth - 1), gen_const_int(1 << below(5)));
    case 7: {
      // The shapes of the sign and comparison rules.
      rtx y = leaf(m);
      // A variable count that is valid for the mode: w is 8, 16 or 32, so masking with w - 1
      // leaves 0 to w - 1.
      rtx small = gen_rtx(AND, SImode, gen_rtx(REG, SImode, 80 + below(4)), gen_const_int(w - 1));
      switch (below(11)) {
      case 4:
        // Sign extends the low half of y in place, for SImode left by 16 and back by 16.
        return gen_rtx(ASHIFTRT, m, gen_rtx(ASHIFT, m, y, gen_const_int(w / 2)),
                       gen_const_int(w / 2));
      case 5:
        return gen_rtx(below(2) ? LSHIFTRT : ASHIFTRT, m, y, gen_const_int(w - 1));
      case 6:
        return gen_rtx(ABS, m, y);
      case 7:
        // Selects one bit of a constant that has a single bit set, so the result is 1 exactly when
        // the variable position equals that bit's number.
        return m == SImode
                   ? gen_rtx(ZERO_EXTRACT, m, gen_const_int(1 << below(31)), const1_rtx, small)
                   : y;
      case 8:
        return gen_rtx(AND, m, gen_rtx(ASHIFT, m, const1_rtx, small), y);
      case 9:
        // The low part of a wider sum whose first operand fits the narrow mode and whose addend
        // lies between -1 and -20. The sum can go below zero in the word, where the narrow view
        // wraps.
        return m == SImode
                   ? y
                   : gen_rtx(SUBREG, m,
                             gen_rtx(PLUS, SImode,
                                     gen_rtx(AND, SImode, gen_rtx(REG, SImode, 81),
                                             gen_const_int(static_cast<host_wide_int>(lowmask(w)))),
                                     gen_const_int(-1 - below(20))),
                             0);
      case 10:
        return gen_rtx(AND, m, y, gen_const_int(m == SImode ? 255 : 15));
      case 0:
        // The sign bit of (y - 1) | y is set exactly when y <= 0: for y = 0 the left side is -1,
        // for y = 1 both sides are non-negative.
        return gen_rtx(IOR, m, gen_rtx(PLUS, m, y, constm1_rtx), y);
      case 1:
        // Negative exactly when y > 0: y = 5 gives 0 - 5, and y = -5 gives -1 + 5 = 4.
        return gen_rtx(MINUS, m, gen_rtx(ASHIFTRT, m, y, gen_const_int(w - 1)), y);
      case 2:
        // Gives -1 when the low bit of y is clear and 0 when it is set, so the sign bit is the
        // inverted low bit.
        return gen_rtx(PLUS, m, gen_rtx(AND, m, y, const1_rtx), constm1_rtx);
      default:
        return gen_rtx(NEG, m, gen_rtx(AND, m, y, const1_rtx));
      }
    }
    default:
      return leaf(m);
    }
  }
};

// Picks a word at the edge of a mode one time in three, because sign and carry errors show there
// and rarely in random words. The other words combine two draws, since one draw has only 24 bits.
uint32_t random_word(expr_maker &g) {
  static const uint32_t edges[] = {0,           1,           0x7f,       0x80,   0xff,
                                   0x100,       0x7fff,      0x8000,     0xffff, 0x7fffffff,
                                   0x80000000u, 0xffffffffu, 0xfffffffeu};
  return g.below(3) == 0 ? edges[g.below(static_cast<int>(sizeof edges / sizeof edges[0]))]
                         : g.next() ^ (g.next() << 16);
}

TEST_F(ShiftCompareTest, RandomShiftsKeepTheirValues) {
  expr_maker g{12345};
  const machine_mode modes[] = {SImode, HImode, QImode};
  const rtx_code codes[] = {ASHIFT, LSHIFTRT, ASHIFTRT, ROTATE, ROTATERT};
  int checked = 0;
  for (int i = 0; i < 3000; i++) {
    machine_mode m = modes[g.below(3)];
    rtx_code code = codes[g.below(5)];
    int w = get_mode_bitsize(m);
    int count = 1 + g.below(w - 1);
    rtx varop = g.make(m, 1 + g.below(3));
    // The original is saved as text because the simplifier may rewrite the expression it is given
    // in place. Reading the text back later gives an independent copy to compare with.
    std::string before = text(gen_rtx(code, m, varop, gen_const_int(count)));
    rtx got = simplify_shift_const(nullptr, code, m, varop, count);
    // The records must be dropped and not undone here: got may share nodes that were changed, and
    // it is still to be evaluated.
    undobuf.records.clear();
    rtx orig = read(before.c_str());
    for (int k = 0; k < 8; k++) {
      evaluator e;
      for (uint32_t &r : e.regs)
        r = random_word(g);
      uint32_t want = e.eval(orig, m);
      // An original the evaluator cannot compute gives nothing to compare with, so the case is
      // left and not counted. For the result below, the same condition is a failure.
      if (!e.ok)
        break;
      uint32_t have = e.eval(got, m);
      ASSERT_TRUE(e.ok) << before << " -> " << text(got);
      ASSERT_EQ(have, want) << before << " -> " << text(got) << " regs " << e.regs[0] << " "
                            << e.regs[1] << " " << e.regs[2] << " " << e.regs[3];
      checked++;
    }
  }
  // At most 3000 * 8 = 24000 comparisons are possible. The floor makes the test fail if too many
  // cases were left unevaluated.
  EXPECT_GT(checked, 10000);
}

// A field of a value of any width taken out as the expanded extraction
// builds it: a left shift to the top of the word, then a right shift.
TEST_F(ShiftCompareTest, RandomFieldsKeepTheirValues) {
  expr_maker g{4321};
  const machine_mode modes[] = {SImode, HImode, QImode};
  int checked = 0;
  for (int i = 0; i < 3000; i++) {
    machine_mode vm = modes[g.below(3)];
    int vw = get_mode_bitsize(vm);
    int len = 1 + g.below(vw);
    // Keeps the field inside the value: with a width of 16 and a length of 5 the position is 0 to
    // 11.
    int pos = g.below(vw - len + 1);
    bool unsignedp = g.below(2) != 0;
    rtx y = g.make(vm, g.below(3));
    std::string before = text(y);
    // Moves the top bit of the field to bit 31, so the right shift below brings its lowest bit to
    // bit 0. A field of 5 bits at position 3 shifts left by 24 and right by 27. A whole 32-bit
    // value has both counts 0.
    rtx up = simplify_shift_const(nullptr, ASHIFT, SImode, y, 32 - pos - len);
    rtx got = simplify_shift_const(nullptr, unsignedp ? LSHIFTRT : ASHIFTRT, SImode, up, 32 - len);
    undobuf.records.clear();
    rtx orig = read(before.c_str());
    for (int k = 0; k < 8; k++) {
      evaluator e;
      for (uint32_t &r : e.regs)
        r = random_word(g);
      // The expected field is cut out with a shift and a mask from the untouched original, and
      // extended by hand if signed, so it does not depend on the pair of shifts under test.
      uint32_t field = (e.eval(orig, vm) >> pos) & lowmask(len);
      if (!unsignedp && len < 32 && (field & (1u << (len - 1))))
        field |= ~lowmask(len);
      if (!e.ok)
        break;
      uint32_t have = e.eval(got, SImode);
      // Unlike in the test of plain shifts, a result the evaluator cannot compute is left out
      // here, so the count at the end is what shows that enough were compared.
      if (!e.ok)
        break;
      ASSERT_EQ(have, field) << (unsignedp ? "zero" : "sign") << " field " << len << " at " << pos
                             << " of " << before << " -> " << text(got);
      checked++;
    }
  }
  EXPECT_GT(checked, 5000);
}

TEST_F(ShiftCompareTest, RandomComparisonsKeepTheirOutcomes) {
  expr_maker g{777};
  const machine_mode modes[] = {SImode, HImode, QImode};
  const rtx_code codes[] = {EQ, NE, LT, LE, GT, GE, LTU, LEU, GTU, GEU};
  int checked = 0;
  for (int i = 0; i < 4000; i++) {
    machine_mode m = modes[g.below(3)];
    rtx_code code = codes[g.below(10)];
    rtx op0 = g.make(m, g.below(3));
    // Two thirds of the second operands are constants, the case most comparison rules look for.
    // The occasional exchange afterwards puts the constant first.
    rtx op1 = g.below(3) == 0 ? g.make(m, g.below(2)) : g.constant(m);
    if (g.below(8) == 0)
      std::swap(op0, op1);
    if (g.below(6) == 0) {
      // The same operation on both sides.
      int w = get_mode_bitsize(m);
      rtx a = g.make(m, g.below(2)), b = g.make(m, g.below(2));
      switch (g.below(4)) {
      case 0: {
        static const rtx_code shifts[] = {ASHIFT, LSHIFTRT, ASHIFTRT, ROTATE};
        rtx_code sc = shifts[g.below(4)];
        // One count serves both sides, as the rules for equal operations need the same count on
        // each.
        rtx n = gen_const_int(g.below(w));
        op0 = gen_rtx(sc, m, a, n);
        op1 = gen_rtx(sc, m, b, n);
        break;
      }
      case 1: {
        rtx k = g.below(2)
                    ? gen_const_int(static_cast<host_wide_int>(lowmask(8 * (1 + g.below(2)))))
                    : g.constant(m);
        op0 = gen_rtx(AND, m, a, k);
        op1 = gen_rtx(AND, m, b, k);
        break;
      }
      default:
        op0 = gen_rtx(g.below(2) ? NOT : NEG, m, a);
        // Takes the code drawn for the first side; a second draw could give NOT on one side and
        // NEG on the other.
        op1 = gen_rtx(get_code(op0), m, b);
        break;
      }
    }
    // Two constants would leave no mode in which to compare them.
    if (get_code(op0) == CONST_INT && get_code(op1) == CONST_INT)
      continue;
    // Noted before simplification, which may move the comparison to another mode.
    machine_mode om = get_mode(op0) != VOIDmode ? get_mode(op0) : get_mode(op1);
    std::string before0 = text(op0), before1 = text(op1);
    rtx a = op0, b = op1;
    rtx_code got = simplify_comparison(code, &a, &b);
    undobuf.records.clear();
    rtx o0 = read(before0.c_str()), o1 = read(before1.c_str());
    // The result is evaluated in its own mode. QImode x < 0 may become an SImode test of bit 128,
    // where the original mode would be wrong for the new operands.
    machine_mode nm = get_mode(a) != VOIDmode ? get_mode(a) : get_mode(b);
    // A comparison of two constants is decided in the original mode.
    if (nm == VOIDmode)
      nm = om;
    for (int k = 0; k < 8; k++) {
      evaluator e;
      for (uint32_t &r : e.regs)
        r = random_word(g);
      uint32_t want = e.compare(code, o0, o1, om);
      if (!e.ok)
        break;
      // The returned code goes with the new operands a and b; only the outcome has to match, not
      // the form.
      uint32_t have = e.compare(got, a, b, nm);
      // A narrow right shift or rotation seen in a whole register has no
      // single value here: such results are not checked.
      if (!e.ok)
        break;
      ASSERT_EQ(have, want) << get_rtx_name(code) << " " << before0 << " " << before1 << " -> "
                            << get_rtx_name(got) << " " << text(a) << " " << text(b);
      checked++;
    }
  }
  // Out of a possible 4000 * 8 = 32000. Results that could not be evaluated are left out silently
  // above, so this floor keeps the test from passing on too few of them.
  EXPECT_GT(checked, 10000);
}

} // namespace
