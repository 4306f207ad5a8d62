// Variables moved into the stack after insns used them in registers, and
// the static chain and trampolines.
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

// Checks what happens when a variable that insns already use in a register has to live in memory,
// and how nested functions reach their parent's frame. A typical test emits insns on a pseudo
// register, calls put_var_into_stack and compares the rewritten chain as text. SetUp makes f the
// current function, and variables are created as belonging to it, which decides whose frame
// receives the slot once a nested function is being compiled. In the expected texts registers 68
// and 69 are the virtual bases of the incoming arguments and of the locals.
class FixupTest : public FunctionTest {
protected:
  tree fn = nullptr;
  void SetUp() override {
    FunctionTest::SetUp();
    fn = make_function("f", void_type_node, {});
    current_function_decl = fn;
    // Register numbers follow from this start: a test's first pseudo is 72 and the next 73, and
    // those made by the fixups begin at 74. An extra gen_reg_rtx in a test shifts the numbers in
    // its expected text.
    init_function_start(fn, "input.c", 1);
  }
  tree variable(tree type, rtx rtl) {
    tree v = make_node(var_decl);
    v->type = type;
    as_decl(v)->mode = as_type(type)->mode;
    as_decl(v)->rtl = rtl;
    // The context marks the variable as f's even while another function is current; the nested
    // tests depend on it.
    as_decl(v)->context = fn;
    return v;
  }
  rtx set(rtx d, rtx s) { return emit_insn(gen_rtx(SET, VOIDmode, d, s)); }
};

TEST_F(FixupTest, EveryUseOfTheRegisterNowNamesTheSlot) {
  // Remembers the last insn before the test's own, so that the comparison starts at the first insn
  // emitted below.
  rtx first = get_last_insn();
  rtx r = gen_reg_rtx(SImode);
  rtx other = gen_reg_rtx(SImode);
  set(r, gen_const_int(5));
  set(other, gen_rtx(PLUS, SImode, r, const1_rtx));
  set(r, gen_rtx(PLUS, SImode, r, const1_rtx));
  set(other, r);
  tree v = variable(int_type, r);
  put_var_into_stack(v);
  EXPECT_EQ(rtx_text(as_decl(v)->rtl), "(mem:SI (reg:SI 69))");
  // The change is made in place, so each expression that shares r turns into a memory reference at
  // once. Insns such as an addition with a memory operand are then no longer valid and have to be
  // split.
  EXPECT_EQ(as_decl(v)->rtl, r) << "the register rtx itself became the mem";
  EXPECT_EQ(chain_text(insn_next(first)),
            // A constant store goes through a register.
            "insn (set (reg:SI 74) (const_int 5))\n"
            "insn (set (mem:SI (reg:SI 69)) (reg:SI 74))\n"
            // An addition from memory is a load and an addition.
            "insn (set (reg:SI 75) (mem:SI (reg:SI 69)))\n"
            "insn (set (reg:SI 73) (plus:SI (reg:SI 75) (const_int 1)))\n"
            // An addition in memory: a load, the addition into another
            // register, and a store.
            "insn (set (reg:SI 77) (mem:SI (reg:SI 69)))\n"
            "insn (set (reg:SI 76) (plus:SI (reg:SI 77) (const_int 1)))\n"
            "insn (set (mem:SI (reg:SI 69)) (reg:SI 76))\n"
            // A plain copy stays one insn.
            "insn (set (reg:SI 73) (mem:SI (reg:SI 69)))\n");
}

TEST_F(FixupTest, ByteBitFieldOfAMovedVariableBecomesAByteAccess) {
  struct {
    // The field is bits 8 to 15 counted from the low end, which is byte 8 / 8 = 1 in little-endian
    // order and 3 - 1 = 2 in big-endian order.
    int flags;
    const char *byte;
  } cases[] = {{mask_big_endian, "(mem:QI (plus:SI (reg:SI 69) (const_int 2)))"},
               {0, "(mem:QI (plus:SI (reg:SI 69) (const_int 1)))"}};
  for (auto &c : cases) {
    // Running SetUp again for each row restarts the register numbers, so both rows can expect 73
    // and 74.
    SetUp();
    target_flags = c.flags;
    rtx first = get_last_insn();
    rtx r = gen_reg_rtx(SImode);
    rtx dest = gen_reg_rtx(SImode);
    set(dest, gen_rtx(ZERO_EXTRACT, SImode, r, gen_const_int(8), gen_const_int(8)));
    put_var_into_stack(variable(int_type, r));
    std::string t = chain_text(insn_next(first));
    EXPECT_EQ(t, std::string("insn (set (reg:SI 74) (zero_extend:SI ") + c.byte + "))\n" +
                     "insn (set (reg:SI 73) (reg:SI 74))\n");
  }
}

