// gen_rtx and its shared objects, pseudo registers, labels and unsharing.
#include "rtl_core_test.h"

#include <string>

namespace {

using Construction = RtlTest;

// The shared table holds -64 to 64 at index value + 64, so 64 is entry 128 and -64 is entry 0. 65
// is just outside, and each request for it makes a new object. That is why pointer comparison
// works for small constants only. The requested mode is dropped, since a CONST_INT is always
// VOIDmode.
TEST_F(Construction, SmallConstIntsAreShared) {
  EXPECT_EQ(gen_rtx(CONST_INT, SImode, 64), const_int_rtx[128]);
  EXPECT_EQ(gen_rtx(CONST_INT, DImode, -64), const_int_rtx[0]);
  rtx big = gen_rtx(CONST_INT, SImode, 65);
  EXPECT_NE(big, gen_rtx(CONST_INT, SImode, 65));
  EXPECT_EQ(big->mode, VOIDmode);
  EXPECT_EQ(intval(big), 65);
  EXPECT_EQ(const0_rtx, const_int_rtx[64]);
  EXPECT_EQ(constm1_rtx, const_int_rtx[63]);
  EXPECT_EQ(const_true_rtx, const1_rtx);
}

// Code may compare these registers by pointer, because gen_rtx hands back the one shared object
// for their number in pointer mode.
TEST_F(Construction, PointerRegistersAreSharedOutsideReload) {
  EXPECT_EQ(gen_rtx(REG, SImode, 29), stack_pointer_rtx);
  EXPECT_EQ(gen_rtx(REG, SImode, 30), frame_pointer_rtx);
  EXPECT_EQ(gen_rtx(REG, SImode, 0), arg_pointer_rtx);
  EXPECT_EQ(hard_frame_pointer_rtx, frame_pointer_rtx);
  EXPECT_EQ(static_chain_incoming_rtx, static_chain_rtx);
  EXPECT_EQ(reg_number(static_chain_rtx), 2);
  EXPECT_EQ(reg_number(pic_offset_table_rtx), 28);
  EXPECT_EQ(struct_value_rtx, nullptr);
  // With 32-bit pointers, DImode is not the mode of the shared object, so a separate register is
  // built.
  rtx di = gen_rtx(REG, DImode, 29);
  EXPECT_NE(di, stack_pointer_rtx);
  EXPECT_EQ(di->mode, DImode);
  // During reload even the pointer-mode request gives a fresh object. The flag is left set, and
  // SetUp clears it for the next test.
  reload_in_progress = 1;
  EXPECT_NE(gen_rtx(REG, SImode, 29), stack_pointer_rtx);
}

TEST_F(Construction, ModesDependOnTargetFlags) {
  EXPECT_EQ(byte_mode, QImode);
  EXPECT_EQ(word_mode, SImode);
  EXPECT_EQ(ptr_mode, SImode);
  EXPECT_EQ(stack_pointer_rtx->mode, SImode);
  // Changing the flags reruns the one-time setup, which makes the shared registers again in the
  // new mode. A pointer saved before this call would no longer be the shared object.
  rtl_test::set_target_flags(0x10000 | 0x2000 | 0x2); // -mgp64 -mlong64
  EXPECT_EQ(word_mode, DImode);
  EXPECT_EQ(ptr_mode, DImode);
  EXPECT_EQ(stack_pointer_rtx->mode, DImode);
  EXPECT_EQ(gen_rtx(REG, DImode, 29), stack_pointer_rtx);
}

// The first index is the value 0, 1 or 2 and the second is the mode. Integer modes reuse the
// shared small constants, float modes have a CONST_DOUBLE, and the complex and block modes checked
// here have null, so a caller must test the entry before using it.
TEST_F(Construction, ConstTinyRtx) {
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(const_tiny_rtx[i][VOIDmode], const_int_rtx[64 + i]);
    EXPECT_EQ(const_tiny_rtx[i][SImode], const_int_rtx[64 + i]);
    EXPECT_EQ(const_tiny_rtx[i][PDImode], const_int_rtx[64 + i]);
    EXPECT_EQ(const_tiny_rtx[i][SCmode], nullptr);
    EXPECT_EQ(const_tiny_rtx[i][BLKmode], nullptr);
    rtx d = const_tiny_rtx[i][DFmode];
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->code, CONST_DOUBLE);
    EXPECT_EQ(d->mode, DFmode);
    // cc0_rtx in the memory slot is also what a constant gets when it is dropped from the chain,
    // so these objects start off the chain.
    EXPECT_EQ(const_double_memory(d), cc0_rtx);
    real_value r = const_double_real_value(d);
    EXPECT_TRUE(real_value_identical(r, i == 0 ? dconst0 : i == 1 ? dconst1 : dconst2));
  }
  // Of the condition-code entries checked, zero has a constant and one has none.
  EXPECT_EQ(const_tiny_rtx[0][CC_FPmode], const0_rtx);
  EXPECT_EQ(const_tiny_rtx[1][CCmode], nullptr);
  // The image of 1.0 in the host's double layout.
  uint32_t w[2];
  real_value_to_words(dconst1, w);
  // The low word comes first. The high word has sign 0 and the biased exponent 1023, which is
  // 0x3ff, followed by a zero fraction.
  EXPECT_EQ(w[0], 0u);
  EXPECT_EQ(w[1], 0x3ff00000u);
}

