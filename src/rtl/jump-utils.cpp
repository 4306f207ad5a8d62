// Jump and label utilities: labels next to insns, condition-code transforms,
// jump shapes, following chains of jumps, label marking, deletion of insns,
// the jump chains, and comparison after allocation.  Inverting and
// redirecting a jump, which go through the change group, are the target's
// (target/insn-edits.cpp).
#include <cstdlib>
#include <cstring>

#include "base/flags.h"
#include "internal-error.h"
#include "rtl/emit-rtl.h"

// Linked lists threaded through one array indexed by uid: the entry at a label's uid is the first
// jump to it, and the entry at a jump's uid is the next jump. Entry 0 heads the returns, which is
// free because uids start at 1.
rtx *jump_chain;
int max_jump_chain;
// For a jump's uid, the index of the jump_chain entry that points at it, or a negative value when
// it is on no chain. It saves a search when unlinking. Entries must be negative before their first
// push.
int *jump_chain_slot;

static bool jump_table_p(rtx insn) {
  if (insn == nullptr || insn->code != JUMP_INSN)
    return false;
  rtx_code pc = insn_pattern(insn)->code;
  return pc == ADDR_VEC || pc == ADDR_DIFF_VEC;
}

// ---- Labels -------------------------------------------------------------------

rtx get_label_before(rtx insn) {
  // A label already in front, with only notes between, is reused. Otherwise a new one goes
  // directly before insn, which must therefore have a predecessor; its use count is 0, as nothing
  // refers to it yet.
  rtx label = prev_nonnote_insn(insn);
  if (label == nullptr || label->code != CODE_LABEL) {
    rtx prev = insn_previous(insn);
    label = gen_label_rtx();
    emit_label_after(label, prev);
    code_label_use_count(label) = 0;
  }
  return label;
}

rtx get_label_after(rtx insn) {
  rtx label = next_nonnote_insn(insn);
  if (label == nullptr || label->code != CODE_LABEL) {
    label = gen_label_rtx();
    emit_label_after(label, insn);
    code_label_use_count(label) = 0;
  }
  return label;
}

// ---- Condition codes ----------------------------------------------------------------

rtx_code reverse_condition(rtx_code code) {
  // Gives the condition that holds when code does not: GT becomes LE. For unordered floating-point
  // operands both are false, so ask can_reverse_comparison_p first.
  switch (code) {
  case EQ:
    return NE;
  case NE:
    return EQ;
  case GT:
    return LE;
  case GE:
    return LT;
  case LT:
    return GE;
  case LE:
    return GT;
  case GTU:
    return LEU;
  case GEU:
    return LTU;
  case LTU:
    return GEU;
  case LEU:
    return GTU;
  default:
    internal_error("reverse_condition: unhandled rtx code");
  }
}

// Gives the condition for exchanged operands, not the opposite one: a GT b is b LT a, and EQ and
// NE stay as they are.
rtx_code swap_condition(rtx_code code) {
  switch (code) {
  case EQ:
  case NE:
    return code;
  case GT:
    return LT;
  case GE:
    return LE;
  case LT:
    return GT;
  case LE:
    return GE;
  case GTU:
    return LTU;
  case GEU:
    return LEU;
  case LTU:
    return GTU;
  case LEU:
    return GEU;
  default:
    internal_error("swap_condition: unhandled rtx code");
  }
}

rtx_code unsigned_condition(rtx_code code) {
  switch (code) {
  case EQ:
  case NE:
  case GTU:
  case GEU:
  case LTU:
  case LEU:
    return code;
  case GT:
    return GTU;
  case GE:
    return GEU;
  case LT:
    return LTU;
  case LE:
    return LEU;
  default:
    internal_error("unsigned_condition: unhandled rtx code");
  }
}

rtx_code signed_condition(rtx_code code) {
  switch (code) {
  case EQ:
  case NE:
  case GT:
  case GE:
  case LT:
  case LE:
    return code;
  case GTU:
    return GT;
  case GEU:
    return GE;
  case LTU:
    return LT;
  case LEU:
    return LE;
  default:
    internal_error("signed_condition: unhandled code");
  }
}

