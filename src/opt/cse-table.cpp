// The memory of common-subexpression elimination: the hash table of
// expressions grouped into equivalence classes, the register quantities with
// their canonical registers, the invalidation of what a store changes, and
// the equivalences a conditional jump establishes on each of its sides.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <set>
#include <unordered_map>

#include "base/flags.h"
#include "expr/expr.h"
#include "internal-error.h"
#include "opt/cse-internal.h"
#include "opt/cse.h"
#include "rtl/rtl.h"
#include "target/insn-data.h"
#include "target/target.h"
#include "target/recog.h"

namespace cse {

const mem_write_summary summary_init = {0, 0, 0, 0};
// Assigned whole by note_mem_written when a write has no usable address: a null rtx, a BLKmode
// reference or a SCRATCH address. From then on invalidate_memory drops every entry flagged as
// reading memory.
const mem_write_summary summary_everything = {0, 1, 1, 1};

// A recycled entry comes back with its old field values, so insert has to set each field again.
// Entries refer to each other by raw pointer, so the pool must not move its elements as it grows.
entry *cse_run::get_element() {
  entry *e = free_element_chain;
  if (e) {
    free_element_chain = e->hash_next;
    return e;
  }
  entry_pool.emplace_back();
  return &entry_pool.back();
}

// The chain reuses hash_next as its link, so a caller walking a bucket has to read hash_next
// first, as new_basic_block does. The entry's memory stays readable, which live_ref depends on
// when it looks at an old reference.
void cse_run::free_element(entry *e) {
  e->hash_next = free_element_chain;
  free_element_chain = e;
}

// ---- Classes ----------------------------------------------------------------

eq_class *cse_run::new_class(entry *e) {
  // Tries three sources in turn: a class freed earlier in this block, a pool object left over from
  // an earlier block, then a new object. The first two hold old contents, which is why the fields
  // are reset below.
  eq_class *c = free_class_chain;
  if (c)
    free_class_chain = c->next_free;
  else if (classes_used < class_pool.size())
    c = &class_pool[classes_used++];
  else {
    class_pool.emplace_back();
    // Counting the new object keeps classes_used equal to the pool size, so the next call does not
    // hand the same object out again.
    classes_used++;
    c = &class_pool.back();
  }
  c->head = c->tail = e;
  c->count = 1;
  c->indexed = false;
  c->next_free = nullptr;
  // A recycled class may still hold the cost groups of its former members, whose entries may since
  // have been reused.
  c->groups.clear();
  return c;
}

// Hands the class objects back without destroying them and restarts the label clock. Entries that
// still point at a class must be detached as well, since new_class will give the same objects to
// other entries.
void cse_run::forget_classes() {
  classes_used = 0;
  free_class_chain = nullptr;
  label_clock = UINT32_MAX;
}

namespace {
// The cost fills the upper 32 bits and the lower 32 are zero, so the head sorts before other
// members of its cost. A head of cost 3 gets 0x300000000, while the first other member of cost 3
// gets 0x3ffffffff.
uint64_t head_label(const entry *e) {
  // A negative cost would turn into a huge unsigned number and sort behind all the others.
  if (e->cost < 0)
    internal_error("head_label: negative cost");
  return static_cast<uint64_t>(e->cost) << 32;
}
} // namespace

// The clock counts down, so of two members with equal cost the later one has the smaller label and
// sorts first. That agrees with link_member, which puts a new member before the older ones of its
// cost.
uint64_t cse_run::member_label(const entry *e) {
  // A low half of zero is reserved for heads, so the clock stops before handing it out.
  if (label_clock == 0)
    internal_error("member_label: no label left in the block");
  return head_label(e) | label_clock--;
}

// The index of the members of the classes of many members, by kind.  Its
// items are ordered by class, kind, and the member's place in the class;
// spreading labels keeps that order, so the set stays sorted.
constexpr int index_threshold = 8;

// The top byte of a kind says what sort of item it is. The lower 56 bits hold the rtx code or the
// value hash for the first two sorts and are zero for the rest, so different sorts cannot collide.
constexpr uint64_t kind_code = uint64_t{2} << 56;
constexpr uint64_t kind_value = uint64_t{3} << 56;
constexpr uint64_t kind_constant = uint64_t{4} << 56;
constexpr uint64_t kind_nonreg_constant = uint64_t{5} << 56;
constexpr uint64_t kind_nonreg = uint64_t{6} << 56;
constexpr uint64_t kind_loop_exit_reg = uint64_t{7} << 56;
namespace {
uint64_t code_kind(rtx_code code) {
  return kind_code | static_cast<uint64_t>(code);
}
} // namespace
// Selects the top byte. value_key clears those bits from its hash before adding its own tag.
constexpr uint64_t kind_mask = ~((uint64_t{1} << 56) - 1);

namespace {
// What rtx_equal_p compares at the top of an expression: equal
// expressions have equal keys.
uint64_t value_key(rtx x) {
  uint64_t k = static_cast<uint64_t>(get_code(x)) * 1000003u + static_cast<uint64_t>(get_mode(x));
  uint64_t v = 0;
  switch (get_code(x)) {
  case REG:
    // Keys of registers serve just to weed out duplicates in members_maybe_equal; kinds_of files
    // no register under a value key.
    v = static_cast<uint32_t>(reg_number(x));
    break;
  case CONST_INT:
    v = static_cast<uint64_t>(intval(x));
    break;
  case SYMBOL_REF:
    // The name counts by its address, not its characters, in step with exp_equiv_p, which also
    // compares the pointers.
    v = reinterpret_cast<uintptr_t>(symbol_ref_name(x));
    break;
  case LABEL_REF:
    v = reinterpret_cast<uintptr_t>(label_ref_label(x));
    break;
  // Other codes, CONST_DOUBLE among them, are keyed by code and mode alone. Unequal expressions
  // can therefore share a key, and whoever receives the candidates still has to compare them.
  default:
    break;
  }
  // The product's high bits are folded down because the top byte is masked off afterwards and
  // would otherwise be lost to the key.
  k = (k ^ v) * 0x9e3779b97f4a7c15u;
  return kind_value | ((k ^ (k >> 29)) & ~kind_mask);
}

// Must name the same kinds when an entry is indexed and when it is taken out, so the expression
// and is_constant may not change in between. A constant that is not a register has five kinds, an
// ordinary register just one.
template <typename Each> void kinds_of(const entry *e, Each each) {
  each(code_kind(get_code(e->expression)));
  // Register members are found by their register's list instead (a class
  // may gather thousands of registers holding one value).
  if (get_code(e->expression) != REG)
    each(value_key(e->expression));
  if (get_code(e->expression) != REG)
    each(kind_nonreg);
  else if (reg_loop_exit_test(e->expression))
    each(kind_loop_exit_reg);
  if (e->is_constant) {
    each(kind_constant);
    if (get_code(e->expression) != REG)
      each(kind_nonreg_constant);
  }
}
} // namespace

void cse_run::index_member(entry *e) {
  kinds_of(e, [e, this](uint64_t k) { class_index.insert({e->cls, k, e}); });
}

// Erasing finds the item by class, kind and label, so this has to run while e->cls and e->order
// still hold the values it was indexed with.
void cse_run::unindex_member(entry *e) {
  kinds_of(e, [e, this](uint64_t k) { class_index.erase({e->cls, k, e}); });
}

// Calls visit on the members of c of one kind in class order until it
// returns true; returns the member it stopped at.
template <typename Visit> entry *cse_run::find_in_kind(eq_class *c, uint64_t kind, Visit visit) {
  // Starts at the front of the class and kind and stops at the first item of another class or
  // kind. The iterator stays live during the call, so visit must not change class_index.
  for (auto it = class_index.lower_bound({c, kind, &label_zero});
       it != class_index.end() && it->c == c && it->kind == kind; ++it) {
    // The set holds const pointers because an entry's label decides its place. A visitor may
    // change fields outside the sort key, such as tried.
    entry *m = const_cast<entry *>(it->e);
    if (visit(m))
      return m;
  }
  return nullptr;
}

// The first member of e's class that pred accepts, of the given kind when
// the class is indexed.
template <typename Pred> entry *cse_run::first_member(entry *e, uint64_t kind, Pred pred) {
  // An entry that has left the table has no class and is answered like a null one, so lookup
  // results can be passed straight in.
  if (e == nullptr || e->cls == nullptr)
    return nullptr;
  eq_class *c = e->cls;
  if (c->indexed)
    return find_in_kind(c, kind, pred);
  // An unindexed class is walked from its head, not from e, and kind is ignored here. pred
  // therefore has to test the full condition itself, even where kind already implies it.
  for (entry *p = c->head; p; p = p->class_next)
    if (pred(p))
      return p;
  return nullptr;
}

namespace {
// The group of c's members after the head that cost cost, or where it
// would go.
std::vector<cost_group>::iterator group_at(eq_class *c, int cost) {
  // Binary search for the first group costing at least cost, which needs the groups sorted by
  // rising cost. With groups of cost 1, 4 and 6, a cost of 4 finds the second and a cost of 5
  // gives the place before the third.
  return std::lower_bound(c->groups.begin(), c->groups.end(), cost,
                          [](const cost_group &g, int k) { return g.cost < k; });
}
} // namespace

namespace {
// m, after the head of its indexed class, is now the first of its cost.
void join_group(entry *m) {
  // Inserting at the spot group_at returns keeps the groups sorted. An existing group takes m as
  // its first member because link_member places newcomers in front of their equals.
  eq_class *c = m->cls;
  auto g = group_at(c, m->cost);
  if (g == c->groups.end() || g->cost != m->cost)
    c->groups.insert(g, {m->cost, m, 1});
  else {
    g->first = m;
    g->count++;
  }
}
} // namespace

namespace {
// m leaves the members after the head (next is the member after it).
void leave_group(entry *m, entry *next) {
  // Must run while m->cls is still set. A cost without a group here means the groups and the
  // member list disagree.
  eq_class *c = m->cls;
  auto g = group_at(c, m->cost);
  if (g == c->groups.end() || g->cost != m->cost)
    internal_error("leave_group: unexpected state");
  // If the group survives, next has the same cost as m, since members of one cost are neighbours
  // in the list. That makes it the right new first member.
  if (--g->count == 0)
    c->groups.erase(g);
  else if (g->first == m)
    g->first = next;
}
} // namespace

// Gives a member of a class a new label, keeping the index in order.
void cse_run::relabel(entry *m, uint64_t label) {
  // The index is ordered by label, so the items must come out under the old label before it
  // changes; otherwise they could not be found again.
  if (m->cls->indexed)
    unindex_member(m);
  m->order = label;
  if (m->cls->indexed)
    index_member(m);
}

// Links e into class c where its cost puts it: before the head when it
// costs less, else after the members that cost less than it (and the head).
void cse_run::link_member(entry *e, eq_class *c) {
  // The head is kept out of the cost groups. With members costing 0, 2, 2, a new member of cost 2
  // lands right after the 0, and one of cost 0 also goes after the head, because a tie does not
  // displace it.
  entry *head = c->head;
  entry *prev;
  if (e->cost < head->cost)
    prev = nullptr;
  else if (!c->indexed) {
    // The walk starts at the head itself, so an entry costing as much as the head still ends up
    // behind it.
    prev = head;
    while (prev->class_next && prev->class_next->cost < e->cost)
      prev = prev->class_next;
  } else {
    // The list is sorted by cost: after the members that cost less than e
    // (the head at least), before the first after the head that costs as
    // much or more.
    auto g = group_at(c, e->cost);
    entry *next = g == c->groups.end() ? nullptr : g->first;
    // The first costlier or equal member gives the insertion point through its back link. Without
    // one, e goes to the end.
    prev = next ? next->class_prev : c->tail;
  }
  e->cls = c;
  e->class_prev = prev;
  e->class_next = prev ? prev->class_next : head;
  if (prev == nullptr) {
    // The newcomer takes the reserved head label, and the old head gets one from the clock. Being
    // the newest label, it sorts before the members that share the old head's cost.
    e->order = head_label(e);
    relabel(head, member_label(head));
  } else
    e->order = member_label(e);
  if (e->class_next)
    e->class_next->class_prev = e;
  else
    c->tail = e;
  if (prev)
    prev->class_next = e;
  else
    c->head = e;
  c->count++;
  if (c->indexed) {
    index_member(e);
    // If e became the head, the old head is the one that now belongs in a cost group; otherwise e
    // itself does.
    join_group(prev ? e : head);
  } else if (c->count > index_threshold) {
    // The ninth member triggers the index. A class stays indexed even if it shrinks again, until
    // new_class reuses the object.
    c->indexed = true;
    for (entry *p = c->head; p; p = p->class_next)
      index_member(p);
    // Built from the back, so that each group ends with its first member.
    for (entry *p = c->tail; p != c->head; p = p->class_prev)
      join_group(p);
  }
}

// Takes e out of its class's list (the class goes when it is empty).
void cse_run::unlink_member(entry *e) {
  // Precondition: e is in a class. The steps below need its class, label and neighbours, so these
  // are read or used before anything is cleared.
  eq_class *c = e->cls;
  entry *prev = e->class_prev, *next = e->class_next;
  if (c->indexed) {
    unindex_member(e);
    // A new head leaves the members after the head.
    if (prev)
      leave_group(e, next);
    else if (next)
      leave_group(next, next->class_next);
  }
  if (next)
    next->class_prev = prev;
  else
    c->tail = prev;
  if (prev)
    prev->class_next = next;
  else {
    c->head = next;
    if (next)
      relabel(next, head_label(next));
  }
  // A null class is what marks the entry as dead for live_ref, so references left in the register
  // and memory lists are skipped from here on.
  e->cls = nullptr;
  // An emptied class leaves nothing in the index, because each member took its own items out when
  // it was unlinked.
  if (--c->count == 0) {
    c->next_free = free_class_chain;
    free_class_chain = c;
  }
}

namespace {
// A removed entry has no class, and a reused one has a new serial, so an old reference cannot be
// mistaken for the new occupant. The pointer is read even for dead entries, which therefore must
// stay allocated.
bool live_ref(const entry_ref &r) {
  return r.e->serial == r.serial && r.e->cls != nullptr;
}
} // namespace

void cse_run::index_under(std::vector<std::vector<entry_ref>> &lists, int regno, entry *e) {
  if (regno < 0)
    return;
  // Both arrays grow together, so one size check covers the two of them. The list is picked after
  // the resize, since resizing may move the lists.
  if (static_cast<size_t>(regno) >= reg_entries.size()) {
    reg_entries.resize(regno + 1);
    reg_users.resize(regno + 1);
  }
  std::vector<entry_ref> &v = lists[regno];
  // A register is noted when its first reference arrives, so clear_index need not visit the
  // others. One whose lists were emptied in between may be noted twice, which does no harm there.
  if (reg_entries[regno].empty() && reg_users[regno].empty())
    indexed_regs.push_back(regno);
  // An expression such as (plus r r) would otherwise list its entry twice under r.
  if (!v.empty() && v.back().e == e && v.back().serial == e->serial)
    return;
  v.push_back({e, e->serial});
}

void cse_run::index_registers_of(rtx x, entry *e) {
  if (x == nullptr)
    return;
  rtx_code code = get_code(x);
  if (code == REG) {
    int r = reg_number(x);
    int end = r + hard_reg_count_for_mode(r, get_mode(x));
    // A value spanning several hard registers is filed under each of them, so a change to one of
    // its parts still finds the entry.
    for (int i = r; i < end; i++)
      index_under(reg_users, i, e);
    // Kept on a separate list because remove_invalid_refs offers these entries when a virtual
    // register changes, although they are not filed under that register's number.
    if (r == stack_pointer_regnum || r == frame_pointer_regnum || r == arg_pointer_regnum)
      pointer_users.push_back({e, e->serial});
    return;
  }
  // The registers a SUBREG of a hard register selects begin at the inner number plus the word
  // offset. They are filed here in addition to the inner register, which the operand walk below
  // reaches.
  if (code == SUBREG && get_code(subreg_reg(x)) == REG &&
      reg_number(subreg_reg(x)) < hard_register_count) {
    int inner = reg_number(subreg_reg(x)) + subreg_word(x);
    int end = inner + hard_reg_count_for_mode(inner, get_mode(x));
    for (int i = inner; i < end; i++)
      index_under(reg_users, i, e);
  }
  const char *fmt = rtx_format[code];
  for (int i = rtx_length[code] - 1; i >= 0; i--) {
    if (fmt[i] == 'e')
      index_registers_of(xexp(x, i), e);
    else if (fmt[i] == 'E')
      for (int j = xveclen(x, i) - 1; j >= 0; j--)
        index_registers_of(xvecexp(x, i, j), e);
  }
}

namespace {
// Looks for a memory reference at any depth, read-only ones included. canon_hash does not flag
// those as memory arguments, so mem_users can hold entries that memory_args lacks.
bool contains_mem(rtx x) {
  if (x == nullptr)
    return false;
  rtx_code code = get_code(x);
  if (code == MEM)
    return true;
  const char *fmt = rtx_format[code];
  for (int i = rtx_length[code] - 1; i >= 0; i--) {
    if (fmt[i] == 'e' && contains_mem(xexp(x, i)))
      return true;
    if (fmt[i] == 'E' && xvec(x, i))
      for (int j = xveclen(x, i) - 1; j >= 0; j--)
        if (contains_mem(xvecexp(x, i, j)))
          return true;
  }
  return false;
}
} // namespace

void cse_run::index_entry(entry *e) {
  // The new serial must come first: the references made below copy it, and older references to
  // this recycled entry stop matching.
  e->serial = ++next_serial;
  // A register entry is filed under its own number alone, even if its mode covers further hard
  // registers. That is why hard_reg_entries_below searches from register 0.
  if (get_code(e->expression) == REG)
    index_under(reg_entries, reg_number(e->expression), e);
  else
    index_registers_of(e->expression, e);
  if (contains_mem(e->expression))
    mem_users.push_back({e, e->serial});
}

void cse_run::clear_index() {
  // Clears just the registers that were used, so the cost follows the size of the block and not
  // the number of registers.
  for (int r : indexed_regs) {
    reg_entries[r].clear();
    reg_users[r].clear();
  }
  indexed_regs.clear();
  pointer_users.clear();
  memory_args.clear();
  mem_users.clear();
}

namespace {
// Calls visit on the entry of each live reference of a list, dropping the
// stale ones from it.  visit may remove its entry from the table (the
// lists stay as they are until they are next walked).
template <typename Visit> void for_each_live(std::vector<entry_ref> &v, Visit visit) {
  size_t keep = 0;
  for (size_t i = 0; i < v.size(); i++) {
    // Works on a copy, since the slot may be overwritten as the live references move down over the
    // stale ones.
    entry_ref r = v[i];
    if (!live_ref(r))
      continue;
    v[keep++] = r;
    visit(r.e);
  }
  // An entry that visit removed keeps its slot for now, and the next walk drops it.
  v.resize(keep);
}
} // namespace

// Removes the entries of the candidates (each live once) that doomed
// accepts, in the order a walk of the buckets would meet them: by bucket,
// and within a bucket from the front (the latest stamp first).
template <typename Doomed>
void cse_run::remove_in_table_order(std::vector<entry *> &cands, Doomed doomed) {
  // The order matters beyond the removals themselves: freed entries go on a chain that get_element
  // takes from the front, so it decides which entry is reused next.
  std::sort(cands.begin(), cands.end(), [](const entry *a, const entry *b) {
    if (a->bucket != b->bucket)
      return a->bucket < b->bucket;
    return a->stamp > b->stamp;
  });
  // One entry can be a candidate through several lists. Stamps are unique, so its copies are
  // adjacent after the sort; without this step the second copy would be removed after the entry
  // had been freed.
  cands.erase(std::unique(cands.begin(), cands.end()), cands.end());
  for (entry *p : cands)
    if (doomed(p))
      remove_from_table(p, p->bucket);
}

namespace {
// The live entries of a list.
void live_entries(std::vector<entry_ref> &v, std::vector<entry *> &out) {
  for_each_live(v, [&out](entry *e) { out.push_back(e); });
}
} // namespace

// The live entries that are a hard register starting below end.
void cse_run::hard_reg_entries_below(int end, std::vector<entry *> &out) {
  // Starts at 0 because a value beginning lower can reach into the range. To change register 3, a
  // two-register value starting at 2 must be among the candidates.
  for (int er = 0; er < end && er < hard_register_count; er++)
    if (static_cast<size_t>(er) < reg_entries.size())
      live_entries(reg_entries[er], out);
}

// Moves the code above the low seven bits, so the small numbers added to it, such as quantities,
// do not turn one code into its neighbour.
constexpr uint32_t shifted_code(rtx_code c) {
  return static_cast<uint32_t>(c) << 7;
}

namespace {
// A host address reduced to bucket-choosing bits.
uint32_t address_bits(const void *p) {
  // Distinct pointers may agree in their low 32 bits. That costs a comparison at most, as
  // exp_equiv_p decides the match on the full pointers.
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p));
}

