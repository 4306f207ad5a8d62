// Instruction combining: the statistics of the combiner's dump.  The
// counts stay 0 while no combination is attempted.

#include "combine/combine.h"

#include "driver/state-reset.h"
#include "regalloc/flow.h"
#include "rtl/rtl.h"

namespace {

// This function's counts and the file's totals.
int combine_attempts, combine_merges, combine_extras, combine_successes;
int total_attempts, total_merges, total_extras, total_successes;

void reset_combine_counts() {
  combine_attempts = combine_merges = combine_extras = combine_successes = 0;
  total_attempts = total_merges = total_extras = total_successes = 0;
}
state_reset_registration reset_combine(state_scope::translation_unit, reset_combine_counts,
                                       "combiner statistics");

} // namespace

void dump_combine_stats(FILE *file) {
  std::fprintf(file,
               ";; Combiner statistics: %d attempts, %d substitutions (%d requiring new space),\n"
               ";; %d successes.\n\n",
               combine_attempts, combine_merges, combine_extras, combine_successes);
}

void dump_combine_total_stats(FILE *file) {
  std::fprintf(file,
               "\n;; Combiner totals: %d attempts, %d substitutions (%d requiring new space),\n"
               ";; %d successes.\n",
               total_attempts, total_merges, total_extras, total_successes);
}

rtx remove_death(int regno, rtx insn) {
  rtx note = find_regno_note(insn, REG_DEAD, regno);
  if (note != nullptr) {
    reg_n_deaths[regno]--;
    remove_note(insn, note);
  }
  return note;
}
