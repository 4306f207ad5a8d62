// Binary operation synthesis: the pattern of the mode, widening
// multiplication, patterns of wider modes, open-coded multiword and complex
// sequences, and support-library routines, as far as the caller's method
// allows; with the signed/unsigned and two-result variants.

#include <cstdlib>
#include <utility>

#include "base/flags.h"
#include "expand/function.h"
#include "expr/expr.h"
#include "expr/optabs-internal.h"
#include "internal-error.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "target/recog.h"
#include "target/target-facts.h"
#include "tree/stor-layout.h"
#include "tree/tree.h"

using namespace optabs_detail;

namespace optabs_detail {

// Widens one operand and returns its rtx in the wider mode. With no_extend nonzero the bits above
// oldmode may hold anything, which is acceptable only when the caller drops those bits from the
// result. Constants, which have VOIDmode, and a SUBREG with s_flag set still go through the full
// conversion.
rtx widen_operand(rtx op, machine_mode mode, machine_mode oldmode, int unsignedp, int no_extend) {
  if (!no_extend || get_mode(op) == VOIDmode || (get_code(op) == SUBREG && op->s_flag))
    return convert_modes(mode, oldmode, op, unsignedp);
  // Within a word, a SUBREG of the wider mode over the narrow register is enough and costs no
  // insn. The operand has to be in a register first, hence force_reg.
  if (mode_size[mode] <= units_per_word())
    return gen_rtx(SUBREG, mode, force_reg(get_mode(op), op), 0);
  // A mode wider than a word needs a register of its own. The CLOBBER marks the whole register as
  // set before the move fills just its low part; without it the untouched words would look as if
  // they carried a value from earlier code.
  rtx result = gen_reg_rtx(mode);
  emit_insn(gen_rtx(CLOBBER, mode, result));
  emit_move_insn(gen_lowpart(get_mode(op), result), op);
  return result;
}

// Attaches to the last insn of a SEQUENCE a REG_EQUAL note giving the whole operation. A return of
// 0 means the note would be false and the caller must generate the pattern again with another
// target; 1 means the sequence may be used, with or without a note.
int add_equal_note(rtx seq, rtx target, rtx_code code, rtx op0, rtx op1) {
  char cls = rtx_class[code];
  if ((cls != '1' && cls != '2' && cls != 'c' && cls != '<') || get_code(seq) != SEQUENCE)
    return 1;
  int n = xveclen(seq, 0);
  rtx last = xvecexp(seq, 0, n - 1);
  rtx set = single_set(last);
  if (!set || get_code(target) == ZERO_EXTRACT)
    return 1;
  rtx dest = set_dest(set);
  // The last insn must set the target itself, or its low part through STRICT_LOW_PART; for another
  // destination the note would describe the wrong register.
  if (!rtx_equal_p(dest, target) &&
      !(get_code(dest) == STRICT_LOW_PART && rtx_equal_p(subreg_reg(xexp(dest, 0)), target)))
    return 1;
  // The note names the operands as they were before the sequence. If the target overlaps one of
  // them and an insn before the last sets the target, the operand no longer has that value at the
  // last insn. The scan starts at n - 2 because the last insn is expected to set the target.
  if (reg_overlap_mentioned_p(target, op0) || (op1 && reg_overlap_mentioned_p(target, op1)))
    for (int i = n - 2; i >= 0; i--)
      if (reg_set_p(target, xvecexp(seq, 0, i)))
        return 0;
  rtx note = cls == '1' ? gen_rtx(code, get_mode(target), copy_rtx(op0))
                        : gen_rtx(code, get_mode(target), copy_rtx(op0), copy_rtx(op1));
  add_note(last, REG_EQUAL, note);
  return 1;
}

} // namespace optabs_detail

