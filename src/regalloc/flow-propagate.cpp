// Life propagation through the insns of one block, backwards from its end:
// the live set at each insn, and in the final pass the deletion of dead
// insns and library-call blocks, the REG_DEAD and REG_UNUSED notes, the
// dependence links and the per-register statistics.

#include <algorithm>
#include <vector>

#include "base/flags.h"
#include "base/services.h"
#include "expand/function.h"
#include "regalloc/flow-state.h"
#include "target/recog.h"

// Carries a set of needed registers upwards through a block, changing it at each insn from what
// lies below the insn to what lies above. propagate_block asks insn_dead_p and libcall_dead_p
// whether an insn matters, has mark_set_regs and mark_used_regs gather its sets and uses in two
// lists, and then updates the set from these. last_mem_set and reg_next_use hand facts from a
// later insn to an earlier one, so the backward order matters. The final pass needs settled live
// sets and runs once per block, because it adds to counts and notes.
int max_scratch;

namespace {

bool insn_code_p(rtx_code c) {
  return c == INSN || c == JUMP_INSN || c == CALL_INSN;
}

// The registers (other than the frame pointer, the fixed argument pointer
// and global registers) whose sets and uses life analysis follows.
bool excluded_reg_p(int regno) {
  // insn_dead_p keeps a set of such a register, and mark_set_1 does not list it as dead, since its
  // value may be wanted where the live sets do not show it.
  return regno == frame_pointer_regnum || (regno == arg_pointer_regnum && fixed_regs[regno]) ||
         (regno < hard_register_count && global_regs[regno]);
}

void add_note(rtx insn, int kind, rtx datum) {
  rtx note = gen_rtx(EXPR_LIST, VOIDmode, datum, insn_reg_note_list(insn));
  put_reg_note_kind(note, kind);
  insn_reg_note_list(insn) = note;
}

} // namespace

// -1 means not met yet, and -2 means that the register's life is not confined to one block. A
// pseudo met in block 3 gets 3; met again in block 5 it gets -2, which stays because no block has
// that number.
void flow_run::note_block_of_pseudo(int regno) {
  if (reg_basic_block[regno] == -1)
    reg_basic_block[regno] = current_block;
  else if (reg_basic_block[regno] != current_block)
    reg_basic_block[regno] = -2;
}

namespace {

// A store into part of a register is thus treated as a set of the whole register; mark_used_regs
// makes up for this by counting the kept part as a use.
rtx strip_destination(rtx dest) {
  while (dest->code == SUBREG || dest->code == ZERO_EXTRACT || dest->code == SIGN_EXTRACT ||
         dest->code == STRICT_LOW_PART)
    dest = xexp(dest, 0);
  return dest;
}

} // namespace

// The use of a hard or pseudo register (final pass: notes and counts).
void flow_run::mark_used_reg(regset needed, reg_list &live, rtx x, int final, rtx insn) {
  int regno = reg_number(x);
  set_regno_reg_set(live, regno);
  // needed still describes the point below the insn, because propagate_block changes it after all
  // uses are gathered. A register missing from it has its last use here.
  bool some_needed = regno_reg_set_p(regno, needed);
  bool all_needed = some_needed;
  int n = 1;
  if (regno < first_pseudo_register) {
    if (regno == stack_pointer_regnum || regno == frame_pointer_regnum ||
        (regno == arg_pointer_regnum && fixed_regs[regno])) {
      if (!test_hard_reg_bit(elim_reg_set, regno))
        regs_ever_live[regno] = 1;
      return;
    }
    // Other code may read a global register, so no death is noted and no count is kept.
    if (global_regs[regno]) {
      if (final)
        reg_next_use[regno] = insn;
      return;
    }
    // A wide value covers several hard registers: one of two registers starting at 4 also uses 5.
    // A pseudo counts as one register whatever its mode.
    n = hard_reg_count_for_mode(regno, x->mode);
    for (int i = 1; i < n; i++) {
      set_regno_reg_set(live, regno + i);
      bool needed_i = regno_reg_set_p(regno + i, needed);
      some_needed |= needed_i;
      all_needed &= needed_i;
    }
  }
  if (!final)
    return;

  // The walk goes backwards, so this is the nearest use below any set that is met next.
  reg_next_use[regno] = insn;
  if (regno >= first_pseudo_register) {
    note_block_of_pseudo(regno);
    // References are weighted by loop depth: one at depth 3 adds 3.
    reg_n_refs[regno] += loop_depth;
  } else {
    for (int i = 0; i < n; i++)
      regs_ever_live[regno + i] = 1;
  }

  // There is no death to note when the value lives on, or when the insn itself sets the register
  // or already has the note.
  if (all_needed || dead_or_set_p(insn, x))
    return;
  if (n > 1) {
    // A register of the value that the insn sets or already notes counts
    // as needed.
    some_needed = false;
    all_needed = true;
    for (int i = 0; i < n; i++) {
      bool needed_i = regno_reg_set_p(regno + i, needed) || dead_or_set_regno_p(insn, regno + i);
      some_needed |= needed_i;
      all_needed &= needed_i;
    }
    if (all_needed)
      return;
  }
  if (!some_needed) {
    add_note(insn, REG_DEAD, x);
    reg_n_deaths[regno]++;
    return;
  }
  // Part of the value lives on, so each register that ends here gets its own note: with a value in
  // 4 and 5, and 5 still needed, only 4 is noted dead.
  for (int i = 0; i < n; i++)
    if (!regno_reg_set_p(regno + i, needed) && !dead_or_set_regno_p(insn, regno + i))
      add_note(insn, REG_DEAD, gen_rtx(REG, reg_raw_mode[regno + i], regno + i));
}

