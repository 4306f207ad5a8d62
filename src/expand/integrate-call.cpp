// Integration of an inline function at a call site: the call's arguments
// are bound to the callee's parameters, a renamed copy of the saved body is
// emitted in place of the call with the constants known at the call folded
// in, its frame becomes an area of the caller's frame, and its return value
// arrives where the call's expansion can use it.  The copied declarations
// are entered in a scope of their own for the debugging output.
//
// A call whose arguments do not fit the parameters is refused before
// anything is emitted, and call expansion emits an ordinary call.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/services.h"
#include "expand/function.h"
#include "expand/integrate.h"
#include "expand/stmt.h"
#include "expr/expr.h"
#include "insn-emit.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "target/recog.h"
#include "tree/lang-hooks.h"
#include "tree/storage.h"
#include "tree/tree.h"

namespace {

machine_mode type_mode(tree type) {
  return as_type(type)->mode;
}

// A virtual register plus a constant integer: a fixed address of the
// frame.
bool virtual_plus_constant_p(rtx x) {
  return x->code == PLUS && xexp(x, 0)->code == REG &&
         reg_number(xexp(x, 0)) >= first_pseudo_register &&
         reg_number(xexp(x, 0)) <= last_virtual_register && xexp(x, 1)->code == CONST_INT;
}

// Whether a value bound to a new pseudo is worth the pseudo's permanent
// equivalence.  Under embedded PIC an address of the text is not: only the
// register, computed from the function's own address, may stand for it.
bool bindable_constant_p(rtx value) {
  return (constant_p(value) && !embedded_pic_relative_p(value)) || virtual_plus_constant_p(value);
}

// A parameter whose body location is a mem addressed by a pseudo is passed
// by invisible reference.
bool invisible_reference_p(rtx loc) {
  return loc->code == MEM && mem_address(loc)->code == REG &&
         reg_number(mem_address(loc)) > last_virtual_register;
}

// Binds the body's register loc to value (a part of a parameter).
void bind_register(rtx loc, rtx value, integration_map *map) {
  if (loc->code != REG)
    internal_error("bind_register: loc is not a REG");
  rtx bound = value;
  if ((value->code != REG && value->code != SUBREG) ||
      (value->code == REG && reg_number(value) < first_pseudo_register) ||
      (value->code == REG && !reg_user_variable(value) && reg_user_variable(loc))) {
    bound = copy_to_mode_reg(get_mode(loc), value);
    set_reg_user_variable(bound, reg_user_variable(loc));
    if (bindable_constant_p(value))
      map->set_permanent_equivalence(reg_number(bound), value);
  }
  size_t regno = static_cast<size_t>(reg_number(loc));
  if (regno >= map->reg_table.size())
    internal_error("bind_register: unexpected regno >= map->reg_table.size()");
  map->reg_table[regno] = bound;
}

// Substitutes the known constants into an rtx that belongs to no insn; every
// replacement stands.
rtx substitute_without_insn(rtx x, integration_map *map) {
  subst_constants(&x, nullptr, map);
  apply_change_group();
  return x;
}

void mark_integrated(rtx insn) {
  if (insn != nullptr)
    set_insn_integrated(insn, true);
}

// Drops the insn references of a copied note list that point at insns the
// copy left out.
rtx drop_dangling_insn_notes(rtx notes) {
  rtx *link = &notes;
  while (*link != nullptr) {
    rtx note = *link;
    if (note->code == INSN_LIST && xexp(note, 0) == nullptr)
      *link = xexp(note, 1);
    else
      link = &xexp(note, 1);
  }
  return notes;
}

rtx const refusal = reinterpret_cast<rtx>(static_cast<intptr_t>(-1));

// What the steps of expand_inline_function share: the call, the saved
// body of the callee, the arguments' values and the map from the body's
// registers, labels and insns to their copies.
struct inline_expansion {
  tree fndecl;
  declaration_node *d;
  tree parms;
  rtx target;
  int ignore;
  tree type;
  rtx structure_value_addr;
  rtx header;
  tree formals;
  int max_regno;
  rtvec arg_vector;
  int nargs;
  std::vector<tree> arg_trees;
  std::vector<rtx> arg_vals;
  integration_map map;
  int flags;
  rtx static_chain_value;
  rtx stack_save;
  rtx local_return_label;
};

// The arguments must fit the parameters; those beyond the parameters are
// evaluated for their side effects.
bool arguments_fit_parameters(inline_expansion *s) {
  rtvec arg_vector = s->arg_vector;
  tree actual = s->parms;
  int position = 0;
  for (tree formal = s->formals; formal;
       formal = formal->chain, actual = actual->chain, position++) {
    if (actual == nullptr)
      return false;
    // A parameter the saved body has no place for cannot be bound.
    if (position >= rtvec_count(arg_vector) || rtvec_elem(arg_vector, position) == nullptr)
      return false;
    tree arg = tree_value(actual);
    machine_mode mode = type_mode(as_decl(formal)->initial);
    if (mode != type_mode(arg->type) || (mode == BLKmode && arg->type != formal->type))
      return false;
  }
  for (; actual; actual = actual->chain) {
    tree arg = tree_value(actual);
    expand_expr(arg, const0_rtx, type_mode(arg->type), 0);
  }
  return true;
}

// The value of each argument, converted to its parameter's type: the
// address of a copy for one passed by invisible reference, an rtx for one
// in registers (nothing yet for one in memory).
void evaluate_arguments(inline_expansion *s) {
  s->nargs = list_length(s->formals);
  s->arg_trees.assign(static_cast<size_t>(s->nargs), nullptr);
  s->arg_vals.assign(static_cast<size_t>(s->nargs), nullptr);
  rtx target = s->target;
  tree actual = s->parms;
  int i = 0;
  for (tree formal = s->formals; formal; formal = formal->chain, actual = actual->chain, i++) {
    tree arg = lang_hooks.convert(formal->type, tree_value(actual));
    s->arg_trees[static_cast<size_t>(i)] = arg;
    rtx loc = rtvec_elem(s->arg_vector, i);
    rtx value = nullptr;
    if (invisible_reference_p(loc)) {
      rtx slot = assign_stack_temp(type_mode(arg->type), int_size_in_bytes(arg->type), 1);
      set_mem_in_aggregate(slot, aggregate_type_p(arg->type));
      store_expr(arg, slot, 0);
      value = mem_address(slot);
    } else if (loc->code != MEM) {
      value = expand_expr(arg, nullptr, type_mode(formal->type), modifier_sum);
      if (get_mode(loc) != type_mode(arg->type))
        value =
            convert_modes(get_mode(loc), type_mode(arg->type), value, formal->type->unsigned_flag);
      // The body stores into the parameter, or the value overlaps the
      // target: the copy works on a pseudo of its own.  A subreg goes into
      // a register too, for it may be substituted into an address.
      if (!formal->readonly ||
          (target != nullptr &&
           (value->code == REG || value->code == SUBREG || value->code == MEM) &&
           reg_overlap_mentioned_p(value, target)) ||
          value->code == SUBREG)
        value = copy_to_mode_reg(get_mode(loc), value);
    }
    s->arg_vals[static_cast<size_t>(i)] = value;
  }
}

// The empty map of the copy, and what the callee asks of the caller.
void set_up_integration_map(inline_expansion *s) {
  rtx header = s->header;
  integration_map &map = s->map;
  map.inlining = 1;
  map.callee_decl = s->fndecl;
  map.reg_table.reset(static_cast<size_t>(s->max_regno));
  map.label_table_base = header_first_label_number(header);
  map.label_table.reset(
      static_cast<size_t>(header_last_label_number(header) - header_first_label_number(header)));
  map.highest_uid = insn_uid(header);
  map.insn_table.reset(static_cast<size_t>(map.highest_uid));
  map.reset_equivalences(max_reg_num() + (s->max_regno - first_pseudo_register) + 15 * s->nargs +
                         10);
  map.current_age = 0;
  map.insn_before_copy = get_last_insn();
  // The frame-area set-up needs an insn to follow.
  if (map.insn_before_copy == nullptr)
    map.insn_before_copy = emit_note(nullptr, NOTE_INSN_DELETED);

  s->flags = header_flags(header);
  if (header_outgoing_args_size(header) > current_function_outgoing_args_size)
    current_function_outgoing_args_size = header_outgoing_args_size(header);
  if (s->flags & inline_uses_pic_offset_table)
    current_function_uses_pic_offset_table = 1;
  s->static_chain_value = nullptr;
  if (s->flags & inline_needs_context)
    s->static_chain_value = lookup_static_chain(s->fndecl);
}

// Binds the parameters that live in registers.
void bind_register_parameters(inline_expansion *s) {
  integration_map &map = s->map;
  int i = 0;
  for (tree formal = s->formals; formal; formal = formal->chain, i++) {
    rtx loc = rtvec_elem(s->arg_vector, i);
    rtx value = s->arg_vals[static_cast<size_t>(i)];
    if (invisible_reference_p(loc)) {
      rtx reg = value;
      if (value->code != REG) {
        reg = copy_addr_to_reg(value);
        if (bindable_constant_p(value))
          map.set_permanent_equivalence(reg_number(reg), value);
      }
      map.reg_table[static_cast<size_t>(reg_number(mem_address(loc)))] = reg;
    } else if (loc->code == MEM) {
      // Stored below.
    } else if (loc->code == REG) {
      bind_register(loc, value, &map);
    } else if (loc->code == CONCAT) {
      machine_mode part_mode = get_mode(xexp(loc, 0));
      rtx loc_real = gen_realpart(part_mode, loc);
      rtx loc_imag = gen_imagpart(part_mode, loc);
      bind_register(loc_real, gen_realpart(get_mode(loc_real), value), &map);
      bind_register(loc_imag, gen_imagpart(get_mode(loc_real), value), &map);
    } else {
      internal_error("expand_inline_function: unhandled rtx code");
    }
  }
}

// Stores the parameters that live in memory.
void store_memory_parameters(inline_expansion *s) {
  int i = 0;
  for (tree formal = s->formals; formal; formal = formal->chain, i++) {
    rtx loc = rtvec_elem(s->arg_vector, i);
    if (loc->code != MEM || invisible_reference_p(loc))
      continue;
    mark_integrated(emit_note(as_decl(formal)->file, as_decl(formal)->line));
    rtx home = substitute_without_insn(copy_rtx_and_substitute(loc, &s->map), &s->map);
    if (!memory_address_p(get_mode(home), mem_address(home)))
      home = change_address(home, get_mode(home), mem_address(home));
    store_expr(s->arg_trees[static_cast<size_t>(i)], home, 0);
  }
}

// Where the value goes: the call's structure-value address, or a register
// the call's expansion can use.
void bind_return_value(inline_expansion *s) {
  integration_map &map = s->map;
  tree type = s->type;
  rtx structure_value_addr = s->structure_value_addr;
  map.result_target = nullptr;
  tree result = s->d->result;
  rtx result_loc = result != nullptr ? as_decl(result)->rtl : nullptr;
  if (type_mode(type) == VOIDmode)
    return;
  if (result_loc != nullptr && result_loc->code == MEM) {
    // Returned in memory: the body's value address is the call's.
    if (structure_value_addr == nullptr || !aggregate_value_p(result))
      internal_error(
          "bind_return_value: structure_value_addr is null or aggregate_value_p(result) is false");
    rtx address = mem_address(result_loc);
    if (address->code == REG) {
      rtx reg = force_reg(pointer_mode(), structure_value_addr);
      map.reg_table[static_cast<size_t>(reg_number(address))] = reg;
      if (constant_p(structure_value_addr) ||
          (structure_value_addr->code == PLUS &&
           xexp(structure_value_addr, 0) == virtual_stack_vars_rtx &&
           xexp(structure_value_addr, 1)->code == CONST_INT))
        map.set_permanent_equivalence(reg_number(reg), structure_value_addr);
    } else {
      rtx home = substitute_without_insn(copy_rtx_and_substitute(address, &map), &map);
      emit_move_insn(home, structure_value_addr);
    }
  } else if (!s->ignore && result_loc != nullptr && result_loc->code == REG) {
    machine_mode departing = type_mode(type);
    machine_mode arriving = type_mode(result->type);
    rtx target = s->target;
    if (target == nullptr || target->code != REG || get_mode(target) != departing)
      target = s->target = gen_reg_rtx(departing);
    rtx mapped = departing == arriving ? target : gen_rtx(SUBREG, arriving, target, 0);
    if (reg_function_value(result_loc))
      map.result_target = mapped;
    else
      map.reg_table[static_cast<size_t>(reg_number(result_loc))] = mapped;
  }
}

// The copy of an ordinary insn of the body (null for one left out).
rtx copy_plain_insn(inline_expansion *s, rtx insn) {
  integration_map &map = s->map;
  rtx copy = nullptr;
  rtx pattern = insn_pattern(insn);
  rtx set = single_set(insn);
  if (pattern->code == USE && xexp(pattern, 0)->code == REG && reg_function_value(xexp(pattern, 0)))
    return nullptr;
  if (map.result_target == nullptr && set != nullptr && set_dest(set)->code == REG &&
      reg_function_value(set_dest(set))) {
    // A value nobody wants: only a source with side effects stays, and
    // it goes into a pseudo of its own.
    if (volatile_refs_p(set_src(set))) {
      copy = emit_insn(copy_rtx_and_substitute(pattern, &map));
      rtx new_set = single_set(copy);
      if (new_set == nullptr)
        internal_error("copy_plain_insn: new_set is null");
      set_dest(new_set) = gen_reg_rtx(get_mode(set_dest(new_set)));
    } else if (rtx_equal_p(set_dest(set), set_src(set)) && insn_reg_note_list(insn) != nullptr) {
      copy = emit_insn(copy_rtx_and_substitute(pattern, &map));
    } else {
      return nullptr;
    }
  } else if (s->static_chain_value != nullptr && set != nullptr && set_dest(set)->code == REG &&
             rtx_equal_p(set_dest(set), static_chain_incoming_rtx)) {
    return nullptr;
  } else if (s->static_chain_value != nullptr && set != nullptr &&
             rtx_equal_p(set_src(set), static_chain_incoming_rtx)) {
    rtx dest = copy_rtx_and_substitute(set_dest(set), &map);
    copy = emit_move_insn(dest, s->static_chain_value);
    s->static_chain_value = nullptr;
  } else {
    copy = emit_insn(copy_rtx_and_substitute(pattern, &map));
  }
  try_constants(copy, &map);
  return copy;
}

// The copy of a jump: a return jumps to the end of the copy; a
// conditional jump whose direction is known now is resolved.
rtx copy_jump_insn(inline_expansion *s, rtx insn) {
  integration_map &map = s->map;
  rtx pattern = insn_pattern(insn);
  if (pattern->code == RETURN) {
    if (s->local_return_label == nullptr)
      s->local_return_label = gen_label_rtx();
    pattern = gen_jump(s->local_return_label);
  } else {
    pattern = copy_rtx_and_substitute(pattern, &map);
  }
  rtx copy = emit_jump_insn(pattern);
  try_constants(copy, &map);
  if (condjump_p(insn) && !simplejump_p(insn) && map.pc_set_value != nullptr) {
    if (map.pc_set_value == pc_rtx) {
      delete_insn(copy);
      copy = nullptr;
    } else {
      emit_barrier();
    }
  }
  return copy;
}

// A call of the inlined body is a call of this function: it may reach a
// nested function that jumps back to a non-local label here, so the
// enclosing contours need their receivers as for a call expanded here.
rtx copy_call_insn(inline_expansion *s, rtx insn) {
  integration_map &map = s->map;
  function_call_count++;
  rtx copy = emit_call_insn(copy_rtx_and_substitute(insn_pattern(insn), &map));
  insn_call_usage_list(copy) = copy_rtx_and_substitute(insn_call_usage_list(insn), &map);
  set_call_const(copy, call_const(insn));
  try_constants(copy, &map);
  // The call may change any hard register.
  for (int r = 0; r < hard_register_count; r++)
    map.const_equiv_map[static_cast<size_t>(r)] = nullptr;
  return copy;
}

// Copies the body insn by insn, recording each copy by the original's uid.
void copy_body(inline_expansion *s) {
  integration_map &map = s->map;
  for (rtx insn = header_first_body_insn(s->header); insn; insn = insn_next(insn)) {
    rtx copy = nullptr;
    map.orig_asm_operands_vector = nullptr;
    switch (insn->code) {
    case INSN:
      copy = copy_plain_insn(s, insn);
      break;
    case JUMP_INSN:
      copy = copy_jump_insn(s, insn);
      break;
    case CALL_INSN:
      copy = copy_call_insn(s, insn);
      break;
    case CODE_LABEL: {
      int index = code_label_number(insn) - map.label_table_base;
      if (index < 0 || static_cast<size_t>(index) >= map.label_table.size())
        internal_error("expand_inline_function: label outside the label table");
      copy = emit_label(map.label_table[static_cast<size_t>(index)]);
      code_label_user_name(copy) = code_label_user_name(insn);
      map.current_age++;
      break;
    }
    case BARRIER:
      copy = emit_barrier();
      break;
    case NOTE: {
      // One function-begin and one function-end note per function; deleted
      // notes are of no use.
      int kind = note_line_or_kind(insn);
      if (kind != NOTE_INSN_FUNCTION_END && kind != NOTE_INSN_FUNCTION_BEG &&
          kind != NOTE_INSN_DELETED)
        copy = emit_note(note_source_file(insn), kind);
      break;
    }
    default:
      internal_error("expand_inline_function: unhandled code");
    }
    mark_integrated(copy);
    size_t uid = static_cast<size_t>(insn_uid(insn));
    if (uid < map.insn_table.size())
      map.insn_table[uid] = copy;
  }
  map.current_age++;
}

// The notes, now that every insn they may refer to has its copy.
void copy_body_notes(inline_expansion *s) {
  integration_map &map = s->map;
  for (rtx insn = header_first_body_insn(s->header); insn; insn = insn_next(insn)) {
    if (rtx_class[insn->code] != 'i' || insn_reg_note_list(insn) == nullptr)
      continue;
    size_t uid = static_cast<size_t>(insn_uid(insn));
    rtx copy = uid < map.insn_table.size() ? map.insn_table[uid] : nullptr;
    if (copy == nullptr)
      continue;
    rtx notes = copy_rtx_and_substitute(insn_reg_note_list(insn), &map);
    insn_reg_note_list(copy) = drop_dangling_insn_notes(substitute_without_insn(notes, &map));
  }
}

// The copied declarations, for the debugging output, and the end of the
// scopes opened for them.
void finish_inline_scopes(inline_expansion *s) {
  tree fndecl = s->fndecl;
  inline_function_decl = fndecl;
  integrate_parm_decls(s->formals, &s->map, s->arg_vector);
  tree block_tree = header_block_tree(s->header);
  if (block_tree != nullptr && block_tree != error_mark_node && block_tree->code == block)
    integrate_decl_tree(block_tree, 0, &s->map);
  inline_function_decl = nullptr;

  expand_end_bindings(lang_hooks.getdecls(), 1, 1);
  tree block = lang_hooks.poplevel(1, 1, 0);
  if (block != nullptr)
    as_block(block)->abstract_origin =
        s->d->abstract_origin != nullptr ? s->d->abstract_origin : fndecl;
  lang_hooks.poplevel(0, 0, 0);
  emit_line_note(input_filename, lineno);
}

} // namespace

