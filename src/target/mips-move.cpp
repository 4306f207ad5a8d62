// The move writers, the load-delay bookkeeping and the memory-reference
// statistics.

#include "target/mips-move.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "base/state-reset.h"
#include "base/flags.h"
#include "base/services.h"
#include "insn-emit.h"
#include "rtl/emit-rtl.h"
#include "target/insn-data.h"
#include "target/mips-predicates.h"
#include "target/recog.h"
#include "tree/tree.h"
#include "output/final-output.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "target/mips-print.h"
#include "target/mips-regs.h"

// Set together with the mips_load_reg group by mips_fill_delay_slot: how many slots the recorded
// registers need, or 0 when nothing is pending.
int32_t dslots_number_nops;
// The first is the destination and the second its following register when the value spans two. The
// last two are hi and lo, recorded only for hi/lo moves. Unused ones are null.
rtx mips_load_reg, mips_load_reg2, mips_load_reg3, mips_load_reg4;
int32_t dslots_load_total, dslots_load_filled;
int32_t dslots_jump_total, dslots_jump_filled;
// Indexed by the size class of the address minus one, with the last entry collecting class 3 and
// above. See mips_count_memory_refs.
int32_t num_refs[3];

namespace {

// Holds a template of up to 55 characters plus two markers of two characters each and the
// terminator, 60 bytes in all. Each call of wrap_volatile overwrites it, so a returned template
// must be used before the next one is built.
char volatile_buffer[60];

enum reg_kind { kind_none, kind_gp, kind_fp, kind_hi, kind_lo, kind_accum, kind_st };

// Numbers outside the known ranges, including the -1 that strip_operand gives for a non-register,
// map to kind_none. The move writers then find no template for them.
reg_kind kind_of(int regno) {
  if (regno >= gp_reg_first && regno <= gp_reg_last)
    return kind_gp;
  if (regno >= fp_reg_first && regno <= fp_reg_last)
    return kind_fp;
  if (regno == 64)
    return kind_hi;
  if (regno == 65)
    return kind_lo;
  if (regno == 66)
    return kind_accum;
  if (regno == st_reg_first)
    return kind_st;
  return kind_none;
}

bool md_kind(reg_kind k) {
  return k == kind_hi || k == kind_lo || k == kind_accum;
}

// The operand with its subreg stripped; *regno gets the register number
// with the subreg's word added (-1 when not a register).
rtx strip_operand(rtx op, int *regno) {
  // Subregs may be nested, so the word offsets add up. For word 1 of register 4 the number becomes
  // 5, while the returned rtx is still register 4.
  int word = 0;
  while (get_code(op) == SUBREG) {
    word += subreg_word(op);
    op = subreg_reg(op);
  }
  *regno = get_code(op) == REG ? reg_number(op) + word : -1;
  return op;
}

bool symbolic_p(rtx x) {
  rtx_code c = get_code(x);
  return c == SYMBOL_REF || c == LABEL_REF || c == CONST;
}

bool zero_float_p(rtx x) {
  if (get_code(x) != CONST_DOUBLE)
    return false;
  machine_mode m = get_mode(x);
  // The zero of a mode is a shared object, so comparing pointers is enough. A VOIDmode constant
  // carries no mode of its own and is judged by its two halves instead.
  if (x == const_tiny_rtx[0][m])
    return true;
  return m == VOIDmode && const_double_low(x) == 0 && const_double_high(x) == 0;
}

bool gp64() {
  return (target_flags & mask_64bit) != 0;
}
bool fp64() {
  return (target_flags & mask_fp64) != 0;
}

// A template inside the ".set volatile" region of its memory operand.
const char *wrap_volatile(const char *templ) {
  if (std::strlen(templ) > 55)
    internal_error("wrap_volatile: unexpected strlen(templ) > 55");
  std::snprintf(volatile_buffer, sizeof volatile_buffer, "%%{%s%%}", templ);
  return volatile_buffer;
}

} // namespace

