// Unary operation synthesis, absolute values and the emission of a known
// one-operand pattern.

#include <cstdlib>

#include "base/flags.h"
#include "expr/expr.h"
#include "expr/optabs-internal.h"
#include "internal-error.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/recog.h"
#include "target/target-facts.h"
#include "tree/fold-const.h"
#include "tree/stor-layout.h"

using namespace optabs_detail;

namespace {

// Expands a one-operand operation into insns by trying ever less direct methods until one
// succeeds. expand_unop is the centre: the absolute value functions call it, and it calls itself
// on wider modes, words and complex parts. A failed attempt is undone by deleting the insns
// emitted since a saved point, so that point must be taken before the attempt starts. Results come
// back as an rtx that may differ from the suggested target, and the caller must move it if it
// needs it there. emit_unop_insn instead starts from a pattern already chosen and delivers into
// its target.
bool widenable_class_p(machine_mode_class c) {
  return c == int_class || c == float_class || c == complex_float_class;
}

// Takes the size of one part in bits and looks up the mode of that size: a complex float of two
// 4-byte parts gives 32 bits and so SFmode. BLKmode means that no such mode exists.
machine_mode complex_part_mode(machine_mode mode) {
  machine_mode submode =
      mode_for_size(static_cast<unsigned>(get_mode_unit_size(mode) * 8),
                    mode_class[mode] == complex_int_class ? int_class : float_class, 0);
  if (submode == BLKmode)
    internal_error("complex_part_mode: submode is BLKmode");
  return submode;
}

// The operation in a wider mode; the result back in mode.
rtx unop_in_wider_mode(machine_mode mode, machine_mode wider, optab unoptab, rtx op0, rtx *target,
                       int unsignedp) {
  machine_mode_class mclass = mode_class[mode];
  // The low bits of a negation or complement depend only on the low bits of the operand, so the
  // upper ones may be left undefined. Other operations need a true extension.
  bool no_extend = (unoptab == neg_optab || unoptab == one_cmpl_optab) && mclass == int_class;
  rtx xop0 = widen_operand(op0, wider, mode, unsignedp, no_extend);
  rtx temp = expand_unop(wider, unoptab, xop0, nullptr, unsignedp);
  if (!temp)
    return nullptr;
  // A floating result has to be converted back to the narrow format, whereas an integer result is
  // simply the low part of the wide one.
  if (mclass != int_class) {
    if (!*target)
      *target = gen_reg_rtx(mode);
    convert_move(*target, temp, 0);
    return *target;
  }
  return gen_lowpart(mode, temp);
}

} // namespace

