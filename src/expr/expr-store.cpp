// Stores of values into places: assignments, expansion straight into a
// target, constructors and fields; and the analyses they rest on (reference
// decomposition, safety of a target against an expression, operands from
// address sums).
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bytecode/bc-expand.h"
#include "base/flags.h"
#include "base/services.h"
#include "expand/function.h"
#include "expand/stmt.h"
#include "expr/expmed.h"
#include "expr/expr-internal.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "insn-emit.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/recog.h"
#include "tree/fold-const.h"
#include "tree/inner-reference.h"
#include "tree/lang-hooks.h"
#include "tree/stor-layout.h"
#include "tree/tree.h"

namespace {

// The object of a reference with a variable byte offset, re-addressed.
rtx add_variable_offset(rtx object, tree offset) {
  // The offset is a byte count known only at run time. It is expanded first, then forced into a
  // register of ptr_mode, so the new address is the old one plus a register.
  rtx offset_rtx = expand_expr(offset, nullptr, VOIDmode, modifier_normal);
  if (!mem_p(object))
    internal_error("add_variable_offset: object is not a MEM");
  return change_address(
      object, VOIDmode,
      gen_rtx(PLUS, ptr_mode, mem_address(object), force_reg(ptr_mode, offset_rtx)));
}

// Picks the array references that assignment handles as fields. The first half tests for constants
// rather than alignment: an integer_cst index with an element type of constant size has a position
// known at compile time. Other array references qualify only if get_inner_unaligned_p says so.
bool unaligned_array_ref_p(tree to) {
  return to->code == array_ref &&
         ((tree_operand(to, 1)->code == integer_cst && as_type(to->type)->size &&
           as_type(to->type)->size->code == integer_cst) ||
          get_inner_unaligned_p(to));
}

// Splits the target into a containing object, a variable byte offset and a constant bit position,
// then leaves the store itself to store_field. Gives nullptr unless want_value is set.
rtx component_assignment(tree to, tree from, int want_value) {
  push_temp_slots();
  int bitsize;
  int bitpos;
  tree offset;
  machine_mode mode1;
  int unsignedp;
  int volatilep = 0;
  tree tem = get_inner_reference(to, &bitsize, &bitpos, &offset, &mode1, &unsignedp, &volatilep);
  // A VOIDmode field is stored as bits, and its value may be read back out of the same object
  // afterwards. The reference is therefore used twice, so it is stabilized first and its side
  // effects do not run again.
  if (mode1 == VOIDmode && want_value)
    tem = stabilize_reference(tem);
  // Bits become bytes here, because store_field takes its alignment in bytes while bitsize and
  // bitpos stay in bits.
  int alignment = inner_reference_alignment(to) / 8;
  rtx to_rtx = expand_expr(tem, nullptr, VOIDmode, modifier_normal);
  if (offset)
    to_rtx = add_variable_offset(to_rtx, offset);
  // The MEM of the object may be shared with other uses, so the volatile flag must not be set on
  // it directly. Without an offset it is re-addressed first; with one, add_variable_offset has
  // already done so.
  if (volatilep && mem_p(to_rtx)) {
    if (!offset)
      to_rtx = change_address(to_rtx, get_mode(to_rtx), mem_address(to_rtx));
    set_mem_volatile(to_rtx, true);
  }
  rtx result =
      store_field(to_rtx, bitsize, bitpos, mode1, from, want_value ? expr_mode(to) : VOIDmode,
                  unsignedp, alignment, type_byte_size(tem->type));
  // The result may live in a temporary slot, so it has to be preserved before the slots of this
  // level are freed and popped. The same order is kept in expand_assignment.
  preserve_temp_slots(result);
  free_temp_slots();
  pop_temp_slots();
  if (!want_value)
    return nullptr;
  return convert_modes(expr_mode(to), expr_mode(from), result, type_unsigned(to->type));
}

// Packs the set's constant bits into words and stores them; gives the
// elements that are not constant.
tree store_set_words(tree exp, rtx target, int nbytes) {
  int nbits = nbytes * 8;
  // One char stands for each bit of the set; the extra one keeps the buffer non-empty when nbits
  // is 0.
  std::vector<char> bits(static_cast<size_t>(nbits) + 1, 0);
  tree rest = get_set_constructor_bits(exp, bits.data(), nbits);
  int set_word_size = as_type(exp->type)->align;
  machine_mode mode = mode_for_size(static_cast<unsigned>(set_word_size), int_class, 1);
  // A target outside memory is written as a single word, with no offset to step through, so the
  // set must fit in one set word.
  if (!mem_p(target) && nbits > set_word_size)
    internal_error("store_set_words: wide set not in memory");
  // The inner loop advances bit_pos while offset counts bytes: a set of 8 bytes with 32-bit words
  // gives stores at offsets 0 and 4. Words that are zero are stored too, so the target needs no
  // clearing beforehand.
  for (int offset = 0, bit_pos = 0; bit_pos < nbits; offset += set_word_size / 8) {
    uint32_t word = 0;
    for (int ibit = 0; ibit < set_word_size && bit_pos < nbits; ibit++, bit_pos++) {
      if (!bits[static_cast<size_t>(bit_pos)])
        continue;
      // Element 0 of a word goes to the most significant bit on a big-endian target and to bit 0
      // otherwise: with 32-bit words, ibit 0 maps to bit 31 or to bit 0.
      int b = bytes_big_endian() ? set_word_size - 1 - ibit : ibit;
      word |= 1u << b;
    }
    rtx place = mem_p(target)
                    ? change_address(target, mode, plus_constant_wide(mem_address(target), offset))
                    : target;
    emit_move_insn(place, gen_const_int(static_cast<host_wide_int>(word)));
  }
  return rest;
}

// Builds a set in two stages: constant members are packed into words where that suits, and the
// members left over are set by library calls that work on the set's address.
void store_set_constructor(tree exp, rtx target) {
  int nbytes = type_byte_size(exp->type);
  if (nbytes < 0)
    internal_error("store_set_constructor: unexpected nbytes < 0");
  tree elt = tree_operand(exp, 1);
  // A constructor with no elements is the empty set, so clearing the storage is the whole job.
  if (!elt) {
    clear_storage(target, expr_size(exp));
    return;
  }
  tree domain = as_type(exp->type)->domain;
  tree domain_min = lang_hooks.convert(sizetype, as_type(domain)->min);
  tree domain_max = lang_hooks.convert(sizetype, as_type(domain)->max);
  // The number of bits in the set is max - min + 1, so a domain of 10 to 41 gives 32.
  tree bitlength =
      size_binop(plus_expr, size_binop(minus_expr, domain_max, domain_min), size_one_node);
  bool need_clear = false;
  // Packing words serves sets that are in a register, small, or built from several elements, and
  // leaves just the non-constant elements for the loop below. A set in memory of more than 16
  // bytes with a single element, say 32 bytes holding one range, skips the packing; nothing has
  // written its storage yet, so need_clear records that.
  if (get_mode(target) != BLKmode || nbytes <= 16 || elt->chain) {
    elt = store_set_words(exp, target, nbytes);
  } else {
    need_clear = true;
  }
  for (; elt; elt = elt->chain) {
    tree startbit = tree_purpose(elt);
    tree endbit = tree_value(elt);
    // An element without a purpose is a single member and not a range. Its value serves as both
    // start and end, and save_expr keeps it from being evaluated twice.
    if (!startbit) {
      startbit = save_expr(endbit);
      endbit = startbit;
    }
    startbit = lang_hooks.convert(sizetype, startbit);
    endbit = lang_hooks.convert(sizetype, endbit);
    // Bits are numbered from the start of the domain, so with a minimum of 10 the member 13
    // becomes bit 3.
    if (!integer_zerop(domain_min)) {
      startbit = size_binop(minus_expr, startbit, domain_min);
      endbit = size_binop(minus_expr, endbit, domain_min);
    }
    machine_mode size_mode = type_mode_of(sizetype);
    rtx bitlength_rtx = expand_expr(bitlength, nullptr, size_mode, modifier_address);
    rtx startbit_rtx = expand_expr(startbit, nullptr, size_mode, modifier_address);
    rtx endbit_rtx = expand_expr(endbit, nullptr, size_mode, modifier_address);
    rtx targetx = target;
    // The library calls need an address, so a set in a register is copied to a stack slot, changed
    // there, and copied back at the end of each pass of the loop.
    if (reg_p(target)) {
      targetx = assign_stack_temp(get_mode(target), get_mode_size(get_mode(target)), 0);
      emit_move_insn(targetx, target);
    } else if (!mem_p(target)) {
      internal_error("store_set_constructor: target is not a MEM");
    }
    if (startbit_rtx->code == CONST_INT && endbit_rtx->code == CONST_INT &&
        intval(startbit_rtx) % 8 == 0 && intval(endbit_rtx) % 8 == 0) {
      if (need_clear && intval(endbit_rtx) - intval(startbit_rtx) != nbytes * 8) {
        clear_storage(targetx, expr_size(exp));
        need_clear = false;
      }
      emit_library_call(memset_libfunc, 0, VOIDmode, 3,
                        plus_constant_wide(mem_address(targetx), intval(startbit_rtx) / 8),
                        ptr_mode, constm1_rtx, ptr_mode,
                        gen_const_int((intval(endbit_rtx) - intval(startbit_rtx)) / 8), ptr_mode);
    } else {
      // Clearing has to come before the call that sets bits, or it would wipe them out again.
      if (need_clear) {
        clear_storage(targetx, expr_size(exp));
        need_clear = false;
      }
      rtx setbits = gen_rtx(SYMBOL_REF, ptr_mode, "__setbits");
      emit_library_call(setbits, 0, VOIDmode, 4, mem_address(targetx), ptr_mode, bitlength_rtx,
                        size_mode, startbit_rtx, size_mode, endbit_rtx, size_mode);
    }
    if (reg_p(target))
      emit_move_insn(target, targetx);
  }
}

} // namespace

