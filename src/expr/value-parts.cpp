// Value parts and subwords: low and high parts, real and imaginary halves,
// words of multiword values, and the address changer of memory references.
#include <cstdlib>

#include "base/flags.h"
#include "insn-emit.h"
#include "target/insn-data.h"
#include "target/target.h"
#include "target/recog.h"
#include "rtl/rtl.h"
#include "expr/expr.h"
#include "output/varasm.h"

// Derives a narrower or single-word view of a value without emitting a move where it can.
// gen_lowpart_common builds the view from the rtx alone and gives null when it cannot; gen_lowpart
// adds a register copy or a memory reference for those cases, and gen_highpart is its counterpart
// for the upper end. operand_subword picks word i in memory order, so constants are reindexed on a
// big-endian target. New memory references take their flags from the old one, and change_address
// also checks or legitimizes the address, depending on the reload state.
static int words_of(machine_mode mode) {
  int upw = units_per_word();
  return (get_mode_size(mode) + upw - 1) / upw;
}

static bool int_or_partial_p(machine_mode mode) {
  return mode_class[mode] == int_class || mode_class[mode] == partial_int_class;
}

// Whether hard register regno can hold a value of mode; register numbers past
// the hard registers hold nothing.
static bool regno_mode_ok_p(int regno, machine_mode mode) {
  // The range test comes first because callers pass regno plus a word offset, which can run past
  // the end of the table row.
  return regno >= 0 && regno < hard_register_count && target_hard_regno_mode_ok[mode][regno];
}

// A hard register that a narrower view may replace by a narrower register: not
// the function value while RTL is generated, not one of the pointer registers.
static bool splittable_hard_reg_p(rtx x) {
  return reg_number(x) < hard_register_count &&
         !(reg_function_value(x) && rtx_equal_function_value_matters) && x != frame_pointer_rtx &&
         x != arg_pointer_rtx && x != stack_pointer_rtx;
}

// A MEM built with gen_rtx does not inherit these flags, so a new view must get them here; without
// the volatile flag the access could be optimized away or merged.
static void copy_mem_flags(rtx to, rtx from) {
  set_mem_volatile(to, mem_volatile(from));
  set_mem_in_aggregate(to, mem_in_aggregate(from));
  set_mem_readonly(to, mem_readonly(from));
}

static int max_int(int a, int b) {
  return a > b ? a : b;
}
static int min_int(int a, int b) {
  return a < b ? a : b;
}

