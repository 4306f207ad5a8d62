// Spill registers and pseudo homes: the order in which hard registers are
// offered for spilling, the eviction of the pseudos living in a spilled
// register, the stack slots of pseudos without a hard register, and the
// hard registers the function uses.
#include <algorithm>
#include <cstdlib>

#include "base/services.h"
#include "expand/function.h"
#include "expr/expr.h"
#include "regalloc/flow.h"
#include "regalloc/global.h"
#include "regalloc/local-alloc.h"
#include "regalloc/reload1-internal.h"
#include "target/target-facts.h"
#include "tree/stor-layout.h"

namespace {

// Ranks the hard registers as spill candidates, takes chosen ones away from the pseudos and
// scratches in them, and finds the evicted pseudos a new home. The ranking fills
// potential_reload_regs; new_spill_reg takes a candidate by its index there and has spill_hard_reg
// empty it, which calls alter_reg for each pseudo moved. The steps share the tables of reload_run
// and the global reg_renumber and regs_ever_live. Subreg widths must be collected before alter_reg
// runs, because they set the slot sizes.
struct hard_reg_use {
  int reg_number;
  int use_count;
};

// The first and one past the last hard register of pseudo p's home.
int home_end(int p) {
  // Meaningful only for a pseudo with a home: reg_renumber is negative otherwise, so callers test
  // that first.
  int r = reg_renumber[p];
  return r + hard_reg_count_for_mode(r, regno_reg_rtx[p] ? regno_reg_rtx[p]->mode : SImode);
}

bool has_home(int p) {
  return reg_renumber[p] >= 0 && regno_reg_rtx[p];
}

// Whether the block needs no spill register of cls; known only when the
// per-block needs are kept.
bool block_needs_none_of(const reload_run &run, int block, int cls) {
  // False is the cautious answer: the caller then evicts. A pseudo not confined to one block has a
  // negative block number and ends here.
  const auto &basic_block_needs = run.basic_block_needs;
  if (basic_block_needs[0].empty() || block < 0)
    return false;
  if (basic_block_needs[cls][block])
    return false;
  // A need counted for a superclass may be met by a register of cls, so those classes must be free
  // of needs too.
  for (int k = 0; reg_class_superclasses[cls][k] != LIM_REG_CLASSES; k++)
    if (basic_block_needs[reg_class_superclasses[cls][k]][block])
      return false;
  return true;
}

// Whether the block of a one-block pseudo needs no spill register of cls.
bool block_needs_none(const reload_run &run, int p, int cls) {
  return block_needs_none_of(run, reg_basic_block[p], cls);
}

} // namespace

void mark_home_live(int regno) {
  if (regno >= max_regno || reg_renumber[regno] < 0 || regno_reg_rtx[regno] == nullptr)
    return;
  for (int r = reg_renumber[regno]; r < home_end(regno); r++)
    regs_ever_live[r] = 1;
}

void mark_scratch_live(rtx reg) {
  int regno = reg_number(reg);
  int n = hard_reg_count_for_mode(regno, reg->mode);
  // The second bound keeps a wide mode in the last registers from writing past the table.
  for (int r = regno; r < regno + n && r < hard_register_count; r++)
    regs_ever_live[r] = 1;
}

// Records in reg_max_ref_width the widest mode in which a register is read or written through a
// larger SUBREG. A DImode subreg of an SImode pseudo records 8, and alter_reg then makes the slot
// 8 bytes, not 4.
void scan_paradoxical_subregs(reload_run &run, rtx x) {
  switch (x->code) {
  case USE:
  case CLOBBER:
  case CONST_INT:
  case CONST_DOUBLE:
  case CONST:
  case PC:
  case REG:
  case LABEL_REF:
  case SYMBOL_REF:
  case CC0:
    return;
  case SUBREG: {
    rtx inner = subreg_reg(x);
    if (inner->code == REG && get_mode_size(x->mode) > get_mode_size(inner->mode) &&
        reg_number(inner) < max_regno) {
      int &width = run.reg_max_ref_width[static_cast<size_t>(reg_number(inner))];
      width = std::max(width, get_mode_size(x->mode));
    }
    return;
  }
  default:
    break;
  }
  const char *fmt = get_rtx_format(x->code);
  for (int i = get_rtx_length(x->code) - 1; i >= 0; i--) {
    if (fmt[i] == 'e' && xexp(x, i))
      scan_paradoxical_subregs(run, xexp(x, i));
    else if (fmt[i] == 'E' && xvec(x, i))
      for (int j = xveclen(x, i) - 1; j >= 0; j--)
        scan_paradoxical_subregs(run, xvecexp(x, i, j));
  }
}