namespace {

// Shifts and rotations differ from other binary operations in that the second operand is a count
// and need not have the operation's mode. Operand preparation and the library call both depend on
// this test.
bool shift_operation_p(optab table) {
  switch (table->operation) {
  case ASHIFT:
  case ASHIFTRT:
  case LSHIFTRT:
  case ROTATE:
  case ROTATERT:
    return true;
  default:
    return false;
  }
}

// Complex integers are left out, so they are handled by parts or by a routine but not through a
// wider mode.
bool widenable_class_p(machine_mode_class c) {
  return c == int_class || c == float_class || c == complex_float_class;
}

// The table's equivalent rtx over the operands, or null when it has no code.
rtx equivalent(optab table, machine_mode mode, rtx op0, rtx op1) {
  // A table with operation 0 has no single rtx code. The null result is then handed on as the
  // equivalent of the block, which means that no equivalent is known.
  if (!table->operation)
    return nullptr;
  return gen_rtx(static_cast<rtx_code>(table->operation), mode, op0, op1);
}

// The widening multiplication table for the signedness.
optab widening_mult(int unsignedp) {
  return unsignedp ? umul_widen_optab : smul_widen_optab;
}

// Whether a wider mode can do the operation by a pattern (directly, or for
// a multiplication through the widening multiplication of the next mode).
bool wider_pattern_p(optab table, machine_mode wider, int unsignedp) {
  // This test has to agree with what expand_binop can do when try_wider_mode calls it with
  // method_direct_only: use the pattern of the wider mode, or multiply through the widening
  // pattern of the mode after it.
  if (has_pattern(table, wider))
    return true;
  return table == smul_optab && mode_wider_mode[wider] != VOIDmode &&
         has_pattern(widening_mult(unsignedp), mode_wider_mode[wider]);
}

// The operation in a wider mode on widened operands; the result back in
// mode (the low part for integers, else converted into the target).
rtx try_wider_mode(machine_mode mode, machine_mode wider, optab table, rtx op0, rtx op1,
                   rtx *target, int unsignedp, int methods) {
  machine_mode_class mclass = mode_class[mode];
  // For these operations the low bits of the result depend only on the low bits of the operands,
  // so garbage above them is harmless. In 8 bits 0xF0 + 0x20 gives 0x10 whatever the upper bits
  // hold. Right shifts and divisions bring upper bits down and need a true extension.
  bool no_extend =
      (table == ior_optab || table == and_optab || table == xor_optab || table == add_optab ||
       table == sub_optab || table == smul_optab || table == ashl_optab) &&
      mclass == int_class;
  rtx xop0 = widen_operand(op0, wider, mode, unsignedp, no_extend);
  // A left shift may ignore the upper bits of the value but not those of the count: garbage there
  // would change the distance shifted.
  rtx xop1 = widen_operand(op1, wider, mode, unsignedp, no_extend && table != ashl_optab);
  rtx temp = expand_binop(wider, table, xop0, xop1, nullptr, unsignedp, methods);
  if (!temp)
    return nullptr;
  // Non-integer results need a real conversion back. A register made here is stored through the
  // target pointer, so a later attempt by the caller uses it again.
  if (mclass != int_class) {
    if (!*target)
      *target = gen_reg_rtx(mode);
    convert_move(*target, temp, 0);
    return *target;
  }
  // The integer result is a low part of the wide register and need not be the requested target;
  // callers have to use the returned rtx.
  return gen_lowpart(mode, temp);
}

// Complex arithmetic on the parts.
rtx expand_complex_binop(machine_mode mode, optab binoptab, rtx op0, rtx op1, rtx target,
                         int unsignedp, int methods) {
  machine_mode_class mclass = mode_class[mode];
  // The mode of one part: the unit size in bytes times 8 gives its width in bits, and the class
  // follows that of the complex mode. Two 4-byte parts, for example, give a 32-bit submode.
  machine_mode submode = mode_for_size(static_cast<unsigned>(get_mode_unit_size(mode) * 8),
                                       mclass == complex_int_class ? int_class : float_class, 0);
  if (submode == BLKmode)
    internal_error("expand_complex_binop: submode is BLKmode");
  if (!target)
    target = gen_reg_rtx(mode);
  // The insns are collected in a sequence of their own, so a failure halfway through leaves none
  // of the partial arithmetic in the main stream.
  start_sequence();
  rtx realr = gen_realpart(submode, target);
  rtx imagr = gen_imagpart(submode, target);
  rtx real0, imag0 = nullptr, real1, imag1 = nullptr;
  // An operand whose mode is not the complex mode is taken as a plain real number. Its imaginary
  // part stays null, and the cases below use that to leave out work on a zero part. At least one
  // operand must be complex.
  if (get_mode(op0) == mode) {
    real0 = gen_realpart(submode, op0);
    imag0 = gen_imagpart(submode, op0);
  } else {
    real0 = op0;
  }
  if (get_mode(op1) == mode) {
    real1 = gen_realpart(submode, op1);
    imag1 = gen_imagpart(submode, op1);
  } else {
    real1 = op1;
  }
  if (!real0 || !real1 || (!imag0 && !imag1))
    internal_error("expand_complex_binop: missing real or imaginary parts");

  bool ok = true;
  // Puts a computed part where it belongs. A null result clears ok instead of emitting a move, so
  // one failed step makes the whole expansion return null at the end.
  auto place = [&](rtx res, rtx part) {
    if (!res) {
      ok = false;
      return;
    }
    if (res != part)
      emit_move_insn(part, res);
  };
  // Passes a null operand on as a null result, so nested calls can be written without a check at
  // each level.
  auto bin = [&](optab t, rtx a, rtx b, rtx tgt) -> rtx {
    if (!a || !b)
      return nullptr;
    return expand_binop(submode, t, a, b, tgt, unsignedp, methods);
  };
  // Float parts are divided through the operation's own table, while integer parts go through
  // expand_divmod with truncation toward zero.
  auto divide = [&](rtx num, rtx den, rtx tgt) -> rtx {
    if (!num || !den)
      return nullptr;
    if (mclass == complex_float_class)
      return expand_binop(submode, binoptab, num, den, tgt, unsignedp, methods);
    return expand_divmod(0, trunc_div_expr, submode, num, den, tgt, unsignedp);
  };

  switch (binoptab->operation) {
  case PLUS:
  case MINUS: {
    place(bin(binoptab, real0, real1, realr), realr);
    rtx res;
    // With one imaginary part missing, that part counts as zero: (a+bi) - c keeps b, and a -
    // (c+di) needs the negated d. The addition of a real and a complex number just copies the part
    // that exists.
    if (imag0 && imag1)
      res = bin(binoptab, imag0, imag1, imagr);
    else if (imag0)
      res = imag0;
    else if (binoptab->operation == MINUS)
      res = expand_unop(submode, neg_optab, imag1, imagr, unsignedp);
    else
      res = imag1;
    if (ok)
      place(res, imagr);
    break;
  }
  case MULT:
    if (imag0 && imag1) {
      // A full product reads each part twice, so the parts are put in registers first. For
      // (1+2i)*(3+4i) the real part is 1*3 - 2*4 = -5 and the imaginary part 1*4 + 3*2 = 10.
      real0 = force_reg(submode, real0);
      real1 = force_reg(submode, real1);
      imag0 = force_reg(submode, imag0);
      imag1 = force_reg(submode, imag1);
      rtx r = bin(sub_optab, bin(binoptab, real0, real1, nullptr),
                  bin(binoptab, imag0, imag1, nullptr), realr);
      place(r, realr);
      if (ok) {
        rtx i = bin(add_optab, bin(binoptab, real0, imag1, nullptr),
                    bin(binoptab, real1, imag0, nullptr), imagr);
        place(i, imagr);
      }
    } else {
      real0 = force_reg(submode, real0);
      real1 = force_reg(submode, real1);
      place(bin(binoptab, real0, real1, realr), realr);
      if (ok) {
        rtx i = imag0 ? bin(binoptab, real1, imag0, imagr) : bin(binoptab, real0, imag1, imagr);
        place(i, imagr);
      }
    }
    break;
  case DIV:
    // A real divisor divides both parts directly. As one operand must be complex, imag0 is known
    // to be present here.
    if (!imag1) {
      real1 = force_reg(submode, real1);
      place(divide(real0, real1, realr), realr);
      if (ok)
        place(divide(imag0, real1, imagr), imagr);
    } else {
      // A complex divisor is removed by multiplying both sides by its conjugate. For (1+2i)/(3+4i)
      // the divisor is 9 + 16 = 25, the real numerator 1*3 + 2*4 = 11 and the imaginary one 2*3 -
      // 1*4 = 2. A real dividend has the shorter numerators r0*r1 and -(r0*i1).
      real0 = force_reg(submode, real0);
      real1 = force_reg(submode, real1);
      imag1 = force_reg(submode, imag1);
      if (imag0)
        imag0 = force_reg(submode, imag0);
      // The divisor r1*r1 + i1*i1.
      rtx divisor = bin(add_optab, bin(smul_optab, real1, real1, nullptr),
                        bin(smul_optab, imag1, imag1, nullptr), nullptr);
      rtx real_t, imag_t;
      if (!imag0) {
        real_t = bin(smul_optab, real0, real1, nullptr);
        rtx p = bin(smul_optab, real0, imag1, nullptr);
        imag_t = p ? expand_unop(submode, neg_optab, p, nullptr, unsignedp) : nullptr;
      } else {
        real_t = bin(add_optab, bin(smul_optab, real0, real1, nullptr),
                     bin(smul_optab, imag0, imag1, nullptr), nullptr);
        imag_t = bin(sub_optab, bin(smul_optab, imag0, real1, nullptr),
                     bin(smul_optab, real0, imag1, nullptr), nullptr);
      }
      if (!divisor || !real_t || !imag_t) {
        ok = false;
      } else {
        place(divide(real_t, divisor, realr), realr);
        if (ok)
          place(divide(imag_t, divisor, imagr), imagr);
      }
    }
    break;
  default:
    internal_error("expand_complex_binop: unhandled binoptab->operation");
  }

  // The insns must be fetched before end_sequence, which goes back to the outer stream. On failure
  // the fetched list is simply not emitted.
  rtx seq = get_insns();
  end_sequence();
  if (!ok)
    return nullptr;
  emit_no_conflict_block(seq, target, op0, op1,
                         equivalent(binoptab, mode, copy_rtx(op0), copy_rtx(op1)));
  return target;
}

// What the ways of expanding one binary operation share: the operands as
// prepared, the target (which a way may replace before it gives up) and
// the insn to delete back to.
struct binop_expansion {
  machine_mode mode;
  optab binoptab;
  rtx op0;
  rtx op1;
  rtx target;
  int unsignedp;
  int methods;
  // The methods word-sized pieces may use.
  int next_methods;
  machine_mode_class mclass;
  // The last insn before operand preparation began. Giving up altogether deletes back to here,
  // which removes the copies made for the operands too.
  rtx entry_last;
  // The last insn after operand preparation. A way that fails deletes back to here, so the next
  // way can still use op0 and op1 as prepared.
  rtx last;
  bool shift_op;
  // The word size in bytes, compared with mode_size; bpw is the same size in bits, compared with
  // shift counts.
  int upw;
  int bpw;
  rtx_code code;
  bool commutative;
};

// The other methods keep to the mode itself. Of the three listed, method_wider_only goes furthest:
// expand_binop then skips even the mode's own pattern.
bool widening_allowed(int methods) {
  return methods == method_allow_widen || methods == method_widen_or_libcall ||
         methods == method_wider_only;
}

// The pattern of the mode. True when the expansion is finished.
bool binop_by_pattern(binop_expansion *s, rtx *result) {
  machine_mode mode = s->mode;
  optab binoptab = s->binoptab;
  rtx op0 = s->op0, op1 = s->op1;
  int unsignedp = s->unsignedp;
  // The caller must have checked has_pattern for this mode, as the code is used as an index at
  // once. Operand 0 of the pattern is the result, 1 and 2 are the inputs.
  int icode = pattern_of(binoptab, mode);
  machine_mode mode0 = insn_operand_mode[icode][1];
  machine_mode mode1 = insn_operand_mode[icode][2];
  rtx xop0 = op0, xop1 = op1;
  rtx temp = s->target ? s->target : gen_reg_rtx(mode);
  // When both operands have the wrong mode but would fit exchanged, swapping them avoids two
  // conversions. Only commutative operations allow it.
  if (s->commutative && get_mode(op0) != mode0 && get_mode(op1) != mode1 &&
      get_mode(op0) == mode1 && get_mode(op1) == mode0)
    std::swap(xop0, xop1);
  // Constants have VOIDmode and are not converted here. If the pattern does not accept one as it
  // stands, the checks that follow copy it into a register of the operand's mode.
  if (get_mode(xop0) != VOIDmode && get_mode(xop0) != mode0 && mode0 != VOIDmode)
    xop0 = convert_to_mode(mode0, xop0, unsignedp);
  if (get_mode(xop1) != VOIDmode && get_mode(xop1) != mode1 && mode1 != VOIDmode)
    xop1 = convert_to_mode(mode1, xop1, unsignedp);
  if (mode0 != VOIDmode && !operand_accepts(icode, 1, xop0, mode0))
    xop0 = copy_to_mode_reg(mode0, xop0);
  if (mode1 != VOIDmode && !operand_accepts(icode, 2, xop1, mode1))
    xop1 = copy_to_mode_reg(mode1, xop1);
  // The pattern may reject the requested target. The result is then left in a new pseudo, and
  // moving it to the target is up to the caller.
  if (!operand_accepts(icode, 0, temp, mode))
    temp = gen_reg_rtx(mode);
  rtx pat = insn_gen_function[icode](temp, xop0, xop1);
  if (pat) {
    // The sequence destroyed an operand through the target before its last insn, so no true note
    // is possible. Expanding again without a target gives a fresh pseudo that cannot overlap the
    // operands. The retry uses op0 and op1, not the converted copies, whose insns have just been
    // deleted.
    if (get_code(pat) == SEQUENCE && !add_equal_note(pat, temp, s->code, xop0, xop1)) {
      delete_insns_since(s->last);
      *result = expand_binop(mode, binoptab, op0, op1, nullptr, unsignedp, s->methods);
      return true;
    }
    emit_insn(pat);
    *result = temp;
    return true;
  }
  // The generator may decline by returning null even though a pattern exists. The conversions and
  // copies made for it are removed before the next way is tried.
  delete_insns_since(s->last);
  return false;
}

// Multiword bitwise operations, word by word.
bool binop_word_by_word(binop_expansion *s, rtx *result) {
  machine_mode mode = s->mode;
  rtx op0 = s->op0, op1 = s->op1;
  // The words of the target are set one after another while later words of the operands are still
  // to be read, so the target must not be one of the operands.
  if (!s->target || s->target == op0 || s->target == op1)
    s->target = gen_reg_rtx(mode);
  rtx target = s->target;
  start_sequence();
  int nwords = get_mode_bitsize(mode) / s->bpw;
  int i;
  for (i = 0; i < nwords; i++) {
    rtx target_piece = operand_subword(target, i, 1, mode);
    rtx x = expand_binop(word_mode, s->binoptab, operand_subword_force(op0, i, mode),
                         operand_subword_force(op1, i, mode), target_piece, s->unsignedp,
                         s->next_methods);
    // Leaving the loop early keeps i below nwords, which is how failure is recognised once the
    // sequence has been closed.
    if (!x)
      break;
    if (target_piece != x)
      emit_move_insn(target_piece, x);
  }
  rtx insns = get_insns();
  end_sequence();
  if (i == nwords) {
    emit_no_conflict_block(insns, target, op0, op1,
                           equivalent(s->binoptab, mode, copy_rtx(op0), copy_rtx(op1)));
    *result = target;
    return true;
  }
  return false;
}

// Whether TARGET may share a location with OP0 or OP1: the double-word
// shifts and rotations write one word of the target before reading the
// other words of the input, so a target in the same place (the same
// memory written as another rtx, as an assignment of a rotated variable
// makes without optimisation, or memory another address may reach) gets
// a new pseudo instead.
bool target_overlaps_input(rtx target, rtx op0, rtx op1) {
  return target == op0 || target == op1 || reg_overlap_mentioned_p(target, op0) ||
         reg_overlap_mentioned_p(target, op1);
}

// Double-word shifts by a constant.
bool binop_double_word_shift(binop_expansion *s, rtx *result) {
  machine_mode mode = s->mode;
  optab binoptab = s->binoptab;
  rtx op0 = s->op0, op1 = s->op1;
  int unsignedp = s->unsignedp, next_methods = s->next_methods, bpw = s->bpw;
  if (!s->target || target_overlaps_input(s->target, op0, op1))
    s->target = gen_reg_rtx(mode);
  rtx target = s->target;
  start_sequence();
  // The callers have checked that the count is a CONST_INT and that the mode is exactly two words
  // wide.
  host_wide_int shift_count = intval(op1);
  bool left_shift = binoptab == ashl_optab;
  // Bits move out of one word and into the other. A left shift moves them out of the low word and
  // a right shift out of the high one; the XOR turns this into a word index. On a little-endian
  // word order a left shift gives 1 ^ 1 = 0, the low word.
  int outof_word = (left_shift ? 1 : 0) ^ (words_big_endian() ? 0 : 1);
  rtx outof_target = operand_subword(target, outof_word, 1, mode);
  rtx into_target = operand_subword(target, 1 - outof_word, 1, mode);
  rtx outof_input = operand_subword_force(op0, outof_word, mode);
  rtx into_input = operand_subword_force(op0, 1 - outof_word, mode);
  rtx inter;
  // The count reaches a full word, so the into word depends on the outof word alone. With 32-bit
  // words, a left shift by 40 gives high = low << 8 and low = 0.
  if (shift_count >= bpw) {
    inter = expand_binop(word_mode, binoptab, outof_input, gen_const_int(shift_count - bpw),
                         into_target, unsignedp, next_methods);
    if (inter && inter != into_target)
      emit_move_insn(into_target, inter);
    // The vacated word becomes zero, except in an arithmetic right shift, where shifting by bpw -
    // 1 fills it with copies of the sign bit.
    if (inter && binoptab != ashr_optab)
      inter = const_tiny_rtx[0][word_mode];
    else if (inter)
      inter = expand_binop(word_mode, binoptab, outof_input, gen_const_int(bpw - 1), outof_target,
                           unsignedp, next_methods);
    if (inter && inter != outof_target)
      emit_move_insn(outof_target, inter);
  } else {
    optab reverse_unsigned_shift = left_shift ? lshr_optab : ashl_optab;
    optab unsigned_shift = left_shift ? ashl_optab : lshr_optab;
    // The bits that cross the word boundary. With 32-bit words, a left shift by 8 gives high =
    // (high << 8) | (low >> 24) and low = low << 8; the carries are low >> 24.
    rtx carries = expand_binop(word_mode, reverse_unsigned_shift, outof_input,
                               gen_const_int(bpw - shift_count), nullptr, unsignedp, next_methods);
    inter = nullptr;
    // The into word is shifted logically even for an arithmetic shift. Copies of its own top bit
    // would otherwise be ORed over the bits carried in from the other word.
    if (carries)
      inter = expand_binop(word_mode, unsigned_shift, into_input, op1, nullptr, unsignedp,
                           next_methods);
    if (inter)
      inter =
          expand_binop(word_mode, ior_optab, carries, inter, into_target, unsignedp, next_methods);
    if (inter && inter != into_target)
      emit_move_insn(into_target, inter);
    // The outof word takes the operation itself, so an arithmetic right shift brings in sign bits
    // here.
    if (inter)
      inter = expand_binop(word_mode, binoptab, outof_input, op1, outof_target, unsignedp,
                           next_methods);
    if (inter && inter != outof_target)
      emit_move_insn(outof_target, inter);
  }
  rtx insns = get_insns();
  end_sequence();
  // A null inter means that one of the steps failed. The closed sequence is then dropped, so
  // nothing has to be deleted from the main stream.
  if (inter) {
    emit_no_conflict_block(insns, target, op0, op1, equivalent(binoptab, mode, op0, op1));
    *result = target;
    return true;
  }
  return false;
}

// Double-word rotations by a constant.
bool binop_double_word_rotate(binop_expansion *s, rtx *result) {
  machine_mode mode = s->mode;
  optab binoptab = s->binoptab;
  rtx op0 = s->op0, op1 = s->op1;
  int unsignedp = s->unsignedp, next_methods = s->next_methods, bpw = s->bpw;
  if (!s->target || target_overlaps_input(s->target, op0, op1))
    s->target = gen_reg_rtx(mode);
  rtx target = s->target;
  start_sequence();
  host_wide_int shift_count = intval(op1);
  bool left_shift = binoptab == rotl_optab;
  int outof_word = (left_shift ? 1 : 0) ^ (words_big_endian() ? 0 : 1);
  rtx outof_target = operand_subword(target, outof_word, 1, mode);
  rtx into_target = operand_subword(target, 1 - outof_word, 1, mode);
  rtx outof_input = operand_subword_force(op0, outof_word, mode);
  rtx into_input = operand_subword_force(op0, 1 - outof_word, mode);
  rtx inter;
  if (shift_count == bpw) {
    // A word swap.
    emit_move_insn(outof_target, into_input);
    emit_move_insn(into_target, outof_input);
    // No arithmetic was needed; the constant only marks success for the test of inter at the end.
    inter = const0_rtx;
  } else {
    // Both words get the same two shifts with their sources exchanged. With 32-bit words, rotating
    // left by 8 gives high = (low >> 24) | (high << 8). Rotating left by 40 is a word swap and
    // then 8 more: high = (low << 8) | (high >> 24), so the directions change over and the counts
    // become 40 - 32 = 8 and 64 - 40 = 24.
    bool below = shift_count < bpw;
    optab backward = (left_shift != below) ? ashl_optab : lshr_optab;
    optab forward = (left_shift != below) ? lshr_optab : ashl_optab;
    rtx first_count = below ? gen_const_int(bpw - shift_count) : gen_const_int(shift_count - bpw);
    rtx second_count = below ? gen_const_int(shift_count) : gen_const_int(2 * bpw - shift_count);
    rtx into_temp1 = expand_binop(word_mode, backward, outof_input, first_count, nullptr, unsignedp,
                                  next_methods);
    rtx into_temp2 = expand_binop(word_mode, forward, into_input, second_count, into_target,
                                  unsignedp, next_methods);
    inter = into_temp1 && into_temp2 ? expand_binop(word_mode, ior_optab, into_temp1, into_temp2,
                                                    into_target, unsignedp, next_methods)
                                     : nullptr;
    if (inter && inter != into_target)
      emit_move_insn(into_target, inter);
    // Both input words are read again after into_target has been written, which is why the target
    // may not overlap the input.
    rtx outof_temp1 = expand_binop(word_mode, backward, into_input, first_count, nullptr, unsignedp,
                                   next_methods);
    rtx outof_temp2 = expand_binop(word_mode, forward, outof_input, second_count, outof_target,
                                   unsignedp, next_methods);
    if (inter && outof_temp1 && outof_temp2)
      inter = expand_binop(word_mode, ior_optab, outof_temp1, outof_temp2, outof_target, unsignedp,
                           next_methods);
    else
      inter = nullptr;
    if (inter && inter != outof_target)
      emit_move_insn(outof_target, inter);
  }
  rtx insns = get_insns();
  end_sequence();
  if (inter) {
    // The two moves of a word swap are emitted plainly. If target and input shared registers, the
    // first move would overwrite the word that the second one reads.
    if (shift_count != bpw)
      emit_no_conflict_block(insns, target, op0, op1, equivalent(binoptab, mode, op0, op1));
    else
      emit_insns(insns);
    *result = target;
    return true;
  }
  return false;
}

// Multiword addition and subtraction with carries.
bool binop_with_carries(binop_expansion *s, rtx *result) {
  machine_mode mode = s->mode;
  optab binoptab = s->binoptab;
  int unsignedp = s->unsignedp, next_methods = s->next_methods;
  bool adding = binoptab == add_optab;
  // Unsigned wrap-around shows in a comparison with the first operand. In 8 bits 200 + 100 gives
  // 44, below 200, so a carry went out; 50 - 100 gives 206, above 50, so a borrow did.
  rtx_code carry_code = adding ? LTU : GTU;
  rtx carry_tmp = gen_reg_rtx(word_mode);
  int nwords = get_mode_bitsize(mode) / s->bpw;
  rtx xop0 = force_reg(mode, s->op0);
  rtx xop1 = force_reg(mode, s->op1);
  // The carry test compares each result word with the operand word after the result may have been
  // stored, so the target has to be a register different from both operands.
  if (!s->target || get_code(s->target) != REG || s->target == xop0 || s->target == xop1)
    s->target = gen_reg_rtx(mode);
  rtx target = s->target;
  // The target is set a word at a time; the CLOBBER makes it count as set as a whole from this
  // point.
  emit_insn(gen_rtx(CLOBBER, VOIDmode, target));
  rtx carry_in = nullptr, carry_out = nullptr;
  int i;
  for (i = 0; i < nwords; i++) {
    // The pieces are handled from the least significant word upward, whatever the word order,
    // because each carry feeds the next higher word.
    int index = words_big_endian() ? nwords - i - 1 : i;
    rtx target_piece = operand_subword(target, index, 1, mode);
    rtx op0_piece = operand_subword_force(xop0, index, mode);
    rtx op1_piece = operand_subword_force(xop1, index, mode);
    rtx x = expand_binop(word_mode, binoptab, op0_piece, op1_piece, target_piece, unsignedp,
                         next_methods);
    if (!x)
      break;
    if (i + 1 < nwords) {
      // The flag is requested as 0 or 1 so that it can be added or subtracted as a number in the
      // next word. The highest word needs none.
      carry_out =
          emit_store_flag(gen_reg_rtx(word_mode), carry_code, x, op0_piece, word_mode, 1, 1);
      if (!carry_out)
        break;
    }
    if (i > 0) {
      // The incoming carry.  When a later word follows a subtraction,
      // the difference is kept apart from the value before the borrow
      // came in: subtracting the borrow wrapped exactly when the result is
      // above that value.
      rtx before = x;
      bool borrow_check = !adding && i + 1 < nwords;
      x = expand_binop(word_mode, binoptab, x, carry_in, borrow_check ? nullptr : target_piece, 1,
                       next_methods);
      if (!x)
        break;
      if (i + 1 < nwords) {
        // After an addition the sum is below the incoming carry only if adding 1 wrapped to 0.
        // This flag goes into carry_tmp because carry_out still holds the flag of the first step.
        rtx flag = adding ? emit_store_flag(carry_tmp, LTU, x, carry_in, word_mode, 1, 1)
                          : emit_store_flag(carry_tmp, GTU, x, before, word_mode, 1, 1);
        if (!flag)
          break;
        // OR is enough because the two steps cannot both wrap. In 8 bits 255 + 255 wraps to 254,
        // and adding a carry of 1 then gives 255 without wrapping.
        carry_out = expand_binop(word_mode, ior_optab, carry_out, flag, carry_out, 0, next_methods);
        if (!carry_out)
          break;
      }
    }
    if (target_piece != x)
      emit_move_insn(target_piece, x);
    carry_in = carry_out;
  }
  if (i == nwords) {
    // The move of the target to itself changes nothing; it gives the REG_EQUAL note for the
    // complete value an insn to sit on.
    rtx temp = emit_move_insn(target, target);
    add_note(temp, REG_EQUAL, gen_rtx(s->code, mode, copy_rtx(xop0), copy_rtx(xop1)));
    *result = target;
    return true;
  }
  // The insns here went straight into the main stream, not into a sequence, so a failure has to
  // delete them.
  delete_insns_since(s->last);
  return false;
}

// Double-word multiplication from a widening word multiplication.
bool binop_double_word_mult(binop_expansion *s, rtx *result) {
  machine_mode mode = s->mode;
  optab binoptab = s->binoptab;
  rtx op0 = s->op0, op1 = s->op1;
  int next_methods = s->next_methods;
  // The index of the less significant word, which depends on the word order.
  int low = words_big_endian() ? 1 : 0;
  int high = 1 - low;
  rtx op0_high = operand_subword_force(op0, high, mode);
  rtx op0_low = operand_subword_force(op0, low, mode);
  rtx op1_high = operand_subword_force(op1, high, mode);
  rtx op1_low = operand_subword_force(op1, low, mode);
  rtx product = nullptr, op0_xhigh = nullptr, op1_xhigh = nullptr;
  // The high word of the product is changed while operand words are still needed, so an operand
  // may not serve as target. A null target lets the multiplication choose a register.
  if (s->target == op0 || s->target == op1 || (s->target && get_code(s->target) != REG))
    s->target = nullptr;
  rtx target = s->target;
  if (has_pattern(umul_widen_optab, mode)) {
    product = expand_binop(mode, umul_widen_optab, op0_low, op1_low, target, 1, method_direct_only);
    if (product) {
      op0_xhigh = op0_high;
      op1_xhigh = op1_high;
    } else {
      delete_insns_since(s->last);
    }
  } else {
    rtx wordm1 = gen_const_int(s->bpw - 1);
    product = expand_binop(mode, smul_widen_optab, op0_low, op1_low, target, 1, method_direct_only);
    // A signed low word reads 2^B too little when its top bit is set:
    // the high-word factor is corrected by that bit.
    auto corrected = [&](rtx lowpart, rtx highpart) -> rtx {
      // In 8-bit words a low word of 0xF0 reads as -16 instead of 240, so the product lacks 256
      // times the other low word. Adding 1 to the high word that is multiplied by that other low
      // word makes up for it. The logical shift yields this 1; if it fails, an arithmetic shift
      // yields -1, which is subtracted.
      rtx t = expand_binop(word_mode, lshr_optab, lowpart, wordm1, nullptr, 1, next_methods);
      if (t)
        return expand_binop(word_mode, add_optab, highpart, t, t, 0, next_methods);
      t = expand_binop(word_mode, ashr_optab, lowpart, wordm1, nullptr, 0, next_methods);
      return t ? expand_binop(word_mode, sub_optab, highpart, t, t, 0, next_methods) : nullptr;
    };
    op0_xhigh = corrected(op0_low, op0_high);
    op1_xhigh = corrected(op1_low, op1_high);
  }
  // Adds the two cross products to the high word; high times high falls outside the double word
  // and is left out. In 8-bit words 0x0102 * 0x0304 starts from 2*4 = 0x0008 and adds 2*3 + 4*1 =
  // 10 to the high word, giving 0x0A08.
  if (product && op0_xhigh && op1_xhigh) {
    rtx product_high = operand_subword(product, high, 1, mode);
    rtx temp =
        expand_binop(word_mode, binoptab, op0_low, op1_xhigh, nullptr, 0, method_direct_only);
    if (temp) {
      temp = expand_binop(word_mode, add_optab, temp, product_high, product_high, 0, next_methods);
      if (temp && temp != product_high)
        emit_move_insn(product_high, temp);
      if (temp)
        temp =
            expand_binop(word_mode, binoptab, op1_low, op0_xhigh, nullptr, 0, method_direct_only);
      if (temp)
        temp =
            expand_binop(word_mode, add_optab, temp, product_high, product_high, 0, next_methods);
      if (temp && temp != product_high)
        emit_move_insn(product_high, temp);
      if (temp) {
        rtx move = emit_move_insn(product, product);
        add_note(move, REG_EQUAL, gen_rtx(MULT, mode, copy_rtx(op0), copy_rtx(op1)));
        *result = product;
        return true;
      }
    }
  }
  delete_insns_since(s->last);
  return false;
}

// The library routine of the mode.
rtx binop_by_libcall(binop_expansion *s) {
  machine_mode mode = s->mode;
  rtx op0 = s->op0, op1 = s->op1;
  rtx op1x = op1;
  machine_mode op1_mode = mode;
  start_sequence();
  // The routine takes a shift count as an unsigned word, whatever the mode of the value being
  // shifted.
  if (s->shift_op) {
    op1_mode = word_mode;
    op1x = convert_to_mode(word_mode, op1, 1);
  }
  if (get_mode(op0) != VOIDmode && get_mode(op0) != mode)
    op0 = s->op0 = convert_to_mode(mode, op0, s->unsignedp);
  rtx value = emit_library_call_value(routine_of(s->binoptab, mode), nullptr, 1, mode, 2, op0, mode,
                                      op1x, op1_mode);
  rtx insns = get_insns();
  end_sequence();
  // The call leaves its value in the return register or in a stack temporary. The libcall block
  // copies it to a new pseudo and records the operation it stands for.
  rtx result = gen_reg_rtx(mode);
  emit_libcall_block(insns, result, value, gen_rtx(s->code, mode, op0, op1));
  return result;
}

// Prepares the operands: protected from the queue, out of memory when
// asked, a constant subtraction made an addition, costly constants in
// registers and commutative operands in the order the patterns like.
void prepare_binop_operands(binop_expansion *s) {
  machine_mode mode = s->mode;
  rtx op0 = s->op0, op1 = s->op1, target = s->target;
  // The second argument tells whether the rtx will be written: 0 for the operands, 1 for the
  // target.
  op0 = protect_from_queue(op0, 0);
  op1 = protect_from_queue(op1, 0);
  if (target)
    target = protect_from_queue(target, 1);
  if (flag_force_mem) {
    op0 = force_not_mem(op0);
    op1 = force_not_mem(op1);
  }

  // A constant subtraction is an addition of the negated constant.
  if (s->binoptab == sub_optab && get_code(op1) == CONST_INT) {
    op1 = negate_rtx(mode, op1);
    // The table itself changes here, so the code must be read after this point, and expand_binop
    // has to fetch binoptab again when the preparation is done.
    s->binoptab = add_optab;
  }
  optab binoptab = s->binoptab;
  rtx_code code = s->code = static_cast<rtx_code>(binoptab->operation);

  // A constant that costs more than 2 goes into a register where subexpressions are worth
  // preserving. Shift counts are exempt: the double-word shifts and rotations need to see a
  // CONST_INT, and the count need not have this mode.
  if (constant_p(op0) && preserve_subexpressions_p() && rtx_cost(op0, code) > 2)
    op0 = force_reg(mode, op0);
  if (constant_p(op1) && preserve_subexpressions_p() && !s->shift_op && rtx_cost(op1, code) > 2)
    op1 = force_reg(mode, op1);

  s->last = get_last_insn();

  // The widening and high-part multiplications are listed by table, so they count as commutative
  // whatever code the table holds.
  s->commutative = rtx_class[code] == 'c' || binoptab == smul_widen_optab ||
                   binoptab == umul_widen_optab || binoptab == smul_highpart_optab ||
                   binoptab == umul_highpart_optab;
  if (s->commutative) {
    // A register is preferred as first operand, and so is an operand that is also the target,
    // which suits patterns that need the result in the place of the first input. A CONST_INT
    // always moves to second place.
    bool swap = (!target || get_code(target) == REG)
                    ? ((get_code(op1) == REG && get_code(op0) != REG) || target == op1)
                    : rtx_equal_p(op1, target) != 0;
    if (swap || get_code(op0) == CONST_INT)
      std::swap(op0, op1);
  }
  s->op0 = op0;
  s->op1 = op1;
  s->target = target;
}

} // namespace

