// The state of the function being compiled: its variables, the saved record
// of each enclosing function while a nested one is compiled, and the start
// and end of a function body.
#include "expand/function.h"

#include <cstdlib>
#include <cstring>

#include "bytecode/bc-stmt.h"
#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "expand/function-internal.h"
#include "expand/stmt.h"
#include "expr/expr.h"
#include "output/varasm.h"
#include "regalloc/reload.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/recog.h"
#include "target/target-facts.h"
#include "tree/stor-layout.h"
#include "tree/storage.h"
#include "tree/tree.h"

// Holds the state of the function being compiled in globals, and starts, suspends, resumes and
// ends such a function. init_function_start resets the globals and begins the insn chain,
// expand_function_start emits the entry code and sets up parameters, result and context display,
// and expand_function_end emits the common exit. For a nested function, push_function_context
// copies globals into a record on outer_function_chain and pop_function_context copies them back,
// last in, first out, so a push needs its pop before the outer function goes on.
const char *current_function_name;
int current_function_pops_args;
int current_function_returns_struct;
int current_function_returns_pcc_struct;
int current_function_returns_pointer;
int current_function_needs_context;
int current_function_calls_setjmp;
int current_function_calls_longjmp;
int current_function_calls_alloca;
int current_function_has_nonlocal_label;
int current_function_has_nonlocal_goto;
int current_function_contains_functions;
rtx nonlocal_goto_handler_slot;
rtx nonlocal_goto_stack_level;
tree nonlocal_labels;
int current_function_args_size;
int current_function_pretend_args_size;
rtx current_function_arg_offset_rtx;
int current_function_varargs;
int current_function_stdarg;
cumulative_args current_function_args_info;
int max_parm_reg;
rtx *parm_reg_stack_loc;
int current_function_outgoing_args_size;
rtx current_function_return_rtx;
rtx cleanup_label;
rtx return_label;
// An EXPR_LIST of registers that expand_function_end marks as used both at parm_birth_insn and at
// the end, which keeps them live in between under obey_regdecls.
rtx save_expr_regs;
rtx parm_birth_insn;
// Bytes of the frame given out so far. A 4-byte slot followed by an 8-byte one with 8-byte
// alignment takes it from 0 to 4, then it is rounded to 8 and ends at 16.
int frame_offset;
rtx tail_recursion_label;
// Marks the end of the entry code: what must run on entry can still be inserted before it when the
// function ends.
rtx tail_recursion_reentry;
rtx current_function_internal_arg_pointer;
rtx arg_pointer_save_area;
tree rtl_expr_chain;
rtx last_parm_insn;
// A list with an enclosing function as purpose and, as value, an rtl_expr whose operand 1 is that
// function's frame address. The outermost function comes first.
tree context_display;
tree trampoline_list;
int function_call_count;
temp_slot *temp_slots;
int temp_slot_level;
int target_temp_slot_level;
int current_function_uses_const_pool;
int current_function_uses_pic_offset_table;
rtx current_function_epilogue_delay_list;
int virtuals_instantiated;
// Records of the suspended functions, the innermost first.
function_context *outer_function_chain;

