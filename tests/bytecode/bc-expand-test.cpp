// Expressions, statements, functions and data expanded into bytecode, with
// output_bytecode set inside the test.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../output/output-fixture.h"
#include "bytecode/bc-data.h"
#include "bc-test-bytes.h"
#include "bytecode/bc-emit.h"
#include "bytecode/bc-expand.h"
#include "bytecode/bc-optab.h"
#include "bytecode/bc-stmt.h"
#include "bytecode/bc-typecd.h"
#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "expand/stmt-internal.h"
#include "expand/stmt.h"
#include "expr/expr.h"
#include "output/varasm.h"
#include "rtl/rtl.h"
#include "tree/stor-layout.h"
#include "tree/tree.h"

namespace {

using bc_test::bytes;
using bc_test::op;
using bc_test::seq;
using bc_test::word_at;

// Each test starts with output_bytecode set and the function "f" open, builds trees by hand,
// expands them and compares the bytes in bc_function.bytecode. Jump operands read 0 until
// bc_patch_label_references runs, so tests check the instruction sequence first and the patched
// offsets afterwards. An opcode takes one byte and each word literal four, which is how the
// offsets in the tests are counted. Locals get their offsets in the order they are declared,
// starting at 0.
struct BytecodeExpandTest : output_test::OutputTest {
  void SetUp() override {
    OutputTest::SetUp();
    // The static flag makes init_stmt run once per process, while init_stmt_for_function runs
    // before every test to clear the stacks of open statements.
    static bool stmt_ready = false;
    if (!stmt_ready) {
      init_stmt();
      stmt_ready = true;
    }
    init_stmt_for_function();
    // Set after the base fixture's own set-up and cleared before its tear-down, so that the base
    // class works with the flag off.
    output_bytecode = 1;
    warn_unused = 0;
    warn_switch = 0;
    bc_initialize();
    bc_begin_function("f");
  }
  void TearDown() override {
    output_bytecode = 0;
    warn_unused = 0;
    warn_switch = 0;
    OutputTest::TearDown();
    reset_translation_unit_state();
  }

  static bytes code(int from = 0) {
    bytes out;
    for (int i = from; i < bc_function.bytecode->size; i++)
      out.push_back(bc_function.bytecode->data[i]);
    return out;
  }
  // Reads the four-byte operand at a byte offset. For a jump that starts at n, the operand is at n
  // + 1.
  static int32_t code_word(int offset) { return word_at(bc_function.bytecode, offset); }

