// Conversions between integer and floating values: the target's patterns
// over the given and wider modes, unsigned conversions built from signed
// ones with a comparison and a correction, and the support routines.

#include <cstdlib>

#include "base/flags.h"
#include "expr/expr.h"
#include "expr/optabs-internal.h"
#include "insn-emit.h"
#include "internal-error.h"
#include "output/varasm.h"
#include "real/real.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "tree/tree.h"

using namespace optabs_detail;

namespace {

// The routines of the integer modes SImode, DImode, TImode (rows) and the
// floating modes SFmode, DFmode, XFmode, TFmode (columns).
int integer_index(machine_mode m) {
  // Modes outside the three, HImode for one, give -1. The order must match the rows of both
  // routine tables below, since the result is used directly as a subscript.
  return m == SImode ? 0 : m == DImode ? 1 : m == TImode ? 2 : -1;
}
int float_index(machine_mode m) {
  return m == SFmode ? 0 : m == DFmode ? 1 : m == XFmode ? 2 : m == TFmode ? 3 : -1;
}

// The table holds addresses of the globals, so the symbol is read at the time of the call, after
// init_optabs has filled it. DImode to DFmode picks row 1, column 1: floatdidf_libfunc.
rtx float_routine(machine_mode fmode, machine_mode imode) {
  rtx *const table[3][4] = {
      {&floatsisf_libfunc, &floatsidf_libfunc, &floatsixf_libfunc, &floatsitf_libfunc},
      {&floatdisf_libfunc, &floatdidf_libfunc, &floatdixf_libfunc, &floatditf_libfunc},
      {&floattisf_libfunc, &floattidf_libfunc, &floattixf_libfunc, &floattitf_libfunc},
  };
  int i = integer_index(imode), f = float_index(fmode);
  // An integer narrower than SImode has no row, so expand_float widens its operand before asking.
  if (i < 0 || f < 0)
    internal_error("float_routine: unexpected i < 0 or f < 0");
  return *table[i][f];
}

// The integer mode comes first here but second in float_routine. Both arguments have the same
// type, so the compiler won't notice a swap; it ends in the internal error below.
rtx fix_routine(machine_mode imode, machine_mode fmode, int unsignedp) {
  rtx *const signed_table[3][4] = {
      {&fixsfsi_libfunc, &fixdfsi_libfunc, &fixxfsi_libfunc, &fixtfsi_libfunc},
      {&fixsfdi_libfunc, &fixdfdi_libfunc, &fixxfdi_libfunc, &fixtfdi_libfunc},
      {&fixsfti_libfunc, &fixdfti_libfunc, &fixxfti_libfunc, &fixtfti_libfunc},
  };
  rtx *const unsigned_table[3][4] = {
      {&fixunssfsi_libfunc, &fixunsdfsi_libfunc, &fixunsxfsi_libfunc, &fixunstfsi_libfunc},
      {&fixunssfdi_libfunc, &fixunsdfdi_libfunc, &fixunsxfdi_libfunc, &fixunstfdi_libfunc},
      {&fixunssfti_libfunc, &fixunsdfti_libfunc, &fixunsxfti_libfunc, &fixunstfti_libfunc},
  };
  int i = integer_index(imode), f = float_index(fmode);
  if (i < 0 || f < 0)
    internal_error("fix_routine: unexpected i < 0 or f < 0");
  return unsignedp ? *unsigned_table[i][f] : *signed_table[i][f];
}

// Tells whether x can hold an intermediate result that is written, corrected and read back across
// branches. Memory, hard registers and registers of another mode fail the test, and the caller
// takes a new register.
bool pseudo_of_mode_p(rtx x, machine_mode mode) {
  return get_code(x) == REG && reg_number(x) >= first_pseudo_register && get_mode(x) == mode;
}

} // namespace

// The fresh register leaves x unchanged. expand_fix calls this when can_fix_p reports that the
// pattern needs an operand already truncated.
rtx ftruncify(rtx x) {
  machine_mode mode = get_mode(x);
  return expand_unop(mode, ftrunc_optab, x, gen_reg_rtx(mode), 0);
}

