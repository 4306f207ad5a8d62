// The insn chain: walkers, linking, emission primitives, line-number notes,
// splitting, sequences and the per-function emission state.
#include <cstdlib>
#include <cstring>

#include "base/flags.h"
#include "internal-error.h"
#include "rtl/emit-rtl.h"
#include "tree/storage.h"

// ---- State ---------------------------------------------------------------------

rtx first_insn;
rtx last_insn;
// The next uid to hand out. It starts at 1 so that uid 0 can mean a label that has not been placed
// yet, which is what emit_label tests.
int cur_insn_uid = 1;
int last_linenum;
const char *last_filename;
int no_line_numbers;
const char *emit_filename;
int emit_lineno;
tree sequence_rtl_expr;
// Innermost suspended chain first; the entry at the far end holds the function's outermost chain.
// Null means that insns are going straight into that chain.
sequence_stack_entry *sequence_stack;

static sequence_stack_entry *sequence_element_free_list;
// Cached "sequence" rtx, one per element count 0..4.
static rtx sequence_result[5];

static constexpr int initial_register_table_length = 172;

// One insn in the chain may carry a whole SEQUENCE as its pattern. The outer links then exist
// twice, in the holder and in the sequence's first or last element, and add_insn_after and
// add_insn_before keep both in step.
static bool sequence_holder_p(rtx insn) {
  return insn->code == INSN && insn_pattern(insn)->code == SEQUENCE;
}
static rtx sequence_first(rtx holder) {
  return xvecexp(insn_pattern(holder), 0, 0);
}
static rtx sequence_last(rtx holder) {
  rtx seq = insn_pattern(holder);
  return xvecexp(seq, 0, xveclen(seq, 0) - 1);
}
static bool real_insn_p(rtx insn) {
  return insn->code == INSN || insn->code == JUMP_INSN || insn->code == CALL_INSN;
}

// ---- Chain access ------------------------------------------------------------------

rtx get_insns() {
  return first_insn;
}
rtx get_last_insn() {
  return last_insn;
}

// Only a true tail is accepted, so the caller must clear the next link first, as delete_insn does
// when it removes the end of the chain.
void set_last_insn(rtx insn) {
  if (insn_next(insn) != nullptr)
    internal_error("set_last_insn: insn_next(insn) is not null");
  last_insn = insn;
}

rtx get_last_insn_anywhere() {
  if (last_insn)
    return last_insn;
  for (sequence_stack_entry *s = sequence_stack; s; s = s->next)
    if (s->saved_last_insn)
      return s->saved_last_insn;
  return nullptr;
}

// This is one more than the highest uid given out, so a table indexed by uid needs this many
// entries. Suppressed line notes use up numbers too.
int get_max_uid() {
  return cur_insn_uid;
}

void set_new_first_and_last_insn(rtx first, rtx last) {
  first_insn = first;
  last_insn = last;
}

// ---- Walkers ----------------------------------------------------------------------------

rtx next_insn(rtx insn) {
  // A null insn stays null. Stepping onto a SEQUENCE holder goes on into its first element, and
  // since the last element carries the holder's outer next link, repeated calls also come out at
  // the far side.
  if (insn) {
    insn = insn_next(insn);
    if (insn && sequence_holder_p(insn))
      insn = sequence_first(insn);
  }
  return insn;
}

rtx previous_insn(rtx insn) {
  if (insn) {
    insn = insn_previous(insn);
    if (insn && sequence_holder_p(insn))
      insn = sequence_last(insn);
  }
  return insn;
}

// Follows the outer chain only, so a SEQUENCE holder is returned whole. The starting insn is never
// the answer, and null means the chain ran out.
rtx next_nonnote_insn(rtx insn) {
  while (insn) {
    insn = insn_next(insn);
    if (insn == nullptr || insn->code != NOTE)
      break;
  }
  return insn;
}

rtx prev_nonnote_insn(rtx insn) {
  while (insn) {
    insn = insn_previous(insn);
    if (insn == nullptr || insn->code != NOTE)
      break;
  }
  return insn;
}

rtx next_real_insn(rtx insn) {
  while (insn) {
    insn = insn_next(insn);
    if (insn == nullptr || real_insn_p(insn))
      break;
  }
  return insn;
}

