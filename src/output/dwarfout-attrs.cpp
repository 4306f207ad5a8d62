// The attributes of DWARF entries: locations and constant values, member
// offsets and bit-field positions, names, code labels and the small flags,
// and the tree helpers the entry writers share.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/flags.h"
#include "base/services.h"
#include "output/dwarfout-internal.h"
#include "output/final-output.h"
#include "regalloc/reload.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "target/target-facts.h"
#include "tree/tree.h"

namespace {

// "<prefix><current_dienum>" into buf.
void block_label(char *buf, size_t size, const char *prefix) {
  std::snprintf(buf, size, "%s%u", prefix, current_dienum);
}

void output_stack_op(unsigned op) {
  dwarf_byte(op, dwarf_stack_op_name(op));
}

// A register operand of a location operation: its debugger number.
void output_reg_number(rtx rtl) {
  int regno = reg_number(rtl);
  if (regno >= first_pseudo_register) {
    // The declaration's position leads the message; its name would take the
    // place of the message's first directive, so the number is put in first.
    char message[64];
    std::snprintf(message, sizeof message, "internal regno botch: regno = %d\n", regno);
    warning_with_decl(dwarf_last_decl, message);
    // A pseudo register's number must not reach the two lookups below, so register 0 takes its
    // place and output goes on after the warning.
    regno = 0;
  }
  dwarf_4byte(static_cast<uint32_t>(target_dbx_regno[regno]), reg_names[regno]);
}

// Writes the operations that leave an address on the debugger's evaluation stack, operands first.
// For (plus (reg 14) (const_int -8)) that is OP_BASEREG with the debugger's number for register
// 14, OP_CONST with -8, then OP_ADD. Codes outside the switch stop the compiler.
void output_mem_loc_descriptor(rtx rtl) {
  switch (get_code(rtl)) {
  case SUBREG:
    output_mem_loc_descriptor(xexp(rtl, 0));
    return;
  case REG:
    output_stack_op(OP_BASEREG);
    output_reg_number(rtl);
    return;
  // A MEM met here is part of an address, so the address itself sits in memory: its own address is
  // computed first, then OP_DEREF4 loads the value found there.
  case MEM:
    output_mem_loc_descriptor(xexp(rtl, 0));
    output_stack_op(OP_DEREF4);
    return;
  case CONST:
  case SYMBOL_REF:
    output_stack_op(OP_ADDR);
    std::fputs("\t.4byte\t", asm_out_file);
    output_addr_const(asm_out_file, rtl);
    std::fputc('\n', asm_out_file);
    return;
  case PLUS:
    output_mem_loc_descriptor(xexp(rtl, 0));
    output_mem_loc_descriptor(xexp(rtl, 1));
    output_stack_op(OP_ADD);
    return;
  case CONST_INT:
    output_stack_op(OP_CONST);
    // Negative offsets go out in 32-bit two's complement, so -8 becomes 0xfffffff8 and the OP_ADD
    // that follows wraps round to a subtraction.
    dwarf_4byte(static_cast<uint32_t>(intval(rtl)));
    return;
  default:
    internal_error("output_mem_loc_descriptor: unhandled rtx code");
  }
}

} // namespace

// Describes where an object is, whereas output_mem_loc_descriptor computes an address. A register
// here means the object lives in it (OP_REG), not that the register holds a base address
// (OP_BASEREG).
void output_loc_descriptor(rtx rtl) {
  switch (get_code(rtl)) {
  case SUBREG:
    output_loc_descriptor(xexp(rtl, 0));
    return;
  case REG:
    output_stack_op(OP_REG);
    output_reg_number(rtl);
    return;
  // The outer MEM is peeled off without an OP_DEREF4, because the location of an object in memory
  // is its address and not its contents.
  case MEM:
    output_mem_loc_descriptor(xexp(rtl, 0));
    return;
  default:
    internal_error("output_loc_descriptor: unhandled rtx code");
  }
}

// Opens a length-prefixed block. The length is written as the distance between two labels, so the
// contents need not be measured first. With prefix ".L_l" and entry 12 the labels are .L_l12 and
// .L_l12_e. The names depend on nothing but the prefix and the entry, so an entry can hold one
// block per prefix.
block_labels begin_block(const char *prefix, bool four_byte_length) {
  block_labels b;
  block_label(b.begin, sizeof b.begin, prefix);
  std::snprintf(b.end, sizeof b.end, "%s_e", b.begin);
  if (four_byte_length)
    dwarf_4byte_delta(b.end, b.begin);
  else
    dwarf_2byte_delta(b.end, b.begin);
  // The begin label comes after the length field, so the length does not count itself.
  dwarf_define_label(b.begin);
  return b;
}

