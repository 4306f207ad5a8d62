// Functions and static variables in the assembly file: the lines around a
// function's text, the definitions of static variables (common blocks, or
// section, alignment, type and size directives, label and data), string
// data, zero fill, top-level asm text and the trampoline template.

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bytecode/bc-emit.h"
#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "output/final.h"
#include "output/varasm-internal.h"
#include "output/varasm.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "tree/fold-const.h"
#include "tree/stor-layout.h"
#include "tree/storage.h"
#include "tree/tree.h"

// Writes the assembler text that surrounds functions and defines static variables, switching
// sections as it goes. A function is bracketed by a start call, which also redirects asm_out_file
// to the function's text stream, and an end call, which measures its size. A variable takes one
// path through assemble_variable: it is skipped, made a common block, or given a section,
// alignment, label and data. The first public name seen along the way is remembered, and
// get_file_function_name later builds a per-file identifier from it. The file-level state is
// cleared for each translation unit.
tree last_assemble_variable_decl;
int size_directive_output;
const char *first_global_object_name;

namespace {

// Number of the last Lfe label; it is incremented before use, so the first function gets 1.
int function_end_labelno;
bool trampoline_written;

void reset_varasm_file_state() {
  trampoline_written = false;
  last_assemble_variable_decl = nullptr;
  size_directive_output = 0;
  first_global_object_name = nullptr;
  function_end_labelno = 0;
}
state_reset_registration reset_varasm(state_scope::translation_unit, reset_varasm_file_state,
                                      "varasm");

// Keeps the first name it is given and ignores the rest until the state is reset. The copy is
// permanent because the name is used long after the declaration was handled.
void note_first_global_name(const char *name) {
  if (!first_global_object_name)
    first_global_object_name = save_string_permanent(name[0] == '*' ? name + 1 : name);
}

void write_global_or_weak(tree decl, const char *name) {
  std::fputs(as_decl(decl)->weak ? "\t.weak\t" : "\t.globl\t", asm_out_file);
  assemble_name(asm_out_file, name);
  std::fputc('\n', asm_out_file);
}

// One byte of string data escaped; the number of columns it took.
int write_escaped_byte(FILE *file, unsigned char c) {
  switch (c) {
  case '\b':
    std::fputs("\\b", file);
    return 2;
  case '\t':
    std::fputs("\\t", file);
    return 2;
  case '\n':
    std::fputs("\\n", file);
    return 2;
  case '\f':
    std::fputs("\\f", file);
    return 2;
  case '\r':
    std::fputs("\\r", file);
    return 2;
  case '"':
  case '\\':
    std::fputc('\\', file);
    std::fputc(c, file);
    return 2;
  default:
    if (c < 32 || c >= 127) {
      // Three octal digits in every case, so a digit that follows in the data cannot be read as
      // part of the escape: byte 7 before the character 1 gives \0071.
      std::fprintf(file, "\\%03o", c);
      return 4;
    }
    std::fputc(c, file);
    return 1;
  }
}

// One chunk of string data as ".string" pieces (a zero byte after at most
// 256 bytes) and ".ascii" lines broken after 60 columns.
void write_string_chunk(FILE *file, const unsigned char *p, int n) {
  // Columns used on the open .ascii line; 0 means that no line is open and no closing quote is
  // due.
  int col = 0;
  int i = 0;
  while (i < n) {
    if (col >= 60) {
      std::fputs("\"\n", file);
      col = 0;
    }
    const void *z = std::memchr(p + i, 0, static_cast<size_t>(n - i));
    int zero = z ? static_cast<int>(static_cast<const unsigned char *>(z) - p) : -1;
    // The zero must be close enough for one .string. With 300 bytes before the first zero, 44
    // bytes go out as .ascii, and at i = 44 the distance is 256, so the rest becomes a .string.
    if (zero >= 0 && zero - i <= 256) {
      if (col > 0) {
        std::fputs("\"\n", file);
        col = 0;
      }
      std::fputs("\t.string\t\"", file);
      for (; i < zero; i++)
        write_escaped_byte(file, p[i]);
      std::fputs("\"\n", file);
      // The assembler adds the zero byte after a .string, so the one in the data is skipped. The
      // bytes a, b, 0, c give .string "ab" and then .ascii "c".
      i = zero + 1;
      continue;
    }
    if (col == 0)
      std::fputs("\t.ascii\t\"", file);
    col += write_escaped_byte(file, p[i]);
    i++;
  }
  if (col > 0)
    std::fputs("\"\n", file);
}

// Needs rtl that is a mem addressed by a symbol_ref, as for a static object; a register variable
// must be filtered out before this is called.
const char *decl_asm_name(tree decl) {
  return symbol_ref_name(mem_address(as_decl(decl)->rtl));
}

} // namespace

