// The interpreter's operator tables and the choice, for a tree operation, of
// the opcode variant whose operand codes are cheapest to reach.
#pragma once

#include "bytecode/bc-typecd.h"
#include "coretypes.h"

struct bc_binop_row {
  int opcode;
  bc_typecode result;
  bc_typecode arg0;
  bc_typecode arg1;
};
struct bc_unop_row {
  int opcode;
  bc_typecode result;
  bc_typecode arg;
};
struct bc_incop_row {
  int opcode;
  bc_typecode code;
};

template <typename Row> struct bc_optab {
  const Row *rows;
  int count;
};
using bc_binary_optab = bc_optab<bc_binop_row>;
using bc_unary_optab = bc_optab<bc_unop_row>;
using bc_increment_optab = bc_optab<bc_incop_row>;

#define DEF_BC_BINARY_TABLE(NAME) extern const bc_binary_optab optab_##NAME;
#define DEF_BC_UNARY_TABLE(NAME) extern const bc_unary_optab optab_##NAME;
#define DEF_BC_INCREMENT_TABLE(NAME) extern const bc_increment_optab optab_##NAME;
#include "bytecode/bc-optab-tables.def"
#undef DEF_BC_BINARY_TABLE
#undef DEF_BC_UNARY_TABLE
#undef DEF_BC_INCREMENT_TABLE

// The row of a table that costs least for operand codes c0 and c1 and the
// result code r: the conversions of the operands to the row's codes and of
// the row's result to r (the first among equals); aborts for an empty table.
const bc_binop_row &bc_choose_binary_row(const bc_binary_optab &table, bc_typecode c0,
                                         bc_typecode c1, bc_typecode r);
const bc_unop_row &bc_choose_unary_row(const bc_unary_optab &table, bc_typecode c0, bc_typecode r);

// Expands op1 then op0 (so that op0 is on top), each converted to the row's
// operand code, then the row's opcode and the conversion to the result.
void bc_expand_binary_operation(const bc_binary_optab &table, tree type, tree op0, tree op1);
void bc_expand_unary_operation(const bc_unary_optab &table, tree type, tree op0);
void bc_expand_increment(const bc_increment_optab &table, tree type);
