// The conditions of the optab block and the (empty) peephole hook.

#include "target/md-optabs.h"

#include "base/flags.h"
#include "target/mips-options.h"

// These predicates read the option globals afresh on every call, so an answer follows any later
// change to target_flags, optimize or mips_isa.
bool optab_cond_hard_float() {
  return !(target_flags & mask_soft_float);
}
bool optab_cond_double_float() {
  return optab_cond_hard_float() && !(target_flags & mask_single_float);
}
bool optab_cond_gp64() {
  return (target_flags & mask_64bit) != 0;
}
// With mask_64bit set the debug flag has no effect; it can only turn the 32-bit answer false.
bool optab_cond_wide_ok() {
  return optab_cond_gp64() || !(target_flags & mask_debug_g);
}
bool optab_cond_optimizing() {
  return optimize != 0;
}
bool optab_cond_not_optimizing() {
  return optimize == 0;
}
bool optab_cond_isa2() {
  return mips_isa >= 2;
}
bool optab_cond_isa4() {
  return mips_isa >= 4;
}

rtx peephole(rtx) {
  return nullptr;
}