// The order runs from cheap to costly: a pattern in the mode, a pattern in a wider mode, words or
// complex parts, a support routine, a wider routine, and for negation a subtraction from zero.
// Returns null when none applies.
rtx expand_unop(machine_mode mode, optab unoptab, rtx op0, rtx target, int unsignedp) {
  machine_mode_class mclass = mode_class[mode];
  rtx_code code = static_cast<rtx_code>(unoptab->operation);

  op0 = protect_from_queue(op0, 0);
  if (flag_force_mem)
    op0 = force_not_mem(op0);
  if (target)
    target = protect_from_queue(target, 1);
  rtx last = get_last_insn();

  if (has_pattern(unoptab, mode)) {
    int icode = pattern_of(unoptab, mode);
    machine_mode mode0 = insn_operand_mode[icode][1];
    rtx xop0 = op0;
    rtx temp = target ? target : gen_reg_rtx(mode);
    // Constants without a mode skip the conversion and are left to the predicate test, which
    // copies them to a register if the pattern refuses them.
    if (get_mode(xop0) != VOIDmode && get_mode(xop0) != mode0)
      xop0 = convert_to_mode(mode0, xop0, unsignedp);
    if (!operand_accepts(icode, 1, xop0, mode0))
      xop0 = copy_to_mode_reg(mode0, xop0);
    if (!operand_accepts(icode, 0, temp, mode))
      temp = gen_reg_rtx(mode);
    rtx pat = insn_gen_function[icode](temp, xop0);
    if (pat) {
      // When the note can't be attached with this target, the insns are dropped and the expansion
      // starts over without one, which gives it a fresh register.
      if (get_code(pat) == SEQUENCE && !add_equal_note(pat, temp, code, xop0, nullptr)) {
        delete_insns_since(last);
        return expand_unop(mode, unoptab, op0, nullptr, unsignedp);
      }
      emit_insn(pat);
      return temp;
    }
    delete_insns_since(last);
  }

  if (widenable_class_p(mclass)) {
    // This first pass accepts patterns only, so inline code in a wider mode wins over a library
    // call in the mode itself.
    for (machine_mode wider = mode_wider_mode[mode]; wider != VOIDmode;
         wider = mode_wider_mode[wider]) {
      if (!has_pattern(unoptab, wider))
        continue;
      rtx temp = unop_in_wider_mode(mode, wider, unoptab, op0, &target, unsignedp);
      if (temp)
        return temp;
      delete_insns_since(last);
    }
  }

  // One's complement word by word.
  if (unoptab == one_cmpl_optab && mclass == int_class && mode_size[mode] > units_per_word() &&
      has_pattern(unoptab, word_mode)) {
    // The words are written one at a time while later words of op0 are still to be read, so the
    // result needs a register of its own.
    if (!target || target == op0)
      target = gen_reg_rtx(mode);
    start_sequence();
    // A DImode value on a machine with 32-bit words takes two rounds.
    int nwords = get_mode_bitsize(mode) / bits_per_word();
    for (int i = 0; i < nwords; i++) {
      rtx target_piece = operand_subword(target, i, 1, mode);
      rtx x = expand_unop(word_mode, unoptab, operand_subword_force(op0, i, mode), target_piece,
                          unsignedp);
      if (target_piece != x)
        emit_move_insn(target_piece, x);
    }
    rtx insns = get_insns();
    end_sequence();
    // The block ties the word operations together and carries the whole operation as one
    // expression for later passes.
    emit_no_conflict_block(insns, target, op0, nullptr, gen_rtx(code, mode, copy_rtx(op0)));
    return target;
  }

  // Negation of a complex value, part by part.
  if (unoptab == neg_optab && (mclass == complex_int_class || mclass == complex_float_class)) {
    machine_mode submode = complex_part_mode(mode);
    if (!target)
      target = gen_reg_rtx(mode);
    // Negating a+bi means negating both parts independently, so two operations in the part mode
    // suffice.
    start_sequence();
    rtx target_piece = gen_imagpart(submode, target);
    rtx x = expand_unop(submode, unoptab, gen_imagpart(submode, op0), target_piece, unsignedp);
    if (target_piece != x)
      emit_move_insn(target_piece, x);
    target_piece = gen_realpart(submode, target);
    x = expand_unop(submode, unoptab, gen_realpart(submode, op0), target_piece, unsignedp);
    if (target_piece != x)
      emit_move_insn(target_piece, x);
    rtx seq = get_insns();
    end_sequence();
    emit_no_conflict_block(seq, target, op0, nullptr, gen_rtx(code, mode, copy_rtx(op0)));
    return target;
  }

  // The routine of the mode.
  if (routine_of(unoptab, mode)) {
    start_sequence();
    rtx value = emit_library_call_value(routine_of(unoptab, mode), nullptr, 1, mode, 1, op0, mode);
    rtx insns = get_insns();
    end_sequence();
    // The call's result goes to a fresh register even when a target was given, one reason callers
    // compare the returned rtx with their target.
    rtx result = gen_reg_rtx(mode);
    emit_libcall_block(insns, result, value, gen_rtx(code, mode, op0));
    return result;
  }

  // Wider modes with a pattern or a routine.
  if (widenable_class_p(mclass)) {
    // The second pass also accepts modes that have just a routine; the recursive call inside
    // unop_in_wider_mode then makes the library call.
    for (machine_mode wider = mode_wider_mode[mode]; wider != VOIDmode;
         wider = mode_wider_mode[wider]) {
      if (!has_pattern(unoptab, wider) && !routine_of(unoptab, wider))
        continue;
      rtx temp = unop_in_wider_mode(mode, wider, unoptab, op0, &target, unsignedp);
      if (temp)
        return temp;
      delete_insns_since(last);
    }
  }

  // Negation as a subtraction from zero.
  if (unoptab == neg_optab)
    return expand_binop(mode, sub_optab, const_tiny_rtx[0][mode], op0, target, unsignedp,
                        method_widen_or_libcall);
  return nullptr;
}

