// Expression expansion: the services the RTL layer calls.
#pragma once

#include "coretypes.h"
#include "rtl/machmode.h"
#include "rtl/rtl.h"

enum tree_code : uint8_t; // tree/tree.h

// Emits the insns that copy y into x; gives the last insn emitted.
rtx emit_move_insn(rtx x, rtx y);
// Copies x into a new pseudo of its mode.
rtx copy_to_reg(rtx x);
// x when it is a reg, else a new pseudo of mode loaded with x.
rtx force_reg(machine_mode mode, rtx x);
// An address equal to x that is valid for mode, computing parts of it into
// pseudo registers when needed.
rtx memory_address(machine_mode mode, rtx x);
// x plus the constant c, folded, without emitting code.
rtx plus_constant_wide(rtx x, host_wide_int c);
// The same for an address written by the final pass.
rtx plus_constant_for_output_wide(rtx x, host_wide_int c);
// x without its constant term, which is stored in *constant.
rtx eliminate_constant_term(rtx x, rtx *constant);
// The tree code of the operation of an rtx code.
tree_code rtx_to_tree_code(rtx_code code);
// A new pseudo of mode loaded with x (x of that mode or VOIDmode).
rtx copy_to_mode_reg(machine_mode mode, rtx x);
// A new pseudo of the pointer mode holding the address x.
rtx copy_addr_to_reg(rtx x);
// x, or a new pseudo loaded from it when it is a memory reference of a mode
// other than BLKmode.
rtx force_not_mem(rtx x);
// Emits the move of from into to, converting between their modes
// (zero-extending when unsignedp).
void convert_move(rtx to, rtx from, int unsignedp);
// x converted to mode (zero-extended when unsignedp).
rtx convert_to_mode(machine_mode mode, rtx x, int unsignedp);
// Emits the stack-pointer adjustment left pending after calls.
void do_pending_stack_adjust();
// Emits a call of the support routine fun: nargs pairs (rtx value, int mode)
// follow; outmode is the result mode (VOIDmode for none).
void emit_library_call(rtx fun, int no_queue, machine_mode outmode, int nargs, ...);

// ---- Services of the expression expander used by statement expansion ------

// The rtx of exp's value (see the definition for the modifiers).
rtx expand_expr(tree exp, rtx target, machine_mode tmode, int modifier);
// Expands to = from; the stored value when want_value, else null.
rtx expand_assignment(tree to, tree from, int want_value);
tree make_tree(tree type, rtx x);
// Jumps to label when exp is false (jumpifnot) or true (jumpif).
void jumpifnot(tree exp, rtx label);
void jumpif(tree exp, rtx label);
// Jumps to if_false_label when exp is false and to if_true_label when it is
// true; a null label falls through.
void do_jump(tree exp, rtx if_false_label, rtx if_true_label);
// The bounds check and indexed jump of a switch through a table.
void do_tablejump(rtx index, machine_mode mode, rtx range, rtx table_label, rtx default_label);
void emit_cmp_insn(rtx x, rtx y, rtx_code comparison, rtx size, machine_mode mode,
                   int unsignedp, int align);
void emit_indirect_jump(rtx loc);
// x computed into a register or a general operand, emitting insns.
rtx force_operand(rtx value, rtx target);
// Save levels of the stack pointer: 0 block, 1 function, 2 non-local.
void emit_stack_save(int save_level, rtx *psave, rtx after);
void emit_stack_restore(int save_level, rtx sa, rtx after);
rtx allocate_dynamic_stack_space(rtx size, rtx target, int known_align);
// The mode a value of type is kept in (unchanged on this target).
machine_mode promote_mode(tree type, machine_mode mode, int *punsignedp, int for_call);
// An rtx usable now for x; modify is nonzero when x will be stored into.
rtx protect_from_queue(rtx x, int modify);
// Emits every queued increment.
void emit_queue();
// Drops the pending adjustment where the epilogue makes it unnecessary.
void clear_pending_stack_adjust();
// While non-zero, stack adjustments after calls stay pending.
extern int inhibit_defer_pop;
// Bit-field stores and loads.
rtx store_bit_field(rtx str_rtx, int bitsize, int bitnum, machine_mode fieldmode, rtx value,
                    int align, int total_size);
rtx extract_bit_field(rtx str_rtx, int bitsize, int bitnum, int unsignedp, rtx target,
                      machine_mode mode, machine_mode tmode, int align, int total_size);
