// Step "integrate": requires nothing; leaves nothing (driver/passes.def).
// The inlining decision and saving a function's RTL: whether the current
// function may be kept as RTL, the inline header with the facts a later
// integration or output needs, the readonly marks of the parameters the body
// never stores into, the self-contained form of constant-pool references,
// and the copy of the chain that is compiled when the function must also be
// written now.
//
// Runs before any optimisation pass has touched the chain.  Leaves the saved
// body in the declaration's saved_insns; in copying mode the current chain
// is the copy.
#include "expand/integrate.h"

#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "base/state-reset.h"
#include "base/services.h"
#include "expand/function.h"
#include "expr/expr.h"
#include "output/varasm.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "tree/storage.h"
#include "tree/tree.h"

tree inline_function_decl;

namespace {

void reset_inline_function_decl() {
  inline_function_decl = nullptr;
}
state_reset_registration reset_integrate(state_scope::function, reset_inline_function_decl,
                                         "integrate");

// The state of one saving call.
struct save_state {
  // One past the highest pseudo that holds a parameter.
  int max_parm_reg = 0;
  // The parameter each parameter pseudo holds.
  std::vector<tree> parmdecl_map;
  // 0 while the walk is still in the parameter set-up insns.
  int in_nonparm_insns = 0;
  // Copying mode: the new reg of each pseudo, the new label of each label
  // number (from first_label), the copy of each insn by uid.
  std::vector<rtx> reg_map;
  std::vector<rtx> label_map;
  int first_label = 0;
  std::vector<rtx> insn_map;
  // The copied block-end notes, by the saved note.
  std::unordered_map<rtx, rtx> end_note_copies;
  // Every asm_operands of one insn shares one copied input vector.
  rtvec orig_asm_operands_vector = nullptr;
  rtvec copy_asm_operands_vector = nullptr;
  rtvec copy_asm_constraints_vector = nullptr;
};

save_state *state;

bool insn_class_p(rtx insn) {
  return rtx_class[insn->code] == 'i';
}

int function_flags() {
  return (current_function_calls_alloca ? inline_calls_alloca : 0) |
         (current_function_calls_setjmp ? inline_calls_setjmp : 0) |
         (current_function_returns_struct ? inline_returns_struct : 0) |
         (current_function_returns_pcc_struct ? inline_returns_pcc_struct : 0) |
         (current_function_needs_context ? inline_needs_context : 0) |
         (current_function_has_nonlocal_label ? inline_has_nonlocal_label : 0) |
         (current_function_returns_pointer ? inline_returns_pointer : 0) |
         (current_function_uses_const_pool ? inline_uses_const_pool : 0) |
         (current_function_calls_longjmp ? inline_calls_longjmp : 0) |
         (current_function_uses_pic_offset_table ? inline_uses_pic_offset_table : 0);
}

void map_parm_reg(rtx reg, tree parm) {
  if (reg == nullptr || reg->code != REG)
    return;
  int regno = reg_number(reg);
  if (regno >= 0 && regno < state->max_parm_reg)
    state->parmdecl_map[static_cast<size_t>(regno)] = parm;
}

// The header, with the first-insn fields still null; marks every parameter
// readonly and records the pseudos that hold them.
rtx initialize_for_inline(tree fndecl, int min_labelno, int max_labelno, int max_reg, int copy) {
  int flags = function_flags();
  state->parmdecl_map.assign(static_cast<size_t>(state->max_parm_reg), nullptr);
  tree parms = as_decl(fndecl)->arguments;
  rtvec arg_vector = rtvec_alloc(list_length(parms));

  int i = 0;
  for (tree parm = parms; parm; parm = parm->chain, i++) {
    declaration_node *d = as_decl(parm);
    rtx p = d->rtl;
    if (p != nullptr && p->code == MEM && copy) {
      rtx fresh = copy_rtx(p);
      rtx incoming = d->incoming_rtl;
      if (incoming == p ||
          (incoming != nullptr && incoming->code == MEM && mem_address(incoming) == mem_address(p)))
        d->incoming_rtl = fresh;
      d->rtl = fresh;
    }
    rtvec_elem(arg_vector, i) = p;
    if (p != nullptr && p->code == REG) {
      map_parm_reg(p, parm);
    } else if (p != nullptr && p->code == CONCAT) {
      rtx real = gen_realpart(get_mode(xexp(p, 0)), p);
      rtx imag = gen_imagpart(get_mode(real), p);
      map_parm_reg(real, parm);
      map_parm_reg(imag, parm);
    }
    parm->readonly = 1;
  }
  state->in_nonparm_insns = 0;
  return gen_inline_header_rtx(nullptr, nullptr, min_labelno, max_labelno, state->max_parm_reg,
                               max_reg, current_function_args_size, current_function_pops_args,
                               stack_slot_list, forced_labels, flags,
                               current_function_outgoing_args_size, arg_vector,
                               reinterpret_cast<rtx>(as_decl(fndecl)->initial));
}

void finish_inline(tree fndecl, rtx head) {
  header_first_body_insn(head) = get_first_nonparm_insn();
  header_first_insn(head) = get_insns();
  as_decl(fndecl)->saved_insns = head;
  as_decl(fndecl)->frame_size = get_frame_size();
}

// A store into the pseudo of a parameter, in the body, clears the
// parameter's readonly mark.
void clear_parm_readonly(rtx dest) {
  if (dest == nullptr || dest->code != REG || !state->in_nonparm_insns)
    return;
  int regno = reg_number(dest);
  if (regno < first_pseudo_register || regno >= state->max_parm_reg)
    return;
  tree parm = state->parmdecl_map[static_cast<size_t>(regno)];
  if (parm != nullptr)
    parm->readonly = 0;
}

void note_modified_parmregs(rtx x, rtx) {
  clear_parm_readonly(x);
}

// Rewrites references to the function's constant pool into forms that name
// the constant itself, in place.
void save_constants(rtx *loc) {
  rtx x = *loc;
  if (x == nullptr || x->code == CONST_DOUBLE)
    return;
  if (x->code == MEM && mem_address(x)->code == SYMBOL_REF &&
      symbol_constant_pool(mem_address(x))) {
    rtx addr = mem_address(x);
    machine_mode const_mode = get_pool_mode(addr);
    rtx saved = gen_rtx(CONST, const_mode, get_pool_constant(addr));
    set_saved_pool_reference(saved, true);
    if (get_mode(x) != const_mode) {
      saved = gen_rtx(SUBREG, get_mode(x), saved, 0);
      set_saved_pool_reference(saved, true);
    }
    *loc = saved;
    save_constants(&xexp(saved, 0));
    return;
  }
  if (x->code == SYMBOL_REF && symbol_constant_pool(x)) {
    rtx saved = gen_rtx(ADDRESS, get_pool_mode(x), get_pool_constant(x));
    set_saved_pool_reference(saved, true);
    *loc = saved;
    save_constants(&xexp(saved, 0));
    return;
  }
  const char *fmt = rtx_format[x->code];
  for (int i = rtx_length[x->code] - 1; i >= 0; i--) {
    if (fmt[i] == 'E' || fmt[i] == 'V') {
      if (xvec(x, i))
        for (int j = 0; j < xveclen(x, i); j++)
          save_constants(&xvecexp(x, i, j));
    } else if (fmt[i] == 'e' && xexp(x, i)) {
      save_constants(&xexp(x, i));
    }
  }
}

void save_insn_constants(rtx insn) {
  save_constants(&insn_pattern(insn));
  if (insn_reg_note_list(insn))
    save_constants(&insn_reg_note_list(insn));
}

// ---- Copying mode ------------------------------------------------------------------

rtx copy_for_inline(rtx x);

rtx shallow_copy(rtx x) {
  rtx copy = rtx_alloc(x->code);
  std::memcpy(static_cast<void *>(copy), x,
              sizeof(rtunion) * (1 + static_cast<size_t>(rtx_length[x->code])));
  return copy;
}

rtx general_copy(rtx x) {
  rtx copy = shallow_copy(x);
  const char *fmt = rtx_format[x->code];
  for (int i = 0; i < rtx_length[x->code]; i++) {
    switch (fmt[i]) {
    case 'e':
      xexp(copy, i) = copy_for_inline(xexp(x, i));
      break;
    case 'u': {
      rtx target = xexp(x, i);
      if (target == nullptr)
        break;
      size_t uid = static_cast<size_t>(insn_uid(target));
      xexp(copy, i) = uid < state->insn_map.size() ? state->insn_map[uid] : nullptr;
      break;
    }
    case 'E':
    case 'V':
      if (xvec(x, i) && xveclen(x, i) > 0) {
        rtvec v = rtvec_alloc(xveclen(x, i));
        for (int j = 0; j < xveclen(x, i); j++)
          rtvec_elem(v, j) = copy_for_inline(xvecexp(x, i, j));
        xvec(copy, i) = v;
      }
      break;
    default:
      break;
    }
  }
  return copy;
}

// A mem of a new pool entry for the constant inside saved (a const), in mode.
rtx pool_mem(rtx inner_const, machine_mode mode) {
  rtx mem = force_const_mem(get_mode(inner_const), copy_for_inline(xexp(inner_const, 0)));
  if (get_mode(mem) != mode)
    mem = change_address(mem, mode, mem_address(mem));
  return validize_mem(mem);
}

rtx copy_for_inline(rtx x) {
  if (x == nullptr)
    return nullptr;
  switch (x->code) {
  case QUEUED:
  case CONST_INT:
  case SYMBOL_REF:
  case PC:
  case CC0:
    return x;
  case CONST_DOUBLE:
    if (get_mode_class(get_mode(x)) == float_class)
      return immed_real_const_1(const_double_real_value(x), get_mode(x));
    return immed_double_const(const_double_low(x), const_double_high(x), VOIDmode);
  case CONST:
    if (saved_pool_reference(x))
      return pool_mem(x, get_mode(x));
    break;
  case SUBREG:
    if (saved_pool_reference(x))
      return pool_mem(subreg_reg(x), get_mode(x));
    break;
  case ADDRESS:
    if (!saved_pool_reference(x))
      internal_error("copy_for_inline: saved_pool_reference(x) is false");
    return mem_address(force_const_mem(get_mode(x), copy_for_inline(xexp(x, 0))));
  case ASM_OPERANDS:
    if (state->orig_asm_operands_vector != nullptr &&
        asm_operands_input_vec(x) == state->orig_asm_operands_vector) {
      rtx copy = shallow_copy(x);
      asm_operands_input_vec(copy) = state->copy_asm_operands_vector;
      asm_operands_input_constraint_vec(copy) = state->copy_asm_constraints_vector;
      return copy;
    } else {
      rtx copy = general_copy(x);
      if (state->orig_asm_operands_vector == nullptr) {
        state->orig_asm_operands_vector = asm_operands_input_vec(x);
        state->copy_asm_operands_vector = asm_operands_input_vec(copy);
        state->copy_asm_constraints_vector = asm_operands_input_constraint_vec(copy);
      }
      return copy;
    }
  case SET: {
    rtx dest = set_dest(x);
    while (dest->code == STRICT_LOW_PART || dest->code == ZERO_EXTRACT || dest->code == SUBREG)
      dest = xexp(dest, 0);
    clear_parm_readonly(dest);
    break;
  }
  case REG: {
    int regno = reg_number(x);
    if (regno < first_ordinary_pseudo || static_cast<size_t>(regno) >= state->reg_map.size())
      return x;
    rtx mapped = state->reg_map[static_cast<size_t>(regno)];
    return mapped != nullptr ? mapped : x;
  }
  case MEM: {
    rtx addr = mem_address(x);
    bool constant = addr->code == LABEL_REF || addr->code == SYMBOL_REF ||
                    addr->code == CONST_INT || addr->code == HIGH ||
                    (addr->code == CONST && !pic_address_needs_scratch(addr));
    bool label_address =
        addr->code == LABEL_REF ||
        (addr->code == CONST && xexp(addr, 0)->code == PLUS &&
         (xexp(xexp(addr, 0), 0)->code == LABEL_REF || xexp(xexp(addr, 0), 0)->code == ADDRESS));
    if (constant && !label_address)
      return x;
    break;
  }
  case LABEL_REF: {
    rtx label = label_ref_label(x);
    rtx target = label;
    if (!label_ref_nonlocal(x)) {
      size_t index = static_cast<size_t>(code_label_number(label) - state->first_label);
      if (index < state->label_map.size())
        target = state->label_map[index];
    }
    rtx copy = gen_rtx(LABEL_REF, get_mode(x), target);
    set_label_ref_nonlocal(copy, label_ref_nonlocal(x));
    set_label_ref_outside_loop(copy, label_ref_outside_loop(x));
    return copy;
  }
  default:
    break;
  }
  return general_copy(x);
}

tree copy_decl_list(tree chain) {
  tree head = nullptr, *tail = &head;
  for (tree decl = chain; decl; decl = decl->chain) {
    tree copy = copy_node(decl);
    if (as_decl(copy)->abstract_origin == nullptr)
      as_decl(copy)->abstract_origin = decl;
    copy->chain = nullptr;
    *tail = copy;
    tail = &copy->chain;
  }
  return head;
}

tree copy_decl_tree(tree block) {
  tree copy = copy_node(block);
  tree_block *b = as_block(copy);
  b->vars = copy_decl_list(as_block(block)->vars);
  tree head = nullptr, *tail = &head;
  for (tree sub = as_block(block)->subblocks; sub; sub = sub->chain) {
    tree sub_copy = copy_decl_tree(sub);
    sub_copy->chain = nullptr;
    *tail = sub_copy;
    tail = &sub_copy->chain;
  }
  b->subblocks = head;
  if (b->abstract_origin == nullptr)
    b->abstract_origin = block;
  return copy;
}

void copy_decl_rtls(tree block) {
  for (tree decl = as_block(block)->vars; decl; decl = decl->chain) {
    rtx r = as_decl(decl)->rtl;
    if (r != nullptr && r->code == MEM)
      as_decl(decl)->rtl = copy_for_inline(r);
  }
  for (tree sub = as_block(block)->subblocks; sub; sub = sub->chain)
    copy_decl_rtls(sub);
}

void adjust_copied_decl_tree(tree block) {
  tree_block *b = as_block(block);
  if (b->end_note != nullptr) {
    auto found = state->end_note_copies.find(b->end_note);
    b->end_note = found != state->end_note_copies.end() ? found->second : nullptr;
  }
  for (tree sub = b->subblocks; sub; sub = sub->chain)
    adjust_copied_decl_tree(sub);
}

bool block_tree_p(tree t) {
  return t != nullptr && t != error_mark_node && t->code == block;
}

// Makes and emits the return label when there is none yet, so that it lies
// inside the function's label range.
void make_return_label() {
  if (return_label == nullptr) {
    return_label = gen_label_rtx();
    emit_label(return_label);
  }
}

// A new insn of code with every field cleared: links, jump label and notes
// start empty.
rtx new_insn_rtx(rtx_code code) {
  rtx x = rtx_alloc(code);
  std::memset(static_cast<void *>(x->fld), 0,
              sizeof(rtunion) * static_cast<size_t>(rtx_length[code]));
  return x;
}

// The copy of one insn of the saved chain (null for a deleted note).
rtx copy_one_insn(rtx insn) {
  rtx copy = nullptr;
  switch (insn->code) {
  case NOTE:
    if (note_line_or_kind(insn) == NOTE_INSN_DELETED)
      return nullptr;
    copy = new_insn_rtx(NOTE);
    note_line_or_kind(copy) = note_line_or_kind(insn);
    if (note_line_or_kind(insn) == NOTE_INSN_BLOCK_END) {
      note_source_file(copy) = nullptr;
      state->end_note_copies[insn] = copy;
    } else {
      note_source_file(copy) = note_source_file(insn);
    }
    break;
  case INSN:
  case JUMP_INSN:
  case CALL_INSN:
    copy = new_insn_rtx(insn->code);
    if (insn->code == CALL_INSN)
      insn_call_usage_list(copy) = copy_for_inline(insn_call_usage_list(insn));
    insn_pattern(copy) = copy_for_inline(insn_pattern(insn));
    insn_recognized_code(copy) = -1;
    insn_dependence_links(copy) = nullptr;
    insn_reg_note_list(copy) = nullptr;
    set_insn_integrated(copy, insn_integrated(insn));
    break;
  case CODE_LABEL: {
    size_t index = static_cast<size_t>(code_label_number(insn) - state->first_label);
    if (index >= state->label_map.size())
      internal_error("copy_one_insn: label outside the label map");
    copy = state->label_map[index];
    code_label_user_name(copy) = code_label_user_name(insn);
    // A label that must survive for lack of jumps keeps that in the copy.
    set_label_preserved(copy, label_preserved(insn));
    break;
  }
  case BARRIER:
    copy = new_insn_rtx(BARRIER);
    break;
  default:
    internal_error("copy_one_insn: unhandled code");
  }
  insn_uid(copy) = insn_uid(insn);
  return copy;
}

} // namespace

