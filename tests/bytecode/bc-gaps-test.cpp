// Labels made by gen_label_rtx, the elseif, continue and exit forms of the
// statement expander, asm statements, and the pooled constants written into
// the bytecode segments, all with output_bytecode set inside the test.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../output/output-fixture.h"
#include "bytecode/bc-data.h"
#include "bc-test-bytes.h"
#include "bytecode/bc-emit.h"
#include "bytecode/bc-expand.h"
#include "bytecode/bc-stmt.h"
#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "expand/stmt-internal.h"
#include "expand/stmt.h"
#include "output/varasm.h"
#include "rtl/rtl.h"
#include "tree/stor-layout.h"
#include "tree/tree.h"

namespace {

using bc_test::bytes;
using bc_test::op;
using bc_test::seq;
using bc_test::word_at;

bytes segment_bytes(const bc_segment *seg, int from, int count) {
  bytes out;
  for (int i = from; i < from + count && i < seg->size; i++)
    out.push_back(seg->data[i]);
  return out;
}

// The relocation of a segment at an offset; null when there is none.
const bc_segment_reloc *reloc_at(const bc_segment *seg, int offset) {
  for (const bc_segment_reloc *r = seg->relocs; r; r = r->next)
    if (r->offset == offset)
      return r;
  return nullptr;
}

struct BytecodeGapsTest : output_test::OutputTest {
  void SetUp() override {
    OutputTest::SetUp();
    static bool stmt_ready = false;
    if (!stmt_ready) {
      init_stmt();
      stmt_ready = true;
    }
    init_stmt_for_function();
    output_bytecode = 1;
    warn_unused = 0;
    warn_switch = 0;
    bc_initialize();
    bc_begin_function("f");
  }
  void TearDown() override {
    output_bytecode = 0;
    flag_writable_strings = 0;
    OutputTest::TearDown();
    reset_translation_unit_state();
  }

  static bytes code() { return segment_bytes(bc_function.bytecode, 0, bc_function.bytecode->size); }
  static int32_t code_word(int offset) { return word_at(bc_function.bytecode, offset); }

