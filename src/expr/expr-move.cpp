// Moves: single moves of every mode (complex and multiword values part by
// part when there is no move pattern), block copies and clearing of
// memory, runs of argument registers, call-usage lists, and the storing of
// call arguments into the outgoing-argument area.

#include <cstdlib>

#include "base/flags.h"
#include "expr/expr.h"
#include "expr/optabs-internal.h"
#include "internal-error.h"
#include "output/varasm.h"
#include "regalloc/regclass.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "target/recog.h"
#include "target/target-facts.h"
#include "tree/stor-layout.h"
#include "tree/tree.h"

namespace {

// Block copies of constant length are open-coded when they take fewer
// moves than this.
constexpr int piece_move_limit = 2;

// The widest alignment, in bytes, that matters for moves.
constexpr int biggest_alignment = 8;

// A constant the move patterns accept as a source.
bool legitimate_constant_here_p(rtx x) {
  // Only floating constants can be refused here, and then only in a mode where the target has no
  // immediate form for them. Callers put a refused constant into the constant pool and use the
  // memory copy as the source.
  return get_code(x) != CONST_DOUBLE || target_const_double_ok(x, get_mode(x));
}

bool auto_increment_p(rtx addr) {
  rtx_code c = get_code(addr);
  return c == PRE_INC || c == PRE_DEC || c == POST_INC || c == POST_DEC;
}

// The state of one move_by_pieces.
struct move_by_pieces_record {
  rtx to;
  rtx to_addr;
  bool autinc_to;
  int explicit_inc_to;
  bool to_struct;
  rtx from;
  rtx from_addr;
  bool autinc_from;
  int explicit_inc_from;
  bool from_struct;
  int len;
  int offset;
  bool reverse;
};

// The effective alignment of a move by pieces.
int piece_alignment(int align) {
  // An alignment beyond a word gains nothing, since no piece is wider than a word. With 4-byte
  // words, 16 becomes 4, while 2 stays 2 and so rules out 4-byte pieces.
  if (align > units_per_word() || align >= biggest_alignment)
    return units_per_word();
  return align;
}

// The widest integer mode narrower than max_size bytes, or VOIDmode.
machine_mode widest_piece_mode(int max_size) {
  // The comparison is strict, so a caller starts with the word size plus one and then passes the
  // size it has just used. With 4-byte words the limits 5, 4 and 2 give pieces of 4, 2 and 1
  // bytes, and the limit 1 ends the loop.
  machine_mode mode = VOIDmode;
  for (machine_mode tmode = class_narrowest_mode[int_class]; tmode != VOIDmode;
       tmode = mode_wider_mode[tmode])
    if (mode_size[tmode] < max_size)
      mode = tmode;
  return mode;
}

// Emits as many moves of one mode as still fit in data->len and leaves the rest for the next
// narrower mode. Offset and length live in the record, so each call goes on where the previous one
// stopped.
void move_by_pieces_1(const insn_gen_fn &genfun, machine_mode mode, move_by_pieces_record *data) {
  int size = mode_size[mode];
  while (data->len >= size) {
    // Going backwards, the offset is lowered before the move, because it marks the end of what is
    // still to be copied. For 7 bytes the offsets used are 3 for a 4-byte piece, 1 for a 2-byte
    // piece and 0 for the last byte.
    if (data->reverse)
      data->offset -= size;
    // An auto-increment address steps by itself, so it is used unchanged for each piece; adding
    // the offset as well would count the step twice. Other addresses get the running offset.
    rtx to1 = data->autinc_to
                  ? gen_rtx(MEM, mode, data->to_addr)
                  : change_address(data->to, mode, plus_constant_wide(data->to_addr, data->offset));
    set_mem_in_aggregate(to1, data->to_struct);
    rtx from1 =
        data->autinc_from
            ? gen_rtx(MEM, mode, data->from_addr)
            : change_address(data->from, mode, plus_constant_wide(data->from_addr, data->offset));
    set_mem_in_aggregate(from1, data->from_struct);
    emit_insn(genfun(to1, from1));
    if (!data->reverse)
      data->offset += size;
    data->len -= size;
  }
}

// The direction in which an argument is padded in its slot.
enum class pad_direction { upward = 1, downward = 2 };

pad_direction argument_padding(machine_mode mode, tree type) {
  return function_arg_pads_downward(mode, type) ? pad_direction::downward : pad_direction::upward;
}

// The size operand of "memcpy" and "memset": in sizetype's mode.
rtx size_for_library(rtx size) {
  // The library function reads its length in sizetype, so a size computed in another mode has to
  // be widened or narrowed before it is passed.
  return convert_to_mode(as_type(sizetype)->mode, size, type_unsigned(sizetype));
}

} // namespace

