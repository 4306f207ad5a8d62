// The bodies of the split rules of mips.md: each emits the insns that
// replace the matched pattern, from the operands the split match left; the
// generated gen_split_N runs the body in a sequence of its own.

#include "insn-recog.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"

namespace {

// Word w of a double-word register, as an SImode subreg.
rtx word(rtx x, int w) {
  return gen_rtx(SUBREG, SImode, x, w);
}

void set(rtx dest, rtx src) {
  emit_insn(gen_rtx(SET, VOIDmode, dest, src));
}

rtx op2(rtx_code code, machine_mode mode, rtx a, rtx b) {
  return gen_rtx(code, mode, a, b);
}

// Double-word addition and subtraction; lo and hi are the word numbers of
// the lower and upper halves.  The carry is computed from the new low word.
void add_registers(rtx *op, int lo, int hi) {
  set(word(op[0], lo), op2(PLUS, SImode, word(op[1], lo), word(op[2], lo)));
  set(op[3], op2(LTU, SImode, word(op[0], lo), word(op[2], lo)));
  set(word(op[0], hi), op2(PLUS, SImode, word(op[1], hi), word(op[2], hi)));
  set(word(op[0], hi), op2(PLUS, SImode, word(op[0], hi), op[3]));
}

void add_constant(rtx *op, int lo, int hi) {
  set(word(op[0], lo), op2(PLUS, SImode, word(op[1], lo), op[2]));
  set(op[3], op2(LTU, SImode, word(op[0], lo), op[2]));
  set(word(op[0], hi), op2(PLUS, SImode, word(op[1], hi), op[3]));
}

// The borrow comes first, from the two source low words.
void sub_registers(rtx *op, int lo, int hi) {
  set(op[3], op2(LTU, SImode, word(op[1], lo), word(op[2], lo)));
  set(word(op[0], lo), op2(MINUS, SImode, word(op[1], lo), word(op[2], lo)));
  set(word(op[0], hi), op2(MINUS, SImode, word(op[1], hi), word(op[2], hi)));
  set(word(op[0], hi), op2(MINUS, SImode, word(op[0], hi), op[3]));
}

void sub_constant(rtx *op, int lo, int hi) {
  set(op[3], op2(LTU, SImode, word(op[1], lo), op[2]));
  set(word(op[0], lo), op2(MINUS, SImode, word(op[1], lo), op[2]));
  set(word(op[0], hi), op2(MINUS, SImode, word(op[1], hi), op[3]));
}

// The shift count: operand 2 becomes the count within a word; for counts
// below 32 operand 4 becomes the complementary count.
host_wide_int shift_count(rtx *op, bool complement) {
  host_wide_int n = intval(op[2]);
  op[2] = gen_const_int(n & 31);
  if (complement)
    op[4] = gen_const_int(static_cast<host_wide_int>((0u - static_cast<uint32_t>(n)) & 31u));
  return n;
}

void shift_left_ge_32(rtx *op, int lo, int hi) {
  shift_count(op, false);
  set(word(op[0], hi), op2(ASHIFT, SImode, word(op[1], lo), op[2]));
  set(word(op[0], lo), const0_rtx);
}

void shift_left_lt_32(rtx *op, int lo, int hi) {
  shift_count(op, true);
  set(word(op[0], hi), op2(ASHIFT, SImode, word(op[1], hi), op[2]));
  set(op[3], op2(LSHIFTRT, SImode, word(op[1], lo), op[4]));
  set(word(op[0], hi), op2(IOR, SImode, word(op[0], hi), op[3]));
  set(word(op[0], lo), op2(ASHIFT, SImode, word(op[1], lo), op[2]));
}

void shift_right_ge_32(rtx *op, int lo, int hi, rtx_code code) {
  shift_count(op, false);
  set(word(op[0], lo), op2(code, SImode, word(op[1], hi), op[2]));
  if (code == ASHIFTRT)
    set(word(op[0], hi), op2(ASHIFTRT, SImode, word(op[1], hi), gen_const_int(31)));
  else
    set(word(op[0], hi), const0_rtx);
}

void shift_right_lt_32(rtx *op, int lo, int hi, rtx_code code) {
  shift_count(op, true);
  set(word(op[0], lo), op2(LSHIFTRT, SImode, word(op[1], lo), op[2]));
  set(op[3], op2(ASHIFT, SImode, word(op[1], hi), op[4]));
  set(word(op[0], lo), op2(IOR, SImode, word(op[0], lo), op[3]));
  set(word(op[0], hi), op2(code, SImode, word(op[1], hi), op[2]));
}

// A double-word logical operation, word 0 then word 1.
void logical(rtx *op, rtx_code code) {
  for (int w = 0; w < 2; w++)
    set(word(op[0], w), op2(code, SImode, word(op[1], w), word(op[2], w)));
}

void move_words(rtx *op) {
  for (int w = 0; w < 2; w++)
    set(word(op[0], w), word(op[1], w));
}

// Set on condition in two instructions: op0 := a C1 b; op0 := op0 C2 k.
void set_on_condition(rtx *op, machine_mode mode, rtx_code first, rtx a, rtx b, rtx_code second,
                      rtx k) {
  set(op[0], op2(first, mode, a, b));
  set(copy_rtx(op[0]), op2(second, mode, copy_rtx(op[0]), k));
}

void seq(rtx *op, machine_mode m) {
  set_on_condition(op, m, XOR, op[1], op[2], LTU, const1_rtx);
}
void sne(rtx *op, machine_mode m) {
  set_on_condition(op, m, XOR, op[1], op[2], GTU, const0_rtx);
}
void sge(rtx *op, machine_mode m) {
  set_on_condition(op, m, LT, op[1], op[2], XOR, const1_rtx);
}
void sle_reg(rtx *op, machine_mode m) {
  set_on_condition(op, m, LT, op[2], op[1], XOR, const1_rtx);
}
void sgeu(rtx *op, machine_mode m) {
  set_on_condition(op, m, LTU, op[1], op[2], XOR, const1_rtx);
}
void sleu_reg(rtx *op, machine_mode m) {
  set_on_condition(op, m, LTU, op[2], op[1], XOR, const1_rtx);
}

// One part of the split block move: the whole move with its part number.
rtx block_move_part(rtx *op, int part) {
  rtx body = gen_rtx(SET, VOIDmode, gen_rtx(MEM, BLKmode, op[0]), gen_rtx(MEM, BLKmode, op[1]));
  rtvec v = gen_rtvec(8, body, gen_rtx(CLOBBER, VOIDmode, op[4]), gen_rtx(CLOBBER, VOIDmode, op[5]),
                      gen_rtx(CLOBBER, VOIDmode, op[6]), gen_rtx(CLOBBER, VOIDmode, op[7]),
                      gen_rtx(USE, VOIDmode, op[2]), gen_rtx(USE, VOIDmode, op[3]),
                      gen_rtx(USE, VOIDmode, gen_const_int(part)));
  return gen_rtx(PARALLEL, VOIDmode, v);
}

} // namespace

