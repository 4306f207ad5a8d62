// The MIPS operand predicates, the floating-constant immediate test, the
// simple-memory test behind the 'R' constraint, and the secondary-reload
// class of a move.
#pragma once

#include "coretypes.h"
#include "rtl/machmode.h"
#include "target/mips-regs.h"

int uns_arith_operand(rtx op, machine_mode mode);
int arith_operand(rtx op, machine_mode mode);
int arith32_operand(rtx op, machine_mode mode);
int small_int(rtx op, machine_mode mode);
int large_int(rtx op, machine_mode mode);
int reg_or_0_operand(rtx op, machine_mode mode);
int equality_op(rtx op, machine_mode mode);
int cmp_op(rtx op, machine_mode mode);
int pc_or_label_operand(rtx op, machine_mode mode);
int call_insn_operand(rtx op, machine_mode mode);

// 1 for a floating constant that can be an immediate of mode.
int mips_const_double_ok(rtx op, machine_mode mode);
// 1 for a memory reference of at most one word that one load or store can
// reach: a register, a 16-bit constant, or a register plus one.
int simple_memory_operand(rtx op, machine_mode mode);
// 1 for (const (plus (symbol_ref) (const_int c))) with c outside 16 bits.
int pic_address_needs_scratch(rtx x);

// The class of the intermediate register reload needs to move x into
// (in nonzero) or out of a register of class cls, NO_REGS when none.
reg_class mips_secondary_reload_class(reg_class cls, machine_mode mode, rtx x, int in);