using namespace optabs_detail;

// ---- Single moves ------------------------------------------------------------------

rtx emit_move_insn(rtx x, rtx y) {
  // The mode is that of the destination. The source may have VOIDmode instead, since integer
  // constants carry no mode of their own.
  machine_mode mode = get_mode(x);
  x = protect_from_queue(x, 1);
  y = protect_from_queue(y, 0);
  if (mode == BLKmode || (get_mode(y) != mode && get_mode(y) != VOIDmode))
    internal_error("emit_move_insn: operand in BLKmode or the wrong mode");

  // This must come before the address checks below, because the constant turns into a memory
  // reference whose own address may still need to be made valid.
  if (constant_p(y) && !legitimate_constant_here_p(y))
    y = force_const_mem(mode, y);

  // A push destination is exempt from the validity test: its address changes the stack pointer and
  // must stay in that form. With flag_force_addr, constant addresses are rebuilt even when they
  // are valid.
  if (get_code(x) == MEM &&
      ((!memory_address_p(get_mode(x), mem_address(x)) && !push_operand(x, get_mode(x))) ||
       (flag_force_addr && constant_address_p(mem_address(x)))))
    x = change_address(x, get_mode(x), mem_address(x));
  if (get_code(y) == MEM && (!memory_address_p(get_mode(y), mem_address(y)) ||
                             (flag_force_addr && constant_address_p(mem_address(y)))))
    y = change_address(y, get_mode(y), mem_address(y));

  return emit_move_insn_1(x, y);
}

// Expects operands that emit_move_insn has already made valid. It tries a move pattern for the
// whole mode, then two moves for the halves of a complex value, then one move per word, and it
// returns the last insn emitted.
rtx emit_move_insn_1(rtx x, rtx y) {
  machine_mode mode = get_mode(x);
  machine_mode_class mclass = mode_class[mode];

  if (has_pattern(mov_optab, mode))
    return emit_insn(insn_gen_function[mov_optab->per_mode[mode].insn_code](x, y));

  if (mclass == complex_int_class || mclass == complex_float_class) {
    // The unit size is that of one part, so a complex value made of two 4-byte floats looks for a
    // 32-bit float mode. Without a move pattern for that mode, control falls through to the
    // word-by-word copy.
    machine_mode submode =
        mode_for_size(static_cast<unsigned>(get_mode_unit_size(mode) * 8),
                      mclass == complex_float_class ? float_class : int_class, 0);
    if (submode != BLKmode && has_pattern(mov_optab, submode)) {
      const insn_gen_fn &gen = insn_gen_function[mov_optab->per_mode[submode].insn_code];
      if (push_operand(x, mode)) {
        // The imaginary part is pushed first so that the real part ends up
        // at the lower address.
        emit_insn(gen(gen_rtx(MEM, submode, mem_address(x)), gen_imagpart(submode, y)));
        emit_insn(gen(gen_rtx(MEM, submode, mem_address(x)), gen_realpart(submode, y)));
      } else {
        emit_insn(gen(gen_realpart(submode, x), gen_realpart(submode, y)));
        emit_insn(gen(gen_imagpart(submode, x), gen_imagpart(submode, y)));
      }
      return get_last_insn();
    }
  }

  int upw = units_per_word();
  if (mode_size[mode] > upw) {
    rtx last = nullptr;
    // The clobber tells that the whole destination is set; it would kill
    // the source when the move reads the destination itself.
    if (!reg_overlap_mentioned_p(x, y))
      emit_insn(gen_rtx(CLOBBER, VOIDmode, x));
    // The count is rounded up, so a 6-byte mode with 4-byte words takes two moves. Each word goes
    // back through emit_move_insn, which checks its address and constants afresh.
    for (int i = 0; i < (mode_size[mode] + upw - 1) / upw; i++) {
      rtx xpart = operand_subword(x, i, 1, mode);
      rtx ypart = operand_subword(y, i, 1, mode);
      // A constant that cannot be split into words goes to memory. Since y itself is replaced, the
      // later rounds read their words from that same memory copy.
      if (!ypart && constant_p(y)) {
        y = force_const_mem(mode, y);
        ypart = operand_subword(y, i, 1, mode);
      } else if (!ypart) {
        ypart = operand_subword_force(y, i, mode);
      }
      if (!xpart || !ypart)
        internal_error("emit_move_insn_1: xpart is null or ypart is null");
      last = emit_move_insn(xpart, ypart);
    }
    return last;
  }
  // Reached only for a mode no wider than a word that has no usable move pattern, so there is
  // nothing smaller to split it into.
  internal_error("emit_move_insn_1: no move for the mode");
}

