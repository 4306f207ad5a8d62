// Bytecode expansion of expressions.

#include "bytecode/bc-expand.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bytecode/bc-data.h"
#include "bytecode/bc-emit.h"
#include "bytecode/bc-optab.h"
#include "bytecode/bc-stmt.h"
#include "bytecode/bc-typecd.h"
#include "tree/lang-hooks.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "output/varasm.h"
#include "target/target-facts.h"
#include "tree/fold-const.h"
#include "tree/storage.h"
#include "tree/tree.h"

// Walks expression trees and emits code for a stack machine through the bytecode writer.
// bc_expand_expr leaves a value on the evaluation stack and bc_expand_address leaves an address,
// which bc_load_memory or bc_store_memory then uses; the tree returned by bc_expand_address tells
// them whether a bit-field is meant. Aggregates are handled by address instead of being loaded.
// Results of calls and saved expressions get slots in the function's local area, whose running
// size is local_vars_size. Constructors and call descriptors are laid out as data and reached
// through labels.
int32_t local_vars_size;

namespace {

// Numbers the *LR labels of constructors.
int constr_label_counter;

void reset_bytecode_locals() {
  local_vars_size = 0;
}
void reset_constr_labels() {
  constr_label_counter = 0;
}
// The local area starts again for each function, while label numbers run through the whole
// translation unit, because their names share one symbol table.
state_reset_registration reset_locals(state_scope::function, reset_bytecode_locals, "bc-expand");
state_reset_registration reset_labels(state_scope::translation_unit, reset_constr_labels,
                                      "bc-expand labels");

// A type with no size yet counts as not constant. bc_expand_address relies on this for variables
// and parameters: without a constant size, the storage holds a pointer to the object.
bool constant_size_p(tree type) {
  tree size = as_type(type)->size;
  return size && size->code == integer_cst;
}

// For a field_decl the built_in flag marks a bit-field. A null decl gives false, so callers pass
// null for an ordinary load or store.
bool bit_field_p(tree decl) {
  return decl && decl->code == field_decl && as_decl(decl)->built_in;
}

// Uses the low word of the constant; the high word is ignored.
int32_t int_value(tree cst) {
  return static_cast<int32_t>(tree_int_cst_low(cst));
}

// In bits; a position that is absent or not constant counts as 0.
int32_t field_bitpos(tree field) {
  tree pos = as_decl(field)->bitpos;
  return pos && pos->code == integer_cst ? int_value(pos) : 0;
}

int32_t decl_bitsize(tree decl) {
  tree size = as_decl(decl)->size;
  return size && size->code == integer_cst ? int_value(size) : 0;
}

// Variables with static storage are reached through their label; automatic
// ones through their offset in the local area.
bool static_storage_p(tree decl) {
  return decl->public_flag || as_decl(decl)->external || decl->static_flag;
}

// The opcode and its operand are emitted apart because the operand is a label reference. Nothing
// may be emitted between the two.
void push_label_address(const char *name, int32_t offset) {
  bc_emit_bytecode(bc_op_const_P);
  bc_emit_code_labelref(name, offset);
}

void load_decl_address(tree decl) {
  declaration_node *d = as_decl(decl);
  if (!d->rtl)
    internal_error("load_decl_address: d->rtl is null");
  // Public declarations must be tested first, since they also satisfy static_storage_p. They go by
  // assembler name, other static storage by the label in the rtl, and the rest by offset in the
  // local area.
  if (decl->public_flag && d->assembler_name)
    bc_load_externaddr_id(d->assembler_name, 0);
  else if (static_storage_p(decl))
    bc_load_externaddr(d->rtl);
  else
    bc_load_localaddr(d->rtl);
}

// Null means that the code is not a binary operator, which bc_expand_expr uses as its test. The
// truth operators listed here are the plain ones; the short-circuit forms need jumps and go to
// expand_andif.
const bc_binary_optab *binary_table(tree_code code) {
  switch (code) {
  case plus_expr:
    return &optab_plus_expr;
  case minus_expr:
    return &optab_minus_expr;
  case mult_expr:
    return &optab_mult_expr;
  case trunc_div_expr:
  case ceil_div_expr:
  case floor_div_expr:
  case round_div_expr:
  case exact_div_expr:
    return &optab_trunc_div_expr;
  case trunc_mod_expr:
  case ceil_mod_expr:
  case floor_mod_expr:
  case round_mod_expr:
    return &optab_trunc_mod_expr;
  case rdiv_expr:
    return &optab_rdiv_expr;
  case alshift_expr:
    return &optab_lshift_expr;
  case arshift_expr:
    return &optab_rshift_expr;
  case bit_ior_expr:
    return &optab_bit_ior_expr;
  case bit_xor_expr:
    return &optab_bit_xor_expr;
  case bit_and_expr:
    return &optab_bit_and_expr;
  case truth_and_expr:
    return &optab_truth_and_expr;
  case truth_or_expr:
    return &optab_truth_or_expr;
  case lt_expr:
    return &optab_lt_expr;
  case le_expr:
    return &optab_le_expr;
  case gt_expr:
    return &optab_gt_expr;
  case ge_expr:
    return &optab_ge_expr;
  case eq_expr:
    return &optab_eq_expr;
  case ne_expr:
    return &optab_ne_expr;
  default:
    return nullptr;
  }
}

// Null for other codes, used as a test in the same way as binary_table.
const bc_increment_optab *increment_table(tree_code code) {
  switch (code) {
  case predecrement_expr:
    return &optab_predecrement_expr;
  case preincrement_expr:
    return &optab_preincrement_expr;
  case postdecrement_expr:
    return &optab_postdecrement_expr;
  case postincrement_expr:
    return &optab_postincrement_expr;
  default:
    return nullptr;
  }
}

void expand_call(tree exp) {
  tree fn = tree_operand(exp, 0);
  std::vector<tree> args;
  for (tree a = tree_operand(exp, 1); a; a = a->chain)
    args.push_back(tree_value(a));
  tree arg_types = nullptr;
  // Arguments are pushed last to first, so the first one ends up on top. Prepending each type on
  // the same backward walk leaves the list in source order: for f(a, b) it is (b), then (a, b).
  for (size_t i = args.size(); i-- > 0;) {
    bc_expand_expr(args[i]);
    arg_types = tree_cons(nullptr, args[i]->type, arg_types);
  }
  rtx calldesc = bc_make_calldesc(exp->type, arg_types);
  int32_t size = int_size_in_bytes(exp->type);
  // A size that is not known comes back negative and is passed as 0, for which bc_allocate_local
  // still reserves a word.
  rtx retval = bc_allocate_local(size < 0 ? 0 : size, as_type(exp->type)->align);
  // The call finds, from the top of the stack down, the function address, the descriptor address,
  // the address of the result slot and then the arguments. The order of these three pushes is part
  // of the calling convention.
  bc_load_localaddr(retval);
  push_label_address(bc_rtx_name(calldesc), 0);
  bc_expand_expr(fn);
  bc_emit_instruction(bc_op_call);
  // The caller removes the arguments, one stack entry for each.
  bc_adjust_stack(static_cast<int32_t>(args.size()));
  bc_load_localaddr(retval);
  // For BLKmode and VOIDmode the load emits nothing, so the address of the result slot is what
  // remains on the stack.
  bc_load_memory(exp->type, nullptr);
}

void expand_save_expr(tree exp) {
  // A reference into the tree node, so the slot set below is remembered and a later expansion of
  // the same node reloads the value instead of evaluating it again.
  rtx &slot = tree_operand_rtx(exp, 2);
  tree type = exp->type;
  if (!slot) {
    int32_t size = int_size_in_bytes(type);
    slot = bc_allocate_local(size < 0 ? 0 : size, as_type(type)->align);
    bc_expand_expr(tree_operand(exp, 0));
    // One copy goes into the slot, the other stays as the value of the expression.
    bc_emit_instruction(bc_op_duplicate);
    bc_load_localaddr(slot);
    bc_store_memory(type, nullptr);
    return;
  }
  bc_load_localaddr(slot);
  bc_load_memory(type, nullptr);
}

void expand_cond(tree exp) {
  bc_expand_expr(tree_operand(exp, 0));
  bc_expand_truth_conversion(tree_operand(exp, 0)->type);
  bc_label *else_label = bc_get_bytecode_label();
  bc_label *end_label = bc_get_bytecode_label();
  bc_emit_bytecode(bc_op_jump_if_false);
  bc_emit_bytecode_labelref(else_label);
  // Depth before either arm. The two arms have to leave the same number of entries, as code after
  // end_label is reached from both.
  int32_t depth = stack_depth;
  bc_expand_expr(tree_operand(exp, 1));
  bc_emit_bytecode(bc_op_jump);
  bc_emit_bytecode_labelref(end_label);
  bc_emit_bytecode_labeldef(else_label);
  // Only one arm runs: the other starts from the same depth.
  stack_depth = depth;
  bc_expand_expr(tree_operand(exp, 2));
  bc_emit_bytecode_labeldef(end_label);
}

// Leaves one truth value. For a && b with a zero, the duplicate feeds the jump and the original 0
// stays as the result; with a nonzero, the original is dropped and b is evaluated in its place.
// With orif the jump is taken on true instead.
void expand_andif(tree exp, bool orif) {
  bc_label *label = bc_get_bytecode_label();
  bc_expand_expr(tree_operand(exp, 0));
  bc_expand_truth_conversion(tree_operand(exp, 0)->type);
  bc_emit_instruction(bc_op_duplicate);
  bc_emit_bytecode(orif ? bc_op_jump_if_true : bc_op_jump_if_false);
  bc_emit_bytecode_labelref(label);
  bc_emit_instruction(bc_op_drop);
  bc_expand_expr(tree_operand(exp, 1));
  bc_expand_truth_conversion(tree_operand(exp, 1)->type);
  bc_emit_bytecode_labeldef(label);
}

void expand_bind(tree exp) {
  bc_expand_start_bindings(0);
  if (tree block = tree_operand(exp, 2))
    block->used = 1;
  // A variable is initialized before the next one is declared, so a later initializer or size can
  // use the earlier ones.
  for (tree var = tree_operand(exp, 0); var; var = var->chain) {
    bc_expand_decl(var, nullptr);
    bc_expand_decl_init(var);
  }
  bc_expand_expr(tree_operand(exp, 1));
  bc_expand_end_bindings(tree_operand(exp, 0), 0, 0);
}

} // namespace

