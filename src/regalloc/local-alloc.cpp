// Step "lreg": requires unshared, life; leaves nothing (driver/passes.def).
// Local register allocation.  First the equivalence pass: pseudos set once
// to a constant or to a memory location that does not change over their life
// get REG_EQUIV notes, register copies are rewritten so that the two
// registers can share a hard register, and a pseudo set once and used once
// in another block is replaced by its value.  Then each basic block is
// scanned: every pseudo that lives in that block only and dies once becomes
// a quantity (one value in one hard register over a stretch of the block),
// copies tie registers into one quantity, and the quantities are given free
// hard registers in priority order.

#include "regalloc/local-alloc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "combine/combine.h"
#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "expand/function.h"
#include "regalloc/flow.h"
#include "regalloc/regclass.h"
#include "regalloc/reload.h"
#include "rtl/alias.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/insn-data.h"
#include "target/recog.h"
#include "target/target-facts.h"
#include "tree/storage.h"

// The first scratch_index entries of scratch_list and scratch_block are filled in parallel: a
// scratch operand that block_alloc turned into a hard register, and the block it is in.
// scratch_list_length is the capacity of both arrays, so scratch_index must stay at or below it.
rtx *scratch_list;
int *scratch_block;
int scratch_list_length;
int scratch_index;

// Converting an out-of-range double to int is undefined, so the value is clamped first. A quantity
// with one reference and zero length gives 0/0 in qty_priority, a NaN that becomes 0; a positive
// weight over zero length gives infinity, which becomes INT32_MAX.
int priority_to_int(double value) {
  if (std::isnan(value))
    return 0;
  if (value >= 2147483647.0)
    return INT32_MAX;
  if (value <= -2147483648.0)
    return INT32_MIN;
  return static_cast<int>(value);
}

// Nulls the pointers after freeing, so a second call does nothing: it runs both as the reset
// function registered below and at the start of local_alloc.
void free_scratch_list() {
  std::free(scratch_list);
  std::free(scratch_block);
  scratch_list = nullptr;
  scratch_block = nullptr;
  scratch_list_length = 0;
  scratch_index = 0;
}

