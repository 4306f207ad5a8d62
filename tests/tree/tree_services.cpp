// Stand-ins for what the tree layer uses from the driver, the target and the
// RTL layer, so that the tree tests link without the rest of the compiler.
// They are weak: wherever the real definitions are linked, those win.

#include <csetjmp>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "driver/flags.h"
#include "driver/toplev.h"
#include "real/real.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"

#define WEAK __attribute__((weak))

// ---- The driver --------------------------------------------------------------

WEAK const char *input_filename;
WEAK int lineno;
WEAK tree current_function_decl;
WEAK ir_access_hooks ir_access;
WEAK int warn_id_clash;
WEAK int id_clash_len;
WEAK int extra_warnings;
WEAK int optimize;
WEAK int flag_pic;
WEAK int flag_fast_math;
WEAK int errorcount;

WEAK void *xmalloc(size_t size) {
  void *p = malloc(size != 0 ? size : 1);
  if (p == nullptr)
    abort();
  return p;
}

// Messages in the driver's format, without a source position.
WEAK void error(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  vfprintf(stderr, fmt, ap);
  va_end(ap);
  fputc('\n', stderr);
  errorcount++;
}

WEAK void warning(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  fputs("warning: ", stderr);
  vfprintf(stderr, fmt, ap);
  va_end(ap);
  fputc('\n', stderr);
}

// No floating-point traps happen in the tests: nothing to arm.
WEAK void set_float_handler(jmp_buf) {}

// ---- The target --------------------------------------------------------------

WEAK int target_flags;

// ---- The RTL layer -----------------------------------------------------------

WEAK real_value dconst0;
WEAK real_value dconst1;
WEAK real_value dconst2;
WEAK real_value dconstm1;

WEAK void print_rtl(FILE *file, rtx x) {
  fprintf(file, "(rtx %p)", static_cast<void *>(x));
}

// ---- The machine description ---------------------------------------------------

// The insn names the RTL dump reads.
WEAK const char *const *insn_name_ptr;
