// Step "instantiation": requires nothing; leaves unshared, instantiated (driver/passes.def).
// Replacement of the four virtual registers by the hard registers they stand
// for plus their now fixed offsets, in every insn, note and declaration of
// the function, with insns added in front of a user where the result would
// not be valid.
#include <cstdlib>
#include <initializer_list>

#include "base/flags.h"
#include "base/services.h"
#include "expand/function-internal.h"
#include "expand/function.h"
#include "expr/expr.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/recog.h"
#include "target/target-facts.h"
#include "tree/storage.h"
#include "tree/tree.h"

namespace {

// Turns uses of the virtual registers into hard registers plus offsets that are known once the
// body is expanded. instantiate_virtual_regs sets the four offsets below, which
// virtual_replacement reads, so they must be set before any walk. It then handles the declarations
// whose new address is valid, the insns with their notes, and last the remaining declarations.
// instantiate_virtual_regs_1 works on one rtx location: it tries the change in place and, where
// that is refused and extra insns are allowed, computes the value in front of the insn.
int in_arg_offset;
int var_offset;
int dynamic_offset;
int out_arg_offset;

// The hard register and offset of a virtual register, or null.
rtx virtual_replacement(rtx x, int *offset) {
  // The match is by pointer, so it relies on the one shared rtx of each virtual register. *offset
  // is written only on a match; the walk starts it at 0 and so adds nothing otherwise.
  if (x == virtual_incoming_args_rtx) {
    *offset = in_arg_offset;
    return arg_pointer_rtx;
  }
  if (x == virtual_stack_vars_rtx) {
    *offset = var_offset;
    return frame_pointer_rtx;
  }
  if (x == virtual_stack_dynamic_rtx) {
    *offset = dynamic_offset;
    return stack_pointer_rtx;
  }
  if (x == virtual_outgoing_args_rtx) {
    *offset = out_arg_offset;
    return stack_pointer_rtx;
  }
  return nullptr;
}

// Computes value by insns placed before object; gives the result operand.
rtx compute_before(rtx object, rtx value) {
  start_sequence();
  rtx temp = force_operand(value, nullptr);
  rtx seq = gen_sequence();
  end_sequence();
  emit_insn_before(seq, object);
  return temp;
}

// Tries this one place first, then the uses of x in object together, which can succeed where two
// operands have to stay alike.
void substitute_or_abort(rtx object, rtx *loc, rtx x, rtx temp) {
  if (validate_change(object, loc, temp, 0) || validate_replace_rtx(x, temp, object))
    return;
  // An asm whose operands already break their constraints (a memory
  // operand for an immediate letter) refuses every change; the replacement
  // keeps every value, and reload reports the constraints as at -O0.
  if (object != nullptr && asm_noperands(insn_pattern(object)) >= 0) {
    *loc = temp;
    return;
  }
  internal_error("substitute_or_abort: replacement not valid");
}

void instantiate_decl(rtx x, int size, int valid_only) {
  if (!x || get_code(x) != MEM)
    return;
  rtx addr = mem_address(x);
  if (constant_p(addr) || (get_code(addr) == REG && (reg_number(addr) < first_pseudo_register ||
                                                     reg_number(addr) > last_virtual_register)))
    return;

  if (!valid_only) {
    instantiate_virtual_regs_1(&mem_address(x), nullptr, 0);
    return;
  }

  // The trial is made on a copy: if a mode refuses the address below, the declaration keeps its
  // virtual address until the second pass.
  addr = copy_rtx(addr);
  instantiate_virtual_regs_1(&addr, nullptr, 0);
  // The address has to suit each integer and float mode that fits in the object: an 8-byte
  // variable is tried in the modes of up to 8 bytes. With a negative size no mode is tried and the
  // address is taken.
  for (machine_mode_class mc : {int_class, float_class}) {
    for (machine_mode mode = class_narrowest_mode[mc];
         mode != VOIDmode && get_mode_size(mode) <= size; mode = get_mode_wider_mode(mode))
      if (!memory_address_p(mode, addr))
        return;
  }
  mem_address(x) = addr;
}

void instantiate_decls_1(tree block, int valid_only) {
  for (tree t = as_block(block)->vars; t; t = t->chain)
    instantiate_decl(as_decl(t)->rtl, int_size_in_bytes(t->type), valid_only);
  for (tree t = as_block(block)->subblocks; t; t = t->chain)
    instantiate_decls_1(t, valid_only);
}

void instantiate_decls(tree fndecl, int valid_only) {
  declaration_node *fn = as_decl(fndecl);
  bool keep = fn->inline_flag || fn->defer_output;
  if (keep)
    resume_temporary_allocation();
  for (tree decl = fn->arguments; decl; decl = decl->chain) {
    int size = int_size_in_bytes(decl->type);
    instantiate_decl(as_decl(decl)->rtl, size, valid_only);
    instantiate_decl(as_decl(decl)->incoming_rtl, size, valid_only);
  }
  if (fn->initial && fn->initial->code == block)
    instantiate_decls_1(fn->initial, valid_only);
  if (keep) {
    preserve_data();
    rtl_in_current_obstack();
  }
}

} // namespace

