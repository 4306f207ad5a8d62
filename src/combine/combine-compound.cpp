// The two forms of bit-field operations: the expanded form (shifts and
// masks) the simplifier works on, and the compound form (extensions,
// extractions, narrower references, multiplications in addresses)
// recognition sees; and stores that change one field of an object.

#include <algorithm>

#include "combine/combine-internal.h"
#include "base/services.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "rtl/simplify-rtx.h"
#include "target/insn-data.h"
#include "target/recog.h"
#include "target/target-facts.h"
#include "tree/stor-layout.h"

namespace combine_detail {

namespace {

// A null table and an entry equal to insn_code_count both mean that no pattern does this operation
// in MODE, so callers may pass optabs without testing them first.
bool has_insn(optab table, machine_mode mode) {
  return table && table->per_mode[mode].insn_code != insn_code_count;
}

// The machine shifts right arithmetically in MODE but has no logical
// right shift there: an lshiftrt is better written as an ashiftrt when
// the sign bit is known to be clear.
bool only_arithmetic_right_shift(machine_mode mode) {
  return has_insn(ashr_optab, mode) && !has_insn(lshr_optab, mode);
}

// Builds a new MEM whose address is OFFSET bytes further on and leaves the old one untouched. A
// MEM made by gen_rtx does not inherit the flags of another, so each is carried over by hand;
// dropping the volatile or read-only mark would change what later code may do with the reference.
rtx narrower_mem(rtx mem, machine_mode mode, int offset) {
  rtx m = gen_rtx(MEM, mode, plus_constant_wide(mem_address(mem), offset));
  set_mem_readonly(m, mem_readonly(mem));
  set_mem_volatile(m, mem_volatile(mem));
  set_mem_in_aggregate(m, mem_in_aggregate(mem));
  return m;
}

// Changing the width of an access changes the meaning of an address that depends on its mode, an
// auto-increment for example, and changes how a volatile object is touched. Both rule out a
// narrower reference.
bool mem_can_be_narrowed(rtx mem) {
  return !mode_dependent_address_p(mem_address(mem)) && !mem_volatile(mem);
}

// The modes of the machine's bit-field patterns: the memory operand's,
// the position's and the extraction's.
struct field_modes {
  machine_mode memory, position, extraction;
};

// In insv the operands are object, length, position and value; in extv and extzv they are result,
// object, length and position, hence the different indexes. An operand may have VOIDmode here, and
// make_extraction then puts byte_mode or word_mode in its place.
field_modes bit_field_modes(int in_dest, int unsignedp) {
  if (in_dest)
    return {insn_operand_mode[CODE_FOR_insv][0], insn_operand_mode[CODE_FOR_insv][2],
            insn_operand_mode[CODE_FOR_insv][3]};
  int code = unsignedp ? CODE_FOR_extzv : CODE_FOR_extv;
  return {insn_operand_mode[code][1], insn_operand_mode[code][3], insn_operand_mode[code][0]};
}

// Walks the expression depth first and stops at the first register numbered below
// first_pseudo_register. current_last_value needs this because a call can change such registers
// without an explicit set.
bool mentions_hard_reg_p(rtx x) {
  if (get_code(x) == REG)
    return reg_number(x) < first_pseudo_register;
  const char *fmt = get_rtx_format(get_code(x));
  for (int i = 0; i < get_rtx_length(get_code(x)); i++)
    if (fmt[i] == 'e' && xexp(x, i) && mentions_hard_reg_p(xexp(x, i)))
      return true;
  return false;
}

} // namespace

// The value a register was last given, when it still holds at the insn
// being combined: nothing it reads (registers, memory, call-clobbered
// registers) may have changed since the register was set.
rtx combine_run::current_last_value(rtx x) {
  rtx v = get_last_value(x);
  if (!v)
    return nullptr;
  // For a SUBREG the register inside it is what was set, so the checks that follow use that
  // register's number and its last setter.
  rtx reg = get_code(x) == SUBREG ? subreg_reg(x) : x;
  if (get_code(reg) != REG || reg_number(reg) >= combine_max_regno)
    return nullptr;
  // Indexing is valid only because register numbers from combine_max_regno upward were turned away
  // just above.
  rtx setter = reg_last_set[static_cast<size_t>(reg_number(reg))];
  // The setter must be numbered and come strictly before subst_low_cuid. A set at or after that
  // point does not describe the value the combined insns start from.
  if (!setter || !has_cuid(setter) || cuid_of(setter) >= subst_low_cuid)
    return nullptr;
  int set_cuid = cuid_of(setter);
  // Two separate dangers are tested: something the value reads was set after the register was, or
  // the value uses a hard register and a call came later than the set.
  if (use_crosses_set_p(v, set_cuid) || (mentions_hard_reg_p(v) && last_call_cuid > set_cuid))
    return nullptr;
  return v;
}

// Whether a store into DEST keeps the bits of Y it does not change: DEST
// and Y are the same object, or one held the other's value.
bool combine_run::same_field_object_p(rtx dest, rtx y) {
  // The cheap structural comparison comes first. Otherwise Y's recorded value may be DEST, or
  // DEST's recorded value may be Y; equality in either direction shows that the bits kept from Y
  // are already in DEST.
  if (rtx_equal_p(dest, y))
    return true;
  rtx v = current_last_value(y);
  if (v && rtx_equal_p(dest, v))
    return true;
  v = current_last_value(dest);
  return v && rtx_equal_p(v, y);
}

// Whether some insn of the machine takes a field extraction as its source
// (or, for IN_DEST, a field as its destination), of a register or of
// memory.  Without one, a general extraction only stops recognition.
bool combine_run::field_insn_exists(int in_dest) {
  // A yes or no already held in field_insns_answer is returned as it stands; the probing below
  // runs only while it is still "ask".
  if (field_insns_answer != field_insns::ask)
    return field_insns_answer == field_insns::yes;
  // The trial operands are numbered from first_pseudo_register up, so they are pseudo registers
  // and not particular hard registers that a pattern might single out.
  rtx reg = gen_rtx(REG, SImode, first_pseudo_register);
  rtx objects[] = {gen_rtx(REG, SImode, first_pseudo_register + 1),
                   gen_rtx(MEM, QImode, gen_rtx(REG, SImode, first_pseudo_register + 1))};
  for (rtx object : objects)
    for (rtx_code code : {ZERO_EXTRACT, SIGN_EXTRACT}) {
      // A store only replaces bits, so it has no signed variant to try; a destination is probed as
      // ZERO_EXTRACT alone.
      if (in_dest && code == SIGN_EXTRACT)
        continue;
      // Three bits at position 2 is neither a byte wide nor byte aligned, so a pattern that
      // accepts it handles real bit-fields and not just narrow moves.
      rtx field = gen_rtx(code, SImode, object, gen_const_int(3), gen_const_int(2));
      rtx pat = in_dest ? gen_rtx(SET, VOIDmode, field, reg) : gen_rtx(SET, VOIDmode, reg, field);
      int clobbers = 0;
      // A negative result from recog means no match. A match that asks for extra clobbers still
      // counts, since the clobber count is not looked at.
      if (recog(pat, nullptr, &clobbers) >= 0)
        return true;
    }
  return false;
}

namespace {

// Looks through one SUBREG because make_extraction may wrap its extraction in a low part to reach
// the caller's mode.
bool general_extraction_p(rtx x) {
  if (get_code(x) == SUBREG)
    x = subreg_reg(x);
  return get_code(x) == ZERO_EXTRACT || get_code(x) == SIGN_EXTRACT;
}

} // namespace

// Reduces each form to a length and a position, then moves the field to the top of the word and
// back down. With a 32-bit mode, length 8 and position 4, this is a left shift by 20 and a right
// shift by 24. The right shift is logical for zero extension and arithmetic for sign extension,
// which fills the upper bits. Whatever cannot be expanded is returned as X.
rtx combine_run::expand_compound_operation(rtx x) {
  int unsignedp = 0, len, pos;
  rtx_code code = get_code(x);
  switch (code) {
  case ZERO_EXTEND:
    unsignedp = 1;
    [[fallthrough]];
  case SIGN_EXTEND: {
    rtx op = xexp(x, 0);
    // A CONST_INT carries no mode, so the width it is being extended from cannot be read off it.
    if (get_code(op) == CONST_INT || get_mode_size(get_mode(op)) > units_per_word())
      return x;
    len = get_mode_bitsize(get_mode(op));
    if (len == 0)
      return x;
    pos = 0;
    break;
  }
  case ZERO_EXTRACT:
    unsignedp = 1;
    [[fallthrough]];
  case SIGN_EXTRACT:
    // A CLOBBER operand marks an expression that already failed, so it is handed up in place of
    // the extraction.
    if (get_code(xexp(x, 0)) == CLOBBER)
      return xexp(x, 0);
    if (get_code(xexp(x, 1)) != CONST_INT || get_code(xexp(x, 2)) != CONST_INT ||
        get_mode(xexp(x, 0)) == VOIDmode)
      return x;
    len = intval(xexp(x, 1));
    pos = intval(xexp(x, 2));
    // Bounding both numbers by 32 first keeps the sum pos + len small in the comparisons that
    // follow.
    if (len <= 0 || pos < 0 || len > 32 || pos > 32)
      return x;
    if (pos + len > get_mode_bitsize(get_mode(xexp(x, 0)))) {
      // A field of memory reaching past the end of the reference: the
      // shifts work on the wider reference the marker stands for.  The
      // marker's low bits are the narrow reference's only when the low
      // byte comes first.
      if (get_code(xexp(x, 0)) != MEM || bytes_big_endian() ||
          pos + len > get_mode_bitsize(get_mode(x)))
        return x;
      // The USE gives the memory the wider mode without claiming that a reference of that width is
      // really made. make_extraction recognises the marker and goes back to the memory inside it.
      subst_change(&xexp(x, 0), gen_rtx(USE, get_mode(x), xexp(x, 0)));
    }
    break;
  default:
    return x;
  }
  int width = get_mode_bitsize(get_mode(x));
  // Masks and known bits are held in 32 bits here, so wider results are left in compound form.
  if (width > 32)
    return x;
  rtx tem;
  if (pos + len <= width)
    tem = simplify_shift_const(
        nullptr, unsignedp ? LSHIFTRT : ASHIFTRT, get_mode(x),
        simplify_shift_const(nullptr, ASHIFT, get_mode(x), xexp(x, 0), width - pos - len),
        width - len);
  else
    return x;
  if (get_code(tem) == CLOBBER)
    return x;
  return tem;
}

// Rewrites a store into part of a register as a store of the whole register: clear the field in
// the old value, then or in the new bits. For length 8 and position 4 the source becomes (~0xff0 &
// inner) | ((src & 0xff) << 4). The loop repeats until the destination is no longer a partial
// form, so nested forms unwind one level at a time. make_field_assignment goes the other way.
rtx combine_run::expand_field_assignment(rtx x) {
  for (;;) {
    rtx dest = set_dest(x);
    rtx inner;
    int len;
    rtx pos;
    if (get_code(dest) == STRICT_LOW_PART && get_code(xexp(dest, 0)) == SUBREG) {
      inner = subreg_reg(xexp(dest, 0));
      len = get_mode_bitsize(get_mode(xexp(dest, 0)));
      pos = const0_rtx;
    } else if (get_code(dest) == ZERO_EXTRACT && get_code(xexp(dest, 1)) == CONST_INT &&
               get_code(xexp(dest, 2)) == CONST_INT) {
      inner = xexp(dest, 0);
      len = intval(xexp(dest, 1));
      pos = xexp(dest, 2);
      // The sum is done in 64 bits so that a huge position or length cannot overflow and slip
      // under the limit.
      if (intval(pos) < 0 || len <= 0 ||
          int64_t{intval(pos)} + len > get_mode_bitsize(get_mode(inner)))
        return x;
    } else if (get_code(dest) == SUBREG &&
               (get_mode_size(get_mode(dest)) + units_per_word() - 1) / units_per_word() ==
                   (get_mode_size(get_mode(subreg_reg(dest))) + units_per_word() - 1) /
                       units_per_word()) {
      // Both modes take the same number of words, so a plain SUBREG store leaves the remaining
      // bits undefined and the whole register may be set instead. With 4-byte words, a 1-byte part
      // of a 4-byte register gives 1 == 1. STRICT_LOW_PART is different: it promises to keep the
      // other bits and so needs the masks.
      x = gen_rtx(SET, VOIDmode, subreg_reg(dest),
                  gen_lowpart_for_combine(get_mode(subreg_reg(dest)), set_src(x)));
      continue;
    } else {
      return x;
    }
    // Low-part SUBREGs do not move bit 0, so they can be peeled off without adjusting the
    // position.
    while (get_code(inner) == SUBREG && subreg_lowpart_p(inner))
      inner = subreg_reg(inner);
    machine_mode compute_mode = get_mode(inner);
    // Only registers: a field of memory keeps its store.
    if (get_code(inner) != REG || len >= 32 || get_mode_bitsize(compute_mode) > 32 ||
        get_mode_class(compute_mode) != int_class)
      return x;
    rtx mask = gen_const_int(static_cast<host_wide_int>(lowmask(len)));
    // INNER now appears both as destination and as an operand of the source, so the destination
    // gets its own copy.
    x = gen_rtx(
        SET, VOIDmode, copy_rtx(inner),
        gen_binary(IOR, compute_mode,
                   gen_binary(AND, compute_mode,
                              gen_unary(NOT, compute_mode, compute_mode,
                                        gen_binary(ASHIFT, compute_mode, mask, pos)),
                              inner),
                   gen_binary(ASHIFT, compute_mode,
                              gen_binary(AND, compute_mode,
                                         gen_lowpart_for_combine(compute_mode, set_src(x)), mask),
                              pos)));
  }
}

// Describes LEN bits of INNER starting at POS, or at POS_RTX when that is given. The first choice
// is a plain narrow reference, extended if needed, or STRICT_LOW_PART for a register destination.
// The second is a general ZERO_EXTRACT or SIGN_EXTRACT. A null result or a refusal means the
// caller must keep its old expression, so callers have to test for both when IN_DEST is set.
// Destinations pass VOIDmode as MODE.
rtx combine_run::make_extraction(machine_mode mode, rtx inner, int pos, rtx pos_rtx, int len,
                                 int unsignedp, int in_dest, int in_compare) {
  if (len <= 0 || len > 32)
    return nullptr;
  rtx orig_pos_rtx = pos_rtx;
  machine_mode is_mode = get_mode(inner);
  // TMODE is the integer mode of exactly LEN bits; BLKmode means there is none, which rules out
  // the plain reference.
  machine_mode tmode = mode_for_size(static_cast<unsigned>(len), int_class, 1);
  int spans = 0;
  // Undoes the marker that expand_compound_operation put around memory. IS_MODE keeps the wider
  // mode, while INNER becomes the narrow reference really in the insn.
  if (get_code(inner) == USE) {
    spans = 1;
    inner = xexp(inner, 0);
  } else if (get_code(inner) == SUBREG && subreg_lowpart_p(inner)) {
    if (get_code(subreg_reg(inner)) == MEM)
      is_mode = get_mode(subreg_reg(inner));
    inner = subreg_reg(inner);
  }
  machine_mode inner_mode = get_mode(inner);
  // From here on a non-null POS_RTX means a variable position; constant positions are held in POS
  // alone.
  if (pos_rtx && get_code(pos_rtx) == CONST_INT) {
    pos = intval(pos_rtx);
    pos_rtx = nullptr;
  }
  // Fields of floating or wide values, and positions outside a word, are
  // left to the shifts and masks.
  if (pos < 0 || pos > 32 || get_mode_class(inner_mode) != int_class ||
      get_mode_bitsize(is_mode) > 32 || (mode != VOIDmode && get_mode_bitsize(mode) > 32))
    return nullptr;
  bool is_mem = get_code(inner) == MEM;

  // The field is a whole narrow object: a plain reference of it.
  if (tmode != BLKmode && !(spans && inner_mode != tmode) &&
      ((!pos_rtx && pos == 0 && !is_mem &&
        (!in_dest || (get_code(inner) == REG && has_insn(movstrict_optab, tmode)))) ||
       (is_mem && !pos_rtx && pos % std::max(1, std::min(64, get_mode_unit_size(tmode) * 8)) == 0 &&
        (spans || pos + len <= get_mode_bitsize(is_mode)) &&
        get_mode_size(inner_mode) >= get_mode_size(tmode) &&
        (inner_mode == tmode || mem_can_be_narrowed(inner))))) {
    rtx new_rtx;
    if (is_mem) {
      // POS counts from the low end but addresses count from the first byte. For 8 bits at
      // position 8 of a 32-bit object, the offset is 8 / 8 = 1 with the low byte first and (32 - 8
      // - 8) / 8 = 2 with the high byte first.
      int offset = bytes_big_endian() ? (get_mode_bitsize(is_mode) - len - pos) / 8 : pos / 8;
      new_rtx = narrower_mem(inner, tmode, offset);
    } else if (get_code(inner) == REG) {
      // A paradoxical reference would invent the bits above the register.
      if (get_mode_size(tmode) > get_mode_size(inner_mode))
        return nullptr;
      if (tmode == inner_mode) {
        new_rtx = inner;
      } else {
        // The SUBREG number counts words. When the high word comes first, the low part is in the
        // last word: a 4-byte part of an 8-byte register with 4-byte words is word (8 - 4) / 4 =
        // 1.
        int word = 0;
        if (words_big_endian() && get_mode_size(inner_mode) > units_per_word())
          word = (get_mode_size(inner_mode) - get_mode_size(tmode)) / units_per_word();
        new_rtx = gen_rtx(SUBREG, tmode, inner, word);
      }
    } else {
      // INNER is a computed value, so there is no object to refer to; it is recomputed in the
      // narrow mode with only its low LEN bits required to be right.
      new_rtx = force_to_mode(inner, tmode, lowmask(len), nullptr, 0);
    }
    if (in_dest) {
      if (get_code(new_rtx) == MEM)
        return new_rtx;
      // A bare SUBREG store would leave the rest of the word undefined, so STRICT_LOW_PART is
      // needed to keep the neighbouring bits.
      if (get_code(new_rtx) == SUBREG)
        return gen_rtx_combine(STRICT_LOW_PART, VOIDmode, new_rtx);
      // The field is the whole register, so a field store would gain nothing; the refusal tells
      // make_field_assignment to keep the set it had.
      return refusal(tmode);
    }
    if (get_code(new_rtx) == CLOBBER)
      return nullptr;
    // The narrow value is fitted to the caller's mode: used as it is, cut down, or extended. Only
    // the extension depends on UNSIGNEDP.
    if (mode == tmode)
      return new_rtx;
    if (get_mode_size(mode) < get_mode_size(tmode))
      return gen_lowpart_for_combine(mode, new_rtx);
    return gen_rtx_combine(unsignedp ? ZERO_EXTEND : SIGN_EXTEND, mode, new_rtx);
  }

  // A zero-extending field at bit 0 stays an and.
  if (!pos_rtx && pos == 0 && !in_dest && !in_compare && !spans && unsignedp)
    return nullptr;
  // A constant field must end inside the object. For a variable position that cannot be checked,
  // so just single bits are accepted.
  if (!spans && ((!pos_rtx && pos + len > get_mode_bitsize(is_mode)) || (pos_rtx && len != 1)))
    return nullptr;

  // The general extraction, in the modes of the machine's bit-field
  // patterns.
  field_modes modes = bit_field_modes(in_dest, unsignedp);
  machine_mode wanted_inner_mode = modes.memory != VOIDmode ? modes.memory : byte_mode;
  machine_mode pos_mode = modes.position != VOIDmode ? modes.position : word_mode;
  machine_mode extraction_mode = modes.extraction != VOIDmode ? modes.extraction : word_mode;
  // The extraction must be at least as wide as the result asked for, or the low part taken at the
  // end would have bits nobody computed.
  if (mode != VOIDmode && get_mode_size(extraction_mode) < get_mode_size(mode))
    extraction_mode = mode;
  if (pos_rtx && get_mode_size(get_mode(pos_rtx)) > get_mode_size(pos_mode))
    pos_mode = get_mode(pos_rtx);
  if (get_mode_bitsize(extraction_mode) > 32)
    return nullptr;
  // Registers, and memory whose width may not change, have no use for the pattern's memory mode,
  // so the extraction's mode is the one aimed at.
  if (!is_mem || (inner_mode != wanted_inner_mode && !mem_can_be_narrowed(inner)))
    wanted_inner_mode = extraction_mode;
  int orig_pos = pos;

  if (is_mem && wanted_inner_mode != VOIDmode &&
      get_mode_size(wanted_inner_mode) < get_mode_size(is_mode) &&
      (inner_mode == wanted_inner_mode || mem_can_be_narrowed(inner))) {
    // A narrower reference holding the field.  Only a constant field that
    // fits in it is moved: bit numbers past its end would count across
    // bytes in an order of their own.
    int wanted_bits = get_mode_bitsize(wanted_inner_mode);
    if (!pos_rtx && (spans || pos % wanted_bits + len <= wanted_bits)) {
      // Splits the position into a byte offset and a bit number within the narrower unit. For 3
      // bits at position 10 of 32-bit memory read by bytes, the offset is 1 and the position
      // becomes 2. With the high byte first, the offset is then turned round to 4 - 1 - 1 = 2.
      int offset = 0;
      if (bytes_big_endian() && !spans && get_mode_size(inner_mode) < get_mode_size(is_mode))
        offset -= get_mode_size(is_mode) - get_mode_size(inner_mode);
      offset += pos / 8;
      pos %= wanted_bits;
      if (bytes_big_endian() && !spans && is_mode != wanted_inner_mode)
        offset = get_mode_size(is_mode) - get_mode_size(wanted_inner_mode) - offset;
      if (offset != 0 || inner_mode != wanted_inner_mode)
        inner = narrower_mem(inner, wanted_inner_mode, offset);
    }
  } else if (!is_mem) {
    // Tells force_to_mode which bits of INNER matter, so that it may simplify the rest away: 3
    // bits at position 10 need only 0x1c00. A variable position may reach any bit, so the whole
    // mode is asked for.
    uint32_t mask =
        pos_rtx || len + orig_pos >= 32 ? get_mode_mask(extraction_mode) : lowmask(len) << orig_pos;
    inner = force_to_mode(inner, extraction_mode, mask, nullptr, 0);
  }

  if (pos_rtx) {
    // A bit position is never negative, so widening it with zeros keeps its value.
    if (get_mode_size(pos_mode) > get_mode_size(get_mode(pos_rtx)))
      pos_rtx = gen_rtx_combine(ZERO_EXTEND, pos_mode, pos_rtx);
    else if (get_mode_size(pos_mode) < get_mode_size(get_mode(pos_rtx)))
      pos_rtx = gen_lowpart_for_combine(pos_mode, pos_rtx);
  } else if (orig_pos_rtx && get_code(orig_pos_rtx) == CONST_INT && intval(orig_pos_rtx) == pos) {
    // Reuses the caller's constant when POS still has the same value; a narrower memory reference
    // may have changed it.
    pos_rtx = orig_pos_rtx;
  } else {
    pos_rtx = gen_const_int(pos);
  }
  rtx new_rtx = gen_rtx_combine(unsignedp ? ZERO_EXTRACT : SIGN_EXTRACT, extraction_mode, inner,
                                gen_const_int(len), pos_rtx);
  // A destination must be the extraction itself, and MODE is VOIDmode there, so no low part is
  // taken.
  if (in_dest)
    return new_rtx;
  return gen_lowpart_for_combine(mode, new_rtx);
}

// Looks for a Y such that X is Y shifted left by COUNT, and returns Y, or null when there is none.
// It follows operand 0 down through negations and operations with a constant until it meets the
// ASHIFT that supplies the shift.
rtx combine_run::extract_left_shift(rtx x, int count) {
  rtx_code code = get_code(x);
  machine_mode mode = get_mode(x);
  if (count < 0 || count >= 32)
    return nullptr;
  switch (code) {
  case ASHIFT:
    // A larger shift leaves its remainder behind: taking 3 out of a shift by 5 gives a shift by 2.
    // A smaller one cannot supply COUNT zero bits.
    if (get_code(xexp(x, 1)) == CONST_INT && intval(xexp(x, 1)) >= count && intval(xexp(x, 1)) < 32)
      return simplify_shift_const(nullptr, ASHIFT, mode, xexp(x, 0), intval(xexp(x, 1)) - count);
    break;
  case NEG:
  case NOT: {
    // The bits the shift would bring in differ for a not, but no caller
    // looks at them: the result is shifted right by COUNT again.
    rtx y = extract_left_shift(xexp(x, 0), count);
    if (y)
      return gen_unary(code, mode, mode, y);
    break;
  }
  case PLUS:
  case IOR:
  case XOR:
  case AND:
    // The constant must itself be a multiple of 1 << COUNT, or its low bits would be lost. With
    // COUNT 3, (a << 3) + 24 becomes a + 3.
    if (get_code(xexp(x, 1)) == CONST_INT &&
        (static_cast<uint32_t>(intval(xexp(x, 1))) & lowmask(count)) == 0) {
      rtx y = extract_left_shift(xexp(x, 0), count);
      // The constant is shifted as a signed number, so -8 with COUNT 3 becomes -1 and a negative
      // addend keeps its sign.
      if (y)
        return gen_binary(code, mode, y, gen_const_int(intval(xexp(x, 1)) >> count));
    }
    break;
  default:
    break;
  }
  return nullptr;
}

// Returns the position of a single unbroken run of ones and stores its length. For 0xff0 the
// lowest set bit is 0x10, giving position 4, and 0xff + 1 = 0x100 gives length 8. A mask with a
// gap, such as 0xf3, fails because 0xf4 is no power of two. Zero has no lowest bit, and a full
// 32-bit mask wraps round to 0, so both give -1. On failure the length must not be used.
int get_pos_from_mask(uint32_t m, int *plen) {
  int pos = exact_log2_wide(m & (~m + 1));
  if (pos < 0)
    return -1;
  int len = exact_log2_wide((m >> pos) + 1);
  *plen = len;
  if (len <= 0)
    return -1;
  return pos;
}

// Rewrites X from the top down and then its operands, changing X in place where it can, so callers
// must use the returned expression. IN_CODE tells what surrounds X: MEM inside an address, COMPARE
// for a value tested against zero, SET otherwise. It matters because a multiplication is wanted
// only in addresses, and some single-bit forms are right only in a test against zero.
rtx combine_run::make_compound_operation(rtx x, rtx_code in_code) {
  rtx_code code = get_code(x);
  // Constants may be shared between insns: never changed in place.
  if (code == CONST || constant_p(x) || code == REG || code == CLOBBER)
    return x;
  machine_mode mode = get_mode(x);
  int width = get_mode_bitsize(mode);
  rtx_code next_code;
  // Sums and differences pass the address context down to their operands; other operations inside
  // an address do so through IN_CODE.
  if (code == MEM || (in_code == MEM && (code == PLUS || code == MINUS)))
    next_code = MEM;
  else if ((code == COMPARE || get_rtx_class(code) == '<') && xexp(x, 1) == const0_rtx)
    next_code = COMPARE;
  else
    next_code = in_code == COMPARE ? SET : in_code;
  int in_compare = in_code == COMPARE;
  rtx new_rtx = nullptr;

  switch (code) {
  case ASHIFT:
    // In an address, a shift by 2 is written as a multiplication by 4. Stopping at a shift of 30
    // keeps the multiplier a positive 32-bit number.
    if (in_code == MEM && get_code(xexp(x, 1)) == CONST_INT && intval(xexp(x, 1)) >= 0 &&
        intval(xexp(x, 1)) < 31 && width <= 32)
      new_rtx =
          gen_rtx_combine(MULT, mode, make_compound_operation(xexp(x, 0), next_code),
                          gen_const_int(static_cast<host_wide_int>(1u << intval(xexp(x, 1)))));
    break;
  case AND: {
    if (get_code(xexp(x, 1)) != CONST_INT || width > 32)
      break;
    uint32_t c = static_cast<uint32_t>(intval(xexp(x, 1))) & get_mode_mask(mode);
    // A mask of low ones has a power of two above it: 0xff gives 8. A zero mask gives 0 and does
    // not count as a field.
    int i = exact_log2_wide(c + 1);
    rtx op0 = xexp(x, 0);
    rtx_code op0_code = get_code(op0);
    if (i > 0 && op0_code == LSHIFTRT) {
      // (y >> n) & 0xff is the 8-bit field of Y at position n. The shift count is passed as an rtx
      // because it may be a variable.
      new_rtx = make_extraction(mode, make_compound_operation(xexp(op0, 0), next_code), 0,
                                xexp(op0, 1), i, 1, 0, in_compare);
    } else if (i > 0 && op0_code == SUBREG && subreg_lowpart_p(op0) &&
               get_code(subreg_reg(op0)) == LSHIFTRT &&
               get_mode_bitsize(get_mode(subreg_reg(op0))) <= 32) {
      // The field is taken in the wider mode of the shift, where its position has its meaning; the
      // result is cut down to MODE near the end.
      rtx shift = subreg_reg(op0);
      new_rtx = make_extraction(get_mode(shift), make_compound_operation(xexp(shift, 0), next_code),
                                0, xexp(shift, 1), i, 1, 0, in_compare);
    } else if (i > 0 && (op0_code == XOR || op0_code == IOR) && field_insn_exists(0) &&
               get_code(xexp(op0, 0)) == LSHIFTRT && get_code(xexp(op0, 1)) == LSHIFTRT) {
      // Each shift masked on its own may become an extraction.
      new_rtx = make_compound_operation(
          gen_rtx_combine(op0_code, mode, gen_rtx_combine(AND, mode, xexp(op0, 0), xexp(x, 1)),
                          gen_rtx_combine(AND, mode, xexp(op0, 1), xexp(x, 1))),
          in_code);
    } else if (i > 0 && op0_code == ROTATE && get_code(xexp(op0, 1)) == CONST_INT &&
               intval(xexp(op0, 1)) > 0 && intval(xexp(op0, 1)) < width &&
               i <= intval(xexp(op0, 1))) {
      // A left rotate by r brings the top r bits to the bottom, so the field starts at width - r.
      // With width 32, r = 8 and 8 bits wanted, the position is 24. More than r bits would wrap
      // round to the other end, which the test i <= r excludes.
      new_rtx = make_extraction(mode, make_compound_operation(xexp(op0, 0), next_code),
                                width - intval(xexp(op0, 1)), nullptr, i, 1, 0, in_compare);
    } else if (only_arithmetic_right_shift(mode) && op0_code == LSHIFTRT &&
               get_code(xexp(op0, 1)) == CONST_INT && intval(xexp(op0, 1)) >= 0 &&
               intval(xexp(op0, 1)) < 32 &&
               (c & ~(get_mode_mask(mode) >> intval(xexp(op0, 1)))) == 0) {
      // The and clears the bits an arithmetic shift would bring in.
      subst_change(&xexp(x, 0),
                   gen_rtx_combine(ASHIFTRT, mode, make_compound_operation(xexp(op0, 0), next_code),
                                   xexp(op0, 1)));
    } else if (i > 0) {
      new_rtx = make_extraction(mode, make_compound_operation(op0, next_code), 0, nullptr, i, 1, 0,
                                in_compare);
    } else if (in_compare && (i = exact_log2_wide(c)) >= 0) {
      // The and yields 8 for bit 3 where the extraction yields 1, so this replacement holds only
      // when the result is just compared with zero.
      new_rtx =
          make_extraction(mode, make_compound_operation(op0, next_code), i, nullptr, 1, 1, 0, 1);
    }
    break;
  }
  case LSHIFTRT:
    if (only_arithmetic_right_shift(mode) && width <= 32 && get_code(xexp(x, 1)) == CONST_INT &&
        (nonzero_bits(xexp(x, 0), mode) & (1u << (width - 1))) == 0) {
      // With the sign bit known to be clear, both right shifts bring in zeros and agree.
      new_rtx = gen_rtx_combine(ASHIFTRT, mode, make_compound_operation(xexp(x, 0), next_code),
                                xexp(x, 1));
      break;
    }
    [[fallthrough]];
  case ASHIFTRT: {
    rtx lhs = xexp(x, 0), rhs = xexp(x, 1);
    int unsignedp = code == LSHIFTRT;
    // A shift by zero selects the whole value and a count of WIDTH or more has no defined field,
    // so neither is turned into an extraction.
    if (width > 32 || get_code(rhs) != CONST_INT || intval(rhs) <= 0 || intval(rhs) >= width)
      break;
    int n = intval(rhs);
    if (get_code(lhs) == ASHIFT && get_code(xexp(lhs, 1)) == CONST_INT &&
        intval(xexp(lhs, 1)) >= 0 && n >= intval(xexp(lhs, 1))) {
      // This reverses the shift pair made by expand_compound_operation: (y << 20) >> 24 in 32 bits
      // is the field of length 32 - 24 = 8 at position 24 - 20 = 4. The right shift must be at
      // least as large as the left one, or the position would be negative.
      new_rtx =
          make_extraction(mode, make_compound_operation(xexp(lhs, 0), next_code),
                          n - intval(xexp(lhs, 1)), nullptr, width - n, unsignedp, 0, in_compare);
      break;
    }
    // Plain objects contain no left shift to find. For anything else the shift may be buried: ((y
    // << 24) + (1 << 24)) >> 24 is the low 8 bits of y + 1.
    if (!object_p(lhs) && !(get_code(lhs) == SUBREG && object_p(subreg_reg(lhs)))) {
      rtx y = extract_left_shift(lhs, n);
      if (y)
        new_rtx = make_extraction(mode, make_compound_operation(y, next_code), 0, nullptr,
                                  width - n, unsignedp, 0, in_compare);
    }
    break;
  }
  case SUBREG: {
    rtx reg = subreg_reg(x);
    rtx t = make_compound_operation(reg, in_code);
    if (get_code(t) != get_code(reg) && get_mode_size(mode) < get_mode_size(get_mode(t)) &&
        subreg_lowpart_p(x) && width <= 32) {
      // The SUBREG keeps only the low bits, so extensions or extractions that merely shape the
      // bits above them can be dropped.
      rtx n = force_to_mode(t, mode, get_mode_mask(mode), nullptr, 0);
      if (get_code(n) == SUBREG)
        return n;
      // force_to_mode may have left new shifts or masks, so the result gets another pass; a SUBREG
      // was returned above instead of going round again.
      return make_compound_operation(n, in_code);
    }
    break;
  }
  default:
    break;
  }

  // A general extraction no insn takes would only keep the combination
  // from being recognised: the shifts and masks stay.
  if (new_rtx && general_extraction_p(new_rtx) && !field_insn_exists(0))
    new_rtx = nullptr;
  if (new_rtx) {
    // The extraction may be in another mode than X had, and the surrounding expression still
    // expects MODE. CODE is read again because the loop below must use the operand format of the
    // new expression.
    x = gen_lowpart_for_combine(mode, new_rtx);
    code = get_code(x);
  }
  const char *fmt = get_rtx_format(code);
  for (int i = 0; i < get_rtx_length(code); i++)
    if (fmt[i] == 'e' && xexp(x, i)) {
      rtx op = make_compound_operation(xexp(x, i), next_code);
      subst_change(&xexp(x, i), op);
    }
  return x;
}

// Recognises a whole-object store that changes just one field, and turns it into a store to that
// field. It relies on same_field_object_p to show that the kept bits come from DEST itself. When
// any test fails X is returned as it was.
rtx combine_run::make_field_assignment(rtx x) {
  rtx dest = set_dest(x);
  rtx src = set_src(x);
  machine_mode mode = get_mode(dest);
  if (get_mode_class(mode) != int_class || get_mode_bitsize(mode) > 32 ||
      (get_code(dest) != REG && get_code(dest) != MEM && get_code(dest) != SUBREG))
    return x;
  rtx_code src_code = get_code(src);

  // One bit cleared or set at a variable position.
  rtx assign = nullptr, value = nullptr;
  if (src_code == AND && get_code(xexp(src, 0)) == ROTATE &&
      get_code(xexp(xexp(src, 0), 0)) == CONST_INT && intval(xexp(xexp(src, 0), 0)) == -2 &&
      same_field_object_p(dest, xexp(src, 1))) {
    // Rotating -2 gives ones everywhere but at the chosen bit, for example ~8 for position 3, so
    // the and clears that one bit. This becomes a store of 0 into a one-bit field.
    assign = make_extraction(VOIDmode, dest, 0, xexp(xexp(src, 0), 1), 1, 1, 1, 0);
    value = const0_rtx;
  } else if (src_code == AND && get_code(xexp(src, 0)) == SUBREG &&
             subreg_lowpart_p(xexp(src, 0)) &&
             get_mode_size(get_mode(xexp(src, 0))) <
                 get_mode_size(get_mode(subreg_reg(xexp(src, 0)))) &&
             get_code(subreg_reg(xexp(src, 0))) == ROTATE &&
             get_code(xexp(subreg_reg(xexp(src, 0)), 0)) == CONST_INT &&
             intval(xexp(subreg_reg(xexp(src, 0)), 0)) == -2 &&
             same_field_object_p(dest, xexp(src, 1))) {
    assign = make_extraction(VOIDmode, dest, 0, xexp(subreg_reg(xexp(src, 0)), 1), 1, 1, 1, 0);
    value = const0_rtx;
  } else if (src_code == IOR && get_code(xexp(src, 0)) == ASHIFT &&
             get_code(xexp(xexp(src, 0), 0)) == CONST_INT && intval(xexp(xexp(src, 0), 0)) == 1 &&
             same_field_object_p(dest, xexp(src, 1))) {
    // Or'ing in 1 << n sets bit n and keeps the others, which is a store of 1 into a one-bit
    // field.
    assign = make_extraction(VOIDmode, dest, 0, xexp(xexp(src, 0), 1), 1, 1, 1, 0);
    value = const1_rtx;
  }
  if (value) {
    // Even when make_extraction succeeds, a general field destination is worth using only if an
    // insn takes it; otherwise the plain and or or stays.
    if (!assign || refusal_p(assign) || (general_extraction_p(assign) && !field_insn_exists(1)))
      return x;
    return gen_rtx_combine(SET, VOIDmode, assign, value);
  }

  // A constant field: the object with the field's bits cleared, or'ed with
  // the new field value.  A store into a narrower object takes the low
  // part of the operation done in a wider mode; only the object's bits
  // matter then.
  rtx ior = src;
  if (src_code == SUBREG && subreg_lowpart_p(src) && get_code(subreg_reg(src)) == IOR &&
      get_mode_class(get_mode(subreg_reg(src))) == int_class &&
      get_mode_bitsize(get_mode(subreg_reg(src))) <= 32 &&
      get_mode_size(get_mode(src)) < get_mode_size(get_mode(subreg_reg(src))) &&
      get_mode(src) == mode)
    ior = subreg_reg(src);
  if (get_code(ior) != IOR)
    return x;
  // The object an operand of the wide operation stands for.
  auto object_of = [&](rtx z) -> rtx {
    if (ior == src)
      return z;
    // In the wider operation the object appears inside a low-part SUBREG, which must be removed
    // before it can be compared with DEST; any other operand is rejected.
    if (get_code(z) == SUBREG && subreg_lowpart_p(z) && get_mode(subreg_reg(z)) == mode)
      return subreg_reg(z);
    return nullptr;
  };
  auto field_of = [&](rtx op) {
    rtx z = get_code(op) == AND && get_code(xexp(op, 1)) == CONST_INT ? object_of(xexp(op, 0))
                                                                      : nullptr;
    return z && same_field_object_p(dest, z);
  };
  rtx masked, other;
  // Either operand of the IOR may be the masked old value, so both orders are tried.
  if (field_of(xexp(ior, 0))) {
    masked = xexp(ior, 0);
    other = xexp(ior, 1);
  } else if (field_of(xexp(ior, 1))) {
    masked = xexp(ior, 1);
    other = xexp(ior, 0);
  } else {
    return x;
  }
  uint32_t mode_mask = get_mode_mask(mode);
  uint32_t kept = static_cast<uint32_t>(intval(xexp(masked, 1))) & mode_mask;
  int len = 0;
  // The bits cleared by the and are the field. Keeping 0xfffff00f in a 32-bit object leaves 0xff0,
  // so position 4 and length 8. Cleared bits that do not form one run are refused.
  int pos = get_pos_from_mask(kept ^ mode_mask, &len);
  // OTHER must be known to have zeros in every kept bit; a stray one would be or'ed into a
  // neighbouring field, which a field store would not do.
  if (pos < 0 || pos + len > get_mode_bitsize(mode) || get_mode_bitsize(get_mode(other)) > 32 ||
      (kept & nonzero_bits(other, get_mode(other))) != 0)
    return x;
  assign = make_extraction(VOIDmode, dest, pos, nullptr, len, 1, 1, 0);
  if (!assign || refusal_p(assign) || (general_extraction_p(assign) && !field_insn_exists(1)))
    return x;
  // STRICT_LOW_PART has VOIDmode itself, so the mode of the value to store is read from the SUBREG
  // inside it.
  machine_mode m =
      get_code(assign) == STRICT_LOW_PART ? get_mode(xexp(assign, 0)) : get_mode(assign);
  uint32_t mask = get_mode_bitsize(m) >= 32 ? 0xffffffffu : lowmask(len);
  // The new bits sit at their place in the object, while a field store takes its value from bit 0,
  // so they are moved down by POS: y << 4 with position 4 goes back to y. Bits above the field are
  // ignored by the store, hence the mask.
  rtx field = force_to_mode(simplify_shift_const(nullptr, LSHIFTRT, get_mode(ior), other, pos), m,
                            mask, dest, 0);
  return gen_rtx_combine(SET, VOIDmode, assign, field);
}

} // namespace combine_detail
