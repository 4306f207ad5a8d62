// Bytecode expansion of functions, declarations and statements.

#include "bytecode/bc-stmt.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bytecode/bc-expand.h"
#include "bytecode/bc-typecd.h"
#include "tree/lang-hooks.h"
#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "expand/stmt-internal.h"
#include "expand/stmt.h"
#include "output/varasm.h"
#include "target/target-facts.h"
#include "tree/fold-const.h"
#include "tree/tree.h"

// Writes functions as bytecode in a single pass while their statements arrive. Start and end calls
// bracket each function, conditional, loop, binding contour and switch, pushing and popping
// entries on the stacks of stmt_state, so the calls must nest properly. Jumps to labels already
// defined are mostly written directly, using the recorded contours to run cleanups and restore the
// stack; the others go to stubs queued in fixups, which the end of the function writes behind its
// final return. A switch writes its body first and its dispatch code and table last, from the
// cases collected meanwhile.
rtx this_function_callinfo;
// The label that bc_emit_trampoline returned for the function's bytecode; the callinfo record
// refers to it.
const char *this_function_bytecode;
// Made at function start only if still null, and cleared at function end so that the next function
// does not inherit this one's descriptor.
rtx this_function_calldesc;

namespace {

// What a binding contour records in bytecode mode: when it was entered (in
// the numbering of label definitions) and the stack depth at its entry.
struct block_info {
  nesting_entry *block;
  int32_t entry_uid;
  int32_t stack_level;
};
// Innermost contour last; gotos scan it from the back.
std::vector<block_info> blocks;

// A jump waiting for its label: its own stub label, the target and the stack
// level the stub restores (-1: none).
struct fixup {
  bc_label *own;
  bc_label *target;
  int32_t stack_level;
};
std::vector<fixup> fixups;

// Bounds are inclusive. bc_pushcase enters single values, so low and high are the same there.
struct case_range {
  tree low;
  tree high;
  tree label;
};
// One open switch. The dispatch label marks the code that bc_expand_end_case writes after the
// body, and a null default_label means that unmatched values go to the exit label.
struct case_info {
  nesting_entry *entry;
  bc_label *dispatch;
  tree index_type;
  tree default_label;
  std::vector<case_range> ranges; // ascending
};
std::vector<case_info> cases;

int callinfo_counter;

void reset_bytecode_statements() {
  blocks.clear();
  fixups.clear();
  cases.clear();
  this_function_callinfo = nullptr;
  this_function_bytecode = nullptr;
  this_function_calldesc = nullptr;
}
// Kept apart from the per-function reset because the counter makes label names: restarting it for
// each function would give two functions in one translation unit the same "*.LX0".
void reset_callinfo_counter() {
  callinfo_counter = 0;
}
state_reset_registration reset_stmt(state_scope::function, reset_bytecode_statements, "bc-stmt");
state_reset_registration reset_counter(state_scope::translation_unit, reset_callinfo_counter,
                                       "bc-stmt labels");

rtx new_label_rtx() {
  return bc_gen_rtx(nullptr, 0, bc_get_bytecode_label());
}

void emit_jump_to(int opcode, bc_label *label) {
  bc_emit_bytecode(opcode);
  bc_emit_bytecode_labelref(label);
}

// Accepts null, so callers can pass optional labels, such as an absent exit or end label, without
// testing them.
void define(rtx label) {
  if (label)
    bc_emit_bytecode_labeldef(bc_label_of(label));
}

// Keeps just the low word of the constant, so it suits values known to fit in 32 bits.
int32_t int_value(tree cst) {
  return static_cast<int32_t>(tree_int_cst_low(cst));
}

bool automatic_var_p(tree decl) {
  return decl->code == var_decl && !decl->static_flag && !as_decl(decl)->external;
}

// False for a type without a size as well as for one whose size is computed at run time; callers
// that must tell these apart test the size first.
bool constant_size_p(tree type) {
  tree size = as_type(type)->size;
  return size && size->code == integer_cst;
}

// A list entry with a null value has nothing to run and is skipped. The others are expanded as
// statements, so their values are dropped.
void expand_block_cleanups(nesting_entry *block) {
  for (tree c = block->data.block.cleanup_list; c; c = c->chain)
    if (tree_value(c))
      bc_expand_expr_stmt(tree_value(c));
}

void emit_word(uint32_t w) {
  unsigned char bytes[4];
  bc_store_word_le(bytes, w);
  bc_emit_bytecode_const(bytes, 4);
}

// The bytecode label of a label_decl, made on first use.
rtx decl_label(tree label) {
  declaration_node *d = as_decl(label);
  if (!d->rtl)
    d->rtl = new_label_rtx();
  return d->rtl;
}

} // namespace

