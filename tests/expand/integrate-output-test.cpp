// A function saved as RTL at -O0 and written later: the pass sequence keeps
// its chain instead of compiling it, and output_inline_function makes the
// saved body the current function again, with its constants back in the
// pool, before the pass sequence runs on it (here only as far as the
// syntax-only exit).
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "base/flags.h"
#include "driver/passes.h"
#include "base/services.h"
#include "expr/expr.h"
#include "expand/function.h"
#include "expand/integrate.h"
#include "function-test-support.h"
#include "output/final.h"
#include "real/real.h"
#include "output/varasm.h"
#include "regalloc/regclass.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "tree/storage.h"
#include "tree/tree.h"

namespace {

using namespace func_test;

class InlineOutputTest : public FunctionTest {
protected:
  FILE *out = nullptr;
  rtx pool_use = nullptr;
  void SetUp() override {
    FunctionTest::SetUp();
    out = std::tmpfile();
    asm_out_file = out;
    init_regs();
    init_final("input.c");
  }
  void TearDown() override {
    asm_out_file = nullptr;
    flag_syntax_only = 0;
    std::fclose(out);
    FunctionTest::TearDown();
  }
  // Expands a function of one int parameter that returns it, deferred as a
  // static inline function is at -O0, and runs the pass sequence on it.
  tree deferred_function(const char *name) {
    tree fn = make_function(name, int_type, {{"x", int_type}});
    make_decl_rtl(fn, nullptr, 1);
    current_function_decl = fn;
    init_function_start(fn, "input.c", 3);
    expand_function_start(fn, 0);
    emit_move_insn(current_function_return_rtx, as_decl(as_decl(fn)->arguments)->rtl);
    real_value one;
    ereal_from_int(&one, 1, 0);
    pool_use = emit_insn(gen_rtx(SET, VOIDmode, gen_rtx(REG, DFmode, 32),
                                 force_const_mem(DFmode, immed_real_const_1(one, DFmode))));
    expand_function_end("input.c", 4, 0);
    as_decl(fn)->inline_flag = 1;
    as_decl(fn)->defer_output = 1;
    rest_of_compilation(fn);
    return fn;
  }
};

TEST_F(InlineOutputTest, ADeferredFunctionIsSavedThenMadeCurrentAgain) {
  tree fn = deferred_function("sq");
  rtx head = as_decl(fn)->saved_insns;
  ASSERT_NE(head, nullptr);
  EXPECT_FALSE(fn->asm_written);
  EXPECT_EQ(stream_text(out).find("sq"), std::string::npos);
  // The pool reference is kept as the constant itself.
  rtx saved = set_src(insn_pattern(pool_use));
  ASSERT_EQ(saved->code, CONST);
  EXPECT_TRUE(saved_pool_reference(saved));

  flag_syntax_only = 1;
  flag_no_inline = 0;
  output_inline_function(fn);
  EXPECT_EQ(get_insns(), header_first_insn(head));
  EXPECT_EQ(get_first_label_num(), header_first_label_number(head));
  rtx restored = set_src(insn_pattern(pool_use));
  ASSERT_EQ(restored->code, MEM);
  ASSERT_EQ(mem_address(restored)->code, SYMBOL_REF);
  EXPECT_TRUE(symbol_constant_pool(mem_address(restored)));
  EXPECT_EQ(get_pool_mode(mem_address(restored)), DFmode);
  EXPECT_TRUE(current_function_uses_const_pool);
  EXPECT_TRUE(fn->asm_written);
  EXPECT_FALSE(as_decl(fn)->defer_output);
  EXPECT_EQ(as_decl(fn)->abstract_origin, fn);
  EXPECT_EQ(as_decl(as_decl(fn)->arguments)->abstract_origin, as_decl(fn)->arguments);
  EXPECT_EQ(flag_no_inline, 0);
  EXPECT_EQ(current_function_decl, nullptr);
}

} // namespace
