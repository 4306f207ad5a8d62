// Expression expansion: the services every expander, the statement
// expander, the machine description's expanders and the later passes use to
// emit moves, conversions, operations, comparisons and library calls, and
// the expression state kept per function.
#pragma once

#include <cstdint>

#include "coretypes.h"
#include "expr/optabs.h"
#include "rtl/machmode.h"
#include "rtl/rtl.h"

enum tree_code : uint8_t; // tree/tree.h

// How far expand_binop may go to perform an operation.
enum expansion_method : int {
  method_direct_only = 0,      // the mode's pattern and open-coded word sequences
  method_allow_libcall = 1,    // ... then the mode's support routine
  method_allow_widen = 2,      // ... or patterns of wider modes
  method_widen_or_libcall = 3, // everything
  method_wider_only = 4,       // wider patterns only, not the mode's own
};

// ---- Expression state and the queue of deferred increments (expr.cpp) ------

// Per machine mode: some hard register of the mode is loaded from (stored
// to) memory by one recognised move.
extern char direct_load[num_machine_modes];
extern char direct_store[num_machine_modes];

// Bytes of call arguments not yet popped, and the count of reasons not to
// defer popping them.
extern int pending_stack_adjust;
extern int inhibit_defer_pop;
// Cleanups queued while the current expression is expanded.
extern tree cleanups_this_call;
// The values of __builtin_saveregs and __builtin_apply_args, once per
// function.
extern rtx saveregs_value;
extern rtx apply_args_value;
// Nonzero once __builtin_return has been expanded in the function.
extern int untyped_return_used;
// The labels whose address an initializer takes.
extern rtx forced_labels;
// The newest deferred increment, or null.
extern rtx pending_chain;

struct function_context; // expand/function.h
struct insn_reloads;     // regalloc/reload.h

// Once per run, after the machine description and registers are ready.
void init_expr_once();
// Checks the queue is empty and clears the expression state, as
// init_function_start does through init_queue and the function-scope reset.
void init_expr();
// The expression state of the enclosing function around a nested one.
void save_expr_status(function_context *p);
void restore_expr_status(function_context *p);
// Aborts when an increment was left in the queue.
void init_queue();

// Queues the increment body of var; gives the queued rtx that stands for
// var's value before the increment.
rtx enqueue_insn(rtx var, rtx body);
// An rtx usable now for x; modify is nonzero when x will be stored into.
rtx protect_from_queue(rtx x, int modify);
// Whether x is or contains (as an address or sum operand) a queued rtx.
bool queued_subexp_p(rtx x);
// Emits every queued increment.
void emit_queue();

// ---- Mode conversion (expr-convert.cpp) -------------------------------------

// Emits the move of from into to, converting between their modes
// (zero-extending when unsignedp).
void convert_move(rtx to, rtx from, int unsignedp);
// x (of mode oldmode when it is a VOIDmode constant) converted to mode.
rtx convert_modes(machine_mode mode, machine_mode oldmode, rtx x, int unsignedp);
// x converted to mode (zero-extended when unsignedp).
rtx convert_to_mode(machine_mode mode, rtx x, int unsignedp);

// ---- Moves, block moves and pushes (expr-move.cpp) --------------------------

// Emits the insns that copy y into x; gives the last insn emitted.
rtx emit_move_insn(rtx x, rtx y);
// The same without queue protection or address legitimisation.
rtx emit_move_insn_1(rtx x, rtx y);
// Copies size bytes from the BLKmode mem y to the BLKmode mem x; align is
// their known common alignment in bytes.
void emit_block_move(rtx x, rtx y, rtx size, int align);
// The constant-length copy by single moves, and the number of moves it
// takes.
void move_by_pieces(rtx to, rtx from, int len, int align);
int move_by_pieces_ninsns(unsigned int len, int align);
// Zeroes size bytes of object.
void clear_storage(rtx object, rtx size);
// Loads (stores) nregs consecutive word registers from regno from (into) x.
void move_block_to_reg(int regno, rtx x, int nregs, machine_mode mode);
void move_block_from_reg(int regno, rtx x, int nregs, int size);
// Prepends (use reg) elements to a call's usage list.
void use_reg(rtx *call_fusage, rtx reg);
void use_regs(rtx *call_fusage, int regno, int nregs);
// Allocates size plus extra bytes of stack; a valid QImode address of the
// block.
rtx push_block(rtx size, int extra, int below);
// Stores one call argument (see the definition for the operands).
void emit_push_insn(rtx x, machine_mode mode, tree type, rtx size, int align, int partial, rtx reg,
                    int extra, rtx args_addr, rtx args_so_far);