void assemble_start_function(tree decl, const char *fnname) {
  app_disable();
  // The pool goes out before function_section because it selects a place of its own for the
  // constants; after the switch below, the output belongs to the function.
  output_constant_pool(fnname, decl);
  function_section(decl);
  if (!output_bytecode)
    std::fputs("\t.align\t2\n", asm_out_file);
  if (decl->public_flag) {
    note_first_global_name(fnname);
    if (!output_bytecode || as_decl(decl)->weak)
      write_global_or_weak(decl, fnname);
  }
  // From here asm_out_file is the stream of the function's text, which can differ from the one
  // that received the alignment and binding directives above.
  asm_out_file = function_text_stream();
  std::fputs("\t.type\t ", asm_out_file);
  assemble_name(asm_out_file, fnname);
  std::fputs(",@function\n", asm_out_file);
}

// The size is written as a difference of labels, since the length of the code is not known here:
// for the third function f the line reads .size f,.Lfe3-f.
void assemble_end_function(tree, const char *fnname) {
  if (flag_inhibit_size_directive)
    return;
  int n = ++function_end_labelno;
  char label[internal_label_buffer_size];
  asm_generate_internal_label(label, "Lfe", n);
  // The end label and the size belong with the function's text, which is
  // in its own file under -mgpOPT (the epilogue has already switched
  // asm_out_file back to the data).
  FILE *file = function_text_stream();
  asm_output_internal_label(file, "Lfe", n);
  std::fputs("\t.size\t ", file);
  assemble_name(file, fnname);
  std::fputc(',', file);
  assemble_name(file, label);
  std::fputc('-', file);
  assemble_name(file, fnname);
  std::fputc('\n', file);
}

// Searches arrays by element type and records or unions field by field, to any depth, and stops at
// the first pointer, reference or offset found. assemble_variable uses it when the initialiser is
// erroneous and cannot be examined itself.
bool contains_pointers_p(tree type) {
  switch (type->code) {
  case pointer_type:
  case offset_type:
  case reference_type:
    return 1;
  case array_type:
    return contains_pointers_p(type->type);
  case record_type:
  case union_type:
  case qual_union_type:
    for (tree f = as_type(type)->fields; f; f = f->chain)
      if (f->code == field_decl && contains_pointers_p(f->type))
        return 1;
    return 0;
  default:
    return 0;
  }
}

