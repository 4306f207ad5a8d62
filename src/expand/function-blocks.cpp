// Step "prologue and epilogue": requires allocated; leaves reload, prologue (driver/passes.def).
// Services over a finished function: the warnings about variables that life
// analysis found suspicious and the protection of variables from longjmp,
// the numbering and rebuilding of the block tree around loop unrolling, and
// the threading of the prologue insns after reload.
#include <cstdlib>

#include "base/state-reset.h"
#include "base/services.h"
#include "expand/function.h"
#include "expand/function-internal.h"
#include "insn-emit.h"
#include "regalloc/flow.h"
#include "regalloc/reload.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "tree/storage.h"
#include "tree/tree.h"

namespace {

// The uids of the prologue insns, ending with 0; null before threading.
int *prologue;
// Same form as prologue, but the threading below leaves it null, since it records prologue insns
// only.
int *epilogue;

// A null prologue makes reposition_prologue_and_epilogue_notes return at once, so a function that
// was not threaded is not matched against uids of the one before it.
void reset_threading() {
  prologue = nullptr;
  epilogue = nullptr;
}
state_reset_registration reset_blocks(state_scope::function, reset_threading, "function-blocks");

// While blocks are identified, a block note's file field holds a number.
host_wide_int &note_block_number(rtx note) {
  return note->fld[3].rt_wint;
}

// A declaration without RTL counts as not in a register, so callers may take reg_number of the RTL
// once this holds.
bool reg_rtl_p(tree decl) {
  rtx r = as_decl(decl)->rtl;
  return r && get_code(r) == REG;
}

} // namespace

// ---- Warnings and longjmp protection ---------------------------------------------------

void uninitialized_vars_warning(tree block) {
  for (tree decl = as_block(block)->vars; decl; decl = decl->chain) {
    if (decl->code == var_decl && !aggregate_type_p(decl->type) && reg_rtl_p(decl) &&
        regno_uninitialized(reg_number(as_decl(decl)->rtl)))
      warning_with_decl(decl, "`%s' might be used uninitialized in this function");
    // A separate test, not an else: one variable can draw both warnings, and aggregates, which the
    // first test passes over, are checked here too.
    if (decl->code == var_decl && reg_rtl_p(decl) &&
        regno_clobbered_at_setjmp(reg_number(as_decl(decl)->rtl)))
      warning_with_decl(decl, "variable `%s' might be clobbered by `longjmp' or `vfork'");
  }
  for (tree sub = as_block(block)->subblocks; sub; sub = sub->chain)
    uninitialized_vars_warning(sub);
}

// Parameters hang from the function declaration and not from a block's vars, so they need a walk
// of their own.
void setjmp_args_warning() {
  for (tree decl = as_decl(current_function_decl)->arguments; decl; decl = decl->chain)
    if (reg_rtl_p(decl) && regno_clobbered_at_setjmp(reg_number(as_decl(decl)->rtl)))
      warning_with_decl(decl, "argument `%s' might be clobbered by `longjmp' or `vfork'");
}

// Variables marked regdecl or having an abstract_origin stay in their registers.
// put_var_into_stack turns the register rtx into a mem in place, so a variable already moved fails
// reg_rtl_p and is not moved twice.
void setjmp_protect(tree block) {
  for (tree decl = as_block(block)->vars; decl; decl = decl->chain)
    if ((decl->code == var_decl || decl->code == parm_decl) && reg_rtl_p(decl) &&
        !as_decl(decl)->abstract_origin && !as_decl(decl)->regdecl)
      put_var_into_stack(decl);
  for (tree sub = as_block(block)->subblocks; sub; sub = sub->chain)
    setjmp_protect(sub);
}

void setjmp_protect_args() {
  for (tree decl = as_decl(current_function_decl)->arguments; decl; decl = decl->chain)
    if (reg_rtl_p(decl) && !as_decl(decl)->regdecl)
      put_var_into_stack(decl);
}

// ---- The block tree ------------------------------------------------------------------------

int all_blocks(tree block, tree *vector) {
  int n = 1;
  // reorder_blocks reads this mark to tell the first use of a block from a repeated one, so it
  // must start clear.
  block->asm_written = 0;
  if (vector)
    vector[0] = block;
  // n is both the count so far and the next free entry, which gives preorder: for A holding B and
  // D, with C inside B, the entries are A 0, B 1, C 2, D 3.
  for (tree sub = as_block(block)->subblocks; sub; sub = sub->chain)
    n += all_blocks(sub, vector ? vector + n : nullptr);
  return n;
}

// Relinks the chain in place, so the caller must store the returned head; null gives null.
tree blocks_nreverse(tree t) {
  tree prev = nullptr;
  while (t) {
    tree next = t->chain;
    t->chain = prev;
    prev = t;
    t = next;
  }
  return prev;
}

// Numbers the block notes so that reorder_blocks can find their blocks after insns were
// duplicated. The malloc'ed vector belongs to the caller, as reorder_blocks does not free it; a
// null block gives a null vector, which reorder_blocks accepts.
tree *identify_blocks(tree block, rtx insns) {
  if (!block)
    return nullptr;
  int n_blocks = all_blocks(block, nullptr);
  auto *vector = static_cast<tree *>(xmalloc(n_blocks * sizeof(tree)));
  auto *stack = static_cast<int *>(xmalloc(n_blocks * sizeof(int)));
  all_blocks(block, vector);

  // The k-th begin note stands for entry k: the block given has notes of
  // its own (the function body's block, below the outermost one).
  int depth = 0, current = 0, next_number = 0;
  for (rtx insn = insns; insn; insn = insn_next(insn)) {
    if (get_code(insn) != NOTE)
      continue;
    if (note_line_or_kind(insn) == NOTE_INSN_BLOCK_BEG) {
      stack[depth++] = current;
      current = next_number++;
      note_block_number(insn) = current;
    } else if (note_line_or_kind(insn) == NOTE_INSN_BLOCK_END) {
      // For begin, begin, end, end the begin notes get 0 and 1, but the end notes get the number
      // restored from the stack, here 0 and 0. reorder_blocks looks up blocks by the begin notes
      // alone.
      current = stack[--depth];
      note_block_number(insn) = current;
    }
  }
  std::free(stack);
  return vector;
}

