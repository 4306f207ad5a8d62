// Address reloads: the strict address test, and making the address of a
// memory reference valid by reloading it, or parts of it, into base
// registers.

#include <utility>

#include "base/flags.h"
#include "base/services.h"
#include "expr/expr.h"
#include "output/varasm.h"
#include "regalloc/regclass.h"
#include "regalloc/reload-state.h"
#include "target/target.h"
#include "target/recog.h"

namespace {

bool pseudo_reg_p(rtx x) {
  return x->code == REG && reg_number(x) >= first_pseudo_register;
}

bool strict_base_reg_p(rtx x) {
  return target_base_reg_p(x, address_strictness::strict);
}

machine_mode address_mode() {
  return pointer_mode();
}

// Reloads x, an address or part of one, into a register of class cls, with loc as the place to
// fill in. A constant that cannot be loaded directly goes to the constant pool first, whether it
// is all of x or the second term of a sum.
void find_reloads_address_part(insn_reloads &rl, rtx x, rtx *loc, reg_class cls, machine_mode mode,
                               int opnum, reload_type type, int ind_levels) {
  // A constant goes to memory for one of two reasons: it is a CONST_DOUBLE the target does not
  // accept, or cls is NO_REGS. The second arises for index terms, which find_reloads_address_1
  // gives class NO_REGS.
  auto needs_pool = [&](rtx c) {
    return constant_p(c) &&
           ((c->code == CONST_DOUBLE && !target_const_double_ok(c, c->mode)) || cls == NO_REGS);
  };
  if (needs_pool(x)) {
    x = force_const_mem(mode, x);
    // The pool entry's address may itself need a reload. Passing &tem lets find_reloads_address
    // put a copy of the MEM in tem, so x is read back from there before it is pushed.
    rtx tem = x;
    rl.find_reloads_address(mode, &tem, mem_address(tem), &mem_address(tem), opnum, type,
                            ind_levels);
    x = tem;
  } else if (x->code == PLUS && needs_pool(xexp(x, 1))) {
    rtx c = force_const_mem(x->mode, xexp(x, 1));
    x = gen_rtx(PLUS, x->mode, xexp(x, 0), c);
    rtx tem = c;
    rl.find_reloads_address(c->mode, &tem, mem_address(c), &mem_address(c), opnum, type,
                            ind_levels);
  }
  rl.push_reload(x, nullptr, loc, nullptr, cls, mode, VOIDmode, 0, 0, opnum, type);
}

// Walks an address that is not valid as it stands and reloads the pieces that cannot stay. A
// nonzero context marks a term in the index position: its class is NO_REGS, and a register there
// is reloaded even if it could serve as a base. The result is 1 when x itself was reloaded; a PLUS
// returns 0 even if one of its terms was.
int find_reloads_address_1(insn_reloads &rl, rtx x, int context, rtx *loc, int opnum,
                           reload_type type, int ind_levels) {
  rtx_code code = x->code;
  reg_class cls = context ? NO_REGS : GR_REGS;

  switch (code) {
  case PLUS: {
    rtx orig_op0 = xexp(x, 0), orig_op1 = xexp(x, 1);
    rtx op0 = orig_op0, op1 = orig_op1;
    // To choose the roles of the two terms, a SUBREG counts as the register inside it. For a hard
    // register the word number is added, so word 1 of register 4 counts as register 5. The
    // recursion still works on the slots of x, so reloads are recorded against the address as
    // written.
    auto look = [](rtx op) {
      if (op->code == SUBREG) {
        rtx inner = subreg_reg(op);
        if (inner->code == REG && reg_number(inner) < first_pseudo_register)
          return gen_rtx(REG, op->mode, reg_number(inner) + subreg_word(op));
        return inner;
      }
      return op;
    };
    op0 = look(op0);
    op1 = look(op1);
    rtx_code c0 = op0->code, c1 = op1->code;
    auto wrapper = [](rtx_code c) {
      return c == MULT || c == SIGN_EXTEND || c == TRUNCATE || c == ZERO_EXTEND;
    };
    auto address_const = [](rtx_code c) {
      return c == CONST_INT || c == CONST || c == SYMBOL_REF || c == LABEL_REF;
    };
    auto do_op = [&](rtx &slot, int ctx) {
      find_reloads_address_1(rl, slot, ctx, &slot, opnum, type, ind_levels);
    };
    // A scaled or extended term, or the partner of a MEM, is scanned as the index (context 1) and
    // the other term as the base (context 0).
    if (wrapper(c0) || c1 == MEM) {
      do_op(xexp(x, 0), 1);
      do_op(xexp(x, 1), 0);
    } else if (wrapper(c1) || c0 == MEM) {
      do_op(xexp(x, 0), 0);
      do_op(xexp(x, 1), 1);
    } else if (address_const(c0)) {
      do_op(xexp(x, 1), 0);
    } else if (address_const(c1)) {
      do_op(xexp(x, 0), 0);
    } else if (c0 == REG && c1 == REG) {
      // A register that already passes the strict base test is left alone and the other is scanned
      // as the index. If neither passes, both are scanned, the first as index and the second as
      // base.
      if (strict_base_reg_p(op1))
        do_op(xexp(x, 0), 1);
      else if (strict_base_reg_p(op0))
        do_op(xexp(x, 1), 1);
      else {
        do_op(xexp(x, 0), 1);
        do_op(xexp(x, 1), 0);
      }
    } else if (c0 == REG) {
      do_op(xexp(x, 0), 1);
      do_op(xexp(x, 1), 0);
    } else if (c1 == REG) {
      do_op(xexp(x, 1), 1);
      do_op(xexp(x, 0), 0);
    }
    return 0;
  }
  case POST_INC:
  case POST_DEC:
  case PRE_INC:
  case PRE_DEC: {
    rtx inner = xexp(x, 0);
    if (inner->code == REG) {
      int regno = reg_number(inner);
      rtx orig_inner = inner;
      if (equiv_constant(regno))
        internal_error("find_reloads_address_1: unexpected equiv_constant(regno)");
      if (equiv_address(regno)) {
        // The pseudo register stands for a memory slot, so the increment is rebuilt around that
        // slot. inner is then a MEM, which forces the reload below.
        rtx tem = rl.make_memloc(inner, regno);
        rl.find_reloads_address(tem->mode, nullptr, mem_address(tem), &mem_address(tem), opnum,
                                type, ind_levels);
        x = gen_rtx(code, x->mode, tem);
        inner = tem;
      }
      if (inner->code == REG && regno >= first_pseudo_register && reg_renumber &&
          reg_renumber[regno] >= 0)
        regno = reg_renumber[regno];
      bool valid_base = inner->code == REG && regno < 32;
      if (inner->code != REG || regno >= first_pseudo_register || context || !valid_base) {
        int r = rl.push_reload(x, nullptr, loc, nullptr, cls, x->mode, x->mode, 0, 0, opnum, type);
        // The amount is looked up by orig_inner because the insn's pattern still names the
        // register, not the MEM built above.
        rl.reload_inc[r] = find_inc_amount(insn_pattern(rl.this_insn), orig_inner);
        return 1;
      }
      return 0;
    }
    if (inner->code == MEM) {
      rl.find_reloads_address(inner->mode, &xexp(x, 0), mem_address(inner), &mem_address(inner),
                              opnum, type, ind_levels);
      int r = rl.push_reload(x, nullptr, loc, nullptr, cls, x->mode, VOIDmode, 0, 0, opnum, type);
      rl.reload_inc[r] = find_inc_amount(insn_pattern(rl.this_insn), xexp(x, 0));
      return 1;
    }
    return 0;
  }
  case MEM:
    rl.find_reloads_address(x->mode, loc, mem_address(x), &mem_address(x), opnum, type, ind_levels);
    // The push takes *loc and not x, since the address reload may have put a copy of the MEM
    // there.
    rl.push_reload(*loc, nullptr, loc, nullptr, cls, x->mode, VOIDmode, 0, 0, opnum, type);
    return 1;
  case REG: {
    int regno = reg_number(x);
    if (equiv_constant(regno)) {
      find_reloads_address_part(rl, equiv_constant(regno), loc, cls, x->mode, opnum, type,
                                ind_levels);
      return 1;
    }
    if (equiv_address(regno)) {
      x = rl.make_memloc(x, regno);
      rl.find_reloads_address(x->mode, nullptr, mem_address(x), &mem_address(x), opnum, type,
                              ind_levels);
    }
    int hard = regno;
    if (x->code == REG && regno >= first_pseudo_register && reg_renumber &&
        reg_renumber[regno] >= 0)
      hard = reg_renumber[regno];
    // A reload is needed if x became a MEM above, if no hard register was allotted (hard is then
    // still the pseudo number), if the term is an index, or if hard is 32 or more and so no base
    // register.
    if (x->code != REG || hard >= first_pseudo_register || context || hard >= 32) {
      rl.push_reload(x, nullptr, loc, nullptr, cls, x->mode, VOIDmode, 0, 0, opnum, type);
      return 1;
    }
    // A base that the insn clobbers may lose its value while still needed, so it is copied to a
    // reload register.
    if (regno_clobbered_p(hard, rl.this_insn)) {
      rl.push_reload(x, nullptr, loc, nullptr, cls, x->mode, VOIDmode, 0, 0, opnum, type);
      return 1;
    }
    return 0;
  }
  case SUBREG:
    if (subreg_reg(x)->code == REG) {
      int regno = reg_number(subreg_reg(x));
      if (regno < first_pseudo_register) {
        // The word number picks the register really used: word 1 of hard register 31 is 32, which
        // is outside the base registers and gets a reload.
        int r = regno + subreg_word(x);
        if (context || r >= 32) {
          rl.push_reload(x, nullptr, loc, nullptr, cls, x->mode, VOIDmode, 0, 0, opnum, type);
          return 1;
        }
      } else if (class_reg_count_for_mode(cls, subreg_reg(x)->mode) > reg_class_size[cls]) {
        rl.push_reload(x, nullptr, loc, nullptr, cls, x->mode, VOIDmode, 0, 0, opnum, type);
        return 1;
      }
    }
    break;
  default:
    break;
  }

  const char *fmt = rtx_format[code];
  for (int i = rtx_length[code] - 1; i >= 0; i--)
    if (fmt[i] == 'e')
      find_reloads_address_1(rl, xexp(x, i), context, &xexp(x, i), opnum, type, ind_levels);
  return 0;
}

bool frame_like_pointer_p(rtx x) {
  return x == frame_pointer_rtx || x == arg_pointer_rtx || x == stack_pointer_rtx;
}

} // namespace