// Moves the constant terms of a sum into *constant, which must already hold a CONST_INT, and
// returns what is left. For (plus (plus sym 4) 8) with a start of 0 it adds 8, recurses, adds 4
// and returns sym with 12. The additions wrap at 32 bits.
rtx mips_constant_term_base(rtx x, rtx *constant) {
  if (get_code(x) == CONST_INT) {
    *constant = gen_const_int(static_cast<host_wide_int>(static_cast<uint32_t>(intval(*constant)) +
                                                         static_cast<uint32_t>(intval(x))));
    return const0_rtx;
  }
  if (get_code(x) != PLUS)
    return x;
  rtx a = xexp(x, 0), b = xexp(x, 1);
  if (get_code(b) == CONST_INT) {
    *constant = gen_const_int(static_cast<host_wide_int>(static_cast<uint32_t>(intval(*constant)) +
                                                         static_cast<uint32_t>(intval(b))));
    return mips_constant_term_base(a, constant);
  }
  if (get_code(a) == CONST_INT) {
    *constant = gen_const_int(static_cast<host_wide_int>(static_cast<uint32_t>(intval(*constant)) +
                                                         static_cast<uint32_t>(intval(a))));
    return mips_constant_term_base(b, constant);
  }
  // Neither term is a constant itself, so the sum is returned whole. Constants nested deeper
  // inside such a sum are not collected.
  return x;
}

