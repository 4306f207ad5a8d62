// Caller saves: call-clobbered hard registers that hold values living across
// calls are stored into stack slots of their own before each call and
// loaded again before their next use or at the end of the block.
#include <cstdlib>

#include "base/state-reset.h"
#include "expand/function.h"
#include "internal-error.h"
#include "regalloc/flow.h"
#include "regalloc/reload1-internal.h"
#include "rtl/emit-rtl.h"
#include "target/recog.h"
#include "target/target-facts.h"
#include "tree/storage.h"

int caller_save_needed;

namespace {

void reset_caller_save_needed() {
  caller_save_needed = 0;
}
// Runs the reset at function scope, so a request for caller saves in one function does not carry
// over to the next.
state_reset_registration reset_caller_save(state_scope::function, reset_caller_save_needed,
                                           "caller saves");

// Mode in which each register is saved. VOIDmode means the register is never saved here, and the
// loops below use it as their filter.
machine_mode regno_save_mode[hard_register_count];
rtx regno_save_mem[hard_register_count];
// Instruction codes found once by init_caller_save and stamped on every save or restore made
// later, which spares recognising each one again.
int reg_save_code[hard_register_count];
int reg_restore_code[hard_register_count];

hard_reg_set hard_regs_live;
// The slot holds the register's current value. The bit outlives a restore and goes only when the
// register is set or dies, so a second call need not store the same value again.
hard_reg_set hard_regs_saved;
// The register itself was clobbered by a call and must be loaded before use.
hard_reg_set hard_regs_need_restore;
// Upper bound on the registers awaiting a restore. mark_live and mark_dead clear bits without
// lowering it, so it serves only as a quick test for zero and the bits decide.
int n_regs_saved;

void make_call_fixed(int r) {
  // Withdraws the register from caller saving: the VOIDmode entry and the call_fixed_regs flag
  // each make later code here skip it.
  regno_save_mode[r] = VOIDmode;
  call_fixed_regs[r] = 1;
  set_hard_reg_bit(call_fixed_reg_set, r);
}

bool strictly_valid(rtx insn) {
  int code = recog_memoized(insn);
  if (code < 0)
    return false;
  insn_extract(insn);
  // Being recognised is not enough. The operands must also meet the constraints in strict form, as
  // no later step here would repair them.
  return constrain_operands(code, 1) != 0;
}

// The registers of a hard register reference, or none for anything else.
void for_each_hard_reg(rtx reg, int word, machine_mode mode, void (*f)(int)) {
  if (reg->code != REG || reg_number(reg) >= hard_register_count)
    return;
  // A value wider than one register covers several: if the mode needs two registers from 2, f runs
  // on 2 and 3. The loop also stops at the end of the hard registers.
  int regno = reg_number(reg) + word;
  int n = hard_reg_count_for_mode(regno, mode);
  for (int r = regno; r < regno + n && r < hard_register_count; r++)
    f(r);
}

void mark_live(int r) {
  // A new value makes the slot stale and a pending restore wrong, since loading the old value
  // would overwrite the new one. Hence both other bits are cleared.
  set_hard_reg_bit(hard_regs_live, r);
  clear_hard_reg_bit(hard_regs_saved, r);
  clear_hard_reg_bit(hard_regs_need_restore, r);
}

void mark_dead(int r) {
  clear_hard_reg_bit(hard_regs_live, r);
  clear_hard_reg_bit(hard_regs_saved, r);
  clear_hard_reg_bit(hard_regs_need_restore, r);
}

void set_reg_live(rtx reg, rtx) {
  machine_mode mode = reg->mode;
  int word = 0;
  // The outer mode is kept while the inner register is taken, so only the registers that the
  // SUBREG really covers are marked.
  if (reg->code == SUBREG) {
    word = subreg_word(reg);
    reg = subreg_reg(reg);
  }
  for_each_hard_reg(reg, word, mode, mark_live);
}

void clear_reg_live(rtx reg) {
  if (reg->code == REG)
    for_each_hard_reg(reg, 0, reg->mode, mark_dead);
}

int insert_save_restore(rtx insn, int save_p, int regno, machine_mode insn_mode, int) {
  rtx mem = regno_save_mem[regno];
  // A slot must exist before any save is asked for, so setup_save_areas has to run first.
  if (mem == nullptr)
    internal_error("insert_save_restore: mem is null");
  rtx pattern;
  int code;
  if (save_p) {
    // A store is made only for a live, call-clobbered register whose slot is not already current.
    if (!call_used_regs[regno] || call_fixed_regs[regno] ||
        !test_hard_reg_bit(hard_regs_live, regno) || test_hard_reg_bit(hard_regs_saved, regno))
      return 0;
    pattern = gen_rtx(SET, VOIDmode, mem, gen_rtx(REG, mem->mode, regno));
    code = reg_save_code[regno];
    // Both bits are set at once because the insn after this store is the call that destroys the
    // register.
    set_hard_reg_bit(hard_regs_saved, regno);
    set_hard_reg_bit(hard_regs_need_restore, regno);
    n_regs_saved++;
  } else {
    if (!test_hard_reg_bit(hard_regs_need_restore, regno))
      return 0;
    pattern = gen_rtx(SET, VOIDmode, gen_rtx(REG, mem->mode, regno), mem);
    code = reg_restore_code[regno];
    clear_hard_reg_bit(hard_regs_need_restore, regno);
    n_regs_saved--;
  }
  rtx made = emit_insn_before(pattern, insn);
  put_mode(made, insn_mode);
  insn_recognized_code(made) = code;
  return 0;
}

void restore_referenced_regs(rtx x, rtx insn, machine_mode insn_mode) {
  // A CLOBBER does not read its operand, so nothing has to be loaded for it.
  if (x == nullptr || x->code == CLOBBER)
    return;
  if (x->code == REG) {
    int regno = reg_number(x);
    // A pseudo that lives in memory is not itself restored, but its address may use hard registers
    // that are, so the walk goes on into that address.
    if (regno >= hard_register_count) {
      if (regno < max_regno && reg_equiv_mem && reg_equiv_mem[regno])
        restore_referenced_regs(mem_address(reg_equiv_mem[regno]), insn, insn_mode);
      else if (regno < max_regno && reg_equiv_address && reg_equiv_address[regno])
        restore_referenced_regs(reg_equiv_address[regno], insn, insn_mode);
      return;
    }
    int n = hard_reg_count_for_mode(regno, x->mode);
    // Each register of a multiword value is restored on its own. insert_save_restore returns 0, so
    // the addition skips nothing.
    for (int r = regno; r < regno + n && r < hard_register_count; r++)
      if (test_hard_reg_bit(hard_regs_need_restore, r))
        r += insert_save_restore(insn, 0, r, insn_mode, 1);
    return;
  }
  const char *fmt = get_rtx_format(x->code);
  // Walks every operand, including the destination of a SET. A register that is only written may
  // therefore be loaded first, which costs an insn but leaves the value right.
  for (int i = get_rtx_length(x->code) - 1; i >= 0; i--) {
    if (fmt[i] == 'e')
      restore_referenced_regs(xexp(x, i), insn, insn_mode);
    else if (fmt[i] == 'E' && xvec(x, i))
      for (int j = xveclen(x, i) - 1; j >= 0; j--)
        restore_referenced_regs(xvecexp(x, i, j), insn, insn_mode);
  }
}

} // namespace

