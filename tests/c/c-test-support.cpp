#include "c-test-support.h"

#include <cstdlib>
#include <cstring>

#include "c/c-lang.h"
#include "c/c-lex.h"
#include "c/c-pragma.h"
#include "driver/flags.h"
#include "driver/toplev.h"
#include "rtl/machmode.h"
#include "target/mips-options.h"
#include "tree/lang-hooks.h"
#include "tree/storage.h"
#include "tree/tree.h"
#include "c/c-tree.h"
#include "tree/fold-const.h"
#include "tree/stor-layout.h"
#include "driver/state-reset.h"
#include "target/target-facts.h"

// The RTL tables (the RTL header's token names clash with the parser's).
void init_rtl();

std::vector<pragma_weak_call> weak_calls;
std::vector<dwarf_call> dwarf_calls;
std::set<std::string> typedef_names;
std::map<std::string, tree> declared_names;
std::map<std::string, tree (*)(tree name)> name_makers;

// Stand-ins for what other parts of the compiler provide, used only while
// those are not linked in.
#define WEAK __attribute__((weak))
WEAK tree char_type_node;
WEAK tree unsigned_type_node;
WEAK tree long_integer_type_node;
WEAK tree long_unsigned_type_node;
WEAK tree long_long_integer_type_node;
WEAK tree long_long_unsigned_type_node;
WEAK tree float_type_node;
WEAK tree double_type_node;
WEAK tree long_double_type_node;
WEAK tree wchar_type_node;
WEAK tree char_array_type_node;
WEAK tree wchar_array_type_node;

WEAK tree lookup_name(tree name) {
  auto it = declared_names.find(identifier_pointer(name));
  if (it != declared_names.end())
    return it->second;
  auto maker = name_makers.find(identifier_pointer(name));
  if (maker != name_makers.end())
    return maker->second(name);
  if (typedef_names.count(identifier_pointer(name)) == 0) {
    // Any other name is a variable of type int.
    static std::map<tree, tree> variables;
    tree &v = variables[name];
    if (v == nullptr || v->type != integer_type_node)
      v = build_decl(var_decl, name, integer_type_node);
    return v;
  }
  return build_decl(type_decl, name, integer_type_node);
}

// The declarations the expression actions reach: every name the lookup
// does not know is an int variable, a call of an unknown name is an int
// function; a type name reads as int; strings are joined.
WEAK tree implicitly_declare(tree id) {
  return build_decl(function_decl, id, build_function_type(integer_type_node, nullptr));
}
WEAK tree groktypename(tree) {
  return integer_type_node;
}
WEAK tree combine_strings(tree strings) {
  if (strings->chain == nullptr)
    return strings;
  std::string text;
  for (tree s = strings; s != nullptr; s = s->chain)
    text += as_string(s)->pointer;
  tree t = build_string(static_cast<int>(text.size()) + 1, text.c_str());
  t->type = char_array_type_node;
  return t;
}

namespace {
void record_pragma_weak(int state, char *name, char *value) {
  weak_calls.push_back({state, name ? name : "", value ? value : ""});
}
} // namespace
WEAK void dwarfout_define(int line, char *text) {
  dwarf_calls.push_back({"define", line, text});
}
WEAK void dwarfout_undef(int line, char *text) {
  dwarf_calls.push_back({"undef", line, text});
}
WEAK void dwarfout_start_new_source_file(char *filename) {
  dwarf_calls.push_back({"start", 0, filename});
}
WEAK void dwarfout_resume_previous_source_file(int line) {
  dwarf_calls.push_back({"resume", line, ""});
}

namespace {

tree make_real_type(int precision) {
  tree t = make_node(real_type);
  as_type(t)->precision = static_cast<uint8_t>(precision);
  layout_type(t);
  return t;
}

} // namespace

void FrontEndTest::SetUp() {}

void FrontEndTest::TearDown() {
  if (input)
    std::fclose(input);
  if (asm_file)
    std::fclose(asm_file);
  input = asm_file = nullptr;
  finput = nullptr;
  asm_out_file = nullptr;
}

