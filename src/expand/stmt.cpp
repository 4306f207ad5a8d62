// Statement expansion: the nesting stack, conditionals and loops (with the
// rotation of a loop's exit test when optimising), labels, gotos and their
// fixups, binding contours with their declarations and cleanups, returns
// and tail recursion, expression statements and statement expressions.
// asm statements are in stmt-asm.cpp, switch statements in stmt-case.cpp
// and stmt-switch.cpp.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bytecode/bc-stmt.h"
#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "expand/function.h"
#include "expand/stmt-internal.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "insn-emit.h"
#include "regalloc/reload.h"
#include "regalloc/regclass.h"
#include "rtl/emit-rtl.h"
#include "target/target.h"
#include "tree/fold-const.h"
#include "tree/lang-hooks.h"
#include "tree/stor-layout.h"
#include "tree/storage.h"

// Turns statements into insns as the calls arrive. An open construct has an entry on
// S.nesting_stack and on the stack of its own kind; start routines push it, end routines place its
// labels and pop it, so the calls must nest properly. Jumps and returns meet in
// expand_goto_internal, which unwinds the contours being left at once if the label is placed, and
// otherwise leaves a goto_fixup for expand_end_bindings and expand_fixups to complete. Routines
// that test output_bytecode hand the work to a bc_ counterpart and touch none of this state.
stmt_state_t stmt_state;
// Holds the nesting entries. Freeing an entry also releases whatever was allocated on the obstack
// after it, so entries must go in stack order.
obstack stmt_obstack;

namespace {

stmt_state_t &S = stmt_state;

// The block vector between find_loop_tree_blocks and unroll_block_trees.
tree *block_vector;

void reset_stmt_function_state() {
  S = stmt_state_t{};
  block_vector = nullptr;
}
state_reset_registration reset_stmt(state_scope::function, reset_stmt_function_state, "stmt");

// A jump_insn that sets the pc from an if_then_else.
bool conditional_jump_p(rtx insn) {
  if (!insn || get_code(insn) != JUMP_INSN)
    return false;
  rtx body = insn_pattern(insn);
  return get_code(body) == SET && set_dest(body) == pc_rtx &&
         get_code(set_src(body)) == IF_THEN_ELSE;
}

// A null label matches nothing, which lets the loop code pass an alt_bottom_label that was not
// set.
bool label_ref_to(rtx x, rtx label) {
  return label && get_code(x) == LABEL_REF && label_ref_label(x) == label;
}

// The outermost contour of the function is the one with no enclosing
// contour; its stack saves are of the function kind.
int stack_save_level(nesting_entry *block) {
  return block->enclosing_same_kind ? 0 : 1;
}

tree decl_result_of_function() {
  return as_decl(current_function_decl)->result;
}

} // namespace

// ---- The nesting stack ---------------------------------------------------------

nesting_entry *push_nesting_entry(nesting_kind kind, nesting_entry **kind_stack) {
  // The memory is cleared, so labels and lists that the caller does not fill in start out null.
  // The entry becomes the top of its own kind's stack and of the common stack together.
  auto *n = static_cast<nesting_entry *>(obstack_alloc(&stmt_obstack, sizeof(nesting_entry)));
  std::memset(n, 0, sizeof *n);
  n->kind = kind;
  n->enclosing_same_kind = *kind_stack;
  n->enclosing = S.nesting_stack;
  n->level = ++S.nesting_depth;
  *kind_stack = n;
  S.nesting_stack = n;
  return n;
}

// Closes target and every construct opened inside it and left open.
void pop_nesting_to(nesting_entry *target) {
  // An entry is taken off whichever kind stacks it tops, and its links are read before
  // obstack_free releases it. The target must be on the common stack, because the loop has no
  // other end.
  nesting_entry *n;
  do {
    n = S.nesting_stack;
    if (S.loop_stack == n)
      S.loop_stack = n->enclosing_same_kind;
    if (S.cond_stack == n)
      S.cond_stack = n->enclosing_same_kind;
    if (S.block_stack == n)
      S.block_stack = n->enclosing_same_kind;
    if (S.stack_block_stack == n)
      S.stack_block_stack = n->enclosing_same_kind;
    if (S.case_stack == n)
      S.case_stack = n->enclosing_same_kind;
    S.nesting_depth = n->level - 1;
    S.nesting_stack = n->enclosing;
    obstack_free(&stmt_obstack, n);
  } while (n != target);
}

void init_stmt() {
  zol_obstack_init(&stmt_obstack);
}

// Drops the stacks by assignment without popping anything. State of a function still in progress
// must have been kept with save_stmt_status before.
void init_stmt_for_function() {
  S.block_stack = nullptr;
  S.stack_block_stack = nullptr;
  S.loop_stack = nullptr;
  S.case_stack = nullptr;
  S.cond_stack = nullptr;
  S.nesting_stack = nullptr;
  S.nesting_depth = 0;
  S.block_start_count = 0;
  S.goto_fixup_chain = nullptr;
  S.expr_stmts_for_value = 0;
  S.last_expr_type = nullptr;
}

// Copies pointers and not the entries behind them, so the saved function's nesting entries must
// stay allocated until restore_stmt_status. The source position is included so that later line
// notes continue where the function was left.
void save_stmt_status(stmt_status *p) {
  p->block_stack = S.block_stack;
  p->stack_block_stack = S.stack_block_stack;
  p->cond_stack = S.cond_stack;
  p->loop_stack = S.loop_stack;
  p->case_stack = S.case_stack;
  p->nesting_stack = S.nesting_stack;
  p->nesting_depth = S.nesting_depth;
  p->block_start_count = S.block_start_count;
  p->last_expr_type = S.last_expr_type;
  p->last_expr_value = S.last_expr_value;
  p->expr_stmts_for_value = S.expr_stmts_for_value;
  p->emit_filename = emit_filename;
  p->emit_lineno = emit_lineno;
  p->goto_fixup_chain = S.goto_fixup_chain;
}

// Mirrors save_stmt_status field by field; a field added to one has to be added to the other.
void restore_stmt_status(const stmt_status *p) {
  S.block_stack = p->block_stack;
  S.stack_block_stack = p->stack_block_stack;
  S.cond_stack = p->cond_stack;
  S.loop_stack = p->loop_stack;
  S.case_stack = p->case_stack;
  S.nesting_stack = p->nesting_stack;
  S.nesting_depth = p->nesting_depth;
  S.block_start_count = p->block_start_count;
  S.last_expr_type = p->last_expr_type;
  S.last_expr_value = p->last_expr_value;
  S.expr_stmts_for_value = p->expr_stmts_for_value;
  emit_filename = p->emit_filename;
  emit_lineno = p->emit_lineno;
  S.goto_fixup_chain = p->goto_fixup_chain;
}

void emit_nop() {
  if (optimize)
    return;
  // Without optimisation a nop follows a label, or a note with no real insn before it, so that
  // this position has an insn of its own.
  rtx last = get_last_insn();
  if (last &&
      (get_code(last) == CODE_LABEL || (get_code(last) == NOTE && prev_real_insn(last) == nullptr)))
    emit_insn(gen_nop());
}

bool preserve_subexpressions_p() {
  if (flag_expensive_optimizations)
    return 1;
  if (optimize == 0 || S.loop_stack == nullptr)
    return 0;
  // Uids grow as insns are created, so their difference estimates the length of the loop so far.
  // With 10 registers that are not fixed, the answer is yes while it stays below 30: in a short
  // loop a register kept busy costs little.
  rtx insn = get_last_insn_anywhere();
  return insn &&
         insn_uid(insn) - insn_uid(S.loop_stack->data.loop.top_label) < 3 * n_non_fixed_regs;
}

// ---- Conditionals -----------------------------------------------------------------

void expand_start_cond(tree cond, int exitflag) {
  if (output_bytecode) {
    bc_expand_start_cond(cond, exitflag);
    return;
  }
  nesting_entry *c = push_nesting_entry(nesting_kind::cond, &S.cond_stack);
  c->data.cond.else_label = gen_label_rtx();
  // Without exitflag the end label is made only when an else part needs it. With it, the same
  // label serves expand_exit_something as the way out of the conditional.
  c->data.cond.end_label = exitflag ? gen_label_rtx() : nullptr;
  c->exit_label = c->data.cond.end_label;
  do_jump(cond, c->data.cond.else_label, nullptr);
}

