// Delay-slot filling: branches, jumps and calls get their delay slots filled
// with insns from before them, from their target or from their fall-through
// path, annulled (branch-likely) when the insn must not run on the other
// path; filled slots are represented by sequence insns that the final pass
// writes.
#pragma once

#include <cstdio>

#include "coretypes.h"
#include "regalloc/regclass.h"

// The delay-slot pass over the current function.
void dbr_schedule(rtx first, FILE *file);

// What an insn or a run of insns reads or writes.
struct resource_record {
  uint8_t memory;
  uint8_t unchanging_memory;
  uint8_t volatile_access;
  uint8_t cc;
  hard_reg_set regs;
};

void mark_referenced_resources(rtx x, resource_record *res, int include_delayed_effects);
void mark_set_resources(rtx x, resource_record *res, int in_dest, int include_delayed_effects);
bool resource_conflicts_p(const resource_record *a, const resource_record *b);
bool insn_references_resource_p(rtx insn, const resource_record *res, int include_delayed_effects);
bool insn_sets_resource_p(rtx insn, const resource_record *res, int include_delayed_effects);

// Delay-slot sequences.
rtx emit_delay_sequence(rtx insn, rtx list, int length);
rtx add_to_delay_list(rtx insn, rtx delay_list);
void delete_from_delay_slot(rtx insn);
rtx next_insn_no_annul(rtx insn);
bool stop_search_p(rtx insn, int labels_p);

// Branch conditions and prediction.
rtx get_branch_condition(rtx insn, rtx target);
bool condition_dominates_p(rtx condition, rtx insn);
int mostly_true_jump(rtx jump_insn, rtx condition);
int rare_destination(rtx insn);

// The insns still waiting for their slots (for tests).
int unfilled_slot_count();
// Clears every piece of the pass's state kept between functions.
void reset_reorg_state();
