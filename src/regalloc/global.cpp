// Step "greg": requires unshared, instantiated, life; leaves allocated (driver/passes.def).
// Global register allocation.  Every pseudo that local allocation left
// without a register becomes an allocno (pseudos that the loop optimiser
// found may share a register share one).  One scan over the blocks records
// which allocnos are live together and which hard registers are live where
// each allocno is, and the hard registers each allocno is copied to or from;
// the allocnos are then given registers in priority order, preferred
// registers first.  Reload runs while the tables exist, so that a pseudo
// that loses its register to a spill can be given another one.

#include "regalloc/global.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "expand/function.h"
#include "opt/loop.h"
#include "regalloc/flow.h"
#include "regalloc/local-alloc.h"
#include "regalloc/regclass.h"
#include "regalloc/reload.h"
#include "regalloc/reload1-internal.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "target/target-facts.h"

namespace {

// Gives hard registers to the pseudos that still have none. global_alloc groups them into allocnos
// and scans the blocks, where the mark_ functions keep the live state and record conflicts and
// copy preferences. The preferences are then spread and pruned, the allocnos sorted by priority,
// and find_reg places them one by one, adding each choice to the conflicts of its neighbours. The
// tables are file-wide state and must be built in that order. They stay active through reload,
// which can come back through retry_global_alloc for a pseudo that lost its register.
size_t ix(int i) {
  return static_cast<size_t>(i);
}

// The allocno tables of the function being allocated; valid while
// global_alloc runs (reload included).
bool tables_active;
int max_allocno;
// Indexed by register number; -1 means no allocno. Pseudos that share a register hold the same
// allocno number.
std::vector<int> reg_allocno;
// For the higher-numbered register of a sharing pair, the lower one; 0 means no partner, which is
// unambiguous because 0 is a hard register.
std::vector<int> reg_may_share;
// The pseudo that speaks for the allocno: its mode and register classes are the ones find_reg
// uses.
std::vector<int> allocno_reg;
std::vector<int> allocno_size;
std::vector<int> allocno_calls_crossed;
std::vector<int> allocno_n_refs;
std::vector<int> allocno_live_length;
// Allocno numbers, highest priority first once sorted.
std::vector<int> allocno_order;

int allocno_row_words;
// One row of allocno_row_words words per allocno. A row gains the allocnos live at the moment its
// own allocno becomes live, so a pair may be recorded in one direction only.
std::vector<uint32_t> conflicts;
// The conflict matrix made symmetric once it is built: row a has bit j when
// a and j conflict either way, so the conflicts of one allocno are read a
// word at a time instead of testing every allocno both ways.
std::vector<uint32_t> mutual_conflicts;
// The allocnos live at the current point of the scan; conflict rows are filled by or-ing this
// whole set in.
std::vector<uint32_t> allocnos_live;
// Row r: the allocnos live at some store into hard register r.
std::vector<uint32_t> hard_reg_live_allocnos;

hard_reg_set hard_regs_live;
// Starts as the hard registers live alongside each allocno; find_reg later adds the registers
// given to conflicting allocnos.
std::vector<hard_reg_set> hard_reg_conflicts;
// Registers tied to the allocno by a plain copy. Each one is also entered in hard_reg_preferences,
// which takes in registers tied through an operation too.
std::vector<hard_reg_set> hard_reg_copy_preferences;
std::vector<hard_reg_set> hard_reg_preferences;
// Like hard_reg_preferences, but with every register a multiword value would cover, not just the
// first.
std::vector<hard_reg_set> hard_reg_full_preferences;
std::vector<hard_reg_set> regs_someone_prefers;

// Registers stored or clobbered by the insn being scanned, kept so that those with a REG_UNUSED
// note can be killed once its conflicts are recorded.
std::vector<rtx> regs_set;
hard_reg_set eliminable_regset;
hard_reg_set no_global_alloc_regs;
// Registers the function already pays for. The first pass of find_reg stays inside this set, so a
// fresh register is opened only when none of these fits.
hard_reg_set regs_used_so_far;
// References by locally allocated pseudos held in each hard register. Zero also bars find_reg from
// evicting anything there.
int local_reg_n_refs[hard_register_count];
int local_reg_live_length[hard_register_count];

void forget_tables() {
  tables_active = false;
  max_allocno = 0;
  reg_allocno.clear();
  reg_may_share.clear();
  allocno_reg.clear();
  allocno_size.clear();
  allocno_calls_crossed.clear();
  allocno_n_refs.clear();
  allocno_live_length.clear();
  allocno_order.clear();
  conflicts.clear();
  mutual_conflicts.clear();
  allocnos_live.clear();
  hard_reg_live_allocnos.clear();
  hard_reg_conflicts.clear();
  hard_reg_copy_preferences.clear();
  hard_reg_preferences.clear();
  hard_reg_full_preferences.clear();
  regs_someone_prefers.clear();
  regs_set.clear();
}
state_reset_registration reset_global(state_scope::function, forget_tables, "global allocation");

struct elimination_pair {
  int from, to;
};
constexpr elimination_pair eliminables[] = {
    {arg_pointer_regnum, stack_pointer_regnum},
    {arg_pointer_regnum, frame_pointer_regnum},
    {frame_pointer_regnum, stack_pointer_regnum},
};

// ---- Hard register set helpers ------------------------------------------------------

void and_compl(hard_reg_set &to, const hard_reg_set &from) {
  for (int w = 0; w < 3; w++)
    to.bits[w] &= ~from.bits[w];
}
// Adds everything outside from. With a class as from, this turns the class limit into an exclusion
// that can be merged with the other forbidden registers.
void ior_compl(hard_reg_set &to, const hard_reg_set &from) {
  for (int w = 0; w < 3; w++)
    to.bits[w] |= ~from.bits[w];
}
bool empty_p(const hard_reg_set &s) {
  // Only the low four bits of the third word count, numbers 64 to 67; ior_compl can turn on bits
  // above them.
  return (s.bits[0] | s.bits[1] | (s.bits[2] & 0xfu)) == 0;
}

// ---- The conflict matrix ---------------------------------------------------------

bool conflictp(int i, int j) {
  // With two words a row, i = 3 and j = 40 read word 3 * 2 + 1 = 7, bit 8.
  return (conflicts[ix(i * allocno_row_words + j / 32)] >> (j % 32)) & 1;
}
bool conflict_either(int i, int j) {
  // Both directions are tested because the scan writes only the row of the allocno that becomes
  // live.
  return conflictp(i, j) || conflictp(j, i);
}
void build_mutual_conflicts() {
  mutual_conflicts = conflicts;
  // Reads the one-way matrix and writes the copy, setting bit i in row j for every bit j in row i.
  // Each step of the inner loop drops the lowest set bit, so empty words cost one test.
  for (int i = 0; i < max_allocno; i++)
    for (int w = 0; w < allocno_row_words; w++)
      for (uint32_t word = conflicts[ix(i * allocno_row_words + w)]; word; word &= word - 1) {
        int j = w * 32 + std::countr_zero(word);
        mutual_conflicts[ix(j * allocno_row_words + i / 32)] |= 1u << (i % 32);
      }
}
void set_allocno_live(int a) {
  allocnos_live[ix(a / 32)] |= 1u << (a % 32);
}
void clear_allocno_live(int a) {
  allocnos_live[ix(a / 32)] &= ~(1u << (a % 32));
}
void give_hard_reg_conflicts() {
  // Turns the rows by hard register into sets by allocno. It has to follow the whole scan, and the
  // rows are emptied afterwards, so no store into a hard register can be recorded after this.
  for (int r = 0; r < first_pseudo_register; r++)
    for (int w = 0; w < allocno_row_words; w++)
      for (uint32_t word = hard_reg_live_allocnos[ix(r * allocno_row_words + w)]; word;
           word &= word - 1)
        set_hard_reg_bit(hard_reg_conflicts[ix(w * 32 + std::countr_zero(word))], r);
  hard_reg_live_allocnos.clear();
}

int pseudo_mode_regs(int hard, int pseudo) {
  return hard_reg_count_for_mode(hard, regno_reg_rtx[pseudo]->mode);
}

// Hard register r conflicts with every allocno live when r is stored: the
// live sets are gathered in r's row of hard_reg_live_allocnos and given to
// the allocnos' hard_reg_conflicts once the scan is over.
void record_one_conflict(int regno) {
  if (regno < first_pseudo_register) {
    uint32_t *row = &hard_reg_live_allocnos[ix(regno * allocno_row_words)];
    for (int w = 0; w < allocno_row_words; w++)
      row[w] |= allocnos_live[ix(w)];
    return;
  }
  // The register must have an allocno here, which callers ensure by passing what map_reg returned.
  // Callers that have just marked the allocno live also put its own bit in its row.
  int a = reg_allocno[ix(regno)];
  ior_hard_reg_set(hard_reg_conflicts[ix(a)], hard_regs_live);
  for (int w = allocno_row_words - 1; w >= 0; w--)
    conflicts[ix(a * allocno_row_words + w)] |= allocnos_live[ix(w)];
}

void record_conflicts(const std::vector<int> &list) {
  // Used at a block's start, where no store brings these allocnos to life. All of them are live
  // already, so each pair is recorded in both directions.
  for (size_t k = list.size(); k-- > 0;) {
    int a = list[k];
    ior_hard_reg_set(hard_reg_conflicts[ix(a)], hard_regs_live);
    for (int w = allocno_row_words - 1; w >= 0; w--)
      conflicts[ix(a * allocno_row_words + w)] |= allocnos_live[ix(w)];
  }
}

void set_preference(rtx dest, rtx src) {
  bool copy = true;
  // A source that is an operation is looked through to its first operand. For d = s + 4 the two
  // registers still attract each other, but only as a general preference, not as a copy.
  if (get_rtx_format(src->code)[0] == 'e') {
    src = xexp(src, 0);
    copy = false;
  }
  // Lines up the words when a subreg is involved. If word 1 of pseudo 100 is copied to hard
  // register 5, offset is 1 and the pseudo prefers 5 - 1 = 4, so that its word 1 falls in 5.
  int offset = 0;
  int s, d;
  if (src->code == REG) {
    s = reg_number(src);
  } else if (src->code == SUBREG && subreg_reg(src)->code == REG) {
    s = reg_number(subreg_reg(src));
    offset += subreg_word(src);
  } else {
    return;
  }
  if (dest->code == REG) {
    d = reg_number(dest);
  } else if (dest->code == SUBREG && subreg_reg(dest)->code == REG) {
    d = reg_number(subreg_reg(dest));
    offset -= subreg_word(dest);
  } else {
    return;
  }
  if (s >= max_regno || d >= max_regno)
    return;
  // A pseudo that local allocation placed acts as its hard register, so its partner in the copy
  // can still gain a preference.
  if (reg_renumber[s] >= 0)
    s = reg_renumber[s];
  if (reg_renumber[d] >= 0)
    d = reg_renumber[d];

  auto prefer = [&](int a, int h, machine_mode mode) {
    // Taking the offset off can lead below 0 or past the last hard register; such a wish is
    // dropped.
    if (h < 0 || h >= hard_register_count)
      return;
    if (copy)
      set_hard_reg_bit(hard_reg_copy_preferences[ix(a)], h);
    set_hard_reg_bit(hard_reg_preferences[ix(a)], h);
    int n = hard_reg_count_for_mode(h, mode);
    for (int r = h; r < h + n && r < hard_register_count; r++)
      set_hard_reg_bit(hard_reg_full_preferences[ix(a)], r);
  };
  // Exactly one side must be a hard register and the other must have an allocno. Ties between two
  // allocnos are left to expand_preferences.
  if (d < first_pseudo_register && s >= first_pseudo_register && reg_allocno[ix(s)] >= 0)
    prefer(reg_allocno[ix(s)], d - offset, dest->mode);
  if (s < first_pseudo_register && d >= first_pseudo_register && reg_allocno[ix(d)] >= 0)
    prefer(reg_allocno[ix(d)], s + offset, src->mode);
}

// A pseudo with an allocno, or -1; otherwise *hard is the hard register the
// reg stands for (its own number, or local allocation's choice), or -1.
int map_reg(rtx reg, int *hard) {
  int regno = reg_number(reg);
  *hard = -1;
  if (regno >= first_pseudo_register && regno < max_regno && reg_allocno[ix(regno)] >= 0)
    return regno;
  if (regno >= first_pseudo_register && regno < max_regno && reg_renumber[regno] >= 0)
    regno = reg_renumber[regno];
  // A fixed register gives -1 in both results, so callers neither track it as live nor record
  // conflicts for it.
  if (regno < first_pseudo_register && !fixed_regs[regno])
    *hard = regno;
  return -1;
}

void mark_reg_clobber(rtx reg, rtx setter);

void mark_reg_store(rtx reg, rtx setter) {
  if (reg->code == SUBREG)
    reg = subreg_reg(reg);
  if (reg->code != REG)
    return;
  // The second note_stores walk meets clobbers again. Handling them here makes a clobbered
  // register live once more if a death note had just cleared it.
  if (setter && setter->code == CLOBBER) {
    mark_reg_clobber(reg, setter);
    return;
  }
  regs_set.push_back(reg);
  // Early-clobbered outputs arrive with a null setter, so they add conflicts but no preference at
  // that point.
  if (setter)
    set_preference(reg, set_src(setter));
  int hard;
  int pseudo = map_reg(reg, &hard);
  if (pseudo >= 0) {
    // Live first, then the conflict, in the same order as mark_reg_clobber, so that the allocno's
    // row includes itself.
    set_allocno_live(reg_allocno[ix(pseudo)]);
    record_one_conflict(pseudo);
    return;
  }
  if (hard < 0)
    return;
  int n = hard_reg_count_for_mode(hard, reg->mode);
  // Every hard register the value covers gets its own row entry and live bit.
  for (int r = hard; r < hard + n && r < hard_register_count; r++) {
    record_one_conflict(r);
    set_hard_reg_bit(hard_regs_live, r);
  }
}

void mark_reg_clobber(rtx reg, rtx setter) {
  // note_stores passes plain sets too; those must wait until the insn's inputs have died.
  if (setter->code != CLOBBER)
    return;
  if (reg->code == SUBREG)
    reg = subreg_reg(reg);
  if (reg->code != REG)
    return;
  regs_set.push_back(reg);
  int hard;
  int pseudo = map_reg(reg, &hard);
  if (pseudo >= 0) {
    set_allocno_live(reg_allocno[ix(pseudo)]);
    record_one_conflict(pseudo);
    return;
  }
  if (hard < 0)
    return;
  int n = hard_reg_count_for_mode(hard, reg->mode);
  for (int r = hard; r < hard + n && r < hard_register_count; r++) {
    record_one_conflict(r);
    set_hard_reg_bit(hard_regs_live, r);
  }
}

void mark_reg_conflicts(rtx reg) {
  if (reg->code == SUBREG)
    reg = subreg_reg(reg);
  if (reg->code != REG)
    return;
  int hard;
  int pseudo = map_reg(reg, &hard);
  if (pseudo >= 0) {
    // Records conflicts against what is live now without making the register live, since it is
    // already dying in this insn.
    record_one_conflict(pseudo);
    return;
  }
  if (hard < 0)
    return;
  int n = hard_reg_count_for_mode(hard, reg->mode);
  for (int r = hard; r < hard + n && r < hard_register_count; r++)
    record_one_conflict(r);
}

void mark_reg_death(rtx reg) {
  // Expects a plain REG: unlike the store functions, this one does not strip a subreg, so callers
  // check or pass an entry of regs_set.
  int hard;
  int pseudo = map_reg(reg, &hard);
  if (pseudo >= 0) {
    clear_allocno_live(reg_allocno[ix(pseudo)]);
    return;
  }
  if (hard < 0)
    return;
  int n = hard_reg_count_for_mode(hard, reg->mode);
  for (int r = hard; r < hard + n && r < hard_register_count; r++)
    clear_hard_reg_bit(hard_regs_live, r);
}

void mark_reg_live_nc(int regno, machine_mode mode) {
  // Marks the registers live without recording conflicts; at a block's start record_conflicts does
  // that once the live sets are complete.
  int n = hard_reg_count_for_mode(regno, mode);
  for (int r = regno; r < regno + n && r < hard_register_count; r++)
    set_hard_reg_bit(hard_regs_live, r);
}

bool real_insn_p(rtx x) {
  return x->code == INSN || x->code == JUMP_INSN || x->code == CALL_INSN;
}

// Walks each block forward from its live-at-start list. Within an insn the order is clobbers,
// early-clobbered outputs, deaths, stores, then unused results. That order decides which operands
// may share a register, so changing it changes the conflicts.
void global_conflicts() {
  std::vector<int> block_start_allocnos;
  block_start_allocnos.reserve(ix(max_allocno));
  for (int b = 0; b < n_basic_blocks; b++) {
    // Live state never carries over from the previous block in the chain; it is rebuilt from this
    // block's own list.
    std::fill(allocnos_live.begin(), allocnos_live.end(), 0u);
    clear_hard_reg_set(hard_regs_live);
    block_start_allocnos.clear();
    for (int r : basic_block_live_at_start[b].regs) {
      if (r < hard_register_count) {
        set_hard_reg_bit(hard_regs_live, r);
        continue;
      }
      // The list is ascending, so nothing after this entry can be in range either.
      if (r >= max_regno)
        break;
      if (r < first_pseudo_register)
        continue;
      if (reg_allocno[ix(r)] >= 0) {
        set_allocno_live(reg_allocno[ix(r)]);
        block_start_allocnos.push_back(reg_allocno[ix(r)]);
      } else if (reg_renumber[r] >= 0) {
        mark_reg_live_nc(reg_renumber[r], regno_reg_rtx[r]->mode);
      }
    }
    // Must wait for the loop to finish, or an allocno early in the list would miss those that come
    // after it.
    record_conflicts(block_start_allocnos);

    for (rtx insn = basic_block_head[b];; insn = insn_next(insn)) {
      regs_set.clear();
      if (real_insn_p(insn)) {
        rtx pattern = insn_pattern(insn);
        // Clobbers come before the deaths, so a clobbered register conflicts with the inputs of
        // the same insn and cannot be given one of their registers.
        note_stores(pattern, mark_reg_clobber);
        // An early-clobbered output is written while the inputs are still
        // being read: it is live, like a clobber, before they die.
        for (rtx op : earlyclobber_outputs(insn))
          mark_reg_store(op, nullptr);
        // Deaths come before the ordinary stores. In r101 = r100 + 1 with r100 dying, r100 is no
        // longer live when r101 is stored, so the two may share a register.
        for (rtx note = insn_reg_note_list(insn); note; note = xexp(note, 1))
          if (get_reg_note_kind(note) == REG_DEAD && xexp(note, 0)->code == REG)
            mark_reg_death(xexp(note, 0));
        note_stores(pattern, mark_reg_store);
        // With several sets, a dying register may still be needed for a destination, such as the
        // address of a mem, while another output is written. Its death has already been applied,
        // so the conflict with the outputs now live is added by hand.
        if (pattern->code == PARALLEL && !single_set(insn)) {
          for (rtx note = insn_reg_note_list(insn); note; note = xexp(note, 1)) {
            if (get_reg_note_kind(note) != REG_DEAD || xexp(note, 0)->code != REG)
              continue;
            rtx d = xexp(note, 0);
            for (int i = xveclen(pattern, 0) - 1; i >= 0; i--) {
              rtx set = xvecexp(pattern, 0, i);
              if (set->code == SET && set_dest(set)->code != REG &&
                  !rtx_equal_p(set_dest(set), d) && reg_overlap_mentioned_p(d, set_dest(set)))
                mark_reg_conflicts(d);
            }
          }
        }
        // A result nobody reads still occupies its register during the insn. It is killed only
        // after its conflicts are recorded.
        for (size_t k = regs_set.size(); k-- > 0;)
          if (find_regno_note(insn, REG_UNUSED, reg_number(regs_set[k])))
            mark_reg_death(regs_set[k]);
      }
      // Tested after the insn is handled, so the block's last insn is included.
      if (insn == basic_block_end[b])
        break;
    }
  }
}

void expand_preferences() {
  // Goes through the insns once, pooling the wishes of a destination and a register dying in the
  // same insn. Along copies a to b to c, c gains what a wanted, but a does not gain what c
  // brought, as its own insn is already past.
  for (rtx insn = get_insns(); insn; insn = insn_next(insn)) {
    if (!real_insn_p(insn))
      continue;
    rtx set = single_set(insn);
    if (set == nullptr || set_dest(set)->code != REG)
      continue;
    int dregno = reg_number(set_dest(set));
    if (dregno < first_pseudo_register || dregno >= max_regno || reg_allocno[ix(dregno)] < 0)
      continue;
    int a1 = reg_allocno[ix(dregno)];
    for (rtx note = insn_reg_note_list(insn); note; note = xexp(note, 1)) {
      if (get_reg_note_kind(note) != REG_DEAD || xexp(note, 0)->code != REG)
        continue;
      int r = reg_number(xexp(note, 0));
      if (r < first_pseudo_register || r >= max_regno || reg_allocno[ix(r)] < 0)
        continue;
      int a2 = reg_allocno[ix(r)];
      // Allocnos that conflict cannot end up in one register, so pooling their wishes would be
      // pointless.
      if (conflict_either(a1, a2))
        continue;
      auto share = [&](std::vector<hard_reg_set> &t) {
        // The second merge reads the result of the first, so both end with the union.
        ior_hard_reg_set(t[ix(a1)], t[ix(a2)]);
        ior_hard_reg_set(t[ix(a2)], t[ix(a1)]);
      };
      // Compares the rtx objects themselves: the dying register must be the entire source, which
      // makes this a plain copy.
      if (xexp(note, 0) == set_src(set))
        share(hard_reg_copy_preferences);
      share(hard_reg_preferences);
      share(hard_reg_full_preferences);
    }
  }
}

int allocno_priority(int a) {
  int n = allocno_n_refs[ix(a)];
  // Grows with references and size and shrinks with live length. Eight references over 20 insns at
  // size 1 give 3 * 8 / 20 * 10000 = 12000; a single reference gives 0, as its logarithm is 0.
  double v = static_cast<double>(floor_log2(static_cast<uint32_t>(n))) * n;
  return priority_to_int(v / allocno_live_length[ix(a)] * 10000.0 * allocno_size[ix(a)]);
}

int allocno_compare(const void *p1, const void *p2) {
  int a = *static_cast<const int *>(p1), b = *static_cast<const int *>(p2);
  int pa = allocno_priority(a), pb = allocno_priority(b);
  if (pa != pb)
    return pa < pb ? 1 : -1;
  // qsort does not keep equal elements in order, so ties go to the lower allocno number and the
  // result is repeatable.
  return a < b ? -1 : a > b ? 1 : 0;
}

// Every allocno later in the order that a conflicts with and that prefers
// some register adds those registers to what someone else prefers of a.
// An allocno whose full preferences are empty adds nothing, so the row of a
// is read a word at a time against the set of the later allocnos that still
// prefer something once pruned.
void prune_preferences() {
  std::vector<uint32_t> preferring(ix(allocno_row_words), 0u);
  // Runs from the lowest priority up, so preferring holds only allocnos later in the order, whose
  // preferences have already been pruned.
  for (int i = max_allocno - 1; i >= 0; i--) {
    int a = allocno_order[ix(i)];
    // Collects everything this allocno could not take: its conflicts, the fixed or call-used
    // registers, and all registers outside its preferred class.
    hard_reg_set temp = hard_reg_conflicts[ix(a)];
    ior_hard_reg_set(temp, allocno_calls_crossed[ix(a)] ? call_used_reg_set : fixed_reg_set);
    ior_compl(temp, class_hard_reg_set(reg_preferred_class(allocno_reg[ix(a)])));
    and_compl(hard_reg_preferences[ix(a)], temp);
    and_compl(hard_reg_copy_preferences[ix(a)], temp);
    and_compl(hard_reg_full_preferences[ix(a)], temp);
    clear_hard_reg_set(regs_someone_prefers[ix(a)]);
    for (int w = 0; w < allocno_row_words; w++)
      for (uint32_t word = conflicts[ix(a * allocno_row_words + w)] & preferring[ix(w)]; word;
           word &= word - 1) {
        int o = w * 32 + std::countr_zero(word);
        hard_reg_set t = hard_reg_full_preferences[ix(o)];
        // A later allocno of equal or smaller size gives way on registers this one prefers too. A
        // larger one keeps its claim, so this allocno avoids those registers in the first pass.
        if (allocno_size[ix(o)] <= allocno_size[ix(a)])
          and_compl(t, hard_reg_full_preferences[ix(a)]);
        ior_hard_reg_set(regs_someone_prefers[ix(a)], t);
      }
    const hard_reg_set &full = hard_reg_full_preferences[ix(a)];
    if ((full.bits[0] | full.bits[1] | full.bits[2]) != 0)
      preferring[ix(a / 32)] |= 1u << (a % 32);
  }
}

bool related_classes(int r1, int r2) {
  // Equal classes, or one inside the other in either direction.
  int c1 = target_regno_to_class[r1], c2 = target_regno_to_class[r2];
  return c1 == c2 || reg_class_subset_p(c1, c2) || reg_class_subset_p(c2, c1);
}

// The first register of prefs that can hold the mode where best could,
// or -1.
int preferred_reg(const hard_reg_set &prefs, const hard_reg_set &used, machine_mode mode,
                  int best) {
  // The caller has already removed used from prefs, so only the following registers of a multiword
  // value are tested against it. Each is compared by class with the matching register counted from
  // best, which must therefore be a valid choice.
  for (int i = 0; i < hard_register_count; i++) {
    if (!test_hard_reg_bit(prefs, i) || !target_hard_regno_mode_ok[mode][i] ||
        !related_classes(i, best))
      continue;
    int lim = i + hard_reg_count_for_mode(i, mode);
    int j = i + 1;
    while (j < lim && j < hard_register_count && best + (j - i) < hard_register_count &&
           !test_hard_reg_bit(used, j) && related_classes(j, best + (j - i)))
      j++;
    if (j == lim)
      return i;
  }
  return -1;
}

// Looks for a free register, swaps it for a preferred one where possible, and if nothing is free
// tries a caller-saved register and then evicting local pseudos. On failure reg_renumber stays as
// it was, and callers test that to see whether to try again. Set alt_regs_p to search the
// alternate class; losers are registers ruled out by the caller.
void find_reg(int a, const hard_reg_set *losers, int alt_regs_p, int accept_call_clobbered,
              int retrying) {
  int preg = allocno_reg[ix(a)];
  int cls = alt_regs_p ? reg_alternate_class(preg) : reg_preferred_class(preg);
  machine_mode mode = regno_reg_rtx[preg]->mode;

  // An allocno that crosses calls is kept out of call-used registers unless the caller accepts
  // having it saved around them.
  hard_reg_set used1 = accept_call_clobbered          ? call_fixed_reg_set
                       : allocno_calls_crossed[ix(a)] ? call_used_reg_set
                                                      : fixed_reg_set;
  ior_hard_reg_set(used1, no_global_alloc_regs);
  ior_hard_reg_set(used1, no_pseudo_home_regs[mode]);
  if (losers)
    ior_hard_reg_set(used1, *losers);
  ior_compl(used1, class_hard_reg_set(cls));
  // Taken before the conflicts are merged in. The eviction step below needs the registers whose
  // only obstacle is the pseudos sitting in them.
  hard_reg_set used2 = used1;
  ior_hard_reg_set(used1, hard_reg_conflicts[ix(a)]);

  int best = -1;
  hard_reg_set used = used1;
  // The first pass allows only registers already in use that no rival prefers; the second lifts
  // both limits.
  for (int pass = 0; pass <= 1 && best < 0; pass++) {
    used = used1;
    if (pass == 0) {
      ior_compl(used, regs_used_so_far);
      ior_hard_reg_set(used, regs_someone_prefers[ix(a)]);
    }
    for (int i = 0; i < hard_register_count; i++) {
      if (test_hard_reg_bit(used, i) || !target_hard_regno_mode_ok[mode][i])
        continue;
      int k = hard_reg_count_for_mode(i, mode);
      int j = 1;
      while (j < k && i + j < hard_register_count && !test_hard_reg_bit(used, i + j))
        j++;
      if (j == k) {
        best = i;
        break;
      }
      // Register i + j was the one that blocked, and the loop's own increment steps past it. If a
      // pair at 4 fails because 5 is taken, the search resumes at 6.
      i += j;
    }
  }

  // used is what the last pass left, so preferences found in the first pass obey its limits as
  // well. The removal is permanent and a later retry sees the reduced set.
  and_compl(hard_reg_copy_preferences[ix(a)], used);
  int p = -1;
  // Preferences only replace a register already found. They never rescue a failed search.
  if (best >= 0 && !empty_p(hard_reg_copy_preferences[ix(a)]))
    p = preferred_reg(hard_reg_copy_preferences[ix(a)], used, mode, best);
  if (p < 0) {
    and_compl(hard_reg_preferences[ix(a)], used);
    if (best >= 0 && !empty_p(hard_reg_preferences[ix(a)]))
      p = preferred_reg(hard_reg_preferences[ix(a)], used, mode, best);
  }
  if (p >= 0)
    best = p;

  // Saving around calls is accepted only when references exceed four times the calls crossed: 2
  // calls need at least 9 references. The recursive call passes accept_call_clobbered as 1, which
  // keeps it from recursing again.
  if (best < 0 && flag_caller_saves && !accept_call_clobbered && allocno_calls_crossed[ix(a)] &&
      4 * static_cast<int64_t>(allocno_calls_crossed[ix(a)]) < allocno_n_refs[ix(a)]) {
    find_reg(a, losers, alt_regs_p, 1, retrying);
    if (reg_renumber[preg] >= 0) {
      caller_save_needed = 1;
      return;
    }
  }

  // Throws local pseudos out of a register when they use it less intensively. Skipped on a retry
  // and for values of more than one word.
  if (best < 0 && !retrying && allocno_size[ix(a)] == 1) {
    for (int h = hard_register_count - 1; h >= 0; h--) {
      if (local_reg_n_refs[h] == 0 || test_hard_reg_bit(used2, h) ||
          !target_hard_regno_mode_ok[mode][h])
        continue;
      double local_rate = static_cast<double>(local_reg_n_refs[h]) / local_reg_live_length[h];
      double rate = static_cast<double>(allocno_n_refs[ix(a)]) / allocno_live_length[ix(a)];
      // Rates are references per insn of life. Locals with 6 over 30 insns score 0.2 and lose to
      // an allocno with 10 over 40, which scores 0.25.
      if (local_rate < rate) {
        for (int k = first_pseudo_register; k < max_regno; k++) {
          int r = reg_renumber[k];
          // A multiword pseudo goes as soon as it covers h, even if it starts lower. Those evicted
          // have no allocno, so retry_global_alloc will not place them again.
          if (r >= 0 && h >= r && h < r + pseudo_mode_regs(r, k))
            reg_renumber[k] = -1;
        }
        best = h;
        break;
      }
    }
  }

  if (best < 0)
    return;
  reg_renumber[preg] = static_cast<int16_t>(best);
  // allocno_reg names the highest-numbered sharer, and the higher of a pair is the one with
  // reg_may_share set, so this test catches every shared allocno.
  if (reg_may_share[ix(preg)])
    for (int j = first_pseudo_register; j < max_regno; j++)
      if (reg_allocno[ix(j)] == a)
        reg_renumber[j] = static_cast<int16_t>(best);
  int lim = best + hard_reg_count_for_mode(best, mode);
  hard_reg_set taken;
  clear_hard_reg_set(taken);
  for (int r = best; r < lim && r < hard_register_count; r++) {
    set_hard_reg_bit(regs_used_so_far, r);
    set_hard_reg_bit(taken, r);
    // The register now holds a global allocno, so later calls must not treat it as evictable.
    local_reg_n_refs[r] = 0;
  }
  // Later searches depend on this to avoid the register. The bits are not taken back if the pseudo
  // loses it in reload, and since an allocno's row can hold its own bit, its own set may gain them
  // too.
  for (int w = 0; w < allocno_row_words; w++)
    for (uint32_t word = mutual_conflicts[ix(a * allocno_row_words + w)]; word; word &= word - 1)
      ior_hard_reg_set(hard_reg_conflicts[ix(w * 32 + std::countr_zero(word))], taken);
}

void dump_conflicts(FILE *file) {
  // The pseudos that share each allocno, in register order.
  std::vector<std::vector<int>> sharers(ix(max_allocno));
  // Gathers the sharers in one sweep over the registers; the pseudo that speaks for the allocno is
  // printed separately.
  for (int j = 0; j < max_regno; j++) {
    int a = reg_allocno[ix(j)];
    if (a >= 0 && j != allocno_reg[ix(a)])
      sharers[ix(a)].push_back(j);
  }
  std::fprintf(file, ";; %d regs to allocate:", max_allocno);
  for (int i = 0; i < max_allocno; i++) {
    int a = allocno_order[ix(i)];
    std::fprintf(file, " %d", allocno_reg[ix(a)]);
    for (int j : sharers[ix(a)])
      std::fprintf(file, "+%d", j);
    if (allocno_size[ix(a)] != 1)
      std::fprintf(file, " (%d)", allocno_size[ix(a)]);
  }
  std::fprintf(file, "\n");
  for (int i = 0; i < max_allocno; i++) {
    std::fprintf(file, ";; %d conflicts:", allocno_reg[ix(i)]);
    // An allocno's own number appears in its list when its row carries its own bit.
    for (int w = 0; w < allocno_row_words; w++)
      for (uint32_t word = mutual_conflicts[ix(i * allocno_row_words + w)]; word; word &= word - 1)
        std::fprintf(file, " %d", allocno_reg[ix(w * 32 + std::countr_zero(word))]);
    for (int j = 0; j < hard_register_count; j++)
      if (test_hard_reg_bit(hard_reg_conflicts[ix(i)], j))
        std::fprintf(file, " %d", j);
    std::fprintf(file, "\n");
    if (!empty_p(hard_reg_preferences[ix(i)])) {
      std::fprintf(file, ";; %d preferences:", allocno_reg[ix(i)]);
      for (int j = 0; j < hard_register_count; j++)
        if (test_hard_reg_bit(hard_reg_preferences[ix(i)], j))
          std::fprintf(file, " %d", j);
      std::fprintf(file, "\n");
    }
  }
  std::fprintf(file, "\n");
}

int words_of(machine_mode mode) {
  int w = units_per_word();
  // Rounds up to whole words: 6 bytes with 4-byte words count as 2.
  return (get_mode_size(mode) + w - 1) / w;
}

} // namespace

