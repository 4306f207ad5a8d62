// The reload pass driver: the equivalences of the pseudo registers that got
// no hard register, the frame-pointer decision, the counting passes that
// find how many reload registers of each class the worst insn needs, the
// choice of spill registers to meet those needs, and the final rewrite of
// the function.
#include <algorithm>
#include <bitset>
#include <cstring>
#include <vector>

#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "expand/function.h"
#include "expr/expr.h"
#include "output/varasm.h"
#include "regalloc/flow.h"
#include "regalloc/global.h"
#include "regalloc/local-alloc.h"
#include "regalloc/reload1-internal.h"
#include "rtl/emit-rtl.h"
#include "target/target.h"
#include "target/recog.h"
#include "tree/storage.h"

int frame_pointer_needed;
rtx *reg_equiv_constant;
rtx *reg_equiv_memory_loc;
rtx *reg_equiv_address;
rtx *reg_equiv_mem;
int reload_first_uid;
char indirect_symref_ok;
char double_reg_address_ok;
char spill_indirect_levels;
obstack reload_obstack;
char *reload_firstobj;

namespace {

// The flags that tell the later passes, the prologue and the debug output
// how far allocation has got.  The tables reload owns live in its
// reload_run and die with it.
void reset_reload_flags() {
  reload_in_progress = 0;
  frame_pointer_needed = 0;
}
state_reset_registration reset_reload(state_scope::function, reset_reload_flags, "reload");

// A nested function's reload must not leave its enclosing function's
// expansion believing reload is done.
void reset_reload_completed() {
  reload_completed = 0;
}
state_reset_registration reset_reload_end(state_scope::function_exit, reset_reload_completed,
                                          "reload completion");

// What the reloads of one kind of one insn need: registers per class (row 0
// may be part of a group, row 1 must not) and groups per class.
struct kind_needs {
  int reg_counts[2][n_reg_classes];
  int group_counts[n_reg_classes];
};

// The needs of one insn by the lifetime of the reloads.
struct insn_needs {
  kind_needs for_other;
  kind_needs for_input;
  kind_needs for_output;
  kind_needs for_insn;
  kind_needs for_other_address;
  kind_needs for_operand_address;
  kind_needs for_opaddr_addr;
  kind_needs for_input_address[10];
  kind_needs for_output_address[10];
};

kind_needs &needs_of_kind(insn_needs &n, reload_type type, int opnum) {
  switch (type) {
  case RELOAD_FOR_INPUT:
    return n.for_input;
  case RELOAD_FOR_OUTPUT:
    return n.for_output;
  case RELOAD_FOR_INSN:
    return n.for_insn;
  case RELOAD_FOR_INPUT_ADDRESS:
    return n.for_input_address[opnum];
  case RELOAD_FOR_OUTPUT_ADDRESS:
    return n.for_output_address[opnum];
  case RELOAD_FOR_OPERAND_ADDRESS:
    return n.for_operand_address;
  case RELOAD_FOR_OPADDR_ADDR:
    return n.for_opaddr_addr;
  case RELOAD_FOR_OTHER_ADDRESS:
    return n.for_other_address;
  case RELOAD_OTHER:
    break;
  }
  return n.for_other;
}

// Folds the needs of the kinds into for_other, for one counter picked by get.
template <typename Get> void combine_needs(const insn_reloads &rl, insn_needs &n, Get get) {
  int input_side_peak = 0, output_side_peak = 0;
  for (int k = 0; k < rl.reload_n_operands; k++) {
    input_side_peak = std::max(input_side_peak, get(n.for_input_address[k]));
    output_side_peak = std::max(output_side_peak, get(n.for_output_address[k]));
  }
  input_side_peak = std::max({input_side_peak, get(n.for_operand_address), get(n.for_opaddr_addr)});
  output_side_peak = std::max(output_side_peak, get(n.for_insn));
  int &in = get(n.for_input);
  in = std::max(in + get(n.for_operand_address) + get(n.for_insn), in + input_side_peak);
  get(n.for_output) += output_side_peak;
  get(n.for_other) += std::max({get(n.for_input), get(n.for_output), get(n.for_other_address)});
}

bool real_insn_p(rtx insn) {
  return get_rtx_class(insn->code) == 'i';
}

machine_mode wider_reload_mode(const insn_reloads &rl, int r) {
  machine_mode mode = rl.reload_inmode[r];
  if (get_mode_size(rl.reload_outmode[r]) > get_mode_size(mode))
    mode = rl.reload_outmode[r];
  return mode;
}

bool reload_needed_p(const insn_reloads &rl, int r) {
  return rl.reload_in[r] || rl.reload_out[r] || rl.reload_secondary_p[r];
}

// Raises the count of cls and of all its superclasses.
void count_with_superclasses(int *counts, int cls, int by) {
  counts[cls] += by;
  for (int k = 0; reg_class_superclasses[cls][k] != LIM_REG_CLASSES; k++)
    counts[reg_class_superclasses[cls][k]] += by;
}

bool modes_equiv_for_class_p(machine_mode chosen, machine_mode other, int cls) {
  for (int regno = 0; regno < hard_register_count; regno++)
    if (class_contains_regno(cls, regno) && target_hard_regno_mode_ok[chosen][regno] &&
        !target_hard_regno_mode_ok[other][regno])
      return false;
  return true;
}

bool spilled_p(const reload_run &run, int regno) {
  return run.spill_reg_order[regno] >= 0;
}
bool counted_p(const reload_run &run, int regno) {
  return test_hard_reg_bit(run.counted_for_groups, regno) ||
         test_hard_reg_bit(run.counted_for_nongroups, regno);
}

// Decreases the group need of cls and of the superclasses needing groups no
// larger.
void count_group_found(int *peak_groups, const int *needed_group_size, int cls) {
  peak_groups[cls]--;
  for (int k = 0; reg_class_superclasses[cls][k] != LIM_REG_CLASSES; k++) {
    int s = reg_class_superclasses[cls][k];
    if (needed_group_size[s] <= needed_group_size[cls])
      peak_groups[s]--;
  }
}

void count_possible_groups(reload_run &run, int *needed_group_size, machine_mode *needed_group_mode,
                           int *peak_groups, int cls) {
  if (needed_group_size[cls] == 0)
    return;
  hard_reg_set free_spills;
  clear_hard_reg_set(free_spills);
  for (int i = 0; i < run.n_spills; i++)
    if (class_contains_regno(cls, run.spill_regs[i]) && !counted_p(run, run.spill_regs[i]))
      set_hard_reg_bit(free_spills, run.spill_regs[i]);
  int size = needed_group_size[cls];
  for (int i = 0; i < hard_register_count && peak_groups[cls] > 0; i++) {
    if (!test_hard_reg_bit(free_spills, i) || i + size > hard_register_count ||
        !target_hard_regno_mode_ok[needed_group_mode[cls]][i])
      continue;
    int j = 1;
    while (j < size && test_hard_reg_bit(free_spills, i + j))
      j++;
    if (j == size) {
      count_group_found(peak_groups, needed_group_size, cls);
      for (int k = i; k < i + j; k++)
        set_hard_reg_bit(run.counted_for_groups, k);
    }
    i += j - 1;
  }
}

bool possible_group_p(const reload_run &run, int regno, const int *peak_groups) {
  int cls = 0;
  for (int c = 0; c < n_reg_classes; c++)
    if (peak_groups[c] > 0) {
      cls = c;
      break;
    }
  if (cls == 0)
    return true;
  for (int i = 0; i < hard_register_count - 1; i++) {
    if (i == regno || i + 1 == regno)
      continue;
    if (!class_contains_regno(cls, i) || !class_contains_regno(cls, i + 1))
      continue;
    bool bad_i = test_hard_reg_bit(run.bad_spill_regs, i);
    bool bad_j = test_hard_reg_bit(run.bad_spill_regs, i + 1);
    if (!spilled_p(run, i) && !spilled_p(run, i + 1) && !bad_i && !bad_j)
      return true;
    if (!spilled_p(run, i) && !bad_i && spilled_p(run, i + 1) && !counted_p(run, i + 1))
      return true;
    if (!spilled_p(run, i + 1) && !bad_j && spilled_p(run, i) && !counted_p(run, i))
      return true;
  }
  return false;
}

// Whether new_spill_reg may take regno: a fixed register, or one reload
// must not touch, never becomes a spill register.  A need that only such
// registers could meet is a spill failure.
bool can_spill_p(const reload_run &run, int regno) {
  return !fixed_regs[regno] && !test_hard_reg_bit(run.forbidden_regs, regno);
}

bool potential_p(const reload_run &run, int regno) {
  for (int i = 0; i < hard_register_count; i++)
    if (run.potential_reload_regs[i] == regno)
      return true;
  return false;
}

// One register of the pair search: whether regno in cls may join a group.
bool group_partner_p(const reload_run &run, int partner, int cls, machine_mode mode,
                     bool partner_holds_mode) {
  return spilled_p(run, partner) && class_contains_regno(cls, partner) &&
         (!partner_holds_mode || target_hard_regno_mode_ok[mode][partner]) &&
         !counted_p(run, partner);
}

// Spills for the group needs of cls.  False on a spill failure (reported).
bool find_group_spills(reload_run &run, int cls, int *peak_regs, int *peak_groups,
                       int *needed_group_size, machine_mode *needed_group_mode,
                       rtx *peak_groups_insn, int &pass_changed) {
  while (peak_groups[cls] > 0) {
    count_possible_groups(run, needed_group_size, needed_group_mode, peak_groups, cls);
    if (peak_groups[cls] <= 0)
      break;
    machine_mode mode = needed_group_mode[cls];
    int size = needed_group_size[cls];
    if (size == 2) {
      int hit = -1;
      for (int i = 0; i < hard_register_count && hit < 0; i++) {
        int j = run.potential_reload_regs[i];
        if (j < 0 || test_hard_reg_bit(run.bad_spill_regs, j) || !class_contains_regno(cls, j))
          continue;
        int partner = -1;
        if (j > 0 && group_partner_p(run, j - 1, cls, mode, true))
          partner = j - 1;
        else if (j < hard_register_count - 1 && target_hard_regno_mode_ok[mode][j] &&
                 group_partner_p(run, j + 1, cls, mode, false))
          partner = j + 1;
        if (partner < 0)
          continue;
        hit = i;
        count_group_found(peak_groups, needed_group_size, cls);
        set_hard_reg_bit(run.counted_for_groups, j);
        set_hard_reg_bit(run.counted_for_groups, partner);
        pass_changed |= new_spill_reg(run, i, cls, peak_regs, nullptr);
      }
      if (hit >= 0)
        continue;
      for (int i = 0; i < hard_register_count && hit < 0; i++) {
        int j = run.potential_reload_regs[i];
        if (j < 0 || j >= hard_register_count - 1 || !can_spill_p(run, j) ||
            !potential_p(run, j + 1) || spilled_p(run, j) || spilled_p(run, j + 1) ||
            !class_contains_regno(cls, j) || !class_contains_regno(cls, j + 1) ||
            !target_hard_regno_mode_ok[mode][j] ||
            test_hard_reg_bit(run.counted_for_nongroups, j + 1) ||
            test_hard_reg_bit(run.bad_spill_regs, j + 1))
          continue;
        hit = i;
        pass_changed |= new_spill_reg(run, i, cls, peak_regs, nullptr);
      }
      if (hit < 0) {
        spill_failure(peak_groups_insn[cls], cls);
        return false;
      }
      continue;
    }
    int hit = -1;
    for (int i = 0; i < hard_register_count && hit < 0; i++) {
      int j = run.potential_reload_regs[i];
      if (j < 0 || j + size > hard_register_count || !target_hard_regno_mode_ok[mode][j])
        continue;
      bool ok = true;
      for (int k = j; k < j + size && ok; k++)
        ok = !spilled_p(run, k) && !test_hard_reg_bit(run.bad_spill_regs, k) &&
             class_contains_regno(cls, k);
      if (ok)
        hit = i;
    }
    if (hit < 0) {
      spill_failure(peak_groups_insn[cls], cls);
      return false;
    }
    int j = run.potential_reload_regs[hit];
    for (int k = j; k < j + size; k++) {
      set_hard_reg_bit(run.counted_for_groups, k);
      for (int idx = 0; idx < hard_register_count; idx++)
        if (run.potential_reload_regs[idx] == k) {
          pass_changed |= new_spill_reg(run, idx, cls, peak_regs, nullptr);
          break;
        }
    }
    count_group_found(peak_groups, needed_group_size, cls);
  }
  return true;
}

// Spills for the single-register needs of cls.  False on a spill failure.
bool find_single_spills(reload_run &run, int cls, int *peak_regs, int *peak_nongroup,
                        const int *peak_groups, rtx *peak_regs_insn, rtx *peak_nongroup_insn,
                        int &pass_changed) {
  while (peak_regs[cls] > 0 || peak_nongroup[cls] > 0) {
    int i = 0;
    for (; i < hard_register_count; i++) {
      int r = run.potential_reload_regs[i];
      if (r >= 0 && class_contains_regno(cls, r) && can_spill_p(run, r) &&
          (peak_nongroup[cls] == 0 || possible_group_p(run, r, peak_groups)))
        break;
    }
    rtx insn = peak_regs[cls] > 0 ? peak_regs_insn[cls] : peak_nongroup_insn[cls];
    if (i == hard_register_count && asm_noperands(insn_pattern(insn)) < 0)
      for (i = 0; i < hard_register_count; i++) {
        int r = run.potential_reload_regs[i];
        if (r >= 0 && class_contains_regno(cls, r) && can_spill_p(run, r))
          break;
      }
    if (i == hard_register_count) {
      spill_failure(insn, cls);
      return false;
    }
    pass_changed |= new_spill_reg(run, i, cls, peak_regs, peak_nongroup);
  }
  return true;
}

const char *plural(int n) {
  return n == 1 ? "" : "s";
}

// Steps through the equivalences of the insns: REG_EQUIV notes, stores of a
// pseudo into its own equivalent memory, and paradoxical subregs.
void find_equivalences(reload_run &run) {
  auto &reg_equiv_init = run.reg_equiv_init;
  for (rtx insn = run.first; insn; insn = insn_next(insn)) {
    rtx set = real_insn_p(insn) ? single_set(insn) : nullptr;
    if (set && set_dest(set)->code == REG) {
      rtx note = find_reg_note(insn, REG_EQUIV, nullptr);
      int regno = reg_number(set_dest(set));
      if (note) {
        rtx x = xexp(note, 0);
        if (constant_p(x) &&
            ((flag_pic && pic_address_needs_scratch(x)) || embedded_pic_relative_p(x))) {
          // No equivalence: the constant needs a scratch register, or (a
          // text address under embedded PIC) the function's address in a
          // register of its own, which reload cannot make.
        } else if (regno < first_ordinary_pseudo || regno >= max_regno) {
        } else if (x->code == MEM) {
          reg_equiv_memory_loc[regno] = x;
          if (rtx_equal_p(set_src(set), x))
            reg_equiv_init[regno] = insn;
        } else if (constant_p(x)) {
          if (x->code == CONST_DOUBLE && !target_const_double_ok(x, x->mode))
            reg_equiv_memory_loc[regno] = force_const_mem(set_dest(set)->mode, x);
          else
            reg_equiv_constant[regno] = x;
          reg_equiv_init[regno] = insn;
        }
      }
    } else if (set && set_dest(set)->code == MEM && set_src(set)->code == REG) {
      int regno = reg_number(set_src(set));
      if (regno < max_regno && reg_equiv_memory_loc[regno] &&
          rtx_equal_p(reg_equiv_memory_loc[regno], set_dest(set)))
        reg_equiv_init[regno] = insn;
    }
    if (real_insn_p(insn))
      scan_paradoxical_subregs(run, insn_pattern(insn));
  }
}

template <typename T> T *cleared_table(std::vector<T> &store, int n) {
  store.assign(static_cast<size_t>(n), T{});
  return store.data();
}

void allocate_equiv_tables(reload_run &run) {
  int n = std::max(max_regno, 1);
  reg_equiv_constant = cleared_table(run.equiv_constant_store, n);
  reg_equiv_memory_loc = cleared_table(run.equiv_memory_loc_store, n);
  reg_equiv_address = cleared_table(run.equiv_address_store, n);
  reg_equiv_mem = cleared_table(run.equiv_mem_store, n);
  run.cannot_omit_stores.assign(static_cast<size_t>(n), 0);
  run.reg_equiv_init.assign(static_cast<size_t>(n), nullptr);
  run.reg_max_ref_width.assign(static_cast<size_t>(n), 0);
}

// Gives up the rows whose elimination became impossible in this pass and
// spills their from registers.  Sets pass_changed when one was lost.
void update_eliminations(reload_run &run, int &pass_changed) {
  for (auto &row : reg_eliminate)
    if ((row.from == frame_pointer_regnum && current_function_calls_alloca) ||
        (frame_pointer_needed &&
         !(row.from == arg_pointer_regnum && row.to == hard_frame_pointer_regnum)))
      row.elim_ok = 0;
  for (auto &row : reg_eliminate) {
    if (row.elim_ok || !row.elim_ok_last_pass)
      continue;
    int fallback_target = -1;
    for (auto &other : reg_eliminate)
      if (other.from == row.from && other.elim_ok) {
        fallback_target = other.to;
        break;
      }
    for (auto &other : reg_eliminate)
      if (other.from == fallback_target && other.to == row.to)
        other.elim_ok = 0;
  }
  frame_pointer_needed = 1;
  for (auto &row : reg_eliminate) {
    if (row.elim_ok && row.from == frame_pointer_regnum && row.to != frame_pointer_regnum)
      frame_pointer_needed = 0;
    if (!row.elim_ok && row.elim_ok_last_pass) {
      row.elim_ok_last_pass = 0;
      spill_hard_reg(run, row.from, 1);
      pass_changed = 1;
      num_eliminable--;
    }
  }
}

// Puts the spill registers of the last pass back at the front of the
// candidates.
void restore_spill_candidates(reload_run &run) {
  if (run.n_spills == 0)
    return;
  int j = hard_register_count - 1;
  for (int i = hard_register_count - 1; i >= 0; i--)
    if (run.potential_reload_regs[i] >= 0)
      run.potential_reload_regs[j--] = run.potential_reload_regs[i];
  for (int i = 0; i <= j; i++)
    run.potential_reload_regs[i] = -1;
  for (int i = 0; i < run.n_spills; i++) {
    run.potential_reload_regs[i] = run.spill_regs[i];
    run.spill_reg_order[run.spill_regs[i]] = -1;
    clear_hard_reg_bit(run.forbidden_regs, run.spill_regs[i]);
  }
  run.n_spills = 0;
}

// The pseudo's final home: its register rtx becomes its memory location.
void finish_pseudo_homes() {
  for (int regno = first_pseudo_register; regno < max_regno; regno++) {
    rtx addr = nullptr;
    bool in_struct = false;
    if (reg_equiv_mem[regno]) {
      addr = mem_address(reg_equiv_mem[regno]);
      in_struct = mem_in_aggregate(reg_equiv_mem[regno]);
    }
    if (reg_equiv_address[regno])
      addr = reg_equiv_address[regno];
    if (addr == nullptr)
      continue;
    rtx reg = regno_reg_rtx[regno];
    if (reg_renumber[regno] < 0) {
      if (reg == nullptr || reg->code != REG)
        continue;
      put_code(reg, MEM);
      mem_address(reg) = addr;
      set_reg_user_variable(reg, false);
      set_mem_in_aggregate(reg, in_struct);
    } else if (reg_equiv_mem[regno]) {
      mem_address(reg_equiv_mem[regno]) = addr;
    }
  }
}

} // namespace