// Picks the template by the kinds of the two operands. Subregs are stripped for the choice, but
// the template prints from the operands array, so any replacement must be stored back there. A
// pair of operands without a template leaves ret null and ends in the abort.
const char *mips_move_1word(rtx *operands, rtx insn, int unsignedp) {
  int regno0, regno1;
  machine_mode mode = get_mode(operands[0]);
  rtx op0 = strip_operand(operands[0], &regno0);
  rtx op1 = strip_operand(operands[1], &regno1);
  rtx_code code0 = get_code(op0), code1 = get_code(op1);
  const char *ret = nullptr;
  int delay = delay_none;
  bool stats = (target_flags & mask_stats) != 0;

  // A CONST_DOUBLE without a mode is a wide integer, and a one-word move needs just its low word.
  // Converting it here lets the integer cases below handle it.
  if (code1 == CONST_DOUBLE && get_mode(op1) == VOIDmode) {
    op1 = gen_const_int(const_double_low(op1));
    operands[1] = op1;
    code1 = CONST_INT;
  }

  if (code0 == REG) {
    reg_kind k0 = kind_of(regno0);
    if (code1 == REG) {
      reg_kind k1 = kind_of(regno1);
      // A move to the same register needs no insn, except while set_nomacro is nonzero, when a
      // real insn is still written.
      if (regno0 == regno1 && set_nomacro == 0)
        return "";
      if (k0 == kind_gp) {
        // The source register supplies the end of the mnemonic, giving mfhi or mflo. The combined
        // accumulator has no single-register name to use there, so its low word is read
        // explicitly.
        if (k1 == kind_gp)
          ret = "move\t%0,%1";
        else if (k1 == kind_hi || k1 == kind_lo)
          ret = "mf%1\t%0", delay = delay_hilo;
        else if (k1 == kind_accum)
          ret = "mflo\t%0", delay = delay_hilo;
        else if (k1 == kind_fp)
          ret = "mfc1\t%0,%1", delay = delay_load;
        else if (k1 == kind_st)
          ret = "cfc1\t%0,$31", delay = delay_load;
      } else if (k0 == kind_fp) {
        if (k1 == kind_gp)
          ret = "mtc1\t%1,%0", delay = delay_load;
        else if (k1 == kind_fp)
          ret = "mov.s\t%0,%1";
      } else if (k0 == kind_hi || k0 == kind_lo) {
        if (k1 == kind_gp)
          ret = "mt%0\t%1", delay = delay_hilo;
      } else if (k0 == kind_st) {
        if (k1 == kind_gp)
          ret = "ctc1\t%1,$31", delay = delay_load;
      }
    } else if (code1 == MEM) {
      machine_mode m1 = get_mode(op1);
      delay = delay_load;
      if (k0 == kind_gp) {
        // The memory mode decides the width, and unsignedp matters only where the register is
        // wider than the value. A word therefore needs lwu only with 64-bit registers.
        if (m1 == QImode)
          ret = unsignedp ? "lbu\t%0,%1" : "lb\t%0,%1";
        else if (m1 == HImode)
          ret = unsignedp ? "lhu\t%0,%1" : "lh\t%0,%1";
        else if (m1 == SImode)
          ret = unsignedp && gp64() ? "lwu\t%0,%1" : "lw\t%0,%1";
        else if (m1 == SFmode)
          ret = "lw\t%0,%1";
      } else if (k0 == kind_fp && (m1 == SImode || m1 == SFmode)) {
        ret = "l.s\t%0,%1";
      }
      if (ret && mem_volatile(op1))
        ret = wrap_volatile(ret);
      if (stats)
        mips_count_memory_refs(op1, 1);
    } else if (code1 == CONST_INT) {
      // Zero comes from the hardwired zero register, which also makes it the one constant that can
      // go straight to a floating, hi or lo register. Other integers are accepted only for integer
      // registers.
      if (intval(op1) == 0) {
        if (k0 == kind_gp)
          ret = "move\t%0,%z1";
        else if (k0 == kind_fp)
          ret = "mtc1\t%z1,%0", delay = delay_load;
        else if (md_kind(k0))
          ret = "mt%0\t%.", delay = delay_hilo;
      } else if (k0 == kind_gp) {
        ret = intval(op1) < 0 ? "li\t%0,%1\t\t\t# %X1" : "li\t%0,%X1\t\t# %1";
      }
    } else if (code1 == CONST_DOUBLE && mode == SFmode) {
      if (zero_float_p(op1) && k0 == kind_gp)
        ret = "move\t%0,%.";
      else if (zero_float_p(op1) && k0 == kind_fp)
        ret = "mtc1\t%.,%0", delay = delay_load;
      else
        ret = "li.s\t%0,%1", delay = delay_load;
    } else if (symbolic_p(op1)) {
      ret = "la\t%0,%a1";
      if (stats)
        mips_count_memory_refs(op1, 1);
    }
  } else if (code0 == MEM) {
    if (code1 == REG) {
      reg_kind k1 = kind_of(regno1);
      // Stores set no delay, because they leave no register for the next insn to wait for.
      if (k1 == kind_gp) {
        if (mode == SImode || mode == SFmode)
          ret = "sw\t%1,%0";
        else if (mode == HImode)
          ret = "sh\t%1,%0";
        else if (mode == QImode)
          ret = "sb\t%1,%0";
      } else if (k1 == kind_fp && (mode == SImode || mode == SFmode)) {
        ret = "s.s\t%1,%0";
      }
    } else if (code1 == CONST_INT && intval(op1) == 0) {
      // The zero register is stored directly, so clearing memory needs no scratch register.
      if (mode == SImode || mode == SFmode)
        ret = "sw\t%z1,%0";
      else if (mode == HImode)
        ret = "sh\t%z1,%0";
      else if (mode == QImode)
        ret = "sb\t%z1,%0";
    } else if (code1 == CONST_DOUBLE && op1 == const_tiny_rtx[0][mode]) {
      if (mode == SImode || mode == SFmode)
        ret = "sw\t%.,%0";
      else if (mode == HImode)
        ret = "sh\t%.,%0";
      else if (mode == QImode)
        ret = "sb\t%.,%0";
    }
    if (ret && mem_volatile(op0))
      ret = wrap_volatile(ret);
    if (stats)
      mips_count_memory_refs(op0, 1);
  }

  // Every unsupported combination arrives here with no template, so a new operand kind has to be
  // added above before insns using it can be written.
  if (!ret)
    abort_with_insn(insn, "Bad move");
  // Only moves with a delay go through mips_fill_delay_slot. The others return without touching
  // the record of pending registers.
  if (delay != delay_none)
    return mips_fill_delay_slot(ret, delay, operands, insn);
  return ret;
}

