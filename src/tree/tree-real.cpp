// Real constants: construction, conversion from integer constants and the
// predicates on particular real values.

#include <csetjmp>

#include "base/services.h"
#include "tree/tree.h"

tree build_real(tree type, real_value d) {
  tree v = make_node(real_cst);
  v->type = type;
  as_real_cst(v)->value = d;
  set_tree_overflow(v, false);
  set_tree_constant_overflow(v, false);
  return v;
}

real_value real_value_from_int_cst(tree i) {
  real_value d;
  uint32_t low = tree_int_cst_low(i);
  int32_t high = tree_int_cst_high(i);
  if (i->type != nullptr && type_unsigned(i->type))
    ereal_from_uint(&d, low, static_cast<uint32_t>(high));
  else
    ereal_from_int(&d, low, high);
  return d;
}

namespace {

// The integer's value rounded to the mode; false when a floating-point trap
// interrupted the conversion.  Kept apart so that no local of the caller
// lives across the recovery point.
bool convert_under_handler(tree type, tree i, real_value *out) {
  jmp_buf handler;
  if (setjmp(handler) != 0) {
    set_float_handler(nullptr);
    return false;
  }
  set_float_handler(handler);
  *out = real_value_truncate(as_type(type)->mode, real_value_from_int_cst(i));
  set_float_handler(nullptr);
  return true;
}

} // namespace

tree build_real_from_int_cst(tree type, tree i) {
  tree v = make_node(real_cst);
  v->type = type;
  bool overflow = tree_overflow(i);
  real_value d;
  if (!convert_under_handler(type, i, &d)) {
    d = dconst0;
    overflow = true;
  }
  as_real_cst(v)->value = d;
  set_tree_overflow(v, overflow);
  set_tree_constant_overflow(v, overflow);
  return v;
}

namespace {

bool real_equal_p(tree expr, const real_value &what) {
  expr = strip_nops(expr);
  if (expr->code == real_cst)
    return ereal_cmp(as_real_cst(expr)->value, what) == 0;
  if (expr->code == complex_cst)
    return real_equal_p(as_complex(expr)->real, what) && real_zerop(as_complex(expr)->imag);
  return 0;
}

} // namespace

int real_zerop(tree expr) {
  return real_equal_p(expr, dconst0);
}
int real_onep(tree expr) {
  return real_equal_p(expr, dconst1);
}
int real_twop(tree expr) {
  return real_equal_p(expr, dconst2);
}
