// The insn attributes (type, mode, length, dslot), the delay-slot rules and
// the per-code attribute tables.  The functions are generated from the
// (attr ...) clauses of mips.md (insn-attrtab.cpp in the build tree).
#pragma once

#include "coretypes.h"
#include "target/target.h"

enum attr_type : int {
  TYPE_UNSPECIFIED,
  TYPE_BRANCH,
  TYPE_JUMP,
  TYPE_CALL,
  TYPE_LOAD,
  TYPE_STORE,
  TYPE_MOVE,
  TYPE_FP_TRANSFER,
  TYPE_HILO_MOVE,
  TYPE_INT_ARITH,
  TYPE_DWORD_ARITH,
  TYPE_INT_MULTIPLY,
  TYPE_INT_DIVIDE,
  TYPE_FP_ADD = 14,
  TYPE_FP_MULTIPLY,
  TYPE_FP_MULTIPLY_ADD,
  TYPE_FP_DIVIDE,
  TYPE_FP_ABS,
  TYPE_FP_NEGATE,
  TYPE_FP_COMPARE,
  TYPE_FP_CONVERT,
  TYPE_FP_SQRT,
  TYPE_MULTI_INSN,
  TYPE_NOP
};

enum attr_mode : int {
  MODE_UNSPECIFIED,
  MODE_NONE,
  MODE_QI,
  MODE_HI,
  MODE_SI,
  MODE_DI,
  MODE_SF,
  MODE_DF,
  MODE_FP_STATUS
};

// Attributes of an insn (recognisable, or an asm insn).  Codes whose value
// depends on the constraint alternative are extracted and matched first.
int get_attr_type(rtx insn);
int get_attr_mode(rtx insn);
int get_attr_abicalls();
int get_attr_branch_likely();
int get_attr_cpu();

// 1 for the types that never fill a delay slot.
int type_dslot(int type);

// The tables by code and alternative, without an insn (-1 for a code that
// is not recognisable).
int attr_type_of_code(int code, int alternative);
int attr_mode_of_code(int code);
int attr_length_of_code(int code, int alternative);
int attr_type_needs_alternative(int code);
int attr_length_needs_alternative(int code);
int attr_candidate_needs_alternative(int code);

// 1 when the condition of the recognisable code holds for the target
// options and the operands (a code without one: 1).
int insn_condition_holds(int code, const rtx *operands);
