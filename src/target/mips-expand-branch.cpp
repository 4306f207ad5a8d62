// Expander bodies of the compares, branches, set-on-condition and
// conditional-move patterns, the jumps, the case dispatch, the prologue and
// the calls.

#include <cstdint>
#include <cstdlib>

#include "base/flags.h"
#include "base/services.h"
#include "expr/expr.h"
#include "insn-emit.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-compare.h"
#include "target/mips-frame.h"
#include "target/mips-options.h"
#include "target/mips-predicates.h"
#include "target/recog.h"

namespace {

// Turns compares, branches, set-on-condition, conditional moves, jumps, case dispatch and calls
// into insns. A compare expander emits nothing: it stores its two operands and their kind in
// branch_cmp and branch_type, and the branch, set or conditional move after it reads them. A
// compare must therefore come directly before its user, with no other compare between them. The
// call expanders first make the callee address acceptable, then emit the pending argument shifts,
// and emit the call insn last.
bool gp64() {
  return (target_flags & mask_64bit) != 0;
}

constexpr int fp_status_regnum = 67;
constexpr int return_address_regnum = 31;

// Allocates a new REG on each call, so results are to be compared by register number and not by
// pointer.
rtx hard_reg(machine_mode mode, int regno) {
  rtx x = rtx_alloc(REG);
  put_mode(x, mode);
  reg_number(x) = regno;
  return x;
}

expand_result record_compare(rtx a, rtx b, int32_t kind) {
  branch_cmp[0] = a;
  branch_cmp[1] = b;
  branch_type = kind;
  return expand_result::done;
}

// The operands carry the branch target only; the values to compare come from the last
// record_compare.
expand_result branch(rtx *operands, rtx_code code) {
  gen_conditional_branch(operands, code);
  return expand_result::done;
}

// When the second operand of a set-on-condition with 32-bit registers and
// -mdebugc goes into a register first.
enum class force_rule { never, negative, nonzero, above_32766 };

expand_result set_on_condition(rtx *operands, rtx_code code, force_rule rule) {
  // Floating compares fail here, and so do DImode compares without 64-bit registers, since the
  // result is computed by integer insns on single registers.
  if (!(branch_type == cmp_si || (branch_type == cmp_di && gp64())))
    return expand_result::fail;
  rtx a = branch_cmp[0], b = branch_cmp[1];
  if (gp64() || !(target_flags & mask_debug_c)) {
    gen_int_relational(code, operands[0], a, b, nullptr);
    return expand_result::done;
  }
  // Only constants need attention. The rule passed by the caller tells which of them do not fit
  // the immediate field of the insn that this code becomes.
  if (get_code(b) == CONST_INT) {
    host_wide_int v = intval(b);
    bool force = (rule == force_rule::negative && v < 0) ||
                 (rule == force_rule::nonzero && v != 0) ||
                 (rule == force_rule::above_32766 && v > 32766);
    if (force)
      b = force_reg(SImode, b);
  }
  emit_insn(gen_rtx(SET, VOIDmode, operands[0], gen_rtx(code, SImode, a, b)));
  return expand_result::done;
}

// A constant other than an unsigned 16-bit immediate cannot be the second
// operand of the xor that tests equality.
rtx xor_operand(rtx b, machine_mode mode) {
  // So 65535 stays in the insn, while -1 or 65536 is loaded into a register.
  if (get_code(b) == CONST_INT && !uns_arith_operand(b, mode))
    return force_reg(mode, b);
  return b;
}

// The callee address goes into a register unless the call insn can take it
// as it is; the caller's memory reference is changed in place.
void legitimize_callee(rtx f) {
  rtx addr = mem_address(f);
  // A direct call reaches only targets within its own 256 MB region, so mask_long_calls sends even
  // a constant address through a register. An address already in a register is copied only if the
  // call insn rejects it.
  bool to_reg;
  if (get_code(addr) == REG)
    to_reg = !call_insn_operand(f, VOIDmode);
  else
    to_reg = !constant_address_p(addr) || (target_flags & mask_long_calls) ||
             !call_insn_operand(f, VOIDmode);
  if (to_reg)
    mem_address(f) = copy_to_mode_reg(pointer_mode(), addr);
}

// The shifts that argument passing asks for before the call.
void emit_argument_adjustments(rtx next) {
  // A null or other operand means that no shifts are pending; expand_untyped_call passes null
  // here. When there are some, mips_expand_prologue undoes them in the callee.
  if (next && get_code(next) == PARALLEL)
    for (int i = 0; i < xveclen(next, 0); i++)
      emit_insn(xvecexp(next, 0, i));
}

} // namespace