  // An automatic variable with its place in the local area.
  static tree local(const char *name, tree type) {
    tree d = build_decl(var_decl, get_identifier(name), type);
    // This call assigns the place in the local area, so the order of the local() calls in a test
    // decides the offsets it expects. A static declaration would get no place here.
    bc_expand_decl(d, nullptr);
    return d;
  }
  static int32_t offset_of(tree decl) { return bytecode_label_offset(as_decl(decl)->rtl); }
  static tree cst(int32_t v) { return int_cst(int_type, static_cast<uint32_t>(v)); }
  // The assignment takes the type of its target, so a test has to supply a source of a matching
  // type.
  static tree assign(tree to, tree from) { return build(modify_expr, to->type, to, from); }
};

// ---- Expressions
// ---------------------------------------------------------------------------------

TEST_F(BytecodeExpandTest, AssignmentOfASumLeavesTheValue) {
  tree x = local("x", int_type);
  tree y = local("y", int_type);
  ASSERT_EQ(offset_of(x), 0);
  ASSERT_EQ(offset_of(y), 4);
  // The right operand is pushed first, so the constant comes before y. The value is duplicated
  // before the store because an assignment is an expression whose result stays on the stack.
  bc_expand_expr(assign(x, build(plus_expr, int_type, y, cst(1))));
  EXPECT_EQ(code(), seq({op(bc_op_const_SI, {1}), op(bc_op_local_address, {4}), op(bc_op_load_SI),
                         op(bc_op_plus_SI), op(bc_op_duplicate), op(bc_op_local_address, {0}),
                         op(bc_op_store_SI)}));
  EXPECT_EQ(stack_depth, 1);
  // The depth runs 1, 2, 2, 1 up to the sum, then 2 for the duplicate, 3 for the address of x and
  // back to 1 after the store.
  EXPECT_EQ(max_stack_depth, 3);
}

TEST_F(BytecodeExpandTest, ShortCircuitAndKeepsTheFirstValueWhenItIsFalse) {
  tree a = local("a", int_type);
  tree b = local("b", int_type);
  // The first truth value is duplicated because the jump consumes one copy. If it is false the
  // other copy is the result. If it is true that copy is dropped and the second operand takes its
  // place.
  bc_expand_expr(build(truth_andif_expr, int_type, a, b));
  EXPECT_EQ(code(), seq({op(bc_op_local_address, {0}), op(bc_op_load_SI), op(bc_op_conv_SI_T),
                         op(bc_op_duplicate), op(bc_op_jump_if_false, {0}), op(bc_op_drop),
                         op(bc_op_local_address, {4}), op(bc_op_load_SI), op(bc_op_conv_SI_T)}));
  bc_patch_label_references();
  // The jump at 8 has its operand at 9. The drop and the second operand occupy 13 to 20, so the
  // target is 21, the end of the code.
  EXPECT_EQ(code_word(9), 21);
  // Both paths leave exactly one value, so the depth at the join is 1.
  EXPECT_EQ(stack_depth, 1);
}

TEST_F(BytecodeExpandTest, IntPlusDoubleIsDoneInDouble) {
  tree i = local("i", int_type);
  tree d = local("d", double_type);
  // The int occupies 0 to 3 and the double is aligned to 8 bytes, which leaves a gap of four.
  ASSERT_EQ(offset_of(d), 8);
  // The conversion follows the load of i directly, so it applies to the value on top of the stack,
  // and d below it is already a double.
  bc_expand_expr(build(plus_expr, double_type, i, d));
  EXPECT_EQ(code(),
            seq({op(bc_op_local_address, {8}), op(bc_op_load_DF), op(bc_op_local_address, {0}),
                 op(bc_op_load_SI), op(bc_op_conv_SI_DF), op(bc_op_plus_DF)}));
}

TEST_F(BytecodeExpandTest, FloatingConstantsArePushedAsDoubles) {
  bc_expand_expr(real_cst_of(double_type, "1.5"));
  // The float constant is pushed as a double and then narrowed, because the emitter aborts on a
  // single-precision literal.
  bc_expand_expr(real_cst_of(float_type, "-2"));
  EXPECT_EQ(code(), seq({bytes{bc_op_const_DF, 0, 0, 0, 0, 0, 0, 0xf8, 0x3f},
                         bytes{bc_op_const_DF, 0, 0, 0, 0, 0, 0, 0, 0xc0}, op(bc_op_conv_DF_SF)}));
  EXPECT_EQ(stack_depth, 2);
}

TEST_F(BytecodeExpandTest, UnsignedComparisonStaysUnsigned) {
  tree u = local("u", unsigned_type);
  tree v = local("v", unsigned_type);
  // The comparison gives an int, but its opcode must follow the operands' unsigned type: taking it
  // from the result type would order values with the top bit set wrongly.
  bc_expand_expr(build(lt_expr, int_type, u, v));
  EXPECT_EQ(code(), seq({op(bc_op_local_address, {4}), op(bc_op_load_SI),
                         op(bc_op_local_address, {0}), op(bc_op_load_SI), op(bc_op_lt_SU)}));
}

TEST_F(BytecodeExpandTest, CallPushesArgumentsLastFirstAndDropsThemAfterwards) {
  tree fntype = build_function_type(
      int_type, tree_cons(nullptr, int_type, tree_cons(nullptr, int_type, nullptr)));
  tree fn = build_decl(function_decl, get_identifier("g"), fntype);
  // The assembler name is set by hand, as it is the name that ends up in the pointer table.
  as_decl(fn)->assembler_name = get_identifier("g");
  fn->public_flag = 1;
  tree args = tree_cons(nullptr, cst(1), tree_cons(nullptr, cst(2), nullptr));
  tree call =
      build(call_expr, int_type, build1(addr_expr, build_pointer_type(fntype), fn), args, nullptr);
  // After the arguments, last first, come the address of a four-byte local for the result, pointer
  // slot 0 for the call descriptor and slot 1 for the function. The two drops remove the arguments
  // once the call is done, and the result is then loaded from the local.
  bc_expand_expr(call);
  EXPECT_EQ(code(),
            seq({op(bc_op_const_SI, {2}), op(bc_op_const_SI, {1}), op(bc_op_local_address, {0}),
                 op(bc_op_const_P, {0}), op(bc_op_const_P, {1}), op(bc_op_call), op(bc_op_drop),
                 op(bc_op_drop), op(bc_op_local_address, {0}), op(bc_op_load_SI)}));
  EXPECT_EQ(stack_depth, 1);
  // The four bytes are the result's temporary, as the test itself declares no locals.
  EXPECT_EQ(local_vars_size, 4);
  // The pointer table holds the descriptor's label and the function's name.
  bc_segment_reloc *r = bc_function.ptrconsts->relocs;
  // New relocations go to the front, so the head is slot 1, the function, and the next one is slot
  // 0, the descriptor.
  ASSERT_NE(r, nullptr);
  EXPECT_STREQ(r->sym->name, "g");
  ASSERT_NE(r->next, nullptr);
  EXPECT_EQ(r->next->sym->name[0], '*');
  // The descriptor, in the text segment under the label the pointer table
  // refers to: 2 arguments, the return type's code and size, then each
  // argument's.  Nothing goes to the assembly text.
  bc_symbol *desc = r->next->sym;
  ASSERT_TRUE(desc->defined);
  EXPECT_EQ(desc->val % 4, 0);
  // The code combines the alignment in bits, shifted left by 8, with the machine mode. All three
  // types are int, so each code is followed by the size 4.
  int32_t code = (32 << 8) | SImode;
  const int32_t expected[] = {2, code, 4, code, 4, code, 4};
  // Seven words take 28 bytes, and the check must stop the test before the loop reads past the
  // segment.
  ASSERT_GE(bc_text_seg->size, desc->val + 28);
  for (int i = 0; i < 7; i++)
    EXPECT_EQ(word_at(bc_text_seg, desc->val + 4 * i), expected[i]) << i;
  EXPECT_EQ(text(), "");
}

TEST_F(BytecodeExpandTest, StackAdjustmentDropsOrAdjustsByTheCount) {
  // Zero emits nothing, and one or two values are removed by single drops. From three on, and for
  // negative counts, one instruction carries the count.
  bc_adjust_stack(0);
  bc_adjust_stack(1);
  bc_adjust_stack(2);
  bc_adjust_stack(3);
  bc_adjust_stack(-1);
  EXPECT_EQ(code(), seq({op(bc_op_drop), op(bc_op_drop), op(bc_op_drop),
                         op(bc_op_adjust_stack, {3}), op(bc_op_adjust_stack, {-1})}));
  // The depth is set by hand because the calls above drove it below zero, where outputs are not
  // counted. From 5, removing three gives 2, and a count of -1 adds one.
  stack_depth = 5;
  bc_adjust_stack(3);
  EXPECT_EQ(stack_depth, 2);
  bc_adjust_stack(-1);
  EXPECT_EQ(stack_depth, 3);
}

TEST_F(BytecodeExpandTest, ConditionalExpressionRestartsTheDepthForTheElseArm) {
  tree a = local("a", int_type);
  // Only one arm runs, yet both are emitted in sequence. The depth is taken back before the else
  // arm, or the two pushes would count as 2.
  bc_expand_expr(build(cond_expr, int_type, a, cst(1), cst(2)));
  EXPECT_EQ(code(), seq({op(bc_op_local_address, {0}), op(bc_op_load_SI), op(bc_op_conv_SI_T),
                         op(bc_op_jump_if_false, {0}), op(bc_op_const_SI, {1}), op(bc_op_jump, {0}),
                         op(bc_op_const_SI, {2})}));
  bc_patch_label_references();
  // The false jump skips the first constant at 12 and the jump at 17, landing at 22. That jump
  // skips the second constant and lands at 27, the end.
  EXPECT_EQ(code_word(8), 22);
  EXPECT_EQ(code_word(18), 27);
  EXPECT_EQ(stack_depth, 1);
  EXPECT_EQ(max_stack_depth, 1);
}

TEST_F(BytecodeExpandTest, SaveExprIsComputedOnceThenLoaded) {
  tree y = local("y", int_type);
  tree save =
      build(save_expr_code, int_type, build(plus_expr, int_type, y, cst(1)), nullptr, nullptr);
  bc_expand_expr(save);
  int first = bc_function.bytecode->size;
  // The first expansion stores a copy of the sum in a new local at 4, after y. The second loads
  // that local and does not evaluate the addition again, so side effects in the operand would
  // happen once.
  bc_expand_expr(save);
  EXPECT_EQ(code(), seq({op(bc_op_const_SI, {1}), op(bc_op_local_address, {0}), op(bc_op_load_SI),
                         op(bc_op_plus_SI), op(bc_op_duplicate), op(bc_op_local_address, {4}),
                         op(bc_op_store_SI), op(bc_op_local_address, {4}), op(bc_op_load_SI)}));
  // The first expansion is three five-byte and four one-byte instructions, 19 bytes. The rest
  // belongs to the second.
  EXPECT_EQ(first, 19);
  // Each expansion leaves its own copy of the value.
  EXPECT_EQ(stack_depth, 2);
}

TEST_F(BytecodeExpandTest, IncrementConvertsTheAmountAndPushesTheAddress) {
  tree c = local("c", char_type);
  // The amount is an int constant and the variable a char, so the amount is narrowed before the
  // address is pushed. The increment opcode takes both and leaves one value.
  bc_expand_expr(build(postincrement_expr, char_type, c, cst(1)));
  EXPECT_EQ(code(), seq({op(bc_op_const_SI, {1}), op(bc_op_conv_SI_QI),
                         op(bc_op_local_address, {0}), op(bc_op_postinc_QI)}));
  EXPECT_EQ(stack_depth, 1);
}

TEST_F(BytecodeExpandTest, FieldsAndBitFieldsAreReachedFromTheObjectsAddress) {
  tree rec = record_of("r", {{"a", int_type}, {"b", int_type}});
  tree s = local("s", rec);
  // `chain` leads from the first field to the second, b, which lies four bytes into the record.
  tree b = as_type(rec)->fields->chain;
  bc_expand_expr(build(component_ref, int_type, s, b));
  EXPECT_EQ(code(),
            seq({op(bc_op_local_address, {0}), op(bc_op_add_offset, {4}), op(bc_op_load_SI)}));

  tree bits = bitfield_record({3, 5});
  tree t = local("t", bits);
  tree f1 = as_type(bits)->fields->chain;
  int before = bc_function.bytecode->size;
  // The second bit-field starts after the 3 bits of the first and is 5 wide. The address, the bit
  // position and the width are pushed in that order, and the load replaces all three with the
  // value.
  bc_expand_expr(build(component_ref, int_type, t, f1));
  EXPECT_EQ(code(before), seq({op(bc_op_local_address, {offset_of(t)}), op(bc_op_const_SI, {3}),
                               op(bc_op_const_SI, {5}), op(bc_op_load_bitfield_signed)}));
  // A store to the bit-field takes the value below the address, offset and size.
  before = bc_function.bytecode->size;
  // The value is duplicated before the address is pushed, so one copy remains as the result of the
  // assignment. 9 fits in the field's five bits.
  bc_expand_expr(assign(build(component_ref, int_type, t, f1), cst(9)));
  EXPECT_EQ(code(before), seq({op(bc_op_const_SI, {9}), op(bc_op_duplicate),
                               op(bc_op_local_address, {offset_of(t)}), op(bc_op_const_SI, {3}),
                               op(bc_op_const_SI, {5}), op(bc_op_store_bitfield)}));
}

TEST_F(BytecodeExpandTest, ArrayElementIsLoadedThroughItsAddress) {
  tree a = local("a", array_of(int_type, 4));
  // The index is constant, so 2 times the element size is folded to 8 while expanding and no
  // multiplication is emitted.
  bc_expand_expr(build(array_ref, int_type, a, cst(2)));
  EXPECT_EQ(code(), seq({op(bc_op_const_SI, {8}), op(bc_op_local_address, {offset_of(a)}),
                         op(bc_op_plus_SI), op(bc_op_load_SI)}));
}

TEST_F(BytecodeExpandTest, ConstantAggregateGoesToTheTextSegment) {
  tree type = array_of(int_type, 2);
  tree init = constructor_of(type, {{nullptr, cst(5)}, {nullptr, cst(6)}});
  int text_before = bc_text_seg->size;
  bc_expand_expr(init);
  EXPECT_EQ(code(), op(bc_op_const_P, {0}));
  EXPECT_TRUE(sym_lookup("*LR0")->defined);
  // The text may be padded before the aggregate, so its label is at or after the old size, not
  // necessarily equal to it.
  EXPECT_GE(sym_lookup("*LR0")->val, text_before);
  EXPECT_STREQ(bc_function.ptrconsts->relocs->sym->name, "*LR0");
}

TEST_F(BytecodeExpandTest, AggregateFilledAtRunTimeIsClearedFirst) {
  tree rec = record_of("r", {{"a", int_type}, {"b", int_type}});
  tree y = local("y", int_type);
  tree b = as_type(rec)->fields->chain;
  tree init = constructor_of(rec, {{b, y}});
  // Clearing both flags makes the constructor one whose value is not constant, so it is filled by
  // code and not laid out as finished data.
  init->constant = 0;
  init->static_flag = 0;
  // The constructor names b alone, and a has to read as zero, hence the clear of all 8 bytes. The
  // block's address stays on the stack throughout: it is duplicated for the clear, and copied from
  // below the value of y for the store.
  bc_expand_expr(init);
  EXPECT_EQ(code(),
            seq({op(bc_op_const_P, {0}), op(bc_op_duplicate), op(bc_op_const_SI, {8}),
                 op(bc_op_clear_block), op(bc_op_local_address, {0}), op(bc_op_load_SI),
                 op(bc_op_duplicate_element), op(bc_op_add_offset, {4}), op(bc_op_store_SI)}));
  EXPECT_EQ(stack_depth, 1);
  // The data segment holds the block that the code fills.
  EXPECT_EQ(sym_lookup("*LR0")->val, 0);
  EXPECT_EQ(bc_data_seg->size, 8);
}

TEST_F(BytecodeExpandTest, LocalsAreAlignedAndSizedInBytes) {
  // The size is in bytes and the alignment in bits. A one-byte local at 0 is followed by a word
  // aligned to 4.
  EXPECT_EQ(bytecode_label_offset(bc_allocate_local(1, 8)), 0);
  EXPECT_EQ(bytecode_label_offset(bc_allocate_local(4, 32)), 4);
  EXPECT_EQ(bytecode_label_offset(bc_allocate_local(0, 0)), 8); // a word
  EXPECT_EQ(local_vars_size, 12);
  // The area ends at 12, and an alignment of 64 bits moves the start to 16. The eight bytes end at
  // 24.
  EXPECT_EQ(bytecode_label_offset(bc_allocate_local(8, 64)), 16);
  // A variable-sized array takes one word of the local area, which will hold the address of its
  // block.
  EXPECT_EQ(bytecode_label_offset(bc_allocate_variable_array(nullptr)), 24);
  EXPECT_EQ(local_vars_size, 28);
  // A negative size marks a caller's mistake and aborts, where a size of 0 is accepted above and
  // given a word.
  EXPECT_DEATH(bc_allocate_local(-1, 8), "");
}

TEST_F(BytecodeExpandTest, RuntimeTypeCodeIsAlignmentAndMode) {
  EXPECT_EQ(tree_int_cst_low(bc_runtime_type_code(int_type)), (32u << 8) | SImode);
  EXPECT_EQ(tree_int_cst_low(bc_runtime_type_code(double_type)), (64u << 8) | DFmode);
  // An erroneous type gives the code 0, so expansion can go on after an error, while an aggregate
  // has no code and aborts.
  EXPECT_EQ(tree_int_cst_low(bc_runtime_type_code(error_mark_node)), 0u);
  EXPECT_DEATH(bc_runtime_type_code(array_of(int_type, 2)), "");
}

TEST_F(BytecodeExpandTest, PriorParameterErrorAndUnknownCodes) {
  tree p = build_decl(parm_decl, get_identifier("n"), int_type);
  // The parameter has no place yet, as it was never set up by a function start. The expander
  // reports an error and emits nothing, whereas a tree code it does not handle aborts.
  bc_expand_expr(p);
  EXPECT_EQ(errorcount, 1);
  EXPECT_EQ(bc_function.bytecode->size, 0);
  EXPECT_DEATH(bc_expand_expr(build(min_expr, int_type, cst(1), cst(2))), "");
}

TEST_F(BytecodeExpandTest, BytecodeLabelRtxCarriesItsNameAndRecord) {
  bc_label *l = bc_get_bytecode_label();
  rtx r = bc_gen_rtx("name", 24, l);
  EXPECT_TRUE(bc_label_rtx_p(r));
  EXPECT_STREQ(bytecode_label_name(r), "name");
  EXPECT_EQ(bytecode_bc_label(r), l);
  EXPECT_EQ(bytecode_label_offset(r), 24);
  // With no record passed in, bc_gen_rtx makes a new, undefined one, so the rtx still has a label
  // that can be defined later.
  rtx fresh = bc_gen_rtx(nullptr, 8, nullptr);
  EXPECT_NE(bytecode_bc_label(fresh), l);
  EXPECT_EQ(bytecode_label_offset(fresh), 8);
  EXPECT_FALSE(bytecode_bc_label(fresh)->defined);
}

// ---- Statements
// -----------------------------------------------------------------------------------

TEST_F(BytecodeExpandTest, IfElseJumpsAroundTheArms) {
  tree x = local("x", int_type);
  tree a = local("a", int_type);
  bc_expand_start_cond(a, 0);
  // An expression statement drops the value that the assignment leaves, so each arm ends at the
  // depth it began with.
  bc_expand_expr_stmt(assign(x, cst(1)));
  bc_expand_start_else();
  bc_expand_expr_stmt(assign(x, cst(2)));
  bc_expand_end_cond();
  bytes then_arm = seq({op(bc_op_const_SI, {1}), op(bc_op_duplicate), op(bc_op_local_address, {0}),
                        op(bc_op_store_SI), op(bc_op_drop)});
  bytes else_arm = seq({op(bc_op_const_SI, {2}), op(bc_op_duplicate), op(bc_op_local_address, {0}),
                        op(bc_op_store_SI), op(bc_op_drop)});
  EXPECT_EQ(code(), seq({op(bc_op_local_address, {4}), op(bc_op_load_SI), op(bc_op_conv_SI_T),
                         op(bc_op_jump_if_false, {0}), then_arm, op(bc_op_jump, {0}), else_arm}));
  bc_patch_label_references();
  // The condition and its jump take 12 bytes, the first arm 13 and the jump over the else 5, so
  // the else arm starts at 30 and ends 13 bytes later at 43.
  EXPECT_EQ(code_word(8), 30);  // the else label
  EXPECT_EQ(code_word(26), 43); // the end label
  EXPECT_EQ(stack_depth, 0);
  EXPECT_EQ(stmt_state.cond_stack, nullptr);
}

TEST_F(BytecodeExpandTest, LoopJumpsBackAndExitsOnAFalseCondition) {
  tree i = local("i", int_type);
  nesting_entry *loop = bc_expand_start_loop(1);
  // The result 1 says that an open loop was found to exit from.
  EXPECT_EQ(bc_expand_exit_loop_if_false(loop, i), 1);
  bc_expand_end_loop();
  // The return is needed before the stubs are placed: they are appended at the end of the code,
  // and control leaving the loop at 17 would otherwise run into the one at 18.
  bc_expand_null_return();
  // The exit label was not defined yet: the exit goes through a stub placed
  // when the fixups are resolved.
  bc_fixup_gotos();
  EXPECT_EQ(code(), seq({op(bc_op_local_address, {0}), op(bc_op_load_SI), op(bc_op_conv_SI_T),
                         op(bc_op_jump_if_false, {0}), op(bc_op_jump, {0}), op(bc_op_ret),
                         op(bc_op_jump, {0})}));
  bc_patch_label_references();
  EXPECT_EQ(code_word(8), 18);  // the stub
  EXPECT_EQ(code_word(13), 0);  // the top of the loop
  EXPECT_EQ(code_word(19), 17); // the loop's exit
  EXPECT_EQ(stmt_state.loop_stack, nullptr);
}

TEST_F(BytecodeExpandTest, SwitchDispatchesThroughASortedRangeTable) {
  tree i = local("i", int_type);
  tree l1 = build_decl(label_decl, get_identifier("c1"), void_type_node);
  tree l3 = build_decl(label_decl, get_identifier("c3"), void_type_node);
  tree dup = build_decl(label_decl, get_identifier("dup"), void_type_node);
  // The results used here are 1 for no open switch, 0 for accepted and 2 for a value that is
  // already present.
  EXPECT_EQ(bc_pushcase(cst(1), l1), 1); // no switch yet
  bc_expand_start_case(i, int_type);
  EXPECT_EQ(bc_pushcase(cst(3), l3), 0);
  EXPECT_EQ(bc_pushcase(cst(1), l1), 0);
  EXPECT_EQ(bc_pushcase(cst(3), dup), 2);
  bc_expand_end_case(i);
  // 0: i; 6: jump to the dispatch; the cases at 11; 11: jump to the exit;
  // 16: the dispatch; the table at 32 after padding; the exit at 56.
  EXPECT_EQ(code(0).size(), 56u);
  // The dispatch has three operands: the table at 17, the number of ranges at 21 and the default
  // at 25. The refused duplicate is not counted.
  EXPECT_EQ(code_word(21), 2);
  EXPECT_EQ(bc_function.bytecode->data[16], bc_op_case_SI);
  bc_patch_label_references();
  EXPECT_EQ(code_word(7), 16);
  EXPECT_EQ(code_word(12), 56);
  EXPECT_EQ(code_word(17), 32);
  EXPECT_EQ(code_word(25), 56); // no default: the exit
  // Each entry is the low bound, the high bound and the target, in order of value although 3 was
  // pushed before 1. Both targets are 11 because no code was emitted between the labels.
  const int32_t table[] = {1, 1, 11, 3, 3, 11};
  for (int k = 0; k < 6; k++)
    EXPECT_EQ(code_word(32 + 4 * k), table[k]) << k;
  EXPECT_EQ(stmt_state.case_stack, nullptr);
}

TEST_F(BytecodeExpandTest, DoubleWordSwitchTableHoldsWordPairsInTargetOrder) {
  tree v = local("v", long_long_type);
  tree l = build_decl(label_decl, get_identifier("l"), void_type_node);
  bc_expand_start_case(v, long_long_type);
  // The low word is given first, so the value is 2 to the power 32 plus 5, which cannot be held in
  // one word.
  EXPECT_EQ(bc_pushcase(int_cst(long_long_type, 5, 1), l), 0);
  bc_expand_end_case(v);
  // 0: v; 6: jump; 11: jump to the exit; 16: the dispatch; the table at 32.
  EXPECT_EQ(bc_function.bytecode->data[16], bc_op_case_DI);
  EXPECT_EQ(code_word(21), 1);
  // -meb: each bound is its high word, then its low word.
  const int32_t table[] = {1, 5, 1, 5};
  for (int k = 0; k < 4; k++)
    EXPECT_EQ(code_word(32 + 4 * k), table[k]) << k;
  // An entry has two words for each bound and one for the target, 20 bytes, so the table that
  // starts at 32 ends at 52.
  EXPECT_EQ(bc_function.bytecode->size, 52);
}

TEST_F(BytecodeExpandTest, VariableSizedLocalGetsItsBlockAtItsDeclaration) {
  tree n = local("n", int_type);
  tree type = make_node(array_type);
  type->type = int_type;
  // The size is in bits and depends on n, so it is an expression to be evaluated at run time.
  as_type(type)->size = build(mult_expr, sizetype, n, int_cst(sizetype, 32));
  as_type(type)->mode = BLKmode;
  as_type(type)->align = 32;
  tree a = build_decl(var_decl, get_identifier("a"), int_type);
  a->type = type;
  // This reserves the word at 4 for the block's address and emits no code. The allocation itself
  // comes with bc_expand_decl_init, when n has its value.
  bc_expand_decl(a, nullptr);
  EXPECT_EQ(offset_of(a), 4);
  EXPECT_EQ(local_vars_size, 8);
  // The block's byte size is computed (n * 32 bits, by 8, unsigned), the
  // block allocated and its address kept in the slot.
  bc_expand_decl_init(a);
  EXPECT_EQ(code(),
            seq({op(bc_op_const_SI, {8}), op(bc_op_const_SI, {32}), op(bc_op_local_address, {0}),
                 op(bc_op_load_SI), op(bc_op_mult_SU), op(bc_op_div_SU), op(bc_op_allocate_block),
                 op(bc_op_local_address, {4}), op(bc_op_store_P)}));
  EXPECT_EQ(stack_depth, 0);
  // Its address is the block's, read from the slot.
  int before = bc_function.bytecode->size;
  // The slot holds a pointer, so the address of the array is the slot's content, while for a
  // fixed-size local it is the slot's own address.
  bc_expand_address(a);
  EXPECT_EQ(code(before), seq({op(bc_op_local_address, {4}), op(bc_op_load_P)}));
}

TEST_F(BytecodeExpandTest, CaseValueOutsideTheIndexTypeAndSecondDefault) {
  tree c = local("c", char_type);
  tree l = build_decl(label_decl, get_identifier("l"), void_type_node);
  tree d1 = build_decl(label_decl, get_identifier("d1"), void_type_node);
  tree d2 = build_decl(label_decl, get_identifier("d2"), void_type_node);
  bc_expand_start_case(c, char_type);
  // 300 does not fit in a char, so it is refused with 3 and adds no case. The second default is
  // refused with 2, like a repeated value.
  EXPECT_EQ(bc_pushcase(cst(300), l), 3);
  EXPECT_EQ(bc_pushcase(nullptr, d1), 0);
  EXPECT_EQ(bc_pushcase(nullptr, d2), 2);
  // The switch closes without trouble because it holds a default but no case value. The second one
  // has a value, so it needs a dispatch opcode for its index.
  bc_expand_end_case(c);
  // A QImode index is no dispatch the interpreter has.
  bc_expand_start_case(c, char_type);
  EXPECT_EQ(bc_pushcase(int_cst(char_type, 4), l), 0);
  EXPECT_DEATH(bc_expand_end_case(c), "");
}

TEST_F(BytecodeExpandTest, SwitchOnAnEnumWarnsOfMissingAndStrayValues) {
  warn_switch = 1;
  tree e = make_node(enumeral_type);
  as_type(e)->precision = 32;
  as_type(e)->name = get_identifier("colour");
  as_type(e)->values =
      tree_cons(get_identifier("red"), cst(0), tree_cons(get_identifier("green"), cst(1), nullptr));
  layout_type(e);
  tree v = local("v", e);
  tree l = build_decl(label_decl, get_identifier("l"), void_type_node);
  tree m = build_decl(label_decl, get_identifier("m"), void_type_node);
  bc_expand_start_case(v, e);
  bc_pushcase(int_cst(e, 0), l);
  bc_pushcase(int_cst(e, 7), m);
  // The capture starts after the cases are pushed, so the messages looked for must come from
  // closing the switch.
  testing::internal::CaptureStderr();
  bc_expand_end_case(v);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("enumerated value `green' not handled in switch"), std::string::npos) << err;
  EXPECT_NE(err.find("case value `7' not in enumerated type `colour'"), std::string::npos) << err;
  EXPECT_EQ(err.find("`red'"), std::string::npos) << err;
}

