// Profiling output: the call-count counter and the "_mcount" call after
// every function's prologue, and the basic-block labels and the file's
// block table (no option turns block profiling on yet).

#include <cstring>
#include <string>
#include <vector>

#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "output/final-internal.h"
#include "output/final.h"
#include "output/varasm-internal.h"
#include "output/varasm.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "target/target-facts.h"
#include "tree/storage.h"

// Emits the profiling code and data. While functions are being written, add_bb appends a record
// and a label for each basic block, and add_bb_string appends the function and file names those
// records refer to by number. After the last function, end_final walks both lists and writes the
// table, whose parts point at each other through the LPBX labels. The lists live in permanent
// storage, and reset_profile only forgets them, so they gather blocks across a whole translation
// unit.
int profile_label_no;
// A negative number means no label yet; label_word turns it into a zero word.
int bb_func_label_num = -1;
int bb_file_label_num = -1;

namespace {

struct bb_record {
  bb_record *next;
  int line;
  int file_label_num;
  int func_label_num;
};

struct bb_string {
  bb_string *next;
  const char *string;
  // Includes the terminating null.
  int length;
  int label_num;
};

// Counts the blocks so far and is also the number of the next LPB label.
int count_basic_blocks;
bb_record *bb_head, *bb_tail;
bb_string *sbb_head, *sbb_tail;
int sbb_label_num;

void reset_profile() {
  profile_label_no = 0;
  bb_func_label_num = bb_file_label_num = -1;
  count_basic_blocks = 0;
  bb_head = bb_tail = nullptr;
  sbb_head = sbb_tail = nullptr;
  sbb_label_num = 0;
}
state_reset_registration reset_profile_registration(state_scope::translation_unit, reset_profile,
                                                    "profiling");
} // namespace

void profile_after_prologue(FILE *file) {
  if (profile_flag)
    profile_function(file);
}

void profile_function(FILE *file) {
  // pointer_size is in bits: 64 gives 8 bytes and alignment 2^3, 32 gives 4 bytes and 2^2.
  int pointer_bytes = pointer_size() / 8;
  data_section();
  std::fprintf(file, "\t.align\t%d\n", pointer_bytes == 8 ? 3 : 2);
  asm_output_internal_label(file, "LP", profile_label_no);
  assemble_integer(const0_rtx, pointer_bytes, 1);
  // The counter word went to the data section, so the call needs the switch back to text.
  text_section();
  // The order of the next instructions is fixed: under noreorder the subtraction after the jal
  // sits in its delay slot and runs before _mcount starts. noat permits the explicit use of
  // register 1, which holds the caller's return address across the jal.
  std::fputs("\t.set\tnoreorder\n", file);
  std::fputs("\t.set\tnoat\n", file);
  std::fprintf(file, "\tmove\t%s,%s\t\t# save current return address\n", reg_names[1],
               reg_names[31]);
  std::fputs("\tjal\t_mcount\n", file);
  std::fprintf(file, "\t%s\t%s,%s,%d\t\t# _mcount pops 2 words from  stack\n",
               units_per_word() == 8 ? "dsubu" : "subu", reg_names[29], reg_names[29],
               pointer_bytes == 8 ? 16 : 8);
  std::fputs("\t.set\treorder\n", file);
  std::fputs("\t.set\tat\n", file);
}

void add_bb(FILE *file) {
  auto *r = reinterpret_cast<bb_record *>(permalloc(sizeof(bb_record)));
  r->next = nullptr;
  // The record takes the line and name labels current at this moment, so they must be set before
  // the block's first insn is scanned.
  r->line = final_last_linenum;
  r->file_label_num = bb_file_label_num;
  r->func_label_num = bb_func_label_num;
  if (bb_tail)
    bb_tail->next = r;
  else
    bb_head = r;
  bb_tail = r;
  asm_output_internal_label(file, "LPB", count_basic_blocks);
  // Later insns stay in this block until a label or a jump sets the flag again.
  new_block = 0;
  count_basic_blocks++;
}

int add_bb_string(const char *string, int permanent) {
  if (!string) {
    string = "<unknown>";
    permanent = 1;
  }
  // Permanent strings are shared by address, not by text, and only the pointer is kept, so the
  // caller's string must stay alive. Other strings are copied and get a new entry on each call.
  if (permanent) {
    for (bb_string *p = sbb_head; p; p = p->next)
      if (p->string == string)
        return p->label_num;
  } else {
    string = save_string_permanent(string);
  }
  auto *p = reinterpret_cast<bb_string *>(permalloc(sizeof(bb_string)));
  p->next = nullptr;
  p->string = string;
  p->length = static_cast<int>(std::strlen(string)) + 1;
  p->label_num = sbb_label_num++;
  if (sbb_tail)
    sbb_tail->next = p;
  else
    sbb_head = p;
  sbb_tail = p;
  return p->label_num;
}