namespace {

// The labels that the statement and expression expanders make while
// bytecode is written are bytecode labels of the function being written.
rtx bytecode_label_maker() {
  // Null is returned when bytecode is not being written.
  return output_bytecode ? new_label_rtx() : nullptr;
}
// The constructor of the one static object installs the label maker during static initialization,
// so no explicit setup call is needed.
struct label_maker_installation {
  label_maker_installation() { set_label_maker(bytecode_label_maker); }
} install_label_maker;

} // namespace

bc_label *bc_label_of(rtx label) {
  return bytecode_bc_label(label);
}

// ---- Functions ------------------------------------------------------------------------

rtx bc_build_calldesc(tree fndecl) {
  // tree_cons puts each type at the front, so for parameters (int, double) the list reads double,
  // int until nreverse restores the declared order.
  tree arg_types = nullptr;
  for (tree p = as_decl(fndecl)->arguments; p; p = p->chain)
    arg_types = tree_cons(nullptr, p->type, arg_types);
  return bc_make_calldesc(fndecl->type->type, nreverse(arg_types));
}

void bc_expand_function_start(tree fndecl, int parms_have_cleanups) {
  (void)parms_have_cleanups;
  const char *name = identifier_pointer(as_decl(fndecl)->assembler_name);
  if (fndecl->public_flag)
    bc_globalize_label(name);
  int32_t argsz = 0;
  for (tree p = as_decl(fndecl)->arguments; p; p = p->chain) {
    declaration_node *d = as_decl(p);
    if (d->rtl)
      internal_error("bc_expand_function_start: unexpected d->rtl");
    // Each parameter's address is the sum of the sizes before it, with no padding added: sizes 4,
    // 8 and 4 give offsets 0, 4 and 12. A parameter without a constant size advances the offset by
    // the size of a pointer.
    d->rtl = bc_gen_rtx(nullptr, argsz, nullptr);
    tree size = as_type(p->type)->size;
    argsz += size && size->code == integer_cst ? int_value(size) : pointer_size();
  }
  // These counters belong to one function and must be zero before its code is written, because the
  // callinfo record is filled from two of them at the end.
  stack_depth = 0;
  max_stack_depth = 0;
  local_vars_size = 0;
  bc_begin_function(bc_xstrdup(name));
  char label[32];
  std::snprintf(label, sizeof label, "*.LX%d", callinfo_counter++);
  // The name is copied to permanent storage because the label buffer is gone when this function
  // returns, while the rtx is still needed at function end.
  this_function_callinfo = bc_gen_rtx(bc_permanent_string(label), 0, nullptr);
  this_function_bytecode = bc_emit_trampoline(bytecode_label_name(this_function_callinfo));
  if (!this_function_calldesc)
    this_function_calldesc = bc_build_calldesc(fndecl);
}

