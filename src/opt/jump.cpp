// Step "jump": requires unshared; leaves nothing (driver/passes.def).
// Step "thread": requires unshared; leaves nothing (driver/passes.def).
// Step "thread2": requires unshared; leaves nothing (driver/passes.def).
// Step "jump2": requires unshared, reload; leaves nothing (driver/passes.def).
// The jump optimiser: recounts label uses, removes unreachable code and
// unused labels, drops useless moves and dead register sets, runs the
// rewriting loop until a whole walk changes nothing, and finds whether
// control can fall off the end of the function.  Also squeeze_notes, which
// moves block and loop notes out of a stretch that is about to move.
//
// Requires: a complete insn chain; with after_regscan, the register scan's
// tables for it.  Leaves: label use counts, jump labels and REG_LABEL notes
// recomputed; jump_chain null again.
#include "internal-error.h"
#include "opt/jump.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "combine/combine.h"
#include "base/flags.h"
#include "base/state-reset.h"
#include "expand/stmt.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "insn-emit.h"
#include "regalloc/reload.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "opt/loop.h"
#include "regalloc/regclass.h"
#include "target/target.h"
#include "target/recog.h"
#include "target/target-facts.h"

int can_reach_end;

namespace {

// The storage behind jump_chain and jump_chain_slot for one call.
std::vector<rtx> jump_chain_storage;
std::vector<int> jump_chain_slot_storage;
// One more than the largest uid in the chain when the pass started.
int start_max_uid;
// Counts the changes to the insn chain and to patterns that the rewriting
// loop makes: cross-jumping's indexes of the jump chains hold for one value.
uint64_t cross_jump_generation;
// Releases cross-jumping's indexes at the end of a pass.
void drop_cross_jump_indexes();

void reset_jump_state() {
  jump_chain = nullptr;
  jump_chain_slot = nullptr;
  max_jump_chain = 0;
  start_max_uid = 0;
  jump_chain_storage.clear();
  jump_chain_slot_storage.clear();
  can_reach_end = 0;
  drop_cross_jump_indexes();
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
      push_on_jump_chain(insn_uid(label), insn);
    else if (insn_pattern(insn)->code == RETURN)
      push_on_jump_chain(0, insn);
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
  cleared_table<rtx> exit_test_rename;
  while (changed) {
    changed = 0;
    rtx next;
    for (rtx insn = f; insn; insn = next) {
      next = insn_next(insn);
      if (after_regscan && insn->code == NOTE && note_line_or_kind(insn) == NOTE_INSN_LOOP_BEG) {
        rtx after = next_nonnote_insn(insn);
        if (after && simplejump_p(after)) {
          rtx before = insn_previous(insn);
          ++cross_jump_generation;
          if (duplicate_loop_exit_test(insn, exit_test_rename)) {
            changed = 1;
            next = before ? insn_next(before) : get_insns();
          }
        }
        continue;
      }
      // A rewrite may leave the walk on an element it deleted, whose links
      // still lead on into the chain.
      if (insn->code != JUMP_INSN || insn_deleted(insn))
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
      if (r.changed)
        ++cross_jump_generation;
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
  start_max_uid = max_uid;
  delete_unreachable(f);

  max_jump_chain = max_uid * 14 / 10;
  jump_chain_storage.assign(static_cast<size_t>(max_jump_chain), nullptr);
  jump_chain = jump_chain_storage.data();
  jump_chain_slot_storage.assign(static_cast<size_t>(max_jump_chain), -1);
  jump_chain_slot = jump_chain_slot_storage.data();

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
    jump_chain_slot = nullptr;
    return;
  }

  insert_return(f);
  if (noop_moves)
    delete_noop_moves(f);
  if (!reload_completed && after_regscan)
    delete_dead_sets(f);
  rewriting_loop(f, cross_jump, after_regscan);
  drop_cross_jump_indexes();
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
  jump_chain_slot = nullptr;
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

// ---- Rewrites of single jumps ----------------------------------------------------------

namespace {

rtx jump_label_of(rtx insn) {
  return insn ? insn_jump_target_label(insn) : nullptr;
}

bool simplejump_to_p(rtx insn, rtx label) {
  return insn && simplejump_p(insn) && insn_jump_target_label(insn) == label;
}

// Unlinks insn from the chain (it stays a live element, to be linked again).
void unlink_insn(rtx insn) {
  rtx prev = insn_previous(insn), next = insn_next(insn);
  if (prev)
    insn_next(prev) = next;
  if (next)
    insn_previous(next) = prev;
  else
    set_last_insn(prev);
}

} // namespace

void jump_rewrite_table(jump_rewrite &r) {
  rtx body = insn_pattern(r.insn);
  if (body->code != ADDR_VEC && body->code != ADDR_DIFF_VEC)
    return;
  int idx = body->code == ADDR_DIFF_VEC ? 1 : 0;
  r.changed |= tension_vector_labels(body, idx);
  int len = xveclen(body, idx);
  if (len == 0)
    return;
  rtx common = xexp(xvecexp(body, idx, 0), 0);
  for (int i = 1; i < len; i++)
    if (xexp(xvecexp(body, idx, i), 0) != common)
      return;
  rtx dispatch = prev_real_insn(r.insn);
  if (dispatch == nullptr || dispatch->code != JUMP_INSN || jump_label_of(dispatch) == nullptr)
    return;
  rtx dpat = insn_pattern(dispatch);
  if (dpat->code == SET && set_src(dpat)->code == IF_THEN_ELSE)
    return;
  if (next_real_insn(jump_label_of(dispatch)) != r.insn)
    return;
  redirect_tablejump(dispatch, common);
  r.changed = 1;
}

void jump_rewrite_to_return(jump_rewrite &r) {
  rtx label = jump_label_of(r.insn);
  if (label == nullptr)
    return;
  rtx after = next_active_insn(label);
  if (after == nullptr || insn_pattern(after)->code == RETURN)
    r.changed |= redirect_jump(r.insn, nullptr);
}

bool jump_rewrite_to_next(jump_rewrite &r) {
  rtx label = jump_label_of(r.insn);
  if (label == nullptr || r.reallabelprev != r.insn || !r.condjump)
    return false;
  r.next = next_real_insn(label);
  delete_jump(r.insn);
  r.changed = 1;
  return true;
}

void jump_rewrite_use_before_jump(jump_rewrite &r) {
  rtx label = jump_label_of(r.insn);
  if (!r.simplejump || label == nullptr || !simplejump_p(r.insn))
    return;
  rtx use = prev_nonnote_insn(r.insn);
  if (use == nullptr || use->code != INSN || insn_pattern(use)->code != USE)
    return;
  rtx temp = prev_nonnote_insn(label);
  if (temp == nullptr)
    return;
  if (temp->code == BARRIER)
    temp = emit_insn_after(insn_pattern(use), temp);
  else if (temp->code != INSN || !rtx_equal_p(insn_pattern(temp), insn_pattern(use)))
    return;
  delete_insn(use);
  redirect_jump(r.insn, get_label_before(temp));
  r.reallabelprev = prev_real_insn(temp);
  r.changed = 1;
}

bool jump_rewrite_redundant(jump_rewrite &r) {
  rtx label = jump_label_of(r.insn);
  if (!r.condjump || label == nullptr)
    return false;
  rtx after = next_active_insn(r.insn);
  if (after == nullptr || !simplejump_p(after))
    return false;
  if (next_active_insn(label) != next_active_insn(jump_label_of(after)))
    return false;
  delete_jump(r.insn);
  r.changed = 1;
  return true;
}

bool jump_rewrite_around_jump(jump_rewrite &r) {
  rtx around = r.reallabelprev;
  if (!(r.condjump || r.condjump_in_parallel) || r.simplejump || around == nullptr ||
      around->code != JUMP_INSN || prev_active_insn(around) != r.insn ||
      !no_labels_between_p(r.insn, around) || !simplejump_p(around))
    return false;
  rtx prev_uses = prev_nonnote_insn(around);
  rtx label = jump_label_of(r.insn);
  // The inversion moves the jump away from its label: the label must stay
  // until the rewrite knows whether anything else uses it.
  if (label)
    ++code_label_use_count(label);
  if (invert_jump(r.insn, jump_label_of(around))) {
    while (prev_uses && prev_uses->code == INSN && insn_pattern(prev_uses)->code == USE) {
      rtx before = prev_nonnote_insn(prev_uses);
      delete_insn(prev_uses);
      prev_uses = before;
    }
    delete_insn(around);
    r.next = r.insn;
    r.changed = 1;
  }
  if (label && --code_label_use_count(label) == 0) {
    delete_insn(label);
    ++cross_jump_generation;
  }
  return true;
}

void jump_rewrite_jump_to_jump(jump_rewrite &r) {
  rtx label = jump_label_of(r.insn);
  if (label == nullptr)
    return;
  rtx nlabel = follow_jumps(label);
  if (nlabel != label && redirect_jump(r.insn, nlabel)) {
    r.changed = 1;
    r.next = r.insn;
  }
}

namespace {

// Whether label is the first label after insn, as next_label would say,
// walking forward from insn and back from label in step: the walks end at
// the nearer label that could come between, so a jump whose label is far
// away, with no label between, is the only one that pays for the stretch.
bool next_label_is(rtx insn, rtx label) {
  // A deleted label is out of the chain; a kept user label turned note is no
  // label.
  if (label->code != CODE_LABEL || insn_deleted(label))
    return false;
  rtx ahead = insn, back = label;
  for (;;) {
    ahead = insn_next(ahead);
    if (ahead == nullptr)
      return false;
    if (ahead->code == CODE_LABEL)
      return ahead == label;
    back = insn_previous(back);
    if (back == insn)
      return true;
    if (back == nullptr || back->code == CODE_LABEL)
      return false;
  }
}

} // namespace

bool jump_rewrite_block_swap(jump_rewrite &r) {
  if (r.first_walk || (reload_completed && flag_delayed_branch) || !r.condjump)
    return false;
  rtx label1 = jump_label_of(r.insn);
  if (label1 == nullptr || code_label_use_count(label1) != 1 || !next_label_is(r.insn, label1))
    return false;
  rtx range1end = prev_active_insn(label1);
  if (range1end == nullptr || !simplejump_p(range1end))
    return false;
  rtx label2 = next_label(label1);
  rtx range2end = label2 ? prev_active_insn(label2) : nullptr;
  if (range2end == nullptr || range1end == range2end || jump_label_of(range1end) != label2 ||
      range2end->code != JUMP_INSN || insn_next(range2end) == nullptr ||
      insn_next(range2end)->code != BARRIER)
    return false;
  if (!invert_jump(r.insn, label1))
    return false;

  rtx range1beg = next_active_insn(r.insn);
  rtx range2beg = next_active_insn(label1);
  while (insn_previous(range1beg)->code == NOTE)
    range1beg = insn_previous(range1beg);
  while (insn_previous(range2beg)->code == NOTE)
    range2beg = insn_previous(range2beg);
  range1beg = squeeze_notes(range1beg, range1end);
  range2beg = squeeze_notes(range2beg, range2end);

  rtx range1before = insn_previous(range1beg), range1after = insn_next(range1end);
  rtx range2before = insn_previous(range2beg), range2after = insn_next(range2end);
  insn_next(range1before) = range2beg;
  insn_previous(range2beg) = range1before;
  insn_next(range2end) = range1after;
  insn_previous(range1after) = range2end;
  insn_next(range2before) = range1beg;
  insn_previous(range1beg) = range2before;
  insn_next(range1end) = range2after;
  insn_previous(range2after) = range1end;

  // Loop-end notes that ended up after the moved range belong before it.
  rtx next;
  for (rtx x = range2after; x && x != label2; x = next) {
    next = insn_next(x);
    if (x->code != NOTE)
      continue;
    if (note_line_or_kind(x) == NOTE_INSN_LOOP_BEG)
      break;
    if (note_line_or_kind(x) == NOTE_INSN_LOOP_END) {
      unlink_insn(x);
      add_insn_before(x, range1beg);
    }
  }
  r.changed = 1;
  return true;
}

// ---- Conditional assignments made branch-free ---------------------------------------

namespace {

// Whether x is the const_int v.
bool int_value_p(rtx x, int32_t v) {
  return x->code == CONST_INT && intval(x) == v;
}

// A register, or a part of one: reading it earlier, or on a path that did
// not read it, cannot trap (a subreg of a mem could).
bool reg_or_subreg_p(rtx x) {
  return x->code == REG || (x->code == SUBREG && subreg_reg(x)->code == REG);
}

bool reg_subreg_or_constant_p(rtx x) {
  return reg_or_subreg_p(x) || constant_p(x);
}

// Whether insn, the active insn after a conditional jump, is the last thing
// before the jump's label: the label follows it, or a simple jump to the
// same label does.
bool ends_at_label_p(const jump_rewrite &r, rtx insn) {
  return r.reallabelprev == insn || simplejump_to_p(next_active_insn(insn), jump_label_of(r.insn));
}

bool unsigned_comparison_p(rtx_code code) {
  return code == LTU || code == LEU || code == GTU || code == GEU;
}

// What the conditional-move and store-flag rewrites share: a conditional
// jump around x := b.
struct cond_assignment {
  rtx temp;     // the assignment
  rtx x, b;     // its destination and source
  rtx old;      // x's value when the jump is taken
  rtx cond;     // the condition under which the jump is taken
  rtx earliest; // where the condition's operands hold their values
};

bool cond_assignment_shape(const jump_rewrite &r, cond_assignment &c) {
  if (reload_completed || !r.condjump || r.simplejump)
    return false;
  rtx temp = next_nonnote_insn(r.insn);
  if (temp == nullptr || temp->code != INSN)
    return false;
  rtx pat = insn_pattern(temp);
  if (pat->code != SET || set_dest(pat)->code != REG)
    return false;
  rtx b = set_src(pat);
  if (!reg_or_subreg_p(b) && b->code != CONST_INT)
    return false;
  if (!ends_at_label_p(r, temp))
    return false;
  c.temp = temp;
  c.x = set_dest(pat);
  c.b = b;
  c.old = reg_set_last(c.x, r.insn);
  if (c.old == nullptr)
    c.old = c.x;
  c.earliest = nullptr;
  c.cond = get_condition(r.insn, &c.earliest);
  // Only copies of the condition's operands go before its earliest insn;
  // the code that reads x (and b) and sets x goes just before the jump, so
  // insns in between may read or set x as they please.
  return c.cond != nullptr && c.earliest != nullptr && get_mode(xexp(c.cond, 0)) != BLKmode;
}

// Ends the rewrite of a jump around c.temp that the new code replaces.
void finish_cond_assignment(jump_rewrite &r, const cond_assignment &c) {
  delete_insn(c.temp);
  r.next = insn_next(r.insn);
  delete_jump(r.insn);
  r.changed = 1;
}

bool try_conditional_move(jump_rewrite &r, const cond_assignment &c) {
  rtx cond = c.cond;
  rtx cop0 = xexp(cond, 0), cop1 = xexp(cond, 1);
  rtx_code code = cond->code;
  rtx op0 = gen_reg_rtx(get_mode(cop0));
  rtx op1 =
      cop1->code == CONST_INT || cop1->code == CONST_DOUBLE ? cop1 : gen_reg_rtx(get_mode(cop1));
  start_sequence();
  rtx target = emit_conditional_move(c.x, code, op0, op1, VOIDmode, copy_rtx(c.old), c.b,
                                     get_mode(c.x), unsigned_comparison_p(code));
  if (target == nullptr) {
    end_sequence();
    return false;
  }
  if (target != c.x)
    emit_move_insn(c.x, target);
  rtx seq1 = get_insns();
  end_sequence();
  start_sequence();
  emit_move_insn(op0, copy_rtx(cop0));
  if (op1 != cop1)
    emit_move_insn(op1, copy_rtx(cop1));
  rtx seq2 = get_insns();
  end_sequence();
  emit_insns_before(seq2, c.earliest);
  emit_insns_before(seq1, r.insn);
  finish_cond_assignment(r, c);
  return true;
}

bool try_store_flag(jump_rewrite &r, const cond_assignment &c) {
  rtx x = c.x, b = c.b, old = c.old, cond = c.cond;
  machine_mode mode = get_mode(x);
  if (get_mode_class(mode) != int_class)
    return false;
  bool costly = branches_expensive();
  if (old->code != CONST_INT) {
    old = x;
    if (!costly || !int_value_p(b, 0))
      return false;
  }
  bool reversed;
  bool both_int = b->code == CONST_INT && old->code == CONST_INT;
  if (int_value_p(b, 0))
    reversed = false;
  else if (int_value_p(old, 0) && can_reverse_comparison_p(cond, r.insn))
    reversed = true;
  else if (costly && both_int && (intval(b) & intval(old)) == intval(b))
    reversed = false;
  else if (costly && both_int && (intval(b) & intval(old)) == intval(old) &&
           can_reverse_comparison_p(cond, r.insn))
    reversed = true;
  else
    return false;

  rtx_code code = cond->code;
  rtx t = old, f = b;
  if (reversed) {
    code = reverse_condition(code);
    t = b;
    f = old;
  }
  int normalize;
  if (int_value_p(f, 0) && int_value_p(t, 1))
    normalize = 1;
  else if (int_value_p(f, 0) && t->code == CONST_INT && (intval(t) == 0 || intval(t) == 1))
    normalize = 0;
  else
    normalize = -1;
  int unsignedp = unsigned_comparison_p(code);

  start_sequence();
  rtx flag = emit_store_flag(gen_reg_rtx(mode), code, copy_rtx(xexp(cond, 0)),
                             copy_rtx(xexp(cond, 1)), VOIDmode, unsignedp, normalize);
  if (flag == nullptr) {
    end_sequence();
    return false;
  }
  rtx seq = get_insns();
  end_sequence();

  start_sequence();
  rtx result;
  if (!int_value_p(t, 0) && !int_value_p(f, 0)) {
    rtx t1 = expand_and(t, flag, nullptr);
    rtx t2;
    if (t->code == CONST_INT && f->code == CONST_INT && (intval(f) & intval(t)) == intval(f)) {
      t2 = f;
    } else {
      rtx comp = expand_unop(mode, one_cmpl_optab, flag, nullptr, 1);
      t2 = expand_and(f, comp, comp->code == REG ? comp : nullptr);
    }
    result = expand_binop(mode, ior_optab, t1, t2,
                          flag_expensive_optimizations ? gen_reg_rtx(mode) : flag, 1,
                          method_allow_widen);
  } else if (normalize != 1) {
    if (int_value_p(t, 0)) {
      flag = expand_unop(mode, one_cmpl_optab, flag, nullptr, 1);
      t = f;
    }
    rtx into = flag->code == REG && !preserve_subexpressions_p() ? flag : gen_reg_rtx(mode);
    result = expand_and(t, flag, into);
  } else {
    result = flag;
  }
  if (result == nullptr) {
    end_sequence();
    return false;
  }
  emit_move_insn(x, result);
  rtx seq2 = get_insns();
  end_sequence();
  emit_insns_before(seq, c.earliest);
  emit_insns_before(seq2, r.insn);
  finish_cond_assignment(r, c);
  return true;
}

} // namespace

bool jump_hoist_else_assignment(jump_rewrite &r) {
  rtx jump = r.insn;
  if (!r.simplejump || !simplejump_p(jump))
    return false;
  rtx temp = prev_active_insn(jump);
  if (temp == nullptr || temp->code != INSN)
    return false;
  rtx tset = single_set(temp);
  if (tset == nullptr || set_dest(tset)->code != REG)
    return false;
  rtx x = set_dest(tset);
  rtx temp3 = next_active_insn(jump);
  if (temp3 == nullptr || temp3->code != INSN)
    return false;
  rtx set3 = single_set(temp3);
  if (set3 == nullptr || !rtx_equal_p(set_dest(set3), x))
    return false;
  rtx b = set_src(set3);
  if (!reg_subreg_or_constant_p(b))
    return false;
  rtx notes = insn_reg_note_list(temp3);
  if (notes != nullptr &&
      (xexp(notes, 1) != nullptr ||
       (get_reg_note_kind(notes) != REG_EQUAL && get_reg_note_kind(notes) != REG_EQUIV) ||
       !rtx_equal_p(xexp(notes, 0), b)))
    return false;
  rtx c = prev_active_insn(temp);
  if (c == nullptr || c->code != JUMP_INSN || !condjump_p(c) || simplejump_p(c))
    return false;
  rtx t_label = jump_label_of(c);
  if (t_label == nullptr || prev_real_insn(t_label) != jump ||
      !no_labels_between_p(jump, t_label) || !no_labels_between_p(t_label, temp3))
    return false;
  if (r.reallabelprev != temp3 && !simplejump_to_p(next_active_insn(temp3), jump_label_of(jump)))
    return false;

  // The tests that lead to the label, walking back from the last one.
  int nuses = code_label_use_count(t_label);
  rtx p = c;
  for (; p && nuses > 0; p = prev_nonnote_insn(p)) {
    if (p->code == JUMP_INSN) {
      if (!condjump_p(p) || simplejump_p(p) || jump_label_of(p) != t_label)
        break;
      if (--nuses == 0)
        break;
    } else if (p->code == CALL_INSN) {
      break;
    }
  }
  if (p)
    p = insn_previous(p);
  if (nuses != 0 || p == nullptr || !no_labels_between_p(p, jump) ||
      reg_referenced_between_p(x, p, insn_next(temp)) || reg_set_between_p(x, p, temp) ||
      (b->code != CONST_INT && reg_set_between_p(b, p, temp3)))
    return false;

  emit_insn_after_with_line_notes(insn_pattern(temp3), p, temp3);
  delete_insn(temp3);
  r.next = next_active_insn(jump);
  delete_insn(jump);
  for (rtx q = insn_next(p); q && q != r.next; q = insn_next(q))
    if (q->code == JUMP_INSN)
      redirect_jump(q, t_label);
  r.changed = 1;
  return true;
}

bool jump_conditional_assignment(jump_rewrite &r) {
  cond_assignment c{};
  if (!cond_assignment_shape(r, c))
    return false;
  if (try_conditional_move(r, c))
    return true;
  return try_store_flag(r, c);
}

bool jump_conditional_increment(jump_rewrite &r) {
  if (!branches_expensive() || reload_completed || !r.condjump || r.simplejump)
    return false;
  rtx jump = r.insn;
  rtx temp = next_nonnote_insn(jump);
  if (temp == nullptr || temp->code != INSN)
    return false;
  rtx set = single_set(temp);
  if (set == nullptr)
    return false;
  rtx x = set_dest(set), src = set_src(set);
  if (get_mode_class(get_mode(x)) != int_class || src->code != PLUS ||
      !rtx_equal_p(xexp(src, 0), x) ||
      (!int_value_p(xexp(src, 1), 1) && !int_value_p(xexp(src, 1), -1)))
    return false;
  if (side_effects_p(x) || may_trap_p(x) || !ends_at_label_p(r, temp))
    return false;
  rtx earliest = nullptr;
  rtx cond = get_condition(jump, &earliest);
  if (cond == nullptr || earliest == nullptr || get_mode(xexp(cond, 0)) == BLKmode ||
      !can_reverse_comparison_p(cond, jump))
    return false;

  rtx_code code = reverse_condition(cond->code);
  machine_mode mode = get_mode(x);
  start_sequence();
  rtx init_insn = nullptr, init = x;
  rtx p = prev_active_insn(jump);
  rtx pset = p && p->code == INSN ? single_set(p) : nullptr;
  if (pset && rtx_equal_p(set_dest(pset), x) && reg_subreg_or_constant_p(set_src(pset))) {
    emit_insn(insn_pattern(p));
    init_insn = p;
    init = set_src(pset);
  }
  rtx result = nullptr;
  // The new code goes before the condition's earliest insn: what lies from
  // there to the jump must neither look at x nor be the initialisation.
  bool placed_early_ok = true;
  for (rtx q = earliest; q && q != jump; q = insn_next(q))
    if ((q->code == INSN || q->code == JUMP_INSN || q->code == CALL_INSN) &&
        (q == init_insn || reg_overlap_mentioned_p(x, insn_pattern(q))))
      placed_early_ok = false;
  if (placed_early_ok &&
      (constant_p(init) || !reg_set_between_p(init, insn_previous(earliest), jump))) {
    rtx flag = emit_store_flag(gen_reg_rtx(mode), code, copy_rtx(xexp(cond, 0)),
                               copy_rtx(xexp(cond, 1)), VOIDmode, unsigned_comparison_p(code), 1);
    if (flag)
      result = expand_binop(mode, int_value_p(xexp(src, 1), 1) ? add_optab : sub_optab, x, flag, x,
                            0, method_allow_widen);
  }
  if (result) {
    if (result != x)
      emit_move_insn(x, result);
    rtx seq = get_insns();
    end_sequence();
    emit_insns_before(seq, earliest);
    delete_insn(temp);
    if (init_insn)
      delete_insn(init_insn);
    r.next = insn_next(jump);
    delete_insn(jump);
    r.changed = 1;
  } else {
    end_sequence();
  }
  return true;
}

// ---- Loop exit-test duplication --------------------------------------------------------

namespace {

// The most insns and jumps an exit test may have to be copied.
constexpr int max_exit_test_insns = 20;

// The copied notes of a duplicated insn, with the registers of the exit
// test renamed.
// A null map renames nothing.
rtx copy_notes(rtx notes, cleared_table<rtx> *map) {
  if (notes == nullptr)
    return nullptr;
  rtx copy = copy_rtx(notes);
  if (map && copy)
    copy = replace_regs(copy, map->data(), static_cast<int>(map->size()), 1);
  return copy;
}

rtx copy_pattern(rtx pattern, cleared_table<rtx> *map) {
  rtx copy = copy_rtx(pattern);
  if (map)
    copy = replace_regs(copy, map->data(), static_cast<int>(map->size()), 1);
  return copy;
}

} // namespace

int duplicate_loop_exit_test(rtx loop_start, cleared_table<rtx> &rename) {
  rtx entry = next_nonnote_insn(loop_start);
  rtx entry_label = jump_label_of(entry);
  if (entry_label == nullptr)
    return 0;
  rtx exitcode = insn_next(entry_label);
  rtx lastexit = nullptr;
  int count = 0;
  for (rtx insn = exitcode; insn; insn = insn_next(insn)) {
    switch (insn->code) {
    case CODE_LABEL:
    case CALL_INSN:
      return 0;
    case NOTE:
      switch (note_line_or_kind(insn)) {
      case NOTE_INSN_LOOP_END:
        lastexit = insn;
        break;
      case NOTE_INSN_LOOP_BEG:
      case NOTE_INSN_BLOCK_BEG:
      case NOTE_INSN_BLOCK_END:
      case NOTE_INSN_LOOP_CONT:
        return 0;
      default:
        break;
      }
      break;
    case INSN:
    case JUMP_INSN:
      if (++count > max_exit_test_insns || find_reg_note(insn, REG_RETVAL, nullptr) ||
          find_reg_note(insn, REG_LIBCALL, nullptr))
        return 0;
      break;
    default:
      break;
    }
    if (lastexit)
      break;
  }
  if (lastexit == nullptr)
    return 0;

  // Pseudos that live only inside the exit test get new ones in the copy.
  cleared_table<rtx> *map = nullptr;
  int nregs = max_reg_num();
  for (rtx insn = exitcode; insn != lastexit; insn = insn_next(insn)) {
    if (insn->code != INSN)
      continue;
    rtx set = single_set(insn);
    if (set == nullptr)
      continue;
    rtx reg = set_dest(set);
    if (reg->code == SUBREG)
      reg = subreg_reg(reg);
    if (reg->code != REG)
      continue;
    int regno = reg_number(reg);
    if (regno < first_pseudo_register || regno >= highest_regno_in_uid_map ||
        regno_first_uid[regno] != insn_uid(insn))
      continue;
    rtx p = insn_next(insn);
    while (p != lastexit && insn_uid(p) != regno_last_uid[regno])
      p = insn_next(p);
    if (p == lastexit)
      continue;
    set_reg_loop_exit_test(reg, true);
    if (map == nullptr) {
      map = &rename;
      map->reset(static_cast<size_t>(nregs));
    }
    (*map)[static_cast<size_t>(regno)] = gen_reg_rtx(get_mode(reg));
  }

  rtx copy = nullptr;
  for (rtx insn = exitcode; insn != lastexit; insn = insn_next(insn)) {
    switch (insn->code) {
    case BARRIER:
      copy = emit_barrier_before(loop_start);
      break;
    case NOTE:
      if (note_line_or_kind(insn) >= 0) {
        copy = emit_note_before(note_line_or_kind(insn), loop_start);
        note_source_file(copy) = note_source_file(insn);
      }
      break;
    case INSN: {
      copy = emit_insn_before(copy_pattern(insn_pattern(insn), map), loop_start);
      mark_jump_label(insn_pattern(copy), copy, 0);
      rtx notes = nullptr;
      for (rtx link = insn_reg_note_list(insn); link; link = xexp(link, 1))
        if (get_reg_note_kind(link) != REG_LABEL) {
          // An insn_list note names an insn, which is not copied.
          rtx datum = xexp(link, 0);
          if (link->code == EXPR_LIST && datum)
            datum = copy_rtx(datum);
          notes = gen_rtx(link->code, VOIDmode, datum, notes);
          put_reg_note_kind(notes, get_reg_note_kind(link));
        }
      if (notes && map)
        notes = replace_regs(notes, map->data(), static_cast<int>(map->size()), 1);
      // mark_jump_label may have made REG_LABEL notes of its own.
      if (notes) {
        rtx tail = notes;
        while (xexp(tail, 1))
          tail = xexp(tail, 1);
        xexp(tail, 1) = insn_reg_note_list(copy);
        insn_reg_note_list(copy) = notes;
      }
      break;
    }
    case JUMP_INSN: {
      copy = emit_jump_insn_before(copy_pattern(insn_pattern(insn), map), loop_start);
      mark_jump_label(insn_pattern(copy), copy, 0);
      insn_reg_note_list(copy) = copy_notes(insn_reg_note_list(insn), map);
      rtx label = jump_label_of(copy);
      if (label && simplejump_p(copy))
        push_on_jump_chain(insn_uid(label), copy);
      break;
    }
    default:
      break;
    }
  }

  if (copy == nullptr || copy->code != BARRIER) {
    rtx label = get_label_after(lastexit);
    rtx jump = emit_jump_insn_before(gen_jump(label), loop_start);
    mark_jump_label(insn_pattern(jump), jump, 0);
    push_on_jump_chain(insn_uid(label), jump);
    emit_barrier_before(loop_start);
  }
  emit_note_before(NOTE_INSN_LOOP_VTOP, exitcode);
  delete_insn(next_nonnote_insn(loop_start));
  return 1;
}

// ---- Cross-jumping ------------------------------------------------------------------------

namespace {

rtx equal_or_equiv_note(rtx insn) {
  rtx note = find_reg_note(insn, REG_EQUAL, nullptr);
  return note ? note : find_reg_note(insn, REG_EQUIV, nullptr);
}

// Whether i1 and i2, whose patterns differ, set the same destination to
// sources that their notes say hold the same constant: then both sources
// become that constant, when the machine description accepts it.
bool match_through_constant_notes(rtx i1, rtx i2) {
  rtx n1 = equal_or_equiv_note(i1), n2 = equal_or_equiv_note(i2);
  if (n1 == nullptr || n2 == nullptr)
    return false;
  rtx d1 = xexp(n1, 0), d2 = xexp(n2, 0);
  if (!constant_p(d1) || !rtx_equal_p(d1, d2))
    return false;
  rtx s1 = single_set(i1), s2 = single_set(i2);
  if (s1 == nullptr || s2 == nullptr || !rtx_renumbered_equal_p(set_dest(s1), set_dest(s2)))
    return false;
  validate_change(i1, &set_src(s1), copy_rtx(d1), 1);
  validate_change(i2, &set_src(s2), copy_rtx(d2), 1);
  if (!rtx_renumbered_equal_p(insn_pattern(i1), insn_pattern(i2))) {
    cancel_changes(0);
    return false;
  }
  if (apply_change_group() == 0)
    return false;
  ++cross_jump_generation;
  return true;
}

// The longest run of equal insns ending before e1 and before e2, when it
// counts at least minimum insns other than uses and clobbers: f1 and f2 get
// its first insn on each side, else null.
void find_cross_jump(rtx e1, rtx e2, int minimum, rtx *f1, rtx *f2) {
  *f1 = *f2 = nullptr;
  rtx last1 = nullptr, last2 = nullptr;
  rtx i1 = e1, i2 = e2;
  bool lose = false;
  for (;;) {
    i1 = prev_nonnote_insn(i1);
    i2 = prev_nonnote_insn(i2);
    while (i2 && i2->code == CODE_LABEL)
      i2 = prev_nonnote_insn(i2);
    if (i1 == nullptr || i2 == e1 || i1 == e2)
      break;
    if (i1->code == CODE_LABEL) {
      --minimum;
      break;
    }
    if (i2 == nullptr || i1->code != i2->code)
      break;
    if (i1->code != INSN && i1->code != JUMP_INSN && i1->code != CALL_INSN)
      break;
    rtx p1 = insn_pattern(i1), p2 = insn_pattern(i2);
    if (i1->code == CALL_INSN && !rtx_equal_p(insn_call_usage_list(i1), insn_call_usage_list(i2)))
      lose = true;
    bool match = !lose && p1->code == p2->code && rtx_renumbered_equal_p(p1, p2);
    if (!match && !lose && p1->code == p2->code)
      match = match_through_constant_notes(i1, i2);
    if (!match) {
      rtx label = i1->code == JUMP_INSN ? jump_label_of(i1) : nullptr;
      if (label && prev_real_insn(label) == e1)
        --minimum;
      break;
    }
    if (p1->code != USE && p1->code != CLOBBER) {
      last1 = i1;
      last2 = i2;
      --minimum;
    }
  }
  if (minimum <= 0 && last1 != nullptr && last1 != e1) {
    *f1 = last1;
    *f2 = last2;
  }
}

bool datum_of_equal_note_p(rtx insn, rtx datum) {
  for (rtx link = insn_reg_note_list(insn); link; link = xexp(link, 1))
    if ((get_reg_note_kind(link) == REG_EQUAL || get_reg_note_kind(link) == REG_EQUIV) &&
        rtx_equal_p(xexp(link, 0), datum))
      return true;
  return false;
}

// Sends jump to a label before newlpos and deletes the copy from newjpos
// up to the jump.
void do_cross_jump(rtx jump, rtx newjpos, rtx newlpos) {
  rtx label = get_label_before(newlpos);
  if (insn_pattern(jump)->code == RETURN) {
    delete_from_jump_chain(jump);
    insn_pattern(jump) = gen_jump(label);
    insn_recognized_code(jump) = -1;
    insn_jump_target_label(jump) = label;
    ++code_label_use_count(label);
    push_on_jump_chain(insn_uid(label), jump);
  } else {
    redirect_jump(jump, label);
  }
  while (newjpos != jump) {
    // Notes that the deleted copy does not back up do not hold for both.
    rtx next_link;
    for (rtx link = insn_reg_note_list(newlpos); link; link = next_link) {
      next_link = xexp(link, 1);
      if ((get_reg_note_kind(link) == REG_EQUAL || get_reg_note_kind(link) == REG_EQUIV) &&
          !datum_of_equal_note_p(newjpos, xexp(link, 0)))
        remove_note(newlpos, link);
    }
    rtx next = next_real_insn(newjpos);
    delete_insn(newjpos);
    newjpos = next;
    newlpos = next_real_insn(newlpos);
  }
}

// The other jumps of a chain (the jumps to one label, or the returns) that
// find_cross_jump has to try for a jump, without walking the whole chain.
//
// find_cross_jump(e1, e2, 2) gives a result or changes anything only when the
// insns just before e1 and e2 match (equal, or made equal by their constant
// notes); and when the insn before that on e1's side is an insn or a call
// (neither a label that ends the run nor a jump whose label may lower the
// minimum), only when the second pair matches too.  Equal insns hash alike
// (rtx_renumbered_hash), as do insns whose constant notes could make them
// equal (constant_note_key), so each chain is indexed by those hashes of the
// first one or two insns before each of its jumps: the jumps outside the
// buckets of e1's keys would give no result and change nothing.  The
// candidates are tried in chain order, as the walk of the whole chain would.
constexpr size_t cross_jump_index_threshold = 16;

uint64_t key_step(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

// The hash of insn for a direct match with another: equal insns have
// the same code and patterns equal after allocation.
uint64_t insn_match_key(rtx insn) {
  return key_step(static_cast<uint64_t>(insn->code), rtx_renumbered_hash(insn_pattern(insn)));
}

// Whether match_through_constant_notes could find insn equal to another,
// and then a key that both have: same code, same pattern code and
// rtx_equal_p constants in their notes (same code, mode and value).
bool constant_note_key(rtx insn, uint64_t *key) {
  rtx note = equal_or_equiv_note(insn);
  if (note == nullptr || !constant_p(xexp(note, 0)))
    return false;
  rtx datum = xexp(note, 0);
  uint64_t h = key_step(0x4e, static_cast<uint64_t>(insn->code));
  h = key_step(h, static_cast<uint64_t>(insn_pattern(insn)->code));
  h = key_step(h, static_cast<uint64_t>(datum->code));
  h = key_step(h, static_cast<uint64_t>(datum->mode));
  if (datum->code == CONST_INT)
    h = key_step(h, static_cast<uint64_t>(intval(datum)));
  *key = h;
  return true;
}

// The insn before x as find_cross_jump steps back on the side of its
// second jump (labels are passed over).
rtx prev_insn_skipping_labels(rtx x) {
  x = prev_nonnote_insn(x);
  while (x && x->code == CODE_LABEL)
    x = prev_nonnote_insn(x);
  return x;
}

// The positions of a chain's jumps by key, laid flat: the keys are gathered
// with their positions, sorted, and each distinct key gets a slot of an
// open-addressed table naming its run of positions in one array.  A lookup
// reads one slot and one run, where a map of vectors would read a bucket, a
// node and a vector of its own, all far apart once the chain is long.
//
// Each position also keeps the key it was added under and its run: a jump
// looks up the keys of the insns before it, which are mostly the keys its own
// position was added under, and the walk meets the jumps in chain order, so
// that lookup reads the position's record, next to the last one read,
// instead of a slot anywhere in the table.
class position_lists {
public:
  void clear() {
    pending_.clear();
    slots_.clear();
    positions_.clear();
    own_.clear();
    mask_ = 0;
  }
  // Adds pos under key; seal makes the additions visible to append_to.
  void add(uint64_t key, int pos) { pending_.push_back({key, pos}); }
  void seal();
  // Appends the positions added under key, in the order they were added;
  // pos, the position of the jump that asks (-1: none), only makes it
  // quicker.
  void append_to(uint64_t key, int pos, std::vector<int> &out) const;

private:
  struct entry {
    uint64_t key;
    int pos;
  };
  struct slot {
    uint64_t key;
    uint32_t begin; // the run of positions_
    uint32_t count; // 0 for an empty slot
  };
  void append_run(const slot &run, std::vector<int> &out) const {
    const int *first = positions_.data() + run.begin;
    out.insert(out.end(), first, first + run.count);
  }
  size_t home(uint64_t key) const {
    return static_cast<size_t>((key * 0x9e3779b97f4a7c15ULL) >> 32) & mask_;
  }
  std::vector<entry> pending_;
  std::vector<slot> slots_;
  std::vector<int> positions_;
  std::vector<slot> own_; // by position: its key and run (count 0: none)
  size_t mask_ = 0;
};

void position_lists::seal() {
  // Positions are added in increasing order, so sorting by key then
  // position keeps each run in the order of addition.
  std::sort(pending_.begin(), pending_.end(), [](const entry &a, const entry &b) {
    return a.key != b.key ? a.key < b.key : a.pos < b.pos;
  });
  size_t size = 16;
  while (size < pending_.size() + pending_.size() / 2)
    size *= 2;
  slots_.assign(size, slot{0, 0, 0});
  mask_ = size - 1;
  positions_.clear();
  positions_.reserve(pending_.size());
  own_.clear();
  for (size_t i = 0; i < pending_.size();) {
    uint64_t key = pending_[i].key;
    size_t first = i;
    uint32_t begin = static_cast<uint32_t>(positions_.size());
    for (; i < pending_.size() && pending_[i].key == key; ++i)
      positions_.push_back(pending_[i].pos);
    slot run{key, begin, static_cast<uint32_t>(positions_.size()) - begin};
    size_t at = home(key);
    while (slots_[at].count != 0)
      at = (at + 1) & mask_;
    slots_[at] = run;
    for (size_t j = first; j < i; ++j) {
      size_t pos = static_cast<size_t>(pending_[j].pos);
      if (pos >= own_.size())
        own_.resize(pos + 1, slot{0, 0, 0});
      own_[pos] = run;
    }
  }
  pending_.clear();
  pending_.shrink_to_fit();
}

void position_lists::append_to(uint64_t key, int pos, std::vector<int> &out) const {
  if (pos >= 0 && static_cast<size_t>(pos) < own_.size()) {
    const slot &own = own_[static_cast<size_t>(pos)];
    if (own.count != 0 && own.key == key) {
      append_run(own, out);
      return;
    }
  }
  if (slots_.empty())
    return;
  for (size_t at = home(key); slots_[at].count != 0; at = (at + 1) & mask_)
    if (slots_[at].key == key) {
      append_run(slots_[at], out);
      return;
    }
}

struct cross_jump_index {
  uint64_t generation = 0;
  std::vector<rtx> members;   // the chain, in order
  std::vector<int> member_at; // by uid: the position of a member (-1: none)
  position_lists first;       // by the key of the insn before the jump
  position_lists first_two;   // by the keys of the two insns before it
  position_lists first_note;  // by the constant-note key of the insn before it
  position_lists second_note; // by the first's key and the second's note key
};

std::unordered_map<int, cross_jump_index> cross_jump_indexes;

void drop_cross_jump_indexes() {
  cross_jump_indexes.clear();
  ++cross_jump_generation;
}

void build_cross_jump_index(cross_jump_index &x, int chain) {
  x.members.clear();
  x.member_at.clear();
  x.first.clear();
  x.first_two.clear();
  x.first_note.clear();
  x.second_note.clear();
  x.generation = cross_jump_generation;
  for (rtx other = jump_chain[chain]; other; other = jump_chain[insn_uid(other)]) {
    int pos = static_cast<int>(x.members.size());
    x.members.push_back(other);
    size_t uid = static_cast<size_t>(insn_uid(other));
    if (uid >= x.member_at.size())
      x.member_at.resize(uid + uid / 4 + 64, -1);
    x.member_at[uid] = pos;
    // find_cross_jump matches nothing when this is not an insn, a jump or a
    // call.
    rtx a = prev_insn_skipping_labels(other);
    if (a == nullptr || !real_insn_code_p(a->code))
      continue;
    uint64_t h1 = insn_match_key(a), note;
    x.first.add(h1, pos);
    if (constant_note_key(a, &note))
      x.first_note.add(note, pos);
    rtx b = prev_insn_skipping_labels(a);
    if (b == nullptr || !real_insn_code_p(b->code))
      continue;
    x.first_two.add(key_step(h1, insn_match_key(b)), pos);
    if (constant_note_key(b, &note))
      x.second_note.add(key_step(h1, note), pos);
  }
  x.first.seal();
  x.first_two.seal();
  x.first_note.seal();
  x.second_note.seal();
}

// The position of jump in the chain at index, or -1.
int member_position(const cross_jump_index &index, rtx jump) {
  size_t uid = static_cast<size_t>(insn_uid(jump));
  if (uid >= index.member_at.size())
    return -1;
  int pos = index.member_at[uid];
  return pos >= 0 && index.members[static_cast<size_t>(pos)] == jump ? pos : -1;
}

// Whether the chain is long enough for an index to pay.
bool long_chain_p(int chain) {
  size_t n = 0;
  for (rtx other = jump_chain[chain]; other && n < cross_jump_index_threshold;
       other = jump_chain[insn_uid(other)])
    ++n;
  return n >= cross_jump_index_threshold;
}

// The first jump of the chain at index, in chain order, that find_cross_jump
// merges jump with: f1 and f2 get its result.  wanted says which other
// jumps of the chain are candidates at all.
template <typename Wanted>
void cross_jump_in_chain(rtx jump, int chain, Wanted wanted, rtx *f1, rtx *f2) {
  *f1 = *f2 = nullptr;
  auto walk_from = [&](rtx other) {
    for (; other; other = jump_chain[insn_uid(other)]) {
      if (other == jump || !wanted(other))
        continue;
      find_cross_jump(jump, other, 2, f1, f2);
      if (*f1)
        return;
    }
  };
  if (!long_chain_p(chain)) {
    walk_from(jump_chain[chain]);
    return;
  }

  rtx a = prev_nonnote_insn(jump);
  if (a == nullptr || !real_insn_code_p(a->code))
    return;
  cross_jump_index &index = cross_jump_indexes[chain];
  if (index.generation != cross_jump_generation || index.members.empty())
    build_cross_jump_index(index, chain);

  std::vector<int> positions;
  int own = member_position(index, jump);
  uint64_t h1 = insn_match_key(a), note;
  if (constant_note_key(a, &note))
    index.first_note.append_to(note, own, positions);
  rtx b = prev_nonnote_insn(a);
  if (b && (b->code == INSN || b->code == CALL_INSN)) {
    index.first_two.append_to(key_step(h1, insn_match_key(b)), own, positions);
    if (constant_note_key(b, &note))
      index.second_note.append_to(key_step(h1, note), own, positions);
  } else {
    index.first.append_to(h1, own, positions);
  }
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());

  uint64_t generation = cross_jump_generation;
  for (int pos : positions) {
    rtx other = index.members[static_cast<size_t>(pos)];
    if (other == jump || !wanted(other))
      continue;
    find_cross_jump(jump, other, 2, f1, f2);
    if (*f1)
      return;
    // Constant notes made a pair equal: the keys no longer hold, and the
    // rest of the chain is walked whole.
    if (cross_jump_generation != generation) {
      walk_from(jump_chain[insn_uid(other)]);
      return;
    }
  }
}

} // namespace

void jump_cross_jump(jump_rewrite &r) {
  if (!r.cross_jump)
    return;
  // The rewrites before this one may have changed the chain.
  if (r.changed)
    ++cross_jump_generation;
  rtx jump = r.insn;
  rtx label = jump_label_of(jump);
  rtx f1 = nullptr, f2 = nullptr;

  if (r.condjump && label) {
    rtx partner = prev_real_insn(label);
    if (partner && jump_back_p(partner, jump)) {
      find_cross_jump(jump, partner, 2, &f1, &f2);
      if (f1) {
        do_cross_jump(jump, f1, f2);
        rtx nlabel = jump_label_of(jump);
        set_src(insn_pattern(jump)) = gen_rtx(LABEL_REF, VOIDmode, nlabel);
        insn_recognized_code(jump) = -1;
        emit_barrier_after(jump);
        push_on_jump_chain(insn_uid(nlabel), jump);
        r.changed = 1;
        r.next = jump;
        return;
      }
    }
  }

  if (simplejump_p(jump) && label) {
    find_cross_jump(jump, label, 1, &f1, &f2);
    if (f1 == nullptr && insn_uid(label) < start_max_uid && insn_uid(label) < max_jump_chain)
      cross_jump_in_chain(
          jump, insn_uid(label),
          [label](rtx other) { return jump_label_of(other) == label && !insn_deleted(other); }, &f1,
          &f2);
    if (f1) {
      do_cross_jump(jump, f1, f2);
      r.changed = 1;
      r.next = jump;
    }
    return;
  }

  if (insn_pattern(jump)->code == RETURN) {
    cross_jump_in_chain(
        jump, 0,
        [](rtx other) { return !insn_deleted(other) && insn_pattern(other)->code == RETURN; }, &f1,
        &f2);
    if (f1) {
      do_cross_jump(jump, f1, f2);
      r.changed = 1;
      r.next = jump;
    }
  }
}

// ---- Jump threading --------------------------------------------------------------------

namespace {

// Per call of thread_jumps.
std::vector<char> modified_regs;
int modified_mem;
std::vector<int> same_regs;
int num_same_regs;
// The entries of modified_regs and same_regs that one branch set: the next
// branch clears only these, not both whole tables.
std::vector<int> touched_modified;
std::vector<int> touched_same;

void reset_thread_state() {
  modified_regs.clear();
  same_regs.clear();
  touched_modified.clear();
  touched_same.clear();
  modified_mem = 0;
  num_same_regs = 0;
}
state_reset_registration reset_thread(state_scope::translation_unit, reset_thread_state,
                                      "jump threading");

void mark_register(int regno) {
  if (regno >= 0 && regno < static_cast<int>(modified_regs.size()) &&
      modified_regs[static_cast<size_t>(regno)] == 0) {
    modified_regs[static_cast<size_t>(regno)] = 1;
    touched_modified.push_back(regno);
  }
}

void mark_modified_reg(rtx dest, rtx) {
  if (dest->code == SUBREG)
    dest = subreg_reg(dest);
  if (dest->code == MEM)
    modified_mem = 1;
  if (dest->code != REG)
    return;
  int regno = reg_number(dest);
  if (regno >= first_pseudo_register) {
    mark_register(regno);
    return;
  }
  int count = hard_reg_count_for_mode(regno, get_mode(dest));
  for (int i = 0; i < count; i++)
    mark_register(regno + i);
}

bool reg_modified_p(int regno) {
  return regno >= static_cast<int>(modified_regs.size()) ||
         modified_regs[static_cast<size_t>(regno)] != 0;
}

bool rtx_equal_for_thread_p(rtx x, rtx y, rtx yinsn);

int thread_equal_step(rtx x, rtx y, void *yinsn) {
  return rtx_equal_for_thread_p(x, y, static_cast<rtx>(yinsn));
}

// Whether x, on the side of the first branch, and y, on the side of the
// second (in yinsn), can be taken to hold the same value.
bool rtx_equal_for_thread_p(rtx x, rtx y, rtx yinsn) {
  if (x->code != y->code || get_mode(x) != get_mode(y))
    return false;
  rtx_code code = x->code;
  // The codes below are never compared by operand class, so the walk's
  // operand-class step may come after them.
  switch (code) {
  case REG: {
    int xr = reg_number(x), yr = reg_number(y);
    if (xr == yr && !reg_modified_p(xr))
      return true;
    if (reg_user_variable(x) || reg_user_variable(y) || xr < first_pseudo_register ||
        yr < first_pseudo_register)
      return false;
    if (xr >= static_cast<int>(same_regs.size()))
      return false;
    int &pair = same_regs[static_cast<size_t>(xr)];
    if (pair == -1) {
      pair = yr;
      touched_same.push_back(xr);
      num_same_regs++;
      // The pairing holds only when y's value is not wanted past yinsn.
      return yr < highest_regno_in_uid_map && regno_last_uid[yr] == insn_uid(yinsn);
    }
    return pair == yr;
  }
  case MEM:
    if (modified_mem || mem_volatile(x) || mem_volatile(y))
      return false;
    return rtx_equal_for_thread_p(xexp(x, 0), xexp(y, 0), yinsn);
  case ASM_INPUT:
    if (x->v_flag || y->v_flag)
      return false;
    break;
  case SET: {
    rtx xd = set_dest(x), yd = set_dest(y);
    if (xd->code == REG && yd->code == REG) {
      int xr = reg_number(xd), yr = reg_number(yd);
      if (xr < static_cast<int>(same_regs.size()) && same_regs[static_cast<size_t>(xr)] == yr) {
        same_regs[static_cast<size_t>(xr)] = -1;
        num_same_regs--;
      } else if (xr != yr) {
        return false;
      }
    } else if (!rtx_equal_for_thread_p(xd, yd, yinsn)) {
      return false;
    }
    return rtx_equal_for_thread_p(set_src(x), set_src(y), yinsn);
  }
  case LABEL_REF:
    return label_ref_label(x) == label_ref_label(y);
  case SYMBOL_REF:
    return symbol_ref_name(x) == symbol_ref_name(y);
  default:
    break;
  }

  rtx_equal_policy policy = {thread_equal_step, yinsn, true, true, false, false};
  return rtx_equal_walk(x, y, policy) != 0;
}

// The condition under which a conditional jump's pattern jumps; its
// operands through op0 and op1.
rtx_code taken_condition(rtx jump, rtx *op0, rtx *op1) {
  rtx src = set_src(insn_pattern(jump));
  rtx cond = xexp(src, 0);
  *op0 = xexp(cond, 0);
  *op1 = xexp(cond, 1);
  return xexp(src, 1) == pc_rtx ? reverse_condition(cond->code) : cond->code;
}

// The second branch that B1's target leads to, marking what the way there
// may change; null when there is none.
rtx find_second_branch(rtx label) {
  std::vector<rtx> followed;
  rtx b2 = insn_next(label);
  while (b2) {
    rtx_code c = b2->code;
    if (c == CODE_LABEL)
      return b2;
    if (c == JUMP_INSN) {
      rtx target = jump_label_of(b2);
      if (!simplejump_p(b2) || target == nullptr || code_label_use_count(target) != 1)
        return b2;
      // A cycle of jumps to labels of one use each is an endless loop.
      for (rtx seen : followed)
        if (seen == target)
          return nullptr;
      followed.push_back(target);
      b2 = insn_next(target);
      continue;
    }
    if (c == CALL_INSN) {
      modified_mem = 1;
      for (int i = 0; i < hard_register_count; i++)
        if (call_used_regs[i] && !fixed_regs[i] && i != stack_pointer_regnum &&
            i != frame_pointer_regnum && i != arg_pointer_regnum)
          mark_register(i);
    }
    if (c == INSN || c == CALL_INSN)
      note_stores(insn_pattern(b2), mark_modified_reg);
    b2 = insn_next(b2);
  }
  return nullptr;
}

// Back to no register modified and none paired, clearing only what the
// last branch set.
void clear_thread_marks() {
  for (int regno : touched_modified)
    modified_regs[static_cast<size_t>(regno)] = 0;
  touched_modified.clear();
  for (int regno : touched_same)
    same_regs[static_cast<size_t>(regno)] = -1;
  touched_same.clear();
  modified_mem = 0;
  num_same_regs = 0;
}

bool float_condition_p(rtx op) {
  return get_mode_class(get_mode(op)) == float_class;
}

} // namespace

void thread_jumps(rtx f, int max_reg, int flag_before_loop) {
  size_t n = static_cast<size_t>(max_reg > 0 ? max_reg : 1);
  modified_regs.assign(n, 0);
  same_regs.assign(n, -1);
  touched_modified.clear();
  touched_same.clear();
  int changed = 1;
  while (changed) {
    changed = 0;
    for (rtx b1 = f; b1; b1 = insn_next(b1)) {
      if (b1->code != JUMP_INSN || !condjump_p(b1) || simplejump_p(b1) ||
          jump_label_of(b1) == nullptr)
        continue;
      clear_thread_marks();

      rtx label = jump_label_of(b1);
      rtx b2 = find_second_branch(label);
      if (b2 == nullptr || b2 == b1 || b2->code != JUMP_INSN || !condjump_p(b2) || simplejump_p(b2))
        continue;
      rtx op0_1, op1_1, op0_2, op1_2;
      rtx_code code1 = taken_condition(b1, &op0_1, &op1_1);
      rtx_code code2 = taken_condition(b2, &op0_2, &op1_2);
      // Reversing a floating comparison does not give its negation.
      if (float_condition_p(op0_1) || float_condition_p(op0_2))
        continue;
      if (!rtx_equal_for_thread_p(op0_1, op0_2, b2) || !rtx_equal_for_thread_p(op1_1, op1_2, b2) ||
          !(comparison_dominates_p(code1, code2) ||
            comparison_dominates_p(code1, reverse_condition(code2))))
        continue;

      rtx t1 = prev_nonnote_insn(b1), t2 = prev_nonnote_insn(b2);
      while (t1 && t2) {
        if (t2 == label) {
          if (num_same_regs != 0)
            break;
          rtx new_label =
              comparison_dominates_p(code1, code2) ? jump_label_of(b2) : get_label_after(b2);
          if (new_label != jump_label_of(b1)) {
            rtx prev = new_label ? insn_previous(new_label) : nullptr;
            if (flag_before_loop && prev && prev->code == NOTE &&
                note_line_or_kind(prev) == NOTE_INSN_LOOP_BEG && insn_previous(prev)) {
              // Into a loop only through its start.
              new_label = gen_label_rtx();
              emit_label_after(new_label, insn_previous(prev));
            }
            changed |= redirect_jump(b1, new_label);
          }
          break;
        }
        if (t1->code != INSN || t2->code != INSN || recog_memoized(t1) != recog_memoized(t2) ||
            !rtx_equal_for_thread_p(insn_pattern(t1), insn_pattern(t2), t2))
          break;
        t1 = prev_nonnote_insn(t1);
        t2 = prev_nonnote_insn(t2);
      }
    }
  }
  modified_regs.clear();
  same_regs.clear();
  touched_modified.clear();
  touched_same.clear();
}