namespace {

state_reset_registration reset_scratch_list(state_scope::function, free_scratch_list,
                                            "local allocation");

bool real_insn_p(rtx x) {
  return x->code == INSN || x->code == JUMP_INSN || x->code == CALL_INSN;
}

bool loop_note_p(rtx x) {
  return x->code == NOTE &&
         (note_line_or_kind(x) == NOTE_INSN_LOOP_BEG || note_line_or_kind(x) == NOTE_INSN_LOOP_END);
}

// Rounds up to whole words: with 4-byte words a 6-byte mode takes (6 + 3) / 4 = 2.
int words_of(machine_mode mode) {
  int w = units_per_word();
  return (get_mode_size(mode) + w - 1) / w;
}

// ---- Register equivalences and copy elimination ------------------------------------

int loop_depth;
// Carries the memory reference and the verdict between validate_equiv_mem and its note_stores
// callback, whose parameters have no room for them.
rtx equiv_mem;
int equiv_mem_modified;

// Called for each store of an insn. It raises the flag for a write to a register used in
// equiv_mem, which changes the address, or for a write to memory that may overlap it. It never
// lowers the flag, so several stores in one insn add up.
void validate_equiv_mem_from_store(rtx dest, rtx) {
  if ((dest->code == REG && reg_overlap_mentioned_p(dest, equiv_mem)) ||
      (dest->code == MEM && true_dependence(dest, equiv_mem)))
    equiv_mem_modified = 1;
}

// 1 when memref keeps its value from insn start until reg dies.
int validate_equiv_mem(rtx start, rtx reg, rtx memref) {
  equiv_mem = memref;
  equiv_mem_modified = 0;
  // A reference whose evaluation has side effects cannot be repeated or dropped, so it is refused
  // before the walk.
  if (side_effects_p(memref))
    return 0;
  for (rtx insn = start; insn && !equiv_mem_modified; insn = insn_next(insn)) {
    if (!real_insn_p(insn))
      continue;
    // The death is looked for before the insn's own stores are examined: an insn reads its inputs
    // before it writes, so a store in the very insn where reg dies does no harm.
    if (find_regno_note(insn, REG_DEAD, reg_number(reg)))
      return 1;
    // A call may write any memory, unless the reference is read-only or the call is marked const.
    if (insn->code == CALL_INSN && !mem_readonly(memref) && !call_const(insn))
      return 0;
    note_stores(insn_pattern(insn), validate_equiv_mem_from_store);
    // The address must also stay computable. A register in it that is incremented or dies here
    // would leave the equivalence pointing at a lost address.
    for (rtx note = insn_reg_note_list(insn); note; note = xexp(note, 1)) {
      reg_note_kind kind = get_reg_note_kind(note);
      if ((kind == REG_INC || kind == REG_DEAD) && xexp(note, 0)->code == REG &&
          reg_overlap_mentioned_p(xexp(note, 0), memref))
        return 0;
    }
  }
  // Reached when a store broke the equivalence, or when the insns ran out before a death note for
  // reg was found; both count as failure.
  return 0;
}

// 1 when x may read memref.
bool memref_referenced_p(rtx memref, rtx x) {
  // Registers and constants read no memory. For a MEM that does not conflict itself, the walk goes
  // on into its address, which may hold another MEM.
  switch (x->code) {
  case REG:
  case CONST_INT:
  case CONST_DOUBLE:
  case CONST:
  case PC:
  case LABEL_REF:
  case SYMBOL_REF:
  case CC0:
  case HIGH:
  case LO_SUM:
    return 0;
  case MEM:
    if (true_dependence(memref, x))
      return 1;
    break;
  // Storing to a MEM does not read it, so only the address of the destination is searched; any
  // other kind of destination is searched whole.
  case SET: {
    rtx dest = set_dest(x);
    if (dest->code == MEM) {
      if (memref_referenced_p(memref, mem_address(dest)))
        return 1;
    } else if (memref_referenced_p(memref, dest)) {
      return 1;
    }
    return memref_referenced_p(memref, set_src(x));
  }
  default:
    break;
  }
  const char *fmt = get_rtx_format(x->code);
  for (int i = get_rtx_length(x->code) - 1; i >= 0; i--) {
    if (fmt[i] == 'e') {
      if (xexp(x, i) && memref_referenced_p(memref, xexp(x, i)))
        return 1;
    } else if (fmt[i] == 'E' && xvec(x, i)) {
      for (int j = xveclen(x, i) - 1; j >= 0; j--)
        if (memref_referenced_p(memref, xvecexp(x, i, j)))
          return 1;
    }
  }
  return 0;
}

// 1 when an insn after start, up to and including end, may read memref.
bool memref_used_between_p(rtx memref, rtx start, rtx end) {
  // The insn start itself is skipped, while end is tested before the loop stops.
  for (rtx insn = insn_next(start); insn; insn = insn_next(insn)) {
    if (real_insn_p(insn) && memref_referenced_p(memref, insn_pattern(insn)))
      return 1;
    if (insn == end)
      break;
  }
  return 0;
}

bool pseudo_p(rtx x) {
  return x->code == REG && reg_number(x) >= first_pseudo_register;
}

// A copy of src into dest where src lives on: makes src die at the copy and
// dest stand for it in the insns up to src's death.
void optimize_reg_copy_1(rtx insn, rtx dest, rtx src) {
  int sregno = reg_number(src);
  int dregno = reg_number(dest);
  // The stack pointer is left out on both sides, since its uses cannot be handed to another
  // register.
  if (sregno == dregno || sregno == stack_pointer_regnum || dregno == stack_pointer_regnum)
    return;
  // Labels, jumps and loop notes end the search. The stretch is therefore straight-line code at
  // one loop depth, which is what lets the reference counts below be adjusted by a single
  // loop_depth.
  for (rtx p = insn_next(insn); p; p = insn_next(p)) {
    if (p->code == CODE_LABEL || p->code == JUMP_INSN || loop_note_p(p))
      return;
    if (!real_insn_p(p))
      continue;
    // Once either register is set again, the two no longer hold the same value, and dest cannot
    // stand for src.
    if (reg_set_p(src, p) || reg_set_p(dest, p) ||
        (insn_pattern(p)->code == USE && reg_overlap_mentioned_p(src, xexp(insn_pattern(p), 0))))
      return;
    rtx note = find_regno_note(p, REG_DEAD, sregno);
    if (note && xexp(note, 0)->mode == src->mode) {
      int failed = 0;
      int length = 0, d_length = 0;
      int n_calls = 0, d_n_calls = 0;
      rtx dest_death = nullptr;
      bool dest_death_taken = false;
      // The second walk rewrites the insns after the copy up to and including p, where src dies,
      // and measures how far the lives of both registers change.
      for (rtx q = next_real_insn(insn); q; q = next_real_insn(q)) {
        if (reg_overlap_mentioned_p(src, insn_pattern(q))) {
          // With a hard src, an insn that already mentions dest is not touched, because the undo
          // below turns dest into src and could not tell the old mentions from the new ones.
          if (sregno < first_pseudo_register && reg_mentioned_p(dest, insn_pattern(q))) {
            failed = 1;
          } else if (validate_replace_rtx(src, dest, q) &&
                     (sregno >= first_pseudo_register ||
                      !reg_overlap_mentioned_p(src, insn_pattern(q)))) {
            if (sregno >= first_pseudo_register)
              reg_n_refs[sregno] -= loop_depth;
            if (dregno >= first_pseudo_register)
              reg_n_refs[dregno] += loop_depth;
          } else {
            // Takes back what the replacement may have left in this insn. Insns rewritten earlier
            // keep dest, which is still correct because both registers hold the same value up to
            // p.
            validate_replace_rtx(dest, src, q);
            failed = 1;
          }
        }
        length++;
        // Counts only insns after dest's old death. With the copy at insn 1, dest dying at 3 and
        // src at 6, length becomes 5 (insns 2 to 6) and d_length 3 (insns 4 to 6).
        if (dest_death)
          d_length++;
        // A call in p is not crossed, since src dies there.
        if (q->code == CALL_INSN && q != p) {
          n_calls++;
          if (dest_death)
            d_n_calls++;
        }
        if (dest_death == nullptr) {
          dest_death = find_regno_note(q, REG_DEAD, dregno);
          // A death noted in another mode stays where it is.
          if (dest_death && xexp(dest_death, 0)->mode == dest->mode) {
            remove_note(q, dest_death);
            dest_death_taken = true;
          }
        }
        if (q == p)
          break;
      }
      // The counts and src's death note change only when all uses were rewritten. After a failure
      // src still lives on to p, so its note has to stay there.
      if (!failed) {
        if (sregno >= first_pseudo_register) {
          reg_live_length[sregno] -= length;
          if (reg_live_length[sregno] < 2)
            reg_live_length[sregno] = 2;
          reg_n_calls_crossed[sregno] -= n_calls;
        }
        if (dregno >= first_pseudo_register) {
          reg_live_length[dregno] += d_length;
          reg_n_calls_crossed[dregno] += d_n_calls;
        }
        // The note is unlinked from p before its link field is reused to hang it on the copy,
        // where src now dies.
        remove_note(p, note);
        xexp(note, 1) = insn_reg_note_list(insn);
        insn_reg_note_list(insn) = note;
      }
      // Done even after a failure: insns already rewritten may use dest beyond its old death, so
      // its death is now noted at p.
      if (dest_death_taken) {
        xexp(dest_death, 1) = insn_reg_note_list(p);
        insn_reg_note_list(p) = dest_death;
      }
      return;
    }
    // A hard src may die under a note in another mode, or be set in part; the search ends there
    // without a change.
    if (sregno < first_pseudo_register && dead_or_set_p(p, src))
      return;
  }
}

// A copy of src into dest where src dies, and dest is later copied back
// into src and dies there: src takes dest's place over the stretch.
void optimize_reg_copy_2(rtx insn, rtx dest, rtx src) {
  int sregno = reg_number(src);
  int dregno = reg_number(dest);
  for (rtx p = insn_next(insn); p; p = insn_next(p)) {
    if (p->code == CODE_LABEL || p->code == JUMP_INSN || loop_note_p(p))
      return;
    if (!real_insn_p(p))
      continue;
    rtx set = single_set(p);
    // The pattern sought is dest = src with src dying, and later src = dest with dest dying.
    // Registers are compared by pointer here, not by structure.
    if (set && set_src(set) == dest && set_dest(set) == src && find_reg_note(p, REG_DEAD, dest)) {
      // Runs from the first copy through the copy back, both included, so both end up as moves of
      // src to itself.
      for (rtx q = insn;; q = insn_next(q)) {
        if (real_insn_p(q)) {
          if (reg_mentioned_p(dest, insn_pattern(q))) {
            insn_pattern(q) = replace_rtx(insn_pattern(q), dest, src);
            reg_n_refs[dregno] -= loop_depth;
            reg_n_refs[sregno] += loop_depth;
          }
          if (q->code == CALL_INSN) {
            reg_n_calls_crossed[dregno]--;
            reg_n_calls_crossed[sregno]++;
          }
        }
        if (q == p)
          break;
      }
      // src now lives right through the stretch and dest is gone from it, so neither of the two
      // death notes holds any longer.
      remove_death(dregno, p);
      remove_death(sregno, insn);
      return;
    }
    // Stops where src is set again, as its value would clash with dest's. It also stops at a call
    // when src crosses none so far: taking dest's place would make src live across a call for the
    // first time.
    if (reg_set_p(src, p) || (p->code == CALL_INSN && reg_n_calls_crossed[sregno] == 0))
      return;
  }
}

bool equiv_constant_p(rtx x) {
  switch (x->code) {
  case CONST_INT:
  case CONST_DOUBLE:
  case CONST:
  case SYMBOL_REF:
  case LABEL_REF:
  case HIGH:
    return true;
  default:
    return false;
  }
}

// The note's kind is stored in the mode field of the EXPR_LIST, hence the cast.
void add_equiv_note(rtx insn, rtx value) {
  insn_reg_note_list(insn) =
      gen_rtx(EXPR_LIST, static_cast<machine_mode>(REG_EQUIV), value, insn_reg_note_list(insn));
}

// Works in two passes. The first goes through the insns in order, notes equivalences and improves
// copies, and remembers the single setting insn of each pseudo set once. The second puts the
// remembered values in at the place of use and deletes the setting insn. local_alloc must run it
// before it picks its candidates, because it changes the register counts and death notes.
void update_equiv_regs() {
  std::vector<rtx> equiv_init_insn(static_cast<size_t>(max_regno), nullptr);
  std::vector<rtx> equiv_replacement(static_cast<size_t>(max_regno), nullptr);
  init_alias_analysis();
  // Starts at 1, not 0, so that a reference outside any loop still counts as one.
  loop_depth = 1;

  for (rtx insn = get_insns(); insn; insn = insn_next(insn)) {
    if (insn->code == NOTE) {
      if (note_line_or_kind(insn) == NOTE_INSN_LOOP_BEG)
        loop_depth++;
      else if (note_line_or_kind(insn) == NOTE_INSN_LOOP_END)
        loop_depth--;
    }
    if (!real_insn_p(insn))
      continue;
    rtx set = single_set(insn);
    if (set == nullptr)
      continue;
    rtx dest = set_dest(set);
    rtx src = set_src(set);

    // A pseudo set once and then stored may be equivalent to the stored-to memory from its setting
    // insn on. That needs the memory to stay unchanged until the pseudo dies, and nothing may read
    // it between the setting insn and the store, for such a read would expect the old contents.
    if (dest->code == MEM && pseudo_p(src)) {
      int r = reg_number(src);
      rtx init = equiv_init_insn[static_cast<size_t>(r)];
      if (reg_basic_block[r] >= 0 && init && validate_equiv_mem(init, src, dest) &&
          !memref_used_between_p(dest, init, insn))
        add_equiv_note(init, dest);
      continue;
    }

    if (flag_expensive_optimizations && dest->code == REG && src->code == REG) {
      if (!find_reg_note(insn, REG_DEAD, src))
        optimize_reg_copy_1(insn, dest, src);
      else if (pseudo_p(dest) && pseudo_p(src))
        optimize_reg_copy_2(insn, dest, src);
    }

    // With more than one set no single value describes the pseudo over its whole life, so only
    // pseudos set exactly once go on.
    if (!pseudo_p(dest) || reg_n_sets[reg_number(dest)] != 1)
      continue;
    int regno = reg_number(dest);
    equiv_init_insn[static_cast<size_t>(regno)] = insn;
    // REG_EQUAL speaks only of the value just after this insn. As this is the pseudo's only set
    // and the value is constant, it holds for the whole life, and the note can be raised to
    // REG_EQUIV.
    rtx equal = find_reg_note(insn, REG_EQUAL, nullptr);
    if (equal && equiv_constant_p(xexp(equal, 0)))
      put_reg_note_kind(equal, REG_EQUIV);

    rtx note = find_reg_note(insn, REG_EQUIV, nullptr);
    if (note == nullptr) {
      // A load from memory qualifies too, if the pseudo stays in one block and the memory keeps
      // its value until the pseudo dies.
      if (reg_basic_block[regno] >= 0 && src->code == MEM && validate_equiv_mem(insn, dest, src))
        add_equiv_note(insn, src);
    } else if (reg_live_length[regno] >= 0) {
      // The doubled length makes the pseudo look longer-lived to readers of reg_live_length.
      // Priorities in this pass do not see it: qty_priority measures from birth to death.
      reg_live_length[regno] *= 2;
      // References are weighted by loop depth, so a total of 2 means one set and one use, both
      // outside loops. A use at depth 2 would bring the total to 3 and rule the pseudo out, which
      // keeps its value from being computed again inside a loop.
      if (reg_n_refs[regno] == 2 && reg_basic_block[regno] < 0 && rtx_equal_p(xexp(note, 0), src))
        equiv_replacement[static_cast<size_t>(regno)] = src;
    }
  }

  rtx first = get_insns();
  for (rtx insn = first ? next_active_insn(first) : nullptr; insn; insn = next_active_insn(insn)) {
    rtx next_note;
    for (rtx note = insn_reg_note_list(insn); note; note = next_note) {
      // The next link is read first because remove_death may take the current note off the list.
      next_note = xexp(note, 1);
      if (get_reg_note_kind(note) != REG_DEAD || xexp(note, 0)->code != REG)
        continue;
      rtx reg = xexp(note, 0);
      int regno = reg_number(reg);
      // A death note can name a register that the pattern itself does not mention; there is
      // nothing to replace then.
      if (regno >= max_regno || !reg_mentioned_p(reg, insn_pattern(insn)))
        continue;
      rtx value = equiv_replacement[static_cast<size_t>(regno)];
      if (value == nullptr || !validate_replace_rtx(regno_reg_rtx[regno], value, insn))
        continue;
      // Reached only once the insn accepted the value in place of the register. The pseudo then
      // has no use left, so its reference count drops to zero and its setting insn becomes a
      // deleted note, staying in the chain as a place holder.
      remove_death(regno, insn);
      reg_n_refs[regno] = 0;
      rtx init = equiv_init_insn[static_cast<size_t>(regno)];
      put_code(init, NOTE);
      note_line_or_kind(init) = NOTE_INSN_DELETED;
      note_source_file(init) = nullptr;
      equiv_replacement[static_cast<size_t>(regno)] = nullptr;
    }
  }
}

// ---- Quantities ---------------------------------------------------------------------

std::vector<int16_t> qty_phys_reg;
// Hard registers this quantity is copied to or from, where sharing one would make the copy
// needless. The plain suggestions in qty_phys_sugg come from weaker links and are tried when these
// fail or there are none.
std::vector<hard_reg_set> qty_phys_copy_sugg;
std::vector<int16_t> qty_phys_num_copy_sugg;
std::vector<hard_reg_set> qty_phys_sugg;
std::vector<int16_t> qty_phys_num_sugg;
// Births and deaths are counted in half steps: insn n of the block is point 2n, 2n - 1 lies just
// before it and 2n + 1 just after. A life covers its birth but not its death, so a value dying at
// 2n and one born at 2n can share a register. A death of -1 means the quantity is still live.
std::vector<int> qty_birth;
std::vector<int> qty_death;
std::vector<int> qty_size;
std::vector<machine_mode> qty_mode;
std::vector<int> qty_n_calls_crossed;
std::vector<reg_class> qty_min_class;
std::vector<reg_class> qty_alternate_class;
std::vector<int> qty_n_refs;
// Set for a quantity that stands for a scratch operand. Such a quantity has no pseudo in it, so
// its qty_first_reg is -1.
std::vector<rtx> qty_scratch_rtx;
// Head of the list of pseudos tied into the quantity, linked through reg_next_in_qty and ended by
// -1.
std::vector<int> qty_first_reg;
int next_qty;

// The quantity of a register, or -2 for a pseudo that may be allocated here but is not born yet,
// or -1 for a register this pass leaves alone. combine_regs and reg_is_born depend on telling the
// two negative values apart.
std::vector<int> reg_qty;
// Where the register starts within its quantity, in words; it is added to the quantity's hard
// register at the end of block_alloc.
std::vector<int8_t> reg_offset;
std::vector<int> reg_next_in_qty;

// Hard registers live at the current place of the scan. block_alloc copies the set into
// regs_live_at after each insn.
hard_reg_set regs_live;

// The hard registers live at each point of the block being allocated.  A
// quantity's life can span most of a long block, so the points are the
// leaves of a segment tree: a set is ORed into a range of points, and the
// union over a range is read, each in time logarithmic in the block's length.
struct live_at_table {
  int size = 0;
  size_t width = 1; // leaves: a power of two, at least size; node i has children 2i, 2i + 1
  std::vector<hard_reg_set> any;   // per node: the union over its points
  std::vector<hard_reg_set> every; // per node: what was ORed into all its points