// True when code1 holding guarantees code2 for the same operands: EQ implies LE, but LE does not
// imply EQ, so the order of the arguments matters.
bool comparison_dominates_p(rtx_code code1, rtx_code code2) {
  if (code1 == code2)
    return 1;
  switch (code1) {
  case EQ:
    return code2 == LE || code2 == LEU || code2 == GE || code2 == GEU;
  case LT:
    return code2 == LE || code2 == NE;
  case GT:
    return code2 == GE || code2 == NE;
  case LTU:
    return code2 == LEU || code2 == NE;
  case GTU:
    return code2 == GEU || code2 == NE;
  default:
    return 0;
  }
}

bool can_reverse_comparison_p(rtx comparison, rtx insn) {
  if (rtx_class[comparison->code] != '<')
    return 0;
  if (flag_fast_math || comparison->code == NE || comparison->code == EQ)
    return 1;

  rtx arg0 = xexp(comparison, 0);
  // A condition-code register hides what was compared, so the insn just before must be its setter;
  // the test then moves to the first operand of that COMPARE.
  if (arg0->code == REG && mode_class[arg0->mode] == cc_class) {
    rtx prev = prev_nonnote_insn(insn);
    rtx set = prev ? single_set(prev) : nullptr;
    if (set == nullptr || set_dest(set) != arg0)
      return 0;
    arg0 = set_src(set);
    if (arg0->code == COMPARE)
      arg0 = xexp(arg0, 0);
  }
  // Floating modes are refused, because with a NaN both LT and GE are false. A CONST_INT has no
  // mode of its own but is an integer, so it passes.
  machine_mode_class mc = mode_class[arg0->mode];
  return arg0->code == CONST_INT || (arg0->mode != VOIDmode && mc != cc_class && mc != float_class);
}

// ---- Jump shapes --------------------------------------------------------------------

bool simplejump_p(rtx insn) {
  if (insn->code != JUMP_INSN)
    return 0;
  rtx pat = insn_pattern(insn);
  return pat->code == SET && set_dest(pat)->code == PC && set_src(pat)->code == LABEL_REF;
}

static bool label_or_return_p(rtx x) {
  return x->code == LABEL_REF || x->code == RETURN;
}

// Whether x is (set (pc) ...) of a conditional or unconditional jump.
static bool condjump_pattern_p(rtx x) {
  if (x->code != SET || set_dest(x)->code != PC)
    return 0;
  rtx src = set_src(x);
  if (src->code == LABEL_REF)
    return 1;
  if (src->code != IF_THEN_ELSE)
    return 0;
  // The pc arm means falling through. Either order is accepted, so code that uses the condition
  // has to check which arm jumps.
  if (xexp(src, 2)->code == PC && label_or_return_p(xexp(src, 1)))
    return 1;
  if (xexp(src, 1)->code == PC && label_or_return_p(xexp(src, 2)))
    return 1;
  return 0;
}

// Unconditional jumps pass too, so a caller that needs a real condition adds !simplejump_p, as
// jump_back_p does.
bool condjump_p(rtx insn) {
  return condjump_pattern_p(insn_pattern(insn));
}

bool condjump_in_parallel_p(rtx insn) {
  rtx pat = insn_pattern(insn);
  if (pat->code != PARALLEL)
    return 0;
  return condjump_pattern_p(xvecexp(pat, 0, 0));
}

