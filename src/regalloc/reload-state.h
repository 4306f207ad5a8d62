// What the reload analysis files share besides the insn_reloads table they
// fill: the equivalences of the pseudos, the class and memory-copy tests.
// Only the reload files include this header.
#pragma once

#include "regalloc/reload.h"
#include "rtl/rtl.h"

// The equivalences of a pseudo register; null when the driver has none.
rtx equiv_constant(int regno);
rtx equiv_memory_loc(int regno);
rtx equiv_address(int regno);
rtx equiv_mem(int regno);

// The class a reload of x into cls really uses: ALL_REGS narrowed by the
// value's mode.
reg_class narrowed_reload_class(rtx x, reg_class cls);
bool reload_constant_p(rtx x);
// Whether a copy between registers of the two classes in mode goes through
// memory.
bool needs_memory_copy(int c1, int c2, machine_mode mode);
