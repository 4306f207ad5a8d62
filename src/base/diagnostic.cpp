// Diagnostics: errors, warnings, pedantic warnings, fatal errors and the
// internal-error reports, with their counts, context lines and include chain.

#include <cctype>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "base/flags.h"
#include "base/services.h"
#include "base/state-reset.h"
#include "rtl/rtl.h"

// Formats messages to standard error and keeps the counts that go with them. A variadic entry
// point packs its arguments for the matching v form, which for errors and warnings asks
// count_error first, then writes context through report_error_function, then the position, prefix
// and text. File-level state remembers the last function and include chain reported, so that
// context is written only when it changes. Internal errors take another path: the report is built
// in a fixed buffer and sent with write(), because signal handlers use it too.
int errorcount;
int sorrycount;
int inhibit_warnings;
int warnings_are_errors;
int flag_pedantic_errors;
const char *progname = "zol";

void (*print_error_function)(const char *file) = default_print_error_function;
ir_access_hooks ir_access;

namespace {

int warning_message;    // the "treated as errors" line has been written
int need_error_newline; // a progress name is waiting for its line end
// Null stands for file scope as well as for the start of a run, so a file-scope message before any
// function gets no "At top level:" line.
tree last_error_function;
// The value of input_file_stack_tick when the include chain was last written; an equal tick means
// that chain has already been shown.
int last_error_tick;

// Clears the counts and the memory of what context was written, so a second run in the same
// process reports like the first. progname, print_error_function and ir_access are not touched
// here.
void reset_diagnostic_state() {
  errorcount = 0;
  sorrycount = 0;
  inhibit_warnings = 0;
  warnings_are_errors = 0;
  flag_pedantic_errors = 0;
  warning_message = 0;
  need_error_newline = 0;
  last_error_function = nullptr;
  last_error_tick = 0;
}
state_reset_registration reset_diagnostics(state_scope::run, reset_diagnostic_state, "diagnostics");

// The asm diagnostics given in the function being compiled, by insn:
// reload analyses an asm statement once per pass over the chain, and says
// each thing once.
struct asm_report {
  // -1 when the report came without an insn.
  int uid;
  // 0 for an error, 1 for a warning: the same text may be given once as each.
  int warn;
  std::string text;
};
std::vector<asm_report> asm_reports;
tree asm_reports_function;

void reset_asm_reports() {
  asm_reports.clear();
  asm_reports_function = nullptr;
}
// The reports are about the insns of one function.
state_reset_registration reset_asm_diagnostics(state_scope::function, reset_asm_reports,
                                               "asm diagnostics");

// Whether this asm diagnostic is new for the insn (it is then recorded).
bool first_asm_report(rtx insn, int warn, const char *fmt, va_list ap) {
  // The caller still needs ap to print the message, and formatting consumes a va_list, so the
  // comparison text is made from a copy.
  va_list copy;
  va_copy(copy, ap);
  // Longer texts are cut to 511 characters, so two reports that differ only after that point count
  // as the same one.
  char buf[512];
  std::vsnprintf(buf, sizeof buf, fmt, copy);
  va_end(copy);
  int uid = insn ? insn_uid(insn) : -1;
  // Uids are compared within one function only; a change of function empties the list even if no
  // reset ran in between.
  if (asm_reports_function != current_function_decl) {
    asm_reports.clear();
    asm_reports_function = current_function_decl;
  }
  for (const asm_report &r : asm_reports)
    if (r.uid == uid && r.warn == warn && r.text == buf)
      return false;
  // Recorded before count_error is asked, so a warning that is then inhibited also counts as
  // given.
  asm_reports.push_back({uid, warn, buf});
  return true;
}

// The declaration's source file; null when it has none.
const char *decl_source_file(tree decl) {
  return ir_access.decl_file ? ir_access.decl_file(decl) : nullptr;
}

// The file as the position prefix of a declaration message writes it (never
// replaced by the program name).
const char *decl_file_of(tree decl) {
  const char *file = decl_source_file(decl);
  return file ? file : "";
}

int decl_line_of(tree decl) {
  return ir_access.decl_line ? ir_access.decl_line(decl) : 0;
}

const char *decl_name_text(tree decl) {
  return ir_access.decl_name_text ? ir_access.decl_name_text(decl) : nullptr;
}

const char *printable_name(tree decl) {
  // The second result of the printing hook is not used here.
  char *junk;
  const char *name = decl_printable_name(decl, &junk);
  return name ? name : "";
}

// A counted message at a file and line (null file: the program name).
void v_message_with_file_and_line(const char *file, int line, const char *prefix, const char *fmt,
                                  va_list ap) {
  if (file)
    std::fprintf(stderr, "%s:%d: ", file, line);
  else
    std::fprintf(stderr, "%s: ", progname);
  vmessage(prefix, fmt, ap);
  std::fputc('\n', stderr);
}

// Common path of the messages at a position. Nothing may be written before count_error agrees, or
// an inhibited warning would leave a stray context line. A warning counted as an error still
// carries the "warning" prefix.
void v_error_or_warning_with_file_and_line(int is_warning, const char *file, int line,
                                           const char *fmt, va_list ap) {
  if (!count_error(is_warning))
    return;
  report_error_function(file);
  v_message_with_file_and_line(file, line, is_warning ? "warning" : nullptr, fmt, ap);
}

// A message that names a declaration: the format's first directive stands for
// the declaration's name and consumes no argument.
void v_message_with_decl(tree decl, const char *prefix, const char *fmt, va_list ap) {
  // For a declaration x at a.c:5 and the format "`%s' is unused", this writes "a.c:5: ", then "`",
  // then x, and passes "' is unused" to vmessage. Since the name comes from decl, later directives
  // start with the first argument in ap.
  std::fprintf(stderr, "%s:%d: ", decl_file_of(decl), decl_line_of(decl));
  if (prefix)
    std::fprintf(stderr, "%s: ", prefix);

  const char *p = fmt;
  for (; *p; ++p) {
    if (*p == '%') {
      // A doubled percent sign is not the name directive, so the scan steps over both characters.
      if (p[1] == '%')
        ++p;
      else
        break;
    }
  }
  if (p > fmt) {
    // At most 255 characters of the text before the name are written.
    size_t width = static_cast<size_t>(p - fmt);
    std::fwrite(fmt, 1, width > 255 ? 255 : width, stderr);
  }
  if (*p) {
    std::fputs(decl_name_text(decl) ? printable_name(decl) : "((anonymous))", stderr);
    // Skip the directive up to and including its conversion letter.
    while (*p) {
      // Flags, width and precision are passed over with the letter: for "%.20s" the loop stops
      // after the s, and the name is printed in full.
      ++p;
      if (std::isalpha(static_cast<unsigned char>(*p))) {
        ++p;
        break;
      }
    }
  }
  if (*p)
    vmessage(nullptr, p, ap);
  std::fputc('\n', stderr);
}

void v_error_or_warning_with_decl(int is_warning, tree decl, const char *fmt, va_list ap) {
  if (!count_error(is_warning))
    return;
  report_error_function(decl_source_file(decl));
  v_message_with_decl(decl, is_warning ? "warning" : nullptr, fmt, ap);
}

// The asm_operands of an asm insn: the source of a set, the pattern itself,
// the source of a parallel's first set, or a parallel's first element.
rtx asm_operands_of(rtx insn) {
  rtx body = insn_pattern(insn);
  rtx found = nullptr;
  if (get_code(body) == SET)
    found = set_src(body);
  else if (get_code(body) == ASM_OPERANDS)
    found = body;
  else if (get_code(body) == PARALLEL && xveclen(body, 0) > 0) {
    // An asm with several outputs or clobbers is wrapped in a parallel, where the first element
    // leads to the operands; the length test above keeps an empty vector from being indexed.
    rtx first = xvecexp(body, 0, 0);
    found = get_code(first) == SET ? set_src(first) : first;
  }
  return found && get_code(found) == ASM_OPERANDS ? found : nullptr;
}

// The position of the asm statement of an insn, else the current position.
void asm_position(rtx insn, const char **file, int *line) {
  *file = input_filename;
  *line = lineno;
  if (rtx asmop = asm_operands_of(insn)) {
    *file = asm_operands_source_file(asmop);
    *line = asm_operands_source_line(asmop);
  }
}

void flush_if_open(FILE *f) {
  if (f)
    std::fflush(f);
}

} // namespace