// A pseudo register counts as one whatever its mode; hard registers may need several for a wide
// mode.
int hard_regs_of(int regno, machine_mode mode) {
  return regno < first_pseudo_register ? hard_reg_count_for_mode(regno, mode) : 1;
}
} // namespace

// ---- The lookup index -------------------------------------------------------

// A lookup walks its bucket for the first entry equivalent to x.  Every
// entry that exp_equiv_p can find equivalent to x has the same match hash
// as x (the hash follows what exp_equiv_p compares, registers by their
// current quantities), so the walk need only look at the entries of the
// bucket with x's match hash, and at those whose match hash may have gone
// stale since it was computed: a register in them changed quantity.  The
// entries of one bucket with one match hash and mode form a list in bucket
// order; the stale ones wait on a list per bucket, registers apart from
// the rest.  An expression that is not a register and fails entry_valid_p
// stays invalid until it leaves the table and only validating lookups can
// find it: such entries leave the lists when a lookup meets them.
enum : char { lookup_none, lookup_listed, lookup_stale };

namespace {
// Multiplying by an odd constant is reversible modulo 2 to the 32, so different inputs keep
// different results while small numbers spread over the whole word.
uint32_t mix(uint32_t h) {
  return h * 2654435761u;
}
} // namespace

// The hash of what exp_equiv_p compares (a sum over the operands, as
// commutative operands may match either way).
uint32_t cse_run::match_hash(rtx x) {
  if (x == nullptr)
    return 0;
  rtx_code code = get_code(x);
  uint32_t h = static_cast<uint32_t>(code) * 1000003u + static_cast<uint32_t>(get_mode(x)) * 977u;
  switch (code) {
  case PC:
  case CC0:
    return h;
  case CONST_INT:
    return h + mix(static_cast<uint32_t>(intval(x)));
  case CONST_DOUBLE:
    return h + mix(static_cast<uint32_t>(const_double_low(x))) +
           static_cast<uint32_t>(const_double_high(x));
  case LABEL_REF:
    return h + mix(address_bits(label_ref_label(x)));
  case SYMBOL_REF:
    return h + mix(address_bits(symbol_ref_name(x)));
  case REG:
    // Registers with the same quantity hash alike, which lets an expression match one written with
    // an equivalent register. It also means the hash goes out of date when the quantity changes,
    // see qty_changing.
    return h + mix(static_cast<uint32_t>(reg_qty[reg_number(x)]));
  default:
    break;
  }
  const char *fmt = get_rtx_format(code);
  for (int i = get_rtx_length(code) - 1; i >= 0; i--) {
    switch (fmt[i]) {
    case 'e':
      // Operand hashes are mixed before being added, so nesting matters but order does not: (plus
      // a b) and (plus b a) get the same sum.
      h += mix(match_hash(xexp(x, i)) + 1);
      break;
    case 'E':
      if (xvec(x, i)) {
        h += 7 + static_cast<uint32_t>(xveclen(x, i));
        for (int j = 0; j < xveclen(x, i); j++)
          h += mix(match_hash(xvecexp(x, i, j)) + 3);
      }
      break;
    case 's':
    case 'S':
      if (const char *p = xstr(x, i))
        for (; *p; p++)
          h += static_cast<unsigned char>(*p);
      break;
    case 'i':
    case 'n':
      h += mix(static_cast<uint32_t>(xint(x, i)));
      break;
    case 'w':
      h += mix(static_cast<uint32_t>(xwint(x, i)));
      break;
    case 'u':
      h += address_bits(xexp(x, i));
      break;
    // A format letter without a case adds nothing, so expressions that differ just there share a
    // hash and are told apart by exp_equiv_p.
    default:
      break;
    }
  }
  return h;
}

