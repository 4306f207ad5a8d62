// The printing of a block-move insn: groups of loads into the scratch
// registers followed by the matching stores.

#include "target/mips-block-move.h"

#include <cstring>
#include <initializer_list>

#include "expr/expr.h"
#include "output/final-output.h"
#include "rtl/rtl.h"
#include "target/mips-move.h"
#include "target/insn-data.h"
#include "target/mips-options.h"

namespace {

// Prints a block copy as assembler text, in groups of loads followed by their stores.
// output_block_move settles which scratch registers are usable, moves constant addresses into some
// of them, then cuts the bytes into pieces, each described by an entry with its templates, offset
// and mode. A group is printed when the registers run out or no bytes remain. move_type filters
// what is printed but not how pieces are chosen, so calls of type 1 and type 2 with the same
// operands agree on registers and offsets.
struct block_entry {
  const char *load;
  // Used when the group has a single load, whose register the very next instruction stores.
  const char *load_nop;
  const char *store;
  // An unaligned store takes two instructions: final is the first and last_store the second. A
  // null final means the store is one instruction, so type 1 leaves it wholly to type 2.
  const char *last_store;
  const char *final;
  int offset;
  machine_mode mode;
};

// base + offset, the constant folded into a base of the form (plus reg n).
rtx offset_address(rtx base, int offset) {
  if (offset == 0)
    return base;
  if (get_code(base) == PLUS && get_code(xexp(base, 1)) == CONST_INT) {
    // Added with 32-bit wraparound: a constant of -4 and an offset of 4 give 0, and the bare
    // register is returned.
    uint32_t sum = static_cast<uint32_t>(intval(xexp(base, 1))) + static_cast<uint32_t>(offset);
    if (sum == 0)
      return xexp(base, 0);
    return gen_rtx(PLUS, get_mode(base), xexp(base, 0),
                   gen_const_int(static_cast<host_wide_int>(sum)));
  }
  // A register plus a symbol: the offset goes on the symbol.
  if (get_code(base) == PLUS && constant_p(xexp(base, 1)))
    return gen_rtx(PLUS, get_mode(base), xexp(base, 0),
                   plus_constant_for_output_wide(xexp(base, 1), offset));
  if (get_code(base) == CONST_INT)
    return gen_const_int(static_cast<host_wide_int>(static_cast<uint32_t>(intval(base)) +
                                                    static_cast<uint32_t>(offset)));
  // A base that carries no mode of its own takes the pointer mode.
  machine_mode m = get_mode(base) == VOIDmode ? ptr_mode : get_mode(base);
  return gen_rtx(PLUS, m, base, gen_const_int(offset));
}

rtx block_mem(machine_mode mode, rtx base, int offset) {
  return gen_rtx(MEM, mode, offset_address(base, offset));
}

} // namespace

