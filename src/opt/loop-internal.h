// The loop optimiser: one loop_run holds everything a run of the pass over
// one function keeps (the tables by insn and by loop, the facts and the
// per-register tables of the loop being scanned, its movables, its
// induction-variable records and its iteration count), and its member
// functions are the steps of the pass, spread over src/opt/loop*.cpp.
// loop_optimize makes the object for one function and drops it at the end,
// which gives its storage back to the heap for the passes after it.
// Unrolling runs inside the pass and is handed the run, whose loop tables
// and induction-variable records it reads.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <vector>

#include "base/cleared-table.h"
#include "coretypes.h"
#include "rtl/machmode.h"
#include "rtl/rtl.h"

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

// Pure arithmetic of the iteration counts and final values.
rtx biv_total_increment(biv_class *bl, rtx loop_start, rtx loop_end);
bool back_branch_in_range_p(rtx insn, rtx loop_start, rtx loop_end);
rtx fold_rtx_mult_add(rtx mult1, rtx mult2, rtx add, machine_mode mode);

constexpr int max_loop_store_mems = 20;

// loop_reg_used_before_p for the candidates of one scan, whose insns come in
// the order of that walk: a cursor moves along the walk once, marking each
// pseudo register an insn behind it mentions (as reg_overlap_mentioned_p
// sees it), so that a query costs the insns the cursor passes.  The scan
// changes only the insn at the cursor and, when it puts a register's value
// into its single use, that use; a use the cursor has passed sends it back
// to the start.
struct used_before_walk {
  rtx loop_start = nullptr, scan_start = nullptr, loop_end = nullptr;
  rtx cursor = nullptr;
  bool started = false, exhausted = false;
  cleared_table<char> seen;    // by regno: mentioned behind the cursor
  std::vector<int> passed_uid; // by uid: == epoch when behind the cursor
  int epoch = 0;
  std::vector<int> regs;

  void reset(rtx start, rtx scan, rtx end, int nregs);
  void pass(rtx p);
  bool used_before(rtx set, rtx insn);
  // INSN's pattern has changed.
  void changed(rtx insn);
};

// The unroller's tables by register, label and insn, kept by the run from
// one unrolling to the next: each unrolling takes them into its own
// integration map and split tables, resets them there at the cost of what
// the last unrolling wrote, and gives them back when it ends.
struct unroll_tables {
  cleared_table<rtx> reg_table;
  cleared_table<rtx> label_table;
  cleared_table<rtx> insn_table;
  std::vector<rtx> const_equiv_map;
  std::vector<uint32_t> age_map;
  cleared_table<rtx> splittable_regs;
  cleared_table<int> splittable_regs_updates;
  cleared_table<iv_info *> addr_combined_regs;
};

struct loop_run {
  // ---- Loop tables ----
  FILE *loop_dump_stream = nullptr;
  int max_loop_num = 0;
  int max_luid = 0;
  int max_uid_for_loop = 0;
  int max_reg_before_loop = 0;
  std::vector<int> uid_luid;
  std::vector<int> uid_loop_num;
  std::vector<rtx> loop_number_loop_starts;
  std::vector<rtx> loop_number_loop_ends;
  std::vector<int> loop_outer_loop;
  std::vector<char> loop_invalid;
  std::vector<rtx> loop_number_exit_labels;
  std::vector<int> loop_number_exit_count;
  std::vector<char> moved_once;

  // ---- Facts of the loop being optimised (prescan_loop) ----
  int loop_has_call = 0;
  int loop_has_volatile = 0;
  int unknown_address_altered = 0;
  rtx loop_store_mems[max_loop_store_mems] = {};
  int loop_store_mems_idx = 0;
  int num_mem_sets = 0;
  int loops_enclosed = 0;
  rtx loop_continue = nullptr;