// (pre_dec:P sp).
rtx gen_push_operand();

// ---- Library calls (libcalls.cpp) -------------------------------------------

// Emits a call of the support routine fun: nargs pairs (rtx value, int mode)
// follow; outmode is the result mode (VOIDmode for none), found afterwards
// in hard_libcall_value(outmode).
void emit_library_call(rtx fun, int no_queue, machine_mode outmode, int nargs, ...);
// The same, delivering the value; gives the rtx that holds it.
rtx emit_library_call_value(rtx fun, rtx value, int no_queue, machine_mode outmode, int nargs, ...);

// ---- Addresses, registers and constant terms (explow.cpp) -------------------

// x without its constant terms, which are added into *constant.
rtx eliminate_constant_term(rtx x, rtx *constant);
// x, or a copy of it in a new pseudo register when storing into other
// could change x.
rtx make_safe_from(rtx x, rtx other);

// An address equal to x that is valid for mode, computing parts of it into
// pseudo registers when needed.
rtx memory_address(machine_mode mode, rtx x);
rtx memory_address_noforce(machine_mode mode, rtx x);
// A mem whose address is valid for its mode.
rtx validize_mem(rtx ref);
rtx break_out_memory_refs(rtx x);
rtx copy_all_regs(rtx x);
rtx stabilize(rtx x);
rtx find_next_ref(rtx reg, rtx insn);

// Copies x into a new pseudo of its mode.
rtx copy_to_reg(rtx x);
// A new pseudo of mode loaded with x (x of that mode or VOIDmode).
rtx copy_to_mode_reg(machine_mode mode, rtx x);
// A new pseudo of the pointer mode holding the address x.
rtx copy_addr_to_reg(rtx x);
// x when it is a reg, else a new pseudo of mode loaded with x.
rtx force_reg(machine_mode mode, rtx x);
// x, or a new pseudo loaded from it when it is a memory reference of a mode
// other than BLKmode.
rtx force_not_mem(rtx x);
rtx copy_to_suggested_reg(rtx x, rtx target, machine_mode mode);
// The mode a value of type is kept in (unchanged on this target).
machine_mode promote_mode(tree type, machine_mode mode, int *punsignedp, int for_call);

// The hard register that holds a returned value of valtype, and the one
// support routines return a value of mode in.
rtx hard_function_value(tree valtype, tree func);
rtx hard_libcall_value(machine_mode mode);
// The size in bytes of the type of exp, as an rtx.
rtx expr_size(tree exp);

// ---- Value parts and subwords (value-parts.cpp) -------------------------------
// The views of a value in a narrower mode or by words; a memory reference's
// address is made valid for the new mode and a value that has no such view
// in place is copied into a register, so these belong to the expander.

// The low part of x in mode without emitting code; null when there is none.
rtx gen_lowpart_common(machine_mode mode, rtx x);
// The low part of x in mode, copying x into a register when needed.
rtx gen_lowpart(machine_mode mode, rtx x);
rtx gen_highpart(machine_mode mode, rtx x);
// The real and imaginary halves of a complex value.
rtx gen_realpart(machine_mode mode, rtx x);
rtx gen_imagpart(machine_mode mode, rtx x);
bool subreg_lowpart_p(rtx x);
bool subreg_realpart_p(rtx x);
// Word number word of op, a value of mode; null when there is none (or, if
// validate, when a memory word's address is not valid).
rtx operand_subword(rtx op, int word, int validate, machine_mode mode);
// The same, copying op into a register when the word cannot be had in place.
rtx operand_subword_force(rtx op, int word, machine_mode mode);
// A copy of the memory reference memref in mode at address (memref's own
// address when null), made valid for the mode.
rtx change_address(rtx memref, machine_mode mode, rtx address);

// ---- Stack adjustment and dynamic allocation (explow-stack.cpp) -------------