TEST_F(BytecodeExpandTest, BackwardGotoRunsCleanupsAndRestoresTheStack) {
  tree x = local("x", int_type);
  tree top = build_decl(label_decl, get_identifier("top"), void_type_node);
  bc_expand_label(top);
  bc_expand_start_bindings(0);
  // The cleanup is put straight into the block's record, which spares the test a declaration that
  // would need one.
  stmt_state.block_stack->data.block.cleanup_list = tree_cons(nullptr, assign(x, cst(7)), nullptr);
  bc_emit_instruction(bc_op_const_SI, {bc_literal(0)}); // a value inside the block
  // The jump leaves the block, so it has to restore the depth the block started with. The cleanup
  // runs first, then this value is dropped, then comes the jump to the label at 0.
  bc_expand_goto(top);
  EXPECT_EQ(code(), seq({op(bc_op_const_SI, {0}), op(bc_op_const_SI, {7}), op(bc_op_duplicate),
                         op(bc_op_local_address, {0}), op(bc_op_store_SI), op(bc_op_drop),
                         op(bc_op_drop), op(bc_op_jump, {0})}));
  EXPECT_EQ(stack_depth, 0);
  bc_expand_end_bindings(nullptr, 0, 0);
  EXPECT_EQ(stmt_state.block_stack, nullptr);
}