// Equal counts fall back to the register number, because qsort is not stable and the spill order
// must not depend on the library.
int hard_reg_use_compare(const void *a, const void *b) {
  const auto *p = static_cast<const hard_reg_use *>(a);
  const auto *q = static_cast<const hard_reg_use *>(b);
  if (p->use_count != q->use_count)
    return p->use_count < q->use_count ? -1 : 1;
  return p->reg_number < q->reg_number ? -1 : p->reg_number > q->reg_number ? 1 : 0;
}

int compare_spill_regs(const void *a, const void *b) {
  short p = *static_cast<const short *>(a), q = *static_cast<const short *>(b);
  return p < q ? -1 : p > q ? 1 : 0;
}

// Candidates end up in three runs: unused call-used registers, unused call-saved ones, then the
// used ones from fewest references to most.
void order_regs_for_reload(reload_run &run) {
  clear_hard_reg_set(run.bad_spill_regs);
  hard_reg_use uses[hard_register_count];
  for (int i = 0; i < hard_register_count; i++) {
    run.potential_reload_regs[i] = -1;
    uses[i] = {i, 0};
  }
  int total_refs = 0;
  for (int p = first_pseudo_register; p < max_regno; p++) {
    int refs = reg_n_refs ? reg_n_refs[p] : 0;
    total_refs += refs;
    if (has_home(p))
      for (int r = reg_renumber[p]; r < home_end(p); r++)
        uses[r].use_count += refs;
  }
  // The extras rank registers by kind. With total_refs 10, pseudos alone give at most 10, an
  // explicitly used register gets 11 to 21, and a fixed one at least 22. The added 1 or 2 keeps
  // the count above zero even without references, so a bad register never joins the unused runs.
  auto make_bad = [&](int r, int extra) {
    uses[r].use_count += extra;
    set_hard_reg_bit(run.bad_spill_regs, r);
  };
  for (int r = 0; r < hard_register_count; r++) {
    if (fixed_regs[r])
      make_bad(r, 2 * total_refs + 2);
    else if (run.regs_explicitly_used[r])
      make_bad(r, total_refs + 1);
  }
  make_bad(frame_pointer_regnum, 2 * total_refs + 2);
  for (auto &row : reg_eliminate)
    make_bad(row.from, 2 * total_refs + 2);

  int o = 0;
  // Call-used registers come first since using one costs no save in the prologue. Both loops must
  // precede the sort, which breaks the match between index and register number.
  for (int r = 0; r < hard_register_count; r++)
    if (uses[r].use_count == 0 && call_used_regs[r])
      run.potential_reload_regs[o++] = static_cast<short>(r);
  for (int r = 0; r < hard_register_count; r++)
    if (uses[r].use_count == 0 && !call_used_regs[r])
      run.potential_reload_regs[o++] = static_cast<short>(r);
  std::qsort(uses, hard_register_count, sizeof uses[0], hard_reg_use_compare);
  for (auto &use : uses)
    if (use.use_count > 0)
      run.potential_reload_regs[o++] = static_cast<short>(use.reg_number);
}

