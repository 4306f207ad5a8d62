// Algebraic simplification of RTL expressions.
//
// The host word is 32 bits: a single-word integer constant is a const_int, a
// wider one a VOIDmode const_double of two words.  Every single-word fold is
// computed in unsigned 32-bit arithmetic (so it wraps instead of overflowing)
// and its result is brought to the width of its mode by fit_to_width.
// Floating constants are folded by the software arithmetic of real.h under a
// recovery point of the float-trap handler stack.

#include "rtl/simplify-rtx.h"

#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "base/flags.h"
#include "base/services.h"
#include "real/real.h"
#include "tree/tree.h"

tree_code rtx_to_tree_code(rtx_code code) {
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

namespace {

// ---- Modes and constants ---------------------------------------------------

int mode_width(machine_mode mode) {
  return get_mode_bitsize(mode);
}

bool float_mode_p(machine_mode mode) {
  auto c = get_mode_class(mode);
  return c == float_class || c == complex_float_class;
}

bool integral_mode_p(machine_mode mode) {
  auto c = get_mode_class(mode);
  return c == int_class || c == partial_int_class || c == complex_int_class;
}

rtx mode_zero(machine_mode mode) {
  return const_tiny_rtx[0][mode];
}
rtx mode_one(machine_mode mode) {
  return const_tiny_rtx[1][mode];
}

uint32_t low_bits_mask(int width) {
  return width >= 32 ? 0xffffffffu : (1u << width) - 1;
}

// The width truncation rule: a value of a mode narrower than the host word
// keeps its sign extension when its bits from width - 1 upward are all ones,
// and is masked to the width otherwise.
host_wide_int fit_to_width(uint32_t value, int width) {
  if (width > 0 && width < 32) {
    uint32_t upper = ~0u << (width - 1);
    if ((value & upper) != upper)
      value &= low_bits_mask(width);
  }
  return static_cast<host_wide_int>(value);
}

// The value of the low width bits of value, sign-extended from bit width - 1.
uint32_t sign_extend_from(uint32_t value, int width) {
  if (width > 0 && width < 32) {
    value &= low_bits_mask(width);
    if (value & (1u << (width - 1)))
      value |= ~0u << width;
  }
  return value;
}

// The two words of a VOIDmode integer constant; a const_int is sign-extended.
void integer_words(rtx x, uint32_t *low, host_wide_int *high) {
  if (get_code(x) == CONST_INT) {
    *low = static_cast<uint32_t>(intval(x));
    *high = intval(x) < 0 ? -1 : 0;
  } else {
    *low = static_cast<uint32_t>(const_double_low(x));
    *high = const_double_high(x);
  }
}

bool int_constant_p(rtx x) {
  return get_code(x) == CONST_INT || get_code(x) == CONST_DOUBLE;
}

int lowest_set_bit(uint32_t x) {
  return __builtin_ctz(x);
}

// Runs fold under a fresh recovery point of the float-trap handler stack.
// Gives false when a trap returned to the recovery point; the point is
// removed again on both paths.
template <typename Fold> bool run_float_fold(Fold fold) {
  jmp_buf handler;
  if (setjmp(handler)) {
    set_float_handler(nullptr);
    return false;
  }
  set_float_handler(handler);
  fold();
  set_float_handler(nullptr);
  return true;
}

// ---- Unary operations --------------------------------------------------------

// (code:mode a) for a const_int a in a mode of 1 to 32 bits.
rtx fold_unary_int(rtx_code code, int width, uint32_t a, machine_mode op_mode, machine_mode mode) {
  uint32_t val;
  switch (code) {
  case NOT:
    val = ~a;
    break;
  case NEG:
    val = 0u - a;
    break;
  case ABS:
    val = static_cast<int32_t>(a) >= 0 ? a : 0u - a;
    break;
  case FFS: {
    uint32_t m = a & low_bits_mask(width);
    val = m == 0 ? 0 : static_cast<uint32_t>(lowest_set_bit(m) + 1);
    break;
  }
  case TRUNCATE:
    val = a;
    break;
  case ZERO_EXTEND:
  case SIGN_EXTEND: {
    if (op_mode == VOIDmode)
      op_mode = mode;
    int op_width = mode_width(op_mode);
    if (op_width == 32) {
      // A real extension from a full word would need to know which one.
      if (width != op_width)
        internal_error("fold_unary_int: width is not op_width");
      val = a;
    } else if (op_width < 32) {
      val = a & low_bits_mask(op_width);
      if (code == SIGN_EXTEND && op_width > 0 && (val & (1u << (op_width - 1))))
        val -= 1u << op_width;
    } else {
      return nullptr;
    }
    break;
  }
  case SQRT:
    return nullptr;
  default:
    internal_error("fold_unary_int: unhandled rtx code");
  }
  return gen_const_int(fit_to_width(val, width));
}

// (code:mode x) for a VOIDmode integer constant in a mode of at most 64 bits.
rtx fold_unary_double(rtx_code code, machine_mode mode, rtx op, machine_mode op_mode) {
  uint32_t l1;
  host_wide_int h1;
  integer_words(op, &l1, &h1);
  uint32_t lv;
  host_wide_int hv;
  switch (code) {
  case NOT:
    lv = ~l1;
    hv = ~h1;
    break;
  case NEG:
    neg_double(l1, h1, &lv, &hv);
    break;
  case ABS:
    if (h1 < 0)
      neg_double(l1, h1, &lv, &hv);
    else
      lv = l1, hv = h1;
    break;
  case FFS:
    hv = 0;
    if (l1 != 0)
      lv = static_cast<uint32_t>(lowest_set_bit(l1) + 1);
    else if (h1 != 0)
      lv = static_cast<uint32_t>(lowest_set_bit(static_cast<uint32_t>(h1)) + 33);
    else
      lv = 0;
    break;
  case TRUNCATE:
    lv = l1, hv = h1;
    break;
  case ZERO_EXTEND:
  case SIGN_EXTEND: {
    int op_width = mode_width(op_mode);
    if (op_mode == VOIDmode || op_width > 32)
      return nullptr;
    lv = l1 & get_mode_mask(op_mode);
    if (code == SIGN_EXTEND && op_width < 32 && op_width > 0 && (lv & (1u << (op_width - 1))))
      lv -= 1u << op_width;
    hv = code == SIGN_EXTEND && static_cast<int32_t>(lv) < 0 ? -1 : 0;
    break;
  }
  default:
    return nullptr;
  }
  return immed_double_const(static_cast<host_wide_int>(lv), hv, mode);
}

// (code:mode d) for a floating constant giving a floating result.
rtx fold_unary_float(rtx_code code, machine_mode mode, rtx op) {
  if (code == SQRT)
    return nullptr;
  real_value d = const_double_real_value(op);
  real_value value;
  bool done = run_float_fold([&] {
    switch (code) {
    case NEG:
      value = ereal_negate(d);
      break;
    case ABS:
      value = target_negative(d) ? ereal_negate(d) : d;
      break;
    case FLOAT_TRUNCATE:
      value = real_value_truncate(mode, d);
      break;
    case FLOAT_EXTEND:
      value = d;
      break;
    case FIX:
      value = etrunci(d);
      break;
    case UNSIGNED_FIX:
      value = etruncui(d);
      break;
    default:
      internal_error("fold_unary_float: unhandled rtx code");
    }
  });
  if (!done)
    return nullptr;
  return immed_real_const_1(value, mode);
}

// (code:mode d) for a floating constant giving an integer of 1 to 32 bits.
rtx fold_unary_float_to_int(rtx_code code, int width, rtx op) {
  real_value d = const_double_real_value(op);
  uint32_t val = 0;
  bool done = run_float_fold([&] {
    switch (code) {
    case FIX:
      val = static_cast<uint32_t>(efixi(d));
      break;
    case UNSIGNED_FIX:
      val = efixui(d);
      break;
    default:
      internal_error("fold_unary_float_to_int: unhandled rtx code");
    }
  });
  if (!done)
    return nullptr;
  return gen_const_int(fit_to_width(val, width));
}

// ---- Binary operations on constants --------------------------------------------

rtx fold_binary_float(rtx_code code, machine_mode mode, rtx op0, rtx op1) {
  real_value f0 = const_double_real_value(op0);
  real_value f1 = const_double_real_value(op1);
  real_value value;
  bool done = run_float_fold([&] {
    f0 = real_value_truncate(mode, f0);
    f1 = real_value_truncate(mode, f1);
    earith(&value, rtx_to_tree_code(code), &f0, &f1);
    value = real_value_truncate(mode, value);
  });
  if (!done)
    return nullptr;
  return immed_real_const_1(value, mode);
}

// Signed and unsigned order of two double-word values.
bool double_less_signed(uint32_t l1, host_wide_int h1, uint32_t l2, host_wide_int h2) {
  return h1 < h2 || (h1 == h2 && l1 < l2);
}
bool double_less_unsigned(uint32_t l1, host_wide_int h1, uint32_t l2, host_wide_int h2) {
  uint32_t uh1 = static_cast<uint32_t>(h1), uh2 = static_cast<uint32_t>(h2);
  return uh1 < uh2 || (uh1 == uh2 && l1 < l2);
}

// (code:mode op0 op1) for two integer constants in a 64-bit integer mode.
rtx fold_binary_double(rtx_code code, machine_mode mode, rtx op0, rtx op1) {
  uint32_t l1, l2, lv;
  host_wide_int h1, h2, hv;
  integer_words(op0, &l1, &h1);
  integer_words(op1, &l2, &h2);
  switch (code) {
  case PLUS:
    add_double(l1, h1, l2, h2, &lv, &hv);
    break;
  case MINUS:
    neg_double(l2, h2, &lv, &hv);
    add_double(l1, h1, lv, hv, &lv, &hv);
    break;
  case MULT:
    mul_double(l1, h1, l2, h2, &lv, &hv);
    break;
  case AND:
    lv = l1 & l2, hv = h1 & h2;
    break;
  case IOR:
    lv = l1 | l2, hv = h1 | h2;
    break;
  case XOR:
    lv = l1 ^ l2, hv = h1 ^ h2;
    break;
  case SMIN:
    if (double_less_signed(l1, h1, l2, h2))
      lv = l1, hv = h1;
    else
      lv = l2, hv = h2;
    break;
  case SMAX:
    if (double_less_signed(l2, h2, l1, h1))
      lv = l1, hv = h1;
    else
      lv = l2, hv = h2;
    break;
  case UMIN:
    if (double_less_unsigned(l1, h1, l2, h2))
      lv = l1, hv = h1;
    else
      lv = l2, hv = h2;
    break;
  case UMAX:
    if (double_less_unsigned(l2, h2, l1, h1))
      lv = l1, hv = h1;
    else
      lv = l2, hv = h2;
    break;
  case LSHIFTRT:
  case ASHIFTRT:
  case ASHIFT:
  case ROTATE:
  case ROTATERT: {
    // The target truncates shift counts to the width.
    host_wide_int count = static_cast<host_wide_int>(l2 & 63);
    if (code == LSHIFTRT || code == ASHIFTRT)
      rshift_double(l1, h1, count, 64, &lv, &hv, code == ASHIFTRT);
    else if (code == ASHIFT)
      lshift_double(l1, h1, count, 64, &lv, &hv, 1);
    else if (code == ROTATE)
      lrotate_double(l1, h1, count, 64, &lv, &hv);
    else
      rrotate_double(l1, h1, count, 64, &lv, &hv);
    break;
  }
  default:
    // Division and everything else is left alone.
    return nullptr;
  }
  return immed_double_const(static_cast<host_wide_int>(lv), hv, mode);
}

// (code:mode op0 op1) for two const_ints in a mode of 1 to 32 bits.
rtx fold_binary_int(rtx_code code, int width, rtx op0, rtx op1) {
  uint32_t u0 = static_cast<uint32_t>(intval(op0));
  uint32_t u1 = static_cast<uint32_t>(intval(op1));
  if (width < 32) {
    u0 &= low_bits_mask(width);
    u1 &= low_bits_mask(width);
  }
  int32_t s0 = static_cast<int32_t>(sign_extend_from(u0, width));
  int32_t s1 = static_cast<int32_t>(sign_extend_from(u1, width));
  // A shift count that reads as negative is not folded: the machine does
  // what it wants with it.
  bool negative_count = static_cast<int32_t>(u1) < 0;
  uint32_t count = negative_count ? 0 : u1 % static_cast<uint32_t>(width);
  uint32_t val;
  switch (code) {
  case PLUS:
    val = static_cast<uint32_t>(s0) + static_cast<uint32_t>(s1);
    break;
  case MINUS:
    val = static_cast<uint32_t>(s0) - static_cast<uint32_t>(s1);
    break;
  case MULT:
    val = static_cast<uint32_t>(s0) * static_cast<uint32_t>(s1);
    break;
  case DIV:
  case MOD:
    if (s1 == 0)
      return nullptr;
    // The most negative word divided by -1 does not fit the word (and traps
    // on the host): it is not folded.
    if (s0 == INT32_MIN && s1 == -1)
      return nullptr;
    val = static_cast<uint32_t>(code == DIV ? s0 / s1 : s0 % s1);
    break;
  case UDIV:
  case UMOD:
    if (u1 == 0)
      return nullptr;
    val = code == UDIV ? u0 / u1 : u0 % u1;
    break;
  case AND:
    val = u0 & u1;
    break;
  case IOR:
    val = u0 | u1;
    break;
  case XOR:
    val = u0 ^ u1;
    break;
  case LSHIFTRT:
    if (negative_count)
      return nullptr;
    val = u0 >> count;
    break;
  case ASHIFT:
    if (negative_count)
      return nullptr;
    val = u0 << count;
    break;
  case ASHIFTRT:
    if (negative_count)
      return nullptr;
    val = static_cast<uint32_t>(s0 >> count);
    break;
  case ROTATE:
  case ROTATERT:
    if (negative_count)
      return nullptr;
    if (count == 0)
      val = u0;
    else if (code == ROTATE)
      val = (u0 << count) | (u0 >> (width - count));
    else
      val = (u0 >> count) | (u0 << (width - count));
    break;
  case COMPARE:
    return nullptr;
  case SMIN:
    val = static_cast<uint32_t>(s0 <= s1 ? s0 : s1);
    break;
  case SMAX:
    val = static_cast<uint32_t>(s0 > s1 ? s0 : s1);
    break;
  case UMIN:
    val = u0 <= u1 ? u0 : u1;
    break;
  case UMAX:
    val = u0 > u1 ? u0 : u1;
    break;
  default:
    internal_error("fold_binary_int: unhandled rtx code");
  }
  return gen_const_int(fit_to_width(val, width));
}

// ---- Identities ------------------------------------------------------------------

// A const_int stands for its sign extension: in a mode wider than the host
// word (or in VOIDmode) a negative one is a negative value.
bool wide_mode_width_p(int width) {
  return width == 0 || width > 32;
}

// Is minus the const_int c a const_int of a mode of that width?  Not for the
// most negative word in a wider mode: 2^31 has no const_int there.
bool negatable_p(rtx c, int width) {
  return !(wide_mode_width_p(width) && intval(c) == INT32_MIN);
}

// k when the const_int x is 2^k as a value of a mode of that width, else -1.
int power_of_two_log(rtx x, int width) {
  if (get_code(x) != CONST_INT || (wide_mode_width_p(width) && intval(x) < 0))
    return -1;
  return exact_log2_wide(static_cast<uint32_t>(intval(x)));
}

// Splits a term of a sum into base and coefficient.
struct coefficient_term {
  rtx base;
  uint32_t coeff;
  bool had_mult;
};

coefficient_term split_coefficient(rtx x, int width) {
  if (get_code(x) == NEG)
    return {xexp(x, 0), 0xffffffffu, false};
  if (get_code(x) == MULT && get_code(xexp(x, 1)) == CONST_INT)
    return {xexp(x, 0), static_cast<uint32_t>(intval(xexp(x, 1))), true};
  // 2^31 is no const_int of a wider mode: such a shift stays a term of its own.
  int limit = wide_mode_width_p(width) ? 31 : 32;
  if (get_code(x) == ASHIFT && get_code(xexp(x, 1)) == CONST_INT && intval(xexp(x, 1)) >= 0 &&
      intval(xexp(x, 1)) < limit)
    return {xexp(x, 0), 1u << intval(xexp(x, 1)), false};
  return {x, 1, false};
}

// x * c0 + x * c1 (or minus) as one multiplication, unless that would
// introduce a multiplication where there was none.  Sets *applies when the
// bases are equal and the combined coefficient is a const_int of the mode.
rtx combine_coefficients(rtx_code code, machine_mode mode, rtx op0, rtx op1, bool *applies) {
  int width = mode_width(mode);
  coefficient_term lhs = split_coefficient(op0, width);
  coefficient_term rhs = split_coefficient(op1, width);
  *applies = false;
  if (!rtx_equal_p(lhs.base, rhs.base))
    return nullptr;
  uint32_t coeff = code == PLUS ? lhs.coeff + rhs.coeff : lhs.coeff - rhs.coeff;
  // In a mode wider than the host word the coefficients are signed values
  // and their sum or difference must not wrap.
  if (wide_mode_width_p(width)) {
    int64_t c0 = static_cast<int32_t>(lhs.coeff), c1 = static_cast<int32_t>(rhs.coeff);
    int64_t exact = code == PLUS ? c0 + c1 : c0 - c1;
    if (exact < INT32_MIN || exact > INT32_MAX)
      return nullptr;
  }
  *applies = true;
  rtx tem = cse_gen_binary(MULT, mode, lhs.base, gen_const_int(static_cast<host_wide_int>(coeff)));
  if (get_code(tem) == MULT && !lhs.had_mult && !rhs.had_mult)
    return nullptr;
  return tem;
}

bool plus_or_minus_p(rtx x) {
  return get_code(x) == PLUS || get_code(x) == MINUS;
}

bool pure_p(rtx x) {
  return !side_effects_p(x);
}

// Does the const_int x cover every bit of the mode?
bool all_mode_bits_p(rtx x, machine_mode mode) {
  uint32_t mask = get_mode_mask(mode);
  return get_code(x) == CONST_INT && (static_cast<uint32_t>(intval(x)) & mask) == mask;
}

// ("not" x) against x in either order.
bool complement_pair_p(rtx op0, rtx op1) {
  return (get_code(op0) == NOT && rtx_equal_p(xexp(op0, 0), op1)) ||
         (get_code(op1) == NOT && rtx_equal_p(xexp(op1, 0), op0));
}

// Compares a floating const_double with 2 and -1 under a recovery point.
bool float_equal_2_or_m1(rtx op1, bool *is2, bool *ism1) {
  real_value d = const_double_real_value(op1);
  return run_float_fold([&] {
    *is2 = ereal_cmp(d, dconst2) == 0;
    *ism1 = ereal_cmp(d, dconstm1) == 0;
  });
}

rtx reciprocal_constant(rtx op1, machine_mode mode) {
  real_value d = const_double_real_value(op1);
  real_value recip;
  bool nonzero = false;
  bool done = run_float_fold([&] {
    nonzero = ereal_cmp(d, dconst0) != 0;
    if (nonzero)
      earith(&recip, rtx_to_tree_code(DIV), &dconst1, &d);
  });
  if (!done || !nonzero)
    return nullptr;
  return immed_real_const_1(recip, mode);
}

// The identities tried when the operands are not two single-word constants.
rtx binary_identities(rtx_code code, machine_mode mode, rtx op0, rtx op1) {
  int width = mode_width(mode);
  bool is_float = float_mode_p(mode);
  bool ieee_exact = is_float && !flag_fast_math;
  rtx tem;

  switch (code) {
  case PLUS: {
    // In IEEE arithmetic x + 0 is not x (for x = -0).
    if (ieee_exact)
      return nullptr;
    if (op1 == mode_zero(mode))
      return op0;
    if (get_code(op0) == NEG)
      return cse_gen_binary(MINUS, mode, op1, xexp(op0, 0));
    if (get_code(op1) == NEG)
      return cse_gen_binary(MINUS, mode, op0, xexp(op1, 0));
    // Only a const_int is added to a constant: a sum of two relocatable
    // symbols cannot be expressed.
    if (constant_p(op0) && get_mode(op0) != VOIDmode && get_code(op1) == CONST_INT)
      return plus_constant_wide(op0, intval(op1));
    if (constant_p(op1) && get_mode(op1) != VOIDmode && get_code(op0) == CONST_INT)
      return plus_constant_wide(op1, intval(op0));
    if (!is_float) {
      bool applies;
      tem = combine_coefficients(PLUS, mode, op0, op1, &applies);
      if (applies)
        return tem;
    }
    if (integral_mode_p(mode) && (plus_or_minus_p(op0) || plus_or_minus_p(op1)) &&
        (tem = simplify_plus_minus(code, mode, op0, op1)) != nullptr)
      return tem;
    return nullptr;
  }

  case MINUS: {
    if (ieee_exact)
      return nullptr;
    if (rtx_equal_p(op0, op1) && pure_p(op0))
      return mode_zero(mode);
    if (op0 == mode_zero(mode))
      return gen_rtx(NEG, mode, op1);
    if (op0 == constm1_rtx)
      return gen_rtx(NOT, mode, op1);
    if (op1 == mode_zero(mode))
      return op0;
    if (!is_float) {
      bool applies;
      tem = combine_coefficients(MINUS, mode, op0, op1, &applies);
      if (applies)
        return tem;
    }
    if (get_code(op1) == NEG)
      return cse_gen_binary(PLUS, mode, op0, xexp(op1, 0));
    if (integral_mode_p(mode) && (plus_or_minus_p(op0) || plus_or_minus_p(op1)) &&
        (tem = simplify_plus_minus(code, mode, op0, op1)) != nullptr)
      return tem;
    // A relocatable value never gets a negative coefficient.
    if (get_code(op1) == CONST_INT && get_mode(op0) != VOIDmode && negatable_p(op1, width))
      return plus_constant_wide(op0, hwi_neg(intval(op1)));
    // x - (x & y) is x & ~y.
    if (get_code(op1) == AND) {
      if (rtx_equal_p(op0, xexp(op1, 0)))
        return cse_gen_binary(AND, mode, op0, gen_rtx(NOT, mode, xexp(op1, 1)));
      if (rtx_equal_p(op0, xexp(op1, 1)))
        return cse_gen_binary(AND, mode, op0, gen_rtx(NOT, mode, xexp(op1, 0)));
    }
    return nullptr;
  }

  case MULT: {
    if (op1 == constm1_rtx) {
      tem = simplify_unary_operation(NEG, mode, op0, mode);
      return tem ? tem : gen_rtx(NEG, mode, op0);
    }
    // In IEEE arithmetic x * 0 is not always 0.
    if (op1 == mode_zero(mode) && pure_p(op0) && !ieee_exact)
      return op1;
    if (op1 == mode_one(mode))
      return op0;
    // A multiplication by a power of two becomes a shift once RTL generation
    // is over.
    if (get_code(op1) == CONST_INT && !rtx_equal_function_value_matters) {
      int k = power_of_two_log(op1, width);
      if (k >= 0)
        return gen_rtx(ASHIFT, mode, op0, gen_const_int(k));
    }
    if (get_code(op1) == CONST_DOUBLE && get_mode_class(get_mode(op1)) == float_class) {
      bool is2 = false, ism1 = false;
      if (!float_equal_2_or_m1(op1, &is2, &ism1))
        return nullptr;
      if (is2 && get_mode(op0) == mode)
        return gen_rtx(PLUS, mode, op0, copy_rtx(op0));
      if (ism1 && get_mode(op0) == mode)
        return gen_rtx(NEG, mode, op0);
    }
    return nullptr;
  }

  case UDIV:
  case DIV: {
    if (code == UDIV && get_code(op1) == CONST_INT) {
      int k = power_of_two_log(op1, width);
      if (k > 0)
        return gen_rtx(LSHIFTRT, mode, op0, gen_const_int(k));
    }
    if (op1 == mode_one(mode))
      return op0;
    // In IEEE arithmetic 0 / x is not always 0.
    if (op0 == mode_zero(mode) && pure_p(op1) && !ieee_exact)
      return op0;
    if (flag_fast_math && get_code(op1) == CONST_DOUBLE &&
        get_mode_class(get_mode(op1)) == float_class && op1 != mode_zero(mode)) {
      rtx recip = reciprocal_constant(op1, mode);
      if (recip)
        return gen_rtx(MULT, mode, op0, recip);
    }
    return nullptr;
  }

  case UMOD:
  case MOD: {
    if (code == UMOD && get_code(op1) == CONST_INT) {
      int k = power_of_two_log(op1, width);
      if (k > 0)
        return gen_rtx(AND, mode, op0, gen_const_int(hwi_sub(intval(op1), 1)));
    }
    if ((op0 == const0_rtx || op1 == const1_rtx) && pure_p(op0) && pure_p(op1))
      return const0_rtx;
    return nullptr;
  }

  case IOR:
    if (op1 == const0_rtx)
      return op0;
    if (all_mode_bits_p(op1, mode))
      return op1;
    if (rtx_equal_p(op0, op1) && pure_p(op0))
      return op0;
    if (complement_pair_p(op0, op1) && pure_p(op0) && get_mode_class(mode) != cc_class)
      return constm1_rtx;
    return nullptr;

  case XOR:
    if (op1 == const0_rtx)
      return op0;
    if (all_mode_bits_p(op1, mode))
      return gen_rtx(NOT, mode, op0);
    if (op0 == op1 && pure_p(op0) && get_mode_class(mode) != cc_class)
      return const0_rtx;
    return nullptr;

  case AND:
    if (op1 == const0_rtx && pure_p(op0))
      return const0_rtx;
    if (all_mode_bits_p(op1, mode))
      return op0;
    if (op0 == op1 && pure_p(op0) && get_mode_class(mode) != cc_class)
      return op0;
    if (complement_pair_p(op0, op1) && pure_p(op0) && get_mode_class(mode) != cc_class)
      return const0_rtx;
    return nullptr;

  case ROTATE:
  case ROTATERT:
    // Rotating all ones gives all ones.
    if (get_code(op0) == CONST_INT && width <= 32 &&
        static_cast<uint32_t>(intval(op0)) == get_mode_mask(mode) && pure_p(op1))
      return op0;
    [[fallthrough]];
  case ASHIFT:
  case ASHIFTRT:
  case LSHIFTRT:
    if (op1 == const0_rtx)
      return op0;
    if (op0 == const0_rtx && pure_p(op1))
      return op0;
    return nullptr;

  case SMIN:
    if (width > 0 && width <= 32 && get_code(op1) == CONST_INT &&
        static_cast<uint32_t>(intval(op1)) == 1u << (width - 1) && pure_p(op0))
      return op1;
    if (rtx_equal_p(op0, op1) && pure_p(op0))
      return op0;
    return nullptr;

  case SMAX:
    if (width <= 32 && get_code(op1) == CONST_INT &&
        static_cast<uint32_t>(intval(op1)) == get_mode_mask(mode) >> 1 && pure_p(op0))
      return op1;
    if (rtx_equal_p(op0, op1) && pure_p(op0))
      return op0;
    return nullptr;

  case UMIN:
    if (op1 == const0_rtx && pure_p(op0))
      return op1;
    if (rtx_equal_p(op0, op1) && pure_p(op0))
      return op0;
    return nullptr;

  case UMAX:
    if (op1 == constm1_rtx && pure_p(op0))
      return op1;
    if (rtx_equal_p(op0, op1) && pure_p(op0))
      return op0;
    return nullptr;

  case COMPARE:
    return nullptr;

  default:
    internal_error("binary_identities: unhandled rtx code");
  }
}

} // namespace

// ---- Entry points --------------------------------------------------------------------

rtx simplify_unary_operation(rtx_code code, machine_mode mode, rtx op, machine_mode op_mode) {
  int width = mode_width(mode);
  rtx_code op_code = get_code(op);

  if (code == FLOAT && get_mode(op) == VOIDmode && int_constant_p(op)) {
    uint32_t lv;
    host_wide_int hv;
    integer_words(op, &lv, &hv);
    real_value d;
    ereal_from_int(&d, lv, hv);
    d = real_value_truncate(mode, d);
    return immed_real_const_1(d, mode);
  }

  if (code == UNSIGNED_FLOAT && get_mode(op) == VOIDmode && int_constant_p(op)) {
    uint32_t lv;
    host_wide_int hv;
    integer_words(op, &lv, &hv);
    if (op_mode == VOIDmode) {
      // The width of a negative-looking value is unknown.
      if (hv < 0)
        return nullptr;
    } else if (mode_width(op_mode) < 64) {
      hv = 0;
      lv &= get_mode_mask(op_mode);
    }
    real_value d;
    ereal_from_uint(&d, lv, static_cast<uint32_t>(hv));
    d = real_value_truncate(mode, d);
    return immed_real_const_1(d, mode);
  }

  if (op_code == CONST_INT && width > 0 && width <= 32)
    return fold_unary_int(code, width, static_cast<uint32_t>(intval(op)), op_mode, mode);

  if (get_mode(op) == VOIDmode && width <= 64 && int_constant_p(op))
    return fold_unary_double(code, mode, op, op_mode);

  if (op_code == CONST_DOUBLE && get_mode_class(mode) == float_class)
    return fold_unary_float(code, mode, op);

  if (op_code == CONST_DOUBLE && get_mode_class(get_mode(op)) == float_class &&
      get_mode_class(mode) == int_class && width > 0 && width <= 32)
    return fold_unary_float_to_int(code, width, op);

  // Identities on non-constant operands.
  if ((code == NEG || code == NOT) && op_code == code)
    return xexp(op, 0);
  // A sign extension of a truncated difference of two labels (a jump-table
  // entry) is the difference itself.
  if (code == SIGN_EXTEND && op_code == TRUNCATE) {
    rtx inner = xexp(op, 0);
    if (get_code(inner) == MINUS && get_mode(inner) == mode &&
        get_code(xexp(inner, 0)) == LABEL_REF && get_code(xexp(inner, 1)) == LABEL_REF)
      return inner;
  }
  return nullptr;
}

rtx simplify_binary_operation(rtx_code code, machine_mode mode, rtx op0, rtx op1) {
  if (get_rtx_class(code) == '<')
    internal_error("simplify_binary_operation: comparison code");
  int width = mode_width(mode);

  if (get_mode_class(mode) == float_class && get_code(op0) == CONST_DOUBLE &&
      get_code(op1) == CONST_DOUBLE && get_mode(op0) == mode && get_mode(op1) == mode)
    return fold_binary_float(code, mode, op0, op1);

  auto void_int_constant = [](rtx x) {
    return get_code(x) == CONST_INT || (get_code(x) == CONST_DOUBLE && get_mode(x) == VOIDmode);
  };
  if (get_mode_class(mode) == int_class && width == 64 && void_int_constant(op0) &&
      void_int_constant(op1))
    return fold_binary_double(code, mode, op0, op1);

  if (get_code(op0) != CONST_INT || get_code(op1) != CONST_INT || width == 0 || width > 32)
    return binary_identities(code, mode, op0, op1);

  return fold_binary_int(code, width, op0, op1);
}

// ---- Sums and differences ------------------------------------------------------------

rtx simplify_plus_minus(rtx_code code, machine_mode mode, rtx op0, rtx op1) {
  constexpr int max_ops = 7;
  int width = mode_width(mode);
  rtx ops[max_ops + 1] = {};
  bool negs[max_ops + 1] = {};
  int n_ops = 2, input_ops = 2, input_consts = 0, n_consts = 0;

  ops[0] = op0, negs[0] = false;
  ops[1] = op1, negs[1] = code == MINUS;

  // Expand the operands until nothing changes; give up rather than overflow
  // the table.
  for (bool changed = true; changed;) {
    changed = false;
    for (int i = 0; i < n_ops; i++) {
      switch (get_code(ops[i])) {
      case PLUS:
      case MINUS:
        if (n_ops == max_ops)
          return nullptr;
        ops[n_ops] = xexp(ops[i], 1);
        negs[n_ops++] = get_code(ops[i]) == MINUS ? !negs[i] : negs[i];
        ops[i] = xexp(ops[i], 0);
        input_ops++;
        changed = true;
        break;
      case NEG:
        ops[i] = xexp(ops[i], 0);
        negs[i] = !negs[i];
        changed = true;
        break;
      case CONST:
        ops[i] = xexp(ops[i], 0);
        input_consts++;
        changed = true;
        break;
      case NOT:
        // ~a is -a - 1.
        if (n_ops != max_ops) {
          ops[n_ops] = constm1_rtx;
          negs[n_ops++] = negs[i];
          ops[i] = xexp(ops[i], 0);
          negs[i] = !negs[i];
          changed = true;
        }
        break;
      case CONST_INT:
        if (negs[i] && negatable_p(ops[i], width)) {
          ops[i] = gen_const_int(hwi_neg(intval(ops[i])));
          negs[i] = false;
          changed = true;
        }
        break;
      default:
        break;
      }
    }
  }

  if (n_ops <= 2)
    return nullptr;

  // Combine pairs until nothing changes; the first pass only combines
  // constants with each other.
  bool first = true;
  for (bool changed = true; changed;) {
    changed = first;
    for (int i = 0; i < n_ops - 1; i++) {
      for (int j = i + 1; j < n_ops; j++) {
        if (ops[i] == nullptr || ops[j] == nullptr)
          continue;
        if (first && !(constant_p(ops[i]) && constant_p(ops[j])))
          continue;
        rtx lhs = ops[i], rhs = ops[j];
        rtx_code ncode = PLUS;
        if (negs[i] && !negs[j])
          lhs = ops[j], rhs = ops[i], ncode = MINUS;
        else if (!negs[i] && negs[j])
          ncode = MINUS;
        rtx tem = simplify_binary_operation(ncode, mode, lhs, rhs);
        if (tem) {
          ops[i] = tem, ops[j] = nullptr;
          negs[i] = negs[i] && negs[j];
          if (get_code(tem) == NEG)
            ops[i] = xexp(tem, 0), negs[i] = !negs[i];
          if (get_code(ops[i]) == CONST_INT && negs[i] && negatable_p(ops[i], width))
            ops[i] = gen_const_int(hwi_neg(intval(ops[i]))), negs[i] = false;
          changed = true;
        }
      }
    }
    first = false;
  }

  // Pack the operands and give up unless the result is smaller; a CONST
  // counts as two operands, and making more CONSTs than the input had is an
  // improvement.
  int count = 0;
  for (int j = 0; j < n_ops; j++) {
    if (ops[j] != nullptr) {
      ops[count] = ops[j], negs[count++] = negs[j];
      if (get_code(ops[j]) == CONST)
        n_consts++;
    }
  }
  if (count + n_consts > input_ops || (count + n_consts == input_ops && n_consts <= input_consts))
    return nullptr;
  n_ops = count;

  // A const_int goes last.
  for (int i = 0; i < n_ops - 1; i++) {
    if (get_code(ops[i]) == CONST_INT) {
      std::swap(ops[i], ops[n_ops - 1]);
      std::swap(negs[i], negs[n_ops - 1]);
    }
  }

  // A non-negated operand goes first; if there is none, negate the whole.
  bool negate = false;
  int i = 0;
  while (i < n_ops && negs[i])
    i++;
  if (i == n_ops) {
    for (int k = 0; k < n_ops; k++)
      negs[k] = false;
    negate = true;
  } else if (i != 0) {
    std::swap(ops[0], ops[i]);
    std::swap(negs[0], negs[i]);
  }

  rtx result = ops[0];
  for (int k = 1; k < n_ops; k++)
    result = cse_gen_binary(negs[k] ? MINUS : PLUS, mode, result, ops[k]);
  return negate ? gen_rtx(NEG, mode, result) : result;
}

rtx cse_gen_binary(rtx_code code, machine_mode mode, rtx op0, rtx op1) {
  // Complex operands first and constants second for a commutative code.
  if (get_rtx_class(code) == 'c') {
    bool object0 = get_rtx_class(get_code(op0)) == 'o';
    bool object1 = get_rtx_class(get_code(op1)) == 'o';
    if ((constant_p(op0) && get_code(op1) != CONST_INT) || (object0 && !object1) ||
        (get_code(op0) == SUBREG && get_rtx_class(get_code(subreg_reg(op0))) == 'o' && !object1))
      std::swap(op0, op1);
  }

  rtx tem = simplify_binary_operation(code, mode, op0, op1);
  if (tem)
    return tem;

  if (code == PLUS && get_code(op1) == CONST_INT && get_mode(op0) != VOIDmode)
    return plus_constant_wide(op0, intval(op1));
  if (code == MINUS && get_code(op1) == CONST_INT && get_mode(op0) != VOIDmode &&
      negatable_p(op1, mode_width(mode)))
    return plus_constant_wide(op0, hwi_neg(intval(op1)));
  return gen_rtx(code, mode, op0, op1);
}

// ---- Comparisons -------------------------------------------------------------------

namespace {

// Addresses in the frame or on the stack are never zero.  A symbol_ref is not
// among them: a weak symbol may be zero.
bool nonzero_base_p(rtx x) {
  auto base = [](rtx r) {
    return r == frame_pointer_rtx || r == hard_frame_pointer_rtx || r == virtual_stack_vars_rtx ||
           r == virtual_incoming_args_rtx || r == stack_pointer_rtx ||
           r == virtual_stack_dynamic_rtx || r == virtual_outgoing_args_rtx;
  };
  if (base(x))
    return true;
  return get_code(x) == PLUS && get_code(xexp(x, 1)) == CONST_INT &&
         (base(xexp(x, 0)) || xexp(x, 0) == arg_pointer_rtx);
}

// The facts a comparison result is made of.
struct comparison_facts {
  bool equal, op0lt, op0ltu, op1lt, op1ltu;
};

bool float_comparison_facts(rtx op0, rtx op1, comparison_facts *facts) {
  real_value d0 = const_double_real_value(op0);
  real_value d1 = const_double_real_value(op1);
  return run_float_fold([&] {
    facts->equal = ereal_cmp(d0, d1) == 0;
    facts->op0lt = facts->op0ltu = ereal_cmp(d0, d1) == -1;
    facts->op1lt = facts->op1ltu = ereal_cmp(d1, d0) == -1;
  });
}

comparison_facts integer_comparison_facts(machine_mode mode, rtx op0, rtx op1) {
  int width = mode_width(mode);
  uint32_t l0u, l1u;
  uint32_t h0u, h1u;
  int32_t l0s, l1s, h0s, h1s;
  auto words = [](rtx x, uint32_t *lu, uint32_t *hu, int32_t *ls, int32_t *hs) {
    if (get_code(x) == CONST_DOUBLE) {
      *lu = static_cast<uint32_t>(const_double_low(x));
      *ls = const_double_low(x);
      *hu = static_cast<uint32_t>(const_double_high(x));
      *hs = const_double_high(x);
    } else {
      // A const_int stands for its sign-extended value in both pairs: taking
      // 0 as its unsigned high word would make (const_int -1) equal to
      // 2^32 - 1 in a double-word mode.
      *lu = static_cast<uint32_t>(intval(x));
      *ls = intval(x);
      *hs = intval(x) < 0 ? -1 : 0;
      *hu = static_cast<uint32_t>(*hs);
    }
  };
  words(op0, &l0u, &h0u, &l0s, &h0s);
  words(op1, &l1u, &h1u, &l1s, &h1s);

  bool narrow = width > 0 && width <= 32;
  if (width > 0 && width < 32) {
    l0u &= low_bits_mask(width);
    l1u &= low_bits_mask(width);
    l0s = static_cast<int32_t>(sign_extend_from(static_cast<uint32_t>(l0s), width));
    l1s = static_cast<int32_t>(sign_extend_from(static_cast<uint32_t>(l1s), width));
  }
  if (narrow) {
    // The signed high words follow the low words as the mode sees them.
    h0u = h1u = 0;
    h0s = l0s < 0 ? -1 : 0;
    h1s = l1s < 0 ? -1 : 0;
  }

  // Low words are signed within one word, unsigned as the low half of a
  // double word.
  auto low_less = [narrow](int32_t a, int32_t b) {
    return narrow ? a < b : static_cast<uint32_t>(a) < static_cast<uint32_t>(b);
  };
  comparison_facts f;
  f.equal = h0u == h1u && l0u == l1u;
  f.op0lt = h0s < h1s || (h0s == h1s && low_less(l0s, l1s));
  f.op1lt = h1s < h0s || (h1s == h0s && low_less(l1s, l0s));
  f.op0ltu = h0u < h1u || (h0u == h1u && l0u < l1u);
  f.op1ltu = h1u < h0u || (h1u == h0u && l1u < l0u);
  return f;
}

rtx truth(bool value) {
  return value ? const_true_rtx : const0_rtx;
}

} // namespace

rtx simplify_relational_operation(rtx_code code, machine_mode mode, rtx op0, rtx op1) {
  if (get_code(op0) == COMPARE && op1 == const0_rtx) {
    op1 = xexp(op0, 1);
    op0 = xexp(op0, 0);
  }

  // The meaning of a condition-code value is unknown.
  if (get_mode_class(get_mode(op0)) == cc_class)
    return nullptr;

  // Compare a simplified difference with zero instead.  Both operands each
  // a register or a const_int cannot gain anything (and would recurse for
  // ever); an unsigned comparison is never rewritten, the difference may wrap.
  if (integral_mode_p(mode) && op1 != const0_rtx &&
      !((get_code(op0) == REG || get_code(op0) == CONST_INT) &&
        (get_code(op1) == REG || get_code(op1) == CONST_INT)) &&
      code != GTU && code != GEU && code != LTU && code != LEU) {
    rtx tem = simplify_binary_operation(MINUS, mode, op0, op1);
    if (tem)
      return simplify_relational_operation(signed_condition(code), mode, tem, const0_rtx);
  }

  comparison_facts f;
  if (rtx_equal_p(op0, op1) && (!float_mode_p(get_mode(op0)) || flag_fast_math)) {
    f = {true, false, false, false, false};
  } else if (get_code(op0) == CONST_DOUBLE && get_code(op1) == CONST_DOUBLE &&
             get_mode_class(get_mode(op0)) == float_class &&
             get_mode_class(get_mode(op1)) == float_class) {
    if (!float_comparison_facts(op0, op1, &f))
      return nullptr;
  } else if ((get_mode_class(mode) == int_class || mode == VOIDmode) && int_constant_p(op0) &&
             int_constant_p(op1)) {
    f = integer_comparison_facts(mode, op0, op1);
  } else {
    switch (code) {
    case EQ:
    case NE:
      if (((nonzero_base_p(op0) && op1 == const0_rtx) || get_code(op0) == LABEL_REF) &&
          op0 != arg_pointer_rtx)
        return truth(code == NE);
      break;
    case GEU:
    case LTU:
      // Unsigned values are never negative.
      if (op1 == const0_rtx)
        return truth(code == GEU);
      break;
    case LEU:
    case GTU:
      // Nor greater than the largest unsigned value.
      if (get_code(op1) == CONST_INT && static_cast<uint32_t>(intval(op1)) == get_mode_mask(mode) &&
          integral_mode_p(mode))
        return truth(code == LEU);
      break;
    default:
      break;
    }
    return nullptr;
  }

  switch (code) {
  case EQ:
    return truth(f.equal);
  case NE:
    return truth(!f.equal);
  case LT:
    return truth(f.op0lt);
  case GT:
    return truth(f.op1lt);
  case LE:
    return truth(f.equal || f.op0lt);
  case GE:
    return truth(f.equal || f.op1lt);
  case LTU:
    return truth(f.op0ltu);
  case GTU:
    return truth(f.op1ltu);
  case LEU:
    return truth(f.equal || f.op0ltu);
  case GEU:
    return truth(f.equal || f.op1ltu);
  default:
    internal_error("simplify_relational_operation: unhandled rtx code");
  }
}

// ---- Ternary operations ---------------------------------------------------------------

rtx simplify_ternary_operation(rtx_code code, machine_mode mode, machine_mode op0_mode, rtx op0,
                               rtx op1, rtx op2) {
  // VOIDmode stands for the full host word.
  int width = mode_width(mode);
  if (width == 0)
    width = 32;

  switch (code) {
  case SIGN_EXTRACT:
  case ZERO_EXTRACT: {
    if (get_code(op0) != CONST_INT || get_code(op1) != CONST_INT || get_code(op2) != CONST_INT ||
        width > 32)
      return nullptr;
    int64_t length = intval(op1), position = intval(op2);
    if (length + position > mode_width(op0_mode))
      return nullptr;
    // A field outside the host word (possible when op0's mode is wider than
    // a word) would need a shift by the word width or more.
    if (length < 1 || length > 32 || position < 0 || position >= 32)
      return nullptr;
    int32_t val = intval(op0) >> position;
    if (length != 32) {
      uint32_t field = static_cast<uint32_t>(val) & low_bits_mask(static_cast<int>(length));
      if (code == SIGN_EXTRACT)
        field = sign_extend_from(field, static_cast<int>(length));
      val = static_cast<int32_t>(field);
    }
    return gen_const_int(fit_to_width(static_cast<uint32_t>(val), width));
  }

  case IF_THEN_ELSE:
    if (get_code(op0) == CONST_INT)
      return op0 != const0_rtx ? op1 : op2;
    return nullptr;

  default:
    internal_error("simplify_ternary_operation: unhandled rtx code");
  }
}
