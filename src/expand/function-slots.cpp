// Stack slots in the frame of the current function (or of an enclosing
// one), and the temporary slots that statements and expressions borrow and
// give back level by level.
#include <cstdlib>
#include <unordered_map>

#include "base/services.h"
#include "expand/function-internal.h"
#include "expand/function.h"
#include "expr/expr.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/target-facts.h"
#include "tree/storage.h"
#include "tree/tree.h"

namespace {

int32_t round_up_to(int32_t value, int32_t align) {
  return (value + align - 1) / align * align;
}

int slot_alignment(machine_mode mode, int *size, int align) {
  if (align == 0) {
    if (mode == BLKmode)
      return 8;
    int a = get_mode_unit_size(mode);
    if (a > 8)
      a = 8;
    return a > 0 ? a : 1;
  }
  if (align == -1) {
    *size = round_up_to(*size, 8);
    return 8;
  }
  int a = align / 8;
  return a > 0 ? a : 1;
}

// How far a value narrower than its slot is moved up on a big-endian target.
int big_endian_correction(machine_mode mode, int size) {
  if (bytes_big_endian() && mode != BLKmode)
    return size - get_mode_size(mode);
  return 0;
}

// A frame of 2^32 bits or more is refused, as an object of that size is: the
// slot is then not given room (the function is not written).
constexpr int32_t frame_limit = int32_t{1} << 29;

int checked_slot_size(int32_t offset, int size) {
  if (size > frame_limit || offset > frame_limit - size) {
    error("size of the stack frame is too large");
    return 0;
  }
  return size;
}

// What the walks of the temporary slots would look for, counted, so that a
// walk that would find nothing is not made: a deep nest of blocks keeps a
// busy slot for each of its variables, and every statement frees its
// temporaries.  The counts are of the list that temp_slots heads; a list
// taken up again (another function's) is counted anew.
struct slot_counts {
  const temp_slot *head = nullptr;
  int free = 0;      // not busy
  int free_blk = 0;  // not busy, BLKmode: what combine_temp_slots joins
  int statement = 0; // busy, kept to the end of the statement, no rtl_expr
  int taken = 0;     // busy, its address taken
};
slot_counts counts;

// The slots of the current list that pop_temp_slots frees when it leaves
// their level, as a list per level (heads by level).  A slot is filed while
// it is busy with no rtl_expr owner, under its level.
std::unordered_map<int, temp_slot *> poppable;

void unfile(temp_slot *p) {
  if (!p->filed)
    return;
  if (p->level_next)
    p->level_next->level_prev = p->level_prev;
  if (p->level_prev)
    p->level_prev->level_next = p->level_next;
  else if (p->level_next)
    poppable[p->filed_level] = p->level_next;
  else
    poppable.erase(p->filed_level);
  p->filed = false;
}

// Files p where its busy flag, owner and level put it.
void refile(temp_slot *p) {
  bool wanted = p->busy && !p->owner_rtl_expr;
  if (p->filed && (!wanted || p->filed_level != p->level))
    unfile(p);
  if (!wanted || p->filed)
    return;
  temp_slot *&head = poppable[p->level];
  p->level_prev = nullptr;
  p->level_next = head;
  if (head)
    head->level_prev = p;
  head = p;
  p->filed_level = p->level;
  p->filed = true;
}

// Adds (sign 1) or takes away (sign -1) what p counts for; adding files p
// anew, as its state may have changed since it was taken away.
void account(temp_slot *p, int sign) {
  if (sign > 0)
    refile(p);
  if (!p->busy) {
    counts.free += sign;
    if (get_mode(p->mem) == BLKmode)
      counts.free_blk += sign;
    return;
  }
  if (p->keep_mode == 0 && !p->owner_rtl_expr)
    counts.statement += sign;
  if (p->address_taken)
    counts.taken += sign;
}

// The counts of the current list.
slot_counts &slot_counts_now() {
  if (counts.head != temp_slots) {
    counts = slot_counts{};
    poppable.clear();
    for (temp_slot *p = temp_slots; p; p = p->next) {
      p->filed = false;
      account(p, 1);
    }
    counts.head = temp_slots;
  }
  return counts;
}

// Links a new slot p at the head of the list.
void link_slot(temp_slot *p) {
  slot_counts_now();
  p->next = temp_slots;
  temp_slots = p;
  account(p, 1);
  counts.head = temp_slots;
}

void set_busy(temp_slot *p, uint8_t busy) {
  account(p, -1);
  p->busy = busy;
  account(p, 1);
}

} // namespace

int stack_vars_offset() {
  return current_function_outgoing_args_size + (abicalls_p() ? 8 : 0);
}