namespace {
// The match hash fills bits 0 to 31, the mode sits from bit 32 and the bucket from bit 40, so a
// mode number must stay below 256. Bucket 3, mode 5 and match 7 give 0x30500000007.
uint64_t same_hash_key(unsigned bucket, machine_mode mode, uint32_t match) {
  return (static_cast<uint64_t>(bucket) << 40) | (static_cast<uint64_t>(mode) << 32) | match;
}
} // namespace

// The list depends on e->bucket, so an entry must be taken off before its bucket changes, as
// rehash_using_reg does.
entry *&cse_run::stale_list(entry *e) {
  return get_code(e->expression) == REG ? stale_regs[e->bucket] : stale_others[e->bucket];
}

namespace {
// The entry must be off its former list, because both kinds of list share the same two links.
void push_front(entry *&list, entry *e) {
  e->same_prev = nullptr;
  e->same_next = list;
  if (list)
    list->same_prev = e;
  list = e;
}
} // namespace

// Takes e off the list it is on.
void cse_run::unlist(entry *e) {
  if (e->lookup_state == lookup_none)
    return;
  entry **head;
  if (e->lookup_state == lookup_stale)
    head = &stale_list(e);
  else
    head = &same_hash_lists[same_hash_key(e->bucket, e->mode, e->match)];
  if (e->same_next)
    e->same_next->same_prev = e->same_prev;
  if (e->same_prev)
    e->same_prev->same_next = e->same_next;
  else
    *head = e->same_next;
  e->lookup_state = lookup_none;
}

// Puts e, whose stamp and bucket are set, on the list of its match hash.
void cse_run::list_by_hash(entry *e) {
  unlist(e);
  e->match = match_hash(e->expression);
  uint64_t key = same_hash_key(e->bucket, e->mode, e->match);
  // The key is remembered once, when the map first gets it, for clear_lookup_index. A list that
  // runs empty leaves its key in the map with a null head.
  auto [it, added] = same_hash_lists.try_emplace(key, nullptr);
  if (added)
    same_hash_keys.push_back(key);
  entry *&list = it->second;
  e->lookup_state = lookup_listed;
  // A newly inserted entry has the highest stamp and takes this short way. The walk below is for
  // entries that return with an older stamp.
  if (list == nullptr || list->stamp < e->stamp) {
    push_front(list, e);
    return;
  }
  entry *p = list;
  // Lists run from the highest stamp to the lowest, so the first match is the one nearest the
  // front of the bucket. An entry of stamp 5 joining 9, 6, 2 goes between 6 and 2.
  while (p->same_next && p->same_next->stamp > e->stamp)
    p = p->same_next;
  e->same_prev = p;
  e->same_next = p->same_next;
  if (p->same_next)
    p->same_next->same_prev = e;
  p->same_next = e;
}

// An entry already stale stays where it is, and one that lookup dropped as invalid stays off the
// lists.
void cse_run::make_stale(entry *e) {
  if (e->lookup_state != lookup_listed)
    return;
  unlist(e);
  push_front(stale_list(e), e);
  e->lookup_state = lookup_stale;
}

// Entries keep their own list links and state, so this is for when they are being discarded too;
// insert sets the state afresh on reuse. With 1000 map buckets, 250 keys lead to a full clear and
// 249 to single erasures.
void cse_run::clear_lookup_index() {
  // The map holds the keys the block added: emptied at once unless its
  // buckets (kept from a larger block) far outnumber them.
  if (same_hash_keys.size() * 4 >= same_hash_lists.bucket_count())
    same_hash_lists.clear();
  else
    for (uint64_t k : same_hash_keys)
      same_hash_lists.erase(k);
  same_hash_keys.clear();
  for (int i = 0; i < table_size; i++)
    stale_regs[i] = stale_others[i] = nullptr;
}

// Register r is about to change quantity.
void cse_run::qty_changing(int r) {
  // Entries mentioning r were listed under a hash of its old quantity. Moving them to the stale
  // lists keeps lookup able to find them, since it checks those lists without using the hash.
  if (static_cast<size_t>(r) >= reg_entries.size())
    return;
  auto stale = [this](entry *e) { make_stale(e); };
  for_each_live(reg_entries[r], stale);
  for_each_live(reg_users[r], stale);
}

// ---- Cost rules -----------------------------------------------------------------------

bool fixed_regno_p(int regno) {
  // The range test comes first because the two arrays are read just for hard registers.
  return regno < first_pseudo_register &&
         (regno == frame_pointer_regnum || fixed_regs[regno] || global_regs[regno]);
}

bool cheap_register_p(rtx x) {
  int r = reg_number(x);
  if (reg_user_variable(x) && r < first_pseudo_register)
    return true;
  if (r == frame_pointer_regnum || r == stack_pointer_regnum || r == arg_pointer_regnum)
    return true;
  // The numbers from first_pseudo_register to last_virtual_register are the virtual registers.
  if (r >= first_pseudo_register && r <= last_virtual_register)
    return true;
  return r < first_pseudo_register && fixed_regno_p(r) && target_regno_to_class[r] != NO_REGS;
}

// Registers cost 0 when cheap, 1 when pseudo and 2 when hard, so a class lists them in that order.
// Other expressions cost twice their rtx_cost, so one with an rtx_cost of 1 ties with an ordinary
// hard register.
int entry_cost(rtx x) {
  if (get_code(x) == REG) {
    if (cheap_register_p(x))
      return 0;
    return reg_number(x) >= first_pseudo_register ? 1 : 2;
  }
  return 2 * rtx_cost(x, SET);
}

// Accepts one of the base registers alone or with a constant integer added. Bases are recognised
// by pointer, so they must be the shared rtx objects. insert treats such expressions as constants.
bool frame_relative_p(rtx x) {
  auto base = [](rtx y) {
    return y == frame_pointer_rtx || y == hard_frame_pointer_rtx || y == arg_pointer_rtx ||
           y == virtual_stack_vars_rtx || y == virtual_incoming_args_rtx;
  };
  if (base(x))
    return true;
  return get_code(x) == PLUS && get_code(xexp(x, 1)) == CONST_INT && base(xexp(x, 0));
}

// ---- Hashing --------------------------------------------------------------------------

uint32_t cse_run::canon_hash(rtx x, machine_mode mode) {
  // Adds up a hash in h, looping on a memory address or first operand instead of recursing. The
  // flags for unrecordable expressions and memory arguments are set here but not cleared, so a
  // caller that wants them must reset them beforehand.
  uint32_t h = 0;
  for (;;) {
    if (x == nullptr)
      return h;
    rtx_code code = get_code(x);
    switch (code) {
    case REG: {
      int r = reg_number(x);
      if (r < first_pseudo_register && global_regs[r]) {
        // The result is meaningless once do_not_record is set. The zero returned is a legal hash,
        // so the flag has to be checked, not the value.
        do_not_record = 1;
        return 0;
      }
      return h + shifted_code(REG) + static_cast<uint32_t>(reg_qty[r]);
    }
    case CONST_INT:
      // An integer constant has no mode of its own, so the mode the caller wants is hashed in to
      // separate its uses.
      return h + shifted_code(CONST_INT) + static_cast<uint32_t>(mode) +
             static_cast<uint32_t>(intval(x));
    case CONST_DOUBLE:
      h += static_cast<uint32_t>(code) + static_cast<uint32_t>(get_mode(x));
      h += static_cast<uint32_t>(const_double_low(x)) + static_cast<uint32_t>(const_double_high(x));
      return h;
    case LABEL_REF:
      return h + shifted_code(LABEL_REF) + address_bits(label_ref_label(x));
    case SYMBOL_REF:
      return h + shifted_code(SYMBOL_REF) + address_bits(symbol_ref_name(x));
    case MEM:
      if (mem_volatile(x)) {
        do_not_record = 1;
        return 0;
      }
      // Read-only memory leaves the flags alone, so invalidate_memory does not consider entries
      // that read nothing else.
      if (!mem_readonly(x)) {
        hash_arg_in_memory = 1;
        if (mem_in_aggregate(x))
          hash_arg_in_struct = 1;
      }
      h += static_cast<uint32_t>(code);
      x = mem_address(x);
      continue;
    // These either change something when evaluated or stand for a value that does not stay put, so
    // an expression containing one is not recorded.
    case PRE_DEC:
    case PRE_INC:
    case POST_DEC:
    case POST_INC:
    case PC:
    case CC0:
    case CALL:
    case UNSPEC_VOLATILE:
      do_not_record = 1;
      return 0;
    case ASM_OPERANDS:
      if (asm_volatile(x)) {
        do_not_record = 1;
        return 0;
      }
      break;
    default:
      break;
    }
    h += static_cast<uint32_t>(code) + static_cast<uint32_t>(get_mode(x));
    const char *fmt = get_rtx_format(code);
    rtx first_operand = nullptr;
    bool continue_first = false;
    // Goes from the last operand to the first so that operand 0 is left for the loop. A long chain
    // nested in first operands then needs no recursion.
    for (int i = get_rtx_length(code) - 1; i >= 0; i--) {
      switch (fmt[i]) {
      case 'e':
        if (i == 0) {
          first_operand = xexp(x, 0);
          continue_first = true;
        } else
          h += canon_hash(xexp(x, i), VOIDmode);
        break;
      case 'E':
        if (xvec(x, i))
          for (int j = 0; j < xveclen(x, i); j++)
            h += canon_hash(xvecexp(x, i, j), VOIDmode);
        break;
      case 's':
      case 'S':
        if (const char *p = xstr(x, i))
          for (; *p; p++)
            h += static_cast<unsigned char>(*p);
        break;
      case 'i':
      case 'n':
        h += static_cast<uint32_t>(xint(x, i));
        break;
      case 'w':
        h += static_cast<uint32_t>(xwint(x, i));
        break;
      case '0':
        break;
      default:
        internal_error("canon_hash: unhandled format letter");
      }
    }
    if (!continue_first)
      return h;
    x = first_operand;
  }
}

