// The loop optimiser's start-up: the costs it weighs and its scratch
// obstack.

#include "opt/loop.h"

#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "rtl/rtx-cost.h"
#include "tree/obstack.h"
#include "tree/storage.h"

int add_cost;
rtx regs_may_share;
int copy_cost;

namespace {
// Trial multiplications of strength reduction.
obstack temp_obstack;
} // namespace

void init_loop() {
  char *mark = oballoc(1);
  rtx reg = gen_rtx(REG, word_mode, 0);
  add_cost = rtx_cost(gen_rtx(PLUS, word_mode, reg, reg), SET);
  copy_cost = 4;
  obfree(mark);
  if (temp_obstack.chunk != nullptr)
    obstack_free(&temp_obstack, nullptr);
  obstack_begin(&temp_obstack, 0);
}
