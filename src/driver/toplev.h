// The driver: program entry, option variables, diagnostics and the process
// utilities every subsystem shares.
#pragma once

#include <csetjmp>
#include <cstdarg>
#include <cstddef>
#include <cstdio>

#include "coretypes.h"

#define ZOL_PRINTF(fmt, first) __attribute__((format(printf, fmt, first)))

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

void error_with_file_and_line(const char *file, int line, const char *fmt, ...)
    ZOL_PRINTF(3, 4);
void warning_with_file_and_line(const char *file, int line, const char *fmt, ...)
    ZOL_PRINTF(3, 4);
void pedwarn_with_file_and_line(const char *file, int line, const char *fmt, ...)
    ZOL_PRINTF(3, 4);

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

int exact_log2_wide(uint32_t x);
int floor_log2_wide(uint32_t x);
inline int exact_log2(uint32_t x) { return exact_log2_wide(x); }
inline int floor_log2(uint32_t x) { return floor_log2_wide(x); }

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

const char *getpwd();

// ---- Program entry -------------------------------------------------------

// The whole run: decode the options, compile the input, return the exit status.
int toplev_main(int argc, char **argv);
