// Reload insn emission: the loads of the input reloads before an insn and
// the stores of its output reloads after it, in the order the lifetime rules
// of register choice assume; secondary registers and scratch patterns,
// auto-increment addresses, redirected setters and deleted dead stores; and
// the record of what each spill register holds afterwards.
#include <cstdlib>
#include <utility>

#include "base/flags.h"
#include "base/services.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "regalloc/flow.h"
#include "regalloc/reload1-internal.h"
#include "rtl/emit-rtl.h"
#include "target/target.h"
#include "target/recog.h"

namespace {

constexpr int no_icode = CODE_FOR_nothing;

// Recognizes the insn, then extracts its operands because constrain_operands works on what
// insn_extract left, with strict checking of the constraints. gen_reload and inc_for_reload emit
// an insn first, ask this, and delete it again when the answer is false.
bool strictly_valid(rtx insn) {
  if (recog_memoized(insn) < 0)
    return false;
  insn_extract(insn);
  return constrain_operands(insn_recognized_code(insn), 1) != 0;
}

bool pseudo_p(rtx x) {
  return x->code == REG && reg_number(x) >= first_pseudo_register;
}

// Gives -1 for anything but a register or a one-level subreg of one. The word offset is added, so
// word 1 of register 3 gives 4. A pseudo's number comes back as it is, so the caller must check
// the range.
int hard_regno_of(rtx x) {
  if (x->code == SUBREG && subreg_reg(x)->code == REG)
    return reg_number(subreg_reg(x)) + subreg_word(x);
  return x->code == REG ? reg_number(x) : -1;
}

rtx strip_subregs(rtx x) {
  while (x->code == SUBREG)
    x = subreg_reg(x);
  return x;
}

rtx equiv_mem_of(rtx x) {
  if (pseudo_p(x) && reg_number(x) < max_regno && reg_equiv_mem && reg_equiv_mem[reg_number(x)])
    return reg_equiv_mem[reg_number(x)];
  return x;
}

// Called when insn can take reload j's input from a spill register, so that the earlier store_insn
// into the value's home may be dead. It first proves that nothing between the two needs the home,
// then deletes either that one store or, if the pseudo's whole life ends here, its other setters
// too.
void delete_output_reload(const insn_reloads &rl, reload_run &run, rtx insn, int j,
                          rtx store_insn) {
  rtx reg = strip_subregs(rl.reload_in[j]);
  for (rtx p = insn_next(store_insn); p && p != insn; p = insn_next(p)) {
    // A label or jump ends the straight-line code: another path could then reach a use of the
    // home, so the store has to stay.
    if (p->code == CODE_LABEL || p->code == JUMP_INSN)
      return;
    if ((p->code == INSN || p->code == CALL_INSN) && reg_mentioned_p(reg, insn_pattern(p)))
      return;
  }
  // An eliminated copy of this pseudo's memory location exists, so the slot may be read through an
  // address that does not mention the pseudo and the scan above would not see it.
  if (reg->code == REG && reg_number(reg) < max_regno &&
      run.cannot_omit_stores[static_cast<size_t>(reg_number(reg))])
    return;
  // The insn writes the same value back, so the pseudo gets a new value right after. The old store
  // is dead, but the pseudo lives on and its other setters must stay.
  if (rl.reload_out[j] == rl.reload_in[j]) {
    delete_insn(store_insn);
    return;
  }
  if (reg->code != REG)
    return;
  int regno = reg_number(reg);
  // Going further needs a pseudo that dies once, in this insn, and is confined to one basic block;
  // otherwise a use elsewhere could still want the stored value.
  if (!(reg_n_deaths && reg_n_deaths[regno] == 1 && reg_basic_block &&
        reg_basic_block[regno] >= 0 && find_regno_note(insn, REG_DEAD, regno)))
    return;
  // This pass deletes nothing. A mention of the pseudo in an insn that does not simply set it ends
  // the attempt, so the second pass starts when every setter back to the block's start is known to
  // be removable.
  for (rtx p = insn_previous(insn); p && p->code != CODE_LABEL && p->code != JUMP_INSN;
       p = insn_previous(p)) {
    if (p->code != INSN && p->code != CALL_INSN)
      continue;
    rtx set = single_set(p);
    if (set && set_dest(set) == reg)
      continue;
    if (reg_mentioned_p(reg, insn_pattern(p)))
      return;
  }
  for (rtx p = insn_previous(insn); p && p->code != CODE_LABEL && p->code != JUMP_INSN;) {
    // The link is read before p may be deleted.
    rtx prev = insn_previous(p);
    if (p->code == INSN || p->code == CALL_INSN) {
      rtx set = single_set(p);
      if (set && set_dest(set) == reg)
        delete_insn(p);
    }
    p = prev;
  }
  // No setter of the old home is left, so the pseudo is renumbered to the reload register, and the
  // equivalence search is told since it looks registers up by number.
  reg_renumber[regno] = static_cast<int16_t>(reg_number(rl.reload_reg_rtx[j]));
  alter_reg(run, regno, -1);
  equiv_reg_renumbered(*rl.equiv_search, regno);
}

} // namespace