// Tries expand_unop first, then arithmetic without branches for integers where branches are
// expensive, and finally a copy that is negated if it is below zero. The last way needs no
// absolute value pattern.
rtx expand_abs(machine_mode mode, rtx op0, rtx target, int, int safe) {
  rtx temp = expand_unop(mode, abs_optab, op0, target, 0);
  if (temp)
    return temp;

  // Without branches: (x ^ s) - s, s the sign spread over the word.
  if (mode_class[mode] == int_class && branches_expensive()) {
    // For -5 the spread sign is -1: -5 ^ -1 is 4, and 4 - (-1) is 5. For a value that isn't
    // negative the sign is 0 and both steps leave it alone. The most negative value wraps to
    // itself.
    rtx extended =
        expand_shift(arshift_expr, mode, op0,
                     size_int(static_cast<uint32_t>(get_mode_bitsize(mode) - 1)), nullptr, 0);
    temp = expand_binop(mode, xor_optab, extended, op0, target, 0, method_widen_or_libcall);
    if (temp)
      temp = expand_binop(mode, sub_optab, temp, extended, target, 0, method_widen_or_libcall);
    if (temp)
      return temp;
  }

  rtx op1 = gen_label_rtx();
  // The target is written, compared and perhaps negated in place, so a volatile memory location or
  // a hard register is replaced by a new pseudo register.
  if (!target || !safe || get_mode(target) != mode ||
      (get_code(target) == MEM && mem_volatile(target)) ||
      (get_code(target) == REG && reg_number(target) < first_pseudo_register))
    target = gen_reg_rtx(mode);
  emit_move_insn(target, op0);
  // Holds back deferred stack pops while the code branches. Both ways out below must lower the
  // count again.
  inhibit_defer_pop += 1;

  if (mode_class[mode] == int_class && !can_compare_p(mode)) {
    // A mode too wide for one compare is tested by parts, jumping when the value is greater than
    // zero. Zero falls through to the negation, which doesn't change it.
    do_jump_by_parts_greater_rtx(mode, 0, target, const0_rtx, nullptr, op1);
  } else {
    rtx cmp = compare_from_rtx(target, const_tiny_rtx[0][mode], GE, 0, mode, nullptr, 0);
    // A comparison known to be true at compile time needs no negation. One known to be false emits
    // no jump, so the negation below runs unconditionally.
    if (cmp == const1_rtx || cmp == const_true_rtx) {
      inhibit_defer_pop -= 1;
      return target;
    }
    if (cmp != const0_rtx) {
      // The branch is chosen from the code of the returned comparison rather than assumed to be
      // GE.
      bcc_gen_fn gen = bcc_gen_fctn[get_code(cmp)];
      if (!gen)
        internal_error("expand_abs: gen is null");
      emit_jump_insn(gen(op1));
    }
  }

  op0 = expand_unop(mode, neg_optab, target, target, 0);
  if (op0 != target)
    emit_move_insn(target, op0);
  emit_label(op1);
  inhibit_defer_pop -= 1;
  return target;
}

