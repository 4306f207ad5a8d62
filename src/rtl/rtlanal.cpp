// Analysis predicates over RTL: stability, traps, side effects, register
// mentions and sets, single sets, equality, replacement and reg notes; and
// the target sizes they read.
#include <cstdlib>
#include <cstring>

#include "base/flags.h"
#include "base/state-reset.h"
#include "internal-error.h"
#include "rtl/emit-rtl.h"
#include "target/target-facts.h"

int rtx_equal_function_value_matters;

namespace {

// Until the inlining decision, a register that returns the function's value
// differs from the same register used otherwise.
void reset_function_value_matters() {
  rtx_equal_function_value_matters = 1;
}
state_reset_registration reset_rtx_equal(state_scope::function, reset_function_value_matters,
                                         "rtx equality");

} // namespace

// ---- Target sizes --------------------------------------------------------------

int hard_reg_count_for_mode(int regno, machine_mode mode) {
  if (regno >= hard_register_count)
    return 1;
  int unit = (regno >= 32 && regno < 64) ? units_per_fpreg() : units_per_word();
  return (get_mode_size(mode) + unit - 1) / unit;
}

// ---- Stability and traps ------------------------------------------------------------

bool rtx_unstable_p(rtx x) {
  rtx_code code = x->code;
  if (code == MEM)
    return !mem_readonly(x);
  if (code == QUEUED)
    return 1;
  if (code == CONST_INT || code == CONST)
    return 0;
  if (code == REG)
    return reg_number(x) != frame_pointer_regnum && reg_number(x) != arg_pointer_regnum &&
           !reg_unchanging(x);
  const char *fmt = rtx_format[code];
  for (int i = rtx_length[code] - 1; i >= 0; i--)
    if (fmt[i] == 'e' && xexp(x, i) && rtx_unstable_p(xexp(x, i)))
      return 1;
  return 0;
}

bool rtx_varies_p(rtx x) {
  rtx_code code = x->code;
  switch (code) {
  case MEM:
  case QUEUED:
    return 1;
  case CONST:
  case CONST_INT:
  case CONST_DOUBLE:
  case SYMBOL_REF:
  case LABEL_REF:
    return 0;
  case REG:
    return !(x == frame_pointer_rtx || x == hard_frame_pointer_rtx || x == arg_pointer_rtx);
  case LO_SUM:
    return rtx_varies_p(xexp(x, 1));
  default:
    break;
  }
  const char *fmt = rtx_format[code];
  for (int i = rtx_length[code] - 1; i >= 0; i--)
    if (fmt[i] == 'e' && xexp(x, i) && rtx_varies_p(xexp(x, i)))
      return 1;
  return 0;
}

bool rtx_addr_can_trap_p(rtx x) {
  switch (x->code) {
  case SYMBOL_REF:
  case LABEL_REF:
    return 0;
  case REG:
    return !(x == frame_pointer_rtx || x == hard_frame_pointer_rtx || x == stack_pointer_rtx ||
             x == arg_pointer_rtx);
  case CONST:
    return rtx_addr_can_trap_p(xexp(x, 0));
  case PLUS:
    return rtx_addr_can_trap_p(xexp(x, 0)) || xexp(x, 1)->code != CONST_INT;
  case LO_SUM:
    return rtx_addr_can_trap_p(xexp(x, 1));
  default:
    return 1;
  }
}

bool rtx_addr_varies_p(rtx x) {
  if (x == nullptr)
    return 0;
  rtx_code code = x->code;
  if (code == MEM)
    return x->mode == BLKmode || rtx_varies_p(xexp(x, 0));
  const char *fmt = rtx_format[code];
  // The vectors too: the mem of an unspec (an unaligned word access) or of
  // a parallel is as much a memory reference as any other.
  for (int i = rtx_length[code] - 1; i >= 0; i--) {
    if (fmt[i] == 'e' && rtx_addr_varies_p(xexp(x, i)))
      return 1;
    if (fmt[i] == 'E' && xvec(x, i))
      for (int j = 0; j < xveclen(x, i); j++)
        if (rtx_addr_varies_p(xvecexp(x, i, j)))
          return 1;
  }
  return 0;
}

