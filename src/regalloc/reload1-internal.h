// The state the files of the reload pass share: the pass driver, register
// elimination, the spill registers and pseudo homes, the choice of reload
// registers and the emission of reload insns.  Only those files include it.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "regalloc/regclass.h"
#include "regalloc/reload-state.h"
#include "regalloc/reload.h"
#include "rtl/rtl.h"
#include "tree/obstack.h"

// ---- The pass driver ---------------------------------------------------------

extern char spill_indirect_levels;
extern char double_reg_address_ok;
extern obstack reload_obstack;
extern char *reload_firstobj;

// Turns insn (and a dead setter of its input before it) into a deleted note.
void delete_dead_insn(rtx insn);
// Reports that no register of class cls could be spilled for insn.
void spill_failure(rtx insn, int cls);

// ---- Register elimination -----------------------------------------------------

struct elimination_row {
  int32_t from;
  int32_t to;
  int32_t entry_offset;
  int32_t elim_ok;
  int32_t elim_ok_last_pass;
  int32_t running_offset;
  int32_t peak_offset;
  int32_t settled_offset;
  int32_t bare_use;
  rtx source_reg;
  rtx target_reg;
};

constexpr int num_elimination_rows = 3;
extern elimination_row reg_eliminate[num_elimination_rows];
extern int num_eliminable;
extern int num_not_at_initial_offset;

// The offsets of the elimination rows at the labels of the current
// function: the slot of label n is n - first, inside 0 .. count - 1.
struct label_offset_table {
  int first = 0;
  int count = 0;
  std::vector<char> known;
  std::vector<std::array<int32_t, num_elimination_rows>> at;

  // Sizes the table for the labels of the current function.
  void allocate();
  // The slot of a label number, -1 outside the function's range.
  int index(int labelno) const {
    int slot = labelno - first;
    return slot >= 0 && slot < count ? slot : -1;
  }
};

// What one run of reload() owns: its arguments, what its passes found, the
// storage of the equivalence tables (reg_equiv_constant and the others point
// into it while the run lasts) and the per-run tables of the spill and
// elimination steps.  reload() makes one and passes it to its steps; the
// tables die with it.
struct reload_run {
  rtx first = nullptr;
  int global = 0;
  FILE *dumpfile = nullptr;
  int spill_failed = 0;
  // The class and count of the registers a caller-save address needs.
  reg_class save_address_class = NO_REGS;
  int save_address_regs = 1;
  machine_mode pmode = VOIDmode;
  int any_reloads = 0;
  int any_eliminations = 0;

  // Behind reg_equiv_constant, reg_equiv_memory_loc, reg_equiv_address and
  // reg_equiv_mem.
  std::vector<rtx> equiv_constant_store, equiv_memory_loc_store, equiv_address_store,
      equiv_mem_store;
  // Per register: an eliminated copy of its memory location was made, so
  // its stores may not be omitted.  The eliminations of the run mark it
  // (eliminate_regs is handed its data() by the elimination in insns, the
  // memory equivalents, the caller-save slots, the walk and, through the
  // insn_reloads, the operand analysis); the emission reads it before it
  // deletes the store of an output reload.
  std::vector<char> cannot_omit_stores;
  // Per register: the insn that establishes the pseudo's equivalence; the
  // widest paradoxical subreg reference in bytes.
  std::vector<rtx> reg_equiv_init;
  std::vector<int> reg_max_ref_width;
  // Per class: a char per basic block, 1 when the block needs a reload
  // register of the class; empty unless reload runs after global
  // allocation.
  std::vector<char> basic_block_needs[n_reg_classes];
  // Per hard register: the stack slot shared by the pseudos evicted from it
  // and its width in bytes.
  rtx spill_stack_slot[hard_register_count] = {};
  int spill_stack_slot_width[hard_register_count] = {};
  label_offset_table label_offsets;
  // The stack slot per mode for copies between the register files, shared
  // by the insn_reloads of the counting passes and of the walk.
  rtx secondary_memlocs[num_machine_modes] = {};