rtx prev_real_insn(rtx insn) {
  while (insn) {
    insn = insn_previous(insn);
    if (insn == nullptr || real_insn_p(insn))
      break;
  }
  return insn;
}

// Before reload a USE or CLOBBER counts as active like other real insns. Once reload_completed is
// set they are skipped, so the same walk can give a different answer before and after reload.
static bool active_insn_p(rtx insn) {
  if (!real_insn_p(insn))
    return false;
  if (!reload_completed)
    return true;
  rtx_code pc = insn_pattern(insn)->code;
  return pc != USE && pc != CLOBBER;
}

rtx next_active_insn(rtx insn) {
  while (insn) {
    insn = insn_next(insn);
    if (insn == nullptr || active_insn_p(insn))
      break;
  }
  return insn;
}

rtx prev_active_insn(rtx insn) {
  while (insn) {
    insn = insn_previous(insn);
    if (insn == nullptr || active_insn_p(insn))
      break;
  }
  return insn;
}

rtx next_label(rtx insn) {
  while (insn) {
    insn = insn_next(insn);
    if (insn == nullptr || insn->code == CODE_LABEL)
      break;
  }
  return insn;
}

rtx prev_label(rtx insn) {
  while (insn) {
    insn = insn_previous(insn);
    if (insn == nullptr || insn->code == CODE_LABEL)
      break;
  }
  return insn;
}

// ---- Making insns ---------------------------------------------------------------------------

static rtx make_raw(rtx_code code, rtx pattern) {
  rtx insn = rtx_alloc(code);
  insn_uid(insn) = cur_insn_uid++;
  insn_previous(insn) = nullptr;
  insn_next(insn) = nullptr;
  insn_pattern(insn) = pattern;
  insn_recognized_code(insn) = -1;
  insn_dependence_links(insn) = nullptr;
  insn_reg_note_list(insn) = nullptr;
  if (code != INSN)
    insn->fld[7].rt_rtx = nullptr;
  return insn;
}

rtx make_insn_raw(rtx pattern) {
  return make_raw(INSN, pattern);
}
rtx make_jump_insn_raw(rtx pattern) {
  return make_raw(JUMP_INSN, pattern);
}
rtx make_call_insn_raw(rtx pattern) {
  return make_raw(CALL_INSN, pattern);
}

// One field holds either a line number or a note kind. find_line_note takes zero and above for a
// line, so a kind must be negative not to be mistaken for one.
static rtx make_note_raw(const char *file, int line) {
  rtx note = rtx_alloc(NOTE);
  insn_uid(note) = cur_insn_uid++;
  insn_previous(note) = nullptr;
  insn_next(note) = nullptr;
  note_source_file(note) = file;
  note_line_or_kind(note) = line;
  return note;
}

static rtx make_barrier_raw() {
  rtx barrier = rtx_alloc(BARRIER);
  insn_uid(barrier) = cur_insn_uid++;
  insn_previous(barrier) = nullptr;
  insn_next(barrier) = nullptr;
  return barrier;
}

// ---- Linking ------------------------------------------------------------------------------

void add_insn(rtx insn) {
  insn_previous(insn) = last_insn;
  insn_next(insn) = nullptr;
  if (last_insn)
    insn_next(last_insn) = insn;
  if (first_insn == nullptr)
    first_insn = insn;
  last_insn = insn;
}

// Splices insn in behind after, which may sit in the current chain or be the tail of a suspended
// one.
void add_insn_after(rtx insn, rtx after) {
  rtx next = insn_next(after);
  if (optimize && insn_deleted(after))
    internal_error("add_insn_after: insertion after a deleted insn");

  insn_next(insn) = next;
  insn_previous(insn) = after;

  if (next) {
    insn_previous(next) = insn;
    // The first element of a held sequence repeats the holder's previous link. It has to change
    // too, or walking backward out of the sequence would miss the new insn.
    if (sequence_holder_p(next))
      insn_previous(sequence_first(next)) = insn;
  } else if (last_insn == after) {
    last_insn = insn;
  } else {
    // With no next insn and a different current tail, after must be the tail of a suspended chain.
    // That entry's saved tail has to move, or end_sequence would restore a last_insn that is no
    // longer last.
    sequence_stack_entry *s = sequence_stack;
    for (; s; s = s->next)
      if (after == s->saved_last_insn) {
        s->saved_last_insn = insn;
        break;
      }
    if (s == nullptr)
      internal_error("add_insn_after: s is null");
  }

  insn_next(after) = insn;
  if (sequence_holder_p(after))
    insn_next(sequence_last(after)) = insn;
}