void assemble_variable(tree decl, int top_level, int, int dont_output_data) {
  (void)top_level;
  // Stays null on each early return below; it is set again just before the .type line of a
  // variable that gets a label.
  last_assemble_variable_decl = nullptr;
  if (output_bytecode)
    return;
  declaration_node *d = as_decl(decl);
  // A variable living in a register needs no storage, so it is marked as written and nothing is
  // output.
  if (d->rtl && get_code(d->rtl) == REG) {
    decl->asm_written = 1;
    return;
  }
  if (d->external || decl->code == function_decl)
    return;

  // The type may have been completed since the declaration was read, so the layout is tried again
  // before the size is reported as unknown.
  if (!d->size)
    layout_decl(decl, 0);
  if (!d->size && !dont_output_data) {
    error_with_file_and_line(d->file, d->line, "storage size of `%s' isn't known",
                             identifier_pointer(d->name));
    decl->asm_written = 1;
    return;
  }
  if (decl->asm_written)
    return;
  // Set before the size checks, so a variable rejected by them is not tried, or reported, a second
  // time.
  decl->asm_written = 1;
  app_disable();

  int size = 0;
  if (!dont_output_data) {
    if (d->size->code != integer_cst)
      return;
    // Bits to bytes, rounded up: 33 bits need 5 bytes.
    tree bytes = size_binop(ceil_div_expr, d->size, size_int(8));
    if (tree_int_cst_high(bytes) != 0) {
      error_with_decl(decl, "size of variable `%s' is too large");
      return;
    }
    size = static_cast<int>(tree_int_cst_low(bytes));
  }

  const char *name = decl_asm_name(decl);
  tree initial = d->initial;
  bool no_value = !initial || initial == error_mark_node;

  // Common storage suits a variable without a value, and flag_no_common turns it off for public
  // names alone. A private variable of 100 bytes aligned to 32 bits gives .local and then .comm
  // name,100,4. This path neither switches section nor raises the alignment.
  if ((!flag_no_common || !decl->public_flag) && d->common && !dont_output_data && no_value) {
    if (!decl->public_flag) {
      std::fputs("\t.local\t", asm_out_file);
      assemble_name(asm_out_file, name);
      std::fputc('\n', asm_out_file);
    }
    std::fputs("\t.comm\t", asm_out_file);
    assemble_name(asm_out_file, name);
    std::fprintf(asm_out_file, ",%u,%u\n", static_cast<unsigned>(size),
                 static_cast<unsigned>(d->align / 8));
    return;
  }

  if (decl->public_flag && d->name) {
    note_first_global_name(name);
    write_global_or_weak(decl, name);
  }

  // Nonzero when the data holds an address. output_addressed_constants also writes the constants
  // being pointed to, so it has to run before this variable's section, alignment and label are
  // written; otherwise their data would land in between.
  int reloc = 0;
  if (initial == error_mark_node)
    reloc = contains_pointers_p(decl->type);
  else if (initial)
    reloc = output_addressed_constants(initial);

  // An explicit section wins. Otherwise read-only data needs a constant initialiser and, under
  // flag_pic, no addresses, because the dynamic linker has to patch those when the program is
  // loaded.
  if (d->section_name)
    named_section(decl, nullptr);
  else if ((flag_pic && reloc) || !decl->readonly || decl->side_effects || !initial ||
           (initial != error_mark_node && !initial->constant))
    data_section();
  else
    readonly_data_section();
  if (in_text_section())
    d->built_in = 1; // in_text_section

  int align = d->align;
  // An array of unknown size, written without data, takes at least the alignment of its elements.
  if (dont_output_data && !d->size && decl->type->code == array_type &&
      as_type(decl->type->type)->align > align)
    align = as_type(decl->type->type)->align;
  if (align > 64) {
    warning_with_decl(decl, "alignment of `%s' is greater than maximum object file alignment");
    align = 64;
  }
  int type_code = decl->type->code;
  // Aggregates, and below also string and constructor initialisers, are raised to a full word: a
  // char array aligned to 8 bits gets 64 when bits_per_word() is 64. This follows the cap, so a
  // word wider than the cap would win.
  if (align < bits_per_word() && (type_code == array_type || type_code == record_type ||
                                  type_code == union_type || type_code == qual_union_type))
    align = bits_per_word();
  if (initial && (initial->code == string_cst || initial->code == constructor) &&
      align < bits_per_word())
    align = bits_per_word();
  // Stored back so that later readers of the declaration see the alignment really written.
  d->align = align;
  write_align_bits(align);

  last_assemble_variable_decl = decl;
  std::fputs("\t.type\t ", asm_out_file);
  assemble_name(asm_out_file, name);
  std::fputs(",@object\n", asm_out_file);
  // Tells later code whether .size went out; it stays 0 for an array whose size is still unknown.
  size_directive_output = 0;
  if (!flag_inhibit_size_directive && d->size) {
    size_directive_output = 1;
    std::fputs("\t.size\t ", asm_out_file);
    assemble_name(asm_out_file, name);
    std::fprintf(asm_out_file, ",%d\n", int_size_in_bytes(decl->type));
  }
  assemble_name(asm_out_file, name);
  std::fputs(":\n", asm_out_file);
  write_unaligned_data_mark(decl->type);

  if (!dont_output_data) {
    // A missing initialiser and an erroneous one both become zeros, so the label still covers size
    // bytes.
    if (!no_value)
      output_constant(initial, size);
    else
      assemble_zeros(size);
  }
}

