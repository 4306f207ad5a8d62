// Mode conversion: integer extension and truncation of any width (word by
// word beyond a word), conversions between floating modes, and the
// truncation patterns of 64-bit targets.

#include <cstdlib>

#include "base/flags.h"
#include "expr/expr.h"
#include "internal-error.h"
#include "output/varasm.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "target/recog.h"
#include "target/target-facts.h"
#include "tree/fold-const.h"
#include "tree/stor-layout.h"
#include "tree/tree.h"

namespace {

// A subreg standing for a variable kept extended in a wider register, and
// whether the extension is unsigned.
bool promoted_subreg_p(rtx x) {
  return get_code(x) == SUBREG && x->s_flag;
}
bool promoted_unsigned_p(rtx x) {
  return x->u_flag ? 1 : 0;
}

// Truncating a value of inprec bits to outprec bits just uses the low part
// (not so on 64-bit targets from above 32 bits to 32 or fewer).
bool noop_truncation_p(int outprec, int inprec) {
  return !(bits_per_word() == 64 && inprec > 32 && outprec <= 32);
}

bool float_mode_p(machine_mode m) {
  return mode_class[m] == float_class;
}

// The support routine converting between two floating modes, or null.
rtx float_conversion_libfunc(machine_mode from, machine_mode to) {
  switch (from) {
  case SFmode:
    return to == DFmode   ? extendsfdf2_libfunc
           : to == XFmode ? extendsfxf2_libfunc
           : to == TFmode ? extendsftf2_libfunc
                          : nullptr;
  case DFmode:
    return to == SFmode   ? truncdfsf2_libfunc
           : to == XFmode ? extenddfxf2_libfunc
           : to == TFmode ? extenddftf2_libfunc
                          : nullptr;
  case XFmode:
    return to == SFmode ? truncxfsf2_libfunc : to == DFmode ? truncxfdf2_libfunc : nullptr;
  case TFmode:
    return to == SFmode ? trunctfsf2_libfunc : to == DFmode ? trunctfdf2_libfunc : nullptr;
  default:
    return nullptr;
  }
}

// A value that can be used as it stands for a narrower or low-part read.
bool directly_readable_p(rtx from, machine_mode to_mode) {
  return (get_code(from) == MEM && !mem_volatile(from) && direct_load[to_mode] &&
          !mode_dependent_address_p(mem_address(from))) ||
         get_code(from) == REG || get_code(from) == SUBREG;
}

} // namespace

