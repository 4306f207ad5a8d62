// Multiplication: by a constant, a search over sequences of shifts,
// additions and subtractions bounded by the measured costs, emitted when it
// is cheaper than the multiply instruction; otherwise the multiply through
// the operation tables.

#include <algorithm>
#include <cstdlib>

#include "base/services.h"
#include "expand/stmt.h"
#include "expr/expmed-costs.h"
#include "expr/expr.h"
#include "expr/optabs-internal.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "target/target-facts.h"
#include "tree/tree.h"

using namespace expmed_costs;

namespace {

// The steps of a sequence work on an accumulator A and the multiplicand x.
enum mult_step : int32_t {
  mult_step_zero = 0,                // A = 0 (first step only)
  mult_step_operand = 1,             // A = x (first step only)
  mult_step_shift = 2,               // A = A << m
  mult_step_add_shifted_operand = 3, // A = A + (x << m)
  mult_step_sub_shifted_operand = 4, // A = A - (x << m)
  mult_step_add_shifted_accum = 5,   // A = A + (A << m)
  mult_step_shifted_accum_minus = 6, // A = (A << m) - A
  mult_step_shift_add_operand = 7,   // A = (A << m) + x
  mult_step_shift_sub_operand = 8,   // A = (A << m) - x
};

constexpr int max_mult_steps = 64;

struct mult_sequence {
  int16_t cost;
  int16_t step_count;
  mult_step step_kind[max_mult_steps];
  int8_t step_shift[max_mult_steps];
};

int trailing_zeros(uint32_t x) {
  return exact_log2_wide(x & (0u - x));
}

// Fills out with the cheapest sequence found for t whose cost is below
// cost_limit; on failure out->cost is cost_limit.
void synth_mult(mult_sequence *out, uint32_t t, int cost_limit) {
  out->cost = static_cast<int16_t>(cost_limit);
  if (cost_limit <= 0)
    return;
  if (t == 1) {
    out->step_count = 1;
    out->cost = 0;
    out->step_kind[0] = mult_step_operand;
    out->step_shift[0] = 0;
    return;
  }
  if (t == 0) {
    if (zero_cost < cost_limit) {
      out->step_count = 1;
      out->cost = static_cast<int16_t>(zero_cost);
      out->step_kind[0] = mult_step_zero;
      out->step_shift[0] = 0;
    }
    return;
  }

  mult_sequence first, second;
  mult_sequence *best = &first;
  mult_sequence *candidate = &second;
  best->step_count = 0;

  // Searches the remaining multiplier with what the step leaves of the
  // budget; keeps the result when it is strictly cheaper than the best.
  auto attempt = [&](uint32_t remaining, int step_cost, mult_step kind, int m) {
    synth_mult(candidate, remaining, cost_limit - step_cost);
    int total = step_cost + candidate->cost;
    if (total >= cost_limit)
      return;
    mult_sequence *x = candidate;
    candidate = best;
    best = x;
    if (best->step_count < max_mult_steps) {
      best->step_kind[best->step_count] = kind;
      best->step_shift[best->step_count] = static_cast<int8_t>(m);
    }
    cost_limit = total;
  };

  if ((t & 1) == 0) {
    int m = trailing_zeros(t);
    attempt(t >> m, shift_cost[m], mult_step_shift, m);
  } else {
    uint32_t w = 1;
    while (w & t)
      w <<= 1;
    if (w > 2 && t != 3)
      attempt(t + 1, add_cost, mult_step_sub_shifted_operand, 0);
    else
      attempt(t - 1, add_cost, mult_step_add_shifted_operand, 0);
  }

  for (int m = floor_log2_wide(t - 1); m >= 2; m--) {
    uint32_t d = (1u << m) + 1;
    if (t % d == 0 && t > d) {
      attempt(t / d, std::min(shiftadd_cost[m], add_cost + shift_cost[m]),
              mult_step_add_shifted_accum, m);
      break;
    }
    d = (1u << m) - 1;
    if (t % d == 0 && t > d) {
      attempt(t / d, std::min(shiftsub_cost[m], add_cost + shift_cost[m]),
              mult_step_shifted_accum_minus, m);
      break;
    }
  }

  if (t & 1) {
    int m = trailing_zeros(t - 1);
    if (m >= 0)
      attempt((t - 1) >> m, shiftadd_cost[m], mult_step_shift_add_operand, m);
    if (t + 1 != 0) {
      m = trailing_zeros(t + 1);
      attempt((t + 1) >> m, shiftsub_cost[m], mult_step_shift_sub_operand, m);
    }
  }

  if (cost_limit >= out->cost || best->step_count >= max_mult_steps)
    return;
  out->step_count = static_cast<int16_t>(best->step_count + 1);
  out->cost = static_cast<int16_t>(cost_limit);
  for (int i = 0; i < out->step_count; i++) {
    out->step_kind[i] = best->step_kind[i];
    out->step_shift[i] = best->step_shift[i];
  }
}

enum mult_variant { basic_variant, negate_variant, add_variant };

rtx shift_left(machine_mode mode, rtx x, int m, rtx target) {
  return expand_shift(alshift_expr, mode, x, build_int_2_wide(static_cast<uint32_t>(m), 0), target,
                      0);
}

// The multiplier a sequence computes after step COUNT - 1, in 64 bits: the
// search works modulo 2^32, and a wider mode keeps the bits a step carries
// out of the low word.
uint64_t sequence_multiplier(const mult_sequence &seq, int count) {
  uint64_t so_far = seq.step_kind[0] == mult_step_zero ? 0 : 1;
  for (int i = 1; i < count; i++) {
    int m = seq.step_shift[i];
    switch (seq.step_kind[i]) {
    case mult_step_shift:
      so_far <<= m;
      break;
    case mult_step_add_shifted_operand:
      so_far += uint64_t{1} << m;
      break;
    case mult_step_sub_shifted_operand:
      so_far -= uint64_t{1} << m;
      break;
    case mult_step_add_shifted_accum:
      so_far += so_far << m;
      break;
    case mult_step_shifted_accum_minus:
      so_far = (so_far << m) - so_far;
      break;
    case mult_step_shift_add_operand:
      so_far = (so_far << m) + 1;
      break;
    case mult_step_shift_sub_operand:
      so_far = (so_far << m) - 1;
      break;
    default:
      internal_error("sequence_multiplier: unhandled seq.step_kind[i]");
    }
  }
  return so_far;
}

// The constant MULTIPLIER as an operand of MODE: in a mode wider than a word
// a value of 2^31 or more needs a double-word constant, since a const_int
// stands for its sign extension.
rtx multiplier_constant(machine_mode mode, uint64_t multiplier) {
  if (get_mode_bitsize(mode) <= 32)
    return gen_const_int(static_cast<host_wide_int>(static_cast<uint32_t>(multiplier)));
  return immed_double_const(static_cast<host_wide_int>(static_cast<uint32_t>(multiplier)),
                            static_cast<host_wide_int>(static_cast<uint32_t>(multiplier >> 32)),
                            mode);
}

// Emits the sequence for x times the constant val.
rtx emit_mult_sequence(machine_mode mode, rtx op0, const mult_sequence &seq, mult_variant variant,
                       uint32_t val, rtx target) {
  op0 = protect_from_queue(op0, 0);
  // Reading memory once is cheaper, and right for volatile memory.
  if (get_code(op0) == MEM)
    op0 = force_reg(mode, op0);

  rtx accum;
  uint32_t so_far;
  if (seq.step_kind[0] == mult_step_zero) {
    accum = copy_to_mode_reg(mode, const0_rtx);
    so_far = 0;
  } else if (seq.step_kind[0] == mult_step_operand) {
    accum = copy_to_mode_reg(mode, op0);
    so_far = 1;
  } else {
    internal_error("emit_mult_sequence: unhandled seq.step_kind[0]");
  }

  for (int i = 1; i < seq.step_count; i++) {
    int m = seq.step_shift[i];
    bool preserve = preserve_subexpressions_p();
    rtx shift_subtarget = preserve ? nullptr : accum;
    rtx add_target = i == seq.step_count - 1 && target && variant != add_variant ? target : nullptr;
    rtx accum_target = preserve ? nullptr : accum;
    rtx sum_target = add_target ? add_target : accum_target;
    rtx tem;
    switch (seq.step_kind[i]) {
    case mult_step_shift:
      accum = shift_left(mode, accum, m, nullptr);
      so_far <<= m;
      break;
    case mult_step_add_shifted_operand:
      tem = shift_left(mode, op0, m, nullptr);
      accum = force_operand(gen_rtx(PLUS, mode, accum, tem), sum_target);
      so_far += 1u << m;
      break;
    case mult_step_sub_shifted_operand:
      tem = shift_left(mode, op0, m, nullptr);
      accum = force_operand(gen_rtx(MINUS, mode, accum, tem), sum_target);
      so_far -= 1u << m;
      break;
    case mult_step_add_shifted_accum:
      tem = shift_left(mode, accum, m, nullptr);
      accum = force_operand(gen_rtx(PLUS, mode, accum, tem), sum_target);
      so_far += so_far << m;
      break;
    case mult_step_shifted_accum_minus:
      tem = shift_left(mode, accum, m, nullptr);
      accum = force_operand(gen_rtx(MINUS, mode, tem, accum), add_target ? add_target
                                                              : preserve ? nullptr
                                                                         : tem);
      so_far = (so_far << m) - so_far;
      break;
    case mult_step_shift_add_operand:
      accum = shift_left(mode, accum, m, shift_subtarget);
      accum = force_operand(gen_rtx(PLUS, mode, accum, op0), sum_target);
      so_far = (so_far << m) + 1;
      break;
    case mult_step_shift_sub_operand:
      accum = shift_left(mode, accum, m, shift_subtarget);
      accum = force_operand(gen_rtx(MINUS, mode, accum, op0), sum_target);
      so_far = (so_far << m) - 1;
      break;
    default:
      internal_error("emit_mult_sequence: unhandled seq.step_kind[i]");
    }
    // The partial product, for later passes to recognise the sequence.
    optabs_detail::add_note(
        get_last_insn(), REG_EQUAL,
        gen_rtx(MULT, mode, op0, multiplier_constant(mode, sequence_multiplier(seq, i + 1))));
  }

  if (variant == negate_variant) {
    so_far = 0u - so_far;
    accum = expand_unop(mode, neg_optab, accum, target, 0);
  } else if (variant == add_variant) {
    so_far += 1;
    accum = force_operand(gen_rtx(PLUS, mode, accum, op0), target);
  }
  if (so_far != val)
    internal_error("emit_mult_sequence: so_far is not val");
  return accum;
}

} // namespace

