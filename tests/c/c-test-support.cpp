#include "c-test-support.h"

#include <cstdlib>
#include <cstring>

#include "c/c-lang.h"
#include "c/c-lex.h"
#include "c/c-pragma.h"
#include "base/flags.h"
#include "base/services.h"
#include "rtl/machmode.h"
#include "target/mips-options.h"
#include "tree/lang-hooks.h"
#include "tree/storage.h"
#include "tree/tree.h"
#include "output/varasm.h"
#include "c/c-tree.h"
#include "base/state-reset.h"
#include "tree/fold-const.h"
#include "target/target-facts.h"

// The back end's start-up, once (c-backend-support.cpp).
void start_back_end_for_tests();

std::vector<pragma_weak_call> weak_calls;
std::set<std::string> typedef_names;
std::map<std::string, tree (*)(tree name)> name_makers;

#define WEAK __attribute__((weak))

// The RTL tables (the RTL header's token names clash with the parser's).
void init_rtl();
void init_emit_once(int line_numbers);

std::vector<std::string> output_calls;

namespace {
void record_pragma_weak(int state, char *name, char *value) {
  weak_calls.push_back({state, name ? name : "", value ? value : ""});
}
} // namespace

// ---- Doubles of the entry points not written yet that the declarations
// call: each records its call.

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
  // A run that stopped inside a function body leaves that function's
  // obstacks current; this run's standard type nodes must be permanent.
  end_temporary_allocation();

  output_calls.clear();
  reset_run_state();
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
  c_install_type_hooks();
  reset_size_table();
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
  start_back_end_for_tests();
  for (const std::string &name : typedef_names)
    pushdecl(build_decl(type_decl, get_identifier(name.c_str()), integer_type_node));
  for (const auto &maker : name_makers)
    pushdecl(maker.second(get_identifier(maker.first.c_str())));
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