  void reset(int n) {
    hard_reg_set empty;
    clear_hard_reg_set(empty);
    size = n;
    width = 1;
    // For n = 6 the width becomes 8, and each array gets 16 nodes, with point p at node 8 + p and
    // the root at node 1.
    while (width < static_cast<size_t>(n))
      width *= 2;
    any.assign(2 * width, empty);
    every.assign(2 * width, empty);
  }
  // ORs SET into the points FROM up to TO (those past the table left out).
  // The nodes that cover the range take it whole; their ancestors, all on
  // the paths up from the range's two ends, learn that some point has it.
  void add(int from, int to, const hard_reg_set &set) {
    // Only the upper end is clamped; from must not be negative, or the node index would wrap
    // around.
    to = std::min(to, size);
    if (from >= to)
      return;
    size_t l = width + static_cast<size_t>(from), r = width + static_cast<size_t>(to);
    size_t first = l, last = r - 1;
    // With width 8, the points 1 to 3 (from 1, to 4) start as l = 9 and r = 12. Node 9 is taken
    // for point 1, then l = r - 1 = 5 one level up, and node 5 is taken for points 2 and 3. Nodes
    // 4, 2 and 1 then learn of the set through any.
    for (; l < r; l >>= 1, r >>= 1) {
      if (l & 1) {
        ior_hard_reg_set(every[l], set);
        ior_hard_reg_set(any[l++], set);
      }
      if (r & 1) {
        ior_hard_reg_set(every[--r], set);
        ior_hard_reg_set(any[r], set);
      }
    }
    for (size_t i = first >> 1; i > 0; i >>= 1)
      ior_hard_reg_set(any[i], set);
    for (size_t i = last >> 1; i > 0; i >>= 1)
      ior_hard_reg_set(any[i], set);
  }
  // ORs into OUT the registers live at some point from FROM up to TO: the
  // unions of the covering nodes, and what was ORed whole into the nodes
  // above them, all on the paths up from the range's two ends.
  void collect(int from, int to, hard_reg_set &out) const {
    to = std::min(to, size);
    if (from >= to)
      return;
    size_t l = width + static_cast<size_t>(from), r = width + static_cast<size_t>(to);
    size_t first = l, last = r - 1;
    // A set added whole to a larger node is not pushed down to its children. After the add traced
    // above, reading point 2 alone visits node 10, which knows nothing of it; the set is found in
    // every of its parent, node 5. Results are ORed in, so out keeps what the caller put there.
    for (; l < r; l >>= 1, r >>= 1) {
      if (l & 1)
        ior_hard_reg_set(out, any[l++]);
      if (r & 1)
        ior_hard_reg_set(out, any[--r]);
    }
    for (size_t i = first >> 1; i > 0; i >>= 1)
      ior_hard_reg_set(out, every[i]);
    for (size_t i = last >> 1; i > 0; i >>= 1)
      ior_hard_reg_set(out, every[i]);
  }
};
live_at_table regs_live_at;
// The insn being scanned and its number, set by block_alloc for reg_is_set, which note_stores
// calls without them, and for the birth and death routines.
rtx this_insn;
int this_insn_number;

size_t qi(int q) {
  return static_cast<size_t>(q);
}
size_t ri(int r) {
  return static_cast<size_t>(r);
}

// Changes only the current set. The table sees it when block_alloc adds regs_live at the end of
// the insn, so points outside that insn's two need post_mark_life.
void mark_life(int regno, machine_mode mode, int life) {
  int n = hard_reg_count_for_mode(regno, mode);
  for (int r = regno; r < regno + n && r < hard_register_count; r++) {
    if (life)
      set_hard_reg_bit(regs_live, r);
    else
      clear_hard_reg_bit(regs_live, r);
  }
}

// Marks the registers of REGNO in MODE live from BIRTH up to DEATH.
void post_mark_life(int regno, machine_mode mode, int birth, int death) {
  int n = hard_reg_count_for_mode(regno, mode);
  hard_reg_set regs;
  clear_hard_reg_set(regs);
  for (int r = regno; r < regno + n && r < hard_register_count; r++)
    set_hard_reg_bit(regs, r);
  regs_live_at.add(birth, death, regs);
}

// A pseudo starts a quantity at most once, since reg_qty leaves -2 here for good. That is why the
// arrays, which have room for each pseudo and for max_scratch scratches, need no bounds test at
// this place.
void alloc_qty(int regno, machine_mode mode, int size, int birth) {
  int q = next_qty++;
  reg_qty[ri(regno)] = q;
  reg_offset[ri(regno)] = 0;
  reg_next_in_qty[ri(regno)] = -1;
  qty_first_reg[qi(q)] = regno;
  qty_size[qi(q)] = size;
  qty_mode[qi(q)] = mode;
  qty_birth[qi(q)] = birth;
  qty_death[qi(q)] = -1;
  qty_n_calls_crossed[qi(q)] = reg_n_calls_crossed[regno];
  qty_min_class[qi(q)] = reg_preferred_class(regno);
  qty_alternate_class[qi(q)] = reg_alternate_class(regno);
  qty_n_refs[qi(q)] = reg_n_refs[regno];
  qty_scratch_rtx[qi(q)] = nullptr;
}

void alloc_qty_for_scratch(rtx scratch, int i, rtx insn, int code, int n) {
  // The alternative may already have been chosen by earlyclobber_outputs; if not, it is worked out
  // now. An insn that fits no alternative leaves its scratch without a quantity.
  if (which_alternative == -1) {
    insn_extract(insn);
    if (!constrain_operands(code, 0))
      return;
  }
  const char *p = insn_operand_constraint[code][i];
  if (p == nullptr)
    return;
  // Steps over one comma for each earlier alternative. For alternative 1 of "=r,X" it stops at the
  // X, which below means that no register is needed.
  for (int alt = which_alternative; alt > 0 && *p; p++)
    if (*p == ',')
      alt--;
  // Builds the union of the classes named by the letters of this one alternative, starting from
  // the empty class.
  int cls = NO_REGS;
  for (char c; (c = *p) != '\0' && c != ','; p++) {
    switch (c) {
    case '!':
    case '#':
    case '%':
    case '&':
    case '*':
    case '+':
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '<':
    case '=':
    case '>':
    case '?':
    case 'i':
    case 'm':
    case 'n':
    case 'o':
    case 'p':
    case 's':
    case 'E':
    case 'F':
    case 'V':
      break;
    case 'X':
      return;
    case 'g':
    case 'r':
      cls = reg_class_subunion[cls][GR_REGS];
      break;
    default:
      if (target_operand_letter_p(c))
        break;
      cls = reg_class_subunion[cls][reg_class_for_constraint_letter(c)];
      break;
    }
  }
  if (cls == NO_REGS || next_qty >= static_cast<int>(qty_phys_reg.size()))
    return;
  int q = next_qty++;
  qty_first_reg[qi(q)] = -1;
  qty_scratch_rtx[qi(q)] = scratch;
  qty_size[qi(q)] = get_mode_size(scratch->mode);
  qty_mode[qi(q)] = scratch->mode;
  // For insn 5 the life covers points 9 and 10, so the scratch conflicts both with inputs that die
  // in the insn and with outputs born there.
  qty_birth[qi(q)] = 2 * n - 1;
  qty_death[qi(q)] = 2 * n + 1;
  qty_n_calls_crossed[qi(q)] = 0;
  qty_min_class[qi(q)] = static_cast<reg_class>(cls);
  qty_alternate_class[qi(q)] = NO_REGS;
  qty_n_refs[qi(q)] = 1;
}

// Classes are compatible when one contains the other, in either direction.
bool reg_meets_class_p(int regno, int cls) {
  int rclass = reg_preferred_class(regno);
  return reg_class_subset_p(rclass, cls) || reg_class_subset_p(cls, rclass);
}

// The classes only get narrower, so the hard register chosen later suits all the pseudos tied
// together.
void update_qty_class(int q, int regno) {
  reg_class rclass = reg_preferred_class(regno);
  if (reg_class_subset_p(rclass, qty_min_class[qi(q)]))
    qty_min_class[qi(q)] = rclass;
  rclass = reg_alternate_class(regno);
  if (reg_class_subset_p(rclass, qty_alternate_class[qi(q)]))
    qty_alternate_class[qi(q)] = rclass;
}

void reg_is_born(rtx reg, int birth) {
  int regno;
  if (reg->code == SUBREG) {
    regno = reg_number(subreg_reg(reg));
    if (regno < first_pseudo_register)
      regno += subreg_word(reg);
  } else {
    regno = reg_number(reg);
  }
  if (regno < first_pseudo_register) {
    mark_life(regno, reg->mode, 1);
    // block_alloc marks only points 2n and 2n + 1 from regs_live. A birth at 2n - 1 lies before
    // them and has to be entered separately.
    if (birth < 2 * this_insn_number)
      post_mark_life(regno, reg->mode, birth, 2 * this_insn_number);
  } else {
    // The size comes from the pseudo's own mode, even when it is set through a SUBREG of another
    // size.
    if (reg_qty[ri(regno)] == -2)
      alloc_qty(regno, reg->mode, words_of(regno_reg_rtx[regno]->mode), birth);
    // A new set reopens the life of a quantity whose death was already recorded; the later death
    // note closes it again.
    if (reg_qty[ri(regno)] >= 0)
      qty_death[qi(reg_qty[ri(regno)])] = -1;
  }
}

// The early-clobbered outputs of the insn being scanned.
std::vector<rtx> this_insn_earlyclobbers;

bool earlyclobbered_here(rtx dest) {
  for (rtx op : this_insn_earlyclobbers)
    if (op == dest || rtx_equal_p(op, dest))
      return true;
  return false;
}

// A register stored by a clobber, or by an early-clobbered output, is born
// just before the insn, so that it conflicts with the insn's inputs.
void reg_is_set(rtx dest, rtx setter) {
  if (dest->code != REG && dest->code != SUBREG)
    return;
  // In insn 7 a clobbered register is born at 13 and an ordinary output at 14. An input dying at
  // 14 can thus share a register with the ordinary output but not with the clobbered one.
  bool early = setter->code == CLOBBER || earlyclobbered_here(dest);
  reg_is_born(dest, 2 * this_insn_number - (early ? 1 : 0));
}

// output_p says that the register is still occupied while the insn writes its results; the death
// then falls at 2n + 1 instead of 2n.
void wipe_dead_reg(rtx reg, int output_p) {
  int regno = reg_number(reg);
  rtx pattern = insn_pattern(this_insn);
  // With several sets, reg may be needed to address one destination while another is being
  // written. It is therefore kept past the outputs, lest one of them be given the same hard
  // register.
  if (pattern->code == PARALLEL && !single_set(this_insn)) {
    for (int i = xveclen(pattern, 0) - 1; i >= 0; i--) {
      rtx set = xvecexp(pattern, 0, i);
      if (set->code != SET)
        continue;
      rtx dest = set_dest(set);
      if (dest->code != REG && !rtx_equal_p(reg, dest) && reg_overlap_mentioned_p(reg, dest))
        output_p = 1;
    }
  }
  if (find_regno_note(this_insn, REG_INC, regno))
    output_p = 1;
  if (regno < first_pseudo_register) {
    mark_life(regno, reg->mode, 0);
    // The register is already gone from regs_live when the insn's points are entered, so the point
    // at which the insn writes it must be marked here.
    if (output_p)
      post_mark_life(regno, reg->mode, 2 * this_insn_number, 2 * this_insn_number + 1);
  } else if (reg_qty[ri(regno)] >= 0) {
    qty_death[qi(reg_qty[ri(regno)])] = 2 * this_insn_number + output_p;
  }
}

bool float_class_mode(machine_mode m) {
  machine_mode_class c = get_mode_class(m);
  return c == float_class || c == complex_float_class;
}

// Tries to put setreg into usedreg's quantity and returns 1 if it did. If one of the two is a hard
// register, it only records that register as a suggestion for the other's quantity and returns 0,
// so a 0 does not mean that nothing changed. usedreg must die in insn unless already_dead says the
// caller has settled that.
int combine_regs(rtx usedreg, rtx setreg, int may_save_copy, int insn_number, rtx insn,
                 int already_dead) {
  int offset = 0;
  while (usedreg->code == SUBREG) {
    if (get_mode_size(subreg_reg(usedreg)->mode) > units_per_word())
      may_save_copy = 0;
    offset += subreg_word(usedreg);
    usedreg = subreg_reg(usedreg);
  }
  if (usedreg->code != REG)
    return 0;
  int ureg = reg_number(usedreg);
  int usize = words_of(usedreg->mode);
  while (setreg->code == SUBREG) {
    if (get_mode_size(subreg_reg(setreg)->mode) > units_per_word())
      may_save_copy = 0;
    offset -= subreg_word(setreg);
    setreg = subreg_reg(setreg);
  }
  if (setreg->code != REG)
    return 0;
  int sreg = reg_number(setreg);
  int ssize = words_of(setreg->mode);

  if ((ureg >= first_pseudo_register && reg_qty[ri(ureg)] < 0) ||
      (offset > 0 && usize + offset > ssize) || (offset < 0 && usize + offset < ssize) ||
      (ssize > usize && ureg >= first_pseudo_register && usize < qty_size[qi(reg_qty[ri(ureg)])]) ||
      (sreg >= first_pseudo_register && reg_qty[ri(sreg)] == -1) ||
      (ureg >= first_pseudo_register && find_reg_note(insn, REG_NO_CONFLICT, usedreg)) ||
      ureg == sreg || (ureg < first_pseudo_register && sreg < first_pseudo_register) ||
      float_class_mode(usedreg->mode) != float_class_mode(setreg->mode))
    return 0;

  // The destination is born early here so that it has a quantity to hold the suggestion. The later
  // birth from note_stores finds the quantity in place.
  if (ureg < first_pseudo_register) {
    if (reg_qty[ri(sreg)] == -2)
      reg_is_born(setreg, 2 * insn_number);
    int q = reg_qty[ri(sreg)];
    if (q >= 0) {
      if (may_save_copy && !test_hard_reg_bit(qty_phys_copy_sugg[qi(q)], ureg)) {
        set_hard_reg_bit(qty_phys_copy_sugg[qi(q)], ureg);
        qty_phys_num_copy_sugg[qi(q)]++;
      } else if (!test_hard_reg_bit(qty_phys_sugg[qi(q)], ureg)) {
        set_hard_reg_bit(qty_phys_sugg[qi(q)], ureg);
        qty_phys_num_sugg[qi(q)]++;
      }
    }
    return 0;
  }
  if (sreg < first_pseudo_register) {
    int q = reg_qty[ri(ureg)];
    if (may_save_copy && !test_hard_reg_bit(qty_phys_copy_sugg[qi(q)], sreg)) {
      set_hard_reg_bit(qty_phys_copy_sugg[qi(q)], sreg);
      qty_phys_num_copy_sugg[qi(q)]++;
    } else if (!test_hard_reg_bit(qty_phys_sugg[qi(q)], sreg)) {
      set_hard_reg_bit(qty_phys_sugg[qi(q)], sreg);
      qty_phys_num_sugg[qi(q)]++;
    }
    return 0;
  }

  // The destination must be a candidate that is not born yet (-2). With a nonlocal label,
  // quantities that cross calls get no hard register, so a pseudo that crosses one is not mixed
  // with one that does not.
  if (reg_qty[ri(sreg)] >= -1 ||
      (current_function_has_nonlocal_label &&
       ((reg_n_calls_crossed[ureg] > 0) != (reg_n_calls_crossed[sreg] > 0))))
    return 0;
  int q = reg_qty[ri(ureg)];
  // If usedreg lived on, both values would be needed at once and could not share a register.
  if (!((already_dead || find_regno_note(insn, REG_DEAD, ureg)) &&
        reg_meets_class_p(sreg, qty_min_class[qi(q)])))
    return 0;
  reg_qty[ri(sreg)] = q;
  reg_offset[ri(sreg)] = static_cast<int8_t>(reg_offset[ri(ureg)] + offset);
  reg_next_in_qty[ri(sreg)] = qty_first_reg[qi(q)];
  qty_first_reg[qi(q)] = sreg;
  update_qty_class(q, sreg);
  qty_n_calls_crossed[qi(q)] += reg_n_calls_crossed[sreg];
  qty_n_refs[qi(q)] += reg_n_refs[sreg];
  // The quantity grows to the wider register and takes its mode, so that find_free_reg looks for
  // enough hard registers in a row.
  if (usize < ssize) {
    for (int r = qty_first_reg[qi(q)]; r >= 0; r = reg_next_in_qty[ri(r)])
      reg_offset[ri(r)] = static_cast<int8_t>(reg_offset[ri(r)] - offset);
    qty_size[qi(q)] = ssize;
    qty_mode[qi(q)] = setreg->mode;
  }
  return 1;
}

// 1 when r1 dies inside the no-conflict block that insn starts and is
// otherwise used there only where a REG_NO_CONFLICT note names it.
bool no_conflict_p(rtx insn, rtx, rtx r1) {
  rtx note = find_reg_note(insn, REG_LIBCALL, nullptr);
  if (note == nullptr)
    return 0;
  if ((r1->code == REG && reg_number(r1) < first_pseudo_register) ||
      (r1->code == SUBREG && subreg_reg(r1)->code == REG &&
       reg_number(subreg_reg(r1)) < first_pseudo_register))
    return 0;
  rtx last = xexp(note, 0);
  int ok = 0;
  for (rtx p = insn_next(insn); p && p != last; p = insn_next(p)) {
    if (real_insn_p(p)) {
      if (find_reg_note(p, REG_DEAD, r1))
        ok = 1;
      // Inside the block r1 may appear only in insns that carry the no-conflict note; any other
      // mention means that output and input could clash.
      if (reg_mentioned_p(r1, insn_pattern(p)) && !find_reg_note(p, REG_NO_CONFLICT, r1))
        return 0;
    }
  }
  return ok;
}

// The number of alternatives in which the operand must match operand 0 and
// may not be any register.
int requires_inout(const char *p) {
  // "0,r0" gives 1, because the second alternative also takes any register; "0,0m" gives 2,
  // because the memory letter does not count as a register. The last alternative has no comma
  // after it and is counted after the loop.
  int num_matching_alts = 0;
  bool found_zero = false, reg_allowed = false;
  if (p == nullptr)
    return 0;
  for (char c; (c = *p) != '\0'; p++) {
    switch (c) {
    case '0':
      found_zero = true;
      break;
    case ',':
      if (found_zero && !reg_allowed)
        num_matching_alts++;
      found_zero = reg_allowed = false;
      break;
    case '!':
    case '#':
    case '%':
    case '&':
    case '*':
    case '+':
    case '1':
    case '2':
    case '3':
    case '4':
    case '<':
    case '=':
    case '>':
    case '?':
    case 'X':
    case 'i':
    case 'm':
    case 'n':
    case 'o':
    case 's':
    case 'E':
    case 'F':
    case 'V':
      break;
    default:
      if (target_operand_letter_p(c))
        break;
      reg_allowed = true;
      break;
    }
  }
  if (found_zero && !reg_allowed)
    num_matching_alts++;
  return num_matching_alts;
}

// Four references to a one-word quantity living from point 2 to point 10 give 2 * 4 * 1 / 8 *
// 10000 = 10000. A single reference has logarithm 0 and so priority 0, which is the case for
// scratches.
int qty_priority(int q) {
  int n = qty_n_refs[qi(q)];
  double weight = static_cast<double>(floor_log2(static_cast<uint32_t>(n))) * n * qty_size[qi(q)];
  double length = static_cast<double>(qty_death[qi(q)]) - qty_birth[qi(q)];
  return priority_to_int(weight / length * 10000.0);
}

// Plain suggestions are scaled by the number of hard registers, which puts them behind quantities
// with copy suggestions. Those without a suggestion count 0 and sort first, but block_alloc passes
// over them.
int qty_sugg_count(int q) {
  return qty_phys_num_copy_sugg[qi(q)] ? qty_phys_num_copy_sugg[qi(q)]
                                       : qty_phys_num_sugg[qi(q)] * hard_register_count;
}

int three_way(int a, int b) {
  return a < b ? -1 : a > b ? 1 : 0;
}

// Higher priority first.
int qty_compare(int a, int b) {
  return three_way(qty_priority(b), qty_priority(a));
}
int qty_compare_1(const void *p1, const void *p2) {
  int a = *static_cast<const int *>(p1), b = *static_cast<const int *>(p2);
  int c = qty_compare(a, b);
  // qsort promises no order for equal elements, so ties go to the lower quantity number and the
  // allocation stays repeatable.
  return c ? c : three_way(a, b);
}

// Fewest suggestions first, then higher priority.
int qty_sugg_compare(int a, int b) {
  int c = three_way(qty_sugg_count(a), qty_sugg_count(b));
  return c ? c : qty_compare(a, b);
}
int qty_sugg_compare_1(const void *p1, const void *p2) {
  int a = *static_cast<const int *>(p1), b = *static_cast<const int *>(p2);
  int c = qty_sugg_compare(a, b);
  return c ? c : three_way(a, b);
}

// The short cases swap neighbours only when strictly out of order. As the list starts in number
// order, ties come out the same way as with qsort and its tie-breaking comparison.
void order_quantities(std::vector<int> &order, int (*cmp)(int, int),
                      int (*cmp_1)(const void *, const void *)) {
  for (int i = 0; i < next_qty; i++)
    order[qi(i)] = i;
  auto exchange = [&](int i, int j) {
    if (cmp(order[qi(i)], order[qi(j)]) > 0)
      std::swap(order[qi(i)], order[qi(j)]);
  };
  if (next_qty == 2) {
    exchange(0, 1);
  } else if (next_qty == 3) {
    exchange(0, 1);
    exchange(1, 2);
    exchange(0, 1);
  } else if (next_qty > 3) {
    std::qsort(order.data(), qi(next_qty), sizeof(int), cmp_1);
  }
}

// Returns the first hard register of a free run that suits the mode, or -1. A register that is
// found is also marked occupied from born up to dead, so a call both asks and reserves: calling it
// twice for one quantity would take two registers.
int find_free_reg(int cls, machine_mode mode, int q, int accept_call_clobbered,
                  int just_try_suggested, int born, int dead) {
  if (born < 0 || born > dead)
    internal_error("find_free_reg: unexpected born < 0 or born > dead");
  if (current_function_has_nonlocal_label && qty_n_calls_crossed[qi(q)] > 0)
    return -1;
  // used collects what may not be taken: fixed registers, or also the call-clobbered ones if the
  // quantity crosses a call, then those live at some point of its life and those outside the
  // class.
  hard_reg_set used = accept_call_clobbered        ? call_fixed_reg_set
                      : qty_n_calls_crossed[qi(q)] ? call_used_reg_set
                                                   : fixed_reg_set;
  regs_live_at.collect(born, dead, used);
  for (int w = 0; w < 3; w++)
    used.bits[w] |= ~reg_class_contents[cls][w];
  if (qty_scratch_rtx[qi(q)] == nullptr)
    ior_hard_reg_set(used, no_pseudo_home_regs[mode]);
  set_hard_reg_bit(used, arg_pointer_regnum);
  set_hard_reg_bit(used, frame_pointer_regnum);

  // Suggestions restrict only where a run begins; its remaining registers are tested against used
  // alone.
  hard_reg_set first = used;
  if (just_try_suggested) {
    const hard_reg_set &sugg =
        qty_phys_num_copy_sugg[qi(q)] ? qty_phys_copy_sugg[qi(q)] : qty_phys_sugg[qi(q)];
    for (int w = 0; w < 3; w++)
      first.bits[w] |= ~sugg.bits[w];
  }
  bool all_taken = true;
  for (int w = 0; w < 3; w++)
    if ((first.bits[w] & reg_class_contents[ALL_REGS][w]) != reg_class_contents[ALL_REGS][w])
      all_taken = false;
  if (!all_taken) {
    for (int h = 0; h < hard_register_count; h++) {
      if (test_hard_reg_bit(first, h) || !target_hard_regno_mode_ok[mode][h])
        continue;
      // If a mode needs three registers and 4 and 5 are free but 6 is not, j stops at 2 and h
      // moves to 6; the loop's own step goes on to 7, as no run could start in between.
      int k = hard_reg_count_for_mode(h, mode);
      int j = 1;
      while (j < k && h + j < hard_register_count && !test_hard_reg_bit(used, h + j))
        j++;
      if (j == k) {
        post_mark_life(h, mode, born, dead);
        return h;
      }
      h += j;
    }
  }

  // Clearing the copy count makes the repeated call look at the plain suggestions and also keeps
  // it from coming here again.
  if (just_try_suggested && qty_phys_num_copy_sugg[qi(q)] && qty_phys_num_sugg[qi(q)]) {
    qty_phys_num_copy_sugg[qi(q)] = 0;
    return find_free_reg(cls, mode, q, accept_call_clobbered, 1, born, dead);
  }
  // A clobbered register is worth saving around calls only if references outnumber calls by more
  // than four to one: 2 calls with 9 references pass (8 < 9), with 8 they do not. The 64-bit
  // product cannot overflow.
  if (!accept_call_clobbered && !just_try_suggested && flag_caller_saves &&
      qty_n_calls_crossed[qi(q)] > 0 &&
      4 * static_cast<int64_t>(qty_n_calls_crossed[qi(q)]) < qty_n_refs[qi(q)]) {
    int h = find_free_reg(cls, mode, q, 1, 0, born, dead);
    if (h >= 0)
      caller_save_needed = 1;
    return h;
  }
  return -1;
}

// Scans the block forward, giving each local value a birth, a death and its ties, and chooses
// registers only once all lives are known. Quantity numbers start from 0 in each block, with
// next_qty and the suggestions cleared by the caller.
void block_alloc(int b) {
  rtx head = basic_block_head[b];
  rtx end = basic_block_end[b];
  int count = 0;
  // Notes are skipped here just as in the numbering below, so the last insn gets number count and
  // the table's 2 * count + 2 points reach just past it.
  for (rtx insn = end;; insn = insn_previous(insn)) {
    if (insn->code != NOTE)
      count++;
    if (insn == head)
      break;
  }
  if (count > get_max_uid())
    internal_error("block_alloc: unexpected count > get_max_uid()");
  regs_live_at.reset(2 * count + 2);
  clear_hard_reg_set(regs_live);
  // Stopping at the first pseudo relies on the live list being in ascending order.
  for (int r : basic_block_live_at_start[b].regs) {
    if (r >= hard_register_count)
      break;
    set_hard_reg_bit(regs_live, r);
  }
  int scratches = scratch_index;
  // The input tied to the output of the current no-conflict block, or -1. Its death inside the
  // block must not end the shared quantity.
  int libcall_input = -1;

  int n = 0;
  for (rtx insn = head;; insn = insn_next(insn)) {
    if (insn->code != NOTE)
      n++;
    if (real_insn_p(insn)) {
      rtx pattern = insn_pattern(insn);
      int tied = 0;
      int dead_but_tied = -1;
      int code = recog_memoized(insn);
      this_insn_number = n;
      this_insn = insn;
      if (code >= 0)
        insn_extract(insn);
      which_alternative = -1;

      rtx tied_input = nullptr;
      const char *c0 = code >= 0 ? insn_operand_constraint[code][0] : nullptr;
      // Only a pure output is tied to an input. One marked '&' right after the '=' is written
      // before the inputs are used up and must not share their register.
      if (code >= 0 && insn_n_operands[code] > 1 && c0 && c0[0] == '=' && c0[1] != '&') {
        int n_ops = insn_n_operands[code];
        int n_alts = insn_n_alternatives[code];
        int must_match_0 = -1;
        int n_matching_alts = 0;
        for (int i = 1; i < n_ops; i++) {
          // must_match_0 becomes an operand that has to match the output in every alternative; a
          // tie to it saves a reload.
          int k = requires_inout(insn_operand_constraint[code][i]);
          n_matching_alts += k;
          if (k == n_alts)
            must_match_0 = i;
        }
        rtx r0 = recog_operand[0];
        for (int i = 1; i < n_ops && !tied; i++) {
          const char *ci = insn_operand_constraint[code][i];
          const char *cprev = insn_operand_constraint[code][i - 1];
          if (ci == nullptr)
            continue;
          // Other operands are passed over, except a neighbour that '%' allows to be swapped with
          // the matching one. With "%0" on operand 1, operand 2 is tried as well.
          if (must_match_0 >= 0 && i != must_match_0 &&
              !(i == must_match_0 + 1 && cprev && cprev[0] == '%') &&
              !(i == must_match_0 - 1 && ci[0] == '%'))
            continue;
          if (n_matching_alts == n_alts && requires_inout(ci) == 0)
            continue;
          rtx r1 = recog_operand[i];
          // For an address operand, follows the first operands of sums and products down to what
          // may be a register.
          if (ci[0] == 'p')
            while (r1->code == PLUS || r1->code == MULT)
              r1 = xexp(r1, 0);
          if (r0->code == REG || r0->code == SUBREG) {
            const char *pf = get_rtx_format(pattern->code);
            bool copy =
                pf[0] == 'e' && pf[1] == 'e' && xexp(pattern, 0) == r0 && xexp(pattern, 1) == r1;
            int may_save_copy = copy || (r1 == recog_operand[i] && must_match_0 >= 0);
            if (r1->code == REG || r1->code == SUBREG) {
              tied = combine_regs(r1, r0, may_save_copy, n, insn, 0);
              if (tied)
                tied_input = r1;
            }
          }
        }
      }

      // A no-conflict block opens with a clobber of its result and ends with the result copied to
      // itself, carrying a REG_EQUAL note. The value in that note, then its first and second
      // operands, are tried as inputs that could share the result's register. no_conflict_p has
      // already shown that the input dies inside the block, hence the already_dead argument.
      rtx libcall = pattern->code == CLOBBER && xexp(pattern, 0)->code == REG
                        ? find_reg_note(insn, REG_LIBCALL, nullptr)
                        : nullptr;
      if (libcall && real_insn_p(xexp(libcall, 0))) {
        rtx r0 = xexp(pattern, 0);
        rtx last = xexp(libcall, 0);
        rtx set = single_set(last);
        rtx equal = find_reg_note(last, REG_EQUAL, nullptr);
        if (set && set_dest(set) == r0 && set_src(set) == r0 && equal) {
          rtx e = xexp(equal, 0);
          rtx r1 = nullptr;
          if (e->code == REG && no_conflict_p(insn, r0, e)) {
            tied = combine_regs(e, r0, 1, n, insn, 1);
            r1 = e;
          } else if (get_rtx_format(e->code)[0] == 'e' &&
                     (xexp(e, 0)->code == REG || xexp(e, 0)->code == SUBREG) &&
                     no_conflict_p(insn, r0, xexp(e, 0))) {
            r1 = xexp(e, 0);
            tied = combine_regs(r1, r0, 0, n, insn, 1);
          } else if ((e->code == NE || e->code == EQ || get_rtx_class(e->code) == 'c') &&
                     (xexp(e, 1)->code == REG || xexp(e, 1)->code == SUBREG) &&
                     no_conflict_p(insn, r0, xexp(e, 1))) {
            r1 = xexp(e, 1);
            tied = combine_regs(r1, r0, 0, n, insn, 1);
          }
          if (tied && r1) {
            tied_input = r1;
            libcall_input = reg_number(r1->code == SUBREG ? subreg_reg(r1) : r1);
          }
        }
      }

      // The tied input lives on as the output, so its death note is skipped below; otherwise the
      // death of the shared quantity would be recorded here.
      if (tied && tied_input) {
        rtx t = tied_input;
        while (t->code == SUBREG)
          t = subreg_reg(t);
        dead_but_tied = reg_number(t);
      }

      for (rtx note = insn_reg_note_list(insn); note; note = xexp(note, 1)) {
        if (get_reg_note_kind(note) != REG_DEAD || xexp(note, 0)->code != REG)
          continue;
        int regno = reg_number(xexp(note, 0));
        if (regno == dead_but_tied)
          continue;
        if (regno == libcall_input && find_regno_note(insn, REG_NO_CONFLICT, regno))
          continue;
        wipe_dead_reg(xexp(note, 0), 0);
      }

      // Deaths are handled before births: a hard register that both dies and is set in this insn
      // must end up live. The early-clobbered outputs have to be known before note_stores calls
      // reg_is_set.
      this_insn_earlyclobbers = earlyclobber_outputs(insn);
      note_stores(pattern, reg_is_set);
      this_insn_earlyclobbers.clear();

      // An output that is never used is born and then dies at once, at 2n + 1, so it still holds a
      // register while the insn writes it.
      for (rtx note = insn_reg_note_list(insn); note; note = xexp(note, 1))
        if (get_reg_note_kind(note) == REG_UNUSED && xexp(note, 0)->code == REG)
          wipe_dead_reg(xexp(note, 0), 1);

      if (code >= 0) {
        // Counting against the capacity, starting from the entries already filled, keeps
        // scratch_list from overflowing when the registers are stored below.
        for (int i = 0; i < insn_n_operands[code]; i++)
          if (recog_operand[i] && recog_operand[i]->code == SCRATCH &&
              scratches++ < scratch_list_length)
            alloc_qty_for_scratch(recog_operand[i], i, insn, code, n);
      }

      rtx retval = find_reg_note(insn, REG_RETVAL, nullptr);
      if (retval && real_insn_p(xexp(retval, 0)) && insn_pattern(xexp(retval, 0))->code == CLOBBER)
        libcall_input = -1;
    }
    regs_live_at.add(2 * n, 2 * n + 2, regs_live);
    if (insn == end)
      break;
  }

  // A quantity still live at the end of the block (which life analysis
  // should not leave) keeps its register to the end.
  for (int q = 0; q < next_qty; q++)
    if (qty_death[qi(q)] < qty_birth[qi(q)])
      qty_death[qi(q)] = 2 * n + 2;

  std::vector<int> order(qi(next_qty > 0 ? next_qty : 1));
  // Quantities with suggestions choose first, before others can take the wanted registers, and
  // among them those with the fewest choices go ahead.
  order_quantities(order, qty_sugg_compare, qty_sugg_compare_1);
  for (int i = 0; i < next_qty; i++) {
    int q = order[qi(i)];
    if (qty_phys_num_sugg[qi(q)] != 0 || qty_phys_num_copy_sugg[qi(q)] != 0)
      qty_phys_reg[qi(q)] = static_cast<int16_t>(find_free_reg(
          qty_min_class[qi(q)], qty_mode[qi(q)], q, 0, 1, qty_birth[qi(q)], qty_death[qi(q)]));
    else
      qty_phys_reg[qi(q)] = -1;
  }
  // The second round takes whatever is still without a register in priority order, first in the
  // preferred class and then in the alternate one. A failure leaves -1, and the quantity's pseudos
  // keep -1 in reg_renumber.
  order_quantities(order, qty_compare, qty_compare_1);
  for (int i = 0; i < next_qty; i++) {
    int q = order[qi(i)];
    if (qty_phys_reg[qi(q)] >= 0)
      continue;
    int h = find_free_reg(qty_min_class[qi(q)], qty_mode[qi(q)], q, 0, 0, qty_birth[qi(q)],
                          qty_death[qi(q)]);
    if (h < 0 && qty_alternate_class[qi(q)] != NO_REGS)
      h = find_free_reg(qty_alternate_class[qi(q)], qty_mode[qi(q)], q, 0, 0, qty_birth[qi(q)],
                        qty_death[qi(q)]);
    qty_phys_reg[qi(q)] = static_cast<int16_t>(h);
  }

  for (int q = 0; q < next_qty; q++) {
    int h = qty_phys_reg[qi(q)];
    if (h < 0)
      continue;
    for (int r = qty_first_reg[qi(q)]; r >= 0; r = reg_next_in_qty[ri(r)])
      reg_renumber[r] = static_cast<int16_t>(h + reg_offset[ri(r)]);
    if (rtx scratch = qty_scratch_rtx[qi(q)]) {
      if (scratch->code == REG)
        internal_error("block_alloc: scratch is a REG");
      // The scratch is changed into a register in place, so the insn that contains it names the
      // hard register from now on.
      put_code(scratch, REG);
      reg_number(scratch) = h;
      scratch_block[scratch_index] = b;
      scratch_list[scratch_index++] = scratch;
      set_rtx_visited(scratch, false);
    }
  }
}

} // namespace

