// The second half of expand_expr: memory references (indirection, array
// elements, fields, bit-field references, offsets), set membership,
// constructors, conditional expressions and assignments.
#include <cstdlib>

#include "c/c-tree.h"
#include "base/flags.h"
#include "base/services.h"
#include "expand/function.h"
#include "expand/stmt.h"
#include "expr/expmed.h"
#include "expr/expr-internal.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "insn-emit.h"
#include "output/varasm.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "target/recog.h"
#include "tree/fold-const.h"
#include "tree/inner-reference.h"
#include "tree/lang-hooks.h"
#include "tree/stor-layout.h"
#include "tree/tree.h"

namespace {

// The alignment a value of the mode needs, in bits.
int mode_alignment(machine_mode mode) {
  return get_mode_alignment(mode);
}

tree sizetype_signed_index(tree index) {
  // The type asked for is signed, so a narrower signed index such as -1 keeps its value when
  // widened. An index that already has sizetype's precision is left alone, whatever its sign.
  if (as_type(index->type)->precision != as_type(sizetype)->precision)
    return lang_hooks.convert(lang_hooks.type_for_size(as_type(sizetype)->precision, 0), index);
  return index;
}

// The value of a one-byte integer read from a string constant.
rtx string_byte(tree string, uint32_t index) {
  // The byte is sign-extended, so 0xff gives -1, the form in which a CONST_INT holds a one-byte
  // value.
  return gen_const_int(static_cast<signed char>(as_string(string)->pointer[index]));
}

// The element of a constructor's list at a position, counting elements.
tree constructor_element_at(tree ctor, uint32_t index) {
  // Goes by position and ignores the purposes of the elements. A position past the end of the list
  // gives null, which the caller must check.
  tree elt = tree_operand(ctor, 1);
  for (uint32_t i = 0; elt && i < index; i++)
    elt = elt->chain;
  return elt;
}

} // namespace

rtx expand_indirect_ref(const expand_state &s) {
  tree exp = s.exp;
  tree exp1 = tree_operand(exp, 0);
  rtx addr;
  // The pointer is a save_expr that has not been computed yet. Its operand is expanded here
  // directly, so that the address can stay a sum that fits an addressing mode instead of being
  // forced into one register.
  if (exp1->code == save_expr_code && !tree_operand_rtx(exp1, 2) &&
      type_mode_of(exp1->type) == ptr_mode) {
    addr = expand_expr(tree_operand(exp1, 0), nullptr, VOIDmode, modifier_sum);
    // The registers in the address are copied because the result is kept as the value of the
    // save_expr. Later uses read it from that slot, and must not see changes made to the original
    // registers in between.
    addr = copy_all_regs(memory_address(s.mode, addr));
    tree_operand_rtx(exp1, 2) = addr;
  } else {
    addr = expand_expr(exp1, nullptr, VOIDmode, modifier_sum);
    addr = memory_address(s.mode, addr);
  }
  rtx temp = gen_rtx(MEM, s.mode, addr);
  // Marks the reference as lying inside an aggregate when the pointer comes from an addition,
  // which is how element accesses are written, or when the object is itself an aggregate. The mark
  // describes what the memory may overlap, so leaving it out where it belongs could allow wrong
  // reordering.
  if (exp1->code == plus_expr ||
      (exp1->code == save_expr_code && tree_operand(exp1, 0)->code == plus_expr) ||
      is_aggregate_type(s.type) ||
      (exp1->code == addr_expr && is_aggregate_type(tree_operand(exp1, 0)->type)))
    set_mem_in_aggregate(temp, true);
  set_mem_volatile(temp, exp->volatile_flag || flag_volatile);
  // A pointer to a const object may point to a variable that other code
  // changes: only the reference itself being static makes the memory
  // unchanging, not the const of what the pointer points to.
  set_mem_readonly(temp, exp->static_flag);
  return temp;
}