// ---- Expressions -------------------------------------------------------------------

void bc_expand_expr(tree exp) {
  // A null expression emits nothing.
  if (!exp)
    return;
  tree_code code = exp->code;
  if (const bc_binary_optab *table = binary_table(code)) {
    bc_expand_binary_operation(*table, exp->type, tree_operand(exp, 0), tree_operand(exp, 1));
    return;
  }
  if (const bc_increment_optab *table = increment_table(code)) {
    tree op0 = tree_operand(exp, 0);
    tree amount = tree_operand(exp, 1);
    // The amount is pushed first, in the operand's type, and the address goes on top of it;
    // bc_expand_increment starts from that stack.
    bc_expand_expr(amount);
    bc_expand_conversion(amount->type, op0->type);
    bc_expand_address(op0);
    bc_expand_increment(*table, op0->type);
    return;
  }
  switch (code) {
  case error_mark:
  case rtl_expr:
    return;
  case integer_cst: {
    machine_mode mode = as_type(exp->type)->mode;
    // Zero in the map means that the mode has no constant opcode.
    int op = mode_to_const_map[mode];
    if (!op)
      internal_error("bc_expand_expr: op is null");
    if (mode == DImode) {
      // The two 32-bit halves are joined: high 1 and low 2 give 0x100000002. Other modes take the
      // low word alone.
      int64_t v = static_cast<int64_t>((static_cast<uint64_t>(tree_int_cst_high(exp)) << 32) |
                                       tree_int_cst_low(exp));
      bc_emit_instruction(op, {bc_literal(v)});
    } else {
      bc_emit_instruction(op, {bc_literal(tree_int_cst_low(exp))});
    }
    return;
  }
  case real_cst: {
    // Pushed as a double and narrowed when the constant is a float: a single
    // float cannot follow an opcode.
    const real_value &v = as_real_cst(exp)->value;
    uint64_t bits = 0;
    // w[0] holds the lowest 16 bits, so the loop starts from w[3]. Pieces 0, 0, 0, 0x3ff0 give
    // 0x3ff0000000000000, the double 1.0.
    for (int i = 3; i >= 0; i--)
      bits = bits << 16 | v.w[i];
    // Passed as an integer so that the bit pattern goes out unchanged.
    bc_emit_instruction(bc_op_const_DF, {bc_literal(static_cast<int64_t>(bits))});
    machine_mode mode = as_type(exp->type)->mode;
    if (mode == SFmode)
      bc_emit_instruction(bc_op_conv_DF_SF);
    else if (mode != DFmode)
      internal_error("bc_expand_expr: mode is not DFmode");
    return;
  }
  case var_decl:
    if (!as_decl(exp)->rtl)
      internal_error("bc_expand_expr: as_decl(exp)->rtl is null");
    // The address is emitted while the argument is evaluated, before the load opcode. The same
    // nesting is used for parameters.
    bc_load_memory(exp->type, bc_expand_address(exp));
    return;
  case parm_decl:
    // Reported as an error in the user's program, not an internal one: the size of an earlier
    // parameter can refer to one that has no place yet. No code is emitted for it.
    if (!as_decl(exp)->rtl) {
      error_with_decl(exp, "prior parameter's size depends on `%s'");
      return;
    }
    bc_load_memory(exp->type, bc_expand_address(exp));
    return;
  case component_ref: {
    tree field = bc_expand_component_address(exp);
    // The field supplies both the type to load and the choice between a bit-field and an ordinary
    // load.
    bc_load_memory(field->type, field);
    return;
  }
  case indirect_ref:
    bc_expand_expr(tree_operand(exp, 0));
    bc_load_memory(exp->type, nullptr);
    return;
  case array_ref:
    // Rewritten as an indirection, so the indirect_ref case does the load.
    bc_expand_expr(bc_canonicalize_array_ref(exp));
    return;
  case constructor:
    bc_expand_constructor(exp);
    return;
  case compound_expr:
    bc_expand_expr(tree_operand(exp, 0));
    // The first operand counts just for its effects, so its value is removed before the second is
    // expanded.
    bc_emit_instruction(bc_op_drop);
    bc_expand_expr(tree_operand(exp, 1));
    return;
  case modify_expr:
    bc_expand_assignment(tree_operand(exp, 0), tree_operand(exp, 1), 0);
    return;
  case cond_expr:
    expand_cond(exp);
    return;
  case bind_expr:
    expand_bind(exp);
    return;
  case call_expr:
    expand_call(exp);
    return;
  case negate_expr:
    bc_expand_unary_operation(optab_negate_expr, exp->type, tree_operand(exp, 0));
    return;
  case bit_not_expr:
    bc_expand_unary_operation(optab_bit_not_expr, exp->type, tree_operand(exp, 0));
    return;
  case truth_not_expr:
    bc_expand_unary_operation(optab_truth_not_expr, exp->type, tree_operand(exp, 0));
    return;
  case truth_andif_expr:
    expand_andif(exp, false);
    return;
  case truth_orif_expr:
    expand_andif(exp, true);
    return;
  case convert_expr:
  case nop_expr:
  case non_lvalue_expr:
    bc_expand_expr(tree_operand(exp, 0));
    bc_expand_conversion(tree_operand(exp, 0)->type, exp->type);
    return;
  case save_expr_code:
    expand_save_expr(exp);
    return;
  case addr_expr:
    bc_expand_address(tree_operand(exp, 0));
    return;
  default:
    internal_error("bc_expand_expr: unhandled tree code");
  }
}

