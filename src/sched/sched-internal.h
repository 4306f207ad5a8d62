// The scheduler: one sched_run holds everything one scheduling pass over a
// function keeps (the per-block dependence bookkeeping, the per-uid tables of
// costs, units and priorities, the function-unit state, the ready queue and
// the life information rebuilt before reload), and its member functions are
// the steps of the pass, spread over src/sched/sched*.cpp.  schedule_insns
// makes the object for one pass and drops it at the end.  What outlives one
// pass is the pair of free lists of list cells, which the second pass over a
// function reuses (sched-deps.cpp).  Nothing outside src/sched/sched*.cpp
// includes this header (the unit tests do, to analyse small blocks).
#pragma once

#include <cstdint>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "coretypes.h"
#include "rtl/rtl.h"
#include "sched/sched.h"
#include "target/target.h"

namespace sched {

constexpr int n_units = function_unit_count;
constexpr int insn_queue_size = 128;

// A register live somewhere in the block being scheduled.  Its length is
// the number of insns placed while it was on the list, its calls those
// placed while it was live; both are kept as the counts when it came on the
// list (and the calls it was dead at), so that placing an insn looks only
// at the registers it kills, not at every live one.  The totals wrap as
// 16-bit counts.
struct sometimes_live_entry {
  int regno;
  int placed_base;
  int calls_base;
  int calls_missed;
  int missed_call; // the call last counted in calls_missed
};

// The ready list: entries from start to the end of the vector.
struct ready_list {
  std::vector<rtx> v;
  size_t start = 0;
  rtx *data() { return v.data() + start; }
  int size() const { return static_cast<int>(v.size() - start); }
  void push(rtx x) { v.push_back(x); }
};

// What the steps of schedule_block share (sched.cpp).
struct block_schedule;

// Empties the free lists of list cells; the first scheduling pass over a
// function does it, the second reuses the cells the first gave back.
void empty_free_lists();

rtx find_insn_list(rtx insn, rtx list);

struct sched_run {
  // ---- Dependence bookkeeping of the block being analysed ----
  std::vector<rtx> reg_last_uses;
  std::vector<rtx> reg_last_sets;
  std::vector<uint32_t> reg_pending_sets;
  int reg_pending_sets_all = 0;
  // The registers whose last use or last setter the block has recorded, so
  // that the next block clears only those; every register once an insn has
  // set them all.
  std::vector<int> recorded_regs;
  std::vector<char> reg_recorded;
  bool all_regs_recorded = false;
  // The last insn that set every register (a call to setjmp, a loop note,
  // a volatile asm), or null: it is every register's last setter but for
  // those set after it, whose stamp is all_sets_stamp.
  rtx all_sets_insn = nullptr;
  uint32_t all_sets_stamp = 0;
  std::vector<uint32_t> set_stamp;
  rtx last_set(int regno) const {
    if (all_sets_insn &&
        (static_cast<size_t>(regno) >= set_stamp.size() || set_stamp[regno] != all_sets_stamp))
      return all_sets_insn;
    return reg_last_sets[regno];
  }
  // The members of reg_pending_sets, in the order they were added.
  std::vector<int> pending_regs;
  rtx pending_read_insns = nullptr, pending_read_mems = nullptr;
  rtx pending_write_insns = nullptr, pending_write_mems = nullptr;
  int pending_lists_length = 0;
  rtx last_pending_memory_flush = nullptr;
  rtx last_function_call = nullptr;
  rtx sched_before_next_call = nullptr;
  // The placeholder before the next call gathers a dependence on every insn
  // of a block that reads a pseudo crossing no call, so its list is looked
  // up through an index of its elements instead of being walked per
  // addition.  The index stands for the list headed by before_call_head; a
  // list found with another head (emptied at a block's start or at a call)
  // is indexed afresh.
  rtx before_call_head = nullptr;
  std::unordered_map<rtx, rtx> before_call_links;
  // Position of each element within its block, by uid.
  std::vector<int> insn_luid;

  // ---- Per-uid tables ----
  std::vector<int16_t> insn_costs;
  std::vector<int16_t> insn_units;
  std::vector<uint32_t> insn_blockage;
  std::vector<int> insn_priority;
  std::vector<int> insn_ref_count;
  std::vector<int> insn_tick;
  std::vector<rtx> line_note;
  std::vector<rtx> line_note_head;

  // ---- Function units ----
  rtx unit_last_insn[n_units] = {};
  int unit_tick[n_units] = {};
  int unit_n_insns[n_units] = {};

  // ---- Life information before reload ----
  std::vector<uint32_t> bb_live_regs, old_live_regs;
  // The words of bb_live_regs and old_live_regs that may be non-zero, each
  // once (live_word_listed says which): a block clears and copies those, not
  // a set over every register.
  std::vector<int> live_words;
  std::vector<char> live_word_listed;
  // The registers made live since the sometimes-live list last took in the
  // births (a register may repeat).
  std::vector<int> born_regs;
  rtx dead_notes = nullptr;
  std::vector<int> sched_reg_live_length, sched_reg_n_calls_crossed;
  std::vector<sometimes_live_entry> regs_sometimes_live;
  int sometimes_max = 0;
  // Per register, its entry in regs_sometimes_live, else -1.
  std::vector<int> sometimes_index;
  // The insns placed and the calls among them in the block so far.
  int placed_count = 0, placed_calls = 0;
  // The live registers make_dead cleared for the insn being placed.
  std::vector<int> killed_regs;