TEST_F(Construction, GenRtxStoresOperandsInFormatOrder) {
  rtx a = reg(SImode, 80);
  rtx x = gen_rtx(ASM_OPERANDS, VOIDmode, "nop", "=r", 0, nullptr, nullptr, "f.c", 9);
  EXPECT_STREQ(asm_operands_template(x), "nop");
  EXPECT_EQ(asm_operands_source_line(x), 9);
  EXPECT_EQ(asm_operands_input_vec(x), nullptr);
  rtx lr = gen_rtx(LABEL_REF, VOIDmode, gen_label_rtx());
  EXPECT_EQ(xexp(lr, 1), nullptr);            // '0' slots start empty
  rtx e = gen_rtx(EXPR_LIST, VOIDmode, a, 0); // a literal 0 is a null operand
  EXPECT_EQ(xexp(e, 1), nullptr);
  EXPECT_EQ(gen_rtvec(0), nullptr);
}

// The names come from two separate buffers, yet both symbols end up with one stored string. The
// symbol objects stay distinct, so compare names or use rtx_equal_p, not the rtx pointers.
TEST_F(Construction, SymbolNamesAreInterned) {
  std::string name = "counter";
  rtx a = gen_rtx(SYMBOL_REF, SImode, name.c_str());
  std::string again = "counter";
  rtx b = gen_rtx(SYMBOL_REF, SImode, again.c_str());
  EXPECT_NE(a, b);
  EXPECT_EQ(symbol_ref_name(a), symbol_ref_name(b));
  EXPECT_TRUE(rtx_equal_p(a, b));
  EXPECT_FALSE(rtx_equal_p(a, gen_rtx(SYMBOL_REF, SImode, "other")));
}

// A fresh function has 72 registers in use and room for 172, so exactly 100 pseudos, 72 to 171,
// fit. The next one doubles the tables to 344. Growing must carry over the old entries and clear
// the new half, which the last checks read at 72 and 300.
TEST_F(Construction, PseudoRegisterTablesDouble) {
  EXPECT_EQ(max_reg_num(), 72);
  EXPECT_EQ(regno_pointer_flag_length, 172);
  EXPECT_EQ(regno_reg_rtx[69], virtual_stack_vars_rtx);
  EXPECT_EQ(regno_pointer_flag[29], 1);
  EXPECT_EQ(regno_pointer_flag[71], 1);
  EXPECT_EQ(regno_pointer_flag[72], 0);
  rtx first = gen_reg_rtx(SImode);
  mark_reg_pointer(first);
  for (int i = 1; i < 100; i++)
    gen_reg_rtx(SImode);
  EXPECT_EQ(regno_pointer_flag_length, 172);
  rtx r172 = gen_reg_rtx(HImode); // the 101st pseudo
  EXPECT_EQ(reg_number(r172), 172);
  EXPECT_EQ(regno_pointer_flag_length, 344);
  EXPECT_EQ(max_reg_num(), 173);
  EXPECT_EQ(regno_reg_rtx[72], first);
  EXPECT_EQ(regno_reg_rtx[172], r172);
  EXPECT_EQ(regno_pointer_flag[72], 1);
  EXPECT_EQ(regno_pointer_flag[300], 0);
}