rtx gen_lowpart_common(machine_mode mode, rtx x) {
  int upw = units_per_word();
  machine_mode xmode = x->mode;
  if (xmode == mode)
    return x;
  // A view with more words than x has is refused. Constants of VOIDmode have no size to compare
  // and are judged further down.
  if (xmode != VOIDmode && words_of(mode) > words_of(xmode))
    return nullptr;

  // On a big-endian target the low part lies in the last words: an 8-byte x viewed in 4 bytes with
  // 4-byte words gives (8 - 4) / 4 = word 1.
  int word = 0;
  if (target_big_endian() && get_mode_size(xmode) > upw)
    word = (get_mode_size(xmode) - max_int(upw, get_mode_size(mode))) / upw;

  rtx_code code = x->code;
  // An extension is undone as far as mode allows. For (sign_extend:SI (reg:QI r)), QImode gives r
  // itself and HImode gives (sign_extend:HI r), since the bits between are still copies of the
  // sign.
  if ((code == SIGN_EXTEND || code == ZERO_EXTEND) && int_or_partial_p(mode)) {
    rtx op = xexp(x, 0);
    if (op->mode == mode)
      return op;
    if (get_mode_size(mode) < get_mode_size(op->mode))
      return gen_lowpart_common(mode, op);
    if (get_mode_size(mode) < get_mode_size(xmode))
      return gen_rtx(code, mode, op);
    return nullptr;
  }

  // The new view refers straight to the inner register and keeps its word number, so subregs do
  // not nest.
  if (code == SUBREG &&
      (get_mode_size(mode) <= upw || get_mode_size(mode) == get_mode_unit_size(xmode))) {
    rtx inner = subreg_reg(x);
    if (inner->mode == mode && subreg_word(x) == 0)
      return inner;
    return gen_rtx(SUBREG, mode, inner, subreg_word(x));
  }

  if (code == REG) {
    int regno = reg_number(x);
    // If x is valid in its present mode but the narrower register is not valid in the new one,
    // null is returned; gen_lowpart then retries on a copy.
    if (regno < hard_register_count && !regno_mode_ok_p(regno + word, mode) &&
        regno_mode_ok_p(regno, xmode))
      return nullptr;
    if (splittable_hard_reg_p(x))
      return gen_rtx(REG, mode, regno + word);
    // Pseudos and the unsplittable hard registers keep their identity inside a SUBREG.
    return gen_rtx(SUBREG, mode, x, word);
  }

  if ((code == CONST_INT || (code == CONST_DOUBLE && xmode == VOIDmode)) &&
      int_or_partial_p(mode)) {
    int bits = get_mode_bitsize(mode);
    if (bits >= 64)
      return x;
    if (bits > 32)
      return nullptr;
    if (bits == 32)
      return code == CONST_INT ? x : gen_const_int(const_double_low(x));
    // A value whose bits above the mode are all copies of its sign bit is kept; otherwise those
    // bits are cleared. For 8 bits, 0xffffffff gives 0x1ffffff after the shift, equal to top_ones,
    // and stays; 0x1ff gives 3 and is cut to 0xff.
    uint32_t val = static_cast<uint32_t>(code == CONST_INT ? intval(x) : const_double_low(x));
    uint32_t top_ones = 0xffffffffu >> (bits - 1);
    if ((val >> (bits - 1)) != top_ones)
      val &= (1u << bits) - 1;
    host_wide_int v = static_cast<host_wide_int>(val);
    if (code == CONST_INT && intval(x) == v)
      return x;
    return gen_const_int(v);
  }

  if (upw == 4 || flag_pretend_float) {
    machine_mode_class mc = mode_class[mode];
    if (mc == float_class && get_mode_size(mode) == upw && code == CONST_INT)
      return immed_real_const_1(ereal_from_float(static_cast<uint32_t>(intval(x))), mode);
    if (mc == float_class && get_mode_size(mode) == 2 * upw &&
        (code == CONST_INT || (code == CONST_DOUBLE && xmode == VOIDmode))) {
      uint32_t low, high;
      if (code == CONST_INT) {
        low = static_cast<uint32_t>(intval(x));
        // A CONST_INT holds one word, so the missing high word is its sign extension: all ones for
        // a negative value, else zero.
        high = intval(x) < 0 ? 0xffffffffu : 0;
      } else {
        low = static_cast<uint32_t>(const_double_low(x));
        high = static_cast<uint32_t>(const_double_high(x));
      }
      // ereal_from_double takes the two words in target memory order, hence the exchange on a
      // big-endian target.
      uint32_t image[2];
      image[0] = target_big_endian() ? high : low;
      image[1] = target_big_endian() ? low : high;
      return immed_real_const_1(ereal_from_double(image), mode);
    }
    if (int_or_partial_p(mode) && get_mode_size(mode) == upw && code == CONST_DOUBLE &&
        mode_class[xmode] == float_class)
      return operand_subword(x, 0, 0, xmode);
    if (int_or_partial_p(mode) && get_mode_size(mode) == 2 * upw && code == CONST_DOUBLE &&
        mode_class[xmode] == float_class) {
      // operand_subword counts words in memory order, so the low half is word 1 on a big-endian
      // target and word 0 otherwise.
      rtx lowpart = operand_subword(x, target_big_endian() ? 1 : 0, 0, xmode);
      rtx highpart = operand_subword(x, target_big_endian() ? 0 : 1, 0, xmode);
      if (lowpart && highpart && lowpart->code == CONST_INT && highpart->code == CONST_INT)
        return immed_double_const(intval(lowpart), intval(highpart), mode);
    }
  }
  return nullptr;
}

rtx gen_lowpart(machine_mode mode, rtx x) {
  rtx result = gen_lowpart_common(mode, x);
  if (result)
    return result;
  if (x->code == REG) {
    // The common routine can refuse a hard register; the copy that copy_to_reg makes is viewed
    // instead. A second refusal is an internal error.
    result = gen_lowpart_common(mode, copy_to_reg(x));
    if (result == nullptr)
      internal_error("gen_lowpart: result is null");
    return result;
  }
  if (x->code == MEM) {
    int upw = units_per_word();
    int offset = 0;
    // Whole words are skipped first, then bytes within the word. With 4-byte words, SImode to
    // QImode gives 4 - 4 + 4 - 1 = 3, and DImode to QImode gives 8 - 4 + 4 - 1 = 7.
    if (target_big_endian()) {
      int xs = get_mode_size(x->mode), ms = get_mode_size(mode);
      offset = max_int(xs, upw) - max_int(ms, upw) + min_int(upw, xs) - min_int(upw, ms);
    }
    return change_address(x, mode, plus_constant_wide(xexp(x, 0), offset));
  }
  internal_error("gen_lowpart: unhandled rtx");
}