void expand_start_elseif(tree cond) {
  if (output_bytecode) {
    bc_expand_start_elseif(cond);
    return;
  }
  // The finished arm jumps to the shared end label, then the label its test failed to is placed,
  // and a new one takes over that role for the next test.
  nesting_entry *c = S.cond_stack;
  if (!c->data.cond.end_label)
    c->data.cond.end_label = gen_label_rtx();
  emit_jump(c->data.cond.end_label);
  emit_label(c->data.cond.else_label);
  c->data.cond.else_label = gen_label_rtx();
  do_jump(cond, c->data.cond.else_label, nullptr);
}

void expand_start_else() {
  if (output_bytecode) {
    bc_expand_start_else();
    return;
  }
  nesting_entry *c = S.cond_stack;
  if (!c->data.cond.end_label)
    c->data.cond.end_label = gen_label_rtx();
  emit_jump(c->data.cond.end_label);
  emit_label(c->data.cond.else_label);
  // Null tells expand_end_cond that this label has been placed; emitting it a second time would
  // put one label at two positions in the chain.
  c->data.cond.else_label = nullptr;
}

// Emits neither the jump out of the previous arm nor the old else label. It therefore belongs
// after expand_start_else, which has done both; called earlier, it would overwrite a label that
// jumps already refer to.
void expand_elseif(tree cond) {
  if (output_bytecode) {
    bc_expand_elseif(cond);
    return;
  }
  nesting_entry *c = S.cond_stack;
  c->data.cond.else_label = gen_label_rtx();
  do_jump(cond, c->data.cond.else_label, nullptr);
}

void expand_end_cond() {
  if (output_bytecode) {
    bc_expand_end_cond();
    return;
  }
  nesting_entry *c = S.cond_stack;
  // Deferred pops must come before the labels: they belong to the path that falls through, and a
  // path that jumps here must not perform them.
  do_pending_stack_adjust();
  if (c->data.cond.else_label)
    emit_label(c->data.cond.else_label);
  if (c->data.cond.end_label)
    emit_label(c->data.cond.end_label);
  pop_nesting_to(c);
  // A conditional gives no value, so a statement expression that ends with one is made void by
  // expand_end_stmt_expr.
  S.last_expr_type = nullptr;
}

// ---- Loops ---------------------------------------------------------------------------

nesting_entry *expand_start_loop(int exitflag) {
  if (output_bytecode)
    return bc_expand_start_loop(exitflag);
  nesting_entry *l = push_nesting_entry(nesting_kind::loop, &S.loop_stack);
  l->data.loop.top_label = gen_label_rtx();
  l->data.loop.bottom_label = gen_label_rtx();
  l->data.loop.alt_bottom_label = nullptr;
  // By default a continue goes to the top, and expand_end_loop recognises this case by the two
  // labels being equal. expand_start_loop_continue_elsewhere puts a separate label here, which
  // expand_loop_continue_here must then place.
  l->data.loop.continue_label = l->data.loop.top_label;
  l->exit_label = exitflag ? l->data.loop.bottom_label : nullptr;
  do_pending_stack_adjust();
  emit_queue();
  emit_note(nullptr, NOTE_INSN_LOOP_BEG);
  emit_label(l->data.loop.top_label);
  return l;
}

nesting_entry *expand_start_loop_continue_elsewhere(int exitflag) {
  nesting_entry *l = expand_start_loop(exitflag);
  l->data.loop.continue_label = gen_label_rtx();
  return l;
}

void expand_loop_continue_here() {
  if (output_bytecode) {
    bc_expand_loop_continue_here();
    return;
  }
  do_pending_stack_adjust();
  emit_note(nullptr, NOTE_INSN_LOOP_CONT);
  emit_label(S.loop_stack->data.loop.continue_label);
}

namespace {

// Moves the stretch from the loop's top through its first exit test to the
// bottom of the loop, so that the test runs once before entry and the loop
// ends with a conditional jump back.  Gives the label the closing jump goes
// to.
rtx rotate_loop_exit_test(nesting_entry *loop, rtx start) {
  rtx bottom = loop->data.loop.bottom_label;
  rtx alt_bottom = loop->data.loop.alt_bottom_label;
  rtx exit_test = nullptr;
  int num_insns = 0;
  // The scan starts behind the top label and gives up at a call, another label or a block note. A
  // stretch holding a block note cannot be moved, as the notes would no longer nest with the rest
  // of the body.
  for (rtx insn = insn_next(start); insn; insn = insn_next(insn)) {
    rtx_code code = get_code(insn);
    if (code == CALL_INSN || code == CODE_LABEL)
      break;
    if (code == NOTE && (note_line_or_kind(insn) == NOTE_INSN_BLOCK_BEG ||
                         note_line_or_kind(insn) == NOTE_INSN_BLOCK_END))
      break;
    if (code == INSN || code == JUMP_INSN)
      num_insns++;
    // Once a test is known the search goes on only while the stretch has no more than 30 insns. A
    // later conditional exit within that limit replaces the earlier one, so the moved stretch can
    // hold several tests.
    if (exit_test && num_insns > 30)
      break;
    if (conditional_jump_p(insn)) {
      rtx src = set_src(insn_pattern(insn));
      if (label_ref_to(xexp(src, 1), bottom) || label_ref_to(xexp(src, 1), alt_bottom) ||
          label_ref_to(xexp(src, 2), bottom) || label_ref_to(xexp(src, 2), alt_bottom))
        exit_test = insn;
    } else if (!exit_test && code == JUMP_INSN) {
      rtx body = insn_pattern(insn);
      // For an unconditional exit the stretch ends with the insn after the jump, so that the
      // barrier emitted behind it moves along.
      if (get_code(body) == SET && set_dest(body) == pc_rtx &&
          (label_ref_to(set_src(body), bottom) || label_ref_to(set_src(body), alt_bottom)))
        exit_test = insn_next(insn);
    }
  }
  if (!exit_test || !insn_next(exit_test))
    return start;

  // The result reads: jump to start, barrier, newstart, rest of the body, start, exit test. Entry
  // goes straight to the test, and the closing jump that expand_end_loop emits leads to newstart,
  // so an iteration passes through one jump fewer.
  rtx newstart = gen_label_rtx();
  rtx first = start;
  rtx before = insn_previous(start);
  // A continue note directly before the top label marks the same point as the label and has to
  // move with it.
  if (before && get_code(before) == NOTE && note_line_or_kind(before) == NOTE_INSN_LOOP_CONT)
    first = before;
  emit_label_after(newstart, insn_previous(first));
  reorder_insns(first, exit_test, get_last_insn());
  rtx jump = emit_jump_insn_after(gen_jump(start), insn_previous(newstart));
  emit_barrier_after(jump);
  return newstart;
}

} // namespace

void expand_end_loop() {
  if (output_bytecode) {
    bc_expand_end_loop();
    return;
  }
  nesting_entry *loop = S.loop_stack;
  rtx start = loop->data.loop.top_label;
  if (start == loop->data.loop.continue_label)
    emit_note_before(NOTE_INSN_LOOP_CONT, start);
  do_pending_stack_adjust();
  // A loop that already ends in a conditional jump has its test at the bottom, so there is nothing
  // to rotate.
  if (optimize && !conditional_jump_p(get_last_insn()))
    start = rotate_loop_exit_test(loop, start);
  emit_jump(start);
  emit_note(nullptr, NOTE_INSN_LOOP_END);
  emit_label(loop->data.loop.bottom_label);
  pop_nesting_to(loop);
  S.last_expr_type = nullptr;
}

// Returns 0 without emitting anything if no loop is open. The jump takes the ordinary goto path,
// so contours opened inside the loop get their cleanups run and their stack level restored on the
// way.
int expand_continue_loop(nesting_entry *whichloop) {
  if (output_bytecode)
    return bc_expand_continue_loop(whichloop);
  S.last_expr_type = nullptr;
  if (!whichloop)
    whichloop = S.loop_stack;
  if (!whichloop)
    return 0;
  expand_goto_internal(nullptr, whichloop->data.loop.continue_label, nullptr);
  return 1;
}

int expand_exit_loop(nesting_entry *whichloop) {
  if (output_bytecode)
    return bc_expand_exit_loop(whichloop);
  S.last_expr_type = nullptr;
  if (!whichloop)
    whichloop = S.loop_stack;
  if (!whichloop)
    return 0;
  expand_goto_internal(nullptr, whichloop->data.loop.bottom_label, nullptr);
  return 1;
}