void bc_expand_assignment(tree to, tree from, int want_value) {
  (void)want_value;
  bc_expand_expr(from);
  // The duplicate is made whatever want_value says, so an assignment leaves its value on the stack
  // and a caller that has no use for it must drop it.
  bc_emit_instruction(bc_op_duplicate);
  // The value is evaluated before the address of the target, which puts the address on top for the
  // store. For a component the result is the field, so a bit-field is stored as one.
  tree designated = bc_expand_address(to);
  bc_store_memory(to->type, designated);
}

// ---- Loads, stores and local space ---------------------------------------------------

void bc_load_memory(tree type, tree decl) {
  // Expects the address on the stack, and for a bit-field the bit offset and size above it, as
  // bc_expand_component_address leaves them.
  if (bit_field_p(decl)) {
    if (type->code != integer_type && type->code != enumeral_type)
      internal_error("bc_load_memory: type is not integral");
    bc_emit_instruction(type_unsigned(type) ? bc_op_load_bitfield_unsigned
                                            : bc_op_load_bitfield_signed);
    return;
  }
  machine_mode mode = as_type(type)->mode;
  // The address already on the stack stands for the aggregate, so there is nothing to load.
  if (mode == BLKmode || mode == VOIDmode)
    return;
  int op = mode_to_load_map[mode];
  if (!op)
    internal_error("bc_load_memory: op is null");
  bc_emit_instruction(op);
}

