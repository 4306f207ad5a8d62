// The state the files of the reload pass share: the pass driver, register
// elimination, the spill registers and pseudo homes, the choice of reload
// registers and the emission of reload insns.  Only those files include it.
#pragma once

#include <cstdint>
#include <cstdio>

#include "regalloc/regclass.h"
#include "regalloc/reload-state.h"
#include "regalloc/reload.h"
#include "rtl/rtl.h"
#include "tree/obstack.h"

// ---- The pass driver ---------------------------------------------------------

// The insn that establishes each pseudo's equivalence.
extern rtx *reg_equiv_init;
// Per register: the widest paradoxical subreg reference in bytes.
extern int *reg_max_ref_width;
// Per register: an eliminated copy of its memory location was made, so its
// stores may not be omitted.
extern char *cannot_omit_stores;
extern char spill_indirect_levels;
extern char double_reg_address_ok;
extern obstack reload_obstack;
extern char *reload_firstobj;
// Per class: a char per basic block, 1 when the block needs a reload
// register of the class; null unless reload runs after global allocation.
extern char *basic_block_needs[n_reg_classes];

// Turns insn (and a dead setter of its input before it) into a deleted note.
void delete_dead_insn(rtx insn);
// Reports that no register could be spilled for insn.
void spill_failure(rtx insn);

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

// Label offsets for the labels of the current function: the slot of label n
// is n - label_offsets_first, inside 0 .. num_labels - 1.
extern int num_labels;
extern int label_offsets_first;
extern char *offsets_known_at;
extern int32_t (*offsets_at)[num_elimination_rows];
// Sizes the label-offset tables for the labels of the current function.
void allocate_label_offsets();
// The slot of a label number in the tables, -1 outside the function's range.
int label_offset_index(int labelno);

// Sets every row's offsets to their values at function entry.
void init_elim_offsets();
void set_label_offsets(rtx x, rtx insn, int at_entry);
int eliminate_regs_in_insn(rtx insn, int permanent);
void mark_not_eliminable(rtx dest, rtx x);

// ---- Spill registers and pseudo homes ----------------------------------------------

extern short potential_reload_regs[hard_register_count];
extern short spill_regs[hard_register_count];
extern short spill_reg_order[hard_register_count];
extern int n_spills;
extern hard_reg_set bad_spill_regs;
extern hard_reg_set forbidden_regs;
extern char regs_explicitly_used[hard_register_count];
extern hard_reg_set counted_for_groups;
extern hard_reg_set counted_for_nongroups;
extern int last_spill_reg;
extern rtx spill_stack_slot[hard_register_count];
extern int spill_stack_slot_width[hard_register_count];

void mark_home_live(int regno);
// The same for the hard register local allocation put in place of a scratch.
void mark_scratch_live(rtx reg);
void scan_paradoxical_subregs(rtx x);
void order_regs_for_reload();
int spill_hard_reg(int regno, int global, FILE *dumpfile, int for_elimination);
int new_spill_reg(int i, int cls, int *peak_regs, int *peak_nongroup, int global, FILE *dumpfile);
void alter_reg(int regno, int evicted_from);
int hard_reg_use_compare(const void *a, const void *b);
int compare_spill_regs(const void *a, const void *b);

// ---- Reload register choice and inheritance ------------------------------------------

extern machine_mode reload_mode[max_reloads];
extern int reload_nregs[max_reloads];
extern short reload_order[max_reloads];
extern int reload_spill_index[max_reloads];
extern char reload_inherited[max_reloads];
extern rtx reload_inheritance_insn[max_reloads];
extern rtx reload_override_in[max_reloads];

extern int reg_reloaded_contents[hard_register_count];
extern rtx reg_reloaded_insn[hard_register_count];
extern rtx spill_reg_rtx[hard_register_count];
extern rtx spill_reg_store[hard_register_count];
extern rtx *reg_last_reload_reg;
extern char *reg_has_output_reload;
extern hard_reg_set reg_is_output_reload;

void reload_as_needed(rtx first, int blocks_known);
void choose_reload_regs(rtx insn);
int reloads_conflict(int r1, int r2);
int reload_reg_free_p(int regno, int opnum, reload_type type);
int reload_reg_free_before_p(int regno, int opnum, reload_type type);
int reload_reg_reaches_end_p(int regno, int opnum, reload_type type);
void forget_old_reloads_1(rtx x, rtx store);

// ---- Reload insn emission -------------------------------------------------------

void emit_reload_insns(rtx insn);
rtx gen_reload(rtx out, rtx in, int opnum, reload_type type);
int count_occurrences(rtx x, rtx object);
int constraint_accepts_reg_p(const char *constraint, rtx reg);

// ---- Caller saves ----------------------------------------------------------------

void init_save_areas();
int setup_save_areas(int *changed);
void save_call_clobbered_regs(machine_mode insn_mode);
