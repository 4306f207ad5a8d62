// Expression expansion: the services the RTL layer calls.
#pragma once

#include "coretypes.h"
#include "rtl/machmode.h"
#include "rtl/rtl.h"

enum tree_code : uint8_t; // tree/tree.h

// Emits the insns that copy y into x; gives the last insn emitted.
rtx emit_move_insn(rtx x, rtx y);
// Copies x into a new pseudo of its mode.
rtx copy_to_reg(rtx x);
// x when it is a reg, else a new pseudo of mode loaded with x.
rtx force_reg(machine_mode mode, rtx x);
// An address equal to x that is valid for mode, computing parts of it into
// pseudo registers when needed.
rtx memory_address(machine_mode mode, rtx x);
// x plus the constant c, folded, without emitting code.
rtx plus_constant_wide(rtx x, host_wide_int c);
// The same for an address written by the final pass.
rtx plus_constant_for_output_wide(rtx x, host_wide_int c);
// x without its constant term, which is stored in *constant.
rtx eliminate_constant_term(rtx x, rtx *constant);
// The tree code of the operation of an rtx code.
tree_code rtx_to_tree_code(rtx_code code);
// A new pseudo of mode loaded with x (x of that mode or VOIDmode).
rtx copy_to_mode_reg(machine_mode mode, rtx x);
// A new pseudo of the pointer mode holding the address x.
rtx copy_addr_to_reg(rtx x);
// x, or a new pseudo loaded from it when it is a memory reference of a mode
// other than BLKmode.
rtx force_not_mem(rtx x);
// Emits the move of from into to, converting between their modes
// (zero-extending when unsignedp).
void convert_move(rtx to, rtx from, int unsignedp);
// x converted to mode (zero-extended when unsignedp).
rtx convert_to_mode(machine_mode mode, rtx x, int unsignedp);
// Emits the stack-pointer adjustment left pending after calls.
void do_pending_stack_adjust();
// Emits a call of the support routine fun: nargs pairs (rtx value, int mode)
// follow; outmode is the result mode (VOIDmode for none).
void emit_library_call(rtx fun, int no_queue, machine_mode outmode, int nargs, ...);
