// Step "dbr": requires unshared, reload; leaves nothing (driver/passes.def).
// The delay-slot pass: the sequence insns that hold a branch, jump or call
// with the insns of its slots, branch prediction, the filling strategies,
// redundant slot insns, the relaxation after filling and the conversion of
// jumps to the function's end into returns.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "expand/function.h"
#include "expr/expr.h"
#include "insn-emit.h"
#include "output/final.h"
#include "regalloc/flow.h"
#include "regalloc/regclass.h"
#include "regalloc/reload.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "sched/reorg-internal.h"
#include "target/target.h"
#include "target/recog.h"

using namespace reorg;

namespace {

// The insns still waiting for their slots; kept for the whole compilation
// and emptied at the end of each function.
std::vector<rtx> unfilled_slots;

// Stays null until find_end_label first needs a label at the function's end, then is reused for
// the rest of the function. find_end_label takes one use count on behalf of the pass itself, and
// dbr_schedule gives it back after the passes, so redirecting the last real jump away does not
// delete the label in between.
rtx end_of_function_label;

// Position of each insn in the chain when the pass started.
std::vector<int> uid_to_ruid;
// Largest insn uid when the pass started; uid_to_ruid has max_uid + 1 entries. Insns and labels
// made during the pass get uids beyond it and have no recorded position, so a uid must be compared
// with max_uid before it indexes uid_to_ruid.
int max_uid;

// First index of the two counter arrays below: 0 for fill_simple_delay_slots and
// fill_epilogue_slots, 1 for fill_eager_delay_slots.
constexpr int num_reorg_functions = 2;
constexpr int max_reorg_passes = 2;
// The last histogram bucket also takes the larger counts: note_delay_statistics clamps to 3, so an
// insn that got five slots filled is counted with those that got three. The array therefore needs
// one entry more than this value.
constexpr int max_delay_histogram = 3;
int num_insns_needing_delays[num_reorg_functions][max_reorg_passes];
int num_filled_delays[num_reorg_functions][max_delay_histogram + 1][max_reorg_passes];
// Runs from 0 to max_reorg_passes and stays at that value after the loop in dbr_schedule.
// note_delay_statistics relies on this to ignore the refilling done for make_return_insns, which
// would otherwise index past the arrays.
int reorg_pass_number;

// Null is accepted, so callers can pass a neighbour of an insn at either end of the chain. The
// code test comes before the pattern is read, because labels, notes and barriers have no pattern.
bool sequence_insn_p(rtx x) {
  return x && get_code(x) == INSN && get_code(insn_pattern(x)) == SEQUENCE;
}

// Element 0 is the jump, call or other insn that owns the slots; the slot insns follow from
// element 1. The eligibility tests number slots from 0, so element i is passed to them as slot i -
// 1.
rtx seq_elem(rtx seq_insn, int i) {
  return xvecexp(insn_pattern(seq_insn), 0, i);
}
// Counts the owner of the slots as well: a jump with one filled slot has length 2. Loops over the
// slots therefore run from 1 up to this length.
int seq_len(rtx seq_insn) {
  return xveclen(insn_pattern(seq_insn), 0);
}

// Reads the pattern without looking at the insn's code, so the caller must already know that insn
// is a real insn and not a note, label or barrier.
bool use_or_clobber_p(rtx insn) {
  rtx_code c = get_code(insn_pattern(insn));
  return c == USE || c == CLOBBER;
}

// Matches a pattern that is a bare RETURN. A conditional return, where RETURN is one arm of an
// IF_THEN_ELSE, does not match; condition handling for that form is in get_branch_condition.
bool return_p(rtx insn) {
  return get_code(insn) == JUMP_INSN && get_code(insn_pattern(insn)) == RETURN;
}

bool simple_or_return_p(rtx insn) {
  return insn && get_code(insn) == JUMP_INSN && (simplejump_p(insn) || return_p(insn));
}

// A jump whose pattern is a (possibly conditional) jump to one label or a
// return and nothing else.
bool condjump_any_p(rtx insn) {
  return get_code(insn) == JUMP_INSN && (condjump_p(insn) || condjump_in_parallel_p(insn));
}

// Whether the insn reads something in set or writes something in set or
// needed.
bool conflicts_p(rtx insn, const resource_record *set, const resource_record *needed, int delayed) {
  // An insn can move across the insns gathered in set and needed when this is false. Two reads of
  // one register do not conflict: with r1 in set and r2 in needed, an insn reading r2 may move,
  // while one writing r2 or touching r1 in any way may not.
  return insn_references_resource_p(insn, set, delayed) ||
         insn_sets_resource_p(insn, set, delayed) || insn_sets_resource_p(insn, needed, delayed);
}

// Called for an insn that a search leaves where it is. Both records only grow, so every later
// candidate is tested against all the insns it would have to cross, not just the nearest one.
void add_needs(rtx insn, resource_record *set, resource_record *needed) {
  mark_set_resources(insn, set, 0, 1);
  mark_referenced_resources(insn, needed, 1);
}

rtx find_end_label();
int get_jump_flags(rtx insn, rtx label);

// ---- Patterns seen ---------------------------------------------------------------

// Every pattern an insn of the function has had since the pass began, by a
// hash that patterns equal under rtx_equal_p share: the insns that had a
// pattern of that hash, up to max_insns_of_hash of them (past that the hash
// is marked full and tells nothing).  An insn whose pattern equals another's
// is therefore found among the insns of that pattern's hash.
constexpr size_t max_insns_of_hash = 16;
struct patterns_of_hash {
  // Entries are not taken out when an insn is deleted or gets another pattern, so a reader must
  // compare the insn's present pattern again. note_pattern lists an insn at most once under a
  // hash.
  std::vector<rtx> insns;
  // Once set it stays set until the whole map is cleared. The list is emptied at the same time, so
  // an empty list with this flag means "unknown" and must not be read as "no such insn".
  bool full = false;
};
// Unequal patterns may share a hash, which costs a comparison but gives no wrong answer. The map
// must hold every INSN pattern the function has had, since no_equal_pattern_before_p draws a
// negative conclusion from it; code that makes an insn or changes a pattern has to call
// note_pattern.
std::unordered_map<uint64_t, patterns_of_hash> patterns_seen;

// The sequence insn that emit_delay_sequence last made to hold each insn.
std::unordered_map<rtx, rtx> slot_holder;

// For a given h, two different values of v cannot give the same result, because the exclusive or
// and the multiplication by an odd number modulo 2^64 can both be undone. The order of calls
// matters, so swapped operands normally give different hashes.
uint64_t mix_hash(uint64_t h, uint64_t v) {
  return (h ^ v) * 0x100000001b3ull;
}

// Equal under rtx_equal_p gives equal hashes: the hash reads the code, the
// mode and the operands that rtx_equal_p compares, in the same way, down
// to a few levels (below them, only codes and modes).
uint64_t pattern_hash(rtx x, int depth = 0) {
  // Bounds the cost on deeply nested patterns. Patterns that differ only in operands below this
  // depth collide, and the rtx_equal_p test in no_equal_pattern_before_p tells them apart.
  constexpr int max_depth = 4;
  if (x == nullptr)
    return 0x51;
  rtx_code code = get_code(x);
  uint64_t h = mix_hash(static_cast<uint64_t>(code) + 1, static_cast<uint64_t>(get_mode(x)));
  if (depth == max_depth)
    return h;
  // Leaves are hashed by identity: a register by its number, a label by its address, a symbol by
  // the address of its name. SCRATCH and CONST_DOUBLE stop at code and mode; a coarser hash can
  // add candidates, but it cannot separate two equal patterns.
  switch (code) {
  case REG:
    return mix_hash(h, static_cast<uint64_t>(reg_number(x)));
  case LABEL_REF:
    return mix_hash(h, reinterpret_cast<uintptr_t>(label_ref_label(x)));
  case SYMBOL_REF:
    return mix_hash(h, reinterpret_cast<uintptr_t>(symbol_ref_name(x)));
  case SCRATCH:
  case CONST_DOUBLE:
    return h;
  default:
    break;
  }
  const char *fmt = get_rtx_format(code);
  // Operands are visited from last to first. Any order would do as long as it is the same for
  // every pattern, since the order is part of the hash.
  for (int i = get_rtx_length(code) - 1; i >= 0; i--) {
    switch (fmt[i]) {
    case 'w':
      h = mix_hash(h, static_cast<uint64_t>(xwint(x, i)));
      break;
    case 'n':
    case 'i':
      h = mix_hash(h, static_cast<uint64_t>(static_cast<int64_t>(xint(x, i))));
      break;
    case 'V':
    case 'E': {
      // A null vector counts as length 0. The length is mixed in before the elements, so vectors
      // of different length start out with different hashes.
      int n = xvec(x, i) ? xveclen(x, i) : 0;
      h = mix_hash(h, static_cast<uint64_t>(n));
      for (int j = n - 1; j >= 0; j--)
        h = mix_hash(h, pattern_hash(xvecexp(x, i, j), depth + 1));
      break;
    }
    case 'e':
      h = mix_hash(h, pattern_hash(xexp(x, i), depth + 1));
      break;
    case 'S':
    case 's': {
      // Strings are hashed by their characters and not by address, so two separate copies of the
      // same text agree. A null string has a value of its own.
      const char *str = xstr(x, i);
      if (str == nullptr) {
        h = mix_hash(h, 0x53);
        break;
      }
      for (size_t k = 0, len = std::strlen(str); k < len; k++)
        h = mix_hash(h, static_cast<unsigned char>(str[k]));
      break;
    }
    // Operand kinds not handled above add nothing. Leaving one out can make unequal patterns
    // collide but keeps equal ones together, which is the direction the index depends on.
    default:
      break;
    }
  }
  return h;
}

// Records the pattern insn has now (of each element, for a sequence).
void note_pattern(rtx insn) {
  // Jumps and calls are not recorded, neither alone nor as elements of a sequence. For that reason
  // no_equal_pattern_before_p refuses any insn whose code is not INSN.
  if (insn == nullptr || get_code(insn) != INSN)
    return;
  rtx pat = insn_pattern(insn);
  if (get_code(pat) == SEQUENCE) {
    for (int i = 0; i < xveclen(pat, 0); i++)
      note_pattern(xvecexp(pat, 0, i));
    return;
  }
  patterns_of_hash &seen = patterns_seen[pattern_hash(pat)];
  // The same insn comes by again when it is noted after a change that left its pattern as it was;
  // listing it twice would use up the places of the hash.
  if (seen.full || std::find(seen.insns.begin(), seen.insns.end(), insn) != seen.insns.end())
    return;
  // Sixteen insns are kept. The seventeenth different one marks the hash full and frees the list,
  // and redundant_insn then falls back to walking the chain for patterns of this hash.
  if (seen.insns.size() == max_insns_of_hash) {
    seen.full = true;
    seen.insns.clear();
    seen.insns.shrink_to_fit();
  } else {
    seen.insns.push_back(insn);
  }
}

// try_split, recording the patterns of the insns that replace trial (or
// the new pattern trial gets).
rtx split_insn(rtx pat, rtx trial, int last) {
  // The neighbours are remembered first because a successful split can delete trial. Afterwards
  // the replacements are the elements from the one behind before up to, but not including, after.
  // Backward searches pass last as 1 and forward searches as 0, and each goes on from the insn
  // returned.
  rtx before = insn_previous(trial);
  rtx after = insn_next(trial);
  // A barrier behind trial is counted into the range to be looked at, so the end mark is the
  // element past it.
  if (after && get_code(after) == BARRIER)
    after = insn_next(after);
  // Splitting a jump can change where control goes and which barriers stand behind it, so the
  // recorded walk is dropped as a whole instead of being patched around trial.
  if (get_code(trial) == JUMP_INSN) {
    forget_live_walks();
    barrier_edits++;
  }
  note_insns_around(trial);
  rtx old_pattern = insn_pattern(trial);
  rtx result = try_split(pat, trial, last);
  // Neither deleted nor given a new pattern object means nothing was split. jump_edits is left
  // alone then, which keeps the index in forward_jumps valid through the many trials that do not
  // split.
  if (!insn_deleted(trial) && insn_pattern(trial) == old_pattern)
    return result;
  jump_edits++;
  for (rtx x = before ? insn_next(before) : get_insns(); x && x != after; x = insn_next(x)) {
    note_pattern(x);
    note_insns_around(x);
  }
  return result;
}

// delete_insn, telling the recorded walk of live registers.  Deleting a
// jump or a label can take other insns with it.
rtx delete_noting(rtx insn) {
  // The walk is told before the deletion, while insn still stands between its neighbours in the
  // chain.
  if (get_code(insn) == JUMP_INSN || get_code(insn) == CODE_LABEL)
    forget_live_walks();
  else
    note_insns_around(insn);
  return delete_insn(insn);
}

rtx copy_insn_noting(rtx insn) {
  rtx copy = copy_rtx(insn);
  // The copy is a new insn with the same pattern. Were it not recorded, no_equal_pattern_before_p
  // could report that no equal pattern lies ahead of a target when this copy does.
  note_pattern(copy);
  return copy;
}

} // namespace

// ---- Delay-slot sequences -----------------------------------------------------------

