// Recognition support shared by every pass: the generic operand predicates,
// the address tests, recognition, change groups and the insn edits built on
// them.  The target's own predicates are in
// target/mips-predicates.h.
#pragma once

#include "coretypes.h"
#include "rtl/machmode.h"
#include "target/insn-data.h"
#include "target/target.h"

// When 0, general_operand (and every predicate built on it) refuses a
// volatile memory reference.
extern int volatile_ok;

// ---- Operand predicates: (rtx, wanted mode) -> 1 or 0; VOIDmode is any mode.

bool general_operand(rtx op, machine_mode mode);
bool register_operand(rtx op, machine_mode mode);
bool scratch_operand(rtx op, machine_mode mode);
bool immediate_operand(rtx op, machine_mode mode);
bool const_int_operand(rtx op, machine_mode mode);
bool const_double_operand(rtx op, machine_mode mode);
bool nonimmediate_operand(rtx op, machine_mode mode);
bool nonmemory_operand(rtx op, machine_mode mode);
bool push_operand(rtx op, machine_mode mode);
bool memory_operand(rtx op, machine_mode mode);
bool indirect_operand(rtx op, machine_mode mode);
bool comparison_operator(rtx op, machine_mode mode);
bool mode_independent_operand(rtx op, machine_mode mode);
bool address_operand(rtx op, machine_mode mode);

// ---- Address tests.

// 1 when addr is a valid address for a memory reference of mode, pseudo
// registers counting as valid base registers.
bool memory_address_p(machine_mode mode, rtx addr);
// Like memory_address_p, with pseudo registers counted only through their
// allocated hard registers.
bool strict_memory_address_p(machine_mode mode, rtx addr);
// A mem whose address stays valid with any offset up to its size less one
// added: strictly, and with pseudo registers counting as valid.
bool offsettable_memref_p(rtx op);
bool offsettable_nonstrict_memref_p(rtx op);
bool offsettable_address_p(int strict, machine_mode mode, rtx addr);
// Always 0 on this target.
bool mode_dependent_address_p(rtx addr);
// The slot that holds the constant term of the address in *slot, or null.
rtx *find_constant_term_loc(rtx *slot);
// A mem for the same object as op moved by offset bytes.
rtx adj_offsettable_operand(rtx op, int offset);

// ---- Recognition state, shared by recognition, splitting and extraction;
// valid until the next of them.

constexpr int recog_dup_slots = 2;
extern rtx recog_operand[recog_operand_limit];
extern rtx *recog_operand_loc[recog_operand_limit];
extern rtx *recog_dup_loc[recog_dup_slots];
extern char recog_dup_num[recog_dup_slots];
// The alternative the last successful constrain_operands chose.
extern int which_alternative;

// ---- Recognition (md-recog.cpp).

// The insn code of the pattern, or -1, with the operands in recog_operand.
// With a non-null counter, a pattern that lacks the trailing clobbers of a
// code is also recognised and the number missing stored there.
int recog(rtx pattern, rtx insn, int *clobbers_missing);
// The insn's code, recognising its pattern when the cached code is -1.
int recog_memoized(rtx insn);
// Fills the operand and duplicate state of an insn from its cached code.
void insn_extract(rtx insn);
// Stores the clobbers of the code's full pattern into the trailing
// elements of a parallel that has its full length.
void add_clobbers(rtx pattern, int insn_code);
// The move optab hook: nothing to add on this target.
void init_mov_optab();
// The replacement of a pattern (a sequence of new insns or one new pattern),
// or null when no split rule applies.
rtx split_insns(rtx pattern, rtx insn);

// ---- Change groups and replacement (recog-changes.cpp).

void init_recog();
void init_recog_no_volatile();
// Stores new_rtx into *loc and logs the change against object (an insn, a
// mem, or null); with in_group 0 the change is validated at once.
int validate_change(rtx object, rtx *loc, rtx new_rtx, int in_group);
// Keeps every logged change when every object is still valid (1), else
// undoes them all (0).
int apply_change_group();
int num_validated_changes();
void cancel_changes(int num);
int validate_replace_rtx(rtx from, rtx to, rtx insn);
rtx *find_single_use(rtx dest, rtx insn, rtx *place);

// ---- Insn edits (insn-edits.cpp).

// Splits trial, whose pattern is pat, by the target's split rules
// (split_insn_by, rtl/emit-rtl.h): gives the first insn of the result, the
// last when last is nonzero, or trial when no rule applies.
rtx try_split(rtx pat, rtx trial, int last);
// Inverts the condition of a conditional jump (in place when the comparison
// can be reversed, else by exchanging the arms): 1 when the target
// recognises the result, else 0 with nothing changed.
int invert_exp(rtx x, rtx insn);
// Inverts the jump and redirects it to new_label; 0 with the jump as it was
// when either is refused.
int invert_jump(rtx jump, rtx new_label);
// Makes every reference to old_label in *location one to new_label (a
// return for null; a return becomes a jump when old_label is null): 0 when
// the recogniser refuses a change.
int redirect_exp(rtx *location, rtx old_label, rtx new_label, rtx insn);
// Redirects the jump to new_label (null: a return), keeping the use counts
// of both labels and the jump chains; a label left unused is deleted.
int redirect_jump(rtx jump, rtx new_label);
// Replaces a table jump by a simple jump to new_label; the table goes with
// the last use of its label.
void redirect_tablejump(rtx jump, rtx new_label);

// ---- asm operands (asm-operands.cpp).

int asm_noperands(rtx body);
const char *decode_asm_operands(rtx body, rtx *operands, rtx **operand_locs,
                                const char **constraints, machine_mode *modes);
int check_asm_operands(rtx body);

// ---- Constraint matching (constraints.cpp).

int constrain_operands(int insn_code, int strict);
bool reg_fits_class_p(rtx operand, reg_class cls, int offset, machine_mode mode);
// Does the constant-range letter c (I J K L M N O P) accept the value v?
// False for any other letter.
bool const_ok_for_letter(int32_t v, char c);
