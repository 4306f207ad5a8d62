// Conditional values: whether an expression takes one of two values
// depending on a condition, and how an expression reads once a comparison
// between a register and a value is known to hold.

#include <utility>

#include "combine/combine-internal.h"
#include "base/services.h"

namespace combine_detail {

namespace {

bool comparison_p(rtx x) {
  return get_rtx_class(get_code(x)) == '<';
}

// The bit analyses answer for integer modes of at most a word.
bool analysable_mode(machine_mode m) {
  return get_mode_class(m) == int_class && get_mode_bitsize(m) > 0 && get_mode_bitsize(m) <= 32;
}

} // namespace

// Two comparisons of which exactly one holds: C1 reversed is C0, with the
// same operands or with crossed ones.
bool combine_run::complementary(rtx c0, rtx c1) {
  if (!comparison_p(c0) || !comparison_p(c1) || !reversible_comparison_p(c1))
    return false;
  rtx_code rev1 = reverse_condition(get_code(c1));
  if (get_code(c0) == rev1 && rtx_equal_p(xexp(c0, 0), xexp(c1, 0)) &&
      rtx_equal_p(xexp(c0, 1), xexp(c1, 1)))
    return true;
  return swap_condition(get_code(c0)) == rev1 && rtx_equal_p(xexp(c0, 0), xexp(c1, 1)) &&
         rtx_equal_p(xexp(c0, 1), xexp(c1, 0));
}

rtx combine_run::if_then_else_cond(rtx x, rtx *ptrue, rtx *pfalse) {
  machine_mode mode = get_mode(x);
  rtx_code code = get_code(x);
  char cls = get_rtx_class(code);
  rtx t0, f0, t1, f1;

  if (cls == '1') {
    rtx c = if_then_else_cond(xexp(x, 0), &t0, &f0);
    if (c) {
      *ptrue = gen_unary(code, mode, get_mode(xexp(x, 0)), t0);
      *pfalse = gen_unary(code, mode, get_mode(xexp(x, 0)), f0);
      return c;
    }
  } else if (code == COMPARE) {
    *ptrue = *pfalse = x;
    return nullptr;
  } else if (cls == '2' || cls == 'c' || cls == '<') {
    rtx c0 = if_then_else_cond(xexp(x, 0), &t0, &f0);
    rtx c1 = if_then_else_cond(xexp(x, 1), &t1, &f1);
    if ((c0 || c1) && !(c0 && c1 && !rtx_equal_p(c0, c1))) {
      *ptrue = gen_binary(code, mode, t0, t1);
      *pfalse = gen_binary(code, mode, f0, f1);
      return c0 ? c0 : c1;
    }
    // A sum of two products by comparisons of which exactly one holds.
    rtx a = xexp(x, 0), b = xexp(x, 1);
    if (get_code(a) == MULT && get_code(b) == MULT && complementary(xexp(a, 0), xexp(b, 0)) &&
        !side_effects_p(x)) {
      rtx v0 = xexp(a, 1), v1 = xexp(b, 1);
      switch (code) {
      case PLUS:
      case IOR:
      case XOR:
      case MINUS:
      case UMAX:
        *ptrue = gen_binary(MULT, mode, v0, const_true_rtx);
        *pfalse = gen_binary(MULT, mode, code == MINUS ? gen_unary(NEG, mode, mode, v1) : v1,
                             const_true_rtx);
        return xexp(a, 0);
      case MULT:
      case AND:
      case UMIN:
        *ptrue = *pfalse = const0_rtx;
        return xexp(a, 0);
      default:
        break;
      }
    }
    *ptrue = *pfalse = x;
    return nullptr;
  } else if (code == IF_THEN_ELSE) {
    rtx cond = xexp(x, 0);
    *ptrue = xexp(x, 1);
    *pfalse = xexp(x, 2);
    if (get_code(cond) == NE && xexp(cond, 1) == const0_rtx)
      return xexp(cond, 0);
    if (get_code(cond) == EQ && xexp(cond, 1) == const0_rtx) {
      *ptrue = xexp(x, 2);
      *pfalse = xexp(x, 1);
      return xexp(cond, 0);
    }
    return cond;
  } else if (code == SUBREG && get_mode_class(mode) == int_class &&
             get_mode_class(get_mode(subreg_reg(x))) == int_class &&
             get_mode_size(get_mode(subreg_reg(x))) >= get_mode_size(mode)) {
    rtx c = if_then_else_cond(subreg_reg(x), &t0, &f0);
    if (c) {
      *ptrue = force_to_mode(t0, mode, get_mode_mask(mode), nullptr, 0);
      *pfalse = force_to_mode(f0, mode, get_mode_mask(mode), nullptr, 0);
      return c;
    }
  }

  *ptrue = *pfalse = x;
  if (constant_p(x))
    return nullptr;
  rtx last = get_code(x) == REG ? get_last_value(x) : nullptr;
  if (last && constant_p(last))
    return nullptr;
  if (!analysable_mode(mode))
    return nullptr;
  // A value that is 0 or -1, or 0 or a single bit, is its own condition.
  if (num_sign_bit_copies(x, mode) == get_mode_bitsize(mode)) {
    *ptrue = constm1_rtx;
    *pfalse = const0_rtx;
    return x;
  }
  uint32_t nz = nonzero_bits(x, mode);
  if (nz != 0 && exact_log2_wide(nz) >= 0) {
    *ptrue = gen_const_int(static_cast<host_wide_int>(nz));
    *pfalse = const0_rtx;
    return x;
  }
  return nullptr;
}

rtx combine_run::known_cond(rtx x, rtx_code cond, rtx reg, rtx val) {
  if (side_effects_p(x))
    return x;
  if (cond == EQ && rtx_equal_p(x, reg))
    return val;
  rtx_code code = get_code(x);
  // Constants have nothing to rewrite; a shared (const ...) must not be
  // changed.
  if (constant_p(x))
    return x;

  bool done = false;
  if (code == ABS && rtx_equal_p(xexp(x, 0), reg) && val == const0_rtx) {
    rtx y = xexp(x, 0);
    switch (cond) {
    case GE:
    case GT:
    case EQ:
      return y;
    case LT:
    case LE:
      return gen_unary(NEG, get_mode(y), get_mode(y), y);
    default:
      done = true; // straight to the operands
      break;
    }
  }

  char cls = get_rtx_class(code);
  if (!done && (cls == '<' || cls == 'c')) {
    if (rtx_equal_p(xexp(x, 0), val)) {
      cond = swap_condition(cond);
      std::swap(reg, val);
    }
    if (rtx_equal_p(xexp(x, 0), reg) && rtx_equal_p(xexp(x, 1), val)) {
      if (cls == '<') {
        if (comparison_dominates_p(cond, code))
          return const_true_rtx;
        if (comparison_dominates_p(cond, reverse_condition(code)))
          return const0_rtx;
        return x;
      }
      if (code == SMIN || code == SMAX || code == UMIN || code == UMAX) {
        bool unsignedp = code == UMIN || code == UMAX;
        // The maximum picks the operand the minimum does not; the fact
        // itself stays as it is for the operands below.
        rtx_code c = (code == SMAX || code == UMAX) ? reverse_condition(cond) : cond;
        switch (c) {
        case GE:
        case GT:
          return unsignedp ? x : xexp(x, 1);
        case LE:
        case LT:
          return unsignedp ? x : xexp(x, 0);
        case GEU:
        case GTU:
          return unsignedp ? xexp(x, 1) : x;
        case LEU:
        case LTU:
          return unsignedp ? xexp(x, 0) : x;
        default:
          break;
        }
      }
    }
  }

  // A constant has no mode: in place of the operand of a low part, an
  // extension or a conversion it would lose the mode the operation reads.
  bool keep_reg = get_mode(val) == VOIDmode && get_mode(reg) != VOIDmode &&
                  (code == SUBREG || cls == 'b' || (cls == '1' && get_mode(x) != get_mode(reg)));
  const char *fmt = get_rtx_format(code);
  for (int i = get_rtx_length(code) - 1; i >= 0; i--) {
    if (fmt[i] == 'e') {
      if (xexp(x, i) && !(keep_reg && rtx_equal_p(xexp(x, i), reg)))
        subst_change(&xexp(x, i), known_cond(xexp(x, i), cond, reg, val));
    } else if (fmt[i] == 'E' && xvec(x, i)) {
      for (int j = xveclen(x, i) - 1; j >= 0; j--)
        subst_change(&xvecexp(x, i, j), known_cond(xvecexp(x, i, j), cond, reg, val));
    }
  }
  return x;
}

} // namespace combine_detail
