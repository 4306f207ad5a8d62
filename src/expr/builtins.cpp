// Calls of the built-in functions: expanded inline where the operation
// tables or a known constant allow, else an ordinary call of the library
// function; the alignment a pointer expression is known to have and the
// length of a constant string; the varargs built-ins; and the saving and
// restoring of argument and value registers for untyped calls.

#include <cstdlib>
#include <cstring>

#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "expand/function.h"
#include "expand/stmt.h"
#include "expr/expr.h"
#include "expr/optabs-internal.h"
#include "insn-codes.h"
#include "insn-emit.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/insn-data.h"
#include "target/target.h"
#include "target/target-facts.h"
#include "tree/fold-const.h"
#include "tree/builtins.h"
#include "tree/tree.h"

using optabs_detail::has_pattern;
using optabs_detail::pattern_of;

// The pseudo register holding the return address, or null until the function first asks for it.
// Pseudos belong to one function, so the reset clears it for the next.
rtx return_address_value;

namespace {

// expand_expr's modifier that accepts an address-like sum.
constexpr int modifier_sum_allowed = 1;
// The register the return address arrives in.
constexpr int return_address_regnum = gp_reg_last;
// The words of the incoming argument cursor a program may read.
constexpr int args_info_words = 12;

void reset_builtin_state() {
  return_address_value = nullptr;
}
state_reset_registration reset_builtins(state_scope::function, reset_builtin_state, "builtins");

tree tree_type_of(tree t) {
  return t->type;
}
tree_code code_of(tree t) {
  return t->code;
}

// Null counts as not a pointer, so the result of argument() can be tested directly and a missing
// argument fails like one of the wrong type.
bool pointer_typed(tree t) {
  return t && code_of(tree_type_of(t)) == pointer_type;
}
bool integer_typed(tree t) {
  return t && code_of(tree_type_of(t)) == integer_type;
}

// Counts from 0 and gives null past the end of the list. That also serves to detect surplus
// arguments: argument(arglist, 3) is non-null when there are four or more.
tree argument(tree arglist, int n) {
  for (; arglist && n > 0; n--)
    arglist = arglist->chain;
  return arglist ? tree_value(arglist) : nullptr;
}

// Strips conversions that keep the machine mode.
tree strip_mode_nops(tree t) {
  // A cast from one pointer type to another is removed, as both have the same mode. A cast from
  // int to char stays, since it changes the value's width.
  while ((code_of(t) == nop_expr || code_of(t) == convert_expr || code_of(t) == non_lvalue_expr) &&
         tree_operand(t, 0) &&
         as_type(tree_type_of(t))->mode == as_type(tree_type_of(tree_operand(t, 0)))->mode)
    t = tree_operand(t, 0);
  return t;
}

// Unlike strip_mode_nops, this also removes conversions that change the mode. It serves to
// recognise a parameter under its casts, not to compute a value.
tree strip_conversions(tree t) {
  while (code_of(t) == nop_expr || code_of(t) == convert_expr || code_of(t) == non_lvalue_expr)
    t = tree_operand(t, 0);
  return t;
}

int word_alignment_bits() {
  return bits_per_word();
}

// Puts the insns at the start of the function, after its first insn.
void emit_at_function_start(rtx insns) {
  // Switching to the outermost sequence lets this work while the caller is building a nested one.
  // The existing first insn stays first; the new ones go before the second, or after the first
  // when there is no second. A later call therefore places its insns ahead of those of an earlier
  // call.
  push_topmost_sequence();
  rtx first = get_insns();
  if (first && insn_next(first))
    emit_insns_before(insns, insn_next(first));
  else if (first)
    emit_insns_after(insns, first);
  else
    emit_insns(insns);
  pop_topmost_sequence();
}

// The numbers become the value of __builtin_classify_type in the compiled program, so existing
// ones must not be renumbered. Both kinds of union share 13, an array gives 15 or 14 depending on
// its string_flag, and an unlisted type gives -1.
int classify_type(tree type) {
  switch (code_of(type)) {
  case void_type:
    return 0;
  case integer_type:
    return 1;
  case char_type:
    return 2;
  case enumeral_type:
    return 3;
  case boolean_type:
    return 4;
  case pointer_type:
    return 5;
  case reference_type:
    return 6;
  case offset_type:
    return 7;
  case real_type:
    return 8;
  case complex_type:
    return 9;
  case function_type:
    return 10;
  case method_type:
    return 11;
  case record_type:
    return 12;
  case union_type:
  case qual_union_type:
    return 13;
  case array_type:
    return as_type(type)->string_flag ? 15 : 14;
  case set_type:
    return 16;
  case file_type:
    return 17;
  case lang_type:
    return 18;
  default:
    return -1;
  }
}

// The frame address (frame) or the return-address word (return) count
// frames up.  Only the current frame is known on this target: its frame
// pointer, and the return address as it arrived in $31, copied once at the
// start of the function.  Outer frames are not found (the layout keeps no
// chain of saved frame pointers at the frame address).
rtx builtin_return_addr(int code, int count, const char *name) {
  if (count > 0) {
    warning("`%s' of an outer frame is not supported on this target", name);
    return const0_rtx;
  }
  if (code == built_in_frame_address)
    return hard_frame_pointer_rtx;
  // Calls overwrite $31, so the copy has to be made at the start of the function and not where the
  // built-in appears. The move is built in a separate sequence and placed there; later uses in the
  // same function share the pseudo.
  if (!return_address_value) {
    machine_mode pmode = pointer_mode();
    return_address_value = gen_reg_rtx(pmode);
    start_sequence();
    emit_move_insn(return_address_value, gen_rtx(REG, pmode, return_address_regnum));
    rtx insns = get_insns();
    end_sequence();
    emit_at_function_start(insns);
  }
  return return_address_value;
}

rtx expand_args_info(tree arglist) {
  if (!arglist) {
    error("missing argument in `__builtin_args_info'");
    return const0_rtx;
  }
  tree index = tree_value(arglist);
  if (code_of(index) != integer_cst) {
    error("argument of `__builtin_args_info' must be constant");
    return const0_rtx;
  }
  // The value is tested as two unsigned halves. For -1 the high half is nonzero, so negative
  // arguments are rejected along with those of 12 and above.
  uint32_t word = tree_int_cst_low(index);
  if (tree_int_cst_high(index) != 0 || word >= static_cast<uint32_t>(args_info_words)) {
    error("argument of `__builtin_args_info' out of range");
    return const0_rtx;
  }
  // The cursor's counting fields, in order; the remaining words hold the
  // pending argument shifts, which are insns of this compilation and have
  // no value for the program: they read as 0.
  const cumulative_args &cum = current_function_args_info;
  const int32_t fields[] = {cum.gp_reg_found, cum.arg_number, cum.arg_words, cum.adjust_count};
  // Words 0 to 3 come from the table; words 4 to 11 pass the range check and give 0.
  return gen_const_int(word < 4 ? fields[word] : 0);
}

// Gives the address where the unnamed arguments begin, as the incoming argument pointer plus the
// argument offset. A call in a function with fixed arguments is an error and yields 0, while a
// wrong or missing last parameter gets a warning and the address is still computed.
rtx expand_next_arg(tree arglist) {
  tree fntype = tree_type_of(current_function_decl);
  tree arg_types = as_type(fntype)->arg_types;
  // A prototype without an ellipsis has a type list ending in void, and an unprototyped function
  // has no list. Both count as fixed arguments unless the function was marked as varargs.
  if ((!arg_types || tree_value(tree_last(arg_types)) == void_type_node) &&
      !current_function_varargs) {
    error("`va_start' used in function with fixed args");
    return const0_rtx;
  }
  if (arglist) {
    tree last_parm = tree_last(as_decl(current_function_decl)->arguments);
    if (strip_conversions(tree_value(arglist)) != last_parm)
      warning("second parameter of `va_start' not last named argument");
  } else if (!current_function_varargs) {
    warning("`__builtin_next_arg' called without an argument");
  }
  return expand_binop(pointer_mode(), add_optab, current_function_internal_arg_pointer,
                      current_function_arg_offset_rtx, nullptr, 0, method_widen_or_libcall);
}

// Decided at once from the tree: constants and addresses of string literals give 1, anything else
// 0, even a variable whose value later passes could work out. The argument is not expanded, so its
// side effects do not happen.
rtx expand_constant_p(tree arglist) {
  if (!arglist)
    return const0_rtx;
  tree arg = strip_mode_nops(tree_value(arglist));
  if (tree_code_class(code_of(arg)) == 'c' ||
      (code_of(arg) == addr_expr && code_of(tree_operand(arg, 0)) == string_cst))
    return const1_rtx;
  return const0_rtx;
}

// The type the pointer expression points to before its conversions to
// other pointer types; a pointer made from an integer points to what its
// innermost pointer conversion says.
tree original_pointed_type(tree pointer) {
  // For a struct address cast to a void pointer, the cast is stripped and the struct type is
  // returned. The loop stops at a conversion whose operand is not a pointer, because there is no
  // pointed-to type further in.
  while ((code_of(pointer) == nop_expr || code_of(pointer) == convert_expr ||
          code_of(pointer) == non_lvalue_expr) &&
         pointer_typed(tree_operand(pointer, 0)))
    pointer = tree_operand(pointer, 0);
  return tree_type_of(tree_type_of(pointer));
}

// A BLKmode mem at the address of the pointer expression, marked as part of
// an aggregate when it points to one.
rtx block_at(tree pointer) {
  // The modifier lets expand_expr hand back a bare sum such as register plus constant;
  // memory_address then turns it into a form valid in a mem.
  rtx address = expand_expr(pointer, nullptr, ptr_mode, modifier_sum_allowed);
  rtx mem = gen_rtx(MEM, BLKmode, memory_address(BLKmode, address));
  tree pointed = original_pointed_type(pointer);
  tree_code c = code_of(pointed);
  set_mem_in_aggregate(mem, c == array_type || c == record_type || c == union_type ||
                                c == qual_union_type || c == set_type);
  return mem;
}

// Uses the target's string length pattern. Null tells expand_builtin to fall back on the library
// call. The search starts at the mode of the result and goes to wider ones, so the pattern's
// result may need converting at the end.
rtx expand_strlen_pattern(tree exp, tree src, rtx target, machine_mode value_mode) {
  int align = get_pointer_alignment(src, 64) / 8;
  if (align == 0)
    return nullptr;
  machine_mode mode = value_mode;
  while (mode != VOIDmode && !has_pattern(strlen_optab, mode))
    mode = mode_wider_mode[mode];
  if (mode == VOIDmode)
    return nullptr;
  int icode = pattern_of(strlen_optab, mode);
  // The target is reused when it is a pseudo register of exactly the pattern's mode. A hard
  // register, a mem or another mode gets a fresh pseudo, as does a register the pattern's
  // predicate refuses.
  rtx result = target && get_code(target) == REG && get_mode(target) == mode &&
                       reg_number(target) >= first_pseudo_register
                   ? target
                   : gen_reg_rtx(mode);
  if (insn_operand_predicate[icode][0] && !insn_operand_predicate[icode][0](result, mode))
    result = gen_reg_rtx(mode);
  rtx address = memory_address(BLKmode, expand_expr(src, nullptr, ptr_mode, modifier_sum_allowed));
  if (insn_operand_predicate[icode][1] &&
      !insn_operand_predicate[icode][1](address, insn_operand_mode[icode][1]))
    address = copy_to_mode_reg(pointer_mode(), address);
  rtx character = const0_rtx;
  machine_mode char_mode = insn_operand_mode[icode][2];
  if (insn_operand_predicate[icode][2] && !insn_operand_predicate[icode][2](character, char_mode))
    character = copy_to_mode_reg(char_mode, character);
  rtx pat = insn_gen_function[icode](result, gen_rtx(MEM, BLKmode, address), character,
                                     gen_const_int(align));
  if (!pat)
    return nullptr;
  emit_insn(pat);
  (void)exp;
  // When a wider pattern was used, its result is converted to the mode of the call, into the
  // target if there is one.
  if (get_mode(result) == value_mode)
    return result;
  if (target) {
    convert_move(target, result, 0);
    return target;
  }
  return convert_to_mode(value_mode, result, 0);
}

// Expands sin, cos or sqrt through the operation tables. Setting *call asks expand_builtin for an
// ordinary library call instead; that happens without optimization, for an argument that is
// missing or not real, and when the tables have no way to do the operation.
rtx expand_math(tree exp, rtx target, rtx subtarget, int code, bool *call) {
  tree arglist = tree_operand(exp, 1);
  tree arg = argument(arglist, 0);
  if (!optimize || !arg || code_of(tree_type_of(arg)) != real_type) {
    *call = true;
    return nullptr;
  }
  // The library call of the errno path reuses the argument's value.
  if (code_of(arg) != var_decl && code_of(arg) != parm_decl) {
    // The call and the first list node are copied before the saved argument is put in, so the
    // front end's tree stays as it was.
    exp = copy_node(exp);
    arglist = copy_node(arglist);
    tree_operand(exp, 1) = arglist;
    tree_value(arglist) = save_expr(arg);
    arg = tree_value(arglist);
  }
  rtx op0 = expand_expr(arg, subtarget, VOIDmode, 0);
  machine_mode mode = as_type(tree_type_of(exp))->mode;
  target = gen_reg_rtx(mode);
  emit_queue();
  // Collected in a sequence so that whatever expand_unop has emitted can be dropped when it fails.
  start_sequence();
  optab table = code == built_in_sin ? sin_optab : code == built_in_cos ? cos_optab : sqrt_optab;
  rtx value = expand_unop(get_mode(op0), table, op0, target, 0);
  if (!value) {
    end_sequence();
    *call = true;
    return nullptr;
  }
  if (value != target)
    emit_move_insn(target, value);
  if (!flag_fast_math) {
    // A result that is not a NaN skips the library call that would set
    // errno for a domain error.
    rtx label = gen_label_rtx();
    // The result is compared with itself, which is unequal just for a NaN. The square root of 4
    // gives 2, equal to itself, and jumps past the call; that of -1 gives a NaN and falls through
    // into it.
    emit_cmp_insn(target, target, EQ, nullptr, get_mode(target), 0, 0);
    emit_jump_insn(gen_beq(label));
    // The call lies on a path that may be skipped, so removing its arguments from the stack must
    // not be put off past the label, where the other path would do it too.
    inhibit_defer_pop++;
    expand_call(exp, target, 0);
    inhibit_defer_pop--;
    emit_label(label);
  }
  rtx insns = get_insns();
  end_sequence();
  emit_insns(insns);
  return target;
}

} // namespace

