// The truth value of a comparison stored in a register without a branch:
// the target's set-on-condition patterns, else short arithmetic sequences
// that bring the answer into the sign bit; null when neither applies.

#include <cstdlib>
#include <utility>

#include "base/flags.h"
#include "expand/stmt.h"
#include "expr/expr.h"
#include "expr/optabs-internal.h"
#include "insn-codes.h"
#include "internal-error.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/insn-data.h"
#include "target/target-facts.h"
#include "tree/tree.h"

using optabs_detail::has_pattern;
using optabs_detail::operand_accepts;

namespace {

// The count is wrapped in a tree constant because expand_shift takes its amount as a tree. A
// nonzero unsignedp gives a logical shift, zero an arithmetic one.
rtx shift_right(machine_mode mode, rtx x, int count, rtx target, int unsignedp) {
  return expand_shift(arshift_expr, mode, x, build_int_2_wide(static_cast<uint32_t>(count), 0),
                      target, unsignedp);
}

} // namespace

// Tries the sign bit, then the set-on-condition pattern, then arithmetic on a comparison with
// zero. With normalizep 1 the answer is 0 or 1, with -1 it is 0 or -1. The value may end up in a
// register other than target, so the caller must use the returned rtx.
rtx emit_store_flag(rtx target, rtx_code code, rtx op0, rtx op1, machine_mode mode, int unsignedp,
                    int normalizep) {
  machine_mode target_mode = get_mode(target);
  rtx last = get_last_insn();

  // A lone constant goes second, where the tests below look for it; 5 < x becomes x > 5.
  if ((constant_p(op0) && !constant_p(op1)) ||
      (get_code(op0) == CONST_INT && get_code(op1) != CONST_INT)) {
    std::swap(op0, op1);
    code = swap_condition(code);
  }
  if (mode == VOIDmode)
    mode = get_mode(op0);

  // Comparisons with 1 and -1 as comparisons with 0.
  if (op1 == const1_rtx && (code == LT || code == GE || code == GEU || code == LTU)) {
    // For integers x < 1 is x <= 0 and x >= 1 is x > 0; unsigned, x >= 1 is x != 0 and x < 1 is x
    // == 0.
    code = code == LT ? LE : code == GE ? GT : code == GEU ? NE : EQ;
    op1 = const0_rtx;
  } else if (op1 == constm1_rtx && (code == LE || code == GT)) {
    code = code == LE ? LT : GE;
    op1 = const0_rtx;
  }

  bool integer_mode = get_mode_class(mode) == int_class;
  int bits = get_mode_bitsize(mode);

  // The sign bit answers lt 0 and ge 0.
  if (op1 == const0_rtx && (code == LT || code == GE) && integer_mode) {
    if (get_mode_bitsize(mode) < get_mode_bitsize(target_mode)) {
      op0 = protect_from_queue(op0, 0);
      // Sign extension keeps the answer in the top bit: the byte 0xfd becomes 0xfffffffd in 32
      // bits.
      op0 = convert_modes(target_mode, mode, op0, 0);
      mode = target_mode;
      bits = get_mode_bitsize(mode);
    }
    rtx subtarget = target_mode == mode ? target : nullptr;
    // Complementing flips the sign bit: 5 becomes -6, whose sign bit is set, so ge 0 reads as
    // true.
    if (code == GE)
      op0 = expand_unop(mode, one_cmpl_optab, op0, subtarget, 0);
    op0 = shift_right(mode, op0, bits - 1, subtarget, normalizep != -1);
    if (mode != target_mode)
      op0 = convert_modes(target_mode, mode, op0, 0);
    return op0;
  }

  int icode = setcc_gen_code[code];
  if (icode != CODE_FOR_nothing) {
    // Deferred increments stay emitted whatever happens below.
    emit_queue();
    last = get_last_insn();

    // The pattern below takes nothing but its destination, so the comparison it reads must already
    // have been emitted.
    rtx comparison = compare_from_rtx(op0, op1, code, unsignedp, mode, nullptr, 0);
    if (get_code(comparison) == CONST_INT)
      return comparison == const0_rtx ? const0_rtx
             : normalizep == 1        ? const1_rtx
             : normalizep == -1       ? constm1_rtx
                                      : const_true_rtx;
    // The pattern was picked by the old code; with a changed one it would store the answer to a
    // different question.
    if (get_code(comparison) != code)
      internal_error("emit_store_flag: comparison code changed");

    machine_mode compare_mode = insn_operand_mode[icode][0];
    rtx subtarget = target;
    if (preserve_subexpressions_p() || !operand_accepts(icode, 0, subtarget, compare_mode))
      subtarget = gen_reg_rtx(compare_mode);
    rtx pattern = insn_gen_function[icode](subtarget);
    if (pattern) {
      emit_insn(pattern);
      if (get_mode_bitsize(compare_mode) < get_mode_bitsize(target_mode)) {
        // Zero extension, so a flag of 1 stays 1 in the wider target.
        convert_move(target, subtarget, 1);
        op0 = target;
        compare_mode = target_mode;
      } else {
        op0 = subtarget;
      }
      rtx value_target = preserve_subexpressions_p() ? nullptr : target;
      if (normalizep == -1)
        op0 = expand_unop(compare_mode, neg_optab, op0, value_target, 0);
      else if (normalizep != 0 && normalizep != 1)
        op0 = expand_and(op0, const1_rtx, value_target);
      if (get_mode(op0) != target_mode) {
        convert_move(target, op0, 0);
        op0 = target;
      }
      return op0;
    }
  }

  // Drops a comparison whose pattern could not be generated, before another approach starts.
  delete_insns_since(last);
  rtx subtarget = !flag_expensive_optimizations && target_mode == mode ? target : nullptr;

  if ((code == EQ || code == NE) && integer_mode && op1 != const0_rtx) {
    // The difference is zero exactly when the operands are equal. The recursive call then compares
    // with zero, so it cannot enter this branch again.
    rtx d = expand_binop(mode, xor_optab, op0, op1, subtarget, 1, method_allow_widen);
    if (!d)
      d = expand_binop(mode, sub_optab, op0, op1, subtarget, 1, method_allow_widen);
    if (!d)
      return nullptr;
    rtx result = emit_store_flag(target, code, d, const0_rtx, mode, unsignedp, normalizep);
    if (!result)
      delete_insns_since(last);
    return result;
  }

  bool costly = branches_expensive();
  if (!(op1 == const0_rtx && integer_mode &&
        (code == EQ || code == NE || (costly && (code == LE || code == GT)))))
    return nullptr;

  if (normalizep == 0)
    normalizep = 1;
  // Steps that read op0 twice must not overwrite it first.
  rtx twice_target = subtarget && rtx_equal_p(subtarget, op0) ? nullptr : subtarget;
  rtx t = nullptr;
  if (code == LE) {
    // The sign bit of (x - 1) | x is set exactly for x <= 0: 0 gives -1 | 0 = -1, while 5 gives 4
    // | 5 = 5.
    t = expand_binop(mode, sub_optab, op0, const1_rtx, twice_target, 0, method_allow_widen);
    if (t)
      t = expand_binop(mode, ior_optab, op0, t, twice_target, 0, method_allow_widen);
  } else if (code == GT) {
    // The sign bit of (x >> (bits - 1)) - x is set exactly for x > 0: 5 gives 0 - 5 = -5, 0 gives
    // 0, and -3 gives -1 + 3 = 2.
    t = shift_right(mode, op0, bits - 1, twice_target, 0);
    t = expand_binop(mode, sub_optab, t, op0, twice_target, 0, method_allow_widen);
  } else {
    if (has_pattern(abs_optab, mode)) {
      t = expand_unop(mode, abs_optab, op0, subtarget, 1);
    } else if (has_pattern(ffs_optab, mode)) {
      t = expand_unop(mode, ffs_optab, op0, subtarget, 1);
    } else if (static_cast<int>(mode_size[mode]) < units_per_word()) {
      op0 = protect_from_queue(op0, 0);
      // Zero extension leaves the word's sign bit clear, so the value can stand in for the
      // absolute value. The later shift must then use the word's width.
      t = convert_modes(word_mode, mode, op0, 1);
      mode = word_mode;
      bits = get_mode_bitsize(mode);
    }
    if (t) {
      // Here t is zero just when op0 is. Subtracting 1 sets the sign bit for zero alone; negating
      // sets it for everything else.
      if (code == EQ)
        t = expand_binop(mode, sub_optab, t, const1_rtx, subtarget, 0, method_allow_widen);
      else
        t = expand_unop(mode, neg_optab, t, subtarget, 0);
    }
    if (!t && (code == NE || costly)) {
      // The sign bit of -x | x is set for every nonzero x: 4 gives -4 | 4 = -4. EQ needs a further
      // complement, so it is tried when branches are expensive.
      t = expand_unop(mode, neg_optab, op0, twice_target, 0);
      t = expand_binop(mode, ior_optab, t, op0, twice_target, 0, method_allow_widen);
      if (t && code == EQ)
        t = expand_unop(mode, one_cmpl_optab, t, subtarget, 0);
    }
  }
  if (t && normalizep != 0)
    t = shift_right(mode, t, bits - 1, subtarget, normalizep == 1);

  if (!t) {
    delete_insns_since(last);
    return nullptr;
  }
  if (get_mode(t) != target_mode) {
    // Sign extension here, so that -1 remains -1 in a wider target.
    convert_move(target, t, 0);
    return target;
  }
  if (!subtarget) {
    emit_move_insn(target, t);
    return target;
  }
  return t;
}