void add_insn_before(rtx insn, rtx before) {
  rtx prev = insn_previous(before);
  if (optimize && insn_deleted(before))
    internal_error("add_insn_before: insertion before a deleted insn");

  insn_previous(insn) = prev;
  insn_next(insn) = before;

  if (prev) {
    insn_next(prev) = insn;
    if (sequence_holder_p(prev))
      insn_next(sequence_last(prev)) = insn;
  } else if (first_insn == before) {
    first_insn = insn;
  } else {
    sequence_stack_entry *s = sequence_stack;
    for (; s; s = s->next)
      if (before == s->saved_first_insn) {
        s->saved_first_insn = insn;
        break;
      }
    if (s == nullptr)
      internal_error("add_insn_before: s is null");
  }

  insn_previous(before) = insn;
  if (sequence_holder_p(before))
    insn_previous(sequence_first(before)) = insn;
}

// Cuts the current chain behind from, without marking the dropped insns deleted; null empties the
// chain.
void delete_insns_since(rtx from) {
  if (from == nullptr)
    first_insn = nullptr;
  else
    insn_next(from) = nullptr;
  last_insn = from;
}

void reorder_insns(rtx from, rtx to, rtx after) {
  rtx from_prev = insn_previous(from);
  rtx to_next = insn_next(to);
  if (from_prev)
    insn_next(from_prev) = to_next;
  if (to_next)
    insn_previous(to_next) = from_prev;
  if (last_insn == to)
    last_insn = from_prev;
  if (first_insn == from)
    first_insn = to_next;

  // Read only now, with the run already taken out: if after stood directly before from, its next
  // link has just changed.
  rtx after_next = insn_next(after);
  if (after_next)
    insn_previous(after_next) = to;
  insn_next(to) = after_next;
  insn_previous(from) = after;
  insn_next(after) = from;
  if (after == last_insn)
    last_insn = to;
}

rtx find_line_note(rtx insn) {
  if (no_line_numbers)
    return nullptr;
  for (; insn; insn = insn_previous(insn))
    if (insn->code == NOTE && note_line_or_kind(insn) >= 0)
      break;
  return insn;
}

// Both governing notes are looked up before the move, because the backward search depends on the
// old order. The result reads: after, a copy of from's line, the moved run, a copy of after's
// line, then what followed.
void reorder_insns_with_line_notes(rtx from, rtx to, rtx after) {
  rtx from_line = find_line_note(from);
  rtx after_line = find_line_note(after);
  reorder_insns(from, to, after);
  if (from_line == after_line)
    return;
  if (from_line)
    emit_line_note_after(note_source_file(from_line), note_line_or_kind(from_line), after);
  if (after_line)
    emit_line_note_after(note_source_file(after_line), note_line_or_kind(after_line), to);
}

// ---- Emission ---------------------------------------------------------------------------

// A sequence rtx whose elements have been linked: kept for gen_sequence.
static void park_sequence(rtx seq) {
  int n = xvec(seq, 0) ? xveclen(seq, 0) : 0;
  // Four elements is the most that is kept. The next gen_sequence of the same length may overwrite
  // this rtx, so a caller must not use a SEQUENCE again after emitting it.
  if (n <= 4)
    sequence_result[n] = seq;
}

static int sequence_length(rtx seq) {
  return xvec(seq, 0) ? xveclen(seq, 0) : 0;
}

// A SEQUENCE is taken apart and its existing insns are linked one by one; another pattern gets a
// new insn around it. An empty sequence returns the old tail.
rtx emit_insn(rtx pattern) {
  rtx last = last_insn;
  if (pattern->code == SEQUENCE) {
    for (int i = 0; i < sequence_length(pattern); i++) {
      last = xvecexp(pattern, 0, i);
      add_insn(last);
    }
    park_sequence(pattern);
    return last;
  }
  last = make_insn_raw(pattern);
  add_insn(last);
  return last;
}

rtx emit_insn_before(rtx pattern, rtx before) {
  rtx insn = before;
  if (pattern->code == SEQUENCE) {
    for (int i = 0; i < sequence_length(pattern); i++) {
      insn = xvecexp(pattern, 0, i);
      add_insn_before(insn, before);
    }
    park_sequence(pattern);
    return insn;
  }
  insn = make_insn_raw(pattern);
  add_insn_before(insn, before);
  return insn;
}