bool jump_back_p(rtx insn, rtx target) {
  if (insn->code != JUMP_INSN || target->code != JUMP_INSN)
    return 0;
  if (!condjump_p(insn) || simplejump_p(insn) || !condjump_p(target) || simplejump_p(target))
    return 0;
  // insn must jump to a label behind target with no real insn between the two.
  if (target != prev_real_insn(insn_jump_target_label(insn)))
    return 0;

  rtx cinsn = xexp(set_src(insn_pattern(insn)), 0);
  rtx ctarget = xexp(set_src(insn_pattern(target)), 0);
  rtx_code codei = cinsn->code;
  rtx_code codet = ctarget->code;

  // codei becomes the condition on which insn jumps, and codet below the one on which target falls
  // through. If insn jumps on a EQ b and target jumps on a NE b, codet turns from NE to EQ and the
  // two match.
  if (xexp(set_src(insn_pattern(insn)), 1) == pc_rtx) {
    if (!can_reverse_comparison_p(cinsn, insn))
      return 0;
    codei = reverse_condition(codei);
  }
  if (xexp(set_src(insn_pattern(target)), 2) == pc_rtx) {
    if (!can_reverse_comparison_p(ctarget, target))
      return 0;
    codet = reverse_condition(codet);
  }
  return codei == codet && rtx_renumbered_equal_p(xexp(cinsn, 0), xexp(ctarget, 0)) &&
         rtx_renumbered_equal_p(xexp(cinsn, 1), xexp(ctarget, 1));
}

bool sets_cc0_p(rtx) {
  internal_error("sets_cc0_p: unexpected state");
}

// ---- Following and marking ------------------------------------------------------------

rtx follow_jumps(rtx label) {
  // Follows unconditional jumps to the final destination: if L1 holds only a jump to L2, and L2
  // only a jump to L3, the result is L3. Null means that the path ends in a return.
  rtx value = label;
  int depth;
  rtx insn, next;
  // Ten hops is the limit; reaching it gives the original label back, which also ends a cycle that
  // does not pass through label itself.
  for (depth = 0; depth < 10; depth++) {
    insn = next_active_insn(value);
    if (insn == nullptr || insn->code != JUMP_INSN)
      break;
    if (!(insn_jump_target_label(insn) || insn_pattern(insn)->code == RETURN))
      break;
    // The barrier shows that the jump is unconditional; a conditional one ends the walk.
    next = insn_next(insn);
    if (next == nullptr || next->code != BARRIER)
      break;
    if (!reload_completed)
      for (rtx tem = value; tem != insn; tem = insn_next(tem))
        if (tem->code == NOTE && note_line_or_kind(tem) == NOTE_INSN_LOOP_BEG)
          return value;
    if (insn_jump_target_label(insn) == label)
      return label;
    if (insn_jump_target_label(insn) &&
        jump_table_p(next_active_insn(insn_jump_target_label(insn))))
      break;
    value = insn_jump_target_label(insn);
  }
  if (depth == 10)
    return label;
  return value;
}

int tension_vector_labels(rtx x, int idx) {
  int changed = 0;
  for (int i = xveclen(x, idx) - 1; i >= 0; i--) {
    rtx olabel = xexp(xvecexp(x, idx, i), 0);
    rtx nlabel = follow_jumps(olabel);
    // A null result stands for a return, which a table entry cannot express, so that entry stays.
    if (nlabel && nlabel != olabel) {
      xexp(xvecexp(x, idx, i), 0) = nlabel;
      // The new label is counted before the old one is released: deleting olabel can delete
      // unreachable code behind it, including a jump to nlabel, and that must not bring nlabel's
      // count to zero.
      ++code_label_use_count(nlabel);
      if (--code_label_use_count(olabel) == 0)
        delete_insn(olabel);
      changed = 1;
    }
  }
  return changed;
}