  // ---- Per-register tables of the loop being scanned ----
  // Each loop resets them over the function's registers; a reset costs the
  // entries the last loop wrote, not the function's size.
  cleared_table<short> n_times_set;
  cleared_table<short> n_times_used;
  cleared_table<char> may_not_optimize;
  // The scan's own tables: the last set of each register in the current
  // block (count_loop_regs_set), the single use of each register in a loop
  // with calls, the registers matched to one movable (combine_movables),
  // and the replacements and moved registers of move_movables.
  cleared_table<rtx> last_set_in_block;
  cleared_table<rtx> single_usage;
  cleared_table<char> matched_regs;
  cleared_table<rtx> movable_reg_map;
  cleared_table<char> already_moved;
  // The movables of the loop being scanned, kept alive for its scan.
  std::deque<movable> movable_store;
  // The number of movables of the loop (read by loop reversal).
  int num_movables = 0;
  used_before_walk used_before;

  // ---- Induction variables of the loop ----
  cleared_table<iv_type> reg_iv_type{iv_unknown};
  cleared_table<iv_info *> reg_iv_info;
  cleared_table<biv_class *> reg_biv_class;
  // The reduced register of each giv register replaced (strength_reduce).
  cleared_table<rtx> giv_reg_map;
  biv_class *loop_iv_list = nullptr;
  // The destination of every address giv of the loop.
  rtx addr_placeholder = nullptr;
  // The records of the loop's ivs and biv classes.
  std::deque<iv_info> iv_store;
  std::deque<biv_class> class_store;
  // The insn whose stores find_initial_values is looking at.
  rtx note_insn = nullptr;
  // The loop's closing test (the jump before the end note and the insn its
  // condition was read through), set by maybe_eliminate_biv, and whether the
  // loop has no other exit.
  rtx closing_jump = nullptr, closing_test = nullptr;
  bool only_exit_at_end = false;

  // The unroller's tables, between unrollings.
  unroll_tables kept_unroll_tables;

  // ---- Iteration count and final values ----
  unsigned loop_n_iterations = 0;
  rtx loop_iteration_var = nullptr;
  rtx loop_initial_value = nullptr;
  rtx loop_increment = nullptr;
  rtx loop_final_value = nullptr;

  // The pass over the function whose first insn is f.
  void run(rtx f, FILE *dumpfile);

  // Does the insn have an entry in the luid table (made before the pass, or
  // since within the table's headroom)?
  bool has_luid(rtx insn) const { return insn_uid(insn) < max_uid_for_loop; }

  // ---- Loop discovery and the facts of one loop (loop.cpp) ----
  // The luid of an insn; insns made by the pass above max_uid_for_loop have
  // none (an internal error to ask).
  int insn_luid(rtx insn);
  int invariant_p(rtx x);
  bool loop_contains(int outer, int inner);
  int loop_of(rtx insn);
  void invalidate_with_outer(int loop_num, const char *why);
  void mark_loop_jump(rtx x, int loop_num);
  rtx move_exit_block(rtx insn, int this_loop_num);
  void find_and_verify_loops(rtx f);
  void note_addr_stored(rtx x, rtx);
  void prescan_loop(rtx start, rtx end);
  bool labels_in_range_p(rtx insn, int end);

  // ---- Conditions (loop-condition.cpp) ----
  // get_condition with a loop-invariant operand put second.
  rtx get_condition_for_loop(rtx x);

  // ---- Invariants and the scan of one loop (loop-invariant.cpp) ----
  int first_use_luid(int regno);
  int last_use_luid(int regno);
  void count_one_set(rtx insn, rtx x, std::vector<int> &set_in_block,
                     cleared_table<char> &may_not_move, int nregs);
  void count_loop_regs_set(rtx from, rtx to, cleared_table<char> &may_not_move,
                           cleared_table<rtx> *usage, int *count_ptr, int nregs);
  int consec_sets_invariant_p(rtx reg, int n_sets, rtx insn);
  void scan_loop(rtx loop_start, rtx end, int nregs);

