// Stand-ins for the services of later subsystems (target, expansion,
// register allocation, assembly output, the jump optimiser) that the RTL
// layer calls, and the option variables it reads.  They are weak, so that the
// real definitions win wherever their libraries are linked.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "expand/function.h"
#include "expr/expr.h"
#include "output/varasm.h"
#include "target/target.h"
#include "target/recog.h"
#include "rtl_core_test.h"
#include "driver/toplev.h"
#include "tree/storage.h"
#include "tree/stor-layout.h"
#include "tree/tree.h"

#define WEAK __attribute__((weak))

// ---- The driver and the statement expander, as far as the tree storage and
// the real arithmetic linked here need them -------------------------------------

WEAK int extra_warnings;
WEAK int warn_id_clash;
WEAK int id_clash_len;
WEAK const char *input_filename;
WEAK int lineno;
WEAK tree current_function_decl;
WEAK ir_access_hooks ir_access;
WEAK int flag_pack_struct;
WEAK int32_t mips_cpu;
// The tree layer's layout and folding, linked with the tree storage, read
// these and reach the expression expander only for variable sizes and
// bit-field references, which these tests do not build.
WEAK int maximum_field_alignment;
WEAK int pedantic;
WEAK rtx expand_expr(tree, rtx, machine_mode, int) {
  std::abort();
}
WEAK tree get_inner_reference(tree, int *, int *, tree *, machine_mode *, int *, int *) {
  std::abort();
}
WEAK void set_float_handler(jmp_buf) {}
// The driver's report, as far as a death test sees it: the run ends by abort.
WEAK void internal_error(const char *) {
  std::abort();
}

WEAK void *xmalloc(size_t size) {
  void *p = std::malloc(size ? size : 1);
  if (p == nullptr)
    abort();
  return p;
}

WEAK void *xrealloc(void *block, size_t size) {
  void *p = std::realloc(block, size ? size : 1);
  if (p == nullptr)
    abort();
  return p;
}

static void report(const char *prefix, const char *fmt, va_list ap) {
  std::fputs(prefix, stderr);
  std::vfprintf(stderr, fmt, ap);
  std::fputc('\n', stderr);
}

WEAK void warning(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  report("warning: ", fmt, ap);
  va_end(ap);
}

WEAK void error(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  report("", fmt, ap);
  va_end(ap);
}

WEAK void pedwarn(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  report("warning: ", fmt, ap);
  va_end(ap);
}

WEAK void fatal(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  report("fatal: ", fmt, ap);
  va_end(ap);
  abort();
}

// ---- The services of later subsystems -----------------------------------------

WEAK int target_flags;
WEAK int optimize;
WEAK int flag_pic;
WEAK int flag_fast_math;
WEAK int flag_pretend_float;
WEAK char mips_hard_regno_mode_ok[num_machine_modes][mips_hard_regs];

WEAK int strict_memory_address_p(machine_mode, rtx) {
  return 1;
}

WEAK int memory_address_p(machine_mode, rtx) {
  return 1;
}
WEAK rtx memory_address(machine_mode, rtx x) {
  return x;
}

WEAK rtx copy_to_reg(rtx x) {
  rtx temp = gen_reg_rtx(x->mode);
  emit_insn(gen_rtx(SET, VOIDmode, temp, x));
  return temp;
}

WEAK rtx force_reg(machine_mode mode, rtx x) {
  if (x->code == REG)
    return x;
  rtx temp = gen_reg_rtx(mode);
  emit_insn(gen_rtx(SET, VOIDmode, temp, x));
  return temp;
}

// ---- The fixture ---------------------------------------------------------------

static bool initialised;

void rtl_test::set_target_flags(int flags) {
  target_flags = flags;
  init_emit_once(1);
  init_emit();
}

void RtlTest::SetUp() {
  if (!initialised) {
    init_obstacks();
    init_tree_codes();
    set_identifier_size(0);
    init_rtl();
    initialised = true;
  }
  // Every hard register can hold every mode unless a test says otherwise.
  std::memset(mips_hard_regno_mode_ok, 1, sizeof mips_hard_regno_mode_ok);
  target_flags = 0x10000; // big-endian, 32-bit words
  optimize = 0;
  reload_in_progress = 0;
  reload_completed = 0;
  reg_renumber = nullptr;
  jump_chain = nullptr;
  init_emit_once(1);
  init_emit();
}

void RtlTest::TearDown() {
  rtx_equal_function_value_matters = 0;
}

std::string dump_rtl(rtx x) {
  char *buf = nullptr;
  size_t len = 0;
  FILE *f = open_memstream(&buf, &len);
  print_rtl(f, x);
  std::fclose(f);
  std::string s(buf, len);
  std::free(buf);
  return s;
}
