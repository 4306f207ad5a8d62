// Small helpers shared by the varasm files, and the label counter both
// constant pools number from.

#include <cstdio>
#include <cstring>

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

void write_align_bits(int align_bits) {
  if (align_bits > 8)
    std::fprintf(asm_out_file, "\t.align\t%d\n", floor_log2(align_bits / 8));
}