void bc_store_memory(tree type, tree decl) {
  // Expects the value below the address; a bit-field also has its offset and size on top.
  if (bit_field_p(decl)) {
    if (type->code != integer_type && type->code != enumeral_type)
      internal_error("bc_store_memory: type is not integral");
    bc_emit_instruction(bc_op_store_bitfield);
    return;
  }
  machine_mode mode = as_type(type)->mode;
  if (mode == BLKmode) {
    // The block store takes the byte count from the stack. Expanding the size as a tree lets it be
    // computed at run time.
    bc_expand_expr(size_in_bytes(type));
    bc_emit_instruction(bc_op_store_block);
    return;
  }
  int op = mode_to_store_map[mode];
  if (!op)
    internal_error("bc_store_memory: op is null");
  bc_emit_instruction(op);
}

// Gives a nameless label rtx whose offset is the slot's byte position in the local area. The align
// argument is in bits. Space is not handed back within a function.
rtx bc_allocate_local(int32_t size, int32_t align) {
  if (size < 0)
    internal_error("bc_allocate_local: unexpected size < 0");
  // An object of size zero still takes a word, so the next slot gets a different offset.
  if (size == 0)
    size = units_per_word();
  int32_t byte_align = align / 8 > 1 ? align / 8 : 1;
  // Rounds up to the alignment: with 5 bytes in use and 32-bit alignment the slot starts at 8, and
  // a 4-byte object moves the total to 12. An alignment below 16 bits counts as one byte.
  local_vars_size = (local_vars_size + byte_align - 1) / byte_align * byte_align;
  rtx r = bc_gen_rtx(nullptr, local_vars_size, nullptr);
  local_vars_size += size;
  return r;
}

