// The inliner: the decision whether a function may be kept as RTL, saving
// its RTL, the abstract-origin links of the debugging output, and compiling
// a saved function later.
#pragma once

#include "coretypes.h"
#include "rtl/rtl.h"

// The function whose body is being integrated, or null.
extern tree inline_function_decl;

// The reason text when the current function cannot be saved for inlining,
// else null.
const char *function_cannot_inline_p(tree fndecl);
// Keeps the current insn chain itself as the function's saved RTL.
void save_for_inline_nocopy(tree fndecl);
// Keeps a copy of the chain as the saved RTL; the function is compiled now.
void save_for_inline_copying(tree fndecl);
// Sets or clears the abstract-instance mark on the declaration, its
// parameters and its body's declarations and blocks.
void set_decl_abstract_flags(tree decl, int flag);
void set_block_abstract_flags(tree block, int flag);
// Makes a declaration (with its parameters and body) or a block tree its own
// origin, stopping where an origin is set already.
void set_decl_origin_self(tree decl);
void set_block_origin_self(tree block);
// Compiles a function saved for inlining now.
void output_inline_function(tree fndecl);

// ---- The inline header of a saved function ------------------------------------------

// The bits of the header's flags word.
enum inline_header_flag : int {
  inline_calls_alloca = 0x1,
  inline_calls_setjmp = 0x2,
  inline_returns_struct = 0x4,
  inline_returns_pcc_struct = 0x8,
  inline_needs_context = 0x10,
  inline_has_nonlocal_label = 0x20,
  inline_returns_pointer = 0x40,
  inline_uses_const_pool = 0x80,
  inline_calls_longjmp = 0x100,
  inline_uses_pic_offset_table = 0x200,
};

// Fields of the inline_header rtx that hangs from a saved function's
// saved_insns.  Operand 0 is a uid above every insn of the saved chain.
inline rtx &header_first_body_insn(rtx h) {
  return xexp(h, 2);
}
inline rtx &header_first_insn(rtx h) {
  return xexp(h, 3);
}
inline int &header_first_label_number(rtx h) {
  return xint(h, 4);
}
inline int &header_last_label_number(rtx h) {
  return xint(h, 5);
}
inline int &header_max_parm_reg(rtx h) {
  return xint(h, 6);
}
inline int &header_max_reg(rtx h) {
  return xint(h, 7);
}
inline int &header_args_size(rtx h) {
  return xint(h, 8);
}
inline int &header_pops_args(rtx h) {
  return xint(h, 9);
}
inline rtx &header_stack_slot_list(rtx h) {
  return xexp(h, 10);
}
inline rtx &header_forced_labels(rtx h) {
  return xexp(h, 11);
}
inline int &header_flags(rtx h) {
  return xint(h, 12);
}
inline int &header_outgoing_args_size(rtx h) {
  return xint(h, 13);
}
inline rtvec &header_parm_vector(rtx h) {
  return xvec(h, 14);
}
// The outermost block of the body when the header was made: a tree kept in
// an rtx slot, never walked as an rtx.
inline tree header_block_tree(rtx h) {
  return reinterpret_cast<tree>(xexp(h, 15));
}
