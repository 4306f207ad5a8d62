// Variables that turn out to need memory after insns already use them in a
// register: the register rtx that every insn shares becomes a mem of a new
// stack slot in place, and each insn that can no longer be recognised is
// repaired with pseudo registers and moves.
#include <cstdlib>

#include "base/flags.h"
#include "base/services.h"
#include "expand/function-internal.h"
#include "expand/function.h"
#include "expr/expr.h"
#include "insn-codes.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/insn-data.h"
#include "target/recog.h"
#include "target/target-facts.h"
#include "tree/stor-layout.h"
#include "tree/storage.h"
#include "tree/tree.h"

namespace {

// One rtx of an insn being fixed and what replaces it there.
struct fixup_replacement {
  // Compared by address, not by structure: operands of one insn that share an rtx must get the
  // same replacement.
  rtx old;
  // Null until a replacement is chosen. If it ends up as a register, fixup_var_refs_insns loads it
  // from old before the insn.
  rtx new_rtx;
  fixup_replacement *next;
};

// Adds an entry with a null new_rtx when x has none, so callers test new_rtx and not the returned
// pointer. The list serves a single insn.
fixup_replacement *find_fixup_replacement(fixup_replacement **list, rtx x) {
  for (fixup_replacement *p = *list; p; p = p->next)
    if (p->old == x)
      return p;
  auto *p = reinterpret_cast<fixup_replacement *>(oballoc(sizeof(fixup_replacement)));
  p->old = x;
  p->new_rtx = nullptr;
  p->next = *list;
  *list = p;
  return p;
}

// The insn stays linked in the chain as a note, so pointers to it and walks over it remain valid.
void make_deleted_note(rtx insn) {
  put_code(insn, NOTE);
  note_source_file(insn) = nullptr;
  note_line_or_kind(insn) = NOTE_INSN_DELETED;
}

// On a big-endian target the low part lies at the end of the word: with 4-byte words, a 1-byte
// subreg of word 0 in a 4-byte mem is at 0 + 4 - 1 = 3. On a little-endian one it is at 0.
int subreg_byte_offset(rtx subreg, rtx mem) {
  int w = units_per_word();
  int offset = subreg_word(subreg) * w;
  if (bytes_big_endian()) {
    int msize = get_mode_size(get_mode(mem));
    int ssize = get_mode_size(get_mode(subreg));
    offset += (msize < w ? msize : w) - (ssize < w ? ssize : w);
  }
  return offset;
}

// Returns a mem that replaces the subreg, emitting before insn whatever its address needs. A
// paradoxical subreg would reach past the end of the object, so it is fatal unless the caller
// passes uncritical.
rtx fixup_memory_subreg(rtx x, rtx insn, int uncritical) {
  rtx mem = subreg_reg(x);
  machine_mode mode = get_mode(x);
  if (get_mode_size(mode) > get_mode_size(get_mode(mem)) && !uncritical)
    internal_error("fixup_memory_subreg: paradoxical subreg of memory");
  rtx addr = plus_constant_wide(mem_address(mem), subreg_byte_offset(x, mem));
  if (!flag_force_addr && memory_address_p(mode, addr))
    return change_address(mem, mode, addr);
  // change_address may have to compute the address in a register; the sequence catches those insns
  // so that they land before insn.
  start_sequence();
  rtx result = change_address(mem, mode, addr);
  emit_insn_before(gen_sequence(), insn);
  end_sequence();
  return result;
}

// Returns the rtx to store in place of x, which is x itself unless it is a subreg of memory;
// callers must assign the result.
rtx walk_fixup_memory_subreg(rtx x, rtx insn, int uncritical) {
  if (!x)
    return nullptr;
  if (get_code(x) == SUBREG && get_code(subreg_reg(x)) == MEM)
    return fixup_memory_subreg(x, insn, uncritical);
  rtx_code code = get_code(x);
  const char *fmt = get_rtx_format(code);
  for (int i = get_rtx_length(code) - 1; i >= 0; i--) {
    if (fmt[i] == 'e')
      xexp(x, i) = walk_fixup_memory_subreg(xexp(x, i), insn, uncritical);
    else if (fmt[i] == 'E' && xvec(x, i))
      for (int j = 0; j < xveclen(x, i); j++)
        xvecexp(x, i, j) = walk_fixup_memory_subreg(xvecexp(x, i, j), insn, uncritical);
  }
  return x;
}

// Virtual registers and the internal argument pointer: the bases whose stack offsets may turn out
// too large for an address.
bool frame_base_p(rtx reg) {
  if (get_code(reg) != REG)
    return false;
  int regno = reg_number(reg);
  return (regno >= first_pseudo_register && regno <= last_virtual_register) ||
         reg == current_function_internal_arg_pointer;
}

rtx fixup_stack_1(rtx x, rtx insn) {
  rtx_code code = get_code(x);
  if (code == MEM) {
    rtx ad = mem_address(x);
    if (get_code(ad) == PLUS && frame_base_p(xexp(ad, 0)) && get_code(xexp(ad, 1)) == CONST_INT) {
      if (memory_address_p(get_mode(x), ad))
        return x;
      // The offset does not fit the addressing mode, so the sum is computed into a register before
      // insn. The result is a new mem, and the shared x keeps its stack address for other insns.
      start_sequence();
      rtx temp = copy_to_reg(ad);
      rtx seq = gen_sequence();
      end_sequence();
      emit_insn_before(seq, insn);
      return change_address(x, VOIDmode, temp);
    }
    return x;
  }
  const char *fmt = get_rtx_format(code);
  for (int i = get_rtx_length(code) - 1; i >= 0; i--) {
    if (fmt[i] == 'e' && xexp(x, i))
      xexp(x, i) = fixup_stack_1(xexp(x, i), insn);
    else if (fmt[i] == 'E' && xvec(x, i))
      for (int j = 0; j < xveclen(x, i); j++)
        xvecexp(x, i, j) = fixup_stack_1(xvecexp(x, i, j), insn);
  }
  return x;
}

// The memory operand under an extract of var or of a subreg of it.
rtx extract_memory_operand(rtx *loc, rtx insn) {
  rtx inner = *loc;
  // A paradoxical subreg is let through here, since the extract states by its own width and
  // position which bits are used.
  if (get_code(inner) == SUBREG)
    inner = fixup_memory_subreg(inner, insn, 1);
  inner = fixup_stack_1(inner, insn);
  *loc = inner;
  return inner;
}

// Tries a narrower memory access for a constant-position bit-field of mem.
bool narrow_bitfield(rtx x, int mem_op, machine_mode wanted, rtx insn) {
  rtx mem = xexp(x, mem_op);
  // Both width and position must be known, and the access may be narrowed only where its size does
  // not matter: not for volatile memory and not where the address depends on the mode.
  if (flag_force_mem || get_code(xexp(x, 1)) != CONST_INT || get_code(xexp(x, 2)) != CONST_INT ||
      mode_dependent_address_p(mem_address(mem)) || mem_volatile(mem) || wanted == VOIDmode ||
      get_mode_size(wanted) >= get_mode_size(get_mode(mem)))
    return false;
  // For position 10 in a 4-byte mem with a 1-byte mode wanted, a little-endian target gets byte
  // offset 1 and position 2 within that byte.
  int pos = static_cast<int>(intval(xexp(x, 2)));
  int offset = pos / 8;
  if (bytes_big_endian())
    offset = get_mode_size(get_mode(mem)) - get_mode_size(wanted) - offset;
  pos %= get_mode_bitsize(wanted);
  rtx old_pos = xexp(x, 2);
  rtx narrow = gen_rtx(MEM, wanted, plus_constant_wide(mem_address(mem), offset));
  set_mem_readonly(narrow, mem_readonly(mem));
  set_mem_volatile(narrow, mem_volatile(mem));
  set_mem_in_aggregate(narrow, mem_in_aggregate(mem));
  rtx old_mem = xexp(x, mem_op);
  xexp(x, mem_op) = narrow;
  xexp(x, 2) = gen_const_int(pos);
  // recog_memoized returns a cached code when there is one, so -1 forces it to look at the changed
  // pattern.
  insn_recognized_code(insn) = -1;
  if (recog_memoized(insn) >= 0)
    return true;
  // The extract is put back as it was, because the caller goes on to load the whole mem into a
  // register.
  xexp(x, mem_op) = old_mem;
  xexp(x, 2) = old_pos;
  insn_recognized_code(insn) = -1;
  return false;
}

// Does not look inside a MEM, so a variable used in the address of a destination is not taken for
// the destination itself.
rtx strip_to_var(rtx x) {
  while (get_code(x) == SUBREG || get_code(x) == STRICT_LOW_PART || get_code(x) == SIGN_EXTRACT ||
         get_code(x) == ZERO_EXTRACT)
    x = xexp(x, 0);
  return x;
}

// The replacement of a source or destination that is var or a subreg of it.
rtx fixed_operand(rtx x, rtx insn) {
  // The 0 makes a paradoxical subreg fatal, so callers must have excluded it.
  if (get_code(x) == SUBREG)
    return fixup_memory_subreg(x, insn, 0);
  return fixup_stack_1(x, insn);
}

void fixup_var_refs_1(rtx var, machine_mode promoted_mode, rtx *loc, rtx insn,
                      fixup_replacement **replacements);

// Passes the location of an operand rather than its value, so that the operand can be replaced in
// place. Together with fixup_var_refs_1 it recurses through the whole pattern.
void scan_operands(rtx var, machine_mode promoted_mode, rtx x, rtx insn,
                   fixup_replacement **replacements) {
  rtx_code code = get_code(x);
  const char *fmt = get_rtx_format(code);
  for (int i = get_rtx_length(code) - 1; i >= 0; i--) {
    if (fmt[i] == 'e' && xexp(x, i))
      fixup_var_refs_1(var, promoted_mode, &xexp(x, i), insn, replacements);
    else if (fmt[i] == 'E' && xvec(x, i))
      for (int j = xveclen(x, i) - 1; j >= 0; j--)
        fixup_var_refs_1(var, promoted_mode, &xvecexp(x, i, j), insn, replacements);
  }
}

// With the stack slot in place the move may no longer match, so it is generated anew. A move that
// takes several insns goes after the old one, which becomes a note; the walk in
// fixup_var_refs_insns has already saved its next insn and does not scan them.
void finish_single_move(rtx insn, rtx x) {
  insn_recognized_code(insn) = -1;
  if (recog_memoized(insn) >= 0)
    return;
  rtx pat = gen_move_insn(set_dest(x), set_src(x));
  if (get_code(pat) == SEQUENCE) {
    emit_insn_after(pat, insn);
    make_deleted_note(insn);
  } else {
    insn_pattern(insn) = pat;
    insn_recognized_code(insn) = -1;
  }
}

// Replaces var under *loc, where var is by now the mem that the register rtx became. The mem is
// tried in place first; if the insn is not recognised, a pseudo register takes its place and the
// caller emits the load before the insn.
void fixup_var_refs_1(rtx var, machine_mode promoted_mode, rtx *loc, rtx insn,
                      fixup_replacement **replacements) {
  rtx x = *loc;
  rtx_code code = get_code(x);
  switch (code) {
  // These cannot contain var: it was a REG, but its code is already MEM.
  case CONST_INT:
  case CONST_DOUBLE:
  case CONST:
  case PC:
  case REG:
  case LABEL_REF:
  case SYMBOL_REF:
  case CC0:
    return;

  case MEM:
    if (x == var) {
      fixup_replacement *r = find_fixup_replacement(replacements, var);
      // A second use of var in the same insn must take the first one's replacement, or operands
      // required to be identical would differ.
      if (r->new_rtx) {
        *loc = r->new_rtx;
        return;
      }
      *loc = r->new_rtx = fixup_stack_1(x, insn);
      insn_recognized_code(insn) = -1;
      // Direct use of memory needs the mode the insn expects and a successful match; otherwise the
      // code below falls back to a register.
      if (!flag_force_mem && get_mode(x) == promoted_mode && recog_memoized(insn) >= 0)
        return;
      *loc = r->new_rtx = gen_reg_rtx(promoted_mode);
      return;
    }
    // var occurs in the address of another mem. That mem may be shared with other insns, so a copy
    // is changed instead; var itself is kept shared in the copy, so that the scan below still
    // finds it by comparing pointers.
    if (reg_mentioned_p(var, x)) {
      fixup_replacement *r = find_fixup_replacement(replacements, x);
      if (!r->new_rtx)
        r->new_rtx = copy_most_rtx(x, var);
      *loc = x = r->new_rtx;
    }
    break;

  case SUBREG:
    if (subreg_reg(x) == var) {
      // Variables are never promoted on this target, so no subreg of var
      // marks a promoted variable.
      if (get_mode_size(get_mode(x)) > get_mode_size(get_mode(var))) {
        // The subreg is wider than var and would read past its slot. It is kept, but around a
        // register in the mode of var, which is loaded from the slot.
        fixup_replacement *r = find_fixup_replacement(replacements, var);
        if (!r->new_rtx)
          r->new_rtx = gen_reg_rtx(get_mode(var));
        subreg_reg(x) = r->new_rtx;
        return;
      }
      // The entry is keyed by the subreg and not by var, because its replacement has the mode of
      // the subreg.
      fixup_replacement *r = find_fixup_replacement(replacements, x);
      if (r->new_rtx) {
        *loc = r->new_rtx;
        return;
      }
      *loc = r->new_rtx = fixup_memory_subreg(x, insn, 0);
      insn_recognized_code(insn) = -1;
      if (!flag_force_mem && recog_memoized(insn) >= 0)
        return;
      *loc = r->new_rtx = gen_reg_rtx(get_mode(x));
      return;
    }
    break;

  case SIGN_EXTRACT:
  case ZERO_EXTRACT:
    if (xexp(x, 0) == var || (get_code(xexp(x, 0)) == SUBREG && subreg_reg(xexp(x, 0)) == var)) {
      rtx mem = extract_memory_operand(&xexp(x, 0), insn);
      (void)mem;
      // The operand mode of the extract pattern tells how wide a memory operand that instruction
      // takes, which narrow_bitfield then tries.
      int icode = code == SIGN_EXTRACT ? CODE_FOR_extv : CODE_FOR_extzv;
      if (narrow_bitfield(x, 0, insn_operand_mode[icode][1], insn))
        return;
      // The load is emitted here and not recorded as a replacement, so the caller has nothing left
      // to do for this operand.
      rtx reg = gen_reg_rtx(get_mode(xexp(x, 0)));
      emit_insn_before(gen_move_insn(reg, xexp(x, 0)), insn);
      xexp(x, 0) = reg;
      return;
    }
    break;

  case SET: {
    rtx dest = set_dest(x);
    rtx src = set_src(x);
    // May turn a bit-field access into a plain move of a narrower mem. Both sides can change, so
    // the source is read again for the next test and both are read again after it.
    if (get_code(dest) == SIGN_EXTRACT || get_code(dest) == ZERO_EXTRACT)
      optimize_bit_field(x, insn, nullptr);
    if (get_code(set_src(x)) == SIGN_EXTRACT || get_code(set_src(x)) == ZERO_EXTRACT)
      optimize_bit_field(x, insn, nullptr);
    dest = set_dest(x);
    src = set_src(x);

    if (get_code(dest) == SUBREG && subreg_reg(dest) == var &&
        get_mode_size(get_mode(dest)) > get_mode_size(get_mode(var))) {
      // A store through a subreg wider than var would overwrite what follows the slot. The value
      // goes into a wide register, and its low part is stored in var after the insn; the source is
      // still scanned below.
      rtx reg = gen_reg_rtx(get_mode(dest));
      set_dest(x) = reg;
      emit_insn_after(gen_move_insn(var, gen_lowpart(get_mode(var), reg)), insn);
      break;
    }

    rtx d = strip_to_var(dest);
    rtx s = get_code(src) == SUBREG ? subreg_reg(src) : src;
    // var is neither side of the set but may occur deeper, such as in an address, so the general
    // scan takes over.
    if (d != var && s != var)
      break;
    insn_recognized_code(insn) = -1;

    if (get_code(dest) == ZERO_EXTRACT && xexp(dest, 0) != var &&
        !(get_code(xexp(dest, 0)) == SUBREG && subreg_reg(xexp(dest, 0)) == var)) {
      // An extract of something else inside var: scan it.
    } else if (get_code(dest) == ZERO_EXTRACT) {
      // This branch returns without the general scan, so width, position and source, which may
      // mention var too, are fixed first.
      fixup_var_refs_1(var, promoted_mode, &xexp(dest, 1), insn, replacements);
      fixup_var_refs_1(var, promoted_mode, &xexp(dest, 2), insn, replacements);
      fixup_var_refs_1(var, promoted_mode, &set_src(x), insn, replacements);
      rtx mem = extract_memory_operand(&xexp(dest, 0), insn);
      if (narrow_bitfield(dest, 0, insn_operand_mode[CODE_FOR_insv][0], insn))
        return;
      // An insertion changes just some bits, so the register must be loaded with the old contents
      // before the insn and stored back after it.
      rtx reg = gen_reg_rtx(get_mode(mem));
      emit_insn_before(gen_move_insn(reg, mem), insn);
      emit_insn_after(gen_move_insn(mem, reg), insn);
      xexp(dest, 0) = reg;
      return;
    }

    // A narrow store to memory leaves the neighbouring bytes alone, so the STRICT_LOW_PART that
    // protected the rest of the register is not needed.
    if (get_code(dest) == STRICT_LOW_PART && strip_to_var(dest) == var) {
      set_dest(x) = xexp(dest, 0);
      dest = set_dest(x);
    }

    // The two short cuts below apply where this set is the insn's single set; in a pattern with
    // more effects, replacing the insn by a plain move would lose them.
    rtx single = single_set(insn);
    // A paradoxical subreg of var cannot become a subreg of memory: it is
    // left to the operand scan, which gives it a register loaded from var.
    auto is_var_or_subreg = [&](rtx y) {
      return y == var || (get_code(y) == SUBREG && subreg_reg(y) == var &&
                          get_mode_size(get_mode(y)) <= get_mode_size(get_mode(var)));
    };
    auto is_reg_or_subreg = [](rtx y) {
      return get_code(y) == REG || (get_code(y) == SUBREG && get_code(subreg_reg(y)) == REG);
    };
    // A move from var to a register becomes a load. The replacement is recorded under src, which
    // keeps it shared with other uses in the insn.
    if (single == x && is_var_or_subreg(src) && is_reg_or_subreg(dest)) {
      fixup_replacement *r = find_fixup_replacement(replacements, src);
      if (!r->new_rtx)
        r->new_rtx = fixed_operand(src, insn);
      set_src(x) = r->new_rtx;
      finish_single_move(insn, x);
      return;
    }
    // The reverse case, a register moved to var, becomes a store.
    if (single == x && is_var_or_subreg(dest) && is_reg_or_subreg(src)) {
      set_dest(x) = fixed_operand(dest, insn);
      finish_single_move(insn, x);
      return;
    }

    // The source is an expression or other memory: the insn computes into a new register and a
    // move after it stores that in var. With the destination now a register, the scan below finds
    // var only in the source.
    if (d == var) {
      rtx fixeddest = set_dest(x);
      machine_mode mode = promoted_mode;
      if (get_code(fixeddest) == STRICT_LOW_PART)
        fixeddest = xexp(fixeddest, 0);
      if (get_code(fixeddest) == SUBREG) {
        fixeddest = fixup_memory_subreg(fixeddest, insn, 0);
        // A subreg of var sets just that part, so the register takes the mode of the part and not
        // the promoted mode of the variable.
        mode = get_mode(fixeddest);
      } else {
        fixeddest = fixup_stack_1(fixeddest, insn);
      }
      rtx temp = gen_reg_rtx(mode);
      emit_insn_after(gen_move_insn(fixeddest, gen_lowpart(get_mode(fixeddest), temp)), insn);
      set_dest(x) = temp;
    }
    break;
  }

  default:
    break;
  }
  scan_operands(var, promoted_mode, x, insn, replacements);
}

// Fixes the insns from insn to the end of its chain. toplevel is nonzero when deleting a copy of
// var to itself is allowed, and unsignedp selects the extension when the promoted mode is wider
// than the slot.
void fixup_var_refs_insns(rtx var, machine_mode promoted_mode, int unsignedp, rtx insn,
                          int toplevel) {
  while (insn) {
    // Taken before anything is emitted, so that insns added after the current one are not scanned
    // themselves.
    rtx next = insn_next(insn);
    rtx_code c = get_code(insn);
    if (c == INSN || c == JUMP_INSN || c == CALL_INSN) {
      rtx pat = insn_pattern(insn);
      // The clobber marked a register as dead and means nothing for a stack slot. If it opened a
      // libcall sequence, the REG_RETVAL note at the other end goes too, because the pair of notes
      // must stay matched.
      if (get_code(pat) == CLOBBER && xexp(pat, 0) == var) {
        if (rtx note = find_reg_note(insn, REG_LIBCALL, nullptr)) {
          rtx retval_insn = xexp(note, 0);
          if (rtx retval = find_reg_note(retval_insn, REG_RETVAL, nullptr))
            remove_note(retval_insn, retval);
        }
        make_deleted_note(insn);
      } else if (toplevel && get_code(pat) == SET && set_dest(pat) == var &&
                 rtx_equal_p(set_src(pat), var) && !find_reg_note(insn, REG_RETVAL, nullptr)) {
        make_deleted_note(insn);
        if (insn == last_parm_insn)
          last_parm_insn = next ? insn_previous(next) : get_last_insn();
      } else {
        fixup_replacement *replacements = nullptr;
        fixup_var_refs_1(var, promoted_mode, &insn_pattern(insn), insn, &replacements);
        // Moves added after the last parameter insn belong to the parameters as well, so the
        // marker moves to the insn before next, or to the last insn when there is no next.
        if (insn == last_parm_insn)
          last_parm_insn = next ? insn_previous(next) : get_last_insn();
        // Loads the registers that stand in for memory. Replacements that are mems were already
        // used in place, and entries with a null new_rtx had none chosen.
        for (fixup_replacement *r = replacements; r; r = r->next) {
          if (!r->new_rtx || get_code(r->new_rtx) != REG)
            continue;
          // The slot address may itself be invalid for the load, so it is repaired in the same way
          // as an operand.
          rtx old = get_code(r->old) == SUBREG ? fixup_memory_subreg(r->old, insn, 0)
                                               : fixup_stack_1(r->old, insn);
          start_sequence();
          // A slot in a narrower mode than the promoted register is widened, with zeros or the
          // sign according to unsignedp.
          if (get_mode(r->new_rtx) == get_mode(old))
            emit_insn(gen_move_insn(r->new_rtx, old));
          else
            convert_move(r->new_rtx, old, unsignedp);
          rtx seq = gen_sequence();
          end_sequence();
          emit_insn_before(seq, insn);
        }
      }
      // Notes may still hold subregs of var, which are now subregs of memory. An INSN_LIST is
      // passed over, because its operand is another insn and not an expression.
      if (get_code(insn) != NOTE)
        for (rtx note = insn_reg_note_list(insn); note; note = xexp(note, 1))
          if (get_code(note) != INSN_LIST)
            xexp(note, 0) = walk_fixup_memory_subreg(xexp(note, 0), insn, 1);
    }
    insn = next;
  }
}

} // namespace