// Returns a reference so that emit_input_reload can reopen the list, append to it and write the
// new head back. Output address loads have a list here too, although they are placed after the
// insn. Types that load no input end in the internal error.
rtx &reload_walk::input_sequence(int j) {
  int k = rl.reload_opnum[j];
  switch (rl.reload_when_needed[j]) {
  case RELOAD_FOR_OTHER_ADDRESS:
    return seq_other_address;
  case RELOAD_OTHER:
    return seq_other_input;
  case RELOAD_FOR_INPUT_ADDRESS:
    return seq_input_address[k];
  case RELOAD_FOR_INPUT:
    return seq_input[k];
  case RELOAD_FOR_OPADDR_ADDR:
    return seq_opaddr_addr;
  case RELOAD_FOR_OPERAND_ADDRESS:
    return seq_operand_address;
  case RELOAD_FOR_OUTPUT_ADDRESS:
    return seq_output_address[k];
  case RELOAD_FOR_OUTPUT:
  case RELOAD_FOR_INSN:
    break;
  }
  internal_error("input_sequence: unhandled reload type");
}

// Loads rreg with the address that the auto-increment expression value yields and updates the
// register or memory it steps. amount is the step size; its sign comes from the code of value.
void reload_walk::inc_for_reload(rtx rreg, rtx value, int amount) {
  rtx location = xexp(value, 0);
  bool is_post = value->code == POST_DEC || value->code == POST_INC;
  // The register is about to change, so a spill register recorded as holding its value no longer
  // matches.
  if (location->code == REG && reg_number(location) < max_regno)
    reg_last_reload_reg[reg_number(location)] = nullptr;
  int inc = (value->code == PRE_DEC || value->code == POST_DEC) ? -amount : amount;
  rtx increment = gen_const_int(inc);
  // A post form yields the address before the step, so it is copied first. last is taken after
  // this copy, so undoing a failed add below keeps it.
  if (is_post)
    emit_insn(gen_move_insn(rreg, location, &rl));
  rtx last = get_last_insn();
  rtx add = emit_insn(
      gen_rtx(SET, VOIDmode, location, gen_rtx(PLUS, location->mode, location, increment)));
  if (strictly_valid(add)) {
    if (!is_post)
      emit_insn(gen_move_insn(rreg, location, &rl));
    return;
  }
  delete_insns_since(last);
  if (!is_post) {
    // The location cannot be stepped in place, so the sum is made in rreg and copied back. PRE_DEC
    // by 4 on 100 leaves 96 in both.
    emit_insn(gen_move_insn(rreg, location, &rl));
    emit_insn(gen_add2_insn(rreg, increment));
    emit_insn(gen_move_insn(location, rreg, &rl));
  } else {
    // rreg already holds the old address, so it is stepped, stored and stepped back. POST_INC by 4
    // on 100 makes rreg 104, stores 104, then returns rreg to 100.
    emit_insn(gen_add2_insn(rreg, increment));
    emit_insn(gen_move_insn(location, rreg, &rl));
    emit_insn(gen_add2_insn(rreg, gen_const_int(-inc)));
  }
}

