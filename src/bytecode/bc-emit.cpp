// Bytecode segments, symbols and relocations; the per-function segments and
// the writers.

#include "bytecode/bc-emit.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "bytecode/bc-typecd.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "real/real.h"
#include "target/target-facts.h"

// Builds bytecode as growable byte segments that carry lists of symbol definitions and
// relocations, recorded by byte offset. Symbols live in one name-keyed table shared by the
// segments, and a defined symbol's value is an offset in its current segment, shifted when
// seg_concat moves the bytes. bc_initialize has to run first, because the text and data segments
// are null until then. For a function, bc_begin_function opens three segments, emission fills
// them, and bc_end_function patches labels and joins them onto the text segment. The last part
// ties label records to rtxes through an index.
bc_segment *bc_text_seg;
bc_segment *bc_data_seg;
bc_function_segments bc_function;

namespace {

// Chains with the newest symbol first. The table owns the symbols and their names; definitions and
// relocations in segments merely point at them.
bc_symbol *hashtab[bc_symbol_buckets];
// 0 while text is the current segment, 1 while data is.
int section;
// Numbers for the *LP and *LB names. They restart together with the symbol table, so a reused
// number cannot meet its old definition.
int lp_counter;
int lb_counter;

// Every bytecode label made by bc_gen_rtx, found from its rtx by index.
std::vector<bc_label *> rtx_labels;

// Capacity doubles until the request fits: with 256 allocated and 700 needed it goes 512, then
// 1024. The capacity must be above zero for the loop to end, and the bytes may move, so pointers
// into seg->data do not survive a call.
void grow(bc_segment *seg, int32_t needed) {
  if (needed <= seg->capacity)
    return;
  int32_t cap = seg->capacity;
  while (cap < needed)
    cap *= 2;
  seg->data = static_cast<unsigned char *>(xrealloc(seg->data, static_cast<size_t>(cap)));
  seg->capacity = cap;
}

bc_segment *current_segment() {
  return section == 0 ? bc_text_seg : bc_data_seg;
}

// Turns the links around in place; an empty list stays null.
template <typename T> T *reverse_list(T *list) {
  T *prev = nullptr;
  while (list) {
    T *next = list->next;
    list->next = prev;
    prev = list;
    list = next;
  }
  return prev;
}

void reset_bytecode_file() {
  for (bc_symbol *&head : hashtab) {
    while (head) {
      bc_symbol *next = head->next;
      std::free(head->name);
      std::free(head);
      head = next;
    }
  }
  // seg_free accepts null, so this works whether or not the file was initialized or a function was
  // left open.
  seg_free(bc_text_seg);
  seg_free(bc_data_seg);
  bc_text_seg = nullptr;
  bc_data_seg = nullptr;
  seg_free(bc_function.trampoline);
  seg_free(bc_function.bytecode);
  seg_free(bc_function.ptrconsts);
  bc_function = {};
  section = 0;
  lp_counter = 0;
  lb_counter = 0;
}

// The label records that no function end released (those of locals,
// parameters and data) go with the translation unit.
void reset_bytecode_labels() {
  // Slots of records freed earlier hold null, which free ignores.
  for (bc_label *l : rtx_labels)
    std::free(l);
  rtx_labels.clear();
}

state_reset_registration reset_file(state_scope::translation_unit, reset_bytecode_file, "bc-emit");
state_reset_registration reset_labels(state_scope::translation_unit, reset_bytecode_labels,
                                      "bc-emit labels");

} // namespace

// ---- Symbols -------------------------------------------------------------------

int bc_symbol_hash(const char *name) {
  uint32_t h = 0;
  for (const char *p = name; *p; p++) {
    // The signed cast gives the same bucket on hosts where plain char is unsigned: byte 0xE9 adds
    // -23.
    int32_t c = static_cast<signed char>(*p);
    // For "ab" the hash is 97, then 97 * 8 + 98 = 874, which lands in bucket 874 % 509 = 365.
    h = ((h << 3) | (h >> 29)) + static_cast<uint32_t>(c);
  }
  return static_cast<int>(h % bc_symbol_buckets);
}