// Reduces the index to one counted from zero and then takes one of three ways: address arithmetic
// for a variable index or element size, the element's value when the array's contents are known,
// or expand_component_ref for a constant position in memory.
rtx expand_array_ref(const expand_state &s) {
  tree exp = s.exp;
  tree array = tree_operand(exp, 0);
  if (array->type->code != array_type)
    internal_error("expand_array_ref: array->type is not an array_type");
  tree domain = as_type(array->type)->domain;
  tree low_bound = domain ? as_type(domain)->min : integer_zero_node;
  tree index = tree_operand(exp, 1);
  tree elt_type = array->type->type;
  // A bound that depends on the enclosing record contains a placeholder; wrapping it with this
  // reference tells the expander which object to take the record from.
  if (low_bound && low_bound->code != integer_cst && contains_placeholder_p(low_bound))
    low_bound = build(with_record_expr, sizetype, low_bound, exp);
  // For an array with bounds 1 to 10, the index 3 becomes 2. An array without a domain counts as
  // starting at zero.
  if (low_bound && !integer_zerop(low_bound))
    index = fold(build(minus_expr, index->type, index, lang_hooks.convert(sizetype, low_bound)));

  // The rewriting into a pointer dereference is skipped for a reference that is not aligned,
  // because the resulting indirect_ref would be loaded as if it were aligned. Such references go
  // on to the extraction code instead.
  if ((index->code != integer_cst || as_type(elt_type)->size->code != integer_cst) &&
      !get_inner_unaligned_p(exp)) {
    // Pointer arithmetic: *(&array + index * size).
    tree variant = build_type_variant(elt_type, exp->readonly, exp->volatile_flag);
    tree array_adr = build1(addr_expr, build_pointer_type(variant), array);
    array_adr->side_effects = 0;
    // The index is widened before the multiplication, so that the product is computed in the full
    // width of an address and does not wrap in a narrow type.
    index = sizetype_signed_index(index);
    tree elt_size = size_in_bytes(elt_type);
    if (elt_size->code != integer_cst && contains_placeholder_p(elt_size))
      elt_size = build(with_record_expr, elt_size->type, elt_size, array);
    // The addition that follows counts bytes, so the scaling is done here: index 5 with 4-byte
    // elements gives 20.
    tree product =
        fold(build(mult_expr, index->type, index, lang_hooks.convert(index->type, elt_size)));
    tree sum = fold(build(plus_expr, array_adr->type, array_adr,
                          fold(build1(nop_expr, array_adr->type, product))));
    // The new node stands in for the original reference, so its flags are copied by hand. Without
    // the volatile flag, for example, the memory reference made from it would lose its volatile
    // mark.
    tree ref = build1(indirect_ref, exp->type, sum);
    ref->side_effects = exp->side_effects;
    ref->volatile_flag = exp->volatile_flag;
    ref->readonly = exp->readonly;
    return expand_expr(ref, s.target, s.tmode, s.modifier);
  }

  // A zero high half means that the index is not negative and fits in 32 bits, so the low half
  // alone can be compared and used as a position.
  if (index->code == integer_cst && tree_int_cst_high(index) == 0) {
    uint32_t i = tree_int_cst_low(index);
    // Reads the character at compile time. The index must be below the stored length, and the
    // access must be a one-byte integer, because string_byte yields just one byte.
    if (array->code == string_cst && i < static_cast<uint32_t>(as_string(array)->length) &&
        get_mode_class(s.mode) == int_class && get_mode_size(s.mode) == 1)
      return string_byte(array, i);
    // The element is taken straight from the list, which is possible only when the dropped
    // elements have no side effects. If the list is too short, nothing is returned here and the
    // element is read from memory in the usual way.
    if (array->code == constructor && !array->side_effects) {
      tree elt = constructor_element_at(array, i);
      if (elt)
        return expand_expr(fold(tree_value(elt)), s.target, s.tmode, s.modifier);
    } else if (optimize >= 1 && array->code == var_decl && array->readonly &&
               !array->side_effects && as_decl(array)->initial &&
               as_decl(array)->initial->code != error_mark) {
      // A read-only variable with a usable initializer can be replaced by the initial value of the
      // element. Here list elements are matched by their purpose, not by position, and an element
      // that is not listed falls through to a normal load.
      tree init = as_decl(array)->initial;
      if (init->code == constructor) {
        for (tree elt = tree_operand(init, 1); elt; elt = elt->chain)
          if (tree_purpose(elt) && tree_int_cst_equal(tree_purpose(elt), index))
            return expand_expr(fold(tree_value(elt)), s.target, s.tmode, s.modifier);
      } else if (init->code == string_cst && static_cast<uint32_t>(as_string(init)->length) > i) {
        return string_byte(init, i);
      }
    }
  }
  // The original expression is passed on, not the adjusted index, since get_inner_reference works
  // out the position from the tree again.
  return expand_component_ref(s);
}