bool may_trap_p(rtx x) {
  if (x == nullptr)
    return 0;
  rtx_code code = x->code;
  switch (code) {
  case CONST_INT:
  case CONST_DOUBLE:
  case CONST:
  case PC:
  case REG:
  case SCRATCH:
  case LABEL_REF:
  case SYMBOL_REF:
  case CC0:
    return 0;
  case MEM:
    return rtx_addr_can_trap_p(xexp(x, 0));
  case DIV:
  case MOD:
  case UDIV:
  case UMOD:
    if (!constant_p(xexp(x, 1)) || xexp(x, 1) == const0_rtx)
      return 1;
    break;
  case EXPR_LIST:
  case UNSPEC_VOLATILE:
  case TRAP_IF:
    return 1;
  default:
    break;
  }
  if (mode_class[x->mode] == float_class)
    return 1;
  const char *fmt = rtx_format[code];
  for (int i = rtx_length[code] - 1; i >= 0; i--) {
    if (fmt[i] == 'e') {
      if (may_trap_p(xexp(x, i)))
        return 1;
    } else if (fmt[i] == 'E' && xvec(x, i)) {
      for (int j = 0; j < xveclen(x, i); j++)
        if (may_trap_p(xvecexp(x, i, j)))
          return 1;
    }
  }
  return 0;
}

// Walks every 'e' operand and element of a non-null vector of x, last to first;
// 1 as soon as test gives 1 for one of them.
static bool any_operand(rtx x, bool (*test)(rtx)) {
  const char *fmt = rtx_format[x->code];
  for (int i = rtx_length[x->code] - 1; i >= 0; i--) {
    if (fmt[i] == 'e') {
      if (xexp(x, i) && test(xexp(x, i)))
        return 1;
    } else if (fmt[i] == 'E' && xvec(x, i)) {
      for (int j = 0; j < xveclen(x, i); j++)
        if (test(xvecexp(x, i, j)))
          return 1;
    }
  }
  return 0;
}

static bool leaf_code_p(rtx_code code) {
  switch (code) {
  case CC0:
  case PC:
  case REG:
  case SCRATCH:
  case CONST_INT:
  case CONST_DOUBLE:
  case SYMBOL_REF:
  case LABEL_REF:
  case CONST:
  case ASM_INPUT:
  case CODE_LABEL:
  case INSN:
  case JUMP_INSN:
  case CALL_INSN:
  case NOTE:
  case BARRIER:
    return true;
  default:
    return false;
  }
}

bool volatile_insn_p(rtx x) {
  rtx_code code = x->code;
  if (leaf_code_p(code) || code == CALL || code == MEM)
    return 0;
  if (code == UNSPEC_VOLATILE)
    return 1;
  if (code == ASM_OPERANDS && asm_volatile(x))
    return 1;
  return any_operand(x, volatile_insn_p);
}

bool volatile_refs_p(rtx x) {
  rtx_code code = x->code;
  if (leaf_code_p(code))
    return 0;
  if (code == CALL || code == UNSPEC_VOLATILE)
    return 1;
  if ((code == MEM || code == ASM_OPERANDS) && x->v_flag)
    return 1;
  return any_operand(x, volatile_refs_p);
}

bool side_effects_p(rtx x) {
  rtx_code code = x->code;
  if (leaf_code_p(code))
    return 0;
  switch (code) {
  case CLOBBER:
    if (x->mode != VOIDmode)
      return 1;
    return any_operand(x, side_effects_p);
  case PRE_INC:
  case PRE_DEC:
  case POST_INC:
  case POST_DEC:
  case CALL:
  case UNSPEC_VOLATILE:
    return 1;
  case MEM:
  case ASM_OPERANDS:
    if (x->v_flag)
      return 1;
    break;
  default:
    break;
  }
  return any_operand(x, side_effects_p);
}

bool inequality_comparisons_p(rtx x) {
  switch (x->code) {
  case REG:
  case SCRATCH:
  case PC:
  case CC0:
  case CONST_INT:
  case CONST_DOUBLE:
  case CONST:
  case LABEL_REF:
  case SYMBOL_REF:
    return 0;
  case LT:
  case LTU:
  case GT:
  case GTU:
  case LE:
  case LEU:
  case GE:
  case GEU:
    return 1;
  default:
    break;
  }
  return any_operand(x, inequality_comparisons_p);
}

// ---- Constants of addresses -----------------------------------------------------------

host_wide_int get_integer_term(rtx x) {
  if (x->code == CONST)
    x = xexp(x, 0);
  if (x->code == MINUS && xexp(x, 1)->code == CONST_INT)
    return hwi_neg(intval(xexp(x, 1)));
  if (x->code == PLUS && xexp(x, 1)->code == CONST_INT)
    return intval(xexp(x, 1));
  return 0;
}

