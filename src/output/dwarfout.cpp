// The DWARF version 1 writer: the debugging sections of the assembly file,
// the compile-unit entry, the framing and numbering of entries, and the
// text forms (directives, strings, verbose comments) all entries share.
//
// Every length and offset is left to the assembler: an entry is bracketed
// by ".L_D<n>" and ".L_D<n>_e" and its length word is their difference.
#include "output/dwarfout.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "c/c-lang.h"
#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "output/dwarfout-internal.h"
#include "output/varasm.h"
#include "target/target.h"
#include "tree/tree.h"

// Number of the entry written last: output_die and end_sibling_chain set it from the top of the
// sibling stack, and it is 0 until the first entry.
unsigned current_dienum;
tree dwarf_last_decl;

namespace {

// Next number not yet handed out. Numbers come from one counter for the whole unit, not per
// nesting level, so the ".L_D<n>" labels built from them stay unique.
unsigned next_unused_dienum = 1;
// Slot d holds the number reserved for the next entry at nesting depth d. Reserving it early lets
// an entry name its sibling's label before that sibling is written.
unsigned *pending_sibling_stack;
unsigned pending_siblings_allocated;
unsigned pending_siblings;

// Growth step in elements, not bytes; the allocations multiply it by sizeof(unsigned).
constexpr unsigned sibling_stack_increment = 64;

// Returns to the state before init_sibling_stack: no stack, and a depth of 0, which output_die,
// dienum_pop and end_sibling_chain treat as an internal error until the stack is set up again.
void reset_entry_state() {
  next_unused_dienum = 1;
  current_dienum = 0;
  std::free(pending_sibling_stack);
  pending_sibling_stack = nullptr;
  pending_siblings_allocated = 0;
  pending_siblings = 0;
  dwarf_last_decl = nullptr;
}

state_reset_registration reset_dwarfout_entries(state_scope::translation_unit, reset_entry_state,
                                                "dwarfout");

// Reads asm_out_file afresh on each call instead of keeping a copy. dwarfout_finish depends on
// this when it swaps asm_out_file for a while to send these same helpers to another stream.
FILE *out() {
  return asm_out_file;
}

// The comment of a verbose line, then the line break.
void end_line(const char *comment) {
  // The name lookups run whether or not verbose output is on; this test alone decides if the text
  // is printed. A null comment gives just the line break.
  if (flag_verbose_asm && comment) {
    std::fprintf(out(), "\t%s ", "\t\t#");
    output_escaped_text(out(), comment);
  }
  std::fputc('\n', out());
}

} // namespace

// ---- Names for the verbose comments ----------------------------------------

