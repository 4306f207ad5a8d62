// State shared by the files of the loop optimiser (and by unrolling, which
// reads the loop tables and the induction-variable records).  Everything
// here is valid only during one call of loop_optimize.
#pragma once

#include <cstdio>
#include <vector>

#include "coretypes.h"
#include "rtl/machmode.h"
#include "rtl/rtl.h"

// ---- Loop tables (one call of loop_optimize) --------------------------------

extern FILE *loop_dump_stream;
extern int max_loop_num;
extern int max_luid;
extern int max_uid_for_loop;
extern int max_reg_before_loop;
extern std::vector<int> uid_luid;
extern std::vector<int> uid_loop_num;
extern std::vector<rtx> loop_number_loop_starts;
extern std::vector<rtx> loop_number_loop_ends;
extern std::vector<int> loop_outer_loop;
extern std::vector<char> loop_invalid;
extern std::vector<rtx> loop_number_exit_labels;
extern std::vector<int> loop_number_exit_count;
extern std::vector<char> moved_once;

// The luid of an insn; insns made by the pass above max_uid_for_loop have
// none (an internal error to ask).
int insn_luid(rtx insn);
// Does the insn have an entry in the luid table (made before the pass, or
// since within the table's headroom)?
inline bool has_luid(rtx insn) {
  return insn_uid(insn) < max_uid_for_loop;
}

// ---- Facts of the loop being optimised (prescan_loop) --------------------------

constexpr int max_loop_store_mems = 20;
extern int loop_has_call;
extern int loop_has_volatile;
extern int unknown_address_altered;
extern rtx loop_store_mems[max_loop_store_mems];
extern int loop_store_mems_idx;
extern int num_mem_sets;
extern int loops_enclosed;
extern rtx loop_continue;

void prescan_loop(rtx start, rtx end);
int labels_in_range_p(rtx insn, int end);

// ---- Per-register tables of the loop being scanned ------------------------------

extern std::vector<short> n_times_set;
extern std::vector<short> n_times_used;
extern std::vector<char> may_not_optimize;

int invariant_p(rtx x);
int consec_sets_invariant_p(rtx reg, int n_sets, rtx insn);
void scan_loop(rtx loop_start, rtx end, int nregs);
// Gives back the storage scan_loop keeps from one loop to the next.
void release_scan_tables();

// An insn setting a register to a value that does not change in the loop.
struct movable {
  rtx insn = nullptr;
  rtx source = nullptr;
  rtx dest = nullptr;
  rtx libcall_regs = nullptr;
  int consec = 0;
  int regno = 0;
  int lifetime = 0;
  int savings = 0;
  bool cond = false;
  bool force = false;
  bool global = false;
  bool done = false;
  bool clears_high_part = false;
  bool move_insn = false;
  bool equiv_note = false;
  machine_mode keep_mode{};
  movable *match = nullptr;
  movable *forces = nullptr;
  movable *next = nullptr;
};

void ignore_some_movables(movable *movables);
void force_movables(movable *movables);
void combine_movables(movable *movables, int nregs);
void move_movables(movable *movables, int threshold, int insn_count, rtx loop_start, rtx end,
                   int nregs);

// The number of movables of the loop (read by loop reversal).
extern int num_movables;

// Library-call blocks.
int libcall_benefit(rtx last);

// ---- Induction variables ------------------------------------------------------------

enum iv_type { iv_unknown = 0, iv_basic = 1, iv_not_basic = 2, iv_general = 3 };
enum giv_kind_t { address_giv = 0, register_giv = 1 };

struct iv_info {
  rtx insn = nullptr;
  rtx reduced_reg = nullptr;
  rtx src_reg = nullptr;
  int giv_kind = 0;
  rtx iv_reg = nullptr;
  rtx *address_loc = nullptr;
  machine_mode mode{};
  machine_mode address_mode{};
  rtx multiplier = nullptr;
  rtx addend = nullptr;
  int benefit = 0;
  rtx final_value = nullptr;
  bool replaceable = false;
  bool never_replaceable = false;
  bool ignored = false;
  bool every_iteration = false;
  // The insn runs on every iteration (every_iteration is forced on for
  // address givs; this is the walk's own answer).
  bool runs_every_iteration = false;
  bool maybe_repeated = false;
  bool cannot_derive = false;
  bool has_combined = false;
  bool likely_dead = false;
  int lifetime = 0;
  int times_used = 0;
  rtx derive_offset = nullptr;
  iv_info *next = nullptr;
  iv_info *combined_into = nullptr;
  int split_offset = 0;
  iv_info *same_insn_giv = nullptr;
};

struct biv_class {
  int regno = 0;
  int n_updates = 0;
  iv_info *bivs = nullptr;
  int n_reg_givs = 0;
  iv_info *givs = nullptr;
  int total_benefit = 0;
  rtx initial_value = nullptr;
  rtx initial_test = nullptr;
  biv_class *next = nullptr;
  rtx init_insn = nullptr;
  rtx init_set = nullptr;
  rtx final_value = nullptr;
  bool incremented = false;
  bool eliminable = false;
  bool marked_nonneg = false;
  bool reversed = false;
};

extern std::vector<iv_type> reg_iv_type;
extern std::vector<iv_info *> reg_iv_info;
extern std::vector<biv_class *> reg_biv_class;
extern biv_class *loop_iv_list;
// The destination of every address giv of the loop.
extern rtx addr_placeholder;

// Discovery: the biv scan and check, the initial values and the giv scan;
// false when no biv remains.
bool find_induction_variables(rtx scan_start, rtx end, rtx loop_top, rtx loop_start, rtx loop_end);
// Makes a giv replaceable when its value after the loop is known.
void check_final_value(iv_info *v, rtx loop_start, rtx loop_end);
// Forgets the records of the previous loop.
void clear_iv_records();
// Memory reads of x whose address varies in the loop.
int count_nonfixed_reads(rtx x);
extern unsigned loop_n_iterations;

void strength_reduce(rtx scan_start, rtx end, rtx loop_top, int insn_count, rtx loop_start,
                     rtx loop_end);
rtx emit_iv_add_mult(rtx b, rtx m, rtx a, rtx reg, rtx insert_before);
int check_dbra_loop(rtx loop_end, int insn_count, rtx loop_start);

// Recognisers.
int basic_induction_var(rtx x, machine_mode mode, rtx dest_reg, rtx p, rtx *inc_val, rtx *mult_val);
int general_induction_var(rtx x, rtx *src_reg, rtx *add_val, rtx *mult_val);
rtx simplify_giv_expr(rtx x, int *benefit);
int consec_sets_giv(int first_benefit, rtx p, rtx src_reg, rtx dest_reg, rtx *add_val,
                    rtx *mult_val);

// ---- Iteration counts and final values ------------------------------------------------

extern rtx loop_iteration_var;
extern rtx loop_initial_value;
extern rtx loop_increment;
extern rtx loop_final_value;

unsigned loop_iterations(rtx loop_start, rtx loop_end);
rtx biv_total_increment(biv_class *bl, rtx loop_start, rtx loop_end);
int back_branch_in_range_p(rtx insn, rtx loop_start, rtx loop_end);
rtx fold_rtx_mult_add(rtx mult1, rtx mult2, rtx add, machine_mode mode);
int reg_dead_after_loop(rtx reg, rtx loop_start, rtx loop_end);
rtx final_biv_value(biv_class *bl, rtx loop_start, rtx loop_end);
rtx final_giv_value(iv_info *v, rtx loop_start, rtx loop_end);
