// Statement expansion: the nesting stack of open control constructs
// (conditionals, loops, binding contours, switches), labels and jumps with
// their fixups, declarations of local variables, asm statements, returns,
// switch dispatch, expression statements and statement expressions.  The C
// parser calls these in source order, one call per construct boundary or
// simple statement; the expressions in between go through expand_expr.
#pragma once

#include "coretypes.h"
#include "rtl/rtl.h"

// One open control construct (its layout is private to the statement
// expander); a loop's record is handed out so that an exit or continue can
// name a loop other than the innermost.
struct nesting_entry;
// A forward jump waiting for its label (private to the statement expander).
struct goto_fixup;

// The statement part of a suspended function's saved state, written by
// save_stmt_status and read back by restore_stmt_status.
struct stmt_status {
  nesting_entry *block_stack;
  nesting_entry *stack_block_stack;
  nesting_entry *cond_stack;
  nesting_entry *loop_stack;
  nesting_entry *case_stack;
  nesting_entry *nesting_stack;
  int nesting_depth;
  int block_start_count;
  tree last_expr_type;
  rtx last_expr_value;
  int expr_stmts_for_value;
  const char *emit_filename;
  int emit_lineno;
  goto_fixup *goto_fixup_chain;
};

// ---- Start-up and function state ---------------------------------------------

// Once per run, from the driver's initialisation sequence.
void init_stmt();
// Empties the nesting stacks and the statement-expression state; before a
// function the function-scope reset puts the whole statement state back.
void init_stmt_for_function();
void save_stmt_status(stmt_status *saved);
void restore_stmt_status(const stmt_status *saved);

// ---- Nesting, conditionals and loops -------------------------------------------

// At -O0, a nop when the last insn is a label or a note with no real insn
// before it (so that a breakpoint has an insn to land on).
void emit_nop();
void expand_start_cond(tree cond, int exitflag);
void expand_start_else();
void expand_start_elseif(tree cond);
void expand_elseif(tree cond);
void expand_end_cond();
nesting_entry *expand_start_loop(int exitflag);
nesting_entry *expand_start_loop_continue_elsewhere(int exitflag);
void expand_loop_continue_here();
void expand_end_loop();
// The exits give 1, or 0 when there is nothing to leave (the parser reports
// "continue statement not within a loop" and "break statement not within
// loop or switch").  A null loop means the innermost one.
int expand_continue_loop(nesting_entry *whichloop);
int expand_exit_loop(nesting_entry *whichloop);
int expand_exit_loop_if_false(nesting_entry *whichloop, tree cond);
int expand_exit_something();
// Whether subexpression values should be kept in fresh pseudo registers.
bool preserve_subexpressions_p();

// ---- Labels, gotos and fixups -----------------------------------------------------

// The code_label of a label_decl, made on first use.
rtx label_rtx(tree label);
// An unconditional jump and a barrier.
void emit_jump(rtx label);
void expand_computed_goto(tree exp);
void expand_label(tree label);
void declare_nonlocal_label(tree label);
void expand_goto(tree label);
// A jump that restores stack levels and runs cleanups of the contours it
// leaves; fixup code goes before last_insn when it is given.
void expand_goto_internal(tree body, rtx label, rtx last_insn);
int expand_fixup(tree tree_label, rtx rtl_label, rtx last_insn);
void fixup_gotos(nesting_entry *thisblock, rtx stack_level, tree cleanup_list, rtx first_insn,
                 int dont_jump_in);
// At the end of the function (from expand_function_end).
void expand_fixups(rtx first_insn);

// ---- Binding contours, declarations and cleanups -----------------------------------

void expand_start_bindings(int exit_flag);
void expand_end_bindings(tree vars, int mark_ends, int dont_jump_in);
void expand_decl(tree decl);
void expand_decl_init(tree decl);
int expand_decl_cleanup(tree decl, tree cleanup);
void expand_anon_union_decl(tree decl, tree cleanup, tree decl_elts);
void expand_cleanups(tree list, tree dont_do, int in_fixup, int reachable);
void move_cleanups_up();
tree last_cleanup_this_contour();
int any_pending_cleanups(int this_contour);
// Hands the last block-end note to the block node (from poplevel).
void remember_end_note(tree block);
// Block nodes and their notes around loop unrolling.
void find_loop_tree_blocks();
void unroll_block_trees();

// ---- asm statements -------------------------------------------------------------------

// An asm statement without operands: the string_cst, or an addr_expr of one.
void expand_asm(tree body);
void expand_asm_operands(tree string, tree outputs, tree inputs, tree clobbers, int vol,
                         const char *filename, int line);

// ---- Returns and tail recursion ----------------------------------------------------------

void expand_null_return();
void expand_value_return(rtx val);
void expand_null_return_1(rtx last_insn, int use_goto);
void expand_return(tree retval);
int tail_recursion_args(tree actuals, tree formals);
bool drop_through_at_end_p();

// ---- Switch statements -------------------------------------------------------------------

// Converts a case value to the nominal type of the switch.
using case_value_converter = tree (*)(tree type, tree value);
void expand_start_case(int exit_flag, tree expr, tree type, const char *printname);
// Result codes of pushcase and pushcase_range: 0 recorded, 1 not within a
// switch, 2 duplicate (*duplicate names the earlier label), 3 value out of
// the index type's range, 4 empty range, 5 within the scope of a cleanup or
// a variable-sized object opened inside the switch.
int pushcase(tree value, case_value_converter converter, tree label, tree *duplicate);
int pushcase_range(tree value1, tree value2, case_value_converter converter, tree label,
                   tree *duplicate);
void expand_start_case_dummy();
void expand_end_case_dummy();
tree case_index_expr_type();
void check_for_full_enumeration_handling(tree type);
int all_cases_count(tree type, int *spareness);
void mark_seen_cases(tree type, unsigned char *cases_seen, int count, int sparseness);
// Closes the innermost switch and emits its dispatch before its body;
// orig_index is the index expression before the front end's promotions.
void expand_end_case(tree orig_index);

// ---- Expression statements and statement expressions ----------------------------------------

void expand_expr_stmt(tree exp);
// 1 when it warned "value computed is not used".
int warn_if_unused_value(tree exp);
void clear_last_expr();
tree expand_start_stmt_expr();
tree expand_end_stmt_expr(tree t);