const char *dwarf_tag_name(unsigned tag) {
  switch (tag) {
// Each row expands to a case label, so a code entered twice fails to compile. Codes without a row,
// such as 0x0008, get the unknown name. The result is used as comment text, so a missing row does
// not change the bytes assembled.
#define TAG_NAME(CODE, NAME)                                                                       \
  case CODE:                                                                                       \
    return NAME;
    TAG_NAME(0x0000, "TAG_padding")
    TAG_NAME(0x0001, "TAG_array_type")
    TAG_NAME(0x0002, "TAG_class_type")
    TAG_NAME(0x0003, "TAG_entry_point")
    TAG_NAME(0x0004, "TAG_enumeration_type")
    TAG_NAME(0x0005, "TAG_formal_parameter")
    TAG_NAME(0x0006, "TAG_global_subroutine")
    TAG_NAME(0x0007, "TAG_global_variable")
    TAG_NAME(0x000a, "TAG_label")
    TAG_NAME(0x000b, "TAG_lexical_block")
    TAG_NAME(0x000c, "TAG_local_variable")
    TAG_NAME(0x000d, "TAG_member")
    TAG_NAME(0x000f, "TAG_pointer_type")
    TAG_NAME(0x0010, "TAG_reference_type")
    TAG_NAME(0x0011, "TAG_compile_unit")
    TAG_NAME(0x0012, "TAG_string_type")
    TAG_NAME(0x0013, "TAG_structure_type")
    TAG_NAME(0x0014, "TAG_subroutine")
    TAG_NAME(0x0015, "TAG_subroutine_type")
    TAG_NAME(0x0016, "TAG_typedef")
    TAG_NAME(0x0017, "TAG_union_type")
    TAG_NAME(0x0018, "TAG_unspecified_parameters")
    TAG_NAME(0x0019, "TAG_variant")
    TAG_NAME(0x001a, "TAG_common_block")
    TAG_NAME(0x001b, "TAG_common_inclusion")
    TAG_NAME(0x001c, "TAG_inheritance")
    TAG_NAME(0x001d, "TAG_inlined_subroutine")
    TAG_NAME(0x001e, "TAG_module")
    TAG_NAME(0x001f, "TAG_ptr_to_member_type")
    TAG_NAME(0x0020, "TAG_set_type")
    TAG_NAME(0x0021, "TAG_subrange_type")
    TAG_NAME(0x0022, "TAG_with_stmt")
    TAG_NAME(0x8000, "TAG_format_label")
    TAG_NAME(0x8001, "TAG_namelist")
    TAG_NAME(0x8002, "TAG_function_template")
    TAG_NAME(0x8003, "TAG_class_template")
#undef TAG_NAME
  default:
    return "TAG_<unknown>";
  }
}

const char *dwarf_attr_name(unsigned attr) {
  switch (attr) {
// The last hex digit of a code varies with the form of the value, so one attribute can need
// several rows: the constant value has 0x01c3 and 0x01c4 for blocks, 0x01c5 to 0x01c7 for data and
// 0x01c8 for a string.
#define ATTR_NAME(CODE, NAME)                                                                      \
  case CODE:                                                                                       \
    return NAME;
    ATTR_NAME(0x0012, "AT_sibling")
    ATTR_NAME(0x0023, "AT_location")
    ATTR_NAME(0x0038, "AT_name")
    ATTR_NAME(0x0055, "AT_fund_type")
    ATTR_NAME(0x0063, "AT_mod_fund_type")
    ATTR_NAME(0x0072, "AT_user_def_type")
    ATTR_NAME(0x0083, "AT_mod_u_d_type")
    ATTR_NAME(0x0095, "AT_ordering")
    ATTR_NAME(0x00a3, "AT_subscr_data")
    ATTR_NAME(0x00b6, "AT_byte_size")
    ATTR_NAME(0x00c5, "AT_bit_offset")
    ATTR_NAME(0x00d6, "AT_bit_size")
    ATTR_NAME(0x00f4, "AT_element_list")
    ATTR_NAME(0x0106, "AT_stmt_list")
    ATTR_NAME(0x0111, "AT_low_pc")
    ATTR_NAME(0x0121, "AT_high_pc")
    ATTR_NAME(0x0136, "AT_language")
    ATTR_NAME(0x0142, "AT_member")
    ATTR_NAME(0x0152, "AT_discr")
    ATTR_NAME(0x0163, "AT_discr_value")
    ATTR_NAME(0x0193, "AT_string_length")
    ATTR_NAME(0x01a2, "AT_common_reference")
    ATTR_NAME(0x01b8, "AT_comp_dir")
    ATTR_NAME(0x01c3, "AT_const_value_block2")
    ATTR_NAME(0x01c4, "AT_const_value_block4")
    ATTR_NAME(0x01c5, "AT_const_value_data2")
    ATTR_NAME(0x01c6, "AT_const_value_data4")
    ATTR_NAME(0x01c7, "AT_const_value_data8")
    ATTR_NAME(0x01c8, "AT_const_value_string")
    ATTR_NAME(0x01d2, "AT_containing_type")
    ATTR_NAME(0x01e1, "AT_default_value_addr")
    ATTR_NAME(0x01e5, "AT_default_value_data2")
    ATTR_NAME(0x01e6, "AT_default_value_data4")
    ATTR_NAME(0x01e7, "AT_default_value_data8")
    ATTR_NAME(0x01e8, "AT_default_value_string")
    ATTR_NAME(0x01f3, "AT_friends")
    ATTR_NAME(0x0208, "AT_inline")
    ATTR_NAME(0x0218, "AT_is_optional")
    ATTR_NAME(0x0222, "AT_lower_bound_ref")
    ATTR_NAME(0x0225, "AT_lower_bound_data2")
    ATTR_NAME(0x0226, "AT_lower_bound_data4")
    ATTR_NAME(0x0227, "AT_lower_bound_data8")
    ATTR_NAME(0x0238, "AT_program")
    ATTR_NAME(0x0248, "AT_private")
    ATTR_NAME(0x0258, "AT_producer")
    ATTR_NAME(0x0268, "AT_protected")
    ATTR_NAME(0x0278, "AT_prototyped")
    ATTR_NAME(0x0288, "AT_public")
    ATTR_NAME(0x0298, "AT_pure_virtual")
    ATTR_NAME(0x02a3, "AT_return_addr")
    ATTR_NAME(0x02b2, "AT_abstract_origin")
    ATTR_NAME(0x02c6, "AT_start_scope")
    ATTR_NAME(0x02e6, "AT_stride_size")
    ATTR_NAME(0x02f2, "AT_upper_bound_ref")
    ATTR_NAME(0x02f5, "AT_upper_bound_data2")
    ATTR_NAME(0x02f6, "AT_upper_bound_data4")
    ATTR_NAME(0x02f7, "AT_upper_bound_data8")
    ATTR_NAME(0x0308, "AT_virtual")
    ATTR_NAME(0x8006, "AT_sf_names")
    ATTR_NAME(0x8016, "AT_src_info")
    ATTR_NAME(0x8026, "AT_mac_info")
    ATTR_NAME(0x8036, "AT_src_coords")
    ATTR_NAME(0x8041, "AT_body_begin")
    ATTR_NAME(0x8051, "AT_body_end")
#undef ATTR_NAME
  default:
    return "AT_<unknown>";
  }
}

