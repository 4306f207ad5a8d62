// The untyped calls behind __builtin_apply_args, __builtin_apply and
// __builtin_return: the argument registers and the incoming argument
// pointer saved in a block, a call that passes them on, and the value
// registers saved in a block and returned from it.

#include <cstdlib>

#include "base/state-reset.h"
#include "expand/function.h"
#include "expand/stmt.h"
#include "expr/expr.h"
#include "expr/optabs-internal.h"
#include "insn-emit.h"
#include "internal-error.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "target/target-facts.h"
#include "tree/stor-layout.h"

using optabs_detail::has_pattern;

namespace {

// The registers arguments and values travel in: $4-$7 and $f12, $f14;
// $2 and $f0.
constexpr int first_arg_gpr = 4, last_arg_gpr = 7;
constexpr int first_arg_fpr = fp_reg_first + 12, second_arg_fpr = fp_reg_first + 14;
constexpr int value_gpr = 2, value_fpr = fp_reg_first;

// Per register: its mode in the argument and result blocks (VOIDmode when
// it has no place there), and its offset in the argument block; the block
// sizes, -1 until computed.  They depend only on the target options.
machine_mode apply_args_mode[hard_register_count];
// Filled in by apply_result_size; result_vector and expand_builtin_return call that first, because
// before it has run the entries say nothing about the target.
machine_mode apply_result_mode[hard_register_count];
// Byte offsets from the start of the argument block. A register without a place has 0, which no
// saved register can have, since the block starts with the incoming argument pointer.
int apply_args_reg_offset[hard_register_count];
int args_size = -1;
int result_size = -1;

// Resetting the two sizes is enough: a negative size makes the size functions run again, and they
// rewrite the table entries of every hard register.
void reset_apply_tables() {
  args_size = -1;
  result_size = -1;
}
state_reset_registration reset_apply(state_scope::run, reset_apply_tables, "builtins-apply");

bool fp_regno(int regno) {
  return regno >= fp_reg_first && regno <= fp_reg_last;
}

// Rounds up to whole registers of the kind regno belongs to. An 8-byte mode in 4-byte registers
// gives (8 + 3) / 4 = 2, and a 2-byte mode gives 1.
int regs_for_mode(int regno, machine_mode mode) {
  int unit = fp_regno(regno) ? units_per_fpreg() : units_per_word();
  return (static_cast<int>(mode_size[mode]) + unit - 1) / unit;
}

// With software floating point the two floating registers carry no arguments, so they get no room
// in the block and no move is emitted for them.
bool arg_regno_p(int regno) {
  if (regno >= first_arg_gpr && regno <= last_arg_gpr)
    return true;
  return !soft_float_p() && (regno == first_arg_fpr || regno == second_arg_fpr);
}

bool value_regno_p(int regno) {
  return regno == value_gpr || (regno == value_fpr && !soft_float_p());
}

// The widest integer mode the register holds (in one register, or below
// TImode), else the widest floating mode with a move pattern.
machine_mode block_mode(int regno, bool one_register) {
  // Modes are tried from narrow to wide, so the last one accepted is the widest. An integer mode
  // wins even for a floating register if the target allows one there; the floating modes are
  // searched when no integer mode fits, and that search does not look at one_register.
  machine_mode best = VOIDmode;
  for (machine_mode m = class_narrowest_mode[int_class]; m != VOIDmode; m = mode_wider_mode[m]) {
    if (!one_register && m == TImode)
      break;
    if (target_regno_mode_ok_p(regno, m) && (!one_register || regs_for_mode(regno, m) == 1))
      best = m;
  }
  if (best != VOIDmode)
    return best;
  for (machine_mode m = class_narrowest_mode[float_class]; m != VOIDmode; m = mode_wider_mode[m])
    if (target_regno_mode_ok_p(regno, m) && has_pattern(mov_optab, m))
      best = m;
  if (best == VOIDmode)
    internal_error("block_mode: best is VOIDmode");
  return best;
}

// Rounds a byte offset up to the alignment of the mode. For an 8-byte alignment, 20 becomes (20 +
// 7) / 8 * 8 = 24, and 24 stays 24.
int align_up(int size, machine_mode mode) {
  int align = get_mode_alignment(mode) / 8;
  return (size + align - 1) / align * align;
}

rtx hard_reg_in(machine_mode mode, int regno) {
  return gen_rtx(REG, mode, regno);
}

} // namespace

