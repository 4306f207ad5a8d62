// Reload register choice and inheritance: the walk over the insn chain that
// reloads each insn once the spill registers are fixed, the lifetime rules
// that let two reloads of one insn share a register, and the memory of what
// each spill register holds so that later insns can reuse it.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/flags.h"
#include "base/services.h"
#include "regalloc/flow.h"
#include "regalloc/reload1-internal.h"
#include "rtl/emit-rtl.h"
#include "target/insn-data.h"
#include "target/recog.h"

namespace {

bool in(const hard_reg_set &s, int regno) {
  return test_hard_reg_bit(s, regno);
}

// Whether regno is in the per-operand set for some operand k with lo <= k < hi.
bool in_any(const insn_reloads &rl, const hard_reg_set *sets, int regno, int lo, int hi) {
  // The range is clipped to the operands the insn has, so callers can pass bounds such as opnum +
  // 1 without checking. With three operands, lo = 3 gives an empty range, and the answer is false.
  for (int k = std::max(lo, 0); k < hi && k < rl.reload_n_operands; k++)
    if (in(sets[k], regno))
      return true;
  return false;
}

// The value 8 is RELOAD_FOR_OTHER_ADDRESS, the last enumerator. The queries on the in-use sets
// call this before they switch on the type.
void check_type(reload_type type) {
  if (static_cast<int>(type) > 8)
    internal_error("check_type: unexpected static_cast<int>(type) > 8");
}

// A row with no input, no output and no secondary mark needs no register. choose_reload_regs
// passes over such rows and takes back a register one of them still has.
bool reload_wanted_p(const insn_reloads &rl, int r) {
  return rl.reload_in[r] || rl.reload_out[r] || rl.reload_secondary_p[r];
}

// The word of a subreg is added to the register number, so word 1 of register 4 gives 5. Anything
// that is not a register, or a subreg directly around one, gives -1, which callers must test
// before using the number as an index.
int hard_regno_of(rtx x) {
  if (x->code == SUBREG && subreg_reg(x)->code == REG)
    return reg_number(subreg_reg(x)) + subreg_word(x);
  return x->code == REG ? reg_number(x) : -1;
}

// True when the insn may write reg before it has finished reading its inputs. The inheritance code
// then copies the value out of reg instead of using reg itself as the reload register.
bool overlaps_earlyclobber(const insn_reloads &rl, rtx reg) {
  for (int k = 0; k < rl.n_earlyclobbers; k++)
    if (reg_overlap_mentioned_for_reload_p(reg, rl.reload_earlyclobbers[k], &rl))
      return true;
  return false;
}

// find_reloads puts an operand itself in the places that duplicate it.  A
// register may be shared so, but not an operand with structure (a subreg,
// say: a paradoxical one as the dividend of a divmod), which a later pass
// could change through one of its places; once the reloads are substituted,
// each duplicate place gets a copy of its own.
void unshare_duplicate_operands(rtx insn) {
  int code = insn_recognized_code(insn);
  // A negative code means the insn matched no pattern of the machine description, so there is no
  // duplicate count to look up. The test must come before the index.
  if (code < 0 || insn_n_dups[code] == 0)
    return;
  rtx pattern = insn_pattern(insn);
  // copy_rtx_if_shared uses the used flags to tell which rtxes it has met already, so they must be
  // clear when it starts. They are cleared again afterwards because the copying leaves them set.
  reset_used_flags(pattern);
  insn_pattern(insn) = copy_rtx_if_shared(pattern);
  reset_used_flags(insn_pattern(insn));
}

} // namespace

// Maps a reload type to the set that records its registers. The input, output and
// address-of-operand types have one set per operand and depend on opnum; the others have a single
// set and ignore it. Marking and clearing must pass the same opnum and type, or they touch
// different sets.
hard_reg_set &reload_walk::in_use_set(int opnum, reload_type type) {
  switch (type) {
  case RELOAD_FOR_INPUT:
    return reload_reg_used_in_input[opnum];
  case RELOAD_FOR_OUTPUT:
    return reload_reg_used_in_output[opnum];
  case RELOAD_FOR_INSN:
    return reload_reg_used_in_insn;
  case RELOAD_FOR_INPUT_ADDRESS:
    return reload_reg_used_in_input_addr[opnum];
  case RELOAD_FOR_OUTPUT_ADDRESS:
    return reload_reg_used_in_output_addr[opnum];
  case RELOAD_FOR_OPERAND_ADDRESS:
    return reload_reg_used_in_op_addr;
  case RELOAD_FOR_OPADDR_ADDR:
    return reload_reg_used_in_op_addr_reload;
  case RELOAD_OTHER:
    return reload_reg_used;
  case RELOAD_FOR_OTHER_ADDRESS:
    return reload_reg_used_in_other_addr;
  }
  internal_error("in_use_set: unhandled reload type");
}

// Marks each hard register the value occupies, both in the set for its type and in
// reload_reg_used_at_all. A mode that needs two registers, placed at 8, marks 8 and 9. The bound
// on r keeps a wide mode near the end of the register file inside the sets.
void reload_walk::mark_reload_reg_in_use(int regno, int opnum, reload_type type,
                                         machine_mode mode) {
  int n = hard_reg_count_for_mode(regno, mode);
  hard_reg_set &set = in_use_set(opnum, type);
  for (int r = regno; r < regno + n && r < hard_register_count; r++) {
    set_hard_reg_bit(set, r);
    set_hard_reg_bit(reload_reg_used_at_all, r);
  }
}

// Clears just the set of this type and operand. reload_reg_used_at_all keeps the bit, because
// reloads with disjoint lifetimes may share the register and another one may still be using it.
void reload_walk::clear_reload_reg_in_use(int regno, int opnum, reload_type type,
                                          machine_mode mode) {
  int n = hard_reg_count_for_mode(regno, mode);
  hard_reg_set &set = in_use_set(opnum, type);
  for (int r = regno; r < regno + n && r < hard_register_count; r++)
    clear_hard_reg_bit(set, r);
}