void bc_expand_function_end() {
  // The order matters: the return keeps control from running off the body into the stubs, and the
  // stubs must be written before bc_end_function closes the bytecode.
  bc_expand_null_return();
  bc_fixup_gotos();
  const char *ptrconsts = bc_end_function();
  text_section();
  bc_align_const(2);
  // The callinfo record has five fields in this order: maximum stack depth, bytes of locals, and
  // references to the bytecode, the pointer constants and the call descriptor. It is written last
  // because the first two are final only after the whole body and its stubs have been expanded.
  bc_emit_const_labeldef(bytecode_label_name(this_function_callinfo));
  unsigned char word[4];
  bc_store_word_le(word, static_cast<uint32_t>(max_stack_depth));
  bc_emit_const(word, 4);
  bc_store_word_le(word, static_cast<uint32_t>(local_vars_size));
  bc_emit_const(word, 4);
  bc_emit_const_labelref(this_function_bytecode, 0);
  bc_emit_const_labelref(ptrconsts, 0);
  bc_emit_const_labelref(bc_rtx_name(this_function_calldesc), 0);
  this_function_calldesc = nullptr;
}

// ---- Gotos and fixups -----------------------------------------------------------------------

void bc_expand_goto_internal(int opcode, rtx label, tree body) {
  bc_label *target = bc_label_of(label);
  // Stays -1 when the jump leaves no contour or the label is not yet defined; the stack is then
  // left as it is.
  int32_t level = -1;
  if (target->defined) {
    // Contours entered after the label was defined are being left, innermost first. With entry
    // uids 3, 8 and 12 and a label uid of 5, the scan handles 12 and 8 and stops at 3, so level
    // ends as the stack level at entry to contour 8, the outermost one left.
    for (size_t i = blocks.size(); i-- > 0 && blocks[i].entry_uid > target->uid;) {
      level = blocks[i].stack_level;
      expand_block_cleanups(blocks[i].block);
    }
    // A conditional jump that needs a different stack level cannot adjust here, since the path
    // that does not jump would be adjusted too. It goes through a stub, which is reached only when
    // the jump is taken.
    if (level < 0 || level == stack_depth || opcode == bc_op_jump) {
      if (level >= 0)
        bc_adjust_stack(stack_depth - level);
      if (body && body->code == label_decl && as_decl(body)->built_in)
        error("jump to `%s' invalidly jumps into binding contour",
              identifier_pointer(as_decl(body)->name));
      emit_jump_to(opcode, target);
      return;
    }
  }
  bc_expand_fixup(opcode, label, level);
}

void bc_expand_fixup(int opcode, rtx label, int32_t stack_level) {
  // The code jumps to a fresh label of its own; that label is defined later, in front of the stub
  // that restores the stack and jumps on to the real target.
  fixup f{bc_get_bytecode_label(), bc_label_of(label), stack_level};
  fixups.insert(fixups.begin(), f);
  emit_jump_to(opcode, f.own);
}

void bc_fixup_gotos() {
  for (const fixup &f : fixups) {
    bc_emit_bytecode_labeldef(f.own);
    // Stubs are independent entry points, not a sequence, so the compile-time depth is put back
    // after each one and every stub is counted from the same depth.
    int32_t saved = stack_depth;
    if (f.stack_level >= 0)
      bc_adjust_stack(stack_depth - f.stack_level);
    emit_jump_to(bc_op_jump, f.target);
    stack_depth = saved;
  }
  fixups.clear();
}

// ---- Conditionals and loops -------------------------------------------------------------------

void bc_expand_start_cond(tree cond, int exitflag) {
  nesting_entry *c = push_nesting_entry(nesting_kind::cond, &stmt_state.cond_stack);
  c->exit_label = exitflag ? new_label_rtx() : nullptr;
  // The false case has a label of its own even when the statement has an
  // exit label: an exit from the then-part must not land in the else-part.
  c->data.cond.else_label = new_label_rtx();
  c->data.cond.end_label = nullptr;
  bc_expand_expr(cond);
  bc_expand_truth_conversion(cond->type);
  emit_jump_to(bc_op_jump_if_false, bc_label_of(c->data.cond.else_label));
}