// ---- Counting and context ---------------------------------------------------

int count_error(int is_warning) {
  // Returns whether the message should be written and counts it if it is an error. With
  // warnings_are_errors set, the first warning writes the notice and raises errorcount to 1, the
  // second only raises it to 2. Without it a warning returns 1 and leaves errorcount alone.
  // inhibit_warnings wins over both.
  if (is_warning && inhibit_warnings)
    return 0;
  if (is_warning && !warnings_are_errors)
    return 1;
  if (is_warning && !warning_message) {
    std::fprintf(stderr, "%s: warnings being treated as errors\n", progname);
    warning_message = 1;
  }
  errorcount++;
  return 1;
}

void vmessage(const char *prefix, const char *fmt, va_list ap) {
  if (prefix)
    std::fprintf(stderr, "%s: ", prefix);
  std::vfprintf(stderr, fmt, ap);
}

void default_print_error_function(const char *file) {
  // One heading serves all consecutive messages about the same function.
  if (last_error_function == current_function_decl)
    return;
  if (file)
    std::fprintf(stderr, "%s: ", file);
  if (current_function_decl == nullptr)
    std::fprintf(stderr, "At top level:\n");
  else
    std::fprintf(stderr, "In %s `%s':\n", "function", printable_name(current_function_decl));
  last_error_function = current_function_decl;
}