// A register that already holds the input value of reload j, or old.
rtx reload_walk::better_source(int j, rtx old, rtx insn, machine_mode mode) const {
  if (!optimize)
    return old;
  int cls = rl.reload_reg_class[j];
  rtx found = nullptr;
  // With an intermediate register and no special insn pattern, a copy already in the
  // intermediate's class saves the first leg of the load, so that class is searched first.
  int s = rl.reload_secondary_in_reload[j];
  if (s >= 0 && rl.reload_secondary_in_icode[j] == no_icode)
    found = find_equiv_reg(old, insn, rl.reload_reg_class[s], -1, nullptr, 0, mode, &rl);
  if (found == nullptr &&
      (old->code == MEM || (pseudo_p(old) && reg_renumber[reg_number(old)] < 0)))
    found = find_equiv_reg(old, insn, ALL_REGS, -1, nullptr, 0, mode, &rl);
  if (found == nullptr)
    return old;
  int r = hard_regno_of(found);
  if (r < 0 || r >= hard_register_count)
    return old;
  // Another reload of this insn may overwrite a spill register, so it has to be free both at this
  // reload's time and before it.
  if (run.spill_reg_order[r] >= 0) {
    if (!reload_reg_free_p(r, rl.reload_opnum[j], rl.reload_when_needed[j]) ||
        !reload_reg_free_before_p(r, rl.reload_opnum[j], rl.reload_when_needed[j]))
      return old;
  } else {
    // A register outside the spill set is not covered by the in-use sets, so it is compared with
    // each reload register of the insn directly.
    for (int k = 0; k < rl.n_reloads; k++)
      if (rl.reload_reg_rtx[k] &&
          reg_overlap_mentioned_for_reload_p(rl.reload_reg_rtx[k], found, &rl))
        return old;
  }
  // Within one class the register is taken without a cost check. Across classes the move must be
  // cheaper than a memory copy; equal cost keeps old.
  int rcls = target_regno_to_class[r];
  if (rcls != cls && class_move_cost(rcls, cls) >= mem_copy_cost())
    return old;
  // A register that itself needs an intermediate or a trip through memory gains nothing, and no
  // register has been reserved for that here.
  if (target_secondary_reload_class(static_cast<reg_class>(cls), mode, found, 1) != NO_REGS ||
      needs_memory_copy(rcls, cls, mode))
    return old;
  return found;
}

// Makes the insn that set old before insn store into rreg instead; true
// when done.
bool reload_walk::redirect_setter(int j, rtx insn, rtx old, rtx rreg) {
  // The pseudo loses its value once the setter is redirected, so it must die in or be set by insn,
  // and rreg must be unused by the reloads that come earlier.
  if (!optimize || !pseudo_p(old) || !dead_or_set_p(insn, old) ||
      !reload_reg_free_before_p(reg_number(rreg), rl.reload_opnum[j], rl.reload_when_needed[j]))
    return false;
  rtx prev = insn_previous(insn);
  while (prev && prev->code == NOTE)
    prev = insn_previous(prev);
  if (prev == nullptr || prev->code != INSN)
    return false;
  rtx pat = insn_pattern(prev);
  if (pat->code != SET || set_dest(pat) != old || asm_noperands(pat) >= 0)
    return false;
  int code = recog_memoized(prev);
  // The setter's output constraint must accept rreg in every alternative. The pseudo may occur
  // once in insn, as the reloaded operand, and not in the setter's source, since other uses would
  // miss the value.
  if (code < 0 || !constraint_accepts_reg_p(insn_operand_constraint[code][0], rreg) ||
      count_occurrences(insn_pattern(insn), old) != 1 || reg_mentioned_p(old, set_src(pat)))
    return false;
  // The pattern is changed in place, so the equivalence search has to scan the insn again before
  // it is next asked.
  set_dest(pat) = rreg;
  rescan_equiv_insn(*rl.equiv_search, prev);
  int regno = reg_number(old);
  // With one set and one death the pseudo has no life outside this pair, so it can take the reload
  // register as its home.
  if (reg_n_deaths && reg_n_deaths[regno] == 1 && reg_n_sets && reg_n_sets[regno] == 1) {
    reg_renumber[regno] = static_cast<int16_t>(reg_number(rl.reload_reg_rtx[j]));
    alter_reg(run, regno, -1);
    equiv_reg_renumbered(*rl.equiv_search, regno);
  }
  return true;
}