void bc_expand_start_elseif(tree cond) {
  nesting_entry *c = stmt_state.cond_stack;
  // All arms of an if / else-if chain share one end label, made by the first arm that needs it.
  if (!c->data.cond.end_label)
    c->data.cond.end_label = new_label_rtx();
  // The finished arm must jump away before the false label is placed, or it would run on into the
  // next condition.
  emit_jump_to(bc_op_jump, bc_label_of(c->data.cond.end_label));
  define(c->data.cond.else_label);
  bc_expand_elseif(cond);
}

void bc_expand_elseif(tree cond) {
  nesting_entry *c = stmt_state.cond_stack;
  // The previous false label has been used up by its definition, so each new condition needs a
  // fresh one.
  c->data.cond.else_label = new_label_rtx();
  bc_expand_expr(cond);
  bc_expand_truth_conversion(cond->type);
  emit_jump_to(bc_op_jump_if_false, bc_label_of(c->data.cond.else_label));
}

void bc_expand_start_else() {
  nesting_entry *c = stmt_state.cond_stack;
  rtx aside = c->data.cond.else_label;
  // Cleared so that bc_expand_end_cond does not define the same label again after the else-part.
  c->data.cond.else_label = nullptr;
  // After an elseif the end label exists already and has jumps to it.
  if (!c->data.cond.end_label)
    c->data.cond.end_label = new_label_rtx();
  emit_jump_to(bc_op_jump, bc_label_of(c->data.cond.end_label));
  define(aside);
}

void bc_expand_end_cond() {
  nesting_entry *c = stmt_state.cond_stack;
  // Some of these may be null: a plain if has no end label, and after an else there is no false
  // label left. Whichever exist land together behind the statement.
  define(c->data.cond.else_label);
  define(c->data.cond.end_label);
  define(c->exit_label);
  pop_nesting_to(c);
  stmt_state.last_expr_type = nullptr;
}

nesting_entry *bc_expand_start_loop(int exitflag) {
  nesting_entry *l = push_nesting_entry(nesting_kind::loop, &stmt_state.loop_stack);
  l->data.loop.top_label = new_label_rtx();
  l->data.loop.bottom_label = new_label_rtx();
  l->data.loop.alt_bottom_label = nullptr;
  l->data.loop.continue_label = l->data.loop.top_label;
  // Leaving the loop by its exit label is the same as jumping to its bottom, so no separate label
  // is made.
  l->exit_label = exitflag ? l->data.loop.bottom_label : nullptr;
  define(l->data.loop.top_label);
  return l;
}

void bc_expand_loop_continue_here() {
  define(stmt_state.loop_stack->data.loop.continue_label);
}

int bc_expand_exit_loop_if_false(nesting_entry *whichloop, tree cond) {
  nesting_entry *l = whichloop ? whichloop : stmt_state.loop_stack;
  // Without a loop the condition is not expanded at all, and the 0 tells the caller that nothing
  // was emitted.
  if (!l)
    return 0;
  bc_expand_expr(cond);
  bc_expand_truth_conversion(cond->type);
  bc_expand_goto_internal(bc_op_jump_if_false, l->data.loop.bottom_label, nullptr);
  return 1;
}

namespace {

// A jump to the continue or the bottom label of a loop (the innermost one
// when none is named); 0 when there is no loop.
int jump_in_loop(nesting_entry *whichloop, bool to_continue) {
  stmt_state.last_expr_type = nullptr;
  nesting_entry *l = whichloop ? whichloop : stmt_state.loop_stack;
  if (!l)
    return 0;
  bc_expand_goto_internal(
      bc_op_jump, to_continue ? l->data.loop.continue_label : l->data.loop.bottom_label, nullptr);
  return 1;
}

} // namespace

int bc_expand_continue_loop(nesting_entry *whichloop) {
  return jump_in_loop(whichloop, true);
}

int bc_expand_exit_loop(nesting_entry *whichloop) {
  return jump_in_loop(whichloop, false);
}