rtx assign_stack_local(machine_mode mode, int size, int align) {
  int alignment = slot_alignment(mode, &size, align);
  frame_offset = round_up_to(frame_offset, alignment);
  size = checked_slot_size(frame_offset, size);
  int offset = frame_offset + big_endian_correction(mode, size);
  rtx addr;
  if (virtuals_instantiated)
    addr = plus_constant_wide(frame_pointer_rtx, offset + stack_vars_offset());
  else
    addr = plus_constant_wide(virtual_stack_vars_rtx, offset);
  frame_offset += size;
  rtx x = gen_rtx(MEM, mode, addr);
  stack_slot_list = gen_rtx(EXPR_LIST, VOIDmode, x, stack_slot_list);
  return x;
}

rtx assign_outer_stack_local(machine_mode mode, int size, int align, function_context *p) {
  push_obstacks(p->storage.function_obstack, p->storage.function_maybepermanent_obstack);
  int alignment = slot_alignment(mode, &size, align);
  p->frame_offset = round_up_to(p->frame_offset, alignment);
  size = checked_slot_size(p->frame_offset, size);
  int offset = p->frame_offset + big_endian_correction(mode, size);
  rtx addr = plus_constant_wide(virtual_stack_vars_rtx, offset);
  p->frame_offset += size;
  rtx x = gen_rtx(MEM, mode, addr);
  p->stack_slot_list = gen_rtx(EXPR_LIST, VOIDmode, x, p->stack_slot_list);
  pop_obstacks();
  return x;
}

rtx assign_stack_temp(machine_mode mode, int size, int keep) {
  if (size == -1)
    internal_error("assign_stack_temp: size is -1");

  temp_slot *chosen = nullptr;
  bool any_free = slot_counts_now().free != 0;
  for (temp_slot *p = any_free ? temp_slots : nullptr; p; p = p->next)
    if (!p->busy && get_mode(p->mem) == mode && p->size == size) {
      chosen = p;
      break;
    }

  if (!chosen && any_free) {
    temp_slot *best = nullptr;
    for (temp_slot *p = temp_slots; p; p = p->next)
      if (!p->busy && get_mode(p->mem) == mode && p->size > size && (!best || p->size < best->size))
        best = p;
    if (best && mode == BLKmode) {
      int rounded = round_up_to(size, 8);
      if (best->size - rounded >= 8) {
        auto *q = reinterpret_cast<temp_slot *>(oballoc(sizeof(temp_slot)));
        q->mem = gen_rtx(MEM, BLKmode, plus_constant_wide(mem_address(best->mem), rounded));
        q->size = best->size - rounded;
        q->frame_extent = best->frame_extent - rounded;
        q->frame_position = best->frame_position + rounded;
        q->addresses = nullptr;
        q->owner_rtl_expr = nullptr;
        q->busy = 0;
        q->address_taken = 0;
        q->level = best->level;
        q->keep_mode = 0;
        q->filed = false;
        link_slot(q);
        stack_slot_list = gen_rtx(EXPR_LIST, VOIDmode, q->mem, stack_slot_list);
        best->size = rounded;
        best->frame_extent = rounded;
      }
    }
    chosen = best;
  }

  if (!chosen) {
    auto *p = reinterpret_cast<temp_slot *>(oballoc(sizeof(temp_slot)));
    int before = frame_offset;
    p->mem = assign_stack_local(mode, size, mode == BLKmode ? -1 : 0);
    p->size = size;
    p->frame_position = before;
    p->frame_extent = frame_offset - before;
    p->addresses = nullptr;
    p->busy = 1;
    p->keep_mode = 1;
    p->owner_rtl_expr = nullptr;
    p->address_taken = 0;
    p->filed = false;
    link_slot(p);
    chosen = p;
  }

  account(chosen, -1);
  chosen->busy = 1;
  chosen->address_taken = 0;
  chosen->owner_rtl_expr = sequence_rtl_expr;
  if (keep == 2) {
    chosen->level = target_temp_slot_level;
    chosen->keep_mode = 0;
  } else {
    chosen->level = temp_slot_level;
    chosen->keep_mode = keep;
  }
  account(chosen, 1);
  return chosen->mem;
}

void combine_temp_slots() {
  if (slot_counts_now().free_blk < 2)
    return;
  temp_slot *prev_p = nullptr;
  for (temp_slot *p = temp_slots; p;) {
    bool delete_p = false;
    if (!p->busy && get_mode(p->mem) == BLKmode) {
      temp_slot *prev_q = p;
      for (temp_slot *q = p->next; q;) {
        bool delete_q = false;
        if (!q->busy && get_mode(q->mem) == BLKmode) {
          if (p->frame_position + p->frame_extent == q->frame_position) {
            p->size += q->size;
            p->frame_extent += q->frame_extent;
            delete_q = true;
          } else if (q->frame_position + q->frame_extent == p->frame_position) {
            q->size += p->size;
            q->frame_extent += p->frame_extent;
            delete_p = true;
            break;
          }
        }
        if (delete_q) {
          account(q, -1);
          prev_q->next = q->next;
          q = q->next;
        } else {
          prev_q = q;
          q = q->next;
        }
      }
    }
    if (delete_p) {
      temp_slot *next = p->next;
      account(p, -1);
      if (prev_p)
        prev_p->next = next;
      else
        temp_slots = next;
      counts.head = temp_slots;
      p = next;
    } else {
      prev_p = p;
      p = p->next;
    }
  }
}

