// The walk down a chain of component, bit-field and array references to the
// innermost object: its position, access mode and the alignment known for
// it.  Pure tree analysis, which folding and the expression expander share.

#include "tree/inner-reference.h"

#include "rtl/rtl.h"
#include "tree/fold-const.h"
#include "tree/lang-hooks.h"
#include "tree/stor-layout.h"
#include "tree/tree.h"

namespace {

// The mode of exp's value; VOIDmode for a missing or erroneous type.
machine_mode value_mode(tree exp) {
  tree type = exp->type;
  return type && tree_code_class(type->code) == 't' ? as_type(type)->mode : VOIDmode;
}

// Splits a bit position into its constant and variable parts.
void split_position(tree pos, tree *constant, tree *variable) {
  if (pos->code == plus_expr && tree_operand(pos, 1)->code == integer_cst) {
    *constant = tree_operand(pos, 1);
    *variable = tree_operand(pos, 0);
  } else if (pos->code == integer_cst) {
    *constant = pos;
    *variable = nullptr;
  } else {
    *constant = nullptr;
    *variable = pos;
  }
}

// A conversion that get_inner_reference and get_inner_unaligned_p pass.
bool transparent_conversion_p(tree exp) {
  if (exp->code == non_lvalue_expr)
    return true;
  if (exp->code != nop_expr && exp->code != convert_expr)
    return false;
  tree op = tree_operand(exp, 0);
  if (value_mode(exp) != value_mode(op))
    return false;
  return !(exp->type->code == union_type && op->type->code != union_type);
}

} // namespace

tree get_inner_reference(tree exp, int *pbitsize, int *pbitpos, tree *poffset, machine_mode *pmode,
                         int *punsignedp, int *pvolatilep) {
  tree orig_exp = exp;
  tree size_tree = nullptr;
  machine_mode mode = VOIDmode;
  tree offset = integer_zero_node;
  if (exp->code == component_ref) {
    tree field = tree_operand(exp, 1);
    size_tree = as_decl(field)->size;
    if (!as_decl(field)->built_in)
      mode = as_decl(field)->mode;
    *punsignedp = type_unsigned(field);
  } else if (exp->code == bit_field_ref) {
    size_tree = tree_operand(exp, 1);
    *punsignedp = type_unsigned(exp);
  } else {
    mode = value_mode(exp);
    *pbitsize = get_mode_bitsize(mode);
    *punsignedp = type_unsigned(exp->type);
  }
  if (size_tree) {
    if (size_tree->code != integer_cst) {
      mode = BLKmode;
      *pbitsize = -1;
    } else {
      *pbitsize = static_cast<int>(tree_int_cst_low(size_tree));
    }
  }
  *pbitpos = 0;
  while (true) {
    if (exp->code == component_ref || exp->code == bit_field_ref) {
      tree pos =
          exp->code == component_ref ? as_decl(tree_operand(exp, 1))->bitpos : tree_operand(exp, 2);
      if (!pos)
        break;
      tree constant;
      tree var;
      split_position(pos, &constant, &var);
      if (constant)
        *pbitpos = hwi_add(*pbitpos, static_cast<host_wide_int>(tree_int_cst_low(constant)));
      if (var)
        offset = size_binop(plus_expr, offset, size_binop(exact_div_expr, var, size_int(8)));
    } else if (exp->code == array_ref) {
      tree index = tree_operand(exp, 1);
      tree domain = as_type(tree_operand(exp, 0)->type)->domain;
      tree low_bound = domain ? as_type(domain)->min : integer_zero_node;
      tree index_type = index->type;
      if (low_bound && !integer_zerop(low_bound))
        index = fold(build(minus_expr, index_type, index, lang_hooks.convert(sizetype, low_bound)));
      if (as_type(index->type)->precision != as_type(sizetype)->precision) {
        index =
            lang_hooks.convert(lang_hooks.type_for_size(as_type(sizetype)->precision, 0), index);
        index_type = index->type;
      }
      tree xindex = fold(build(mult_expr, index->type, index,
                               lang_hooks.convert(index->type, as_type(exp->type)->size)));
      if (xindex->code == integer_cst && tree_int_cst_high(xindex) == 0)
        *pbitpos = hwi_add(*pbitpos, static_cast<host_wide_int>(tree_int_cst_low(xindex)));
      else
        offset = size_binop(
            plus_expr, offset,
            size_binop(floor_div_expr, lang_hooks.convert(sizetype, xindex), size_int(8)));
    } else if (!transparent_conversion_p(exp)) {
      break;
    }
    if (exp->volatile_flag)
      *pvolatilep = 1;
    exp = tree_operand(exp, 0);
  }
  if (mode == VOIDmode && *pbitsize > 0 && *pbitpos % *pbitsize == 0) {
    mode = mode_for_size(static_cast<unsigned>(*pbitsize), int_class, 0);
    if (mode == BLKmode)
      mode = VOIDmode;
  }
  if (integer_zerop(offset))
    offset = nullptr;
  if (offset && contains_placeholder_p(offset))
    offset = build(with_record_expr, sizetype, offset, orig_exp);
  *pmode = mode;
  *poffset = offset;
  return exp;
}

int inner_reference_alignment(tree exp) {
  int align = 0;
  auto lower = [&align](int a) {
    if (align == 0 || a < align)
      align = a;
  };
  while (true) {
    if (exp->code == component_ref || exp->code == bit_field_ref) {
      tree pos =
          exp->code == component_ref ? as_decl(tree_operand(exp, 1))->bitpos : tree_operand(exp, 2);
      if (!pos)
        break;
      tree constant;
      tree var;
      split_position(pos, &constant, &var);
      if (var)
        lower(exp->code == component_ref ? as_decl(tree_operand(exp, 1))->align : 8);
    } else if (exp->code == array_ref) {
      tree index = tree_operand(exp, 1);
      tree size = as_type(exp->type)->size;
      if (index->code != integer_cst || !size || size->code != integer_cst)
        lower(as_type(exp->type)->align);
    } else if (!transparent_conversion_p(exp)) {
      break;
    }
    exp = tree_operand(exp, 0);
  }
  lower(as_type(exp->type)->align);
  return align;
}

int get_inner_unaligned_p(tree exp) {
  int needed_alignment = as_type(exp->type)->align;
  while (true) {
    if (exp->code == component_ref || exp->code == bit_field_ref) {
      if (as_type(tree_operand(exp, 0)->type)->align < needed_alignment)
        return 1;
    } else if (exp->code != array_ref && !transparent_conversion_p(exp)) {
      return 0;
    }
    exp = tree_operand(exp, 0);
  }
}
