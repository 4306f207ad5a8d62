// Bytecode expansion of functions, declarations and statements: the twins of
// the statement expander's entry points.  They keep the statement
// expander's nesting records (conditionals, loops, blocks, switches), whose
// labels are bytecode label rtxes in this mode.
#pragma once

#include "bytecode/bc-emit.h"
#include "coretypes.h"
#include "rtl/rtl.h"

struct nesting_entry;

// The function being written: its descriptor label (‹*.LXn›), the name of
// its code start (‹*LBn›) and its pooled call descriptor.
extern rtx this_function_callinfo;
extern const char *this_function_bytecode;
extern rtx this_function_calldesc;

// The bytecode label behind a label rtx (a bytecode label rtx).
bc_label *bc_label_of(rtx label);

rtx bc_build_calldesc(tree fndecl);
void bc_expand_function_start(tree fndecl, int parms_have_cleanups);
void bc_expand_function_end();

// A jump out of the open blocks entered since the label was defined, or a
// fixup when the label is not defined yet.
void bc_expand_goto_internal(int opcode, rtx label, tree body);
void bc_expand_fixup(int opcode, rtx label, int32_t stack_level);
void bc_fixup_gotos();

void bc_expand_start_cond(tree cond, int exitflag);
void bc_expand_start_elseif(tree cond);
void bc_expand_elseif(tree cond);
void bc_expand_start_else();
void bc_expand_end_cond();
nesting_entry *bc_expand_start_loop(int exitflag);
void bc_expand_loop_continue_here();
int bc_expand_exit_loop_if_false(nesting_entry *whichloop, tree cond);
// Jumps to the continue point or the end of a loop (the innermost one when
// whichloop is null), or out of the innermost construct with an exit
// label; 0 when there is none.
int bc_expand_continue_loop(nesting_entry *whichloop);
int bc_expand_exit_loop(nesting_entry *whichloop);
int bc_expand_exit_something();
void bc_expand_end_loop();
void bc_expand_start_bindings(int exit_flag);
void bc_expand_end_bindings(tree vars, int mark_ends, int dont_jump_in);
void bc_expand_decl(tree decl, tree cleanup);
void bc_expand_variable_local_init(tree decl);
void bc_expand_decl_init(tree decl);

void bc_expand_start_case(tree expr, tree type);
// 0 recorded, 1 no switch open, 2 duplicate, 3 value outside the index type.
int bc_pushcase(tree value, tree label);
void bc_check_for_full_enumeration_handling(tree type);
void bc_expand_end_case(tree expr);

// The bytecode forms of simple statements.
void bc_expand_null_return();
void bc_expand_return(tree retval);
void bc_expand_computed_goto(tree exp);
void bc_expand_expr_stmt(tree exp);
void bc_expand_label(tree label);
void bc_expand_goto(tree label);
// An asm statement of either form: refused, the interpreter has no
// assembler.
void bc_expand_asm();