// Judges by the registers needed below the insn. propagate_block screens volatile insns out
// through uid_volatile before it trusts the answer. A call is kept unless call_ok is set, which
// libcall_dead_p does for the call inside a library sequence.
bool flow_run::insn_dead_p(rtx x, regset needed, int call_ok) {
  rtx_code code = x->code;
  if (code == SET) {
    rtx dest = set_dest(x);
    if (!call_ok && set_src(x)->code == CALL)
      return 0;
    // The same location is stored again later with nothing reading it.
    if (dest->code == MEM && !mem_volatile(dest) && last_mem_set && rtx_equal_p(dest, last_mem_set))
      return 1;
    dest = strip_destination(dest);
    // Any other destination, such as pc or a memory place not matched above, keeps the insn.
    if (dest->code != REG)
      return 0;
    int regno = reg_number(dest);
    if (excluded_reg_p(regno) || regno_reg_set_p(regno, needed))
      return 0;
    if (regno >= first_pseudo_register)
      return 1;
    // A value in several hard registers is dead only if none of them is needed; a pseudo has the
    // single bit tested above.
    int n = hard_reg_count_for_mode(regno, dest->mode);
    for (int i = 1; i < n; i++)
      if (regno_reg_set_p(regno + i, needed))
        return 0;
    return 1;
  }
  if (code == PARALLEL) {
    // One needed set keeps the whole insn, because its elements cannot be deleted separately.
    for (int i = xveclen(x, 0) - 1; i >= 0; i--) {
      rtx elt = xvecexp(x, 0, i);
      rtx_code c = elt->code;
      if (c == CLOBBER || c == USE)
        continue;
      if (!insn_dead_p(elt, needed, call_ok))
        return 0;
    }
    return 1;
  }
  return 0;
}

// Tells whether the whole sequence ending at insn can go, not just insn. It is asked only when
// insn is already known to be dead and has a REG_RETVAL note, whose operand is the point where the
// sequence starts.
bool flow_run::libcall_dead_p(rtx x, regset needed, rtx note, rtx insn) {
  if (x->code != SET || set_src(x)->code != REG)
    return 1;
  rtx call = nullptr;
  for (rtx p = xexp(note, 0); p; p = insn_next(p)) {
    if (p->code == CALL_INSN) {
      call = p;
      break;
    }
    if (p == insn)
      break;
  }
  // Without a call in the sequence the answer is no, and only insn itself is deleted.
  if (call == nullptr)
    return 0;
  rtx pat = insn_pattern(call);
  if (pat->code == PARALLEL) {
    rtx found = nullptr;
    for (int i = xveclen(pat, 0) - 1; i >= 0 && !found; i--) {
      rtx elt = xvecexp(pat, 0, i);
      if (elt->code == SET && set_src(elt)->code == CALL)
        found = elt;
    }
    if (found == nullptr)
      return 0;
    pat = found;
  }
  // The call is judged by the registers needed below insn: if the register it sets is still wanted
  // there, the sequence stays although the final copy is dead.
  return insn_dead_p(pat, needed, 1);
}

