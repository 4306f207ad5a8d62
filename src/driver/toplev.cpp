// Program entry: the command line into the option variables, the target's
// check of them, the version banner and the compilation of the input file.

#include "driver/toplev.h"

#include <cctype>
#include <cerrno>
#include <cinttypes>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "c/c-lang.h"
#include "base/flags.h"
#include "base/state-reset.h"
#include "output/varasm.h"
#include "regalloc/regclass.h"
#include "target/target.h"

// ---- Option tables ----------------------------------------------------------

namespace {

// "-fNAME" stores on_value into the variable, "-fno-NAME" its negation.
struct flag_option_entry {
  const char *name;
  int *variable;
  int on_value;
};

const flag_option_entry f_options[] = {
    {"float-store", &flag_float_store, 1},
    {"volatile", &flag_volatile, 1},
    {"volatile-global", &flag_volatile_global, 1},
    {"defer-pop", &flag_defer_pop, 1},
    {"omit-frame-pointer", &flag_omit_frame_pointer, 1},
    {"cse-follow-jumps", &flag_cse_follow_jumps, 1},
    {"cse-skip-blocks", &flag_cse_skip_blocks, 1},
    {"expensive-optimizations", &flag_expensive_optimizations, 1},
    {"thread-jumps", &flag_thread_jumps, 1},
    {"strength-reduce", &flag_strength_reduce, 1},
    {"unroll-loops", &flag_unroll_loops, 1},
    {"unroll-all-loops", &flag_unroll_all_loops, 1},
    {"writable-strings", &flag_writable_strings, 1},
    {"peephole", &flag_no_peephole, 0},
    {"force-mem", &flag_force_mem, 1},
    {"force-addr", &flag_force_addr, 1},
    {"function-cse", &flag_no_function_cse, 0},
    {"inline-functions", &flag_inline_functions, 1},
    {"keep-inline-functions", &flag_keep_inline_functions, 1},
    {"inline", &flag_no_inline, 0},
    {"syntax-only", &flag_syntax_only, 1},
    {"shared-data", &flag_shared_data, 1},
    {"caller-saves", &flag_caller_saves, 1},
    {"pcc-struct-return", &flag_pcc_struct_return, 1},
    {"reg-struct-return", &flag_pcc_struct_return, 0},
    {"delayed-branch", &flag_delayed_branch, 1},
    {"rerun-cse-after-loop", &flag_rerun_cse_after_loop, 1},
    {"pretend-float", &flag_pretend_float, 1},
    {"schedule-insns", &flag_schedule_insns, 1},
    {"schedule-insns2", &flag_schedule_insns_after_reload, 1},
    {"pic", &flag_pic, 1},
    {"PIC", &flag_pic, 2},
    {"fast-math", &flag_fast_math, 1},
    {"common", &flag_no_common, 0},
    {"inhibit-size-directive", &flag_inhibit_size_directive, 1},
    {"verbose-asm", &flag_verbose_asm, 1},
    {"tesk-linker", &flag_tesk_linker, 1},
    {"pack-struct", &flag_pack_struct, 1},
    {"bytecode", &output_bytecode, 1},
};

const flag_option_entry W_options[] = {
    {"unused", &warn_unused, 1},
    {"error", &warnings_are_errors, 1},
    {"shadow", &warn_shadow, 1},
    {"switch", &warn_switch, 1},
    {"aggregate-return", &warn_aggregate_return, 1},
    {"cast-align", &warn_cast_align, 1},
    {"uninitialized", &warn_uninitialized, 1},
    {"inline", &warn_inline, 1},
};

// Arguments beginning with one of these texts belong to the language
// front end.
const char *const lang_options[] = {
    // C
    "-ansi",
    "-fallow-single-precision",
    "-fsigned-bitfields",
    "-funsigned-bitfields",
    "-fno-signed-bitfields",
    "-fno-unsigned-bitfields",
    "-fsigned-char",
    "-funsigned-char",
    "-fno-signed-char",
    "-fno-unsigned-char",
    "-ftraditional",
    "-traditional",
    "-fnotraditional",
    "-fno-traditional",
    "-fasm",
    "-fno-asm",
    "-fbuiltin",
    "-fno-builtin",
    "-fcond-mismatch",
    "-fno-cond-mismatch",
    "-fdollars-in-identifiers",
    "-fno-dollars-in-identifiers",
    "-fident",
    "-fno-ident",
    "-fshort-double",
    "-fno-short-double",
    "-fshort-enums",
    "-fno-short-enums",
    "-Wall",
    "-Wbad-function-cast",
    "-Wno-bad-function-cast",
    "-Wcast-qual",
    "-Wno-cast-qual",
    "-Wchar-subscripts",
    "-Wno-char-subscripts",
    "-Wcomment",
    "-Wno-comment",
    "-Wcomments",
    "-Wno-comments",
    "-Wconversion",
    "-Wno-conversion",
    "-Wformat",
    "-Wno-format",
    "-Wimport",
    "-Wno-import",
    "-Wimplicit",
    "-Wno-implicit",
    "-Wmissing-braces",
    "-Wno-missing-braces",
    "-Wmissing-declarations",
    "-Wno-missing-declarations",
    "-Wmissing-prototypes",
    "-Wno-missing-prototypes",
    "-Wnested-externs",
    "-Wno-nested-externs",
    "-Wparentheses",
    "-Wno-parentheses",
    "-Wpointer-arith",
    "-Wno-pointer-arith",
    "-Wredundant-decls",
    "-Wno-redundant-decls",
    "-Wstrict-prototypes",
    "-Wno-strict-prototypes",
    "-Wtraditional",
    "-Wno-traditional",
    "-Wtrigraphs",
    "-Wno-trigraphs",
    "-Wwrite-strings",
    "-Wno-write-strings",
    // Other dialects: accepted and ignored
    "-lang-objc",
    "-gen-decls",
    "-ftesk-runtime",
    "-fno-tesk-runtime",
    "-fnext-runtime",
    "-fno-next-runtime",
    "-Wselector",
    "-Wno-selector",
    "-Wprotocol",
    "-Wno-protocol",
    "-+e0",
    "-+e1",
    "-+e2",
    "-faccess-control",
    "-fno-access-control",
    "-fall-virtual",
    "-fno-all-virtual",
    "-falt-external-templates",
    "-fno-alt-external-templates",
    "-fansi-overloading",
    "-fno-ansi-overloading",
    "-fcadillac",
    "-fno-cadillac",
    "-fcheck-new",
    "-fno-check-new",
    "-fconserve-space",
    "-fno-conserve-space",
    "-fdefault-inline",
    "-fno-default-inline",
    "-frtti",
    "-fno-rtti",
    "-felide-constructors",
    "-fno-elide-constructors",
    "-fenum-int-equiv",
    "-fno-enum-int-equiv",
    "-fexternal-templates",
    "-fno-external-templates",
    "-ffor-scope",
    "-fno-for-scope",
    "-fgc",
    "-fno-gc",
    "-ftesk-keywords",
    "-fno-tesk-keywords",
    "-fhandle-exceptions",
    "-fno-handle-exceptions",
    "-fhandle-signatures",
    "-fno-handle-signatures",
    "-fhuge-objects",
    "-fno-huge-objects",
    "-fimplement-inlines",
    "-fno-implement-inlines",
    "-fimplicit-templates",
    "-fno-implicit-templates",
    "-flabels-ok",
    "-fno-labels-ok",
    "-fmemoize-lookups",
    "-fno-memoize-lookups",
    "-fnonnull-objects",
    "-fno-nonnull-objects",
    "-foperator-names",
    "-fno-operator-names",
    "-frepo",
    "-fno-repo",
    "-fsave-memoized",
    "-fno-save-memoized",
    "-fshort-temps",
    "-fno-short-temps",
    "-fstats",
    "-fno-stats",
    "-fstrict-prototype",
    "-fno-strict-prototype",
    "-fthis-is-variable",
    "-fno-this-is-variable",
    "-fvtable-thunks",
    "-fno-vtable-thunks",
    "-fxref",
    "-fno-xref",
    "-Wreturn-type",
    "-Wno-return-type",
    "-Woverloaded-virtual",
    "-Wno-overloaded-virtual",
    "-Wtemplate-debugging",
    "-Wno-template-debugging",
    "-Wctor-dtor-privacy",
    "-Wno-ctor-dtor-privacy",
    "-Wnon-virtual-dtor",
    "-Wno-non-virtual-dtor",
    "-Wextern-inline",
    "-Wno-extern-inline",
    "-Wreorder",
    "-Wno-reorder",
    "-Wsynth",
    "-Wno-synth",
    nullptr,
};

// The letters of "-d" that request a dump file or another effect.
int memory_report_requested;
int parser_trace_requested;
bool version_requested;

struct dump_letter_entry {
  char letter;
  int *request;
};

const dump_letter_entry dump_letters[] = {
#define DUMP(name, letter, suffix) {letter, &name##_dump},
#include "base/dumps.def"
#undef DUMP
    {'k', &stack_reg_dump},    {'m', &memory_report_requested}, {'p', &flag_print_asm_name},
    {'x', &rtl_dump_and_exit}, {'y', &parser_trace_requested},
};

// The letters that "a" stands for.
const char all_dump_letters[] = "rjsLtfcSlgRJdk";

// ---- Decoding helpers -------------------------------------------------------

bool all_digits(const char *p) {
  for (; *p; ++p)
    if (!std::isdigit(static_cast<unsigned char>(*p)))
      return false;
  return true;
}

// The decimal value of a text, as the platform's atoi gives it on a 32-bit
// host: leading blanks and a sign are read, values beyond the int range
// saturate.
int decimal_value(const char *text) {
  errno = 0;
  long long value = std::strtoll(text, nullptr, 10);
  if (value > INT_MAX)
    return INT_MAX;
  if (value < INT_MIN)
    return INT_MIN;
  return static_cast<int>(value);
}

void invalid_option(const char *arg) {
  error("Invalid option `%s'", arg);
}

// Searches an "-f" or "-W" table for P or "no-"P; true when a row matched.
template <size_t N> bool apply_flag_table(const flag_option_entry (&table)[N], const char *p) {
  for (const flag_option_entry &row : table) {
    if (!std::strcmp(p, row.name)) {
      *row.variable = row.on_value;
      return true;
    }
    if (!std::strncmp(p, "no-", 3) && !std::strcmp(p + 3, row.name)) {
      *row.variable = !row.on_value;
      return true;
    }
  }
  return false;
}

// False when a letter is none of the table's.
bool apply_dump_letters(const char *letters) {
  bool known = true;
  for (const char *p = letters; *p; ++p) {
    if (*p == 'a') {
      apply_dump_letters(all_dump_letters);
      continue;
    }
    bool found = false;
    for (const dump_letter_entry &row : dump_letters) {
      if (row.letter == *p) {
        *row.request = 1;
        found = true;
      }
    }
    known = known && found;
  }
  return known;
}

// "-ffixed-", "-fcall-used-" and "-fcall-saved-" with a name that is no
// register are refused whole.
void register_option(const char *arg, const char *name, int fixed, int call_used) {
  if (decode_reg_name(name) < 0)
    invalid_option(arg);
  else
    fix_register(name, fixed, call_used);
}

// The file name an option takes from the next argument: null when there is
// none (the option is then the last argument); an empty name is no name.
const char *next_name(int argc, char **argv, int *i) {
  if (*i + 1 >= argc)
    return nullptr;
  const char *name = argv[++*i];
  if (*name == 0)
    error("empty file name after `%s'", argv[*i - 1]);
  return name;
}

// "-g" options: str is the text after the '-'.
void decode_debug_option(const char *str) {
  const char *p = str;
  while (*p && !std::isdigit(static_cast<unsigned char>(*p)))
    ++p;
  size_t name_length = static_cast<size_t>(p - str);
  int level = 2;
  if (*p) {
    level = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p)
      if (level <= 3) // only whether the level is above 3 matters beyond that
        level = level * 10 + (*p - '0');
  }
  if (*p || level > 3) {
    warning("invalid debug level specification in option: `-%s'", str);
    warning("no debugging information will be generated");
    level = 0;
  }
  if (write_symbols == 0) {
    if (!std::strncmp(str, "g", name_length) || !std::strncmp(str, "gwub", name_length) ||
        !std::strncmp(str, "gdwarf", name_length))
      write_symbols = 3;
  }
  if (write_symbols == 0)
    warning("`-%s' not supported by this configuration of ZOL", str);
  else if (level == 0)
    write_symbols = 0;
  else
    debug_info_level = level;
}

