// What the files of the instruction combiner share: the per-pass state, the
// undo buffer, the per-register value tables, and the routines one file
// calls in another.  Nothing outside src/combine includes this header.
#pragma once

#include <cstdint>
#include <vector>

#include "coretypes.h"
#include "rtl/machmode.h"
#include "rtl/rtl.h"

namespace combine_detail {

// ---- Per-pass state (combine.cpp) ------------------------------------------

extern int combine_max_regno;
extern std::vector<int> uid_cuid;
extern int max_uid_cuid;
extern rtx subst_insn;
extern int subst_low_cuid;
extern rtx subst_prev_insn;
extern int previous_num_undos;
extern int this_basic_block;
extern rtx added_links_insn;
extern int nonzero_sign_valid;
extern machine_mode nonzero_bits_mode;
extern int n_occurrences;
extern int combine_attempts, combine_merges, combine_extras, combine_successes;

// The position of an insn in the chain as numbered when the pass began; an
// insn made since then takes the position of the numbered insn after it.
int cuid_of(rtx insn);
// Whether the insn was numbered (made before the pass began).
inline bool has_cuid(rtx insn) {
  return insn_uid(insn) <= max_uid_cuid;
}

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
extern undo_buffer undobuf;

// Stores a new value through the location, recording the old one so that
// undo_all can put it back.  A store of the value already there is not
// recorded.
void subst_change(rtx *location, rtx new_value);
void subst_change_int(int *location, int new_value);
void undo_all();
void set_nonzero_bits_and_sign_copies(rtx x, rtx set);

// ---- Per-register value history (combine-history.cpp) ---------------------

extern std::vector<uint32_t> reg_nonzero_bits;
extern std::vector<unsigned char> reg_sign_bit_copies;
extern std::vector<rtx> reg_last_death;
extern std::vector<rtx> reg_last_set;
extern std::vector<rtx> reg_last_set_value;
extern std::vector<int> reg_last_set_table_tick;
extern std::vector<int> reg_last_set_label;
extern std::vector<char> reg_last_set_invalid;
extern std::vector<machine_mode> reg_last_set_mode;
extern std::vector<uint32_t> reg_last_set_nonzero_bits;
extern std::vector<unsigned char> reg_last_set_sign_bit_copies;
extern int label_tick;
extern int mem_last_set;
extern int last_call_cuid;
// The hard registers the candidate pattern reads.
extern std::vector<char> newpat_used_regs;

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

// ---- Bit knowledge (combine-bits.cpp) -------------------------------------------

uint32_t nonzero_bits(rtx x, machine_mode mode);
int num_sign_bit_copies(rtx x, machine_mode mode);
// How many high-order bits of x in mode are already extended: sign copies
// beyond the sign bit, or known zeros when unsignedp (0 before the
// function-wide facts are valid).
int extended_count(rtx x, machine_mode mode, int unsignedp);

// ---- Builders and recognition (combine-recog.cpp) -------------------------------

int recog_for_combine(rtx *pattern, rtx insn, rtx *notes, int *padded_scratches);
rtx gen_lowpart_for_combine(machine_mode mode, rtx x);
rtx gen_rtx_combine(rtx_code code, machine_mode mode, rtx op0, rtx op1 = nullptr,
                    rtx op2 = nullptr);
rtx gen_binary(rtx_code code, machine_mode mode, rtx op0, rtx op1);
rtx gen_unary(rtx_code code, machine_mode mode, machine_mode op_mode, rtx op0);
// The refusal marker: (clobber:mode (const_int 0)).
rtx refusal(machine_mode mode);
inline bool refusal_p(rtx x) {
  return get_code(x) == CLOBBER && xexp(x, 0) == const0_rtx;
}

// ---- Split points (combine-split.cpp) ----------------------------------------------

rtx *find_split_point(rtx *loc, rtx insn);

// ---- Substitution and simplification (combine-simplify.cpp) ----------------------

rtx subst(rtx x, rtx from, rtx to, int in_dest, int unique_copy);
// The rewrite of one expression whose operands are already simplified.
rtx simplify_rtx(rtx x, machine_mode op0_mode, int last, int in_dest);

// ---- Conditional values (combine-cond.cpp) ------------------------------------------

// The condition under which X is *PTRUE (else *PFALSE), or null with both
// set to X.
rtx if_then_else_cond(rtx x, rtx *ptrue, rtx *pfalse);
// X rewritten in place (recorded) under the fact (COND REG VAL).
rtx known_cond(rtx x, rtx_code cond, rtx reg, rtx val);

// ---- Compound operations (combine-compound.cpp) ------------------------------------

rtx expand_compound_operation(rtx x);
rtx expand_field_assignment(rtx x);
rtx make_extraction(machine_mode mode, rtx inner, int pos, rtx pos_rtx, int len, int unsignedp,
                    int in_dest, int in_compare);
rtx make_compound_operation(rtx x, rtx_code in_code);
// An expression Y with (ashift Y COUNT) equal to X in the bits a right
// shift by COUNT keeps, or null.
rtx extract_left_shift(rtx x, int count);
// The position of the one contiguous run of ones in M (its length in
// *PLEN), or -1.
int get_pos_from_mask(uint32_t m, int *plen);
// Whether the machine has insns for general field extractions and field
// stores: asked of the machine description, unless a test decides.
enum class field_insns { ask, yes, no };
extern field_insns field_insns_answer;
// A store that changes only one field of its object, as a store into the
// field; X itself otherwise.
rtx make_field_assignment(rtx x);

// ---- Narrowing and distributive laws (combine-narrow.cpp) ---------------------------

rtx force_to_mode(rtx x, machine_mode mode, uint32_t mask, rtx reg, int just_select);
rtx simplify_and_const_int(rtx x, machine_mode mode, rtx varop, uint32_t constop);
rtx apply_distributive_law(rtx x);

// ---- Shifts (combine-shift.cpp) -----------------------------------------------------

rtx simplify_shift_const(rtx x, rtx_code code, machine_mode result_mode, rtx varop, int count);
// simplify_and_const_int with a constant result masked by C as well.
rtx and_const_int(rtx x, machine_mode mode, rtx varop, uint32_t c);

// ---- Comparisons (combine-compare.cpp) ---------------------------------------------

rtx_code simplify_comparison(rtx_code code, rtx *pop0, rtx *pop1);
bool reversible_comparison_p(rtx x);

// ---- Notes and links (combine-notes.cpp) ---------------------------------------------

void move_deaths(rtx x, int from_cuid, rtx to_insn, rtx *pnotes);
void distribute_notes(rtx notes, rtx from_insn, rtx i3, rtx i2, rtx elim_i2, rtx elim_i1);
void distribute_links(rtx links);

// ---- Trying a combination (combine-try.cpp) ---------------------------------------------

rtx try_combine(rtx i3, rtx i2, rtx i1);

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