const char *dwarf_stack_op_name(unsigned op) {
  static const char *const names[] = {nullptr,    "OP_REG",    "OP_BASEREG", "OP_ADDR",
                                      "OP_CONST", "OP_DEREF2", "OP_DEREF4",  "OP_ADD"};
  // Code 0 has a null slot in the table to keep the index equal to the code; the lower bound keeps
  // that null from being returned. A new name needs the upper bound raised as well.
  return op >= 1 && op <= 7 ? names[op] : "OP_<unknown>";
}

const char *dwarf_typemod_name(unsigned mod) {
  static const char *const names[] = {nullptr, "MOD_pointer_to", "MOD_reference_to", "MOD_const",
                                      "MOD_volatile"};
  return mod >= 1 && mod <= 4 ? names[mod] : "MOD_<unknown>";
}

const char *dwarf_fmt_byte_name(unsigned fmt) {
  static const char *const names[] = {"FMT_FT_C_C", "FMT_FT_C_X", "FMT_FT_X_C",
                                      "FMT_FT_X_X", "FMT_UT_C_C", "FMT_UT_C_X",
                                      "FMT_UT_X_C", "FMT_UT_X_X", "FMT_ET"};
  // Here 0 is a real code, and fmt is unsigned, so the upper bound is enough.
  return fmt <= 8 ? names[fmt] : "FMT_<unknown>";
}