// Tries a direct pattern first, then corrects a signed conversion for an unsigned operand, and
// calls a support routine for a signed one. The correcting paths call this function again with
// unsignedp 0. The operand must carry a mode, because its width decides the correction.
void expand_float(rtx to, rtx from, int unsignedp) {
  rtx target = to;
  if (get_mode(from) == VOIDmode)
    internal_error("expand_float: unexpected get_mode(from) == VOIDmode");

  // A pattern over the given or wider modes; an integer mode wider than
  // the operand's may convert it as signed.
  for (machine_mode imode = get_mode(from); imode != VOIDmode; imode = mode_wider_mode[imode]) {
    // With the integer mode held, the floating modes are tried from narrow to wide; the integer is
    // widened only when none of them has a pattern.
    for (machine_mode fmode = get_mode(to); fmode != VOIDmode; fmode = mode_wider_mode[fmode]) {
      int doing_unsigned = unsignedp;
      int icode = can_float_p(fmode, imode, unsignedp);
      // Zero-extended to DImode, an unsigned SImode value lies between 0 and 2^32-1 and never
      // reads as negative, so the signed pattern gives the right answer.
      if (icode == CODE_FOR_nothing && imode != get_mode(from) && unsignedp) {
        icode = can_float_p(fmode, imode, 0);
        doing_unsigned = 0;
      }
      if (icode == CODE_FOR_nothing)
        continue;
      to = protect_from_queue(to, 1);
      from = protect_from_queue(from, 0);
      // Extension still follows unsignedp even when the pattern is signed: sign-extending here
      // would turn 0xFFFFFFFF into -1.
      if (imode != get_mode(from))
        from = convert_to_mode(imode, from, unsignedp);
      if (fmode != get_mode(to))
        target = gen_reg_rtx(fmode);
      emit_unop_insn(icode, target, from, doing_unsigned ? UNSIGNED_FLOAT : FLOAT);
      if (target != to)
        convert_move(to, target, 0);
      return;
    }
  }

  if (unsignedp) {
    rtx label = gen_label_rtx();
    // Queued side effects go out before the first jump; left pending, they could land on just one
    // of the two paths.
    emit_queue();
    to = protect_from_queue(to, 1);
    from = protect_from_queue(from, 0);
    if (flag_force_mem)
      from = force_not_mem(from);
    machine_mode from_mode = get_mode(from);

    // A floating mode wider than the operand with a signed pattern avoids
    // rounding twice.
    machine_mode fmode;
    // For SImode to SFmode, DFmode qualifies: its 53-bit significand holds the signed value and
    // the sum with 2^32 exactly, so the only rounding is the final narrowing.
    for (fmode = get_mode(to); fmode != VOIDmode; fmode = mode_wider_mode[fmode])
      if (mode_size[from_mode] < mode_size[fmode] &&
          can_float_p(fmode, from_mode, 0) != CODE_FOR_nothing)
        break;

    if (fmode == VOIDmode) {
      fmode = get_mode(to);
      // With DFmode's 53 bits, 54 < 64 sends a DImode operand through the halving, while an SImode
      // operand goes on to the simple correction.
      if (significand_size(fmode) + 1 < get_mode_bitsize(from_mode)) {
        // Halve a value that reads as negative, keeping its low bit, convert
        // it and double the result.
        rtx neglabel = gen_label_rtx();
        if (!pseudo_of_mode_p(target, fmode))
          target = gen_reg_rtx(fmode);
        // Pending stack adjustments are made before the branch and before the label, so the stack
        // depth agrees on both paths where they meet.
        do_pending_stack_adjust();
        emit_cmp_insn(from, const0_rtx, GE, nullptr, from_mode, 0, 0);
        emit_jump_insn(gen_blt(neglabel));
        expand_float(target, from, 0);
        emit_jump_insn(gen_jump(label));
        emit_barrier();
        emit_label(neglabel);
        // The low bit keeps the rounding right. Take 2^63+1025 to DFmode: half is 2^62+512, a tie
        // that would round down to 2^62. With the bit kept it is 2^62+513, which rounds to
        // 2^62+1024 and doubles to 2^63+2048, the nearest value.
        rtx temp = expand_binop(from_mode, and_optab, from, const1_rtx, nullptr, 1,
                                method_widen_or_libcall);
        // The final 1 asks for an unsigned shift, so a zero enters at the top and the half can be
        // converted as signed.
        rtx temp1 = expand_shift(arshift_expr, from_mode, from, integer_one_node, nullptr, 1);
        temp = expand_binop(from_mode, ior_optab, temp, temp1, temp, 1, method_widen_or_libcall);
        expand_float(target, temp, 0);
        // Adding the value to itself only raises the exponent, so doubling brings no second
        // rounding.
        temp = expand_binop(fmode, add_optab, target, target, target, 0, method_widen_or_libcall);
        if (temp != target)
          emit_move_insn(target, temp);
        do_pending_stack_adjust();
        emit_label(label);
        goto done;
      }
    }

    // Convert as signed, then add 2^width when the operand read as
    // negative.
    if (!pseudo_of_mode_p(to, fmode))
      target = gen_reg_rtx(fmode);
    expand_float(target, from, 0);
    do_pending_stack_adjust();
    emit_cmp_insn(from, const0_rtx, GE, nullptr, from_mode, 0, 0);
    emit_jump_insn(gen_bge(label));
    {
      // For a 32-bit operand, 0xFFFFFFFE converts as -2, and -2 + 2^32 gives 4294967294. The
      // branch above skips this when the operand is not negative.
      real_value offset = ereal_ldexp(dconst1, get_mode_bitsize(from_mode));
      rtx temp = expand_binop(fmode, add_optab, target, immed_real_const_1(offset, fmode), target,
                              0, method_widen_or_libcall);
      if (temp != target)
        emit_move_insn(target, temp);
    }
    do_pending_stack_adjust();
    emit_label(label);
    goto done;
  }

  // The support routine.
  {
    to = protect_from_queue(to, 1);
    from = protect_from_queue(from, 0);
    // Unsigned operands have left by the paths above, so sign extension is correct here.
    if (mode_size[get_mode(from)] < mode_size[SImode])
      from = convert_to_mode(SImode, from, 0);
    if (flag_force_mem)
      from = force_not_mem(from);
    rtx libfcn = float_routine(get_mode(to), get_mode(from));
    start_sequence();
    rtx value = emit_library_call_value(libfcn, nullptr, 1, get_mode(to), 1, from, get_mode(from));
    rtx insns = get_insns();
    end_sequence();
    emit_libcall_block(insns, target, value, gen_rtx(FLOAT, get_mode(to), from));
  }

done:
  // A result computed in a wider floating mode is narrowed here; one in the mode of to is just
  // moved.
  if (target != to) {
    if (get_mode(target) == get_mode(to))
      emit_move_insn(to, target);
    else
      convert_move(to, target, 0);
  }
}