int expand_exit_loop_if_false(nesting_entry *whichloop, tree cond) {
  if (output_bytecode)
    return bc_expand_exit_loop_if_false(whichloop, cond);
  S.last_expr_type = nullptr;
  if (!whichloop)
    whichloop = S.loop_stack;
  if (!whichloop)
    return 0;
  // The exit is written as a conditional jump around an unconditional one. Cleanups and stack
  // restores for the contours being left can then go directly before the unconditional jump, where
  // they run only if the loop is really left.
  rtx label = gen_label_rtx();
  do_jump(cond, nullptr, label);
  // If expanding the condition ended with a label, parts of the condition jump there to reach the
  // exit. Remembering it as a second name for the bottom lets rotate_loop_exit_test recognise
  // those jumps as exit tests.
  rtx last = get_last_insn();
  if (last && get_code(last) == CODE_LABEL)
    whichloop->data.loop.alt_bottom_label = last;
  expand_goto_internal(nullptr, whichloop->data.loop.bottom_label, nullptr);
  emit_label(label);
  return 1;
}

int expand_exit_something() {
  if (output_bytecode)
    return bc_expand_exit_something();
  S.last_expr_type = nullptr;
  // Searches the common stack from the inside out, so constructs opened without an exit label are
  // passed over whatever their kind.
  for (nesting_entry *n = S.nesting_stack; n; n = n->enclosing)
    if (n->exit_label) {
      expand_goto_internal(nullptr, n->exit_label, nullptr);
      return 1;
    }
  return 0;
}

// ---- Labels, gotos and fixups ---------------------------------------------------------

// On a label_decl the regdecl bit records that "used before containing
// binding contour" was reported; the built_in bit is the too-late flag.
namespace {
bool label_error_issued(tree label) {
  return as_decl(label)->regdecl;
}
void set_label_error_issued(tree label) {
  as_decl(label)->regdecl = 1;
}
bool label_too_late(tree label) {
  return as_decl(label)->built_in;
}
void set_label_too_late(tree label) {
  as_decl(label)->built_in = 1;
}
const char *label_name(tree label) {
  tree name = as_decl(label)->name;
  return name ? identifier_pointer(name) : "";
}
} // namespace

rtx label_rtx(tree label) {
  if (label->code != label_decl)
    internal_error("label_rtx: label is not a label_decl");
  // The insn label is made at the first use, be it a goto or the definition, and kept in the
  // declaration so that both see the same one. Being made is not being placed: the goto code tells
  // the two apart by whether the label has a previous insn.
  declaration_node *d = as_decl(label);
  if (!d->rtl)
    d->rtl = gen_label_rtx();
  return d->rtl;
}

void emit_jump(rtx label) {
  // Deferred pops have to be emitted before the jump or this path would miss them. The barrier
  // afterwards is what later reachability tests look for at the end of the chain.
  do_pending_stack_adjust();
  emit_jump_insn(gen_jump(label));
  emit_barrier();
}

void expand_computed_goto(tree exp) {
  if (output_bytecode) {
    bc_expand_computed_goto(exp);
    return;
  }
  rtx x = expand_expr(exp, nullptr, VOIDmode, 0);
  // Queued side effects, such as a postincrement in the address expression, must be emitted before
  // control leaves.
  emit_queue();
  do_pending_stack_adjust();
  emit_indirect_jump(x);
}

void expand_label(tree label) {
  if (output_bytecode) {
    bc_expand_label(label);
    return;
  }
  do_pending_stack_adjust();
  rtx code_label = label_rtx(label);
  emit_label(code_label);
  if (as_decl(label)->name)
    code_label_user_name(code_label) = identifier_pointer(as_decl(label)->name);
  // The label is recorded with the innermost contour that has a saved stack level or cleanups.
  // When that contour ends, expand_end_bindings walks the list and closes these labels to later
  // gotos.
  if (S.stack_block_stack) {
    auto *p = reinterpret_cast<block_label_entry *>(oballoc(sizeof(block_label_entry)));
    p->next = S.stack_block_stack->data.block.defined_labels;
    p->label = label;
    S.stack_block_stack->data.block.defined_labels = p;
  }
}

void declare_nonlocal_label(tree label) {
  nonlocal_labels = tree_cons(nullptr, label, nonlocal_labels);
  // A goto in another function may be the only reference, so the label is kept even if no jump in
  // this function uses it.
  set_label_preserved(label_rtx(label), true);
  // The slot and the first stack save are made once, for the first such label. The save goes in
  // just before tail_recursion_reentry and not at the current end of the chain, so the level is
  // stored ahead of the code that follows that point.
  if (!nonlocal_goto_handler_slot) {
    machine_mode pmode = pointer_mode();
    nonlocal_goto_handler_slot = assign_stack_local(pmode, get_mode_size(pmode), 0);
    emit_stack_save(2, &nonlocal_goto_stack_level, insn_previous(tail_recursion_reentry));
  }
}

void expand_goto(tree label) {
  if (output_bytecode) {
    bc_expand_goto(label);
    return;
  }
  tree context = decl_function_context(label);
  if (context && context != current_function_decl) {
    expand_nonlocal_goto(label, context);
    return;
  }
  expand_goto_internal(label, label_rtx(label), nullptr);
}

// body is the declaration behind a written goto and null for jumps made by the statement code,
// which get no diagnostics. last_insn, if given, is where the unwinding code of a fixup goes
// instead of the end of the chain.
void expand_goto_internal(tree body, rtx label, rtx last_insn) {
  if (get_code(label) != CODE_LABEL)
    internal_error("expand_goto_internal: label is not a CODE_LABEL");
  if (insn_previous(label)) {
    // The label is already placed: the contours that began after it are
    // the ones the jump leaves.
    rtx stack_level = nullptr;
    for (nesting_entry *block = S.block_stack; block; block = block->enclosing_same_kind) {
      // Uids grow with creation, so a contour whose opening note is older than the label also
      // contains it, and so do the contours further out. The walk can stop there.
      if (insn_uid(block->data.block.begin_note) < insn_uid(label))
        break;
      // Overwritten on the way outwards, so the level that remains is that of the outermost
      // contour being left. Restoring it releases the space of the inner ones too.
      if (block->data.block.saved_stack)
        stack_level = block->data.block.saved_stack;
      if (block->data.block.cleanup_list) {
        expand_cleanups(block->data.block.cleanup_list, nullptr, 1, 1);
        do_pending_stack_adjust();
      }
    }
    if (stack_level) {
      // The restore sets the stack pointer outright. Pops still pending are cancelled first, since
      // emit_jump would otherwise emit them after the restore and move the pointer again.
      clear_pending_stack_adjust();
      do_pending_stack_adjust();
      emit_stack_restore(0, stack_level, nullptr);
    }
    if (body && label_too_late(body))
      error("jump to `%s' invalidly jumps into binding contour", label_name(body));
  } else if (!expand_fixup(body, label, last_insn) && body) {
    // No fixup records this goto, so the mark on the label stands in for it: expand_end_bindings
    // reports the label if it turns up inside a contour that must not be entered from outside.
    body->addressable = 1;
  }
  emit_jump(label);
}