tree reorder_blocks(tree *block_vector, tree block, rtx insns) {
  if (!block_vector)
    return block;
  tree current = block;
  as_block(current)->subblocks = nullptr;
  for (rtx insn = insns; insn; insn = insn_next(insn)) {
    if (get_code(insn) != NOTE)
      continue;
    if (note_line_or_kind(insn) == NOTE_INSN_BLOCK_BEG) {
      tree b = block_vector[static_cast<int>(note_block_number(insn))];
      // A duplicated begin note carries the same number as its original. The second one finds the
      // block marked and takes a copy, because one node cannot stand in two places: it has a
      // single chain and a single supercontext.
      if (b->asm_written)
        b = copy_node(b);
      as_block(b)->subblocks = nullptr;
      b->asm_written = 1;
      as_block(b)->supercontext = current;
      // Adding at the front leaves the siblings in reverse; the end note of the enclosing block
      // puts them back in insn order.
      b->chain = as_block(current)->subblocks;
      as_block(current)->subblocks = b;
      note_block_number(insn) = 0;
      current = b;
    } else if (note_line_or_kind(insn) == NOTE_INSN_BLOCK_END) {
      as_block(current)->subblocks = blocks_nreverse(as_block(current)->subblocks);
      note_block_number(insn) = 0;
      current = as_block(current)->supercontext;
    }
  }
  return current;
}

// ---- Prologue threading ---------------------------------------------------------------------

int *record_insns(rtx insns) {
  int len = 1;
  if (get_code(insns) == SEQUENCE)
    len = xveclen(insns, 0);
  // One entry more than there are insns, for the closing 0: a sequence with uids 12 and 13 gives
  // 12, 13, 0.
  auto *vec = reinterpret_cast<int *>(oballoc((len + 1) * sizeof(int)));
  if (get_code(insns) == SEQUENCE)
    for (int i = 0; i < len; i++)
      vec[i] = insn_uid(xvecexp(insns, 0, i));
  else
    vec[0] = insn_uid(insns);
  vec[len] = 0;
  return vec;
}

// An insn whose pattern is a SEQUENCE packs several insns, so the result is a count and not just a
// yes or no; the caller subtracts it from the number still to be found.
int contains(rtx insn, const int *vec) {
  if (get_code(insn) == INSN && get_code(insn_pattern(insn)) == SEQUENCE) {
    rtx seq = insn_pattern(insn);
    int count = 0;
    for (int i = xveclen(seq, 0) - 1; i >= 0; i--)
      for (int j = 0; vec[j]; j++)
        if (insn_uid(xvecexp(seq, 0, i)) == vec[j])
          count++;
    return count;
  }
  for (int j = 0; vec[j]; j++)
    if (insn_uid(insn) == vec[j])
      return 1;
  return 0;
}

void thread_prologue_and_epilogue_insns(rtx f) {
  // The note goes in first and the prologue is then also put directly after f, which gives the
  // order f, prologue, note.
  emit_note_after(NOTE_INSN_PROLOGUE_END, f);
  rtx seq = gen_prologue();
  rtx head = emit_insn_after(seq, f);
  // The first block is extended to start at the first prologue insn, unless it starts with a
  // label, which must stay its head.
  if (basic_block_head && n_basic_blocks && get_code(basic_block_head[0]) != CODE_LABEL)
    basic_block_head[0] = insn_next(f);
  // A prologue that is not a SEQUENCE is a bare pattern without a uid, so the insn made from it is
  // recorded instead.
  prologue = record_insns(get_code(seq) == SEQUENCE ? seq : head);
  epilogue = nullptr;
}

// Puts the prologue end note directly after the last recorded prologue insn, wherever that now
// stands. If one of the recorded insns is gone, the count does not reach 0 and the note stays
// where it is.
void reposition_prologue_and_epilogue_notes(rtx f) {
  if (n_basic_blocks == 0 || !prologue)
    return;
  int remaining = 0;
  while (prologue[remaining])
    remaining++;
  rtx note = nullptr;
  for (rtx insn = f; remaining > 0 && insn; insn = insn_next(insn)) {
    if (get_code(insn) == NOTE) {
      if (note_line_or_kind(insn) == NOTE_INSN_PROLOGUE_END)
        note = insn;
      continue;
    }
    remaining -= contains(insn, prologue);
    if (remaining == 0) {
      // The last prologue insn was reached before the note, so the note is looked for further on.
      if (!note)
        for (note = insn_next(insn); note; note = insn_next(note))
          if (get_code(note) == NOTE && note_line_or_kind(note) == NOTE_INSN_PROLOGUE_END)
            break;
      if (!note)
        return;
      if (insn_next(insn) != note) {
        // Unlink the note and put it back directly after the last insn.
        rtx prev = insn_previous(note), next = insn_next(note);
        if (prev)
          insn_next(prev) = next;
        if (next)
          insn_previous(next) = prev;
        // When the note ends the chain, its predecessor must become the last insn before the note
        // is linked in again.
        if (get_last_insn() == note)
          set_last_insn(prev);
        add_insn_after(note, insn);
      }
      return;
    }
  }
}