// Gives the alignment in bits, at most max_align, or 0 when the expression is not a pointer. It
// starts from the pointed-to type and then looks through conversions and constant offsets for
// something more definite, ending at an object whose alignment is known or at an expression that
// says no more than its type.
int get_pointer_alignment(tree exp, unsigned max_align) {
  if (code_of(tree_type_of(exp)) != pointer_type)
    return 0;
  unsigned align = std::min<unsigned>(
      static_cast<unsigned>(as_type(tree_type_of(tree_type_of(exp)))->align), max_align);
  for (;;) {
    switch (code_of(exp)) {
    case nop_expr:
    case convert_expr:
    case non_lvalue_expr:
      exp = tree_operand(exp, 0);
      if (code_of(tree_type_of(exp)) != pointer_type)
        return static_cast<int>(align);
      // The type under the cast replaces the estimate in both directions: an int pointer cast to a
      // char pointer keeps the alignment of int, while a char pointer cast to an int pointer falls
      // back to that of char.
      align = std::min<unsigned>(
          static_cast<unsigned>(as_type(tree_type_of(tree_type_of(exp)))->align), max_align);
      break;
    case plus_expr: {
      tree offset = tree_operand(exp, 1);
      if (code_of(offset) != integer_cst)
        return static_cast<int>(align);
      // A constant offset lowers the limit until it divides the offset. With a limit of 64, an
      // offset of 4 bytes is 32 bits: 32 & 63 is nonzero, so the limit becomes 32, and 32 & 31 is
      // 0, so it stays there. The lower limit caps what is found further in.
      uint32_t bits = tree_int_cst_low(offset) * 8;
      while (max_align > 1 && (bits & (max_align - 1)) != 0)
        max_align >>= 1;
      exp = tree_operand(exp, 0);
      break;
    }
    case addr_expr: {
      tree object = tree_operand(exp, 0);
      // A declared object supplies its own alignment, which may exceed that of its type, and a
      // string literal counts as at least word aligned. Other objects keep the estimate from the
      // type.
      unsigned object_align = align;
      if (code_of(object) == function_decl)
        object_align = 32;
      else if (tree_code_class(code_of(object)) == 'd')
        object_align = static_cast<unsigned>(as_decl(object)->align);
      else if (code_of(object) == string_cst)
        object_align = std::max<unsigned>(align, static_cast<unsigned>(word_alignment_bits()));
      return static_cast<int>(std::min(object_align, max_align));
    }
    default:
      return static_cast<int>(align);
    }
  }
}

