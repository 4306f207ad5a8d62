// Register life analysis: the registers live on entry to every block by a
// backward fixed-point iteration over the blocks, then the final pass over
// every block; and the two queries of the uninitialised-variable warnings.

#include <cstring>
#include <vector>

#include "driver/flags.h"
#include "expand/function.h"
#include "regalloc/flow-state.h"

rtx *reg_next_use;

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

void ior_regset(regset to, const uint32_t *from) {
  for (int w = 0; w < regset_size; w++)
    to[w] |= from[w];
}

} // namespace

void life_analysis(rtx f, int nregs) {
  max_regno = nregs;
  std::memset(regs_ever_live, 0, sizeof regs_ever_live);
  allocate_for_life_analysis();

  std::vector<rtx> next_use(static_cast<size_t>(nregs > 0 ? nregs : 1), nullptr);
  reg_next_use = next_use.data();

  size_t blocks = static_cast<size_t>(n_basic_blocks > 0 ? n_basic_blocks : 1);
  size_t words = static_cast<size_t>(regset_size);
  std::vector<uint32_t> live_space(blocks * words), new_live_space(blocks * words),
      significant_space(blocks * words);
  std::vector<regset> live_at_end(blocks), new_live_at_end(blocks), significant(blocks);
  init_regset_vector(live_at_end.data(), live_space.data(), n_basic_blocks, regset_bytes);
  init_regset_vector(new_live_at_end.data(), new_live_space.data(), n_basic_blocks, regset_bytes);
  init_regset_vector(significant.data(), significant_space.data(), n_basic_blocks, regset_bytes);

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
    auto seed = [&](int regno) {
      set_regno_reg_set(live_at_end[static_cast<size_t>(last)], regno);
      set_regno_reg_set(new_live_at_end[static_cast<size_t>(last)], regno);
    };
    if (!current_function_calls_alloca && flag_omit_frame_pointer)
      seed(stack_pointer_regnum);
    seed(frame_pointer_regnum);
    for (int r = 0; r < mips_hard_regs; r++)
      if (global_regs[r])
        seed(r);
  }

  bool first_pass = true;
  for (bool changed = true; changed;) {
    changed = false;
    for (int i = n_basic_blocks - 1; i >= 0; i--) {
      size_t b = static_cast<size_t>(i);
      bool consider = first_pass, must_rescan = first_pass;
      if (!first_pass)
        for (int w = 0; w < regset_size; w++) {
          uint32_t fresh = new_live_at_end[b][w] & ~live_at_end[b][w];
          if (fresh) {
            consider = true;
            if (fresh & significant[b][w])
              must_rescan = true;
          }
        }
      if (!consider)
        continue;
      changed = true;
      regset start = basic_block_live_at_start[b];
      if (must_rescan) {
        std::memcpy(live_at_end[b], new_live_at_end[b], static_cast<size_t>(regset_bytes));
        std::memcpy(start, live_at_end[b], static_cast<size_t>(regset_bytes));
        propagate_block(start, basic_block_head[b], basic_block_end[b], 0,
                        first_pass ? significant[b] : nullptr, i);
      } else {
        // The newly needed registers pass through the block unchanged.
        for (int w = 0; w < regset_size; w++) {
          uint32_t fresh = new_live_at_end[b][w] & ~live_at_end[b][w];
          start[w] |= fresh;
          live_at_end[b][w] |= fresh;
        }
      }
      if (basic_block_drops_in[b] && i > 0)
        ior_regset(new_live_at_end[b - 1], start);
      rtx head = basic_block_head[b];
      if (head->code == CODE_LABEL)
        if (const std::vector<rtx> *refs = references_to_label(head))
          for (rtx from : *refs) {
            int fb = block_of_insn(from);
            if (fb >= 0 && fb < n_basic_blocks)
              ior_regset(new_live_at_end[static_cast<size_t>(fb)], start);
          }
    }
    first_pass = false;
  }

  if (n_basic_blocks > 0)
    for (int r = first_pseudo_register; r < max_regno; r++)
      if (regno_reg_set_p(r, basic_block_live_at_start[0]))
        reg_basic_block[r] = -2;

  max_scratch = 0;
  for (int i = 0; i < n_basic_blocks; i++)
    propagate_block(live_at_end[static_cast<size_t>(i)], basic_block_head[i], basic_block_end[i], 1,
                    nullptr, i);

  for (int r = first_pseudo_register; r < nregs; r++)
    if (regno_reg_set_p(r, regs_live_at_setjmp) && regno_reg_rtx && r < reg_rtx_no &&
        regno_reg_rtx[r]) {
      reg_live_length[r] = -1;
      reg_basic_block[r] = -1;
    }

  reg_next_use = nullptr;
}

int regno_uninitialized(int regno) {
  if (n_basic_blocks == 0 || regno < 0 || regno >= max_regno ||
      (regno < mips_hard_regs && global_regs[regno]))
    return 0;
  return regno_reg_set_p(regno, basic_block_live_at_start[0]);
}

int regno_clobbered_at_setjmp(int regno) {
  if (n_basic_blocks == 0 || regno < 0 || regno >= max_regno)
    return 0;
  return regno_reg_set_p(regno, regs_live_at_setjmp) &&
         (reg_n_sets[regno] > 1 || regno_reg_set_p(regno, basic_block_live_at_start[0]));
}
