// What the DWARF writer's files share among themselves: the entry framing,
// the attribute writers, the type writer and the counters that tie the code
// labels to the entries.
#pragma once

#include <cstdint>

#include "coretypes.h"

// ---- Codes ---------------------------------------------------------------

enum dwarf_tag : unsigned {
  TAG_padding = 0x0000,
  TAG_array_type = 0x0001,
  TAG_enumeration_type = 0x0004,
  TAG_formal_parameter = 0x0005,
  TAG_global_subroutine = 0x0006,
  TAG_global_variable = 0x0007,
  TAG_label = 0x000a,
  TAG_lexical_block = 0x000b,
  TAG_local_variable = 0x000c,
  TAG_member = 0x000d,
  TAG_compile_unit = 0x0011,
  TAG_string_type = 0x0012,
  TAG_structure_type = 0x0013,
  TAG_subroutine = 0x0014,
  TAG_subroutine_type = 0x0015,
  TAG_typedef = 0x0016,
  TAG_union_type = 0x0017,
  TAG_unspecified_parameters = 0x0018,
  TAG_inlined_subroutine = 0x001d,
  TAG_ptr_to_member_type = 0x001f,
  TAG_set_type = 0x0020,
};

enum dwarf_attribute : unsigned {
  AT_sibling = 0x0012,
  AT_location = 0x0023,
  AT_name = 0x0038,
  AT_fund_type = 0x0055,
  AT_mod_fund_type = 0x0063,
  AT_user_def_type = 0x0072,
  AT_mod_u_d_type = 0x0083,
  AT_subscr_data = 0x00a3,
  AT_byte_size = 0x00b6,
  AT_bit_offset = 0x00c5,
  AT_bit_size = 0x00d6,
  AT_element_list = 0x00f4,
  AT_stmt_list = 0x0106,
  AT_low_pc = 0x0111,
  AT_high_pc = 0x0121,
  AT_language = 0x0136,
  AT_member = 0x0142,
  AT_string_length = 0x0193,
  AT_comp_dir = 0x01b8,
  AT_const_value_block4 = 0x01c4,
  AT_containing_type = 0x01d2,
  AT_inline = 0x0208,
  AT_producer = 0x0258,
  AT_prototyped = 0x0278,
  AT_abstract_origin = 0x02b2,
  AT_virtual = 0x0308,
  AT_sf_names = 0x8006,
  AT_src_info = 0x8016,
  AT_mac_info = 0x8026,
  AT_body_begin = 0x8041,
  AT_body_end = 0x8051,
};

enum dwarf_location_op : unsigned {
  OP_REG = 0x01,
  OP_BASEREG = 0x02,
  OP_ADDR = 0x03,
  OP_CONST = 0x04,
  OP_DEREF4 = 0x06,
  OP_ADD = 0x07,
};

enum dwarf_fund_type : unsigned {
  FT_char = 0x0001,
  FT_signed_char = 0x0002,
  FT_unsigned_char = 0x0003,
  FT_short = 0x0004,
  FT_unsigned_short = 0x0006,
  FT_integer = 0x0007,
  FT_unsigned_integer = 0x0009,
  FT_long = 0x000a,
  FT_unsigned_long = 0x000c,
  FT_pointer = 0x000d,
  FT_float = 0x000e,
  FT_dbl_prec_float = 0x000f,
  FT_ext_prec_float = 0x0010,
  FT_complex = 0x0011,
  FT_void = 0x0014,
  FT_boolean = 0x0015,
  FT_long_long = 0x8008,
  FT_unsigned_long_long = 0x8208,
};

enum dwarf_type_modifier : unsigned {
  MOD_pointer_to = 0x01,
  MOD_reference_to = 0x02,
  MOD_const = 0x03,
  MOD_volatile = 0x04,
};

enum dwarf_format_byte : unsigned {
  FMT_FT_C_C = 0,
  FMT_FT_C_X = 1,
  FMT_ET = 8,
};

// The names printed in the -fverbose-asm comments.
const char *dwarf_tag_name(unsigned tag);
const char *dwarf_attr_name(unsigned attr);
const char *dwarf_stack_op_name(unsigned op);
const char *dwarf_typemod_name(unsigned mod);
const char *dwarf_fmt_byte_name(unsigned fmt);
const char *dwarf_fund_type_name(unsigned ft);

// ---- Shared state --------------------------------------------------------

extern unsigned current_dienum;
extern tree dwarf_last_decl;
extern unsigned current_funcdef_number;
extern unsigned next_block_number;
extern unsigned next_pubname_number;
extern tree fake_containing_scope;
extern int finalizing;

// ---- Text ----------------------------------------------------------------