rtx get_related_value(rtx x) {
  if (x->code != CONST)
    return nullptr;
  x = xexp(x, 0);
  if ((x->code == PLUS || x->code == MINUS) && xexp(x, 1)->code == CONST_INT)
    return xexp(x, 0);
  return nullptr;
}

// ---- Register mentions -------------------------------------------------------------------

bool reg_mentioned_p(rtx reg, rtx in) {
  if (in == nullptr)
    return 0;
  if (reg == in)
    return 1;
  if (in->code == LABEL_REF)
    return reg == label_ref_label(in);

  rtx_code code = in->code;
  switch (code) {
  case SCRATCH:
  case CC0:
  case PC:
  case CONST_DOUBLE:
    return 0;
  case REG:
    return reg->code == REG && reg_number(in) == reg_number(reg);
  case CONST_INT:
    return reg->code == CONST_INT && intval(in) == intval(reg);
  default:
    break;
  }
  if (reg->code == code && rtx_equal_p(reg, in))
    return 1;

  const char *fmt = rtx_format[code];
  for (int i = rtx_length[code] - 1; i >= 0; i--) {
    if (fmt[i] == 'E') {
      if (xvec(in, i))
        for (int j = xveclen(in, i) - 1; j >= 0; j--)
          if (reg_mentioned_p(reg, xvecexp(in, i, j)))
            return 1;
    } else if (fmt[i] == 'e' && reg_mentioned_p(reg, xexp(in, i))) {
      return 1;
    }
  }
  return 0;
}

bool no_labels_between_p(rtx beg, rtx end) {
  for (rtx p = insn_next(beg); p != end; p = insn_next(p))
    if (p->code == CODE_LABEL)
      return 0;
  return 1;
}

static bool class_i_p(rtx insn) {
  return rtx_class[insn->code] == 'i';
}

bool reg_used_between_p(rtx reg, rtx from_insn, rtx to_insn) {
  if (from_insn == to_insn)
    return 0;
  for (rtx insn = insn_next(from_insn); insn != to_insn; insn = insn_next(insn))
    if (class_i_p(insn) && (reg_overlap_mentioned_p(reg, insn_pattern(insn)) ||
                            (insn->code == CALL_INSN && (find_reg_fusage(insn, USE, reg) ||
                                                         find_reg_fusage(insn, CLOBBER, reg)))))
      return 1;
  return 0;
}

bool reg_referenced_p(rtx x, rtx body) {
  switch (body->code) {
  case SET:
    if (reg_overlap_mentioned_p(x, set_src(body)))
      return 1;
    {
      rtx dest = set_dest(body);
      rtx_code dc = dest->code;
      bool plain =
          dc == CC0 || dc == PC || dc == REG ||
          (dc == SUBREG && subreg_reg(dest)->code == REG &&
           (get_mode_size(dest->mode) + units_per_word() - 1) / units_per_word() ==
               (get_mode_size(subreg_reg(dest)->mode) + units_per_word() - 1) / units_per_word());
      if (!plain && reg_overlap_mentioned_p(x, dest))
        return 1;
    }
    return 0;
  case ASM_OPERANDS:
    for (int i = xveclen(body, 3) - 1; i >= 0; i--)
      if (reg_overlap_mentioned_p(x, xvecexp(body, 3, i)))
        return 1;
    return 0;
  case CALL:
  case USE:
    return reg_overlap_mentioned_p(x, body);
  case TRAP_IF:
    return reg_overlap_mentioned_p(x, trap_condition(body));
  case UNSPEC:
  case UNSPEC_VOLATILE:
  case PARALLEL:
    for (int i = xveclen(body, 0) - 1; i >= 0; i--)
      if (reg_referenced_p(x, xvecexp(body, 0, i)))
        return 1;
    return 0;
  default:
    return 0;
  }
}

bool reg_referenced_between_p(rtx reg, rtx from_insn, rtx to_insn) {
  if (from_insn == to_insn)
    return 0;
  for (rtx insn = insn_next(from_insn); insn != to_insn; insn = insn_next(insn))
    if (class_i_p(insn) && (reg_referenced_p(reg, insn_pattern(insn)) ||
                            (insn->code == CALL_INSN && find_reg_fusage(insn, USE, reg))))
      return 1;
  return 0;
}