TEST_F(BytecodeExpandTest, ForwardGotoGoesThroughAFixupStub) {
  tree ahead = build_decl(label_decl, get_identifier("ahead"), void_type_node);
  // The label is not defined yet, so the depth and the cleanups at the target are unknown. The
  // jump therefore goes to a stub that bc_fixup_gotos writes later.
  bc_expand_goto(ahead);
  bc_emit_instruction(bc_op_ret);
  bc_expand_label(ahead);
  bc_fixup_gotos();
  EXPECT_EQ(code(), seq({op(bc_op_jump, {0}), op(bc_op_ret), op(bc_op_jump, {0})}));
  bc_patch_label_references();
  // Nothing is emitted between the label and the stub, so both are at offset 6 and both operands
  // read 6.
  EXPECT_EQ(code_word(1), 6); // to the stub
  EXPECT_EQ(code_word(7), 6); // the stub jumps to the label (defined at 6)
}

TEST_F(BytecodeExpandTest, ConditionalJumpOutOfADeeperBlockNeedsAFixup) {
  tree top = build_decl(label_decl, get_identifier("top"), void_type_node);
  bc_expand_label(top);
  bc_expand_start_bindings(0);
  bc_emit_instruction(bc_op_const_SI, {bc_literal(0)});
  bc_emit_instruction(bc_op_const_SI, {bc_literal(1)});
  // The value in the block must go if the jump is taken but stay if it is not. Drops placed before
  // the jump would hurt the second path, so even a jump to a known label goes through a stub.
  bc_expand_goto_internal(bc_op_jump_if_true, as_decl(top)->rtl, nullptr);
  EXPECT_EQ(stack_depth, 1);
  bc_fixup_gotos();
  // The stub drops the value left in the block before it jumps.
  EXPECT_EQ(code(10), seq({op(bc_op_jump_if_true, {0}), op(bc_op_drop), op(bc_op_jump, {0})}));
  // The stub's drop belongs to the jumping path, so the depth is put back to what it was before
  // the stub was written.
  EXPECT_EQ(stack_depth, 1);
  bc_patch_label_references();
  EXPECT_EQ(code_word(11), 15);
  // The jump ends at 15, where the stub starts. After its drop, the stub's own jump is at 16 with
  // the operand at 17, leading to the label at 0.
  EXPECT_EQ(code_word(17), 0);
}

