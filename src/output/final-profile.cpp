// Profiling output: the call-count counter and the "_mcount" call after
// every function's prologue.

#include "driver/flags.h"
#include "driver/state-reset.h"
#include "driver/toplev.h"
#include "output/final.h"
#include "output/varasm.h"
#include "rtl/rtl.h"
#include "target/mips-regs.h"
#include "target/target-facts.h"

int profile_label_no;

namespace {
void reset_profile() {
  profile_label_no = 0;
}
state_reset_registration reset_profile_registration(state_scope::translation_unit, reset_profile,
                                                    "profiling");
} // namespace

void profile_after_prologue(FILE *file) {
  if (profile_flag)
    profile_function(file);
}

void profile_function(FILE *file) {
  int pointer_bytes = pointer_size() / 8;
  data_section();
  std::fprintf(file, "\t.align\t%d\n", pointer_bytes == 8 ? 3 : 2);
  asm_output_internal_label(file, "LP", profile_label_no);
  assemble_integer(const0_rtx, pointer_bytes, 1);
  text_section();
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

// Basic-block profiling has no option that turns it on, so the file's
// block table is never due.
void end_final(const char *) {}
