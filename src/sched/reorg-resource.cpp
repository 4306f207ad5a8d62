// Resources of insns for the delay-slot pass: what an rtx reads and writes
// in hard registers, memory and the condition code, and which hard
// registers are live at a branch target (cached per target, invalidated per
// basic block).

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <map>
#include <unordered_map>

#include "base/flags.h"
#include "expand/function.h"
#include "internal-error.h"
#include "regalloc/flow.h"
#include "regalloc/regclass.h"
#include "regalloc/reload.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "sched/reorg-internal.h"
#include "target/recog.h"

namespace reorg {

resource_record end_of_function_needs;
resource_record start_of_epilogue_needs;
std::vector<int> bb_ticks;
uint64_t jump_edits = 0;
uint64_t barrier_edits = 0;
uint64_t target_cache_edits = 0;

} // namespace reorg

using namespace reorg;

namespace {

constexpr int target_hash_size = 257;

// The live registers computed for one target insn.
struct target_live_entry {
  int uid;
  target_live_entry *next;
  hard_reg_set live_regs;
  int block;
  int bb_tick;
};

std::vector<target_live_entry *> target_hash_table;
// The elements met by the last walk back to a barrier.
std::vector<rtx> barrier_walk;
std::deque<target_live_entry> target_entries;

hard_reg_set current_live_regs;
hard_reg_set pending_dead_regs;

bool hard_regs_intersect_p(const hard_reg_set &a, const hard_reg_set &b) {
  for (int i = 0; i < 3; i++)
    if (a.bits[i] & b.bits[i])
      return true;
  return false;
}

void set_all_hard_regs(hard_reg_set &set) {
  clear_hard_reg_set(set);
  for (int i = 0; i < hard_register_count; i++)
    set_hard_reg_bit(set, i);
}

void mark_reg_range(hard_reg_set &set, int regno, machine_mode mode) {
  int n = hard_reg_count_for_mode(regno, mode);
  for (int i = regno; i < regno + n && i < hard_register_count; i++)
    set_hard_reg_bit(set, i);
}

// The delay-slot sequence insn holding x as its element 0, or null.
rtx holding_sequence(rtx x) {
  rtx prev = insn_previous(x);
  if (prev == nullptr || insn_next(prev) == x)
    return nullptr;
  rtx seq = insn_next(prev);
  if (get_code(seq) != INSN || get_code(insn_pattern(seq)) != SEQUENCE)
    internal_error("holding_sequence: not a sequence insn");
  return seq;
}

// The element after a call, past its delay-slot sequence when it sits in one.
rtx element_after_call(rtx call) {
  rtx seq = holding_sequence(call);
  return seq ? insn_next(seq) : insn_next(call);
}

bool setjmp_note_p(rtx x) {
  return x && get_code(x) == NOTE && note_line_or_kind(x) == NOTE_INSN_SETJMP;
}

void update_live_status(rtx dest, rtx x) {
  if (get_code(dest) != REG && (get_code(dest) != SUBREG || get_code(subreg_reg(dest)) != REG))
    return;
  int first = get_code(dest) == SUBREG ? reg_number(subreg_reg(dest)) + subreg_word(dest)
                                       : reg_number(dest);
  if (first >= hard_register_count)
    return;
  int last = first + hard_reg_count_for_mode(first, get_mode(dest));
  for (int i = first; i < last && i < hard_register_count; i++) {
    if (get_code(x) == CLOBBER) {
      clear_hard_reg_bit(current_live_regs, i);
    } else {
      set_hard_reg_bit(current_live_regs, i);
      clear_hard_reg_bit(pending_dead_regs, i);
    }
  }
}

// The hard registers of the register notes of a kind on insn.
void note_regs(rtx insn, int kind, hard_reg_set &into, bool add) {
  for (rtx link = insn_reg_note_list(insn); link; link = xexp(link, 1)) {
    rtx r = xexp(link, 0);
    if (get_reg_note_kind(link) != kind || r == nullptr || get_code(r) != REG ||
        reg_number(r) >= hard_register_count)
      continue;
    int first = reg_number(r);
    int last = first + hard_reg_count_for_mode(first, get_mode(r));
    for (int i = first; i < last && i < hard_register_count; i++) {
      if (add)
        set_hard_reg_bit(into, i);
      else
        clear_hard_reg_bit(into, i);
    }
  }
}

target_live_entry *find_target_entry(int uid) {
  for (target_live_entry *e = target_hash_table[uid % target_hash_size]; e; e = e->next)
    if (e->uid == uid)
      return e;
  return nullptr;
}

} // namespace

