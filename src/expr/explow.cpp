// Addresses, registers and constant terms: constant folding into sums,
// address legitimisation, copies into pseudo registers, the registers of
// returned values and the size of an expression's type.

#include <cstdio>
#include <cstdlib>

#include "base/flags.h"
#include "expand/function.h"
#include "expr/expr.h"
#include "internal-error.h"
#include "output/varasm.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "regalloc/regclass.h"
#include "rtl/simplify-rtx.h"
#include "target/target.h"
#include "target/recog.h"
#include "target/target-facts.h"
#include "tree/tree.h"

namespace {

// The base and offset of a plus in that order: the operands are exchanged
// when only the second is a reg.
void plus_base_offset(rtx x, rtx *base, rtx *offset) {
  *base = xexp(x, 0);
  *offset = xexp(x, 1);
  // With two regs the order stays as written, so callers get the first operand as the base; with
  // no reg at all nothing is exchanged either, and they must test the base themselves.
  if (get_code(*base) != REG && get_code(*offset) == REG) {
    rtx t = *base;
    *base = *offset;
    *offset = t;
  }
}

// The range of a signed 16-bit displacement. memory_address uses this test to decide whether an
// offset may stay in the address or has to be split.
bool small_offset_p(host_wide_int c) {
  return c >= -32768 && c <= 32767;
}

void address_trace(const char *text) {
  if (address_trace_p())
    std::fputs(text, stderr);
}

} // namespace

// ---- Constant arithmetic ------------------------------------------------------

rtx eliminate_constant_term(rtx x, rtx *constant) {
  // The constant argument is both input and output: folded terms are added to what it already
  // holds. Anything that is not a sum comes back as it is, with the constant untouched.
  if (get_code(x) != PLUS)
    return x;
  rtx tem;
  // A constant second operand is folded and dropped, and the search goes on in the first. For
  // (plus (plus r 4) 8) with a starting constant of 0, 8 is taken first, then 4, leaving r and 12.
  if (get_code(xexp(x, 1)) == CONST_INT &&
      (tem = simplify_binary_operation(PLUS, get_mode(x), *constant, xexp(x, 1))) != nullptr &&
      get_code(tem) == CONST_INT) {
    *constant = tem;
    return eliminate_constant_term(xexp(x, 0), constant);
  }
  // Constants buried in both operands are gathered in local first, so the caller's constant
  // changes only if the final addition folds. (plus (plus a 4) (plus b 8)) gives (plus a b) and
  // adds 12; on failure the original x is returned and the constant is as before.
  rtx local = const0_rtx;
  rtx x0 = eliminate_constant_term(xexp(x, 0), &local);
  rtx x1 = eliminate_constant_term(xexp(x, 1), &local);
  if ((x0 != xexp(x, 0) || x1 != xexp(x, 1)) &&
      (tem = simplify_binary_operation(PLUS, get_mode(x), *constant, local)) != nullptr &&
      get_code(tem) == CONST_INT) {
    *constant = tem;
    return gen_rtx(PLUS, get_mode(x), x0, x1);
  }
  return x;
}

// Returns x, or a copy of it in a new pseudo, so that a later store into other cannot change the
// value. The extensions and subregs around other are stripped first because the object below them
// is what gets written.
rtx make_safe_from(rtx x, rtx other) {
  for (;;) {
    rtx_code c = other->code;
    if (c == SUBREG || c == STRICT_LOW_PART || c == SIGN_EXTEND || c == ZERO_EXTEND)
      other = xexp(other, 0);
    else
      break;
  }
  bool copy = false;
  // A store to memory may alter an expression that reads memory, so just constants, regs and
  // subregs pass uncopied. For a hard register x is copied without looking further; for a pseudo
  // only if x mentions it.
  if (other->code == MEM && !constant_p(x) && x->code != REG && x->code != SUBREG)
    copy = true;
  else if (other->code == REG &&
           (reg_number(other) < first_pseudo_register || reg_mentioned_p(other, x)))
    copy = true;
  if (!copy)
    return x;
  rtx temp = gen_reg_rtx(x->mode);
  emit_move_insn(temp, x);
  return temp;
}

// ---- Addresses ----------------------------------------------------------------