// A complex request uses up two register numbers, and the result is not a REG. Callers that expect
// a register number must look at the two halves.
TEST_F(Construction, ComplexPseudoIsAConcatOfTwoPseudos) {
  rtx c = gen_reg_rtx(SCmode);
  ASSERT_EQ(c->code, CONCAT);
  EXPECT_EQ(c->mode, SCmode);
  EXPECT_EQ(xexp(c, 0)->mode, SFmode);
  EXPECT_EQ(reg_number(xexp(c, 0)), 72);
  EXPECT_EQ(reg_number(xexp(c, 1)), 73);
  EXPECT_EQ(max_reg_num(), 74);
  EXPECT_EQ(xexp(gen_reg_rtx(CDImode), 0)->mode, DImode);
}

TEST_F(Construction, LabelsNumberThroughTheUnit) {
  rtx a = gen_label_rtx();
  rtx b = gen_label_rtx();
  EXPECT_EQ(code_label_number(b), code_label_number(a) + 1);
  // A label has uid 0 until it is emitted into the chain.
  EXPECT_EQ(insn_uid(a), 0);
  EXPECT_EQ(code_label_use_count(a), 0);
  int first = get_first_label_num();
  // Starting another function does not restart the label numbers, so labels of different functions
  // cannot clash in one output.
  init_emit();
  EXPECT_EQ(get_first_label_num(), code_label_number(b) + 1);
  EXPECT_GT(get_first_label_num(), first);
  EXPECT_EQ(max_label_num(), label_num);
  // The given last number is reported only until the next label is made; after that the running
  // counter is used again.
  set_new_first_and_last_label_num(3, 9);
  EXPECT_EQ(max_label_num(), 9);
  gen_label_rtx();
  EXPECT_EQ(max_label_num(), label_num);
}

// The first use keeps the original and a later use gets an equal copy, so changing one insn cannot
// change another. A MEM at a constant address is exempt and stays shared.
TEST_F(Construction, UnshareCopiesTheSecondUseOnly) {
  rtx sum = gen_rtx(PLUS, SImode, reg(SImode, 72), cint(4));
  rtx mem = gen_rtx(MEM, SImode, gen_rtx(SYMBOL_REF, SImode, "g"));
  rtx i1 = emit_insn(set(reg(SImode, 73), sum));
  rtx i2 = emit_insn(set(reg(SImode, 74), sum));
  rtx i3 = emit_insn(set(reg(SImode, 75), mem));
  rtx i4 = emit_insn(set(reg(SImode, 76), mem));
  unshare_all_rtl(get_insns());
  EXPECT_EQ(set_src(insn_pattern(i1)), sum);
  EXPECT_NE(set_src(insn_pattern(i2)), sum);
  EXPECT_TRUE(rtx_equal_p(set_src(insn_pattern(i2)), sum));
  EXPECT_EQ(set_src(insn_pattern(i3)), mem);
  EXPECT_EQ(set_src(insn_pattern(i4)), mem);
}

TEST_F(Construction, UnshareOfAVirtualFrameMemUnsharesItsAddressOnce) {
  rtx addr = gen_rtx(PLUS, SImode, virtual_stack_vars_rtx, cint(8));
  rtx mem = gen_rtx(MEM, SImode, addr);
  rtx other = gen_rtx(MEM, SImode, addr); // a second mem sharing the address
  rtx i1 = emit_insn(set(reg(SImode, 73), mem));
  rtx i2 = emit_insn(set(reg(SImode, 74), mem));
  rtx i3 = emit_insn(set(reg(SImode, 75), other));
  unshare_all_rtl(get_insns());
  EXPECT_EQ(set_src(insn_pattern(i1)), mem);
  EXPECT_EQ(set_src(insn_pattern(i2)), mem);
  EXPECT_EQ(set_src(insn_pattern(i3)), other);
  // Both insns keep the one MEM, but its PLUS was already marked as used when the second MEM
  // reached it, so that one received a copy.
  EXPECT_NE(xexp(other, 0), xexp(mem, 0));
}

