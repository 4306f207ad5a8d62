// The costs of the basic integer operations, measured once, and the small
// arithmetic expanders built on the operation tables: negation, in-place
// increments, shifts and rotations with their fallbacks, bitwise and, the
// tree of an rtx value, and a multiply-add.

#include <cstdlib>

#include "base/services.h"
#include "expr/expmed-costs.h"
#include "expr/expr.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "target/recog.h"
#include "target/target-facts.h"
#include "tree/fold-const.h"
#include "tree/lang-hooks.h"
#include "tree/storage.h"
#include "tree/tree.h"

namespace expmed_costs {
// Filled by init_expmed and zero until it has run. The scalar costs and the three shift tables are
// measured in word_mode; the tables further down are indexed by machine mode.
int zero_cost;
int add_cost;
int negate_cost;
int shift_cost[max_shift_count];
// Cost of (x << m) + y as one instruction, indexed by m; shiftsub_cost is the same for (x << m) -
// y.
int shiftadd_cost[max_shift_count];
int shiftsub_cost[max_shift_count];
int mul_cost[num_machine_modes];
int div_cost[num_machine_modes];
// Indexed by the mode of the double-width product, whereas mul_highpart_cost is indexed by the
// mode of the operands.
int mul_widen_cost[num_machine_modes];
int mul_highpart_cost[num_machine_modes];
// Nonzero when a signed division by a power of two, sampled with 32, costs no more than two
// additions; smod_pow2_cheap says the same of the remainder.
int sdiv_pow2_cheap;
int smod_pow2_cheap;
} // namespace expmed_costs

using namespace expmed_costs;

// Builds sample expressions and asks rtx_cost for their price. For shifts it also asks recog
// whether the target has such an instruction, so this must run before a multiplier search reads
// the tables.
void init_expmed() {
  // The sequence is opened first: its stack entry may come from the same
  // obstack, and must outlive the scratch rtxes freed at the end.
  start_sequence();
  char *free_point = oballoc(0);
  rtx reg = gen_rtx(REG, word_mode, 10000);

  zero_cost = rtx_cost(const0_rtx, static_cast<rtx_code>(0));
  add_cost = rtx_cost(gen_rtx(PLUS, word_mode, reg, reg), SET);

  // One scratch insn for each shape; the loop below patches its constant in place instead of
  // building a new insn for each count.
  rtx shift_insn =
      emit_insn(gen_rtx(SET, VOIDmode, reg, gen_rtx(ASHIFT, word_mode, reg, const0_rtx)));
  rtx shiftadd_insn =
      emit_insn(gen_rtx(SET, VOIDmode, reg,
                        gen_rtx(PLUS, word_mode, gen_rtx(MULT, word_mode, reg, const0_rtx), reg)));
  rtx shiftsub_insn =
      emit_insn(gen_rtx(SET, VOIDmode, reg,
                        gen_rtx(MINUS, word_mode, gen_rtx(MULT, word_mode, reg, const0_rtx), reg)));
  init_recog();

  // A shift by zero is free, which leaves just the addition or subtraction in the combined forms.
  shift_cost[0] = 0;
  shiftadd_cost[0] = shiftsub_cost[0] = add_cost;
  for (int m = 1; m < bits_per_word() && m < max_shift_count; m++) {
    // Each entry stays unavailable unless recog accepts the patched insn.
    shift_cost[m] = shiftadd_cost[m] = shiftsub_cost[m] = unavailable;
    // 2^m as a host word: counts of 32 or more leave no bit.
    host_wide_int power = m < 32 ? static_cast<host_wide_int>(1u << m) : 0;
    int dummy;

    rtx src = set_src(insn_pattern(shift_insn));
    xexp(src, 1) = gen_const_int(m);
    // The operand has just changed, so a code recorded for the previous count no longer applies.
    insn_recognized_code(shift_insn) = -1;
    if (recog(insn_pattern(shift_insn), shift_insn, &dummy) >= 0)
      shift_cost[m] = rtx_cost(src, SET);

    src = set_src(insn_pattern(shiftadd_insn));
    // The shift inside a combined instruction is written as a multiplication: for m = 3 the
    // pattern is reg * 8 + reg.
    xexp(xexp(src, 0), 1) = gen_const_int(power);
    insn_recognized_code(shiftadd_insn) = -1;
    if (recog(insn_pattern(shiftadd_insn), shiftadd_insn, &dummy) >= 0)
      shiftadd_cost[m] = rtx_cost(src, SET);

    src = set_src(insn_pattern(shiftsub_insn));
    xexp(xexp(src, 0), 1) = gen_const_int(power);
    insn_recognized_code(shiftsub_insn) = -1;
    if (recog(insn_pattern(shiftsub_insn), shiftsub_insn, &dummy) >= 0)
      shiftsub_cost[m] = rtx_cost(src, SET);
  }

  negate_cost = rtx_cost(gen_rtx(NEG, word_mode, reg), SET);
  sdiv_pow2_cheap = rtx_cost(gen_rtx(DIV, word_mode, reg, gen_const_int(32)), SET) <= 2 * add_cost;
  smod_pow2_cheap = rtx_cost(gen_rtx(MOD, word_mode, reg, gen_const_int(32)), SET) <= 2 * add_cost;

  for (machine_mode mode = class_narrowest_mode[int_class]; mode != VOIDmode;
       mode = mode_wider_mode[mode]) {
    // The register is rebuilt for each mode, since the cost is asked for operands of that mode.
    reg = gen_rtx(REG, mode, 10000);
    div_cost[mode] = rtx_cost(gen_rtx(UDIV, mode, reg, reg), SET);
    mul_cost[mode] = rtx_cost(gen_rtx(MULT, mode, reg, reg), SET);
    machine_mode wider = mode_wider_mode[mode];
    if (wider != VOIDmode) {
      // The full product of two zero-extended operands. Its high part is that product shifted
      // right by the narrow width, so 16-bit operands give a 32-bit product shifted by 16.
      rtx widening =
          gen_rtx(MULT, wider, gen_rtx(ZERO_EXTEND, wider, reg), gen_rtx(ZERO_EXTEND, wider, reg));
      mul_widen_cost[wider] = rtx_cost(widening, SET);
      mul_highpart_cost[mode] = rtx_cost(
          gen_rtx(TRUNCATE, mode,
                  gen_rtx(LSHIFTRT, wider, widening, gen_const_int(get_mode_bitsize(mode)))),
          SET);
    }
  }

  // Releases all the scratch rtl at once; the integers in the tables are what remains.
  obfree(free_point);
  end_sequence();
}

