// The function-unit model of the scheduler: which unit each insn occupies,
// its latency and how long it blocks the unit, by processor model.
#pragma once

#include "coretypes.h"
#include "target/target.h"

int memory_unit_ready_cost(rtx insn);
int imuldiv_unit_ready_cost(rtx insn);
int adder_unit_ready_cost(rtx insn);
int mult_unit_ready_cost(rtx insn);
int divide_unit_ready_cost(rtx insn);
// Packed (least << 16) | largest blockage of the insn on the unit.
unsigned memory_unit_blockage_range(rtx insn);
unsigned imuldiv_unit_blockage_range(rtx insn);
unsigned adder_unit_blockage_range(rtx insn);
unsigned mult_unit_blockage_range(rtx insn);
unsigned divide_unit_blockage_range(rtx insn);
int memory_unit_blockage(rtx executing, rtx candidate);
int imuldiv_unit_blockage(rtx executing, rtx candidate);
int adder_unit_blockage(rtx executing, rtx candidate);
int mult_unit_blockage(rtx executing, rtx candidate);
int divide_unit_blockage(rtx executing, rtx candidate);
int imuldiv_unit_conflict_cost(rtx executing, rtx candidate);

// The tables without an insn: the unit of a type (-1 for none) and the
// latency of a type and mode attribute value on a processor model.
int function_unit_of_type(int type);
int function_unit_latency(int type, int mode, int cpu);
