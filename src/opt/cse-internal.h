// The state shared by the files of the common-subexpression pass: the
// expression table with its equivalence classes, the register quantities,
// and the routines one file of the pass calls in another.  Nothing outside
// src/opt/cse*.cpp includes this header (the unit tests do, to look at the
// table directly).
#pragma once

#include <cstdint>
#include <vector>

#include "coretypes.h"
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

extern entry *table[table_size];

// Hashing side channels.
extern int do_not_record;
extern int hash_arg_in_memory;
extern int hash_arg_in_struct;

extern rtx this_insn;
extern int recorded_label_ref;
extern int cse_jumps_altered;
extern int constant_pool_entries_cost;

// ---- Register quantities ------------------------------------------------------------

extern int max_reg;
extern int next_qty;
extern int max_qty;
extern std::vector<int> reg_qty;
extern std::vector<int> reg_next_eqv;
extern std::vector<int> reg_prev_eqv;
extern std::vector<int> reg_tick;
extern std::vector<int> reg_in_table;
extern hard_reg_set hard_regs_in_table;
extern hard_reg_set regs_invalidated_by_call;

// The per-quantity arrays, indexed by quantity number minus max_reg; live
// only while an extended block is processed (qty_live).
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
extern std::vector<quantity> qty_table;
extern bool qty_live;

inline bool reg_has_qty(int r) {
  return reg_qty[r] != r;
}
inline quantity &qty(int q) {
  return qty_table[q - max_reg];
}
// The known constant of a register's quantity, or null (also outside a block).
inline rtx qty_const_of(int q) {
  return qty_live ? qty(q).const_rtx : nullptr;
}

// The driver's cuid numbering and the bounds of the current extended block.
extern std::vector<int> uid_cuid;
extern int max_uid;
extern int cse_basic_block_start;
extern int cse_basic_block_end;

// ---- Memory-write summaries ------------------------------------------------------------

struct mem_write_summary {
  unsigned stack_ptr : 1;
  unsigned any_mem : 1;
  unsigned nonscalar_mem : 1;
  unsigned all_mem : 1;
};
extern const mem_write_summary summary_init;
extern const mem_write_summary summary_everything;

// ---- Equivalence table (cse-table.cpp) -----------------------------------------------------

bool fixed_regno_p(int regno);
bool cheap_register_p(rtx x);
int entry_cost(rtx x);
bool frame_relative_p(rtx x);
uint32_t canon_hash(rtx x, machine_mode mode);
uint32_t safe_hash(rtx x, machine_mode mode);
unsigned hash_bucket(rtx x, machine_mode mode);
int exp_equiv_p(rtx x, rtx y, int validate, int equal_values);
bool entry_valid_p(entry *e);

void reset_table();
// reset_table, and the storage of the table and its indexes goes back to the
// heap (the next function may be small).
void release_table();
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
// Whether e's class has the index the following two queries need.
bool class_indexed(entry *e);
// The members of e's class that are not registers, in class order.
void nonreg_members(entry *e, std::vector<entry *> &out);
// The first register member of e's class that costs at least min_cost and
// is not marked with tried_epoch.
entry *first_reg_member_from_cost(entry *e, int min_cost, uint32_t tried_epoch);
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
int refers_to_mem_p(rtx x, rtx base, int64_t start, int64_t end);
int cse_rtx_addr_varies_p(rtx x);

// ---- Folding (cse-fold.cpp) ----------------------------------------------------------------

rtx fold_rtx(rtx x, rtx insn);
rtx equiv_constant(rtx x);
void find_best_addr(rtx insn, rtx *loc);
rtx_code find_comparison_args(rtx_code code, rtx *parg1, rtx *parg2, machine_mode *pmode1,
                              machine_mode *pmode2);

// ---- Jump equivalences (cse-table.cpp) -------------------------------------------------------

extern entry *last_jump_equiv_class;
void record_jump_equiv(rtx insn, int taken);
void record_jump_cond(rtx_code code, machine_mode mode, rtx op0, rtx op1, int reversed_nonequality);

// ---- The driver (cse.cpp) ---------------------------------------------------------------

// The per-function state for a chain of nregs registers: the register
// arrays, the empty table, the cuids and the call-clobbered set.
void begin_function(rtx first, int nregs);
// The quantity arrays for max_qty and an empty table for a new extended block.
void begin_block();
// Forgets everything the pass keeps (a new function starts).
void reset_cse_state();

// ---- One insn (cse.cpp) ---------------------------------------------------------------

extern rtx memory_extend_rtx;
void cse_insn(rtx insn, int in_libcall_block);
rtx cse_process_notes(rtx x, rtx object);

} // namespace cse