// Works like mips_move_1word for values of two words, with one insn where the registers are 64
// bits wide and a pair otherwise. Some cases write operands[2] and operands[3], so the caller's
// array needs at least four entries.
const char *mips_move_2words(rtx *operands, rtx insn) {
  int regno0, regno1;
  machine_mode mode = get_mode(operands[0]);
  rtx op0 = strip_operand(operands[0], &regno0);
  rtx op1 = strip_operand(operands[1], &regno1);
  rtx_code code0 = get_code(op0), code1 = get_code(op1);
  const char *ret = nullptr;
  int delay = delay_none;
  bool stats = (target_flags & mask_stats) != 0;

  if (code0 == REG) {
    reg_kind k0 = kind_of(regno0);
    if (code1 == REG) {
      reg_kind k1 = kind_of(regno1);
      if (regno0 == regno1 && set_nomacro == 0)
        return "";
      if (k0 == kind_fp && k1 == kind_fp) {
        ret = "mov.d\t%0,%1";
      } else if (k0 == kind_fp && k1 == kind_gp) {
        delay = delay_load;
        // With 64-bit floating registers the value must cross in a single insn, which needs 64-bit
        // integer registers too. Without them there is no template and the move aborts.
        if (fp64())
          ret = gp64() ? "dmtc1\t%1,%0" : nullptr;
        else
          ret = "mtc1\t%L1,%0\n\tmtc1\t%M1,%D0";
      } else if (md_kind(k0) && k1 == kind_gp) {
        delay = delay_hilo;
        // With 32-bit registers the pair is split over hi and lo. With 64-bit ones a single
        // register cannot fill the combined accumulator, so that case is accepted only when the
        // source is register 0 and both halves become zero.
        if (!gp64())
          ret = "mthi\t%M1\n\tmtlo\t%L1";
        else if (k0 != kind_accum)
          ret = "mt%0\t%1";
        else if (regno1 == 0)
          ret = "mtlo\t%.\n\tmthi\t%.";
      } else if (k0 == kind_gp && md_kind(k1)) {
        delay = delay_hilo;
        if (!gp64())
          ret = "mfhi\t%M0\n\tmflo\t%L0";
        else if (k1 != kind_accum)
          ret = "mf%1\t%0";
      } else if (k0 == kind_gp && k1 == kind_fp) {
        delay = delay_load;
        if (fp64())
          ret = gp64() ? "dmfc1\t%0,%1" : nullptr;
        else
          ret = "mfc1\t%L0,%1\n\tmfc1\t%M0,%D1";
      } else if (gp64()) {
        ret = "move\t%0,%1";
      } else if (regno0 == regno1 + 1) {
        // The destination starts at the second word of the source, so that word must be moved
        // first. Copying $4,$5 to $5,$6 writes $6 from $5 and then $5 from $4; the other order
        // would overwrite $5 before it was read.
        ret = "move\t%D0,%D1\n\tmove\t%0,%1";
      } else {
        ret = "move\t%0,%1\n\tmove\t%D0,%D1";
      }
    } else if (code1 == CONST_DOUBLE &&
               (!zero_float_p(op1) || (fp64() && !gp64() && k0 == kind_fp))) {
      // Zero normally takes the cheaper forms further down. It is handled here for 64-bit floating
      // registers with 32-bit integer ones, where neither dmtc1 nor a pair of mtc1 is used.
      if (get_mode(op1) == DFmode) {
        ret = "li.d\t%0,%1";
        delay = delay_load;
      } else if (gp64()) {
        ret = "dli\t%0,%1";
      } else {
        split_double(op1, &operands[2], &operands[3]);
        ret = "li\t%0,%2\n\tli\t%D0,%3";
      }
    } else if ((code1 == CONST_DOUBLE || (code1 == CONST_INT && intval(op1) == 0)) &&
               k0 == kind_gp) {
      ret = gp64() ? "move\t%0,%." : "move\t%0,%.\n\tmove\t%D0,%.";
    } else if (code1 == CONST_DOUBLE && k0 == kind_fp) {
      ret = gp64() ? "dmtc1\t%.,%0" : "mtc1\t%.,%0\n\tmtc1\t%.,%D0";
      delay = delay_load;
    } else if (code1 == CONST_INT && intval(op1) == 0 && k0 == kind_fp) {
      ret = gp64() ? "dmtc1\t%.,%0" : fp64() ? "li.d\t%0,%1" : "mtc1\t%.,%0\n\tmtc1\t%.,%D0";
      delay = delay_load;
    } else if (code1 == CONST_INT && intval(op1) == 0 && md_kind(k0)) {
      ret = k0 == kind_accum ? "mtlo\t%.\n\tmthi\t%." : "mt%0\t%.\n";
      delay = delay_hilo;
    } else if (code1 == CONST_INT && k0 == kind_gp && mode == DImode) {
      if (gp64()) {
        ret = intval(op1) < 0 ? "dli\t%0,%1\t\t\t# %X1" : "dli\t%0,%X1\t\t# %1";
      } else {
        // The high word is the sign extension of the low one. For -5 the pair becomes -1 and -5,
        // and for 7 it becomes 0 and 7.
        operands[2] = intval(op1) < 0 ? constm1_rtx : const0_rtx;
        ret = "li\t%M0,%2\n\tli\t%L0,%1";
      }
    } else if (symbolic_p(op1)) {
      ret = "dla\t%0,%a1";
      if (stats)
        mips_count_memory_refs(op1, 2);
    } else if (code1 == MEM) {
      delay = delay_load;
      if (k0 == kind_fp)
        ret = "l.d\t%0,%1";
      else if (gp64())
        ret = "ld\t%0,%1";
      else if (offsettable_address_p(1, DFmode, mem_address(op1))) {
        // The second word lies 4 bytes on, so this is tried only when the address still holds with
        // that offset. Otherwise ret stays null and the move aborts.
        operands[2] = adj_offsettable_operand(op1, 4);
        // When the first destination register is also used in the address, it has to be loaded
        // last. For a load into $4,$5 from 0($4), loading $4 first would destroy the base needed
        // for 4($4).
        ret = reg_mentioned_p(op0, mem_address(op1)) ? "lw\t%D0,%2\n\tlw\t%0,%1"
                                                     : "lw\t%0,%1\n\tlw\t%D0,%2";
      }
      if (ret && mem_volatile(op1))
        ret = wrap_volatile(ret);
      if (stats)
        mips_count_memory_refs(op1, 2);
    }
  } else if (code0 == MEM) {
    // A floating source is stored with one s.d whatever the register widths, so the offset check
    // below is needed only for pairs of integer stores.
    if (code1 == REG && kind_of(regno1) == kind_fp) {
      ret = "s.d\t%1,%0";
    } else if (code1 == REG) {
      if (gp64())
        ret = "sd\t%1,%0";
      else if (offsettable_address_p(1, DFmode, mem_address(op0))) {
        operands[2] = adj_offsettable_operand(op0, 4);
        ret = "sw\t%1,%0\n\tsw\t%D1,%2";
      }
    } else if ((code1 == CONST_INT && intval(op1) == 0) || zero_float_p(op1)) {
      if (gp64())
        ret = "sd\t%.,%0";
      else if (offsettable_address_p(1, DFmode, mem_address(op0))) {
        operands[2] = adj_offsettable_operand(op0, 4);
        ret = "sw\t%.,%0\n\tsw\t%.,%2";
      }
    }
    if (ret && mem_volatile(op0))
      ret = wrap_volatile(ret);
    if (stats)
      mips_count_memory_refs(op0, 2);
  }

  if (!ret)
    abort_with_insn(insn, "Bad move");
  if (delay != delay_none)
    return mips_fill_delay_slot(ret, delay, operands, insn);
  return ret;
}

