// The costs of the basic integer operations on the selected processor,
// measured once by init_expmed; read by the multiplication and division
// synthesis of this module.
#pragma once

#include "rtl/machmode.h"

namespace expmed_costs {

// Shift counts measured: below the word size in bits.
constexpr int max_shift_count = 64;
// The cost of a shift-and-add that no pattern performs.
constexpr int unavailable = 32000;

extern int zero_cost;
extern int add_cost;
extern int negate_cost;
extern int shift_cost[max_shift_count];
extern int shiftadd_cost[max_shift_count];
extern int shiftsub_cost[max_shift_count];
extern int mul_cost[num_machine_modes];
extern int div_cost[num_machine_modes];
extern int mul_widen_cost[num_machine_modes];
extern int mul_highpart_cost[num_machine_modes];
extern int sdiv_pow2_cheap;
extern int smod_pow2_cheap;

} // namespace expmed_costs