const char *dwarf_fund_type_name(unsigned ft) {
  switch (ft) {
#define FT_NAME(CODE, NAME)                                                                        \
  case CODE:                                                                                       \
    return NAME;
    FT_NAME(0x0001, "FT_char")
    FT_NAME(0x0002, "FT_signed_char")
    FT_NAME(0x0003, "FT_unsigned_char")
    FT_NAME(0x0004, "FT_short")
    FT_NAME(0x0005, "FT_signed_short")
    FT_NAME(0x0006, "FT_unsigned_short")
    FT_NAME(0x0007, "FT_integer")
    FT_NAME(0x0008, "FT_signed_integer")
    FT_NAME(0x0009, "FT_unsigned_integer")
    FT_NAME(0x000a, "FT_long")
    FT_NAME(0x000b, "FT_signed_long")
    FT_NAME(0x000c, "FT_unsigned_long")
    FT_NAME(0x000d, "FT_pointer")
    FT_NAME(0x000e, "FT_float")
    FT_NAME(0x000f, "FT_dbl_prec_float")
    FT_NAME(0x0010, "FT_ext_prec_float")
    FT_NAME(0x0011, "FT_complex")
    FT_NAME(0x0012, "FT_dbl_prec_complex")
    FT_NAME(0x0014, "FT_void")
    FT_NAME(0x0015, "FT_boolean")
    FT_NAME(0x0016, "FT_ext_prec_complex")
    FT_NAME(0x0017, "FT_label")
    FT_NAME(0x8008, "FT_long_long")
    FT_NAME(0x8108, "FT_signed_long_long")
    FT_NAME(0x8208, "FT_unsigned_long_long")
    FT_NAME(0x9001, "FT_int8")
    FT_NAME(0x9002, "FT_signed_int8")
    FT_NAME(0x9003, "FT_unsigned_int8")
    FT_NAME(0x9101, "FT_int16")
    FT_NAME(0x9102, "FT_signed_int16")
    FT_NAME(0x9103, "FT_unsigned_int16")
    FT_NAME(0x9201, "FT_int32")
    FT_NAME(0x9202, "FT_signed_int32")
    FT_NAME(0x9203, "FT_unsigned_int32")
    FT_NAME(0x9301, "FT_int64")
    FT_NAME(0x9302, "FT_signed_int64")
    FT_NAME(0x9303, "FT_unsigned_int64")
    FT_NAME(0xa010, "FT_real32")
    FT_NAME(0xa110, "FT_real64")
    FT_NAME(0xa210, "FT_real96")
    FT_NAME(0xa310, "FT_real128")
#undef FT_NAME
  default:
    return "FT_<unknown>";
  }
}

// ---- Text ------------------------------------------------------------------

void dwarf_push_section(const char *name) {
  std::fprintf(out(), "\n\t.section\t%s\n", name);
}

void dwarf_pop_section() {
  std::fputs("\t.previous\n", out());
}

void dwarf_define_label(const char *label) {
  assemble_name(out(), label);
  std::fputs(":\n", out());
}

void dwarf_define_labelf(const char *fmt, ...) {
  // Room for 127 characters and the terminator; vsnprintf cuts a longer name, which would then no
  // longer match references to the full one.
  char label[128];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(label, sizeof label, fmt, ap);
  va_end(ap);
  dwarf_define_label(label);
}

void dwarf_byte(unsigned value, const char *comment) {
  std::fprintf(out(), "\t.byte\t0x%x", value);
  end_line(comment);
}

void dwarf_2byte(unsigned value, const char *comment) {
  std::fprintf(out(), "\t.2byte\t0x%x", value);
  end_line(comment);
}

void dwarf_4byte(uint32_t value, const char *comment) {
  std::fprintf(out(), "\t.4byte\t0x%x", static_cast<unsigned>(value));
  end_line(comment);
}

void dwarf_4byte_label(const char *label) {
  std::fputs("\t.4byte\t", out());
  assemble_name(out(), label);
  std::fputc('\n', out());
}

