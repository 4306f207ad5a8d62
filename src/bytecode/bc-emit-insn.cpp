// Bytecode instructions: the arity table, the evaluation-stack depth, opcodes
// with their literals, bytecode labels and the references patched when the
// function ends.

#include <cstdlib>
#include <cstring>

#include "bytecode/bc-emit.h"
#include "bytecode/bc-typecd.h"
#include "base/state-reset.h"
#include "base/services.h"

// Appends opcodes, literals and label references to the current function's bytecode while tracking
// how deep the evaluation stack gets. The arity table drives both jobs: it gives the stack effect
// of an opcode and the type, hence the width, of each literal. A reference to a label is written
// as four zero bytes and remembered, so code can jump to a label not yet placed. Once the
// function's code is complete, bc_patch_label_references fills in the offsets and frees the
// records.
const bc_arity arityvec[bc_opcode_count] = {
#define DEF_BC_OPCODE(NAME, IN, OUT, NLIT, T0, T1, T2)                                             \
  {IN, OUT, NLIT, {bc_code_##T0, bc_code_##T1, bc_code_##T2, bc_code_none, bc_code_none}},
#include "bytecode/bc-opcode.def"
#undef DEF_BC_OPCODE
};

int32_t stack_depth;
int32_t max_stack_depth;

namespace {

bc_label *labels;
bc_label_ref *labelrefs;
int32_t uid_counter;

void append_code(const void *bytes, int length) {
  seg_data(bc_function.bytecode, bytes, length);
}

// The lists are dropped here, not freed, so bc_patch_label_references has to empty them before the
// next function starts.
void reset_bytecode_function() {
  stack_depth = 0;
  max_stack_depth = 0;
  labels = nullptr;
  labelrefs = nullptr;
}

// Uids restart per translation unit rather than per function, so labels of different functions in
// one unit never share a uid.
void reset_bytecode_uids() {
  uid_counter = 0;
}

state_reset_registration reset_function(state_scope::function, reset_bytecode_function,
                                        "bc-emit-insn");
state_reset_registration reset_uids(state_scope::translation_unit, reset_bytecode_uids,
                                    "bc-emit-insn uids");

} // namespace

// ---- Literals -------------------------------------------------------------------

bc_literal::bc_literal(int64_t v) : bytes{}, size(8) {
  auto u = static_cast<uint64_t>(v);
  for (int i = 0; i < 8; i++)
    bytes[i] = static_cast<unsigned char>(u >> (8 * i));
  // The sign is extended through all 12 bytes, so a literal type wider than 8 bytes still reads
  // the same value.
  unsigned char fill = v < 0 ? 0xff : 0;
  for (int i = 8; i < 12; i++)
    bytes[i] = fill;
}

bc_literal::bc_literal(int32_t v) : bc_literal(static_cast<int64_t>(v)) {}

// Widening through int64_t keeps the value non-negative: 0xffffffff is followed by zero bytes, not
// 0xff.
bc_literal::bc_literal(uint32_t v) : bc_literal(static_cast<int64_t>(v)) {}

bc_literal::bc_literal(double v) : bytes{}, size(8) {
  uint64_t u;
  std::memcpy(&u, &v, sizeof u);
  for (int i = 0; i < 8; i++)
    bytes[i] = static_cast<unsigned char>(u >> (8 * i));
}

bc_literal bc_literal::extended(const unsigned char image[12]) {
  bc_literal l;
  std::memcpy(l.bytes, image, 12);
  l.size = 12;
  return l;
}

// ---- Opcodes ------------------------------------------------------------------------

void bc_emit_bytecode(int opcode) {
  if (opcode < 0 || opcode >= bc_opcode_count)
    internal_error("bc_emit_bytecode: opcode out of range");
  unsigned char byte = static_cast<unsigned char>(opcode);
  append_code(&byte, 1);
  // Inputs are popped before outputs are pushed. At depth 3, an opcode with 2 inputs and 1 output
  // leaves 2 and does not raise the maximum.
  stack_depth -= arityvec[opcode].ninputs;
  if (stack_depth < 0)
    return;
  stack_depth += arityvec[opcode].noutputs;
  if (stack_depth > max_stack_depth)
    max_stack_depth = stack_depth;
}

void bc_emit_instruction(int opcode, std::initializer_list<bc_literal> literals) {
  bc_emit_bytecode(opcode);
  const bc_arity &a = arityvec[opcode];
  if (literals.size() != a.nliterals)
    internal_error("bc_emit_instruction: wrong number of literals");
  int i = 0;
  for (const bc_literal &lit : literals) {
    int size = bc_typecode_literal_size(a.literal_type[i++]);
    if (size <= 0)
      internal_error("bc_emit_instruction: unexpected size <= 0");
    // The opcode's literal type sets the width, not lit.size. Little-endian storage makes the
    // leading bytes the truncated value: 300 as a 2-byte literal is 2c 01.
    append_code(lit.bytes, size);
  }
}

void bc_emit_bytecode_const(const void *bytes, int length) {
  if (bc_function.bytecode)
    append_code(bytes, length);
}

void bc_align_bytecode(int log) {
  seg_align(bc_function.bytecode, log);
}

int bc_new_uid() {
  return ++uid_counter;
}

// ---- Labels -----------------------------------------------------------------------------

bc_label *bc_get_bytecode_label() {
  bc_label *l = bc_new_label_record();
  l->next = labels;
  labels = l;
  return l;
}

// Returns 0 for a null or already placed label, leaving the first position in force, and 1 when
// the label is placed here.
int bc_emit_bytecode_labeldef(bc_label *label) {
  if (!label || label->defined)
    return 0;
  label->offset = bc_function.bytecode->size;
  label->defined = 1;
  label->uid = bc_new_uid();
  return 1;
}

void bc_emit_bytecode_labelref(bc_label *label) {
  auto *ref = static_cast<bc_label_ref *>(xmalloc(sizeof(bc_label_ref)));
  ref->label = label;
  // The offset must be taken before the zeros are appended, because it marks where the patch goes.
  ref->offset = bc_function.bytecode->size;
  ref->next = labelrefs;
  labelrefs = ref;
  static const unsigned char zeros[4] = {};
  append_code(zeros, 4);
}

void bc_emit_code_labelref(const char *name, int32_t offset) {
  unsigned char index[4];
  // The code holds an index into the pointer constants, not the address itself. It is computed
  // before seg_refsym adds the entry: with 12 bytes already there, the index is 3.
  bc_store_word_le(index, static_cast<uint32_t>(bc_function.ptrconsts->size / 4));
  append_code(index, 4);
  seg_refsym(bc_function.ptrconsts, name, offset);
}

void bc_patch_label_references() {
  // References are resolved before any label is freed, since each one reads its label. The stored
  // value is the label's offset in the bytecode, not a distance: a reference at 12 to a label at
  // 40 stores 40.
  while (labelrefs) {
    bc_label_ref *ref = labelrefs;
    labelrefs = ref->next;
    if (ref->label->defined)
      bc_store_word_le(bc_function.bytecode->data + ref->offset,
                       static_cast<uint32_t>(ref->label->offset));
    std::free(ref);
  }
  while (labels) {
    bc_label *l = labels;
    labels = l->next;
    bc_free_label_record(l);
  }
}