void local_alloc() {
  update_equiv_regs();

  // One quantity for each pseudo at most, plus the scratches; this is the capacity both of the
  // quantity arrays and of the scratch list.
  int q_count = max_regno - first_pseudo_register + max_scratch;
  if (q_count < 1)
    q_count = 1;
  free_scratch_list();
  scratch_list = static_cast<rtx *>(xmalloc(sizeof(rtx) * static_cast<size_t>(q_count)));
  scratch_block = static_cast<int *>(xmalloc(sizeof(int) * static_cast<size_t>(q_count)));
  std::memset(scratch_list, 0, sizeof(rtx) * static_cast<size_t>(q_count));
  std::memset(scratch_block, 0, sizeof(int) * static_cast<size_t>(q_count));
  scratch_list_length = q_count;
  scratch_index = 0;

  size_t nq = qi(q_count);
  hard_reg_set empty;
  clear_hard_reg_set(empty);
  qty_phys_reg.assign(nq, -1);
  qty_phys_copy_sugg.assign(nq, empty);
  qty_phys_num_copy_sugg.assign(nq, 0);
  qty_phys_sugg.assign(nq, empty);
  qty_phys_num_sugg.assign(nq, 0);
  qty_birth.assign(nq, 0);
  qty_death.assign(nq, 0);
  qty_size.assign(nq, 0);
  qty_mode.assign(nq, VOIDmode);
  qty_n_calls_crossed.assign(nq, 0);
  qty_min_class.assign(nq, NO_REGS);
  qty_alternate_class.assign(nq, NO_REGS);
  qty_n_refs.assign(nq, 0);
  qty_scratch_rtx.assign(nq, nullptr);
  qty_first_reg.assign(nq, -1);

  size_t nr = ri(max_regno > 0 ? max_regno : 1);
  reg_qty.assign(nr, -1);
  reg_offset.assign(nr, 0);
  reg_next_in_qty.assign(nr, -1);

  reg_renumber = reinterpret_cast<int16_t *>(oballoc(static_cast<int>(sizeof(int16_t) * nr)));
  for (int i = 0; i < max_regno; i++)
    reg_renumber[i] = static_cast<int16_t>(i < first_pseudo_register ? i : -1);

  // A candidate lives in one block and dies once. A pseudo whose preferred class has a single
  // register is left out if it has an alternate class, as tying up that one register could starve
  // an insn that needs it.
  for (int r = first_pseudo_register; r < max_regno; r++)
    if (reg_basic_block[r] >= 0 && reg_n_deaths[r] == 1 &&
        (reg_alternate_class(r) == NO_REGS || reg_class_size[reg_preferred_class(r)] != 1))
      reg_qty[ri(r)] = -2;

  // Starting from the full capacity makes the first block clear every quantity; later blocks clear
  // only those the block before them used.
  next_qty = q_count;
  for (int b = 0; b < n_basic_blocks; b++) {
    for (int q = 0; q < next_qty; q++) {
      qty_scratch_rtx[qi(q)] = nullptr;
      clear_hard_reg_set(qty_phys_copy_sugg[qi(q)]);
      qty_phys_num_copy_sugg[qi(q)] = 0;
      clear_hard_reg_set(qty_phys_sugg[qi(q)]);
      qty_phys_num_sugg[qi(q)] = 0;
    }
    // Numbers can be reused because a candidate pseudo occurs in one block only, so what reg_qty
    // still holds from earlier blocks is not looked at again.
    next_qty = 0;
    block_alloc(b);
  }

  regs_live_at = live_at_table{};
}