// Writes "end-begin" for the assembler to subtract, so both labels may still be undefined here.
// They must end up in the same section, or the difference is not a constant.
void dwarf_4byte_delta(const char *end, const char *begin) {
  std::fputs("\t.4byte\t", out());
  assemble_name(out(), end);
  std::fputc('-', out());
  assemble_name(out(), begin);
  std::fputc('\n', out());
}

void dwarf_2byte_delta(const char *end, const char *begin) {
  std::fputs("\t.2byte\t", out());
  assemble_name(out(), end);
  std::fputc('-', out());
  assemble_name(out(), begin);
  std::fputc('\n', out());
}

namespace {

constexpr int string_line_limit = 256; // longest run written as one ".string" line
constexpr int ascii_line_columns = 60; // an ".ascii" line is closed past this

// Writes c escaped; returns the columns it took.
int write_escaped(unsigned char c) {
  switch (c) {
  case '"':
  case '\\':
    std::fprintf(out(), "\\%c", c);
    return 2;
  case '\b':
    std::fputs("\\b", out());
    return 2;
  case '\t':
    std::fputs("\\t", out());
    return 2;
  case '\n':
    std::fputs("\\n", out());
    return 2;
  case '\f':
    std::fputs("\\f", out());
    return 2;
  case '\r':
    std::fputs("\\r", out());
    return 2;
  default:
    // Tested on the unsigned value, so bytes of 128 and above reach the octal form instead of
    // looking negative.
    if (c >= 32 && c <= 126) {
      std::fputc(c, out());
      return 1;
    }
    // Always three digits, so that a digit following in the text cannot be read as part of the
    // escape: byte 1 followed by '2' becomes \0012.
    std::fprintf(out(), "\\%03o", c);
    return 4;
  }
}

} // namespace

// Writes exactly size bytes, embedded NULs included, as a mix of ".string" lines, which add their
// own NUL, and ".ascii" lines, which do not. "a\0b\0" with size 4 gives two ".string" lines; "ab"
// with size 2 gives one ".ascii" line; size 0 gives nothing.
void output_string_bytes(const char *bytes, int size) {
  int column = -1; // columns written into the open ".ascii" line; -1: none open
  int i = 0;
  while (i < size) {
    int run = 0;
    while (i + run < size && bytes[i + run] != '\0')
      run++;
    // i + run < size means the run stopped at a NUL and not at the end of the input, so ".string"
    // may supply that NUL.
    if (i + run < size && run <= string_line_limit) {
      if (column >= 0)
        std::fputs("\"\n", out());
      column = -1;
      std::fputs("\t.string\t\"", out());
      for (int k = 0; k < run; k++)
        write_escaped(static_cast<unsigned char>(bytes[i + k]));
      std::fputs("\"\n", out());
      // Steps over the NUL too, since the directive has already produced it. Without the + 1 the
      // next pass would see an empty run and write a second NUL.
      i += run + 1;
      continue;
    }
    // The bytes before the last string_line_limit of a long terminated
    // run, or all of an unterminated one, go to ".ascii" lines; the run is
    // scanned once.
    int ascii_end = i + run < size ? i + run - string_line_limit : size;
    for (; i < ascii_end; i++) {
      // Checked before a byte is written, so an escape is never split; a line at 59 columns can
      // still take a 4-column escape and end at 63.
      if (column >= ascii_line_columns) {
        std::fputs("\"\n", out());
        column = -1;
      }
      if (column < 0) {
        std::fputs("\t.ascii\t\"", out());
        column = 0;
      }
      column += write_escaped(static_cast<unsigned char>(bytes[i]));
    }
  }
  // An unterminated run leaves its last ".ascii" line open when the loop ends, so the quote is
  // closed here.
  if (column >= 0)
    std::fputs("\"\n", out());
}

void output_string(const char *text) {
  // The + 1 counts the terminator, so the text is always a terminated run. A null pointer is
  // written like an empty string, as a single NUL byte.
  output_string_bytes(text ? text : "", static_cast<int>(std::strlen(text ? text : "")) + 1);
}