void mark_referenced_resources(rtx x, resource_record *res, int include_delayed_effects) {
  if (x == nullptr)
    return;
  rtx_code code = get_code(x);
  switch (code) {
  case CONST:
  case CONST_INT:
  case CONST_DOUBLE:
  case PC:
  case SYMBOL_REF:
  case LABEL_REF:
  case CLOBBER:
    return;
  case SUBREG:
    if (get_code(subreg_reg(x)) != REG) {
      mark_referenced_resources(subreg_reg(x), res, 0);
    } else {
      int regno = reg_number(subreg_reg(x)) + subreg_word(x);
      if (regno < hard_register_count)
        mark_reg_range(res->regs, regno, get_mode(x));
    }
    return;
  case REG:
    if (reg_number(x) < hard_register_count)
      mark_reg_range(res->regs, reg_number(x), get_mode(x));
    return;
  case MEM:
    if (mem_readonly(x))
      res->unchanging_memory = 1;
    else
      res->memory = 1;
    if (mem_volatile(x))
      res->volatile_access = 1;
    mark_referenced_resources(mem_address(x), res, 0);
    return;
  case CC0:
    res->cc = 1;
    return;
  case UNSPEC_VOLATILE:
  case ASM_INPUT:
    res->volatile_access = 1;
    return;
  case TRAP_IF:
    res->volatile_access = 1;
    break;
  case ASM_OPERANDS:
    if (asm_volatile(x))
      res->volatile_access = 1;
    for (int i = 0; i < rtvec_count(asm_operands_input_vec(x)); i++)
      mark_referenced_resources(rtvec_elem(asm_operands_input_vec(x), i), res,
                                include_delayed_effects);
    return;
  case CALL:
    mark_referenced_resources(xexp(xexp(x, 0), 0), res, 0);
    mark_referenced_resources(xexp(x, 1), res, include_delayed_effects);
    return;
  case SET:
    mark_referenced_resources(set_src(x), res, 0);
    x = set_dest(x);
    if (get_code(x) == SIGN_EXTRACT || get_code(x) == ZERO_EXTRACT)
      mark_referenced_resources(x, res, 0);
    else if (get_code(x) == SUBREG)
      x = subreg_reg(x);
    if (get_code(x) == MEM)
      mark_referenced_resources(mem_address(x), res, 0);
    return;
  case CALL_INSN:
    if (include_delayed_effects) {
      rtx seq = holding_sequence(x);
      res->memory = 1;
      set_hard_reg_bit(res->regs, stack_pointer_regnum);
      if (frame_pointer_needed)
        set_hard_reg_bit(res->regs, frame_pointer_regnum);
      for (int i = 0; i < hard_register_count; i++)
        if (global_regs[i])
          set_hard_reg_bit(res->regs, i);
      if (setjmp_note_p(element_after_call(x)))
        set_all_hard_regs(res->regs);
      for (rtx link = insn_call_usage_list(x); link; link = xexp(link, 1)) {
        rtx use = xexp(link, 0);
        if (get_code(use) != USE)
          continue;
        bool set_in_slot = false;
        if (seq) {
          rtx pat = insn_pattern(seq);
          for (int i = 1; i < xveclen(pat, 0); i++) {
            rtx slot = insn_pattern(xvecexp(pat, 0, i));
            if (get_code(slot) == SET && rtx_equal_p(set_dest(slot), xexp(use, 0)))
              set_in_slot = true;
          }
        }
        if (!set_in_slot)
          mark_referenced_resources(xexp(use, 0), res, 0);
      }
    }
    mark_referenced_resources(insn_pattern(x), res, include_delayed_effects);
    return;
  case INSN:
  case JUMP_INSN:
    mark_referenced_resources(insn_pattern(x), res, include_delayed_effects);
    return;
  default:
    break;
  }

  const char *fmt = get_rtx_format(code);
  for (int i = 0; i < get_rtx_length(code); i++) {
    if (fmt[i] == 'e')
      mark_referenced_resources(xexp(x, i), res, include_delayed_effects);
    else if (fmt[i] == 'E' && xvec(x, i))
      for (int j = 0; j < xveclen(x, i); j++)
        mark_referenced_resources(xvecexp(x, i, j), res, include_delayed_effects);
  }
}

void mark_set_resources(rtx x, resource_record *res, int in_dest, int include_delayed_effects) {
  if (x == nullptr)
    return;
  rtx_code code = get_code(x);
  switch (code) {
  case NOTE:
  case BARRIER:
  case CODE_LABEL:
  case USE:
  case CONST_INT:
  case CONST_DOUBLE:
  case LABEL_REF:
  case SYMBOL_REF:
  case CONST:
  case PC:
    return;
  case CC0:
    if (in_dest)
      res->cc = 1;
    return;
  case CALL_INSN:
    if (include_delayed_effects) {
      res->cc = res->memory = 1;
      for (int i = 0; i < hard_register_count; i++)
        if (call_used_regs[i] || global_regs[i])
          set_hard_reg_bit(res->regs, i);
      for (rtx link = insn_call_usage_list(x); link; link = xexp(link, 1))
        if (get_code(xexp(link, 0)) == CLOBBER)
          mark_set_resources(xexp(xexp(link, 0), 0), res, 1, 0);
      if (setjmp_note_p(element_after_call(x)))
        set_all_hard_regs(res->regs);
    }
    [[fallthrough]];
  case JUMP_INSN:
  case INSN: {
    rtx pat = insn_pattern(x);
    if (get_code(pat) != USE && get_code(pat) != CLOBBER)
      mark_set_resources(pat, res, 0, include_delayed_effects);
    return;
  }
  case SET:
    if (!(get_code(set_src(x)) == CALL && !include_delayed_effects))
      mark_set_resources(set_dest(x), res, 1, 0);
    mark_set_resources(set_src(x), res, 0, 0);
    return;
  case CLOBBER:
  case PRE_DEC:
  case PRE_INC:
  case POST_DEC:
  case POST_INC:
    mark_set_resources(xexp(x, 0), res, 1, 0);
    return;
  case SEQUENCE: {
    rtx first = xvecexp(x, 0, 0);
    bool annul = get_code(first) == JUMP_INSN && jump_annulled(first);
    for (int i = 0; i < xveclen(x, 0); i++) {
      rtx elem = xvecexp(x, 0, i);
      if (!(annul && i > 0 && insn_from_target(elem)))
        mark_set_resources(elem, res, 0, include_delayed_effects);
    }
    return;
  }
  case ZERO_EXTRACT:
    mark_set_resources(xexp(x, 0), res, in_dest, 0);
    mark_set_resources(xexp(x, 1), res, 0, 0);
    mark_set_resources(xexp(x, 2), res, 0, 0);
    return;
  case MEM:
    if (in_dest) {
      res->memory = 1;
      if (mem_readonly(x))
        res->unchanging_memory = 1;
      if (mem_volatile(x))
        res->volatile_access = 1;
    }
    mark_set_resources(mem_address(x), res, 0, 0);
    return;
  case SUBREG:
    if (in_dest) {
      if (get_code(subreg_reg(x)) != REG) {
        mark_set_resources(subreg_reg(x), res, in_dest, include_delayed_effects);
      } else {
        int regno = reg_number(subreg_reg(x)) + subreg_word(x);
        if (regno < hard_register_count)
          mark_reg_range(res->regs, regno, get_mode(x));
      }
    }
    return;
  case REG:
    if (in_dest && reg_number(x) < hard_register_count)
      mark_reg_range(res->regs, reg_number(x), get_mode(x));
    return;
  default:
    break;
  }

  const char *fmt = get_rtx_format(code);
  for (int i = 0; i < get_rtx_length(code); i++) {
    if (fmt[i] == 'e')
      mark_set_resources(xexp(x, i), res, in_dest, include_delayed_effects);
    else if (fmt[i] == 'E' && xvec(x, i))
      for (int j = 0; j < xveclen(x, i); j++)
        mark_set_resources(xvecexp(x, i, j), res, in_dest, include_delayed_effects);
  }
}

