/*
 * Builds a small compiler front end for each type-checking test and supplies the helpers that make
 * trees and print them. SetUp resets the global compiler state, then makes the standard type
 * nodes, and last opens a temporary file for assembly text and starts capturing stderr; TearDown
 * undoes this. Tests build types, declarations and constants with the static helpers, run the code
 * under test, then compare results through show, value, diagnostics and take_asm_output. The type
 * nodes are globals, so the helpers work only between SetUp and TearDown.
 */
#include "typeck-fixture.h"

#include <cstdio>
#include <cstring>

#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "real/real.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "tree/fold-const.h"
#include "tree/lang-hooks.h"
#include "tree/stor-layout.h"
#include "tree/storage.h"

extern tree char_array_type_node;
extern tree wchar_array_type_node;

namespace typeck_test {

namespace {
// Owned here and shared by SetUp, TearDown and take_asm_output; asm_out_file is a second pointer
// to the same stream, so both must change together. Null outside a test.
FILE *asm_file;
} // namespace

// Reads the file from the start and then swaps in an empty one, so each call returns only the text
// written since the previous call.
std::string take_asm_output() {
  std::string out;
  if (asm_file == nullptr)
    return out;
  std::fflush(asm_file);
  std::rewind(asm_file);
  // An int, because a char could not tell EOF from a byte of value 0xff.
  int c;
  while ((c = std::getc(asm_file)) != EOF)
    out += static_cast<char>(c);
  std::fclose(asm_file);
  asm_file = std::tmpfile();
  asm_out_file = asm_file;
  return out;
}

} // namespace typeck_test