// "\n\t.section\t<name>\n" and "\t.previous\n".
void dwarf_push_section(const char *name);
void dwarf_pop_section();
// A label definition "<label>:\n" and a formatted label.
void dwarf_define_label(const char *label);
void dwarf_define_labelf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// "\t.byte\t0x%x", "\t.2byte\t0x%x", "\t.4byte\t0x%x" with an optional
// verbose comment.
void dwarf_byte(unsigned value, const char *comment = nullptr);
void dwarf_2byte(unsigned value, const char *comment = nullptr);
void dwarf_4byte(uint32_t value, const char *comment = nullptr);
// "\t.4byte\t<label>", "\t.4byte\t<end>-<begin>", "\t.2byte\t<end>-<begin>".
void dwarf_4byte_label(const char *label);
void dwarf_4byte_delta(const char *end, const char *begin);
void dwarf_2byte_delta(const char *end, const char *begin);
// A NUL-terminated string, its NUL included, in the string form.
void output_string(const char *text);
// size bytes (the last normally a NUL) in the string form.
void output_string_bytes(const char *bytes, int size);

// ---- Entries -------------------------------------------------------------

using die_writer = void (*)(void *arg);
void output_die(die_writer writer, void *arg);
void end_sibling_chain();
void dienum_push();
void dienum_pop();
void sibling_attribute();
// Writes the entry's tag line.
void output_tag(unsigned tag);
void output_attribute_code(unsigned attr);
void output_padded_null_die(void *arg);
// Resets the entry numbering and the sibling stack (the compile unit's
// number reserved).
void init_sibling_stack();

// ---- Attributes ----------------------------------------------------------

// A block attribute's value: the length difference (2 or 4 bytes) and the
// begin label "<prefix><current_dienum>"; the caller writes the contents,
// then end_block writes the end label.
struct block_labels {
  char begin[32];
  char end[40];
};
block_labels begin_block(const char *prefix, bool four_byte_length);
void end_block(const block_labels &b);
// The location description of a register or memory place.
void output_loc_descriptor(rtx rtl);

void location_attribute(rtx rtl);
void data_member_location_attribute(tree decl);
void const_value_attribute(rtx rtl);
void location_or_const_value_attribute(tree decl);
void name_attribute(const char *name);
void name_and_src_coords_attributes(tree decl);
void fund_type_attribute(unsigned code);
void byte_size_attribute(tree node);
void bit_offset_attribute(tree decl);
void bit_size_attribute(tree decl);
void stmt_list_attribute(const char *label);
void low_pc_attribute(const char *label);
void high_pc_attribute(const char *label);
void body_begin_attribute(const char *label);
void body_end_attribute(const char *label);
void language_attribute(unsigned code);
void member_attribute(tree context);
void comp_dir_attribute(const char *dir);
void sf_names_attribute(const char *label);
void src_info_attribute(const char *label);
void mac_info_attribute(const char *label);
void prototyped_attribute(tree func_type);
void producer_attribute(const char *producer);
void inline_attribute(tree decl);
void containing_type_attribute(tree type);
void abstract_origin_attribute(tree origin);
void pure_or_virtual_attribute(tree decl);
void equate_type_number_to_die_number(tree type);
void equate_decl_number_to_die_number(tree decl);

// LEB128 numbers, one "\t.byte" line per 7-bit group (no writer uses them).
void output_unsigned_leb128(uint32_t value);
void output_signed_leb128(int32_t value);

// ---- Tree helpers --------------------------------------------------------

tree decl_ultimate_origin(tree decl);
tree block_ultimate_origin(tree block);
int is_body_block(tree block);
int is_pseudo_reg(rtx rtl);
tree field_type(tree decl);
unsigned simple_type_align_in_bits(tree type);
unsigned simple_type_size_in_bits(tree type);
unsigned field_byte_offset(tree decl);
tree type_main_variant(tree type);
int is_tagged_type(tree type);
const char *type_tag(tree type);
// The name of a declaration or null.
const char *decl_name_text(tree decl);

// ---- Types ---------------------------------------------------------------

void type_attribute(tree type, int decl_const, int decl_volatile);
void output_type(tree type, tree containing_scope);
void output_pending_types_for_scope(tree containing_scope);
void output_tagged_type_instantiation(tree type);
void init_pending_types();

// ---- Declarations --------------------------------------------------------

void output_decl(tree decl, tree containing_scope);
// Entry writers shared with the type writer: a formal parameter (a
// declaration, or a type of a function type's argument list) and the
// unspecified parameters of a definition ending in "..." (the function
// declaration) or of an argument-type list (null).
void output_formal_parameter_die(void *decl_or_type);
void output_unspecified_parameters_die(void *function_or_null);

// ---- Source files --------------------------------------------------------

unsigned lookup_filename(const char *file_name);
void init_filename_table(const char *main_input_filename);
// The resume entry of the including file, for dwarfout_finish.
void output_resume_macro_entry(int line);

// 1 for the types without an entry of their own (error mark, void, integer,
// real, complex, boolean and char types).
int type_is_fundamental(tree type);
// Whether a type has its size (an error mark has none).
bool type_complete_p(tree type);