void adjust_stack(rtx amount);
void anti_adjust_stack(rtx amount);
rtx round_push(rtx size);
// Save levels of the stack pointer.
enum save_level : int { save_block = 0, save_function = 1, save_nonlocal = 2 };
void emit_stack_save(int save_level, rtx *psave, rtx after);
void emit_stack_restore(int save_level, rtx sa, rtx after);
rtx allocate_dynamic_stack_space(rtx size, rtx target, int known_align);

// ---- Operation costs, negation, shifts and small arithmetic (expmed.cpp) ----

// Measures the costs of the basic operations; once per run.
void init_expmed();
rtx negate_rtx(machine_mode mode, rtx x);
void expand_inc(rtx target, rtx inc);
void expand_dec(rtx target, rtx dec);
rtx expand_shift(tree_code code, machine_mode mode, rtx shifted, tree amount, rtx target,
                 int unsignedp);
int ceil_log2(uint32_t x);
tree make_tree(tree type, rtx x);
rtx expand_mult_add(rtx x, rtx target, rtx mult, rtx add, machine_mode mode, int unsignedp);
rtx expand_and(rtx op0, rtx op1, rtx target);

// ---- Operation synthesis (optabs-binop.cpp, optabs-unop.cpp) ----------------

rtx expand_binop(machine_mode mode, optab binoptab, rtx op0, rtx op1, rtx target, int unsignedp,
                 int methods);
rtx sign_expand_binop(machine_mode mode, optab uoptab, optab soptab, rtx op0, rtx op1, rtx target,
                      int unsignedp, int methods);
int expand_twoval_binop(optab binoptab, rtx op0, rtx op1, rtx targ0, rtx targ1, int unsignedp);
rtx expand_unop(machine_mode mode, optab unoptab, rtx op0, rtx target, int unsignedp);
rtx expand_abs(machine_mode mode, rtx op0, rtx target, int unsignedp, int safe);
rtx expand_complex_abs(machine_mode mode, rtx op0, rtx target, int unsignedp);
void emit_unop_insn(int icode, rtx target, rtx op0, int code);

// ---- Comparisons, conditional moves, single insns (optabs-compare.cpp) ------

void emit_cmp_insn(rtx x, rtx y, rtx_code comparison, rtx size, machine_mode mode, int unsignedp,
                   int align);
bool can_compare_p(machine_mode mode);
void emit_float_lib_cmp(rtx x, rtx y, rtx_code comparison);
void emit_indirect_jump(rtx loc);
rtx emit_conditional_move(rtx target, rtx_code code, rtx op0, rtx op1, machine_mode cmode, rtx op2,
                          rtx op3, machine_mode mode, int unsignedp);
bool can_conditionally_move_p(machine_mode mode);
rtx gen_add2_insn(rtx x, rtx y);
rtx gen_sub2_insn(rtx x, rtx y);
int have_add2_insn(machine_mode mode);
int have_sub2_insn(machine_mode mode);
// A move of y into x.  reloads is the table of the insn whose reload insns
// reload is emitting (null elsewhere): a memory reference the move views in
// another mode takes over the replacements recorded inside the old one.
rtx gen_move_insn(rtx x, rtx y, insn_reloads *reloads = nullptr);
int can_extend_p(machine_mode to_mode, machine_mode from_mode, int unsignedp);
rtx gen_extend_insn(rtx x, rtx y, machine_mode mto, machine_mode mfrom, int unsignedp);
int can_fix_p(machine_mode fixmode, machine_mode fltmode, int unsignedp, int *truncp_ptr);
int can_float_p(machine_mode fltmode, machine_mode fixmode, int unsignedp);
void emit_clr_insn(rtx x);
void emit_0_to_1_insn(rtx x);

// ---- Conversions between integer and floating values (optabs-float.cpp) ---

// Stores the integer from converted to to's floating mode (read as
// unsigned when unsignedp).
void expand_float(rtx to, rtx from, int unsignedp);
// Stores the floating from truncated towards zero into the integer to
// (an unsigned integer when unsignedp).
void expand_fix(rtx to, rtx from, int unsignedp);
// x rounded towards zero in its own floating mode.
rtx ftruncify(rtx x);

// ---- No-conflict and library-call blocks (optabs-blocks.cpp) ----------------