void report_error_function(const char *file) {
  // A progress name left the cursor in mid-line; the line must end before any context is written.
  if (need_error_newline) {
    std::fputc('\n', stderr);
    need_error_newline = 0;
  }
  print_error_function(file);

  // The chain is written only for a file that was itself included, once per tick, and only if the
  // message is about the current input file. The names are compared as pointers, so an equal name
  // stored elsewhere does not match.
  if (input_file_stack && input_file_stack->next && input_file_stack_tick != last_error_tick &&
      file == input_filename) {
    std::fprintf(stderr, "In file included");
    // Starts below the top entry, as the message's own position covers the top. With b.h:3 and
    // then a.c:7 below it, the text reads "In file included from b.h:3," and, on the next line,
    // "from a.c:7:".
    for (input_file_entry *p = input_file_stack->next; p; p = p->next) {
      std::fprintf(stderr, " from %s:%d", p->name, p->line);
      if (p->next)
        std::fprintf(stderr, ",\n                ");
    }
    std::fprintf(stderr, ":\n");
    last_error_tick = input_file_stack_tick;
  }
}

void announce_function(tree decl) {
  if (quiet_flag)
    return;
  if (rtl_dump_and_exit) {
    const char *name = decl_name_text(decl);
    std::fprintf(stderr, "%s ", name ? name : "");
  } else {
    std::fprintf(stderr, " %s", printable_name(decl));
  }
  std::fflush(stderr);
  need_error_newline = 1;
  // The progress output has just named the function, so the "In function" heading is not needed
  // for it.
  last_error_function = current_function_decl;
}

// ---- Messages at the current position ---------------------------------------

void verror(const char *fmt, va_list ap) {
  v_error_or_warning_with_file_and_line(0, input_filename, lineno, fmt, ap);
}

void vwarning(const char *fmt, va_list ap) {
  v_error_or_warning_with_file_and_line(1, input_filename, lineno, fmt, ap);
}