// Recognises a string literal's address, alone or with an offset added on either side, and returns
// the string_cst. The offset is a tree and need not be constant. When the result is null, *offset
// is left unset, so test the result before using it.
tree string_constant(tree arg, tree *offset) {
  arg = strip_mode_nops(arg);
  if (code_of(arg) == addr_expr && code_of(tree_operand(arg, 0)) == string_cst) {
    *offset = integer_zero_node;
    return tree_operand(arg, 0);
  }
  if (code_of(arg) == plus_expr) {
    tree arg0 = strip_mode_nops(tree_operand(arg, 0));
    tree arg1 = strip_mode_nops(tree_operand(arg, 1));
    if (code_of(arg0) == addr_expr && code_of(tree_operand(arg0, 0)) == string_cst) {
      *offset = arg1;
      return tree_operand(arg0, 0);
    }
    if (code_of(arg1) == addr_expr && code_of(tree_operand(arg1, 0)) == string_cst) {
      *offset = arg0;
      return tree_operand(arg1, 0);
    }
  }
  return nullptr;
}

// Gives the length as a tree, or null when it cannot be known at compile time. The result need not
// be a constant: with a variable offset it is a subtraction.
tree c_strlen(tree src) {
  tree offset_node;
  tree string = string_constant(src, &offset_node);
  if (!string)
    return nullptr;
  int max = as_string(string)->length;
  const char *ptr = as_string(string)->pointer;
  if (code_of(offset_node) != integer_cst) {
    // With an offset known only at run time, a zero byte among the counted bytes would make the
    // answer depend on where the search starts, so the length is given up as unknown.
    for (int i = 0; i < max; i++)
      if (ptr[i] == 0)
        return nullptr;
    return size_binop(minus_expr, size_int(static_cast<uint32_t>(max)), offset_node);
  }
  // A negative offset has a nonzero high half and is turned away here, before the low half is used
  // as an unsigned index.
  if (tree_int_cst_high(offset_node) != 0)
    return nullptr;
  uint32_t offset = tree_int_cst_low(offset_node);
  if (offset > static_cast<uint32_t>(max)) {
    warning("offset outside bounds of constant string");
    return nullptr;
  }
  // The count runs from the offset to the next zero byte, so embedded zeros are respected: "hello"
  // at offset 2 gives 3, and "ab\0cdef" at offset 0 gives 2.
  return size_int(static_cast<uint32_t>(std::strlen(ptr + offset)));
}

