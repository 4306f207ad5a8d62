// A stand-in (weak) for the expander that the output tests reach while it is
// not linked: the simplest constant initialisers.

#include <cstdio>

#include "expr/expr.h"
#include "output/varasm.h"
#include "real/real.h"
#include "regalloc/regclass.h"
#include "rtl/rtl.h"
#include "target/mips-asm-file.h"
#include "target/mips-frame.h"
#include "tree/tree.h"

#define WEAK __attribute__((weak))

// Constant initialisers only: integers, addresses of variables and pooled
// constants, and sums of those with integers.
WEAK rtx expand_expr(tree exp, rtx, machine_mode, int) {
  switch (exp->code) {
  case integer_cst:
    return immed_double_const(static_cast<host_wide_int>(tree_int_cst_low(exp)),
                              tree_int_cst_high(exp), as_type(exp->type)->mode);
  case nop_expr:
  case convert_expr:
  case non_lvalue_expr:
    return expand_expr(tree_operand(exp, 0), nullptr, VOIDmode, 3);
  case addr_expr: {
    tree t = tree_operand(exp, 0);
    rtx m =
        t->code == var_decl || t->code == function_decl ? as_decl(t)->rtl : output_constant_def(t);
    return mem_address(m);
  }
  case plus_expr: {
    rtx a = expand_expr(tree_operand(exp, 0), nullptr, VOIDmode, 3);
    rtx b = expand_expr(tree_operand(exp, 1), nullptr, VOIDmode, 3);
    return gen_rtx(CONST, pointer_mode(), gen_rtx(PLUS, pointer_mode(), a, b));
  }
  default:
    return const0_rtx;
  }
}
