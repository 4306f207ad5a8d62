// Comparisons (patterns, wider modes, "memcmp", the integer and floating
// comparison routines), computed jumps, conditional moves, and the
// generators that build a single move, add, subtract or extension pattern
// without emitting it.

#include <cstdlib>

#include "base/flags.h"
#include "expand/function.h"
#include "expr/expr.h"
#include "expr/optabs-internal.h"
#include "insn-emit.h"
#include "internal-error.h"
#include "regalloc/reload.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "target/recog.h"
#include "target/target-facts.h"
#include "tree/tree.h"

using namespace optabs_detail;

namespace {

// The routine of a floating comparison, by mode and code.
rtx float_compare_routine(machine_mode mode, rtx_code code) {
  // The cells hold the addresses of the routine variables, so each call reads a variable's present
  // value rather than the one it had when the table was set up.
  struct row {
    rtx *eq, *ne, *gt, *ge, *lt, *le;
  };
  static const row hf = {&eqhf2_libfunc, &nehf2_libfunc, &gthf2_libfunc,
                         &gehf2_libfunc, &lthf2_libfunc, &lehf2_libfunc};
  static const row sf = {&eqsf2_libfunc, &nesf2_libfunc, &gtsf2_libfunc,
                         &gesf2_libfunc, &ltsf2_libfunc, &lesf2_libfunc};
  static const row df = {&eqdf2_libfunc, &nedf2_libfunc, &gtdf2_libfunc,
                         &gedf2_libfunc, &ltdf2_libfunc, &ledf2_libfunc};
  static const row xf = {&eqxf2_libfunc, &nexf2_libfunc, &gtxf2_libfunc,
                         &gexf2_libfunc, &ltxf2_libfunc, &lexf2_libfunc};
  static const row tf = {&eqtf2_libfunc, &netf2_libfunc, &gttf2_libfunc,
                         &getf2_libfunc, &lttf2_libfunc, &letf2_libfunc};
  const row *r = mode == HFmode   ? &hf
                 : mode == SFmode ? &sf
                 : mode == DFmode ? &df
                 : mode == XFmode ? &xf
                 : mode == TFmode ? &tf
                                  : nullptr;
  // A mode without a row gives null. emit_float_lib_cmp tests routine_float_mode_p before it calls
  // here, so that list and these rows must name the same modes.
  if (!r)
    return nullptr;
  switch (code) {
  case EQ:
    return *r->eq;
  case NE:
    return *r->ne;
  case GT:
    return *r->gt;
  case GE:
    return *r->ge;
  case LT:
    return *r->lt;
  case LE:
    return *r->le;
  // A code outside the six ordered and equality tests, such as the unsigned GTU, stops the
  // compiler here.
  default:
    internal_error("float_compare_routine: unhandled rtx code");
  }
}

bool routine_float_mode_p(machine_mode m) {
  return m == HFmode || m == SFmode || m == DFmode || m == XFmode || m == TFmode;
}

// A constant operand worth a register of its own.
rtx maybe_force_costly_constant(rtx x, machine_mode mode, rtx_code outer) {
  // The cost is that of x as an operand of outer, and a constant of cost 2 or less stays in place.
  if (constant_p(x) && preserve_subexpressions_p() && rtx_cost(x, outer) > 2)
    return force_reg(mode, x);
  return x;
}

} // namespace

// ---- Comparisons ---------------------------------------------------------------------

