// Assembly output of declarations, data and constants: the services the RTL
// layer calls (the double-word and real constants of the unit's constant
// chain and the constant pool).
#pragma once

#include "coretypes.h"
#include "real/real.h"
#include "rtl/machmode.h"

// The rtx of the double-word integer (low, high) in mode: a const_int when
// it fits one word, else a const_double taken from or added to the
// constant chain.
rtx immed_double_const(host_wide_int low, host_wide_int high, machine_mode mode);
// A const_double of mode holding the real value (the shared const_tiny_rtx
// objects for 0 and 1).
rtx immed_real_const_1(real_value d, machine_mode mode);
// The constant stored in the constant-pool entry whose symbol_ref is given.
rtx get_pool_constant(rtx symbol);
// A mem of mode addressing a constant-pool copy of x.
rtx force_const_mem(machine_mode mode, rtx x);
// The const_double of a real_cst's value in its type's mode.
rtx immed_real_const(tree exp);
// The mem of a constant tree's copy in the read-only constant pool.
rtx output_constant_def(tree exp);
// Records the first reference to an external declaration.
void assemble_external(tree decl);
