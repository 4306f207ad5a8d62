// Instantiation of the virtual registers.
#include "base/flags.h"
#include "base/services.h"
#include "expand/function.h"
#include "function-test-support.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "tree/tree.h"

using namespace func_test;

namespace {

// Checks how instantiate_virtual_regs replaces virtual registers by a real base register plus an
// offset, in insns, in register notes and in the homes of declarations. A test builds RTL on a
// virtual register, then calls instantiate(), which runs the pass on fn and its chain and returns
// the result as text. Flags and the outgoing argument size have to be set before that call,
// because offsets and valid addresses depend on them. The expected texts count pseudos from 72, so
// registers taken beforehand would change them.
class VirtualsTest : public FunctionTest {
protected:
  tree fn = nullptr;
  void SetUp() override {
    FunctionTest::SetUp();
    fn = make_function("f", void_type_node, {});
    current_function_decl = fn;
  }
  rtx local(int offset, machine_mode mode = SImode) {
    return gen_rtx(MEM, mode, gen_rtx(PLUS, SImode, virtual_stack_vars_rtx, gen_const_int(offset)));
  }
  std::string instantiate() {
    instantiate_virtual_regs(fn, get_insns());
    return chain_text(get_insns());
  }
};

TEST_F(VirtualsTest, LocalsMoveAboveTheOutgoingArguments) {
  struct {
    int flags;
    int offset;
    const char *want;
  } cases[] = {
      {0, 8, "insn (set (reg:SI 72) (mem:SI (plus:SI (reg:SI 30 $fp) (const_int 24))))\n"},
      {mask_abicalls, 8,
       "insn (set (reg:SI 72) (mem:SI (plus:SI (reg:SI 30 $fp) (const_int 32))))\n"},
      {0, 0, "insn (set (reg:SI 72) (mem:SI (plus:SI (reg:SI 30 $fp) (const_int 16))))\n"},
  };
  for (auto &c : cases) {
    // The fixture is set up again for a row so that its chain starts empty and its first pseudo is
    // 72, as the expected texts require. The settings of the row have to come after this.
    SetUp();
    target_flags = c.flags;
    current_function_outgoing_args_size = 16;
    // A zero offset is built as the bare register, not as a sum with zero. The 16 bytes of
    // outgoing arguments turn 8 into 24 and 0 into 16; mask_abicalls adds 8 more, which gives 32.
    rtx addr = c.offset ? gen_rtx(PLUS, SImode, virtual_stack_vars_rtx, gen_const_int(c.offset))
                        : virtual_stack_vars_rtx;
    emit_insn(gen_rtx(SET, VOIDmode, gen_reg_rtx(SImode), gen_rtx(MEM, SImode, addr)));
    EXPECT_EQ(instantiate(), c.want);
  }
}

TEST_F(VirtualsTest, OtherVirtualRegisters) {
  current_function_outgoing_args_size = 16;
  rtx r = gen_reg_rtx(SImode);
  emit_insn(gen_rtx(SET, VOIDmode, r, virtual_stack_dynamic_rtx));
  emit_insn(gen_rtx(SET, VOIDmode, r, virtual_outgoing_args_rtx));
  emit_insn(gen_rtx(
      SET, VOIDmode, r,
      gen_rtx(MEM, SImode, gen_rtx(PLUS, SImode, virtual_incoming_args_rtx, gen_const_int(4)))));
  // Dynamic space begins above the 16 bytes of outgoing arguments, hence sp + 16, while the
  // outgoing area begins at sp and needs no sum.
  EXPECT_EQ(instantiate(),
            "insn (set (reg:SI 72) (plus:SI (reg:SI 29 sp) (const_int 16)))\n"
            "insn (set (reg:SI 72) (reg:SI 29 sp))\n"
            "insn (set (reg:SI 72) (mem:SI (plus:SI (reg:SI 0 $0) (const_int 4))))\n");
}

TEST_F(VirtualsTest, OffsetBeyondSixteenBitsIsComputedIntoARegister) {
  // Under the strict address rule only 16-bit displacements are valid.
  target_flags = mask_debug_a;
  current_function_outgoing_args_size = 16;
  // 40000 + 16 = 40016 exceeds 32767, the largest signed 16-bit displacement, so the address has
  // to be computed by insns placed ahead of the load.
  emit_insn(gen_rtx(SET, VOIDmode, gen_reg_rtx(SImode), local(40000)));
  // Register 73 was tried for the displacement alone, which the target's
  // addresses (no register plus register) refuse; the sum is then computed,
  // the displacement (too wide for an add immediate) loaded first.
  EXPECT_EQ(instantiate(), "insn (set (reg:SI 75) (const_int 40016))\n"
                           "insn (set (reg:SI 74) (plus:SI (reg:SI 30 $fp) (reg:SI 75)))\n"
                           "insn (set (reg:SI 72) (mem:SI (reg:SI 74)))\n");
}

TEST_F(VirtualsTest, SharedMemIsRewrittenOnce) {
  rtx m = local(8);
  rtx r = gen_reg_rtx(SImode);
  emit_insn(gen_rtx(SET, VOIDmode, r, m));
  emit_insn(gen_rtx(SET, VOIDmode, m, r));
  EXPECT_EQ(instantiate(),
            "insn (set (reg:SI 72) (mem:SI (plus:SI (reg:SI 30 $fp) (const_int 8))))\n"
            "insn (set (mem:SI (plus:SI (reg:SI 30 $fp) (const_int 8))) (reg:SI 72))\n");
  // This compares pointers: both insns must still hold the same mem object, not two equal copies.
  EXPECT_EQ(set_src(insn_pattern(get_insns())), set_dest(insn_pattern(get_last_insn())));
}

TEST_F(VirtualsTest, LargeOffsetsAreValidUnderTheDefaultAddressRule) {
  emit_insn(gen_rtx(SET, VOIDmode, gen_reg_rtx(SImode), local(40000)));
  EXPECT_EQ(instantiate(),
            "insn (set (reg:SI 72) (mem:SI (plus:SI (reg:SI 30 $fp) (const_int 40000))))\n");
}

TEST_F(VirtualsTest, NotesAreRewrittenWithoutChecks) {
  target_flags = mask_debug_a;
  rtx insn = emit_insn(gen_rtx(SET, VOIDmode, gen_reg_rtx(SImode), const0_rtx));
  // The mode field of an EXPR_LIST carries the kind of note, hence the cast. The wide offset stays
  // inside the note and no insn is added to compute it.
  insn_reg_note_list(insn) =
      gen_rtx(EXPR_LIST, static_cast<machine_mode>(REG_EQUIV), local(40000), nullptr);
  EXPECT_EQ(instantiate(), "insn (set (reg:SI 72) (const_int 0)) "
                           "[REG_EQUIV (mem:SI (plus:SI (reg:SI 30 $fp) (const_int 40000)))]\n");
}

TEST_F(VirtualsTest, DeclarationHomes) {
  target_flags = mask_debug_a;
  tree parm = make_node(parm_decl);
  parm->type = int_type;
  as_decl(parm)->rtl =
      gen_rtx(MEM, SImode, gen_rtx(PLUS, SImode, virtual_incoming_args_rtx, gen_const_int(16)));
  as_decl(parm)->incoming_rtl = gen_rtx(MEM, SImode, virtual_incoming_args_rtx);
  // The pass reaches the homes through fn: parameters from its arguments, locals from the block in
  // initial. Both links have to exist before instantiate() runs.
  as_decl(fn)->arguments = parm;
  tree var = make_node(var_decl);
  var->type = int_type;
  as_decl(var)->rtl = local(40000);
  tree block = make_node(tree_code::block);
  as_block(block)->vars = var;
  as_decl(fn)->initial = block;
  instantiate();
  EXPECT_EQ(rtx_text(as_decl(parm)->rtl), "(mem:SI (plus:SI (reg:SI 0 $0) (const_int 16)))");
  EXPECT_EQ(rtx_text(as_decl(parm)->incoming_rtl), "(mem:SI (reg:SI 0 $0))");
  EXPECT_EQ(rtx_text(as_decl(var)->rtl), "(mem:SI (plus:SI (reg:SI 30 $fp) (const_int 40000)))")
      << "an address that is valid for no mode is still instantiated by the second pass";
}

} // namespace