namespace typeck_test {

namespace {

int hook_global_bindings_p() {
  return 1;
}

tree integer_node(int precision, bool uns) {
  return uns ? make_unsigned_type(precision) : make_signed_type(precision);
}

// The precision is stored in eight bits, so 32 and 64 fit but 256 would become 0. It is set before
// layout_type runs on the node.
tree real_node(int precision) {
  tree t = make_node(real_type);
  as_type(t)->precision = static_cast<uint8_t>(precision);
  layout_type(t);
  return t;
}

} // namespace

// The order matters: state is reset before anything is allocated, the flags are set before the
// nodes are made, and sizetype exists before the first size_int. Flags start at zero, so a test
// turns on just the ones it needs.
void TypeckTest::SetUp() {
  reset_translation_unit_state();
  init_obstacks();
  clear_type_hash_table();
  reset_size_table();
  init_tree_codes();
  init_rtl();
  set_identifier_size(sizeof(c_identifier));
  target_flags = mask_big_endian;
  target_cpu = processor_r3000;
  optimize = 0;
  pedantic = 0;
  pedantic_lvalues = 0;
  flag_traditional = 0;
  flag_pedantic_errors = 0;
  flag_cond_mismatch = 0;
  flag_volatile = 0;
  flag_allow_single_precision = 0;
  extra_warnings = 0;
  warn_unused = 0;
  warn_parentheses = 0;
  warn_conversion = 0;
  warn_pointer_arith = 0;
  warn_missing_braces = 0;
  warn_char_subscripts = 0;
  warn_cast_qual = 0;
  warn_cast_align = 0;
  warn_bad_function_cast = 0;
  warn_format = 0;
  inhibit_warnings = 0;
  warnings_are_errors = 0;
  maximum_field_alignment = 0;
  immediate_size_expand = 0;
  word_mode = SImode;
  ptr_mode = SImode;
  current_function_decl = nullptr;
  input_filename = "t.c";
  lineno = 1;
  dconst0 = ereal_atof("0.0", DFmode);
  dconst1 = ereal_atof("1.0", DFmode);
  dconst2 = ereal_atof("2.0", DFmode);
  dconstm1 = ereal_atof("-1.0", DFmode);

  lang_hooks = lang_tree_hooks{};
  c_install_type_hooks();
  lang_hooks.global_bindings_p = hook_global_bindings_p;

  // The standard types, in the order the declarations code makes them.
  error_mark_node = make_node(error_mark);
  // The error node is its own type, so following the type of an erroneous expression leads back to
  // error_mark instead of null.
  error_mark_node->type = error_mark_node;
  // Cleared first so that sizetype is null, not a node left from before, while make_unsigned_type
  // runs.
  sizetype = nullptr;
  sizetype = make_unsigned_type(32);
  // The same node as sizetype, while long_unsigned_type_node is a separate node of equal width.
  // Comparing pointers therefore distinguishes unsigned from unsigned long.
  unsigned_type_node = sizetype;
  integer_type_node = integer_node(32, false);
  char_type_node = integer_node(8, false);
  long_integer_type_node = integer_node(32, false);
  long_unsigned_type_node = integer_node(32, true);
  long_long_integer_type_node = integer_node(64, false);
  long_long_unsigned_type_node = integer_node(64, true);
  ptrdiff_type_node = integer_type_node;
  short_integer_type_node = integer_node(16, false);
  short_unsigned_type_node = integer_node(16, true);
  signed_char_type_node = integer_node(8, false);
  unsigned_char_type_node = integer_node(8, true);
  intQI_type_node = integer_node(8, false);
  intHI_type_node = integer_node(16, false);
  intSI_type_node = integer_node(32, false);
  intDI_type_node = integer_node(64, false);
  unsigned_intQI_type_node = integer_node(8, true);
  unsigned_intHI_type_node = integer_node(16, true);
  unsigned_intSI_type_node = integer_node(32, true);
  unsigned_intDI_type_node = integer_node(64, true);
  float_type_node = real_node(32);
  double_type_node = real_node(64);
  long_double_type_node = real_node(64);
  wchar_type_node = long_integer_type_node;
  signed_wchar_type_node = long_integer_type_node;
  unsigned_wchar_type_node = long_unsigned_type_node;
  integer_zero_node = cst(integer_type_node, 0);
  integer_one_node = cst(integer_type_node, 1);
  boolean_type_node = integer_type_node;
  boolean_true_node = integer_one_node;
  boolean_false_node = integer_zero_node;
  size_zero_node = size_int(0);
  size_one_node = size_int(1);
  void_type_node = make_node(void_type);
  layout_type(void_type_node);
  as_type(void_type_node)->align = 8;
  // A fresh zero constant, because changing the type of integer_zero_node would alter it for its
  // other users.
  null_pointer_node = build_int_2(0, 0);
  null_pointer_node->type = build_pointer_type(void_type_node);
  ptr_type_node = build_pointer_type(void_type_node);
  // The index type takes the highest index, so 200 gives 201 elements.
  char_array_type_node = build_array_type(char_type_node, build_index_type(size_int(200)));
  wchar_array_type_node = build_array_type(wchar_type_node, build_index_type(size_int(200)));

  errorcount = 0;
  if (asm_file != nullptr)
    std::fclose(asm_file);
  asm_file = std::tmpfile();
  asm_out_file = asm_file;
  // Started last, so output printed while the nodes are made does not show up in the test's
  // diagnostics.
  testing::internal::CaptureStderr();
  capturing = true;
}

// Ends a running capture and drops its text, since googletest allows one stderr capture at a time
// and the next SetUp starts another.
void TypeckTest::TearDown() {
  if (capturing)
    testing::internal::GetCapturedStderr();
  capturing = false;
  lang_hooks = lang_tree_hooks{};
  reset_translation_unit_state();
  if (asm_file != nullptr)
    std::fclose(asm_file);
  asm_file = nullptr;
  asm_out_file = nullptr;
}

// Fetching the text ends the capture, so a new one starts at once; a message is returned by one
// call only.
std::string TypeckTest::diagnostics() {
  std::string out = capturing ? testing::internal::GetCapturedStderr() : "";
  testing::internal::CaptureStderr();
  capturing = true;
  return out;
}

// Splits v into 32-bit halves: -1 becomes low 0xffffffff and high -1, and 4294967301 becomes low 5
// and high 1. Whether v fits the type is not checked.
tree TypeckTest::cst(tree type, int64_t v) {
  tree t = build_int_2(static_cast<uint32_t>(v), static_cast<int32_t>(v >> 32));
  t->type = type;
  return t;
}

// EXPECT_EQ does not stop the test, so a node of another code must return early, before its halves
// are read; the recorded failure, not the -999, marks the error.
int64_t TypeckTest::value(tree t) {
  EXPECT_EQ(t->code, integer_cst) << show(t);
  if (t->code != integer_cst)
    return -999;
  return static_cast<int64_t>(
      (static_cast<uint64_t>(static_cast<uint32_t>(tree_int_cst_high(t))) << 32) |
      tree_int_cst_low(t));
}

// Copies const and volatile from the type to the declaration, which parm does not do.
tree TypeckTest::var(const char *name, tree type) {
  tree d = build_decl(var_decl, get_identifier(name), type);
  d->readonly = type->readonly;
  d->volatile_flag = type->volatile_flag;
  return d;
}

tree TypeckTest::parm(const char *name, tree type) {
  return build_decl(parm_decl, get_identifier(name), type);
}

tree TypeckTest::id(const char *name) {
  return get_identifier(name);
}

// Members are chained in the order given, and layout_type runs once the chain is complete. A null
// tag or member name leaves it unnamed, and a width of 0 means an ordinary member, so a zero-width
// bit-field cannot be made here.
tree TypeckTest::make_struct(tree_code code, const char *tag, const std::vector<member> &members) {
  tree t = make_node(code);
  as_type(t)->name = tag != nullptr ? get_identifier(tag) : nullptr;
  tree fields = nullptr, last = nullptr;
  for (const member &m : members) {
    tree f = build_decl(field_decl, m.name != nullptr ? get_identifier(m.name) : nullptr, m.type);
    as_decl(f)->context = t;
    f->readonly = m.type->readonly;
    f->volatile_flag = m.type->volatile_flag;
    if (m.type->readonly)
      t->tree_1 = 1;
    if (m.type->volatile_flag)
      t->tree_2 = 1;
    if (m.width > 0) {
      as_decl(f)->built_in = 1; // a bit-field
      as_decl(f)->field_width = m.width;
    }
    if (last == nullptr)
      fields = f;
    else
      last->chain = f;
    last = f;
  }
  as_type(t)->fields = fields;
  layout_type(t);
  return t;
}

// The domain holds the highest index: n = 3 gives an upper bound of 2.
tree TypeckTest::array_of(tree elt, int n) {
  if (n < 0)
    return build_array_type(elt, nullptr);
  return build_array_type(elt, build_index_type(size_int(static_cast<uint32_t>(n - 1))));
}

// A list ending in void means a fixed number of arguments; without that end the function is
// variadic. Arguments are prepended in reverse to keep their order, so int and char give (int char
// void), or (int char) with varargs. Without a prototype, args is ignored.
tree TypeckTest::function_of(tree ret, const std::vector<tree> &args, bool prototype,
                             bool varargs) {
  if (!prototype)
    return build_function_type(ret, nullptr);
  tree list = varargs ? nullptr : build_tree_list(nullptr, void_type_node);
  for (auto it = args.rbegin(); it != args.rend(); ++it)
    list = tree_cons(nullptr, *it, list);
  return build_function_type(ret, list);
}

tree TypeckTest::fndecl(const char *name, tree type) {
  tree d = build_decl(function_decl, get_identifier(name), type);
  d->public_flag = 1;
  as_decl(d)->external = 1;
  return d;
}

// The length counts the terminating null: "abc" has length 4 and an array type with highest index
// 3.
tree TypeckTest::string(const char *text) {
  int len = static_cast<int>(std::strlen(text));
  tree s = build_string(len + 1, text);
  s->type =
      build_array_type(char_type_node, build_index_type(size_int(static_cast<uint32_t>(len))));
  s->constant = 1;
  s->static_flag = 1;
  return s;
}

// Returns the first member of that name or null. Unnamed members are skipped before strcmp, which
// cannot take a null name.
tree TypeckTest::field(tree record, const char *name) {
  for (tree f = as_type(record)->fields; f != nullptr; f = f->chain)
    if (as_decl(f)->name != nullptr && std::strcmp(identifier_pointer(as_decl(f)->name), name) == 0)
      return f;
  return nullptr;
}

// Recurses through operands and list elements. A sum of variable a and constant 1 prints as the
// code's name followed by both, as in (NAME a 1).
std::string show(tree t) {
  if (t == nullptr)
    return "null";
  switch (t->code) {
  case integer_cst: {
    // The type plays no part: low 0xffffffff prints as 4294967295 with high 0, and as -1 with high
    // -1.
    int64_t v = static_cast<int64_t>(
        (static_cast<uint64_t>(static_cast<uint32_t>(tree_int_cst_high(t))) << 32) |
        tree_int_cst_low(t));
    return std::to_string(v);
  }
  case string_cst:
    return std::string("\"") + as_string(t)->pointer + "\"";
  case error_mark:
    return "error_mark";
  case var_decl:
  case parm_decl:
  case field_decl:
  case function_decl:
    return as_decl(t)->name != nullptr ? identifier_pointer(as_decl(t)->name) : "<anon>";
  // Elements are separated by spaces, with a purpose written before its value: [x=1 2].
  case tree_list: {
    std::string s = "[";
    for (tree l = t; l != nullptr; l = l->chain) {
      if (l != t)
        s += " ";
      if (tree_purpose(l) != nullptr)
        s += show(tree_purpose(l)) + "=";
      s += show(tree_value(l));
    }
    return s + "]";
  }
  default:
    break;
  }
  std::string s = "(";
  s += tree_code_name[t->code];
  // Nodes that are not expressions, such as types, print only their code name.
  if (tree_code_expression_p(t->code)) {
    int n = tree_code_length[t->code];
    int first = 0;
    // The table's operand count is overridden for these two: a call shows its first two operands
    // and a save_expr its first one.
    if (t->code == save_expr_code || t->code == call_expr)
      n = t->code == call_expr ? 2 : 1;
    if (t->code == constructor)
      first = 1;
    for (int i = first; i < n; i++)
      s += " " + show(tree_operand(t, i));
  }
  return s + ")";
}

} // namespace typeck_test