void set_level_defaults() {
  obey_regdecls = optimize == 0;
  if (optimize == 0) {
    flag_no_inline = 1;
    warn_inline = 0;
  }
  if (optimize >= 1) {
    flag_defer_pop = 1;
    flag_thread_jumps = 1;
    flag_delayed_branch = 1;
    flag_omit_frame_pointer = 1;
  }
  if (optimize >= 2) {
    flag_cse_follow_jumps = 1;
    flag_cse_skip_blocks = 1;
    flag_expensive_optimizations = 1;
    flag_strength_reduce = 1;
    flag_rerun_cse_after_loop = 1;
    flag_caller_saves = 1;
    flag_force_mem = 1;
    flag_schedule_insns = 1;
    flag_schedule_insns_after_reload = 1;
  }
  if (optimize >= 3)
    flag_inline_functions = 1;
}

// The first scan: only the -O levels, in every argument.
void scan_optimization_level(int argc, char **argv) {
  for (int i = 1; i < argc; i++) {
    const char *arg = argv[i];
    if (arg[0] != '-' || arg[1] != 'O')
      continue;
    if (arg[2] == 0)
      optimize = 1;
    else if (all_digits(arg + 2))
      optimize = decimal_value(arg + 2);
  }
}

bool is_lang_option(const char *arg) {
  for (const char *const *p = lang_options; *p; ++p)
    if (!std::strncmp(arg, *p, std::strlen(*p)))
      return true;
  return false;
}

