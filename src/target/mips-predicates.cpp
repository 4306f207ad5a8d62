// The MIPS operand predicates and the reload-class query.

#include "target/mips-predicates.h"

#include "base/flags.h"
#include "real/real.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "target/recog.h"

namespace {

// Answers yes-or-no questions about operand shapes for MIPS instruction patterns, and picks the
// intermediate register class for moves that need one. The integer tests share a signed 16-bit
// range check, which also bounds the offsets in simple memory addresses and in
// symbol-plus-constant addresses. The functions only inspect the operand and report through their
// return value.
bool small_value_p(host_wide_int v) {
  return v >= -32768 && v <= 32767;
}

bool small_const_p(rtx op) {
  return get_code(op) == CONST_INT && small_value_p(intval(op));
}

bool gp_regno_p(int r) {
  return r >= 0 && r <= 31;
}

} // namespace

bool uns_arith_operand(rtx op, machine_mode mode) {
  // The range is that of a zero-extended 16-bit immediate, so 65535 passes and -1 fails, the
  // reverse of arith_operand.
  if (get_code(op) == CONST_INT && intval(op) >= 0 && intval(op) <= 65535)
    return 1;
  return register_operand(op, mode);
}

bool arith_operand(rtx op, machine_mode mode) {
  return small_const_p(op) || register_operand(op, mode);
}

bool arith32_operand(rtx op, machine_mode mode) {
  return get_code(op) == CONST_INT || register_operand(op, mode);
}

bool small_int(rtx op, machine_mode) {
  return small_const_p(op);
}

bool large_int(rtx op, machine_mode) {
  if (get_code(op) != CONST_INT)
    return 0;
  host_wide_int v = intval(op);
  if (v >= 0 && v <= 65535)
    return 0; // ori
  if (v >= -32768 && v <= -1)
    return 0;                                       // addiu
  // An empty low half needs only lui: 65536 (0x10000) gives false, while 65537 needs two
  // instructions and gives true.
  return (static_cast<uint32_t>(v) & 0xffffu) != 0; // else a single lui
}

bool reg_or_0_operand(rtx op, machine_mode mode) {
  switch (get_code(op)) {
  case CONST_INT:
    return intval(op) == 0;
  case CONST_DOUBLE:
    return op == const_tiny_rtx[0][mode];
  case REG:
  case SUBREG:
    return register_operand(op, mode);
  default:
    return 0;
  }
}

bool equality_op(rtx op, machine_mode mode) {
  if (get_mode(op) != mode)
    return 0;
  return get_code(op) == EQ || get_code(op) == NE;
}

bool cmp_op(rtx op, machine_mode mode) {
  if (get_mode(op) != mode)
    return 0;
  return rtx_class[get_code(op)] == '<';
}

bool pc_or_label_operand(rtx op, machine_mode) {
  return op == pc_rtx || get_code(op) == LABEL_REF;
}

bool call_insn_operand(rtx op, machine_mode) {
  if (get_code(op) != MEM)
    return 0;
  rtx addr = mem_address(op);
  switch (get_code(addr)) {
  case LABEL_REF:
  case SYMBOL_REF:
  case CONST_INT:
  case HIGH:
    return 1;
  case CONST:
    return !(flag_pic && pic_address_needs_scratch(addr));
  case REG: {
    int r = reg_number(addr);
    // The argument pointer and the virtual registers are placeholders with no hardware register
    // behind them, so a call can't jump through them.
    return r != arg_pointer_regnum &&
           (r < virtual_incoming_args_regnum || r > last_virtual_register);
  }
  default:
    return 0;
  }
}

int target_const_double_ok(rtx op, machine_mode mode) {
  if (get_code(op) != CONST_DOUBLE)
    return 0;
  if (mode == VOIDmode)
    return 1;
  if (mode != SFmode && mode != DFmode)
    return 0;
  if (op == const_tiny_rtx[0][mode])
    return 1;
  real_value d = const_double_real_value(op);
  if (target_isnan(d))
    return 0;
  // Dropping the sign lets one pair of bounds serve both signs. The comparisons are strict, so a
  // magnitude equal to either bound is refused.
  if (target_negative(d))
    d = ereal_negate(d);
  if (mode == DFmode)
    return ereal_cmp(d, dfhigh) == -1 && ereal_cmp(dflow, d) == -1;
  return ereal_cmp(d, sfhigh) == -1 && ereal_cmp(sflow, d) == -1;
}

bool simple_memory_operand(rtx op, machine_mode) {
  if (get_code(op) != MEM || mode_size[get_mode(op)] > units_per_word())
    return 0;
  rtx addr = mem_address(op);
  switch (get_code(addr)) {
  case REG:
    return 1;
  case CONST_INT:
    return small_value_p(intval(addr));
  case PLUS: {
    // The register may be on either side of the sum; an offset of 32767 passes and 32768 does not.
    rtx a = xexp(addr, 0), b = xexp(addr, 1);
    if (get_code(a) == REG && small_const_p(b))
      return 1;
    return get_code(b) == REG && small_const_p(a);
  }
  default:
    return 0;
  }
}

int pic_address_needs_scratch(rtx x) {
  if (get_code(x) != CONST)
    return 0;
  rtx sum = xexp(x, 0);
  // Only a symbol plus an out-of-range constant qualifies: symbol+40000 returns 1, symbol+100
  // returns 0.
  return get_code(sum) == PLUS && get_code(xexp(sum, 0)) == SYMBOL_REF &&
         get_code(xexp(sum, 1)) == CONST_INT && !small_value_p(intval(xexp(sum, 1)));
}

namespace {
// constant_address_p (rtl/) asks the target through this hook.
[[maybe_unused]] const bool pic_scratch_hook_set =
    (pic_address_needs_scratch_hook = pic_address_needs_scratch, true);
} // namespace

reg_class target_secondary_reload_class(reg_class cls, machine_mode mode, rtx x, int in) {
  // -1 stands for "not a register", so constants and memory fail every register range test below.
  int r = -1;
  if (get_code(x) == REG || get_code(x) == SUBREG)
    r = true_regnum(x);
  bool narrow = mode_size[mode] <= 4;
  // Register 0 is exempt and falls through to NO_REGS. Otherwise only a narrow move out to a
  // general register is direct.
  if (cls == HILO_REG && r != 0)
    return !in && gp_regno_p(r) && narrow ? NO_REGS : GR_REGS;
  if (r == 66)
    return in && cls == GR_REGS && narrow ? NO_REGS : GR_REGS;
  if (cls == HI_REG || cls == LO_REG || cls == MD_REGS)
    return gp_regno_p(r) ? NO_REGS : GR_REGS;
  // Register 66 has already returned above, so this settles 64 and 65, which move directly only to
  // or from GR_REGS.
  if (r >= 64 && r <= 66)
    return cls == GR_REGS ? NO_REGS : GR_REGS;
  return NO_REGS;
}