rtx expand_component_ref(const expand_state &s) {
  tree exp = s.exp;
  if ((exp->code == component_ref || exp->code == bit_field_ref) &&
      tree_operand(exp, 0)->code == constructor && !constructor_rtl(tree_operand(exp, 0))) {
    // Picks the value of a field directly from a constructor that has no memory copy yet, which
    // avoids building the whole object. A field that is not listed falls through to the general
    // code.
    for (tree elt = tree_operand(tree_operand(exp, 0), 1); elt; elt = elt->chain)
      if (tree_purpose(elt) == tree_operand(exp, 1))
        return expand_expr(tree_value(elt), s.target, s.tmode, s.modifier);
  }

  int bitsize;
  int bitpos;
  tree offset;
  machine_mode mode1;
  int unsignedp;
  int volatilep = 0;
  // Strips the nested references down to the innermost object. What comes back is a constant
  // position in bits, an optional variable offset in bytes, and in mode1 the mode for a plain
  // access, or VOIDmode when the field has to be extracted as bits.
  tree tem = get_inner_reference(exp, &bitsize, &bitpos, &offset, &mode1, &unsignedp, &volatilep);
  // Nothing was stripped, so expanding tem would come straight back here without end.
  if (tem == exp)
    internal_error("expand_component_ref: tem is exp");

  // A union whose size is not constant cannot be given a temporary of known size, so the caller's
  // target is passed down for it; any other object is expanded without a target.
  bool union_variable = tem->type->code == union_type && as_type(tem->type)->size &&
                        as_type(tem->type)->size->code != integer_cst;
  rtx op0 = expand_expr(tem, union_variable ? s.target : nullptr, VOIDmode, modifier_sum);
  // The field needs an object that it can be taken from. A constant goes to memory if it is a
  // block or a floating value the target has no immediate for, and into a register otherwise.
  if (constant_p(op0)) {
    machine_mode object_mode = expr_mode(tem);
    if (object_mode == BLKmode ||
        (op0->code == CONST_DOUBLE && !target_const_double_ok(op0, object_mode)))
      op0 = validize_mem(force_const_mem(object_mode, op0));
    else
      op0 = force_reg(object_mode, op0);
  }

  // What op0's address is known to be aligned to once the variable offset
  // is added; the constant bit position comes on top.
  int alignment = inner_reference_alignment(exp) / 8;
  // The variable part of the position is added to the address, which works only for an object in
  // memory. The constant bit position is kept apart and applied further down.
  if (offset) {
    rtx offset_rtx = expand_expr(offset, nullptr, VOIDmode, modifier_normal);
    if (!mem_p(op0))
      internal_error("expand_component_ref: op0 is not a MEM");
    op0 = change_address(
        op0, VOIDmode, gen_rtx(PLUS, ptr_mode, mem_address(op0), force_reg(ptr_mode, offset_rtx)));
  }

  if (mem_p(op0) && volatilep && !mem_volatile(op0)) {
    // The rtx may be shared, for example with the declaration of the variable, so the volatile
    // mark goes on a copy. Marking the original would make unrelated accesses volatile too.
    op0 = copy_rtx(op0);
    set_mem_volatile(op0, true);
  }

  // The field as a memory reference of its own: when its address is what
  // is wanted, or when it can be loaded in its mode where it lies. A value
  // wanted as part of a sum is loaded all the same, so a field less aligned
  // than its mode is extracted whatever the modifier.
  bool memory_access = false;
  if (mode1 != VOIDmode && op0->code != REG && op0->code != SUBREG) {
    // With alignment 4 and a mode that needs 32 bits, a field at bit 64 passes the tests below and
    // is loaded directly, while one at bit 8 fails because 8 % 32 is not 0, and is extracted.
    machine_mode access_mode = mode1 == BLKmode ? s.mode : mode1;
    if (s.modifier == modifier_address || s.modifier == modifier_initializer)
      memory_access = true;
    else if ((mode1 == BLKmode || direct_load[mode1]) &&
             alignment * 8 >= mode_alignment(access_mode) &&
             bitpos % mode_alignment(access_mode) == 0)
      memory_access = true;
  }
  if (memory_access) {
    // Only whole bytes can be added to an address: bit 40 becomes an offset of 5.
    rtx addr = plus_constant_wide(mem_address(op0), bitpos / 8);
    // For these modifiers the address itself is used further, possibly as part of a larger sum, so
    // it is left as it is. In the other case change_address makes it valid for a load.
    if (s.modifier == modifier_address || s.modifier == modifier_sum ||
        s.modifier == modifier_initializer)
      op0 = gen_rtx(MEM, mode1, addr);
    else
      op0 = change_address(op0, mode1, addr);
    set_mem_in_aggregate(op0, true);
    set_mem_volatile(op0, mem_volatile(op0) || volatilep);
    // A structure member of a packed structure, as a value: the block moves
    // that copy it further assume the alignment of its type, so it is
    // copied into an aligned temporary here, a byte at a time as far as it
    // lies.
    // (An element of an array has no bit size of its own here: its type
    // gives the bytes.)
    int bytes = bitsize > 0 ? bitsize / 8 : type_byte_size(exp->type);
    // Applies to block values that start and end on whole bytes and whose known alignment, in
    // bits, is below that of their type. A member with 32-bit alignment at byte 2 of a 4-byte
    // aligned object is known to be aligned to 2 bytes only, so it is copied.
    if (mode1 == BLKmode && s.modifier != modifier_address && s.modifier != modifier_initializer &&
        bytes > 0 && bitsize % 8 == 0 &&
        known_alignment(alignment, bitpos / 8) * 8 < as_type(exp->type)->align) {
      rtx temp = assign_stack_temp(BLKmode, bytes, 0);
      set_mem_in_aggregate(temp, true);
      emit_block_move(temp, op0, gen_const_int(bytes), known_alignment(alignment, bitpos / 8));
      return temp;
    }
    // The reference is already in a mode the caller can take. Otherwise the value is loaded and
    // extended according to the signedness of the field, not of the expression.
    if (mode1 == s.mode || mode1 == BLKmode || mode1 == s.tmode)
      return op0;
    rtx target = s.target ? s.target : gen_reg_rtx(s.tmode != VOIDmode ? s.tmode : s.mode);
    convert_move(target, op0, unsignedp);
    return target;
  }

  // From here on the field is extracted with shifts and masks or a bit-field insn. A block value
  // has no mode to extract into, so an integer mode that holds its bits is used, and a field too
  // wide for any such mode is an internal error.
  machine_mode ext_mode = s.mode;
  if (ext_mode == BLKmode) {
    ext_mode = mode_for_size(static_cast<unsigned>(bitsize), int_class, 1);
    if (ext_mode == BLKmode)
      internal_error("expand_component_ref: ext_mode is BLKmode");
  }
  op0 = validize_mem(op0);
  op0 = extract_bit_field(op0, bitsize, bitpos, unsignedp, s.target, ext_mode, ext_mode, alignment,
                          type_byte_size(tem->type));
  // The caller expects a block in memory, but the bits are now in an integer value. They are
  // stored in a stack slot, and a copy of that reference is relabelled BLKmode, so the reference
  // used in the move keeps its integer mode.
  if (s.mode == BLKmode) {
    rtx new_mem = assign_stack_temp(ext_mode, bitsize / 8, 0);
    emit_move_insn(new_mem, op0);
    op0 = copy_rtx(new_mem);
    put_mode(op0, BLKmode);
    set_mem_in_aggregate(op0, true);
  }
  return op0;
}