TEST_F(BytecodeExpandTest, JumpIntoABindingContourIsAnError) {
  tree l = build_decl(label_decl, get_identifier("inner"), void_type_node);
  bc_expand_label(l);
  // This flag on the label's declaration is what the goto checks. The label is already defined, so
  // the error appears at once and no fixup is involved.
  as_decl(l)->built_in = 1; // defined too late
  testing::internal::CaptureStderr();
  bc_expand_goto(l);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("jump to `inner' invalidly jumps into binding contour"), std::string::npos)
      << err;
  EXPECT_EQ(errorcount, 1);
}

TEST_F(BytecodeExpandTest, DeclarationInitialisationIsDroppedAfterTheStore) {
  tree x = local("x", int_type);
  as_decl(x)->initial = cst(5);
  bc_expand_decl_init(x);
  tree z = local("z", int_type);
  // An erroneous initial value is replaced by 0, so z still gets a store and later code can be
  // expanded.
  as_decl(z)->initial = error_mark_node;
  bc_expand_decl_init(z);
  tree s = build_decl(var_decl, get_identifier("s"), int_type);
  s->static_flag = 1;
  bc_expand_decl(s, nullptr);
  // A static variable gets no place in the local area and no code at run time, so the expected
  // bytes end with the store to z.
  bc_expand_decl_init(s);
  EXPECT_EQ(as_decl(s)->rtl, nullptr);
  EXPECT_EQ(code(),
            seq({op(bc_op_const_SI, {5}), op(bc_op_duplicate), op(bc_op_local_address, {0}),
                 op(bc_op_store_SI), op(bc_op_drop), op(bc_op_const_SI, {0}), op(bc_op_duplicate),
                 op(bc_op_local_address, {4}), op(bc_op_store_SI), op(bc_op_drop)}));
  // Initialisation is a statement, so the value left by each store is dropped again.
  EXPECT_EQ(stack_depth, 0);
}