void emit_cmp_insn(rtx x, rtx y, rtx_code comparison, rtx size, machine_mode mode, int unsignedp,
                   int align) {
  // The ways to compare are tried from the most direct down: a memcmp call for BLKmode, a tst
  // pattern against zero, a cmp pattern in this mode, one in a wider mode, then a library routine.
  // The library paths call this function again to compare the returned word, which passes
  // comparison on unchanged.
  machine_mode_class mclass = mode_class[mode];

  if (mode != BLKmode && flag_force_mem) {
    x = force_not_mem(x);
    y = force_not_mem(y);
  }
  x = maybe_force_costly_constant(x, mode, COMPARE);
  y = maybe_force_costly_constant(y, mode, COMPARE);
  // Integer constants have VOIDmode, so comparing 3 with 5 would leave neither operand with a
  // mode; the register gives x one.
  if (get_mode(x) == VOIDmode && get_mode(y) == VOIDmode)
    x = force_reg(mode, x);

  if (mode == BLKmode) {
    // Pending increments are emitted before the operands are taken out of the queue, so that the
    // compare does not end up separated from its user by them.
    emit_queue();
    x = protect_from_queue(x, 0);
    y = protect_from_queue(y, 0);
    if (!size)
      internal_error("emit_cmp_insn: size is null");
    machine_mode int_mode = as_type(integer_type_node)->mode;
    emit_library_call(memcmp_libfunc, 0, int_mode, 3, mem_address(x), pointer_mode(),
                      mem_address(y), pointer_mode(), size, pointer_mode());
    // memcmp gives a signed int whose relation to 0 is that of the two blocks: a result of -1
    // satisfies LT, just as the first block sorts before the second. Hence unsignedp is 0 here,
    // and size is not needed again.
    emit_cmp_insn(hard_libcall_value(int_mode), const0_rtx, comparison, nullptr, int_mode, 0, 0);
    return;
  }

  // This is a pointer test against the shared zero of the mode. A zero that was forced into a
  // register above no longer matches and is compared through the paths below.
  if (y == const_tiny_rtx[0][mode] && has_pattern(tst_optab, mode)) {
    int icode = pattern_of(tst_optab, mode);
    emit_queue();
    x = protect_from_queue(x, 0);
    y = protect_from_queue(y, 0);
    // The predicate and the mode both come from the pattern's operand table; an operand that is
    // refused is copied to a register of the mode the pattern wants.
    if (!operand_accepts(icode, 0, x, insn_operand_mode[icode][0]))
      x = copy_to_mode_reg(insn_operand_mode[icode][0], x);
    emit_insn(insn_gen_function[icode](x));
    return;
  }

  if (has_pattern(cmp_optab, mode)) {
    int icode = pattern_of(cmp_optab, mode);
    emit_queue();
    x = protect_from_queue(x, 0);
    y = protect_from_queue(y, 0);
    if (!operand_accepts(icode, 0, x, insn_operand_mode[icode][0]))
      x = copy_to_mode_reg(insn_operand_mode[icode][0], x);
    if (!operand_accepts(icode, 1, y, insn_operand_mode[icode][1]))
      y = copy_to_mode_reg(insn_operand_mode[icode][1], y);
    emit_insn(insn_gen_function[icode](x, y));
    return;
  }

  if (mclass == int_class || mclass == float_class || mclass == complex_float_class) {
    for (machine_mode wider = mode_wider_mode[mode]; wider != VOIDmode;
         wider = mode_wider_mode[wider]) {
      if (has_pattern(cmp_optab, wider)) {
        x = protect_from_queue(x, 0);
        y = protect_from_queue(y, 0);
        // Both operands must be extended the same way, with the signedness of the comparison. The
        // byte 0xFF against 1 becomes 255 against 1 when unsigned, but -1 against 1 when signed,
        // which reverses the order.
        x = convert_modes(wider, mode, x, unsignedp);
        y = convert_modes(wider, mode, y, unsignedp);
        emit_cmp_insn(x, y, comparison, nullptr, wider, unsignedp, align);
        return;
      }
    }
  }

  // Floating routines are chosen by comparison code as well as by mode, so they cannot share the
  // single-routine path below.
  if (mclass == float_class) {
    emit_float_lib_cmp(x, y, comparison);
    return;
  }

  rtx libfunc = routine_of(cmp_optab, mode);
  if (!libfunc)
    internal_error("emit_cmp_insn: libfunc is null");
  if (unsignedp && routine_of(ucmp_optab, mode))
    libfunc = routine_of(ucmp_optab, mode);
  // A returned 0 is below 1 and so stands for x less than y. The compare of that word needs a cmp
  // pattern for word_mode or a wider mode, or the recursion would come back here.
  emit_library_call(libfunc, 1, word_mode, 2, x, mode, y, mode);
  // The routine gives a word that compares with 1 as the operands compare.
  emit_cmp_insn(hard_libcall_value(word_mode), const1_rtx, comparison, nullptr, word_mode,
                unsignedp, 0);
}

