// The parameters of the function being compiled: where each arrives (an
// argument register, the incoming argument area or both), where it lives in
// the body, and the layout arithmetic of the argument area that call
// expansion shares.
#include <cstring>

#include "base/flags.h"
#include "base/services.h"
#include "expand/function-internal.h"
#include "expand/function.h"
#include "expr/expr.h"
#include "regalloc/regclass.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "target/target-facts.h"
#include "tree/fold-const.h"
#include "tree/stor-layout.h"
#include "tree/storage.h"
#include "tree/tree.h"

namespace {

// The result is in bits, while offsets and sizes in the argument area are in bytes, so callers
// multiply or divide by 8 when they mix the two.
int parm_boundary() {
  return bits_per_word();
}
// Bytes at the start of the incoming argument area kept for the register
// arguments.
int reg_parm_stack_space() {
  return 4 * units_per_word();
}

bool constant_size_p(tree size) {
  return size && size->code == integer_cst;
}

// Works for any positive align, not just powers of two, as long as value is not negative: 13 and 4
// give 16 / 4 * 4 = 16, and 16 stays 16.
int32_t round_up_to(int32_t value, int32_t align) {
  return (value + align - 1) / align * align;
}

// An extent is the sum of its fixed bytes and an optional tree; a null variable part means the
// whole size is known now.
tree extent_sum(const arg_extent &e) {
  if (!e.variable)
    return size_int(static_cast<uint32_t>(e.fixed));
  return size_binop(plus_expr, e.variable, size_int(static_cast<uint32_t>(e.fixed)));
}

rtx extent_rtx(const arg_extent &e) {
  if (!e.variable)
    return gen_const_int(e.fixed);
  return expand_expr(extent_sum(e), nullptr, VOIDmode, 0);
}

// Constants go into the fixed part, so the tree part appears only when a size is really unknown
// and later layout stays plain integer arithmetic until then.
void add_size(arg_extent *to, tree size) {
  if (constant_size_p(size))
    to->fixed += static_cast<int32_t>(tree_int_cst_low(size));
  else if (to->variable)
    to->variable = size_binop(plus_expr, to->variable, size);
  else
    to->variable = size;
}

// Registers pass through untouched; a memory reference is validated first, because its address may
// not have a form the machine accepts.
rtx validized(rtx x) {
  return get_code(x) == MEM ? validize_mem(x) : x;
}

// The parameter may not live in a register of its own.
bool needs_stack_home(tree parm) {
  declaration_node *d = as_decl(parm);
  return (obey_regdecls && !d->regdecl && !as_decl(current_function_decl)->inline_flag) ||
         parm->addressable || parm->side_effects ||
         (flag_float_store && parm->type->code == real_type);
}

} // namespace

// Accepts a type or an expression. The value goes to memory if it has no machine mode, if the PCC
// convention asks for it, or if some register needed to return it must be preserved across calls.
bool aggregate_value_p(tree exp) {
  tree type = tree_code_class(exp->code) == 't' ? exp : exp->type;
  if (as_type(type)->mode == BLKmode)
    return 1;
  if (flag_pcc_struct_return && aggregate_type_p(type))
    return 1;
  machine_mode mode = as_type(type)->mode;
  rtx reg = hard_function_value(type, nullptr);
  int regno = reg_number(reg);
  // Registers 32 to 63 are counted in floating-point units. With 4-byte units, an 8-byte mode
  // needs (8 + 4 - 1) / 4 = 2 registers, and both must be call-used.
  int unit = regno >= 32 && regno < 64 ? units_per_fpreg() : units_per_word();
  int nregs = (get_mode_size(mode) + unit - 1) / unit;
  for (int i = 0; i < nregs; i++)
    if (!call_used_regs[regno + i])
      return 1;
  return 0;
}

void pad_to_arg_alignment(arg_extent *offset, int boundary) {
  // A boundary of 8 bits or less is met by any byte offset.
  if (boundary <= 8)
    return;
  int bytes = boundary / 8;
  if (offset->variable) {
    // The rounding covers the fixed bytes too, so they are folded into the tree and then cleared;
    // leaving them would count them twice.
    offset->variable = round_up(extent_sum(*offset), bytes);
    offset->fixed = 0;
  } else {
    offset->fixed = round_up_to(offset->fixed, bytes);
  }
}