const char *function_cannot_inline_p(tree fndecl) {
  declaration_node *d = as_decl(fndecl);
  tree fntype = fndecl->type;
  tree return_type = fntype->type;
  int max_insns = 8 * (8 + list_length(d->arguments));

  tree argtypes = as_type(fntype)->arg_types;
  if ((argtypes != nullptr && tree_value(tree_last(argtypes)) != void_type_node) ||
      current_function_varargs)
    return "varargs function cannot be inline";
  if (current_function_calls_alloca)
    return "function using alloca cannot be inline";
  // The block of __builtin_apply_args holds the registers and argument
  // pointer the function was entered with; an inlined copy would save the
  // caller's instead.
  if (apply_args_value != nullptr)
    return "function using __builtin_apply_args cannot be inline";
  // __builtin_return sets the hard value registers and returns: inlined,
  // it would neither give the call its value nor return from the caller.
  if (untyped_return_used)
    return "function using __builtin_return cannot be inline";
  // __builtin_return_address reads $31 as the function was entered with
  // it, and __builtin_saveregs saves the argument registers there: an
  // inlined copy would do either wherever the call was, after the caller
  // has changed them.
  if (return_address_value != nullptr)
    return "function using __builtin_return_address cannot be inline";
  if (saveregs_value != nullptr)
    return "function using __builtin_saveregs cannot be inline";
  if (current_function_contains_functions)
    return "function with nested functions cannot be inline";
  if (!d->inline_flag && get_max_uid() > 3 * max_insns)
    return "function too large to be inline";
  if (current_function_returns_pcc_struct ||
      (as_type(return_type)->mode == BLKmode && !aggregate_value_p(return_type)))
    return "inline functions not supported for this return value type";
  if (int_size_in_bytes(return_type) < 0)
    return "function with varying-size return value cannot be inline";
  for (tree parm = d->arguments; parm; parm = parm->chain) {
    if (int_size_in_bytes(parm->type) < 0)
      return "function with varying-size parameter cannot be inline";
    if (as_type(parm->type)->transparent_union)
      return "function with transparent unit parameter cannot be inline";
  }
  if (!d->inline_flag && get_max_uid() > max_insns) {
    int ninsns = 0;
    for (rtx insn = get_first_nonparm_insn(); insn && ninsns < max_insns; insn = insn_next(insn))
      if (insn_class_p(insn))
        ninsns++;
    if (ninsns >= max_insns)
      return "function too large to be inline";
  }
  if (forced_labels != nullptr)
    return "function with label addresses used in initializers cannot inline";
  if (current_function_has_nonlocal_goto)
    return "function with nonlocal goto cannot be inline";
  return nullptr;
}

