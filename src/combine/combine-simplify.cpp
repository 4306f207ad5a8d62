// Substitution of a register by its value throughout a pattern, and the
// simplifier that rebuilds every expression bottom-up into the canonical
// form recognition sees: folding, canonical operand order, reassociation,
// and the rules of each code (assignments, conditional values, logical
// operations, shifts, extensions, low parts, comparisons).

#include <algorithm>
#include <utility>

#include "combine/combine-internal.h"
#include "base/flags.h"
#include "base/services.h"
#include "expr/expr.h"
#include "regalloc/flow.h"
#include "rtl/simplify-rtx.h"
#include "target/target.h"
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

} // namespace

// ---- Conditional values -----------------------------------------------------------

namespace {

// The bit analyses answer for integer modes of at most a word.
bool analysable_mode(machine_mode m) {
  return get_mode_class(m) == int_class && get_mode_bitsize(m) > 0 && get_mode_bitsize(m) <= 32;
}

bool comparison_p(rtx x) {
  return get_rtx_class(get_code(x)) == '<';
}

} // namespace

// The value is 0 or -1.
bool combine_run::all_sign_copies_p(rtx x, machine_mode m) {
  return analysable_mode(m) && num_sign_bit_copies(x, m) == get_mode_bitsize(m);
}

namespace {

// Sign-extends a constant from the width of a narrow mode, so that a
// constant made for the mode is in canonical form.
host_wide_int canonical_for_mode(uint32_t v, machine_mode m) {
  int w = get_mode_bitsize(m);
  if (w > 0 && w < 32) {
    v &= lowmask(w);
    if (v & (1u << (w - 1)))
      v |= ~lowmask(w);
  }
  return static_cast<host_wide_int>(v);
}

} // namespace

// The arms of a conditional value rewritten under what the condition says
// about the register it tests.
void combine_run::simplify_arms_under_condition(rtx x) {
  rtx cond = xexp(x, 0);
  rtx r = xexp(cond, 0), v = xexp(cond, 1);
  rtx t = xexp(x, 1), f = xexp(x, 2);
  rtx_code true_code = get_code(cond), false_code = reverse_condition(true_code);
  rtx true_val = v, false_val = v;
  bool swapped = false;
  if (false_code == EQ) {
    swapped = true;
    true_code = EQ;
    false_code = NE;
    std::swap(t, f);
  }
  // A register that is zero or one known bit (or zero or -1) equals that
  // bit (or -1) when it is not zero.
  if (true_code == EQ && v == const0_rtx) {
    machine_mode rm = get_mode(r);
    uint32_t nz = analysable_mode(rm) ? nonzero_bits(r, rm) : 0;
    if (nz != 0 && exact_log2_wide(nz) >= 0) {
      false_code = EQ;
      false_val = gen_const_int(canonical_for_mode(nz, rm));
    } else if (all_sign_copies_p(r, rm)) {
      false_code = EQ;
      false_val = constm1_rtx;
    }
  }
  if (reg_mentioned_p(r, t))
    t = subst(known_cond(copy_rtx(t), true_code, r, true_val), pc_rtx, pc_rtx, 0, 0);
  if (reg_mentioned_p(r, f))
    f = subst(known_cond(copy_rtx(f), false_code, r, false_val), pc_rtx, pc_rtx, 0, 0);
  subst_change(&xexp(x, 1), swapped ? f : t);
  subst_change(&xexp(x, 2), swapped ? t : f);
}

// (if_then_else C (op Z c1) Z) as (op Z (mult C c1)), where the product is
// zero when C fails, and the forms of it inside an extension.
rtx combine_run::conditional_arithmetic(rtx x) {
  machine_mode mode = get_mode(x);
  rtx cond = xexp(x, 0);
  rtx t = make_compound_operation(xexp(x, 1), SET);
  rtx f = make_compound_operation(xexp(x, 2), SET);
  auto any_op = [](rtx_code c) {
    return c == PLUS || c == MINUS || c == IOR || c == XOR || c == ASHIFT || c == LSHIFTRT ||
           c == ASHIFTRT;
  };
  auto commutative_op = [](rtx_code c) { return c == PLUS || c == IOR || c == XOR; };
  rtx_code op = get_code(t);
  rtx c1 = nullptr;
  machine_mode m = mode;
  rtx_code extension = NIL;
  if (any_op(op) && rtx_equal_p(xexp(t, 0), f)) {
    c1 = xexp(t, 1);
  } else if (commutative_op(op) && rtx_equal_p(xexp(t, 1), f)) {
    c1 = xexp(t, 0);
  } else if ((op == SIGN_EXTEND || op == ZERO_EXTEND) && get_mode(f) == mode) {
    rtx inner = xexp(t, 0);
    rtx_code iop = get_code(inner);
    rtx sub = nullptr;
    if (any_op(iop) && get_code(xexp(inner, 0)) == SUBREG) {
      sub = xexp(inner, 0);
      c1 = xexp(inner, 1);
    } else if (commutative_op(iop) && get_code(xexp(inner, 1)) == SUBREG) {
      sub = xexp(inner, 1);
      c1 = xexp(inner, 0);
    }
    bool fits = false;
    if (sub && subreg_lowpart_p(sub) && rtx_equal_p(subreg_reg(sub), f)) {
      int outside = get_mode_bitsize(mode) - get_mode_bitsize(get_mode(sub));
      if (op == SIGN_EXTEND)
        fits = analysable_mode(mode) && num_sign_bit_copies(f, mode) > outside;
      else
        fits =
            analysable_mode(mode) && (nonzero_bits(f, mode) & ~get_mode_mask(get_mode(sub))) == 0;
    }
    if (!fits)
      return nullptr;
    op = iop;
    m = get_mode(inner);
    extension = get_code(t);
  } else {
    return nullptr;
  }
  rtx v = subst(gen_binary(get_code(cond), m, xexp(cond, 0), xexp(cond, 1)), pc_rtx, pc_rtx, 0, 0);
  v = subst(gen_binary(MULT, m, v, gen_binary(MULT, m, c1, const_true_rtx)), pc_rtx, pc_rtx, 0, 0);
  rtx r = gen_binary(op, m, gen_lowpart_for_combine(m, f), v);
  if (extension != NIL)
    r = gen_unary(extension, mode, m, r);
  return r;
}