// Picks the cheapest source, brings register and source to one mode, then tries in turn an
// auto-increment, redirecting the previous setter, and a load through a secondary register. What
// is still not done at the end becomes a plain gen_reload.
void reload_walk::emit_input_reload(int j, rtx insn) {
  rtx old = rl.reload_in[j];
  rtx rreg = rl.reload_reg_rtx[j];
  // Constants may carry VOIDmode, in which case the mode recorded with the reload is used.
  machine_mode mode = old->mode != VOIDmode ? old->mode : rl.reload_inmode[j];
  rtx load_source = better_source(j, old, insn, mode);
  int i = reload_spill_index[j];

  // The source is a spill register whose store into the home is known, and this is the last and
  // single use of old, so that store may now be dead.
  if (optimize && load_source->code == REG && reg_number(load_source) < hard_register_count &&
      run.spill_reg_order[reg_number(load_source)] >= 0 &&
      spill_reg_store[run.spill_reg_order[reg_number(load_source)]] &&
      find_reg_note(insn, REG_DEAD, old) && count_occurrences(insn_pattern(insn), old) == 1)
    delete_output_reload(rl, run, insn, j,
                         spill_reg_store[run.spill_reg_order[reg_number(load_source)]]);

  if (rreg->mode != mode)
    rreg = gen_rtx(REG, mode, reg_number(rreg));
  // Subregs are peeled until the mode fits; if none fits, the inner value is wrapped in a new
  // subreg of the wanted mode. VOIDmode constants are left alone.
  while (load_source->code == SUBREG && load_source->mode != mode)
    load_source = subreg_reg(load_source);
  if (load_source->mode != VOIDmode && load_source->mode != mode)
    load_source = gen_rtx(SUBREG, mode, load_source, 0);

  rtx &seq = input_sequence(j);
  push_to_sequence(seq);
  rtx_code lc = load_source->code;
  bool done = false;
  if (lc == PRE_DEC || lc == PRE_INC || lc == POST_DEC || lc == POST_INC) {
    if (rl.reload_secondary_in_reload[j] >= 0)
      internal_error("emit_input_reload: autoincrement with a secondary reload");
    inc_for_reload(rreg, load_source, rl.reload_inc[j]);
    done = true;
  } else if (redirect_setter(j, insn, old, rreg)) {
    done = true;
  } else if (int s = rl.reload_secondary_in_reload[j]; s >= 0) {
    rtx load_source_mem = equiv_mem_of(load_source);
    rtx value_mem = equiv_mem_of(old);
    rtx second = rl.reload_reg_rtx[s];
    int icode = rl.reload_secondary_in_icode[j];
    int cls = rl.reload_reg_class[j];
    // The secondary register was chosen for loading old. With another source, or a value that is
    // also an output, the need is computed again.
    if (!rtx_equal_p(load_source, old) || (rl.reload_in[j] && rl.reload_out[j])) {
      reg_class new_class =
          target_secondary_reload_class(static_cast<reg_class>(cls), mode, load_source_mem, 1);
      if (new_class == NO_REGS) {
        second = nullptr;
      } else if (second && !class_contains_regno(new_class, reg_number(second))) {
        // The reserved intermediate does not suit the new source, so the load goes back to old,
        // for which it was chosen.
        load_source = old;
        load_source_mem = value_mem;
      } else if (second) {
        int new_icode = reload_in_optab[mode];
        if (new_icode != no_icode &&
            ((insn_operand_predicate[new_icode][0] &&
              !insn_operand_predicate[new_icode][0](rreg, mode)) ||
             (insn_operand_predicate[new_icode][1] &&
              !insn_operand_predicate[new_icode][1](load_source_mem, mode))))
          new_icode = no_icode;
        // Operand 2 of the reload pattern is the scratch, so its mode decides how the intermediate
        // is used; without a usable pattern it is the mode of the value.
        machine_mode new_mode = new_icode == no_icode ? mode : insn_operand_mode[new_icode][2];
        if (second->mode != new_mode) {
          if (!target_hard_regno_mode_ok[new_mode][reg_number(second)]) {
            load_source = old;
            load_source_mem = value_mem;
          } else {
            second = gen_rtx(REG, new_mode, reg_number(second));
          }
        }
      }
    }
    if (second) {
      // With a pattern, second is a mere scratch and one insn sequence does the whole load.
      // Otherwise second is loaded here, becomes load_source, and the gen_reload at the end makes
      // the second leg.
      if (icode != no_icode) {
        emit_insn(insn_gen_function[icode](rreg, load_source_mem, second));
        done = true;
      } else {
        // The intermediate may need a scratch of its own, taken from its own secondary reload.
        int t = rl.reload_secondary_in_icode[s];
        if (t != no_icode)
          emit_insn(insn_gen_function[t](second, load_source_mem,
                                         rl.reload_reg_rtx[rl.reload_secondary_in_reload[s]]));
        else
          gen_reload(rl, second, load_source, rl.reload_opnum[j], rl.reload_when_needed[j]);
        load_source = second;
      }
    }
  }
  if (!done && !rtx_equal_p(rreg, load_source))
    gen_reload(rl, rreg, load_source, rl.reload_opnum[j], rl.reload_when_needed[j]);
  seq = get_insns();
  end_sequence();
  (void)i;
}