// Forms the address of the object plus the offset and refers to memory there. The offset is added
// as it stands, without any scaling by the size of a type.
rtx expand_offset_ref(const expand_state &s) {
  tree exp = s.exp;
  tree addr_of = build1(addr_expr, exp->type, tree_operand(exp, 0));
  tree sum = build(plus_expr, exp->type, addr_of, tree_operand(exp, 1));
  rtx addr = expand_expr(sum, nullptr, VOIDmode, modifier_sum);
  rtx temp = gen_rtx(MEM, s.mode, memory_address(s.mode, addr));
  set_mem_in_aggregate(temp, true);
  set_mem_volatile(temp, exp->volatile_flag || flag_volatile);
  return temp;
}

rtx expand_in_expr(const expand_state &s) {
  tree exp = s.exp;
  tree set = tree_operand(exp, 0);
  tree index = tree_operand(exp, 1);
  int iunsignedp = type_unsigned(index->type);
  tree set_type = set->type;
  tree domain = as_type(set_type)->domain;
  tree set_low_bound = as_type(domain)->min;
  tree set_high_bound = as_type(domain)->max;
  machine_mode index_mode = expr_mode(index);

  // The operands are expanded first, so their side effects take place even when the answer turns
  // out to be a constant zero.
  rtx index_val = expand_expr(index, nullptr, VOIDmode, modifier_normal);
  rtx lo_r = expand_expr(set_low_bound, nullptr, VOIDmode, modifier_normal);
  rtx hi_r = expand_expr(set_high_bound, nullptr, VOIDmode, modifier_normal);
  rtx setval = expand_expr(set, nullptr, VOIDmode, modifier_normal);
  if (!mem_p(setval))
    internal_error("expand_in_expr: setval is not a MEM");
  rtx setaddr = mem_address(setval);
  preexpand_calls(exp);

  // With three constants the test is settled at once: an empty range or an index outside the
  // bounds gives 0 and emits no comparison.
  if (index_val->code == CONST_INT && lo_r->code == CONST_INT && hi_r->code == CONST_INT &&
      (intval(hi_r) < intval(lo_r) || intval(index_val) < intval(lo_r) ||
       intval(hi_r) < intval(index_val)))
    return const0_rtx;

  rtx target = s.target ? s.target : gen_reg_rtx(s.tmode != VOIDmode ? s.tmode : s.mode);
  rtx op1 = gen_label_rtx();
  rtx op0 = gen_label_rtx();
  if (!(index_val->code == CONST_INT && lo_r->code == CONST_INT)) {
    emit_cmp_insn(index_val, lo_r, LT, nullptr, get_mode(index_val), iunsignedp, 0);
    emit_jump_insn(gen_blt(op1));
  }
  if (!(index_val->code == CONST_INT && hi_r->code == CONST_INT)) {
    emit_cmp_insn(index_val, hi_r, GT, nullptr, get_mode(index_val), iunsignedp, 0);
    emit_jump_insn(gen_bgt(op1));
  }

  // The bit of element e is bit e - min of the bytes from the set's
  // address: byte (e - min) / 8, bit (e - min) % 8.
  rtx diff = expand_binop(index_mode, sub_optab, index_val, lo_r, nullptr, iunsignedp,
                          method_widen_or_libcall);
  // For a set that starts at 3, element 14 has the difference 11, which is bit 3 of byte 1.
  rtx quo =
      expand_divmod(0, trunc_div_expr, index_mode, diff, gen_const_int(8), nullptr, iunsignedp);
  rtx rem =
      expand_divmod(1, trunc_mod_expr, index_mode, diff, gen_const_int(8), nullptr, iunsignedp);
  rtx addr = memory_address(byte_mode, expand_binop(index_mode, add_optab, quo, setaddr, nullptr,
                                                    iunsignedp, method_widen_or_libcall));
  rtx byte = gen_rtx(MEM, byte_mode, addr);
  // Brings the wanted bit down to position 0; the AND with 1 then removes the other bits,
  // including copies of the sign bit shifted in from the left.
  rtx shifted =
      expand_shift(arshift_expr, byte_mode, byte, make_tree(index->type, rem), nullptr, 1);
  rtx result =
      expand_binop(byte_mode, and_optab, shifted, const1_rtx,
                   get_mode(target) == byte_mode ? target : nullptr, 1, method_widen_or_libcall);
  // The AND may deliver its result in another register or in the byte mode, so it is widened into
  // target as an unsigned value, which keeps it 0 or 1.
  if (result != target)
    convert_move(target, result, 1);
  // The path for an index in range jumps over the store of zero. Both paths then meet with the
  // answer in the same target.
  emit_jump_to(op0);
  emit_label(op1);
  emit_move_insn(target, const0_rtx);
  emit_label(op0);
  return target;
}