int expand_fixup(tree tree_label, rtx rtl_label, rtx last_insn) {
  // For a label of the innermost conditional or loop the contour returned to can be worked out,
  // and end_block limits the search to the contours inside it. For any other label the destination
  // is unknown, end_block stays null, and all open contours are searched.
  nesting_entry *end_block = nullptr;
  nesting_entry *construct = nullptr;
  if (S.cond_stack && (rtl_label == S.cond_stack->data.cond.end_label ||
                       rtl_label == S.cond_stack->data.cond.else_label))
    construct = S.cond_stack;
  else if (S.loop_stack && (rtl_label == S.loop_stack->data.loop.top_label ||
                            rtl_label == S.loop_stack->data.loop.bottom_label ||
                            rtl_label == S.loop_stack->data.loop.continue_label))
    construct = S.loop_stack;

  if (construct) {
    if (!S.block_stack)
      return 0;
    // A construct inside the innermost contour: no contour is left.
    for (nesting_entry *n = construct->enclosing; n; n = n->enclosing)
      if (n == S.block_stack)
        return 0;
    // The innermost contour outside the construct.
    nesting_entry *next_block = S.block_stack->enclosing_same_kind;
    // Walks out from the innermost contour to the construct. If the candidate itself is met on the
    // way it lies inside the construct and is left by the jump, so the next contour further out
    // takes its place.
    for (nesting_entry *b = S.block_stack; b && b != construct; b = b->enclosing)
      if (b == next_block)
        next_block = next_block->enclosing_same_kind;
    end_block = next_block;
  }

  nesting_entry *block = S.block_stack;
  for (; block != end_block; block = block->enclosing_same_kind)
    if (block->data.block.saved_stack || block->data.block.cleanup_list)
      break;
  if (block == end_block)
    return block != nullptr;

  // Pending pops must precede the fixup's note, because a stack level restored there later has to
  // come after them.
  if (!last_insn)
    do_pending_stack_adjust();
  auto *fixup = reinterpret_cast<goto_fixup *>(oballoc(sizeof(goto_fixup)));
  rtx original_before_jump = last_insn ? last_insn : get_last_insn();
  fixup->target_code_label = rtl_label;
  fixup->label_decl = tree_label;
  // The empty block is built in its own sequence so that its notes can be inserted after
  // original_before_jump. fixup_gotos makes this block current again whenever it expands cleanups
  // for the jump.
  start_sequence();
  lang_hooks.pushlevel(0);
  fixup->jump_site_note = emit_note(nullptr, NOTE_INSN_BLOCK_BEG);
  S.last_block_end_note = emit_note(nullptr, NOTE_INSN_BLOCK_END);
  fixup->fixup_block = lang_hooks.poplevel(1, 0, 0);
  rtx start = get_insns();
  end_sequence();
  emit_insns_after(start, original_before_jump);
  // Contours are numbered as they open, so this value separates those opened before the goto from
  // those opened after it.
  fixup->block_number = S.block_start_count;
  fixup->restore_stack_level = nullptr;
  // A list of cleanup lists, from the innermost contour that matters outwards. Its tail is the
  // very list held by the contour, not a copy, and fixup_gotos relies on that: it finds a
  // contour's element by comparing chain pointers.
  fixup->pending_cleanups = (block->data.block.cleanup_list || block->data.block.outer_cleanup_list)
                                ? temp_tree_cons(nullptr, block->data.block.cleanup_list,
                                                 block->data.block.outer_cleanup_list)
                                : nullptr;
  fixup->next = S.goto_fixup_chain;
  S.goto_fixup_chain = fixup;
  return 1;
}

namespace {

// Whether the placed label lies in the contour that begins at first_insn
// and is closing now, so at or after first_insn in the chain.  Insns
// are inserted at a contour's start after the fact (a stack save, the
// handler set-up of a non-local goto receiver), between a label placed
// before the contour and the contour's first insn, with later uids: only
// the chain order tells on which side the label is.
bool label_within(rtx first_insn, rtx label) {
  for (rtx insn = first_insn; insn; insn = insn_next(insn))
    if (insn == label)
      return true;
  return false;
}

} // namespace

void fixup_gotos(nesting_entry *thisblock, rtx stack_level, tree cleanup_list, rtx first_insn,
                 int dont_jump_in) {
  // Works in two passes. The first finishes gotos whose label has been placed; the second adds the
  // closing contour's cleanups and stack level to gotos that leave it and still wait for their
  // label. Without a contour, as at the call from expand_fixups, only the first pass runs.
  goto_fixup *prev = nullptr;
  for (goto_fixup *f = S.goto_fixup_chain; f; prev = f, f = f->next) {
    // A null note means the entry is finished. It is unlinked if it has a predecessor; at the head
    // of the chain it stays and is skipped.
    if (!f->jump_site_note) {
      if (prev)
        prev->next = f->next;
    } else if (insn_previous(f->target_code_label)) {
      // A written goto is in error if it came before the contour began and its label lies inside.
      // The uid comparison gives the first part and label_within the second; the flag on the label
      // keeps the message to one.
      if (f->label_decl && (dont_jump_in || stack_level || cleanup_list) &&
          insn_uid(first_insn) > insn_uid(f->jump_site_note) &&
          !label_error_issued(f->label_decl) && label_within(first_insn, f->target_code_label)) {
        error_with_decl(f->label_decl, "label `%s' used before containing binding contour");
        set_label_error_issued(f->label_decl);
      }
      start_sequence();
      lang_hooks.pushlevel(0);
      lang_hooks.set_block(f->fixup_block);
      // Only the stack level is left to handle here. The cleanups were already inserted by the
      // second pass, one contour at a time, as the contours closed.
      if (f->restore_stack_level)
        emit_stack_restore(0, f->restore_stack_level, f->jump_site_note);
      rtx cleanup_insns = get_insns();
      lang_hooks.poplevel(1, 0, 0);
      end_sequence();
      if (cleanup_insns)
        emit_insns_after(cleanup_insns, f->jump_site_note);
      f->jump_site_note = nullptr;
    }
  }

  if (!thisblock)
    return;
  for (goto_fixup *f = S.goto_fixup_chain; f; f = f->next) {
    // A contour with a higher number than the fixup was opened after the goto, so the jump does
    // not leave it and owes it no cleanup.
    if (!f->jump_site_note || insn_previous(f->target_code_label) ||
        f->block_number < thisblock->data.block.block_number)
      continue;
    for (tree lists = f->pending_cleanups; lists; lists = lists->chain) {
      if (lists->chain != thisblock->data.block.outer_cleanup_list)
        continue;
      start_sequence();
      lang_hooks.pushlevel(0);
      lang_hooks.set_block(f->fixup_block);
      expand_cleanups(tree_value(lists), nullptr, 1, 1);
      do_pending_stack_adjust();
      rtx cleanup_insns = get_insns();
      lang_hooks.poplevel(1, 0, 0);
      end_sequence();
      // The insertion point moves behind the new code, so cleanups of a contour that closes later,
      // further out, run after these.
      if (cleanup_insns)
        f->jump_site_note = emit_insns_after(cleanup_insns, f->jump_site_note);
      f->pending_cleanups = lists->chain;
    }
    // Later calls for outer contours overwrite this, so the level finally restored belongs to the
    // outermost contour that is left and has one.
    if (stack_level)
      f->restore_stack_level = stack_level;
  }
}

void expand_fixups(rtx first_insn) {
  if (output_bytecode) {
    bc_fixup_gotos();
    return;
  }
  fixup_gotos(nullptr, nullptr, nullptr, first_insn, 0);
}

// ---- Binding contours ------------------------------------------------------------------

void expand_start_bindings(int exit_flag) {
  if (output_bytecode) {
    bc_expand_start_bindings(exit_flag);
    return;
  }
  nesting_entry *enclosing = S.block_stack;
  rtx note = emit_note(nullptr, NOTE_INSN_BLOCK_BEG);
  nesting_entry *b = push_nesting_entry(nesting_kind::block, &S.block_stack);
  b->exit_label = exit_flag ? gen_label_rtx() : nullptr;
  b->data.block.saved_stack = nullptr;
  b->data.block.cleanup_list = nullptr;
  // Prepends the enclosing contour's cleanups, as they stand now, to that contour's own outer
  // list. It stays null as long as there is nothing to clean up further out, which lets
  // any_pending_cleanups answer quickly.
  b->data.block.outer_cleanup_list =
      enclosing && (enclosing->data.block.cleanup_list || enclosing->data.block.outer_cleanup_list)
          ? tree_cons(nullptr, enclosing->data.block.cleanup_list,
                      enclosing->data.block.outer_cleanup_list)
          : nullptr;
  b->data.block.defined_labels = nullptr;
  b->data.block.enclosing_stack_block = S.stack_block_stack;
  b->data.block.begin_note = note;
  b->data.block.block_number = ++S.block_start_count;
  push_temp_slots();
}