void reload_walk::emit_output_reload(int j, rtx insn) {
  rtx old = rl.reload_out[j];
  rtx rreg = rl.reload_reg_rtx[j];
  int i = reload_spill_index[j];
  if (old->code == REG || old->code == SCRATCH) {
    // The output is not used afterwards, so no store is made. The note is pointed at the reload
    // register, which is what the insn now sets.
    if (rtx note = find_reg_note(insn, REG_UNUSED, old)) {
      xexp(note, 0) = rreg;
      return;
    }
  } else if (old->code == SUBREG && subreg_reg(old)->code == REG) {
    if (rtx note = find_reg_note(insn, REG_UNUSED, subreg_reg(old))) {
      xexp(note, 0) = gen_lowpart_common(old->mode, rreg);
      return;
    }
  }
  if (old->code == SCRATCH)
    return;
  // The stores go after the insn, where a taken jump would skip them.
  if (insn->code == JUMP_INSN)
    internal_error("emit_output_reload: insn is a JUMP_INSN");

  bool other = rl.reload_when_needed[j] == RELOAD_OTHER;
  // RELOAD_OTHER gets a fresh sequence because it is put in front of the earlier ones below; the
  // stores of one operand are appended to its list.
  if (other)
    start_sequence();
  else
    push_to_sequence(seq_output[rl.reload_opnum[j]]);

  machine_mode mode = old->mode;
  if (mode == VOIDmode) {
    if (asm_noperands(insn_pattern(insn)) < 0)
      fatal_insn("VOIDmode on an output", insn);
    // After the error the reload register itself stands in as the destination, so that the pass
    // can go on.
    error_for_asm(insn, "output operand is constant in `asm'");
    mode = word_mode;
    old = gen_rtx(REG, mode, reg_number(rreg));
  }
  if (rreg->mode != mode)
    rreg = gen_rtx(REG, mode, reg_number(rreg));

  bool done = false;
  if (int s = rl.reload_secondary_out_reload[j]; s >= 0) {
    rtx value_mem = equiv_mem_of(old);
    if (target_secondary_reload_class(rl.reload_reg_class[j], mode, value_mem, 0) != NO_REGS) {
      // The roles change here: second is the reload register the insn wrote, and rreg becomes the
      // intermediate on the way to old.
      rtx second = rreg;
      rreg = rl.reload_reg_rtx[s];
      int icode = rl.reload_secondary_out_icode[j];
      if (icode != no_icode) {
        emit_insn(insn_gen_function[icode](value_mem, second, rreg));
        done = true;
      } else {
        if (rreg->mode != mode)
          rreg = gen_rtx(REG, mode, reg_number(rreg));
        int t = rl.reload_secondary_out_icode[s];
        if (t != no_icode) {
          // For a subreg wider than its inner value, the inner value is stored with the matching
          // low part of the register, so the store does not exceed what is there.
          if (value_mem->code == SUBREG &&
              get_mode_size(value_mem->mode) > get_mode_size(subreg_reg(value_mem)->mode)) {
            if (rtx low = gen_lowpart_common(subreg_reg(value_mem)->mode, rreg)) {
              value_mem = subreg_reg(value_mem);
              rreg = low;
            }
          }
          gen_reload(rl, rreg, second, rl.reload_opnum[j], rl.reload_when_needed[j]);
          emit_insn(insn_gen_function[t](value_mem, rreg,
                                         rl.reload_reg_rtx[rl.reload_secondary_out_reload[s]]));
          done = true;
        } else {
          gen_reload(rl, rreg, second, rl.reload_opnum[j], rl.reload_when_needed[j]);
        }
      }
    }
  }
  if (!done)
    gen_reload(rl, old, rreg, rl.reload_opnum[j], rl.reload_when_needed[j]);

  // Each new insn drops the records of whatever it overwrites. The last one that mentions the
  // reload register is kept as its store, for record_inheritance to publish.
  for (rtx p = get_insns(); p; p = insn_next(p)) {
    note_stores(insn_pattern(p), forget_stores, this);
    if (i >= 0 && reg_mentioned_p(rl.reload_reg_rtx[j], insn_pattern(p)))
      pending_store_insn[i] = p;
  }
  rtx made = get_insns();
  end_sequence();
  if (other) {
    // Later RELOAD_OTHER outputs go first: if reloads 0 and 2 are of this type, the stores of 2
    // run before those of 0.
    if (seq_other_output) {
      rtx last = made;
      while (last && insn_next(last))
        last = insn_next(last);
      if (last) {
        insn_next(last) = seq_other_output;
        insn_previous(seq_other_output) = last;
      } else {
        made = seq_other_output;
      }
    }
    seq_other_output = made;
  } else {
    seq_output[rl.reload_opnum[j]] = made;
  }
}