rtx expand_mult(machine_mode mode, rtx op0, rtx op1, rtx target, int unsignedp) {
  rtx const_op1 = op1;
  // A double-word integer constant with a zero high word is a plain
  // constant for the search.
  if (get_code(op1) == CONST_DOUBLE && get_mode_class(get_mode(op1)) == int_class &&
      const_double_high(op1) == 0 && units_per_word() == 4)
    const_op1 = gen_const_int(const_double_low(op1));
  // A negative constant stands for a value with all high bits set, which a
  // 32-bit multiplier cannot express in a wider mode.
  if (get_code(const_op1) == CONST_INT && intval(const_op1) < 0 && get_mode_bitsize(mode) > 32)
    const_op1 = nullptr;

  if (const_op1 && get_code(const_op1) == CONST_INT) {
    uint32_t val = static_cast<uint32_t>(intval(const_op1));
    int mult_cost = std::min(rtx_cost(gen_rtx(MULT, mode, op0, op1), SET), 12 * add_cost);
    mult_sequence seq, alt;
    mult_variant variant = basic_variant;

    synth_mult(&seq, val, mult_cost);
    if (get_mode_bitsize(mode) <= 32) {
      synth_mult(&alt, 0u - val, std::min<int>(seq.cost, mult_cost) - negate_cost);
      if (alt.cost + negate_cost < seq.cost) {
        seq = alt;
        variant = negate_variant;
      }
    }
    synth_mult(&alt, val - 1, std::min<int>(seq.cost, mult_cost) - add_cost);
    if (alt.cost + add_cost < seq.cost) {
      seq = alt;
      variant = add_variant;
    }
    // In a wider mode the sequence must also be right in the high word.
    if (seq.cost < mult_cost &&
        (get_mode_bitsize(mode) <= 32 ||
         sequence_multiplier(seq, seq.step_count) + (variant == add_variant ? 1 : 0) == val))
      return emit_mult_sequence(mode, op0, seq, variant, val, target);
  }

  rtx product =
      expand_binop(mode, smul_optab, op0, op1, target, unsignedp, method_widen_or_libcall);
  if (!product)
    internal_error("expand_mult: product is null");
  return product;
}
