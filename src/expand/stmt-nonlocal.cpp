// Gotos out of a nested function into a label of a containing function:
// the containing function's frame is reached through the static chain, its
// handler address and saved stack level are read from its frame, and the
// label travels in the static chain register to the receiver code that
// expand_end_bindings places in the containing function.
#include "base/services.h"
#include "expand/function.h"
#include "expand/stmt-internal.h"
#include "expr/expr.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"

void expand_nonlocal_goto(tree label, tree context) {
  function_context *p = find_function_data(context);
  machine_mode pmode = pointer_mode();
  rtx label_ref = gen_rtx(LABEL_REF, pmode, label_rtx(label));
  p->has_nonlocal_label = 1;
  current_function_has_nonlocal_goto = 1;
  set_label_ref_nonlocal(label_ref, true);

  // The containing function's frame pointer, from the static chain.
  emit_move_insn(hard_frame_pointer_rtx, lookup_static_chain(label));

  // Its handler address and stack level live in its frame, addressed from
  // that frame pointer.
  rtx slot = copy_rtx(p->nonlocal_goto_handler_slot);
  slot = replace_rtx(slot, virtual_stack_vars_rtx, hard_frame_pointer_rtx);
  rtx handler = copy_to_reg(slot);
  // Without a saved level there is nothing to restore from.
  if (rtx level = p->nonlocal_goto_stack_level)
    emit_stack_restore(
        2, replace_rtx(copy_rtx(level), virtual_stack_vars_rtx, hard_frame_pointer_rtx), nullptr);

  emit_move_insn(static_chain_rtx, label_ref);
  emit_insn(gen_rtx(USE, VOIDmode, hard_frame_pointer_rtx));
  emit_insn(gen_rtx(USE, VOIDmode, stack_pointer_rtx));
  emit_insn(gen_rtx(USE, VOIDmode, static_chain_rtx));
  emit_indirect_jump(handler);
}