void reload_walk::clear_in_use_sets() {
  clear_hard_reg_set(reload_reg_used);
  clear_hard_reg_set(reload_reg_used_at_all);
  clear_hard_reg_set(reload_reg_used_in_op_addr);
  clear_hard_reg_set(reload_reg_used_in_op_addr_reload);
  clear_hard_reg_set(reload_reg_used_in_insn);
  clear_hard_reg_set(reload_reg_used_in_other_addr);
  for (int k = 0; k < 10; k++) {
    clear_hard_reg_set(reload_reg_used_in_output[k]);
    clear_hard_reg_set(reload_reg_used_in_input[k]);
    clear_hard_reg_set(reload_reg_used_in_input_addr[k]);
    clear_hard_reg_set(reload_reg_used_in_output_addr[k]);
  }
}

// The state choose_reload_regs restores when an attempt fails.
struct reload_walk::choice_state {
  rtx reg_rtx[max_reloads];
  char inherited[max_reloads];
  rtx inheritance_insn[max_reloads];
  rtx override_in[max_reloads];
  int spill_index[max_reloads];
  hard_reg_set used, used_at_all, op_addr, op_addr_reload, insn, other_addr;
  hard_reg_set output[10], input[10], input_addr[10], output_addr[10];
};

// Saves what an attempt at choosing registers changes. The reload_in and reload_out rows are not
// saved: allocate_reload_reg clears them only when it is not quiet, and that attempt is never
// undone. reload_reg_used_for_inherit is left out too, since each attempt starts by clearing it.
void reload_walk::save_choice(choice_state &s) const {
  std::memcpy(s.reg_rtx, rl.reload_reg_rtx, sizeof s.reg_rtx);
  std::memcpy(s.inherited, reload_inherited, sizeof s.inherited);
  std::memcpy(s.inheritance_insn, reload_inheritance_insn, sizeof s.inheritance_insn);
  std::memcpy(s.override_in, reload_override_in, sizeof s.override_in);
  std::memcpy(s.spill_index, reload_spill_index, sizeof s.spill_index);
  s.used = reload_reg_used;
  s.used_at_all = reload_reg_used_at_all;
  s.op_addr = reload_reg_used_in_op_addr;
  s.op_addr_reload = reload_reg_used_in_op_addr_reload;
  s.insn = reload_reg_used_in_insn;
  s.other_addr = reload_reg_used_in_other_addr;
  for (int k = 0; k < 10; k++) {
    s.output[k] = reload_reg_used_in_output[k];
    s.input[k] = reload_reg_used_in_input[k];
    s.input_addr[k] = reload_reg_used_in_input_addr[k];
    s.output_addr[k] = reload_reg_used_in_output_addr[k];
  }
}

// Undoes a failed attempt, including the registers it marked in use. The arrays go back at full
// length, so rows beyond n_reloads return to their cleared state as well.
void reload_walk::restore_choice(const choice_state &s) {
  std::memcpy(rl.reload_reg_rtx, s.reg_rtx, sizeof s.reg_rtx);
  std::memcpy(reload_inherited, s.inherited, sizeof s.inherited);
  std::memcpy(reload_inheritance_insn, s.inheritance_insn, sizeof s.inheritance_insn);
  std::memcpy(reload_override_in, s.override_in, sizeof s.override_in);
  std::memcpy(reload_spill_index, s.spill_index, sizeof s.spill_index);
  reload_reg_used = s.used;
  reload_reg_used_at_all = s.used_at_all;
  reload_reg_used_in_op_addr = s.op_addr;
  reload_reg_used_in_op_addr_reload = s.op_addr_reload;
  reload_reg_used_in_insn = s.insn;
  reload_reg_used_in_other_addr = s.other_addr;
  for (int k = 0; k < 10; k++) {
    reload_reg_used_in_output[k] = s.output[k];
    reload_reg_used_in_input[k] = s.input[k];
    reload_reg_used_in_input_addr[k] = s.input_addr[k];
    reload_reg_used_in_output_addr[k] = s.output_addr[k];
  }
}