rtx emit_no_conflict_block(rtx insns, rtx target, rtx op0, rtx op1, rtx equiv);
void emit_libcall_block(rtx insns, rtx target, rtx result, rtx equiv);

// ---- Services of the expression expander proper -----------------------------

// Emits the stack-pointer adjustment left pending after calls.
void do_pending_stack_adjust();
// The rtx of exp's value (see the definition for the modifiers).
rtx expand_expr(tree exp, rtx target, machine_mode tmode, int modifier);
// x computed into a register or a general operand, emitting insns.
rtx force_operand(rtx value, rtx target);
// Emits a compare of op0 and op1; the comparison rtx for a branch.
rtx compare_from_rtx(rtx op0, rtx op1, rtx_code code, int unsignedp, machine_mode mode, rtx size,
                     int align);
// Jumps to if_true_label when op0 > op1, word by word.
void do_jump_by_parts_greater_rtx(machine_mode mode, int unsignedp, rtx op0, rtx op1,
                                  rtx if_false_label, rtx if_true_label);
// The address to call, and the emission of the call insn.
rtx prepare_call_address(rtx funexp, tree fndecl, rtx *call_fusage);
void emit_call_1(rtx funexp, tree fndecl, tree funtype, int stack_size, int struct_value_size,
                 rtx next_arg_reg, rtx valreg, int old_inhibit_defer_pop, rtx call_fusage,
                 int is_const);

// ---- Multiplication, division and store-flag synthesis ----------------------

rtx expand_mult(machine_mode mode, rtx op0, rtx op1, rtx target, int unsignedp);
rtx expand_divmod(int rem_flag, tree_code code, machine_mode mode, rtx op0, rtx op1, rtx target,
                  int unsignedp);
rtx emit_store_flag(rtx target, rtx_code code, rtx op0, rtx op1, machine_mode mode, int unsignedp,
                    int normalizep);

// ---- Built-in functions (builtins.cpp, builtins-apply.cpp) ------------------

// The value of a call_expr of a built-in function: expanded inline, or an
// ordinary call.
rtx expand_builtin(tree exp, rtx target, rtx subtarget, machine_mode mode, int ignore);
// The alignment in bits known for the pointer value exp, at most max_align
// (0 when exp is not a pointer).
int get_pointer_alignment(tree exp, unsigned max_align);
// The string_cst arg points into, with the offset, or null.
tree string_constant(tree arg, tree *offset);
// The length of the string src points to when known, else null.
tree c_strlen(tree src);
// The sizes of the blocks of saved argument and value registers, and a
// register's offset in the first.
int apply_args_size();
int apply_result_size();
int apply_args_register_offset(int regno);
// Moves between the value registers and a result block (saving when save).
rtx result_vector(int save, rtx result);
rtx expand_builtin_apply_args();
rtx expand_builtin_apply(rtx function, rtx arguments, rtx argsize);
void expand_builtin_return(rtx result);
// The call of the function exp names (the call expander).
rtx expand_call(tree exp, rtx target, int ignore);

// ---- Assignments, conditional jumps, table jumps, pending stack adjustment --

// Emits the assignment of from to the reference to; the stored value when
// want_value, else null.
rtx expand_assignment(tree to, tree from, int want_value);
// Reset, or drop where the epilogue makes it unnecessary, the stack
// adjustment left pending after calls.
void init_pending_stack_adjust();
void clear_pending_stack_adjust();
// Jumps to label when exp is false (jumpifnot) or true (jumpif).
void jumpifnot(tree exp, rtx label);
void jumpif(tree exp, rtx label);
// Jumps to if_false_label when exp is false and to if_true_label when it is
// true; a null label falls through.
void do_jump(tree exp, rtx if_false_label, rtx if_true_label);
// The bounds check and indexed jump of a switch through a table.
void do_tablejump(rtx index, machine_mode mode, rtx range, rtx table_label, rtx default_label);

// ---- Bit-field access -------------------------------------------------------

rtx store_bit_field(rtx str_rtx, int bitsize, int bitnum, machine_mode fieldmode, rtx value,
                    int align, int total_size);
rtx extract_bit_field(rtx str_rtx, int bitsize, int bitnum, int unsignedp, rtx target,
                      machine_mode mode, machine_mode tmode, int align, int total_size);