void init_reload() {
  machine_mode pmode = pointer_mode();
  rtx probe =
      gen_rtx(MEM, pmode,
              gen_rtx(PLUS, pmode, gen_rtx(REG, pmode, first_ordinary_pseudo), gen_const_int(4)));
  spill_indirect_levels = 0;
  while (memory_address_p(QImode, probe)) {
    spill_indirect_levels++;
    probe = gen_rtx(MEM, pmode, probe);
  }
  // The probe symbol is made directly: its name needs no interning.
  rtx sym = rtx_alloc(SYMBOL_REF);
  put_mode(sym, pmode);
  symbol_ref_name(sym) = "foo";
  indirect_symref_ok = memory_address_p(QImode, gen_rtx(MEM, pmode, sym)) ? 1 : 0;
  double_reg_address_ok = 0;
  for (int i = 0; i < hard_register_count; i++) {
    rtx sum = plus_constant_wide(
        gen_rtx(PLUS, pmode, gen_rtx(REG, pmode, frame_pointer_regnum), gen_rtx(REG, pmode, i)), 4);
    if (memory_address_p(QImode, sum)) {
      double_reg_address_ok = 1;
      break;
    }
  }
  static bool obstack_made = false;
  if (!obstack_made) {
    zol_obstack_init(&reload_obstack);
    obstack_made = true;
  }
  reload_firstobj = static_cast<char *>(obstack_alloc(&reload_obstack, 0));
}

