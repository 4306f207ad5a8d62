// The loop optimiser's driver: its start-up, the loop tables, loop
// discovery and checking, and the facts gathered about one loop.

#include "opt/loop.h"

#include <cstdlib>

#include "driver/flags.h"
#include "opt/loop-internal.h"
#include "rtl/alias.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "rtl/rtx-cost.h"
#include "regalloc/regclass.h"
#include "tree/obstack.h"
#include "tree/storage.h"

int add_cost;
rtx regs_may_share;
int copy_cost;

FILE *loop_dump_stream;
int max_loop_num;
int max_luid;
int max_uid_for_loop;
int max_reg_before_loop;
std::vector<int> uid_luid;
std::vector<int> uid_loop_num;
std::vector<rtx> loop_number_loop_starts;
std::vector<rtx> loop_number_loop_ends;
std::vector<int> loop_outer_loop;
std::vector<char> loop_invalid;
std::vector<rtx> loop_number_exit_labels;
std::vector<int> loop_number_exit_count;
std::vector<char> moved_once;

int loop_has_call;
int loop_has_volatile;
int unknown_address_altered;
rtx loop_store_mems[max_loop_store_mems];
int loop_store_mems_idx;
int num_mem_sets;
int loops_enclosed;
rtx loop_continue;

std::vector<short> n_times_set;
std::vector<short> n_times_used;
std::vector<char> may_not_optimize;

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

int insn_luid(rtx insn) {
  int uid = insn_uid(insn);
  if (uid >= max_uid_for_loop)
    abort();
  return uid_luid[uid];
}

int invariant_p(rtx x) {
  if (x == nullptr)
    return 1;
  rtx_code code = get_code(x);
  switch (code) {
  case CONST_INT:
  case CONST_DOUBLE:
  case SYMBOL_REF:
  case CONST:
    return 1;
  case LABEL_REF:
    return flag_unroll_loops ? 0 : 1;
  case PC:
  case CC0:
  case UNSPEC_VOLATILE:
    return 0;
  case REG: {
    if (x == frame_pointer_rtx || x == hard_frame_pointer_rtx || x == arg_pointer_rtx)
      return 1;
    int regno = reg_number(x);
    if (loop_has_call && regno < hard_register_count && call_used_regs[regno])
      return 0;
    if (regno >= static_cast<int>(n_times_set.size()))
      return 0;
    if (n_times_set[regno] < 0)
      return 2;
    return n_times_set[regno] == 0 ? 1 : 0;
  }
  case MEM:
    if (mem_volatile(x))
      return 0;
    if (!mem_readonly(x)) {
      if (unknown_address_altered)
        return 0;
      for (int i = loop_store_mems_idx - 1; i >= 0; i--)
        if (true_dependence(loop_store_mems[i], x))
          return 0;
    }
    break;
  case ASM_OPERANDS:
    if (asm_volatile(x))
      return 0;
    break;
  default:
    break;
  }

  int conditional = 0;
  const char *fmt = get_rtx_format(code);
  for (int i = get_rtx_length(code) - 1; i >= 0; i--) {
    if (fmt[i] == 'e') {
      int tem = invariant_p(xexp(x, i));
      if (tem == 0)
        return 0;
      if (tem == 2)
        conditional = 1;
    } else if (fmt[i] == 'E') {
      for (int j = 0; j < xveclen(x, i); j++) {
        int tem = invariant_p(xvecexp(x, i, j));
        if (tem == 0)
          return 0;
        if (tem == 2)
          conditional = 1;
      }
    }
  }
  return 1 + conditional;
}