// Runs after the reload insns are in place and sets, for the insns that follow, both directions of
// the record: spill register to value and value to spill register.
void reload_walk::record_inheritance(rtx insn) {
  for (int o = 0; o < rl.n_reloads; o++) {
    int r = reload_order[o];
    int i = reload_spill_index[r];
    rtx reg = rl.reload_reg_rtx[r];
    if (i >= 0 && reg &&
        reload_reg_reaches_end_p(run.spill_regs[i], rl.reload_opnum[r], rl.reload_when_needed[r])) {
      int spill = run.spill_regs[i];
      int nr = hard_reg_count_for_mode(spill, reg->mode);
      // The register was reloaded, so its old contents are dropped even if no new source is found
      // below.
      for (int k = 0; k < nr; k++)
        if (spill + k < hard_register_count && run.spill_reg_order[spill + k] >= 0) {
          reg_reloaded_contents[run.spill_reg_order[spill + k]] = -1;
          reg_reloaded_insn[run.spill_reg_order[spill + k]] = nullptr;
        }
      rtx source = nullptr;
      bool is_out = false;
      // An output wins over an input, because it is the value left at the end. An input register
      // that some reload of this insn also writes is not recorded, as its home then differs from
      // the copy.
      if (rl.reload_out[r] && rl.reload_out[r]->code == REG) {
        source = rl.reload_out[r];
        is_out = true;
      } else if (!rl.reload_out[r] && rl.reload_in[r]) {
        if (rl.reload_in[r]->code == REG && reg_number(rl.reload_in[r]) < max_regno &&
            !reg_has_output_reload[reg_number(rl.reload_in[r])])
          source = rl.reload_in[r];
        else if (rl.reload_in_reg[r] && rl.reload_in_reg[r]->code == REG &&
                 reg_number(rl.reload_in_reg[r]) < max_regno &&
                 !reg_has_output_reload[reg_number(rl.reload_in_reg[r])])
          source = rl.reload_in_reg[r];
      }
      if (source == nullptr)
        continue;
      int n = reg_number(source);
      bool hard = n < hard_register_count;
      int nnr = hard ? hard_reg_count_for_mode(n, reg->mode) : 1;
      // An output records its new store. A freshly loaded input has none. An inherited input keeps
      // the earlier store, which still belongs to this value.
      if (is_out)
        spill_reg_store[i] = pending_store_insn[i];
      else if (!reload_inherited[r])
        spill_reg_store[i] = nullptr;
      reg_last_reload_reg[n] = reg;
      // For a hard register source each further word is recorded too. If registers 4 and 5 are
      // held in 8 and 9, entry 5 gets a one-register rtx for 9. With differing counts the words do
      // not pair up, so those entries are cleared.
      if (hard)
        for (int k = 1; k < nnr; k++)
          reg_last_reload_reg[n + k] =
              nr == nnr ? gen_rtx(REG, reg_raw_mode[reg_number(reg) + k], reg_number(reg) + k)
                        : nullptr;
      for (int k = 0; k < nr; k++) {
        if (spill + k >= hard_register_count || run.spill_reg_order[spill + k] < 0)
          continue;
        int idx = run.spill_reg_order[spill + k];
        reg_reloaded_contents[idx] = (!hard || nr != nnr) ? n : n + k;
        reg_reloaded_insn[idx] = insn;
      }
    } else if (i < 0 && rl.reload_out[r] && rl.reload_out[r]->code == REG) {
      int n = reg_number(rl.reload_out[r]);
      int nnr = n < hard_register_count ? hard_reg_count_for_mode(n, rl.reload_out[r]->mode) : 1;
      for (int k = 0; k < nnr && n + k < max_regno; k++)
        reg_last_reload_reg[n + k] = nullptr;
    }
  }
}

