// The jump optimiser: the jump chains that the shared jump utilities keep
// consistent while it runs, the optimiser itself and the rewrites its
// rewriting loop applies to one jump at a time.
#pragma once

#include "base/cleared-table.h"
#include "coretypes.h"

// jump_chain and max_jump_chain: rtl/rtl.h.

// Moves the block and loop notes out of the stretch start..end (end not
// included) to just before it, keeping their order; gives the new first insn
// of the stretch (end when nothing else remains).
rtx squeeze_notes(rtx start, rtx end);

// The jump optimiser over the chain from f: with cross_jump, cross-jumping;
// with noop_moves, deletion of no-op moves; after_regscan when the register
// scan's tables are current.  Also finds whether control can reach the end
// of the function (can_reach_end).
void jump_optimize(rtx f, int cross_jump, int noop_moves, int after_regscan);
// Set to 1 by jump_optimize when control can fall off the end of the
// function; cleared by the front end before the function's passes.
extern int can_reach_end;

// ---- The rewrites of the rewriting loop ----------------------------------------------

// What the rewriting loop hands to the rewrites of one jump insn.  A rewrite
// that alters the chain sets changed; one that moves the walk sets next.
struct jump_rewrite {
  rtx insn;          // the jump being worked on
  rtx next;          // where the walk goes on after this jump
  rtx reallabelprev; // the last active insn before the jump's label, or null
  int changed;
  bool first_walk; // the first walk of the loop over the chain
  int cross_jump;
  bool simplejump;           // simplejump_p
  bool condjump;             // condjump_p (simple jumps included)
  bool condjump_in_parallel; // condjump_in_parallel_p
};

// Each rewrite below either applies or leaves the chain alone.  Those giving
// a bool give true when the loop is to go on at next without trying the
// rewrites after it.

// A jump table whose entries lead elsewhere, or all name one label.
void jump_rewrite_table(jump_rewrite &r);
// A jump to the end of the function becomes a return.
void jump_rewrite_to_return(jump_rewrite &r);
// A jump to the next active insn is deleted.
bool jump_rewrite_to_next(jump_rewrite &r);
// A use insn before a simple jump moves to the jump's target.
void jump_rewrite_use_before_jump(jump_rewrite &r);
// The else-assignment of an if-else assignment is hoisted above the tests.
bool jump_hoist_else_assignment(jump_rewrite &r);
// A conditional jump around one assignment becomes a conditional move or a
// store-flag sequence.
bool jump_conditional_assignment(jump_rewrite &r);
// A conditional jump around an increment becomes an add of a store-flag
// value (only when branches are costly).
bool jump_conditional_increment(jump_rewrite &r);
// A conditional jump to where the next simple jump goes anyway: true when
// that holds (the jump is then deleted).
bool jump_rewrite_redundant(jump_rewrite &r);
// A conditional jump around an unconditional one: true when the shape holds
// (the jump is then inverted when the target allows it).
bool jump_rewrite_around_jump(jump_rewrite &r);
// A jump to a jump is sent to the end of the chain of jumps.
void jump_rewrite_jump_to_jump(jump_rewrite &r);
// Two blocks after a conditional jump exchange places (never in the first
// walk).
bool jump_rewrite_block_swap(jump_rewrite &r);
// The cross-jumping attempts for one jump (cross_jump set).
void jump_cross_jump(jump_rewrite &r);
// The exit test of the loop whose start note is given is copied before the
// loop; nonzero on success.  rename is the caller's table of the pseudos the
// copy renames, kept from one loop to the next so that each resets it at
// the cost of what the last one wrote.
int duplicate_loop_exit_test(rtx loop_start, cleared_table<rtx> &rename);

// Jump threading: a conditional jump whose target leads, through code that
// cannot change the outcome, to a second conditional jump on the same
// values goes straight to where the second one goes.  max_reg is the
// register count; before_loop is set while the loop optimiser has not run.
void thread_jumps(rtx f, int max_reg, int before_loop);
