// Iterators: an expression statement that mentions an iterator variable
// runs once for each of its values below the count (nested loops, the
// first-found iterator outermost); "for (iterator) body" does the same
// explicitly.  When a statement iterates over a variable that a statement
// expression inside it already looped over, the inner loop's control code is
// deleted so that one loop remains.
//
// The iterator stays an ordinary variable of its block between its loops:
// its declaration gives it its place and assigns it the count, and every
// loop over it keeps that place, so a statement that does not iterate (a
// condition, a return value, the parts of a C for loop, an initializer, an
// asm operand) reads the variable: the count, before the first loop and after
// each loop that ran to it.  An iterator without a count (its initializer
// missing or refused, the error given at the declaration) is not iterated.

#include <cstdlib>

#include "c/c-tree.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "expand/stmt.h"
#include "expr/expr.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "tree/obstack.h"

namespace {

// One loop expansion of an iterator: the notes around its prologue and its
// epilogue (all null for an explicit loop).
struct ixpansion {
  tree ixdecl;
  rtx ixprologue_start;
  rtx ixprologue_end;
  rtx ixepilogue_start;
  rtx ixepilogue_end;
  ixpansion *next;
};

// The expansions made inside one open statement expression.
struct iter_stack_level {
  ixpansion *first;
  ixpansion *last;
  iter_stack_level *next;
};

obstack ixp_obstack;
char *ixp_firstobj;
iter_stack_level *iter_stack;
iter_stack_level sublevel_ixpansions;
tree save_exprs;

void reset_iterator_state() {
  iter_stack = nullptr;
  sublevel_ixpansions = {};
  save_exprs = nullptr;
}
state_reset_registration reset_iterators(state_scope::translation_unit, reset_iterator_state,
                                         "iterators");

bool bound(tree i) {
  return i->readonly;
}
void set_bound(tree i, bool b) {
  i->readonly = b;
}

// Whether I is an iterator that a statement can loop over: one with a count.
bool iterable(tree i) {
  tree count = as_decl(i)->initial;
  return iterator_p(i) && i->type != error_mark_node && count != nullptr &&
         count != error_mark_node && count->type != error_mark_node;
}

bool in_list(tree item, tree list) {
  for (tree l = list; l; l = l->chain)
    if (tree_value(l) == item)
      return true;
  return false;
}

tree collect_iterators(tree expr, tree list) {
  if (expr == nullptr)
    return list;
  switch (expr->code) {
  case tree_list:
    for (tree t = expr; t; t = t->chain)
      list = collect_iterators(tree_value(t), list);
    return list;
  case block:
    return list;
  case var_decl:
    if (!iterable(expr) || bound(expr) || in_list(expr, list))
      return list;
    return tree_cons(nullptr, expr, list);
  case save_expr_code:
    if (in_list(expr, save_exprs))
      return list;
    save_exprs = tree_cons(nullptr, expr, save_exprs);
    return collect_iterators(tree_operand(expr, 0), list);
  default:
    break;
  }
  switch (tree_code_class(expr->code)) {
  case '1':
    return collect_iterators(tree_operand(expr, 0), list);
  case '2':
  case '<': {
    tree tail = collect_iterators(tree_operand(expr, 1), list);
    return collect_iterators(tree_operand(expr, 0), tail);
  }
  case 'e':
  case 'r': {
    int n = tree_code_length[expr->code];
    if (expr->code == call_expr)
      n = 2;
    else if (expr->code == method_call_expr)
      n = 3;
    else if (expr->code == with_cleanup_expr)
      n = 1;
    else if (expr->code == rtl_expr)
      n = 0;
    for (int k = 0; k < n; k++)
      list = collect_iterators(tree_operand(expr, k), list);
    return list;
  }
  default:
    return list;
  }
}

rtx deleted_note() {
  return emit_note(nullptr, NOTE_INSN_DELETED);
}

void expand_iterator_assignment(tree i, tree value) {
  tree t = build(modify_expr, i->type, i, value);
  t->side_effects = 1;
  expand_expr(t, const0_rtx, VOIDmode, 0);
}

// The loop's start: the count evaluated once, i = 0, the loop opened and
// the exit test made before the first iteration, so that a count of 0 runs
// the statement no time at all.
void iterator_loop_prologue(tree i, rtx *start_note, rtx *end_note) {
  expand_expr(as_decl(i)->initial, const0_rtx, VOIDmode, 0);
  if (as_decl(i)->rtl == nullptr)
    expand_decl(i);
  if (start_note)
    *start_note = deleted_note();
  expand_iterator_assignment(i, integer_zero_node);
  expand_start_loop_continue_elsewhere(1);
  set_bound(i, true);
  expand_exit_loop_if_false(nullptr, build_binary_op(lt_expr, i, as_decl(i)->initial, 0));
  if (end_note)
    *end_note = deleted_note();
}

void iterator_loop_epilogue(tree i, rtx *start_note, rtx *end_note) {
  if (start_note)
    *start_note = deleted_note();
  expand_loop_continue_here();
  expand_iterator_assignment(i, build_binary_op(plus_expr, i, integer_one_node, 0));
  expand_end_loop();
  set_bound(i, false);
  if (end_note)
    *end_note = deleted_note();
}

void add_ixpansion(tree i, rtx pro_start, rtx pro_end, rtx epi_start, rtx epi_end) {
  if (iter_stack == nullptr)
    return;
  auto *x = static_cast<ixpansion *>(obstack_alloc(&ixp_obstack, sizeof(ixpansion)));
  *x = {i, pro_start, pro_end, epi_start, epi_end, iter_stack->first};
  iter_stack->first = x;
  if (iter_stack->last == nullptr)
    iter_stack->last = x;
}

void delete_insns_between(rtx from, rtx to) {
  for (rtx insn = insn_next(from); insn && insn != to;) {
    rtx next = insn_next(insn);
    delete_insn(insn);
    insn = next;
  }
}

void delete_ixpansion(tree i) {
  ixpansion *prev = nullptr;
  for (ixpansion *x = sublevel_ixpansions.first; x;) {
    ixpansion *next = x->next;
    if (x->ixdecl == i) {
      if (x->ixprologue_start) {
        delete_insns_between(x->ixprologue_start, x->ixprologue_end);
        delete_insns_between(x->ixepilogue_start, x->ixepilogue_end);
      } else {
        error_with_decl(i, "`for (%s)' appears within implicit iteration");
      }
      if (prev)
        prev->next = next;
      else
        sublevel_ixpansions.first = next;
      if (sublevel_ixpansions.last == x)
        sublevel_ixpansions.last = prev;
    } else {
      prev = x;
    }
    x = next;
  }
}

void isn_append(iter_stack_level *to, iter_stack_level *from) {
  if (from->first == nullptr)
    return;
  if (to->last)
    to->last->next = from->first;
  else
    to->first = from->first;
  to->last = from->last;
}

void istack_sublevel_to_current() {
  if (iter_stack)
    isn_append(iter_stack, &sublevel_ixpansions);
  else
    obstack_free(&ixp_obstack, ixp_firstobj);
  sublevel_ixpansions.first = sublevel_ixpansions.last = nullptr;
}

void expand_stmt_with_iterators_1(tree stmt, tree list) {
  if (list == nullptr) {
    expand_expr_stmt(stmt);
    return;
  }
  tree i = tree_value(list);
  rtx p1, p2, e1, e2;
  iterator_loop_prologue(i, &p1, &p2);
  expand_stmt_with_iterators_1(stmt, list->chain);
  iterator_loop_epilogue(i, &e1, &e2);
  delete_ixpansion(i);
  add_ixpansion(i, p1, p2, e1, e2);
}

} // namespace