void dump_local_alloc(FILE *file) {
  for (int r = hard_register_count; r < max_regno; r++)
    if (reg_renumber[r] != -1)
      std::fprintf(file, ";; Register %d in %d.\n", r, reg_renumber[r]);
}

namespace {

// Whether alternative alt (every alternative when alt is negative) of the
// constraint string contains the character c.
bool alternative_has(const char *constraint, int alt, char c) {
  // a counts the commas passed. For "=&r,r" and '&', alternative 0 and a negative alt give true,
  // while alternative 1 gives false.
  int a = 0;
  for (const char *p = constraint; *p; p++) {
    if (*p == ',')
      a++;
    else if (*p == c && (alt < 0 || a == alt))
      return true;
  }
  return false;
}

} // namespace

std::vector<rtx> earlyclobber_outputs(rtx insn) {
  std::vector<rtx> found;
  rtx body = insn_pattern(insn);
  rtx ops[recog_operand_limit];
  const char *constraints[recog_operand_limit];
  int n_ops;
  int alt = -1;
  int code = recog_memoized(insn);
  if (code >= 0) {
    n_ops = insn_n_operands[code];
    bool any = false;
    for (int i = 0; i < n_ops; i++) {
      constraints[i] = insn_operand_constraint[code][i];
      if (constraints[i] && std::strchr(constraints[i], '&'))
        any = true;
    }
    // Most of the work is skipped when no constraint has an '&'. which_alternative is then left as
    // it was.
    if (!any || insn_n_alternatives[code] == 0)
      return found;
    insn_extract(insn);
    // On success which_alternative stays set and alloc_qty_for_scratch reuses it; on failure it
    // goes back to -1, the value which makes that function do its own matching.
    if (!constrain_operands(code, 0)) {
      which_alternative = -1;
      return found;
    }
    alt = which_alternative;
    for (int i = 0; i < n_ops; i++)
      ops[i] = recog_operand[i];
  } else {
    // An asm statement has no chosen alternative, so alt stays -1 and an '&' in any alternative
    // counts.
    n_ops = asm_noperands(body);
    if (n_ops <= 0 || n_ops > recog_operand_limit)
      return found;
    decode_asm_operands(body, ops, nullptr, constraints, nullptr);
  }
  for (int i = 0; i < n_ops; i++) {
    const char *c = constraints[i];
    rtx op = ops[i];
    if (c == nullptr || (c[0] != '=' && c[0] != '+') || !alternative_has(c, alt, '&'))
      continue;
    if (op->code == SUBREG)
      op = subreg_reg(op);
    // Matching constraints are single digits, so the test below can only be made for operands 0 to
    // 9.
    if (op->code != REG || i > 9)
      continue;
    bool matched = false;
    // An output that an input must match shares that input's register by design; making it born
    // before the insn would set the two against each other.
    for (int j = 0; j < n_ops && !matched; j++)
      matched = j != i && constraints[j] && alternative_has(constraints[j], alt, '0' + i);
    // The operand is returned as it stands in the insn, with its SUBREG if it has one, because
    // earlyclobbered_here compares it with the stored destination.
    if (!matched)
      found.push_back(ops[i]);
  }
  return found;
}