// Tries the ways from cheapest to dearest and returns the first result, which need not be in
// target. Each way may call back here for words, parts or wider modes. If no way works, null is
// returned and the insns emitted since entry are deleted, so the caller may try something else.
rtx expand_binop(machine_mode mode, optab binoptab, rtx op0, rtx op1, rtx target, int unsignedp,
                 int methods) {
  binop_expansion s{};
  s.mode = mode;
  s.binoptab = binoptab;
  s.op0 = op0;
  s.op1 = op1;
  s.target = target;
  s.unsignedp = unsignedp;
  s.methods = methods;
  // Word-sized pieces may widen but not call a routine, since one call for the whole operation,
  // tried later, is better than several calls for its pieces.
  s.next_methods = (methods == method_allow_libcall || methods == method_widen_or_libcall)
                       ? method_allow_widen
                       : methods;
  machine_mode_class mclass = s.mclass = mode_class[mode];
  s.entry_last = get_last_insn();
  s.shift_op = shift_operation_p(binoptab);
  int upw = s.upw = units_per_word();
  s.bpw = bits_per_word();

  prepare_binop_operands(&s);
  // The preparation may have turned a subtraction into an addition, so the table is read again
  // before any test on it.
  binoptab = s.binoptab;
  rtx result = nullptr;

  // The pattern of the mode.
  if (methods != method_wider_only && has_pattern(binoptab, mode) && binop_by_pattern(&s, &result))
    return result;

  // A widening multiplication from this mode.
  if (binoptab == smul_optab && mode_wider_mode[mode] != VOIDmode &&
      has_pattern(widening_mult(unsignedp), mode_wider_mode[mode])) {
    // The operands stay in this mode and the product comes out in the next wider one; its low part
    // is the product wanted.
    rtx temp = expand_binop(mode_wider_mode[mode], widening_mult(unsignedp), s.op0, s.op1, nullptr,
                            unsignedp, method_direct_only);
    if (temp)
      return mclass == int_class ? gen_lowpart(mode, temp) : convert_to_mode(mode, temp, unsignedp);
  }

  // Patterns of wider modes.
  if (widenable_class_p(mclass) && widening_allowed(methods)) {
    for (machine_mode wider = mode_wider_mode[mode]; wider != VOIDmode;
         wider = mode_wider_mode[wider]) {
      if (!wider_pattern_p(binoptab, wider, unsignedp))
        continue;
      // This first pass allows patterns only. Routines of wider modes wait until the multiword
      // ways and the routine of the mode itself have been tried.
      rtx temp = try_wider_mode(mode, wider, binoptab, s.op0, s.op1, &s.target, unsignedp,
                                method_direct_only);
      if (temp)
        return temp;
      delete_insns_since(s.last);
    }
  }

  // Multiword bitwise operations, word by word.
  if ((binoptab == and_optab || binoptab == ior_optab || binoptab == xor_optab) &&
      mclass == int_class && mode_size[mode] > upw && has_pattern(binoptab, word_mode) &&
      binop_word_by_word(&s, &result))
    return result;

  // Double-word shifts by a constant.
  if ((binoptab == lshr_optab || binoptab == ashl_optab || binoptab == ashr_optab) &&
      mclass == int_class && get_code(s.op1) == CONST_INT && mode_size[mode] == 2 * upw &&
      has_pattern(binoptab, word_mode) && has_pattern(ashl_optab, word_mode) &&
      has_pattern(lshr_optab, word_mode) && binop_double_word_shift(&s, &result))
    return result;

  // Double-word rotations by a constant.
  if ((binoptab == rotl_optab || binoptab == rotr_optab) && mclass == int_class &&
      get_code(s.op1) == CONST_INT && mode_size[mode] == 2 * upw &&
      has_pattern(ashl_optab, word_mode) && has_pattern(lshr_optab, word_mode) &&
      binop_double_word_rotate(&s, &result))
    return result;

  // Multiword addition and subtraction with carries.
  if ((binoptab == add_optab || binoptab == sub_optab) && mclass == int_class &&
      mode_size[mode] >= 2 * upw && has_pattern(binoptab, word_mode) &&
      binop_with_carries(&s, &result))
    return result;

  // Double-word multiplication from a widening word multiplication.
  if (binoptab == smul_optab && mclass == int_class && mode_size[mode] == 2 * upw &&
      has_pattern(smul_optab, word_mode) && has_pattern(add_optab, word_mode) &&
      (has_pattern(umul_widen_optab, mode) || has_pattern(smul_widen_optab, mode)) &&
      binop_double_word_mult(&s, &result))
    return result;

  // Complex modes, part by part.
  if (mclass == complex_int_class || mclass == complex_float_class) {
    rtx temp = expand_complex_binop(mode, binoptab, s.op0, s.op1, s.target, unsignedp, methods);
    if (temp)
      return temp;
  }

  // The routine of the mode.
  if (routine_of(binoptab, mode) &&
      (methods == method_allow_libcall || methods == method_widen_or_libcall))
    return binop_by_libcall(&s);

  delete_insns_since(s.last);

  // Wider modes again, now with their routines.
  if (!widening_allowed(methods)) {
    // Deleting back to entry_last rather than last also removes the operand preparation, as
    // nothing is left to try.
    delete_insns_since(s.entry_last);
    return nullptr;
  }
  // Only method_widen_or_libcall lets the wider modes use their routines; the other widening
  // methods get one more try with patterns alone.
  int wider_methods =
      methods == method_widen_or_libcall ? method_allow_libcall : method_direct_only;
  if (widenable_class_p(mclass)) {
    for (machine_mode wider = mode_wider_mode[mode]; wider != VOIDmode;
         wider = mode_wider_mode[wider]) {
      if (!has_pattern(binoptab, wider) &&
          !(wider_methods == method_allow_libcall && routine_of(binoptab, wider)))
        continue;
      rtx temp =
          try_wider_mode(mode, wider, binoptab, s.op0, s.op1, &s.target, unsignedp, wider_methods);
      if (temp)
        return temp;
      delete_insns_since(s.last);
    }
  }
  delete_insns_since(s.entry_last);
  return nullptr;
}