rtx expand_constructor(const expand_state &s) {
  tree exp = s.exp;
  // No object is built when the value is not wanted; the elements are still expanded one by one
  // for their side effects.
  if (s.ignore) {
    for (tree elt = tree_operand(exp, 1); elt; elt = elt->chain)
      expand_expr(tree_value(elt), const0_rtx, VOIDmode, modifier_normal);
    return const0_rtx;
  }
  tree size = as_type(s.type)->size;
  // The size is stored in bits, hence the division by 8. With 4-byte words and alignment, 12 bytes
  // take 3 moves and count as many, while 8 bytes take 2 and do not.
  bool many_moves =
      size && size->code == integer_cst &&
      move_by_pieces_ninsns(tree_int_cst_low(size) / 8, as_type(s.type)->align / 8) > 2;
  // A static constructor is copied from the constant pool when it is a block with no usable
  // target, when its address is needed, or when it would take many moves. In an initializer a
  // constant constructor has to be in the pool, since no code can run to build it.
  if ((exp->static_flag && ((s.mode == BLKmode && !(s.target && safe_from_p(s.target, exp))) ||
                            exp->addressable || many_moves)) ||
      (s.modifier == modifier_initializer && exp->constant)) {
    rtx constructor_mem = output_constant_def(exp);
    if (s.modifier == modifier_normal)
      return mem_for_modifier(constructor_mem, modifier_normal);
    return constructor_mem;
  }
  rtx target = s.target;
  // A target that the elements read from cannot be filled in place: in a = {a.y, a.x} the first
  // store would destroy a value needed by the second. A fresh register or stack temporary is used
  // instead.
  if (!target || !safe_from_p(target, exp)) {
    if (s.mode != BLKmode && !exp->addressable)
      target = gen_reg_rtx(s.tmode != VOIDmode ? s.tmode : s.mode);
    else
      target = temp_for_type(s.type, s.mode, type_byte_size(s.type), 0);
  }
  store_constructor(exp, target);
  return target;
}

namespace {

// Puts the cleanup flag's moves after each arm and queues one conditional
// cleanup running the arm's cleanups that ran.
void queue_conditional_cleanups(tree then_cleanups, tree else_cleanups, rtx then_end,
                                rtx else_end) {
  // At run time the flag records which arm was executed: 1 for the first and 0 for the second. The
  // cleanups run much later, after the arms have joined, and can no longer test the original
  // condition.
  rtx flag = gen_reg_rtx(word_mode);
  rtx last = get_last_insn();
  emit_move_insn(flag, const1_rtx);
  // The move can only be emitted at the end of the insn chain, so it is found again as the first
  // insn after the old last one and then moved to the end of its arm. When the chain was empty
  // before, it is the first insn of all.
  rtx first_new = last ? insn_next(last) : get_insns();
  reorder_insns(first_new, get_last_insn(), then_end);
  last = get_last_insn();
  emit_move_insn(flag, const0_rtx);
  first_new = last ? insn_next(last) : get_insns();
  reorder_insns(first_new, get_last_insn(), else_end);
  // Wraps the flag register in a tree, with no insns of its own, so that the cleanup can be
  // written as an ordinary conditional expression. An arm without cleanups is represented by a
  // zero constant.
  tree flag_expr = make_node(rtl_expr);
  flag_expr->type = integer_type_node;
  tree_operand_rtx(flag_expr, 0) = nullptr;
  tree_operand_rtx(flag_expr, 1) = flag;
  flag_expr = save_expr(flag_expr);
  tree cond = fold(build(cond_expr, void_type_node, lang_hooks.truthvalue_conversion(flag_expr),
                         then_cleanups ? then_cleanups : integer_zero_node,
                         else_cleanups ? else_cleanups : integer_zero_node));
  cleanups_this_call = tree_cons(nullptr, cond, cleanups_this_call);
  interim_eh_hook(nullptr);
}

// Stores an arm into temp, or expands it for its effects.
void expand_arm(tree arm, rtx temp, bool ignore) {
  if (temp)
    store_expr(arm, temp, 0);
  else
    expand_expr(arm, ignore ? const0_rtx : nullptr, VOIDmode, modifier_normal);
}

} // namespace

