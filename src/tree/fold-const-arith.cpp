// Constant arithmetic on integer, real and complex constant nodes, the
// sizetype constants, conversion of constants, splitting of sums for
// reassociation, and the non-lvalue wrappers.

#include <csetjmp>
#include <cstdlib>

#include "base/services.h"
#include "real/real.h"
#include "target/target-facts.h"
#include "tree/fold-internal.h"
#include "tree/lang-hooks.h"
#include "tree/storage.h"

// Computes with constant nodes at compile time. const_binop picks integer, real or complex
// arithmetic by the kind of both operands and gives null where it has no constant answer, while
// fold_convert does the same work for conversions. Integers are pairs of a 32-bit low and high
// word, cut to their type by force_fit_type, and overflow marks on operands are handed on to most
// results. size_int shares its small nodes through size_table, and size_binop builds on both to
// simplify object sizes. The variable here decides whether pedantic_non_lvalue wraps its argument.
int pedantic_lvalues;

namespace fold_internal {

bool integral_type_p(tree type) {
  tree_code c = type->code;
  return c == integer_type || c == enumeral_type || c == boolean_type || c == char_type;
}

// A complex type counts as floating if its parts are real; a complex integer type does not, which
// lets split_tree mix plus and minus on it.
bool floating_type_p(tree type) {
  return type->code == real_type ||
         (type->code == complex_type && type->type != nullptr && type->type->code == real_type);
}

bool pointer_type_p(tree type) {
  return type->code == pointer_type || type->code == reference_type;
}

int word_bits() {
  return bits_per_word();
}

namespace {

// Tells whether the outer node is a conversion between equal machine modes. An operand that is
// missing, erroneous or untyped ends the stripping instead of being followed.
bool same_mode_wrapper(tree exp, bool lvalue_too) {
  tree_code c = exp->code;
  if (c != nop_expr && c != convert_expr && !(lvalue_too && c == non_lvalue_expr))
    return false;
  tree op = tree_operand(exp, 0);
  return op != nullptr && op != error_mark_node && op->type != nullptr && exp->type != nullptr &&
         as_type(exp->type)->mode == as_type(op->type)->mode;
}

} // namespace

tree strip_conversions(tree exp) {
  while (same_mode_wrapper(exp, false))
    exp = tree_operand(exp, 0);
  return exp;
}

// Stricter than strip_conversions about signedness, which must match at each step, but it also
// looks through non_lvalue_expr.
tree strip_sign_nops(tree exp) {
  while (same_mode_wrapper(exp, true) &&
         type_unsigned(exp->type) == type_unsigned(tree_operand(exp, 0)->type))
    exp = tree_operand(exp, 0);
  return exp;
}

// Here the types must be the same node, so the result has exactly the type that was passed in.
tree strip_type_nops(tree exp) {
  while ((exp->code == nop_expr || exp->code == convert_expr || exp->code == non_lvalue_expr) &&
         tree_operand(exp, 0) != error_mark_node && exp->type == tree_operand(exp, 0)->type)
    exp = tree_operand(exp, 0);
  return exp;
}

tree convert(tree type, tree expr) {
  return lang_hooks.convert(type, expr);
}

// The value is stored as given, without being cut to the type; a caller that may exceed the
// precision has to run force_fit_type on the result.
tree int_cst(tree type, uint32_t low, int32_t high) {
  tree t = build_int_2(low, high);
  t->type = type;
  return t;
}

namespace {

constexpr uint32_t sign_bit = 0x80000000u;

// Overflow is sticky: a mark on either operand passes to the result even if this step went well.
// The constant-overflow mark is set whenever the overflow mark is, and can also come from an
// operand alone.
void set_flags_from(tree t, bool own, tree a, tree b) {
  bool ov = own || tree_overflow(a) || (b != nullptr && tree_overflow(b));
  set_tree_overflow(t, ov);
  set_tree_constant_overflow(t, ov || tree_constant_overflow(a) ||
                                    (b != nullptr && tree_constant_overflow(b)));
}

// Works on the low and high words of both operands and gives the result the type of arg1. A
// nonzero notrunc skips the cut to that type's precision, except on the sizetype division
// shortcut, which returns a size_int node directly.
tree int_const_binop(tree_code code, tree arg1, tree arg2, int notrunc) {
  uint32_t l1 = tree_int_cst_low(arg1), l2 = tree_int_cst_low(arg2);
  int32_t h1 = tree_int_cst_high(arg1), h2 = tree_int_cst_high(arg2);
  tree type = arg1->type;
  int uns = type_unsigned(type);
  int prec = type->code == pointer_type ? pointer_size() : as_type(type)->precision;
  if (prec <= 0)
    prec = 64;
  uint32_t low = 0;
  int32_t hi = 0;
  int overflow = 0;

  switch (code) {
  case bit_ior_expr:
    low = l1 | l2;
    hi = h1 | h2;
    break;
  case bit_xor_expr:
    low = l1 ^ l2;
    hi = h1 ^ h2;
    break;
  case bit_and_expr:
    low = l1 & l2;
    hi = h1 & h2;
    break;
  case bit_andtc_expr:
    low = l1 & ~l2;
    hi = h1 & ~h2;
    break;
  case arshift_expr:
  case alshift_expr: {
    int count = static_cast<int>(l2);
    // A right shift is a left shift by the negated count, so one helper serves both. The last
    // argument asks for sign filling in signed types.
    if (code == arshift_expr)
      count = hwi_neg(count);
    lshift_double(l1, h1, count, prec, &low, &hi, !uns);
    tree t = int_cst(type, low, hi);
    if (!notrunc)
      force_fit_type(t, 0);
    // Shifts return early because bits lost in them do not count as overflow; the marks come from
    // the operands alone.
    set_tree_overflow(t, tree_overflow(arg1) || tree_overflow(arg2));
    set_tree_constant_overflow(t, tree_constant_overflow(arg1) || tree_constant_overflow(arg2));
    return t;
  }
  case rrotate_expr:
  case lrotate_expr: {
    int count = static_cast<int>(l2);
    if (code == rrotate_expr)
      count = hwi_neg(count);
    lrotate_double(l1, h1, count, prec, &low, &hi);
    break;
  }
  case plus_expr:
    // With one high word zero, the carry out of the low words can at most add 1. For 1 +
    // 0xffffffff the low word is 0, below l1, so hi rises by 1. It counts as overflow if that step
    // wraps hi from the largest value to a negative one.
    if (h1 == 0) {
      low = l2 + l1;
      hi = h2;
      if (low < l1) {
        hi = hwi_add(h2, 1);
        overflow = hi < h2;
      }
    } else if (h2 == 0) {
      low = l1 + l2;
      hi = h1;
      if (low < l2) {
        hi = hwi_add(h1, 1);
        overflow = hi < h1;
      }
    } else {
      overflow = add_double(l1, h1, l2, h2, &low, &hi);
    }
    break;
  case minus_expr:
    if (h2 == 0 && l2 == 0) {
      low = l1;
      hi = h1;
    } else {
      uint32_t nl;
      int32_t nh;
      neg_double(l2, h2, &nl, &nh);
      add_double(l1, h1, nl, nh, &low, &hi);
      // The overflow of the addition is not used, since negating the most negative value overflows
      // by itself. A difference overflows if the operands differ in sign and the result has the
      // sign of the one subtracted, which this leaves in the top bit.
      uint32_t x = ~(static_cast<uint32_t>(h2) ^ static_cast<uint32_t>(hi)) &
                   (static_cast<uint32_t>(h1) ^ static_cast<uint32_t>(hi));
      overflow = (x & sign_bit) != 0;
    }
    break;
  case mult_expr:
    overflow = mul_double(l1, h1, l2, h2, &low, &hi);
    break;
  case trunc_div_expr:
  case floor_div_expr:
  case ceil_div_expr:
  case exact_div_expr:
  case round_div_expr:
    // Small nonnegative sizes are divided directly in 64 bits, where adding the divisor less one
    // cannot overflow. Rounding up 7 / 4 computes (7 + 3) / 4 = 2. round_div_expr is kept out
    // because its rounding is not handled here.
    if (code != round_div_expr && h2 == 0 && static_cast<int32_t>(l2) > 0 && type == sizetype &&
        h1 == 0 && static_cast<int32_t>(l1) >= 0) {
      int64_t n = l1;
      if (code == ceil_div_expr)
        n += static_cast<int64_t>(l2) - 1;
      return size_int(static_cast<uint32_t>(n / static_cast<int64_t>(l2)));
    }
    if (l2 == 1 && h2 == 0) {
      low = l1;
      hi = h1;
      break;
    }
    // Equal operands give 1, so zero over zero has to be caught inside this shortcut; it stops the
    // compiler.
    if (l1 == l2 && h1 == h2) {
      if (l1 == 0 && h1 == 0)
        internal_error("int_const_binop: l1 is 0 and h1 is 0");
      low = 1;
      hi = 0;
      break;
    }
    {
      uint32_t lr;
      int32_t hr;
      overflow = div_and_round_double(code, uns, l1, h1, l2, h2, &low, &hi, &lr, &hr);
    }
    break;
  case trunc_mod_expr:
  case floor_mod_expr:
  case ceil_mod_expr:
  case round_mod_expr: {
    uint32_t lq;
    int32_t hq;
    // The same helper as for division, with the outputs exchanged: the quotient is dropped and the
    // remainder kept.
    overflow = div_and_round_double(code, uns, l1, h1, l2, h2, &lq, &hq, &low, &hi);
    break;
  }
  case min_expr:
  case max_expr: {
    // The high words decide by the type's signedness. If they are equal, the low words are
    // compared as unsigned in either case, since they hold no sign.
    bool lt = uns ? static_cast<uint32_t>(h1) < static_cast<uint32_t>(h2) : h1 < h2;
    if (h1 == h2)
      lt = l1 < l2;
    bool first = code == min_expr ? lt : !lt;
    low = first ? l1 : l2;
    hi = first ? h1 : h2;
    break;
  }
  default:
    internal_error("int_const_binop: unhandled tree code");
  }

  tree t = int_cst(type, low, hi);
  // Unsigned arithmetic wraps by definition, so a carry out of it is not overflow. Fitting the
  // value to the type may still report one.
  bool own = overflow && !uns;
  if (!notrunc)
    own = force_fit_type(t, own) != 0;
  set_flags_from(t, own, arg1, arg2);
  return t;
}

namespace {

// The rounded result of d1 CODE d2 in the mode; false when a floating-point
// trap interrupted the arithmetic.  Kept apart so that no local of the caller
// lives across the recovery point.
bool earith_under_handler(tree_code code, real_value d1, real_value d2, machine_mode mode,
                          real_value *out) {
  jmp_buf handler;
  if (setjmp(handler) != 0) {
    // The buffer lives in this frame, so the handler is cleared on both ways out; a later trap
    // must not jump back here after the return.
    set_float_handler(nullptr);
    return false;
  }
  // Installed after setjmp has filled the buffer, since a trap before that would have nowhere to
  // return to.
  set_float_handler(handler);
  real_value value;
  // Rounding to the mode can trap as well, so it is done before the handler is taken away.
  earith(&value, code, &d1, &d2);
  *out = real_value_truncate(mode, value);
  set_float_handler(nullptr);
  return true;
}

// D rounded to the mode; false when a floating-point trap interrupted it.
bool truncate_under_handler(machine_mode mode, real_value d, real_value *out) {
  jmp_buf handler;
  if (setjmp(handler) != 0) {
    set_float_handler(nullptr);
    return false;
  }
  set_float_handler(handler);
  *out = real_value_truncate(mode, d);
  set_float_handler(nullptr);
  return true;
}

} // namespace

tree real_const_binop(tree_code code, tree arg1, tree arg2) {
  real_value d1 = as_real_cst(arg1)->value;
  real_value d2 = as_real_cst(arg2)->value;
  // A NaN operand is itself the answer, returned as the same node and without running the
  // arithmetic.
  if (target_isnan(d1))
    return arg1;
  if (target_isnan(d2))
    return arg2;
  tree type = arg1->type;
  real_value value;
  int overflow = 0;
  tree r;
  if (earith_under_handler(code, d1, d2, as_type(type)->mode, &value)) {
    r = build_real(type, value);
  } else {
    // After a trap the first operand's value stands in, marked as overflowed. It has to be a copy
    // because the flags below are written into it.
    r = copy_node(arg1);
    overflow = 1;
  }
  // force_fit_type comes first in the chain so that it runs even if an operand is already marked.
  bool ov = force_fit_type(r, overflow) || tree_overflow(arg1) || tree_overflow(arg2);
  set_tree_overflow(r, ov);
  set_tree_constant_overflow(r, ov || tree_constant_overflow(arg1) || tree_constant_overflow(arg2));
  return r;
}

tree complex_const_binop(tree_code code, tree arg1, tree arg2, int notrunc) {
  tree r1 = as_complex(arg1)->real, i1 = as_complex(arg1)->imag;
  tree r2 = as_complex(arg2)->real, i2 = as_complex(arg2)->imag;
  tree real = nullptr, imag = nullptr;
  switch (code) {
  case plus_expr:
  case minus_expr:
    real = const_binop(code, r1, r2, notrunc);
    imag = const_binop(code, i1, i2, notrunc);
    break;
  case mult_expr:
    // (a + bi)(c + di) is (ac - bd) + (ad + bc)i: for 1 + 2i and 3 + 4i this gives 3 - 8 = -5 and
    // 4 + 6 = 10.
    real = const_binop(minus_expr, const_binop(mult_expr, r1, r2, notrunc),
                       const_binop(mult_expr, i1, i2, notrunc), notrunc);
    imag = const_binop(plus_expr, const_binop(mult_expr, r1, i2, notrunc),
                       const_binop(mult_expr, i1, r2, notrunc), notrunc);
    break;
  case rdiv_expr: {
    // Multiplies by the conjugate of the divisor and divides both parts by its squared magnitude.
    // For (-5 + 10i) / (3 + 4i) that is (-15 + 40) / 25 = 1 and (30 + 20) / 25 = 2.
    tree magsquared = const_binop(plus_expr, const_binop(mult_expr, r2, r2, notrunc),
                                  const_binop(mult_expr, i2, i2, notrunc), notrunc);
    tree_code div = integral_type_p(r1->type) ? trunc_div_expr : rdiv_expr;
    // An integer divisor whose squared magnitude is zero (or wraps to zero)
    // cannot be divided by; the division is left to run time.
    if (div == trunc_div_expr && integer_zerop(magsquared))
      return nullptr;
    real = const_binop(div,
                       const_binop(plus_expr, const_binop(mult_expr, r1, r2, notrunc),
                                   const_binop(mult_expr, i1, i2, notrunc), notrunc),
                       magsquared, notrunc);
    imag = const_binop(div,
                       const_binop(minus_expr, const_binop(mult_expr, i1, r2, notrunc),
                                   const_binop(mult_expr, r1, i2, notrunc), notrunc),
                       magsquared, notrunc);
    break;
  }
  default:
    internal_error("complex_const_binop: unhandled tree code");
  }
  // An inner const_binop that fails hands its null on through the outer ones, so testing the two
  // finished parts is enough.
  if (real == nullptr || imag == nullptr)
    return nullptr;
  tree t = build_complex(real, imag);
  t->type = arg1->type;
  return t;
}

// The size constants 0..64, made once on permanent_obstack.
tree size_table[65];

} // namespace

// Null operands are accepted and give null, which lets callers nest calls and test once at the
// end. Operands of different kinds, such as an integer and a real, give null too.
tree const_binop(tree_code code, tree arg1, tree arg2, int notrunc) {
  if (arg1 == nullptr || arg2 == nullptr)
    return nullptr;
  if (arg1->code == integer_cst && arg2->code == integer_cst)
    return int_const_binop(code, arg1, arg2, notrunc);
  if (arg1->code == real_cst && arg2->code == real_cst)
    return real_const_binop(code, arg1, arg2);
  if (arg1->code == complex_cst && arg2->code == complex_cst)
    return complex_const_binop(code, arg1, arg2, notrunc);
  return nullptr;
}

// t is the conversion node and arg1 its constant operand. The result is a new constant where one
// can be made, and otherwise t itself.
tree fold_convert(tree t, tree arg1) {
  tree type = t->type;
  tree_code tc = type->code;
  if (tc == pointer_type || integral_type_p(type)) {
    if (arg1->code == integer_cst) {
      // Two 32-bit words cannot hold the value of a wider type, so the conversion is left as it
      // stands.
      if (as_type(type)->precision > 64)
        return t;
      tree r = int_cst(type, tree_int_cst_low(arg1), tree_int_cst_high(arg1));
      // An unsigned value with the top bit of its high word set would read as negative in a signed
      // type, which counts as overflow.
      int ov_in = type_unsigned(arg1->type) && !type_unsigned(type) && tree_int_cst_high(arg1) < 0;
      bool own = force_fit_type(r, ov_in) != 0;
      set_flags_from(r, own, arg1, nullptr);
      t = r;
    } else if (arg1->code == real_cst) {
      tree tmin = as_type(type)->min, tmax = as_type(type)->max;
      if (tmin == nullptr || tmax == nullptr || tmin->code != integer_cst ||
          tmax->code != integer_cst)
        return t;
      real_value x = as_real_cst(arg1)->value;
      real_value lo = real_value_from_int_cst(tmin);
      real_value hi = real_value_from_int_cst(tmax);
      // Conversion drops the fraction, so the limits are moved out by one and then excluded. For a
      // signed 8-bit type, 127.9 and -128.9 are in range and become 127 and -128, while 128 is not
      // below 128 and overflows.
      earith(&lo, minus_expr, &lo, &dconst1);
      earith(&hi, plus_expr, &hi, &dconst1);
      int overflow = 0;
      if (target_isnan(x)) {
        overflow = 1;
        // A NaN has no integer value, so it converts as zero with the overflow mark set.
        x = dconst0;
      } else if (!(ereal_cmp(lo, x) == -1 && ereal_cmp(x, hi) == -1)) {
        overflow = 1;
      }
      uint32_t low;
      int32_t high;
      ereal_to_int(&low, &high, x);
      tree r = int_cst(type, low, high);
      bool own = force_fit_type(r, overflow) != 0;
      set_flags_from(r, own, arg1, nullptr);
      t = r;
    }
    t->type = type;
    t->constant = 1;
    return t;
  }
  if (tc == real_type) {
    if (arg1->code == integer_cst)
      return build_real_from_int_cst(type, arg1);
    if (arg1->code == real_cst) {
      real_value d = as_real_cst(arg1)->value;
      // A NaN stays a NaN, but in the target type: a copy is retyped.
      if (target_isnan(d)) {
        tree r = copy_node(arg1);
        r->type = type;
        return r;
      }
      real_value value;
      int overflow = 0;
      tree res;
      if (truncate_under_handler(as_type(type)->mode, d, &value)) {
        res = build_real(type, value);
      } else {
        res = copy_node(arg1);
        overflow = 1;
      }
      // The fit comes first in the chain, so a mark on the operand cannot skip it.
      bool ov = force_fit_type(res, overflow) || tree_overflow(arg1);
      set_tree_overflow(res, ov);
      set_tree_constant_overflow(res, ov || tree_constant_overflow(arg1));
      return res;
    }
  }
  // Other pairs of types keep their conversion node, marked as constant because its operand is
  // one.
  t->constant = 1;
  return t;
}

// Splits a sum into a constant and a variable part: x - 5 gives -5 and x with sign 1, and 5 - x
// gives 5 and x with sign -1. The outputs count only if 1 is returned, since a late failure can
// leave two of them filled.
int split_tree(tree in, tree_code code, tree *varp, tree *conp, int *varsignp) {
  *varp = nullptr;
  *conp = nullptr;
  tree sum_type = in->type;
  in = strip_conversions(in);
  tree_code ic = in->code;
  // Plus and minus are taken for each other outside floating types alone, where regrouping terms
  // could change the rounding.
  if (!(ic == code || (!floating_type_p(in->type) && ((code == plus_expr && ic == minus_expr) ||
                                                      (code == minus_expr && ic == plus_expr)))))
    return 0;
  tree op0 = tree_operand(in, 0);
  tree op1 = tree_operand(in, 1);
  if (op0->code == integer_cst) {
    *conp = op0;
    *varp = op1;
    *varsignp = ic == minus_expr ? -1 : 1;
  } else if (op1->constant) {
    *conp = op1;
    *varp = op0;
    *varsignp = 1;
    if (ic == minus_expr) {
      // The minus has to move into the constant, and this is done for integer constants alone.
      if (op1->code != integer_cst)
        return 0;
      *conp = fold(build1(negate_expr, op1->type, op1));
    }
  } else if (op0->constant) {
    *conp = op0;
    *varp = op1;
    *varsignp = ic == minus_expr ? -1 : 1;
  } else {
    return 0;
  }
  tree v = *varp;
  // A part whose mode differs from the sum's is converted, so that the caller can join it to other
  // terms of that sum.
  if (v->type != sum_type && as_type(v->type)->mode != as_type(sum_type)->mode)
    *varp = convert(sum_type, v);
  return 1;
}

} // namespace fold_internal

