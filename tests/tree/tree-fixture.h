// A small tree world for the unit tests: fresh obstacks and code tables, a
// few standard types, and minimal front-end hooks.
#pragma once

#include <gtest/gtest.h>

#include "base/flags.h"
#include "base/services.h"
#include "target/mips-options.h"
#include "rtl/rtl.h"
#include "tree/fold-const.h"
#include "tree/lang-hooks.h"
#include "tree/tree.h"

namespace tree_test {

// Gives each test a small set of types and constants on fresh obstacks and tears them down
// afterwards. SetUp initialises the obstacks and code tables, then publishes nodes through globals
// such as integer_type_node and sizetype, and keeps further types as fixture members. The
// type_for_size hook is a static function without a fixture argument, so it reaches the running
// test's types through current, which SetUp sets and TearDown clears. Nodes live on the obstacks,
// so a node must not be kept from one test to the next.
inline tree make_int_type(int precision, bool uns, machine_mode mode) {
  tree t = make_node(integer_type);
  as_type(t)->precision = static_cast<uint8_t>(precision);
  as_type(t)->mode = mode;
  t->unsigned_flag = uns;
  as_type(t)->size = build_int_2(static_cast<uint32_t>(precision), 0);
  as_type(t)->align = precision;
  return t;
}

// Conversion of integer constants only: a copy with the new type, truncated.
inline tree test_convert(tree type, tree expr) {
  if (expr->code != integer_cst)
    return build1(nop_expr, type, expr);
  // The copy gets its type before force_fit_type, which fits the value to that type: 300 converted
  // to unsigned_char_type becomes 44.
  tree t = build_int_2(tree_int_cst_low(expr), tree_int_cst_high(expr));
  t->type = type;
  force_fit_type(t, 0);
  return t;
}

struct TreeTest : testing::Test {
  tree unsigned_type = nullptr;
  tree char_type = nullptr;
  tree unsigned_char_type = nullptr;
  tree short_type = nullptr;
  tree long_long_type = nullptr;

  static tree type_for_size(unsigned precision, int uns);
  static TreeTest *current;

  void SetUp() override {
    current = this;
    // Also empties the type hash and the size cache, whose nodes were on
    // the obstacks of an earlier test.
    init_obstacks();
    init_tree_codes();
    // Must follow init_tree_codes, which sets up the table this fills in; get_identifier aborts
    // while the identifier entry is -1.
    set_identifier_size(sizeof(tree_identifier));
    target_flags = 0;
    ptr_mode = SImode;
    warn_id_clash = 0;
    id_clash_len = 0;
    input_filename = nullptr;
    lineno = 0;
    current_function_decl = nullptr;
    lang_hooks = lang_tree_hooks{};
    lang_hooks.convert = test_convert;
    lang_hooks.type_for_size = type_for_size;

    error_mark_node = make_node(error_mark);
    error_mark_node->type = error_mark_node;
    void_type_node = make_node(void_type);
    as_type(void_type_node)->size = nullptr;
    // A pointer left by an earlier test refers to freed storage, so it is cleared first. The size
    // constant of this first integer type is built before integer_type_node exists, so its type is
    // patched in below.
    integer_type_node = nullptr;
    integer_type_node = make_int_type(32, false, SImode);
    integer_type_node->type = nullptr;
    as_type(integer_type_node)->size->type = integer_type_node;
    sizetype = make_int_type(32, true, SImode);
    unsigned_type = make_int_type(32, true, SImode);
    char_type = make_int_type(8, false, QImode);
    unsigned_char_type = make_int_type(8, true, QImode);
    short_type = make_int_type(16, false, HImode);
    long_long_type = make_int_type(64, false, DImode);
    integer_zero_node = build_int_2(0, 0);
    integer_one_node = build_int_2(1, 0);
    size_zero_node = build_int_2(0, 0);
    size_zero_node->type = sizetype;
    size_one_node = build_int_2(1, 0);
    size_one_node->type = sizetype;
  }

  void TearDown() override {
    for (obstack *h : {&permanent_obstack, &temporary_obstack, &momentary_obstack,
                       &maybepermanent_obstack, &temp_decl_obstack, &obstack_stack_obstack})
      obstack_free(h, nullptr);
    free(tree_code_type);
    free(tree_code_length);
    free(tree_code_name);
    current = nullptr;
  }

  // The two words are stored as given, without fitting them to the type: -1 needs low 0xffffffff
  // and high -1.
  static tree int_cst(tree type, uint32_t low, int32_t high) {
    tree t = build_int_2(low, high);
    t->type = type;
    return t;
  }

  tree var(const char *name, tree type) { return build_decl(var_decl, get_identifier(name), type); }
};

inline TreeTest *TreeTest::current = nullptr;

inline tree TreeTest::type_for_size(unsigned precision, int uns) {
  switch (precision) {
  case 8:
    return uns ? current->unsigned_char_type : current->char_type;
  case 16:
    // There is no unsigned 16-bit type here, so callers get null, as they do for 64 bits although
    // long_long_type exists.
    return uns ? nullptr : current->short_type;
  case 32:
    return uns ? current->unsigned_type : integer_type_node;
  default:
    return nullptr;
  }
}

} // namespace tree_test