// Each case either returns the value of its inline expansion or breaks out of the switch, which
// leads to the ordinary library call at the end. Arguments are checked for number and type inside
// the cases, because a user's own declaration of a library function may not match the expected
// one.
rtx expand_builtin(tree exp, rtx target, rtx subtarget, machine_mode mode, int ignore) {
  (void)mode;
  tree fndecl = tree_operand(tree_operand(exp, 0), 0);
  tree arglist = tree_operand(exp, 1);
  machine_mode value_mode = as_type(tree_type_of(exp))->mode;
  const char *name = identifier_pointer(as_decl(fndecl)->name);
  bool builtin_name = std::strncmp(name, "__builtin_", 10) == 0;
  // A name with the __builtin_ prefix asks for inline code explicitly and gets it even without
  // optimization; a plain name such as memcpy is expanded inline when optimizing.
  bool inline_ok = optimize || builtin_name;
  int code = as_decl(fndecl)->built_in_code;

  switch (code) {
  case built_in_alloca: {
    tree size = argument(arglist, 0);
    if (!integer_typed(size))
      break;
    rtx op0 = expand_expr(size, nullptr, VOIDmode, 0);
    return allocate_dynamic_stack_space(op0, target, 8);
  }

  case built_in_ffs: {
    tree arg = argument(arglist, 0);
    if (!inline_ok || !integer_typed(arg))
      break;
    rtx op0 = expand_expr(arg, subtarget, VOIDmode, 0);
    rtx value = expand_unop(as_type(tree_type_of(arg))->mode, ffs_optab, op0, target, 1);
    if (!value)
      internal_error("expand_builtin: value is null");
    return value;
  }

  case built_in_abs:
  case built_in_fabs:
  case built_in_labs:
    // The front end turns these into abs_expr.
    internal_error("expand_builtin: abs built-in reached the call expander");

  // No inline form is tried for these two; they go straight to the library call.
  case built_in_memcmp:
  case built_in_strcmp:
    break;

  case built_in_strcpy:
  case built_in_memcpy: {
    if (!inline_ok)
      break;
    tree dest = argument(arglist, 0);
    tree src = argument(arglist, 1);
    // A strcpy whose source length is known becomes a memcpy with a third argument made up here,
    // and then shares the code below. An unknown length leaves it a library call.
    if (code == built_in_strcpy) {
      if (!pointer_typed(dest) || !pointer_typed(src))
        break;
      tree len = c_strlen(src);
      if (!len)
        break;
      // Adds the terminating zero to the count: copying "hi" has length 2 and moves 3 bytes.
      len = size_binop(plus_expr, len, integer_one_node);
      // The copy of the list keeps the caller's tree unchanged for the
      // call it may still become.
      arglist = chainon(build_tree_list(nullptr, dest),
                        chainon(build_tree_list(nullptr, src), build_tree_list(nullptr, len)));
    }
    tree len = argument(arglist, 2);
    // Tests exactly three arguments of the right kinds. For a strcpy the length was just built, so
    // this matters mainly for a memcpy declared or called in an unusual way.
    if (!pointer_typed(dest) || !pointer_typed(src) || !integer_typed(len) || argument(arglist, 3))
      break;
    int src_align = get_pointer_alignment(src, 64) / 8;
    int dest_align = get_pointer_alignment(dest, 64) / 8;
    if (src_align == 0 || dest_align == 0)
      break;
    rtx dest_mem = block_at(dest);
    rtx src_mem = block_at(src);
    rtx length = expand_expr(len, nullptr, VOIDmode, 0);
    // The move may rely on no more than the weaker alignment: a source aligned to 8 bytes and a
    // destination aligned to 1 are copied as aligned to 1.
    emit_block_move(dest_mem, src_mem, length, std::min(src_align, dest_align));
    // Both functions return their destination, so the address already computed for the mem is the
    // value of the call.
    return force_operand(xexp(dest_mem, 0), nullptr);
  }

  case built_in_strlen: {
    tree src = argument(arglist, 0);
    if (!inline_ok || !pointer_typed(src))
      break;
    // A length known at compile time needs no look at memory, so it is tried before the target's
    // pattern; the library call comes last.
    if (tree len = c_strlen(src))
      return expand_expr(len, target, value_mode, 0);
    if (rtx value = expand_strlen_pattern(exp, src, target, value_mode))
      return value;
    break;
  }

  case built_in_sin:
  case built_in_cos:
    // Sine and cosine are expanded inline under fast math alone, whereas a square root goes on
    // without it and gets the NaN test in expand_math.
    if (!flag_fast_math)
      break;
    [[fallthrough]];
  case built_in_fsqrt: {
    bool call = false;
    rtx value = expand_math(exp, target, subtarget, code, &call);
    if (!call)
      return value;
    break;
  }

  case built_in_saveregs: {
    // The registers are saved once per function; later uses get the same value, since by then the
    // registers may hold something else.
    if (saveregs_value)
      return saveregs_value;
    start_sequence();
    rtx valreg = nullptr, saved = nullptr;
    // The value register may hold an incoming argument.
    if (value_mode != VOIDmode) {
      // The call writes its result to the value register, so the old contents are moved to a
      // pseudo before it and put back after it.
      valreg = hard_libcall_value(value_mode);
      saved = gen_reg_rtx(value_mode);
      emit_move_insn(saved, valreg);
    }
    rtx value = expand_call(exp, target, ignore);
    if (valreg)
      emit_move_insn(valreg, saved);
    rtx insns = get_insns();
    end_sequence();
    saveregs_value = value;
    // Moved to the start of the function, where the argument registers still have their incoming
    // contents, wherever the built-in itself was written.
    emit_at_function_start(insns);
    return value;
  }

  case built_in_classify_type:
    if (!arglist)
      return gen_const_int(-1);
    return gen_const_int(classify_type(tree_type_of(tree_value(arglist))));

  case built_in_next_arg:
    return expand_next_arg(arglist);

  case built_in_args_info:
    return expand_args_info(arglist);

  case built_in_constant_p:
    return expand_constant_p(arglist);

  case built_in_frame_address:
  case built_in_return_address: {
    if (!arglist)
      return const0_rtx;
    tree count = tree_value(arglist);
    // The count has to be a constant, because the choice between the current frame and an outer
    // one is made during compilation.
    if (code_of(count) != integer_cst || tree_int_cst_sgn(count) < 0) {
      error("invalid arg to `__builtin_return_address'");
      return const0_rtx;
    }
    rtx value = builtin_return_addr(code, static_cast<int>(tree_int_cst_low(count)), name);
    if (code == built_in_return_address && get_code(value) != REG && value != const0_rtx)
      value = copy_to_reg(value);
    return value;
  }

  case built_in_apply_args: {
    // Repeated uses share one block, as a second save made later could find the argument registers
    // changed.
    if (apply_args_value)
      return apply_args_value;
    // Expanded at the start of the function, before anything changes the
    // argument registers.
    start_sequence();
    rtx value = expand_builtin_apply_args();
    rtx insns = get_insns();
    end_sequence();
    apply_args_value = value;
    emit_at_function_start(insns);
    return value;
  }

  case built_in_apply: {
    tree function = argument(arglist, 0), args = argument(arglist, 1), size = argument(arglist, 2);
    // Unsuitable arguments give 0 and no call is emitted, unlike the cases that break to the
    // library call.
    if (!pointer_typed(function) || !pointer_typed(args) || !integer_typed(size))
      return const0_rtx;
    rtx ops[3];
    // All three operands are computed before expand_builtin_apply starts to save the stack level
    // and load argument registers, so evaluating them cannot disturb that setup.
    ops[0] = expand_expr(function, nullptr, VOIDmode, 0);
    ops[1] = expand_expr(args, nullptr, VOIDmode, 0);
    ops[2] = expand_expr(size, nullptr, VOIDmode, 0);
    return expand_builtin_apply(ops[0], ops[1], ops[2]);
  }

  case built_in_return: {
    tree result = argument(arglist, 0);
    if (pointer_typed(result))
      expand_builtin_return(expand_expr(result, nullptr, VOIDmode, 0));
    // The return has already been emitted when the argument was a pointer; the 0 just gives the
    // expression a value.
    return const0_rtx;
  }

  default:
    error("built-in function `%s' not currently supported", name);
    break;
  }
  // Reached by the cases that broke out of the switch. An unsupported built-in comes here too
  // after its error message, so expansion continues with a call.
  return expand_call(exp, target, ignore);
}