bool reg_set_between_p(rtx reg, rtx from_insn, rtx to_insn) {
  if (from_insn == to_insn)
    return 0;
  for (rtx insn = insn_next(from_insn); insn != to_insn; insn = insn_next(insn))
    if (class_i_p(insn) && reg_set_p(reg, insn))
      return 1;
  return 0;
}

static rtx reg_set_reg;
static int reg_set_flag;

// A store into x sets the register when x refers to it (a store into the
// stack, frame or argument pointer sets the virtual registers); a store
// into memory sets no register, even one used in the address.
static void reg_set_p_1(rtx x, rtx /*pat*/) {
  if (reg_set_reg && x->code != MEM && reg_overlap_mentioned_p(reg_set_reg, x))
    reg_set_flag = 1;
}

bool reg_set_p(rtx reg, rtx insn) {
  if (class_i_p(insn)) {
    if (insn->code == CALL_INSN && ((reg->code == REG && reg_number(reg) < hard_register_count) ||
                                    reg->code == MEM || find_reg_fusage(insn, CLOBBER, reg)))
      return 1;
    insn = insn_pattern(insn);
  }
  reg_set_reg = reg;
  reg_set_flag = 0;
  note_stores(insn, reg_set_p_1);
  return reg_set_flag;
}

static int modified_walk(rtx x, rtx start, rtx end, rtx insn) {
  rtx_code code = x->code;
  switch (code) {
  case CONST_INT:
  case CONST_DOUBLE:
  case CONST:
  case SYMBOL_REF:
  case LABEL_REF:
    return 0;
  case PC:
  case CC0:
    return 1;
  case MEM:
    if (!mem_readonly(x))
      return 1;
    break;
  case REG:
    return insn ? reg_set_p(x, insn) : reg_set_between_p(x, start, end);
  default:
    break;
  }
  const char *fmt = rtx_format[code];
  for (int i = rtx_length[code] - 1; i >= 0; i--) {
    if (fmt[i] == 'e') {
      if (xexp(x, i) && modified_walk(xexp(x, i), start, end, insn))
        return 1;
    } else if (fmt[i] == 'E' && xvec(x, i)) {
      for (int j = xveclen(x, i) - 1; j >= 0; j--)
        if (modified_walk(xvecexp(x, i, j), start, end, insn))
          return 1;
    }
  }
  return 0;
}

bool modified_between_p(rtx x, rtx start, rtx end) {
  return modified_walk(x, start, end, nullptr);
}

bool modified_in_p(rtx x, rtx insn) {
  return modified_walk(x, nullptr, nullptr, insn);
}

// ---- Sets ------------------------------------------------------------------------------

rtx single_set(rtx insn) {
  if (!class_i_p(insn))
    return nullptr;
  rtx pat = insn_pattern(insn);
  if (pat->code == SET)
    return pat;
  if (pat->code != PARALLEL)
    return nullptr;
  rtx set = nullptr;
  for (int i = 0; i < xveclen(pat, 0); i++) {
    rtx e = xvecexp(pat, 0, i);
    if (e->code != SET)
      continue;
    if (find_reg_note(insn, REG_UNUSED, set_dest(e)) && !side_effects_p(e))
      continue;
    if (set)
      return nullptr;
    set = e;
  }
  return set;
}

rtx find_last_value(rtx x, rtx *pinsn, rtx valid_to) {
  rtx p;
  for (p = insn_previous(*pinsn); p && p->code != CODE_LABEL; p = insn_previous(p)) {
    if (!class_i_p(p))
      continue;
    rtx set = single_set(p);
    rtx note = find_reg_note(p, REG_EQUAL, nullptr);
    if (set && rtx_equal_p(x, set_dest(set))) {
      rtx src = set_src(set);
      if (note && xexp(note, 0)->code != EXPR_LIST)
        src = xexp(note, 0);
      if (!modified_between_p(src, insn_previous(p), valid_to) &&
          !(src->code == REG && reg_number(src) < hard_register_count)) {
        *pinsn = p;
        return src;
      }
    }
    if (reg_set_p(x, p))
      break;
  }
  return x;
}