void split_add_regs_le(rtx *op) {
  add_registers(op, 0, 1);
}
void split_add_regs_be(rtx *op) {
  add_registers(op, 1, 0);
}
void split_add_const_le(rtx *op) {
  add_constant(op, 0, 1);
}
void split_add_const_be(rtx *op) {
  add_constant(op, 1, 0);
}
void split_sub_regs_le(rtx *op) {
  sub_registers(op, 0, 1);
}
void split_sub_regs_be(rtx *op) {
  sub_registers(op, 1, 0);
}
void split_sub_const_le(rtx *op) {
  sub_constant(op, 0, 1);
}
void split_sub_const_be(rtx *op) {
  sub_constant(op, 1, 0);
}

void split_not_words(rtx *op) {
  for (int w = 0; w < 2; w++)
    set(word(op[0], w), gen_rtx(NOT, SImode, word(op[1], w)));
}
void split_nor_words(rtx *op) {
  for (int w = 0; w < 2; w++)
    set(word(op[0], w), gen_rtx(NOT, SImode, op2(IOR, SImode, word(op[1], w), word(op[2], w))));
}
void split_and_words(rtx *op) {
  logical(op, AND);
}
void split_ior_words(rtx *op) {
  logical(op, IOR);
}
void split_xor_words(rtx *op) {
  logical(op, XOR);
}
void split_move_words(rtx *op) {
  move_words(op);
}

