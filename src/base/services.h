// The base services every layer shares (library zol_base, below every other
// layer): the source position and the front-end hooks, the open streams, the
// diagnostics and internal errors, the process utilities, the compiler's
// name and version and the writing of text into the assembly file.  The
// option variables are in base/flags.h.
#pragma once

#include <csetjmp>
#include <cstdarg>
#include <cstddef>
#include <cstdio>

#include "coretypes.h"
#include "internal-error.h"
#include "rtl/machmode.h"

#define ZOL_PRINTF(fmt, first) __attribute__((format(printf, fmt, first)))

// ---- Source position and front-end hooks ---------------------------------

// One file of the chain of files being read (the main file has no outer entry).
struct input_file_entry {
  const char *name;
  input_file_entry *next; // the file that included this one
  int line;               // line of this entry's file at which the inner file began
};

extern const char *input_filename; // current source file, kept by the lexer
extern int lineno;                 // current source line
// Steps lineno to the next line; it stays at its largest value instead of
// overflowing (a line marker may set it close to the limit).
inline void advance_lineno() {
  if (lineno < 0x7fffffff)
    lineno++;
}
extern const char *main_input_filename; // the main source file
extern input_file_entry *input_file_stack;
extern int input_file_stack_tick; // advanced at every push or pop of the chain

// The function being compiled (null at file scope); set by function expansion.
extern tree current_function_decl;

// Points where language-independent code calls back into the front end.
extern const char *(*decl_printable_name)(tree decl, char **unused);
extern rtx (*lang_expand_expr)(tree exp, rtx target, machine_mode mode, int modifier);
// lang_expand_expr until the front end sets it: an internal error.
rtx lang_expand_expr_abort(tree exp, rtx target, machine_mode mode, int modifier);
extern void (*interim_eh_hook)(tree finalization);
extern void (*print_error_function)(const char *file);
extern void (*incomplete_decl_finalize_hook)(tree decl);

// How the messages read declarations and print insns.  The tree and RTL
// layers install these when they start; a null member reads as "no value".
struct ir_access_hooks {
  const char *(*decl_file)(tree decl); // source file of a declaration
  int (*decl_line)(tree decl);
  int (*decl_in_system_header)(tree decl);
  const char *(*decl_name_text)(tree decl); // null when it has no name
  void (*debug_rtx)(rtx x);                 // an insn in the RTL dump format on stderr
};
extern ir_access_hooks ir_access;

// ---- Output streams ------------------------------------------------------

extern FILE *asm_out_file;
extern FILE *finput; // the preprocessed source the lexer reads
extern FILE *aux_info_file;
// The pass dump streams (name_dump_file), one per row of base/dumps.def;
// null unless requested.
#define DUMP(name, letter, suffix) extern FILE *name##_dump_file;
#include "base/dumps.def"
#undef DUMP

// ---- Diagnostics ---------------------------------------------------------

extern int errorcount;
extern int sorrycount;
extern int inhibit_warnings;    // -w
extern int warnings_are_errors; // -Werror
extern int flag_pedantic_errors;
extern const char *progname;

void error(const char *fmt, ...) ZOL_PRINTF(1, 2);
void warning(const char *fmt, ...) ZOL_PRINTF(1, 2);
void pedwarn(const char *fmt, ...) ZOL_PRINTF(1, 2);
[[noreturn]] void fatal(const char *fmt, ...) ZOL_PRINTF(1, 2);
void sorry(const char *fmt, ...) ZOL_PRINTF(1, 2);
[[noreturn]] void really_sorry(const char *fmt, ...) ZOL_PRINTF(1, 2);

void error_with_file_and_line(const char *file, int line, const char *fmt, ...) ZOL_PRINTF(3, 4);
void warning_with_file_and_line(const char *file, int line, const char *fmt, ...) ZOL_PRINTF(3, 4);
void pedwarn_with_file_and_line(const char *file, int line, const char *fmt, ...) ZOL_PRINTF(3, 4);