namespace {

// One address word of an internal label, or zero for none.
void label_word(const char *prefix, int number, int word) {
  if (number < 0) {
    assemble_integer(const0_rtx, word, 1);
    return;
  }
  char buf[internal_label_buffer_size];
  asm_generate_internal_label(buf, prefix, number);
  // buf is local, so the name is saved for the symbol that refers to it.
  assemble_integer(gen_rtx(SYMBOL_REF, pointer_mode(), save_string_permanent(buf)), word, 1);
}

void zero_words(int count, int word) {
  for (int i = 0; i < count; i++)
    assemble_integer(const0_rtx, word, 1);
}

} // namespace

void end_final(const char *filename) {
  if (!profile_block_flag)
    return;
  FILE *f = asm_out_file;
  int word = units_per_word();
  // One pointer-sized counter per block: 3 blocks with 64-bit pointers take 24 bytes.
  int size = (pointer_size() == 64 ? 8 : 4) * count_basic_blocks;

  data_section();
  std::fputs("\t.align\t3\n", f);
  asm_output_internal_label(f, "LPBX", 0);
  assemble_integer(const0_rtx, word, 1);
  label_word("LPBX", 1, word);
  label_word("LPBX", 2, word);
  assemble_integer(gen_const_int(count_basic_blocks), word, 1);
  assemble_integer(const0_rtx, word, 1);
  label_word("LPBX", 3, word);
  // The header's own size in bytes. It holds ten words, so this is 40 or 80, and adding or
  // removing a header word means changing the 10.
  assemble_integer(gen_const_int(10 * word), word, 1);
  label_word("LPBX", 4, word);
  if (write_symbols) {
    label_word("LPBX", 5, word);
    label_word("LPBX", 6, word);
  } else
    zero_words(2, word);

  asm_output_internal_label(f, "LPBX", 1);
  std::string data_file = std::string(getpwd() ? getpwd() : ".") + "/" + filename;
  // strip_off_ending edits its argument, so it gets a writable, null-terminated copy.
  std::vector<char> stripped(data_file.begin(), data_file.end());
  stripped.push_back('\0');
  strip_off_ending(stripped.data(), static_cast<int>(std::strlen(stripped.data())));
  data_file = std::string(stripped.data()) + ".d";
  assemble_string(data_file.c_str(), static_cast<int>(data_file.size()) + 1);

  char counts[internal_label_buffer_size];
  asm_generate_internal_label(counts, "LPBX", 2);
  // An empty counter area is also written out here, so its label is defined without a .comm of
  // size 0.
  if (flag_no_common || size == 0) {
    std::fputs("\t.align\t3\n", f);
    asm_output_internal_label(f, "LPBX", 2);
    assemble_zeros(size);
  } else {
    std::fprintf(f, "\t%s\t", ".local");
    assemble_name(f, counts);
    std::fputc('\n', f);
    std::fprintf(f, "\t%s\t", ".comm");
    assemble_name(f, counts);
    std::fprintf(f, ",%u,%u\n", static_cast<unsigned>(size), 8u);
  }

  readonly_data_section();
  if (sbb_head) {
    std::fputs("\t.align\t3\n", f);
    for (bb_string *p = sbb_head; p; p = p->next) {
      asm_output_internal_label(f, "LPBC", p->label_num);
      assemble_string(p->string, p->length);
    }
  }

  std::fputs("\t.align\t3\n", f);
  asm_output_internal_label(f, "LPBX", 3);
  // The labels are the ones add_bb numbered from 0, so entry i belongs to counter i.
  for (int i = 0; i < count_basic_blocks; i++)
    label_word("LPB", i, word);

  asm_output_internal_label(f, "LPBX", 4);
  int n = 0;
  for (bb_record *r = bb_head; r; r = r->next, n++)
    label_word("LPBC", r->func_label_num, word);
  // Pads the table to one entry per block. add_bb advances the list and the count together, so the
  // padding is normally empty.
  zero_words(count_basic_blocks - n, word);

  if (write_symbols) {
    asm_output_internal_label(f, "LPBX", 5);
    n = 0;
    for (bb_record *r = bb_head; r; r = r->next, n++)
      assemble_integer(gen_const_int(r->line), word, 1);
    zero_words(count_basic_blocks - n, word);
    asm_output_internal_label(f, "LPBX", 6);
    n = 0;
    for (bb_record *r = bb_head; r; r = r->next, n++)
      label_word("LPBC", r->file_label_num, word);
    zero_words(count_basic_blocks - n, word);
  }

  label_word("LPBX", 3, word);
}