// A 32-bit constant in two steps: the upper half keeps the sign.  The
// destination may be a word of a double-word register: each use gets its
// own copy of the subreg.
void split_const_high_low(rtx *op) {
  uint32_t v = static_cast<uint32_t>(intval(op[1]));
  op[2] = gen_const_int(static_cast<host_wide_int>(v & 0xffff0000u));
  op[3] = gen_const_int(static_cast<host_wide_int>(v & 0xffffu));
  set(op[0], op[2]);
  set(copy_rtx(op[0]), op2(IOR, SImode, copy_rtx(op[0]), op[3]));
}

void split_block_move_parts(rtx *op) {
  emit(block_move_part(op, 1));
  emit(block_move_part(op, 2));
}

void split_shl_ge_32_le(rtx *op) {
  shift_left_ge_32(op, 0, 1);
}
void split_shl_ge_32_be(rtx *op) {
  shift_left_ge_32(op, 1, 0);
}
void split_shl_lt_32_le(rtx *op) {
  shift_left_lt_32(op, 0, 1);
}
void split_shl_lt_32_be(rtx *op) {
  shift_left_lt_32(op, 1, 0);
}
void split_sar_ge_32_le(rtx *op) {
  shift_right_ge_32(op, 0, 1, ASHIFTRT);
}
void split_sar_ge_32_be(rtx *op) {
  shift_right_ge_32(op, 1, 0, ASHIFTRT);
}
void split_sar_lt_32_le(rtx *op) {
  shift_right_lt_32(op, 0, 1, ASHIFTRT);
}
void split_sar_lt_32_be(rtx *op) {
  shift_right_lt_32(op, 1, 0, ASHIFTRT);
}
void split_shr_ge_32_le(rtx *op) {
  shift_right_ge_32(op, 0, 1, LSHIFTRT);
}
void split_shr_ge_32_be(rtx *op) {
  shift_right_ge_32(op, 1, 0, LSHIFTRT);
}
void split_shr_lt_32_le(rtx *op) {
  shift_right_lt_32(op, 0, 1, LSHIFTRT);
}
void split_shr_lt_32_be(rtx *op) {
  shift_right_lt_32(op, 1, 0, LSHIFTRT);
}

void split_seq_si(rtx *op) {
  seq(op, SImode);
}
void split_seq_di(rtx *op) {
  seq(op, DImode);
}
void split_sne_si(rtx *op) {
  sne(op, SImode);
}
void split_sne_di(rtx *op) {
  sne(op, DImode);
}
void split_sge_si(rtx *op) {
  sge(op, SImode);
}
void split_sge_di(rtx *op) {
  sge(op, DImode);
}
void split_sle_reg_si(rtx *op) {
  sle_reg(op, SImode);
}
void split_sle_reg_di(rtx *op) {
  sle_reg(op, DImode);
}
void split_sgeu_si(rtx *op) {
  sgeu(op, SImode);
}
void split_sgeu_di(rtx *op) {
  sgeu(op, DImode);
}
void split_sleu_reg_si(rtx *op) {
  sleu_reg(op, SImode);
}
void split_sleu_reg_di(rtx *op) {
  sleu_reg(op, DImode);
}