rtx gen_highpart(machine_mode mode, rtx x) {
  int upw = units_per_word();
  // The part must fit in a word, except that half of a complex value may have the full size of its
  // unit.
  if (get_mode_size(mode) > upw && get_mode_size(mode) != get_mode_unit_size(x->mode))
    internal_error("gen_highpart: high part of a multiword value");

  switch (x->code) {
  case CONST_DOUBLE:
    return gen_const_int(static_cast<host_wide_int>(static_cast<uint32_t>(const_double_high(x)) &
                                                    get_mode_mask(mode)));
  case CONST_INT:
    return const0_rtx;
  case MEM: {
    int offset = 0;
    // On a little-endian target the high part has the larger address. With 4-byte words, DImode to
    // QImode gives 4 - (1 - 4) = 7, and HImode to QImode gives 0 - (1 - 2) = 1.
    if (!target_big_endian()) {
      int xs = get_mode_size(x->mode), ms = get_mode_size(mode);
      offset = max_int(xs, upw) - max_int(ms, upw);
      if (ms < upw)
        offset -= ms - min_int(upw, xs);
    }
    return change_address(x, mode, plus_constant_wide(xexp(x, 0), offset));
  }
  case SUBREG:
    if (subreg_word(x) != 0)
      internal_error("gen_highpart: subreg_word(x) is not 0");
    return gen_highpart(mode, subreg_reg(x));
  case REG: {
    int word = 0;
    if (!target_big_endian() && get_mode_size(x->mode) > upw)
      word = (get_mode_size(x->mode) - max_int(upw, get_mode_size(mode))) / upw;
    if (splittable_hard_reg_p(x))
      return gen_rtx(REG, mode, reg_number(x) + word);
    return gen_rtx(SUBREG, mode, x, word);
  }
  default:
    internal_error("gen_highpart: unhandled code");
  }
}

// The real half comes first in memory, which is the high part on a big-endian target and the low
// part otherwise. A CONCAT holds the halves separately and hands one over as it is.
rtx gen_realpart(machine_mode mode, rtx x) {
  if (x->code == CONCAT && xexp(x, 0)->mode == mode)
    return xexp(x, 0);
  return target_big_endian() ? gen_highpart(mode, x) : gen_lowpart(mode, x);
}

rtx gen_imagpart(machine_mode mode, rtx x) {
  if (x->code == CONCAT && xexp(x, 0)->mode == mode)
    return xexp(x, 1);
  return target_big_endian() ? gen_lowpart(mode, x) : gen_highpart(mode, x);
}

bool subreg_realpart_p(rtx x) {
  if (x->code != SUBREG)
    internal_error("subreg_realpart_p: x is not a SUBREG");
  return subreg_word(x) == 0;
}

// Anything that is not a SUBREG counts as its own low part. The word compared against follows the
// same big-endian formula as in gen_lowpart_common, and the two must agree.
bool subreg_lowpart_p(rtx x) {
  if (x->code != SUBREG)
    return 1;
  int upw = units_per_word();
  machine_mode inner = subreg_reg(x)->mode;
  if (target_big_endian() && get_mode_size(inner) > upw)
    return subreg_word(x) == (get_mode_size(inner) - max_int(get_mode_size(x->mode), upw)) / upw;
  return subreg_word(x) == 0;
}

