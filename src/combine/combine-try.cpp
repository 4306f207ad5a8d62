// One combination attempt: the legality tests of the feeding and receiving
// insns, the substitution of the feeders' values, recognition (with a split
// in two when three insns give an unrecognised pattern), and on success the
// rewrite of the insns with their notes, links and register counts.

#include <utility>

#include "combine/combine-internal.h"
#include "driver/flags.h"
#include "driver/toplev.h"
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
         (r >= mips_hard_regs || !mips_hard_regno_mode_ok[get_mode(reg)][r]);
}

int can_combine_p(rtx insn, rtx i3, rtx succ, rtx *pdest, rtx *psrc) {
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
        reg_number(dest) < mips_hard_regs && global_regs[reg_number(dest)])))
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

int combinable_i3pat(rtx i3, rtx *loc, rtx i2dest, rtx i1dest, int i1_not_in_src,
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

// A feeder that compares a value with zero and copies it: the copy is
// taken apart into a temporary first insn (with the feeder's uid, hence its
// position), and the comparison reads the copy's register.  The temporary
// insn is not in the chain.
rtx compare_and_copy_split(rtx i2) {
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
bool narrow_nonzero_bits_p(rtx d) {
  if (get_code(d) == SUBREG)
    d = subreg_reg(d);
  if (get_code(d) != REG || reg_number(d) >= static_cast<int>(reg_nonzero_bits.size()))
    return false;
  uint32_t bits = reg_nonzero_bits[static_cast<size_t>(reg_number(d))];
  return bits != 0 && get_mode_bitsize(get_mode(d)) < get_mode_bitsize(word_mode) &&
         get_mode_bitsize(get_mode(d)) < 32 && bits != get_mode_mask(word_mode);
}

} // namespace

rtx try_combine(rtx i3, rtx i2, rtx i1) {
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
  undobuf.records.clear();
  previous_num_undos = 0;
  undobuf.extra_insn = nullptr;
  undobuf.storage_mark = obstack_alloc(rtl_obstack, 0);
  clear_newpat_used_regs();
  int saved_reg_rtx_no = reg_rtx_no;

  if (i1 && cuid_of(i1) > cuid_of(i2))
    std::swap(i1, i2);
  added_links_insn = nullptr;

  auto fail = [&]() -> rtx {
    undo_all();
    reg_rtx_no = saved_reg_rtx_no;
    subst_prev_insn = nullptr;
    return nullptr;
  };

  rtx i2dest = nullptr, i2src = nullptr, i1dest = nullptr, i1src = nullptr;
  bool i2dest_in_i2src = false, i1dest_in_i1src = false, i2dest_in_i1src = false;
  bool i1_feeds_i3 = false, have_mult = false, added_sets_1 = false, added_sets_2 = false;
  rtx i3dest_killed = nullptr, i2pat = nullptr, i1pat = nullptr, newpat = nullptr;
  bool i3_subst_into_i2 = false;
  int maxreg = max_reg_num();

  if (rtx *elt_dest = i1 ? nullptr : dying_result_copy(i3, i2)) {
    // The copy's destination takes the place of the dying result in the
    // feeder's pattern, which becomes the receiver's.
    combine_merges++;
    subst_insn = i3;
    subst_low_cuid = cuid_of(i2);
    i2dest = set_src(insn_pattern(i3));
    subst_change(elt_dest, set_dest(insn_pattern(i3)));
    newpat = insn_pattern(i2);
    i3_subst_into_i2 = true;
  } else {
    if (i1 == nullptr) {
      i1 = compare_and_copy_split(i2);
      subst_prev_insn = i1;
    }
    if (!can_combine_p(i2, i3, nullptr, &i2dest, &i2src))
      return fail();
    if (i1 && !can_combine_p(i1, i3, i2, &i1dest, &i1src))
      return fail();

    i2dest_in_i2src = reg_overlap_mentioned_p(i2dest, i2src);
    i1dest_in_i1src = i1 && reg_overlap_mentioned_p(i1dest, i1src);
    i2dest_in_i1src = i1 && reg_overlap_mentioned_p(i2dest, i1src);
    i1_feeds_i3 = i1 && !reg_overlap_mentioned_p(i1dest, i2src);

    // The receiver must read the feeders' results.
    if (!reg_overlap_mentioned_p(i2dest, insn_pattern(i3)))
      return fail();
    if (i1 && !reg_overlap_mentioned_p(i1dest, insn_pattern(i3)) &&
        !reg_overlap_mentioned_p(i1dest, i2src))
      return fail();

    if (!combinable_i3pat(i3, &insn_pattern(i3), i2dest, i1dest,
                          i1 && i2dest_in_i1src && i1_feeds_i3, &i3dest_killed))
      return fail();

    rtx i3pat = insn_pattern(i3);
    have_mult = get_code(i2src) == MULT || (i1 && get_code(i1src) == MULT) ||
                (get_code(i3pat) == SET && get_code(set_src(i3pat)) == MULT);

    added_sets_2 = !dead_or_set_p(i3, i2dest);
    added_sets_1 = i1 && !(i1_feeds_i3 ? dead_or_set_p(i3, i1dest)
                                       : (dead_or_set_p(i3, i1dest) || dead_or_set_p(i2, i1dest)));

    i2pat = get_code(insn_pattern(i2)) == PARALLEL ? new_set_from(i2dest, i2src) : insn_pattern(i2);
    // The kept sets are copies: the substitutions below change the feeders'
    // sources in place while they simplify them.
    if (added_sets_2)
      i2pat = copy_rtx(i2pat);
    if (added_sets_1)
      i1pat = copy_rtx(get_code(insn_pattern(i1)) == PARALLEL ? new_set_from(i1dest, i1src)
                                                              : insn_pattern(i1));

    combine_merges++;
    maxreg = max_reg_num();
    subst_insn = i3;

    // A kept feeder's set must not change: its value is stored beside the
    // merged pattern.
    if (added_sets_2 && i2dest_in_i2src)
      return fail();
    if (added_sets_1 && i1dest_in_i1src)
      return fail();

    // With expensive optimizations the earliest feeder's value is simplified
    // on its own first (pc_rtx stands for no register: nothing is replaced).
    if (flag_expensive_optimizations) {
      rtx feeder = i1 ? i1 : i2;
      rtx *loc = source_location(feeder, i1 ? i1dest : i2dest);
      if (loc) {
        subst_low_cuid = cuid_of(feeder);
        rtx simpler = subst(*loc, pc_rtx, pc_rtx, 0, 0);
        if (refusal_p(simpler))
          return fail();
        subst_change(loc, simpler);
        if (i1)
          i1src = simpler;
        else
          i2src = simpler;
        previous_num_undos = static_cast<int>(undobuf.records.size());
      }
    }

    if (!i1 && added_sets_2 && get_code(i3pat) == SET && get_code(set_src(i3pat)) == COMPARE &&
        xexp(set_src(i3pat), 1) == const0_rtx && rtx_equal_p(xexp(set_src(i3pat), 0), i2dest)) {
      // A comparison of the feeder's result with zero compares its value
      // instead, so that the feeder's set and the comparison become one
      // insn.  The condition's user may want another comparison mode.
      newpat = i3pat;
      subst_change(&xexp(set_src(newpat), 0), i2src);
      rtx cc_dest = set_dest(newpat);
      rtx *cc_use = nullptr;
      if (undobuf.extra_insn == nullptr)
        cc_use = find_single_use(cc_dest, i3, &undobuf.extra_insn);
      if (cc_use) {
        machine_mode compare_mode = SImode;
        if (get_mode_class(get_mode(i2src)) == float_class)
          compare_mode = get_code(*cc_use) == NE ? CC_REV_FPmode : CC_FPmode;
        if (compare_mode != get_mode(cc_dest)) {
          if (get_code(cc_dest) == REG && reg_number(cc_dest) < first_pseudo_register) {
            rtx new_dest = gen_rtx(REG, compare_mode, reg_number(cc_dest));
            subst_change(&set_dest(newpat), new_dest);
            subst_change(&xexp(*cc_use, 0), new_dest);
            subst_change(&set_src(newpat),
                         gen_rtx_combine(COMPARE, compare_mode, i2src, const0_rtx));
          } else {
            undobuf.extra_insn = nullptr;
          }
        }
      }
    } else {
      n_occurrences = 0;
      subst_low_cuid = cuid_of(i2);
      // Every occurrence after the first gets its own copy of the value, so
      // that simplifying one occurrence in place cannot change another.
      newpat = subst(i3pat, i2dest, i2src, 0, 1);
      previous_num_undos = static_cast<int>(undobuf.records.size());
      // Every use of the register must have been replaced.
      if (!refusal_p(newpat) && get_code(newpat) != CLOBBER && reg_referenced_p(i2dest, newpat) &&
          !i2dest_in_i2src && !(i1 && i2dest_in_i1src))
        return fail();
    }

    if (i1 && !refusal_p(newpat) && get_code(newpat) != CLOBBER) {
      if (!combinable_i3pat(nullptr, &newpat, i1dest, nullptr, 0, nullptr))
        return fail();
      n_occurrences = 0;
      subst_low_cuid = cuid_of(i1);
      newpat = subst(newpat, i1dest, i1src, 0, 1);
      previous_num_undos = static_cast<int>(undobuf.records.size());
      if (!refusal_p(newpat) && get_code(newpat) != CLOBBER && reg_referenced_p(i1dest, newpat) &&
          !i1dest_in_i1src)
        return fail();
    }

    if (max_reg_num() != maxreg || get_code(newpat) == CLOBBER ||
        (get_code(newpat) == SET && get_code(set_src(newpat)) == MULT && !have_mult))
      return fail();

    if (added_sets_1 || added_sets_2) {
      combine_extras++;
      int base = get_code(newpat) == PARALLEL ? xveclen(newpat, 0) : 1;
      int total = base + (added_sets_2 ? 1 : 0) + (added_sets_1 ? 1 : 0);
      rtx old = newpat;
      newpat = gen_rtx(PARALLEL, VOIDmode, rtvec_alloc(total));
      if (get_code(old) == PARALLEL)
        for (int i = 0; i < base; i++)
          xvecexp(newpat, 0, i) = xvecexp(old, 0, i);
      else
        xvecexp(newpat, 0, 0) = old;
      int k = base;
      if (added_sets_2) {
        rtx kept = i2pat;
        if (i1) {
          n_occurrences = 0;
          kept = subst(kept, i1dest, copy_rtx(i1src), 0, 1);
          if (refusal_p(kept))
            return fail();
        }
        xvecexp(newpat, 0, k++) = kept;
      }
      if (added_sets_1)
        xvecexp(newpat, 0, k++) = i1pat;
    }
  }

  mark_used_regs_combine(newpat);
  rtx new_i3_notes = nullptr, new_i2_notes = nullptr;
  int i3_scratches = 0, i2_scratches = 0;
  int insn_code_number = recog_for_combine(&newpat, i3, &new_i3_notes, &i3_scratches);

  // A receiver with a result nobody uses: drop that set.
  if (insn_code_number < 0 && get_code(newpat) == PARALLEL && xveclen(newpat, 0) == 2 &&
      get_code(xvecexp(newpat, 0, 0)) == SET && get_code(xvecexp(newpat, 0, 1)) == SET &&
      asm_noperands(newpat) < 0) {
    rtx s0 = xvecexp(newpat, 0, 0), s1 = xvecexp(newpat, 0, 1);
    if (get_code(set_dest(s1)) == REG && find_reg_note(i3, REG_UNUSED, set_dest(s1)) &&
        !side_effects_p(set_src(s1))) {
      newpat = s0;
      insn_code_number = recog_for_combine(&newpat, i3, &new_i3_notes, &i3_scratches);
    } else if (get_code(set_dest(s0)) == REG && find_reg_note(i3, REG_UNUSED, set_dest(s0)) &&
               !side_effects_p(set_src(s0))) {
      newpat = s1;
      insn_code_number = recog_for_combine(&newpat, i3, &new_i3_notes, &i3_scratches);
    }
  }

  rtx newi2pat = nullptr;
  int i2_code_number = -1;
  // The register both new insns of a machine split store into: it is set
  // once more when the attempt is committed.
  rtx split_twice_set = nullptr;
  // The receiver keeps the wide load of a load kept in two widths: its
  // destination's next user and the users of the narrow register are
  // relinked when the attempt is committed.
  rtx two_widths_dest = nullptr;
  if (i1 && insn_code_number < 0 && get_code(newpat) == SET && asm_noperands(newpat) < 0) {
    // The machine description may know how to do the merged pattern in two
    // insns, possibly with the second insn's register as a scratch.
    rtx m = split_insns(newpat, i3);
    rtx scratch = i2dest;
    if (m == nullptr && !reg_overlap_mentioned_p(i2dest, newpat)) {
      machine_mode new_mode = get_mode(set_dest(newpat));
      if (new_mode != VOIDmode && new_mode != get_mode(i2dest) && get_code(i2dest) == REG &&
          (reg_number(i2dest) < first_pseudo_register ||
           (reg_n_sets[reg_number(i2dest)] == 1 && !reg_user_variable(i2dest) && !added_sets_2)))
        scratch = gen_rtx(REG, new_mode, reg_number(i2dest));
      m = split_insns(
          gen_rtx(PARALLEL, VOIDmode, gen_rtvec(2, newpat, gen_rtx(CLOBBER, VOIDmode, scratch))),
          i3);
    }
    if (m && get_code(m) == SEQUENCE && xveclen(m, 0) == 2 && get_code(xvecexp(m, 0, 0)) == INSN &&
        get_code(xvecexp(m, 0, 1)) == INSN &&
        (next_real_insn(i2) == i3 ||
         !use_crosses_set_p(insn_pattern(xvecexp(m, 0, 0)), cuid_of(i2)))) {
      rtx first_new = xvecexp(m, 0, 0), second_new = xvecexp(m, 0, 1);
      if (get_code(i2dest) == REG && reg_number(i2dest) >= first_pseudo_register)
        subst_change(&regno_reg_rtx[reg_number(i2dest)], scratch);
      newi2pat = insn_pattern(first_new);
      i2_code_number = recog_for_combine(&newi2pat, i2, &new_i2_notes, &i2_scratches);
      rtx set0 = single_set(first_new), set1 = single_set(second_new);
      if (i2_code_number >= 0 && set0 && set1) {
        rtx second_pat = insn_pattern(second_new);
        int code = recog_for_combine(&second_pat, i3, &new_i3_notes, &i3_scratches);
        if (code >= 0) {
          insn_code_number = code;
          newpat = second_pat;
          if (get_code(set_dest(set0)) == REG && get_code(set_dest(set1)) == REG &&
              reg_number(set_dest(set0)) == reg_number(set_dest(set1)))
            split_twice_set = set_dest(set0);
        }
      }
    }

    rtx *split = insn_code_number < 0 ? find_split_point(&newpat, i3) : nullptr;
    if (split && split != &newpat && get_code(i2dest) == REG &&
        (get_mode(*split) == get_mode(i2dest) || get_mode(*split) == VOIDmode ||
         reg_number(i2dest) < first_pseudo_register ||
         (reg_n_sets[reg_number(i2dest)] == 1 && !reg_user_variable(i2dest) && !added_sets_2)) &&
        (next_real_insn(i2) == i3 || !use_crosses_set_p(*split, cuid_of(i2))) &&
        !reg_referenced_p(i2dest, newpat) && !side_effects_p(*split)) {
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
          subst_change(
              split, gen_rtx_combine(ASHIFT, get_mode(*split), xexp(*split, 0), gen_const_int(k)));
          split_code = ASHIFT;
        }
      }
      if (get_code(*split) == SUBREG && get_code(subreg_reg(*split)) == MEM)
        subst_change(split, gen_rtx_combine(ZERO_EXTEND, get_mode(*split), subreg_reg(*split)));
      newi2pat = gen_rtx_combine(SET, VOIDmode, newdest, *split);
      subst_change(split, newdest);
      split_twice_set = nullptr;
      i2_code_number = recog_for_combine(&newi2pat, i2, &new_i2_notes, &i2_scratches);
      if (i2_code_number >= 0 && !(split_code == MULT && !have_mult))
        insn_code_number = recog_for_combine(&newpat, i3, &new_i3_notes, &i3_scratches);
      if (i2_code_number < 0)
        newi2pat = nullptr;
    }
  } else if (i1 && insn_code_number < 0 && get_code(newpat) == PARALLEL &&
             xveclen(newpat, 0) == 2 && get_code(xvecexp(newpat, 0, 0)) == SET &&
             get_code(xvecexp(newpat, 0, 1)) == SET && asm_noperands(newpat) < 0) {
    rtx s0 = xvecexp(newpat, 0, 0), s1 = xvecexp(newpat, 0, 1);
    rtx d0 = set_dest(s0), d1 = set_dest(s1);
    rtx narrow = get_code(set_src(s0)) == SIGN_EXTEND ? xexp(set_src(s0), 0) : nullptr;
    if (narrow && rtx_equal_p(set_src(s1), narrow) && !use_crosses_set_p(narrow, cuid_of(i2)) &&
        get_code(d1) != ZERO_EXTRACT && get_code(d1) != STRICT_LOW_PART &&
        !narrow_nonzero_bits_p(d1) && !reg_overlap_mentioned_p(d1, narrow) &&
        !find_reg_note(i3, REG_UNUSED, d0)) {
      // A load kept in two widths: the second insn makes the wide value,
      // the receiver takes the narrow one from it.
      rtx wide = s0, narrow_set = s1;
      subst_change(&set_src(narrow_set), gen_lowpart_for_combine(get_mode(d1), d0));
      i2_code_number = recog_for_combine(&wide, i2, &new_i2_notes, &i2_scratches);
      if (i2_code_number >= 0) {
        insn_code_number = recog_for_combine(&narrow_set, i3, &new_i3_notes, &i3_scratches);
        if (insn_code_number >= 0) {
          newi2pat = wide;
          newpat = narrow_set;
          two_widths_dest = d0;
        }
      }
    }
    // Two independent sets of three merged insns: one goes to the second
    // insn, the other stays in the third.
    auto plain_dest = [](rtx d) {
      return get_code(d) != ZERO_EXTRACT && get_code(d) != STRICT_LOW_PART && get_code(d) != USE &&
             get_code(d) == REG;
    };
    if (insn_code_number < 0 && plain_dest(d0) && plain_dest(d1) &&
        !use_crosses_set_p(set_src(s1), cuid_of(i2)) && !reg_referenced_p(d1, s0) &&
        !reg_referenced_p(d0, s1) && !reg_overlap_mentioned_p(d0, d1) && !side_effects_p(s1)) {
      rtx first_half = s1, second_half = s0;
      i2_code_number = recog_for_combine(&first_half, i2, &new_i2_notes, &i2_scratches);
      if (i2_code_number >= 0) {
        insn_code_number = recog_for_combine(&second_half, i3, &new_i3_notes, &i3_scratches);
        if (insn_code_number >= 0) {
          newi2pat = first_half;
          newpat = second_half;
        }
      }
    }
  }

  if (insn_code_number < 0 && (!check_asm_operands(newpat) || added_sets_1 || added_sets_2))
    return fail();
  if (newi2pat && i2_code_number < 0)
    return fail();
  if (newi2pat) {
    // The second insn's new set moves no later than the third insn: its
    // register must not be read or set in between by anything else.
    rtx set = single_set_pattern(newi2pat);
    if (set == nullptr || get_code(set_dest(set)) != REG ||
        reg_used_between_p(set_dest(set), i2, i3) || reg_set_between_p(set_dest(set), i2, i3) ||
        reg_used_between_p(i2dest, i2, i3))
      return fail();
  }
  if (max_reg_num() != maxreg || reg_rtx_no != saved_reg_rtx_no)
    return fail();

  // The user of a condition value whose comparison changed must still be
  // an insn of the machine.
  rtx other_pat = nullptr, new_other_notes = nullptr;
  int other_code_number = -1, other_scratches = 0;
  if (undobuf.extra_insn) {
    clear_newpat_used_regs();
    other_pat = insn_pattern(undobuf.extra_insn);
    other_code_number =
        recog_for_combine(&other_pat, undobuf.extra_insn, &new_other_notes, &other_scratches);
    if (other_code_number < 0 && !check_asm_operands(other_pat))
      return fail();
  }

  // ---- Commit ---------------------------------------------------------------------
  {
    if (two_widths_dest) {
      // The receiver now sets the narrow register: its next user gets a
      // link to it.  A later user of the wide register that was linked to
      // the receiver loses that link (the first insn is about to become a
      // note, which the walk skips).
      insn_pattern(i3) = newpat;
      distribute_links(gen_rtx(INSN_LIST, VOIDmode, i3, nullptr));
      for (rtx insn = insn_next(i3);
           insn && (this_basic_block < 0 || this_basic_block + 1 >= n_basic_blocks ||
                    insn != basic_block_head[this_basic_block + 1]);
           insn = insn_next(insn))
        if (is_insn_like(insn) && reg_referenced_p(two_widths_dest, insn_pattern(insn))) {
          for (rtx link = insn_dependence_links(insn); link; link = xexp(link, 1))
            if (xexp(link, 0) == i3)
              xexp(link, 0) = i1;
          break;
        }
    }

    rtx i3notes = insn_reg_note_list(i3), i3links = insn_dependence_links(i3);
    rtx i2notes = insn_reg_note_list(i2), i2links = insn_dependence_links(i2);
    rtx i1notes = i1 ? insn_reg_note_list(i1) : nullptr;
    rtx i1links = i1 ? insn_dependence_links(i1) : nullptr;
    rtx midnotes = nullptr;
    rtx elim_i2 = (newi2pat || i2dest_in_i2src || i2dest_in_i1src) ? nullptr : i2dest;
    rtx elim_i1 = (i1 == nullptr || i1dest_in_i1src) ? nullptr : i1dest;

    reset_used_flags(i3notes);
    reset_used_flags(i2notes);
    reset_used_flags(i1notes);
    reset_used_flags(newpat);
    reset_used_flags(newi2pat);
    reset_used_flags(other_pat);
    i3notes = copy_rtx_if_shared(i3notes);
    i2notes = copy_rtx_if_shared(i2notes);
    i1notes = copy_rtx_if_shared(i1notes);
    newpat = copy_rtx_if_shared(newpat);
    newi2pat = copy_rtx_if_shared(newi2pat);
    reset_used_flags(other_pat);

    insn_recognized_code(i3) = insn_code_number;
    insn_pattern(i3) = newpat;
    if (undobuf.extra_insn) {
      insn_recognized_code(undobuf.extra_insn) = other_code_number;
      insn_pattern(undobuf.extra_insn) = other_pat;
    }

    if (i3_subst_into_i2) {
      // Later users of the feeder's other results now find them set by the
      // receiver.
      rtx block_end = this_basic_block >= 0 ? basic_block_end[this_basic_block] : nullptr;
      if (get_code(newpat) == PARALLEL)
        for (int i = 0; i < xveclen(newpat, 0); i++) {
          rtx reg = xexp(xvecexp(newpat, 0, i), 0);
          if (get_code(reg) != REG || rtx_equal_p(reg, i2dest) ||
              find_reg_note(i2, REG_UNUSED, reg))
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
      // The feeder's notes are the receiver's from here on.
      if (i3notes) {
        rtx tail = i3notes;
        while (xexp(tail, 1))
          tail = xexp(tail, 1);
        xexp(tail, 1) = i2notes;
      } else {
        i3notes = i2notes;
      }
      i2notes = nullptr;
    }

    insn_dependence_links(i3) = nullptr;
    insn_reg_note_list(i3) = nullptr;
    insn_dependence_links(i2) = nullptr;
    insn_reg_note_list(i2) = nullptr;
    if (newi2pat) {
      insn_recognized_code(i2) = i2_code_number;
      insn_pattern(i2) = newi2pat;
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

    move_deaths(newpat,
                i1 ? uid_cuid[static_cast<size_t>(insn_uid(i1))]
                   : uid_cuid[static_cast<size_t>(insn_uid(i2))],
                i3, &midnotes);
    if (newi2pat)
      move_deaths(newi2pat,
                  i1 ? uid_cuid[static_cast<size_t>(insn_uid(i1))]
                     : uid_cuid[static_cast<size_t>(insn_uid(i2))],
                  i2, &midnotes);

    rtx i2_alt = newi2pat ? i2 : nullptr;
    if (i3notes)
      distribute_notes(i3notes, i3, i3, i2_alt, elim_i2, elim_i1);
    if (i2notes)
      distribute_notes(i2notes, i2, i3, i2_alt, elim_i2, elim_i1);
    if (i1notes)
      distribute_notes(i1notes, i1, i3, i2_alt, elim_i2, elim_i1);
    if (midnotes)
      distribute_notes(midnotes, nullptr, i3, i2_alt, elim_i2, elim_i1);

    if (newi2pat && new_i2_notes) {
      for (rtx n = new_i2_notes; n; n = xexp(n, 1))
        if (get_code(xexp(n, 0)) == REG && reg_number(xexp(n, 0)) < max_regno)
          reg_n_deaths[reg_number(xexp(n, 0))]++;
      distribute_notes(new_i2_notes, i2, i2, nullptr, nullptr, nullptr);
    }
    if (new_i3_notes) {
      for (rtx n = new_i3_notes; n; n = xexp(n, 1))
        if (get_code(xexp(n, 0)) == REG && reg_number(xexp(n, 0)) < max_regno)
          reg_n_deaths[reg_number(xexp(n, 0))]++;
      distribute_notes(new_i3_notes, i3, i3, nullptr, nullptr, nullptr);
    }
    if (rtx other = undobuf.extra_insn) {
      // The changed user of the condition value: its unused-result notes
      // for registers it no longer sets go, the notes of its new clobbers
      // come.
      rtx next_note;
      for (rtx note = insn_reg_note_list(other); note; note = next_note) {
        next_note = xexp(note, 1);
        if (get_reg_note_kind(note) == REG_UNUSED &&
            !reg_set_p(xexp(note, 0), insn_pattern(other))) {
          if (get_code(xexp(note, 0)) == REG && reg_number(xexp(note, 0)) < max_regno)
            reg_n_deaths[reg_number(xexp(note, 0))]--;
          remove_note(other, note);
        }
      }
      for (rtx n = new_other_notes; n; n = xexp(n, 1))
        if (get_code(xexp(n, 0)) == REG && reg_number(xexp(n, 0)) < max_regno)
          reg_n_deaths[reg_number(xexp(n, 0))]++;
      if (new_other_notes)
        distribute_notes(new_other_notes, other, other, nullptr, nullptr, nullptr);
    }

    auto add_death = [&](rtx reg, bool to_i2) {
      if (get_code(reg) == REG && reg_number(reg) < max_regno)
        reg_n_deaths[reg_number(reg)]++;
      rtx note = gen_rtx(EXPR_LIST, VOIDmode, reg, nullptr);
      put_reg_note_kind(note, REG_DEAD);
      if (to_i2)
        distribute_notes(note, nullptr, i2, nullptr, nullptr, nullptr);
      else
        distribute_notes(note, nullptr, i3, i2_alt, nullptr, nullptr);
    };
    if (i3dest_killed)
      add_death(i3dest_killed, false);
    if (i2dest_in_i2src)
      add_death(i2dest, newi2pat && reg_set_p(i2dest, newi2pat));
    if (i1dest_in_i1src)
      add_death(i1dest, newi2pat && reg_set_p(i1dest, newi2pat));

    distribute_links(i3links);
    distribute_links(i2links);
    distribute_links(i1links);

    if (get_code(i2dest) == REG) {
      rtx i2_insn = nullptr, i2_val = nullptr;
      for (rtx link = insn_dependence_links(i3); link; link = xexp(link, 1)) {
        rtx set = is_insn_like(xexp(link, 0)) ? single_set(xexp(link, 0)) : nullptr;
        if (set && rtx_equal_p(i2dest, set_dest(set))) {
          i2_insn = xexp(link, 0);
          i2_val = set_src(set);
        }
      }
      record_value_for_reg(i2dest, i2_insn, i2_val);
      int r = reg_number(i2dest);
      if (!added_sets_2 && !newi2pat && !i2dest_in_i2src && r < max_regno) {
        reg_n_sets[r]--;
        if (reg_n_sets[r] == 0 && !regno_reg_set_p(r, basic_block_live_at_start[0]))
          reg_n_refs[r] = 0;
      }
    }
    if (i1 && get_code(i1dest) == REG) {
      rtx i1_insn = nullptr, i1_val = nullptr;
      for (rtx link = insn_dependence_links(i3); link; link = xexp(link, 1)) {
        rtx set = is_insn_like(xexp(link, 0)) ? single_set(xexp(link, 0)) : nullptr;
        if (set && rtx_equal_p(i1dest, set_dest(set))) {
          i1_insn = xexp(link, 0);
          i1_val = set_src(set);
        }
      }
      record_value_for_reg(i1dest, i1_insn, i1_val);
      int r = reg_number(i1dest);
      if (!added_sets_1 && !i1dest_in_i1src && r < max_regno) {
        reg_n_sets[r]--;
        if (reg_n_sets[r] == 0 && !regno_reg_set_p(r, basic_block_live_at_start[0]))
          reg_n_refs[r] = 0;
      }
    }

    note_stores(newpat, set_nonzero_bits_and_sign_copies);
    if (newi2pat)
      note_stores(newi2pat, set_nonzero_bits_and_sign_copies);

    if (split_twice_set && reg_number(split_twice_set) < max_regno)
      reg_n_sets[reg_number(split_twice_set)]++;

    max_scratch += i3_scratches + i2_scratches + other_scratches;

    if (get_code(newpat) == RETURN || simplejump_p(i3)) {
      rtx next = next_nonnote_insn(i3);
      if (next == nullptr || get_code(next) != BARRIER)
        emit_barrier_after(i3);
    }
  }

  combine_successes++;
  subst_prev_insn = nullptr;
  undobuf.records.clear();
  undobuf.storage_mark = nullptr;

  if (added_links_insn && cuid_of(added_links_insn) < cuid_of(i3) &&
      (!newi2pat || cuid_of(added_links_insn) < cuid_of(i2)))
    return added_links_insn;
  return newi2pat ? i2 : i3;
}

} // namespace combine_detail