rtx expand_cond_expr(const expand_state &s) {
  tree exp = s.exp;
  tree cond = tree_operand(exp, 0);
  tree arm1 = tree_operand(exp, 1);
  tree arm2 = tree_operand(exp, 2);

  // c ? 1 : 0 with a comparison is the comparison itself, so no jumps are needed, only a
  // conversion if its mode differs from the one wanted.
  if (integer_onep(arm1) && integer_zerop(arm2) && tree_code_class(cond->code) == '<') {
    if (s.ignore) {
      expand_expr(cond, const0_rtx, VOIDmode, s.modifier);
      return const0_rtx;
    }
    rtx op0 = expand_expr(cond, s.target, s.mode, s.modifier);
    if (get_mode(op0) == s.mode)
      return op0;
    rtx target = s.target ? s.target : gen_reg_rtx(s.mode);
    convert_move(target, op0, s.unsignedp);
    return target;
  }

  rtx temp = nullptr;
  rtx original = s.original_target;
  if (!s.ignore) {
    // The caller's target can hold the result only if the condition does not read it, since some
    // paths below store into it before the test. A volatile target is refused because those paths
    // may write it twice.
    if (original && safe_from_p(original, cond) && get_mode(original) == s.mode &&
        !(mem_p(original) && mem_volatile(original))) {
      temp = original;
    } else if (s.mode == BLKmode) {
      tree size = as_type(s.type)->size;
      if (!size || size->code != integer_cst)
        internal_error("expand_cond_expr: size is null or size is not an integer_cst");
      // The size in bits is rounded up to whole bytes, so 33 bits take 5.
      temp = temp_for_type(s.type, BLKmode, (tree_int_cst_low(size) + 7) / 8, 0);
    } else {
      temp = gen_reg_rtx(s.mode);
    }
  }

  tree singleton = nullptr;
  tree binary_op = nullptr;
  tree unary_op = nullptr;
  // Looks for an arm that is the first operand of an operation in the other arm, as in c ? x + 1 :
  // x. Then x can be computed once without a branch, and only the operation has to be made
  // conditional.
  if (tree_code_class(arm1->code) == '2' && operand_equal_p(arm2, tree_operand(arm1, 0), 0)) {
    singleton = arm2;
    binary_op = arm1;
  } else if (tree_code_class(arm2->code) == '2' &&
             operand_equal_p(arm1, tree_operand(arm2, 0), 0)) {
    singleton = arm1;
    binary_op = arm2;
  } else if (tree_code_class(arm1->code) == '1' &&
             operand_equal_p(arm2, tree_operand(arm1, 0), 0)) {
    singleton = arm2;
    unary_op = arm1;
  } else if (tree_code_class(arm2->code) == '1' &&
             operand_equal_p(arm1, tree_operand(arm2, 0), 0)) {
    singleton = arm1;
    unary_op = arm2;
  }

  // c ? x + 1 : x and the like: x plus the store-flag value of c.
  if (temp && singleton && binary_op &&
      (binary_op->code == plus_expr || binary_op->code == minus_expr ||
       binary_op->code == bit_ior_expr || binary_op->code == bit_xor_expr) &&
      integer_onep(tree_operand(binary_op, 1)) && tree_code_class(cond->code) == '<' &&
      !cond->side_effects) {
    // The flag must be 1 when the operation is to take place. In c ? x : x + 1 that is when c is
    // false, so the condition is inverted first.
    bool inverted = singleton == arm1;
    if (inverted)
      tree_operand(exp, 0) = invert_truthvalue(cond);
    rtx flag = do_store_flag(tree_operand(exp, 0), safe_from_p(temp, singleton) ? temp : nullptr,
                             s.mode, branches_expensive() ? 0 : 1);
    if (flag) {
      optab table = binary_op->code == plus_expr      ? add_optab
                    : binary_op->code == minus_expr   ? sub_optab
                    : binary_op->code == bit_ior_expr ? ior_optab
                                                      : xor_optab;
      // A zero flag leaves x unchanged under each of the four operations, so x op flag gives the
      // right result for both outcomes without a jump.
      rtx value = expand_expr(singleton, nullptr, VOIDmode, modifier_normal);
      return expand_binop(s.mode, table, value, flag, temp, s.unsignedp, method_widen_or_libcall);
    }
    // No store-flag sequence was produced, so the original condition is put back for the jumps
    // below, which choose their direction from its original sense.
    if (inverted)
      tree_operand(exp, 0) = cond;
  }

  // Stack adjustments still pending are emitted before the paths divide, and none may be deferred
  // until they join again. Otherwise one path could pop what the other does not, and the stack
  // depth would differ at the join.
  do_pending_stack_adjust();
  inhibit_defer_pop++;
  rtx op0 = gen_label_rtx();
  rtx then_end = nullptr;
  rtx else_end = nullptr;
  tree then_cleanups = nullptr;
  tree else_cleanups = nullptr;
  tree old_cleanups = cleanups_this_call;

  if (singleton && !cond->side_effects) {
    // The value of x has to survive in temp while the condition and the second operand are
    // evaluated. A hard register could be overwritten meanwhile, and a temp used by the second
    // operand would be changed too early, so a new pseudo takes its place.
    if (temp && (hard_reg_p(temp) || (binary_op && !safe_from_p(temp, tree_operand(binary_op, 1)))))
      temp = gen_reg_rtx(s.mode);
    if (temp)
      store_expr(singleton, temp, 0);
    else
      expand_expr(singleton, s.ignore ? const0_rtx : nullptr, VOIDmode, modifier_normal);
    then_end = get_last_insn();
    // temp already holds the plain value, so the jump skips the operation on the outcome that
    // selects that arm.
    if (singleton == arm1)
      jumpif(cond, op0);
    else
      jumpifnot(cond, op0);
    // Cleanups queued by the shared value and the condition belong to both outcomes and stay
    // unconditional. Only those added after this point depend on the branch.
    old_cleanups = cleanups_this_call;
    // The operation is rebuilt on the value already in temp, so that x is not evaluated a second
    // time. When the result is ignored, the second operand alone is expanded, for its effects.
    if (binary_op && temp)
      store_expr(
          build(binary_op->code, s.type, make_tree(s.type, temp), tree_operand(binary_op, 1)), temp,
          0);
    else if (binary_op)
      expand_expr(tree_operand(binary_op, 1), s.ignore ? const0_rtx : nullptr, VOIDmode,
                  modifier_normal);
    else if (temp)
      store_expr(build1(unary_op->code, s.type, make_tree(s.type, temp)), temp, 0);
    else
      expand_expr(unary_op, s.ignore ? const0_rtx : nullptr, VOIDmode, modifier_normal);
  } else if (temp && tree_code_class(cond->code) == '<' && integer_zerop(tree_operand(cond, 1)) &&
             operand_equal_p(tree_operand(cond, 0), arm1, 0) && !cond->side_effects &&
             safe_from_p(temp, arm2)) {
    // Handles forms such as x != 0 ? x : y. x is stored first, the jump keeps it when the
    // condition holds, and otherwise y replaces it, which is why y must not depend on temp.
    if (hard_reg_p(temp))
      temp = gen_reg_rtx(s.mode);
    store_expr(arm1, temp, 0);
    then_end = get_last_insn();
    jumpif(cond, op0);
    old_cleanups = cleanups_this_call;
    store_expr(arm2, temp, 0);
  } else if (temp && tree_code_class(cond->code) == '<' && integer_zerop(tree_operand(cond, 1)) &&
             operand_equal_p(tree_operand(cond, 0), arm2, 0) && !cond->side_effects &&
             safe_from_p(temp, arm1)) {
    // The mirror case, such as x == 0 ? y : x: x is stored first, and the jump is taken when the
    // condition is false.
    if (hard_reg_p(temp))
      temp = gen_reg_rtx(s.mode);
    store_expr(arm2, temp, 0);
    then_end = get_last_insn();
    jumpifnot(cond, op0);
    old_cleanups = cleanups_this_call;
    store_expr(arm1, temp, 0);
  } else {
    // The general case, with two labels: op0 starts the second arm and op1 is the join.
    rtx op1 = gen_label_rtx();
    jumpifnot(cond, op0);
    old_cleanups = cleanups_this_call;
    expand_arm(arm1, temp, s.ignore);
    then_end = get_last_insn();
    // Cleanups and queued increments of the first arm are dealt with before the jump. Left until
    // later, their insns would land in the second arm or after the join.
    then_cleanups = defer_cleanups_to(old_cleanups);
    emit_queue();
    emit_jump_to(op1);
    emit_label(op0);
    expand_arm(arm2, temp, s.ignore);
    // The code after the branches places op0 as the join label, so the name now takes over the
    // label that the first arm jumps to.
    op0 = op1;
  }
  // Noted before the queue is flushed, because the store of the cleanup flag is later inserted
  // after this insn.
  else_end = get_last_insn();
  else_cleanups = defer_cleanups_to(old_cleanups);
  emit_queue();
  emit_label(op0);
  inhibit_defer_pop--;

  if (then_cleanups || else_cleanups)
    queue_conditional_cleanups(then_cleanups, else_cleanups, then_end, else_end);
  return temp;
}