TEST_F(Construction, ResetUsedFlagsClearsMarksBelowAPattern) {
  rtx sum = gen_rtx(PLUS, SImode, reg(SImode, 72), cint(4));
  rtx pat = set(reg(SImode, 73), gen_rtx(NEG, SImode, sum));
  copy_rtx_if_shared(pat);
  // Unsharing leaves the marks set. If they were not cleared, the next pass would take a first use
  // for a repeated one and copy it.
  EXPECT_TRUE(rtx_visited(sum));
  reset_used_flags(pat);
  EXPECT_FALSE(rtx_visited(pat));
  EXPECT_FALSE(rtx_visited(sum));
}

// init_emit discards the register tables, and restore_reg_data rebuilds them from the insns alone.
// The highest uid found is 40 and the highest register 200, so the next free numbers are 41 and
// 201.
TEST_F(Construction, RestoreRegDataReRegistersPseudos) {
  rtx r90 = reg(SImode, 90);
  rtx r200 = reg(DImode, 200);
  rtx i1 = emit_insn(set(r90, gen_rtx(MEM, SImode, r200)));
  insn_uid(i1) = 40;
  init_emit();
  restore_reg_data(i1);
  EXPECT_EQ(get_max_uid(), 41);
  EXPECT_EQ(max_reg_num(), 201);
  EXPECT_GE(regno_pointer_flag_length, 230);
  EXPECT_EQ(regno_reg_rtx[90], r90);
  EXPECT_EQ(regno_reg_rtx[200], r200);
  // Register 200 is used as the address of the MEM, which marks it as a pointer.
  EXPECT_EQ(regno_pointer_flag[200], 1);
  // Numbers that no insn mentions still need an entry, so the gap between 90 and 200 is filled
  // with word_mode registers.
  ASSERT_NE(regno_reg_rtx[100], nullptr);
  EXPECT_EQ(regno_reg_rtx[100]->mode, word_mode);
  EXPECT_EQ(regno_reg_rtx[69], virtual_stack_vars_rtx);
}

TEST_F(Construction, RestoreRegDataGrowsTheTablesOnlyForARegisterPastTheirEnd) {
  // Register 171 fits the 172 entries of a fresh function; 172 does not.
  rtx last = reg(SImode, 171);
  rtx i1 = emit_insn(set(last, cint(0)));
  init_emit();
  restore_reg_data(i1);
  EXPECT_EQ(max_reg_num(), 172);
  EXPECT_EQ(regno_pointer_flag_length, 172);
  EXPECT_EQ(regno_reg_rtx[171], last);

  rtx past = reg(SImode, 172);
  rtx i2 = emit_insn(set(past, cint(0)));
  init_emit();
  restore_reg_data(i2);
  EXPECT_EQ(max_reg_num(), 173);
  EXPECT_EQ(regno_pointer_flag_length, 344);
  EXPECT_EQ(regno_reg_rtx[172], past);
}

// Swapping the operands of a COMPARE reverses it in place. A bare source a means a compared with
// zero, so it has to become an explicit COMPARE of 0 with a.
TEST_F(Construction, ReverseComparisonSwapsACompare) {
  rtx a = reg(SImode, 72), b = reg(SImode, 73);
  rtx cc = reg(CCmode, 67);
  rtx insn = emit_insn(set(cc, gen_rtx(COMPARE, CCmode, a, b)));
  reverse_comparison(insn);
  EXPECT_EQ(xexp(set_src(insn_pattern(insn)), 0), b);
  rtx insn2 = emit_insn(set(cc, a));
  reverse_comparison(insn2);
  rtx src = set_src(insn_pattern(insn2));
  EXPECT_EQ(src->code, COMPARE);
  EXPECT_EQ(xexp(src, 0), const0_rtx);
  EXPECT_EQ(xexp(src, 1), a);
}

} // namespace
