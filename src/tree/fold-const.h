// Constant folding: arithmetic on constant nodes, the sizetype constants and
// their arithmetic, and fold, which simplifies one expression node whose
// operands are already folded.
#pragma once

#include "coretypes.h"
#include "tree/tree.h"

// Set by the front end from "-pedantic": conditional and comma expressions
// that fold to an lvalue are marked as non-lvalues.
extern int pedantic_lvalues;

tree fold(tree expr);

// Sizes.
tree size_int(uint32_t number);
tree size_binop(tree_code code, tree arg0, tree arg1);
// Forgets the cached size constants (when the obstacks are begun again).
void reset_size_table();

// Lvalue wrappers.
tree non_lvalue(tree x);
tree pedantic_non_lvalue(tree x);

// Comparisons and truth values.
bool operand_equal_p(tree arg0, tree arg1, int only_const);
tree invert_truthvalue(tree arg);
tree_code invert_tree_comparison(tree_code code);
tree_code swap_tree_comparison(tree_code code);
bool truth_value_p(tree_code code);
tree omit_one_operand(tree type, tree result, tree omitted);
tree pedantic_omit_one_operand(tree type, tree result, tree omitted);