// ---- Entries ---------------------------------------------------------------

void init_sibling_stack() {
  std::free(pending_sibling_stack);
  pending_siblings_allocated = sibling_stack_increment;
  pending_sibling_stack =
      static_cast<unsigned *>(xmalloc(pending_siblings_allocated * sizeof(unsigned)));
  pending_siblings = 1;
  next_unused_dienum = 1;
  pending_sibling_stack[0] = next_unused_dienum++;
}

// Opens a level for the children of the entry being written and reserves the first child's number.
// Inside an entry's writer, call it after sibling_attribute, which reads the top slot.
void dienum_push() {
  if (pending_siblings == pending_siblings_allocated) {
    pending_siblings_allocated += sibling_stack_increment;
    // The array may move here, so a pointer or reference to a slot does not survive a push.
    pending_sibling_stack = static_cast<unsigned *>(
        xrealloc(pending_sibling_stack, pending_siblings_allocated * sizeof(unsigned)));
  }
  pending_sibling_stack[pending_siblings++] = next_unused_dienum++;
}

void dienum_pop() {
  if (pending_siblings == 0)
    internal_error("dienum_pop: pending_siblings is 0");
  pending_siblings--;
}

// Writes one entry: begin label, length word, whatever the writer emits, end label. Starting from
// the initial state, the compile unit takes 1, reserves 2 for its sibling and leaves 3 as the next
// unused number; the push in its writer then gives 3 to its first child.
void output_die(die_writer writer, void *arg) {
  if (pending_siblings == 0)
    internal_error("output_die: pending_siblings is 0");
  // This reference is finished with before the writer runs, because the writer may push and so
  // move the stack.
  unsigned &top = pending_sibling_stack[pending_siblings - 1];
  current_dienum = top;
  top = next_unused_dienum;
  unsigned n = current_dienum;
  char begin[32], end[32];
  // Both labels are formatted before the writer runs, so the end label matches the begin label
  // even if current_dienum changes meanwhile.
  std::snprintf(begin, sizeof begin, ".L_D%u", n);
  std::snprintf(end, sizeof end, ".L_D%u_e", n);
  dwarf_define_label(begin);
  dwarf_4byte_delta(end, begin);
  // The number just put in the top slot is now taken. This has to come before the writer, or a
  // push there would reserve the same number for a child.
  next_unused_dienum++;
  writer(arg);
  dwarf_define_label(end);
}

// Ends a list of children with an entry that is nothing but its length word, hence the length 4.
// It defines the label that the last child's sibling attribute refers to, then drops the level.
void end_sibling_chain() {
  if (pending_siblings == 0)
    internal_error("end_sibling_chain: pending_siblings is 0");
  current_dienum = pending_sibling_stack[pending_siblings - 1];
  dwarf_define_labelf(".L_D%u", current_dienum);
  dwarf_4byte(4);
  dienum_pop();
}

void output_tag(unsigned tag) {
  dwarf_2byte(tag, dwarf_tag_name(tag));
}

void output_attribute_code(unsigned attr) {
  dwarf_2byte(attr, dwarf_attr_name(attr));
}

// Refers to the number output_die has just reserved at this level, so it belongs in a writer and
// before any dienum_push; after a push the top slot would name the first child instead.
void sibling_attribute() {
  output_attribute_code(AT_sibling);
  char label[32];
  std::snprintf(label, sizeof label, ".L_D%u", pending_sibling_stack[pending_siblings - 1]);
  dwarf_4byte_label(label);
}

void output_padded_null_die(void *) {
  // The end label follows this directive, so the length word counts the padding as well as its own
  // 4 bytes.
  std::fputs("\t.align\t2\n", out());
}

// ---- The compile unit ------------------------------------------------------

