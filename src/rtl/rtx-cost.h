// The cost of computing an rtx on the target, in units where one
// single-cycle instruction costs 2 and n instructions 4n - 2.
#pragma once

#include "rtl/rtl.h"

// The cost of x (0 for null) inside an expression of code outer_code.
int rtx_cost(rtx x, rtx_code outer_code);