namespace {

// The code that a non-local goto into this function lands on: it restores
// the frame pointer and dispatches on the label passed in the static chain
// register.
void expand_nonlocal_goto_receiver(nesting_entry *thisblock) {
  bool outermost = thisblock->enclosing_same_kind == nullptr;
  // Only code called from here can jump into this function from elsewhere, so without calls or
  // nonlocal labels no receiver is needed.
  if (!function_call_count || !nonlocal_labels)
    return;
  // The outermost contour needs a receiver if some nested function jumps to a label here. An inner
  // contour needs one only if leaving it takes work, which its receiver does before going on to
  // the label.
  if (outermost ? !current_function_has_nonlocal_label
                : !(thisblock->data.block.saved_stack || thisblock->data.block.cleanup_list))
    return;
  machine_mode pmode = pointer_mode();
  rtx after_label = gen_label_rtx();
  rtx handler_label = gen_label_rtx();
  rtx save_receiver = gen_reg_rtx(pmode);
  set_label_preserved(handler_label, true);
  rtx begin = thisblock->data.block.begin_note;
  if (!outermost) {
    // Emitted at the end of the contour, this puts the outer handler back. The matching load into
    // save_receiver is built next and inserted before the contour begins, so at run time it comes
    // first.
    emit_move_insn(nonlocal_goto_handler_slot, save_receiver);
    start_sequence();
    emit_move_insn(save_receiver, nonlocal_goto_handler_slot);
    rtx insns = get_insns();
    end_sequence();
    emit_insns_before(insns, begin);
  }
  start_sequence();
  // Goes directly before the contour's note and thus behind the save inserted above; the other
  // order would save the new handler in place of the outer one.
  emit_move_insn(nonlocal_goto_handler_slot, gen_rtx(LABEL_REF, pmode, handler_label));
  rtx insns = get_insns();
  end_sequence();
  emit_insns_before(insns, begin);

  emit_jump(after_label);
  emit_label(handler_label);
  // The jump arrives with this function's frame address in the hard frame pointer. The register
  // that local data is addressed through has to be set from it before such data is touched.
  emit_move_insn(virtual_stack_vars_rtx, hard_frame_pointer_rtx);
  for (tree link = nonlocal_labels; link; link = link->chain) {
    tree label = tree_value(link);
    if (label_too_late(label))
      continue;
    rtx not_this = gen_label_rtx();
    rtx this_label = gen_label_rtx();
    do_jump_if_equal(static_chain_rtx, gen_rtx(LABEL_REF, pmode, label_rtx(label)), this_label, 0);
    emit_jump(not_this);
    emit_label(this_label);
    // An ordinary goto from this place: it runs the cleanups and restores the stack level of the
    // contours between the receiver and the label.
    expand_goto(label);
    emit_label(not_this);
  }
  // Reached only if the label passed in matches none of those tested.
  emit_library_call(gen_rtx(SYMBOL_REF, pmode, "abort"), 0, VOIDmode, 0);
  emit_barrier();
  emit_label(after_label);
}

} // namespace

void expand_end_bindings(tree vars, int mark_ends, int dont_jump_in) {
  if (output_bytecode) {
    bc_expand_end_bindings(vars, mark_ends, dont_jump_in);
    return;
  }
  nesting_entry *thisblock = S.block_stack;

  if (warn_unused)
    for (tree decl = vars; decl; decl = decl->chain)
      if (decl->code == var_decl && !decl->used && !as_decl(decl)->in_system_header &&
          as_decl(decl)->name)
        warning_with_decl(decl, "unused variable `%s'");

  // The exit label goes before the cleanups, so that a jump out of the contour through it still
  // runs them.
  if (thisblock->exit_label) {
    do_pending_stack_adjust();
    emit_label(thisblock->exit_label);
  }

  expand_nonlocal_goto_receiver(thisblock);

  bool needs_restore = thisblock->data.block.saved_stack || thisblock->data.block.cleanup_list;
  if (dont_jump_in || needs_restore)
    for (block_label_entry *e = thisblock->data.block.defined_labels; e; e = e->next) {
      set_label_too_late(e->label);
      // The mark means that a goto reached this label without a fixup. Such a goto was emitted
      // while no open contour had a stack level or cleanups, so it did not start from the part of
      // this contour that depends on them.
      if (e->label->addressable && !label_error_issued(e->label)) {
        error_with_decl(e->label, "label `%s' used before containing binding contour");
        set_label_error_issued(e->label);
      }
    }

  if (needs_restore) {
    // Behind a barrier no cleanup code is emitted for the normal path, but interim_eh_hook still
    // sees the cleanups and gotos that leave the contour still get theirs.
    bool reachable = get_code(get_last_insn()) != BARRIER;
    // Cleanup expressions must not replace the value of a statement expression whose block ends
    // here, so its state is put aside and restored.
    int old_expr_stmts_for_value = S.expr_stmts_for_value;
    rtx old_last_expr_value = S.last_expr_value;
    tree old_last_expr_type = S.last_expr_type;
    S.expr_stmts_for_value = 0;
    expand_cleanups(thisblock->data.block.cleanup_list, nullptr, 0, reachable);
    if (reachable)
      do_pending_stack_adjust();
    S.expr_stmts_for_value = old_expr_stmts_for_value;
    S.last_expr_value = old_last_expr_value;
    S.last_expr_type = old_last_expr_type;

    if (reachable && thisblock->data.block.saved_stack) {
      emit_stack_restore(stack_save_level(thisblock), thisblock->data.block.saved_stack, nullptr);
      // The stack pointer has just changed, so the level that a nonlocal goto restores is stored
      // anew.
      if (nonlocal_goto_handler_slot)
        emit_stack_save(2, &nonlocal_goto_stack_level, nullptr);
    }
    fixup_gotos(thisblock, thisblock->data.block.saved_stack, thisblock->data.block.cleanup_list,
                thisblock->data.block.begin_note, dont_jump_in);
  }

  // Block notes have to pair up. If no end note is wanted, the opening note is turned into a
  // deleted one.
  if (mark_ends)
    S.last_block_end_note = emit_note(nullptr, NOTE_INSN_BLOCK_END);
  else
    note_line_or_kind(thisblock->data.block.begin_note) = NOTE_INSN_DELETED;

  // Together with the use that expand_decl emits at the declaration, this keeps the variable's
  // register live to the end of its scope.
  if (obey_regdecls)
    for (tree decl = vars; decl; decl = decl->chain)
      if (decl->code == var_decl && as_decl(decl)->rtl)
        use_variable(as_decl(decl)->rtl);

  // Must come before the pop, which would otherwise put the next enclosing contour here even if
  // that one has neither a stack level nor cleanups.
  S.stack_block_stack = thisblock->data.block.enclosing_stack_block;
  pop_nesting_to(thisblock);
  pop_temp_slots();
}

void expand_decl(tree decl) {
  if (output_bytecode) {
    bc_expand_decl(decl, nullptr);
    return;
  }
  nesting_entry *thisblock = S.block_stack;
  if (decl->code != var_decl || decl->static_flag || as_decl(decl)->external)
    return;
  declaration_node *d = as_decl(decl);
  tree type = decl->type;

  if (type == error_mark_node) {
    d->rtl = gen_rtx(MEM, BLKmode, const0_rtx);
  } else if (!d->size) {
    // The size is not known yet. With an initializer the address is held in a pseudo for the time
    // being; a later call with the size known finds that register as oldaddr and loads the real
    // address into it.
    if (!d->initial)
      d->rtl = assign_stack_temp(d->mode, 0, 1);
    else
      d->rtl = gen_rtx(MEM, BLKmode, gen_reg_rtx(pointer_mode()));
    set_mem_in_aggregate(d->rtl, aggregate_type_p(type));
  } else if (d->mode != BLKmode && !(flag_float_store && type->code == real_type) &&
             !decl->volatile_flag && !decl->addressable && (d->regdecl || !obey_regdecls)) {
    int unsignedp = type_unsigned(type);
    machine_mode reg_mode = promote_mode(type, d->mode, &unsignedp, 0);
    if (type->code == complex_type) {
      // The two parts live in separate registers, joined by a CONCAT, so each can be used without
      // taking the other out of a shared one.
      machine_mode part_mode = as_type(type->type)->mode;
      rtx realpart = gen_reg_rtx(part_mode);
      rtx imagpart = gen_reg_rtx(part_mode);
      set_reg_user_variable(realpart, true);
      set_reg_user_variable(imagpart, true);
      d->rtl = gen_rtx(CONCAT, reg_mode, realpart, imagpart);
    } else {
      d->rtl = gen_reg_rtx(reg_mode);
      if (type->code == pointer_type)
        mark_reg_pointer(d->rtl);
      set_reg_user_variable(d->rtl, true);
    }
  } else if (d->size->code == integer_cst) {
    rtx oldaddr = nullptr;
    if (d->rtl) {
      if (get_code(d->rtl) != MEM || get_code(mem_address(d->rtl)) != REG)
        internal_error("expand_decl: d->rtl is not a MEM or mem_address(d->rtl) is not a REG");
      oldaddr = mem_address(d->rtl);
    }
    // The size is in bits and is rounded up to bytes: 33 bits give (33 + 7) / 8 = 5.
    d->rtl = assign_stack_temp(d->mode, static_cast<int>((tree_int_cst_low(d->size) + 7) / 8), 1);
    set_mem_in_aggregate(d->rtl, aggregate_type_p(type));
    d->align = d->mode == BLKmode ? 64 : get_mode_bitsize(d->mode);
    if (oldaddr) {
      rtx addr = force_operand(mem_address(d->rtl), oldaddr);
      if (addr != oldaddr)
        emit_move_insn(oldaddr, addr);
    }
  } else {
    // The first object of variable size makes the contour save its stack level, right after its
    // opening note and so ahead of any such allocation. expand_end_bindings restores it, and
    // labels placed from now on are recorded with this contour.
    if (!thisblock->data.block.saved_stack) {
      do_pending_stack_adjust();
      emit_stack_save(stack_save_level(thisblock), &thisblock->data.block.saved_stack,
                      thisblock->data.block.begin_note);
      S.stack_block_stack = thisblock;
    }
    tree bytes = size_binop(ceil_div_expr, d->size, size_int(8));
    rtx size = expand_expr(bytes, nullptr, VOIDmode, 0);
    free_temp_slots();
    rtx address = allocate_dynamic_stack_space(size, nullptr, d->align);
    d->rtl = gen_rtx(MEM, d->mode, address);
    set_mem_in_aggregate(d->rtl, aggregate_type_p(type));
    d->align = 64;
  }

  if (decl->volatile_flag && get_code(d->rtl) == MEM)
    set_mem_volatile(d->rtl, true);
  if (obey_regdecls)
    use_variable(d->rtl);
}