// Searches the spill registers in a circle, twice. The first pass accepts just registers that
// another reload of this insn uses at a compatible time; the second accepts any free one. Returns
// 0 only when quiet. Otherwise a failure either ends the compilation or, for an asm, reports an
// error and disables the row.
int reload_walk::allocate_reload_reg(int r, rtx insn, int is_last, int quiet) {
  // For the last reload in the order no group size is imposed, and each candidate is judged by the
  // number of registers the mode takes there.
  bool need_group = reload_nregs[r] > 1 && !is_last;
  int cls = rl.reload_reg_class[r];
  machine_mode mode = reload_mode[r];
  int opnum = rl.reload_opnum[r];
  reload_type type = rl.reload_when_needed[r];
  int i = 0;
  bool found = false;
  for (int pass = 0; pass < 2 && !found; pass++) {
    // The search begins one past this index. With four spill registers and last_spill_reg 2, it
    // tries 3, 0, 1, 2. A group in the non-quiet attempt starts from -1, hence at index 0,
    // whatever was used last. With no spill registers the loop body, and so the modulo, is not
    // reached.
    i = (!quiet && need_group) ? -1 : run.last_spill_reg;
    for (int count = 0; count < run.n_spills; count++) {
      i = (i + 1) % run.n_spills;
      int regno = run.spill_regs[i];
      if (!reload_reg_free_p(regno, opnum, type) || !class_contains_regno(cls, regno) ||
          !target_hard_regno_mode_ok[mode][regno])
        continue;
      // Sharing a register already in use leaves the untouched ones for the remaining reloads.
      // Registers holding inherited values are passed over here, though the second pass may still
      // take one if its lifetime allows.
      if (pass == 0 &&
          (!in(reload_reg_used_at_all, regno) || in(reload_reg_used_for_inherit, regno)))
        continue;
      int nr =
          need_group ? class_reg_count_for_mode(cls, mode) : hard_reg_count_for_mode(regno, mode);
      if (nr == 1) {
        if (!need_group) {
          found = true;
          break;
        }
        continue;
      }
      // Registers counted for single-register needs are kept out of groups, both as the first
      // register here and as a later member below.
      if (in(run.counted_for_nongroups, regno))
        continue;
      bool ok = true;
      // Each further register of the group must exist, belong to the class, be a spill register
      // and be free for this reload. For nr = 3 at regno 8, registers 10 and then 9 are tested.
      for (int k = nr - 1; k >= 1 && ok; k--) {
        int other = regno + k;
        ok = other < hard_register_count && class_contains_regno(cls, other) &&
             run.spill_reg_order[other] >= 0 && reload_reg_free_p(other, opnum, type) &&
             !in(run.counted_for_nongroups, other);
      }
      if (ok) {
        found = true;
        break;
      }
    }
  }
  if (found) {
    int regno = run.spill_regs[i];
    rtx reg = spill_reg_rtx[i];
    // One REG per spill register is kept and reused while the mode stays the same. On a change of
    // mode a new REG is made instead of altering the old one, which insns already emitted may
    // refer to.
    if (reg == nullptr || reg->mode != mode) {
      reg = gen_rtx(REG, mode, regno);
      spill_reg_rtx[i] = reg;
    }
    // The reload mode is the wider of the input and output modes, so the register must also be
    // able to hold the operands in their own modes. A VOIDmode input, such as an integer constant,
    // imposes nothing. A mismatch leads to the failure path below, not back to the search.
    if (!target_hard_regno_mode_ok[mode][regno] ||
        (rl.reload_in[r] && rl.reload_in[r]->mode != VOIDmode &&
         !target_hard_regno_mode_ok[rl.reload_in[r]->mode][regno]) ||
        (rl.reload_out[r] && !target_hard_regno_mode_ok[rl.reload_out[r]->mode][regno]))
      found = false;
  }
  if (found) {
    // Remembering the index makes the next search begin with the following register. Spreading the
    // choices this way lets values stay longer in spill registers, where later insns can inherit
    // them.
    run.last_spill_reg = i;
    mark_reload_reg_in_use(run.spill_regs[i], opnum, type, mode);
    rl.reload_reg_rtx[r] = spill_reg_rtx[i];
    reload_spill_index[r] = i;
    return 1;
  }
  // A quiet failure changes nothing in the table; choose_reload_regs restores its saved state and
  // tries again without inheritance.
  if (quiet)
    return 0;
  // A negative operand count means the pattern is not an asm, so the failure is internal and
  // fatal. For an asm the constraints come from the user's source, and an ordinary error is
  // enough.
  if (asm_noperands(insn_pattern(insn)) < 0)
    fatal_insn("Could not find a spill register", insn);
  error_for_asm(insn, "`asm' operand constraint incompatible with operand size");
  // The row is turned into an optional reload with nothing to load or store. Returning 1 lets
  // choose_reload_regs go on with the other rows, so compilation can continue after the error.
  rl.reload_in[r] = rl.reload_out[r] = rl.reload_reg_rtx[r] = nullptr;
  rl.reload_optional[r] = 1;
  rl.reload_secondary_p[r] = 1;
  return 1;
}

// Inheritance of a value left in a spill register by an earlier insn.
void reload_walk::inherit_from_earlier(int r) {
  int regno = -1;
  machine_mode mode = VOIDmode;
  // The register whose value is wanted is the input itself or, when the input is something else,
  // the register noted in reload_in_reg. If neither is a register, regno stays -1 and there is
  // nothing to look up.
  if (rl.reload_in[r] && rl.reload_in[r]->code == REG) {
    regno = reg_number(rl.reload_in[r]);
    mode = rl.reload_in[r]->mode;
  } else if (rl.reload_in_reg[r] && rl.reload_in_reg[r]->code == REG) {
    regno = reg_number(rl.reload_in_reg[r]);
    mode = rl.reload_in_reg[r]->mode;
  }
  if (regno < 0 || regno >= max_regno || reg_last_reload_reg[regno] == nullptr)
    return;
  rtx last = reg_last_reload_reg[regno];
  int i = run.spill_reg_order[reg_number(last)];
  if (i < 0)
    return;
  int spill = run.spill_regs[i];
  int cls = rl.reload_reg_class[r];
  // The two records must agree: reg_last_reload_reg says where the value went, but the spill
  // register may have been reloaded with something else since. The register must also hold enough
  // of the value, suit the class and mode, be free for this reload and not be overwritten by an
  // earlier reload of the insn. A reload smaller than the largest group may not take a register
  // from the classes groups draw on.
  if (reg_reloaded_contents[i] != regno || get_mode_size(last->mode) < get_mode_size(mode) ||
      !target_hard_regno_mode_ok[reload_mode[r]][spill] || !class_contains_regno(cls, spill) ||
      !(reload_nregs[r] == largest_group || !class_contains_regno(group_union_class, spill)) ||
      !reload_reg_free_p(spill, rl.reload_opnum[r], rl.reload_when_needed[r]) ||
      !reload_reg_free_before_p(spill, rl.reload_opnum[r], rl.reload_when_needed[r]))
    return;
  // A value in several registers can be inherited only if every one of them still belongs to
  // regno. For two registers at 8, register 9 must be a spill register whose contents are recorded
  // as regno too.
  int nr = hard_reg_count_for_mode(spill, reload_mode[r]);
  for (int k = 1; k < nr; k++) {
    int other = spill + k;
    if (other >= hard_register_count || run.spill_reg_order[other] < 0 ||
        reg_reloaded_contents[run.spill_reg_order[other]] != regno)
      return;
  }
  // The old register cannot serve as the reload register if the insn clobbers it early or if more
  // bytes are wanted than the value's mode has. It can still be the source of the copy, which is
  // cheaper than fetching the value again.
  if (overlaps_earlyclobber(rl, last) || get_mode_size(reload_mode[r]) > get_mode_size(mode)) {
    reload_override_in[r] = last;
    return;
  }
  mark_reload_reg_in_use(spill, rl.reload_opnum[r], rl.reload_when_needed[r], reload_mode[r]);
  rl.reload_reg_rtx[r] = last;
  reload_inherited[r] = 1;
  reload_inheritance_insn[r] = reg_reloaded_insn[i];
  reload_spill_index[r] = i;
  // These bits keep the first pass of allocate_reload_reg from choosing the register for sharing.
  for (int k = 0; k < nr; k++)
    set_hard_reg_bit(reload_reg_used_for_inherit, spill + k);
}

