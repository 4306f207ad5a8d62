// Shared fixture of the RTL core tests: the tables and shared objects made
// once, a fresh function (chain, registers) per test, and small builders.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/target-facts.h"

namespace rtl_test {
// Sets the target flags and remakes the word-size dependent objects.
void set_target_flags(int flags);
} // namespace rtl_test

extern int target_flags;
extern int optimize;

class RtlTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  static rtx reg(machine_mode mode, int regno) { return gen_rtx(REG, mode, regno); }
  static rtx cint(int v) { return gen_const_int(v); }
  static rtx set(rtx dest, rtx src) { return gen_rtx(SET, VOIDmode, dest, src); }
  static rtx label_ref(rtx label) { return gen_rtx(LABEL_REF, VOIDmode, label); }
  static rtx simple_jump(rtx label) { return set(pc_rtx, label_ref(label)); }
  static rtx note_list(int kind, rtx datum, rtx next) {
    rtx n = gen_rtx(EXPR_LIST, VOIDmode, datum, next);
    put_reg_note_kind(n, kind);
    return n;
  }
  // Emits a simple jump to label with its target recorded, and a barrier.
  static rtx emit_simple_jump(rtx label) {
    rtx j = emit_jump_insn(simple_jump(label));
    insn_jump_target_label(j) = label;
    code_label_use_count(label)++;
    emit_barrier();
    return j;
  }
};

// The dump of x as print_rtl writes it.
std::string dump_rtl(rtx x);
