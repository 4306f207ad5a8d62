// The MIPS operand predicates of the machine description.  The tests the
// generic layers also use (the floating-constant immediate test, the
// simple-memory test behind the 'R' constraint, the PIC address test and
// the secondary-reload class of a move) are declared in target/target.h.
#pragma once

#include "coretypes.h"
#include "rtl/machmode.h"
#include "target/target.h"

bool uns_arith_operand(rtx op, machine_mode mode);
bool arith_operand(rtx op, machine_mode mode);
bool arith32_operand(rtx op, machine_mode mode);
bool small_int(rtx op, machine_mode mode);
bool large_int(rtx op, machine_mode mode);
bool reg_or_0_operand(rtx op, machine_mode mode);
bool equality_op(rtx op, machine_mode mode);
bool cmp_op(rtx op, machine_mode mode);
bool pc_or_label_operand(rtx op, machine_mode mode);
bool call_insn_operand(rtx op, machine_mode mode);
