#include "md-output-support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/services.h"
#include "output/final-output.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/insn-data.h"
#include "target/mips-move.h"
#include "target/mips-options.h"
#include "target/mips-print.h"
#include "target/mips-regs.h"
#include "target/recog.h"

namespace md_test {

namespace {
char *capture_buffer;
size_t capture_length;
FILE *capture_file;
} // namespace

void begin_capture() {
  // An open capture is finished and its text dropped, which frees its buffer before the pointer is
  // reused.
  if (capture_file)
    end_capture();
  capture_file = open_memstream(&capture_buffer, &capture_length);
  asm_out_file = capture_file;
}

std::string end_capture() {
  if (!capture_file)
    return "";
  // The buffer and length are only settled once the stream is flushed or closed, so the close
  // comes before the copy. The buffer then belongs to the caller and is freed here.
  std::fclose(capture_file);
  capture_file = nullptr;
  std::string text(capture_buffer, capture_length);
  std::free(capture_buffer);
  capture_buffer = nullptr;
  asm_out_file = stderr;
  return text;
}

void reset_output_state() {
  set_noreorder = set_nomacro = set_noat = set_volatile = 0;
  mips_branch_likely = 0;
  final_sequence = nullptr;
  this_is_asm_operands = nullptr;
  debug_insn = nullptr;
  dslots_number_nops = 0;
  mips_load_reg = mips_load_reg2 = mips_load_reg3 = mips_load_reg4 = nullptr;
  dslots_load_total = dslots_load_filled = dslots_jump_total = dslots_jump_filled = 0;
  num_refs[0] = num_refs[1] = num_refs[2] = 0;
  which_alternative = 0;
  asm_out_file = stderr;
  mips_init_register_tables();
  // The cast keeps the index from going negative where char is signed.
  for (const char *p = "?#&!*@.()[]<>{}^"; *p; p++)
    target_print_operand_punct[static_cast<unsigned char>(*p)] = 1;
}

int code_of(const char *name) {
  for (int i = 0; i < insn_code_count; i++)
    if (std::strcmp(insn_name[i], name) == 0)
      return i;
  // The failure is not fatal: the caller carries on with insn code 0.
  ADD_FAILURE() << "no insn code named " << name;
  return 0;
}

rtx label(int n) {
  rtx l = gen_label_rtx();
  code_label_number(l) = n;
  return gen_rtx(LABEL_REF, VOIDmode, l);
}

void add_note(rtx insn, int kind, rtx datum) {
  rtx note = gen_rtx(EXPR_LIST, VOIDmode, datum, insn_reg_note_list(insn));
  // The new note becomes the head of the insn's list, so the last one added is found first.
  put_reg_note_kind(note, kind);
  insn_reg_note_list(insn) = note;
}

std::string print_insn(int code, int alternative, const std::function<void(rtx *, rtx)> &setup) {
  // The USE is only a carrier for the insn code and the notes; its own pattern is never printed.
  rtx insn = emit_insn(gen_rtx(USE, VOIDmode, const0_rtx));
  insn_recognized_code(insn) = code;
  rtx operands[recog_operand_limit] = {};
  setup(operands, insn);
  which_alternative = alternative;
  begin_capture();
  // A routine may write text itself before it returns a template, so the capture is already open
  // here.
  const char *templ = insn_outfun[code] ? insn_outfun[code](operands, insn) : insn_template[code];
  output_asm_insn(templ, operands);
  return end_capture();
}

} // namespace md_test

namespace md_test {
rtx immed_double(host_wide_int low, host_wide_int high) {
  rtx x = rtx_alloc(CONST_DOUBLE);
  put_mode(x, VOIDmode);
  const_double_memory(x) = const0_rtx;
  const_double_chain_next(x) = nullptr;
  const_double_low(x) = low;
  const_double_high(x) = high;
  return x;
}
} // namespace md_test
