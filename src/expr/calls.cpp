// Function calls: the actual arguments evaluated in a safe order and placed
// in argument registers or in the outgoing-argument block at the bottom of
// the caller's frame, the call insn with the registers it uses, the value,
// and the bytes of the block that a nested call must save for an outer one.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "expand/function.h"
#include "expand/integrate.h"
#include "expand/stmt.h"
#include "expr/expmed.h"
#include "expr/expr-internal.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "insn-emit.h"
#include "output/varasm.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "tree/builtins.h"
#include "tree/fold-const.h"
#include "tree/lang-hooks.h"
#include "tree/stor-layout.h"
#include "tree/tree.h"

int stack_arg_under_construction;

namespace {

// One actual argument of the call being expanded.
struct call_arg_record {
  tree expr;
  machine_mode mode;
  rtx value;
  rtx unconverted_value;
  rtx reg;
  int32_t is_unsigned;
  int32_t partial_words;
  int32_t on_stack;
  arg_extent position;
  arg_extent slot_position;
  arg_extent extent;
  rtx stack_mem;
  rtx stack_slot_mem;
  rtx save_area;
  std::vector<rtx> aligned_words;
};

// One byte per byte of the outgoing-argument area: nonzero where an
// argument of a call still being set up lies.
char *stack_usage_map;
int highest_outgoing_arg_in_use;
// The save_exprs the current calls_function walk has seen.
tree calls_function_save_exprs;

void reset_calls_state() {
  stack_usage_map = nullptr;
  highest_outgoing_arg_in_use = 0;
  stack_arg_under_construction = 0;
  calls_function_save_exprs = nullptr;
}
state_reset_registration reset_calls(state_scope::function, reset_calls_state, "calls");

int register_parameter_area() {
  return units_per_word() == 8 ? 32 : 16;
}

int calls_function_1(tree exp, int which) {
  tree_code code = exp->code;
  if (static_cast<int>(code) >= num_tree_codes)
    return 1;
  char cls = tree_code_class(code);
  if (cls != 'e' && cls != '<' && cls != '1' && cls != '2' && cls != 'r' && cls != 'b')
    return 0;
  int length = tree_code_length[code];
  switch (code) {
  case block:
    for (tree local = as_block(exp)->vars; local; local = local->chain)
      if (as_decl(local)->initial && calls_function_1(as_decl(local)->initial, which))
        return 1;
    for (tree sub = as_block(exp)->subblocks; sub; sub = sub->chain)
      if (calls_function_1(sub, which))
        return 1;
    return 0;
  case call_expr: {
    if (which == 0)
      return 1;
    tree fn = tree_operand(exp, 0);
    if (fn->code == addr_expr && tree_operand(fn, 0)->code == function_decl) {
      declaration_node *d = as_decl(tree_operand(fn, 0));
      if (d->built_in && d->built_in_code == built_in_alloca)
        return 1;
      if (d->saved_insns && (header_flags(d->saved_insns) & inline_calls_alloca))
        return 1;
    }
    length = 2;
    break;
  }
  case method_call_expr:
    length = 3;
    break;
  case with_cleanup_expr:
    length = 1;
    break;
  case save_expr_code:
    if (tree_operand_rtx(exp, 2) || value_member(exp, calls_function_save_exprs))
      return 0;
    calls_function_save_exprs = tree_cons(nullptr, exp, calls_function_save_exprs);
    return tree_operand(exp, 0) && calls_function_1(tree_operand(exp, 0), which);
  case rtl_expr:
    return 0;
  default:
    break;
  }
  for (int i = 0; i < length; i++) {
    if (!operand_holds_tree(code, i))
      continue;
    tree op = tree_operand(exp, i);
    if (op && calls_function_1(op, which))
      return 1;
  }
  return 0;
}

// The name's special behaviour.
struct special_name {
  bool may_be_alloca = false;
  bool returns_twice = false;
  bool is_longjmp = false;
};

special_name special_function_name(tree fndecl) {
  special_name r;
  if (!fndecl || !as_decl(fndecl)->name)
    return r;
  const char *name = identifier_pointer(as_decl(fndecl)->name);
  int len = identifier_length(as_decl(fndecl)->name);
  r.may_be_alloca = (len == 6 && std::strcmp(name, "alloca") == 0) ||
                    (len == 16 && std::strcmp(name, "__builtin_alloca") == 0);
  if (len > 15)
    return r;
  const char *tname = name;
  if (name[0] == '_')
    tname = name[1] == '_' ? (name[2] == 'x' ? name + 3 : name + 2) : name + 1;
  if (std::strcmp(tname, "setjmp") == 0 || std::strcmp(tname, "setjmp_syscall") == 0 ||
      std::strcmp(tname, "sigsetjmp") == 0 || std::strcmp(tname, "savectx") == 0 ||
      std::strcmp(tname, "qsetjmp") == 0 || std::strcmp(tname, "vfork") == 0)
    r.returns_twice = true;
  else if (std::strcmp(tname, "siglongjmp") == 0 || std::strcmp(tname, "longjmp") == 0)
    r.is_longjmp = true;
  return r;
}

// Evaluates one argument (unless already done) and stores it into the
// argument block.
void store_one_arg(call_arg_record *arg, rtx argblock, bool may_be_alloca, bool variable_size,
                   int reg_parm_stack_space) {
  tree pval = arg->expr;
  if (pval->code == error_mark)
    return;
  push_temp_slots();
  int lower_bound = 0;
  int upper_bound = 0;
  if (argblock && !variable_size && arg->stack_mem) {
    rtx addr = mem_address(arg->stack_slot_mem);
    lower_bound = addr->code == PLUS ? static_cast<int>(intval(xexp(addr, 1))) : 0;
    upper_bound = lower_bound + arg->extent.fixed;
    bool overlap = false;
    for (int i = lower_bound; i < upper_bound && i < highest_outgoing_arg_in_use; i++)
      if (stack_usage_map[i] && i > reg_parm_stack_space)
        overlap = true;
    if (overlap) {
      machine_mode save_mode =
          mode_for_size(static_cast<unsigned>(arg->extent.fixed * 8), int_class, 1);
      rtx stack_area = gen_rtx(MEM, save_mode, memory_address(save_mode, addr));
      if (save_mode == BLKmode) {
        arg->save_area = temp_for_type(pval->type, BLKmode, arg->extent.fixed, 1);
        preserve_temp_slots(arg->save_area);
        emit_block_move(validize_mem(arg->save_area), stack_area, gen_const_int(arg->extent.fixed),
                        units_per_word());
      } else {
        arg->save_area = gen_reg_rtx(save_mode);
        emit_move_insn(arg->save_area, stack_area);
      }
    }
  }
  int partial = 0;
  rtx reg = nullptr;
  if (!arg->on_stack) {
    reg = arg->reg;
    partial = arg->partial_words;
  }
  if (reg && partial == 0 && arg->aligned_words.empty())
    internal_error("store_one_arg: register argument without words");
  if (!arg->aligned_words.empty()) {
    reg = nullptr;
    partial = 0;
  }
  if (!arg->value) {
    if (arg->on_stack)
      stack_arg_under_construction++;
    arg->value = expand_expr(
        pval, partial == 0 && type_mode_of(pval->type) == arg->mode ? arg->stack_mem : nullptr,
        VOIDmode, modifier_normal);
    if (arg->mode != type_mode_of(pval->type))
      arg->value = convert_modes(arg->mode, type_mode_of(pval->type), arg->value, arg->is_unsigned);
    if (arg->on_stack)
      stack_arg_under_construction--;
  }
  if (may_be_alloca)
    do_pending_stack_adjust();
  if (arg->value != arg->stack_mem) {
    rtx args_so_far = gen_const_int(arg->position.fixed);
    if (arg->position.variable)
      args_so_far = expand_expr(size_binop(plus_expr, arg->position.variable,
                                           size_int(static_cast<uint32_t>(arg->position.fixed))),
                                nullptr, VOIDmode, modifier_normal);
    if (arg->mode != BLKmode) {
      int size = get_mode_size(arg->mode);
      int used = (size + units_per_word() - 1) / units_per_word() * units_per_word();
      emit_push_insn(arg->value, arg->mode, pval->type, nullptr, 0, partial, reg, used - size,
                     argblock, args_so_far);
    } else {
      rtx size_rtx;
      int excess;
      if (arg->extent.variable) {
        size_rtx = expand_expr(size_binop(plus_expr, arg->extent.variable,
                                          size_int(static_cast<uint32_t>(arg->extent.fixed))),
                               nullptr, VOIDmode, modifier_normal);
        excess = 0;
      } else {
        size_rtx = expr_size(pval);
        excess = arg->extent.fixed - int_size_in_bytes(pval->type) + partial * units_per_word();
      }
      emit_push_insn(arg->value, arg->mode, pval->type, size_rtx, as_type(pval->type)->align / 8,
                     partial, reg, excess, argblock, args_so_far);
    }
  }
  if (partial == 0)
    arg->value = arg->stack_slot_mem;
  inhibit_defer_pop++;
  emit_queue();
  preserve_temp_slots(nullptr);
  free_temp_slots();
  pop_temp_slots();
  if (argblock && !variable_size && arg->stack_mem)
    for (int i = lower_bound; i < upper_bound && i < highest_outgoing_arg_in_use; i++)
      stack_usage_map[i] = 1;
}

// The address of a call's structure value moved into a register; the
// register is recorded as an address of the temporary, so that a value read
// through it (the structure or one of its members) keeps the temporary alive
// where it is preserved.
rtx copy_struct_value_addr(rtx addr, rtx (*copy)(rtx)) {
  rtx reg = copy(addr);
  update_temp_slot_address(addr, reg);
  return reg;
}

// Expands an argument ahead of the others.
void precompute_arg(call_arg_record *arg) {
  if (arg->expr->type->addressable)
    internal_error("precompute_arg: unexpected arg->expr->type->addressable");
  push_temp_slots();
  arg->value = expand_expr(arg->expr, nullptr, VOIDmode, modifier_normal);
  preserve_temp_slots(arg->value);
  pop_temp_slots();
  emit_queue();
  arg->value = protect_from_queue(arg->value, 0);
  arg->unconverted_value = arg->value;
  machine_mode type_mode = type_mode_of(arg->expr->type);
  if (type_mode != arg->mode)
    arg->value = convert_modes(arg->mode, type_mode, arg->value, arg->is_unsigned);
}

// A BLKmode argument less aligned than a word, re-packed into word-mode
// pseudos for its registers.
void repack_for_registers(call_arg_record *arg) {
  tree type = arg->expr->type;
  int bytes = int_size_in_bytes(type);
  int word_bits = bits_per_word();
  int nwords =
      arg->partial_words ? arg->partial_words : (bytes + units_per_word() - 1) / units_per_word();
  int big_endian_correction = 0;
  if (bytes_big_endian() && bytes < units_per_word())
    big_endian_correction = word_bits - bytes * 8;
  int align = as_type(type)->align;
  for (int j = 0; j < nwords; j++) {
    rtx reg = gen_reg_rtx(word_mode);
    rtx word = operand_subword_force(arg->value, j, BLKmode);
    emit_insn(gen_rtx(CLOBBER, VOIDmode, reg));
    arg->aligned_words.push_back(reg);
    for (int bitpos = 0; bitpos < word_bits && bytes > 0; bitpos += align, bytes -= align / 8) {
      rtx piece = extract_bit_field(word, align, bitpos, 1, nullptr, word_mode, word_mode,
                                    align / 8, units_per_word());
      store_bit_field(reg, align, bitpos + big_endian_correction, word_mode, piece, align / 8,
                      units_per_word());
    }
  }
}

// A BLKmode value returned in registers, moved piece by piece into target.
rtx value_from_registers(tree exp, rtx target, rtx valreg) {
  tree type = exp->type;
  int bytes = int_size_in_bytes(type);
  int word_bits = bits_per_word();
  if (!target) {
    target = temp_for_type(type, BLKmode, bytes, 0);
    preserve_temp_slots(target);
  }
  if (get_mode(valreg) != BLKmode && get_mode_size(get_mode(valreg)) < units_per_word())
    valreg = convert_to_mode(SImode, valreg, type_unsigned(type));
  int big_endian_correction = 0;
  if (bytes_big_endian() && bytes % units_per_word() != 0)
    big_endian_correction = word_bits - 8 * (bytes % units_per_word());
  int bitsize = as_type(type)->align < word_bits ? as_type(type)->align : word_bits;
  rtx src = nullptr;
  rtx dst = nullptr;
  for (int bitpos = 0, xbitpos = big_endian_correction; bitpos < bytes * 8;
       bitpos += bitsize, xbitpos += bitsize) {
    if (xbitpos % word_bits == 0 || xbitpos == big_endian_correction)
      src = operand_subword_force(valreg, xbitpos / word_bits, BLKmode);
    if (bitpos % word_bits == 0)
      dst = operand_subword(target, bitpos / word_bits, 1, BLKmode);
    rtx piece = extract_bit_field(src, bitsize, xbitpos % word_bits, 1, nullptr, word_mode,
                                  word_mode, bitsize / 8, units_per_word());
    store_bit_field(dst, bitsize, bitpos % word_bits, word_mode, piece, bitsize / 8,
                    units_per_word());
  }
  return target;
}

} // namespace