rtx emit_insn_after(rtx pattern, rtx after) {
  rtx insn = after;
  if (pattern->code == SEQUENCE) {
    for (int i = 0; i < sequence_length(pattern); i++) {
      insn = xvecexp(pattern, 0, i);
      add_insn_after(insn, after);
      // Moving the anchor along keeps the order; with a fixed anchor, a and b would come out as b
      // a.
      after = insn;
    }
    park_sequence(pattern);
    return insn;
  }
  insn = make_insn_raw(pattern);
  add_insn_after(insn, after);
  return insn;
}

rtx emit_jump_insn(rtx pattern) {
  if (pattern->code == SEQUENCE)
    return emit_insn(pattern);
  rtx insn = make_jump_insn_raw(pattern);
  add_insn(insn);
  return insn;
}

rtx emit_jump_insn_before(rtx pattern, rtx before) {
  if (pattern->code == SEQUENCE)
    return emit_insn_before(pattern, before);
  rtx insn = make_jump_insn_raw(pattern);
  add_insn_before(insn, before);
  return insn;
}

rtx emit_jump_insn_after(rtx pattern, rtx after) {
  if (pattern->code == SEQUENCE)
    return emit_insn_after(pattern, after);
  rtx insn = make_jump_insn_raw(pattern);
  add_insn_after(insn, after);
  return insn;
}

rtx emit_call_insn(rtx pattern) {
  if (pattern->code == SEQUENCE)
    return emit_insn(pattern);
  rtx insn = make_call_insn_raw(pattern);
  add_insn(insn);
  return insn;
}

rtx emit_call_insn_before(rtx pattern, rtx before) {
  if (pattern->code == SEQUENCE)
    return emit_insn_before(pattern, before);
  rtx insn = make_call_insn_raw(pattern);
  add_insn_before(insn, before);
  return insn;
}

// A uid of zero means the label has not been placed, so a second call adds nothing and the label
// is linked only once.
rtx emit_label(rtx label) {
  if (insn_uid(label) == 0) {
    insn_uid(label) = cur_insn_uid++;
    add_insn(label);
  }
  return label;
}

rtx emit_label_after(rtx label, rtx after) {
  if (insn_uid(label) == 0) {
    insn_uid(label) = cur_insn_uid++;
    add_insn_after(label, after);
  }
  return label;
}

rtx emit_barrier() {
  rtx barrier = make_barrier_raw();
  add_insn(barrier);
  return barrier;
}

rtx emit_barrier_before(rtx before) {
  rtx barrier = make_barrier_raw();
  add_insn_before(barrier, before);
  return barrier;
}

rtx emit_barrier_after(rtx after) {
  rtx barrier = make_barrier_raw();
  add_insn_after(barrier, after);
  return barrier;
}

rtx emit_note(const char *file, int line) {
  if (line > 0) {
    if (file && last_filename && std::strcmp(file, last_filename) == 0 && line == last_linenum)
      return nullptr;
    last_filename = file;
    last_linenum = line;
  }
  if (no_line_numbers && line > 0) {
    // The number the note would have had is still used up, so later insns get the same uids with
    // and without line numbers.
    cur_insn_uid++;
    return nullptr;
  }
  rtx note = make_note_raw(file, line);
  add_insn(note);
  return note;
}

rtx emit_line_note(const char *file, int line) {
  emit_filename = file;
  emit_lineno = line;
  return emit_note(file, line);
}

rtx emit_line_note_force(const char *file, int line) {
  last_linenum = -1;
  return emit_line_note(file, line);
}

void force_next_line_note() {
  last_linenum = -1;
}

rtx emit_note_before(int kind, rtx before) {
  rtx note = make_note_raw(nullptr, kind);
  add_insn_before(note, before);
  return note;
}

rtx emit_note_after(int kind, rtx after) {
  rtx note = make_note_raw(nullptr, kind);
  add_insn_after(note, after);
  return note;
}

rtx emit_line_note_after(const char *file, int line, rtx after) {
  if (no_line_numbers && line > 0) {
    cur_insn_uid++;
    return nullptr;
  }
  rtx note = make_note_raw(file, line);
  add_insn_after(note, after);
  return note;
}