rtx bc_allocate_variable_array(tree size) {
  (void)size;
  rtx r = bc_gen_rtx(nullptr, local_vars_size, nullptr);
  // Only room for a pointer is taken, whatever the array's size; bc_expand_address loads that
  // pointer when the type has no constant size.
  local_vars_size += pointer_size() / 8;
  return r;
}

// The offset is written into the code as a literal here, so it must be final by now.
void bc_load_localaddr(rtx localaddr) {
  bc_emit_instruction(bc_op_local_address, {bc_literal(bytecode_label_offset(localaddr))});
}

// Parameter offsets are kept in bits, unlike those of locals: 64 becomes byte 8.
void bc_load_parmaddr(rtx parmaddr) {
  bc_emit_instruction(bc_op_arg_address, {bc_literal(bytecode_label_offset(parmaddr) / 8)});
}

void bc_load_externaddr(rtx externaddr) {
  push_label_address(bytecode_label_name(externaddr), bytecode_label_offset(externaddr));
}

void bc_load_externaddr_id(tree id, int32_t offset) {
  if (!id)
    internal_error("bc_load_externaddr_id: id is null");
  push_label_address(bc_xstrdup(identifier_pointer(id)), offset);
}

// Both are in bits. The size ends up on top, the order in which the bit-field opcodes are given
// them throughout.
void bc_push_offset_and_size(int32_t offset, int32_t size) {
  bc_emit_instruction(bc_op_const_SI, {bc_literal(offset)});
  bc_emit_instruction(bc_op_const_SI, {bc_literal(size)});
}

