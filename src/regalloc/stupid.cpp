// The non-optimising allocator.  One backward scan over the chain records,
// for every pseudo register, the position of its first reference (birth) and
// of its last use (death), and for every position the hard registers in use
// just after it; the pseudos are then given, longest life first, the
// lowest-numbered free register of their class over the whole interval.

#include "regalloc/stupid.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/state-reset.h"
#include "regalloc/flow.h"
#include "regalloc/local-alloc.h"
#include "regalloc/regclass.h"
#include "regalloc/reload.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "tree/storage.h"

namespace {

// The allocation lives on the function's obstack: the next function starts
// unallocated.
void forget_allocation() {
  reg_renumber = nullptr;
}
state_reset_registration reset_allocation(state_scope::function, forget_allocation,
                                          "register allocation");

// The working tables of one run.
std::vector<int> uid_suid;
// Indexed by register number, hard and pseudo alike. Hard entries are cleared again at a set or a
// call; a pseudo's entry stays set once seen, so its life is one unbroken interval.
std::vector<char> regs_live;
std::vector<int> reg_where_born;
std::vector<int> reg_where_dead;
// Indexed by insn position. Slot 0 stands before the first insn, since positions start at 1.
std::vector<hard_reg_set> after_insn_hard_regs;
// Position of the nearest call below the scan point, or one past the last position while no call
// has been met.
int last_call_suid;
// The early-clobbered outputs of the insn being scanned: written while its
// inputs are still read, they are born before the insn, as a clobber is.
std::vector<rtx> insn_earlyclobbers;

bool born_before_insn(rtx x, rtx dest) {
  if (x->code == CLOBBER)
    return true;
  for (rtx op : insn_earlyclobbers)
    if (op == dest || rtx_equal_p(op, dest))
      return true;
  return false;
}

int insn_suid(rtx insn) {
  return uid_suid[static_cast<size_t>(insn_uid(insn))];
}

void mark_live_after(int suid, int regno) {
  set_hard_reg_bit(after_insn_hard_regs[static_cast<size_t>(suid)], regno);
}

void stupid_mark_refs(rtx x, rtx insn);

// Handles the written side of a SET or CLOBBER: a hard register stops being live above this insn,
// while a pseudo has its birth moved up to here. The source is walked last.
void mark_set_or_clobber(rtx x, rtx insn) {
  rtx_code code = x->code;
  rtx dest = xexp(x, 0);
  int suid = insn_suid(insn);
  bool early = dest != nullptr && born_before_insn(x, dest);
  // A SUBREG of a pseudo counts as a write of the whole pseudo. Other destinations, such as
  // memory, go to the operand walk below, where the registers inside them count as uses.
  if (dest != nullptr &&
      (dest->code == REG || (dest->code == SUBREG && subreg_reg(dest)->code == REG &&
                             reg_number(subreg_reg(dest)) >= first_pseudo_register))) {
    int regno = dest->code == SUBREG ? reg_number(subreg_reg(dest)) : reg_number(dest);
    if (regno < first_pseudo_register) {
      for (int j = hard_reg_count_for_mode(regno, dest->mode) - 1; j >= 0; j--) {
        regs_ever_live[regno + j] = 1;
        regs_live[static_cast<size_t>(regno + j)] = 0;
        // An output never used is still written: it occupies its register.
        mark_live_after(suid, regno + j);
        if (early && suid > 0)
          mark_live_after(suid - 1, regno + j);
      }
    } else {
      // An input dying at insn 10 holds its register only through slot 9. An early output of insn
      // 10 is born at 9, so the two intervals meet and cannot share a register.
      int where_born = suid - (early ? 1 : 0);
      size_t r = static_cast<size_t>(regno);
      reg_where_born[r] = where_born;
      // Guarantees an interval of at least two slots. A pseudo set at 10 with no later use has
      // death 0, which becomes 12, so it holds slots 10 and 11.
      if (reg_where_dead[r] < where_born + 2) {
        reg_where_dead[r] = where_born + 2;
        regs_live[r] = 1;
      }
      reg_n_refs[regno]++;
      // The death must lie strictly beyond the call. With a call at 20, a pseudo set at 8 and
      // dying at 25 crosses it, while one last used by the call itself dies at 20 and does not.
      if (last_call_suid < reg_where_dead[r])
        reg_n_calls_crossed[regno]++;
    }
  }
  if (code == SET) {
    // Walked after the destination, so that a hard register both written and read by this insn
    // ends up live above it.
    stupid_mark_refs(set_src(x), insn);
    if (dest != nullptr && dest->code != REG)
      stupid_mark_refs(dest, insn);
  }
}

void stupid_mark_refs(rtx x, rtx insn) {
  if (x == nullptr)
    return;
  rtx_code code = x->code;
  if (code == SET || code == CLOBBER) {
    mark_set_or_clobber(x, insn);
    return;
  }
  if (code == REG) {
    int regno = reg_number(x);
    if (regno < first_pseudo_register) {
      for (int j = hard_reg_count_for_mode(regno, x->mode) - 1; j >= 0; j--) {
        regs_ever_live[regno + j] = 1;
        regs_live[static_cast<size_t>(regno + j)] = 1;
      }
    } else {
      size_t r = static_cast<size_t>(regno);
      // Overwritten at each reference; as the scan runs backward, the earliest position is the one
      // that remains.
      reg_where_born[r] = insn_suid(insn);
      reg_n_refs[regno]++;
      // The first sighting in a backward scan is the last use, so only that one fixes the death.
      if (!regs_live[r]) {
        regs_live[r] = 1;
        reg_where_dead[r] = insn_suid(insn);
      }
    }
    return;
  }
  const char *fmt = rtx_format[code];
  for (int i = rtx_length[code] - 1; i >= 0; i--) {
    if (fmt[i] == 'e')
      stupid_mark_refs(xexp(x, i), insn);
    else if (fmt[i] == 'E' && xvec(x, i) != nullptr)
      for (int j = xveclen(x, i) - 1; j >= 0; j--)
        stupid_mark_refs(xvecexp(x, i, j), insn);
  }
}

// The eliminable registers: the argument pointer (eliminated into the frame
// and the stack pointer) and the frame pointer.
constexpr int eliminable_regs[] = {arg_pointer_regnum, arg_pointer_regnum, frame_pointer_regnum};

// Returns the first register of a run that is free in every slot from born_insn up to but not
// including dead_insn, and reserves the run there, or returns -1 with the tables untouched.
// Leaving out the death slot lets an output reuse the register of an input that dies in the same
// insn.
int stupid_find_reg(int call_preserved, int cls, machine_mode mode, int born_insn, int dead_insn) {
  hard_reg_set used = call_preserved ? call_used_reg_set : fixed_reg_set;
  ior_hard_reg_set(used, no_pseudo_home_regs[mode]);
  for (int r : eliminable_regs)
    set_hard_reg_bit(used, r);
  for (int ins = born_insn; ins < dead_insn; ins++)
    ior_hard_reg_set(used, after_insn_hard_regs[static_cast<size_t>(ins)]);
  // Registers outside the class count as used, so every part of a multi-register value must belong
  // to the class.
  for (int w = 0; w < 3; w++)
    used.bits[w] |= ~reg_class_contents[cls][w];

  for (int regno = 0; regno < hard_register_count; regno++) {
    if (test_hard_reg_bit(used, regno) || !target_hard_regno_mode_ok[mode][regno])
      continue;
    int size = hard_reg_count_for_mode(regno, mode);
    int j = 1;
    while (j < size && !test_hard_reg_bit(used, regno + j))
      j++;
    if (j == size) {
      hard_reg_set this_reg;
      clear_hard_reg_set(this_reg);
      while (--j >= 0)
        set_hard_reg_bit(this_reg, regno + j);
      // Later calls see this reservation, which is what keeps overlapping pseudos apart.
      for (int ins = born_insn; ins < dead_insn; ins++)
        ior_hard_reg_set(after_insn_hard_regs[static_cast<size_t>(ins)], this_reg);
      return regno;
    }
    // Starting points up to the taken register would lose as well.
    regno += j;
  }
  return -1;
}

bool insn_like_p(rtx insn) {
  return insn->code == INSN || insn->code == JUMP_INSN || insn->code == CALL_INSN;
}

} // namespace