void spill_failure(rtx insn, int cls) {
  if (asm_noperands(insn_pattern(insn)) >= 0) {
    error_for_asm(insn, "`asm' needs too many reloads");
    return;
  }
  // A class the command line (-ffixed-) or a global register variable has
  // emptied is the input's fault, not the allocator's: an error, and the
  // function is left unwritten as after an asm that needs too many reloads.
  for (int r = 0; r < hard_register_count; r++)
    if (class_contains_regno(cls, r) && fixed_regs[r] && !target_fixed_registers[r]) {
      error("unable to find a register to spill: register `%s' is needed here but fixed",
            reg_names[r]);
      return;
    }
  fatal_insn("Unable to find a register to spill.", insn);
}

void delete_dead_insn(rtx insn) {
  rtx prev = prev_real_insn(insn);
  rtx prev_dest;
  if (prev && insn_pattern(prev)->code == SET &&
      (prev_dest = set_dest(insn_pattern(prev)))->code == REG &&
      reg_mentioned_p(prev_dest, insn_pattern(insn)) &&
      find_regno_note(insn, REG_DEAD, reg_number(prev_dest)))
    delete_dead_insn(prev);
  put_code(insn, NOTE);
  note_line_or_kind(insn) = NOTE_INSN_DELETED;
  note_source_file(insn) = nullptr;
}