// Inheritance of a register that find_equiv_reg says holds the value.
void reload_walk::inherit_equivalent(int r, rtx insn) {
  rtx value = rl.reload_in[r];
  // A reload with an output would write the register found, which may still hold a value needed
  // elsewhere, so only pure inputs are looked up.
  if (value == nullptr || reload_inherited[r] || rl.reload_out[r])
    return;
  if (!(constant_p(value) || value->code == PLUS || value->code == REG || value->code == MEM))
    return;
  int cls = rl.reload_reg_class[r];
  // The register is not known yet, so the protection of the groups is tested on the whole class,
  // where inherit_from_earlier can test the single register.
  if (!(reload_nregs[r] == largest_group || !reg_classes_intersect_p(cls, group_union_class)))
    return;
  // The -1 asks for any register of the class. The null reload_reg_p means registers already taken
  // by reloads are not excluded by the search, which is why reload_reg_used_at_all is tested on
  // the result.
  rtx equiv =
      find_equiv_reg(value, insn, static_cast<reg_class>(cls), -1, nullptr, 0, reload_mode[r], &rl);
  if (equiv == nullptr)
    return;
  // A subreg is turned into a plain REG of the hard register it denotes, so that the tests below
  // deal with one number.
  if (equiv->code == SUBREG)
    equiv = gen_rtx(REG, reload_mode[r], reg_number(subreg_reg(equiv)) + subreg_word(equiv));
  else if (equiv->code != REG)
    internal_error("inherit_equivalent: equiv is not a REG");
  int regno = reg_number(equiv);
  bool spill = run.spill_reg_order[regno] >= 0;
  if ((spill && !reload_reg_free_before_p(regno, rl.reload_opnum[r], rl.reload_when_needed[r])) ||
      !class_contains_regno(cls, regno) || in(reload_reg_used_at_all, regno) ||
      !target_hard_regno_mode_ok[reload_mode[r]][regno])
    return;
  // An early clobber or a clobber in the insn would destroy the value in place, so the register
  // becomes just the source of a copy into a proper reload register.
  if (overlaps_earlyclobber(rl, equiv) || regno_clobbered_p(regno, insn)) {
    reload_override_in[r] = equiv;
    return;
  }
  // This comes after the override above, so the frame pointer can be copied from but does not
  // become a reload register.
  if (regno == hard_frame_pointer_regnum)
    return;
  rl.reload_reg_rtx[r] = equiv;
  reload_inherited[r] = 1;
  // Only a spill register is marked, since allocate_reload_reg hands out no others. Without the
  // mark a conflicting reload could be given the same register.
  if (spill) {
    mark_reload_reg_in_use(regno, rl.reload_opnum[r], rl.reload_when_needed[r], reload_mode[r]);
    int nr = hard_reg_count_for_mode(regno, reload_mode[r]);
    for (int k = 0; k < nr; k++)
      set_hard_reg_bit(reload_reg_used_for_inherit, regno + k);
  }
}

// Only the record on the spill register's side is dropped. An entry of reg_last_reload_reg may go
// on naming the register; inherit_from_earlier rejects it because -1 matches no register number.
void reload_walk::forget_spill_contents(int i) {
  reg_reloaded_contents[i] = -1;
  reg_reloaded_insn[i] = nullptr;
}

// Decides from types and operand numbers whether two reloads are live at once. An input of operand
// 0 conflicts with the input address of operand 1, which is computed while the input is already
// held, but not with its own address, which is finished once the input is loaded.
bool reloads_conflict(const insn_reloads &rl, int r1, int r2) {
  reload_type t1 = rl.reload_when_needed[r1], t2 = rl.reload_when_needed[r2];
  int o1 = rl.reload_opnum[r1], o2 = rl.reload_opnum[r2];
  if (t2 == RELOAD_OTHER && t1 != RELOAD_FOR_OTHER_ADDRESS)
    return true;
  switch (t1) {
  case RELOAD_FOR_INPUT:
    return t2 == RELOAD_FOR_INPUT || t2 == RELOAD_FOR_INSN || t2 == RELOAD_FOR_OPERAND_ADDRESS ||
           t2 == RELOAD_FOR_OPADDR_ADDR || (t2 == RELOAD_FOR_INPUT_ADDRESS && o2 > o1);
  case RELOAD_FOR_OUTPUT:
    return t2 == RELOAD_FOR_INSN || t2 == RELOAD_FOR_OUTPUT ||
           (t2 == RELOAD_FOR_OUTPUT_ADDRESS && o2 >= o1);
  case RELOAD_FOR_INSN:
    return t2 == RELOAD_FOR_INPUT || t2 == RELOAD_FOR_OUTPUT || t2 == RELOAD_FOR_INSN ||
           t2 == RELOAD_FOR_OPERAND_ADDRESS;
  case RELOAD_FOR_INPUT_ADDRESS:
    return (t2 == RELOAD_FOR_INPUT_ADDRESS && o2 == o1) || (t2 == RELOAD_FOR_INPUT && o2 < o1);
  case RELOAD_FOR_OUTPUT_ADDRESS:
    return (t2 == RELOAD_FOR_OUTPUT_ADDRESS && o2 == o1) || (t2 == RELOAD_FOR_OUTPUT && o2 >= o1);
  case RELOAD_FOR_OPERAND_ADDRESS:
    return t2 == RELOAD_FOR_INPUT || t2 == RELOAD_FOR_INSN || t2 == RELOAD_FOR_OPERAND_ADDRESS;
  case RELOAD_FOR_OPADDR_ADDR:
    return t2 == RELOAD_FOR_INPUT || t2 == RELOAD_FOR_OPADDR_ADDR;
  case RELOAD_OTHER:
    return t2 != RELOAD_FOR_OTHER_ADDRESS;
  case RELOAD_FOR_OTHER_ADDRESS:
    return t2 == RELOAD_FOR_OTHER_ADDRESS;
  }
  internal_error("reloads_conflict: unhandled reload type");
}

