// Function expansion: the per-function data the RTL layer reads.
#pragma once

#include <cstdint>

#include "coretypes.h"
#include "rtl/machmode.h"

// The expr_list of the memory references of the function's stack slots.
extern rtx stack_slot_list;

// ---- Frame slots, temporaries and per-function flags the expanders use ----

// A size or offset in the argument area: a constant plus a size tree (or
// null).
struct arg_extent {
  int32_t fixed;
  tree variable;
};

struct function_context; // the saved state of an enclosing function

// Bytes of outgoing-argument block the function's calls need.
extern int current_function_outgoing_args_size;
// Set when the function allocates stack space dynamically.
extern int current_function_calls_alloca;
// When the function receives nonlocal gotos: the slot of the handler, and
// the save area of the stack level.
extern rtx nonlocal_goto_handler_slot;
extern rtx nonlocal_goto_stack_level;

rtx assign_stack_local(machine_mode mode, int size, int align);
rtx assign_stack_temp(machine_mode mode, int size, int keep);
void push_temp_slots();
void pop_temp_slots();
void update_temp_slot_address(rtx old_addr, rtx new_addr);
int preserve_subexpressions_p();
int aggregate_value_p(tree exp);
void locate_and_pad_parm(machine_mode mode, tree type, int in_regs, tree fndecl,
                         arg_extent *initial_offset, arg_extent *offset, arg_extent *arg_size);
