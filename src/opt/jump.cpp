// The jump optimiser: recounts label uses, removes unreachable code and
// unused labels, drops useless moves and dead register sets, runs the
// rewriting loop until a whole walk changes nothing, and finds whether
// control can fall off the end of the function.  Also squeeze_notes, which
// moves block and loop notes out of a stretch that is about to move.
//
// Requires: a complete insn chain; with after_regscan, the register scan's
// tables for it.  Leaves: label use counts, jump labels and REG_LABEL notes
// recomputed; jump_chain null again.
#include "opt/jump.h"

#include <vector>

#include "combine/combine.h"
#include "driver/flags.h"
#include "driver/state-reset.h"
#include "expr/expr.h"
#include "insn-emit.h"
#include "regalloc/reload.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-frame.h"

rtx *jump_chain;
int max_jump_chain;
int can_reach_end;

namespace {

// The storage behind jump_chain for one call.
std::vector<rtx> jump_chain_storage;

void reset_jump_state() {
  jump_chain = nullptr;
  max_jump_chain = 0;
  jump_chain_storage.clear();
  can_reach_end = 0;
}
state_reset_registration reset_jump(state_scope::translation_unit, reset_jump_state, "jump");

bool block_or_loop_note_p(rtx insn) {
  if (get_code(insn) != NOTE)
    return false;
  switch (note_line_or_kind(insn)) {
  case NOTE_INSN_BLOCK_BEG:
  case NOTE_INSN_BLOCK_END:
  case NOTE_INSN_LOOP_BEG:
  case NOTE_INSN_LOOP_END:
  case NOTE_INSN_LOOP_CONT:
  case NOTE_INSN_LOOP_VTOP:
    return true;
  default:
    return false;
  }
}

bool real_insn_code_p(rtx_code c) {
  return c == INSN || c == JUMP_INSN || c == CALL_INSN;
}

// Pushes jump on the front of the chain at index (a label's uid, or 0 for
// the return jumps) when both indices fit.
void chain_jump(int index, rtx jump) {
  if (index >= max_jump_chain || insn_uid(jump) >= max_jump_chain)
    return;
  jump_chain[insn_uid(jump)] = jump_chain[index];
  jump_chain[index] = jump;
}

// Fresh label counts and jump labels; REG_LABEL notes whose label
// the pattern no longer mentions go.  Gives one more than the largest uid.
int clear_label_marks(rtx f) {
  int max_uid = 0;
  for (rtx insn = f; insn; insn = insn_next(insn)) {
    if (insn_uid(insn) > max_uid)
      max_uid = insn_uid(insn);
    switch (insn->code) {
    case CODE_LABEL:
      code_label_use_count(insn) = label_preserved(insn) ? 1 : 0;
      break;
    case JUMP_INSN:
      insn_jump_target_label(insn) = nullptr;
      break;
    case INSN:
    case CALL_INSN: {
      rtx next_note;
      for (rtx note = insn_reg_note_list(insn); note; note = next_note) {
        next_note = xexp(note, 1);
        if (get_reg_note_kind(note) == REG_LABEL &&
            !reg_mentioned_p(xexp(note, 0), insn_pattern(insn)))
          remove_note(insn, note);
      }
      break;
    }
    default:
      break;
    }
  }
  return max_uid + 1;
}

// What follows a barrier up to the next label cannot be reached;
// notes stay, except the function-end note.
void delete_unreachable(rtx f) {
  rtx next;
  for (rtx insn = f; insn; insn = next) {
    next = insn_next(insn);
    if (insn->code != BARRIER)
      continue;
    rtx x = insn_next(insn);
    while (x && x->code != CODE_LABEL) {
      if (x->code == NOTE && note_line_or_kind(x) != NOTE_INSN_FUNCTION_END)
        x = insn_next(x);
      else
        x = delete_insn(x);
    }
    next = x;
  }
}

// The jump labels, label uses and REG_LABEL notes, and the jump
// chains.
void mark_all_labels(rtx f, int cross_jump) {
  for (rtx insn = f; insn; insn = insn_next(insn)) {
    if (!real_insn_code_p(insn->code) || insn_deleted(insn))
      continue;
    mark_jump_label(insn_pattern(insn), insn, cross_jump);
    if (insn->code != JUMP_INSN)
      continue;
    rtx label = insn_jump_target_label(insn);
    if (label != nullptr && simplejump_p(insn))
      chain_jump(insn_uid(label), insn);
    else if (insn_pattern(insn)->code == RETURN)
      chain_jump(0, insn);
  }
}

// Labels nobody uses go; gives the last element left.
rtx delete_unused_labels(rtx f) {
  rtx last = nullptr;
  for (rtx insn = f; insn;) {
    if (insn->code == CODE_LABEL && code_label_use_count(insn) == 0 && !insn_deleted(insn)) {
      insn = delete_insn(insn);
    } else {
      if (!insn_deleted(insn))
        last = insn;
      insn = insn_next(insn);
    }
  }
  return last;
}

// The walk back from the end of the chain over what may follow the
// function-end note when control reaches it: one label (the return label),
// insns, return jumps, barriers and other notes.  Gives where it stops.
rtx end_note_before(rtx last) {
  int labels = 1;
  rtx insn = last;
  while (insn) {
    rtx_code c = insn->code;
    if (c == CODE_LABEL) {
      if (labels-- == 0)
        break;
    } else if (c == INSN || c == BARRIER) {
    } else if (c == JUMP_INSN && insn_pattern(insn)->code == RETURN) {
    } else if (c == NOTE && note_line_or_kind(insn) != NOTE_INSN_FUNCTION_END) {
    } else {
      break;
    }
    insn = insn_previous(insn);
  }
  if (insn && insn->code == NOTE && note_line_or_kind(insn) == NOTE_INSN_FUNCTION_END)
    return insn;
  return nullptr;
}

// After reload, a function without a frame ends in a
// return jump when control can reach its end.
void insert_return(rtx f) {
  if (!simple_epilogue_p())
    return;
  rtx last = get_last_insn();
  while (last && last != f && last->code == NOTE)
    last = insn_previous(last);
  if (last && last->code == NOTE)
    last = nullptr;
  if (last == nullptr || last->code == BARRIER)
    return;
  emit_jump_insn(gen_return());
  emit_barrier();
}

// Removes the REG_DEAD note for regno from the first insn or jump insn that
// has one, walking back from insn itself until a label or the start.
void remove_death_before(int regno, rtx insn) {
  for (rtx trial = insn; trial && trial->code != CODE_LABEL; trial = insn_previous(trial)) {
    if (trial->code != INSN && trial->code != JUMP_INSN)
      continue;
    if (find_regno_note(trial, REG_DEAD, regno)) {
      remove_death(regno, trial);
      return;
    }
  }
}

bool volatile_mem_p(rtx x) {
  return x->code == MEM && mem_volatile(x);
}

// Moves that change nothing.
void delete_noop_moves(rtx f) {
  rtx next;
  for (rtx insn = f; insn; insn = next) {
    next = insn_next(insn);
    if (insn->code != INSN || insn_deleted(insn))
      continue;
    rtx body = insn_pattern(insn);
    if (body->code == SET) {
      rtx dest = set_dest(body), src = set_src(body);
      if ((dest == src || (dest->code == MEM && src->code == MEM && rtx_equal_p(dest, src))) &&
          !volatile_mem_p(dest) && !volatile_mem_p(src)) {
        delete_computation(insn);
        continue;
      }
      int sreg = true_regnum(src);
      int dreg = true_regnum(dest);
      if (sreg == dreg && sreg >= 0) {
        delete_insn(insn);
      } else if (sreg >= 0 && dreg >= 0) {
        rtx tem = find_equiv_reg(nullptr, insn, NO_REGS, sreg, nullptr, dreg, get_mode(src));
        // The destination lives on past the insns that thought it died.
        for (rtx trial = prev_nonnote_insn(insn); trial && trial->code != CODE_LABEL;
             trial = prev_nonnote_insn(trial))
          if (find_regno_note(trial, REG_DEAD, dreg)) {
            remove_death(dreg, trial);
            break;
          }
        if (tem != nullptr && get_mode(tem) == get_mode(dest))
          delete_insn(insn);
      } else if (dreg >= 0 && constant_p(src) &&
                 find_equiv_reg(src, insn, NO_REGS, dreg, nullptr, 0, get_mode(dest))) {
        remove_death_before(dreg, insn);
        delete_insn(insn);
      }
    } else if (body->code == PARALLEL) {
      int i;
      for (i = xveclen(body, 0) - 1; i >= 0; i--) {
        rtx elt = xvecexp(body, 0, i);
        if (elt->code == USE || elt->code == CLOBBER)
          continue;
        if (elt->code == SET) {
          int regno = true_regnum(set_src(elt));
          if (regno >= 0 && regno == true_regnum(set_dest(elt)))
            continue;
        }
        break;
      }
      if (i < 0)
        delete_insn(insn);
    }
  }
}

// A set of a pseudo that nothing else mentions.
void delete_dead_sets(rtx f) {
  rtx next;
  for (rtx insn = f; insn; insn = next) {
    next = insn_next(insn);
    if (!real_insn_code_p(insn->code) || insn_deleted(insn))
      continue;
    rtx set = single_set(insn);
    if (set == nullptr || set_dest(set)->code != REG)
      continue;
    int regno = reg_number(set_dest(set));
    if (regno < first_pseudo_register || regno >= highest_regno_in_uid_map)
      continue;
    if (regno_first_uid[regno] == insn_uid(insn) && regno_last_note_uid[regno] == insn_uid(insn) &&
        !side_effects_p(set_src(set)) && !find_reg_note(insn, REG_RETVAL, nullptr))
      delete_insn(insn);
  }
}

// The rewrites, over and over until a walk changes nothing.
void rewriting_loop(rtx f, int cross_jump, int after_regscan) {
  bool first = true;
  int changed = 1;
  while (changed) {
    changed = 0;
    rtx next;
    for (rtx insn = f; insn; insn = next) {
      next = insn_next(insn);
      if (after_regscan && insn->code == NOTE && note_line_or_kind(insn) == NOTE_INSN_LOOP_BEG) {
        rtx after = next_nonnote_insn(insn);
        if (after && simplejump_p(after)) {
          rtx before = insn_previous(insn);
          if (duplicate_loop_exit_test(insn)) {
            changed = 1;
            next = before ? insn_next(before) : get_insns();
          }
        }
        continue;
      }
      if (insn->code != JUMP_INSN)
        continue;

      jump_rewrite r{};
      r.insn = insn;
      r.next = next;
      r.first_walk = first;
      r.cross_jump = cross_jump;
      r.simplejump = simplejump_p(insn) != 0;
      r.condjump = condjump_p(insn) != 0;
      r.condjump_in_parallel = condjump_in_parallel_p(insn) != 0;

      jump_rewrite_table(r);
      rtx label = insn_jump_target_label(insn);
      r.reallabelprev = label ? prev_active_insn(label) : nullptr;
      jump_rewrite_to_return(r);
      bool done = jump_rewrite_to_next(r);
      if (!done) {
        jump_rewrite_use_before_jump(r);
        done = jump_hoist_else_assignment(r) || jump_conditional_assignment(r) ||
               jump_conditional_increment(r);
      }
      if (!done && !jump_rewrite_redundant(r) && !jump_rewrite_around_jump(r)) {
        jump_rewrite_jump_to_jump(r);
        if (first || !jump_rewrite_block_swap(r)) {
          if (cross_jump)
            jump_cross_jump(r);
        }
      }
      changed |= r.changed;
      next = r.next;
    }
    first = false;
  }
}

// A line-number note that repeats the last one kept goes.  File
// names are compared as pointers.
void delete_repeated_line_notes(rtx f) {
  rtx last_note = nullptr;
  rtx next;
  for (rtx insn = f; insn; insn = next) {
    next = insn_next(insn);
    if (insn->code != NOTE || note_line_or_kind(insn) < 0)
      continue;
    if (last_note && note_source_file(last_note) == note_source_file(insn) &&
        note_line_or_kind(last_note) == note_line_or_kind(insn))
      delete_insn(insn);
    else
      last_note = insn;
  }
}

} // namespace

