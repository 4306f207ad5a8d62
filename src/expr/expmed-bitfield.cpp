// Bit-field access: storing a value into, and fetching one from, a field of
// some bits at a bit position inside a register or a memory object, by a
// whole-unit move, a move into the low part of a register, the insert and
// extract patterns, or masks and shifts on the containing unit; fields that
// cross a unit or exceed a word are done in pieces.

#include <algorithm>
#include <cstdlib>

#include "base/flags.h"
#include "expr/expr.h"
#include "expr/optabs-internal.h"
#include "insn-codes.h"
#include "insn-emit.h"
#include "internal-error.h"
#include "output/varasm.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/insn-data.h"
#include "target/recog.h"
#include "target/target-facts.h"
#include "tree/stor-layout.h"
#include "tree/tree.h"

using optabs_detail::has_pattern;
using optabs_detail::pattern_of;

namespace {

// The widest mode the insert and extract patterns take.
constexpr machine_mode max_field_mode = SImode;

// Byte offsets and bit positions inside a memory object are worked out in
// 64 bits: a position near the top of the 32-bit range, or an offset times
// 8, must not wrap on the way down to the units that hold the field.
void store_fixed_bit_field(rtx op0, int64_t offset, int bitsize, int64_t bitpos, rtx value,
                           int align);
// Declared ahead because this routine and the split routine call each other.
rtx extract_fixed_bit_field(machine_mode tmode, rtx op0, int64_t offset, int bitsize,
                            int64_t bitpos, rtx target, int unsignedp, int align);

// Division rounding towards minus infinity, where the language rounds towards zero: -1 by 32 gives
// -1, not 0, so a field before the start of an object falls in the unit before it.
int64_t floor_div(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// For a positive b the result lies in 0 to b - 1: -1 modulo 32 is 31, the last bit of the unit
// that floor_div chose.
int64_t floor_mod(int64_t a, int64_t b) {
  return a - floor_div(a, b) * b;
}

// A bit position that get_best_mode judges as it would the real one: which
// unit boundaries a field crosses depends only on the position modulo the
// widest unit, and the residue is small and not negative.
int unit_position(int64_t bitpos) {
  // Position 65540 becomes 4: the modulus is a multiple of the unit sizes, so the distance to each
  // boundary stays the same.
  return static_cast<int>(floor_mod(bitpos, int64_t{1} << 16));
}

// The unit in bits that the split pieces of a field in op0 lie in.
int split_unit(rtx op0, int align);

// The low 32 bits go in the first word and the high 32 in the second. Passing through uint32_t
// keeps a set top bit from spreading when host_wide_int is wider.
rtx two_word_constant(machine_mode mode, uint64_t bits) {
  return immed_double_const(static_cast<host_wide_int>(static_cast<uint32_t>(bits)),
                            static_cast<host_wide_int>(static_cast<uint32_t>(bits >> 32)), mode);
}

// 5 gives 31. The test for 64 is needed because a shift by the full width of the type is
// undefined.
uint64_t low_bits(int n) {
  return n >= 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1;
}

// Bits bitpos .. bitpos + bitsize - 1 set (or all others, complemented).
rtx mask_rtx(machine_mode mode, int bitpos, int bitsize, int complement) {
  // Position 8 and size 4 give 0xf00, which selects the field; the complement clears the field and
  // keeps its neighbours.
  uint64_t mask = bitpos >= 64 ? 0 : low_bits(bitsize) << bitpos;
  if (complement)
    mask = ~mask;
  return two_word_constant(mode, mask);
}

// The constant value cut to bitsize bits and shifted left by bitpos.
rtx lshift_value(machine_mode mode, rtx value, int bitpos, int bitsize) {
  // The value is read as unsigned and cut before the shift, so a negative constant does not set
  // bits above the field: -1 in 3 bits at position 4 gives 0x70.
  uint64_t v = static_cast<uint32_t>(intval(value));
  if (bitsize < 32)
    v &= low_bits(bitsize);
  return two_word_constant(mode, bitpos >= 64 ? 0 : v << bitpos);
}

// Addresses wrap at the width of the address: the offset is taken modulo 2^32.
rtx at_offset(rtx mem, machine_mode mode, int64_t offset) {
  // An offset of -4 is added as 0xfffffffc, which wraps to the same address.
  return change_address(
      mem, mode,
      plus_constant_wide(xexp(mem, 0), static_cast<host_wide_int>(static_cast<uint32_t>(offset))));
}

rtx shift(tree_code code, machine_mode mode, rtx x, int count, rtx target, int unsignedp) {
  return expand_shift(code, mode, x, build_int_2_wide(static_cast<uint32_t>(count), 0), target,
                      unsignedp);
}

bool register_like(rtx x) {
  return get_code(x) == REG || get_code(x) == SUBREG;
}

// count bits of a constant from bit from up (the sign beyond its 32 bits).
rtx constant_piece(rtx value, int from, int count) {
  // The right shift is arithmetic and positions from 32 up repeat the sign, so a constant stored
  // in a field wider than 32 bits is extended properly. Bits 8 to 15 of 0x1234 give 0x12.
  int32_t v = static_cast<int32_t>(intval(value));
  int32_t shifted = from >= 32 ? (v < 0 ? -1 : 0) : v >> from;
  uint32_t bits = static_cast<uint32_t>(shifted);
  if (count < 32)
    bits &= (1u << count) - 1;
  return gen_const_int(static_cast<host_wide_int>(bits));
}

// The word of a register (or of the register a subreg views) that holds
// unit index.
rtx register_word(rtx op0, int index) {
  // The index counts from the start of the subreg, so its own word offset is added before looking
  // into the inner register, in that register's mode.
  if (get_code(op0) == SUBREG)
    return operand_subword_force(subreg_reg(op0), subreg_word(op0) + index,
                                 get_mode(subreg_reg(op0)));
  return operand_subword_force(op0, index, get_mode(op0));
}

// Memory can be accessed only in units its alignment allows: with 32-bit words an alignment of 2
// bytes gives 16-bit pieces, while registers are handled in whole words.
int split_unit(rtx op0, int align) {
  int word_bits = bits_per_word();
  int unit = register_like(op0) ? word_bits : std::min(align * 8, word_bits);
  if (unit < 8)
    internal_error("split_unit: no unit for the alignment");
  return unit;
}

// Each piece lies in one unit of split_unit bits: the fixed-field routines
// place it without splitting again, so the split always makes progress.
void store_split_bit_field(rtx op0, int bitsize, int64_t bitpos, rtx value, int align) {
  int word_bits = bits_per_word();
  int unit = split_unit(op0, align);
  // A symbolic constant cannot be cut up at compile time like an integer, so it is brought into
  // word form first and the pieces are extracted from that.
  if (constant_p(value) && get_code(value) != CONST_INT) {
    rtx word = gen_lowpart_common(word_mode, value);
    if (word && word != value)
      value = word;
    else
      value = gen_lowpart_common(
          word_mode, force_reg(get_mode(value) != VOIDmode ? get_mode(value) : word_mode, value));
  }
  // With 32-bit units, a 20-bit field at position 24 is stored as 8 bits at position 24 of the
  // first unit and 12 bits at position 0 of the second.
  for (int done = 0; done < bitsize;) {
    int64_t index = floor_div(bitpos + done, unit);
    int thispos = static_cast<int>(floor_mod(bitpos + done, unit));
    int thissize = std::min({bitsize - done, word_bits, unit - thispos});
    rtx part;
    // In big-endian order the first piece is the most significant one. In the 20-bit case the
    // first 8 bits come from bit 12 of a constant, or from position 32 - 20 + 0 = 12 counted from
    // the top of a word.
    if (bytes_big_endian()) {
      int total = get_code(value) == MEM && get_mode(value) != BLKmode
                      ? get_mode_bitsize(get_mode(value))
                      : word_bits;
      part = get_code(value) == CONST_INT
                 ? constant_piece(value, bitsize - done - thissize, thissize)
                 : extract_fixed_bit_field(word_mode, value, 0, thissize, total - bitsize + done,
                                           nullptr, 1, align);
    } else {
      part = get_code(value) == CONST_INT
                 ? constant_piece(value, done, thissize)
                 : extract_fixed_bit_field(word_mode, value, 0, thissize, done, nullptr, 1, align);
    }
    // A register piece is stored in the word that holds it, so its offset is 0; a memory piece
    // passes the byte offset of its unit instead.
    if (register_like(op0))
      store_fixed_bit_field(register_word(op0, static_cast<int>(index)), 0, thissize, thispos, part,
                            align);
    else
      store_fixed_bit_field(op0, index * unit / 8, thissize, thispos, part, align);
    // The position within a unit is below the unit's size, so each round handles at least one bit
    // and the loop ends.
    done += thissize;
  }
}

// Whether a field of bitsize bits at bit position pos of memory aligned to
// align bytes lies in one unit of the split: a piece the split made.
bool in_one_split_unit(rtx op0, int bitsize, int64_t pos, int align) {
  // In a 32-bit unit, 8 bits at position 24 fit and at position 25 do not. A field that fits here
  // yet has no access mode would be split into itself without end, so the callers stop with an
  // internal error.
  int unit = split_unit(op0, align);
  return floor_mod(pos, unit) + bitsize <= unit;
}

// The unit of mode's size holding the field: the offset rounded down to it
// and the position made relative to it.
void place_in_unit(machine_mode mode, int64_t &offset, int64_t &bitpos) {
  // With a 16-bit mode, offset 5 and position 3 make bit 43, which becomes offset 4 and position
  // 11.
  int total_bits = get_mode_bitsize(mode);
  int unit_bytes = total_bits / 8;
  int64_t pos = offset * 8 + bitpos;
  offset = floor_div(pos, total_bits) * unit_bytes;
  bitpos = floor_mod(pos, total_bits);
}

// Rewrites the containing unit: the field is cleared with an AND, and the value, shifted into
// place, is merged with an OR. Bits outside the field are read and written back unchanged.
void store_fixed_bit_field(rtx op0, int64_t offset, int bitsize, int64_t bitpos, rtx value,
                           int align) {
  int total_bits = bits_per_word();
  if (register_like(op0)) {
    // Registers have no byte offsets; the word must already have been selected, as to_word and
    // register_word do.
    if (offset != 0)
      internal_error("store_fixed_bit_field: offset is not 0");
    if (bitpos + bitsize > bits_per_word()) {
      store_split_bit_field(op0, bitsize, bitpos, value, bits_per_word());
      return;
    }
  } else {
    // Offset and position are joined into one bit position, so the mode found may start its unit
    // before the byte that was passed in.
    int64_t pos = bitpos + offset * 8;
    machine_mode mode =
        get_best_mode(bitsize, unit_position(pos), align * 8, word_mode, mem_volatile(op0));
    if (mode == VOIDmode) {
      if (in_one_split_unit(op0, bitsize, pos, align))
        internal_error("store_fixed_bit_field: no unit for a piece of the split");
      store_split_bit_field(op0, bitsize, pos, value, align);
      return;
    }
    // From here op0 is the whole unit and bitpos counts within it, which the masks and shifts
    // below rely on.
    total_bits = get_mode_bitsize(mode);
    place_in_unit(mode, offset, bitpos);
    op0 = at_offset(op0, mode, offset);
  }
  machine_mode mode = get_mode(op0);
  // Masks and shifts count from the least significant bit, big-endian positions from the most
  // significant: 8 bits at position 0 of a 32-bit unit are at shift count 24.
  if (bytes_big_endian())
    bitpos = total_bits - bitsize - bitpos;

  bool all_zero = false, all_one = false;
  if (get_code(value) == CONST_INT) {
    // Only the bits that fit the field count. Storing -1 in 3 bits leaves 7, which is all ones, so
    // the clearing AND can be left out; a value that is zero in the field needs no OR.
    uint32_t v = static_cast<uint32_t>(intval(value));
    if (bitsize < 32)
      v &= (1u << bitsize) - 1;
    if (v == 0)
      all_zero = true;
    else if ((bitsize < 32 && v == (1u << bitsize) - 1) || (bitsize >= 32 && v == ~0u))
      all_one = true;
    value = lshift_value(mode, value, static_cast<int>(bitpos), bitsize);
  } else {
    // Stray bits above the field would be merged into its neighbours. They need no mask if the
    // value's mode is exactly as wide as the field, or if the field ends at the top of the unit,
    // where the shift drops them.
    bool must_and = get_mode_bitsize(get_mode(value)) != bitsize && bitsize + bitpos != total_bits;
    // A wider register is viewed through its low part; other values are converted as unsigned, so
    // no sign bits appear above them.
    if (get_mode(value) != mode) {
      if (register_like(value) && mode_size[mode] < mode_size[get_mode(value)])
        value = gen_lowpart(mode, value);
      else
        value = convert_to_mode(mode, value, 1);
    }
    if (must_and)
      value = expand_binop(mode, and_optab, value, mask_rtx(mode, 0, bitsize, 0), nullptr, 1,
                           method_widen_or_libcall);
    if (bitpos > 0)
      value = shift(alshift_expr, mode, value, static_cast<int>(bitpos), nullptr, 1);
  }

  // Offering op0 itself as the target lets the result be formed in place. With flag_force_mem,
  // memory is not offered, and the result is moved there at the end.
  rtx subtarget = get_code(op0) == REG || !flag_force_mem ? op0 : nullptr;
  rtx temp = op0;
  if (!all_one)
    temp = expand_binop(mode, and_optab, op0, mask_rtx(mode, static_cast<int>(bitpos), bitsize, 1),
                        subtarget, 1, method_widen_or_libcall);
  if (!all_zero)
    temp = expand_binop(mode, ior_optab, temp, value, subtarget, 1, method_widen_or_libcall);
  // The move is needed only when the operations left their result somewhere other than op0.
  if (temp != op0)
    emit_move_insn(op0, temp);
}

// Joins the pieces of a field that no single unit holds. The result is built in one word, so the
// field may be no wider than that.
rtx extract_split_bit_field(rtx op0, int bitsize, int64_t bitpos, int unsignedp, int align) {
  int word_bits = bits_per_word();
  int unit = split_unit(op0, align);
  rtx result = nullptr;
  for (int done = 0; done < bitsize;) {
    // Pieces are fetched as unsigned even for a signed field: sign bits from one piece would spoil
    // the others in the OR.
    int64_t index = floor_div(bitpos + done, unit);
    int thispos = static_cast<int>(floor_mod(bitpos + done, unit));
    int thissize = std::min({bitsize - done, word_bits, unit - thispos});
    rtx part = register_like(op0)
                   ? extract_fixed_bit_field(word_mode, register_word(op0, static_cast<int>(index)),
                                             0, thissize, thispos, nullptr, 1, align)
                   : extract_fixed_bit_field(word_mode, op0, index * unit / 8, thissize, thispos,
                                             nullptr, 1, align);
    done += thissize;
    // The piece into its place in the field.
    int place = bytes_big_endian() ? bitsize - done : done - thissize;
    // In the 20-bit example at position 24, the pieces of 8 and 12 bits go to bits 0 and 8 in
    // little-endian order, and to bits 12 and 0 in big-endian order.
    if (place != 0)
      part = shift(alshift_expr, word_mode, part, place, nullptr, 1);
    result = result ? expand_binop(word_mode, ior_optab, part, result, nullptr, 1,
                                   method_widen_or_libcall)
                    : part;
  }
  if (unsignedp)
    return result;
  // The sign is extended once the field is whole: 20 bits in a 32-bit word go left by 12, then
  // arithmetically right by 12.
  result = shift(alshift_expr, word_mode, result, word_bits - bitsize, nullptr, 0);
  return shift(arshift_expr, word_mode, result, word_bits - bitsize, nullptr, 0);
}

// Fetches a field by shifting and masking its unit. The result may be in a mode other than tmode,
// notably on the signed path, and extract_bit_field converts it afterwards.
rtx extract_fixed_bit_field(machine_mode tmode, rtx op0, int64_t offset, int bitsize,
                            int64_t bitpos64, rtx target, int unsignedp, int align) {
  int total_bits = bits_per_word();
  if (register_like(op0)) {
    if (bitsize + bitpos64 > bits_per_word())
      return extract_split_bit_field(op0, bitsize, bitpos64, unsignedp, align);
  } else {
    // As in the store, the position is taken from the start of the object, and without a usable
    // mode the field is split unless it is already a single piece.
    int64_t pos = bitpos64 + offset * 8;
    machine_mode mode =
        get_best_mode(bitsize, unit_position(pos), align * 8, word_mode, mem_volatile(op0));
    if (mode == VOIDmode) {
      if (in_one_split_unit(op0, bitsize, pos, align))
        internal_error("extract_fixed_bit_field: no unit for a piece of the split");
      return extract_split_bit_field(op0, bitsize, pos, unsignedp, align);
    }
    total_bits = get_mode_bitsize(mode);
    place_in_unit(mode, offset, bitpos64);
    op0 = at_offset(op0, mode, offset);
  }
  // From here on the position is inside one unit.
  int bitpos = static_cast<int>(bitpos64);
  machine_mode mode = get_mode(op0);
  // The position becomes a shift count from the least significant bit.
  if (bytes_big_endian())
    bitpos = total_bits - bitsize - bitpos;

  // The register of a function's return value is kept out of the intermediate steps.
  bool target_usable = target && get_code(target) == REG && !reg_function_value(target);
  if (unsignedp) {
    // An unsigned field is shifted down to bit 0, with zeros coming in from the top.
    if (bitpos) {
      rtx subtarget = target_usable && tmode == mode ? target : nullptr;
      op0 = shift(arshift_expr, mode, op0, bitpos, subtarget, 1);
    }
    if (mode != tmode)
      op0 = convert_to_mode(tmode, op0, 1);
    // A field that reached the top of the unit has nothing above it after the logical shift, so
    // the mask is needed only in the other cases.
    if (bitsize + bitpos != total_bits)
      return expand_binop(get_mode(op0), and_optab, op0, mask_rtx(get_mode(op0), 0, bitsize, 0),
                          target, 1, method_widen_or_libcall);
    return op0;
  }

  // A signed field is shifted up until its sign bit is the top bit of the mode, then
  // arithmetically down, which copies the sign into the bits above.
  op0 = force_reg(mode, op0);
  // The shifts work in the unit's mode, so a target of another mode cannot take their result.
  if (mode != tmode)
    target = nullptr;
  // The shifts use the smallest integer mode reaching the field's top bit. 5 bits at position 8
  // need 13 bits, so a 16-bit mode does: left by 3, then arithmetically right by 11.
  machine_mode narrow = smallest_mode_for_size(bitsize + bitpos, int_class);
  if (narrow != VOIDmode && narrow != mode) {
    op0 = convert_to_mode(narrow, op0, 0);
    mode = narrow;
  }
  rtx subtarget = target && target_usable && get_mode(target) == mode ? target : nullptr;
  int bits = get_mode_bitsize(mode);
  if (bits != bitsize + bitpos)
    op0 = shift(alshift_expr, mode, op0, bits - bitsize - bitpos, subtarget, 1);
  return shift(arshift_expr, mode, op0, bits - bitsize, subtarget, 0);
}

// Strips subregs into the offset and position; the unit is the byte for
// memory and the word for registers.
struct field_place {
  // op0 is the object without subregs, offset counts bytes for memory and words for registers, and
  // bitpos is what remains within that unit.
  rtx op0;
  int offset;
  int bitpos;
};

field_place locate_field(rtx str_rtx, int bitnum, bool extracting) {
  // Bit 37 is offset 4 and position 5 in memory, but word 1 and position 5 in a register with
  // 32-bit words.
  int unit = get_code(str_rtx) == MEM ? 8 : bits_per_word();
  field_place p{str_rtx, bitnum / unit, bitnum % unit};
  // A memory reference has to be marked as part of an aggregate before a field of it is accessed;
  // callers that build their own MEM must set that flag.
  if (get_code(p.op0) == MEM && !mem_in_aggregate(p.op0))
    internal_error("locate_field: p.op0 is a MEM and mem_in_aggregate(p.op0) is false");
  // Subregs may be nested, and each one adds its word offset to the place in the register below.
  while (get_code(p.op0) == SUBREG) {
    int outer = get_mode_bitsize(get_mode(p.op0));
    int inner = get_mode_bitsize(get_mode(subreg_reg(p.op0)));
    p.offset += subreg_word(p.op0);
    if (extracting && bytes_big_endian() && outer < inner) {
      p.bitpos += inner - outer;
      if (p.bitpos > unit) {
        p.offset += p.bitpos / unit;
        p.bitpos %= unit;
      }
    }
    p.op0 = subreg_reg(p.op0);
  }
  // A big-endian register narrower than a word holds its value at the low end, so positions are
  // moved to count from the top of the word: by 24 for an 8-bit register in a 32-bit word.
  if (bytes_big_endian() && get_code(p.op0) != MEM && unit > get_mode_bitsize(get_mode(p.op0)))
    p.bitpos += unit - get_mode_bitsize(get_mode(p.op0));
  return p;
}

// A register with a non-zero offset or wider than a word, viewed as the
// word at the offset.
void to_word(field_place &p) {
  // After this a register's offset is 0, as the fixed-field routines demand, because the SUBREG
  // has taken it over. Memory keeps its byte offset.
  if (get_code(p.op0) != MEM) {
    if (p.offset != 0 || static_cast<int>(mode_size[get_mode(p.op0)]) > units_per_word())
      p.op0 = gen_rtx(SUBREG, word_mode, p.op0, p.offset);
    p.offset = 0;
  } else {
    p.op0 = protect_from_queue(p.op0, 1);
  }
}

// The mode of the unit containing a field that a pattern cannot take in
// memory, or VOIDmode when none fits the alignment.
machine_mode containing_unit_mode(rtx op0, int bitsize, int bitnum, int align) {
  // The object's own mode is used if it has one no wider than the patterns take. Either way the
  // unit must not be larger than the alignment in bytes; on VOIDmode both callers fall back to
  // masks and shifts.
  machine_mode best = get_mode(op0);
  if (best == BLKmode || mode_size[best] > mode_size[max_field_mode])
    best = get_best_mode(bitsize, bitnum, align * 8, max_field_mode, mem_volatile(op0));
  if (best == VOIDmode || static_cast<int>(mode_size[best]) > align)
    return VOIDmode;
  return best;
}

// volatile_ok is global state that the predicates consult, so it is raised just for this test and
// restored before returning. An operand without a predicate is accepted.
bool memory_accepted(int icode, int opno, rtx op0, machine_mode mode, bool volatile_allowed) {
  int saved = volatile_ok;
  if (volatile_allowed)
    volatile_ok = 1;
  bool ok = insn_operand_predicate[icode][opno] == nullptr ||
            insn_operand_predicate[icode][opno](op0, mode);
  volatile_ok = saved;
  return ok;
}

} // namespace

// The ways to store are tried in order, each returning on success, so later code can rely on the
// earlier cases being excluded. What comes back is the value, perhaps copied or converted, not the
// place stored to. The alignment is in bytes, and bitnum counts from the start of str_rtx.
rtx store_bit_field(rtx str_rtx, int bitsize, int bitnum, machine_mode fieldmode, rtx value,
                    int align, int total_size) {
  int word_bits = bits_per_word();
  field_place p = locate_field(str_rtx, bitnum, false);
  rtx op0 = p.op0;
  value = protect_from_queue(value, 0);
  if (flag_force_mem)
    value = force_not_mem(value);

  // A whole unit.
  if (static_cast<int>(mode_size[fieldmode]) >= units_per_word() && p.bitpos == 0 &&
      bitsize == get_mode_bitsize(fieldmode) &&
      (get_code(op0) != MEM ||
       ((p.offset * 8) % bitsize == 0 && align % static_cast<int>(mode_size[fieldmode]) == 0))) {
    // Memory gets here only with an offset that is a multiple of the field's size and enough
    // alignment: 32 bits at byte 4 qualify with an alignment of 4, not with 2.
    if (get_mode(op0) != fieldmode)
      op0 = get_code(op0) == MEM ? at_offset(op0, fieldmode, p.offset)
                                 : gen_rtx(SUBREG, fieldmode, op0, p.offset);
    emit_move_insn(op0, value);
    return value;
  }

  // The low part of a register.
  if (get_code(op0) != MEM &&
      (bytes_big_endian() ? p.bitpos + bitsize == word_bits : p.bitpos == 0) &&
      bitsize == get_mode_bitsize(fieldmode) &&
      (get_mode(op0) == fieldmode || has_pattern(movstrict_optab, fieldmode))) {
    // The value must be in the field's mode for the move. Integers and registers are viewed
    // through their low part, symbolic constants pass as they are, and the rest is converted.
    switch (get_code(value)) {
    case CONST_INT:
    case REG:
      value = gen_lowpart(fieldmode, value);
      break;
    case SYMBOL_REF:
    case LABEL_REF:
    case CONST:
      break;
    default:
      value = convert_to_mode(fieldmode, value, 0);
      break;
    }
    if (get_mode(op0) == fieldmode) {
      emit_move_insn(op0, value);
    } else {
      // A strict low-part move leaves the rest of the register alone, which an ordinary move to a
      // SUBREG does not promise. Its value goes through a register if the pattern refuses it.
      int icode = pattern_of(movstrict_optab, fieldmode);
      if (insn_operand_predicate[icode][1] && !insn_operand_predicate[icode][1](value, fieldmode))
        value = copy_to_mode_reg(fieldmode, value);
      emit_insn(insn_gen_function[icode](gen_rtx(SUBREG, fieldmode, op0, p.offset), value));
    }
    return value;
  }

  // Wider than a word: word pieces, least significant first.
  if (bitsize > word_bits) {
    // Rounded up, so 48 bits with 32-bit words make two pieces of 32 and 16 bits.
    int nwords = (bitsize + word_bits - 1) / word_bits;
    // A constant has no mode of its own, so it is read as an integer of as many whole words as the
    // field needs.
    machine_mode value_mode = get_mode(value) != VOIDmode
                                  ? get_mode(value)
                                  : mode_for_size(nwords * word_bits, int_class, 0);
    bool big_words = words_big_endian() && fieldmode != BLKmode;
    for (int i = 0; i < nwords; i++) {
      // With big-endian words the least significant word comes last: for 48 bits the first round
      // stores word 1 at bit 16 and the second stores 16 bits of word 0 at bit 0. A BLKmode value
      // keeps its words in memory order.
      int wordnum = big_words ? nwords - i - 1 : i;
      int bit_offset = big_words ? std::max(bitsize - (i + 1) * word_bits, 0) : i * word_bits;
      // The object itself, not the stripped register: its subregs keep
      // their word offsets in the recursive call.
      store_bit_field(str_rtx, std::min(word_bits, bitsize - i * word_bits), bitnum + bit_offset,
                      word_mode, operand_subword_force(value, wordnum, value_mode), align,
                      total_size);
    }
    return value;
  }

  // The field is now at most one word wide, so one word of a register can be selected.
  to_word(p);
  op0 = p.op0;
  // The bits of a floating value are what must be stored, so it is viewed as a word; converting it
  // would store a different number.
  if (get_mode_class(get_mode(value)) == float_class) {
    if (get_code(value) != REG)
      value = copy_to_reg(value);
    value = gen_rtx(SUBREG, word_mode, value, 0);
  }

  // A constant single bit skips the pattern because the fixed-field code sets or clears it with a
  // single OR or AND. Fields that leave the pattern's 32 bits in a register are also excluded.
  if (!(get_code(value) == CONST_INT && bitsize == 1) &&
      bitsize <= get_mode_bitsize(max_field_mode) &&
      !(register_like(op0) && p.bitpos + bitsize > get_mode_bitsize(max_field_mode))) {
    // Marks the end of the insns so far, so a failed attempt can be removed again.
    rtx last = get_last_insn();
    if (get_code(op0) == MEM &&
        (flag_force_mem || !memory_accepted(CODE_FOR_insv, 0, op0, VOIDmode, true))) {
      // Through a register holding the containing unit.
      machine_mode best = containing_unit_mode(op0, bitsize, bitnum, align);
      // No unit suits the alignment, so the masks and shifts take over, which can split the field
      // further.
      if (best == VOIDmode) {
        store_fixed_bit_field(op0, p.offset, bitsize, p.bitpos, value, align);
        return value;
      }
      int unit_bits = get_mode_bitsize(best);
      // The unit is found from the original bit number: bit 37 with 16-bit units lies in the unit
      // at byte 4, at position 5.
      rtx unit = at_offset(op0, best, (bitnum / unit_bits) * static_cast<int>(mode_size[best]));
      rtx temp = copy_to_reg(unit);
      // The unit is loaded, changed and written back. The recursive call sees a register, so it
      // cannot come back to this branch.
      store_bit_field(temp, bitsize, bitnum % unit_bits, fieldmode, value, align, total_size);
      emit_move_insn(unit, temp);
      return value;
    }

    // The pattern takes memory as a byte address with the position inside that byte, and a
    // register in the widest field mode.
    rtx xop0 = op0;
    if (get_code(xop0) == MEM)
      xop0 = at_offset(xop0, QImode, p.offset);
    if (get_code(xop0) == REG && get_mode(xop0) != max_field_mode)
      xop0 = gen_rtx(SUBREG, max_field_mode, xop0, 0);
    int xbitpos = p.bitpos;
    // With big-endian bytes the pattern gets its position counted from the other end of the 32
    // bits: 8 bits at 0 become position 24.
    if (bytes_big_endian())
      xbitpos = get_mode_bitsize(max_field_mode) - bitsize - xbitpos;

    rtx value1 = value;
    // The pattern wants the value in the widest field mode. A narrower register is viewed through
    // a wider SUBREG, whose undefined upper bits do no harm because the pattern uses just bitsize
    // low bits. Only a constant may have a mode narrower than the field.
    if (get_mode(value) != max_field_mode) {
      if (get_mode_bitsize(get_mode(value)) >= bitsize) {
        if (mode_size[get_mode(value)] < mode_size[max_field_mode]) {
          if (get_code(value) != REG)
            value1 = copy_to_reg(value);
          value1 = gen_rtx(SUBREG, max_field_mode, value1, 0);
        } else {
          value1 = gen_lowpart(max_field_mode, value);
        }
      } else if (!constant_p(value)) {
        internal_error("store_bit_field: value is not constant");
      }
    }
    if (insn_operand_predicate[CODE_FOR_insv][3] &&
        !insn_operand_predicate[CODE_FOR_insv][3](value1, max_field_mode))
      value1 = force_reg(max_field_mode, value1);
    rtx pat = gen_insv(xop0, gen_const_int(bitsize), gen_const_int(xbitpos), value1);
    // A generator may return null. The insns it and the value's preparation left are then deleted,
    // and the store below starts again from the unprepared value.
    if (pat) {
      emit_insn(pat);
      return value;
    }
    delete_insns_since(last);
  }
  store_fixed_bit_field(op0, p.offset, bitsize, p.bitpos, value, align);
  return value;
}

// Returns an rtx holding the field, which need not be target and may have either mode or tmode, so
// the caller has to compare and move or convert. target is a suggestion only.
rtx extract_bit_field(rtx str_rtx, int bitsize, int bitnum, int unsignedp, rtx target,
                      machine_mode mode, machine_mode tmode, int align, int total_size) {
  int word_bits = bits_per_word();
  field_place p = locate_field(str_rtx, bitnum, true);
  rtx op0 = p.op0;
  // Keeps the target first asked for, so the end of the routine can tell whether the result landed
  // there.
  rtx spec_target = target;
  rtx spec_target_subreg = nullptr;
  if (tmode == VOIDmode)
    tmode = mode;

  // A whole unit, or the low part of a register or aligned memory.
  machine_mode mode1 = mode_for_size(static_cast<unsigned>(bitsize), get_mode_class(tmode), 0);
  if ((get_code(op0) != MEM || ((p.offset * 8) % bitsize == 0 && (align * 8) % bitsize == 0)) &&
      ((bitsize >= word_bits && bitsize == get_mode_bitsize(mode) && p.bitpos % word_bits == 0) ||
       (mode1 != BLKmode &&
        (bytes_big_endian() ? p.bitpos + bitsize == word_bits : p.bitpos == 0)))) {
    // The object is then referred to directly in the field's mode, without shifts; for memory this
    // needs both the offset and the alignment to be multiples of bitsize.
    if (mode1 != get_mode(op0))
      op0 = get_code(op0) == MEM ? at_offset(op0, mode1, p.offset)
                                 : gen_rtx(SUBREG, mode1, op0, p.offset);
    // A difference in mode is where the extension happens, signed or unsigned as asked; otherwise
    // op0 is returned with no insn emitted.
    if (mode1 != mode)
      return convert_to_mode(tmode, op0, unsignedp);
    return op0;
  }

  // Wider than a word: word pieces into the target's words. A floating
  // value is put together in an integer register of its size: a word of a
  // floating register cannot be set on its own.
  if (bitsize > word_bits) {
    int nwords = (bitsize + word_bits - 1) / word_bits;
    if (get_mode_class(mode) == float_class) {
      machine_mode imode =
          mode_for_size(static_cast<unsigned>(get_mode_bitsize(mode)), int_class, 0);
      if (imode != BLKmode) {
        // The inner call has an integer mode, so it does not reach this step again; the finished
        // register is then viewed in the floating mode.
        rtx bits = extract_bit_field(str_rtx, bitsize, bitnum, 1, nullptr, imode, imode, align,
                                     total_size);
        return gen_lowpart(mode, force_reg(imode, bits));
      }
    }
    if (!target || get_code(target) != REG)
      target = gen_reg_rtx(mode);
    // Each piece is fetched into its own word of the target. For 48 bits with big-endian words,
    // the first round fills word 1 from bit 16 and the second fills word 0 with 16 bits from bit
    // 0.
    for (int i = 0; i < nwords; i++) {
      int wordnum = words_big_endian() ? nwords - i - 1 : i;
      int bit_offset =
          words_big_endian() ? std::max(bitsize - (i + 1) * word_bits, 0) : i * word_bits;
      rtx target_part = operand_subword(target, wordnum, 1, VOIDmode);
      if (!target_part)
        internal_error("extract_bit_field: target_part is null");
      rtx result_part = extract_bit_field(str_rtx, std::min(word_bits, bitsize - i * word_bits),
                                          bitnum + bit_offset, 1, target_part, word_mode, word_mode,
                                          align, total_size);
      // The inner call treats the word as a suggestion, so the piece may have ended up elsewhere.
      if (result_part != target_part)
        emit_move_insn(target_part, result_part);
    }
    if (unsignedp) {
      // The pieces cover just nwords words; if the target has more, the ones above must be zeroed
      // to extend the value.
      int total_words = static_cast<int>(mode_size[get_mode(target)]) / units_per_word();
      for (int i = nwords; i < total_words; i++) {
        int wordnum = words_big_endian() ? total_words - i - 1 : i;
        emit_move_insn(operand_subword(target, wordnum, 1, VOIDmode), const0_rtx);
      }
      return target;
    }
    // The sign is copied through the whole target: 48 bits in a 64-bit mode go left by 16, then
    // arithmetically right by 16.
    int count = get_mode_bitsize(mode) - bitsize;
    target = shift(alshift_expr, mode, target, count, nullptr, 0);
    return shift(arshift_expr, mode, target, count, nullptr, 0);
  }

  to_word(p);
  op0 = p.op0;

  int icode = unsignedp ? CODE_FOR_extzv : CODE_FOR_extv;
  bool done = false;
  if (bitsize <= get_mode_bitsize(max_field_mode) &&
      !(register_like(op0) && p.bitpos + bitsize > get_mode_bitsize(max_field_mode))) {
    // The attempt works on copies of the place and the target, so the fixed-field fallback still
    // finds the original ones if it fails.
    int xoffset = p.offset, xbitpos = p.bitpos;
    rtx last = get_last_insn();
    rtx xop0 = op0;
    rtx xtarget = target, xspec_target = spec_target, xspec_target_subreg = nullptr;
    bool loses = false;
    if (get_code(xop0) == MEM) {
      // An unsigned fetch lets the pattern read volatile memory but honours flag_force_mem; a
      // signed one does the reverse.
      bool refused = unsignedp
                         ? flag_force_mem || !memory_accepted(icode, 1, xop0, get_mode(xop0), true)
                         : !memory_accepted(icode, 1, xop0, get_mode(xop0), false);
      if (refused) {
        machine_mode best = containing_unit_mode(xop0, bitsize, bitnum, align);
        if (best == VOIDmode) {
          loses = true;
        } else {
          int unit_bits = get_mode_bitsize(best);
          // The unit containing the field is loaded into a register, and the position is worked
          // out again relative to it.
          xoffset = (bitnum / unit_bits) * static_cast<int>(mode_size[best]);
          xbitpos = bitnum % unit_bits;
          xop0 = force_reg(best, at_offset(xop0, best, xoffset));
        }
      } else {
        xop0 = at_offset(xop0, QImode, xoffset);
      }
    }
    if (!loses) {
      if (get_code(xop0) == SUBREG && get_mode(xop0) != max_field_mode)
        internal_error("extract_bit_field: subreg not in the widest field mode");
      if (get_code(xop0) == REG && get_mode(xop0) != max_field_mode)
        xop0 = gen_rtx(SUBREG, max_field_mode, xop0, 0);
      if (bytes_big_endian())
        xbitpos = get_mode_bitsize(max_field_mode) - bitsize - xbitpos;

      // A new pseudo is recorded as the wanted target too, so the comparison at the end recognises
      // it.
      if (!xtarget || (flag_force_mem && get_code(xtarget) == MEM))
        xtarget = xspec_target = gen_reg_rtx(tmode);
      if (get_mode(xtarget) != max_field_mode) {
        if (get_code(xtarget) == REG) {
          // The pattern writes the widest field mode. For a larger target its low part is used and
          // remembered, so the full target can be returned at the end instead of the view.
          bool wider = mode_size[get_mode(xtarget)] > mode_size[max_field_mode];
          xtarget = gen_lowpart(max_field_mode, xtarget);
          if (wider)
            xspec_target_subreg = xtarget;
        } else {
          xtarget = gen_reg_rtx(max_field_mode);
        }
      }
      // If the pattern refuses this target it writes a new pseudo, which then matches neither
      // remembered target and is converted below if its mode requires it.
      if (insn_operand_predicate[icode][0] &&
          !insn_operand_predicate[icode][0](xtarget, max_field_mode))
        xtarget = gen_reg_rtx(max_field_mode);
      rtx pat = insn_gen_function[icode](protect_from_queue(xtarget, 1), xop0,
                                         gen_const_int(bitsize), gen_const_int(xbitpos));
      if (pat) {
        emit_insn(pat);
        target = xtarget;
        spec_target = xspec_target;
        spec_target_subreg = xspec_target_subreg;
        done = true;
      } else {
        // The unit load and the other preparation are undone as well, since the fallback does its
        // own.
        delete_insns_since(last);
      }
    }
  }
  if (!done)
    target =
        extract_fixed_bit_field(tmode, op0, p.offset, bitsize, p.bitpos, target, unsignedp, align);

  // These tests compare the rtx objects themselves: the same object means the result is already in
  // the place asked for.
  if (target == spec_target)
    return target;
  if (spec_target_subreg && target == spec_target_subreg)
    return spec_target;
  // A result in mode or tmode is returned as it is, since the caller must accept both.
  if (get_mode(target) != tmode && get_mode(target) != mode) {
    if (get_mode_class(tmode) == float_class) {
      machine_mode smode =
          mode_for_size(static_cast<unsigned>(get_mode_bitsize(tmode)), int_class, 0);
      if (smode != BLKmode) {
        // For a floating tmode the bits go into an integer register of the same size and are
        // viewed as floating; a real conversion would change them into another number.
        target = force_reg(smode, convert_to_mode(smode, target, unsignedp));
        return gen_rtx(SUBREG, tmode, target, 0);
      }
    }
    return convert_to_mode(tmode, target, unsignedp);
  }
  return target;
}
