// The generic operand predicates and the address tests; the address rule
// itself is in target/mips-address.cpp.

#include "internal-error.h"
#include "target/recog.h"

#include <cstdlib>

#include "base/flags.h"
#include "insn-emit.h"
#include "target/insn-data.h"
#include "target/mips-address.h"
#include "target/mips-move.h"
#include "target/mips-predicates.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "target/mips-regs.h"
#include "expr/expr.h"
#include "regalloc/reload.h"

// Decides whether an rtx can stand as an operand of a given mode and whether an address can be
// used. Many of the predicates end in general_operand, which judges memory through
// memory_address_p; that and its strict twin both defer to target_legitimate_address_p. Several
// answers depend on reload_completed, mostly for a subreg of memory. The offset helpers at the end
// build on the same address tests. This flag starts at 0, so volatile references are refused until
// init_recog sets it.
int volatile_ok;

namespace {

bool pseudo_p(int regno) {
  return regno >= hard_register_count;
}

// A register that can hold a value: a pseudo or a hard register with a class.
bool reg_with_class_p(rtx x) {
  int regno = reg_number(x);
  return pseudo_p(regno) || target_regno_to_class[regno] != NO_REGS;
}

// A VOIDmode constant stands only for an integer or partial-integer value.
bool void_constant_misfits(rtx op, machine_mode mode) {
  // A CONST_INT has VOIDmode, so it passes for SImode but not for a floating mode. With VOIDmode
  // wanted there is nothing to conflict with.
  if (get_mode(op) != VOIDmode || mode == VOIDmode)
    return false;
  machine_mode_class c = mode_class[mode];
  return c != int_class && c != partial_int_class;
}

bool needs_pic_scratch(rtx x) {
  return flag_pic && pic_address_needs_scratch(x);
}

// A constant the target accepts as an operand: no PIC scratch needed, and no
// floating constant that cannot be an immediate.
bool acceptable_constant_p(rtx op) {
  if (needs_pic_scratch(op))
    return false;
  // Only a CONST_DOUBLE needs the target's consent; other constants pass once the PIC test is
  // done.
  return get_code(op) != CONST_DOUBLE || target_const_double_ok(op, get_mode(op));
}

} // namespace

// ---- Operand predicates -----------------------------------------------------

bool general_operand(rtx op, machine_mode mode) {
  if (mode == VOIDmode)
    mode = get_mode(op);
  if (void_constant_misfits(op, mode))
    return 0;
  // Has to come before the mode comparison below, which would refuse a CONST_INT for having
  // VOIDmode.
  if (constant_p(op))
    return (get_mode(op) == VOIDmode || get_mode(op) == mode) && acceptable_constant_p(op);
  if (get_mode(op) != mode)
    return 0;
  if (get_code(op) == SUBREG) {
    rtx inner = subreg_reg(op);
    // A subreg wider than its memory would reach past the object: 4 bytes of a 1-byte mem are
    // refused. Otherwise the inner rtx is judged, with its own mode for the address test.
    if (get_code(inner) == MEM && mode_size[mode] > mode_size[get_mode(inner)])
      return 0;
    op = inner;
  }
  switch (get_code(op)) {
  case REG:
    return reg_with_class_p(op);
  case MEM:
    if (!volatile_ok && mem_volatile(op))
      return 0;
    return memory_address_p(get_mode(op), mem_address(op));
  default:
    return 0;
  }
}

bool register_operand(rtx op, machine_mode mode) {
  if (mode != VOIDmode && get_mode(op) != mode)
    return 0;
  if (get_code(op) == SUBREG) {
    // Before reload a subreg of memory counts as a register, since reload can still load it into
    // one. Afterwards it fails the REG test below.
    if (!reload_completed && get_code(subreg_reg(op)) == MEM)
      return general_operand(op, mode);
    op = subreg_reg(op);
  }
  return get_code(op) == REG && reg_with_class_p(op);
}

