// The instruction combiner: one combine_run holds everything a run of the
// pass over one function keeps (the numbering of insns, the state of the
// substitution in progress, the undo buffer, the bit facts and the
// per-register value history, the function's counters), and its member
// functions are the steps of the pass, spread over src/combine/*.cpp.
// combine_instructions makes the object for one function and drops it at
// the end.  Nothing outside src/combine includes this header (the unit
// tests do: their fixture is such an object).
#pragma once

#include <cstdint>
#include <vector>

#include "coretypes.h"
#include "rtl/machmode.h"
#include "rtl/rtl.h"

namespace combine_detail {

// ---- The undo buffer ----------------------------------------------------------

struct undo_record {
  bool int_slot;
  rtx old_rtx;
  int old_int;
  rtx *rtx_location;
  int *int_location;
};

struct undo_buffer {
  std::vector<undo_record> records; // records in use: records.size()
  void *storage_mark = nullptr;
  rtx extra_insn = nullptr;
};

// Whether the machine has insns for general field extractions and field
// stores: asked of the machine description, unless a test decides.
enum class field_insns { ask, yes, no };

// The shapes some steps of one file pass among themselves.
struct comparison;
struct constant_test;
struct shift_state;
enum shift_step : int;
struct combine_attempt;
struct combine_commit;

// ---- One run of the combiner over one function ---------------------------------

// The steps listed as "inside the file" are defined and called in one file
// only; they are declared inline so that the compiler may fold them into
// their callers there, as it would a helper private to the file.

struct combine_run {
  // ---- The walk and the numbering of insns (combine.cpp) ----

  int combine_max_regno = 0;
  std::vector<int> uid_cuid;
  int max_uid_cuid = 0;
  rtx subst_insn = nullptr;
  int subst_low_cuid = 0;
  rtx subst_prev_insn = nullptr;
  int previous_num_undos = 0;
  int this_basic_block = -1;
  rtx added_links_insn = nullptr;
  int nonzero_sign_valid = 0;
  machine_mode nonzero_bits_mode = SImode;
  int n_occurrences = 0;
  // The counters of this function, added to the file's totals at the end.
  int combine_attempts = 0, combine_merges = 0, combine_extras = 0, combine_successes = 0;
  // Whether field insns exist: asked of the machine unless a test decides.
  field_insns field_insns_answer = field_insns::ask;

  // Every tentative change of an attempt, so that undo_all can take it back.
  undo_buffer undobuf;

  // ---- Per-register value history (combine-history.cpp) ----

  std::vector<uint32_t> reg_nonzero_bits;
  std::vector<unsigned char> reg_sign_bit_copies;
  std::vector<rtx> reg_last_death;
  std::vector<rtx> reg_last_set;
  std::vector<rtx> reg_last_set_value;
  std::vector<int> reg_last_set_table_tick;
  std::vector<int> reg_last_set_label;
  std::vector<char> reg_last_set_invalid;
  std::vector<machine_mode> reg_last_set_mode;
  std::vector<uint32_t> reg_last_set_nonzero_bits;
  std::vector<unsigned char> reg_last_set_sign_bit_copies;
  int label_tick = 0;
  int mem_last_set = 0;
  int last_call_cuid = 0;
  // The hard registers the candidate pattern reads.
  std::vector<char> newpat_used_regs = std::vector<char>(hard_register_count, 0);

  // ---- The walk (combine.cpp) ----

  // The two walks over the chain of one function.
  void combine(rtx f, int nregs);
  rtx try_insn(rtx insn);
  // The position of an insn in the chain as numbered when the pass began; an
  // insn made since then takes the position of the numbered insn after it.
  int cuid_of(rtx insn);
  // Whether the insn was numbered (made before the pass began).
  bool has_cuid(rtx insn) const { return insn_uid(insn) <= max_uid_cuid; }
  // Stores a new value through the location, recording the old one so that
  // undo_all can put it back.  A store of the value already there is not
  // recorded.
  void subst_change(rtx *location, rtx new_value);
  void subst_change_int(int *location, int new_value);
  void undo_all();
  void set_nonzero_bits_and_sign_copies(rtx x, rtx set);
  // set_nonzero_bits_and_sign_copies for every store of the pattern.
  void note_nonzero_bits_and_sign_copies(rtx pattern);