TEST_F(FixupTest, ParameterWithAStackHomeReusesIt) {
  rtx r = gen_reg_rtx(SImode);
  rtx home =
      gen_rtx(MEM, SImode, gen_rtx(PLUS, SImode, virtual_incoming_args_rtx, gen_const_int(16)));
  // The table is indexed by register number; 80 entries cover r, which is 72, and the null ones
  // mean no stack home.
  parm_reg_stack_loc = static_cast<rtx *>(xmalloc(80 * sizeof(rtx)));
  for (int i = 0; i < 80; i++)
    parm_reg_stack_loc[i] = nullptr;
  parm_reg_stack_loc[reg_number(r)] = home;
  max_parm_reg = 80;
  rtx load = set(r, home);
  // Marks the load as part of the entry code that copies parameters into registers.
  last_parm_insn = load;
  tree p = variable(int_type, r);
  p->code = parm_decl;
  put_var_into_stack(p);
  EXPECT_EQ(rtx_text(r), "(mem:SI (plus:SI (reg:SI 68) (const_int 16)))");
  // Once r is the home itself, the load would copy that memory onto itself.
  EXPECT_EQ(get_code(load), NOTE) << "the entry load from its own home is gone";
  // No new slot was taken from the frame.
  EXPECT_EQ(frame_offset, 0);
  std::free(parm_reg_stack_loc);
  parm_reg_stack_loc = nullptr;
}

TEST_F(FixupTest, ComplexVariableTakesTwoConsecutiveSlots) {
  tree complex = make_node(complex_type);
  complex->type = double_type;
  as_type(complex)->mode = DCmode;
  rtx real = gen_reg_rtx(DFmode), imag = gen_reg_rtx(DFmode);
  rtx pair = gen_rtx(CONCAT, DCmode, real, imag);
  tree v = variable(complex, pair);
  put_var_into_stack(v);
  EXPECT_EQ(rtx_text(real), "(mem:DF (reg:SI 69))");
  EXPECT_EQ(rtx_text(imag), "(mem:DF (plus:SI (reg:SI 69) (const_int 8)))");
  // The pair becomes one DCmode reference at the address of its real part, so the imaginary part
  // has to follow directly, 8 bytes on.
  EXPECT_EQ(rtx_text(pair), "(mem:DC (reg:SI 69))");
}

TEST_F(FixupTest, OpenSequencesAreFixedToo) {
  rtx r = gen_reg_rtx(SImode);
  rtx other = gen_reg_rtx(SImode);
  start_sequence();
  set(other, gen_rtx(PLUS, SImode, r, const1_rtx));
  put_var_into_stack(variable(int_type, r));
  // The text is taken before end_sequence, since get_insns then returns the outer chain again.
  std::string t = chain_text(get_insns());
  end_sequence();
  EXPECT_EQ(t, "insn (set (reg:SI 74) (mem:SI (reg:SI 69)))\n"
               "insn (set (reg:SI 73) (plus:SI (reg:SI 74) (const_int 1)))\n");
}

TEST_F(FixupTest, VariableOfTheEnclosingFunctionIsFixedWhenItIsRestored) {
  rtx r = gen_reg_rtx(SImode);
  rtx other = gen_reg_rtx(SImode);
  set(other, gen_rtx(PLUS, SImode, r, const1_rtx));
  tree v = variable(int_type, r);
  // From here f is suspended: its frame offset and insns are reached through outer_function_chain
  // until the pop.
  push_function_context();
  tree nested = make_function("nested", void_type_node, {});
  as_decl(nested)->context = fn;
  current_function_decl = nested;
  init_function_start(nested, "input.c", 2);
  put_var_into_stack(v);
  EXPECT_EQ(frame_offset, 0) << "the slot is in the enclosing function's frame";
  EXPECT_EQ(outer_function_chain->frame_offset, 4);
  // The insn using r belongs to the suspended chain, so its rewrite is queued here and carried out
  // by pop_function_context.
  EXPECT_NE(outer_function_chain->deferred_fixups, nullptr);
  pop_function_context();
  std::string t = chain_text(get_insns());
  EXPECT_NE(t.find("insn (set (reg:SI 74) (mem:SI (reg:SI 69)))\n"
                   "insn (set (reg:SI 73) (plus:SI (reg:SI 74) (const_int 1)))\n"),
            std::string::npos)
      << t;
}

TEST_F(FixupTest, SetjmpProtectionMovesAllButRegisterVariables) {
  tree plain = variable(int_type, gen_reg_rtx(SImode));
  tree declared_register = variable(int_type, gen_reg_rtx(SImode));
  as_decl(declared_register)->regdecl = 1;
  plain->chain = declared_register;
  tree block = make_node(tree_code::block);
  as_block(block)->vars = plain;
  setjmp_protect(block);
  EXPECT_EQ(get_code(as_decl(plain)->rtl), MEM);
  // A variable declared register keeps its register even across a setjmp.
  EXPECT_EQ(get_code(as_decl(declared_register)->rtl), REG);

  tree parm = variable(int_type, gen_reg_rtx(SImode));
  parm->code = parm_decl;
  // setjmp_protect_args takes no argument and finds the parameters through the current function,
  // hence the link.
  as_decl(fn)->arguments = parm;
  setjmp_protect_args();
  EXPECT_EQ(get_code(as_decl(parm)->rtl), MEM);
}

