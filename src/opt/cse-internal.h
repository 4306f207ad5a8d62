// The common-subexpression pass: one cse_run holds everything a run of the
// pass over one function keeps (the expression table with its equivalence
// classes, the register quantities, the indexes and pools of the table, the
// side channels of hashing and the scratch buffers), and its member
// functions are the steps of the pass, spread over src/opt/cse*.cpp.
// cse_main makes the object for one function and drops it at the end, which
// gives its storage back to the heap for the passes after it.  Nothing
// outside src/opt/cse*.cpp includes this header (the unit tests do, to look
// at the table directly).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <set>
#include <unordered_map>
#include <vector>

#include "coretypes.h"
#include "internal-error.h"
#include "regalloc/regclass.h"
#include "rtl/machmode.h"
#include "rtl/rtl.h"

namespace cse {

// ---- The expression table ----------------------------------------------------

constexpr int table_size = 31;

struct eq_class;

struct entry {
  rtx expression;
  entry *hash_next, *hash_prev;
  entry *class_next, *class_prev;
  eq_class *cls; // null once removed from the table
  // Increases along the class's list: compares two members' places.
  uint64_t order;
  entry *related;
  int cost;
  machine_mode mode;
  char arg_in_memory;
  char arg_in_struct;
  char is_constant;
  unsigned bucket; // the bucket whose chain holds the entry
  uint32_t serial; // tells this use of the entry from earlier ones
  // Lookups find an entry through the entries of its bucket with the same
  // match hash (see cse-table.cpp).
  uint32_t match;
  char lookup_state;
  uint64_t stamp; // later for an entry nearer the front of its bucket
  // Tried by find_best_addr when equal to tried_epoch there.
  uint32_t tried;
  entry *same_next, *same_prev;
};

// An equivalence class: its members in a list ordered by cost (a new member
// goes before the others of its cost, after the head when it costs as much
// as the head).  A class of many members also has an index of its members
// by kind (see the class queries below), so that finding the first member
// of a kind does not walk the list.
// The members after the head that have one cost: the first of them in the
// list, and how many there are.
struct cost_group {
  int cost;
  entry *first;
  int count;
};

struct eq_class {
  entry *head;
  entry *tail;
  int count;
  bool indexed;
  eq_class *next_free;
  // In an indexed class, the groups of the members after the head by
  // increasing cost (where a new member's place is).
  std::vector<cost_group> groups;
};

// The head of e's class, or null once e has left the table.
inline entry *class_head(const entry *e) {
  return e->cls ? e->cls->head : nullptr;
}

// What a run knows of a quantity (see cse_run::qty_table).
struct quantity {
  int first_reg;
  int last_reg;
  machine_mode mode;
  rtx const_rtx;
  rtx const_insn;
  rtx_code comparison_code;
  rtx comparison_const;
  int comparison_qty;
};

// ---- Memory-write summaries ------------------------------------------------------------

struct mem_write_summary {
  unsigned stack_ptr : 1;
  unsigned any_mem : 1;
  unsigned nonscalar_mem : 1;
  unsigned all_mem : 1;
};
extern const mem_write_summary summary_init;
extern const mem_write_summary summary_everything;

// ---- The indexes of the table (cse-table.cpp) --------------------------------------------

// An item of the index of the members of a class of many members, by kind.
struct index_item {
  eq_class *c;
  uint64_t kind;
  const entry *e;
};
// The members of a class that cost at least cost (its list is sorted by
// cost).
struct cost_probe {
  eq_class *c;
  uint64_t kind;
  int cost;
};
struct index_less {
  using is_transparent = void;
  bool operator()(const index_item &a, const index_item &b) const {
    if (a.c != b.c)
      return std::less<eq_class *>()(a.c, b.c);
    if (a.kind != b.kind)
      return a.kind < b.kind;
    return a.e->order < b.e->order;
  }
  bool operator()(const index_item &a, const cost_probe &b) const {
    if (a.c != b.c)
      return std::less<eq_class *>()(a.c, b.c);
    if (a.kind != b.kind)
      return a.kind < b.kind;
    return a.e->cost < b.cost;
  }
  bool operator()(const cost_probe &a, const index_item &b) const {
    if (a.c != b.c)
      return std::less<eq_class *>()(a.c, b.c);
    if (a.kind != b.kind)
      return a.kind < b.kind;
    return a.cost < b.e->cost;
  }
};

// A reference from the register index to an entry of the table: it names the
// entry and its serial number, and is stale once the entry has left the table
// or been reused.
struct entry_ref {
  entry *e;
  uint32_t serial;
};

// ---- Cost rules and class queries that need no run (cse-table.cpp) ----------------------

bool fixed_regno_p(int regno);
bool cheap_register_p(rtx x);
int entry_cost(rtx x);
bool frame_relative_p(rtx x);
// Whether e's class has the index that nonreg_members and
// first_reg_member_from_cost need.
bool class_indexed(entry *e);

// The steps of one insn and of the block driver (cse.cpp).
struct set_info;
struct insn_state;
struct source_choice;
struct branch_step;
struct cse_block_range;

// ---- One run of the pass over one function ----------------------------------------------------

struct cse_run {
  // ---- The expression table ----