// Tries the special targets and sources in turn and ends with store_expr for the ordinary case. A
// caller that passes want_value as 0 gets nullptr; otherwise the result is an rtx for the value or
// for the place that holds it, except in bytecode output, which gives nullptr either way.
rtx expand_assignment(tree to, tree from, int want_value) {
  if (output_bytecode) {
    bc_expand_assignment(to, from, want_value);
    return nullptr;
  }
  // An erroneous target has nowhere to store, but the source is still expanded so that its side
  // effects are kept.
  if (to->code == error_mark) {
    rtx result = expand_expr(from, nullptr, VOIDmode, modifier_normal);
    return want_value ? result : nullptr;
  }
  if (to->code == component_ref || to->code == bit_field_ref || unaligned_array_ref_p(to))
    return component_assignment(to, from, want_value);

  // The call is expanded before the address of the target, so no part of that address has to be
  // held in registers across the call. A variable in a register is left to the general path,
  // because it may be promoted to a wider register and store_expr does the extension that needs.
  if (from->code == call_expr && !aggregate_value_p(from) &&
      !(to->code == var_decl && reg_p(decl_rtl(to)))) {
    push_temp_slots();
    rtx value = expand_expr(from, nullptr, VOIDmode, modifier_normal);
    rtx to_rtx = expand_expr(to, nullptr, VOIDmode, modifier_normal);
    if (get_mode(to_rtx) == BLKmode) {
      // The block move takes its alignment in bytes and gains nothing beyond a word: with 32-bit
      // words, a type aligned to 64 bits is passed as 4.
      int align = as_type(from->type)->align;
      if (align > bits_per_word())
        align = bits_per_word();
      emit_block_move(to_rtx, value, expr_size(from), align / 8);
    } else {
      emit_move_insn(to_rtx, value);
    }
    preserve_temp_slots(to_rtx);
    free_temp_slots();
    pop_temp_slots();
    return want_value ? to_rtx : nullptr;
  }

  rtx to_rtx = expand_expr(to, nullptr, VOIDmode, modifier_normal);
  // The value is computed in full with no target suggested, then moved to the return register in
  // one step. Expanding straight into that register would expose it to whatever the rest of the
  // expression does, such as a call that clobbers it.
  if (to->code == result_decl && reg_p(to_rtx)) {
    push_temp_slots();
    rtx value = expand_expr(from, nullptr, get_mode(to_rtx), modifier_normal);
    emit_move_insn(to_rtx, value);
    preserve_temp_slots(to_rtx);
    free_temp_slots();
    pop_temp_slots();
    return want_value ? to_rtx : nullptr;
  }
  if (to->code == result_decl && from->code == indirect_ref && current_function_returns_struct &&
      !current_function_returns_pcc_struct) {
    push_temp_slots();
    rtx from_rtx = expand_expr(from, nullptr, VOIDmode, modifier_normal);
    rtx size = expr_size(from);
    emit_library_call(memcpy_libfunc, 0, VOIDmode, 3, mem_address(to_rtx), ptr_mode,
                      mem_address(from_rtx), ptr_mode,
                      convert_to_mode(type_mode_of(sizetype), size, type_unsigned(sizetype)),
                      type_mode_of(sizetype));
    preserve_temp_slots(to_rtx);
    free_temp_slots();
    pop_temp_slots();
    return want_value ? to_rtx : nullptr;
  }
  push_temp_slots();
  rtx temp = store_expr(from, to_rtx, want_value);
  preserve_temp_slots(temp);
  free_temp_slots();
  pop_temp_slots();
  return want_value ? temp : nullptr;
}