// With flag_pedantic_errors the message is a true error, so inhibit_warnings no longer silences
// it.
void vpedwarn(const char *fmt, va_list ap) {
  if (flag_pedantic_errors)
    verror(fmt, ap);
  else
    vwarning(fmt, ap);
}

void vfatal(const char *fmt, va_list ap) {
  // count_error accepts each error, so the message is written before the run ends; exit_failed_run
  // then flushes the streams, discards the failed outputs and exits with status 33.
  verror(fmt, ap);
  exit_failed_run();
}

// Counts in sorrycount, not errorcount, and bypasses count_error and the context lines, so a
// caller that tests for failure has to look at both counts.
void vsorry(const char *fmt, va_list ap) {
  sorrycount++;
  v_message_with_file_and_line(input_filename, lineno, "sorry, not implemented", fmt, ap);
}

void v_really_sorry(const char *fmt, va_list ap) {
  sorrycount++;
  if (input_filename)
    std::fprintf(stderr, "%s:%d: ", input_filename, lineno);
  else
    std::fprintf(stderr, "%s: ", progname);
  vmessage("sorry, not implemented", fmt, ap);
  // This goes through verror, so errorcount rises as well, and it does not return.
  fatal(" (fatal)\n");
}

// ---- Messages at a given position -------------------------------------------

void v_error_with_file_and_line(const char *file, int line, const char *fmt, va_list ap) {
  v_error_or_warning_with_file_and_line(0, file, line, fmt, ap);
}

void v_warning_with_file_and_line(const char *file, int line, const char *fmt, va_list ap) {
  v_error_or_warning_with_file_and_line(1, file, line, fmt, ap);
}

void v_pedwarn_with_file_and_line(const char *file, int line, const char *fmt, va_list ap) {
  v_error_or_warning_with_file_and_line(!flag_pedantic_errors, file, line, fmt, ap);
}

void v_error_with_decl(tree decl, const char *fmt, va_list ap) {
  v_error_or_warning_with_decl(0, decl, fmt, ap);
}

void v_warning_with_decl(tree decl, const char *fmt, va_list ap) {
  v_error_or_warning_with_decl(1, decl, fmt, ap);
}

// The system header test comes before any counting, so such a message leaves no trace even when
// pedantic warnings are errors. Without the hook the test is skipped.
void v_pedwarn_with_decl(tree decl, const char *fmt, va_list ap) {
  // Declarations from system headers are not reproached.
  if (ir_access.decl_in_system_header && ir_access.decl_in_system_header(decl))
    return;
  v_error_or_warning_with_decl(!flag_pedantic_errors, decl, fmt, ap);
}

void v_error_for_asm(rtx insn, const char *fmt, va_list ap) {
  // Must come first: a repeated report is neither counted nor given a context line.
  if (!first_asm_report(insn, 0, fmt, ap))
    return;
  const char *file;
  int line;
  asm_position(insn, &file, &line);
  v_error_or_warning_with_file_and_line(0, file, line, fmt, ap);
}

void v_warning_for_asm(rtx insn, const char *fmt, va_list ap) {
  if (!first_asm_report(insn, 1, fmt, ap))
    return;
  const char *file;
  int line;
  asm_position(insn, &file, &line);
  v_error_or_warning_with_file_and_line(1, file, line, fmt, ap);
}

// ---- The variadic forms -------------------------------------------------------

#define ZOL_FORWARD(CALL)                                                                          \
  va_list ap;                                                                                      \
  va_start(ap, fmt);                                                                               \
  CALL;                                                                                            \
  va_end(ap)

// ZOL_FORWARD starts the list after a parameter that must be called fmt and declares ap itself, so
// each function using it keeps that name and passes ap on.
void error(const char *fmt, ...) {
  ZOL_FORWARD(verror(fmt, ap));
}
void warning(const char *fmt, ...) {
  ZOL_FORWARD(vwarning(fmt, ap));
}
void pedwarn(const char *fmt, ...) {
  ZOL_FORWARD(vpedwarn(fmt, ap));
}
void fatal(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  // Does not return, so there is no va_end to reach.
  vfatal(fmt, ap);
}
void sorry(const char *fmt, ...) {
  ZOL_FORWARD(vsorry(fmt, ap));
}
void really_sorry(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  v_really_sorry(fmt, ap);
}