// The declaration forms print the declaration's name where the format's first
// directive stands; that directive consumes no argument, so no printf checking.
void error_with_decl(tree decl, const char *fmt, ...);
void warning_with_decl(tree decl, const char *fmt, ...);
void pedwarn_with_decl(tree decl, const char *fmt, ...);

void error_for_asm(rtx insn, const char *fmt, ...) ZOL_PRINTF(2, 3);
void warning_for_asm(rtx insn, const char *fmt, ...) ZOL_PRINTF(2, 3);

void verror(const char *fmt, va_list ap);
void vwarning(const char *fmt, va_list ap);
void vpedwarn(const char *fmt, va_list ap);
[[noreturn]] void vfatal(const char *fmt, va_list ap);
void vsorry(const char *fmt, va_list ap);
[[noreturn]] void v_really_sorry(const char *fmt, va_list ap);
void v_error_with_file_and_line(const char *file, int line, const char *fmt, va_list ap);
void v_warning_with_file_and_line(const char *file, int line, const char *fmt, va_list ap);
void v_pedwarn_with_file_and_line(const char *file, int line, const char *fmt, va_list ap);
void v_error_with_decl(tree decl, const char *fmt, va_list ap);
void v_warning_with_decl(tree decl, const char *fmt, va_list ap);
void v_pedwarn_with_decl(tree decl, const char *fmt, va_list ap);
void v_error_for_asm(rtx insn, const char *fmt, va_list ap);
void v_warning_for_asm(rtx insn, const char *fmt, va_list ap);

void announce_function(tree decl);
void report_error_function(const char *file);
void default_print_error_function(const char *file);
void vmessage(const char *prefix, const char *fmt, va_list ap);
int count_error(int is_warning);

// ---- Internal errors -------------------------------------------------------

// The exit status of a run ended by a fault of the compiler itself (an
// internal error, a failed consistency check, a crash signal), kept apart
// from 33, the status of an error in the input.
constexpr int internal_error_exit_status = 70;

// The pass running on the current function ("parse" outside them), for the
// internal-error report.
extern const char *current_pass_name;

// Writes the internal-error report to standard error: "zol: internal error:
// WHAT" and the pass, the function being compiled and the input position.
// Only the first report of a run is written.  Safe to call from a signal
// handler (it neither allocates nor uses stdio).
void report_internal_error(const char *what);
// Whether the report has been written.
bool internal_error_reported();
// Writes "FILE:LINE: nesting too deep: the compiler's stack is exhausted" for
// the input position reached, as an error on the input.  Safe to call from a
// signal handler.
void report_stack_exhausted();
// internal_error (internal-error.h) reports an internal error, flushes the
// outputs (for the dumps), takes back those of a failed run
// (discard_failed_outputs) and ends the run by abort: with the crash handlers
// installed, exit status internal_error_exit_status, else a plain abort
// (tests, fuzzing).
// Installs the handlers that turn abort and the crash signals (SIGABRT,
// SIGSEGV, SIGBUS, SIGILL) into the internal-error report and
// internal_error_exit_status; the segmentation handler runs on its own stack
// so that a stack overflow is reported too: one that reaches the stack's
// limit is the input's nesting (report_stack_exhausted, status 33).  The new-handler and terminate
// handler (set by install_signal_handlers) work without them.
void install_crash_handlers();

// Ends the run with "virtual memory exhausted" (status 33).
[[noreturn]] void memory_exhausted();

// ---- Outputs of a failed run ----------------------------------------------

// Notes an output this run created (the assembly file, the auxiliary info
// file; fd is its open descriptor), to be removed if the run fails.  Only a
// regular file is noted.
void discard_on_failure(const char *name, int fd);
// Notes a dump file this run created, removed only if the run is
// interrupted (SIGINT, SIGTERM): every output of the run then goes.
void discard_on_interrupt(const char *name, int fd);
// The run failed: each noted output is removed while its name still names
// the file this run created (never through a symbolic link: the name itself
// must be that regular file).  Safe in a signal handler; the crash handler
// and every failed exit call it.
void discard_failed_outputs();
// The run succeeded: the noted outputs stay.
void keep_outputs();
// Ends a failed run with status 33: the streams are flushed, the outputs
// taken back, and the process exits.
[[noreturn]] void exit_failed_run();