// Pairs with begin_block: every path that opens a block has to reach this call, or the length
// refers to a label that is not defined.
void end_block(const block_labels &b) {
  dwarf_define_label(b.end);
}

// ---- Tree helpers ------------------------------------------------------------

tree decl_ultimate_origin(tree decl) {
  tree immediate = as_decl(decl)->abstract_origin;
  if (!immediate)
    return nullptr;
  tree ret = immediate;
  for (;;) {
    // Tested before as_decl is applied again, since an origin need not be a declaration.
    if (tree_code_class(ret->code) != 'd')
      return ret;
    tree next = as_decl(ret)->abstract_origin;
    if (!next || next == ret)
      return ret;
    ret = next;
  }
}

// Like decl_ultimate_origin, but the walk stays among blocks: it stops at the last block even when
// that block's own origin is a function. A function_decl is returned only when it is the immediate
// origin, which is how an inlined function body can be told from a copied inner block.
tree block_ultimate_origin(tree stmt) {
  tree immediate = as_block(stmt)->abstract_origin;
  if (!immediate)
    return nullptr;
  tree ret = immediate;
  while (ret->code == block) {
    tree next = as_block(ret)->abstract_origin;
    if (!next || next == ret || next->code != block)
      break;
    ret = next;
  }
  return ret;
}

// The body block sits two levels below the function: its parent is the function's outermost block,
// and the parent's supercontext is the function_decl. The outermost block itself yields 0.
int is_body_block(tree stmt) {
  if (stmt->code != block)
    return 0;
  tree parent = as_block(stmt)->supercontext;
  if (!parent || parent->code != block)
    return 0;
  tree grandparent = as_block(parent)->supercontext;
  return grandparent && grandparent->code == function_decl;
}

// Numbers from first_pseudo_register up are not hard registers. The SUBREG arm checks for an inner
// REG before reading a register number, so a SUBREG of memory yields 0.
int is_pseudo_reg(rtx rtl) {
  return (get_code(rtl) == REG && reg_number(rtl) >= first_pseudo_register) ||
         (get_code(rtl) == SUBREG && get_code(xexp(rtl, 0)) == REG &&
          reg_number(xexp(rtl, 0)) >= first_pseudo_register);
}

tree type_main_variant(tree type) {
  type = as_type(type)->main_variant;
  // One step is enough for other types, but an array's main variant may have a further main
  // variant of its own, so the links are followed until a type points to itself.
  if (type->code == array_type)
    while (type != as_type(type)->main_variant)
      type = as_type(type)->main_variant;
  return type;
}

int is_tagged_type(tree type) {
  switch (type->code) {
  case enumeral_type:
  case record_type:
  case union_type:
  case qual_union_type:
    return 1;
  default:
    return 0;
  }
}

// The name field holds either an identifier or a type_decl that carries one. An empty tag is
// turned into null, so callers need to test for null only.
const char *type_tag(tree type) {
  tree name = as_type(type)->name;
  if (!name)
    return nullptr;
  if (name->code == type_decl)
    name = as_decl(name)->name;
  if (!name || name->code != identifier_node)
    return nullptr;
  const char *text = identifier_pointer(name);
  return *text ? text : nullptr;
}

const char *decl_name_text(tree decl) {
  tree name = as_decl(decl)->name;
  return name && name->code == identifier_node ? identifier_pointer(name) : nullptr;
}

namespace {

// Rounds up to a multiple of boundary, for a non-negative value and a positive boundary: 42 with
// 32 gives 73 / 32 = 2, so 64, while 64 stays 64.
int64_t ceiling(int64_t value, int64_t boundary) {
  return ((value + boundary - 1) / boundary) * boundary;
}

bool int_cst_p(tree t) {
  return t && t->code == integer_cst;
}

} // namespace

// For a bit-field this prefers bit_field_type over decl->type, so sizes, alignments and offsets
// computed from the result all refer to the same containing unit.
tree field_type(tree decl) {
  if (decl->code == error_mark)
    return integer_type_node;
  tree type = as_decl(decl)->bit_field_type;
  return type ? type : decl->type;
}

unsigned simple_type_align_in_bits(tree type) {
  return type->code == error_mark ? static_cast<unsigned>(bits_per_word())
                                  : static_cast<unsigned>(as_type(type)->align);
}