rtx expand_modify_expr(const expand_state &s) {
  tree exp = s.exp;
  tree lhs = tree_operand(exp, 0);
  tree rhs = tree_operand(exp, 1);
  // With a destination more complex than a plain variable, calls inside the expression are
  // expanded first, so that they cannot disturb registers holding the address of the destination.
  if (lhs->code != var_decl && lhs->code != result_decl && lhs->code != parm_decl)
    preexpand_calls(exp);

  // A one-bit field ORed or ANDed with another one-bit field: a test and a
  // store of the constant.
  if (s.ignore && lhs->code == component_ref &&
      (rhs->code == bit_ior_expr || rhs->code == bit_and_expr) && tree_operand(rhs, 0) == lhs &&
      tree_operand(rhs, 1)->code == component_ref) {
    tree f0 = tree_operand(lhs, 1);
    tree f1 = tree_operand(tree_operand(rhs, 1), 1);
    tree size0 = as_decl(f0)->size;
    tree size1 = as_decl(f1)->size;
    if (size0 && size1 && size0->code == integer_cst && size1->code == integer_cst &&
        tree_int_cst_low(size0) == 1 && tree_int_cst_low(size1) == 1) {
      rtx label = gen_label_rtx();
      bool ior = rhs->code == bit_ior_expr;
      // s.a |= t.b needs a store only when t.b is 1, and s.a &= t.b only when it is 0, so the jump
      // skips the other case. The field being changed is never read.
      do_jump(tree_operand(rhs, 1), ior ? label : nullptr, ior ? nullptr : label);
      expand_assignment(
          lhs, lang_hooks.convert(rhs->type, ior ? integer_one_node : integer_zero_node), 0);
      // Any stack adjustment left by the assignment must be emitted on this side of the label,
      // since the path that jumps has not made the same pushes.
      do_pending_stack_adjust();
      emit_label(label);
      return const0_rtx;
    }
  }

  // Some parts of the type must keep their old values in the destination. They are saved before
  // the assignment overwrites the whole object and stored back afterwards; this is skipped when
  // the exact type of both sides is known.
  tree noncopied = as_type(lhs->type)->noncopied_parts;
  tree saved = nullptr;
  if (noncopied && (!fixed_type_p(rhs) || !fixed_type_p(lhs)))
    saved = save_noncopied_parts(stabilize_reference(lhs), noncopied);
  rtx temp = expand_assignment(lhs, rhs, !s.ignore);
  for (; saved; saved = saved->chain)
    expand_assignment(tree_purpose(saved), tree_value(saved), 0);
  return temp;
}