bool refers_to_regno_p(int regno, int endregno, rtx x, rtx *loc) {
repeat:
  if (x == nullptr)
    return 0;
  rtx_code code = x->code;
  switch (code) {
  case REG: {
    int i = reg_number(x);
    if ((i == stack_pointer_regnum || i == frame_pointer_regnum || i == arg_pointer_regnum) &&
        regno >= first_pseudo_register && regno <= last_virtual_register)
      return 1;
    return endregno > i && regno < i + hard_reg_count_for_mode(i, x->mode);
  }
  case SUBREG:
    if (subreg_reg(x)->code == REG && reg_number(subreg_reg(x)) < hard_register_count) {
      int inner = reg_number(subreg_reg(x)) + subreg_word(x);
      int inner_end = inner + hard_reg_count_for_mode(inner, x->mode);
      return endregno > inner && regno < inner_end;
    }
    break;
  case CLOBBER:
  case SET:
    if (&set_dest(x) != loc) {
      rtx dest = set_dest(x);
      if (dest->code == SUBREG && &subreg_reg(dest) != loc && subreg_reg(dest)->code == REG &&
          reg_number(subreg_reg(dest)) >= hard_register_count &&
          refers_to_regno_p(regno, endregno, subreg_reg(dest), loc))
        return 1;
      if (dest->code != REG && refers_to_regno_p(regno, endregno, dest, loc))
        return 1;
    }
    if (code == CLOBBER || loc == &set_src(x))
      return 0;
    x = set_src(x);
    goto repeat;
  default:
    break;
  }

  const char *fmt = rtx_format[code];
  for (int i = rtx_length[code] - 1; i >= 0; i--) {
    if (fmt[i] == 'e' && loc != &xexp(x, i)) {
      if (i == 0) {
        x = xexp(x, 0);
        goto repeat;
      }
      if (refers_to_regno_p(regno, endregno, xexp(x, i), loc))
        return 1;
    } else if (fmt[i] == 'E' && xvec(x, i)) {
      for (int j = xveclen(x, i) - 1; j >= 0; j--)
        if (loc != &xvecexp(x, i, j) && refers_to_regno_p(regno, endregno, xvecexp(x, i, j), loc))
          return 1;
    }
  }
  return 0;
}

bool reg_overlap_mentioned_p(rtx x, rtx in) {
  int regno, endregno;
  if (x->code == SUBREG) {
    regno = reg_number(subreg_reg(x));
    if (regno < hard_register_count)
      regno += subreg_word(x);
  } else if (x->code == REG) {
    regno = reg_number(x);
  } else if (constant_p(x)) {
    return 0;
  } else if (x->code == MEM) {
    if (in->code == MEM)
      return 1;
    const char *fmt = rtx_format[in->code];
    for (int i = rtx_length[in->code] - 1; i >= 0; i--)
      if (fmt[i] == 'e' && xexp(in, i) && reg_overlap_mentioned_p(x, xexp(in, i)))
        return 1;
    return 0;
  } else if (x->code == SCRATCH || x->code == PC || x->code == CC0) {
    return reg_mentioned_p(x, in);
  } else {
    internal_error("reg_overlap_mentioned_p: unhandled rtx code");
  }
  endregno = regno + hard_reg_count_for_mode(regno, x->mode);
  return refers_to_regno_p(regno, endregno, in, nullptr);
}

static rtx strip_store_dest(rtx dest) {
  while ((dest->code == SUBREG &&
          (subreg_reg(dest)->code != REG || reg_number(subreg_reg(dest)) >= hard_register_count)) ||
         dest->code == ZERO_EXTRACT || dest->code == SIGN_EXTRACT || dest->code == STRICT_LOW_PART)
    dest = xexp(dest, 0);
  return dest;
}

void note_stores(rtx x, void (*fun)(rtx, rtx)) {
  if (x->code == SET || x->code == CLOBBER) {
    fun(strip_store_dest(set_dest(x)), x);
  } else if (x->code == PARALLEL) {
    for (int i = xveclen(x, 0) - 1; i >= 0; i--) {
      rtx y = xvecexp(x, 0, i);
      if (y->code == SET || y->code == CLOBBER)
        fun(strip_store_dest(set_dest(y)), y);
    }
  }
}

void note_stores(rtx x, void (*fun)(rtx, rtx, void *), void *data) {
  if (x->code == SET || x->code == CLOBBER) {
    fun(strip_store_dest(set_dest(x)), x, data);
  } else if (x->code == PARALLEL) {
    for (int i = xveclen(x, 0) - 1; i >= 0; i--) {
      rtx y = xvecexp(x, 0, i);
      if (y->code == SET || y->code == CLOBBER)
        fun(strip_store_dest(set_dest(y)), y, data);
    }
  }
}

