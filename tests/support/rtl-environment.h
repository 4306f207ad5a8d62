// What every test of the RTL passes sets up once per binary: the obstacks,
// the rtx tables, the target's registers and options, and the shared rtx
// constants.
#pragma once

#include "regalloc/regclass.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "tree/storage.h"

inline void init_rtl_environment_once() {
  static bool ready = false;
  if (ready)
    return;
  init_obstacks();
  init_rtl();
  init_reg_sets();
  override_options();
  init_emit_once(0);
  ready = true;
}
