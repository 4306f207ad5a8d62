// The C conversion dispatcher, and the hooks through which the
// language-independent tree code reaches the C type rules.
#include "c/c-tree.h"
#include "base/services.h"
#include "tree/convert.h"
#include "tree/fold-const.h"
#include "tree/lang-hooks.h"
#include "tree/tree.h"

tree convert(tree type, tree expr) {
  tree e = expr;
  if (type == expr->type || expr->code == error_mark)
    return expr;
  if (type->code == error_mark || expr->type->code == error_mark)
    return error_mark_node;
  if (as_type(type)->main_variant == as_type(expr->type)->main_variant)
    return fold(build1(nop_expr, type, expr));
  if (expr->type->code == void_type) {
    error("void value not ignored as it ought to be");
    return error_mark_node;
  }
  switch (type->code) {
  case void_type:
    return build1(convert_expr, type, e);
  case integer_type:
  case enumeral_type:
    return fold(convert_to_integer(type, e));
  case real_type:
    return fold(convert_to_real(type, e));
  case complex_type:
    return fold(convert_to_complex(type, e));
  case pointer_type:
    return fold(convert_to_pointer(type, e));
  default:
    error("conversion to non-scalar type requested");
    return error_mark_node;
  }
}

void c_install_type_hooks() {
  lang_hooks.convert = convert;
  lang_hooks.type_for_size = type_for_size;
  lang_hooks.type_for_mode = type_for_mode;
  lang_hooks.signed_type = signed_type;
  lang_hooks.unsigned_type = unsigned_type;
  lang_hooks.signed_or_unsigned_type = signed_or_unsigned_type;
  lang_hooks.truthvalue_conversion = truthvalue_conversion;
  lang_hooks.mark_addressable = mark_addressable;
  lang_hooks.incomplete_type_error = incomplete_type_error;
}

namespace {
// The C compiler's tree layers reach the C rules from the start: the hooks
// are filled when the program is loaded, before any tree is built.
[[maybe_unused]] const bool type_hooks_installed = (c_install_type_hooks(), true);
} // namespace
