// Scalar constants: the const_doubles of real_cst trees, the end of the
// function's const_double chain, and the writers of one integer or floating
// constant.

#include <csetjmp>
#include <cstdlib>
#include <cstring>

#include "bytecode/bc-data.h"
#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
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

// The pool those memory references point into ends with the function.
state_reset_registration forget_const_double_mem(state_scope::function_exit, clear_const_double_mem,
                                                 "varasm const_double memory");

} // namespace

// The mode comes from the tree's type, so the value alone does not decide which constant is
// requested.
rtx immed_real_const(tree exp) {
  return immed_real_const_1(as_real_cst(exp)->value, as_type(exp->type)->mode);
}

// Runs at each function exit. While outer_function_chain is set, a nested function is ending
// inside an open one, so the chain stays until the outermost function ends.
void clear_const_double_mem() {
  if (!outer_function_chain)
    forget_const_double_chain();
}

// Returns 1 once x is written. Where no directive fits and x cannot be split, the result is 0, or
// an internal error if force is set. With 4-byte words, size 3 has no directive and is not above a
// word, so it gives 0.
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
  // Reached only when words are not 8 bytes: the value goes out as two .word lines. DImode is
  // passed because an integer constant carries no mode of its own.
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
    // Words are asked for without force, so a failure comes back here. Size 16 with 8-byte words
    // takes two rounds.
    for (; i < words; i++) {
      rtx w = operand_subword(x, i, 0, mode);
      if (!w || !assemble_integer(w, word, 0))
        break;
    }
    if (i == words)
      return 1;
    // Words already written cannot be taken back, so only a failure on the first word may be
    // reported to the caller.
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
  // A trap during the output below lands here with a nonzero result; the value becomes zero and
  // control falls through to write it again in the same mode.
  if (setjmp(output_constant_handler)) {
    error("floating point trap outputting a constant");
    value = dconst0;
  }
  set_float_handler(output_constant_handler);
  if (output_bytecode)
    bc_emit_real(value, value_mode);
  else if (value_mode == SFmode)
    target_output_float(asm_out_file, value);
  else if (value_mode == DFmode)
    target_output_double(asm_out_file, value);
  else
    internal_error("assemble_real: unhandled mode");
  // The handler's buffer lives in this frame, so it must be withdrawn before returning.
  set_float_handler(nullptr);
}