namespace {

// Rows hold a section name, its start label and its end label. dwarfout_init defines the start
// labels, dwarfout_finish the end labels and the address ranges, so a new row is picked up in all
// three places.
const char *const code_sections[][3] = {
    {".text", ".L_text_b", ".L_text_e"},
    {".data", ".L_data_b", ".L_data_e"},
    {".rodata", ".L_rodata_b", ".L_rodata_e"},
    {".bss", ".L_bss_b", ".L_bss_e"},
};

unsigned language_code() {
  if (std::strcmp(language_string, "TESK C++") == 0)
    return 4;
  if (std::strcmp(language_string, "TESK Ada") == 0)
    return 3;
  if (std::strcmp(language_string, "TESK F77") == 0)
    return 7;
  // Any language string that matches none of the above ends up here, with flag_traditional
  // choosing between the two codes.
  return flag_traditional ? 2 : 1;
}

// The argument is the main input name, passed as void * to fit die_writer. The end label of the
// text and others used here are defined later, which the assembler resolves.
void output_compile_unit_die(void *arg) {
  const char *main_input_name = static_cast<const char *>(arg);
  output_tag(TAG_compile_unit);
  sibling_attribute();
  // Opens the level for the file's top-level entries; dwarfout_finish pops it, long after this
  // writer has returned.
  dienum_push();
  name_attribute(main_input_name);
  char producer[256];
  std::snprintf(producer, sizeof producer, "%s %s", language_string, version_string);
  producer_attribute(producer);
  language_attribute(language_code());
  low_pc_attribute(".L_text_b");
  high_pc_attribute(".L_text_e");
  // The debug level tests here must agree with those in dwarfout_init, which defines these section
  // labels under the same levels; otherwise the entry would refer to a label that does not exist.
  if (debug_info_level >= 2)
    stmt_list_attribute(".L_line_b");
  const char *pwd = getpwd();
  if (pwd)
    comp_dir_attribute(pwd);
  if (debug_info_level >= 2) {
    sf_names_attribute(".L_sfnames_b");
    src_info_attribute(".L_srcinfo_b");
  }
  if (debug_info_level >= 3)
    mac_info_attribute(".L_macinfo_b");
}

} // namespace

// The stream argument is ignored: output goes to asm_out_file, which must be open already. The
// sibling stack has to be set up before output_die at the end.
void dwarfout_init(FILE *, const char *main_input_name) {
  init_filename_table(main_input_name);
  init_sibling_stack();
  init_pending_types();
  fake_containing_scope = make_node(record_type);

  // Done before other output so that the start labels stand ahead of the contents whose ranges
  // they open.
  for (const auto &s : code_sections) {
    dwarf_push_section(s[0]);
    dwarf_define_label(s[1]);
    dwarf_pop_section();
  }

  if (debug_info_level >= 2) {
    const char *pwd = getpwd();
    // Fatal here, while the compile unit's entry simply omits its directory attribute, because the
    // names section starts with this directory.
    if (!pwd)
      pfatal_with_name("getpwd");
    dwarf_push_section(".debug_sfnames");
    dwarf_define_label(".L_sfnames_b");
    size_t len = std::strlen(pwd);
    // Two extra bytes, for the slash and the terminator: "/src" is stored as "/src/".
    char *dir = static_cast<char *>(xmalloc(len + 2));
    std::memcpy(dir, pwd, len);
    dir[len] = '/';
    dir[len + 1] = '\0';
    output_string(dir);
    std::free(dir);
    dwarf_pop_section();

    if (debug_info_level >= 3) {
      dwarf_push_section(".debug_macinfo");
      dwarf_define_label(".L_macinfo_b");
      dwarf_pop_section();
    }

    dwarf_push_section(".line");
    dwarf_define_label(".L_line_b");
    // The length runs from the start label, so it includes this word itself, and it covers the
    // closing entry that dwarfout_finish adds before ".L_line_e".
    dwarf_4byte_delta(".L_line_e", ".L_line_b");
    dwarf_4byte_label(".L_text_b");
    dwarf_pop_section();

    dwarf_push_section(".debug_srcinfo");
    dwarf_define_label(".L_srcinfo_b");
    dwarf_4byte_label(".L_line_b");
    dwarf_4byte_label(".L_sfnames_b");
    dwarf_4byte_label(".L_text_b");
    dwarf_4byte_label(".L_text_e");
    dwarf_4byte(0xffffffffu);
    dwarf_pop_section();

    dwarf_push_section(".debug_pubnames");
    dwarf_4byte_label(".L_debug_b");
    dwarf_pop_section();

    dwarf_push_section(".debug_aranges");
    dwarf_4byte_label(".L_debug_b");
    dwarf_pop_section();
  }

  dwarf_push_section(".debug");
  dwarf_define_label(".L_debug_b");
  output_die(output_compile_unit_die, const_cast<char *>(main_input_name));
  dwarf_pop_section();
  std::fputc('\n', out());
}