// insn is null outside the final pass and for a skipped library sequence, which turns off notes
// and counts. significant is non-null only in the first pass of life_analysis.
void flow_run::mark_set_regs(regset needed, reg_list &dead, rtx x, rtx insn, regset significant) {
  rtx_code code = x->code;
  if (code == SET || code == CLOBBER) {
    mark_set_1(needed, dead, x, insn, significant);
  } else if (code == PARALLEL) {
    for (int i = xveclen(x, 0) - 1; i >= 0; i--) {
      rtx elt = xvecexp(x, 0, i);
      if (elt->code == SET || elt->code == CLOBBER)
        mark_set_1(needed, dead, elt, insn, significant);
    }
  }
}

void flow_run::mark_set_1(regset needed, reg_list &dead, rtx x, rtx insn, regset significant) {
  rtx reg = strip_destination(xexp(x, 0));

  // last_mem_set is a store further down with no memory read in between, which makes an equal
  // store above it dead. Another store replaces it. A set of a register in its address ends it
  // too, since above that set the same address expression may mean another place.
  if (reg->code == MEM ||
      (reg->code == REG && last_mem_set && reg_overlap_mentioned_p(reg, mem_address(last_mem_set))))
    last_mem_set = nullptr;
  // A place whose address has side effects or mentions the stack pointer is not remembered, so an
  // earlier store to it is not dropped on this ground.
  if (reg->code == MEM && !side_effects_p(reg) && !reg_mentioned_p(stack_pointer_rtx, reg))
    last_mem_set = reg;

  if (reg->code == REG && !excluded_reg_p(reg_number(reg))) {
    int regno = reg_number(reg);
    if (significant)
      set_regno_reg_set(significant, regno);
    set_regno_reg_set(dead, regno);
    bool some_needed = regno_reg_set_p(regno, needed);
    bool all_needed = some_needed;
    int n = 1;
    if (regno < first_pseudo_register) {
      // The stack pointer is listed as set but gets no counts and no notes.
      if (regno == stack_pointer_regnum)
        return;
      n = hard_reg_count_for_mode(regno, reg->mode);
      for (int i = 1; i < n; i++) {
        if (significant)
          set_regno_reg_set(significant, regno + i);
        set_regno_reg_set(dead, regno + i);
        bool needed_i = regno_reg_set_p(regno + i, needed);
        some_needed |= needed_i;
        all_needed &= needed_i;
      }
    }
    if (insn == nullptr)
      return;

    // Must be read before the entry is cleared below: above this set, the recorded use no longer
    // reads the value an earlier insn leaves in the register.
    rtx y = reg_next_use[regno];
    if (regno < first_pseudo_register) {
      for (int i = 0; i < n; i++) {
        reg_next_use[regno + i] = nullptr;
        regs_ever_live[regno + i] = 1;
        reg_n_sets[regno + i]++;
      }
    } else {
      reg_next_use[regno] = nullptr;
      note_block_of_pseudo(regno);
      reg_n_sets[regno]++;
      reg_n_refs[regno] += loop_depth;
      // The setting insn counts for one and retire adds the rest. A pseudo set in one insn and
      // last used in the next gets 1 here and 1 from retire, so its length is 2.
      reg_live_length[regno]++;
    }

    // reg_next_use is not reset between blocks, so y may be in another block and its block is
    // checked. For a hard register there is no link when y is an asm with operands.
    if (all_needed) {
      // The next use in the block depends on this insn.
      if (y && block_of_insn(y) == current_block &&
          (regno >= first_pseudo_register || asm_noperands(insn_pattern(y)) < 0))
        insn_dependence_links(y) = gen_rtx(INSN_LIST, VOIDmode, insn, insn_dependence_links(y));
    } else if (!some_needed) {
      // Nothing below needs the value, yet the insn stays for some other effect, so the register
      // is noted as unused.
      add_note(insn, REG_UNUSED, reg);
      reg_n_deaths[regno]++;
    } else {
      // With a value in 4 and 5 of which only 4 is needed, 5 alone gets the note.
      for (int i = n - 1; i >= 0; i--)
        if (!regno_reg_set_p(regno + i, needed))
          add_note(insn, REG_UNUSED, gen_rtx(REG, reg_raw_mode[regno + i], regno + i));
    }
  } else if (reg->code == REG) {
    if (insn)
      reg_next_use[reg_number(reg)] = nullptr;
  } else if (reg->code == SCRATCH && insn) {
    add_note(insn, REG_UNUSED, reg);
    // Counted per block in the final pass; propagate_block keeps the largest count in max_scratch.
    num_scratch++;
  }
}