using namespace fold_internal;

// Numbers up to 64 share one node per value, so a caller must not change the node it gets.
tree size_int(uint32_t number) {
  if (number <= 64) {
    if (size_table[number] != nullptr)
      return size_table[number];
    // The table outlives temporary storage, so its nodes are made on the permanent obstack and the
    // caller's allocation state is then restored. The push and pop must stay paired.
    push_obstacks_nochange();
    end_temporary_allocation();
    tree t = int_cst(sizetype, number, 0);
    size_table[number] = t;
    pop_obstacks();
    return t;
  }
  return int_cst(sizetype, number, 0);
}

// Forgets the shared nodes; later size_int calls build new ones with the sizetype of that moment.
void reset_size_table() {
  for (tree &slot : size_table)
    slot = nullptr;
}

// A size is an object's extent, which never wraps: (x * C1 + C2) / C3 with
// C1 a multiple of C3 is x * (C1 / C3) + C2 / C3, rounded as the division.
// fold refuses this split for unsigned types, where a product may wrap, and
// sizes are unsigned; here it is exact.  The quotient is read again at each
// use instead of being saved, so every value it reads must be a saved one
// (fixed where the size was computed) or a constant, never a variable that
// may have changed since.
static tree strip_size_wrappers(tree x) {
  for (;;) {
    x = strip_nops(x);
    if (x->code != non_lvalue_expr)
      return x;
    x = tree_operand(x, 0);
  }
}