rtx combine_run::simplify_if_then_else(rtx x) {
  machine_mode mode = get_mode(x);
  rtx cond = xexp(x, 0);
  rtx t = xexp(x, 1), f = xexp(x, 2);
  bool comparison = comparison_p(cond);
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

  // What the condition says about the register it tests, applied to the
  // arms.
  if (reversible && get_code(xexp(cond, 0)) == REG) {
    simplify_arms_under_condition(x);
    t = xexp(x, 1);
    f = xexp(x, 2);
    cond = xexp(x, 0);
    code = get_code(cond);
  }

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

  // Arithmetic done or not by the condition: an integer product by the
  // store-flag value.
  if (mode != VOIDmode && int_class_mode(mode) && !side_effects_p(x)) {
    rtx r = conditional_arithmetic(x);
    if (r)
      return r;
  }

  // A single-bit (or all-ones) value selected against zero is a shift of
  // the tested value.
  if (code == NE && xexp(cond, 1) == const0_rtx && f == const0_rtx && get_code(t) == CONST_INT &&
      analysable_mode(mode) && get_mode(xexp(cond, 0)) == mode) {
    rtx a = xexp(cond, 0);
    uint32_t tv = static_cast<uint32_t>(intval(t)) & get_mode_mask(mode);
    uint32_t negated = (0u - static_cast<uint32_t>(intval(t))) & get_mode_mask(mode);
    int i = -1;
    if (nonzero_bits(a, mode) == 1)
      i = exact_log2_wide(tv);
    if (i < 0 && all_sign_copies_p(a, mode))
      i = exact_log2_wide(negated);
    if (i >= 0)
      return simplify_shift_const(nullptr, ASHIFT, mode, gen_lowpart_for_combine(mode, a), i);
  }
  return x;
}

// ---- Assignments ---------------------------------------------------------------------

// Puts back every change recorded after the first MARK records.
void combine_run::undo_to(size_t mark) {
  while (undobuf.records.size() > mark) {
    const undo_record &r = undobuf.records.back();
    if (r.int_slot)
      *r.int_location = r.old_int;
    else
      *r.rtx_location = r.old_rtx;
    undobuf.records.pop_back();
  }
}

// A condition value (set D (compare A B)) whose one user tests D: the
// comparison is simplified for the user's code, the user is rewritten to
// the code found, and D gets the comparison's mode.  SRC is the set's
// source; false when there is no such user and nothing was changed.
bool combine_run::simplify_set_compare(rtx x, rtx src) {
  rtx dest = set_dest(x);
  rtx user = nullptr;
  rtx *use = find_single_use(dest, subst_insn, &user);
  if (use == nullptr || (undobuf.extra_insn != nullptr && undobuf.extra_insn != user) ||
      !comparison_p(*use) || !rtx_equal_p(xexp(*use, 0), dest))
    return false;

  rtx a = xexp(src, 0), b = xexp(src, 1);
  rtx_code old_code = get_code(*use);
  rtx_code new_code = simplify_comparison(old_code, &a, &b);

  machine_mode compare_mode = SImode;
  if (get_mode_class(get_mode(a)) == float_class)
    compare_mode = new_code == NE ? CC_REV_FPmode : CC_FPmode;

  bool other_changed = false;
  bool dropped = false;
  if (compare_mode != get_mode(dest) && get_code(dest) == REG) {
    int regno = reg_number(dest);
    bool pseudo = regno >= first_pseudo_register;
    if (!pseudo || (reg_n_sets[regno] == 1 && !reg_user_variable(dest))) {
      rtx new_dest = gen_rtx(REG, compare_mode, regno);
      if (pseudo)
        subst_change(&regno_reg_rtx[regno], new_dest);
      subst_change(&set_dest(x), new_dest);
      subst_change(&xexp(*use, 0), new_dest);
      other_changed = true;
      dest = new_dest;
    }
  }

  if (new_code != old_code) {
    size_t before_use = undobuf.records.size();
    subst_change(use, gen_rtx_combine(new_code, get_mode(*use), dest, const0_rtx));
    // Only the sense of a one-bit test changed: when the user is not an
    // insn with the new sense, it keeps its own and tests the other value
    // of the bit instead.  A user already changed by this attempt is kept,
    // so that it is recognised again with the rest.
    uint32_t bit = 0;
    if (((old_code == EQ && new_code == NE) || (old_code == NE && new_code == EQ)) &&
        !other_changed && undobuf.extra_insn == nullptr && b == const0_rtx &&
        analysable_mode(get_mode(a))) {
      bit = nonzero_bits(a, get_mode(a));
      if (exact_log2_wide(bit) < 0)
        bit = 0;
    }
    if (bit != 0) {
      size_t before_recog = undobuf.records.size();
      rtx pattern = insn_pattern(user);
      rtx notes = nullptr;
      int scratches = 0;
      int code = recog_for_combine(&pattern, user, &notes, &scratches);
      // Recognition only answers the question: what it dropped stays.
      undo_to(before_recog);
      if (code < 0 && !check_asm_operands(insn_pattern(user))) {
        undo_to(before_use);
        dropped = true;
        a = gen_binary(XOR, get_mode(a), a, gen_const_int(canonical_for_mode(bit, get_mode(a))));
      }
    }
    other_changed = true;
  }

  if (other_changed)
    undobuf.extra_insn = dropped ? nullptr : user;

  if (get_mode(src) != compare_mode) {
    subst_change(&set_src(x), gen_rtx_combine(COMPARE, compare_mode, a, b));
  } else {
    subst_change(&xexp(src, 0), a);
    subst_change(&xexp(src, 1), b);
  }
  return true;
}