// ---- Block moves -------------------------------------------------------------------

int move_by_pieces_ninsns(unsigned int len, int align) {
  // Makes the same choice of modes as move_by_pieces, without emitting anything, and the two must
  // stay in step. With 4-byte words, alignment 4 and all integer moves present, 7 bytes count as 1
  // + 1 + 1 = 3 moves; a length of 0 counts as none.
  int n = 0;
  align = piece_alignment(align);
  int max_size = units_per_word() + 1;
  while (max_size > 1) {
    machine_mode mode = widest_piece_mode(max_size);
    if (mode == VOIDmode)
      break;
    int size = mode_size[mode];
    if (has_pattern(mov_optab, mode) &&
        align >= (size < biggest_alignment ? size : biggest_alignment)) {
      n += static_cast<int>(len / static_cast<unsigned>(size));
      len %= static_cast<unsigned>(size);
    }
    max_size = size;
  }
  // Bytes are left over only when no permitted mode divides the remainder, for instance when there
  // is no single-byte move.
  if (len)
    internal_error("move_by_pieces_ninsns: unexpected len");
  return n;
}

void move_by_pieces(rtx to, rtx from, int len, int align) {
  move_by_pieces_record data;
  data.to = to;
  data.from = from;
  data.to_addr = mem_address(to);
  data.from_addr = mem_address(from);
  data.autinc_to = auto_increment_p(data.to_addr);
  data.autinc_from = auto_increment_p(data.from_addr);
  data.explicit_inc_to = data.explicit_inc_from = 0;
  // A decrementing address on the destination fixes the direction for both operands: the copy then
  // starts at the end of the block, with the offset equal to the length.
  data.reverse = get_code(data.to_addr) == PRE_DEC || get_code(data.to_addr) == POST_DEC;
  data.offset = data.reverse ? len : 0;
  data.len = len;
  data.to_struct = mem_in_aggregate(to);
  data.from_struct = mem_in_aggregate(from);

  // Long copies use registers for constant addresses, to keep the
  // displacements short.
  if (!(data.autinc_from && data.autinc_to) &&
      move_by_pieces_ninsns(static_cast<unsigned>(len), align) > 2) {
    if (!data.autinc_from && constant_p(data.from_addr))
      data.from_addr = copy_addr_to_reg(data.from_addr);
    if (!data.autinc_to && constant_p(data.to_addr))
      data.to_addr = copy_addr_to_reg(data.to_addr);
  }

  align = piece_alignment(align);
  // From here on the modes go from widest to narrowest. A mode is skipped when it has no move
  // pattern or when the operands are less aligned than its size.
  int max_size = units_per_word() + 1;
  while (max_size > 1) {
    machine_mode mode = widest_piece_mode(max_size);
    if (mode == VOIDmode)
      break;
    int size = mode_size[mode];
    if (has_pattern(mov_optab, mode) &&
        align >= (size < biggest_alignment ? size : biggest_alignment))
      move_by_pieces_1(insn_gen_function[mov_optab->per_mode[mode].insn_code], mode, &data);
    max_size = size;
  }
  if (data.len > 0)
    internal_error("move_by_pieces: unexpected data.len > 0");
}