// Expands an operation that has an unsigned and a signed table, trying the direct pattern, wider
// modes, the routine of the mode and then routines of wider modes. After each stage it stops if
// there is a result or if methods allows no more.
rtx sign_expand_binop(machine_mode mode, optab uoptab, optab soptab, rtx op0, rtx op1, rtx target,
                      int unsignedp, int methods) {
  optab direct = unsignedp ? uoptab : soptab;
  rtx temp = expand_binop(mode, direct, op0, op1, target, unsignedp, method_direct_only);
  if (temp || methods == method_direct_only)
    return temp;

  // A signed table whose own entry for the mode is hidden.
  optab_def wide_soptab = *soptab;
  // The change is made in a local copy, so the shared table keeps its entry. As expand_binop
  // recognises special tables by address, the copy also misses the multiword ways, and its
  // operands get a true extension when widened.
  wide_soptab.per_mode[mode].insn_code = CODE_FOR_nothing;
  wide_soptab.per_mode[mode].libfunc = nullptr;
  // The signed operation in a wider mode also serves unsigned operands, because they are
  // zero-extended and so never negative there. An 8-bit 200 / 7 done as a signed 16-bit division
  // still gives 28.
  temp = expand_binop(mode, &wide_soptab, op0, op1, target, unsignedp, method_allow_widen);
  if (!temp && unsignedp)
    temp = expand_binop(mode, uoptab, op0, op1, target, unsignedp, method_allow_widen);
  if (temp || methods == method_allow_widen)
    return temp;

  temp = expand_binop(mode, direct, op0, op1, target, unsignedp, method_allow_libcall);
  if (temp || methods == method_allow_libcall)
    return temp;

  // The last stage passes on the caller's own methods, so that routines of wider modes become
  // available where methods permits them.
  temp = expand_binop(mode, &wide_soptab, op0, op1, target, unsignedp, methods);
  if (temp || !unsignedp)
    return temp;
  return expand_binop(mode, uoptab, op0, op1, target, unsignedp, methods);
}

