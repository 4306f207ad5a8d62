// Step "cse": requires unshared; leaves nothing (driver/passes.def).
// Step "cse2": requires unshared; leaves nothing (driver/passes.def).
// Common-subexpression elimination over extended basic blocks: the
// processing of one insn (every known equivalent of each stored value, the
// cheapest that keeps the insn valid, the notes, jumps whose outcome is
// known), the block driver with its followed and skipped jumps and loop
// back-edges, and the deletion of the dead insns CSE leaves behind.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/flags.h"
#include "expr/expr.h"
#include "insn-emit.h"
#include "internal-error.h"
#include "opt/cse-internal.h"
#include "opt/cse.h"
#include "output/varasm.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/insn-data.h"
#include "target/recog.h"
#include "target/target-facts.h"

namespace cse {

// One SET of the insn being processed, carried through the phases of cse_insn. hash_destination
// sets set_rtx to null when nothing more is to be recorded for the set, so the later phases test
// it before they use the other fields.
struct set_info {
  rtx set_rtx;
  rtx source;
  // Null while the source is not in the table. enter_sources fills it, invalidate_stores replaces
  // it when its entry has gone, and a set that still has null by phase 8 records no destination.
  entry *source_entry;
  unsigned source_hash;
  unsigned dest_hash;
  // The destination with its SUBREG, extract and STRICT_LOW_PART wrappers taken off; this is the
  // register or memory that is really written.
  rtx inner_dest;
  char source_in_memory;
  char source_in_struct;
  char source_volatile;
  machine_mode mode;
  rtx source_const;
  // Computed in find_source_constant when the constant had no entry yet, and kept so that
  // enter_sources can insert the constant in the right bucket.
  unsigned source_const_hash;
  entry *source_const_entry;
};

namespace {
bool float_mode_p(machine_mode m) {
  return get_mode_class(m) == float_class || get_mode_class(m) == complex_float_class;
}

bool is_hard(int regno) {
  return regno < first_pseudo_register;
}
} // namespace

// The entry of x in mode after a merge may have freed the one we held.
void cse_run::refresh(entry *&e, rtx x, machine_mode mode) {
  // A null class head means the entry was removed; another expression means its storage now serves
  // something else. Both cases need a new lookup, which may itself give null. An entry pointer
  // held across merge_equiv_classes must go through here before it is used again.
  if (e && (class_head(e) == nullptr || e->expression != x))
    e = lookup(x, safe_hash(x, mode) % table_size, mode);
}

rtx cse_run::first_reg_member(entry *e) {
  entry *m = first_member_with_code(e, REG);
  return m ? m->expression : nullptr;
}

// Replaces *loc by its canonical form: queued when a register changes kind
// (hard and pseudo) or the insn has duplicated operands, else stored.
void cse_run::canon_in_place(rtx *loc, rtx insn) {
  rtx old = *loc;
  rtx neu = canon_reg(old, insn);
  if (neu == old)
    return;
  // A queued change is judged later by apply_change_group, which can refuse it. Example: replacing
  // pseudo 70 by hard register 3 may break an operand constraint, and an operand that appears
  // twice must change in both places or in neither. The plain store skips that check.
  bool queue = false;
  if (get_code(old) == REG && get_code(neu) == REG) {
    int icode = recog_memoized(insn);
    queue = is_hard(reg_number(old)) != is_hard(reg_number(neu)) ||
            (icode >= 0 && insn_n_dups[icode] > 0);
  }
  if (queue)
    validate_change(insn, loc, neu, 1);
  else
    *loc = neu;
}

namespace {
rtx make_note(int kind, rtx datum, rtx next, rtx_code code) {
  rtx n = gen_rtx(code, VOIDmode, datum, next);
  put_reg_note_kind(n, kind);
  return n;
}
} // namespace

// A memory destination is handled singly when its address does not vary and the summary does not
// already cover all memory; otherwise the callers' invalidation from the summary deals with it. A
// store into part of a register or field forgets the whole object inside the wrapper. The pc
// matches no case, so a jump forgets nothing here.
void cse_run::invalidate_dest(rtx dest, const mem_write_summary &w) {
  rtx_code c = get_code(dest);
  if (c == REG || c == SUBREG || (c == MEM && !w.all_mem && !cse_rtx_addr_varies_p(dest)))
    invalidate(dest, VOIDmode);
  else if (c == STRICT_LOW_PART || c == ZERO_EXTRACT || c == SIGN_EXTRACT)
    invalidate(xexp(dest, 0), get_mode(dest));
}

namespace {
// The insns after an unconditional jump, up to the next barrier or label,
// cannot be reached: they go (notes stay) and a barrier follows the jump.
// Deleting a jump among them may delete the last use of a label before the
// jump that follows a barrier, and with it the jump itself (it was
// unreachable too): then there is nothing left to put a barrier after.
void delete_after_jump(rtx jump) {
  for (rtx p = insn_next(jump); p && get_code(p) != BARRIER && get_code(p) != CODE_LABEL;) {
    // Read before the deletion, because p may be out of the chain afterwards.
    rtx next = insn_next(p);
    if (!(get_code(p) == NOTE && note_line_or_kind(p) != NOTE_INSN_DELETED))
      delete_insn(p);
    p = next;
  }
  // Deleting a jump can free a label behind a barrier, and the code after
  // that label, this jump among it, is then unreachable and gone too.
  if (insn_deleted(jump))
    return;
  // The jump must end up with exactly one barrier after it. If notes stood between the jump and an
  // older barrier, the new one goes directly behind the jump and the older one, found past the
  // notes, is deleted.
  rtx next = insn_next(jump);
  if (next == nullptr || get_code(next) != BARRIER) {
    rtx barrier = emit_barrier_after(jump);
    rtx q = insn_next(barrier);
    while (q && get_code(q) == NOTE)
      q = insn_next(q);
    if (q && get_code(q) == BARRIER)
      delete_insn(q);
  }
}
} // namespace

// ---- One insn
// ------------------------------------------------------------------------------------

// What cse_insn knows of the insn it processes: its sets, what it writes
// to memory, and the value of its REG_EQUAL note.
struct insn_state {
  // Lives for one call of cse_insn and is handed from phase to phase. The src_eqv fields are
  // filled for an insn with one set and stay null or zero otherwise.
  rtx insn;
  rtx x; // the pattern
  int in_libcall_block;
  // Collects the memory writes met in phases 1 and 4, so that invalidate_stores can forget them
  // together once the sources have been read.
  mem_write_summary w = summary_init;
  std::vector<set_info> sets;
  int n_sets = 0;
  rtx src_eqv = nullptr;
  unsigned src_eqv_hash = 0;
  // Null when the value is not in the table or must not be recorded; src_eqv_volatile tells the
  // two cases apart.
  entry *src_eqv_elt = nullptr;
  int src_eqv_volatile = 0;
  int src_eqv_in_memory = 0;
  int src_eqv_in_struct = 0;
  machine_mode src_eqv_mode = VOIDmode;
};

// The equivalents of one set's source that compete to replace it.
struct source_choice {
  // Filled and narrowed by the steps of choose_source. A candidate that is null costs 10000, which
  // select_cheapest_source treats as absent.
  rtx src;
  rtx dest;
  machine_mode mode;
  rtx src_eqv_here = nullptr; // the REG_EQUAL value as a candidate
  rtx src_folded = nullptr;
  // The class whose members compete as replacements. It can come from the REG_EQUAL value or the
  // constant while the source itself still has no entry.
  entry *classp = nullptr; // the set's class
  rtx src_const = nullptr;
  entry *src_const_elt = nullptr;
  rtx src_related = nullptr;
  rtx cand_src = nullptr; // the source itself as a candidate
  int src_cost = 0;
  int src_folded_cost = 0;
  int src_eqv_cost = 0;
  int src_related_cost = 0;
};

// ---- Phase 1: what the insn stores

// The source of a set that calls is canonicalised and folded; the
// destination is forgotten.
void cse_run::handle_call_set(insn_state &st, rtx s) {
  // The set is not added to st.sets, so the phases that walk that list never see it. Its
  // destination therefore has to be forgotten here and not in invalidate_stores.
  canon_reg(set_src(s), st.insn);
  apply_change_group();
  fold_rtx(set_src(s), st.insn);
  rtx d = set_dest(s);
  if (get_code(d) == REG || get_code(d) == SUBREG || get_code(d) == MEM)
    invalidate(d, VOIDmode);
}

void cse_run::canon_clobbered_mem(insn_state &st, rtx y) {
  rtx m = xexp(y, 0);
  // The address is stored directly, with no insn given to canon_reg. The write goes into the
  // summary and is forgotten in phase 7, after the sources have been looked up.
  xexp(m, 0) = canon_reg(xexp(m, 0), nullptr);
  note_mem_written(m, st.w);
}

namespace {
void add_set(insn_state &st, rtx s) {
  // The braces zero every field, so a set starts with null entries and hashes of 0, and the phases
  // can test for what has not been found yet.
  set_info si{};
  si.set_rtx = s;
  st.sets.push_back(si);
}
} // namespace

void cse_run::canon_bare_call(insn_state &st, rtx call) {
  canon_reg(call, st.insn);
  apply_change_group();
  fold_rtx(call, st.insn);
}

void cse_run::canon_use(rtx use) {
  // A use of a hard register stays as written: the insn names that very register, and an equal
  // value in another one would not do.
  if (!(get_code(xexp(use, 0)) == REG && is_hard(reg_number(xexp(use, 0)))))
    xexp(use, 0) = canon_reg(xexp(use, 0), nullptr);
}

// A call's clobbers are forgotten.  The sets of the pattern are collected;
// calls, clobbers of memory and uses are canonicalised.
void cse_run::collect_sets(insn_state &st) {
  rtx insn = st.insn;
  rtx x = st.x;
  // The registers a call clobbers are forgotten before anything is canonicalised or looked up, so
  // that no operand of the call is replaced by a register the call destroys.
  if (get_code(insn) == CALL_INSN)
    for (rtx l = insn_call_usage_list(insn); l; l = xexp(l, 1)) {
      rtx u = xexp(l, 0);
      if (get_code(u) != CLOBBER)
        continue;
      rtx op = xexp(u, 0);
      if (get_code(op) == REG || get_code(op) == SUBREG)
        invalidate(op, VOIDmode);
      else if (get_code(op) == MEM)
        note_mem_written(op, st.w);
    }
  if (get_code(x) == SET) {
    // A plain jump to a label is not collected: its source cannot be improved. n_sets stays 0 and
    // the later phases find nothing to do for it.
    if (set_dest(x) == pc_rtx && get_code(set_src(x)) == LABEL_REF)
      ;
    else if (get_code(set_src(x)) == CALL)
      handle_call_set(st, x);
    else
      add_set(st, x);
  } else if (get_code(x) == PARALLEL) {
    int n = xveclen(x, 0);
    // First pass: register clobbers alone. They must be forgotten before the second pass
    // canonicalises any element, wherever they stand in the vector. For a pattern [set r70 (plus
    // r71 1), clobber r3], r3 must not be chosen to stand for r71.
    for (int i = 0; i < n; i++) {
      rtx y = xvecexp(x, 0, i);
      if (get_code(y) != CLOBBER)
        continue;
      rtx c = xexp(y, 0);
      if (get_code(c) == REG || get_code(c) == SUBREG)
        invalidate(c, VOIDmode);
      else if (get_code(c) == STRICT_LOW_PART || get_code(c) == ZERO_EXTRACT)
        invalidate(xexp(c, 0), get_mode(c));
    }
    // Second pass: sets are collected, and calls, uses and clobbered memory are canonicalised, now
    // that the clobbered registers no longer stand for any value.
    for (int i = 0; i < n; i++) {
      rtx y = xvecexp(x, 0, i);
      switch (get_code(y)) {
      case SET:
        if (get_code(set_src(y)) == CALL)
          handle_call_set(st, y);
        else if (!(set_dest(y) == pc_rtx && get_code(set_src(y)) == LABEL_REF))
          add_set(st, y);
        break;
      case CLOBBER:
        if (get_code(xexp(y, 0)) == MEM)
          canon_clobbered_mem(st, y);
        break;
      case USE:
        canon_use(y);
        break;
      case CALL:
        canon_bare_call(st, y);
        break;
      default:
        break;
      }
    }
  } else if (get_code(x) == CLOBBER) {
    if (get_code(xexp(x, 0)) == MEM)
      canon_clobbered_mem(st, x);
  } else if (get_code(x) == USE) {
    canon_use(x);
  } else if (get_code(x) == CALL) {
    canon_bare_call(st, x);
  }
  st.n_sets = static_cast<int>(st.sets.size());
}

// ---- Phase 2: the REG_EQUAL value of an insn with one set

void cse_run::find_reg_equal_value(insn_state &st) {
  // The note gives the value of the insn's single result; with two or more sets it could not be
  // tied to one of them.
  if (st.n_sets != 1)
    return;
  rtx note = find_reg_note(st.insn, REG_EQUAL, nullptr);
  rtx s = st.sets[0].set_rtx;
  // A note equal to the source adds no knowledge. For a STRICT_LOW_PART it is kept even then,
  // because there it describes the whole register while the source gives the low part.
  if (note && (!rtx_equal_p(xexp(note, 0), set_src(s)) || get_code(set_dest(s)) == STRICT_LOW_PART))
    st.src_eqv = canon_reg(xexp(note, 0), nullptr);
}

// ---- Phase 3: canonical registers in sources and destinations

void cse_run::canonicalize_sets(insn_state &st) {
  rtx insn = st.insn;
  for (set_info &si : st.sets) {
    rtx s = si.set_rtx;
    canon_in_place(&set_src(s), insn);
    rtx dest = set_dest(s);
    if (get_code(dest) == ZERO_EXTRACT || get_code(dest) == SIGN_EXTRACT) {
      // The width and position of a bit field are inputs of the insn although they stand in the
      // destination, so they are canonicalised like a source. The register being written is left
      // alone.
      validate_change(insn, &xexp(dest, 1), canon_reg(xexp(dest, 1), insn), 1);
      validate_change(insn, &xexp(dest, 2), canon_reg(xexp(dest, 2), insn), 1);
    }
    while (get_code(dest) == SUBREG || get_code(dest) == ZERO_EXTRACT ||
           get_code(dest) == SIGN_EXTRACT || get_code(dest) == STRICT_LOW_PART)
      dest = xexp(dest, 0);
    if (get_code(dest) == MEM)
      canon_in_place(&mem_address(dest), insn);
  }
  // The changes queued for all sets are checked together here. Until this call the insn may hold a
  // mixture that does not match any pattern.
  apply_change_group();
}

// ---- Phase 4: the cheapest equivalent of each source

// The REG_EQUAL value is folded and looked up in the set's mode.
void cse_run::look_up_reg_equal_value(insn_state &st, source_choice &c) {
  if (st.src_eqv == nullptr)
    return;
  rtx dest = c.dest;
  // Below a STRICT_LOW_PART the value has the mode of the full register. Example: for a HImode low
  // part of an SImode register the note is hashed in SImode, while the source keeps HImode.
  st.src_eqv_mode =
      get_code(dest) == STRICT_LOW_PART ? get_mode(subreg_reg(xexp(dest, 0))) : c.mode;
  st.src_eqv = fold_rtx(st.src_eqv, st.insn);
  // hash_bucket reports through these three members. They are cleared just before the call and
  // copied out right after it, since the next hash would overwrite or add to them.
  do_not_record = 0;
  hash_arg_in_memory = 0;
  hash_arg_in_struct = 0;
  st.src_eqv_hash = hash_bucket(st.src_eqv, st.src_eqv_mode);
  st.src_eqv_volatile = do_not_record;
  st.src_eqv_in_memory = hash_arg_in_memory;
  st.src_eqv_in_struct = hash_arg_in_struct;
  st.src_eqv_elt =
      st.src_eqv_volatile ? nullptr : lookup(st.src_eqv, st.src_eqv_hash, st.src_eqv_mode);
  // For a STRICT_LOW_PART the value describes more than the part being stored, so it is not
  // offered as a replacement for the source.
  if (get_code(dest) != STRICT_LOW_PART)
    c.src_eqv_here = st.src_eqv;
}

// The source is folded, hashed and looked up; its class and the REG_EQUAL
// value's are merged, or the latter becomes the set's class.
void cse_run::look_up_source(insn_state &st, set_info &si, source_choice &c) {
  rtx src = c.src;
  machine_mode mode = c.mode;
  c.src_folded = fold_rtx(src, st.insn);

  do_not_record = 0;
  hash_arg_in_memory = 0;
  hash_arg_in_struct = 0;
  si.source = src;
  si.source_hash = hash_bucket(src, mode);
  si.source_volatile = static_cast<char>(do_not_record);
  si.source_in_memory = static_cast<char>(hash_arg_in_memory);
  si.source_in_struct = static_cast<char>(hash_arg_in_struct);
  entry *elt = si.source_volatile ? nullptr : lookup(src, si.source_hash, mode);
  si.source_entry = elt;
  c.classp = elt;

  // Both values are in the table and are equal by the note, so their classes become one. The merge
  // can free entries, hence both pointers are found again before use.
  if (elt && c.src_eqv_here && st.src_eqv_elt) {
    if (class_head(elt) != class_head(st.src_eqv_elt)) {
      merge_equiv_classes(elt, st.src_eqv_elt);
      refresh(si.source_entry, src, mode);
      elt = c.classp = si.source_entry;
      st.src_eqv_hash = safe_hash(st.src_eqv, elt ? elt->mode : mode) % table_size;
      st.src_eqv_elt = lookup(st.src_eqv, st.src_eqv_hash, elt ? elt->mode : mode);
    }
    // The source's class now contains this value, so it competes as a class member and need not be
    // a separate candidate.
    c.src_eqv_here = nullptr;
  } else if (st.src_eqv_elt) {
    // The source is unknown but its REG_EQUAL value is not. Candidates are taken from that class,
    // while si.source_entry stays null so that enter_sources still inserts the source.
    c.classp = st.src_eqv_elt;
  }
}

// The source's constant: from its class, the folded source or the
// REG_EQUAL value; the constant's class then joins the set's class.
void cse_run::find_source_constant(insn_state &st, set_info &si, source_choice &c) {
  rtx src = c.src;
  machine_mode mode = c.mode;
  rtx src_folded = c.src_folded;
  if (entry *p = first_constant_member(c.classp)) {
    c.src_const = p->expression;
    c.src_const_elt = c.classp;
  }
  // The difference of two labels is accepted as well as what constant_p allows; it is an
  // expression of code MINUS but does not change while the program runs.
  if (c.src_const == nullptr && src_folded &&
      (constant_p(src_folded) ||
       (get_code(src_folded) == MINUS && get_code(xexp(src_folded, 0)) == LABEL_REF &&
        get_code(xexp(src_folded, 1)) == LABEL_REF))) {
    c.src_const = src_folded;
    c.src_const_elt = c.classp;
  } else if (c.src_const == nullptr && c.src_eqv_here && constant_p(c.src_eqv_here)) {
    c.src_const = c.src_eqv_here;
    c.src_const_elt = st.src_eqv_elt;
  }
  if (c.src_const && c.src_const_elt == nullptr) {
    si.source_const_hash = safe_hash(c.src_const, mode) % table_size;
    c.src_const_elt = lookup(c.src_const, si.source_const_hash, mode);
  }
  si.source_const = c.src_const;

  // The two classes describe the same value. After the merge every pointer held into them is
  // refreshed, and classp falls back to the source's entry or the constant's if its own entry was
  // removed.
  if (c.src_const_elt && c.classp && class_head(c.src_const_elt) != class_head(c.classp)) {
    merge_equiv_classes(c.classp, c.src_const_elt);
    refresh(si.source_entry, src, mode);
    refresh(st.src_eqv_elt, st.src_eqv, st.src_eqv_mode);
    refresh(c.src_const_elt, c.src_const, mode);
    if (class_head(c.classp) == nullptr)
      c.classp = si.source_entry ? si.source_entry : c.src_const_elt;
  } else if (c.src_const_elt && c.classp == nullptr) {
    c.classp = c.src_const_elt;
  }
  si.source_const_entry = c.src_const_elt;
}

// A register of e's class, in mode, or null.
rtx cse_run::reg_member_in_mode(entry *e, machine_mode mode) {
  // gen_lowpart_if_possible may give null, so a class that has a register can still yield no
  // candidate.
  rtx r = first_reg_member(e);
  return r ? gen_lowpart_if_possible(mode, r) : nullptr;
}

// Related candidates: a register plus an offset related to the constant, a
// register holding the constant in a wider mode, one holding the wider
// `and', one holding the widened load.
void cse_run::find_related_candidate(insn_state &st, set_info &si, source_choice &c) {
  rtx src = c.src;
  machine_mode mode = c.mode;
  rtx src_const = c.src_const;
  // The four searches run in order, and a later one starts only while no candidate has been found.
  // For the first, suppose the constant is sym+12 and a register holds sym+8: that register plus 4
  // is the candidate.
  if (src_const &&
      (get_code(src_const) == CONST || (c.src_const_elt && c.src_const_elt->related))) {
    c.src_related = use_related_value(src_const, c.src_const_elt);
    if (c.src_related) {
      entry *rel = lookup(c.src_related, safe_hash(c.src_related, mode) % table_size, mode);
      if (rel) {
        if (c.classp) {
          // The related expression is already in the table. Merging its class into the set's lets
          // it compete as a member, so the separate candidate is dropped.
          if (class_head(rel) != class_head(c.classp)) {
            merge_equiv_classes(c.classp, rel);
            refresh(si.source_entry, src, mode);
            refresh(st.src_eqv_elt, st.src_eqv, st.src_eqv_mode);
            refresh(c.src_const_elt, src_const, mode);
            si.source_const_entry = c.src_const_elt;
          }
          c.src_related = nullptr;
        } else
          c.classp = rel;
      }
    }
  }

  int word = units_per_word();
  // The low part of a constant held in a wider mode has the wanted value. Example: QImode needs 5
  // and a register holds 5 in SImode; its low part serves. Modes are tried from the next wider one
  // up to the word size.
  if (c.src_related == nullptr && src_const && get_code(src_const) == CONST_INT &&
      get_mode_class(mode) == int_class && get_mode_size(mode) < word) {
    for (machine_mode wider = get_mode_wider_mode(mode);
         wider != VOIDmode && get_mode_size(wider) <= word && !c.src_related;
         wider = get_mode_wider_mode(wider)) {
      entry *e = lookup(src_const, safe_hash(src_const, wider) % table_size, wider);
      c.src_related = reg_member_in_mode(e, mode);
    }
  }
  // The low bits of an `and' depend only on the low bits of its operands, so a wider `and' with
  // the same constant gives this result in its low part.
  if (flag_expensive_optimizations && c.src_related == nullptr && get_code(src) == AND &&
      get_code(xexp(src, 1)) == CONST_INT && get_mode_size(mode) < word) {
    for (machine_mode wider = get_mode_wider_mode(mode);
         wider != VOIDmode && get_mode_size(wider) <= word && !c.src_related;
         wider = get_mode_wider_mode(wider)) {
      rtx inner = gen_lowpart_common(wider, xexp(src, 0));
      if (inner == nullptr)
        continue;
      rtx tmp = gen_rtx(AND, wider, inner, xexp(src, 1));
      entry *e = lookup(tmp, safe_hash(tmp, wider) % table_size, wider);
      c.src_related = reg_member_in_mode(e, mode);
    }
  }
  if (flag_expensive_optimizations && c.src_related == nullptr &&
      get_mode_class(mode) == int_class && get_mode_size(mode) < word && get_code(src) == MEM &&
      !si.source_volatile) {
    for (machine_mode wider = get_mode_wider_mode(mode);
         wider != VOIDmode && get_mode_size(wider) <= word && !c.src_related;
         wider = get_mode_wider_mode(wider)) {
      // One shared rtx serves as the lookup key: its mode and operand are set anew for each try,
      // so no new rtx is made per mode. It must not be entered in the table, since the next lookup
      // changes it.
      put_mode(memory_extend_rtx, wider);
      xexp(memory_extend_rtx, 0) = src;
      entry *e = lookup(memory_extend_rtx, safe_hash(memory_extend_rtx, wider) % table_size, wider);
      c.src_related = reg_member_in_mode(e, mode);
    }
    // Detaches the source, so the shared key does not go on pointing into an insn that may be
    // changed or deleted later.
    xexp(memory_extend_rtx, 0) = nullptr;
  }
}

// A folded source that is the source drops out; so does every candidate a
// valid member of the class represents, and a member equal to the
// destination becomes the related candidate.  Then the costs.
void cse_run::prune_candidates(source_choice &c) {
  rtx dest = c.dest;
  if (c.src_folded == c.src)
    c.src_folded = nullptr;

  c.cand_src = c.src;
  // Only the members equal to one of these values change anything.
  rtx values[5] = {c.cand_src, c.src_folded, c.src_eqv_here, c.src_related, dest};
  std::vector<entry *> &equal_members = equal_members_buffer;
  // The buffer is a member reused from call to call. It is read at once in the loop below and
  // holds nothing worth keeping afterwards.
  members_maybe_equal(c.classp, values, 5, equal_members);
  for (entry *p : equal_members) {
    // A register is accepted without the check; any other member must still be valid, or a good
    // candidate would be dropped in favour of a stale one.
    if (get_code(p->expression) != REG && !entry_valid_p(p))
      continue;
    rtx y = p->expression;
    // A candidate that is also a member is cleared, so that it is not tried twice. With r70 as
    // both source and member, cand_src becomes null and r70 is reached through the class walk.
    if (c.cand_src && rtx_equal_p(c.cand_src, y))
      c.cand_src = nullptr;
    else if (c.src_folded && rtx_equal_p(c.src_folded, y))
      c.src_folded = nullptr;
    else if (c.src_eqv_here && rtx_equal_p(c.src_eqv_here, y))
      c.src_eqv_here = nullptr;
    else if (c.src_related && rtx_equal_p(c.src_related, y))
      c.src_related = nullptr;
    // The destination already holds the value. Making it a candidate with cost -1 puts it ahead of
    // the rest, and the set then becomes a copy of the register to itself.
    if (rtx_equal_p(y, dest))
      c.src_related = dest;
  }

  auto cost_of = [dest](rtx x) { return x ? (rtx_equal_p(x, dest) ? -1 : entry_cost(x)) : 10000; };
  c.src_cost = cost_of(c.cand_src);
  c.src_folded_cost = cost_of(c.src_folded);
  c.src_eqv_cost = cost_of(c.src_eqv_here);
  c.src_related_cost = cost_of(c.src_related);
  // The jump's target is known. The label goes in at cost -1 so that it is tried before the
  // present source.
  if (dest == pc_rtx && c.src_const && get_code(c.src_const) == LABEL_REF) {
    c.src_folded = c.src_const;
    c.src_folded_cost = -1;
  }
}

// The cheapest candidate that keeps the insn valid becomes the source.
void cse_run::select_cheapest_source(insn_state &st, set_info &si, source_choice &c) {
  rtx insn = st.insn;
  rtx s = si.set_rtx;
  rtx dest = c.dest;
  machine_mode mode = c.mode;
  bool src_folded_force_flag = false;
  entry *member = c.classp ? class_head(c.classp) : nullptr;
  // Tries the cheapest remaining candidate until the insn accepts one or none is left. It ends
  // because each turn strikes out a candidate by setting its cost to 10000 or steps to the next
  // member; the constant pool can put one back just once.
  for (;;) {
    while (member && get_code(member->expression) != REG && !entry_valid_p(member))
      member = member->class_next;
    int member_cost = member ? member->cost : 10000;
    int best = 10000;
    int which = -1;
    int costs[5] = {c.src_folded_cost, c.src_cost, c.src_eqv_cost, c.src_related_cost, member_cost};
    // The test is strict, so on a tie the earlier slot wins: folded value, source, REG_EQUAL
    // value, related value, class member. Costs {10000, 4, 10000, 2, 4} try the related value
    // first, then the source, then the member.
    for (int k = 0; k < 5; k++)
      if (costs[k] < best) {
        best = costs[k];
        which = k;
      }
    if (which < 0)
      break;
    rtx trial;
    switch (which) {
    case 0:
      trial = c.src_folded;
      c.src_folded_cost = 10000;
      // On the second visit the constant itself has already been refused as an operand, so it is
      // placed in memory and that reference is tried instead.
      if (src_folded_force_flag)
        trial = force_const_mem(mode, trial);
      else if (trial)
        trial = copy_rtx(trial);
      break;
    case 1:
      trial = c.cand_src;
      c.src_cost = 10000;
      break;
    case 2:
      trial = copy_rtx(c.src_eqv_here);
      c.src_eqv_cost = 10000;
      break;
    case 3:
      trial = copy_rtx(c.src_related);
      c.src_related_cost = 10000;
      break;
    default:
      trial = copy_rtx(member->expression);
      member = member->class_next;
      break;
    }
    if (trial == nullptr)
      continue;
    // These sources are stored without a validity check, because a jump to pc or a bare label need
    // not match the insn's pattern. hash_destination handles the same set later and deletes or
    // replaces the insn.
    if (st.n_sets == 1 && dest == pc_rtx &&
        (trial == pc_rtx || (get_code(trial) == LABEL_REF && !condjump_p(insn)))) {
      set_src(s) = trial;
      cse_jumps_altered = 1;
      break;
    }
    if (validate_change(insn, &set_src(s), trial, 0)) {
      // The accepted value may name registers that are not canonical. Their replacement is a
      // separate change, so if it is refused the value just accepted stays in place.
      validate_change(insn, &set_src(s), canon_reg(set_src(s), insn), 1);
      apply_change_group();
      break;
    }
    // A refused constant gets one more chance as a constant pool reference at the pool's cost. The
    // flag and the non-null src_folded stop it from coming back a second time. A cost of 0 means
    // the pool is not tried.
    if (constant_pool_entries_cost && constant_p(trial) &&
        !(get_code(trial) == CONST && get_code(xexp(trial, 0)) == TRUNCATE) &&
        (c.src_folded == nullptr || (get_code(c.src_folded) != MEM && !src_folded_force_flag)) &&
        get_mode_class(mode) != cc_class) {
      src_folded_force_flag = true;
      c.src_folded = trial;
      c.src_folded_cost = constant_pool_entries_cost;
    }
  }
}

// A copy of a register into itself copies from its quantity's head (or
// the constant when cheaper).
void cse_run::use_canonical_register_copy(insn_state &st, set_info &si, source_choice &c) {
  rtx s = si.set_rtx;
  rtx dest = c.dest;
  c.src = set_src(s);
  rtx src = c.src;
  if (get_code(dest) != REG || !reg_has_qty(reg_number(dest)))
    return;
  quantity &d = qty(reg_qty[reg_number(dest)]);
  // The source chosen is the destination itself, so the register already holds the value. Copying
  // from the first register of its quantity keeps the value and names the canonical register.
  // Nothing is changed when the source was a hard register.
  if (d.mode == get_mode(dest) && d.first_reg != reg_number(dest) && get_code(src) == REG &&
      reg_number(src) == reg_number(dest) &&
      !(get_code(si.source) == REG && is_hard(reg_number(si.source)))) {
    int f = d.first_reg;
    // A pseudo is taken from regno_reg_rtx, so the one shared rtx of that register is used; a hard
    // register gets a new rtx in the source's mode.
    set_src(s) = is_hard(f) ? gen_rtx(REG, get_mode(src), f) : regno_reg_rtx[f];
    if (c.src_const && entry_cost(c.src_const) < entry_cost(set_src(s)))
      validate_change(st.insn, &set_src(s), c.src_const, 0);
    c.src = set_src(s);
  }
}

// A changed source is hashed and looked up again.
void cse_run::rehash_changed_source(set_info &si, source_choice &c) {
  rtx src = c.src;
  // Compares pointers: an untouched source keeps its hash and entry. After a replacement these
  // would describe the old expression, and phases 5 and 6 would file the new one wrongly.
  if (src == si.source)
    return;
  do_not_record = 0;
  hash_arg_in_memory = 0;
  hash_arg_in_struct = 0;
  si.source = src;
  si.source_hash = hash_bucket(src, c.mode);
  si.source_volatile = static_cast<char>(do_not_record);
  si.source_in_memory = static_cast<char>(hash_arg_in_memory);
  si.source_in_struct = static_cast<char>(hash_arg_in_struct);
  si.source_entry = si.source_volatile ? nullptr : lookup(src, si.source_hash, c.mode);
}

// A register set to a known constant gets a REG_EQUAL note, and a
// REG_WAS_0 note when it held zero before.
void cse_run::add_constant_notes(insn_state &st, source_choice &c) {
  rtx insn = st.insn;
  rtx dest = c.dest;
  rtx src_const = c.src_const;
  if (!(st.n_sets == 1 && src_const && get_code(src_const) != REG && get_code(dest) == REG))
    return;
  rtx note = find_reg_note(insn, REG_EQUAL, nullptr);
  // The constant is copied because the same rtx is also held by the table; changing the note in
  // place must not change the entry.
  if (note)
    xexp(note, 0) = copy_rtx(src_const);
  else
    insn_reg_note_list(insn) =
        make_note(REG_EQUAL, copy_rtx(src_const), insn_reg_note_list(insn), EXPR_LIST);
  if (!reg_has_qty(reg_number(dest)))
    return;
  // The destination has not been invalidated yet, so its quantity still describes the value it had
  // before this insn. That is what the REG_WAS_0 note needs.
  quantity &d = qty(reg_qty[reg_number(dest)]);
  rtx ci = d.const_insn;
  rtx cs = ci ? single_set(ci) : nullptr;
  // The insn recorded for the constant must have set this very register. The quantity may be
  // shared, and then the zero could have been put into another register.
  if (d.const_rtx && get_code(d.const_rtx) == CONST_INT && intval(d.const_rtx) == 0 && cs &&
      rtx_equal_p(set_dest(cs), dest)) {
    rtx was0 = find_reg_note(insn, REG_WAS_0, nullptr);
    if (was0)
      xexp(was0, 0) = ci;
    else
      insn_reg_note_list(insn) = make_note(REG_WAS_0, ci, insn_reg_note_list(insn), INSN_LIST);
  }
}

// The destination is hashed before the insn's effects are recorded: a field
// store of an unknown value records nothing, a jump whose outcome is known
// goes or becomes unconditional, an unrecordable destination is forgotten
// (the set is dropped: its set_rtx becomes null), and a wrapped destination
// is hashed whole.
void cse_run::hash_destination(insn_state &st, set_info &si, source_choice &c) {
  rtx insn = st.insn;
  rtx dest = c.dest;
  rtx src = c.src;
  machine_mode mode = c.mode;
  do_not_record = 0;
  rtx inner = dest;
  while (get_code(inner) == SUBREG || get_code(inner) == ZERO_EXTRACT ||
         get_code(inner) == SIGN_EXTRACT || get_code(inner) == STRICT_LOW_PART)
    inner = xexp(inner, 0);
  si.inner_dest = inner;
  // The address is folded first, so that the write is noted with the address the insn will have.
  if (get_code(inner) == MEM) {
    fold_rtx(inner, insn);
    note_mem_written(inner, st.w);
  }
  si.dest_hash = hash_bucket(inner, mode);

  if (get_code(dest) == ZERO_EXTRACT || get_code(dest) == SIGN_EXTRACT) {
    rtx width = xexp(dest, 1);
    rtx src_const = c.src_const;
    // The field holds the constant unchanged only if no bit lies beyond its width. With width 4, 9
    // fits because 9 >> 4 is 0, while 20 does not because 20 >> 4 is 1.
    bool fits = src_const && get_code(src_const) == CONST_INT && get_code(width) == CONST_INT &&
                intval(width) < 32 && intval(width) >= 0 &&
                (static_cast<uint32_t>(intval(src_const)) >> intval(width)) == 0;
    if (!fits) {
      // The field's value is unknown. Clearing both entries and marking the source volatile keeps
      // phases 5 and 6 from entering anything for it, and phase 8 then finds no source entry;
      // phase 7 still forgets the destination.
      si.source_entry = nullptr;
      si.source_volatile = 1;
      st.src_eqv = nullptr;
      st.src_eqv_elt = nullptr;
    }
  } else if (st.n_sets == 1 && dest == pc_rtx && src == pc_rtx) {
    // A jump whose target is the next insn does nothing. Its use of the label is given back before
    // the insn becomes a deleted note, so the label's count stays true.
    rtx label = get_code(insn) == JUMP_INSN ? insn_jump_target_label(insn) : nullptr;
    if (label)
      code_label_use_count(label)--;
    put_code(insn, NOTE);
    note_source_file(insn) = nullptr;
    note_line_or_kind(insn) = NOTE_INSN_DELETED;
    cse_jumps_altered = 1;
    si.set_rtx = nullptr;
    return;
  } else if (dest == pc_rtx && get_code(src) == LABEL_REF) {
    // The jump is now unconditional. If it already has the simple form, clearing its recognised
    // code is enough; otherwise a new jump takes its place.
    rtx jump = insn;
    if (!simplejump_p(insn) && st.n_sets == 1) {
      rtx label = label_ref_label(src);
      jump = emit_jump_insn_before(gen_jump(label), insn);
      insn_jump_target_label(jump) = label;
      // Counted before the old insn is deleted, so the label's count does not drop to zero in
      // between and the label stays.
      code_label_use_count(label)++;
      delete_insn(insn);
      // Tells cse_basic_block to continue from the new jump, since the insn it was working on is
      // gone.
      replacement_insn = jump;
    } else {
      insn_recognized_code(insn) = -1;
    }
    delete_after_jump(jump);
    cse_jumps_altered = 1;
    si.set_rtx = nullptr;
    return;
  }
  // The destination must be forgotten here: with set_rtx null, invalidate_stores will pass this
  // set over.
  if (do_not_record) {
    rtx_code code = get_code(inner);
    if (code == REG || code == SUBREG || code == MEM)
      invalidate(inner, VOIDmode);
    si.set_rtx = nullptr;
    return;
  }
  if (inner != dest)
    si.dest_hash = hash_bucket(dest, mode);
}

// The steps of phase 4 for one set, in order.
void cse_run::choose_source(insn_state &st, set_info &si) {
  rtx s = si.set_rtx;
  source_choice c;
  c.src = set_src(s);
  c.dest = set_dest(s);
  // A constant such as CONST_INT has no mode of its own, so the destination's is used. Storing 5
  // in an SImode register is thus hashed in SImode.
  c.mode = get_mode(c.src) == VOIDmode ? get_mode(c.dest) : get_mode(c.src);
  si.mode = c.mode;
  look_up_reg_equal_value(st, c);
  look_up_source(st, si, c);
  find_source_constant(st, si, c);
  find_related_candidate(st, si, c);
  prune_candidates(c);
  select_cheapest_source(st, si, c);
  use_canonical_register_copy(st, si, c);
  rehash_changed_source(si, c);
  add_constant_notes(st, c);
  hash_destination(st, si, c);
}

// ---- Phase 5: the REG_EQUAL value enters the table

void cse_run::enter_reg_equal_value(insn_state &st) {
  rtx src_eqv = st.src_eqv;
  // Nothing is entered when the value is already known, must not be recorded, or equals the
  // destination: the store is about to make that last one stale.
  if (!(src_eqv && st.src_eqv_elt == nullptr && st.n_sets > 0 && st.sets[0].set_rtx &&
        !st.src_eqv_volatile && !rtx_equal_p(src_eqv, set_dest(st.sets[0].set_rtx))))
    return;
  rtx dest = set_dest(st.sets[0].set_rtx);
  machine_mode eqv_mode = get_mode(dest);
  entry *classp = st.sets[0].source_entry;
  if (get_code(dest) == STRICT_LOW_PART) {
    eqv_mode = get_mode(subreg_reg(xexp(dest, 0)));
    // The source is just the low part, so the value of the whole register must not join its class.
    classp = nullptr;
  }
  // Entering the registers of the expression can give them new quantities, and hashes depend on
  // these. When that happens the hash computed earlier no longer finds the right bucket. The same
  // step follows the other insert_regs calls.
  if (insert_regs(src_eqv, classp, 0)) {
    rehash_using_reg(src_eqv);
    st.src_eqv_hash = safe_hash(src_eqv, eqv_mode) % table_size;
  }
  entry *e = insert(src_eqv, classp, st.src_eqv_hash, eqv_mode);
  set_arg_in_memory(e, st.src_eqv_in_memory);
  e->arg_in_struct = static_cast<char>(st.src_eqv_in_struct);
  st.src_eqv_elt = e;
  // Sets whose source is this same expression take the new entry, so that enter_sources does not
  // insert it twice.
  for (set_info &si : st.sets)
    if (si.set_rtx && si.source_entry == nullptr && rtx_equal_p(si.source, src_eqv))
      si.source_entry = e;
}

// ---- Phase 6: sources enter the table

void cse_run::enter_sources(insn_state &st) {
  for (set_info &si : st.sets) {
    // A source equal to its own destination is not entered; it falls to the last branch and uses
    // the REG_EQUAL value's class if there is one.
    if (si.set_rtx && !si.source_volatile && !rtx_equal_p(si.source, set_dest(si.set_rtx))) {
      rtx dest = set_dest(si.set_rtx);
      // A part of a register: the REG_EQUAL value describes the whole.
      if (get_code(dest) == STRICT_LOW_PART) {
        si.source_entry = st.src_eqv_elt;
        si.source_hash = st.src_eqv_hash;
        continue;
      }
      // The source joins the REG_EQUAL value's class, then its constant.
      entry *classp = st.src_eqv_elt;
      if (si.source_entry == nullptr) {
        if (insert_regs(si.source, classp, 0)) {
          rehash_using_reg(si.source);
          si.source_hash = safe_hash(si.source, si.mode) % table_size;
        }
        entry *e = insert(si.source, classp, si.source_hash, si.mode);
        set_arg_in_memory(e, si.source_in_memory);
        e->arg_in_struct = si.source_in_struct;
        si.source_entry = e;
      }
      classp = si.source_entry;
      rtx k = si.source_const;
      // The constant joins the class just made, so later insns can replace the source's value by
      // it. It is skipped when it already has an entry or is the source itself.
      if (k && si.source_const_entry == nullptr && k != si.source && !rtx_equal_p(k, si.source)) {
        entry *e = insert(k, classp, si.source_const_hash, si.mode);
        si.source_const_entry = e;
        si.source_entry = e;
      }
    } else if (si.source_entry == nullptr)
      si.source_entry = st.src_eqv_elt;
  }
}

// ---- Phase 7: what the insn changes is forgotten

void cse_run::invalidate_stores(insn_state &st) {
  // Forget what the clobbers and a call change.
  invalidate_from_clobbers(st.w, st.x);
  if (get_code(st.insn) == CALL_INSN) {
    // A call marked const does not write memory, so known memory values survive it. The registers
    // a call destroys are forgotten in both cases.
    if (!call_const(st.insn))
      invalidate_memory(summary_everything);
    invalidate_for_call();
  }
  // Then the destinations, and the stale entries of the registers they
  // mention.
  for (set_info &si : st.sets)
    if (si.set_rtx)
      invalidate_dest(set_dest(si.set_rtx), st.w);
  // A loop of its own, after every destination has been invalidated, so that one set's
  // invalidation cannot undo what was noted for another set.
  for (set_info &si : st.sets)
    if (si.set_rtx && get_code(set_dest(si.set_rtx)) != REG)
      mention_regs(set_dest(si.set_rtx));
  // A source entry that went is replaced by the head of what remains of
  // its class.
  for (set_info &si : st.sets) {
    entry *e = si.source_entry;
    // A removed entry keeps its class links, which are followed back to the start and then forward
    // to the first entry still in a class. If none is left the result is null, as for r70 = r70 +
    // 1 with no other equivalent, and the destination is not recorded.
    if (e && class_head(e) == nullptr) {
      while (e->class_prev)
        e = e->class_prev;
      while (e && class_head(e) == nullptr)
        e = e->class_next;
      si.source_entry = e ? class_head(e) : nullptr;
    }
  }
}

// ---- Phase 8: destinations enter the table

namespace {
bool records_destination(insn_state &st, set_info &si) {
  rtx dest = set_dest(si.set_rtx);
  // With flag_float_store a value written to memory may be rounded and so differ from the register
  // it came from; the two must not be treated as equal. Inside a libcall block no destination is
  // recorded either.
  if ((flag_float_store && get_code(dest) == MEM && float_mode_p(get_mode(dest))) ||
      st.in_libcall_block || si.source_entry == nullptr)
    return false;
  // The register is narrower than the value stored. The extended bits have no place in it, so it
  // cannot stand for the extended source.
  if (get_code(dest) == SUBREG &&
      get_mode_size(get_mode(dest)) > get_mode_size(get_mode(subreg_reg(dest))) &&
      (get_code(si.source) == SIGN_EXTEND || get_code(si.source) == ZERO_EXTEND))
    return false;
  // A memory destination whose address uses a register this insn sets
  // would be recorded under the register's new value.
  if (get_code(si.inner_dest) == MEM)
    for (set_info &o : st.sets)
      if (o.set_rtx && get_code(o.inner_dest) == REG &&
          reg_overlap_mentioned_p(o.inner_dest, mem_address(si.inner_dest)))
        return false;
  return true;
}
} // namespace

// A store into a subreg as wide as its register (in words) also gives
// the register the low part of every value of the class.
void cse_run::record_subreg_register_value(rtx dest, entry *e) {
  machine_mode rm = get_mode(subreg_reg(dest));
  // The class is copied out first, because the insertions and merges below change classes and may
  // free entries during the walk.
  std::vector<entry *> members;
  for (entry *p = class_head(e); p; p = p->class_next)
    if (entry_valid_p(p))
      members.push_back(p);
  std::vector<rtx> values;
  std::vector<char> in_mem, in_struct;
  for (entry *p : members) {
    values.push_back(p->expression);
    in_mem.push_back(p->arg_in_memory);
    in_struct.push_back(p->arg_in_struct);
  }
  // The class being built from the low parts. The first recorded value starts it and the later
  // ones join it, by insertion or by merging the class they were already in.
  entry *running = nullptr;
  for (size_t k = 0; k < values.size(); k++) {
    rtx neu = gen_lowpart_if_possible(rm, values[k]);
    if (neu == nullptr)
      neu = gen_rtx(SUBREG, rm, values[k], 0);
    do_not_record = 0;
    unsigned h = hash_bucket(neu, rm);
    if (do_not_record)
      continue;
    entry *ne = lookup(neu, h, rm);
    if (ne == nullptr) {
      if (insert_regs(neu, running, 0)) {
        rehash_using_reg(neu);
        h = hash_bucket(neu, rm);
      }
      ne = insert(neu, running, h, rm);
      set_arg_in_memory(ne, in_mem[k]);
      ne->arg_in_struct = in_struct[k];
    } else if (running && class_head(ne) != class_head(running)) {
      merge_equiv_classes(running, ne);
      refresh(ne, neu, rm);
      // If the entry cannot be found again after the merge, running is left as it was and the next
      // value is taken.
      if (ne == nullptr)
        continue;
    }
    running = class_head(ne);
  }
}

void cse_run::enter_destinations(insn_state &st) {
  for (set_info &si : st.sets) {
    if (si.set_rtx == nullptr || !records_destination(st, si))
      continue;
    // The register inside a strict_low_part.
    rtx dest = set_dest(si.set_rtx);
    // The whole register is recorded, since enter_sources gave this set the class of the REG_EQUAL
    // value and not that of the partial source.
    if (get_code(dest) == STRICT_LOW_PART)
      dest = subreg_reg(xexp(dest, 0));
    // A register gets a new place among the quantities.
    if (get_code(dest) == REG || get_code(dest) == SUBREG) {
      // The last argument says that the register is being changed, unlike the calls with 0 for
      // registers that are only mentioned.
      if (insert_regs(dest, si.source_entry, 1)) {
        rehash_using_reg(dest);
        si.dest_hash = hash_bucket(dest, get_mode(dest));
      }
    }
    // The destination joins the source's class.
    entry *e = insert(dest, si.source_entry, si.dest_hash, get_mode(dest));
    rtx inner = si.inner_dest;
    // Read-only memory is entered without the in-memory mark, as no store can change it.
    set_arg_in_memory(e, get_code(inner) == MEM && !mem_readonly(inner));
    if (e->arg_in_memory)
      e->arg_in_struct = mem_in_aggregate(inner) || inner != set_dest(si.set_rtx);

    int word = units_per_word();
    // Both sizes must take the same number of words. With 4-byte words, SImode over a HImode
    // register gives 3/4 = 0 and 1/4 = 0 and qualifies; DImode over SImode gives 7/4 = 1 against 0
    // and does not.
    if (get_code(dest) == SUBREG && get_code(subreg_reg(dest)) == REG &&
        get_mode_size(get_mode(dest)) >= get_mode_size(get_mode(subreg_reg(dest))) &&
        (get_mode_size(get_mode(dest)) - 1) / word ==
            (get_mode_size(get_mode(subreg_reg(dest))) - 1) / word)
      record_subreg_register_value(dest, e);
  }
}

// ---- Phase 9: a copy into the canonical register is turned around

void cse_run::reverse_register_copy(insn_state &st) {
  rtx insn = st.insn;
  // The check of the neighbour's link confirms that the insn is still in the chain; phase 4 may
  // have deleted it.
  if (!(st.n_sets == 1 && st.sets[0].set_rtx && get_code(set_dest(st.sets[0].set_rtx)) == REG &&
        insn_previous(insn) && insn_next(insn_previous(insn)) == insn))
    return;
  rtx s = st.sets[0].set_rtx;
  rtx dest = set_dest(s), src = set_src(s);
  if (!(get_code(src) == REG && !is_hard(reg_number(src)) && reg_has_qty(reg_number(src)) &&
        qty(reg_qty[reg_number(src)]).first_reg == reg_number(dest)))
    return;
  rtx prev = prev_nonnote_insn(insn);
  if (!(prev && get_code(prev) == INSN && get_code(insn_pattern(prev)) == SET &&
        set_dest(insn_pattern(prev)) == src))
    return;
  // The three changes form one group. If only some of them took effect, one of the registers would
  // be set from the wrong value.
  validate_change(prev, &set_dest(insn_pattern(prev)), dest, 1);
  validate_change(insn, &set_dest(s), src, 1);
  validate_change(insn, &set_src(s), dest, 1);
  if (!apply_change_group())
    return;
  // REG_EQUIV claims the value for the register's whole life. The insn now sets another register,
  // for which just the weaker REG_EQUAL is known to hold.
  if (rtx n = find_reg_note(prev, REG_EQUIV, nullptr))
    put_reg_note_kind(n, REG_EQUAL);
  if (rtx n = find_reg_note(prev, REG_WAS_0, nullptr))
    remove_note(prev, n);
  // The note speaks of the canonical register's old value, so it moves to the insn that now sets
  // that register.
  if (rtx n = find_reg_note(insn, REG_WAS_0, nullptr)) {
    remove_note(insn, n);
    xexp(n, 1) = insn_reg_note_list(prev);
    insn_reg_note_list(prev) = n;
  }
  // The canonical register is now written one insn earlier, so a note that mentions it would be
  // read with the new value.
  if (rtx n = find_reg_note(insn, REG_EQUAL, nullptr))
    if (reg_mentioned_p(dest, xexp(n, 0)))
      remove_note(insn, n);
}

// ---- Phase 10: what holds on the fall-through side of a conditional jump

void cse_run::record_fall_through_equivalences(insn_state &st) {
  // Reset for each insn, so that at the end of a block it can only describe the last insn.
  // cse_around_loop relies on this.
  last_jump_equiv_class = nullptr;
  rtx x = st.x;
  if (get_code(st.insn) == JUMP_INSN && st.n_sets == 1 && get_code(x) == SET &&
      get_code(set_src(x)) == IF_THEN_ELSE)
    record_jump_equiv(st.insn, 0);
}

void cse_run::cse_insn(rtx insn, int in_libcall_block) {
  insn_state st;
  st.insn = insn;
  st.x = insn_pattern(insn);
  st.in_libcall_block = in_libcall_block;
  this_insn = insn;
  replacement_insn = nullptr;

  collect_sets(st);
  find_reg_equal_value(st);
  canonicalize_sets(st);
  // Sources are chosen for all sets before any destination is entered. The sets of one insn happen
  // at the same time, so each source must be read with the values from before the insn.
  for (int i = 0; i < st.n_sets; i++)
    choose_source(st, st.sets[i]);
  enter_reg_equal_value(st);
  enter_sources(st);
  invalidate_stores(st);
  enter_destinations(st);
  reverse_register_copy(st);
  record_fall_through_equivalences(st);
}

// Puts constants and canonical registers into the notes, and returns the expression that should
// replace x. object is the memory reference whose address is being rewritten, or null, and is what
// validate_change checks against.
rtx cse_run::cse_process_notes(rtx x, rtx object) {
  if (x == nullptr)
    return x;
  rtx_code code = get_code(x);
  switch (code) {
  case CONST_INT:
  case CONST:
  case SYMBOL_REF:
  case LABEL_REF:
  case CONST_DOUBLE:
  case PC:
  case CC0:
  case LO_SUM:
    return x;
  case MEM:
    xexp(x, 0) = cse_process_notes(xexp(x, 0), x);
    return x;
  case EXPR_LIST:
  case INSN_LIST:
    // The datum is rewritten for REG_EQUAL alone. Other notes make statements about one particular
    // register or insn, which a substitute would falsify.
    if (get_reg_note_kind(x) == REG_EQUAL)
      xexp(x, 0) = cse_process_notes(xexp(x, 0), nullptr);
    if (xexp(x, 1))
      xexp(x, 1) = cse_process_notes(xexp(x, 1), nullptr);
    return x;
  case SIGN_EXTEND:
  case ZERO_EXTEND: {
    rtx neu = cse_process_notes(xexp(x, 0), object);
    // A constant without a mode is refused under an extension: the operand's mode says from which
    // width to extend, and it would be lost.
    if (get_mode(neu) != VOIDmode)
      validate_change(object, &xexp(x, 0), neu, 0);
    return x;
  }
  case REG: {
    int r = reg_number(x);
    // A known constant is preferred over the canonical register. It is brought into the register's
    // mode first; when that fails the canonical register is used.
    if (reg_has_qty(r)) {
      rtx k = qty_const_of(reg_qty[r]);
      if (k && (constant_p(k) || get_code(k) == REG))
        if (rtx low = gen_lowpart_if_possible(get_mode(x), k))
          return low;
    }
    return canon_reg(x, nullptr);
  }
  default:
    break;
  }
  const char *fmt = get_rtx_format(code);
  for (int i = 0; i < get_rtx_length(code); i++)
    if (fmt[i] == 'e' && xexp(x, i))
      validate_change(object, &xexp(x, i), cse_process_notes(xexp(x, i), object), 0);
  return x;
}

// ---- The block driver -----------------------------------------------------------------------

enum branch_status { BRANCH_FOLLOWED = 0, BRANCH_NOT_FOLLOWED = 1, BRANCH_AROUND = 2 };

// One conditional jump on the path through an extended block and what was done with it. A null
// branch_insn ends the path.
struct branch_step {
  rtx branch_insn;
  branch_status status;
};

// Bounds the number of variants of one block. New jumps are added while path_entry is below 9,
// which leaves the tenth slot for the terminator.
constexpr int max_path = 10;

// What cse_end_of_basic_block finds about a block. path_length and path are also its input: they
// carry the variant just processed, from which the next one is derived.
struct cse_block_range {
  int first_cuid;
  int last_cuid;
  int set_count;
  rtx end_insn;
  int path_length;
  branch_step path[max_path];
};

int cse_run::cuid_of(rtx insn) {
  // Insns emitted after begin_function have a uid above max_uid and no place in the table, so they
  // get 0.
  int uid = insn_uid(insn);
  return uid <= max_uid ? uid_cuid[uid] : 0;
}

namespace {
bool real_insn_p(rtx x) {
  rtx_code c = get_code(x);
  return c == INSN || c == JUMP_INSN || c == CALL_INSN;
}
} // namespace

// Whether q is p or comes after it with no label between, walking forward
// from p and back from q in step: the walks end at the nearer label, so the
// jumps of a long block whose labels lie beyond it do not each walk to its
// end.
bool follows_without_label(rtx p, rtx q) {
  rtx ahead = p, back = q;
  for (;;) {
    if (ahead == q)
      return true;
    ahead = insn_next(ahead);
    if (ahead == nullptr || (ahead != q && get_code(ahead) == CODE_LABEL))
      return false;
    back = insn_previous(back);
    if (back == p)
      return true;
    if (back == nullptr || get_code(back) == CODE_LABEL)
      return false;
  }
}

void cse_run::cse_end_of_basic_block(rtx insn, cse_block_range &data, int follow_jumps,
                                     int after_loop, int skip_blocks) {
  rtx p = insn;
  int low = cuid_of(insn), high = low;
  rtx next = real_insn_p(insn) ? insn : next_real_insn(insn);
  int nsets = 0;
  int path_size = data.path_length;
  // Picks the next variant as in counting down: trailing jumps already not followed are dropped,
  // and the last one taken becomes not followed. [taken, taken] gives [taken, not], then [not].
  // Further jumps may be added behind that prefix during the walk.
  while (path_size > 0) {
    if (data.path[path_size - 1].status != BRANCH_NOT_FOLLOWED) {
      data.path[path_size - 1].status = BRANCH_NOT_FOLLOWED;
      break;
    }
    path_size--;
  }
  int path_entry = 0;
  while (p) {
    // A block whose start this run deleted (as unreachable after a jump it
    // made unconditional) is walked through the deleted elements' links:
    // they hold no sets and no jump to follow, or the path through a
    // deleted jump would be offered again for ever.
    if (insn_deleted(p)) {
      p = insn_next(p);
      continue;
    }
    if (get_code(p) == CODE_LABEL)
      break;
    if (get_code(p) == NOTE && ((note_line_or_kind(p) == NOTE_INSN_LOOP_END && !after_loop) ||
                                note_line_or_kind(p) == NOTE_INSN_SETJMP))
      break;
    if (get_code(p) != NOTE) {
      // Each element of a PARALLEL counts, clobbers included, so the number is an upper estimate.
      // The callers double it to size the quantity table.
      if (real_insn_p(p) && get_code(insn_pattern(p)) == PARALLEL)
        nsets += xveclen(insn_pattern(p), 0);
      else
        nsets += 1;
    }
    if (insn_uid(p) <= max_uid) {
      int c = uid_cuid[insn_uid(p)];
      if (c < low)
        low = c;
      if (c > high)
        high = c;
    }
    // The previous variant's run may have found a jump of the path to be a
    // no-op and turned it into a note: the path ends before it.
    if (path_entry < path_size && data.path[path_entry].branch_insn == p &&
        (get_code(p) != JUMP_INSN || insn_deleted(p)))
      path_size = path_entry;
    // The prefix kept from the last variant is replayed. For a jump taken, p moves to its label,
    // and the step at the end of the loop goes past the label so that it does not end the block.
    if (path_entry < path_size && data.path[path_entry].branch_insn == p) {
      if (data.path[path_entry].status != BRANCH_NOT_FOLLOWED)
        p = insn_jump_target_label(p);
      // A label used once is reached by this jump and perhaps by falling into it, so what is known
      // at the jump can be carried to it. Labels with more uses merge in unknown values.
      path_entry++;
    } else if ((follow_jumps || skip_blocks) && path_entry < max_path - 1 &&
               get_code(p) == JUMP_INSN && get_code(insn_pattern(p)) == SET &&
               get_code(set_src(insn_pattern(p))) == IF_THEN_ELSE && insn_jump_target_label(p) &&
               code_label_use_count(insn_jump_target_label(p)) == 1 &&
               insn_next(insn_jump_target_label(p))) {
      rtx label = insn_jump_target_label(p);
      rtx q = insn_previous(label);
      while (q && ((get_code(q) == NOTE && note_line_or_kind(q) != NOTE_INSN_LOOP_END &&
                    note_line_or_kind(q) != NOTE_INSN_SETJMP) ||
                   (get_code(q) == CODE_LABEL && code_label_use_count(q) == 0)))
        q = insn_previous(q);
      // A barrier before the label means the code there is reached by the jump alone, and the path
      // may follow it. Otherwise the label ends a stretch that is jumped around, and the path may
      // go on after it once that stretch's stores are forgotten.
      bool follow = follow_jumps && q && get_code(q) == BARRIER;
      bool around = !follow && skip_blocks && q && get_code(q) != CODE_LABEL;
      if (follow || around) {
        if (next_real_insn(q) == next) {
          // A jump back to the block's start: not followed.
        } else {
          bool in_path = false;
          for (int i = 0; i < path_entry; i++)
            if (data.path[i].branch_insn == p)
              in_path = true;
          // Meeting a jump already on the path means the walk has gone round a cycle, so the block
          // ends here.
          if (in_path)
            break;
          bool ok = !around || follows_without_label(p, q);
          if (ok) {
            data.path[path_entry].branch_insn = p;
            data.path[path_entry].status = follow ? BRANCH_FOLLOWED : BRANCH_AROUND;
            path_entry++;
            path_size = path_entry;
            p = label;
            // The mark makes run pass over a block that starts at this insn. cse_basic_block takes
            // it off when it processes the insn, and run clears any left at the end.
            if (insn_next(p))
              put_mode(insn_next(p), QImode);
          }
        }
      }
    }
    p = insn_next(p);
  }
  data.first_cuid = low;
  data.last_cuid = high;
  data.set_count = nsets;
  data.end_insn = p;
  int i = 0;
  // If no jump of the path is taken, this is the last variant: path_length becomes 0 and the path
  // is emptied. run then processes the plain block and moves on.
  while (i < path_entry && data.path[i].status == BRANCH_NOT_FOLLOWED)
    i++;
  data.path_length = i == path_entry ? 0 : path_entry;
  data.path[i == path_entry ? 0 : path_entry].branch_insn = nullptr;
}

void cse_run::invalidate_skipped_set(rtx dest, rtx set) {
  // Clobbers are left to invalidate_from_clobbers, which the caller runs on the whole pattern
  // afterwards.
  if (get_code(set) == CLOBBER || dest == pc_rtx)
    return;
  if (get_code(dest) == MEM) {
    note_mem_written(dest, skipped_writes_memory);
    // A write to nonscalar memory may cover any address, so it is treated as a write to all
    // memory.
    if (skipped_writes_memory.nonscalar_mem)
      skipped_writes_memory.all_mem = 1;
  }
  rtx_code c = get_code(dest);
  if (c == REG || c == SUBREG ||
      (c == MEM && !skipped_writes_memory.all_mem && !cse_rtx_addr_varies_p(dest)))
    invalidate(dest, VOIDmode);
}

void cse_run::invalidate_skipped_block(rtx start) {
  // Forgets whatever the jumped-around insns may store, since it is unknown at the label whether
  // they ran. The walk ends at the next label, which the path check made the jump's own target.
  for (rtx insn = start; insn && get_code(insn) != CODE_LABEL; insn = insn_next(insn)) {
    if (!real_insn_p(insn))
      continue;
    skipped_writes_memory = summary_init;
    if (get_code(insn) == CALL_INSN) {
      invalidate_for_call();
      skipped_writes_memory = summary_everything;
    }
    note_stores(
        insn_pattern(insn),
        [](rtx dest, rtx set, void *run) {
          static_cast<cse_run *>(run)->invalidate_skipped_set(dest, set);
        },
        this);
    invalidate_from_clobbers(skipped_writes_memory, insn_pattern(insn));
  }
}

void cse_run::cse_check_loop_start(rtx dest, rtx) {
  if (cse_check_loop_start_value == nullptr || dest == pc_rtx || dest == cc0_rtx)
    return;
  // The value serves as a flag: null after the scan means that something it depends on was stored.
  // A store to memory counts against a value in memory without comparing addresses.
  if ((get_code(dest) == MEM && get_code(cse_check_loop_start_value) == MEM) ||
      reg_overlap_mentioned_p(dest, cse_check_loop_start_value))
    cse_check_loop_start_value = nullptr;
}

// Example: r80 = [a] stands before the loop, the loop begins with r81 = [a], and at its end r82
// holds [a]. The insn becomes r81 = r82, and r82 = r80 is put before the loop so that the first
// round finds the value too.
void cse_run::cse_set_around_loop(rtx x, rtx insn, rtx loop_start) {
  mem_write_summary w = summary_init;
  if (get_code(x) == SET && set_dest(x) != pc_rtx && set_dest(x) != cc0_rtx &&
      get_code(set_src(x)) != REG) {
    rtx src = set_src(x);
    machine_mode mode = get_mode(set_dest(x));
    entry *found = lookup(src, safe_hash(src, mode) % table_size, mode);
    std::vector<entry *> &candidates = loop_exit_candidates_buffer;
    loop_exit_reg_candidates(found, candidates);
    for (entry *e : candidates) {
      rtx r = e->expression;
      // The register must be one that reg_loop_exit_test accepts, and strictly cheaper than the
      // source; otherwise the exchange gains nothing.
      if (get_code(r) != REG || !reg_loop_exit_test(r) || entry_cost(r) >= entry_cost(src))
        continue;
      rtx p = insn_previous(loop_start);
      // Searches back for an insn that computes the same source into a register of the same mode.
      // A call or a label ends the search, as the value could not be followed past it.
      for (; p && get_code(p) != CALL_INSN && get_code(p) != CODE_LABEL; p = insn_previous(p)) {
        if (get_code(p) == NOTE || get_code(p) == BARRIER)
          continue;
        rtx ps = single_set(p);
        if (ps && get_code(set_dest(ps)) == REG && get_mode(set_dest(ps)) == e->mode &&
            rtx_equal_p(set_src(ps), src))
          break;
      }
      if (p && get_code(p) != CALL_INSN && get_code(p) != CODE_LABEL) {
        cse_check_loop_start_value = src;
        // From that insn to the loop start nothing may store into the source's operands, or the
        // register set there would no longer equal the source when the loop is entered. The insn
        // itself is included, as in r80 = r80 + 1.
        for (rtx q = p; q != loop_start; q = insn_next(q))
          if (real_insn_p(q))
            note_stores(
                insn_pattern(q),
                [](rtx dest, rtx set, void *run) {
                  static_cast<cse_run *>(run)->cse_check_loop_start(dest, set);
                },
                this);
        // The move is emitted only after the loop insn has accepted the register, so a refusal
        // leaves no stray move behind.
        if (cse_check_loop_start_value && validate_change(insn, &set_src(x), r, 0))
          emit_insn_after(gen_move_insn(r, set_dest(single_set(p))), p);
        break;
      }
    }
  }
  // Whether or not the source was replaced, the destination changes here, so the table forgets it
  // before the next insn of the loop is looked at.
  note_mem_written(set_dest(x), w);
  if (w.any_mem)
    invalidate_memory(w);
  invalidate_dest(set_dest(x), w);
}

void cse_run::cse_around_loop(rtx loop_start) {
  rtx insn = insn_previous(loop_start);
  // Steps over line-number notes, whose kind is not negative, to check that the label directly
  // follows the note that begins the loop. Otherwise the jump is not treated as a loop's
  // back-edge.
  while (insn && get_code(insn) == NOTE && note_line_or_kind(insn) >= 0)
    insn = insn_previous(insn);
  if (insn == nullptr || get_code(insn) != NOTE || note_line_or_kind(insn) != NOTE_INSN_LOOP_BEG)
    return;
  if (last_jump_equiv_class) {
    std::vector<rtx> members;
    // These equivalences hold when the final jump falls through, but the loop start is reached by
    // taking it. The expressions are copied first because invalidating one can free entries of the
    // class.
    for (entry *p = class_head(last_jump_equiv_class); p; p = p->class_next)
      members.push_back(p->expression);
    for (rtx m : members) {
      rtx_code c = get_code(m);
      if (c == MEM || c == REG || (c == SUBREG && get_code(subreg_reg(m)) == REG))
        invalidate(m, VOIDmode);
      else if (c == STRICT_LOW_PART || c == ZERO_EXTRACT)
        invalidate(xexp(m, 0), get_mode(m));
    }
  }
  for (insn = insn_next(loop_start);
       insn && get_code(insn) != CALL_INSN && get_code(insn) != CODE_LABEL &&
       !(get_code(insn) == NOTE && note_line_or_kind(insn) == NOTE_INSN_LOOP_END);
       insn = insn_next(insn)) {
    if (!real_insn_p(insn))
      continue;
    rtx pat = insn_pattern(insn);
    if (get_code(pat) == SET || get_code(pat) == CLOBBER)
      cse_set_around_loop(pat, insn, loop_start);
    else if (get_code(pat) == PARALLEL)
      for (int i = xveclen(pat, 0) - 1; i >= 0; i--) {
        rtx y = xvecexp(pat, 0, i);
        if (get_code(y) == SET || get_code(y) == CLOBBER)
          cse_set_around_loop(y, insn, loop_start);
      }
  }
}

rtx cse_run::cse_basic_block(rtx from, rtx to, branch_step *path, int around_loop) {
  begin_block();
  rtx_code to_code = to ? get_code(to) : UNKNOWN;
  // An extra use keeps the end label from being deleted while insns of the block that jump to it
  // are removed. Every way out of the loop has to take this use back or find the label deleted.
  if (to && to_code == CODE_LABEL)
    code_label_use_count(to)++;
  int in_libcall = 0;
  int to_usage = 0;
  int step = 0;
  rtx result = nullptr;
  bool done = false;

  for (rtx insn = from; insn != to && insn;) {
    rtx next = insn_next(insn);
    if (insn_deleted(insn)) {
      insn = next;
      continue;
    }
    if (path[step].branch_insn == insn) {
      branch_status st = path[step].status;
      step++;
      if (st != BRANCH_NOT_FOLLOWED) {
        // A followed jump teaches that its condition held; a jump around teaches nothing and costs
        // whatever the skipped insns store.
        if (st == BRANCH_FOLLOWED)
          record_jump_equiv(insn, 1);
        else
          invalidate_skipped_block(insn_next(insn));
        insn = insn_next(insn_jump_target_label(insn));
        continue;
      }
    }
    if (get_mode(insn) == QImode)
      put_mode(insn, VOIDmode);
    if (real_insn_p(insn)) {
      insn_reg_note_list(insn) = cse_process_notes(insn_reg_note_list(insn), nullptr);
      // The flag is on from the first insn of the libcall up to the one before the last. The insn
      // with REG_RETVAL is processed with it off, so the final result is recorded.
      if (find_reg_note(insn, REG_LIBCALL, nullptr))
        in_libcall = 1;
      else if (find_reg_note(insn, REG_RETVAL, nullptr))
        in_libcall = 0;
      cse_insn(insn, in_libcall);
      if (replacement_insn) {
        insn = replacement_insn;
        replacement_insn = nullptr;
      }
      // Read again, because processing the insn may have deleted the ones that followed it.
      next = insn_next(insn);
    }
    if (get_code(insn) == JUMP_INSN && simplejump_p(insn)) {
      if (to == nullptr) {
        done = true;
        result = nullptr;
        break;
      }
      // This jump itself uses the label. Below, a count of 1 then still means that nothing else
      // jumps there.
      if (insn_jump_target_label(insn) == to)
        to_usage = 1;
      if (insn_deleted(to) || get_code(to) != to_code)
        break;
      // What lies between the jump and the block's end is unreachable, so processing goes on as if
      // the insn before the end had just been done.
      insn = insn_previous(to);
      next = to;
    }
    if (to && get_code(to) == CODE_LABEL && insn_next(insn) == to) {
      code_label_use_count(to)--;
      // Without the protecting use, no jump other than possibly this block's own reaches the
      // label. Values known here are still known after it, and the block can be extended past it.
      if (code_label_use_count(to) == to_usage) {
        rtx label = to;
        next = insn_next(label);
        if (code_label_use_count(label) == 0)
          delete_insn(label);
        if (next == nullptr) {
          done = true;
          result = nullptr;
          to = nullptr;
          break;
        }
        rtx p = insn_previous(label);
        while (p && get_code(p) == NOTE)
          p = insn_previous(p);
        // Behind a barrier the next code is not reached by falling through, so nothing known here
        // applies and a new block starts there.
        if (p && get_code(p) == BARRIER) {
          done = true;
          result = next;
          to = nullptr;
          break;
        }
        cse_block_range val{};
        cse_end_of_basic_block(next, val, 0, 0, 0);
        // The extension needs up to two quantities per set. With max_qty at max_reg + 500 and 450
        // used, 20 more sets need 40 and fit; 30 need 60, and the block ends instead.
        if (val.set_count * 2 + next_qty > max_qty) {
          to = label;
          // The label is no longer protected.
          done = true;
          result = next;
          to = nullptr;
          break;
        }
        cse_basic_block_start = val.first_cuid;
        cse_basic_block_end = val.last_cuid;
        to = val.end_insn;
        to_code = to ? get_code(to) : UNKNOWN;
        if (to && to_code == CODE_LABEL)
          code_label_use_count(to)++;
        to_usage = 0;
      } else {
        // Undone: the label stays and ends the block.
        code_label_use_count(to)++;
      }
    }
    insn = next;
  }

  if (next_qty > max_qty)
    internal_error("cse_basic_block: unexpected next_qty > max_qty");

  if (!done) {
    // The protecting use is taken back only if the end is still the label it was counted on.
    if (to && to_code == CODE_LABEL && !insn_deleted(to) && get_code(to) == CODE_LABEL)
      code_label_use_count(to)--;
    // The loop is entered only when its label has one use, the back-edge itself. Jumps altered in
    // this block rule it out when longer paths are in use, because run then processes the block
    // again.
    if ((cse_jumps_altered == 0 || (!flag_cse_follow_jumps && !flag_cse_skip_blocks)) &&
        around_loop && to && get_code(to) == NOTE && note_line_or_kind(to) == NOTE_INSN_LOOP_END &&
        insn_previous(to) && get_code(insn_previous(to)) == JUMP_INSN &&
        insn_jump_target_label(insn_previous(to)) &&
        code_label_use_count(insn_jump_target_label(insn_previous(to))) == 1)
      cse_around_loop(insn_jump_target_label(insn_previous(to)));
    result = to ? insn_next(to) : nullptr;
  }
  qty_live = false;
  return result;
}

void cse_run::begin_function(rtx f, int nregs) {
  max_reg = nregs;
  reg_qty.resize(static_cast<size_t>(nregs));
  reg_next_eqv.assign(static_cast<size_t>(nregs), -1);
  reg_prev_eqv.assign(static_cast<size_t>(nregs), -1);
  reg_tick.assign(static_cast<size_t>(nregs), 0);
  reg_in_table.assign(static_cast<size_t>(nregs), -1);
  // A register starts with its own number as its quantity. The quantity table is sized from
  // max_reg up, so these starting numbers lie below its range.
  for (int r = 0; r < nregs; r++)
    reg_qty[r] = r;
  forget_changed_regs(nregs);
  memory_extend_rtx = gen_rtx(ZERO_EXTEND, VOIDmode, nullptr);
  reset_table();
  max_uid = get_max_uid();
  uid_cuid.assign(static_cast<size_t>(max_uid) + 1, 0);
  int i = 0;
  for (rtx insn = f; insn; insn = insn_next(insn)) {
    // Line-number notes take the number of the insn before them, so their presence does not change
    // the cuid ranges and debugging output does not change the code.
    if (!(get_code(insn) == NOTE && note_line_or_kind(insn) >= 0))
      i++;
    if (insn_uid(insn) <= max_uid)
      uid_cuid[insn_uid(insn)] = i;
  }
  clear_hard_reg_set(regs_invalidated_by_call);
  // The stack and frame pointers survive a call even if they are listed as call-used, as do a
  // fixed argument pointer and the PIC register. Global registers are always added, since the
  // called function may set them.
  for (int r = 0; r < hard_register_count; r++)
    if ((call_used_regs[r] && r != stack_pointer_regnum && r != frame_pointer_regnum &&
         !(r == arg_pointer_regnum && fixed_regs[r]) &&
         !(r == pic_offset_table_regnum && flag_pic)) ||
        global_regs[r])
      set_hard_reg_bit(regs_invalidated_by_call, r);
}

void cse_run::begin_block() {
  // A quantity is made whole when it is made (make_new_qty), so the table
  // only grows: clearing all of it for each block cost a pass over the
  // table per block, however few quantities the block made.
  size_t needed = static_cast<size_t>(max_qty - max_reg);
  if (qty_table.size() < needed)
    qty_table.resize(needed);
  qty_live = true;
  new_basic_block();
}

} // namespace cse