int calls_function(tree exp, int which) {
  calls_function_save_exprs = nullptr;
  int val = calls_function_1(exp, which);
  calls_function_save_exprs = nullptr;
  return val;
}

rtx prepare_call_address(rtx funexp, tree fndecl, rtx *call_fusage) {
  rtx static_chain_value = nullptr;
  funexp = protect_from_queue(funexp, 0);
  if (fndecl)
    static_chain_value = lookup_static_chain(fndecl);
  if (funexp->code != SYMBOL_REF)
    funexp = memory_address(ptr_mode, funexp);
  if (static_chain_value) {
    emit_move_insn(static_chain_rtx, static_chain_value);
    if (reg_p(static_chain_rtx))
      use_reg(call_fusage, static_chain_rtx);
  }
  return funexp;
}

void emit_call_1(rtx funexp, tree, tree, int stack_size, int struct_value_size, rtx next_arg_reg,
                 rtx valreg, int old_inhibit_defer_pop, rtx call_fusage, int is_const) {
  rtx stack_size_rtx = gen_const_int(stack_size);
  rtx struct_value_size_rtx = gen_const_int(struct_value_size);
  if (funexp->code != SYMBOL_REF)
    funexp = memory_address(ptr_mode, funexp);
  rtx fun_mem = gen_rtx(MEM, ptr_mode, funexp);
  if (valreg)
    emit_call_insn(gen_call_value(valreg, fun_mem, stack_size_rtx, next_arg_reg));
  else
    emit_call_insn(gen_call(fun_mem, stack_size_rtx, next_arg_reg, struct_value_size_rtx));
  rtx call_insn = get_last_insn();
  while (call_insn && call_insn->code != CALL_INSN)
    call_insn = insn_previous(call_insn);
  if (!call_insn)
    internal_error("emit_call_1: call_insn is null");
  if (call_fusage) {
    rtx *link = &insn_call_usage_list(call_insn);
    while (*link)
      link = &xexp(*link, 1);
    *link = call_fusage;
  }
  if (is_const)
    set_call_const(call_insn, true);
  inhibit_defer_pop = old_inhibit_defer_pop;
}

