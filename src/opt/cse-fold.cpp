// Folding with what the CSE table knows: registers with known constants,
// constant-pool and jump-table loads, operations that combine with the one
// that computed their operand, comparisons whose outcome is known, and the
// cheapest equivalent of a memory address.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <cstdlib>

#include "base/flags.h"
#include "expr/expr.h"
#include "opt/cse-internal.h"
#include "opt/cse.h"
#include "output/varasm.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "rtl/simplify-rtx.h"
#include "target/target.h"
#include "target/recog.h"
#include "target/target-facts.h"

// Replaces expressions by constants or cheaper equivalents that the CSE table knows. fold_rtx is
// the centre: it folds the operands, puts cheaper ones in place, and hands the result to the
// simplifiers by rtx class, with fold_subreg and fold_mem for their own codes. equiv_constant and
// fold_rtx call each other, and several guards exist only to keep that recursion finite. With an
// insn, changes go into it through validate_change; without one, fold_rtx replaces operands in a
// shallow copy. Table expressions are copied before they are handed out, since the table keeps
// using them.
rtx gen_lowpart_if_possible(machine_mode mode, rtx x) {
  if (rtx r = gen_lowpart_common(mode, x))
    return r;
  if (get_code(x) != MEM)
    return nullptr;
  int word = units_per_word();
  int offset = 0;
  // Same byte arithmetic as for any big-endian low part: with 4-byte words, an SImode reference
  // read in QImode moves by 4 - 4 + 4 - 1 = 3 bytes.
  if (bytes_big_endian()) {
    int xs = get_mode_size(get_mode(x)), ms = get_mode_size(mode);
    offset = std::max(xs, word) - std::max(ms, word) + std::min(xs, word) - std::min(ms, word);
  }
  rtx neu = gen_rtx(MEM, mode, plus_constant_wide(mem_address(x), offset));
  set_mem_volatile(neu, mem_volatile(x));
  set_mem_readonly(neu, mem_readonly(x));
  set_mem_in_aggregate(neu, mem_in_aggregate(x));
  // The address is only tested, not legitimized: folding must not emit insns, so an invalid
  // address means no low part.
  if (!memory_address_p(mode, mem_address(neu)))
    return nullptr;
  return neu;
}