TEST_F(BytecodeExpandTest, UnusedVariablesAreReportedWhenTheBlockCloses) {
  warn_unused = 1;
  bc_expand_start_bindings(1);
  tree used = local("used", int_type);
  used->used = 1;
  tree idle = local("idle", int_type);
  // bc_expand_end_bindings walks the chain from the declaration it is given, so the second
  // variable has to be linked by hand to be examined.
  used->chain = idle;
  testing::internal::CaptureStderr();
  bc_expand_end_bindings(used, 0, 0);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("unused variable `idle'"), std::string::npos) << err;
  EXPECT_EQ(err.find("`used'"), std::string::npos) << err;
}

TEST_F(BytecodeExpandTest, FunctionHasParametersInBitsAndADescriptor) {
  tree fntype = build_function_type(int_type, nullptr);
  tree fn = build_decl(function_decl, get_identifier("h"), fntype);
  as_decl(fn)->assembler_name = get_identifier("h");
  fn->public_flag = 1;
  tree p1 = build_decl(parm_decl, get_identifier("p1"), double_type);
  tree p2 = build_decl(parm_decl, get_identifier("p2"), int_type);
  // The chain gives the order of the parameters, and with it their offsets.
  p1->chain = p2;
  as_decl(fn)->arguments = p1;
  // The fixture's function is dropped: this one starts afresh.
  seg_free(bc_function.trampoline);
  seg_free(bc_function.bytecode);
  seg_free(bc_function.ptrconsts);
  bc_function = {};
  bc_expand_function_start(fn, 0);
  EXPECT_TRUE(sym_lookup("h")->global);
  // Parameter offsets count in bits: the double before it takes 64. The instruction below has the
  // same place in bytes, 8.
  EXPECT_EQ(bytecode_label_offset(as_decl(p2)->rtl), 64);
  EXPECT_STREQ(this_function_bytecode, "*LB0");
  bc_expand_return(p2);
  EXPECT_EQ(code(), seq({op(bc_op_arg_address, {8}), op(bc_op_load_SI), op(bc_op_ret)}));
  bc_expand_function_end();
  bc_symbol *desc = sym_lookup("*.LX0");
  ASSERT_TRUE(desc->defined);
  EXPECT_EQ(desc->val % 4, 0);
  // Returning p2 pushes its address and replaces it with the loaded value, so the depth never goes
  // above 1. The function has no locals, hence the 0 in the next word.
  EXPECT_EQ(word_at(bc_text_seg, desc->val), 1);     // max_stack_depth
  EXPECT_EQ(word_at(bc_text_seg, desc->val + 4), 0); // local_vars_size
  int refs = 0;
  for (bc_segment_reloc *r = bc_text_seg->relocs; r; r = r->next)
    if (r->offset >= desc->val + 8)
      refs++;
  EXPECT_EQ(refs, 3);
  EXPECT_EQ(sym_lookup("*LB0")->val, sym_lookup("h")->val);
}

