// Comparisons turned into something other than a branch: the 0/1 value of a
// comparison, and the indexed jump of a switch through a table.
#include <cstdlib>

#include "base/flags.h"
#include "base/services.h"
#include "expr/expr-internal.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "insn-emit.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/insn-data.h"
#include "tree/fold-const.h"
#include "tree/tree.h"

namespace {

// Strips the conversions that keep the mode.
tree strip_same_mode_conversions(tree exp) {
  // The loop stops at the first conversion that changes the mode, since that one really widens or
  // narrows the value. Those removed can differ only in type, such as signed against unsigned of
  // the same width.
  while ((exp->code == nop_expr || exp->code == convert_expr || exp->code == non_lvalue_expr) &&
         expr_mode(exp) == expr_mode(tree_operand(exp, 0)))
    exp = tree_operand(exp, 0);
  return exp;
}

// x & (1 << n) against zero: the bit shifted down, without a compare.
rtx single_bit_test(tree arg0, rtx_code code, bool invert, rtx target, machine_mode mode,
                    machine_mode operand_mode, int precision) {
  // For (x & 8) != 0 the mask gives bit 3, so the result is (x >> 3) & 1. For == 0, or != 0 under
  // a negation, the low bit is flipped as well.
  tree inner = tree_operand(arg0, 0);
  rtx mask = expand_expr(tree_operand(arg0, 1), nullptr, VOIDmode, modifier_normal);
  int bitnum = exact_log2_wide(static_cast<uint32_t>(intval(mask)));
  // A right shift by a constant inside the mask is folded into the bit number: (x >> 2) & 8 tests
  // bit 5 of x. The sum must stay below the precision; (x >> 30) & 8 on 32 bits would give 33, so
  // there the inner shift is kept.
  if (inner->code == arshift_expr && tree_operand(inner, 1)->code == integer_cst &&
      tree_int_cst_high(tree_operand(inner, 1)) == 0 &&
      bitnum + static_cast<int>(tree_int_cst_low(tree_operand(inner, 1))) < precision) {
    bitnum += static_cast<int>(tree_int_cst_low(tree_operand(inner, 1)));
    inner = tree_operand(inner, 0);
  }
  rtx subtarget = reg_p(target) && get_mode(target) == operand_mode && safe_from_p(target, inner)
                      ? target
                      : nullptr;
  rtx op0 = expand_expr(inner, subtarget, VOIDmode, modifier_normal);
  if (bitnum != 0)
    op0 = expand_shift(arshift_expr, get_mode(op0), op0, size_int(static_cast<uint32_t>(bitnum)),
                       subtarget, 1);
  if (get_mode(op0) != mode)
    op0 = convert_to_mode(mode, op0, 1);
  // The flip may come before the mask because it changes bit 0 alone, and the AND below drops
  // whatever lies above.
  if ((code == EQ && !invert) || (code == NE && invert))
    op0 = expand_binop(mode, xor_optab, op0, const1_rtx, subtarget, 1, method_widen_or_libcall);
  // The top bit needs no mask: the unsigned shift has already filled everything above it with
  // zeros.
  if (bitnum != precision - 1)
    op0 = expand_and(op0, const1_rtx, subtarget);
  return op0;
}

} // namespace

