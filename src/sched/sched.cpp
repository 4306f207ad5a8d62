// Step "sched": requires unshared, life; leaves nothing (driver/passes.def).
// Step "sched2": requires unshared, reload; leaves nothing (driver/passes.def).
// The list scheduler: the function-unit model with costs and priorities,
// the backward list scheduling of one basic block, the rebuilding of death
// notes and register lifetimes before reload, and the pass driver.

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "base/flags.h"
#include "expand/function.h"
#include "internal-error.h"
#include "regalloc/flow.h"
#include "regalloc/regclass.h"
#include "regalloc/reload.h"
#include "rtl/alias.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "sched/sched-internal.h"
#include "target/target.h"
#include "target/recog.h"
#include "target/target-facts.h"

namespace sched {

namespace {

// Reorders the insns of each basic block from the last one up, then links the new order back into
// the insn chain. For each block schedule_function first splits insns, then schedule_block finds
// the bounds, has sched_analyze build the dependence links, computes priorities and reference
// counts, and lets run_schedule pick one insn or group at a time. Placing an insn lowers the
// counts of the insns it depends on; those that reach zero enter the ready list or wait in a ring
// of cycle slots. The steps share the per-uid tables and unit state of sched_run, plus one
// block_schedule per block. Before reload the same backward walk also rebuilds death notes and
// register lifetimes, so life updates must come before the priorities that read them.
bool real_insn_kind_p(rtx x) {
  rtx_code c = get_code(x);
  return c == INSN || c == JUMP_INSN || c == CALL_INSN;
}

} // namespace

// ---- Function units, costs and priorities -------------------------------------------

int sched_run::insn_unit(rtx insn) {
  int unit = insn_units[insn_uid(insn)];
  if (unit == 0) {
    recog_memoized(insn);
    if (insn_recognized_code(insn) < 0) {
      unit = -1;
    } else {
      unit = function_units_used(insn);
      if (unit >= 0)
        unit++;
    }
    insn_units[insn_uid(insn)] = static_cast<int16_t>(unit);
  }
  return unit > 0 ? unit - 1 : unit;
}

// Returns the least blockage in the high half and the greatest in the low half. The cache packs
// them into one word with unit + 1 on top: unit 1 with range 0x00020005 is stored as 0x00020205
// and unpacked again to 0x00020005. Each bound has eight bits there, so it must lie in 0 to 255.
// An insn has one cache word, so asking about a second unit replaces the first unit's answer.
unsigned sched_run::blockage_range(int unit, rtx insn) {
  uint32_t blockage = insn_blockage[insn_uid(insn)];
  if (static_cast<int>(blockage >> 16) != unit + 1) {
    unsigned range = function_units[unit].blockage_range_fn(insn);
    insn_blockage[insn_uid(insn)] =
        (static_cast<uint32_t>(unit + 1) << 16) | (((range >> 16) & 0xff) << 8) | (range & 0xff);
    return range;
  }
  return (((blockage >> 8) & 0xff) << 16) | (blockage & 0xff);
}

void sched_run::clear_units() {
  for (int i = 0; i < n_units; i++) {
    unit_last_insn[i] = nullptr;
    unit_tick[i] = 0;
    unit_n_insns[i] = 0;
  }
}

// Counts the insn against its unit, or against each unit of a negative set. priority calls this
// once per insn when it computes the priority, so the counts are complete for the block before
// potential_hazard weighs units by them.
void sched_run::prepare_unit(int unit) {
  if (unit >= 0) {
    unit_n_insns[unit]++;
    return;
  }
  // The complement of a unit set is its mask, one bit per unit. The shift ends at zero, so -1
  // visits no unit.
  for (int i = 0, mask = ~unit; mask; i++, mask >>= 1)
    if (mask & 1)
      prepare_unit(i);
}

// Books the unit for its greatest blockage, which may be too long for a given pair of insns.
// actual_hazard_this_instance corrects the figure once the candidate is known, and needs
// unit_last_insn for that.
void sched_run::schedule_unit(int unit, rtx insn, int clock) {
  if (unit >= 0) {
    unit_last_insn[unit] = insn;
    unit_tick[unit] = clock + function_units[unit].max_blockage;
    return;
  }
  for (int i = 0, mask = ~unit; mask; i++, mask >>= 1)
    if (mask & 1)
      schedule_unit(i, insn, clock);
}

// Returns the larger of cost and the cycles the candidate must wait for this unit. With a greatest
// blockage of 4, an insn placed at clock 10 leaves the tick at 14. A candidate at clock 11 sees 3;
// if the blockage for this pair is only 2, the tick becomes 14 + 2 - 4 = 12 and the wait is 1. An
// unused unit has tick 0 and the clock is at least 1 here, so its null last insn is not read.
int sched_run::actual_hazard_this_instance(int unit, int instance, rtx insn, int clock, int cost) {
  int tick = unit_tick[instance];
  if (tick - clock > cost) {
    // Scheduling runs backward, so the candidate will execute before the insn already on the unit;
    // that is why it is the first argument.
    if (function_units[unit].blockage_fn)
      tick += function_units[unit].blockage_fn(insn, unit_last_insn[instance]) -
              function_units[unit].max_blockage;
    else
      tick +=
          static_cast<int>(blockage_range(unit, insn) & 0xffff) - function_units[unit].max_blockage;
  }
  if (tick - clock > cost)
    cost = tick - clock;
  return cost;
}

int sched_run::actual_hazard(int unit, rtx insn, int clock, int cost) {
  if (unit >= 0) {
    int best = actual_hazard_this_instance(unit, unit, insn, clock, cost);
    return std::max(best, cost);
  }
  // The cost found so far is passed on as the floor for the next unit, so the result is the
  // longest wait over the whole set.
  for (int i = 0, mask = ~unit; mask; i++, mask >>= 1)
    if (mask & 1)
      cost = actual_hazard(i, insn, clock, cost);
  return cost;
}

// Scores how much an insn is likely to hold up others of its unit, for choosing among insns of
// equal priority. A least blockage of 2 and a greatest of 5 on unit 1 with 3 insns give (2 * 64 +
// 5) * (2 * 4096 + 1) = 1089669. The number of insns on the unit dominates the weight and the unit
// number breaks ties. A unit whose greatest blockage is at most 1 adds nothing.
int sched_run::potential_hazard(int unit, rtx insn, int cost) {
  if (unit >= 0) {
    unsigned minb, maxb;
    minb = maxb = static_cast<unsigned>(function_units[unit].max_blockage);
    if (maxb > 1) {
      if (function_units[unit].blockage_range_fn) {
        unsigned range = blockage_range(unit, insn);
        maxb = range & 0xffff;
        minb = range >> 16;
      }
      if (maxb > 1) {
        // A 32-bit priority that wraps as it always has on a long block
        // (thousands of insns of one unit), without signed overflow.
        uint32_t weight =
            static_cast<uint32_t>(unit_n_insns[unit] - 1) * 0x1000u + static_cast<uint32_t>(unit);
        int ncost = static_cast<int32_t>((minb * 0x40 + maxb) * weight);
        if (ncost > cost)
          cost = ncost;
      }
    }
    return cost;
  }
  for (int i = 0, mask = ~unit; mask; i++, mask >>= 1)
    if (mask & 1)
      cost = potential_hazard(i, insn, cost);
  return cost;
}

// Gives the cycles between insn and used, which depends on it through link. The insn's own latency
// is memoized by uid, with zero for unknown and a floor of 1. What this link makes of it is
// memoized in two flags on the link: cost one, or the full latency. So a caller that reuses a link
// for a new question must clear both flags first, as priority does.
int sched_run::insn_cost(rtx insn, rtx link, rtx used) {
  int cost = insn_costs[insn_uid(insn)];
  if (cost == 0) {
    recog_memoized(insn);
    if (insn_recognized_code(insn) < 0) {
      insn_costs[insn_uid(insn)] = 1;
      return 1;
    }
    cost = std::max(result_ready_cost(insn), 1);
    insn_costs[insn_uid(insn)] = static_cast<int16_t>(cost);
  }
  recog_memoized(used);
  if (insn_recognized_code(used) < 0)
    set_dep_cost_one(link, true);
  if (dep_cost_one(link))
    return 1;
  if (dep_cost_full(link))
    return cost;
  // Kind 0 marks a true data dependence, which has to wait for the result. Any other kind only
  // fixes the order, so it comes down to a cost of 1.
  int ncost = get_reg_note_kind(link) != 0 ? 0 : cost;
  if (ncost <= 1) {
    set_dep_cost_one(link, true);
    ncost = 1;
  }
  if (ncost == cost)
    set_dep_cost_full(link, true);
  return ncost;
}

// Computes the longest latency path that leads to insn through the insns it depends on: a producer
// of priority 1 and cost 3 gives 1 + 3 - 1 = 3. It also counts, in ref_count, how many insns
// depend on each producer. The memo is what keeps the counts right, because each insn's links are
// walked once. A dependence added later is therefore not counted here, and seed_ready_list adjusts
// the count itself.
int sched_run::priority(rtx insn) {
  if (insn == nullptr || !real_insn_kind_p(insn))
    return 0;
  int this_priority = priority_of(insn);
  if (this_priority > 0)
    return this_priority;

  // A group insn must stay directly behind its predecessor. The extra reference keeps the
  // predecessor from reaching zero and becoming ready alone; place_chosen_insn places it together
  // with the group.
  if (insn_sched_group(insn)) {
    for (rtx prev = insn; insn_sched_group(prev); prev = insn_previous(prev))
      ref_count_of(insn_previous(prev))++;
  }

  int max_p = 1;
  rtx next;
  for (rtx link = insn_dependence_links(insn); link; link = next) {
    // The next link is read first because remove_dependence may unlink the current one.
    next = xexp(link, 1);
    rtx prev = xexp(link, 0);
    if (get_code(prev) == NOTE || insn_deleted(prev)) {
      remove_dependence(insn, prev);
      continue;
    }
    // These flags are insn_cost's memo for the link, so they have to be clear before it is asked
    // for the first time in this block.
    set_dep_cost_full(link, false);
    set_dep_cost_one(link, false);
    int p = priority(prev) + insn_cost(prev, link, insn) - 1;
    max_p = std::max(max_p, p);
    ref_count_of(prev)++;
  }
  prepare_unit(insn_unit(insn));
  priority_of(insn) = max_p;
  return max_p;
}

// ---- Life information before reload --------------------------------------------------

namespace {

// Rounds up to whole words: 10 bytes with 4-byte words make (10 + 3) / 4 = 3.
int reg_words(rtx x) {
  int w = units_per_word();
  return (mode_size[get_mode(x)] + w - 1) / w;
}

} // namespace

// Every bit put into bb_live_regs has to go through here. A word missing from live_words would be
// neither copied to old_live_regs nor cleared for the next block. A word stays listed when its
// bits are cleared again.
void sched_run::set_live_bit(int regno) {
  size_t w = static_cast<size_t>(regno / 32);
  if (!live_word_listed[w]) {
    live_word_listed[w] = 1;
    live_words.push_back(static_cast<int>(w));
  }
  set_regno_reg_set(bb_live_regs.data(), regno);
}

// Records the birth even when the register was live already; update_life_for_placed filters such
// repeats out.
void sched_run::make_live(int regno) {
  set_live_bit(regno);
  born_regs.push_back(regno);
}
// Only a register that was live counts as killed, so killed_regs gets no second entry for a
// register unless it is made live in between.
void sched_run::make_dead(int regno) {
  if (!regno_reg_set_p(regno, bb_live_regs.data()))
    return;
  clear_regno_reg_set(bb_live_regs.data(), regno);
  killed_regs.push_back(regno);
}

// A hard register reference may cover several registers, depending on its mode, and fn runs on
// each of them. A pseudo is one register whatever its mode.
void sched_run::for_each_covered(rtx reg, void (sched_run::*fn)(int)) {
  int regno = reg_number(reg);
  if (regno < hard_register_count) {
    int j = hard_reg_count_for_mode(regno, get_mode(reg));
    while (--j >= 0)
      (this->*fn)(regno + j);
  } else {
    (this->*fn)(regno);
  }
}

// Applies the destination of a SET or CLOBBER to the live set, as a birth in the forward walk and
// as a death in the backward one.
void sched_run::sched_note_set(rtx x, int death) {
  rtx reg = set_dest(x);
  if (reg == nullptr)
    return;
  bool subreg_p = false;
  while (get_code(reg) == SUBREG || get_code(reg) == STRICT_LOW_PART ||
         get_code(reg) == SIGN_EXTRACT || get_code(reg) == ZERO_EXTRACT) {
    // Tells a partial store from a full one. A one-word SUBREG of a two-word register leaves the
    // other word alone and is partial; a SUBREG with as many words as its register counts as a
    // full store. The other wrappers count as partial.
    if (get_code(reg) != SUBREG || reg_words(subreg_reg(reg)) > reg_words(reg))
      subreg_p = true;
    reg = xexp(reg, 0);
  }
  if (get_code(reg) != REG)
    return;
  int regno = reg_number(reg);
  if (regno < hard_register_count && global_regs[regno])
    return;
  if (death) {
    // Going backward, a partial store does not end the life, because the rest of the old value is
    // still needed from above.
    if (subreg_p)
      return;
    for_each_covered(reg, &sched_run::make_dead);
  } else {
    for_each_covered(reg, &sched_run::make_live);
  }
}

// Takes a REG_DEAD note from the pool for reg and puts it on insn. Pool notes are counted by the
// hard registers they cover: to cover 2 with notes of 1 and 1, the second is reused and the first
// dropped. The pool may hold only REG notes of kind REG_DEAD, since the kind is not set again on a
// reused note.
void sched_run::create_reg_dead_note(rtx reg, rtx insn) {
  auto killed = [](rtx r) {
    return reg_number(r) >= hard_register_count
               ? 1
               : hard_reg_count_for_mode(reg_number(r), get_mode(r));
  };
  // The notes taken off the block's insns are reused; when the rebuilt
  // lives need more of them than the pool holds (the words of a value can
  // die apart), a new note is made.
  int regs_killed = killed(reg);
  rtx link = dead_notes;
  int reg_note_regs = link ? killed(xexp(link, 0)) : 0;
  while (link != nullptr && reg_note_regs < regs_killed && xexp(link, 1) != nullptr) {
    link = xexp(link, 1);
    reg_note_regs += killed(xexp(link, 0));
  }
  // The walk ran out before it covered enough registers, so what is left in the pool is given up
  // and a new note is made.
  if (link == nullptr || reg_note_regs < regs_killed) {
    dead_notes = nullptr;
    link = rtx_alloc(EXPR_LIST);
    put_reg_note_kind(link, REG_DEAD);
    reg_note_regs = regs_killed;
  } else {
    dead_notes = xexp(link, 1);
  }
  // Taking a two-register note for a one-register death leaves one register over. It goes back as
  // a one-word note whose register number is only a filler, so that later deaths still find it in
  // the count.
  while (reg_note_regs > regs_killed) {
    rtx temp_link = rtx_alloc(EXPR_LIST);
    put_reg_note_kind(temp_link, REG_DEAD);
    xexp(temp_link, 0) = gen_rtx(REG, word_mode, 0);
    xexp(temp_link, 1) = dead_notes;
    dead_notes = temp_link;
    reg_note_regs--;
  }
  xexp(link, 0) = reg;
  xexp(link, 1) = insn_reg_note_list(insn);
  insn_reg_note_list(insn) = link;
}

// Visits the registers that x reads, makes them live above insn, and adds a REG_DEAD note where
// insn is the last reader. old_live_regs still holds the registers live after insn, because
// update_life_for_placed brings it up to date later; a register read here and absent there dies
// here. set_p says that x is a destination, so that a plain register in it is not a read.
void sched_run::attach_deaths(rtx x, rtx insn, int set_p) {
  if (x == nullptr)
    return;
  rtx_code code = get_code(x);
  switch (code) {
  case CONST_INT:
  case CONST_DOUBLE:
  case LABEL_REF:
  case SYMBOL_REF:
  case CONST:
  case CODE_LABEL:
  case PC:
  case CC0:
    return;
  case REG: {
    if (set_p)
      return;
    int regno = reg_number(x);
    // For a value in several hard registers, all_needed means every part lives on after insn and
    // some_needed that at least one does.
    bool all_needed = regno_reg_set_p(regno, old_live_regs.data());
    bool some_needed = all_needed;
    int nregs = regno < hard_register_count ? hard_reg_count_for_mode(regno, get_mode(x)) : 1;
    for (int n = nregs - 1; n > 0; n--) {
      bool needed = regno_reg_set_p(regno + n, old_live_regs.data());
      some_needed |= needed;
      all_needed &= needed;
    }
    if (regno < hard_register_count && global_regs[regno])
      return;
    if (regno != frame_pointer_regnum && regno != stack_pointer_regnum &&
        !(regno == arg_pointer_regnum && fixed_regs[regno])) {
      // The check for an existing death or set also keeps a register read twice by one insn from
      // getting two notes: the first read adds the note and the second finds it.
      if (!all_needed && !dead_or_set_p(insn, x) && !find_reg_note(insn, REG_UNUSED, x)) {
        if (regno < hard_register_count && nregs > 1)
          for (int n = nregs - 1; n >= 0; n--)
            some_needed |= dead_or_set_regno_p(insn, regno + n) != 0;
        if (!some_needed) {
          create_reg_dead_note(x, insn);
        } else {
          // Only some parts live on, so the dying ones get notes of their own. For a value in
          // registers 2 and 3 with 3 still live, only register 2 gets one.
          for (int i = nregs - 1; i >= 0; i--)
            if (!regno_reg_set_p(regno + i, old_live_regs.data()) &&
                !dead_or_set_regno_p(insn, regno + i))
              create_reg_dead_note(gen_rtx(REG, reg_raw_mode[regno + i], regno + i), insn);
        }
      }
    }
    // This comes after the notes and also covers the frame and stack pointers, which get no note
    // but still count as live.
    for_each_covered(x, &sched_run::make_live);
    return;
  }
  // Storing to memory still reads the address, so set_p is dropped here.
  case MEM:
    attach_deaths(xexp(x, 0), insn, 0);
    return;
  case SUBREG:
  case STRICT_LOW_PART:
    attach_deaths(xexp(x, 0), insn, set_p);
    return;
  // The width and the position of the field are read even when the field itself is being written.
  case ZERO_EXTRACT:
  case SIGN_EXTRACT:
    attach_deaths(xexp(x, 0), insn, set_p);
    attach_deaths(xexp(x, 1), insn, 0);
    attach_deaths(xexp(x, 2), insn, 0);
    return;
  default:
    break;
  }
  const char *fmt = get_rtx_format(code);
  for (int i = get_rtx_length(code) - 1; i >= 0; i--) {
    if (fmt[i] == 'e')
      attach_deaths(xexp(x, i), insn, 0);
    else if (fmt[i] == 'E' && xvec(x, i))
      for (int j = 0; j < xveclen(x, i); j++)
        attach_deaths(xvecexp(x, i, j), insn, 0);
  }
}

// Finds the reads of a whole insn. Clobbers name no read, except the address of a memory clobber
// that is the whole pattern; the register list attached to a call is searched as well.
void sched_run::attach_deaths_insn(rtx insn) {
  rtx x = insn_pattern(insn);
  rtx_code code = get_code(x);
  if (code == SET) {
    attach_deaths(set_src(x), insn, 0);
    attach_deaths(set_dest(x), insn, 1);
  } else if (code == PARALLEL) {
    for (int i = xveclen(x, 0) - 1; i >= 0; i--) {
      rtx e = xvecexp(x, 0, i);
      if (get_code(e) == SET) {
        attach_deaths(set_src(e), insn, 0);
        attach_deaths(set_dest(e), insn, 1);
      } else if (get_code(e) != CLOBBER) {
        attach_deaths(e, insn, 0);
      }
    }
  } else if (code == CLOBBER && get_code(xexp(x, 0)) == MEM) {
    attach_deaths(xexp(xexp(x, 0), 0), insn, 0);
  } else if (code != CLOBBER) {
    attach_deaths(x, insn, 0);
  }
  if (get_code(insn) == CALL_INSN)
    for (rtx link = insn_call_usage_list(insn); link; link = xexp(link, 1))
      attach_deaths(xexp(xexp(link, 0), 0), insn, get_code(xexp(link, 0)) == CLOBBER);
}

// Puts regno into slot count and returns the new length. The register must not be on the list
// already, since its index would then point only to the newer entry. With each register listed at
// most once, the max_regno slots suffice. The last call missed starts at -1, which equals no value
// of placed_calls.
int sched_run::new_sometimes_live(int regno, int count) {
  if (regno >= max_regno)
    internal_error("new_sometimes_live: unexpected regno >= max_regno");
  regs_sometimes_live[static_cast<size_t>(count)] =
      sometimes_live_entry{regno, placed_count, placed_calls, 0, -1};
  sometimes_index[static_cast<size_t>(regno)] = count;
  return count + 1;
}

// The entry of regno on the list, else -1.
int sched_run::sometimes_entry_of(int regno) {
  size_t r = static_cast<size_t>(regno);
  return r < sometimes_index.size() ? sometimes_index[r] : -1;
}

// Adds the life of entry p, up to now, to its register's totals.
void sched_run::add_sometimes_life(const sometimes_live_entry &p) {
  // The life is cut to 16 bits before it is added: 70000 insns count as 4464.
  sched_reg_live_length[p.regno] += static_cast<int16_t>(placed_count - p.placed_base);
  sched_reg_n_calls_crossed[p.regno] +=
      static_cast<int16_t>(placed_calls - p.calls_base - p.calls_missed);
}

// Closes the lives that reach the top of the block. They were not killed by a placed insn, so
// nothing else has added them to the totals.
void sched_run::finish_sometimes_live(int count) {
  for (int i = 0; i < count; i++) {
    add_sometimes_life(regs_sometimes_live[static_cast<size_t>(i)]);
    sometimes_index[static_cast<size_t>(regs_sometimes_live[static_cast<size_t>(i)].regno)] = -1;
  }
}

// Births of an insn during the forward walk of a block.
void sched_run::note_births(rtx insn) {
  rtx pat = insn_pattern(insn);
  if (get_code(pat) == SET || get_code(pat) == CLOBBER) {
    sched_note_set(pat, 0);
  } else if (get_code(pat) == PARALLEL) {
    for (int j = xveclen(pat, 0) - 1; j >= 0; j--) {
      rtx e = xvecexp(pat, 0, j);
      if (get_code(e) == SET || get_code(e) == CLOBBER)
        sched_note_set(e, 0);
    }
    // The uses of a PARALLEL come after all of its sets and clobbers, so a register that is both
    // ends up live.
    for (int j = xveclen(pat, 0) - 1; j >= 0; j--) {
      rtx e = xvecexp(pat, 0, j);
      if (get_code(e) == USE && get_code(xexp(e, 0)) == REG)
        for_each_covered(xexp(e, 0), &sched_run::make_live);
    }
  }
}

// Deaths from the REG_DEAD and REG_UNUSED notes; with take_dead, the
// REG_DEAD notes go to the pool.
void sched_run::note_deaths(rtx insn, bool take_dead) {
  rtx prev = nullptr, next;
  for (rtx link = insn_reg_note_list(insn); link; link = next) {
    // Read before the note is rethreaded into the pool, which overwrites its link.
    next = xexp(link, 1);
    int kind = get_reg_note_kind(link);
    if ((kind == REG_DEAD || kind == REG_UNUSED) && get_code(xexp(link, 0)) == REG) {
      for_each_covered(xexp(link, 0), &sched_run::make_dead);
      if (kind == REG_DEAD && take_dead) {
        if (prev)
          xexp(prev, 1) = next;
        else
          insn_reg_note_list(insn) = next;
        xexp(link, 1) = dead_notes;
        dead_notes = link;
        continue;
      }
    }
    // Reached only by notes that stay on the insn, so prev is the right place to unlink the next
    // one from.
    prev = link;
  }
}

// The life bookkeeping of one placed insn in the backward scan.
void sched_run::update_life_for_placed(rtx insn) {
  killed_regs.clear();
  rtx pat = insn_pattern(insn);
  if (get_code(pat) == SET || get_code(pat) == CLOBBER) {
    sched_note_set(pat, 1);
  } else if (get_code(pat) == PARALLEL) {
    for (int j = xveclen(pat, 0) - 1; j >= 0; j--) {
      rtx e = xvecexp(pat, 0, j);
      if (get_code(e) == SET || get_code(e) == CLOBBER)
        sched_note_set(e, 1);
    }
  }
  if (get_code(insn) == CALL_INSN) {
    // Fixed registers (the stack and global pointers) stay live: flow
    // gives them no death notes either.
    for (int i = 0; i < hard_register_count; i++)
      if (call_used_regs[i] && !global_regs[i] && !fixed_regs[i])
        make_dead(i);
    // The registers on the list were live after the insn: those it killed
    // do not cross the call.
    placed_calls++;
    for (int regno : killed_regs) {
      int at = sometimes_entry_of(regno);
      if (at < 0 || regno_reg_set_p(regno, bb_live_regs.data()))
        continue;
      sometimes_live_entry &p = regs_sometimes_live[static_cast<size_t>(at)];
      // Keeps one call from being taken off the same entry twice.
      if (p.missed_call != placed_calls) {
        p.missed_call = placed_calls;
        p.calls_missed++;
      }
    }
  }
  // Runs after the kills but before old_live_regs changes, because it tests for the last reader
  // against the registers live after insn.
  attach_deaths_insn(insn);

  // Every register live here is on the list or was made live since.
  for (int regno : born_regs)
    if (regno_reg_set_p(regno, bb_live_regs.data()) &&
        !regno_reg_set_p(regno, old_live_regs.data())) {
      sometimes_max = new_sometimes_live(regno, sometimes_max);
      set_regno_reg_set(old_live_regs.data(), regno);
    }
  born_regs.clear();
  // A register leaves the list when the insn killed it.
  placed_count++;
  for (int regno : killed_regs) {
    int at = sometimes_entry_of(regno);
    if (at < 0 || regno_reg_set_p(regno, bb_live_regs.data()))
      continue;
    add_sometimes_life(regs_sometimes_live[static_cast<size_t>(at)]);
    clear_regno_reg_set(old_live_regs.data(), regno);
    sometimes_index[static_cast<size_t>(regno)] = -1;
    // The last entry fills the gap, and its index has to follow it. When the entry removed is
    // itself the last, there is nothing to move.
    if (at != --sometimes_max) {
      regs_sometimes_live[static_cast<size_t>(at)] =
          regs_sometimes_live[static_cast<size_t>(sometimes_max)];
      sometimes_index[static_cast<size_t>(regs_sometimes_live[static_cast<size_t>(at)].regno)] = at;
    }
  }
}

namespace {

// After reload the block's death notes are not rebuilt, and two readers of
// a hard register may have been exchanged: the REG_DEAD note then sits on a
// reader that is no longer the last, and later passes (the jump optimiser
// deleting the computation of a dead value) would take the register as
// dead while a later insn still reads it.  Each such note moves to the last
// reader before the register is set again.
bool reads_reg_p(rtx reg, rtx insn) {
  return reg_referenced_p(reg, insn_pattern(insn)) ||
         (get_code(insn) == CALL_INSN && find_reg_fusage(insn, USE, reg));
}

void move_deaths_to_last_readers(rtx head, rtx tail) {
  rtx end = insn_next(tail);
  for (rtx insn = head; insn != end; insn = insn_next(insn)) {
    if (!real_insn_kind_p(insn))
      continue;
    rtx next_note;
    for (rtx note = insn_reg_note_list(insn); note; note = next_note) {
      next_note = xexp(note, 1);
      rtx reg = xexp(note, 0);
      if (get_reg_note_kind(note) != REG_DEAD || reg == nullptr || get_code(reg) != REG)
        continue;
      // An insn that reads the register and sets it again ends the life
      // of the value it read: the readers after it read its own value.
      if (reg_set_p(reg, insn))
        continue;
      rtx last_reader = nullptr;
      for (rtx later = insn_next(insn); later != end; later = insn_next(later)) {
        if (!real_insn_kind_p(later))
          continue;
        // The read is tested before the set below, since a later insn that does both is still the
        // last reader of the old value.
        if (reads_reg_p(reg, later))
          last_reader = later;
        if (reg_set_p(reg, later))
          break;
      }
      // No later insn reads the register, so the note is already in the right place. A note moved
      // further down meets this case when the outer loop gets there.
      if (last_reader == nullptr)
        continue;
      remove_note(insn, note);
      // If the last reader already ends the register's life, or sets it, the note is dropped
      // instead of being added twice.
      if (!dead_or_set_p(last_reader, reg)) {
        xexp(note, 1) = insn_reg_note_list(last_reader);
        insn_reg_note_list(last_reader) = note;
      }
    }
  }
}

// ---- List scheduling of one block ------------------------------------------------------

} // namespace

// A negative result puts a before b in the ready list, so a is placed first and ends up later in
// the block. Higher priority wins. The subtraction cannot overflow while priorities are not
// negative, which place_chosen_insn checks for the insn it takes.
int sched_run::rank_for_schedule(rtx a, rtx b) {
  int value = priority_of(b) - priority_of(a);
  if (value)
    return value;
  if (last_scheduled_insn) {
    // Prefers insns that the one just placed does not have to wait for: those without a link to
    // it, or with a cost of 1, get class 3 and sort first. A true dependence with a longer cost
    // gets class 1 and sorts last.
    auto rank_class = [this](rtx x) {
      rtx link = find_insn_list(x, insn_dependence_links(last_scheduled_insn));
      if (link == nullptr || insn_cost(x, link, last_scheduled_insn) == 1)
        return 3;
      return get_reg_note_kind(link) == 0 ? 1 : 2;
    };
    value = rank_class(b) - rank_class(a);
    if (value)
      return value;
  }
  // Ties keep the original order. Of the positions 7 and 9, the insn at 9 is placed first and so
  // stays behind the one at 7.
  return insn_luid[insn_uid(b)] - insn_luid[insn_uid(a)];
}

// Inserts the last element into the others, which must be in order already.
void sched_run::swap_sort(rtx *a, int n) {
  rtx insn = a[n - 1];
  int i = n - 2;
  while (i >= 0 && rank_for_schedule(a[i], insn) >= 0) {
    a[i + 1] = a[i];
    i--;
  }
  a[i + 1] = insn;
}

// known is the number of entries at the front whose order still holds. One new entry is inserted,
// several cause a full sort, and none leaves the list alone.
void sched_run::sort_ready(rtx *ready, int n_ready, int known) {
  if (n_ready - known == 1)
    swap_sort(ready, n_ready);
  else if (n_ready - known > 1)
    std::sort(ready, ready + n_ready, [this](rtx a, rtx b) { return rank_for_schedule(a, b) < 0; });
}

// Parks insn in the slot that advance_clock reaches n_cycles later. With q_ptr at 120, a wait of
// 10 lands in slot 2. n_cycles must be from 1 to 127, as 128 would wrap to the current slot.
void sched_run::queue_insn(rtx insn, int n_cycles) {
  insn_queue[(q_ptr + n_cycles) % insn_queue_size].push_back(insn);
  q_size++;
}

// True when the pattern is the only setter of a register that is live at this point. Going
// backward, placing it ends that register's life. bb_live_regs must already reflect the insns
// placed so far.
bool sched_run::birthing_insn_p(rtx pat) {
  if (reload_completed)
    return false;
  if (get_code(pat) == SET && get_code(set_dest(pat)) == REG) {
    int regno = reg_number(set_dest(pat));
    return regno_reg_set_p(regno, bb_live_regs.data()) && regno < max_regno &&
           reg_n_sets[regno] == 1;
  }
  if (get_code(pat) == PARALLEL)
    for (int j = 0; j < xveclen(pat, 0); j++)
      if (birthing_insn_p(xvecexp(pat, 0, j)))
        return true;
  return false;
}

// Runs when prev becomes ready, and changes its stored priority to shorten register lives. Each
// step down is a shift: a priority of 12 becomes 6, 3 or 1. An insn that ends a life is instead
// raised to max_priority, so that it is placed soon.
void sched_run::adjust_priority(rtx prev) {
  if (reload_completed)
    return;
  int n_deaths = 0;
  for (rtx note = insn_reg_note_list(prev); note; note = xexp(note, 1))
    if (get_reg_note_kind(note) == REG_DEAD)
      n_deaths++;
  int &p = priority_of(prev);
  switch (n_deaths) {
  case 0:
    if (birthing_insn_p(insn_pattern(prev)) && max_priority > p)
      p = max_priority;
    break;
  case 1:
  case 2:
    p >>= 1;
    break;
  case 3:
    p >>= 2;
    break;
  default:
    p >>= 3;
    break;
  }
}

// Books insn's units at clock and releases the insns it depends on. insn_tick keeps the latest
// demand of the dependents placed earlier. If one at clock 4 needed 5 cycles, the tick is 9; when
// the last dependent goes in at clock 6 with cost 1, the insn still waits max(1, 9 - 6) = 3
// cycles.
void sched_run::schedule_insn(rtx insn, ready_list &ready, int clock) {
  schedule_unit(insn_unit(insn), insn, clock);
  if (insn_dependence_links(insn) == nullptr)
    return;
  // Gives adjust_priority the level to which it may raise an insn. It must be set before the loop
  // below starts calling it.
  if (ready.size() > 0)
    max_priority = std::max(priority_of(ready.data()[0]), priority_of(insn));
  else
    max_priority = priority_of(insn);
  for (rtx link = insn_dependence_links(insn); link; link = xexp(link, 1)) {
    rtx prev = xexp(link, 0);
    int cost = insn_cost(prev, link, insn);
    if (--ref_count_of(prev) != 0) {
      if (cost > 1)
        insn_tick[insn_uid(prev)] = std::max(insn_tick[insn_uid(prev)], clock + cost);
    } else {
      cost = std::max(cost, insn_tick[insn_uid(prev)] - clock);
      adjust_priority(prev);
      // The clock moves on by at least one before the next choice, so a wait of one cycle needs no
      // slot.
      if (cost <= 1)
        ready.push(prev);
      else
        queue_insn(prev, cost);
    }
  }
}

// Moves the insn to place next to ready[0] and returns how many entries remain. The list must be
// non-empty and sorted, because it is taken in runs of equal priority. Insns whose unit is busy go
// to the queue; the first run with an insn left decides, and lower priorities are not looked at.
// Zero means that every insn was blocked.
int sched_run::schedule_select(rtx *ready, int n_ready, int clock, FILE *file) {
  int pri = priority_of(ready[0]);
  int new_ready = n_ready;
  int best_insn = 0;
  int i, j;
  for (i = 0; i < n_ready; i = j) {
    int opri = pri;
    // The loop leaves pri at the priority of the first entry of the next run, which is where the
    // outer loop takes it up.
    for (j = i + 1; j < n_ready; j++)
      if ((pri = priority_of(ready[j])) != opri)
        break;
    int q = 0;
    for (int k = i; k < j; k++) {
      rtx insn = ready[k];
      int cost = actual_hazard(insn_unit(insn), insn, clock, 0);
      if (cost != 0) {
        q++;
        ready[k] = nullptr;
        queue_insn(insn, cost);
        if (file)
          std::fprintf(file, "\n;; blocking insn %d for %d cycles", insn_uid(insn), cost);
      }
    }
    new_ready -= q;
    if (j - i - q == 0)
      continue;
    // With a single insn left in the run there is nothing to compare. best_insn stays 0, and
    // removing the null entries below brings that insn to the front.
    if (j - i - q > 1) {
      int best_cost = -1;
      for (int k = i; k < j; k++) {
        rtx insn = ready[k];
        if (insn == nullptr)
          continue;
        int cost = potential_hazard(insn_unit(insn), insn, 0);
        // The strict comparison lets the earlier entry win a tie, so the order from the sort still
        // counts.
        if (cost > best_cost) {
          best_cost = cost;
          best_insn = k;
        }
      }
    }
    break;
  }

  if (best_insn != 0) {
    if (file) {
      std::fprintf(file, ", now");
      for (int k = 0; k < n_ready; k++)
        if (ready[k])
          std::fprintf(file, " %d", insn_uid(ready[k]));
      std::fprintf(file, "\n;; insn %d has a greater potential hazard", insn_uid(ready[best_insn]));
    }
    // Shifts the choice to the front one swap at a time, so the other entries keep their order.
    for (int k = best_insn; k > 0; k--)
      std::swap(ready[k - 1], ready[k]);
  }
  if (new_ready < n_ready) {
    int w = 0;
    for (int k = 0; k < n_ready; k++)
      if (ready[k])
        ready[w++] = ready[k];
  }
  return new_ready;
}

namespace {

// Takes the next free uid. Those uids index the per-uid tables too, which is why schedule_function
// makes the tables larger than the current count.
rtx make_note(int kind) {
  rtx note = rtx_alloc(NOTE);
  insn_uid(note) = cur_insn_uid++;
  insn_previous(note) = insn_next(note) = nullptr;
  note_source_file(note) = nullptr;
  note_line_or_kind(note) = kind;
  return note;
}

// Turns the insn's pseudo-notes back into notes around it in the reversed
// run (the back of rev is the earliest element placed so far).
void reemit_notes(rtx insn, std::vector<rtx> &rev) {
  rtx next;
  for (rtx note = insn_reg_note_list(insn); note; note = next) {
    next = xexp(note, 1);
    // A REG_DEAD note holding an integer names no register: the integer is the kind of note to
    // rebuild.
    if (get_reg_note_kind(note) == REG_DEAD && get_code(xexp(note, 0)) == CONST_INT) {
      int kind = static_cast<int>(intval(xexp(note, 0)));
      rtx n = make_note(kind);
      if (kind == NOTE_INSN_SETJMP)
        // Directly after the insn, even when a loop note went before it.
        rev.insert(std::find(rev.rbegin(), rev.rend(), insn).base() - 1, n);
      else
        rev.push_back(n);
      remove_note(insn, note);
    }
  }
}

bool line_number_note_p(rtx x) {
  return get_code(x) == NOTE && note_line_or_kind(x) > 0;
}

} // namespace

// What the steps of schedule_block share: the block's bounds, the ready
// list and the run scheduled so far (last insn first).
struct block_schedule {
  int b;
  FILE *file;
  int maxreg;
  rtx head;
  rtx tail;
  // The neighbours of the block stay put while its inside is reordered. relink_block ties the new
  // run between them; either may be null at the ends of the function.
  rtx prev_head;
  rtx next_tail;
  int n_insns;
  ready_list ready;
  bool head_was_first;
  bool tail_was_last;
  // Counts cycles from the end of the block upward.
  int clock;
  // Ready insns whose order is already known.
  int known;
  std::vector<rtx> rev;
};

// The insns to schedule: without the leading notes and labels, the
// trailing notes, and in the first block before reload the copies of the
// incoming argument registers.  False when nothing is left.
bool sched_run::find_block_bounds(block_schedule *s) {
  int b = s->b;
  rtx head = basic_block_head[b];
  rtx tail = basic_block_end[b];

  if (!reload_completed && b == 0) {
    while (get_code(head) == NOTE && note_line_or_kind(head) != NOTE_INSN_FUNCTION_BEG &&
           head != tail)
      head = insn_next(head);
    while (head != tail && get_code(head) == INSN && get_code(insn_pattern(head)) == SET) {
      rtx src = set_src(insn_pattern(head));
      while (get_code(src) == SUBREG || get_code(src) == SIGN_EXTEND ||
             get_code(src) == ZERO_EXTEND || get_code(src) == SIGN_EXTRACT ||
             get_code(src) == ZERO_EXTRACT)
        src = xexp(src, 0);
      // The first insn that does not copy from a hard register ends the skipped run. The copies
      // before it stay where they are, and start_block_life still counts their births and deaths.
      if (get_code(src) != REG || reg_number(src) >= hard_register_count)
        break;
      ref_count_of(head) = 1;
      head = insn_next(head);
    }
  }

  // Head passes all its notes and labels before tail is moved, and both stop when they meet, so
  // the range keeps at least one element.
  while (head != tail) {
    if (get_code(head) == NOTE || get_code(head) == CODE_LABEL)
      head = insn_next(head);
    else if (get_code(tail) == NOTE)
      tail = insn_previous(tail);
    else
      break;
  }
  s->head = head;
  s->tail = tail;
  // One element is left and it is a note or a label, so there is nothing to order.
  if (head == tail && (get_code(head) == NOTE || get_code(head) == CODE_LABEL))
    return false;
  s->prev_head = insn_previous(head);
  s->next_tail = insn_next(tail);
  return true;
}

void sched_run::reset_dependence_state() {
  dead_notes = nullptr;
  pending_read_insns = pending_read_mems = nullptr;
  pending_write_insns = pending_write_mems = nullptr;
  pending_lists_length = 0;
  last_pending_memory_flush = nullptr;
  last_function_call = nullptr;
  last_scheduled_insn = nullptr;
  insn_dependence_links(sched_before_next_call) = nullptr;
}

// The priorities, and the first ready list: the jumps, calls and uses at
// the end stay last, in order; every insn nothing depends on is ready.
void sched_run::seed_ready_list(block_schedule *s) {
  // The walk goes from the tail up, so when an insn is reached, every later insn has added its
  // references and a count of zero means that nothing depends on it. A trailing insn is made a
  // dependence of the one after it, which keeps that group in order at the end.
  ready_list &ready = s->ready;
  rtx prev_head = s->prev_head;
  rtx insn = s->tail;
  rtx last = nullptr;
  while (get_code(insn) == CALL_INSN || get_code(insn) == JUMP_INSN ||
         (get_code(insn) == INSN && get_code(insn_pattern(insn)) == USE) ||
         get_code(insn) == NOTE) {
    if (get_code(insn) != NOTE) {
      priority(insn);
      if (last == nullptr) {
        ready.push(insn);
        // Puts the last insn ahead of the rest of the ready list. priority has to run before this,
        // because a positive stored value would make it return at once, without counting the
        // references of the insns above.
        priority_of(insn) = 0x7ffffffe - s->maxreg;
        ref_count_of(insn) = 0;
      } else if (!find_insn_list(insn, insn_dependence_links(last))) {
        add_dependence(last, insn, REG_DEP_ANTI);
        // The priority of last was computed before this link existed, so the reference has to be
        // counted by hand, or the insn would become ready too early.
        ref_count_of(insn)++;
      }
      last = insn;
      while (insn_sched_group(insn)) {
        insn = prev_nonnote_insn(insn);
        priority(insn);
      }
    }
    insn = insn_previous(insn);
    if (insn == prev_head)
      break;
  }

  for (; insn != prev_head; insn = insn_previous(insn)) {
    if (!real_insn_kind_p(insn))
      continue;
    priority(insn);
    if (ref_count_of(insn) == 0) {
      if (last == nullptr) {
        ready.push(insn);
      } else {
        // Nothing depends on this insn, but it must not slip behind the trailing ones. It waits
        // until the topmost of them is placed.
        add_dependence(last, insn, REG_DEP_ANTI);
        ref_count_of(insn) = 1;
      }
    }
    while (insn_sched_group(insn)) {
      insn = prev_nonnote_insn(insn);
      priority(insn);
    }
  }
}

// The registers live at the block's start before reload, the line note of
// every insn, the notes taken out of the block, and the births and deaths
// of the insns.
void sched_run::start_block_life(block_schedule *s) {
  int b = s->b;
  rtx head = s->head, tail = s->tail, next_tail = s->next_tail;
  if (!reload_completed) {
    // old_live_regs is not read again before it becomes a copy below.
    for (int w : live_words) {
      bb_live_regs[static_cast<size_t>(w)] = 0;
      old_live_regs[static_cast<size_t>(w)] = 0;
      live_word_listed[static_cast<size_t>(w)] = 0;
    }
    live_words.clear();
    for (int r : basic_block_live_at_start[b].regs)
      set_live_bit(r);
    if (b == 0)
      for (rtx p = basic_block_head[0]; p != head; p = insn_next(p))
        if (real_insn_kind_p(p)) {
          // Births go before deaths: a register that the insn sets and marks as unused has to
          // become live first and then die, or it would stay live.
          note_births(p);
          note_deaths(p, false);
        }
  }

  if (write_symbols != 0) {
    rtx line = line_note_head[b];
    for (rtx p = basic_block_head[b]; p != next_tail; p = insn_next(p)) {
      if (line_number_note_p(p))
        line = p;
      else
        line_note[insn_uid(p)] = line;
    }
  }

  note_list.clear();
  for (rtx p = head; p != next_tail; p = insn_next(p)) {
    if (get_code(p) == NOTE) {
      if (p == head || p == tail)
        internal_error("schedule_block: p is head or p is tail");
      // A line note that points to itself is out of the chain and free to be used again by
      // restore_line_notes. Setjmp and loop notes are dropped here, since reemit_notes makes them
      // anew from the insns; the other kinds are saved and go to the front of the block.
      if (write_symbols != 0 && line_number_note_p(p))
        line_note[insn_uid(p)] = p;
      else if (note_line_or_kind(p) != NOTE_INSN_SETJMP &&
               note_line_or_kind(p) != NOTE_INSN_LOOP_BEG &&
               note_line_or_kind(p) != NOTE_INSN_LOOP_END)
        note_list.push_back(p);
      continue;
    }
    if (!reload_completed && real_insn_kind_p(p)) {
      // Walks forward over the whole block, so bb_live_regs ends as the set live at its end. That
      // is where the backward scheduling starts.
      note_births(p);
      note_deaths(p, true);
    }
  }

  if (!reload_completed) {
    // Both sets are zero outside live_words.
    std::sort(live_words.begin(), live_words.end());
    for (int w : live_words)
      old_live_regs[static_cast<size_t>(w)] = bb_live_regs[static_cast<size_t>(w)];
    // The forward walk filled these lists as a side effect. Left in place, its births and kills
    // would count for the first insn placed.
    born_regs.clear();
    for (int i = 0; i < sometimes_max; i++)
      sometimes_index[static_cast<size_t>(regs_sometimes_live[static_cast<size_t>(i)].regno)] = -1;
    sometimes_max = 0;
    placed_count = placed_calls = 0;
    killed_regs.clear();
    // Each step takes the lowest set bit and clears it: bits 0 and 2 of word 2 give registers 64
    // and 66.
    for (int w : live_words)
      for (uint32_t bits = old_live_regs[static_cast<size_t>(w)]; bits; bits &= bits - 1)
        sometimes_max = new_sometimes_live(w * 32 + std::countr_zero(bits), sometimes_max);
  }
}

void sched_run::dump_initial_ready(block_schedule *s) {
  FILE *file = s->file;
  ready_list &ready = s->ready;
  std::fprintf(file, ";; ready list initially:\n;; ");
  for (int i = 0; i < ready.size(); i++)
    std::fprintf(file, "%d ", insn_uid(ready.data()[i]));
  std::fprintf(file, "\n\n");
  for (rtx p = s->head; p != s->next_tail; p = insn_next(p))
    if (real_insn_kind_p(p) && priority_of(p) > 0)
      std::fprintf(file, ";; insn[%4d]: priority = %4d, ref_count = %4d\n", insn_uid(p),
                   priority_of(p), ref_count_of(p));
}

namespace {

// The uid of the insn scheduled last (the block's successor before any).
int last_scheduled_uid(const block_schedule *s) {
  rtx l = s->rev.empty() ? s->next_tail : s->rev.back();
  return l ? insn_uid(l) : 0;
}

} // namespace

// One clock: the insns whose delay ends now become ready; with none
// ready, the clock stalls until some do.
void sched_run::advance_clock(block_schedule *s) {
  FILE *file = s->file;
  q_ptr = (q_ptr + 1) % insn_queue_size;
  s->clock++;
  {
    std::vector<rtx> &slot = insn_queue[q_ptr];
    for (size_t k = slot.size(); k-- > 0;) {
      if (file)
        std::fprintf(file, ";; launching %d before %d with no stalls at T-%d\n", insn_uid(slot[k]),
                     last_scheduled_uid(s), s->clock);
      // New entries go behind the sorted ones, so the known part at the front stays valid for
      // sort_ready.
      s->ready.push(slot[k]);
      q_size--;
    }
    slot.clear();
  }
  // Nothing is ready but something waits, so the clock jumps to the nearest filled slot. With
  // q_ptr at 5 and the next insn in slot 8, that is 3 stall cycles. A queue that is not empty has
  // such a slot within the ring, as the current one was just emptied.
  if (s->ready.size() == 0 && q_size) {
    int stalls;
    for (stalls = 1; stalls < insn_queue_size; stalls++) {
      std::vector<rtx> &slot = insn_queue[(q_ptr + stalls) % insn_queue_size];
      if (slot.empty())
        continue;
      for (size_t k = slot.size(); k-- > 0;) {
        if (file)
          std::fprintf(file, ";; launching %d before %d with %d stalls at T-%d\n",
                       insn_uid(slot[k]), last_scheduled_uid(s), stalls, s->clock);
        s->ready.push(slot[k]);
        q_size--;
      }
      slot.clear();
      break;
    }
    q_ptr = (q_ptr + stalls) % insn_queue_size;
    s->clock += stalls;
  }
}

// Places the chosen insn (and the insns of its group) before the run.
// Returns the number of insns placed.
int sched_run::place_chosen_insn(block_schedule *s) {
  ready_list &ready = s->ready;
  FILE *file = s->file;
  int placed = 0;
  rtx insn = ready.data()[0];
  last_scheduled_insn = insn;
  if (s->rev.empty())
    s->tail = insn;
  if (file) {
    std::fprintf(file, ", now");
    for (int i = 0; i < ready.size(); i++)
      std::fprintf(file, " %d", insn_uid(ready.data()[i]));
    std::fprintf(file, "\n");
  }
  if (priority_of(insn) < 0)
    internal_error("place_chosen_insn: unexpected priority_of(insn) < 0");

  // The lives of the whole group are updated before schedule_insn runs, because the insns it
  // releases are judged by birthing_insn_p against bb_live_regs.
  if (!reload_completed) {
    rtx p = insn;
    for (;;) {
      update_life_for_placed(p);
      if (!insn_sched_group(p))
        break;
      p = insn_previous(p);
    }
  }

  // Removes the front entry without moving the others. known is taken now, before schedule_insn
  // adds unsorted entries behind them.
  ready.start++;
  s->known = ready.size();
  placed++;
  s->rev.push_back(insn);
  reemit_notes(insn, s->rev);

  // Raised only for this call: schedule_insn derives max_priority from it, so an insn that ends a
  // register's life gets a very high priority. The -1 afterwards marks the insn as placed, and a
  // second choice of it would stop with the error above.
  priority_of(insn) = 0x7f000001;
  schedule_insn(insn, ready, s->clock);
  priority_of(insn) = -1;

  if (insn_sched_group(insn)) {
    // Zeroed before the members are scheduled. A link from one member to another then takes the
    // count to -1, not to 0, so a member is not put on the ready list on its own.
    for (rtx p = insn; insn_sched_group(p);) {
      p = insn_previous(p);
      ref_count_of(p) = 0;
    }
    while (insn_sched_group(insn)) {
      insn = insn_previous(insn);
      s->rev.push_back(insn);
      reemit_notes(insn, s->rev);
      schedule_insn(insn, ready, s->clock);
      priority_of(insn) = -1;
      placed++;
    }
  }
  return placed;
}

// Schedules every insn of the block, from the last up.
void sched_run::run_schedule(block_schedule *s) {
  FILE *file = s->file;
  ready_list &ready = s->ready;
  q_ptr = 0;
  q_size = 0;
  for (auto &slot : insn_queue)
    slot.clear();
  s->clock = 0;
  int sched_n_insns = 0;
  s->known = ready.size();
  while (sched_n_insns < s->n_insns) {
    advance_clock(s);
    // Neither the ready list nor the queue has an insn, yet the block is not finished, so the loop
    // could not make progress.
    if (ready.size() == 0)
      internal_error("schedule_block: ready.size() is 0");

    if (file) {
      std::fprintf(file, ";; ready list at T-%d:", s->clock);
      for (int i = 0; i < ready.size(); i++)
        std::fprintf(file, " %d (%x)", insn_uid(ready.data()[i]),
                     static_cast<unsigned>(priority_of(ready.data()[i])));
    }
    sort_ready(ready.data(), ready.size(), s->known);
    int new_ready = schedule_select(ready.data(), ready.size(), s->clock, file);
    // Cuts off the tail that schedule_select emptied when it queued the blocked insns.
    ready.v.resize(ready.start + new_ready);
    if (new_ready == 0) {
      if (file)
        std::fprintf(file, "\n");
      // Every candidate was blocked and now waits in the queue, so no sorted part is left and the
      // next clock is tried.
      s->known = 0;
      continue;
    }
    sched_n_insns += place_chosen_insn(s);
  }

  if (q_size != 0)
    internal_error("schedule_block: q_size is not 0");
  if (!reload_completed)
    finish_sometimes_live(sometimes_max);
}

// Links the run into the chain: the notes taken out first, then the
// scheduled insns; the block's bounds follow.
void sched_run::relink_block(block_schedule *s) {
  int b = s->b;
  rtx prev_head = s->prev_head, next_tail = s->next_tail;
  // The run is stored last insn first and is turned round here.
  std::vector<rtx> run(note_list.begin(), note_list.end());
  run.insert(run.end(), s->rev.rbegin(), s->rev.rend());
  // Notes the rebuilt lives did not need are dropped.
  dead_notes = nullptr;
  rtx prev = prev_head;
  for (rtx x : run) {
    insn_previous(x) = prev;
    if (prev)
      insn_next(prev) = x;
    prev = x;
  }
  insn_next(prev) = next_tail;
  if (next_tail)
    insn_previous(next_tail) = prev;
  else
    set_last_insn(prev);
  // The block starts the function, so the chain's first insn changes as well. get_last_insn is
  // read only after the end of the chain has been updated above.
  if (prev_head == nullptr)
    set_new_first_and_last_insn(run.front(), get_last_insn());
  rtx head = s->head = run.front();
  rtx tail = s->tail = run.back();
  // Needs the new links, since it walks from head to tail through the chain.
  if (reload_completed)
    move_deaths_to_last_readers(head, tail);
  // If leading notes or labels were left out of the range, they still start the block and its
  // recorded head stays. The same goes for trailing notes and the end.
  if (s->head_was_first)
    basic_block_head[b] = head;
  if (s->tail_was_last)
    basic_block_end[b] = tail;
}

// Line-number notes in front of the insns whose line differs from the
// line before them.
void sched_run::restore_line_notes(const block_schedule *s) {
  int b = s->b;
  rtx line = nullptr;
  // Finds the line in force on entry to the block, so that its first insn gets no repeated note.
  for (rtx p = basic_block_head[b]; p; p = insn_previous(p))
    if (line_number_note_p(p)) {
      line = p;
      break;
    }
  int notes_added = 0;
  for (rtx p = basic_block_head[b]; p != insn_next(basic_block_end[b]); p = insn_next(p)) {
    if (line_number_note_p(p)) {
      line = p;
      continue;
    }
    if (get_code(p) == NOTE)
      continue;
    rtx n = line_note[insn_uid(p)];
    if (n == nullptr || n == line)
      continue;
    if (line == nullptr || note_line_or_kind(line) != note_line_or_kind(n) ||
        note_source_file(line) != note_source_file(n)) {
      line = n;
      if (line_note[insn_uid(n)] == n) {
        line_note[insn_uid(n)] = nullptr;
        rtx before = insn_previous(p);
        insn_previous(n) = before;
        insn_next(n) = p;
        if (before)
          insn_next(before) = n;
        else
          set_new_first_and_last_insn(n, get_last_insn());
        insn_previous(p) = n;
        if (p == basic_block_head[b])
          basic_block_head[b] = n;
      } else {
        emit_line_note_after(note_source_file(n), note_line_or_kind(n), insn_previous(p));
        notes_added++;
      }
    }
  }
  if (s->file && notes_added)
    std::fprintf(s->file, ";; added %d line-number notes\n", notes_added);
}

void sched_run::schedule_block(int b, FILE *file) {
  if (file)
    std::fprintf(file, ";;\t -- basic block number %d from %d to %d --\n", b,
                 insn_uid(basic_block_head[b]), insn_uid(basic_block_end[b]));

  block_schedule s{};
  s.b = b;
  s.file = file;
  s.maxreg = max_reg_num();
  clear_register_dependences(s.maxreg);
  clear_units();

  // The insns to schedule.
  if (!find_block_bounds(&s))
    return;

  // Their dependences.
  reset_dependence_state();
  s.n_insns = sched_analyze(s.head, s.tail);
  if (s.n_insns == 0) {
    free_pending_lists();
    return;
  }

  // Priorities, the first ready insns and the lives at the start.
  s.ready.v.reserve(static_cast<size_t>(s.n_insns + 1));
  // Comes before start_block_life, which needs the bounds but not the ready list. The sort below
  // needs the priorities set here.
  seed_ready_list(&s);
  start_block_life(&s);
  ready_list &ready = s.ready;
  if (ready.size() == 2)
    swap_sort(ready.data(), 2);
  else if (ready.size() > 2)
    sort_ready(ready.data(), ready.size(), 0);
  if (file)
    dump_initial_ready(&s);

  // The schedule, cycle by cycle.
  s.head_was_first = s.head == basic_block_head[b];
  s.tail_was_last = s.tail == basic_block_end[b];
  run_schedule(&s);

  // The new order, and its line notes.
  relink_block(&s);
  if (write_symbols != 0)
    restore_line_notes(&s);

  if (file)
    std::fprintf(file,
                 ";; total time = %d\n;; new basic block head = %d\n;; new basic block end = "
                 "%d\n\n",
                 s.clock, insn_uid(basic_block_head[b]), insn_uid(basic_block_end[b]));
  free_pending_lists();
}

// ---- Splitting before reload: moving the flow information -------------------------------

namespace {

// Returns the first register expression with exactly this number, searching from the last operand
// back. A wider register that merely covers the number does not match.
rtx regno_use_in(int regno, rtx x) {
  if (get_code(x) == REG && reg_number(x) == regno)
    return x;
  const char *fmt = get_rtx_format(get_code(x));
  for (int i = get_rtx_length(get_code(x)) - 1; i >= 0; i--) {
    if (fmt[i] == 'e' && xexp(x, i)) {
      if (rtx t = regno_use_in(regno, xexp(x, i)))
        return t;
    } else if (fmt[i] == 'E' && xvec(x, i)) {
      for (int j = xveclen(x, i) - 1; j >= 0; j--)
        if (rtx t = regno_use_in(regno, xvecexp(x, i, j)))
          return t;
    }
  }
  return nullptr;
}

rtx strip_dest(rtx dest) {
  while (get_code(dest) == ZERO_EXTRACT || get_code(dest) == SUBREG ||
         get_code(dest) == STRICT_LOW_PART || get_code(dest) == SIGN_EXTRACT)
    dest = xexp(dest, 0);
  return dest;
}

void add_note(rtx insn, int kind, rtx datum) {
  rtx note = gen_rtx(EXPR_LIST, VOIDmode, datum, insn_reg_note_list(insn));
  put_reg_note_kind(note, kind);
  insn_reg_note_list(insn) = note;
}

// Replaces the death of a value in several hard registers by notes on the last insn that mentions
// each part. If the new insns read registers 4 and 5 separately, each gets its own note.
void split_hard_reg_notes(rtx note, rtx first, rtx last) {
  rtx reg = xexp(note, 0);
  if (get_reg_note_kind(note) != REG_DEAD)
    internal_error("split_hard_reg_notes: note is not REG_DEAD");
  int regno = reg_number(reg);
  int end = regno + hard_reg_count_for_mode(regno, get_mode(reg));
  for (int i = regno; i < end; i++) {
    for (rtx insn = last;; insn = insn_previous(insn)) {
      if (real_insn_kind_p(insn)) {
        if (rtx r = regno_use_in(i, insn_pattern(insn))) {
          add_note(insn, REG_DEAD, r);
          // The expression found may cover several registers, which are then done. If register 4
          // was found in a two-register mode, the loop goes on from 6.
          i += hard_reg_count_for_mode(i, get_mode(r)) - 1;
          break;
        }
      }
      if (insn == first)
        break;
    }
  }
}

// Decides where a register written by one of the new insns dies. It looks from the end of the
// sequence back to insn for the last mention of the register.
void new_insn_dead_notes(rtx pat, rtx insn, rtx last, rtx orig_insn) {
  rtx dest = strip_dest(xexp(pat, 0));
  if (get_code(dest) != REG)
    return;
  for (rtx tem = last; tem != insn; tem = insn_previous(tem)) {
    if (!real_insn_kind_p(tem) || !reg_overlap_mentioned_p(dest, insn_pattern(tem)))
      continue;
    rtx set = single_set(tem);
    if (set == nullptr)
      continue;
    rtx tem_dest = strip_dest(set_dest(set));
    // This insn mentions the register but sets another one, so it reads the value and is its last
    // reader.
    if (!rtx_equal_p(tem_dest, dest)) {
      if (!find_regno_note(tem, REG_DEAD, reg_number(dest)) &&
          !find_regno_note(tem, REG_UNUSED, reg_number(dest)))
        add_note(tem, REG_DEAD, dest);
      return;
    }
    // The later insn reads the register and sets it again, which ends the first value without a
    // note. If it only sets the register, the search goes on further up.
    if (reg_overlap_mentioned_p(dest, set_src(set)))
      return;
  }
  // No later insn reads the value. That is fine for a clobbered scratch register; a set register
  // must be one that the original insn set too, because its value is then meant for code after the
  // sequence.
  if (get_code(pat) == CLOBBER) {
    add_note(insn, REG_UNUSED, dest);
    return;
  }
  rtx opat = insn_pattern(orig_insn);
  bool set_by_orig = false;
  if (get_code(opat) == SET)
    set_by_orig = reg_overlap_mentioned_p(dest, set_dest(opat));
  else if (get_code(opat) == PARALLEL)
    for (int i = 0; i < xveclen(opat, 0); i++) {
      rtx e = xvecexp(opat, 0, i);
      if (get_code(e) == SET && reg_overlap_mentioned_p(dest, set_dest(e)))
        set_by_orig = true;
    }
  if (!set_by_orig)
    internal_error("new_insn_dead_notes: set_by_orig is null");
}

// Keeps reg_n_sets in step with the insns, as birthing_insn_p relies on a count of exactly 1.
void update_n_sets(rtx x, int inc) {
  rtx dest = xexp(x, 0);
  while (get_code(dest) == STRICT_LOW_PART || get_code(dest) == SUBREG ||
         get_code(dest) == ZERO_EXTRACT || get_code(dest) == SIGN_EXTRACT)
    dest = xexp(dest, 0);
  if (get_code(dest) != REG)
    return;
  int regno = reg_number(dest);
  int n = regno < hard_register_count ? hard_reg_count_for_mode(regno, get_mode(dest)) : 1;
  for (int i = regno; i < regno + n; i++)
    reg_n_sets[i] = static_cast<int16_t>(reg_n_sets[i] + inc);
}

void update_n_sets_of(rtx pat, int inc) {
  if (get_code(pat) == SET || get_code(pat) == CLOBBER) {
    update_n_sets(pat, inc);
  } else if (get_code(pat) == PARALLEL) {
    for (int i = xveclen(pat, 0) - 1; i >= 0; i--) {
      rtx e = xvecexp(pat, 0, i);
      if (get_code(e) == SET || get_code(e) == CLOBBER)
        update_n_sets(e, inc);
    }
  }
}

// Moves the notes of a split insn to the insns from first to last that replace it, adds the deaths
// of the registers they pass between them, and corrects the set counts. The original insn must
// still have its pattern, so it may be turned into a note only afterwards.
void update_flow_info(rtx notes, rtx first, rtx last, rtx orig_insn) {
  rtx orig_set = single_set(orig_insn);
  rtx orig_dest = orig_set ? set_dest(orig_set) : nullptr;
  rtx next;
  for (rtx note = notes; note; note = next) {
    // Read first, because moving a note overwrites its link.
    next = xexp(note, 1);
    int kind = get_reg_note_kind(note);
    switch (kind) {
    case REG_DEAD:
    case REG_UNUSED: {
      rtx reg = xexp(note, 0);
      if (kind == REG_DEAD && get_code(reg) == REG && reg_number(reg) < hard_register_count &&
          hard_reg_count_for_mode(reg_number(reg), get_mode(reg)) > 1) {
        split_hard_reg_notes(note, first, last);
        break;
      }
      rtx insn;
      // The register dies at the last insn that mentions it, so the search starts from the end.
      for (insn = last;; insn = insn_previous(insn)) {
        if (real_insn_kind_p(insn) && reg_mentioned_p(reg, insn_pattern(insn))) {
          xexp(note, 1) = insn_reg_note_list(insn);
          insn_reg_note_list(insn) = note;
          // The original insn left the register unused, but this one reads it without setting it.
          // For the new sequence that is a death, unless one is already recorded.
          if (kind == REG_UNUSED && !reg_set_p(reg, insn) && !find_reg_note(insn, REG_DEAD, reg))
            put_reg_note_kind(note, REG_DEAD);
          break;
        }
        if (insn == first) {
          insn = nullptr;
          break;
        }
      }
      // An unused register may vanish in the split, and its note with it. A register that died
      // must still be read somewhere.
      if (insn == nullptr && kind == REG_DEAD)
        internal_error("update_flow_info: insn is null and kind is REG_DEAD");
      break;
    }
    case REG_WAS_0: {
      if (orig_dest == nullptr)
        internal_error("update_flow_info: orig_dest is null");
      rtx insn;
      for (insn = first;; insn = insn_next(insn)) {
        rtx s = real_insn_kind_p(insn) ? single_set(insn) : nullptr;
        if (s && set_dest(s) == orig_dest) {
          xexp(note, 1) = insn_reg_note_list(insn);
          insn_reg_note_list(insn) = note;
          break;
        }
        if (insn == last)
          internal_error("update_flow_info: insn is last");
      }
      break;
    }
    case REG_EQUAL:
    case REG_EQUIV:
    case REG_NO_CONFLICT: {
      if (orig_dest == nullptr) {
        if (kind == REG_NO_CONFLICT)
          internal_error("update_flow_info: kind is REG_NO_CONFLICT");
        break;
      }
      rtx insn;
      for (insn = last;; insn = insn_previous(insn)) {
        rtx s = real_insn_kind_p(insn) ? single_set(insn) : nullptr;
        if (s && set_dest(s) == orig_dest) {
          xexp(note, 1) = insn_reg_note_list(insn);
          insn_reg_note_list(insn) = note;
          break;
        }
        if (insn == first) {
          // An equality note may be lost when no insn sets the whole destination, but this kind
          // has to be kept.
          if (kind == REG_NO_CONFLICT)
            internal_error("update_flow_info: kind is REG_NO_CONFLICT");
          break;
        }
      }
      break;
    }
    case REG_LIBCALL: {
      xexp(note, 1) = insn_reg_note_list(first);
      insn_reg_note_list(first) = note;
      // The two ends of the sequence point to each other, so the partner must be made to name the
      // new insn.
      if (rtx ret = find_reg_note(xexp(note, 0), REG_RETVAL, nullptr))
        xexp(ret, 0) = first;
      break;
    }
    case REG_RETVAL: {
      xexp(note, 1) = insn_reg_note_list(last);
      insn_reg_note_list(last) = note;
      if (rtx lib = find_reg_note(xexp(note, 0), REG_LIBCALL, nullptr))
        xexp(lib, 0) = last;
      break;
    }
    case REG_NONNEG: {
      rtx insn;
      for (insn = last;; insn = insn_previous(insn)) {
        if (get_code(insn) == JUMP_INSN) {
          xexp(note, 1) = insn_reg_note_list(insn);
          insn_reg_note_list(insn) = note;
          break;
        }
        if (insn == first)
          internal_error("update_flow_info: insn is first");
      }
      break;
    }
    case REG_LABEL:
      // Several new insns may mention the label, and each gets a note of its own.
      for (rtx insn = first;; insn = insn_next(insn)) {
        if (real_insn_kind_p(insn) && reg_mentioned_p(xexp(note, 0), insn_pattern(insn)))
          add_note(insn, REG_LABEL, xexp(note, 0));
        if (insn == last)
          break;
      }
      break;
    default:
      internal_error("update_flow_info: unhandled kind");
    }
  }

  for (rtx insn = first; insn != last; insn = insn_next(insn)) {
    if (!real_insn_kind_p(insn))
      continue;
    rtx pat = insn_pattern(insn);
    if (get_code(pat) == SET || get_code(pat) == CLOBBER)
      new_insn_dead_notes(pat, insn, last, orig_insn);
    else if (get_code(pat) == PARALLEL)
      for (int i = 0; i < xveclen(pat, 0); i++) {
        rtx e = xvecexp(pat, 0, i);
        if (get_code(e) == SET || get_code(e) == CLOBBER)
          new_insn_dead_notes(e, insn, last, orig_insn);
      }
  }

  // Covers a register that the last insn overwrites without reading. If r = f(r) becomes t = r + 1
  // and r = t * 2, the old value of r dies in the first of them.
  if (rtx set = single_set(last)) {
    rtx dest = strip_dest(set_dest(set));
    if (get_code(dest) == REG && !reg_overlap_mentioned_p(dest, set_src(set)) && first != last) {
      for (rtx insn = insn_previous(last);; insn = insn_previous(insn)) {
        if (real_insn_kind_p(insn) && reg_mentioned_p(dest, insn_pattern(insn))) {
          rtx s = single_set(insn);
          if (s && set_dest(s) != set_dest(set)) {
            add_note(insn, REG_DEAD, dest);
            break;
          }
        }
        if (insn == first)
          break;
      }
    }
  }

  if (orig_dest && get_code(orig_dest) == REG) {
    bool found = false, piecewise = false;
    for (rtx insn = first;; insn = insn_next(insn)) {
      rtx s = real_insn_kind_p(insn) ? single_set(insn) : nullptr;
      if (s) {
        rtx d = set_dest(s);
        if (get_code(d) == REG && reg_number(d) == reg_number(orig_dest)) {
          found = true;
          break;
        }
        if (get_code(d) == SUBREG && subreg_reg(d) == orig_dest) {
          found = piecewise = true;
          break;
        }
      }
      if (insn == last)
        break;
    }
    if (!found)
      internal_error("update_flow_info: found is null");
    // The register is now set in pieces, and such a partial store does not end its life going
    // backward. Earlier death notes for it, up to the nearest label or jump, would cut that life
    // short, so they are removed.
    if (piecewise)
      for (rtx insn = first; insn && get_code(insn) != CODE_LABEL && get_code(insn) != JUMP_INSN;
           insn = insn_previous(insn))
        if (real_insn_kind_p(insn) && reg_mentioned_p(orig_dest, insn_pattern(insn)))
          if (rtx n = find_regno_note(insn, REG_DEAD, reg_number(orig_dest)))
            remove_note(insn, n);
  }

  // The original insn's sets are taken off and those of each new insn added: a constant load split
  // into two sets of one register goes from 1 to 0 and then to 2.
  update_n_sets_of(insn_pattern(orig_insn), -1);
  for (rtx insn = first;; insn = insn_next(insn)) {
    if (real_insn_kind_p(insn))
      update_n_sets_of(insn_pattern(insn), 1);
    if (insn == last)
      break;
  }
}

// Splits insns before reload and deletes no-op moves after it. The next insn is read before any
// change, so insns made by a split are not visited again.
void split_block_insns(int b) {
  rtx next;
  for (rtx insn = basic_block_head[b];; insn = next) {
    next = insn_next(insn);
    if (get_code(insn) != INSN) {
      if (insn == basic_block_end[b])
        break;
      continue;
    }
    rtx set = single_set(insn);
    if (set && rtx_equal_p(set_src(set), set_dest(set))) {
      if (insn == basic_block_end[b])
        break;
      if (reload_completed) {
        put_code(insn, NOTE);
        note_line_or_kind(insn) = NOTE_INSN_DELETED;
        note_source_file(insn) = nullptr;
      }
      continue;
    }
    if (!reload_completed) {
      // The element before insn is remembered because it is still in place after the split; the
      // first new insn follows it.
      rtx first = insn_previous(insn);
      rtx notes = insn_reg_note_list(insn);
      rtx last = try_split(insn_pattern(insn), insn, 1);
      if (last != insn) {
        first = insn_next(first);
        update_flow_info(notes, first, last, insn);
        // Done only now, since update_flow_info still reads the pattern. The bounds of the block
        // move to the new insns when the old one was at either end.
        put_code(insn, NOTE);
        note_source_file(insn) = nullptr;
        note_line_or_kind(insn) = NOTE_INSN_DELETED;
        if (insn == basic_block_head[b])
          basic_block_head[b] = first;
        if (insn == basic_block_end[b]) {
          basic_block_end[b] = last;
          break;
        }
      }
    }
    if (insn == basic_block_end[b])
      break;
  }
}

} // namespace

void sched_run::schedule_function(FILE *dump_file) {
  if (n_basic_blocks == 0)
    return;

  // Stands for the next call while dependences are gathered. Its fields are cleared so that its
  // lists start empty.
  sched_before_next_call = rtx_alloc(INSN);
  for (int i = 0; i < get_rtx_length(INSN); i++)
    sched_before_next_call->fld[i].rt_rtx = nullptr;
  if (!reload_completed || !flag_schedule_insns)
    empty_free_lists();

  // Insns split off and notes made during the pass get new uids, which index these tables without
  // a check. The tables are therefore four times the count at the start, and uids must stay below
  // that.
  size_t max_uid = static_cast<size_t>(get_max_uid()) + 1;
  size_t table = 4 * max_uid;
  insn_luid.assign(table, 0);
  insn_priority.assign(table, 0);
  insn_tick.assign(table, 0);
  insn_costs.assign(table, 0);
  insn_units.assign(table, 0);
  insn_blockage.assign(table, 0);
  insn_ref_count.assign(table, 0);

  // These tables serve only the life information, so after reload they stay empty and the code
  // that reads them is skipped.
  if (!reload_completed) {
    sched_reg_n_calls_crossed.assign(max_regno, 0);
    sched_reg_live_length.assign(max_regno, 0);
    bb_live_regs.assign(regset_size, 0);
    old_live_regs.assign(regset_size, 0);
    live_word_listed.assign(regset_size, 0);
    live_words.clear();
    regs_sometimes_live.assign(max_regno, sometimes_live_entry{});
    sometimes_index.assign(max_regno, -1);
    sometimes_max = 0;
    init_alias_analysis();
  } else if (!flag_schedule_insns) {
    init_alias_analysis();
  }

  // Finds for each block the line note in force at its start, before scheduling takes notes out of
  // the chain.
  if (write_symbols != 0) {
    line_note.assign(table, nullptr);
    line_note_head.assign(n_basic_blocks, nullptr);
    for (int b = 0; b < n_basic_blocks; b++)
      for (rtx line = basic_block_head[b]; line; line = insn_previous(line))
        if (line_number_note_p(line)) {
          line_note_head[b] = line;
          break;
        }
  }

  // Gives the last block an element to follow it, unless it has one already and ends in a note, a
  // label, or a jump before a barrier.
  rtx last_end = basic_block_end[n_basic_blocks - 1];
  if (insn_next(last_end) == nullptr ||
      (get_code(last_end) != NOTE && get_code(last_end) != CODE_LABEL &&
       (get_code(last_end) != JUMP_INSN || get_code(insn_next(last_end)) != BARRIER)))
    emit_note_after(NOTE_INSN_DELETED, last_end);

  for (int b = 0; b < n_basic_blocks; b++) {
    note_list.clear();
    // Splitting can move the bounds of the block, so it must come before schedule_block reads
    // them.
    split_block_insns(b);
    schedule_block(b, dump_file);
  }

  if (reload_completed)
    reposition_prologue_and_epilogue_notes(get_insns());

  if (write_symbols != 0) {
    rtx line = nullptr;
    int active = 0, deleted = 0;
    for (rtx insn = get_last_insn(); insn; insn = insn_previous(insn)) {
      if (line_number_note_p(insn)) {
        if (active == 0) {
          note_line_or_kind(insn) = NOTE_INSN_DELETED;
          note_source_file(insn) = nullptr;
          deleted++;
        } else if (line && note_line_or_kind(line) == note_line_or_kind(insn) &&
                   note_source_file(line) == note_source_file(insn)) {
          note_line_or_kind(line) = NOTE_INSN_DELETED;
          note_source_file(line) = nullptr;
          deleted++;
          line = insn;
        } else {
          line = insn;
        }
        // Starts a new count for the insns in front of this note. Deleted notes and bare uses and
        // clobbers do not count as active.
        active = 0;
      } else if (!((get_code(insn) == NOTE && note_line_or_kind(insn) == NOTE_INSN_DELETED) ||
                   (get_code(insn) == INSN && (get_code(insn_pattern(insn)) == USE ||
                                               get_code(insn_pattern(insn)) == CLOBBER)))) {
        active++;
      }
    }
    if (dump_file && deleted)
      std::fprintf(dump_file, ";; deleted %d line-number notes\n", deleted);
  }

  if (!reload_completed) {
    for (int regno = 0; regno < max_regno; regno++) {
      // A total of zero means that no life was recorded for the register in this pass, so its
      // earlier figures stand.
      if (sched_reg_live_length[regno] == 0)
        continue;
      if (dump_file) {
        if (reg_live_length[regno] > sched_reg_live_length[regno])
          std::fprintf(dump_file, ";; register %d life shortened from %d to %d\n", regno,
                       reg_live_length[regno], sched_reg_live_length[regno]);
        else if (reg_live_length[regno] < sched_reg_live_length[regno] &&
                 reg_live_length[regno] >= 0)
          std::fprintf(dump_file, ";; register %d life extended from %d to %d\n", regno,
                       reg_live_length[regno], sched_reg_live_length[regno]);
        if (reg_n_calls_crossed[regno] == 0 && sched_reg_n_calls_crossed[regno] != 0)
          std::fprintf(dump_file, ";; register %d now crosses calls\n", regno);
        else if (reg_n_calls_crossed[regno] != 0 && sched_reg_n_calls_crossed[regno] == 0 &&
                 reg_basic_block[regno] != -2)
          std::fprintf(dump_file, ";; register %d no longer crosses calls\n", regno);
      }
      // A negative length is a mark and not a count, so it is kept.
      if (reg_live_length[regno] >= 0)
        reg_live_length[regno] = sched_reg_live_length[regno];
      // A new count of zero is not written for a register whose block entry is -2; its earlier
      // count stays.
      if (sched_reg_n_calls_crossed[regno] != 0 || reg_basic_block[regno] != -2)
        reg_n_calls_crossed[regno] = sched_reg_n_calls_crossed[regno];
    }
  }
}

} // namespace sched

void schedule_insns(FILE *dump_file) {
  // The tables go away with this object on return. The results of the pass are the reordered chain
  // with its notes, the block bounds and the register figures.
  sched::sched_run run;
  run.schedule_function(dump_file);
}
