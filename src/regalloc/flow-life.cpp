// Register life analysis: the registers live on entry to every block by a
// backward fixed-point iteration over the blocks, then the final pass over
// every block; and the two queries of the uninitialised-variable warnings.

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "base/flags.h"
#include "expand/function.h"
#include "regalloc/flow-state.h"

namespace {

// (set (reg N) (reg N)).
bool self_copy_p(rtx x) {
  return x->code == SET && set_dest(x)->code == REG && set_src(x)->code == REG &&
         reg_number(set_dest(x)) == reg_number(set_src(x));
}

// A pattern that does nothing: a register copied to itself, or a parallel
// of such copies with uses and clobbers.  A parallel of uses and clobbers
// alone says something about the registers and stays.
bool no_op_pattern_p(rtx pat) {
  if (self_copy_p(pat))
    return true;
  if (pat->code != PARALLEL)
    return false;
  bool copies = false;
  for (int i = 0; i < xveclen(pat, 0); i++) {
    rtx elt = xvecexp(pat, 0, i);
    if (self_copy_p(elt))
      copies = true;
    else if (elt->code != USE && elt->code != CLOBBER)
      return false;
  }
  return copies;
}

} // namespace

void flow_run::life_analysis(rtx f, int nregs) {
  max_regno = nregs;
  std::memset(regs_ever_live, 0, sizeof regs_ever_live);
  allocate_for_life_analysis();

  reg_next_use.assign(static_cast<size_t>(nregs > 0 ? nregs : 1), nullptr);

  // Per block, the registers live at its end as its successors say
  // (live_at_end, ascending), and those of them that came since the block
  // was last looked at (pending): the registers live at its end when it was
  // last looked at are the rest.  significant holds the registers each
  // block sets, found on the first pass.  The lists, like the live-at-start
  // lists, hold what is live across blocks and what each block sets, which
  // for a long function is far less than a register set per block.
  size_t blocks = static_cast<size_t>(n_basic_blocks > 0 ? n_basic_blocks : 1);
  size_t words = static_cast<size_t>(regset_size);
  std::vector<std::vector<int>> live_at_end(blocks), pending(blocks), significant(blocks);
  std::vector<uint32_t> scratch(words > 0 ? words : 1), work(words > 0 ? words : 1);
  std::vector<char> in_significant(words * 32 + 1, 0);
  std::vector<int> merged;
  // Every register whose bit may be set in work or scratch: both are
  // cleared through it, so a block costs what it mentions, not a walk over
  // every register.
  reg_list maybe_set;

  std::vector<char> listed(words * 32 + 1, 0);

  // The registers of a register set, ascending, into out: those of
  // maybe_set that the set holds, or, when the set has fewer words than
  // maybe_set has entries, those of a walk over its words.
  auto regs_of = [&](const uint32_t *set, std::vector<int> &out) {
    out.clear();
    if (maybe_set.size() >= words) {
      for (size_t w = 0; w < words; w++)
        for (uint32_t bits = set[w]; bits; bits &= bits - 1)
          out.push_back(static_cast<int>(w) * 32 + __builtin_ctz(bits));
      return;
    }
    for (int r : maybe_set)
      if (regno_reg_set_p(r, set) && !listed[static_cast<size_t>(r)]) {
        listed[static_cast<size_t>(r)] = 1;
        out.push_back(r);
      }
    for (int r : out)
      listed[static_cast<size_t>(r)] = 0;
    std::sort(out.begin(), out.end());
  };
  // Adds the registers of from (ascending) to those live at the end of
  // block to.
  auto add_live_at_end = [&](size_t to, const std::vector<int> &from) {
    std::vector<int> &live = live_at_end[to];
    merged.clear();
    size_t j = 0;
    for (int r : from) {
      while (j < live.size() && live[j] < r)
        merged.push_back(live[j++]);
      if (j < live.size() && live[j] == r) {
        merged.push_back(live[j++]);
      } else {
        merged.push_back(r);
        pending[to].push_back(r);
      }
    }
    while (j < live.size())
      merged.push_back(live[j++]);
    live.swap(merged);
  };
  // The registers live at the end of block b as a register set in work.
  auto live_at_end_set = [&](size_t b) {
    if (maybe_set.size() >= words)
      std::fill(work.begin(), work.end(), 0u);
    else
      for (int r : maybe_set)
        clear_regno_reg_set(work.data(), r);
    maybe_set.assign(live_at_end[b].begin(), live_at_end[b].end());
    for (int r : live_at_end[b])
      set_regno_reg_set(work.data(), r);
    return work.data();
  };

  for (rtx insn = f; insn; insn = insn_next(insn)) {
    rtx_code code = insn->code;
    int uid = insn_uid(insn);
    bool numbered = uid >= 0 && uid <= max_uid_for_flow;
    if (code == CALL_INSN) {
      if (numbered)
        uid_volatile[uid] = 1;
    } else if (code == INSN || code == JUMP_INSN) {
      rtx pat = insn_pattern(insn);
      if (no_op_pattern_p(pat) && find_reg_note(insn, REG_EQUAL, nullptr) == nullptr) {
        flow_make_deleted_note(insn);
      } else if (code == INSN && stack_pointer_adjust_p(pat, MINUS)) {
        // Stack space being allocated is never a dead store.
        if (numbered)
          uid_volatile[uid] = 1;
      } else if (pat->code != USE && numbered) {
        uid_volatile[uid] = static_cast<char>(volatile_refs_p(pat) != 0);
      }
    }
  }

  if (n_basic_blocks > 0) {
    int last = n_basic_blocks - 1;
    std::vector<int> &seeds = live_at_end[static_cast<size_t>(last)];
    auto seed = [&](int regno) {
      auto at = std::lower_bound(seeds.begin(), seeds.end(), regno);
      if (at == seeds.end() || *at != regno)
        seeds.insert(at, regno);
    };
    if (!current_function_calls_alloca && flag_omit_frame_pointer)
      seed(stack_pointer_regnum);
    seed(frame_pointer_regnum);
    for (int r = 0; r < hard_register_count; r++)
      if (global_regs[r])
        seed(r);
  }

  bool first_pass = true;
  for (bool changed = true; changed;) {
    changed = false;
    for (int i = n_basic_blocks - 1; i >= 0; i--) {
      size_t b = static_cast<size_t>(i);
      bool consider = first_pass || !pending[b].empty(), must_rescan = first_pass;
      if (!consider)
        continue;
      if (!first_pass) {
        for (int r : significant[b])
          in_significant[static_cast<size_t>(r)] = 1;
        for (int r : pending[b])
          if (in_significant[static_cast<size_t>(r)])
            must_rescan = true;
        for (int r : significant[b])
          in_significant[static_cast<size_t>(r)] = 0;
      }
      changed = true;
      std::vector<int> &start = basic_block_live_at_start[b].regs;
      if (must_rescan) {
        regset live = live_at_end_set(b);
        propagate_block(live, basic_block_head[b], basic_block_end[b], 0,
                        first_pass ? scratch.data() : nullptr, i, maybe_set);
        regs_of(live, start);
        if (first_pass) {
          regs_of(scratch.data(), significant[b]);
          for (int r : significant[b])
            clear_regno_reg_set(scratch.data(), r);
        }
      } else {
        // The newly needed registers pass through the block unchanged.
        std::vector<int> &add = pending[b];
        std::sort(add.begin(), add.end());
        merged.clear();
        std::set_union(start.begin(), start.end(), add.begin(), add.end(),
                       std::back_inserter(merged));
        start.swap(merged);
      }
      pending[b].clear();
      if (basic_block_drops_in[b] && i > 0)
        add_live_at_end(b - 1, start);
      rtx head = basic_block_head[b];
      if (head->code == CODE_LABEL)
        if (const std::vector<rtx> *refs = references_to_label(head))
          for (rtx from : *refs) {
            int fb = block_of_insn(from);
            if (fb >= 0 && fb < n_basic_blocks)
              add_live_at_end(static_cast<size_t>(fb), start);
          }
    }
    first_pass = false;
  }

  if (n_basic_blocks > 0)
    for (int r : basic_block_live_at_start[0].regs)
      if (r >= first_pseudo_register && r < max_regno)
        reg_basic_block[r] = -2;

  max_scratch = 0;
  for (int i = 0; i < n_basic_blocks; i++)
    propagate_block(live_at_end_set(static_cast<size_t>(i)), basic_block_head[i],
                    basic_block_end[i], 1, nullptr, i, maybe_set);

  for (int r = first_pseudo_register; r < nregs; r++)
    if (regno_reg_set_p(r, regs_live_at_setjmp) && regno_reg_rtx && r < reg_rtx_no &&
        regno_reg_rtx[r]) {
      reg_live_length[r] = -1;
      reg_basic_block[r] = -1;
    }
}

int regno_uninitialized(int regno) {
  if (n_basic_blocks == 0 || regno < 0 || regno >= max_regno ||
      (regno < hard_register_count && global_regs[regno]))
    return 0;
  return regno_reg_set_p(regno, basic_block_live_at_start[0]);
}

int regno_clobbered_at_setjmp(int regno) {
  if (n_basic_blocks == 0 || regno < 0 || regno >= max_regno)
    return 0;
  return regno_reg_set_p(regno, regs_live_at_setjmp) &&
         (reg_n_sets[regno] > 1 || regno_reg_set_p(regno, basic_block_live_at_start[0]));
}