bool resource_conflicts_p(const resource_record *a, const resource_record *b) {
  if ((a->cc && b->cc) || (a->memory && b->memory) ||
      (a->unchanging_memory && b->unchanging_memory) || a->volatile_access || b->volatile_access)
    return 1;
  return hard_regs_intersect_p(a->regs, b->regs) ? 1 : 0;
}

bool insn_references_resource_p(rtx insn, const resource_record *res, int include_delayed_effects) {
  resource_record insn_res{};
  mark_referenced_resources(insn, &insn_res, include_delayed_effects);
  return resource_conflicts_p(&insn_res, res);
}

bool insn_sets_resource_p(rtx insn, const resource_record *res, int include_delayed_effects) {
  resource_record insn_sets{};
  mark_set_resources(insn, &insn_sets, 0, include_delayed_effects);
  return resource_conflicts_p(&insn_sets, res);
}

namespace {

bool same_regs_p(const hard_reg_set &a, const hard_reg_set &b) {
  return a.bits[0] == b.bits[0] && a.bits[1] == b.bits[1] && a.bits[2] == b.bits[2];
}

// One step of the walk from a block's start to a target: what insn does to
// current_live_regs and pending_dead_regs.  A slot insn taken from its
// branch's target is passed over: the walk goes on along the fall-through
// path, where what it writes is dead.  A use marker always counts for the
// insn it holds, whatever that insn's flags say now: the insn left this
// place for a slot that runs before it (taken into a branch's slot from the
// branch's target, it is marked as such after the marker was made), so what
// it writes is live from here on.
void live_walk_step(rtx insn) {
  if (insn_from_target(insn))
    return;
  rtx real = insn;
  if (get_code(insn) == INSN && get_code(insn_pattern(insn)) == USE &&
      insn_kind_p(get_code(xexp(insn_pattern(insn), 0))))
    real = xexp(insn_pattern(insn), 0);
  rtx_code c = get_code(real);
  if (c == CALL_INSN) {
    for (int i = 0; i < hard_register_count; i++) {
      if (call_used_regs[i] && i != stack_pointer_regnum && i != frame_pointer_regnum &&
          i != arg_pointer_regnum && !(flag_pic && i == pic_offset_table_regnum))
        clear_hard_reg_bit(current_live_regs, i);
      if (global_regs[i])
        set_hard_reg_bit(current_live_regs, i);
    }
  }
  if ((c == INSN && get_code(insn_pattern(real)) != USE &&
       get_code(insn_pattern(real)) != CLOBBER) ||
      c == JUMP_INSN || c == CALL_INSN) {
    note_regs(real, REG_DEAD, pending_dead_regs, true);
    note_stores(insn_pattern(real), update_live_status);
    note_regs(real, REG_UNUSED, current_live_regs, false);
  } else if (c == CODE_LABEL) {
    for (int i = 0; i < 3; i++)
      current_live_regs.bits[i] &= ~pending_dead_regs.bits[i];
    clear_hard_reg_set(pending_dead_regs);
  } else if (c == NOTE && note_line_or_kind(real) == NOTE_INSN_EPILOGUE_BEG) {
    ior_hard_reg_set(current_live_regs, start_of_epilogue_needs.regs);
  }
}

// The last long walk from a block's start to a target, kept so that the
// next walk to the same target redoes only the stretch the filler has
// changed since.  Every element the walk met has its place (keys rise
// along the walk) and the registers live and pending dead before it; the
// filler reports each element it changes, links or unlinks (and the use
// markers standing for an insn it changes), and drops the whole record
// where it changes what it cannot report element by element (jumps and
// labels).  From the first changed element on, the walk is redone until it
// reaches an unchanged element past the last changed one with the same
// registers as before: from there on it would repeat the old walk.
struct walk_point {
  int64_t key;
  hard_reg_set live, pending;
};

struct live_walk_record {
  bool valid = false;
  rtx start = nullptr;
  int block = -1;
  hard_reg_set live_at_start{};
  // Where the recorded walk stopped (not an element of it; null: the end
  // of the function) and the registers there.
  rtx end = nullptr;
  hard_reg_set end_live{}, end_pending{};
  std::unordered_map<rtx, walk_point> points;
  std::map<int64_t, rtx> order;
};

live_walk_record live_walk;
// The elements reported changed since the record was last brought up to date.
std::vector<rtx> changed_elements;
// The use markers among the recorded walk's elements, by the insn they
// stand for.
std::unordered_map<rtx, std::vector<rtx>> markers_of;
// The start of the last long walk: a second long walk from there is
// recorded.
rtx long_walk_start = nullptr;

constexpr int64_t walk_key_step = int64_t(1) << 24;
constexpr int long_walk_steps = 256;

// Clearing a hash map costs its bucket count, which stays at its largest:
// only a map that holds something is cleared, so that dropping a record
// already dropped costs nothing.
bool drop_live_walk() {
  live_walk.valid = false;
  if (!live_walk.points.empty())
    live_walk.points.clear();
  live_walk.order.clear();
  changed_elements.clear();
  if (!markers_of.empty())
    markers_of.clear();
  return false;
}

// Notes an element of the recorded walk that is a use marker standing for
// an insn, so that a change to the insn reaches it.
void note_walk_element(rtx insn) {
  if (get_code(insn) != INSN || get_code(insn_pattern(insn)) != USE)
    return;
  rtx inner = xexp(insn_pattern(insn), 0);
  if (!insn_kind_p(get_code(inner)))
    return;
  std::vector<rtx> &markers = markers_of[inner];
  if (std::find(markers.begin(), markers.end(), insn) == markers.end())
    markers.push_back(insn);
}

// The plain walk; gives the number of steps.
int walk_live(rtx start, rtx stop) {
  int steps = 0;
  for (rtx insn = start; insn != stop && insn; insn = next_insn_no_annul(insn), steps++)
    live_walk_step(insn);
  return steps;
}

// Continues the recorded walk from where it stopped up to stop, with keys
// from key on.
bool extend_live_walk(rtx from, rtx stop, int64_t key) {
  rtx insn = from;
  for (; insn != stop && insn; insn = next_insn_no_annul(insn)) {
    key += walk_key_step;
    if (!live_walk.points.try_emplace(insn, walk_point{key, current_live_regs, pending_dead_regs})
             .second)
      return drop_live_walk();
    live_walk.order.emplace(key, insn);
    note_walk_element(insn);
    live_walk_step(insn);
  }
  live_walk.end = insn;
  live_walk.end_live = current_live_regs;
  live_walk.end_pending = pending_dead_regs;
  return true;
}

void record_live_walk(rtx start, rtx stop, int b) {
  drop_live_walk();
  live_walk.valid = true;
  live_walk.start = start;
  live_walk.block = b;
  live_walk.live_at_start = current_live_regs;
  extend_live_walk(start, stop, 0);
}

// Redoes the recorded walk from its first changed element until it meets
// an unchanged element past the last changed one with the registers it had
// before, or the record's end.
bool repair_live_walk() {
  rtx first = nullptr;
  int64_t first_key = INT64_MAX, last_key = INT64_MIN;
  std::unordered_map<rtx, bool> changed;
  for (rtx x : changed_elements) {
    auto it = live_walk.points.find(x);
    if (it == live_walk.points.end())
      continue;
    changed[x] = true;
    if (it->second.key < first_key) {
      first_key = it->second.key;
      first = x;
    }
    last_key = std::max(last_key, it->second.key);
  }
  changed_elements.clear();
  if (first == nullptr)
    return true;
  if (insn_deleted(first))
    return drop_live_walk();

  current_live_regs = live_walk.points[first].live;
  pending_dead_regs = live_walk.points[first].pending;
  std::vector<std::pair<rtx, walk_point>> walked;
  rtx joined = nullptr;
  rtx insn = first;
  for (; insn != live_walk.end && insn; insn = next_insn_no_annul(insn)) {
    if (insn != first) {
      auto it = live_walk.points.find(insn);
      if (it != live_walk.points.end() && !changed.count(insn) && it->second.key > last_key &&
          same_regs_p(it->second.live, current_live_regs) &&
          same_regs_p(it->second.pending, pending_dead_regs)) {
        joined = insn;
        break;
      }
    }
    if (walked.size() > live_walk.points.size() + 64)
      return drop_live_walk();
    walked.push_back({insn, walk_point{0, current_live_regs, pending_dead_regs}});
    live_walk_step(insn);
  }

  int64_t high = joined ? live_walk.points[joined].key
                        : first_key + walk_key_step * static_cast<int64_t>(walked.size() + 1);
  int64_t step = (high - first_key) / static_cast<int64_t>(walked.size() + 1);
  if (step < 1)
    return drop_live_walk();
  // The elements the old walk met from the first changed one to the join
  // give way to those met now.
  auto end = joined ? live_walk.order.lower_bound(high) : live_walk.order.end();
  for (auto it = live_walk.order.lower_bound(first_key); it != end;) {
    live_walk.points.erase(it->second);
    it = live_walk.order.erase(it);
  }
  int64_t key = first_key;
  for (auto &[elem, point] : walked) {
    point.key = key;
    if (!live_walk.points.try_emplace(elem, point).second)
      return drop_live_walk();
    live_walk.order.emplace(key, elem);
    note_walk_element(elem);
    key += step;
  }
  if (!joined) {
    live_walk.end = insn;
    live_walk.end_live = current_live_regs;
    live_walk.end_pending = pending_dead_regs;
  }
  return true;
}

// The walk from start to stop through the record: true when the record
// gave it, with current_live_regs and pending_dead_regs set as the plain
// walk would set them.
bool walk_live_recorded(rtx start, rtx stop, int b) {
  if (!live_walk.valid || live_walk.start != start || live_walk.block != b ||
      !same_regs_p(live_walk.live_at_start, current_live_regs))
    return false;
  if (!repair_live_walk())
    return false;
  if (stop != live_walk.end) {
    auto it = live_walk.points.find(stop);
    if (it != live_walk.points.end()) {
      current_live_regs = it->second.live;
      pending_dead_regs = it->second.pending;
      return true;
    }
    current_live_regs = live_walk.end_live;
    pending_dead_regs = live_walk.end_pending;
    if (live_walk.end == nullptr)
      return true;
    int64_t key = live_walk.order.empty() ? 0 : live_walk.order.rbegin()->first;
    return extend_live_walk(live_walk.end, stop, key);
  }
  current_live_regs = live_walk.end_live;
  pending_dead_regs = live_walk.end_pending;
  return true;
}

void note_changed_element(rtx x) {
  if (x == nullptr)
    return;
  changed_elements.push_back(x);
  auto markers = markers_of.find(x);
  if (markers != markers_of.end())
    for (rtx m : markers->second)
      changed_elements.push_back(m);
  if (get_code(x) == INSN && get_code(insn_pattern(x)) == SEQUENCE)
    for (int i = 0; i < xveclen(insn_pattern(x), 0); i++)
      note_changed_element(xvecexp(insn_pattern(x), 0, i));
}

} // namespace

