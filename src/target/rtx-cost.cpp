// The cost of an rtx on the MIPS processor models (rtx_cost).

#include "base/services.h"
#include "expr/expr.h"
#include "output/final-output.h"
#include "output/varasm.h"
#include "real/real.h"
#include "regalloc/regclass.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "target/mips-predicates.h"
#include "target/target.h"
#include "tree/tree.h"

namespace {

// The cost of n instructions.
constexpr int costs_n_insns(int n) {
  return 4 * n - 2;
}

bool word_is_4_bytes() {
  return (target_flags & mask_64bit) == 0;
}

bool float_class_p(machine_mode mode) {
  auto c = get_mode_class(mode);
  return c == float_class || c == complex_float_class;
}

// Registers whose use costs nothing: the frame, stack and argument pointers,
// the virtual registers, user variables living in hard registers and the
// fixed and global hard registers.
bool cheap_reg_p(rtx x) {
  int regno = reg_number(x);
  if (reg_user_variable(x) && regno < hard_register_count)
    return true;
  if (regno == frame_pointer_regnum || regno == hard_frame_pointer_regnum ||
      regno == stack_pointer_regnum || regno == arg_pointer_regnum)
    return true;
  if (regno >= virtual_incoming_args_regnum && regno <= last_virtual_register)
    return true;
  return regno >= 0 && regno < hard_register_count &&
         (regno == frame_pointer_regnum || regno == hard_frame_pointer_regnum ||
          fixed_regs[regno] || global_regs[regno]) &&
         target_regno_to_class[regno] != NO_REGS;
}

// A cost by processor model: the r3000, the r6000 and every other model.
int by_cpu(int r3000, int r6000, int other) {
  if (target_cpu == processor_r3000)
    return r3000;
  if (target_cpu == processor_r6000)
    return r6000;
  return other;
}

int const_cost(rtx x) {
  rtx offset = const0_rtx;
  rtx symref = eliminate_constant_term(xexp(x, 0), &offset);
  if (get_code(symref) == LABEL_REF)
    return costs_n_insns(2);
  if (get_code(symref) != SYMBOL_REF)
    return costs_n_insns(4);
  if (intval(offset) < -32768 || intval(offset) > 32767)
    return costs_n_insns(2);
  return costs_n_insns(symbol_target_mark(symref) ? 1 : 2);
}

int const_double_cost(rtx x) {
  rtx first, second;
  split_double(x, &first, &second);
  bool zero_half =
      first == const_tiny_rtx[0][get_mode(first)] || second == const_tiny_rtx[0][get_mode(second)];
  return costs_n_insns(zero_half ? 2 : 4);
}

int mem_cost(rtx x) {
  int words = get_mode_size(get_mode(x)) > units_per_word() ? 2 : 1;
  if (simple_memory_operand(x, get_mode(x)))
    return costs_n_insns(words);
  return costs_n_insns(2 * words);
}

// The cost of the codes priced as a whole, operands included; -1 for the
// codes whose operands are added to a base cost.
int own_cost(rtx x) {
  machine_mode mode = get_mode(x);
  bool narrow_di = mode == DImode && word_is_4_bytes();
  bool sf_or_df = mode == SFmode || mode == DFmode;
  switch (get_code(x)) {
  case REG:
    return cheap_reg_p(x) ? 0 : 1;
  case SUBREG:
    // Modes that cannot be tied cost more the wider they are.
    if (float_class_p(mode) != float_class_p(get_mode(subreg_reg(x))))
      return costs_n_insns(2 + get_mode_size(mode) / units_per_word());
    return 2;
  case CONST_INT:
    return 0;
  case LABEL_REF:
    return costs_n_insns(2);
  case CONST:
    return const_cost(x);
  case SYMBOL_REF:
    return costs_n_insns(symbol_target_mark(x) ? 1 : 2);
  case CONST_DOUBLE:
    return const_double_cost(x);
  case MEM:
    return mem_cost(x);
  case FFS:
    return costs_n_insns(6);
  case NOT:
  case AND:
  case IOR:
  case XOR:
    return narrow_di ? costs_n_insns(2) : costs_n_insns(1);
  case ASHIFT:
  case ASHIFTRT:
  case LSHIFTRT:
    if (narrow_di)
      return costs_n_insns(get_code(xexp(x, 1)) == CONST_INT ? 4 : 12);
    return costs_n_insns(1);
  case ABS:
    return sf_or_df ? costs_n_insns(1) : costs_n_insns(4);
  case PLUS:
  case MINUS:
    if (sf_or_df)
      return costs_n_insns(by_cpu(2, 3, 6));
    return narrow_di ? costs_n_insns(4) : costs_n_insns(1);
  case NEG:
    return narrow_di ? costs_n_insns(4) : costs_n_insns(1);
  case MULT:
    if (mode == SFmode)
      return costs_n_insns(by_cpu(4, 5, 7));
    if (mode == DFmode)
      return costs_n_insns(by_cpu(5, 6, 8));
    return costs_n_insns(by_cpu(12, 17, 10));
  case DIV:
  case MOD:
    if (mode == SFmode)
      return costs_n_insns(by_cpu(12, 15, 23));
    if (mode == DFmode)
      return costs_n_insns(by_cpu(19, 16, 36));
    [[fallthrough]];
  case UDIV:
  case UMOD:
    return costs_n_insns(by_cpu(35, 38, 69));
  default:
    return -1;
  }
}

} // namespace

int rtx_cost(rtx x, rtx_code outer_code) {
  (void)outer_code; // no cost of this target depends on it
  if (x == nullptr)
    return 0;
  rtx_code code = get_code(x);

  int total;
  switch (code) {
  case USE:
    // A marker for the loop optimiser and the combiner.
    total = 0;
    break;
  case ASM_OPERANDS:
    // Nothing containing an asm can be validated after a substitution.
    total = 1000;
    break;
  default:
    total = 2;
    break;
  }

  int own = own_cost(x);
  if (own >= 0)
    return own;

  const char *fmt = get_rtx_format(code);
  for (int i = get_rtx_length(code) - 1; i >= 0; i--) {
    if (fmt[i] == 'e') {
      total += rtx_cost(xexp(x, i), code);
    } else if (fmt[i] == 'E' && xvec(x, i) != nullptr) {
      for (int j = 0; j < xveclen(x, i); j++)
        total += rtx_cost(xvecexp(x, i, j), code);
    }
  }
  return total;
}
