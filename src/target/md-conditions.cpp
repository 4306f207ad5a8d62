// The conditions of the patterns and split rules of mips.md: tests of the
// target options and of the operands just matched, read at every call.

#include "base/flags.h"
#include "insn-recog.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "target/recog.h"
#include "expr/expr.h"
#include "regalloc/reload.h"

namespace {

// Answers whether a pattern or split rule may be used now, from the target flags, processor, ISA
// level, optimisation and reload state. The small helpers here name single flags or operand
// shapes; the cond_ functions combine them for patterns and the split_ functions for split rules.
// They share one signature, so many ignore op. Those that read op rely on the operands having
// matched already: several call intval on op[2] without checking that it is a constant. Nothing is
// cached, so a changed option takes effect at the next call.
bool flag(int mask) {
  return (target_flags & mask) != 0;
}
bool gp64() {
  return flag(mask_64bit);
}
bool hard_float() {
  return !flag(mask_soft_float);
}
bool double_float() {
  return hard_float() && !flag(mask_single_float);
}
// On a 32-bit target this agrees with narrow_dword, both following mask_debug_g; on a 64-bit
// target this one is true and narrow_dword false.
bool wide_ok() {
  return gp64() || !flag(mask_debug_g);
}
bool narrow_dword() {
  return !gp64() && !flag(mask_debug_g);
}
bool r4000() {
  return target_cpu == processor_r4000;
}
bool long64() {
  return flag(mask_long64);
}
bool abicalls() {
  return flag(mask_abicalls);
}
bool long_calls() {
  return flag(mask_long_calls);
}
bool mad() {
  return flag(mask_mad);
}
bool debugc() {
  return flag(mask_debug_c);
}

// The code is tested before the value is read, so a register can be passed and simply gives false.
bool const_int_value_p(rtx x, host_wide_int v) {
  return get_code(x) == CONST_INT && intval(x) == v;
}
// Operand 2 is not a const_int, or its value is not -32768.
bool op2_not_minus_32768(const rtx *op) {
  // A register passes, and so does -32767.
  return !const_int_value_p(op[2], -32768);
}
bool count_ge_32(const rtx *op) {
  // Tests bit 5, so the count is in effect taken modulo 64: 40 passes, 5 does not, and 64 does not
  // either.
  return (intval(op[2]) & 32) != 0;
}
bool count_lt_32(const rtx *op) {
  // Counts 1 to 31 pass. A count of 0 or 64 satisfies neither this test nor count_ge_32.
  return (intval(op[2]) & 32) == 0 && (intval(op[2]) & 63) != 0;
}

// A move: one side a register of the mode, or a zero source.
bool move_ok(const rtx *op, machine_mode mode, bool any_zero) {
  // A move from memory to memory, or of a nonzero constant to memory, has no register side and
  // fails, so the value has to go through a register first.
  if (register_operand(op[0], mode) || register_operand(op[1], mode))
    return true;
  if (const_int_value_p(op[1], 0))
    return true;
  // The zero of a mode is a shared rtx, so comparing pointers is enough. This is what admits a
  // floating zero, which is not a CONST_INT.
  return any_zero && op[1] == const_tiny_rtx[0][mode];
}

// After reload on a 32-bit target, with no debugging switch turning
// splitting or double words off.
bool split_narrow() {
  // Waits for reload because the rules that use it test hard register numbers, which pseudos do
  // not have yet.
  return reload_completed && !gp64() && !flag(mask_debug_d) && !flag(mask_debug_g);
}
bool gpreg(rtx x) {
  return get_code(x) == REG && reg_number(x) >= 0 && reg_number(x) <= 31;
}
// Wider than gpreg: any hard register will do, not just 0 to 31.
bool hardreg(rtx x) {
  return get_code(x) == REG && reg_number(x) >= 0 && reg_number(x) < hard_register_count;
}
bool big_endian() {
  return flag(mask_big_endian);
}
bool split_add(const rtx *op) {
  // Refuses only the case where all three are the same register, as in r4 = r4 + r4, where the
  // result overwrites both sources. r4 = r4 + r5 is allowed.
  return split_narrow() && gpreg(op[0]) && gpreg(op[1]) && gpreg(op[2]) &&
         (reg_number(op[0]) != reg_number(op[1]) || reg_number(op[0]) != reg_number(op[2]));
}
bool split_add_const(const rtx *op) {
  // op[2] must be a CONST_INT. Zero and negative constants are left to other rules or to the
  // unsplit insn.
  return split_narrow() && gpreg(op[0]) && gpreg(op[1]) && intval(op[2]) > 0;
}
bool split_sub(const rtx *op) {
  // Unlike split_add, this allows all three registers to be the same.
  return split_narrow() && gpreg(op[0]) && gpreg(op[1]) && gpreg(op[2]);
}
bool split_shift_ge_32(const rtx *op) {
  return split_narrow() && hardreg(op[0]) && hardreg(op[1]) && count_ge_32(op);
}
bool split_shift_lt_32(const rtx *op) {
  return split_narrow() && hardreg(op[0]) && hardreg(op[1]) && count_lt_32(op);
}
bool split_compare(bool di) {
  // Does not wait for reload. The doubleword form also needs 64-bit registers.
  return debugc() && !flag(mask_debug_d) && (!di || gp64());
}

} // namespace