// For hashing a second expression while the flags of the first are still needed, as when insert
// looks up the base of a related constant. It also hides that an expression is unrecordable.
uint32_t cse_run::safe_hash(rtx x, machine_mode mode) {
  int a = do_not_record, b = hash_arg_in_memory, c = hash_arg_in_struct;
  uint32_t h = canon_hash(x, mode);
  do_not_record = a;
  hash_arg_in_memory = b;
  hash_arg_in_struct = c;
  return h;
}

// A pseudo register takes a short cut to the bucket canon_hash would give. Other expressions go
// through canon_hash and leave its flags behind, which merge_equiv_classes and record_jump_cond
// read afterwards.
unsigned cse_run::hash_bucket(rtx x, machine_mode mode) {
  if (get_code(x) == REG && reg_number(x) >= first_pseudo_register)
    return (shifted_code(REG) + static_cast<uint32_t>(reg_qty[reg_number(x)])) % table_size;
  return canon_hash(x, mode) % table_size;
}

// ---- The equivalence test -------------------------------------------------------------

bool cse_run::exp_equiv_p(rtx x, rtx y, int validate, int equal_values) {
  // With validate set, y is the table's side and its registers must be unchanged since it was
  // entered. Identical pointers are then not enough, as entry_valid_p passes one expression twice
  // to get exactly that check.
  if (x == y && !validate)
    return 1;
  if (x == nullptr || y == nullptr)
    return x == y;
  rtx_code code = get_code(x);
  if (code != get_code(y)) {
    if (!equal_values)
      return 0;
    // With equal_values, a constant matches a register whose quantity is known to hold that
    // constant, provided the register is used in the quantity's own mode.
    auto const_reg = [this](rtx c, rtx r) {
      if (!constant_p(c) || get_code(r) != REG || !reg_has_qty(reg_number(r)))
        return false;
      int q = reg_qty[reg_number(r)];
      rtx k = qty_const_of(q);
      return get_mode(r) == qty(q).mode && k && rtx_equal_p(c, k);
    };
    if (const_reg(x, y))
      return !validate || reg_in_table[reg_number(y)] == reg_tick[reg_number(y)];
    // Here y is the constant, so there is no register on the table's side to validate.
    if (const_reg(y, x))
      return 1;
    return 0;
  }
  if (get_mode(x) != get_mode(y))
    return 0;
  switch (code) {
  case PC:
  case CC0:
    return x == y;
  case CONST_INT:
    return intval(x) == intval(y);
  case CONST_DOUBLE:
    return const_double_low(x) == const_double_low(y) &&
           const_double_high(x) == const_double_high(y);
  case LABEL_REF:
    return label_ref_label(x) == label_ref_label(y);
  case SYMBOL_REF:
    return symbol_ref_name(x) == symbol_ref_name(y);
  case REG: {
    int r = reg_number(y);
    if (reg_qty[reg_number(x)] != reg_qty[r])
      return 0;
    if (!validate)
      return 1;
    // A multi-register value is current only if none of its hard registers has changed, so one
    // outdated tick rejects it.
    int end = r + hard_regs_of(r, get_mode(y));
    for (int i = r; i < end; i++)
      if (reg_in_table[i] != reg_tick[i])
        return 0;
    return 1;
  }
  case PLUS:
  case MULT:
  case AND:
  case IOR:
  case XOR:
  case NE:
  case EQ:
    // Both operand orders are tried, so (plus a b) matches (plus b a). match_hash adds its
    // operands for the same reason.
    return (exp_equiv_p(xexp(x, 0), xexp(y, 0), validate, equal_values) &&
            exp_equiv_p(xexp(x, 1), xexp(y, 1), validate, equal_values)) ||
           (exp_equiv_p(xexp(x, 0), xexp(y, 1), validate, equal_values) &&
            exp_equiv_p(xexp(x, 1), xexp(y, 0), validate, equal_values));
  default:
    break;
  }
  struct walk_flags {
    cse_run *run;
    int validate, equal_values;
  } flags = {this, validate, equal_values};
  // The walker takes a plain function and a data pointer, so the lambda captures nothing and gets
  // its settings through flags.
  auto step = [](rtx a, rtx b, void *f) -> int {
    auto *w = static_cast<walk_flags *>(f);
    return w->run->exp_equiv_p(a, b, w->validate, w->equal_values);
  };
  const rtx_equal_policy policy = {step, &flags, false, false, true, false};
  return rtx_equal_walk(x, y, policy);
}

// Register entries are removed when their register is invalidated, so they need no check. Other
// entries stay in the table after a register in them changes and are found out here.
bool cse_run::entry_valid_p(entry *e) {
  return get_code(e->expression) == REG || exp_equiv_p(e->expression, e->expression, 1, 0);
}

// ---- Quantities ---------------------------------------------------------------------------

void cse_run::make_new_qty(int reg) {
  if (next_qty >= max_qty)
    internal_error("make_new_qty: unexpected next_qty >= max_qty");
  // Quantities are numbered from max_reg up, so none equals a register number. reg_qty[r] == r is
  // the state new_basic_block and delete_reg_equiv leave for a register without a quantity.
  int q = next_qty++;
  qty_changing(reg);
  reg_qty[reg] = q;
  note_reg_changed(reg);
  quantity &d = qty(q);
  // The record may hold a quantity of an earlier block. The mode is not set here; insert_regs
  // fills it in straight after the call.
  d = quantity{};
  d.first_reg = d.last_reg = reg;
  d.const_rtx = nullptr;
  d.const_insn = nullptr;
  d.comparison_code = UNKNOWN;
  d.comparison_const = nullptr;
  d.comparison_qty = -1;
  reg_next_eqv[reg] = reg_prev_eqv[reg] = -1;
}

int cse_run::last_use_cuid(int regno) {
  return uid_cuid[regno_last_uid[regno]];
}
int cse_run::first_use_cuid(int regno) {
  return uid_cuid[regno_first_uid[regno]];
}
namespace {
bool is_hard(int regno) {
  return regno < first_pseudo_register;
}
} // namespace

// Adds new_reg to the chain of registers sharing old_reg's quantity. The chain's first register is
// the canonical one canon_reg substitutes. Existing links of new_reg are overwritten, not undone,
// so it must have left its former chain, as merge_equiv_classes ensures with delete_reg_equiv.
void cse_run::make_regs_eqv(int new_reg, int old_reg) {
  if (!reg_has_qty(old_reg))
    internal_error("make_regs_eqv: reg_has_qty(old_reg) is false");
  int q = reg_qty[old_reg];
  if (reg_qty[new_reg] != q)
    qty_changing(new_reg);
  reg_qty[new_reg] = q;
  note_reg_changed(new_reg);
  quantity &d = qty(q);
  int first = d.first_reg;
  int last = d.last_reg;
  bool new_pseudo = !is_hard(new_reg);
  bool head = false;
  // A fixed hard register at the front keeps its place, and a hard register without a class cannot
  // take it over.
  if (!(is_hard(first) && fixed_regno_p(first)) &&
      (new_pseudo || target_regno_to_class[new_reg] != NO_REGS)) {
    if (is_hard(new_reg) && fixed_regno_p(new_reg))
      head = true;
    else if (new_pseudo && is_hard(first))
      head = true;
    else if (new_pseudo &&
             (last_use_cuid(new_reg) > cse_basic_block_end ||
              first_use_cuid(new_reg) < cse_basic_block_start) &&
             last_use_cuid(new_reg) > last_use_cuid(first))
      head = true;
  }
  if (head) {
    reg_prev_eqv[first] = new_reg;
    reg_next_eqv[new_reg] = first;
    reg_prev_eqv[new_reg] = -1;
    d.first_reg = new_reg;
    return;
  }
  // A pseudo is placed before the ordinary hard registers at the end of the chain. Adding p2 to
  // the chain p1, h3 gives p1, p2, h3, so pseudos come up first when the front register goes away.
  while (is_hard(last) && reg_prev_eqv[last] >= 0 &&
         (target_regno_to_class[last] == NO_REGS || !fixed_regno_p(last)) && new_pseudo)
    last = reg_prev_eqv[last];
  int next = reg_next_eqv[last];
  reg_next_eqv[new_reg] = next;
  if (next >= 0)
    reg_prev_eqv[next] = new_reg;
  else
    d.last_reg = new_reg;
  reg_next_eqv[last] = new_reg;
  reg_prev_eqv[new_reg] = last;
}

// Takes reg out of its chain and leaves it without a quantity; the next register in the chain
// becomes canonical if reg was first. Entries for reg stay in the table, so removing them is up to
// the caller.
void cse_run::delete_reg_equiv(int reg) {
  if (!reg_has_qty(reg))
    return;
  quantity &d = qty(reg_qty[reg]);
  int p = reg_prev_eqv[reg], n = reg_next_eqv[reg];
  // When the last register leaves, both ends of the chain become -1.
  if (n >= 0)
    reg_prev_eqv[n] = p;
  else
    d.last_reg = p;
  if (p >= 0)
    reg_next_eqv[p] = n;
  else
    d.first_reg = n;
  qty_changing(reg);
  reg_qty[reg] = reg;
}

// Records that the table now mentions the registers in x at their current values. A nonzero result
// says that a compared register received a quantity, so a hash of x taken earlier may be wrong.
int cse_run::mention_regs(rtx x) {
  if (x == nullptr)
    return 0;
  rtx_code code = get_code(x);
  if (code == REG) {
    int r = reg_number(x);
    int end = r + hard_regs_of(r, get_mode(x));
    for (int i = r; i < end; i++) {
      // Older expressions using a previous value must go before the tick is copied. With a tick of
      // 3 and a recorded 2, setting the record to 3 first would make the outdated entries look
      // valid again.
      if (reg_in_table[i] >= 0 && reg_in_table[i] != reg_tick[i])
        remove_invalid_refs(i);
      reg_in_table[i] = reg_tick[i];
      note_reg_changed(i);
    }
    return 0;
  }
  int changed = 0;
  if (code == COMPARE || get_rtx_class(code) == '<') {
    for (int k = 0; k < 2; k++) {
      rtx op = xexp(x, k);
      // Registers being compared get a quantity of their own, which is where facts about
      // comparisons are kept. Entries mentioning the register hash differently afterwards, hence
      // the rehash.
      if (get_code(op) == REG && !reg_has_qty(reg_number(op)) && insert_regs(op, nullptr, 0)) {
        rehash_using_reg(op);
        changed = 1;
      }
    }
  }
  const char *fmt = get_rtx_format(code);
  for (int i = get_rtx_length(code) - 1; i >= 0; i--) {
    if (fmt[i] == 'e')
      changed |= mention_regs(xexp(x, i));
    else if (fmt[i] == 'E' && xvec(x, i))
      for (int j = 0; j < xveclen(x, i); j++)
        changed |= mention_regs(xvecexp(x, i, j));
  }
  return changed;
}