namespace {

// ---- The stretches of the scan forward from a target ----------------------------
//
// The scan forward from a target (mark_target_live_regs) steps over the
// elements up to the first one holding a jump.  What such a stretch does
// to each register is a function of the register's state when the scan
// comes to it: live (in res), written (in set), read (in needed) and
// pending dead, four bits and so sixteen states.  For every element of a
// stretch whose scan was long, the transfer from it to the stretch's end is
// kept, one nibble per state and register, with what the stretch's use
// markers add to res besides registers; a later scan from any of those
// elements applies it at once.  A transfer holds while its stretch is
// unchanged: the filler reports every element it changes, links or unlinks
// (the same reports the recorded walk of live registers takes), which marks
// the stretch holding that element (as an element, a slot insn of one or
// the insn a use marker of it stands for) changed, and it forgets them all
// where it makes changes it does not report.

struct stretch_transfer {
  uint64_t nibbles[hard_register_count];
  uint8_t memory, unchanging_memory, volatile_access, cc;
};

// An element of a kept stretch: its transfer, or none for an element of a
// sequence (which the scan steps over as one), known only to mark the
// stretch changed.
constexpr uint32_t no_transfer = UINT32_MAX;
struct stretch_memo {
  rtx element = nullptr;
  uint64_t epoch = 0;
  uint32_t stretch = 0;
  uint32_t transfer = no_transfer;
};

struct stretch_state {
  bool changed = false;
  // The element the stretch ends at (holding a jump; null: the chain's end).
  rtx end = nullptr;
};

std::vector<stretch_memo> stretch_memos;
std::vector<stretch_transfer> stretch_transfers;
std::vector<stretch_state> stretches;
// Use markers in kept stretches, by the insn they stand for (uid): the
// stretches to mark changed when that insn changes.
std::unordered_map<int, std::vector<uint32_t>> stretches_of_marked;
uint64_t stretch_epoch = 1;
// The elements met by the last walk along a stretch.
std::vector<rtx> stretch_walk;
constexpr int min_stretch_to_keep = 32;
constexpr uint64_t identity_nibbles = 0xfedcba9876543210ull;

bool jump_element_p(rtx insn) {
  if (get_code(insn) == JUMP_INSN)
    return true;
  if (get_code(insn) != INSN || get_code(insn_pattern(insn)) != SEQUENCE)
    return false;
  rtx pat = insn_pattern(insn);
  for (int i = 0; i < xveclen(pat, 0); i++)
    if (get_code(xvecexp(pat, 0, i)) == JUMP_INSN)
      return true;
  return false;
}

void forget_stretches() {
  stretch_epoch++;
  if (!stretches_of_marked.empty())
    stretches_of_marked.clear();
  stretches.clear();
  stretch_transfers.clear();
}

void note_stretch_element(rtx x) {
  if (x == nullptr || stretches.empty())
    return;
  int uid = insn_uid(x);
  if (uid >= 0 && uid < static_cast<int>(stretch_memos.size()) && stretch_memos[uid].element == x &&
      stretch_memos[uid].epoch == stretch_epoch && stretch_memos[uid].stretch < stretches.size())
    stretches[stretch_memos[uid].stretch].changed = true;
  auto marked = stretches_of_marked.find(uid);
  if (marked != stretches_of_marked.end())
    for (uint32_t k : marked->second)
      if (k < stretches.size())
        stretches[k].changed = true;
  if (get_code(x) == INSN && get_code(insn_pattern(x)) == SEQUENCE)
    for (int i = 0; i < xveclen(insn_pattern(x), 0); i++)
      note_stretch_element(xvecexp(insn_pattern(x), 0, i));
}

const stretch_memo *kept_stretch(rtx x) {
  int uid = insn_uid(x);
  if (uid < 0 || uid >= static_cast<int>(stretch_memos.size()))
    return nullptr;
  const stretch_memo &m = stretch_memos[uid];
  if (m.element != x || m.epoch != stretch_epoch || m.transfer == no_transfer ||
      m.stretch >= stretches.size() || stretches[m.stretch].changed)
    return nullptr;
  return &m;
}

// Whether x is linked as an element of the chain (not inside a sequence).
bool chain_element_p(rtx x) {
  rtx prev = insn_previous(x), next = insn_next(x);
  return (prev == nullptr || insn_next(prev) == x) && (next == nullptr || insn_previous(next) == x);
}

void keep_stretch_memo(rtx x, uint32_t stretch, uint32_t transfer) {
  int uid = insn_uid(x);
  if (uid >= static_cast<int>(stretch_memos.size()))
    stretch_memos.resize(static_cast<size_t>(uid) * 2 + 64);
  stretch_memos[uid] = stretch_memo{x, stretch_epoch, stretch, transfer};
}

// What one element does to the scan.
enum class scan_kind { skip, label, marker, normal };

scan_kind scan_kind_of(rtx insn, resource_record *reads, resource_record *writes) {
  rtx_code c = get_code(insn);
  if (c == CODE_LABEL)
    return scan_kind::label;
  if (c == BARRIER || c == NOTE)
    return scan_kind::skip;
  if (c == INSN && get_code(insn_pattern(insn)) == USE) {
    rtx inner = xexp(insn_pattern(insn), 0);
    if (!insn_kind_p(get_code(inner)))
      return scan_kind::skip;
    mark_set_resources(inner, writes, 0, 1);
    return scan_kind::marker;
  }
  if (c == INSN && get_code(insn_pattern(insn)) == CLOBBER)
    return scan_kind::skip;
  mark_referenced_resources(insn, reads, 1);
  mark_set_resources(insn, writes, 0, 1);
  return scan_kind::normal;
}

bool reg_bit(const hard_reg_set &set, int r) {
  return (set.bits[r / 32] >> (r % 32)) & 1;
}

// The state a register goes to from state st (bit 0 live, 1 written, 2
// read, 3 pending dead) at one element.
int scan_state_step(scan_kind kind, int st, bool read, bool written) {
  bool live = st & 1, set = st & 2, needed = st & 4, pending = st & 8;
  switch (kind) {
  case scan_kind::skip:
    break;
  case scan_kind::label:
    live = live && !(pending && !needed);
    pending = false;
    break;
  case scan_kind::marker:
    live = live || written;
    break;
  case scan_kind::normal:
    needed = needed || read;
    set = set || written;
    live = live && !(set && !needed);
    break;
  }
  return (live ? 1 : 0) | (set ? 2 : 0) | (needed ? 4 : 0) | (pending ? 8 : 0);
}

// The transfer of insn followed by the transfer after it.
void compose_step(rtx insn, const stretch_transfer &after, stretch_transfer *out) {
  resource_record reads{}, writes{};
  scan_kind kind = scan_kind_of(insn, &reads, &writes);
  *out = after;
  if (kind == scan_kind::skip)
    return;
  if (kind == scan_kind::marker) {
    out->memory |= writes.memory;
    out->unchanging_memory |= writes.unchanging_memory;
    out->volatile_access |= writes.volatile_access;
    out->cc |= writes.cc;
  }
  for (int r = 0; r < hard_register_count; r++) {
    bool read = reg_bit(reads.regs, r), written = reg_bit(writes.regs, r);
    uint64_t t = 0;
    for (int st = 0; st < 16; st++) {
      int next = scan_state_step(kind, st, read, written);
      t |= ((after.nibbles[r] >> (4 * next)) & 0xf) << (4 * st);
    }
    out->nibbles[r] = t;
  }
}

void apply_transfer(const stretch_transfer &t, resource_record *res, resource_record *set,
                    resource_record *needed) {
  hard_reg_set live{}, written{}, read{}, pending{};
  for (int r = 0; r < hard_register_count; r++) {
    int st = (reg_bit(res->regs, r) ? 1 : 0) | (reg_bit(set->regs, r) ? 2 : 0) |
             (reg_bit(needed->regs, r) ? 4 : 0) | (reg_bit(pending_dead_regs, r) ? 8 : 0);
    int out = static_cast<int>((t.nibbles[r] >> (4 * st)) & 0xf);
    uint32_t bit = 1u << (r % 32);
    if (out & 1)
      live.bits[r / 32] |= bit;
    if (out & 2)
      written.bits[r / 32] |= bit;
    if (out & 4)
      read.bits[r / 32] |= bit;
    if (out & 8)
      pending.bits[r / 32] |= bit;
  }
  res->regs = live;
  set->regs = written;
  needed->regs = read;
  pending_dead_regs = pending;
  res->memory |= t.memory;
  res->unchanging_memory |= t.unchanging_memory;
  res->volatile_access |= t.volatile_access;
  res->cc |= t.cc;
}

// One step of the scan at an element holding no jump.
void scan_step(rtx insn, resource_record *res, resource_record *set, resource_record *needed) {
  rtx_code c = get_code(insn);
  if (c == CODE_LABEL) {
    for (int i = 0; i < 3; i++)
      res->regs.bits[i] &= ~(pending_dead_regs.bits[i] & ~needed->regs.bits[i]);
    clear_hard_reg_set(pending_dead_regs);
    return;
  }
  if (c == BARRIER || c == NOTE)
    return;
  if (c == INSN && get_code(insn_pattern(insn)) == USE) {
    rtx inner = xexp(insn_pattern(insn), 0);
    if (insn_kind_p(get_code(inner)))
      mark_set_resources(inner, res, 0, 1);
    return;
  }
  if (c == INSN && get_code(insn_pattern(insn)) == CLOBBER)
    return;
  mark_referenced_resources(insn, needed, 1);
  mark_set_resources(insn, set, 0, 1);
  for (int i = 0; i < 3; i++)
    res->regs.bits[i] &= ~(set->regs.bits[i] & ~needed->regs.bits[i]);
}

// Applies the kept transfer from insn to the end of its stretch when there
// is one (stepping over the few elements before the next element whose
// transfer is kept) or the stretch from insn is long enough to keep; gives
// the element the scan goes on with (insn itself when nothing was applied).
// Of a stretch kept, every keep_every-th element has its transfer.
rtx skip_stretch(rtx insn, resource_record *res, resource_record *set, resource_record *needed) {
  constexpr size_t keep_every = 4;
  if (insn == nullptr || jump_element_p(insn) || !chain_element_p(insn))
    return insn;
  const stretch_memo *kept = kept_stretch(insn);
  if (kept == nullptr) {
    // The kept transfers are given up once they are many more than the
    // function's elements (most then stand for stretches changed since).
    if (stretch_transfers.size() > 4096 + static_cast<size_t>(get_max_uid()) / 2)
      forget_stretches();
    // Walk to the stretch's end or to an element whose transfer is kept.
    std::vector<rtx> &elements = stretch_walk;
    elements.clear();
    rtx x = insn;
    for (; x && !jump_element_p(x); x = insn_next(x)) {
      if (!chain_element_p(x))
        return insn;
      if (kept_stretch(x))
        break;
      elements.push_back(x);
    }
    const stretch_memo *joined = x ? kept_stretch(x) : nullptr;
    if (static_cast<int>(elements.size()) < min_stretch_to_keep) {
      if (joined == nullptr)
        return insn;
      for (rtx e : elements)
        scan_step(e, res, set, needed);
      apply_transfer(stretch_transfers[joined->transfer], res, set, needed);
      return stretches[joined->stretch].end;
    }
    uint32_t k;
    stretch_transfer after;
    if (joined) {
      k = joined->stretch;
      after = stretch_transfers[joined->transfer];
    } else {
      k = static_cast<uint32_t>(stretches.size());
      stretches.push_back(stretch_state{false, x});
      for (uint64_t &n : after.nibbles)
        n = identity_nibbles;
      after.memory = after.unchanging_memory = after.volatile_access = after.cc = 0;
    }
    for (size_t i = elements.size(); i-- > 0;) {
      rtx e = elements[i];
      stretch_transfer t;
      compose_step(e, after, &t);
      uint32_t index = no_transfer;
      if (i % keep_every == 0) {
        index = static_cast<uint32_t>(stretch_transfers.size());
        stretch_transfers.push_back(t);
      }
      keep_stretch_memo(e, k, index);
      if (get_code(e) == INSN && get_code(insn_pattern(e)) == SEQUENCE)
        for (int j = 0; j < xveclen(insn_pattern(e), 0); j++)
          keep_stretch_memo(xvecexp(insn_pattern(e), 0, j), k, no_transfer);
      if (get_code(e) == INSN && get_code(insn_pattern(e)) == USE &&
          insn_kind_p(get_code(xexp(insn_pattern(e), 0))))
        stretches_of_marked[insn_uid(xexp(insn_pattern(e), 0))].push_back(k);
      after = t;
    }
    kept = kept_stretch(insn);
    if (kept == nullptr)
      return insn;
  }
  apply_transfer(stretch_transfers[kept->transfer], res, set, needed);
  return stretches[kept->stretch].end;
}

} // namespace

