// Expander bodies of the arithmetic, extension, conversion, bit-field,
// move, reload, block-move and stack-probe patterns.  Each works on its
// operand array inside the sequence its emitter opened.

#include <cstdint>

#include "base/flags.h"
#include "expr/expr.h"
#include "insn-emit.h"
#include "output/varasm.h"
#include "real/real.h"
#include "regalloc/reload.h"
#include "rtl/emit-rtl.h"
#include "target/insn-data.h"
#include "target/mips-move.h"
#include "target/mips-predicates.h"
#include "target/recog.h"
#include "rtl/rtl.h"
#include "target/mips-block-move-expand.h"
#include "target/mips-options.h"

namespace {

// Expands arithmetic, extension, conversion, bit-field, move, reload and probe patterns into insns
// that the MIPS can execute. An expander that returns done has emitted all its insns itself. One
// that returns pattern leaves its operands, perhaps rewritten in place, for the pattern's own
// insn, and one that returns fail has emitted nothing. The small expanders mostly choose a
// generator by register width or processor and hand the shared work to the helpers in the
// anonymous namespace. The reload expanders run when no new pseudo can be made, so they work only
// in the scratch register they are given.
bool gp64() {
  return (target_flags & mask_64bit) != 0;
}

bool const_int_p(rtx x, host_wide_int v) {
  return get_code(x) == CONST_INT && intval(x) == v;
}

// Number 66 stands for hi and lo together as one 64-bit value: the upper 32 bits live in hi and
// the lower 32 in lo. An access to it has to be split into one access to 64 and one to 65.
constexpr int hi_regnum = 64;
constexpr int lo_regnum = 65;
constexpr int accum_regnum = 66;

// Allocates a new REG on each call, so two results for one register are different objects. Compare
// them by number, as reg_p does, and not by pointer.
rtx hard_reg(machine_mode mode, int regno) {
  rtx x = rtx_alloc(REG);
  put_mode(x, mode);
  reg_number(x) = regno;
  return x;
}

bool reg_p(rtx x, int regno) {
  return get_code(x) == REG && reg_number(x) == regno;
}

// -32768 cannot be negated into an immediate subtraction: it goes into a
// register first.
void force_minus_32768(rtx *operands, machine_mode mode) {
  // In the signed 16-bit range -32768 to 32767 this is the one value whose negation, 32768, falls
  // outside the range.
  if (const_int_p(operands[2], -32768))
    operands[2] = force_reg(mode, operands[2]);
}

// The double-word patterns without 64-bit registers take a fresh SImode
// pseudo as their clobber.
expand_result narrow_dword(rtx *operands, int clobber) {
  // The slot lies just behind the inputs: index 3 for the patterns with two sources, 2 for negdi2.
  // The operand array must have room for it.
  operands[clobber] = gen_reg_rtx(SImode);
  return expand_result::pattern;
}

// Extension through two shifts in the working mode, unless the source is
// (still) in memory, where the extending load does it.
using shift_fn = rtx (*)(rtx, rtx, rtx);
// The shift count is the working width less the source width: 32 - 8 = 24 for a byte in SImode, 64
// - 16 = 48 for a halfword in DImode. With byte 0x80 the left shift gives 0x80000000 and the
// arithmetic right shift 0xffffff80; a logical right shift would zero extend instead.
expand_result extend(rtx *operands, machine_mode work, int shift, shift_fn right) {
  if (optimize && get_code(operands[1]) == MEM)
    operands[1] = force_not_mem(operands[1]);
  // Tested again because the step above may have replaced the memory operand by a register.
  if (get_code(operands[1]) == MEM)
    return expand_result::pattern;
  shift_fn left = work == DImode ? gen_ashldi3 : gen_ashlsi3;
  rtx t = gen_reg_rtx(work);
  rtx count = gen_const_int(shift);
  // The low part may carry stray bits above the source's width; the left shift pushes them out, so
  // the right shift alone decides the upper bits.
  emit_insn(left(t, gen_lowpart(work, operands[1]), count));
  // Only extendqihi2 has a destination narrower than the working mode. Its HImode register is then
  // written through its SImode view.
  rtx dest = get_mode(operands[0]) == work ? operands[0] : gen_lowpart(work, operands[0]);
  emit_insn(right(dest, t, count));
  return expand_result::done;
}

// Float to unsigned: values below 2**n convert directly, the others after
// subtracting 2**n, with the top bit ored back in.
expand_result fixuns(rtx *operands, machine_mode fmode, machine_mode imode) {
  // Worked in SImode with 3000000000.0: it is not below 2147483648.0, so the second path converts
  // the difference, 852516352, and the or with 0x80000000 gives 3000000000.
  bool di = imode == DImode;
  rtx r1 = gen_reg_rtx(fmode);
  rtx r2 = gen_reg_rtx(fmode);
  rtx r3 = gen_reg_rtx(imode);
  rtx l1 = gen_label_rtx();
  rtx l2 = gen_label_rtx();
  rtx (*fix)(rtx, rtx);
  if (fmode == DFmode)
    fix = di ? gen_fix_truncdfdi2 : gen_fix_truncdfsi2;
  else
    fix = di ? gen_fix_truncsfdi2 : gen_fix_truncsfsi2;

  // The limit is 2**31 or 2**63, the first value that the signed conversion cannot represent. It
  // stays in r1 because both the compare and the later subtraction need it.
  real_value limit = ereal_ldexp(dconst1, di ? 63 : 31);
  emit_move_insn(r1, immed_real_const_1(limit, fmode));
  // Stack adjustments still pending must come out before control splits, or only one of the two
  // paths would perform them.
  do_pending_stack_adjust();
  // The compare only records its operands for the branch that follows, so no other compare may
  // come between these two lines.
  emit_insn(fmode == DFmode ? gen_cmpdf(operands[1], r1) : gen_cmpsf(operands[1], r1));
  emit_jump_insn(gen_bge(l1));

  emit_insn(fix(operands[0], operands[1]));
  emit_jump_insn(gen_rtx(SET, VOIDmode, pc_rtx, gen_rtx(LABEL_REF, VOIDmode, l2)));
  // The jump above is unconditional, and the barrier marks that control does not fall through into
  // l1.
  emit_barrier();

  emit_label(l1);
  emit_move_insn(r2, gen_rtx(MINUS, fmode, operands[1], r1));
  // INT32_MIN is the top bit of an SImode word. For DImode the shift by 32 moves it up to bit 63
  // and clears the sign-extension bits below it.
  emit_move_insn(r3, gen_const_int(INT32_MIN));
  if (di)
    emit_insn(gen_ashldi3(r3, r3, gen_const_int(32)));
  emit_insn(fix(operands[0], r2));
  emit_insn((di ? gen_iordi3 : gen_iorsi3)(operands[0], operands[0], r3));

  emit_label(l2);
  // The USE computes nothing; it makes the sequence end in an insn instead of the bare label l2.
  emit_insn(gen_rtx(USE, VOIDmode, stack_pointer_rtx));
  return expand_result::done;
}

// A 32-bit, byte-aligned field in memory is one unaligned word access.
bool unaligned_word_field(rtx memref, rtx width, rtx bitpos) {
  // The position is only checked for being a multiple of 8 and is not added to the address later,
  // so memref has to point at the field's first byte already.
  return const_int_p(width, 32) && get_code(bitpos) == CONST_INT && intval(bitpos) % 8 == 0 &&
         get_code(memref) == MEM;
}

// The field's byte reference as the whole word the access reads or writes,
// in BLKmode for want of an unaligned word mode.
rtx unaligned_word_mem(rtx memref) {
  return change_address(memref, BLKmode, mem_address(memref));
}

// The mode's zero constant, which stays in a move to memory.
bool zero_constant_p(rtx x, machine_mode mode) {
  return x == const0_rtx || x == const_tiny_rtx[0][mode];
}

// The machine has no memory-to-memory move, so one side must be a register. Zero is exempt because
// $0 can be stored directly. During and after reload the operands are left alone, since force_reg
// would need a new pseudo.
expand_result move_to_register_first(rtx *operands, machine_mode mode) {
  if (!reload_in_progress && !reload_completed && !register_operand(operands[0], mode) &&
      !register_operand(operands[1], mode) && !zero_constant_p(operands[1], mode)) {
    // This move comes back through the same expander, now with a register source, and so ends in
    // the plain pattern.
    emit_move_insn(operands[0], force_reg(mode, operands[1]));
    return expand_result::done;
  }
  return expand_result::pattern;
}

// movsi and movdi: the PIC address forms, then the register rule.
expand_result move_word(rtx *operands, machine_mode mode) {
  rtx src = operands[1];
  if (embedded_pic_relative_p(src)) {
    // A text address plus an offset is relative as a whole.
    rtx t1 = force_reg(mode, embedded_pic_offset(get_code(src) == CONST ? xexp(src, 0) : src));
    // The offset alone goes into t1 first; adding the function address register then yields the
    // final address.
    rtx t2 = force_reg(mode, gen_rtx(PLUS, pointer_mode(), embedded_pic_fnaddr_rtx, t1));
    emit_move_insn(operands[0], t2);
    return expand_result::done;
  }
  if (flag_pic && pic_address_needs_scratch(src)) {
    // The source is a CONST around a sum of symbol and offset. The symbol is loaded alone and the
    // offset added afterwards.
    rtx sum = xexp(src, 0);
    rtx t = force_reg(mode, xexp(sum, 0));
    rtx c = xexp(sum, 1);
    // An add immediate holds 16 signed bits: 32767 stays in the insn, while 40000 goes into a
    // register first.
    if (intval(c) < -32768 || intval(c) > 32767)
      c = force_reg(mode, c);
    emit_move_insn(operands[0], gen_rtx(PLUS, mode, t, c));
    return expand_result::done;
  }
  return move_to_register_first(operands, mode);
}

// The two words of a DImode memory reference: hi's word first.
void dword_halves(rtx memref, rtx *hi_word, rtx *lo_word) {
  // The word at the lower address is the high half on a big-endian target and the low half
  // otherwise.
  rtx w0 = change_address(memref, SImode, nullptr);
  rtx w4 = adj_offsettable_operand(w0, 4);
  bool big = (target_flags & mask_big_endian) != 0;
  *hi_word = big ? w0 : w4;
  *lo_word = big ? w4 : w0;
}

// accum := src, through the DImode work register w.
void load_accum_from_reg(rtx src, rtx w) {
  // Both halves are written sign extended from 32 bits. For 0x0000000180000000, hi receives 1, and
  // the shift left and arithmetic shift right leave 0xffffffff80000000 for lo. The source must
  // stay intact until its second read, so w may not be the same register.
  rtx c32 = gen_const_int(32);
  emit_insn(gen_ashrdi3(w, src, c32));
  emit_insn(gen_movdi(hard_reg(DImode, hi_regnum), w));
  emit_insn(gen_ashldi3(w, src, c32));
  emit_insn(gen_ashrdi3(w, w, c32));
  emit_insn(gen_movdi(hard_reg(DImode, lo_regnum), w));
}

// dest := accum, through the DImode work register w.
void store_accum_to_reg(rtx dest, rtx w) {
  // The inverse of load_accum_from_reg. The low half has to be zero extended first, or the sign
  // bits of lo would spoil the upper word in the final or: hi 1 and lo 0xffffffff80000000 give
  // 0x0000000180000000. The low half waits in w while dest is built, so the two must differ.
  rtx c32 = gen_const_int(32);
  emit_insn(gen_movdi(w, hard_reg(DImode, lo_regnum)));
  emit_insn(gen_ashldi3(w, w, c32));
  emit_insn(gen_lshrdi3(w, w, c32));
  emit_insn(gen_movdi(dest, hard_reg(DImode, hi_regnum)));
  emit_insn(gen_ashldi3(dest, dest, c32));
  emit_insn(gen_iordi3(dest, dest, w));
}

// Writes w before dest is used, so w must not occur in dest's address.
void move_through(rtx dest, rtx src, rtx w) {
  emit_move_insn(w, src);
  emit_move_insn(dest, w);
}

} // namespace

