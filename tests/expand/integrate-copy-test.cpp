// Copying RTL through an integration map and substituting the known
// constants into the copies: renaming of pseudos and labels, the callee's
// frame area, the call site's value register, mem flags, shared asm
// vectors; folding, recorded sets, aged and permanent equivalences, the
// direction of a copied jump, swapped operands, stores that forget values,
// global register variables and addresses that a substitution would spoil;
// and the refusal of a call whose arguments do not fit the parameters.
#include <string>

#include <gtest/gtest.h>

#include "base/flags.h"
#include "expand/function.h"
#include "expand/integrate.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "stmt-test-support.h"
#include "target/recog.h"
#include "tree/tree.h"

namespace {

using stmt_test::dump_line;
using stmt_test::StmtTest;

// Exercises the two halves of RTL copying: copy_rtx_and_substitute renames registers, labels and
// frame references through an integration map, and try_constants replaces registers of a copied
// insn by values known to the map. The map is the shared state: reg_table and label_table hold the
// renamings, const_equiv_map and age_map hold a value and its age under the same register number,
// and pc_set_value reports the direction of a jump. SetUp makes a fresh map with its tables sized
// before use. Tests prepare entries, run one step and compare the dumped pattern or the entries
// left behind.
struct IntegrateCopyTest : StmtTest {
  integration_map map;

  void SetUp() override {
    StmtTest::SetUp();
    optimize = 1;
    map = integration_map{};
    // Register numbers used as indexes must stay below these sizes. The equivalence tables are
    // larger than the renaming table because they are also indexed by the new pseudos that copying
    // makes.
    map.reg_table.reset(160);
    map.insn_table.reset(64);
    map.reset_equivalences(200);
  }