// Builds every table from scratch, assigns registers in priority order and then runs reload, whose
// result it returns. Local allocation's reg_renumber and flow's reference counts, live lengths and
// live-at-start lists must be in place beforehand.
int global_alloc(FILE *file) {
  forget_tables();
  bool need_fp = !flag_omit_frame_pointer || current_function_calls_alloca;

  clear_hard_reg_set(eliminable_regset);
  clear_hard_reg_set(no_global_alloc_regs);
  for (const elimination_pair &e : eliminables) {
    set_hard_reg_bit(eliminable_regset, e.from);
    // With a frame pointer needed, the argument and frame pointers are both closed through their
    // pairs with the stack pointer; the exempted pair merely adds nothing of its own.
    if ((frame_pointer_needed && !(e.from == arg_pointer_regnum && e.to == frame_pointer_regnum)) ||
        (e.to == stack_pointer_regnum && need_fp))
      set_hard_reg_bit(no_global_alloc_regs, e.from);
  }

  clear_hard_reg_set(regs_used_so_far);
  // Call-used registers count as in use from the outset, so the first search pass offers them
  // along with those the function already touches.
  for (int i = 0; i < hard_register_count; i++)
    if (regs_ever_live[i] || call_used_regs[i])
      set_hard_reg_bit(regs_used_so_far, i);
  for (int i = first_pseudo_register; i < max_regno; i++)
    if (reg_renumber[i] >= 0)
      set_hard_reg_bit(regs_used_so_far, reg_renumber[i]);

  size_t nregs = ix(max_regno > 0 ? max_regno : 1);
  reg_allocno.assign(nregs, -1);
  reg_may_share.assign(nregs, 0);
  // The list is flat, two nodes to a pair, hence the double step.
  for (rtx x = regs_may_share; x && xexp(x, 1); x = xexp(xexp(x, 1), 1)) {
    int r1 = reg_number(xexp(x, 0));
    int r2 = reg_number(xexp(xexp(x, 1), 0));
    if (r1 >= max_regno || r2 >= max_regno)
      continue;
    // Filed under the higher number because allocnos are handed out in ascending order: the lower
    // partner has been dealt with by the time the higher one looks it up.
    if (r1 > r2)
      reg_may_share[ix(r1)] = r2;
    else
      reg_may_share[ix(r2)] = r1;
  }

  max_allocno = 0;
  for (int i = first_pseudo_register; i < max_regno; i++) {
    // Takes pseudos that are used, unplaced and not marked by a live length of -1. In a function
    // with a nonlocal label, those that cross a call are left without a register as well.
    if (reg_n_refs[i] != 0 && reg_renumber[i] < 0 && reg_live_length[i] != -1 &&
        (!current_function_has_nonlocal_label || reg_n_calls_crossed[i] == 0)) {
      int share = reg_may_share[ix(i)];
      // If the lower partner got no allocno, for instance because local allocation placed it, this
      // pseudo starts one of its own.
      if (share && reg_allocno[ix(share)] >= 0)
        reg_allocno[ix(i)] = reg_allocno[ix(share)];
      else
        reg_allocno[ix(i)] = max_allocno++;
      if (reg_live_length[i] == 0)
        internal_error("global_alloc: reg_live_length[i] is 0");
    }
  }

  size_t na = ix(max_allocno > 0 ? max_allocno : 1);
  allocno_reg.assign(na, 0);
  allocno_size.assign(na, 0);
  allocno_calls_crossed.assign(na, 0);
  allocno_n_refs.assign(na, 0);
  allocno_live_length.assign(na, 0);
  for (int i = first_pseudo_register; i < max_regno; i++) {
    int a = reg_allocno[ix(i)];
    if (a < 0)
      continue;
    // Sharers overwrite one another here, so the highest number stays. If 100 has 5 references and
    // length 10, and 104 has 3 and length 30, the allocno is represented by 104 with 8 references
    // and length 30.
    allocno_reg[ix(a)] = i;
    allocno_size[ix(a)] = words_of(regno_reg_rtx[i]->mode);
    allocno_calls_crossed[ix(a)] += reg_n_calls_crossed[i];
    allocno_n_refs[ix(a)] += reg_n_refs[i];
    if (allocno_live_length[ix(a)] < reg_live_length[i])
      allocno_live_length[ix(a)] = reg_live_length[i];
  }

  for (int h = 0; h < hard_register_count; h++)
    local_reg_n_refs[h] = local_reg_live_length[h] = 0;
  for (int i = first_pseudo_register; i < max_regno; i++) {
    int r = reg_renumber[i];
    if (r < 0 || reg_allocno[ix(i)] >= 0)
      continue;
    int lim = r + pseudo_mode_regs(r, i);
    // A multiword pseudo charges its full counts to each register it covers, since evicting it
    // from any one of them costs all its references.
    for (int h = r; h < lim && h < hard_register_count; h++) {
      local_reg_n_refs[h] += reg_n_refs[i];
      local_reg_live_length[h] += reg_live_length[i];
    }
  }
  // These registers have uses besides the local pseudos, so evicting the pseudos would not free
  // them.
  for (int h = 0; h < hard_register_count; h++)
    if (regs_ever_live[h])
      local_reg_n_refs[h] = 0;
  // The same holds for registers assigned to scratch operands: no pseudo can be moved out to
  // release them.
  for (int i = 0; i < scratch_list_length && scratch_list; i++) {
    rtx x = scratch_list[i];
    if (x == nullptr)
      continue;
    int r = reg_number(x);
    int lim = r + hard_reg_count_for_mode(r, x->mode);
    for (int h = r; h < lim && h < hard_register_count; h++)
      local_reg_n_refs[h] = 0;
  }

  allocno_row_words = (max_allocno + 31) / 32;
  hard_reg_set empty;
  clear_hard_reg_set(empty);
  hard_reg_conflicts.assign(na, empty);
  hard_reg_copy_preferences.assign(na, empty);
  hard_reg_preferences.assign(na, empty);
  hard_reg_full_preferences.assign(na, empty);
  regs_someone_prefers.assign(na, empty);
  conflicts.assign(ix(max_allocno * allocno_row_words), 0u);
  allocnos_live.assign(ix(allocno_row_words > 0 ? allocno_row_words : 1), 0u);
  hard_reg_live_allocnos.assign(ix(first_pseudo_register * allocno_row_words), 0u);
  // From here until reload returns, retry_global_alloc may use the tables.
  tables_active = true;

  if (max_allocno > 0) {
    global_conflicts();
    give_hard_reg_conflicts();
    build_mutual_conflicts();
    for (int a = 0; a < max_allocno; a++) {
      // A register that is eliminated is free to hold a pseudo, so its conflicts are dropped. If
      // it has to stay, no_global_alloc_regs bars it instead.
      and_compl(hard_reg_conflicts[ix(a)], eliminable_regset);
      and_compl(hard_reg_copy_preferences[ix(a)], eliminable_regset);
      and_compl(hard_reg_preferences[ix(a)], eliminable_regset);
    }
    expand_preferences();

    allocno_order.resize(ix(max_allocno));
    for (int a = 0; a < max_allocno; a++) {
      allocno_order[ix(a)] = a;
      if (allocno_size[ix(a)] == 0)
        allocno_size[ix(a)] = 1;
      // The length is a divisor in allocno_priority and must not be zero.
      if (allocno_live_length[ix(a)] == 0)
        allocno_live_length[ix(a)] = -1;
    }
    std::qsort(allocno_order.data(), ix(max_allocno), sizeof(int), allocno_compare);
    prune_preferences();
    if (file)
      dump_conflicts(file);

    for (int i = 0; i < max_allocno; i++) {
      int a = allocno_order[ix(i)];
      int preg = allocno_reg[ix(a)];
      if (reg_live_length[preg] < 0)
        continue;
      find_reg(a, nullptr, 0, 0, 0);
      // The alternate class is tried only when the preferred one gave nothing.
      if (reg_renumber[preg] < 0 && reg_alternate_class(preg) != NO_REGS)
        find_reg(a, nullptr, 1, 0, 0);
    }
  }

  // Runs even when there were no allocnos.
  int result = reload(get_insns(), 1, file);
  tables_active = false;
  return result;
}