  // ---- Iteration counts and final values (loop-iterations.cpp) ----
  void say(const char *text);
  int loop_number_of(rtx loop_start);
  void iteration_info(rtx iteration_var, rtx *initial_value, rtx *increment, rtx loop_start,
                      rtx loop_end);
  unsigned loop_iterations(rtx loop_start, rtx loop_end);
  bool reg_dead_after_loop(rtx reg, rtx loop_start, rtx loop_end);
  rtx final_biv_value(biv_class *bl, rtx loop_start, rtx loop_end);
  rtx final_giv_value(iv_info *v, rtx loop_start, rtx loop_end);

  // ---- Induction variables (loop-iv.cpp) ----
  void print_value(const char *label, rtx x);
  iv_info *new_iv_info();
  // Forgets the records of the previous loop.
  void clear_iv_records();
  // Recognisers.
  bool basic_induction_var(rtx x, machine_mode mode, rtx dest_reg, rtx p, rtx *inc_val,
                           rtx *mult_val);
  rtx simplify_giv_expr(rtx x, int *benefit);
  int general_induction_var(rtx x, rtx *src_reg, rtx *add_val, rtx *mult_val);
  int consec_sets_giv(int first_benefit, rtx p, rtx src_reg, rtx dest_reg, rtx *add_val,
                      rtx *mult_val);
  void record_biv(iv_info *v, rtx p, rtx dest_reg, rtx inc_val, rtx mult_val,
                  bool not_every_iteration, bool maybe_multiple);
  void record_giv(iv_info *v, rtx insn, rtx src_reg, rtx dest_reg, rtx mult_val, rtx add_val,
                  int benefit, int type, bool not_every_iteration, rtx *location, rtx loop_start,
                  rtx loop_end);
  void find_mem_givs(rtx x, rtx insn, bool not_every_iteration, rtx loop_start, rtx loop_end);
  bool valid_initial_value_p(rtx x, rtx insn, int call_seen, rtx loop_start);
  void record_initial(rtx dest, rtx set);
  void find_initial_values(rtx loop_start, rtx loop_end);
  void update_giv_derive(rtx p);
  // Makes a giv replaceable when its value after the loop is known.
  void check_final_value(iv_info *v, rtx loop_start, rtx loop_end);
  bool maybe_multiple_from(rtx label, rtx scan_start, rtx end, rtx loop_top);
  // Discovery: the biv scan and check, the initial values and the giv scan;
  // false when no biv remains.
  bool find_induction_variables(rtx scan_start, rtx end, rtx loop_top, rtx loop_start,
                                rtx loop_end);

  // ---- Moving the movables (loop-motion.cpp) ----
  int luid_of_uid(int uid);
  bool rtx_equal_for_loop_p(rtx x, rtx y, movable *movables);
  void combine_movables(movable *movables, int nregs);
  void move_movables(movable *movables, int threshold, int insn_count, rtx loop_start, rtx end,
                     int nregs);

  // ---- Strength reduction (loop-strength.cpp) ----
  bool exits_other_than_end(rtx loop_start);
  void update_reg_last_use(rtx x, rtx insn);
  void combine_givs(biv_class *bl);
  bool usable_for_comparison(iv_info *v, biv_class *bl, rtx arg, rtx_code code, rtx insn,
                             bool biv_first);
  bool maybe_eliminate_biv_1(rtx x, rtx insn, biv_class *bl, int eliminate_p, rtx where);
  bool maybe_eliminate_biv(biv_class *bl, rtx loop_start, rtx end, int eliminate_p, int threshold,
                           int insn_count);
  rtx emit_iv_add_mult(rtx b, rtx m, rtx a, rtx reg, rtx insert_before);
  void strength_reduce(rtx scan_start, rtx end, rtx loop_top, int insn_count, rtx loop_start,
                       rtx loop_end);
  // Memory reads of x whose address varies in the loop.
  int count_nonfixed_reads(rtx x);
  bool check_dbra_loop(rtx loop_end, int insn_count, rtx loop_start);
};