// Decodes the argument at argv[*i] that begins with '-'; an option that takes
// the next argument advances *i past it.  Gives the input file name when the
// argument is one.
void decode_dash_option(int argc, char **argv, int *i) {
  const char *arg = argv[*i];
  const char *str = arg + 1;
  if (str[0] == 'Y')
    ++str;
  bool has_next = *i + 1 < argc;

  if (str[0] == 'm') {
    set_target_switch(str + 1);
  } else if (!std::strcmp(str, "dumpbase")) {
    if (const char *name = next_name(argc, argv, i))
      dump_base_name = name;
  } else if (str[0] == 'd') {
    if (!apply_dump_letters(str + 1))
      invalid_option(arg);
  } else if (str[0] == 'f') {
    const char *p = str + 1;
    if (apply_flag_table(f_options, p))
      return;
    if (!std::strncmp(p, "fixed-", 6))
      register_option(arg, p + 6, 1, 1);
    else if (!std::strncmp(p, "call-used-", 10))
      register_option(arg, p + 10, 0, 1);
    else if (!std::strncmp(p, "call-saved-", 11))
      register_option(arg, p + 11, 0, 0);
    else
      invalid_option(arg);
  } else if (str[0] == 'O') {
    if (!all_digits(str + 1))
      invalid_option(arg);
  } else if (!std::strcmp(str, "pedantic")) {
    pedantic = 1;
  } else if (!std::strcmp(str, "pedantic-errors")) {
    pedantic = 1;
    flag_pedantic_errors = 1;
  } else if (!std::strcmp(str, "quiet")) {
    quiet_flag = 1;
  } else if (!std::strcmp(str, "version")) {
    version_requested = true;
  } else if (!std::strcmp(str, "w")) {
    inhibit_warnings = 1;
  } else if (!std::strcmp(str, "W")) {
    extra_warnings = 1;
    if (warn_uninitialized != 1)
      warn_uninitialized = 2;
  } else if (str[0] == 'W') {
    const char *p = str + 1;
    if (apply_flag_table(W_options, p))
      return;
    if (!std::strncmp(p, "id-clash-", 9) && all_digits(p + 9)) {
      warn_id_clash = 1;
      id_clash_len = decimal_value(p + 9);
    } else if (!std::strncmp(p, "larger-than-", 12) && all_digits(p + 12)) {
      warn_larger_than = 1;
      larger_than_size = decimal_value(p + 12);
    } else {
      invalid_option(arg);
    }
  } else if (!std::strcmp(str, "p")) {
    if (output_bytecode)
      error("profiling not supported in bytecode compilation");
    else
      profile_flag = 1;
  } else if (!std::strcmp(str, "a")) {
    warning("`-a' option (basic block profile) not supported");
  } else if (str[0] == 'g') {
    decode_debug_option(str);
  } else if (!std::strcmp(str, "o")) {
    if (const char *name = next_name(argc, argv, i))
      asm_file_name = name;
  } else if (str[0] == 'G') {
    // The value is joined or the next argument; with neither the option is
    // invalid rather than reading past the argument vector.  A size is a
    // string of digits: "-Gxyz" or "-G-5" is no size at all.
    const char *value = str[1] ? str + 1 : has_next ? argv[++*i] : nullptr;
    if (value != nullptr && *value != 0 && all_digits(value)) {
      g_switch_set = 1;
      g_switch_value = decimal_value(value);
    } else {
      invalid_option(arg);
    }
  } else if (!std::strncmp(str, "aux-info", 8)) {
    if (str[8]) {
      flag_gen_aux_info = 1;
      aux_info_file_name = str + 8;
    } else if (has_next) {
      flag_gen_aux_info = 1;
      aux_info_file_name = next_name(argc, argv, i);
    } else {
      invalid_option(arg);
    }
  } else {
    invalid_option(arg);
  }
}