// Library routines and tst patterns are not considered, so a false result does not mean that
// emit_cmp_insn cannot handle the mode.
bool can_compare_p(machine_mode mode) {
  for (machine_mode m = mode; m != VOIDmode; m = mode_wider_mode[m])
    if (has_pattern(cmp_optab, m))
      return 1;
  return 0;
}

void emit_float_lib_cmp(rtx x, rtx y, rtx_code comparison) {
  machine_mode mode = get_mode(x);
  // The mode is read from x, and y is taken to have the same one. A mode without routines of its
  // own is converted to a wider one, and the function starts again with the converted operands.
  if (!routine_float_mode_p(mode)) {
    for (machine_mode wider = mode_wider_mode[mode]; wider != VOIDmode;
         wider = mode_wider_mode[wider]) {
      if (has_pattern(cmp_optab, wider) || routine_of(cmp_optab, wider)) {
        x = protect_from_queue(x, 0);
        y = protect_from_queue(y, 0);
        x = convert_to_mode(wider, x, 0);
        y = convert_to_mode(wider, y, 0);
        emit_float_lib_cmp(x, y, comparison);
        return;
      }
    }
    internal_error("emit_float_lib_cmp: no library comparison for the mode");
  }
  // The code is used twice: it picks the routine here and then tests the routine's word against 0.
  // For LT, a returned -1 means that x is less than y.
  rtx libfunc = float_compare_routine(mode, comparison);
  emit_library_call(libfunc, 1, word_mode, 2, x, mode, y, mode);
  // The routine gives a word whose signed comparison with 0 answers.
  emit_cmp_insn(hard_libcall_value(word_mode), const0_rtx, comparison, nullptr, word_mode, 0, 0);
}

// ---- Jumps and conditional moves -------------------------------------------------------

void emit_indirect_jump(rtx loc) {
  if (!operand_accepts(CODE_FOR_indirect_jump, 0, loc, pointer_mode()))
    loc = copy_to_mode_reg(pointer_mode(), loc);
  emit_jump_insn(gen_indirect_jump(loc));
  // The barrier tells later passes that control does not fall through the jump.
  emit_barrier();
}