// Returns 0 when a change was refused and extra_insns is 0. One operand of an expression is
// handled by moving loc and looping, the others by recursion. object is what a change is checked
// against, or null for notes and declarations.
int instantiate_virtual_regs_1(rtx *loc, rtx object, int extra_insns) {
  for (;;) {
    rtx x = *loc;
    if (!x)
      return 1;
    rtx_code code = get_code(x);
    int offset = 0;
    rtx new_rtx = nullptr;

    switch (code) {
    case CONST_INT:
    case CONST_DOUBLE:
    case CONST:
    case SYMBOL_REF:
    case CODE_LABEL:
    case PC:
    case CC0:
    case ASM_INPUT:
    case ADDR_VEC:
    case ADDR_DIFF_VEC:
    case RETURN:
      return 1;

    case SET: {
      // Storing into a virtual register stores into the hard one with the offset taken off: with
      // dynamic_offset 16, setting virtual_stack_dynamic_rtx to register R becomes stack pointer =
      // R - 16.
      if (rtx hard = virtual_replacement(set_dest(x), &offset)) {
        rtx src = set_src(x);
        if (get_code(src) != REG && get_code(src) != PLUS)
          internal_error("instantiate_virtual_regs_1: src is not a REG and src is not a PLUS");
        start_sequence();
        if (get_code(src) != REG)
          src = force_operand(src, nullptr);
        src = force_operand(plus_constant_wide(src, -offset), nullptr);
        rtx seq = gen_sequence();
        end_sequence();
        emit_insn_before(seq, object);
        set_dest(x) = hard;
        if (!validate_change(object, &set_src(x), src, 0) || !extra_insns)
          internal_error("instantiate_virtual_regs_1: replacement not valid");
        return 1;
      }
      instantiate_virtual_regs_1(&set_dest(x), object, extra_insns);
      loc = &set_src(x);
      continue;
    }

    case PLUS:
      if (constant_p(xexp(x, 1))) {
        rtx old = xexp(x, 0);
        rtx hard;
        // This is (virtual + index) + constant; the next test takes virtual + constant. With
        // var_offset 24, virtual_stack_vars_rtx + 8 becomes frame_pointer_rtx + 32.
        if (get_code(old) == PLUS && (hard = virtual_replacement(xexp(old, 0), &offset))) {
          instantiate_virtual_regs_1(&xexp(old, 1), object, extra_insns);
          new_rtx = gen_rtx(PLUS, pointer_mode(), hard, xexp(old, 1));
        } else if ((hard = virtual_replacement(old, &offset))) {
          new_rtx = hard;
        } else if (get_code(old) == REG) {
          return 1;
        } else {
          loc = &xexp(x, 0);
          continue;
        }

        rtx new_offset = plus_constant_wide(xexp(x, 1), offset);
        // The two constants can cancel, as -24 does with an offset of 24; the PLUS then gives way
        // to its first operand.
        if (new_offset == const0_rtx && validate_change(object, loc, new_rtx, 0))
          return 1;
        bool accepted;
        if (offset == 0) {
          accepted = validate_change(object, &xexp(x, 0), new_rtx, 0);
        } else {
          // Both operands must change together, so the first is written directly and the check on
          // the second judges the pair. validate_change undoes only its own change, hence the
          // restores of old further down.
          xexp(x, 0) = new_rtx;
          accepted = validate_change(object, &xexp(x, 1), new_offset, 0);
        }
        if (accepted)
          return 1;
        if (!extra_insns) {
          xexp(x, 0) = old;
          return 0;
        }
        // The constant may be too large for the insn, so a register is tried in its place; the
        // move that loads it is emitted only once the insn accepts it.
        rtx temp = gen_reg_rtx(pointer_mode());
        xexp(x, 0) = new_rtx;
        if (validate_change(object, &xexp(x, 1), temp, 0)) {
          emit_insn_before(gen_move_insn(temp, new_offset), object);
          return 1;
        }
        xexp(x, 0) = old;
        rtx sum = compute_before(object, gen_rtx(PLUS, pointer_mode(), new_rtx, new_offset));
        substitute_or_abort(object, loc, x, sum);
        return 1;
      }
      [[fallthrough]];

    case EXPR_LIST:
    case CALL:
    case COMPARE:
    case MINUS:
    case MULT:
    case DIV:
    case UDIV:
    case MOD:
    case UMOD:
    case AND:
    case IOR:
    case XOR:
    case ASHIFT:
    case ROTATE:
    case ASHIFTRT:
    case LSHIFTRT:
    case ROTATERT:
    case NE:
    case EQ:
    case GE:
    case GT:
    case GEU:
    case GTU:
    case LE:
    case LT:
    case LEU:
    case LTU:
      if (xexp(x, 1) && !constant_p(xexp(x, 1)))
        instantiate_virtual_regs_1(&xexp(x, 1), object, extra_insns);
      loc = &xexp(x, 0);
      continue;

    case MEM: {
      rtx addr = mem_address(x);
      if (constant_address_p(addr) || addr == arg_pointer_rtx || addr == frame_pointer_rtx ||
          (get_code(addr) == PLUS &&
           (xexp(addr, 0) == arg_pointer_rtx || xexp(addr, 0) == frame_pointer_rtx) &&
           constant_address_p(xexp(addr, 1))))
        return 1;
      if (addr == virtual_stack_vars_rtx || addr == virtual_incoming_args_rtx ||
          (get_code(addr) == PLUS &&
           (xexp(addr, 0) == virtual_stack_vars_rtx ||
            xexp(addr, 0) == virtual_incoming_args_rtx) &&
           constant_address_p(xexp(addr, 1)))) {
        if (instantiate_virtual_regs_1(&mem_address(x), object ? object : x, 0))
          return 1;
        *loc = copy_rtx(x);
        // From here on a private copy is changed, so another holder of the same MEM does not come
        // to depend on a register set only in front of this insn.
        x = *loc;
      }
      loc = &mem_address(x);
      continue;
    }

    case USE:
    case CLOBBER:
    case SUBREG:
    case STRICT_LOW_PART:
    case NEG:
    case NOT:
    case PRE_DEC:
    case PRE_INC:
    case POST_DEC:
    case POST_INC:
    case SIGN_EXTEND:
    case ZERO_EXTEND:
    case TRUNCATE:
    case FLOAT_EXTEND:
    case FLOAT_TRUNCATE:
    case FLOAT:
    case FIX:
    case UNSIGNED_FLOAT:
    case UNSIGNED_FIX:
    case ABS:
    case SQRT:
    case FFS:
      loc = &xexp(x, 0);
      continue;

    case REG: {
      rtx hard = virtual_replacement(x, &offset);
      if (!hard)
        return 1;
      // A bare virtual register turns into a PLUS unless its offset is 0, and many insns do not
      // take one there; the sum is then computed in front.
      new_rtx = plus_constant_wide(hard, offset);
      if (validate_change(object, loc, new_rtx, 0))
        return 1;
      if (!extra_insns)
        return 0;
      rtx temp = compute_before(object, new_rtx);
      substitute_or_abort(object, loc, x, temp);
      return 1;
    }

    default: {
      const char *fmt = get_rtx_format(code);
      for (int i = 0; i < get_rtx_length(code); i++) {
        if (fmt[i] == 'e') {
          if (!instantiate_virtual_regs_1(&xexp(x, i), object, extra_insns))
            return 0;
        } else if (fmt[i] == 'E' && xvec(x, i)) {
          for (int j = 0; j < xveclen(x, i); j++)
            if (!instantiate_virtual_regs_1(&xvecexp(x, i, j), object, extra_insns))
              return 0;
        }
      }
      return 1;
    }
    }
  }
}

void instantiate_virtual_regs(tree fndecl, rtx insns) {
  in_arg_offset = 0;
  // With 16 bytes of outgoing arguments and abicalls this is 24: the variables lie above that
  // area.
  var_offset = stack_vars_offset();
  dynamic_offset = current_function_outgoing_args_size;
  out_arg_offset = 0;

  instantiate_decls(fndecl, 1);
  init_recog();

  // Insns placed in front of insn are already behind this walk and are not visited by it.
  for (rtx insn = insns; insn; insn = insn_next(insn)) {
    rtx_code c = get_code(insn);
    if (c == INSN || c == JUMP_INSN || c == CALL_INSN) {
      instantiate_virtual_regs_1(&insn_pattern(insn), insn, 1);
      instantiate_virtual_regs_1(&insn_reg_note_list(insn), nullptr, 0);
    }
  }

  instantiate_decls(fndecl, 0);
  // From now on assign_stack_local builds addresses on the frame pointer itself, as no further
  // walk would replace a virtual register in them.
  virtuals_instantiated = 1;
}
