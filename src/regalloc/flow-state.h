// The flow pass: one flow_run holds everything one run of the pass over a
// function keeps (the per-block and per-uid working tables, the label
// reference chains, the registers the target eliminates and the state of
// the walk through one block), and its member functions are the steps of
// the pass, spread over src/regalloc/flow*.cpp.  flow_analysis makes the
// object for one function and drops it at the end; what later passes read
// (the blocks, their live-at-start lists and the per-register tables of
// flow.h) lives outside it.  Only the flow files include this header.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "regalloc/flow.h"
#include "regalloc/regclass.h"
#include "rtl/rtl.h"

// Is x the stack pointer register?
inline bool stack_pointer_reg_p(rtx x) {
  return x->code == REG && reg_number(x) == stack_pointer_regnum;
}

// A set of the stack pointer from the stack pointer combined (code) with
// something.
inline bool stack_pointer_adjust_p(rtx pat, rtx_code code) {
  return pat->code == SET && stack_pointer_reg_p(set_dest(pat)) && set_src(pat)->code == code &&
         stack_pointer_reg_p(xexp(set_src(pat), 0));
}

// Makes an insn a NOTE_INSN_DELETED note.
void flow_make_deleted_note(rtx insn);

// 1 when x contains a reg, or a mem other than one addressing the constant
// pool.
int uses_reg_or_mem(rtx x);

// Unlinks insn from the chain; gives the insn after it.
rtx flow_delete_insn(rtx insn);

struct flow_run {
  // ---- Blocks and insns (flow-blocks.cpp) ----
  // 1 when control can fall into the block from the insn before its head.
  std::vector<char> basic_block_drops_in;
  // Loop nesting depth of each block, 1 outside every loop.
  std::vector<int16_t> basic_block_loop_depth;
  // The block of each insn uid; -1 before the first block.
  std::vector<int> uid_block_number;
  // 1 for an insn that must not be deleted as a dead store.
  std::vector<char> uid_volatile;
  // The source registers of the target's eliminations.
  hard_reg_set elim_reg_set{};
  // The largest insn uid of the function.
  int max_uid_for_flow = 0;
  // The reachability array of the current scan.
  char *block_live_static = nullptr;
  // Per label uid, the insns that refer to the label (the newest last).
  std::vector<std::vector<rtx>> label_refs;

  // ---- Life (flow-life.cpp) ----
  // Per register, the nearest later insn of the block that uses it (final
  // propagation), cleared at every set.
  std::vector<rtx> reg_next_use;

  // ---- The walk through one block (flow-propagate.cpp) ----
  // The loop depth at the insn being scanned.
  int loop_depth = 0;
  // The mem a later insn of the block stores into with nothing reading or
  // changing it in between; null when there is none.
  rtx last_mem_set = nullptr;
  // Scratch operands given REG_UNUSED notes in the block (final pass).
  int num_scratch = 0;
  // The block being scanned.
  int current_block = 0;
  // The registers one insn sets and those it uses.
  reg_list dead_regs, live_regs;
  // In the final pass, per register live in the block being scanned, the
  // number of insns and of calls scanned when it last became live: its live
  // length and the calls it crosses grow by the insns and calls scanned
  // while it stays live.
  std::vector<int> live_since_insns, live_since_calls;
  // Per register, 1 while the insn being scanned uses it, and (final pass)
  // 1 once it is live at the block's end or used in the block (seen_regs
  // lists those).  A call crosses a register live after it that was seen
  // before the call was scanned.
  std::vector<char> used_here, seen_in_block;
  std::vector<int> seen_regs;

  // The pass over the chain from first_insn (nregs is max_reg_num()).
  void analyze(rtx first_insn, int nregs, FILE *dump_file);

  // The block of an insn, or -1 for one the pass did not number.
  int block_of_insn(rtx insn) const {
    int uid = insn_uid(insn);
    return uid >= 0 && static_cast<size_t>(uid) < uid_block_number.size()
               ? uid_block_number[static_cast<size_t>(uid)]
               : -1;
  }

  // ---- Basic blocks (flow-blocks.cpp) ----
  void mark_label_block_live(rtx label);
  std::vector<rtx> *label_chain(rtx label);
  // The insns that refer to a label (the label reference chain), in the
  // order the references were recorded: the chain runs from the back to
  // the front.  Null when the pass does not know the label.
  const std::vector<rtx> *references_to_label(rtx label) const;
  void reference_labels(rtx list, rtx insn);
  int scan_blocks(rtx f, rtx nonlocal_labels, char *live, char *examined, bool first_pass);
  // Fills the block tables for the chain from f, computes which blocks can
  // be reached (nonlocal_labels is the expr_list of the nonlocal labels) and
  // deletes the others.
  void find_basic_blocks(rtx f, rtx nonlocal_labels);
  // Records every label_ref inside x as a reference from insn and makes its
  // label's block reachable; with check set a second reference from the
  // same insn is not recorded.
  void mark_label_ref(rtx x, rtx insn, int check);

  // ---- Life analysis (flow-life.cpp) ----
  // Computes the registers live on entry to every block, then makes the
  // final pass over every block (notes, links, statistics, dead insns
  // deleted).
  void life_analysis(rtx f, int nregs);

  // ---- Propagation through one block (flow-propagate.cpp) ----
  void note_block_of_pseudo(int regno);
  void mark_used_reg(regset needed, reg_list &live, rtx x, int final, rtx insn);
  // Turns old, the registers live at the end of block bnum (from first to
  // last), into those live at its start.  With final set, dead insns are
  // deleted and the notes, links and per-register statistics are made;
  // else the registers the block sets are added to significant when it is
  // given.  maybe_set names every register old may hold on entry, each
  // once; the registers the block may add to old or to significant are
  // appended to it, so that the caller finds and clears the bits of both
  // without a walk over every register.
  void propagate_block(regset old, rtx first, rtx last, int final, regset significant, int bnum,
                       reg_list &maybe_set);
  // 1 when executing pattern x has no effect anything needs, needed being
  // the registers live after it; a set from a call counts only with
  // call_ok.
  bool insn_dead_p(rtx x, regset needed, int call_ok);
  // 1 when the library-call block ending at insn (pattern x, REG_RETVAL
  // note) can be deleted as a whole.
  bool libcall_dead_p(rtx x, regset needed, rtx note, rtx insn);
  // Records the stores of pattern x: each register set goes into dead (and
  // significant); with an insn, the notes, links and counts of final mode.
  void mark_set_regs(regset needed, reg_list &dead, rtx x, rtx insn, regset significant);
  void mark_set_1(regset needed, reg_list &dead, rtx x, rtx insn, regset significant);
  // Records every register x reads into live; with final set, the notes and
  // counts of final mode for insn.
  void mark_used_regs(regset needed, reg_list &live, rtx x, int final, rtx insn);
};

// The flow dump; run, when given, is the run of the pass whose tables tell
// where control comes from into each block.
void dump_flow_info(FILE *file, const flow_run *run);