// ---- Static chain and trampolines ------------------------------------------------------

TEST_F(FixupTest, TrampolineIsMadeOnceAndInitialisedAtTheParentsEnd) {
  tree nested = make_function("nested", void_type_node, {});
  as_decl(nested)->context = fn;
  expand_function_start(fn, 0);
  FILE *out = std::tmpfile();
  // The trampoline template is written as assembler text, so a stream has to be open before the
  // first address is asked for.
  asm_out_file = out;
  rtx a = trampoline_address(nested);
  rtx b = trampoline_address(nested);
  EXPECT_NE(a, b) << "each use rounds the address again";
  EXPECT_EQ(list_length(trampoline_list), 1);
  // 40 bytes of trampoline plus 31 of slack, so that an address rounded up to a multiple of 32
  // still fits. In the worst case, a slot starting at 1, the trampoline runs from 32 to 72, which
  // is exactly 1 + 71.
  EXPECT_EQ(frame_offset, 71);
  expand_function_end("input.c", 3, 0);
  std::string t = chain_text(get_insns());
  size_t beg = t.find("note NOTE_INSN_FUNCTION_BEG");
  size_t init = t.find("(plus:SI (reg:SI 69) (const_int 31))");
  size_t rounded = t.find("(const_int -32)");
  size_t flush = t.find("call (parallel[ (call (mem:SI (symbol_ref:SI (\"cacheflush\")))");
  // The same rounding expression occurs in the initialisation and again at each use, so the search
  // for a use resumes just behind the first match.
  size_t body = t.find("(plus:SI (reg:SI 69) (const_int 31))", init + 1);
  EXPECT_LT(beg, init) << t;
  EXPECT_LT(init, rounded) << t;
  EXPECT_LT(rounded, flush) << t;
  EXPECT_NE(t.find("insn (set (reg:SI 6 a2) (const_int 40))\n"
                   "call (parallel[ (call (mem:SI (symbol_ref:SI (\"memcpy\")))"),
            std::string::npos)
      << "the template's 40 bytes are copied\n"
      << t;
  // These are the byte count and the third argument of cacheflush. The flush follows the copy
  // because the code has just been written as data.
  EXPECT_NE(t.find("insn (set (reg:SI 5 a1) (const_int 40))\n"
                   "insn (set (reg:SI 6 a2) (const_int 1))\n"
                   "call (parallel[ (call (mem:SI (symbol_ref:SI (\"cacheflush\")))"),
            std::string::npos)
      << t;
  EXPECT_LT(flush, body) << "initialised before the body's uses\n" << t;
  // The last two words of the 40 bytes are filled in after the copy: the nested function's address
  // at 32 and the parent's frame base, register 69, at 36.
  EXPECT_NE(t.find("insn (set (reg:SI 80) (symbol_ref:SI (\"nested\"))) [REG_EQUAL (symbol_ref:SI "
                   "(\"nested\"))]\n"
                   "insn (set (mem:SI (plus:SI (reg:SI 76) (const_int 32))) (reg:SI 80))"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("(set (mem:SI (plus:SI (reg:SI 76) (const_int 36))) (reg:SI 69))"),
            std::string::npos)
      << t;
  EXPECT_NE(stream_text(out).find(".LTRAMP0:\n"), std::string::npos) << "the template is written";
  // Cleared before the stream is closed, so that the global does not keep a closed file.
  asm_out_file = nullptr;
  std::fclose(out);
}

TEST_F(FixupTest, LexicalAddressesOfTheParent) {
  tree nested = make_function("nested", void_type_node, {});
  as_decl(nested)->context = fn;
  // No rtl is needed; fix_lexical_addr is being tested on the variable's context, which is f.
  tree local = variable(int_type, nullptr);
  push_function_context();
  current_function_decl = nested;
  init_function_start(nested, "input.c", 2);
  expand_function_start(nested, 0);
  rtx addr =
      fix_lexical_addr(gen_rtx(PLUS, SImode, virtual_stack_vars_rtx, gen_const_int(12)), local);
  // The parent's frame base is replaced by the chain value loaded from the nested function's
  // frame, and the offset of 12 is kept.
  EXPECT_EQ(rtx_text(addr), "(plus:SI (mem:SI (reg:SI 69)) (const_int 12))")
      << "at -O0 the display entry is the chain's own slot";
  tree own = variable(int_type, nullptr);
  as_decl(own)->context = nested;
  EXPECT_EQ(fix_lexical_addr(addr, own), addr) << "an object of the current function";
  pop_function_context();
}

} // namespace