void raise_stack_limit() {
  struct rlimit limit;
  if (getrlimit(RLIMIT_STACK, &limit) == 0) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_STACK, &limit);
  }
}

int switch_line_position;

} // namespace

// ---- Target switches and the switch listing ---------------------------------

void set_target_switch(const char *name) {
  bool valid = false;
  for (int j = 0; j < target_switch_count; j++) {
    const target_switch_entry &row = target_switches[j];
    if (std::strcmp(row.name, name) != 0)
      continue;
    if (row.value < 0)
      target_flags &= ~-row.value;
    else
      target_flags |= row.value;
    valid = true;
  }
  if (!valid) {
    for (const target_option_entry &row : target_options) {
      size_t length = std::strlen(row.prefix);
      if (!std::strncmp(row.prefix, name, length)) {
        *row.variable = name + length;
        valid = true;
      }
    }
  }
  if (!valid)
    error("Invalid option `%s'", name);
}

void print_single_switch(const char *type, const char *name) {
  std::fprintf(stderr, " %s%s", type, name);
  switch_line_position += static_cast<int>(std::strlen(type) + std::strlen(name) + 1);
  if (switch_line_position > 65) {
    std::fprintf(stderr, "\n\t");
    switch_line_position = 8;
  }
}

void print_switch_values() {
  std::fprintf(stderr, "enabled:");
  switch_line_position = 8;
  for (const flag_option_entry &row : f_options)
    if (*row.variable == row.on_value)
      print_single_switch("-f", row.name);
  for (const flag_option_entry &row : W_options)
    if (*row.variable == row.on_value)
      print_single_switch("-W", row.name);
  for (int j = 0; j < target_switch_count; j++) {
    const target_switch_entry &row = target_switches[j];
    if (row.name[0] && row.value > 0 && (row.value & target_flags) == row.value)
      print_single_switch("-m", row.name);
  }
  std::fprintf(stderr, "\n");
}