const char *output_block_move(rtx insn, rtx *operands, int num_regs, int move_type) {
  rtx dest_reg = mem_address(operands[0]);
  rtx src_reg = mem_address(operands[1]);
  int bytes = static_cast<int>(intval(operands[2]));
  int align = static_cast<int>(intval(operands[3]));
  bool stats = (target_flags & mask_stats) != 0;
  bool big = (target_flags & mask_big_endian) != 0;
  bool gp64 = (target_flags & mask_64bit) != 0;

  // Scratch registers that the addresses use cannot be loaded.
  rtx kept[recog_operand_limit];
  int n_kept = 0;
  for (int i = 0; i < num_regs && 4 + i < recog_operand_limit; i++) {
    rtx r = operands[4 + i];
    if (reg_mentioned_p(r, operands[0]) || reg_mentioned_p(r, operands[1]))
      continue;
    kept[n_kept++] = r;
  }
  // Starts over with the usable registers packed from slot 4. If one of four is part of an
  // address, the second call gets three and keeps them all, so the recursion goes one level deep.
  if (n_kept != num_regs) {
    rtx fresh[recog_operand_limit] = {};
    for (int i = 0; i < 4; i++)
      fresh[i] = operands[i];
    for (int i = 0; i < n_kept; i++)
      fresh[4 + i] = kept[i];
    return output_block_move(insn, fresh, n_kept, move_type);
  }

  // Constant addresses go into scratch registers of their own.
  if (num_regs > 2 && (bytes > 2 * align || move_type != 0)) {
    const char *la = (target_flags & mask_long64) ? "dla\t%0,%1" : "la\t%0,%1";
    for (rtx *addr : {&src_reg, &dest_reg}) {
      if (!constant_p(*addr) || num_regs <= 0)
        continue;
      rtx xops[recog_operand_limit] = {};
      // Registers come off the top of the list, slot 7 and then 6 when there are four, which
      // leaves the lower slots for the data.
      xops[0] = operands[4 + --num_regs];
      xops[1] = *addr;
      // Type 2 picks the same register but does not load it again; it relies on the address that
      // the type 1 text put there.
      if (move_type != 2) {
        output_asm_insn(la, xops);
        if (stats)
          mips_count_memory_refs(*addr, 1);
      }
      *addr = xops[0];
    }
  }

  // group and regs have room for four pieces.
  if (num_regs > 4)
    num_regs = 4;
  if (num_regs <= 0)
    abort_with_insn(insn, "Cannot do block move, not enough scratch registers");

  block_entry group[4];
  int n = 0;
  int offset = 0;
  while (bytes > 0) {
    block_entry &e = group[n];
    int size;
    // Each step takes the widest piece that the remaining bytes and the alignment allow. Without
    // 64-bit registers, 7 bytes at alignment 4 become lw at offset 0, lh at 4 and lb at 6; at
    // alignment 1 they become lwl/lwr at 0 and lb at 4, 5 and 6.
    if (gp64 && bytes >= 8 && align >= 8) {
      e = {"ld\t%0,%1", "ld\t%0,%1%#", "sd\t%0,%1", "sd\t%0,%1", nullptr, 0, DImode};
      size = 8;
    } else if (gp64 && bytes >= 8) {
      e = big ? block_entry{"ldl\t%0,%1\n\tldr\t%0,%2",
                            "ldl\t%0,%1\n\tldr\t%0,%2%#",
                            "sdl\t%0,%1\n\tsdr\t%0,%2",
                            "sdr\t%0,%2",
                            "sdl\t%0,%1",
                            0,
                            DImode}
              : block_entry{"ldl\t%0,%2\n\tldr\t%0,%1",
                            "ldl\t%0,%2\n\tldr\t%0,%1%#",
                            "sdl\t%0,%2\n\tsdr\t%0,%1",
                            "sdr\t%0,%1",
                            "sdl\t%0,%2",
                            0,
                            DImode};
      size = 8;
    } else if (bytes >= 4 && align >= 4) {
      e = {"lw\t%0,%1", "lw\t%0,%1%#", "sw\t%0,%1", "sw\t%0,%1", nullptr, 0, SImode};
      size = 4;
    } else if (bytes >= 4) {
      // %1 is the piece's first byte and %2 its last. The left instruction takes the first byte on
      // big-endian targets and the last on little-endian ones, hence the two sets.
      e = big ? block_entry{"lwl\t%0,%1\n\tlwr\t%0,%2",
                            "lwl\t%0,%1\n\tlwr\t%0,%2%#",
                            "swl\t%0,%1\n\tswr\t%0,%2",
                            "swr\t%0,%2",
                            "swl\t%0,%1",
                            0,
                            SImode}
              : block_entry{"lwl\t%0,%2\n\tlwr\t%0,%1",
                            "lwl\t%0,%2\n\tlwr\t%0,%1%#",
                            "swl\t%0,%2\n\tswr\t%0,%1",
                            "swr\t%0,%1",
                            "swl\t%0,%2",
                            0,
                            SImode};
      size = 4;
    } else if (bytes >= 2 && align >= 2) {
      e = {"lh\t%0,%1", "lh\t%0,%1%#", "sh\t%0,%1", "sh\t%0,%1", nullptr, 0, HImode};
      size = 2;
    } else {
      e = {"lb\t%0,%1", "lb\t%0,%1%#", "sb\t%0,%1", "sb\t%0,%1", nullptr, 0, QImode};
      size = 1;
    }
    e.offset = offset;
    offset += size;
    bytes -= size;
    n++;
    if (stats && move_type != 2) {
      dslots_load_total++;
      dslots_load_filled++;
      if (constant_p(src_reg))
        mips_count_memory_refs(src_reg, 1);
      if (constant_p(dest_reg))
        mips_count_memory_refs(dest_reg, 1);
    }

    // Keeps collecting until each data register has a piece or the bytes are used up.
    if (n < num_regs && bytes > 0)
      continue;

    bool unaligned = false;
    // A line break in the load template marks a two-instruction piece, which also needs operand
    // %2.
    for (int i = 0; i < n; i++)
      if (std::strchr(group[i].load, '\n'))
        unaligned = true;
    // A lone load has no other load to follow it, so the filled slot counted above is taken back.
    if (n == 1 && stats)
      dslots_load_filled--;

    // Each entry's scratch register in the entry's mode.
    rtx regs[4];
    for (int i = 0; i < n; i++) {
      rtx r = operands[4 + i];
      if (!r)
        abort_with_insn(insn, "Cannot do block move, not enough scratch registers");
      // Same hard register, named in the mode of the piece it carries.
      if (get_mode(r) != group[i].mode)
        r = gen_rtx(REG, group[i].mode, reg_number(r));
      regs[i] = r;
    }

    if (move_type != 2) {
      for (int i = 0; i < n; i++) {
        rtx xops[recog_operand_limit] = {};
        int size = get_mode_size(group[i].mode);
        xops[0] = regs[i];
        xops[1] = block_mem(group[i].mode, src_reg, group[i].offset);
        if (unaligned)
          xops[2] = block_mem(group[i].mode, src_reg, group[i].offset + size - 1);
        output_asm_insn(n == 1 ? group[i].load_nop : group[i].load, xops);
      }
    }

    for (int i = 0; i < n; i++) {
      rtx xops[recog_operand_limit] = {};
      int size = get_mode_size(group[i].mode);
      xops[0] = regs[i];
      xops[1] = block_mem(group[i].mode, dest_reg, group[i].offset);
      if (unaligned)
        xops[2] = block_mem(group[i].mode, dest_reg, group[i].offset + size - 1);
      // True for just the last piece of the last group, the one store that types 1 and 2 divide
      // between them.
      bool very_last = bytes == 0 && i == n - 1;
      if (move_type == 0)
        output_asm_insn(group[i].store, xops);
      else if (move_type == 1) {
        if (!very_last)
          output_asm_insn(group[i].store, xops);
        else if (group[i].final)
          output_asm_insn(group[i].final, xops);
      } else if (very_last) {
        output_asm_insn(group[i].last_store, xops);
      }
    }
    // The next group reuses the same registers, while offset runs on through the block.
    n = 0;
  }
  return "";
}
