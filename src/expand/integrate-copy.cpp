// Copying one rtx of a body that is replicated into the current function:
// an inline function's saved body at a call site, or a loop body repeated
// by unrolling.  Pseudos and labels are renamed through the integration
// map, the callee's frame and incoming-argument areas become stack
// temporaries of the current frame, the hard return register becomes the
// call site's value register, constant-pool references are rebuilt in the
// current pool, and the asm operand vectors of one insn stay shared.
//
// The copied rtx itself is never changed, so one body can be copied any
// number of times.
#include <cstdlib>
#include <cstring>

#include "base/services.h"
#include "expand/function.h"
#include "expand/integrate.h"
#include "expr/expr.h"
#include "output/varasm.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/target-facts.h"
#include "tree/tree.h"

namespace {

// The register that holds the address of a new stack temporary of size
// bytes, standing for the callee's frame area of virtual register regno.
// Its set-up insns go right after the map's insn_before_copy.
rtx frame_area_register(int regno, int size, integration_map *map) {
  start_sequence();
  rtx temp = assign_stack_temp(BLKmode, size, 1);
  rtx address = mem_address(temp);
  rtx reg = force_reg(pointer_mode(), force_operand(address, nullptr));
  map->reg_table[static_cast<size_t>(regno)] = reg;
  if (reg->code == REG)
    map->set_permanent_equivalence(reg_number(reg), address);
  rtx seq = get_insns();
  end_sequence();
  emit_insns_after(seq, map->insn_before_copy);
  return reg;
}

rtx copy_register(rtx x, integration_map *map) {
  int regno = reg_number(x);
  size_t index = static_cast<size_t>(regno);
  if (regno > last_virtual_register) {
    if (index >= map->reg_table.size())
      internal_error("copy_register: unexpected index >= map->reg_table.size()");
    rtx &entry = map->reg_table[index];
    if (entry == nullptr) {
      entry = gen_reg_rtx(get_mode(x));
      set_reg_user_variable(entry, reg_user_variable(x));
      set_reg_loop_exit_test(entry, reg_loop_exit_test(x));
      entry->u_flag = x->u_flag;
    }
    return entry;
  }
  if (index < map->reg_table.size() && map->reg_table[index] != nullptr)
    return map->reg_table[index];
  if (map->callee_decl != nullptr && index < map->reg_table.size()) {
    if (regno == virtual_stack_vars_regnum)
      return frame_area_register(regno, as_decl(map->callee_decl)->frame_size, map);
    if (regno == virtual_incoming_args_regnum)
      return frame_area_register(regno, header_args_size(as_decl(map->callee_decl)->saved_insns),
                                 map);
  }
  if (reg_function_value(x)) {
    if (map->result_target == nullptr)
      return x;
    if (get_mode(map->result_target) == get_mode(x))
      return map->result_target;
    return gen_lowpart(get_mode(x), map->result_target);
  }
  return x;
}

// The label of the copy for a label of the body; a label outside the
// table's range is no label of the body and stays itself.
rtx copied_label(rtx label, integration_map *map) {
  int index = code_label_number(label) - map->label_table_base;
  if (index < 0 || static_cast<size_t>(index) >= map->label_table.size() ||
      map->label_table[static_cast<size_t>(index)] == nullptr)
    return label;
  return map->label_table[static_cast<size_t>(index)];
}

rtx copy_label_ref(rtx x, integration_map *map) {
  rtx label = label_ref_label(x);
  bool nonlocal = label_ref_nonlocal(x);
  rtx copy = gen_rtx(LABEL_REF, get_mode(x), nonlocal ? label : copied_label(label, map));
  set_label_ref_outside_loop(copy, label_ref_outside_loop(x));
  if (nonlocal) {
    int number = code_label_number(label);
    bool outside = number < get_first_label_num() || number >= max_label_num();
    set_label_ref_nonlocal(copy, outside);
    // A non-local jump that now lands in the function it is copied into
    // counts as a call, so that the enclosing contour emits its receiver.
    if (!outside)
      function_call_count++;
  }
  return copy;
}

rtvec copy_vector(rtvec v, integration_map *map) {
  if (v == nullptr || rtvec_count(v) == 0)
    return v;
  rtvec copy = rtvec_alloc(rtvec_count(v));
  for (int j = 0; j < rtvec_count(v); j++)
    rtvec_elem(copy, j) = copy_rtx_and_substitute(rtvec_elem(v, j), map);
  return copy;
}

rtx general_copy(rtx x, integration_map *map) {
  rtx_code code = x->code;
  rtx copy = rtx_alloc(code);
  std::memset(static_cast<void *>(copy->fld), 0,
              sizeof(rtunion) * static_cast<size_t>(rtx_length[code]));
  put_mode(copy, get_mode(x));
  copy->s_flag = x->s_flag;
  copy->v_flag = x->v_flag;
  copy->u_flag = x->u_flag;
  const char *fmt = rtx_format[code];
  for (int i = 0; i < rtx_length[code]; i++) {
    switch (fmt[i]) {
    case 'e':
      xexp(copy, i) = copy_rtx_and_substitute(xexp(x, i), map);
      break;
    case 'u': {
      rtx target = xexp(x, i);
      rtx mapped = nullptr;
      if (target != nullptr) {
        size_t uid = static_cast<size_t>(insn_uid(target));
        if (uid < map->insn_table.size())
          mapped = map->insn_table[uid];
      }
      xexp(copy, i) = mapped;
      break;
    }
    case 'E':
    case 'V':
      xvec(copy, i) = copy_vector(xvec(x, i), map);
      break;
    case 'i':
    case 'n':
      xint(copy, i) = xint(x, i);
      break;
    case 'w':
      xwint(copy, i) = xwint(x, i);
      break;
    case 's':
    case 'S':
      xstr(copy, i) = xstr(x, i);
      break;
    case '0':
      break;
    default:
      internal_error("general_copy: unhandled format letter");
    }
  }
  if (code == ASM_OPERANDS && map->orig_asm_operands_vector == nullptr) {
    map->orig_asm_operands_vector = asm_operands_input_vec(x);
    map->copy_asm_operands_vector = asm_operands_input_vec(copy);
    map->copy_asm_constraints_vector = asm_operands_input_constraint_vec(copy);
  }
  return copy;
}

// Under embedded PIC the callee reaches its text from its own address: the
// load of that address and the offsets from it.  Its copy reaches the same
// text from the caller's address, so that it needs no callee of its own.
bool callee_symbol_p(rtx x, const integration_map *map) {
  if (!map->inlining || map->callee_decl == nullptr || !embedded_pic_p() || x->code != SYMBOL_REF)
    return false;
  rtx rtl = as_decl(map->callee_decl)->rtl;
  return rtl != nullptr && rtl->code == MEM && mem_address(rtl)->code == SYMBOL_REF &&
         std::strcmp(xstr(mem_address(rtl), 0), xstr(x, 0)) == 0;
}

rtx caller_symbol() {
  return mem_address(as_decl(current_function_decl)->rtl);
}

} // namespace