namespace {

// A new per-function variable needs its start value here, and a place in push_function_context_to
// and pop_function_context_from too if it has to survive a nested function.
void reset_function_variables() {
  current_function_name = nullptr;
  current_function_pops_args = 0;
  current_function_returns_struct = 0;
  current_function_returns_pcc_struct = 0;
  current_function_returns_pointer = 0;
  current_function_needs_context = 0;
  current_function_calls_setjmp = 0;
  current_function_calls_longjmp = 0;
  current_function_calls_alloca = 0;
  current_function_has_nonlocal_label = 0;
  current_function_has_nonlocal_goto = 0;
  current_function_contains_functions = 0;
  nonlocal_goto_handler_slot = nullptr;
  nonlocal_goto_stack_level = nullptr;
  nonlocal_labels = nullptr;
  current_function_args_size = 0;
  current_function_pretend_args_size = 0;
  current_function_arg_offset_rtx = nullptr;
  current_function_varargs = 0;
  current_function_stdarg = 0;
  current_function_args_info = cumulative_args{};
  max_parm_reg = first_ordinary_pseudo;
  parm_reg_stack_loc = nullptr;
  current_function_outgoing_args_size = 0;
  current_function_return_rtx = nullptr;
  cleanup_label = nullptr;
  return_label = nullptr;
  save_expr_regs = nullptr;
  stack_slot_list = nullptr;
  parm_birth_insn = nullptr;
  frame_offset = 0;
  tail_recursion_label = nullptr;
  tail_recursion_reentry = nullptr;
  current_function_internal_arg_pointer = nullptr;
  arg_pointer_save_area = nullptr;
  rtl_expr_chain = nullptr;
  last_parm_insn = nullptr;
  context_display = nullptr;
  trampoline_list = nullptr;
  function_call_count = 0;
  temp_slots = nullptr;
  temp_slot_level = 0;
  target_temp_slot_level = 0;
  current_function_uses_const_pool = 0;
  current_function_uses_pic_offset_table = 0;
  current_function_epilogue_delay_list = nullptr;
  virtuals_instantiated = 0;
}

void reset_outer_chain() {
  while (function_context *p = outer_function_chain) {
    outer_function_chain = p->outer;
    std::free(p);
  }
}

state_reset_registration reset_function_module(state_scope::function, reset_function_variables,
                                               "function");
// This has a wider scope than the reset above: starting a nested function resets the per-function
// variables, while the records of its enclosing functions must stay.
state_reset_registration reset_function_chain(state_scope::translation_unit, reset_outer_chain,
                                              "function");

// The hard register that returns a value of type, marked as the function's
// value.
rtx function_value_rtx(tree type) {
  rtx reg = hard_function_value(type, current_function_decl);
  set_reg_function_value(reg, true);
  return reg;
}

bool aggregate_code_p(tree type) {
  switch (type->code) {
  case array_type:
  case set_type:
  case record_type:
  case union_type:
  case qual_union_type:
    return true;
  default:
    return false;
  }
}

// The const_doubles made while a top-level function is compiled join its
// chain; those of a nested function, or made outside any function, do not.
bool const_double_chain_open() {
  return !outer_function_chain && current_function_decl;
}
// The value itself does not matter; the initialiser installs the hook during static
// initialisation.
[[maybe_unused]] const bool chain_hook_set =
    (const_double_chain_open_hook = const_double_chain_open, true);

} // namespace

bool aggregate_type_p(tree type) {
  return aggregate_code_p(type);
}

// ---- Nested functions ---------------------------------------------------------------

