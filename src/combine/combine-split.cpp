// The search for a split point of an unrecognised pattern, with the
// rewrites that give a pattern better places to be cut.

#include <algorithm>
#include <utility>

#include "combine/combine-internal.h"
#include "base/services.h"
#include "expr/expr.h"
#include "regalloc/flow.h"
#include "rtl/simplify-rtx.h"
#include "target/recog.h"

namespace combine_detail {

// The mem case: an address the machine does not take whole is split, with
// the machine splitter's help where it knows a way, else at its first term.
rtx *combine_run::split_address(rtx x) {
  rtx addr = mem_address(x);
  machine_mode mode = get_mode(x);
  // The first virtual register stands for the address while the splitter
  // looks at it: no insn can name it by now.
  rtx placeholder = regno_reg_rtx[first_pseudo_register];
  rtx seq =
      placeholder ? split_insns(gen_rtx(SET, VOIDmode, placeholder, addr), subst_insn) : nullptr;
  if (seq && get_code(seq) == SEQUENCE && xveclen(seq, 0) == 2 &&
      get_code(xvecexp(seq, 0, 0)) == INSN && get_code(xvecexp(seq, 0, 1)) == INSN &&
      get_code(insn_pattern(xvecexp(seq, 0, 0))) == SET &&
      set_dest(insn_pattern(xvecexp(seq, 0, 0))) == placeholder &&
      get_code(insn_pattern(xvecexp(seq, 0, 1))) == SET &&
      set_dest(insn_pattern(xvecexp(seq, 0, 1))) == placeholder &&
      !reg_mentioned_p(placeholder, set_src(insn_pattern(xvecexp(seq, 0, 0)))) &&
      memory_address_p(mode, set_src(insn_pattern(xvecexp(seq, 0, 1))))) {
    rtx first_src = set_src(insn_pattern(xvecexp(seq, 0, 0)));
    rtx second_src = set_src(insn_pattern(xvecexp(seq, 0, 1)));
    // The splitter made both sources: replacing inside them touches
    // nothing of the pattern.
    rtx new_addr = replace_rtx(second_src, placeholder, first_src);
    rtx *split = nullptr;
    const char *fmt = get_rtx_format(get_code(new_addr));
    if (fmt[0] == 'e' && xexp(new_addr, 0) == first_src) {
      split = &xexp(new_addr, 0);
    } else if (fmt[0] == 'e' && xexp(new_addr, 0) != nullptr) {
      rtx inner = xexp(new_addr, 0);
      if (get_rtx_format(get_code(inner))[0] == 'e' && xexp(inner, 0) == first_src)
        split = &xexp(inner, 0);
    }
    if (split) {
      subst_change(&mem_address(x), new_addr);
      return split;
    }
    return nullptr;
  }
  rtx first = xexp(addr, 0);
  if (!object_p(first) && !(get_code(first) == SUBREG && object_p(subreg_reg(first))))
    return &xexp(addr, 0);
  return nullptr;
}

// A constant stored into a bit field of D becomes the masked ior of D that
// stores the whole of D.  The constant is cut to the field's width first: a
// wider constant must not reach the bits beside the field.
bool combine_run::rewrite_constant_field_store(rtx x) {
  rtx dest = set_dest(x), src = set_src(x);
  if (get_code(dest) != ZERO_EXTRACT || get_code(src) != CONST_INT ||
      get_code(xexp(dest, 1)) != CONST_INT || get_code(xexp(dest, 2)) != CONST_INT)
    return false;
  rtx inner = xexp(dest, 0);
  machine_mode mode = get_mode(inner);
  int width = mode_width(mode);
  host_wide_int len = intval(xexp(dest, 1)), pos = intval(xexp(dest, 2));
  if (width > 32 || width <= 0 || len <= 0 || pos < 0 || len + pos > width || side_effects_p(inner))
    return false;
  uint32_t mask = lowmask(static_cast<int>(len));
  uint32_t value = static_cast<uint32_t>(intval(src)) & mask;
  uint32_t shifted = value << pos;
  rtx new_src;
  if (value == mask) {
    new_src = gen_binary(IOR, mode, inner, gen_const_int(static_cast<host_wide_int>(shifted)));
  } else {
    uint32_t keep = ~(mask << pos) & get_mode_mask(mode);
    new_src = gen_binary(
        IOR, mode, gen_binary(AND, mode, inner, gen_const_int(static_cast<host_wide_int>(keep))),
        gen_const_int(static_cast<host_wide_int>(shifted)));
  }
  subst_change(&set_src(x), new_src);
  subst_change(&set_dest(x), inner);
  return true;
}

// (and R 2^k), k >= 7, whose only user compares the result with zero: a
// one-bit extraction, which the machine can test without the constant.
bool combine_run::rewrite_single_bit_test(rtx x, rtx insn) {
  rtx dest = set_dest(x), src = set_src(x);
  if (get_code(src) != AND || get_code(xexp(src, 0)) != REG ||
      get_code(xexp(src, 1)) != CONST_INT || get_code(dest) != REG)
    return false;
  int k = exact_log2(static_cast<uint32_t>(intval(xexp(src, 1))));
  if (k < 7)
    return false;
  rtx *use = find_single_use(dest, insn, nullptr);
  if (use == nullptr || (get_code(*use) != EQ && get_code(*use) != NE) ||
      !rtx_equal_p(xexp(*use, 0), dest) || xexp(*use, 1) != const0_rtx)
    return false;
  rtx extraction = make_extraction(get_mode(dest), xexp(src, 0), k, nullptr, 1, 1, 0, 0);
  // Without a narrower reference for the bit, the general extraction of a
  // register is the extraction itself.
  if (extraction == nullptr)
    extraction =
        gen_rtx_combine(ZERO_EXTRACT, get_mode(dest), xexp(src, 0), const1_rtx, gen_const_int(k));
  // Only a form that takes this road again no more is taken: anything else
  // would start the search over on the same and.
  if (extraction == nullptr || get_code(extraction) == CLOBBER ||
      (get_code(extraction) == AND && get_code(xexp(extraction, 0)) == REG))
    return false;
  subst_change(&set_src(x), extraction);
  return true;
}

// Sign extensions and extractions of a known field become shifts (or a
// shift and a mask) in the source's mode, which have split points.
bool combine_run::rewrite_extraction_as_shifts(rtx x) {
  rtx src = set_src(x);
  rtx inner = nullptr;
  host_wide_int len = 0, pos = 0;
  bool unsignedp = false;
  switch (get_code(src)) {
  case SIGN_EXTEND:
    inner = xexp(src, 0);
    len = mode_width(get_mode(inner));
    break;
  case SIGN_EXTRACT:
  case ZERO_EXTRACT:
    if (get_code(xexp(src, 1)) != CONST_INT || get_code(xexp(src, 2)) != CONST_INT)
      return false;
    inner = xexp(src, 0);
    len = intval(xexp(src, 1));
    pos = intval(xexp(src, 2));
    unsignedp = get_code(src) == ZERO_EXTRACT;
    break;
  default:
    return false;
  }
  machine_mode mode = get_mode(src);
  int width = mode_width(mode);
  // The field must lie in the low part of inner that the source's mode
  // holds, or the shifts would lose it.
  if (len <= 0 || pos < 0 || len + pos > mode_width(get_mode(inner)) || len + pos > width ||
      width > 64)
    return false;
  rtx low = gen_lowpart_for_combine(mode, inner);
  rtx new_src;
  if (unsignedp && len <= 8) {
    new_src =
        gen_rtx_combine(AND, mode, gen_rtx_combine(LSHIFTRT, mode, low, gen_const_int(pos)),
                        gen_const_int(static_cast<host_wide_int>(lowmask(static_cast<int>(len)))));
  } else {
    new_src = gen_rtx_combine(unsignedp ? LSHIFTRT : ASHIFTRT, mode,
                              gen_rtx_combine(ASHIFT, mode, low, gen_const_int(width - len - pos)),
                              gen_const_int(width - len));
  }
  subst_change(&set_src(x), new_src);
  return true;
}

rtx *combine_run::find_split_point(rtx *loc, rtx insn) {
  rtx x = *loc;
  rtx_code code = get_code(x);

  switch (code) {
  case SUBREG:
    if (get_code(subreg_reg(x)) == MEM)
      return loc;
    return find_split_point(&subreg_reg(x), insn);
  case MEM:
    if (get_code(mem_address(x)) == PLUS && get_code(xexp(mem_address(x), 1)) == CONST_INT &&
        !memory_address_p(get_mode(x), mem_address(x)))
      return split_address(x);
    return nullptr;
  case SET: {
    rtx *split = find_split_point(&set_src(x), insn);
    if (split && split != &set_src(x))
      return split;
    if (rewrite_constant_field_store(x)) {
      split = find_split_point(&set_src(x), insn);
      if (split && split != &set_src(x))
        return split;
    }
    if (rewrite_single_bit_test(x, insn))
      return find_split_point(loc, insn);
    if (rewrite_extraction_as_shifts(x)) {
      split = find_split_point(&set_src(x), insn);
      if (split && split != &set_src(x))
        return split;
    }
    rtx src = set_src(x);
    rtx_code sc = get_code(src);
    char cls = get_rtx_class(sc);
    if ((cls == '2' || cls == 'c' || cls == '<') && constant_p(xexp(src, 1)) &&
        (object_p(xexp(src, 0)) ||
         (get_code(xexp(src, 0)) == SUBREG && object_p(subreg_reg(xexp(src, 0))))))
      return &xexp(src, 1);
    if ((cls == '2' || cls == 'c' || cls == '<' || cls == '1') &&
        !register_operand(xexp(src, 0), VOIDmode))
      return &xexp(src, 0);
    return nullptr;
  }
  case AND:
  case IOR:
    if (get_code(xexp(x, 0)) == NOT && get_code(xexp(x, 1)) == NOT) {
      subst_change(loc, gen_rtx_combine(NOT, get_mode(x),
                                        gen_rtx_combine(code == AND ? IOR : AND, get_mode(x),
                                                        xexp(xexp(x, 0), 0), xexp(xexp(x, 1), 0))));
      return find_split_point(loc, insn);
    }
    if (get_code(xexp(x, 1)) == NOT) {
      rtx tem = xexp(x, 0);
      subst_change(&xexp(x, 0), xexp(x, 1));
      subst_change(&xexp(x, 1), tem);
    }
    break;
  default:
    break;
  }

  switch (get_rtx_class(code)) {
  case 'b':
  case '3': {
    rtx *split = find_split_point(&xexp(x, 2), insn);
    if (split)
      return split;
  }
    [[fallthrough]];
  case '2':
  case 'c':
  case '<': {
    rtx *split = find_split_point(&xexp(x, 1), insn);
    if (split)
      return split;
  }
    [[fallthrough]];
  case '1': {
    if (code != AND && get_code(xexp(x, 0)) == AND)
      return &xexp(x, 0);
    rtx *split = find_split_point(&xexp(x, 0), insn);
    if (split)
      return split;
    return loc;
  }
  default:
    return nullptr;
  }
}

} // namespace combine_detail