// Counts each local LABEL_REF it reaches on its label and records the label in insn. Counts only
// go up here, so a second pass over the same insn counts twice. A null insn, as passed for table
// entries, means count only.
void mark_jump_label(rtx x, rtx insn, int cross_jump) {
  rtx_code code = x->code;
  switch (code) {
  case PC:
  case CC0:
  case REG:
  case SUBREG:
  case CONST_INT:
  case SYMBOL_REF:
  case CONST_DOUBLE:
  case CLOBBER:
  case CALL:
    return;
  case MEM: {
    rtx addr = xexp(x, 0);
    if (addr->code == SYMBOL_REF && symbol_constant_pool(addr) && pool_constant_hook)
      mark_jump_label(pool_constant_hook(addr), insn, cross_jump);
    break;
  }
  case LABEL_REF: {
    rtx label = label_ref_label(x);
    if (label->code != CODE_LABEL)
      internal_error("mark_jump_label: label is not a CODE_LABEL");
    if (label_ref_nonlocal(x))
      return;
    // Of several labels in a row the last is used, so that jumps to one place share a label. With
    // L1 and L2 adjacent, a reference to L1 is rewritten to L2 and only L2's count rises.
    rtx olabel = label;
    for (rtx next = insn_next(label); next; next = insn_next(next)) {
      if (next->code == CODE_LABEL) {
        label = next;
      } else if (cross_jump && next->code == INSN &&
                 (insn_pattern(next)->code == USE || insn_pattern(next)->code == CLOBBER)) {
        continue;
      } else if (next->code != NOTE) {
        break;
      } else if (!cross_jump && (note_line_or_kind(next) == NOTE_INSN_LOOP_BEG ||
                                 note_line_or_kind(next) == NOTE_INSN_FUNCTION_END)) {
        break;
      }
    }
    label_ref_label(x) = label;
    ++code_label_use_count(label);
    if (insn) {
      if (insn->code == JUMP_INSN) {
        insn_jump_target_label(insn) = label;
      } else {
        rtx note;
        // Other insns name the label in a REG_LABEL note. A note for the replaced label is changed
        // in place; otherwise one is added, unless it is there already or the label heads a
        // dispatch table.
        if (label != olabel && (note = find_reg_note(insn, REG_LABEL, olabel)) != nullptr) {
          xexp(note, 0) = label;
        } else if (find_reg_note(insn, REG_LABEL, label) == nullptr) {
          rtx next = next_real_insn(label);
          if (!jump_table_p(next)) {
            rtx n = gen_rtx(EXPR_LIST, VOIDmode, label, insn_reg_note_list(insn));
            put_reg_note_kind(n, REG_LABEL);
            insn_reg_note_list(insn) = n;
          }
        }
      }
    }
    return;
  }
  case ADDR_VEC:
  case ADDR_DIFF_VEC: {
    int eltnum = code == ADDR_DIFF_VEC ? 1 : 0;
    for (int i = 0; i < xveclen(x, eltnum); i++)
      mark_jump_label(xvecexp(x, eltnum, i), nullptr, cross_jump);
    return;
  }
  default:
    break;
  }

  const char *fmt = rtx_format[code];
  for (int i = rtx_length[code] - 1; i >= 0; i--) {
    if (fmt[i] == 'e') {
      if (xexp(x, i))
        mark_jump_label(xexp(x, i), insn, cross_jump);
    } else if (fmt[i] == 'E' && xvec(x, i)) {
      for (int j = 0; j < xveclen(x, i); j++)
        mark_jump_label(xvecexp(x, i, j), insn, cross_jump);
    }
  }
}

// ---- Deleting --------------------------------------------------------------------------

static bool sequence_holder_p(rtx insn) {
  return insn->code == INSN && insn_pattern(insn)->code == SEQUENCE;
}