rtx emit_insns(rtx chain) {
  rtx last = nullptr;
  while (chain) {
    // add_insn clears the next link, so it has to be read before.
    rtx next = insn_next(chain);
    add_insn(chain);
    last = chain;
    chain = next;
  }
  return last;
}

// Joins a ready-made chain without walking it. last must be the true end reached from first, as
// its next link is left as it is.
rtx emit_insn_chain(rtx first, rtx last) {
  if (first == nullptr)
    return nullptr;
  insn_previous(first) = last_insn;
  if (last_insn)
    insn_next(last_insn) = first;
  else
    first_insn = first;
  last_insn = last;
  return last;
}

rtx emit_insns_before(rtx chain, rtx before) {
  rtx last = nullptr;
  while (chain) {
    rtx next = insn_next(chain);
    add_insn_before(chain, before);
    last = chain;
    chain = next;
  }
  return last;
}

rtx emit_insns_after(rtx first, rtx after) {
  if (after == nullptr)
    internal_error("emit_insns_after: after is null");
  if (first == nullptr)
    return nullptr;
  rtx last = first;
  while (insn_next(last))
    last = insn_next(last);
  rtx after_after = insn_next(after);
  insn_next(last) = after_after;
  if (after_after)
    insn_previous(after_after) = last;
  insn_next(after) = first;
  insn_previous(first) = after;
  if (after == last_insn)
    last_insn = last;
  return last;
}

rtx emit_insn_after_with_line_notes(rtx pattern, rtx after, rtx from) {
  rtx from_line = find_line_note(from);
  rtx after_line = find_line_note(after);
  rtx insn = emit_insn_after(pattern, after);
  if (from_line)
    emit_line_note_after(note_source_file(from_line), note_line_or_kind(from_line), after);
  if (after_line)
    emit_line_note_after(note_source_file(after_line), note_line_or_kind(after_line), insn);
  return insn;
}

rtx_code classify_insn(rtx x) {
  if (x->code == CODE_LABEL)
    return CODE_LABEL;
  if (x->code == CALL)
    return CALL_INSN;
  if (x->code == RETURN)
    return JUMP_INSN;
  if (x->code == SET) {
    if (set_dest(x) == pc_rtx)
      return JUMP_INSN;
    if (set_src(x)->code == CALL)
      return CALL_INSN;
    return INSN;
  }
  if (x->code == PARALLEL) {
    // Elements are tried from the last to the first and the first match wins, so a parallel with a
    // jump at 0 and a call at 1 is a call.
    for (int j = xveclen(x, 0) - 1; j >= 0; j--) {
      rtx e = xvecexp(x, 0, j);
      if (e->code == CALL)
        return CALL_INSN;
      if (e->code == SET && set_dest(e) == pc_rtx)
        return JUMP_INSN;
      if (e->code == SET && set_src(e)->code == CALL)
        return CALL_INSN;
    }
  }
  return INSN;
}

rtx emit(rtx x) {
  switch (classify_insn(x)) {
  case CODE_LABEL:
    return emit_label(x);
  case INSN:
    return emit_insn(x);
  case JUMP_INSN: {
    rtx insn = emit_jump_insn(x);
    // Control cannot pass an unconditional jump or a return, so a barrier must follow. The
    // barrier, not the jump, is then the result.
    if (simplejump_p(insn) || x->code == RETURN)
      return emit_barrier();
    return insn;
  }
  case CALL_INSN:
    return emit_call_insn(x);
  default:
    internal_error("emit: unhandled classify_insn(x)");
  }
}