  entry *table[table_size] = {};

  // Hashing side channels.
  int do_not_record = 0;
  int hash_arg_in_memory = 0;
  int hash_arg_in_struct = 0;

  rtx this_insn = nullptr;
  int recorded_label_ref = 0;
  int cse_jumps_altered = 0;
  int constant_pool_entries_cost = 0;

  // The class the last recorded jump condition made (see record_jump_cond).
  entry *last_jump_equiv_class = nullptr;

  // ---- Register quantities ----

  int max_reg = 0;
  int next_qty = 0;
  int max_qty = 0;
  std::vector<int> reg_qty;
  std::vector<int> reg_next_eqv;
  std::vector<int> reg_prev_eqv;
  std::vector<int> reg_tick;
  std::vector<int> reg_in_table;
  hard_reg_set hard_regs_in_table{};
  hard_reg_set regs_invalidated_by_call{};

  // The per-quantity arrays, indexed by quantity number minus max_reg; live
  // only while an extended block is processed (qty_live).
  std::vector<quantity> qty_table;
  bool qty_live = false;

  bool reg_has_qty(int r) const { return reg_qty[r] != r; }
  // Only the quantities the current block made hold anything.
  quantity &qty(int q) {
#ifndef NDEBUG
    if (q < max_reg || q >= next_qty)
      internal_error("qty: a quantity the current block did not make");
#endif
    return qty_table[static_cast<size_t>(q - max_reg)];
  }
  // The known constant of a register's quantity, or null (also outside a block).
  rtx qty_const_of(int q) {
    return qty_live ? qty(q).const_rtx : nullptr;
  }

  // The driver's cuid numbering and the bounds of the current extended block.
  std::vector<int> uid_cuid;
  int max_uid = 0;
  int cse_basic_block_start = 0;
  int cse_basic_block_end = 0;

  // ---- Pools of entries and classes ----

  // Entries live here for one function; removed ones wait on the free list.
  std::deque<entry> entry_pool;
  entry *free_element_chain = nullptr;
  // Classes live for one extended block; the pool is reused from the start by
  // the next one.
  std::deque<eq_class> class_pool;
  size_t classes_used = 0;
  eq_class *free_class_chain = nullptr;
  // The order labels of a class's members increase along its list, which
  // holds the head and then the other members by cost, within a cost the
  // latest first (a member costing as much as the head goes after it).  The
  // head's label is its cost above zero; another member's is its cost above
  // a count that falls with each label given.  So only a change of head
  // relabels a member: the one that becomes the head, or the old head, which
  // becomes the first of its cost among the rest.
  uint32_t label_clock = 0;

  // ---- Indexes ----

