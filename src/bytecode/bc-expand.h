// Bytecode expansion of expressions: the value of an expression tree left on
// the evaluation stack, the addresses of variables, parameters, components
// and array elements, loads and stores by mode, local space, aggregates
// built as constants or filled at run time, and stack adjustment.
#pragma once

#include <cstdint>

#include "coretypes.h"
#include "rtl/rtl.h"

// Bytes of local variable space allocated so far in the function.
extern int32_t local_vars_size;

void bc_expand_expr(tree exp);
// The bytecode form of an assignment: the value, a duplicate, the target's
// address and the store, so that the value stays on the stack.
void bc_expand_assignment(tree to, tree from, int want_value);

void bc_load_memory(tree type, tree decl);
void bc_store_memory(tree type, tree decl);
rtx bc_allocate_local(int32_t size, int32_t align);
rtx bc_allocate_variable_array(tree size);
void bc_load_localaddr(rtx localaddr);
void bc_load_parmaddr(rtx parmaddr);
void bc_load_externaddr(rtx externaddr);
void bc_load_externaddr_id(tree id, int32_t offset);
void bc_push_offset_and_size(int32_t offset, int32_t size);
tree bc_canonicalize_array_ref(tree exp);
tree bc_expand_component_address(tree exp);
tree bc_expand_address(tree exp);
void bc_expand_constructor(tree exp);
void bc_store_field(tree field, int32_t bitsize, int32_t bitpos, machine_mode mode, tree value,
                    tree type);
void bc_store_bit_field(int32_t offset, int32_t size);
void bc_load_bit_field(int32_t offset, int32_t size, int unsignedp);
const char *bc_gen_constr_label();
void bc_adjust_stack(int32_t n);
char *bc_strdup(const char *s);
// A copy on the permanent obstack.
const char *bc_permanent_string(const char *s);

// The name that a bytecode label rtx or a memory reference to a symbol
// stands for.
const char *bc_rtx_name(rtx x);
// The pooled call descriptor for a return type and argument types (a list
// whose values are the types); the rtx of its label.
rtx bc_make_calldesc(tree return_type, tree arg_types);