  // ---- The spill registers.
  // The hard registers in the order they are offered for spilling (-1
  // where one was taken); the spill registers in the order chosen and, per
  // hard register, its index there (-1 when not spilled); their count.
  short potential_reload_regs[hard_register_count] = {};
  short spill_regs[hard_register_count] = {};
  short spill_reg_order[hard_register_count] = {};
  int n_spills = 0;
  // The registers never to spill (fixed, used before reload, eliminated);
  // those, with the registers spilled so far, that global allocation may
  // not give an evicted pseudo; the registers in use before reload.
  hard_reg_set bad_spill_regs = {};
  hard_reg_set forbidden_regs = {};
  char regs_explicitly_used[hard_register_count] = {};
  // The spill registers counted towards the group needs and the nongroup
  // needs of the pass.
  hard_reg_set counted_for_groups = {};
  hard_reg_set counted_for_nongroups = {};
  // The index of the spill register the last choice took, so that the next
  // one starts after it.
  int last_spill_reg = 0;
};

// Sets every row's offsets to their values at function entry.
void init_elim_offsets();
void set_label_offsets(label_offset_table &labels, rtx x, rtx insn, int at_entry);
// Eliminates the registers in insn's body and notes: for good when
// permanent, else for a counting pass (what it makes lives on the reload
// obstack, and the caller puts the insn back).  Marks in cannot_omit_stores
// (see eliminate_regs) the pseudos it replaces by their memory locations.
// Nonzero when the insn changed.
int eliminate_regs_in_insn(rtx insn, int permanent, char *cannot_omit_stores);
void mark_not_eliminable(rtx dest, rtx x);

// ---- Spill registers and pseudo homes ----------------------------------------------

void mark_home_live(int regno);
// The same for the hard register local allocation put in place of a scratch.
void mark_scratch_live(rtx reg);
void scan_paradoxical_subregs(reload_run &run, rtx x);
void order_regs_for_reload(reload_run &run);
int spill_hard_reg(reload_run &run, int regno, int for_elimination);
int new_spill_reg(reload_run &run, int i, int cls, int *peak_regs, int *peak_nongroup);
void alter_reg(reload_run &run, int regno, int evicted_from);
int hard_reg_use_compare(const void *a, const void *b);
int compare_spill_regs(const void *a, const void *b);

// ---- Reload register choice, inheritance and reload insn emission -------------

// When two reloads of one insn may not share a register.
bool reloads_conflict(const insn_reloads &rl, int r1, int r2);

// The walk of reload_as_needed over the insn chain once the spill registers
// are fixed: for each insn, the choice of its reload registers, the reload
// insns around it and the memory of what each spill register holds for the
// insns after it.  reload_as_needed makes one for its walk and drops it at
// the end; its member functions are the steps of the walk, in
// reload1-choose.cpp and reload1-emit.cpp.
struct reload_walk {
  // Opens the walk over the spill registers reload chose: no spill
  // register holds anything yet.
  explicit reload_walk(reload_run &run);

  void walk_insns(rtx first, int blocks_known);

  // The run of reload the walk ends.
  reload_run &run;
  // The reloads of the insn being reloaded: find_reloads fills it for each
  // insn in turn, the register choice and the emission read it.
  insn_reloads rl;

  // ---- Register choice (reload1-choose.cpp).
  void choose_reload_regs(rtx insn);
  bool reload_reg_free_p(int regno, int opnum, reload_type type) const;
  bool reload_reg_free_before_p(int regno, int opnum, reload_type type) const;
  bool reload_reg_reaches_end_p(int regno, int opnum, reload_type type) const;
  void forget_old_reloads_1(rtx x, rtx store);

  // ---- Emission (reload1-emit.cpp).
  void emit_reload_insns(rtx insn);

  // Per reload of the insn being reloaded: the mode its register is used
  // in, the registers that takes, the order the choice looks at the
  // reloads in, the spill register given (-1 none), whether its value is
  // inherited, the insn that left it there, and the register find_equiv_reg
  // or an earlier insn holds the value in when inheritance was refused.
  machine_mode reload_mode[max_reloads] = {};
  int reload_nregs[max_reloads] = {};
  short reload_order[max_reloads] = {};
  int reload_spill_index[max_reloads] = {};
  char reload_inherited[max_reloads] = {};
  rtx reload_inheritance_insn[max_reloads] = {};
  rtx reload_override_in[max_reloads] = {};