// Makes sure the registers in x are ready for x to enter the table. After a nonzero result the
// caller must compute the bucket of x again, since a quantity it depends on may have changed.
int cse_run::insert_regs(rtx x, entry *classp, int modified) {
  rtx_code code = get_code(x);
  if (code == REG) {
    int r = reg_number(x);
    // A register whose quantity was made in another mode is left alone; one quantity describes a
    // value in one mode.
    if (reg_has_qty(r) && qty(reg_qty[r]).mode != get_mode(x))
      return 0;
    if (modified || !reg_has_qty(r)) {
      machine_mode mode = get_mode(x);
      // Joins the quantity of the first register of the same mode in the class, so equivalent
      // registers hash alike. Without such a register a new quantity is made.
      if (entry *m = first_member(classp, code_kind(REG), [mode](entry *p) {
            return get_code(p->expression) == REG && get_mode(p->expression) == mode;
          })) {
        make_regs_eqv(r, reg_number(m->expression));
        return 1;
      }
      make_new_qty(r);
      qty(reg_qty[r]).mode = get_mode(x);
      return 1;
    }
    return 0;
  }
  if (code == SUBREG && get_code(subreg_reg(x)) == REG && !reg_has_qty(reg_number(subreg_reg(x)))) {
    insert_regs(subreg_reg(x), nullptr, 0);
    // The inner register has just received its quantity, so its mention is recorded here and the
    // result reports the change without a further test.
    mention_regs(subreg_reg(x));
    return 1;
  }
  return mention_regs(x);
}

// Replaces pseudo registers by the canonical register of their quantity, changing x in place below
// the top level. A register at the top is returned instead, so the caller has to store the result.
rtx cse_run::canon_reg(rtx x, rtx insn) {
  if (x == nullptr)
    return nullptr;
  rtx_code code = get_code(x);
  switch (code) {
  case PC:
  case CC0:
  case CONST:
  case CONST_INT:
  case CONST_DOUBLE:
  case SYMBOL_REF:
  case LABEL_REF:
  case ADDR_VEC:
  case ADDR_DIFF_VEC:
    return x;
  case REG: {
    int r = reg_number(x);
    if (is_hard(r) || !reg_has_qty(r))
      return x;
    const quantity &d = qty(reg_qty[r]);
    int f = d.first_reg;
    if (!is_hard(f))
      return regno_reg_rtx[f];
    // A hard register without a class is no usable substitute, so the pseudo stays.
    if (target_regno_to_class[f] == NO_REGS)
      return x;
    return gen_rtx(REG, d.mode, f);
  }
  default:
    break;
  }
  const char *fmt = get_rtx_format(code);
  for (int i = get_rtx_length(code) - 1; i >= 0; i--) {
    if (fmt[i] == 'e') {
      rtx old = xexp(x, i);
      rtx neu = canon_reg(old, insn);
      if (neu == old)
        continue;
      bool queue = false;
      if (insn && neu && old && get_code(neu) == REG && get_code(old) == REG) {
        bool mixed = is_hard(reg_number(neu)) != is_hard(reg_number(old));
        int icode = recog_memoized(insn);
        // A swap between hard and pseudo registers may stop the insn from being recognised, and an
        // insn with duplicated operands needs its copies changed together. Such changes are queued
        // through validate_change instead of being stored at once.
        queue = mixed || (icode >= 0 && insn_n_dups[icode] > 0);
      }
      if (queue)
        validate_change(insn, &xexp(x, i), neu, 1);
      else
        xexp(x, i) = neu;
    } else if (fmt[i] == 'E' && xvec(x, i)) {
      for (int j = 0; j < xveclen(x, i); j++)
        xvecexp(x, i, j) = canon_reg(xvecexp(x, i, j), insn);
    }
  }
  return x;
}

// ---- Table maintenance ------------------------------------------------------------------------

void cse_run::reset_table() {
  // Unlike new_basic_block this gives up the storage itself. The lists and the class index hold
  // pointers into the pools, so they have to be emptied along with them.
  entry_pool.clear();
  free_element_chain = nullptr;
  for (entry *&b : table)
    b = nullptr;
  clear_index();
  clear_lookup_index();
  class_pool.clear();
  forget_classes();
  class_index.clear();
}

void cse_run::note_reg_changed(int regno) {
  // The flag keeps a register from being listed twice. Registers beyond the array are not noted;
  // new_basic_block resets everything when the array's size differs from max_reg.
  if (static_cast<size_t>(regno) < reg_changed.size() && !reg_changed[regno]) {
    reg_changed[regno] = 1;
    changed_regs.push_back(regno);
  }
}

void cse_run::forget_changed_regs(int nregs) {
  reg_changed.assign(static_cast<size_t>(nregs), 0);
  changed_regs.clear();
}

void cse_run::new_basic_block() {
  // Starting above the register numbers keeps quantities distinct from reg_qty[r] == r, the mark
  // of a register without one.
  next_qty = max_reg;
  // Only the registers whose state the last block changed need their
  // state put back (a function has many blocks and many registers).
  auto reset = [this](int r) {
    reg_tick[r] = 0;
    // Ticks start at 0 and count up, so -1 matches none of them and means that no entry mentions
    // the register.
    reg_in_table[r] = -1;
    reg_qty[r] = r;
  };
  if (reg_changed.size() == static_cast<size_t>(max_reg)) {
    for (int r : changed_regs) {
      reset(r);
      reg_changed[r] = 0;
    }
    changed_regs.clear();
  } else {
    for (int r = 0; r < max_reg; r++)
      reset(r);
    forget_changed_regs(max_reg);
  }
  clear_hard_reg_set(hard_regs_in_table);
  for (entry *&b : table) {
    for (entry *e = b; e;) {
      // Read before free_element, which reuses hash_next for the free chain.
      entry *next = e->hash_next;
      // Entries are detached without unlinking them one by one, because the classes and indexes
      // are dropped wholesale below.
      e->cls = nullptr;
      free_element(e);
      e = next;
    }
    b = nullptr;
  }
  clear_index();
  clear_lookup_index();
  forget_classes();
  class_index.clear();
  last_jump_equiv_class = nullptr;
}

void cse_run::remove_from_table(entry *e, unsigned bucket) {
  if (e == nullptr)
    return;
  // Both calls find their lists through the entry's own class, bucket and hash, so they come
  // before the entry is freed.
  unlink_member(e);
  unlist(e);

  // bucket is the caller's view of where e lives and may be out of date. If e is the front of some
  // other bucket, the search over the table finds it.
  entry *hprev = e->hash_prev, *hnext = e->hash_next;
  if (hnext)
    hnext->hash_prev = hprev;
  if (hprev)
    hprev->hash_next = hnext;
  else if (table[bucket] == e)
    table[bucket] = hnext;
  else
    for (entry *&b : table)
      if (b == e)
        b = hnext;

  if (e->related) {
    // Related entries form a ring, so its predecessor is found by going round. Removing b from the
    // ring a, b leaves a pointing at itself, which is turned back into null for no relations.
    entry *p = e->related;
    while (p->related != e)
      p = p->related;
    p->related = e->related;
    if (p->related == p)
      p->related = nullptr;
  }
  free_element(e);
}

// Returns the matching entry nearest the front of the bucket, or null. bucket has to be the
// current hash of x, since the entries of other buckets are not looked at.
entry *cse_run::lookup(rtx x, unsigned bucket, machine_mode mode) {
  bool is_reg = get_code(x) == REG;
  auto matches = [&](entry *p) {
    // Registers are compared by quantity without validation. Other expressions must also have
    // registers unchanged since they were entered.
    return mode == p->mode &&
           ((x == p->expression && is_reg) || exp_equiv_p(x, p->expression, !is_reg, 0));
  };
  // An invalid expression only a register lookup could meet, and it cannot
  // match one.
  auto drop_invalid = [is_reg, this](entry *p) {
    if (is_reg || get_code(p->expression) == REG || entry_valid_p(p))
      return false;
    unlist(p);
    return true;
  };
  entry *found = nullptr;
  auto it = same_hash_lists.find(same_hash_key(bucket, mode, match_hash(x)));
  if (it != same_hash_lists.end())
    for (entry *p = it->second; p;) {
      // Saved first because drop_invalid may take p off the list and with it the way onward.
      entry *next = p->same_next;
      if (matches(p)) {
        found = p;
        break;
      }
      drop_invalid(p);
      p = next;
    }
  for (entry *p = is_reg ? stale_regs[bucket] : stale_others[bucket]; p;) {
    entry *next = p->same_next;
    // Stale lists are not in stamp order, so the whole list is walked and the highest stamp wins,
    // also against a match from the hash list.
    if (!drop_invalid(p) && (found == nullptr || p->stamp > found->stamp) && matches(p))
      found = p;
    p = next;
  }
  return found;
}

// Gives an expression with the wanted code known to equal x, or null if x is not in the table or
// its class has no valid member of that code.
rtx cse_run::lookup_as_function(rtx x, rtx_code code) {
  entry *p = lookup(x, safe_hash(x, VOIDmode) % table_size, get_mode(x));
  entry *m = first_valid_member_with_code(p, code);
  return m ? m->expression : nullptr;
}

entry *cse_run::first_member_with_code(entry *e, rtx_code code) {
  return first_member(e, code_kind(code),
                      [code](entry *p) { return get_code(p->expression) == code; });
}

// Checks validity too, since a class may still contain members whose registers have changed.
entry *cse_run::first_valid_member_with_code(entry *e, rtx_code code) {
  return first_member(e, code_kind(code), [code, this](entry *p) {
    return get_code(p->expression) == code && entry_valid_p(p);
  });
}

// May return a register, as unchanging pseudos and frame-relative addresses count as constant.
// first_nonreg_constant_member is for callers that need an expression which is not a register.
entry *cse_run::first_constant_member(entry *e) {
  return first_member(e, kind_constant, [](entry *p) { return p->is_constant != 0; });
}

entry *cse_run::first_nonreg_constant_member(entry *e) {
  return first_member(e, kind_nonreg_constant,
                      [](entry *p) { return p->is_constant && get_code(p->expression) != REG; });
}

void cse_run::loop_exit_reg_candidates(entry *e, std::vector<entry *> &out) {
  out.clear();
  if (e == nullptr || e->cls == nullptr)
    return;
  if (!e->cls->indexed) {
    // An unindexed class yields its members unfiltered, so the caller still has to test each one.
    // The result is in class order either way.
    for (entry *p = e->cls->head; p; p = p->class_next)
      out.push_back(p);
    return;
  }
  find_in_kind(e->cls, kind_loop_exit_reg, [&out](entry *p) {
    out.push_back(p);
    return false;
  });
}

bool class_indexed(entry *e) {
  return e && e->cls && e->cls->indexed;
}

// Needs an indexed class: without an index nothing is found, even if there are such members.
// class_indexed tells which case applies.
void cse_run::nonreg_members(entry *e, std::vector<entry *> &out) {
  out.clear();
  find_in_kind(e->cls, kind_nonreg, [&out](entry *p) {
    out.push_back(p);
    return false;
  });
}

