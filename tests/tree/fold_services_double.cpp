// Test doubles of the expression expander's services that layout and
// folding call: a reference decomposer for component and bit-field
// references, and an expander that only counts its calls.  The test links
// every library but the expander's (tests/tree/CMakeLists.txt), so these are
// the only definitions.

#include "fold_fixture.h"

__attribute__((weak)) rtx expand_expr(tree, rtx, machine_mode, int) {
  fold_test::expand_count++;
  return nullptr;
}

__attribute__((weak)) tree get_inner_reference(tree exp, int *pbitsize, int *pbitpos, tree *poffset,
                                               machine_mode *pmode, int *punsignedp,
                                               int *pvolatilep) {
  *poffset = nullptr;
  *pbitpos = 0;
  tree size = nullptr;
  machine_mode mode = VOIDmode;
  int uns = 0;
  if (exp->code == component_ref) {
    tree field = tree_operand(exp, 1);
    size = as_decl(field)->size;
    if (!as_decl(field)->built_in)
      mode = as_decl(field)->mode;
    uns = field->unsigned_flag;
  } else if (exp->code == bit_field_ref) {
    size = tree_operand(exp, 1);
    uns = exp->unsigned_flag;
  } else {
    mode = as_type(exp->type)->mode;
    uns = type_unsigned(exp->type);
    *pbitsize = get_mode_bitsize(mode);
  }
  if (size != nullptr)
    *pbitsize = size->code == integer_cst ? static_cast<int>(tree_int_cst_low(size)) : -1;
  for (;;) {
    if (exp->volatile_flag)
      *pvolatilep = 1;
    if (exp->code == component_ref) {
      tree pos = as_decl(tree_operand(exp, 1))->bitpos;
      *pbitpos += static_cast<int>(tree_int_cst_low(pos));
    } else if (exp->code == bit_field_ref) {
      *pbitpos += static_cast<int>(tree_int_cst_low(tree_operand(exp, 2)));
    } else {
      break;
    }
    exp = tree_operand(exp, 0);
  }
  *pmode = mode;
  *punsignedp = uns;
  return exp;
}

// The target's expanders, linked here, flush the pending stack adjustment,
// which the expander's library (not linked) defines.
__attribute__((weak)) void do_pending_stack_adjust() {}
