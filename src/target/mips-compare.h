// Compares and conditional branches: the recorded compare and the routines
// that turn it into set-on-condition and branch insns.
#pragma once

#include <cstdint>

#include "coretypes.h"
#include "rtl/rtl.h"

// The operands of the last compare expander and their kind.
enum branch_kind : int32_t { cmp_si = 0, cmp_di = 1, cmp_sf = 2, cmp_df = 3 };
extern rtx branch_cmp[2];
extern int32_t branch_type;

// The comparison codes in the order of the rewrite tables; none for any
// other rtx code.
enum internal_test : int32_t {
  internal_test_eq,
  internal_test_ne,
  internal_test_gt,
  internal_test_ge,
  internal_test_lt,
  internal_test_le,
  internal_test_gtu,
  internal_test_geu,
  internal_test_ltu,
  internal_test_leu,
  internal_test_none
};
internal_test map_test_to_internal_test(rtx_code code);

// Computes the integer comparison code of cmp0 and cmp1 as 0 or 1 into
// result (a new register when null).  With invert_out the final xor with 1 is
// not emitted: *invert_out says whether the value given must be inverted.
// Gives the register holding the value, or null when result is null and a
// branch can compare cmp0 itself (with zero, or for equality).
rtx gen_int_relational(rtx_code code, rtx result, rtx cmp0, rtx cmp1, int *invert_out);
// Emits the branch to the label operands[0] on the recorded compare.
void gen_conditional_branch(rtx *operands, rtx_code code);
