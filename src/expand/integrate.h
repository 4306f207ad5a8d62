// The inliner: the decision whether a function may be kept as RTL, saving
// its RTL, the abstract-origin links of the debugging output, compiling a
// saved function later, and integrating a saved body at a call site.  The
// copy through an integration map and the constant substitution also serve
// loop unrolling.
#pragma once

#include <cstdint>
#include <vector>

#include "base/cleared-table.h"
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

// ---- Replicating a body into the current function ------------------------------------

// The number of constant-valued sets of one insn that try_constants keeps.
constexpr int integration_max_sets = 10;

// What one replication of a body needs: an inline function's saved body at a
// call site, or a loop body repeated by unrolling.  The copier renames the
// body's pseudos and labels through the tables; the constant substitution
// keeps the values registers are known to hold.
struct integration_map {
  // 1 when integrating a function, 0 when unrolling (copied mems then keep
  // their readonly mark).
  int inlining = 0;
  // The function being integrated: its frame size and saved header.
  tree callee_decl = nullptr;
  // The frame-area set-up insns go right after this one.
  rtx insn_before_copy = nullptr;
  // By register number of the body: what stands for it in the copy.  The
  // unroller keeps these three tables from one loop to the next and resets
  // them (cleared_table) at the cost of what the last loop wrote.
  cleared_table<rtx> reg_table;
  // By label number minus label_table_base: the label of the copy.
  cleared_table<rtx> label_table;
  int label_table_base = 0;
  // By insn uid of the body: its copy, or null.
  cleared_table<rtx> insn_table;
  // The uids whose insn_table entry a copy of the unroller set.
  std::vector<size_t> insn_copies_made;
  int lowest_uid = 0;
  int highest_uid = 0;
  // By register number of the current function: the constant (or constant
  // address) it holds, and the age at which that was recorded.  An entry is
  // valid while its age is not below current_age; all ones is permanent.
  std::vector<rtx> const_equiv_map;
  std::vector<uint32_t> age_map;
  int const_equiv_map_size = 0;
  uint32_t current_age = 0;
  // The register that receives the callee's value in place of the hard
  // return register, or null.
  rtx result_target = nullptr;
  // Every asm_operands of one insn shares the input vector copied first.
  rtvec orig_asm_operands_vector = nullptr;
  rtvec copy_asm_operands_vector = nullptr;
  rtvec copy_asm_constraints_vector = nullptr;
  // The constant-valued sets of the insn last substituted.
  int set_count = 0;
  struct recorded_set {
    rtx dest;
    rtx value;
  } sets[integration_max_sets] = {};
  // What that insn stores into the program counter, or null.
  rtx pc_set_value = nullptr;

  // The register numbers whose const_equiv_map or age_map entry was
  // written since the tables were last cleared (a number may recur).
  std::vector<int> equivalences_written;

  // Sizes const_equiv_map and age_map to size cleared entries, at the cost
  // of the entries written since the last clearing (the storage only grows:
  // the entries past size stay cleared).
  void reset_equivalences(int size) {
    clear_equivalences();
    if (static_cast<size_t>(size) > const_equiv_map.size()) {
      const_equiv_map.resize(static_cast<size_t>(size), nullptr);
      age_map.resize(static_cast<size_t>(size), 0);
    }
    const_equiv_map_size = size;
  }
  // Clears the entries written since the last clearing, which leaves the
  // tables as reset_equivalences does, at a cost that follows the writes.
  void clear_equivalences() {
    for (int regno : equivalences_written) {
      const_equiv_map[static_cast<size_t>(regno)] = nullptr;
      age_map[static_cast<size_t>(regno)] = 0;
    }
    equivalences_written.clear();
  }
  // Sets the age of register regno's entry.
  void set_equivalence_age(int regno, uint32_t age) {
    age_map[static_cast<size_t>(regno)] = age;
    equivalences_written.push_back(regno);
  }
  // Records value as register regno's equivalence for the rest of the copy.
  void set_permanent_equivalence(int regno, rtx value) {
    if (regno >= 0 && regno < const_equiv_map_size) {
      const_equiv_map[static_cast<size_t>(regno)] = value;
      set_equivalence_age(regno, UINT32_MAX);
    }
  }
};

// The copy of x for the current function, renamed through map (null for
// null).  Never changes x.
rtx copy_rtx_and_substitute(rtx x, integration_map *map);
// Puts known constants into a copied insn where it stays recognised, folds,
// records the constants it stores and forgets the registers it changes
// otherwise; sets map->pc_set_value for a jump whose direction is known.
void try_constants(rtx insn, integration_map *map);
// Substitutes and folds inside *loc through the change group; with a null
// insn the caller's apply_change_group keeps every change.
void subst_constants(rtx *loc, rtx insn, integration_map *map);

// Integration at a call site (the result -1 is expand_inline_function's
// refusal, see expand/function.h).
void integrate_parm_decls(tree args, integration_map *map, rtvec arg_vector);
void integrate_decl_tree(tree block, int level, integration_map *map);