entry *cse_run::first_reg_member_from_cost(entry *e, int min_cost, uint32_t epoch) {
  eq_class *c = e->cls;
  uint64_t kind = code_kind(REG);
  // Jumps straight to the registers costing at least min_cost instead of passing the cheaper ones,
  // then skips those already marked with this epoch. It relies on the index, so the class has to
  // be indexed.
  for (auto it = class_index.lower_bound(cost_probe{c, kind, min_cost});
       it != class_index.end() && it->c == c && it->kind == kind; ++it)
    if (it->e->tried != epoch)
      return const_cast<entry *>(it->e);
  return nullptr;
}

// Collects a superset of the members equal to one of the values, in class order. Small classes are
// returned whole and different expressions may share a key, so the caller must still compare.
void cse_run::members_maybe_equal(entry *e, const rtx *values, int n_values,
                                  std::vector<entry *> &out) {
  out.clear();
  if (e == nullptr || e->cls == nullptr)
    return;
  eq_class *c = e->cls;
  if (!c->indexed) {
    for (entry *p = c->head; p; p = p->class_next)
      out.push_back(p);
    return;
  }
  // Room for eight distinct keys bounds the number of searches; null values and repeats take no
  // slot.
  uint64_t keys[8];
  int n_keys = 0;
  for (int i = 0; i < n_values && n_keys < 8; i++) {
    if (values[i] == nullptr)
      continue;
    uint64_t k = value_key(values[i]);
    bool seen = false;
    for (int j = 0; j < n_keys; j++)
      seen |= keys[j] == k;
    if (seen)
      continue;
    keys[n_keys++] = k;
    rtx v = values[i];
    if (get_code(v) != REG)
      find_in_kind(c, k, [&out](entry *p) {
        out.push_back(p);
        return false;
      });
    else if (static_cast<size_t>(reg_number(v)) < reg_entries.size())
      // The members that are this register in this mode (its list is in
      // the order the entries were made).
      for_each_live(reg_entries[reg_number(v)], [&out, c, v](entry *p) {
        // The register's list covers the whole table, so the class is checked as well as the mode.
        if (p->cls == c && get_code(p->expression) == REG && get_mode(p->expression) == get_mode(v))
          out.push_back(p);
      });
  }
  if (out.size() > 1)
    std::sort(out.begin(), out.end(), [](entry *a, entry *b) { return a->order < b->order; });
}

// Does not check whether x is already present; callers look it up or remove it first. bucket must
// be the current hash, computed after insert_regs has settled the quantities.
entry *cse_run::insert(rtx x, entry *classp, unsigned bucket, machine_mode mode) {
  rtx_code code = get_code(x);
  if (code == REG && !reg_has_qty(reg_number(x)))
    internal_error("insert: code is REG and reg_has_qty(reg_number(x)) is false");
  if (code == REG && is_hard(reg_number(x))) {
    int r = reg_number(x);
    int end = r + hard_regs_of(r, get_mode(x));
    // Marks every hard register the value covers, so that invalidate and invalidate_for_call can
    // skip the search when nothing they change is in the table.
    for (int i = r; i < end; i++)
      set_hard_reg_bit(hard_regs_in_table, i);
  }
  if (code == LABEL_REF ||
      (code == CONST && get_code(xexp(x, 0)) == PLUS && get_code(xexp(xexp(x, 0), 0)) == LABEL_REF))
    recorded_label_ref = 1;

  entry *e = get_element();
  e->expression = x;
  e->cost = entry_cost(x);
  e->class_next = e->class_prev = nullptr;
  e->cls = nullptr;
  e->related = nullptr;
  e->arg_in_memory = 0; // set_arg_in_memory indexes it when set
  e->arg_in_struct = 0;
  e->mode = mode;
  e->tried = 0;
  // Has to be settled before link_member, because an indexed class files the entry by it at once.
  e->is_constant = constant_p(x) || (code == REG && !is_hard(reg_number(x)) && reg_unchanging(x)) ||
                   frame_relative_p(x);
  e->hash_next = table[bucket];
  e->hash_prev = nullptr;
  if (table[bucket])
    table[bucket]->hash_prev = e;
  table[bucket] = e;
  e->bucket = bucket;
  e->lookup_state = lookup_none;
  // New entries go to the front of the bucket with the highest stamp yet, so bucket order and
  // falling stamps agree. lookup and the removal routines rely on that.
  e->stamp = ++next_stamp;
  list_by_hash(e);

  entry *old_head = nullptr;
  if (classp) {
    classp = class_head(classp);
    // Remembered because e may cost less and become the head itself, while the test below concerns
    // the register that led the class before.
    old_head = classp;
    link_member(e, classp->cls);
  } else {
    e->cls = new_class(e);
    e->order = head_label(e);
  }
  // Comes after the entry has its class, since a reference to an entry without one counts as dead.
  index_entry(e);

  // A constant has joined a class led by a register, so the register's quantity learns its value,
  // converted to the quantity's mode. The conversion can yield null, which leaves the constant
  // unknown.
  if (e->is_constant && classp && get_code(old_head->expression) == REG && code != REG) {
    int r = reg_number(old_head->expression);
    if (reg_has_qty(r)) {
      quantity &d = qty(reg_qty[r]);
      d.const_rtx = gen_lowpart_if_possible(d.mode, x);
      d.const_insn = this_insn;
    }
  } else if (code == REG && classp && !qty(reg_qty[reg_number(x)]).const_rtx && !e->is_constant) {
    // e is no constant: the walk from the old head finds what one from
    // the class's head would.
    if (entry *p = first_nonreg_constant_member(e)) {
      quantity &d = qty(reg_qty[reg_number(x)]);
      d.const_rtx = gen_lowpart_if_possible(get_mode(x), p->expression);
      d.const_insn = this_insn;
    }
  } else if (code == REG && qty(reg_qty[reg_number(x)]).const_rtx &&
             get_mode(x) == qty(reg_qty[reg_number(x)]).mode) {
    // The constant was already known; this insn becomes the one recorded as establishing it.
    qty(reg_qty[reg_number(x)]).const_insn = this_insn;
  }

  // Constants built on the same base are linked in a ring, so use_related_value can derive one
  // from another. The base gets an entry of its own if it had none.
  if (code == CONST) {
    if (rtx base = get_related_value(x)) {
      unsigned b = safe_hash(base, mode) % table_size;
      entry *be = lookup(base, b, mode);
      if (be == nullptr)
        be = insert(base, nullptr, b, mode);
      if (be->related == nullptr)
        be->related = be;
      entry *p = be;
      // Finds the entry that closes the ring and puts e after it: base, a becomes base, a, e, with
      // e pointing back to the base.
      while (p->related != be)
        p = p->related;
      e->related = p->related;
      p->related = e;
    }
  }
  return e;
}

// Moves the valid members of c2's class into c1's by removing and inserting them again, since
// registers change quantity and thus hash. Entry pointers into the second class must not be used
// afterwards.
void cse_run::merge_equiv_classes(entry *c1, entry *c2) {
  c1 = class_head(c1);
  c2 = class_head(c2);
  if (c1 == c2)
    return;
  // Entering a member may purge stale entries of class 2 (and reuse them):
  // the members are taken down first and each is checked before it moves.
  struct member {
    entry *e;
    rtx expression;
    machine_mode mode;
  };
  std::vector<member> members;
  for (entry *e = c2; e; e = e->class_next)
    members.push_back({e, e->expression, e->mode});
  for (const member &m : members) {
    entry *e = m.e;
    // Expression and mode are compared with the saved copy to detect an entry that was purged and
    // reused. Members whose registers have changed are left behind.
    if (class_head(e) == nullptr || e->expression != m.expression || e->mode != m.mode ||
        class_head(e) == class_head(c1) || !entry_valid_p(e))
      continue;
    rtx exp = m.expression;
    machine_mode mode = m.mode;
    // Cleared because canon_hash just sets these flags; what it finds for this member is copied to
    // the new entry below.
    hash_arg_in_memory = 0;
    hash_arg_in_struct = 0;
    // Computed before delete_reg_equiv, which takes away the quantity the register was hashed by.
    unsigned b = hash_bucket(exp, mode);
    if (get_code(exp) == REG)
      delete_reg_equiv(reg_number(exp));
    remove_from_table(e, b);
    if (insert_regs(exp, c1, 0)) {
      rehash_using_reg(exp);
      b = hash_bucket(exp, mode);
    }
    entry *n = insert(exp, c1, b, mode);
    set_arg_in_memory(n, hash_arg_in_memory);
    n->arg_in_struct = static_cast<char>(hash_arg_in_struct);
  }
}

void cse_run::rehash_using_reg(rtx x) {
  if (get_code(x) == SUBREG)
    x = subreg_reg(x);
  if (get_code(x) != REG)
    return;
  int r = reg_number(x);
  // If the register has changed since it was last mentioned, the entries using it are invalid and
  // lookup will not match them, so moving them is pointless.
  if (reg_in_table[r] < 0 || reg_in_table[r] != reg_tick[r])
    return;
  if (static_cast<size_t>(r) >= reg_users.size())
    return;
  // The entries that mention the register, in the order of a walk of the
  // buckets (which decides the order of those moving into one bucket).  An
  // entry such a walk would meet again in a later bucket has its hash there
  // and only goes back on its lookup list, which is kept in stamp order.
  std::vector<entry *> cands;
  live_entries(reg_users[r], cands);
  std::sort(cands.begin(), cands.end(), [](const entry *a, const entry *b) {
    if (a->bucket != b->bucket)
      return a->bucket < b->bucket;
    return a->stamp > b->stamp;
  });
  cands.erase(std::unique(cands.begin(), cands.end()), cands.end());
  for (entry *p : cands) {
    if (get_code(p->expression) == REG || !reg_mentioned_p(x, p->expression) ||
        !exp_equiv_p(p->expression, p->expression, 1, 0))
      continue;
    unsigned i = p->bucket;
    unsigned h = safe_hash(p->expression, p->mode) % table_size;
    // Off its list while the bucket that names the list is the old one.
    unlist(p);
    if (h != i) {
      if (p->hash_next)
        p->hash_next->hash_prev = p->hash_prev;
      if (p->hash_prev)
        p->hash_prev->hash_next = p->hash_next;
      else
        table[i] = p->hash_next;
      p->hash_next = table[h];
      p->hash_prev = nullptr;
      if (table[h])
        table[h]->hash_prev = p;
      table[h] = p;
      p->bucket = h;
      // The entry moved to the front of its new bucket, so it needs a new highest stamp to keep
      // the falling order.
      p->stamp = ++next_stamp;
    }
    // Done even if the bucket stayed the same, because the match hash can differ after a change of
    // quantity.
    list_by_hash(p);
  }
}

// Expresses x as a register plus an offset when some register holds a constant on the same base.
// If x is sym+12 and a register holds sym+4, the result is that register plus 8.
rtx cse_run::use_related_value(rtx x, entry *e) {
  entry *start = nullptr;
  if (e && e->related)
    start = e;
  else if (e == nullptr && get_code(x) == CONST) {
    rtx base = get_related_value(x);
    if (base)
      start = lookup(base, safe_hash(base, get_mode(base)) % table_size, get_mode(base));
  }
  if (start == nullptr)
    return nullptr;
  entry *p = start;
  rtx reg = nullptr;
  do {
    // An entry equal to x itself is passed over, as the aim is to reach x from a different
    // constant.
    if (!rtx_equal_p(x, p->expression)) {
      if (entry *q = first_member_with_code(p, REG)) {
        reg = q->expression;
        break;
      }
    }
    p = p->related;
  } while (p && p != start);
  if (reg == nullptr)
    return nullptr;
  host_wide_int offset = hwi_sub(get_integer_term(x), get_integer_term(p->expression));
  return plus_constant_wide(reg, offset);
}

