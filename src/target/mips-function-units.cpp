// The function-unit model: five units, the unit of each insn type, the
// latencies by processor model, and the blockage of the units.

#include "target/mips-function-units.h"

#include "target/mips-attr.h"
#include "target/mips-options.h"

namespace {

// The enumerators double as indexes into function_units, so their order must match the order of
// the rows there. A type that uses no unit is represented by -1, which equals none of them.
enum unit : int { unit_memory, unit_imuldiv, unit_adder, unit_mult, unit_divide };

// Latency by processor model 0..6 (none, r3000, r6000, r4000, r4600, r4650,
// r8000).
struct latency_row {
  int type;
  // A row with -1 matches whatever mode is asked for. Types whose cost depends on precision have
  // one row for each of the two modes.
  int mode; // MODE_SF or MODE_DF where the mode matters, else -1
  int cycles[7];
};

// The table is searched from the top and the first matching row wins. A type without a row here
// gets a latency of 1 from function_unit_latency.
const latency_row latencies[] = {
    {TYPE_LOAD, -1, {3, 2, 3, 3, 2, 2, 3}},
    {TYPE_STORE, -1, {1, 1, 1, 1, 1, 1, 1}},
    {TYPE_FP_TRANSFER, -1, {2, 2, 2, 2, 2, 2, 2}},
    {TYPE_HILO_MOVE, -1, {1, 1, 1, 1, 1, 1, 1}},
    {TYPE_INT_MULTIPLY, -1, {17, 12, 17, 10, 10, 4, 17}},
    {TYPE_INT_DIVIDE, -1, {38, 35, 38, 69, 42, 36, 38}},
    {TYPE_FP_ADD, -1, {4, 2, 3, 4, 4, 4, 4}},
    {TYPE_FP_ABS, -1, {2, 1, 2, 2, 1, 1, 2}},
    {TYPE_FP_NEGATE, -1, {2, 1, 2, 2, 1, 1, 2}},
    {TYPE_FP_COMPARE, -1, {3, 2, 2, 3, 3, 3, 3}},
    {TYPE_FP_MULTIPLY, MODE_SF, {7, 4, 5, 7, 8, 8, 7}},
    {TYPE_FP_MULTIPLY, MODE_DF, {8, 5, 6, 8, 8, 8, 8}},
    {TYPE_FP_DIVIDE, MODE_SF, {23, 12, 15, 23, 32, 32, 23}},
    {TYPE_FP_DIVIDE, MODE_DF, {36, 19, 16, 36, 61, 61, 36}},
    {TYPE_FP_SQRT, MODE_SF, {54, 54, 54, 54, 31, 31, 54}},
    {TYPE_FP_SQRT, MODE_DF, {112, 112, 112, 112, 60, 60, 112}},
};

struct insn_class {
  int type;
  int mode;
};

insn_class classify(rtx insn) {
  return {get_attr_type(insn), get_attr_mode(insn)};
}

int latency(insn_class c) {
  return function_unit_latency(c.type, c.mode, target_cpu);
}

// The largest value must fit in 16 bits, or it would run into the least one. For example pack(1,
// 3) gives 0x10003.
unsigned pack(unsigned least, unsigned largest) {
  return least << 16 | largest;
}

// The table latency applies only when u is the unit the insn really uses. For an insn of another
// unit, or of none, the cost falls back to the max_blockage of u.
int unit_ready_cost(rtx insn, int u) {
  insn_class c = classify(insn);
  return function_unit_of_type(c.type) == u ? latency(c) : function_units[u].max_blockage;
}

// The units whose insns block them for their latency.
int latency_blockage(rtx executing, int u) {
  insn_class c = classify(executing);
  return function_unit_of_type(c.type) == u ? latency(c) : function_units[u].max_blockage;
}

// The range depends neither on the insn nor on the processor, so the constants passed in must span
// the blockages of the whole unit on all seven models.
unsigned fixed_range(rtx insn, int u, unsigned range) {
  classify(insn);
  (void)u;
  return range;
}

} // namespace

// Callers compare the result with a unit index, so -1 simply fails to match and sends them to
// their fallback. It must not be used to index function_units.
int function_unit_of_type(int type) {
  switch (type) {
  case TYPE_LOAD:
  case TYPE_STORE:
  case TYPE_FP_TRANSFER:
    return unit_memory;
  case TYPE_HILO_MOVE:
  case TYPE_INT_MULTIPLY:
  case TYPE_INT_DIVIDE:
    return unit_imuldiv;
  case TYPE_FP_ADD:
  case TYPE_FP_ABS:
  case TYPE_FP_NEGATE:
  case TYPE_FP_COMPARE:
    return unit_adder;
  case TYPE_FP_MULTIPLY:
    return unit_mult;
  case TYPE_FP_DIVIDE:
  case TYPE_FP_SQRT:
    return unit_divide;
  default:
    return -1;
  }
}