// ---- Addresses ---------------------------------------------------------------------------

tree bc_canonicalize_array_ref(tree exp) {
  tree array = tree_operand(exp, 0);
  tree index = tree_operand(exp, 1);
  tree elt_type = exp->type;
  int bits = pointer_size();
  tree int_type = lang_hooks.type_for_size(static_cast<unsigned>(bits), 0);
  // The index is brought to pointer width first, so that the multiplication and the addition work
  // in one precision.
  if (type_precision(index->type) != bits)
    index = lang_hooks.convert(int_type, index);
  tree ptr_type = build_pointer_type(elt_type);
  tree addr = build1(addr_expr, ptr_type, array);
  // Folding settles constant parts at compile time: index 3 with 4-byte elements becomes the
  // constant 12.
  tree offset = fold(
      build(mult_expr, int_type, index, lang_hooks.convert(int_type, size_in_bytes(elt_type))));
  tree sum = fold(build(plus_expr, ptr_type, addr, offset));
  return build1(indirect_ref, elt_type, sum);
}

tree bc_expand_component_address(tree exp) {
  // Gathers the constant offsets of nested references, so the base address is computed once and
  // one offset is added. For s.a[2].f with f at bit 32, 64-bit elements and a at bit 32, the sum
  // is 32 + 128 + 32 = 192, emitted as 24 bytes.
  int32_t bitpos = 0;
  tree tem = exp;
  for (;;) {
    if (tem->code == component_ref) {
      bitpos += field_bitpos(tree_operand(tem, 1));
    } else if (tem->code == array_ref && tree_operand(tem, 1)->code == integer_cst &&
               constant_size_p(tem->type)) {
      bitpos += int_value(tree_operand(tem, 1)) * int_value(as_type(tem->type)->size);
    } else {
      // Stops at the first part with no constant offset, such as a variable index;
      // bc_expand_address deals with the rest.
      break;
    }
    tem = tree_operand(tem, 0);
  }
  bc_expand_address(tem);
  tree field = tree_operand(exp, 1);
  // A bit-field keeps its offset in bits beside its size. Other fields start on a byte, and an
  // offset of zero needs no instruction.
  if (bit_field_p(field))
    bc_push_offset_and_size(bitpos, decl_bitsize(field));
  else if (bitpos / 8 != 0)
    bc_emit_instruction(bc_op_add_offset, {bc_literal(bitpos / 8)});
  return field;
}

// Leaves the address of the object on the stack and gives the tree that designates it: the field
// for a component reference, and for an array reference the rewritten indirection. A null or
// erroneous expression comes back with no code emitted.
tree bc_expand_address(tree exp) {
  if (!exp || exp->code == error_mark)
    return exp;
  switch (exp->code) {
  case string_cst:
    // output_constant_def places the string and its label is pushed.
    push_label_address(bc_rtx_name(output_constant_def(exp)), 0);
    return exp;
  case function_decl:
    if (as_decl(exp)->assembler_name)
      bc_load_externaddr_id(as_decl(exp)->assembler_name, 0);
    else
      bc_load_externaddr(as_decl(exp)->rtl);
    return exp;
  case var_decl:
    load_decl_address(exp);
    // Storage for a type without constant size holds a pointer, so the pointer is loaded to get
    // the real address.
    if (!constant_size_p(exp->type))
      bc_emit_instruction(bc_op_load_P);
    return exp;
  case parm_decl:
    bc_load_parmaddr(as_decl(exp)->rtl);
    if (!constant_size_p(exp->type))
      bc_emit_instruction(bc_op_load_P);
    return exp;
  case result_decl:
    bc_emit_instruction(bc_op_return_value_address);
    return exp;
  case component_ref:
    return bc_expand_component_address(exp);
  case indirect_ref:
    // The address of *p is simply the value of p.
    bc_expand_expr(tree_operand(exp, 0));
    if (!constant_size_p(exp->type))
      bc_emit_instruction(bc_op_load_P);
    return exp;
  case array_ref:
    return bc_expand_address(bc_canonicalize_array_ref(exp));
  default:
    internal_error("bc_expand_address: unhandled tree code");
  }
}