TEST_F(BytecodeExpandTest, StatementAndExpressionExpandersHandTheirWorkToTheTwins) {
  tree x = local("x", int_type);
  tree a = local("a", int_type);
  // if (a) x = 1; else x = a;  while (a) a--;  switch (a) { case 2: ; }
  expand_start_cond(a, 0);
  expand_expr_stmt(assign(x, cst(1)));
  expand_start_else();
  // The plain expression expander leaves the assigned value on the stack, so the drop after it is
  // written by hand. expand_expr_stmt in the other arm adds its own, and both arms have to end at
  // the same depth.
  expand_expr(assign(x, a), nullptr, VOIDmode, 0);
  bc_emit_instruction(bc_op_drop);
  expand_end_cond();
  nesting_entry *loop = expand_start_loop(1);
  expand_exit_loop_if_false(loop, a);
  expand_expr_stmt(build(postdecrement_expr, int_type, a, cst(1)));
  expand_end_loop();
  expand_start_case(1, a, int_type, "switch statement");
  tree two = build_decl(label_decl, get_identifier("two"), void_type_node);
  tree dup = nullptr;
  // A result of 0 means the value was accepted, so `dup` is not needed for an earlier label.
  EXPECT_EQ(pushcase(cst(2), nullptr, two, &dup), 0);
  expand_end_case(a);
  expand_null_return();
  // Fixups wait until the final return is out, which puts the stub for the loop's exit at the very
  // end of the code.
  expand_fixups(nullptr);

  bytes load_a = seq({op(bc_op_local_address, {4}), op(bc_op_load_SI)});
  bytes store_x =
      seq({op(bc_op_duplicate), op(bc_op_local_address, {0}), op(bc_op_store_SI), op(bc_op_drop)});
  bytes expected = seq({
      load_a,
      op(bc_op_conv_SI_T),
      op(bc_op_jump_if_false, {0}), // 0
      op(bc_op_const_SI, {1}),
      store_x,
      op(bc_op_jump, {0}), // 12
      load_a,
      store_x, // 30
      load_a,
      op(bc_op_conv_SI_T),
      op(bc_op_jump_if_false, {0}), // 43: the loop
      op(bc_op_const_SI, {1}),
      op(bc_op_local_address, {4}),
      op(bc_op_postdec_SI),
      op(bc_op_drop),
      op(bc_op_jump, {0}), // 55
      load_a,
      op(bc_op_jump, {0}),          // 72: the switch
      op(bc_op_jump, {0}),          // 83: case 2
      op(bc_op_case_SI, {0, 1, 0}), // 88: dispatch
  });
  bytes all = code();
  ASSERT_GE(all.size(), expected.size());
  // The comparison covers the code up to the dispatch, and the last six bytes are compared on
  // their own. The padding and the range table between them are skipped. Jump operands are 0
  // because nothing has been patched.
  EXPECT_EQ(bytes(all.begin(), all.begin() + static_cast<long>(expected.size())), expected);
  // After the table: the final return and the stub of the loop's exit.
  bytes tail = seq({op(bc_op_ret), op(bc_op_jump, {0})});
  EXPECT_EQ(bytes(all.end() - static_cast<long>(tail.size()), all.end()), tail);
  EXPECT_EQ(stack_depth, 0);
  EXPECT_EQ(stmt_state.nesting_stack, nullptr);
}