void init_caller_save() {
  char *first_obj = oballoc(0);
  for (int r = 0; r < hard_register_count; r++) {
    if (call_used_regs[r] && !call_fixed_regs[r]) {
      regno_save_mode[r] = choose_hard_reg_mode(r, 1);
      if (regno_save_mode[r] == VOIDmode)
        make_call_fixed(r);
    } else {
      regno_save_mode[r] = VOIDmode;
    }
  }

  machine_mode pmode = pointer_mode();
  rtx base = gen_rtx(REG, pmode, 0);
  rtx address = base;
  // Looks for the largest power-of-two offset that is valid in every save mode, so the trial insns
  // below use a demanding address. If 8192 fails for some mode and 4096 suits all, 4096 is taken.
  // If none fits, the bare base register stays.
  for (int offset = 65536; offset > 0; offset >>= 1) {
    rtx candidate = gen_rtx(PLUS, pmode, base, gen_const_int(offset));
    bool ok = true;
    for (int r = 0; r < hard_register_count && ok; r++)
      if (regno_save_mode[r] != VOIDmode)
        ok = strict_memory_address_p(regno_save_mode[r], candidate) != 0;
    if (ok) {
      address = candidate;
      break;
    }
  }

  // The trial insns go into a separate sequence so that they never join the function's own insns.
  // Only their codes are kept, and obfree releases the rest.
  start_sequence();
  for (int r = 0; r < hard_register_count; r++) {
    machine_mode mode = regno_save_mode[r];
    if (mode == VOIDmode)
      continue;
    rtx mem = gen_rtx(MEM, mode, address);
    rtx reg = gen_rtx(REG, mode, r);
    rtx save = emit_insn(gen_rtx(SET, VOIDmode, mem, reg));
    rtx restore = emit_insn(gen_rtx(SET, VOIDmode, reg, mem));
    reg_save_code[r] = recog_memoized(save);
    reg_restore_code[r] = recog_memoized(restore);
    // Saving is useful only if the value can also be loaded back, so one failing direction rules
    // the register out.
    bool good = reg_save_code[r] != -1 && reg_restore_code[r] != -1 && strictly_valid(save) &&
                strictly_valid(restore);
    if (!good)
      make_call_fixed(r);
  }
  end_sequence();
  obfree(first_obj);
}