// Returns the rtx that holds the 0/1 value, which need not be target, or null when the caller must
// get the value another way. The null returns all come before any operand is expanded, so they
// leave no instructions behind.
rtx do_store_flag(tree exp, rtx target, machine_mode mode, int only_cheap) {
  bool invert = false;
  if (exp->code == truth_not_expr) {
    invert = true;
    exp = tree_operand(exp, 0);
  }
  tree arg0 = tree_operand(exp, 0);
  tree arg1 = tree_operand(exp, 1);
  // The type is read before the conversions are stripped, because signedness must come from the
  // comparison as written and not from the operand underneath.
  tree type = arg0->type;
  machine_mode operand_mode = type_mode_of(type);
  int unsignedp = type_unsigned(type);
  if (operand_mode == BLKmode)
    return nullptr;
  arg0 = strip_same_mode_conversions(arg0);
  arg1 = strip_same_mode_conversions(arg1);

  rtx_code code;
  // Comparisons with 1 or -1 are turned into equivalent ones with zero: x < 1 becomes x <= 0, and
  // signed x > -1 becomes x >= 0. The -1 forms are limited to signed types, where all ones means
  // -1 and not the largest value.
  switch (exp->code) {
  case lt_expr:
    if (integer_onep(arg1)) {
      arg1 = integer_zero_node;
      code = unsignedp ? LEU : LE;
    } else {
      code = unsignedp ? LTU : LT;
    }
    break;
  case le_expr:
    if (!unsignedp && integer_all_onesp(arg1)) {
      arg1 = integer_zero_node;
      code = LT;
    } else {
      code = unsignedp ? LEU : LE;
    }
    break;
  case gt_expr:
    if (!unsignedp && integer_all_onesp(arg1)) {
      arg1 = integer_zero_node;
      code = GE;
    } else {
      code = unsignedp ? GTU : GT;
    }
    break;
  case ge_expr:
    if (integer_onep(arg1)) {
      arg1 = integer_zero_node;
      code = unsignedp ? GTU : GT;
    } else {
      code = unsignedp ? GEU : GE;
    }
    break;
  case eq_expr:
    code = EQ;
    break;
  case ne_expr:
    code = NE;
    break;
  default:
    internal_error("do_store_flag: unhandled tree code");
  }

  // A constant goes second, and the condition is mirrored, not negated: 5 < x becomes x > 5.
  if (arg0->code == integer_cst || arg0->code == real_cst) {
    tree t = arg0;
    arg0 = arg1;
    arg1 = t;
    code = swap_condition(code);
  }

  int precision = as_type(type)->precision;
  if ((code == NE || code == EQ) && arg0->code == bit_and_expr && integer_zerop(arg1) &&
      integer_pow2p(tree_operand(arg0, 1)) && precision <= host_bits_per_wide_int)
    return single_bit_test(arg0, code, invert, target, mode, operand_mode, precision);

  if (!can_compare_p(operand_mode))
    return nullptr;

  int icode = setcc_gen_code[code];
  // Without a suitable store-flag instruction, a few cases still go on: x < 0 is just the sign
  // bit, x >= 0 its complement, and integer equality can be built from abs or ffs. With
  // only_cheap, only the first is accepted.
  if (icode == insn_code_count || (only_cheap && insn_operand_mode[icode][0] != mode)) {
    bool accepted = false;
    if (code == LT && integer_zerop(arg1))
      accepted = true;
    else if (!only_cheap && code == GE && integer_zerop(arg1))
      accepted = true;
    else if (!only_cheap && (code == EQ || code == NE) && type->code != real_type &&
             (abs_optab->per_mode[operand_mode].insn_code != insn_code_count ||
              ffs_optab->per_mode[operand_mode].insn_code != insn_code_count))
      accepted = true;
    if (!accepted)
      return nullptr;
  }

  // Calls found by the walk are expanded now and their results kept in the call nodes, so
  // expanding arg1 does not emit them after op0 has been computed.
  preexpand_calls(exp);
  rtx subtarget = reg_p(target) && get_mode(target) == operand_mode && safe_from_p(target, arg1)
                      ? target
                      : nullptr;
  rtx op0 = expand_expr(arg0, subtarget, VOIDmode, modifier_normal);
  rtx op1 = expand_expr(arg1, nullptr, VOIDmode, modifier_normal);
  if (!target)
    target = gen_reg_rtx(mode);

  // Queued operands are passed as copies because op0 and op1 are used again below if this attempt
  // yields nothing.
  rtx result =
      emit_store_flag(target, code, queued_subexp_p(op0) ? copy_rtx(op0) : op0,
                      queued_subexp_p(op1) ? copy_rtx(op1) : op1, operand_mode, unsignedp, 1);
  if (result) {
    if (invert)
      result =
          expand_binop(mode, xor_optab, result, const1_rtx, result, 0, method_widen_or_libcall);
    return result;
  }

  // Target is written before the comparison reads its operands, so it must be a register that
  // appears in neither of them.
  if (!reg_p(target) || reg_mentioned_p(target, op0) || reg_mentioned_p(target, op1))
    target = gen_reg_rtx(get_mode(target));
  // The answer for a true condition is stored first, and the branch then skips the store of the
  // other one. For a < b without invert, target becomes 1 and is overwritten with 0 only when the
  // branch falls through.
  emit_move_insn(target, invert ? const0_rtx : const1_rtx);
  result = compare_from_rtx(op0, op1, code, unsignedp, operand_mode, nullptr, 0);
  // A comparison already decided at compile time needs no branch, but invert must still be
  // applied: a false result gives 1 when invert is set.
  if (result->code == CONST_INT)
    return (result == const0_rtx) != invert ? const0_rtx : const1_rtx;
  rtx label = gen_label_rtx();
  if (!bcc_gen_fctn[code])
    internal_error("do_store_flag: bcc_gen_fctn[code] is null");
  emit_jump_insn(bcc_gen_fctn[code](label));
  emit_move_insn(target, invert ? const1_rtx : const0_rtx);
  emit_label(label);
  return target;
}

// The index must arrive with the lowest case already subtracted, and range is the highest case
// minus the lowest. For cases 5 to 9 range is 4; a value of 3 gives -2, which is huge when
// unsigned and goes to the default label.
void do_tablejump(rtx index, machine_mode mode, rtx range, rtx table_label, rtx default_label) {
  // One unsigned compare rejects both an index below the lowest case (it
  // wrapped to a large value) and one above the highest.
  emit_cmp_insn(index, range, GTU, nullptr, mode, 1, 0);
  emit_jump_insn(gen_bgtu(default_label));
  // Converting only after the check matters: narrowing first could drop high bits and bring an
  // out-of-range index back into range. The index is extended as unsigned.
  if (mode != ptr_mode)
    index = convert_to_mode(ptr_mode, index, 1);
  // Table entries are ptr_mode wide, so with 4-byte pointers index 3 loads from table_label + 12.
  rtx entry = gen_rtx(PLUS, ptr_mode,
                      gen_rtx(MULT, ptr_mode, index, gen_const_int(get_mode_size(ptr_mode))),
                      gen_rtx(LABEL_REF, ptr_mode, table_label));
  entry = memory_address_noforce(ptr_mode, entry);
  rtx temp = gen_reg_rtx(ptr_mode);
  rtx vector = gen_rtx(MEM, ptr_mode, entry);
  // The table is never written at run time, so the load need not be ordered against stores.
  set_mem_readonly(vector, true);
  convert_move(temp, vector, 0);
  emit_jump_insn(gen_tablejump(temp, table_label));
  if (!flag_pic)
    emit_barrier();
}
