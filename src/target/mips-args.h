// Argument passing: where each argument of a call or of the function being
// compiled travels ($4..$7, $f12/$f14, or the stack), how much of a large
// argument is in registers, and the shifts that left-justify small
// structures in their argument registers.
#pragma once

#include <cstdint>

#include "coretypes.h"
#include "rtl/machmode.h"

constexpr int max_adjust_insns = 8;

// The state of one walk over an argument list.
struct cumulative_args {
  int32_t gp_reg_found; // floating arguments now use integer registers
  int32_t arg_number;   // arguments stepped over so far
  int32_t arg_words;    // argument words used, alignment gaps included
  int32_t adjust_count; // entries used in adjust_insns
  rtx adjust_insns[max_adjust_insns];
};

// Starts a walk over the arguments of a function of type fntype (null for a
// library call); libname is not used.
void init_cumulative_args(cumulative_args *cum, tree fntype, rtx libname);
// The register (or PARALLEL of pending shifts, for the VOIDmode end query)
// the next argument travels in, or null for the stack.
rtx function_arg(cumulative_args *cum, machine_mode mode, tree type, int named);
// The number of words of the argument in registers when the rest is on the
// stack, else 0.
int function_arg_partial_nregs(cumulative_args *cum, machine_mode mode, tree type, int named);
// Steps past the argument.
void function_arg_advance(cumulative_args *cum, machine_mode mode, tree type, int named);

// Whether an argument sits at the high-address end of its stack slot: a
// scalar narrower than a word on a big-endian target.  A structure or union
// keeps its memory image at the start of the slot, as it does in its
// argument register (left-justified there), so that a variadic callee finds
// it at the same place wherever it was passed.
bool function_arg_pads_downward(machine_mode mode, tree type);