// Tells whether regno is unused for the whole life of a reload of this type. A register of a
// RELOAD_OTHER reload is live throughout the insn, so it blocks every type except
// RELOAD_FOR_OTHER_ADDRESS, whose registers are finished before it starts.
bool reload_walk::reload_reg_free_p(int regno, int opnum, reload_type type) const {
  check_type(type);
  if (type != RELOAD_FOR_OTHER_ADDRESS && in(reload_reg_used, regno))
    return false;
  int n = rl.reload_n_operands;
  switch (type) {
  case RELOAD_OTHER:
    return !in(reload_reg_used_in_op_addr, regno) && !in(reload_reg_used_in_insn, regno) &&
           !in_any(rl, reload_reg_used_in_input_addr, regno, 0, n) &&
           !in_any(rl, reload_reg_used_in_output_addr, regno, 0, n) &&
           !in_any(rl, reload_reg_used_in_input, regno, 0, n) &&
           !in_any(rl, reload_reg_used_in_output, regno, 0, n);
  // Only the addresses of later operands matter. For operand 1 of 3, the address of operand 2 is
  // tested; those of 0 and 1 have been used up when this input is loaded.
  case RELOAD_FOR_INPUT:
    return !in(reload_reg_used_in_insn, regno) && !in(reload_reg_used_in_op_addr, regno) &&
           !in(reload_reg_used_in_op_addr_reload, regno) &&
           !in_any(rl, reload_reg_used_in_input, regno, 0, n) &&
           !in_any(rl, reload_reg_used_in_input_addr, regno, opnum + 1, n);
  // Input registers are not tested: they are dead once the insn has executed, so an output may
  // reuse one.
  case RELOAD_FOR_OUTPUT:
    return !in(reload_reg_used_in_insn, regno) &&
           !in_any(rl, reload_reg_used_in_output, regno, 0, n) &&
           !in_any(rl, reload_reg_used_in_output_addr, regno, 0, opnum + 1);
  case RELOAD_FOR_INSN:
    return !in_any(rl, reload_reg_used_in_input, regno, 0, n) &&
           !in_any(rl, reload_reg_used_in_output, regno, 0, n) &&
           !in(reload_reg_used_in_insn, regno) && !in(reload_reg_used_in_op_addr, regno);
  // The inputs of earlier operands are already loaded when this address is computed and must
  // survive it. For operand 2, inputs 0 and 1 are tested.
  case RELOAD_FOR_INPUT_ADDRESS:
    return !in(reload_reg_used_in_input_addr[opnum], regno) &&
           !in_any(rl, reload_reg_used_in_input, regno, 0, opnum);
  case RELOAD_FOR_OUTPUT_ADDRESS:
    return !in(reload_reg_used_in_output_addr[opnum], regno) &&
           !in_any(rl, reload_reg_used_in_output, regno, opnum, n);
  case RELOAD_FOR_OPERAND_ADDRESS:
    return !in_any(rl, reload_reg_used_in_input, regno, 0, n) &&
           !in(reload_reg_used_in_insn, regno) && !in(reload_reg_used_in_op_addr, regno);
  // A register used to build an operand address is finished when that address is ready, so sharing
  // with the operand address itself is allowed.
  case RELOAD_FOR_OPADDR_ADDR:
    return !in_any(rl, reload_reg_used_in_input, regno, 0, n) &&
           !in(reload_reg_used_in_op_addr_reload, regno);
  case RELOAD_FOR_OTHER_ADDRESS:
    return !in(reload_reg_used_in_other_addr, regno);
  }
  internal_error("reload_reg_free_p: unhandled reload type");
}

// Tells whether regno still holds its value from before the insn when a reload of this type
// begins. reload_reg_free_p cannot answer that: a register whose earlier use has ended is free,
// yet its old contents are gone. Inheritance needs both answers.
bool reload_walk::reload_reg_free_before_p(int regno, int opnum, reload_type type) const {
  check_type(type);
  int n = rl.reload_n_operands;
  bool otheraddr = in(reload_reg_used_in_other_addr, regno);
  switch (type) {
  case RELOAD_FOR_OTHER_ADDRESS:
    return true;
  case RELOAD_OTHER:
    return !otheraddr;
  // For operand 1 the addresses of operands 0 and 1 are tested, as both are computed earlier.
  // Other inputs are not, because reload_reg_free_p already lets no two inputs share a register.
  case RELOAD_FOR_INPUT:
    return !in_any(rl, reload_reg_used_in_input_addr, regno, 0, opnum + 1) && !otheraddr;
  case RELOAD_FOR_INPUT_ADDRESS:
    return !in_any(rl, reload_reg_used_in_input_addr, regno, 0, opnum) && !otheraddr;
  case RELOAD_FOR_INSN:
  case RELOAD_FOR_OPERAND_ADDRESS:
  case RELOAD_FOR_OPADDR_ADDR:
    return !in_any(rl, reload_reg_used_in_input_addr, regno, 0, n) && !otheraddr;
  // Output reloads run after the insn, so the input side, the insn's own reloads and the earlier
  // outputs must all have left the register alone.
  case RELOAD_FOR_OUTPUT_ADDRESS:
    return !in_any(rl, reload_reg_used_in_output_addr, regno, 0, opnum) &&
           !in_any(rl, reload_reg_used_in_output, regno, 0, opnum) &&
           !in(reload_reg_used_in_insn, regno) &&
           !in_any(rl, reload_reg_used_in_input_addr, regno, 0, n) &&
           !in_any(rl, reload_reg_used_in_input, regno, 0, n) && !otheraddr &&
           !in(reload_reg_used_in_op_addr, regno);
  case RELOAD_FOR_OUTPUT:
    return !in(reload_reg_used_in_output_addr[opnum], regno) &&
           !in_any(rl, reload_reg_used_in_output_addr, regno, 0, opnum) &&
           !in_any(rl, reload_reg_used_in_output, regno, 0, opnum) &&
           !in_any(rl, reload_reg_used_in_input_addr, regno, 0, n) &&
           !in_any(rl, reload_reg_used_in_input, regno, 0, n) &&
           !(n > 0 && in(reload_reg_used_in_op_addr, regno)) && !otheraddr;
  }
  internal_error("reload_reg_free_before_p: unhandled reload type");
}