// A constant is negated here without emitting an insn. Anything else is negated in its own mode,
// and the mode argument is then not consulted.
rtx negate_rtx(machine_mode mode, rtx x) {
  if (get_code(x) != CONST_INT)
    return expand_unop(get_mode(x), neg_optab, x, nullptr, 0);
  // Unsigned arithmetic, so negating the most negative word wraps instead of overflowing.
  uint32_t val = 0u - static_cast<uint32_t>(intval(x));
  int width = get_mode_bitsize(mode);
  // In a mode wider than a word a const_int stands for its sign extension;
  // the negation of the most negative word, 2^31, has a zero high word and
  // so is a double-word constant.
  if (width > 32 && val == 0x80000000u)
    return immed_double_const(static_cast<host_wide_int>(val), 0, mode);
  // A narrow constant is kept sign-extended from its own width. In 8 bits, negating -128 gives
  // 0x80, whose top bit is set, so it becomes 0xffffff80, which is -128 again.
  if (width < 32) {
    if (val & (1u << (width - 1)))
      val |= ~get_mode_mask(mode);
    else
      val &= get_mode_mask(mode);
  }
  return gen_const_int(static_cast<host_wide_int>(val));
}

// Adds in place. Passing target to expand_binop is just a suggestion, so a result delivered
// elsewhere is copied back.
void expand_inc(rtx target, rtx inc) {
  rtx value =
      expand_binop(get_mode(target), add_optab, target, inc, target, 0, method_widen_or_libcall);
  if (value != target)
    emit_move_insn(target, value);
}

// The subtracting counterpart of expand_inc, with the same copy back.
void expand_dec(rtx target, rtx dec) {
  rtx value =
      expand_binop(get_mode(target), sub_optab, target, dec, target, 0, method_widen_or_libcall);
  if (value != target)
    emit_move_insn(target, value);
}