// A lookup also creates, so a name can be referenced or made global before it is defined. The name
// is copied, which lets callers pass a stack buffer.
bc_symbol *sym_lookup(const char *name) {
  int b = bc_symbol_hash(name);
  for (bc_symbol *s = hashtab[b]; s; s = s->next)
    if (!std::strcmp(s->name, name))
      return s;
  auto *s = static_cast<bc_symbol *>(xmalloc(sizeof(bc_symbol)));
  s->name = bc_xstrdup(name);
  s->defined = 0;
  s->global = 0;
  s->common = 0;
  s->val = 0;
  s->next = hashtab[b];
  hashtab[b] = s;
  return s;
}

char *bc_xstrdup(const char *s) {
  size_t n = std::strlen(s) + 1;
  auto *copy = static_cast<char *>(xmalloc(n));
  std::memcpy(copy, s, n);
  return copy;
}

// ---- Segments --------------------------------------------------------------------

bc_segment *seg_create() {
  auto *seg = static_cast<bc_segment *>(xmalloc(sizeof(bc_segment)));
  seg->capacity = 256;
  seg->data = static_cast<unsigned char *>(xmalloc(256));
  seg->size = 0;
  seg->defs = nullptr;
  seg->relocs = nullptr;
  return seg;
}

// Releases the definition and relocation records but not the symbols, which belong to the hash
// table.
void seg_free(bc_segment *seg) {
  if (!seg)
    return;
  while (seg->defs) {
    bc_segment_def *next = seg->defs->next;
    std::free(seg->defs);
    seg->defs = next;
  }
  while (seg->relocs) {
    bc_segment_reloc *next = seg->relocs->next;
    std::free(seg->relocs);
    seg->relocs = next;
  }
  std::free(seg->data);
  std::free(seg);
}

// Rounds the size up to a multiple of 1 << log with zero bytes. Size 5 with log 2 becomes (5 + 3)
// & ~3 = 8, so three bytes are added; an aligned size adds none.
void seg_align(bc_segment *seg, int log) {
  int32_t unit = int32_t{1} << log;
  int32_t newsize = (seg->size + unit - 1) & ~(unit - 1);
  seg_skip(seg, newsize - seg->size);
}

// The bytes must not lie inside this same segment, because growing it can move them before the
// copy.
void seg_data(bc_segment *seg, const void *bytes, int length) {
  if (length <= 0)
    return;
  grow(seg, seg->size + length);
  std::memcpy(seg->data + seg->size, bytes, static_cast<size_t>(length));
  seg->size += length;
}

void seg_skip(bc_segment *seg, int length) {
  if (length <= 0)
    return;
  grow(seg, seg->size + length);
  std::memset(seg->data + seg->size, 0, static_cast<size_t>(length));
  seg->size += length;
}

// The defined flag is shared with bc_emit_common, so a name taken as common is refused here too. A
// refusal leaves the segment unchanged.
int seg_defsym(bc_segment *seg, const char *name) {
  bc_symbol *sym = sym_lookup(name);
  if (sym->defined)
    return 0;
  sym->defined = 1;
  sym->val = seg->size;
  auto *def = static_cast<bc_segment_def *>(xmalloc(sizeof(bc_segment_def)));
  def->sym = sym;
  def->next = seg->defs;
  seg->defs = def;
  return 1;
}

void seg_refsym(bc_segment *seg, const char *name, int32_t addend) {
  auto *reloc = static_cast<bc_segment_reloc *>(xmalloc(sizeof(bc_segment_reloc)));
  // Taken before the slot is appended, so it is the offset of the slot's first byte.
  reloc->offset = seg->size;
  reloc->sym = sym_lookup(name);
  reloc->next = seg->relocs;
  seg->relocs = reloc;
  unsigned char slot[4];
  bc_store_word_le(slot, static_cast<uint32_t>(addend));
  seg_data(seg, slot, 4);
}