rtx emit_delay_sequence(rtx insn, rtx list, int length) {
  // Puts a SEQUENCE of insn and the length insns of list where insn stands in the chain. The
  // vector has length + 1 elements since insn itself is element 0. Callers must go on with the
  // returned insn, as insn is no longer in the chain.
  rtx seq = gen_rtx(SEQUENCE, VOIDmode, rtvec_alloc(length + 1));
  rtx seq_insn = make_insn_raw(seq);
  rtx first = get_insns();
  rtx last = get_last_insn();
  // The sequence holds a copy of insn, so a pointer to insn no longer names the jump or call that
  // counts. Flags and labels must from now on be read from element 0.
  rtx delay_insn = copy_insn_noting(insn);
  note_insns_around(insn);

  bool had_barrier = false;
  // The barrier is taken away while the links are rebuilt and put back behind the sequence at the
  // end. It may have been the last element of the chain, so last has to be read again or the test
  // against insn below would miss.
  if (insn_next(insn) && get_code(insn_next(insn)) == BARRIER) {
    delete_insn(insn_next(insn));
    last = get_last_insn();
    had_barrier = true;
  }

  insn_next(seq_insn) = insn_next(insn);
  insn_previous(seq_insn) = insn_previous(insn);
  if (insn == last)
    set_new_first_and_last_insn(first, seq_insn);
  else
    insn_previous(insn_next(seq_insn)) = seq_insn;
  // The last insn is asked for again instead of using last: when insn was the only element, the
  // step above has just made seq_insn the last one.
  if (insn == first)
    set_new_first_and_last_insn(seq_insn, get_last_insn());
  else
    insn_next(insn_previous(seq_insn)) = seq_insn;

  xvecexp(seq, 0, 0) = delay_insn;
  slot_holder[delay_insn] = seq_insn;
  // A sequence element must not look deleted. Slot insns usually arrive with the flag set, because
  // the searches delete them from the chain before they are handed over; it is cleared for them in
  // the loop below.
  set_insn_deleted(delay_insn, false);
  insn_previous(delay_insn) = insn_previous(seq_insn);

  // Elements are linked to each other. The first one's previous link leads to the insn before the
  // sequence and the last one's next link to the insn after it. next_insn_no_annul and
  // delete_from_delay_slot find their way out of a sequence by these links.
  int i = 1;
  for (rtx li = list; li; li = xexp(li, 1), i++) {
    rtx tem = xexp(li, 0);
    if (i > length)
      internal_error("emit_delay_sequence: unexpected i > length");
    note_insn_changed(tem);
    set_insn_deleted(tem, false);
    xvecexp(seq, 0, i) = tem;
    slot_holder[tem] = seq_insn;
    insn_previous(tem) = xvecexp(seq, 0, i - 1);
    insn_next(xvecexp(seq, 0, i - 1)) = tem;
    // The insn now runs at another place, so the register need not die there any more. The note
    // stays in the list but names const0_rtx; code that looks for a REG in it, such as
    // update_reg_dead_notes, passes over it.
    for (rtx note = insn_reg_note_list(tem); note; note = xexp(note, 1))
      if (get_reg_note_kind(note) == REG_DEAD)
        xexp(note, 0) = const0_rtx;
  }
  // The list and the count given by the caller must agree. With two slot insns i starts at 1 and
  // ends at 3, which is length + 1.
  if (i != length + 1)
    internal_error("emit_delay_sequence: wrong number of delay insns");
  insn_next(xvecexp(seq, 0, length)) = insn_next(seq_insn);

  // A sequence on either side has an inner element whose link still names insn. Both are turned to
  // the new sequence insn, or a walk leaving the neighbouring sequence would step onto an insn
  // outside the chain.
  rtx prev = insn_previous(seq_insn);
  if (sequence_insn_p(prev))
    insn_next(seq_elem(prev, seq_len(prev) - 1)) = seq_insn;
  rtx next = insn_next(seq_insn);
  if (sequence_insn_p(next))
    insn_previous(seq_elem(next, 0)) = seq_insn;

  if (had_barrier) {
    barrier_edits++;
    emit_barrier_after(seq_insn);
  }
  note_insns_around(seq_insn);
  note_insns_around(insn_next(seq_insn));
  return seq_insn;
}

rtx add_to_delay_list(rtx insn, rtx delay_list) {
  // Recurses to the end of the list, so insns keep the order in which they were added, and that
  // order is the order of the slots. forget_target_block runs once for each insn added. The result
  // must be stored, since an empty list gets its first node here.
  if (delay_list == nullptr) {
    forget_target_block(insn);
    return gen_rtx(INSN_LIST, VOIDmode, insn, nullptr);
  }
  xexp(delay_list, 1) = add_to_delay_list(insn, xexp(delay_list, 1));
  return delay_list;
}

void delete_from_delay_slot(rtx insn) {
  // Takes insn out by dissolving the whole sequence: its owner goes back into the chain and a new
  // sequence is built for the slot insns that remain. insn itself is not put back anywhere. A
  // caller's pointer to the old sequence insn is useless afterwards.
  forget_live_walks();
  // The sequence insn is where the chain of elements leaves the sequence.
  rtx trial = insn;
  // Inside the sequence each element's next link is matched by a previous link. Behind the last
  // element it is not: the insn after the sequence points back to the sequence insn. A null next
  // link means the sequence ends the chain, so the last insn is the one wanted.
  while (insn_next(trial) && insn_previous(insn_next(trial)) == trial)
    trial = insn_next(trial);
  rtx seq_insn = insn_next(trial) ? insn_previous(insn_next(trial)) : get_last_insn();
  if (seq_insn == nullptr || !sequence_insn_p(seq_insn)) {
    // The link from the slot out of its sequence can be stale once the insn
    // after the sequence has moved: look for the sequence in the chain.
    seq_insn = nullptr;
    for (rtx x = get_insns(); x && seq_insn == nullptr; x = insn_next(x))
      if (sequence_insn_p(x))
        for (int i = 1; i < xveclen(insn_pattern(x), 0); i++)
          if (xvecexp(insn_pattern(x), 0, i) == insn)
            seq_insn = x;
    if (seq_insn == nullptr)
      internal_error("delete_from_delay_slot: seq_insn is null");
  }
  rtx seq = insn_pattern(seq_insn);

  rtx delay_list = nullptr;
  // Length 2 is the owner with the one slot insn being removed, so nothing remains. A longer
  // sequence has its other slot insns collected in their old order.
  if (xveclen(seq, 0) > 2)
    for (int i = 1; i < xveclen(seq, 0); i++)
      if (xvecexp(seq, 0, i) != insn)
        delay_list = add_to_delay_list(xvecexp(seq, 0, i), delay_list);

  rtx prev = insn_previous(seq_insn);
  trial = xvecexp(seq, 0, 0);
  delete_insn(seq_insn);
  add_insn_after(trial, prev);
  // Control does not pass an unconditional jump or return, so a barrier must follow it. If a
  // sequence is rebuilt below, emit_delay_sequence moves this barrier behind it.
  if (simple_or_return_p(trial)) {
    barrier_edits++;
    emit_barrier_after(trial);
  }

  // The old length counts the owner and the removed insn, so a sequence of three elements is
  // rebuilt with one slot insn. With no slot insn left there is nothing to annul, and a flag left
  // set would mislead the next attempt to fill the jump.
  if (delay_list)
    trial = emit_delay_sequence(trial, delay_list, xveclen(seq, 0) - 2);
  else if (get_code(trial) == JUMP_INSN)
    set_jump_annulled(trial, false);

  set_insn_from_target(insn, false);
  // The owner, bare or in its smaller sequence, goes back on the list. The filling loops fix their
  // count before they start, so it is looked at in a later run; there a bare insn can be filled,
  // while a sequence is passed over.
  unfilled_slots.push_back(trial);
}

namespace {

void delete_scheduled_jump(rtx insn) {
  forget_live_walks();
  delete_insn(insn);
}

void note_delay_statistics(int slots_filled, int index) {
  // The conversion to returns refills slots after the two passes; those
  // runs are not counted.
  if (reorg_pass_number >= max_reorg_passes)
    return;
  num_insns_needing_delays[index][reorg_pass_number]++;
  if (slots_filled > max_delay_histogram)
    slots_filled = max_delay_histogram;
  num_filled_delays[index][slots_filled][reorg_pass_number]++;
}

rtx find_end_label() {
  if (end_of_function_label)
    return end_of_function_label;
  forget_live_walks();

  rtx insn = get_last_insn();
  // Trailing notes, USE and CLOBBER insns do not decide how the function ends, so the last element
  // other than these is looked for.
  while (insn && (get_code(insn) == NOTE || (get_code(insn) == INSN && use_or_clobber_p(insn))))
    insn = insn_previous(insn);

  // The function ends in a return, so the label goes in front of it. It also goes in front of the
  // USE insns just before the return, so that a jump to the label still passes the uses that go
  // with the return.
  if (insn && get_code(insn) == BARRIER && insn_previous(insn) && return_p(insn_previous(insn))) {
    rtx temp = insn_previous(insn_previous(insn));
    end_of_function_label = gen_label_rtx();
    code_label_use_count(end_of_function_label) = 0;
    while (temp && get_code(temp) == INSN && get_code(insn_pattern(temp)) == USE)
      temp = insn_previous(temp);
    emit_label_after(end_of_function_label, temp);
  } else if (insn && get_code(insn) == CODE_LABEL) {
    end_of_function_label = insn;
  } else {
    // Neither a return nor a label ends the function, so a label is made at the very end. With a
    // simple epilogue a return can follow it directly; it gets its barrier and, if it has slots,
    // joins the insns waiting to be filled.
    end_of_function_label = gen_label_rtx();
    code_label_use_count(end_of_function_label) = 0;
    emit_label(end_of_function_label);
    if (simple_epilogue_p()) {
      rtx ret = emit_jump_insn(gen_return());
      barrier_edits++;
      emit_barrier();
      if (num_delay_slots(ret) > 0)
        unfilled_slots.push_back(ret);
    }
  }
  // This use belongs to the pass and not to any jump. It is taken once, because later calls return
  // early above.
  code_label_use_count(end_of_function_label)++;
  return end_of_function_label;
}

// Whether deleting label, its last jump gone, takes other insns with it:
// the dead code after it (behind a barrier) or its dispatch table.
bool label_deletion_spreads_p(rtx label) {
  rtx prev = insn_previous(label);
  // Deleted insns and notes may lie between the label and the barrier that matters, so they are
  // skipped. Behind the label only the very next element is examined for a dispatch table.
  while (prev && (insn_deleted(prev) || get_code(prev) == NOTE))
    prev = insn_previous(prev);
  rtx next = insn_next(label);
  return (prev && get_code(prev) == BARRIER) || (next && get_code(next) == JUMP_INSN &&
                                                 (get_code(insn_pattern(next)) == ADDR_VEC ||
                                                  get_code(insn_pattern(next)) == ADDR_DIFF_VEC));
}

int reorg_redirect_jump(rtx jump, rtx nlabel) {
  // The jump's new label changes nothing the recorded walk of live
  // registers met; the old label leaves the chain with its last jump, taking
  // more with it only behind a barrier or before a dispatch table.
  rtx olabel = insn_jump_target_label(jump);
  // A count of 1 means this jump holds the last use of its old label, which then goes away with
  // the redirection. Redirecting to the same label changes no count, so that case is excluded.
  bool label_goes = olabel && olabel != nlabel && code_label_use_count(olabel) == 1;
  if (label_goes && label_deletion_spreads_p(olabel)) {
    forget_live_walks();
  } else {
    jump_edits++;
    target_cache_edits++;
    note_insn_changed(jump);
    if (label_goes)
      note_insns_around(olabel);
  }
  // The block of the jump gets a new tick. An insn without a block (-1) and a block number beyond
  // the table are skipped, as bb_ticks has one entry for each block known when the pass began.
  int b = find_basic_block(jump);
  if (b != -1 && b < static_cast<int>(bb_ticks.size())) {
    bb_ticks[b]++;
    target_cache_edits++;
  }
  // A null nlabel asks for a return in place of the jump. The result must be looked at when the
  // change may be refused, as make_return_insns does.
  return redirect_jump(jump, nlabel);
}

void update_reg_dead_notes(rtx insn, rtx delayed_insn) {
  // insn is about to move down into the slot of delayed_insn and becomes the last reader of its
  // registers. In "r3 = r1 + 1; r2 = r1 (r1 dies); jump", moving the first insn means r1 no longer
  // dies at the second, so the note travels to the moved one.
  for (rtx p = next_nonnote_insn(insn); p && p != delayed_insn; p = next_nonnote_insn(p)) {
    if (!insn_kind_p(get_code(p)) || get_code(p) == BARRIER || get_code(p) == CODE_LABEL)
      continue;
    rtx next;
    for (rtx link = insn_reg_note_list(p); link; link = next) {
      // The following note is fetched first because link may be unhooked from p and threaded onto
      // the list of insn, which overwrites its next pointer.
      next = xexp(link, 1);
      if (get_reg_note_kind(link) != REG_DEAD || get_code(xexp(link, 0)) != REG)
        continue;
      if (reg_referenced_p(xexp(link, 0), insn_pattern(insn))) {
        note_insn_changed(p);
        note_insn_changed(insn);
        remove_note(p, link);
        xexp(link, 1) = insn_reg_note_list(insn);
        insn_reg_note_list(insn) = link;
      }
    }
  }
}

void update_reg_unused_notes(rtx insn, rtx other) {
  rtx next;
  // other is being dropped because insn already does the same work. A register that insn marked
  // unused but other did not is now read by what follows other, so the mark on insn would be false
  // and is removed.
  for (rtx link = insn_reg_note_list(insn); link; link = next) {
    next = xexp(link, 1);
    if (get_reg_note_kind(link) != REG_UNUSED || get_code(xexp(link, 0)) != REG)
      continue;
    if (!find_regno_note(other, REG_UNUSED, reg_number(xexp(link, 0)))) {
      note_insn_changed(insn);
      remove_note(insn, link);
    }
  }
}

} // namespace

rtx next_insn_no_annul(rtx insn) {
  if (insn == nullptr)
    return nullptr;
  // An annulled jump within a sequence: its previous insn leads to the sequence and not back to
  // the jump. Slot insns taken from the target do not run on the fall-through path, so they are
  // stepped over. A jump lying in the chain itself skips this.
  if (get_code(insn) == JUMP_INSN && jump_annulled(insn) && insn_previous(insn) &&
      insn_next(insn_previous(insn)) != insn)
    while (insn_next(insn) && insn_from_target(insn_next(insn)))
      insn = insn_next(insn);
  insn = insn_next(insn);
  // A walk that comes to a sequence enters it at the owner, so the caller is given the jump or
  // call and not the insn that wraps it.
  if (sequence_insn_p(insn))
    insn = seq_elem(insn, 0);
  return insn;
}

bool stop_search_p(rtx insn, int labels_p) {
  // The end of the chain stops a search, which lets the loops use this as their one exit test
  // without a separate check for null.
  if (insn == nullptr)
    return 1;
  switch (get_code(insn)) {
  case NOTE:
  case CALL_INSN:
    return 0;
  // The caller chooses whether a label ends the search. Backward searches pass 1. The search of a
  // jump's target thread passes 0 and instead treats the thread as shared from the label on.
  case CODE_LABEL:
    return labels_p;
  case JUMP_INSN:
  case BARRIER:
    return 1;
  case INSN: {
    rtx pat = insn_pattern(insn);
    // Filled sequences and asm insns end a search: their contents cannot be moved like a single
    // ordinary insn. Callers that can use a sequence look at it after their loop has stopped on
    // it.
    return get_code(pat) == SEQUENCE || get_code(pat) == ASM_INPUT || asm_noperands(pat) >= 0;
  }
  default:
    internal_error("stop_search_p: unhandled rtx code");
  }
}