// Tries a direct pattern, then for unsigned results of up to 32 bits a signed pattern with a
// correction, then SImode for narrow results, and last the support routine. Recursive calls do the
// conversion inside the second and third.
void expand_fix(rtx to, rtx from, int unsignedp) {
  rtx target = to;
  int must_trunc = 0;

  for (machine_mode imode = get_mode(to); imode != VOIDmode; imode = mode_wider_mode[imode]) {
    for (machine_mode fmode = get_mode(from); fmode != VOIDmode; fmode = mode_wider_mode[fmode]) {
      int doing_unsigned = unsignedp;
      int icode = can_fix_p(imode, fmode, unsignedp, &must_trunc);
      // An unsigned HImode result of 65535 fits a signed SImode conversion, and its low half is
      // the answer.
      if (icode == CODE_FOR_nothing && imode != get_mode(to) && unsignedp) {
        icode = can_fix_p(imode, fmode, 0, &must_trunc);
        doing_unsigned = 0;
      }
      if (icode == CODE_FOR_nothing)
        continue;
      to = protect_from_queue(to, 1);
      from = protect_from_queue(from, 0);
      if (fmode != get_mode(from))
        from = convert_to_mode(fmode, from, 0);
      // Truncation comes after widening because the pattern reads its operand in fmode.
      if (must_trunc)
        from = ftruncify(from);
      if (imode != get_mode(to))
        target = gen_reg_rtx(imode);
      emit_unop_insn(icode, target, from, doing_unsigned ? UNSIGNED_FIX : FIX);
      if (target != to)
        convert_move(to, target, unsignedp);
      return;
    }
  }

  // Unsigned through a signed pattern of a wider floating mode: values at
  // or above 2^(n-1) are brought down by it first and the top bit put back.
  machine_mode to_mode = get_mode(to);
  // The top bit is built below by shifting a 32-bit unsigned 1, which bounds the width this path
  // can take.
  if (unsignedp && get_mode_bitsize(to_mode) <= 32) {
    for (machine_mode fmode = get_mode(from); fmode != VOIDmode; fmode = mode_wider_mode[fmode]) {
      if (!(mode_size[fmode] > mode_size[to_mode] &&
            can_fix_p(to_mode, fmode, 0, &must_trunc) != CODE_FOR_nothing))
        continue;
      int bitsize = get_mode_bitsize(to_mode);
      // For SImode the limit is 2^31. 3000000000 is above it, so 852516352 is converted and the
      // exclusive or with 0x80000000 restores 3000000000.
      rtx limit = immed_real_const_1(ereal_ldexp(dconst1, bitsize - 1), fmode);
      rtx lab1 = gen_label_rtx();
      rtx lab2 = gen_label_rtx();
      emit_queue();
      to = protect_from_queue(to, 1);
      from = protect_from_queue(from, 0);
      if (flag_force_mem)
        from = force_not_mem(from);
      if (fmode != get_mode(from))
        from = convert_to_mode(fmode, from, 0);
      do_pending_stack_adjust();
      emit_cmp_insn(from, limit, GE, nullptr, get_mode(from), 0, 0);
      emit_jump_insn(gen_bge(lab1));
      // The recursive call finds the signed pattern just tested at its first step, so it doesn't
      // come back to this path.
      expand_fix(to, from, 0);
      emit_jump_insn(gen_jump(lab2));
      emit_barrier();
      emit_label(lab1);
      rtx diff =
          expand_binop(get_mode(from), sub_optab, from, limit, nullptr, 0, method_widen_or_libcall);
      expand_fix(to, diff, 0);
      rtx top_bit = gen_const_int(static_cast<host_wide_int>(1u << (bitsize - 1)));
      rtx flipped = expand_binop(to_mode, xor_optab, to, top_bit, to, 1, method_widen_or_libcall);
      if (flipped != to)
        emit_move_insn(to, flipped);
      emit_label(lab2);
      // The move changes nothing; it provides an insn after the join to carry a note giving the
      // value of both paths as a single UNSIGNED_FIX.
      rtx insn = emit_move_insn(to, to);
      add_note(insn, REG_EQUAL, gen_rtx(UNSIGNED_FIX, to_mode, copy_rtx(from)));
      return;
    }
  }

  // The routine tables start at SImode. The recursive call works in that mode, where this test
  // fails, so it goes no deeper.
  if (mode_size[to_mode] < mode_size[SImode]) {
    target = gen_reg_rtx(SImode);
    expand_fix(target, from, unsignedp);
  } else {
    to = protect_from_queue(to, 1);
    from = protect_from_queue(from, 0);
    if (flag_force_mem)
      from = force_not_mem(from);
    rtx libfcn = fix_routine(get_mode(to), get_mode(from), unsignedp);
    start_sequence();
    rtx value = emit_library_call_value(libfcn, nullptr, 1, get_mode(to), 1, from, get_mode(from));
    rtx insns = get_insns();
    end_sequence();
    emit_libcall_block(insns, target, value,
                       gen_rtx(unsignedp ? UNSIGNED_FIX : FIX, get_mode(to), from));
  }

  if (get_mode(to) == get_mode(target))
    emit_move_insn(to, target);
  else
    convert_move(to, target, 0);
}