// Replaces registers in ad by their equivalent constants. Subexpressions are changed in place, but
// a bare register is replaced through the return value, so the caller must store the result.
// changed is set here and not cleared, so it has to start out false.
rtx subst_reg_equivs(rtx ad, bool &changed) {
  switch (ad->code) {
  case CONST_INT:
  case CONST_DOUBLE:
  case CONST:
  case PC:
  case LABEL_REF:
  case SYMBOL_REF:
  case CC0:
  case HIGH:
    return ad;
  case REG:
    if (rtx c = equiv_constant(reg_number(ad))) {
      changed = true;
      return c;
    }
    return ad;
  case PLUS:
    if (xexp(ad, 0) == frame_pointer_rtx && xexp(ad, 1)->code == CONST_INT)
      return ad;
    break;
  default:
    break;
  }
  const char *fmt = rtx_format[ad->code];
  for (int i = rtx_length[ad->code] - 1; i >= 0; i--)
    if (fmt[i] == 'e')
      xexp(ad, i) = subst_reg_equivs(xexp(ad, i), changed);
  return ad;
}

// Adds two address terms and keeps constants outermost on the right, where they can merge. With
// registers a and b, adding b to (plus a sym) first forms (plus b sym) and ends as (plus (plus a
// b) sym).
rtx form_sum(rtx x, rtx y) {
  machine_mode mode = x->mode;
  if (mode == VOIDmode)
    mode = y->mode;
  if (mode == VOIDmode)
    mode = address_mode();
  if (x->code == CONST_INT)
    return plus_constant_wide(y, intval(x));
  if (y->code == CONST_INT)
    return plus_constant_wide(x, intval(y));
  if (constant_p(x))
    std::swap(x, y);
  if (x->code == PLUS && constant_p(xexp(x, 1)))
    return form_sum(xexp(x, 0), form_sum(xexp(x, 1), y));
  if (y->code == PLUS && constant_p(xexp(y, 1)))
    return form_sum(form_sum(x, xexp(y, 0)), xexp(y, 1));
  if (constant_p(x) && constant_p(y)) {
    // Both CONST wrappers come off first, so the result is a single CONST around the sum.
    if (x->code == CONST)
      x = xexp(x, 0);
    if (y->code == CONST)
      y = xexp(y, 0);
    return gen_rtx(CONST, VOIDmode, gen_rtx(PLUS, mode, x, y));
  }
  return gen_rtx(PLUS, mode, x, y);
}