// ---- Aggregates -------------------------------------------------------------------------------

const char *bc_gen_constr_label() {
  char buf[32];
  std::snprintf(buf, sizeof buf, "*LR%d", constr_label_counter++);
  // The buffer is local, so the name is copied to permanent storage. The leading '*' keeps prsym
  // from adding an underscore.
  return bc_permanent_string(buf);
}

// Leaves the address of the aggregate on the stack. A constant one is written complete into the
// text segment. Otherwise a block is reserved in the data segment and the code emitted here stores
// the elements into it at run time.
void bc_expand_constructor(tree exp) {
  tree type = exp->type;
  int32_t size = int_size_in_bytes(type);
  const char *label = bc_gen_constr_label();
  if (exp->constant) {
    // The constants whose addresses it holds are placed first, so that
    // they have their labels and do not land inside it.
    output_addressed_constants(exp);
    bc_align_const(2);
    bc_emit_const_labeldef(label);
    bc_output_constructor(exp, size);
  } else {
    bc_align_data(2);
    bc_emit_data_labeldef(label);
    bc_output_data_constructor(exp);
    // The run-time code below fills this block: it needs its own bytes.
    bc_emit_data_skip(size > 0 ? size : 0);
  }
  // The block is reached through the function's pointer constants. bc_define_pointer gives a byte
  // offset while the instruction takes a slot number, so the third slot, at 8, becomes 2.
  int32_t slot = bc_define_pointer(label);
  bc_emit_instruction(bc_op_const_P, {bc_literal(slot / 4)});
  if (exp->constant)
    return;

  tree elts = tree_operand(exp, 1);
  int nelts = list_length(elts);
  bool clear = false;
  if (type->code == record_type) {
    // Fields without an initializer must read as zero, so the block is cleared when the list is
    // shorter than the record.
    clear = nelts < list_length(as_type(type)->fields);
  } else if (type->code == array_type) {
    tree domain = as_type(type)->domain;
    if (domain && as_type(domain)->max && as_type(domain)->max->code == integer_cst &&
        as_type(domain)->min && as_type(domain)->min->code == integer_cst)
      clear = int_value(as_type(domain)->max) - int_value(as_type(domain)->min) + 1 >= nelts;
  }
  if (clear) {
    // Clearing uses up an address, so it works on a copy and the original remains for the stores
    // below.
    bc_emit_instruction(bc_op_duplicate);
    bc_emit_instruction(bc_op_const_SI, {bc_literal(size)});
    bc_emit_instruction(bc_op_clear_block);
  }
  if (type->code == record_type) {
    for (tree e = elts; e; e = e->chain) {
      tree field = tree_purpose(e);
      bc_store_field(field, decl_bitsize(field), field_bitpos(field), as_decl(field)->mode,
                     tree_value(e), field->type);
    }
  } else if (type->code == array_type) {
    tree elt_type = type->type;
    machine_mode mode = as_type(elt_type)->mode;
    // In bits. The elements follow one another in list order: with 32-bit elements the third
    // starts at bit 64, which bc_store_field turns into byte 8.
    int32_t elt_bits = constant_size_p(elt_type) ? int_value(as_type(elt_type)->size) : 0;
    int32_t c = 0;
    for (tree e = elts; e; e = e->chain, c++)
      bc_store_field(nullptr, get_mode_bitsize(mode), c * elt_bits, mode, tree_value(e), elt_type);
  }
}

void bc_store_field(tree field, int32_t bitsize, int32_t bitpos, machine_mode mode, tree value,
                    tree type) {
  (void)mode;
  bc_expand_expr(value);
  // The block address lies under the value just pushed; this copies it to the top, so the store
  // consumes the copy and the original is still there for the next field.
  bc_emit_instruction(bc_op_duplicate_element);
  if (bit_field_p(field)) {
    // A bit-field keeps its position in bits and needs no add_offset; the offset and size go on
    // the stack above the address.
    bc_store_bit_field(bitpos, bitsize);
    return;
  }
  if (bitpos / 8 != 0)
    bc_emit_instruction(bc_op_add_offset, {bc_literal(bitpos / 8)});
  bc_store_memory(type, field);
}