// Marks insn deleted, releases the labels it used and removes code that this makes unreachable,
// calling itself as needed. The result is the next insn to go on with. insn's own links stay as
// they were, so a walk may continue from it.
rtx delete_insn(rtx insn) {
  rtx next = insn_next(insn);
  rtx prev = insn_previous(insn);
  bool was_code_label = insn->code == CODE_LABEL;
  bool dont_really_delete = false;

  while (next && insn_deleted(next))
    next = insn_next(next);

  // Stops a second deletion, which would release the labels twice; recursive calls can meet the
  // same insn again.
  if (insn_deleted(insn))
    return next;

  if (optimize && was_code_label && code_label_user_name(insn) != nullptr) {
    put_code(insn, NOTE);
    note_line_or_kind(insn) = NOTE_INSN_DELETED_LABEL;
    note_source_file(insn) = nullptr;
    dont_really_delete = true;
  } else {
    set_insn_deleted(insn, true);
  }

  if (jump_chain && insn->code == JUMP_INSN)
    delete_from_jump_chain(insn);

  if (next != nullptr && next->code == BARRIER) {
    set_insn_deleted(next, true);
    next = insn_next(next);
  }

  // Without optimize the insn is only marked and stays linked, so walkers must test insn_deleted.
  if (optimize && !dont_really_delete) {
    if (prev) {
      insn_next(prev) = next;
      if (sequence_holder_p(prev))
        insn_next(xvecexp(insn_pattern(prev), 0, xveclen(insn_pattern(prev), 0) - 1)) = next;
    }
    if (next) {
      insn_previous(next) = prev;
      if (sequence_holder_p(next))
        insn_previous(xvecexp(insn_pattern(next), 0, 0)) = prev;
    }
    // Has to wait until prev's next link is null, because set_last_insn rejects an insn that has a
    // successor.
    if (prev && insn_next(prev) == nullptr)
      set_last_insn(prev);
  }

  if (insn->code == JUMP_INSN && insn_jump_target_label(insn)) {
    rtx label = insn_jump_target_label(insn);
    // When the last use goes, the label goes too, and that can delete the code behind it; next may
    // be among it, so it is advanced again.
    if (--code_label_use_count(label) == 0) {
      delete_insn(label);
      while (next && insn_deleted(next))
        next = insn_next(next);
      return next;
    }
  }

  if (jump_table_p(insn)) {
    rtx pat = insn_pattern(insn);
    int diff_vec_p = pat->code == ADDR_DIFF_VEC;
    int len = xveclen(pat, diff_vec_p);
    for (int i = 0; i < len; i++) {
      rtx label = xexp(xvecexp(pat, diff_vec_p, i), 0);
      if (--code_label_use_count(label) == 0)
        delete_insn(label);
    }
    while (next && insn_deleted(next))
      next = insn_next(next);
    return next;
  }

  // Finds what really stands before the deleted label. A barrier there means that nothing falls
  // in, so the code up to the next live label cannot be reached and the loop below deletes it.
  while (prev && (insn_deleted(prev) || prev->code == NOTE))
    prev = insn_previous(prev);

  // A dispatch table directly after a deleted label cannot be reached.
  if (was_code_label && jump_table_p(insn_next(insn)))
    next = delete_insn(insn_next(insn));

  if (was_code_label && prev && prev->code == BARRIER) {
    while (next) {
      rtx_code c = next->code;
      if (c == NOTE && note_line_or_kind(next) != NOTE_INSN_FUNCTION_END) {
        next = insn_next(next);
      } else if (c == CODE_LABEL && insn_deleted(next)) {
        next = insn_next(next);
      } else if (c == BARRIER || rtx_class[c] == 'i' || c == NOTE) {
        next = delete_insn(next);
      } else {
        break;
      }
    }
  }
  return next;
}

void delete_jump(rtx insn) {
  rtx set = single_set(insn);
  if (set && set_dest(set)->code == PC)
    delete_computation(insn);
}

// Deletes insn and, going backward, the insns that only computed registers which died in it. The
// search for a setter stays within plain INSNs, so a label, jump or call ends it.
void delete_computation(rtx insn) {
  rtx note, next;
  for (note = insn_reg_note_list(insn); note; note = next) {
    // Read first, since the note may move to another insn's list and its link then changes.
    next = xexp(note, 1);
    if (get_reg_note_kind(note) != REG_DEAD || xexp(note, 0)->code != REG)
      continue;
    rtx reg = xexp(note, 0);
    for (rtx our_prev = prev_nonnote_insn(insn); our_prev && our_prev->code == INSN;
         our_prev = prev_nonnote_insn(our_prev)) {
      rtx pat = insn_pattern(our_prev);
      if (pat->code == SEQUENCE)
        break;
      if (pat->code == USE && xexp(pat, 0)->code == INSN)
        break;
      if (reg_set_p(reg, pat)) {
        if (pat->code == SET && set_dest(pat) == reg) {
          delete_computation(our_prev);
        } else if (pat->code == PARALLEL) {
          // A parallel may go only if each SET in it stores this register; other elements, such as
          // clobbers, do not count.
          bool all = true;
          for (int i = 0; i < xveclen(pat, 0); i++) {
            rtx part = xvecexp(pat, 0, i);
            if (part->code == SET && set_dest(part) != reg) {
              all = false;
              break;
            }
          }
          if (all)
            delete_computation(our_prev);
        }
        break;
      }
      if (reg_overlap_mentioned_p(reg, pat)) {
        // A further use: the register dies there now.
        remove_note(insn, note);
        xexp(note, 1) = insn_reg_note_list(our_prev);
        insn_reg_note_list(our_prev) = note;
        break;
      }
    }
  }
  delete_insn(insn);
}