// Moves the offset past the padding that comes before a value placed at the high end of its slot.
// With 32-bit words, a 1-byte mode adds 32 / 8 - 1 = 3, so the value occupies the last byte of its
// word.
void pad_below(arg_extent *offset, machine_mode passed_mode, tree sizetree) {
  if (passed_mode != BLKmode) {
    int bits = get_mode_bitsize(passed_mode);
    if (bits % parm_boundary() != 0)
      offset->fixed += round_up_to(bits, parm_boundary()) / 8 - get_mode_size(passed_mode);
    return;
  }
  // A block that already fills whole words needs no padding.
  if (constant_size_p(sizetree) &&
      (static_cast<int32_t>(tree_int_cst_low(sizetree)) * 8) % parm_boundary() == 0)
    return;
  tree rounded = round_up(sizetree, units_per_word());
  if (constant_size_p(rounded) && constant_size_p(sizetree)) {
    offset->fixed += static_cast<int32_t>(tree_int_cst_low(rounded)) -
                     static_cast<int32_t>(tree_int_cst_low(sizetree));
    return;
  }
  // The padding of a block of unknown size is itself unknown until run time, so it joins the
  // variable part.
  tree diff = size_binop(minus_expr, rounded, sizetree);
  offset->variable = offset->variable ? size_binop(plus_expr, offset->variable, diff) : diff;
}

// Gives the argument's position in offset and its padded size in arg_size. It also advances
// initial_offset past alignment gaps but not past the argument itself: the caller must add
// arg_size before placing the next one.
void locate_and_pad_parm(machine_mode passed_mode, tree type, int in_regs, tree fndecl,
                         arg_extent *initial_offset, arg_extent *offset, arg_extent *arg_size) {
  (void)fndecl;
  tree sizetree =
      type ? size_in_bytes(type) : size_int(static_cast<uint32_t>(get_mode_size(passed_mode)));

  bool downward = function_arg_pads_downward(passed_mode, type);

  int boundary = parm_boundary();
  int type_align;
  if (type) {
    type_align = as_type(type)->align;
  } else {
    // Without a type, alignment comes from the mode's unit size, clamped to 1 to 64 bits so that a
    // mode of size zero still yields a usable value.
    type_align = get_mode_unit_size(passed_mode) * 8;
    if (type_align < 1)
      type_align = 1;
    if (type_align > 64)
      type_align = 64;
  }
  if (type_align > boundary)
    boundary = type_align;

  // An argument passed wholly in memory may not fall inside the area kept for the register
  // arguments. With 4-byte words, a running offset of 8 is raised to 16, and one of 20 is left
  // alone.
  if (!in_regs) {
    int space = reg_parm_stack_space();
    if (initial_offset->variable) {
      initial_offset->variable =
          size_binop(max_expr, extent_sum(*initial_offset), size_int(static_cast<uint32_t>(space)));
      initial_offset->fixed = 0;
    } else if (initial_offset->fixed < space) {
      initial_offset->fixed = space;
    }
  }

  arg_size->fixed = 0;
  arg_size->variable = nullptr;
  // Alignment has to come before the copy, so that the caller's running total and the argument's
  // own offset both include the gap. Below-value padding then goes to the copy alone, since
  // arg_size already covers the full slot.
  pad_to_arg_alignment(initial_offset, boundary);
  *offset = *initial_offset;

  // A block arriving in registers keeps its unpadded offset, so its words are stored from the
  // start of the slot.
  if (downward && !(passed_mode == BLKmode && in_regs))
    pad_below(offset, passed_mode, sizetree);

  // With 4-byte words, a 6-byte block takes 8 bytes of the area; sizes not known to be whole words
  // are rounded the same way in a tree.
  if (!(constant_size_p(sizetree) &&
        (static_cast<int32_t>(tree_int_cst_low(sizetree)) * 8) % parm_boundary() == 0))
    sizetree = round_up(sizetree, units_per_word());
  add_size(arg_size, sizetree);
}

int max_parm_reg_num() {
  return max_parm_reg;
}

