// The DWARF writer's hooks in the code of a function (line, block, label and
// body labels), the line table, the source-file names and their switches,
// and the macro entries of -g3.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "output/dwarfout-internal.h"
#include "output/dwarfout.h"
#include "output/varasm.h"
#include "rtl/rtl.h"
#include "target/target.h"

namespace {

// A file name and the number that stands for it in the output. The number is fixed when the name
// is first seen and does not change when the entry moves in the table. The name is a private copy
// that reset_line_state frees.
struct filename_entry {
  unsigned number;
  char *name;
};

// Kept in most-recently-used order, so repeated lookups of the current file stop at the first
// entry. An index into the table is therefore not a file number.
filename_entry *filename_table;
unsigned ft_entries_allocated;
unsigned ft_entries;
unsigned last_line_entry_num;
// File number of the last line entry. File numbers start at 0, so -1 matches none of them and the
// first line entry counts as a file switch.
int prev_file_entry_num = -1;
// Borrowed from the caller of init_filename_table, so it is cleared on reset but not freed.
const char *primary_filename;
// Set once dwarfout_define has written the start entry of the primary file.
int initialized;

constexpr unsigned ft_entries_increment = 64;

// The kinds of macro entries (the top byte of their first word).
constexpr unsigned macinfo_start = 0x73;
constexpr unsigned macinfo_resume = 0x72;
constexpr unsigned macinfo_define = 0x64;
constexpr unsigned macinfo_undef = 0x75;

void reset_line_state() {
  for (unsigned i = 0; i < ft_entries; i++)
    std::free(filename_table[i].name);
  std::free(filename_table);
  filename_table = nullptr;
  ft_entries_allocated = 0;
  ft_entries = 0;
  last_line_entry_num = 0;
  prev_file_entry_num = -1;
  primary_filename = nullptr;
  initialized = 0;
}

state_reset_registration reset_dwarfout_lines(state_scope::translation_unit, reset_line_state,
                                              "dwarfout-lines");

char *xstrdup(const char *s) {
  size_t len = std::strlen(s);
  char *copy = static_cast<char *>(xmalloc(len + 1));
  std::memcpy(copy, s, len + 1);
  return copy;
}

// Moves entry i to the front; the entries before it move up one place.
void shuffle_filename_entry(unsigned i) {
  // For i = 2 the order a, b, c becomes c, a, b. For i = 0 nothing changes.
  filename_entry e = filename_table[i];
  for (; i > 0; i--)
    filename_table[i] = filename_table[i - 1];
  filename_table[0] = e;
}

void code_section() {
  function_section(current_function_decl);
}

// ".debug_macinfo": a word whose top byte is the kind, then the string.
void output_macinfo_entry(const char *word, const char *text) {
  dwarf_push_section(".debug_macinfo");
  std::fprintf(asm_out_file, "\t.4byte\t%s\n", word);
  output_string(text);
  dwarf_pop_section();
}

void output_macinfo_line_entry(unsigned kind, int line, const char *text) {
  char word[64];
  std::snprintf(word, sizeof word, "0x%08x+%u", kind << 24, static_cast<unsigned>(line));
  output_macinfo_entry(word, text);
}

// The low part of the word is the name's offset in .debug_sfnames, left to the assembler as a
// label difference. The lookup may itself write to that section, so it runs before
// output_macinfo_entry opens .debug_macinfo.
void output_start_file_entry(const char *name) {
  char word[64];
  std::snprintf(word, sizeof word, "0x%08x+.L_F%u-%s", macinfo_start << 24, lookup_filename(name),
                ".L_sfnames_b");
  output_macinfo_entry(word, "");
}

} // namespace

void init_filename_table(const char *main_input_filename) {
  reset_line_state();
  primary_filename = main_input_filename;
  ft_entries_allocated = ft_entries_increment;
  filename_table =
      static_cast<filename_entry *>(xmalloc(ft_entries_allocated * sizeof(filename_entry)));
}

// Numbers are given out from 0 in order of first use: a.c, b.h, a.c yields 0, 1, 0. A null name is
// treated as the empty string.
unsigned lookup_filename(const char *file_name) {
  const char *name = file_name ? file_name : "";
  for (unsigned i = 0; i < ft_entries; i++)
    if (std::strcmp(filename_table[i].name, name) == 0) {
      // Read before the shuffle, which puts a different entry at index i.
      unsigned number = filename_table[i].number;
      shuffle_filename_entry(i);
      return number;
    }
  if (ft_entries == ft_entries_allocated) {
    ft_entries_allocated += ft_entries_increment;
    filename_table = static_cast<filename_entry *>(
        xrealloc(filename_table, ft_entries_allocated * sizeof(filename_entry)));
  }
  unsigned number = ft_entries;
  filename_table[ft_entries] = {number, xstrdup(name)};
  shuffle_filename_entry(ft_entries);
  // Below level 2 a new name still gets its number, but neither a string nor a .L_F label is
  // written.
  if (debug_info_level >= 2) {
    dwarf_push_section(".debug_sfnames");
    dwarf_define_labelf(".L_F%u", number);
    output_string(name);
    dwarf_pop_section();
  }
  ft_entries++;
  return number;
}

