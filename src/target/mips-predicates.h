// The MIPS operand predicates of the machine description.  The tests the
// generic layers also use (the floating-constant immediate test, the
// simple-memory test behind the 'R' constraint, the PIC address test and
// the secondary-reload class of a move) are declared in target/target.h.
#pragma once

#include "coretypes.h"
#include "rtl/machmode.h"
#include "target/target.h"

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