namespace {

// Splits an address into a base and a constant byte offset.
rtx address_base(rtx addr, host_wide_int *offset) {
  if (get_code(addr) == PLUS && get_code(xexp(addr, 1)) == CONST_INT) {
    *offset = intval(xexp(addr, 1));
    return xexp(addr, 0);
  }
  *offset = 0;
  return addr;
}

bool same_base(rtx a, rtx b) {
  return a == b || (get_code(a) == REG && get_code(b) == REG && reg_number(a) == reg_number(b));
}

// Whether addr points into the bytes that start at known (an address of
// the slot) and run for extent bytes: a member of a structure held in a
// temporary is addressed from the slot's own address plus its offset.
bool address_within(rtx addr, rtx known, int extent) {
  if (addr == known)
    return true;
  host_wide_int off = 0;
  host_wide_int known_off = 0;
  rtx base = address_base(addr, &off);
  rtx known_base = address_base(known, &known_off);
  return same_base(base, known_base) && off >= known_off && off < known_off + extent;
}

// The bytes of slot p that its value occupies, counted from its address.
int slot_extent(const temp_slot *p) {
  machine_mode mode = get_mode(p->mem);
  int extent = mode == BLKmode ? p->size : get_mode_size(mode);
  return extent > 0 ? extent : 1;
}

bool addresses_slot(const temp_slot *p, rtx addr) {
  int extent = slot_extent(p);
  if (address_within(addr, mem_address(p->mem), extent))
    return true;
  if (!p->addresses)
    return false;
  if (get_code(p->addresses) != EXPR_LIST)
    return address_within(addr, p->addresses, extent);
  for (rtx l = p->addresses; l; l = xexp(l, 1))
    if (address_within(addr, xexp(l, 0), extent))
      return true;
  return false;
}

} // namespace

// An address into a slot is the slot's own address or one recorded for it,
// plus a constant offset inside the slot, or such an address plus a run-time
// index (an element of an array member picked by a variable).
temp_slot *find_temp_slot_from_address(rtx addr) {
  for (temp_slot *p = temp_slots; p; p = p->next)
    if (p->busy && addresses_slot(p, addr))
      return p;
  if (get_code(addr) != PLUS)
    return nullptr;
  if (get_code(xexp(addr, 1)) == CONST_INT)
    return get_code(xexp(addr, 0)) == PLUS ? find_temp_slot_from_address(xexp(addr, 0)) : nullptr;
  if (temp_slot *p = find_temp_slot_from_address(xexp(addr, 0)))
    return p;
  return find_temp_slot_from_address(xexp(addr, 1));
}

namespace {

// How far old_addr lies from the start of slot p, when it is one of the
// slot's addresses plus a constant.
bool offset_in_slot(const temp_slot *p, rtx old_addr, host_wide_int *offset) {
  int extent = slot_extent(p);
  auto try_known = [&](rtx known) {
    if (!address_within(old_addr, known, extent))
      return false;
    host_wide_int off = 0;
    host_wide_int known_off = 0;
    address_base(old_addr, &off);
    address_base(known, &known_off);
    *offset = off - known_off;
    return true;
  };
  if (try_known(mem_address(p->mem)))
    return true;
  if (!p->addresses)
    return false;
  if (get_code(p->addresses) != EXPR_LIST)
    return try_known(p->addresses);
  for (rtx l = p->addresses; l; l = xexp(l, 1))
    if (try_known(xexp(l, 0)))
      return true;
  return false;
}

} // namespace

void update_temp_slot_address(rtx old_addr, rtx new_addr) {
  temp_slot *p = find_temp_slot_from_address(old_addr);
  if (!p)
    return;
  // A register that holds the address of a member stands for the slot's
  // start less the member's offset, so that only offsets inside the slot
  // match it later.
  host_wide_int offset = 0;
  if (offset_in_slot(p, old_addr, &offset) && offset != 0)
    new_addr = plus_constant_wide(new_addr, -offset);
  if (!p->addresses) {
    p->addresses = new_addr;
    return;
  }
  if (get_code(p->addresses) != EXPR_LIST)
    p->addresses = gen_rtx(EXPR_LIST, VOIDmode, p->addresses, nullptr);
  p->addresses = gen_rtx(EXPR_LIST, VOIDmode, new_addr, p->addresses);
}

