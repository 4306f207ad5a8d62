// The helpers that the folding files share among themselves.
#pragma once

#include "coretypes.h"
#include "tree/fold-const.h"
#include "tree/tree.h"

namespace fold_internal {

// Type classes used throughout folding.
bool integral_type_p(tree type);
bool floating_type_p(tree type);
bool pointer_type_p(tree type);
// The word size in bits: 64 under "-mgp64", else 32.
int word_bits();

// Like strip_nops (tree.h), strip_sign_nops also requiring the same
// signedness; strip_type_nops only removes wrappers of the very type of their
// operand.
tree strip_sign_nops(tree exp);
tree strip_type_nops(tree exp);
// The same without non_lvalue_expr.
tree strip_conversions(tree exp);

// The front end's routines.
tree convert(tree type, tree expr);

// Constant arithmetic.
tree const_binop(tree_code code, tree arg1, tree arg2, int notrunc);
tree fold_convert(tree t, tree arg1);
int split_tree(tree in, tree_code code, tree *varp, tree *conp, int *varsignp);

// Comparison helpers.
bool operand_equal_for_comparison_p(tree arg0, tree arg1, tree other);
bool twoval_comparison_p(tree arg, tree *cval1, tree *cval2, int *save_p);
tree eval_subst(tree arg, tree old0, tree new0, tree old1, tree new1);
tree distribute_bit_expr(tree_code code, tree type, tree arg0, tree arg1);
bool simple_operand_p(tree exp);
tree range_test(tree_code jcode, tree type, tree_code lo_code, tree_code hi_code, tree var,
                tree lo_cst, tree hi_cst);
tree strip_compound_expr(tree t, tree s);

// Bit-field comparisons.
tree optimize_bit_field_compare(tree_code code, tree compare_type, tree lhs, tree rhs);
tree fold_truthop(tree_code code, tree truth_type, tree lhs, tree rhs);
bool all_ones_mask_p(tree mask, int size);
tree unextend(tree c, int p, int unsignedp, tree mask);
tree make_bit_field_ref(tree inner, tree type, int bitsize, int bitpos, int unsignedp);
tree decode_field_reference(tree exp, int *pbitsize, int *pbitpos, machine_mode *pmode,
                            int *punsignedp, int *pvolatilep, tree *pmask, tree *pand_mask);
// Branches are expensive on the r6000 and r4000.

// An integer_cst of the type with the two words.
tree int_cst(tree type, uint32_t low, int32_t high);

// The cases of fold by family; each returns the folded tree.  t is the
// node, arg0/arg1 its analysed operands, wins whether they are constants.
struct fold_state {
  tree t;
  tree type;
  tree arg0;
  tree arg1;
  bool wins;
};
tree fold_arith(fold_state &s);
tree fold_truth_compare(fold_state &s);

} // namespace fold_internal
