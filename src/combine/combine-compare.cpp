// Comparisons: the canonical form of (code op0 op1) the rest of the
// combiner and the machine description expect, with the operations on the
// first operand that do not change the outcome removed.

#include <utility>

#include "combine/combine-internal.h"
#include "driver/flags.h"
#include "driver/toplev.h"
#include "rtl/simplify-rtx.h"

namespace combine_detail {

int reversible_comparison_p(rtx x) {
  if (flag_fast_math || get_code(x) == NE || get_code(x) == EQ)
    return 1;
  machine_mode m = get_mode(xexp(x, 0));
  switch (get_mode_class(m)) {
  case int_class:
  case partial_int_class:
  case complex_int_class:
    return 1;
  case cc_class: {
    rtx v = get_last_value(xexp(x, 0));
    return v && get_code(v) == COMPARE && !float_mode_p(get_mode(xexp(v, 0)));
  }
  default:
    return 0;
  }
}

rtx_code simplify_comparison(rtx_code code, rtx *pop0, rtx *pop1) {
  rtx op0 = *pop0, op1 = *pop1;

  // Both sides negated or complemented.
  for (;;) {
    if (get_code(op0) == get_code(op1) && get_code(op0) == NOT) {
      op0 = xexp(op0, 0);
      rtx t = xexp(op1, 0);
      op1 = t;
      code = swap_condition(code);
      continue;
    }
    if (get_code(op0) == get_code(op1) && get_code(op0) == NEG && (code == EQ || code == NE)) {
      op0 = xexp(op0, 0);
      op1 = xexp(op1, 0);
      continue;
    }
    break;
  }

  if (constant_p(op0) && !constant_p(op1)) {
    std::swap(op0, op1);
    code = swap_condition(code);
  }

  while (get_code(op1) == CONST_INT) {
    machine_mode mode = get_mode(op0);
    int width = get_mode_bitsize(mode);
    if (get_mode_class(mode) != int_class || width > 32)
      break;
    int32_t c = intval(op1);
    uint32_t mmask = get_mode_mask(mode);
    if (width < 32) {
      // The constant as the masked bits taken signed in the mode.
      uint32_t v = static_cast<uint32_t>(c) & mmask;
      if (v & (1u << (width - 1)))
        v |= ~mmask;
      c = static_cast<int32_t>(v);
    }
    uint32_t sign = 1u << (width - 1);
    uint32_t uc = static_cast<uint32_t>(c) & mmask;
    bool changed = false;
    rtx_code old_code = code;
    int32_t old_c = c;

    if (c != 0 &&
        (code == EQ || code == NE || code == GE || code == GEU || code == LT || code == LTU) &&
        exact_log2_wide(uc) >= 0 && nonzero_bits(op0, mode) == uc) {
      code = (code == EQ || code == GE || code == GEU) ? NE : EQ;
      c = 0;
    }

    switch (code) {
    case LT:
      if (c > 0) {
        code = LE;
        c--;
      }
      break;
    case LE:
      if (c < 0) {
        code = LT;
        c++;
      } else if (c == 0 && !(nonzero_bits(op0, mode) & sign)) {
        code = EQ;
      }
      break;
    case GE:
      if (c > 0) {
        code = GT;
        c--;
      }
      break;
    case GT:
      if (c < 0) {
        code = GE;
        c++;
      } else if (c == 0 && !(nonzero_bits(op0, mode) & sign)) {
        code = NE;
      }
      break;
    case LTU:
      if (uc == sign) {
        code = GE;
        c = 0;
      } else if (uc > 0) {
        code = LEU;
        c = static_cast<int32_t>(uc - 1);
      }
      break;
    case LEU:
      if (uc == 0)
        code = EQ;
      else if (uc == sign - 1) {
        code = GE;
        c = 0;
      }
      break;
    case GEU:
      if (uc == sign) {
        code = LT;
        c = 0;
      } else if (uc > 1) {
        code = GTU;
        c = static_cast<int32_t>(uc - 1);
      }
      break;
    case GTU:
      if (uc == 0)
        code = NE;
      else if (uc == sign - 1) {
        code = LT;
        c = 0;
      }
      break;
    default:
      break;
    }
    if (code != old_code || c != old_c) {
      if (width < 32) {
        uint32_t v = static_cast<uint32_t>(c) & mmask;
        if (v & sign)
          v |= ~mmask;
        c = static_cast<int32_t>(v);
      }
      op1 = gen_const_int(c);
      changed = true;
    }

    bool equality = code == EQ || code == NE;
    bool sign_test = (code == LT || code == GE) && c == 0;
    switch (get_code(op0)) {
    case NOT:
      if (equality) {
        rtx t = simplify_unary_operation(NOT, mode, op1, mode);
        if (t) {
          op0 = xexp(op0, 0);
          op1 = t;
          changed = true;
        }
      } else if (sign_test) {
        // ~X < 0 exactly when X >= 0.
        op0 = xexp(op0, 0);
        code = code == GE ? LT : GE;
        changed = true;
      }
      break;
    case AND:
      // A test of the sign bit alone is a sign test.
      if (equality && c == 0 && get_code(xexp(op0, 1)) == CONST_INT &&
          (static_cast<uint32_t>(intval(xexp(op0, 1))) & mmask) == sign) {
        op0 = xexp(op0, 0);
        code = code == EQ ? GE : LT;
        changed = true;
      }
      break;
    case LSHIFTRT:
      // The sign bit shifted down to bit 0, tested against zero.  (As a
      // sign test the shifted value is never negative: not rewritten.)
      if (equality && c == 0 && get_code(xexp(op0, 1)) == CONST_INT &&
          intval(xexp(op0, 1)) == width - 1) {
        op0 = xexp(op0, 0);
        code = code == NE ? LT : GE;
        changed = true;
      }
      break;
    case NEG:
      if (equality) {
        rtx t = simplify_unary_operation(NEG, mode, op1, mode);
        if (t) {
          op0 = xexp(op0, 0);
          op1 = t;
          changed = true;
        }
      }
      break;
    case PLUS:
      if (equality) {
        rtx t = simplify_binary_operation(MINUS, mode, op1, xexp(op0, 1));
        if (t && get_code(t) == CONST_INT) {
          op0 = xexp(op0, 0);
          op1 = t;
          changed = true;
        }
      }
      break;
    case MINUS:
      if (equality) {
        rtx t = simplify_binary_operation(PLUS, mode, xexp(op0, 1), op1);
        if (t) {
          op1 = t;
          op0 = xexp(op0, 0);
          changed = true;
        }
      }
      break;
    case XOR:
      if (equality) {
        rtx t = simplify_binary_operation(XOR, mode, xexp(op0, 1), op1);
        if (t) {
          op0 = xexp(op0, 0);
          op1 = t;
          changed = true;
        }
      }
      break;
    case EQ:
    case NE:
    case LT:
    case LTU:
    case LE:
    case LEU:
    case GT:
    case GTU:
    case GE:
    case GEU:
      if (c == 0 && get_mode_class(get_mode(xexp(op0, 0))) != cc_class &&
          (code == NE || (code == EQ && reversible_comparison_p(op0)))) {
        rtx a = xexp(op0, 0), b = xexp(op0, 1);
        if (get_code(a) == COMPARE) {
          b = xexp(a, 1);
          a = xexp(a, 0);
        }
        code = code == NE ? get_code(op0) : reverse_condition(get_code(op0));
        op0 = a;
        op1 = b;
        changed = true;
      }
      break;
    default:
      break;
    }
    if (!changed)
      break;
  }

  *pop0 = op0;
  *pop1 = op1;
  return code;
}

} // namespace combine_detail
