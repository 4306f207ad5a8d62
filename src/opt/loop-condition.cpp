// The condition of a conditional jump in canonical form: the comparison is
// read back through the insns that stored it into a register, a constant
// goes second, and non-strict comparisons with constants become strict.

#include "base/flags.h"
#include "opt/loop-internal.h"
#include "opt/loop.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"

namespace {

bool comparison_code_p(rtx_code code) {
  return get_rtx_class(code) == '<';
}

// The value of constant c seen as a signed number of mode's width.
int64_t signed_in_mode(host_wide_int c, int bits) {
  if (bits >= 32)
    return c;
  uint32_t mask = (1u << bits) - 1;
  uint32_t v = static_cast<uint32_t>(c) & mask;
  if (v & (1u << (bits - 1)))
    return static_cast<int64_t>(v) - (int64_t{1} << bits);
  return v;
}

// The const_int that holds v in mode's width (sign-extended as all
// constants are).
rtx const_in_mode(int64_t v, int bits) {
  uint32_t u = static_cast<uint32_t>(v);
  if (bits < 32)
    return gen_const_int(
        static_cast<host_wide_int>(signed_in_mode(static_cast<host_wide_int>(u), bits)));
  return gen_const_int(static_cast<host_wide_int>(u));
}

} // namespace

rtx get_condition(rtx jump, rtx *earliest) {
  if (get_code(jump) != JUMP_INSN || !condjump_p(jump) || simplejump_p(jump))
    return nullptr;
  rtx set = insn_pattern(jump);
  if (get_code(set) == PARALLEL)
    set = xvecexp(set, 0, 0);
  rtx ite = set_src(set);
  if (get_code(ite) != IF_THEN_ELSE)
    return nullptr;
  rtx cond = xexp(ite, 0);
  rtx_code code = get_code(cond);
  rtx op0 = xexp(cond, 0);
  rtx op1 = xexp(cond, 1);
  bool reversed = false;
  if (earliest)
    *earliest = jump;

  // Taken through the else arm: the jump goes to its label when the
  // condition fails.
  rtx else_arm = xexp(ite, 2);
  if (get_code(else_arm) == LABEL_REF &&
      label_ref_label(else_arm) == insn_jump_target_label(jump)) {
    code = reverse_condition(code);
    reversed = true;
  }

  // Trace the value compared with zero back to the comparison that made it.
  rtx prev = jump;
  while (comparison_code_p(code) && op1 == const_tiny_rtx[0][get_mode(op0)]) {
    if (get_code(op0) == COMPARE) {
      op1 = xexp(op0, 1);
      op0 = xexp(op0, 0);
      continue;
    }
    if (get_code(op0) != REG)
      break;
    prev = prev_nonnote_insn(prev);
    if (prev == nullptr || get_code(prev) != INSN)
      break;
    rtx pset = single_set(prev);
    if (pset == nullptr)
      break;
    rtx x = nullptr;
    bool flag_reversed = false;
    if (set_dest(pset) == op0 || rtx_equal_p(set_dest(pset), op0)) {
      rtx src = set_src(pset);
      if (get_code(src) == COMPARE)
        x = src;
      else if (code == NE && comparison_code_p(get_code(src)))
        x = src;
      else if (code == EQ && comparison_code_p(get_code(src))) {
        x = src;
        flag_reversed = true;
      } else
        break;
    } else if (reg_set_p(op0, prev)) {
      break;
    } else {
      continue;
    }
    if (comparison_code_p(get_code(x)))
      code = get_code(x);
    if (flag_reversed)
      code = reverse_condition(code);
    op0 = xexp(x, 0);
    op1 = xexp(x, 1);
    if (earliest)
      *earliest = prev;
  }

  if (constant_p(op0)) {
    std::swap(op0, op1);
    code = swap_condition(code);
  }

  machine_mode mode = get_mode(op0);
  if (get_mode_class(mode) == cc_class)
    return nullptr;

  // Non-strict comparisons with constants become strict ones, unless the
  // constant is at the end of the mode's range.
  if (get_code(op1) == CONST_INT && mode != VOIDmode && get_mode_bitsize(mode) <= 32) {
    int bits = get_mode_bitsize(mode);
    uint32_t mask = get_mode_mask(mode);
    host_wide_int c = intval(op1);
    int64_t sc = signed_in_mode(c, bits);
    int64_t uc = static_cast<uint32_t>(c) & mask;
    int64_t smax = static_cast<int64_t>(mask >> 1);
    int64_t smin = -smax - 1;
    switch (code) {
    case LE:
      if (sc != smax) {
        code = LT;
        op1 = const_in_mode(sc + 1, bits);
      }
      break;
    case GE:
      if (sc != smin) {
        code = GT;
        op1 = const_in_mode(sc - 1, bits);
      }
      break;
    case LEU:
      if (uc != static_cast<int64_t>(mask)) {
        code = LTU;
        op1 = const_in_mode(uc + 1, bits);
      }
      break;
    case GEU:
      if (uc != 0) {
        code = GTU;
        op1 = const_in_mode(uc - 1, bits);
      }
      break;
    default:
      break;
    }
  }

  if (reversed && code != EQ && code != NE && !flag_fast_math &&
      get_mode_class(mode) == float_class)
    return nullptr;

  return gen_rtx(code, VOIDmode, op0, op1);
}

rtx loop_run::get_condition_for_loop(rtx x) {
  rtx comparison = get_condition(x, nullptr);
  if (comparison == nullptr)
    return nullptr;
  if (!invariant_p(xexp(comparison, 0)) || invariant_p(xexp(comparison, 1)))
    return comparison;
  return gen_rtx(swap_condition(get_code(comparison)), VOIDmode, xexp(comparison, 1),
                 xexp(comparison, 0));
}
