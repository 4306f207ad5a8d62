// Small helpers shared by the varasm files, and the label counter both
// constant pools number from.

#include <cstdio>
#include <cstring>

#include "driver/flags.h"
#include "driver/state-reset.h"
#include "driver/toplev.h"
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

// Whether some scalar inside a value of the type lies less aligned than its
// own type: a member of a packed structure, at any depth.
bool has_misaligned_member(tree type) {
  if (type->code == array_type)
    return type->type && has_misaligned_member(type->type);
  if (type->code != record_type && type->code != union_type && type->code != qual_union_type)
    return false;
  for (tree field = as_type(type)->fields; field; field = field->chain) {
    declaration_node *f = as_decl(field);
    if (field->code != field_decl || f->built_in || field->type == error_mark_node)
      continue;
    int type_align = as_type(field->type)->align;
    if (f->align < type_align ||
        (f->bitpos && f->bitpos->code == integer_cst && tree_int_cst_low(f->bitpos) % type_align))
      return true;
    if (has_misaligned_member(field->type))
      return true;
  }
  return false;
}

} // namespace

void write_unaligned_data_mark(tree type) {
  // The assembler aligns .half and .word data to their size unless told
  // otherwise up to the next label; the initializer writes every padding
  // byte itself, so nothing may be added inside the object.
  if (!output_bytecode && type && type != error_mark_node && has_misaligned_member(type))
    std::fputs("\t.align\t0\n", asm_out_file);
}

void write_align_bits(int align_bits) {
  if (align_bits > 8)
    std::fprintf(asm_out_file, "\t.align\t%d\n", floor_log2(align_bits / 8));
}