// Returns the template unchanged. Its work is to record which registers the insn leaves pending
// and for how many slots: one after a load or floating compare, two after a hi/lo move.
const char *mips_fill_delay_slot(const char *templ, int kind, rtx *operands, rtx insn) {
  int slots = kind == delay_load || kind == delay_fcmp ? 1 : kind == delay_hilo ? 2 : 0;
  // Counted before the early return, so the total includes slots for which no registers are
  // recorded.
  dslots_load_total += slots;
  rtx next = insn_next(insn);
  while (next && get_code(next) == NOTE)
    next = insn_next(next);
  // In these cases, among them no optimisation, a label next or the end of the chain, the old
  // record is cleared. Leaving it would tie the registers of an earlier insn to this one.
  if ((target_flags & mask_debug_f) || !optimize || kind == delay_none || !operands || !next ||
      get_code(next) == CODE_LABEL || !operands[0]) {
    dslots_number_nops = 0;
    mips_load_reg = mips_load_reg2 = mips_load_reg3 = mips_load_reg4 = nullptr;
    return templ;
  }
  int regno;
  rtx dest = strip_operand(operands[0], &regno);
  // A subreg destination is replaced by a plain register with the resolved number, so that the
  // record names the register actually written.
  if (get_code(dest) == REG && regno != reg_number(dest))
    dest = gen_rtx(REG, get_mode(dest), regno);
  mips_load_reg = dest;
  dslots_number_nops = slots;
  // A value wider than one register also occupies the next one. A double is 8 bytes, so with
  // 4-byte registers regno + 1 is recorded as well, and with 8-byte registers it is not.
  int width = regno >= fp_reg_first && regno <= fp_reg_last ? (fp64() ? 8 : 4) : (gp64() ? 8 : 4);
  mips_load_reg2 =
      get_mode_size(get_mode(dest)) > width ? gen_rtx(REG, SImode, regno + 1) : nullptr;
  if (kind == delay_hilo) {
    // Both registers are recorded whichever of them the move names.
    mips_load_reg3 = gen_rtx(REG, SImode, 64);
    mips_load_reg4 = gen_rtx(REG, SImode, 65);
  } else {
    mips_load_reg3 = mips_load_reg4 = nullptr;
  }
  return templ;
}