// ---- Invalidation ------------------------------------------------------------------------------

void cse_run::invalidate(rtx x, machine_mode full_mode) {
  rtx_code code = get_code(x);
  if (code == REG) {
    int r = reg_number(x);
    // Taken before delete_reg_equiv, since the quantity it hashes by is gone afterwards.
    unsigned b = hash_bucket(x, get_mode(x));
    delete_reg_equiv(r);
    // Raising the tick makes expressions that mention the register invalid without visiting them.
    // They are removed later, when mention_regs meets the register again.
    reg_tick[r]++;
    note_reg_changed(r);
    if (!is_hard(r)) {
      // Every entry of the register in its bucket (in any mode).
      if (static_cast<size_t>(r) < reg_entries.size())
        for_each_live(reg_entries[r], [b, r, this](entry *e) {
          if (e->bucket == b && get_code(e->expression) == REG && reg_number(e->expression) == r)
            remove_from_table(e, b);
        });
      return;
    }
    int end = r + hard_reg_count_for_mode(r, get_mode(x));
    bool in_table = test_hard_reg_bit(hard_regs_in_table, r);
    clear_hard_reg_bit(hard_regs_in_table, r);
    // Register r was handled above, so the loop covers the remaining hard registers of the value
    // and gathers whether one of them is in the table.
    for (int i = r + 1; i < end; i++) {
      in_table |= test_hard_reg_bit(hard_regs_in_table, i);
      clear_hard_reg_bit(hard_regs_in_table, i);
      delete_reg_equiv(i);
      reg_tick[i]++;
      note_reg_changed(i);
    }
    if (!in_table)
      return;
    std::vector<entry *> cands;
    hard_reg_entries_below(end, cands);
    remove_in_table_order(cands, [r, end](entry *p) {
      rtx e = p->expression;
      if (get_code(e) != REG || !is_hard(reg_number(e)))
        return false;
      int er = reg_number(e);
      int eend = er + hard_reg_count_for_mode(er, get_mode(e));
      // Removes values that overlap the changed range at all. With register 4 changed, a
      // two-register value at 3 ends at 5 and goes; one at 2 ends at 4 and stays.
      return er < end && eend > r;
    });
    return;
  }
  if (code == SUBREG) {
    if (get_code(subreg_reg(x)) != REG)
      internal_error("invalidate: subreg_reg(x) is not a REG");
    // Writing part of a register gives up what is known about the whole of it.
    invalidate(subreg_reg(x), VOIDmode);
    return;
  }
  if (code != MEM)
    internal_error("invalidate: code is not MEM");
  // full_mode, when given, replaces the reference's own mode, so the caller can name a wider area
  // than x itself covers.
  int size = get_mode_size(full_mode != VOIDmode ? full_mode : get_mode(x));
  rtx base;
  int64_t start, end;
  set_nonvarying_address_components(mem_address(x), size, &base, &start, &end);
  std::vector<entry *> cands;
  // Takes the entries containing memory at any depth, then drops those whose reference shares the
  // base and overlaps the bytes from start up to end.
  live_entries(mem_users, cands);
  remove_in_table_order(cands, [base, start, end, this](entry *p) {
    return refers_to_mem_p(p->expression, base, start, end) != 0;
  });
}

// Removes expressions that use regno but keeps the entries of the register itself. Removing while
// walking is allowed, because for_each_live reads no entry again after visiting it.
void cse_run::remove_invalid_refs(int regno) {
  auto remove_referring = [regno, this](entry *p) {
    if (get_code(p->expression) != REG &&
        refers_to_regno_p(regno, regno + 1, p->expression, nullptr))
      remove_from_table(p, p->bucket);
  };
  if (regno >= first_pseudo_register && regno <= last_virtual_register)
    for_each_live(pointer_users, remove_referring);
  if (static_cast<size_t>(regno) < reg_users.size())
    for_each_live(reg_users[regno], remove_referring);
}

// The flag must be set through here, after insert has given the entry its serial. Writing the
// field directly would leave the entry off memory_args, and invalidate_memory would miss it.
void cse_run::set_arg_in_memory(entry *e, int in_memory) {
  e->arg_in_memory = static_cast<char>(in_memory);
  if (in_memory &&
      (memory_args.empty() || memory_args.back().e != e || memory_args.back().serial != e->serial))
    memory_args.push_back({e, e->serial});
}

void cse_run::invalidate_memory(const mem_write_summary &w) {
  std::vector<entry *> cands;
  live_entries(memory_args, cands);
  remove_in_table_order(cands, [&w, this](entry *p) {
    // Entries with a varying address go on any call, even when neither flag is set. An entry with
    // a fixed address survives a store to another fixed place and is left to the range test in
    // invalidate.
    return p->arg_in_memory && (w.all_mem || (w.nonscalar_mem && p->arg_in_struct) ||
                                cse_rtx_addr_varies_p(p->expression));
  });
}

void cse_run::invalidate_for_call() {
  bool in_table = false;
  for (int r = 0; r < hard_register_count; r++)
    if (test_hard_reg_bit(regs_invalidated_by_call, r)) {
      // Quantities and ticks change for each clobbered register, whether or not it is in the
      // table, because expressions may mention it. Only the search for register entries can be
      // skipped.
      delete_reg_equiv(r);
      reg_tick[r]++;
      note_reg_changed(r);
      in_table |= test_hard_reg_bit(hard_regs_in_table, r);
    }
  if (!in_table)
    return;
  std::vector<entry *> cands;
  hard_reg_entries_below(hard_register_count, cands);
  remove_in_table_order(cands, [this](entry *p) {
    rtx e = p->expression;
    if (get_code(e) != REG || !is_hard(reg_number(e)))
      return false;
    int er = reg_number(e);
    int eend = er + hard_reg_count_for_mode(er, get_mode(e));
    // One clobbered part is enough to spoil a value that spans several registers.
    for (int k = er; k < eend; k++)
      if (test_hard_reg_bit(regs_invalidated_by_call, k))
        return true;
    return false;
  });
}

void cse_run::note_mem_written(rtx written, mem_write_summary &w) {
  if (written == nullptr) {
    w = summary_everything;
    return;
  }
  if (get_code(written) != MEM)
    return;
  rtx addr = mem_address(written);
  rtx_code ac = get_code(addr);
  // A push or pop through the stack pointer is recorded as a change of that register alone, and no
  // memory flag is set.
  if ((ac == PRE_DEC || ac == PRE_INC || ac == POST_DEC || ac == POST_INC) &&
      get_code(xexp(addr, 0)) == REG && reg_number(xexp(addr, 0)) == stack_pointer_regnum) {
    w.stack_ptr = 1;
    return;
  }
  if (get_mode(written) == BLKmode || ac == SCRATCH) {
    w = summary_everything;
  } else if (cse_rtx_addr_varies_p(written)) {
    // A varying address may reach any memory: an indexed store through a
    // pointer is marked as an aggregate access although the pointer may
    // point to a scalar variable.
    w.all_mem = 1;
    w.nonscalar_mem = 1;
  }
  // A store to a fixed address sets just this flag; invalidate_from_clobbers then removes the
  // overlapping entries through the reference itself.
  w.any_mem = 1;
}

void cse_run::invalidate_from_clobbers(const mem_write_summary &w, rtx x) {
  if (w.any_mem)
    invalidate_memory(w);
  if (w.stack_ptr) {
    // The tick is raised even when the register has no entry, so that addresses built on the old
    // stack pointer become invalid.
    reg_tick[stack_pointer_regnum]++;
    note_reg_changed(stack_pointer_regnum);
    if (test_hard_reg_bit(hard_regs_in_table, stack_pointer_regnum))
      invalidate(stack_pointer_rtx, VOIDmode);
  }
  auto one = [&](rtx ref) {
    if (ref == nullptr)
      return;
    rtx_code c = get_code(ref);
    // A memory clobber needs no range check once all_mem is set, since invalidate_memory has
    // already removed the flagged entries.
    if (c == REG || c == SUBREG || (c == MEM && !w.all_mem))
      invalidate(ref, VOIDmode);
    else if (c == STRICT_LOW_PART || c == ZERO_EXTRACT)
      invalidate(xexp(ref, 0), get_mode(ref));
  };
  if (get_code(x) == CLOBBER)
    one(xexp(x, 0));
  else if (get_code(x) == PARALLEL)
    for (int i = xveclen(x, 0) - 1; i >= 0; i--) {
      rtx y = xvecexp(x, 0, i);
      if (get_code(y) == CLOBBER)
        one(xexp(y, 0));
    }
}

// The known constant of a register used as an address part, or null.
rtx cse_run::reg_known_const(rtx x) {
  // The constant belongs to the quantity's mode, so a register used in another mode is treated as
  // unknown.
  if (get_code(x) != REG || !reg_has_qty(reg_number(x)))
    return nullptr;
  int q = reg_qty[reg_number(x)];
  if (qty(q).mode != get_mode(x))
    return nullptr;
  return qty_const_of(q);
}

// Splits an address into a base and the half-open byte range from start to end, so two references
// can be compared. For sym+8 and a size of 4 the results are sym, 8 and 12.
void cse_run::set_nonvarying_address_components(rtx addr, int64_t size, rtx *pbase, int64_t *pstart,
                                                int64_t *pend) {
  rtx base = addr;
  int64_t start = 0;
  // Registers known to hold constants are replaced just while the quantities are in use; otherwise
  // the address is taken as written.
  if (qty_live) {
    if (rtx k = reg_known_const(base))
      base = k;
    else if (get_code(base) == PLUS && get_code(xexp(base, 1)) == CONST_INT &&
             reg_known_const(xexp(base, 0))) {
      start = intval(xexp(base, 1));
      base = reg_known_const(xexp(base, 0));
    } else if (get_code(base) == PLUS && reg_known_const(xexp(base, 0)) &&
               reg_known_const(xexp(base, 1))) {
      rtx k0 = reg_known_const(xexp(base, 0));
      rtx k1 = reg_known_const(xexp(base, 1));
      // Of two known registers, the one holding an integer supplies the offset and the other the
      // base. Two constants of which neither is an integer are treated as an internal error.
      if (get_code(k0) == CONST_INT) {
        start = intval(k0);
        base = k1;
      } else if (get_code(k1) == CONST_INT) {
        start = intval(k1);
        base = k0;
      } else
        internal_error("set_nonvarying_address_components: unhandled rtx code");
    }
  }
  for (;;) {
    rtx_code c = get_code(base);
    if (c == LO_SUM)
      base = xexp(base, 1);
    else if (c == CONST)
      base = xexp(base, 0);
    else if (c == PLUS && get_code(xexp(base, 1)) == CONST_INT) {
      start += intval(xexp(base, 1));
      base = xexp(base, 0);
    } else if (c == AND && get_code(xexp(base, 1)) == CONST_INT) {
      int64_t m = intval(xexp(base, 1));
      uint32_t neg = 0u - static_cast<uint32_t>(m);
      // A mask such as -8 aligns the address down by up to 7 bytes, so the range is widened. An
      // inner range 0 to 4 gives start -7 and size 11, thus -7 to 4. Other masks stay part of the
      // base.
      if (neg > 1 && (neg & (neg - 1)) == 0) {
        rtx b;
        int64_t s, e;
        set_nonvarying_address_components(xexp(base, 0), size, &b, &s, &e);
        base = b;
        start += s + m + 1;
        size = e - s - m - 1;
      }
      break;
    } else
      break;
  }
  // An absolute address becomes an offset from zero, so that two such addresses share a base and
  // can be compared by range.
  if (get_code(base) == CONST_INT) {
    start += intval(base);
    base = const0_rtx;
  }
  *pbase = base;
  *pstart = start;
  *pend = start + size;
}