rtx break_out_memory_refs(rtx x) {
  // Works from the leaves up and builds a new node only when an operand changed, so an address
  // with nothing to break out comes back as the same rtx.
  rtx_code code = get_code(x);
  // The mode test keeps plain integers, which have VOIDmode, inside the sum: (plus (mem a) 4)
  // becomes (plus reg 4), not a sum of two registers.
  if (code == MEM || (constant_address_p(x) && get_mode(x) != VOIDmode))
    return force_reg(get_mode(x), x);
  if (code == PLUS || code == MINUS || code == MULT) {
    rtx op0 = break_out_memory_refs(xexp(x, 0));
    rtx op1 = break_out_memory_refs(xexp(x, 1));
    if (op0 != xexp(x, 0) || op1 != xexp(x, 1))
      return gen_rtx(code, pointer_mode(), op0, op1);
  }
  return x;
}

rtx copy_all_regs(rtx x) {
  rtx_code code = get_code(x);
  if (code == REG) {
    // The frame pointer is left in place, so an address based on it keeps that form.
    if (reg_number(x) != frame_pointer_regnum)
      return copy_to_reg(x);
    return x;
  }
  if (code == MEM)
    return copy_to_reg(x);
  if (code == PLUS || code == MINUS || code == MULT) {
    rtx op0 = copy_all_regs(xexp(x, 0));
    rtx op1 = copy_all_regs(xexp(x, 1));
    if (op0 != xexp(x, 0) || op1 != xexp(x, 1))
      return gen_rtx(code, get_mode(x), op0, op1);
  }
  return x;
}

// Turns x into an address that is valid for mode, trying the cheapest form first: x with its
// memory references broken out, x as it was given, a split of the offset, and last the generic
// repair. Insns may be emitted on the way, so the call must come where the address is needed.
rtx memory_address(machine_mode mode, rtx x) {
  rtx oldx = x;
  bool legitimised = false;

  // While common subexpression elimination is still to run, a constant address goes into a
  // register so that later uses can share it.
  if (!cse_not_expected && constant_p(x) && constant_address_p(x)) {
    x = force_reg(pointer_mode(), x);
    goto done;
  }
  if (get_code(x) == QUEUED && get_code(xexp(x, 0)) == REG)
    goto done;
  if (!cse_not_expected && get_code(x) != REG)
    x = break_out_memory_refs(x);

  if (memory_address_p(mode, x)) {
    legitimised = true;
  } else {
    // Breaking out references can turn an acceptable address into an unacceptable one, so the
    // original gets a second chance before any repair.
    if (memory_address_p(mode, oldx)) {
      x = oldx;
      legitimised = true;
    } else {
      if (address_trace_p()) {
        std::fputs("\n========== LEGITIMIZE_ADDRESS\n", stderr);
        debug_rtx(x);
      }
      // The symbolic part of the sum moves into a register and the offset stays outside. If the
      // offset is too large for 16 bits, x is now a plain sum and the next step splits it.
      if (get_code(x) == CONST && flag_pic && pic_address_needs_scratch(x)) {
        rtx sum = xexp(x, 0);
        rtx t = gen_reg_rtx(pointer_mode());
        emit_move_insn(t, xexp(sum, 0));
        rtx offset = xexp(sum, 1);
        x = gen_rtx(PLUS, pointer_mode(), t, offset);
        if (get_code(offset) == CONST_INT && small_offset_p(intval(offset)))
          legitimised = true;
      }
      if (!legitimised && get_code(x) == PLUS) {
        rtx base, offset;
        plus_base_offset(x, &base, &offset);
        if (target_base_reg_p(base, address_strictness::non_strict) &&
            get_code(offset) == CONST_INT && !small_offset_p(intval(offset))) {
          // The offset is cut into a multiple of 32768, added to the base in registers, and a rest
          // from 0 to 32767 left in the address. For 74565 that is 65536 and 9029; for -40000 it
          // is -65536 and 25536, so negative offsets also get a rest that fits.
          host_wide_int c = intval(offset);
          rtx t1 = gen_reg_rtx(pointer_mode());
          rtx t2 = gen_reg_rtx(pointer_mode());
          emit_move_insn(t1, gen_const_int(c & -32768));
          emit_insn(gen_rtx(SET, VOIDmode, t2, gen_rtx(PLUS, pointer_mode(), base, t1)));
          x = gen_rtx(PLUS, pointer_mode(), t2, gen_const_int(c & 0x7fff));
          legitimised = true;
        }
      }
      if (!legitimised) {
        address_trace("LEGITIMIZE_ADDRESS could not fix.\n");
        // The generic repair.
        if (get_code(x) == PLUS) {
          // Tries to keep the constant in the address and put just the remaining terms in a
          // register. If no constant was gathered, or the candidate is still refused, the whole
          // sum is computed into an operand.
          rtx constant_term = const0_rtx;
          rtx y = eliminate_constant_term(x, &constant_term);
          if (constant_term == const0_rtx || !memory_address_p(mode, y)) {
            x = force_operand(x, nullptr);
          } else {
            rtx cand = gen_rtx(PLUS, get_mode(x), copy_to_reg(y), constant_term);
            x = memory_address_p(mode, cand) ? cand : force_operand(x, nullptr);
          }
        } else if (get_code(x) == MULT || get_code(x) == MINUS) {
          x = force_operand(x, nullptr);
        } else if (get_code(x) == REG) {
          // force_reg would return this same refused register, so a copy into a new pseudo is made
          // instead.
          x = copy_to_reg(x);
        } else {
          x = force_reg(pointer_mode(), x);
        }
        goto done;
      }
    }
  }

  // Forced addresses; stack slots keep their form.
  if (legitimised && flag_force_addr && !cse_not_expected && get_code(x) != REG &&
      !(get_code(x) == PLUS &&
        (xexp(x, 0) == virtual_stack_vars_rtx || xexp(x, 0) == virtual_incoming_args_rtx))) {
    // An operand that one move can load goes through force_reg; other expressions need
    // force_operand to emit the arithmetic.
    if (general_operand(x, pointer_mode()))
      x = force_reg(pointer_mode(), x);
    else
      x = force_operand(x, nullptr);
  }

done:
  // A changed address is recorded: its base register is marked as a pointer, and the temporary
  // slot known by the old address is made known by the new one too.
  if (x != oldx) {
    if (get_code(x) == REG)
      mark_reg_pointer(x);
    else if (get_code(x) == PLUS && get_code(xexp(x, 0)) == REG &&
             get_code(xexp(x, 1)) == CONST_INT)
      mark_reg_pointer(xexp(x, 0));
    update_temp_slot_address(oldx, x);
  }
  return x;
}