expand_result expand_addsi3(rtx *operands) {
  force_minus_32768(operands, SImode);
  return expand_result::pattern;
}

expand_result expand_subsi3(rtx *operands) {
  force_minus_32768(operands, SImode);
  return expand_result::pattern;
}

// With 64-bit registers one insn does the addition. Otherwise the pattern works on register pairs
// and needs the extra clobber; the other DImode expanders below divide the same way.
expand_result expand_adddi3(rtx *operands) {
  force_minus_32768(operands, DImode);
  if (gp64()) {
    emit_insn(gen_adddi3_internal_3(operands[0], operands[1], operands[2]));
    return expand_result::done;
  }
  return narrow_dword(operands, 3);
}

expand_result expand_subdi3(rtx *operands) {
  if (gp64()) {
    emit_insn(gen_subdi3_internal_3(operands[0], operands[1], operands[2]));
    return expand_result::done;
  }
  return narrow_dword(operands, 3);
}

expand_result expand_negdi2(rtx *operands) {
  if (gp64()) {
    emit_insn(gen_negdi2_internal_2(operands[0], operands[1]));
    return expand_result::done;
  }
  return narrow_dword(operands, 2);
}

expand_result expand_ashldi3(rtx *operands) {
  if (gp64()) {
    emit_insn(gen_ashldi3_internal4(operands[0], operands[1], operands[2]));
    return expand_result::done;
  }
  return narrow_dword(operands, 3);
}