bool scratch_operand(rtx op, machine_mode mode) {
  // VOIDmode is no wildcard here: the modes must be equal. A pseudo is refused, a hard register
  // accepted.
  if (get_mode(op) != mode)
    return 0;
  return get_code(op) == SCRATCH || (get_code(op) == REG && !pseudo_p(reg_number(op)));
}

bool immediate_operand(rtx op, machine_mode mode) {
  if (void_constant_misfits(op, mode))
    return 0;
  return constant_p(op) && (get_mode(op) == mode || get_mode(op) == VOIDmode || mode == VOIDmode) &&
         acceptable_constant_p(op);
}

bool const_int_operand(rtx op, machine_mode) {
  return get_code(op) == CONST_INT;
}

bool const_double_operand(rtx op, machine_mode mode) {
  if (void_constant_misfits(op, mode))
    return 0;
  // A CONST_INT is accepted too, though the first test has already refused it for a floating mode.
  return (get_code(op) == CONST_DOUBLE || get_code(op) == CONST_INT) &&
         (mode == VOIDmode || get_mode(op) == mode || get_mode(op) == VOIDmode);
}

bool nonimmediate_operand(rtx op, machine_mode mode) {
  return general_operand(op, mode) && !constant_p(op);
}

bool nonmemory_operand(rtx op, machine_mode mode) {
  if (constant_p(op)) {
    if (void_constant_misfits(op, mode))
      return 0;
    return (get_mode(op) == VOIDmode || get_mode(op) == mode) && acceptable_constant_p(op);
  }
  // From here on the rules are those of register_operand, so a subreg of memory still passes
  // before reload.
  if (mode != VOIDmode && get_mode(op) != mode)
    return 0;
  if (get_code(op) == SUBREG) {
    if (!reload_completed && get_code(subreg_reg(op)) == MEM)
      return general_operand(op, mode);
    op = subreg_reg(op);
  }
  return get_code(op) == REG && reg_with_class_p(op);
}

bool push_operand(rtx op, machine_mode mode) {
  if (get_code(op) != MEM || get_mode(op) != mode)
    return 0;
  rtx addr = mem_address(op);
  // The base is compared by identity with stack_pointer_rtx, so another rtx for the same register
  // does not match.
  return get_code(addr) == PRE_DEC && xexp(addr, 0) == stack_pointer_rtx;
}

bool memory_operand(rtx op, machine_mode mode) {
  // Only a bare mem passes before reload; afterwards a subreg of one does as well.
  if (!reload_completed)
    return get_code(op) == MEM && general_operand(op, mode);
  if (mode != VOIDmode && get_mode(op) != mode)
    return 0;
  rtx inner = get_code(op) == SUBREG ? subreg_reg(op) : op;
  return get_code(inner) == MEM && general_operand(op, mode);
}

bool indirect_operand(rtx op, machine_mode mode) {
  // Accepts a memory reference whose address is itself an operand, typically a register. For a
  // subreg, the constant in the address must cancel the subreg's byte offset. Big-endian with
  // 4-byte words, the low byte of a 4-byte mem has offset 4 - 1 = 3, so an address of r - 3
  // qualifies because the byte lies at r.
  if (!reload_completed && get_code(op) == SUBREG && get_code(subreg_reg(op)) == MEM) {
    rtx mem = subreg_reg(op);
    int word = units_per_word();
    int offset = subreg_word(op) * word;
    if (target_big_endian()) {
      int outer = mode_size[get_mode(op)], inner = mode_size[get_mode(mem)];
      offset += (word < inner ? word : inner) - (word < outer ? word : outer);
    }
    if (mode != VOIDmode && get_mode(op) != mode)
      return 0;
    rtx addr = mem_address(mem);
    if (offset == 0 && general_operand(addr, pointer_mode()))
      return 1;
    return get_code(addr) == PLUS && get_code(xexp(addr, 1)) == CONST_INT &&
           intval(xexp(addr, 1)) == -offset && general_operand(xexp(addr, 0), pointer_mode());
  }
  return get_code(op) == MEM && memory_operand(op, mode) &&
         general_operand(mem_address(op), pointer_mode());
}