// Finds another home for a pseudo that reload has turned out, avoiding the forbidden registers.
// Does nothing once the tables are inactive, for a pseudo without an allocno, or when it still has
// a register. No local pseudo is evicted on this path.
void retry_global_alloc(int regno, const hard_reg_set &forbidden) {
  if (!tables_active || regno < 0 || regno >= static_cast<int>(reg_allocno.size()))
    return;
  int a = reg_allocno[ix(regno)];
  if (a < 0)
    return;
  if (reg_renumber[regno] < 0)
    find_reg(a, &forbidden, 0, 0, 1);
  if (reg_renumber[regno] < 0 && reg_alternate_class(regno) != NO_REGS)
    find_reg(a, &forbidden, 1, 0, 1);
  if (reg_renumber[regno] >= 0) {
    // Changes the number inside the shared REG object, so every insn that refers to that object
    // now names the hard register.
    reg_number(regno_reg_rtx[regno]) = reg_renumber[regno];
    mark_home_live(regno);
  }
}

void mark_elimination(int from, int to) {
  for (int b = 0; b < n_basic_blocks; b++) {
    block_live_set &live = basic_block_live_at_start[b];
    // Where from was live on entry, to takes its place. A block that already lists to keeps a
    // single entry, as the insertion skips duplicates.
    if (regno_reg_set_p(from, live)) {
      clear_regno_reg_set(live, from);
      set_regno_reg_set(live, to);
    }
  }
}

void dump_global_regs(FILE *file) {
  std::fprintf(file, ";; Register dispositions:\n");
  int j = 0;
  for (int i = hard_register_count; i < max_regno; i++) {
    if (reg_renumber[i] >= 0) {
      std::fprintf(file, "%d in %d  ", i, reg_renumber[i]);
      // Breaks the line after every sixth register printed, not after every sixth pseudo, as those
      // without a register are skipped.
      if (++j % 6 == 0)
        std::fputc('\n', file);
    }
  }
  std::fprintf(file, "\n\n;; Hard regs used: ");
  for (int i = 0; i < hard_register_count; i++)
    if (regs_ever_live[i])
      std::fprintf(file, " %d", i);
  std::fprintf(file, "\n\n");
}