void dwarfout_finish() {
  dwarf_push_section(".debug");
  // Defines the label that the last top-level entry names as its sibling. Any deeper levels must
  // have been closed by now, or this entry and the pop would act on the wrong one.
  output_die(output_padded_null_die, nullptr);
  // Drops the number output_die has just reserved; the null entry has no sibling attribute, so
  // nothing refers to it.
  dienum_pop();
  // The sibling of the compile unit, which is always entry 1 and reserved 2. No entry follows, so
  // the label is placed by hand at the end of the section.
  dwarf_define_label(".L_D2");
  dwarf_pop_section();

  for (const auto &s : code_sections) {
    FILE *text = function_text_stream();
    if (std::strcmp(s[0], ".text") == 0 && text != asm_out_file) {
      // The function text is appended after everything written here, so
      // its end label goes at the end of that text.
      std::fputs("\n\t.text\n", text);
      assemble_name(text, s[2]);
      std::fputs(":\n", text);
      continue;
    }
    dwarf_push_section(s[0]);
    dwarf_define_label(s[2]);
    dwarf_pop_section();
  }

  // Below level 2 dwarfout_init did not start the sections closed here.
  if (debug_info_level < 2)
    return;

  // The line entries and the srcinfo pairs of new files are written with
  // the function text; when that text is appended at the end of the file,
  // the closing entries and the end labels must come after it too, so
  // they go to the same stream.
  FILE *data = asm_out_file;
  asm_out_file = function_text_stream();
  dwarf_push_section(".line");
  // Placed before the closing entry, because the last srcinfo pair gives that entry's offset from
  // ".L_line_b".
  dwarf_define_label(".L_line_last");
  dwarf_4byte(0);
  dwarf_2byte(0xffff);
  dwarf_4byte_delta(".L_text_e", ".L_text_b");
  dwarf_define_label(".L_line_e");
  dwarf_pop_section();

  dwarf_push_section(".debug_srcinfo");
  dwarf_4byte_delta(".L_line_last", ".L_line_b");
  dwarf_4byte(0xffffffffu);
  dwarf_pop_section();
  // Restored before the remaining sections, which belong in the main stream.
  asm_out_file = data;

  if (debug_info_level >= 3) {
    output_resume_macro_entry(0);
    dwarf_push_section(".debug_macinfo");
    dwarf_4byte(0);
    output_string("");
    dwarf_pop_section();
  }

  dwarf_push_section(".debug_pubnames");
  dwarf_4byte(0);
  output_string("");
  dwarf_pop_section();

  dwarf_push_section(".debug_aranges");
  // One pair of start address and length per section, ended by a pair of zero words.
  for (const auto &s : code_sections) {
    dwarf_4byte_label(s[1]);
    dwarf_4byte_delta(s[2], s[1]);
  }
  dwarf_4byte(0);
  dwarf_4byte(0);
  dwarf_pop_section();
}