  // The index of the members of the classes of many members, by kind.  Its
  // items are ordered by class, kind, and the member's place in the class;
  // spreading labels keeps that order, so the set stays sorted.
  std::set<index_item, index_less> class_index;
  // A member before every other in its class, to look items up with.
  entry label_zero{};

  // An index from register numbers to the entries of the table that may
  // refer to them, so that invalidating a register visits those entries
  // instead of the whole table.  Removing a set of entries leaves the same
  // table whatever the order, so the index finds what a walk of the buckets
  // would.
  uint32_t next_serial = 0;
  // Entries that are a register, by its number.
  std::vector<std::vector<entry_ref>> reg_entries;
  // Entries that are not a register, by every register number that a
  // register inside them covers (a superset of what refers_to_regno_p finds).
  std::vector<std::vector<entry_ref>> reg_users;
  // Entries that contain the stack, frame or argument pointer, which count
  // as referring to every virtual register.
  std::vector<entry_ref> pointer_users;
  // The register numbers whose lists are not empty.
  std::vector<int> indexed_regs;
  // Entries whose arg_in_memory has been set, and entries that contain a MEM:
  // the only ones a store can invalidate.
  std::vector<entry_ref> memory_args;
  std::vector<entry_ref> mem_users;

  // The registers whose tick, table mark or quantity changed since the
  // registers were last reset, each once.
  std::vector<char> reg_changed;
  std::vector<int> changed_regs;

  // The lookup lists: the entries of one bucket with one match hash and
  // mode, by key, the keys the current block added, and the stale entries
  // of each bucket, registers apart from the rest (see cse-table.cpp).
  std::unordered_map<uint64_t, entry *> same_hash_lists;
  std::vector<uint64_t> same_hash_keys;
  entry *stale_regs[table_size] = {};
  entry *stale_others[table_size] = {};
  uint64_t next_stamp = 0;

  // ---- Side channels and scratch buffers of the steps ----

  // The members find_best_addr has tried in this call are marked with its
  // epoch (a new entry has none).
  uint32_t tried_epoch = 0;
  std::vector<entry *> address_members_buffer;
  rtx memory_extend_rtx = nullptr;
  // Set by cse_insn when it replaced the insn by a new jump: the driver goes
  // on from there.
  rtx replacement_insn = nullptr;
  // The members of a class that may equal the candidates for a source.
  std::vector<entry *> equal_members_buffer;
  // What the insns of a skipped block write to memory, and the value
  // cse_check_loop_start looks for.
  mem_write_summary skipped_writes_memory{};
  rtx cse_check_loop_start_value = nullptr;
  // The members of a class that may be loop exit registers.
  std::vector<entry *> loop_exit_candidates_buffer;

  // ---- Equivalence table (cse-table.cpp) -----------------------------------------------------

  uint32_t canon_hash(rtx x, machine_mode mode);
  uint32_t safe_hash(rtx x, machine_mode mode);
  unsigned hash_bucket(rtx x, machine_mode mode);
  bool exp_equiv_p(rtx x, rtx y, int validate, int equal_values);
  bool entry_valid_p(entry *e);

  void reset_table();
  void new_basic_block();
  // Records that a register's tick, table mark or quantity changed, so that
  // the next new_basic_block resets it; forget_changed_regs starts a function
  // with every register in its reset state.
  void note_reg_changed(int regno);
  void forget_changed_regs(int nregs);
  entry *lookup(rtx x, unsigned bucket, machine_mode mode);
  rtx lookup_as_function(rtx x, rtx_code code);
  entry *insert(rtx x, entry *classp, unsigned bucket, machine_mode mode);
  void remove_from_table(entry *e, unsigned bucket);
  void merge_equiv_classes(entry *c1, entry *c2);

