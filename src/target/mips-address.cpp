// The MIPS address rule, in its strict and non-strict forms.

#include "target/mips-address.h"

#include "base/flags.h"
#include "regalloc/reload.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "target/mips-predicates.h"

namespace {

// Accepts an address that is a base register, a constant, or a base register plus a suitable
// offset. target_legitimate_address_p adds the optional trace around legitimate_p, which asks
// target_base_reg_p about registers and mips_offset_in_range_p about integer offsets. The
// strictness is passed down unchanged and matters only for pseudo registers.
bool legitimate_p(machine_mode mode, rtx x, address_strictness strictness) {
  if (get_code(x) == REG)
    return target_base_reg_p(x, strictness);
  if (constant_address_p(x))
    return true;
  if (get_code(x) != PLUS)
    return false;
  rtx base = xexp(x, 0), offset = xexp(x, 1);
  // The sum may hold its register second; only the local copies are swapped, so x stays as it was.
  if (get_code(base) != REG && get_code(offset) == REG) {
    rtx t = base;
    base = offset;
    offset = t;
  }
  if (!target_base_reg_p(base, strictness))
    return false;
  // An integer out of range is not refused here: it goes on to the tests below.
  if (get_code(offset) == CONST_INT && mips_offset_in_range_p(intval(offset), mode))
    return true;
  if (target_flags & mask_debug_a)
    return false;
  if (!constant_address_p(offset))
    return false;
  return !((target_flags & mask_embedded_pic) && get_code(offset) == CONST &&
           get_code(xexp(offset, 0)) == MINUS);
}

} // namespace

bool target_base_reg_p(rtx x, address_strictness strictness) {
  if (get_code(x) != REG)
    return false;
  int regno = reg_number(x);
  if (regno >= first_pseudo_register) {
    if (strictness == address_strictness::non_strict)
      return true;
    // In strict form a pseudo counts as the hard register assigned to it; without a reg_renumber
    // table, -1 makes the range test fail.
    regno = reg_renumber ? reg_renumber[regno] : -1;
  }
  return regno >= 0 && regno < 32;
}

bool mips_offset_in_range_p(int64_t offset, machine_mode mode) {
  // A 4-byte access passes at 32764, where the sum is exactly 32768, and fails at 32765.
  return offset >= -32768 && offset + mode_size[mode] <= 32768;
}

bool target_legitimate_address_p(machine_mode mode, rtx x, address_strictness strictness) {
  bool traced = (target_flags & mask_debug_b) != 0;
  if (traced) {
    trace("\n========== GO_IF_LEGITIMATE_ADDRESS, %sstrict\n",
          strictness == address_strictness::strict ? "" : "not ", 0);
    debug_rtx(x);
  }
  if (legitimate_p(mode, x, strictness))
    return 1;
  if (traced)
    trace("Not a legitimate address\n", "", 0);
  return 0;
}
