// The translation unit: opening the input, the output and the dump files,
// initialising every subsystem in order, the parse (which compiles each
// function as it ends), the end-of-file work on the file-scope declarations,
// the end of the assembly file and the time report.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "c/c-lang.h"
#include "c/c-tree.h"
#include "base/flags.h"
#include "driver/passes.h"
#include "combine/combine.h"
#include "opt/loop.h"
#include "base/state-reset.h"
#include "driver/toplev.h"
#include "expand/integrate.h"
#include "expand/stmt.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "output/dwarfout.h"
#include "output/final.h"
#include "output/varasm.h"
#include "regalloc/regclass.h"
#include "regalloc/reload.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "tree/lang-hooks.h"
#include "tree/storage.h"
#include "tree/tree.h"

#define TIMER(name, text) int64_t name##_time;
#include "driver/timers.def"
#undef TIMER

namespace {

// The files this run has opened, the input first: an output is never opened
// over one of them.  Files are told apart by device and inode; a file that
// cannot be looked up is compared by name.  Character devices (/dev/null,
// a terminal) may be shared, since writing to them destroys nothing.
struct open_file {
  const char *name;
  const char *role;
  bool identified;
  dev_t dev;
  ino_t ino;
};
std::vector<open_file> open_files;
const char *const input_role = "input file";

// An output of the run that was a regular file before it: the run writes
// into memory, and the file's contents are replaced only when the run
// succeeds, so that a failed run leaves the file as it was.
struct staged_output {
  const char *name;
  int fd; // the file, opened without truncation
  FILE *stream;
  char *text;
  size_t size;
};
std::list<staged_output> staged_outputs; // stable addresses for the streams

void drop_staged_outputs() {
  for (staged_output &o : staged_outputs) {
    close(o.fd);
    std::free(o.text);
  }
  staged_outputs.clear();
}

// Replaces each staged file's contents by the run's output (the streams
// are closed by then).  SIGINT and SIGTERM wait until the files are whole.
void commit_staged_outputs() {
  sigset_t interrupts, old_mask;
  sigemptyset(&interrupts);
  sigaddset(&interrupts, SIGINT);
  sigaddset(&interrupts, SIGTERM);
  sigprocmask(SIG_BLOCK, &interrupts, &old_mask);
  for (staged_output &o : staged_outputs) {
    bool bad = ftruncate(o.fd, 0) != 0;
    for (size_t done = 0; !bad && done < o.size;) {
      ssize_t n = write(o.fd, o.text + done, o.size - done);
      if (n < 0 && errno == EINTR)
        continue;
      bad = n <= 0;
      if (!bad)
        done += static_cast<size_t>(n);
    }
    bad = close(o.fd) != 0 || bad;
    o.fd = -1;
    std::free(o.text);
    o.text = nullptr;
    if (bad)
      fatal_io_error(o.name);
  }
  staged_outputs.clear();
  sigprocmask(SIG_SETMASK, &old_mask, nullptr);
}

void reset_open_files() {
  open_files.clear();
  drop_staged_outputs();
}
state_reset_registration reset_files(state_scope::translation_unit, reset_open_files, "open files");

// Refuses an output that is the input or an output already open.  st is the
// output's status, or null when it has none yet.
void check_not_open(const char *name, const char *role, const struct stat *st) {
  if (st != nullptr && S_ISCHR(st->st_mode))
    return;
  for (const open_file &f : open_files) {
    bool same = st != nullptr && f.identified ? f.dev == st->st_dev && f.ino == st->st_ino
                                              : std::strcmp(f.name, name) == 0;
    if (!same)
      continue;
    if (f.role == input_role)
      fatal("%s `%s' is the input file", role, name);
    fatal("%s `%s' is also the %s `%s'", role, name, f.role, f.name);
  }
}

void record_open_file(const char *name, const char *role, int fd) {
  struct stat st;
  bool identified = fstat(fd, &st) == 0;
  open_files.push_back(
      {name, role, identified, identified ? st.st_dev : 0, identified ? st.st_ino : 0});
}

// The named input for reading, or standard input for no name or "-".  A
// directory opens as a file on this host but cannot be read: it is refused
// like any other input that cannot be opened.
FILE *open_input(const char *name) {
  if (name == nullptr || std::strcmp(name, "-") == 0) {
    record_open_file("stdin", input_role, fileno(stdin));
    return stdin;
  }
  FILE *f = std::fopen(name, "r");
  if (f == nullptr)
    pfatal_with_name(name);
  struct stat st;
  if (fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
    std::fclose(f);
    errno = EISDIR;
    pfatal_with_name(name);
  }
  record_open_file(name, input_role, fileno(f));
  return f;
}

// The assembly output: standard output when neither an input name nor "-o"
// was given, else "-o"'s name or the dump base with its ending replaced by
// ".s" ("-" meaning standard output).  An output that is the input file
// itself is refused before anything is written over it.
FILE *open_assembly_output(const char *name) {
  if (name == nullptr && asm_file_name == nullptr) {
    struct stat st;
    if (fstat(fileno(stdout), &st) == 0)
      check_not_open("stdout", "output file", &st);
    return stdout;
  }
  if (asm_file_name == nullptr) {
    size_t len = std::strlen(dump_base_name);
    char *dumpname = static_cast<char *>(xmalloc(len + 3));
    std::memcpy(dumpname, dump_base_name, len + 1);
    strip_off_ending(dumpname, static_cast<int>(len));
    std::strcat(dumpname, ".s");
    asm_file_name = dumpname;
  }
  if (std::strcmp(asm_file_name, "-") == 0) {
    struct stat st;
    if (fstat(fileno(stdout), &st) == 0)
      check_not_open("stdout", "output file", &st);
    return stdout;
  }
  return open_output_file(asm_file_name, "output file", true);
}

// The name of the dump file of a suffix, for its error message (the caller
// frees it).
char *dump_name(const char *suffix) {
  size_t a = std::strlen(dump_base_name), b = std::strlen(suffix);
  char *name = static_cast<char *>(xmalloc(a + b + 1));
  std::memcpy(name, dump_base_name, a);
  std::memcpy(name + a, suffix, b + 1);
  return name;
}

// Closes a stream the compiler wrote; a write error on it is fatal.
void close_written(FILE *f, const char *name) {
  bool bad = std::ferror(f) != 0;
  if (f == stdout)
    bad = std::fflush(f) != 0 || bad;
  else
    bad = std::fclose(f) != 0 || bad;
  if (bad)
    fatal_io_error(name);
}

void time_into(int64_t &timer, void (*work)()) {
  int64_t start = get_run_time();
  work();
  timer += get_run_time() - start;
}

// The end-of-file work on the file-scope declarations: what was deferred
// (tentative definitions, referenced statics and inline functions) until a
// pass writes nothing new, then the never-defined and unused statics.
void finish_file_scope_declarations() {
  std::vector<tree> decls;
  for (tree d = lang_hooks.getdecls ? lang_hooks.getdecls() : nullptr; d != nullptr; d = d->chain)
    decls.push_back(d);
  // The chain holds the most recent declaration first.
  std::vector<tree> vec(decls.rbegin(), decls.rend());

  for (tree decl : vec) {
    if (tree_code_class(decl->code) != 'd')
      continue;
    as_decl(decl)->defer_output = 0;
    if (decl->code == var_decl && as_decl(decl)->size == nullptr && incomplete_decl_finalize_hook)
      incomplete_decl_finalize_hook(decl);
  }

  bool reconsider = true;
  while (reconsider) {
    reconsider = false;
    for (tree decl : vec) {
      if (tree_code_class(decl->code) != 'd' || decl->asm_written || as_decl(decl)->external)
        continue;
      tree asm_name = as_decl(decl)->assembler_name;
      bool referenced = asm_name != nullptr && asm_name->static_flag;
      if (decl->code == var_decl && decl->static_flag) {
        if (decl->readonly && !decl->public_flag && optimize && !referenced)
          continue;
        int64_t start = get_run_time();
        rest_of_decl_compilation(decl, nullptr, 1, 1);
        varconst_time += get_run_time() - start;
        reconsider = true;
      } else if (decl->code == function_decl && as_decl(decl)->initial != nullptr &&
                 as_decl(decl)->saved_insns != nullptr &&
                 (flag_keep_inline_functions || referenced)) {
        temporary_allocation();
        output_inline_function(decl);
        permanent_allocation(1);
        reconsider = true;
      }
    }
  }

  for (tree decl : vec) {
    if (tree_code_class(decl->code) != 'd')
      continue;
    tree asm_name = as_decl(decl)->assembler_name;
    bool referenced = asm_name != nullptr && asm_name->static_flag;
    if (decl->code == var_decl && decl->static_flag && !decl->asm_written)
      as_decl(decl)->rtl = nullptr;
    if (decl->code == function_decl && as_decl(decl)->initial == nullptr &&
        as_decl(decl)->external && !decl->public_flag && (warn_unused || referenced)) {
      pedwarn_with_decl(decl, "`%s' declared `static' but never defined");
      decl->public_flag = 1;
      assemble_external(decl);
    }
    if (warn_unused &&
        ((decl->code == function_decl && !as_decl(decl)->inline_flag &&
          !as_decl(decl)->declared_inline) ||
         (decl->code == var_decl && !decl->readonly)) &&
        !as_decl(decl)->in_system_header && !as_decl(decl)->external && !decl->public_flag &&
        !decl->used && !as_decl(decl)->regdecl &&
        !(as_decl(decl)->name != nullptr && as_decl(decl)->name->used))
      warning_with_decl(decl, "`%s' defined but not used");
    if (write_symbols == 3 && !(decl->code == function_decl && as_decl(decl)->initial != nullptr)) {
      int64_t start = get_run_time();
      dwarfout_file_scope_decl(decl, 1);
      symout_time += get_run_time() - start;
    }
  }
}

} // namespace

