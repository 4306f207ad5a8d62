// The search for a split point of an unrecognised pattern, with the
// rewrites that give a pattern better places to be cut.

#include <algorithm>
#include <utility>

#include "combine/combine-internal.h"
#include "driver/toplev.h"
#include "expr/expr.h"
#include "regalloc/flow.h"
#include "rtl/simplify-rtx.h"
#include "target/recog.h"

namespace combine_detail {

rtx *find_split_point(rtx *loc, rtx insn) {
  rtx x = *loc;
  rtx_code code = get_code(x);

  switch (code) {
  case SUBREG:
    if (get_code(subreg_reg(x)) == MEM)
      return loc;
    return find_split_point(&subreg_reg(x), insn);
  case MEM:
    // Address splitting needs the machine splitter's help; an invalid sum
    // whose first term is an operation is computed apart.
    if (get_code(mem_address(x)) == PLUS && get_code(xexp(mem_address(x), 1)) == CONST_INT &&
        !memory_address_p(get_mode(x), mem_address(x))) {
      rtx first = xexp(mem_address(x), 0);
      if (!object_p(first) && !(get_code(first) == SUBREG && object_p(subreg_reg(first))))
        return &xexp(mem_address(x), 0);
    }
    return nullptr;
  case SET: {
    rtx *split = find_split_point(&set_src(x), insn);
    if (split && split != &set_src(x))
      return split;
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