// Offers trial to splitter until nothing more can be split. Null means no split; a SEQUENCE
// replaces the insn and its pieces are offered again; another pattern is stored in place and tried
// again. A nonzero last asks for the final resulting insn, zero for the first.
rtx split_insn_by(rtx (*splitter)(rtx pattern, rtx insn), rtx pat, rtx trial, int last) {
  rtx before = insn_previous(trial);
  rtx after = insn_next(trial);
  bool has_barrier = false;
  // Deleting trial also removes a barrier that follows it, so the barrier is remembered for
  // emitting again and after is moved to the insn beyond it.
  if (after && after->code == BARRIER) {
    has_barrier = true;
    after = insn_next(after);
  }

  rtx seq = splitter(pat, trial);
  if (seq == nullptr)
    return trial;

  if (seq->code == SEQUENCE) {
    // New jumps get the old target and are counted before trial is deleted. Otherwise deleting
    // trial could bring the label's use count to zero and delete the label.
    if (trial->code == JUMP_INSN) {
      rtx label = insn_jump_target_label(trial);
      for (int i = sequence_length(seq) - 1; i >= 0; i--) {
        rtx e = xvecexp(seq, 0, i);
        if (e->code == JUMP_INSN) {
          insn_jump_target_label(e) = label;
          if (label)
            code_label_use_count(label)++;
        }
      }
    }
    // trial needs a predecessor here, as the new insns are placed behind it.
    rtx tem = emit_insn_after(seq, before);
    delete_insn(trial);
    if (has_barrier)
      emit_barrier_after(tem);
    // The loop can step on from an insn that the inner call deleted, because delete_insn leaves
    // that insn's own next link in place. Without optimize, deleted insns stay linked, hence the
    // test.
    for (tem = insn_next(before); tem != after; tem = insn_next(tem))
      if (!insn_deleted(tem) && real_insn_p(tem))
        split_insn_by(splitter, insn_pattern(tem), tem, 1);
  } else {
    // Without this test a splitter that hands back the same pattern would recurse forever.
    if (rtx_equal_p(seq, pat))
      return trial;
    insn_pattern(trial) = seq;
    insn_recognized_code(trial) = -1;
    split_insn_by(splitter, seq, trial, last);
  }
  return last ? prev_active_insn(after) : next_active_insn(before);
}

// ---- Sequences --------------------------------------------------------------------------

void start_sequence() {
  // Suspends the current chain and starts an empty one; each call needs a matching end_sequence.
  // sequence_rtl_expr is saved but keeps its value, so a nested sequence inherits it.
  sequence_stack_entry *tem;
  if (sequence_element_free_list) {
    tem = sequence_element_free_list;
    sequence_element_free_list = tem->next;
  } else {
    tem = reinterpret_cast<sequence_stack_entry *>(permalloc(sizeof(sequence_stack_entry)));
  }
  tem->next = sequence_stack;
  tem->saved_first_insn = first_insn;
  tem->saved_last_insn = last_insn;
  tem->saved_rtl_expr = sequence_rtl_expr;
  sequence_stack = tem;
  first_insn = nullptr;
  last_insn = nullptr;
}

void start_sequence_for_rtl_expr(tree rtl_expr) {
  start_sequence();
  sequence_rtl_expr = rtl_expr;
}

void push_to_sequence(rtx first) {
  start_sequence();
  rtx last = first;
  while (last && insn_next(last))
    last = insn_next(last);
  first_insn = first;
  last_insn = last;
}

static sequence_stack_entry *topmost_entry() {
  sequence_stack_entry *top = sequence_stack;
  while (top->next)
    top = top->next;
  return top;
}

// Makes the function's outermost chain current from any depth. start_sequence comes first, so that
// the present chain is saved and the stack holds an entry to find.
void push_topmost_sequence() {
  start_sequence();
  sequence_stack_entry *top = topmost_entry();
  first_insn = top->saved_first_insn;
  last_insn = top->saved_last_insn;
  sequence_rtl_expr = top->saved_rtl_expr;
}

// Writes both ends back into the outermost entry before end_sequence, or insns added at either end
// would be lost to that chain.
void pop_topmost_sequence() {
  sequence_stack_entry *top = topmost_entry();
  top->saved_first_insn = first_insn;
  top->saved_last_insn = last_insn;
  end_sequence();
}

// The chain just built is not linked into the outer one, so fetch it with get_insns or
// gen_sequence before this call. The stack must not be empty.
void end_sequence() {
  sequence_stack_entry *tem = sequence_stack;
  first_insn = tem->saved_first_insn;
  last_insn = tem->saved_last_insn;
  sequence_rtl_expr = tem->saved_rtl_expr;
  sequence_stack = tem->next;
  tem->next = sequence_element_free_list;
  sequence_element_free_list = tem;
}

bool in_sequence_p() {
  return sequence_stack != nullptr;
}