bool cond_gp64(const rtx *) {
  return gp64();
}
bool cond_not_gp64(const rtx *) {
  return !gp64();
}
bool cond_hard_float(const rtx *) {
  return hard_float();
}
bool cond_double_float(const rtx *) {
  return double_float();
}
bool cond_double_float_gp64(const rtx *) {
  return double_float() && gp64();
}
bool cond_hard_float_isa2(const rtx *) {
  // Tests only for hardware floating point, so it also holds on a single-float target;
  // cond_double_float_isa2 does not.
  return hard_float() && mips_isa >= 2;
}
bool cond_double_float_isa2(const rtx *) {
  return double_float() && mips_isa >= 2;
}
bool cond_hard_float_isa4(const rtx *) {
  return hard_float() && mips_isa >= 4;
}
bool cond_isa4(const rtx *) {
  return mips_isa >= 4;
}
bool cond_op2_not_minus_32768(const rtx *op) {
  return op2_not_minus_32768(op);
}
bool cond_gp64_op2_not_minus_32768(const rtx *op) {
  return gp64() && op2_not_minus_32768(op);
}
bool cond_narrow_dword(const rtx *) {
  return narrow_dword();
}
bool cond_narrow_dword_op2_not_minus_32768(const rtx *op) {
  // Reads the value directly, so op[2] must be a CONST_INT here, while
  // cond_gp64_op2_not_minus_32768 also takes a register.
  return narrow_dword() && intval(op[2]) != -32768;
}
bool cond_narrow_dword_count_ge_32(const rtx *op) {
  // Shares the shifts with the next condition: a count of 40 comes here, a count of 5 goes there,
  // and a count of 0 matches neither.
  return narrow_dword() && count_ge_32(op);
}
bool cond_narrow_dword_count_lt_32(const rtx *op) {
  return narrow_dword() && count_lt_32(op);
}
bool cond_wide_ok(const rtx *) {
  return wide_ok();
}
bool cond_not_r4000(const rtx *) {
  // The opposite of cond_r4000, so for any processor exactly one of the two patterns is open. The
  // optimizing and long64 pairs work the same way.
  return !r4000();
}
bool cond_r4000(const rtx *) {
  return r4000();
}
bool cond_mad(const rtx *) {
  return mad();
}
bool cond_gp64_not_r4000(const rtx *) {
  return gp64() && !r4000();
}
bool cond_gp64_r4000(const rtx *) {
  return gp64() && r4000();
}
bool cond_mad_not_gp64(const rtx *) {
  return mad() && !gp64();
}
bool cond_mad_gp64(const rtx *) {
  return mad() && gp64();
}
bool cond_optimizing(const rtx *) {
  return optimize != 0;
}
bool cond_gp64_optimizing(const rtx *) {
  return gp64() && optimize != 0;
}
bool cond_not_optimizing(const rtx *) {
  return optimize == 0;
}
bool cond_gp64_not_optimizing(const rtx *) {
  return gp64() && optimize == 0;
}
bool cond_debugc(const rtx *) {
  return debugc();
}
bool cond_gp64_debugc(const rtx *) {
  return gp64() && debugc();
}
bool cond_op2_at_most_32766(const rtx *op) {
  // The bound is such that op[2] + 1 is still at most 32767: 32766 passes and 32767 fails. There
  // is no lower bound here.
  return intval(op[2]) <= 32766;
}
bool cond_gp64_op2_at_most_32766(const rtx *op) {
  return gp64() && intval(op[2]) <= 32766;
}
bool cond_not_long64(const rtx *) {
  return !long64();
}
bool cond_long64(const rtx *) {
  return long64();
}
bool cond_embedded_pic(const rtx *) {
  return flag(mask_embedded_pic);
}
bool cond_embedded_pic_symbol(const rtx *op) {
  return flag(mask_embedded_pic) && get_code(op[1]) == SYMBOL_REF;
}

// The call families: abicalls, long calls, and for the long calls the
// width of the address.
bool cond_call_internal1(const rtx *) {
  // For any setting of the flags exactly one of these six conditions holds. The address width
  // matters only for long calls, so the first two do not test it.
  return !abicalls() && !long_calls();
}
bool cond_call_internal2(const rtx *) {
  return abicalls() && !long_calls();
}
bool cond_call_internal3a(const rtx *) {
  return !abicalls() && long_calls() && !long64();
}
bool cond_call_internal3b(const rtx *) {
  return !abicalls() && long_calls() && long64();
}
bool cond_call_internal4a(const rtx *) {
  return abicalls() && long_calls() && !long64();
}
bool cond_call_internal4b(const rtx *) {
  return abicalls() && long_calls() && long64();
}