namespace reorg {

void note_insn_changed(rtx insn) {
  target_cache_edits++;
  note_stretch_element(insn);
  if (live_walk.valid)
    note_changed_element(insn);
}

void note_insns_around(rtx insn) {
  if (insn == nullptr)
    return;
  target_cache_edits++;
  note_stretch_element(insn_previous(insn));
  note_stretch_element(insn);
  note_stretch_element(insn_next(insn));
  if (!live_walk.valid)
    return;
  note_changed_element(insn_previous(insn));
  note_changed_element(insn);
  note_changed_element(insn_next(insn));
}

void forget_live_walks() {
  jump_edits++;
  target_cache_edits++;
  drop_live_walk();
  forget_stretches();
}

namespace {
// The block that began at an insn (by uid) when the pass started.  Blocks
// whose head has changed since are found by the search it stands in for.
std::unordered_map<int, int> block_of_head;
} // namespace

void init_target_cache() {
  target_cache_edits++;
  target_hash_table.assign(target_hash_size, nullptr);
  target_entries.clear();
  block_of_head.clear();
  forget_barrier_memos();
  for (int i = n_basic_blocks - 1; i >= 0; i--)
    if (basic_block_head && basic_block_head[i])
      block_of_head[insn_uid(basic_block_head[i])] = i;
}

void forget_target_block(rtx insn) {
  if (target_hash_table.empty())
    return;
  if (target_live_entry *e = find_target_entry(insn_uid(insn))) {
    e->block = -1;
    target_cache_edits++;
  }
}

namespace {

// The nearest barrier before an element (null: none, the function's
// start), as a walk back from the element found it, with the element's
// neighbours then.  The answer holds while the element keeps those
// neighbours (it has not moved), the barrier is not deleted and no
// barrier has been made since (barrier_edits): deleting other barriers
// or moving other elements cannot put a barrier between the two.
struct barrier_memo {
  rtx element = nullptr;
  rtx prev = nullptr, next = nullptr;
  rtx barrier = nullptr;
  uint64_t edits = 0;
};
std::vector<barrier_memo> barrier_memos;

bool memo_holds(rtx x, const barrier_memo **memo) {
  int uid = insn_uid(x);
  if (uid < 0 || uid >= static_cast<int>(barrier_memos.size()))
    return false;
  const barrier_memo &m = barrier_memos[uid];
  if (m.element != x || m.edits != barrier_edits || insn_deleted(x) || insn_previous(x) != m.prev ||
      insn_next(x) != m.next || (m.barrier && insn_deleted(m.barrier)))
    return false;
  *memo = &m;
  return true;
}

void remember_barrier(rtx x, rtx barrier) {
  if (insn_deleted(x))
    return;
  int uid = insn_uid(x);
  if (uid < 0)
    return;
  if (uid >= static_cast<int>(barrier_memos.size()))
    barrier_memos.resize(static_cast<size_t>(uid) * 2 + 64);
  barrier_memos[uid] = barrier_memo{x, insn_previous(x), insn_next(x), barrier, barrier_edits};
}

// The nearest barrier before insn, stopping the walk back at the first
// element whose remembered answer holds; every element met remembers the
// answer.
rtx barrier_before(rtx insn) {
  std::vector<rtx> &met = barrier_walk;
  met.clear();
  rtx barrier = nullptr;
  const barrier_memo *memo = nullptr;
  for (rtx x = insn; x; x = insn_previous(x)) {
    if (x != insn && get_code(x) == BARRIER) {
      barrier = x;
      break;
    }
    if (memo_holds(x, &memo)) {
      barrier = memo->barrier;
      break;
    }
    met.push_back(x);
  }
  for (rtx x : met)
    remember_barrier(x, barrier);
  return barrier;
}

} // namespace

void forget_barrier_memos() {
  barrier_memos.clear();
  barrier_edits++;
}

int find_basic_block(rtx insn) {
  rtx barrier = barrier_before(insn);
#ifndef NDEBUG
  rtx walked = insn_previous(insn);
  while (walked && get_code(walked) != BARRIER)
    walked = insn_previous(walked);
  if (walked != barrier)
    internal_error("find_basic_block: the remembered barrier went stale");
#endif
  if (barrier == nullptr)
    return 0;
  for (insn = next_nonnote_insn(barrier); insn && get_code(insn) == CODE_LABEL;
       insn = next_nonnote_insn(insn)) {
    auto known = block_of_head.find(insn_uid(insn));
    if (known != block_of_head.end() && known->second < n_basic_blocks &&
        basic_block_head[known->second] == insn)
      return known->second;
    for (int i = 0; i < n_basic_blocks; i++)
      if (insn == basic_block_head[i])
        return i;
  }
  return -1;
}

void update_block(rtx insn, rtx where) {
  if (insn_from_target(insn))
    return;
  rtx marker = emit_insn_before(gen_rtx(USE, VOIDmode, insn), where);
  note_insns_around(marker);
  int b = find_basic_block(insn);
  if (b != -1 && b < static_cast<int>(bb_ticks.size())) {
    bb_ticks[b]++;
    target_cache_edits++;
  }
}

namespace {

// Sets current_live_regs and pending_dead_regs (holding the registers live
// at start) to those at stop, through the recorded walk where it serves.
void walk_live_to(rtx start, rtx stop, int b) {
  hard_reg_set at_start = current_live_regs;
  if (walk_live_recorded(start, stop, b)) {
#ifndef NDEBUG
    hard_reg_set live = current_live_regs, pending = pending_dead_regs;
    current_live_regs = at_start;
    clear_hard_reg_set(pending_dead_regs);
    walk_live(start, stop);
    if (!same_regs_p(live, current_live_regs) || !same_regs_p(pending, pending_dead_regs))
      internal_error("mark_target_live_regs: the recorded walk went stale");
#endif
    return;
  }
  current_live_regs = at_start;
  clear_hard_reg_set(pending_dead_regs);
  if (walk_live(start, stop) < long_walk_steps)
    return;
  if (long_walk_start == start) {
    current_live_regs = at_start;
    clear_hard_reg_set(pending_dead_regs);
    record_live_walk(start, stop, b);
    if (!live_walk.valid) {
      current_live_regs = at_start;
      clear_hard_reg_set(pending_dead_regs);
      walk_live(start, stop);
    }
  }
  long_walk_start = start;
}

} // namespace

namespace {

// Where the scan forward from a target ended: the first jump it followed
// and its label, and the number of jumps it met.
struct scan_end {
  rtx jump_insn = nullptr, jump_target = nullptr;
  int jump_count = 0;
};

// The scan forward from target: registers written before they are read
// are taken out of res; kept stretches stand for their elements when
// use_kept is set.
void scan_forward(rtx target, resource_record *res, bool use_kept, scan_end *end) {
  resource_record set{}, needed{};
  rtx jump_insn = nullptr, jump_target = nullptr;
  int jump_count = 0;
  rtx next = nullptr;
  // The scan comes to the start of a stretch at the target and at each
  // jump's target.
  bool stretch_start = use_kept;
  for (rtx insn = target; insn; insn = next) {
    if (stretch_start) {
      stretch_start = false;
      insn = skip_stretch(insn, res, &set, &needed);
      if (insn == nullptr)
        break;
    }
    rtx this_jump = insn;
    next = insn_next(insn);
    rtx_code c = get_code(insn);
    if (c == CODE_LABEL) {
      for (int i = 0; i < 3; i++)
        res->regs.bits[i] &= ~(pending_dead_regs.bits[i] & ~needed.regs.bits[i]);
      clear_hard_reg_set(pending_dead_regs);
      continue;
    }
    if (c == BARRIER || c == NOTE)
      continue;
    if (c == INSN && get_code(insn_pattern(insn)) == USE) {
      rtx inner = xexp(insn_pattern(insn), 0);
      if (insn_kind_p(get_code(inner)))
        mark_set_resources(inner, res, 0, 1);
      continue;
    }
    if (c == INSN && get_code(insn_pattern(insn)) == CLOBBER)
      continue;
    if (c == INSN && get_code(insn_pattern(insn)) == SEQUENCE) {
      rtx pat = insn_pattern(insn);
      for (int i = 0; i < xveclen(pat, 0); i++) {
        this_jump = xvecexp(pat, 0, i);
        if (get_code(this_jump) == JUMP_INSN)
          break;
      }
    }
    if (get_code(this_jump) == JUMP_INSN) {
      if (jump_count++ < 10 &&
          (simplejump_p(this_jump) || get_code(insn_pattern(this_jump)) == RETURN)) {
        next = next_active_insn(insn_jump_target_label(this_jump));
        stretch_start = use_kept;
        if (jump_insn == nullptr) {
          jump_insn = insn;
          jump_target = insn_jump_target_label(this_jump);
        }
      } else {
        break;
      }
    }
    mark_referenced_resources(insn, &needed, 1);
    mark_set_resources(insn, &set, 0, 1);
    for (int i = 0; i < 3; i++)
      res->regs.bits[i] &= ~(set.regs.bits[i] & ~needed.regs.bits[i]);
  }
  *end = scan_end{jump_insn, jump_target, jump_count};
}

} // namespace

bool target_live_regs_settled(rtx target) {
  if (target == nullptr)
    return true;
  target_live_entry *tinfo = find_target_entry(insn_uid(target));
  if (tinfo == nullptr)
    return false;
  int b = -1;
  if (tinfo->block != -1 && tinfo->block < n_basic_blocks &&
      !insn_deleted(basic_block_head[tinfo->block]))
    b = tinfo->block;
  if (b == -1)
    b = find_basic_block(target);
  // Without a block, the answer is made again from the same chain, and
  // what it asks for at a jump's target was asked for already.
  if (b == -1)
    return true;
  return b == tinfo->block && tinfo->bb_tick == bb_ticks[b];
}

void mark_target_live_regs(rtx target, resource_record *res) {
  if (target == nullptr) {
    *res = end_of_function_needs;
    return;
  }
  res->memory = 1;
  res->volatile_access = res->unchanging_memory = res->cc = 0;

  target_live_entry *tinfo = find_target_entry(insn_uid(target));
  int b = -1;
  if (tinfo && tinfo->block != -1 && tinfo->block < n_basic_blocks &&
      !insn_deleted(basic_block_head[tinfo->block]))
    b = tinfo->block;
  if (b == -1)
    b = find_basic_block(target);
  if (tinfo) {
    if (b != -1 && b == tinfo->block && tinfo->bb_tick == bb_ticks[b]) {
      res->regs = tinfo->live_regs;
      return;
    }
  } else {
    target_entries.push_back(target_live_entry{});
    tinfo = &target_entries.back();
    tinfo->uid = insn_uid(target);
    tinfo->next = target_hash_table[tinfo->uid % target_hash_size];
    tinfo->block = b;
    target_hash_table[tinfo->uid % target_hash_size] = tinfo;
  }

  clear_hard_reg_set(pending_dead_regs);

  // Life at the block's start is still what flow found once this pass has
  // changed the block: an insn taken out of it left a use marker standing
  // for it, so the walk from the block's start sees its effect where it was.
  if (b != -1) {
    clear_hard_reg_set(current_live_regs);
    for (int i : basic_block_live_at_start[b].regs) {
      if (i < hard_register_count) {
        set_hard_reg_bit(current_live_regs, i);
        continue;
      }
      if (i < first_pseudo_register || i >= max_regno || reg_renumber == nullptr ||
          reg_renumber[i] < 0)
        continue;
      rtx reg = regno_reg_rtx ? regno_reg_rtx[i] : nullptr;
      mark_reg_range(current_live_regs, reg_renumber[i], reg ? get_mode(reg) : word_mode);
    }

    rtx start = b == 0 ? get_insns() : basic_block_head[b];
    rtx stop = target;
    if (get_code(stop) == INSN && get_code(insn_pattern(stop)) == SEQUENCE)
      stop = xvecexp(insn_pattern(stop), 0, 0);
    if (get_code(start) == INSN && get_code(insn_pattern(start)) == SEQUENCE)
      start = xvecexp(insn_pattern(start), 0, 0);

    walk_live_to(start, stop, b);
    res->regs = current_live_regs;
    tinfo->block = b;
    tinfo->bb_tick = bb_ticks[b];
  } else {
    set_all_hard_regs(res->regs);
  }

  // Registers written before they are read after the target are dead there.
  scan_end end{};
#ifndef NDEBUG
  resource_record plain = *res;
  hard_reg_set pending_at_target = pending_dead_regs;
  scan_end plain_end{};
  scan_forward(target, &plain, false, &plain_end);
  hard_reg_set plain_pending = pending_dead_regs;
  pending_dead_regs = pending_at_target;
#endif
  scan_forward(target, res, true, &end);
#ifndef NDEBUG
  if (!same_regs_p(plain.regs, res->regs) || !same_regs_p(plain_pending, pending_dead_regs) ||
      plain.memory != res->memory || plain.unchanging_memory != res->unchanging_memory ||
      plain.volatile_access != res->volatile_access || plain.cc != res->cc ||
      plain_end.jump_insn != end.jump_insn || plain_end.jump_target != end.jump_target ||
      plain_end.jump_count != end.jump_count)
    internal_error("mark_target_live_regs: a kept stretch of the scan went stale");
#endif
  rtx jump_insn = end.jump_insn, jump_target = end.jump_target;
  int jump_count = end.jump_count;

  // Past an unconditional jump, what is live at its target is a second
  // answer; only registers live in both are kept.
  if (jump_insn && jump_count < 10) {
    resource_record at_jump{};
    rtx stop = next_active_insn(jump_insn);
    mark_target_live_regs(next_active_insn(jump_target), &at_jump);
    resource_record set2{}, needed2{};
    for (rtx insn = target; insn != stop && insn; insn = next_active_insn(insn)) {
      mark_referenced_resources(insn, &needed2, 1);
      for (int i = 0; i < 3; i++)
        at_jump.regs.bits[i] |= needed2.regs.bits[i] & ~set2.regs.bits[i];
      mark_set_resources(insn, &set2, 0, 1);
    }
    for (int i = 0; i < 3; i++)
      res->regs.bits[i] &= at_jump.regs.bits[i];
  }
  tinfo->live_regs = res->regs;
}

} // namespace reorg
