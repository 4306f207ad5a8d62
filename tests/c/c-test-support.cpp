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
