// Stand-ins for the services of other subsystems that the simplifiers, the
// cost function and the alias analysis call.  Every definition is weak: when
// the owning subsystem's library provides the real routine, the linker takes
// that one instead.  Each stand-in does what its callers rely on and nothing
// more.

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "real/real.h"
#include "rtl/emit-rtl.h"
#include "insn-emit.h"
#include "target/insn-data.h"
#include "target/mips-move.h"
#include "target/mips-predicates.h"
#include "tree/tree.h"
#include "target/recog.h"
#include "expr/expr.h"
#include "output/final-output.h"
#include "output/varasm.h"
#include "regalloc/regclass.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "target/mips-regs.h"

#define WEAK __attribute__((weak))

namespace {

bool symbolic_p(rtx x) {
  switch (get_code(x)) {
  case SYMBOL_REF:
  case LABEL_REF:
    return true;
  case CONST:
    return symbolic_p(xexp(x, 0));
  case PLUS:
  case MINUS:
    return symbolic_p(xexp(x, 0)) || symbolic_p(xexp(x, 1));
  default:
    return false;
  }
}

} // namespace

WEAK tree_code rtx_to_tree_code(rtx_code code) {
  switch (code) {
  case PLUS:
    return plus_expr;
  case MINUS:
    return minus_expr;
  case MULT:
    return mult_expr;
  case DIV:
    return rdiv_expr;
  case SMIN:
    return min_expr;
  case SMAX:
    return max_expr;
  default:
    return last_and_unused_tree_code;
  }
}

WEAK rtx immed_double_const(host_wide_int low, host_wide_int high, machine_mode mode) {
  auto mc = get_mode_class(mode);
  if (mc == int_class || mc == partial_int_class || mode == VOIDmode) {
    int width = get_mode_bitsize(mode);
    uint32_t ulow = static_cast<uint32_t>(low);
    if (width > 0 && width < 32) {
      uint32_t upper = ~0u << (width - 1);
      if ((ulow & upper) != upper)
        ulow &= (1u << width) - 1;
      low = static_cast<host_wide_int>(ulow);
    }
    if (width > 0 && width <= 32)
      high = low < 0 ? -1 : 0;
    if ((high == 0 && low >= 0) || (high == -1 && low < 0))
      return gen_const_int(low);
    mode = VOIDmode;
  }
  rtx r = rtx_alloc(CONST_DOUBLE);
  put_mode(r, mode);
  const_double_memory(r) = const0_rtx;
  const_double_chain_next(r) = nullptr;
  const_double_low(r) = low;
  const_double_high(r) = high;
  return r;
}

WEAK rtx immed_real_const_1(real_value d, machine_mode mode) {
  if (real_value_identical(d, dconst0))
    return const_tiny_rtx[0][mode];
  if (!target_isnan(d) && ereal_cmp(dconst1, d) == 0)
    return const_tiny_rtx[1][mode];
  uint32_t w[2];
  real_value_to_words(d, w);
  return immed_double_const(static_cast<host_wide_int>(w[0]), static_cast<host_wide_int>(w[1]),
                            mode);
}

WEAK void split_double(rtx value, rtx *first, rtx *second) {
  host_wide_int low, high;
  if (get_code(value) == CONST_INT) {
    low = intval(value);
    high = low < 0 ? -1 : 0;
  } else if (get_mode(value) == VOIDmode) {
    low = const_double_low(value);
    high = const_double_high(value);
  } else {
    // The target's double image, already in target word order.
    uint32_t image[2];
    etardouble(const_double_real_value(value), image);
    *first = gen_const_int(static_cast<host_wide_int>(image[0]));
    *second = gen_const_int(static_cast<host_wide_int>(image[1]));
    return;
  }
  bool big_endian = (target_flags & 0x10000) != 0;
  *first = gen_const_int(big_endian ? high : low);
  *second = gen_const_int(big_endian ? low : high);
}

WEAK rtx plus_constant_wide(rtx x, host_wide_int c) {
  if (c == 0)
    return x;
  switch (get_code(x)) {
  case CONST_INT:
    return gen_const_int(hwi_add(intval(x), c));
  case CONST: {
    rtx inner = plus_constant_wide(xexp(x, 0), c);
    if (get_code(inner) == CONST_INT)
      return inner;
    return gen_rtx(CONST, get_mode(x), inner);
  }
  case PLUS:
    if (get_code(xexp(x, 1)) == CONST_INT)
      return plus_constant_wide(xexp(x, 0), hwi_add(intval(xexp(x, 1)), c));
    break;
  default:
    break;
  }
  rtx sum = gen_rtx(PLUS, get_mode(x), x, gen_const_int(c));
  if (symbolic_p(x))
    return gen_rtx(CONST, get_mode(x), sum);
  return sum;
}

WEAK rtx plus_constant_for_output_wide(rtx x, host_wide_int c) {
  if (get_code(x) == LO_SUM)
    return gen_rtx(LO_SUM, get_mode(x), xexp(x, 0), plus_constant_for_output_wide(xexp(x, 1), c));
  return plus_constant_wide(x, c);
}