// Replaces a bit-field access by a plain access when the field is as wide as an integer mode and
// starts at a multiple of its width. For width 8 and position 16 that is a byte access; for width
// 8 and position 4 nothing is done. equiv_mem, which may be null, maps register numbers to memory
// with the same contents.
void optimize_bit_field(rtx body, rtx insn, rtx *equiv_mem) {
  bool destflag =
      get_code(set_dest(body)) == SIGN_EXTRACT || get_code(set_dest(body)) == ZERO_EXTRACT;
  rtx bitfield = destflag ? set_dest(body) : set_src(body);
  if (get_code(xexp(bitfield, 1)) != CONST_INT || get_code(xexp(bitfield, 2)) != CONST_INT)
    return;
  int width = static_cast<int>(intval(xexp(bitfield, 1)));
  int pos = static_cast<int>(intval(xexp(bitfield, 2)));
  machine_mode mode = mode_for_size(width, int_class, 1);
  if (mode == BLKmode || width == 0 || pos % width != 0)
    return;

  rtx memref = nullptr;
  rtx inner = xexp(bitfield, 0);
  if (get_code(inner) == MEM)
    memref = inner;
  else if (get_code(inner) == REG && equiv_mem && equiv_mem[reg_number(inner)])
    memref = equiv_mem[reg_number(inner)];
  else if (get_code(inner) == SUBREG && get_code(subreg_reg(inner)) == MEM)
    memref = subreg_reg(inner);
  else if (get_code(inner) == SUBREG && equiv_mem && get_code(subreg_reg(inner)) == REG &&
           equiv_mem[reg_number(subreg_reg(inner))])
    memref = equiv_mem[reg_number(subreg_reg(inner))];
  // The new access has another width, which volatile memory and mode-dependent addresses do not
  // allow.
  if (!memref || mode_dependent_address_p(mem_address(memref)) || mem_volatile(memref))
    return;

  int offset;
  // For width 8 and position 16 in a 32-bit operand the byte is (32 - 8 - 16) / 8 = 1 on a
  // big-endian target and 16 / 8 = 2 on a little-endian one.
  if (bytes_big_endian())
    offset = (get_mode_bitsize(get_mode(inner)) - width - pos) / 8;
  else
    offset = pos / 8;
  // The position counts within the subreg, so the place of the subreg inside its memory is added.
  if (get_code(inner) == SUBREG)
    offset += subreg_byte_offset(inner, memref);

  // Collects what the address and the conversions need; it is emitted at the end only if the
  // changed insn is accepted.
  start_sequence();
  rtx newmem = change_address(memref, mode, plus_constant_wide(mem_address(memref), offset));
  rtx conversions = nullptr;

  if (destflag) {
    // The last argument 1 queues the change, so that destination and source are checked together
    // by apply_change_group; either one alone may not match.
    validate_change(insn, &set_dest(body), newmem, 1);
    rtx src = set_src(body);
    if (!constant_p(src)) {
      // The narrow store needs the low bits alone, so subregs of word 0 are peeled off before the
      // low part is taken.
      while (get_code(src) == SUBREG && subreg_word(src) == 0)
        src = subreg_reg(src);
      if (get_mode(src) != mode)
        src = gen_lowpart(mode, src);
      validate_change(insn, &set_src(body), src, 1);
    } else if (get_mode(src) != mode && get_mode(src) != VOIDmode) {
      internal_error("optimize_bit_field: source in the wrong mode");
    }
  } else {
    rtx dest = set_dest(body);
    while (get_code(dest) == SUBREG && subreg_word(dest) == 0 &&
           get_mode_class(get_mode(dest)) == get_mode_class(get_mode(subreg_reg(dest))))
      dest = subreg_reg(dest);
    validate_change(insn, &set_dest(body), dest, 1);
    if (get_mode(dest) == mode) {
      validate_change(insn, &set_src(body), newmem, 1);
    } else {
      // The destination is wider than the field, so the field is loaded and extended first: with
      // zeros for a ZERO_EXTRACT, else with its sign.
      rtx newreg = gen_reg_rtx(get_mode(dest));
      convert_move(newreg, newmem, get_code(set_src(body)) == ZERO_EXTRACT);
      validate_change(insn, &set_src(body), newreg, 1);
    }
  }
  conversions = gen_sequence();
  end_sequence();
  // The changes are applied as a group or undone as a group; when undone, the collected insns are
  // dropped and the insn stays as it was.
  if (apply_change_group())
    emit_insn_before(conversions, insn);
}

