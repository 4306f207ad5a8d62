// Division and remainder in every rounding direction: by constants through
// shifts, store-flag insns and multiplications by scaled reciprocals whose
// high half is kept, when the measured costs say that beats the divide
// instruction; other roundings as a truncating divide plus a correction;
// everything else through the divide patterns or the support library.

#include <cstdlib>

#include "base/services.h"
#include "expr/expmed-costs.h"
#include "expr/expr.h"
#include "expr/optabs-internal.h"
#include "insn-emit.h"
#include "output/varasm.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/target-facts.h"
#include "tree/tree.h"

using namespace expmed_costs;
using optabs_detail::add_note;
using optabs_detail::has_pattern;
using optabs_detail::routine_of;

namespace {

// The inverse of the odd x modulo 2^n by Newton's iteration: each round
// doubles the number of correct low bits, from 3.
uint32_t invert_mod2n(uint32_t x, int n) {
  // A shift by 32 would be undefined, so the full-word mask is a case of its own.
  uint32_t mask = n >= 32 ? ~0u : (1u << n) - 1;
  // An odd x is its own inverse modulo 8, since x * x leaves 1 there; that gives the 3 correct
  // bits to start from. An even x has no inverse. For x = 3 and n = 8, y goes 3, -21, -1365, whose
  // low byte is 171, and 3 * 171 = 513 = 2 * 256 + 1.
  uint32_t y = x;
  for (int nbits = 3; nbits < n; nbits *= 2)
    y = y * (2 - x * y);
  return y & mask;
}

// The multiplier m with which the high half of x * m, shifted right by
// *post_shift, is x / d for every x of precision bits (n the bit size);
// gives the bit of m above n bits.
int choose_multiplier(uint32_t d, int n, int precision, uint32_t *multiplier, int *post_shift,
                      int *lgup_out) {
  // mlow and mhigh bracket the usable multipliers: a value above mlow and up to mhigh gives exact
  // quotients. For d = 10 and n = precision = 32, lgup is 4 and the pair is 6871947673 and
  // 6871947675.
  int lgup = ceil_log2(d);
  if (lgup > n || n + lgup >= 64)
    internal_error("choose_multiplier: unexpected lgup > n or n + lgup >= 64");
  // The quotients of 2^(n+l) and 2^(n+l) + 2^(n+l-precision) by d, as
  // two-word unsigned values.
  uint64_t low_num = uint64_t{1} << (n + lgup);
  // A smaller precision widens this gap, so more low bits can be dropped below and the multiplier
  // gets shorter. Callers use that to keep it within n bits.
  uint64_t high_num = low_num + (uint64_t{1} << (n + lgup - precision));
  uint64_t mlow = low_num / d;
  uint64_t mhigh = high_num / d;
  uint32_t high_num_hi = static_cast<uint32_t>(high_num >> 32);
  if ((mlow >> 32) > 1 || (mhigh >> 32) > 1)
    internal_error("choose_multiplier: multiplier wider than 33 bits");
  // The subtraction checks that the high word holds d less than twice, so the quotient's upper
  // word is at most 1.
  if ((mhigh >> 32) != 0 && !(high_num_hi - d < d))
    internal_error("choose_multiplier: multiplier overflow");
  if (!(mlow < mhigh))
    internal_error("choose_multiplier: low multiplier not below the high one");

  int shift = lgup;
  // Halves both bounds while they still differ, since each step saves a bit of multiplier and of
  // final shift. For d = 10 one step gives 3435973836 and 3435973837; the next would make them
  // equal, so the result is 0xCCCCCCCD with a shift of 3.
  while (shift > 0 && (mlow >> 1) < (mhigh >> 1)) {
    mlow >>= 1;
    mhigh >>= 1;
    shift--;
  }
  *post_shift = shift;
  *lgup_out = lgup;
  // With n = 32 the multiplier can need a 33rd bit, which does not fit *multiplier and is returned
  // apart. For d = 7 at full precision it does: *multiplier is 0x24924925, the return value 1 and
  // the shift 3.
  if (n >= 32) {
    *multiplier = static_cast<uint32_t>(mhigh);
    return static_cast<int>((mhigh >> 32) & 1);
  }
  uint32_t mask = (1u << n) - 1;
  *multiplier = static_cast<uint32_t>(mhigh) & mask;
  return mhigh >= mask;
}

// A nonzero unsignedp shifts in zeros, zero shifts in the sign. The expansions below rely on the
// latter: a signed shift by the size less one gives a mask, 0 for values of at least zero and -1
// for negative ones.
rtx shift_right(machine_mode mode, rtx x, int count, rtx target, int unsignedp) {
  return expand_shift(arshift_expr, mode, x, build_int_2_wide(static_cast<uint32_t>(count), 0),
                      target, unsignedp);
}

rtx shift_left(machine_mode mode, rtx x, int count, rtx target) {
  return expand_shift(alshift_expr, mode, x, build_int_2_wide(static_cast<uint32_t>(count), 0),
                      target, 0);
}

// Converts the high half of a product computed with the other signedness
// into this one.
rtx expand_mult_highpart_adjust(machine_mode mode, rtx adj_operand, rtx op0, rtx op1, rtx target,
                                int unsignedp) {
  // Read as unsigned, a negative operand is larger by 2^bits, which adds the other operand to the
  // high half. The unsigned result is thus the signed one plus op1 if op0 is negative, plus op0 if
  // op1 is; the reverse direction subtracts. In 8 bits, 255 * 2 has signed high half -1, and -1 +
  // 2 = 1 is the unsigned one.
  int bits = get_mode_bitsize(mode);
  rtx_code adj_code = unsignedp ? PLUS : MINUS;
  // The sign mask ANDed with the other operand gives that operand or 0, so the correction needs no
  // branch.
  rtx tem = shift_right(mode, op0, bits - 1, nullptr, 0);
  tem = expand_and(tem, op1, nullptr);
  adj_operand = force_operand(gen_rtx(adj_code, mode, adj_operand, tem), adj_operand);
  tem = shift_right(mode, op1, bits - 1, nullptr, 0);
  tem = expand_and(tem, op0, nullptr);
  return force_operand(gen_rtx(adj_code, mode, adj_operand, tem), target);
}

// The high half of the double-width product of x and the constant c, by
// the first method cheaper than max_cost; null when none is.
rtx expand_mult_highpart(machine_mode mode, rtx op0, uint32_t c, rtx target, int unsignedp,
                         int max_cost) {
  // The methods run from a plain multiply in a wider mode, through the high-part patterns, to the
  // widening multiplies, each tried only when its measured cost is below max_cost. A null result
  // makes the callers drop their sequence through fail_division.
  int bits = get_mode_bitsize(mode);
  if (bits > 32)
    internal_error("expand_mult_highpart: unexpected bits > 32");
  machine_mode wider = mode_wider_mode[mode];
  rtx op1 = gen_const_int(static_cast<host_wide_int>(c));
  rtx wide_op1 = op1;
  // A mode wider than 32 bits needs a two-word constant. For a signed product the upper word
  // repeats the sign of c, or a multiplier with its top bit set would count as positive.
  if (get_mode_bitsize(wider) > 32)
    wide_op1 = immed_double_const(static_cast<host_wide_int>(c),
                                  unsignedp || static_cast<int32_t>(c) >= 0 ? 0 : -1, wider);
  // The upper half is moved down and the result narrowed to mode, so the kind of shift does not
  // affect the bits kept.
  auto high_of_wide = [&](rtx wide) {
    rtx t = shift_right(wider, wide, bits, nullptr, 1);
    return convert_modes(mode, wider, t, unsignedp);
  };

  if (bits < bits_per_word() && mul_cost[wider] + shift_cost[bits - 1] < max_cost) {
    rtx wide_op0 = convert_to_mode(wider, op0, unsignedp);
    return high_of_wide(expand_mult(wider, wide_op0, wide_op1, nullptr, unsignedp));
  }

  if (!target)
    target = gen_reg_rtx(mode);

  if (mul_highpart_cost[mode] < max_cost) {
    rtx tem = expand_binop(mode, unsignedp ? umul_highpart_optab : smul_highpart_optab, op0, op1,
                           target, unsignedp, method_direct_only);
    if (tem)
      return tem;
  }
  // The pattern of the other signedness also serves, at the price of expand_mult_highpart_adjust:
  // two sign shifts, plus two ANDs and two additions or subtractions, counted here as four
  // additions.
  if (mul_highpart_cost[mode] + 2 * shift_cost[bits - 1] + 4 * add_cost < max_cost) {
    rtx tem = expand_binop(mode, unsignedp ? smul_highpart_optab : umul_highpart_optab, op0, op1,
                           target, unsignedp, method_direct_only);
    if (tem)
      return expand_mult_highpart_adjust(mode, tem, op0, op1, tem, unsignedp);
  }

  // A widening multiply takes operands in the narrow mode and gives the whole product. A full
  // multiply in the wider mode is the second choice, and its cost includes the shift that fetches
  // the high half.
  optab same = unsignedp ? umul_widen_optab : smul_widen_optab;
  optab wide_optab = nullptr;
  if (has_pattern(same, wider) && mul_widen_cost[wider] < max_cost)
    wide_optab = same;
  else if (has_pattern(smul_optab, wider) && mul_cost[wider] + shift_cost[bits - 1] < max_cost)
    wide_optab = smul_optab;
  if (wide_optab) {
    rtx tem =
        expand_binop(wider, wide_optab, op0, wide_op1, nullptr, unsignedp, method_allow_widen);
    // Once one of these two was chosen, its failure ends the search; the opposite signedness below
    // is not tried.
    return tem ? high_of_wide(tem) : nullptr;
  }

  optab other = unsignedp ? smul_widen_optab : umul_widen_optab;
  if (has_pattern(other, wider) &&
      mul_widen_cost[wider] + 2 * shift_cost[bits - 1] + 4 * add_cost < max_cost) {
    // The multiply runs with the opposite signedness, so the flag is inverted here, while the
    // adjustment gets the signedness the caller asked for.
    rtx tem = expand_binop(wider, other, op0, wide_op1, nullptr, !unsignedp, method_allow_widen);
    if (tem)
      return expand_mult_highpart_adjust(mode, high_of_wide(tem), op0, op1, target, unsignedp);
  }
  return nullptr;
}

// A REG_EQUAL note of the operation on the last insn emitted since last,
// when that insn sets value.
void note_quotient(rtx last, rtx value, rtx_code code, machine_mode mode, rtx op0, rtx op1) {
  // The note states what the register holds, so it is left out when nothing was emitted, when
  // there is no quotient, or when the last insn sets another register.
  rtx insn = get_last_insn();
  if (!insn || insn == last || !value)
    return;
  rtx set = single_set(insn);
  if (set && rtx_equal_p(set_dest(set), value))
    add_note(insn, REG_EQUAL, gen_rtx(code, mode, op0, op1));
}

void compare_and_jump(rtx x, rtx y, rtx_code code, machine_mode mode, int unsignedp, rtx label) {
  // The compare comes first because the branch made from the same code tests its result; nothing
  // may be emitted between the two.
  emit_cmp_insn(x, y, code, nullptr, mode, unsignedp, 0);
  emit_jump_insn(bcc_gen_fctn[code](label));
}

void jump_to(rtx label) {
  emit_jump_insn(gen_jump(label));
  // Control does not fall through an unconditional jump, and RTL marks that with a barrier right
  // after it.
  emit_barrier();
}

// into = op0 / op1, truncating, through any means; the value moved into
// the register when it landed elsewhere.
void divide_into(rtx into, machine_mode mode, rtx op0, rtx op1, int unsignedp) {
  // expand_binop takes its target as a suggestion. The callers divide on several paths that meet
  // at one label, so the quotient has to be in the same register on each; hence the move.
  rtx tem = expand_binop(mode, unsignedp ? udiv_optab : sdiv_optab, op0, op1, into, unsignedp,
                         method_widen_or_libcall);
  if (tem != into)
    emit_move_insn(into, tem);
}

bool pow2_p(uint32_t x) {
  // x & (x - 1) clears the lowest set bit: 8 & 7 is 0, but 12 & 11 is 8. Zero would pass that test
  // and is excluded first.
  return x != 0 && (x & (x - 1)) == 0;
}

// What the steps of expand_divmod share: the operands in the mode the
// division is computed in, the constant divisor's facts, and the quotient
// and remainder made so far.
struct divmod_state {
  int rem_flag;
  // The caller's mode; results are computed in cm and narrowed to this one with gen_lowpart on
  // return.
  machine_mode mode;
  machine_mode cm;
  rtx op0;
  rtx op1;
  // Where the caller would like the wanted value, or null. expand_divmod has cleared it when
  // writing it early could damage an operand.
  rtx target;
  int unsignedp;
  // A place for the quotient in mode cm: the target when its mode fits, else a new register.
  rtx tquotient;
  int size;
  // The price a synthesized sequence has to beat; each step subtracts its own shifts and additions
  // before asking for the high-part multiply.
  int max_cost;
  // The last insn before the expansion began; fail_division deletes what follows it, and
  // note_quotient uses it to see whether anything was emitted.
  rtx last;
  // Constant divisors are worked on in 32-bit host words.
  bool const_ok;
  // divide_trunc_signed may replace d and op1 together by the magnitude, so the two have to stay
  // in step.
  int32_t d;
  uint32_t abs_d;
  uint32_t sign_bit;
  // Null means no quotient was made, which sends expand_divmod on to divide_generically.
  rtx quotient;
  rtx remainder;
  // The value expand_divmod returns once a step has finished it.
  rtx result;
};

void fail_division(divmod_state *s) {
  // Removes the half-built sequence, so that a step that ran over its budget leaves no dead insns
  // before the generic division.
  delete_insns_since(s->last);
  s->quotient = nullptr;
}

// The first mode from MODE up with a divide pattern, else with a library
// routine, else MODE itself.
machine_mode division_compute_mode(machine_mode mode, bool op1_is_pow2, int unsignedp) {
  optab optab1, optab2;
  // Division by a power of two is done with shifts, so the mode is chosen by the shift patterns
  // instead of the divide patterns.
  if (op1_is_pow2) {
    optab1 = optab2 = unsignedp ? lshr_optab : ashr_optab;
  } else {
    optab1 = unsignedp ? udiv_optab : sdiv_optab;
    optab2 = unsignedp ? udivmod_optab : sdivmod_optab;
  }
  // The search for a pattern covers the wider modes before any library routine is considered, so a
  // wider divide instruction wins over a call in the narrow mode.
  machine_mode compute_mode = mode;
  for (; compute_mode != VOIDmode; compute_mode = mode_wider_mode[compute_mode])
    if (has_pattern(optab1, compute_mode) || has_pattern(optab2, compute_mode))
      break;
  if (compute_mode == VOIDmode)
    for (compute_mode = mode; compute_mode != VOIDmode;
         compute_mode = mode_wider_mode[compute_mode])
      if (routine_of(optab1, compute_mode) || routine_of(optab2, compute_mode))
        break;
  if (compute_mode == VOIDmode)
    compute_mode = mode;
  return compute_mode;
}

// Unsigned truncating division by a constant: a shift, a store-flag or a
// multiplication by the scaled reciprocal. True when the result is final.
bool divide_trunc_unsigned(divmod_state *s) {
  machine_mode cm = s->cm;
  rtx op0 = s->op0;
  int size = s->size;
  uint32_t ud = static_cast<uint32_t>(s->d);
  if (pow2_p(ud)) {
    // For d = 8 the remainder is x & 7 and the quotient x >> 3. If the AND cannot be made, the
    // remainder comes later from the quotient.
    int k = exact_log2_wide(ud);
    if (s->rem_flag) {
      s->remainder =
          expand_binop(cm, and_optab, op0, gen_const_int(static_cast<host_wide_int>(ud - 1)),
                       s->target, 1, method_widen_or_libcall);
      if (s->remainder) {
        s->result = gen_lowpart(s->mode, s->remainder);
        return true;
      }
    }
    s->quotient = shift_right(cm, op0, k, s->tquotient, 1);
  } else if (ud >= s->sign_bit) {
    // A divisor with its top bit set goes into op0 at most once, so the quotient is the truth
    // value of op0 >= op1.
    s->quotient = emit_store_flag(s->tquotient, GEU, op0, s->op1, cm, 1, 1);
    if (!s->quotient) {
      fail_division(s);
      return false;
    }
  } else {
    uint32_t ml;
    int post_shift, lgup, pre_shift = 0;
    int mh = choose_multiplier(ud, size, size, &ml, &post_shift, &lgup);
    if (mh && (ud & 1) == 0) {
      // The power of two in an even divisor is shifted out of the dividend first. That leaves
      // fewer significant bits, so a lower precision is enough and the multiplier fits. For 14 at
      // 32 bits, pre_shift is 1 and the divisor 7 gives 2454267027 with a shift of 2: 100 becomes
      // 50, its high half 28, the quotient 7.
      pre_shift = exact_log2_wide(ud & (0u - ud));
      mh = choose_multiplier(ud >> pre_shift, size, size - pre_shift, &ml, &post_shift, &lgup);
      if (mh)
        internal_error("divide_trunc_unsigned: unexpected mh");
    }
    if (mh) {
      // Reached with a multiplier one bit too long, which implies a post_shift of at least 1, so
      // the index is not negative.
      int extra = shift_cost[post_shift - 1] + shift_cost[1] + 2 * add_cost;
      rtx t1 = expand_mult_highpart(cm, op0, ml, nullptr, 1, s->max_cost - extra);
      if (!t1) {
        fail_division(s);
        return false;
      }
      // The missing top bit of the multiplier stands for one more op0, but t1 + op0 could
      // overflow. Halving op0 - t1 and adding t1 gives half that sum without a carry, and one
      // shift less remains. For 100 / 7: t1 = 14, t2 = 86, t3 = 43, t4 = 57, and 57 >> 2 = 14.
      rtx t2 = force_operand(gen_rtx(MINUS, cm, op0, t1), nullptr);
      rtx t3 = shift_right(cm, t2, 1, nullptr, 1);
      rtx t4 = force_operand(gen_rtx(PLUS, cm, t1, t3), nullptr);
      s->quotient = shift_right(cm, t4, post_shift - 1, s->tquotient, 1);
    } else {
      rtx t1 = shift_right(cm, op0, pre_shift, nullptr, 1);
      int extra = shift_cost[pre_shift] + shift_cost[post_shift];
      rtx t2 = expand_mult_highpart(cm, t1, ml, nullptr, 1, s->max_cost - extra);
      if (!t2) {
        fail_division(s);
        return false;
      }
      // For 1234 / 10 with the multiplier 0xCCCCCCCD, the high half is 987 and 987 >> 3 = 123.
      s->quotient = shift_right(cm, t2, post_shift, s->tquotient, 1);
    }
  }
  note_quotient(s->last, s->quotient, UDIV, cm, op0, s->op1);
  return false;
}

// Signed truncating division by a constant: negation, a store-flag,
// shifts with a bias for negative values, or the scaled reciprocal.
void divide_trunc_signed(divmod_state *s) {
  machine_mode cm = s->cm;
  rtx op0 = s->op0;
  int size = s->size;
  uint32_t abs_d = s->abs_d;
  // x rem d is x rem -d.
  if (s->rem_flag && s->d < 0) {
    // op1 changes along with d, since expand_divmod multiplies the quotient by op1 to get the
    // remainder.
    s->d = static_cast<int32_t>(abs_d);
    s->op1 = gen_const_int(s->d);
  }
  int32_t d = s->d;
  rtx tquotient = s->tquotient;
  // A remainder by -1 arrives here as 1; the quotient is then op0 and the remainder works out as
  // 0.
  if (d == 1) {
    s->quotient = op0;
  } else if (d == -1) {
    s->quotient = expand_unop(cm, neg_optab, op0, tquotient, 0);
  } else if (abs_d == s->sign_bit) {
    // The magnitude of the divisor is that of the most negative value, so the quotient is 1 for
    // that value itself and 0 for the others.
    s->quotient = emit_store_flag(tquotient, EQ, op0, s->op1, cm, 0, 1);
    if (!s->quotient) {
      fail_division(s);
      return;
    }
  } else if (d > 0 && pow2_p(abs_d) && (s->rem_flag ? smod_pow2_cheap : sdiv_pow2_cheap)) {
    // The divide instruction is as cheap.
  } else if (pow2_p(abs_d)) {
    int k = exact_log2_wide(abs_d);
    if (abs_d != 2) {
      rtx label = gen_label_rtx();
      // The bias is added to a copy, because op0 is still needed for the note and for the
      // remainder.
      rtx t1 = copy_to_mode_reg(cm, op0);
      compare_and_jump(t1, const0_rtx, GE, cm, 0, label);
      // An arithmetic shift rounds down, so negative values first get abs_d - 1 to round toward
      // zero. For -7 / 4, -7 + 3 = -4 and -4 >> 2 = -1; without the bias it would be -2.
      expand_inc(t1, gen_const_int(static_cast<host_wide_int>(abs_d - 1)));
      emit_label(label);
      s->quotient = shift_right(cm, t1, k, tquotient, 0);
    } else {
      // For a magnitude of 2 the bias is the sign bit itself, so two shifts replace the branch: -7
      // + 1 = -6, and -6 >> 1 = -3.
      rtx t1 = shift_right(cm, op0, size - 1, nullptr, 0);
      rtx t2 = shift_right(cm, t1, size - k, nullptr, 1);
      rtx t3 = force_operand(gen_rtx(PLUS, cm, op0, t2), nullptr);
      s->quotient = shift_right(cm, t3, k, tquotient, 0);
    }
    if (d < 0) {
      // At this point the register holds the quotient by the magnitude, so the note names abs_d;
      // the negated value gets its own note at the end.
      note_quotient(s->last, s->quotient, DIV, cm, op0,
                    gen_const_int(static_cast<host_wide_int>(abs_d)));
      s->quotient = expand_unop(cm, neg_optab, s->quotient, s->quotient, 0);
    }
  } else {
    uint32_t ml;
    int post_shift, lgup;
    // Signed magnitudes need one bit less than the mode, hence the precision of size - 1.
    choose_multiplier(abs_d, size, size - 1, &ml, &post_shift, &lgup);
    if (ml < s->sign_bit) {
      int extra = shift_cost[post_shift] + shift_cost[size - 1] + add_cost;
      rtx t1 = expand_mult_highpart(cm, op0, ml, nullptr, 0, s->max_cost - extra);
      if (!t1) {
        fail_division(s);
        return;
      }
      rtx t2 = shift_right(cm, t1, post_shift, nullptr, 0);
      // t3 is -1 for a negative dividend, so subtracting it adds the 1 that turns rounding down
      // into truncation; swapping the operands negates the quotient for a negative d. For -7 / 3
      // with the multiplier 0x55555556, the high half is -3 and -3 - (-1) = -2.
      rtx t3 = shift_right(cm, op0, size - 1, nullptr, 0);
      s->quotient =
          force_operand(d < 0 ? gen_rtx(MINUS, cm, t3, t2) : gen_rtx(MINUS, cm, t2, t3), tquotient);
    } else {
      // With its top bit set the multiplier counts as negative in a signed multiply, that is, as
      // ml - 2^size; the OR extends that sign through the host word for narrower modes.
      ml |= ~0u << (size - 1);
      int extra = shift_cost[post_shift] + shift_cost[size - 1] + 2 * add_cost;
      rtx t1 = expand_mult_highpart(cm, op0, ml, nullptr, 0, s->max_cost - extra);
      if (!t1) {
        fail_division(s);
        return;
      }
      // Adds back the op0 lost to the negative multiplier. For 100 / 7 with 0x92492493 and a shift
      // of 2, the high half is -43, then -43 + 100 = 57 and 57 >> 2 = 14.
      rtx t2 = force_operand(gen_rtx(PLUS, cm, t1, op0), nullptr);
      rtx t3 = shift_right(cm, t2, post_shift, nullptr, 0);
      rtx t4 = shift_right(cm, op0, size - 1, nullptr, 0);
      s->quotient =
          force_operand(d < 0 ? gen_rtx(MINUS, cm, t4, t3) : gen_rtx(MINUS, cm, t3, t4), tquotient);
    }
  }
  // When the divide instruction was judged as cheap, the quotient is still null here and no note
  // is added.
  note_quotient(s->last, s->quotient, DIV, cm, op0, s->op1);
}

// Floor division by a constant. True when the result is final.
bool divide_floor_by_constant(divmod_state *s) {
  machine_mode cm = s->cm;
  rtx op0 = s->op0;
  int size = s->size;
  int32_t d = s->d;
  uint32_t abs_d = s->abs_d;
  if (d > 0 && pow2_p(abs_d)) {
    // Both operations already round down: -7 >> 2 is -2 and -7 & 3 is 1, and -2 * 4 + 1 = -7.
    int k = exact_log2_wide(abs_d);
    if (s->rem_flag) {
      s->remainder =
          expand_binop(cm, and_optab, op0, gen_const_int(static_cast<host_wide_int>(d - 1)),
                       s->target, 0, method_widen_or_libcall);
      if (s->remainder) {
        s->result = gen_lowpart(s->mode, s->remainder);
        return true;
      }
    }
    s->quotient = shift_right(cm, op0, k, s->tquotient, 0);
  } else if (d > 0) {
    uint32_t ml;
    int post_shift, lgup;
    if (choose_multiplier(abs_d, size, size - 1, &ml, &post_shift, &lgup))
      internal_error("divide_floor_by_constant: unexpected choose_multiplier(...)");
    // XOR with the sign mask turns a negative x into ~x, which is not negative, so an unsigned
    // multiply serves; the same XOR turns the quotient back. For -7 / 3: ~-7 = 6, 6 / 3 = 2, ~2 =
    // -3.
    rtx t1 = shift_right(cm, op0, size - 1, nullptr, 0);
    rtx t2 = expand_binop(cm, xor_optab, op0, t1, nullptr, 0, method_allow_widen);
    int extra = shift_cost[post_shift] + shift_cost[size - 1] + 2 * add_cost;
    rtx t3 = t2 ? expand_mult_highpart(cm, t2, ml, nullptr, 1, s->max_cost - extra) : nullptr;
    if (t3) {
      rtx t4 = shift_right(cm, t3, post_shift, nullptr, 1);
      s->quotient = expand_binop(cm, xor_optab, t4, t1, s->tquotient, 0, method_allow_widen);
    }
  } else {
    // For a negative divisor, nsign is -1 when op0 <= 0, since op0 or op0 - 1 then has its sign
    // bit set, and 0 otherwise. t3 is therefore op0 - 1 for a positive op0 and op0 itself for the
    // rest.
    rtx t1 = force_operand(gen_rtx(PLUS, cm, op0, constm1_rtx), nullptr);
    rtx t2 = expand_binop(cm, ior_optab, op0, t1, nullptr, 0, method_allow_widen);
    rtx nsign = shift_right(cm, t2, size - 1, nullptr, 0);
    rtx t3 = force_operand(gen_rtx(MINUS, cm, t1, nsign), nullptr);
    // The nested call asks for truncation, so it does not come back to this function.
    rtx t4 = expand_divmod(0, trunc_div_expr, cm, t3, s->op1, nullptr, 0);
    if (t4) {
      // t5 is -1 for a positive op0 and 0 otherwise. For 7 / -3: 6 / -3 = -2, and -2 - 1 = -3.
      rtx t5 = expand_unop(cm, one_cmpl_optab, nsign, nullptr, 0);
      s->quotient = force_operand(gen_rtx(PLUS, cm, t4, t5), s->tquotient);
    }
  }
  return false;
}

// The quotient and remainder registers of a division corrected by
// branches; the target serves the one the caller wants.
void correction_registers(divmod_state *s) {
  rtx target = s->target;
  machine_mode cm = s->cm;
  // The branches update these values in place, so they have to be registers in mode cm; a memory
  // target or one in another mode is passed over.
  bool own_target = target && get_code(target) == REG && get_mode(target) == cm;
  if (s->rem_flag) {
    s->remainder = own_target ? target : gen_reg_rtx(cm);
    s->quotient = gen_reg_rtx(cm);
  } else {
    s->quotient = own_target ? target : gen_reg_rtx(cm);
    s->remainder = gen_reg_rtx(cm);
  }
}

// Floor division: by a constant when that works, else a truncating divide
// corrected by branches. True when the result is final.
bool divide_floor(divmod_state *s) {
  if (s->const_ok) {
    if (divide_floor_by_constant(s))
      return true;
    if (s->quotient)
      return false;
    // The constant method gave no quotient; what it emitted is removed before the general code
    // starts.
    fail_division(s);
  }
  machine_mode cm = s->cm;
  rtx op0 = s->op0, op1 = s->op1;
  correction_registers(s);
  rtx quotient = s->quotient, remainder = s->remainder;
  if (expand_twoval_binop(sdivmod_optab, op0, op1, quotient, remainder, 0)) {
    rtx label = gen_label_rtx();
    // Truncation differs from floor when the remainder is nonzero and the operands have opposite
    // signs, which shows as a negative XOR. -7 / 2 gives -3 and -1, corrected to -4 and 1.
    compare_and_jump(remainder, const0_rtx, EQ, cm, 0, label);
    rtx tem = expand_binop(cm, xor_optab, op0, op1, nullptr, 0, method_widen_or_libcall);
    compare_and_jump(tem, const0_rtx, GE, cm, 0, label);
    expand_dec(quotient, const1_rtx);
    expand_inc(remainder, op1);
    emit_label(label);
    s->result = gen_lowpart(s->mode, s->rem_flag ? remainder : quotient);
    return true;
  }
  // Without a pattern for both values, the dividend is moved one step toward zero before dividing
  // when the signs differ, and the quotient is then lowered by 1. For -7 / 2: -6 / 2 = -3, then
  // -4. With equal signs or a zero dividend, the plain division is already the floor.
  rtx l1 = gen_label_rtx(), l2 = gen_label_rtx(), l3 = gen_label_rtx();
  rtx l4 = gen_label_rtx(), l5 = gen_label_rtx();
  // The paths below change a, while op0 has to keep its value for the remainder.
  rtx a = copy_to_mode_reg(cm, op0);
  compare_and_jump(op1, const0_rtx, LT, cm, 0, l2);
  compare_and_jump(a, const0_rtx, LT, cm, 0, l1);
  divide_into(quotient, cm, a, op1, 0);
  jump_to(l5);
  emit_label(l1);
  expand_inc(a, const1_rtx);
  jump_to(l4);
  emit_label(l2);
  compare_and_jump(a, const0_rtx, GT, cm, 0, l3);
  divide_into(quotient, cm, a, op1, 0);
  jump_to(l5);
  emit_label(l3);
  expand_dec(a, const1_rtx);
  emit_label(l4);
  divide_into(quotient, cm, a, op1, 0);
  expand_dec(quotient, const1_rtx);
  emit_label(l5);
  // These paths set no remainder, so expand_divmod computes it as op0 - quotient * op1.
  s->remainder = nullptr;
  return false;
}

// Ceiling division: by a power of two with a store-flag, else a truncating
// divide corrected by branches. True when the result is final.
bool divide_ceil(divmod_state *s) {
  machine_mode cm = s->cm;
  rtx op0 = s->op0, op1 = s->op1;
  int unsignedp = s->unsignedp;
  int32_t d = s->d;
  if (s->const_ok && pow2_p(static_cast<uint32_t>(d)) && (unsignedp || d > 0)) {
    int k = exact_log2_wide(static_cast<uint32_t>(d));
    // The shift rounds down and t3 adds 1 when any bit was shifted out: 7 / 4 gives 1 + 1 = 2, and
    // -7 / 4 gives -2 + 1 = -1.
    rtx t1 = shift_right(cm, op0, k, s->tquotient, unsignedp);
    rtx t2 = expand_binop(cm, and_optab, op0,
                          gen_const_int(static_cast<host_wide_int>(static_cast<uint32_t>(d) - 1)),
                          nullptr, 1, method_widen_or_libcall);
    rtx t3 = emit_store_flag(gen_reg_rtx(cm), NE, t2, const0_rtx, cm, 1, 1);
    if (t3) {
      s->quotient = force_operand(gen_rtx(PLUS, cm, t1, t3), s->tquotient);
    } else {
      // Where no store-flag insn can be made, a branch around an increment adds the same 1.
      rtx label = gen_label_rtx();
      compare_and_jump(t2, const0_rtx, EQ, cm, 0, label);
      expand_inc(t1, const1_rtx);
      emit_label(label);
      s->quotient = t1;
    }
    return false;
  }
  correction_registers(s);
  rtx quotient = s->quotient, remainder = s->remainder;
  if (expand_twoval_binop(unsignedp ? udivmod_optab : sdivmod_optab, op0, op1, quotient, remainder,
                          unsignedp)) {
    rtx label = gen_label_rtx();
    compare_and_jump(remainder, const0_rtx, EQ, cm, unsignedp, label);
    // For signed operands, truncation has already rounded up when the signs differ, so the
    // correction is skipped. With equal signs, 7 / 2 goes from 3 and 1 to 4 and -1.
    if (!unsignedp) {
      rtx tem = expand_binop(cm, xor_optab, op0, op1, nullptr, 0, method_widen_or_libcall);
      compare_and_jump(tem, const0_rtx, LT, cm, 0, label);
    }
    expand_inc(quotient, const1_rtx);
    expand_dec(remainder, op1);
    emit_label(label);
    s->result = gen_lowpart(s->mode, s->rem_flag ? remainder : quotient);
    return true;
  }
  rtx a = copy_to_mode_reg(cm, op0);
  if (unsignedp) {
    rtx l1 = gen_label_rtx(), l2 = gen_label_rtx();
    // Zero is handled apart because a - 1 would wrap around. For the rest (a - 1) / op1 + 1 is the
    // ceiling: 7 / 2 gives 3 + 1, and 8 / 2 also gives 3 + 1.
    compare_and_jump(a, const0_rtx, NE, cm, 1, l1);
    emit_move_insn(quotient, const0_rtx);
    jump_to(l2);
    emit_label(l1);
    expand_dec(a, const1_rtx);
    divide_into(quotient, cm, a, op1, 1);
    expand_inc(quotient, const1_rtx);
    emit_label(l2);
  } else {
    // The mirror of the floor case: here equal signs need the step toward zero and then 1 added.
    // For -7 / -2: -6 / -2 = 3, then 4.
    rtx l1 = gen_label_rtx(), l2 = gen_label_rtx(), l3 = gen_label_rtx();
    rtx l4 = gen_label_rtx(), l5 = gen_label_rtx();
    compare_and_jump(op1, const0_rtx, LT, cm, 0, l2);
    compare_and_jump(a, const0_rtx, GT, cm, 0, l1);
    divide_into(quotient, cm, a, op1, 0);
    jump_to(l5);
    emit_label(l1);
    expand_dec(a, const1_rtx);
    jump_to(l4);
    emit_label(l2);
    compare_and_jump(a, const0_rtx, LT, cm, 0, l3);
    divide_into(quotient, cm, a, op1, 0);
    jump_to(l5);
    emit_label(l3);
    expand_inc(a, const1_rtx);
    emit_label(l4);
    divide_into(quotient, cm, a, op1, 0);
    expand_inc(quotient, const1_rtx);
    emit_label(l5);
  }
  s->remainder = nullptr;
  return false;
}

// An exact division by a constant: a multiplication by the inverse of its
// odd part and a shift.
void divide_exact(divmod_state *s) {
  // With no quotient set, the caller falls back to an ordinary division.
  if (!s->const_ok)
    return;
  machine_mode cm = s->cm;
  int32_t d = s->d;
  int unsignedp = s->unsignedp;
  // d & -d isolates the lowest set bit, so k counts the trailing zeros and d >> k is odd, as
  // invert_mod2n requires.
  int k = exact_log2_wide(static_cast<uint32_t>(d) & (0u - static_cast<uint32_t>(d)));
  uint32_t ml = invert_mod2n(static_cast<uint32_t>(d >> k), s->size);
  // This holds because the dividend is a multiple of d: multiplying by the inverse modulo 2^size
  // then divides without a remainder. For 84 / 12, k is 2, the product with the inverse of 3 is
  // 28, and 28 >> 2 = 7.
  rtx t1 =
      expand_mult(cm, s->op0, gen_const_int(static_cast<host_wide_int>(ml)), nullptr, unsignedp);
  s->quotient = shift_right(cm, t1, k, s->tquotient, unsignedp);
  note_quotient(s->last, s->quotient, unsignedp ? UDIV : DIV, cm, s->op0, s->op1);
}

// Rounding division: the truncating quotient and remainder, corrected when
// the remainder is at least half the divisor.
rtx divide_round(divmod_state *s) {
  machine_mode cm = s->cm;
  rtx op0 = s->op0, op1 = s->op1;
  int unsignedp = s->unsignedp;
  // The correction changes both values whichever one is wanted, so both get new registers.
  rtx quotient = s->quotient = gen_reg_rtx(cm);
  rtx remainder = s->remainder = gen_reg_rtx(cm);
  rtx label = gen_label_rtx();
  if (!expand_twoval_binop(unsignedp ? udivmod_optab : sdivmod_optab, op0, op1, quotient, remainder,
                           unsignedp)) {
    divide_into(quotient, cm, op0, op1, unsignedp);
    rtx tem = expand_mult(cm, quotient, op1, nullptr, unsignedp);
    tem = expand_binop(cm, sub_optab, op0, tem, remainder, 0, method_widen_or_libcall);
    // The code after this adjusts the remainder in its register on one path only, so the value has
    // to be there before the branch.
    if (tem != remainder)
      emit_move_insn(remainder, tem);
  }
  if (unsignedp) {
    // Comparing with (op1 - 1) / 2 avoids doubling the remainder, which could overflow. For op1 =
    // 5 the limit is 2 and a remainder of 3 rounds up; for 4 it is 1, so the tie at 2 rounds up
    // too.
    rtx half = shift_right(cm, force_operand(plus_constant_wide(op1, -1), nullptr), 1, nullptr, 1);
    compare_and_jump(remainder, half, LEU, cm, 1, label);
    expand_inc(quotient, const1_rtx);
    expand_dec(remainder, op1);
  } else {
    rtx abs_rem = expand_abs(cm, remainder, nullptr, 0, 0);
    rtx abs_op1 = expand_abs(cm, op1, nullptr, 0, 0);
    rtx twice = shift_left(cm, abs_rem, 1, nullptr);
    // The compare is unsigned because the doubled remainder can reach the sign bit, as can the
    // magnitude of the most negative divisor.
    compare_and_jump(twice, abs_op1, LTU, cm, 1, label);
    rtx tem = expand_binop(cm, xor_optab, op0, op1, nullptr, 0, method_widen_or_libcall);
    // mask is -1 when the signs differ, else 0, and (v ^ mask) - mask negates v under a mask of
    // -1. The quotient thus moves by 1 away from zero and the remainder by op1 or -op1. For -7 /
    // 4, -1 and -3 become -2 and 1.
    rtx mask = shift_right(cm, tem, s->size - 1, nullptr, 0);
    tem = expand_binop(cm, xor_optab, mask, const1_rtx, nullptr, 0, method_widen_or_libcall);
    tem = expand_binop(cm, sub_optab, tem, mask, nullptr, 0, method_widen_or_libcall);
    expand_inc(quotient, tem);
    tem = expand_binop(cm, xor_optab, mask, op1, nullptr, 0, method_widen_or_libcall);
    tem = expand_binop(cm, sub_optab, tem, mask, nullptr, 0, method_widen_or_libcall);
    expand_dec(remainder, tem);
  }
  emit_label(label);
  return gen_lowpart(s->mode, s->rem_flag ? remainder : quotient);
}

// Without a quotient yet: the divide or modulus patterns, the two-value
// patterns, or the library. True when the remainder is final.
bool divide_generically(divmod_state *s) {
  machine_mode cm = s->cm;
  rtx op0 = s->op0, op1 = s->op1, target = s->target;
  int unsignedp = s->unsignedp;
  if (s->rem_flag) {
    // A wanted remainder is tried directly first, by a modulus pattern and then by the two-value
    // pattern with its quotient discarded, which saves multiplying back.
    s->remainder = sign_expand_binop(cm, umod_optab, smod_optab, op0, op1, target, unsignedp,
                                     method_allow_widen);
    if (!s->remainder) {
      s->remainder = gen_reg_rtx(cm);
      if (!expand_twoval_binop(unsignedp ? udivmod_optab : sdivmod_optab, op0, op1, nullptr,
                               s->remainder, unsignedp))
        s->remainder = nullptr;
    }
    if (s->remainder) {
      s->result = gen_lowpart(s->mode, s->remainder);
      return true;
    }
  }
  // The target is kept for the remainder when that is wanted. method_allow_widen leaves out the
  // library, so the two-value pattern still gets its chance before a call.
  s->quotient = sign_expand_binop(cm, udiv_optab, sdiv_optab, op0, op1,
                                  s->rem_flag ? nullptr : target, unsignedp, method_allow_widen);
  if (!s->quotient) {
    s->quotient = gen_reg_rtx(cm);
    if (!expand_twoval_binop(unsignedp ? udivmod_optab : sdivmod_optab, op0, op1, s->quotient,
                             nullptr, unsignedp)) {
      s->quotient = nullptr;
      // For a remainder the quotient stays null here, so expand_divmod makes one library call for
      // the remainder instead of a call, a multiply and a subtraction.
      if (!s->rem_flag)
        s->quotient = sign_expand_binop(cm, udiv_optab, sdiv_optab, op0, op1, target, unsignedp,
                                        method_widen_or_libcall);
    }
  }
  return false;
}

} // namespace