  // ---- Per-register value history (combine-history.cpp) ----

  void allocate_history(int nregs);
  void release_history();
  void init_reg_last_arrays();
  void record_dead_and_set_regs(rtx insn);
  void record_value_for_reg(rtx reg, rtx insn, rtx value);
  rtx get_last_value(rtx x);
  bool use_crosses_set_p(rtx x, int cuid);
  bool reg_dead_at_p(rtx reg, rtx insn);
  void mark_used_regs_combine(rtx x);
  void clear_newpat_used_regs();
  // The steps inside the file:
  inline int end_regno(rtx reg);
  inline void update_table_tick(rtx x);
  inline int get_last_value_validate(rtx *loc, int tick, int replace);
  inline void record_dead_and_set_regs_1(rtx dest, rtx setter, rtx record_dead_insn);

  // ---- Bit knowledge (combine-bits.cpp) ----

  uint32_t nonzero_bits(rtx x, machine_mode mode);
  int num_sign_bit_copies(rtx x, machine_mode mode);
  // How many high-order bits of x in mode are already extended: sign copies
  // beyond the sign bit, or known zeros when unsignedp (0 before the
  // function-wide facts are valid).
  int extended_count(rtx x, machine_mode mode, int unsignedp);
  // The steps inside the file:
  inline bool recorded_usable(rtx x, machine_mode mode);

  // ---- Builders and recognition (combine-recog.cpp) ----

  int recog_for_combine(rtx *pattern, rtx insn, rtx *notes, int *padded_scratches);
  rtx gen_lowpart_for_combine(machine_mode mode, rtx x);
  rtx gen_rtx_combine(rtx_code code, machine_mode mode, rtx op0, rtx op1 = nullptr,
                      rtx op2 = nullptr);
  rtx gen_binary(rtx_code code, machine_mode mode, rtx op0, rtx op1);
  rtx gen_unary(rtx_code code, machine_mode mode, machine_mode op_mode, rtx op0);

  // ---- Split points (combine-split.cpp) ----

  rtx *find_split_point(rtx *loc, rtx insn);
  // The steps inside the file:
  inline rtx *split_address(rtx x);
  inline bool rewrite_constant_field_store(rtx x);
  inline bool rewrite_single_bit_test(rtx x, rtx insn);
  inline bool rewrite_extraction_as_shifts(rtx x);

  // ---- Substitution and simplification (combine-simplify.cpp) ----

  rtx subst(rtx x, rtx from, rtx to, int in_dest, int unique_copy);
  // The rewrite of one expression whose operands are already simplified.
  rtx simplify_rtx(rtx x, machine_mode op0_mode, int last, int in_dest);
  // The steps inside the file:
  inline bool all_sign_copies_p(rtx x, machine_mode m);
  inline void simplify_arms_under_condition(rtx x);
  inline rtx conditional_arithmetic(rtx x);
  inline rtx simplify_if_then_else(rtx x);
  inline void undo_to(size_t mark);
  inline bool simplify_set_compare(rtx x, rtx src);
  inline rtx simplify_set(rtx x);
  inline rtx distribute_and_factor(rtx_code outer, rtx_code inner, machine_mode mode, rtx a, rtx b,
                                   rtx c);
  inline rtx simplify_logical(rtx x, int last);
  inline rtx simplify_subreg(rtx x, machine_mode op0_mode, int in_dest);
  inline rtx distribute_over_condition(rtx x);
  inline rtx simplify_not(rtx x);
  inline rtx simplify_neg(rtx x);
  inline rtx simplify_abs(rtx x);
  inline rtx simplify_float_truncate(rtx x);
  inline rtx simplify_plus(rtx x);
  inline rtx simplify_minus(rtx x);
  inline rtx simplify_comparison_code(rtx x);
  inline rtx reassociate(rtx x);

  // ---- Conditional values (combine-cond.cpp) ----