void convert_move(rtx to, rtx from, int unsignedp) {
  machine_mode to_mode = get_mode(to);
  machine_mode from_mode = get_mode(from);
  bool to_real = float_mode_p(to_mode);
  bool from_real = float_mode_p(from_mode);
  rtx_code equiv_code = unsignedp ? ZERO_EXTEND : SIGN_EXTEND;

  to = protect_from_queue(to, 1);
  from = protect_from_queue(from, 0);
  if (to_real != from_real)
    internal_error("convert_move: to_real is not from_real");

  if (promoted_subreg_p(from) && mode_size[get_mode(subreg_reg(from))] >= mode_size[to_mode] &&
      promoted_unsigned_p(from) == unsignedp) {
    from = gen_lowpart(to_mode, from);
    from_mode = to_mode;
  }
  if (promoted_subreg_p(to))
    internal_error("convert_move: unexpected promoted_subreg_p(to)");

  if (to_mode == from_mode || (from_mode == VOIDmode && constant_p(from))) {
    emit_move_insn(to, from);
    return;
  }

  // Complex floating values convert part by part (the integer road below
  // would widen their bits as one integer).
  if (mode_class[to_mode] == complex_float_class && mode_class[from_mode] == complex_float_class) {
    machine_mode to_part =
        mode_for_size(static_cast<unsigned>(get_mode_unit_size(to_mode) * 8), float_class, 0);
    machine_mode from_part =
        mode_for_size(static_cast<unsigned>(get_mode_unit_size(from_mode) * 8), float_class, 0);
    convert_move(gen_realpart(to_part, to), gen_realpart(from_part, from), 0);
    convert_move(gen_imagpart(to_part, to), gen_imagpart(from_part, from), 0);
    return;
  }

  if (to_real) {
    if (from_mode == SFmode && to_mode == DFmode && hard_double_float_p()) {
      emit_unop_insn(CODE_FOR_extendsfdf2, to, from, 0);
      return;
    }
    if (from_mode == DFmode && to_mode == SFmode && hard_double_float_p()) {
      emit_unop_insn(CODE_FOR_truncdfsf2, to, from, 0);
      return;
    }
    rtx libcall = float_conversion_libfunc(from_mode, to_mode);
    if (!libcall)
      internal_error("convert_move: libcall is null");
    rtx value = emit_library_call_value(libcall, nullptr, 1, to_mode, 1, from, from_mode);
    emit_move_insn(to, value);
    return;
  }

  int upw = units_per_word();
  int bpw = bits_per_word();
  int to_bits = get_mode_bitsize(to_mode), from_bits = get_mode_bitsize(from_mode);

  // Widening to more than a word.
  if (from_bits < to_bits && to_bits > bpw) {
    int nwords = (mode_size[to_mode] + upw - 1) / upw;
    int icode = can_extend_p(to_mode, from_mode, unsignedp);
    if (icode != CODE_FOR_nothing) {
      if (optimize > 0 && get_code(from) == SUBREG)
        from = force_reg(from_mode, from);
      emit_unop_insn(icode, to, from, equiv_code);
      return;
    }
    if (mode_size[from_mode] < upw &&
        (icode = can_extend_p(to_mode, word_mode, unsignedp)) != CODE_FOR_nothing) {
      if (get_code(to) == REG)
        emit_insn(gen_rtx(CLOBBER, VOIDmode, to));
      convert_move(gen_lowpart(word_mode, to), from, unsignedp);
      emit_unop_insn(icode, to, gen_lowpart(word_mode, to), equiv_code);
      return;
    }

    start_sequence();
    if (reg_overlap_mentioned_p(to, from))
      from = force_reg(from_mode, from);
    machine_mode lowpart_mode = mode_size[from_mode] < upw ? word_mode : from_mode;
    rtx lowfrom = convert_to_mode(lowpart_mode, from, unsignedp);
    rtx lowpart = gen_lowpart(lowpart_mode, to);
    emit_move_insn(lowpart, lowfrom);
    rtx fill_value;
    if (unsignedp) {
      fill_value = const0_rtx;
    } else {
      // The low part is read a second time here: a subreg must not be
      // shared with the move above.
      fill_value = expand_shift(arshift_expr, lowpart_mode, copy_rtx(lowfrom),
                                size_int(static_cast<uint32_t>(get_mode_bitsize(lowpart_mode) - 1)),
                                nullptr, 0);
      fill_value = convert_to_mode(word_mode, fill_value, 1);
    }
    for (int i = mode_size[lowpart_mode] / upw; i < nwords; i++) {
      int index = words_big_endian() ? nwords - i - 1 : i;
      rtx subword = operand_subword(to, index, 1, to_mode);
      if (!subword)
        internal_error("convert_move: subword is null");
      if (fill_value != subword)
        emit_move_insn(subword, fill_value);
    }
    rtx insns = get_insns();
    end_sequence();
    emit_no_conflict_block(insns, to, from, nullptr, gen_rtx(equiv_code, to_mode, copy_rtx(from)));
    return;
  }

  // Narrowing from more than a word to a word or less.
  if (from_bits > bpw && to_bits <= bpw) {
    if (!directly_readable_p(from, to_mode))
      from = force_reg(from_mode, from);
    convert_move(to, gen_lowpart(word_mode, from), 0);
    return;
  }

  // This target has no patterns for the partial-integer modes.
  if (to_mode == PSImode || to_mode == PDImode || from_mode == PSImode || from_mode == PDImode)
    internal_error("convert_move: partial-integer mode");

  // Truncation that reads the low part.
  if (to_bits < from_bits && noop_truncation_p(to_bits, from_bits)) {
    if (!directly_readable_p(from, to_mode))
      from = force_reg(from_mode, from);
    if (get_code(from) == REG && reg_number(from) < hard_register_count &&
        !target_hard_regno_mode_ok[to_mode][reg_number(from)])
      from = copy_to_reg(from);
    emit_move_insn(to, gen_lowpart(to_mode, from));
    return;
  }

  // Extension within a word.
  if (to_bits > from_bits) {
    int icode = can_extend_p(to_mode, from_mode, unsignedp);
    if (icode != CODE_FOR_nothing) {
      emit_unop_insn(icode, to, from, equiv_code);
      return;
    }
    for (machine_mode intermediate = from_mode; intermediate != VOIDmode;
         intermediate = mode_wider_mode[intermediate]) {
      if ((can_extend_p(to_mode, intermediate, unsignedp) != CODE_FOR_nothing ||
           (mode_size[to_mode] < mode_size[intermediate] &&
            noop_truncation_p(to_bits, get_mode_bitsize(intermediate)))) &&
          can_extend_p(intermediate, from_mode, unsignedp) != CODE_FOR_nothing) {
        convert_move(to, convert_to_mode(intermediate, from, unsignedp), unsignedp);
        return;
      }
    }
    internal_error("convert_move: no extension between the modes");
  }

  // The special truncations.
  if (from_mode == DImode && (to_mode == SImode || to_mode == HImode || to_mode == QImode)) {
    if (bpw == 64) {
      int icode = to_mode == SImode   ? CODE_FOR_truncdisi2
                  : to_mode == HImode ? CODE_FOR_truncdihi2
                                      : CODE_FOR_truncdiqi2;
      emit_unop_insn(icode, to, from, 0);
      return;
    }
    convert_move(to, force_reg(from_mode, from), unsignedp);
    return;
  }
  if ((from_mode == SImode && (to_mode == HImode || to_mode == QImode)) ||
      (from_mode == HImode && to_mode == QImode) ||
      (from_mode == TImode &&
       (to_mode == DImode || to_mode == SImode || to_mode == HImode || to_mode == QImode))) {
    convert_move(to, force_reg(from_mode, from), unsignedp);
    return;
  }

  if (mode_size[to_mode] < mode_size[from_mode]) {
    rtx temp = force_reg(to_mode, gen_lowpart(to_mode, from));
    emit_move_insn(to, temp);
    return;
  }
  internal_error("convert_move: no conversion between the modes");
}