rtx expand_divmod(int rem_flag, tree_code code, machine_mode mode, rtx op0, rtx op1, rtx target,
                  int unsignedp) {
  bool op1_is_constant = get_code(op1) == CONST_INT;
  uint32_t d_bits = op1_is_constant ? static_cast<uint32_t>(intval(op1)) : 0;
  uint32_t neg_d_bits = 0u - d_bits;
  // Negative powers of two count as well: for -8 the negated bits are 8. Zero also passes the
  // test; the result is used for choosing the mode alone.
  bool op1_is_pow2 =
      op1_is_constant && ((d_bits & (d_bits - 1)) == 0 || (neg_d_bits & (neg_d_bits - 1)) == 0);

  // Dividing by 1 is exact in every rounding direction, so this returns before anything is
  // emitted.
  if (op1_is_constant && intval(op1) == 1)
    return rem_flag ? const0_rtx : op0;

  // A target that could be clobbered before the operands are read, or that
  // holds a function value, is not used.
  if (target && get_code(target) == REG && reg_function_value(target))
    target = nullptr;
  if (target && (rem_flag || op1_is_constant) &&
      (reg_mentioned_p(target, op0) || (get_code(op0) == MEM && get_code(target) == MEM)))
    target = nullptr;
  if (target && (reg_mentioned_p(target, op1) || (get_code(op1) == MEM && get_code(target) == MEM)))
    target = nullptr;

  // The mode the division is computed in, and the operands in it.
  machine_mode cm = division_compute_mode(mode, op1_is_pow2, unsignedp);
  divmod_state s{};
  s.rem_flag = rem_flag;
  s.mode = mode;
  s.cm = cm;
  s.target = target;
  s.unsignedp = unsignedp;
  s.tquotient = target && get_mode(target) == cm ? target : gen_reg_rtx(cm);
  s.size = get_mode_bitsize(cm);
  // A remainder made from a quotient also costs a multiply and a subtraction, so the sequence for
  // the quotient gets that much less to spend.
  s.max_cost = div_cost[cm] - (rem_flag ? mul_cost[cm] + add_cost : 0);

  if (cm != mode) {
    op0 = convert_modes(cm, mode, op0, unsignedp);
    op1 = convert_modes(cm, mode, op1, unsignedp);
  }
  // A volatile location is to be read once, but the expansions below mention their operands
  // several times.
  if (get_code(op0) == MEM && mem_volatile(op0))
    op0 = force_reg(cm, op0);
  if (get_code(op1) == MEM && mem_volatile(op1))
    op1 = force_reg(cm, op1);
  if (rem_flag || op1_is_constant)
    op0 = force_reg(cm, op0);
  s.op0 = op0;
  s.op1 = op1;
  // Taken after the conversions and loads above, so that fail_division does not delete the insns
  // that set up the operands.
  s.last = get_last_insn();

  // Unsigned values have no negative quotients, so floor and truncation agree and the cheaper
  // truncating code serves both.
  if (unsignedp) {
    if (code == floor_div_expr)
      code = trunc_div_expr;
    if (code == floor_mod_expr)
      code = trunc_mod_expr;
  }

  int size = s.size;
  s.const_ok = op1_is_constant && size <= 32;
  s.d = op1_is_constant ? static_cast<int32_t>(intval(op1)) : 0;
  // Negating in unsigned arithmetic avoids overflow for the most negative d.
  s.abs_d = s.d >= 0 ? static_cast<uint32_t>(s.d) : 0u - static_cast<uint32_t>(s.d);
  s.sign_bit = size <= 32 && size > 0 ? 1u << (size - 1) : 0;

  // The rounding direction's own expansions.
  if (op1 != const0_rtx) {
    // A constant zero divisor skips this switch, as no reciprocal exists for it, and is left to
    // the divide patterns or the library. A case that ends in break may leave the quotient null,
    // which leads there too.
    switch (code) {
    case trunc_div_expr:
    case trunc_mod_expr:
      if (!s.const_ok)
        break;
      if (unsignedp) {
        if (divide_trunc_unsigned(&s))
          return s.result;
        break;
      }
      divide_trunc_signed(&s);
      break;
    case floor_div_expr:
    case floor_mod_expr:
      if (divide_floor(&s))
        return s.result;
      break;
    case ceil_div_expr:
    case ceil_mod_expr:
      if (divide_ceil(&s))
        return s.result;
      break;
    case exact_div_expr:
      divide_exact(&s);
      break;
    case round_div_expr:
    case round_mod_expr:
      return divide_round(&s);
    default:
      internal_error("expand_divmod: unhandled tree code");
    }
  }

  // The divide patterns or the library.
  if (!s.quotient && divide_generically(&s))
    return s.result;

  // A remainder from the quotient, or computed on its own.
  op0 = s.op0;
  // Read again from the state because divide_trunc_signed may have made the divisor positive.
  op1 = s.op1;
  rtx quotient = s.quotient, remainder = s.remainder;
  if (rem_flag) {
    if (quotient) {
      // The remainder takes the quotient's rounding direction: a floor quotient of -4 for -7 / 2
      // gives -7 - (-8) = 1.
      rtx product = expand_mult(cm, quotient, op1, nullptr, unsignedp);
      remainder =
          expand_binop(cm, sub_optab, op0, product, target, unsignedp, method_widen_or_libcall);
    } else {
      remainder = sign_expand_binop(cm, umod_optab, smod_optab, op0, op1, target, unsignedp,
                                    method_widen_or_libcall);
    }
  }
  return gen_lowpart(mode, rem_flag ? remainder : quotient);
}
