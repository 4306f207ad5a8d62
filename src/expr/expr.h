// Expression expansion: the services the RTL layer calls.
#pragma once

#include "coretypes.h"
#include "rtl/machmode.h"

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