rtx emit_conditional_move(rtx target, rtx_code code, rtx op0, rtx op1, machine_mode cmode, rtx op2,
                          rtx op3, machine_mode mode, int unsignedp) {
  // A constant goes second, and a CONST_INT goes after other constants. Exchanging the operands
  // keeps the truth of the test by mirroring the code: 5 < x becomes x > 5.
  if ((constant_p(op0) && !constant_p(op1)) ||
      (get_code(op0) == CONST_INT && get_code(op1) != CONST_INT)) {
    rtx t = op0;
    op0 = op1;
    op1 = t;
    code = swap_condition(code);
  }
  // This has to follow the exchange, since an integer constant left in op0 would give no mode.
  if (cmode == VOIDmode)
    cmode = get_mode(op0);
  // Exchanging the two arms needs the opposite condition, not the mirrored one: for integers, x >
  // 5 ? 1 : r becomes x <= 5 ? r : 1.
  if ((constant_p(op2) && !constant_p(op3)) ||
      (get_code(op2) == CONST_INT && get_code(op3) != CONST_INT)) {
    rtx t = op2;
    op2 = op3;
    op3 = t;
    code = reverse_condition(code);
  }
  if (mode == VOIDmode)
    mode = get_mode(op2);
  int icode = movcc_gen_code[mode];
  // Nothing has been emitted yet, so a caller that gets null can simply choose another way, such
  // as a branch.
  if (icode == CODE_FOR_nothing)
    return nullptr;

  if (flag_force_mem) {
    op2 = force_not_mem(op2);
    op3 = force_not_mem(op3);
  }
  target = target ? protect_from_queue(target, 1) : gen_reg_rtx(mode);
  rtx subtarget = target;
  emit_queue();
  op2 = protect_from_queue(op2, 0);
  op3 = protect_from_queue(op3, 0);

  // subtarget replaces a target that the pattern refuses; the value is then converted into the
  // real target after the move.
  if (!operand_accepts(icode, 0, subtarget, insn_operand_mode[icode][0]))
    subtarget = gen_reg_rtx(insn_operand_mode[icode][0]);
  if (!operand_accepts(icode, 2, op2, insn_operand_mode[icode][2]))
    op2 = copy_to_mode_reg(insn_operand_mode[icode][2], op2);
  if (!operand_accepts(icode, 3, op3, insn_operand_mode[icode][3]))
    op3 = copy_to_mode_reg(insn_operand_mode[icode][3], op3);

  // The compare is emitted after the operand copies and right before the move, because a copy in
  // between could change the condition codes on some machines.
  rtx comparison = compare_from_rtx(op0, op1, code, unsignedp, cmode, nullptr, 0);
  // The arms were ordered for this exact code, so a comparison that came back folded or with
  // another code would select the wrong one.
  if (get_code(comparison) != code)
    internal_error("emit_conditional_move: comparison code changed");
  rtx insn = insn_gen_function[icode](subtarget, comparison, op2, op3);
  // Unlike the earlier null return, this one comes after operand copies and the compare may have
  // been emitted.
  if (!insn)
    return nullptr;
  emit_insn(insn);
  if (subtarget != target)
    convert_move(target, subtarget, 0);
  return target;
}

// True means that a pattern exists; emit_conditional_move can still return null when the generator
// refuses the operands.
bool can_conditionally_move_p(machine_mode mode) {
  return movcc_gen_code[mode] != CODE_FOR_nothing;
}

// ---- Single-insn generators --------------------------------------------------------------

namespace {
rtx gen_two_operand_arith(optab table, rtx x, rtx y) {
  int icode = pattern_of(table, get_mode(x));
  if (icode == CODE_FOR_nothing)
    internal_error("gen_two_operand_arith: icode is CODE_FOR_nothing");
  // x is both destination and first source. The operands are checked but not repaired, since
  // copying one to a register would emit an insn, and the caller expects just a pattern back.
  if (!operand_accepts(icode, 0, x, insn_operand_mode[icode][0]) ||
      !operand_accepts(icode, 1, x, insn_operand_mode[icode][1]) ||
      !operand_accepts(icode, 2, y, insn_operand_mode[icode][2]))
    internal_error("gen_two_operand_arith: operands not accepted by the pattern");
  return insn_gen_function[icode](x, x, y);
}
} // namespace

rtx gen_add2_insn(rtx x, rtx y) {
  return gen_two_operand_arith(add_optab, x, y);
}
rtx gen_sub2_insn(rtx x, rtx y) {
  return gen_two_operand_arith(sub_optab, x, y);
}
// This answers for the mode alone; gen_add2_insn also demands operands that the pattern accepts.
int have_add2_insn(machine_mode mode) {
  return has_pattern(add_optab, mode);
}
int have_sub2_insn(machine_mode mode) {
  return has_pattern(sub_optab, mode);
}

