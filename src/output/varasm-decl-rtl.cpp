// The RTL of declarations: memory named by the assembler name, register
// variables with their checks, and the file-unique names of local statics
// and nested functions.

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bytecode/bc-data.h"
#include "bytecode/bc-emit.h"
#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "output/varasm-internal.h"
#include "output/varasm.h"
#include "regalloc/regclass.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "tree/storage.h"
#include "tree/tree.h"

// Turns declarations into RTL: a MEM around a SYMBOL_REF for what lives in memory, a REG for
// register variables. make_decl_rtl has decode_reg_name tell a register from a symbol name, then
// stores the result in the declaration's rtl field. Fresh symbol memory built outside bytecode
// output passes through mark_symbol_for_target. The name counter and the function_defined flag
// carry over from one declaration to the next and are zeroed per translation unit, so the order in
// which declarations arrive affects both names and diagnostics.
int var_labelno;

namespace {

// Nonzero once make_function_rtl has run in this translation unit. A file-level variable may not
// claim a non-fixed register after that, because code already generated may use the register
// freely.
int function_defined;

// "%s.%d" of the name and the next file-unique number, kept on the
// saveable obstack.
const char *numbered_name(const char *name) {
  // The 16 extra bytes cover the dot, a sign, ten digits and the terminator of a 32-bit number.
  size_t n = std::strlen(name) + 16;
  char *buf = savealloc(static_cast<int>(n));
  std::snprintf(buf, n, "%s.%d", name, var_labelno);
  var_labelno++;
  return buf;
}

// The number of hard registers a value of mode takes from regno.
int registers_for_mode(int regno, machine_mode mode) {
  // The division rounds up: 8 bytes in 4-byte registers give (8 + 3) / 4 = 2, and 4 bytes in an
  // 8-byte register give (4 + 7) / 8 = 1.
  int w = regno >= fp_reg_first && regno <= fp_reg_last ? units_per_fpreg() : units_per_word();
  return (get_mode_size(mode) + w - 1) / w;
}

void reset_decl_rtl_state() {
  var_labelno = 0;
  function_defined = 0;
}
state_reset_registration reset_decl_rtl(state_scope::translation_unit, reset_decl_rtl_state,
                                        "varasm declaration rtl");

} // namespace

void mark_symbol_for_target(rtx mem, tree node) {
  rtx sym = mem_address(mem);
  if (get_code(sym) != SYMBOL_REF)
    return;
  if (embedded_pic_p()) {
    if (node->code == var_decl)
      set_symbol_target_mark(sym, true);
    else if (node->code == function_decl)
      set_symbol_target_mark(sym, false);
    else if (node->code == string_cst && !flag_writable_strings)
      set_symbol_target_mark(sym, false);
    else
      set_symbol_target_mark(sym, true);
  } else if (gpopt_p()) {
    // The class test keeps error_mark_node from being asked for a size. A size that is not
    // positive leaves the mark off, and the threshold is inclusive: with a limit of 8, an 8-byte
    // object is marked and a 9-byte one is not.
    if (node->code == var_decl && tree_code_class(node->type->code) == 't') {
      int size = int_size_in_bytes(node->type);
      set_symbol_target_mark(sym, size > 0 && size <= target_section_threshold);
    }
  }
}

const char *strip_reg_name(const char *name) {
  if (name[0] == '%' || name[0] == '#')
    name++;
  return name;
}

// Returns a register number or a negative code: -1 for no asm text, -4 for "memory", -2 for any
// other text, the empty one included. make_decl_rtl takes -2 to mean that the text is a symbol
// name.
int decode_reg_name(const char *asmspec) {
  if (!asmspec)
    return -1;
  asmspec = strip_reg_name(asmspec);
  if (*asmspec) {
    const char *p = asmspec;
    while (std::isdigit(static_cast<unsigned char>(*p)))
      p++;
    if (!*p) {
      // Digits only: a register number, refused past the last register.
      int n = 0;
      // The loop stops as soon as n reaches the register count, so a long run of digits cannot
      // overflow.
      for (p = asmspec; *p && n < hard_register_count; p++)
        n = n * 10 + (*p - '0');
      return n < hard_register_count ? n : -2;
    }
  }
  // Both sides lose their prefix character, so "%x" and "x" match the same entry; registers with
  // an empty name are passed over.
  for (int i = 0; i < hard_register_count; i++)
    if (reg_names[i][0] && !std::strcmp(asmspec, strip_reg_name(reg_names[i])))
      return i;
  for (int i = 0; i < target_additional_reg_name_count; i++)
    if (!std::strcmp(asmspec, target_additional_reg_names[i].name))
      return target_additional_reg_names[i].number;
  if (!std::strcmp(asmspec, "memory"))
    return -4;
  return -2;
}

