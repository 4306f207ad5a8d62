// Algebraic simplification of RTL expressions: folding of operations on
// constants and identities on other operands, reassociation of sums, the
// canonical binary builder, compile-time comparisons and ternary forms.
//
// Every entry point leaves its operands unchanged and gives either a simpler
// rtx of equal value (an operand, a shared constant or a new rtx) or null
// when it knows nothing better.
#pragma once

#include "rtl/rtl.h"

enum tree_code : uint8_t; // tree/tree.h

// The simpler form of (code:mode op); op_mode is the mode op had before it
// became a constant (VOIDmode when unknown).
// The tree code of the arithmetic operation of an rtx code, for the real
// arithmetic (last_and_unused_tree_code for none).
tree_code rtx_to_tree_code(rtx_code code);

rtx simplify_unary_operation(rtx_code code, machine_mode mode, rtx op, machine_mode op_mode);

// The simpler form of (code:mode op0 op1); code must not be a comparison.
rtx simplify_binary_operation(rtx_code code, machine_mode mode, rtx op0, rtx op1);

// Reassociation of a PLUS or MINUS whose operands are sums and differences.
rtx simplify_plus_minus(rtx_code code, machine_mode mode, rtx op0, rtx op1);

// (code:mode op0 op1) with the operands in canonical order, simplified when
// possible; never null.
rtx cse_gen_binary(rtx_code code, machine_mode mode, rtx op0, rtx op1);

// const_true_rtx, const0_rtx or null (not known) for the comparison of op0
// and op1, whose mode is mode.
rtx simplify_relational_operation(rtx_code code, machine_mode mode, rtx op0, rtx op1);

// Bit-field extraction from a constant and a conditional with a constant
// condition; op0_mode is the mode of op0.
rtx simplify_ternary_operation(rtx_code code, machine_mode mode, machine_mode op0_mode, rtx op0,
                               rtx op1, rtx op2);