[[noreturn]] void fatal_insn(const char *message, rtx insn);
[[noreturn]] void fatal_insn_not_found(rtx insn);
[[noreturn]] void pfatal_with_name(const char *name);
[[noreturn]] void fatal_io_error(const char *name);
[[noreturn]] void fancy_abort();
[[noreturn]] void do_abort();
[[noreturn]] void botch(const char *message);
void interim_eh(tree finalization);
const char *decl_name(tree decl, char **unused);

// ---- Process utilities ---------------------------------------------------

void *xmalloc(size_t size);
void *xrealloc(void *block, size_t size);

// Floating-point trap recovery.  A caller saves a recovery point with setjmp
// into a local jmp_buf, arms it with set_float_handler(buf), computes, and
// disarms with set_float_handler(nullptr).  The trap handler is installed so
// that the signal is not blocked after the jump, so every later trap is caught
// too.  Keep the protected region free of objects with destructors.
void set_float_handler(jmp_buf handler);
int push_float_handler(jmp_buf handler, jmp_buf old_handler);
void pop_float_handler(int handled, jmp_buf handler);
void float_signal(int sig);
void pipe_closed(int sig);

// Processor time used so far, in microseconds (0 under -quiet).
int64_t get_run_time();
void print_time(const char *name, int64_t total);

// The current directory (PWD when it names "."); null with errno set on failure.
const char *getpwd();

// Installs float_signal for SIGFPE (so that it is not blocked while it runs
// and every later trap reaches it too), pipe_closed for SIGPIPE, and for
// SIGINT and SIGTERM (unless ignored from the start) a handler that removes
// the outputs this run created and ends the run by the signal; sets the
// new-handler (exhausted memory inside a standard container) and the
// terminate handler (an internal error).
void install_signal_handlers();

// ---- Version (version.cpp) ------------------------------------------------

extern const char *const language_string; // "TESK C"
extern const char *const version_string;
// Writes the "-version" banner line to the stream.
void version_banner(FILE *stream);

// ---- File names and assembly text (asm-text.cpp) --------------------------

// Cuts an ending of 1 to 3 characters after a dot (the shortest first).
void strip_off_ending(char *name, int length);
// Writes text in double quotes for an assembler directive: '"' and '\\' get a
// backslash, and every byte that is not a printable character is written as a
// three-digit octal escape, so that no text can end the directive's line.
void output_quoted_string(FILE *stream, const char *text);
// The same text without the quotes, e.g. for an assembler comment: nothing
// written can end the line.  Every piece of input text that goes into the
// assembly file goes through this function (or output_asm_name_text).
void output_escaped_text(FILE *stream, const char *text);
// What a name written into the assembly file names: a symbol (a label, an
// operand) or a section.
enum class asm_name_kind { symbol, section };
// Whether a name can be written as it is.  A symbol: letters, digits, '_',
// '.' and '$', not beginning with a digit, which the assembler reads as one
// symbol wherever it stands.  A section: printable, no blank, and none of the
// characters that end or split a directive (a statement separator, a
// comment, a quote, an operand separator, a backslash).  Never empty.  Such
// directives have no escape.
bool asm_name_writable(const char *name, asm_name_kind kind);
// Where a name enters (an asm name or an attribute of a declaration): a name
// that cannot be written is an error at FILE:LINE (at the current line when
// FILE is null), reported once per name; returns whether it can be written.
bool check_asm_name(const char *name, asm_name_kind kind, const char *what, const char *file,
                    int line);
// Writes a symbol or section name as it is; a name that is not writable is
// an error (unless it was reported where it entered) and is written with
// every character that could not be written as an octal escape.
void output_asm_name_text(FILE *stream, const char *name, asm_name_kind kind, const char *what);
