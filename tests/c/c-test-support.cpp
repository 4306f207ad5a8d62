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

std::vector<pragma_weak_call> weak_calls;
std::vector<dwarf_call> dwarf_calls;
std::set<std::string> typedef_names;
std::map<std::string, tree> declared_names;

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
  if (typedef_names.count(identifier_pointer(name)) == 0)
    return nullptr;
  return build_decl(type_decl, name, integer_type_node);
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

// An integer type of the given precision with its extreme values.
tree make_integer_type(int precision, bool is_unsigned) {
  tree t = make_node(integer_type);
  as_type(t)->precision = static_cast<uint8_t>(precision);
  t->unsigned_flag = is_unsigned;
  tree min, max;
  auto bits = [](int p, uint32_t *low, int32_t *high) {
    // 2^p - 1 as a double word.
    if (p >= 64) {
      *low = 0xffffffffu;
      *high = -1;
    } else if (p >= 32) {
      *low = 0xffffffffu;
      *high = static_cast<int32_t>((uint32_t{1} << (p - 32)) - 1);
    } else {
      *low = (uint32_t{1} << p) - 1;
      *high = 0;
    }
  };
  uint32_t low;
  int32_t high;
  if (is_unsigned) {
    min = build_int_2(0, 0);
    bits(precision, &low, &high);
    max = build_int_2(low, high);
  } else {
    bits(precision - 1, &low, &high);
    max = build_int_2(low, high);
    min = build_int_2(~low, ~high);
  }
  min->type = max->type = t;
  as_type(t)->min = min;
  as_type(t)->max = max;
  return t;
}

tree make_real_type(int precision, int mode) {
  tree t = make_node(real_type);
  as_type(t)->precision = static_cast<uint8_t>(precision);
  as_type(t)->mode = static_cast<machine_mode>(mode);
  return t;
}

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

tree test_unsigned_type(tree type) {
  if (type == integer_type_node)
    return unsigned_type_node;
  if (type == long_integer_type_node)
    return long_unsigned_type_node;
  if (type == long_long_integer_type_node)
    return long_long_unsigned_type_node;
  return type;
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

  integer_type_node = make_integer_type(options.int_precision, false);
  unsigned_type_node = make_integer_type(options.int_precision, true);
  long_integer_type_node = make_integer_type(options.long_precision, false);
  long_unsigned_type_node = make_integer_type(options.long_precision, true);
  long_long_integer_type_node = make_integer_type(options.long_long_precision, false);
  long_long_unsigned_type_node = make_integer_type(options.long_long_precision, true);
  char_type_node = make_integer_type(8, !options.signed_char);
  wchar_type_node = make_integer_type(options.wchar_precision, false);
  float_type_node = make_real_type(32, SFmode);
  double_type_node = make_real_type(64, DFmode);
  long_double_type_node = make_real_type(64, DFmode);
  char_array_type_node = make_node(array_type);
  wchar_array_type_node = make_node(array_type);
  integer_zero_node = build_int_2(0, 0);
  integer_zero_node->type = integer_type_node;
  lang_hooks.convert = test_convert;
  lang_hooks.unsigned_type = test_unsigned_type;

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