void expand_decl_init(tree decl) {
  if (output_bytecode) {
    bc_expand_decl_init(decl);
    return;
  }
  declaration_node *d = as_decl(decl);
  if (decl->code == const_decl) {
    if (d->initial && d->initial->constant)
      expand_expr(d->initial, nullptr, VOIDmode, 3);
    return;
  }
  if (decl->static_flag)
    return;
  // The assignment below can mark the variable as used. Putting the old flag back keeps the unused
  // variable warning working for one that is only initialised.
  unsigned was_used = decl->used;
  if (d->initial == error_mark_node) {
    tree_code code = decl->type->code;
    // After a faulty initializer a scalar is set to zero, so that it does not go on without a
    // value.
    if (code == integer_type || code == real_type || code == enumeral_type || code == pointer_type)
      expand_assignment(decl, lang_hooks.convert(decl->type, integer_zero_node), 0);
    emit_queue();
  } else if (d->initial && d->initial->code != tree_list) {
    emit_line_note(d->file, d->line);
    expand_assignment(decl, d->initial, 0);
    emit_queue();
  }
  decl->used = was_used;
  preserve_temp_slots(nullptr);
  free_temp_slots();
}

int expand_decl_cleanup(tree decl, tree cleanup) {
  nesting_entry *thisblock = S.block_stack;
  if (!thisblock)
    return 0;
  if (cleanup) {
    // New cleanups go to the front, so they run in the reverse order of their registration. A null
    // cleanup records nothing and still returns 1; 0 means that no contour is open.
    thisblock->data.block.cleanup_list =
        temp_tree_cons(decl, cleanup, thisblock->data.block.cleanup_list);
    // Jumping in past this point would run a cleanup whose object was not set up, so labels placed
    // from here on are recorded with the contour.
    S.stack_block_stack = thisblock;
    interim_eh_hook(nullptr);
  }
  return 1;
}

void expand_anon_union_decl(tree decl, tree cleanup, tree decl_elts) {
  nesting_entry *thisblock = S.block_stack;
  expand_decl(decl);
  expand_decl_cleanup(decl, cleanup);
  rtx x = as_decl(decl)->rtl;
  for (; decl_elts; decl_elts = decl_elts->chain) {
    tree decl_elt = tree_value(decl_elts);
    tree cleanup_elt = tree_purpose(decl_elts);
    declaration_node *e = as_decl(decl_elt);
    e->align = as_decl(decl)->align;
    // A member in BLKmode could not share a register with the union. If the union has a scalar
    // mode, the member gets the integer mode of its own size.
    if (e->mode == BLKmode && as_decl(decl)->mode != BLKmode)
      e->mode = mode_for_size(static_cast<unsigned>(tree_int_cst_low(e->size)), int_class, 0);
    if (e->mode == get_mode(x))
      e->rtl = x;
    else if (get_code(x) == MEM) {
      e->rtl = gen_rtx(MEM, e->mode, copy_rtx(mem_address(x)));
      set_mem_in_aggregate(e->rtl, mem_in_aggregate(x));
      set_mem_readonly(e->rtl, mem_readonly(x));
    } else if (get_code(x) == REG) {
      e->rtl = gen_rtx(SUBREG, e->mode, x, 0);
    } else {
      internal_error("expand_anon_union_decl: unhandled rtx code");
    }
    if (cleanup_elt)
      thisblock->data.block.cleanup_list =
          temp_tree_cons(decl_elt, cleanup_elt, thisblock->data.block.cleanup_list);
  }
}

void expand_cleanups(tree list, tree dont_do, int in_fixup, int reachable) {
  // The list runs from front to back, and an element that is itself a list is expanded in its
  // place. With reachable zero no code is emitted, yet interim_eh_hook is still told unless this
  // serves a goto.
  for (tree tail = list; tail; tail = tail->chain) {
    if (dont_do && tree_purpose(tail) == dont_do)
      continue;
    if (tree_value(tail)->code == tree_list) {
      expand_cleanups(tree_value(tail), dont_do, in_fixup, reachable);
    } else {
      if (!in_fixup)
        interim_eh_hook(tree_value(tail));
      if (reachable) {
        expand_expr(tree_value(tail), const0_rtx, VOIDmode, 0);
        free_temp_slots();
      }
    }
  }
}

void move_cleanups_up() {
  // Needs an enclosing contour. The inner cleanups are chained in front, so they still run before
  // those of the outer contour.
  nesting_entry *block = S.block_stack;
  nesting_entry *outer = block->enclosing_same_kind;
  outer->data.block.cleanup_list =
      chainon(block->data.block.cleanup_list, outer->data.block.cleanup_list);
  block->data.block.cleanup_list = nullptr;
}

tree last_cleanup_this_contour() {
  return S.block_stack ? S.block_stack->data.block.cleanup_list : nullptr;
}

int any_pending_cleanups(int this_contour) {
  if (!S.block_stack)
    return 0;
  // The innermost contour's own cleanups count only if this_contour is set; those of the contours
  // around it count either way.
  if (this_contour && S.block_stack->data.block.cleanup_list)
    return 1;
  if (!S.block_stack->data.block.cleanup_list && !S.block_stack->data.block.outer_cleanup_list)
    return 0;
  for (nesting_entry *block = S.block_stack->enclosing_same_kind; block;
       block = block->enclosing_same_kind)
    if (block->data.block.cleanup_list)
      return 1;
  return 0;
}

void remember_end_note(tree block) {
  // The note is handed over once and then cleared, so a second block cannot claim the same one.
  as_block(block)->end_note = S.last_block_end_note;
  S.last_block_end_note = nullptr;
}

void find_loop_tree_blocks() {
  tree block = as_decl(current_function_decl)->initial;
  // Must be paired with unroll_block_trees, which uses this vector to rebuild the block tree from
  // the insns as they then stand and frees it.
  block_vector = identify_blocks(block ? as_block(block)->subblocks : nullptr, get_insns());
}

void unroll_block_trees() {
  tree block = as_decl(current_function_decl)->initial;
  reorder_blocks(block_vector, block, get_insns());
  std::free(block_vector);
  block_vector = nullptr;
}

// ---- Returns and tail recursion -------------------------------------------------------------

namespace {
bool contour_has_cleanups() {
  for (nesting_entry *block = S.block_stack; block; block = block->enclosing_same_kind)
    if (block->data.block.cleanup_list)
      return true;
  return false;
}
// The return pattern is usable only once the frame is final, after
// register allocation.
bool return_pattern_usable() {
  return reload_completed && simple_epilogue_p();
}
} // namespace

void expand_null_return_1(rtx last_insn, int use_goto) {
  // If the function has a cleanup label, returns go there and not directly to the return label.
  rtx end_label = cleanup_label ? cleanup_label : return_label;
  // Pops still pending are dropped, since the function is being left and its frame goes with them.
  clear_pending_stack_adjust();
  do_pending_stack_adjust();
  S.last_expr_type = nullptr;
  if (!current_function_returns_pcc_struct && !use_goto && return_pattern_usable() &&
      !cleanup_label) {
    emit_jump_insn(gen_return());
    emit_barrier();
    return;
  }
  // A function without a return label yet gets one here.
  if (!end_label)
    end_label = return_label = gen_label_rtx();
  expand_goto_internal(nullptr, end_label, last_insn);
}

void expand_null_return() {
  if (output_bytecode) {
    bc_expand_null_return();
    return;
  }
  expand_null_return_1(nullptr, contour_has_cleanups());
}

