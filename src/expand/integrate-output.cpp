// Abstract origins and the output of saved inline functions: the marks and
// links the debugging output reads on declaration and block trees, and
// compiling a function saved as RTL when it proves to be needed.
#include <cstdlib>

#include "base/flags.h"
#include "driver/passes.h"
#include "base/services.h"
#include "expand/function.h"
#include "expand/integrate.h"
#include "expr/expr.h"
#include "output/varasm.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "tree/stor-layout.h"
#include "tree/storage.h"
#include "tree/tree.h"

namespace {

// A declaration's initial can be null or error_mark_node, so callers test it here before they
// treat it as a block.
bool block_tree_p(tree t) {
  return t != nullptr && t != error_mark_node && t->code == block;
}

// Rebuilds the constant from its value instead of reusing the saved rtx. A float-class mode goes
// by its real value; otherwise the low and high words make an integer constant with VOIDmode.
rtx fresh_const_double(rtx x) {
  if (get_mode_class(get_mode(x)) == float_class)
    return immed_real_const_1(const_double_real_value(x), get_mode(x));
  return immed_double_const(const_double_low(x), const_double_high(x), VOIDmode);
}

// A mem of a pool entry of the current function for the constant inside
// the saved const, in mode.
rtx restored_pool_mem(rtx saved_const, machine_mode mode) {
  rtx mem = force_const_mem(get_mode(saved_const), xexp(saved_const, 0));
  // The modes differ only for a SUBREG: with an SImode constant under an HImode SUBREG, the entry
  // is made in SImode and the same address is then read in HImode.
  if (get_mode(mem) != mode)
    mem = change_address(mem, mode, mem_address(mem));
  return validize_mem(mem);
}

// Turns saved pool references back into references to the current
// function's constant pool, in place.
void restore_constants(rtx *loc) {
  // Takes the address of the slot, because a replaced rtx has to be stored back into its parent.
  rtx x = *loc;
  if (x == nullptr)
    return;
  if (x->code == CONST_DOUBLE) {
    *loc = fresh_const_double(x);
    return;
  }
  if (x->code == CONST && saved_pool_reference(x)) {
    // The inner constant may hold saved references of its own, so it is restored before it goes
    // into the pool.
    restore_constants(&xexp(x, 0));
    *loc = restored_pool_mem(x, get_mode(x));
    return;
  }
  if (x->code == SUBREG && saved_pool_reference(x)) {
    rtx inner = subreg_reg(x);
    restore_constants(&xexp(inner, 0));
    *loc = restored_pool_mem(inner, get_mode(x));
    return;
  }
  // An ADDRESS stands for where the pool entry lies, not for its contents, so the address replaces
  // it without the mem.
  if (x->code == ADDRESS && saved_pool_reference(x)) {
    restore_constants(&xexp(x, 0));
    *loc = mem_address(force_const_mem(get_mode(x), xexp(x, 0)));
    return;
  }
  // Only operand and vector slots are followed. Links to other insns ('u') are skipped, which
  // keeps the walk inside one insn.
  const char *fmt = rtx_format[x->code];
  for (int i = 0; i < rtx_length[x->code]; i++) {
    if (fmt[i] == 'e') {
      restore_constants(&xexp(x, i));
    } else if ((fmt[i] == 'E' || fmt[i] == 'V') && xvec(x, i)) {
      for (int j = 0; j < xveclen(x, i); j++)
        restore_constants(&xvecexp(x, i, j));
    }
  }
}

// Bits that are set turn their variable on; clear bits leave it as it stands, so nothing is reset
// here.
void restore_flags(int flags) {
  if (flags & inline_calls_alloca)
    current_function_calls_alloca = 1;
  if (flags & inline_calls_setjmp)
    current_function_calls_setjmp = 1;
  if (flags & inline_returns_struct)
    current_function_returns_struct = 1;
  if (flags & inline_returns_pcc_struct)
    current_function_returns_pcc_struct = 1;
  if (flags & inline_needs_context)
    current_function_needs_context = 1;
  if (flags & inline_has_nonlocal_label)
    current_function_has_nonlocal_label = 1;
  if (flags & inline_returns_pointer)
    current_function_returns_pointer = 1;
  if (flags & inline_uses_const_pool)
    current_function_uses_const_pool = 1;
  if (flags & inline_calls_longjmp)
    current_function_calls_longjmp = 1;
  if (flags & inline_uses_pic_offset_table)
    current_function_uses_pic_offset_table = 1;
}

} // namespace