void fixup_var_refs(rtx var, machine_mode promoted_mode, int unsignedp) {
  sequence_stack_entry *stack = sequence_stack;
  // Uses of var can be in insns not yet joined to the main chain: the current sequence comes
  // first, then the suspended outer ones, then those held by rtl_expr nodes.
  fixup_var_refs_insns(var, promoted_mode, unsignedp, get_insns(), stack == nullptr);
  for (; stack; stack = stack->next) {
    // The outer sequence is made current while it is fixed, so that added insns join it. Its last
    // insn may be a new one afterwards and is saved back; without this, insns emitted later would
    // be linked to the old end.
    push_to_sequence(stack->saved_first_insn);
    fixup_var_refs_insns(var, promoted_mode, unsignedp, stack->saved_first_insn,
                         stack->next != nullptr);
    rtx last = get_last_insn();
    end_sequence();
    stack->saved_last_insn = last;
  }
  for (tree t = rtl_expr_chain; t; t = t->chain) {
    rtx seq = tree_operand_rtx(tree_value(t), 0);
    // Null and const0_rtx are not insn chains, so there is nothing to walk.
    if (seq && seq != const0_rtx) {
      push_to_sequence(seq);
      fixup_var_refs_insns(var, promoted_mode, unsignedp, seq, 0);
      end_sequence();
    }
  }
}

