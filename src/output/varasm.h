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

// ---- Declarations -----------------------------------------------------------

void make_decl_rtl(tree decl, const char *asmspec, int top_level);
void make_var_volatile(tree decl);
void assemble_asm(tree string);
void assemble_variable(tree decl, int top_level, int at_end, int dont_output_data);
void declare_weak(tree decl);
void assemble_alias(tree decl, tree target);