// The operand is complex but the result has the mode of one part. Follows the order of
// expand_unop, with the square root formula tried between the wider patterns and the routine.
rtx expand_complex_abs(machine_mode mode, rtx op0, rtx target, int unsignedp) {
  machine_mode_class mclass = mode_class[mode];
  machine_mode submode = complex_part_mode(mode);
  // Two points are saved: this one precedes the loading of op0, the later one follows it. Failed
  // attempts go back to the later point and keep the loaded operand; total failure goes back to
  // this one.
  rtx entry_last = get_last_insn();

  op0 = protect_from_queue(op0, 0);
  if (flag_force_mem)
    op0 = force_not_mem(op0);
  rtx last = get_last_insn();
  if (target)
    target = protect_from_queue(target, 1);

  if (has_pattern(abs_optab, mode)) {
    int icode = pattern_of(abs_optab, mode);
    machine_mode mode0 = insn_operand_mode[icode][1];
    rtx xop0 = op0;
    rtx temp = target ? target : gen_reg_rtx(submode);
    if (get_mode(xop0) != VOIDmode && get_mode(xop0) != mode0)
      xop0 = convert_to_mode(mode0, xop0, unsignedp);
    if (!operand_accepts(icode, 1, xop0, mode0))
      xop0 = copy_to_mode_reg(mode0, xop0);
    if (!operand_accepts(icode, 0, temp, submode))
      temp = gen_reg_rtx(submode);
    rtx pat = insn_gen_function[icode](temp, xop0);
    if (pat) {
      if (get_code(pat) == SEQUENCE && !add_equal_note(pat, temp, ABS, xop0, nullptr)) {
        delete_insns_since(last);
        return expand_complex_abs(mode, op0, nullptr, unsignedp);
      }
      emit_insn(pat);
      return temp;
    }
    delete_insns_since(last);
  }

  // Shared by both wider searches. A complex integer result is cut to its low part, a floating one
  // is converted into the target.
  auto in_wider = [&](machine_mode wider) -> rtx {
    rtx xop0 = convert_modes(wider, mode, op0, unsignedp);
    rtx temp = expand_complex_abs(wider, xop0, nullptr, unsignedp);
    if (!temp)
      return nullptr;
    if (mclass == complex_int_class)
      return gen_lowpart(submode, temp);
    if (!target)
      target = gen_reg_rtx(submode);
    convert_move(target, temp, 0);
    return target;
  };

  for (machine_mode wider = mode_wider_mode[mode]; wider != VOIDmode;
       wider = mode_wider_mode[wider]) {
    if (!has_pattern(abs_optab, wider))
      continue;
    rtx temp = in_wider(wider);
    if (temp)
      return temp;
    delete_insns_since(last);
  }

  // sqrt (r*r + i*i).
  if (has_pattern(sqrt_optab, submode)) {
    // Parts 3 and 4 give 9 + 16 = 25, whose root is 5.
    rtx real = gen_realpart(submode, op0);
    rtx imag = gen_imagpart(submode, op0);
    rtx temp = expand_binop(submode, add_optab, expand_mult(submode, real, real, nullptr, 0),
                            expand_mult(submode, imag, imag, nullptr, 0), nullptr, 0,
                            method_widen_or_libcall);
    if (temp)
      temp = expand_unop(submode, sqrt_optab, temp, target, 0);
    if (temp)
      return temp;
    delete_insns_since(last);
    target = nullptr;
  }

  // The routine takes the full complex value and returns one part: for DCmode, which init_optabs
  // binds to cabs, the result is DFmode.
  if (routine_of(abs_optab, mode)) {
    start_sequence();
    rtx value =
        emit_library_call_value(routine_of(abs_optab, mode), nullptr, 1, submode, 1, op0, mode);
    rtx insns = get_insns();
    end_sequence();
    rtx result = gen_reg_rtx(submode);
    emit_libcall_block(insns, result, value, gen_rtx(ABS, mode, op0));
    return result;
  }

  for (machine_mode wider = mode_wider_mode[mode]; wider != VOIDmode;
       wider = mode_wider_mode[wider]) {
    if (!has_pattern(abs_optab, wider) && !routine_of(abs_optab, wider))
      continue;
    rtx temp = in_wider(wider);
    if (temp)
      return temp;
    delete_insns_since(last);
  }
  delete_insns_since(entry_last);
  return nullptr;
}

// icode must name a real pattern, since it indexes the operand and generator tables unchecked. A
// nonzero code describes the operation for the note on a sequence; 0 asks for none.
void emit_unop_insn(int icode, rtx target, rtx op0, int code) {
  machine_mode mode0 = insn_operand_mode[icode][1];
  target = protect_from_queue(target, 1);
  op0 = protect_from_queue(op0, 0);
  if (flag_force_mem)
    op0 = force_not_mem(op0);
  if (!operand_accepts(icode, 1, op0, mode0))
    op0 = copy_to_mode_reg(mode0, op0);
  rtx temp = target;
  // With flag_force_mem set, a memory target is filled through a register even if the pattern
  // would accept it directly.
  if (!operand_accepts(icode, 0, temp, get_mode(temp)) || (flag_force_mem && get_code(temp) == MEM))
    temp = gen_reg_rtx(get_mode(temp));
  rtx pat = insn_gen_function[icode](temp, op0);
  if (!pat)
    internal_error("emit_unop_insn: the callers name patterns that always expand");
  if (get_code(pat) == SEQUENCE && code != 0)
    add_equal_note(pat, temp, static_cast<rtx_code>(code), op0, nullptr);
  emit_insn(pat);
  if (temp != target)
    emit_move_insn(target, temp);
}