unsigned simple_type_size_in_bits(tree type) {
  if (type->code == error_mark)
    return static_cast<unsigned>(bits_per_word());
  tree size = as_type(type)->size;
  // A size that is not a constant cannot be given as one number, so the alignment stands in for
  // it.
  if (int_cst_p(size))
    return tree_int_cst_low(size);
  return static_cast<unsigned>(as_type(type)->align);
}

// Gives the byte offset of the declared-type unit that holds the field, which for a bit-field need
// not be the byte where its bits begin. A position or size that is not constant gives 0.
unsigned field_byte_offset(tree decl) {
  if (decl->code == error_mark)
    return 0;
  if (decl->code != field_decl)
    internal_error("field_byte_offset: decl is not a field_decl");
  tree bitpos = as_decl(decl)->bitpos;
  tree size = as_decl(decl)->size;
  if (!int_cst_p(bitpos) || !int_cst_p(size))
    return 0;
  tree type = field_type(decl);
  int64_t align = simple_type_align_in_bits(type);
  int64_t type_size = simple_type_size_in_bits(type);
  if (align <= 0)
    return 0;
  int64_t last = static_cast<int64_t>(tree_int_cst_low(bitpos)) + tree_int_cst_low(size);
  // Works back from the field's last bit. A 5-bit field at bit 37 of a 32-bit, 32-aligned type
  // ends at 42, which rounds up to 64; (64 - 32) / 32 is 1 unit, or byte 4 with 8-bit chars.
  int64_t units = (ceiling(last, align) - type_size) / align;
  return static_cast<unsigned>(units * (align / char_type_size));
}

// ---- Locations and constants -------------------------------------------------

void location_attribute(rtx rtl) {
  output_attribute_code(AT_location);
  block_labels b = begin_block(".L_l", false);
  // An object still in a pseudo register, or addressed directly through one, has no place at run
  // time. The attribute is written all the same, with an empty block.
  bool no_home = is_pseudo_reg(rtl) || (get_code(rtl) == MEM && is_pseudo_reg(xexp(rtl, 0)));
  if (!no_home)
    output_loc_descriptor(eliminate_regs(rtl, VOIDmode, nullptr));
  end_block(b);
}

void data_member_location_attribute(tree decl) {
  output_attribute_code(AT_location);
  block_labels b = begin_block(".L_l", false);
  // No base is pushed here: the expression counts on the address of the containing object being on
  // the stack already, and adds the member's offset to it.
  output_stack_op(OP_CONST);
  dwarf_4byte(field_byte_offset(decl));
  output_stack_op(OP_ADD);
  end_block(b);
}

// Uses the same label prefix as location_attribute, so an entry may carry a location or a constant
// value but not both. The block form has a four-byte length, hence the true argument to
// begin_block.
void const_value_attribute(rtx rtl) {
  output_attribute_code(AT_const_value_block4);
  block_labels b = begin_block(".L_l", true);
  switch (get_code(rtl)) {
  case CONST_INT:
    dwarf_4byte(static_cast<uint32_t>(intval(rtl)));
    break;
  case CONST_DOUBLE: {
    uint32_t low = static_cast<uint32_t>(const_double_low(rtl));
    uint32_t high = static_cast<uint32_t>(const_double_high(rtl));
    // The two words go out in the order the target keeps them in memory, with the high word first
    // when words are big-endian.
    dwarf_4byte(words_big_endian() ? high : low);
    dwarf_4byte(words_big_endian() ? low : high);
    break;
  }
  case CONST_STRING:
    output_string(xstr(rtl, 0));
    break;
  case CONST:
  case LABEL_REF:
  case SYMBOL_REF:
    std::fputs("\t.4byte\t", asm_out_file);
    output_addr_const(asm_out_file, rtl);
    std::fputc('\n', asm_out_file);
    break;
  case PLUS:
    // Not a compile-time constant: the block stays empty.
    break;
  default:
    internal_error("const_value_attribute: unhandled rtx code");
  }
  end_block(b);
}