// The counterpart of reload_reg_free_before_p: tells whether the value a reload puts in regno is
// still there after the insn and all its output reloads, meaning that nothing later in the
// sequence takes the register.
bool reload_walk::reload_reg_reaches_end_p(int regno, int opnum, reload_type type) const {
  check_type(type);
  int n = rl.reload_n_operands;
  bool outputs = in_any(rl, reload_reg_used_in_output_addr, regno, 0, n) ||
                 in_any(rl, reload_reg_used_in_output, regno, 0, n);
  switch (type) {
  // Nothing that starts later may share a register with a RELOAD_OTHER reload, so its value
  // survives.
  case RELOAD_OTHER:
    return true;
  case RELOAD_FOR_OTHER_ADDRESS:
    return !outputs && !in_any(rl, reload_reg_used_in_input_addr, regno, 0, n) &&
           !in_any(rl, reload_reg_used_in_input, regno, 0, n) &&
           !in(reload_reg_used_in_op_addr, regno) && !in(reload_reg_used_in_insn, regno) &&
           !in(reload_reg_used, regno);
  // The reload's own input is included in the range, since it may be loaded into the register that
  // held its address.
  case RELOAD_FOR_INPUT_ADDRESS:
    return !in_any(rl, reload_reg_used_in_input, regno, opnum, n) &&
           !in_any(rl, reload_reg_used_in_input_addr, regno, opnum + 1, n) && !outputs &&
           !in(reload_reg_used_in_op_addr_reload, regno) &&
           !in(reload_reg_used_in_op_addr, regno) && !in(reload_reg_used_in_insn, regno);
  case RELOAD_FOR_INPUT:
    return !in_any(rl, reload_reg_used_in_input_addr, regno, opnum + 1, n) &&
           !in_any(rl, reload_reg_used_in_input, regno, opnum + 1, n) && !outputs;
  case RELOAD_FOR_OPERAND_ADDRESS:
    return !outputs;
  case RELOAD_FOR_OPADDR_ADDR:
    return !outputs && !in(reload_reg_used_in_op_addr, regno) &&
           !in(reload_reg_used_in_insn, regno);
  case RELOAD_FOR_INSN:
    return !in_any(rl, reload_reg_used_in_output_addr, regno, 0, n);
  case RELOAD_FOR_OUTPUT:
  case RELOAD_FOR_OUTPUT_ADDRESS:
    return !in_any(rl, reload_reg_used_in_output_addr, regno, opnum + 1, n);
  }
  internal_error("reload_reg_reaches_end_p: unhandled reload type");
}

// Works in stages: set up the modes and group sizes, mark the registers find_reloads has fixed,
// try to inherit and allocate, recheck what was inherited, and record the output registers. The
// later stages depend on the registers being final.
void reload_walk::choose_reload_regs(rtx insn) {
  for (int j = 0; j < max_reloads; j++) {
    reload_inherited[j] = 0;
    reload_inheritance_insn[j] = nullptr;
    reload_override_in[j] = nullptr;
  }
  clear_in_use_sets();
  largest_group = 1;
  group_union_class = NO_REGS;
  for (int j = 0; j < rl.n_reloads; j++) {
    reload_order[j] = static_cast<short>(j);
    reload_spill_index[j] = -1;
    // The wider mode wins, and a tie takes the input mode. A one-byte input with a four-byte
    // output gives the output mode, so that the register can hold both. A VOIDmode input says
    // nothing about size and defers to the output.
    reload_mode[j] = (rl.reload_inmode[j] == VOIDmode ||
                      get_mode_size(rl.reload_inmode[j]) < get_mode_size(rl.reload_outmode[j]))
                         ? rl.reload_outmode[j]
                         : rl.reload_inmode[j];
    reload_nregs[j] = class_reg_count_for_mode(rl.reload_reg_class[j], reload_mode[j]);
    if (reload_nregs[j] > 1) {
      largest_group = std::max(largest_group, reload_nregs[j]);
      group_union_class = reg_class_superunion[rl.reload_reg_class[j]][group_union_class];
    }
    // Registers already fixed are marked before the state is saved, so both attempts work around
    // them.
    if (rl.reload_reg_rtx[j])
      mark_reload_reg_in_use(reg_number(rl.reload_reg_rtx[j]), rl.reload_opnum[j],
                             rl.reload_when_needed[j], reload_mode[j]);
  }
  // Nonoptional reloads first, then those of one-register classes, then the
  // widest, then by class and number: a total order.
  auto lower = [this](short r1, short r2) {
    int t = rl.reload_optional[r1] - rl.reload_optional[r2];
    if (t)
      return t < 0;
    // If r1 has a one-register class and r2 does not, t is 0 - 1 = -1 and r1 comes first. It has
    // no alternative, so a more flexible reload must not take its register.
    t = (reg_class_size[rl.reload_reg_class[r2]] == 1) -
        (reg_class_size[rl.reload_reg_class[r1]] == 1);
    if (t)
      return t < 0;
    t = reload_nregs[r2] - reload_nregs[r1];
    if (t)
      return t < 0;
    t = static_cast<int>(rl.reload_reg_class[r1]) - static_cast<int>(rl.reload_reg_class[r2]);
    if (t)
      return t < 0;
    // std::sort does not keep the order of equal elements. The row number breaks ties, so the
    // choice of registers is the same whichever library is used.
    return r1 < r2;
  };
  if (rl.n_reloads > 1)
    std::sort(reload_order, reload_order + rl.n_reloads, lower);

  choice_state saved;
  save_choice(saved);
  // When optimizing, the first attempt inherits and fails quietly; the second runs without
  // inheritance and reports failure. Without optimization only the second is made. Inherited
  // registers can use up what another reload needs, which is why the retry may succeed.
  for (int try_inherit = optimize > 0 ? 1 : 0; try_inherit >= 0; try_inherit--) {
    clear_hard_reg_set(reload_reg_used_for_inherit);
    for (int o = 0; o < rl.n_reloads && try_inherit; o++) {
      int r = reload_order[o];
      if (!reload_wanted_p(rl, r))
        continue;
      // The fixed register already is the operand, so there is no value to look for elsewhere.
      if (rl.reload_reg_rtx[r] && (rtx_equal_p(rl.reload_reg_rtx[r], rl.reload_in[r]) ||
                                   rtx_equal_p(rl.reload_reg_rtx[r], rl.reload_out[r])))
        continue;
      inherit_from_earlier(r);
      inherit_equivalent(r, insn);
    }
    bool ok = true;
    for (int o = 0; o < rl.n_reloads && ok; o++) {
      int r = reload_order[o];
      if (!reload_wanted_p(rl, r) || rl.reload_reg_rtx[r] || rl.reload_optional[r])
        continue;
      if (!allocate_reload_reg(r, insn, o == rl.n_reloads - 1, try_inherit))
        ok = false;
    }
    if (ok)
      break;
    // Reached only after the inheriting attempt, since the non-quiet one returns success or does
    // not return.
    restore_choice(saved);
  }

  // Allocation ran after inheritance and may have given the same register to a reload that starts
  // earlier and overwrites the value. The row then keeps its register but loses the inherited
  // mark, or loses its override and loads from the original input.
  for (int j = 0; j < rl.n_reloads; j++) {
    if (reload_inherited[j] && rl.reload_reg_rtx[j]) {
      int regno = hard_regno_of(rl.reload_reg_rtx[j]);
      if (regno >= 0 &&
          !reload_reg_free_before_p(regno, rl.reload_opnum[j], rl.reload_when_needed[j]))
        reload_inherited[j] = 0;
    }
    if (rtx o = reload_override_in[j]) {
      int regno = hard_regno_of(o);
      if (regno >= 0 && regno < hard_register_count && run.spill_reg_order[regno] >= 0 &&
          !reload_reg_free_before_p(regno, rl.reload_opnum[j], rl.reload_when_needed[j]))
        reload_override_in[j] = nullptr;
    }
  }
  // The input is replaced only now, after the last possible restore_choice, which could not bring
  // back the old reload_in.
  for (int j = 0; j < rl.n_reloads; j++)
    if (reload_override_in[j])
      rl.reload_in[j] = reload_override_in[j];

  // An optional reload is worth a register only if it inherited one. This must follow the recheck,
  // which may have just cleared the inherited mark.
  for (int j = 0; j < rl.n_reloads; j++)
    if (rl.reload_reg_rtx[j] &&
        ((rl.reload_optional[j] && !reload_inherited[j]) || !reload_wanted_p(rl, j))) {
      if (reload_spill_index[j] >= 0)
        clear_reload_reg_in_use(reg_number(rl.reload_reg_rtx[j]), rl.reload_opnum[j],
                                rl.reload_when_needed[j], reload_mode[j]);
      rl.reload_reg_rtx[j] = nullptr;
    }

  // Notes which registers the output reloads of this insn set, so that forget_old_reloads_1 can
  // tell them from stale ones. The list in output_reload_regnos names the entries to reset before
  // the next insn. A pseudo register has one entry, a hard register one for each register its mode
  // covers.
  for (int o = 0; o < rl.n_reloads; o++) {
    int r = reload_order[o];
    if (!rl.reload_out[r] || rl.reload_out[r]->code != REG || !rl.reload_reg_rtx[r])
      continue;
    int regno = reg_number(rl.reload_out[r]);
    int nr = regno < hard_register_count ? hard_reg_count_for_mode(regno, reload_mode[r]) : 1;
    for (int k = 0; k < nr; k++)
      if (!reg_has_output_reload[regno + k]) {
        reg_has_output_reload[regno + k] = 1;
        output_reload_regnos.push_back(regno + k);
      }
    if (reload_spill_index[r] >= 0) {
      int reg = reg_number(rl.reload_reg_rtx[r]);
      int n = hard_reg_count_for_mode(reg, reload_mode[r]);
      for (int k = 0; k < n; k++)
        set_hard_reg_bit(reg_is_output_reload, reg + k);
    }
    reload_type t = rl.reload_when_needed[r];
    if (t != RELOAD_OTHER && t != RELOAD_FOR_OUTPUT && t != RELOAD_FOR_INSN)
      internal_error("choose_reload_regs: unhandled reload type");
  }
}

