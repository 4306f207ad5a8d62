// The static chain of nested functions: frame addresses of enclosing
// functions, addresses of their objects seen from a nested function, and
// trampolines, the small stubs in a parent's frame through which a pointer
// to a nested function can be called like any other.
#include <cstdlib>

#include "base/state-reset.h"
#include "base/services.h"
#include "expand/function-internal.h"
#include "expand/function.h"
#include "expand/integrate.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "output/varasm.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/target-facts.h"
#include "tree/storage.h"
#include "tree/tree.h"

namespace {

// The code every trampoline starts with; made once per compilation.
rtx trampoline_template;

void reset_trampoline_template() {
  trampoline_template = nullptr;
}
// The template is kept across functions, so it is dropped per translation unit and not per
// function.
state_reset_registration reset_chain(state_scope::translation_unit, reset_trampoline_template,
                                     "function-chain");

bool long64() {
  return pointer_size() == 64;
}
// 32 bytes of code, then the function address and the static chain, one pointer each: 32 + 4 + 4 =
// 40 bytes, or 32 + 8 + 8 = 48 with 64-bit pointers.
int trampoline_size() {
  return long64() ? 48 : 40;
}
// In bytes, and a power of two, as the masking in round_trampoline_addr requires.
int trampoline_alignment() {
  return long64() ? 64 : 32;
}
int trampoline_chain_offset() {
  return long64() ? 40 : 36;
}
constexpr int trampoline_function_offset = 32;

// Wraps an rtx in a tree node so that it can be the value of a tree list; readers take it back
// from operand 1.
tree rtl_expr_holding(rtx x) {
  tree t = make_node(rtl_expr);
  tree_operand_rtx(t, 1) = x;
  return t;
}

} // namespace

// The frame address to pass as static chain when calling decl: null for a function that is not
// nested, this function's own frame when decl is nested directly in it, else the entry of the
// enclosing function in context_display.
rtx lookup_static_chain(tree decl) {
  tree context = decl_function_context(decl);
  if (!context)
    return nullptr;
  if (context == current_function_decl || context == inline_function_decl)
    return virtual_stack_vars_rtx;
  for (tree link = context_display; link; link = link->chain)
    if (tree_purpose(link) == context)
      return tree_operand_rtx(tree_value(link), 1);
  internal_error("lookup_static_chain: context not in the display");
}

// Turns addr, which is valid inside the function that owns var, into an address usable in the
// current function. It accepts a base register with or without a constant; another form is an
// internal error.
rtx fix_lexical_addr(rtx addr, tree var) {
  tree context = decl_function_context(var);
  if (context == current_function_decl || context == inline_function_decl)
    return addr;
  function_context *fp = nullptr;
  for (function_context *p = outer_function_chain; p; p = p->outer)
    if (p->decl == context) {
      fp = p;
      break;
    }
  if (!fp)
    internal_error("fix_lexical_addr: fp is null");

  rtx basereg;
  host_wide_int displacement;
  if (get_code(addr) == REG) {
    basereg = addr;
    displacement = 0;
  } else if (get_code(addr) == PLUS && get_code(xexp(addr, 1)) == CONST_INT) {
    basereg = xexp(addr, 0);
    displacement = intval(xexp(addr, 1));
  } else {
    internal_error("fix_lexical_addr: unhandled rtx code");
  }

  rtx base = nullptr;
  // The display gives frame addresses, not argument pointers. The outer function's argument
  // pointer is therefore read from a save slot in its frame, made on first demand; the recursive
  // call reaches that slot through the display.
  if (basereg == fp->internal_arg_pointer) {
    if (!fp->arg_pointer_save_area)
      fp->arg_pointer_save_area =
          assign_outer_stack_local(pointer_mode(), get_mode_size(pointer_mode()), 0, fp);
    rtx save_addr = fix_lexical_addr(mem_address(fp->arg_pointer_save_area), var);
    base = copy_to_reg(gen_rtx(MEM, pointer_mode(), save_addr));
  } else if (basereg == virtual_stack_vars_rtx) {
    for (tree link = context_display; link; link = link->chain)
      if (tree_purpose(link) == context) {
        base = tree_operand_rtx(tree_value(link), 1);
        break;
      }
  }
  if (!base)
    internal_error("fix_lexical_addr: base is null");
  // The constant is added back to the new base: an object at virtual_stack_vars_rtx - 16 in its
  // owner is found at the owner's frame address - 16.
  return plus_constant_wide(base, displacement);
}

