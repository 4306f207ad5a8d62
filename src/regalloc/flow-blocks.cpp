// Step "flow": requires unshared; leaves life (driver/passes.def).
// Basic blocks: the entry of the flow pass, the division of the chain into
// blocks, which blocks control can reach, and the deletion of the others.

#include <cstring>
#include <vector>

#include "base/services.h"
#include "expand/function.h"
#include "expr/expr.h"
#include "regalloc/flow-state.h"
#include "tree/storage.h"

namespace {

// Notes, labels and barriers give false, so scan_blocks moves a block's end past its head only on
// real insns.
bool insn_code_p(rtx_code c) {
  return c == INSN || c == JUMP_INSN || c == CALL_INSN;
}

// Does an element of code c, whose nearest preceding non-note element has
// code prev, start a block?
bool starts_block(rtx_code c, rtx_code prev, rtx nonlocal_labels) {
  // A label starts a block even where control falls into it, since a jump may also arrive there.
  if (c == CODE_LABEL)
    return true;
  // For INSN, JUMP_INSN, BARRIER, CODE_LABEL, INSN this gives two blocks: the first ends with the
  // jump, the second starts at the label. A call ends a block only when there are nonlocal labels,
  // because control may then leave from it.
  return insn_code_p(c) &&
         (prev == JUMP_INSN || prev == BARRIER || (prev == CALL_INSN && nonlocal_labels));
}

} // namespace

// Makes the block of a label reachable.
void flow_run::mark_label_block_live(rtx label) {
  if (label == nullptr || label->code != CODE_LABEL)
    return;
  int b = block_of_insn(label);
  if (b >= 0)
    block_live_static[b] = 1;
}

// The insns that refer to a label, found by the label's uid. The result is null for a uid outside
// the table, which analyze sizes by the largest uid in the chain.
std::vector<rtx> *flow_run::label_chain(rtx label) {
  int uid = insn_uid(label);
  if (uid < 0 || static_cast<size_t>(uid) >= label_refs.size())
    return nullptr;
  return &label_refs[static_cast<size_t>(uid)];
}

// The read-only form, by which life_analysis finds the blocks that jump to a block's label.
const std::vector<rtx> *flow_run::references_to_label(rtx label) const {
  int uid = insn_uid(label);
  if (uid < 0 || static_cast<size_t>(uid) >= label_refs.size())
    return nullptr;
  return &label_refs[static_cast<size_t>(uid)];
}

namespace {

// A jump whose target is computed: a set of pc from something that reads a
// register or memory, alone or in a parallel that is not a table jump.
bool computed_jump_p(rtx insn) {
  rtx pat = insn_pattern(insn);
  auto computed_set = [](rtx x) {
    // (set (pc) (label_ref L)) reads no register or memory, so it is not computed; (set (pc) (reg
    // 5)) is.
    return x->code == SET && set_dest(x)->code == PC && uses_reg_or_mem(set_src(x));
  };
  if (pat->code == SET)
    return computed_set(pat);
  if (pat->code != PARALLEL)
    return false;
  int n = xveclen(pat, 0);
  // Every element is checked for a label use before any set is looked at, so a table jump is
  // refused wherever its set of pc stands.
  for (int i = 0; i < n; i++) {
    rtx elt = xvecexp(pat, 0, i);
    if (elt->code == USE && xexp(elt, 0)->code == LABEL_REF)
      return false;
  }
  for (int i = 0; i < n; i++)
    if (computed_set(xvecexp(pat, 0, i)))
      return true;
  return false;
}

} // namespace

// Records a new reference from insn to every label of the list.
void flow_run::reference_labels(rtx list, rtx insn) {
  // Each label is wrapped in a LABEL_REF because mark_label_ref takes an expression. With check 0,
  // a label that is on the list twice is recorded twice.
  for (rtx l = list; l; l = xexp(l, 1))
    mark_label_ref(gen_rtx(LABEL_REF, VOIDmode, xexp(l, 0)), insn, 0);
}