// Takes over seg2 completely; the caller's pointer to it is dangling afterwards.
void seg_concat(bc_segment *seg1, bc_segment *seg2) {
  seg_align(seg1, 1);
  // Measured after the padding. If seg1 had 5 bytes it now has 6, and a symbol at 4 in seg2 moves
  // to 10.
  int32_t shift = seg1->size;
  seg_data(seg1, seg2->data, seg2->size);
  if (seg2->defs) {
    bc_segment_def *last = seg2->defs;
    for (bc_segment_def *d = seg2->defs; d; d = d->next) {
      d->sym->val += shift;
      last = d;
    }
    // The moved list goes in front: its offsets are the higher ones, so the list stays newest
    // first, as bc_seg_write needs.
    last->next = seg1->defs;
    seg1->defs = seg2->defs;
  }
  if (seg2->relocs) {
    bc_segment_reloc *last = seg2->relocs;
    for (bc_segment_reloc *r = seg2->relocs; r; r = r->next) {
      r->offset += shift;
      last = r;
    }
    last->next = seg1->relocs;
    seg1->relocs = seg2->relocs;
  }
  // The list records now belong to seg1, so just the buffer and the header are freed; seg_free
  // would destroy them.
  std::free(seg2->data);
  std::free(seg2);
}

// ---- Writers ----------------------------------------------------------------------

void bc_seg_write(bc_segment *seg, FILE *file) {
  // The lists are kept newest first, so they are reversed for the walk and turned back at the end,
  // leaving the segment fit for more appending.
  seg->defs = reverse_list(seg->defs);
  seg->relocs = reverse_list(seg->relocs);
  // Definitions and relocations are in creation order, which is the order of
  // their offsets.
  bc_segment_def *def = seg->defs;
  bc_segment_reloc *reloc = seg->relocs;
  int32_t i = 0;
  while (i < seg->size) {
    bool handled = false;
    // Several symbols can share one offset, hence a loop.
    while (def && def->sym->val == i) {
      if (i % 8 != 0)
        std::fputc('\n', file);
      def = def->next;
    }
    if (reloc && reloc->offset == i) {
      if (i % 8 != 0)
        std::fputc('\n', file);
      reloc = reloc->next;
      // A relocation covers its whole 4-byte slot. A definition inside the slot would not be
      // reached and ends in the error below.
      i += 4;
      handled = true;
    }
    if (!handled) {
      if (i % 8 == 7)
        std::fputc('\n', file);
      i++;
    }
  }
  // Labels at the very end have an offset equal to the size, which the main loop does not visit.
  while (def && def->sym->val == seg->size)
    def = def->next;
  if (def || reloc)
    internal_error("bc_seg_write: unexpected def or reloc");
  seg->defs = reverse_list(seg->defs);
  seg->relocs = reverse_list(seg->relocs);
}

// A leading '*' marks a name to be written as it stands: "*LP0" gives LP0, while "foo" gives _foo.
void prsym(FILE *file, const char *name) {
  if (name[0] == '*')
    std::fputs(name + 1, file);
  else
    std::fprintf(file, "_%s", name);
}

// Goes by bucket, not by creation. For a common symbol val is its size, which is what the
// directives print.
void bc_sym_write(FILE *file) {
  for (bc_symbol *head : hashtab) {
    for (bc_symbol *s = head; s; s = s->next) {
      if (s->global) {
        std::fputs("\n\t.globl ", file);
        prsym(file, s->name);
        std::fputc('\n', file);
        if (s->common) {
          std::fputs("\n\t.comm ", file);
          prsym(file, s->name);
          std::fprintf(file, ", %lu\n", static_cast<unsigned long>(static_cast<uint32_t>(s->val)));
        }
      } else if (s->common) {
        std::fputs("\n\t.lcomm ", file);
        prsym(file, s->name);
        std::fprintf(file, ", %lu\n", static_cast<unsigned long>(static_cast<uint32_t>(s->val)));
      }
    }
  }
}