expand_result expand_cmpsi(rtx *operands) {
  return record_compare(operands[0], operands[1], cmp_si);
}
expand_result expand_cmpdi(rtx *operands) {
  return record_compare(operands[0], operands[1], cmp_di);
}
expand_result expand_cmpsf(rtx *operands) {
  return record_compare(operands[0], operands[1], cmp_sf);
}
expand_result expand_cmpdf(rtx *operands) {
  return record_compare(operands[0], operands[1], cmp_df);
}
expand_result expand_tstsi(rtx *operands) {
  return record_compare(operands[0], const0_rtx, cmp_si);
}
expand_result expand_tstdi(rtx *operands) {
  return record_compare(operands[0], const0_rtx, cmp_di);
}

expand_result expand_beq(rtx *operands) {
  return branch(operands, EQ);
}
expand_result expand_bne(rtx *operands) {
  return branch(operands, NE);
}
expand_result expand_bgt(rtx *operands) {
  return branch(operands, GT);
}
expand_result expand_bge(rtx *operands) {
  return branch(operands, GE);
}
expand_result expand_blt(rtx *operands) {
  return branch(operands, LT);
}
expand_result expand_ble(rtx *operands) {
  return branch(operands, LE);
}
expand_result expand_bgtu(rtx *operands) {
  return branch(operands, GTU);
}
expand_result expand_bgeu(rtx *operands) {
  return branch(operands, GEU);
}
expand_result expand_bltu(rtx *operands) {
  return branch(operands, LTU);
}
expand_result expand_bleu(rtx *operands) {
  return branch(operands, LEU);
}

// Equality is tested by an xor, whose immediate is zero extended, so a negative constant cannot be
// encoded.
expand_result expand_seq(rtx *operands) {
  return set_on_condition(operands, EQ, force_rule::negative);
}
expand_result expand_sne(rtx *operands) {
  return set_on_condition(operands, NE, force_rule::negative);
}
// a > b is computed as b < a. That puts the constant in the first operand, where only a register
// fits; zero is spared because $0 holds it.
expand_result expand_sgt(rtx *operands) {
  return set_on_condition(operands, GT, force_rule::nonzero);
}
expand_result expand_sge(rtx *operands) {
  return set_on_condition(operands, GE, force_rule::never);
}
expand_result expand_slt(rtx *operands) {
  return set_on_condition(operands, LT, force_rule::never);
}
// a <= v is computed as a < v + 1. For 32766 the immediate becomes 32767, the largest that fits;
// 32767 would need 32768.
expand_result expand_sle(rtx *operands) {
  return set_on_condition(operands, LE, force_rule::above_32766);
}
expand_result expand_sgtu(rtx *operands) {
  return set_on_condition(operands, GTU, force_rule::nonzero);
}
expand_result expand_sgeu(rtx *operands) {
  return set_on_condition(operands, GEU, force_rule::never);
}
expand_result expand_sltu(rtx *operands) {
  return set_on_condition(operands, LTU, force_rule::never);
}
expand_result expand_sleu(rtx *operands) {
  return set_on_condition(operands, LEU, force_rule::above_32766);
}

expand_result expand_movsicc(rtx *operands) {
  rtx a = branch_cmp[0], b = branch_cmp[1];
  // The mode is that of the compared values, not of the SImode result, and it selects the floating
  // or integer way below.
  machine_mode mode = get_mode(a);
  rtx_code c = get_code(operands[1]);
  rtx compare;
  rtx_code test;
  rtx r;
  if (get_mode_class(mode) == float_class) {
    // The hardware has no not-equal compare, so EQ is computed and the move tests for a status of
    // zero. Other codes are compared directly and test for nonzero.
    if (c == NE) {
      compare = gen_rtx(EQ, CC_FPmode, a, b);
      test = EQ;
    } else {
      compare = gen_rtx(c, CC_FPmode, a, b);
      test = NE;
    }
    r = hard_reg(CC_FPmode, fp_status_regnum);
    emit_insn(gen_rtx(SET, VOIDmode, r, compare));
  } else {
    // Integer conditions are reduced to an xor or a less-than plus a test against zero. GE is the
    // negation of LT, and GT and LE swap the operands. For 3 <= 5 the insn computes 5 < 3, which
    // is 0, and the EQ test makes the condition true.
    switch (c) {
    case EQ:
    case NE:
      compare = gen_rtx(XOR, mode, a, xor_operand(b, mode));
      test = c;
      break;
    case GE:
      compare = gen_rtx(LT, mode, a, b);
      test = EQ;
      break;
    case LT:
      compare = gen_rtx(LT, mode, a, b);
      test = NE;
      break;
    case GT:
      // After the swap b is the first operand of the less-than, which must be a register.
      compare = gen_rtx(LT, mode, force_reg(mode, b), a);
      test = NE;
      break;
    case LE:
      compare = gen_rtx(LT, mode, force_reg(mode, b), a);
      test = EQ;
      break;
    case GEU:
      compare = gen_rtx(LTU, mode, a, b);
      test = EQ;
      break;
    case LTU:
      compare = gen_rtx(LTU, mode, a, b);
      test = NE;
      break;
    case GTU:
      compare = gen_rtx(LTU, mode, force_reg(mode, b), a);
      test = NE;
      break;
    case LEU:
      compare = gen_rtx(LTU, mode, force_reg(mode, b), a);
      test = EQ;
      break;
    default:
      internal_error("expand_movsicc: unhandled rtx code");
    }
    r = gen_reg_rtx(mode);
    emit_insn(gen_rtx(SET, VOIDmode, r, compare));
    if (mode == DImode && (c == EQ || c == NE)) {
      // The low word alone of the xor does not tell whether all 64 bits
      // are equal: reduce it to 0 or 1 first.
      rtx any = gen_reg_rtx(DImode);
      // An xor result of 0x100000000 has a zero low word although the operands differ. The
      // less-than forms already yield 0 or 1 and skip this step.
      emit_insn(gen_rtx(SET, VOIDmode, any, gen_rtx(NE, DImode, r, const0_rtx)));
      r = any;
    }
  }
  // The move tests an SImode value. The low word is enough because a DImode r is 0 or 1 by now.
  rtx tested = mode == DImode ? gen_lowpart(SImode, r) : r;
  rtx cond = gen_rtx(test, VOIDmode, tested, const0_rtx);
  emit_insn(gen_rtx(SET, VOIDmode, operands[0],
                    gen_rtx(IF_THEN_ELSE, SImode, cond, operands[2], operands[3])));
  return expand_result::done;
}

