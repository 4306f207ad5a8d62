// The per-function RTL pool and the file-wide tree pool.

#include "output-fixture.h"

#include "base/flags.h"
#include "base/services.h"
#include "expand/function.h"
#include "output/varasm.h"
#include "real/real.h"
#include "rtl/rtl.h"
#include "tree/tree.h"

namespace output_test {
namespace {

// Constants are pooled per function, so each test starts with f as the current function and with
// an initialised pool table, on top of the common fixture state.
struct PoolTest : OutputTest {
  void SetUp() override {
    OutputTest::SetUp();
    current_function_decl = build_decl(function_decl, get_identifier("f"), int_type);
    init_const_rtx_hash_table();
  }
  // The address of a pool entry is a symbol. Its name keeps the leading star, which is why the
  // labels compared below read "*.LC0" while the assembly text has ".LC0".
  static std::string label_of(rtx mem) { return symbol_ref_name(mem_address(mem)); }
};

TEST_F(PoolTest, EqualConstantsShareAnEntryWithinAFunction) {
  rtx d = immed_real_const_1(ereal_atof("2.5", DFmode), DFmode);
  rtx m1 = force_const_mem(DFmode, d);
  // The same rtx has to come back, not merely an equal one.
  rtx m2 = force_const_mem(DFmode, d);
  EXPECT_EQ(m1, m2) << "the const_double remembers its pool copy";
  EXPECT_EQ(label_of(m1), "*.LC0");
  EXPECT_TRUE(mem_readonly(m1));
  EXPECT_TRUE(symbol_constant_pool(mem_address(m1)));
  EXPECT_EQ(current_function_uses_const_pool, 1);
  // The mode is part of the key: a float load needs the 4-byte form of 2.5, 0x40200000, and not
  // the first word of the double.
  rtx sf = force_const_mem(SFmode, d);
  EXPECT_EQ(label_of(sf), "*.LC1") << "another mode is another entry";
  EXPECT_EQ(get_pool_constant(mem_address(m1)), d);
  EXPECT_EQ(get_pool_mode(mem_address(sf)), SFmode);

  output_constant_pool("f", current_function_decl);
  std::string s = text();
  // The 36 characters run up to the start of the first data line. The double is aligned to 2^3 = 8
  // bytes and the float after it to 2^2 = 4.
  EXPECT_EQ(s.substr(0, 36), ".section\t.rodata\n\t.align\t3\n.LC0:\n\t.w");
  EXPECT_NE(s.find("\t.align\t2\n.LC1:\n\t.word\t0x40200000"), std::string::npos) << s;
  EXPECT_EQ(assemble(s), "");

  // The next function starts a new pool.
  clear_const_double_mem();
  // The copy remembered in d has to be cleared as well as the table, or d would still lead to the
  // old function's entry. Label numbers run on across functions, so the new entry is 2 and cannot
  // clash with labels already written.
  init_const_rtx_hash_table();
  EXPECT_EQ(label_of(force_const_mem(DFmode, d)), "*.LC2");
}

TEST_F(PoolTest, EntriesAreAlignedWithinThePool) {
  rtx sym = gen_rtx(SYMBOL_REF, SImode, "x");
  // The symbol takes bytes 0 to 3. The double that follows needs 8-byte alignment, so its offset
  // is rounded up from 4 to 8 and the pool ends at 16.
  force_const_mem(SImode, sym);
  rtx d = force_const_mem(DFmode, immed_real_const_1(ereal_atof("3", DFmode), DFmode));
  EXPECT_EQ(get_pool_offset(mem_address(d)), 8);
  EXPECT_EQ(get_pool_size(), 16);
  // A symbol and the same symbol plus an offset are two entries; the same
  // address made again is one.
  rtx plus4 = gen_rtx(CONST, SImode, gen_rtx(PLUS, SImode, sym, gen_const_int(4)));
  rtx a = force_const_mem(SImode, plus4);
  // This expression is built afresh, so it can match the earlier entry only by its contents, not
  // by its pointer.
  rtx b =
      force_const_mem(SImode, gen_rtx(CONST, SImode, gen_rtx(PLUS, SImode, sym, gen_const_int(4))));
  EXPECT_EQ(label_of(a), label_of(b));
  EXPECT_NE(label_of(a), label_of(force_const_mem(SImode, sym)));
}

TEST_F(PoolTest, AnAddressOfADeletedLabelIsWrittenAsZero) {
  rtx label = gen_label_rtx();
  force_const_mem(SImode, gen_rtx(LABEL_REF, VOIDmode, label));
  // The label is deleted after its address has entered the pool, so the pool still holds an entry
  // for it. Naming the label in the output would refer to something that is never defined; the
  // word is kept, with 0 in place of the address.
  set_insn_deleted(label, true);
  output_constant_pool("f", current_function_decl);
  EXPECT_NE(text().find(".LC0:\n\t.word\t0\n"), std::string::npos);
}

TEST_F(PoolTest, DifferencesOfConstantsWithOneBaseSimplify) {
  rtx a = gen_rtx(SYMBOL_REF, SImode, "a");
  rtx b = gen_rtx(SYMBOL_REF, SImode, "b");
  rtx a8 = gen_rtx(CONST, SImode, gen_rtx(PLUS, SImode, a, gen_const_int(8)));
  // Both sides reduce to the base a, with offsets 8 and 0, so the bases cancel and the integer 8
  // remains.
  rtx same = simplify_subtraction(gen_rtx(MINUS, SImode, a8, a));
  ASSERT_EQ(get_code(same), CONST_INT);
  EXPECT_EQ(intval(same), 8);
  rtx diff = gen_rtx(MINUS, SImode, a8, b);
  // With different bases the distance is unknown at compile time, so the very same expression is
  // returned unchanged.
  EXPECT_EQ(simplify_subtraction(diff), diff);
  rtx ints = simplify_subtraction(gen_rtx(MINUS, SImode, gen_const_int(9), gen_const_int(2)));
  EXPECT_EQ(intval(ints), 7);
}

TEST_F(PoolTest, ANestedFunctionKeepsItsOwnPool) {
  rtx outer_sym = gen_rtx(SYMBOL_REF, SImode, "o");
  force_const_mem(SImode, outer_sym);
  varasm_status saved;
  // The outer pool must be saved before the table is initialised again for the inner function. The
  // inner function then starts with an empty pool but takes the next label, 1.
  save_varasm_status(&saved);
  init_const_rtx_hash_table();
  force_const_mem(SImode, gen_rtx(SYMBOL_REF, SImode, "n"));
  output_constant_pool("inner", nullptr);
  EXPECT_NE(text().find(".LC1:\n\t.word\tn\n"), std::string::npos);
  restore_varasm_status(&saved);
  // After the restore, this entry joins the outer pool behind "o". The label counter is not wound
  // back, so it becomes 2; reusing 1 would define the inner function's label twice.
  force_const_mem(SImode, gen_rtx(SYMBOL_REF, SImode, "p"));
  output_constant_pool("outer", nullptr);
  std::string s = text();
  EXPECT_NE(s.find(".LC0:\n\t.word\to\n\t.align\t2\n.LC2:\n\t.word\tp\n"), std::string::npos) << s;
}

using TreePoolTest = OutputTest;

TEST_F(TreePoolTest, AStringLiteralIsWrittenOncePerFile) {
  rtx m1 = output_constant_def(string_of("abc", 4));
  // The two literals are separate trees with equal bytes. The second is found by its contents, and
  // the data appears once in the text.
  rtx m2 = output_constant_def(string_of("abc", 4));
  EXPECT_STREQ(symbol_ref_name(mem_address(m1)), "*.LC0");
  EXPECT_STREQ(symbol_ref_name(mem_address(m2)), "*.LC0");
  EXPECT_TRUE(mem_in_aggregate(m1));
  std::string s = text();
  EXPECT_EQ(s, ".section\t.rodata\n\t.align\t2\n.LC0:\n\t.string\t\"abc\"\n");
  EXPECT_EQ(assemble(s), "");
  tree again = string_of("abd", 4);
  output_constant_def(again);
  // A second request for the same tree gives the rtl stored in it. Two different strings have been
  // entered by now, so the label counter stands at 2.
  EXPECT_EQ(as_string(again)->rtl, output_constant_def(again)) << "the rtl is kept";
  EXPECT_EQ(const_labelno, 2);
}

TEST_F(TreePoolTest, WritableStringsAreNeverShared) {
  // A program may write to such strings, so a change to one must not show in the other. Equal
  // literals therefore get separate labels, and they go to .data, as read-only data could not be
  // modified.
  flag_writable_strings = 1;
  output_constant_def(string_of("abc", 4));
  output_constant_def(string_of("abc", 4));
  EXPECT_EQ(text(), "\t.data\n\t.align\t2\n.LC0:\n\t.string\t\"abc\"\n\t.align\t2\n.LC1:\n"
                    "\t.string\t\"abc\"\n");
}

TEST_F(TreePoolTest, RealsOfDifferentPrecisionAreDifferentConstants) {
  // 1.5 is exact in both formats, so the value alone cannot tell them apart. If they shared a
  // label, a double would be read from the 4 bytes of a float.
  rtx f = output_constant_def(real_cst_of(float_type, "1.5"));
  rtx d = output_constant_def(real_cst_of(double_type, "1.5"));
  rtx d2 = output_constant_def(real_cst_of(double_type, "1.5"));
  EXPECT_STRNE(symbol_ref_name(mem_address(f)), symbol_ref_name(mem_address(d)));
  EXPECT_STREQ(symbol_ref_name(mem_address(d)), symbol_ref_name(mem_address(d2)));
  EXPECT_EQ(assemble(text()), "");
}

TEST_F(TreePoolTest, RecordConstructorsAreSharedOnlyForTheSameType) {
  tree r1 = record_of("r1", {{"a", int_type}});
  // The two records have the same layout and the same value, so m3 differs from m1 by its type
  // alone.
  tree r2 = record_of("r2", {{"a", int_type}});
  tree fa1 = as_type(r1)->fields, fa2 = as_type(r2)->fields;
  rtx m1 = output_constant_def(constructor_of(r1, {{fa1, int_cst(int_type, 7)}}));
  rtx m2 = output_constant_def(constructor_of(r1, {{fa1, int_cst(int_type, 7)}}));
  rtx m3 = output_constant_def(constructor_of(r2, {{fa2, int_cst(int_type, 7)}}));
  EXPECT_STREQ(symbol_ref_name(mem_address(m1)), symbol_ref_name(mem_address(m2)));
  EXPECT_STRNE(symbol_ref_name(mem_address(m1)), symbol_ref_name(mem_address(m3)));
}

TEST_F(TreePoolTest, AddressConstantsCompareByBaseAndOffset) {
  tree a = variable("a", array_of(int_type, 5));
  tree ptr = build_pointer_type(int_type);
  tree ptrs = array_of(ptr, 1);
  auto element_address = [&](uint32_t index) {
    tree ref = build(array_ref, int_type, a, int_cst(int_type, index));
    return constructor_of(ptrs, {{nullptr, build1(addr_expr, ptr, ref)}});
  };
  // Only the labels are compared: the data waits in the deferred queue.
  defer_addressed_constants();
  // The addresses are compared as a base plus a byte offset: a[3] is a + 12 and a[2] is a + 8,
  // while separately built trees for a[3] meet in one entry.
  rtx m3 = output_constant_def(element_address(3));
  rtx again = output_constant_def(element_address(3));
  rtx m2 = output_constant_def(element_address(2));
  tree whole = constructor_of(ptrs, {{nullptr, build1(addr_expr, ptr, a)}});
  rtx m0 = output_constant_def(whole);
  // Element 0 has offset 0, so it matches the plain address of the array although the two trees
  // have different shapes.
  rtx m0_again = output_constant_def(element_address(0));
  EXPECT_STREQ(symbol_ref_name(mem_address(m3)), symbol_ref_name(mem_address(again)));
  EXPECT_STRNE(symbol_ref_name(mem_address(m3)), symbol_ref_name(mem_address(m2)));
  EXPECT_STREQ(symbol_ref_name(mem_address(m0)), symbol_ref_name(mem_address(m0_again)))
      << "&a and &a[0] are the same address";
  EXPECT_EQ(text(), "");
}

TEST_F(TreePoolTest, DeferredConstantsFollowTheVariableNewestFirst) {
  tree ptr = build_pointer_type(char_type);
  // Deferral must be switched on before the constants are met; otherwise each string would be
  // written at once, possibly in the middle of the variable that refers to it.
  defer_addressed_constants();
  tree a = build1(addr_expr, ptr, string_of("a", 2));
  tree b = build1(addr_expr, ptr, string_of("b", 2));
  // Labels are handed out in the order of these calls, 0 for "a" and 1 for "b", while the queue is
  // written from its newest end.
  output_addressed_constants(a);
  output_addressed_constants(b);
  EXPECT_EQ(text(), "");
  output_deferred_addressed_constants();
  std::string s = text();
  EXPECT_LT(s.find(".LC1:"), s.find(".LC0:")) << s;
  EXPECT_EQ(assemble(s), "");
}

} // namespace
} // namespace output_test
