// Common-subexpression elimination.
#pragma once

#include "coretypes.h"
#include "rtl/machmode.h"

// The low part of x in mode, when it can be had without new insns (a
// register's low part, or a memory reference at the right offset); null
// otherwise.
rtx gen_lowpart_if_possible(machine_mode mode, rtx x);