using namespace cse;

int cse_main(rtx f, int nregs, int after_loop, FILE *file) {
  cse_run run;
  return run.run(f, nregs, after_loop, file);
}

// Returns nonzero when jumps were altered or a label reference was recorded. One pass over the
// insns; each starting insn is processed once per path variant before the walk moves on.
int cse_run::run(rtx f, int nregs, int after_loop, FILE *file) {
  cse_jumps_altered = 0;
  recorded_label_ref = 0;
  constant_pool_entries_cost = 0;
  cse_block_range val{};
  init_recog();

  begin_function(f, nregs);

  rtx insn = f;
  int repeats = 0;
  while (insn) {
    cse_end_of_basic_block(insn, val, flag_cse_follow_jumps, after_loop, flag_cse_skip_blocks);
    // The block has nothing to do or carries the mark of a followed jump's target. The path is
    // emptied, so that the next block does not start from this one's variant.
    if (val.set_count == 0 || get_mode(insn) == QImode) {
      put_mode(insn, VOIDmode);
      insn = val.end_insn ? insn_next(val.end_insn) : nullptr;
      val.path_length = 0;
      continue;
    }
    cse_basic_block_start = val.first_cuid;
    cse_basic_block_end = val.last_cuid;
    if (file)
      std::fprintf(file, ";; Processing block from %d to %d, %d sets.\n", insn_uid(insn),
                   val.end_insn ? insn_uid(val.end_insn) : 0, val.set_count);
    // Two quantities per set, but at least 500, which leaves room for cse_basic_block to extend
    // the block. 40 sets give 500, 300 sets give 600.
    max_qty = max_reg + (val.set_count * 2 > 500 ? val.set_count * 2 : 500);
    // More variants of this block remain, so insn does not advance; the next round derives the
    // following path from val.
    if (val.path_length > 0) {
      cse_basic_block(insn, val.end_insn, val.path, 0);
      continue;
    }
    // Cleared so that the test below sees only what this block changed, then joined with the
    // earlier value for the final result.
    int saved = cse_jumps_altered;
    cse_jumps_altered = 0;
    rtx next = cse_basic_block(insn, val.end_insn, val.path, !after_loop);
    // A jump made unconditional may open the block further; each run
    // removes a conditional jump, so the repetition is bounded.
    if (cse_jumps_altered == 0 || (!flag_cse_follow_jumps && !flag_cse_skip_blocks) ||
        ++repeats > 100 || insn_deleted(insn)) {
      insn = next;
      repeats = 0;
    }
    cse_jumps_altered |= saved;
  }
  // Marks of followed jumps' targets that no block cleared.
  for (rtx p = f; p; p = insn_next(p))
    if (get_mode(p) == QImode)
      put_mode(p, VOIDmode);
  return cse_jumps_altered || recorded_label_ref;
}