// Drops what is remembered about a register that is stored into, in both directions: as a spill
// register that held some value, and as a register whose value was kept in a spill register.
// Nested subreg words are added up first, so word 1 of register 4 is treated as register 5.
void reload_walk::forget_old_reloads_1(rtx x, rtx) {
  int offset = 0;
  while (x->code == SUBREG) {
    offset += subreg_word(x);
    x = subreg_reg(x);
  }
  if (x->code != REG)
    return;
  int regno = reg_number(x) + offset;
  int nr = 1;
  if (regno < hard_register_count) {
    nr = hard_reg_count_for_mode(regno, x->mode);
    for (int k = 0; k < nr; k++) {
      int r = regno + k;
      // Registers set by this insn's output reloads are exempt. The test of insn_has_reloads is
      // needed because walk_insns does not empty the output sets for a VOIDmode insn, when they
      // still describe an earlier one.
      if (r < hard_register_count && run.spill_reg_order[r] >= 0 &&
          !(insn_has_reloads && test_hard_reg_bit(reg_is_output_reload, r)))
        forget_spill_contents(run.spill_reg_order[r]);
    }
  }
  for (int k = 0; k < nr; k++)
    if (regno + k < max_regno && !(insn_has_reloads && reg_has_output_reload[regno + k]))
      reg_last_reload_reg[regno + k] = nullptr;
}

// Gives note_stores a plain function to call; the untyped argument carries the walk back to the
// member function.
void reload_walk::forget_stores(rtx dest, rtx store, void *walk) {
  static_cast<reload_walk *>(walk)->forget_old_reloads_1(dest, store);
}

// Both tables are indexed by register number and start empty, and no spill register is known to
// hold anything, so the first insns have nothing to inherit from.
reload_walk::reload_walk(reload_run &run)
    : run(run), rl(run.secondary_memlocs, run.cannot_omit_stores.data()),
      reg_last_reload_reg(static_cast<size_t>(std::max(max_regno, 1)), nullptr),
      reg_has_output_reload(static_cast<size_t>(std::max(max_regno, 1)), 0) {
  for (int i = 0; i < run.n_spills; i++)
    forget_spill_contents(i);
}

// The memory of spill register contents lives in the walk object and ends with this call.
void reload_as_needed(reload_run &run) {
  reload_walk walk(run);
  walk.walk_insns(run.first, run.global);
}

