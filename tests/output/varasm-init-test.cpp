// Initialiser data: structures with gaps, bit-fields in both byte orders,
// arrays with indices, strings and empty constructors.

#include "output-fixture.h"

#include "base/services.h"
#include "output/varasm.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "tree/tree.h"

namespace output_test {
namespace {

using InitTest = OutputTest;

// The char takes byte 0 and the int must start at byte 4, so the three bytes between them have to
// be written out as zeros: 1 + 3 + 4 makes the 8 bytes asked for. Without the fill, the int would
// be assembled at byte 1.
TEST_F(InitTest, FieldsArePlacedAtTheirBytesWithZeroFill) {
  tree rec = record_of("s", {{"c", char_type}, {"i", int_type}});
  tree c = as_type(rec)->fields, i = c->chain;
  output_constant(constructor_of(rec, {{c, int_cst(char_type, 1)}, {i, int_cst(int_type, 2)}}), 8);
  std::string s = text();
  EXPECT_EQ(s, "\t.byte\t1\n\t.zero\t3\n\t.word\t2\n");
  EXPECT_EQ(assemble(s), "");
}

TEST_F(InitTest, BitFieldsArePackedInTheTargetBitOrder) {
  // Widths 3 and 5 with values 5 and 3 share one byte. Big endian fills from the high bits, 101
  // then 00011, which is 0xa3; little endian fills from the low bits, 3 << 3 | 5, which is 0x1d.
  // The .zero line then brings the record up to the 4 bytes requested.
  struct {
    bool big;
    std::initializer_list<int> widths;
    std::initializer_list<uint32_t> values;
    const char *expected;
  } cases[] = {
      {true, {3, 5}, {5, 3}, "\t.byte\t0xa3\n\t.zero\t3\n"},
      {false, {3, 5}, {5, 3}, "\t.byte\t0x1d\n\t.zero\t3\n"},
      // 12 bits at bit 4: the 4 high bits close the first byte.
      {true, {4, 12}, {0, 0xabc}, "\t.byte\t0xa\n\t.byte\t0xbc\n\t.zero\t2\n"},
      {false, {4, 12}, {0, 0xabc}, "\t.byte\t0xc0\n\t.byte\t0xab\n\t.zero\t2\n"},
      // A field that starts a new byte after a gap.
      {true, {3, 13, 8}, {7, 0, 0x81}, "\t.byte\t0xe0\n\t.byte\t0x0\n\t.byte\t0x81\n\t.zero\t1\n"},
  };
  for (auto &c : cases) {
    // The flag is both set and cleared here because the cases alternate, and a setting left by one
    // case would otherwise carry over into the next.
    if (c.big)
      target_flags |= mask_big_endian;
    else
      target_flags &= ~mask_big_endian;
    tree rec = bitfield_record(c.widths);
    tree list_type = rec;
    tree f = as_type(rec)->fields;
    tree elts = nullptr, last = nullptr;
    // The list is built by appending, so the elements stay in field order. f advances once for
    // each value, so a case must not give more values than widths.
    for (uint32_t v : c.values) {
      tree l = build_tree_list(f, int_cst(int_type, v));
      if (last)
        last->chain = l;
      else
        elts = l;
      last = l;
      f = f->chain;
    }
    tree init = build(constructor, list_type, nullptr, elts);
    output_constant(init, 4);
    std::string s = text();
    EXPECT_EQ(s, c.expected) << (c.big ? "big" : "little") << " endian";
    // The assembler gets the same byte order as the case.
    EXPECT_EQ(assemble(s, c.big ? "-EB" : "-EL"), "");
  }
}

TEST_F(InitTest, ALongLongBitFieldCrossingTheWordsIsWhole) {
  for (bool big : {true, false}) {
    target_flags = big ? mask_big_endian : 0;
    tree rec = bitfield_record({4, 40});
    tree f0 = as_type(rec)->fields;
    tree f1 = f0->chain;
    // The 40-bit value does not fit in one word, so the field is given the long long type before
    // the initialiser is built. int_cst takes the low word first, then the high word 0x12.
    as_decl(f1)->type = long_long_type;
    tree v = int_cst(long_long_type, 0x89abcdefu, 0x12);
    // The fields end at bit 44, so six bytes hold data and two are fill. On little endian the
    // value shifted left by 4 is 0x1289abcdef0, written from its lowest byte: f0, de, bc, 9a, 28,
    // 01.
    output_constant(
        build(constructor, rec, nullptr,
              chainon(build_tree_list(f0, int_cst(int_type, 0)), build_tree_list(f1, v))),
        8);
    std::string s = text();
    // Value 0x12_89abcdef in 40 bits from bit 4.
    const char *expected = big ? "\t.byte\t0x1\n\t.byte\t0x28\n\t.byte\t0x9a\n\t.byte\t0xbc\n"
                                 "\t.byte\t0xde\n\t.byte\t0xf0\n\t.zero\t2\n"
                               : "\t.byte\t0xf0\n\t.byte\t0xde\n\t.byte\t0xbc\n\t.byte\t0x9a\n"
                                 "\t.byte\t0x28\n\t.byte\t0x1\n\t.zero\t2\n";
    EXPECT_EQ(s, expected) << (big ? "big" : "little");
  }
}

TEST_F(InitTest, AnInvalidBitFieldValueIsReported) {
  tree rec = bitfield_record({3});
  tree x = variable("x", int_type);
  // The address of x is not a number known at compile time, so it cannot be packed into three
  // bits. The error is counted once, and the record still takes up its full four bytes, as zeros.
  tree addr = build1(addr_expr, build_pointer_type(int_type), x);
  output_constant(build(constructor, rec, nullptr, build_tree_list(as_type(rec)->fields, addr)), 4);
  EXPECT_EQ(errorcount, 1);
  EXPECT_EQ(text(), "\t.zero\t4\n");
}

TEST_F(InitTest, ArrayElementsWithIndicesAndZeroFill) {
  tree a = array_of(int_type, 5);
  // Index 3 in an array of 4-byte ints starts at byte 12, so 12 zero bytes come before the 7 and 4
  // after it.
  output_constant(constructor_of(a, {{int_cst(int_type, 3), int_cst(int_type, 7)}}), 20);
  EXPECT_EQ(text(), "\t.zero\t12\n\t.word\t7\n\t.zero\t4\n");
  // A null index means the element follows the one before it, starting at element 0. Two elements
  // use 8 of the 20 bytes.
  output_constant(
      constructor_of(a, {{nullptr, int_cst(int_type, 1)}, {nullptr, int_cst(int_type, 2)}}), 20);
  EXPECT_EQ(text(), "\t.word\t1\n\t.word\t2\n\t.zero\t12\n");
}

TEST_F(InitTest, StringsAreCutOrPaddedToTheArray) {
  // The length 4 counts the closing zero, which .string adds by itself, so two more bytes reach
  // the requested size of 6.
  output_constant(string_of("abc", 4), 6);
  EXPECT_EQ(text(), "\t.string\t\"abc\"\n\t.zero\t2\n");
  // The conversion to a two-character array cuts the string before its zero, so .ascii has to be
  // used: .string would add a third byte.
  output_constant(build1(nop_expr, array_of(char_type, 2), string_of("abc", 4)), 2);
  EXPECT_EQ(text(), "\t.ascii\t\"ab\"\n");
}

TEST_F(InitTest, EmptyConstructorsAndFloatingValues) {
  tree rec = record_of("r", {{"a", int_type}, {"b", int_type}, {"c", double_type}});
  // With no elements at all, the whole 4 + 4 + 8 bytes become a single fill.
  output_constant(constructor_of(rec, {}), 16);
  EXPECT_EQ(text(), "\t.zero\t16\n");
  output_constant(real_cst_of(double_type, "0.5"), 8);
  std::string s = text();
  // The 17 characters cover just the first .word line, which holds the sign, exponent and top
  // fraction bits of 0.5.
  EXPECT_EQ(s.substr(0, 17), "\t.word\t0x3fe00000");
  output_constant(int_cst(double_type, 1), 8);
  EXPECT_EQ(errorcount, 1) << "an integer for a double";
}

TEST_F(InitTest, AddressConstantsNeedRelocation) {
  tree x = variable("x", int_type);
  tree ptr = build_pointer_type(int_type);
  tree addr = build1(addr_expr, ptr, x);
  EXPECT_EQ(output_addressed_constants(addr), 1);
  EXPECT_EQ(output_addressed_constants(int_cst(int_type, 1)), 0);
  // The addition and the conversion around it must both be looked through to find the address of
  // x. The offset is folded into the operand, so the word is written as x+8.
  tree sum = build(plus_expr, ptr, addr, int_cst(int_type, 8));
  EXPECT_EQ(output_addressed_constants(build1(nop_expr, ptr, sum)), 1);
  output_constant(sum, 4);
  EXPECT_EQ(text(), "\t.word\tx+8\n");
}

} // namespace
} // namespace output_test