void save_for_inline_nocopy(tree fndecl) {
  save_state s;
  state = &s;
  s.max_parm_reg = max_parm_reg_num();
  make_return_label();
  rtx head =
      initialize_for_inline(fndecl, get_first_label_num(), max_label_num(), max_reg_num(), 0);

  rtx first = get_insns();
  if (first == nullptr || first->code != NOTE)
    internal_error("save_for_inline_nocopy: first is null or first is not a NOTE");
  rtx first_nonparm = get_first_nonparm_insn();
  for (rtx insn = insn_next(first); insn; insn = insn_next(insn)) {
    if (insn == first_nonparm)
      s.in_nonparm_insns = 1;
    if (!insn_class_p(insn))
      continue;
    if (current_function_uses_const_pool)
      save_insn_constants(insn);
    note_stores(insn_pattern(insn), note_modified_parmregs);
  }
  preserve_data();
  finish_inline(fndecl, head);
  state = nullptr;
}

void save_for_inline_copying(tree fndecl) {
  save_state s;
  state = &s;
  make_return_label();
  int max_labelno = max_label_num();
  int min_labelno = get_first_label_num();
  int max_reg = max_reg_num();
  s.max_parm_reg = max_parm_reg_num();
  rtx head = initialize_for_inline(fndecl, min_labelno, max_labelno, max_reg, 1);

  if (current_function_uses_const_pool) {
    for (rtx insn = get_insns(); insn; insn = insn_next(insn))
      if (insn_class_p(insn))
        save_insn_constants(insn);
    init_const_rtx_hash_table();
    clear_const_double_mem();
  }
  preserve_data();

  rtx first = get_insns();
  if (first == nullptr || first->code != NOTE)
    internal_error("save_for_inline_copying: first is null or first is not a NOTE");
  rtx first_copy = new_insn_rtx(NOTE);
  note_source_file(first_copy) = note_source_file(first);
  note_line_or_kind(first_copy) = note_line_or_kind(first);
  insn_uid(first_copy) = insn_uid(first);

  // The compiled copy works on new reg objects with the same numbers; the
  // saved chain keeps the old ones.
  s.reg_map.assign(static_cast<size_t>(max_reg), nullptr);
  obstack *saved_rtl_obstack = rtl_obstack;
  rtl_obstack = function_maybepermanent_obstack;
  for (int regno = max_reg - 1; regno >= first_ordinary_pseudo; regno--) {
    rtx old = regno_reg_rtx[regno];
    if (old == nullptr)
      continue;
    rtx copy = rtx_alloc(old->code);
    std::memcpy(static_cast<void *>(copy), old, 2 * sizeof(rtunion));
    s.reg_map[static_cast<size_t>(regno)] = copy;
  }
  rtl_obstack = saved_rtl_obstack;
  for (int regno = first_ordinary_pseudo; regno < max_reg; regno++)
    regno_reg_rtx[regno] = s.reg_map[static_cast<size_t>(regno)];

  s.first_label = min_labelno;
  s.label_map.clear();
  for (int n = min_labelno; n < max_labelno; n++)
    s.label_map.push_back(gen_label_rtx());

  s.insn_map.assign(static_cast<size_t>(insn_uid(head)), nullptr);

  for (int regno = first_ordinary_pseudo; regno < max_reg; regno++) {
    rtx r = regno_reg_rtx[regno];
    if (r != nullptr && r->code == MEM)
      mem_address(r) = copy_for_inline(mem_address(r));
  }

  declaration_node *d = as_decl(fndecl);
  if (block_tree_p(d->initial))
    d->initial = copy_decl_tree(d->initial);
  d->arguments = copy_decl_list(d->arguments);
  if (block_tree_p(d->initial))
    copy_decl_rtls(d->initial);
  d->abstract_origin = fndecl;

  rtx first_nonparm = get_first_nonparm_insn();
  rtx last_copy = first_copy;
  for (rtx insn = insn_next(first); insn; insn = insn_next(insn)) {
    s.orig_asm_operands_vector = nullptr;
    if (insn == first_nonparm)
      s.in_nonparm_insns = 1;
    rtx copy = copy_one_insn(insn);
    if (copy == nullptr)
      continue;
    size_t uid = static_cast<size_t>(insn_uid(insn));
    if (uid < s.insn_map.size())
      s.insn_map[uid] = copy;
    insn_previous(copy) = last_copy;
    insn_next(last_copy) = copy;
    last_copy = copy;
  }
  insn_next(last_copy) = nullptr;

  if (block_tree_p(d->initial))
    adjust_copied_decl_tree(d->initial);

  // Notes may point forward, so they are copied once every insn has its copy.
  for (rtx insn = insn_next(first); insn; insn = insn_next(insn)) {
    if (!insn_class_p(insn))
      continue;
    size_t uid = static_cast<size_t>(insn_uid(insn));
    if (uid < s.insn_map.size() && s.insn_map[uid] != nullptr)
      insn_reg_note_list(s.insn_map[uid]) = copy_for_inline(insn_reg_note_list(insn));
  }

  finish_inline(fndecl, head);
  set_new_first_and_last_insn(first_copy, last_copy);
  state = nullptr;
}