// Accepts values up to 0x7fffffff. With zero refused, as for the divisor, the result can be used
// on the right of % and /.
static bool small_nonnegative(tree c, bool zero_ok) {
  return c->code == integer_cst && tree_int_cst_high(c) == 0 &&
         static_cast<int32_t>(tree_int_cst_low(c)) >= (zero_ok ? 0 : 1);
}

// A saved value, possibly plus a constant (an array's length is its saved
// upper bound plus one), or a constant.
static bool saved_length(tree x) {
  x = strip_size_wrappers(x);
  if (x->code == plus_expr && tree_operand(x, 1)->code == integer_cst)
    x = strip_size_wrappers(tree_operand(x, 0));
  return x->code == save_expr_code || x->code == integer_cst;
}

// x / d for a product x of saved lengths and constants of which one constant
// is a multiple of d; null when x has no such form.
static tree exact_size_quotient(tree x, tree d) {
  if (x->code == save_expr_code)
    x = tree_operand(x, 0);
  x = strip_size_wrappers(x);
  if (x->code != mult_expr || !saved_length(tree_operand(x, 0)))
    return nullptr;
  tree a = tree_operand(x, 0), b = tree_operand(x, 1);
  // Divides the constant factor and leaves the length alone: n * 32 over 8 becomes n * 4. A
  // constant that is no multiple, such as 12 over 8, would lose a remainder and is refused.
  if (small_nonnegative(b, false)) {
    if (tree_int_cst_low(b) % tree_int_cst_low(d) != 0)
      return nullptr;
    return size_binop(mult_expr, a, const_binop(trunc_div_expr, b, d, 1));
  }
  // The constant may sit deeper in the second factor: n * (m * 32) over 8 becomes n * (m * 4).
  if (tree q = exact_size_quotient(b, d))
    return size_binop(mult_expr, a, q);
  return nullptr;
}