rtx combine_run::simplify_set(rtx x) {
  rtx src = set_src(x);
  rtx dest = set_dest(x);
  machine_mode mode = get_mode(src) != VOIDmode ? get_mode(src) : get_mode(dest);

  if (dest == pc_rtx && get_code(src) == RETURN)
    return src;

  if (get_mode_class(mode) == int_class && get_mode_bitsize(mode) <= 32) {
    src = force_to_mode(src, mode, get_mode_mask(mode), nullptr, 0);
    subst_change(&set_src(x), src);
  }

  if (get_code(src) == COMPARE && simplify_set_compare(x, src)) {
    src = set_src(x);
    dest = set_dest(x);
  } else {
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

  // A choice between two values by a register that is 0 or -1, on a
  // machine without conditional moves: masks.
  if (dest != pc_rtx && get_code(src) == IF_THEN_ELSE && int_class_mode(get_mode(src)) &&
      (get_code(xexp(src, 0)) == EQ || get_code(xexp(src, 0)) == NE) &&
      xexp(xexp(src, 0), 1) == const0_rtx && get_mode(xexp(xexp(src, 0), 0)) == get_mode(src) &&
      !can_conditionally_move_p(get_mode(src)) &&
      all_sign_copies_p(xexp(xexp(src, 0), 0), get_mode(src)) && !side_effects_p(src)) {
    machine_mode m = get_mode(src);
    rtx r = xexp(xexp(src, 0), 0);
    bool ne = get_code(xexp(src, 0)) == NE;
    rtx t = ne ? xexp(src, 1) : xexp(src, 2);
    rtx f = ne ? xexp(src, 2) : xexp(src, 1);
    rtx term1 = const0_rtx;
    if (get_code(t) == IOR && (rtx_equal_p(xexp(t, 0), f) || rtx_equal_p(xexp(t, 1), f))) {
      term1 = f;
      t = rtx_equal_p(xexp(t, 0), f) ? xexp(t, 1) : xexp(t, 0);
      f = const0_rtx;
    } else if (get_code(f) == IOR && (rtx_equal_p(xexp(f, 0), t) || rtx_equal_p(xexp(f, 1), t))) {
      term1 = t;
      f = rtx_equal_p(xexp(f, 0), t) ? xexp(f, 1) : xexp(f, 0);
      t = const0_rtx;
    }
    src = gen_binary(IOR, m, gen_binary(IOR, m, term1, gen_binary(AND, m, r, t)),
                     gen_binary(AND, m, gen_unary(NOT, m, m, r), f));
    subst_change(&set_src(x), src);
  }

  return refusal_p(set_src(x)) || refusal_p(set_dest(x)) ? x : make_field_assignment(x);
}

// ---- Logical operations -----------------------------------------------------------------

// The inverse distributive law tried on (OUTER (INNER A C) (INNER B C))
// made from (INNER (OUTER A B) C); null when it is not simpler.
rtx combine_run::distribute_and_factor(rtx_code outer, rtx_code inner, machine_mode mode, rtx a,
                                       rtx b, rtx c) {
  if (side_effects_p(c))
    return nullptr;
  rtx r = apply_distributive_law(
      gen_binary(outer, mode, gen_binary(inner, mode, a, c), gen_binary(inner, mode, b, c)));
  return get_code(r) == inner ? nullptr : r;
}

rtx combine_run::simplify_logical(rtx x, int last) {
  machine_mode mode = get_mode(x);
  rtx op0 = xexp(x, 0), op1 = xexp(x, 1);
  switch (get_code(x)) {
  case AND:
    // (A ^ B) & A is A & ~B; ~(A ^ B) & A is A & B.
    if (!side_effects_p(op1)) {
      rtx inner = get_code(op0) == NOT ? xexp(op0, 0) : op0;
      if (get_code(inner) == XOR) {
        bool negated = get_code(op0) == NOT;
        if (rtx_equal_p(xexp(inner, 0), op1))
          x = gen_binary(AND, mode,
                         negated ? xexp(inner, 1) : gen_unary(NOT, mode, mode, xexp(inner, 1)),
                         op1);
        if (rtx_equal_p(xexp(inner, 1), op1))
          x = gen_binary(AND, mode,
                         negated ? xexp(inner, 0) : gen_unary(NOT, mode, mode, xexp(inner, 0)),
                         op1);
      }
    }
    if (get_code(op1) == CONST_INT && get_mode_bitsize(mode) <= 32) {
      x = simplify_and_const_int(x, mode, op0, static_cast<uint32_t>(intval(op1)));
      // (ior (and X C1) C2) on the last round: C1 loses the bits of C2,
      // which are set anyway.  The operands are those of the new x.
      if (last && get_code(x) == IOR && get_code(xexp(x, 0)) == AND &&
          get_code(xexp(xexp(x, 0), 1)) == CONST_INT && get_code(xexp(x, 1)) == CONST_INT) {
        rtx inner = xexp(x, 0), c2 = xexp(x, 1);
        return gen_binary(IOR, mode,
                          gen_binary(AND, mode, xexp(inner, 0),
                                     gen_const_int(intval(xexp(inner, 1)) & ~intval(c2))),
                          c2);
      }
      if (get_code(x) != AND)
        return x;
      op0 = xexp(x, 0);
      op1 = xexp(x, 1);
    }
    if (get_code(op0) == IOR &&
        (rtx_equal_p(xexp(op0, 0), op1) || rtx_equal_p(xexp(op0, 1), op1)) &&
        !side_effects_p(xexp(op0, 0)) && !side_effects_p(xexp(op0, 1)))
      return op1;
    if (get_code(op0) == IOR || get_code(op0) == XOR) {
      rtx r = distribute_and_factor(get_code(op0), AND, mode, xexp(op0, 0), xexp(op0, 1), op1);
      if (r)
        return r;
    }
    if ((get_code(op1) == IOR || get_code(op1) == XOR) && !side_effects_p(op0))
      return apply_distributive_law(gen_binary(get_code(op1), mode,
                                               gen_binary(AND, mode, xexp(op1, 0), op0),
                                               gen_binary(AND, mode, xexp(op1, 1), op0)));
    // ~A & (B ^ C) is (A | B) ^ (A | C).
    if (get_code(op0) == NOT && get_code(op1) == XOR && !side_effects_p(xexp(op0, 0)))
      return apply_distributive_law(gen_binary(XOR, mode,
                                               gen_binary(IOR, mode, xexp(op0, 0), xexp(op1, 0)),
                                               gen_binary(IOR, mode, xexp(op0, 0), xexp(op1, 1))));
    if (get_code(op1) == NOT && get_code(op0) == XOR && !side_effects_p(xexp(op1, 0)))
      return apply_distributive_law(gen_binary(XOR, mode,
                                               gen_binary(IOR, mode, xexp(op1, 0), xexp(op0, 0)),
                                               gen_binary(IOR, mode, xexp(op1, 0), xexp(op0, 1))));
    break;
  case IOR:
    if (get_code(op1) == CONST_INT && get_mode_bitsize(mode) <= 32 &&
        (nonzero_bits(op0, mode) & ~static_cast<uint32_t>(intval(op1))) == 0)
      return op1;
    if (get_code(op0) == AND &&
        (rtx_equal_p(xexp(op0, 0), op1) || rtx_equal_p(xexp(op0, 1), op1)) &&
        !side_effects_p(xexp(op0, 0)) && !side_effects_p(xexp(op0, 1)))
      return op1;
    if (get_code(op0) == AND) {
      rtx r = distribute_and_factor(AND, IOR, mode, xexp(op0, 0), xexp(op0, 1), op1);
      if (r)
        return r;
    }
    if (get_code(op1) == AND) {
      rtx r = distribute_and_factor(AND, IOR, mode, xexp(op1, 0), xexp(op1, 1), op0);
      if (r)
        return r;
    }
    // Two shifts of one value that add up to the width are a rotation.
    if (((get_code(op0) == ASHIFT && get_code(op1) == LSHIFTRT) ||
         (get_code(op1) == ASHIFT && get_code(op0) == LSHIFTRT)) &&
        rtx_equal_p(xexp(op0, 0), xexp(op1, 0)) && get_code(xexp(op0, 1)) == CONST_INT &&
        get_code(xexp(op1, 1)) == CONST_INT &&
        intval(xexp(op0, 1)) + intval(xexp(op1, 1)) == get_mode_bitsize(mode) &&
        !side_effects_p(xexp(op0, 0)))
      return gen_rtx_combine(ROTATE, mode, xexp(op0, 0),
                             get_code(op0) == ASHIFT ? xexp(op0, 1) : xexp(op1, 1));
    // Bits ored into an arithmetic right shift of a sum where the sum has
    // them clear: ored into the addend instead.
    if (get_code(op1) == CONST_INT && get_code(op0) == ASHIFTRT && get_code(xexp(op0, 0)) == PLUS &&
        get_code(xexp(xexp(op0, 0), 1)) == CONST_INT && get_code(xexp(op0, 1)) == CONST_INT &&
        intval(xexp(op0, 1)) >= 0 && intval(xexp(op0, 1)) < 32 && analysable_mode(mode)) {
      rtx sum = xexp(op0, 0);
      int count = static_cast<int>(intval(xexp(op0, 1)));
      uint32_t k = static_cast<uint32_t>(intval(op1));
      uint32_t moved = k << count;
      int32_t back = static_cast<int32_t>(moved) >> count;
      uint32_t addend = static_cast<uint32_t>(intval(xexp(sum, 1)));
      if (static_cast<uint32_t>(back) == k && (nonzero_bits(sum, mode) & moved) == 0 &&
          (addend & moved) == 0 && (moved & ~get_mode_mask(mode)) == 0) {
        subst_change(&xexp(sum, 1), gen_const_int(canonical_for_mode(addend | moved, mode)));
        return op0;
      }
    }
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
    // (A & B) ^ B is ~A & B.
    if (get_code(op0) == AND && !side_effects_p(op1)) {
      if (rtx_equal_p(xexp(op0, 1), op1))
        return gen_binary(AND, mode, gen_unary(NOT, mode, mode, xexp(op0, 0)), op1);
      if (rtx_equal_p(xexp(op0, 0), op1))
        return gen_binary(AND, mode, gen_unary(NOT, mode, mode, xexp(op0, 1)), op1);
    }
    if (op1 == const1_rtx && get_rtx_class(get_code(op0)) == '<' && int_class_mode(mode) &&
        reversible_comparison_p(op0))
      return gen_rtx_combine(reverse_condition(get_code(op0)), mode, xexp(op0, 0), xexp(op0, 1));
    // The inverted sign bit brought down is a test for a nonnegative value.
    if (op1 == const1_rtx && get_code(op0) == LSHIFTRT && get_code(xexp(op0, 1)) == CONST_INT &&
        intval(xexp(op0, 1)) == get_mode_bitsize(mode) - 1 && int_class_mode(mode))
      return gen_rtx_combine(GE, mode, xexp(op0, 0), const0_rtx);
    break;
  default:
    break;
  }
  return x;
}

rtx combine_run::simplify_subreg(rtx x, machine_mode op0_mode, int in_dest) {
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
    if (r < hard_register_count && target_hard_regno_mode_ok[mode][r])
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

namespace {

bool simple_operand_p(rtx y) {
  return object_p(y) || (get_code(y) == SUBREG && object_p(subreg_reg(y)));
}

// A comparison whose reverse is its negation: no floating or condition-code
// operands.
bool reversible_operands_p(rtx a, rtx b) {
  auto ok = [](rtx y) {
    machine_mode m = get_mode(y);
    return m == VOIDmode || int_class_mode(m);
  };
  return ok(a) && ok(b);
}

} // namespace

// An operation on a value that is one of two values by a condition,
// rewritten as a choice (or a store-flag value) of the operation on each.
// Null when X is no such operation or the choice is no better; X itself
// when the condition is a comparison the choice cannot improve on.
rtx combine_run::distribute_over_condition(rtx x) {
  machine_mode mode = get_mode(x);
  rtx t, f;
  rtx cond = if_then_else_cond(x, &t, &f);
  // The value's own condition restates it.
  if (cond == nullptr || cond == x)
    return nullptr;
  rtx c1 = const0_rtx;
  rtx_code code = simplify_comparison(NE, &cond, &c1);
  if (code == NE && comparison_p(cond))
    return x;
  t = subst(t, pc_rtx, pc_rtx, 0, 0);
  f = subst(f, pc_rtx, pc_rtx, 0, 0);
  bool reversible = reversible_operands_p(cond, c1);
  if (t == const_true_rtx && f == const0_rtx)
    return gen_binary(code, mode, cond, c1);
  if (t == const0_rtx && f == const_true_rtx && reversible)
    return gen_binary(reverse_condition(code), mode, cond, c1);
  if (mode == VOIDmode)
    return nullptr;
  if (get_code(t) == CONST_INT && intval(t) == -1 && f == const0_rtx)
    return gen_unary(NEG, mode, mode, gen_binary(code, mode, cond, c1));
  if (get_code(f) == CONST_INT && intval(f) == -1 && t == const0_rtx && reversible)
    return gen_unary(NEG, mode, mode, gen_binary(reverse_condition(code), mode, cond, c1));
  if (refusal_p(t) || refusal_p(f))
    return nullptr;
  return gen_rtx(IF_THEN_ELSE, mode, gen_binary(code, VOIDmode, cond, c1), t, f);
}

rtx combine_run::simplify_not(rtx x) {
  machine_mode mode = get_mode(x);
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
  // ~(1 << n) is a rotation of ~1.
  if (get_code(op) == ASHIFT && xexp(op, 0) == const1_rtx)
    return gen_rtx_combine(ROTATE, mode, gen_unary(NOT, mode, mode, const1_rtx), xexp(op, 1));
  if (get_code(op) == SUBREG && subreg_lowpart_p(op) &&
      get_mode_size(get_mode(op)) < get_mode_size(get_mode(subreg_reg(op))) &&
      get_code(subreg_reg(op)) == ASHIFT && xexp(subreg_reg(op), 0) == const1_rtx) {
    machine_mode inner = get_mode(subreg_reg(op));
    rtx rot = gen_rtx_combine(ROTATE, inner, gen_unary(NOT, inner, inner, const1_rtx),
                              xexp(subreg_reg(op), 1));
    return gen_lowpart_for_combine(mode, rot);
  }
  // De Morgan, so that a complement moves onto the operands; a negated or
  // of two plain values is kept, the target has an insn for it.
  if (get_code(op) == IOR || get_code(op) == AND) {
    rtx a = xexp(op, 0), b = xexp(op, 1);
    bool plain_nor =
        get_code(op) == IOR && get_code(a) != NOT && get_code(b) != NOT && get_code(b) != CONST_INT;
    if (!plain_nor) {
      rtx na = get_code(a) == NOT ? xexp(a, 0) : gen_unary(NOT, mode, mode, a);
      rtx nb;
      if (get_code(b) == NOT)
        nb = xexp(b, 0);
      else if (get_code(b) == CONST_INT && get_mode_bitsize(mode) <= 32)
        nb = gen_const_int(
            canonical_for_mode(get_mode_mask(mode) & ~static_cast<uint32_t>(intval(b)), mode));
      else
        nb = gen_unary(NOT, mode, mode, b);
      if (get_code(nb) == NOT)
        std::swap(na, nb);
      return gen_binary(get_code(op) == IOR ? AND : IOR, mode, na, nb);
    }
  }
  return x;
}

rtx combine_run::simplify_neg(rtx x) {
  machine_mode mode = get_mode(x);
  rtx op = xexp(x, 0);
  if (get_code(op) == PLUS && xexp(op, 1) == const1_rtx)
    return gen_rtx_combine(NOT, mode, xexp(op, 0));
  if (get_code(op) == NOT)
    return plus_constant_wide(xexp(op, 0), 1);
  if (get_code(op) == MINUS && (!float_mode_p(mode) || flag_fast_math))
    return gen_binary(MINUS, mode, xexp(op, 1), xexp(op, 0));
  if (!analysable_mode(mode))
    return x;
  int width = get_mode_bitsize(mode);
  // -(A ^ 1) with A 0 or 1 is A - 1.
  if (get_code(op) == XOR && xexp(op, 1) == const1_rtx && nonzero_bits(xexp(op, 0), mode) == 1)
    return gen_binary(PLUS, mode, xexp(op, 0), constm1_rtx);
  if (get_code(op) == ASHIFT) {
    rtx y = simplify_unary_operation(NEG, mode, xexp(op, 0), mode);
    if (y) {
      subst_change(&xexp(op, 0), y);
      return op;
    }
  }
  rtx temp = expand_compound_operation(op);
  // The negated sign (0 or -1) is the sign bit brought down.
  if (get_code(temp) == ASHIFTRT && get_code(xexp(temp, 1)) == CONST_INT &&
      intval(xexp(temp, 1)) == width - 1)
    return simplify_shift_const(nullptr, LSHIFTRT, mode, xexp(temp, 0), width - 1);
  // A value that is 0 or one bit, negated: that bit spread upwards.
  if (get_code(temp) != REG && !(get_code(temp) == SUBREG && get_code(subreg_reg(temp)) == REG)) {
    int i = exact_log2_wide(nonzero_bits(temp, mode));
    if (i >= 0) {
      int c = width - 1 - i;
      rtx sh = simplify_shift_const(nullptr, ASHIFT, mode, temp, c);
      rtx r = simplify_shift_const(nullptr, ASHIFTRT, mode, sh, c);
      bool same = get_code(r) == ASHIFTRT && get_code(xexp(r, 0)) == ASHIFT &&
                  xexp(xexp(r, 0), 0) == temp && get_code(xexp(r, 1)) == CONST_INT &&
                  intval(xexp(r, 1)) == c;
      if (!same)
        return r;
    }
  }
  return x;
}

rtx combine_run::simplify_abs(rtx x) {
  machine_mode mode = get_mode(x);
  if (get_code(xexp(x, 0)) == NEG)
    subst_change(&xexp(x, 0), xexp(xexp(x, 0), 0));
  rtx op = xexp(x, 0);
  if (get_code(op) == FFS || get_code(op) == ABS)
    return op;
  if (analysable_mode(mode) && get_mode(op) == mode) {
    uint32_t sign = 1u << (get_mode_bitsize(mode) - 1);
    if ((nonzero_bits(op, mode) & sign) == 0)
      return op;
    if (all_sign_copies_p(op, mode))
      return gen_rtx_combine(NEG, mode, op);
  }
  return x;
}

rtx combine_run::simplify_float_truncate(rtx x) {
  machine_mode mode = get_mode(x);
  rtx op = xexp(x, 0);
  if (get_code(op) == FLOAT_EXTEND && get_mode(xexp(op, 0)) == mode)
    return xexp(op, 0);
  if ((get_code(op) == ABS || get_code(op) == NEG) && get_code(xexp(op, 0)) == FLOAT_EXTEND &&
      get_mode(xexp(xexp(op, 0), 0)) == mode)
    return gen_unary(get_code(op), mode, mode, xexp(xexp(op, 0), 0));
  if (get_code(op) == SUBREG && subreg_lowpart_p(op) &&
      get_code(subreg_reg(op)) == FLOAT_TRUNCATE && get_mode(subreg_reg(op)) == mode)
    return subreg_reg(op);
  return x;
}

rtx combine_run::simplify_plus(rtx x) {
  machine_mode mode = get_mode(x);
  rtx op0 = xexp(x, 0), op1 = xexp(x, 1);
  if (get_code(op0) == PLUS && constant_address_p(xexp(op0, 1)))
    return gen_binary(PLUS, mode, gen_binary(PLUS, mode, xexp(op0, 0), op1), xexp(op0, 1));
  if (!analysable_mode(mode))
    return x;
  int width = get_mode_bitsize(mode);
  // (Z ^ 2^i) - 2^i, Z an (i+1)-bit field: the field sign-extended.
  if (get_code(op0) == XOR && get_code(xexp(op0, 1)) == CONST_INT && get_code(op1) == CONST_INT &&
      static_cast<int64_t>(intval(op1)) == -static_cast<int64_t>(intval(xexp(op0, 1)))) {
    int i = exact_log2_wide(static_cast<uint32_t>(intval(xexp(op0, 1))));
    rtx z = xexp(op0, 0);
    bool field = false;
    if (i >= 0 && i < width - 1) {
      if (get_code(z) == AND && get_code(xexp(z, 1)) == CONST_INT &&
          static_cast<uint32_t>(intval(xexp(z, 1))) == lowmask(i + 1))
        field = true;
      if (get_code(z) == ZERO_EXTEND && get_mode_bitsize(get_mode(xexp(z, 0))) == i + 1)
        field = true;
    }
    if (field) {
      int c = width - i - 1;
      return simplify_shift_const(nullptr, ASHIFTRT, mode,
                                  simplify_shift_const(nullptr, ASHIFT, mode, z, c), c);
    }
  }
  // A comparison minus 1 is the negated reverse comparison.
  if (op1 == constm1_rtx && comparison_p(op0) && reversible_comparison_p(op0))
    return gen_unary(
        NEG, mode, mode,
        gen_binary(reverse_condition(get_code(op0)), mode, xexp(op0, 0), xexp(op0, 1)));
  // A value 0 or 1, minus 1: 0 becomes -1 and 1 becomes 0.
  if (op1 == constm1_rtx && get_code(op0) != REG &&
      !(get_code(op0) == SUBREG && get_code(subreg_reg(op0)) == REG) &&
      nonzero_bits(op0, mode) == 1)
    return simplify_shift_const(nullptr, ASHIFTRT, mode,
                                simplify_shift_const(nullptr, ASHIFT, mode,
                                                     gen_rtx_combine(XOR, mode, op0, const1_rtx),
                                                     width - 1),
                                width - 1);
  if (int_class_mode(mode) && (nonzero_bits(op0, mode) & nonzero_bits(op1, mode)) == 0)
    return gen_binary(IOR, mode, op0, op1);
  return x;
}

rtx combine_run::simplify_minus(rtx x) {
  machine_mode mode = get_mode(x);
  rtx op0 = xexp(x, 0), op1 = xexp(x, 1);
  if (op0 == const1_rtx && comparison_p(op1) && int_class_mode(mode) &&
      reversible_comparison_p(op1))
    return gen_binary(reverse_condition(get_code(op1)), mode, xexp(op1, 0), xexp(op1, 1));
  // X - (X & -2^k) keeps the low k bits of X.
  if (get_code(op1) == AND && get_code(xexp(op1, 1)) == CONST_INT && analysable_mode(mode) &&
      rtx_equal_p(xexp(op1, 0), op0) && !side_effects_p(op0)) {
    uint32_t c = static_cast<uint32_t>(intval(xexp(op1, 1)));
    if (exact_log2_wide((0u - c) & get_mode_mask(mode)) >= 0)
      return simplify_and_const_int(nullptr, mode, op0, ~c & get_mode_mask(mode));
  }
  if (int_class_mode(mode) && get_code(op1) == PLUS)
    return gen_binary(MINUS, mode, gen_binary(MINUS, mode, op0, xexp(op1, 0)), xexp(op1, 1));
  return x;
}

rtx combine_run::simplify_comparison_code(rtx x) {
  rtx_code code = get_code(x);
  machine_mode mode = get_mode(x);
  rtx a = xexp(x, 0), b = xexp(x, 1);
  if (get_code(a) != COMPARE && get_mode_class(get_mode(a)) == cc_class)
    return x;
  if (get_code(a) == COMPARE) {
    b = xexp(a, 1);
    a = xexp(a, 0);
  }
  rtx_code newcode = simplify_comparison(code, &a, &b);
  // Store-flag values of values known to be 0 or 1, or 0 or -1; only a
  // value at least as wide as the result has a low part that is the value.
  if (b == const0_rtx && get_mode_class(mode) == int_class && get_mode(a) != VOIDmode &&
      get_mode_size(get_mode(a)) >= get_mode_size(mode)) {
    bool one_bit = nonzero_bits(a, mode) == 1;
    bool sign_copies = !one_bit && all_sign_copies_p(a, get_mode(a));
    if (newcode == NE && one_bit)
      return gen_lowpart_for_combine(mode, expand_compound_operation(a));
    if (newcode == NE && sign_copies)
      return gen_unary(NEG, mode, mode,
                       gen_lowpart_for_combine(mode, expand_compound_operation(a)));
    if (newcode == EQ && one_bit)
      return gen_binary(XOR, mode, gen_lowpart_for_combine(mode, expand_compound_operation(a)),
                        const1_rtx);
    if (newcode == EQ && sign_copies)
      return gen_binary(PLUS, mode, gen_lowpart_for_combine(mode, expand_compound_operation(a)),
                        const1_rtx);
  }
  if (newcode != code)
    return gen_rtx_combine(newcode, mode, a, b);
  subst_change(&xexp(x, 0), a);
  subst_change(&xexp(x, 1), b);
  return x;
}

// (op (op A B) C) with B and C folding together; the divisions fold their
// divisors only while the product fits.
rtx combine_run::reassociate(rtx x) {
  rtx_code code = get_code(x);
  machine_mode mode = get_mode(x);
  rtx inner = xexp(x, 0);
  rtx a = xexp(inner, 0), b = xexp(inner, 1), c = xexp(x, 1);
  if (code == DIV || code == UDIV) {
    if (get_code(b) != CONST_INT || get_code(c) != CONST_INT || !analysable_mode(mode))
      return nullptr;
    int64_t p = static_cast<int64_t>(intval(b)) * static_cast<int64_t>(intval(c));
    int w = get_mode_bitsize(mode);
    bool fits;
    if (code == UDIV)
      fits = intval(b) > 0 && intval(c) > 0 && p <= static_cast<int64_t>(get_mode_mask(mode));
    else
      fits = p >= -(int64_t{1} << (w - 1)) && p < (int64_t{1} << (w - 1));
    if (!fits)
      return nullptr;
    return gen_binary(code, mode, a, gen_const_int(static_cast<host_wide_int>(p)));
  }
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
  return folded ? gen_binary(code, mode, other, folded) : nullptr;
}

rtx combine_run::simplify_rtx(rtx x, machine_mode op0_mode, int last, int in_dest) {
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

  // An operation on conditional values.
  bool binary = cls == '2' || cls == 'c' || cls == '<';
  if (((binary && (!simple_operand_p(xexp(x, 0)) || !simple_operand_p(xexp(x, 1)))) ||
       (cls == '1' && !simple_operand_p(xexp(x, 0)))) &&
      !side_effects_p(x)) {
    rtx r = distribute_over_condition(x);
    if (r && r != x) {
      if (get_code(r) == IF_THEN_ELSE)
        return r;
      x = r;
      code = get_code(x);
      mode = get_mode(x);
      cls = get_rtx_class(code);
      op0_mode = VOIDmode;
    } else if (r == x) {
      return x;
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
       code == DIV || code == UDIV || code == SMIN || code == SMAX || code == UMIN ||
       code == UMAX) &&
      int_class_mode(mode) && get_code(xexp(x, 0)) == code) {
    rtx r = reassociate(x);
    if (r)
      return r;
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
  case NOT:
    return simplify_not(x);
  case NEG:
    return simplify_neg(x);
  case TRUNCATE:
    if (analysable_mode(mode) && get_mode(xexp(x, 0)) != VOIDmode)
      subst_change(&xexp(x, 0), force_to_mode(xexp(x, 0), get_mode(xexp(x, 0)), get_mode_mask(mode),
                                              nullptr, 0));
    break;
  case FLOAT_TRUNCATE:
    return simplify_float_truncate(x);
  case FLOAT:
    if (get_code(xexp(x, 0)) == SIGN_EXTEND)
      subst_change(&xexp(x, 0), xexp(xexp(x, 0), 0));
    break;
  case FFS:
    if (get_code(xexp(x, 0)) == SIGN_EXTEND || get_code(xexp(x, 0)) == ZERO_EXTEND)
      subst_change(&xexp(x, 0), xexp(xexp(x, 0), 0));
    break;
  case ABS:
    return simplify_abs(x);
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
    // A computed count is left as it is: with its mask removed, a constant
    // count found later would be folded as a count past the width, where
    // the insn takes it modulo the width.
    if (get_code(xexp(x, 1)) == CONST_INT)
      return simplify_shift_const(x, code, mode, xexp(x, 0), intval(xexp(x, 1)));
    break;
  case PLUS:
    return simplify_plus(x);
  case MINUS:
    return simplify_minus(x);
  case MULT:
    // (A + B) * C distributed when that leaves something simpler.
    if (get_code(xexp(x, 0)) == PLUS && int_class_mode(mode) && !side_effects_p(xexp(x, 1))) {
      rtx p = xexp(x, 0), c = xexp(x, 1);
      rtx r = apply_distributive_law(gen_binary(PLUS, mode, gen_binary(MULT, mode, xexp(p, 0), c),
                                                gen_binary(MULT, mode, xexp(p, 1), c)));
      if (get_code(r) != MULT)
        return r;
    }
    break;
  case UDIV:
    if (get_code(xexp(x, 1)) == CONST_INT && analysable_mode(mode)) {
      int i = exact_log2_wide(static_cast<uint32_t>(intval(xexp(x, 1))) & get_mode_mask(mode));
      rtx_code inner = get_code(xexp(x, 0));
      if (i > 0 && (inner == ASHIFT || inner == LSHIFTRT || inner == ASHIFTRT || inner == ROTATE ||
                    inner == ROTATERT))
        return simplify_shift_const(nullptr, LSHIFTRT, mode, xexp(x, 0), i);
    }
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
  case LEU:
    return simplify_comparison_code(x);
  default:
    break;
  }
  return x;
}

rtx combine_run::subst(rtx x, rtx from, rtx to, int in_dest, int unique_copy) {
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
