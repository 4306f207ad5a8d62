// Bit-field comparisons: one comparison of a field narrowed to a masked load
// of its containing unit, and two comparisons of fields of one object joined
// by a logical and/or merged into one.  Pairs of comparisons of one value
// against constants become range tests.

#include <algorithm>

#include "base/services.h"
#include "rtl/rtl.h"
#include "target/target-facts.h"
#include "tree/fold-internal.h"
#include "tree/inner-reference.h"
#include "tree/lang-hooks.h"
#include "tree/stor-layout.h"

namespace fold_internal {

namespace {

// Rewrites tests of bit-fields so that whole storage units are loaded, masked and compared in
// place, with no shifting of the loaded value. Both folders get the base object, width and bit
// position from get_inner_reference, directly or through decode_field_reference, then let
// get_best_mode pick a unit and round the position down to that unit's boundary. Masks and
// constants are moved to the field's place at compile time, mirrored on big-endian targets. A null
// result means no rewrite was found and the caller keeps its expression; a constant found not to
// fit the field turns the test into a fixed answer with a warning.
bool big_endian() {
  return bytes_big_endian();
}

// The trailing 0 has const_binop fit the result to its type again, so a left shift drops the bits
// pushed past the precision. The mask code depends on this: in an unsigned 8-bit type 0xff shifted
// left by 5 is 0xe0, not 0x1fe0. Right shifts fill with zeros in unsigned types and with the sign
// in signed ones.
tree shift(tree_code code, tree value, int count) {
  return const_binop(code, value, size_int(static_cast<uint32_t>(count)), 0);
}

// (-1, -1) in the type, truncated to it.
tree all_ones(tree type) {
  tree t = int_cst(type, 0xffffffffu, -1);
  force_fit_type(t, 0);
  return t;
}

// Whether a constant keeps its value through the type of the unit with the
// field's signedness: bits above the unit would be dropped by the narrowed
// comparison, and a constant that needs them can never match the field.
bool survives_unit(tree c, tree unit_type) {
  // The round trip exposes lost bits: 200 through a signed 8-bit unit comes back as -56 and fails,
  // while through an unsigned one it comes back as 200.
  tree back = convert(c->type, convert(unit_type, c));
  return back->code == integer_cst && tree_int_cst_equal(back, c);
}

} // namespace

tree make_bit_field_ref(tree inner, tree type, int bitsize, int bitpos, int unsignedp) {
  tree result = build(bit_field_ref, type, inner, size_int(static_cast<uint32_t>(bitsize)),
                      size_int(static_cast<uint32_t>(bitpos)));
  // The signedness of the extraction is kept on the node itself, apart from the signedness of its
  // type.
  result->unsigned_flag = unsignedp != 0;
  return result;
}

// Splits a reference, with or without a constant and around it, into its base object and the place
// of its bits. The mask handed back is right-aligned, at bit 0, and the caller has to shift it to
// the field's place in a unit. The two mask outputs are written on success alone, so they must not
// be read after a null result.
tree decode_field_reference(tree exp, int *pbitsize, int *pbitpos, machine_mode *pmode,
                            int *punsignedp, int *pvolatilep, tree *pmask, tree *pand_mask) {
  if (!integral_type_p(exp->type))
    return nullptr;
  exp = strip_nops(exp);
  tree and_mask = nullptr;
  if (exp->code == bit_and_expr) {
    and_mask = strip_nops(tree_operand(exp, 1));
    exp = strip_nops(tree_operand(exp, 0));
    if (and_mask->code != integer_cst)
      return nullptr;
  }
  tree offset = nullptr;
  tree inner = get_inner_reference(exp, pbitsize, pbitpos, &offset, pmode, punsignedp, pvolatilep);
  // A plain object without a mask offers nothing to narrow, and a negative size or a variable
  // offset leaves no fixed bit position to build a mask for.
  if ((inner == exp && and_mask == nullptr) || *pbitsize < 0 || offset != nullptr)
    return nullptr;
  tree unsigned_type = lang_hooks.type_for_size(static_cast<unsigned>(*pbitsize), 1);
  if (unsigned_type == nullptr)
    return nullptr;
  int precision = as_type(unsigned_type)->precision;
  // Shifting up and back down leaves as many low ones as the field is wide: for 3 bits in an 8-bit
  // type, 0xff becomes 0xe0 and then 0x07. The type is unsigned, so the way down brings in zeros.
  tree mask = all_ones(unsigned_type);
  mask = shift(alshift_expr, mask, precision - *pbitsize);
  mask = shift(arshift_expr, mask, precision - *pbitsize);
  // Bits that the source masks off take no part in the test: a 3-bit field under `& 5' ends up
  // with the mask 7 & 5 = 5.
  if (and_mask != nullptr)
    mask = fold(build(bit_and_expr, unsigned_type, convert(unsigned_type, and_mask), mask));
  *pmask = mask;
  *pand_mask = and_mask;
  return inner;
}

bool all_ones_mask_p(tree mask, int size) {
  tree type = mask->type;
  int precision = as_type(type)->precision;
  tree tmask = all_ones(lang_hooks.signed_type(type));
  tmask = shift(alshift_expr, tmask, precision - size);
  tmask = shift(arshift_expr, tmask, precision - size);
  return tree_int_cst_equal(mask, tmask);
}

// Undoes the sign extension of constant c for a signed field of p bits, so that it can be compared
// with the raw field bits. If bit p - 1 is set, the bits above it are flipped: with p = 3 in an
// 8-bit unit, -3 is 0xfd and 0xfd ^ 0xf8 gives 5. A constant out of range goes the other way: 5
// becomes 0xfd, and its high bits then fail the caller's mask test.
tree unextend(tree c, int p, int unsignedp, tree mask) {
  tree type = c->type;
  int modesize = get_mode_bitsize(as_type(type)->mode);
  // A field that fills the mode has no extension bits, and the count modesize - p - 1 below would
  // be -1 for it.
  if (p == modesize || unsignedp)
    return c;
  // The second right shift below has to copy the sign bit downwards, which happens in a signed
  // type alone.
  if (type_unsigned(type))
    c = convert(lang_hooks.signed_type(type), c);
  tree temp = shift(arshift_expr, c, p - 1);
  temp = const_binop(bit_and_expr, temp, size_int(1), 0);
  // The field's sign bit goes to the top of the mode and is then smeared down to bit p: for p = 3
  // in 8 bits, 1 becomes 0x80 and then 0xf8.
  temp = shift(alshift_expr, temp, modesize - 1);
  temp = shift(arshift_expr, temp, modesize - p - 1);
  // Extension bits that the source mask cleared cannot be present in the operand, so they are not
  // flipped. For a signed 3-bit field under `& 3', the constant -1 keeps its high bits and is
  // later found not to match.
  if (mask != nullptr)
    temp = const_binop(bit_and_expr, temp, convert(c->type, mask), 0);
  return convert(type, const_binop(bit_xor_expr, c, temp, 0));
}

// Narrows one comparison of a bit-field with a constant or with a like field. The code must be
// eq_expr or ne_expr, because the inversion for one-bit fields and the fixed answers tell just
// these two apart.
tree optimize_bit_field_compare(tree_code code, tree compare_type, tree lhs, tree rhs) {
  bool const_p = rhs->code == integer_cst;
  int lbitsize, lbitpos, rbitsize = 0, rbitpos = 0;
  machine_mode lmode, rmode;
  int lunsignedp, runsignedp = 0;
  int lvolatilep = 0, rvolatilep = 0;
  tree offset = nullptr;
  tree linner =
      get_inner_reference(lhs, &lbitsize, &lbitpos, &offset, &lmode, &lunsignedp, &lvolatilep);
  // A reference that already fills its mode is an ordinary load, and a variable size or offset
  // rules out a fixed mask.
  if (linner == lhs || lbitsize == get_mode_bitsize(lmode) || lbitsize < 0 || offset != nullptr)
    return nullptr;
  tree rinner = nullptr;
  if (!const_p) {
    rinner =
        get_inner_reference(rhs, &rbitsize, &rbitpos, &offset, &rmode, &runsignedp, &rvolatilep);
    // One mask serves both sides and neither value is shifted, so the fields must agree in
    // position, width and signedness.
    if (rinner == rhs || lbitpos != rbitpos || lbitsize != rbitsize || lunsignedp != runsignedp ||
        offset != nullptr)
      return nullptr;
  }

  machine_mode lnmode =
      get_best_mode(lbitsize, lbitpos, as_type(linner->type)->align, word_mode, lvolatilep);
  if (lnmode == VOIDmode)
    return nullptr;
  tree signed_type = lang_hooks.type_for_mode(lnmode, 0);
  tree unsigned_type = lang_hooks.type_for_mode(lnmode, 1);
  if (signed_type == nullptr || unsigned_type == nullptr)
    return nullptr;
  machine_mode rnmode = VOIDmode;
  if (!const_p) {
    rnmode = get_best_mode(rbitsize, rbitpos, as_type(rinner->type)->align, word_mode, rvolatilep);
    if (rnmode == VOIDmode)
      return nullptr;
  }

  int lnbitsize = get_mode_bitsize(lnmode);
  // Unit sizes are powers of two, so the and rounds down to a unit boundary: bit 37 with 32-bit
  // units gives a unit at 32 and leaves position 5 inside it.
  int lnbitpos = lbitpos & ~(lnbitsize - 1);
  lbitpos -= lnbitpos;
  if (lnbitsize == lbitsize)
    return nullptr;
  int rnbitsize = 0, rnbitpos = 0;
  if (!const_p) {
    rnbitsize = get_mode_bitsize(rnmode);
    rnbitpos = rbitpos & ~(rnbitsize - 1);
    rbitpos -= rnbitpos;
    if (rnbitsize == rbitsize)
      return nullptr;
  }
  // Shift counts run from the least significant bit, while big-endian positions run from the most
  // significant one. Width 3 at position 5 of 32 bits becomes 32 - 3 - 5 = 24.
  if (big_endian())
    lbitpos = lnbitsize - lbitsize - lbitpos;

  tree mask = convert(unsigned_type, all_ones(unsigned_type));
  // For width 3 at position 5 of 32 bits, the ones become 0xe0000000 here and 0xe0 after the next
  // shift by 24.
  mask = shift(alshift_expr, mask, lnbitsize - lbitsize);
  mask = shift(arshift_expr, mask, lnbitsize - lbitsize - lbitpos);

  if (!const_p)
    return build(code, compare_type,
                 build(bit_and_expr, unsigned_type,
                       make_bit_field_ref(linner, unsigned_type, lnbitsize, lnbitpos, 1), mask),
                 build(bit_and_expr, unsigned_type,
                       make_bit_field_ref(rinner, unsigned_type, rnbitsize, rnbitpos, 1), mask));

  bool fits;
  // This has to come before the width tests, which look at the converted constant: 256 in an 8-bit
  // unit would turn into 0 and seem to fit.
  if (!survives_unit(rhs, lunsignedp ? unsigned_type : signed_type)) {
    fits = false;
  } else if (lunsignedp) {
    fits = integer_zerop(shift(arshift_expr, convert(unsigned_type, rhs), lbitsize));
  } else {
    // A signed value fits if the bits from the field's sign bit upwards are alike. For 3 bits, 3
    // >> 2 is 0 and -4 >> 2 is -1, but 4 >> 2 is 1 and does not fit.
    tree tem = shift(arshift_expr, convert(signed_type, rhs), lbitsize - 1);
    fits = integer_zerop(tem) || integer_all_onesp(tem);
  }
  if (!fits) {
    warning("comparison is always %s due to width of bitfield", code == ne_expr ? "one" : "zero");
    return convert(compare_type, code == ne_expr ? integer_one_node : integer_zero_node);
  }

  // A one-bit field has two values, so being equal to the nonzero one is the same as being unequal
  // to zero.
  if (lbitsize == 1 && !integer_zerop(rhs)) {
    code = code == eq_expr ? ne_expr : eq_expr;
    rhs = convert(lhs->type, integer_zero_node);
  }

  lhs = make_bit_field_ref(linner, unsigned_type, lnbitsize, lnbitpos, 1);
  // The wider load stands in for the original access and has to stay volatile. The side-effects
  // flag also makes fold_truthop leave such a comparison alone.
  if (lvolatilep) {
    lhs->side_effects = 1;
    lhs->volatile_flag = 1;
  }
  // The and removes sign bits of a negative constant that lie above the field: -1 for a 3-bit
  // field at position 2 of a byte is 0xfc after the shift and 0x1c after the mask.
  rhs = fold(const_binop(bit_and_expr, shift(alshift_expr, convert(unsigned_type, rhs), lbitpos),
                         mask, 0));
  return build(code, compare_type, build(bit_and_expr, unsigned_type, lhs, mask), rhs);
}

namespace {

tree always(tree truth_type, bool one) {
  return convert(truth_type, one ? integer_one_node : integer_zero_node);
}

} // namespace

// Merges two comparisons joined by a logical and/or, first as a range test, then as an
// unconditional evaluation of both, and last as one masked comparison.
tree fold_truthop(tree_code code, tree truth_type, tree lhs, tree rhs) {
  // The merged forms may evaluate the second operand where the short-circuit form would have
  // skipped it.
  if (lhs->side_effects || rhs->side_effects)
    return nullptr;
  tree_code lcode = lhs->code, rcode = rhs->code;
  // A value masked with 1 is itself a truth value, so it is spelled as a test against zero to pass
  // as a comparison below.
  if (lcode == bit_and_expr && integer_onep(tree_operand(lhs, 1))) {
    lhs = build(ne_expr, truth_type, lhs, integer_zero_node);
    lcode = ne_expr;
  }
  if (rcode == bit_and_expr && integer_onep(tree_operand(rhs, 1))) {
    rhs = build(ne_expr, truth_type, rhs, integer_zero_node);
    rcode = ne_expr;
  }
  if (tree_code_class(lcode) != '<' || tree_code_class(rcode) != '<')
    return nullptr;

  code = (code == truth_and_expr || code == truth_andif_expr) ? truth_and_expr : truth_or_expr;
  tree ll_arg = tree_operand(lhs, 0), lr_arg = tree_operand(lhs, 1);
  tree rl_arg = tree_operand(rhs, 0), rr_arg = tree_operand(rhs, 1);

  if (lr_arg->code == integer_cst && rr_arg->code == integer_cst &&
      operand_equal_p(ll_arg, rl_arg, 0)) {
    // range_test is given the smaller constant first, and the comparison codes change places along
    // with the constants.
    tree result = tree_int_cst_lt(lr_arg, rr_arg)
                      ? range_test(code, truth_type, lcode, rcode, ll_arg, lr_arg, rr_arg)
                      : range_test(code, truth_type, rcode, lcode, ll_arg, rr_arg, lr_arg);
    if (result == nullptr && branches_expensive()) {
      // Both comparisons will now read the operand, so anything but a plain variable or parameter
      // is saved to be computed once. The comparisons are rebuilt because the old ones still hold
      // the unsaved operand.
      if (ll_arg->code != var_decl && ll_arg->code != parm_decl) {
        ll_arg = save_expr(ll_arg);
        lhs = build(lcode, lhs->type, ll_arg, lr_arg);
        rhs = build(rcode, rhs->type, ll_arg, rr_arg);
      }
      return build(code, truth_type, lhs, rhs);
    }
    return result;
  }

  // Here the second comparison runs even if the first has settled the result, so its operands must
  // pass simple_operand_p.
  if (branches_expensive() && integral_type_p(rhs->type) && simple_operand_p(rl_arg) &&
      simple_operand_p(rr_arg))
    return build(code, truth_type, lhs, rhs);

  if ((lcode != eq_expr && lcode != ne_expr) || (rcode != eq_expr && rcode != ne_expr))
    return nullptr;

  int volatilep = 0;
  int ll_bitsize, ll_bitpos, lr_bitsize, lr_bitpos, rl_bitsize, rl_bitpos, rr_bitsize, rr_bitpos;
  int ll_unsignedp, lr_unsignedp, rl_unsignedp, rr_unsignedp;
  machine_mode ll_mode, lr_mode, rl_mode, rr_mode;
  tree ll_mask, lr_mask, rl_mask, rr_mask, ll_and_mask, lr_and_mask, rl_and_mask, rr_and_mask;
  tree ll_inner = decode_field_reference(ll_arg, &ll_bitsize, &ll_bitpos, &ll_mode, &ll_unsignedp,
                                         &volatilep, &ll_mask, &ll_and_mask);
  tree lr_inner = decode_field_reference(lr_arg, &lr_bitsize, &lr_bitpos, &lr_mode, &lr_unsignedp,
                                         &volatilep, &lr_mask, &lr_and_mask);
  tree rl_inner = decode_field_reference(rl_arg, &rl_bitsize, &rl_bitpos, &rl_mode, &rl_unsignedp,
                                         &volatilep, &rl_mask, &rl_and_mask);
  tree rr_inner = decode_field_reference(rr_arg, &rr_bitsize, &rr_bitpos, &rr_mode, &rr_unsignedp,
                                         &volatilep, &rr_mask, &rr_and_mask);
  if (volatilep || ll_inner == nullptr || rl_inner == nullptr ||
      !operand_equal_p(ll_inner, rl_inner, 0))
    return nullptr;

  tree l_const = nullptr, r_const = nullptr;
  if (lr_arg->code == integer_cst && rr_arg->code == integer_cst) {
    l_const = lr_arg;
    r_const = rr_arg;
  } else if (lr_inner == nullptr || rr_inner == nullptr ||
             !operand_equal_p(lr_inner, rr_inner, 0)) {
    return nullptr;
  }

  // Equalities merge under `and' and inequalities under `or': a == 1 && b == 2 is one equality of
  // the combined bits, and a != 1 || b != 2 is its negation.
  tree_code wanted_code = code == truth_and_expr ? eq_expr : ne_expr;
  if (lcode != wanted_code) {
    if (l_const != nullptr && integer_zerop(l_const) && integer_pow2p(ll_mask))
      l_const = ll_mask;
    else
      return nullptr;
  }
  if (rcode != wanted_code) {
    if (r_const != nullptr && integer_zerop(r_const) && integer_pow2p(rl_mask))
      r_const = rl_mask;
    else
      return nullptr;
  }

  // The unit must cover both fields and the gap between them: 3 bits at 3 and 5 bits at 8 span
  // bits 3 to 12, so 10 bits are asked for.
  int first_bit = std::min(ll_bitpos, rl_bitpos);
  int end_bit = std::max(ll_bitpos + ll_bitsize, rl_bitpos + rl_bitsize);
  machine_mode lnmode = get_best_mode(end_bit - first_bit, first_bit,
                                      as_type(ll_inner->type)->align, word_mode, volatilep);
  if (lnmode == VOIDmode)
    return nullptr;
  int lnbitsize = get_mode_bitsize(lnmode);
  int lnbitpos = first_bit & ~(lnbitsize - 1);
  tree type = lang_hooks.type_for_size(static_cast<unsigned>(lnbitsize), 1);
  if (type == nullptr)
    return nullptr;
  int xll_bitpos = ll_bitpos - lnbitpos, xrl_bitpos = rl_bitpos - lnbitpos;
  if (big_endian()) {
    xll_bitpos = lnbitsize - xll_bitpos - ll_bitsize;
    xrl_bitpos = lnbitsize - xrl_bitpos - rl_bitsize;
  }
  ll_mask = shift(alshift_expr, convert(type, ll_mask), xll_bitpos);
  rl_mask = shift(alshift_expr, convert(type, rl_mask), xrl_bitpos);

  // One impossible half decides the whole: an equality that cannot hold makes the `and' false, and
  // its negation makes the `or' true. The test precedes the conversion to the unit type, which
  // would drop the very bits it looks for.
  if ((l_const != nullptr &&
       !survives_unit(l_const, ll_unsignedp ? type : lang_hooks.signed_type(type))) ||
      (r_const != nullptr &&
       !survives_unit(r_const, rl_unsignedp ? type : lang_hooks.signed_type(type)))) {
    warning("comparison is always %s", wanted_code == ne_expr ? "one" : "zero");
    return always(truth_type, wanted_code == ne_expr);
  }
  if (l_const != nullptr) {
    l_const = unextend(convert(type, l_const), ll_bitsize, ll_unsignedp, ll_and_mask);
    l_const = shift(alshift_expr, l_const, xll_bitpos);
    // A constant bit outside the mask meets a zero in the masked value, as in (x & 4) == 3.
    if (!integer_zerop(
            const_binop(bit_and_expr, l_const, fold(build1(bit_not_expr, type, ll_mask)), 0))) {
      warning("comparison is always %s", wanted_code == ne_expr ? "one" : "zero");
      return always(truth_type, wanted_code == ne_expr);
    }
  }
  if (r_const != nullptr) {
    r_const = unextend(convert(type, r_const), rl_bitsize, rl_unsignedp, rl_and_mask);
    r_const = shift(alshift_expr, r_const, xrl_bitpos);
    if (!integer_zerop(
            const_binop(bit_and_expr, r_const, fold(build1(bit_not_expr, type, rl_mask)), 0))) {
      warning("comparison is always %s", wanted_code == ne_expr ? "one" : "zero");
      return always(truth_type, wanted_code == ne_expr);
    }
  }

  if (l_const == nullptr) {
    // The fields must be equally far apart on both sides, or one comparison could not line up both
    // pairs.
    if (ll_bitsize != lr_bitsize || rl_bitsize != rr_bitsize || ll_unsignedp != lr_unsignedp ||
        rl_unsignedp != rr_unsignedp || ll_bitpos - rl_bitpos != lr_bitpos - rr_bitpos)
      return nullptr;
    first_bit = std::min(lr_bitpos, rr_bitpos);
    end_bit = std::max(lr_bitpos + lr_bitsize, rr_bitpos + rr_bitsize);
    machine_mode rnmode = get_best_mode(end_bit - first_bit, first_bit,
                                        as_type(lr_inner->type)->align, word_mode, volatilep);
    if (rnmode == VOIDmode)
      return nullptr;
    int rnbitsize = get_mode_bitsize(rnmode);
    int rnbitpos = first_bit & ~(rnbitsize - 1);
    int xlr_bitpos = lr_bitpos - rnbitpos, xrr_bitpos = rr_bitpos - rnbitpos;
    if (big_endian()) {
      xlr_bitpos = rnbitsize - xlr_bitpos - lr_bitsize;
      xrr_bitpos = rnbitsize - xrr_bitpos - rr_bitsize;
    }
    lr_mask = shift(alshift_expr, convert(type, lr_mask), xlr_bitpos);
    rr_mask = shift(alshift_expr, convert(type, rr_mask), xrr_bitpos);
    ll_mask = const_binop(bit_ior_expr, ll_mask, rl_mask, 0);
    lr_mask = const_binop(bit_ior_expr, lr_mask, rr_mask, 0);
    // Equal masks in units of equal size mean that both pairs sit at the same places within their
    // units, so no shift is needed.
    if (operand_equal_p(ll_mask, lr_mask, 0) && lnbitsize == rnbitsize) {
      tree l =
          make_bit_field_ref(ll_inner, type, lnbitsize, lnbitpos, ll_unsignedp || rl_unsignedp);
      tree r =
          make_bit_field_ref(lr_inner, type, rnbitsize, rnbitpos, lr_unsignedp || rr_unsignedp);
      // Without the mask, neighbouring bits of the unit would take part in the comparison.
      if (!all_ones_mask_p(ll_mask, lnbitsize)) {
        l = build(bit_and_expr, type, l, ll_mask);
        r = build(bit_and_expr, type, r, ll_mask);
      }
      return build(wanted_code, truth_type, l, r);
    }
    if ((ll_bitpos + ll_bitsize == rl_bitpos && lr_bitpos + lr_bitsize == rr_bitpos) ||
        (ll_bitpos == rl_bitpos + rl_bitsize && lr_bitpos == rr_bitpos + rr_bitsize))
      return build(wanted_code, truth_type,
                   make_bit_field_ref(ll_inner, type, ll_bitsize + rl_bitsize,
                                      std::min(ll_bitpos, rl_bitpos), ll_unsignedp),
                   make_bit_field_ref(lr_inner, type, lr_bitsize + rr_bitsize,
                                      std::min(lr_bitpos, rr_bitpos), lr_unsignedp));
    return nullptr;
  }

  // Bits tested by both halves must be given the same value. In (x & 6) == 2 && (x & 3) == 1 the
  // shared bit is 2, which one constant sets and the other clears, so both cannot hold.
  tree result = const_binop(bit_and_expr, ll_mask, rl_mask, 0);
  if (!integer_zerop(result) && !simple_cst_equal(const_binop(bit_and_expr, result, l_const, 0),
                                                  const_binop(bit_and_expr, result, r_const, 0))) {
    if (wanted_code == ne_expr) {
      warning("`or' of unmatched not-equal tests is always 1");
      return always(truth_type, true);
    }
    warning("`and' of mutually exclusive equal-tests is always zero");
    return always(truth_type, false);
  }

  // With a in bits 0 to 2 and b in bits 3 to 7 of a byte, a == 5 && b == 2 becomes one comparison
  // of the byte with 5 | 2 << 3 = 0x15.
  result = make_bit_field_ref(ll_inner, type, lnbitsize, lnbitpos, ll_unsignedp || rl_unsignedp);
  ll_mask = const_binop(bit_ior_expr, ll_mask, rl_mask, 0);
  if (!all_ones_mask_p(ll_mask, lnbitsize))
    result = build(bit_and_expr, type, result, ll_mask);
  return build(wanted_code, truth_type, result, const_binop(bit_ior_expr, l_const, r_const, 0));
}

} // namespace fold_internal