expand_result expand_ashrdi3(rtx *operands) {
  if (gp64()) {
    emit_insn(gen_ashrdi3_internal4(operands[0], operands[1], operands[2]));
    return expand_result::done;
  }
  return narrow_dword(operands, 3);
}

expand_result expand_lshrdi3(rtx *operands) {
  if (gp64()) {
    emit_insn(gen_lshrdi3_internal4(operands[0], operands[1], operands[2]));
    return expand_result::done;
  }
  return narrow_dword(operands, 3);
}

// The mask_mad test comes first and therefore wins even when target_cpu is the r4000. The type
// shift_fn serves here merely as the signature of a generator with three operands.
expand_result expand_mulsi3(rtx *operands) {
  shift_fn gen = gen_mulsi3_internal;
  if (target_flags & mask_mad)
    gen = gen_mulsi3_r4650;
  else if (target_cpu == processor_r4000)
    gen = gen_mulsi3_r4000;
  emit_insn(gen(operands[0], operands[1], operands[2]));
  return expand_result::done;
}

expand_result expand_muldi3(rtx *operands) {
  shift_fn gen = target_cpu == processor_r4000 ? gen_muldi3_r4000 : gen_muldi3_internal;
  emit_insn(gen(operands[0], operands[1], operands[2]));
  return expand_result::done;
}