void reload_walk::walk_insns(rtx first, int blocks_known) {
  init_elim_offsets();
  num_not_at_initial_offset = 0;

  // Sorting moves registers to other indices, so the inverse table spill_reg_order must be
  // rebuilt. It must happen before the walk records any contents, which are kept by index.
  if (run.n_spills > 1) {
    std::qsort(run.spill_regs, static_cast<size_t>(run.n_spills), sizeof run.spill_regs[0],
               compare_spill_regs);
    for (int i = 0; i < run.n_spills; i++)
      run.spill_reg_order[run.spill_regs[i]] = static_cast<short>(i);
  }

  // The index find_equiv_reg searches through while the walk runs.
  equiv_index_ptr equiv_facts = make_equiv_index();
  rl.equiv_search = equiv_facts.get();
  int current_block = 0;
  for (rtx insn = first, next; insn; insn = next) {
    // Taken before the insn is processed, so that reload insns emitted after it are not themselves
    // visited as insns to reload.
    next = insn_next(insn);
    if (blocks_known && current_block + 1 < n_basic_blocks &&
        insn == basic_block_head[current_block + 1])
      current_block++;

    // A label can be reached by jumps, so the offsets in force are those recorded for the label,
    // not those left by the insn before it. The count of eliminations away from their initial
    // offset is rebuilt from the same rows.
    if (insn->code == CODE_LABEL) {
      int slot = run.label_offsets.index(code_label_number(insn));
      num_not_at_initial_offset = 0;
      if (slot >= 0)
        for (int r = 0; r < num_elimination_rows; r++) {
          auto &row = reg_eliminate[r];
          row.running_offset = row.settled_offset =
              run.label_offsets.at[static_cast<size_t>(slot)][static_cast<size_t>(r)];
          if (row.elim_ok && row.running_offset != row.entry_offset)
            num_not_at_initial_offset++;
        }
    } else if (get_rtx_class(insn->code) == 'i') {
      rtx pattern = insn_pattern(insn);
      // A lone USE or CLOBBER of memory has its address eliminated directly, in place.
      if ((pattern->code == USE || pattern->code == CLOBBER) && xexp(pattern, 0)->code == MEM) {
        rtx mem = xexp(pattern, 0);
        mem_address(mem) =
            eliminate_regs(mem_address(mem), mem->mode, nullptr, run.cannot_omit_stores.data());
      }
      bool finished = false;
      // The insn's mode field serves as a mark here: QImode sends it through register elimination,
      // and VOIDmode, tested below, means that it needs no reloads. Elimination can turn the insn
      // into a note, after which nothing is left to reload.
      if (num_eliminable && insn->mode == QImode) {
        eliminate_regs_in_insn(insn, 1, run.cannot_omit_stores.data());
        finished = insn->code == NOTE;
      }
      if (!finished) {
        rtx old_pattern = insn_pattern(insn);
        if (insn->mode == VOIDmode) {
          rl.n_reloads = 0;
        } else {
          // Resets only the entries the last reloaded insn set, which avoids clearing a table as
          // long as the number of registers for each insn.
          for (int regno : output_reload_regnos)
            reg_has_output_reload[regno] = 0;
          output_reload_regnos.clear();
          clear_hard_reg_set(reg_is_output_reload);
          rl.find_reloads(insn, 1, spill_indirect_levels, blocks_known, run.spill_reg_order);
        }
        insn_has_reloads = rl.n_reloads > 0;
        if (rl.n_reloads > 0) {
          rtx prev = insn_previous(insn);
          rtx after = insn_next(insn);
          // If the table for a class says this block needs none of its registers, a required
          // reload of that class without a register contradicts the earlier count, and compilation
          // stops. An empty table holds no per-block answer, and the class is skipped.
          for (int c = 0; c < n_reg_classes; c++) {
            if (run.basic_block_needs[c].empty() || run.basic_block_needs[c][current_block])
              continue;
            for (int j = 0; j < rl.n_reloads; j++)
              if (rl.reload_reg_class[j] == c && !rl.reload_reg_rtx[j] && !rl.reload_optional[j] &&
                  reload_wanted_p(rl, j))
                fatal_insn("Non-optional registers need a spill register", insn);
          }
          // The order is fixed: registers are chosen first, the insns that load and store them are
          // emitted next, and only then does subst_reloads put the registers into the insn.
          choose_reload_regs(insn);
          emit_reload_insns(insn);
          rl.subst_reloads();
          // An asm can ask for operands that no machine insn can load or store, so the insns
          // emitted around it are checked here. The range runs from just after prev up to after,
          // leaving out the asm itself.
          if (asm_noperands(insn_pattern(insn)) >= 0)
            for (rtx p = prev ? insn_next(prev) : first; p && p != after; p = insn_next(p)) {
              if (p == insn || get_rtx_class(p->code) != 'i')
                continue;
              bool valid = recog_memoized(p) >= 0;
              if (valid) {
                // insn_extract must run first, because constrain_operands works on the operands it
                // has taken out of the insn.
                insn_extract(p);
                valid = constrain_operands(insn_recognized_code(p), 1);
              }
              if (!valid) {
                error_for_asm(insn, "`asm' operand requires impossible reload");
                // The unusable insn becomes a deleted note, so later passes ignore it and
                // compilation can go on to report further errors.
                put_code(p, NOTE);
                note_line_or_kind(p) = NOTE_INSN_DELETED;
                note_source_file(p) = nullptr;
              }
            }
        }
        if (insn->mode != VOIDmode)
          unshare_duplicate_operands(insn);
        // Old records are dropped only after the insn has been reloaded, so it could still inherit
        // a value from a register that it overwrites itself.
        note_stores(old_pattern, forget_stores, this);
        // Clobbers emitted between this insn and the original next one also end what was known
        // about their registers. The walk does not visit them, so they are handled here.
        for (rtx p = insn_next(insn); p && p != next; p = insn_next(p))
          if (p->code == INSN && insn_pattern(p)->code == CLOBBER)
            note_stores(insn_pattern(p), forget_stores, this);
        insn_has_reloads = 0;
      }
    }

    // Control may reach a label from several places with different values in the spill registers,
    // so nothing is carried across it. A call forgets only the registers it may overwrite, and
    // does so after its own reloads have used them.
    if (insn->code == CODE_LABEL) {
      for (int i = 0; i < run.n_spills; i++)
        forget_spill_contents(i);
    } else if (insn->code == CALL_INSN) {
      for (int i = 0; i < run.n_spills; i++)
        if (call_used_regs[run.spill_regs[i]])
          forget_spill_contents(i);
    }
  }
  // The index is destroyed when this function returns, while rl lives on in the walk object, so
  // the pointer must not be left behind.
  rl.equiv_search = nullptr;
}
