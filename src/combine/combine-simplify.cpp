// Substitution of a register by its value throughout a pattern, and the
// simplifier that rebuilds every expression bottom-up into the canonical
// form recognition sees: folding, canonical operand order, reassociation,
// and the rules of each code (assignments, conditional values, logical
// operations, shifts, extensions, low parts, comparisons).

#include <algorithm>
#include <utility>

#include "combine/combine-internal.h"
#include "driver/flags.h"
#include "driver/toplev.h"
#include "expr/expr.h"
#include "regalloc/flow.h"
#include "rtl/simplify-rtx.h"
#include "target/mips-regs.h"
#include "target/recog.h"

namespace combine_detail {

namespace {

bool matches(rtx x, rtx y) {
  return x == y || (get_code(x) == REG && get_code(y) == REG && reg_number(x) == reg_number(y) &&
                    get_mode(x) == get_mode(y));
}

bool tieable(machine_mode a, machine_mode b) {
  return float_mode_p(a) == float_mode_p(b);
}

bool int_class_mode(machine_mode m) {
  machine_mode_class c = get_mode_class(m);
  return c == int_class || c == partial_int_class || c == complex_int_class;
}

rtx simplify_rtx(rtx x, machine_mode op0_mode, int last, int in_dest);

// ---- Conditional values -----------------------------------------------------------

rtx simplify_if_then_else(rtx x) {
  machine_mode mode = get_mode(x);
  rtx cond = xexp(x, 0);
  rtx t = xexp(x, 1), f = xexp(x, 2);
  bool comparison = get_rtx_class(get_code(cond)) == '<';
  if (!comparison) {
    // A condition that simplified to a value (a store-flag result) is
    // tested against zero again, in the form the branches are written in.
    if (get_mode_class(get_mode(cond)) == int_class && !constant_p(cond))
      subst_change(&xexp(x, 0), gen_rtx_combine(NE, get_mode(cond), cond, const0_rtx));
    return x;
  }
  rtx_code code = get_code(cond);
  bool reversible = reversible_comparison_p(cond) != 0;

  if (mode != VOIDmode && int_class_mode(mode) && t == const_true_rtx && f == const0_rtx)
    return gen_binary(code, mode, xexp(cond, 0), xexp(cond, 1));
  if (mode != VOIDmode && int_class_mode(mode) && reversible && t == const0_rtx &&
      f == const_true_rtx)
    return gen_binary(reverse_condition(code), mode, xexp(cond, 0), xexp(cond, 1));

  // Canonical arm order.
  if (reversible && (t == pc_rtx || (constant_p(t) && get_code(f) != CONST_INT && f != pc_rtx) ||
                     t == const0_rtx || (object_p(t) && !object_p(f)) ||
                     (get_code(t) == SUBREG && object_p(subreg_reg(t)) && !object_p(f)) ||
                     reg_mentioned_p(t, f) || rtx_equal_p(f, xexp(cond, 0)))) {
    rtx_code rev = reverse_condition(code);
    rtx newcond = gen_binary(rev, get_mode(cond), xexp(cond, 0), xexp(cond, 1));
    // Folded to a constant: the branch direction is known.
    subst_change(&xexp(x, 0), newcond);
    subst_change(&xexp(x, 1), f);
    subst_change(&xexp(x, 2), t);
    std::swap(t, f);
    cond = newcond;
    if (get_rtx_class(get_code(cond)) != '<')
      return x;
    code = get_code(cond);
  }

  if (rtx_equal_p(t, f) && !side_effects_p(cond))
    return t;

  if (mode != VOIDmode && int_class_mode(mode) && get_code(f) == NEG &&
      rtx_equal_p(xexp(f, 0), t) && rtx_equal_p(t, xexp(cond, 0)) && !side_effects_p(t)) {
    if (code == GT || code == GE)
      return gen_unary(ABS, mode, mode, t);
    if (code == LT || code == LE)
      return gen_unary(NEG, mode, mode, gen_unary(ABS, mode, mode, t));
  }

  if (mode != VOIDmode && (!float_mode_p(mode) || flag_fast_math) &&
      rtx_equal_p(xexp(cond, 0), t) && rtx_equal_p(xexp(cond, 1), f) && !side_effects_p(cond)) {
    switch (code) {
    case GE:
    case GT:
      return gen_binary(SMAX, mode, t, f);
    case LE:
    case LT:
      return gen_binary(SMIN, mode, t, f);
    case GEU:
    case GTU:
      return gen_binary(UMAX, mode, t, f);
    case LEU:
    case LTU:
      return gen_binary(UMIN, mode, t, f);
    default:
      break;
    }
  }
  return x;
}

// ---- Assignments ---------------------------------------------------------------------

rtx simplify_set(rtx x) {
  rtx src = set_src(x);
  rtx dest = set_dest(x);
  machine_mode mode = get_mode(src) != VOIDmode ? get_mode(src) : get_mode(dest);

  if (dest == pc_rtx && get_code(src) == RETURN)
    return src;

  if (get_mode_class(mode) == int_class && get_mode_bitsize(mode) <= 32) {
    src = force_to_mode(src, mode, get_mode_mask(mode), nullptr, 0);
    subst_change(&set_src(x), src);
  }

  if (get_code(src) != COMPARE) {
    src = make_compound_operation(src, SET);
    subst_change(&set_src(x), src);
  }

  // A low part of an operation stored into a register of as many words:
  // do the operation in its own mode.
  if (get_code(src) == SUBREG && subreg_lowpart_p(src) && !object_p(subreg_reg(src)) &&
      get_code(subreg_reg(src)) != SUBREG &&
      (get_mode_size(get_mode(src)) + units_per_word() - 1) / units_per_word() ==
          (get_mode_size(get_mode(subreg_reg(src))) + units_per_word() - 1) / units_per_word() &&
      get_mode_size(get_mode(src)) <= get_mode_size(get_mode(subreg_reg(src))) &&
      (get_code(dest) == REG || (get_code(dest) == SUBREG && get_code(subreg_reg(dest)) == REG))) {
    rtx inner = subreg_reg(src);
    rtx newdest = gen_lowpart_for_combine(get_mode(inner), dest);
    subst_change(&set_dest(x), newdest);
    subst_change(&set_src(x), inner);
    src = inner;
    dest = newdest;
  }

  // A load made wider by a paradoxical subreg: loads zero-extend.
  if (get_code(src) == SUBREG && subreg_word(src) == 0 && get_code(subreg_reg(src)) == MEM &&
      get_mode_size(get_mode(src)) > get_mode_size(get_mode(subreg_reg(src))) &&
      get_mode_class(get_mode(src)) == int_class &&
      get_mode_class(get_mode(subreg_reg(src))) == int_class) {
    src = gen_rtx_combine(ZERO_EXTEND, get_mode(src), subreg_reg(src));
    subst_change(&set_src(x), src);
  }

  return refusal_p(set_src(x)) || refusal_p(set_dest(x)) ? x : make_field_assignment(x);
}

// ---- Logical operations -----------------------------------------------------------------

rtx simplify_logical(rtx x, int last) {
  machine_mode mode = get_mode(x);
  rtx op0 = xexp(x, 0), op1 = xexp(x, 1);
  switch (get_code(x)) {
  case AND:
    if (get_code(op1) == CONST_INT && get_mode_bitsize(mode) <= 32) {
      x = simplify_and_const_int(x, mode, op0, static_cast<uint32_t>(intval(op1)));
      if (last && get_code(x) == IOR && get_code(op0) == AND &&
          get_code(xexp(op0, 1)) == CONST_INT && get_code(op1) == CONST_INT)
        return gen_binary(
            IOR, mode,
            gen_binary(AND, mode, xexp(op0, 0), gen_const_int(intval(xexp(op0, 1)) & ~intval(op1))),
            op1);
      if (get_code(x) != AND)
        return x;
      op0 = xexp(x, 0);
      op1 = xexp(x, 1);
    }
    if (get_code(op0) == IOR &&
        (rtx_equal_p(xexp(op0, 0), op1) || rtx_equal_p(xexp(op0, 1), op1)) &&
        !side_effects_p(xexp(op0, 0)) && !side_effects_p(xexp(op0, 1)))
      return op1;
    break;
  case IOR:
    if (get_code(op1) == CONST_INT && get_mode_bitsize(mode) <= 32 &&
        (nonzero_bits(op0, mode) & ~static_cast<uint32_t>(intval(op1))) == 0)
      return op1;
    if (get_code(op0) == AND &&
        (rtx_equal_p(xexp(op0, 0), op1) || rtx_equal_p(xexp(op0, 1), op1)) &&
        !side_effects_p(xexp(op0, 0)) && !side_effects_p(xexp(op0, 1)))
      return op1;
    // Two shifts of one value that add up to the width are a rotation.
    if (((get_code(op0) == ASHIFT && get_code(op1) == LSHIFTRT) ||
         (get_code(op1) == ASHIFT && get_code(op0) == LSHIFTRT)) &&
        rtx_equal_p(xexp(op0, 0), xexp(op1, 0)) && get_code(xexp(op0, 1)) == CONST_INT &&
        get_code(xexp(op1, 1)) == CONST_INT &&
        intval(xexp(op0, 1)) + intval(xexp(op1, 1)) == get_mode_bitsize(mode) &&
        !side_effects_p(xexp(op0, 0)))
      return gen_rtx_combine(ROTATE, mode, xexp(op0, 0),
                             get_code(op0) == ASHIFT ? xexp(op0, 1) : xexp(op1, 1));
    break;
  case XOR:
    if (get_code(op0) == NOT && get_code(op1) == NOT) {
      subst_change(&xexp(x, 0), xexp(op0, 0));
      subst_change(&xexp(x, 1), xexp(op1, 0));
      return x;
    }
    if (get_code(op0) == NOT)
      return gen_unary(NOT, mode, mode, gen_binary(XOR, mode, xexp(op0, 0), op1));
    if (get_code(op1) == NOT)
      return gen_unary(NOT, mode, mode, gen_binary(XOR, mode, op0, xexp(op1, 0)));
    if (op1 == const1_rtx && get_rtx_class(get_code(op0)) == '<' && int_class_mode(mode) &&
        reversible_comparison_p(op0))
      return gen_rtx_combine(reverse_condition(get_code(op0)), mode, xexp(op0, 0), xexp(op0, 1));
    break;
  default:
    break;
  }
  return x;
}

rtx simplify_subreg(rtx x, machine_mode op0_mode, int in_dest) {
  machine_mode mode = get_mode(x);
  rtx inner = subreg_reg(x);
  int word = subreg_word(x);
  if (get_code(inner) == MEM && get_mode_size(mode) <= get_mode_size(get_mode(inner))) {
    if (mem_volatile(inner) || mode_dependent_address_p(mem_address(inner)))
      return refusal(mode);
    int upw = units_per_word();
    int offset = 0;
    if (bytes_big_endian()) {
      if (get_mode_size(mode) < upw)
        offset += upw - get_mode_size(mode);
      if (get_mode_size(get_mode(inner)) < upw)
        offset -= upw - get_mode_size(get_mode(inner));
    }
    rtx m = gen_rtx(MEM, mode, plus_constant_wide(mem_address(inner), word * upw + offset));
    set_mem_volatile(m, mem_volatile(inner));
    set_mem_readonly(m, mem_readonly(inner));
    set_mem_in_aggregate(m, mem_in_aggregate(inner));
    return m;
  }
  if (in_dest)
    return x;
  if (get_code(inner) == SUBREG) {
    if (mode == get_mode(subreg_reg(inner)) && word == 0 && subreg_word(inner) == 0)
      return subreg_reg(inner);
    subst_change_int(&subreg_word(x), word + subreg_word(inner));
    subst_change(&subreg_reg(x), subreg_reg(inner));
    return x;
  }
  // General registers only: the word order of floating-point register
  // pairs is not the memory order on every target setting.
  if (get_code(inner) == REG && reg_number(inner) < 32 &&
      reg_number(inner) != frame_pointer_regnum && reg_number(inner) != arg_pointer_regnum &&
      reg_number(inner) != stack_pointer_regnum) {
    int r = reg_number(inner) + word;
    if (r < mips_hard_regs && mips_hard_regno_mode_ok[mode][r])
      return gen_rtx(REG, mode, r);
    return refusal(mode);
  }
  if (constant_p(inner) && op0_mode != VOIDmode && get_mode_size(mode) == units_per_word() &&
      get_mode_size(op0_mode) < units_per_word() && get_mode_class(mode) == int_class) {
    rtx tem = operand_subword(inner, word, 0, op0_mode);
    if (tem)
      return tem;
  }
  if (constant_p(inner) && op0_mode != VOIDmode && subreg_lowpart_p(x) &&
      get_mode_size(mode) < get_mode_size(op0_mode) &&
      (!words_big_endian() || get_mode_size(op0_mode) <= units_per_word()))
    return gen_lowpart_for_combine(mode, inner);
  if (constant_p(inner) && get_mode(inner) == VOIDmode && op0_mode != VOIDmode &&
      get_mode_size(mode) > get_mode_size(op0_mode))
    return inner;
  return x;
}

rtx simplify_rtx(rtx x, machine_mode op0_mode, int last, int in_dest) {
  rtx_code code = get_code(x);
  machine_mode mode = get_mode(x);
  char cls = get_rtx_class(code);

  // Canonical order of commutative operands.
  if (cls == 'c') {
    rtx a = xexp(x, 0), b = xexp(x, 1);
    if ((constant_p(a) && get_code(b) != CONST_INT) || (object_p(a) && !object_p(b)) ||
        (get_code(a) == SUBREG && object_p(subreg_reg(a)) && !object_p(b))) {
      subst_change(&xexp(x, 0), b);
      subst_change(&xexp(x, 1), a);
    }
  }

  // Folding.
  rtx temp = nullptr;
  switch (cls) {
  case '1':
    temp = simplify_unary_operation(code, mode, xexp(x, 0), op0_mode);
    break;
  case '<':
    if (get_code(xexp(x, 0)) != COMPARE) {
      machine_mode m = op0_mode != VOIDmode ? op0_mode : get_mode(xexp(x, 0));
      if (m == VOIDmode)
        m = get_mode(xexp(x, 1));
      temp = simplify_relational_operation(code, m, xexp(x, 0), xexp(x, 1));
      // A comparison result in an integer mode is 1 or 0; in VOIDmode (a
      // branch condition) the shared true value serves.
    }
    break;
  case 'c':
  case '2':
    temp = simplify_binary_operation(code, mode, xexp(x, 0), xexp(x, 1));
    break;
  case 'b':
  case '3':
    temp = simplify_ternary_operation(code, mode, op0_mode, xexp(x, 0), xexp(x, 1), xexp(x, 2));
    break;
  default:
    break;
  }
  if (temp) {
    x = temp;
    code = get_code(x);
    mode = get_mode(x);
    cls = get_rtx_class(code);
    if (code == CONST_INT || code == CONST_DOUBLE || code == REG)
      return x;
  }

  if (code == PLUS || code == MINUS || code == AND || code == IOR || code == XOR) {
    x = apply_distributive_law(x);
    code = get_code(x);
  }

  // Reassociation of (op (op A B) C).
  if ((code == PLUS || code == MINUS || code == MULT || code == AND || code == IOR || code == XOR ||
       code == SMIN || code == SMAX || code == UMIN || code == UMAX) &&
      int_class_mode(mode) && get_code(xexp(x, 0)) == code) {
    rtx inner = xexp(x, 0);
    rtx a = xexp(inner, 0), b = xexp(inner, 1), c = xexp(x, 1);
    rtx_code fold_code = code == MINUS ? PLUS : code;
    bool commutative = get_rtx_class(code) == 'c';
    rtx folded = nullptr;
    rtx other = a;
    if (commutative && constant_p(b))
      folded = simplify_binary_operation(fold_code, mode, c, b);
    else
      folded = simplify_binary_operation(fold_code, mode, b, c);
    if (!folded && commutative) {
      folded = simplify_binary_operation(fold_code, mode, a, c);
      other = b;
    }
    if (folded)
      return gen_binary(code, mode, other, folded);
  }

  switch (code) {
  case SET:
    return simplify_set(x);
  case AND:
  case IOR:
  case XOR:
    return simplify_logical(x, last);
  case IF_THEN_ELSE:
    return simplify_if_then_else(x);
  case CONST:
    if (get_code(xexp(x, 0)) == CONST)
      subst_change(&xexp(x, 0), xexp(xexp(x, 0), 0));
    break;
  case MEM:
    subst_change(&mem_address(x), make_compound_operation(mem_address(x), MEM));
    break;
  case SUBREG:
    return simplify_subreg(x, op0_mode, in_dest);
  case NOT: {
    rtx op = xexp(x, 0);
    if (get_code(op) == PLUS && xexp(op, 1) == constm1_rtx)
      return gen_rtx_combine(NEG, mode, xexp(op, 0));
    if (get_code(op) == NEG)
      return gen_rtx_combine(PLUS, mode, xexp(op, 0), constm1_rtx);
    if (get_code(op) == XOR && get_code(xexp(op, 1)) == CONST_INT) {
      rtx t = simplify_unary_operation(NOT, mode, xexp(op, 1), mode);
      if (t)
        return gen_binary(XOR, mode, xexp(op, 0), t);
    }
    break;
  }
  case NEG: {
    rtx op = xexp(x, 0);
    if (get_code(op) == PLUS && xexp(op, 1) == const1_rtx)
      return gen_rtx_combine(NOT, mode, xexp(op, 0));
    if (get_code(op) == NOT)
      return plus_constant_wide(xexp(op, 0), 1);
    if (get_code(op) == MINUS && (!float_mode_p(mode) || flag_fast_math))
      return gen_binary(MINUS, mode, xexp(op, 1), xexp(op, 0));
    break;
  }
  case SIGN_EXTEND:
  case ZERO_EXTEND:
  case SIGN_EXTRACT:
  case ZERO_EXTRACT:
    if (!in_dest)
      return expand_compound_operation(x);
    break;
  case ASHIFT:
  case LSHIFTRT:
  case ASHIFTRT:
  case ROTATE:
  case ROTATERT:
    if (get_code(xexp(x, 1)) == CONST_INT)
      return simplify_shift_const(x, code, mode, xexp(x, 0), intval(xexp(x, 1)));
    break;
  case PLUS:
    if (get_code(xexp(x, 0)) == PLUS && constant_address_p(xexp(xexp(x, 0), 1)))
      return gen_binary(PLUS, mode, gen_binary(PLUS, mode, xexp(xexp(x, 0), 0), xexp(x, 1)),
                        xexp(xexp(x, 0), 1));
    if (get_mode_bitsize(mode) <= 32 && int_class_mode(mode) &&
        (nonzero_bits(xexp(x, 0), mode) & nonzero_bits(xexp(x, 1), mode)) == 0)
      return gen_binary(IOR, mode, xexp(x, 0), xexp(x, 1));
    break;
  case MINUS:
    if (int_class_mode(mode) && get_code(xexp(x, 1)) == PLUS)
      return gen_binary(MINUS, mode, gen_binary(MINUS, mode, xexp(x, 0), xexp(xexp(x, 1), 0)),
                        xexp(xexp(x, 1), 1));
    break;
  case EQ:
  case NE:
  case GT:
  case GTU:
  case GE:
  case GEU:
  case LT:
  case LTU:
  case LE:
  case LEU: {
    rtx a = xexp(x, 0), b = xexp(x, 1);
    if (get_code(a) != COMPARE && get_mode_class(get_mode(a)) == cc_class)
      return x;
    if (get_code(a) == COMPARE) {
      b = xexp(a, 1);
      a = xexp(a, 0);
    }
    rtx_code newcode = simplify_comparison(code, &a, &b);
    if (b == const0_rtx && get_mode_class(mode) == int_class) {
      if (newcode == NE && nonzero_bits(a, mode) == 1)
        return gen_lowpart_for_combine(mode, expand_compound_operation(a));
      if (newcode == EQ && nonzero_bits(a, mode) == 1)
        return gen_binary(XOR, mode, gen_lowpart_for_combine(mode, expand_compound_operation(a)),
                          const1_rtx);
    }
    if (newcode != code)
      return gen_rtx_combine(newcode, mode, a, b);
    subst_change(&xexp(x, 0), a);
    subst_change(&xexp(x, 1), b);
    break;
  }
  default:
    break;
  }
  return x;
}

} // namespace

rtx subst(rtx x, rtx from, rtx to, int in_dest, int unique_copy) {
  if (!in_dest && matches(x, from)) {
    n_occurrences++;
    return (unique_copy && n_occurrences > 1) ? copy_rtx(to) : to;
  }
  if (!in_dest && get_code(x) == REG && get_code(from) == REG && reg_number(x) == reg_number(from))
    return refusal(get_mode(x));
  if (object_p(x) && get_code(x) != MEM && get_code(x) != LO_SUM)
    return x;
  if (matches(x, to))
    return to;

  rtx_code code = get_code(x);
  const char *fmt = get_rtx_format(code);
  int len = get_rtx_length(code);
  if (code == SET &&
      (get_code(set_dest(x)) == REG || get_code(set_dest(x)) == CC0 || get_code(set_dest(x)) == PC))
    fmt = "ie";
  machine_mode op0_mode =
      (len > 0 && fmt[0] == 'e' && xexp(x, 0)) ? get_mode(xexp(x, 0)) : VOIDmode;

  for (int i = 0; i < len; i++) {
    if (fmt[i] == 'E') {
      if (xvec(x, i) == nullptr)
        continue;
      for (int j = xveclen(x, i) - 1; j >= 0; j--) {
        rtx elt = xvecexp(x, i, j);
        rtx new_rtx;
        if (matches(elt, from)) {
          n_occurrences++;
          new_rtx = (unique_copy && n_occurrences > 1) ? copy_rtx(to) : to;
        } else {
          new_rtx = subst(elt, from, to, 0, unique_copy);
          if (refusal_p(new_rtx))
            return new_rtx;
        }
        subst_change(&xvecexp(x, i, j), new_rtx);
      }
    } else if (fmt[i] == 'e') {
      rtx op = xexp(x, i);
      if (op == nullptr)
        continue;
      rtx new_rtx;
      if (matches(op, from)) {
        if (get_code(to) == SUBREG && !tieable(get_mode(to), get_mode(subreg_reg(to))) &&
            !(code == SUBREG && tieable(get_mode(x), get_mode(subreg_reg(to)))))
          return refusal(VOIDmode);
        n_occurrences++;
        new_rtx = (unique_copy && n_occurrences > 1) ? copy_rtx(to) : to;
      } else {
        int inner_dest = (i == 0 && code == SET) ||
                         (in_dest && i == 0 &&
                          (code == SUBREG || code == STRICT_LOW_PART || code == ZERO_EXTRACT));
        new_rtx = subst(op, from, to, inner_dest, unique_copy);
        if (refusal_p(new_rtx))
          return new_rtx;
      }
      subst_change(&xexp(x, i), new_rtx);
    }
  }

  for (int i = 0; i < 4; i++) {
    rtx_code before = get_code(x);
    if (before == CONST_INT || before == REG || before == CLOBBER)
      break;
    x = simplify_rtx(x, op0_mode, i == 3, in_dest);
    if (get_code(x) == before)
      break;
    op0_mode = VOIDmode;
  }
  return x;
}

} // namespace combine_detail
