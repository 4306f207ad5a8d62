// Recognition support shared by every pass: the generic operand predicates
// and the address tests.  The target's own predicates are in
// target/mips-predicates.h.
#pragma once

#include "coretypes.h"
#include "rtl/machmode.h"

// When 0, general_operand (and every predicate built on it) refuses a
// volatile memory reference.
extern int volatile_ok;

// ---- Operand predicates: (rtx, wanted mode) -> 1 or 0; VOIDmode is any mode.

int general_operand(rtx op, machine_mode mode);
int register_operand(rtx op, machine_mode mode);
int scratch_operand(rtx op, machine_mode mode);
int immediate_operand(rtx op, machine_mode mode);
int const_int_operand(rtx op, machine_mode mode);
int const_double_operand(rtx op, machine_mode mode);
int nonimmediate_operand(rtx op, machine_mode mode);
int nonmemory_operand(rtx op, machine_mode mode);
int push_operand(rtx op, machine_mode mode);
int memory_operand(rtx op, machine_mode mode);
int indirect_operand(rtx op, machine_mode mode);
int comparison_operator(rtx op, machine_mode mode);
int mode_independent_operand(rtx op, machine_mode mode);
int address_operand(rtx op, machine_mode mode);

// ---- Address tests.

// 1 when addr is a valid address for a memory reference of mode, pseudo
// registers counting as valid base registers.
int memory_address_p(machine_mode mode, rtx addr);
// A mem whose address stays valid with any offset up to its size less one
// added: strictly, and with pseudo registers counting as valid.
int offsettable_memref_p(rtx op);
int offsettable_nonstrict_memref_p(rtx op);
int offsettable_address_p(int strict, machine_mode mode, rtx addr);
// Always 0 on this target.
int mode_dependent_address_p(rtx addr);
// The slot that holds the constant term of the address in *slot, or null.
rtx *find_constant_term_loc(rtx *slot);
// A mem for the same object as op moved by offset bytes.
rtx adj_offsettable_operand(rtx op, int offset);