rtx gen_move_insn(rtx x, rtx y, insn_reloads *reloads) {
  machine_mode mode = get_mode(x);
  if (mode == VOIDmode)
    mode = get_mode(y);

  // A condition-code value without a move pattern of its own is moved as if it had another mode:
  // CCmode if that can be moved, otherwise the first integer mode of equal size, so a 4-byte value
  // goes as SImode.
  if (mode_class[mode] == cc_class && !has_pattern(mov_optab, mode)) {
    machine_mode tmode = VOIDmode;
    if (mode != CCmode && has_pattern(mov_optab, CCmode)) {
      tmode = CCmode;
    } else {
      for (machine_mode m = QImode; m != VOIDmode; m = mode_wider_mode[m])
        if (mode_size[m] == mode_size[mode]) {
          tmode = m;
          break;
        }
    }
    if (tmode == VOIDmode)
      internal_error("gen_move_insn: tmode is VOIDmode");
    rtx *ops[2] = {&x, &y};
    for (rtx *op : ops) {
      // During reload no new pseudo registers may be made, so the operand is viewed in tmode
      // without emitting code. A MEM that has no such view is rebuilt on the same address with its
      // flags carried over.
      if (reload_in_progress) {
        rtx view = gen_lowpart_common(tmode, *op);
        if (!view && get_code(*op) == MEM) {
          view = gen_rtx(MEM, tmode, mem_address(*op));
          set_mem_volatile(view, mem_volatile(*op));
          set_mem_readonly(view, mem_readonly(*op));
          set_mem_in_aggregate(view, mem_in_aggregate(*op));
          // Replacements that reload has recorded for the old MEM must also be recorded for the
          // new one, or its address would keep the unreloaded parts.
          if (reloads)
            reloads->copy_replacements(*op, view);
        }
        if (!view)
          internal_error("gen_move_insn: view is null");
        *op = view;
      } else {
        *op = gen_lowpart(tmode, *op);
      }
    }
    return insn_gen_function[pattern_of(mov_optab, tmode)](x, y);
  }

  // The move is emitted into a sequence of its own, so the current insn stream stays untouched.
  // The result must be collected before end_sequence drops that sequence.
  start_sequence();
  emit_move_insn_1(x, y);
  rtx seq = gen_sequence();
  end_sequence();
  return seq;
}

int can_extend_p(machine_mode to_mode, machine_mode from_mode, int unsignedp) {
  // The result is an insn code and not a plain yes or no. The destination mode is the first index,
  // and a nonzero unsignedp of whatever value selects entry 1.
  return extendtab[to_mode][from_mode][unsignedp != 0];
}

rtx gen_extend_insn(rtx x, rtx y, machine_mode mto, machine_mode mfrom, int unsignedp) {
  // There is no check here: the caller must already have found a pattern through can_extend_p and
  // made the operands fit it.
  return insn_gen_function[extendtab[mto][mfrom][unsignedp != 0]](x, y);
}

int can_fix_p(machine_mode fixmode, machine_mode fltmode, int unsignedp, int *truncp_ptr) {
  *truncp_ptr = 0;
  // The tables are indexed by the floating mode first, the reverse of the parameter order. A
  // pattern that truncates by itself is preferred and leaves *truncp_ptr at 0.
  if (fixtrunctab[fltmode][fixmode][unsignedp != 0] != CODE_FOR_nothing)
    return fixtrunctab[fltmode][fixmode][unsignedp != 0];
  // With *truncp_ptr set to 1 the caller must truncate in the floating mode before the conversion:
  // 2.7 becomes 2.0 and then 2. The code returned may still be CODE_FOR_nothing, so it has to be
  // tested as well.
  if (has_pattern(ftrunc_optab, fltmode)) {
    *truncp_ptr = 1;
    return fixtab[fltmode][fixmode][unsignedp != 0];
  }
  return CODE_FOR_nothing;
}

int can_float_p(machine_mode fltmode, machine_mode fixmode, int unsignedp) {
  return floattab[fltmode][fixmode][unsignedp != 0];
}

void emit_clr_insn(rtx x) {
  // const0_rtx has no mode, so the mode of x decides the move.
  emit_move_insn(x, const0_rtx);
}
void emit_0_to_1_insn(rtx x) {
  emit_move_insn(x, const1_rtx);
}