// Clears the global flag_force_addr around the call and puts the saved value back, so the choice
// does not leak to later addresses.
rtx memory_address_noforce(machine_mode mode, rtx x) {
  int saved = flag_force_addr;
  flag_force_addr = 0;
  rtx r = memory_address(mode, x);
  flag_force_addr = saved;
  return r;
}

rtx validize_mem(rtx ref) {
  if (get_code(ref) != MEM)
    return ref;
  if (memory_address_p(get_mode(ref), mem_address(ref)))
    return ref;
  return change_address(ref, get_mode(ref), mem_address(ref));
}

// Copies the registers an address depends on, so later changes to them do not move the reference.
// The result can be used several times and names the same place.
rtx stabilize(rtx x) {
  if (get_code(x) != MEM || !rtx_unstable_p(mem_address(x)))
    return x;
  rtx addr = mem_address(x);
  rtx temp = copy_all_regs(addr);
  if (get_code(temp) != REG)
    temp = copy_to_reg(temp);
  // The MEM is built anew, so its flags are carried over by hand. Since the sum is now hidden in a
  // register, an address that was a sum also marks the reference as in an aggregate.
  rtx mem = gen_rtx(MEM, get_mode(x), temp);
  set_mem_readonly(mem, mem_readonly(x));
  set_mem_volatile(mem, mem_volatile(x));
  set_mem_in_aggregate(mem, mem_in_aggregate(x) || get_code(addr) == PLUS);
  return mem;
}

// Finds the next insn that uses reg while it still holds its present value, or null if the scan
// meets a set, a label or a barrier first.
rtx find_next_ref(rtx reg, rtx insn) {
  for (rtx next = insn_next(insn); next; next = insn_next(next)) {
    switch (get_code(next)) {
    case CODE_LABEL:
    case BARRIER:
      return nullptr;
    case NOTE:
      break;
    case INSN:
    case JUMP_INSN:
    case CALL_INSN:
      // The set test comes before the mention test, so an insn that both reads and sets reg ends
      // the search with null.
      if (reg_set_p(reg, insn_pattern(next)))
        return nullptr;
      if (reg_mentioned_p(reg, insn_pattern(next)))
        return next;
      if (get_code(next) == JUMP_INSN) {
        if (!simplejump_p(next))
          return nullptr;
        // The loop step then moves on from the label itself, so the label jumped to does not end
        // the scan as one reached by falling through does.
        next = insn_jump_target_label(next);
      } else if (get_code(next) == CALL_INSN && reg_number(reg) < hard_register_count &&
                 call_used_regs[reg_number(reg)]) {
        return nullptr;
      }
      break;
    default:
      internal_error("find_next_ref: unhandled rtx code");
    }
  }
  return nullptr;
}

