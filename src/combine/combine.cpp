// Step "combine": requires unshared, life; leaves nothing (driver/passes.def).
// Instruction combining: the driver that walks the chain and tries pairs
// and triples of linked insns, the numbering of insns by position, the undo
// buffer through which every tentative change is made, and the statistics
// of the combiner's dump.

#include "combine/combine.h"

#include <cstdlib>

#include "combine/combine-internal.h"
#include "base/state-reset.h"
#include "internal-error.h"
#include "regalloc/flow.h"
#include "rtl/rtl.h"
#include "target/recog.h"
#include "tree/obstack.h"
#include "tree/storage.h"

namespace combine_detail {

int combine_run::cuid_of(rtx insn) {
  // An insn made during the pass (the `use' that distribute_notes puts
  // before an insn to keep a register's death) has no number of its own: it
  // is ordered with the first numbered insn after it, which it precedes.
  while (insn != nullptr && insn_uid(insn) > max_uid_cuid)
    insn = insn_next(insn);
  if (insn == nullptr || insn_uid(insn) < 0)
    internal_error("cuid_of: unexpected insn is null or insn_uid(insn) < 0");
  return uid_cuid[static_cast<size_t>(insn_uid(insn))];
}

void combine_run::subst_change(rtx *location, rtx new_value) {
  rtx old = *location;
  if (old == new_value)
    return;
  undo_record r{};
  r.int_slot = false;
  r.old_rtx = old;
  r.rtx_location = location;
  undobuf.records.push_back(r);
  *location = new_value;
}

void combine_run::subst_change_int(int *location, int new_value) {
  int old = *location;
  if (old == new_value)
    return;
  undo_record r{};
  r.int_slot = true;
  r.old_int = old;
  r.int_location = location;
  undobuf.records.push_back(r);
  *location = new_value;
}

void combine_run::undo_all() {
  for (size_t i = undobuf.records.size(); i-- > 0;) {
    const undo_record &r = undobuf.records[i];
    if (r.int_slot)
      *r.int_location = r.old_int;
    else
      *r.rtx_location = r.old_rtx;
  }
  if (undobuf.storage_mark != nullptr)
    obstack_free(rtl_obstack, undobuf.storage_mark);
  undobuf.storage_mark = nullptr;
  undobuf.records.clear();
  subst_prev_insn = nullptr;
}

void combine_run::set_nonzero_bits_and_sign_copies(rtx x, rtx set) {
  if (get_code(x) != REG || reg_number(x) < first_pseudo_register)
    return;
  int r = reg_number(x);
  if (r >= combine_max_regno || reg_n_sets[r] <= 1 || reg_basic_block[r] >= 0 ||
      regno_reg_set_p(r, basic_block_live_at_start[0]) || mode_width(get_mode(x)) > 32)
    return;
  if (get_code(set) == CLOBBER) {
    reg_nonzero_bits[r] = get_mode_mask(get_mode(x));
    reg_sign_bit_copies[r] = 1;
    return;
  }
  set = expand_field_assignment(set);
  rtx dest = set_dest(set);
  if (dest == x || (get_code(dest) == SUBREG && subreg_reg(dest) == x &&
                    get_mode_size(get_mode(dest)) > get_mode_size(get_mode(x)))) {
    reg_nonzero_bits[r] |= nonzero_bits(set_src(set), nonzero_bits_mode);
    int n = num_sign_bit_copies(set_src(set), get_mode(x));
    if (reg_sign_bit_copies[r] == 0 || reg_sign_bit_copies[r] > n)
      reg_sign_bit_copies[r] = static_cast<unsigned char>(n);
  } else {
    reg_nonzero_bits[r] = get_mode_mask(get_mode(x));
    reg_sign_bit_copies[r] = 1;
  }
}

void combine_run::note_nonzero_bits_and_sign_copies(rtx pattern) {
  note_stores(
      pattern,
      [](rtx dest, rtx set, void *data) {
        static_cast<combine_run *>(data)->set_nonzero_bits_and_sign_copies(dest, set);
      },
      this);
}

// The tries of one insn in the order pairs, chains of two links, pairs of
// feeders; the first success gives the insn to continue with.
rtx combine_run::try_insn(rtx insn) {
  for (rtx links = insn_dependence_links(insn); links; links = xexp(links, 1)) {
    rtx next = try_combine(insn, xexp(links, 0), nullptr);
    if (next)
      return next;
  }
  for (rtx links = insn_dependence_links(insn); links; links = xexp(links, 1)) {
    rtx link = xexp(links, 0);
    if (!insn_kind_p(get_code(link)) || get_code(link) == NOTE)
      continue;
    for (rtx nextlinks = insn_dependence_links(link); nextlinks; nextlinks = xexp(nextlinks, 1)) {
      rtx next = try_combine(insn, link, xexp(nextlinks, 0));
      if (next)
        return next;
    }
  }
  for (rtx links = insn_dependence_links(insn); links; links = xexp(links, 1))
    for (rtx nextlinks = xexp(links, 1); nextlinks; nextlinks = xexp(nextlinks, 1)) {
      rtx next = try_combine(insn, xexp(links, 0), xexp(nextlinks, 0));
      if (next)
        return next;
    }
  return nullptr;
}

void combine_run::combine(rtx f, int nregs) {
  combine_max_regno = nregs;

  allocate_history(nregs);
  init_reg_last_arrays();
  init_recog_no_volatile();

  int max_uid = 0;
  for (rtx insn = f; insn; insn = insn_next(insn))
    if (insn_uid(insn) > max_uid)
      max_uid = insn_uid(insn);
  uid_cuid.assign(static_cast<size_t>(max_uid) + 1, 0);
  max_uid_cuid = max_uid;

  nonzero_bits_mode = SImode;
  nonzero_sign_valid = 0;
  label_tick = 1;
  subst_prev_insn = nullptr;

  // First walk: number the insns and gather what every set of a
  // multiply-set pseudo can store.
  int i = 0;
  for (rtx insn = f; insn; insn = insn_next(insn)) {
    uid_cuid[static_cast<size_t>(insn_uid(insn))] = ++i;
    subst_low_cuid = i;
    subst_insn = insn;
    if (is_insn_like(insn)) {
      note_nonzero_bits_and_sign_copies(insn_pattern(insn));
      record_dead_and_set_regs(insn);
    } else if (get_code(insn) == CODE_LABEL) {
      label_tick++;
    }
  }

  nonzero_sign_valid = 1;
  this_basic_block = -1;
  label_tick = 1;
  last_call_cuid = 0;
  mem_last_set = 0;
  init_reg_last_arrays();

  // Second walk: the tries.
  for (rtx insn = f; insn;) {
    rtx next = nullptr;
    if (this_basic_block + 1 < n_basic_blocks && basic_block_head[this_basic_block + 1] == insn)
      this_basic_block++;
    if (get_code(insn) == CODE_LABEL) {
      label_tick++;
    } else if (is_insn_like(insn)) {
      next = try_insn(insn);
      if (!next)
        record_dead_and_set_regs(insn);
    }
    insn = next ? next : insn_next(insn);
  }
}

} // namespace combine_detail