void push_function_context_to(tree context) {
  auto *p = static_cast<function_context *>(xmalloc(sizeof(function_context)));
  // The record is raw memory with no constructor run, so fields that are not set below read as
  // zero.
  std::memset(static_cast<void *>(p), 0, sizeof(function_context));
  p->outer = outer_function_chain;
  outer_function_chain = p;

  p->name = current_function_name;
  p->decl = current_function_decl;
  p->pops_args = current_function_pops_args;
  p->returns_struct = current_function_returns_struct;
  p->returns_pcc_struct = current_function_returns_pcc_struct;
  p->needs_context = current_function_needs_context;
  p->calls_setjmp = current_function_calls_setjmp;
  p->calls_longjmp = current_function_calls_longjmp;
  p->calls_alloca = current_function_calls_alloca;
  p->has_nonlocal_label = current_function_has_nonlocal_label;
  p->has_nonlocal_goto = current_function_has_nonlocal_goto;
  p->contains_functions = current_function_contains_functions;
  p->nonlocal_goto_handler_slot = nonlocal_goto_handler_slot;
  p->nonlocal_goto_stack_level = nonlocal_goto_stack_level;
  p->nonlocal_labels = nonlocal_labels;
  p->args_size = current_function_args_size;
  p->pretend_args_size = current_function_pretend_args_size;
  p->arg_offset_rtx = current_function_arg_offset_rtx;
  p->varargs = current_function_varargs;
  p->stdarg = current_function_stdarg;
  p->max_parm_reg = max_parm_reg;
  p->parm_reg_stack_loc = parm_reg_stack_loc;
  p->outgoing_args_size = current_function_outgoing_args_size;
  p->return_rtx = current_function_return_rtx;
  p->cleanup_label = cleanup_label;
  p->return_label = return_label;
  p->save_expr_regs = save_expr_regs;
  p->stack_slot_list = stack_slot_list;
  p->parm_birth_insn = parm_birth_insn;
  p->frame_offset = frame_offset;
  p->tail_recursion_label = tail_recursion_label;
  p->tail_recursion_reentry = tail_recursion_reentry;
  p->internal_arg_pointer = current_function_internal_arg_pointer;
  p->arg_pointer_save_area = arg_pointer_save_area;
  p->rtl_expr_chain = rtl_expr_chain;
  p->last_parm_insn = last_parm_insn;
  p->context_display = context_display;
  p->trampoline_list = trampoline_list;
  p->function_call_count = function_call_count;
  p->temp_slots = temp_slots;
  p->temp_slot_level = temp_slot_level;
  // Fixups queued here while a nested function is compiled run when this function is resumed, as
  // its insns are set aside until then.
  p->deferred_fixups = nullptr;
  p->uses_const_pool = current_function_uses_const_pool;
  p->uses_pic_offset_table = current_function_uses_pic_offset_table;
  p->epilogue_delay_list = current_function_epilogue_delay_list;

  save_tree_status(&p->storage, context);
  save_emit_status(&p->emit);
  // A fresh insn chain may be started only after the old one has been saved.
  init_emit();
  save_expr_status(p);
  save_stmt_status(&p->stmt);
  save_varasm_status(&p->varasm);
}

void push_function_context() {
  push_function_context_to(current_function_decl);
}

void pop_function_context_from(tree context) {
  function_context *p = outer_function_chain;
  outer_function_chain = p->outer;

  // No inline obstacks are kept apart, so only the first and last terms
  // can hold.
  current_function_contains_functions =
      (p->contains_functions || context == current_function_decl) ? 1 : 0;

  current_function_name = p->name;
  // The test above still reads the old current_function_decl, so this assignment must come after
  // it.
  current_function_decl = p->decl;
  current_function_pops_args = p->pops_args;
  current_function_returns_struct = p->returns_struct;
  current_function_returns_pcc_struct = p->returns_pcc_struct;
  current_function_needs_context = p->needs_context;
  current_function_calls_setjmp = p->calls_setjmp;
  current_function_calls_longjmp = p->calls_longjmp;
  current_function_calls_alloca = p->calls_alloca;
  current_function_has_nonlocal_label = p->has_nonlocal_label;
  current_function_has_nonlocal_goto = p->has_nonlocal_goto;
  nonlocal_goto_handler_slot = p->nonlocal_goto_handler_slot;
  nonlocal_goto_stack_level = p->nonlocal_goto_stack_level;
  nonlocal_labels = p->nonlocal_labels;
  current_function_args_size = p->args_size;
  current_function_pretend_args_size = p->pretend_args_size;
  current_function_arg_offset_rtx = p->arg_offset_rtx;
  current_function_varargs = p->varargs;
  current_function_stdarg = p->stdarg;
  max_parm_reg = p->max_parm_reg;
  parm_reg_stack_loc = p->parm_reg_stack_loc;
  current_function_outgoing_args_size = p->outgoing_args_size;
  current_function_return_rtx = p->return_rtx;
  cleanup_label = p->cleanup_label;
  return_label = p->return_label;
  save_expr_regs = p->save_expr_regs;
  stack_slot_list = p->stack_slot_list;
  parm_birth_insn = p->parm_birth_insn;
  frame_offset = p->frame_offset;
  tail_recursion_label = p->tail_recursion_label;
  tail_recursion_reentry = p->tail_recursion_reentry;
  current_function_internal_arg_pointer = p->internal_arg_pointer;
  arg_pointer_save_area = p->arg_pointer_save_area;
  rtl_expr_chain = p->rtl_expr_chain;
  last_parm_insn = p->last_parm_insn;
  context_display = p->context_display;
  trampoline_list = p->trampoline_list;
  function_call_count = p->function_call_count;
  // The slot counts in function-slots.cpp are not saved; slot_counts_now sees that the list head
  // has changed and counts anew.
  temp_slots = p->temp_slots;
  temp_slot_level = p->temp_slot_level;
  current_function_epilogue_delay_list = p->epilogue_delay_list;
  current_function_uses_const_pool = p->uses_const_pool;
  current_function_uses_pic_offset_table = p->uses_pic_offset_table;
  reg_renumber = nullptr;

  // These must all be back before the fixups below, which change this function's own insns.
  restore_tree_status(&p->storage);
  restore_expr_status(p);
  restore_emit_status(&p->emit);
  restore_stmt_status(&p->stmt);
  restore_varasm_status(&p->varasm);

  // Variables a nested function moved into this function's frame.
  for (deferred_var_fixup *q = p->deferred_fixups; q; q = q->next)
    fixup_var_refs(q->reg, q->promoted_mode, q->is_unsigned);

  std::free(p);
  rtx_equal_function_value_matters = 1;
  // Compiling the nested function can have set this to 1. This function is still being expanded
  // and its outgoing argument area can still grow, so its new slots must again be based on
  // virtual_stack_vars_rtx.
  virtuals_instantiated = 0;
}

