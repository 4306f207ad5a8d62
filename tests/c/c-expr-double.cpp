// The expression expander is not written yet: the constant initializers of
// file-scope variables reach it through the data output, so this double
// expands the constant forms a file-scope initializer takes.
#include <cstdlib>

#include "expr/expr.h"
#include "output/varasm.h"
#include "rtl/rtl.h"
#include "tree/tree.h"

__attribute__((weak)) rtx expand_expr(tree exp, rtx target, machine_mode mode, int modifier) {
  switch (exp->code) {
  case integer_cst:
    if (mode == VOIDmode)
      mode = as_type(exp->type)->mode;
    return immed_double_const(tree_int_cst_low(exp), tree_int_cst_high(exp), mode);
  case real_cst:
    return immed_real_const(exp);
  case nop_expr:
  case convert_expr:
  case non_lvalue_expr:
    return expand_expr(tree_operand(exp, 0), target, mode, modifier);
  case addr_expr: {
    tree object = tree_operand(exp, 0);
    rtx mem = object->code == string_cst ? output_constant_def(object) : as_decl(object)->rtl;
    return xexp(mem, 0);
  }
  default:
    std::abort();
  }
}
