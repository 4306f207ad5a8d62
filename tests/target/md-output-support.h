// Shared set-up of the output tests: the assembly stream captured in
// memory, insns of a given code, labels and notes.
#pragma once

#include <functional>
#include <string>

#include "coretypes.h"

namespace md_test {

// Clears the output counters and the delay-slot state and points
// asm_out_file at a fresh capture.
void reset_output_state();
// The insn code of a pattern name ("truncdiqi2+1" too); fails the test when
// there is none.
int code_of(const char *name);
// A label_ref to a code_label numbered n.
rtx label(int n);
void add_note(rtx insn, int kind, rtx datum);
// Starts and ends capturing asm_out_file.
void begin_capture();
std::string end_capture();
// The text of an insn of code in the alternative: setup fills the operands
// (and may add notes to the insn); the template or the output routine is
// printed with output_asm_insn.
std::string print_insn(int code, int alternative, const std::function<void(rtx *, rtx)> &setup);

} // namespace md_test

namespace md_test {
// A double-word integer constant (VOIDmode const_double).
rtx immed_double(host_wide_int low, host_wide_int high);
} // namespace md_test