void error_with_file_and_line(const char *file, int line, const char *fmt, ...) {
  ZOL_FORWARD(v_error_with_file_and_line(file, line, fmt, ap));
}
void warning_with_file_and_line(const char *file, int line, const char *fmt, ...) {
  ZOL_FORWARD(v_warning_with_file_and_line(file, line, fmt, ap));
}
void pedwarn_with_file_and_line(const char *file, int line, const char *fmt, ...) {
  ZOL_FORWARD(v_pedwarn_with_file_and_line(file, line, fmt, ap));
}

void error_with_decl(tree decl, const char *fmt, ...) {
  ZOL_FORWARD(v_error_with_decl(decl, fmt, ap));
}
void warning_with_decl(tree decl, const char *fmt, ...) {
  ZOL_FORWARD(v_warning_with_decl(decl, fmt, ap));
}
void pedwarn_with_decl(tree decl, const char *fmt, ...) {
  ZOL_FORWARD(v_pedwarn_with_decl(decl, fmt, ap));
}

void error_for_asm(rtx insn, const char *fmt, ...) {
  ZOL_FORWARD(v_error_for_asm(insn, fmt, ap));
}
void warning_for_asm(rtx insn, const char *fmt, ...) {
  ZOL_FORWARD(v_warning_for_asm(insn, fmt, ap));
}

#undef ZOL_FORWARD

// ---- Fatal and internal errors --------------------------------------------------

const char *current_pass_name = "parse";

namespace {

// Read and set from signal handlers as well as normal code, hence the type.
volatile sig_atomic_t internal_error_written;

// Appends text to a fixed buffer, truncating.
void append(char *buf, size_t size, size_t &len, const char *text) {
  // One byte is kept back for the terminator, so buf[len] stays in range even when the buffer is
  // full. A null text adds nothing.
  for (; text && *text && len + 1 < size; ++text)
    buf[len++] = *text;
  buf[len] = 0;
}

void append_number(char *buf, size_t size, size_t &len, int n) {
  char digits[16];
  int i = 0;
  // Negating in unsigned arithmetic also works for the smallest int, whose magnitude does not fit
  // in an int.
  unsigned u = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
  do
    digits[i++] = static_cast<char>('0' + u % 10);
  while ((u /= 10) != 0);
  if (n < 0)
    digits[i++] = '-';
  char text[17];
  // Digits were produced from the lowest up: -42 is stored as "24-" and turned round here to
  // "-42".
  for (int k = 0; k < i; k++)
    text[k] = digits[i - 1 - k];
  text[i] = 0;
  append(buf, size, len, text);
}

// Writes len bytes of buf to standard error with write() alone: these
// reports run from signal handlers.
void write_stderr(const char *buf, size_t len) {
  for (size_t done = 0; done < len;) {
    // write() may take only part of the buffer, so the loop goes on from what was accepted; an
    // error or a zero result drops the rest.
    ssize_t n = write(2, buf + done, len - done);
    if (n <= 0)
      break;
    done += static_cast<size_t>(n);
  }
}

void flush_outputs() {
  // The dump streams come from the rows of base/dumps.def, so a new row is flushed without a
  // change here. Streams that were not opened are null and are skipped.
  FILE *const files[] = {
      asm_out_file,
      aux_info_file,
#define DUMP(name, letter, suffix) name##_dump_file,
#include "base/dumps.def"
#undef DUMP
  };
  for (FILE *f : files)
    flush_if_open(f);
}

} // namespace

bool internal_error_reported() {
  return internal_error_written != 0;
}