void assemble_zeros(int size) {
  if (output_bytecode) {
    bc_emit_const_skip(size);
    return;
  }
  // .zero is left out for an empty object; the bytecode path above passes the size on unchanged.
  if (size <= 0)
    return;
  std::fprintf(asm_out_file, "\t.zero\t%u\n", static_cast<unsigned>(size));
}

void assemble_string(const char *bytes, int size) {
  if (output_bytecode) {
    bc_emit(bytes, size);
    return;
  }
  const auto *p = reinterpret_cast<const unsigned char *>(bytes);
  // Works in pieces of at most 2000 bytes: 4500 bytes go out as 2000, 2000 and 500. Each piece
  // closes its own quotes, and a zero byte is looked for within its piece.
  for (int pos = 0; pos < size; pos += 2000) {
    int n = size - pos < 2000 ? size - pos : 2000;
    write_string_chunk(asm_out_file, p + pos, n);
  }
}

void assemble_asm(tree string) {
  if (output_bytecode) {
    error("asm statements not allowed in interpreter");
    return;
  }
  // Leaves the output in the mode for user asm; assemble_start_function and assemble_variable call
  // app_disable before they write their own directives.
  app_enable();
  // The string may arrive wrapped in an address expression.
  if (string->code == addr_expr)
    string = tree_operand(string, 0);
  std::fprintf(asm_out_file, "\t%s\n", as_string(string)->pointer);
}

bool trampoline_template_written() {
  return trampoline_written;
}

// Writes eight instructions followed by two data slots, and returns a symbol_ref to the label. The
// bgezal is always taken and leaves the address of byte 12 in $31, so 20($31) is byte 32, the
// function address. The static chain follows at byte 36, or 40 with 64-bit longs. Adding or
// removing an instruction means changing these offsets.
rtx assemble_trampoline_template() {
  if (output_bytecode)
    internal_error("assemble_trampoline_template: unexpected output_bytecode");
  trampoline_written = true;
  bool long64 = long_type_size() == 64;
  FILE *f = asm_out_file;
  readonly_data_section();
  std::fputs("\t.align\t2\n", f);
  asm_output_internal_label(f, "LTRAMP", 0);
  std::fputs("\t.word\t0x03e00821\t\t# move   $1,$31\n", f);
  std::fputs("\t.word\t0x04110001\t\t# bgezal $0,.+8\n", f);
  std::fputs("\t.word\t0x00000000\t\t# nop\n", f);
  std::fputs(long64 ? "\t.word\t0xdfe30014\t\t# ld     $3,20($31)\n"
                    : "\t.word\t0x8fe30014\t\t# lw     $3,20($31)\n",
             f);
  std::fputs(long64 ? "\t.word\t0xdfe2001c\t\t# ld     $2,28($31)\n"
                    : "\t.word\t0x8fe20018\t\t# lw     $2,24($31)\n",
             f);
  std::fputs("\t.word\t0x0060c821\t\t# move   $25,$3 (abicalls)\n", f);
  std::fputs("\t.word\t0x00600008\t\t# jr     $3\n", f);
  // Sits in the delay slot of the jr, so the caller's return address, saved in $1 by the first
  // instruction, is restored before the target runs.
  std::fputs("\t.word\t0x0020f821\t\t# move   $31,$1\n", f);
  std::fputs(long64 ? "\t.dword\t0x00000000\t\t# <function address>\n"
                    : "\t.word\t0x00000000\t\t# <function address>\n",
             f);
  std::fputs(long64 ? "\t.dword\t0x00000000\t\t# <static chain value>\n"
                    : "\t.word\t0x00000000\t\t# <static chain value>\n",
             f);
  char label[internal_label_buffer_size];
  asm_generate_internal_label(label, "LTRAMP", 0);
  return gen_rtx(SYMBOL_REF, pointer_mode(), save_string_permanent(label));
}

