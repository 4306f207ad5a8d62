// The records and the module state shared by the files of the statement
// expander (stmt.cpp, stmt-asm.cpp, stmt-case.cpp, stmt-switch.cpp).
#pragma once

#include "expand/stmt.h"
#include "tree/obstack.h"
#include "tree/tree.h"

// A label defined inside a contour that saved a stack level.
struct block_label_entry {
  block_label_entry *next;
  tree label;
};

// One case value or range of a switch: a chain through right while the
// cases are collected, a search tree after balancing.
struct case_node {
  case_node *left;
  case_node *right;
  case_node *parent;
  tree low;
  tree high;
  tree label;
};

enum class nesting_kind : uint8_t { cond, loop, block, case_stmt };

struct nesting_entry {
  nesting_entry *enclosing;           // next outer construct of any kind
  nesting_entry *enclosing_same_kind; // next outer construct of this kind
  int32_t level;                      // nesting depth of this construct, from 1
  rtx exit_label;                     // where a break jumps; null when none
  nesting_kind kind;
  union {
    struct {
      rtx end_label;  // after the whole statement
      rtx else_label; // the next clause; null after a final else
    } cond;
    struct {
      rtx top_label;
      rtx bottom_label;
      rtx alt_bottom_label; // a second exit that loop rotation also looks for
      rtx continue_label;
    } loop;
    struct {
      int32_t block_number;
      rtx saved_stack; // where the stack pointer was saved on entry
      rtx begin_note;
      nesting_entry *enclosing_stack_block;
      tree cleanup_list;
      tree outer_cleanup_list;
      block_label_entry *defined_labels;
    } block;
    struct {
      rtx start_insn; // the dispatch code goes after it; null for a dummy
      case_node *cases;
      // The last node of cases while they are being pushed: cases mostly
      // come in ascending order and go at the end.
      case_node *last_case;
      tree default_label;
      tree index;
      tree index_type;
      const char *construct_name;
      uint8_t label_seen;
    } case_stmt;
  } data;
};

// A forward jump that may need a stack restore or cleanups once its label
// is placed.
struct goto_fixup {
  goto_fixup *next;
  rtx jump_site_note; // fixup code goes after it; null once completed
  tree label_decl;    // null for internal jumps
  tree fixup_block;
  rtx target_code_label;
  int32_t block_number;
  rtx restore_stack_level;
  tree pending_cleanups;
};

// The statement state of the function being expanded.
struct stmt_state_t {
  nesting_entry *nesting_stack;
  int32_t nesting_depth;
  nesting_entry *cond_stack;
  nesting_entry *loop_stack;
  nesting_entry *block_stack;
  nesting_entry *case_stack;
  nesting_entry *stack_block_stack;
  int32_t block_start_count;
  goto_fixup *goto_fixup_chain;
  tree last_expr_type;
  rtx last_expr_value;
  int32_t expr_stmts_for_value;
  rtx last_block_end_note;
};
extern stmt_state_t stmt_state;
// The obstack of the nesting records, for the whole run.
extern obstack stmt_obstack;

// Opening and closing of nesting records.
nesting_entry *push_nesting_entry(nesting_kind kind, nesting_entry **kind_stack);
void pop_nesting_to(nesting_entry *target);

// Switch dispatch helpers shared with the non-local goto receiver.
void do_jump_if_equal(rtx op1, rtx op2, rtx label, int unsignedp);
void emit_jump_if_reachable(rtx label);

// A goto from a nested function to a label of the function containing it.
void expand_nonlocal_goto(tree label, tree context);