// Tries three ways in turn: open-coded moves for a short constant length, a block-move pattern of
// the target, and a call to memcpy. Both operands must be BLKmode memory, size counts bytes and
// align is in bytes.
void emit_block_move(rtx x, rtx y, rtx size, int align) {
  if (get_mode(x) != BLKmode || get_mode(y) != BLKmode)
    internal_error("emit_block_move: operand is not BLKmode");
  x = protect_from_queue(x, 1);
  y = protect_from_queue(y, 0);
  size = size ? protect_from_queue(size, 0) : nullptr;
  if (get_code(x) != MEM || get_code(y) != MEM || !size)
    internal_error("emit_block_move: operand not in memory or no size");

  if (get_code(size) == CONST_INT &&
      move_by_pieces_ninsns(static_cast<uint32_t>(intval(size)), align) < piece_move_limit) {
    move_by_pieces(x, y, intval(size), align);
    return;
  }

  rtx opalign = gen_const_int(align);
  // The narrowest count mode is tried first. A constant size of 200 fits an 8-bit count, 300 needs
  // a wider one, and a size unknown here is accepted only in modes at least as wide as a word.
  for (machine_mode mode = class_narrowest_mode[int_class]; mode != VOIDmode;
       mode = mode_wider_mode[mode]) {
    int code = movstr_optab[mode];
    if (code == CODE_FOR_nothing)
      continue;
    bool fits = (get_code(size) == CONST_INT &&
                 static_cast<uint32_t>(intval(size)) <= get_mode_mask(mode)) ||
                get_mode_bitsize(mode) >= bits_per_word();
    if (fits && operand_accepts(code, 0, x, BLKmode) && operand_accepts(code, 1, y, BLKmode) &&
        operand_accepts(code, 3, opalign, VOIDmode)) {
      // Converting the size may emit insns before the pattern is known to succeed. The last insn
      // is remembered so that they can be deleted if the generator returns nothing and a wider
      // mode is tried.
      rtx last = get_last_insn();
      rtx op2 = convert_to_mode(mode, size, 1);
      if (!operand_accepts(code, 2, op2, mode))
        op2 = copy_to_mode_reg(mode, op2);
      rtx pat = insn_gen_function[code](x, y, op2, opalign);
      if (pat) {
        emit_insn(pat);
        return;
      }
      delete_insns_since(last);
    }
  }

  emit_library_call(memcpy_libfunc, 0, VOIDmode, 3, mem_address(x), pointer_mode(), mem_address(y),
                    pointer_mode(), size_for_library(size), as_type(sizetype)->mode);
}

// The size matters only for BLKmode objects. An object with a mode of its own is cleared by one
// move of zero, which covers exactly that mode.
void clear_storage(rtx object, rtx size) {
  if (get_mode(object) == BLKmode)
    emit_library_call(memset_libfunc, 0, VOIDmode, 3, mem_address(object), pointer_mode(),
                      const0_rtx, pointer_mode(), size_for_library(size), as_type(sizetype)->mode);
  else
    emit_move_insn(object, const0_rtx);
}

// ---- Argument registers and call usage ---------------------------------------------

void move_block_to_reg(int regno, rtx x, int nregs, machine_mode mode) {
  if (nregs == 0)
    return;
  // Done once before the loop, so that all the words are taken from one pool copy.
  if (constant_p(x) && !legitimate_constant_here_p(x))
    x = validize_mem(force_const_mem(mode, x));
  for (int i = 0; i < nregs; i++)
    emit_move_insn(gen_rtx(REG, word_mode, regno + i), operand_subword_force(x, i, mode));
}