void init_save_areas() {
  for (auto &mem : regno_save_mem)
    mem = nullptr;
}

int setup_save_areas(reload_run &run, int *changed) {
  hard_reg_set needed;
  clear_hard_reg_set(needed);
  for (int p = first_pseudo_register; p < max_regno; p++) {
    int r = reg_renumber[p];
    // Only pseudos that got a hard register and live across at least one call can need a slot.
    if (r < 0 || !reg_n_calls_crossed || reg_n_calls_crossed[p] <= 0 || !regno_reg_rtx[p])
      continue;
    int n = hard_reg_count_for_mode(r, regno_reg_rtx[p]->mode);
    for (int k = r; k < r + n && k < hard_register_count; k++)
      if (call_used_regs[k])
        set_hard_reg_bit(needed, k);
  }
  for (int r = 0; r < hard_register_count; r++) {
    machine_mode mode = regno_save_mode[r];
    // An existing slot is reused when this runs again, so *changed is set only when the frame
    // really grew.
    if (mode == VOIDmode || regno_save_mem[r] || !test_hard_reg_bit(needed, r))
      continue;
    rtx slot = assign_stack_local(mode, get_mode_size(mode), 0);
    regno_save_mem[r] = adj_offsettable_operand(slot, 0);
    *changed = 1;
  }
  int ok = 1;
  // Slot addresses are checked after register elimination, because a frame offset can be too large
  // for the mode. The result 0 tells the caller that at least one slot cannot be addressed
  // directly.
  for (int r = 0; r < hard_register_count; r++)
    if (rtx mem = regno_save_mem[r])
      if (!strict_memory_address_p(mem->mode, eliminate_regs(mem_address(mem), VOIDmode, nullptr,
                                                             run.cannot_omit_stores.data())))
        ok = 0;
  return ok;
}