// Counts by pointer identity, not by structure, so object has to be the very rtx used in the
// pattern.
int count_occurrences(rtx x, rtx object) {
  if (x == nullptr)
    return 0;
  if (x == object)
    return 1;
  switch (x->code) {
  case CODE_LABEL:
  case CONST_INT:
  case CONST_DOUBLE:
  case PC:
  case REG:
  case SYMBOL_REF:
  case CC0:
  case QUEUED:
    return 0;
  // A destination that is the object itself is a set, not a use: setting r to r plus 1 counts 1. A
  // destination that uses r as a memory address does count.
  case SET:
    if (set_dest(x) == object)
      return count_occurrences(set_src(x), object);
    break;
  default:
    break;
  }
  int count = 0;
  const char *fmt = get_rtx_format(x->code);
  for (int i = 0; i < get_rtx_length(x->code); i++) {
    if (fmt[i] == 'e')
      count += count_occurrences(xexp(x, i), object);
    else if (fmt[i] == 'E' && xvec(x, i))
      for (int j = 0; j < xveclen(x, i); j++)
        count += count_occurrences(xvecexp(x, i, j), object);
  }
  return count;
}

// True when each comma-separated alternative has a letter whose class contains the register. One
// alternative without such a letter, as in an empty string, makes it false.
bool constraint_accepts_reg_p(const char *constraint, rtx reg) {
  int regno = true_regnum(reg);
  bool value = false;
  for (const char *p = constraint;; p++) {
    char c = *p;
    if (c == '\0' || c == ',') {
      if (!value)
        return false;
      if (c == '\0')
        return true;
      value = false;
      continue;
    }
    int cls = reg_class_for_constraint_letter(c);
    if (regno >= 0 && regno < hard_register_count && cls != NO_REGS &&
        class_contains_regno(cls, regno))
      value = true;
  }
}

// Emits the copy of in to out into the current sequence and returns an insn it emitted. Callers
// pass sums, registers, memory and constants alike; sums and copies between register files need
// the special steps here.
rtx gen_reload(insn_reloads &rl, rtx out, rtx in, int opnum, reload_type type) {
  rtx last = get_last_insn();
  // When one side is a subreg wider than its inner value, both sides are narrowed to the inner
  // mode, provided the other side has such a low part.
  if (in->code == SUBREG && get_mode_size(in->mode) > get_mode_size(subreg_reg(in)->mode)) {
    if (rtx low = gen_lowpart_common(subreg_reg(in)->mode, out)) {
      in = subreg_reg(in);
      out = low;
    }
  } else if (out->code == SUBREG &&
             get_mode_size(out->mode) > get_mode_size(subreg_reg(out)->mode)) {
    if (rtx low = gen_lowpart_common(subreg_reg(out)->mode, in)) {
      out = subreg_reg(out);
      in = low;
    }
  }

  if (in->code == PLUS && (xexp(in, 0)->code == REG || xexp(in, 0)->code == MEM) &&
      (xexp(in, 1)->code == REG || constant_p(xexp(in, 1)) || xexp(in, 1)->code == MEM)) {
    // The parts of an address sum may have been reloaded themselves, so their replacements are
    // used instead of the original operands.
    rtx op0 = rl.find_replacement(&xexp(in, 0));
    rtx op1 = rl.find_replacement(&xexp(in, 1));
    // If out is the second operand, loading the other one into it first would destroy it, so the
    // operands are exchanged.
    if (xexp(in, 1)->code == REG && out->code == REG && reg_number(xexp(in, 1)) == reg_number(out))
      std::swap(op0, op1);
    if (op0 != xexp(in, 0) || op1 != xexp(in, 1))
      in = gen_rtx(PLUS, in->mode, op0, op1);
    rtx insn = emit_insn(gen_rtx(SET, VOIDmode, out, in));
    if (strictly_valid(insn))
      return insn;
    delete_insns_since(last);
    // No three-operand add fits, so one operand is loaded into out and the other added. A
    // constant, memory or pseudo is preferred for the load, since the add is less likely to accept
    // it.
    if (!(constant_p(op1) || op1->code == MEM || pseudo_p(op1)))
      std::swap(op0, op1);
    emit_insn(gen_move_insn(out, op1, &rl));
    // For equal operands out already holds the value after the move, so it is added to itself.
    rtx x = op0 == op1 ? out : op0;
    rtx add = emit_insn(gen_add2_insn(out, x));
    if (strictly_valid(add))
      return add;
    delete_insns_since(last);
    emit_insn(gen_move_insn(out, x, &rl));
    emit_insn(gen_add2_insn(out, op1));
  } else if (in->code == REG && out->code == REG && reg_number(in) < hard_register_count &&
             reg_number(out) < hard_register_count &&
             needs_memory_copy(target_regno_to_class[reg_number(in)],
                               target_regno_to_class[reg_number(out)], out->mode)) {
    // These two register classes have no direct move, so the value goes through a stack slot, and
    // both registers are used in the slot's mode.
    rtx loc = rl.get_secondary_mem(in, out->mode, opnum, type);
    if (out->mode != loc->mode)
      out = gen_rtx(REG, loc->mode, reg_number(out));
    if (in->mode != loc->mode)
      in = gen_rtx(REG, loc->mode, reg_number(in));
    emit_insn(gen_move_insn(loc, in, &rl));
    emit_insn(gen_move_insn(out, loc, &rl));
  } else if (get_rtx_class(in->code) == 'o' || in->code == SUBREG) {
    emit_insn(gen_move_insn(out, in, &rl));
  } else {
    emit_insn(gen_rtx(SET, VOIDmode, out, in));
  }
  return last ? insn_next(last) : get_insns();
}