void expand_value_return(rtx val) {
  // Taken before the value is moved, so that a fixup places its cleanups ahead of the move. A call
  // made by a cleanup could otherwise overwrite the return register.
  rtx last_insn = get_last_insn();
  rtx return_reg = as_decl(decl_result_of_function())->rtl;
  if (return_reg != val)
    emit_move_insn(return_reg, val);
  // A hard return register has no reader in the body. This USE keeps the move into it from being
  // deleted as a dead store.
  if (get_code(return_reg) == REG && reg_number(return_reg) < first_pseudo_register)
    emit_insn(gen_rtx(USE, VOIDmode, return_reg));
  expand_null_return_1(last_insn, contour_has_cleanups());
}

namespace {

bool comparison_code_p(tree_code c) {
  switch (c) {
  case truth_andif_expr:
  case truth_orif_expr:
  case truth_and_expr:
  case truth_or_expr:
  case truth_xor_expr:
  case truth_not_expr:
  case lt_expr:
  case le_expr:
  case gt_expr:
  case ge_expr:
  case eq_expr:
  case ne_expr:
    return true;
  default:
    return false;
  }
}

// A structure value returned in registers: its words are repacked so that
// the value sits at the low-order end of the registers.
void return_aggregate_in_registers(tree retval_rhs) {
  tree type = retval_rhs->type;
  int bytes = int_size_in_bytes(type);
  int word_bytes = units_per_word();
  int word_bits = bits_per_word();
  // With words of 4 bytes, a structure of 6 bytes takes (6 + 3) / 4 = 2 registers. On a big-endian
  // machine the correction is 32 - 2 * 8 = 16 bits, which leaves the unused part at the high end
  // of the first register.
  int n_regs = (bytes + word_bytes - 1) / word_bytes;
  // The value is copied in pieces no larger than its alignment or a word, so a piece does not
  // straddle a source word.
  int bitsize = as_type(type)->align < word_bits ? as_type(type)->align : word_bits;
  rtx result_val = expand_expr(retval_rhs, nullptr, VOIDmode, 0);
  std::vector<rtx> result_pseudos(n_regs, nullptr);
  int big_endian_correction = 0;
  if (bytes_big_endian() && bytes % word_bytes)
    big_endian_correction = word_bits - (bytes % word_bytes) * 8;

  rtx src = nullptr;
  rtx dst = nullptr;
  for (int bitpos = 0, xbitpos = big_endian_correction; bitpos < bytes * 8;
       bitpos += bitsize, xbitpos += bitsize) {
    // A new destination word starts at a word boundary, or at the first piece, which may begin
    // inside a word. In the 6-byte example with 16-bit pieces, the destination positions are 16,
    // 32 and 48, while the source changes word at 32.
    if (xbitpos % word_bits == 0 || xbitpos == big_endian_correction) {
      dst = gen_reg_rtx(word_mode);
      result_pseudos[xbitpos / word_bits] = dst;
      emit_insn(gen_rtx(CLOBBER, VOIDmode, dst));
    }
    if (bitpos % word_bits == 0)
      src = operand_subword_force(result_val, bitpos / word_bits, BLKmode);
    store_bit_field(dst, bitsize, xbitpos % word_bits, word_mode,
                    extract_bit_field(src, bitsize, bitpos % word_bits, 1, nullptr, word_mode,
                                      word_mode, bitsize / 8, word_bytes),
                    bitsize / 8, word_bytes);
  }

  machine_mode tmpmode = VOIDmode;
  // Looks for the smallest integer mode that holds the whole value. The result register gets that
  // mode in place of BLKmode, so that it can be moved and used as one value.
  for (int m = 0; m < num_machine_modes; m++) {
    auto mode = static_cast<machine_mode>(m);
    if (get_mode_class(mode) == int_class && get_mode_size(mode) >= bytes &&
        (tmpmode == VOIDmode || get_mode_size(mode) < get_mode_size(tmpmode)))
      tmpmode = mode;
  }
  if (tmpmode == VOIDmode)
    internal_error("return_aggregate_in_registers: tmpmode is VOIDmode");
  rtx result_rtl = as_decl(decl_result_of_function())->rtl;
  put_mode(result_rtl, tmpmode);
  rtx result_reg = gen_reg_rtx(get_mode_size(tmpmode) < word_bytes ? word_mode : tmpmode);
  emit_queue();
  free_temp_slots();
  for (int i = 0; i < n_regs; i++)
    emit_move_insn(operand_subword(result_reg, i, 0, get_mode(result_reg)), result_pseudos[i]);
  if (get_mode(result_reg) != tmpmode)
    result_reg = gen_lowpart(tmpmode, result_reg);
  expand_value_return(result_reg);
}

} // namespace

void expand_return(tree retval) {
  if (output_bytecode) {
    bc_expand_return(retval);
    return;
  }
  tree result = decl_result_of_function();
  // A function without a value still evaluates the expression, for its side effects.
  if (result->type == void_type_node) {
    expand_expr(retval, nullptr, VOIDmode, 0);
    emit_queue();
    expand_null_return();
    return;
  }

  tree retval_rhs = nullptr;
  if (retval == result)
    retval_rhs = retval;
  else if ((retval->code == modify_expr || retval->code == init_expr_code) &&
           tree_operand(retval, 0)->code == result_decl)
    retval_rhs = tree_operand(retval, 1);
  else if (retval->type == void_type_node)
    retval_rhs = retval;

  rtx last_insn = get_last_insn();

  // A conditional with a call in an arm becomes two returns, so that each
  // arm may be a tail call.
  if (optimize && retval_rhs && retval_rhs->code == cond_expr && frame_offset == 0 &&
      (tree_operand(retval_rhs, 1)->code == call_expr ||
       tree_operand(retval_rhs, 2)->code == call_expr)) {
    rtx label = gen_label_rtx();
    do_jump(tree_operand(retval_rhs, 0), label, nullptr);
    tree expr = build(modify_expr, result->type, result, tree_operand(retval_rhs, 1));
    // The node is built by hand, so the flag has to be set here; otherwise the assignment would
    // look like an expression without effect.
    expr->side_effects = 1;
    expand_return(expr);
    emit_label(label);
    expr = build(modify_expr, result->type, result, tree_operand(retval_rhs, 2));
    expr->side_effects = 1;
    expand_return(expr);
    return;
  }

  if (optimize && retval_rhs && retval_rhs->code == call_expr &&
      tree_operand(retval_rhs, 0)->code == addr_expr &&
      tree_operand(tree_operand(retval_rhs, 0), 0) == current_function_decl && frame_offset == 0 &&
      tail_recursion_args(tree_operand(retval_rhs, 1), as_decl(current_function_decl)->arguments)) {
    // tail_recursion_args, called in the condition above, has already stored the new arguments in
    // the formals, so only the jump back is left. The label is made at the first tail call and
    // shared by later ones.
    if (!tail_recursion_label) {
      tail_recursion_label = gen_label_rtx();
      emit_label_after(tail_recursion_label, tail_recursion_reentry);
    }
    emit_queue();
    expand_goto_internal(nullptr, tail_recursion_label, last_insn);
    emit_barrier();
    return;
  }

  if (return_pattern_usable() && !cleanup_label && !current_function_returns_pcc_struct &&
      !branches_expensive() && retval_rhs && comparison_code_p(retval_rhs->code)) {
    // The value can only be 1 or 0, so with cheap branches and a usable return insn two constant
    // returns replace computing it into a register.
    rtx label = gen_label_rtx();
    jumpifnot(retval_rhs, label);
    expand_value_return(const1_rtx);
    emit_label(label);
    expand_value_return(const0_rtx);
    return;
  }

  rtx result_rtl = as_decl(result)->rtl;
  if (retval_rhs && retval_rhs->type != void_type_node &&
      as_type(retval_rhs->type)->mode == BLKmode && get_code(result_rtl) == REG) {
    return_aggregate_in_registers(retval_rhs);
    return;
  }

  if (retval_rhs && retval_rhs->type != void_type_node && get_code(result_rtl) == REG) {
    rtx val = expand_expr(retval_rhs, nullptr, VOIDmode, 0);
    emit_queue();
    free_temp_slots();
    expand_value_return(val);
    return;
  }

  // The result does not live in a register, so evaluating the whole expression has stored it.
  // Passing result_rtl itself makes expand_value_return emit no move.
  expand_expr(retval, const0_rtx, VOIDmode, 0);
  emit_queue();
  free_temp_slots();
  expand_value_return(result_rtl);
}

bool drop_through_at_end_p() {
  // Notes are no code and are skipped. An empty chain gives false, as does one whose last insn is
  // a barrier.
  rtx insn = get_last_insn();
  while (insn && get_code(insn) == NOTE)
    insn = insn_previous(insn);
  return insn && get_code(insn) != BARRIER;
}