void FrontEndTest::start(const std::string &text) {
  TearDown();
  // Storage is set up once: the trees of every run stay in it, reachable, and
  // the type hash may still point into earlier runs' nodes.
  static bool storage_ready = false;
  if (!storage_ready) {
    init_obstacks();
    init_tree_codes();
    init_rtl();
    storage_ready = true;
  }

  flag_traditional = options.traditional;
  warn_traditional = options.warn_traditional;
  pedantic = options.pedantic;
  flag_no_asm = options.no_asm;
  flag_no_ident = 0;
  dollars_in_ident = 1;
  debug_info_level = write_symbols = 0;
  errorcount = 0;
  yydebug = 0;
  maximum_field_alignment = 0;
  in_system_header = 0;
  weak_calls.clear();
  pragma_weak_hook = record_pragma_weak;
  dwarf_calls.clear();
  if (options.big_endian)
    target_flags |= mask_big_endian;
  else
    target_flags &= ~mask_big_endian;

  // The standard types, laid out as the declarations code lays them out, and
  // the real conversion hooks.
  lang_hooks.global_bindings_p = [] { return 1; };
  c_install_type_hooks();
  reset_size_table();
  error_mark_node = make_node(error_mark);
  error_mark_node->type = error_mark_node;
  sizetype = nullptr;
  sizetype = make_unsigned_type(32);
  integer_type_node = make_signed_type(options.int_precision);
  unsigned_type_node = make_unsigned_type(options.int_precision);
  long_integer_type_node = make_signed_type(options.long_precision);
  long_unsigned_type_node = make_unsigned_type(options.long_precision);
  long_long_integer_type_node = make_signed_type(options.long_long_precision);
  long_long_unsigned_type_node = make_unsigned_type(options.long_long_precision);
  char_type_node = options.signed_char ? make_signed_type(8) : make_unsigned_type(8);
  signed_char_type_node = make_signed_type(8);
  unsigned_char_type_node = make_unsigned_type(8);
  short_integer_type_node = make_signed_type(16);
  short_unsigned_type_node = make_unsigned_type(16);
  intQI_type_node = make_signed_type(8);
  intHI_type_node = make_signed_type(16);
  intSI_type_node = make_signed_type(32);
  intDI_type_node = make_signed_type(64);
  unsigned_intQI_type_node = make_unsigned_type(8);
  unsigned_intHI_type_node = make_unsigned_type(16);
  unsigned_intSI_type_node = make_unsigned_type(32);
  unsigned_intDI_type_node = make_unsigned_type(64);
  wchar_type_node = make_signed_type(options.wchar_precision);
  signed_wchar_type_node = wchar_type_node;
  unsigned_wchar_type_node = make_unsigned_type(options.wchar_precision);
  ptrdiff_type_node = integer_type_node;
  float_type_node = make_real_type(32);
  double_type_node = make_real_type(64);
  long_double_type_node = make_real_type(64);
  integer_zero_node = build_int_2(0, 0);
  integer_zero_node->type = integer_type_node;
  integer_one_node = build_int_2(1, 0);
  integer_one_node->type = integer_type_node;
  boolean_type_node = integer_type_node;
  boolean_true_node = integer_one_node;
  boolean_false_node = integer_zero_node;
  size_zero_node = size_int(0);
  size_one_node = size_int(1);
  void_type_node = make_node(void_type);
  layout_type(void_type_node);
  ptr_type_node = build_pointer_type(void_type_node);
  null_pointer_node = build_int_2(0, 0);
  null_pointer_node->type = ptr_type_node;
  char_array_type_node = build_array_type(char_type_node, build_index_type(size_int(200)));
  wchar_array_type_node = build_array_type(wchar_type_node, build_index_type(size_int(200)));

  // The entries that the last run's line markers pushed are released.
  static input_file_entry bottom;
  while (input_file_stack != nullptr && input_file_stack != &bottom) {
    input_file_entry *next = input_file_stack->next;
    std::free(input_file_stack);
    input_file_stack = next;
  }
  bottom = {"input.c", nullptr, 0};
  input_file_stack = &bottom;
  input_filename = "input.c";
  main_input_filename = "input.c";

  input_text = text;
  input = fmemopen(input_text.empty() ? nullptr : input_text.data(), input_text.size(), "r");
  if (input == nullptr)
    input = std::tmpfile();
  finput = input;
  asm_file = std::tmpfile();
  asm_out_file = asm_file;
  init_lex();
}

std::string FrontEndTest::asm_output() {
  std::fflush(asm_file);
  std::string out;
  std::rewind(asm_file);
  int c;
  while ((c = std::getc(asm_file)) != EOF)
    out += static_cast<char>(c);
  return out;
}