// Returns null when the word cannot be expressed, so callers must test the result or use
// operand_subword_force. Constants carry no mode of their own, so mode has to be given for them.
rtx operand_subword(rtx op, int i, int validate, machine_mode mode) {
  int upw = units_per_word();
  if (mode == VOIDmode)
    mode = op->mode;
  if (mode == VOIDmode)
    internal_error("operand_subword: mode is VOIDmode");

  // With 4-byte words, word 2 of an 8-byte value fails because 12 > 8. BLKmode is exempt, as the
  // mode does not give its size.
  if (mode != BLKmode && (get_mode_size(mode) < upw || (i + 1) * upw > get_mode_size(mode)))
    return nullptr;

  if (mode_class[mode] == int_class && get_mode_size(mode) == upw)
    return op;

  switch (op->code) {
  case REG: {
    int regno = reg_number(op);
    if (regno < hard_register_count && !regno_mode_ok_p(regno + i, word_mode))
      return nullptr;
    if (splittable_hard_reg_p(op))
      return gen_rtx(REG, word_mode, regno + i);
    return gen_rtx(SUBREG, word_mode, op, i);
  }
  case SUBREG:
    return gen_rtx(SUBREG, word_mode, subreg_reg(op), i + subreg_word(op));
  case CONCAT: {
    // Words of the real half are numbered first: with two words per half, word 3 is word 1 of the
    // second half.
    int partwords = get_mode_unit_size(op->mode) / upw;
    if (i < partwords)
      return operand_subword(xexp(op, 0), i, validate, mode);
    return operand_subword(xexp(op, 1), i - partwords, validate, mode);
  }
  case MEM: {
    rtx addr = plus_constant_wide(xexp(op, 0), i * upw);
    if (validate) {
      // After reload no new register may be made to hold an address, so an invalid one ends in
      // null; before that memory_address can rewrite it.
      if (reload_completed) {
        if (!strict_memory_address_p(word_mode, addr))
          return nullptr;
      } else {
        addr = memory_address(word_mode, addr);
      }
    }
    rtx result = gen_rtx(MEM, word_mode, addr);
    copy_mem_flags(result, op);
    return result;
  }
  default:
    break;
  }

  if (upw == 4 && op->code == CONST_DOUBLE && mode_class[mode] == float_class) {
    real_value r = const_double_real_value(op);
    if (get_mode_size(mode) == 8) {
      uint32_t k[2];
      // k is indexed by i directly, so it holds the words in target memory order and needs no
      // reversal here.
      etardouble(r, k);
      return gen_const_int(static_cast<host_wide_int>(k[i]));
    }
    if (get_mode_size(mode) == 4)
      return gen_const_int(static_cast<host_wide_int>(etarsingle(r)));
  }

  if (op == const0_rtx)
    return op;

  if (mode_class[mode] != int_class || (op->code != CONST_INT && op->code != CONST_DOUBLE) ||
      upw != 4)
    return nullptr;

  // From here i counts from the least significant word: on a big-endian target word 0 of a DImode
  // constant becomes 8 / 4 - 1 - 0 = 1, the high word.
  if (target_big_endian())
    i = get_mode_size(mode) / upw - 1 - i;
  host_wide_int val;
  if (i == 0)
    val = op->code == CONST_INT ? intval(op) : const_double_low(op);
  else
    val = op->code == CONST_INT ? (intval(op) < 0 ? -1 : 0) : const_double_high(op);
  return gen_const_int(val);
}

rtx operand_subword_force(rtx op, int i, machine_mode mode) {
  rtx result = operand_subword(op, i, 1, mode);
  if (result)
    return result;
  // A value with a real mode is loaded into a register and tried once more; BLKmode and VOIDmode
  // name no register that could hold it.
  if (mode != BLKmode && mode != VOIDmode)
    op = force_reg(mode, op);
  result = operand_subword(op, i, 1, mode);
  if (result == nullptr)
    internal_error("operand_subword_force: result is null");
  return result;
}

// Builds a new MEM and leaves memref alone; a VOIDmode mode or null addr means that of memref.
// Once reload has started, the address must already be valid, because registers for a rewritten
// one can no longer be created.
rtx change_address(rtx memref, machine_mode mode, rtx addr) {
  if (memref->code != MEM)
    internal_error("change_address: memref is not a MEM");
  if (mode == VOIDmode)
    mode = memref->mode;
  if (addr == nullptr)
    addr = xexp(memref, 0);
  if (reload_in_progress || reload_completed) {
    if (!memory_address_p(mode, addr))
      internal_error("change_address: memory_address_p(mode, addr) is false");
  } else {
    addr = memory_address(mode, addr);
  }
  rtx result = gen_rtx(MEM, mode, addr);
  copy_mem_flags(result, memref);
  return result;
}