void pop_function_context() {
  // Passing the decl in force makes the comparison in pop_function_context_from true, so the outer
  // function is marked as containing functions.
  pop_function_context_from(current_function_decl);
}

function_context *find_function_data(tree decl) {
  for (function_context *p = outer_function_chain; p; p = p->outer)
    if (p->decl == decl)
      return p;
  internal_error("find_function_data: function is not suspended");
}

int get_frame_size() {
  return frame_offset;
}

// ---- Function start ------------------------------------------------------------------

void init_function_start(tree subr, const char *filename, int line) {
  // The previous function emitted every increment it queued.
  init_queue();
  // The reset comes first, since it would wipe the values set further down.
  reset_function_state();
  // The function's insn chain, register tables and constant pool, on its
  // obstack.
  init_emit();
  init_const_rtx_hash_table();

  current_function_name = decl_printable_name(subr, nullptr);
  // current_function_decl must be set before the call, as this line reads it and not subr.
  current_function_needs_context = decl_function_context(current_function_decl) != nullptr;

  immediate_size_expand++;

  emit_line_note(filename, line);
  emit_note(nullptr, NOTE_INSN_DELETED);

  tree result_type = subr->type->type;
  if (aggregate_value_p(as_decl(subr)->result))
    current_function_returns_struct = 1;
  if (warn_aggregate_return && aggregate_code_p(result_type))
    warning("function returns an aggregate");
  current_function_returns_pointer =
      result_type->code == pointer_type || result_type->code == reference_type;
}

void mark_varargs() {
  current_function_varargs = 1;
}

void expand_main_function() {}