// Shifts or rotates by a tree amount, trying costlier methods until one yields a value. The result
// may be in target, in another register or be shifted itself, so callers must use the returned
// rtx.
rtx expand_shift(tree_code code, machine_mode mode, rtx shifted, tree amount, rtx target,
                 int unsignedp) {
  bool left = code == alshift_expr || code == lrotate_expr;
  bool rotate = code == lrotate_expr || code == rrotate_expr;
  int bits = get_mode_bitsize(mode);

  rtx op1 = expand_expr(amount, nullptr, VOIDmode, 0);
  // The machine uses the count modulo the width.
  if (get_code(op1) == CONST_INT &&
      static_cast<uint32_t>(intval(op1)) >= static_cast<uint32_t>(bits))
    op1 = gen_const_int(static_cast<host_wide_int>(static_cast<uint32_t>(intval(op1)) %
                                                   static_cast<uint32_t>(bits)));
  // Also reached by a constant count equal to the width, 32 % 32 = 0. Nothing is emitted and
  // target is left unset.
  if (op1 == const0_rtx)
    return shifted;

  rtx temp = nullptr;
  static const int attempts[3] = {method_direct_only, method_allow_widen, method_widen_or_libcall};
  for (int attempt = 0; !temp && attempt < 3; attempt++) {
    int methods = attempts[attempt];
    if (rotate) {
      // A rotation cannot be done in a wider mode: the bits leaving the narrow value would not
      // come back in at its other end.
      if (methods == method_allow_widen)
        continue;
      if (methods == method_widen_or_libcall) {
        // (x << n) | (x >> (width - n)), both shifts logical.
        rtx subtarget = target == shifted ? nullptr : target;
        tree type = amount->type;
        tree new_amount = make_tree(type, op1);
        // The complementary count comes from the unreduced amount. For a 32-bit rotation by 40,
        // the first shift uses 8 and this one 32 - 40 = -8, which the recursive call reduces to
        // 24.
        tree other_amount = fold(build(
            minus_expr, type,
            lang_hooks.convert(type, build_int_2_wide(static_cast<uint32_t>(bits), 0)), amount));
        // Both shifts read the value, so it is loaded into a register once.
        shifted = force_reg(mode, shifted);
        temp = expand_shift(left ? alshift_expr : arshift_expr, mode, shifted, new_amount,
                            subtarget, 1);
        rtx temp1 = expand_shift(left ? arshift_expr : alshift_expr, mode, shifted, other_amount,
                                 nullptr, 1);
        return expand_binop(mode, ior_optab, temp, temp1, target, unsignedp, methods);
      }
      temp = expand_binop(mode, left ? rotl_optab : rotr_optab, shifted, op1, target, unsignedp,
                          methods);
      // A rotation one way by n equals one the other way by width - n: left by 8 in 32 bits is
      // right by 24. The range test keeps the new count between 1 and width - 1.
      if (!temp && get_code(op1) == CONST_INT && intval(op1) > 0 && intval(op1) < bits)
        temp = expand_binop(mode, left ? rotr_optab : rotl_optab, shifted,
                            gen_const_int(bits - intval(op1)), target, unsignedp, methods);
    } else if (unsignedp) {
      temp = expand_binop(mode, left ? ashl_optab : lshr_optab, shifted, op1, target, unsignedp,
                          methods);
    }
    // Arithmetic shifts; a logical right shift done in a wider mode may
    // just as well be an arithmetic one there.
    if (!temp && !rotate && (!unsignedp || (!left && methods == method_allow_widen))) {
      // The byte 0x80 zero-extended to a word is positive, so an arithmetic shift by 3 gives 0x10
      // as a logical one would. In the byte itself it would give 0xf0, hence the restriction to
      // wider modes.
      int methods1 = unsignedp ? method_wider_only : methods;
      temp = expand_binop(mode, left ? ashl_optab : ashr_optab, shifted, op1, target, unsignedp,
                          methods1);
    }
  }
  // Failure is fatal here, so callers need not test the result for null.
  if (!temp)
    internal_error("expand_shift: temp is null");
  return temp;
}

// The smallest n with 2^n >= x: 8 gives floor_log2(7) + 1 = 3, and 9 gives floor_log2(8) + 1 = 4.
int ceil_log2(uint32_t x) {
  return floor_log2_wide(x - 1) + 1;
}