namespace {

// A string constant copied into a BLKmode array: the bytes of the string,
// then zeros to the end of the array.
void store_string_into_block(tree exp, rtx target, rtx temp) {
  rtx size = expr_size(exp);
  int length = as_string(exp)->length;
  int align = as_type(exp->type)->align / 8;
  // The string is longer than the array, so the copy is cut to the array size and no padding is
  // needed. A length of 6 against an array of 3 copies 3 bytes.
  if (size->code == CONST_INT && intval(size) < length) {
    emit_block_move(target, temp, size, align);
    return;
  }
  // The count is the smaller of the array size and the string length. It folds to a constant when
  // the array size is constant; otherwise it is computed at run time.
  tree copy_size =
      size_binop(min_expr, make_tree(sizetype, size), size_int(static_cast<uint32_t>(length)));
  rtx copy_size_rtx = expand_expr(copy_size, nullptr, VOIDmode, modifier_normal);
  emit_block_move(target, temp, copy_size_rtx, align);
  rtx addr;
  rtx label = nullptr;
  // With the longer string already dealt with, the constant count equals the length. An array of
  // 10 and a length of 4 leave 6 bytes to clear, starting at offset 4.
  if (copy_size_rtx->code == CONST_INT) {
    addr = plus_constant_wide(mem_address(target), length);
    size = plus_constant_wide(size, -length);
  } else {
    machine_mode size_mode = type_mode_of(sizetype);
    addr = force_reg(ptr_mode, mem_address(target));
    addr = expand_binop(size_mode, add_optab, addr, copy_size_rtx, nullptr, 0,
                        method_widen_or_libcall);
    size = expand_binop(size_mode, sub_optab, size, copy_size_rtx, nullptr, 0,
                        method_widen_or_libcall);
    // The remainder is known only at run time, so the test is emitted into the code: a negative
    // remainder jumps past the memset, while zero falls through to it.
    emit_cmp_insn(size, const0_rtx, LT, nullptr, get_mode(size), 0, 0);
    label = gen_label_rtx();
    emit_jump_insn(gen_blt(label));
  }
  // Zero is one shared rtx, so comparing pointers is enough. A string that fills the array exactly
  // needs no memset.
  if (size != const0_rtx)
    emit_library_call(memset_libfunc, 0, VOIDmode, 3, addr, ptr_mode, const0_rtx, ptr_mode, size,
                      ptr_mode);
  if (label)
    emit_label(label);
}

} // namespace

