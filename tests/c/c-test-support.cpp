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
#include "driver/state-reset.h"
#include "tree/fold-const.h"
#include "target/target-facts.h"

std::vector<pragma_weak_call> weak_calls;
std::vector<dwarf_call> dwarf_calls;
std::set<std::string> typedef_names;

#define WEAK __attribute__((weak))

// The RTL tables (the RTL header's token names clash with the parser's).
void init_rtl();
void init_emit_once(int line_numbers);

std::vector<std::string> output_calls;

namespace {
std::string decl_text(tree decl) {
  tree name = as_decl(decl)->name;
  return name ? identifier_pointer(name) : "(anonymous)";
}
} // namespace

WEAK void handle_pragma_weak(int state, char *name, char *value) {
  weak_calls.push_back({state, name ? name : "", value ? value : ""});
}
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

// ---- Doubles of the output and expansion entry points the declarations call:
// each records its call.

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

// ---- Doubles of the type checker's routines, enough for declarations -------

namespace {

tree main_variant_of(tree t) {
  return as_type(t)->main_variant;
}

bool promoting_p(tree t) {
  if (t->code != integer_type)
    return false;
  tree m = main_variant_of(t);
  return m == char_type_node || m == signed_char_type_node || m == unsigned_char_type_node ||
         m == short_integer_type_node || m == short_unsigned_type_node;
}

int arg_lists_compatible(tree a1, tree a2) {
  for (; a1 || a2; a1 = a1->chain, a2 = a2->chain) {
    if (a1 == nullptr || a2 == nullptr)
      return 0;
    if (!comptypes(tree_value(a1), tree_value(a2)))
      return 0;
  }
  return 1;
}

} // namespace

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

namespace {

tree test_convert(tree type, tree expr) {
  if (expr->code == integer_cst) {
    if (type->code == real_type)
      return build_real(type, real_value{});
    tree t = build_int_2(tree_int_cst_low(expr), tree_int_cst_high(expr));
    t->type = type;
    return t;
  }
  return expr;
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
    init_emit_once(0);
    storage_ready = true;
  }

  output_calls.clear();
  reset_translation_unit_state();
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
  dwarf_calls.clear();
  if (options.big_endian)
    target_flags |= mask_big_endian;
  else
    target_flags &= ~mask_big_endian;

  target_flags &= ~(target_fact_bits::int64 | target_fact_bits::long64);
  if (options.int_precision == 64)
    target_flags |= target_fact_bits::int64 | target_fact_bits::long64;
  if (options.long_precision == 64 || options.wchar_precision == 64)
    target_flags |= target_fact_bits::long64;
  flag_signed_char = options.signed_char;
  flag_short_double = options.short_double;
  flag_no_builtin = options.no_builtin;
  flag_no_nonansi_builtin = options.no_nonansi_builtin;
  flag_short_enums = options.short_enums;
  flag_signed_bitfields = options.signed_bitfields;
  explicit_flag_signed_bitfields = options.explicit_signed_bitfields;
  flag_pedantic_errors = 0;
  flag_writable_strings = 0;
  extra_warnings = options.extra_warnings;
  warn_implicit = options.warn_implicit;
  warn_shadow = options.warn_shadow;
  warn_redundant_decls = options.warn_redundant_decls;
  warn_nested_externs = options.warn_nested_externs;
  warn_strict_prototypes = options.warn_strict_prototypes;
  warn_write_strings = options.warn_write_strings;
  warn_unused = options.warn_unused;
  warn_larger_than = 0;
  warn_return_type = 0;
  current_function_decl = nullptr;
  lang_hooks.convert = test_convert;
  lang_hooks.unsigned_type = unsigned_type;
  lang_hooks.signed_type = signed_type;
  lang_hooks.type_for_size = type_for_size;
  // Bindings live on the identifiers: every run starts with fresh ones.
  clear_identifier_table();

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
  init_decl_processing();
  for (const std::string &name : typedef_names)
    pushdecl(build_decl(type_decl, get_identifier(name.c_str()), integer_type_node));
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
