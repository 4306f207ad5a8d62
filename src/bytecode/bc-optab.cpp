// The interpreter's operator tables and the choice of the cheapest variant.

#include "bytecode/bc-optab.h"

#include <cstdlib>

#include "bytecode/bc-emit.h"
#include "bytecode/bc-expand.h"
#include "internal-error.h"
#include "tree/tree.h"

namespace {

// Builds the interpreter's operator tables at compile time and uses them to turn tree operations
// into opcodes. The two .def files are included repeatedly under different macro definitions: one
// names the tables, which become the ids here, and the other gives the rows, which become flat
// arrays with one parallel array of ids per kind. Each public optab is then a pointer to its first
// row plus a count. The binary and unary expanders work out typecodes from the tree types, choose
// the cheapest row, push the operands with their conversions, and emit the opcode and the result
// conversion. Increments need an exact row instead.
enum table_id : int {
#define DEF_BC_BINARY_TABLE(NAME) table_##NAME,
#define DEF_BC_UNARY_TABLE(NAME) table_##NAME,
#define DEF_BC_INCREMENT_TABLE(NAME) table_##NAME,
#include "bytecode/bc-optab-tables.def"
#undef DEF_BC_BINARY_TABLE
#undef DEF_BC_UNARY_TABLE
#undef DEF_BC_INCREMENT_TABLE
};

// The rows of every table of a kind in .def order, with the table of each.
constexpr bc_binop_row binop_rows[] = {
#define DEF_BC_BINOP(T, OP, R, A, B) {bc_op_##OP, bc_code_##R, bc_code_##A, bc_code_##B},
#define DEF_BC_UNOP(T, OP, R, A)
#define DEF_BC_INCOP(T, OP, C)
#include "bytecode/bc-optab.def"
#undef DEF_BC_BINOP
#undef DEF_BC_UNOP
#undef DEF_BC_INCOP
};
// Entry i names the table that owns binop_rows[i]. Both arrays come from the same .def file in the
// same order, and every lookup below relies on their indexes matching.
constexpr table_id binop_tables[] = {
#define DEF_BC_BINOP(T, OP, R, A, B) table_##T,
#define DEF_BC_UNOP(T, OP, R, A)
#define DEF_BC_INCOP(T, OP, C)
#include "bytecode/bc-optab.def"
#undef DEF_BC_BINOP
#undef DEF_BC_UNOP
#undef DEF_BC_INCOP
};
constexpr bc_unop_row unop_rows[] = {
#define DEF_BC_BINOP(T, OP, R, A, B)
#define DEF_BC_UNOP(T, OP, R, A) {bc_op_##OP, bc_code_##R, bc_code_##A},
#define DEF_BC_INCOP(T, OP, C)
#include "bytecode/bc-optab.def"
#undef DEF_BC_BINOP
#undef DEF_BC_UNOP
#undef DEF_BC_INCOP
};
constexpr table_id unop_tables[] = {
#define DEF_BC_BINOP(T, OP, R, A, B)
#define DEF_BC_UNOP(T, OP, R, A) table_##T,
#define DEF_BC_INCOP(T, OP, C)
#include "bytecode/bc-optab.def"
#undef DEF_BC_BINOP
#undef DEF_BC_UNOP
#undef DEF_BC_INCOP
};
constexpr bc_incop_row incop_rows[] = {
#define DEF_BC_BINOP(T, OP, R, A, B)
#define DEF_BC_UNOP(T, OP, R, A)
#define DEF_BC_INCOP(T, OP, C) {bc_op_##OP, bc_code_##C},
#include "bytecode/bc-optab.def"
#undef DEF_BC_BINOP
#undef DEF_BC_UNOP
#undef DEF_BC_INCOP
};
constexpr table_id incop_tables[] = {
#define DEF_BC_BINOP(T, OP, R, A, B)
#define DEF_BC_UNOP(T, OP, R, A)
#define DEF_BC_INCOP(T, OP, C) table_##T,
#include "bytecode/bc-optab.def"
#undef DEF_BC_BINOP
#undef DEF_BC_UNOP
#undef DEF_BC_INCOP
};

// The fallback of 0 for an absent table would point at another table's row; the static_asserts
// below rule that case out at compile time by demanding at least one row for each table.
template <size_t N> constexpr int first_row(const table_id (&tables)[N], table_id t) {
  for (size_t i = 0; i < N; i++)
    if (tables[i] == t)
      return static_cast<int>(i);
  return 0;
}

// The number of rows of a table; -1 when they are not contiguous.
template <size_t N> constexpr int row_count(const table_id (&tables)[N], table_id t) {
  // A table whose rows sit at indexes 4, 5 and 6 gives first = 4 and count = 3. If its next row
  // were at 8, first + count would be 7, not 8, and the result would be -1.
  int first = -1, count = 0;
  for (size_t i = 0; i < N; i++)
    if (tables[i] == t) {
      if (first < 0)
        first = static_cast<int>(i);
      else if (static_cast<size_t>(first + count) != i)
        return -1;
      count++;
    }
  return count;
}

// Demanding a count above 0 rejects both an empty table (0) and one whose rows are scattered in
// the .def file (-1). A pointer and a count can describe a table only if its rows are adjacent.
#define DEF_BC_BINARY_TABLE(NAME)                                                                  \
  static_assert(row_count(binop_tables, table_##NAME) > 0, "rows of " #NAME);
#define DEF_BC_UNARY_TABLE(NAME)                                                                   \
  static_assert(row_count(unop_tables, table_##NAME) > 0, "rows of " #NAME);
#define DEF_BC_INCREMENT_TABLE(NAME)                                                               \
  static_assert(row_count(incop_tables, table_##NAME) > 0, "rows of " #NAME);
#include "bytecode/bc-optab-tables.def"
#undef DEF_BC_BINARY_TABLE
#undef DEF_BC_UNARY_TABLE
#undef DEF_BC_INCREMENT_TABLE

} // namespace

// The extern declarations in the header give these const objects external linkage; without them a
// const at namespace scope would be local to this unit. The initializers are constant expressions,
// so the tables are ready before any dynamic initialization runs.
#define DEF_BC_BINARY_TABLE(NAME)                                                                  \
  const bc_binary_optab optab_##NAME = {&binop_rows[first_row(binop_tables, table_##NAME)],        \
                                        row_count(binop_tables, table_##NAME)};
#define DEF_BC_UNARY_TABLE(NAME)                                                                   \
  const bc_unary_optab optab_##NAME = {&unop_rows[first_row(unop_tables, table_##NAME)],           \
                                       row_count(unop_tables, table_##NAME)};
#define DEF_BC_INCREMENT_TABLE(NAME)                                                               \
  const bc_increment_optab optab_##NAME = {&incop_rows[first_row(incop_tables, table_##NAME)],     \
                                           row_count(incop_tables, table_##NAME)};
#include "bytecode/bc-optab-tables.def"
#undef DEF_BC_BINARY_TABLE
#undef DEF_BC_UNARY_TABLE
#undef DEF_BC_INCREMENT_TABLE

const bc_binop_row &bc_choose_binary_row(const bc_binary_optab &table, bc_typecode c0,
                                         bc_typecode c1, bc_typecode r) {
  // A negative best means that no row has been looked at yet, so the first row is taken whatever
  // it costs and the initial best_cost is never compared.
  int best = -1;
  int best_cost = 0;
  for (int i = 0; i < table.count; i++) {
    const bc_binop_row &row = table.rows[i];
    // The result's conversion counts too: without it int + double would tie
    // between the SI and the DF row and be done in SI.
    int cost = bc_conversion_cost(c0, row.arg0) + bc_conversion_cost(c1, row.arg1) +
               bc_conversion_cost(row.result, r);
    // The strict comparison keeps the earlier row on a tie, so the order of rows in the .def file
    // is part of the choice: moving a row can change which opcode is emitted.
    if (best < 0 || cost < best_cost) {
      best = i;
      best_cost = cost;
    }
  }
  if (best < 0)
    internal_error("bc_choose_binary_row: unexpected best < 0");
  return table.rows[best];
}

const bc_unop_row &bc_choose_unary_row(const bc_unary_optab &table, bc_typecode c0, bc_typecode r) {
  int best = -1;
  int best_cost = 0;
  for (int i = 0; i < table.count; i++) {
    // A unary row is weighed by two conversions, operand to row and row to result, with the same
    // preference for the earlier row on a tie.
    int cost =
        bc_conversion_cost(c0, table.rows[i].arg) + bc_conversion_cost(table.rows[i].result, r);
    if (best < 0 || cost < best_cost) {
      best = i;
      best_cost = cost;
    }
  }
  if (best < 0)
    internal_error("bc_choose_unary_row: unexpected best < 0");
  return table.rows[best];
}

void bc_expand_binary_operation(const bc_binary_optab &table, tree type, tree op0, tree op1) {
  int unsignedp = type_unsigned(type);
  // The result code is fixed before unsignedp may change below, so a comparison's result keeps the
  // signedness of its own type.
  bc_typecode r = preferred_typecode(as_type(type)->mode, unsignedp);
  // A comparison gives a truth value whatever its operands; they keep their
  // own signedness, else an unsigned comparison would be made signed.
  if (table.count > 0 && table.rows[0].result == bc_code_T &&
      type_unsigned(op0->type) == type_unsigned(op1->type))
    unsignedp = type_unsigned(op0->type);
  // Both operands share one signedness. For arithmetic it is that of the result type; for a
  // comparison of two unsigned operands with a signed result type, unsignedp has gone from 0 to 1
  // by now.
  bc_typecode c0 = preferred_typecode(as_type(op0->type)->mode, unsignedp);
  bc_typecode c1 = preferred_typecode(as_type(op1->type)->mode, unsignedp);
  const bc_binop_row &row = bc_choose_binary_row(table, c0, c1, r);
  // Each conversion must directly follow its own operand, while that value is still on top of the
  // stack; once op0 is pushed, op1 can no longer be reached by a conversion.
  bc_expand_expr(op1);
  emit_typecode_conversion(c1, row.arg1);
  bc_expand_expr(op0);
  emit_typecode_conversion(c0, row.arg0);
  bc_emit_instruction(row.opcode);
  emit_typecode_conversion(row.result, r);
}

void bc_expand_unary_operation(const bc_unary_optab &table, tree type, tree op0) {
  bc_typecode r = preferred_typecode(as_type(type)->mode, type_unsigned(type));
  bc_typecode c0 = preferred_typecode(as_type(op0->type)->mode, type_unsigned(op0->type));
  const bc_unop_row &row = bc_choose_unary_row(table, c0, r);
  bc_expand_expr(op0);
  emit_typecode_conversion(c0, row.arg);
  bc_emit_instruction(row.opcode);
  emit_typecode_conversion(row.result, r);
}

void bc_expand_increment(const bc_increment_optab &table, tree type) {
  bc_typecode code = preferred_typecode(as_type(type)->mode, type_unsigned(type));
  // No conversion is emitted here, so the type's code must match a row exactly; a type whose code
  // has no row ends in an internal error.
  for (int i = 0; i < table.count; i++)
    if (table.rows[i].code == code) {
      bc_emit_instruction(table.rows[i].opcode);
      return;
    }
  internal_error("bc_expand_increment: no opcode for the code");
}
