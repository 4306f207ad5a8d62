// Calls of support-library routines with RTL operands: every argument in
// an argument register, the outgoing-argument block reserved as for a
// normal call, the value left in the return register or delivered into a
// target.

#include <cstdarg>
#include <cstdlib>
#include <vector>

#include "expand/function.h"
#include "expr/expr.h"
#include "internal-error.h"
#include "output/varasm.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "target/target-facts.h"
#include "tree/lang-hooks.h"
#include "tree/tree.h"

namespace {

struct libcall_arg_record {
  rtx value;
  machine_mode mode;
  rtx reg;
  int32_t partial_words;
  arg_extent position;
  arg_extent extent;
};

// Bytes of the outgoing block that the callee may use to save its argument
// registers.
int register_parameter_area() {
  return units_per_word() == 8 ? 32 : 16;
}

bool immediate_constant_p(rtx x) {
  switch (get_code(x)) {
  case LABEL_REF:
  case SYMBOL_REF:
  case CONST_INT:
  case CONST:
  case HIGH:
    return true;
  case CONST_DOUBLE:
    return target_const_double_ok(x, get_mode(x)) != 0;
  default:
    return false;
  }
}

// A value usable as the source of a move into an argument register.
rtx move_source(rtx val) {
  if (get_code(val) != REG && get_code(val) != MEM && !immediate_constant_p(val))
    return force_operand(val, nullptr);
  return val;
}

// Where each argument goes; the running block size grows.  The hidden
// structure-value address, when given, comes first.
void place_arguments(std::vector<libcall_arg_record> &args, cumulative_args *cum,
                     arg_extent *args_size, int hidden_first) {
  for (size_t i = 0; i < args.size(); i++) {
    libcall_arg_record &a = args[i];
    a.reg = function_arg(cum, a.mode, nullptr, 1);
    a.partial_words = function_arg_partial_nregs(cum, a.mode, nullptr, 1);
    bool hidden = hidden_first && i == 0;
    if (hidden && a.partial_words)
      internal_error("place_arguments: unexpected hidden and a.partial_words");
    locate_and_pad_parm(a.mode, nullptr, a.reg != nullptr && a.partial_words == 0, nullptr,
                        args_size, &a.position, &a.extent);
    if (a.extent.variable)
      internal_error("place_arguments: unexpected a.extent.variable");
    args_size->fixed += a.extent.fixed;
    // Library calls never store into the outgoing area: an outer call's
    // arguments may be there already.
    if (!hidden && (!a.reg || a.partial_words))
      internal_error("place_arguments: library call argument on the stack");
    function_arg_advance(cum, a.mode, nullptr, 1);
  }
}

// The shared part of both emitters: the block, the register loads, the
// call.  struct_value_size is 0 unless the value comes back in memory.
void emit_libcall_body(rtx orgfun, std::vector<libcall_arg_record> &args, cumulative_args *cum,
                       arg_extent *args_size, int old_inhibit_defer_pop, int no_queue,
                       bool emit_pending_queue, machine_mode value_mode, bool has_value_reg,
                       int struct_value_size, int is_const) {
  assemble_external_libcall(orgfun);

  int size = args_size->fixed;
  size = (size + 7) / 8 * 8;
  if (size < register_parameter_area())
    size = register_parameter_area();
  if (size > current_function_outgoing_args_size)
    current_function_outgoing_args_size = size;
  push_block(const0_rtx, 0, 0);

  for (size_t i = 0; i < args.size(); i++)
    inhibit_defer_pop += 1;

  rtx call_fusage = nullptr;
  rtx fun = prepare_call_address(orgfun, nullptr, &call_fusage);

  for (libcall_arg_record &a : args) {
    emit_move_insn(a.reg, a.value);
    inhibit_defer_pop += 1;
  }
  if (emit_pending_queue && !no_queue)
    emit_queue();
  for (libcall_arg_record &a : args)
    use_reg(&call_fusage, a.reg);

  inhibit_defer_pop += 1;
  emit_call_1(fun, nullptr, nullptr, 0, struct_value_size,
              function_arg(cum, VOIDmode, void_type_node, 1),
              has_value_reg ? hard_libcall_value(value_mode) : nullptr, old_inhibit_defer_pop + 1,
              call_fusage, is_const);
}

void read_pairs(std::vector<libcall_arg_record> &args, int nargs, va_list *ap) {
  for (int i = 0; i < nargs; i++) {
    libcall_arg_record a{};
    a.value = va_arg(*ap, rtx);
    a.mode = static_cast<machine_mode>(va_arg(*ap, int));
    if (a.mode == BLKmode || (get_mode(a.value) != a.mode && get_mode(a.value) != VOIDmode))
      internal_error("read_pairs: library call argument in the wrong mode");
    a.value = move_source(a.value);
    args.push_back(a);
  }
}

} // namespace

void emit_library_call(rtx orgfun, int no_queue, machine_mode outmode, int nargs, ...) {
  int old_inhibit_defer_pop = inhibit_defer_pop;
  std::vector<libcall_arg_record> args;
  cumulative_args cum;
  init_cumulative_args(&cum, nullptr, orgfun);
  arg_extent args_size{0, nullptr};
  push_temp_slots();

  va_list ap;
  va_start(ap, nargs);
  read_pairs(args, nargs, &ap);
  va_end(ap);
  place_arguments(args, &cum, &args_size, 0);

  emit_libcall_body(orgfun, args, &cum, &args_size, old_inhibit_defer_pop, no_queue, true, outmode,
                    outmode != VOIDmode, 0, no_queue);

  pop_temp_slots();
  inhibit_defer_pop -= 1;
}

rtx emit_library_call_value(rtx orgfun, rtx value, int no_queue, machine_mode outmode, int nargs,
                            ...) {
  int old_inhibit_defer_pop = inhibit_defer_pop;
  std::vector<libcall_arg_record> args;
  cumulative_args cum;
  init_cumulative_args(&cum, nullptr, orgfun);
  arg_extent args_size{0, nullptr};
  int is_const = no_queue;
  rtx mem_value = nullptr;
  int struct_value_size = 0;

  // A value of this mode that comes back in memory.
  if (outmode != VOIDmode && aggregate_value_p(lang_hooks.type_for_mode(outmode, 0))) {
    struct_value_size = mode_size[outmode];
    if (value && get_code(value) == MEM)
      mem_value = value;
    else
      mem_value = assign_stack_temp(outmode, mode_size[outmode], 0);
    is_const = 0;
  }

  push_temp_slots();
  if (mem_value) {
    libcall_arg_record a{};
    a.value = move_source(mem_address(mem_value));
    a.mode = pointer_mode();
    args.push_back(a);
  }

  va_list ap;
  va_start(ap, nargs);
  read_pairs(args, nargs, &ap);
  va_end(ap);
  place_arguments(args, &cum, &args_size, mem_value != nullptr);

  emit_libcall_body(orgfun, args, &cum, &args_size, old_inhibit_defer_pop, no_queue, false, outmode,
                    outmode != VOIDmode && !mem_value, struct_value_size, is_const);

  inhibit_defer_pop -= 1;
  pop_temp_slots();

  if (outmode == VOIDmode)
    return value;
  if (mem_value) {
    if (!value)
      return mem_value;
    if (value != mem_value)
      emit_move_insn(value, mem_value);
    return value;
  }
  if (value) {
    emit_move_insn(value, hard_libcall_value(outmode));
    return value;
  }
  return hard_libcall_value(outmode);
}