void mark_temp_addr_taken(rtx x) {
  if (!x || get_code(x) != MEM || constant_p(mem_address(x)))
    return;
  if (temp_slot *p = find_temp_slot_from_address(mem_address(x))) {
    slot_counts_now();
    account(p, -1);
    p->address_taken = 1;
    account(p, 1);
  }
}

namespace {

void lower_level(temp_slot *p) {
  p->level--;
  refile(p);
}

} // namespace

void preserve_temp_slots(rtx x) {
  slot_counts_now();
  auto move_address_taken_out = [] {
    if (slot_counts_now().taken == 0)
      return;
    for (temp_slot *p = temp_slots; p; p = p->next)
      if (p->busy && p->level == temp_slot_level && p->address_taken)
        lower_level(p);
  };
  if (!x) {
    move_address_taken_out();
    return;
  }
  temp_slot *found = nullptr;
  if (get_code(x) == REG && reg_number(x) < regno_pointer_flag_length &&
      regno_pointer_flag[reg_number(x)])
    found = find_temp_slot_from_address(x);
  if (!found && (get_code(x) != MEM || constant_p(mem_address(x)))) {
    move_address_taken_out();
    return;
  }
  if (!found)
    found = find_temp_slot_from_address(mem_address(x));
  if (found) {
    for (temp_slot *q = temp_slots; q; q = q->next)
      if (q != found && q->address_taken && q->level == found->level)
        lower_level(q);
    lower_level(found);
    slot_counts_now();
    account(found, -1);
    found->address_taken = 0;
    account(found, 1);
    return;
  }
  // A mem outside the known addresses may be reached through an address
  // taken from a slot of this level (a pointer into a local structure), so
  // those move out with the unkept ones.
  for (temp_slot *p = temp_slots; p; p = p->next)
    if (p->busy && p->level == temp_slot_level && (p->keep_mode == 0 || p->address_taken))
      lower_level(p);
}

void preserve_rtl_expr_result(rtx x, tree owner) {
  if (!x || get_code(x) != MEM || constant_p(mem_address(x)))
    return;
  slot_counts_now();
  auto keep = [](temp_slot *p) {
    if (p->level > temp_slot_level)
      p->level = temp_slot_level;
    account(p, -1);
    p->owner_rtl_expr = nullptr;
    account(p, 1);
  };
  if (temp_slot *p = find_temp_slot_from_address(mem_address(x))) {
    keep(p);
    return;
  }
  // The value is read through an address of unknown origin, which may point
  // into a slot of the rtl_expr whose address was taken (a member of a
  // block-local structure of a statement expression, through a pointer).
  if (owner)
    for (temp_slot *p = temp_slots; p; p = p->next)
      if (p->busy && p->owner_rtl_expr == owner && p->address_taken)
        keep(p);
}

void free_temp_slots() {
  if (slot_counts_now().statement != 0)
    for (temp_slot *p = temp_slots; p; p = p->next)
      if (p->busy && p->level == temp_slot_level && p->keep_mode == 0 && !p->owner_rtl_expr)
        set_busy(p, 0);
  combine_temp_slots();
}

void free_temps_for_rtl_expr(tree t) {
  slot_counts_now();
  for (temp_slot *p = temp_slots; p; p = p->next)
    if (p->owner_rtl_expr == t)
      set_busy(p, 0);
  combine_temp_slots();
}

void push_temp_slots() {
  temp_slot_level++;
}

// Leaving a level frees its slots, those an rtl_expr owns excepted; the
// slots that stay busy are not visited (a block of many variables keeps a
// slot for each while its initialisers push and pop levels of their own).
void pop_temp_slots() {
  slot_counts_now();
#ifndef NDEBUG
  int wanted = 0;
  for (const temp_slot *p = temp_slots; p; p = p->next)
    if (p->busy && p->level == temp_slot_level && !p->owner_rtl_expr)
      wanted++;
#endif
  auto level = poppable.find(temp_slot_level);
  temp_slot *p = level == poppable.end() ? nullptr : level->second;
  while (p) {
    temp_slot *next = p->level_next;
#ifndef NDEBUG
    if (!p->busy || p->level != temp_slot_level || p->owner_rtl_expr)
      internal_error("pop_temp_slots: a slot filed under this level does not belong there");
    wanted--;
#endif
    set_busy(p, 0);
    p = next;
  }
#ifndef NDEBUG
  if (wanted != 0)
    internal_error("pop_temp_slots: a slot of this level is not filed");
#endif
  combine_temp_slots();
  temp_slot_level--;
}