// Evaluates exp into target and, when want_value is set, gives an rtx for the stored value: the
// target itself, a register copy of it, or the value as computed. Without want_value the result is
// nullptr.
rtx store_expr(tree exp, rtx target, int want_value) {
  if (exp->code == compound_expr) {
    // The first operand matters just for its side effects, which const0_rtx as target signals.
    // Queued increments are emitted before the second operand, which may depend on them.
    expand_expr(tree_operand(exp, 0), const0_rtx, VOIDmode, modifier_normal);
    emit_queue();
    return store_expr(tree_operand(exp, 1), target, want_value);
  }
  // Each arm stores straight into the target, so a block value needs no temporary of its own.
  if (exp->code == cond_expr && get_mode(target) == BLKmode) {
    rtx lab1 = gen_label_rtx();
    rtx lab2 = gen_label_rtx();
    emit_queue();
    // The target is used on both arms, so its pending increments are resolved before the branch.
    // The queue is then emptied at the end of each arm, since an increment that belongs to one arm
    // must not be emitted after the join.
    target = protect_from_queue(target, 1);
    do_pending_stack_adjust();
    // Only one arm runs, so a stack pop left over from one of them would be wrong at the join.
    // Pending adjustments are flushed before the branch and no new ones may be deferred until
    // after lab2.
    inhibit_defer_pop++;
    jumpifnot(tree_operand(exp, 0), lab1);
    store_expr(tree_operand(exp, 1), target, 0);
    emit_queue();
    emit_jump_insn(gen_jump(lab2));
    emit_barrier();
    emit_label(lab1);
    store_expr(tree_operand(exp, 2), target, 0);
    emit_queue();
    emit_label(lab2);
    inhibit_defer_pop--;
    return want_value ? target : nullptr;
  }

  bool dont_return_target = false;
  rtx temp;
  machine_mode target_mode = get_mode(target);
  // The caller wants the value as well as the store, so it is kept in a register and memory need
  // not be read again. A constant of VOIDmode is left as it is.
  if (want_value && mem_p(target) && !mem_volatile(target) && target_mode != BLKmode) {
    temp = expand_expr(exp, cse_not_expected ? nullptr : target, target_mode, modifier_normal);
    if (get_mode(temp) != BLKmode && get_mode(temp) != VOIDmode)
      temp = copy_to_reg(temp);
    dont_return_target = true;
  } else if (queued_subexp_p(target)) {
    // The target holds a pending increment and cannot be offered to expand_expr yet. The value
    // goes to a fresh register, or to a place of expand_expr's choosing, and protect_from_queue
    // makes the target usable before the move below.
    if (target_mode != BLKmode && target_mode != VOIDmode) {
      temp = gen_reg_rtx(target_mode);
      temp = expand_expr(exp, temp, target_mode, modifier_normal);
    } else {
      temp = expand_expr(exp, nullptr, target_mode, modifier_normal);
    }
    if (want_value && !(mem_p(target) && mem_volatile(target)))
      dont_return_target = true;
  } else if (subreg_promoted_p(target)) {
    // The variable occupies part of a wider register and the whole register must hold the extended
    // value, so the store goes to the inner register and not to the SUBREG.
    int zero_ext = subreg_promoted_unsigned_p(target);
    rtx inner = subreg_reg(target);
    // With no value to return, the conversion can be done on the tree, where it may be simplified:
    // first the signedness, then the width. When the value is wanted, exp keeps its own type and
    // convert_move does the extension.
    if (!want_value) {
      exp = lang_hooks.convert(lang_hooks.signed_or_unsigned_type(zero_ext, exp->type), exp);
      exp = lang_hooks.convert(lang_hooks.type_for_mode(get_mode(inner), zero_ext), exp);
    }
    temp = expand_expr(exp, nullptr, VOIDmode, modifier_normal);
    // The value is used again after inner has been overwritten. A MEM that is volatile, or whose
    // address depends on inner, would then read something else, so it is copied first.
    if (want_value && mem_p(temp) &&
        (mem_volatile(temp) || reg_mentioned_p(inner, mem_address(temp))))
      temp = copy_to_reg(temp);
    // A constant carries no mode, so the width it is extended from has to be given. For an 8-bit
    // variable held in 32 bits, 255 stays 255 if zero-extended and becomes -1 if sign-extended.
    if (get_mode(temp) == VOIDmode)
      temp = convert_modes(get_mode(inner), target_mode, temp, zero_ext);
    convert_move(inner, temp, zero_ext);
    return want_value ? temp : nullptr;
  } else {
    temp = expand_expr(exp, target, target_mode, modifier_normal);
    // The value itself is handed back instead of the target when it was made elsewhere and is a
    // constant or wanted. Hard registers and volatile memory are excluded.
    if (!hard_reg_p(target) && !(mem_p(target) && mem_volatile(target)) && temp != target &&
        (constant_p(temp) || want_value))
      dont_return_target = true;
  }

  // A constant without a mode says nothing of its width, so a difference between the mode of exp
  // and that of the target has to be settled here; the mode test further down passes over
  // VOIDmode.
  if (get_mode(temp) == VOIDmode && constant_p(temp) && exp->code != error_mark &&
      expr_mode(exp) != target_mode)
    temp = convert_modes(target_mode, expr_mode(exp), temp, type_unsigned(exp->type));

  // If temp is the target, expand_expr has already done the store and nothing more is emitted.
  if (temp != target && exp->code != error_mark) {
    target = protect_from_queue(target, 1);
    if (get_mode(temp) != target_mode && get_mode(temp) != VOIDmode) {
      int unsignedp = type_unsigned(exp->type);
      // When temp is to be returned, it is converted on its own first, so the caller gets a value
      // in the target's mode. Otherwise the conversion goes directly into the target.
      if (dont_return_target) {
        temp = convert_to_mode(target_mode, temp, unsignedp);
        emit_move_insn(target, temp);
      } else {
        convert_move(target, temp, unsignedp);
      }
    } else if (get_mode(temp) == BLKmode && exp->code == string_cst) {
      store_string_into_block(exp, target, temp);
    } else if (get_mode(temp) == BLKmode) {
      emit_block_move(target, temp, expr_size(exp), as_type(exp->type)->align / 8);
    } else {
      emit_move_insn(target, temp);
    }
  }

  if (!want_value)
    return nullptr;
  // A value still in memory is not handed back, since that memory may change later; it falls
  // through to the target.
  if (dont_return_target && !mem_p(temp))
    return temp;
  if (get_mode(target) == BLKmode || hard_reg_p(target))
    return target;
  // The copy detaches the result from the target, so later stores there do not change it.
  return copy_to_reg(target);
}

