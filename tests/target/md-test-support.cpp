#include "md-test-support.h"
#include "md-tree-support.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "expand/function.h"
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
#include "expr/optabs.h"
#include "regalloc/reload.h"
#include "tree/stor-layout.h"
#include "tree/storage.h"
#include "tree/tree.h"

#define WEAK __attribute__((weak))

// Stand-ins for what the RTL layer calls in subsystems not written yet (the
// driver's variables and diagnostics are the real ones).  They are weak, so
// that the real definitions win wherever their libraries are linked.

// Stand-ins for services of subsystems these tests do not link; the real
// definitions win where their libraries are linked.

// Operands match when equal, registers by number.
// Safe unless the clobbered register appears in op.

// The strict test stands in as the non-strict one restricted to hard
// registers as bases.

namespace md_test {

void start_function() {
  static bool started = false;
  if (!started) {
    started = true;
    init_obstacks();
    init_rtl();
    init_emit_once(0);
  }
  // Library calls declare their routines in the assembly output.
  if (asm_out_file == nullptr)
    asm_out_file = std::tmpfile();
  init_emit();
  // Per-function state the real services leave (the outgoing-argument
  // size of library calls, the frame) starts afresh.
  reset_function_state();
  target_flags = 0;
  flag_pic = 0;
  optimize = 0;
  reload_completed = 0;
  reload_in_progress = 0;
  // Calls of earlier cases raise the function's outgoing-argument block.
  current_function_outgoing_args_size = 0;
  volatile_ok = 1;
  mips_isa = 1;
  target_cpu = 0;
  dfhigh = ereal_atof("1.0e300", DFmode);
  dflow = ereal_atof("1.0e-300", DFmode);
  sfhigh = ereal_atof("1.0e38", SFmode);
  sflow = ereal_atof("1.0e-38", SFmode);
  // The expanders reach the real move and operation services, which read
  // the operation tables, whose routine names are identifiers.
  start_trees();
  init_optabs();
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