rtx copy_rtx_and_substitute(rtx x, integration_map *map) {
  if (x == nullptr)
    return nullptr;
  rtx_code code = x->code;
  machine_mode mode = get_mode(x);

  switch (code) {
  case REG:
    return copy_register(x, map);

  case CODE_LABEL: {
    rtx label = copied_label(x, map);
    set_label_preserved(label, label_preserved(x));
    return label;
  }

  case LABEL_REF:
    return copy_label_ref(x, map);

  case PC:
  case CC0:
  case CONST_INT:
    return x;

  case SYMBOL_REF:
    if (symbol_constant_pool(x)) {
      rtx constant = get_pool_constant(x);
      if (constant != nullptr && constant->code == LABEL_REF)
        return mem_address(force_const_mem(pointer_mode(), copy_rtx_and_substitute(constant, map)));
    }
    return x;

  case CONST_DOUBLE:
    if (get_mode_class(mode) == float_class)
      return immed_real_const_1(const_double_real_value(x), mode);
    return immed_double_const(const_double_low(x), const_double_high(x), VOIDmode);

  case CONST:
    if (xexp(x, 0)->code == MINUS && callee_symbol_p(xexp(xexp(x, 0), 1), map))
      return gen_rtx(CONST, mode,
                     gen_rtx(MINUS, get_mode(xexp(x, 0)),
                             copy_rtx_and_substitute(xexp(xexp(x, 0), 0), map), caller_symbol()));
    if (saved_pool_reference(x)) {
      rtx constant = copy_rtx_and_substitute(xexp(x, 0), map);
      if (!constant_p(constant))
        return constant;
      return validize_mem(force_const_mem(mode, constant));
    }
    break;

  case UNSPEC:
    if (rtvec_count(xvec(x, 0)) == 1 && callee_symbol_p(rtvec_elem(xvec(x, 0), 0), map)) {
      rtx copy = general_copy(x, map);
      rtvec_elem(xvec(copy, 0), 0) = caller_symbol();
      return copy;
    }
    break;

  case ADDRESS:
    if (!saved_pool_reference(x))
      internal_error("copy_rtx_and_substitute: saved_pool_reference(x) is false");
    return mem_address(force_const_mem(mode, copy_rtx_and_substitute(xexp(x, 0), map)));

  case SUBREG: {
    rtx inner = copy_rtx_and_substitute(subreg_reg(x), map);
    if (inner->code == SUBREG)
      return gen_rtx(SUBREG, mode, subreg_reg(inner), subreg_word(x) + subreg_word(inner));
    if (inner->code == CONCAT)
      return subreg_realpart_p(x) ? xexp(inner, 0) : xexp(inner, 1);
    return gen_rtx(SUBREG, mode, inner, subreg_word(x));
  }

  case USE:
  case CLOBBER: {
    rtx operand = copy_rtx_and_substitute(xexp(x, 0), map);
    if (operand->code == SUBREG && xexp(x, 0)->code != SUBREG)
      operand = subreg_reg(operand);
    return gen_rtx(code, VOIDmode, operand);
  }

  case CALL: {
    rtx callee = xexp(x, 0);
    rtx arg_size = copy_rtx_and_substitute(xexp(x, 1), map);
    rtx address = copy_rtx_and_substitute(mem_address(callee), map);
    return gen_rtx(CALL, mode, gen_rtx(MEM, get_mode(callee), address), arg_size);
  }

  case SET:
    // The frame-pointer restores of a non-local goto receiver keep their
    // destination.
    if (set_dest(x) == virtual_stack_vars_rtx || set_dest(x) == virtual_incoming_args_rtx)
      return gen_rtx(SET, mode, set_dest(x), copy_rtx_and_substitute(set_src(x), map));
    break;

  case ASM_OPERANDS:
    if (map->orig_asm_operands_vector != nullptr &&
        asm_operands_input_vec(x) == map->orig_asm_operands_vector) {
      rtx copy = gen_rtx(ASM_OPERANDS, mode, asm_operands_template(x),
                         asm_operands_output_constraint(x), asm_operands_output_idx(x),
                         map->copy_asm_operands_vector, map->copy_asm_constraints_vector,
                         asm_operands_source_file(x), asm_operands_source_line(x));
      set_asm_volatile(copy, asm_volatile(x));
      return copy;
    }
    break;

  case MEM: {
    rtx copy = gen_rtx(MEM, mode, copy_rtx_and_substitute(mem_address(x), map));
    set_mem_in_aggregate(copy, mem_in_aggregate(x));
    set_mem_volatile(copy, mem_volatile(x));
    if (!map->inlining)
      set_mem_readonly(copy, mem_readonly(x));
    return copy;
  }

  default:
    break;
  }
  return general_copy(x, map);
}