rtx expand_inline_function(tree fndecl, tree parms, rtx target, int ignore, tree type,
                           rtx structure_value_addr) {
  inline_expansion s{};
  s.fndecl = fndecl;
  s.d = as_decl(fndecl);
  s.parms = parms;
  s.target = target;
  s.ignore = ignore;
  s.type = type;
  s.structure_value_addr = structure_value_addr;
  s.header = s.d->saved_insns;
  s.formals = s.d->arguments;
  s.max_regno = header_max_reg(s.header) + 3;
  if (s.max_regno < first_pseudo_register)
    internal_error("expand_inline_function: unexpected s.max_regno < first_pseudo_register");

  // The arguments must fit the parameters.
  s.arg_vector = header_parm_vector(s.header);
  if (!arguments_fit_parameters(&s))
    return refusal;

  // An outer scope, and an inner contour for the copied declarations.
  lang_hooks.pushlevel(0);
  lang_hooks.pushlevel(0);
  expand_start_bindings(0);

  // The arguments' values and the map of the copy.
  evaluate_arguments(&s);
  set_up_integration_map(&s);

  rtx first = header_first_insn(s.header);
  if (first != nullptr && first->code == NOTE && note_line_or_kind(first) > 0)
    mark_integrated(emit_note(note_source_file(first), note_line_or_kind(first)));

  // The parameters and the return value.
  bind_register_parameters(&s);
  store_memory_parameters(&s);
  bind_return_value(&s);

  integration_map &map = s.map;
  for (size_t n = 0; n < map.label_table.size(); n++)
    map.label_table[n] = gen_label_rtx();

  emit_queue();
  do_pending_stack_adjust();
  if (s.flags & inline_calls_alloca)
    emit_stack_save(save_block, &s.stack_save, nullptr);

  // The body and its notes.
  copy_body(&s);
  copy_body_notes(&s);

  if (s.local_return_label != nullptr)
    emit_label(s.local_return_label);
  if (s.flags & inline_calls_alloca)
    emit_stack_restore(save_block, s.stack_save, nullptr);

  // The declarations and the scopes.
  finish_inline_scopes(&s);

  if (structure_value_addr != nullptr) {
    rtx value =
        gen_rtx(MEM, type_mode(type), memory_address(type_mode(type), structure_value_addr));
    set_mem_in_aggregate(value, true);
    return value;
  }
  return s.target;
}