void make_function_rtl(tree decl) {
  declaration_node *d = as_decl(decl);
  const char *name = identifier_pointer(d->assembler_name);
  if (output_bytecode) {
    if (!d->rtl)
      d->rtl = bc_gen_rtx(name, 0, nullptr);
    function_defined = 1;
    return;
  }
  // A nested function with a body gets a numbered name, so that equal names in different outer
  // functions stay apart. One without a body keeps its assembler name, and existing rtl means no
  // number is used up.
  if (decl_function_context(decl) && d->initial && !d->rtl)
    name = numbered_name(identifier_pointer(d->name));
  if (!d->rtl) {
    d->rtl = gen_rtx(MEM, d->mode, gen_rtx(SYMBOL_REF, pointer_mode(), name));
    mark_symbol_for_target(d->rtl, decl);
  }
  function_defined = 1;
}

void make_decl_rtl(tree decl, const char *asmspec, int top_level) {
  if (output_bytecode) {
    bc_make_decl_rtl(decl, asmspec, top_level);
    return;
  }
  declaration_node *d = as_decl(decl);
  int reg = decode_reg_name(asmspec);
  const char *name = d->assembler_name ? identifier_pointer(d->assembler_name) : nullptr;
  if (reg == -2) {
    // The asm name is the symbol: one that the assembler cannot read as a
    // symbol is refused here, at the declaration.
    if (!d->regdecl)
      check_asm_name(asmspec, asm_name_kind::symbol, "assembler name", d->file, d->line);
    size_t n = std::strlen(asmspec) + 2;
    // For "foo", n is 5: the star, three letters and the terminator, which the copy of n - 1 bytes
    // brings along. assemble_name drops the star again.
    char *star = savealloc(static_cast<int>(n));
    star[0] = '*';
    std::memcpy(star + 1, asmspec, n - 1);
    name = star;
  }

  // A repeated call keeps the same rtx object and only corrects its mode, so whatever already
  // points at it sees the change.
  if (d->rtl) {
    if (get_mode(d->rtl) != d->mode)
      put_mode(d->rtl, d->mode);
    return;
  }

  // After an error the type may be error_mark_node.
  bool typed = decl->type && tree_code_class(decl->type->code) == 't';
  machine_mode type_mode = typed ? as_type(decl->type)->mode : VOIDmode;
  // The order of these tests matters: negative register codes are turned away first, so reg is a
  // valid index by the time the mode table is read.
  if (d->regdecl && reg == -1)
    error_with_decl(decl, "register name not specified for `%s'");
  else if (d->regdecl && reg < 0)
    error_with_decl(decl, "invalid register name for `%s'");
  else if (!d->regdecl && reg >= 0)
    error_with_decl(decl, "register name given for non-register variable `%s'");
  else if (d->regdecl && decl->code == function_decl)
    error("function declared `register'");
  else if (d->regdecl && type_mode == BLKmode)
    error_with_decl(decl, "data type of `%s' isn't suitable for a register");
  else if (d->regdecl && !target_hard_regno_mode_ok[type_mode][reg])
    error_with_decl(decl, "register number for `%s' isn't suitable for the data type");
  else if (d->regdecl) {
    if (d->initial && top_level) {
      d->initial = nullptr;
      error("global register variable has initial value");
    }
    if (!fixed_regs[reg] && function_defined && top_level)
      error("global register variable follows a function definition");
    if (decl->volatile_flag)
      warning("volatile register variables don't work as you might wish");
    // A fresh object: the shared register rtxes must not carry the mark.
    rtx r = rtx_alloc(REG);
    put_mode(r, d->mode);
    reg_number(r) = reg;
    set_reg_user_variable(r, true);
    d->rtl = r;
    if (top_level)
      for (int i = registers_for_mode(reg, d->mode) - 1; i >= 0; i--)
        globalize_reg(reg + i);
  } else if (decl->code == var_decl && d->section_name && !d->initial && d->common &&
             !flag_no_common) {
    warning_with_decl(decl, "section attribute ignored for uninitialized variable `%s'");
    d->section_name = nullptr;
  }

  // A declaration refused above has no rtl yet and goes on to get memory, so compilation can
  // continue after the error.
  if (d->rtl)
    return;
  // Two functions that each hold a static "count" get, say, "count.0" and "count.1". External
  // names and names given by asm text must stay as written to link.
  if (!top_level && !d->external && !asmspec && name)
    name = numbered_name(name);
  if (!name)
    internal_error("make_decl_rtl: name is null");
  d->rtl = gen_rtx(MEM, d->mode, gen_rtx(SYMBOL_REF, pointer_mode(), name));
  // This must come before the next test, which copies side_effects into the MEM's volatile mark.
  if (flag_volatile_global && decl->code == var_decl && decl->public_flag)
    decl->side_effects = 1;
  if (decl->side_effects)
    set_mem_volatile(d->rtl, true);
  if (decl->readonly)
    set_mem_readonly(d->rtl, true);
  set_mem_in_aggregate(d->rtl, aggregate_type_code_p(decl->type->code));
  mark_symbol_for_target(d->rtl, decl);
}

// Needs a declaration that already has memory rtl; a register variable stops the compiler. Only
// the MEM is marked, not the declaration.
void make_var_volatile(tree decl) {
  rtx r = as_decl(decl)->rtl;
  if (!r || get_code(r) != MEM)
    internal_error("make_var_volatile: r is null or r is not a MEM");
  set_mem_volatile(r, true);
}