void move_block_from_reg(int regno, rtx x, int nregs, int size) {
  int upw = units_per_word();
  // On a big-endian target a short value in the low end of the register would be stored at the
  // wrong end of the word. It is shifted up first: 3 bytes in a 4-byte word move by (4 - 3) * 8 =
  // 8 bits, and then the whole word is stored.
  if (size < upw && bytes_big_endian()) {
    rtx tem = operand_subword(x, 0, 1, BLKmode);
    if (!tem)
      internal_error("move_block_from_reg: tem is null");
    rtx shift =
        expand_shift(alshift_expr, word_mode, gen_rtx(REG, word_mode, regno),
                     build_int_2_wide(static_cast<uint32_t>((upw - size) * 8), 0), nullptr, 0);
    emit_move_insn(tem, shift);
    return;
  }
  for (int i = 0; i < nregs; i++) {
    rtx tem = operand_subword(x, i, 1, BLKmode);
    if (!tem)
      internal_error("move_block_from_reg: tem is null");
    emit_move_insn(tem, gen_rtx(REG, word_mode, regno + i));
  }
}

// Puts a USE of the register at the head of the list, so that the call is known to read it.
// Without that, the move that loads the register could look dead.
void use_reg(rtx *call_fusage, rtx reg) {
  if (get_code(reg) != REG || reg_number(reg) >= hard_register_count)
    internal_error("use_reg: not a hard register");
  *call_fusage = gen_rtx(EXPR_LIST, VOIDmode, gen_rtx(USE, VOIDmode, reg), *call_fusage);
}

void use_regs(rtx *call_fusage, int regno, int nregs) {
  if (regno + nregs > hard_register_count)
    internal_error("use_regs: unexpected regno + nregs > hard_register_count");
  // Each register is named in its raw mode, so that the USE covers its whole width.
  for (int i = 0; i < nregs; i++)
    use_reg(call_fusage, gen_rtx(REG, reg_raw_mode[regno + i], regno + i));
}

// ---- Stack blocks and arguments ----------------------------------------------------

rtx push_block(rtx size, int extra, int below) {
  machine_mode pmode = pointer_mode();
  size = convert_modes(pmode, ptr_mode, size, 1);
  if (constant_p(size)) {
    anti_adjust_stack(plus_constant_wide(size, extra));
  } else if (get_code(size) == REG && extra == 0) {
    anti_adjust_stack(size);
  } else {
    // The size is copied to a register of its own, because the addition below writes its result
    // back into that register and must not change the caller's.
    rtx temp = copy_to_mode_reg(pmode, size);
    if (extra != 0)
      temp = expand_binop(pmode, add_optab, temp, gen_const_int(extra), temp, 0,
                          method_widen_or_libcall);
    anti_adjust_stack(temp);
  }
  rtx temp = virtual_outgoing_args_rtx;
  if (extra != 0 && below)
    temp = plus_constant_wide(temp, extra);
  return memory_address(QImode, temp);
}

rtx gen_push_operand() {
  return gen_rtx(PRE_DEC, pointer_mode(), stack_pointer_rtx);
}