void flow_run::mark_used_regs(regset needed, reg_list &live, rtx x, int final, rtx insn) {
  if (x == nullptr)
    return;
  rtx_code code = x->code;
  switch (code) {
  case LABEL_REF:
  case SYMBOL_REF:
  case CONST_INT:
  case CONST:
  case CONST_DOUBLE:
  case PC:
  case ADDR_VEC:
  case ADDR_DIFF_VEC:
  case ASM_INPUT:
    return;

  case MEM:
    // The read may be of the very place that last_mem_set names, so no store above it may be
    // dropped because of that later store. Addresses are not compared: any read reached here ends
    // the record.
    last_mem_set = nullptr;
    mark_used_regs(needed, live, mem_address(x), final, insn);
    return;

  case SUBREG: {
    rtx inner = subreg_reg(x);
    // Records pseudos that are accessed in a mode of another size.
    if (inner->code == REG && reg_number(inner) >= first_pseudo_register &&
        get_mode_size(x->mode) != get_mode_size(inner->mode))
      reg_changes_size[reg_number(inner)] = 1;
    if (inner->code == REG)
      mark_used_reg(needed, live, inner, final, insn);
    else
      mark_used_regs(needed, live, inner, final, insn);
    return;
  }

  case REG:
    mark_used_reg(needed, live, x, final, insn);
    return;

  case SET: {
    rtx dest = set_dest(x);
    // Storing to memory uses the registers of the address but does not read the place. Passing
    // dest itself on would reach the MEM case and wipe the last_mem_set that mark_set_1 has just
    // recorded for this insn.
    if (dest->code == MEM) {
      mark_used_regs(needed, live, mem_address(dest), final, insn);
      mark_used_regs(needed, live, set_src(x), final, insn);
      return;
    }
    bool partial = false;
    rtx testreg = dest;
    while (testreg->code == STRICT_LOW_PART || testreg->code == ZERO_EXTRACT ||
           testreg->code == SIGN_EXTRACT || testreg->code == SUBREG) {
      if (testreg->code == SUBREG) {
        rtx inner = subreg_reg(testreg);
        int word = units_per_word();
        if (inner->code == REG && reg_number(inner) >= first_pseudo_register &&
            get_mode_size(testreg->mode) != get_mode_size(inner->mode))
          reg_changes_size[reg_number(inner)] = 1;
        // Sizes are compared in words, rounded up. With 4-byte words, a 4-byte piece of an 8-byte
        // register gives 1 < 2 and is partial; a 2-byte piece of a 4-byte register gives 1 and 1
        // and counts as setting all of it.
        if ((get_mode_size(testreg->mode) + word - 1) / word <
            (get_mode_size(inner->mode) + word - 1) / word)
          partial = true;
      } else {
        partial = true;
      }
      testreg = xexp(testreg, 0);
    }
    // A plain register destination is not a use. A set of the frame pointer or of a fixed argument
    // pointer goes on to the general walk below, which does count the destination.
    if (testreg->code == REG && reg_number(testreg) != frame_pointer_regnum &&
        !(reg_number(testreg) == arg_pointer_regnum && fixed_regs[arg_pointer_regnum])) {
      mark_used_regs(needed, live, set_src(x), final, insn);
      // The part of the register the store leaves alone is used.
      if (partial)
        mark_used_regs(needed, live, dest, final, insn);
      return;
    }
    break;
  }

  case CLOBBER:
    // Clobbering memory still uses the registers that form its address; a clobbered register is
    // not used at all.
    if (xexp(x, 0)->code == MEM)
      mark_used_regs(needed, live, mem_address(xexp(x, 0)), final, insn);
    return;

  case RETURN:
    // The same registers that life_analysis starts with at the end of the last block are needed at
    // a return. They are added directly, without notes or counts.
    if (!current_function_calls_alloca && flag_omit_frame_pointer)
      set_regno_reg_set(live, stack_pointer_regnum);
    for (int r = 0; r < hard_register_count; r++)
      if (global_regs[r])
        set_regno_reg_set(live, r);
    return;

  default:
    break;
  }

  const char *fmt = rtx_format[code];
  for (int i = rtx_length[code] - 1; i >= 0; i--) {
    if (fmt[i] == 'e')
      mark_used_regs(needed, live, xexp(x, i), final, insn);
    else if (fmt[i] == 'E' && xvec(x, i))
      for (int j = 0; j < xveclen(x, i); j++)
        mark_used_regs(needed, live, xvecexp(x, i, j), final, insn);
  }
}