  static tree local(const char *name, tree type) {
    tree d = build_decl(var_decl, get_identifier(name), type);
    bc_expand_decl(d, nullptr);
    return d;
  }
  static tree cst(int32_t v) { return int_cst(int_type, static_cast<uint32_t>(v)); }
  static tree assign(tree to, tree from) { return build(modify_expr, to->type, to, from); }
  // The symbol a pooled constant's rtx names.
  static bc_symbol *pooled(rtx mem) { return sym_lookup(bc_rtx_name(mem)); }
};

bytes load(int32_t offset) {
  return seq({op(bc_op_local_address, {offset}), op(bc_op_load_SI)});
}
bytes store(int32_t offset, int32_t value) {
  return seq({op(bc_op_const_SI, {value}), op(bc_op_duplicate), op(bc_op_local_address, {offset}),
              op(bc_op_store_SI), op(bc_op_drop)});
}

// ---- Labels -------------------------------------------------------------------------------------

TEST_F(BytecodeGapsTest, GenLabelRtxMakesBytecodeLabelsOnlyInBytecodeMode) {
  rtx a = gen_label_rtx();
  rtx b = gen_label_rtx();
  ASSERT_TRUE(bc_label_rtx_p(a));
  ASSERT_TRUE(bc_label_rtx_p(b));
  EXPECT_NE(bytecode_bc_label(a), bytecode_bc_label(b));
  EXPECT_FALSE(bytecode_bc_label(a)->defined);
  // They are labels of the function being written: a jump to one is
  // patched when the function ends.
  bc_emit_bytecode(bc_op_jump);
  bc_emit_bytecode_labelref(bytecode_bc_label(b));
  EXPECT_EQ(bc_emit_bytecode_labeldef(bytecode_bc_label(b)), 1);
  bc_patch_label_references();
  EXPECT_EQ(code_word(1), 5);
  // A label_decl gets one through label_rtx as well.
  tree lab = build_decl(label_decl, get_identifier("l"), void_type_node);
  EXPECT_TRUE(bc_label_rtx_p(label_rtx(lab)));

  output_bytecode = 0;
  rtx plain = gen_label_rtx();
  EXPECT_EQ(get_code(plain), CODE_LABEL);
  EXPECT_FALSE(bc_label_rtx_p(plain));
  EXPECT_EQ(code_label_number(gen_label_rtx()), code_label_number(plain) + 1);
}

// ---- Conditionals and loops
// ----------------------------------------------------------------------

TEST_F(BytecodeGapsTest, ElseifChainJumpsToOneEndLabel) {
  tree x = local("x", int_type);
  tree a = local("a", int_type);
  tree b = local("b", int_type);
  tree c = local("c", int_type);
  // if (a) x = 1; else if (b) x = 2; else if (c) x = 3; else x = 4;
  expand_start_cond(a, 0);
  expand_expr_stmt(assign(x, cst(1)));
  expand_start_elseif(b);
  expand_expr_stmt(assign(x, cst(2)));
  expand_start_else();
  expand_elseif(c);
  expand_expr_stmt(assign(x, cst(3)));
  expand_start_else();
  expand_expr_stmt(assign(x, cst(4)));
  expand_end_cond();

  bytes test_a = seq({load(4), op(bc_op_conv_SI_T), op(bc_op_jump_if_false, {0})});
  bytes test_b = seq({load(8), op(bc_op_conv_SI_T), op(bc_op_jump_if_false, {0})});
  bytes test_c = seq({load(12), op(bc_op_conv_SI_T), op(bc_op_jump_if_false, {0})});
  // Offsets: the tests at 0, 30 and 60, the jumps to the end at 25, 55
  // and 85, the last arm at 90.
  EXPECT_EQ(code(),
            seq({test_a, store(0, 1), op(bc_op_jump, {0}), test_b, store(0, 2), op(bc_op_jump, {0}),
                 test_c, store(0, 3), op(bc_op_jump, {0}), store(0, 4)}));
  const int end = 103;
  ASSERT_EQ(static_cast<int>(code().size()), end);
  bc_patch_label_references();
  EXPECT_EQ(code_word(8), 30);  // a false: the test of b
  EXPECT_EQ(code_word(38), 60); // b false: the test of c
  EXPECT_EQ(code_word(68), 90); // c false: x = 4
  for (int slot : {26, 56, 86})
    EXPECT_EQ(code_word(slot), end) << slot;
  EXPECT_EQ(stack_depth, 0);
  EXPECT_EQ(stmt_state.cond_stack, nullptr);
}

TEST_F(BytecodeGapsTest, ContinueAndBreakReachTheirLoopsLabels) {
  tree a = local("a", int_type);
  // while (1) { if (a) continue; a = 5; if (a) break; }  with the continue
  // point elsewhere, as a for loop has it.
  nesting_entry *loop = expand_start_loop_continue_elsewhere(1);
  ASSERT_TRUE(bc_label_rtx_p(loop->data.loop.continue_label));
  ASSERT_NE(loop->data.loop.continue_label, loop->data.loop.top_label);
  expand_start_cond(a, 0);
  EXPECT_EQ(expand_continue_loop(nullptr), 1);
  expand_end_cond();
  expand_expr_stmt(assign(a, cst(5)));
  expand_start_cond(a, 0);
  EXPECT_EQ(expand_exit_loop(loop), 1);
  expand_end_cond();
  expand_loop_continue_here();
  expand_end_loop();
  expand_null_return();
  expand_fixups(nullptr);

  // Offsets: the first test at 0, continue at 12, a = 5 at 17, the second
  // test at 30, break at 42, the back jump at 47, the return at 52, the
  // stubs at 53 and 58.
  bytes test_a = seq({load(0), op(bc_op_conv_SI_T), op(bc_op_jump_if_false, {0})});
  EXPECT_EQ(code(),
            seq({test_a, op(bc_op_jump, {0}), store(0, 5), test_a, op(bc_op_jump, {0}),
                 op(bc_op_jump, {0}), op(bc_op_ret), op(bc_op_jump, {0}), op(bc_op_jump, {0})}));
  bc_patch_label_references();
  EXPECT_EQ(code_word(8), 17);
  EXPECT_EQ(code_word(38), 47);
  EXPECT_EQ(code_word(48), 0); // back to the top
  // Both jumps went forward, through the stubs that fixups leave at the end
  // (the newest first): break to the loop's end, continue to its continue
  // point, which is where the back jump stands.
  EXPECT_EQ(code_word(43), 53);
  EXPECT_EQ(code_word(54), 52);
  EXPECT_EQ(code_word(13), 58);
  EXPECT_EQ(code_word(59), 47);
}

TEST_F(BytecodeGapsTest, ExitSomethingLeavesTheInnermostExitableConstruct) {
  tree a = local("a", int_type);
  EXPECT_EQ(expand_exit_something(), 0);
  EXPECT_EQ(expand_exit_loop(nullptr), 0);
  EXPECT_EQ(expand_continue_loop(nullptr), 0);
  EXPECT_TRUE(code().empty());
  // A conditional without an exit label inside a loop: the break leaves
  // the loop.  The loop's top is defined, so a backward continue needs no
  // stub.
  nesting_entry *loop = expand_start_loop(1);
  expand_start_cond(a, 0);
  EXPECT_EQ(expand_exit_something(), 1);
  EXPECT_EQ(expand_continue_loop(loop), 1);
  expand_end_cond();
  expand_end_loop();
  expand_null_return();
  expand_fixups(nullptr);
  EXPECT_EQ(code(),
            seq({load(0), op(bc_op_conv_SI_T), op(bc_op_jump_if_false, {0}), op(bc_op_jump, {0}),
                 op(bc_op_jump, {0}), op(bc_op_jump, {0}), op(bc_op_ret), op(bc_op_jump, {0})}));
  bc_patch_label_references();
  EXPECT_EQ(code_word(13), 28); // break: the stub
  EXPECT_EQ(code_word(29), 27); // the stub: the loop's end
  EXPECT_EQ(code_word(18), 0);  // continue: the top
  EXPECT_EQ(code_word(8), 22);  // the condition false: the back jump
  EXPECT_EQ(code_word(23), 0);
}

// ---- asm statements
// -------------------------------------------------------------------------------

TEST_F(BytecodeGapsTest, AsmStatementsAreRefused) {
  testing::internal::CaptureStderr();
  expand_asm(string_of("nop", 4));
  expand_asm_operands(string_of("nop", 4), nullptr, nullptr, nullptr, 1, "t.c", 1);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(errorcount, 2);
  size_t first = err.find("asm statements not allowed in interpreter");
  ASSERT_NE(first, std::string::npos) << err;
  EXPECT_NE(err.find("asm statements not allowed in interpreter", first + 1), std::string::npos)
      << err;
  EXPECT_TRUE(code().empty());
  EXPECT_EQ(text(), "");
}

// ---- Pooled constants
// ----------------------------------------------------------------------------

TEST_F(BytecodeGapsTest, PooledStringGoesToTheTextSegmentOnce) {
  bc_emit_const("x", 1); // the next constant is aligned past this byte
  rtx first = output_constant_def(string_of("hi", 3));
  rtx again = output_constant_def(string_of("hi", 3));
  EXPECT_STREQ(bc_rtx_name(first), bc_rtx_name(again));
  bc_symbol *s = pooled(first);
  EXPECT_EQ(s->name[0], '*');
  ASSERT_TRUE(s->defined);
  EXPECT_EQ(s->val, 4);
  EXPECT_EQ(segment_bytes(bc_text_seg, 4, 3), (bytes{'h', 'i', 0}));
  EXPECT_EQ(bc_text_seg->size, 7);
  EXPECT_EQ(bc_data_seg->size, 0);
  EXPECT_EQ(text(), "");
  // A use pushes the address through the pointer table.
  bc_expand_address(string_of("hi", 3));
  EXPECT_EQ(code(), op(bc_op_const_P, {0}));
  EXPECT_STREQ(bc_function.ptrconsts->relocs->sym->name, s->name);
}

TEST_F(BytecodeGapsTest, WritableStringGoesToTheDataSegment) {
  flag_writable_strings = 1;
  rtx first = output_constant_def(string_of("ab", 3));
  rtx second = output_constant_def(string_of("ab", 3));
  EXPECT_STRNE(bc_rtx_name(first), bc_rtx_name(second));
  EXPECT_EQ(pooled(first)->val, 0);
  EXPECT_EQ(pooled(second)->val, 4);
  EXPECT_EQ(segment_bytes(bc_data_seg, 0, 3), (bytes{'a', 'b', 0}));
  EXPECT_EQ(bc_text_seg->size, 0);
  EXPECT_EQ(text(), "");
}

TEST_F(BytecodeGapsTest, PooledScalarsAreTheirTargetImages) {
  struct {
    tree type;
    const char *value;
    bytes image; // big-endian target: word order high first, each word little-endian
  } cases[] = {
      {double_type, "1.5", {0, 0, 0xf8, 0x3f, 0, 0, 0, 0}},
      {float_type, "-2", {0, 0, 0, 0xc0}},
  };
  for (const auto &c : cases) {
    int before = bc_text_seg->size;
    rtx r = output_constant_def(real_cst_of(c.type, c.value));
    bc_symbol *s = pooled(r);
    EXPECT_EQ(s->val, before) << c.value;
    EXPECT_EQ(segment_bytes(bc_text_seg, s->val, static_cast<int>(c.image.size())), c.image)
        << c.value;
    EXPECT_EQ(bc_text_seg->size - before, static_cast<int>(c.image.size())) << c.value;
  }
  // A little-endian target keeps the words of a double the other way round.
  target_flags = 0;
  rtx r = output_constant_def(real_cst_of(double_type, "2.5"));
  bc_symbol *s = pooled(r);
  EXPECT_EQ(word_at(bc_text_seg, s->val), 0);
  EXPECT_EQ(word_at(bc_text_seg, s->val + 4), 0x40040000);
  EXPECT_EQ(text(), "");
}

TEST_F(BytecodeGapsTest, PooledAggregateHoldsItsScalarsFillAndRelocations) {
  tree v = variable("v", array_of(int_type, 4));
  tree ptr = build_pointer_type(int_type);
  tree rec = record_of("r", {{"c", char_type}, {"i", int_type}, {"p", ptr}, {"q", ptr}});
  tree fields = as_type(rec)->fields;
  // {'A', 7, &v[2], "s"}
  tree elt = build(array_ref, int_type, v, cst(2));
  tree str = string_of("s", 2);
  tree init = constructor_of(rec, {{fields, int_cst(char_type, 'A')},
                                   {fields->chain, cst(7)},
                                   {fields->chain->chain, build1(addr_expr, ptr, elt)},
                                   {fields->chain->chain->chain, build1(addr_expr, ptr, str)}});
  rtx r = output_constant_def(init);
  EXPECT_EQ(text(), "");
  ASSERT_NE(as_string(str)->rtl, nullptr); // the string was placed first
  bc_symbol *s = pooled(r);
  bc_symbol *string_sym = pooled(as_string(str)->rtl);
  EXPECT_EQ(string_sym->val, 0);
  EXPECT_EQ(s->val, 4);
  EXPECT_EQ(segment_bytes(bc_text_seg, s->val, 4), (bytes{'A', 0, 0, 0}));
  EXPECT_EQ(word_at(bc_text_seg, s->val + 4), 7);
  const bc_segment_reloc *to_v = reloc_at(bc_text_seg, s->val + 8);
  ASSERT_NE(to_v, nullptr);
  EXPECT_STREQ(to_v->sym->name, "v");
  EXPECT_EQ(word_at(bc_text_seg, s->val + 8), 8);
  const bc_segment_reloc *to_s = reloc_at(bc_text_seg, s->val + 12);
  ASSERT_NE(to_s, nullptr);
  EXPECT_EQ(to_s->sym, string_sym);
  EXPECT_EQ(word_at(bc_text_seg, s->val + 12), 0);
  EXPECT_EQ(bc_text_seg->size, s->val + 16);
}

TEST_F(BytecodeGapsTest, BitFieldBytesArePackedIntoTheSegment) {
  tree rec = bitfield_record({3, 5, 8});
  tree f = as_type(rec)->fields;
  tree init = constructor_of(rec, {{f, cst(5)}, {f->chain, cst(3)}, {f->chain->chain, cst(0x81)}});
  rtx r = output_constant_def(init);
  bc_symbol *s = pooled(r);
  // Big-endian bit order: 101 00011, then 0x81.
  EXPECT_EQ(segment_bytes(bc_text_seg, s->val, 2), (bytes{0xa3, 0x81}));
  EXPECT_EQ(text(), "");
}

TEST_F(BytecodeGapsTest, ConstantConstructorExpandedInCodeLandsInTheTextSegment) {
  tree init = constructor_of(array_of(int_type, 2), {{nullptr, cst(5)}, {nullptr, cst(6)}});
  bc_expand_expr(init);
  bc_symbol *s = sym_lookup("*LR0");
  ASSERT_TRUE(s->defined);
  EXPECT_EQ(word_at(bc_text_seg, s->val), 5);
  EXPECT_EQ(word_at(bc_text_seg, s->val + 4), 6);
  EXPECT_EQ(text(), "");
}

TEST_F(BytecodeGapsTest, ConstantConstructorHoldingAStringPlacesTheStringFirst) {
  tree ptr = build_pointer_type(char_type);
  tree str = string_of("ok", 3);
  tree init = constructor_of(array_of(ptr, 2),
                             {{nullptr, build1(addr_expr, ptr, str)}, {nullptr, int_cst(ptr, 0)}});
  bc_expand_expr(init);
  ASSERT_NE(as_string(str)->rtl, nullptr);
  bc_symbol *string_sym = pooled(as_string(str)->rtl);
  bc_symbol *table = sym_lookup("*LR0");
  EXPECT_EQ(segment_bytes(bc_text_seg, string_sym->val, 3), (bytes{'o', 'k', 0}));
  EXPECT_GT(table->val, string_sym->val);
  const bc_segment_reloc *r = reloc_at(bc_text_seg, table->val);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->sym, string_sym);
  EXPECT_EQ(word_at(bc_text_seg, table->val + 4), 0);
  EXPECT_EQ(bc_text_seg->size, table->val + 8);
  EXPECT_EQ(text(), "");
}

