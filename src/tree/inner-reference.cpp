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

// The value of an integer constant in its type's signedness.
__int128 cst_value(tree t) {
  uint64_t bits = (static_cast<uint64_t>(static_cast<uint32_t>(tree_int_cst_high(t))) << 32) |
                  tree_int_cst_low(t);
  if (t->type && type_unsigned(t->type))
    return static_cast<__int128>(bits);
  return static_cast<__int128>(static_cast<int64_t>(bits));
}

__int128 floor_div(__int128 a, __int128 b) {
  __int128 q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// A constant byte offset as a size: addresses wrap, so modulo 2^32.
tree byte_offset(__int128 bytes) {
  return size_int(static_cast<uint32_t>(static_cast<uint64_t>(bytes)));
}

// The largest constant bit position handed on: the bit-field routines add
// sizes and positions to it, in int, without reaching the top of the range.
constexpr int64_t max_constant_bitpos = int64_t{1} << 30;
// The bits moved from a larger position into the byte offset come in units
// of the widest alignment, which keeps what is known of the address.
constexpr int64_t offset_unit_bits = 64;

bool small_position(__int128 bits) {
  return bits >= 0 && bits <= max_constant_bitpos;
}

// The bit position of the element of a reference to an array with a
// constant index and element size, exactly; false when either varies.
bool constant_element_position(tree exp, __int128 *bits) {
  tree index = tree_operand(exp, 1);
  tree size = as_type(exp->type)->size;
  tree domain = as_type(tree_operand(exp, 0)->type)->domain;
  tree low_bound = domain ? as_type(domain)->min : nullptr;
  if (index->code != integer_cst || !size || size->code != integer_cst ||
      (low_bound && low_bound->code != integer_cst))
    return false;
  __int128 ordinal = cst_value(index) - (low_bound ? cst_value(low_bound) : 0);
  *bits = ordinal * cst_value(size);
  return true;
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
  // The constant position, exact: a product of a large index and element
  // size would wrap in int.
  __int128 bitpos = 0;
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
        bitpos += cst_value(constant);
      if (var)
        offset = size_binop(plus_expr, offset, size_binop(exact_div_expr, var, size_int(8)));
    } else if (exp->code == array_ref) {
      __int128 product;
      if (constant_element_position(exp, &product)) {
        // A constant index: the exact product, in the position while it is
        // small and positive, else in whole bytes in the offset.
        if (small_position(product)) {
          bitpos += product;
        } else {
          offset = size_binop(plus_expr, offset, byte_offset(floor_div(product, 8)));
          bitpos += product - floor_div(product, 8) * 8;
        }
      } else {
        tree index = tree_operand(exp, 1);
        tree domain = as_type(tree_operand(exp, 0)->type)->domain;
        tree low_bound = domain ? as_type(domain)->min : integer_zero_node;
        tree index_type = index->type;
        if (low_bound && !integer_zerop(low_bound))
          index =
              fold(build(minus_expr, index_type, index, lang_hooks.convert(sizetype, low_bound)));
        if (as_type(index->type)->precision != as_type(sizetype)->precision)
          index =
              lang_hooks.convert(lang_hooks.type_for_size(as_type(sizetype)->precision, 0), index);
        tree elt_size = as_type(exp->type)->size;
        if (elt_size && elt_size->code == integer_cst && tree_int_cst_high(elt_size) == 0 &&
            tree_int_cst_low(elt_size) % 8 == 0) {
          // A variable index times the element's bytes: the product in
          // bits would wrap four times as early.
          tree bytes = size_int(tree_int_cst_low(elt_size) / 8);
          offset = size_binop(plus_expr, offset,
                              size_binop(mult_expr, lang_hooks.convert(sizetype, index), bytes));
          if (exp->volatile_flag)
            *pvolatilep = 1;
          exp = tree_operand(exp, 0);
          continue;
        }
        tree xindex =
            fold(build(mult_expr, index->type, index, lang_hooks.convert(index->type, elt_size)));
        if (xindex->code == integer_cst && tree_int_cst_high(xindex) == 0)
          bitpos += tree_int_cst_low(xindex);
        else
          offset = size_binop(
              plus_expr, offset,
              size_binop(floor_div_expr, lang_hooks.convert(sizetype, xindex), size_int(8)));
      }
    } else if (!transparent_conversion_p(exp)) {
      break;
    }
    if (exp->volatile_flag)
      *pvolatilep = 1;
    exp = tree_operand(exp, 0);
  }
  // A position beyond what the bit-field routines take goes to the offset
  // but for its last bits.
  if (!small_position(bitpos)) {
    __int128 units = floor_div(bitpos, offset_unit_bits);
    offset = size_binop(plus_expr, offset, byte_offset(units * (offset_unit_bits / 8)));
    bitpos -= units * offset_unit_bits;
  }
  *pbitpos = static_cast<int>(bitpos);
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
  // What get_inner_reference moves from a large constant position into the
  // offset is known to be a multiple of the element size or of the offset
  // unit only.
  __int128 bitpos = 0;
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
        bitpos += cst_value(constant);
      if (var)
        lower(exp->code == component_ref ? as_decl(tree_operand(exp, 1))->align : 8);
    } else if (exp->code == array_ref) {
      tree index = tree_operand(exp, 1);
      tree size = as_type(exp->type)->size;
      __int128 product;
      if (index->code != integer_cst || !size || size->code != integer_cst)
        lower(as_type(exp->type)->align);
      else if (constant_element_position(exp, &product) && small_position(product))
        bitpos += product;
      else
        lower(as_type(exp->type)->align);
    } else if (!transparent_conversion_p(exp)) {
      break;
    }
    exp = tree_operand(exp, 0);
  }
  if (!small_position(bitpos))
    lower(static_cast<int>(offset_unit_bits));
  lower(as_type(exp->type)->align);
  return align;
}

bool get_inner_unaligned_p(tree exp) {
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