void bc_write_file(FILE *file) {
  (void)file;
}

// ---- File and function state ----------------------------------------------------------

void bc_initialize() {
  bc_init_mode_to_code_map();
  // Frees the segments of an earlier call, so initialization can be repeated.
  seg_free(bc_text_seg);
  seg_free(bc_data_seg);
  bc_text_seg = seg_create();
  bc_data_seg = seg_create();
  section = 0;
  dconst0 = ereal_atof("0", DFmode);
  dconst1 = ereal_atof("1", DFmode);
  dconst2 = ereal_atof("2", DFmode);
  dconstm1 = ereal_atof("-1", DFmode);
  byte_mode = VOIDmode;
  word_mode = VOIDmode;
  // Runs from the narrowest integer mode upwards and keeps the first match for each; VOIDmode
  // stands for not found yet.
  for (machine_mode m = class_narrowest_mode[int_class]; m != VOIDmode; m = mode_wider_mode[m]) {
    if (get_mode_bitsize(m) == 8 && byte_mode == VOIDmode)
      byte_mode = m;
    if (get_mode_size(m) == units_per_word() && word_mode == VOIDmode)
      word_mode = m;
  }
}

// The name is defined at offset 0 of the trampoline, the segment that comes first when the
// function is joined. The three pointers are overwritten, so the previous function must have been
// ended.
int bc_begin_function(const char *name) {
  bc_function.ptrconsts = seg_create();
  bc_function.trampoline = seg_create();
  bc_function.bytecode = seg_create();
  return seg_defsym(bc_function.trampoline, name);
}

const char *bc_emit_trampoline(const char *callinfo) {
  (void)callinfo;
  char name[32];
  std::snprintf(name, sizeof name, "*LB%d", lb_counter++);
  seg_defsym(bc_function.bytecode, name);
  // The symbol's own copy of the name is handed out, since the local buffer ends with the call.
  return sym_lookup(name)->name;
}

// Slots are 4 bytes, so successive calls give 0, 4, 8. A repeated name gets a new slot.
int bc_define_pointer(const char *name) {
  int offset = bc_function.ptrconsts->size;
  seg_refsym(bc_function.ptrconsts, name, 0);
  return offset;
}

const char *bc_end_function() {
  // Patching has to precede the joins: label offsets count from the start of the code segment, and
  // the next call frees that segment.
  bc_patch_label_references();
  seg_concat(bc_function.trampoline, bc_function.bytecode);
  // Aligned before the label is defined, because seg_concat would pad an odd size after it and
  // leave the label one byte short of the table.
  seg_align(bc_function.trampoline, 1);
  char name[32];
  std::snprintf(name, sizeof name, "*LP%d", lp_counter++);
  seg_defsym(bc_function.trampoline, name);
  seg_concat(bc_function.trampoline, bc_function.ptrconsts);
  seg_concat(bc_text_seg, bc_function.trampoline);
  // The joins have freed or absorbed the three segments, so the pointers are cleared.
  bc_function = {};
  return sym_lookup(name)->name;
}

// Switches where the unsuffixed emitters write; the const and data forms below name their segment
// and ignore it.
void bc_text() {
  section = 0;
}
void bc_data() {
  section = 1;
}
void bc_align(int log) {
  seg_align(current_segment(), log);
}
void bc_emit(const void *bytes, int length) {
  seg_data(current_segment(), bytes, length);
}
void bc_emit_skip(int length) {
  seg_skip(current_segment(), length);
}
int bc_emit_labeldef(const char *name) {
  return seg_defsym(current_segment(), name);
}
void bc_emit_labelref(const char *name, int32_t addend) {
  seg_refsym(current_segment(), name, addend);
}
void bc_align_const(int log) {
  seg_align(bc_text_seg, log);
}
void bc_emit_const(const void *bytes, int length) {
  seg_data(bc_text_seg, bytes, length);
}
void bc_emit_const_skip(int length) {
  seg_skip(bc_text_seg, length);
}
int bc_emit_const_labeldef(const char *name) {
  return seg_defsym(bc_text_seg, name);
}
void bc_emit_const_labelref(const char *name, int32_t addend) {
  seg_refsym(bc_text_seg, name, addend);
}
void bc_align_data(int log) {
  seg_align(bc_data_seg, log);
}
void bc_emit_data(const void *bytes, int length) {
  seg_data(bc_data_seg, bytes, length);
}
void bc_emit_data_skip(int length) {
  seg_skip(bc_data_seg, length);
}
int bc_emit_data_labeldef(const char *name) {
  return seg_defsym(bc_data_seg, name);
}
void bc_emit_data_labelref(const char *name, int32_t addend) {
  seg_refsym(bc_data_seg, name, addend);
}