// old comes in as the registers live after the block and is changed in place to those live before
// it. maybe_set must list every register whose bit may be set in old or significant; this method
// adds the new ones, and the caller clears its sets through the list.
void flow_run::propagate_block(regset old, rtx first, rtx last, int final, regset significant,
                               int bnum, reg_list &maybe_set) {
  current_block = bnum;
  loop_depth = basic_block_loop_depth[bnum];
  last_mem_set = nullptr;

  // The loop notes right after the block are met again on the way back.
  while (insn_next(last) && insn_next(last)->code == NOTE) {
    // The depth is moved ahead so that the walk back undoes it: for a block at depth 2 followed by
    // a loop end, it starts at 1 and the note brings it back to 2.
    last = insn_next(last);
    if (note_line_or_kind(last) == NOTE_INSN_LOOP_BEG)
      loop_depth++;
    else if (note_line_or_kind(last) == NOTE_INSN_LOOP_END)
      loop_depth--;
  }

  // Insns and calls scanned so far (final pass).
  int insns_scanned = 0, calls_scanned = 0;
  size_t words = static_cast<size_t>(regset_size);
  if (final) {
    num_scratch = 0;
    // These arrays keep their size from block to block and only grow. seen_in_block is reset
    // through seen_regs at the end, so each block finds it clear.
    if (live_since_insns.size() < words * 32) {
      live_since_insns.resize(words * 32);
      live_since_calls.resize(words * 32);
      seen_in_block.resize(words * 32);
    }
    seen_regs.clear();
    for (int r : maybe_set) {
      if (!regno_reg_set_p(r, old))
        continue;
      // A register live at the block's end has a life that goes beyond this block.
      reg_basic_block[r] = -2;
      live_since_insns[static_cast<size_t>(r)] = 0;
      live_since_calls[static_cast<size_t>(r)] = 0;
      seen_in_block[static_cast<size_t>(r)] = 1;
      seen_regs.push_back(r);
    }
  }
  if (used_here.size() < words * 32)
    used_here.resize(words * 32);
  // Register r stops being live (going backwards) in the final pass.
  auto retire = [&](int r) {
    // Adds the distance since the register became live: live since a count of 2 and retired at 7
    // adds 5.
    reg_live_length[r] += insns_scanned - live_since_insns[static_cast<size_t>(r)];
    reg_n_calls_crossed[r] += calls_scanned - live_since_calls[static_cast<size_t>(r)];
  };

  for (rtx insn = last;;) {
    rtx prev = insn_previous(insn);
    rtx_code code = insn->code;
    bool at_first = insn == first;

    if (code == NOTE) {
      int kind = note_line_or_kind(insn);
      if (kind == NOTE_INSN_LOOP_END)
        loop_depth++;
      else if (kind == NOTE_INSN_LOOP_BEG)
        loop_depth--;
      // Code outside loops has depth 1, so 0 means that the loop notes do not pair up.
      if (loop_depth == 0)
        internal_error("propagate_block: loop_depth is 0");
      // life_analysis later sets reg_live_length and reg_basic_block to -1 for the pseudos
      // gathered here.
      if (final && kind == NOTE_INSN_SETJMP)
        for (int w = 0; w < regset_size; w++)
          regs_live_at_setjmp[w] |= old[w];
    } else if (insn_code_p(code)) {
      rtx pat = insn_pattern(insn);
      rtx note = find_reg_note(insn, REG_RETVAL, nullptr);
      int uid = insn_uid(insn);
      bool is_volatile = uid >= 0 && uid <= max_uid_for_flow && uid_volatile[uid];
      bool insn_is_dead = !is_volatile && insn_dead_p(pat, old, 0);
      bool libcall_is_dead = insn_is_dead && note && libcall_dead_p(pat, old, note, insn);

      if (final && insn_is_dead) {
        // The uses of a deleted insn are not marked, so the insns above that computed its operands
        // may turn out dead in the same walk.
        flow_make_deleted_note(insn);
        if (libcall_is_dead) {
          rtx start = xexp(note, 0);
          // The first insn of the sequence may already be deleted; the next one that is not serves
          // as the stopping point.
          while (start && insn_deleted(start))
            start = insn_next(start);
          // prev is left alone, so the main walk still passes over these new notes and any loop
          // notes between them keep the depth right.
          for (rtx p = prev; p; p = insn_previous(p)) {
            bool stop = p == start || p == first;
            if (p->code != NOTE)
              flow_make_deleted_note(p);
            if (stop)
              break;
          }
        }
      } else {
        dead_regs.clear();
        live_regs.clear();
        if (libcall_is_dead) {
          // Only the value's register becomes significant; the block of
          // insns leaves life as it is.
          mark_set_regs(old, dead_regs, pat, nullptr, significant);
          rtx start = xexp(note, 0);
          rtx p = insn;
          // Steps back over the whole sequence. at_first and prev are then taken from its first
          // element, since the block may begin there.
          while (p != start && p != first && insn_previous(p))
            p = insn_previous(p);
          at_first = p == first;
          prev = insn_previous(p);
        } else if (stack_pointer_adjust_p(pat, PLUS) && xexp(set_src(pat), 1)->code == CONST_INT) {
          // Popping a constant amount changes no register's life.
        } else {
          // Sets go before uses: if the insn's own uses were recorded first, r5 = r5 + 1 would
          // find itself in reg_next_use and be linked to itself.
          mark_set_regs(old, dead_regs, pat, final ? insn : nullptr, significant);
          // A dead insn adds no uses in the earlier passes either, so their live sets agree with
          // the final pass, which deletes it.
          if (!insn_is_dead)
            mark_used_regs(old, live_regs, pat, final, insn);
          if (code == CALL_INSN && !insn_is_dead) {
            for (rtx link = insn_call_usage_list(insn); link; link = xexp(link, 1))
              if (xexp(link, 0)->code == USE)
                mark_used_regs(old, live_regs, xexp(xexp(link, 0), 0), final, insn);
            // A call may overwrite these registers, so a value in them is not live above the call
            // unless the call uses it.
            for (int r = 0; r < hard_register_count; r++)
              if (call_used_regs[r] && !global_regs[r])
                dead_regs.push_back(r);
            live_regs.push_back(stack_pointer_regnum);
            // The called function may read global registers, so they are needed at the call.
            for (int r = 0; r < hard_register_count; r++)
              if (global_regs[r])
                mark_used_regs(old, live_regs, gen_rtx(REG, reg_raw_mode[r], r), final, insn);
            // A call may write any memory.
            last_mem_set = nullptr;
          }
          // What the insn sets is not live before it, unless it also
          // uses it.
          for (int r : live_regs)
            used_here[static_cast<size_t>(r)] = 1;
          // In r5 = r5 + 1, r5 is on both lists: its bit stays set and its life is not broken in
          // two.
          for (int r : dead_regs)
            if (!used_here[static_cast<size_t>(r)] && regno_reg_set_p(r, old)) {
              clear_regno_reg_set(old, r);
              if (final)
                retire(r);
            }
          bool call = final && code == CALL_INSN;
          for (int r : live_regs) {
            size_t i = static_cast<size_t>(r);
            used_here[i] = 0;
            if (regno_reg_set_p(r, old))
              continue;
            set_regno_reg_set(old, r);
            if (final) {
              live_since_insns[i] = insns_scanned;
              // With 2 calls scanned, a register not yet seen in this block starts at 3, so the
              // call that uses it, the third, does not count as crossed. One seen before starts at
              // 2 and this call is counted.
              live_since_calls[i] = calls_scanned + (call && !seen_in_block[i] ? 1 : 0);
            }
          }
          if (call)
            calls_scanned++;
        }
        // Only live_regs adds to old; what is added to significant is among
        // dead_regs.
        maybe_set.insert(maybe_set.end(), live_regs.begin(), live_regs.end());
        if (significant)
          maybe_set.insert(maybe_set.end(), dead_regs.begin(), dead_regs.end());
        if (final) {
          for (int r : live_regs)
            if (!seen_in_block[static_cast<size_t>(r)]) {
              seen_in_block[static_cast<size_t>(r)] = 1;
              seen_regs.push_back(r);
            }
          // Deleted insns do not get here, so they add nothing to any live length.
          insns_scanned++;
        }
      }
    }

    if (at_first || prev == nullptr)
      break;
    insn = prev;
  }

  // Registers still live at the block's start meet no set that would retire them, so their lengths
  // are closed here.
  if (final) {
    if (maybe_set.size() >= words) {
      for (size_t w = 0; w < words; w++)
        for (uint32_t bits = old[w]; bits; bits &= bits - 1)
          retire(static_cast<int>(w) * 32 + __builtin_ctz(bits));
    } else {
      // used_here is clear between insns: it marks the registers retired.
      for (int r : maybe_set)
        if (regno_reg_set_p(r, old) && !used_here[static_cast<size_t>(r)]) {
          used_here[static_cast<size_t>(r)] = 1;
          retire(r);
        }
      for (int r : maybe_set)
        used_here[static_cast<size_t>(r)] = 0;
    }
    for (int r : seen_regs)
      seen_in_block[static_cast<size_t>(r)] = 0;
  }
  // life_analysis clears max_scratch before the final pass, which leaves the largest count of any
  // one block.
  if (num_scratch > max_scratch)
    max_scratch = num_scratch;
}

