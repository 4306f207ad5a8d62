// The per-code tables of the machine description, indexed by insn code.
// The tables themselves are generated from mips.md (insn-data.cpp in the
// build tree); the code numbers are in the generated insn-codes.h.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "coretypes.h"
#include "insn-codes.h"
#include "internal-error.h"
#include "rtl/machmode.h"

// Operand slots per code in the per-operand tables and in the recognition
// state.
constexpr int recog_operand_limit = 10;

// An output routine: given the operands and the insn, the template to print
// with those same operands.
using insn_output_fn = const char *(*)(rtx *operands, rtx insn);

// An operand predicate: 1 when the rtx may stand as the operand in the mode.
using insn_predicate_fn = bool (*)(rtx op, machine_mode mode);

// An emitter reached through its insn code.  Each entry holds a thunk that
// passes the operands on to the typed gen_ function, and the number of
// operands that function takes; calling with another number aborts.
struct insn_gen_fn {
  rtx (*thunk)(const rtx *operands);
  int n_args;

  template <typename... Args> rtx operator()(Args... args) const {
    if (static_cast<int>(sizeof...(Args)) != n_args || !thunk) {
      std::fprintf(stderr, "insn emitter called with %d operands, takes %d\n",
                   static_cast<int>(sizeof...(Args)), n_args);
      internal_error("insn emitter called with the wrong number of operands");
    }
    const rtx list[] = {static_cast<rtx>(args)..., nullptr};
    return thunk(list);
  }
  explicit operator bool() const { return thunk != nullptr; }
};

// What an expander body tells its emitter: it emitted everything itself, it
// declines (the emitter gives a null rtx), or the emitter is to emit the
// pattern of the description from the (possibly replaced) operands, as a
// jump insn for a set of the pc or a return, a call insn for a call, else
// as a plain insn.  Either way the emitter gives what gen_sequence makes of
// the insns emitted.
enum class expand_result { done, fail, pattern };

extern const char *const insn_name[insn_code_count];
extern const char *const insn_template[insn_code_count];
extern const insn_output_fn insn_outfun[insn_code_count];
extern const int insn_n_operands[insn_code_count];
extern const int insn_n_dups[insn_code_count];
extern const int insn_n_alternatives[insn_code_count];
extern const char *const insn_operand_constraint[insn_code_count][recog_operand_limit];
extern const machine_mode insn_operand_mode[insn_code_count][recog_operand_limit];
extern const char insn_operand_strict_low[insn_code_count][recog_operand_limit];
extern const insn_predicate_fn insn_operand_predicate[insn_code_count][recog_operand_limit];
extern const insn_gen_fn insn_gen_function[insn_code_count];
