// The bytecode writer: growable byte segments with symbol definitions and
// relocations, the symbol table, the per-function segments that are joined
// into the text segment when a function ends, and the emission of opcodes
// with their literals, labels and label references into the code of the
// function being written.  The whole back end stands behind -fbytecode,
// which this target refuses at start-up; it is reached only from tests.
#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "coretypes.h"
#include "rtl/rtl.h"

// ---- Symbols -------------------------------------------------------------------

struct bc_symbol {
  char *name; // xmalloc copy
  unsigned defined : 1;
  unsigned global : 1;
  unsigned common : 1;
  int32_t val; // offset in its segment when defined, the size when common
  bc_symbol *next;
};

constexpr int bc_symbol_buckets = 509;

// The bucket of a name: each character (signed) added to the hash rotated
// left by 3 bits.
int bc_symbol_hash(const char *name);
// The symbol of that name, made on first use with all flags clear.
bc_symbol *sym_lookup(const char *name);

// ---- Segments --------------------------------------------------------------------

struct bc_segment_def {
  bc_symbol *sym;
  bc_segment_def *next;
};

struct bc_segment_reloc {
  int32_t offset; // of a 4-byte slot in the segment
  bc_symbol *sym;
  bc_segment_reloc *next;
};

struct bc_segment {
  int32_t capacity; // bytes allocated: 256, doubled as needed
  unsigned char *data;
  int32_t size;             // bytes used
  bc_segment_def *defs;     // newest first
  bc_segment_reloc *relocs; // newest first
};

bc_segment *seg_create();
void seg_free(bc_segment *seg);
void seg_align(bc_segment *seg, int log);
void seg_data(bc_segment *seg, const void *bytes, int length);
void seg_skip(bc_segment *seg, int length);
// 0 when the symbol is defined already, else defines it at the segment's
// current size and gives 1.
int seg_defsym(bc_segment *seg, const char *name);
// A relocation at the current size against the symbol, then the 4-byte addend.
void seg_refsym(bc_segment *seg, const char *name, int32_t addend);
// Appends seg2 to seg1 (aligned to 2 bytes) with its symbols and relocations
// moved by the old size of seg1; frees seg2.
void seg_concat(bc_segment *seg1, bc_segment *seg2);

// The writers.  On this target a segment's bytes and symbols have no text of
// their own: only the line breaks are written.
void bc_seg_write(bc_segment *seg, FILE *file);
void bc_sym_write(FILE *file);
void prsym(FILE *file, const char *name);
void bc_write_file(FILE *file);

// ---- File and function state -------------------------------------------------------

// Constants and finished functions; writable data.
extern bc_segment *bc_text_seg;
extern bc_segment *bc_data_seg;

void bc_initialize();

// The per-function segments: trampoline, code, pointer constants.
struct bc_function_segments {
  bc_segment *trampoline;
  bc_segment *bytecode;
  bc_segment *ptrconsts;
};
extern bc_function_segments bc_function;

int bc_begin_function(const char *name);
// Patches the label references, joins the function's segments onto the text
// segment and gives the name of its pointer-constant table.
const char *bc_end_function();
const char *bc_emit_trampoline(const char *callinfo);
// A relocated slot for name in the pointer constants; its byte offset.
int bc_define_pointer(const char *name);

// The current segment (text or data) and the fixed-segment forms.
void bc_text();
void bc_data();
void bc_align(int log);
void bc_emit(const void *bytes, int length);
void bc_emit_skip(int length);
int bc_emit_labeldef(const char *name);
void bc_emit_labelref(const char *name, int32_t addend);
void bc_align_const(int log);
void bc_emit_const(const void *bytes, int length);
void bc_emit_const_skip(int length);
int bc_emit_const_labeldef(const char *name);
void bc_emit_const_labelref(const char *name, int32_t addend);
void bc_align_data(int log);
void bc_emit_data(const void *bytes, int length);
void bc_emit_data_skip(int length);
int bc_emit_data_labeldef(const char *name);
void bc_emit_data_labelref(const char *name, int32_t addend);

int bc_emit_common(const char *name, int32_t size);
void bc_globalize_label(const char *name);

char *bc_xstrdup(const char *s);

// The 4 bytes of a word, least significant first, whatever the host order.
inline void bc_store_word_le(unsigned char *p, uint32_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
  p[2] = static_cast<unsigned char>(v >> 16);
  p[3] = static_cast<unsigned char>(v >> 24);
}

// ---- Labels and bytecode label rtxes -------------------------------------------------

struct bc_label {
  int32_t offset; // position in the function's code once defined
  unsigned defined : 1;
  int32_t uid;
  bc_label *next; // the function's label list
  int32_t index;  // how a bytecode label rtx finds it
};

// A new undefined label record at offset 0 (not on the function's list);
// its release.
bc_label *bc_new_label_record();
void bc_free_label_record(bc_label *bl);

struct bc_label_ref {
  bc_label *label;
  int32_t offset; // of its 4-byte slot in the code
  bc_label_ref *next;
};

// A code_label rtx standing for a bytecode label: a name and a label record
// (a new one when none is given) whose offset is set to offset.
rtx bc_gen_rtx(const char *label, int32_t offset, bc_label *bc_label);
bool bc_label_rtx_p(rtx x);
const char *bytecode_label_name(rtx x);
bc_label *bytecode_bc_label(rtx x);
int32_t bytecode_label_offset(rtx x);
// The number of the label record behind the rtx, also once the record is
// freed: it tells labels apart without reaching the record.
int32_t bytecode_label_index(rtx x);
void bc_print_rtl(FILE *file, rtx x);

// ---- Opcodes --------------------------------------------------------------------------

enum bc_opcode : int {
#define DEF_BC_OPCODE(NAME, IN, OUT, NLIT, T0, T1, T2) bc_op_##NAME,
#include "bytecode/bc-opcode.def"
#undef DEF_BC_OPCODE
  bc_opcode_count
};

struct bc_arity {
  uint8_t ninputs;
  uint8_t noutputs;
  uint8_t nliterals;
  uint8_t literal_type[5]; // type codes
};
extern const bc_arity arityvec[bc_opcode_count];

// One literal of an instruction, as the bytes it takes (little-endian).
struct bc_literal {
  unsigned char bytes[12];
  int size;
  bc_literal(int32_t v);
  bc_literal(uint32_t v);
  bc_literal(int64_t v);
  bc_literal(double v);
  static bc_literal extended(const unsigned char image[12]);

private:
  bc_literal() : bytes{}, size(0) {}
};

// The evaluation-stack depth in words and its maximum in the function.
extern int32_t stack_depth;
extern int32_t max_stack_depth;

void bc_emit_bytecode(int opcode);
// The opcode and each literal in the size that its type code gives.
void bc_emit_instruction(int opcode, std::initializer_list<bc_literal> literals = {});
void bc_emit_bytecode_const(const void *bytes, int length);
bc_label *bc_get_bytecode_label();
int bc_emit_bytecode_labeldef(bc_label *label);
void bc_emit_bytecode_labelref(bc_label *label);
void bc_emit_code_labelref(const char *name, int32_t offset);
void bc_align_bytecode(int log);
// Stores the offsets of the defined labels into the function's references
// and frees the label and reference records (from bc_end_function).
void bc_patch_label_references();
int bc_new_uid();
