// What the pieces of the scheduler share: the per-block dependence
// bookkeeping and the per-uid tables of one pass.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "coretypes.h"
#include "sched/sched.h"

namespace sched {

// Per-block bookkeeping of the dependence analysis.
extern std::vector<rtx> reg_last_uses;
extern std::vector<rtx> reg_last_sets;
extern std::vector<uint32_t> reg_pending_sets;
extern int reg_pending_sets_all;
// Puts the per-register dependence state into its empty form for a block of
// a function with maxreg registers (only what the last block recorded).
void clear_register_dependences(int maxreg);
extern rtx pending_read_insns, pending_read_mems, pending_write_insns, pending_write_mems;
extern int pending_lists_length;
extern rtx last_pending_memory_flush;
extern rtx last_function_call;
extern rtx sched_before_next_call;
extern rtx unused_insn_list, unused_expr_list;
// Position of each element within its block, by uid.
extern std::vector<int> insn_luid;

rtx find_insn_list(rtx insn, rtx list);
void add_dependence(rtx insn, rtx elem, int dep_type);
void remove_dependence(rtx insn, rtx elem);
// Adds many dependences to one insn with what add_dependence does to its
// list, the same links in the same order, but past the first few through an
// index of the list instead of a walk per addition, so that an insn depending
// on every use of a register costs linear time.  Nothing else may change the
// insn's list while the batch is in use.
struct dependence_batch {
  static constexpr int direct_adds = 8;
  rtx insn;
  int added = 0;
  bool indexed = false;
  std::unordered_map<rtx, rtx> links{};
  void add(rtx elem, int dep_type) {
    if (insn == sched_before_next_call || ++added <= direct_adds)
      add_dependence(insn, elem, dep_type);
    else
      add_indexed(elem, dep_type);
  }
  void add_indexed(rtx elem, int dep_type);
};
void add_insn_mem_dependence(rtx *insn_list, rtx *mem_list, rtx insn, rtx mem);
void flush_pending_lists(rtx insn);
void free_pending_lists();
void sched_analyze_1(rtx x, rtx insn);
void sched_analyze_2(rtx x, rtx insn);
void sched_analyze_insn(rtx x, rtx insn, rtx loop_notes);
int sched_analyze(rtx head, rtx tail);

} // namespace sched