static tree scaled_size_quotient(tree_code code, tree arg0, tree arg1) {
  if ((code != trunc_div_expr && code != ceil_div_expr && code != floor_div_expr &&
       code != exact_div_expr) ||
      !small_nonnegative(arg1, false))
    return nullptr;
  tree x = arg0;
  if (x->code == save_expr_code)
    x = tree_operand(x, 0);
  x = strip_size_wrappers(x);
  tree c2 = nullptr;
  if (x->code == plus_expr && tree_operand(x, 1)->code == integer_cst) {
    // The addend is divided apart from the product and takes the rounding alone, since the product
    // divides evenly. (n * 32 + 7) / 8 rounded up is n * 4 + 1, and rounded down n * 4 + 0.
    c2 = tree_operand(x, 1);
    if (!small_nonnegative(c2, true))
      return nullptr;
    x = tree_operand(x, 0);
  }
  tree r = exact_size_quotient(x, arg1);
  if (r != nullptr && c2 != nullptr)
    r = size_binop(plus_expr, r, const_binop(code, c2, arg1, 1));
  return r;
}

tree size_binop(tree_code code, tree arg0, tree arg1) {
  if (arg0->code == integer_cst && arg1->code == integer_cst) {
    // These identities return an operand itself, without building a node.
    if (code == plus_expr && integer_zerop(arg0))
      return arg1;
    if (code == minus_expr && integer_zerop(arg1))
      return arg0;
    if (code == mult_expr && integer_onep(arg0))
      return arg1;
    return const_binop(code, arg0, arg1, 0);
  }
  if (arg0 == error_mark_node || arg1 == error_mark_node)
    return error_mark_node;
  // Tried ahead of fold, which would keep the division in the expression.
  if (tree r = scaled_size_quotient(code, arg0, arg1))
    return r;
  return fold(build(code, sizetype, arg0, arg1));
}

tree non_lvalue(tree x) {
  tree_code c = x->code;
  if (c == non_lvalue_expr || c == real_cst || c == string_cst || c == addr_expr)
    return x;
  if (c == integer_cst && !integer_zerop(x))
    return x;
  // A zero becomes a nop_expr around the constant, so it is no longer a bare integer_cst, while
  // other expressions get the non-lvalue wrapper. The constant flag is copied so that the wrapping
  // does not hide it.
  tree r = build1(c == integer_cst ? nop_expr : non_lvalue_expr, x->type, x);
  r->constant = x->constant;
  return r;
}

tree pedantic_non_lvalue(tree x) {
  return pedantic_lvalues ? non_lvalue(x) : x;
}