  rtx reg(int regno, machine_mode mode = SImode) { return gen_rtx(REG, mode, regno); }
  rtx set(rtx dest, rtx src) { return gen_rtx(SET, VOIDmode, dest, src); }
  rtx plus(rtx a, rtx b) { return gen_rtx(PLUS, SImode, a, b); }
  rtx cint(int v) { return gen_const_int(v); }
  void equiv(int regno, rtx value, uint32_t age) {
    map.const_equiv_map[static_cast<size_t>(regno)] = value;
    map.age_map[static_cast<size_t>(regno)] = age;
  }
  // The pattern of a new insn after try_constants.
  std::string substituted(rtx pattern) {
    rtx insn = emit_insn(pattern);
    try_constants(insn, &map);
    return dump_line(insn_pattern(insn));
  }
};

TEST_F(IntegrateCopyTest, AFoldedSumIsRecordedUntilTheNextLabel) {
  // A permanent equivalence outlives labels, whereas a value recorded from a set counts only while
  // its age matches current_age. Here 3 + 4 folds to 7, and 7 is recorded for register 90 at the
  // current age.
  map.set_permanent_equivalence(80, cint(3));
  EXPECT_EQ(substituted(set(reg(90), plus(reg(80), cint(4)))), "(set (reg:SI 90) (const_int 7))");
  ASSERT_NE(map.const_equiv_map[90], nullptr);
  EXPECT_EQ(dump_line(map.const_equiv_map[90]), "(const_int 7)");
  EXPECT_EQ(map.age_map[90], map.current_age);
  // Register 90 becomes 7 in the first operand, and the constant then moves behind register 92,
  // the order expected of a sum.
  EXPECT_EQ(substituted(set(reg(91), plus(reg(90), reg(92)))),
            "(set (reg:SI 91) (plus:SI (reg:SI 92) (const_int 7)))");

  // A copied label ages the recorded value; the parameter's stays.
  map.current_age++;
  EXPECT_EQ(substituted(set(reg(93), plus(reg(90), reg(80)))),
            "(set (reg:SI 93) (plus:SI (reg:SI 90) (const_int 3)))");
}

TEST_F(IntegrateCopyTest, ASetIsRecordedEvenWhenTheChangedInsnIsRefused) {
  map.set_permanent_equivalence(80, cint(3));
  rtx pattern = gen_rtx(PARALLEL, VOIDmode,
                        gen_rtvec(2, set(reg(90), plus(reg(80), cint(4))), set(reg(91), reg(92))));
  // The text is taken before the pass runs, so that a rewrite of the pattern in place could not
  // alter both sides of the comparison.
  std::string before = dump_line(pattern);
  EXPECT_EQ(substituted(pattern), before);
  // Register 90 holds 3 + 4 = 7 whether the insn spells out the sum or the constant, so the value
  // may be recorded although the rewritten PARALLEL was refused.
  ASSERT_NE(map.const_equiv_map[90], nullptr);
  EXPECT_EQ(dump_line(map.const_equiv_map[90]), "(const_int 7)");
}

TEST_F(IntegrateCopyTest, AConditionalJumpOnAKnownValueGivesItsDirection) {
  rtx label = gen_label_rtx();
  // Emits a jump to label if register 80 equals 3, with value as the known content of register 80.
  // The value 3 makes the condition true and leaves the LABEL_REF; 4 makes it false and leaves pc,
  // which means falling through.
  auto jump_on = [&](int value) {
    map.set_permanent_equivalence(80, cint(value));
    rtx cond = gen_rtx(EQ, VOIDmode, reg(80), cint(3));
    rtx jump = emit_jump_insn(set(pc_rtx, gen_rtx(IF_THEN_ELSE, VOIDmode, cond,
                                                  gen_rtx(LABEL_REF, VOIDmode, label), pc_rtx)));
    try_constants(jump, &map);
    return jump;
  };
  rtx taken = jump_on(3);
  ASSERT_NE(map.pc_set_value, nullptr);
  EXPECT_EQ(map.pc_set_value->code, LABEL_REF);
  EXPECT_EQ(label_ref_label(map.pc_set_value), label);
  EXPECT_EQ(set_src(insn_pattern(taken))->code, LABEL_REF);

  rtx not_taken = jump_on(4);
  EXPECT_EQ(map.pc_set_value, pc_rtx);
  // (set (pc) (pc)) is no insn: the jump stays as copied, for the caller to
  // delete.
  EXPECT_EQ(set_src(insn_pattern(not_taken))->code, IF_THEN_ELSE);

  // A jump on an unknown value tells nothing.
  rtx cond = gen_rtx(EQ, VOIDmode, reg(81), cint(3));
  rtx unknown = emit_jump_insn(set(
      pc_rtx, gen_rtx(IF_THEN_ELSE, VOIDmode, cond, gen_rtx(LABEL_REF, VOIDmode, label), pc_rtx)));
  try_constants(unknown, &map);
  // The jump before left pc_rtx in this field, so null also shows that try_constants clears it for
  // a new insn. Null means an unknown direction and must not be read as falling through.
  EXPECT_EQ(map.pc_set_value, nullptr);
}

TEST_F(IntegrateCopyTest, AConstantFirstOperandIsSwappedBehind) {
  // Register 80 has no known value here, so the swap happens without any substitution.
  EXPECT_EQ(substituted(set(reg(90), plus(cint(4), reg(80)))),
            "(set (reg:SI 90) (plus:SI (reg:SI 80) (const_int 4)))");
}

TEST_F(IntegrateCopyTest, StoresForgetTheValuesOfEveryRegisterTheyChange) {
  for (int r : {4, 5, 6, 90})
    map.set_permanent_equivalence(r, cint(r));
  // A DImode value fills two 32-bit registers, so the store to register 4 also changes register 5.
  // Register 6 lies beyond it and keeps its value.
  substituted(set(reg(4, DImode), reg(100, DImode)));
  EXPECT_EQ(map.const_equiv_map[4], nullptr);
  EXPECT_EQ(map.const_equiv_map[5], nullptr);
  EXPECT_NE(map.const_equiv_map[6], nullptr);
  // A CLOBBER leaves the register with an undefined content, so it has to drop the old value just
  // as a store does.
  substituted(gen_rtx(CLOBBER, VOIDmode, reg(90)));
  EXPECT_EQ(map.const_equiv_map[90], nullptr);
  // A store of an unknown value records nothing.
  substituted(set(reg(90), reg(101)));
  EXPECT_EQ(map.const_equiv_map[90], nullptr);
  // A call clears the hard registers' values, which the caller does; the
  // mark of a copied call's value register goes with the store.
}

TEST_F(IntegrateCopyTest, AGlobalRegisterVariableKeepsItsRegister) {
  // The user variable flag on a hard register marks the global variable. Register 17 has a known
  // value too but lacks the flag, and so becomes 6 while register 16 stays.
  rtx global = reg(16);
  set_reg_user_variable(global, true);
  map.set_permanent_equivalence(16, cint(5));
  map.set_permanent_equivalence(17, cint(6));
  EXPECT_EQ(substituted(set(reg(90), plus(global, reg(17)))),
            "(set (reg:SI 90) (plus:SI (reg/v:SI 16 s0) (const_int 6)))");
}

TEST_F(IntegrateCopyTest, AnAddressSpoiledBySubstitutionKeepsItsRegister) {
  // sp + fp + 4 is no address: that mem keeps reg 81 while reg 80 still
  // becomes its constant.
  map.set_permanent_equivalence(81, plus(stack_pointer_rtx, hard_frame_pointer_rtx));
  map.set_permanent_equivalence(80, cint(9));
  // This insn only serves as the owner of the changes; x is not part of its pattern. The call to
  // subst_constants is made directly because x alone is no insn that try_constants could take.
  rtx insn = emit_insn(set(reg(90), reg(91)));
  rtx x = plus(gen_rtx(MEM, SImode, plus(reg(81), cint(4))), reg(80));
  subst_constants(&x, insn, &map);
  EXPECT_EQ(dump_line(x), "(plus:SI (mem:SI (plus:SI (reg:SI 81) (const_int 4))) (const_int 9))");
  // Withdraws the changes still pending from subst_constants, so that they do not join the group
  // of the next substitution.
  cancel_changes(0);

  // A load through a valid address takes the substitution.
  map.set_permanent_equivalence(81, plus(stack_pointer_rtx, cint(16)));
  // The new equivalence replaces the earlier one for register 81. The offsets combine, 16 + 4 =
  // 20, which leaves one register plus a constant, a valid address.
  EXPECT_EQ(substituted(set(reg(90), gen_rtx(MEM, SImode, plus(reg(81), cint(4))))),
            "(set (reg:SI 90) (mem:SI (plus:SI (reg:SI 29 sp) (const_int 20))))");
}

TEST_F(IntegrateCopyTest, SubstitutionWithoutAnInsnKeepsEveryChange) {
  map.set_permanent_equivalence(81, cint(0x12345678));
  rtx x = gen_rtx(MEM, SImode, plus(reg(81), cint(4)));
  // Without an insn there is no pattern to recognize, so even a full 32-bit constant address is
  // kept. 0x12345678 is 305419896, and adding 4 gives 305419900.
  subst_constants(&x, nullptr, &map);
  apply_change_group();
  EXPECT_EQ(dump_line(x), "(mem:SI (const_int 305419900))");
}

TEST_F(IntegrateCopyTest, PseudosAreRenamedOnceWithTheirFlags) {
  rtx old_reg = reg(100);
  set_reg_user_variable(old_reg, true);
  rtx first = copy_rtx_and_substitute(plus(old_reg, reg(101)), &map);
  rtx second = copy_rtx_and_substitute(reg(100), &map);
  // The first copy enters the new pseudo in reg_table and the second finds it there, so the two
  // results are the same object. A fresh pseudo for each use would separate the uses of one
  // variable.
  EXPECT_EQ(xexp(first, 0), second);
  EXPECT_NE(reg_number(second), 100);
  EXPECT_TRUE(reg_user_variable(second));
  EXPECT_FALSE(reg_user_variable(xexp(first, 1)));
  EXPECT_NE(xexp(first, 1), second);
  // Hard registers stay themselves.
  rtx hard = reg(29);
  EXPECT_EQ(copy_rtx_and_substitute(hard, &map), hard);
}

TEST_F(IntegrateCopyTest, TheCalleeFrameIsSetUpBeforeTheBinding) {
  tree fn = start_function(int_type, {});
  as_decl(fn)->frame_size = 16;
  as_decl(fn)->saved_insns = gen_inline_header_rtx(nullptr, nullptr, 1, 1, 72, 72, 8, 0, nullptr,
                                                   nullptr, 0, 0, rtvec_alloc(0), nullptr);
  map.callee_decl = fn;
  map.inlining = 1;
  // The callee's area has to start behind these 8 bytes, which is why the recorded address below
  // is register 69 plus 8.
  frame_offset = 8; // the caller's own locals come first
  rtx anchor = emit_note(nullptr, NOTE_INSN_DELETED);
  // Marks where set-up insns go. The binding is emitted after this note, yet the set-up found
  // later during copying must precede it, since copied insns may need the area's address.
  map.insn_before_copy = anchor;
  rtx binding = emit_insn(set(reg(120), cint(1)));

  rtx address = gen_rtx(MEM, SImode, plus(virtual_stack_vars_rtx, cint(4)));
  rtx copy = copy_rtx_and_substitute(address, &map);
  rtx area = xexp(mem_address(copy), 0);
  ASSERT_EQ(area->code, REG);
  // The set-up lies between the anchor and the binding.
  rtx setup = insn_next(anchor);
  ASSERT_NE(setup, binding);
  EXPECT_EQ(set_dest(insn_pattern(setup)), area);
  EXPECT_EQ(insn_next(setup), binding);
  size_t n = static_cast<size_t>(reg_number(area));
  ASSERT_NE(map.const_equiv_map[n], nullptr);
  // The greatest age marks the equivalence as permanent: the address of the area stays the same
  // throughout the copy, whatever labels are passed.
  EXPECT_EQ(map.age_map[n], UINT32_MAX);
  EXPECT_EQ(dump_line(map.const_equiv_map[n]), "(plus:SI (reg:SI 69) (const_int 8))");

  // Later references reuse the register; the argument area is another one.
  EXPECT_EQ(copy_rtx_and_substitute(virtual_stack_vars_rtx, &map), area);
  rtx args = copy_rtx_and_substitute(virtual_incoming_args_rtx, &map);
  EXPECT_NE(args, area);
  EXPECT_EQ(args->code, REG);
}

TEST_F(IntegrateCopyTest, TheReturnRegisterBecomesTheCallSitesTarget) {
  rtx value_reg = reg(2);
  set_reg_function_value(value_reg, true);
  // Without a result_target even a marked return register is left as it is.
  EXPECT_EQ(copy_rtx_and_substitute(value_reg, &map), value_reg);
  rtx target = gen_reg_rtx(QImode);
  map.result_target = target;
  rtx copy = copy_rtx_and_substitute(set(value_reg, reg(100)), &map);
  rtx dest = set_dest(copy);
  // The store is in SImode but the target is a QImode pseudo, so the copy wraps the target in a
  // SUBREG to keep the mode of the set. With equal modes, as tested next, the target is used
  // directly.
  ASSERT_EQ(dest->code, SUBREG);
  EXPECT_EQ(subreg_reg(dest), target);
  EXPECT_EQ(get_mode(dest), SImode);
  rtx same_mode = gen_reg_rtx(SImode);
  map.result_target = same_mode;
  EXPECT_EQ(copy_rtx_and_substitute(value_reg, &map), same_mode);
  // The same hard register without the mark is no return value.
  rtx plain = reg(2);
  EXPECT_EQ(copy_rtx_and_substitute(plain, &map), plain);
}

TEST_F(IntegrateCopyTest, ReadonlyMemsStayReadonlyOnlyWhenUnrolling) {
  rtx mem = gen_rtx(MEM, SImode, reg(29));
  set_mem_readonly(mem, true);
  set_mem_volatile(mem, true);
  map.inlining = 0;
  rtx kept = copy_rtx_and_substitute(mem, &map);
  // A new mem is made although register 29 stays itself, so flags changed on the copy do not reach
  // the original.
  EXPECT_NE(kept, mem);
  EXPECT_TRUE(mem_readonly(kept));
  EXPECT_TRUE(mem_volatile(kept));
  map.inlining = 1;
  rtx dropped = copy_rtx_and_substitute(mem, &map);
  // With inlining set, the read-only mark is dropped, since it held within the callee and need not
  // hold in the function that receives the body. The volatile mark has to survive in both cases,
  // or accesses could be merged or removed.
  EXPECT_FALSE(mem_readonly(dropped));
  EXPECT_TRUE(mem_volatile(dropped));
}

TEST_F(IntegrateCopyTest, LabelsAreRenamedAndNonLocalOnesKept) {
  rtx inner = gen_label_rtx();
  rtx outside = gen_label_rtx();
  rtx renamed = gen_label_rtx();
  // The table is indexed by label number minus this base, so its single entry belongs to inner.
  // The label outside was made later and has no entry.
  map.label_table_base = code_label_number(inner);
  map.label_table.reset(1);
  map.label_table[0] = renamed;
  set_label_preserved(inner, true);
  EXPECT_EQ(copy_rtx_and_substitute(inner, &map), renamed);
  EXPECT_TRUE(label_preserved(renamed));
  rtx ref = copy_rtx_and_substitute(gen_rtx(LABEL_REF, VOIDmode, inner), &map);
  EXPECT_EQ(label_ref_label(ref), renamed);

  // A non-local jump to a label of another function stays non-local; one
  // that lands in this function counts as a call.
  rtx foreign = gen_rtx(CODE_LABEL, VOIDmode, 0, nullptr, nullptr, max_label_num() + 5, nullptr);
  rtx far = gen_rtx(LABEL_REF, VOIDmode, foreign);
  set_label_ref_nonlocal(far, true);
  int calls = function_call_count;
  rtx far_copy = copy_rtx_and_substitute(far, &map);
  EXPECT_EQ(label_ref_label(far_copy), foreign);
  EXPECT_TRUE(label_ref_nonlocal(far_copy));
  EXPECT_EQ(function_call_count, calls);
  rtx near = gen_rtx(LABEL_REF, VOIDmode, outside);
  set_label_ref_nonlocal(near, true);
  rtx near_copy = copy_rtx_and_substitute(near, &map);
  // The reference was marked non-local, so its label is kept and not looked up in the table. As
  // the label lies in the current function, the copy loses the mark and function_call_count rises
  // by one.
  EXPECT_EQ(label_ref_label(near_copy), outside);
  EXPECT_FALSE(label_ref_nonlocal(near_copy));
  EXPECT_EQ(function_call_count, calls + 1);
}

TEST_F(IntegrateCopyTest, TheAsmOperandsOfOneInsnShareTheirInputs) {
  rtvec inputs = gen_rtvec(1, reg(100));
  rtvec constraints = gen_rtvec(1, gen_rtx(ASM_INPUT, SImode, "r"));
  rtx first = gen_rtx(ASM_OPERANDS, SImode, "foo %0,%1,%2", "=r", 0, inputs, constraints, "t.c", 3);
  rtx second =
      gen_rtx(ASM_OPERANDS, SImode, "foo %0,%1,%2", "=r", 1, inputs, constraints, "t.c", 3);
  rtx pattern =
      gen_rtx(PARALLEL, VOIDmode, gen_rtvec(2, set(reg(101), first), set(reg(102), second)));
  rtx copy = copy_rtx_and_substitute(pattern, &map);
  rtx a = set_src(xvecexp(copy, 0, 0));
  rtx b = set_src(xvecexp(copy, 0, 1));
  EXPECT_NE(asm_operands_input_vec(a), inputs);
  // The operands of one asm are tied together by sharing the same vectors, so the copies must
  // share too. The second operand therefore reuses the vectors made for the first, and just its
  // output index differs.
  EXPECT_EQ(asm_operands_input_vec(a), asm_operands_input_vec(b));
  EXPECT_EQ(asm_operands_input_constraint_vec(a), asm_operands_input_constraint_vec(b));
  EXPECT_EQ(asm_operands_output_idx(b), 1);
  // The vector is new and its element is copied as well: register 100 inside it has been renamed.
  EXPECT_NE(rtvec_elem(asm_operands_input_vec(a), 0), rtvec_elem(inputs, 0));
}

TEST_F(IntegrateCopyTest, SubregsOfCopiesFoldTheirWords) {
  // Register 100 maps to word 1 of a DImode pseudo. Taking word 0 of that gives word 1 + 0 = 1 of
  // the pseudo, so the copy is one SUBREG and not a SUBREG inside another.
  map.reg_table[100] = gen_rtx(SUBREG, SImode, gen_reg_rtx(DImode), 1);
  rtx copy = copy_rtx_and_substitute(gen_rtx(SUBREG, HImode, reg(100), 0), &map);
  ASSERT_EQ(copy->code, SUBREG);
  EXPECT_EQ(subreg_word(copy), 1);
  EXPECT_EQ(get_mode(subreg_reg(copy)), DImode);

  rtx real = gen_reg_rtx(SFmode);
  rtx imag = gen_reg_rtx(SFmode);
  // A complex value may live in two separate registers. Word 0 then selects the real part and word
  // 1 the imaginary part, and the part itself is returned without a SUBREG.
  map.reg_table[101] = gen_rtx(CONCAT, SCmode, real, imag);
  EXPECT_EQ(copy_rtx_and_substitute(gen_rtx(SUBREG, SFmode, reg(101, SCmode), 0), &map), real);
  EXPECT_EQ(copy_rtx_and_substitute(gen_rtx(SUBREG, SFmode, reg(101, SCmode), 1), &map), imag);
}

TEST_F(IntegrateCopyTest, ACallKeepsNoFlagOfItsAddress) {
  rtx address = gen_rtx(MEM, SImode, reg(100));
  set_mem_volatile(address, true);
  rtx call = gen_rtx(CALL, VOIDmode, address, cint(16));
  rtx copy = copy_rtx_and_substitute(call, &map);
  ASSERT_EQ(copy->code, CALL);
  EXPECT_FALSE(mem_volatile(xexp(copy, 0)));
  // The address inside the mem is still renamed; only the flags of the mem are left behind.
  EXPECT_EQ(xexp(xexp(copy, 0), 0), map.reg_table[100]);
}

} // namespace