// Reserves zero-initialised local storage, aligned to 8 bytes, under a label numbered from the
// counter that the constant pools use too. The label is built in a local buffer, so it is saved
// before the rtx refers to it.
rtx assemble_static_space(int size) {
  char label[internal_label_buffer_size];
  asm_generate_internal_label(label, "LF", const_labelno);
  const_labelno++;
  const char *name = save_string_on_saveable(label);
  if (output_bytecode)
    return bc_gen_rtx(name, 0, nullptr);
  rtx x = gen_rtx(SYMBOL_REF, pointer_mode(), name);
  std::fputs("\t.local\t", asm_out_file);
  assemble_name(asm_out_file, name);
  std::fputc('\n', asm_out_file);
  std::fputs("\t.comm\t", asm_out_file);
  assemble_name(asm_out_file, name);
  std::fprintf(asm_out_file, ",%u,%u\n", static_cast<unsigned>(size), 8u);
  return x;
}

void assemble_align(int align) {
  write_align_bits(align);
}

// Applies the same word minimum for strings and constructors as assemble_variable, so a pooled
// copy is aligned like a variable with that initialiser.
void assemble_constant_align(tree exp) {
  int align = as_type(exp->type)->align;
  if ((exp->code == string_cst || exp->code == constructor) && align < bits_per_word())
    align = bits_per_word();
  write_align_bits(align);
}

void assemble_gc_entry(const char *name) {
  if (!flag_tesk_linker)
    return;
  // Unless zas_p() holds, the leading # turns the whole line into an assembler comment.
  std::fprintf(asm_out_file, "%s \"___PTR_LIST__\",22,0,0,", zas_p() ? ".stabs" : " #.stabs");
  assemble_name(asm_out_file, name);
  std::fputc('\n', asm_out_file);
}

// Builds an identifier from the first public name, or from the input file name when there is none.
// With kind 'I', the name main gives _GLOBAL_.I.main, and the file a-b.c gives _GLOBAL_.I.a_b.c.
tree get_file_function_name(int kind) {
  const char *p = first_global_object_name;
  bool file_name = false;
  if (!p) {
    p = main_input_filename ? main_input_filename : input_filename;
    file_name = true;
  }
  std::string buf = std::string("_GLOBAL_.D.") + (p ? p : "");
  // A file name keeps its digits, letters and dots; an object's name (an asm
  // name may have been refused) also its '_' and '$': the rest becomes '_'.
  for (size_t i = 11; i < buf.size(); i++) {
    unsigned char c = static_cast<unsigned char>(buf[i]);
    bool kept = std::isdigit(c) || c == '.' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                (!file_name && (c == '_' || c == '$'));
    if (!kept)
      buf[i] = '_';
  }
  // Index 9 is the D of the prefix and the name starts at index 11, so changing the prefix text
  // means changing both numbers.
  buf[9] = static_cast<char>(kind);
  return get_identifier(buf.c_str());
}
