// What the combiner's unit tests share: expressions and insn chains read
// from the dump notation and printed back, and a fixture that gives every
// test fresh register tables and the combiner's state as a new function
// would find it, and puts back what it borrowed.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combine/combine-internal.h"
#include "base/flags.h"
#include "regalloc/flow.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "support/rtl-environment.h"
#include "target/mips-options.h"
#include "target/target-facts.h"

namespace combine_test {

using namespace combine_detail;

// The expression written in TEXT, with a fresh const_int for each constant.
inline rtx read_rtl(const char *text) {
  FILE *f = fmemopen(const_cast<char *>(text), std::strlen(text), "r");
  rtx x = read_rtx(f);
  std::fclose(f);
  return x;
}

// The insn chain written in TEXT, linked in the order read; its first insn.
inline rtx read_rtl_chain(const char *text) {
  FILE *f = fmemopen(const_cast<char *>(text), std::strlen(text), "r");
  rtx x = read_rtx_chain(f);
  std::fclose(f);
  return x;
}

// X with its small constants and (pc) the shared ones, as the compiler
// makes them: some rules test for the shared zero by identity.
inline rtx share_constants(rtx x) {
  if (get_code(x) == CONST_INT)
    return gen_const_int(intval(x));
  if (get_code(x) == PC)
    return pc_rtx;
  const char *fmt = get_rtx_format(get_code(x));
  for (int i = 0; i < get_rtx_length(get_code(x)); i++) {
    if (fmt[i] == 'e' && xexp(x, i))
      xexp(x, i) = share_constants(xexp(x, i));
    else if (fmt[i] == 'E' && xvec(x, i))
      for (int j = 0; j < xveclen(x, i); j++)
        xvecexp(x, i, j) = share_constants(xvecexp(x, i, j));
  }
  return x;
}

// What print_rtl writes for X, line breaks and indentation included.
inline std::string show_rtl(rtx x) {
  char *buf = nullptr;
  size_t len = 0;
  FILE *f = open_memstream(&buf, &len);
  print_rtl(f, x);
  std::fclose(f);
  std::string s(buf, len);
  std::free(buf);
  return s;
}

// The dump notation of X on one line: single spaces between the parts,
// none before a closing parenthesis; "null" for no expression.
inline std::string one_line(rtx x) {
  if (!x)
    return "null";
  std::string printed = show_rtl(x);
  std::string out;
  bool space = false;
  for (char ch : printed) {
    if (ch == '\n' || ch == ' ' || ch == '\t') {
      space = !out.empty();
      continue;
    }
    if (space && ch != ')')
      out += ' ';
    space = false;
    out += ch;
  }
  return out;
}

// The fixture of every combiner test: the RTL environment, a fresh insn
// chain, zeroed set and death counts for 200 registers, the target flags
// and options as they were.  The fixture is itself a run of the combiner,
// made fresh for each test: no register history, no pending changes.  A
// test calls the steps of the run directly and sets up what else it needs
// (history, known bits, a byte order) itself; TearDown puts back what it
// borrowed from outside the run.
struct CombineFixture : testing::Test, combine_run {
  static constexpr int table_size = 200;

  std::vector<int16_t> sets, deaths;
  int16_t *saved_sets = nullptr, *saved_deaths = nullptr;
  int saved_flags = 0;

  void SetUp() override {
    init_rtl_environment_once();
    init_emit();
    sets.assign(table_size, 0);
    deaths.assign(table_size, 0);
    saved_sets = reg_n_sets;
    saved_deaths = reg_n_deaths;
    reg_n_sets = sets.data();
    reg_n_deaths = deaths.data();
    saved_flags = target_flags;
  }
  void TearDown() override {
    flag_fast_math = 0;
    target_flags = saved_flags;
    reg_n_sets = saved_sets;
    reg_n_deaths = saved_deaths;
  }

  // Register histories for NREGS registers, all unknown, and the bit
  // knowledge taken as valid.
  void use_history(int nregs) {
    release_history();
    allocate_history(nregs);
    combine_max_regno = nregs;
    nonzero_sign_valid = 1;
  }
  // What the bit analyses know of register REGNO.
  void know_register(int regno, uint32_t nonzero, int sign_copies) {
    reg_nonzero_bits[static_cast<size_t>(regno)] = nonzero;
    reg_sign_bit_copies[static_cast<size_t>(regno)] = sign_copies;
  }

  // The target's byte order, put back by TearDown.
  static void set_big_endian(bool big) {
    if (big)
      target_flags |= target_fact_bits::big_endian;
    else
      target_flags &= ~target_fact_bits::big_endian;
  }

  static rtx read(const char *text) { return read_rtl(text); }
  static rtx read_chain(const char *text) { return read_rtl_chain(text); }
  static rtx share_constants(rtx x) { return combine_test::share_constants(x); }
  static std::string show(rtx x) { return show_rtl(x); }
  static std::string text(rtx x) { return one_line(x); }
};

} // namespace combine_test