rtx convert_modes(machine_mode mode, machine_mode oldmode, rtx x, int unsignedp) {
  if (promoted_subreg_p(x) && mode_size[get_mode(subreg_reg(x))] >= mode_size[mode] &&
      promoted_unsigned_p(x) == unsignedp)
    x = gen_lowpart(mode, x);

  if (get_mode(x) != VOIDmode)
    oldmode = get_mode(x);
  if (mode == oldmode)
    return x;

  // A negative integer read unsigned into a 64-bit mode: the high word is
  // zero.  The value is first masked to the old mode when that is narrower
  // than 32 bits, so that only the old mode's bits survive.
  if (unsignedp && mode_class[mode] == int_class && get_mode_bitsize(mode) == 64 &&
      get_code(x) == CONST_INT && intval(x) < 0) {
    host_wide_int val = intval(x);
    if (oldmode != VOIDmode && get_mode_bitsize(oldmode) < 32)
      val = static_cast<host_wide_int>(static_cast<uint32_t>(val) & get_mode_mask(oldmode));
    return immed_double_const(val, 0, mode);
  }

  if ((get_code(x) == CONST_INT && get_mode_bitsize(mode) <= 32) ||
      (mode_class[mode] == int_class && mode_class[oldmode] == int_class &&
       (get_code(x) == CONST_DOUBLE ||
        (mode_size[mode] <= mode_size[oldmode] &&
         ((get_code(x) == MEM && !mem_volatile(x) && direct_load[mode]) ||
          (get_code(x) == REG &&
           noop_truncation_p(get_mode_bitsize(mode), get_mode_bitsize(get_mode(x))))))))) {
    if (get_code(x) == CONST_INT && oldmode != VOIDmode &&
        get_mode_bitsize(mode) > get_mode_bitsize(oldmode)) {
      int width = get_mode_bitsize(oldmode);
      uint32_t val = static_cast<uint32_t>(intval(x)) & get_mode_mask(oldmode);
      if (!unsignedp && width < 32 && (val & (1u << (width - 1))))
        val |= ~get_mode_mask(oldmode);
      return gen_const_int(static_cast<host_wide_int>(val));
    }
    return gen_lowpart(mode, x);
  }

  rtx temp = gen_reg_rtx(mode);
  convert_move(temp, x, unsignedp);
  return temp;
}

rtx convert_to_mode(machine_mode mode, rtx x, int unsignedp) {
  return convert_modes(mode, VOIDmode, x, unsignedp);
}