// The file is opened without truncation and looked up before anything of it
// is lost, so that an output naming the input or another output (under any
// name: a link, "./", a dump base) is refused with the file intact.
FILE *open_output_file(const char *name, const char *role, bool only_on_success) {
  struct stat st;
  check_not_open(name, role, stat(name, &st) == 0 ? &st : nullptr);
  // Whether this run creates the file decides whether a failed run may
  // remove it; a name that exists is opened as it is.  Through a symbolic
  // link to a file that does not exist yet, that file is created, and it is
  // known by its own path (the link is never removed).
  bool created = true;
  const char *created_name = name;
  int fd = open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0 && errno == EEXIST) {
    created = false;
    fd = open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
      fd = open(name, O_WRONLY | O_CREAT | O_NOCTTY | O_CLOEXEC, 0666);
      created_name = fd >= 0 ? realpath(name, nullptr) : nullptr;
      created = created_name != nullptr;
    }
  }
  if (fd < 0)
    pfatal_with_name(name);
  if (fstat(fd, &st) != 0)
    pfatal_with_name(name);
  check_not_open(name, role, &st);
  record_open_file(name, role, fd);
  bool regular = S_ISREG(st.st_mode);
  if (only_on_success && regular && !created) {
    staged_output &o = staged_outputs.emplace_back(staged_output{name, fd, nullptr, nullptr, 0});
    o.stream = open_memstream(&o.text, &o.size);
    if (o.stream == nullptr)
      memory_exhausted();
    return o.stream;
  }
  if (only_on_success && regular)
    discard_on_failure(created_name, fd);
  else if (regular && ftruncate(fd, 0) != 0)
    pfatal_with_name(name);
  else if (regular && created)
    discard_on_interrupt(created_name, fd);
  FILE *f = fdopen(fd, "w");
  if (f == nullptr)
    pfatal_with_name(name);
  return f;
}