expand_result expand_indirect_jump(rtx *operands) {
  machine_mode p = pointer_mode();
  rtx a = operands[0];
  // The jump insn takes its target in a pointer-mode register; anything else is copied into one
  // first.
  if (!(get_code(a) == REG && get_mode(a) == p))
    a = copy_to_mode_reg(p, a);
  emit_jump_insn(p == DImode ? gen_indirect_jump_internal2(a) : gen_indirect_jump_internal1(a));
  return expand_result::done;
}

expand_result expand_tablejump(rtx *operands) {
  machine_mode p = pointer_mode();
  if (get_mode(operands[0]) != p)
    internal_error("expand_tablejump: unexpected get_mode(operands[0]) != p");
  emit_jump_insn(p == DImode ? gen_tablejump_internal2(operands[0], operands[1])
                             : gen_tablejump_internal1(operands[0], operands[1]));
  return expand_result::done;
}

expand_result expand_casesi(rtx *operands) {
  if (target_flags & mask_long64) {
    // The dispatch table holds 32-bit entries: no form for 64-bit pointers.
    error("switch statements need 32-bit pointers with -membedded-pic");
    return expand_result::done;
  }
  // The operands are index, lowest case, range, table label and default label. One unsigned
  // compare catches both ends: with lowest case 5 and range 10, index 3 gives -2, which as
  // unsigned is 4294967294 and above 10, and index 16 gives 11. Both go to the default label.
  rtx t = gen_reg_rtx(SImode);
  emit_insn(gen_subsi3(t, operands[0], operands[1]));
  emit_insn(gen_cmpsi(t, operands[2]));
  emit_jump_insn(gen_bgtu(operands[4]));
  emit_jump_insn(gen_casesi_internal(t, operands[3], gen_reg_rtx(SImode)));
  return expand_result::done;
}

expand_result expand_prologue(rtx *) {
  mips_expand_prologue();
  return expand_result::done;
}

expand_result expand_call(rtx *operands) {
  // The address is settled before the shifts, so that nothing is emitted between them and the call
  // that uses the argument registers.
  legitimize_callee(operands[0]);
  emit_argument_adjustments(operands[2]);
  emit_call_insn(
      gen_call_internal1(operands[0], operands[1], hard_reg(SImode, return_address_regnum)));
  return expand_result::done;
}

// The same steps as expand_call, with the operands moved up by one because the result comes first.
expand_result expand_call_value(rtx *operands) {
  legitimize_callee(operands[1]);
  emit_argument_adjustments(operands[3]);
  emit_call_insn(gen_call_value_internal1(operands[0], operands[1], operands[2],
                                          hard_reg(SImode, return_address_regnum)));
  return expand_result::done;
}

expand_result expand_untyped_call(rtx *operands) {
  emit_call_insn(gen_call(operands[0], const0_rtx, nullptr, const0_rtx));
  // Operand 2 is a vector of SETs that copy the possible return registers to their places in the
  // result block.
  rtx moves = operands[2];
  for (int i = 0; i < xveclen(moves, 0); i++) {
    rtx set = xvecexp(moves, 0, i);
    emit_move_insn(set_dest(set), set_src(set));
  }
  // The call insn does not say that it sets those return registers. The blockage keeps the
  // optimisers from moving or deleting code on the belief that they are unset.
  emit_insn(gen_blockage());
  return expand_result::done;
}