// The full 64-bit product goes to one register when registers are 64 bits wide and to a register
// pair otherwise, hence the two generators.
expand_result expand_mulsidi3(rtx *operands) {
  shift_fn gen = gp64() ? gen_mulsidi3_64bit : gen_mulsidi3_internal;
  emit_insn(gen(operands[0], operands[1], operands[2]));
  return expand_result::done;
}

expand_result expand_umulsidi3(rtx *operands) {
  shift_fn gen = gp64() ? gen_umulsidi3_64bit : gen_umulsidi3_internal;
  emit_insn(gen(operands[0], operands[1], operands[2]));
  return expand_result::done;
}

expand_result expand_zero_extendsidi2(rtx *operands) {
  return extend(operands, DImode, 32, gen_lshrdi3);
}
expand_result expand_extendsidi2(rtx *operands) {
  return extend(operands, DImode, 32, gen_ashrdi3);
}
expand_result expand_extendhidi2(rtx *operands) {
  return extend(operands, DImode, 48, gen_ashrdi3);
}
expand_result expand_extendqidi2(rtx *operands) {
  return extend(operands, DImode, 56, gen_ashrdi3);
}
expand_result expand_extendhisi2(rtx *operands) {
  return extend(operands, SImode, 16, gen_ashrsi3);
}
expand_result expand_extendqisi2(rtx *operands) {
  return extend(operands, SImode, 24, gen_ashrsi3);
}
expand_result expand_extendqihi2(rtx *operands) {
  return extend(operands, SImode, 24, gen_ashrsi3);
}

expand_result expand_fixuns_truncdfsi2(rtx *operands) {
  return fixuns(operands, DFmode, SImode);
}
expand_result expand_fixuns_truncdfdi2(rtx *operands) {
  return fixuns(operands, DFmode, DImode);
}
expand_result expand_fixuns_truncsfsi2(rtx *operands) {
  return fixuns(operands, SFmode, SImode);
}
expand_result expand_fixuns_truncsfdi2(rtx *operands) {
  return fixuns(operands, SFmode, DImode);
}

// Operands are destination, field, width and position. A field of any other shape fails the
// expansion, so the caller has to extract it another way.
expand_result expand_extv(rtx *operands) {
  if (!unaligned_word_field(operands[1], operands[2], operands[3]))
    return expand_result::fail;
  emit_insn(gen_movsi_ulw(operands[0], unaligned_word_mem(operands[1])));
  return expand_result::done;
}

// A 32-bit field fills the whole SImode result, so no bits remain to be sign or zero extended and
// one load serves both forms.
expand_result expand_extzv(rtx *operands) {
  return expand_extv(operands);
}

