// A chain read from the dump notation, made the current one, for the tests
// of the scheduler and the delay-slot pass.
#pragma once

#include <cstdio>
#include <cstring>

#include <gtest/gtest.h>

#include "base/flags.h"
#include "base/state-reset.h"
#include "regalloc/regclass.h"
#include "regalloc/reload.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "tree/storage.h"
#include "support/rtl-environment.h"

// Turns dump text into the current insn chain on freshly reset function state. SetUp has to run
// before chain(), which relies on the emit state it prepares, and TearDown clears the global flags
// so the next test does not inherit them.
struct ChainTest : testing::Test {
  void SetUp() override {
    init_rtl_environment_once();
    reset_function_state();
    init_emit();
    optimize = 1;
  }
  void TearDown() override {
    optimize = 0;
    reload_completed = 0;
    reset_function_state();
  }

  rtx chain(const char *text) {
    // The cast is harmless because mode "r" never writes to the text.
    FILE *f = fmemopen(const_cast<char *>(text), std::strlen(text), "r");
    rtx first = read_rtx_chain(f);
    std::fclose(f);
    rtx last = first;
    int max_uid = 0;
    for (rtx insn = first; insn; insn = insn_next(insn)) {
      last = insn;
      if (insn_uid(insn) > max_uid)
        max_uid = insn_uid(insn);
    }
    for (rtx insn = first; insn; insn = insn_next(insn))
      if (get_code(insn) == INSN || get_code(insn) == JUMP_INSN || get_code(insn) == CALL_INSN)
        insn_pattern(insn) = share_pc(insn_pattern(insn));
    set_new_first_and_last_insn(first, last);
    // Insns emitted later get unused uids: a chain numbered up to 9 continues at 10.
    cur_insn_uid = max_uid + 1;
    int after_reload = reload_completed;
    // Pseudos are made only before reload, so the flag drops for the loop and is then restored for
    // fixtures that set it.
    reload_completed = 0;
    while (reg_rtx_no < 80)
      gen_reg_rtx(SImode);
    reload_completed = after_reload;
    return first;
  }
  // The reader makes a pc of its own for each (pc); the passes compare with
  // the shared one.
  static rtx share_pc(rtx x) {
    if (x == nullptr)
      return x;
    if (get_code(x) == PC)
      return pc_rtx;
    const char *fmt = get_rtx_format(get_code(x));
    // Only 'e' and 'E' operands are followed, so the walk stays out of insns reached through other
    // links, such as a label_ref's.
    for (int i = 0; i < get_rtx_length(get_code(x)); i++) {
      if (fmt[i] == 'e')
        xexp(x, i) = share_pc(xexp(x, i));
      else if (fmt[i] == 'E' && xvec(x, i))
        for (int j = 0; j < xveclen(x, i); j++)
          xvecexp(x, i, j) = share_pc(xvecexp(x, i, j));
    }
    return x;
  }
  // Sees only what is still on the chain and returns null otherwise, so look an insn up before
  // deleting it.
  static rtx find(rtx first, int uid) {
    for (rtx insn = first; insn; insn = insn_next(insn))
      if (insn_uid(insn) == uid)
        return insn;
    return nullptr;
  }
};
