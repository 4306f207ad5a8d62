// What the pieces of the delay-slot pass share: the live-register cache at
// branch targets, the block ticks and the resources needed at the function's
// end.
#pragma once

#include <cstdint>
#include <vector>

#include "sched/reorg.h"

namespace reorg {

// Resources needed at the end of the function and at its epilogue note.
extern resource_record end_of_function_needs;
extern resource_record start_of_epilogue_needs;
// One counter per basic block; cached answers taken from a block go stale
// when its counter changes.
extern std::vector<int> bb_ticks;
// Counts the edits of the chain that may move, retarget, wrap or remove a
// jump or add or remove a label or barrier; whatever was learnt about the
// jumps of a stretch of the chain holds while it stays the same.
extern uint64_t jump_edits;
// Counts the barriers made by the pass; an element's nearest barrier
// before it holds while no barrier is made and the element does not move.
extern uint64_t barrier_edits;
// Counts what can make a cached answer of mark_target_live_regs go stale
// or move the insn a label stands before: a block's tick, an entry's block
// forgotten, any change of the chain.  While it stays the same, a target
// asked already gets its cached answer again.
extern uint64_t target_cache_edits;

inline void clear_resource(resource_record *res) {
  *res = resource_record{};
}

// Fills res with what is live at target (null: the end of the function).
void mark_target_live_regs(rtx target, resource_record *res);
// Whether asking mark_target_live_regs again for target would change
// nothing, nothing having changed since it was asked: its cached answer
// holds, or its block is unknown (the answer is made again).
bool target_live_regs_settled(rtx target);
// The basic block of insn: 0 at the start of the function, -1 when unknown.
int find_basic_block(rtx insn);
// Forgets the nearest barriers found for elements (for a new function).
void forget_barrier_memos();
// Records that insn moved away from where.
void update_block(rtx insn, rtx where);
// An insn moved into a delay list may now belong to another block.
void forget_target_block(rtx insn);
// Empties the cache for a new function.
void init_target_cache();

// What the filler tells the recorded walk of live registers: insn (its
// pattern, notes or flags, or what follows it) has changed; insn and its
// neighbours have (insn was or is about to be linked or unlinked there);
// something changed that is not reported element by element.
void note_insn_changed(rtx insn);
void note_insns_around(rtx insn);
void forget_live_walks();

} // namespace reorg