bool comparison_operator(rtx op, machine_mode mode) {
  return (mode == VOIDmode || get_mode(op) == mode) && rtx_class[get_code(op)] == '<';
}

bool mode_independent_operand(rtx op, machine_mode mode) {
  return general_operand(op, mode);
}

// The mode is that of the memory to be reached through op, not the mode of op itself.
bool address_operand(rtx op, machine_mode mode) {
  return memory_address_p(mode, op);
}

// ---- Address tests ------------------------------------------------------------

bool memory_address_p(machine_mode mode, rtx addr) {
  return target_legitimate_address_p(mode, addr, address_strictness::non_strict);
}

bool strict_memory_address_p(machine_mode mode, rtx addr) {
  return target_legitimate_address_p(mode, addr, address_strictness::strict);
}

bool mode_dependent_address_p(rtx) {
  return 0;
}

// Returns a slot rather than a value so that callers can rewrite the constant in place. It
// searches only sums, first operand first, and a sum of two constants counts as one term. That
// slot can be the caller's own variable.
rtx *find_constant_term_loc(rtx *slot) {
  rtx x = *slot;
  rtx_code code = get_code(x);
  if (code == CONST_INT || code == CONST || code == LABEL_REF || code == SYMBOL_REF)
    return slot;
  if (code != PLUS)
    return nullptr;
  if (constant_p(xexp(x, 0)) && constant_p(xexp(x, 1)))
    return slot;
  if (rtx *loc = find_constant_term_loc(&xexp(x, 0)))
    return loc;
  return find_constant_term_loc(&xexp(x, 1));
}

// Tests only the last byte, as a QImode reference. For 8 bytes at r + 32760 that is r + 32767, the
// largest signed 16-bit displacement; at r + 32764 it would be r + 32771, which does not fit.
bool offsettable_address_p(int strict, machine_mode mode, rtx y) {
  bool (*address_test)(machine_mode, rtx) = strict ? strict_memory_address_p : memory_address_p;
  if (constant_address_p(y))
    return 1;
  rtx_code code = get_code(y);
  int last = mode_size[mode] - 1;
  if (code == PLUS) {
    // Move the constant term to the last byte, test, and put it back.  The
    // slot may be the local copy itself when the whole sum is constant.
    rtx whole = y;
    if (rtx *loc = find_constant_term_loc(&whole)) {
      // The address belongs to live rtl, so nothing may leave between the two stores, or the insn
      // would keep the shifted constant.
      rtx old = *loc;
      *loc = plus_constant_wide(old, last);
      int good = address_test(QImode, whole);
      *loc = old;
      return good;
    }
  }
  // These addresses change their register as a side effect, so no fixed offset can be added.
  if (code == PRE_DEC || code == PRE_INC || code == POST_DEC || code == POST_INC)
    return 0;
  // Reached when there is no constant term to move: the offset is added to the whole address.
  return address_test(QImode, plus_constant_for_output_wide(y, last));
}

bool offsettable_memref_p(rtx op) {
  return get_code(op) == MEM && offsettable_address_p(1, get_mode(op), mem_address(op));
}

bool offsettable_nonstrict_memref_p(rtx op) {
  return get_code(op) == MEM && offsettable_address_p(0, get_mode(op), mem_address(op));
}

// The new address is not tested here; offsettable_address_p is the test for that.
rtx adj_offsettable_operand(rtx op, int offset) {
  if (get_code(op) != MEM)
    internal_error("adj_offsettable_operand: op is not a MEM");
  rtx y = mem_address(op);
  if (get_code(y) == PLUS && !constant_address_p(y)) {
    // The constant is changed in a copy, so op keeps its address: r + 8 moved by 4 gives a new mem
    // at r + 12.
    rtx copy = copy_rtx(op);
    if (rtx *loc = find_constant_term_loc(&mem_address(copy))) {
      *loc = plus_constant_for_output_wide(*loc, offset);
      return copy;
    }
  }
  rtx mem = gen_rtx(MEM, get_mode(op), plus_constant_for_output_wide(y, offset));
  set_mem_readonly(mem, mem_readonly(op));
  return mem;
}