int bc_expand_exit_something() {
  stmt_state.last_expr_type = nullptr;
  // The search goes outward through constructs of every kind and stops at the nearest one that was
  // opened with an exit label; 0 means there was none.
  for (nesting_entry *n = stmt_state.nesting_stack; n; n = n->enclosing)
    if (n->exit_label) {
      bc_expand_goto_internal(bc_op_jump, n->exit_label, nullptr);
      return 1;
    }
  return 0;
}

void bc_expand_end_loop() {
  nesting_entry *l = stmt_state.loop_stack;
  // The jump back comes before the bottom label, so control gets past the loop only by a jump to
  // that label.
  emit_jump_to(bc_op_jump, bc_label_of(l->data.loop.top_label));
  define(l->data.loop.bottom_label);
  pop_nesting_to(l);
  stmt_state.last_expr_type = nullptr;
}

// ---- Binding contours and declarations ----------------------------------------------------------

void bc_expand_start_bindings(int exit_flag) {
  nesting_entry *b = push_nesting_entry(nesting_kind::block, &stmt_state.block_stack);
  b->exit_label = exit_flag ? new_label_rtx() : nullptr;
  b->data.block.block_number = ++stmt_state.block_start_count;
  // The uid comes from the same sequence that orders label definitions, which lets a goto decide
  // by comparing numbers whether a label was defined before this contour was entered.
  blocks.push_back({b, bc_new_uid(), stack_depth});
}

void bc_expand_end_bindings(tree vars, int mark_ends, int dont_jump_in) {
  (void)mark_ends;
  (void)dont_jump_in;
  if (warn_unused)
    for (tree v = vars; v; v = v->chain)
      if (v->code == var_decl && !v->used)
        warning_with_decl(v, "unused variable `%s'");
  nesting_entry *b = stmt_state.block_stack;
  define(b->exit_label);
  // Drops the record of this contour and those of deeper ones. b->level is read here, so the
  // nesting entry is popped afterwards.
  while (!blocks.empty() && blocks.back().block->level >= b->level)
    blocks.pop_back();
  pop_nesting_to(b);
}

void bc_expand_decl(tree decl, tree cleanup) {
  // A call without a declaration is accepted only if it brings a cleanup, and emits nothing.
  if (!decl) {
    if (!cleanup)
      internal_error("bc_expand_decl: cleanup is null");
    return;
  }
  if (!automatic_var_p(decl))
    return;
  declaration_node *d = as_decl(decl);
  tree type = decl->type;
  if (type == error_mark_node || !as_type(type)->size) {
    // An erroneous or incomplete type has no size to allocate, so the variable gets a placeholder
    // at offset 0 and later uses still find an rtx.
    d->rtl = bc_gen_rtx(nullptr, 0, nullptr);
  } else if (constant_size_p(type)) {
    d->rtl = bc_allocate_local(int_size_in_bytes(type), d->align);
  } else {
    d->rtl = bc_allocate_variable_array(as_type(type)->size);
  }
}

// Pushes the size, allocates a block of that size at run time, and stores the resulting pointer in
// the variable's local slot, whose address is pushed last. bc_expand_decl must have set the slot's
// rtx before.
void bc_expand_variable_local_init(tree decl) {
  bc_expand_expr(size_in_bytes(decl->type));
  bc_emit_instruction(bc_op_allocate_block);
  bc_load_localaddr(as_decl(decl)->rtl);
  bc_emit_instruction(bc_op_store_P);
}