// No definition record is added to a segment, so seg_concat does not shift val, which holds a size
// here.
int bc_emit_common(const char *name, int32_t size) {
  bc_symbol *sym = sym_lookup(name);
  if (sym->defined)
    return 0;
  sym->defined = 1;
  sym->common = 1;
  sym->val = size;
  return 1;
}

void bc_globalize_label(const char *name) {
  sym_lookup(name)->global = 1;
}

// ---- Bytecode label rtxes --------------------------------------------------------------
//
// The rtx is a code_label that never enters an insn chain: its name slot
// holds the label string and its label-number slot the index of the label
// record in rtx_labels.

rtx bc_gen_rtx(const char *label, int32_t offset, bc_label *bl) {
  if (!bl)
    bl = bc_new_label_record();
  // A record passed in by the caller has its offset overwritten too.
  bl->offset = offset;
  rtx r = rtx_alloc(CODE_LABEL);
  xint(r, 3) = bl->index;
  // The pointer is stored without a copy, so the string must outlive the rtx. It may be null, as
  // for local slots.
  xstr(r, 4) = label;
  xint(r, 5) = -1; // marks the rtx as a bytecode label
  return r;
}

bc_label *bc_new_label_record() {
  auto *bl = static_cast<bc_label *>(xmalloc(sizeof(bc_label)));
  bl->offset = 0;
  bl->defined = 0;
  bl->uid = 0;
  bl->next = nullptr;
  // The index is the record's position in the vector. Freed positions stay as null and are not
  // reused, so indexes remain distinct until the reset.
  bl->index = static_cast<int32_t>(rtx_labels.size());
  rtx_labels.push_back(bl);
  return bl;
}

void bc_free_label_record(bc_label *bl) {
  // The emptied slot keeps the reset from freeing the record twice and lets bytecode_bc_label
  // detect a stale rtx.
  rtx_labels[static_cast<size_t>(bl->index)] = nullptr;
  std::free(bl);
}

bool bc_label_rtx_p(rtx x) {
  return x && get_code(x) == CODE_LABEL && xint(x, 5) == -1;
}

const char *bytecode_label_name(rtx x) {
  if (!bc_label_rtx_p(x))
    internal_error("bytecode_label_name: not a bytecode label");
  return xstr(x, 4);
}

bc_label *bytecode_bc_label(rtx x) {
  if (!bc_label_rtx_p(x))
    internal_error("bytecode_bc_label: not a bytecode label");
  int i = xint(x, 3);
  if (i < 0 || static_cast<size_t>(i) >= rtx_labels.size() || !rtx_labels[static_cast<size_t>(i)])
    internal_error("bytecode_bc_label: label number out of range");
  return rtx_labels[static_cast<size_t>(i)];
}

int32_t bytecode_label_index(rtx x) {
  if (!bc_label_rtx_p(x))
    internal_error("bytecode_label_index: not a bytecode label");
  return xint(x, 3);
}

// Reads through the record, so unlike the index it is available only while the record lives.
int32_t bytecode_label_offset(rtx x) {
  return bytecode_bc_label(x)->offset;
}

void bc_print_rtl(FILE *file, rtx x) {
  (void)file;
  (void)x;
}