// ---- Registers -------------------------------------------------------------------

rtx copy_to_reg(rtx x) {
  // force_operand may compute straight into temp and return it, in which case no further move is
  // emitted.
  rtx temp = gen_reg_rtx(get_mode(x));
  if (!general_operand(x, VOIDmode))
    x = force_operand(x, temp);
  if (x != temp)
    emit_move_insn(temp, x);
  return temp;
}

rtx copy_to_mode_reg(machine_mode mode, rtx x) {
  rtx temp = gen_reg_rtx(mode);
  if (!general_operand(x, VOIDmode))
    x = force_operand(x, temp);
  // Constants carry VOIDmode and fit any mode; other values must already have the mode asked for,
  // since no conversion is done here.
  if (get_mode(x) != mode && get_mode(x) != VOIDmode)
    internal_error("copy_to_mode_reg: x in the wrong mode");
  if (x != temp)
    emit_move_insn(temp, x);
  return temp;
}

rtx copy_addr_to_reg(rtx x) {
  return copy_to_mode_reg(pointer_mode(), x);
}

// Unlike copy_to_reg, a REG comes back as itself, so a caller that wants to modify the result must
// make its own copy.
rtx force_reg(machine_mode mode, rtx x) {
  if (get_code(x) == REG)
    return x;
  rtx temp = gen_reg_rtx(mode);
  rtx insn = emit_move_insn(temp, x);
  rtx set;
  // The REG_EQUAL note tells later passes which constant the register holds. It is attached only
  // when the move came out as a single set of temp, since otherwise it would describe the wrong
  // insn.
  if (constant_p(x) && insn && (set = single_set(insn)) != nullptr && set_dest(set) == temp) {
    rtx note = find_reg_note(insn, REG_EQUAL, nullptr);
    if (note) {
      xexp(note, 0) = x;
    } else {
      rtx n = gen_rtx(EXPR_LIST, VOIDmode, x, insn_reg_note_list(insn));
      put_reg_note_kind(n, REG_EQUAL);
      insn_reg_note_list(insn) = n;
    }
  }
  return temp;
}

rtx force_not_mem(rtx x) {
  // A BLKmode object has no register form, so it stays in memory.
  if (get_code(x) != MEM || get_mode(x) == BLKmode)
    return x;
  rtx temp = gen_reg_rtx(get_mode(x));
  emit_move_insn(temp, x);
  return temp;
}

rtx copy_to_suggested_reg(rtx x, rtx target, machine_mode mode) {
  rtx temp = target && get_code(target) == REG ? target : gen_reg_rtx(mode);
  emit_move_insn(temp, x);
  return temp;
}

// No promotion takes place: the mode comes back as given and nothing is written through the
// pointer.
machine_mode promote_mode(tree, machine_mode mode, int *, int) {
  return mode;
}

// ---- Values and sizes ------------------------------------------------------------

namespace {
// Floating modes get 32 unless floating point is done in software, or single_float_p holds and the
// mode is wider than 4 bytes; everything else gets 2.
int value_regno(machine_mode mode) {
  if (mode_class[mode] == float_class && !soft_float_p() &&
      !(single_float_p() && mode_size[mode] > 4))
    return 32;
  return 2;
}
} // namespace

rtx hard_function_value(tree valtype, tree) {
  machine_mode mode = as_type(valtype)->mode;
  machine_mode value_mode = mode;
  if (mode == BLKmode) {
    // An aggregate takes the narrowest integer mode that holds it: 3 bytes give the 4-byte mode. A
    // size beyond the widest integer mode is an internal error.
    int bytes = int_size_in_bytes(valtype);
    machine_mode m = class_narrowest_mode[int_class];
    while (m != VOIDmode && mode_size[m] < bytes)
      m = mode_wider_mode[m];
    if (m == VOIDmode)
      internal_error("hard_function_value: m is VOIDmode");
    mode = m;
  }
  // The register is chosen from the type's own mode, while the REG carries the integer mode found
  // for an aggregate.
  return gen_rtx(REG, mode, value_regno(value_mode));
}

rtx hard_libcall_value(machine_mode mode) {
  return gen_rtx(REG, mode, value_regno(mode));
}

rtx expr_size(tree exp) {
  tree size = size_in_bytes(exp->type);
  // A size that depends on a field of the object itself is tied to exp, so expanding it can read
  // that field from this object.
  if (size->code != integer_cst && contains_placeholder_p(size))
    size = build(with_record_expr, sizetype, size, exp);
  return expand_expr(size, nullptr, as_type(sizetype)->mode, 0);
}