// One scan: the block tables, reachability and the deletion of unreachable
// blocks; gives the number of blocks deleted.
int flow_run::scan_blocks(rtx f, rtx nonlocal_labels, char *live, char *examined, bool first_pass) {
  std::memset(live, 0, static_cast<size_t>(n_basic_blocks));
  std::memset(examined, 0, static_cast<size_t>(n_basic_blocks));
  block_live_static = live;
  rtx label_value_list = nullptr;
  // Control enters at block 0, so it needs no reference to be live.
  if (n_basic_blocks > 0)
    live[0] = 1;

  // The block being filled; it is -1 until the first one starts, and notes ahead of that block get
  // -1 as their block number.
  int i = -1;
  // Acting as if a jump came before the chain makes the first insn start a block even without a
  // label.
  rtx_code prev_code = JUMP_INSN;
  // Depth is 1 outside loops, so that a reference there still has weight when propagate_block adds
  // loop_depth to reg_n_refs. Inside two nested loops it is 3.
  int depth = 1;
  for (rtx insn = f; insn; insn = insn_next(insn)) {
    rtx_code code = insn->code;
    if (code == NOTE) {
      if (note_line_or_kind(insn) == NOTE_INSN_LOOP_BEG)
        depth++;
      else if (note_line_or_kind(insn) == NOTE_INSN_LOOP_END)
        depth--;
    } else if (starts_block(code, prev_code, nonlocal_labels)) {
      ++i;
      // The tables were sized by the count in analyze, which uses the same starts_block test; one
      // block more would write past their end.
      if (i >= n_basic_blocks)
        internal_error("scan_blocks: unexpected i >= n_basic_blocks");
      basic_block_head[i] = basic_block_end[i] = insn;
      basic_block_loop_depth[i] = static_cast<int16_t>(depth);
      if (code == CODE_LABEL) {
        // Each scan collects the references anew; without this a second scan would add to the list
        // of the first.
        if (std::vector<rtx> *chain = label_chain(insn))
          chain->clear();
        if (label_preserved(insn))
          live[i] = 1;
      }
    } else if (insn_code_p(code)) {
      basic_block_end[i] = insn;
      // The last insn decides, so the stored depth is the one at the block's end, where
      // propagate_block begins its backward walk.
      basic_block_loop_depth[i] = static_cast<int16_t>(depth);
    }
    // Labels named in REG_LABEL notes are gathered as possible targets of computed jumps.
    if (insn_code_p(code))
      for (rtx note = insn_reg_note_list(insn); note; note = xexp(note, 1))
        if (get_reg_note_kind(note) == REG_LABEL)
          label_value_list = gen_rtx(EXPR_LIST, VOIDmode, xexp(note, 0), label_value_list);
    int uid = insn_uid(insn);
    if (uid >= 0 && uid <= max_uid_for_flow)
      uid_block_number[uid] = i;
    // Notes do not count as predecessors, so a note between a jump and the next insn does not hide
    // the block boundary.
    if (code != NOTE)
      prev_code = code;
  }

  if (first_pass && i + 1 != n_basic_blocks)
    internal_error("scan_blocks: unexpected first_pass and i + 1 != n_basic_blocks");
  n_basic_blocks = i + 1;

  // These labels can be reached without a jump that names them, so their blocks are live from the
  // start.
  for (rtx l = label_value_list; l; l = xexp(l, 1))
    mark_label_block_live(xexp(l, 0));
  for (rtx l = forced_labels; l; l = xexp(l, 1))
    mark_label_block_live(xexp(l, 0));

  for (int b = 0; b < n_basic_blocks; b++) {
    rtx p = insn_previous(basic_block_head[b]);
    // Notes are skipped to find what really comes before the block. A conditional jump has no
    // barrier after it, so the next block is dropped into; after a jump with a barrier it is not.
    while (p && p->code == NOTE)
      p = insn_previous(p);
    basic_block_drops_in[b] = p != nullptr && p->code != BARRIER;
  }

  if (n_basic_blocks == 0)
    return 0;

  // A computed jump may go to any of the gathered labels, so it is recorded as a reference to
  // each; the registers needed there are then live at the jump.
  for (rtx insn = f; insn; insn = insn_next(insn))
    if (insn->code == JUMP_INSN && computed_jump_p(insn)) {
      reference_labels(label_value_list, insn);
      reference_labels(forced_labels, insn);
    }
  if (nonlocal_labels)
    for (rtx insn = f; insn; insn = insn_next(insn))
      if (insn->code == CALL_INSN)
        reference_labels(nonlocal_labels, insn);

  // One pass may not be enough: if block 0 jumps to 2 and 2 jumps back to 1, block 1 becomes live
  // after its turn and waits for the next pass. examined keeps a block's references from being
  // recorded twice.
  for (bool changed = true; changed;) {
    changed = false;
    for (int b = 0; b < n_basic_blocks; b++)
      if (live[b] && !examined[b]) {
        changed = true;
        examined[b] = 1;
        if (b + 1 < n_basic_blocks && basic_block_drops_in[b + 1])
          live[b + 1] = 1;
        rtx end = basic_block_end[b];
        if (end->code == JUMP_INSN)
          mark_label_ref(insn_pattern(end), end, 0);
      }
  }

  // A reachable block headed by a label nothing refers to (a preserved
  // label) is entered from the block before it.
  for (int b = 1; b < n_basic_blocks; b++) {
    rtx head = basic_block_head[b];
    if (live[b] && !basic_block_drops_in[b] && head->code == CODE_LABEL) {
      const std::vector<rtx> *chain = label_chain(head);
      if (chain == nullptr || chain->empty())
        basic_block_drops_in[b] = 1;
    }
  }

  int deleted = 0;
  for (int b = 0; b < n_basic_blocks; b++) {
    if (live[b])
      continue;
    deleted++;
    rtx head = basic_block_head[b];
    rtx end = basic_block_end[b];
    // The elements between head and end are unlinked, while head and end become notes in place, so
    // the block tables still point into the chain. Notes in between stay, which keeps loop notes
    // paired.
    if (head != end)
      for (rtx insn = insn_next(head); insn && insn != end;) {
        // An insn after a barrier starts a new block, so a barrier cannot lie inside one.
        if (insn->code == BARRIER)
          internal_error("scan_blocks: insn is a BARRIER");
        insn = insn->code == NOTE ? insn_next(insn) : flow_delete_insn(insn);
      }
    for (rtx x : {head, end}) {
      if (x->code == BARRIER)
        internal_error("scan_blocks: x is a BARRIER");
      if (x->code != NOTE)
        flow_make_deleted_note(x);
    }
    if (insn_next(end) && insn_next(end)->code == BARRIER)
      delete_insn(insn_next(end));

    // A jump that only skipped the deleted block goes too.
    if (b > 0 && live[b - 1]) {
      // j becomes the next live block. With 1 and 4 live and 2 and 3 dead, b = 2 gives j = 4, and
      // a simple jump from 1 to the label of 4 leads to what now follows it.
      int j = b + 1;
      while (j < n_basic_blocks && !live[j])
        j++;
      rtx jump = basic_block_end[b - 1];
      if (j < n_basic_blocks && jump->code == JUMP_INSN && simplejump_p(jump)) {
        rtx label = xexp(set_src(insn_pattern(jump)), 0);
        if (insn_uid(label) != 0 && block_of_insn(label) == j) {
          flow_make_deleted_note(jump);
          // The barrier must go with the jump, as control now falls through at this place.
          rtx barrier = insn_next(jump);
          while (barrier && barrier->code == NOTE)
            barrier = insn_next(barrier);
          if (barrier == nullptr || barrier->code != BARRIER)
            internal_error("scan_blocks: barrier is null or barrier is not a BARRIER");
          delete_insn(barrier);
        }
      }
    }
  }
  return deleted;
}