void expand_function_start(tree subr, int parms_have_cleanups) {
  if (output_bytecode) {
    bc_expand_function_start(subr, parms_have_cleanups);
    return;
  }
  (void)parms_have_cleanups;
  init_recog_no_volatile();

  rtx last_ptr = nullptr;
  if (current_function_needs_context) {
    machine_mode pmode = pointer_mode();
    // This must be the first slot: frame_offset is still 0, so the chain is stored at the very
    // start of the frame, where the display loop of a function nested in this one loads it from
    // the frame address with no offset added.
    last_ptr = assign_stack_local(pmode, get_mode_size(pmode), 0);
    emit_move_insn(last_ptr, static_chain_incoming_rtx);
  }

  cleanup_label = nullptr;
  return_label = gen_label_rtx();

  tree result = as_decl(subr)->result;
  if (!aggregate_value_p(result)) {
    if (as_type(result->type)->mode == VOIDmode) {
      as_decl(result)->rtl = nullptr;
    } else {
      as_decl(result)->rtl = function_value_rtx(result->type);
      as_decl(result)->regdecl = 1;
    }
  }

  assign_parms(subr, 0);

  emit_note(nullptr, NOTE_INSN_FUNCTION_BEG);
  if (get_code(get_last_insn()) != NOTE)
    emit_note(nullptr, NOTE_INSN_DELETED);
  parm_birth_insn = get_last_insn();

  if (obey_regdecls) {
    // A use here and another in expand_function_end span the whole body, which keeps the parameter
    // registers from being given to something else in between.
    for (int i = first_ordinary_pseudo; i < max_parm_reg; i++)
      use_variable(regno_reg_rtx[i]);
    if (current_function_internal_arg_pointer != virtual_incoming_args_rtx)
      use_variable(current_function_internal_arg_pointer);
  }

  // The display: the frame address of each enclosing function.
  context_display = nullptr;
  if (current_function_needs_context) {
    if (!obey_regdecls)
      last_ptr = copy_to_reg(static_chain_incoming_rtx);
    // For c inside b inside a, the incoming chain is b's frame address, and loading from that
    // address gives a's. tree_cons puts each new entry in front, so the list ends up as a, b.
    for (tree fn = decl_function_context(current_function_decl); fn;) {
      // The list nodes are used throughout the body, so they must not be made on the momentary
      // obstack, which is emptied sooner.
      int momentary = suspend_momentary();
      tree rtlexp = make_node(rtl_expr);
      tree_operand_rtx(rtlexp, 1) = last_ptr;
      context_display = tree_cons(fn, rtlexp, context_display);
      resume_momentary(momentary);
      fn = decl_function_context(fn);
      // The outermost function was given no chain, so there is nothing to load from its frame.
      if (!fn)
        break;
      last_ptr =
          copy_to_reg(gen_rtx(MEM, pointer_mode(), memory_address(pointer_mode(), last_ptr)));
      if (!optimize)
        save_expr_regs = gen_rtx(EXPR_LIST, VOIDmode, last_ptr, save_expr_regs);
    }
  }

  tail_recursion_reentry = emit_note(nullptr, NOTE_INSN_DELETED);

  // Sizes of variable-size parameter types are evaluated at entry, for their effect only. The list
  // is gathered newest first, so it is reversed to have earlier sizes computed first.
  for (tree t = nreverse(get_pending_sizes()); t; t = t->chain)
    expand_expr(tree_value(t), const0_rtx, VOIDmode, 0);

  force_next_line_note();
}

// ---- Function end ----------------------------------------------------------------------

void use_variable(rtx x) {
  if (get_code(x) == REG) {
    emit_insn(gen_rtx(USE, VOIDmode, x));
  } else if (get_code(x) == MEM && get_code(mem_address(x)) == REG) {
    // A MEM addressed by a lone register needs that register kept, unless it is a virtual register
    // or the internal argument pointer. A MEM at register + 8 gets no USE at all.
    int regno = reg_number(mem_address(x));
    if ((regno < first_pseudo_register || regno > last_virtual_register) &&
        mem_address(x) != current_function_internal_arg_pointer)
      emit_insn(gen_rtx(USE, VOIDmode, mem_address(x)));
  }
}

void use_variable_after(rtx x, rtx after) {
  if (get_code(x) == REG) {
    emit_insn_after(gen_rtx(USE, VOIDmode, x), after);
  } else if (get_code(x) == MEM && get_code(mem_address(x)) == REG) {
    int regno = reg_number(mem_address(x));
    if ((regno < first_pseudo_register || regno > last_virtual_register) &&
        mem_address(x) != current_function_internal_arg_pointer)
      emit_insn_after(gen_rtx(USE, VOIDmode, mem_address(x)), after);
  }
}

void delete_handlers() {
  for (rtx insn = get_insns(); insn; insn = insn_next(insn)) {
    if (get_code(insn) == CODE_LABEL) {
      // Without the preserved mark, a label that nothing jumps to can be deleted.
      set_label_preserved(insn, false);
      tree prev = nullptr;
      for (tree t = nonlocal_labels; t; t = t->chain) {
        if (as_decl(tree_value(t))->rtl == insn) {
          if (prev)
            prev->chain = t->chain;
          else
            nonlocal_labels = t->chain;
        } else {
          // prev moves on only past an entry that stays, so that two matching entries in a row
          // both come out.
          prev = t;
        }
      }
    }
    if (get_code(insn) == INSN &&
        ((nonlocal_goto_handler_slot &&
          reg_mentioned_p(nonlocal_goto_handler_slot, insn_pattern(insn))) ||
         (nonlocal_goto_stack_level &&
          reg_mentioned_p(nonlocal_goto_stack_level, insn_pattern(insn)))))
      delete_insn(insn);
  }
}

