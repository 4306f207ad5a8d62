// Register life tables: allocation and the flow dump.

#include "regalloc/flow.h"

#include <vector>

#include <cstring>

#include "base/state-reset.h"
#include "regalloc/flow-state.h"
#include "regalloc/regclass.h"
#include "rtl/rtl.h"
#include "target/target-facts.h"
#include "tree/storage.h"

// Sets up, drops and prints the register life tables. The owner of max_regno and n_basic_blocks
// must set both before allocate_for_life_analysis sizes the tables from them; the per-register
// tables come zeroed from the obstack, while the live-at-start lists sit in a vector that
// basic_block_live_at_start points into. A reset registered at function scope clears the pointers
// and counts, so nothing carries over to the next function. The dump reads the same tables, and
// names the sources of control only when it is handed a flow_run.
int regset_size;
int regset_bytes;
int max_regno;

int *reg_n_refs;
int16_t *reg_n_deaths;
int *reg_live_length;
int *reg_n_calls_crossed;
int *reg_basic_block;
char *reg_changes_size;

int n_basic_blocks;
rtx *basic_block_head;
rtx *basic_block_end;
block_live_set *basic_block_live_at_start;
regset regs_live_at_setjmp;

char regs_ever_live[hard_register_count];

namespace {

// The live-at-start lists of the current function's blocks.
std::vector<block_live_set> live_at_start_lists;

// Blocks exist only while the optimising passes have found them.
void reset_blocks() {
  n_basic_blocks = 0;
  basic_block_head = basic_block_end = nullptr;
  basic_block_live_at_start = nullptr;
  // Swapping with an empty vector gives the memory back, where clear() would keep the capacity of
  // the largest function so far.
  std::vector<block_live_set>().swap(live_at_start_lists);
  // The tables live on the function's obstack.
  reg_n_refs = reg_live_length = reg_n_calls_crossed = reg_basic_block = nullptr;
  reg_n_deaths = nullptr;
  reg_changes_size = nullptr;
  regs_live_at_setjmp = nullptr;
  max_regno = 0;
}
state_reset_registration reset_flow(state_scope::function, reset_blocks, "flow");

// A count of zero or less still yields one zeroed element, so a function without pseudos or blocks
// gets a real table.
template <typename T> T *allocate_zeroed(int count) {
  size_t bytes = sizeof(T) * static_cast<size_t>(count > 0 ? count : 1);
  void *p = oballoc(static_cast<int>(bytes));
  std::memset(p, 0, bytes);
  return static_cast<T *>(p);
}

} // namespace

void allocate_for_life_analysis() {
  // Rounds up to whole words: 33 registers give (33 + 31) / 32 = 2 words, so regset_bytes is 8.
  regset_size = (max_regno + 31) / 32;
  regset_bytes = regset_size * static_cast<int>(sizeof(uint32_t));

  reg_n_refs = allocate_zeroed<int>(max_regno);
  clear_reg_n_sets(max_regno);
  reg_n_deaths = allocate_zeroed<int16_t>(max_regno);
  reg_changes_size = allocate_zeroed<char>(max_regno);
  reg_live_length = allocate_zeroed<int>(max_regno);
  reg_n_calls_crossed = allocate_zeroed<int>(max_regno);
  reg_basic_block = allocate_zeroed<int>(max_regno);
  // Zero is a valid block number, so the zeroed table needs -1 for "no single block"; the dump
  // prints a block for values from 0 up.
  for (int i = 0; i < max_regno; i++)
    reg_basic_block[i] = -1;

  // assign also empties lists left by an earlier call. The pointer taken next holds only while
  // this vector is not resized.
  live_at_start_lists.assign(static_cast<size_t>(n_basic_blocks > 0 ? n_basic_blocks : 1),
                             block_live_set{});
  basic_block_live_at_start = live_at_start_lists.data();
  regs_live_at_setjmp = allocate_zeroed<uint32_t>(regset_size);
}

void dump_flow_info(FILE *file) {
  dump_flow_info(file, nullptr);
}

void dump_flow_info(FILE *file, const flow_run *run) {
  std::fprintf(file, "%d registers.\n", max_regno);
  for (int i = first_pseudo_register; i < max_regno; i++) {
    if (reg_n_refs[i] == 0)
      continue;
    std::fprintf(file, "\nRegister %d used %d times across %d insns", i, reg_n_refs[i],
                 reg_live_length[i]);
    if (reg_basic_block[i] >= 0)
      std::fprintf(file, " in block %d", reg_basic_block[i]);
    // One death is the ordinary case and is left out, so "dies in 0 places" does get printed.
    if (reg_n_deaths[i] != 1)
      std::fprintf(file, "; dies in %d places", reg_n_deaths[i]);
    if (reg_n_calls_crossed[i] == 1)
      std::fputs("; crosses 1 call", file);
    else if (reg_n_calls_crossed[i] != 0)
      std::fprintf(file, "; crosses %d calls", reg_n_calls_crossed[i]);
    rtx reg = regno_reg_rtx ? regno_reg_rtx[i] : nullptr;
    if (reg && get_mode_size(reg->mode) != units_per_word())
      std::fprintf(file, "; %d bytes", get_mode_size(reg->mode));
    reg_class pref = reg_preferred_class(i);
    reg_class alt = reg_alternate_class(i);
    // GR_REGS with ALL_REGS as the alternate is the unremarkable pair and prints nothing; any
    // other pair is spelled out.
    if (pref != GR_REGS || alt != ALL_REGS) {
      if (pref == ALL_REGS || alt == ALL_REGS)
        std::fprintf(file, "; pref %s", reg_class_names[pref]);
      else if (alt == NO_REGS)
        std::fprintf(file, "; %s or none", reg_class_names[pref]);
      else
        std::fprintf(file, "; pref %s, else %s", reg_class_names[pref], reg_class_names[alt]);
    }
    if (regno_pointer_flag && i < regno_pointer_flag_length && regno_pointer_flag[i])
      std::fputs("; pointer", file);
    std::fputs(".\n", file);
  }
  std::fprintf(file, "\n%d basic blocks.\n", n_basic_blocks);
  for (int i = 0; i < n_basic_blocks; i++) {
    std::fprintf(file, "\nBasic block %d: first insn %d, last %d.\n", i,
                 insn_uid(basic_block_head[i]), insn_uid(basic_block_end[i]));
    // Where control comes from, while the flow pass has its tables.
    if (run) {
      std::fputs("Reached from blocks: ", file);
      rtx head = basic_block_head[i];
      // Only a block headed by a label has a reference chain to list. It is walked from the back,
      // so the newest reference comes first, and a referring insn that has no block number shows
      // as -1.
      if (head->code == CODE_LABEL)
        if (const std::vector<rtx> *refs = run->references_to_label(head))
          for (auto it = refs->rbegin(); it != refs->rend(); ++it)
            std::fprintf(file, " %d", run->block_of_insn(*it));
      if (run->basic_block_drops_in[static_cast<size_t>(i)])
        std::fputs(" previous", file);
    }
    std::fputs("\nRegisters live at start:", file);
    if (basic_block_live_at_start)
      for (int r : basic_block_live_at_start[i].regs)
        if (r < max_regno)
          std::fprintf(file, " %d", r);
    std::fputs("\n", file);
  }
  std::fputs("\n", file);
}
