// What the varasm files share among themselves and nothing else reads.
#pragma once

#include <cstdint>

#include "coretypes.h"
#include "rtl/machmode.h"

// Sets or clears the target's small-data mark on the symbol_ref of a
// freshly made mem for a declaration or constant.
void mark_symbol_for_target(rtx mem, tree node);
// A copy of the text on the saveable obstack.
const char *save_string_on_saveable(const char *text);
// A copy of the text on the permanent obstack.
const char *save_string_permanent(const char *text);
// "\t.align\t<log2(align_bits / 8)>" for an alignment above one byte.
void write_align_bits(int align_bits);
// "\t.align\t0" after the label of an object of the type when some scalar
// member lies off the alignment the assembler gives its data directive (a
// member of a packed structure): it stops the assembler from aligning the
// data directives inside the object.
void write_unaligned_data_mark(tree type);
// The aggregate tree codes that set mem_in_aggregate.
bool aggregate_type_code_p(int code);

// The comparison key of a constant.  A symbol, label or pc base is held as
// its full address; the hash only uses it to pick a bucket.
struct rtx_const_key {
  int kind; // 0 for a const_double, 1 for everything else
  machine_mode mode;
  uintptr_t base; // the high (or first) word of a const_double
  uint32_t offset;
};

inline bool keys_equal(const rtx_const_key &a, const rtx_const_key &b) {
  return a.kind == b.kind && a.mode == b.mode && a.base == b.base && a.offset == b.offset;
}
// The key of x in mode; false when x is no constant the pool knows.
bool decode_rtx_constant(machine_mode mode, rtx x, rtx_const_key *key);