void put_reg_into_stack(function_context *function, rtx reg, tree type, machine_mode promoted_mode,
                        machine_mode decl_mode, int volatile_p) {
  // Read before the rtx is rewritten: the address of the new mem takes the operand that held the
  // register number.
  int regno = reg_number(reg);
  int parm_limit = function ? function->max_parm_reg : max_parm_reg;
  rtx *homes = function ? function->parm_reg_stack_loc : parm_reg_stack_loc;
  rtx slot = nullptr;
  // A parameter that already has a home on the stack uses that slot; another register gets a new
  // one, in the frame of function, or in the current frame when function is null.
  if (regno < parm_limit && homes && homes[regno])
    slot = homes[regno];
  else if (function)
    slot = assign_outer_stack_local(decl_mode, get_mode_size(decl_mode), 0, function);
  else
    slot = assign_stack_local(decl_mode, get_mode_size(decl_mode), 0);

  // The rtx is changed in place and not replaced, so the declaration and the insns that share it
  // refer to memory from here on. Until the fixups have run, some of those insns may not be valid.
  put_mode(reg, decl_mode);
  xexp(reg, 0) = mem_address(slot);
  put_code(reg, MEM);
  set_mem_volatile(reg, volatile_p != 0);
  set_mem_in_aggregate(reg, aggregate_type_p(type));
  set_reg_function_value(reg, false);

  int unsignedp = type_unsigned(type);
  // The insns of an outer function are not the current ones, so its fixup is queued in that
  // function's context. The request is allocated on its obstack because it must outlive the nested
  // function.
  if (function) {
    push_obstacks(function->storage.function_obstack,
                  function->storage.function_maybepermanent_obstack);
    auto *fix = reinterpret_cast<deferred_var_fixup *>(savealloc(sizeof(deferred_var_fixup)));
    pop_obstacks();
    fix->reg = reg;
    fix->promoted_mode = promoted_mode;
    fix->is_unsigned = unsignedp;
    fix->next = function->deferred_fixups;
    function->deferred_fixups = fix;
  } else {
    fixup_var_refs(reg, promoted_mode, unsignedp);
  }
}