// Reads the birth and death tables, so it is valid only while a run has them filled. An interval
// from 3 to 9 sorts before one from 4 to 6. The final test on register numbers makes the order
// total, so the result does not depend on how qsort treats ties.
int stupid_reg_compare(const void *r1p, const void *r2p) {
  int r1 = *static_cast<const int *>(r1p);
  int r2 = *static_cast<const int *>(r2p);
  size_t i1 = static_cast<size_t>(r1), i2 = static_cast<size_t>(r2);
  // Compared rather than subtracted, so that no difference can overflow.
  int64_t len1 = static_cast<int64_t>(reg_where_dead[i1]) - reg_where_born[i1];
  int64_t len2 = static_cast<int64_t>(reg_where_dead[i2]) - reg_where_born[i2];
  if (len1 != len2)
    return len2 > len1 ? 1 : -1;
  if (reg_n_refs[r1] != reg_n_refs[r2])
    return reg_n_refs[r1] > reg_n_refs[r2] ? 1 : -1;
  return r1 > r2 ? 1 : r1 < r2 ? -1 : 0;
}

// Works in fixed order: number the insns, scan backward to fill the life tables, sort the pseudos,
// then assign registers. Sorting and assignment need the finished intervals.
void stupid_life_analysis(rtx first_insn, int nregs, FILE *file) {
  std::memset(regs_ever_live, 0, sizeof regs_ever_live);
  size_t n = static_cast<size_t>(nregs);
  regs_live.assign(n, 0);

  int max_uid = 0;
  for (rtx insn = first_insn; insn; insn = insn_next(insn))
    max_uid = std::max(max_uid, insn_uid(insn));
  uid_suid.assign(static_cast<size_t>(max_uid) + 1, 0);
  int last_suid = 0;
  rtx last_insn = nullptr;
  for (rtx insn = first_insn; insn; insn = insn_next(insn)) {
    // Every chain entry gets a position, including those that are not real insns, so positions
    // follow chain order whatever the uids are.
    uid_suid[static_cast<size_t>(insn_uid(insn))] = ++last_suid;
    if (insn_like_p(insn))
      last_insn = insn;
  }
  last_call_suid = last_suid + 1;

  max_regno = nregs;
  reg_where_dead.assign(n, 0);
  reg_where_born.assign(n, 0);
  std::vector<int> reg_order;
  reg_renumber =
      reinterpret_cast<int16_t *>(oballoc(static_cast<int>(sizeof(int16_t) * (n ? n : 1))));
  // Hard registers map to themselves; -1 means that a pseudo has no hard register.
  for (int i = 0; i < nregs; i++)
    reg_renumber[i] = static_cast<int16_t>(i < first_pseudo_register ? i : -1);
  for (int i = first_pseudo_register; i < nregs && i < first_ordinary_pseudo; i++)
    reg_renumber[i] = -1;
  hard_reg_set empty;
  clear_hard_reg_set(empty);
  after_insn_hard_regs.assign(static_cast<size_t>(last_suid) + 1, empty);

  allocate_for_life_analysis();
  // Deaths are not counted by this scan; every register simply gets 1.
  for (int i = 0; i < max_regno; i++)
    reg_n_deaths[i] = 1;
  std::fill(regs_live.begin(), regs_live.end(), 0);

  for (rtx insn = last_insn; insn; insn = insn_previous(insn)) {
    hard_reg_set &after = after_insn_hard_regs[static_cast<size_t>(insn_suid(insn))];
    // Must come before the pattern is marked: at this point regs_live still describes the state
    // just after the insn.
    for (int i = 0; i < hard_register_count; i++)
      if (regs_live[static_cast<size_t>(i)])
        set_hard_reg_bit(after, i);
    if (insn_like_p(insn)) {
      insn_earlyclobbers = earlyclobber_outputs(insn);
      stupid_mark_refs(insn_pattern(insn), insn);
      insn_earlyclobbers.clear();
    }
    if (insn->code == CALL_INSN) {
      // Set only after the pattern was marked, so a pseudo receiving the call's value is not
      // counted as crossing that same call.
      last_call_suid = insn_suid(insn);
      ior_hard_reg_set(after_insn_hard_regs[static_cast<size_t>(last_call_suid)],
                       call_used_reg_set);
      // The call destroys these registers, so their values are not live above it unless the usage
      // list marks them again.
      for (int i = 0; i < hard_register_count; i++)
        if (call_used_regs[i])
          regs_live[static_cast<size_t>(i)] = 0;
      // After the pattern, so that a value register that also passes an
      // argument stays live before the call.
      stupid_mark_refs(insn_call_usage_list(insn), insn);
    }
  }

  for (int i = first_ordinary_pseudo; i < nregs; i++)
    reg_order.push_back(i);
  if (!reg_order.empty())
    std::qsort(reg_order.data(), reg_order.size(), sizeof(int), stupid_reg_compare);

  for (int r : reg_order) {
    rtx reg = regno_reg_rtx ? regno_reg_rtx[r] : nullptr;
    if (reg == nullptr)
      continue;
    size_t i = static_cast<size_t>(r);
    // A pseudo with no references has the empty interval from 0 to 0: it can be given a register
    // but reserves no slot.
    int hard = stupid_find_reg(reg_n_calls_crossed[r], reg_preferred_class(r), reg->mode,
                               reg_where_born[i], reg_where_dead[i]);
    // A failed first attempt reserved nothing, so the second class can be tried directly. If it
    // fails too, -1 is stored.
    if (hard < 0 && reg_alternate_class(r) != NO_REGS)
      hard = stupid_find_reg(reg_n_calls_crossed[r], reg_alternate_class(r), reg->mode,
                             reg_where_born[i], reg_where_dead[i]);
    reg_renumber[r] = static_cast<int16_t>(hard);
  }

  if (file)
    dump_flow_info(file);

  uid_suid.clear();
  regs_live.clear();
  reg_where_born.clear();
  reg_where_dead.clear();
  after_insn_hard_regs.clear();
}
