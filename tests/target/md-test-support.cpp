#include "md-test-support.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "driver/flags.h"
#include "driver/toplev.h"
#include "insn-emit.h"
#include "target/insn-data.h"
#include "target/mips-move.h"
#include "target/mips-predicates.h"
#include "target/recog.h"
#include "real/real.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "expr/expr.h"
#include "regalloc/reload.h"
#include "tree/stor-layout.h"
#include "tree/storage.h"
#include "tree/tree.h"

#define WEAK __attribute__((weak))

// Stand-ins for the driver's variables and diagnostics, and for what the
// RTL layer calls in subsystems these tests do not link.  They are weak, so
// that the real definitions win wherever their libraries are linked.
WEAK int optimize;
WEAK int flag_pic;
WEAK int flag_fast_math;
WEAK int extra_warnings;
WEAK int warn_id_clash;
WEAK int id_clash_len;
WEAK int g_switch_set;
WEAK int g_switch_value;
WEAK const char *input_filename;
WEAK int lineno;
WEAK tree current_function_decl;
WEAK ir_access_hooks ir_access;
WEAK rtx stack_slot_list;
WEAK rtx *jump_chain;
WEAK int max_jump_chain;
WEAK rtx embedded_pic_fnaddr_rtx;

WEAK void *xmalloc(size_t size) {
  void *p = std::malloc(size ? size : 1);
  if (!p)
    std::abort();
  return p;
}
WEAK int errorcount;
// The tree layer's layout and folding read these and reach the expression
// expander only for variable sizes and bit-field references, which these
// tests do not build.
WEAK int flag_pack_struct;
WEAK int maximum_field_alignment;
WEAK int pedantic;
WEAK void error(const char *fmt, ...) {
  errorcount++;
  va_list ap;
  va_start(ap, fmt);
  std::vfprintf(stderr, fmt, ap);
  va_end(ap);
  std::fputc('\n', stderr);
}
WEAK void warning(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::vfprintf(stderr, fmt, ap);
  va_end(ap);
  std::fputc('\n', stderr);
}
WEAK void fatal(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::vfprintf(stderr, fmt, ap);
  va_end(ap);
  std::exit(33);
}
WEAK rtx emit_move_insn(rtx x, rtx y) {
  return emit_insn(gen_rtx(SET, VOIDmode, x, y));
}
WEAK rtx get_pool_constant(rtx) {
  return nullptr;
}
// What the simplifier reaches when a replacement folds an extension.
WEAK rtx immed_double_const(host_wide_int low, host_wide_int high, machine_mode mode) {
  if (high == (low < 0 ? -1 : 0) || mode_size[mode] <= 4)
    return gen_const_int(low);
  rtx r = rtx_alloc(CONST_DOUBLE);
  put_mode(r, mode);
  const_double_memory(r) = const0_rtx;
  const_double_low(r) = low;
  const_double_high(r) = high;
  return r;
}
WEAK rtx immed_real_const_1(real_value d, machine_mode mode) {
  rtx r = rtx_alloc(CONST_DOUBLE);
  put_mode(r, mode);
  const_double_memory(r) = const0_rtx;
  const_double_chain_next(r) = nullptr;
  set_const_double_real_value(r, d);
  return r;
}
WEAK tree_code rtx_to_tree_code(rtx_code) {
  return error_mark;
}
WEAK int exact_log2_wide(uint32_t x) {
  if (x == 0 || (x & (x - 1)))
    return -1;
  int n = 0;
  while (x >>= 1)
    n++;
  return n;
}
WEAK void set_float_handler(jmp_buf) {}

WEAK void fatal_insn_not_found(rtx) {
  std::fputs("internal error--unrecognizable insn:\n", stderr);
  std::abort();
}

// Stand-ins for services of subsystems these tests do not link; the real
// definitions win where their libraries are linked.
WEAK int reload_in_progress;
WEAK int reload_completed;
WEAK int16_t *reg_renumber;

