// Assembly output of declarations, data and constants: sections, symbol
// names and internal labels; the RTL of declarations; the text around
// functions and the definitions of static variables; scalar constants and
// the two constant pools; initialiser data; weak symbols, aliases and the
// constructor and destructor lists.
#pragma once

#include <cstdint>
#include <cstdio>

#include "coretypes.h"
#include "real/real.h"
#include "rtl/machmode.h"

// ---- Sections ----------------------------------------------------------------

enum section_kind : int {
  section_none,
  section_text,
  section_data,
  section_named,
  section_rodata,
  section_ctors,
  section_dtors,
};

// The section the last switch wrote (section_none before any).
extern section_kind in_section;

void text_section();
void data_section();
void const_section();
void readonly_data_section();
void ctors_section();
void dtors_section();
int in_text_section();
// Switches to the named section (name null: the declaration's section
// attribute); decl is null, a function_decl or a var_decl.
void named_section(tree decl, const char *name);
// The declaration's own section, else the text section.
void function_section(tree decl);

// ---- Names and labels ----------------------------------------------------------

// Writes a symbol name (a leading "*" is dropped) and marks its identifier
// as referenced.
void assemble_name(FILE *file, const char *name);
void assemble_label(const char *name);
void assemble_global(const char *name);
// Offers an external declaration's symbol to the target once.
void assemble_external(tree decl);
// Makes a support routine's symbol global once.
void assemble_external_libcall(rtx fun);

// The definition ".<prefix><number>:" of an internal label.
void asm_output_internal_label(FILE *file, const char *prefix, int number);
// The reference "*.<prefix><number>" of an internal label, in buf.
void asm_generate_internal_label(char *buf, const char *prefix, int number);
// Enough for any internal label reference.
constexpr int internal_label_buffer_size = 64;

// ---- Declaration RTL ---------------------------------------------------------------

// Counter of the ".N" suffixes of file-unique names.
extern int var_labelno;

// The name without one leading "%" or "#".
const char *strip_reg_name(const char *name);
// The hard register an asm name stands for: -1 for none given, -2 for a
// name that is no register, -4 for "memory".
int decode_reg_name(const char *asmspec);
void make_decl_rtl(tree decl, const char *asmspec, int top_level);
void make_function_rtl(tree decl);
void make_var_volatile(tree decl);

// ---- Functions and static variables -------------------------------------------------

extern tree last_assemble_variable_decl;
extern int size_directive_output;
// The first public name written, without a leading "*"; null until then.
extern const char *first_global_object_name;

void assemble_start_function(tree decl, const char *fnname);
void assemble_end_function(tree decl, const char *fnname);
void assemble_variable(tree decl, int top_level, int at_end, int dont_output_data);
bool contains_pointers_p(tree type);
void assemble_zeros(int size);
void assemble_string(const char *bytes, int size);
void assemble_asm(tree string);
rtx assemble_trampoline_template();
// Whether the trampoline template was written: the translation unit then
// builds code on the stack, and its stack must stay executable.
bool trampoline_template_written();
rtx assemble_static_space(int size);
void assemble_align(int align);
void assemble_constant_align(tree exp);
void assemble_gc_entry(const char *name);

// ---- Scalar constants -----------------------------------------------------------------

// immed_real_const_1 (rtl/rtl.h) for a real_cst in the mode of its type.
rtx immed_real_const(tree exp);
// Forgets the pool copies of the current function's const_doubles (not
// while a nested function is compiled).
void clear_const_double_mem();
// Writes one integer or address constant of size bytes; 0 when it cannot
// (and force is 0).
int assemble_integer(rtx x, int size, int force);
// Writes one SFmode or DFmode constant.
void assemble_real(real_value d, machine_mode mode);

// ---- Tree-level constant pool -----------------------------------------------------------

// The number of the next ".LC" (and ".LF") label, shared by both pools.
extern int const_labelno;

// The read-only mem of a constant (not an integer_cst), placed once per file.
rtx output_constant_def(tree exp);
// The address an addr_expr of a constant initialiser stands for: a base
// (a symbol_ref or label_ref; in bytecode mode a bytecode label rtx or the
// symbol_ref of a pooled constant) and a byte offset.
struct address_constant {
  rtx base;
  int32_t offset;
};
void decode_addr_const(tree exp, address_constant *value);
void defer_addressed_constants();
void output_deferred_addressed_constants();

// ---- Per-function RTL constant pool -------------------------------------------------------

void init_const_rtx_hash_table();
// A read-only mem holding x in mode, in the current function's pool.
rtx force_const_mem(machine_mode mode, rtx x);
// The constant, mode and pool offset of the entry a pool symbol_ref names.
rtx get_pool_constant(rtx addr);
machine_mode get_pool_mode(rtx addr);
int get_pool_offset(rtx addr);
int get_pool_size();
// Writes the current function's pool (the arguments are not used).
void output_constant_pool(const char *fnname, tree fndecl);
// The const_int difference of two constants with the same base, else x.
rtx simplify_subtraction(rtx x);

// The constant-pool part of an enclosing function's saved state.
struct varasm_status {
  void *const_rtx_hash_table;
  void *const_rtx_sym_hash_table;
  void *first_pool;
  void *last_pool;
  int pool_offset;
};
void save_varasm_status(varasm_status *saved);
void restore_varasm_status(const varasm_status *saved);

// ---- Initialisers --------------------------------------------------------------------------

// Writes the pooled constants whose addresses exp takes; 1 when exp holds
// an address.
int output_addressed_constants(tree exp);
// Writes exp as exactly size bytes of data.
void output_constant(tree exp, int size);
void output_constructor(tree exp, int size);

// ---- Weak symbols, aliases, constructors and destructors -------------------------------------

// The pragma reader's state when a "#pragma weak" line ended, and what it read.
void handle_pragma_weak(int state, char *name, char *value);
void declare_weak(tree decl);
void weak_finish();
void assemble_alias(tree decl, tree target);
void assemble_constructor(const char *name);
void assemble_destructor(const char *name);
// The constant stored in the constant-pool entry whose symbol_ref is given.
rtx get_pool_constant(rtx symbol);
// A mem of mode addressing a constant-pool copy of x.
rtx force_const_mem(machine_mode mode, rtx x);
// Records that the unit refers to the support routine fun.
void assemble_external_libcall(rtx fun);