void report_internal_error(const char *what) {
  if (internal_error_written)
    return;
  // Set before the report is built: if reading the declaration name faults, the handler's own call
  // returns at once instead of recursing.
  internal_error_written = 1;
  char buf[1024];
  size_t len = 0;
  append(buf, sizeof buf, len, progname);
  append(buf, sizeof buf, len, ": internal error: ");
  append(buf, sizeof buf, len, what);
  append(buf, sizeof buf, len, "\n");
  append(buf, sizeof buf, len, progname);
  append(buf, sizeof buf, len, ": in pass ");
  append(buf, sizeof buf, len, current_pass_name ? current_pass_name : "parse");
  const char *fn = current_function_decl ? decl_name_text(current_function_decl) : nullptr;
  if (fn) {
    append(buf, sizeof buf, len, ", function `");
    append(buf, sizeof buf, len, fn);
    append(buf, sizeof buf, len, "'");
  } else {
    append(buf, sizeof buf, len, ", at file scope");
  }
  if (input_filename) {
    append(buf, sizeof buf, len, ", input line ");
    append(buf, sizeof buf, len, input_filename);
    append(buf, sizeof buf, len, ":");
    append_number(buf, sizeof buf, len, lineno);
  }
  append(buf, sizeof buf, len, "\n");
  write_stderr(buf, len);
}

// Reports an error in the input, not an internal error, so internal_error_written stays clear. It
// avoids stdio and the declaration hooks, as it runs in the segmentation handler.
void report_stack_exhausted() {
  char buf[1024];
  size_t len = 0;
  if (input_filename) {
    append(buf, sizeof buf, len, input_filename);
    append(buf, sizeof buf, len, ":");
    append_number(buf, sizeof buf, len, lineno);
  } else {
    append(buf, sizeof buf, len, progname);
  }
  append(buf, sizeof buf, len, ": nesting too deep: the compiler's stack is exhausted\n");
  write_stderr(buf, len);
}

void internal_error(const char *what) {
  report_internal_error(what);
  // abort() need not flush streams, so buffered assembly and dump text is written out first. The
  // discard that follows leaves files registered for interrupts only, so those stay complete for
  // diagnosis.
  flush_outputs();
  discard_failed_outputs();
  // Where crash_signal handles SIGABRT, its report is suppressed by the flag already set, and it
  // ends the run with internal_error_exit_status.
  std::abort();
}

void fatal_insn(const char *message, rtx insn) {
  // The "%s" keeps percent signs in the message from being read as directives.
  error("%s", message);
  if (ir_access.debug_rtx)
    ir_access.debug_rtx(insn);
  const char *prefix = "internal error--";
  // report_internal_error writes its own "internal error: ", so "internal error--unrecognizable
  // insn:" is shortened to "unrecognizable insn:".
  if (std::strncmp(message, prefix, std::strlen(prefix)) == 0)
    message += std::strlen(prefix);
  internal_error(message);
}

void fatal_insn_not_found(rtx insn) {
  // A negative code means no pattern matched; otherwise one matched but its operands do not fit.
  if (insn_recognized_code(insn) < 0)
    fatal_insn("internal error--unrecognizable insn:", insn);
  else
    fatal_insn("internal error--insn does not satisfy its constraints:", insn);
}

// perror adds the text for errno, so call this directly after the failed operation, before
// anything else can change errno.
void pfatal_with_name(const char *name) {
  std::fprintf(stderr, "%s: ", progname);
  std::perror(name);
  exit_failed_run();
}

// For stream errors where errno may no longer tell the cause: only the name is given. Like
// pfatal_with_name, it leaves errorcount alone and ends with status 33.
void fatal_io_error(const char *name) {
  std::fprintf(stderr, "%s: %s: I/O error\n", progname, name);
  exit_failed_run();
}

void fancy_abort() {
  internal_error("internal zol abort");
}

void do_abort() {
  internal_error("abort");
}

void botch(const char *message) {
  internal_error(message ? message : "botch");
}

void interim_eh(tree) {}

const char *decl_name(tree decl, char **) {
  return decl_name_text(decl);
}