// Rounds up by adding the alignment less 1 and masking: with alignment 32, 100 becomes 131 and
// then 128, while 96 stays 96.
rtx round_trampoline_addr(rtx tramp) {
  machine_mode pmode = pointer_mode();
  rtx temp = gen_reg_rtx(pmode);
  temp = expand_binop(pmode, add_optab, tramp, gen_const_int(trampoline_alignment() - 1), temp, 0,
                      method_widen_or_libcall);
  return expand_binop(pmode, and_optab, temp, gen_const_int(-trampoline_alignment()), temp, 0,
                      method_widen_or_libcall);
}

rtx trampoline_address(tree function) {
  for (tree link = trampoline_list; link; link = link->chain)
    if (tree_purpose(link) == function)
      return round_trampoline_addr(mem_address(tree_operand_rtx(tree_value(link), 1)));

  // An enclosing function may already hold a trampoline for this function; its slot is then
  // reached through the static chain.
  for (function_context *fp = outer_function_chain; fp; fp = fp->outer)
    for (tree link = fp->trampoline_list; link; link = link->chain)
      if (tree_purpose(link) == function) {
        rtx slot = tree_operand_rtx(tree_value(link), 1);
        return round_trampoline_addr(fix_lexical_addr(mem_address(slot), function));
      }

  tree context = decl_function_context(function);
  function_context *fp = nullptr;
  if (context != current_function_decl)
    for (function_context *p = outer_function_chain; p; p = p->outer)
      if (p->decl == context) {
        fp = p;
        break;
      }

  // The slot may start at an unaligned address, so it has room for the rounding: 40 + 31 = 71
  // bytes still hold 40 after up to 31 are skipped.
  int slot_size = trampoline_size() + trampoline_alignment() - 1;
  rtx slot;
  if (fp) {
    slot = assign_outer_stack_local(BLKmode, slot_size, 0, fp);
    // The list entry belongs to the outer function and must last as long as its compilation, so it
    // is allocated on that function's obstack.
    push_obstacks(fp->storage.function_maybepermanent_obstack,
                  fp->storage.function_maybepermanent_obstack);
    tree rtlexp = rtl_expr_holding(slot);
    fp->trampoline_list = tree_cons(function, rtlexp, fp->trampoline_list);
    pop_obstacks();
  } else {
    slot = assign_stack_local(BLKmode, slot_size, 0);
    // The entry is needed after the current statement, so it must not go into momentary storage.
    int momentary = suspend_momentary();
    tree rtlexp = rtl_expr_holding(slot);
    trampoline_list = tree_cons(function, rtlexp, trampoline_list);
    resume_momentary(momentary);
  }
  return round_trampoline_addr(fix_lexical_addr(mem_address(slot), function));
}

// Emits the code that fills one trampoline at run time; link is an entry of a trampoline list,
// with the function as purpose and the slot inside the value.
void initialize_trampoline(tree link) {
  tree function = tree_purpose(link);
  rtx chain = lookup_static_chain(function);
  machine_mode pmode = pointer_mode();
  if (!trampoline_template) {
    // The template serves later functions too, so its rtx must not be made in storage that is
    // freed with this one.
    end_temporary_allocation();
    trampoline_template = gen_rtx(MEM, BLKmode, assemble_trampoline_template());
    resume_temporary_allocation();
  }

  // The code is collected apart because it belongs before tail_recursion_reentry, not at the
  // current end of the insns.
  start_sequence();
  rtx tramp = round_trampoline_addr(mem_address(tree_operand_rtx(tree_value(link), 1)));
  emit_block_move(gen_rtx(MEM, BLKmode, tramp), trampoline_template,
                  gen_const_int(trampoline_size()), 4);
  // The block move copies the full trampoline size, including the two data words, so these stores
  // must come after it or be overwritten.
  emit_move_insn(gen_rtx(MEM, pmode, plus_constant_wide(tramp, trampoline_function_offset)),
                 mem_address(as_decl(function)->rtl));
  emit_move_insn(gen_rtx(MEM, pmode, plus_constant_wide(tramp, trampoline_chain_offset())), chain);
  // The trampoline was written as data and will be fetched as instructions, so the flush has to
  // follow the last store.
  emit_library_call(gen_rtx(SYMBOL_REF, pmode, "cacheflush"), 0, VOIDmode, 3, tramp, pmode,
                    gen_const_int(trampoline_size()), SImode, gen_const_int(1), SImode);
  rtx seq = get_insns();
  end_sequence();
  emit_insns_before(seq, tail_recursion_reentry);
}