  // The condition under which X is *PTRUE (else *PFALSE), or null with both
  // set to X.
  rtx if_then_else_cond(rtx x, rtx *ptrue, rtx *pfalse);
  // X rewritten in place (recorded) under the fact (COND REG VAL).
  rtx known_cond(rtx x, rtx_code cond, rtx reg, rtx val);
  // The steps inside the file:
  inline bool complementary(rtx c0, rtx c1);

  // ---- Compound operations (combine-compound.cpp) ----

  rtx expand_compound_operation(rtx x);
  rtx expand_field_assignment(rtx x);
  rtx make_extraction(machine_mode mode, rtx inner, int pos, rtx pos_rtx, int len, int unsignedp,
                      int in_dest, int in_compare);
  rtx make_compound_operation(rtx x, rtx_code in_code);
  // An expression Y with (ashift Y COUNT) equal to X in the bits a right
  // shift by COUNT keeps, or null.
  rtx extract_left_shift(rtx x, int count);
  // A store that changes only one field of its object, as a store into the
  // field; X itself otherwise.
  rtx make_field_assignment(rtx x);
  // The steps inside the file:
  inline rtx current_last_value(rtx x);
  inline bool same_field_object_p(rtx dest, rtx y);
  inline bool field_insn_exists(int in_dest);

  // ---- Narrowing and distributive laws (combine-narrow.cpp) ----

  rtx force_to_mode(rtx x, machine_mode mode, uint32_t mask, rtx reg, int just_select);
  rtx simplify_and_const_int(rtx x, machine_mode mode, rtx varop, uint32_t constop);
  rtx apply_distributive_law(rtx x);

  // ---- Shifts (combine-shift.cpp) ----

  rtx simplify_shift_const(rtx x, rtx_code code, machine_mode result_mode, rtx varop, int count);
  // simplify_and_const_int with a constant result masked by C as well.
  rtx and_const_int(rtx x, machine_mode mode, rtx varop, uint32_t c);
  // The steps inside the file:
  inline rtx narrower_mem_for_shift(rtx_code code, machine_mode mode, rtx mem, int count);
  inline shift_step normalize_shift(shift_state *s);
  inline shift_step narrow_value_rule(shift_state *s);
  inline bool rule_expand_compound(shift_state *s);
  inline bool rule_mem(shift_state *s, bool whole);
  inline bool rule_wide_object(shift_state *s, bool whole);
  inline bool rule_mult_by_power(shift_state *s, machine_mode vmode);
  inline bool rule_nested_shift(shift_state *s, machine_mode vmode, bool whole);
  inline bool rule_not(shift_state *s, machine_mode vmode);
  inline bool rule_logical(shift_state *s, machine_mode vmode, bool whole);
  inline bool rule_neg(shift_state *s, machine_mode vmode);
  inline bool rule_plus(shift_state *s, machine_mode vmode);
  inline bool rule_minus(shift_state *s, machine_mode vmode, bool whole);
  inline bool simplify_shifted_value(shift_state *s);
  inline rtx build_shift(shift_state *s, rtx x, rtx_code first_code, int first_count);

  // ---- Comparisons (combine-compare.cpp) ----

  rtx_code simplify_comparison(rtx_code code, rtx *pop0, rtx *pop1);
  bool reversible_comparison_p(rtx x);
  // The steps inside the file:
  inline rtx_code strip_common_operations(rtx_code code, rtx &op0, rtx &op1);
  inline bool compared_flag(comparison &k, int32_t c);
  inline bool adjust_constant(comparison &k, constant_test *q);
  inline bool simplify_extraction(comparison &k);
  inline bool simplify_compared_not(comparison &k, const constant_test *q);
  inline bool simplify_compared_neg(comparison &k, const constant_test *q);
  inline bool simplify_rotate(comparison &k, const constant_test *q);
  inline bool simplify_compared_abs(comparison &k, const constant_test *q);
  inline bool simplify_compared_subreg(comparison &k, const constant_test *q);
  inline bool simplify_compared_plus(comparison &k, const constant_test *q);
  inline bool simplify_compared_minus(comparison &k, const constant_test *q);
  inline bool simplify_and(comparison &k, const constant_test *q);
  inline bool simplify_left_shift(comparison &k, const constant_test *q);
  inline bool simplify_right_shift(comparison &k, const constant_test *q, rtx_code c0);
  inline bool simplify_against_constant(comparison &k);
  inline void finish_comparison(comparison &k);