bool dead_or_set_p(rtx insn, rtx x) {
  if (x->code == CC0)
    return 1;
  if (x->code != REG)
    internal_error("dead_or_set_p: x is not a REG");
  int regno = reg_number(x);
  int last_regno = regno + hard_reg_count_for_mode(regno, x->mode) - 1;
  for (int i = regno; i <= last_regno; i++)
    if (!dead_or_set_regno_p(insn, i))
      return 0;
  return 1;
}

static bool covers_regno_p(rtx reg, int test_regno) {
  int regno = reg_number(reg);
  int endregno = regno + hard_reg_count_for_mode(regno, reg->mode);
  return test_regno >= regno && test_regno < endregno;
}

// Whether the destination of a set or clobber wholly covers test_regno.
static bool dest_covers_regno_p(rtx dest, int test_regno) {
  if (dest->code == SUBREG) {
    rtx inner = subreg_reg(dest);
    int upw = units_per_word();
    if (inner->code == REG &&
        (get_mode_size(dest->mode) + upw - 1) / upw == (get_mode_size(inner->mode) + upw - 1) / upw)
      dest = inner;
  }
  return dest->code == REG && covers_regno_p(dest, test_regno);
}

bool dead_or_set_regno_p(rtx insn, int test_regno) {
  for (rtx link = insn_reg_note_list(insn); link; link = xexp(link, 1))
    if (get_reg_note_kind(link) == REG_DEAD && xexp(link, 0)->code == REG &&
        covers_regno_p(xexp(link, 0), test_regno))
      return 1;

  if (insn->code == CALL_INSN && find_regno_fusage(insn, CLOBBER, test_regno))
    return 1;

  rtx pat = insn_pattern(insn);
  if (pat->code == SET)
    return dest_covers_regno_p(set_dest(pat), test_regno);
  if (pat->code == PARALLEL) {
    for (int i = xveclen(pat, 0) - 1; i >= 0; i--) {
      rtx e = xvecexp(pat, 0, i);
      if ((e->code == SET || e->code == CLOBBER) && dest_covers_regno_p(set_dest(e), test_regno))
        return 1;
    }
  }
  return 0;
}

// ---- reg_set_last -------------------------------------------------------------------------

static int reg_set_last_unknown;
static rtx reg_set_last_value;
static int reg_set_last_first_regno, reg_set_last_last_regno;

static void reg_set_last_1(rtx x, rtx pat) {
  if (x->code != REG)
    return;
  int first = reg_number(x);
  int last = first + hard_reg_count_for_mode(first, x->mode);
  if (first >= reg_set_last_last_regno || last <= reg_set_last_first_regno)
    return;
  if (pat->code == SET && set_dest(pat) == x && first == reg_set_last_first_regno &&
      last == reg_set_last_last_regno)
    reg_set_last_value = set_src(pat);
  else
    reg_set_last_unknown = 1;
}

rtx reg_set_last(rtx x, rtx insn) {
  rtx orig_insn = insn;
  reg_set_last_first_regno = reg_number(x);
  reg_set_last_last_regno =
      reg_set_last_first_regno + hard_reg_count_for_mode(reg_set_last_first_regno, x->mode);
  reg_set_last_unknown = 0;
  reg_set_last_value = nullptr;

  for (; insn && insn->code != CODE_LABEL &&
         !(insn->code == CALL_INSN && reg_set_last_last_regno <= hard_register_count);
       insn = insn_previous(insn)) {
    if (!class_i_p(insn))
      continue;
    note_stores(insn_pattern(insn), reg_set_last_1);
    if (reg_set_last_unknown)
      return nullptr;
    if (reg_set_last_value) {
      rtx v = reg_set_last_value;
      if (constant_p(v) ||
          ((v->code == REG || v->code == SUBREG) && !reg_set_between_p(v, insn, orig_insn)))
        return v;
      return nullptr;
    }
  }
  return nullptr;
}

// ---- Structure -------------------------------------------------------------------------------