// Removes the insns from..to but keeps notes in place. Unlike delete_insn it does not touch label
// use counts, the jump chain or last_insn.
void delete_for_peephole(rtx from, rtx to) {
  rtx insn = from;
  for (;;) {
    rtx next = insn_next(insn);
    rtx prev = insn_previous(insn);
    if (insn->code != NOTE) {
      set_insn_deleted(insn, true);
      if (prev)
        insn_next(prev) = next;
      if (next)
        insn_previous(next) = prev;
    }
    if (insn == to)
      break;
    insn = next;
  }
}

rtx next_nondeleted_insn(rtx insn) {
  while (insn_deleted(insn))
    insn = insn_next(insn);
  return insn;
}

// With delete_this zero this only asks whether insn, or an insn reached through its dependence
// links, mentions label, and stops at the first hit. Otherwise the insns found are deleted
// together with those that depend on them.
int delete_labelref_insn(rtx insn, rtx label, int delete_this) {
  int deleted = 0;
  if (insn->code != NOTE && reg_mentioned_p(label, insn_pattern(insn))) {
    if (delete_this) {
      delete_insn(insn);
      deleted = 1;
    } else {
      return 1;
    }
  }
  for (rtx link = insn_dependence_links(insn); link; link = xexp(link, 1))
    if (delete_labelref_insn(xexp(link, 0), label, delete_this)) {
      if (!delete_this)
        return 1;
      delete_insn(insn);
      deleted = 1;
    }
  return deleted;
}

// Takes jump off the chain that holds it, through jump_chain_slot.
static void unlink_from_jump_chain(rtx jump) {
  int uid = insn_uid(jump);
  if (uid >= max_jump_chain || jump_chain_slot[uid] < 0)
    return;
  // The slot may be a head entry or the previous jump's entry; both live in jump_chain, so one
  // store serves. The follower inherits the slot, and -1 marks jump as off the chain.
  int slot = jump_chain_slot[uid];
  rtx next = jump_chain[uid];
  jump_chain[slot] = next;
  if (next)
    jump_chain_slot[insn_uid(next)] = slot;
  jump_chain_slot[uid] = -1;
}

void delete_from_jump_chain(rtx jump) {
  int index;
  rtx olabel = insn_jump_target_label(jump);
  if (jump_chain && olabel && insn_uid(olabel) < max_jump_chain && simplejump_p(jump))
    index = insn_uid(olabel);
  else if (jump_chain && insn_pattern(jump)->code == RETURN)
    index = 0;
  else
    return;

  // A jump is on the chain where it was last pushed, which may not be the one
  // its pattern and label name now (a jump that became a return is still on
  // its label's chain): it leaves that one.
  if (jump_chain_slot) {
    unlink_from_jump_chain(jump);
    return;
  }
  if (jump_chain[index] == jump) {
    jump_chain[index] = jump_chain[insn_uid(jump)];
  } else {
    for (rtx insn = jump_chain[index]; insn != nullptr; insn = jump_chain[insn_uid(insn)])
      if (jump_chain[insn_uid(insn)] == jump) {
        jump_chain[insn_uid(insn)] = jump_chain[insn_uid(jump)];
        break;
      }
  }
}

