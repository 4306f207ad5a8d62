// What the files of the expression expander share among themselves: the
// per-call values of expand_expr, the rules of its second half, and small
// accessors for the tree and rtx fields they all read.
#pragma once

#include "coretypes.h"
#include "expr/expr.h"
#include "rtl/rtl.h"
#include "tree/tree.h"

// The values expand_expr derives on entry, handed to the rules that live in
// other files.
struct expand_state {
  tree exp;
  tree type;
  machine_mode mode; // the type's mode
  int unsignedp;
  rtx target;          // after the entry rules
  rtx original_target; // as the caller passed it
  rtx subtarget;       // a pseudo where an operand may be computed, or null
  machine_mode tmode;  // the caller's mode hint
  int modifier;
  bool ignore;
};

// The second half of expand_expr (expr-refs.cpp).
rtx expand_indirect_ref(const expand_state &s);
rtx expand_array_ref(const expand_state &s);
rtx expand_component_ref(const expand_state &s);
rtx expand_offset_ref(const expand_state &s);
rtx expand_in_expr(const expand_state &s);
rtx expand_constructor(const expand_state &s);
rtx expand_cond_expr(const expand_state &s);
rtx expand_modify_expr(const expand_state &s);
rtx expand_init_expr(const expand_state &s);
rtx expand_target_expr(const expand_state &s);

// The mode of a type; VOIDmode for a missing or erroneous type.
inline machine_mode type_mode_of(tree type) {
  return type && tree_code_class(type->code) == 't' ? as_type(type)->mode : VOIDmode;
}
inline machine_mode expr_mode(tree exp) {
  return type_mode_of(exp->type);
}
// array, record, union, qual_union and set types.
inline bool is_aggregate_type(tree type) {
  tree_code c = type->code;
  return c == array_type || c == record_type || c == union_type || c == qual_union_type ||
         c == set_type;
}
inline rtx &decl_rtl(tree decl) {
  return as_decl(decl)->rtl;
}
// The constant-pool copy of a constructor, once it has been output.
inline rtx &constructor_rtl(tree exp) {
  return tree_operand_rtx(exp, 0);
}
// The promoted-variable marks of a subreg.
inline void set_subreg_promoted(rtx x, bool promoted, bool zero_extended) {
  x->s_flag = promoted;
  x->u_flag = zero_extended;
}
inline bool subreg_promoted_p(rtx x) {
  return x->code == SUBREG && x->s_flag;
}
inline bool subreg_promoted_unsigned_p(rtx x) {
  return x->u_flag;
}
inline bool reg_p(rtx x) {
  return x && x->code == REG;
}
inline bool pseudo_reg_p(rtx x) {
  return reg_p(x) && reg_number(x) >= hard_register_count;
}
inline bool hard_reg_p(rtx x) {
  return reg_p(x) && reg_number(x) < hard_register_count;
}
inline bool mem_p(rtx x) {
  return x && x->code == MEM;
}
// The byte size of a type as an int (-1 when variable).
int type_byte_size(tree type);
// A stack temporary for a value of the type, marked in-aggregate for
// aggregate types.
rtx temp_for_type(tree type, machine_mode mode, int size, int keep);
// Under modifier_normal, mem re-made with a copied address when its address
// is not valid (or, with -fforce-addr, not a register).
rtx mem_for_modifier(rtx mem, int modifier);
// An unconditional jump to label and a barrier.
void emit_jump_to(rtx label);
// Whether operand i of an expression of the code is a tree (the slots that
// hold rtx: the call, save_expr and method-call values, the cleanup value,
// both of rtl_expr, and the constructor's constant).
inline bool operand_holds_tree(tree_code code, int i) {
  switch (code) {
  case call_expr:
  case save_expr_code:
    return i != 2;
  case method_call_expr:
    return i != 3;
  case with_cleanup_expr:
    return i != 1;
  case rtl_expr:
    return false;
  case constructor:
    return i != 0;
  default:
    return true;
  }
}