int rtx_equal_walk(rtx x, rtx y, const rtx_equal_policy &policy) {
  rtx_code code = x->code;
  auto equal = [&policy](rtx a, rtx b) { return policy.equal(a, b, policy.context) != 0; };
  if (policy.by_operand_class) {
    char cls = rtx_class[code];
    if (code == EQ || code == NE || cls == 'c')
      return (equal(xexp(x, 0), xexp(y, 0)) && equal(xexp(x, 1), xexp(y, 1))) ||
             (equal(xexp(x, 0), xexp(y, 1)) && equal(xexp(x, 1), xexp(y, 0)));
    if (cls == '<' || cls == '2')
      return equal(xexp(x, 0), xexp(y, 0)) && equal(xexp(x, 1), xexp(y, 1));
    if (cls == '1')
      return equal(xexp(x, 0), xexp(y, 0));
  }
  if (policy.identical_equal && x == y)
    return 1;

  const char *fmt = rtx_format[code];
  for (int i = rtx_length[code] - 1; i >= 0; i--) {
    switch (fmt[i]) {
    case 'w':
      if (xwint(x, i) != xwint(y, i))
        return 0;
      break;
    case 'n':
    case 'i':
      if (xint(x, i) != xint(y, i))
        return 0;
      break;
    case 'V':
    case 'E': {
      rtvec vx = xvec(x, i), vy = xvec(y, i);
      if ((vx == nullptr || vy == nullptr) && !policy.null_vector_empty) {
        if (vx != vy)
          return 0;
        break;
      }
      int nx = vx ? vx->count : 0, ny = vy ? vy->count : 0;
      if (nx != ny)
        return 0;
      for (int j = nx - 1; j >= 0; j--)
        if (!equal(vx->elements[j], vy->elements[j]))
          return 0;
      break;
    }
    case 'e': {
      rtx a = xexp(x, i), b = xexp(y, i);
      if (a == nullptr || b == nullptr) {
        if (a != b)
          return 0;
        break;
      }
      if (!equal(a, b))
        return 0;
      break;
    }
    case 'S':
    case 's': {
      const char *a = xstr(x, i), *b = xstr(y, i);
      if (a != b && (a == nullptr || b == nullptr || std::strcmp(a, b) != 0))
        return 0;
      break;
    }
    case 'u':
      if (policy.links_by_identity && xexp(x, i) != xexp(y, i))
        return 0;
      break;
    case '0':
      break;
    default:
      internal_error("rtx_equal_walk: unhandled format letter");
    }
  }
  return 1;
}

namespace {

int rtx_equal_step(rtx x, rtx y, void *) {
  return rtx_equal_p(x, y);
}

} // namespace

bool rtx_equal_p(rtx x, rtx y) {
  if (x == y)
    return 1;
  if (x == nullptr || y == nullptr)
    return 0;
  rtx_code code = x->code;
  if (code != y->code || x->mode != y->mode)
    return 0;

  switch (code) {
  case REG:
    return reg_number(x) == reg_number(y) &&
           (!rtx_equal_function_value_matters || reg_function_value(x) == reg_function_value(y));
  case LABEL_REF:
    return label_ref_label(x) == label_ref_label(y);
  case SYMBOL_REF:
    return symbol_ref_name(x) == symbol_ref_name(y);
  case SCRATCH:
  case CONST_DOUBLE:
    return 0;
  default:
    break;
  }
  static const rtx_equal_policy policy = {rtx_equal_step, nullptr, false, false, false, true};
  return rtx_equal_walk(x, y, policy);
}

rtx replace_rtx(rtx x, rtx from, rtx to) {
  if (x == from)
    return to;
  if (x == nullptr)
    return nullptr;
  const char *fmt = rtx_format[x->code];
  for (int i = rtx_length[x->code] - 1; i >= 0; i--) {
    if (fmt[i] == 'e') {
      xexp(x, i) = replace_rtx(xexp(x, i), from, to);
    } else if (fmt[i] == 'E' && xvec(x, i)) {
      for (int j = xveclen(x, i) - 1; j >= 0; j--)
        xvecexp(x, i, j) = replace_rtx(xvecexp(x, i, j), from, to);
    }
  }
  return x;
}