  // Per spill register (by index in spill_regs): the register whose value
  // it holds (-1 none), the insn that put it there, its rtx and the insn
  // that last stored it into its home.
  int reg_reloaded_contents[hard_register_count] = {};
  rtx reg_reloaded_insn[hard_register_count] = {};
  rtx spill_reg_rtx[hard_register_count] = {};
  rtx spill_reg_store[hard_register_count] = {};
  // Per register: the spill register that last held its value; whether the
  // insn being reloaded has an output reload into it.
  std::vector<rtx> reg_last_reload_reg;
  std::vector<char> reg_has_output_reload;
  // The entries of reg_has_output_reload set since it was last cleared, so
  // that clearing it for the next insn costs what the insn set, not the
  // number of registers.
  std::vector<int> output_reload_regnos;
  hard_reg_set reg_is_output_reload = {};

private:
  // The registers the reloads of the insn use, by when they are live.
  hard_reg_set reload_reg_used = {};
  hard_reg_set reload_reg_used_in_input_addr[10] = {};
  hard_reg_set reload_reg_used_in_output_addr[10] = {};
  hard_reg_set reload_reg_used_in_op_addr = {};
  hard_reg_set reload_reg_used_in_op_addr_reload = {};
  hard_reg_set reload_reg_used_in_insn = {};
  hard_reg_set reload_reg_used_in_other_addr = {};
  hard_reg_set reload_reg_used_in_input[10] = {};
  hard_reg_set reload_reg_used_in_output[10] = {};
  hard_reg_set reload_reg_used_at_all = {};
  hard_reg_set reload_reg_used_for_inherit = {};
  int largest_group = 0;
  int group_union_class = 0;
  // Nonzero while the insn being processed has reloads.
  int insn_has_reloads = 0;

  // The reload insns of the insn, by when they go.
  rtx seq_other_address = nullptr, seq_other_input = nullptr, seq_opaddr_addr = nullptr;
  rtx seq_operand_address = nullptr, seq_other_output = nullptr;
  rtx seq_input_address[10] = {}, seq_input[10] = {}, seq_output_address[10] = {},
      seq_output[10] = {};
  // Per spill register: the output reload insn that stores it.
  rtx pending_store_insn[hard_register_count] = {};

  struct choice_state;
  // A note_stores callback: forget_old_reloads_1 of the walk.
  static void forget_stores(rtx dest, rtx store, void *walk);
  hard_reg_set &in_use_set(int opnum, reload_type type);
  void mark_reload_reg_in_use(int regno, int opnum, reload_type type, machine_mode mode);
  void clear_reload_reg_in_use(int regno, int opnum, reload_type type, machine_mode mode);
  void clear_in_use_sets();
  void save_choice(choice_state &s) const;
  void restore_choice(const choice_state &s);
  int allocate_reload_reg(int r, rtx insn, int is_last, int quiet);
  void inherit_from_earlier(int r);
  void inherit_equivalent(int r, rtx insn);
  void forget_spill_contents(int i);

  rtx &input_sequence(int j);
  void inc_for_reload(rtx rreg, rtx value, int amount);
  rtx better_source(int j, rtx old, rtx insn, machine_mode mode) const;
  bool redirect_setter(int j, rtx insn, rtx old, rtx rreg);
  void emit_input_reload(int j, rtx insn);
  void emit_output_reload(int j, rtx insn);
  void record_inheritance(rtx insn);
};

void reload_as_needed(reload_run &run);

rtx gen_reload(insn_reloads &rl, rtx out, rtx in, int opnum, reload_type type);
int count_occurrences(rtx x, rtx object);
bool constraint_accepts_reg_p(const char *constraint, rtx reg);

// ---- Caller saves ----------------------------------------------------------------

void init_save_areas();
int setup_save_areas(reload_run &run, int *changed);
void save_call_clobbered_regs(machine_mode insn_mode);