void push_on_jump_chain(int index, rtx jump) {
  int uid = insn_uid(jump);
  if (jump_chain == nullptr || index >= max_jump_chain || uid >= max_jump_chain)
    return;
  if (jump_chain_slot) {
    // Taken off its old chain before the head is read, because jump may itself be that head. For a
    // label with uid 3, pushing jumps 7 and then 9 leaves entry 3 at jump 9 and entry 9 at jump 7;
    // the slot of 7 is 9 and the slot of 9 is 3.
    unlink_from_jump_chain(jump);
    if (rtx head = jump_chain[index])
      jump_chain_slot[insn_uid(head)] = uid;
    jump_chain_slot[uid] = index;
  }
  jump_chain[uid] = jump_chain[index];
  jump_chain[index] = jump;
}

// ---- After register allocation -----------------------------------------------------------

// A register number and word for a reg or subreg of a reg, after allocation.
static void renumbered_reg(rtx x, int *regno, int *word) {
  // If pseudo 100 was given hard register 3, word 1 of it is register 4, word 0, and so equals a
  // plain reference to 4. Without a hard register it stays 100, word 1.
  if (x->code == SUBREG) {
    int inner = reg_number(subreg_reg(x));
    if (inner >= hard_register_count && reg_renumber[inner] >= 0) {
      *regno = reg_renumber[inner] + subreg_word(x);
      *word = 0;
    } else if (inner < hard_register_count) {
      *regno = inner + subreg_word(x);
      *word = 0;
    } else {
      *regno = inner;
      *word = subreg_word(x);
    }
    return;
  }
  int r = reg_number(x);
  if (r >= hard_register_count && reg_renumber[r] >= 0)
    r = reg_renumber[r];
  *regno = r;
  *word = 0;
}

static bool reg_or_subreg_of_reg_p(rtx x) {
  return x->code == REG || (x->code == SUBREG && subreg_reg(x)->code == REG);
}

static int renumbered_equal_step(rtx x, rtx y, void *) {
  return rtx_renumbered_equal_p(x, y);
}

bool rtx_renumbered_equal_p(rtx x, rtx y) {
  if (x == y)
    return 1;
  rtx_code code = x->code;

  if (reg_or_subreg_of_reg_p(x) && reg_or_subreg_of_reg_p(y)) {
    if (x->mode != y->mode)
      return 0;
    if (reg_renumber == nullptr)
      return rtx_equal_p(x, y);
    int i, j, word_i, word_j;
    renumbered_reg(x, &i, &word_i);
    renumbered_reg(y, &j, &word_j);
    return i >= 0 && i == j && word_i == word_j;
  }

  if (code != y->code)
    return 0;

  switch (code) {
  case PC:
  case CC0:
  case ADDR_VEC:
  case ADDR_DIFF_VEC:
    return 0;
  case CONST_INT:
    return intval(x) == intval(y);
  case LABEL_REF:
    if (label_ref_nonlocal(x) || label_ref_nonlocal(y))
      return label_ref_label(x) == label_ref_label(y);
    // Two different labels are equal if the same real insn comes next, as jumping to either has
    // the same effect.
    return next_real_insn(label_ref_label(x)) == next_real_insn(label_ref_label(y));
  case SYMBOL_REF:
    return symbol_ref_name(x) == symbol_ref_name(y);
  default:
    break;
  }

  if (x->mode != y->mode)
    return 0;

  // The callback leads back to this function, so registers inside operands are compared after
  // renumbering too.
  static const rtx_equal_policy policy = {renumbered_equal_step, nullptr, true, false, true, false};
  return rtx_equal_walk(x, y, policy);
}