// ---- Branch conditions and prediction ------------------------------------------------

rtx get_branch_condition(rtx insn, rtx target) {
  // Gives the condition under which insn goes to target, where a null target stands for the
  // function's return. const_true_rtx means it goes there every time, and null means it does not
  // go there or its form is not understood.
  rtx pat = insn_pattern(insn);
  if (condjump_in_parallel_p(insn))
    pat = xvecexp(pat, 0, 0);
  if (get_code(pat) == RETURN)
    return target == nullptr ? const_true_rtx : nullptr;
  if (get_code(pat) != SET || set_dest(pat) != pc_rtx)
    return nullptr;
  rtx src = set_src(pat);
  if (get_code(src) == LABEL_REF && label_ref_label(src) == target)
    return const_true_rtx;
  if (get_code(src) != IF_THEN_ELSE)
    return nullptr;
  // One arm of the IF_THEN_ELSE must lead to target and the other must be pc_rtx, which is falling
  // through. A jump with two real destinations gives null.
  auto goes_there = [target](rtx arm) {
    return (target == nullptr && get_code(arm) == RETURN) ||
           (get_code(arm) == LABEL_REF && label_ref_label(arm) == target);
  };
  rtx cond = xexp(src, 0);
  if (goes_there(xexp(src, 1)) && xexp(src, 2) == pc_rtx)
    return cond;
  // Here the jump is taken when its test fails, so the reversed comparison is returned: "if (a ==
  // b) fall through, else target" gives a != b. A new expression is built over the same operands.
  if (goes_there(xexp(src, 2)) && xexp(src, 1) == pc_rtx)
    return gen_rtx(reverse_condition(get_code(cond)), get_mode(cond), xexp(cond, 0), xexp(cond, 1));
  return nullptr;
}

bool condition_dominates_p(rtx condition, rtx insn) {
  // True when insn is sure to branch whenever condition holds. An unconditional insn is implied by
  // anything, while const_true_rtx as condition implies only an unconditional one.
  rtx other = get_branch_condition(insn, insn_jump_target_label(insn));
  if (rtx_equal_p(condition, other) || other == const_true_rtx)
    return 1;
  if (condition == const_true_rtx || other == nullptr)
    return 0;
  rtx_code code = get_code(condition), other_code = get_code(other);
  // Both must be two-operand comparisons of the same operands in the same order before their codes
  // can be weighed. For example, x > 0 implies x >= 0, but x > 0 tells nothing about y >= 0. The
  // length test also protects the reads of operand 1.
  if (get_rtx_length(code) != 2 || get_rtx_length(other_code) != 2 ||
      !rtx_equal_p(xexp(condition, 0), xexp(other, 0)) ||
      !rtx_equal_p(xexp(condition, 1), xexp(other, 1)))
    return 0;
  return comparison_dominates_p(code, other_code);
}

int rare_destination(rtx insn) {
  // Rates how rarely the code from insn on is reached: 0 when a label or a conditional jump comes
  // first, 1 for a return, 2 for a barrier. mostly_true_jump compares two such ratings.
  int jump_count = 0;
  rtx next;
  for (; insn; insn = next) {
    if (sequence_insn_p(insn))
      insn = seq_elem(insn, 0);
    next = insn_next(insn);
    switch (get_code(insn)) {
    case CODE_LABEL:
      return 0;
    case BARRIER:
      return 2;
    case JUMP_INSN:
      if (return_p(insn))
        return 1;
      if (simplejump_p(insn) && jump_count++ < 10)
        next = insn_jump_target_label(insn);
      else
        return 0;
      break;
    default:
      break;
    }
  }
  // Running off the chain rates like a return. A null insn comes here at once, so a jump whose
  // label is null, which goes to the function's return, gets 1.
  return 1;
}

namespace {

// Whether the function holds loop-start and loop-top notes. The filler makes
// no such notes, so where the function has none at its start, the runs of
// notes around a target label (all of a function's collapsed labels, behind
// nested conditionals) need no walk. Outside the filler both count as held.
bool loop_beg_notes_held = true;
bool loop_vtop_notes_held = true;

} // namespace

int mostly_true_jump(rtx jump_insn, rtx condition) {
  // The answer is on a scale from 2 (almost surely taken) over 1 and 0 to -1 (almost surely not
  // taken). The tests run in order of weight and the first that decides wins: loop exits, loop
  // starts, rare destinations, the comparison, and last the direction of the jump.
  rtx target_label = insn_jump_target_label(jump_insn);
  int rare_dest = rare_destination(target_label);
  int rare_fallthrough = rare_destination(insn_next(jump_insn));

  rtx pat = insn_pattern(jump_insn);
  if (get_code(pat) == SET && get_code(set_src(pat)) == IF_THEN_ELSE) {
    rtx src = set_src(pat);
    // Either arm may hold the label, depending on whether the test is reversed. A jump out of a
    // loop is taken once per run of the loop, so it is rated lowest.
    for (int i = 1; i <= 2; i++)
      if (get_code(xexp(src, i)) == LABEL_REF && label_ref_outside_loop(xexp(src, i)))
        return -1;
  }

  // A loop-start note right in front of the target label means the jump goes back to the loop's
  // top, which happens on most rounds. The walk ends at the first element that is no note.
  if (target_label && loop_beg_notes_held)
    for (rtx insn = insn_previous(target_label); insn && get_code(insn) == NOTE;
         insn = insn_previous(insn))
      if (note_line_or_kind(insn) == NOTE_INSN_LOOP_BEG)
        return 2;
  if (target_label && loop_vtop_notes_held)
    for (rtx insn = insn_next(target_label); insn && get_code(insn) == NOTE; insn = insn_next(insn))
      if (note_line_or_kind(insn) == NOTE_INSN_LOOP_VTOP)
        return 1;

  // The difference lies between -2 and 2. A fall-through that runs into a barrier (2) against an
  // ordinary target (0) gives 2, a jump taken almost surely. Equal ratings decide nothing, and the
  // tests below go on.
  switch (rare_fallthrough - rare_dest) {
  case -2:
    return -1;
  case -1:
    return 0;
  case 1:
    return 1;
  case 2:
    return 2;
  default:
    break;
  }

  // With no condition to look at, the jump is predicted as not taken.
  if (condition == nullptr)
    return 0;

  // Guesses from the comparison: values are rarely equal, and numbers are rarely negative or zero.
  // The order comparisons count only against zero; others leave the switch and fall to the
  // direction test.
  switch (get_code(condition)) {
  case CONST_INT:
    return 1;
  case NE:
    return 1;
  case EQ:
    return 0;
  case GE:
  case GT:
    if (xexp(condition, 1) == const0_rtx)
      return 1;
    break;
  case LE:
  case LT:
    if (xexp(condition, 1) == const0_rtx)
      return 0;
    break;
  default:
    break;
  }

  // Last resort: a backward jump is taken and a forward one is not. A jump at position 40 with its
  // label at 12 gives 1. A null label, or an insn made after the positions were recorded, cannot
  // be placed and counts as taken.
  return target_label == nullptr || insn_uid(jump_insn) > max_uid ||
         insn_uid(target_label) > max_uid ||
         uid_to_ruid[insn_uid(jump_insn)] > uid_to_ruid[insn_uid(target_label)];
}