// ---- Declarations and data
// ---------------------------------------------------------------------------

TEST_F(BytecodeExpandTest, BlockScopeStaticGetsANumberedName) {
  tree n = build_decl(var_decl, get_identifier("n"), int_type);
  as_decl(n)->assembler_name = get_identifier("n");
  n->static_flag = 1;
  // The number is read before the declaration is made, since the counter may not start at 0.
  int k = var_labelno;
  make_decl_rtl(n, nullptr, 0);
  ASSERT_TRUE(bc_label_rtx_p(as_decl(n)->rtl));
  EXPECT_EQ(std::string(bytecode_label_name(as_decl(n)->rtl)), "n." + std::to_string(k));
  EXPECT_EQ(var_labelno, k + 1);
  tree g = build_decl(var_decl, get_identifier("g"), int_type);
  as_decl(g)->assembler_name = get_identifier("g");
  // The last argument marks a top-level declaration, which keeps its plain name and does not
  // advance the counter. Block-scope statics need the number so that two of the same name in
  // different functions do not collide.
  make_decl_rtl(g, nullptr, 1);
  EXPECT_STREQ(bytecode_label_name(as_decl(g)->rtl), "g");
  // Reading it goes through its label.
  bc_expand_expr(n);
  // A variable with a label is reached through pointer slot 0, not through an offset in the local
  // area.
  EXPECT_EQ(code(), seq({op(bc_op_const_P, {0}), op(bc_op_load_SI)}));
}

TEST_F(BytecodeExpandTest, RegisterDeclarationsAreErrors) {
  tree f = build_decl(function_decl, get_identifier("rf"), build_function_type(int_type, nullptr));
  as_decl(f)->assembler_name = get_identifier("rf");
  as_decl(f)->regdecl = 1;
  tree v = build_decl(var_decl, get_identifier("rv"), int_type);
  as_decl(v)->assembler_name = get_identifier("rv");
  as_decl(v)->regdecl = 1;
  testing::internal::CaptureStderr();
  bc_make_decl_rtl(f, nullptr, 1);
  bc_make_decl_rtl(v, nullptr, 1);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("function declared `register'"), std::string::npos) << err;
  EXPECT_NE(err.find("global register variables not supported in the interpreter"),
            std::string::npos)
      << err;
  EXPECT_EQ(errorcount, 2);
  // The variable gets its label in spite of the error, so later uses of it still find a place to
  // refer to.
  EXPECT_TRUE(bc_label_rtx_p(as_decl(v)->rtl));
}

TEST_F(BytecodeExpandTest, IntegersAndAddressesAsData) {
  tree v = variable("v", int_type);
  tree ptr = build_pointer_type(int_type);
  bc_data();
  // The address becomes a relocation for v, and the constant 8 is the addend stored in the slot.
  bc_assemble_integer(build(plus_expr, ptr, build1(addr_expr, ptr, v), cst(8)), 4);
  ASSERT_NE(bc_data_seg->relocs, nullptr);
  EXPECT_STREQ(bc_data_seg->relocs->sym->name, "v");
  EXPECT_EQ(word_at(bc_data_seg, 0), 8);
  // The constructor takes the low word first, but the data holds the high word at 4 and the low
  // word at 8.
  bc_assemble_integer(int_cst(long_long_type, 0x11223344, 0x55667788), 8);
  EXPECT_EQ(word_at(bc_data_seg, 4), 0x55667788); // -meb: the high word first
  EXPECT_EQ(word_at(bc_data_seg, 8), 0x11223344);
  // Two bytes end at 14. Within a word the low byte comes first, so 0x34 is at offset 12.
  bc_assemble_integer(cst(0x1234), 2);
  EXPECT_EQ(bc_data_seg->size, 14);
  EXPECT_EQ(bc_data_seg->data[12], 0x34);
  // A relocation slot is one word, so an address cannot be written as eight bytes, although the
  // same expression was accepted with four.
  EXPECT_DEATH(bc_assemble_integer(build(plus_expr, ptr, build1(addr_expr, ptr, v), cst(8)), 8),
               "");
}

TEST_F(BytecodeExpandTest, AssemblyWritersFillTheSegmentsInstead) {
  data_section();
  assemble_string("ab", 2);
  text_section();
  assemble_zeros(3);
  assemble_name(asm_out_file, "*lab");
  assemble_name(asm_out_file, "plain");
  EXPECT_EQ(text(), "");
  EXPECT_EQ(bc_data_seg->size, 2);
  // Three zeros and one four-byte reference make 7. The name with a star became a relocation,
  // while the plain name added neither bytes nor a record.
  EXPECT_EQ(bc_text_seg->size, 7);
  EXPECT_STREQ(bc_text_seg->relocs->sym->name, "*lab");
  EXPECT_EQ(bc_text_seg->relocs->next, nullptr);
  testing::internal::CaptureStderr();
  assemble_asm(build_string(3, "nop"));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("asm statements not allowed in interpreter"), std::string::npos) << err;
}

} // namespace
