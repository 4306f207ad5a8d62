// A tree world for the layout and folding tests: standard integer and real
// types made by the layout code itself, front-end hooks built on the
// language-independent conversions, and test doubles of the two expression
// expansion services that layout and folding call.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/flags.h"
#include "base/services.h"
#include "real/real.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "tree/convert.h"
#include "tree/fold-const.h"
#include "tree/lang-hooks.h"
#include "tree/stor-layout.h"
#include "tree/tree.h"

namespace fold_test {

// The nodes live on the obstacks, so SetUp makes them afresh for each test, and a pointer kept
// from an earlier test is dead.
struct Types {
  tree int_t, uint_t, char_t, uchar_t, short_t, ushort_t, ll_t, ull_t, double_t, float_t;
};
// An inline variable, so the sources that include this header share one set. The hooks are plain
// functions with no fixture to ask, so they read their types here.
inline Types types;
inline int global_level = 0;

// Rounds a width up to the next type SetUp made: 3 bits gives a char type, 33 bits a 64-bit one.
// Above 64 bits the answer is null, which a caller has to handle.
inline tree hook_type_for_size(unsigned bits, int uns) {
  if (bits <= 8)
    return uns ? types.uchar_t : types.char_t;
  if (bits <= 16)
    return uns ? types.ushort_t : types.short_t;
  if (bits <= 32)
    return uns ? types.uint_t : types.int_t;
  if (bits <= 64)
    return uns ? types.ull_t : types.ll_t;
  return nullptr;
}
inline tree hook_type_for_mode(int mode, int uns) {
  switch (mode) {
  case QImode:
    return uns ? types.uchar_t : types.char_t;
  case HImode:
    return uns ? types.ushort_t : types.short_t;
  case SImode:
    return uns ? types.uint_t : types.int_t;
  case DImode:
    return uns ? types.ull_t : types.ll_t;
  default:
    return nullptr;
  }
}
// Goes by precision alone, so an enumeral type comes back as a standard integer type. Where no
// integer type is wide enough the type itself is returned instead of null.
inline tree hook_signed_or_unsigned(int uns, tree type) {
  tree t = hook_type_for_size(as_type(type)->precision, uns);
  return t != nullptr ? t : type;
}
inline tree hook_signed_type(tree type) {
  return hook_signed_or_unsigned(0, type);
}
inline tree hook_unsigned_type(tree type) {
  return hook_signed_or_unsigned(1, type);
}
// The front end's convert, reduced to the cases the tests need.
inline tree hook_convert(tree type, tree expr) {
  // Types are compared by node, so two distinct types of equal width still go through a
  // conversion.
  if (expr->type == type)
    return expr;
  if (type->code == void_type)
    return build1(convert_expr, type, expr);
  switch (type->code) {
  case integer_type:
  case enumeral_type:
    return fold(convert_to_integer(type, expr));
  case pointer_type:
    return fold(convert_to_pointer(type, expr));
  case real_type:
    return fold(convert_to_real(type, expr));
  case complex_type:
    return fold(convert_to_complex(type, expr));
  default:
    return build1(nop_expr, type, expr);
  }
}
inline int hook_global_bindings_p() {
  return global_level;
}

std::string show(tree t);

struct FoldTest : testing::Test {
  void SetUp() override {
    init_obstacks();
    // The hashed types and cached sizes of an earlier test were on the
    // obstacks just begun again.
    clear_type_hash_table();
    reset_size_table();
    init_tree_codes();
    init_rtl();
    set_identifier_size(sizeof(tree_identifier));
    // Assigned whole, not masked in, so a test that sets mask_64bit leaves nothing behind for the
    // next one.
    target_flags = mask_big_endian;
    target_cpu = processor_r3000;
    optimize = 0;
    pedantic = 0;
    pedantic_lvalues = 0;
    flag_fast_math = 0;
    flag_pack_struct = 0;
    maximum_field_alignment = 0;
    immediate_size_expand = 0;
    inhibit_warnings = 0;
    word_mode = SImode;
    ptr_mode = SImode;
    current_function_decl = nullptr;
    input_filename = "t.c";
    lineno = 1;
    global_level = 0;
    dconst0 = ereal_atof("0.0", DFmode);
    dconst1 = ereal_atof("1.0", DFmode);
    dconst2 = ereal_atof("2.0", DFmode);
    dconstm1 = ereal_atof("-1.0", DFmode);
    lang_hooks = lang_tree_hooks{};
    lang_hooks.convert = hook_convert;
    lang_hooks.type_for_size = hook_type_for_size;
    lang_hooks.type_for_mode = hook_type_for_mode;
    lang_hooks.signed_type = hook_signed_type;
    lang_hooks.unsigned_type = hook_unsigned_type;
    lang_hooks.signed_or_unsigned_type = hook_signed_or_unsigned;
    lang_hooks.global_bindings_p = hook_global_bindings_p;

    error_mark_node = make_node(error_mark);
    error_mark_node->type = error_mark_node;
    // This still points at the previous test's node, whose storage is gone. It is cleared so that
    // nothing reads it while the new 32-bit type is being made; the size constants follow once it
    // is set.
    sizetype = nullptr;
    sizetype = make_unsigned_type(32);
    size_zero_node = size_int(0);
    size_one_node = size_int(1);
    types.int_t = make_signed_type(32);
    integer_type_node = types.int_t;
    types.uint_t = make_unsigned_type(32);
    types.char_t = make_signed_type(8);
    types.uchar_t = make_unsigned_type(8);
    types.short_t = make_signed_type(16);
    types.ushort_t = make_unsigned_type(16);
    types.ll_t = make_signed_type(64);
    types.ull_t = make_unsigned_type(64);
    void_type_node = make_node(void_type);
    layout_type(void_type_node);
    types.double_t = make_node(real_type);
    // Layout takes the mode from the precision, so the precision comes first. real() later parses
    // its text in that mode.
    as_type(types.double_t)->precision = 64;
    layout_type(types.double_t);
    types.float_t = make_node(real_type);
    as_type(types.float_t)->precision = 32;
    layout_type(types.float_t);
    integer_zero_node = cst(types.int_t, 0);
    integer_one_node = cst(types.int_t, 1);
    // Cleared last, because tests compare errorcount with exact numbers.
    errorcount = 0;
  }