namespace {

int get_jump_flags(rtx insn, rtx label) {
  // Bits handed to the eligibility tests. 1 is a forward and 2 a backward jump, 4 likely, 8 added
  // for very likely, 0x10 unlikely, 0x20 added for very unlikely. A conditional jump back to a
  // loop's start gets 2 + 4 + 8 = 14.
  int flags = 0;
  bool cond = condjump_any_p(insn);
  // The direction needs recorded positions of both insn and label. If either was made during the
  // pass, neither direction bit is set.
  if (cond && label && insn_uid(insn) <= max_uid && insn_uid(label) <= max_uid)
    flags = uid_to_ruid[insn_uid(label)] > uid_to_ruid[insn_uid(insn)] ? 1 : 2;
  if (cond) {
    switch (mostly_true_jump(insn, get_branch_condition(insn, label))) {
    case 2:
      flags |= 4 | 8;
      break;
    case 1:
      flags |= 4;
      break;
    case 0:
      flags |= 0x10;
      break;
    case -1:
      flags |= 0x10 | 0x20;
      break;
    default:
      internal_error("get_jump_flags: unhandled branch prediction");
    }
  } else {
    // Whatever is not a conditional or simple jump, such as a call, is sure to go on its way, so
    // it is marked very likely and carries no direction.
    flags |= 4 | 8;
  }
  return flags;
}

bool own_thread_p(rtx thread, rtx label, int allow_fallthrough) {
  // Tells whether the insns at thread are reached along one path alone, so that they may be
  // removed and not merely copied. An empty thread is not owned.
  if (thread == nullptr)
    return 0;
  rtx active_insn = next_active_insn(insn_previous(thread));
  // Any label ahead of the first active insn lets other jumps in. The one allowed is label itself,
  // and only while the jump in question is its single user.
  for (rtx insn = thread; insn && insn != active_insn; insn = insn_next(insn))
    if (get_code(insn) == CODE_LABEL && (insn != label || code_label_use_count(insn) != 1))
      return 0;
  // The caller's own path is the one falling into thread, so falling in is no objection and the
  // labels above were the whole question.
  if (allow_fallthrough)
    return 1;
  // Otherwise nothing may fall into thread. A barrier met first on the way back proves that. A
  // label or an ordinary insn met first, or the start of the chain, means control may come from
  // above.
  for (rtx insn = prev_nonnote_insn(thread);; insn = prev_nonnote_insn(insn)) {
    if (insn == nullptr)
      return 0;
    if (get_code(insn) == BARRIER)
      return 1;
    if (get_code(insn) == CODE_LABEL || (get_code(insn) == INSN && !use_or_clobber_p(insn)))
      return 0;
  }
}

bool redirect_with_delay_slots_safe_p(rtx jump, rtx newlabel, rtx seq_insn) {
  rtx pat = insn_pattern(seq_insn);
  // The flags are worked out for newlabel, because going elsewhere can turn a forward jump into a
  // backward one or change its prediction, and a slot insn allowed under the old flags may then be
  // refused.
  int flags = get_jump_flags(jump, newlabel);
  int slots = xveclen(pat, 0);
  int i;
  for (i = 1; i < slots; i++) {
    rtx slot = xvecexp(pat, 0, i);
    // An insn from the target in the slot of an annulled jump runs only when the jump is taken,
    // which is a different kind of slot with a test of its own. The others are tested as slots
    // that run either way.
    bool ok = (jump_annulled(jump) && insn_from_target(slot))
                  ? eligible_for_annul_false(jump, i - 1, slot, flags)
                  : eligible_for_delay(jump, i - 1, slot, flags);
    if (!ok)
      break;
  }
  return i == slots;
}

bool redirect_with_delay_list_safe_p(rtx jump, rtx newlabel, rtx delay_list) {
  // The same question as above while the slot insns are still a list and no sequence exists. Slots
  // are numbered from 0 here, and an empty list has nothing to object.
  int flags = get_jump_flags(jump, newlabel);
  int slots = 0;
  for (rtx li = delay_list; li; li = xexp(li, 1), slots++) {
    rtx slot = xexp(li, 0);
    bool ok = (jump_annulled(jump) && insn_from_target(slot))
                  ? eligible_for_annul_false(jump, slots, slot, flags)
                  : eligible_for_delay(jump, slots, slot, flags);
    if (!ok)
      return 0;
  }
  return 1;
}

rtx optimize_skip(rtx insn) {
  // Handles "if (c) goto L; x; L:". The jump becomes "if (!c) goto L" with x in a slot that takes
  // effect only when the jump is taken. x then runs exactly when c is false, as before, and null
  // is returned when the form does not fit.
  rtx trial = next_nonnote_insn(insn);
  int flags = get_jump_flags(insn, insn_jump_target_label(insn));
  if (trial == nullptr || get_code(trial) != INSN || sequence_insn_p(trial) ||
      recog_memoized(trial) < 0 || !eligible_for_annul_false(insn, 0, trial, flags))
    return nullptr;
  rtx next_trial = next_active_insn(trial);
  rtx label = insn_jump_target_label(insn);
  // The jump must skip trial and nothing else: its label leads to the same active insn as trial
  // does, or trial is followed by an unconditional jump to that very label.
  if (!(next_trial == next_active_insn(label) ||
        (simple_or_return_p(next_trial) && insn_jump_target_label(next_trial) == label)))
    return nullptr;
  forget_live_walks();
  // The label stays and the condition is reversed. This can be refused, so it comes before trial
  // is flagged and deleted; on refusal the code is unchanged.
  if (!invert_jump(insn, insn_jump_target_label(insn)))
    return nullptr;
  set_insn_from_target(trial, true);

  rtx delay_list = add_to_delay_list(trial, nullptr);
  // Read while trial is still in the chain, because trial's links cannot be relied on once it is
  // deleted.
  next_trial = next_active_insn(trial);
  update_block(trial, trial);
  delete_insn(trial);
  // This target has no slots annulled when the branch is taken, so the
  // branch is not threaded to the following jump's target here.
  if (simple_or_return_p(next_trial) && insn_jump_target_label(next_trial) == nullptr)
    find_end_label();
  set_jump_annulled(insn, true);
  return delay_list;
}

// ---- Redundant delay insns and merging ----------------------------------------------

// Whether chain element x comes after element held, found within a few
// steps back from x.
bool shortly_after_p(rtx x, rtx held) {
  // A false answer means "not found near by", not "not after", so callers may use only a true one.
  // The first test rejects an x that is not properly linked, such as an element inside a sequence.
  constexpr int steps = 32;
  rtx prev = insn_previous(x);
  if (prev == nullptr || insn_next(prev) != x)
    return false;
  for (int i = 0; i < steps && prev; i++, prev = insn_previous(prev))
    if (prev == held)
      return true;
  return false;
}

// Whether x is linked into the chain from the element before it.
bool linked_p(rtx x) {
  rtx prev = insn_previous(x);
  return prev ? insn_next(prev) == x : get_insns() == x;
}

// The chain element that holds insn: the sequence insn holding it as one of
// its elements, insn itself when it lies in the chain, or null when that
// is not sure.
rtx chain_element_holding(rtx insn) {
  // The map is not corrected when a sequence is dissolved, so an entry counts only if the sequence
  // insn is still undeleted, still linked into the chain and still lists insn among its elements.
  auto found = slot_holder.find(insn);
  if (found != slot_holder.end()) {
    rtx seq_insn = found->second;
    if (!insn_deleted(seq_insn) && sequence_insn_p(seq_insn) && linked_p(seq_insn))
      for (int i = 0; i < seq_len(seq_insn); i++)
        if (seq_elem(seq_insn, i) == insn)
          return seq_insn;
  }
  // An insn taken out of its sequence and put back in the chain.
  if (!insn_deleted(insn) && linked_p(insn))
    return insn;
  return nullptr;
}

// Whether a label or the chain's end comes after chain element x, within a
// few steps and before held does: then the walk back from held, which
// stops at the first label, cannot reach x.
bool label_before_p(rtx x, rtx held) {
  constexpr int steps = 32;
  // The walk starts in front of held, so held itself is out of its reach. After 32 steps without
  // an answer the result is false, which makes the caller take the slower way.
  if (x == held)
    return true;
  x = insn_next(x);
  for (int i = 0; i < steps; i++, x = insn_next(x)) {
    if (x == nullptr || get_code(x) == CODE_LABEL)
      return true;
    if (x == held)
      return false;
  }
  return false;
}

// Whether the backward walk of redundant_insn from target surely meets no
// insn whose pattern equals insn's: each insn that has had a pattern of its
// hash either has another pattern now or lies where the walk does not go
// (at or after the element that holds target, or before a label that
// comes before it).  insn itself is held by chain element container and
// lies after target when after_target (the caller knows it does).
bool no_equal_pattern_before_p(rtx insn, rtx target, rtx container, bool after_target) {
  // Only INSN patterns are recorded by note_pattern, so nothing can be concluded for a jump or a
  // call. False from here on means "not known", and redundant_insn then walks the chain.
  if (get_code(insn) != INSN)
    return false;
  rtx ipat = insn_pattern(insn);
  if (get_code(ipat) == USE || get_code(ipat) == CLOBBER || get_code(ipat) == SEQUENCE)
    return false;
  auto seen = patterns_seen.find(pattern_hash(ipat));
  if (seen == patterns_seen.end() || seen->second.full)
    return false;
  // held is the element just after the point where the walk would begin: target itself, or the
  // sequence whose owner is target. Any other result means the links around target do not fit and
  // no conclusion is drawn.
  rtx start = insn_previous(target);
  if (start == nullptr)
    return false;
  rtx held = insn_next(start);
  if (held != target && !(sequence_insn_p(held) && seq_elem(held, 0) == target))
    return false;
  bool insn_seen = false;
  for (rtx other : seen->second.insns) {
    // insn matches itself, so its own place must be known to lie at or after held. If the caller's
    // container settles that, the search for its chain element is spared; otherwise insn is
    // located like any other entry.
    if (other == insn) {
      insn_seen = true;
      if (container && (after_target || container == held || shortly_after_p(container, held)))
        continue;
    } else if (get_code(other) != INSN || !rtx_equal_p(insn_pattern(other), ipat)) {
      continue;
    }
    // One insn that cannot be located, or that may lie within reach of the walk, is enough to give
    // up.
    rtx element = chain_element_holding(other);
    if (element == nullptr || !label_before_p(element, held))
      return false;
  }
  // An insn whose pattern was never recorded: the index cannot answer.
  return insn_seen;
}

rtx redundant_insn_walk(rtx insn, rtx target, rtx delay_list);
rtx equal_pattern_before(rtx insn, rtx target, int limit = 0, bool *gave_up = nullptr);

// Whether the walk back from target goes on for more than a few elements
// (before a label or the function's start): only then is the pattern
// index worth asking.
bool long_walk_back_p(rtx target) {
  // Short walks cost less than hashing the pattern and locating every insn of its hash.
  constexpr int steps = 16;
  rtx x = insn_previous(target);
  for (int i = 0; i < steps; i++, x = insn_previous(x))
    if (x == nullptr || get_code(x) == CODE_LABEL)
      return false;
  return true;
}

// The earlier insn (before target, back to a label) that does what insn
// does and still holds when target runs, or null; container is the chain
// element holding insn when the caller knows it.
rtx redundant_insn(rtx insn, rtx target, rtx delay_list, rtx container = nullptr,
                   bool after_target = false) {
  // The index can only say no. When it does, the walk is skipped; in every other case the walk
  // decides. Builds without NDEBUG repeat the search to check that the index and the chain agree.
  if (long_walk_back_p(target) &&
      no_equal_pattern_before_p(insn, target, container, after_target)) {
#ifndef NDEBUG
    if (equal_pattern_before(insn, target))
      internal_error("redundant_insn: the pattern index missed an equal pattern");
#endif
    return nullptr;
  }
  return redundant_insn_walk(insn, target, delay_list);
}

// The nearest chain element before target, back to a label or a filled
// call, that is or holds in a slot an insn of insn's code and pattern; or
// null.  With a limit, null and *gave_up set once limit elements were
// looked at without an answer.
rtx equal_pattern_before(rtx insn, rtx target, int limit, bool *gave_up) {
  rtx ipat = insn_pattern(insn);
  int looked = 0;
  for (rtx trial = insn_previous(target); trial; trial = insn_previous(trial)) {
    // With limit 64 the sixty-fifth element ends the search with *gave_up set. With limit 0 there
    // is no bound, gave_up is not written and may be null, which is what the default arguments
    // use.
    if (limit != 0 && ++looked > limit) {
      *gave_up = true;
      return nullptr;
    }
    if (get_code(trial) == CODE_LABEL)
      return nullptr;
    if (get_rtx_class(get_code(trial)) != 'i')
      continue;
    rtx pat = insn_pattern(trial);
    if (get_code(pat) == USE || get_code(pat) == CLOBBER)
      continue;
    if (get_code(pat) == SEQUENCE) {
      // A filled call ends the search, as redundant_insn_walk goes no further than such a call
      // either. In other sequences the slot insns are compared but the owner is not.
      if (get_code(xvecexp(pat, 0, 0)) == CALL_INSN)
        return nullptr;
      for (int i = xveclen(pat, 0) - 1; i > 0; i--)
        if (get_code(xvecexp(pat, 0, i)) == get_code(insn) &&
            rtx_equal_p(insn_pattern(xvecexp(pat, 0, i)), ipat))
          return trial;
    } else if (get_code(trial) == get_code(insn) && rtx_equal_p(pat, ipat)) {
      return trial;
    }
  }
  return nullptr;
}

// The search for an equal pattern only spares the walk below, whose answer
// is the same: that walk meets the same elements and stops where the search
// does, and what it takes has an equal pattern.  The search runs a few
// elements, then leaves the answer to the walk, which stops at the first
// element that changes what insn uses or sets (the next test of a long run
// of tests loading one register) where the search would go on to the label.
// Only a taken insn of another code than insn's (which the search passes
// over) needs the search's own answer.
constexpr int equal_pattern_search_limit = 64;

rtx redundant_insn_walk(rtx insn, rtx target, rtx delay_list) {
  rtx ipat = insn_pattern(insn);
  bool searched_part = false;
  rtx trial = equal_pattern_before(insn, target, equal_pattern_search_limit, &searched_part);
  if (trial == nullptr && !searched_part)
    return nullptr;
  auto seen_by_search = [&](rtx taken) {
    return !searched_part || get_code(taken) == get_code(insn) ||
           equal_pattern_before(insn, target) != nullptr;
  };

  resource_record needed{}, set{};
  // An earlier insn can stand for this one only if nothing between it and target writes what insn
  // reads or writes. These two records hold what must stay untouched.
  mark_set_resources(insn, &set, 0, 1);
  mark_referenced_resources(insn, &needed, 1);
  rtx target_main = sequence_insn_p(target) ? seq_elem(target, 0) : target;
  // An insn that reads what it writes, such as r1 = r1 + 4, has a different effect when run a
  // second time, so an earlier equal insn does not replace it. target itself also runs ahead of
  // insn and must leave its registers alone.
  if (resource_conflicts_p(&needed, &set) || insn_sets_resource_p(target_main, &needed, 1) ||
      insn_sets_resource_p(target_main, &set, 1))
    return nullptr;

  // From here on the question is the same for what insn reads and what it writes: has anything
  // written it since? The two records are therefore joined and later tests use one.
  needed.memory |= set.memory;
  needed.unchanging_memory |= set.unchanging_memory;
  ior_hard_reg_set(needed.regs, set.regs);

  // Insns already chosen for the slots, and the slot insns of target when it is a sequence, also
  // run before insn, so they must not write its operands either.
  for (; delay_list; delay_list = xexp(delay_list, 1))
    if (insn_sets_resource_p(xexp(delay_list, 0), &needed, 1))
      return nullptr;
  if (sequence_insn_p(target))
    for (int i = 1; i < seq_len(target); i++)
      if (insn_sets_resource_p(seq_elem(target, i), &needed, 1))
        return nullptr;

  for (trial = insn_previous(target); trial && get_code(trial) != CODE_LABEL;
       trial = insn_previous(trial)) {
    rtx_code c = get_code(trial);
    if (c != INSN && c != CALL_INSN && c != JUMP_INSN)
      continue;
    rtx pat = insn_pattern(trial);
    if (get_code(pat) == USE || get_code(pat) == CLOBBER)
      continue;
    if (get_code(pat) == SEQUENCE) {
      rtx head = xvecexp(pat, 0, 0);
      if (get_code(head) == CALL_INSN)
        return nullptr;
      // Falling past an annulled jump means its slot insns from the target did not run. They are
      // neither accepted as a match nor counted as writing anything on this path.
      bool annul = get_code(head) == JUMP_INSN && jump_annulled(head);
      for (int i = xveclen(pat, 0) - 1; i > 0; i--) {
        rtx candidate = xvecexp(pat, 0, i);
        bool target_only = annul && insn_from_target(candidate);
        if (!target_only && rtx_equal_p(insn_pattern(candidate), ipat)) {
          if (!seen_by_search(candidate))
            return nullptr;
          // The match in the slot now also does the work of insn on the way to target, so it may
          // no longer count as belonging to the jump's target alone.
          note_insn_changed(trial);
          set_insn_from_target(candidate, false);
          return candidate;
        }
        if (!target_only && insn_sets_resource_p(candidate, &needed, 1))
          return nullptr;
      }
      // Slot insns run after their owner, so on the way back they are looked at from last to first
      // and the owner comes after them.
      if (insn_sets_resource_p(head, &needed, 1))
        return nullptr;
    } else {
      // Equality is tested before the writes: a matching insn writes the very registers being
      // watched and would otherwise end the walk as a conflict.
      if (rtx_equal_p(pat, ipat))
        return seen_by_search(trial) ? trial : nullptr;
      if (insn_sets_resource_p(trial, &needed, 1))
        return nullptr;
    }
  }
  return nullptr;
}

void try_merge_delay_insns(rtx insn, rtx thread) {
  forget_live_walks();
  // Looks in thread for insns equal to the slot insns of sequence insn, matching them in slot
  // order. Without annulling, each match is dropped at once. With annulling, matches are collected
  // and dropped only if every slot has one, since the annulling can be given up only as a whole.
  rtx delay_insn = seq_elem(insn, 0);
  bool annul_p = get_code(delay_insn) == JUMP_INSN && jump_annulled(delay_insn);
  int slot_number = 1;
  int num_slots = seq_len(insn);
  rtx next_to_match = seq_elem(insn, slot_number);
  resource_record set{}, needed{};
  std::vector<std::pair<rtx, bool>> merged; // insn, taken from a slot
  int flags = get_jump_flags(delay_insn, insn_jump_target_label(delay_insn));

  if (!annul_p)
    mark_referenced_resources(next_to_match, &needed, 1);

  rtx trial, next_trial;
  for (trial = thread; !stop_search_p(trial, 1); trial = next_trial) {
    rtx pat = insn_pattern(trial);
    rtx oldtrial = trial;
    next_trial = next_nonnote_insn(trial);
    if (get_code(trial) == INSN && (get_code(pat) == USE || get_code(pat) == CLOBBER))
      continue;
    if (get_code(next_to_match) == get_code(trial) && !conflicts_p(trial, &set, &needed, 1)) {
      // Both sides must be compared in their split form. The split may replace the first insn of
      // thread, so thread has to follow it or update_block would be given a deleted start.
      trial = split_insn(pat, trial, 0);
      next_trial = next_nonnote_insn(trial);
      if (oldtrial == thread)
        thread = trial;
      if (next_trial && rtx_equal_p(insn_pattern(next_to_match), insn_pattern(trial)) &&
          eligible_for_delay(delay_insn, slot_number - 1, trial, flags)) {
        if (!annul_p) {
          update_block(trial, thread);
          if (trial == thread)
            thread = next_active_insn(thread);
          delete_insn(trial);
          // The slot insn now serves both paths, so it must no longer be marked as coming from the
          // target.
          set_insn_from_target(next_to_match, false);
        } else {
          merged.push_back({trial, false});
        }
        if (++slot_number == num_slots)
          break;
        next_to_match = seq_elem(insn, slot_number);
        if (!annul_p)
          mark_referenced_resources(next_to_match, &needed, 1);
      }
    }
    // Insns that stay have to be crossed by any later match, so their effects are gathered. After
    // a match the effects are added too, which can only make later matches stricter.
    add_needs(trial, &set, &needed);
  }

  // The scan stopped on a filled sequence. Its slot insns run on this path as well and can match
  // the slots still open, unless its owner is an annulled jump, whose slot insns may not take
  // effect.
  if (slot_number != num_slots && sequence_insn_p(trial) &&
      !(get_code(seq_elem(trial, 0)) == JUMP_INSN && jump_annulled(seq_elem(trial, 0)))) {
    rtx pat = insn_pattern(trial);
    rtx filled_insn = xvecexp(pat, 0, 0);
    // The owner runs before its slot insns, so anything it reads or writes stands between them and
    // the jump.
    add_needs(filled_insn, &set, &needed);
    for (int i = 1; i < xveclen(pat, 0); i++) {
      rtx dtrial = xvecexp(pat, 0, i);
      if (!conflicts_p(dtrial, &set, &needed, 1) &&
          rtx_equal_p(insn_pattern(next_to_match), insn_pattern(dtrial)) &&
          eligible_for_delay(delay_insn, slot_number - 1, dtrial, flags)) {
        if (!annul_p) {
          update_block(dtrial, thread);
          delete_from_delay_slot(dtrial);
          set_insn_from_target(next_to_match, false);
        } else {
          merged.push_back({dtrial, true});
        }
        if (++slot_number == num_slots)
          break;
        next_to_match = seq_elem(insn, slot_number);
      }
    }
  }

  if (slot_number == num_slots && annul_p) {
    // Every slot has a twin in thread. The twins are removed, last found first, each in the way
    // that fits where it lies, and after that the slot insns do the work of both paths.
    for (auto it = merged.rbegin(); it != merged.rend(); ++it) {
      update_block(it->first, thread);
      if (it->second)
        delete_from_delay_slot(it->first);
      else
        delete_insn(it->first);
    }
    // With both paths wanting the slot insns there is nothing left to cancel, so the jump becomes
    // an ordinary one and no slot insn belongs to one path alone.
    set_jump_annulled(delay_insn, false);
    for (int i = 0; i < seq_len(insn); i++)
      set_insn_from_target(seq_elem(insn, i), false);
  }
}

// ---- Filling ----------------------------------------------------------------------------

rtx steal_delay_list_from_target(rtx insn, rtx condition, rtx seq_insn, rtx delay_list,
                                 resource_record *sets, resource_record *needed,
                                 resource_record *other_needed, int slots_to_fill,
                                 int *pslots_filled, int *pannul_p, rtx *pnew_thread) {
  // insn branches to a sequence whose jump is then sure to be taken. Its slot insns are copied
  // into the slots of insn, and insn can go straight to where that jump leads. It is all or
  // nothing: each early return gives back delay_list with the three outputs untouched.
  int slots_remaining = slots_to_fill - *pslots_filled;
  int total_slots_filled = *pslots_filled;
  rtx new_delay_list = nullptr;
  int must_annul = *pannul_p;
  rtx seq = insn_pattern(seq_insn);
  rtx seq_jump = xvecexp(seq, 0, 0);

  // All slot insns of the sequence must fit, because skipping the sequence skips every one of
  // them. Its jump must also be taken whenever condition holds, or the shortcut would miss its
  // fall-through path.
  if (xveclen(seq, 0) - 1 > slots_remaining || !condition_dominates_p(condition, seq_jump) ||
      !single_set(seq_jump))
    return delay_list;

  for (int i = 1; i < xveclen(seq, 0); i++) {
    rtx trial = xvecexp(seq, 0, i);
    // trial would run ahead of the insns that stay in the thread, so it must not depend on them.
    // In an annulled sequence it must also come from the target, as otherwise it is not part of
    // the path being followed.
    if (insn_references_resource_p(trial, sets, 0) || insn_sets_resource_p(trial, needed, 0) ||
        insn_sets_resource_p(trial, sets, 0) ||
        (jump_annulled(seq_jump) && !insn_from_target(trial)))
      return delay_list;
    // Its effect is already in place when insn runs, so it needs no slot and the path stays
    // correct without it.
    if (redundant_insn(trial, insn, new_delay_list, seq_insn))
      continue;
    int flags = get_jump_flags(insn, insn_jump_target_label(seq_jump));
    bool ok;
    // No annulling is needed when there is no other path, or when trial writes nothing the other
    // path needs and cannot trap. Once one insn needs it, must_annul stays set and the rest are
    // tested as annulled slots too.
    if (!must_annul &&
        (condition == const_true_rtx ||
         (!insn_sets_resource_p(trial, other_needed, 0) && !may_trap_p(insn_pattern(trial))))) {
      ok = eligible_for_delay(insn, total_slots_filled, trial, flags);
    } else {
      must_annul = 1;
      ok = eligible_for_annul_false(insn, total_slots_filled, trial, flags);
    }
    if (!ok)
      return delay_list;
    // A copy is taken because other jumps may still run the sequence.
    rtx temp = copy_insn_noting(trial);
    set_insn_from_target(temp, true);
    new_delay_list = add_to_delay_list(temp, new_delay_list);
    total_slots_filled++;
    if (--slots_remaining == 0)
      break;
  }

  *pnew_thread = next_active_insn(insn_jump_target_label(seq_jump));
  *pslots_filled = total_slots_filled;
  *pannul_p = must_annul;
  if (delay_list == nullptr)
    return new_delay_list;
  // The borrowed insns go behind those already chosen, which come earlier in the thread.
  for (rtx temp = new_delay_list; temp; temp = xexp(temp, 1))
    delay_list = add_to_delay_list(xexp(temp, 0), delay_list);
  return delay_list;
}

rtx steal_delay_list_from_fallthrough(rtx insn, rtx condition, rtx seq, rtx delay_list,
                                      resource_record *sets, resource_record *needed,
                                      resource_record *other_needed, int slots_to_fill,
                                      int *pslots_filled, int *pannul_p) {
  int flags = get_jump_flags(insn, insn_jump_target_label(insn));
  // Takes slot insns of an unconditional jump or return that insn falls into. Those insns run
  // whenever insn falls through, so they can be moved, not just copied. For any other jump the
  // list is returned as it came.
  if (!simple_or_return_p(xvecexp(seq, 0, 0)))
    return delay_list;
  // The loop below may rebuild the sequence; walk a copy of its slots.
  std::vector<rtx> slots;
  for (int i = 1; i < xveclen(seq, 0); i++)
    slots.push_back(xvecexp(seq, 0, i));
  for (rtx trial : slots) {
    // Stopping at the first insn that cannot move keeps those already taken. That is enough here,
    // because insn still falls into the remaining sequence and misses nothing.
    if (insn_references_resource_p(trial, sets, 0) || insn_sets_resource_p(trial, needed, 0) ||
        insn_sets_resource_p(trial, sets, 0))
      break;
    if (redundant_insn(trial, insn, delay_list)) {
      delete_from_delay_slot(trial);
      continue;
    }
    // On the fall-through path a slot insn also runs when the jump is taken, so it must do no harm
    // there. Annulling protects only insns from the target, so a jump already annulled takes
    // nothing from here.
    if (*pannul_p ||
        !(condition == const_true_rtx ||
          (!insn_sets_resource_p(trial, other_needed, 0) && !may_trap_p(insn_pattern(trial)))))
      break;
    if (!eligible_for_delay(insn, *pslots_filled, trial, flags))
      break;
    // Taken out of its old slot before it goes on the list; the smaller sequence, or the bare
    // jump, returns to unfilled_slots.
    delete_from_delay_slot(trial);
    delay_list = add_to_delay_list(trial, delay_list);
    if (++(*pslots_filled) == slots_to_fill)
      break;
  }
  return delay_list;
}

// Takes a trial out of its thread or copies it (when the thread is shared).
rtx take_from_thread(rtx trial, bool own_thread, rtx *thread, rtx *new_thread) {
  // An owned thread loses trial, and if trial was its first insn, the start moves on. A shared
  // thread keeps it, and new_thread moves past it instead, so that the jump enters the thread
  // behind the insn it has copied.
  if (own_thread) {
    update_block(trial, *thread);
    if (trial == *thread) {
      *thread = next_active_insn(*thread);
      if (*new_thread == trial)
        *new_thread = *thread;
    }
    delete_noting(trial);
    return trial;
  }
  *new_thread = next_active_insn(trial);
  return copy_insn_noting(trial);
}

rtx fill_slots_from_thread(rtx insn, rtx condition, rtx thread, rtx opposite_thread, int likely,
                           int thread_if_true, int own_thread, int own_opposite_thread,
                           int slots_to_fill, int *pslots_filled) {
  (void)own_opposite_thread;
  // Works along thread, the jump's target code when thread_if_true and its fall-through code
  // otherwise, and returns a list of insns for the slots. thread follows what is left of the code,
  // and new_thread is where the jump must finally enter it. The two differ when insns were copied
  // or passed by.
  rtx delay_list = nullptr;
  resource_record opposite_needed{}, set{}, needed{};
  // Set once an insn has to stay behind. In a shared thread the jump can only skip a leading
  // stretch, so the loop ends there. In an owned thread a later insn can still be pulled out.
  bool lose = false;
  int must_annul = 0;

  // A fall-through thread can only be used if it is owned, because the jump cannot be redirected
  // past copied insns there. An unconditional jump has no such thread at all.
  if ((condition == const_true_rtx && !thread_if_true) || (!own_thread && !thread_if_true))
    internal_error("fill_slots_from_thread: unexpected false thread");
  int flags = get_jump_flags(insn, insn_jump_target_label(insn));
  if (thread == nullptr)
    return nullptr;

  // What the other path needs on entry must survive an insn that runs on both paths. An
  // unconditional jump has no other path, so the record stays empty.
  if (condition != const_true_rtx)
    mark_target_live_regs(opposite_thread, &opposite_needed);

  // The first insn is split before the loop so that both thread and new_thread name an insn that
  // exists afterwards.
  rtx new_thread = thread = split_insn(insn_pattern(thread), thread, 0);
  // The trials below are all at or after thread.
  bool thread_after_insn = shortly_after_p(thread, insn);

  rtx trial;
  for (trial = thread; !stop_search_p(trial, !thread_if_true) && (!lose || own_thread);
       trial = next_nonnote_insn(trial)) {
    if (get_code(trial) == CODE_LABEL) {
      // Past a label others may come in, so insns from here on are copied instead of removed.
      own_thread = 0;
      continue;
    }
    rtx pat = insn_pattern(trial);
    if (get_code(pat) == USE || get_code(pat) == CLOBBER)
      continue;

    if (!conflicts_p(trial, &set, &needed, 1)) {
      // An earlier insn already does this work, so no slot is used up: an owned trial is deleted,
      // a shared one is skipped by entering the thread behind it. The unused-register notes of the
      // earlier insn must then allow for the readers behind trial.
      if (rtx prior_insn = redundant_insn(trial, insn, delay_list, trial, thread_after_insn)) {
        if (own_thread) {
          update_block(trial, thread);
          if (trial == thread) {
            thread = next_active_insn(thread);
            if (new_thread == trial)
              new_thread = thread;
          }
          delete_noting(trial);
        } else {
          update_reg_unused_notes(prior_insn, trial);
          new_thread = next_active_insn(trial);
        }
        continue;
      }

      bool winner = false;
      bool annul_needed = false;
      // The slot can run on both paths if trial writes nothing the other path needs and cannot
      // trap. Otherwise it fits only an annulled slot, which exists just for insns from the
      // target.
      if (condition == const_true_rtx ||
          (!insn_sets_resource_p(trial, &opposite_needed, 1) && !may_trap_p(pat))) {
        rtx old_trial = trial;
        trial = split_insn(pat, trial, 0);
        if (new_thread == old_trial)
          new_thread = trial;
        if (thread == old_trial)
          thread = trial;
        pat = insn_pattern(trial);
        winner = eligible_for_delay(insn, *pslots_filled, trial, flags);
      } else if (thread_if_true) {
        rtx old_trial = trial;
        trial = split_insn(pat, trial, 0);
        if (new_thread == old_trial)
          new_thread = trial;
        if (thread == old_trial)
          thread = trial;
        pat = insn_pattern(trial);
        winner = annul_needed = eligible_for_annul_false(insn, *pslots_filled, trial, flags);
      }
      if (winner) {
        if (annul_needed)
          must_annul = 1;
        rtx temp = take_from_thread(trial, own_thread, &thread, &new_thread);
        if (thread_if_true) {
          note_insn_changed(temp);
          set_insn_from_target(temp, true);
        }
        delay_list = add_to_delay_list(temp, delay_list);
        // All slots are full, but a shared thread may go on with insns that are redundant after
        // insn. Moving new_thread past them costs nothing and shortens the path.
        if (slots_to_fill == ++(*pslots_filled)) {
          while (new_thread && !own_thread && !conflicts_p(new_thread, &set, &needed, 1) &&
                 redundant_insn(new_thread, insn, delay_list,
                                sequence_insn_p(new_thread) ? nullptr : new_thread))
            new_thread = next_active_insn(new_thread);
          break;
        }
        continue;
      }
    }

    lose = true;
    // trial stays, so later candidates must not depend on it. Marking cc as set as well keeps any
    // later insn that reads or writes it from being moved ahead.
    add_needs(trial, &set, &needed);
    set.cc = 1;

    // trial is a register copy that stays. If the next insn uses the copy, it is made to use the
    // source: after "r2 = r1", "r3 = r2 + 4" becomes "r3 = r1 + 4". It then no longer depends on
    // trial and may be taken in the next round.
    if (get_code(trial) == INSN && get_code(pat) == SET && get_code(set_src(pat)) == REG &&
        get_code(set_dest(pat)) == REG) {
      rtx next = next_nonnote_insn(trial);
      if (next && get_code(next) == INSN && get_code(insn_pattern(next)) != USE &&
          !reg_set_p(set_dest(pat), next) && !reg_set_p(set_src(pat), next) &&
          reg_referenced_p(set_dest(pat), insn_pattern(next))) {
        validate_replace_rtx(set_dest(pat), set_src(pat), next);
        note_pattern(next);
        note_insn_changed(next);
      }
    }
  }

  // The loop stopped on a filled jump whose slot insns may be borrowed. On the target side this
  // requires that nothing in front of it was left behind, as the jump will bypass the sequence
  // altogether. On the fall-through side insns left behind are covered by set and needed.
  if (sequence_insn_p(trial) && get_code(seq_elem(trial, 0)) == JUMP_INSN) {
    if (thread_if_true && trial == new_thread)
      delay_list = steal_delay_list_from_target(insn, condition, trial, delay_list, &set, &needed,
                                                &opposite_needed, slots_to_fill, pslots_filled,
                                                &must_annul, &new_thread);
    else if (!thread_if_true)
      delay_list = steal_delay_list_from_fallthrough(insn, condition, insn_pattern(trial),
                                                     delay_list, &set, &needed, &opposite_needed,
                                                     slots_to_fill, pslots_filled, &must_annul);
  }

  // Last chance for a jump that is very likely taken: an insn like r1 = r1 + 4 goes into the slot
  // although the other path does not want it, and r1 = r1 + -4 is put right behind the jump to
  // undo it when control falls through.
  if (delay_list == nullptr && likely && new_thread && get_code(new_thread) == INSN) {
    trial = new_thread;
    rtx pat = insn_pattern(trial);
    if (get_code(pat) != SET || !eligible_for_delay(insn, 0, trial, flags))
      return nullptr;
    rtx dest = set_dest(pat), src = set_src(pat);
    // Undoing works only if the destination is also the first operand and does not occur in the
    // second one; otherwise the old value could not be computed from the new.
    if ((get_code(src) == PLUS || get_code(src) == MINUS) && rtx_equal_p(xexp(src, 0), dest) &&
        !reg_overlap_mentioned_p(dest, xexp(src, 1))) {
      // The undoing insn gets copies: its destination appears twice in it,
      // and a destination or operand under a subreg may not be shared with
      // the insn that goes into the slot.
      rtx other = xexp(src, 1);
      rtx new_arith;
      if (get_code(other) == CONST_INT)
        new_arith =
            gen_rtx(get_code(src), get_mode(src), copy_rtx(dest), negate_rtx(get_mode(src), other));
      else
        new_arith = gen_rtx(get_code(src) == PLUS ? MINUS : PLUS, get_mode(src), copy_rtx(dest),
                            copy_rtx(other));
      // Placed right after insn and therefore on the fall-through path only. It has to be there
      // before trial is touched, so that a refusal below can simply delete it again.
      rtx ninsn = emit_insn_after(gen_rtx(SET, VOIDmode, copy_rtx(dest), new_arith), insn);
      note_pattern(ninsn);
      note_insns_around(ninsn);
      // The inverse may have no insn on the target, or its operands may not meet the constraints.
      // insn_extract has to come before constrain_operands, which works on the operands it
      // extracts.
      if (recog_memoized(ninsn) < 0) {
        delete_noting(ninsn);
        return nullptr;
      }
      insn_extract(ninsn);
      if (!constrain_operands(insn_recognized_code(ninsn), 1)) {
        delete_noting(ninsn);
        return nullptr;
      }
      rtx temp = take_from_thread(trial, own_thread, &thread, &new_thread);
      if (thread_if_true) {
        note_insn_changed(temp);
        set_insn_from_target(temp, true);
      }
      delay_list = add_to_delay_list(temp, nullptr);
      (*pslots_filled)++;
    }
  }

  if (delay_list && must_annul) {
    note_insn_changed(insn);
    set_jump_annulled(insn, true);
  }

  // Some leading insns were copied or found redundant, so the jump must enter the thread further
  // on. Only a target thread can come to this; the fall-through path has no entry to move.
  if (new_thread != thread) {
    if (!thread_if_true)
      internal_error("fill_slots_from_thread: thread_if_true is null");
    // If the new entry is itself a plain jump or return, the jump may as well go to its
    // destination, provided the chosen slot insns are still allowed under the flags of that label.
    if (simple_or_return_p(new_thread) &&
        redirect_with_delay_list_safe_p(insn, insn_jump_target_label(new_thread), delay_list))
      new_thread = follow_jumps(insn_jump_target_label(new_thread));
    rtx label;
    // A null thread means no active insn is left, so the jump goes to the function's end. In the
    // last case a label is obtained in front of new_thread, and the jump index is dated because
    // labels may have changed.
    if (new_thread == nullptr)
      label = find_end_label();
    else if (get_code(new_thread) == CODE_LABEL)
      label = new_thread;
    else {
      label = get_label_before(new_thread);
      jump_edits++;
      note_insns_around(label);
    }
    reorg_redirect_jump(insn, label);
  }
  return delay_list;
}

void fill_epilogue_slots() {
  // fill_simple_delay_slots calls this at the end of every run. Once a list exists it is kept; an
  // earlier run that found nothing is tried again.
  if (current_function_epilogue_delay_list)
    return;
  int slots_to_fill = target_epilogue_delay_slots();
  if (slots_to_fill == 0)
    return;
  int slots_filled = 0;
  resource_record set{}, needed{};
  // The epilogue works from the frame or stack pointer, so an insn that changes this register may
  // not move past its start.
  set_hard_reg_bit(needed.regs, frame_pointer_needed ? frame_pointer_regnum : stack_pointer_regnum);
  for (rtx trial = get_last_insn(); !stop_search_p(trial, 1); trial = insn_previous(trial)) {
    if (get_code(trial) == NOTE)
      continue;
    rtx pat = insn_pattern(trial);
    if (get_code(pat) == USE || get_code(pat) == CLOBBER)
      continue;
    if (!conflicts_p(trial, &set, &needed, 1)) {
      trial = split_insn(pat, trial, 1);
      // The epilogue's slots take a single-length insn that does not mention the registers the
      // epilogue works on. The list grows at the front while the walk goes backward, which leaves
      // it in program order.
      if (get_attr_dslot(trial) == 0 && get_attr_length(trial) == 1 &&
          !epilogue_reg_mentioned_p(insn_pattern(trial))) {
        current_function_epilogue_delay_list =
            gen_rtx(INSN_LIST, VOIDmode, trial, current_function_epilogue_delay_list);
        // The insn now runs inside the epilogue, so what it reads must stay live up to the
        // function's end.
        mark_referenced_resources(trial, &end_of_function_needs, 1);
        update_block(trial, trial);
        delete_noting(trial);
        // The insn has left the chain but is still to be output from the list, so it must not look
        // deleted.
        set_insn_deleted(trial, false);
        if (slots_to_fill == ++slots_filled)
          break;
        continue;
      }
    }
    add_needs(trial, &set, &needed);
  }
  note_delay_statistics(slots_filled, 0);
}

// The jumps of one run of the chain (up to a label, a barrier or the
// function's end) behind a jump, in order, each with the label it went to and
// the first later entry going elsewhere; the run ends with a null entry.  It
// holds while jump_edits stays the same: the filler then only changes insns
// that are no jumps.
//
// The entries from fresh_from on have had the live registers at their
// targets asked for while target_cache_edits stayed at fresh_edits: asked
// again, each would get its cached answer and change nothing.
struct run_jumps {
  uint64_t edits = 0;
  bool valid = false;
  // Where the last lookup ended. Jumps are mostly asked for in chain order, so the next search
  // starts here and not at the front.
  size_t cursor = 0;
  std::vector<rtx> jumps, labels;
  // For each entry, the index of the first later one with another label, or the index of the
  // closing null entry. It lets a stretch of jumps to one label be skipped in one step.
  std::vector<size_t> next_other;
  size_t fresh_from = 0;
  uint64_t fresh_edits = 0;
};

run_jumps forward_jumps;

// The jump held by run element trial, or null.
rtx run_element_jump(rtx trial) {
  rtx pat = insn_pattern(trial);
  if (get_code(pat) == USE || get_code(pat) == CLOBBER)
    return nullptr;
  rtx trial_delay = get_code(pat) == SEQUENCE ? xvecexp(pat, 0, 0) : trial;
  return get_code(trial_delay) == JUMP_INSN ? trial_delay : nullptr;
}

void build_run_jumps(rtx insn) {
  run_jumps &r = forward_jumps;
  // Entry 0 is insn itself, so its run begins with the jump that asked for it.
  r.jumps.assign(1, insn);
  r.labels.assign(1, insn_jump_target_label(insn));
  for (rtx trial = insn_next(insn); trial; trial = insn_next(trial)) {
    rtx_code c = get_code(trial);
    if (c == NOTE)
      continue;
    if (c == CODE_LABEL || c == BARRIER)
      break;
    if (rtx jump = run_element_jump(trial)) {
      r.jumps.push_back(jump);
      r.labels.push_back(insn_jump_target_label(jump));
    }
  }
  r.jumps.push_back(nullptr);
  r.labels.push_back(nullptr);
  size_t n = r.jumps.size();
  r.next_other.assign(n, n - 1);
  // Filled from the back. Labels L1, L1, L2 and the closing null give 2, 2, 3, 3: both L1 entries
  // point to the L2 entry, and that one to the end.
  for (size_t i = n - 1; i-- > 0;)
    r.next_other[i] = r.labels[i + 1] != r.labels[i] ? i + 1 : r.next_other[i + 1];
  r.cursor = 0;
  r.edits = jump_edits;
  r.valid = true;
  // The index of the closing entry means that no entry is fresh yet.
  r.fresh_from = n - 1;
  r.fresh_edits = target_cache_edits;
}

// Where conditional jump insn sits in forward_jumps, building the index of
// its run when it is not known there.
size_t find_run_jump(rtx insn) {
  run_jumps &r = forward_jumps;
  // The index is used only while no jump edit has happened since it was built. A jump lying before
  // the cursor or in another run is not found, and a new index is then built from that jump.
  if (r.valid && r.edits == jump_edits) {
    for (size_t i = r.cursor; r.jumps[i]; i++)
      if (r.jumps[i] == insn) {
        r.cursor = i;
        return i;
      }
  }
  build_run_jumps(insn);
  return 0;
}

// Asks for the live registers at the targets of the jumps after conditional
// jump insn in its run that go elsewhere than target, in order; the answers
// stay in the target cache.
void ask_targets_after(rtx insn, rtx target) {
  size_t k = find_run_jump(insn);
  run_jumps &r = forward_jumps;
  // Any change that could make a cached answer stale raises target_cache_edits, and every entry
  // then has to be asked again.
  if (r.fresh_edits != target_cache_edits) {
    r.fresh_from = r.jumps.size() - 1;
    r.fresh_edits = target_cache_edits;
  }
  size_t fresh = std::max(r.fresh_from, k + 1);
  // The last entry before the fresh ones that goes to target, not asked.
  size_t passed = 0;
#ifndef NDEBUG
  std::vector<rtx> asked;
#endif
  size_t i = k + 1;
  // Entries with the label target are passed over without asking. Take labels A, B, A, A, C and
  // target A, asked from entry 0 with nothing fresh: B is asked, next_other leads from entry 2 to
  // 4, passed becomes 3, and C is asked.
  for (; i < fresh && r.jumps[i];) {
    if (r.labels[i] == target) {
      passed = std::min(r.next_other[i], fresh) - 1;
      i = r.next_other[i];
      continue;
    }
#ifndef NDEBUG
    if (r.labels[i] != insn_jump_target_label(r.jumps[i]))
      internal_error("fill_simple_delay_slots: a jump of the run index went elsewhere");
    asked.push_back(r.jumps[i]);
#endif
    resource_record needed_at_jump{};
    // The resulting record is thrown away. The call is made for the answer it leaves in the target
    // cache.
    mark_target_live_regs(next_active_insn(r.labels[i]), &needed_at_jump);
    i++;
  }
#ifndef NDEBUG
  if (r.fresh_edits != target_cache_edits)
    internal_error("fill_simple_delay_slots: asking for live registers made a cached answer stale");
  for (i = std::max(i, fresh); r.jumps[i]; i++)
    if (r.labels[i] != target) {
      if (!target_live_regs_settled(next_active_insn(r.labels[i])))
        internal_error("fill_simple_delay_slots: a target taken as asked would get a new answer");
      asked.push_back(r.jumps[i]);
    }
#endif
  // The fresh part must reach to the end without a gap, so it starts behind the last entry that
  // was skipped. In the example above that is entry 4; B at entry 1 was asked but lies before the
  // gap.
  r.fresh_from = passed > k ? passed + 1 : k + 1;
#ifndef NDEBUG
  std::vector<rtx> expected;
  for (rtx trial = insn_next(insn); trial; trial = insn_next(trial)) {
    rtx_code c = get_code(trial);
    if (c == NOTE)
      continue;
    if (c == CODE_LABEL || c == BARRIER)
      break;
    rtx jump = run_element_jump(trial);
    if (jump && insn_jump_target_label(jump) != target)
      expected.push_back(jump);
  }
  if (asked != expected)
    internal_error("fill_simple_delay_slots: the run index of jumps went stale");
#endif
}

void fill_simple_delay_slots(rtx first, int non_jumps_p) {
  (void)first;
  forward_jumps.valid = false;
  // Entries added while the loop runs, by a dissolved sequence or a new return, are left for a
  // later run. The vector may move when it grows, so the loop works by index and holds no
  // reference into it.
  size_t num_unfilled = unfilled_slots.size();
  for (size_t i = 0; i < num_unfilled; i++) {
    rtx insn = unfilled_slots[i];
    // Null marks an insn that is finished, a deleted insn is gone, and a sequence has been filled
    // already. non_jumps_p picks calls and the like in one run and jumps in the other.
    if (insn == nullptr || insn_deleted(insn) || sequence_insn_p(insn) ||
        (get_code(insn) == JUMP_INSN && non_jumps_p) ||
        (get_code(insn) != JUMP_INSN && !non_jumps_p))
      continue;

    int flags = get_code(insn) == JUMP_INSN ? get_jump_flags(insn, insn_jump_target_label(insn))
                                            : get_jump_flags(insn, nullptr);
    int slots_to_fill = num_delay_slots(insn);
    if (slots_to_fill == 0)
      internal_error("fill_simple_delay_slots: slots_to_fill is 0");
    int slots_filled = 0;
    rtx delay_list = nullptr;

    // A following unconditional jump may go into the slot.
    rtx trial = next_active_insn(insn);
    if (trial && get_code(trial) == JUMP_INSN && simplejump_p(trial) &&
        eligible_for_delay(insn, slots_filled, trial, flags) && no_labels_between_p(insn, trial)) {
      slots_filled++;
      delay_list = add_to_delay_list(trial, delay_list);
      // A jump sitting in another insn's slot cannot have slots of its own filled, so its own
      // entry is cancelled.
      for (size_t j = i + 1; j < unfilled_slots.size(); j++)
        if (unfilled_slots[j] == trial)
          unfilled_slots[j] = nullptr;
      // The jump is unlinked by hand. It lives on in the slot and still uses its label, so the
      // label's count must not change.
      jump_edits++;
      note_insns_around(trial);
      rtx next = insn_next(trial), prev = insn_previous(trial);
      if (prev)
        insn_next(prev) = next;
      if (next)
        insn_previous(next) = prev;
    }

    // Backward search.
    if (slots_filled < slots_to_fill) {
      resource_record needed{}, set{};
      mark_set_resources(insn, &set, 0, 0);
      mark_referenced_resources(insn, &needed, 0);
      rtx next_trial;
      // Insns before insn run whichever way it goes, so moving one into a slot needs no annulling
      // and no look at the target. The walk gathers every insn it leaves behind and ends at a
      // label, jump, barrier or sequence.
      for (trial = prev_nonnote_insn(insn); !stop_search_p(trial, 1); trial = next_trial) {
        next_trial = prev_nonnote_insn(trial);
        rtx pat = insn_pattern(trial);
        if (get_code(pat) == USE || get_code(pat) == CLOBBER)
          continue;
        if (!conflicts_p(trial, &set, &needed, 1)) {
          trial = split_insn(pat, trial, 1);
          // A split may have put several insns in place of trial, so the next one to look at is
          // found again.
          next_trial = prev_nonnote_insn(trial);
          if (eligible_for_delay(insn, slots_filled, trial, flags)) {
            update_reg_dead_notes(trial, insn);
            // The walk goes backward, so each insn found is put at the front, which keeps the slot
            // insns in program order. Death notes are moved first, while trial still lies in the
            // chain.
            delay_list = gen_rtx(INSN_LIST, VOIDmode, trial, delay_list);
            update_block(trial, trial);
            delete_noting(trial);
            if (slots_to_fill == ++slots_filled)
              break;
            continue;
          }
        }
        add_needs(trial, &set, &needed);
      }
    }

    // Jumping around a single insn.
    if (slots_filled != slots_to_fill && delay_list == nullptr && condjump_any_p(insn) &&
        !simplejump_p(insn)) {
      delay_list = optimize_skip(insn);
      if (delay_list)
        slots_filled += 1;
    }

    // Forward search.
    if (slots_filled != slots_to_fill &&
        (get_code(insn) != JUMP_INSN ||
         (condjump_any_p(insn) && !simplejump_p(insn) && insn_jump_target_label(insn)))) {
      rtx target = nullptr;
      int maybe_never = 0;
      resource_record needed{}, set{};
      mark_set_resources(insn, &set, 0, 1);
      mark_referenced_resources(insn, &needed, 1);
      // A call may not come back, so an insn behind it that might trap may not be moved up to run
      // before it. The flag is set as well once the forward search has passed another call.
      if (get_code(insn) == CALL_INSN)
        maybe_never = 1;
      else if (get_code(insn) == JUMP_INSN)
        target = insn_jump_target_label(insn);

      rtx next_trial;
      if (target != nullptr) {
        // Behind a conditional jump nothing is taken from the run, which
        // ends only at a label, a barrier or the function's end: only the
        // live registers at the targets of the other jumps in it are asked
        // for (they stay in the target cache).
        ask_targets_after(insn, target);
        trial = nullptr;
      } else {
        for (trial = next_nonnote_insn(insn); trial; trial = next_trial) {
          next_trial = next_nonnote_insn(trial);
          if (get_code(trial) == CODE_LABEL || get_code(trial) == BARRIER)
            break;
          rtx pat = insn_pattern(trial);
          if (get_code(pat) == USE || get_code(pat) == CLOBBER)
            continue;
          rtx trial_delay = get_code(pat) == SEQUENCE ? xvecexp(pat, 0, 0) : trial;
          // Jumps end the forward search, and trial is left on the jump for the step after the
          // loop. A sequence owned by something else is crossed, but nothing is taken from it.
          if (get_code(trial_delay) == JUMP_INSN)
            break;
          if (get_code(pat) != SEQUENCE && !conflicts_p(trial, &set, &needed, 1) &&
              !(maybe_never && may_trap_p(pat))) {
            trial = split_insn(pat, trial, 0);
            if (eligible_for_delay(insn, slots_filled, trial, flags)) {
              next_trial = next_nonnote_insn(trial);
              delay_list = add_to_delay_list(trial, delay_list);
              delete_noting(trial);
              if (slots_to_fill == ++slots_filled)
                break;
              continue;
            }
          }
          add_needs(trial, &set, &needed);
          set.cc = 1;
          if (get_code(trial_delay) == CALL_INSN || get_code(trial_delay) == JUMP_INSN)
            maybe_never = 1;
        }
      }

      // The insn at the target of a following unconditional jump.
      if (slots_to_fill != slots_filled && trial && get_code(trial) == JUMP_INSN &&
          simplejump_p(trial) && (target == nullptr || insn_jump_target_label(trial) == target)) {
        // The unconditional jump that ended the search leads to an insn that surely follows. A
        // copy goes into the slot and the jump is redirected behind the original, so other users
        // of that code are not affected.
        next_trial = next_active_insn(insn_jump_target_label(trial));
        if (next_trial && !sequence_insn_p(next_trial) && get_code(next_trial) != JUMP_INSN &&
            !conflicts_p(next_trial, &set, &needed, 1) &&
            !(maybe_never && may_trap_p(insn_pattern(next_trial)))) {
          next_trial = split_insn(insn_pattern(next_trial), next_trial, 0);
          if (next_trial && eligible_for_delay(insn, slots_filled, next_trial, flags)) {
            rtx new_label = next_active_insn(next_trial);
            forget_live_walks();
            new_label = new_label ? get_label_before(new_label) : find_end_label();
            delay_list = add_to_delay_list(copy_insn_noting(next_trial), delay_list);
            slots_filled++;
            reorg_redirect_jump(trial, new_label);
            if (target)
              reorg_redirect_jump(insn, new_label);
          }
        }
      }
    }

    // The entry now names the sequence, or null if every slot is full. With nothing found it keeps
    // insn, which fill_eager_delay_slots or the next pass can try again.
    if (delay_list) {
      jump_edits++;
      unfilled_slots[i] = emit_delay_sequence(insn, delay_list, slots_filled);
    }
    if (slots_to_fill == slots_filled)
      unfilled_slots[i] = nullptr;
    note_delay_statistics(slots_filled, 0);
  }

  // Gives up the memory of the index, whose insn pointers would be stale anyway once later steps
  // change the chain.
  forward_jumps = run_jumps{};
  fill_epilogue_slots();
}

void fill_eager_delay_slots(rtx first) {
  (void)first;
  size_t num_unfilled = unfilled_slots.size();
  for (size_t i = 0; i < num_unfilled; i++) {
    rtx insn = unfilled_slots[i];
    if (insn == nullptr || insn_deleted(insn) || !condjump_any_p(insn))
      continue;
    int slots_to_fill = num_delay_slots(insn);
    if (slots_to_fill == 0)
      internal_error("fill_eager_delay_slots: slots_to_fill is 0");
    int slots_filled = 0;
    rtx target_label = insn_jump_target_label(insn);
    // Without a known condition it cannot be told what either path may assume, so the jump is left
    // alone.
    rtx condition = get_branch_condition(insn, target_label);
    if (condition == nullptr)
      continue;

    rtx insn_at_target = next_active_insn(target_label);
    int own_target = own_thread_p(target_label, target_label, 0);
    int own_fallthrough, prediction;
    rtx fallthrough_insn;
    // An unconditional jump has no fall-through path: the target is its one source of insns, and
    // it counts as surely taken.
    if (condition == const_true_rtx) {
      own_fallthrough = 0;
      fallthrough_insn = nullptr;
      prediction = 2;
    } else {
      fallthrough_insn = next_active_insn(insn);
      own_fallthrough = own_thread_p(insn_next(insn), nullptr, 1);
      prediction = mostly_true_jump(insn, condition);
    }

    rtx delay_list = nullptr;
    // The path more likely to be followed is tried first, because an insn from it does useful work
    // more often. The other path is tried if nothing was found.
    if (prediction > 0) {
      delay_list =
          fill_slots_from_thread(insn, condition, insn_at_target, fallthrough_insn, prediction == 2,
                                 1, own_target, own_fallthrough, slots_to_fill, &slots_filled);
      if (delay_list == nullptr && own_fallthrough) {
        // The first attempt can redirect insn past redundant code without finding a slot insn, so
        // label and target insn are read again.
        target_label = insn_jump_target_label(insn);
        insn_at_target = next_active_insn(target_label);
        delay_list =
            fill_slots_from_thread(insn, condition, fallthrough_insn, insn_at_target, 0, 0,
                                   own_fallthrough, own_target, slots_to_fill, &slots_filled);
      }
    } else {
      // Insns on the fall-through path can be used only if it is owned; fill_slots_from_thread
      // treats the other case as an internal error.
      if (own_fallthrough)
        delay_list =
            fill_slots_from_thread(insn, condition, fallthrough_insn, insn_at_target, 0, 0,
                                   own_fallthrough, own_target, slots_to_fill, &slots_filled);
      // The insn after insn is looked up anew, as the attempt above may have deleted redundant
      // insns at the start of the fall-through path.
      if (delay_list == nullptr)
        delay_list =
            fill_slots_from_thread(insn, condition, insn_at_target, next_active_insn(insn), 0, 1,
                                   own_target, own_fallthrough, slots_to_fill, &slots_filled);
    }

    if (delay_list)
      unfilled_slots[i] = emit_delay_sequence(insn, delay_list, slots_filled);
    if (slots_to_fill == slots_filled)
      unfilled_slots[i] = nullptr;
    note_delay_statistics(slots_filled, 1);
  }
}

// ---- Relaxation, returns and the driver -------------------------------------------------

// Links the elements of a dissolved sequence back into the chain after
// after, as ordinary insns; gives the last.
rtx reemit_elements(rtx pat, int from, rtx after) {
  // With from at or past the end of the vector nothing is linked and after is returned unchanged.
  for (int i = from; i < xveclen(pat, 0); i++) {
    rtx elem = xvecexp(pat, 0, i);
    add_insn_after(elem, after);
    after = elem;
  }
  return after;
}

void relax_delay_slots(rtx first) {
  // Relaxing asks for no live registers and changes jumps and labels.
  forget_live_walks();
  rtx next;
  for (rtx insn = first; insn; insn = next) {
    // Found before insn is worked on, as insn may be deleted. A step that wants insn looked at
    // again sets next back to insn.
    next = next_active_insn(insn);
    // An earlier step may have deleted the insn the walk came to.
    if (insn_deleted(insn))
      continue;

    if (condjump_any_p(insn) && insn_jump_target_label(insn)) {
      // The jump is sent to the end of any chain of jumps, and there to the label nearest its
      // first active insn, so jumps to the same place use one label and compare equal.
      rtx target_label = follow_jumps(insn_jump_target_label(insn));
      target_label = prev_label(next_active_insn(target_label));
      if (target_label == nullptr)
        target_label = find_end_label();
      // Jumping to the insn that follows anyway has no effect, so the jump is deleted.
      if (next_active_insn(target_label) == next && !condjump_in_parallel_p(insn)) {
        delete_jump(insn);
        continue;
      }
      if (target_label != insn_jump_target_label(insn))
        reorg_redirect_jump(insn, target_label);
      // Handles "if (c) goto L1; goto L2; L1:", which becomes "if (!c) goto L2; L1:" and saves a
      // jump. Both must lead to the same active insn, with no label between them by which others
      // could reach the second jump.
      if (simple_or_return_p(next) && next_active_insn(target_label) == next_active_insn(next) &&
          no_labels_between_p(insn, next)) {
        rtx label = insn_jump_target_label(next);
        // Extra uses keep both labels in the chain while the jumps change hands. They are given
        // back below, and L1 is deleted if no real use is left.
        ++code_label_use_count(target_label);
        if (label)
          ++code_label_use_count(label);
        if (invert_jump(insn, label)) {
          delete_insn(next);
          next = insn;
        }
        if (label)
          --code_label_use_count(label);
        if (--code_label_use_count(target_label) == 0)
          delete_insn(target_label);
        continue;
      }
    }

    if (simple_or_return_p(insn)) {
      rtx other = prev_active_insn(insn);
      // A likely conditional jump followed by an unconditional one: "if (c) goto A; goto B"
      // becomes "if (!c) goto B; goto A". The usual way is then through the unconditional jump.
      // The added use keeps A alive while neither jump refers to it.
      if (other && condjump_any_p(other) && no_labels_between_p(other, insn) &&
          0 < mostly_true_jump(other, get_branch_condition(other, insn_jump_target_label(other)))) {
        rtx other_target = insn_jump_target_label(other);
        rtx target_label = insn_jump_target_label(insn);
        if (other_target)
          ++code_label_use_count(other_target);
        if (invert_jump(other, target_label))
          reorg_redirect_jump(insn, other_target);
        if (other_target)
          --code_label_use_count(other_target);
      }
    }

    if (!sequence_insn_p(insn))
      continue;
    rtx pat = insn_pattern(insn);
    rtx delay_insn = xvecexp(pat, 0, 0);

    // What the first slot insn does has been done already when the owner runs. The sequence is
    // rebuilt without it, so next is moved back one active insn to look at its replacement.
    if (redundant_insn(xvecexp(pat, 0, 1), delay_insn, nullptr, insn)) {
      delete_from_delay_slot(xvecexp(pat, 0, 1));
      next = prev_active_insn(next);
      continue;
    }

    if (!condjump_any_p(delay_insn))
      continue;

    rtx target_label = insn_jump_target_label(delay_insn);
    if (target_label) {
      rtx trial = follow_jumps(target_label);
      trial = prev_label(next_real_insn(trial));
      if (trial == nullptr)
        trial = find_end_label();
      // The label is changed only if every slot insn is still allowed under the flags of the new
      // one; otherwise the jump keeps its way through the chain of jumps.
      if (trial != target_label && redirect_with_delay_slots_safe_p(delay_insn, trial, insn)) {
        reorg_redirect_jump(delay_insn, trial);
        target_label = trial;
      }

      trial = next_active_insn(target_label);
      // The first insn at the target repeats work done before the jump, so the jump is sent past
      // it. Setting next to insn looks at the same sequence again, since the following insn may be
      // redundant too.
      if (trial && !sequence_insn_p(trial) && redundant_insn(trial, insn, nullptr, trial)) {
        rtx tmp = next_active_insn(trial);
        if (tmp == nullptr)
          tmp = find_end_label();
        update_block(trial, tmp);
        target_label = get_label_before(insn_previous(tmp));
        reorg_redirect_jump(delay_insn, target_label);
        next = insn;
        continue;
      }

      // The target is a plain jump with one slot insn that is redundant here. Passing it by loses
      // nothing, so this jump goes directly to the other's destination.
      if (trial && sequence_insn_p(trial) && seq_len(trial) == 2 &&
          simple_or_return_p(seq_elem(trial, 0)) &&
          redundant_insn(seq_elem(trial, 1), insn, nullptr, trial)) {
        target_label = insn_jump_target_label(seq_elem(trial, 0));
        if (target_label == nullptr)
          target_label = find_end_label();
        if (redirect_with_delay_slots_safe_p(delay_insn, target_label, insn)) {
          reorg_redirect_jump(delay_insn, target_label);
          next = insn;
          continue;
        }
      }
    }

    // The jump leads to the insn that follows it, so it can go. Its slot insns run on both paths
    // and must stay: all elements are linked back as ordinary insns and then the jump alone is
    // deleted.
    if (!jump_annulled(delay_insn) && target_label && prev_active_insn(target_label) == insn &&
        !condjump_in_parallel_p(delay_insn)) {
      for (int i = 1; i < xveclen(pat, 0); i++)
        set_insn_from_target(xvecexp(pat, 0, i), false);
      rtx trial = insn_previous(insn);
      delete_insn(insn);
      reemit_elements(pat, 0, trial);
      delete_scheduled_jump(delay_insn);
      continue;
    }

    // The walk back to a label comes last: before a conditional jump it
    // can go back over the whole function.
    if (next && get_code(next) == INSN && target_label && simplejump_p(delay_insn) &&
        xveclen(pat, 0) == 2 && rtx_equal_p(insn_pattern(next), insn_pattern(xvecexp(pat, 0, 1))) &&
        prev_label(next_active_insn(next)) == target_label) {
      // The code has the form "goto L with x in the slot; x; L:". Without the whole sequence,
      // control runs through the x that stands there and reaches L, so x is still done once.
      delete_insn(insn);
      continue;
    }

    // The case of a conditional jump around an unconditional one again, now with filled slots. The
    // slot insns stay in place, so the new label must also agree with them.
    if (!jump_annulled(delay_insn) && simple_or_return_p(next) && target_label &&
        next_active_insn(target_label) == next_active_insn(next) &&
        no_labels_between_p(insn, next)) {
      rtx label = insn_jump_target_label(next);
      rtx old_label = insn_jump_target_label(delay_insn);
      if (label == nullptr)
        label = find_end_label();
      if (redirect_with_delay_slots_safe_p(delay_insn, label, insn)) {
        // Holds the old label over the inversion, which would otherwise delete it with its last
        // use. It is deleted below if nothing else refers to it.
        if (old_label)
          ++code_label_use_count(old_label);
        if (invert_jump(delay_insn, label)) {
          // The paths swap: an insn taken from the old target writes what
          // the new fall-through path reads, and one taken from before
          // the jump writes what either path may read, so no slot insn is
          // known to write only what is dead on the new fall-through path.
          for (int i = 1; i < seq_len(insn); i++) {
            note_insn_changed(seq_elem(insn, i));
            set_insn_from_target(seq_elem(insn, i), false);
          }
          delete_insn(next);
          next = insn;
        }
        if (old_label && --code_label_use_count(old_label) == 0)
          delete_insn(old_label);
        continue;
      }
    }

    // Slot insns from the target may have twins on the fall-through path, and the others may have
    // them at the target. Twins get removed, so the path searched must be owned.
    if (insn_from_target(xvecexp(pat, 0, 1)) && own_thread_p(insn_next(insn), nullptr, 1))
      try_merge_delay_insns(insn, next);
    else if (!insn_from_target(xvecexp(pat, 0, 1)) && target_label &&
             own_thread_p(target_label, target_label, 0))
      try_merge_delay_insns(insn, next_active_insn(target_label));
  }
}

void make_return_insns(rtx first) {
  forget_live_walks();
  // The label in front of the first return in the chain is where jumps go that cannot become
  // returns themselves. If there is no return insn, the end label serves. The extra use keeps it
  // until all jumps are done.
  rtx real_return_label = end_of_function_label;
  for (rtx insn = first; insn; insn = insn_next(insn))
    if (return_p(insn)) {
      real_return_label = get_label_before(insn);
      break;
    }
  code_label_use_count(real_return_label)++;
  // From here on the list is to hold only the returns that lose their slot insns below, for the
  // two filling runs at the end.
  unfilled_slots.clear();

  for (rtx insn = first; insn; insn = insn_next(insn)) {
    if (!sequence_insn_p(insn) || get_code(seq_elem(insn, 0)) != JUMP_INSN ||
        insn_jump_target_label(seq_elem(insn, 0)) != end_of_function_label)
      continue;
    rtx pat = insn_pattern(insn);
    rtx jump_insn = xvecexp(pat, 0, 0);

    // A null label asks for the jump to become a return. If that is refused, the jump goes to the
    // label before the real return, provided its slot insns allow it.
    if (!reorg_redirect_jump(jump_insn, nullptr)) {
      if (redirect_with_delay_slots_safe_p(jump_insn, real_return_label, insn))
        reorg_redirect_jump(jump_insn, real_return_label);
      continue;
    }

    // A return may have fewer slots than the jump had, or slots with other rules, so each slot
    // insn is tested again for the new form. i reaches the length of the sequence only if all of
    // them pass.
    int flags = get_jump_flags(jump_insn, insn_jump_target_label(jump_insn));
    int slots = num_delay_slots(jump_insn);
    int i = 0;
    if (slots >= xveclen(pat, 0) - 1) {
      for (i = 1; i < xveclen(pat, 0); i++) {
        rtx slot = xvecexp(pat, 0, i);
        bool ok = (jump_annulled(jump_insn) && insn_from_target(slot))
                      ? eligible_for_annul_false(jump_insn, i - 1, slot, flags)
                      : eligible_for_delay(jump_insn, i - 1, slot, flags);
        if (!ok)
          break;
      }
    }
    if (i == xveclen(pat, 0))
      continue;

    // The unconditional return cannot keep these slot insns. They are emitted in front of it as
    // ordinary insns, which is correct since they ran in any case, and the return goes back on the
    // list to be filled anew.
    if (return_p(jump_insn)) {
      rtx prev = insn_previous(insn);
      delete_insn(insn);
      for (i = 1; i < xveclen(pat, 0); i++) {
        prev = emit_insn_after(insn_pattern(xvecexp(pat, 0, i)), prev);
        note_pattern(prev);
      }
      insn = emit_jump_insn_after(insn_pattern(jump_insn), prev);
      barrier_edits++;
      emit_barrier_after(insn);
      if (slots)
        unfilled_slots.push_back(insn);
    } else {
      // A conditional return cannot put its slot insns in front of itself without changing what
      // runs on each path, so it is turned back into a jump, now to the real return.
      reorg_redirect_jump(jump_insn, real_return_label);
    }
  }

  if (--code_label_use_count(real_return_label) == 0)
    delete_insn(real_return_label);

  fill_simple_delay_slots(first, 1);
  fill_simple_delay_slots(first, 0);
}

} // namespace

