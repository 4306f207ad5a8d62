// Note and link redistribution after a committed combination: the death
// notes of registers the merged pattern now reads, every note of the merged
// insns on the insn where it now belongs, and every dependence link on the
// next insn that uses the linked insn's result.

#include <cstdlib>

#include "combine/combine-internal.h"
#include "combine/combine.h"
#include "internal-error.h"
#include "regalloc/flow.h"
#include "regalloc/regclass.h"
#include "rtl/emit-rtl.h"

namespace combine_detail {

namespace {

rtx make_note(int kind, rtx datum, rtx next) {
  rtx note = gen_rtx(EXPR_LIST, VOIDmode, datum, next);
  put_reg_note_kind(note, kind);
  return note;
}

// Turns the insn into a deleted-insn note without unlinking it, so a walk that stands on it, like
// the backward search in distribute_notes, can still step on to its neighbours.
void delete_as_note(rtx insn) {
  put_code(insn, NOTE);
  note_source_file(insn) = nullptr;
  note_line_or_kind(insn) = NOTE_INSN_DELETED;
}

// Whether the pattern stores into a bit field of the register.
bool reg_bitfield_target_p(rtx x, rtx body) {
  // A SET counts just for a ZERO_EXTRACT or STRICT_LOW_PART destination. A store to the plain
  // register gives false here, which is why distribute_notes asks dead_or_set_p as well.
  if (get_code(body) == SET) {
    rtx dest = set_dest(body);
    rtx target;
    if (get_code(dest) == ZERO_EXTRACT)
      target = xexp(dest, 0);
    else if (get_code(dest) == STRICT_LOW_PART)
      target = subreg_reg(xexp(dest, 0));
    else
      return 0;
    if (get_code(target) == SUBREG)
      target = subreg_reg(target);
    if (get_code(target) != REG)
      return 0;
    int tregno = reg_number(target), regno = reg_number(x);
    if (tregno >= first_pseudo_register || regno >= first_pseudo_register)
      return target == x || tregno == regno;
    // Hard registers are compared as half-open ranges. A target in 4 covering two registers is [4,
    // 6), so register 5, [5, 6), overlaps it: 6 > 4 and 5 < 6. Pseudos have no such ranges and
    // match by number alone.
    int endt = tregno + regno_covered(target), endr = regno + regno_covered(x);
    return endr > tregno && regno < endt;
  }
  if (get_code(body) == PARALLEL) {
    for (int i = xveclen(body, 0) - 1; i >= 0; i--)
      if (reg_bitfield_target_p(x, xvecexp(body, 0, i)))
        return 1;
  }
  return 0;
}

bool reads_reg(rtx insn, rtx reg) {
  return reg_referenced_p(reg, insn_pattern(insn)) != 0;
}

// Registers a call uses are listed in its usage list and need not appear in its pattern, so
// reads_reg alone would miss them.
bool call_uses(rtx insn, rtx reg) {
  return get_code(insn) == CALL_INSN && find_reg_fusage(insn, USE, reg);
}

} // namespace

// Walks x, an expression to_insn is to read, and takes over the death of registers that now die
// between from_cuid and to_insn. Each such death leaves its old insn and is pushed on *pnotes,
// which the caller still has to distribute.
void combine_run::move_deaths(rtx x, int from_cuid, rtx to_insn, rtx *pnotes) {
  rtx_code code = get_code(x);
  if (code == REG) {
    int regno = reg_number(x);
    if (regno >= combine_max_regno)
      return;
    rtx where = reg_last_death[static_cast<size_t>(regno)];
    if (where == nullptr)
      return;
    // The insn holding the death may have no cuid and so no known position. It is then bracketed
    // by the nearest numbered insns on both sides; for a numbered insn both searches end at once
    // on the insn itself.
    rtx before = where, after = where;
    while (before && !has_cuid(before))
      before = insn_previous(before);
    while (after && !has_cuid(after))
      after = insn_next(after);
    if (!before || !after || cuid_of(before) < from_cuid)
      return;
    // The death has to come before to_insn. An upper bracket equal to to_insn is good enough when
    // it is not the death insn itself, since the unnumbered death insn then lies ahead of to_insn.
    if (!(cuid_of(after) < cuid_of(to_insn) ||
          (after != where && cuid_of(after) == cuid_of(to_insn))))
      return;
    rtx note = remove_death(regno, where);
    if (note && regno < first_pseudo_register && regno_covered(xexp(note, 0)) != regno_covered(x)) {
      int deadend = regno + regno_covered(xexp(note, 0));
      // The old note may cover more hard registers than x. With a note on 4 to 7 and x in 4 and 5,
      // deadend is 8 and ourend 6, so 6 and 7 get their own death notes on the old insn and still
      // die there.
      int ourend = regno + regno_covered(x);
      for (int i = ourend; i < deadend; i++)
        if (i < hard_register_count) {
          insn_reg_note_list(where) =
              make_note(REG_DEAD, gen_rtx(REG, reg_raw_mode[i], i), insn_reg_note_list(where));
          reg_n_deaths[i]++;
        }
    } else if (!note && regno < first_pseudo_register && regno_covered(x) > 1) {
      int ourend = regno + regno_covered(x);
      // With no note for the group, its further registers may have died one by one. Their deaths
      // are taken off separately and collected in a list that is dropped, because the note made
      // for x below speaks for the whole group.
      for (int i = regno + 1; i < ourend && i < hard_register_count; i++) {
        rtx oldnotes = nullptr;
        move_deaths(gen_rtx(REG, reg_raw_mode[i], i), from_cuid, to_insn, &oldnotes);
      }
    }
    // The removed note is reused when it names the register in the same mode; otherwise a new one
    // is made around x. Either way the count goes up again below, balancing the decrement in
    // remove_death.
    if (note && get_mode(xexp(note, 0)) == get_mode(x)) {
      xexp(note, 1) = *pnotes;
      *pnotes = note;
    } else {
      *pnotes = make_note(REG_DEAD, x, *pnotes);
    }
    reg_n_deaths[regno]++;
    return;
  }
  if (code == SET) {
    rtx dest = set_dest(x);
    move_deaths(set_src(x), from_cuid, to_insn, pnotes);
    // A store that changes just part of a word keeps the rest, so the destination is read too.
    // With 4-byte words, a 2-byte subreg of a 4-byte register spans one word like the register and
    // counts as a read; a 4-byte subreg of an 8-byte register spans one word against two and does
    // not.
    if (get_code(dest) == ZERO_EXTRACT || get_code(dest) == STRICT_LOW_PART ||
        (get_code(dest) == SUBREG &&
         (get_mode_size(get_mode(dest)) + units_per_word() - 1) / units_per_word() ==
             (get_mode_size(get_mode(subreg_reg(dest))) + units_per_word() - 1) /
                 units_per_word())) {
      move_deaths(dest, from_cuid, to_insn, pnotes);
      return;
    }
    if (get_code(dest) == SUBREG)
      dest = subreg_reg(dest);
    // Storing to memory reads the registers in the address, so their deaths move as well. A plain
    // register destination is not read and is left alone.
    if (get_code(dest) == MEM)
      move_deaths(mem_address(dest), from_cuid, to_insn, pnotes);
    return;
  }
  if (code == CLOBBER)
    return;
  const char *fmt = get_rtx_format(code);
  for (int i = 0; i < get_rtx_length(code); i++) {
    if (fmt[i] == 'E' && xvec(x, i)) {
      for (int j = xveclen(x, i) - 1; j >= 0; j--)
        move_deaths(xvecexp(x, i, j), from_cuid, to_insn, pnotes);
    } else if (fmt[i] == 'e' && xexp(x, i)) {
      move_deaths(xexp(x, i), from_cuid, to_insn, pnotes);
    }
  }
}

// Finds a new home for each note that from_insn carried. The switch sets place, and for a note
// needed twice place2; a note left without a place is dropped. The list is consumed: its nodes are
// relinked, and some change kind on the way.
void combine_run::distribute_notes(rtx notes, rtx from_insn, rtx i3, rtx i2, rtx elim_i2,
                                   rtx elim_i1) {
  rtx next_note;
  for (rtx note = notes; note; note = next_note) {
    // The successor is fetched first because attaching the note to its new insn overwrites this
    // link.
    next_note = xexp(note, 1);
    rtx place = nullptr, place2 = nullptr;
    rtx datum = xexp(note, 0);
    if (datum && get_code(datum) == REG && reg_number(datum) >= first_pseudo_register &&
        reg_number(datum) < reg_rtx_no)
      xexp(note, 0) = datum = regno_reg_rtx[reg_number(datum)];

    switch (get_reg_note_kind(note)) {
    case REG_UNUSED:
      if (reg_set_p(datum, i3)) {
        bool has = get_code(datum) == REG
                       ? find_regno_note(i3, REG_UNUSED, reg_number(datum)) != nullptr
                       : find_reg_note(i3, REG_UNUSED, datum) != nullptr;
        if (from_insn == i3 && !has)
          place = i3;
        break;
      }
      // The register was set and unused, but i3 now reads it without setting it. The note
      // therefore becomes a death on i3, unless i3 already has one.
      if (reg_referenced_p(datum, insn_pattern(i3)) &&
          !(get_code(datum) == REG ? find_regno_note(i3, REG_DEAD, reg_number(datum))
                                   : find_reg_note(i3, REG_DEAD, datum))) {
        put_reg_note_kind(note, REG_DEAD);
        place = i3;
      }
      break;
    case REG_EQUAL:
    case REG_EQUIV:
    case REG_NONNEG:
      // These notes describe the value i3 computes. They are kept just when they came from i3 and
      // hold nothing or a constant, since another datum may no longer be true of the merged
      // pattern.
      if (from_insn == i3 && (datum == nullptr || constant_p(datum)))
        place = i3;
      break;
    case REG_INC:
    case REG_NO_CONFLICT:
    case REG_LABEL:
      if (datum && reg_mentioned_p(datum, insn_pattern(i3)))
        place = i3;
      if (i2 && datum && reg_mentioned_p(datum, insn_pattern(i2))) {
        if (place)
          place2 = i2;
        else
          place = i2;
      }
      break;
    case REG_WAS_0:
      break;
    case REG_RETVAL:
      // REG_RETVAL and REG_LIBCALL notes point at each other's insns. If the insn that carried one
      // was deleted, the note moves to the nearest real insn inward, the previous one here and the
      // next one for REG_LIBCALL, and the partner is redirected to it.
      if (from_insn && get_code(from_insn) != NOTE) {
        place = from_insn;
      } else if (from_insn) {
        place = prev_real_insn(from_insn);
        rtx other = place && datum ? find_reg_note(datum, REG_LIBCALL, nullptr) : nullptr;
        if (other)
          xexp(other, 0) = place;
      }
      break;
    case REG_LIBCALL:
      if (from_insn && get_code(from_insn) != NOTE) {
        place = from_insn;
      } else if (from_insn) {
        place = next_real_insn(from_insn);
        rtx other = place && datum ? find_reg_note(datum, REG_RETVAL, nullptr) : nullptr;
        if (other)
          xexp(other, 0) = place;
      }
      break;
    case REG_DEAD: {
      // The order of preference is the call that uses the register, then i3, then i2 if it
      // directly precedes i3. The later insn wins, because a register cannot die before its last
      // use.
      if (from_insn && call_uses(from_insn, datum))
        place = from_insn;
      else if (reads_reg(i3, datum))
        place = i3;
      else if (i2 && next_nonnote_insn(i2) == i3 && reads_reg(i2, datum))
        place = i2;

      bool eliminated =
          (elim_i2 && rtx_equal_p(datum, elim_i2)) || (elim_i1 && rtx_equal_p(datum, elim_i1));
      if (eliminated)
        break;

      // The merge may have added a use in i2 beside the one in i3. Together with the insn that
      // sets the register that makes three references, so a recorded count of 2 would be too low.
      if (place == i3 && i2 && get_code(datum) == REG && reg_number(datum) < max_regno &&
          reg_n_refs[reg_number(datum)] == 2 && reads_reg(i2, datum))
        reg_n_refs[reg_number(datum)] = 3;

      // None of the merged insns reads the register, so the search goes back from i3 for the last
      // insn that sets or reads it. It ends at the first non-note that is neither an INSN nor a
      // CALL_INSN, such as a label or jump.
      if (place == nullptr) {
        rtx tem = prev_nonnote_insn(i3);
        rtx last = i3;
        for (; tem && (get_code(tem) == INSN || get_code(tem) == CALL_INSN);
             tem = prev_nonnote_insn(tem)) {
          last = tem;
          if (reg_set_p(datum, tem)) {
            rtx set = single_set(tem);
            // The value set here is no longer read. If the insn does nothing but compute it, the
            // insn is deleted and the search goes on to an earlier set or use; otherwise the note
            // turns into REG_UNUSED on this insn.
            if (set &&
                (rtx_equal_p(set_dest(set), datum) ||
                 (get_code(set_dest(set)) == SUBREG &&
                  rtx_equal_p(subreg_reg(set_dest(set)), datum))) &&
                !side_effects_p(set_src(set))) {
              rtx old_notes = insn_reg_note_list(tem);
              rtx old_links = insn_dependence_links(tem);
              // The pattern is emptied before the notes are handed out, so the recursive call
              // cannot put them back on the dying insn as a reader. Inputs of the deleted insn
              // then get earlier deaths, which may delete further insns in turn.
              insn_pattern(tem) = pc_rtx;
              insn_reg_note_list(tem) = nullptr;
              insn_dependence_links(tem) = nullptr;
              distribute_notes(old_notes, tem, tem, nullptr, nullptr, nullptr);
              distribute_links(old_links);
              delete_as_note(tem);
              continue;
            }
            put_reg_note_kind(note, REG_UNUSED);
            if (get_code(datum) != REG || !find_regno_note(tem, REG_UNUSED, reg_number(datum)))
              place = tem;
            break;
          }
          if (reads_reg(tem, datum) || call_uses(tem, datum)) {
            place = tem;
            // The register is now read by i2, ahead of this insn, so a link held here may belong
            // on i2 instead. The links are detached and placed anew by distribute_links.
            if (i2 && has_cuid(tem) && cuid_of(tem) > cuid_of(i2) && from_insn &&
                has_cuid(from_insn) && cuid_of(from_insn) > cuid_of(i2) && reads_reg(i2, datum)) {
              rtx links = insn_dependence_links(tem);
              insn_dependence_links(tem) = nullptr;
              distribute_links(links);
            }
            break;
          }
        }
        (void)last;
        // The search ran into a label or the like with no set or use found. A (use) insn is
        // emitted right after it to carry the death, and if that falls behind the end of the
        // previous block, the current block's head is moved to take it in.
        if (place == nullptr && get_reg_note_kind(note) == REG_DEAD && tem) {
          place = emit_insn_after(gen_rtx(USE, VOIDmode, datum), tem);
          if (this_basic_block > 0 && basic_block_end[this_basic_block - 1] == tem)
            basic_block_head[this_basic_block] = place;
        }
      }

      if (place && get_reg_note_kind(note) == REG_DEAD) {
        // A register already dead or set at place, even in part, needs no second death note.
        // Otherwise reg_last_death is pointed at the new insn, which move_deaths relies on to find
        // the death later.
        if (dead_or_set_p(place, datum) || reg_bitfield_target_p(datum, insn_pattern(place))) {
          if (get_code(datum) == REG && reg_number(datum) < combine_max_regno &&
              reg_last_death[static_cast<size_t>(reg_number(datum))] != place)
            reg_last_death[static_cast<size_t>(reg_number(datum))] = nullptr;
          place = nullptr;
        } else if (get_code(datum) == REG && reg_number(datum) < combine_max_regno) {
          reg_last_death[static_cast<size_t>(reg_number(datum))] = place;
        }
        if (place && get_code(datum) == REG && reg_number(datum) < first_pseudo_register &&
            regno_covered(datum) > 1) {
          // A multi-register death on an insn that does not read every
          // piece: each piece the insn reads gets its own note; the others
          // die on (use) insns before it.
          int regno = reg_number(datum), end = regno + regno_covered(datum);
          bool all_used = true;
          for (int i = regno; i < end; i++)
            if (!refers_to_regno_p(i, i + 1, insn_pattern(place), nullptr) &&
                !find_regno_fusage(place, USE, i))
              all_used = false;
          if (!all_used) {
            for (int i = regno; i < end && i < hard_register_count; i++) {
              rtx piece = gen_rtx(REG, reg_raw_mode[i], i);
              if (refers_to_regno_p(i, i + 1, insn_pattern(place), nullptr) ||
                  find_regno_fusage(place, USE, i)) {
                if (!dead_or_set_p(place, piece) &&
                    !reg_bitfield_target_p(piece, insn_pattern(place))) {
                  insn_reg_note_list(place) = make_note(REG_DEAD, piece, insn_reg_note_list(place));
                  reg_n_deaths[i]++;
                }
              } else {
                rtx use = emit_insn_before(gen_rtx(USE, VOIDmode, piece), place);
                insn_reg_note_list(use) = make_note(REG_DEAD, piece, nullptr);
                reg_n_deaths[i]++;
              }
            }
            place = nullptr;
          }
        }
      }
      break;
    }
    default:
      internal_error("distribute_notes: unhandled get_reg_note_kind(note)");
    }

    // Moving a note leaves reg_n_deaths as it is. Dropping a death or unused note takes one off
    // for its register, which also balances a group death that was split into per-piece notes
    // above. A copy for place2 adds one.
    if (place) {
      xexp(note, 1) = insn_reg_note_list(place);
      insn_reg_note_list(place) = note;
    } else if ((get_reg_note_kind(note) == REG_DEAD || get_reg_note_kind(note) == REG_UNUSED) &&
               datum && get_code(datum) == REG && reg_number(datum) < max_regno) {
      reg_n_deaths[reg_number(datum)]--;
    }
    if (place2) {
      if ((get_reg_note_kind(note) == REG_DEAD || get_reg_note_kind(note) == REG_UNUSED) && datum &&
          get_code(datum) == REG && reg_number(datum) < max_regno)
        reg_n_deaths[reg_number(datum)]++;
      insn_reg_note_list(place2) =
          make_note(get_reg_note_kind(note), datum, insn_reg_note_list(place2));
    }
  }
}

// A link sits on the first insn after the setter that uses the register set. For each link that
// insn is searched anew from the setter forward; links whose target is deleted or has no single
// set are dropped, as no register can be told for them.
void combine_run::distribute_links(rtx links) {
  rtx next_link;
  for (rtx link = links; link; link = next_link) {
    next_link = xexp(link, 1);
    rtx linked = xexp(link, 0);
    if (get_code(linked) == NOTE || !is_insn_like(linked))
      continue;
    rtx set = single_set(linked);
    if (set == nullptr)
      continue;
    rtx reg = set_dest(set);
    while (get_code(reg) == SUBREG || get_code(reg) == ZERO_EXTRACT ||
           get_code(reg) == SIGN_EXTRACT || get_code(reg) == STRICT_LOW_PART)
      reg = xexp(reg, 0);
    rtx place = nullptr;
    for (rtx insn = insn_next(linked); insn; insn = insn_next(insn)) {
      // Links stay within a basic block, so the head of the next block ends the search. In the
      // last block it runs to the end of the chain.
      if (this_basic_block < n_basic_blocks - 1 && this_basic_block >= 0 &&
          basic_block_head[this_basic_block + 1] == insn)
        break;
      if (!is_insn_like(insn))
        continue;
      // The first mention decides. If it reads the register the link goes there; if it just sets
      // it, the old value is gone and the link is dropped.
      if (reg_overlap_mentioned_p(reg, insn_pattern(insn))) {
        if (reg_referenced_p(reg, insn_pattern(insn)))
          place = insn;
        break;
      }
      if (call_uses(insn, reg)) {
        place = insn;
        break;
      }
    }
    if (place) {
      bool have = false;
      for (rtx l = insn_dependence_links(place); l; l = xexp(l, 1))
        if (xexp(l, 0) == linked)
          have = true;
      if (!have) {
        xexp(link, 1) = insn_dependence_links(place);
        insn_dependence_links(place) = link;
        // Keeps the earliest insn that gained a link, so the combiner can tell how far back new
        // opportunities begin.
        if (added_links_insn == nullptr || cuid_of(added_links_insn) > cuid_of(place))
          added_links_insn = place;
      }
    }
  }
}

} // namespace combine_detail

using namespace combine_detail;

// Takes the register's death note off the insn and lowers its death count. The detached note is
// returned for reuse, or null when there was none and nothing changed.
rtx remove_death(int regno, rtx insn) {
  rtx note = find_regno_note(insn, REG_DEAD, regno);
  if (note != nullptr) {
    reg_n_deaths[regno]--;
    remove_note(insn, note);
  }
  return note;
}