void location_or_const_value_attribute(tree decl) {
  if (decl->code == error_mark)
    return;
  if (decl->code != var_decl && decl->code != parm_decl)
    internal_error("location_or_const_value_attribute: not a variable or parameter");
  declaration_node *d = as_decl(decl);
  rtx rtl = d->rtl;
  // A parameter without a usable home may still be described by the place where it arrived. For a
  // parm_decl, initial is read as the type it was passed as.
  if (decl->code == parm_decl && (!rtl || is_pseudo_reg(rtl))) {
    tree declared_type = decl->type;
    tree passed_type = d->initial;
    if (passed_type && tree_code_class(passed_type->code) == 't' &&
        declared_type->code != error_mark) {
      // With equal types the incoming place holds the declared value as it is. A narrower integer
      // also works when bytes are little-endian: a char passed as a 32-bit int has its low byte at
      // the same address. On a big-endian target that byte lies at the other end, so rtl is left
      // alone.
      if (type_main_variant(declared_type) == type_main_variant(passed_type))
        rtl = d->incoming_rtl;
      else if (!bytes_big_endian() && declared_type->code == integer_type &&
               simple_type_size_in_bits(declared_type) <= simple_type_size_in_bits(passed_type))
        rtl = d->incoming_rtl;
    }
  }
  if (!rtl)
    return;
  switch (get_code(rtl)) {
  case CONST_INT:
  case CONST_DOUBLE:
  case CONST_STRING:
  case CONST:
  case LABEL_REF:
  case SYMBOL_REF:
  case PLUS:
    const_value_attribute(rtl);
    return;
  case REG:
  case SUBREG:
  case MEM:
    location_attribute(rtl);
    return;
  case CONCAT:
    // A complex value kept as two separate parts: a location description
    // names one place for the whole object, so none is given.
    return;
  default:
    internal_error("location_or_const_value_attribute: unhandled rtx code");
  }
}

// ---- Sizes and bit-fields ----------------------------------------------------

void byte_size_attribute(tree node) {
  output_attribute_code(AT_byte_size);
  unsigned size;
  switch (node->code) {
  case error_mark:
    size = 0;
    break;
  case enumeral_type:
  case record_type:
  case union_type:
  case qual_union_type:
    size = static_cast<unsigned>(int_size_in_bytes(node));
    break;
  case field_decl:
    // The size of the declared type, not the width of the field; bit_size_attribute gives the
    // width.
    size = simple_type_size_in_bits(field_type(node)) / char_type_size;
    break;
  default:
    internal_error("byte_size_attribute: unhandled tree code");
  }
  dwarf_4byte(size);
}

// Counts from the most significant bit of the containing unit to that of the field. For the 5-bit
// field at bit 37 in the unit at byte 4, little-endian gives 32 + 32 - 42 = 22 and big-endian
// gives 37 - 32 = 5. A position that is not constant yields no attribute.
void bit_offset_attribute(tree decl) {
  tree bitpos_tree = as_decl(decl)->bitpos;
  if (!int_cst_p(bitpos_tree))
    return;
  int64_t byte_bits = static_cast<int64_t>(field_byte_offset(decl)) * char_type_size;
  int64_t bitpos = tree_int_cst_low(bitpos_tree);
  int64_t offset;
  if (bytes_big_endian())
    offset = bitpos - byte_bits;
  else
    offset = byte_bits + simple_type_size_in_bits(field_type(decl)) -
             (bitpos + static_cast<int64_t>(tree_int_cst_low(as_decl(decl)->size)));
  output_attribute_code(AT_bit_offset);
  dwarf_2byte(static_cast<unsigned>(offset) & 0xffffu);
}

// Reads the size without a check, so the field must have a constant size.
void bit_size_attribute(tree decl) {
  output_attribute_code(AT_bit_size);
  dwarf_4byte(tree_int_cst_low(as_decl(decl)->size));
}

// ---- Simple attributes -------------------------------------------------------

namespace {

void label_attribute(unsigned attr, const char *label) {
  output_attribute_code(attr);
  dwarf_4byte_label(label);
}

void string_attribute(unsigned attr, const char *text) {
  output_attribute_code(attr);
  output_string(text);
}

void type_label_reference(unsigned attr, tree type) {
  output_attribute_code(attr);
  char label[32];
  // The main variant's number is used, so const and volatile variants share one entry.
  // equate_type_number_to_die_number defines the same label, and the reference may be written
  // before the definition.
  std::snprintf(label, sizeof label, ".L_T%d", as_type(type_main_variant(type))->uid);
  dwarf_4byte_label(label);
}

} // namespace

void name_attribute(const char *name) {
  if (name && *name)
    string_attribute(AT_name, name);
}

void name_and_src_coords_attributes(tree decl) {
  name_attribute(decl_name_text(decl));
}

void fund_type_attribute(unsigned code) {
  output_attribute_code(AT_fund_type);
  dwarf_2byte(code, dwarf_fund_type_name(code));
}