rtx expand_init_expr(const expand_state &s) {
  tree exp = s.exp;
  tree lhs = tree_operand(exp, 0);
  tree rhs = tree_operand(exp, 1);
  tree noncopied = as_type(lhs->type)->noncopied_parts;
  tree inits = nullptr;
  // Unlike an assignment, an initialization has no old values to keep, so the parts get initial
  // values from init_noncopied_parts. In that list the value is the destination and the purpose
  // the source, the reverse of the list used for assignments.
  if (noncopied && !fixed_type_p(rhs))
    inits = init_noncopied_parts(stabilize_reference(lhs), noncopied);
  rtx temp = expand_assignment(lhs, rhs, !s.ignore);
  for (; inits; inits = inits->chain)
    expand_assignment(tree_value(inits), tree_purpose(inits), 0);
  return temp;
}

rtx expand_target_expr(const expand_state &s) {
  tree exp = s.exp;
  tree slot = tree_operand(exp, 0);
  if (slot->code != var_decl)
    internal_error("expand_target_expr: slot is not a var_decl");
  // Starts from the target as the caller passed it, not the one adjusted by the entry rules,
  // because the slot variable is going to live there.
  rtx target = s.ignore ? nullptr : s.original_target;
  bool queued_cleanup = false;
  if (!target) {
    // The slot already has a place. If its initializer is gone too, the expression has been
    // expanded before, and the existing object is the answer.
    if (decl_rtl(slot)) {
      target = decl_rtl(slot);
      if (!tree_operand(exp, 1))
        return target;
    } else {
      target = temp_for_type(s.type, s.mode, type_byte_size(s.type), 2);
      // The slot variable can be referred to after the current statement's temporaries are
      // released, so its stack space has to be kept from being reused.
      preserve_temp_slots(target);
      decl_rtl(slot) = target;
      // A cleanup is made and queued only when the storage is allocated here. With a target
      // supplied by the caller, nothing is queued in this function.
      if (!tree_operand(exp, 2))
        tree_operand(exp, 2) = maybe_build_cleanup(slot);
      if (tree_operand(exp, 2)) {
        cleanups_this_call = tree_cons(nullptr, tree_operand(exp, 2), cleanups_this_call);
        queued_cleanup = true;
      }
    }
  } else {
    // Storage the slot already has takes precedence over the caller's target, since earlier
    // references to the variable point there.
    if (decl_rtl(slot)) {
      target = decl_rtl(slot);
      if (!tree_operand(exp, 1))
        return target;
    }
    decl_rtl(slot) = target;
  }
  tree init = tree_operand(exp, 1);
  // The initializer is detached before it is expanded, so that a second expansion of the same node
  // returns the slot instead of running the initializer again.
  tree_operand(exp, 1) = nullptr;
  rtx value = expand_expr(init, target, s.tmode, s.modifier);
  // Called only once the initializer has been expanded, so the new cleanup is not announced while
  // the object is still being built.
  if (queued_cleanup)
    interim_eh_hook(nullptr);
  return value;
}
