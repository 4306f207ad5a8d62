// The combiner's two forms of bit-field operations on small expressions read
// in the dump notation: extensions and extractions expanded to shifts and
// masks, shifts and masks made compound again (narrower references,
// extractions, multiplications in addresses), and stores that change one
// field of an object rewritten as stores into the field, in both byte
// orders.
#include <string>

#include <gtest/gtest.h>

#include "combine-fixture.h"

using namespace combine_detail;

namespace {

struct CombineFieldTest : combine_test::CombineFixture {
  void SetUp() override {
    CombineFixture::SetUp();
    use_history(table_size);
  }
};

TEST_F(CombineFieldTest, PositionsFromMasks) {
  struct mask_case {
    uint32_t mask;
    int pos, len;
  };
  const mask_case cases[] = {
      {0x0ff0u, 4, 8},      {0x0f0fu, -1, -1},    {0u, -1, -1},         {1u, 0, 1},
      {0x80000000u, 31, 1}, {0xfffffff0u, 4, 28}, {0x7fffffffu, 0, 31}, {0xffffffffu, -1, -1},
  };
  for (const mask_case &c : cases) {
    int len = -1;
    int pos = get_pos_from_mask(c.mask, &len);
    EXPECT_EQ(pos, c.pos) << std::hex << c.mask;
    if (c.pos >= 0) {
      EXPECT_EQ(len, c.len) << std::hex << c.mask;
    }
  }
}

TEST_F(CombineFieldTest, LeftShiftsPulledOut) {
  struct shift_case {
    const char *rtl;
    int count;
    const char *want;
  };
  const shift_case cases[] = {
      {"(ashift:SI (reg:SI 80) (const_int 5))", 3, "(ashift:SI (reg:SI 80) (const_int 2))"},
      {"(ashift:SI (reg:SI 80) (const_int 3))", 3, "(reg:SI 80)"},
      {"(ashift:SI (reg:SI 80) (const_int 2))", 3, "null"},
      {"(plus:SI (ashift:SI (reg:SI 80) (const_int 3)) (const_int 8))", 3,
       "(plus:SI (reg:SI 80) (const_int 1))"},
      // A constant with bits below the shift has no left-shifted form.
      {"(plus:SI (ashift:SI (reg:SI 80) (const_int 3)) (const_int 9))", 3, "null"},
      {"(and:SI (ashift:SI (reg:SI 80) (const_int 4)) (const_int -16))", 4, "(reg:SI 80)"},
      {"(neg:SI (ashift:SI (reg:SI 80) (const_int 4)))", 4, "(neg:SI (reg:SI 80))"},
      {"(reg:SI 80)", 2, "null"},
  };
  for (const shift_case &c : cases)
    EXPECT_EQ(text(extract_left_shift(read(c.rtl), c.count)), c.want) << c.rtl;
}

TEST_F(CombineFieldTest, ExpandedForms) {
  struct expand_case {
    const char *rtl;
    const char *want; // null: returned unchanged
  };
  const expand_case cases[] = {
      {"(zero_extend:SI (const_int 5))", nullptr},
      {"(sign_extend:TI (reg:DI 80))", nullptr},
      {"(zero_extend:SI (reg:HI 80))", "(and:SI (subreg:SI (reg:HI 80) 0) (const_int 65535))"},
      {"(sign_extract:SI (reg:SI 80) (const_int 4) (const_int 8))",
       "(ashiftrt:SI (ashift:SI (reg:SI 80) (const_int 20)) (const_int 28))"},
      {"(zero_extract:SI (reg:SI 80) (reg:SI 81) (const_int 8))", nullptr},
      {"(zero_extract:SI (reg:SI 80) (const_int 8) (reg:SI 81))", nullptr},
      // A field of a register reaching past its end.
      {"(zero_extract:SI (reg:QI 80) (const_int 8) (const_int 4))", nullptr},
  };
  for (const expand_case &c : cases) {
    rtx x = read(c.rtl);
    rtx got = expand_compound_operation(x);
    if (c.want)
      EXPECT_EQ(text(got), c.want) << c.rtl;
    else
      EXPECT_EQ(got, x) << c.rtl;
  }
  // The object of an extraction that cannot be represented is the result.
  rtx cl = read("(zero_extract:SI (clobber:SI (const_int 0)) (const_int 8) (const_int 0))");
  EXPECT_EQ(expand_compound_operation(cl), xexp(cl, 0));
}

TEST_F(CombineFieldTest, MemoryFieldsPastTheReference) {
  // Little-endian, the low bits of the wider reference are the byte's: the
  // shifts work on the marker standing for it, and an extraction from the
  // marker spans bytes again.
  set_big_endian(false);
  rtx x = read("(zero_extract:SI (mem:QI (reg:SI 80)) (const_int 8) (const_int 4))");
  rtx e = expand_compound_operation(x);
  EXPECT_NE(e, x);
  ASSERT_EQ(get_code(xexp(x, 0)), USE);
  EXPECT_EQ(get_mode(xexp(x, 0)), SImode);
  EXPECT_EQ(text(make_extraction(SImode, xexp(x, 0), 4, nullptr, 8, 1, 0, 0)),
            "(zero_extract:SI (mem:QI (reg:SI 80)) (const_int 8) (const_int 4))");
  // The marker goes with the failed attempt.
  undo_all();
  EXPECT_EQ(get_code(xexp(x, 0)), MEM);
  // Big-endian the byte holds the high bits of a wider reference: left as
  // it is.
  set_big_endian(true);
  rtx y = read("(zero_extract:SI (mem:QI (reg:SI 80)) (const_int 8) (const_int 4))");
  EXPECT_EQ(expand_compound_operation(y), y);
  EXPECT_EQ(get_code(xexp(y, 0)), MEM);
}

struct extraction_case {
  const char *object;
  int pos;
  const char *pos_rtl; // a variable position, or null
  int len, unsignedp, in_dest, in_compare;
  const char *want_eb, *want_el; // want_el null: the same in both orders
};

TEST_F(CombineFieldTest, Extractions) {
  const extraction_case cases[] = {
      // A zero-extending field at bit 0 without a mode of its width stays
      // an and; one with a mode is the low part.
      {"(reg:SI 80)", 0, nullptr, 3, 1, 0, 0, "null", nullptr},
      {"(reg:SI 80)", 0, nullptr, 8, 1, 0, 0, "(zero_extend:SI (subreg:QI (reg:SI 80) 0))",
       nullptr},
      {"(reg:SI 80)", 0, nullptr, 8, 0, 0, 0, "(sign_extend:SI (subreg:QI (reg:SI 80) 0))",
       nullptr},
      {"(reg:SI 80)", 0, nullptr, 3, 1, 0, 1,
       "(zero_extract:SI (reg:SI 80) (const_int 3) (const_int 0))", nullptr},
      {"(reg:SI 80)", 2, nullptr, 3, 1, 0, 0,
       "(zero_extract:SI (reg:SI 80) (const_int 3) (const_int 2))", nullptr},
      {"(reg:SI 80)", 4, nullptr, 5, 0, 0, 0,
       "(sign_extract:SI (reg:SI 80) (const_int 5) (const_int 4))", nullptr},
      // Past the end of the object; more than one bit at a variable place.
      {"(reg:SI 80)", 28, nullptr, 8, 1, 0, 0, "null", nullptr},
      {"(reg:SI 80)", 0, "(reg:SI 81)", 2, 1, 0, 0, "null", nullptr},
      {"(reg:SI 80)", 0, "(reg:SI 81)", 1, 1, 0, 0,
       "(zero_extract:SI (reg:SI 80) (const_int 1) (reg:SI 81))", nullptr},
      {"(reg:SI 80)", 0, "(reg:QI 81)", 1, 1, 0, 0,
       "(zero_extract:SI (reg:SI 80) (const_int 1) (zero_extend:SI (reg:QI 81)))", nullptr},
      // A byte of a word in memory is a byte load at the order's offset.
      {"(mem:SI (reg:SI 80))", 8, nullptr, 8, 1, 0, 0,
       "(zero_extend:SI (mem:QI (plus:SI (reg:SI 80) (const_int 2))))",
       "(zero_extend:SI (mem:QI (plus:SI (reg:SI 80) (const_int 1))))"},
      {"(mem:SI (reg:SI 80))", 16, nullptr, 16, 0, 0, 0, "(sign_extend:SI (mem:HI (reg:SI 80)))",
       "(sign_extend:SI (mem:HI (plus:SI (reg:SI 80) (const_int 2))))"},
      // A field inside one byte reads only that byte.
      {"(mem:SI (reg:SI 80))", 9, nullptr, 3, 1, 0, 0,
       "(zero_extract:SI (mem:QI (plus:SI (reg:SI 80) (const_int 2))) (const_int 3) (const_int 1))",
       "(zero_extract:SI (mem:QI (plus:SI (reg:SI 80) (const_int 1))) (const_int 3) (const_int "
       "1))"},
      // One across bytes keeps the word.
      {"(mem:SI (reg:SI 80))", 4, nullptr, 8, 1, 0, 1,
       "(zero_extract:SI (mem:SI (reg:SI 80)) (const_int 8) (const_int 4))", nullptr},
      // A volatile word is read whole.
      {"(mem/v:SI (reg:SI 80))", 8, nullptr, 8, 1, 0, 0,
       "(zero_extract:SI (mem/v:SI (reg:SI 80)) (const_int 8) (const_int 8))", nullptr},
      // Destinations: a register's field is an extraction, also at bit 0;
      // a byte of memory a byte store.
      {"(reg:SI 80)", 0, nullptr, 8, 1, 1, 0,
       "(zero_extract:SI (reg:SI 80) (const_int 8) (const_int 0))", nullptr},
      {"(mem:SI (reg:SI 80))", 24, nullptr, 8, 1, 1, 0, "(mem:QI (reg:SI 80))",
       "(mem:QI (plus:SI (reg:SI 80) (const_int 3)))"},
      {"(mem:SI (reg:SI 80))", 0, "(reg:SI 81)", 1, 1, 1, 0,
       "(zero_extract:SI (mem:SI (reg:SI 80)) (const_int 1) (reg:SI 81))", nullptr},
  };
  for (bool big : {true, false}) {
    set_big_endian(big);
    for (const extraction_case &c : cases) {
      rtx pos_rtx = c.pos_rtl ? read(c.pos_rtl) : nullptr;
      rtx got = make_extraction(c.in_dest ? VOIDmode : SImode, read(c.object), c.pos, pos_rtx,
                                c.len, c.unsignedp, c.in_dest, c.in_compare);
      const char *want = big || !c.want_el ? c.want_eb : c.want_el;
      EXPECT_EQ(text(got), want) << c.object << " pos " << c.pos << " len " << c.len
                                 << (big ? " big-endian" : " little-endian");
    }
  }
}

TEST_F(CombineFieldTest, CompoundForms) {
  // The rules as on a machine with insns for general extractions.
  field_insns_answer = field_insns::yes;
  struct compound_case {
    const char *rtl;
    rtx_code context;
    const char *want;
  };
  const compound_case cases[] = {
      {"(and:SI (lshiftrt:SI (reg:SI 80) (const_int 3)) (const_int 7))", SET,
       "(zero_extract:SI (reg:SI 80) (const_int 3) (const_int 3))"},
      // A one-bit mask is a field only where it is compared with zero.
      {"(and:SI (reg:SI 80) (const_int 8))", SET, "(and:SI (reg:SI 80) (const_int 8))"},
      {"(and:SI (reg:SI 80) (const_int 8))", COMPARE,
       "(zero_extract:SI (reg:SI 80) (const_int 1) (const_int 3))"},
      {"(and:SI (reg:SI 80) (const_int 255))", SET, "(zero_extend:SI (subreg:QI (reg:SI 80) 0))"},
      {"(ashiftrt:SI (ashift:SI (reg:SI 80) (const_int 24)) (const_int 24))", SET,
       "(sign_extend:SI (subreg:QI (reg:SI 80) 0))"},
      {"(lshiftrt:SI (ashift:SI (reg:SI 80) (const_int 24)) (const_int 28))", SET,
       "(zero_extract:SI (reg:SI 80) (const_int 4) (const_int 4))"},
      {"(ashiftrt:SI (plus:SI (ashift:SI (reg:SI 80) (const_int 3)) (const_int 8)) (const_int 3))",
       SET, "(sign_extract:SI (plus:SI (reg:SI 80) (const_int 1)) (const_int 29) (const_int 0))"},
      {"(and:SI (rotate:SI (reg:SI 80) (const_int 8)) (const_int 255))", SET,
       "(zero_extract:SI (reg:SI 80) (const_int 8) (const_int 24))"},
      {"(and:SI (rotate:SI (reg:SI 80) (const_int 4)) (const_int 255))", SET,
       "(zero_extend:SI (subreg:QI (rotate:SI (reg:SI 80) (const_int 4)) 0))"},
      {"(and:SI (xor:SI (lshiftrt:SI (reg:SI 80) (const_int 8)) (lshiftrt:SI (reg:SI 81) "
       "(const_int 4))) (const_int 15))",
       SET,
       "(xor:SI (zero_extract:SI (reg:SI 80) (const_int 4) (const_int 8)) (zero_extract:SI "
       "(reg:SI 81) (const_int 4) (const_int 4)))"},
      {"(and:QI (subreg:QI (lshiftrt:SI (reg:SI 80) (const_int 5)) 0) (const_int 7))", SET,
       "(subreg:QI (zero_extract:SI (reg:SI 80) (const_int 3) (const_int 5)) 0)"},
      {"(plus:SI (ashift:SI (reg:SI 80) (const_int 2)) (reg:SI 81))", MEM,
       "(plus:SI (mult:SI (reg:SI 80) (const_int 4)) (reg:SI 81))"},
      {"(ashift:SI (reg:SI 80) (const_int 2))", SET, "(ashift:SI (reg:SI 80) (const_int 2))"},
  };
  for (const compound_case &c : cases) {
    EXPECT_EQ(text(make_compound_operation(read(c.rtl), c.context)), c.want) << c.rtl;
    undobuf.records.clear();
  }
  // The operands of a comparison with zero are in a comparison context.
  rtx ne = gen_rtx(NE, SImode, read("(and:SI (reg:SI 80) (const_int 8))"), const0_rtx);
  EXPECT_EQ(text(make_compound_operation(ne, SET)),
            "(ne:SI (zero_extract:SI (reg:SI 80) (const_int 1) (const_int 3)) (const_int 0))");
  undobuf.records.clear();
}

TEST_F(CombineFieldTest, FieldAssignments) {
  field_insns_answer = field_insns::yes;
  // Register 81 holds at most the low byte, 82 may have bit 9 set.
  reg_nonzero_bits[81] = 0xff;
  reg_nonzero_bits[82] = 0x3ff;
  struct assign_case {
    const char *rtl;
    const char *want_eb, *want_el; // null: unchanged; want_el null: as want_eb
  };
  const assign_case cases[] = {
      {"(set (reg:SI 80) (ior:SI (and:SI (reg:SI 80) (const_int -256)) (reg:SI 81)))",
       "(set (zero_extract:SI (reg:SI 80) (const_int 8) (const_int 0)) (reg:SI 81))", nullptr},
      {"(set (reg:SI 80) (ior:SI (reg:SI 81) (and:SI (reg:SI 80) (const_int -256))))",
       "(set (zero_extract:SI (reg:SI 80) (const_int 8) (const_int 0)) (reg:SI 81))", nullptr},
      {"(set (reg:SI 80) (ior:SI (and:SI (reg:SI 80) (const_int -256)) (reg:SI 82)))", nullptr,
       nullptr},
      // Not one run of cleared bits; another object.
      {"(set (reg:SI 80) (ior:SI (and:SI (reg:SI 80) (const_int -3856)) (const_int 1)))", nullptr,
       nullptr},
      {"(set (reg:SI 80) (ior:SI (and:SI (reg:SI 83) (const_int -256)) (reg:SI 81)))", nullptr,
       nullptr},
      // One bit set or cleared at a variable position.
      {"(set (reg:SI 80) (ior:SI (ashift:SI (const_int 1) (reg:SI 84)) (reg:SI 80)))",
       "(set (zero_extract:SI (reg:SI 80) (const_int 1) (reg:SI 84)) (const_int 1))", nullptr},
      {"(set (reg:SI 80) (and:SI (rotate:SI (const_int -2) (reg:SI 84)) (reg:SI 80)))",
       "(set (zero_extract:SI (reg:SI 80) (const_int 1) (reg:SI 84)) (const_int 0))", nullptr},
      // The complement of the bit taken in a narrower mode.
      {"(set (reg:QI 80) (and:QI (subreg:QI (rotate:SI (const_int -2) (reg:SI 84)) 0) (reg:QI "
       "80)))",
       "(set (zero_extract:SI (subreg:SI (reg:QI 80) 0) (const_int 1) (reg:SI 84)) (const_int 0))",
       nullptr},
      // A byte of a word in memory: a byte store at the order's offset.
      {"(set (mem:SI (reg:SI 85)) (ior:SI (and:SI (mem:SI (reg:SI 85)) (const_int -65281)) "
       "(ashift:SI (reg:SI 81) (const_int 8))))",
       "(set (mem:QI (plus:SI (reg:SI 85) (const_int 2))) (subreg:QI (reg:SI 81) 0))",
       "(set (mem:QI (plus:SI (reg:SI 85) (const_int 1))) (subreg:QI (reg:SI 81) 0))"},
      // The low part of a wider or stored into a halfword.
      {"(set (mem:HI (reg:SI 85)) (subreg:HI (ior:SI (and:SI (subreg:SI (mem:HI (reg:SI 85)) 0) "
       "(const_int 65280)) (reg:SI 81)) 0))",
       "(set (mem:QI (plus:SI (reg:SI 85) (const_int 1))) (subreg:QI (reg:SI 81) 0))",
       "(set (mem:QI (reg:SI 85)) (subreg:QI (reg:SI 81) 0))"},
  };
  for (bool big : {true, false}) {
    set_big_endian(big);
    for (const assign_case &c : cases) {
      rtx x = read(c.rtl);
      rtx got = make_field_assignment(x);
      const char *want = big || !c.want_el ? c.want_eb : c.want_el;
      if (want)
        EXPECT_EQ(text(got), want) << c.rtl << (big ? " big-endian" : " little-endian");
      else
        EXPECT_EQ(got, x) << c.rtl;
      undobuf.records.clear();
    }
  }
  // A volatile word is never stored in part.
  rtx v = read("(set (mem/v:SI (reg:SI 85)) (ior:SI (and:SI (mem/v:SI (reg:SI 85)) (const_int "
               "-256)) (reg:SI 81)))");
  rtx got = make_field_assignment(v);
  EXPECT_NE(get_code(set_dest(got)), MEM);
}

TEST_F(CombineFieldTest, NoGeneralFieldsWithoutTheirInsns) {
  // This machine has no insn that takes a general extraction or stores into
  // a field: shifts and masks stay; extensions and narrower references are
  // still made.
  struct keep_case {
    const char *rtl;
    const char *want; // null: unchanged
  };
  const keep_case compounds[] = {
      {"(and:SI (lshiftrt:SI (reg:SI 80) (const_int 3)) (const_int 7))", nullptr},
      {"(and:SI (xor:SI (lshiftrt:SI (reg:SI 80) (const_int 8)) (lshiftrt:SI (reg:SI 81) "
       "(const_int 4))) (const_int 15))",
       nullptr},
      {"(and:SI (lshiftrt:SI (reg:SI 80) (const_int 8)) (const_int 255))", nullptr},
      {"(and:SI (lshiftrt:SI (mem:SI (reg:SI 80)) (const_int 8)) (const_int 255))",
       "(zero_extend:SI (mem:QI (plus:SI (reg:SI 80) (const_int 2))))"},
      {"(ashiftrt:SI (ashift:SI (reg:SI 80) (const_int 16)) (const_int 16))",
       "(sign_extend:SI (subreg:HI (reg:SI 80) 0))"},
  };
  set_big_endian(true);
  for (const keep_case &c : compounds) {
    rtx x = read(c.rtl);
    std::string before = text(x);
    EXPECT_EQ(text(make_compound_operation(x, SET)), c.want ? c.want : before) << c.rtl;
    undobuf.records.clear();
  }
  reg_nonzero_bits[81] = 0xff;
  rtx r = read("(set (reg:SI 80) (ior:SI (and:SI (reg:SI 80) (const_int -256)) (reg:SI 81)))");
  EXPECT_EQ(make_field_assignment(r), r);
  rtx b = read("(set (reg:SI 80) (ior:SI (ashift:SI (const_int 1) (reg:SI 84)) (reg:SI 80)))");
  EXPECT_EQ(make_field_assignment(b), b);
  rtx m = read("(set (mem:SI (reg:SI 85)) (ior:SI (and:SI (mem:SI (reg:SI 85)) (const_int -256)) "
               "(reg:SI 81)))");
  EXPECT_EQ(text(make_field_assignment(m)),
            "(set (mem:QI (plus:SI (reg:SI 85) (const_int 3))) (subreg:QI (reg:SI 81) 0))");
}

} // namespace