namespace {
bool same_reg_p(rtx x, rtx reg) {
  return x->code == REG && reg->code == REG && reg_number(x) == reg_number(reg);
}
} // namespace

// Gives the MEM whose address is reg plus plusconst if that is the sole use of reg in x, null if
// reg is not found, and the pointer value 1 for any other use or several uses. Callers must test
// for 1 before following the result. For plusconst 4, (mem (plus (reg 5) (const_int 4))) gives
// that MEM, while (mem (reg 5)) gives 1.
rtx find_use_as_address(rtx x, rtx reg, host_wide_int plusconst) {
  rtx_code code = x->code;
  if (code == MEM) {
    rtx addr = mem_address(x);
    if (same_reg_p(addr, reg) && plusconst == 0)
      return x;
    if (addr->code == PLUS && same_reg_p(xexp(addr, 0), reg) && xexp(addr, 1)->code == CONST_INT &&
        intval(xexp(addr, 1)) == plusconst)
      return x;
  }
  if (code == SIGN_EXTRACT || code == ZERO_EXTRACT) {
    // A use inside a bit-field extraction counts as another kind of use.
    if (reg_overlap_mentioned_p(reg, x))
      return reinterpret_cast<rtx>(1);
  }
  if (same_reg_p(x, reg))
    return reinterpret_cast<rtx>(1);

  rtx value = nullptr;
  const char *fmt = rtx_format[code];
  for (int i = rtx_length[code] - 1; i >= 0; i--) {
    rtx found = nullptr;
    if (fmt[i] == 'e') {
      found = find_use_as_address(xexp(x, i), reg, plusconst);
    } else if (fmt[i] == 'E' && xvec(x, i)) {
      for (int j = xveclen(x, i) - 1; j >= 0; j--) {
        rtx f = find_use_as_address(xvecexp(x, i, j), reg, plusconst);
        if (f) {
          // A second find within the vector, or one after a find in another operand, means several
          // uses.
          if (value || found)
            return reinterpret_cast<rtx>(1);
          found = f;
        }
      }
    }
    if (found) {
      // Two operands that both hold a use give 1 as well, even when each alone is a fitting
      // address.
      if (value)
        return reinterpret_cast<rtx>(1);
      value = found;
    }
  }
  return value;
}
