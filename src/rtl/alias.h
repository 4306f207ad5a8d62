// Memory alias analysis: may two memory references touch the same bytes?
// Addresses are compared after each pseudo register is replaced by the value
// it is known to hold for the whole function.
#pragma once

#include "rtl/rtl.h"

// The value each register from first_pseudo_register up to (excluding)
// reg_known_value_size is known to hold, or its own reg rtx; indexed by
// register number.  Filled by init_alias_analysis for the current function
// and allocated on the current obstack.
extern rtx *reg_known_value;
// 1 where the known value came from a REG_EQUIV note; same indexing.
extern char *reg_known_equiv_p;
extern int reg_known_value_size;

// Fills the tables for the current insn chain; every pass that asks the
// dependence questions below calls it first.
void init_alias_analysis();

rtx canon_rtx(rtx x);
bool rtx_equal_for_memref_p(rtx x, rtx y);
rtx find_symbolic_term(rtx x);
// 1 when [x, x + xsize) and [y + c, y + c + ysize) may overlap; a size of 0
// stands for a reference of any size.
bool memrefs_conflict_p(int xsize, rtx x, int ysize, rtx y, host_wide_int c);

// mem is the earlier reference, x the later one; both are mems.
int read_dependence(rtx mem, rtx x);
int true_dependence(rtx mem, rtx x);
int anti_dependence(rtx mem, rtx x);
int output_dependence(rtx mem, rtx x);