void bc_expand_decl_init(tree decl) {
  if (decl->static_flag || as_decl(decl)->external)
    return;
  int32_t depth = stack_depth;
  tree type = decl->type;
  // Storage of variable size is obtained even when there is no initializer. An incomplete type is
  // excluded by the size test, since constant_size_p is false for it too.
  if (type != error_mark_node && as_type(type)->size && !constant_size_p(type))
    bc_expand_variable_local_init(decl);
  tree init = as_decl(decl)->initial;
  // An error mark as the initializer makes a scalar start at zero; variables of other types are
  // left without a store.
  if (init == error_mark_node) {
    tree_code tc = type->code;
    if (tc == integer_type || tc == real_type || tc == enumeral_type || tc == pointer_type) {
      // Zero has the same bits in every scalar mode.
      tree zero = build_int_2(0, 0);
      zero->type = type;
      bc_expand_assignment(decl, zero, 0);
    }
  } else if (init) {
    bc_expand_assignment(decl, init, 0);
  }
  if (stack_depth < depth)
    internal_error("bc_expand_decl_init: unexpected stack_depth < depth");
  // Whatever the assignment left behind is removed: entering at depth 3 and ending at depth 4
  // gives an adjustment of 1. Ending below the entry depth would mean that someone else's value
  // was consumed, hence the check above.
  bc_adjust_stack(stack_depth - depth);
}

// ---- Switch statements -----------------------------------------------------------------------

void bc_expand_start_case(tree expr, tree type) {
  nesting_entry *c = push_nesting_entry(nesting_kind::case_stmt, &stmt_state.case_stack);
  c->exit_label = new_label_rtx();
  c->data.case_stmt.index = expr;
  c->data.case_stmt.index_type = type;
  bc_expand_expr(expr);
  bc_expand_conversion(expr->type, type);
  case_info info{c, bc_get_bytecode_label(), type, nullptr, {}};
  // The index is computed once, up front, and control then skips the body, because the table
  // cannot be written until all cases are known.
  emit_jump_to(bc_op_jump, info.dispatch);
  cases.push_back(std::move(info));
}

// Returns 0 on success, 1 outside a switch, 2 for a duplicate value or second default, and 3 for a
// value that does not fit the index type or is not constant. On failure the label is not defined
// here.
int bc_pushcase(tree value, tree label) {
  if (cases.empty())
    return 1;
  case_info &info = cases.back();
  if (value) {
    // The value must fit before it is converted: conversion would wrap it.
    if (value->code == integer_cst && !int_fits_type_p(value, info.index_type))
      return 3;
    value = fold(lang_hooks.convert(info.index_type, value));
    if (value->code != integer_cst)
      return 3;
    // Keeps the ranges ascending and disjoint. With 1, 5 and 9 present, 7 passes 1 and 5, stops at
    // 9 and is inserted before it; a second 5 lies within 5..5 and returns 2.
    auto pos = info.ranges.begin();
    for (; pos != info.ranges.end(); ++pos) {
      if (!tree_int_cst_lt(value, pos->low) && !tree_int_cst_lt(pos->high, value))
        return 2;
      if (tree_int_cst_lt(value, pos->low))
        break;
    }
    info.ranges.insert(pos, {value, value, label});
  } else {
    if (info.default_label)
      return 2;
    info.default_label = label;
  }
  bc_expand_label(label);
  return 0;
}

void bc_check_for_full_enumeration_handling(tree type) {
  if (cases.empty())
    return;
  const case_info &info = cases.back();
  for (tree e = as_type(type)->values; e; e = e->chain) {
    bool found = false;
    // Comparing with the low bound is enough, since bc_pushcase makes ranges of one value.
    for (const case_range &r : info.ranges)
      if (tree_int_cst_equal(r.low, tree_value(e)))
        found = true;
    if (!found)
      warning("enumerated value `%s' not handled in switch", identifier_pointer(tree_purpose(e)));
  }
  // The name of a type may be a type_decl rather than an identifier; the identifier is then taken
  // from that declaration.
  tree name = as_type(type)->name;
  if (name && name->code == type_decl)
    name = as_decl(name)->name;
  for (const case_range &r : info.ranges) {
    bool found = false;
    for (tree e = as_type(type)->values; e; e = e->chain)
      if (tree_int_cst_equal(r.low, tree_value(e)))
        found = true;
    if (!found)
      warning("case value `%d' not in enumerated type `%s'", int_value(r.low),
              name ? identifier_pointer(name) : "");
  }
}