// Rebuilds a sum with a constant in place of a pseudo register that got no hard register, one
// replacement per level. When nothing applies the same pointer comes back, and both the recursion
// and find_reloads_address detect a change by comparing pointers.
rtx subst_indexed_address(rtx addr) {
  if (addr->code != PLUS)
    return addr;
  rtx op0 = xexp(addr, 0), op1 = xexp(addr, 1), op2 = nullptr;
  auto equiv_of = [](rtx op) -> rtx {
    if (pseudo_reg_p(op) && (reg_renumber == nullptr || reg_renumber[reg_number(op)] < 0))
      return equiv_constant(reg_number(op));
    return nullptr;
  };
  rtx tem;
  if ((tem = equiv_of(op0)))
    op0 = tem;
  else if ((tem = equiv_of(op1)))
    op1 = tem;
  else if (op0->code == PLUS && (tem = subst_indexed_address(op0)) != op0)
    op0 = tem;
  else if (op1->code == PLUS && (tem = subst_indexed_address(op1)) != op1)
    op1 = tem;
  else
    return addr;
  // A nested sum is split into three terms: (a + b) + c gives op0 = a, op1 = b, op2 = c. form_sum
  // can then join constants from different levels.
  if (op1->code == PLUS) {
    op2 = xexp(op1, 1);
    op1 = xexp(op1, 0);
  } else if (op0->code == PLUS) {
    op2 = op1;
    op1 = xexp(op0, 1);
    op0 = xexp(op0, 0);
  }
  if (op2)
    return form_sum(op0, form_sum(op1, op2));
  return form_sum(op0, op1);
}