namespace {

// What the steps of expand_call share about the call being expanded.
struct call_expansion {
  tree exp;
  rtx target;
  int ignore;
  // As they were on entry.
  int old_highest;
  char *old_stack_usage_map;
  int old_inhibit_defer_pop;
  tree old_cleanups;
  // The stack level saved when the call needs a block of its own.
  rtx old_stack_level;
  int old_pending_adj;
  int old_stack_arg_under_construction;
  // The saved bytes of the register-parameter area.
  rtx save_area;
  int low_to_save;
  int high_to_save;
  tree actparms;
  int reg_parm_stack_space;
  // Operand 0 of the call, and the callee's declaration when it is known.
  tree callee;
  tree fndecl;
  bool is_integrable;
  bool is_const;
  bool is_volatile;
  rtx structure_value_addr;
  int struct_value_size;
  special_name special;
  tree funtype;
  cumulative_args args_so_far;
  int num_actuals;
  int n_named_args;
  std::vector<call_arg_record> args;
  arg_extent args_size;
  bool must_preallocate;
  // The copies of stack_usage_map this call uses.
  std::vector<char> local_map;
  std::vector<char> fresh_map;
  rtx argblock;
  rtx funexp;
  rtx valreg;
  bool reg_parm_seen;
  rtx call_fusage;
};

// Finds the callee's declaration when the call names it, whether it can be
// inlined, and whether the call is const or does not return.
void identify_callee(call_expansion *s) {
  tree p = s->callee;
  if (p->code == addr_expr && tree_operand(p, 0)->code == function_decl) {
    tree fndecl = s->fndecl = tree_operand(p, 0);
    declaration_node *d = as_decl(fndecl);
    if (!flag_no_inline && fndecl != current_function_decl && d->inline_flag && d->saved_insns) {
      s->is_integrable = true;
    } else if (!fndecl->addressable) {
      if (d->inline_flag && warn_inline && !flag_no_inline) {
        warning_with_decl(fndecl, "can't inline call to `%s'");
        warning("called from here");
      }
      lang_hooks.mark_addressable(fndecl);
    }
    if (fndecl->readonly && !fndecl->volatile_flag && expr_mode(s->exp) != VOIDmode)
      s->is_const = true;
    if (fndecl->volatile_flag)
      s->is_volatile = true;
  } else {
    tree fntype = p->type->type;
    if (fntype->readonly)
      s->is_const = true;
    if (fntype->volatile_flag)
      s->is_volatile = true;
  }
}

// A value returned in memory goes to the target when it is memory, else to
// a new stack temporary.
void prepare_structure_value(call_expansion *s) {
  tree exp = s->exp;
  s->is_const = false;
  s->struct_value_size = int_size_in_bytes(exp->type);
  if (mem_p(s->target)) {
    s->structure_value_addr = mem_address(s->target);
  } else {
    if (s->struct_value_size < 0)
      internal_error("prepare_structure_value: unexpected s->struct_value_size < 0");
    s->structure_value_addr = mem_address(assign_stack_temp(BLKmode, s->struct_value_size, 1));
    s->target = nullptr;
  }
}

// Tries to expand the call inline. True when it was, with the value in
// *result.
bool try_inline_call(call_expansion *s, rtx *result) {
  tree fndecl = s->fndecl;
  rtx target = s->target;
  rtx before_call = get_last_insn();
  rtx temp = expand_inline_function(fndecl, s->actparms, target, s->ignore, s->exp->type,
                                    s->structure_value_addr);
  if (temp != reinterpret_cast<rtx>(static_cast<intptr_t>(-1))) {
    int reg_parm_stack_space = s->reg_parm_stack_space;
    bool in_use = stack_arg_under_construction != 0;
    for (int i = 0; i < reg_parm_stack_space && i < highest_outgoing_arg_in_use; i++)
      if (stack_usage_map[i])
        in_use = true;
    if (in_use) {
      rtx saved_insns = as_decl(fndecl)->saved_insns;
      int adjust = header_outgoing_args_size(saved_insns);
      rtx first_call = nullptr;
      if (adjust == 0)
        for (rtx insn = before_call ? insn_next(before_call) : get_insns(); insn;
             insn = insn_next(insn))
          if (insn->code == CALL_INSN) {
            first_call = insn;
            break;
          }
      if (adjust != 0 || first_call) {
        start_sequence();
        emit_stack_save(save_block, &s->old_stack_level, nullptr);
        allocate_dynamic_stack_space(gen_const_int(adjust + reg_parm_stack_space), nullptr, 8);
        rtx seq = get_insns();
        end_sequence();
        emit_insns_after(seq, before_call);
        emit_stack_restore(save_block, s->old_stack_level, nullptr);
      }
    }
    if (temp != target && rtx_equal_p(temp, target))
      *result = target;
    else
      *result = temp;
    return true;
  }
  if (as_decl(fndecl)->inline_flag && warn_inline && !flag_no_inline && !fndecl->addressable) {
    warning_with_decl(fndecl, "inlining failed in call to `%s'");
    warning("called from here");
  }
  lang_hooks.mark_addressable(fndecl);
  return false;
}

// The structure-value address goes first, as a hidden argument; then the
// actuals and the named ones are counted.
void count_arguments(call_expansion *s) {
  tree funtype = s->funtype;
  if (s->structure_value_addr) {
    if (!reg_p(s->structure_value_addr) ||
        (stack_arg_under_construction && s->structure_value_addr == virtual_outgoing_args_rtx))
      s->structure_value_addr = copy_struct_value_addr(s->structure_value_addr, copy_addr_to_reg);
    s->actparms = tree_cons(error_mark_node,
                            make_tree(build_pointer_type(funtype->type), s->structure_value_addr),
                            s->actparms);
  }

  s->num_actuals = list_length(s->actparms);
  if (as_type(funtype)->arg_types)
    s->n_named_args =
        list_length(as_type(funtype)->arg_types) - 1 + (s->structure_value_addr ? 1 : 0);
  else
    s->n_named_args = s->num_actuals;
}

// Saves the stack level before the call's first dynamic allocation.
void save_stack_level(call_expansion *s) {
  emit_stack_save(save_block, &s->old_stack_level, nullptr);
  s->old_pending_adj = pending_stack_adjust;
  pending_stack_adjust = 0;
}

// An argument of variable size or of a type that must live in memory is
// copied to memory and passed by its address. Returns the new type.
tree pass_arg_by_address(call_expansion *s, call_arg_record *arg, tree type) {
  rtx copy;
  if (as_type(type)->size->code == integer_cst) {
    copy = assign_stack_temp(type_mode_of(type), int_size_in_bytes(type), 1);
  } else {
    if (!s->old_stack_level)
      save_stack_level(s);
    copy =
        gen_rtx(MEM, BLKmode,
                allocate_dynamic_stack_space(expr_size(arg->expr), nullptr, as_type(type)->align));
  }
  set_mem_in_aggregate(copy, is_aggregate_type(type));
  store_expr(arg->expr, copy, 0);
  type = build_pointer_type(type);
  arg->expr = build1(addr_expr, type, make_tree(arg->expr->type, copy));
  return type;
}

// Gives argument i its mode, its register and its place in the block, and
// adds its size to the running block size.
void lay_out_arg(call_expansion *s, tree parm, int i) {
  call_arg_record &arg = s->args[static_cast<size_t>(i)];
  tree type = tree_value(parm)->type;
  arg.expr = tree_value(parm);
  if (!type || type->code == error_mark || !as_type(type)->size) {
    arg.expr = integer_zero_node;
    type = integer_type_node;
  }
  if (type->code == union_type && as_type(type)->transparent_union)
    type = as_type(type)->fields->type;

  if ((as_type(type)->size->code != integer_cst && contains_placeholder_p(as_type(type)->size)) ||
      type->addressable)
    type = pass_arg_by_address(s, &arg, type);

  machine_mode mode = type_mode_of(type);
  arg.mode = mode;
  arg.is_unsigned = type_unsigned(type);
  int named = i < s->n_named_args;
  arg.reg = function_arg(&s->args_so_far, mode, type, named);
  if (arg.reg)
    arg.partial_words = function_arg_partial_nregs(&s->args_so_far, mode, type, named);

  if (as_type(type)->size->code != integer_cst || type->addressable) {
    arg.on_stack = 1;
  } else if (mode == BLKmode) {
    int bytes = int_size_in_bytes(type);
    if (bytes % units_per_word() == 0)
      arg.on_stack = 0;
    else
      arg.on_stack = bytes_big_endian() && bytes >= units_per_word() ? 1 : 0;
  }
  if (type->addressable)
    s->is_const = false;

  arg_extent &args_size = s->args_size;
  locate_and_pad_parm(mode, type, arg.reg != nullptr, s->fndecl, &args_size, &arg.position,
                      &arg.extent);
  arg.slot_position = args_size;
  args_size.fixed += arg.extent.fixed;
  if (arg.extent.variable) {
    if (arg.extent.variable->code == integer_cst)
      args_size.fixed += static_cast<int32_t>(tree_int_cst_low(arg.extent.variable));
    else
      args_size.variable = args_size.variable
                               ? size_binop(plus_expr, args_size.variable, arg.extent.variable)
                               : arg.extent.variable;
  }
  if (arg.on_stack)
    s->must_preallocate = true;
  function_arg_advance(&s->args_so_far, type_mode_of(type), type, named);
}

// Rounds the block size up to a multiple of 8 and to at least the
// register-parameter area.
void finish_block_size(call_expansion *s) {
  arg_extent &args_size = s->args_size;
  if (args_size.variable) {
    s->is_const = false;
    args_size.variable =
        size_binop(plus_expr, args_size.variable, size_int(static_cast<uint32_t>(args_size.fixed)));
    args_size.fixed = 0;
    args_size.variable = round_up(args_size.variable, 8);
    args_size.variable = size_binop(max_expr, args_size.variable,
                                    size_int(static_cast<uint32_t>(s->reg_parm_stack_space)));
  } else {
    args_size.fixed = (args_size.fixed + 7) / 8 * 8;
    if (args_size.fixed < s->reg_parm_stack_space)
      args_size.fixed = s->reg_parm_stack_space;
  }
}

// Saves the stack level and the stack-argument count before the call's
// own block is allocated.
void save_stack_for_block(call_expansion *s) {
  save_stack_level(s);
  s->old_stack_arg_under_construction = stack_arg_under_construction;
  stack_arg_under_construction = 0;
}

// The block the stack arguments go to: pushed when its size varies, else
// the outgoing-argument area; a fresh one below the stack while an outer
// call's argument is being computed in its slot.
void allocate_arg_block(call_expansion *s) {
  const arg_extent &args_size = s->args_size;
  if (args_size.variable) {
    if (!s->old_stack_level)
      save_stack_for_block(s);
    s->argblock =
        push_block(expand_expr(args_size.variable, nullptr, VOIDmode, modifier_normal), 0, 0);
  } else {
    if (args_size.fixed > current_function_outgoing_args_size)
      current_function_outgoing_args_size = args_size.fixed;
    int old_highest = s->old_highest;
    highest_outgoing_arg_in_use = old_highest > args_size.fixed ? old_highest : args_size.fixed;
    s->local_map.assign(static_cast<size_t>(highest_outgoing_arg_in_use), 0);
    if (old_highest)
      std::memcpy(s->local_map.data(), s->old_stack_usage_map, static_cast<size_t>(old_highest));
    stack_usage_map = s->local_map.data();
    s->argblock = virtual_outgoing_args_rtx;
  }
  if (stack_arg_under_construction) {
    if (!s->old_stack_level) {
      save_stack_for_block(s);
      s->fresh_map.assign(static_cast<size_t>(highest_outgoing_arg_in_use), 0);
      stack_usage_map = s->fresh_map.data();
      highest_outgoing_arg_in_use = 0;
    }
    allocate_dynamic_stack_space(gen_const_int(args_size.fixed), nullptr, 8);
  }
  if (s->must_preallocate)
    s->argblock = copy_addr_to_reg(s->argblock);
}

// The memory of each argument that goes on the stack, at its position and
// at its slot.
void compute_stack_places(call_expansion *s) {
  rtx argblock = s->argblock;
  rtx arg_base = argblock;
  rtx arg_offset = const0_rtx;
  if (argblock->code == PLUS) {
    arg_base = xexp(argblock, 0);
    arg_offset = xexp(argblock, 1);
  }
  for (auto &arg : s->args) {
    if (!arg.on_stack && arg.reg)
      continue;
    rtx offset = plus_constant_wide(arg_offset, arg.position.fixed);
    if (arg.position.variable)
      offset = gen_rtx(PLUS, ptr_mode, offset,
                       expand_expr(arg.position.variable, nullptr, VOIDmode, modifier_normal));
    rtx addr = offset->code == CONST_INT ? plus_constant_wide(arg_base, intval(offset))
                                         : gen_rtx(PLUS, ptr_mode, arg_base, offset);
    arg.stack_mem = gen_rtx(MEM, arg.mode, addr);
    set_mem_in_aggregate(arg.stack_mem, is_aggregate_type(arg.expr->type));
    rtx slot = plus_constant_wide(arg_offset, arg.slot_position.fixed);
    if (arg.slot_position.variable)
      slot = gen_rtx(PLUS, ptr_mode, slot,
                     expand_expr(arg.slot_position.variable, nullptr, VOIDmode, modifier_normal));
    rtx slot_addr = slot->code == CONST_INT ? plus_constant_wide(arg_base, intval(slot))
                                            : gen_rtx(PLUS, ptr_mode, arg_base, slot);
    arg.stack_slot_mem = gen_rtx(MEM, arg.mode, slot_addr);
  }
}

// The address of the function called.
rtx function_address(const call_expansion *s) {
  tree fndecl = s->fndecl;
  if (fndecl) {
    if (!fndecl->used) {
      assemble_external(fndecl);
      fndecl->used = 1;
    }
    return mem_address(decl_rtl(fndecl));
  }
  push_temp_slots();
  rtx funexp = expand_expr(tree_operand(s->exp, 0), nullptr, VOIDmode, modifier_normal);
  pop_temp_slots();
  emit_queue();
  return funexp;
}

// Expands the values of the arguments passed in registers.
void expand_register_args(call_expansion *s) {
  for (auto &arg : s->args) {
    if (!arg.reg || arg.on_stack)
      continue;
    s->reg_parm_seen = true;
    if (!arg.value) {
      arg.value = expand_expr(arg.expr, nullptr, VOIDmode, modifier_normal);
      arg.unconverted_value = arg.value;
      machine_mode type_mode = type_mode_of(arg.expr->type);
      if (arg.mode != type_mode)
        arg.value = convert_modes(arg.mode, type_mode, arg.value, arg.is_unsigned);
    }
    rtx v = arg.value;
    if (!(v->code == REG || (v->code == SUBREG && reg_p(subreg_reg(v)))) && arg.mode != BLKmode &&
        rtx_cost(v, SET) > 2 && preserve_subexpressions_p())
      arg.value = copy_to_mode_reg(arg.mode, v);
  }
}

// The bytes of the register-parameter area that an outer call still uses
// are saved before this call's arguments overwrite them.
void save_register_area(call_expansion *s) {
  int limit = s->reg_parm_stack_space < highest_outgoing_arg_in_use ? s->reg_parm_stack_space
                                                                    : highest_outgoing_arg_in_use;
  for (int j = 0; j < limit; j++)
    if (stack_usage_map[j]) {
      if (s->low_to_save < 0)
        s->low_to_save = j;
      s->high_to_save = j;
    }
  if (s->low_to_save >= 0) {
    int low_to_save = s->low_to_save;
    int num_to_save = s->high_to_save - low_to_save + 1;
    machine_mode save_mode = mode_for_size(static_cast<unsigned>(num_to_save * 8), int_class, 1);
    if (save_mode != BLKmode) {
      int unit = get_mode_size(save_mode);
      int limit_align = 64 / units_per_word();
      if (low_to_save % (unit < limit_align ? unit : limit_align) != 0)
        save_mode = BLKmode;
    }
    rtx stack_area = gen_rtx(
        MEM, save_mode, memory_address(save_mode, plus_constant_wide(s->argblock, low_to_save)));
    if (save_mode == BLKmode) {
      s->save_area = assign_stack_temp(BLKmode, num_to_save, 1);
      set_mem_in_aggregate(s->save_area, false);
      emit_block_move(validize_mem(s->save_area), stack_area, gen_const_int(num_to_save),
                      units_per_word());
    } else {
      s->save_area = gen_reg_rtx(save_mode);
      emit_move_insn(s->save_area, stack_area);
    }
  }
}

// Stores the stack arguments, re-packs under-aligned block arguments for
// their registers and stores the stack parts of split arguments.
void store_stack_args(call_expansion *s) {
  bool may_be_alloca = s->special.may_be_alloca;
  bool variable_size = s->args_size.variable != nullptr;
  for (auto &arg : s->args)
    if (!arg.reg || arg.on_stack)
      store_one_arg(&arg, s->argblock, may_be_alloca, variable_size, s->reg_parm_stack_space);

  for (auto &arg : s->args)
    if (arg.reg && !arg.on_stack && arg.mode == BLKmode &&
        as_type(arg.expr->type)->align < bits_per_word())
      repack_for_registers(&arg);

  if (s->reg_parm_seen)
    for (auto &arg : s->args)
      if (arg.partial_words && !arg.on_stack)
        store_one_arg(&arg, s->argblock, may_be_alloca, variable_size, s->reg_parm_stack_space);
}

// Loads the argument registers and lists them as used by the call.
void load_arg_registers(call_expansion *s) {
  for (auto &arg : s->args) {
    if (!arg.reg)
      continue;
    int nregs = arg.partial_words;
    if (nregs == 0 && arg.mode == BLKmode)
      nregs = (int_size_in_bytes(arg.expr->type) + units_per_word() - 1) / units_per_word();
    else if (nregs == 0)
      nregs = -1;
    if (nregs == -1) {
      emit_move_insn(arg.reg, arg.value);
    } else if (!arg.aligned_words.empty()) {
      for (size_t j = 0; j < arg.aligned_words.size(); j++)
        emit_move_insn(gen_rtx(REG, word_mode, reg_number(arg.reg) + static_cast<int>(j)),
                       arg.aligned_words[j]);
    } else if (arg.partial_words == 0 || arg.on_stack) {
      move_block_to_reg(reg_number(arg.reg), validize_mem(arg.value), nregs, arg.mode);
    }
    if (nregs == -1)
      use_reg(&s->call_fusage, arg.reg);
    else
      use_regs(&s->call_fusage, reg_number(arg.reg), nregs == 0 ? 1 : nregs);
  }
}

// Emits the call insn; a const call's sequence becomes a library-call
// block whose value is a new pseudo.
void emit_call_insns(call_expansion *s) {
  emit_queue();
  rtx next_arg_reg = function_arg(&s->args_so_far, VOIDmode, void_type_node, 1);
  emit_call_1(s->funexp, s->fndecl, s->funtype, s->args_size.fixed, s->struct_value_size,
              next_arg_reg, s->valreg, s->old_inhibit_defer_pop, s->call_fusage, s->is_const);

  if (s->is_const) {
    rtx insns = get_insns();
    end_sequence();
    if (s->valreg) {
      rtx temp = gen_reg_rtx(get_mode(s->valreg));
      rtx note = nullptr;
      for (int j = s->num_actuals - 1; j >= 0; j--)
        note =
            gen_rtx(EXPR_LIST, VOIDmode, s->args[static_cast<size_t>(j)].unconverted_value, note);
      note = gen_rtx(EXPR_LIST, VOIDmode, s->funexp, note);
      emit_libcall_block(insns, temp, s->valreg, note);
      s->valreg = temp;
    } else {
      emit_insns(insns);
    }
  }
}

// Where the call's value ends up.
rtx call_result(const call_expansion *s) {
  tree exp = s->exp;
  rtx target = s->target;
  rtx valreg = s->valreg;
  machine_mode type_mode = expr_mode(exp);
  if (type_mode == VOIDmode || s->ignore) {
    target = const0_rtx;
  } else if (s->structure_value_addr) {
    if (!mem_p(target)) {
      target = gen_rtx(MEM, type_mode, memory_address(type_mode, s->structure_value_addr));
      set_mem_in_aggregate(target, is_aggregate_type(exp->type));
    }
  } else if (target && get_mode(target) == type_mode && get_mode(valreg) == type_mode) {
    emit_move_insn(target, valreg);
  } else if (type_mode == BLKmode) {
    target = value_from_registers(exp, target, valreg);
  } else {
    target = copy_to_reg(valreg);
  }
  return target;
}

// Restores the stack level, or the saved bytes of the register-parameter
// area and of the argument slots an outer call was using.
void restore_stack(const call_expansion *s) {
  if (s->old_stack_level) {
    emit_stack_restore(save_block, s->old_stack_level, nullptr);
    pending_stack_adjust = s->old_pending_adj;
    stack_arg_under_construction = s->old_stack_arg_under_construction;
    return;
  }
  if (s->save_area) {
    int num_to_save = s->high_to_save - s->low_to_save + 1;
    machine_mode save_mode = get_mode(s->save_area);
    rtx stack_area = gen_rtx(
        MEM, save_mode, memory_address(save_mode, plus_constant_wide(s->argblock, s->low_to_save)));
    if (save_mode == BLKmode)
      emit_block_move(stack_area, validize_mem(s->save_area), gen_const_int(num_to_save),
                      units_per_word());
    else
      emit_move_insn(stack_area, s->save_area);
  }
  for (auto &arg : s->args)
    if (arg.save_area) {
      machine_mode save_mode = get_mode(arg.save_area);
      rtx stack_area = gen_rtx(MEM, save_mode, mem_address(arg.stack_slot_mem));
      if (save_mode == BLKmode)
        emit_block_move(stack_area, validize_mem(arg.save_area), gen_const_int(arg.extent.fixed),
                        units_per_word());
      else
        emit_move_insn(stack_area, arg.save_area);
    }
}

} // namespace

