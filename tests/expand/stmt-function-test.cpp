// Statements inside a whole function, between the function module's start
// and end: the return label, the result register and the fixups at the end.
#include "stmt-test-support.h"

#include "base/flags.h"
#include "base/services.h"
#include "expand/function.h"
#include "expand/stmt-internal.h"
#include "expand/stmt.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "tree/tree.h"

namespace stmt_test {
namespace {

using FunctionBodyTest = StmtTest;

TEST_F(FunctionBodyTest, IfWithReturnsInsideAFunction) {
  // int f (void) { int x; if (x) return 1; return 0; }
  tree fntype = build_function_type(int_type, tree_cons(nullptr, void_type_node, nullptr));
  tree fn = build_decl(function_decl, get_identifier("f"), fntype);
  tree result = build_decl(result_decl, nullptr, int_type);
  as_decl(result)->mode = SImode;
  // The result declaration is attached before the function is started; both returns below assign
  // to this same node, which appears as r2 in the listing.
  as_decl(fn)->result = result;
  current_function_decl = fn;
  init_function_start(fn, "t.c", 1);
  expand_function_start(fn, 0);
  expand_start_bindings(0);
  tree x = build_decl(var_decl, get_identifier("x"), int_type);
  as_decl(x)->mode = SImode;
  // The size is the constant size of int, so x is an ordinary fixed-size variable and the contour
  // saves no stack level.
  as_decl(x)->size = as_type(int_type)->size;
  as_decl(x)->align = 32;
  // With this flag at 0, expand_decl puts x in a pseudo, the r72 that the condition tests.
  obey_regdecls = 0;
  expand_decl(x);
  expand_start_cond(x, 0);
  // When x is 0 the conditional jump skips this return and lands on L1, which expand_end_cond
  // places. Otherwise 1 goes into r2, the use keeps that store live, and control jumps to L2.
  expand_return(build(modify_expr, int_type, result, cst(1)));
  expand_end_cond();
  expand_return(build(modify_expr, int_type, result, cst(0)));
  expand_end_bindings(nullptr, 0, 0);
  // Runs after the body's contour is closed and places the return label L2, the target of both
  // jumps, behind the function-end note.
  expand_function_end("t.c", 2, 0);
  EXPECT_EQ(listing(), "note NOTE_INSN_FUNCTION_BEG\n"
                       "jump (set pc (if_then_else (eq r72 0) L1 pc))\n"
                       "(set r2 1)\n"
                       "(use r2)\n"
                       "jump (set pc L2)\n"
                       "barrier\n"
                       "L1:\n"
                       "(set r2 0)\n"
                       "(use r2)\n"
                       "jump (set pc L2)\n"
                       "barrier\n"
                       "note NOTE_INSN_FUNCTION_END\n"
                       "L2:\n");
  EXPECT_EQ(stmt_state.nesting_stack, nullptr);
}

} // namespace
} // namespace stmt_test