// Stores a constructor one element at a time, after first making the old contents of the target
// either zero or dead. That step has to precede the element stores, which it would otherwise
// destroy. Alignment and total size are passed on in bytes.
void store_constructor(tree exp, rtx target) {
  tree type = exp->type;
  int type_align = as_type(type)->align / 8;
  int total = type_byte_size(type);
  if (type->code == union_type || type->code == qual_union_type) {
    // A CLOBBER emits no machine code; it tells later passes that the old contents are dead, so
    // storing one member does not seem to keep the rest alive.
    emit_insn(gen_rtx(CLOBBER, VOIDmode, target));
  } else if (type->code == record_type) {
    // A small static constructor in a register is zeroed with one move. Otherwise the lengths of
    // the two lists decide: fewer initializers than fields means some field has no value of its
    // own and must read as zero, so the whole record is cleared.
    if (reg_p(target) && exp->static_flag && get_mode_size(get_mode(target)) <= units_per_word())
      emit_move_insn(target, const0_rtx);
    else if (list_length(tree_operand(exp, 1)) != list_length(as_type(type)->fields))
      clear_storage(target, expr_size(exp));
    else
      emit_insn(gen_rtx(CLOBBER, VOIDmode, target));
  }
  if (type->code == record_type || type->code == union_type || type->code == qual_union_type) {
    for (tree elt = tree_operand(exp, 1); elt; elt = elt->chain) {
      tree field = tree_purpose(elt);
      if (!field)
        continue;
      declaration_node *f = as_decl(field);
      int bitsize = static_cast<int>(tree_int_cst_low(f->size));
      // A field with built_in set is given VOIDmode, which sends it down the bit-field path of
      // store_field whatever its declared mode.
      machine_mode mode = f->built_in ? VOIDmode : f->mode;
      tree pos = f->bitpos;
      tree constant = nullptr;
      tree offset = nullptr;
      // Splits the position into a constant part in bits and a variable part. A position of n * 32
      // + 16 gives offset n * 32 and bitpos 16, while a purely variable one leaves bitpos at 0.
      if (pos->code == integer_cst) {
        constant = pos;
      } else if (pos->code == plus_expr && tree_operand(pos, 1)->code == integer_cst) {
        constant = tree_operand(pos, 1);
        offset = tree_operand(pos, 0);
      } else {
        offset = pos;
      }
      int bitpos = constant ? static_cast<int>(tree_int_cst_low(constant)) : 0;
      rtx to_rtx = target;
      if (offset) {
        // The offset may depend on another field of the same record, through a placeholder.
        // Wrapping it with exp supplies the record from which that field is read.
        if (contains_placeholder_p(offset))
          offset = build(with_record_expr, sizetype, offset, exp);
        // The variable part is still in bits, and an address needs bytes.
        offset = size_binop(floor_div_expr, offset, size_int(8));
        if (!mem_p(to_rtx))
          internal_error("store_constructor: to_rtx is not a MEM");
        rtx offset_rtx = expand_expr(offset, nullptr, VOIDmode, modifier_normal);
        to_rtx = change_address(
            to_rtx, VOIDmode,
            gen_rtx(PLUS, ptr_mode, mem_address(to_rtx), force_reg(ptr_mode, offset_rtx)));
      }
      store_field(to_rtx, bitsize, bitpos, mode, tree_value(elt), VOIDmode, 0, type_align, total);
    }
    return;
  }
  if (type->code == array_type) {
    tree domain = as_type(type)->domain;
    int32_t minelt = static_cast<int32_t>(tree_int_cst_low(as_type(domain)->min));
    int32_t maxelt = static_cast<int32_t>(tree_int_cst_low(as_type(domain)->max));
    tree elttype = type->type;
    tree elts = tree_operand(exp, 1);
    // Bounds of 0 to 9 with 4 elements give 10 > 4, so the array is cleared and the elements not
    // listed read as zero. A static constructor in a register is cleared in either case.
    if (hwi_add(hwi_sub(maxelt, minelt), 1) > list_length(elts) ||
        (reg_p(target) && exp->static_flag))
      clear_storage(target, expr_size(exp));
    else
      emit_insn(gen_rtx(CLOBBER, VOIDmode, target));
    machine_mode mode = as_type(elttype)->mode;
    int bitsize = static_cast<int>(tree_int_cst_low(as_type(elttype)->size));
    int i = 0;
    for (tree elt = elts; elt; elt = elt->chain, i++) {
      tree index = tree_purpose(elt);
      tree elt_size = as_type(elttype)->size;
      // An index or an element size that is not constant rules out a fixed bit position, so the
      // address is computed in the emitted code and the element goes through store_expr.
      if ((index && index->code != integer_cst) || elt_size->code != integer_cst) {
        tree position = index ? index : size_int(static_cast<uint32_t>(i));
        position =
            size_binop(exact_div_expr, size_binop(mult_expr, position, elt_size), size_int(8));
        rtx pos_rtx = expand_expr(position, nullptr, VOIDmode, modifier_normal);
        rtx addr = gen_rtx(PLUS, ptr_mode, mem_address(target), pos_rtx);
        store_expr(tree_value(elt), gen_rtx(MEM, mode, memory_address(mode, addr)), 0);
      } else {
        // A constant index is counted from the lower bound: with bounds 5 to 9 and 32-bit
        // elements, index 7 lands at bit (7 - 5) * 32 = 64. An element without an index takes its
        // place from the running count.
        int bitpos = index
                         ? static_cast<int>(hwi_mul(
                               hwi_sub(static_cast<host_wide_int>(tree_int_cst_low(index)), minelt),
                               static_cast<host_wide_int>(tree_int_cst_low(elt_size))))
                         : i * static_cast<int>(tree_int_cst_low(elt_size));
        store_field(target, bitsize, bitpos, mode, tree_value(elt), VOIDmode, 0, type_align, total);
      }
    }
    return;
  }
  if (type->code == set_type) {
    store_set_constructor(exp, target);
    return;
  }
  internal_error("store_constructor: unhandled type");
}