void output_resume_macro_entry(int line) {
  output_macinfo_line_entry(macinfo_resume, line, "");
}

// ---- Hooks of the final pass -------------------------------------------------

void dwarfout_begin_block(int blocknum) {
  code_section();
  dwarf_define_labelf(".L_B%d", blocknum);
}

void dwarfout_end_block(int blocknum) {
  code_section();
  dwarf_define_labelf(".L_B%d_e", blocknum);
}

void dwarfout_label(rtx insn) {
  if (debug_info_level < 2)
    return;
  code_section();
  // The function number keeps the labels of two functions apart when their insns share a uid.
  dwarf_define_labelf(".L_I%u_%u", current_funcdef_number, static_cast<unsigned>(insn_uid(insn)));
}

void dwarfout_begin_function() {
  code_section();
  dwarf_define_labelf(".L_b%u", current_funcdef_number);
}

void dwarfout_end_function() {
  code_section();
  dwarf_define_labelf(".L_b%u_e", current_funcdef_number);
}

void dwarfout_end_epilogue() {
  // The epilogue has already switched back to the data stream under
  // -mgpOPT; the label belongs after the epilogue's text.
  char label[32];
  std::snprintf(label, sizeof label, ".L_f%u_e", current_funcdef_number);
  FILE *text = function_text_stream();
  assemble_name(text, label);
  std::fputs(":\n", text);
}

// Writes one line entry: the line number in 4 bytes, 0xffff in 2, and the code label's distance
// from .L_text_b in 4. When the file differs from that of the previous entry, a .debug_srcinfo
// pair also ties this entry to the file name. Lines from a.c, a.c, b.h, a.c produce pairs for
// entries 1, 3 and 4.
void dwarfout_line(const char *filename, int line) {
  if (debug_info_level < 2)
    return;
  // Done before any section is opened here, because a new name writes its own .debug_sfnames text.
  unsigned file = lookup_filename(filename);
  code_section();
  unsigned n = ++last_line_entry_num;
  dwarf_define_labelf(".L_LC%u", n);

  dwarf_push_section(".line");
  bool new_file = static_cast<int>(file) != prev_file_entry_num;
  // Must precede the entry's data, since the .debug_srcinfo pair refers to the entry's start
  // through this label.
  if (new_file)
    dwarf_define_labelf(".L_LE%u", n);
  const char *name = filename ? filename : "";
  // Used in the assembler comment alone. The tail keeps its slash, so "src/a.c" is shown as
  // "/a.c".
  const char *tail = std::strrchr(name, '/');
  std::fprintf(asm_out_file, "\t%s\t%u\t%s ", ".4byte", static_cast<unsigned>(line), "\t\t#");
  output_escaped_text(asm_out_file, tail ? tail : name);
  std::fprintf(asm_out_file, ":%u\n", static_cast<unsigned>(line));
  dwarf_2byte(0xffff);
  char label[32];
  std::snprintf(label, sizeof label, ".L_LC%u", n);
  dwarf_4byte_delta(label, ".L_text_b");
  dwarf_pop_section();

  if (new_file) {
    dwarf_push_section(".debug_srcinfo");
    std::snprintf(label, sizeof label, ".L_LE%u", n);
    dwarf_4byte_delta(label, ".L_line_b");
    std::snprintf(label, sizeof label, ".L_F%u", file);
    dwarf_4byte_delta(label, ".L_sfnames_b");
    dwarf_pop_section();
  }
  prev_file_entry_num = static_cast<int>(file);
}

// ---- Hooks of the directive reader (-g3) -------------------------------------

void dwarfout_start_new_source_file(char *filename) {
  output_start_file_entry(filename);
}

void dwarfout_resume_previous_source_file(int line) {
  output_macinfo_line_entry(macinfo_resume, line, "");
}

void dwarfout_define(int line, char *text) {
  // The first definition is preceded by a start entry for the primary file, so that the
  // definitions have a file to belong to.
  if (!initialized) {
    output_start_file_entry(primary_filename);
    initialized = 1;
  }
  output_macinfo_line_entry(macinfo_define, line, text);
}

void dwarfout_undef(int line, char *text) {
  output_macinfo_line_entry(macinfo_undef, line, text);
}