// Expands an operation with two results, such as a quotient and a remainder, into targ0 and targ1.
// Returns 1 when the insns have been emitted and 0 when there is no pattern, with everything since
// entry deleted. There is no fallback to a routine.
int expand_twoval_binop(optab binoptab, rtx op0, rtx op1, rtx targ0, rtx targ1, int unsignedp) {
  // The mode comes from the targets, so at least one of them must be given; the other may be null
  // when its value is not wanted.
  machine_mode mode = get_mode(targ0 ? targ0 : targ1);
  machine_mode_class mclass = mode_class[mode];
  rtx entry_last = get_last_insn();
  rtx_code code = static_cast<rtx_code>(binoptab->operation);

  op0 = protect_from_queue(op0, 0);
  op1 = protect_from_queue(op1, 0);
  if (flag_force_mem) {
    op0 = force_not_mem(op0);
    op1 = force_not_mem(op1);
  }
  if (constant_p(op0) && preserve_subexpressions_p() && rtx_cost(op0, code) > 2)
    op0 = force_reg(mode, op0);
  if (constant_p(op1) && preserve_subexpressions_p() && rtx_cost(op1, code) > 2)
    op1 = force_reg(mode, op1);

  // The pattern sets both results, so a missing target gets a scratch register.
  targ0 = targ0 ? protect_from_queue(targ0, 1) : gen_reg_rtx(mode);
  targ1 = targ1 ? protect_from_queue(targ1, 1) : gen_reg_rtx(mode);
  rtx last = get_last_insn();

  if (has_pattern(binoptab, mode)) {
    int icode = pattern_of(binoptab, mode);
    machine_mode mode0 = insn_operand_mode[icode][1];
    machine_mode mode1 = insn_operand_mode[icode][2];
    rtx xop0 = op0, xop1 = op1;
    if (get_mode(xop0) != VOIDmode && get_mode(xop0) != mode0)
      xop0 = convert_to_mode(mode0, xop0, unsignedp);
    if (get_mode(xop1) != VOIDmode && get_mode(xop1) != mode1)
      xop1 = convert_to_mode(mode1, xop1, unsignedp);
    if (!operand_accepts(icode, 1, xop0, mode0))
      xop0 = copy_to_mode_reg(mode0, xop0);
    if (!operand_accepts(icode, 2, xop1, mode1))
      xop1 = copy_to_mode_reg(mode1, xop1);
    // The results are operands 0 and 3 of the pattern, with the inputs between them. Unlike in
    // binop_by_pattern, a rejected target is not replaced, because the caller gets back only a
    // flag and could not find the value elsewhere.
    if (!operand_accepts(icode, 0, targ0, mode) || !operand_accepts(icode, 3, targ1, mode))
      internal_error("expand_twoval_binop: operands not accepted by the pattern");
    rtx pat = insn_gen_function[icode](targ0, xop0, xop1, targ1);
    if (pat) {
      emit_insn(pat);
      return 1;
    }
    delete_insns_since(last);
  }

  if (widenable_class_p(mclass)) {
    for (machine_mode wider = mode_wider_mode[mode]; wider != VOIDmode;
         wider = mode_wider_mode[wider]) {
      if (!has_pattern(binoptab, wider))
        continue;
      // The wider results need registers of their own; they are converted into the caller's
      // targets only once the wider expansion has succeeded. The operands are fully extended,
      // since either result may depend on the upper bits.
      rtx t0 = gen_reg_rtx(wider);
      rtx t1 = gen_reg_rtx(wider);
      if (expand_twoval_binop(binoptab, convert_modes(wider, mode, op0, unsignedp),
                              convert_modes(wider, mode, op1, unsignedp), t0, t1, unsignedp)) {
        convert_move(targ0, t0, unsignedp);
        convert_move(targ1, t1, unsignedp);
        return 1;
      }
      delete_insns_since(last);
    }
  }
  delete_insns_since(entry_last);
  return 0;
}