  // Class queries: each answers what a walk of e's class from its head would
  // find first (null when e is null or nothing matches).
  // The first member whose expression has the given code.
  entry *first_member_with_code(entry *e, rtx_code code);
  // The first member with the given code that entry_valid_p accepts.
  entry *first_valid_member_with_code(entry *e, rtx_code code);
  // The first member that is a constant (is_constant), and the first such
  // member that is not a register.
  entry *first_constant_member(entry *e);
  entry *first_nonreg_constant_member(entry *e);
  // The members, in class order, whose expressions may be rtx_equal_p to one
  // of the values (the null ones are ignored): every member that is equal to
  // one of them is among them.
  void members_maybe_equal(entry *e, const rtx *values, int n_values, std::vector<entry *> &out);
  // Members of e's class in class order, among them every register member
  // marked as a loop exit test.
  void loop_exit_reg_candidates(entry *e, std::vector<entry *> &out);
  // The members of e's class that are not registers, in class order.
  void nonreg_members(entry *e, std::vector<entry *> &out);
  // The first register member of e's class that costs at least min_cost and
  // is not marked with epoch.
  entry *first_reg_member_from_cost(entry *e, int min_cost, uint32_t epoch);
  void rehash_using_reg(rtx x);
  rtx use_related_value(rtx x, entry *e);

  // ---- Quantities (cse-table.cpp) ----------------------------------------------------------

  void make_new_qty(int reg);
  void make_regs_eqv(int new_reg, int old_reg);
  void delete_reg_equiv(int reg);
  int mention_regs(rtx x);
  int insert_regs(rtx x, entry *classp, int modified);
  rtx canon_reg(rtx x, rtx insn);

  // ---- Invalidation (cse-table.cpp) ----------------------------------------------------------

  void invalidate(rtx x, machine_mode full_mode);
  void remove_invalid_refs(int regno);
  // Sets an entry's arg_in_memory, keeping the list invalidate_memory walks.
  void set_arg_in_memory(entry *e, int in_memory);
  void invalidate_memory(const mem_write_summary &w);
  void invalidate_for_call();
  void note_mem_written(rtx written, mem_write_summary &w);
  void invalidate_from_clobbers(const mem_write_summary &w, rtx pattern);
  // The range is [start, end) in bytes from base, in 64 bits so that no sum of
  // offsets wraps.
  void set_nonvarying_address_components(rtx addr, int64_t size, rtx *base, int64_t *start,
                                         int64_t *end);
  bool refers_to_mem_p(rtx x, rtx base, int64_t start, int64_t end);
  bool cse_rtx_addr_varies_p(rtx x);

  // ---- Folding (cse-fold.cpp) ----------------------------------------------------------------

  rtx fold_rtx(rtx x, rtx insn);
  rtx equiv_constant(rtx x);
  void find_best_addr(rtx insn, rtx *loc);
  rtx_code find_comparison_args(rtx_code code, rtx *parg1, rtx *parg2, machine_mode *pmode1,
                                machine_mode *pmode2);

  // ---- Jump equivalences (cse-table.cpp) -------------------------------------------------------

  void record_jump_equiv(rtx insn, int taken);
  void record_jump_cond(rtx_code code, machine_mode mode, rtx op0, rtx op1,
                        int reversed_nonequality);

  // ---- The driver (cse.cpp) ---------------------------------------------------------------

  // The per-function state for a chain of nregs registers: the register
  // arrays, the empty table, the cuids and the call-clobbered set.
  void begin_function(rtx first, int nregs);
  // The quantity arrays for max_qty and an empty table for a new extended block.
  void begin_block();

  // ---- One insn (cse.cpp) ---------------------------------------------------------------

  void cse_insn(rtx insn, int in_libcall_block);
  rtx cse_process_notes(rtx x, rtx object);

  // ---- Steps within cse-table.cpp ----

