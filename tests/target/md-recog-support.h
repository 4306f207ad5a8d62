// Insns for every named pattern, for the recognition tests and the
// recognition benchmark: the option settings that satisfy every pattern's
// condition, operands chosen by predicate and mode, and the emitters called
// with them.
#pragma once

#include <vector>

#include "coretypes.h"
#include "target/md-match.h"

namespace md_test {

struct setting {
  int flags;
  int isa;
  int cpu;
  int optimize;
};

// Between them these settings satisfy the condition of every named insn.
extern const setting settings[14];

void apply(const setting &s);

// The condition of a code's full form, null for none.
md_condition_fn condition_of(int code);

// The emitter's arguments: the operands that are not scratches, in order;
// by_number gets each operand at its number.
std::vector<rtx> arguments_for(int code, std::vector<rtx> &by_number);

// The pattern of code made by its emitter with these arguments.
rtx emit_with(int code, const std::vector<rtx> &a);

// At least n unrecognised insns, each recognisable named pattern in turn.
std::vector<rtx> large_function(size_t n);

} // namespace md_test
