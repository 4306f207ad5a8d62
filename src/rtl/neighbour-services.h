// The routines of other subsystems that the simplifiers, the cost function
// and the alias analysis call, for those whose own headers do not declare
// them yet.  Each entry goes away as soon as its owner's header does.
#pragma once

#include "coretypes.h"
#include "expr/expr.h"
#include "output/final-output.h"
#include "output/varasm.h"
#include "real/real.h"
#include "regalloc/regclass.h"
#include "rtl/rtl.h"
#include "target/mips-predicates.h"
#include "tree/tree.h"

// Expression expansion: constant addition and the earith code of an rtx code.
rtx plus_constant_for_output_wide(rtx x, host_wide_int c);
rtx eliminate_constant_term(rtx x, rtx *constant);
tree_code rtx_to_tree_code(rtx_code code);

