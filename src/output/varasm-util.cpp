// Small helpers shared by the varasm files, and the label counter both
// constant pools number from.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "output/varasm-internal.h"
#include "output/varasm.h"
#include "tree/storage.h"
#include "tree/tree.h"

int const_labelno;

namespace {

void reset_const_labelno() {
  const_labelno = 0;
}
state_reset_registration reset_labels(state_scope::translation_unit, reset_const_labelno,
                                      "varasm label counter");

int floor_log2(int n) {
  int log = -1;
  while (n > 0) {
    n >>= 1;
    log++;
  }
  return log;
}

} // namespace

const char *save_string_on_saveable(const char *text) {
  size_t n = std::strlen(text) + 1;
  char *p = savealloc(static_cast<int>(n));
  std::memcpy(p, text, n);
  return p;
}

const char *save_string_permanent(const char *text) {
  size_t n = std::strlen(text) + 1;
  char *p = permalloc(static_cast<int>(n));
  std::memcpy(p, text, n);
  return p;
}

bool aggregate_type_code_p(int code) {
  return code == array_type || code == record_type || code == union_type ||
         code == qual_union_type || code == set_type;
}

namespace {

// Whether some scalar inside a value of the type, placed at offset bits
// from a word-aligned start, lies where the assembler would align its data
// directive (.half and .word to their size, .dword on 64-bit words): a
// member of a packed structure, at any depth.
bool has_misaligned_member(tree type, uint32_t offset) {
  if (type == error_mark_node)
    return false;
  if (type->code == array_type) {
    tree elt = type->type;
    tree size = elt ? as_type(elt)->size : nullptr;
    if (!size || size->code != integer_cst)
      return false;
    // Positions modulo the largest alignment repeat after eight elements.
    uint32_t count = 8;
    tree total = as_type(type)->size;
    if (total && total->code == integer_cst && tree_int_cst_low(size) != 0)
      count = std::min(count, tree_int_cst_low(total) / tree_int_cst_low(size));
    for (uint32_t i = 0; i < count; i++)
      if (has_misaligned_member(elt, offset + i * tree_int_cst_low(size)))
        return true;
    return false;
  }
  if (type->code != record_type && type->code != union_type && type->code != qual_union_type) {
    uint32_t need = static_cast<uint32_t>(std::min(as_type(type)->align, bits_per_word()));
    return need > 8 && offset % need != 0;
  }
  for (tree field = as_type(type)->fields; field; field = field->chain) {
    declaration_node *f = as_decl(field);
    if (field->code != field_decl || f->built_in || !f->bitpos || f->bitpos->code != integer_cst)
      continue;
    if (has_misaligned_member(field->type, offset + tree_int_cst_low(f->bitpos)))
      return true;
  }
  return false;
}

} // namespace

void write_unaligned_data_mark(tree type) {
  // The assembler aligns .half and .word data to their size unless told
  // otherwise up to the next label; the initializer writes every padding
  // byte itself, so nothing may be added inside the object.
  if (!output_bytecode && type && type != error_mark_node && has_misaligned_member(type, 0))
    std::fputs("\t.align\t0\n", asm_out_file);
}

void write_align_bits(int align_bits) {
  if (align_bits > 8)
    std::fprintf(asm_out_file, "\t.align\t%d\n", floor_log2(align_bits / 8));
}