// Rebuilds arithmetic rtl as a tree, operand by operand, so that fold can simplify it. An rtx with
// no case of its own is wrapped whole in an rtl_expr.
tree make_tree(tree type, rtx x) {
  switch (get_code(x)) {
  case CONST_INT: {
    host_wide_int v = intval(x);
    // The high word extends the value according to the type: -1 gets a high word of -1 in a signed
    // type and 0 in an unsigned one.
    tree t = build_int_2_wide(static_cast<uint32_t>(v), type_unsigned(type) || v >= 0 ? 0 : -1);
    t->type = type;
    return t;
  }
  case CONST_DOUBLE: {
    // Without a mode, a CONST_DOUBLE is an integer held in two words; with one, it is a
    // floating-point value.
    if (get_mode(x) == VOIDmode) {
      tree t = build_int_2_wide(static_cast<uint32_t>(const_double_low(x)), const_double_high(x));
      t->type = type;
      return t;
    }
    return build_real(type, const_double_real_value(x));
  }
  case PLUS:
    return fold(build(plus_expr, type, make_tree(type, xexp(x, 0)), make_tree(type, xexp(x, 1))));
  case MINUS:
    return fold(build(minus_expr, type, make_tree(type, xexp(x, 0)), make_tree(type, xexp(x, 1))));
  case MULT:
    return fold(build(mult_expr, type, make_tree(type, xexp(x, 0)), make_tree(type, xexp(x, 1))));
  case NEG:
    return fold(build1(negate_expr, type, make_tree(type, xexp(x, 0))));
  case ASHIFT:
    return fold(
        build(alshift_expr, type, make_tree(type, xexp(x, 0)), make_tree(type, xexp(x, 1))));
  case LSHIFTRT:
  case ASHIFTRT: {
    // Trees have one right-shift code, and the signedness of the operand type selects the kind.
    // The shift is therefore built in the matching type and converted back.
    tree t =
        get_code(x) == LSHIFTRT ? lang_hooks.unsigned_type(type) : lang_hooks.signed_type(type);
    return fold(lang_hooks.convert(
        type, build(arshift_expr, t, make_tree(t, xexp(x, 0)), make_tree(type, xexp(x, 1)))));
  }
  case DIV:
  case UDIV: {
    // Division likewise takes its signedness from the type, but a real type is kept as it is.
    tree t = get_code(x) == UDIV       ? lang_hooks.unsigned_type(type)
             : type->code == real_type ? type
                                       : lang_hooks.signed_type(type);
    return fold(lang_hooks.convert(
        type, build(trunc_div_expr, t, make_tree(t, xexp(x, 0)), make_tree(t, xexp(x, 1)))));
  }
  default: {
    tree t = make_node(rtl_expr);
    t->type = type;
    tree_operand_rtx(t, 0) = nullptr; // no insns to emit when it is used
    tree_operand_rtx(t, 1) = x;
    return t;
  }
  }
}

// Computes x * mult + add by way of trees, so constant parts fold before any insn is emitted: 3, 4
// and 5 become the constant 17.
rtx expand_mult_add(rtx x, rtx target, rtx mult, rtx add, machine_mode mode, int unsignedp) {
  tree type = lang_hooks.type_for_mode(mode, unsignedp);
  // A constant addend has no mode of its own and takes the type of the product.
  tree add_type =
      get_mode(add) == VOIDmode ? type : lang_hooks.type_for_mode(get_mode(add), unsignedp);
  tree result = fold(build(plus_expr, type,
                           fold(build(mult_expr, type, make_tree(type, x), make_tree(type, mult))),
                           make_tree(add_type, add)));
  return expand_expr(result, target, VOIDmode, 0);
}

// With a target the result is moved there and target is returned; without one it stays wherever it
// was computed. Two constants are combined directly, 12 & 10 giving 8, as neither supplies a mode
// for an insn.
rtx expand_and(rtx op0, rtx op1, rtx target) {
  machine_mode mode = get_mode(op0) != VOIDmode ? get_mode(op0) : get_mode(op1);
  rtx tem;
  if (mode != VOIDmode) {
    tem = expand_binop(mode, and_optab, op0, op1, target, 0, method_widen_or_libcall);
  } else if (get_code(op0) == CONST_INT && get_code(op1) == CONST_INT) {
    tem = gen_const_int(intval(op0) & intval(op1));
  } else {
    internal_error("expand_and: unhandled rtx code");
  }
  if (!target)
    return tem;
  if (tem != target)
    emit_move_insn(target, tem);
  return target;
}