// ---- Dead insns
// ----------------------------------------------------------------------------------

namespace {

// Adds incr for each register use inside x; -1 undoes an earlier count of the same insn. dest is a
// register whose uses do not count, so r70 = r70 + 1 alone leaves counts[70] at 0 and can be found
// dead.
void count_reg_usage(rtx x, std::vector<int> &counts, rtx dest, int incr) {
  if (x == nullptr)
    return;
  rtx_code code = get_code(x);
  switch (code) {
  case REG:
    if (x != dest)
      counts[reg_number(x)] += incr;
    return;
  case PC:
  case CC0:
  case CONST:
  case CONST_INT:
  case CONST_DOUBLE:
  case SYMBOL_REF:
  case LABEL_REF:
  case CLOBBER:
    return;
  case SET:
    // Setting a register is not a use of it, but a memory or partial destination reads the
    // registers it mentions.
    if (get_code(set_dest(x)) != REG)
      count_reg_usage(set_dest(x), counts, nullptr, incr);
    // A source with side effects must stay, so its use of the destination register counts as a
    // real one.
    count_reg_usage(set_src(x), counts, side_effects_p(set_src(x)) ? nullptr : set_dest(x), incr);
    return;
  case CALL_INSN:
    count_reg_usage(insn_call_usage_list(x), counts, nullptr, incr);
    [[fallthrough]];
  case INSN:
  case JUMP_INSN:
    count_reg_usage(insn_pattern(x), counts, nullptr, incr);
    count_reg_usage(insn_reg_note_list(x), counts, nullptr, incr);
    return;
  case EXPR_LIST:
  case INSN_LIST:
    // Of the notes, REG_EQUAL values and a call's USE entries count as uses; the list is then
    // followed through its second operand.
    if (get_reg_note_kind(x) == REG_EQUAL ||
        (code == EXPR_LIST && xexp(x, 0) && get_code(xexp(x, 0)) == USE))
      count_reg_usage(xexp(x, 0), counts, nullptr, incr);
    count_reg_usage(xexp(x, 1), counts, nullptr, incr);
    return;
  default:
    break;
  }
  const char *fmt = get_rtx_format(code);
  for (int i = get_rtx_length(code) - 1; i >= 0; i--) {
    if (fmt[i] == 'e')
      count_reg_usage(xexp(x, i), counts, dest, incr);
    else if (fmt[i] == 'E' && xvec(x, i))
      for (int j = xveclen(x, i) - 1; j >= 0; j--)
        count_reg_usage(xvecexp(x, i, j), counts, dest, incr);
  }
}

bool dead_set_p(rtx set, const std::vector<int> &counts) {
  rtx dest = set_dest(set);
  if (get_code(dest) != REG)
    return false;
  // A register copied to itself is dead whatever its number. Any other dead set needs a pseudo
  // with no counted use, because hard registers can be used in ways the counts do not show.
  if (set_src(set) == dest)
    return true;
  return reg_number(dest) >= first_pseudo_register && counts[reg_number(dest)] == 0 &&
         !side_effects_p(set_src(set));
}

} // namespace

