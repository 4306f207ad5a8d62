// The jump optimiser (the parts written so far): moving block and loop
// notes out of a stretch of insns that is about to be moved.
#include "opt/jump.h"

#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"

namespace {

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

} // namespace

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