// Makes ad, stored at *loc, a valid address for a reference of the given mode. memrefloc is the
// place of the enclosing MEM, which is copied there before its address changes; null means there
// is no MEM to copy. The result is 1 when the address as a whole was reloaded or replaced by a
// constant. Zero does not mean that nothing happened: parts may have been reloaded or *loc
// rewritten.
int insn_reloads::find_reloads_address(machine_mode mode, rtx *memrefloc, rtx ad, rtx *loc,
                                       int opnum, reload_type type, int ind_levels) {
  if (ad->code == REG) {
    int regno = reg_number(ad);
    rtx c = equiv_constant(regno);
    if (c && strict_memory_address_p(mode, c)) {
      *loc = ad = c;
      return 1;
    }
    if (equiv_address(regno)) {
      rtx tem = make_memloc(ad, regno);
      find_reloads_address(tem->mode, nullptr, mem_address(tem), &mem_address(tem), opnum, type,
                           ind_levels);
      push_reload(tem, nullptr, loc, nullptr, GR_REGS, ad->mode, VOIDmode, 0, 0, opnum, type);
      return 1;
    }
    rtx mem = equiv_mem(regno);
    // With a level of indirection left, the pseudo register's memory equivalent can serve as the
    // address itself, provided its own address is a register or a register plus a constant.
    if (mem && ind_levels > 0 && strict_memory_address_p(mode, mem) &&
        (mem_address(mem)->code == REG ||
         (mem_address(mem)->code == PLUS && xexp(mem_address(mem), 0)->code == REG &&
          constant_p(xexp(mem_address(mem), 1)))))
      return 0;
    // The number is tested as written, without reg_renumber, so what escapes the reload here is a
    // hard base register that the insn does not clobber.
    if (regno < first_pseudo_register && strict_base_reg_p(ad) &&
        !regno_clobbered_p(regno, this_insn))
      return 0;
    push_reload(ad, nullptr, loc, nullptr, GR_REGS, ad->mode, VOIDmode, 0, 0, opnum, type);
    return 1;
  }

  if (strict_memory_address_p(mode, ad)) {
    if (ad->code == PLUS && xexp(ad, 0)->code == REG && !equiv_constant(reg_number(xexp(ad, 0))) &&
        xexp(ad, 1)->code == CONST_INT)
      return 0;
    bool changed = false;
    *loc = ad = subst_reg_equivs(ad, changed);
    // If the substitution spoils a valid address, control goes on below with the rewritten ad.
    if (!changed || strict_memory_address_p(mode, ad))
      return 0;
  }

  if (ad->code == MEM) {
    rtx tem = ad;
    find_reloads_address(ad->mode, &tem, mem_address(ad), &mem_address(ad), opnum, type,
                         ind_levels == 0 ? 0 : ind_levels - 1);
    if (tem != ad && memrefloc) {
      *memrefloc = copy_rtx(*memrefloc);
      copy_replacements(ad, mem_address(*memrefloc));
      loc = &mem_address(*memrefloc);
    }
    rtx inner = *loc;
    rtx iaddr = inner->code == MEM ? mem_address(inner) : nullptr;
    // A MEM may stay as the address only while a level of indirection is left and its own address
    // is a register or a register plus an integer. Otherwise its value is loaded into a general
    // register.
    if (ind_levels == 0 || (iaddr && iaddr->code == SYMBOL_REF && !indirect_symref_ok) ||
        (iaddr && iaddr->code == MEM) ||
        (iaddr && iaddr->code != REG &&
         !(iaddr->code == PLUS && xexp(iaddr, 0)->code == REG &&
           xexp(iaddr, 1)->code == CONST_INT))) {
      push_reload(inner, nullptr, loc, nullptr, GR_REGS, inner->mode, VOIDmode, 0, 0, opnum, type);
      return 1;
    }
    return 0;
  }

  // The base register is usable but the sum was refused for this mode, so the whole sum goes into
  // a register.
  if (ad->code == PLUS && xexp(ad, 0)->code == REG &&
      reg_number(xexp(ad, 0)) < first_pseudo_register && strict_base_reg_p(xexp(ad, 0)) &&
      xexp(ad, 1)->code == CONST_INT) {
    if (memrefloc) {
      *memrefloc = copy_rtx(*memrefloc);
      loc = &mem_address(*memrefloc);
    }
    find_reloads_address_part(*this, ad, loc, GR_REGS, address_mode(), opnum, type, ind_levels);
    return 1;
  }

  if (ad->code == PLUS && xexp(ad, 1)->code == CONST_INT && xexp(ad, 0)->code == PLUS &&
      !memory_address_p(mode, ad)) {
    rtx inner = xexp(ad, 0);
    host_wide_int c = intval(xexp(ad, 1));
    int pointer_side = frame_like_pointer_p(xexp(inner, 0))   ? 0
                       : frame_like_pointer_p(xexp(inner, 1)) ? 1
                                                              : -1;
    if (pointer_side >= 0) {
      // The integer moves next to the pointer: (plus (plus fp r) 16) becomes (plus (plus fp 16)
      // r).
      rtx p = plus_constant_wide(xexp(inner, pointer_side), c);
      rtx r = xexp(inner, 1 - pointer_side);
      // With no index registers on this target the other term cannot stay
      // beside the pointer sum: the whole sum goes into one general register.
      *loc = ad = pointer_side == 0 ? gen_rtx(PLUS, ad->mode, p, r) : gen_rtx(PLUS, ad->mode, r, p);
      find_reloads_address_1(*this, xexp(ad, 1 - pointer_side), 0, &xexp(ad, 1 - pointer_side),
                             opnum, type, 0);
      push_reload(ad, nullptr, loc, nullptr, GR_REGS, ad->mode, VOIDmode, 0, 0, opnum, type);
      return 1;
    }
  }

  if (ad->code == PLUS) {
    rtx tem = subst_indexed_address(ad);
    // A substituted sum that passes the strict test replaces the address with no reload at all,
    // hence the result 0.
    if (tem != ad && strict_memory_address_p(mode, tem)) {
      bool changed = false;
      tem = subst_reg_equivs(tem, changed);
      if (!changed || strict_memory_address_p(mode, tem)) {
        *loc = tem;
        return 0;
      }
    }
  }

  if (constant_p(ad) || ad->code == CONST_DOUBLE) {
    if (memrefloc && ad->code == SYMBOL_REF && symbol_constant_pool(ad)) {
      *memrefloc = copy_rtx(*memrefloc);
      loc = &mem_address(*memrefloc);
    }
    find_reloads_address_part(*this, ad, loc, GR_REGS, address_mode(), opnum, type, ind_levels);
    return 1;
  }

  return find_reloads_address_1(*this, ad, 0, loc, opnum, type, ind_levels);
}