void delete_dead_from_cse(rtx insns, int nreg) {
  std::vector<int> counts(static_cast<size_t>(nreg), 0);
  for (rtx insn = real_insn_p(insns) ? insns : next_real_insn(insns); insn;
       insn = next_real_insn(insn))
    count_reg_usage(insn, counts, nullptr, 1);

  int in_libcall = 0;
  rtx last = get_last_insn();
  rtx prev;
  // Going backwards lets one deletion expose the next. With r70 = a and r71 = r70 + 1, r71 unused,
  // the second goes first, counts[70] falls from 1 to 0, and then the first goes too.
  for (rtx insn = last && real_insn_p(last) ? last : prev_real_insn(last); insn; insn = prev) {
    prev = prev_real_insn(insn);
    // In this direction a libcall is entered at its REG_RETVAL insn and left after its REG_LIBCALL
    // insn. The flag is cleared at the bottom of the loop, so the whole sequence is kept, both
    // ends included.
    if (find_reg_note(insn, REG_RETVAL, nullptr))
      in_libcall = 1;
    bool live = true;
    if (!in_libcall) {
      rtx pat = insn_pattern(insn);
      if (get_code(insn) == INSN && get_code(pat) == SET)
        live = !dead_set_p(pat, counts);
      else if (get_code(insn) == INSN && get_code(pat) == PARALLEL) {
        // A PARALLEL is deleted only if it has at least one set, all its sets are dead, and its
        // other elements are clobbers or uses.
        live = false;
        bool any_set = false;
        for (int i = xveclen(pat, 0) - 1; i >= 0; i--) {
          rtx e = xvecexp(pat, 0, i);
          if (get_code(e) == SET) {
            any_set = true;
            if (!dead_set_p(e, counts)) {
              live = true;
              break;
            }
          } else if (get_code(e) != CLOBBER && get_code(e) != USE) {
            live = true;
            break;
          }
        }
        if (!any_set)
          live = true;
      }
    }
    if (!live) {
      // The uses must be subtracted before the insn goes, with the same routine that added them,
      // so that the counts stay exact.
      count_reg_usage(insn, counts, nullptr, -1);
      delete_insn(insn);
    }
    if (find_reg_note(insn, REG_LIBCALL, nullptr))
      in_libcall = 0;
  }
}