// ---- Memory report ------------------------------------------------------------

extern char **environ;

void memory_report() {
  intptr_t data_size = reinterpret_cast<intptr_t>(sbrk(0)) - reinterpret_cast<intptr_t>(&environ);
  std::fprintf(stderr, "Data size %" PRIdPTR ".\n", data_size);
  std::fflush(stderr);
  std::fflush(stdout);
  // The process listing comes from a fixed program with a fixed argument
  // vector: neither the shell nor the search path chooses what runs.
  pid_t pid = fork();
  if (pid == 0) {
    char ps_name[] = "ps";
    char ps_format[] = "v";
    char *const ps_argv[] = {ps_name, ps_format, nullptr};
    execv("/bin/ps", ps_argv);
    _exit(127);
  }
  if (pid > 0) {
    int status;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
}

// ---- File names -----------------------------------------------------------------

FILE *open_dump_file(const char *base, const char *suffix) {
  size_t base_length = std::strlen(base);
  size_t suffix_length = std::strlen(suffix);
  char *name = static_cast<char *>(xmalloc(base_length + suffix_length + 1));
  std::memcpy(name, base, base_length);
  std::memcpy(name + base_length, suffix, suffix_length + 1);
  FILE *f = open_output_file(name, "dump file");
  return f; // the name stays: the list of open files refers to it
}

// ---- The translation unit ---------------------------------------------------------

// ---- Program entry ------------------------------------------------------------------

const char *process_command_line(int argc, char **argv) {
  reset_run_state();
  memory_report_requested = 0;
  parser_trace_requested = 0;
  version_requested = false;
  save_argc = argc;
  save_argv = argv;
  // A process may be started with an empty argument vector.
  if (argc > 0 && argv[0]) {
    const char *slash = std::strrchr(argv[0], '/');
    progname = slash ? slash + 1 : argv[0];
  }

  raise_stack_limit();
  install_signal_handlers();

  decl_printable_name = decl_name;
  lang_expand_expr = lang_expand_expr_abort;
  interim_eh_hook = interim_eh;

  flag_signed_char = 1;

  scan_optimization_level(argc, argv);
  set_level_defaults();

  init_reg_sets();
  target_flags = 0;
  set_target_switch("");

  // One translation unit: a second input name is an error, never a
  // replacement of the first (an output named after it would then go over
  // the first input).
  const char *filename = nullptr;
  for (int i = 1; i < argc; i++) {
    const char *arg = argv[i];
    if (is_lang_option(arg)) {
      lang_decode_option(arg);
    } else if (arg[0] == '-' && arg[1] != 0) {
      decode_dash_option(argc, argv, &i);
    } else if (arg[0] == '+') {
      invalid_option(arg);
    } else if (filename != nullptr) {
      error("more than one input file: `%s' and `%s'", filename, arg);
    } else {
      filename = arg;
    }
  }

  if (parser_trace_requested)
    set_yydebug(1);

  if (output_bytecode)
    fatal("-fbytecode not supporter for this target");

  if (optimize == 0) {
    flag_no_inline = 1;
    warn_inline = 0;
    if (warn_uninitialized == 1)
      warning("-Wuninitialized is not supported without -O");
  }

  override_options();

  if (flag_unroll_all_loops)
    flag_unroll_loops = 1;
  if (flag_unroll_loops) {
    flag_strength_reduce = 1;
    flag_rerun_cse_after_loop = 1;
  }

  if (version_requested) {
    version_banner(stderr);
    if (!quiet_flag)
      print_switch_values();
  }

  return filename;
}

int toplev_main(int argc, char **argv) {
  const char *filename = process_command_line(argc, argv);
  // Nothing is opened, and so nothing can be written over, before the whole
  // command line is known to be valid.
  if (exit_status() != 0)
    return exit_status();
  compile_file(filename);

  if (memory_report_requested)
    memory_report();

  return exit_status();
}

int exit_status() {
  return errorcount || sorrycount ? 33 : 0;
}