// A processor number outside 0..6 uses column 0. In the rows that depend on mode, anything other
// than MODE_DF counts as single precision: an FP divide on the r6000 (column 2) takes 16 cycles
// for MODE_DF and 15 otherwise.
int function_unit_latency(int type, int mode, int cpu) {
  if (cpu < 0 || cpu > 6)
    cpu = 0;
  for (const latency_row &r : latencies)
    if (r.type == type && (r.mode == -1 || r.mode == (mode == MODE_DF ? MODE_DF : MODE_SF)))
      return r.cycles[cpu];
  return 1;
}

// The result is a unit index or -1, not the bit mask held in the second column of function_units.
int function_units_used(rtx insn) {
  return function_unit_of_type(classify(insn).type);
}

// This looks at the type and mode alone, so an insn that occupies no unit still gets a latency,
// which is 1 when its type has no row.
int result_ready_cost(rtx insn) {
  return latency(classify(insn));
}

int memory_unit_ready_cost(rtx insn) {
  return unit_ready_cost(insn, unit_memory);
}
int imuldiv_unit_ready_cost(rtx insn) {
  return unit_ready_cost(insn, unit_imuldiv);
}
int adder_unit_ready_cost(rtx insn) {
  return unit_ready_cost(insn, unit_adder);
}
int mult_unit_ready_cost(rtx insn) {
  return unit_ready_cost(insn, unit_mult);
}
int divide_unit_ready_cost(rtx insn) {
  return unit_ready_cost(insn, unit_divide);
}

unsigned memory_unit_blockage_range(rtx insn) {
  switch (classify(insn).type) {
  case TYPE_LOAD:
    return target_cpu == processor_r3000 || target_cpu == processor_r4600 ||
                   target_cpu == processor_r4650
               ? pack(1, 2)
               : pack(1, 1);
  // A transfer has latency 2 on each model and the cheapest candidate has 1, so
  // memory_unit_blockage yields at most 2 - 1 + 1 = 2.
  case TYPE_FP_TRANSFER:
    return pack(1, 2);
  default: // stores, and the widest range for insns of other units
    return pack(1, 3);
  }
}
// The lower bound is the fixed cost of a hi/lo move in imuldiv_unit_blockage, and the upper one is
// the r4000 integer divide.
unsigned imuldiv_unit_blockage_range(rtx insn) {
  return fixed_range(insn, unit_imuldiv, pack(3, 69));
}
unsigned adder_unit_blockage_range(rtx insn) {
  return fixed_range(insn, unit_adder, pack(1, 4));
}
unsigned mult_unit_blockage_range(rtx insn) {
  return fixed_range(insn, unit_mult, pack(4, 8));
}
// The bounds are the single-precision divide on the r3000 (12) and the double-precision square
// root on the models that take 112 cycles.
unsigned divide_unit_blockage_range(rtx insn) {
  return fixed_range(insn, unit_divide, pack(12, 112));
}

int memory_unit_blockage(rtx executing, rtx candidate) {
  insn_class e = classify(executing);
  if (e.type != TYPE_LOAD && e.type != TYPE_FP_TRANSFER)
    return 1;
  // The candidate is held back just enough that its result does not arrive before or together with
  // the earlier one. On the r3000 a load (2) followed by a store (1) gives 2 - 1 + 1 = 2, while a
  // load after a load gives 1. A slower candidate would give zero or less, hence the floor of 1.
  int cycles = latency(e) - latency(classify(candidate)) + 1;
  return cycles > 1 ? cycles : 1;
}

int imuldiv_unit_blockage(rtx executing, rtx) {
  insn_class e = classify(executing);
  // A hi/lo move has a table latency of 1 but holds the unit for 3 cycles, so it must be handled
  // before the latency rule.
  if (e.type == TYPE_HILO_MOVE)
    return 3;
  return latency_blockage(executing, unit_imuldiv);
}
int imuldiv_unit_conflict_cost(rtx executing, rtx candidate) {
  return imuldiv_unit_blockage(executing, candidate);
}
int adder_unit_blockage(rtx executing, rtx) {
  return latency_blockage(executing, unit_adder);
}
int mult_unit_blockage(rtx executing, rtx) {
  return latency_blockage(executing, unit_mult);
}
int divide_unit_blockage(rtx executing, rtx) {
  return latency_blockage(executing, unit_divide);
}

// Rows are indexed by the unit enumerators, and the second value is 1 shifted left by that index.
// The number just before each range function equals the largest blockage that function can report,
// so a change to the latencies may require changing both.
const function_unit_row function_units[function_unit_count] = {
    {"memory", 1, 1, 0, 1, 1, memory_unit_ready_cost, nullptr, 3, memory_unit_blockage_range,
     memory_unit_blockage},
    {"imuldiv", 2, 1, 0, 0, 69, imuldiv_unit_ready_cost, imuldiv_unit_conflict_cost, 69,
     imuldiv_unit_blockage_range, imuldiv_unit_blockage},
    {"adder", 4, 1, 1, 1, 1, adder_unit_ready_cost, nullptr, 4, adder_unit_blockage_range,
     adder_unit_blockage},
    {"mult", 8, 1, 1, 1, 1, mult_unit_ready_cost, nullptr, 8, mult_unit_blockage_range,
     mult_unit_blockage},
    {"divide", 16, 1, 1, 1, 1, divide_unit_ready_cost, nullptr, 112, divide_unit_blockage_range,
     divide_unit_blockage},
};