// Classes an address by the size of its symbolic part plus the number of registers added to it,
// then adds count, the number of words moved, to that class. Addresses without a symbol or label
// are not counted.
void mips_count_memory_refs(rtx x, int count) {
  if (target_flags & mask_debug_b) {
    std::fprintf(stderr, "\n========== mips_count_memory_refs:\n");
    print_rtl(stderr, x);
  }
  if (get_code(x) == MEM)
    x = mem_address(x);
  int base = 0, extra = 0;
  for (;;) {
    rtx_code c = get_code(x);
    if (c == CONST) {
      x = xexp(x, 0);
      continue;
    }
    if (c == LABEL_REF) {
      base = 2;
      break;
    }
    if (c == SYMBOL_REF) {
      base = symbol_target_mark(x) ? 1 : 2;
      break;
    }
    if (c == PLUS) {
      rtx a = xexp(x, 0), b = xexp(x, 1);
      // Each pass removes one term of the sum and goes on with the other. Registers are counted,
      // integer constants are dropped, and the walk heads for the symbolic term.
      if (get_code(a) == REG) {
        extra++;
        x = b;
      } else if (get_code(b) == REG) {
        extra++;
        x = a;
      } else if (get_code(a) == CONST_INT) {
        x = b;
      } else if (get_code(b) == CONST_INT) {
        x = a;
      } else if (symbolic_p(a)) {
        x = a;
      } else if (symbolic_p(b)) {
        x = b;
      } else {
        // Neither term is simple enough to follow, so the loop ends with base still 0 and the
        // reference is not counted.
        break;
      }
      continue;
    }
    break;
  }
  if (base != 0) {
    int n = base + extra;
    // An unmarked symbol plus a register gives 2 + 1 = 3 and goes to num_refs[2]. The same sum
    // with a marked symbol gives 2 and goes to num_refs[1]. Anything above 3 is held at 3 to stay
    // within the array.
    num_refs[(n > 3 ? 3 : n) - 1] += count;
  }
}

namespace {
// The range of the signed 16-bit offset field of a MIPS load or store.
bool small_int16(host_wide_int v) {
  return v >= -32768 && v <= 32767;
}
} // namespace

