// One combination attempt: the legality tests of the feeding and receiving
// insns, the substitution of the feeders' values, recognition (with a split
// in two when three insns give an unrecognised pattern), and on success the
// rewrite of the insns with their notes, links and register counts.

#include <utility>

#include "combine/combine-internal.h"
#include "base/flags.h"
#include "base/services.h"
#include "regalloc/flow.h"
#include "regalloc/regclass.h"
#include "rtl/emit-rtl.h"
#include "target/target.h"
#include "target/recog.h"
#include "tree/obstack.h"
#include "tree/storage.h"

namespace combine_detail {

namespace {

bool hard_reg_mode_bad(rtx reg) {
  int r = reg_number(reg);
  return r < first_pseudo_register &&
         (r >= hard_register_count || !target_hard_regno_mode_ok[get_mode(reg)][r]);
}

} // namespace

bool combine_run::can_combine_p(rtx insn, rtx i3, rtx succ, rtx *pdest, rtx *psrc) {
  bool all_adjacent = succ ? (next_active_insn(insn) == succ && next_active_insn(succ) == i3)
                           : next_active_insn(insn) == i3;
  rtx set = nullptr;
  rtx pat = insn_pattern(insn);
  if (get_code(pat) == SET) {
    set = pat;
  } else if (get_code(pat) == PARALLEL && get_code(xvecexp(pat, 0, 0)) == SET) {
    for (int i = 0; i < xveclen(pat, 0); i++) {
      rtx elt = xvecexp(pat, 0, i);
      if (get_code(elt) == CLOBBER)
        continue;
      if (get_code(elt) != SET)
        return 0;
      if (find_reg_note(insn, REG_UNUSED, set_dest(elt)) && !side_effects_p(elt))
        continue;
      if (set)
        return 0;
      set = elt;
    }
    if (set == nullptr)
      return 0;
  } else {
    return 0;
  }
  if (get_code(set_src(set)) == ASM_OPERANDS)
    return 0;

  set = expand_field_assignment(set);
  rtx dest = set_dest(set), src = set_src(set);

  if (dest == stack_pointer_rtx ||
      (get_code(dest) == REG && reg_number(dest) == stack_pointer_regnum))
    return 0;
  if (get_code(dest) == ZERO_EXTRACT || get_code(dest) == STRICT_LOW_PART ||
      get_code(dest) == SUBREG)
    return 0;
  if (rtx_equal_p(src, dest) && find_reg_note(insn, REG_EQUAL, nullptr))
    return 0;
  if (get_code(src) == CALL)
    return 0;
  if (get_code(i3) == CALL_INSN &&
      (find_reg_fusage(i3, USE, dest) ||
       (get_code(dest) == REG && reg_number(dest) < first_pseudo_register &&
        reg_number(dest) < hard_register_count && global_regs[reg_number(dest)])))
    return 0;
  if (find_reg_note(insn, REG_RETVAL, nullptr))
    return 0;
  if (succ && !all_adjacent && reg_used_between_p(dest, succ, i3))
    return 0;
  if (!all_adjacent &&
      ((!(get_code(src) == MEM && find_reg_note(insn, REG_EQUIV, src)) &&
        use_crosses_set_p(src, cuid_of(insn))) ||
       (get_code(src) == ASM_OPERANDS && asm_volatile(src)) || get_code(src) == UNSPEC_VOLATILE))
    return 0;
  // A value that can change between the insns (memory, a volatile
  // reference) is moved only over insns that do not store.
  if ((find_reg_note(i3, REG_NO_CONFLICT, dest) ||
       (succ && find_reg_note(succ, REG_NO_CONFLICT, dest))))
    return 0;
  if (cuid_of(insn) < last_call_cuid && !constant_p(src))
    return 0;

  if (get_code(dest) == REG) {
    if (get_code(src) == REG && (hard_reg_mode_bad(dest) || hard_reg_mode_bad(src)))
      return 0;
    // A hard register feeding another insn is tied to its use by the
    // machine's conventions (arguments, return values): leave it.
    if (reg_number(dest) < first_pseudo_register)
      return 0;
  } else {
    return 0;
  }

  rtx i3pat = insn_pattern(i3);
  if (get_code(i3pat) == PARALLEL)
    for (int i = xveclen(i3pat, 0) - 1; i >= 0; i--) {
      rtx elt = xvecexp(i3pat, 0, i);
      if (get_code(elt) == CLOBBER &&
          (reg_overlap_mentioned_p(xexp(elt, 0), src) || rtx_equal_p(xexp(elt, 0), dest)))
        return 0;
    }

  if (get_code(src) == ASM_OPERANDS || volatile_refs_p(src)) {
    for (rtx p = insn_next(insn); p && p != i3; p = insn_next(p))
      if (p != succ && is_insn_like(p) && volatile_refs_p(insn_pattern(p)))
        return 0;
  }
  for (rtx p = insn_next(insn); p && p != i3; p = insn_next(p))
    if (p != succ && is_insn_like(p) && volatile_insn_p(insn_pattern(p)))
      return 0;
  // A call between the insns may change anything the source reads.
  for (rtx p = insn_next(insn); p && p != i3; p = insn_next(p))
    if (get_code(p) == CALL_INSN && !constant_p(src))
      return 0;

  *pdest = dest;
  *psrc = src;
  return 1;
}

int combine_run::combinable_i3pat(rtx i3, rtx *loc, rtx i2dest, rtx i1dest, int i1_not_in_src,
                                  rtx *pi3dest_killed) {
  rtx x = *loc;
  if (get_code(x) == SET) {
    rtx set = expand_field_assignment(x);
    subst_change(loc, set);
    rtx dest = set_dest(set), src = set_src(set);
    rtx inner = dest;
    while (get_code(inner) == STRICT_LOW_PART || get_code(inner) == SUBREG ||
           get_code(inner) == ZERO_EXTRACT)
      inner = xexp(inner, 0);
    if (inner != dest && (reg_overlap_mentioned_p(i2dest, inner) ||
                          (i1dest && reg_overlap_mentioned_p(i1dest, inner))))
      return 0;
    if (get_code(inner) == REG && hard_reg_mode_bad(inner))
      return 0;
    if (i1_not_in_src && reg_overlap_mentioned_p(i1dest, src))
      return 0;
    if (pi3dest_killed && get_code(dest) == REG && reg_referenced_p(dest, insn_pattern(i3)) &&
        reg_number(dest) != frame_pointer_regnum && reg_number(dest) != stack_pointer_regnum &&
        !(reg_number(dest) == arg_pointer_regnum && fixed_regs[arg_pointer_regnum])) {
      if (*pi3dest_killed)
        return 0;
      *pi3dest_killed = dest;
    }
    return 1;
  }
  if (get_code(x) == PARALLEL) {
    for (int i = 0; i < xveclen(x, 0); i++)
      if (!combinable_i3pat(i3, &xvecexp(x, 0, i), i2dest, i1dest, i1_not_in_src, pi3dest_killed))
        return 0;
  }
  return 1;
}

namespace {

rtx new_set_from(rtx dest, rtx src) {
  return gen_rtx(SET, VOIDmode, dest, src);
}

// The set of a pattern that is a set, or a parallel of one set and
// clobbers; null otherwise.
rtx single_set_pattern(rtx pat) {
  if (get_code(pat) == SET)
    return pat;
  if (get_code(pat) != PARALLEL)
    return nullptr;
  rtx set = nullptr;
  for (int i = 0; i < xveclen(pat, 0); i++) {
    rtx elt = xvecexp(pat, 0, i);
    if (get_code(elt) == SET) {
      if (set)
        return nullptr;
      set = elt;
    } else if (get_code(elt) != CLOBBER) {
      return nullptr;
    }
  }
  return set;
}

// The slot of the source of the insn's set of dest, or null.
rtx *source_location(rtx insn, rtx dest) {
  rtx pat = insn_pattern(insn);
  if (get_code(pat) == SET)
    return set_dest(pat) == dest ? &set_src(pat) : nullptr;
  if (get_code(pat) == PARALLEL)
    for (int i = 0; i < xveclen(pat, 0); i++) {
      rtx elt = xvecexp(pat, 0, i);
      if (get_code(elt) == SET && set_dest(elt) == dest)
        return &set_src(elt);
    }
  return nullptr;
}

// The receiver copies a dying result of a multi-set feeder it directly
// follows: the feeder's set of that result can store into the copy's
// destination instead.  Returns the location of that destination, or null.
rtx *dying_result_copy(rtx i3, rtx i2) {
  rtx pat = insn_pattern(i3), i2pat = insn_pattern(i2);
  if (get_code(i3) != INSN || get_code(pat) != SET || get_code(i2) != INSN ||
      get_code(i2pat) != PARALLEL)
    return nullptr;
  rtx src = set_src(pat), dest = set_dest(pat);
  if (get_code(src) != REG || reg_number(src) < first_pseudo_register ||
      !find_regno_note(i3, REG_DEAD, reg_number(src)) || get_mode(dest) != get_mode(src) ||
      side_effects_p(dest) || get_code(dest) == ZERO_EXTRACT || get_code(dest) == STRICT_LOW_PART ||
      reg_overlap_mentioned_p(dest, src) || next_real_insn(i2) != i3)
    return nullptr;
  // A library call's bounds stay where they are.
  if (find_reg_note(i2, REG_LIBCALL, nullptr) || find_reg_note(i2, REG_RETVAL, nullptr))
    return nullptr;
  // Nothing else the feeder stores or clobbers may meet the destination,
  // and the copied register may not be an input of the feeder: its death
  // moves with the copy.
  for (int i = 0; i < xveclen(i2pat, 0); i++) {
    rtx elt = xvecexp(i2pat, 0, i);
    if ((get_code(elt) == SET || get_code(elt) == CLOBBER) &&
        (reg_overlap_mentioned_p(xexp(elt, 0), dest) ||
         reg_overlap_mentioned_p(dest, xexp(elt, 0))))
      return nullptr;
  }
  if (reg_referenced_p(src, i2pat))
    return nullptr;
  for (int i = 0; i < xveclen(i2pat, 0); i++) {
    rtx elt = xvecexp(i2pat, 0, i);
    if (xexp(elt, 0) == src)
      return get_code(elt) == SET ? &xexp(elt, 0) : nullptr;
  }
  return nullptr;
}

} // namespace

// A feeder that compares a value with zero and copies it: the copy is
// taken apart into a temporary first insn (with the feeder's uid, hence its
// position), and the comparison reads the copy's register.  The temporary
// insn is not in the chain.
rtx combine_run::compare_and_copy_split(rtx i2) {
  rtx pat = insn_pattern(i2);
  if (get_code(pat) != PARALLEL || xveclen(pat, 0) < 2)
    return nullptr;
  rtx cmp = xvecexp(pat, 0, 0), copy = xvecexp(pat, 0, 1);
  if (get_code(cmp) != SET || get_mode_class(get_mode(set_dest(cmp))) != cc_class ||
      get_code(set_src(cmp)) != COMPARE || xexp(set_src(cmp), 1) != const0_rtx ||
      get_code(copy) != SET || get_code(set_dest(copy)) != REG ||
      !rtx_equal_p(set_src(copy), xexp(set_src(cmp), 0)))
    return nullptr;
  for (int i = 2; i < xveclen(pat, 0); i++)
    if (get_code(xvecexp(pat, 0, i)) != CLOBBER)
      return nullptr;
  rtx temp = rtx_alloc(INSN);
  insn_uid(temp) = insn_uid(i2);
  insn_previous(temp) = nullptr;
  insn_next(temp) = i2;
  insn_pattern(temp) = copy;
  insn_recognized_code(temp) = -1;
  insn_dependence_links(temp) = nullptr;
  insn_reg_note_list(temp) = nullptr;
  subst_change(&insn_pattern(i2), cmp);
  subst_change(&xexp(set_src(cmp), 0), set_dest(copy));
  return temp;
}

// Whether a register set by a load kept in two widths may hold the narrow
// value: a register whose recorded nonzero bits are narrower than a word
// would be wrong about the upper bits.
bool combine_run::narrow_nonzero_bits_p(rtx d) {
  if (get_code(d) == SUBREG)
    d = subreg_reg(d);
  if (get_code(d) != REG || reg_number(d) >= static_cast<int>(reg_nonzero_bits.size()))
    return false;
  uint32_t bits = reg_nonzero_bits[static_cast<size_t>(reg_number(d))];
  return bits != 0 && get_mode_bitsize(get_mode(d)) < get_mode_bitsize(word_mode) &&
         get_mode_bitsize(get_mode(d)) < 32 && bits != get_mode_mask(word_mode);
}

// What the steps of one combination attempt share: the three insns, the
// feeders' destinations and sources, the merged pattern and what its
// recognition returned.
struct combine_attempt {
  rtx i3;
  rtx i2;
  rtx i1;
  int saved_reg_rtx_no;
  rtx i2dest;
  rtx i2src;
  rtx i1dest;
  rtx i1src;
  bool i2dest_in_i2src;
  bool i1dest_in_i1src;
  bool i2dest_in_i1src;
  bool i1_feeds_i3;
  bool have_mult;
  bool added_sets_1;
  bool added_sets_2;
  rtx i3dest_killed;
  rtx i3pat;
  rtx i2pat;
  rtx i1pat;
  rtx newpat;
  bool i3_subst_into_i2;
  int maxreg;
  rtx new_i3_notes;
  rtx new_i2_notes;
  int i3_scratches;
  int i2_scratches;
  int insn_code_number;
  rtx newi2pat;
  int i2_code_number;
  // The register both new insns of a machine split store into: it is set
  // once more when the attempt is committed.
  rtx split_twice_set;
  // The receiver keeps the wide load of a load kept in two widths: its
  // destination's next user and the users of the narrow register are
  // relinked when the attempt is committed.
  rtx two_widths_dest;
  // The user of a condition value whose comparison changed.
  rtx other_pat;
  rtx new_other_notes;
  int other_code_number;
  int other_scratches;
};

// The notes and links of the old insns while a combination is committed.
struct combine_commit {
  rtx i3notes;
  rtx i3links;
  rtx i2notes;
  rtx i2links;
  rtx i1notes;
  rtx i1links;
  rtx midnotes;
  rtx elim_i2;
  rtx elim_i1;
  rtx i2_alt;
};

rtx combine_run::fail_attempt(combine_attempt *c) {
  undo_all();
  reg_rtx_no = c->saved_reg_rtx_no;
  subst_prev_insn = nullptr;
  return nullptr;
}

// The copy's destination takes the place of the dying result in the
// feeder's pattern, which becomes the receiver's.
void combine_run::store_result_into_copy(combine_attempt *c, rtx *elt_dest) {
  combine_merges++;
  subst_insn = c->i3;
  subst_low_cuid = cuid_of(c->i2);
  c->i2dest = set_src(insn_pattern(c->i3));
  subst_change(elt_dest, set_dest(insn_pattern(c->i3)));
  c->newpat = insn_pattern(c->i2);
  c->i3_subst_into_i2 = true;
}

// The feeders must be able to move into the receiver, which must read
// their results; the sets the receiver does not make dead are kept.
bool combine_run::check_feeders(combine_attempt *c) {
  rtx i3 = c->i3, i2 = c->i2, i1 = c->i1;
  if (!can_combine_p(i2, i3, nullptr, &c->i2dest, &c->i2src))
    return false;
  if (i1 && !can_combine_p(i1, i3, i2, &c->i1dest, &c->i1src))
    return false;
  rtx i2dest = c->i2dest, i2src = c->i2src, i1dest = c->i1dest, i1src = c->i1src;

  c->i2dest_in_i2src = reg_overlap_mentioned_p(i2dest, i2src);
  c->i1dest_in_i1src = i1 && reg_overlap_mentioned_p(i1dest, i1src);
  c->i2dest_in_i1src = i1 && reg_overlap_mentioned_p(i2dest, i1src);
  c->i1_feeds_i3 = i1 && !reg_overlap_mentioned_p(i1dest, i2src);

  // The receiver must read the feeders' results.
  if (!reg_overlap_mentioned_p(i2dest, insn_pattern(i3)))
    return false;
  if (i1 && !reg_overlap_mentioned_p(i1dest, insn_pattern(i3)) &&
      !reg_overlap_mentioned_p(i1dest, i2src))
    return false;

  if (!combinable_i3pat(i3, &insn_pattern(i3), i2dest, i1dest,
                        i1 && c->i2dest_in_i1src && c->i1_feeds_i3, &c->i3dest_killed))
    return false;

  rtx i3pat = c->i3pat = insn_pattern(i3);
  c->have_mult = get_code(i2src) == MULT || (i1 && get_code(i1src) == MULT) ||
                 (get_code(i3pat) == SET && get_code(set_src(i3pat)) == MULT);

  c->added_sets_2 = !dead_or_set_p(i3, i2dest);
  c->added_sets_1 =
      i1 && !(c->i1_feeds_i3 ? dead_or_set_p(i3, i1dest)
                             : (dead_or_set_p(i3, i1dest) || dead_or_set_p(i2, i1dest)));

  c->i2pat =
      get_code(insn_pattern(i2)) == PARALLEL ? new_set_from(i2dest, i2src) : insn_pattern(i2);
  // The kept sets are copies: the substitutions below change the feeders'
  // sources in place while they simplify them.
  if (c->added_sets_2)
    c->i2pat = copy_rtx(c->i2pat);
  if (c->added_sets_1)
    c->i1pat = copy_rtx(get_code(insn_pattern(i1)) == PARALLEL ? new_set_from(i1dest, i1src)
                                                               : insn_pattern(i1));

  combine_merges++;
  c->maxreg = max_reg_num();
  subst_insn = i3;

  // A kept feeder's set must not change: its value is stored beside the
  // merged pattern.
  if (c->added_sets_2 && c->i2dest_in_i2src)
    return false;
  if (c->added_sets_1 && c->i1dest_in_i1src)
    return false;
  return true;
}

// With expensive optimizations the earliest feeder's value is simplified
// on its own first (pc_rtx stands for no register: nothing is replaced).
bool combine_run::simplify_earliest_feeder(combine_attempt *c) {
  rtx i1 = c->i1;
  rtx feeder = i1 ? i1 : c->i2;
  rtx *loc = source_location(feeder, i1 ? c->i1dest : c->i2dest);
  if (loc) {
    subst_low_cuid = cuid_of(feeder);
    rtx simpler = subst(*loc, pc_rtx, pc_rtx, 0, 0);
    if (refusal_p(simpler))
      return false;
    subst_change(loc, simpler);
    if (i1)
      c->i1src = simpler;
    else
      c->i2src = simpler;
    previous_num_undos = static_cast<int>(undobuf.records.size());
  }
  return true;
}

// A comparison of the feeder's result with zero compares its value
// instead, so that the feeder's set and the comparison become one insn.
// The condition's user may want another comparison mode.
void combine_run::compare_feeder_value(combine_attempt *c) {
  rtx i2src = c->i2src;
  rtx newpat = c->newpat = c->i3pat;
  subst_change(&xexp(set_src(newpat), 0), i2src);
  rtx cc_dest = set_dest(newpat);
  rtx *cc_use = nullptr;
  if (undobuf.extra_insn == nullptr)
    cc_use = find_single_use(cc_dest, c->i3, &undobuf.extra_insn);
  if (cc_use) {
    machine_mode compare_mode = SImode;
    if (get_mode_class(get_mode(i2src)) == float_class)
      compare_mode = get_code(*cc_use) == NE ? CC_REV_FPmode : CC_FPmode;
    if (compare_mode != get_mode(cc_dest)) {
      if (get_code(cc_dest) == REG && reg_number(cc_dest) < first_pseudo_register) {
        rtx new_dest = gen_rtx(REG, compare_mode, reg_number(cc_dest));
        subst_change(&set_dest(newpat), new_dest);
        subst_change(&xexp(*cc_use, 0), new_dest);
        subst_change(&set_src(newpat), gen_rtx_combine(COMPARE, compare_mode, i2src, const0_rtx));
      } else {
        undobuf.extra_insn = nullptr;
      }
    }
  }
}

// The second insn's value replaces its register in the receiver.
bool combine_run::substitute_second_feeder(combine_attempt *c) {
  rtx i3pat = c->i3pat, i2dest = c->i2dest;
  if (!c->i1 && c->added_sets_2 && get_code(i3pat) == SET && get_code(set_src(i3pat)) == COMPARE &&
      xexp(set_src(i3pat), 1) == const0_rtx && rtx_equal_p(xexp(set_src(i3pat), 0), i2dest)) {
    compare_feeder_value(c);
    return true;
  }
  n_occurrences = 0;
  subst_low_cuid = cuid_of(c->i2);
  // Every occurrence after the first gets its own copy of the value, so
  // that simplifying one occurrence in place cannot change another.
  c->newpat = subst(i3pat, i2dest, c->i2src, 0, 1);
  previous_num_undos = static_cast<int>(undobuf.records.size());
  // Every use of the register must have been replaced.
  rtx newpat = c->newpat;
  if (!refusal_p(newpat) && get_code(newpat) != CLOBBER && reg_referenced_p(i2dest, newpat) &&
      !c->i2dest_in_i2src && !(c->i1 && c->i2dest_in_i1src))
    return false;
  return true;
}

// The first insn's value replaces its register in the merged pattern.
bool combine_run::substitute_first_feeder(combine_attempt *c) {
  if (!combinable_i3pat(nullptr, &c->newpat, c->i1dest, nullptr, 0, nullptr))
    return false;
  n_occurrences = 0;
  subst_low_cuid = cuid_of(c->i1);
  c->newpat = subst(c->newpat, c->i1dest, c->i1src, 0, 1);
  previous_num_undos = static_cast<int>(undobuf.records.size());
  rtx newpat = c->newpat;
  if (!refusal_p(newpat) && get_code(newpat) != CLOBBER && reg_referenced_p(c->i1dest, newpat) &&
      !c->i1dest_in_i1src)
    return false;
  return true;
}

// The feeders' sets the receiver does not make dead stay beside the merged
// pattern in one parallel.
bool combine_run::add_kept_sets(combine_attempt *c) {
  combine_extras++;
  rtx old = c->newpat;
  int base = get_code(old) == PARALLEL ? xveclen(old, 0) : 1;
  int total = base + (c->added_sets_2 ? 1 : 0) + (c->added_sets_1 ? 1 : 0);
  rtx newpat = c->newpat = gen_rtx(PARALLEL, VOIDmode, rtvec_alloc(total));
  if (get_code(old) == PARALLEL)
    for (int i = 0; i < base; i++)
      xvecexp(newpat, 0, i) = xvecexp(old, 0, i);
  else
    xvecexp(newpat, 0, 0) = old;
  int k = base;
  if (c->added_sets_2) {
    rtx kept = c->i2pat;
    if (c->i1) {
      n_occurrences = 0;
      kept = subst(kept, c->i1dest, copy_rtx(c->i1src), 0, 1);
      if (refusal_p(kept))
        return false;
    }
    xvecexp(newpat, 0, k++) = kept;
  }
  if (c->added_sets_1)
    xvecexp(newpat, 0, k++) = c->i1pat;
  return true;
}

// Substitutes the feeders' values into the receiver's pattern.
bool combine_run::merge_feeders(combine_attempt *c) {
  if (c->i1 == nullptr) {
    c->i1 = compare_and_copy_split(c->i2);
    subst_prev_insn = c->i1;
  }
  if (!check_feeders(c))
    return false;
  if (flag_expensive_optimizations && !simplify_earliest_feeder(c))
    return false;
  if (!substitute_second_feeder(c))
    return false;
  if (c->i1 && !refusal_p(c->newpat) && get_code(c->newpat) != CLOBBER &&
      !substitute_first_feeder(c))
    return false;

  rtx newpat = c->newpat;
  if (max_reg_num() != c->maxreg || get_code(newpat) == CLOBBER ||
      (get_code(newpat) == SET && get_code(set_src(newpat)) == MULT && !c->have_mult))
    return false;

  if ((c->added_sets_1 || c->added_sets_2) && !add_kept_sets(c))
    return false;
  return true;
}

// Asks whether the merged pattern is an insn; a receiver with a result
// nobody uses may drop that set.
void combine_run::recognize_merged_pattern(combine_attempt *c) {
  rtx i3 = c->i3;
  mark_used_regs_combine(c->newpat);
  c->insn_code_number = recog_for_combine(&c->newpat, i3, &c->new_i3_notes, &c->i3_scratches);

  rtx newpat = c->newpat;
  if (c->insn_code_number < 0 && get_code(newpat) == PARALLEL && xveclen(newpat, 0) == 2 &&
      get_code(xvecexp(newpat, 0, 0)) == SET && get_code(xvecexp(newpat, 0, 1)) == SET &&
      asm_noperands(newpat) < 0) {
    rtx s0 = xvecexp(newpat, 0, 0), s1 = xvecexp(newpat, 0, 1);
    if (get_code(set_dest(s1)) == REG && find_reg_note(i3, REG_UNUSED, set_dest(s1)) &&
        !side_effects_p(set_src(s1))) {
      c->newpat = s0;
      c->insn_code_number = recog_for_combine(&c->newpat, i3, &c->new_i3_notes, &c->i3_scratches);
    } else if (get_code(set_dest(s0)) == REG && find_reg_note(i3, REG_UNUSED, set_dest(s0)) &&
               !side_effects_p(set_src(s0))) {
      c->newpat = s1;
      c->insn_code_number = recog_for_combine(&c->newpat, i3, &c->new_i3_notes, &c->i3_scratches);
    }
  }
}

// The machine description may know how to do the merged pattern in two
// insns, possibly with the second insn's register as a scratch.
void combine_run::split_by_machine(combine_attempt *c) {
  rtx i3 = c->i3, i2 = c->i2, i2dest = c->i2dest, newpat = c->newpat;
  rtx m = split_insns(newpat, i3);
  rtx scratch = i2dest;
  if (m == nullptr && !reg_overlap_mentioned_p(i2dest, newpat)) {
    machine_mode new_mode = get_mode(set_dest(newpat));
    if (new_mode != VOIDmode && new_mode != get_mode(i2dest) && get_code(i2dest) == REG &&
        (reg_number(i2dest) < first_pseudo_register ||
         (reg_n_sets[reg_number(i2dest)] == 1 && !reg_user_variable(i2dest) && !c->added_sets_2)))
      scratch = gen_rtx(REG, new_mode, reg_number(i2dest));
    m = split_insns(
        gen_rtx(PARALLEL, VOIDmode, gen_rtvec(2, newpat, gen_rtx(CLOBBER, VOIDmode, scratch))), i3);
  }
  if (m && get_code(m) == SEQUENCE && xveclen(m, 0) == 2 && get_code(xvecexp(m, 0, 0)) == INSN &&
      get_code(xvecexp(m, 0, 1)) == INSN &&
      (next_real_insn(i2) == i3 ||
       !use_crosses_set_p(insn_pattern(xvecexp(m, 0, 0)), cuid_of(i2)))) {
    rtx first_new = xvecexp(m, 0, 0), second_new = xvecexp(m, 0, 1);
    if (get_code(i2dest) == REG && reg_number(i2dest) >= first_pseudo_register)
      subst_change(&regno_reg_rtx[reg_number(i2dest)], scratch);
    c->newi2pat = insn_pattern(first_new);
    c->i2_code_number = recog_for_combine(&c->newi2pat, i2, &c->new_i2_notes, &c->i2_scratches);
    rtx set0 = single_set(first_new), set1 = single_set(second_new);
    if (c->i2_code_number >= 0 && set0 && set1) {
      rtx second_pat = insn_pattern(second_new);
      int code = recog_for_combine(&second_pat, i3, &c->new_i3_notes, &c->i3_scratches);
      if (code >= 0) {
        c->insn_code_number = code;
        c->newpat = second_pat;
        if (get_code(set_dest(set0)) == REG && get_code(set_dest(set1)) == REG &&
            reg_number(set_dest(set0)) == reg_number(set_dest(set1)))
          c->split_twice_set = set_dest(set0);
      }
    }
  }
}

// A split point of the merged pattern is computed by the second insn into
// its register, which the rest then reads.
void combine_run::split_at_split_point(combine_attempt *c) {
  rtx i3 = c->i3, i2 = c->i2, i2dest = c->i2dest;
  rtx *split = c->insn_code_number < 0 ? find_split_point(&c->newpat, i3) : nullptr;
  if (split && split != &c->newpat && get_code(i2dest) == REG &&
      (get_mode(*split) == get_mode(i2dest) || get_mode(*split) == VOIDmode ||
       reg_number(i2dest) < first_pseudo_register ||
       (reg_n_sets[reg_number(i2dest)] == 1 && !reg_user_variable(i2dest) && !c->added_sets_2)) &&
      (next_real_insn(i2) == i3 || !use_crosses_set_p(*split, cuid_of(i2))) &&
      !reg_referenced_p(i2dest, c->newpat) && !side_effects_p(*split)) {
    rtx newdest = i2dest;
    machine_mode split_mode = get_mode(*split);
    if (split_mode != VOIDmode && split_mode != get_mode(i2dest)) {
      newdest = gen_rtx(REG, split_mode, reg_number(i2dest));
      if (reg_number(i2dest) >= first_pseudo_register)
        subst_change(&regno_reg_rtx[reg_number(i2dest)], newdest);
    }
    rtx_code split_code = get_code(*split);
    if (split_code == MULT && get_code(xexp(*split, 1)) == CONST_INT) {
      int k = exact_log2(static_cast<uint32_t>(intval(xexp(*split, 1))));
      if (k >= 0) {
        subst_change(split,
                     gen_rtx_combine(ASHIFT, get_mode(*split), xexp(*split, 0), gen_const_int(k)));
        split_code = ASHIFT;
      }
    }
    if (get_code(*split) == SUBREG && get_code(subreg_reg(*split)) == MEM)
      subst_change(split, gen_rtx_combine(ZERO_EXTEND, get_mode(*split), subreg_reg(*split)));
    c->newi2pat = gen_rtx_combine(SET, VOIDmode, newdest, *split);
    subst_change(split, newdest);
    c->split_twice_set = nullptr;
    c->i2_code_number = recog_for_combine(&c->newi2pat, i2, &c->new_i2_notes, &c->i2_scratches);
    if (c->i2_code_number >= 0 && !(split_code == MULT && !c->have_mult))
      c->insn_code_number = recog_for_combine(&c->newpat, i3, &c->new_i3_notes, &c->i3_scratches);
    if (c->i2_code_number < 0)
      c->newi2pat = nullptr;
  }
}

// A load kept in two widths: the second insn makes the wide value, the
// receiver takes the narrow one from it.
void combine_run::split_two_widths(combine_attempt *c, rtx s0, rtx s1) {
  rtx d0 = set_dest(s0), d1 = set_dest(s1);
  rtx narrow = get_code(set_src(s0)) == SIGN_EXTEND ? xexp(set_src(s0), 0) : nullptr;
  if (narrow && rtx_equal_p(set_src(s1), narrow) && !use_crosses_set_p(narrow, cuid_of(c->i2)) &&
      get_code(d1) != ZERO_EXTRACT && get_code(d1) != STRICT_LOW_PART &&
      !narrow_nonzero_bits_p(d1) && !reg_overlap_mentioned_p(d1, narrow) &&
      !find_reg_note(c->i3, REG_UNUSED, d0)) {
    rtx wide = s0, narrow_set = s1;
    subst_change(&set_src(narrow_set), gen_lowpart_for_combine(get_mode(d1), d0));
    c->i2_code_number = recog_for_combine(&wide, c->i2, &c->new_i2_notes, &c->i2_scratches);
    if (c->i2_code_number >= 0) {
      c->insn_code_number =
          recog_for_combine(&narrow_set, c->i3, &c->new_i3_notes, &c->i3_scratches);
      if (c->insn_code_number >= 0) {
        c->newi2pat = wide;
        c->newpat = narrow_set;
        c->two_widths_dest = d0;
      }
    }
  }
}

// Two independent sets of three merged insns: one goes to the second
// insn, the other stays in the third.
void combine_run::split_independent_sets(combine_attempt *c, rtx s0, rtx s1) {
  rtx d0 = set_dest(s0), d1 = set_dest(s1);
  auto plain_dest = [](rtx d) {
    return get_code(d) != ZERO_EXTRACT && get_code(d) != STRICT_LOW_PART && get_code(d) != USE &&
           get_code(d) == REG;
  };
  if (c->insn_code_number < 0 && plain_dest(d0) && plain_dest(d1) &&
      !use_crosses_set_p(set_src(s1), cuid_of(c->i2)) && !reg_referenced_p(d1, s0) &&
      !reg_referenced_p(d0, s1) && !reg_overlap_mentioned_p(d0, d1) && !side_effects_p(s1)) {
    rtx first_half = s1, second_half = s0;
    c->i2_code_number = recog_for_combine(&first_half, c->i2, &c->new_i2_notes, &c->i2_scratches);
    if (c->i2_code_number >= 0) {
      c->insn_code_number =
          recog_for_combine(&second_half, c->i3, &c->new_i3_notes, &c->i3_scratches);
      if (c->insn_code_number >= 0) {
        c->newi2pat = first_half;
        c->newpat = second_half;
      }
    }
  }
}

// Three insns whose merged pattern is not an insn may still become two.
void combine_run::split_in_two(combine_attempt *c) {
  rtx newpat = c->newpat;
  if (c->i1 && c->insn_code_number < 0 && get_code(newpat) == SET && asm_noperands(newpat) < 0) {
    split_by_machine(c);
    split_at_split_point(c);
  } else if (c->i1 && c->insn_code_number < 0 && get_code(newpat) == PARALLEL &&
             xveclen(newpat, 0) == 2 && get_code(xvecexp(newpat, 0, 0)) == SET &&
             get_code(xvecexp(newpat, 0, 1)) == SET && asm_noperands(newpat) < 0) {
    rtx s0 = xvecexp(newpat, 0, 0), s1 = xvecexp(newpat, 0, 1);
    split_two_widths(c, s0, s1);
    split_independent_sets(c, s0, s1);
  }
}

// The new insns must be insns of the machine and the second one's set must
// be free to move down to the third; the changed user of a condition value
// must still be recognised.
bool combine_run::check_new_insns(combine_attempt *c) {
  rtx i3 = c->i3, i2 = c->i2;
  if (c->insn_code_number < 0 &&
      (!check_asm_operands(c->newpat) || c->added_sets_1 || c->added_sets_2))
    return false;
  if (c->newi2pat && c->i2_code_number < 0)
    return false;
  if (c->newi2pat) {
    // The second insn's new set moves no later than the third insn: its
    // register must not be read or set in between by anything else.
    rtx set = single_set_pattern(c->newi2pat);
    if (set == nullptr || get_code(set_dest(set)) != REG ||
        reg_used_between_p(set_dest(set), i2, i3) || reg_set_between_p(set_dest(set), i2, i3) ||
        reg_used_between_p(c->i2dest, i2, i3))
      return false;
  }
  if (max_reg_num() != c->maxreg || reg_rtx_no != c->saved_reg_rtx_no)
    return false;

  // The user of a condition value whose comparison changed must still be
  // an insn of the machine.
  if (undobuf.extra_insn) {
    clear_newpat_used_regs();
    c->other_pat = insn_pattern(undobuf.extra_insn);
    c->other_code_number = recog_for_combine(&c->other_pat, undobuf.extra_insn, &c->new_other_notes,
                                             &c->other_scratches);
    if (c->other_code_number < 0 && !check_asm_operands(c->other_pat))
      return false;
  }
  return true;
}

// The receiver now sets the narrow register: its next user gets a link to
// it.  A later user of the wide register that was linked to the receiver
// loses that link (the first insn is about to become a note, which the
// walk skips).
void combine_run::relink_two_widths(const combine_attempt *c) {
  rtx i3 = c->i3;
  insn_pattern(i3) = c->newpat;
  distribute_links(gen_rtx(INSN_LIST, VOIDmode, i3, nullptr));
  for (rtx insn = insn_next(i3);
       insn && (this_basic_block < 0 || this_basic_block + 1 >= n_basic_blocks ||
                insn != basic_block_head[this_basic_block + 1]);
       insn = insn_next(insn))
    if (is_insn_like(insn) && reg_referenced_p(c->two_widths_dest, insn_pattern(insn))) {
      for (rtx link = insn_dependence_links(insn); link; link = xexp(link, 1))
        if (xexp(link, 0) == i3)
          xexp(link, 0) = c->i1;
      break;
    }
}

// Takes the old insns' notes and links, unshares the new patterns and
// installs them.
void combine_run::install_new_patterns(combine_attempt *c, combine_commit *k) {
  rtx i3 = c->i3, i2 = c->i2, i1 = c->i1;
  k->i3notes = insn_reg_note_list(i3);
  k->i3links = insn_dependence_links(i3);
  k->i2notes = insn_reg_note_list(i2);
  k->i2links = insn_dependence_links(i2);
  k->i1notes = i1 ? insn_reg_note_list(i1) : nullptr;
  k->i1links = i1 ? insn_dependence_links(i1) : nullptr;
  k->midnotes = nullptr;
  k->elim_i2 = (c->newi2pat || c->i2dest_in_i2src || c->i2dest_in_i1src) ? nullptr : c->i2dest;
  k->elim_i1 = (i1 == nullptr || c->i1dest_in_i1src) ? nullptr : c->i1dest;

  reset_used_flags(k->i3notes);
  reset_used_flags(k->i2notes);
  reset_used_flags(k->i1notes);
  reset_used_flags(c->newpat);
  reset_used_flags(c->newi2pat);
  reset_used_flags(c->other_pat);
  k->i3notes = copy_rtx_if_shared(k->i3notes);
  k->i2notes = copy_rtx_if_shared(k->i2notes);
  k->i1notes = copy_rtx_if_shared(k->i1notes);
  c->newpat = copy_rtx_if_shared(c->newpat);
  c->newi2pat = copy_rtx_if_shared(c->newi2pat);
  reset_used_flags(c->other_pat);

  insn_recognized_code(i3) = c->insn_code_number;
  insn_pattern(i3) = c->newpat;
  if (undobuf.extra_insn) {
    insn_recognized_code(undobuf.extra_insn) = c->other_code_number;
    insn_pattern(undobuf.extra_insn) = c->other_pat;
  }
}

// Later users of the feeder's other results now find them set by the
// receiver, and the feeder's notes are the receiver's from here on.
void combine_run::move_feeder_results_to_receiver(const combine_attempt *c, combine_commit *k) {
  rtx i3 = c->i3, i2 = c->i2, newpat = c->newpat;
  rtx block_end = this_basic_block >= 0 ? basic_block_end[this_basic_block] : nullptr;
  if (get_code(newpat) == PARALLEL)
    for (int i = 0; i < xveclen(newpat, 0); i++) {
      rtx reg = xexp(xvecexp(newpat, 0, i), 0);
      if (get_code(reg) != REG || rtx_equal_p(reg, c->i2dest) || find_reg_note(i2, REG_UNUSED, reg))
        continue;
      for (rtx insn = insn_next(i2); insn; insn = insn_next(insn)) {
        if (insn != i3 && is_insn_like(insn))
          for (rtx link = insn_dependence_links(insn); link; link = xexp(link, 1))
            if (xexp(link, 0) == i2)
              xexp(link, 0) = i3;
        if (insn == block_end || block_end == nullptr)
          break;
      }
    }
  if (k->i3notes) {
    rtx tail = k->i3notes;
    while (xexp(tail, 1))
      tail = xexp(tail, 1);
    xexp(tail, 1) = k->i2notes;
  } else {
    k->i3notes = k->i2notes;
  }
  k->i2notes = nullptr;
}

namespace {

// The second insn takes its new pattern or becomes a deleted note; the
// first insn becomes one.
void retire_old_insns(const combine_attempt *c) {
  rtx i3 = c->i3, i2 = c->i2, i1 = c->i1;
  insn_dependence_links(i3) = nullptr;
  insn_reg_note_list(i3) = nullptr;
  insn_dependence_links(i2) = nullptr;
  insn_reg_note_list(i2) = nullptr;
  if (c->newi2pat) {
    insn_recognized_code(i2) = c->i2_code_number;
    insn_pattern(i2) = c->newi2pat;
  } else {
    put_code(i2, NOTE);
    note_source_file(i2) = nullptr;
    note_line_or_kind(i2) = NOTE_INSN_DELETED;
  }
  if (i1) {
    insn_dependence_links(i1) = nullptr;
    insn_reg_note_list(i1) = nullptr;
    put_code(i1, NOTE);
    note_source_file(i1) = nullptr;
    note_line_or_kind(i1) = NOTE_INSN_DELETED;
  }
}

void count_note_deaths(rtx notes) {
  for (rtx n = notes; n; n = xexp(n, 1))
    if (get_code(xexp(n, 0)) == REG && reg_number(xexp(n, 0)) < max_regno)
      reg_n_deaths[reg_number(xexp(n, 0))]++;
}

} // namespace

// The changed user of the condition value: its unused-result notes for
// registers it no longer sets go, the notes of its new clobbers come.
void combine_run::renote_condition_user(const combine_attempt *c, rtx other) {
  rtx next_note;
  for (rtx note = insn_reg_note_list(other); note; note = next_note) {
    next_note = xexp(note, 1);
    if (get_reg_note_kind(note) == REG_UNUSED && !reg_set_p(xexp(note, 0), insn_pattern(other))) {
      if (get_code(xexp(note, 0)) == REG && reg_number(xexp(note, 0)) < max_regno)
        reg_n_deaths[reg_number(xexp(note, 0))]--;
      remove_note(other, note);
    }
  }
  count_note_deaths(c->new_other_notes);
  if (c->new_other_notes)
    distribute_notes(c->new_other_notes, other, other, nullptr, nullptr, nullptr);
}

// A register the merged insns overwrite while reading it dies there.
void combine_run::add_overwritten_death(const combine_attempt *c, const combine_commit *k, rtx reg,
                                        bool to_i2) {
  if (get_code(reg) == REG && reg_number(reg) < max_regno)
    reg_n_deaths[reg_number(reg)]++;
  rtx note = gen_rtx(EXPR_LIST, VOIDmode, reg, nullptr);
  put_reg_note_kind(note, REG_DEAD);
  if (to_i2)
    distribute_notes(note, nullptr, c->i2, nullptr, nullptr, nullptr);
  else
    distribute_notes(note, nullptr, c->i3, k->i2_alt, nullptr, nullptr);
}

// Deaths move into the new patterns, and the old and new notes go where
// they now belong.
void combine_run::redistribute_notes(const combine_attempt *c, combine_commit *k) {
  rtx i3 = c->i3, i2 = c->i2, i1 = c->i1, newi2pat = c->newi2pat;
  move_deaths(c->newpat,
              i1 ? uid_cuid[static_cast<size_t>(insn_uid(i1))]
                 : uid_cuid[static_cast<size_t>(insn_uid(i2))],
              i3, &k->midnotes);
  if (newi2pat)
    move_deaths(newi2pat,
                i1 ? uid_cuid[static_cast<size_t>(insn_uid(i1))]
                   : uid_cuid[static_cast<size_t>(insn_uid(i2))],
                i2, &k->midnotes);

  rtx i2_alt = k->i2_alt = newi2pat ? i2 : nullptr;
  if (k->i3notes)
    distribute_notes(k->i3notes, i3, i3, i2_alt, k->elim_i2, k->elim_i1);
  if (k->i2notes)
    distribute_notes(k->i2notes, i2, i3, i2_alt, k->elim_i2, k->elim_i1);
  if (k->i1notes)
    distribute_notes(k->i1notes, i1, i3, i2_alt, k->elim_i2, k->elim_i1);
  if (k->midnotes)
    distribute_notes(k->midnotes, nullptr, i3, i2_alt, k->elim_i2, k->elim_i1);

  if (newi2pat && c->new_i2_notes) {
    count_note_deaths(c->new_i2_notes);
    distribute_notes(c->new_i2_notes, i2, i2, nullptr, nullptr, nullptr);
  }
  if (c->new_i3_notes) {
    count_note_deaths(c->new_i3_notes);
    distribute_notes(c->new_i3_notes, i3, i3, nullptr, nullptr, nullptr);
  }
  if (rtx other = undobuf.extra_insn)
    renote_condition_user(c, other);

  if (c->i3dest_killed)
    add_overwritten_death(c, k, c->i3dest_killed, false);
  if (c->i2dest_in_i2src)
    add_overwritten_death(c, k, c->i2dest, newi2pat && reg_set_p(c->i2dest, newi2pat));
  if (c->i1dest_in_i1src)
    add_overwritten_death(c, k, c->i1dest, newi2pat && reg_set_p(c->i1dest, newi2pat));
}

// Records the value a feeder's register now holds (from the receiver's
// links as they now stand) and, when the feeder's set is gone, one set
// fewer of it.
void combine_run::record_feeder_register(rtx i3, rtx dest, bool set_gone) {
  rtx set_insn = nullptr, val = nullptr;
  for (rtx link = insn_dependence_links(i3); link; link = xexp(link, 1)) {
    rtx set = is_insn_like(xexp(link, 0)) ? single_set(xexp(link, 0)) : nullptr;
    if (set && rtx_equal_p(dest, set_dest(set))) {
      set_insn = xexp(link, 0);
      val = set_src(set);
    }
  }
  record_value_for_reg(dest, set_insn, val);
  int r = reg_number(dest);
  if (set_gone && r < max_regno) {
    reg_n_sets[r]--;
    if (reg_n_sets[r] == 0 && !regno_reg_set_p(r, basic_block_live_at_start[0]))
      reg_n_refs[r] = 0;
  }
}

// Links, recorded register values, set counts, scratches and the barrier
// after a new jump.
void combine_run::update_after_commit(const combine_attempt *c, const combine_commit *k) {
  rtx i3 = c->i3;
  distribute_links(k->i3links);
  distribute_links(k->i2links);
  distribute_links(k->i1links);

  if (get_code(c->i2dest) == REG)
    record_feeder_register(i3, c->i2dest, !c->added_sets_2 && !c->newi2pat && !c->i2dest_in_i2src);
  if (c->i1 && get_code(c->i1dest) == REG)
    record_feeder_register(i3, c->i1dest, !c->added_sets_1 && !c->i1dest_in_i1src);

  note_nonzero_bits_and_sign_copies(c->newpat);
  if (c->newi2pat)
    note_nonzero_bits_and_sign_copies(c->newi2pat);

  if (c->split_twice_set && reg_number(c->split_twice_set) < max_regno)
    reg_n_sets[reg_number(c->split_twice_set)]++;

  max_scratch += c->i3_scratches + c->i2_scratches + c->other_scratches;

  if (get_code(c->newpat) == RETURN || simplejump_p(i3)) {
    rtx next = next_nonnote_insn(i3);
    if (next == nullptr || get_code(next) != BARRIER)
      emit_barrier_after(i3);
  }
}

// Rewrites the insns with the new patterns and repairs their notes, links
// and register counts.
void combine_run::commit_combination(combine_attempt *c) {
  if (c->two_widths_dest)
    relink_two_widths(c);
  combine_commit k{};
  install_new_patterns(c, &k);
  if (c->i3_subst_into_i2)
    move_feeder_results_to_receiver(c, &k);
  retire_old_insns(c);
  redistribute_notes(c, &k);
  update_after_commit(c, &k);
}

rtx combine_run::try_combine(rtx i3, rtx i2, rtx i1) {
  // Only insns, and no receiver that ends a library call.
  if (!is_insn_like(i3) || !is_insn_like(i2) || (i1 && !is_insn_like(i1)) ||
      find_reg_note(i3, REG_LIBCALL, nullptr))
    return nullptr;
  // Insns the pass made (uses carrying deaths) have no position.
  if (!has_cuid(i3) || !has_cuid(i2) || (i1 && !has_cuid(i1)))
    return nullptr;

  combine_attempts++;
  // Only feeders before the receiver; and jumps and calls keep their
  // patterns for the later passes: only plain insns feed.
  if (cuid_of(i2) >= cuid_of(i3) || (i1 && cuid_of(i1) >= cuid_of(i3)) || i1 == i2 ||
      get_code(i2) != INSN || (i1 && get_code(i1) != INSN))
    return nullptr;
  // A fresh undo buffer for this attempt.
  undobuf.records.clear();
  previous_num_undos = 0;
  undobuf.extra_insn = nullptr;
  undobuf.storage_mark = obstack_alloc(rtl_obstack, 0);
  clear_newpat_used_regs();

  combine_attempt c{};
  c.saved_reg_rtx_no = reg_rtx_no;
  // i1 is the earlier feeder.
  if (i1 && cuid_of(i1) > cuid_of(i2))
    std::swap(i1, i2);
  c.i3 = i3;
  c.i2 = i2;
  c.i1 = i1;
  // Nothing linked yet, no register made, no code recognised.
  added_links_insn = nullptr;
  c.maxreg = max_reg_num();
  c.other_code_number = -1;
  c.i2_code_number = -1;

  if (rtx *elt_dest = i1 ? nullptr : dying_result_copy(i3, i2)) {
    // i3 copies a dying result of a multi-set i2: that set stores into the
    // copy's destination instead.
    store_result_into_copy(&c, elt_dest);
  } else if (!merge_feeders(&c)) {
    // Substituting the feeders' values into the receiver failed.
    return fail_attempt(&c);
  }

  // Is the merged pattern an insn of the machine?
  recognize_merged_pattern(&c);
  // Three insns whose merged pattern is not an insn may still become two.
  split_in_two(&c);
  // Every new pattern must be an insn, and a moved set free to move.
  if (!check_new_insns(&c))
    return fail_attempt(&c);

  // Replace the old insns by the new ones and bring the notes and links up
  // to date.
  commit_combination(&c);

  combine_successes++;
  subst_prev_insn = nullptr;
  undobuf.records.clear();
  undobuf.storage_mark = nullptr;

  i2 = c.i2;
  rtx newi2pat = c.newi2pat;
  if (added_links_insn && cuid_of(added_links_insn) < cuid_of(i3) &&
      (!newi2pat || cuid_of(added_links_insn) < cuid_of(i2)))
    return added_links_insn;
  return newi2pat ? i2 : i3;
}

} // namespace combine_detail