// Lays out the argument block on the first call and returns the remembered size afterwards. The
// first word is kept for the incoming argument pointer, and the registers follow in number order.
// With 4-byte pointers and 4-byte general registers, $4 to $7 lie at 4, 8, 12 and 16, and an $f12
// saved in an 8-byte aligned mode starts at 24. The loops in expand_builtin_apply_args and
// expand_builtin_apply repeat this computation, so a change of layout has to be made in all three.
int apply_args_size() {
  if (args_size >= 0)
    return args_size;
  int size = pointer_size() / 8;
  for (int regno = 0; regno < hard_register_count; regno++) {
    apply_args_mode[regno] = VOIDmode;
    apply_args_reg_offset[regno] = 0;
    if (!arg_regno_p(regno))
      continue;
    machine_mode mode = block_mode(regno, true);
    size = align_up(size, mode);
    apply_args_reg_offset[regno] = size;
    apply_args_mode[regno] = mode;
    size += static_cast<int>(mode_size[mode]);
  }
  args_size = size;
  return size;
}

// Lays out the result block in the same way, but from offset 0, as no pointer precedes the
// registers. There is no offset table: result_vector and expand_builtin_return walk the modes and
// must align and add up exactly as here.
int apply_result_size() {
  if (result_size >= 0)
    return result_size;
  int size = 0;
  for (int regno = 0; regno < hard_register_count; regno++) {
    apply_result_mode[regno] = VOIDmode;
    if (!value_regno_p(regno))
      continue;
    machine_mode mode = block_mode(regno, false);
    size = align_up(size, mode);
    apply_result_mode[regno] = mode;
    size += static_cast<int>(mode_size[mode]);
  }
  result_size = size;
  return size;
}

// The size call makes sure the table is filled before it is read. A register that is not saved
// gives 0.
int apply_args_register_offset(int regno) {
  apply_args_size();
  return apply_args_reg_offset[regno];
}

// Builds a PARALLEL with one SET per value register: from register to block when save is nonzero,
// from block to register otherwise. The vector is allocated for all hard registers and its count
// is then cut to the n entries filled, so no empty element is left in it.
rtx result_vector(int save, rtx result) {
  apply_result_size();
  rtvec v = rtvec_alloc(hard_register_count);
  int n = 0, size = 0;
  for (int regno = 0; regno < hard_register_count; regno++) {
    machine_mode mode = apply_result_mode[regno];
    if (mode == VOIDmode)
      continue;
    size = align_up(size, mode);
    rtx slot = change_address(result, mode, plus_constant_wide(xexp(result, 0), size));
    rtx reg = hard_reg_in(mode, regno);
    rtvec_elem(v, n++) =
        save ? gen_rtx(SET, VOIDmode, slot, reg) : gen_rtx(SET, VOIDmode, reg, slot);
    size += static_cast<int>(mode_size[mode]);
  }
  rtvec_count(v) = n;
  return gen_rtx(PARALLEL, VOIDmode, v);
}

// Emits the insns that store the argument registers in a new stack block. The call of
// apply_args_size also fills the mode table that the loop reads. The code depends on the registers
// still holding their incoming values, so expand_builtin places it at the start of the function.
rtx expand_builtin_apply_args() {
  rtx block = assign_stack_local(BLKmode, apply_args_size(), -1);
  int size = pointer_size() / 8;
  for (int regno = 0; regno < hard_register_count; regno++) {
    machine_mode mode = apply_args_mode[regno];
    if (mode == VOIDmode)
      continue;
    size = align_up(size, mode);
    emit_move_insn(change_address(block, mode, plus_constant_wide(xexp(block, 0), size)),
                   hard_reg_in(mode, regno));
    size += static_cast<int>(mode_size[mode]);
  }
  // Word 0 gets the address of the incoming stack arguments; expand_builtin_apply reads it back to
  // find what to copy.
  emit_move_insn(change_address(block, pointer_mode(), xexp(block, 0)),
                 copy_to_reg(virtual_incoming_args_rtx));
  return copy_addr_to_reg(xexp(block, 0));
}

