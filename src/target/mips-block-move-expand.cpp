// Block moves, the expanding half: a memcpy call, one block-move insn for a
// short constant length, or loops of them for a long one.

#include "internal-error.h"
#include "target/mips-block-move-expand.h"

#include <cstdlib>

#include "base/flags.h"
#include "expr/expr.h"
#include "insn-emit.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"

namespace {

// Expands a block copy into insns, choosing by count, alignment and options between a memcpy call,
// one block-move insn and loops. expand_block_move first copies both addresses into registers,
// because block_move_loop advances them as it runs. The small helpers pick the 32-bit or 64-bit
// form of each pointer operation.
int word_bytes() {
  return (target_flags & mask_64bit) ? 8 : 4;
}
// One loop pass moves four words: 16 bytes, or 32 with mask_64bit.
int unit_bytes() {
  return 4 * word_bytes();
}
bool long_pointers() {
  return pointer_mode() == DImode;
}

rtx block(rtx address) {
  return gen_rtx(MEM, BLKmode, address);
}

void emit_block_insn(rtx dest_reg, rtx src_reg, int bytes, int align) {
  emit_insn(gen_movstrsi_internal(block(dest_reg), block(src_reg), gen_const_int(bytes),
                                  gen_const_int(align)));
}

rtx gen_add_pointer(rtx dest, rtx a, rtx b) {
  return long_pointers() ? gen_adddi3(dest, a, b) : gen_addsi3(dest, a, b);
}

void emit_compare_pointers(rtx a, rtx b) {
  emit_insn(long_pointers() ? gen_cmpdi(a, b) : gen_cmpsi(a, b));
}

} // namespace

void block_move_call(rtx dest_reg, rtx src_reg, rtx bytes_rtx) {
  machine_mode p = pointer_mode();
  // A constant count has VOIDmode and needs no conversion. Others are widened or narrowed as
  // unsigned values.
  if (get_mode(bytes_rtx) != VOIDmode && get_mode(bytes_rtx) != p)
    bytes_rtx = convert_to_mode(p, bytes_rtx, 1);
  emit_library_call(gen_rtx(SYMBOL_REF, p, "memcpy"), 0, VOIDmode, 3, dest_reg, static_cast<int>(p),
                    src_reg, static_cast<int>(p), bytes_rtx, static_cast<int>(p));
}

// With 16-byte units, 70 bytes give a leftover of 6 and an end address of src + 64: four passes,
// then one insn for the last 6 bytes. Both registers are changed and end just past the last full
// unit.
void block_move_loop(rtx dest_reg, rtx src_reg, int bytes, int align) {
  int unit = unit_bytes();
  if (bytes < 2 * unit)
    internal_error("block_move_loop: unexpected bytes < 2 * unit");
  int leftover = bytes % unit;
  bytes -= leftover;

  rtx final_src = gen_reg_rtx(pointer_mode());
  // An add immediate holds a signed 16-bit value, so a larger count is first loaded into the
  // register.
  if (bytes > 32767) {
    emit_move_insn(final_src, gen_const_int(bytes));
    emit_insn(gen_add_pointer(final_src, final_src, src_reg));
  } else {
    emit_insn(gen_add_pointer(final_src, src_reg, gen_const_int(bytes)));
  }

  rtx label = gen_label_rtx();
  emit_label(label);
  emit_block_insn(dest_reg, src_reg, unit, align);
  emit_insn(gen_add_pointer(src_reg, src_reg, gen_const_int(unit)));
  emit_insn(gen_add_pointer(dest_reg, dest_reg, gen_const_int(unit)));
  // The test is for equality, which works because the distance is an exact multiple of unit.
  emit_compare_pointers(src_reg, final_src);
  emit_jump_insn(gen_bne(label));

  if (leftover)
    emit_block_insn(dest_reg, src_reg, leftover, align);
}

void expand_block_move(rtx *operands) {
  bool constant = get_code(operands[2]) == CONST_INT;
  host_wide_int bytes = constant ? intval(operands[2]) : 0;
  if (constant && bytes <= 0)
    return;
  int w = word_bytes();
  int unit = unit_bytes();
  host_wide_int align = intval(operands[3]);
  if (align > w)
    align = w;
  rtx dest_reg = copy_addr_to_reg(xexp(operands[0], 0));
  rtx src_reg = copy_addr_to_reg(xexp(operands[1], 0));

  if (target_flags & mask_memcpy) {
    block_move_call(dest_reg, src_reg, operands[2]);
  } else if (constant && bytes <= 2 * unit) {
    emit_insn(gen_movstrsi_internal(block(dest_reg), block(src_reg), operands[2], operands[3]));
  } else if (constant && align >= w && optimize) {
    block_move_loop(dest_reg, src_reg, bytes, align);
  } else if (constant && optimize) {
    // Which loop runs is decided by the low bits of the two addresses.
    int leftover = bytes % unit;
    // A low bit set in either address survives the OR. With 4-byte words, 0x1004 | 0x2002 is
    // 0x3006, and its low bits give 2, so the byte-aligned loop runs.
    rtx t = gen_reg_rtx(pointer_mode());
    rtx aligned = gen_label_rtx();
    rtx join = gen_label_rtx();
    rtx low_bits = gen_const_int(w - 1);
    if (long_pointers()) {
      emit_insn(gen_iordi3(t, dest_reg, src_reg));
      emit_insn(gen_anddi3(t, t, low_bits));
    } else {
      emit_insn(gen_iorsi3(t, dest_reg, src_reg));
      emit_insn(gen_andsi3(t, t, low_bits));
    }
    emit_compare_pointers(t, const0_rtx);
    emit_jump_insn(gen_beq(aligned));
    // More than two units remain at this point, so rounding down still leaves the two units that
    // block_move_loop demands.
    block_move_loop(dest_reg, src_reg, bytes - leftover, 1);
    emit_jump_insn(gen_jump(join));
    emit_barrier();
    emit_label(aligned);
    block_move_loop(dest_reg, src_reg, bytes - leftover, w);
    emit_label(join);
    // Both loops leave the registers at the same place, so one tail after the join serves either
    // path.
    if (leftover)
      emit_block_insn(dest_reg, src_reg, leftover, align);
  } else {
    // Reached when the count is not constant, or for a longer constant count when not optimizing.
    block_move_call(dest_reg, src_reg, operands[2]);
  }
}