// With no parameter code recorded, the first instruction of the function is the answer.
rtx get_first_nonparm_insn() {
  if (last_parm_insn)
    return insn_next(last_parm_insn);
  return get_insns();
}

// Walks the parameters in order, keeping a register cursor (args_so_far) and a stack cursor
// (stack_args_size) in step. The second pass repeats the layout and refreshes the totals, but
// skips the code and the homes of the parameters.
void assign_parms(tree fndecl, int second_time) {
  tree fntype = fndecl->type;
  tree fnargs = as_decl(fndecl)->arguments;
  int nparmregs = list_length(fnargs) + first_ordinary_pseudo;

  tree last_arg = tree_last(fnargs);
  bool hide_last_arg =
      current_function_varargs && fnargs && as_decl(last_arg)->name &&
      std::strcmp(identifier_pointer(as_decl(last_arg)->name), "__builtin_va_alist") == 0;
  tree arg_types = as_type(fntype)->arg_types;
  // A prototype without an ellipsis ends its type list with void, so a last entry of any other
  // type marks a variable argument list.
  current_function_stdarg = arg_types && tree_value(tree_last(arg_types)) != void_type_node;

  // If the argument pointer is not a fixed register it could be reused, so the first pass saves it
  // in a pseudo. The second pass must emit nothing and uses the virtual register directly.
  if (fixed_regs[arg_pointer_regnum] || second_time)
    current_function_internal_arg_pointer = virtual_incoming_args_rtx;
  else
    current_function_internal_arg_pointer = copy_to_reg(virtual_incoming_args_rtx);

  // A value returned in memory needs the address of its destination, modelled as an extra
  // parameter in front of the real ones so that it takes the first argument position. It is
  // chained in locally; the function's own argument list is unchanged.
  tree function_result_decl = nullptr;
  tree result = as_decl(fndecl)->result;
  if (aggregate_value_p(result)) {
    tree type = build_pointer_type(fntype);
    function_result_decl = build_decl(parm_decl, nullptr, type);
    // This field holds the type a parameter is passed as; if it were null, the loop below would
    // treat the parameter as erroneous.
    as_decl(function_result_decl)->initial = type;
    function_result_decl->chain = fnargs;
    fnargs = function_result_decl;
  }

  // Indexed by register number. The zeroing matters, since a null entry means that no stack home
  // is known for that register.
  parm_reg_stack_loc = reinterpret_cast<rtx *>(oballoc(nparmregs * sizeof(rtx)));
  std::memset(parm_reg_stack_loc, 0, nparmregs * sizeof(rtx));

  cumulative_args args_so_far;
  init_cumulative_args(&args_so_far, fntype, nullptr);
  current_function_pretend_args_size = 0;
  arg_extent stack_args_size = {0, nullptr};
  rtx conversion_insns = nullptr;

  for (tree parm = fnargs; parm; parm = parm->chain) {
    declaration_node *pd = as_decl(parm);
    bool last_named = (!parm->chain || !as_decl(parm->chain)->name) &&
                      (current_function_stdarg || current_function_varargs);

    if (parm->type == error_mark_node || parm->code != parm_decl || !pd->initial) {
      pd->rtl = gen_rtx(MEM, BLKmode, const0_rtx);
      pd->incoming_rtl = pd->rtl;
      parm->used = 1;
      continue;
    }

    // The saved state must not count the hidden last argument, so it is taken before the cursor
    // moves past it; the assignment after the loop is skipped in that case.
    if (hide_last_arg && last_named)
      current_function_args_info = args_so_far;

    tree passed_type = pd->initial;
    tree nominal_type = parm->type;
    machine_mode passed_mode = as_type(passed_type)->mode;
    machine_mode nominal_mode = as_type(nominal_type)->mode;
    if (nominal_mode == VOIDmode) {
      pd->rtl = const0_rtx;
      pd->incoming_rtl = const0_rtx;
      continue;
    }

    // A transparent union is passed the way its first field would be, though passed_mode keeps the
    // mode read above.
    if (pd->transparent_union || as_type(passed_type)->transparent_union)
      passed_type = as_type(passed_type)->fields->type;

    // An object whose size depends on a placeholder, or whose type is addressable, arrives as a
    // pointer. From here the passed and nominal types describe that pointer, while parm->type
    // still describes the object.
    bool passed_pointer = false;
    tree passed_size = as_type(passed_type)->size;
    if ((passed_size && passed_size->code != integer_cst && contains_placeholder_p(passed_size)) ||
        passed_type->addressable) {
      passed_type = nominal_type = build_pointer_type(passed_type);
      passed_pointer = true;
      passed_mode = nominal_mode = pointer_mode();
    }

    int named = !last_named;
    rtx entry_parm = function_arg(&args_so_far, passed_mode, passed_type, named);
    int in_regs = function_arg(&args_so_far, passed_mode, passed_type, named) != nullptr;

    arg_extent stack_offset, arg_size;
    locate_and_pad_parm(passed_mode, passed_type, in_regs, fndecl, &stack_args_size, &stack_offset,
                        &arg_size);

    rtx stack_parm = nullptr;
    if (!second_time) {
      rtx offset_rtx = extent_rtx(stack_offset);
      rtx addr =
          offset_rtx == const0_rtx
              ? current_function_internal_arg_pointer
              : gen_rtx(PLUS, pointer_mode(), current_function_internal_arg_pointer, offset_rtx);
      stack_parm = gen_rtx(MEM, passed_mode, addr);
      set_mem_in_aggregate(stack_parm, aggregate_type_p(parm->type));
      // A read-only parameter's home is unchanging from its first store:
      // the stores that fill it from registers carry the mark as well, or
      // no read of the parameter would be taken to depend on them.
      if (parm->readonly && !passed_pointer)
        set_mem_readonly(stack_parm, true);
    }

    // These arguments are read from their stack slot even if a register was offered. The last case
    // is a big-endian block longer than a word with a partial last word, such as 6 bytes with
    // 4-byte words.
    tree tsize = as_type(passed_type)->size;
    if ((tsize && tsize->code != integer_cst) || passed_type->addressable ||
        (bytes_big_endian() && passed_mode == BLKmode &&
         int_size_in_bytes(passed_type) > units_per_word() &&
         int_size_in_bytes(passed_type) % units_per_word() != 0))
      entry_parm = nullptr;

    if (entry_parm && get_code(entry_parm) == REG) {
      int nregs = function_arg_partial_nregs(&args_so_far, passed_mode, passed_type, named);
      // An argument split between registers and stack is made whole in memory: the register part
      // is stored into the slot, and the argument is then treated as if it had arrived there.
      if (nregs > 0) {
        current_function_pretend_args_size =
            round_up_to(nregs * units_per_word(), parm_boundary() / 8);
        if (!second_time)
          move_block_from_reg(reg_number(entry_parm), validize_mem(stack_parm), nregs,
                              int_size_in_bytes(parm->type));
        entry_parm = stack_parm;
      }
    }

    if (!entry_parm)
      entry_parm = stack_parm;
    if (!second_time)
      pd->incoming_rtl = entry_parm;

    if (arg_size.variable)
      add_size(&stack_args_size, arg_size.variable);
    stack_args_size.fixed += arg_size.fixed;
    // The cursor moves last, because the register queries above must all see the state before this
    // argument.
    function_arg_advance(&args_so_far, passed_mode, passed_type, named);

    if (second_time)
      continue;

    // The incoming slot cannot serve as the home when the mode needs more alignment than the slots
    // guarantee, or when a register value changes mode on the way in.
    if (get_mode_unit_size(nominal_mode) * 8 > parm_boundary() ||
        (get_code(entry_parm) == REG && nominal_mode != BLKmode && nominal_mode != passed_mode))
      stack_parm = nullptr;

    bool did_conversion = false;
    if (nominal_mode == BLKmode) {
      if (get_code(entry_parm) == REG) {
        // Whole registers are stored, so a 6-byte object needs 8 bytes of room and two 4-byte
        // registers.
        int size_stored = round_up_to(int_size_in_bytes(parm->type), units_per_word());
        if (!stack_parm) {
          stack_parm = assign_stack_local(get_mode(entry_parm), size_stored, 0);
          set_mem_in_aggregate(stack_parm, aggregate_type_p(parm->type));
          if (parm->readonly)
            set_mem_readonly(stack_parm, true);
        }
        move_block_from_reg(reg_number(entry_parm), validize_mem(stack_parm),
                            size_stored / units_per_word(), int_size_in_bytes(parm->type));
      }
      pd->rtl = stack_parm;
    } else if (!needs_stack_home(parm) || passed_pointer || parm == function_result_decl) {
      int unsignedp = type_unsigned(parm->type);
      machine_mode promoted_mode = promote_mode(parm->type, nominal_mode, &unsignedp, 0);
      rtx parmreg = gen_reg_rtx(promoted_mode);
      set_reg_user_variable(parmreg, true);

      if (passed_pointer) {
        pd->rtl = gen_rtx(MEM, as_type(passed_type->type)->mode, parmreg);
        set_mem_in_aggregate(pd->rtl, aggregate_type_p(parm->type));
      } else {
        pd->rtl = parmreg;
      }

      if (nominal_mode == passed_mode && promoted_mode == nominal_mode) {
        emit_move_insn(parmreg, validized(entry_parm));
      } else {
        rtx tempreg = gen_reg_rtx(get_mode(entry_parm));
        emit_move_insn(tempreg, validized(entry_parm));
        // Conversions collect in a separate sequence, emitted after the loop. Expanding one may
        // use registers in which later parameters are still waiting, so just the plain copy is
        // emitted here.
        push_to_sequence(conversion_insns);
        tempreg = convert_to_mode(nominal_mode, tempreg, unsignedp);
        expand_assignment(parm, make_tree(nominal_type, tempreg), 0);
        conversion_insns = get_insns();
        end_sequence();
        did_conversion = true;
      }

      // The object can live in a register, so it is loaded through the pointer once. The incoming
      // slot held the pointer and not the value, hence it must not be recorded as the value's
      // home.
      if (passed_pointer && !needs_stack_home(parm) && as_type(parm->type)->mode != BLKmode) {
        rtx value = gen_reg_rtx(as_type(parm->type)->mode);
        set_reg_user_variable(value, true);
        emit_move_insn(value, pd->rtl);
        pd->rtl = value;
        stack_parm = nullptr;
      }

      // Pseudos made during the loop can outrun the first estimate. Register 100 in a table of 90
      // entries grows it to 105, with the old entries kept and the new ones cleared.
      auto record_home = [&](int regno, rtx home) {
        if (regno >= nparmregs) {
          int new_len = regno + 5;
          auto *grown = reinterpret_cast<rtx *>(oballoc(new_len * sizeof(rtx)));
          std::memcpy(grown, parm_reg_stack_loc, nparmregs * sizeof(rtx));
          std::memset(grown + nparmregs, 0, (new_len - nparmregs) * sizeof(rtx));
          parm_reg_stack_loc = grown;
          nparmregs = new_len;
        }
        parm_reg_stack_loc[regno] = home;
      };
      // A complex value lives in two registers, and each is tied to its own half of the slot.
      if (get_code(parmreg) == CONCAT) {
        machine_mode part = get_mode(xexp(parmreg, 0));
        record_home(reg_number(xexp(parmreg, 0)),
                    stack_parm ? gen_realpart(part, stack_parm) : nullptr);
        record_home(reg_number(xexp(parmreg, 1)),
                    stack_parm ? gen_imagpart(part, stack_parm) : nullptr);
      } else {
        record_home(reg_number(parmreg), stack_parm);
      }

      // An unconverted value that sits at a constant offset in the incoming area is equivalent to
      // its slot, so the register allocator may use that slot instead of a new one. The test on
      // the address fails when the argument pointer was copied to a pseudo.
      if (nominal_mode == passed_mode && promoted_mode == nominal_mode && !did_conversion &&
          stack_parm && get_code(entry_parm) == MEM && entry_parm == stack_parm &&
          !stack_offset.variable &&
          reg_mentioned_p(virtual_incoming_args_rtx, mem_address(entry_parm))) {
        if (get_code(parmreg) == CONCAT) {
          // The last instruction gets the note for the imaginary half; the one that set the real
          // half is found by searching backwards.
          rtx last = get_last_insn();
          machine_mode part = get_mode(xexp(parmreg, 0));
          rtx imag = gen_imagpart(part, stack_parm);
          rtx real = gen_realpart(part, stack_parm);
          insn_reg_note_list(last) = gen_rtx(EXPR_LIST, static_cast<machine_mode>(REG_EQUIV), imag,
                                             insn_reg_note_list(last));
          for (rtx insn = prev_nonnote_insn(last); insn; insn = prev_nonnote_insn(insn))
            if (reg_mentioned_p(real, insn_pattern(insn)) ||
                rtx_equal_p(real, insn_pattern(insn))) {
              insn_reg_note_list(insn) = gen_rtx(EXPR_LIST, static_cast<machine_mode>(REG_EQUIV),
                                                 real, insn_reg_note_list(insn));
              break;
            }
        } else {
          rtx last = get_last_insn();
          insn_reg_note_list(last) = gen_rtx(EXPR_LIST, static_cast<machine_mode>(REG_EQUIV),
                                             stack_parm, insn_reg_note_list(last));
        }
      }

      if (parm->type->code == pointer_type && get_code(parmreg) == REG)
        mark_reg_pointer(parmreg);
    } else {
      if (passed_mode != nominal_mode) {
        rtx tempreg = gen_reg_rtx(get_mode(entry_parm));
        emit_move_insn(tempreg, validized(entry_parm));
        push_to_sequence(conversion_insns);
        entry_parm = convert_to_mode(nominal_mode, tempreg, type_unsigned(parm->type));
        conversion_insns = get_insns();
        end_sequence();
        did_conversion = true;
        // A value that arrived on the stack in the passed mode cannot be
        // stored back into its slot in the nominal mode: it gets a home of
        // its own.
        if (stack_parm && get_mode(stack_parm) != get_mode(entry_parm))
          stack_parm = nullptr;
      }
      // If the value already sits in its home, nothing needs to be emitted.
      if (entry_parm != stack_parm) {
        if (!stack_parm) {
          machine_mode m = get_mode(entry_parm);
          stack_parm = assign_stack_local(m, get_mode_size(m), 0);
          set_mem_in_aggregate(stack_parm, aggregate_type_p(parm->type));
          if (parm->readonly)
            set_mem_readonly(stack_parm, true);
        }
        // The converted value exists only once the delayed conversions have run, so the store has
        // to join the same sequence.
        if (did_conversion)
          push_to_sequence(conversion_insns);
        emit_move_insn(validize_mem(stack_parm), validized(entry_parm));
        if (did_conversion) {
          conversion_insns = get_insns();
          end_sequence();
        }
      }
      pd->rtl = stack_parm;
    }

    // The result is reached through the address that the extra parameter delivered.
    if (parm == function_result_decl) {
      tree result_type = result->type;
      as_decl(result)->rtl = gen_rtx(MEM, as_decl(result)->mode, pd->rtl);
      set_mem_in_aggregate(as_decl(result)->rtl, aggregate_type_p(result_type));
    }

    if (parm->volatile_flag && get_code(pd->rtl) == MEM)
      set_mem_volatile(pd->rtl, true);
    if (parm->readonly) {
      if (get_code(pd->rtl) == MEM)
        set_mem_readonly(pd->rtl, true);
      else if (get_code(pd->rtl) == REG)
        set_reg_unchanging(pd->rtl, true);
    }
  }

  // The conversions must go out before the two marks below are taken, so that they and their
  // registers count as parameter code.
  emit_insns(conversion_insns);
  max_parm_reg = max_reg_num();
  last_parm_insn = get_last_insn();

  // With 4-byte words the area is never less than 16 bytes, even without parameters, and is
  // rounded to 8: a fixed total of 20 becomes 24. Variable bytes show up just in the offset
  // expression below.
  int32_t args = stack_args_size.fixed;
  if (args < reg_parm_stack_space())
    args = reg_parm_stack_space();
  current_function_args_size = round_up_to(args, 8);
  current_function_arg_offset_rtx = extent_rtx(stack_args_size);
  current_function_pops_args = 0;
  if (!hide_last_arg)
    current_function_args_info = args_so_far;
  current_function_return_rtx = as_decl(result)->rtl;
}
