// Scalar constants: the shared const_double objects of double-word integers
// and floating values, and the writers of one integer or floating constant.

#include <csetjmp>
#include <cstdlib>
#include <cstring>

#include "bytecode/bc-data.h"
#include "driver/flags.h"
#include "driver/state-reset.h"
#include "driver/toplev.h"
#include "expand/function.h"
#include "expr/expr.h"
#include "output/final-output.h"
#include "output/varasm-internal.h"
#include "output/varasm.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "tree/stor-layout.h"
#include "tree/storage.h"
#include "tree/tree.h"

namespace {

// The const_doubles made or pooled while the current top-level function is
// compiled, linked through const_double_chain_next.
rtx const_double_chain;

void reset_const_double_chain() {
  const_double_chain = nullptr;
}
// The chain is emptied by clear_const_double_mem after each top-level
// function; a nested function must not lose its enclosing function's chain.
state_reset_registration reset_scalar(state_scope::translation_unit, reset_const_double_chain,
                                      "varasm const_double chain");
// The pool those memory references point into ends with the function.
state_reset_registration forget_const_double_mem(state_scope::function_exit, clear_const_double_mem,
                                                 "varasm const_double memory");

} // namespace

void chain_const_double(rtx x) {
  for (rtx r = const_double_chain; r; r = const_double_chain_next(r))
    if (r == x)
      return;
  const_double_chain_next(x) = const_double_chain;
  const_double_chain = x;
}

rtx immed_double_const(host_wide_int low, host_wide_int high, machine_mode mode) {
  machine_mode_class mc = get_mode_class(mode);
  if (mc == int_class || mc == partial_int_class) {
    int width = get_mode_bitsize(mode);
    if (width < 32) {
      uint32_t top = 0xffffffffu << (width - 1);
      if ((static_cast<uint32_t>(low) & top) != top) {
        low = static_cast<host_wide_int>(static_cast<uint32_t>(low) & ((1u << width) - 1));
        high = 0;
      }
    } else if (width == 32) {
      if (!(high == -1 && low < 0))
        high = 0;
    } else if (width > 64)
      internal_error("immed_double_const: unexpected width > 64");
    if (width <= 32)
      high = low < 0 ? -1 : 0;
    if ((high == 0 && low >= 0) || (high == -1 && low < 0))
      return gen_const_int(low);
    mode = VOIDmode;
  }

  for (rtx r = const_double_chain; r; r = const_double_chain_next(r))
    if (const_double_low(r) == low && const_double_high(r) == high && get_mode(r) == mode)
      return r;

  // On the saveable obstack, so that a pass freeing its own memory keeps it.
  push_obstacks_nochange();
  rtl_in_saveable_obstack();
  rtx r = rtx_alloc(CONST_DOUBLE);
  pop_obstacks();
  put_mode(r, mode);
  const_double_low(r) = low;
  const_double_high(r) = high;
  const_double_chain_next(r) = nullptr;
  if (!outer_function_chain && current_function_decl) {
    const_double_chain_next(r) = const_double_chain;
    const_double_chain = r;
  }
  const_double_memory(r) = const0_rtx;
  return r;
}

rtx immed_real_const_1(real_value d, machine_mode mode) {
  if (!std::memcmp(&d, &dconst0, sizeof d))
    return const_tiny_rtx[0][mode];
  if (!target_isnan(d) && ereal_cmp(d, dconst1) == 0)
    return const_tiny_rtx[1][mode];
  uint32_t w[2];
  real_value_to_words(d, w);
  return immed_double_const(static_cast<host_wide_int>(w[0]), static_cast<host_wide_int>(w[1]),
                            mode);
}

rtx immed_real_const(tree exp) {
  return immed_real_const_1(as_real_cst(exp)->value, as_type(exp->type)->mode);
}

void clear_const_double_mem() {
  if (outer_function_chain)
    return;
  rtx next;
  for (rtx r = const_double_chain; r; r = next) {
    next = const_double_chain_next(r);
    const_double_chain_next(r) = nullptr;
    const_double_memory(r) = cc0_rtx;
  }
  const_double_chain = nullptr;
}

int assemble_integer(rtx x, int size, int force) {
  const char *op = size == 1                            ? "\t.byte\t"
                   : size == 2                          ? "\t.half\t"
                   : size == 4                          ? "\t.word\t"
                   : size == 8 && units_per_word() == 8 ? "\t.dword\t"
                                                        : nullptr;
  if (op) {
    std::fputs(op, asm_out_file);
    output_addr_const(asm_out_file, x);
    std::fputc('\n', asm_out_file);
    return 1;
  }
  if (size == 8) {
    rtx w0 = operand_subword(x, 0, 0, DImode);
    rtx w1 = operand_subword(x, 1, 0, DImode);
    if (!w0 || !w1)
      internal_error("assemble_integer: w0 is null or w1 is null");
    assemble_integer(w0, 4, 1);
    assemble_integer(w1, 4, 1);
    return 1;
  }
  int word = units_per_word();
  if (size > word) {
    machine_mode mode = mode_for_size(static_cast<unsigned>(size * 8), int_class, 0);
    int words = size / word, i = 0;
    for (; i < words; i++) {
      rtx w = operand_subword(x, i, 0, mode);
      if (!w || !assemble_integer(w, word, 0))
        break;
    }
    if (i == words)
      return 1;
    if (i > 0)
      internal_error("assemble_integer: unexpected i > 0");
  }
  if (force)
    internal_error("assemble_integer: unexpected force");
  return 0;
}

void assemble_real(real_value d, machine_mode mode) {
  // The value and mode live in statics across the recovery point, so that a
  // trap's jump back cannot find them clobbered.
  static real_value value;
  static machine_mode value_mode;
  value = d;
  value_mode = mode;
  jmp_buf output_constant_handler;
  if (setjmp(output_constant_handler)) {
    error("floating point trap outputting a constant");
    value = dconst0;
  }
  set_float_handler(output_constant_handler);
  if (output_bytecode)
    bc_emit_real(value, value_mode);
  else if (value_mode == SFmode)
    mips_output_float(asm_out_file, value);
  else if (value_mode == DFmode)
    mips_output_double(asm_out_file, value);
  else
    internal_error("assemble_real: unhandled mode");
  set_float_handler(nullptr);
}