rtx replace_regs(rtx x, rtx *reg_map, int nregs, int replace_dest) {
  if (x == nullptr)
    return nullptr;
  rtx_code code = x->code;
  switch (code) {
  case SCRATCH:
  case PC:
  case CC0:
  case CONST_INT:
  case CONST_DOUBLE:
  case CONST:
  case SYMBOL_REF:
  case LABEL_REF:
    return x;
  case REG:
    if (reg_number(x) < nregs && reg_map[reg_number(x)] != nullptr) {
      rtx r = reg_map[reg_number(x)];
      return r->code == SUBREG ? copy_rtx(r) : r;
    }
    return x;
  case SUBREG:
    if (subreg_reg(x)->code == REG && reg_number(subreg_reg(x)) < nregs &&
        reg_map[reg_number(subreg_reg(x))] != nullptr &&
        reg_map[reg_number(subreg_reg(x))]->code == SUBREG) {
      rtx map_val = reg_map[reg_number(subreg_reg(x))];
      if (x->mode == subreg_reg(map_val)->mode)
        return subreg_reg(map_val);
      subreg_word(x) += subreg_word(map_val);
      subreg_reg(x) = subreg_reg(map_val);
      return x;
    }
    break;
  case SET:
    if (replace_dest) {
      set_dest(x) = replace_regs(set_dest(x), reg_map, nregs, 0);
    } else if (set_dest(x)->code == MEM || set_dest(x)->code == STRICT_LOW_PART) {
      xexp(set_dest(x), 0) = replace_regs(xexp(set_dest(x), 0), reg_map, nregs, 0);
    } else if (set_dest(x)->code == ZERO_EXTRACT) {
      set_dest(x) = replace_regs(set_dest(x), reg_map, nregs, 0);
    }
    set_src(x) = replace_regs(set_src(x), reg_map, nregs, 0);
    return x;
  default:
    break;
  }

  const char *fmt = rtx_format[code];
  for (int i = rtx_length[code] - 1; i >= 0; i--) {
    if (fmt[i] == 'e') {
      xexp(x, i) = replace_regs(xexp(x, i), reg_map, nregs, replace_dest);
    } else if (fmt[i] == 'E' && xvec(x, i)) {
      for (int j = 0; j < xveclen(x, i); j++)
        xvecexp(x, i, j) = replace_regs(xvecexp(x, i, j), reg_map, nregs, replace_dest);
    }
  }
  return x;
}

// ---- Reg notes and call usage
// --------------------------------------------------------------------

rtx find_reg_note(rtx insn, int kind, rtx datum) {
  for (rtx link = insn_reg_note_list(insn); link; link = xexp(link, 1))
    if (get_reg_note_kind(link) == kind && (datum == nullptr || datum == xexp(link, 0)))
      return link;
  return nullptr;
}

rtx find_regno_note(rtx insn, int kind, int regno) {
  for (rtx link = insn_reg_note_list(insn); link; link = xexp(link, 1))
    if (get_reg_note_kind(link) == kind && xexp(link, 0)->code == REG &&
        covers_regno_p(xexp(link, 0), regno))
      return link;
  return nullptr;
}

int find_reg_fusage(rtx insn, rtx_code code, rtx datum) {
  if (insn->code != CALL_INSN)
    return 0;
  if (datum == nullptr)
    internal_error("find_reg_fusage: datum is null");
  if (datum->code == REG) {
    int regno = reg_number(datum);
    if (regno >= hard_register_count)
      return 0;
    int end = regno + hard_reg_count_for_mode(regno, datum->mode);
    for (int i = regno; i < end; i++)
      if (find_regno_fusage(insn, code, i))
        return 1;
    return 0;
  }
  for (rtx link = insn_call_usage_list(insn); link; link = xexp(link, 1))
    if (xexp(link, 0)->code == code && rtx_equal_p(datum, xexp(xexp(link, 0), 0)))
      return 1;
  return 0;
}

int find_regno_fusage(rtx insn, rtx_code code, int regno) {
  if (regno >= hard_register_count || insn->code != CALL_INSN)
    return 0;
  for (rtx link = insn_call_usage_list(insn); link; link = xexp(link, 1)) {
    rtx op = xexp(link, 0);
    if (op->code == code && xexp(op, 0)->code == REG && covers_regno_p(xexp(op, 0), regno))
      return 1;
  }
  return 0;
}

void remove_note(rtx insn, rtx note) {
  if (insn_reg_note_list(insn) == note) {
    insn_reg_note_list(insn) = xexp(note, 1);
    return;
  }
  for (rtx link = insn_reg_note_list(insn); link; link = xexp(link, 1))
    if (xexp(link, 1) == note) {
      xexp(link, 1) = xexp(note, 1);
      return;
    }
  internal_error("remove_note: note not on the insn");
}

int (*pic_address_needs_scratch_hook)(rtx x);

bool constant_address_p(rtx x) {
  switch (x->code) {
  case LABEL_REF:
  case SYMBOL_REF:
  case CONST_INT:
  case HIGH:
    return true;
  case CONST:
    return !flag_pic || !pic_address_needs_scratch_hook || !pic_address_needs_scratch_hook(x);
  default:
    return false;
  }
}