void jump_optimize(rtx f, int cross_jump, int noop_moves, int after_regscan) {
  int max_uid = clear_label_marks(f);
  delete_unreachable(f);

  max_jump_chain = max_uid * 14 / 10;
  jump_chain_storage.assign(static_cast<size_t>(max_jump_chain), nullptr);
  jump_chain = jump_chain_storage.data();

  mark_all_labels(f, cross_jump);
  for (rtx x = forced_labels; x; x = xexp(x, 1))
    code_label_use_count(xexp(x, 0))++;
  rtx last = delete_unused_labels(f);

  if (!optimize) {
    // Deletion only marked elements; the marks come off again.
    rtx note = end_note_before(last);
    if (note && !insn_deleted(note))
      can_reach_end = 1;
    for (rtx insn = f; insn; insn = insn_next(insn))
      set_insn_deleted(insn, false);
    jump_chain = nullptr;
    return;
  }

  insert_return(f);
  if (noop_moves)
    delete_noop_moves(f);
  if (!reload_completed && after_regscan)
    delete_dead_sets(f);
  rewriting_loop(f, cross_jump, after_regscan);
  delete_repeated_line_notes(f);
  insert_return(f);

  // The remembered end may have been deleted meanwhile: its links still lead
  // back into the chain.  A note that was deleted tells nothing.
  rtx note = end_note_before(last);
  if (note && !insn_deleted(note)) {
    can_reach_end = 1;
    delete_insn(note);
  }
  jump_chain = nullptr;
}

rtx squeeze_notes(rtx start, rtx end) {
  rtx next;
  for (rtx insn = start; insn && insn != end; insn = next) {
    next = insn_next(insn);
    if (!block_or_loop_note_p(insn))
      continue;
    if (insn == start) {
      start = next;
      continue;
    }
    // Unlink the note and put it back just before the stretch.
    rtx prev = insn_previous(insn);
    insn_next(prev) = next;
    if (next)
      insn_previous(next) = prev;
    else
      set_last_insn(prev);
    add_insn_before(insn, start);
  }
  return start;
}