int target_address_cost(rtx addr) {
  switch (get_code(addr)) {
  case HIGH:
  case LO_SUM:
    return 1;
  case LABEL_REF:
    return 2;
  case SYMBOL_REF:
    return symbol_target_mark(addr) ? 1 : 2;
  case CONST: {
    rtx offset = const0_rtx;
    rtx sym = mips_constant_term_base(xexp(addr, 0), &offset);
    if (get_code(sym) == LABEL_REF)
      return 2;
    if (get_code(sym) != SYMBOL_REF)
      return 4;
    // An offset beyond 16 bits removes the advantage of a marked symbol, so the test comes before
    // the mark is looked at.
    if (!small_int16(intval(offset)))
      return 2;
    return symbol_target_mark(sym) ? 1 : 2;
  }
  case PLUS: {
    rtx a = xexp(addr, 0), b = xexp(addr, 1);
    // The register may be either term of the sum, so it is brought into a first. If neither term
    // is a register, the sum gets the highest cost.
    if (get_code(a) != REG)
      std::swap(a, b);
    if (get_code(a) != REG)
      return 4;
    switch (get_code(b)) {
    case CONST_INT:
      return small_int16(intval(b)) ? 1 : 2;
    case CONST:
    case LABEL_REF:
    case SYMBOL_REF:
    case HIGH:
    case LO_SUM:
      // The symbolic part keeps its own cost and the added register costs one more: 2 for a marked
      // symbol, 3 for an unmarked one.
      return 1 + target_address_cost(b);
    default:
      return 4;
    }
  }
  default:
    return 4;
  }
}

// Null until embedded_pic_offset is first called in a function, and then shared by the later calls
// in it.
rtx embedded_pic_fnaddr_rtx;

namespace {
// The register belongs to one function: the next loads its own.
void reset_embedded_pic_fnaddr() {
  embedded_pic_fnaddr_rtx = nullptr;
}
// Constructing this object registers the reset, so no call to it appears here. Without it the next
// function would find a non-null register and skip its own load.
state_reset_registration reset_fnaddr(state_scope::function, reset_embedded_pic_fnaddr,
                                      "mips embedded-pic function address");
} // namespace

bool embedded_pic_relative_p(rtx x) {
  if (!(target_flags & mask_embedded_pic))
    return false;
  // For a symbol plus an offset, the first term of the sum decides.
  if (get_code(x) == CONST && get_code(xexp(x, 0)) == PLUS)
    x = xexp(xexp(x, 0), 0);
  return get_code(x) == LABEL_REF || (get_code(x) == SYMBOL_REF && !symbol_target_mark(x));
}

// Returns x minus the address of the current function. With x at 0x1040 and the function at 0x1000
// this is 0x40, to which embedded_pic_fnaddr_rtx must be added to get x back. The first call in a
// function also creates that register and emits its load.
rtx embedded_pic_offset(rtx x) {
  rtx function_symbol = mem_address(as_decl(current_function_decl)->rtl);
  if (!embedded_pic_fnaddr_rtx) {
    embedded_pic_fnaddr_rtx = gen_reg_rtx(ptr_mode);
    // The function's own address, loaded once at the start of the body:
    // before the note that ends the parameter set-up, so after the copies
    // of incoming registers ($31 among them, which the load overwrites)
    // and never before the note that begins the chain, which the passes
    // and the copy kept for inlining expect first.
    push_topmost_sequence();
    rtx first = get_insns();
    rtx body_start = first;
    while (body_start != nullptr && !(get_code(body_start) == NOTE &&
                                      note_line_or_kind(body_start) == NOTE_INSN_FUNCTION_BEG))
      body_start = insn_next(body_start);
    rtx load = gen_get_fnaddr(embedded_pic_fnaddr_rtx, function_symbol);
    // If the note is missing, or is itself the first insn, the load goes right after the first
    // insn. Only an empty chain takes the plain emit.
    if (body_start != nullptr && body_start != first)
      emit_insn_before(load, body_start);
    else if (first != nullptr)
      emit_insn_after(load, first);
    else
      emit_insn(load);
    // Returns to the sequence that was open on entry, so the caller's own insns continue where
    // they left off.
    pop_topmost_sequence();
  }
  return gen_rtx(CONST, ptr_mode, gen_rtx(MINUS, ptr_mode, x, function_symbol));
}