namespace {

// The largest needs of one pass over the insns, by class, and the insns
// that have them.
struct pass_needs {
  int peak_regs[n_reg_classes];
  int peak_groups[n_reg_classes];
  int peak_nongroup[n_reg_classes];
  rtx peak_regs_insn[n_reg_classes];
  rtx peak_groups_insn[n_reg_classes];
  rtx peak_nongroup_insn[n_reg_classes];
  int needed_group_size[n_reg_classes];
  machine_mode needed_group_mode[n_reg_classes];
  int pass_changed;
  int current_block;
  int block_needs_grew;
};

// The tables and the homes of the pseudos, before the first pass.
void start_reload(reload_run &run) {
  init_recog();
  reload_first_uid = get_max_uid();

  std::memcpy(run.regs_explicitly_used, regs_ever_live, sizeof run.regs_explicitly_used);
  // A non-local goto into this function leaves the functions in between
  // without their epilogues, so the call-saved registers they used still
  // hold their values: this function saves every call-saved register on
  // entry and restores it on return, for its own caller.
  if (current_function_has_nonlocal_label)
    for (int i = 0; i < first_pseudo_register; i++)
      if (!call_used_regs[i] && !fixed_regs[i])
        regs_ever_live[i] = 1;
  init_save_areas();

  for (int regno = first_pseudo_register; regno < max_regno; regno++)
    mark_home_live(regno);
  for (int i = 0; i < scratch_list_length && scratch_list; i++)
    if (scratch_list[i])
      mark_scratch_live(scratch_list[i]);

  // The last insn is never one that needs reloads.
  emit_note(nullptr, NOTE_INSN_DELETED);

  allocate_equiv_tables(run);
  find_equivalences(run);
}

// Which eliminations may be tried, the stack homes of the pseudos, and the
// eliminations the insns' stores rule out.
void set_up_eliminations(reload_run &run) {
  frame_pointer_needed = (!flag_omit_frame_pointer || current_function_calls_alloca) ? 1 : 0;
  num_eliminable = 0;
  for (auto &row : reg_eliminate) {
    bool ok = !frame_pointer_needed ||
              (row.from == arg_pointer_regnum && row.to == hard_frame_pointer_regnum);
    row.elim_ok = row.elim_ok_last_pass = ok ? 1 : 0;
    num_eliminable += row.elim_ok;
    row.source_reg = gen_rtx(REG, run.pmode, row.from);
    row.target_reg = gen_rtx(REG, run.pmode, row.to);
  }

  run.label_offsets.allocate();

  for (int regno = first_ordinary_pseudo; regno < max_regno; regno++)
    alter_reg(run, regno, -1);

  assign_stack_local(BLKmode, 0, 0);

  for (rtx insn = run.first; insn && num_eliminable; insn = insn_next(insn))
    if (insn->code == INSN || insn->code == JUMP_INSN || insn->code == CALL_INSN)
      note_stores(insn_pattern(insn), mark_not_eliminable);
}

// No spill registers yet but those of the eliminations that cannot be
// done; the per-block needs when allocating globally.
void start_spilling(reload_run &run) {
  order_regs_for_reload(run);
  run.n_spills = 0;
  for (auto &order : run.spill_reg_order)
    order = -1;
  run.last_spill_reg = -1;
  run.forbidden_regs = run.bad_spill_regs;
  for (auto &row : reg_eliminate)
    if (!row.elim_ok)
      spill_hard_reg(run, row.from, 1);

  if (run.global)
    for (int c = 0; c < n_reg_classes; c++) {
      run.basic_block_needs[c].assign(static_cast<size_t>(std::max(n_basic_blocks, 1)), 0);
    }
}

// The memory equivalents of the pseudos with the current eliminations; an
// address no insn can use loses its equivalent (and the pass starts over).
void recheck_memory_equivalents(reload_run &run, pass_needs *p) {
  for (int regno = first_pseudo_register; regno < max_regno; regno++) {
    if (reg_renumber[regno] >= 0 || reg_equiv_memory_loc[regno] == nullptr ||
        regno_reg_rtx[regno] == nullptr)
      continue;
    rtx x = eliminate_regs(reg_equiv_memory_loc[regno], VOIDmode, nullptr,
                           run.cannot_omit_stores.data());
    rtx addr = mem_address(x);
    if (strict_memory_address_p(regno_reg_rtx[regno]->mode, addr)) {
      reg_equiv_mem[regno] = x;
      reg_equiv_address[regno] = nullptr;
    } else if (constant_p(addr) || (addr->code == REG && reg_number(addr) < hard_register_count) ||
               (addr->code == PLUS && xexp(addr, 0)->code == REG &&
                reg_number(xexp(addr, 0)) < hard_register_count && constant_p(xexp(addr, 1)))) {
      reg_equiv_address[regno] = addr;
      reg_equiv_mem[regno] = nullptr;
    } else {
      reg_equiv_memory_loc[regno] = nullptr;
      run.reg_equiv_init[static_cast<size_t>(regno)] = nullptr;
      alter_reg(run, regno, -1);
      p->pass_changed = 1;
    }
  }
}

// Finds the insn's reloads with the current eliminations (putting the insn
// back as it was) and marks it by what it needs. True when its needs are
// to be counted.
bool find_insn_reloads(insn_reloads &rl, reload_run &run, rtx insn) {
  rtx old_body = insn_pattern(insn);
  int old_code = insn_recognized_code(insn);
  rtx old_notes = insn_reg_note_list(insn);
  int elimination_changed =
      num_eliminable ? eliminate_regs_in_insn(insn, 0, run.cannot_omit_stores.data()) : 0;
  rtx scanned_body = insn_pattern(insn);
  rl.find_reloads(insn, 0, spill_indirect_levels, run.global, run.spill_reg_order);
  // An asm that cannot be reloaded has been replaced (and reported):
  // bringing its body back would report it again in the final scan.
  bool given_up = insn_pattern(insn) != scanned_body;
  if (elimination_changed && !given_up)
    put_mode(insn, QImode);
  else if (rl.n_reloads)
    put_mode(insn, HImode);
  else if (insn->mode != DImode)
    put_mode(insn, VOIDmode);
  if (elimination_changed) {
    obstack_free(&reload_obstack, reload_firstobj);
    reload_firstobj = static_cast<char *>(obstack_alloc(&reload_obstack, 0));
    if (given_up)
      return false;
    insn_pattern(insn) = old_body;
    insn_reg_note_list(insn) = old_notes;
    insn_recognized_code(insn) = old_code;
    run.any_eliminations = 1;
  }
  return !(rl.n_reloads == 0 && !(insn->code == CALL_INSN && run.save_address_class != NO_REGS));
}

// The registers and groups the insn's reloads need, by kind; the classes
// whose counts it raised go into *counted.
void count_reload_needs(const insn_reloads &rl, reload_run &run, pass_needs *p, rtx insn,
                        insn_needs *needs, std::bitset<n_reg_classes> *counted) {
  int current_block = p->current_block;
  for (int i = 0; i < rl.n_reloads; i++) {
    if (rl.reload_reg_rtx[i] || rl.reload_optional[i] || !reload_needed_p(rl, i))
      continue;
    int cls = rl.reload_reg_class[i];
    if (run.global && !run.basic_block_needs[cls][current_block]) {
      run.basic_block_needs[cls][current_block] = 1;
      p->block_needs_grew = 1;
    }
    machine_mode mode = wider_reload_mode(rl, i);
    int size = class_reg_count_for_mode(cls, mode);
    int avoid_groups = 0;
    if (size == 1)
      for (int j = 0; j < rl.n_reloads; j++)
        if (class_reg_count_for_mode(rl.reload_reg_class[j], wider_reload_mode(rl, j)) > 1 &&
            !rl.reload_optional[j] && reload_needed_p(rl, j) && reloads_conflict(rl, i, j) &&
            reg_classes_intersect_p(cls, rl.reload_reg_class[j])) {
          avoid_groups = 1;
          break;
        }
    kind_needs &kind = needs_of_kind(*needs, rl.reload_when_needed[i], rl.reload_opnum[i]);
    counted->set(cls);
    for (int k = 0; reg_class_superclasses[cls][k] != LIM_REG_CLASSES; k++)
      counted->set(reg_class_superclasses[cls][k]);
    if (size > 1) {
      count_with_superclasses(kind.group_counts, cls, 1);
      machine_mode other_group_mode, chosen_group_mode;
      if (p->needed_group_size[cls] < size) {
        other_group_mode = p->needed_group_mode[cls];
        chosen_group_mode = mode;
        p->needed_group_size[cls] = size;
        p->needed_group_mode[cls] = mode;
      } else {
        other_group_mode = mode;
        chosen_group_mode = p->needed_group_mode[cls];
      }
      if (other_group_mode != VOIDmode && other_group_mode != chosen_group_mode &&
          !modes_equiv_for_class_p(chosen_group_mode, other_group_mode, cls))
        fatal_insn("Two dissimilar machine modes both need groups of consecutive regs of "
                   "the same class",
                   insn);
    } else if (size == 1) {
      count_with_superclasses(kind.reg_counts[avoid_groups], cls, 1);
    } else {
      internal_error("count_reload_needs: unhandled size");
    }
  }
}

// A call whose caller-save needs an address register.
void count_save_address_needs(const insn_reloads &rl, reload_run &run, pass_needs *p,
                              insn_needs *needs) {
  reg_class save_address_class = run.save_address_class;
  int avoid_groups = 0;
  for (int i = 0; i < rl.n_reloads; i++)
    if (class_reg_count_for_mode(rl.reload_reg_class[i], wider_reload_mode(rl, i)) > 1 &&
        reg_classes_intersect_p(rl.reload_reg_class[i], save_address_class))
      avoid_groups = 1;
  int *counts = run.save_address_regs > 1 ? needs->for_other.group_counts
                                          : needs->for_other.reg_counts[avoid_groups];
  if (counts[save_address_class] == 0)
    count_with_superclasses(counts, save_address_class, 1);
  if (run.global) {
    auto &block_needs = run.basic_block_needs[save_address_class];
    if (!block_needs[p->current_block])
      p->block_needs_grew = 1;
    block_needs[p->current_block] = 1;
  }
}

// The insn's total needs raise the pass's peaks.
void record_peak_needs(pass_needs *p, rtx insn, const insn_needs *needs) {
  for (int c = 0; c < n_reg_classes; c++) {
    if (needs->for_other.reg_counts[0][c] > p->peak_regs[c]) {
      p->peak_regs[c] = needs->for_other.reg_counts[0][c];
      p->peak_regs_insn[c] = insn;
    }
    if (needs->for_other.group_counts[c] > p->peak_groups[c]) {
      p->peak_groups[c] = needs->for_other.group_counts[c];
      p->peak_groups_insn[c] = insn;
    }
    if (needs->for_other.reg_counts[1][c] > p->peak_nongroup[c]) {
      p->peak_nongroup[c] = needs->for_other.reg_counts[1][c];
      p->peak_nongroup_insn[c] = insn;
    }
  }
}

// One walk over the insns: the reloads of each and what they need.
void count_pass_needs(reload_run &run, pass_needs *p) {
  // The reloads of the insn being counted, found anew for each insn.
  insn_reloads rl(run.secondary_memlocs, run.cannot_omit_stores.data());
  for (rtx insn = run.first; insn; insn = insn_next(insn)) {
    if (run.global && p->current_block + 1 < n_basic_blocks &&
        insn == basic_block_head[p->current_block + 1])
      p->current_block++;
    if (insn->code == CODE_LABEL || insn->code == JUMP_INSN ||
        (real_insn_p(insn) && insn_reg_note_list(insn)))
      set_label_offsets(run.label_offsets, insn, insn, 0);
    if (!real_insn_p(insn))
      continue;
    if (!find_insn_reloads(rl, run, insn))
      continue;
    run.any_reloads = 1;
    insn_needs needs;
    std::memset(&needs, 0, sizeof needs);
    std::bitset<n_reg_classes> counted;
    count_reload_needs(rl, run, p, insn, &needs, &counted);
    // A class no reload counted has no needs of any kind to combine.
    for (int c = 0; c < n_reg_classes; c++) {
      if (!counted.test(c))
        continue;
      for (int k = 0; k < 2; k++)
        combine_needs(rl, needs, [&](kind_needs &kn) -> int & { return kn.reg_counts[k][c]; });
      combine_needs(rl, needs, [&](kind_needs &kn) -> int & { return kn.group_counts[c]; });
    }
    if (insn->code == CALL_INSN && run.save_address_class != NO_REGS)
      count_save_address_needs(rl, run, p, &needs);
    record_peak_needs(p, insn, &needs);
  }
}

void dump_pass_needs(FILE *dumpfile, const pass_needs *p) {
  for (int c = 0; c < n_reg_classes; c++) {
    if (p->peak_regs[c] > 0)
      std::fprintf(dumpfile, ";; Need %d reg%s of class %s (for insn %d).\n", p->peak_regs[c],
                   plural(p->peak_regs[c]), reg_class_names[c], insn_uid(p->peak_regs_insn[c]));
    if (p->peak_nongroup[c] > 0)
      std::fprintf(dumpfile, ";; Need %d nongroup reg%s of class %s (for insn %d).\n",
                   p->peak_nongroup[c], plural(p->peak_nongroup[c]), reg_class_names[c],
                   insn_uid(p->peak_nongroup_insn[c]));
    if (p->peak_groups[c] > 0)
      std::fprintf(dumpfile, ";; Need %d group%s (%smode) of class %s (for insn %d).\n",
                   p->peak_groups[c], plural(p->peak_groups[c]), mode_name[p->needed_group_mode[c]],
                   reg_class_names[c], insn_uid(p->peak_groups_insn[c]));
  }
}

// Spills registers for the peaks of the pass. False when some class could
// not get enough.
bool spill_for_needs(reload_run &run, pass_needs *p) {
  restore_spill_candidates(run);
  clear_hard_reg_set(run.counted_for_groups);
  clear_hard_reg_set(run.counted_for_nongroups);
  for (int c = 0; c < n_reg_classes && !run.spill_failed; c++) {
    if (!find_group_spills(run, c, p->peak_regs, p->peak_groups, p->needed_group_size,
                           p->needed_group_mode, p->peak_groups_insn, p->pass_changed) ||
        !find_single_spills(run, c, p->peak_regs, p->peak_nongroup, p->peak_groups,
                            p->peak_regs_insn, p->peak_nongroup_insn, p->pass_changed))
      run.spill_failed = 1;
  }
  return !run.spill_failed;
}

// One pass: eliminations, reloads and needs of every insn, then spills.
// False when no further pass is needed (or spilling failed).
bool reload_pass(reload_run &run, pass_needs *p) {
  int pass_start_frame_size = get_frame_size();

  init_elim_offsets();
  num_not_at_initial_offset = 0;
  std::fill_n(run.label_offsets.known.begin(), run.label_offsets.count, 0);
  for (rtx x = forced_labels; x; x = xexp(x, 1))
    if (xexp(x, 0))
      set_label_offsets(run.label_offsets, xexp(x, 0), nullptr, 1);

  recheck_memory_equivalents(run, p);
  if (p->pass_changed)
    return true;

  if (run.save_address_regs > 1) {
    p->needed_group_mode[run.save_address_class] = run.pmode;
    p->needed_group_size[run.save_address_class] = run.save_address_regs;
  }

  count_pass_needs(run, p);

  if (get_frame_size() != pass_start_frame_size)
    p->pass_changed = 1;

  if (run.dumpfile)
    dump_pass_needs(run.dumpfile, p);

  if (caller_save_needed) {
    int ok = setup_save_areas(run, &p->pass_changed);
    if (!ok && run.save_address_class == NO_REGS) {
      run.save_address_class = double_reg_address_ok ? NO_REGS : GR_REGS;
      run.save_address_regs = class_reg_count_for_mode(run.save_address_class, run.pmode);
      p->pass_changed = 1;
    }
  }

  update_eliminations(run, p->pass_changed);

  bool needs_left = p->block_needs_grew || p->pass_changed;
  for (int c = 0; c < n_reg_classes; c++)
    if (p->peak_regs[c] > 0 || p->peak_groups[c] > 0 || p->peak_nongroup[c] > 0)
      needs_left = true;
  if (!needs_left)
    return false;

  return spill_for_needs(run, p);
}

// With the spill registers chosen: the eliminations are marked, caller
// saves inserted, dead equivalence insns deleted and the insns reloaded.
void finish_reload(reload_run &run) {
  int global = run.global;
  if (global)
    for (auto &row : reg_eliminate)
      if (row.elim_ok)
        mark_elimination(row.from, row.to);
  if (caller_save_needed)
    save_call_clobbered_regs(num_eliminable                      ? QImode
                             : run.save_address_class != NO_REGS ? HImode
                                                                 : VOIDmode);
  for (int regno = first_pseudo_register; regno < max_regno; regno++) {
    rtx init = run.reg_equiv_init[static_cast<size_t>(regno)];
    if (reg_renumber[regno] >= 0 || init == nullptr || init->code == NOTE)
      continue;
    if (reg_set_p(regno_reg_rtx[regno], init)) {
      delete_dead_insn(init);
    } else {
      put_code(init, NOTE);
      note_line_or_kind(init) = NOTE_INSN_DELETED;
      note_source_file(init) = nullptr;
    }
  }
  if (run.any_reloads || run.any_eliminations || (caller_save_needed && num_eliminable) ||
      run.save_address_class != NO_REGS)
    reload_as_needed(run);
  if (!frame_pointer_needed)
    for (int b = 0; b < n_basic_blocks; b++)
      if (basic_block_live_at_start)
        clear_regno_reg_set(basic_block_live_at_start[b], frame_pointer_regnum);
}

} // namespace

int reload(rtx first, int global, FILE *dumpfile) {
  reload_run run;
  run.first = first;
  run.global = global;
  run.dumpfile = dumpfile;
  run.pmode = pointer_mode();

  // The tables, the eliminations and the first spill registers.
  start_reload(run);
  set_up_eliminations(run);
  start_spilling(run);
  reload_in_progress = 1;

  // Passes until the needs of every insn are met.
  int pass_changed = 1;
  while (pass_changed) {
    pass_needs p{};
    if (!reload_pass(run, &p))
      break;
    pass_changed = p.pass_changed;
  }

  // The reloads themselves.
  if (!run.spill_failed)
    finish_reload(run);

  reload_in_progress = 0;
  finish_pseudo_homes();
  // The equivalence tables die with the run: code running later sees none.
  reg_equiv_constant = nullptr;
  reg_equiv_memory_loc = nullptr;
  reg_equiv_address = nullptr;
  reg_equiv_mem = nullptr;
  free_scratch_list();
  return run.spill_failed;
}