  // ---- List scheduling of one block ----
  rtx last_scheduled_insn = nullptr;
  int max_priority = 0;
  std::vector<rtx> note_list;
  std::vector<rtx> insn_queue[insn_queue_size];
  int q_ptr = 0, q_size = 0;

  // The pass over the current function.
  void schedule_function(FILE *dump_file);

  // ---- Dependences (sched-deps.cpp) ----
  // Puts the per-register dependence state into its empty form for a block
  // of a function with maxreg registers (only what the last block recorded).
  void clear_register_dependences(int maxreg);
  void note_recorded(int regno);
  void add_pending_set(int regno);
  rtx before_call_link(rtx elem);
  void add_dependence(rtx insn, rtx elem, int dep_type);
  void remove_dependence(rtx insn, rtx elem);
  void depend_on_all_regs(rtx insn);
  void add_insn_mem_dependence(rtx *insn_list, rtx *mem_list, rtx insn, rtx mem);
  void flush_pending_lists(rtx insn);
  void free_pending_lists();
  void sched_analyze_1(rtx x, rtx insn);
  void sched_analyze_2(rtx x, rtx insn);
  void sched_analyze_insn(rtx x, rtx insn, rtx loop_notes);
  int sched_analyze(rtx head, rtx tail);

  // ---- Function units, costs and priorities (sched.cpp) ----
  int &priority_of(rtx insn) { return insn_priority[insn_uid(insn)]; }
  int &ref_count_of(rtx insn) { return insn_ref_count[insn_uid(insn)]; }
  int insn_unit(rtx insn);
  unsigned blockage_range(int unit, rtx insn);
  void clear_units();
  void prepare_unit(int unit);
  void schedule_unit(int unit, rtx insn, int clock);
  int actual_hazard_this_instance(int unit, int instance, rtx insn, int clock, int cost);
  int actual_hazard(int unit, rtx insn, int clock, int cost);
  int potential_hazard(int unit, rtx insn, int cost);
  int insn_cost(rtx insn, rtx link, rtx used);
  int priority(rtx insn);

  // ---- Life information before reload (sched.cpp) ----
  void set_live_bit(int regno);
  void make_live(int regno);
  void make_dead(int regno);
  void for_each_covered(rtx reg, void (sched_run::*fn)(int));
  void sched_note_set(rtx x, int death);
  void create_reg_dead_note(rtx reg, rtx insn);
  void attach_deaths(rtx x, rtx insn, int set_p);
  void attach_deaths_insn(rtx insn);
  int new_sometimes_live(int regno, int count);
  int sometimes_entry_of(int regno);
  void add_sometimes_life(const sometimes_live_entry &p);
  void finish_sometimes_live(int count);
  void note_births(rtx insn);
  void note_deaths(rtx insn, bool take_dead);
  void update_life_for_placed(rtx insn);

  // ---- List scheduling of one block (sched.cpp) ----
  int rank_for_schedule(rtx a, rtx b);
  void swap_sort(rtx *a, int n);
  void sort_ready(rtx *ready, int n_ready, int known);
  void queue_insn(rtx insn, int n_cycles);
  bool birthing_insn_p(rtx pat);
  void adjust_priority(rtx prev);
  void schedule_insn(rtx insn, ready_list &ready, int clock);
  int schedule_select(rtx *ready, int n_ready, int clock, FILE *file);
  bool find_block_bounds(block_schedule *s);
  void reset_dependence_state();
  void seed_ready_list(block_schedule *s);
  void start_block_life(block_schedule *s);
  void dump_initial_ready(block_schedule *s);
  void advance_clock(block_schedule *s);
  int place_chosen_insn(block_schedule *s);
  void run_schedule(block_schedule *s);
  void relink_block(block_schedule *s);
  void restore_line_notes(const block_schedule *s);
  void schedule_block(int b, FILE *file);
};

// Adds many dependences to one insn with what add_dependence does to its
// list, the same links in the same order, but past the first few through an
// index of the list instead of a walk per addition, so that an insn depending
// on every use of a register costs linear time.  Nothing else may change the
// insn's list while the batch is in use.
struct dependence_batch {
  static constexpr int direct_adds = 8;
  sched_run &run;
  rtx insn;
  int added = 0;
  bool indexed = false;
  std::unordered_map<rtx, rtx> links{};
  void add(rtx elem, int dep_type) {
    if (insn == run.sched_before_next_call || ++added <= direct_adds)
      run.add_dependence(insn, elem, dep_type);
    else
      add_indexed(elem, dep_type);
  }
  void add_indexed(rtx elem, int dep_type);
};

} // namespace sched