void integrate_parm_decls(tree args, integration_map *map, rtvec arg_vector) {
  int i = 0;
  for (tree tail = args; tail; tail = tail->chain, i++) {
    tree decl = build_decl(var_decl, as_decl(tail)->name, tail->type);
    rtx rtl = copy_rtx_and_substitute(rtvec_elem(arg_vector, i), map);
    as_decl(decl)->initial = as_decl(tail)->initial;
    decl->used = 1;
    as_decl(decl)->abstract_origin = tail;
    lang_hooks.pushdecl(decl);
    // The debugging output names the real register or address, not a
    // virtual register.
    as_decl(decl)->rtl = substitute_without_insn(rtl, map);
  }
}

void integrate_decl_tree(tree let, int level, integration_map *map) {
  if (level > 0)
    lang_hooks.pushlevel(0);

  for (tree t = as_block(let)->vars; t; t = t->chain) {
    // Labels have a name space of their own: entering them among the
    // copied variables could clash with a parameter of the same name.
    if (t->code == label_decl)
      continue;
    push_obstacks_nochange();
    saveable_allocation();
    tree copy = copy_node(t);
    pop_obstacks();
    declaration_node *cd = as_decl(copy);
    if (as_decl(t)->rtl != nullptr)
      cd->rtl = substitute_without_insn(copy_rtx_and_substitute(as_decl(t)->rtl, map), map);
    copy->used = 1;
    // C declarations carry no language-specific data to copy.
    if (!(cd->external && copy->public_flag))
      cd->abstract_origin = t;
    if (lang_hooks.pushdecl(copy) == copy)
      cd->abstract_origin = t;
  }

  for (tree sub = as_block(let)->subblocks; sub; sub = sub->chain)
    integrate_decl_tree(sub, level + 1, map);

  if (level > 0) {
    tree block = lang_hooks.poplevel(1, 0, 0);
    if (block != nullptr) {
      block->used = let->used;
      as_block(block)->abstract_origin = let;
    }
  }
}