rtx nonlocal_label_rtx_list() {
  rtx x = nullptr;
  for (tree t = nonlocal_labels; t; t = t->chain)
    x = gen_rtx(EXPR_LIST, VOIDmode, label_rtx(tree_value(t)), x);
  return x;
}

void expand_function_end(const char *filename, int line, int end_bindings) {
  if (output_bytecode) {
    bc_expand_function_end();
    return;
  }
  (void)end_bindings;

  if (arg_pointer_save_area) {
    // That the area is needed may show only while the body is expanded, so the store is made now
    // and put back into the entry code, before the reentry note.
    start_sequence();
    emit_move_insn(validize_mem(arg_pointer_save_area), virtual_incoming_args_rtx);
    rtx seq = gen_sequence();
    end_sequence();
    emit_insn_before(seq, tail_recursion_reentry);
  }

  for (tree link = trampoline_list; link; link = link->chain)
    initialize_trampoline(link);

  if (warn_unused && extra_warnings) {
    for (tree decl = as_decl(current_function_decl)->arguments; decl; decl = decl->chain)
      if (!decl->used && decl->code == parm_decl && as_decl(decl)->name && !as_decl(decl)->hidden)
        warning_with_decl(decl, "unused parameter `%s'");
  }

  // A handler slot exists but the function has no nonlocal label, so the insns that fill the
  // handler slots serve no purpose.
  if (nonlocal_goto_handler_slot && !current_function_has_nonlocal_label)
    delete_handlers();

  // A sequence still open would take the insns emitted below away from the function's chain.
  while (in_sequence_p())
    end_sequence();

  immediate_size_expand--;

  if (obey_regdecls) {
    for (int i = first_ordinary_pseudo; i < max_parm_reg; i++)
      use_variable(regno_reg_rtx[i]);
    for (rtx t = save_expr_regs; t; t = xexp(t, 1)) {
      use_variable(xexp(t, 0));
      use_variable_after(xexp(t, 0), parm_birth_insn);
    }
    if (current_function_internal_arg_pointer != virtual_incoming_args_rtx)
      use_variable(current_function_internal_arg_pointer);
  }

  // Pops that the function's exit makes needless are dropped first; what remains is emitted while
  // still in front of the end note.
  clear_pending_stack_adjust();
  do_pending_stack_adjust();

  emit_note(nullptr, NOTE_INSN_FUNCTION_END);
  emit_line_note_force(filename, line);

  if (return_label)
    emit_label(return_label);

  // From here on the code follows return_label, so jumps to it and the fall-through path both pass
  // through the result move.
  tree result = as_decl(current_function_decl)->result;
  rtx result_rtl = as_decl(result)->rtl;
  // A result that already sits in its hard register needs no copy; one held in a pseudo does. The
  // USE keeps the hard register live up to the end, as no insn here reads it.
  if (result_rtl && get_code(result_rtl) == REG &&
      reg_number(result_rtl) >= first_pseudo_register) {
    rtx real_decl_result = function_value_rtx(result->type);
    emit_move_insn(real_decl_result, result_rtl);
    emit_insn(gen_rtx(USE, VOIDmode, real_decl_result));
  }

  if (current_function_returns_struct) {
    // The result is a MEM here; the caller gets its address, not its contents.
    rtx value_address = mem_address(result_rtl);
    rtx outgoing = gen_rtx(REG, pointer_mode(), 2);
    set_reg_function_value(outgoing, true);
    emit_move_insn(outgoing, value_address);
    use_variable(outgoing);
  }

  // Runs last, over the whole chain, so that the labels and insns emitted above are in place.
  expand_fixups(get_insns());
}
