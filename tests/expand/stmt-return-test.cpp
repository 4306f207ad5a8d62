// Returns: the value stored where the function returns it, the jump to the
// return label, tail recursion and the split of a conditional return.
#include "stmt-test-support.h"

#include "base/flags.h"
#include "expand/function.h"
#include "expand/stmt-internal.h"
#include "expand/stmt.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "tree/tree.h"

namespace stmt_test {
namespace {

struct ReturnTest : StmtTest {
  tree fn = nullptr;
  tree a = nullptr;
  tree b = nullptr;

  // int fn(int a, int b), its parameters in pseudos.
  void start(tree result_type = nullptr) {
    a = build_decl(parm_decl, get_identifier("a"), int_type);
    b = build_decl(parm_decl, get_identifier("b"), int_type);
    for (tree p : {a, b}) {
      as_decl(p)->mode = SImode;
      as_decl(p)->rtl = gen_reg_rtx(SImode);
    }
    fn = start_function(result_type ? result_type : int_type, {a, b});
    expand_start_bindings(0);
  }
  tree result() { return as_decl(fn)->result; }
  tree assign_result(tree value) { return build(modify_expr, int_type, result(), value); }
  // The address of fn as a call's function operand: fn gets the type and
  // the RTL a declaration has.
  tree fn_address() {
    if (!fn->type)
      fn->type = build_function_type(int_type, nullptr);
    if (!as_decl(fn)->rtl)
      as_decl(fn)->rtl = gen_rtx(MEM, SImode, gen_rtx(SYMBOL_REF, SImode, "fn"));
    return build1(addr_expr, build_pointer_type(fn->type), fn);
  }
  tree self_call(tree arg1, tree arg2) {
    tree args = tree_cons(nullptr, arg1, tree_cons(nullptr, arg2, nullptr));
    tree c = build(call_expr, int_type, fn_address(), args, nullptr);
    c->side_effects = 1;
    return c;
  }
};

TEST_F(ReturnTest, ValueInAHardRegisterIsUsedAfterTheMove) {
  start();
  expand_return(assign_result(cst(7)));
  EXPECT_EQ(listing(), "note NOTE_INSN_FUNCTION_BEG\n"
                       "note NOTE_INSN_BLOCK_BEG\n"
                       "(set r2 7)\n"
                       "(use r2)\n"
                       "jump (set pc L1)\n"
                       "barrier\n");
  EXPECT_EQ(label_ref_label(set_src(insn_pattern(insn_previous(get_last_insn())))), return_label);
}

TEST_F(ReturnTest, VoidFunctionExpandsTheCallThenReturns) {
  start(void_type_node);
  expand_return(call("g"));
  EXPECT_EQ(listing(), "note NOTE_INSN_FUNCTION_BEG\n"
                       "note NOTE_INSN_BLOCK_BEG\n"
                       "call (parallel (set r2 (call (mem g) 16)) (clobber r31))\n"
                       "(set r74 r2)\n"
                       "jump (set pc L1)\n"
                       "barrier\n");
  init_emit();
  expand_null_return();
  EXPECT_EQ(listing(), "jump (set pc L1)\nbarrier\n");
}

TEST_F(ReturnTest, TailRecursionReassignsTheParameters) {
  optimize = 1;
  start();
  expand_return(assign_result(self_call(a, cst(3))));
  // The parameters are stored in order and the jump goes back to a label
  // placed right after the parameter set-up.
  EXPECT_EQ(listing(), "note NOTE_INSN_FUNCTION_BEG\n"
                       "L1:\n"
                       "note NOTE_INSN_BLOCK_BEG\n"
                       "(set r72 r72)\n"
                       "(set r73 3)\n"
                       "jump (set pc L1)\n"
                       "barrier\n"
                       "barrier\n");
  EXPECT_NE(tail_recursion_label, nullptr);
}

TEST_F(ReturnTest, SwappedArgumentsAreCopiedBeforeTheirFormalIsOverwritten) {
  optimize = 1;
  start();
  expand_return(assign_result(self_call(b, a)));
  // fn(b, a): a := b first, so the old a is saved for b.
  EXPECT_EQ(listing(), "note NOTE_INSN_FUNCTION_BEG\n"
                       "L1:\n"
                       "note NOTE_INSN_BLOCK_BEG\n"
                       "(set r74 r72)\n"
                       "(set r72 r73)\n"
                       "(set r73 r74)\n"
                       "jump (set pc L1)\n"
                       "barrier\n"
                       "barrier\n");
}

TEST_F(ReturnTest, NoTailRecursionWhenItCannotApply) {
  struct {
    const char *what;
    int optimize;
    int frame;
    bool wrong_type;
    bool one_argument;
  } rows[] = {
      {"not optimising", 0, 0, false, false},
      {"frame not empty", 1, 8, false, false},
      {"argument of another type", 1, 0, true, false},
      {"too few arguments", 1, 0, false, true},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.what);
    init_emit();
    init_stmt_for_function();
    optimize = row.optimize;
    start();
    frame_offset = row.frame;
    tree arg2 = row.wrong_type ? cst(3, uint_type) : cst(3);
    tree c = row.one_argument
                 ? build(call_expr, int_type, fn_address(), tree_cons(nullptr, a, nullptr), nullptr)
                 : self_call(a, arg2);
    expand_return(assign_result(c));
    std::string text = listing();
    EXPECT_NE(text.find("call (parallel (set r2 (call (mem fn) 16)) (clobber r31))"),
              std::string::npos)
        << text;
    EXPECT_EQ(tail_recursion_label, nullptr);
    tail_recursion_label = nullptr;
  }
}

TEST_F(ReturnTest, ConditionalReturnWithACallIsSplitWhenOptimising) {
  tree c = var("c", int_type);
  for (int level : {1, 0}) {
    SCOPED_TRACE(level);
    init_emit();
    init_stmt_for_function();
    optimize = level;
    start();
    tail_recursion_label = nullptr;
    tree cond = build(cond_expr, int_type, c, call("g"), cst(0));
    expand_return(assign_result(cond));
    std::string text = listing();
    if (level) {
      EXPECT_EQ(text, "note NOTE_INSN_FUNCTION_BEG\n"
                      "note NOTE_INSN_BLOCK_BEG\n"
                      "jump (set pc (if_then_else (eq r72 0) L1 pc))\n"
                      "call (parallel (set r2 (call (mem g) 16)) (clobber r31))\n"
                      "(set r74 r2)\n"
                      "(set r2 r74)\n"
                      "(use r2)\n"
                      "jump (set pc L2)\n"
                      "barrier\n"
                      "L1:\n"
                      "(set r2 0)\n"
                      "(use r2)\n"
                      "jump (set pc L2)\n"
                      "barrier\n");
    } else {
      // One return of the whole conditional, after both arms.
      size_t use = text.find("(use r2)");
      ASSERT_NE(use, std::string::npos) << text;
      EXPECT_EQ(text.find("(use r2)", use + 1), std::string::npos) << text;
      EXPECT_LT(text.find("L2:"), use) << text;
    }
  }
}

TEST_F(ReturnTest, ReturnOutOfAStackSavingBlockRestoresFirst) {
  start();
  expand_start_bindings(0);
  tree d = build_decl(var_decl, get_identifier("v"), int_type);
  as_decl(d)->mode = BLKmode;
  as_decl(d)->size = var("n", int_type);
  expand_decl(d);
  expand_return(assign_result(cst(1)));
  expand_end_bindings(nullptr, 0, 0);
  expand_end_bindings(nullptr, 0, 0);
  emit_label(return_label);
  expand_fixups(get_insns());
  std::string text = listing();
  // The stack restore is placed where the return began, before the value
  // is stored.
  EXPECT_NE(text.find("note NOTE_INSN_BLOCK_BEG\n(set r29 r75)\n"
                      "note NOTE_INSN_BLOCK_END\n(set r2 1)\n(use r2)\njump (set pc L1)\n"),
            std::string::npos)
      << text;
}

TEST_F(ReturnTest, StructureInRegistersIsJustifiedToTheLowEnd) {
  // A 6-byte structure aligned to 16 bits, returned in registers on a
  // big-endian target: its halfwords go 16 bits up in the first word.
  target_flags |= 0x10000;
  tree st = make_node(record_type);
  as_type(st)->mode = BLKmode;
  as_type(st)->size = build_int_2(48, 0);
  as_type(st)->align = 16;
  start(st);
  as_decl(result())->rtl = gen_rtx(REG, SImode, 2);
  tree s = build_decl(var_decl, get_identifier("s"), st);
  as_decl(s)->mode = BLKmode;
  as_decl(s)->rtl = gen_rtx(MEM, BLKmode, gen_reg_rtx(SImode));
  set_mem_in_aggregate(as_decl(s)->rtl, true);
  expand_return(build(modify_expr, st, result(), s));
  EXPECT_EQ(get_mode(as_decl(result())->rtl), DImode); // the narrowest mode of 6 bytes
  std::string text = listing();
  // Word 0 of the result: the source's first halfword at big-endian bit 16
  // (the low half); word 1: its second halfword at bit 0 (the high half) and
  // its third at bit 16.  Each halfword is one load and lands by mask and or.
  EXPECT_NE(
      text.find("(clobber r75)\n(set r77 (zero_extend (mem r74)))\n(set r78 (and r77 65535))\n"
                "(set r79 -65536)\n(set r75 (and r75 r79))\n(set r75 (ior r75 r78))\n"
                "(clobber r80)\n(set r82 (zero_extend (mem (plus r74 2))))\n"
                "(set r83 (ashift r82 16))\n(set r80 (and r80 65535))\n"
                "(set r80 (ior r80 r83))\n(set r85 (zero_extend (mem (plus r74 4))))\n"
                "(set r86 (and r85 65535))\n(set r87 -65536)\n(set r80 (and r80 r87))\n"
                "(set r80 (ior r80 r86))\n(set (subreg r88 0) r75)\n"
                "(set (subreg r88 1) r80)\n"),
      std::string::npos)
      << text;
  EXPECT_NE(text.find("(use r2)\njump (set pc L1)\n"), std::string::npos) << text;
}

TEST_F(ReturnTest, DropThroughAtEnd) {
  start();
  EXPECT_EQ(drop_through_at_end_p(), 0); // only notes
  emit_insn(gen_rtx(USE, VOIDmode, const0_rtx));
  EXPECT_EQ(drop_through_at_end_p(), 1);
  expand_null_return();
  EXPECT_EQ(drop_through_at_end_p(), 0);
}

} // namespace
} // namespace stmt_test
