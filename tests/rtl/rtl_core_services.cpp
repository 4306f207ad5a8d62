// Stand-ins for the services of later subsystems (the target's recogniser
// and splitter, the constant services) that the RTL layer calls; the
// driver's diagnostics, allocation and option variables are the real ones
// (zol_driver_base).  They are weak, so that the real definitions win
// wherever their libraries are linked.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "expand/function.h"
#include "expr/expr.h"
#include "output/varasm.h"
#include "insn-emit.h"
#include "target/insn-data.h"
#include "target/target.h"
#include "target/recog.h"
#include "rtl_core_test.h"
#include "driver/toplev.h"
#include "tree/storage.h"
#include "tree/stor-layout.h"
#include "tree/tree.h"

#define WEAK __attribute__((weak))

// ---- The services of later subsystems -----------------------------------------

WEAK rtx embedded_pic_fnaddr_rtx;

namespace rtl_test {
rtx (*split_hook)(rtx, rtx);
int accept_changes = 1;
rtx pool_constant;
} // namespace rtl_test

WEAK rtx split_insns(rtx pattern, rtx insn) {
  return rtl_test::split_hook ? rtl_test::split_hook(pattern, insn) : nullptr;
}

WEAK rtx gen_jump(rtx label) {
  return gen_rtx(SET, VOIDmode, pc_rtx, gen_rtx(LABEL_REF, VOIDmode, label));
}

// A change group of at most 50 pending changes.
static struct {
  rtx object;
  rtx *loc;
  rtx old;
} changes[50];
static int num_changes;

WEAK int apply_change_group() {
  if (rtl_test::accept_changes) {
    num_changes = 0;
    return 1;
  }
  for (int i = num_changes - 1; i >= 0; i--)
    *changes[i].loc = changes[i].old;
  num_changes = 0;
  return 0;
}

WEAK int validate_change(rtx object, rtx *loc, rtx new_rtx, int in_group) {
  if (*loc == new_rtx || rtx_equal_p(*loc, new_rtx))
    return 1;
  if (num_changes >= 50 || (num_changes > 0 && !in_group))
    abort();
  changes[num_changes++] = {object, loc, *loc};
  *loc = new_rtx;
  if (object && rtx_class[object->code] == 'i')
    insn_recognized_code(object) = -1;
  return in_group ? 1 : apply_change_group();
}

WEAK int pic_address_needs_scratch(rtx) {
  return 0;
}

WEAK rtx plus_constant_wide(rtx x, host_wide_int c) {
  if (c == 0)
    return x;
  if (x->code == CONST_INT)
    return gen_const_int(hwi_add(intval(x), c));
  if (x->code == PLUS && xexp(x, 1)->code == CONST_INT)
    return plus_constant_wide(xexp(x, 0), hwi_add(intval(xexp(x, 1)), c));
  return gen_rtx(PLUS, x->mode, x, gen_const_int(c));
}

WEAK rtx immed_double_const(host_wide_int low, host_wide_int high, machine_mode mode) {
  if (mode_class[mode] != float_class && high == (low < 0 ? -1 : 0))
    return gen_const_int(low);
  rtx x = rtx_alloc(CONST_DOUBLE);
  x->mode = mode_class[mode] == float_class ? mode : VOIDmode;
  const_double_memory(x) = const0_rtx;
  const_double_chain_next(x) = nullptr;
  const_double_low(x) = low;
  const_double_high(x) = high;
  return x;
}

WEAK rtx immed_real_const_1(real_value d, machine_mode mode) {
  uint32_t w[2];
  real_value_to_words(d, w);
  return immed_double_const(static_cast<host_wide_int>(w[0]), static_cast<host_wide_int>(w[1]),
                            mode);
}

WEAK rtx get_pool_constant(rtx) {
  return rtl_test::pool_constant;
}

// ---- The fixture ---------------------------------------------------------------

static bool initialised;

void rtl_test::set_target_flags(int flags) {
  target_flags = flags;
  init_emit_once(1);
  init_emit();
}

void RtlTest::SetUp() {
  if (!initialised) {
    init_obstacks();
    init_tree_codes();
    set_identifier_size(0);
    init_rtl();
    initialised = true;
  }
  target_flags = 0x10000; // big-endian, 32-bit words
  optimize = 0;
  reload_in_progress = 0;
  reload_completed = 0;
  reg_renumber = nullptr;
  jump_chain = nullptr;
  rtl_test::split_hook = nullptr;
  rtl_test::accept_changes = 1;
  init_emit_once(1);
  init_emit();
}

void RtlTest::TearDown() {
  rtx_equal_function_value_matters = 0;
}

std::string dump_rtl(rtx x) {
  char *buf = nullptr;
  size_t len = 0;
  FILE *f = open_memstream(&buf, &len);
  print_rtl(f, x);
  std::fclose(f);
  std::string s(buf, len);
  std::free(buf);
  return s;
}