rtx expand_builtin_apply(rtx function, rtx arguments, rtx argsize) {
  machine_mode pmode = pointer_mode();
  rtx result = assign_stack_local(BLKmode, apply_result_size(), -1);

  // Kept in a register because the address is used repeatedly: for the pointer in word 0 and again
  // for each register loaded below.
  arguments = force_reg(pmode, arguments);
  rtx incoming_args = gen_reg_rtx(pmode);
  emit_move_insn(incoming_args, gen_rtx(MEM, pmode, arguments));

  // A new outgoing area holding a copy of the stack arguments.
  emit_queue();
  // Postponed stack adjustments are carried out first, so that the level saved next is the actual
  // stack pointer. Restoring that level after the call releases the area pushed here.
  do_pending_stack_adjust();
  rtx old_stack_level = nullptr;
  emit_stack_save(save_block, &old_stack_level, nullptr);
  rtx dest = copy_addr_to_reg(push_block(argsize, 0, 0));
  // The stack arguments are copied before the argument registers are loaded, since a block move
  // may need those registers itself.
  emit_block_move(gen_rtx(MEM, BLKmode, dest), gen_rtx(MEM, BLKmode, incoming_args), argsize,
                  units_per_word());

  // The argument registers from the block.
  apply_args_size();
  rtx call_fusage = nullptr;
  int size = pointer_size() / 8;
  for (int regno = 0; regno < hard_register_count; regno++) {
    machine_mode mode = apply_args_mode[regno];
    if (mode == VOIDmode)
      continue;
    size = align_up(size, mode);
    rtx reg = hard_reg_in(mode, regno);
    emit_move_insn(reg, gen_rtx(MEM, mode, plus_constant_wide(arguments, size)));
    // Records the register as used by the call; otherwise the load just emitted would look dead
    // and could be deleted.
    use_reg(&call_fusage, reg);
    size += static_cast<int>(mode_size[mode]);
  }

  function = prepare_call_address(function, nullptr, &call_fusage);
  if (get_code(function) != SYMBOL_REF)
    function = memory_address(pmode, function);
  emit_call_insn(gen_untyped_call(gen_rtx(MEM, pmode, function), result, result_vector(1, result)));
  rtx call_insn = get_last_insn();
  // The untyped call pattern may emit further insns after the call proper, such as the stores of
  // the value registers, so the CALL_INSN is searched for backwards from the end.
  while (call_insn && get_code(call_insn) != CALL_INSN)
    call_insn = insn_previous(call_insn);
  if (!call_insn)
    internal_error("expand_builtin_apply: call_insn is null");
  // The usage list goes after what the call already names.
  rtx *link = &insn_call_usage_list(call_insn);
  while (*link)
    link = &xexp(*link, 1);
  *link = call_fusage;

  emit_stack_restore(save_block, old_stack_level, nullptr);
  // The result block is a local of the frame, not part of the pushed area, so its address stays
  // good after the stack level is restored.
  return copy_addr_to_reg(xexp(result, 0));
}

void expand_builtin_return(rtx result) {
  untyped_return_used = 1;
  apply_result_size();
  result = gen_rtx(MEM, BLKmode, result);
  rtx uses = nullptr;
  int size = 0;
  for (int regno = 0; regno < hard_register_count; regno++) {
    machine_mode mode = apply_result_mode[regno];
    if (mode == VOIDmode)
      continue;
    size = align_up(size, mode);
    rtx reg = hard_reg_in(mode, regno);
    emit_move_insn(reg, change_address(result, mode, plus_constant_wide(xexp(result, 0), size)));
    // The USEs are gathered in a sequence of their own and emitted after the last load. They keep
    // the value registers live up to the return, which itself sets no value.
    push_to_sequence(uses);
    emit_insn(gen_rtx(USE, VOIDmode, reg));
    uses = get_insns();
    end_sequence();
    size += static_cast<int>(mode_size[mode]);
  }
  emit_insns(uses);
  expand_null_return();
}