rtx expand_call(tree exp, rtx target, int ignore) {
  // What the call changes and must put back at its end.
  call_expansion s{};
  s.exp = exp;
  s.target = target;
  s.ignore = ignore;
  s.old_highest = highest_outgoing_arg_in_use;
  s.old_stack_usage_map = stack_usage_map;
  s.old_inhibit_defer_pop = inhibit_defer_pop;
  s.old_cleanups = cleanups_this_call;
  s.low_to_save = -1;
  s.actparms = tree_operand(exp, 1);
  s.reg_parm_stack_space = register_parameter_area();
  s.callee = tree_operand(exp, 0);

  // The callee: its declaration, and whether it is inlinable, const or does
  // not return.
  identify_callee(&s);
  if (warn_aggregate_return && is_aggregate_type(exp->type))
    warning("function call has aggregate value");
  // A value returned in memory needs the address of its place.
  if (aggregate_value_p(exp))
    prepare_structure_value(&s);
  // An inlinable callee is expanded in place when that succeeds.
  if (s.is_integrable) {
    rtx result;
    if (try_inline_call(&s, &result))
      return result;
  }

  // A const call's insns may be moved as a block: keep its stack pops with it.
  if (s.is_const)
    inhibit_defer_pop++;
  function_call_count++;

  // Calls with special names (alloca, setjmp, longjmp...); a callee that may
  // be alloca must see the stack as the source says it is.
  s.special = special_function_name(s.fndecl);
  if (s.special.may_be_alloca)
    current_function_calls_alloca = 1;
  if (pending_stack_adjust > 31 || (pending_stack_adjust > 0 && s.special.may_be_alloca))
    do_pending_stack_adjust();

  // The function type and the cursor over the argument registers.
  tree funtype = s.callee->type;
  if (funtype->code != pointer_type)
    internal_error("expand_call: funtype is not a pointer_type");
  s.funtype = funtype = funtype->type;
  push_temp_slots();
  init_cumulative_args(&s.args_so_far, funtype, nullptr);

  // The hidden structure-value argument and the count of actual arguments.
  count_arguments(&s);
  // Each argument's mode, register and place in the argument block.
  s.args.resize(static_cast<size_t>(s.num_actuals));
  s.args_size = {0, nullptr};
  int i = 0;
  for (tree p = s.actparms; p; p = p->chain, i++)
    lay_out_arg(&s, p, i);
  // The argument block's size, rounded up and at least the register-parameter
  // area.
  finish_block_size(&s);
  // A structure-value address that lives in the dynamic area or the outgoing
  // arguments would move when the block is pushed: copy it first.
  if (s.structure_value_addr && s.args_size.variable &&
      (reg_mentioned_p(virtual_stack_dynamic_rtx, s.structure_value_addr) ||
       reg_mentioned_p(virtual_outgoing_args_rtx, s.structure_value_addr)))
    s.structure_value_addr = copy_struct_value_addr(s.structure_value_addr, copy_to_reg);
  // Arguments that call functions (all of a const call's) are computed before
  // any argument is stored, so that no call clobbers a stored one.
  for (auto &arg : s.args)
    if (s.is_const || calls_function(arg.expr, 0))
      precompute_arg(&arg);
  // A const call's insns are gathered into a sequence, so that the whole
  // call can be noted as one block of equivalent insns.
  if (s.is_const)
    start_sequence();
  // The argument block: pushed when its size varies, else the outgoing-argument
  // area, or a fresh block while an outer call's argument is being computed.
  allocate_arg_block(&s);
  // The stack slot of each argument that goes (partly) on the stack.
  compute_stack_places(&s);
  // No stack pop may come between the argument stores and the call.
  inhibit_defer_pop++;
  s.funexp = function_address(&s);
  // The hard register that receives the value.
  if (expr_mode(exp) != VOIDmode && !s.structure_value_addr)
    s.valreg = hard_function_value(exp->type, s.fndecl);
  // The values of the arguments passed in registers.
  expand_register_args(&s);
  // Save the part of the register-parameter area that an outer call under
  // way still uses.
  if (!s.args_size.variable && !s.old_stack_level)
    save_register_area(&s);
  // Store the stack arguments.
  store_stack_args(&s);
  // The address as the call insn takes it.
  s.funexp = prepare_call_address(s.funexp, s.fndecl, &s.call_fusage);
  // Load the argument registers, after the stack stores, and list them as
  // used by the call.
  load_arg_registers(&s);
  // The call insn; a const call's sequence becomes a library-call block.
  emit_call_insns(&s);

  // Calls that return twice or not at all.
  if (s.special.returns_twice) {
    emit_note(identifier_pointer(as_decl(s.fndecl)->name), NOTE_INSN_SETJMP);
    current_function_calls_setjmp = 1;
  }
  if (s.special.is_longjmp)
    current_function_calls_longjmp = 1;
  if (s.is_volatile || s.special.is_longjmp)
    emit_barrier();

  // A hard-register target is unsafe across the cleanups the call added.
  if (cleanups_this_call != s.old_cleanups && hard_reg_p(s.target))
    s.target = nullptr;
  // The value, in target or a new place.
  target = call_result(&s);
  // Restore the stack level, or what the argument stores overwrote of an
  // outer call's area.
  restore_stack(&s);
  // Put back the outgoing-argument accounting of the enclosing call.
  highest_outgoing_arg_in_use = s.old_highest;
  stack_usage_map = s.old_stack_usage_map;
  if (s.special.may_be_alloca && nonlocal_goto_handler_slot)
    emit_stack_save(save_nonlocal, &nonlocal_goto_stack_level, nullptr);
  pop_temp_slots();
  return target;
}