int unfilled_slot_count() {
  // Null entries stand for insns whose slots were all filled or that went into a slot themselves.
  // dbr_schedule empties the list before a full run ends, so afterwards the count is 0.
  int n = 0;
  for (rtx x : unfilled_slots)
    n += x != nullptr;
  return n;
}

void reset_reorg_state() {
  // Everything dropped here holds insns of one function, or numbers that belong to its uids and
  // blocks. Kept for the next function, the pointers would be stale and the uids would mean other
  // insns.
  unfilled_slots.clear();
  end_of_function_label = nullptr;
  uid_to_ruid.clear();
  max_uid = 0;
  bb_ticks.clear();
  patterns_seen.clear();
  slot_holder.clear();
  forget_live_walks();
  init_target_cache();
}

namespace {
state_reset_registration reset_reorg(state_scope::function, reset_reorg_state, "reorg");
} // namespace

void dbr_schedule(rtx first, FILE *file) {
  if (n_basic_blocks == 0)
    return;

  rtx epilogue_insn = nullptr;
  max_uid = 0;
  loop_beg_notes_held = loop_vtop_notes_held = false;
  // One walk finds the largest uid, the note at which the epilogue begins, and whether there are
  // loop notes at all. The uid is needed before uid_to_ruid can be given its size.
  for (rtx insn = first; insn; insn = insn_next(insn)) {
    max_uid = std::max(max_uid, insn_uid(insn));
    if (get_code(insn) != NOTE)
      continue;
    if (note_line_or_kind(insn) == NOTE_INSN_EPILOGUE_BEG)
      epilogue_insn = insn;
    else if (note_line_or_kind(insn) == NOTE_INSN_LOOP_BEG)
      loop_beg_notes_held = true;
    else if (note_line_or_kind(insn) == NOTE_INSN_LOOP_VTOP)
      loop_vtop_notes_held = true;
  }
  uid_to_ruid.assign(max_uid + 1, 0);
  {
    int i = 0;
    // Positions count every element of the chain, notes included. Only their order is used, when
    // the direction of a jump is worked out.
    for (rtx insn = first; insn; insn = insn_next(insn), i++)
      uid_to_ruid[insn_uid(insn)] = i;
  }

  unfilled_slots.clear();
  for (rtx insn = next_active_insn(first); insn; insn = next_active_insn(insn)) {
    if (get_code(insn) == JUMP_INSN)
      set_jump_annulled(insn, false);
    set_insn_from_target(insn, false);
    // Dispatch tables have the code of a jump but are data: they have no slots and no single
    // target to normalise.
    if (get_code(insn) == JUMP_INSN &&
        (get_code(insn_pattern(insn)) == ADDR_VEC || get_code(insn_pattern(insn)) == ADDR_DIFF_VEC))
      continue;
    if (num_delay_slots(insn) > 0)
      unfilled_slots.push_back(insn);
    if (condjump_any_p(insn) && insn_jump_target_label(insn)) {
      // Each jump gets the label nearest its first active insn, so that later comparisons of
      // labels see jumps to one place as equal. redirect_jump is called directly, since the caches
      // that reorg_redirect_jump keeps up to date are set up further below.
      rtx target = prev_label(next_active_insn(insn_jump_target_label(insn)));
      if (target != insn_jump_target_label(insn))
        redirect_jump(insn, target);
    }
  }

  // What must be live at the function's end: memory, the stack or frame pointer, the register of
  // the return value and the registers declared global. Without these, an insn computing the
  // return value could look dead to the fillers.
  clear_resource(&end_of_function_needs);
  end_of_function_needs.memory = 1;
  set_hard_reg_bit(end_of_function_needs.regs,
                   frame_pointer_needed ? frame_pointer_regnum : stack_pointer_regnum);
  if (current_function_return_rtx && get_code(current_function_return_rtx) == REG)
    mark_referenced_resources(current_function_return_rtx, &end_of_function_needs, 1);
  for (int i = 0; i < hard_register_count; i++)
    if (global_regs[i])
      set_hard_reg_bit(end_of_function_needs.regs, i);
  // The copy is made before the epilogue's own writes are added, so the record for the epilogue's
  // start does not contain registers merely because the epilogue sets them.
  start_of_epilogue_needs = end_of_function_needs;
  if (epilogue_insn)
    for (rtx insn = next_nonnote_insn(epilogue_insn); insn; insn = next_nonnote_insn(insn))
      mark_set_resources(insn, &end_of_function_needs, 0, 1);

  end_of_function_label = nullptr;
  init_target_cache();
  bb_ticks.assign(n_basic_blocks, 0);
  patterns_seen.clear();
  slot_holder.clear();
  // The index must know every insn before any filling begins, because an insn missing from it
  // would be taken as absent from the code.
  for (rtx insn = first; insn; insn = insn_next(insn))
    note_pattern(insn);
  forget_live_walks();
  for (auto &row : num_insns_needing_delays)
    for (int &n : row)
      n = 0;
  for (auto &plane : num_filled_delays)
    for (auto &row : plane)
      for (int &n : row)
        n = 0;

  // Simple filling comes first, since it moves insns that are needed on every path. Eager filling
  // then takes insns from one path. Relaxing dissolves sequences and redirects jumps, which gives
  // the second round new insns to fill.
  for (reorg_pass_number = 0; reorg_pass_number < max_reorg_passes; reorg_pass_number++) {
    fill_simple_delay_slots(first, 1);
    fill_simple_delay_slots(first, 0);
    fill_eager_delay_slots(first);
    relax_delay_slots(first);
  }

  forget_live_walks();
  rtx next;
  for (rtx insn = first; insn; insn = next) {
    next = insn_next(insn);
    // A USE whose operand is itself an insn is a marker and not code. The fillers step over USE
    // patterns, so such markers can remain until here. delete_insn returns the element to go on
    // with.
    if (get_code(insn) == INSN && get_code(insn_pattern(insn)) == USE &&
        get_rtx_class(get_code(xexp(insn_pattern(insn), 0))) == 'i')
      next = delete_insn(insn);
  }

  // Gives back the use that find_end_label took for the pass. If no jump refers to the label, it
  // goes.
  if (end_of_function_label && --code_label_use_count(end_of_function_label) == 0)
    delete_insn(end_of_function_label);

  if (simple_epilogue_p() && end_of_function_label)
    make_return_insns(first);

  unfilled_slots.clear();
  forget_live_walks();
  loop_beg_notes_held = loop_vtop_notes_held = true;
  reposition_prologue_and_epilogue_notes(first);

  if (file) {
    // One block for each pass and within it one for each filler: function 0 is the simple filling
    // together with the epilogue, function 1 the eager filling. Histogram entries that are zero
    // are left out.
    for (int p = 0; p < max_reorg_passes; p++) {
      std::fprintf(file, ";; Reorg pass #%d:\n", p + 1);
      for (int s = 0; s < num_reorg_functions; s++) {
        bool need_comma = false;
        std::fprintf(file, ";; Reorg function #%d\n", s);
        std::fprintf(file, ";; %d insns needing delay slots\n;; ", num_insns_needing_delays[s][p]);
        for (int j = 0; j < max_delay_histogram; j++)
          if (num_filled_delays[s][j][p]) {
            if (need_comma)
              std::fprintf(file, ", ");
            need_comma = true;
            std::fprintf(file, "%d got %d delays", num_filled_delays[s][j][p], j);
          }
        std::fprintf(file, "\n");
      }
    }
  }
  // The label belongs to this function's chain, and find_end_label would hand it out again if it
  // stayed set.
  end_of_function_label = nullptr;
}
