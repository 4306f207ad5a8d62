// The storage discipline of trees and RTL: the obstacks they live on, the
// allocation pointers through which every node constructor chooses one, the
// switches between the permanent, temporary, maybe-permanent and momentary
// regimes, and the storage part of a nested function's saved context.
//
// Regimes:
//  - permanent: everything goes to permanent_obstack (outside functions, and
//    throughout a nested function);
//  - temporary (inside a top-level function): declarations and types go to the
//    function's maybe-permanent obstack (kept if the function is saved for
//    inlining), other nodes to its function obstack;
//  - momentary levels inside the temporary regime: expression trees of one
//    statement, released when the level is cleared or popped.
#pragma once

#include <cstdio>

#include "coretypes.h"
#include "tree/obstack.h"

// ---- Obstacks --------------------------------------------------------------

extern obstack permanent_obstack;      // never released
extern obstack temporary_obstack;      // a top-level function's function obstack
extern obstack momentary_obstack;      // momentary levels, one statement's trees
extern obstack maybepermanent_obstack; // a top-level function's maybe-permanent obstack
extern obstack temp_decl_obstack;      // declaration lists and parse nodes
extern obstack obstack_stack_obstack;  // the frames of push_obstacks

// Marks (empty objects); permanent_allocation frees back to them.
extern char *temporary_firstobj;
extern char *momentary_firstobj;
extern char *momentary_function_firstobj;
extern char *maybepermanent_firstobj;
extern char *temp_decl_firstobj;

// The current function's two per-function obstacks.
extern obstack *function_obstack;
extern obstack *function_maybepermanent_obstack;

// The allocation pointers.  Outside any function all four are
// &permanent_obstack.
extern obstack *current_obstack;    // declarations, blocks, lists, copies, oballoc
extern obstack *saveable_obstack;   // what survives if the function is saved for inlining
extern obstack *expression_obstack; // expression and constant nodes
extern obstack *rtl_obstack;        // rtx objects

// One frame of push_obstacks.
struct obstack_stack_frame {
  obstack_stack_frame *prev;
  obstack *current;
  obstack *saveable;
  obstack *expression;
  obstack *rtl;
};
extern obstack_stack_frame *obstack_stack;

// One momentary level, allocated on momentary_obstack itself.
struct momentary_frame {
  momentary_frame *prev;
  char *base; // where this level's storage starts (just after the frame)
  obstack *expression;
};
extern momentary_frame *momentary_stack; // innermost level, null when none

// The storage part of a nested function's saved context.  The function
// context record of the statement expander holds one; save_tree_status links
// it on a chain of saved contexts (innermost first) that mirrors the chain of
// function contexts, and restore_tree_status unlinks it.
struct tree_storage_status {
  tree_storage_status *outer; // the next enclosing saved context
  tree decl;                  // the function whose compilation was interrupted
  momentary_frame *momentary_stack;
  char *maybepermanent_firstobj;
  char *momentary_firstobj;
  char *momentary_function_firstobj;
  obstack *function_obstack;
  obstack *function_maybepermanent_obstack;
  obstack *current_obstack;
  obstack *expression_obstack;
  obstack *saveable_obstack;
  obstack *rtl_obstack;
};
// The innermost saved context, null outside nested functions.
extern tree_storage_status *saved_tree_status_chain;

// ---- Start-up ------------------------------------------------------------

// Begins every obstack, takes the marks, points everything at
// permanent_obstack and empties the identifier table.  Once per run, before
// init_tree_codes.
void init_obstacks();
// Begins an obstack with the default chunk size and alignment, its chunks
// from xmalloc.
void zol_obstack_init(obstack *h);

// ---- Switching regimes ---------------------------------------------------

void temporary_allocation();
void end_temporary_allocation();
void resume_temporary_allocation();
void saveable_allocation();
void rtl_in_current_obstack();
void rtl_in_saveable_obstack();
void push_obstacks(obstack *current, obstack *saveable);
void push_obstacks_nochange();
void pop_obstacks();
bool allocation_temporary_p();

// ---- Release and preservation --------------------------------------------

// After each top-level function (argument 1) or top-level declaration that
// used temporary storage (argument 0).
void permanent_allocation(int function_end);
void preserve_data();
void preserve_initializer();

// ---- Momentary levels ----------------------------------------------------

void push_momentary();
void pop_momentary();
void pop_momentary_nofree();
void clear_momentary();
void preserve_momentary();
int suspend_momentary();
void resume_momentary(int yes);

// ---- Nested functions ----------------------------------------------------

// Saves the storage state of the function `context` (the current one) into
// p and switches to a fresh function obstack, all allocation permanent.
void save_tree_status(tree_storage_status *p, tree context);
// Releases the nested function's storage and restores the saved state.
void restore_tree_status(tree_storage_status *p);
// The layout part of the context: nothing to save.
void save_storage_status(tree_storage_status *p);
void restore_storage_status(tree_storage_status *p);
// The function maybe-permanent obstack saved for the enclosing function
// fndecl (searched from the innermost saved context outwards); abort when
// fndecl has no saved context.
obstack *saved_function_maybepermanent_obstack(tree fndecl);

// ---- Allocation ----------------------------------------------------------

char *oballoc(int size);
void obfree(char *ptr);
char *permalloc(int size);
char *perm_calloc(int nelem, int size);
char *savealloc(int size);

// ---- Debugging aids ------------------------------------------------------

bool object_permanent_p(tree obj);
void print_obstack_name(char *object, FILE *file, const char *prefix);
void debug_obstack(char *object);
void print_obstack_statistics(const char *str, obstack *o);