// Output state.
WEAK FILE *asm_out_file;
WEAK int flag_print_asm_name;
WEAK void error_for_asm(rtx, const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::vfprintf(stderr, fmt, ap);
  va_end(ap);
  std::fputc('\n', stderr);
  errorcount++;
}
// Operands match when equal, registers by number.
WEAK int operands_match_p(rtx x, rtx y) {
  if (x == y)
    return 1;
  if (get_code(x) == REG && get_code(y) == REG)
    return reg_number(x) == reg_number(y);
  return rtx_equal_p(x, y);
}
// Safe unless the clobbered register appears in op.
WEAK int safe_from_earlyclobber(rtx op, rtx clobber) {
  return !reg_overlap_mentioned_p(clobber, op);
}

// The strict test stands in as the non-strict one restricted to hard
// registers as bases.
WEAK int strict_memory_address_p(machine_mode mode, rtx addr) {
  rtx base = get_code(addr) == PLUS ? xexp(addr, 0) : addr;
  if (get_code(base) == REG && reg_number(base) >= hard_register_count)
    return 0;
  return memory_address_p(mode, addr);
}

// x plus c: constants fold, a sum's constant term absorbs c.
WEAK rtx plus_constant_wide(rtx x, host_wide_int c) {
  if (c == 0)
    return x;
  if (get_code(x) == CONST_INT)
    return gen_const_int(hwi_add(intval(x), c));
  if (get_code(x) == PLUS && get_code(xexp(x, 1)) == CONST_INT)
    return gen_rtx(PLUS, get_mode(x), xexp(x, 0), gen_const_int(hwi_add(intval(xexp(x, 1)), c)));
  return gen_rtx(PLUS, get_mode(x), x, gen_const_int(c));
}
WEAK rtx plus_constant_for_output_wide(rtx x, host_wide_int c) {
  return plus_constant_wide(x, c);
}

namespace md_test {

void start_function() {
  static bool started = false;
  if (!started) {
    started = true;
    init_obstacks();
    init_rtl();
    init_emit_once(0);
  }
  init_emit();
  target_flags = 0;
  flag_pic = 0;
  optimize = 0;
  reload_completed = 0;
  reload_in_progress = 0;
  volatile_ok = 1;
  mips_isa = 1;
  mips_cpu = 0;
  dfhigh = ereal_atof("1.0e300", DFmode);
  dflow = ereal_atof("1.0e-300", DFmode);
  sfhigh = ereal_atof("1.0e38", SFmode);
  sflow = ereal_atof("1.0e-38", SFmode);
}

rtx reg(int regno, machine_mode mode) {
  rtx x = rtx_alloc(REG);
  put_mode(x, mode);
  reg_number(x) = regno;
  return x;
}
rtx ci(host_wide_int v) {
  return gen_const_int(v);
}
rtx mem(machine_mode mode, rtx address) {
  return gen_rtx(MEM, mode, address);
}
rtx plus(rtx a, rtx b, machine_mode mode) {
  return gen_rtx(PLUS, mode, a, b);
}
// Built directly: the tests start no identifier table.
rtx sym(const char *name) {
  rtx x = rtx_alloc(SYMBOL_REF);
  put_mode(x, SImode);
  symbol_ref_name(x) = name;
  return x;
}
rtx cfloat(const char *text, machine_mode mode) {
  rtx r = rtx_alloc(CONST_DOUBLE);
  put_mode(r, mode);
  const_double_memory(r) = const0_rtx;
  const_double_chain_next(r) = nullptr;
  set_const_double_real_value(r, ereal_atof(text, mode));
  return r;
}

std::string squeeze(const std::string &text) {
  std::string out;
  for (char c : text) {
    bool space = c == ' ' || c == '\n' || c == '\t';
    if (space) {
      if (!out.empty() && out.back() != ' ' && out.back() != '(' && out.back() != '[')
        out += ' ';
      continue;
    }
    if ((c == ')' || c == ']' || c == '[') && !out.empty() && out.back() == ' ')
      out.pop_back();
    out += c;
  }
  while (!out.empty() && out.back() == ' ')
    out.pop_back();
  return out;
}

std::string dump(rtx x) {
  char *buf = nullptr;
  size_t len = 0;
  FILE *f = open_memstream(&buf, &len);
  print_rtl(f, x);
  std::fclose(f);
  std::string s(buf, len);
  std::free(buf);
  return squeeze(s);
}

} // namespace md_test