rtx gen_sequence() {
  int len = 0;
  for (rtx tem = first_insn; tem; tem = insn_next(tem))
    len++;

  // A single insn is returned as its bare pattern, and emitting that later makes a new insn. A
  // call with a usage list stays wrapped, because the pattern alone would lose the list.
  if (len == 1 && (first_insn->code == INSN || first_insn->code == JUMP_INSN ||
                   (first_insn->code == CALL_INSN && insn_call_usage_list(first_insn) == nullptr)))
    return insn_pattern(first_insn);

  rtx result;
  if (len <= 4 && sequence_result[len]) {
    result = sequence_result[len];
    // Taken out of the cache, so that another gen_sequence cannot overwrite it before it is
    // emitted and parked again.
    sequence_result[len] = nullptr;
  } else {
    push_obstacks_nochange();
    rtl_in_saveable_obstack();
    result = rtx_alloc(SEQUENCE);
    xvec(result, 0) = rtvec_alloc(len);
    pop_obstacks();
  }
  int i = 0;
  for (rtx tem = first_insn; tem; tem = insn_next(tem))
    xvecexp(result, 0, i++) = tem;
  return result;
}

// ---- Function state ----------------------------------------------------------------------

void init_emit() {
  first_insn = nullptr;
  last_insn = nullptr;
  sequence_rtl_expr = nullptr;
  sequence_stack = nullptr;
  cur_insn_uid = 1;
  reg_rtx_no = first_ordinary_pseudo;
  last_linenum = 0;
  last_filename = nullptr;
  first_label_num = label_num;
  last_label_num = 0;
  sequence_element_free_list = nullptr;
  for (rtx &r : sequence_result)
    r = nullptr;

  regno_pointer_flag_length = initial_register_table_length;
  regno_pointer_flag = oballoc(regno_pointer_flag_length);
  std::memset(regno_pointer_flag, 0, static_cast<size_t>(regno_pointer_flag_length));
  regno_reg_rtx =
      reinterpret_cast<rtx *>(oballoc(regno_pointer_flag_length * static_cast<int>(sizeof(rtx))));
  std::memset(static_cast<void *>(regno_reg_rtx), 0,
              static_cast<size_t>(regno_pointer_flag_length) * sizeof(rtx));

  regno_reg_rtx[virtual_incoming_args_regnum] = virtual_incoming_args_rtx;
  regno_reg_rtx[virtual_stack_vars_regnum] = virtual_stack_vars_rtx;
  regno_reg_rtx[virtual_stack_dynamic_regnum] = virtual_stack_dynamic_rtx;
  regno_reg_rtx[virtual_outgoing_args_regnum] = virtual_outgoing_args_rtx;

  regno_pointer_flag[stack_pointer_regnum] = 1;
  regno_pointer_flag[frame_pointer_regnum] = 1;
  regno_pointer_flag[arg_pointer_regnum] = 1;
  for (int r = virtual_incoming_args_regnum; r <= last_virtual_register; r++)
    regno_pointer_flag[r] = 1;
}

// Copies pointers, not what they point to. The chain and register tables still belong to the saved
// function, so init_emit must set up new ones before another function is emitted.
void save_emit_status(emit_status *p) {
  p->reg_rtx_no = reg_rtx_no;
  p->first_label_num = first_label_num;
  p->first_insn = first_insn;
  p->last_insn = last_insn;
  p->sequence_rtl_expr = sequence_rtl_expr;
  p->sequence_stack = sequence_stack;
  p->cur_insn_uid = cur_insn_uid;
  p->last_linenum = last_linenum;
  p->last_filename = last_filename;
  p->regno_pointer_flag = regno_pointer_flag;
  p->regno_pointer_flag_length = regno_pointer_flag_length;
  p->regno_reg_rtx = regno_reg_rtx;
}

void restore_emit_status(const emit_status *p) {
  reg_rtx_no = p->reg_rtx_no;
  first_label_num = p->first_label_num;
  last_label_num = 0;
  first_insn = p->first_insn;
  last_insn = p->last_insn;
  sequence_rtl_expr = p->sequence_rtl_expr;
  sequence_stack = p->sequence_stack;
  cur_insn_uid = p->cur_insn_uid;
  last_linenum = p->last_linenum;
  last_filename = p->last_filename;
  regno_pointer_flag = p->regno_pointer_flag;
  regno_pointer_flag_length = p->regno_pointer_flag_length;
  regno_reg_rtx = p->regno_reg_rtx;
  sequence_element_free_list = nullptr;
  for (rtx &r : sequence_result)
    r = nullptr;
}