// A declaration that already has an origin is left alone, along with its parameters and blocks.
// The origin is stored before descending, so a second visit stops at once.
void set_decl_origin_self(tree decl) {
  declaration_node *d = as_decl(decl);
  if (d->abstract_origin != nullptr)
    return;
  d->abstract_origin = decl;
  if (decl->code == function_decl) {
    for (tree parm = d->arguments; parm; parm = parm->chain)
      as_decl(parm)->abstract_origin = parm;
    if (block_tree_p(d->initial))
      set_block_origin_self(d->initial);
  }
}

// Recurses together with set_decl_origin_self, which carries the walk into functions declared
// inside a block.
void set_block_origin_self(tree blk) {
  tree_block *b = as_block(blk);
  if (b->abstract_origin != nullptr)
    return;
  b->abstract_origin = blk;
  for (tree decl = b->vars; decl; decl = decl->chain)
    set_decl_origin_self(decl);
  for (tree sub = b->subblocks; sub; sub = sub->chain)
    set_block_origin_self(sub);
}

// Has no early return, unlike the origin walk, so a later call with 0 clears what a call with 1
// marked. Only the low bit counts: a flag of 2 stores 0.
void set_decl_abstract_flags(tree decl, int flag) {
  declaration_node *d = as_decl(decl);
  d->abstract = flag & 1;
  if (decl->code == function_decl) {
    for (tree parm = d->arguments; parm; parm = parm->chain)
      as_decl(parm)->abstract = flag & 1;
    if (block_tree_p(d->initial))
      set_block_abstract_flags(d->initial, flag);
  }
}

void set_block_abstract_flags(tree blk, int flag) {
  tree_block *b = as_block(blk);
  b->abstract_flag = flag & 1;
  for (tree decl = b->vars; decl; decl = decl->chain)
    set_decl_abstract_flags(decl, flag);
  for (tree sub = b->subblocks; sub; sub = sub->chain)
    set_block_abstract_flags(sub, flag);
}

// Sets up the function's state afresh, overlays what the saved header recorded, repairs the saved
// insns in place and compiles them. It ends with no current function, so it must not be called
// while another one is being compiled.
void output_inline_function(tree fndecl) {
  int save_flag_no_inline = flag_no_inline;
  temporary_allocation();
  declaration_node *d = as_decl(fndecl);
  rtx head = d->saved_insns;
  current_function_decl = fndecl;

  init_function_start(fndecl, "lossage", 1);
  assign_parms(fndecl, 1);
  // The frame is as large as it was when the function was saved.
  assign_stack_local(BLKmode, d->frame_size, 0);
  restore_reg_data(header_first_insn(head));

  // Comes after the parameter and frame set-up, so the saved lists replace whatever that left
  // there.
  stack_slot_list = header_stack_slot_list(head);
  forced_labels = header_forced_labels(head);
  restore_flags(header_flags(head));
  current_function_outgoing_args_size = header_outgoing_args_size(head);
  current_function_pops_args = header_pops_args(head);
  // The function's end is not expanded again.
  immediate_size_expand--;

  rtx last = nullptr;
  for (rtx insn = header_first_insn(head); insn; insn = insn_next(insn)) {
    last = insn;
    // Notes, labels and barriers have no pattern to restore, but they still count for last.
    if (rtx_class[insn->code] != 'i')
      continue;
    restore_constants(&insn_pattern(insn));
    // Register notes can mention pool constants as well as the pattern can.
    restore_constants(&insn_reg_note_list(insn));
  }
  // The saved chain becomes the current insn chain in place of the one started during set-up.
  set_new_first_and_last_insn(header_first_insn(head), last);
  // copy_label_ref tests label numbers against this range to tell whether a non-local label
  // belongs to the current function.
  set_new_first_and_last_label_num(header_first_label_number(head), header_last_label_number(head));

  set_decl_origin_self(fndecl);
  d->defer_output = 0;

  // Held at 1 just for this compilation, then put back to the value saved on entry.
  flag_no_inline = 1;
  rest_of_compilation(fndecl);
  flag_no_inline = save_flag_no_inline;
  current_function_decl = nullptr;
}
