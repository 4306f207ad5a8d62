// Dependences between the insns of one basic block: every insn gets a link
// to each earlier insn it must stay behind (data, anti and output
// dependences through registers and memory, calls, volatile insns and loop
// boundaries).

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "internal-error.h"
#include "regalloc/flow.h"
#include "regalloc/regclass.h"
#include "regalloc/reload.h"
#include "rtl/alias.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "base/state-reset.h"
#include "sched/sched-internal.h"

namespace sched {

namespace {

// The free lists of insn_list and expr_list cells taken back from the
// memory lists.  They outlive one pass: the second scheduling pass over a
// function reuses the cells the first gave back.
rtx unused_insn_list, unused_expr_list;

// Both lists belong to function scope, so cells pass from one scheduling pass to the next within a
// function but are dropped when the function state is reset.
state_reset_registration reset_free_lists(state_scope::function, empty_free_lists, "sched");

} // namespace

// Only the two heads are cleared. The cells are neither walked nor freed here, so nothing may
// expect to get them back afterwards.
void empty_free_lists() {
  unused_insn_list = unused_expr_list = nullptr;
}

// Remembers that the block gave regno an entry of its own in reg_last_uses or reg_last_sets, which
// lets clear_register_dependences and depend_on_all_regs visit the recorded registers instead of
// the whole range. The reg_recorded flag keeps a register from entering recorded_regs twice. A
// number past the table sets all_regs_recorded, and both methods then fall back to full loops.
void sched_run::note_recorded(int regno) {
  if (static_cast<size_t>(regno) >= reg_recorded.size()) {
    // State set up by hand, not by clear_register_dependences.
    all_regs_recorded = true;
    return;
  }
  if (!reg_recorded[regno]) {
    reg_recorded[regno] = 1;
    recorded_regs.push_back(regno);
  }
}

// Queues a register that the insn under analysis sets. The bitmap filters duplicates and
// pending_regs keeps a list to drain. The bound is the bitmap's capacity, not the register count:
// with 100 registers there are 4 words, so 100 to 127 still pass here and are dropped later by the
// maxreg test in sched_analyze_insn.
void sched_run::add_pending_set(int regno) {
  if (static_cast<size_t>(regno) >= reg_pending_sets.size() * 32)
    return;
  if (!regno_reg_set_p(regno, reg_pending_sets.data())) {
    set_regno_reg_set(reg_pending_sets.data(), regno);
    pending_regs.push_back(regno);
  }
}

void sched_run::clear_register_dependences(int maxreg) {
  // A full rebuild is needed when the register count changed or when recorded_regs is not a
  // complete list of the touched entries. Otherwise resetting the listed registers is enough, and
  // the cost follows the block, not the function.
  if (all_regs_recorded || reg_last_uses.size() != static_cast<size_t>(maxreg)) {
    reg_last_uses.assign(maxreg, nullptr);
    reg_last_sets.assign(maxreg, nullptr);
    reg_recorded.assign(maxreg, 0);
    recorded_regs.clear();
    all_regs_recorded = false;
  } else {
    for (int r : recorded_regs) {
      reg_last_uses[r] = nullptr;
      reg_last_sets[r] = nullptr;
      reg_recorded[r] = 0;
    }
    recorded_regs.clear();
  }
  // Rounds up to whole 32-bit words: 32 registers need 1 word, 33 need 2. sched_analyze_insn
  // clears the bits it drains, so an unchanged size with an empty pending_regs means the bitmap is
  // already zero.
  size_t words = (maxreg + 31) / 32;
  if (reg_pending_sets.size() != words || !pending_regs.empty()) {
    reg_pending_sets.assign(words, 0);
    pending_regs.clear();
  }
  reg_pending_sets_all = 0;
  all_sets_insn = nullptr;
}
// Linear search by pointer identity. It returns the list cell, not the insn, and nullptr for an
// empty list or no match.
rtx find_insn_list(rtx insn, rtx list) {
  for (; list; list = xexp(list, 1))
    if (xexp(list, 0) == insn)
      return list;
  return nullptr;
}

// Finds the link to elem among the dependences of sched_before_next_call through a map instead of
// a scan. The list head serves as the validity check: a head other than the remembered one, for
// example after sched_analyze empties the list, makes the map be rebuilt. A change that leaves the
// head in place goes unnoticed, so whoever makes one must drop the index, as remove_dependence
// does.
rtx sched_run::before_call_link(rtx elem) {
  rtx head = insn_dependence_links(sched_before_next_call);
  if (head != before_call_head) {
    before_call_links.clear();
    for (rtx link = head; link; link = xexp(link, 1))
      before_call_links.emplace(xexp(link, 0), link);
    before_call_head = head;
  }
  auto known = before_call_links.find(elem);
  return known == before_call_links.end() ? nullptr : known->second;
}

namespace {

// The insn that stands for ELEM when INSN depends on it: the last insn of
// the group ELEM starts, nullptr when INSN is that insn or ELEM itself.
rtx dependence_target(rtx insn, rtx elem) {
  if (insn == elem)
    return nullptr;
  rtx next = insn_next(elem);
  // A set group flag ties an insn to the one before it. If A is followed by flagged U1 and U2, a
  // dependence on A becomes one on U2, so the dependent insn cannot land inside the group. A label
  // ends the walk whatever its flag says.
  if (next && insn_sched_group(next) && get_code(next) != CODE_LABEL) {
    while (insn_next(next) && insn_sched_group(insn_next(next)) &&
           get_code(insn_next(next)) != CODE_LABEL)
      next = insn_next(next);
    if (insn == next)
      return nullptr;
    elem = next;
  }
  return elem;
}

// Adds the link at the head of the list without looking for an existing one, so callers must
// search first to keep one link per insn. The head changes with each push, which matters to
// before_call_link.
rtx push_dependence_link(rtx insn, rtx elem, int dep_type) {
  rtx link = rtx_alloc(INSN_LIST);
  put_reg_note_kind(link, dep_type);
  xexp(link, 0) = elem;
  xexp(link, 1) = insn_dependence_links(insn);
  insn_dependence_links(insn) = link;
  return link;
}

// A smaller kind is the stronger one, and 0 stands for a data dependence. An anti link thus turns
// into a data link when a data dependence on the same insn shows up later, and a data link is not
// weakened by a later anti one.
void strengthen(rtx link, int dep_type) {
  if (dep_type < get_reg_note_kind(link))
    put_reg_note_kind(link, dep_type);
}

} // namespace

// Records that insn must stay behind elem, or behind the last insn of elem's group. A repeated
// pair lowers the kind of the existing link instead of adding a second. Dependences of an insn on
// itself vanish in dependence_target.
void sched_run::add_dependence(rtx insn, rtx elem, int dep_type) {
  elem = dependence_target(insn, elem);
  if (elem == nullptr)
    return;
  if (insn == sched_before_next_call) {
    if (rtx link = before_call_link(elem)) {
      strengthen(link, dep_type);
      return;
    }
    // The new link enters the map and the new head is remembered at once. Without the second step
    // the next lookup would see a changed head and rebuild the whole index.
    before_call_links.emplace(elem, push_dependence_link(insn, elem, dep_type));
    before_call_head = insn_dependence_links(insn);
    return;
  }
  for (rtx link = insn_dependence_links(insn); link; link = xexp(link, 1))
    if (xexp(link, 0) == elem) {
      strengthen(link, dep_type);
      return;
    }
  push_dependence_link(insn, elem, dep_type);
}

// Does the work of add_dependence for many links on one insn, with a map in place of the scan per
// link. The map is built at the first indexed add, so links pushed before that moment are
// included, while links pushed past the batch afterwards would be missed and could be duplicated.
void dependence_batch::add_indexed(rtx elem, int dep_type) {
  if (!indexed) {
    // Only this batch grows the list while it lives, so an index of the
    // list as it stands now stays exact.
    for (rtx link = insn_dependence_links(insn); link; link = xexp(link, 1))
      links.emplace(xexp(link, 0), link);
    indexed = true;
  }
  elem = dependence_target(insn, elem);
  if (elem == nullptr)
    return;
  auto known = links.find(elem);
  if (known != links.end()) {
    strengthen(known->second, dep_type);
    return;
  }
  links.emplace(elem, push_dependence_link(insn, elem, dep_type));
}

void sched_run::remove_dependence(rtx insn, rtx elem) {
  if (insn == sched_before_next_call) {
    // Unlinking a cell from the middle leaves the head unchanged, so before_call_link could not
    // tell that its map is stale. Clearing both forces a rebuild from the remaining list.
    before_call_links.clear();
    before_call_head = nullptr;
  }
  rtx prev = nullptr;
  bool found = false;
  for (rtx link = insn_dependence_links(insn); link; link = xexp(link, 1)) {
    if (xexp(link, 0) == elem) {
      if (prev)
        xexp(prev, 1) = xexp(link, 1);
      else
        insn_dependence_links(insn) = xexp(link, 1);
      found = true;
    } else {
      // prev moves on only over links that stay, so two matching links in a row are both unlinked
      // from the same predecessor.
      prev = link;
    }
  }
  if (!found)
    internal_error("remove_dependence: found is null");
}

namespace {

bool regno_call_clobbered_p(int r) {
  // The range test comes first because both arrays are indexed by hard register, and pseudos reach
  // this function's callers with larger numbers.
  return r < hard_register_count && (call_used_regs[r] || global_regs[r]);
}

// Gives the MEM a pseudo is known to equal, or nullptr. Before reload the pseudo may still be
// replaced by that memory, so callers also analyze the address as a read, which keeps the insn
// behind the setters of the address registers. After reload the question no longer arises.
rtx known_equiv_mem(int regno) {
  if (reload_completed || reg_known_equiv_p == nullptr || regno >= reg_known_value_size ||
      !reg_known_equiv_p[regno])
    return nullptr;
  rtx v = reg_known_value[regno];
  return v && get_code(v) == MEM ? v : nullptr;
}

int pseudo_calls_crossed(int regno) {
  // Without a count the answer is 1. Callers test for 0, so an unknown pseudo gets none of the
  // dependences that hold call-free pseudos between two calls.
  return reg_n_calls_crossed && regno < max_regno ? reg_n_calls_crossed[regno] : 1;
}

} // namespace

// The insn orders every register: anti on every recorded use, data on every
// last setter, register by register.  Only the registers the block recorded
// have uses or setters of their own; every other one has at most the insn
// that last set them all, whose dependence the first of them adds (later
// ones would find it there).  So those registers are visited in order, with
// that first one, and the others not at all.
void sched_run::depend_on_all_regs(rtx insn) {
  int maxreg = max_reg_num();
  dependence_batch deps{*this, insn};
  auto depend_on = [&](int i) {
    for (rtx u = reg_last_uses[i]; u; u = xexp(u, 1))
      deps.add(xexp(u, 0), REG_DEP_ANTI);
    // The uses can be forgotten because insn now stands behind them and becomes the register's
    // setter, so later insns reach them through insn.
    reg_last_uses[i] = nullptr;
    if (rtx set = last_set(i))
      deps.add(set, 0);
  };
  if (all_regs_recorded || static_cast<size_t>(maxreg) > reg_last_uses.size()) {
    for (int i = 0; i < maxreg; i++)
      depend_on(i);
  } else {
    std::vector<int> regs;
    regs.reserve(recorded_regs.size() + 1);
    for (int r : recorded_regs)
      if (r < maxreg)
        regs.push_back(r);
    if (all_sets_insn) {
      int first = 0;
      // Looks for the lowest register whose setter is still all_sets_insn, skipping those recorded
      // and set since. If 0 and 1 were both set after it and 2 is untouched, first is 2 and joins
      // the list. If the register found is already recorded, it is in regs and brings in the
      // dependence itself.
      while (first < maxreg && static_cast<size_t>(first) < set_stamp.size() &&
             set_stamp[first] == all_sets_stamp && reg_recorded[first])
        first++;
      if (first < maxreg && !reg_recorded[first])
        regs.push_back(first);
    }
    // recorded_regs is in order of first recording. Links are pushed at the head, so sorting is
    // what gives the same link order as the full loop above.
    std::sort(regs.begin(), regs.end());
    for (int i : regs)
      depend_on(i);
  }
  // The new setter is only announced here. sched_analyze_insn puts it into effect after the insn's
  // own operands are analyzed, so those still see the earlier setters.
  reg_pending_sets_all = 1;
}

// Pushes one cell on each of two parallel lists, so the nth insn always pairs with the nth mem.
// Code that walks or shortens one list must do the same to the other. Each kind of cell has its
// own free list because a reused cell keeps its rtx code.
void sched_run::add_insn_mem_dependence(rtx *insn_list, rtx *mem_list, rtx insn, rtx mem) {
  rtx link;
  if (unused_insn_list) {
    link = unused_insn_list;
    unused_insn_list = xexp(link, 1);
  } else {
    link = rtx_alloc(INSN_LIST);
  }
  xexp(link, 0) = insn;
  xexp(link, 1) = *insn_list;
  *insn_list = link;

  if (unused_expr_list) {
    link = unused_expr_list;
    unused_expr_list = xexp(link, 1);
  } else {
    link = rtx_alloc(EXPR_LIST);
  }
  xexp(link, 0) = mem;
  xexp(link, 1) = *mem_list;
  *mem_list = link;
  pending_lists_length++;
}

// Turns insn into a memory barrier: it goes behind the pending reads and writes, the lists are
// emptied, and later memory references depend on this one insn instead of on the flushed ones.
void sched_run::flush_pending_lists(rtx insn) {
  while (pending_read_insns) {
    add_dependence(insn, xexp(pending_read_insns, 0), REG_DEP_ANTI);
    // The cell is saved and the list advanced before the cell's next pointer is overwritten to put
    // it on the free list. Reversing this would continue the walk into the free list.
    rtx link = pending_read_insns;
    pending_read_insns = xexp(pending_read_insns, 1);
    xexp(link, 1) = unused_insn_list;
    unused_insn_list = link;
    link = pending_read_mems;
    pending_read_mems = xexp(pending_read_mems, 1);
    xexp(link, 1) = unused_expr_list;
    unused_expr_list = link;
  }
  while (pending_write_insns) {
    add_dependence(insn, xexp(pending_write_insns, 0), REG_DEP_ANTI);
    rtx link = pending_write_insns;
    pending_write_insns = xexp(pending_write_insns, 1);
    xexp(link, 1) = unused_insn_list;
    unused_insn_list = link;
    link = pending_write_mems;
    pending_write_mems = xexp(pending_write_mems, 1);
    xexp(link, 1) = unused_expr_list;
    unused_expr_list = link;
  }
  pending_lists_length = 0;
  // Links this barrier to the previous one. With no reference pending between the two, nothing
  // else here would order them.
  if (last_pending_memory_flush)
    add_dependence(insn, last_pending_memory_flush, REG_DEP_ANTI);
  last_pending_memory_flush = insn;
}

// Returns the cells of the four pending lists without adding dependences, unlike
// flush_pending_lists. Each list is spliced whole in front of its free list, so the walk is needed
// just to find the tail.
void sched_run::free_pending_lists() {
  auto give_back = [](rtx &list, rtx &free_list) {
    if (list == nullptr)
      return;
    rtx last = list;
    while (xexp(last, 1))
      last = xexp(last, 1);
    xexp(last, 1) = free_list;
    free_list = list;
    list = nullptr;
  };
  give_back(pending_read_insns, unused_insn_list);
  give_back(pending_write_insns, unused_insn_list);
  give_back(pending_read_mems, unused_expr_list);
  give_back(pending_write_mems, unused_expr_list);
}

// Handles what x writes, where operand 0 is the destination: a SET, a CLOBBER or an auto-increment
// address. New setters are queued by add_pending_set rather than stored in reg_last_sets, so reads
// in the same insn still depend on the earlier setter.
void sched_run::sched_analyze_1(rtx x, rtx insn) {
  rtx dest = xexp(x, 0);
  if (dest == nullptr)
    return;
  while (get_code(dest) == STRICT_LOW_PART || get_code(dest) == SUBREG ||
         get_code(dest) == ZERO_EXTRACT || get_code(dest) == SIGN_EXTRACT) {
    // Operands 1 and 2 of a bit-field destination are values the insn reads to locate the field,
    // so they count as uses although they sit on the written side.
    if (get_code(dest) == ZERO_EXTRACT || get_code(dest) == SIGN_EXTRACT) {
      sched_analyze_2(xexp(dest, 1), insn);
      sched_analyze_2(xexp(dest, 2), insn);
    }
    dest = xexp(dest, 0);
  }

  if (get_code(dest) == REG) {
    int regno = reg_number(dest);
    if (regno < hard_register_count) {
      int i = hard_reg_count_for_mode(regno, get_mode(dest));
      dependence_batch deps{*this, insn};
      // A value wider than one hard register touches several. A two-register value at 4 visits 5
      // and then 4, and each has its own uses and setter.
      while (--i >= 0) {
        int r = regno + i;
        for (rtx u = reg_last_uses[r]; u; u = xexp(u, 1))
          deps.add(xexp(u, 0), REG_DEP_ANTI);
        reg_last_uses[r] = nullptr;
        if (rtx set = last_set(r))
          deps.add(set, REG_DEP_OUTPUT);
        add_pending_set(r);
        if (regno_call_clobbered_p(r) && last_function_call)
          deps.add(last_function_call, REG_DEP_ANTI);
      }
    } else {
      {
        // The inner block ends the batch before the code below adds links to the same insn
        // directly, which the batch's index would not see.
        dependence_batch deps{*this, insn};
        for (rtx u = reg_last_uses[regno]; u; u = xexp(u, 1))
          deps.add(xexp(u, 0), REG_DEP_ANTI);
        if (rtx set = last_set(regno))
          deps.add(set, REG_DEP_OUTPUT);
      }
      reg_last_uses[regno] = nullptr;
      add_pending_set(regno);
      if (rtx mem = known_equiv_mem(regno))
        sched_analyze_2(mem_address(mem), insn);
      // A pseudo that crosses no call must not have its set moved above the last call. Its uses
      // are held before the next call by sched_analyze_2, and together the two keep its life
      // between the calls.
      if (pseudo_calls_crossed(regno) == 0 && last_function_call)
        add_dependence(insn, last_function_call, REG_DEP_ANTI);
    }
  } else if (get_code(dest) == MEM) {
    // Limits the pairwise alias tests. Once 33 references are pending, the store becomes a barrier
    // instead of joining the write list, and later references find it through
    // last_pending_memory_flush. Reads do not check the count, so the lists can grow past 33 until
    // the next store.
    if (pending_lists_length > 32) {
      flush_pending_lists(insn);
    } else {
      rtx pi = pending_read_insns, pm = pending_read_mems;
      for (; pi; pi = xexp(pi, 1), pm = xexp(pm, 1))
        if (!find_insn_list(xexp(pi, 0), insn_dependence_links(insn)) &&
            anti_dependence(xexp(pm, 0), dest))
          add_dependence(insn, xexp(pi, 0), REG_DEP_ANTI);
      pi = pending_write_insns;
      pm = pending_write_mems;
      for (; pi; pi = xexp(pi, 1), pm = xexp(pm, 1))
        if (!find_insn_list(xexp(pi, 0), insn_dependence_links(insn)) &&
            output_dependence(xexp(pm, 0), dest))
          add_dependence(insn, xexp(pi, 0), REG_DEP_OUTPUT);
      if (last_pending_memory_flush)
        add_dependence(insn, last_pending_memory_flush, REG_DEP_ANTI);
      add_insn_mem_dependence(&pending_write_insns, &pending_write_mems, insn, dest);
    }
    // Storing to memory still reads the registers that form the address.
    sched_analyze_2(mem_address(dest), insn);
  }

  if (get_code(x) == SET)
    sched_analyze_2(set_src(x), insn);
}

// Handles what x reads, recursively. Registers and memory get their dependences here, barriers
// order the whole register set and memory, and other codes are walked by their operand format.
void sched_run::sched_analyze_2(rtx x, rtx insn) {
  if (x == nullptr)
    return;
  rtx_code code = get_code(x);
  switch (code) {
  case CONST_INT:
  case CONST_DOUBLE:
  case SYMBOL_REF:
  case CONST:
  case LABEL_REF:
    return;
  case REG: {
    int regno = reg_number(x);
    if (regno < hard_register_count) {
      int i = hard_reg_count_for_mode(regno, get_mode(x));
      while (--i >= 0) {
        int r = regno + i;
        // The use is kept so that a later setter can go behind it. An insn reading a register
        // twice is listed twice, which does no harm because adding a dependence merges repeats.
        reg_last_uses[r] = gen_rtx(INSN_LIST, VOIDmode, insn, reg_last_uses[r]);
        note_recorded(r);
        if (rtx set = last_set(r))
          add_dependence(insn, set, 0);
        if (regno_call_clobbered_p(r) && last_function_call)
          add_dependence(insn, last_function_call, REG_DEP_ANTI);
      }
    } else {
      reg_last_uses[regno] = gen_rtx(INSN_LIST, VOIDmode, insn, reg_last_uses[regno]);
      note_recorded(regno);
      if (rtx set = last_set(regno))
        add_dependence(insn, set, 0);
      if (rtx mem = known_equiv_mem(regno))
        sched_analyze_2(mem_address(mem), insn);
      if (pseudo_calls_crossed(regno) == 0)
        add_dependence(sched_before_next_call, insn, REG_DEP_ANTI);
    }
    return;
  }
  case MEM: {
    rtx pi = pending_read_insns, pm = pending_read_mems;
    for (; pi; pi = xexp(pi, 1), pm = xexp(pm, 1))
      if (!find_insn_list(xexp(pi, 0), insn_dependence_links(insn)) &&
          read_dependence(xexp(pm, 0), x))
        add_dependence(insn, xexp(pi, 0), REG_DEP_ANTI);
    pi = pending_write_insns;
    pm = pending_write_mems;
    for (; pi; pi = xexp(pi, 1), pm = xexp(pm, 1))
      if (!find_insn_list(xexp(pi, 0), insn_dependence_links(insn)) &&
          true_dependence(xexp(pm, 0), x))
        add_dependence(insn, xexp(pi, 0), 0);
    if (last_pending_memory_flush)
      add_dependence(insn, last_pending_memory_flush, REG_DEP_ANTI);
    // The reference is listed after the scans. If the insn has a second memory operand, the scan
    // may meet the insn itself, and dependence_target discards that pair.
    add_insn_mem_dependence(&pending_read_insns, &pending_read_mems, insn, x);
    sched_analyze_2(mem_address(x), insn);
    return;
  }
  case ASM_OPERANDS:
  case ASM_INPUT:
  case UNSPEC_VOLATILE:
  case TRAP_IF:
    // A volatile asm, and the other three codes in any form, act as a barrier for registers and
    // memory alike. A plain asm is ordered just by its operands.
    if (code != ASM_OPERANDS || asm_volatile(x)) {
      depend_on_all_regs(insn);
      flush_pending_lists(insn);
    }
    // Only the input vector is walked. Falling through to the generic walk would reach the
    // ASM_INPUT rtxes that hold the constraints and take each for a barrier.
    if (code == ASM_OPERANDS) {
      for (int j = 0; j < rtvec_count(asm_operands_input_vec(x)); j++)
        sched_analyze_2(rtvec_elem(asm_operands_input_vec(x), j), insn);
      return;
    }
    break;
  case PRE_DEC:
  case POST_DEC:
  case PRE_INC:
  case POST_INC:
    // The address register is read and then written. The read gives a data link to the old setter,
    // and the write finds that link and leaves it at 0 instead of making it an output dependence.
    sched_analyze_2(xexp(x, 0), insn);
    sched_analyze_1(x, insn);
    return;
  default:
    break;
  }

  const char *fmt = get_rtx_format(code);
  for (int i = get_rtx_length(code) - 1; i >= 0; i--) {
    if (fmt[i] == 'e')
      sched_analyze_2(xexp(x, i), insn);
    else if (fmt[i] == 'E' && xvec(x, i))
      for (int j = 0; j < xveclen(x, i); j++)
        sched_analyze_2(xvecexp(x, i, j), insn);
  }
}

void sched_run::sched_analyze_insn(rtx x, rtx insn, rtx loop_notes) {
  rtx_code code = get_code(x);
  if (code == SET || code == CLOBBER) {
    sched_analyze_1(x, insn);
  } else if (code == PARALLEL) {
    for (int i = xveclen(x, 0) - 1; i >= 0; i--) {
      rtx e = xvecexp(x, 0, i);
      if (get_code(e) == SET || get_code(e) == CLOBBER)
        sched_analyze_1(e, insn);
      else
        sched_analyze_2(e, insn);
    }
  } else {
    sched_analyze_2(x, insn);
  }

  // Registers a call uses or clobbers outside its pattern are on this list. Clobbers count as
  // writes and the other entries as reads.
  if (get_code(insn) == CALL_INSN) {
    for (rtx link = insn_call_usage_list(insn); link; link = xexp(link, 1)) {
      rtx u = xexp(link, 0);
      if (get_code(u) == CLOBBER)
        sched_analyze_1(u, insn);
      else
        sched_analyze_2(u, insn);
    }
  }

  // Loop boundaries collected by sched_analyze make this insn a barrier, so code does not cross
  // the loop edge. The notes are then spliced in front of the insn's own, so they travel with it.
  if (loop_notes) {
    depend_on_all_regs(insn);
    flush_pending_lists(insn);
    rtx link = loop_notes;
    while (xexp(link, 1))
      link = xexp(link, 1);
    xexp(link, 1) = insn_reg_note_list(insn);
    insn_reg_note_list(insn) = loop_notes;
  }

  // After reload a register named in a REG_DEAD note counts as read, so a later set of it cannot
  // move above this insn. The REG test also skips the loop and setjmp notes, which have the same
  // kind but hold an integer.
  if (reload_completed)
    for (rtx note = insn_reg_note_list(insn); note; note = xexp(note, 1))
      if (get_reg_note_kind(note) == REG_DEAD && xexp(note, 0) && get_code(xexp(note, 0)) == REG)
        sched_analyze_2(xexp(note, 0), insn);

  int maxreg = max_reg_num();
  // The queued sets take effect now that the operands have been analyzed. The stamp marks a setter
  // as newer than all_sets_insn.
  for (int r : pending_regs) {
    if (r < maxreg) {
      reg_last_sets[r] = insn;
      if (static_cast<size_t>(r) < set_stamp.size())
        set_stamp[r] = all_sets_stamp;
      note_recorded(r);
    }
    clear_regno_reg_set(reg_pending_sets.data(), r);
  }
  pending_regs.clear();
  if (reg_pending_sets_all) {
    // Every register's setter is now insn, but for those set after it.
    all_sets_insn = insn;
    // A new stamp outdates the setter entries of all registers at once, without a loop. If it goes
    // from 4 to 5, entries added by the resize get 4 and so do not count as set since.
    all_sets_stamp++;
    if (set_stamp.size() < reg_last_sets.size())
      set_stamp.resize(reg_last_sets.size(), all_sets_stamp - 1);
    reg_pending_sets_all = 0;
  }

  if (get_code(insn) == CALL_INSN || get_code(insn) == JUMP_INSN) {
    rtx dep_insn = insn;
    rtx prev = insn_previous(dep_insn);
    dependence_batch deps{*this, insn};
    // Register USE insns directly before a call or jump are tied to it. For U1, U2, call, the call
    // and then U2 get the flag, while U1 stays unflagged as the group's head. The links of both
    // are copied to the call, since the group moves as one.
    while (prev && get_code(prev) == INSN && get_code(insn_pattern(prev)) == USE &&
           get_code(xexp(insn_pattern(prev), 0)) == REG) {
      set_insn_sched_group(dep_insn, true);
      for (rtx link = insn_dependence_links(prev); link; link = xexp(link, 1))
        deps.add(xexp(link, 0), get_reg_note_kind(link));
      dep_insn = prev;
      prev = insn_previous(dep_insn);
    }
  }
}

// Walks the block from head to tail, both included, and returns the number of real insns. Notes
// and labels get a luid too but are not counted. The loop ends only at tail, so tail must be
// reachable from head.
int sched_run::sched_analyze(rtx head, rtx tail) {
  int n_insns = 0;
  rtx loop_notes = nullptr;
  int luid = 0;
  for (rtx insn = head;; insn = insn_next(insn)) {
    insn_luid[insn_uid(insn)] = luid++;
    rtx_code c = get_code(insn);
    if (c == INSN || c == JUMP_INSN) {
      sched_analyze_insn(insn_pattern(insn), insn, loop_notes);
      loop_notes = nullptr;
      n_insns++;
    } else if (c == CALL_INSN) {
      dependence_batch deps{*this, insn};
      rtx next = insn_next(insn);
      // A call followed by a setjmp note orders every register, not just the clobbered ones. The
      // note's kind is also stored on the call, so it is not lost when insns move.
      if (next && get_code(next) == NOTE && note_line_or_kind(next) == NOTE_INSN_SETJMP) {
        depend_on_all_regs(insn);
        rtx note =
            gen_rtx(EXPR_LIST, VOIDmode, gen_const_int(NOTE_INSN_SETJMP), insn_reg_note_list(insn));
        put_reg_note_kind(note, REG_DEAD);
        insn_reg_note_list(insn) = note;
      } else {
        for (int i = 0; i < hard_register_count; i++) {
          if (!call_used_regs[i] && !global_regs[i])
            continue;
          for (rtx u = reg_last_uses[i]; u; u = xexp(u, 1))
            deps.add(xexp(u, 0), REG_DEP_ANTI);
          reg_last_uses[i] = nullptr;
          if (rtx set = last_set(i))
            deps.add(set, REG_DEP_ANTI);
          add_pending_set(i);
        }
      }
      for (rtx link = insn_dependence_links(sched_before_next_call); link; link = xexp(link, 1))
        deps.add(xexp(link, 0), REG_DEP_ANTI);
      // Emptied before the call's own operands are analyzed, because a pseudo the call reads may
      // add the call to this list, and that entry is meant for the following call.
      insn_dependence_links(sched_before_next_call) = nullptr;

      sched_analyze_insn(insn_pattern(insn), insn, loop_notes);
      loop_notes = nullptr;
      // A const call does not touch memory, so pending references may move across it.
      if (!call_const(insn))
        flush_pending_lists(insn);
      // Updated after the analysis, so the call's own registers are ordered against the previous
      // call and not against itself.
      last_function_call = insn;
      n_insns++;
    } else if (c == NOTE && (note_line_or_kind(insn) == NOTE_INSN_LOOP_BEG ||
                             note_line_or_kind(insn) == NOTE_INSN_LOOP_END)) {
      // Boundaries pile up, the latest first, until the next real insn takes them over.
      loop_notes = gen_rtx(EXPR_LIST, VOIDmode, gen_const_int(note_line_or_kind(insn)), loop_notes);
      put_reg_note_kind(loop_notes, REG_DEAD);
    }
    if (insn == tail)
      return n_insns;
  }
}

} // namespace sched