static uint64_t hash_step(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

// Spreads the bits of h, so that a sum of two operands' hashes stays specific.
static uint64_t hash_spread(uint64_t h) {
  // Plain sums would clash easily: 1 and 4 add up to 5 just as 2 and 3 do.
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  h ^= h >> 33;
  return h;
}

static uint64_t hash_string(uint64_t h, const char *s) {
  uint64_t v = 1469598103934665603ULL;
  for (; s && *s; ++s)
    v = (v ^ static_cast<unsigned char>(*s)) * 1099511628211ULL;
  return hash_step(h, v);
}

// Must give equal values whenever rtx_renumbered_equal_p says equal; the reverse need not hold.
// What that function ignores has to stay out of the hash, so the two must be changed together.
uint64_t rtx_renumbered_hash(rtx x) {
  if (x == nullptr)
    return 0x51;
  if (reg_or_subreg_of_reg_p(x)) {
    uint64_t h = hash_step(0x52, static_cast<uint64_t>(x->mode));
    if (reg_renumber == nullptr) {
      // Compared by rtx_equal_p: the code, the register and the word.
      h = hash_step(h, static_cast<uint64_t>(x->code));
      if (x->code == SUBREG)
        return hash_step(hash_step(h, static_cast<uint64_t>(reg_number(subreg_reg(x)))),
                         static_cast<uint64_t>(subreg_word(x)));
      return hash_step(h, static_cast<uint64_t>(reg_number(x)));
    }
    int regno, word;
    renumbered_reg(x, &regno, &word);
    return hash_step(hash_step(h, static_cast<uint64_t>(regno)), static_cast<uint64_t>(word));
  }

  rtx_code code = x->code;
  uint64_t h = hash_step(0x53, static_cast<uint64_t>(code));
  // The cases here return before the mode is mixed in, because equality does not compare modes for
  // them. A LABEL_REF adds nothing for its label, since different labels can be equal.
  switch (code) {
  case PC:
  case CC0:
  case ADDR_VEC:
  case ADDR_DIFF_VEC:
  case LABEL_REF:
    return h;
  case CONST_INT:
    return hash_step(h, static_cast<uint64_t>(intval(x)));
  case SYMBOL_REF:
    return hash_string(h, symbol_ref_name(x));
  default:
    break;
  }

  h = hash_step(h, static_cast<uint64_t>(x->mode));
  char cls = rtx_class[code];
  // Addition gives the same sum in either order, so a commutative operation hashes alike with its
  // operands exchanged.
  if (code == EQ || code == NE || cls == 'c')
    return hash_step(h, hash_spread(rtx_renumbered_hash(xexp(x, 0))) +
                            hash_spread(rtx_renumbered_hash(xexp(x, 1))));
  if (cls == '<' || cls == '2')
    return hash_step(hash_step(h, rtx_renumbered_hash(xexp(x, 0))),
                     rtx_renumbered_hash(xexp(x, 1)));
  if (cls == '1')
    return hash_step(h, rtx_renumbered_hash(xexp(x, 0)));

  const char *fmt = rtx_format[code];
  for (int i = rtx_length[code] - 1; i >= 0; i--) {
    switch (fmt[i]) {
    case 'w':
    case 'i':
      h = hash_step(h, static_cast<uint64_t>(xint(x, i)));
      break;
    case 's':
      h = hash_string(h, xstr(x, i));
      break;
    case 'e':
      h = hash_step(h, rtx_renumbered_hash(xexp(x, i)));
      break;
    case 'E':
      h = hash_step(h, static_cast<uint64_t>(xveclen(x, i)));
      for (int j = xveclen(x, i) - 1; j >= 0; j--)
        h = hash_step(h, rtx_renumbered_hash(xvecexp(x, i, j)));
      break;
    default:
      break;
    }
  }
  return h;
}

// For an allocated pseudo this is its hard register. A pseudo without one gives its own number,
// but a SUBREG of it gives -1, as does an rtx that is neither REG nor SUBREG.
int true_regnum(rtx x) {
  if (x->code == REG) {
    int r = reg_number(x);
    if (r >= hard_register_count && reg_renumber[r] >= 0)
      return reg_renumber[r];
    return r;
  }
  if (x->code == SUBREG) {
    int base = true_regnum(subreg_reg(x));
    if (base >= 0 && base < hard_register_count)
      return base + subreg_word(x);
  }
  return -1;
}