  // ---- Notes and links (combine-notes.cpp) ----

  void move_deaths(rtx x, int from_cuid, rtx to_insn, rtx *pnotes);
  void distribute_notes(rtx notes, rtx from_insn, rtx i3, rtx i2, rtx elim_i2, rtx elim_i1);
  void distribute_links(rtx links);

  // ---- Trying a combination (combine-try.cpp) ----

  rtx try_combine(rtx i3, rtx i2, rtx i1);
  // The steps inside the file:
  inline bool can_combine_p(rtx insn, rtx i3, rtx succ, rtx *pdest, rtx *psrc);
  inline int combinable_i3pat(rtx i3, rtx *loc, rtx i2dest, rtx i1dest, int i1_not_in_src,
                              rtx *pi3dest_killed);
  inline rtx compare_and_copy_split(rtx i2);
  inline bool narrow_nonzero_bits_p(rtx d);
  inline rtx fail_attempt(combine_attempt *c);
  inline void store_result_into_copy(combine_attempt *c, rtx *elt_dest);
  inline bool check_feeders(combine_attempt *c);
  inline bool simplify_earliest_feeder(combine_attempt *c);
  inline void compare_feeder_value(combine_attempt *c);
  inline bool substitute_second_feeder(combine_attempt *c);
  inline bool substitute_first_feeder(combine_attempt *c);
  inline bool add_kept_sets(combine_attempt *c);
  inline bool merge_feeders(combine_attempt *c);
  inline void recognize_merged_pattern(combine_attempt *c);
  inline void split_by_machine(combine_attempt *c);
  inline void split_at_split_point(combine_attempt *c);
  inline void split_two_widths(combine_attempt *c, rtx s0, rtx s1);
  inline void split_independent_sets(combine_attempt *c, rtx s0, rtx s1);
  inline void split_in_two(combine_attempt *c);
  inline bool check_new_insns(combine_attempt *c);
  inline void relink_two_widths(const combine_attempt *c);
  inline void install_new_patterns(combine_attempt *c, combine_commit *k);
  inline void move_feeder_results_to_receiver(const combine_attempt *c, combine_commit *k);
  inline void renote_condition_user(const combine_attempt *c, rtx other);
  inline void add_overwritten_death(const combine_attempt *c, const combine_commit *k, rtx reg,
                                    bool to_i2);
  inline void redistribute_notes(const combine_attempt *c, combine_commit *k);
  inline void record_feeder_register(rtx i3, rtx dest, bool set_gone);
  inline void update_after_commit(const combine_attempt *c, const combine_commit *k);
  inline void commit_combination(combine_attempt *c);
};

// ---- Steps that need no run ----------------------------------------------------

// The refusal marker: (clobber:mode (const_int 0)).
rtx refusal(machine_mode mode);
inline bool refusal_p(rtx x) {
  return get_code(x) == CLOBBER && xexp(x, 0) == const0_rtx;
}
// The position of the one contiguous run of ones in M (its length in
// *PLEN), or -1.
int get_pos_from_mask(uint32_t m, int *plen);

// ---- Small helpers -----------------------------------------------------------------------

// The mask of the low BITS bits (all 32 when BITS is 32 or more).
inline uint32_t lowmask(int bits) {
  return bits >= 32 ? 0xffffffffu : (1u << bits) - 1;
}
inline int mode_width(machine_mode m) {
  return get_mode_bitsize(m);
}
inline bool is_insn_like(rtx x) {
  rtx_code c = get_code(x);
  return c == INSN || c == JUMP_INSN || c == CALL_INSN;
}
inline bool float_mode_p(machine_mode m) {
  return get_mode_class(m) == float_class || get_mode_class(m) == complex_float_class;
}
inline bool object_p(rtx x) {
  return get_rtx_class(get_code(x)) == 'o';
}
inline int regno_covered(rtx reg) {
  int r = reg_number(reg);
  return r < first_pseudo_register ? hard_reg_count_for_mode(r, get_mode(reg)) : 1;
}
inline rtx reg_notes_next(rtx note) {
  return xexp(note, 1);
}

} // namespace combine_detail