// Forces a variable or a save_expr into memory. It does nothing without RTL, or when the value is
// in memory already, apart from the nonlocal case below.
void put_var_into_stack(tree decl) {
  tree context = decl_function_context(decl);
  rtx reg;
  machine_mode decl_mode;
  if (decl->code == save_expr_code) {
    reg = tree_operand_rtx(decl, 2);
    decl_mode = as_type(decl->type)->mode;
  } else {
    reg = as_decl(decl)->rtl;
    decl_mode = as_decl(decl)->mode;
  }
  if (!reg)
    return;
  machine_mode promoted_mode = get_mode(reg);

  function_context *function = nullptr;
  // function stays null when the declaration belongs to the current function; otherwise the
  // matching enclosing context is passed on.
  if (context != current_function_decl)
    for (function_context *p = outer_function_chain; p; p = p->outer)
      if (p->decl == context) {
        function = p;
        break;
      }

  // Here the variable is in memory but its address is in a pseudo register, which a nested
  // function cannot read. The address register is what moves to the stack, so both modes become
  // its mode.
  if (decl->code != save_expr_code && as_decl(decl)->nonlocal && get_code(reg) == MEM &&
      get_code(mem_address(reg)) == REG && reg_number(mem_address(reg)) > last_virtual_register) {
    reg = mem_address(reg);
    decl_mode = promoted_mode = get_mode(reg);
  }

  if (get_code(reg) == REG) {
    put_reg_into_stack(function, reg, decl->type, promoted_mode, decl_mode, decl->side_effects);
  } else if (get_code(reg) == CONCAT) {
    // A complex value is held in two registers, and each part gets its own slot in its own mode.
    tree part_type = decl->type->type;
    rtx real = xexp(reg, 0), imag = xexp(reg, 1);
    put_reg_into_stack(function, real, part_type, get_mode(real), get_mode(real),
                       decl->side_effects);
    put_reg_into_stack(function, imag, part_type, get_mode(imag), get_mode(imag),
                       decl->side_effects);
    rtx addr = mem_address(real);
    // The whole value becomes a mem at the address of the real part. A sum is copied, so that a
    // later change to one address in place does not alter the other.
    if (get_code(addr) == PLUS)
      addr = copy_rtx(addr);
    put_code(reg, MEM);
    set_mem_volatile(reg, mem_volatile(real));
    xexp(reg, 0) = addr;
    xexp(reg, 1) = nullptr;
  }
}