int read_input_char(FILE *stream) {
  int c = std::getc(stream);
  if (c == EOF && std::ferror(stream)) {
    int err = errno;
    const char *name = "input";
    for (const open_file &f : open_files)
      if (f.role == input_role)
        name = f.name;
    std::fprintf(stderr, "%s: %s: read error: %s\n", progname, name, std::strerror(err));
    exit_failed_run();
  }
  return c;
}

void compile_file(const char *name) {
  if (!dump_base_name)
    dump_base_name = name ? name : "zoldump";
  reset_translation_unit_state();
  current_pass_name = "parse";
#define TIMER(timer, text) timer##_time = 0;
#include "driver/timers.def"
#undef TIMER

  finput = open_input(name);
  const char *given_name = name;
  if (name == nullptr || std::strcmp(name, "-") == 0)
    name = "stdin";

  // Every file is opened before the subsystems start, so that a file that
  // cannot be opened is reported before any work.
  if (flag_gen_aux_info)
    aux_info_file = open_output_file(aux_info_file_name, "auxiliary info file", true);
#define DUMP(dump, letter, suffix)                                                                 \
  if (dump##_dump)                                                                                 \
    dump##_dump_file = open_dump_file(dump_base_name, suffix);
#include "base/dumps.def"
#undef DUMP

  asm_out_file = open_assembly_output(given_name);

  init_obstacks();
  init_tree_codes();
  start_lexer();
  init_rtl();
  init_emit_once(debug_info_level == 2 || debug_info_level == 3);
  init_regs();
  init_decl_processing();
  init_optabs();
  init_stmt();
  init_expmed();
  init_expr_once();
  init_loop();
  init_reload();
  if (flag_caller_saves)
    init_caller_save();

  input_filename = name;
  input_file_stack = static_cast<input_file_entry *>(xmalloc(sizeof(input_file_entry)));
  input_file_stack->name = name;
  input_file_stack->next = nullptr;
  input_file_stack->line = 0;

  lang_init();
  if (main_input_filename == nullptr)
    main_input_filename = name;

  target_asm_file_start(asm_out_file);
  std::fprintf(asm_out_file, "\t.version\t\"01.01\"\n");
  std::fprintf(asm_out_file, "zol2_compiled.:\n");
  if (profile_flag)
    assemble_zeros(units_per_word());

  if (write_symbols == 3) {
    int64_t start = get_run_time();
    dwarfout_init(asm_out_file, main_input_filename);
    symout_time += get_run_time() - start;
  }
  init_final(main_input_filename);

  int64_t parse_start = get_run_time();
  if (parse_translation_unit() != 0) {
    if (errorcount == 0)
      std::fprintf(stderr, "Errors detected in input file (your quarn.simple is out of date)");
    while (lang_hooks.global_bindings_p && !lang_hooks.global_bindings_p())
      lang_hooks.poplevel(0, 0, 0);
  }
  parse_time += get_run_time() - parse_start;
  parse_time -= integration_time;
  parse_time -= varconst_time;

  current_pass_name = "end of file";
  finish_file_scope_declarations();

  weak_finish();
  if (write_symbols == 3)
    time_into(symout_time, [] { dwarfout_finish(); });

  end_final(main_input_filename);
  target_asm_file_end(asm_out_file);
  // The stack is executable only where a trampoline is built on it; without
  // this note the linker makes every program's stack executable.
  std::fprintf(asm_out_file, "\t.section\t.note.GNU-stack,\"%s\",@progbits\n",
               trampoline_template_written() ? "x" : "");
  std::fprintf(asm_out_file, "\t%s\t\"ZOL: (TESK) %s\"\n", ".ident", version_string);

  lang_finish();

  if (flag_gen_aux_info) {
    close_written(aux_info_file, aux_info_file_name);
    aux_info_file = nullptr;
  }

#define DUMP(dump, letter, suffix)                                                                 \
  if (dump##_dump_file) {                                                                          \
    if (&dump##_dump_file == &combine_dump_file)                                                   \
      dump_combine_total_stats(dump##_dump_file);                                                  \
    char *name = dump_name(suffix);                                                                \
    close_written(dump##_dump_file, name);                                                         \
    std::free(name);                                                                               \
    dump##_dump_file = nullptr;                                                                    \
  }
#include "base/dumps.def"
#undef DUMP

  if (finput != stdin)
    std::fclose(finput);
  finput = nullptr;
  close_written(asm_out_file, asm_file_name ? asm_file_name : "stdout");
  asm_out_file = nullptr;

  // A run with errors leaves no assembly file that a later step could take
  // for its output, and no auxiliary info file: what it created is removed,
  // a file that was there before keeps its contents.
  if (exit_status() != 0) {
    discard_failed_outputs();
    drop_staged_outputs();
  } else {
    commit_staged_outputs();
    keep_outputs();
  }

  if (!quiet_flag) {
    std::fputc('\n', stderr);
#define TIMER(timer, text) print_time(text, timer##_time);
#include "driver/timers.def"
#undef TIMER
  }
}