// ---- Addresses of constants
// -----------------------------------------------------------------------

TEST_F(BytecodeGapsTest, AddressesDecodeToBytecodeLabels) {
  tree rec = record_of("pair", {{"a", int_type}, {"b", int_type}});
  tree w = variable("w", rec);
  ASSERT_TRUE(bc_label_rtx_p(as_decl(w)->rtl));
  tree ptr = build_pointer_type(int_type);
  tree field_b = as_type(rec)->fields->chain;
  address_constant value{};
  decode_addr_const(build1(addr_expr, ptr, build(component_ref, int_type, w, field_b)), &value);
  EXPECT_EQ(value.base, as_decl(w)->rtl);
  EXPECT_EQ(value.offset, 4);

  tree lab = build_decl(label_decl, get_identifier("l"), void_type_node);
  decode_addr_const(build1(addr_expr, ptr, lab), &value);
  EXPECT_TRUE(bc_label_rtx_p(value.base));
  EXPECT_EQ(value.base, label_rtx(lab));
  EXPECT_EQ(value.offset, 0);
}

TEST_F(BytecodeGapsTest, EqualAddressConstantsShareOnePoolEntry) {
  tree v = variable("v", int_type);
  tree u = variable("u", int_type);
  tree ptr = build_pointer_type(int_type);
  tree type = array_of(ptr, 1);
  auto table = [&](tree var) {
    return constructor_of(type, {{nullptr, build1(addr_expr, ptr, var)}});
  };
  rtx first = output_constant_def(table(v));
  rtx same = output_constant_def(table(v));
  rtx other = output_constant_def(table(u));
  EXPECT_STREQ(bc_rtx_name(first), bc_rtx_name(same));
  EXPECT_STRNE(bc_rtx_name(first), bc_rtx_name(other));
  EXPECT_STREQ(reloc_at(bc_text_seg, pooled(first)->val)->sym->name, "v");
  EXPECT_STREQ(reloc_at(bc_text_seg, pooled(other)->val)->sym->name, "u");
  EXPECT_EQ(bc_text_seg->size, 8);
}

} // namespace