// Returns 1 if a pseudo or scratch lost the register. With for_elimination set everything in it
// goes; otherwise values confined to a block with no need of the class may stay.
int spill_hard_reg(reload_run &run, int regno, int for_elimination) {
  int global = run.global;
  FILE *dumpfile = run.dumpfile;
  int cls = target_regno_to_class[regno];
  int changed = 0;
  // Set before the loop, because retry_global_alloc gets this set and must not hand the same
  // register back.
  set_hard_reg_bit(run.forbidden_regs, regno);
  if (for_elimination)
    regs_ever_live[regno] = 1;
  for (int p = first_pseudo_register; p < max_regno; p++) {
    // Overlap with any part of the home counts: a pseudo in registers 4 and 5 is evicted when 5 is
    // spilled.
    if (!has_home(p) || regno < reg_renumber[p] || regno >= home_end(p))
      continue;
    if (!for_elimination && block_needs_none(run, p, cls))
      continue;
    reg_renumber[p] = -1;
    changed = 1;
    if (global)
      retry_global_alloc(p, run.forbidden_regs);
    // Must follow the retry: it reads the new reg_renumber, and makes or shares a stack slot only
    // if that is still negative.
    alter_reg(run, p, regno);
    if (dumpfile) {
      if (reg_renumber[p] < 0)
        std::fprintf(dumpfile, " Register %d now on stack.\n\n", p);
      else
        std::fprintf(dumpfile, " Register %d now in %d.\n\n", p, reg_renumber[p]);
    }
  }
  // A scratch operand local allocation put in the register (in any of the
  // registers of its mode) gives it up too: it becomes a scratch again and
  // gets a reload register, chosen with the insn's other reloads, so it
  // cannot collide with them.
  for (int k = 0; k < scratch_list_length && scratch_list; k++) {
    rtx x = scratch_list[k];
    if (x == nullptr || regno < reg_number(x) ||
        regno >= reg_number(x) + hard_reg_count_for_mode(reg_number(x), x->mode))
      continue;
    if (!for_elimination && block_needs_none_of(run, scratch_block[k], cls))
      continue;
    put_code(x, SCRATCH);
    // The rtx no longer has a register number to compare, so later spills must skip this entry.
    scratch_list[k] = nullptr;
    changed = 1;
  }
  return changed;
}

// Here i indexes potential_reload_regs and is not a register number. A nonzero result asks for
// another pass.
int new_spill_reg(reload_run &run, int i, int cls, int *peak_regs, int *peak_nongroup) {
  if (i < 0 || i >= hard_register_count)
    internal_error("new_spill_reg: spill index out of range");
  int regno = run.potential_reload_regs[i];
  if (regno < 0 || regno >= hard_register_count)
    internal_error("new_spill_reg: spill register out of range");
  // Tested before spill_hard_reg sets the forbidden bit, so this also stops a second spill of the
  // register in one pass.
  if (fixed_regs[regno] || test_hard_reg_bit(run.forbidden_regs, regno))
    fatal("fixed or forbidden register was spilled.\nThis may be due to a compiler bug or to "
          "impossible asm\nstatements or clauses.");
  run.potential_reload_regs[i] = -1;
  run.spill_regs[run.n_spills] = static_cast<short>(regno);
  // The inverse of spill_regs: a register's position there, or -1 when it is not a spill register.
  run.spill_reg_order[regno] = static_cast<short>(run.n_spills);
  if (run.dumpfile)
    std::fprintf(run.dumpfile, "Spilling reg %d.\n", regno);
  // One register serves a need of cls and of each superclass at once. Counts may drop below zero;
  // callers test for more than zero.
  peak_regs[cls]--;
  for (int k = 0; reg_class_superclasses[cls][k] != LIM_REG_CLASSES; k++)
    peak_regs[reg_class_superclasses[cls][k]]--;
  // Group searches pass null here, as their registers must not be credited to nongroup needs.
  if (peak_nongroup && peak_nongroup[cls] > 0) {
    set_hard_reg_bit(run.counted_for_nongroups, regno);
    peak_nongroup[cls]--;
    for (int k = 0; reg_class_superclasses[cls][k] != LIM_REG_CLASSES; k++)
      peak_nongroup[reg_class_superclasses[cls][k]]--;
  }
  int val = spill_hard_reg(run, regno, 0);
  // A newly used register may enlarge the prologue's save area and shift elimination offsets, so
  // the insns are scanned again. The test must come before the register is marked live.
  if (num_eliminable && !regs_ever_live[regno])
    val = 1;
  regs_ever_live[regno] = 1;
  run.n_spills++;
  return val;
}