// Deletes an element without unlinking it, so walks that stand on it can go on and block heads and
// ends stay valid.
void flow_make_deleted_note(rtx insn) {
  put_code(insn, NOTE);
  note_source_file(insn) = nullptr;
  note_line_or_kind(insn) = NOTE_INSN_DELETED;
}

void flow_analysis(rtx f, int nregs, FILE *file) {
  flow_run run;
  run.analyze(f, nregs, file);
}

void flow_run::analyze(rtx f, int nregs, FILE *file) {
  rtx nonlocal_labels = nonlocal_label_rtx_list();

  // mark_used_reg does not enter the registers of this set in regs_ever_live when it meets the
  // frame pointer or a fixed argument pointer.
  clear_hard_reg_set(elim_reg_set);
  set_hard_reg_bit(elim_reg_set, arg_pointer_regnum);
  set_hard_reg_bit(elim_reg_set, frame_pointer_regnum);

  int max_uid = 0;
  int count = 0;
  rtx_code prev_code = JUMP_INSN;
  for (rtx insn = f; insn; insn = insn_next(insn)) {
    rtx_code code = insn->code;
    if (insn_uid(insn) > max_uid)
      max_uid = insn_uid(insn);
    if (code != NOTE && starts_block(code, prev_code, nonlocal_labels))
      count++;
    if (code != NOTE)
      prev_code = code;
  }
  max_uid_for_flow = max_uid;
  n_basic_blocks = count;

  // At least one entry is allocated, so an empty function still has valid tables.
  size_t blocks = static_cast<size_t>(count > 0 ? count : 1);
  basic_block_head = reinterpret_cast<rtx *>(oballoc(static_cast<int>(sizeof(rtx) * blocks)));
  basic_block_end = reinterpret_cast<rtx *>(oballoc(static_cast<int>(sizeof(rtx) * blocks)));
  basic_block_drops_in.assign(blocks, 0);
  basic_block_loop_depth.assign(blocks, 1);
  // Indexed by uid from 0 to max_uid, hence the extra entry; -1 means in no block.
  uid_block_number.assign(static_cast<size_t>(max_uid) + 1, -1);
  uid_volatile.assign(static_cast<size_t>(max_uid) + 1, 0);
  label_refs.assign(static_cast<size_t>(max_uid) + 1, {});

  // Must come before life_analysis, which follows the block tables and label references made here.
  find_basic_blocks(f, nonlocal_labels);
  life_analysis(f, nregs);
  if (file)
    dump_flow_info(file, this);
}