void save_call_clobbered_regs(machine_mode insn_mode) {
  for (int b = 0; b < n_basic_blocks; b++) {
    rtx first = basic_block_head[b];
    // Saves may be inserted ahead of the block's first insn. This neighbour stays put, so the new
    // head can be found from it at the end.
    rtx before_first = insn_previous(first);
    clear_hard_reg_set(hard_regs_live);
    if (basic_block_live_at_start) {
      for (int p : basic_block_live_at_start[b].regs) {
        // Hard registers in the live set count directly, while pseudos are mapped through
        // reg_renumber to every register they occupy.
        if (p < hard_register_count) {
          set_hard_reg_bit(hard_regs_live, p);
          continue;
        }
        if (p >= first_pseudo_register && p < max_regno && reg_renumber[p] >= 0 &&
            regno_reg_rtx[p]) {
          int r = reg_renumber[p];
          int n = hard_reg_count_for_mode(r, regno_reg_rtx[p]->mode);
          for (int k = r; k < r + n && k < hard_register_count; k++)
            set_hard_reg_bit(hard_regs_live, k);
        }
      }
    }
    // Nothing counts as saved on entry, because each block reloads what it saved before it ends.
    // No save state has to agree across block edges.
    clear_hard_reg_set(hard_regs_saved);
    clear_hard_reg_set(hard_regs_need_restore);
    n_regs_saved = 0;

    rtx last = basic_block_end[b];
    for (rtx insn = first;; insn = insn_next(insn)) {
      rtx_code code = insn->code;
      if (code == INSN || code == JUMP_INSN || code == CALL_INSN) {
        // Restores come before the death notes are read, since a register that dies in this insn
        // is still read by it.
        if (n_regs_saved)
          restore_referenced_regs(insn_pattern(insn), insn, insn_mode);
        // Deaths are applied before the call is handled, so a register whose last use is the call
        // itself is not saved.
        for (rtx note = insn_reg_note_list(insn); note; note = xexp(note, 1))
          if (get_reg_note_kind(note) == REG_DEAD)
            clear_reg_live(xexp(note, 0));
        if (code == CALL_INSN) {
          hard_reg_set before = hard_regs_live;
          // The live set is emptied for a moment so that note_stores leaves in it just the
          // registers the call sets. Those are not saved, as their old value is replaced anyway,
          // and they become live after the call.
          clear_hard_reg_set(hard_regs_live);
          note_stores(insn_pattern(insn), set_reg_live);
          hard_reg_set set_by_call = hard_regs_live;
          hard_regs_live = before;
          for (int r = 0; r < hard_register_count; r++)
            if (call_used_regs[r] && !call_fixed_regs[r] && test_hard_reg_bit(hard_regs_live, r) &&
                !test_hard_reg_bit(set_by_call, r) && !test_hard_reg_bit(hard_regs_saved, r))
              insert_save_restore(insn, 1, r, insn_mode, 0);
          ior_hard_reg_set(hard_regs_live, set_by_call);
          // The call clobbers every saved register, including ones restored since an earlier call.
          // A value saved before one call, reloaded and then carried over a second is not stored
          // again, but it must be loaded again.
          hard_regs_need_restore = hard_regs_saved;
          n_regs_saved = 0;
          for (int r = 0; r < hard_register_count; r++)
            n_regs_saved += test_hard_reg_bit(hard_regs_saved, r);
        } else {
          note_stores(insn_pattern(insn), set_reg_live);
        }
        // A register that was set but is never used is dropped only after the stores have marked
        // it live. The opposite order would leave it live and cause needless saves.
        for (rtx note = insn_reg_note_list(insn); note; note = xexp(note, 1))
          if (get_reg_note_kind(note) == REG_UNUSED)
            clear_reg_live(xexp(note, 0));
      }
      if (insn == last)
        break;
    }
    if (n_regs_saved) {
      // A final jump leaves the block, so restores must go before it. After any other last insn
      // they follow it, which matters when that insn is the call itself.
      rtx place = last->code == JUMP_INSN ? last : insn_next(last);
      for (int r = 0; r < hard_register_count; r++)
        if (test_hard_reg_bit(hard_regs_need_restore, r))
          insert_save_restore(place, 0, r, insn_mode, 1);
    }
    // Moves the head back to any insn inserted before the old first one. With no earlier insn, the
    // block starts at the head of the whole chain.
    basic_block_head[b] = before_first ? insn_next(before_first) : get_insns();
  }
}