// Stores exp into bitsize bits at bitpos of target, as a bit-field or as an ordinary memory store.
// Sizes and positions are in bits, align and total_size in bytes. A value_mode of VOIDmode means
// that no value is wanted, and the result is then not to be used.
rtx store_field(rtx target, int bitsize, int bitpos, machine_mode mode, tree exp,
                machine_mode value_mode, int unsignedp, int align, int total_size) {
  // Covers the low bits of the field, so bitsize 5 gives 31. A field as wide as the host integer
  // or wider gives 0, which turns off the shortcut below that derives the value without reading
  // the field.
  host_wide_int width_mask =
      bitsize < host_bits_per_wide_int ? static_cast<host_wide_int>((1u << bitsize) - 1) : 0;
  // A block cannot be stored into part of a register, so it is stored into a stack slot instead.
  // The slot has two MEMs: one in the register's mode for whole moves and one in BLKmode for the
  // recursive call.
  if (mode == BLKmode && (target->code == REG || target->code == SUBREG)) {
    machine_mode tmode = get_mode(target);
    rtx object = assign_stack_temp(tmode, get_mode_size(tmode), 0);
    set_mem_in_aggregate(object, true);
    rtx blk_object = copy_rtx(object);
    put_mode(blk_object, BLKmode);
    // A field that covers just part of the register must leave the other bits intact, so the old
    // contents are loaded into the slot first. A field of full width replaces them all.
    if (bitsize != get_mode_bitsize(tmode))
      emit_move_insn(object, target);
    store_field(blk_object, bitsize, bitpos, mode, exp, VOIDmode, 0, align, total_size);
    emit_move_insn(target, object);
    return blk_object;
  }
  // An ordinary store needs a mode the machine can store directly, a target in memory, and enough
  // alignment of both base and position. A 32-bit mode aligned to 32 bits at bitpos 16 fails the
  // last test and is stored as a bit-field.
  int malign = get_mode_alignment(mode);
  if (mode == VOIDmode || (mode != BLKmode && !direct_store[mode]) || target->code == REG ||
      target->code == SUBREG || align * 8 < malign || bitpos % malign != 0) {
    rtx temp = expand_expr(exp, nullptr, VOIDmode, modifier_normal);
    if (mode != VOIDmode && mode != BLKmode && mode != expr_mode(exp))
      temp = convert_modes(mode, expr_mode(exp), temp, 1);
    store_bit_field(target, bitsize, bitpos, mode, temp, align, total_size);
    if (value_mode == VOIDmode)
      return const0_rtx;
    // The field's value is derived from temp, without reading the field back. Unsigned fields are
    // masked. Signed ones are shifted up and back: 5 bits in a 32-bit mode shift by 27 each way,
    // so 31 comes out as -1.
    if (width_mask != 0 && !(mem_p(target) && mem_volatile(target))) {
      machine_mode tmode = get_mode(temp);
      // A constant has no mode of its own, so value_mode supplies the width for the shifts.
      if (tmode == VOIDmode)
        tmode = value_mode;
      if (unsignedp)
        return expand_and(temp, gen_const_int(width_mask), nullptr);
      tree count = build_int_2(static_cast<uint32_t>(get_mode_bitsize(tmode) - bitsize), 0);
      temp = expand_shift(alshift_expr, tmode, temp, count, nullptr, 0);
      return expand_shift(arshift_expr, tmode, temp, count, nullptr, 0);
    }
    return extract_bit_field(target, bitsize, bitpos, unsignedp, nullptr, value_mode, VOIDmode,
                             align, total_size);
  }
  // A structure stored into a packed member that lies less aligned than
  // its type: the value is made where it may be, then copied as far as
  // the member lies aligned.
  // (An element of an array comes with no bit size: its type gives it.)
  int access_align = known_alignment(align, bitpos / 8);
  int bytes = bitsize > 0 ? bitsize / 8 : type_byte_size(exp->type);
  // A type aligned to 4 bytes that sits at byte 2 of a target aligned to 4 has an access_align of
  // 2, and 16 < 32 brings it here. Bit sizes or positions that are not whole bytes do not qualify.
  if (mode == BLKmode && bytes > 0 && bitsize % 8 == 0 && bitpos % 8 == 0 &&
      access_align * 8 < as_type(exp->type)->align) {
    rtx temp = expand_expr(exp, nullptr, VOIDmode, modifier_normal);
    rtx to_rtx =
        change_address(target, BLKmode, plus_constant_wide(mem_address(target), bitpos / 8));
    set_mem_in_aggregate(to_rtx, true);
    // The block move is told the alignment of the member, not that of its type. A value that is
    // not a block in memory is stored as bits, relative to the original target and bitpos.
    if (get_mode(temp) == BLKmode && mem_p(temp))
      emit_block_move(to_rtx, temp, gen_const_int(bytes), access_align);
    else
      store_bit_field(target, bytes * 8, bitpos, mode, temp, align, total_size);
    return value_mode == VOIDmode ? const0_rtx : to_rtx;
  }
  rtx addr = mem_address(target);
  // The address may be used both for the store and for reading the value back, so a complex one is
  // computed once into a register. Registers, constants and fixed offsets from the two virtual
  // frame registers are cheap and stable enough to repeat.
  if (value_mode != VOIDmode && !reg_p(addr) && !constant_address_p(addr) &&
      !(addr->code == PLUS && xexp(addr, 1)->code == CONST_INT &&
        (xexp(addr, 0) == virtual_incoming_args_rtx || xexp(addr, 0) == virtual_stack_vars_rtx)))
    addr = copy_to_reg(addr);
  rtx to_rtx = change_address(target, mode, plus_constant_wide(addr, bitpos / 8));
  set_mem_in_aggregate(to_rtx, true);
  return store_expr(exp, to_rtx, value_mode != VOIDmode);
}