namespace {

using stmt_test::StmtTest;

// Covers the check that expand_inline_function makes on its arguments before it emits anything,
// using the plain statement fixture because no integration map is needed by the caller.
struct IntegrateRefusalTest : StmtTest {};

TEST_F(IntegrateRefusalTest, ArgumentsThatDoNotFitAreRefusedBeforeAnythingIsEmitted) {
  tree a = build_decl(parm_decl, get_identifier("a"), int_type);
  tree b = build_decl(parm_decl, get_identifier("b"), int_type);
  for (tree p : {a, b}) {
    // For a parameter, initial holds the type in which the argument is passed, and this is what
    // the argument's type is measured against.
    as_decl(p)->initial = int_type;
    as_decl(p)->rtl = gen_reg_rtx(SImode);
  }
  tree fn = start_function(int_type, {a, b});
  as_decl(fn)->saved_insns =
      gen_inline_header_rtx(nullptr, nullptr, 1, 1, 74, 74, 0, 0, nullptr, nullptr, 0, 0,
                            gen_rtvec(2, as_decl(a)->rtl, as_decl(b)->rtl), nullptr);
  rtx last = emit_note(nullptr, NOTE_INSN_DELETED);
  int regs = max_reg_num();
  // Refusal is reported as the pointer value -1, so it has to be told apart from null as well as
  // from a real result.
  rtx refused = reinterpret_cast<rtx>(static_cast<intptr_t>(-1));

  // Two int parameters are expected. The first row passes one argument, the second passes a char
  // where the second int belongs.
  struct row {
    const char *what;
    tree args;
  } rows[] = {
      {"too few", tree_cons(nullptr, cst(1), nullptr)},
      {"a narrower argument",
       tree_cons(nullptr, cst(1), tree_cons(nullptr, cst(2, char_type), nullptr))},
  };
  for (const row &r : rows) {
    EXPECT_EQ(expand_inline_function(fn, r.args, nullptr, 0, int_type, nullptr), refused) << r.what;
    // The last insn and the next register number must be unchanged, so that a caller can still
    // expand an ordinary call with nothing to undo. This also lets the rows share one setup.
    EXPECT_EQ(get_last_insn(), last) << r.what;
    EXPECT_EQ(max_reg_num(), regs) << r.what;
  }
}

} // namespace