// Here the field comes first: field, width, position, then the value to store.
expand_result expand_insv(rtx *operands) {
  if (!unaligned_word_field(operands[0], operands[1], operands[2]))
    return expand_result::fail;
  emit_insn(gen_movsi_usw(unaligned_word_mem(operands[0]), operands[3]));
  return expand_result::done;
}

expand_result expand_movsi(rtx *operands) {
  return move_word(operands, SImode);
}
expand_result expand_movdi(rtx *operands) {
  return move_word(operands, DImode);
}
expand_result expand_movhi(rtx *operands) {
  return move_to_register_first(operands, HImode);
}
expand_result expand_movqi(rtx *operands) {
  return move_to_register_first(operands, QImode);
}
expand_result expand_movsf(rtx *operands) {
  return move_to_register_first(operands, SFmode);
}
expand_result expand_movdf(rtx *operands) {
  return move_to_register_first(operands, DFmode);
}

// The scratch must span two consecutive registers. If dest is the first of them, the work moves to
// the second, because store_accum_to_reg keeps the low half in w while it overwrites dest.
expand_result expand_reload_indi(rtx *operands) {
  rtx dest = operands[0], src = operands[1], scratch = operands[2];
  int wreg = reg_number(scratch);
  if (get_code(dest) == REG && reg_number(dest) == wreg)
    wreg++;
  rtx w = hard_reg(DImode, wreg);
  if (reg_p(dest, accum_regnum)) {
    if (get_code(src) == MEM) {
      // SImode loads fill s one word at a time, so no shifting is needed to separate the halves.
      // The words pass through s because hi and lo cannot be loaded from memory.
      rtx s = hard_reg(SImode, wreg);
      rtx hi_word, lo_word;
      dword_halves(src, &hi_word, &lo_word);
      emit_move_insn(s, hi_word);
      emit_move_insn(hard_reg(SImode, hi_regnum), s);
      emit_move_insn(s, lo_word);
      emit_move_insn(hard_reg(SImode, lo_regnum), s);
    } else {
      load_accum_from_reg(src, w);
    }
  } else if (reg_p(src, accum_regnum)) {
    store_accum_to_reg(dest, w);
  } else {
    move_through(dest, src, w);
  }
  return expand_result::done;
}

// Unlike the input case, the scratch is used as it stands, with no step to a second register. The
// accumulator as destination is tested first, then a source outside it, which leaves the
// accumulator as source for the last two cases.
expand_result expand_reload_outdi(rtx *operands) {
  rtx dest = operands[0], src = operands[1], w = operands[2];
  if (reg_p(dest, accum_regnum)) {
    load_accum_from_reg(src, w);
  } else if (!reg_p(src, accum_regnum)) {
    move_through(dest, src, w);
  } else if (get_code(dest) == MEM) {
    rtx s = hard_reg(SImode, reg_number(w));
    rtx hi_word, lo_word;
    dword_halves(dest, &hi_word, &lo_word);
    emit_move_insn(s, hard_reg(SImode, hi_regnum));
    emit_move_insn(hi_word, s);
    emit_move_insn(s, hard_reg(SImode, lo_regnum));
    emit_move_insn(lo_word, s);
  } else {
    store_accum_to_reg(dest, w);
  }
  return expand_result::done;
}

expand_result expand_reload_outsi(rtx *operands) {
  rtx dest = operands[0], src = operands[1], scratch = operands[2];
  if (reg_p(dest, accum_regnum)) {
    // A 32-bit value in the accumulator needs its sign in hi: the shift by 31 gives 0 for 5 and -1
    // for -5.
    emit_insn(gen_movsi(hard_reg(SImode, lo_regnum), src));
    emit_insn(gen_ashrsi3(scratch, src, gen_const_int(31)));
    emit_insn(gen_movsi(hard_reg(SImode, hi_regnum), scratch));
  } else {
    move_through(dest, src, scratch);
  }
  return expand_result::done;
}

expand_result expand_movstrsi(rtx *operands) {
  expand_block_move(operands);
  return expand_result::done;
}

expand_result expand_probe(rtx *) {
  rtx r = gen_reg_rtx(SImode);
  rtx m = gen_rtx(MEM, SImode, stack_pointer_rtx);
  // The loaded value is never used. Marking the reference volatile keeps the load from being
  // deleted, so the stack page is really touched.
  set_mem_volatile(m, true);
  emit_insn(gen_rtx(SET, VOIDmode, r, m));
  return expand_result::done;
}