  entry *get_element();
  void free_element(entry *e);
  eq_class *new_class(entry *e);
  void forget_classes();
  uint64_t member_label(const entry *e);
  void index_member(entry *e);
  void unindex_member(entry *e);
  template <typename Visit> entry *find_in_kind(eq_class *c, uint64_t kind, Visit visit);
  template <typename Pred> entry *first_member(entry *e, uint64_t kind, Pred pred);
  void relabel(entry *m, uint64_t label);
  void link_member(entry *e, eq_class *c);
  void unlink_member(entry *e);
  void index_under(std::vector<std::vector<entry_ref>> &lists, int regno, entry *e);
  void index_registers_of(rtx x, entry *e);
  void index_entry(entry *e);
  void clear_index();
  template <typename Doomed> void remove_in_table_order(std::vector<entry *> &cands, Doomed doomed);
  void hard_reg_entries_below(int end, std::vector<entry *> &out);
  uint32_t match_hash(rtx x);
  entry *&stale_list(entry *e);
  void unlist(entry *e);
  void list_by_hash(entry *e);
  void make_stale(entry *e);
  void clear_lookup_index();
  void qty_changing(int r);
  int last_use_cuid(int regno);
  int first_use_cuid(int regno);
  rtx reg_known_const(rtx x);
  entry *enter_operand(rtx x, unsigned &bucket, machine_mode mode, int in_memory, int in_struct);

  // ---- Steps within cse-fold.cpp ----

  uint32_t new_tried_epoch();
  rtx reg_operand_constant(rtx r);
  entry *lookup_own_mode(rtx x);
  rtx constant_of_operand(rtx x);
  rtx fold_subreg(rtx x, rtx insn);
  rtx fold_mem(rtx x, rtx insn);
  rtx plus_label_rule(rtx folded, rtx label_ref);
  rtx associate(rtx_code code, machine_mode mode, rtx folded_arg0, rtx const_arg1);

  // ---- Steps within cse.cpp ----

  void refresh(entry *&e, rtx x, machine_mode mode);
  rtx first_reg_member(entry *e);
  void canon_in_place(rtx *loc, rtx insn);
  void invalidate_dest(rtx dest, const mem_write_summary &w);
  void handle_call_set(insn_state &st, rtx s);
  void canon_clobbered_mem(insn_state &st, rtx y);
  void canon_bare_call(insn_state &st, rtx call);
  void canon_use(rtx use);
  void collect_sets(insn_state &st);
  void find_reg_equal_value(insn_state &st);
  void canonicalize_sets(insn_state &st);
  void look_up_reg_equal_value(insn_state &st, source_choice &c);
  void look_up_source(insn_state &st, set_info &si, source_choice &c);
  void find_source_constant(insn_state &st, set_info &si, source_choice &c);
  rtx reg_member_in_mode(entry *e, machine_mode mode);
  void find_related_candidate(insn_state &st, set_info &si, source_choice &c);
  void prune_candidates(source_choice &c);
  void select_cheapest_source(insn_state &st, set_info &si, source_choice &c);
  void use_canonical_register_copy(insn_state &st, set_info &si, source_choice &c);
  void rehash_changed_source(set_info &si, source_choice &c);
  void add_constant_notes(insn_state &st, source_choice &c);
  void hash_destination(insn_state &st, set_info &si, source_choice &c);
  void choose_source(insn_state &st, set_info &si);
  void enter_reg_equal_value(insn_state &st);
  void enter_sources(insn_state &st);
  void invalidate_stores(insn_state &st);
  void record_subreg_register_value(rtx dest, entry *e);
  void enter_destinations(insn_state &st);
  void reverse_register_copy(insn_state &st);
  void record_fall_through_equivalences(insn_state &st);
  int cuid_of(rtx insn);
  void cse_end_of_basic_block(rtx insn, cse_block_range &data, int follow_jumps, int after_loop,
                              int skip_blocks);
  void invalidate_skipped_set(rtx dest, rtx set);
  void invalidate_skipped_block(rtx start);
  void cse_check_loop_start(rtx dest, rtx);
  void cse_set_around_loop(rtx x, rtx insn, rtx loop_start);
  void cse_around_loop(rtx loop_start);
  rtx cse_basic_block(rtx from, rtx to, branch_step *path, int around_loop);
  // The whole run over the chain from f (see cse_main).
  int run(rtx f, int nregs, int after_loop, FILE *file);
};

} // namespace cse