// An offset keeps only the alignment of its lowest set bit. With align 8 and offset 12 that bit is
// 4, so the result is 4; offset 0 leaves align as it was. Both arguments must be in the same unit.
int known_alignment(int align, int offset) {
  if (offset != 0) {
    int low = offset & -offset;
    if (low < align)
      align = low;
  }
  return align;
}

// Tells whether x may be written while exp is still being evaluated without disturbing its value.
// Where the tree gives no clear answer the result is false, which costs a temporary but not
// correctness.
bool safe_from_p(rtx x, tree exp) {
  if (!x)
    return 1;
  // Temporary slots take a fixed byte size, so a value of variable size could not be built
  // elsewhere; x has to serve.
  if (get_mode(x) == BLKmode && exp->type && as_type(exp->type)->size &&
      as_type(exp->type)->size->code != integer_cst)
    return 1;
  // Writing part of a register counts as touching the whole, so the inner register is compared. A
  // hard register inside a SUBREG is refused outright.
  if (x->code == SUBREG) {
    x = subreg_reg(x);
    if (hard_reg_p(x))
      return 0;
  }
  if (mem_p(x) &&
      (mem_address(x) == virtual_outgoing_args_rtx ||
       (mem_address(x)->code == PLUS && xexp(mem_address(x), 0) == virtual_outgoing_args_rtx)))
    return 1;

  // Cases that find an rtx behind exp leave it here to be compared with x after the switch. The
  // others return directly or go on to check the operands.
  rtx exp_rtl = nullptr;
  switch (tree_code_class(exp->code)) {
  case 'd':
    exp_rtl = decl_rtl(exp);
    break;
  case 'c':
    return 1;
  case 'x':
    if (exp->code == tree_list)
      return (!tree_value(exp) || safe_from_p(x, tree_value(exp))) &&
             (!exp->chain || safe_from_p(x, exp->chain));
    return 0;
  case '1':
    return safe_from_p(x, tree_operand(exp, 0));
  case '2':
  case '<':
    return safe_from_p(x, tree_operand(exp, 0)) && safe_from_p(x, tree_operand(exp, 1));
  case 'e':
  case 'r':
    switch (exp->code) {
    case addr_expr:
      // The address of a static object does not depend on anything x could hold.
      return staticp(tree_operand(exp, 0)) || safe_from_p(x, tree_operand(exp, 0));
    case indirect_ref:
      // A pointer may lead to the very memory x names, so a MEM is refused. For a register, the
      // check goes on to the pointer operand.
      if (mem_p(x))
        return 0;
      break;
    case call_expr:
      // A call already expanded has its result in operand 2, and that rtx is compared. One still
      // to be expanded can change hard registers and memory, so for other registers only the
      // function and its arguments matter.
      exp_rtl = tree_operand_rtx(exp, 2);
      if (!exp_rtl) {
        if (hard_reg_p(x) || mem_p(x))
          return 0;
        return safe_from_p(x, tree_operand(exp, 0)) &&
               (!tree_operand(exp, 1) || safe_from_p(x, tree_operand(exp, 1)));
      }
      break;
    case rtl_expr:
      // A sequence of insns still to be emitted cannot be examined here, so the answer is false.
      if (tree_operand_rtx(exp, 0) && tree_operand_rtx(exp, 0) != const0_rtx)
        return 0;
      exp_rtl = tree_operand_rtx(exp, 1);
      break;
    case with_cleanup_expr:
      exp_rtl = tree_operand_rtx(exp, 1);
      break;
    case cleanup_point_expr:
      return safe_from_p(x, tree_operand(exp, 0));
    case save_expr_code:
      exp_rtl = tree_operand_rtx(exp, 2);
      break;
    case bind_expr:
      return safe_from_p(x, tree_operand(exp, 1));
    case method_call_expr:
      internal_error("safe_from_p: unexpected method_call_expr");
    default:
      break;
    }
    // With no rtx found, x has to be clear of each tree operand. Slots that hold rtl instead of
    // trees, such as the one read for save_expr_code, are skipped.
    if (!exp_rtl) {
      int n = tree_code_length[exp->code];
      for (int i = 0; i < n; i++) {
        if (!operand_holds_tree(exp->code, i))
          continue;
        tree op = tree_operand(exp, i);
        if (op && !safe_from_p(x, op))
          return 0;
      }
    }
    break;
  default:
    return 0;
  }
  if (exp_rtl) {
    if (exp_rtl->code == SUBREG) {
      exp_rtl = subreg_reg(exp_rtl);
      if (hard_reg_p(exp_rtl))
        return 0;
    }
    // Two MEMs count as overlapping even when their addresses differ, unless exp is readonly and
    // so cannot be changed by a store to x.
    return !(rtx_equal_p(x, exp_rtl) || (mem_p(x) && mem_p(exp_rtl) && !exp->readonly));
  }
  return 1;
}