  void TearDown() override {
    tree left = get_pending_sizes();
    // The streamed message is evaluated only on failure, so tree_value is not applied to a null
    // list. The check runs while the obstacks and tree_code_name still exist, as show needs both.
    EXPECT_EQ(left, nullptr) << "a variable size was left queued: " << show(tree_value(left));
    for (obstack *h : {&permanent_obstack, &temporary_obstack, &momentary_obstack,
                       &maybepermanent_obstack, &temp_decl_obstack, &obstack_stack_obstack})
      obstack_free(h, nullptr);
    free(tree_code_type);
    free(tree_code_length);
    free(tree_code_name);
  }

  // Splits the value into two 32-bit halves and does not cut it to the type: -1 gives low
  // 0xffffffff and high -1, while 0xffffffff gives the same low half with high 0. The caller
  // therefore chooses the form that suits the type.
  static tree cst(tree type, int64_t v) {
    tree t = build_int_2(static_cast<uint32_t>(v), static_cast<int32_t>(v >> 32));
    t->type = type;
    return t;
  }
  static tree real(tree type, const char *text) {
    return build_real(type, ereal_atof(text, as_type(type)->mode));
  }
  static tree var(const char *name, tree type) {
    return build_decl(var_decl, get_identifier(name), type);
  }
  static tree b2(tree_code code, tree type, tree a, tree b) {
    return fold(build(code, type, a, b));
  }
  static tree b1(tree_code code, tree type, tree a) { return fold(build1(code, type, a)); }
  static int64_t value(tree t) {
    EXPECT_EQ(t->code, integer_cst);
    // EXPECT does not stop the test, so a marker value is returned before integer fields are read
    // from some other kind of node.
    if (t->code != integer_cst)
      return -999;
    return static_cast<int64_t>(
        (static_cast<uint64_t>(static_cast<uint32_t>(tree_int_cst_high(t))) << 32) |
        tree_int_cst_low(t));
  }
};

// A compact rendering of a folded tree: code names, declaration names and
// constant values, wrappers that keep the mode shown as their code.
inline std::string show(tree t) {
  if (t == nullptr)
    return "null";
  switch (t->code) {
  case integer_cst: {
    int64_t v = static_cast<int64_t>(
        (static_cast<uint64_t>(static_cast<uint32_t>(tree_int_cst_high(t))) << 32) |
        tree_int_cst_low(t));
    return std::to_string(v);
  }
  case var_decl:
  case parm_decl:
  case field_decl:
    return identifier_pointer(as_decl(t)->name);
  default:
    break;
  }
  std::string s = "(";
  s += tree_code_name[t->code];
  // Nodes that are not expressions show their code alone. A real constant prints as (real_cst)
  // whatever its value, so tests that care compare the value separately.
  if (tree_code_expression_p(t->code)) {
    int n = tree_code_length[t->code];
    // Only the first operand of these two is shown, so a call prints as (call_expr f) without its
    // argument slots.
    if (t->code == save_expr_code || t->code == call_expr)
      n = 1;
    for (int i = 0; i < n; i++)
      s += " " + show(tree_operand(t, i));
  }
  return s + ")";
}

} // namespace fold_test