// ---- The expression expander (expr-dispatch.cpp, expr-refs.cpp) ------------

// How the caller of expand_expr will use the value.
enum expansion_modifier : int {
  modifier_normal = 0,      // a legitimate operand
  modifier_sum = 1,         // an address-like sum of registers and constants will do
  modifier_address = 2,     // the address of the object will be taken
  modifier_initializer = 3, // as modifier_sum, for a static initializer
};

// The alignment (in any unit) known at a constant offset (in the same
// unit) from an address aligned to align.
int known_alignment(int align, int offset);
// Whether evaluating exp leaves x unchanged.
bool safe_from_p(rtx x, tree exp);
// Whether exp's dynamic type is its static type.
bool fixed_type_p(tree exp);

// ---- Assignments and stores (expr-store.cpp) --------------------------------

// Expands to = from; the stored value when want_value, else null.
rtx expand_assignment(tree to, tree from, int want_value);
// Expands exp into target; the value when want_value, else null.
rtx store_expr(tree exp, rtx target, int want_value);
// Fills target (a mem or a register of the type) from a constructor.
void store_constructor(tree exp, rtx target);
// Stores exp into the field of bitsize bits at bitpos of target; const0_rtx
// when value_mode is VOIDmode, else the stored value in value_mode.
rtx store_field(rtx target, int bitsize, int bitpos, machine_mode mode, tree exp,
                machine_mode value_mode, int unsignedp, int align, int total_size);
// The parts of lhs that an assignment must not copy, saved into
// temporaries, and the list of (initial value, part reference) pairs.
tree save_noncopied_parts(tree lhs, tree list);
tree init_noncopied_parts(tree lhs, tree list);

// ---- Increments, call pre-expansion, pending stack adjustment (expr-incr.cpp)

// The value of an increment or decrement: the old one when post.
rtx expand_increment(tree exp, int post);
// Expands the calls inside exp now, leaving their values in the call nodes.
void preexpand_calls(tree exp);
void init_pending_stack_adjust();
// Drops the pending adjustment where the epilogue makes it unnecessary.
void clear_pending_stack_adjust();
// One expression running the cleanups queued since old (newest first),
// which leave the queue; null when there are none.
tree defer_cleanups_to(tree old);
// Expands and drops the cleanups queued since old.
void expand_cleanups_to(tree old);

// ---- Conditional jumps on trees (dojump.cpp) -------------------------------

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
void do_jump_by_parts_greater(tree exp, int swap, rtx if_false_label, rtx if_true_label);
void do_jump_by_parts_equality(tree exp, rtx if_false_label, rtx if_true_label);
// Jumps to if_nonzero when op0 is not zero and to if_zero when it is.
void do_jump_by_parts_equality_rtx(rtx op0, rtx if_nonzero, rtx if_zero);
// The branch of a comparison compare_from_rtx made.
void do_jump_for_compare(rtx comparison, rtx if_false_label, rtx if_true_label);

// ---- Store-flag values and table jumps (expr-flag.cpp) ---------------------

// The 0/1 value of a comparison in mode, or null when declined.
rtx do_store_flag(tree exp, rtx target, machine_mode mode, int only_cheap);
// The bounds check and indexed jump of a switch through a table.
void do_tablejump(rtx index, machine_mode mode, rtx range, rtx table_label, rtx default_label);

// ---- Function calls (calls.cpp) --------------------------------------------

// The value of a call_expr (const0_rtx when void or ignored).
rtx expand_call(tree exp, rtx target, int ignore);
// Whether exp contains a call (which 0) or a call of alloca (which 1).
int calls_function(tree exp, int which);
// Arguments being computed directly into their stack slots.
extern int stack_arg_under_construction;

// ---- Built-in functions (builtins) -----------------------------------------

rtx expand_builtin(tree exp, rtx target, rtx subtarget, machine_mode mode, int ignore);
// The copy of the return address made at the start of the function, once;
// part of the expression state that a nested function saves.
extern rtx return_address_value;
// The bounds check and indexed jump of a switch through a table.
void do_tablejump(rtx index, machine_mode mode, rtx range, rtx table_label, rtx default_label);
void emit_cmp_insn(rtx x, rtx y, rtx_code comparison, rtx size, machine_mode mode, int unsignedp,
                   int align);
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