void stmt_list_attribute(const char *label) {
  label_attribute(AT_stmt_list, label);
}
void low_pc_attribute(const char *label) {
  label_attribute(AT_low_pc, label);
}
void high_pc_attribute(const char *label) {
  label_attribute(AT_high_pc, label);
}
void body_begin_attribute(const char *label) {
  label_attribute(AT_body_begin, label);
}
void body_end_attribute(const char *label) {
  label_attribute(AT_body_end, label);
}
void sf_names_attribute(const char *label) {
  label_attribute(AT_sf_names, label);
}
void src_info_attribute(const char *label) {
  label_attribute(AT_src_info, label);
}
void mac_info_attribute(const char *label) {
  label_attribute(AT_mac_info, label);
}

void language_attribute(unsigned code) {
  output_attribute_code(AT_language);
  dwarf_4byte(code);
}

// Writes nothing unless the context is a struct, union or enum type, so declarations at file scope
// or inside functions can be passed too.
void member_attribute(tree context) {
  if (context && tree_code_class(context->code) == 't' && is_tagged_type(context))
    type_label_reference(AT_member, context);
}

void comp_dir_attribute(const char *dir) {
  string_attribute(AT_comp_dir, dir);
}

void producer_attribute(const char *producer) {
  string_attribute(AT_producer, producer);
}

void prototyped_attribute(tree func_type) {
  if (std::strcmp(language_string, "TESK C") == 0 && as_type(func_type)->arg_types)
    string_attribute(AT_prototyped, "");
}

void inline_attribute(tree decl) {
  if (as_decl(decl)->inline_flag)
    string_attribute(AT_inline, "");
}

void pure_or_virtual_attribute(tree decl) {
  if (as_decl(decl)->virtual_flag)
    string_attribute(AT_virtual, "");
}

void containing_type_attribute(tree type) {
  type_label_reference(AT_containing_type, type);
}

// Refers to the origin's entry by label, declarations under .L_E and types under .L_T. A block has
// no such label, so passing one stops the compiler.
void abstract_origin_attribute(tree origin) {
  char label[32];
  switch (tree_code_class(origin->code)) {
  case 'd':
    std::snprintf(label, sizeof label, ".L_E%d", as_decl(origin)->uid);
    break;
  case 't':
    std::snprintf(label, sizeof label, ".L_T%d", as_type(origin)->uid);
    break;
  default:
    internal_error("abstract_origin_attribute: unhandled tree code class");
  }
  output_attribute_code(AT_abstract_origin);
  dwarf_4byte_label(label);
}

// Makes .L_T<uid> another name for the current entry's .L_D label, so it has to be called while
// the type's own entry is the current one.
void equate_type_number_to_die_number(tree type) {
  std::fprintf(asm_out_file, "\t.set\t.L_T%d,.L_D%u\n", as_type(type_main_variant(type))->uid,
               current_dienum);
}

void equate_decl_number_to_die_number(tree decl) {
  std::fprintf(asm_out_file, "\t.set\t.L_E%d,.L_D%u\n", as_decl(decl)->uid, current_dienum);
}

bool type_complete_p(tree type) {
  return type && tree_code_class(type->code) == 't' && as_type(type)->size != nullptr;
}

// ---- LEB128 numbers ----------------------------------------------------------

void output_unsigned_leb128(uint32_t value) {
  uint32_t orig = value;
  // Seven bits a byte, lowest first, with 0x80 set on all but the last: 300 gives 0xac, 0x02. The
  // test comes at the end so that 0 still yields one byte.
  do {
    unsigned byte = value & 0x7f;
    value >>= 7;
    if (value != 0)
      byte |= 0x80;
    std::fprintf(asm_out_file, "\t.byte\t0x%x", byte);
    if (flag_verbose_asm && value == 0)
      std::fprintf(asm_out_file, "\t%s ULEB128 number - value = %u", "\t\t#", orig);
    std::fputc('\n', asm_out_file);
  } while (value != 0);
}

void output_signed_leb128(int32_t value) {
  int32_t orig = value;
  bool more;
  do {
    unsigned byte = static_cast<uint32_t>(value) & 0x7f;
    // An arithmetic shift, written out so that it does not depend on the host.
    value = value < 0 ? ~(~value >> 7) : value >> 7;
    // The number ends once the rest is pure sign and bit 0x40 of this byte shows the same sign. So
    // 64 needs 0xc0, 0x00, since 0x40 alone would read as -64, while -2 fits in 0x7e.
    more = !((value == 0 && !(byte & 0x40)) || (value == -1 && (byte & 0x40)));
    if (more)
      byte |= 0x80;
    std::fprintf(asm_out_file, "\t.byte\t0x%x", byte);
    if (flag_verbose_asm && !more)
      std::fprintf(asm_out_file, "\t%s SLEB128 number - value = %d", "\t\t#", orig);
    std::fputc('\n', asm_out_file);
  } while (more);
}