WEAK rtx eliminate_constant_term(rtx x, rtx *constant) {
  if (get_code(x) != PLUS)
    return x;
  if (get_code(xexp(x, 1)) == CONST_INT) {
    *constant = gen_const_int(hwi_add(intval(*constant), intval(xexp(x, 1))));
    return eliminate_constant_term(xexp(x, 0), constant);
  }
  return x;
}

WEAK int simple_memory_operand(rtx op, machine_mode) {
  if (get_code(op) != MEM)
    return 0;
  int word = (target_flags & 0x2000) ? 8 : 4;
  if (get_mode_size(get_mode(op)) > word)
    return 0;
  auto small = [](rtx c) {
    return get_code(c) == CONST_INT && intval(c) >= -32768 && intval(c) <= 32767;
  };
  rtx addr = mem_address(op);
  switch (get_code(addr)) {
  case REG:
    return 1;
  case CONST_INT:
    return small(addr);
  case PLUS:
    return (get_code(xexp(addr, 0)) == REG && small(xexp(addr, 1))) ||
           (get_code(xexp(addr, 1)) == REG && small(xexp(addr, 0)));
  default:
    return 0;
  }
}

// Target state and register tables.
WEAK int target_flags;
WEAK int32_t mips_cpu;
// Read by the tree layer's storage layout (set by "#pragma pack").
WEAK int maximum_field_alignment;
WEAK char fixed_regs[mips_hard_regs];
WEAK char global_regs[mips_hard_regs];
WEAK extern const reg_class mips_regno_to_class[mips_hard_regs] = {
    GR_REGS, GR_REGS, GR_REGS, GR_REGS, GR_REGS, GR_REGS, GR_REGS,  GR_REGS, GR_REGS, GR_REGS,
    GR_REGS, GR_REGS, GR_REGS, GR_REGS, GR_REGS, GR_REGS, GR_REGS,  GR_REGS, GR_REGS, GR_REGS,
    GR_REGS, GR_REGS, GR_REGS, GR_REGS, GR_REGS, GR_REGS, GR_REGS,  GR_REGS, GR_REGS, GR_REGS,
    GR_REGS, GR_REGS, FP_REGS, FP_REGS, FP_REGS, FP_REGS, FP_REGS,  FP_REGS, FP_REGS, FP_REGS,
    FP_REGS, FP_REGS, FP_REGS, FP_REGS, FP_REGS, FP_REGS, FP_REGS,  FP_REGS, FP_REGS, FP_REGS,
    FP_REGS, FP_REGS, FP_REGS, FP_REGS, FP_REGS, FP_REGS, FP_REGS,  FP_REGS, FP_REGS, FP_REGS,
    FP_REGS, FP_REGS, FP_REGS, FP_REGS, HI_REG,  LO_REG,  HILO_REG, ST_REGS};
WEAK char mips_hard_regno_mode_ok[num_machine_modes][mips_hard_regs];

// What the rest of the RTL layer calls and these tests never reach.
WEAK int reload_in_progress;
WEAK int reload_completed;
WEAK int16_t *reg_renumber;
WEAK rtx stack_slot_list;
WEAK rtx *jump_chain;
WEAK int max_jump_chain;
WEAK const char *const *insn_name_ptr;
WEAK rtx embedded_pic_fnaddr_rtx;
WEAK rtx split_insns(rtx, rtx) {
  return nullptr;
}
WEAK rtx gen_jump(rtx) {
  abort();
}
WEAK int validate_change(rtx, rtx *, rtx, int) {
  abort();
}
WEAK int apply_change_group() {
  abort();
}
WEAK int memory_address_p(machine_mode, rtx) {
  return 1;
}
WEAK int strict_memory_address_p(machine_mode, rtx) {
  return 1;
}
WEAK int pic_address_needs_scratch(rtx) {
  return 0;
}
WEAK rtx emit_move_insn(rtx x, rtx y) {
  return emit_insn(gen_rtx(SET, VOIDmode, x, y));
}
WEAK rtx memory_address(machine_mode, rtx x) {
  return x;
}
WEAK rtx copy_to_reg(rtx) {
  abort();
}
WEAK rtx force_reg(machine_mode, rtx) {
  abort();
}
WEAK rtx get_pool_constant(rtx) {
  abort();
}

// What the driver's option decoding refers to.
WEAK extern const target_switch_entry target_switches[target_switch_count] = {};
WEAK extern const target_option_entry target_options[2] = {};
WEAK int flag_signed_char;
WEAK void override_options() {}
WEAK void init_reg_sets() {}
WEAK void fix_register(const char *, int, int) {}
WEAK int lang_decode_option(const char *) {
  return 0;
}
WEAK void set_yydebug(int) {}

// The tree layer's layout and folding, linked here, reach the expression
// expander only for variable sizes and bit-field references, which these
// tests do not build; the expander's library is not linked.
WEAK rtx expand_expr(tree, rtx, machine_mode, int) {
  std::abort();
}
WEAK tree get_inner_reference(tree, int *, int *, tree *, machine_mode *, int *, int *) {
  std::abort();
}