// Needs the value and the address above it on the stack already.
void bc_store_bit_field(int32_t offset, int32_t size) {
  bc_push_offset_and_size(offset, size);
  bc_emit_instruction(bc_op_store_bitfield);
}

// Needs the address on the stack already; unsignedp chooses between the unsigned and the signed
// load.
void bc_load_bit_field(int32_t offset, int32_t size, int unsignedp) {
  bc_push_offset_and_size(offset, size);
  bc_emit_instruction(unsignedp ? bc_op_load_bitfield_unsigned : bc_op_load_bitfield_signed);
}

// Removes n entries from the evaluation stack; one or two go with plain drops, more with a single
// instruction.
void bc_adjust_stack(int32_t n) {
  switch (n) {
  case 0:
    return;
  case 1:
    bc_emit_instruction(bc_op_drop);
    return;
  case 2:
    bc_emit_instruction(bc_op_drop);
    bc_emit_instruction(bc_op_drop);
    return;
  default:
    bc_emit_instruction(bc_op_adjust_stack, {bc_literal(n)});
    // The number removed is in the literal, which the fixed input count of an opcode cannot
    // express, so the depth is corrected by hand.
    stack_depth -= n;
    return;
  }
}

const char *bc_permanent_string(const char *s) {
  size_t n = std::strlen(s) + 1;
  char *p = permalloc(static_cast<int>(n));
  std::memcpy(p, s, n);
  return p;
}

// A heap copy that the caller owns, unlike bc_permanent_string.
char *bc_strdup(const char *s) {
  return bc_xstrdup(s);
}

// ---- Names and call descriptors -------------------------------------------------------------

const char *bc_rtx_name(rtx x) {
  // Takes a bytecode label, a symbol, or a MEM directly around one of the symbols, since
  // output_constant_def and the declarations do not all give the same form.
  if (bc_label_rtx_p(x))
    return bytecode_label_name(x);
  if (get_code(x) == MEM)
    x = xexp(x, 0);
  if (get_code(x) == SYMBOL_REF)
    return xstr(x, 0);
  internal_error("bc_rtx_name: rtx is not a label, mem or symbol");
}

// Builds a constant integer array that describes a call: argument count, return type code, return
// size, then a type code and a size for each argument. A 4-byte result with arguments of 1 and 4
// bytes gives 2, code, 4, code, 1, code, 4. The argument types must be in source order, as
// expand_call makes them.
rtx bc_make_calldesc(tree return_type, tree arg_types) {
  tree elts = nullptr;
  auto add = [&elts](tree value) { elts = tree_cons(nullptr, value, elts); };
  add(build_int_2(static_cast<uint32_t>(list_length(arg_types)), 0));
  add(bc_runtime_type_code(return_type));
  // Void is given size 0 explicitly; an unknown, negative size is written as 0 as well.
  int32_t retsize = return_type->code == void_type ? 0 : int_size_in_bytes(return_type);
  add(build_int_2(static_cast<uint32_t>(retsize < 0 ? 0 : retsize), 0));
  for (tree a = arg_types; a; a = a->chain) {
    tree t = tree_value(a);
    add(bc_runtime_type_code(t));
    int32_t size = int_size_in_bytes(t);
    add(build_int_2(static_cast<uint32_t>(size < 0 ? 0 : size), 0));
  }
  // Values were added at the front, so the list is reversed in place to get the layout order.
  elts = nreverse(elts);
  // The values come with various types; they are all set to the element type of the array.
  for (tree e = elts; e; e = e->chain)
    tree_value(e)->type = integer_type_node;
  int n = list_length(elts);
  // The index type runs from 0 to n - 1, so the seven values of the two-argument example get an
  // upper bound of 6.
  tree type = build_array_type(integer_type_node,
                               build_index_type(build_int_2(static_cast<uint32_t>(n - 1), 0)));
  tree desc = build(constructor, type, nullptr, elts);
  // Marked constant and static, as it is placed as data and not built at run time.
  desc->constant = 1;
  desc->static_flag = 1;
  return output_constant_def(desc);
}