// Places one argument: the first partial words go into registers starting at reg, the rest into
// memory. With args_addr the memory is a slot in a block already set aside, at offset args_so_far;
// without it, stack space is made here. The padding extra is added only in that second case.
void emit_push_insn(rtx x, machine_mode mode, tree type, rtx size, int align, int partial, rtx reg,
                    int extra, rtx args_addr, rtx args_so_far) {
  int upw = units_per_word();
  machine_mode pmode = pointer_mode();
  pad_direction where_pad = argument_padding(mode, type);
  x = protect_from_queue(x, 0);
  rtx xinner = x;

  if (mode == BLKmode) {
    if (!size)
      internal_error("emit_push_insn: size is null");
    // The bytes that travel in registers are left out of the memory copy, so the source address
    // moves up and the size goes down by the same amount. Two words of 4 bytes turn a 20-byte
    // block into a copy of 12 bytes from offset 8.
    int used = partial * upw;
    if (partial != 0) {
      xinner = change_address(xinner, BLKmode, plus_constant_wide(mem_address(xinner), used));
      if (get_code(size) == CONST_INT)
        size = gen_const_int(intval(size) - used);
      else
        size = expand_binop(get_mode(size), sub_optab, size, gen_const_int(used), nullptr, 0,
                            method_widen_or_libcall);
    }
    rtx temp;
    if (!args_addr) {
      // push_block has already made room for the padding, so extra is cleared; otherwise the
      // adjustment at the end would add it a second time.
      temp = push_block(size, extra, where_pad == pad_direction::downward);
      extra = 0;
    } else if (get_code(args_so_far) == CONST_INT) {
      temp = memory_address(BLKmode, plus_constant_wide(args_addr, used + intval(args_so_far)));
    } else {
      temp = memory_address(BLKmode,
                            plus_constant_wide(gen_rtx(PLUS, pmode, args_addr, args_so_far), used));
    }
    if (get_code(size) == CONST_INT &&
        move_by_pieces_ninsns(static_cast<uint32_t>(intval(size)), align) < piece_move_limit) {
      move_by_pieces(gen_rtx(MEM, BLKmode, temp), xinner, intval(size), align);
    } else {
      rtx pat = insn_gen_function[CODE_FOR_movstrsi](gen_rtx(MEM, BLKmode, temp), xinner, size,
                                                     gen_const_int(align));
      if (pat) {
        emit_insn(pat);
      } else {
        // Keeps the pop of memcpy's own arguments from being deferred, since a late pop would
        // upset the stack while the outer call's arguments are still being laid out.
        inhibit_defer_pop += 1;
        emit_library_call(memcpy_libfunc, 0, VOIDmode, 3, temp, pmode, mem_address(xinner), pmode,
                          size_for_library(size), as_type(sizetype)->mode);
        inhibit_defer_pop -= 1;
      }
    }
  } else if (partial > 0) {
    int count = mode_size[mode] / upw;
    if (extra && !args_addr && where_pad == pad_direction::upward)
      anti_adjust_stack(gen_const_int(extra));
    if (constant_p(x) && !legitimate_constant_here_p(x))
      x = validize_mem(force_const_mem(mode, x));
    // A value in a hard register of a class other than integer is moved to a pseudo first, because
    // its single words cannot be picked out where it is.
    if (get_code(x) == REG && reg_number(x) < hard_register_count &&
        mode_class[get_mode(x)] != int_class)
      x = copy_to_reg(x);
    if (get_code(args_so_far) != CONST_INT)
      internal_error("emit_push_insn: args_so_far is not a CONST_INT");
    host_wide_int args_offset = intval(args_so_far);
    // Only the words that do not fit in registers are stored, each by a recursive call with no
    // register part and no padding. For an 8-byte value, 4-byte words and partial 1, that is word
    // 1 alone, at args_offset + 4.
    for (int i = partial; i < count; i++)
      emit_push_insn(operand_subword_force(x, i, mode), word_mode, nullptr, nullptr, align, 0,
                     nullptr, 0, args_addr, gen_const_int(args_offset + i * upw));
  } else {
    // The stack grows downwards, so padding meant to lie above the value has to be allocated
    // before the push, and padding below it afterwards, at the end of the function.
    if (extra && !args_addr && where_pad == pad_direction::upward)
      anti_adjust_stack(gen_const_int(extra));
    // Without an argument block the value is pushed.
    rtx addr = !args_addr ? gen_push_operand()
               : get_code(args_so_far) == CONST_INT
                   ? plus_constant_wide(args_addr, intval(args_so_far))
                   : gen_rtx(PLUS, pmode, args_addr, args_so_far);
    emit_move_insn(gen_rtx(MEM, mode, args_addr ? memory_address(mode, addr) : addr), x);
  }

  // The registers are loaded last because the memory part above may call memcpy, which could
  // overwrite argument registers. This reads x and not xinner, since the register part is the
  // beginning of the value.
  if (partial > 0 && reg)
    move_block_to_reg(reg_number(reg), x, partial, mode);
  if (extra && !args_addr && where_pad == pad_direction::downward)
    anti_adjust_stack(gen_const_int(extra));
}