int tail_recursion_args(tree actuals, tree formals) {
  tree a = actuals;
  tree f = formals;
  int count = 0;
  // The checks are complete before anything is emitted, so a return of 0 leaves the chain as it
  // was and the call can be expanded normally. Types are compared by identity, and a formal that
  // lives in memory rules the shortcut out.
  for (; a && f; a = a->chain, f = f->chain, count++) {
    if (tree_value(a)->type != f->type)
      return 0;
    if (!as_decl(f)->rtl || get_code(as_decl(f)->rtl) != REG || as_decl(f)->mode == BLKmode)
      return 0;
  }
  if (a || f)
    return 0;

  std::vector<rtx> argvec(count);
  int i = 0;
  for (a = actuals; a; a = a->chain, i++)
    argvec[i] = expand_expr(tree_value(a), nullptr, VOIDmode, 0);

  // Formals are stored in order: an actual that reads an earlier formal is
  // copied before that formal is overwritten.
  i = 0;
  // For a function with formals a and b that calls itself with b and a, storing b into a would
  // destroy the value meant for b. The second actual mentions the first formal and is therefore
  // copied first.
  for (a = actuals; a; a = a->chain, i++) {
    int j = 0;
    for (f = formals; j < i; f = f->chain, j++)
      if (reg_mentioned_p(as_decl(f)->rtl, argvec[i])) {
        argvec[i] = copy_to_reg(argvec[i]);
        break;
      }
  }

  i = 0;
  for (f = formals, a = actuals; f; f = f->chain, a = a->chain, i++) {
    if (as_decl(f)->mode == get_mode(argvec[i]))
      emit_move_insn(as_decl(f)->rtl, argvec[i]);
    else
      convert_move(as_decl(f)->rtl, argvec[i], type_unsigned(tree_value(a)->type));
  }
  free_temp_slots();
  return 1;
}

// ---- Expression statements and statement expressions -------------------------------------------

void expand_expr_stmt(tree exp) {
  if (output_bytecode) {
    bc_expand_expr_stmt(exp);
    return;
  }
  // Inside a statement expression the value may be the result, so these warnings are given only
  // outside one.
  if (S.expr_stmts_for_value == 0 && exp != error_mark_node) {
    if (!exp->side_effects && (extra_warnings || warn_unused) &&
        !(exp->code == convert_expr && exp->type == void_type_node))
      warning_with_file_and_line(emit_filename, emit_lineno, "statement with no effect");
    else if (warn_unused)
      warn_if_unused_value(exp);
  }
  if (S.expr_stmts_for_value && exp->type && exp->type->code == function_type)
    exp = build1(addr_expr, build_pointer_type(exp->type), exp);

  S.last_expr_type = exp->type;
  // const0_rtx as the target says that the value is not wanted; within a statement expression it
  // must be kept, so no target is given.
  if (!flag_syntax_only)
    S.last_expr_value =
        expand_expr(exp, S.expr_stmts_for_value ? nullptr : const0_rtx, VOIDmode, 0);

  rtx value = S.last_expr_value;
  // A volatile object in memory has to be read even if its value is unused. Copying it to a
  // register does that; a block too big for a register is compared with itself, and the branch
  // leads to the label right behind it, so either outcome goes on at the same place.
  if (value && get_code(value) == MEM && exp->volatile_flag && exp->type &&
      as_type(exp->type)->mode != VOIDmode) {
    if (as_type(exp->type)->mode != BLKmode) {
      copy_to_reg(value);
    } else {
      rtx lab = gen_label_rtx();
      emit_cmp_insn(value, value, EQ, expand_expr(size_in_bytes(exp->type), nullptr, VOIDmode, 0),
                    BLKmode, 0, as_type(exp->type)->align / 8);
      emit_jump_insn(bcc_gen_fctn[EQ](lab));
      emit_label(lab);
    }
  }

  // The slot holding the last value is kept from being freed, as a statement expression may still
  // need it.
  preserve_temp_slots(S.last_expr_value);
  free_temp_slots();
  emit_queue();
}

int warn_if_unused_value(tree exp) {
  // The result tells whether a warning was given, so a caller looking at several operands can stop
  // after the first.
  if (exp->used)
    return 0;
  switch (exp->code) {
  case preincrement_expr:
  case postincrement_expr:
  case predecrement_expr:
  case postdecrement_expr:
  case modify_expr:
  case init_expr_code:
  case target_expr:
  case call_expr:
  case method_call_expr:
  case rtl_expr:
  case with_cleanup_expr:
  case exit_expr:
  case cond_expr:
    return 0;
  case bind_expr:
  case truth_orif_expr:
  case truth_andif_expr:
    // For && and || only the second operand is judged: in p && f() the first one decides whether
    // the call happens.
    return warn_if_unused_value(tree_operand(exp, 1));
  case save_expr_code:
    // Operand 0 is the saved expression.
    return warn_if_unused_value(tree_operand(exp, 0));
  case compound_expr:
    if (exp->static_flag)
      return 0;
    if (warn_if_unused_value(tree_operand(exp, 0)))
      return 1;
    // A constant after the comma, as in (f(), 0), is accepted without a warning.
    if (tree_operand(exp, 1)->constant)
      return 0;
    return warn_if_unused_value(tree_operand(exp, 1));
  case nop_expr:
  case convert_expr:
  case non_lvalue_expr: {
    if (exp->type == void_type_node || exp->static_flag)
      return 0;
    // An assignment through a cast can arrive wrapped in conversions, so these are peeled off to
    // see whether an assignment or call lies underneath.
    tree tem = tree_operand(exp, 0);
    while (tem->code == convert_expr || tem->code == nop_expr)
      tem = tree_operand(tem, 0);
    if (tem->code == modify_expr || tem->code == init_expr_code || tem->code == target_expr ||
        tem->code == call_expr)
      return 0;
    break;
  }
  case indirect_ref:
    if (tree_operand(exp, 0)->type && tree_operand(exp, 0)->type->code == reference_type)
      return warn_if_unused_value(tree_operand(exp, 0));
    [[fallthrough]];
  default: {
    // Reading a volatile declaration or reference is an effect in itself.
    char cls = tree_code_class(exp->code);
    if ((cls == 'd' || cls == 'r') && exp->volatile_flag)
      return 0;
    break;
  }
  }
  warning_with_file_and_line(emit_filename, emit_lineno, "value computed is not used");
  return 1;
}

void clear_last_expr() {
  S.last_expr_type = nullptr;
}

tree expand_start_stmt_expr() {
  // The node must outlive the current statement because rtl_expr_chain refers to it later, so it
  // is not made in momentary storage.
  int momentary = suspend_momentary();
  tree t = make_node(rtl_expr);
  resume_momentary(momentary);
  // Pops owed by the surrounding code belong in its own sequence, so they are emitted before the
  // new one starts. Raising inhibit_defer_pop keeps pops from being deferred across the
  // expression's boundary.
  do_pending_stack_adjust();
  start_sequence_for_rtl_expr(t);
  inhibit_defer_pop++;
  S.expr_stmts_for_value++;
  return t;
}

tree expand_end_stmt_expr(tree t) {
  inhibit_defer_pop--;
  // No last expression, or one without a value, gives a void result with a zero in its place.
  if (!S.last_expr_type) {
    S.last_expr_type = void_type_node;
    S.last_expr_value = const0_rtx;
  } else if (!S.last_expr_value) {
    S.last_expr_value = const0_rtx;
  } else if (get_code(S.last_expr_value) != REG && !constant_p(S.last_expr_value)) {
    // The value may depend on a queued increment, so it is fixed before emit_queue writes the
    // queue out; afterwards the old value could no longer be had.
    S.last_expr_value = protect_from_queue(S.last_expr_value, 0);
  }
  emit_queue();
  t->type = S.last_expr_type;
  tree_operand_rtx(t, 1) = S.last_expr_value;
  // The insns have to be taken before end_sequence, which switches back to the surrounding
  // sequence.
  tree_operand_rtx(t, 0) = get_insns();
  rtl_expr_chain = tree_cons(nullptr, t, rtl_expr_chain);
  end_sequence();
  // The insns may have effects that the tree does not show, so the node is marked to keep it from
  // being dropped as unused.
  t->side_effects = 1;
  t->volatile_flag = volatile_refs_p(S.last_expr_value) != 0;
  S.last_expr_type = nullptr;
  S.expr_stmts_for_value--;
  return t;
}