bool cse_run::refers_to_mem_p(rtx x, rtx base, int64_t start, int64_t end) {
  for (;;) {
    if (x == nullptr)
      return 0;
    rtx_code code = get_code(x);
    if (code == MEM) {
      rtx b;
      int64_t s, e;
      set_nonvarying_address_components(mem_address(x), get_mode_size(get_mode(x)), &b, &s, &e);
      // Ranges that merely touch do not overlap: a store to bytes 4 to 8 leaves a reference to
      // bytes 0 to 4 alone. Different bases count as separate here; varying addresses are the
      // business of invalidate_memory.
      return rtx_equal_p(b, base) && e > start && s < end;
    }
    const char *fmt = get_rtx_format(code);
    int n = get_rtx_length(code);
    for (int i = n - 1; i > 0; i--) {
      if (fmt[i] == 'e') {
        if (refers_to_mem_p(xexp(x, i), base, start, end))
          return 1;
      } else if (fmt[i] == 'E' && xvec(x, i)) {
        for (int j = 0; j < xveclen(x, i); j++)
          if (refers_to_mem_p(xvecexp(x, i, j), base, start, end))
            return 1;
      }
    }
    if (n == 0)
      return 0;
    // Operand 0 is followed by the loop instead of a call, which keeps the recursion shallow for
    // expressions nested on the left.
    if (fmt[0] == 'e')
      x = xexp(x, 0);
    else {
      if (fmt[0] == 'E' && xvec(x, 0))
        for (int j = 0; j < xveclen(x, 0); j++)
          if (refers_to_mem_p(xvecexp(x, 0, j), base, start, end))
            return 1;
      return 0;
    }
  }
}

// Registers with a known constant make an address fixed. The three forms accepted are those
// set_nonvarying_address_components can resolve, so an entry kept here as fixed can still be
// compared by range when a store hits it.
bool cse_run::cse_rtx_addr_varies_p(rtx x) {
  if (get_code(x) == MEM) {
    rtx a = mem_address(x);
    if (reg_known_const(a))
      return 0;
    if (get_code(a) == PLUS && get_code(xexp(a, 1)) == CONST_INT && reg_known_const(xexp(a, 0)))
      return 0;
    if (get_code(a) == PLUS && reg_known_const(xexp(a, 0)) && reg_known_const(xexp(a, 1)))
      return 0;
  }
  return rtx_addr_varies_p(x);
}

// ---- Equivalences from conditional jumps -------------------------------------------------------

namespace {
bool float_mode_p(machine_mode m) {
  return get_mode_class(m) == float_class || get_mode_class(m) == complex_float_class;
}
} // namespace

// Gives x a place in the table (registers, then the entry itself); its bucket
// is updated.
entry *cse_run::enter_operand(rtx x, unsigned &bucket, machine_mode mode, int in_memory,
                              int in_struct) {
  // A new quantity changes the hash of x, so entries mentioning it are rehashed and bucket is
  // computed again before x goes in. The caller sees the new bucket through the reference.
  if (insert_regs(x, nullptr, 0)) {
    rehash_using_reg(x);
    bucket = hash_bucket(x, mode);
  }
  entry *e = insert(x, nullptr, bucket, mode);
  set_arg_in_memory(e, in_memory);
  e->arg_in_struct = static_cast<char>(in_struct);
  return e;
}

namespace {
rtx lowpart_or_subreg(machine_mode mode, rtx x) {
  rtx y = gen_lowpart_if_possible(mode, x);
  // Falls back to an explicit SUBREG when no simpler form exists, so the result is not null
  // because of a failed conversion.
  return y ? y : gen_rtx(SUBREG, mode, x, 0);
}
} // namespace

void cse_run::record_jump_equiv(rtx insn, int taken) {
  if (!condjump_p(insn) || simplejump_p(insn))
    return;
  rtx src = set_src(insn_pattern(insn));
  rtx cond = xexp(src, 0);
  // The side of the if-then-else that is pc_rtx falls through. The condition holds if the jump is
  // taken and the else side is pc, or not taken and the then side is pc.
  bool known_true = (taken && xexp(src, 2) == pc_rtx) || (!taken && xexp(src, 1) == pc_rtx);
  rtx op0 = fold_rtx(xexp(cond, 0), insn);
  rtx op1 = fold_rtx(xexp(cond, 1), insn);
  machine_mode mode0, mode1;
  rtx_code code = find_comparison_args(get_code(cond), &op0, &op1, &mode0, &mode1);
  int reversed_nonequality = 0;
  if (!known_true) {
    // Reversing an ordering comparison is not exact for floating point: if a < b fails, a >= b
    // need not hold when one is a NaN. record_jump_cond uses this flag to ignore such cases.
    reversed_nonequality = code != EQ && code != NE;
    code = reverse_condition(code);
  }
  // A constant operand may have no mode, in which case the other operand supplies it.
  machine_mode mode = mode1 != VOIDmode ? mode1 : mode0;
  record_jump_cond(code, mode, op0, op1, reversed_nonequality);
}

// Records what one side of a jump proves. Equality of non-float values merges their classes; other
// conditions are noted in the quantity of op0 for later comparisons to use.
void cse_run::record_jump_cond(rtx_code code, machine_mode mode, rtx op0, rtx op1,
                               int reversed_nonequality) {
  auto paradoxical = [](rtx x) {
    return get_code(x) == SUBREG &&
           get_mode_size(get_mode(x)) > get_mode_size(get_mode(subreg_reg(x)));
  };
  auto narrowing_low = [](rtx x) {
    return get_code(x) == SUBREG && subreg_lowpart_p(x) &&
           get_mode_size(get_mode(x)) < get_mode_size(get_mode(subreg_reg(x)));
  };
  // If two values are equal in the wider mode, their low parts are equal too, so the fact is also
  // recorded for the inner register in its own mode.
  if (code == EQ && paradoxical(op0)) {
    machine_mode m = get_mode(subreg_reg(op0));
    record_jump_cond(code, mode, subreg_reg(op0), lowpart_or_subreg(m, op1), reversed_nonequality);
  }
  if (code == EQ && paradoxical(op1)) {
    machine_mode m = get_mode(subreg_reg(op1));
    record_jump_cond(code, mode, subreg_reg(op1), lowpart_or_subreg(m, op0), reversed_nonequality);
  }
  // If the low parts differ, the whole values differ as well, so the inequality carries over to
  // the wider inner expression.
  if (code == NE && narrowing_low(op0)) {
    machine_mode m = get_mode(subreg_reg(op0));
    record_jump_cond(code, mode, subreg_reg(op0), lowpart_or_subreg(m, op1), reversed_nonequality);
  }
  if (code == NE && narrowing_low(op1)) {
    machine_mode m = get_mode(subreg_reg(op1));
    record_jump_cond(code, mode, subreg_reg(op1), lowpart_or_subreg(m, op0), reversed_nonequality);
  }

  do_not_record = 0;
  hash_arg_in_memory = 0;
  hash_arg_in_struct = 0;
  unsigned op0_hash = hash_bucket(op0, mode);
  // Saved because hashing op1 reuses the same flags.
  int op0_in_memory = hash_arg_in_memory, op0_in_struct = hash_arg_in_struct;
  if (do_not_record)
    return;
  do_not_record = 0;
  hash_arg_in_memory = 0;
  hash_arg_in_struct = 0;
  unsigned op1_hash = hash_bucket(op1, mode);
  int op1_in_memory = hash_arg_in_memory, op1_in_struct = hash_arg_in_struct;
  if (do_not_record)
    return;

  entry *op0_elt = lookup(op0, op0_hash, mode);
  entry *op1_elt = lookup(op1, op1_hash, mode);
  // Operands already known to be equal add nothing, and merging an entry's class with itself would
  // be pointless.
  if ((op0_elt && op1_elt && class_head(op0_elt) == class_head(op1_elt)) || op0 == op1 ||
      rtx_equal_p(op0, op1))
    return;

  // Equal floating-point values need not be interchangeable, as +0.0 equals -0.0, so even EQ is
  // handled as a mere comparison fact for them.
  if (code != EQ || float_mode_p(get_mode(op0))) {
    // Anything but a register is reduced to the constant it equals. If there is none, nothing is
    // recorded, since a quantity can hold just another quantity or a constant as the other
    // operand.
    if (get_code(op1) != REG)
      op1 = equiv_constant(op1);
    if ((reversed_nonequality && float_mode_p(mode)) || get_code(op0) != REG || op1 == nullptr)
      return;
    if (op0_elt == nullptr) {
      if (insert_regs(op0, nullptr, 0)) {
        rehash_using_reg(op0);
        op0_hash = hash_bucket(op0, mode);
        // Giving op0 a quantity may have changed the hash of op1; a constant does not depend on
        // registers and keeps its own.
        if (!constant_p(op1))
          op1_hash = hash_bucket(op1, mode);
      }
      op0_elt = insert(op0, nullptr, op0_hash, mode);
      set_arg_in_memory(op0_elt, op0_in_memory);
      op0_elt->arg_in_struct = static_cast<char>(op0_in_struct);
    }
    quantity &d = qty(reg_qty[reg_number(op0)]);
    d.comparison_code = code;
    if (get_code(op1) == REG) {
      op1_hash = hash_bucket(op1, mode);
      op1_elt = lookup(op1, op1_hash, mode);
      if (op1_elt == nullptr)
        op1_elt = enter_operand(op1, op1_hash, mode, op1_in_memory, op1_in_struct);
      // Looked up again because entering op1 may have created a quantity in the meantime.
      quantity &d0 = qty(reg_qty[reg_number(op0)]);
      d0.comparison_qty = reg_qty[reg_number(op1)];
      d0.comparison_const = nullptr;
    } else {
      quantity &d0 = qty(reg_qty[reg_number(op0)]);
      // The two fields exclude each other: -1 says that the comparison is against the constant,
      // and a null constant that it is against a quantity.
      d0.comparison_qty = -1;
      d0.comparison_const = op1;
    }
    return;
  }

  if (op0_elt == nullptr) {
    op0_elt = enter_operand(op0, op0_hash, mode, op0_in_memory, op0_in_struct);
  }
  if (op1_elt == nullptr) {
    // Entering op0 may have moved what op1 hashes to.
    op1_hash = hash_bucket(op1, mode);
    op1_elt = enter_operand(op1, op1_hash, mode, op1_in_memory, op1_in_struct);
  }
  merge_equiv_classes(op0_elt, op1_elt);
  // The merge moves op1's members into op0's class, so op0's entry is the one that still stands
  // for the joint class.
  last_jump_equiv_class = op0_elt;
}

} // namespace cse