void bc_expand_end_case(tree expr) {
  if (cases.empty())
    internal_error("bc_expand_end_case: unexpected cases.empty()");
  case_info &info = cases.back();
  nesting_entry *c = info.entry;
  bc_label *exit = bc_label_of(c->exit_label);
  // Ends the last case body, which would otherwise fall through into the dispatch code.
  emit_jump_to(bc_op_jump, exit);
  bc_emit_bytecode_labeldef(info.dispatch);

  machine_mode mode = as_type(info.index_type)->mode;
  // Relies on four consecutive opcodes: signed SI, unsigned SI, then signed and unsigned for the
  // other mode. An unsigned DImode index selects bc_op_case_SI + 3.
  int opcode = bc_op_case_SI + 2 * (mode != SImode) + (type_unsigned(info.index_type) ? 1 : 0);
  bc_label *table = bc_get_bytecode_label();
  // The opcode is followed by its operands in fixed order: table label, number of ranges, and the
  // label for values that match nothing.
  bc_emit_bytecode(opcode);
  bc_emit_bytecode_labelref(table);
  emit_word(static_cast<uint32_t>(info.ranges.size()));
  bc_emit_bytecode_labelref(info.default_label ? bc_label_of(decl_label(info.default_label))
                                               : exit);

  // The alignment must come before the label definition, so that the label marks the first entry
  // and not the padding.
  bc_align_bytecode(3);
  bc_emit_bytecode_labeldef(table);
  // Each entry is low bound, high bound and case label. The bounds take one word each in SImode
  // and two in DImode, with the order of the two following the target's endianness.
  for (const case_range &r : info.ranges) {
    if (mode == SImode) {
      emit_word(tree_int_cst_low(r.low));
      emit_word(tree_int_cst_low(r.high));
    } else if (mode == DImode) {
      for (tree v : {r.low, r.high}) {
        auto high = static_cast<uint32_t>(tree_int_cst_high(v));
        uint32_t low = tree_int_cst_low(v);
        emit_word(target_big_endian() ? high : low);
        emit_word(target_big_endian() ? low : high);
      }
    } else {
      internal_error("bc_expand_end_case: unhandled mode");
    }
    bc_emit_bytecode_labelref(bc_label_of(decl_label(r.label)));
  }

  bc_emit_bytecode_labeldef(exit);
  // A missing enumerator is of interest only if no default catches it and the index is not a
  // constant. The check reads cases.back(), so it must run before the pop below.
  if (!info.default_label && info.index_type->code == enumeral_type && expr->code != integer_cst &&
      warn_switch)
    bc_check_for_full_enumeration_handling(info.index_type);
  cases.pop_back();
  // c was copied out of the case record earlier because the reference info is no longer valid
  // after pop_back.
  pop_nesting_to(c);
}

// ---- Simple statements
// ---------------------------------------------------------------------------

void bc_expand_null_return() {
  bc_emit_instruction(bc_op_ret);
}

void bc_expand_return(tree retval) {
  bc_expand_expr(retval);
  bc_emit_instruction(bc_op_ret);
}

void bc_expand_computed_goto(tree exp) {
  bc_expand_expr(exp);
  bc_emit_instruction(bc_op_jump_computed);
}

void bc_expand_expr_stmt(tree exp) {
  bc_expand_expr(exp);
  bc_emit_instruction(bc_op_drop);
  // The value itself is already dropped; its type is recorded for whoever asks about the last
  // expression statement.
  stmt_state.last_expr_type = exp->type;
}

void bc_expand_label(tree label) {
  bc_emit_bytecode_labeldef(bc_label_of(decl_label(label)));
}

void bc_expand_goto(tree label) {
  // The declaration is passed along with its label so that the jump can be checked against the
  // declaration's flags and named in an error message.
  bc_expand_goto_internal(bc_op_jump, decl_label(label), label);
}

void bc_expand_asm() {
  // Nothing is emitted for the statement; the error is the whole effect apart from forgetting the
  // last expression's type.
  error("asm statements not allowed in interpreter");
  stmt_state.last_expr_type = nullptr;
}