void init_iterators() {
  if (ixp_obstack.chunk != nullptr)
    obstack_free(&ixp_obstack, nullptr);
  obstack_begin(&ixp_obstack, 0);
  ixp_firstobj = static_cast<char *>(obstack_alloc(&ixp_obstack, 0));
}

void iterator_expand(tree stmt) {
  save_exprs = nullptr;
  tree list = collect_iterators(stmt, nullptr);
  expand_stmt_with_iterators_1(stmt, list);
  istack_sublevel_to_current();
}

bool iterator_has_count(tree idecl) {
  return iterable(idecl);
}

void iterator_for_loop_start(tree idecl) {
  set_bound(idecl, true);
  add_ixpansion(idecl, nullptr, nullptr, nullptr, nullptr);
  iterator_loop_prologue(idecl, nullptr, nullptr);
}

void iterator_for_loop_end(tree idecl) {
  iterator_loop_epilogue(idecl, nullptr, nullptr);
  set_bound(idecl, false);
}

void push_iterator_stack() {
  auto *level =
      static_cast<iter_stack_level *>(obstack_alloc(&ixp_obstack, sizeof(iter_stack_level)));
  *level = {nullptr, nullptr, iter_stack};
  iter_stack = level;
}

void pop_iterator_stack() {
  if (iter_stack == nullptr)
    internal_error("pop_iterator_stack: iter_stack is null");
  isn_append(&sublevel_ixpansions, iter_stack);
  iter_stack = iter_stack->next;
}