// Merged from the other side.
WEAK void handle_pragma_weak(int state, char *name, char *value) {
  weak_calls.push_back({state, name ? name : "", value ? value : ""});
}
WEAK void rest_of_decl_compilation(tree decl, const char *asmspec, int top_level, int at_end) {
  output_calls.push_back("rest_of_decl_compilation " + decl_text(decl) +
                         (asmspec ? std::string(" asm=") + asmspec : "") +
                         " top=" + std::to_string(top_level) + " end=" + std::to_string(at_end));
}
WEAK void rest_of_type_compilation(tree, int top_level) {
  output_calls.push_back("rest_of_type_compilation top=" + std::to_string(top_level));
}
WEAK void make_decl_rtl(tree, const char *, int) {}
WEAK void make_var_volatile(tree decl) {
  output_calls.push_back("make_var_volatile " + decl_text(decl));
}
WEAK void declare_weak(tree decl) {
  output_calls.push_back("declare_weak " + decl_text(decl));
}
WEAK void assemble_alias(tree decl, tree target) {
  output_calls.push_back("assemble_alias " + decl_text(decl) + " " + identifier_pointer(target));
}
WEAK void assemble_asm(tree string) {
  output_calls.push_back(std::string("assemble_asm ") + as_string(string)->pointer);
}
WEAK void push_function_context() {}
WEAK void pop_function_context() {}
WEAK void output_inline_function(tree decl) {
  output_calls.push_back("output_inline_function " + decl_text(decl));
}
WEAK rtx label_rtx(tree) {
  return nullptr;
}
WEAK void expand_decl(tree decl) {
  output_calls.push_back("expand_decl " + decl_text(decl));
}
WEAK void expand_decl_init(tree decl) {
  output_calls.push_back("expand_decl_init " + decl_text(decl));
}
WEAK void remember_end_note(tree) {}
WEAK void init_function_format_info() {}
WEAK void init_iterators() {}
WEAK void gen_aux_info_record(tree, int, int, int) {}
WEAK void record_function_format(tree name, tree, int is_scan, int format_num, int first_arg_num) {
  output_calls.push_back(std::string("record_function_format ") + identifier_pointer(name) + " " +
                         std::to_string(is_scan) + " " + std::to_string(format_num) + " " +
                         std::to_string(first_arg_num));
}
WEAK int self_promoting_args_p(tree parms) {
  for (tree t = parms; t; t = t->chain) {
    tree type = tree_value(t);
    if (t->chain == nullptr && type != void_type_node)
      return 0;
    if (type == nullptr || main_variant_of(type) == float_type_node || promoting_p(type))
      return 0;
  }
  return 1;
}
WEAK int comptypes(tree t1, tree t2) {
  if (t1 == t2 || t1->code == error_mark || t2->code == error_mark)
    return 1;
  if (t1->readonly != t2->readonly || t1->volatile_flag != t2->volatile_flag)
    return 0;
  t1 = main_variant_of(t1);
  t2 = main_variant_of(t2);
  if (t1 == t2)
    return 1;
  if (t1->code != t2->code)
    return 0;
  switch (t1->code) {
  case pointer_type:
    return comptypes(t1->type, t2->type);
  case array_type: {
    if (!comptypes(t1->type, t2->type))
      return 0;
    tree d1 = as_type(t1)->domain, d2 = as_type(t2)->domain;
    return d1 == nullptr || d2 == nullptr || tree_int_cst_equal(as_type(d1)->max, as_type(d2)->max);
  }
  case function_type: {
    if (!comptypes(t1->type, t2->type))
      return 0;
    tree a1 = as_type(t1)->arg_types, a2 = as_type(t2)->arg_types;
    if (a1 == a2)
      return 1;
    if (a1 == nullptr)
      return self_promoting_args_p(a2);
    if (a2 == nullptr)
      return self_promoting_args_p(a1);
    return arg_lists_compatible(a1, a2);
  }
  default:
    return 0;
  }
}
WEAK tree common_type(tree t1, tree t2) {
  if (t1->code == function_type && as_type(t1)->arg_types == nullptr)
    return t2;
  if (t1->code == array_type && as_type(t1)->domain == nullptr)
    return t2;
  return t1;
}
WEAK tree convert(tree type, tree expr) {
  if (expr->code == integer_cst && type->code != real_type) {
    tree t = build_int_2(tree_int_cst_low(expr), tree_int_cst_high(expr));
    t->type = type;
    force_fit_type(t, 0);
    return t;
  }
  return build1(nop_expr, type, expr);
}
WEAK tree default_conversion(tree exp) {
  return exp;
}
WEAK tree type_for_size(unsigned bits, int unsignedp) {
  for (tree t : {integer_type_node, signed_char_type_node, short_integer_type_node,
                 long_integer_type_node, long_long_integer_type_node})
    if (bits == static_cast<unsigned>(type_precision(t)))
      return unsignedp ? unsigned_type(t) : t;
  if (bits <= 8)
    return unsignedp ? unsigned_char_type_node : signed_char_type_node;
  if (bits <= 16)
    return unsignedp ? short_unsigned_type_node : short_integer_type_node;
  if (bits <= 32)
    return unsignedp ? unsigned_type_node : integer_type_node;
  return unsignedp ? long_long_unsigned_type_node : long_long_integer_type_node;
}
WEAK tree type_for_mode(int mode, int unsignedp) {
  switch (mode) {
  case QImode:
    return unsignedp ? unsigned_intQI_type_node : intQI_type_node;
  case HImode:
    return unsignedp ? unsigned_intHI_type_node : intHI_type_node;
  case SImode:
    return unsignedp ? unsigned_intSI_type_node : intSI_type_node;
  case DImode:
    return unsignedp ? unsigned_intDI_type_node : intDI_type_node;
  case SFmode:
    return float_type_node;
  case DFmode:
    return double_type_node;
  default:
    return nullptr;
  }
}
WEAK tree unsigned_type(tree type) {
  tree m = main_variant_of(type);
  if (m == signed_char_type_node || m == char_type_node)
    return unsigned_char_type_node;
  if (m == integer_type_node)
    return unsigned_type_node;
  if (m == short_integer_type_node)
    return short_unsigned_type_node;
  if (m == long_integer_type_node)
    return long_unsigned_type_node;
  if (m == long_long_integer_type_node)
    return long_long_unsigned_type_node;
  return type;
}
WEAK tree signed_type(tree type) {
  tree m = main_variant_of(type);
  if (m == unsigned_char_type_node || m == char_type_node)
    return signed_char_type_node;
  if (m == unsigned_type_node)
    return integer_type_node;
  if (m == short_unsigned_type_node)
    return short_integer_type_node;
  if (m == long_unsigned_type_node)
    return long_integer_type_node;
  if (m == long_long_unsigned_type_node)
    return long_long_integer_type_node;
  return type;
}
WEAK tree c_build_type_variant(tree type, int constp, int volatilep) {
  if (type->code == array_type)
    return build_array_type(c_build_type_variant(type->type, constp, volatilep),
                            as_type(type)->domain);
  return build_type_variant(type, constp, volatilep);
}
WEAK int min_precision(tree value, int unsignedp) {
  uint32_t low = tree_int_cst_low(value);
  int32_t high = tree_int_cst_high(value);
  if (tree_int_cst_sgn(value) < 0) {
    low = ~low;
    high = ~high;
  }
  int bits = 0;
  if (high != 0) {
    bits = 32;
    for (uint32_t h = static_cast<uint32_t>(high); h; h >>= 1)
      bits++;
  } else {
    for (uint32_t l = low; l; l >>= 1)
      bits++;
  }
  return bits + (unsignedp ? 0 : 1) + (bits == 0 && unsignedp ? 1 : 0);
}
WEAK void constant_expression_warning(tree) {}
WEAK void store_init_value(tree decl, tree init) {
  as_decl(decl)->initial = init;
}
WEAK int mark_addressable(tree exp) {
  exp->addressable = 1;
  return 1;
}
WEAK tree build_binary_op(tree_code code, tree op0, tree op1, int) {
  return fold(build(code, op0->type, op0, op1));
}
WEAK tree build_compound_expr(tree list) {
  tree result = tree_value(list);
  for (tree t = list->chain; t; t = t->chain)
    result = build(compound_expr, tree_value(t)->type, result, tree_value(t));
  return result;
}
WEAK void start_init(tree, tree, int) {}
WEAK void finish_init() {}