// The moves.
bool cond_movdi_internal(const rtx *op) {
  // The width of the general registers picks between the two DImode moves; the operand rule is the
  // same for both.
  return !gp64() && move_ok(op, DImode, true);
}
bool cond_movdi_internal2(const rtx *op) {
  return gp64() && move_ok(op, DImode, true);
}
bool cond_movsi_internal1(const rtx *op) {
  // mask_debug_h picks between the two forms of the SImode, HImode and QImode moves. They pass
  // false for any_zero, as an integer zero is already covered by the CONST_INT test.
  return flag(mask_debug_h) && move_ok(op, SImode, false);
}
bool cond_movsi_internal2(const rtx *op) {
  return !flag(mask_debug_h) && move_ok(op, SImode, false);
}
bool cond_movhi_internal1(const rtx *op) {
  return flag(mask_debug_h) && move_ok(op, HImode, false);
}
bool cond_movhi_internal2(const rtx *op) {
  return !flag(mask_debug_h) && move_ok(op, HImode, false);
}
bool cond_movqi_internal1(const rtx *op) {
  return flag(mask_debug_h) && move_ok(op, QImode, false);
}
bool cond_movqi_internal2(const rtx *op) {
  return !flag(mask_debug_h) && move_ok(op, QImode, false);
}
bool cond_movsf_internal1(const rtx *op) {
  return hard_float() && move_ok(op, SFmode, true);
}
bool cond_movsf_internal2(const rtx *op) {
  return !hard_float() && move_ok(op, SFmode, true);
}
bool cond_movdf_internal1(const rtx *op) {
  // Left out is the mix of 64-bit floating registers with 32-bit general registers, which
  // cond_movdf_internal1a takes up.
  return double_float() && (!flag(mask_fp64) || gp64()) && move_ok(op, DFmode, true);
}
bool cond_movdf_internal1a(const rtx *op) {
  bool zero = const_int_value_p(op[1], 0) || op[1] == const_tiny_rtx[0][DFmode];
  return (double_float() && flag(mask_fp64) && !gp64() &&
          (register_operand(op[0], DFmode) || register_operand(op[1], DFmode))) ||
         (get_code(op[0]) == MEM && zero);
}
bool cond_movdf_internal2(const rtx *op) {
  // Covers soft float and single float alike, since double_float is false for both.
  return !double_float() && move_ok(op, DFmode, true);
}

// ---- Split rules.

// The double-word additions and subtractions, one rule for each word order.
bool split_le_add_regs_ok(const rtx *op) {
  // The two halves of a doubleword swap places with the byte order, so the rules come in pairs and
  // at most one of a pair can hold.
  return !big_endian() && split_add(op);
}
bool split_be_add_regs_ok(const rtx *op) {
  return big_endian() && split_add(op);
}
bool split_le_positive_const_ok(const rtx *op) {
  return !big_endian() && split_add_const(op);
}
bool split_be_positive_const_ok(const rtx *op) {
  return big_endian() && split_add_const(op);
}
bool split_le_sub_regs_ok(const rtx *op) {
  return !big_endian() && split_sub(op);
}
bool split_be_sub_regs_ok(const rtx *op) {
  return big_endian() && split_sub(op);
}
// The double-word shifts by a constant count, by word order and count.
bool split_le_shift_ge_32_ok(const rtx *op) {
  // These accept any hard register, unlike the additions. The count decides between this pair and
  // the next; a count of 0 is split by none of the four.
  return !big_endian() && split_shift_ge_32(op);
}
bool split_be_shift_ge_32_ok(const rtx *op) {
  return big_endian() && split_shift_ge_32(op);
}
bool split_le_shift_lt_32_ok(const rtx *op) {
  return !big_endian() && split_shift_lt_32(op);
}
bool split_be_shift_lt_32_ok(const rtx *op) {
  return big_endian() && split_shift_lt_32(op);
}
// The word operations: every register of the shape a general register.
bool split_two_gpregs_ok(const rtx *op) {
  return split_narrow() && gpreg(op[0]) && gpreg(op[1]);
}
bool split_three_gpregs_ok(const rtx *op) {
  return split_narrow() && gpreg(op[0]) && gpreg(op[1]) && gpreg(op[2]);
}
bool split_no_debug_d(const rtx *) {
  // Needs no reload and looks at no operand; mask_debug_d alone turns it off.
  return !flag(mask_debug_d);
}
bool split_block_move_ok(const rtx *op) {
  // Open to 32-bit and 64-bit targets alike, but only after reload and for a constant op[2] above
  // zero.
  return reload_completed && !flag(mask_debug_d) && intval(op[2]) > 0;
}
// The set-on-condition pairs; equality against zero has one instruction.
bool split_cmp_si_nonzero_ok(const rtx *op) {
  // A register as op[2] passes, because only a literal zero is excluded.
  return split_compare(false) && !const_int_value_p(op[2], 0);
}
bool split_cmp_di_nonzero_ok(const rtx *op) {
  return split_compare(true) && !const_int_value_p(op[2], 0);
}
bool split_cmp_si_ok(const rtx *) {
  // Has no test for zero, so a comparison with a literal zero is split here too.
  return split_compare(false);
}
bool split_cmp_di_ok(const rtx *) {
  return split_compare(true);
}