// Accepts the codes that name an object or value directly. An indirect_ref falls to the default,
// since a pointer's type does not settle the type of what it leads to.
bool fixed_type_p(tree exp) {
  switch (exp->code) {
  case var_decl:
  case parm_decl:
  case call_expr:
  case target_expr:
  case component_ref:
  case array_ref:
    return 1;
  default:
    return 0;
  }
}

// Turns a sum, difference or product, as found in addresses, into insns, working through nested
// operands by recursion. Other codes are returned unchanged and target is only a suggestion, so a
// caller that needs the value in target must compare and move it.
rtx force_operand(rtx value, rtx target) {
  rtx subtarget = reg_p(target) ? target : nullptr;
  rtx_code code = value->code;
  if (code == MULT) {
    rtx op2 = xexp(value, 1);
    // The first operand is computed into subtarget before the second is read. Unless the second is
    // a constant or a different register, that could overwrite it, so subtarget is dropped.
    if (!constant_p(op2) && !(reg_p(op2) && op2 != subtarget))
      subtarget = nullptr;
    rtx a = force_operand(xexp(value, 0), subtarget);
    rtx b = force_operand(op2, nullptr);
    return expand_mult(get_mode(value), a, b, target, 0);
  }
  if (code == PLUS || code == MINUS) {
    optab binoptab = code == PLUS ? add_optab : sub_optab;
    rtx op2 = xexp(value, 1);
    if (!constant_p(op2) && !(reg_p(op2) && op2 != subtarget))
      subtarget = nullptr;
    // Subtracting 4 becomes adding -4, which lets a difference use the virtual register case below
    // as well.
    if (code == MINUS && op2->code == CONST_INT) {
      binoptab = add_optab;
      op2 = negate_rtx(get_mode(value), op2);
    }
    rtx op1 = xexp(value, 0);
    // For (virtual register + X) + 8, the 8 is added to the virtual register first and X
    // afterwards. Virtual registers are later replaced by a frame register plus a constant, and
    // the two constants can then merge into one.
    if (binoptab == add_optab && op2->code == CONST_INT && op1->code == PLUS &&
        reg_p(xexp(op1, 0)) && reg_number(xexp(op1, 0)) >= first_pseudo_register &&
        reg_number(xexp(op1, 0)) <= last_virtual_register) {
      rtx temp = expand_binop(get_mode(value), binoptab, xexp(op1, 0), op2, subtarget, 0,
                              method_widen_or_libcall);
      return expand_binop(get_mode(value), binoptab, temp, force_operand(xexp(op1, 1), nullptr),
                          target, 0, method_widen_or_libcall);
    }
    // The first operand is computed first.
    rtx a = force_operand(op1, subtarget);
    // Kept as a statement of its own: C++ leaves the order of evaluation of arguments open, and
    // with it the order of the emitted insns.
    rtx b = force_operand(op2, nullptr);
    return expand_binop(get_mode(value), binoptab, a, b, target, 0, method_widen_or_libcall);
  }
  return value;
}

// Copies the listed parts of lhs into temporaries and gives a list that pairs each part's
// reference, as purpose, with an rtl_expr for its saved copy, as value. The copies are emitted at
// once, so this has to run before lhs is overwritten.
tree save_noncopied_parts(tree lhs, tree list) {
  tree parts = nullptr;
  for (tree tail = list; tail; tail = tail->chain) {
    if (tree_value(tail)->code == tree_list) {
      parts = chainon(parts, save_noncopied_parts(lhs, tree_value(tail)));
      continue;
    }
    tree part = tree_value(tail);
    tree part_type = part->type;
    tree to_be_saved = build(component_ref, part_type, lhs, part);
    machine_mode mode = type_mode_of(part_type);
    rtx target = temp_for_type(part_type, mode, type_byte_size(part_type), 0);
    // The slot's address may not be valid for the part's mode, so it is re-addressed before use.
    if (!memory_address_p(mode, mem_address(target)))
      target = change_address(target, mode, mem_address(target));
    parts = tree_cons(to_be_saved, build(rtl_expr, part_type, nullptr, nullptr), parts);
    // Operand 0 of an rtl_expr is its pending insns and operand 1 its result. There is nothing
    // left to emit, so the node simply stands for the temporary.
    tree_operand_rtx(tree_value(parts), 0) = nullptr;
    tree_operand_rtx(tree_value(parts), 1) = target;
    store_expr(tree_purpose(parts), target, 0);
  }
  return parts;
}

// Pairs each part that has an initial value with its place in lhs and emits no code. The roles are
// the reverse of those in save_noncopied_parts: here the purpose is the value and the list's value
// is the reference to store into. Parts without a purpose are left out.
tree init_noncopied_parts(tree lhs, tree list) {
  tree parts = nullptr;
  for (tree tail = list; tail; tail = tail->chain) {
    if (tree_value(tail)->code == tree_list) {
      parts = chainon(parts, init_noncopied_parts(lhs, tree_value(tail)));
    } else if (tree_purpose(tail)) {
      tree part = tree_value(tail);
      tree to_be_initialized = build(component_ref, part->type, lhs, part);
      parts = tree_cons(tree_purpose(tail), to_be_initialized, parts);
    }
  }
  return parts;
}