// A negative evicted_from gives the pseudo a slot of its own; otherwise it names the hard register
// whose evicted pseudos share a slot.
void alter_reg(reload_run &run, int regno, int evicted_from) {
  auto &spill_stack_slot = run.spill_stack_slot;
  auto &spill_stack_slot_width = run.spill_stack_slot_width;
  rtx reg = regno_reg_rtx[regno];
  if (reg == nullptr || reg->code != REG)
    return;
  reg_number(reg) = reg_renumber[regno] >= 0 ? reg_renumber[regno] : regno;
  // No slot is made for a pseudo with a hard register, without references, or with a constant or
  // memory equivalent.
  if (reg_renumber[regno] >= 0 || (reg_n_refs && reg_n_refs[regno] <= 0) || reg_n_refs == nullptr ||
      reg_equiv_constant[regno] || reg_equiv_memory_loc[regno])
    return;
  machine_mode own_mode = reg->mode;
  int own_size = get_mode_size(own_mode);
  int slot_size = std::max(own_size, run.reg_max_ref_width[static_cast<size_t>(regno)]);
  int shift = 0;
  rtx x;
  bool big = bytes_big_endian();
  if (evicted_from < 0) {
    x = assign_stack_local(own_mode, slot_size, -1);
    // Offsets the correction added further down: with sizes 4 and 8 this is -4 and the later step
    // adds 4, leaving the new slot's address unchanged.
    if (big)
      shift = own_size - slot_size;
    set_mem_readonly(x, reg_unchanging(reg));
  } else if (spill_stack_slot[evicted_from] && spill_stack_slot_width[evicted_from] >= slot_size &&
             get_mode_size(spill_stack_slot[evicted_from]->mode) >= own_size) {
    x = spill_stack_slot[evicted_from];
  } else {
    machine_mode mode = own_mode;
    // The replacement is at least as large as the old slot in mode and width, so it can serve
    // later evictions; pseudos already in the old slot keep it.
    if (rtx old = spill_stack_slot[evicted_from]) {
      if (get_mode_size(old->mode) > own_size)
        mode = old->mode;
      slot_size = std::max(slot_size, spill_stack_slot_width[evicted_from]);
    }
    x = assign_stack_local(mode, slot_size, -1);
    rtx recorded = x;
    int diff = get_mode_size(mode) - slot_size;
    // The shared record must address the start of the slot, from which later users count their
    // shift. For a 4-byte mode in an 8-byte slot diff is -4, and the recorded mode covers all 64
    // bits.
    if (big && diff != 0)
      recorded = gen_rtx(MEM, mode_for_size(static_cast<unsigned>(slot_size * 8), int_class, 1),
                         plus_constant_wide(mem_address(x), diff));
    spill_stack_slot[evicted_from] = recorded;
    spill_stack_slot_width[evicted_from] = slot_size;
    if (big)
      shift = diff;
  }
  // On a big-endian target the low-order bytes lie at the end: a 4-byte value in an 8-byte slot
  // starts at offset 4.
  if (big && own_size < slot_size)
    shift += slot_size - own_size;
  if (shift != 0 || x->mode != own_mode) {
    // A new MEM is built because x may be the rtx recorded for the shared slot.
    x = gen_rtx(MEM, own_mode, plus_constant_wide(mem_address(x), shift));
    set_mem_readonly(x, reg_unchanging(reg));
  }
  // Once set, this makes later calls return early, so the pseudo keeps its slot until the entry is
  // cleared.
  reg_equiv_memory_loc[regno] = x;
}