namespace cse {

namespace {
// The folds that take x to equal itself, or a comparison to be false when its reverse holds,
// consult this, because NaN breaks both rules.
bool float_mode_p(machine_mode m) {
  return get_mode_class(m) == float_class || get_mode_class(m) == complex_float_class;
}

// Accepts a frame, stack or virtual register, alone or plus a constant. The argument pointer is
// accepted only with a constant added.
bool known_nonzero_address_p(rtx x) {
  auto base = [](rtx y) {
    return y == frame_pointer_rtx || y == hard_frame_pointer_rtx || y == virtual_stack_vars_rtx ||
           y == virtual_incoming_args_rtx || y == stack_pointer_rtx ||
           y == virtual_stack_dynamic_rtx || y == virtual_outgoing_args_rtx;
  };
  if (base(x))
    return true;
  if (get_code(x) != PLUS)
    return false;
  rtx a = xexp(x, 0), b = xexp(x, 1);
  if (get_code(a) == CONST_INT)
    std::swap(a, b);
  return get_code(b) == CONST_INT && (base(a) || a == arg_pointer_rtx);
}
} // namespace

// An entry counts as tried when its mark equals the current epoch, so a new epoch clears the marks
// of all entries without visiting them. The value 0 is skipped when the counter wraps.
uint32_t cse_run::new_tried_epoch() {
  if (++tried_epoch == 0)
    tried_epoch = 1;
  return tried_epoch;
}

namespace {
// A register has the fixed cost 1; the search for the best register in find_best_addr relies on
// that number.
int address_cost(rtx a) {
  return get_code(a) == REG ? 1 : target_address_cost(a);
}
} // namespace

namespace {
// A copy of the top rtx alone: its operands stay shared.
rtx shallow_copy(rtx x) {
  rtx y = rtx_alloc(get_code(x));
  y->mode = x->mode;
  y->u_flag = x->u_flag;
  y->v_flag = x->v_flag;
  y->s_flag = x->s_flag;
  y->i_flag = x->i_flag;
  for (int i = 0; i < get_rtx_length(get_code(x)); i++)
    y->fld[i] = x->fld[i];
  return y;
}
} // namespace

// The constant a register operand is known to hold, in its own mode.
rtx cse_run::reg_operand_constant(rtx r) {
  int regno = reg_number(r);
  // The quantity must be checked before reg_qty is used as an index, since a register without one
  // has no constant to look up.
  if (!reg_has_qty(regno))
    return nullptr;
  rtx k = qty_const_of(reg_qty[regno]);
  // The recorded equivalent may be a register or a sum such as frame pointer plus offset. Those
  // are refused here, while equiv_constant lets them through.
  if (k == nullptr || get_code(k) == REG || get_code(k) == PLUS)
    return nullptr;
  return gen_lowpart_if_possible(get_mode(r), k);
}

// Hash and lookup must use the same mode, or an existing entry would be missed.
entry *cse_run::lookup_own_mode(rtx x) {
  return lookup(x, safe_hash(x, get_mode(x)) % table_size, get_mode(x));
}

// Folded and then reduced to a constant, when x is neither a register nor a
// constant itself.
rtx cse_run::constant_of_operand(rtx x) {
  // equiv_constant alone looks only at registers, constants and memory, so other expressions have
  // to be folded first.
  if (get_code(x) != REG && !constant_p(x))
    x = fold_rtx(x, nullptr);
  return equiv_constant(x);
}

// Tries, in order: a number the table holds for the whole subreg, a wider view of a narrow value,
// a part of the folded inner value, and narrow arithmetic recovered from a wide register. Returns
// x when none applies.
rtx cse_run::fold_subreg(rtx x, rtx insn) {
  machine_mode mode = get_mode(x);
  if (rtx k = lookup_as_function(x, CONST_INT))
    return k;
  if (rtx k = lookup_as_function(x, CONST_DOUBLE))
    return k;
  rtx inner = subreg_reg(x);
  machine_mode imode = get_mode(inner);
  int word = units_per_word();

  if (get_mode_size(mode) > get_mode_size(imode)) {
    // The upper bits of a widening subreg are undefined, so any value with the right low part will
    // do. If the QImode inner value is known equal to (subreg:QI (reg:SI b)), the SImode view can
    // be b itself.
    if (get_mode_size(mode) <= word && get_mode_size(imode) <= word) {
      if (entry *e = lookup_own_mode(inner))
        for (e = class_head(e); e; e = e->class_next) {
          rtx y = e->expression;
          // A constant without a mode can stand for the value in either width.
          if (constant_p(y) && get_mode(y) == VOIDmode)
            return y;
          if (get_code(y) == SUBREG && get_mode(subreg_reg(y)) == mode && entry_valid_p(e))
            return copy_rtx(subreg_reg(y));
        }
    }
    return x;
  }

  rtx folded = fold_rtx(inner, insn);
  if (rtx k = equiv_constant(folded))
    folded = k;
  if (folded != inner) {
    rtx r = nullptr;
    // operand_subword needs the inner mode, because a folded constant no longer tells how many
    // words it covers.
    if (get_mode_class(mode) == int_class && get_mode_size(mode) == word && imode != VOIDmode)
      r = operand_subword(folded, subreg_word(x), 0, imode);
    if (r == nullptr && subreg_lowpart_p(x))
      r = gen_lowpart_if_possible(mode, folded);
    if (r)
      return r;
  }

  // The wide register may have been computed from narrow values. If it equals (plus:SI (subreg:SI
  // (reg:QI a)) (const_int 3)) and a is known to be 5, the QImode low part folds to 8.
  if (get_code(folded) == REG && get_mode_size(get_mode(folded)) > get_mode_size(mode) &&
      subreg_lowpart_p(x)) {
    entry *e = lookup_own_mode(folded);
    for (e = e ? class_head(e) : nullptr; e; e = e->class_next) {
      rtx y = e->expression;
      rtx_code c = get_code(y);
      char cls = get_rtx_class(c);
      auto narrow_subreg = [&](rtx op) {
        return get_code(op) == SUBREG && get_mode(subreg_reg(op)) == mode;
      };
      // Only operations whose low bits depend on the low bits of their
      // operands alone: the upper bits of a paradoxical subreg are unknown.
      bool low_bits_op = c == PLUS || c == MINUS || c == MULT || c == AND || c == IOR || c == XOR ||
                         (c == ASHIFT && constant_p(xexp(y, 1)));
      if ((c == NEG || c == NOT) && narrow_subreg(xexp(y, 0))) {
        if (rtx k = constant_of_operand(subreg_reg(xexp(y, 0))))
          if (rtx r = simplify_unary_operation(c, mode, k, mode))
            return r;
      } else if ((cls == '2' || cls == 'c') && low_bits_op &&
                 (narrow_subreg(xexp(y, 0)) || constant_p(xexp(y, 0))) &&
                 (narrow_subreg(xexp(y, 1)) || constant_p(xexp(y, 1)))) {
        // The low part of (subreg:SI (reg:QI a)) in QImode is a itself, so the widening drops out
        // and a's known constant can be found.
        rtx op0 = gen_lowpart_common(mode, xexp(y, 0));
        rtx op1 = gen_lowpart_common(mode, xexp(y, 1));
        rtx k0 = op0 ? constant_of_operand(op0) : nullptr;
        rtx k1 = op1 ? constant_of_operand(op1) : nullptr;
        if (k0 && k1) {
          rtx r = nullptr;
          // The count may be valid for the wide mode but not for the narrow one. An SImode shift
          // by 10 leaves the low 8 bits zero, so the QImode result is 0; a count outside the wide
          // mode as well is not folded.
          if (c == ASHIFT && get_code(k1) == CONST_INT &&
              (intval(k1) < 0 || intval(k1) >= get_mode_bitsize(mode))) {
            if (intval(k1) >= 0 && intval(k1) < get_mode_bitsize(get_mode(y)))
              r = const0_rtx;
          } else
            r = simplify_binary_operation(c, mode, k0, k1);
          if (r)
            return r;
        }
      } else if (c == SUBREG && get_mode(subreg_reg(y)) == mode && entry_valid_p(e) &&
                 get_mode_size(get_mode(folded)) <= word) {
        return copy_rtx(subreg_reg(y));
      }
    }
  }
  return x;
}

// Given an insn, first improves the address in place. Then the address is folded to find out
// whether the load reads a constant pool entry or a jump table, whose contents are known;
// otherwise x is returned.
rtx cse_run::fold_mem(rtx x, rtx insn) {
  machine_mode mode = get_mode(x);
  if (insn)
    find_best_addr(insn, &mem_address(x));
  // No insn is passed, so this fold only serves the analysis and leaves the address in the insn as
  // it is.
  rtx addr = fold_rtx(mem_address(x), nullptr);
  if (get_code(addr) == REG && reg_has_qty(reg_number(addr))) {
    int q = reg_qty[reg_number(addr)];
    // The recorded constant belongs to the quantity's mode and is used only if the address has
    // that same mode.
    if (qty(q).mode == get_mode(addr) && qty_const_of(q))
      addr = qty_const_of(q);
  }
  rtx base = nullptr;
  host_wide_int offset = 0;
  // The address is split into a symbol or label and a byte offset: (const (plus S (const_int 4)))
  // gives base S and offset 4. A LO_SUM supplies its symbol with offset 0.
  if (get_code(addr) == SYMBOL_REF || get_code(addr) == LABEL_REF)
    base = addr;
  else if (get_code(addr) == CONST && get_code(xexp(addr, 0)) == PLUS &&
           get_code(xexp(xexp(addr, 0), 1)) == CONST_INT) {
    base = xexp(xexp(addr, 0), 0);
    offset = intval(xexp(xexp(addr, 0), 1));
  } else if (get_code(addr) == LO_SUM && get_code(xexp(addr, 1)) == SYMBOL_REF)
    base = xexp(addr, 1);
  if (base == nullptr)
    return x;

  if (get_code(base) == SYMBOL_REF && symbol_constant_pool(base)) {
    rtx constant = get_pool_constant(base);
    machine_mode cmode = get_pool_mode(base);
    // Leaves the cost of this constant in shared state of the run; plain integers do not update
    // it.
    if (constant_p(constant) && get_code(constant) != CONST_INT)
      constant_pool_entries_cost = entry_cost(constant);
    // A load of the whole entry in its own mode yields the constant directly, even when constant_p
    // does not hold for it. The partial loads below require constant_p.
    if (offset == 0 && mode == cmode)
      return constant;
    if (!constant_p(constant))
      return x;
    int word = units_per_word();
    // An aligned word of a larger entry: with 4-byte words, offset 4 into an 8-byte entry selects
    // word 1, in the memory order that operand_subword uses.
    if (get_mode_class(mode) == int_class && get_mode_size(mode) == word && offset >= 0 &&
        offset % word == 0)
      if (rtx r = operand_subword(constant, offset / word, 0, cmode))
        return r;
    // The low part: the last bytes of the entry on a big-endian target.
    host_wide_int low_offset = bytes_big_endian() ? get_mode_size(cmode) - get_mode_size(mode) : 0;
    // Only a load at exactly the position of the low part qualifies. For 4 bytes of an 8-byte
    // entry that is offset 4 on a big-endian target and 0 otherwise.
    if (offset == low_offset && get_mode_size(mode) <= get_mode_size(cmode))
      if (rtx r = gen_lowpart_if_possible(mode, constant))
        return r;
    return x;
  }

  if (get_code(base) == LABEL_REF) {
    rtx label = label_ref_label(base);
    // A jump table is recognized by the JUMP_INSN that comes right after its label.
    rtx table_insn = label ? insn_next(label) : nullptr;
    if (table_insn && get_code(table_insn) == JUMP_INSN) {
      rtx pat = insn_pattern(table_insn);
      machine_mode tmode = get_mode(pat);
      int esize = get_mode_size(tmode);
      // The size test guards the divisions below. With 4-byte entries, offset 8 selects entry 2;
      // an index past the vector is not folded.
      if (esize > 0 && offset >= 0) {
        if (get_code(pat) == ADDR_VEC && offset / esize < xveclen(pat, 0))
          return copy_rtx(xvecexp(pat, 0, offset / esize));
        if (get_code(pat) == ADDR_DIFF_VEC && offset / esize < xveclen(pat, 1)) {
          // An entry of a difference table is the distance of its label from the base label in
          // operand 0. It is formed in the pointer mode and truncated when the table has another
          // mode.
          rtx diff = gen_rtx(MINUS, ptr_mode, copy_rtx(xvecexp(pat, 1, offset / esize)),
                             copy_rtx(xexp(pat, 0)));
          if (tmode != ptr_mode)
            diff = gen_rtx(TRUNCATE, tmode, diff);
          return gen_rtx(CONST, get_mode(diff), diff);
        }
      }
    }
  }
  return x;
}

namespace {
// y when z is (minus y (label_ref l)) or a const of one.
rtx minus_label_base(rtx z, rtx label) {
  if (z == nullptr)
    return nullptr;
  if (get_code(z) == CONST)
    z = xexp(z, 0);
  if (get_code(z) == MINUS && get_code(xexp(z, 1)) == LABEL_REF &&
      label_ref_label(xexp(z, 1)) == label)
    return xexp(z, 0);
  return nullptr;
}
} // namespace

// Adding a label back to a difference from that label leaves the other term: (y - L) + L is y. The
// operand itself is tried first, then a MINUS and a CONST from its class; minus_label_base takes
// null, so a failed lookup needs no test.
rtx cse_run::plus_label_rule(rtx folded, rtx label_ref) {
  rtx label = label_ref_label(label_ref);
  rtx y = minus_label_base(folded, label);
  if (y == nullptr)
    y = minus_label_base(lookup_as_function(folded, MINUS), label);
  if (y == nullptr)
    y = minus_label_base(lookup_as_function(folded, CONST), label);
  return y ? copy_rtx(y) : nullptr;
}

namespace {
// Modes wider than 32 bits answer false, which means unknown rather than clear. For 16 bits,
// 0x8000 shifted right by 15 gives 1.
bool sign_bit_set(host_wide_int v, machine_mode m) {
  int bits = get_mode_bitsize(m);
  if (bits > 32 || bits == 0)
    return false;
  return (static_cast<uint32_t>(v) >> (bits - 1)) & 1;
}
} // namespace

// The association of (code (code z c2) c1) into (code z c), or null.
rtx cse_run::associate(rtx_code code, machine_mode mode, rtx folded_arg0, rtx const_arg1) {
  // For (plus r 3) with r known as (plus z 4), the constants give 7 and the result is (plus z 7),
  // so r is no longer needed.
  rtx y = lookup_as_function(folded_arg0, code);
  if (y == nullptr)
    return nullptr;
  rtx inner_const = equiv_constant(fold_rtx(xexp(y, 1), nullptr));
  if (inner_const == nullptr || get_code(inner_const) != CONST_INT)
    return nullptr;
  // If z is the register itself, the rewrite would lead back to the same register, so it is
  // refused.
  if (rtx_equal_p(xexp(y, 0), folded_arg0))
    return nullptr;
  int bits = get_mode_bitsize(mode);
  host_wide_int c1 = intval(const_arg1), c2 = intval(inner_const);
  bool shift = code == ASHIFT || code == LSHIFTRT || code == ASHIFTRT;
  // Counts outside 0..bits-1 have no dependable result and must not be summed.
  if (shift && (c1 < 0 || c2 < 0 || c1 >= bits || c2 >= bits))
    return nullptr;
  if (code == DIV || code == UDIV) {
    // The product must not wrap, or the combined divisor is not the
    // product of the two.
    if (bits > 32)
      return nullptr;
    if (code == DIV) {
      // x / 3 / 5 equals x / 15, but two divisors of 65536 have a product that does not fit, and
      // the shortened one would change the quotient. The signed case also needs both divisors
      // positive.
      if (c1 <= 0 || c2 <= 0 || static_cast<int64_t>(c1) * c2 > INT32_MAX)
        return nullptr;
    } else {
      uint64_t p = static_cast<uint64_t>(static_cast<uint32_t>(c1)) * static_cast<uint32_t>(c2);
      if (p > UINT32_MAX)
        return nullptr;
    }
  }
  // The constants combine by another operation than the outer one here: successive divisions
  // multiply, while successive subtractions and shifts add. AND, IOR, XOR, MIN and MAX use their
  // own code, so masks 12 and 10 give 8.
  rtx_code assoc = code;
  if (code == MULT || code == DIV || code == UDIV)
    assoc = MULT;
  else if (code == PLUS || code == MINUS || shift)
    assoc = PLUS;
  rtx combined = simplify_binary_operation(assoc, mode, const_arg1, inner_const);
  if (combined == nullptr)
    return nullptr;
  // Right arithmetic shifts by 20 and 20 in 32 bits total 40; beyond 31 only sign copies remain,
  // so the count becomes 31. The other shifts are left alone.
  if (shift && get_code(combined) == CONST_INT && intval(combined) >= bits) {
    if (code != ASHIFTRT)
      return nullptr;
    combined = gen_const_int(bits - 1);
  }
  rtx z = copy_rtx(xexp(y, 0));
  // Folding a z that mentions folded_arg0 could come back to this same rule and recurse without
  // end.
  if (!reg_mentioned_p(folded_arg0, z))
    z = fold_rtx(z, nullptr);
  return cse_gen_binary(code, mode, z, combined);
}

namespace {
// The outcome of a comparison whose operands are known equal: the codes that include equality are
// true, the rest false.
rtx true_for(rtx_code code) {
  switch (code) {
  case EQ:
  case LE:
  case GE:
  case LEU:
  case GEU:
    return const_true_rtx;
  default:
    return const0_rtx;
  }
}
} // namespace

// Returns the folded form, or x if nothing better is found. With an insn, accepted operand
// replacements are already in the insn, but the returned value itself is not; installing it is up
// to the caller. Without an insn the operands of the caller's rtx are not replaced at this level,
// so the result must be used rather than x.
rtx cse_run::fold_rtx(rtx x, rtx insn) {
  if (x == nullptr)
    return x;
  rtx_code code = get_code(x);
  machine_mode mode = get_mode(x);
  switch (code) {
  case CONST:
  case CONST_INT:
  case CONST_DOUBLE:
  case SYMBOL_REF:
  case LABEL_REF:
  case REG:
  case EXPR_LIST:
    return x;
  // In a jump followed by the label of its jump table, pc stands for the address of that label,
  // which lets later rules treat it as a known label.
  case PC:
    if (insn && get_code(insn) == JUMP_INSN) {
      rtx next = next_nonnote_insn(insn);
      if (next && get_code(next) == CODE_LABEL && insn_next(next) &&
          get_code(insn_next(next)) == JUMP_INSN &&
          (get_code(insn_pattern(insn_next(next))) == ADDR_VEC ||
           get_code(insn_pattern(insn_next(next))) == ADDR_DIFF_VEC))
        return gen_rtx(LABEL_REF, ptr_mode, next);
    }
    break;
  case SUBREG:
    return fold_subreg(x, insn);
  case NOT:
  case NEG:
    // A double negation or complement cancels: if the operand is known as (neg z), the negation of
    // it is z.
    if (rtx y = lookup_as_function(xexp(x, 0), code))
      return fold_rtx(copy_rtx(xexp(y, 0)), insn);
    break;
  case MEM:
    return fold_mem(x, insn);
  default:
    break;
  }

  rtx folded_arg0 = nullptr, folded_arg1 = nullptr;
  rtx const_arg0 = nullptr, const_arg1 = nullptr, const_arg2 = nullptr;
  machine_mode mode_arg0 = VOIDmode, mode_arg1 = VOIDmode;
  bool copied = false;
  bool must_swap = false;
  // EQ and NE count as swappable although their class is not 'c', because exchanging their
  // operands does not change the code.
  bool swappable = code == EQ || code == NE || get_rtx_class(code) == 'c';
  const char *fmt = get_rtx_format(code);
  int len = get_rtx_length(code);

  for (int i = len - 1; i >= 0; i--) {
    if (fmt[i] != 'e')
      continue;
    rtx arg = xexp(x, i);
    if (arg == nullptr)
      continue;
    rtx folded, k;
    switch (get_code(arg)) {
    case CONST:
    case CONST_INT:
    case SYMBOL_REF:
    case LABEL_REF:
    case CONST_DOUBLE:
      folded = k = arg;
      break;
    case REG:
      folded = arg;
      // Going through reg_operand_constant keeps a register or sum equivalent from being taken as
      // a constant operand.
      k = reg_operand_constant(arg);
      break;
    default:
      folded = fold_rtx(arg, insn);
      k = equiv_constant(folded);
      break;
    }
    if (i == 0) {
      folded_arg0 = folded;
      const_arg0 = k;
      // The mode is taken from the original operand, as a constant that replaces it may have
      // VOIDmode and the simplifiers need the width.
      mode_arg0 = get_mode(arg);
    } else if (i == 1) {
      folded_arg1 = folded;
      const_arg1 = k;
      mode_arg1 = get_mode(arg);
    } else if (i == 2)
      const_arg2 = k;

    // The cheaper of the folded form and the constant is tried first; on equal cost the constant
    // wins.
    rtx cheap = folded, dear = k;
    if (k && k != folded && entry_cost(k) <= entry_cost(folded)) {
      cheap = k;
      dear = folded;
    }
    if (cheap == xexp(x, i) || (k == nullptr && folded == xexp(x, i)))
      continue;
    // The copy is made before the first write and only once, so an expression that needs no change
    // costs no allocation.
    if (!insn && !copied) {
      x = shallow_copy(x);
      copied = true;
    }
    for (rtx cand : {cheap, dear}) {
      // Only a strictly cheaper candidate is tried, so equal-cost forms are not exchanged back and
      // forth.
      if (cand == nullptr || entry_cost(cand) >= entry_cost(xexp(x, i)))
        continue;
      if (validate_change(insn, &xexp(x, i), cand, 0))
        break;
      // The insn may accept the constant only as the other operand, so the exchanged order is
      // tested as one group, where both changes hold or neither does.
      if (swappable && len == 2) {
        int other = 1 - i;
        rtx old_other = xexp(x, other);
        rtx old_this = xexp(x, i);
        validate_change(insn, &xexp(x, i), old_other, 1);
        validate_change(insn, &xexp(x, other), cand, 1);
        if (apply_change_group()) {
          // The order is put back because the folded and constant operands are kept by position
          // and the loop may still have operand 0 to visit. must_swap makes the block after the
          // loop exchange everything together.
          xexp(x, i) = cand;
          xexp(x, other) = old_other;
          (void)old_this;
          must_swap = true;
          break;
        }
      }
    }
  }

  // A constant belongs in second place, and of two constants the CONST_INT goes second; the rules
  // below look for it there.
  if (swappable && len == 2 &&
      (must_swap || (const_arg0 && !const_arg1) ||
       (const_arg0 && const_arg1 && get_code(const_arg0) == CONST_INT &&
        get_code(const_arg1) != CONST_INT))) {
    if (!insn && !copied) {
      x = shallow_copy(x);
      copied = true;
    }
    rtx a = xexp(x, 0), b = xexp(x, 1);
    validate_change(insn, &xexp(x, 0), b, 1);
    validate_change(insn, &xexp(x, 1), a, 1);
    // The companion values are exchanged only if the insn accepted the swap, otherwise they would
    // describe the wrong operand.
    if (apply_change_group()) {
      std::swap(folded_arg0, folded_arg1);
      std::swap(const_arg0, const_arg1);
      std::swap(mode_arg0, mode_arg1);
    }
  }
  if (mode_arg0 == VOIDmode)
    mode_arg0 = mode_arg1;

  rtx op0 = const_arg0 ? const_arg0 : folded_arg0;
  rtx op1 = const_arg1 ? const_arg1 : folded_arg1;
  rtx result = nullptr;
  switch (get_rtx_class(code)) {
  case '1': {
    // Without a mode on the operand the width to extend from is unknown, so nothing is folded.
    if ((code == ZERO_EXTEND || code == SIGN_EXTEND) && get_mode(xexp(x, 0)) == VOIDmode &&
        mode_arg0 == VOIDmode)
      break;
    if (op0 == nullptr)
      break;
    // The wrapper is taken off so that the simplifier sees the expression inside, and a symbolic
    // result is wrapped again to remain a valid constant.
    if (const_arg0 && get_code(const_arg0) == CONST) {
      rtx r = simplify_unary_operation(code, mode, xexp(const_arg0, 0), mode_arg0);
      if (r && get_code(r) != CONST_INT && get_code(r) != CONST_DOUBLE && get_code(r) != CONST)
        r = gen_rtx(CONST, mode, r);
      result = r;
    } else
      result = simplify_unary_operation(code, mode, op0, mode_arg0);
    break;
  }
  case '<': {
    if (op0 == nullptr || op1 == nullptr)
      break;
    rtx_code ccode = code;
    // The operands may be the result of an earlier comparison, so they are traced back first. This
    // can change the code as well, hence ccode instead of code from here on.
    if (const_arg0 == nullptr || const_arg1 == nullptr) {
      ccode = find_comparison_args(code, &folded_arg0, &folded_arg1, &mode_arg0, &mode_arg1);
      const_arg0 = equiv_constant(folded_arg0);
      const_arg1 = equiv_constant(folded_arg1);
      if (mode_arg0 == VOIDmode)
        mode_arg0 = mode_arg1;
      // Without a mode, or with only condition codes left, the values that were compared are not
      // known.
      if (mode_arg0 == VOIDmode || get_mode_class(mode_arg0) == cc_class)
        return x;
      if (const_arg0 == nullptr || const_arg1 == nullptr) {
        // The address of an object on the frame or of a label is not zero, which decides EQ and NE
        // but says nothing about the orderings.
        if (const_arg1 == const0_rtx &&
            (known_nonzero_address_p(folded_arg0) || get_code(folded_arg0) == LABEL_REF ||
             get_code(folded_arg0) == CONST)) {
          if (ccode == EQ)
            return const0_rtx;
          if (ccode == NE)
            return const_true_rtx;
        }
        // Equal operands decide the comparison, except for floating values, where NaN differs from
        // itself unless fast math rules it out. Equality is shown by the same rtx, the same
        // quantity or the same class.
        if (!float_mode_p(mode_arg0) || flag_fast_math) {
          bool same = folded_arg0 == folded_arg1 ||
                      (get_code(folded_arg0) == REG && get_code(folded_arg1) == REG &&
                       reg_qty[reg_number(folded_arg0)] == reg_qty[reg_number(folded_arg1)]);
          if (!same) {
            entry *e0 =
                lookup(folded_arg0, safe_hash(folded_arg0, mode_arg0) % table_size, mode_arg0);
            entry *e1 =
                lookup(folded_arg1, safe_hash(folded_arg1, mode_arg0) % table_size, mode_arg0);
            same = e0 && e1 && class_head(e0) == class_head(e1);
          }
          if (same)
            return true_for(ccode);
        }
        if (get_code(folded_arg0) == REG && reg_has_qty(reg_number(folded_arg0))) {
          const quantity &d = qty(reg_qty[reg_number(folded_arg0)]);
          rtx_code rc = d.comparison_code;
          if (rc != UNKNOWN) {
            // An earlier comparison of this register can settle the present one. If r LT 5 is
            // recorded, r LE 5 is implied and true; r GE 5 has the reverse LT, which is implied,
            // so it is false. The reverse is not used for floating values, where NaN makes both
            // false.
            bool implies = comparison_dominates_p(rc, ccode);
            bool implies_rev =
                !float_mode_p(mode_arg0) && comparison_dominates_p(rc, reverse_condition(ccode));
            // The recorded fact counts only if it was made against the same constant or the same
            // quantity as this operand.
            bool same_operand =
                (d.comparison_const &&
                 (rtx_equal_p(d.comparison_const, folded_arg1) ||
                  (const_arg1 && rtx_equal_p(d.comparison_const, const_arg1)))) ||
                (get_code(folded_arg1) == REG && reg_has_qty(reg_number(folded_arg1)) &&
                 reg_qty[reg_number(folded_arg1)] == d.comparison_qty);
            if ((implies || implies_rev) && same_operand)
              return implies ? const_true_rtx : const0_rtx;
          }
        }
      }
    }
    if (const_arg1 == const0_rtx) {
      // A value ORed with a nonzero constant cannot be zero. If that constant has the sign bit of
      // the mode, the value is also negative, which decides the signed orderings.
      if (rtx y = lookup_as_function(folded_arg0, IOR)) {
        rtx k = equiv_constant(xexp(y, 1));
        if (k && get_code(k) == CONST_INT && intval(k) != 0) {
          if (ccode == EQ)
            return const0_rtx;
          if (ccode == NE)
            return const_true_rtx;
          if (sign_bit_set(intval(k), mode_arg0)) {
            if (ccode == LT || ccode == LE)
              return const_true_rtx;
            if (ccode == GT || ccode == GE)
              return const0_rtx;
          }
        }
      }
    }
    // op0 and op1 were set before the operands were traced back, so they cannot be used here.
    result = simplify_relational_operation(ccode, mode_arg0, const_arg0 ? const_arg0 : folded_arg0,
                                           const_arg1 ? const_arg1 : folded_arg1);
    break;
  }
  case '2':
  case 'c': {
    if (op0 == nullptr || op1 == nullptr)
      break;
    if (code == PLUS && const_arg1 && get_code(const_arg1) == LABEL_REF)
      if (rtx y = plus_label_rule(folded_arg0, const_arg1))
        return y;
    if (code == PLUS && const_arg0 && get_code(const_arg0) == LABEL_REF)
      if (rtx y = plus_label_rule(folded_arg1, const_arg0))
        return y;
    // For x + r with r known to hold -4, a register that holds 4 allows x - that register, which
    // may free r. INT32_MIN is left out because it has no positive counterpart.
    if (code == PLUS && const_arg1 && get_code(const_arg1) == CONST_INT && intval(const_arg1) < 0 &&
        intval(const_arg1) != INT32_MIN && get_code(folded_arg1) == REG) {
      rtx pos = gen_const_int(hwi_neg(intval(const_arg1)));
      if (entry *e = lookup(pos, safe_hash(pos, mode) % table_size, mode))
        for (e = class_head(e); e; e = e->class_next)
          if (get_code(e->expression) == REG)
            return cse_gen_binary(MINUS, mode, folded_arg0, canon_reg(e->expression, nullptr));
    }
    // With the first operand known as (plus r 10), subtracting 4 becomes r + 6. Folding the sum
    // again lets further rules apply.
    if (code == MINUS && const_arg1 && get_code(const_arg1) == CONST_INT) {
      rtx y = lookup_as_function(xexp(x, 0), PLUS);
      if (y && get_code(xexp(y, 1)) == CONST_INT)
        return fold_rtx(plus_constant_wide(copy_rtx(y), hwi_neg(intval(const_arg1))), nullptr);
    }
    switch (code) {
    case PLUS:
    case MINUS:
    case SMIN:
    case SMAX:
    case UMIN:
    case UMAX:
    case IOR:
    case AND:
    case XOR:
    case MULT:
    case DIV:
    case UDIV:
    case ASHIFT:
    case LSHIFTRT:
    case ASHIFTRT:
      // associate reads the integer value of the constant without testing its code, so the test
      // has to be made here.
      if (get_code(folded_arg0) == REG && const_arg1 && get_code(const_arg1) == CONST_INT)
        if (rtx r = associate(code, mode, folded_arg0, const_arg1))
          return r;
      break;
    default:
      break;
    }
    result = simplify_binary_operation(code, mode, op0, op1);
    break;
  }
  case 'o':
    // The high part of S plus the low part of the same S is S itself.
    if (code == LO_SUM && const_arg0 && get_code(const_arg0) == HIGH && const_arg1 &&
        rtx_equal_p(xexp(const_arg0, 0), const_arg1))
      return const_arg1;
    break;
  case '3':
  case 'b':
    if (op0 && op1)
      result = simplify_ternary_operation(code, mode, mode_arg0, op0, op1,
                                          const_arg2 ? const_arg2 : xexp(x, 2));
    break;
  default:
    break;
  }
  // x may by now be the shallow copy, or the original with cheaper operands in it.
  return result ? result : x;
}

// Gives a constant known equal to x, or null. A register's recorded equivalent is converted to its
// mode; memory is folded first and then looked up by its folded form. Other expressions are not
// folded here, which is the task of constant_of_operand.
rtx cse_run::equiv_constant(rtx x) {
  if (get_code(x) == REG) {
    int r = reg_number(x);
    if (reg_has_qty(r))
      if (rtx k = qty_const_of(reg_qty[r]))
        return gen_lowpart_if_possible(get_mode(x), k);
    return nullptr;
  }
  if (constant_p(x))
    return x;
  if (get_code(x) == MEM) {
    rtx f = fold_rtx(x, nullptr);
    if (constant_p(f))
      return f;
    if (entry *e = lookup_own_mode(f))
      for (e = class_head(e); e; e = e->class_next)
        if (e->is_constant && constant_p(e->expression))
          return e->expression;
  }
  return nullptr;
}

// Replaces *loc by the cheapest equivalent address that the insn accepts, or leaves it alone. The
// first stage looks for equivalents of the whole address, the second for equivalents of the
// register in a register-plus-constant address.
void cse_run::find_best_addr(rtx insn, rtx *loc) {
  rtx addr = *loc;
  auto fp_or_ap = [](rtx r) {
    return get_code(r) == REG &&
           (reg_number(r) == frame_pointer_regnum || reg_number(r) == arg_pointer_regnum);
  };
  // Frame and argument pointer addresses are left as they are, as are plain constants below unless
  // position-independent code needs a scratch register for them.
  if (fp_or_ap(addr) ||
      (get_code(addr) == PLUS && fp_or_ap(xexp(addr, 0)) && get_code(xexp(addr, 1)) == CONST_INT))
    return;
  rtx_code ac = get_code(addr);
  if (ac == LABEL_REF || ac == SYMBOL_REF || ac == CONST_INT || ac == HIGH ||
      (ac == CONST && !(flag_pic && pic_address_needs_scratch(addr))))
    return;

  if (ac != REG) {
    rtx folded = fold_rtx(addr, insn);
    if (folded != addr && validate_change(insn, loc, folded, 0))
      addr = folded;
  }

  // canon_hash reports through these shared flags, and a caller may be in the middle of hashing
  // something else. They are therefore saved, and restored before any return.
  int save_dnr = do_not_record, save_mem = hash_arg_in_memory, save_struct = hash_arg_in_struct;
  do_not_record = 0;
  unsigned h = canon_hash(addr, ptr_mode) % table_size;
  int dnr = do_not_record;
  do_not_record = save_dnr;
  hash_arg_in_memory = save_mem;
  hash_arg_in_struct = save_struct;
  if (dnr)
    return;

  entry *elt = lookup(addr, h, ptr_mode);
  if (elt) {
    uint32_t epoch = new_tried_epoch();
    // Each pass picks the best untried member. If the insn refuses it, it is marked and the next
    // pass looks for the second best; the loop ends on acceptance or when nothing beats the
    // present address.
    for (;;) {
      int best_addr_cost = address_cost(*loc);
      int best_rtx_cost = (elt->cost + 1) / 2;
      entry *best = nullptr;
      // The first member with the lowest address cost and, among those, the
      // highest rtx cost, if it is better than what is there.
      auto consider = [&](entry *p) {
        if (p->tried == epoch || !entry_valid_p(p))
          return;
        int ac2 = address_cost(p->expression);
        int rc = (p->cost + 1) / 2;
        // Among equally cheap addresses the dearer expression wins, since the address then does
        // more of the computation at no extra cost. The halved cost rounds up: 5 gives 3.
        if (ac2 < best_addr_cost || (ac2 == best_addr_cost && rc > best_rtx_cost)) {
          best_addr_cost = ac2;
          best_rtx_cost = rc;
          best = p;
        }
      };
      // An indexed class gives the same choice without walking all its registers: the other
      // members are compared one by one and then a single register.
      if (!class_indexed(elt)) {
        for (entry *p = class_head(elt); p; p = p->class_next)
          consider(p);
      } else {
        std::vector<entry *> &others = address_members_buffer;
        nonreg_members(elt, others);
        for (entry *p : others)
          consider(p);
        // Every register has address cost 1 and rtx cost 1 unless its cost
        // is 0: the first untried register of cost 1 or more, else the
        // first untried one, is the register a walk would keep.
        entry *r = first_reg_member_from_cost(elt, 1, epoch);
        if (r == nullptr)
          r = first_reg_member_from_cost(elt, 0, epoch);
        if (r) {
          int rc = (r->cost + 1) / 2;
          // On a full tie the member with the lower order wins, which is the one a walk of the
          // class would have met first.
          if (1 < best_addr_cost || (1 == best_addr_cost && rc > best_rtx_cost) ||
              (best && 1 == best_addr_cost && rc == best_rtx_cost && r->order < best->order))
            best = r;
        }
      }
      if (best == nullptr)
        return;
      // The copy keeps later changes to the insn out of the table, and canon_reg puts the
      // preferred registers into it.
      if (validate_change(insn, loc, canon_reg(copy_rtx(best->expression), nullptr), 0))
        return;
      best->tried = epoch;
    }
  }

  if (!flag_expensive_optimizations)
    return;
  rtx cur = *loc;
  char cls = get_rtx_class(get_code(cur));
  // Only a register combined with an integer goes on: each equivalent p of the register is tried
  // in its place, so (plus r 4) yields (plus p 4).
  if ((cls != '2' && cls != 'c') || get_code(xexp(cur, 0)) != REG ||
      get_code(xexp(cur, 1)) != CONST_INT)
    return;
  rtx reg = xexp(cur, 0);
  rtx c = xexp(cur, 1);
  save_dnr = do_not_record;
  save_mem = hash_arg_in_memory;
  save_struct = hash_arg_in_struct;
  do_not_record = 0;
  unsigned rh = canon_hash(reg, ptr_mode) % table_size;
  dnr = do_not_record;
  do_not_record = save_dnr;
  hash_arg_in_memory = save_mem;
  hash_arg_in_struct = save_struct;
  if (dnr)
    return;
  entry *relt = lookup(reg, rh, ptr_mode);
  if (relt == nullptr)
    return;
  uint32_t epoch = new_tried_epoch();
  for (;;) {
    int best_addr_cost = address_cost(*loc);
    int best_rtx_cost = (entry_cost(*loc) + 1) / 2;
    entry *best = nullptr;
    rtx best_rtx = nullptr;
    int count = 0;
    // At most 32 members are looked at in one pass, and those already tried or invalid count
    // toward the limit too.
    for (entry *p = class_head(relt); p && count < 32; p = p->class_next, count++) {
      if (p->tried == epoch || !entry_valid_p(p))
        continue;
      rtx neu = cse_gen_binary(get_code(cur), ptr_mode, p->expression, c);
      // The cost is taken of the newly built address rather than of p, because combining with the
      // constant can change it.
      int ac2 = address_cost(neu);
      int rc = (entry_cost(neu) + 1) / 2;
      if (ac2 < best_addr_cost || (ac2 == best_addr_cost && rc > best_rtx_cost)) {
        best_addr_cost = ac2;
        best_rtx_cost = rc;
        best = p;
        best_rtx = neu;
      }
    }
    if (best == nullptr)
      return;
    if (validate_change(insn, loc, canon_reg(copy_rtx(best_rtx), nullptr), 0))
      return;
    best->tried = epoch;
  }
}

// Traces a test against zero back to the comparison that produced the value. If r is known as (lt
// a b), then r NE 0 becomes a LT b and r EQ 0 becomes a GE b. The result code is returned and the
// operands are stored folded; their modes are read before folding, which may leave a constant
// without one.
rtx_code cse_run::find_comparison_args(rtx_code code, rtx *parg1, rtx *parg2, machine_mode *pmode1,
                                       machine_mode *pmode2) {
  rtx arg1 = *parg1, arg2 = *parg2;
  // Each step replaces the operands by those of an earlier comparison; a
  // chain that came back to itself would not end, so the steps are bounded.
  for (int guard = 0; guard < 100; guard++) {
    // Only a comparison with the zero of the operand's mode can be a test of an earlier result.
    if (arg2 != const_tiny_rtx[0][get_mode(arg1)])
      break;
    rtx x = nullptr;
    bool reverse = false;
    if (get_code(arg1) == COMPARE && arg2 == const0_rtx)
      x = arg1;
    else if (get_rtx_class(get_code(arg1)) == '<') {
      if (code == NE)
        x = arg1;
      else if (code == EQ) {
        x = arg1;
        reverse = true;
      }
    } else if (code != LT && code != GE) {
      entry *e = lookup_own_mode(arg1);
      for (e = e ? class_head(e) : nullptr; e && x == nullptr; e = e->class_next) {
        if (!entry_valid_p(e))
          continue;
        rtx y = e->expression;
        if (get_code(y) == COMPARE)
          x = y;
        else if (get_rtx_class(get_code(y)) == '<' && code == NE)
          x = y;
        else if (get_rtx_class(get_code(y)) == '<' && code == EQ) {
          x = y;
          // No earlier comparison is found this way, but the operand becomes an address known to
          // be nonzero, which fold_rtx can then decide against zero.
          reverse = true;
        } else if (known_nonzero_address_p(y))
          arg1 = y;
      }
    }
    if (x == nullptr)
      break;
    arg1 = xexp(x, 0);
    arg2 = xexp(x, 1);
    // A comparison brings its own code, while a COMPARE only supplies operands and the outer code
    // stays. The reversal must come after this, as it applies to the new code.
    if (get_rtx_class(get_code(x)) == '<')
      code = get_code(x);
    if (reverse)
      code = reverse_condition(code);
  }
  *pmode1 = get_mode(arg1);
  *pmode2 = get_mode(arg2);
  *parg1 = fold_rtx(arg1, nullptr);
  *parg2 = fold_rtx(arg2, nullptr);
  return code;
}

} // namespace cse