namespace {

// The counters of the combiner's dump: the last function's, and the sums
// over the translation unit.
struct combine_counts {
  int attempts, merges, extras, successes;
};
combine_counts function_counts, total_counts;

void reset_combine_counts() {
  function_counts = total_counts = combine_counts{};
}
state_reset_registration reset_combine(state_scope::translation_unit, reset_combine_counts,
                                       "combiner statistics");

} // namespace

void combine_instructions(rtx f, int nregs) {
  combine_detail::combine_run run;
  run.combine(f, nregs);
  function_counts = {run.combine_attempts, run.combine_merges, run.combine_extras,
                     run.combine_successes};
  total_counts.attempts += run.combine_attempts;
  total_counts.merges += run.combine_merges;
  total_counts.extras += run.combine_extras;
  total_counts.successes += run.combine_successes;
}

void dump_combine_stats(FILE *file) {
  std::fprintf(file,
               ";; Combiner statistics: %d attempts, %d substitutions (%d requiring new space),\n"
               ";; %d successes.\n\n",
               function_counts.attempts, function_counts.merges, function_counts.extras,
               function_counts.successes);
}

void dump_combine_total_stats(FILE *file) {
  std::fprintf(file,
               "\n;; Combiner totals: %d attempts, %d substitutions (%d requiring new space),\n"
               ";; %d successes.\n",
               total_counts.attempts, total_counts.merges, total_counts.extras,
               total_counts.successes);
}