void reload_walk::emit_reload_insns(rtx insn) {
  rtx before_insn = insn;
  // Taken before anything is emitted, so that the output stores land between insn and its old
  // successor.
  rtx following_insn = insn_next(insn);
  seq_other_address = seq_other_input = seq_opaddr_addr = seq_operand_address = nullptr;
  seq_other_output = nullptr;
  for (int k = 0; k < 10; k++)
    seq_input_address[k] = seq_input[k] = seq_output_address[k] = seq_output[k] = nullptr;

  for (int j = 0; j < rl.n_reloads; j++) {
    int i = reload_spill_index[j];
    if (i >= 0)
      pending_store_insn[i] = nullptr;
    rtx old = rl.reload_in[j];
    // Nothing is loaded for an inherited value or when the reload register already is the value.
    if (old && !reload_inherited[j] && rl.reload_reg_rtx[j] &&
        !rtx_equal_p(rl.reload_reg_rtx[j], old))
      emit_input_reload(j, insn);
    // The value was inherited from a spill register and this is its last, single use, so the store
    // that saved it may be deleted.
    if (optimize && reload_inherited[j] && i >= 0 && old && old->code == REG &&
        spill_reg_store[i] &&
        reload_reg_free_before_p(run.spill_regs[i], rl.reload_opnum[j], rl.reload_when_needed[j]) &&
        dead_or_set_p(insn, old) && count_occurrences(insn_pattern(insn), old) == 1)
      delete_output_reload(rl, run, insn, j, spill_reg_store[i]);
    if (rl.reload_out[j] && rl.reload_reg_rtx[j] && rl.reload_reg_rtx[j] != rl.reload_out[j])
      emit_output_reload(j, insn);
  }

  // Addresses come before the values loaded through them. Each operand's address is followed by
  // its own input, which lets a later operand reuse a register that held an earlier address.
  emit_insns_before(seq_other_address, before_insn);
  emit_insns_before(seq_other_input, before_insn);
  for (int k = 0; k < rl.reload_n_operands; k++) {
    emit_insns_before(seq_input_address[k], before_insn);
    emit_insns_before(seq_input[k], before_insn);
  }
  // These loads feed the operand addresses emitted next, so they must come first.
  emit_insns_before(seq_opaddr_addr, before_insn);
  emit_insns_before(seq_operand_address, before_insn);
  for (int k = 0; k < rl.reload_n_operands; k++) {
    emit_insns_before(seq_output_address[k], following_insn);
    emit_insns_before(seq_output[k], following_insn);
  }
  emit_insns_before(seq_other_output, following_insn);

  // Done last, since emitting the outputs clears records through forget_stores and fills
  // pending_store_insn, which this step reads.
  record_inheritance(insn);
}