void flow_run::find_basic_blocks(rtx f, rtx nonlocal_labels) {
  std::vector<char> live(static_cast<size_t>(n_basic_blocks > 0 ? n_basic_blocks : 1));
  std::vector<char> examined(live.size());
  int deleted = scan_blocks(f, nonlocal_labels, live.data(), examined.data(), true);
  // Many dead blocks: scan again so that every per-block table built later
  // covers only the blocks that remain.
  if (deleted > 200) {
    // The heads of dead blocks are notes by now and start no block: 1000 blocks with 300 deleted
    // leave 700 for the second scan.
    n_basic_blocks -= deleted;
    scan_blocks(f, nonlocal_labels, live.data(), examined.data(), false);
  }
  // live ends with this call, so the pointer into it is dropped.
  block_live_static = nullptr;
}

// Adds insn to the references of each label within x and makes the labels' blocks live. A nonzero
// check records insn once per label; it is passed for vector elements, so a jump table that names
// one label three times gives one reference.
void flow_run::mark_label_ref(rtx x, rtx insn, int check) {
  if (x == nullptr)
    return;
  rtx_code code = x->code;
  if (code == LABEL_REF) {
    rtx label = label_ref_label(x);
    if (label == nullptr || label->code != CODE_LABEL)
      internal_error("mark_label_ref: label is null or label is not a CODE_LABEL");
    if (insn_uid(label) == 0)
      return;
    std::vector<rtx> *chain = label_chain(label);
    if (chain == nullptr)
      return;
    if (check)
      for (rtx from : *chain)
        if (from == insn)
          return;
    chain->push_back(insn);
    mark_label_block_live(label);
    return;
  }
  const char *fmt = rtx_format[code];
  for (int i = rtx_length[code] - 1; i >= 0; i--) {
    if (fmt[i] == 'e')
      mark_label_ref(xexp(x, i), insn, 0);
    else if (fmt[i] == 'E' && xvec(x, i))
      for (int j = 0; j < xveclen(x, i); j++)
        mark_label_ref(xvecexp(x, i, j), insn, 1);
  }
}

int uses_reg_or_mem(rtx x) {
  if (x == nullptr)
    return 0;
  rtx_code code = x->code;
  if (code == REG)
    return 1;
  // A constant-pool load has a fixed value and does not count: (mem (symbol_ref)) into the pool
  // gives 0, (mem (reg 3)) gives 1.
  if (code == MEM && !(mem_address(x)->code == SYMBOL_REF && symbol_constant_pool(mem_address(x))))
    return 1;
  const char *fmt = rtx_format[code];
  for (int i = rtx_length[code] - 1; i >= 0; i--) {
    if (fmt[i] == 'e' && uses_reg_or_mem(xexp(x, i)))
      return 1;
    if (fmt[i] == 'E' && xvec(x, i))
      for (int j = 0; j < xveclen(x, i); j++)
        if (uses_reg_or_mem(xvecexp(x, i, j)))
          return 1;
  }
  return 0;
}

// Unlinks insn and returns its successor, from which the caller's loop goes on. scan_blocks passes
// only elements after a block's head, so the start of the chain stays in place.
rtx flow_delete_insn(rtx insn) {
  rtx prev = insn_previous(insn);
  rtx next = insn_next(insn);
  if (prev)
    insn_next(prev) = next;
  if (next)
    insn_previous(next) = prev;
  return next;
}
