// Narrowing expressions to the bits that matter, the simplest (and X C),
// the inverse distributive law and the bit knowledge they lean on, on
// small expressions read in the dump notation.
#include <string>

#include <gtest/gtest.h>

#include "combine-fixture.h"

using namespace combine_detail;

namespace {

struct CombineNarrowTest : combine_test::CombineFixture {
  static rtx read(const char *text) { return share_constants(CombineFixture::read(text)); }
  // The result read back from its expected text, or the same rtx when the
  // expected text is null.
  static void expect_rtx(rtx got, rtx input, const char *want, const char *what) {
    if (want == nullptr) {
      EXPECT_EQ(got, input) << what << " gave " << show(got);
      return;
    }
    EXPECT_TRUE(rtx_equal_p(got, read(want)))
        << what << "\n  gave " << show(got) << "\n  want " << want;
  }
};

struct narrow_case {
  const char *rtl;
  machine_mode mode;
  uint32_t mask;
  int just_select;
  const char *want; // null: x itself
};

TEST_F(CombineNarrowTest, ForceToModeRulesPerCode) {
  const narrow_case cases[] = {
      // A register in a narrower mode is its low part; with no bit outside
      // the mask it stays.
      {"(reg:SI 80)", QImode, 0xff, 0, "(subreg:QI (reg:SI 80) 0)"},
      {"(lshiftrt:SI (reg:SI 80) (const_int 24))", SImode, 0xff, 0, nullptr},
      // An and that only clears unwanted bits goes; one that clears some
      // keeps only the wanted part of its constant.
      {"(and:SI (reg:SI 80) (const_int 255))", SImode, 0x0f, 0, "(reg:SI 80)"},
      {"(and:SI (reg:SI 80) (const_int 255))", SImode, 0xff, 0, nullptr},
      {"(and:SI (reg:SI 80) (const_int 4095))", SImode, 0xff, 0, "(reg:SI 80)"},
      {"(and:SI (reg:SI 80) (const_int 3855))", SImode, 0xff, 0,
       "(and:SI (reg:SI 80) (const_int 15))"},
      // Alignment: the constant's low bits cannot carry into the wanted bits
      // of a multiple of 4.
      {"(plus:SI (ashift:SI (reg:SI 80) (const_int 2)) (const_int 13))", SImode, 0xfffffffc, 0,
       "(plus:SI (ashift:SI (reg:SI 80) (const_int 2)) (const_int 12))"},
      {"(plus:QI (ashift:QI (reg:QI 80) (const_int 2)) (const_int -3))", QImode, 0xfc, 0,
       "(plus:QI (ashift:QI (reg:QI 80) (const_int 2)) (const_int -4))"},
      {"(plus:SI (reg:SI 80) (const_int 13))", SImode, 0xfffffffc, 0,
       "(plus:SI (reg:SI 80) (const_int 13))"},
      // Arithmetic right shifts: the sign alone, bits that are no sign
      // copies, one copy, and a single bit among the copies.
      {"(ashiftrt:SI (reg:SI 80) (const_int 31))", SImode, 1, 0,
       "(lshiftrt:SI (reg:SI 80) (const_int 31))"},
      {"(ashiftrt:SI (reg:SI 80) (const_int 3))", SImode, 0x80000000u, 0, "(reg:SI 80)"},
      {"(ashiftrt:SI (reg:SI 80) (const_int 24))", SImode, 0xff, 0,
       "(lshiftrt:SI (reg:SI 80) (const_int 24))"},
      {"(ashiftrt:SI (reg:SI 80) (const_int 24))", SImode, 0x100, 0,
       "(lshiftrt:SI (reg:SI 80) (const_int 23))"},
      {"(ashiftrt:SI (reg:SI 80) (reg:SI 81))", SImode, 1, 0,
       "(lshiftrt:SI (reg:SI 80) (reg:SI 81))"},
      {"(ashiftrt:SI (ashift:SI (reg:SI 80) (const_int 24)) (const_int 24))", SImode, 0x7f, 0,
       "(reg:SI 80)"},
      // An or or xor of a shifted-down value moves its constant up.
      {"(ior:SI (lshiftrt:SI (reg:SI 80) (const_int 8)) (const_int 17))", SImode, 0xff, 0,
       "(lshiftrt:SI (ior:SI (reg:SI 80) (const_int 4352)) (const_int 8))"},
      {"(xor:SI (lshiftrt:SI (reg:SI 80) (const_int 8)) (const_int 17))", SImode, 0xff, 0,
       "(lshiftrt:SI (xor:SI (reg:SI 80) (const_int 4352)) (const_int 8))"},
      // A constant past the shifted value's bits keeps the or as it is.
      {"(ior:SI (lshiftrt:SI (reg:SI 80) (const_int 24)) (const_int 256))", SImode, 0xffff, 0,
       nullptr},
      // The complement of a shifted-down value is an xor of the wanted bits.
      {"(not:SI (lshiftrt:SI (reg:SI 80) (const_int 8)))", SImode, 0xff, 0,
       "(lshiftrt:SI (xor:SI (reg:SI 80) (const_int 65280)) (const_int 8))"},
      // Only the low bit of a negation: the operand's low bit.
      {"(neg:SI (reg:SI 80))", SImode, 1, 0, "(reg:SI 80)"},
      // A store flag in a narrower mode; only the low-part step for a zero
      // first operand; unchanged in its own mode.
      {"(ne:SI (lt:SI (reg:SI 80) (reg:SI 81)) (const_int 0))", QImode, 1, 0,
       "(lt:QI (reg:SI 80) (reg:SI 81))"},
      {"(ne:SI (const_int 0) (lt:SI (reg:SI 80) (reg:SI 81)))", QImode, 1, 0,
       "(ne:QI (const_int 0) (lt:SI (reg:SI 80) (reg:SI 81)))"},
      {"(ne:SI (reg:SI 80) (const_int 0))", SImode, 1, 0, nullptr},
      // Both arms of a choice are narrowed (the second clears no wanted
      // bit, so it stays).
      {"(if_then_else:SI (ne (reg:SI 82) (const_int 0)) (and:SI (reg:SI 80) (const_int 4095)) "
       "(and:SI (reg:SI 81) (const_int 255)))",
       SImode, 0xff, 0,
       "(if_then_else:SI (ne (reg:SI 82) (const_int 0)) (reg:SI 80) "
       "(and:SI (reg:SI 81) (const_int 255)))"},
      // A rotation's operand is wanted at the mask rotated back.
      {"(rotate:SI (and:SI (reg:SI 80) (const_int 65280)) (const_int 8))", SImode, 0xf0000, 0,
       "(rotate:SI (reg:SI 80) (const_int 8))"},
      // Sign copies shifted down: one shift brings the wanted copies.
      {"(lshiftrt:SI (ashiftrt:SI (reg:SI 80) (const_int 31)) (const_int 20))", SImode, 0xff, 0,
       "(lshiftrt:SI (ashiftrt:SI (reg:SI 80) (const_int 31)) (const_int 24))"},
      // The wide-object marker passes the request to its operand.
      {"(use:SI (reg:QI 80))", SImode, 0xff, 0, "(subreg:SI (reg:QI 80) 0)"},
      // Constants are cut and sign-extended from a narrow mode.
      {"(const_int 511)", QImode, 0xff, 0, "(const_int -1)"},
      {"(const_int 383)", QImode, 0xffff, 0, "(const_int 127)"},
      // Nothing wanted is nonzero: zero, unless the caller only selects.
      {"(ashift:SI (reg:SI 80) (const_int 8))", SImode, 0xff, 0, "(const_int 0)"},
      {"(ashift:SI (reg:SI 80) (const_int 8))", SImode, 0xff, 1, nullptr},
  };
  for (const narrow_case &c : cases) {
    rtx x = read(c.rtl);
    expect_rtx(force_to_mode(x, c.mode, c.mask, nullptr, c.just_select), x, c.want, c.rtl);
    undobuf.records.clear();
  }
}

TEST_F(CombineNarrowTest, SignCopiesAreSelectedOnlyWhereTheValueHasThem) {
  // (Y >> 28) with Y 0 or -1 is 0 or 15: its low byte is not Y's top byte,
  // so the shift must not grow to 24.
  rtx x = read("(lshiftrt:SI (ashiftrt:SI (reg:SI 80) (const_int 31)) (const_int 28))");
  rtx r = force_to_mode(x, QImode, 0xff, nullptr, 0);
  rtx inner = get_code(r) == SUBREG ? subreg_reg(r) : r;
  ASSERT_EQ(get_code(inner), LSHIFTRT) << show(r);
  EXPECT_EQ(intval(xexp(inner, 1)), 28);
}

TEST_F(CombineNarrowTest, ForceToModeUsesTheRegisterArgument) {
  // r81 was last set from r80 before the insns being combined: a use of
  // r81 becomes r80 when r80 is offered.
  combine_max_regno = 100;
  allocate_history(100);
  rtx setter = read_chain("(insn 5 0 0 (set (reg:SI 81) (reg:SI 80)) -1 (nil) (nil))\n");
  ASSERT_NE(setter, nullptr);
  max_uid_cuid = 10;
  uid_cuid.assign(11, 0);
  uid_cuid[5] = 1;
  subst_low_cuid = 5;
  reg_n_sets[81] = 1;
  rtx r80 = read("(reg:SI 80)");
  reg_last_set[81] = setter;
  reg_last_set_value[81] = r80;
  reg_last_set_mode[81] = SImode;
  reg_last_set_nonzero_bits[81] = 0xffffffffu;
  reg_last_set_sign_bit_copies[81] = 1;
  rtx r81 = read("(reg:SI 81)");
  expect_rtx(force_to_mode(r81, SImode, 0xff, r80, 0), r81, "(reg:SI 80)", "r81 offered r80");
  expect_rtx(force_to_mode(r81, SImode, 0xff, nullptr, 0), r81, nullptr, "r81 alone");
}

struct and_case {
  const char *rtl;
  uint32_t c;
  const char *want; // null: the operand itself
};

TEST_F(CombineNarrowTest, SimplestAndWithAConstant) {
  const and_case cases[] = {
      // A constant removing no nonzero bit leaves the operand alone.
      {"(lshiftrt:SI (reg:SI 80) (const_int 24))", 0xfff, nullptr},
      {"(lshiftrt:SI (reg:SI 80) (const_int 24))", 0xf00, "(const_int 0)"},
      {"(lshiftrt:SI (reg:SI 80) (const_int 24))", 0x0f0,
       "(and:SI (lshiftrt:SI (reg:SI 80) (const_int 24)) (const_int 240))"},
      // The negation of a value 0 or 1, masked to one bit, is a shift.
      {"(neg:SI (lt:SI (reg:SI 80) (reg:SI 81)))", 8,
       "(ashift:SI (lt:SI (reg:SI 80) (reg:SI 81)) (const_int 3))"},
      // The mask goes into an or: one operand needs none.
      {"(ior:SI (lshiftrt:SI (reg:SI 80) (const_int 28)) (reg:SI 81))", 15,
       "(ior:SI (lshiftrt:SI (reg:SI 80) (const_int 28)) (and:SI (reg:SI 81) (const_int 15)))"},
      // ... and comes out again when both keep it.
      {"(xor:SI (reg:SI 80) (reg:SI 81))", 15,
       "(and:SI (xor:SI (reg:SI 80) (reg:SI 81)) (const_int 15))"},
      {"(ior:SI (and:SI (reg:SI 80) (const_int 65280)) (reg:SI 81))", 255,
       "(and:SI (reg:SI 81) (const_int 255))"},
  };
  for (const and_case &c : cases) {
    rtx x = read(c.rtl);
    expect_rtx(simplify_and_const_int(nullptr, SImode, x, c.c), x, c.want, c.rtl);
    undobuf.records.clear();
  }
  // A value that narrows to a constant still takes the mask.
  rtx n = read("(not:QI (and:QI (reg:QI 80) (const_int -61)))");
  rtx got = simplify_and_const_int(nullptr, QImode, n, 4);
  EXPECT_EQ(get_code(got), CONST_INT);
  EXPECT_EQ(intval(got), 4);
  undobuf.records.clear();
  // A narrow mode's constant is sign-extended.
  rtx q = read("(reg:QI 80)");
  expect_rtx(simplify_and_const_int(nullptr, QImode, q, 0xf0), q,
             "(and:QI (reg:QI 80) (const_int -16))", "QImode and");
}

TEST_F(CombineNarrowTest, AnExistingAndIsChangedInPlaceAndRestoredByUndo) {
  rtx x = read("(and:SI (reg:SI 80) (const_int 4095))");
  rtx r = simplify_and_const_int(x, SImode, xexp(x, 0), 0xff);
  EXPECT_EQ(r, x);
  EXPECT_EQ(intval(xexp(x, 1)), 255);
  undo_all();
  EXPECT_EQ(intval(xexp(x, 1)), 4095);
}

struct distributive_case {
  const char *rtl;
  const char *want; // null: x itself
};

TEST_F(CombineNarrowTest, DistributiveLawValidity) {
  const distributive_case cases[] = {
      {"(ior:SI (and:SI (reg:SI 80) (reg:SI 82)) (and:SI (reg:SI 81) (reg:SI 82)))",
       "(and:SI (ior:SI (reg:SI 80) (reg:SI 81)) (reg:SI 82))"},
      {"(plus:SI (and:SI (reg:SI 80) (reg:SI 82)) (and:SI (reg:SI 81) (reg:SI 82)))", nullptr},
      {"(xor:SI (ior:SI (reg:SI 80) (reg:SI 82)) (ior:SI (reg:SI 81) (reg:SI 82)))",
       "(and:SI (xor:SI (reg:SI 80) (reg:SI 81)) (not:SI (reg:SI 82)))"},
      {"(and:SI (ior:SI (reg:SI 82) (reg:SI 80)) (ior:SI (reg:SI 81) (reg:SI 82)))",
       "(ior:SI (and:SI (reg:SI 80) (reg:SI 81)) (reg:SI 82))"},
      {"(minus:SI (mult:SI (reg:SI 80) (reg:SI 82)) (mult:SI (reg:SI 82) (reg:SI 81)))",
       "(mult:SI (minus:SI (reg:SI 80) (reg:SI 81)) (reg:SI 82))"},
      {"(ior:SI (mult:SI (reg:SI 80) (reg:SI 82)) (mult:SI (reg:SI 81) (reg:SI 82)))", nullptr},
      {"(and:SI (lshiftrt:SI (reg:SI 80) (const_int 3)) (lshiftrt:SI (reg:SI 81) (const_int 3)))",
       "(lshiftrt:SI (and:SI (reg:SI 80) (reg:SI 81)) (const_int 3))"},
      {"(plus:SI (lshiftrt:SI (reg:SI 80) (const_int 3)) (lshiftrt:SI (reg:SI 81) (const_int 3)))",
       nullptr},
      {"(plus:SI (ashift:SI (reg:SI 80) (const_int 3)) (ashift:SI (reg:SI 81) (const_int 3)))",
       "(ashift:SI (plus:SI (reg:SI 80) (reg:SI 81)) (const_int 3))"},
      // A shift count is no common operand with a shifted value.
      {"(ior:SI (ashift:SI (reg:SI 80) (reg:SI 82)) (ashift:SI (reg:SI 82) (reg:SI 81)))", nullptr},
      // Low parts of two registers: the sum of the registers' low part.
      {"(plus:QI (subreg:QI (reg:SI 80) 0) (subreg:QI (reg:SI 81) 0))",
       "(subreg:QI (plus:SI (reg:SI 80) (reg:SI 81)) 0)"},
      {"(plus:QI (subreg:QI (reg:SI 80) 0) (subreg:QI (reg:HI 81) 0))", nullptr},
      // Floating sums are left alone: distribution changes rounding.
      {"(plus:SF (mult:SF (reg:SF 80) (reg:SF 82)) (mult:SF (reg:SF 81) (reg:SF 82)))", nullptr},
  };
  for (const distributive_case &c : cases) {
    rtx x = read(c.rtl);
    expect_rtx(apply_distributive_law(x), x, c.want, c.rtl);
  }
}

struct bits_case {
  const char *rtl;
  machine_mode mode;
  uint32_t nonzero;
};

TEST_F(CombineNarrowTest, MoreNonzeroBits) {
  const bits_case cases[] = {
      {"(ffs:SI (reg:SI 80))", SImode, 63u},
      {"(abs:SI (ashiftrt:SI (reg:SI 80) (const_int 31)))", SImode, 1u},
      {"(if_then_else:SI (ne (reg:SI 82) (const_int 0)) (const_int 8) (const_int 3))", SImode, 11u},
      {"(umod:SI (reg:SI 80) (and:SI (reg:SI 81) (const_int 12)))", SImode, 0xfu},
      {"(div:SI (and:SI (reg:SI 80) (const_int 255)) (reg:SI 81))", SImode, 0xffffffffu},
      {"(div:SI (and:SI (reg:SI 80) (const_int 255)) (and:SI (reg:SI 81) (const_int 3)))", SImode,
       0xffu},
      {"(truncate:QI (reg:SI 80))", QImode, 0xffu},
      // A narrow shift used in a wide register keeps the bits it shifts
      // past its own width.
      {"(ashift:QI (mem:QI (reg:SI 80)) (const_int 4))", SImode, 0xff0u},
      {"(ashift:QI (mem:QI (reg:SI 80)) (const_int 4))", QImode, 0xf0u},
      {"(rotate:QI (and:QI (reg:QI 80) (const_int 3)) (const_int 7))", QImode, 0x81u},
  };
  for (const bits_case &c : cases)
    EXPECT_EQ(nonzero_bits(read(c.rtl), c.mode), c.nonzero) << c.rtl;
}

struct copies_case {
  const char *rtl;
  machine_mode mode;
  int copies;
};

TEST_F(CombineNarrowTest, MoreSignBitCopies) {
  const copies_case cases[] = {
      {"(div:SI (sign_extend:SI (reg:HI 80)) (const_int 3))", SImode, 17},
      {"(div:SI (sign_extend:SI (reg:HI 80)) (reg:SI 81))", SImode, 16},
      {"(mod:SI (reg:SI 80) (sign_extend:SI (reg:QI 81)))", SImode, 24},
      {"(rotate:SI (sign_extend:SI (reg:QI 80)) (const_int 4))", SImode, 21},
      {"(rotatert:SI (sign_extend:SI (reg:QI 80)) (const_int 28))", SImode, 21},
      {"(plus:SI (sign_extend:SI (reg:HI 80)) (sign_extend:SI (reg:HI 81)))", SImode, 16},
      {"(if_then_else:SI (ne (reg:SI 82) (const_int 0)) (const_int -1) (const_int 3))", SImode, 30},
      {"(truncate:QI (sign_extend:SI (reg:QI 80)))", QImode, 1},
      {"(sign_extract:SI (reg:SI 80) (const_int 5) (const_int 3))", SImode, 27},
      {"(neg:SI (sign_extend:SI (reg:HI 80)))", SImode, 16},
  };
  for (const copies_case &c : cases)
    EXPECT_EQ(num_sign_bit_copies(read(c.rtl), c.mode), c.copies) << c.rtl;
}

TEST_F(CombineNarrowTest, PromotedSubregsKeepTheirExtension) {
  rtx sub = read("(subreg:QI (reg:SI 80) 0)");
  EXPECT_EQ(nonzero_bits(sub, SImode), 0xffffffffu);
  EXPECT_EQ(num_sign_bit_copies(sub, SImode), 1);
  sub->s_flag = 1;
  sub->u_flag = 1;
  EXPECT_EQ(nonzero_bits(sub, SImode), 0xffu);
  EXPECT_EQ(num_sign_bit_copies(sub, SImode), 24);
  sub->u_flag = 0;
  EXPECT_EQ(nonzero_bits(sub, SImode), 0xffffffffu);
  EXPECT_EQ(num_sign_bit_copies(sub, SImode), 25);
}

TEST_F(CombineNarrowTest, ExtendedCountNeedsTheFunctionFacts) {
  rtx a = read("(and:SI (reg:SI 80) (const_int 255))");
  rtx s = read("(sign_extend:SI (reg:QI 80))");
  EXPECT_EQ(extended_count(a, SImode, 1), 0);
  EXPECT_EQ(extended_count(s, SImode, 0), 0);
  nonzero_sign_valid = 1;
  EXPECT_EQ(extended_count(a, SImode, 1), 24);
  EXPECT_EQ(extended_count(a, SImode, 0), 23);
  EXPECT_GE(extended_count(s, SImode, 0), 24);
  EXPECT_EQ(extended_count(s, SImode, 1), 0);
  EXPECT_EQ(extended_count(a, DImode, 1), 0);
}

} // namespace
