// Questions about one loop in terms of its induction variables: how often
// it runs, how much a biv grows per iteration, what a biv or giv holds when
// the loop is left, and whether a register is dead after the loop.

#include <cstdlib>

#include "expr/expr.h"
#include "expr/optabs.h"
#include "internal-error.h"
#include "opt/loop-internal.h"
#include "opt/loop.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "rtl/simplify-rtx.h"

void loop_run::say(const char *text) {
  if (loop_dump_stream)
    std::fputs(text, loop_dump_stream);
}

int loop_run::loop_number_of(rtx loop_start) {
  return uid_loop_num[insn_uid(loop_start)];
}

namespace {

// The element after the loop's end note, made when the end note ends the
// chain.
rtx after_loop(rtx loop_end) {
  if (insn_next(loop_end) == nullptr)
    emit_note_after(NOTE_INSN_DELETED, loop_end);
  return insn_next(loop_end);
}

// Turns the test that keeps the loop running into an exclusive bound and a direction: 1 for up, -1
// for down, 0 if the test does not tell. i <= 9 becomes bound 10 going up, and i >= 0 becomes
// bound -1 going down. If the adjustment by one wraps, the direction check in loop_iterations
// turns the loop down.
rtx approx_final_value(rtx_code code, rtx value, int *unsignedp, int *compare_dir) {
  *unsignedp = 0;
  switch (code) {
  case LTU:
    *unsignedp = 1;
    [[fallthrough]];
  case LT:
    *compare_dir = 1;
    return value;
  case LEU:
    *unsignedp = 1;
    [[fallthrough]];
  case LE:
    *compare_dir = 1;
    return plus_constant_wide(value, 1);
  case GTU:
    *unsignedp = 1;
    [[fallthrough]];
  case GT:
    *compare_dir = -1;
    return value;
  case GEU:
    *unsignedp = 1;
    [[fallthrough]];
  case GE:
    *compare_dir = -1;
    return plus_constant_wide(value, -1);
  case NE:
    *compare_dir = 0;
    return value;
  case EQ:
    *compare_dir = 0;
    return nullptr;
  default:
    internal_error("approx_final_value: unhandled rtx code");
  }
}

} // namespace

// A null *initial_value means the register was rejected. For a biv, *increment may still be null,
// when biv_total_increment cannot sum the updates, so the two are tested separately.
void loop_run::iteration_info(rtx iteration_var, rtx *initial_value, rtx *increment, rtx loop_start,
                              rtx loop_end) {
  *initial_value = nullptr;
  *increment = nullptr;
  int regno = reg_number(iteration_var);
  machine_mode mode = get_mode(iteration_var);
  if (regno >= max_reg_before_loop) {
    say("Loop unrolling: No reg_iv_type entry for iteration var.\n");
    return;
  }
  if (get_mode_bitsize(mode) > 32) {
    say("Loop unrolling: Iteration var rejected because mode larger than host long.\n");
    return;
  }
  if (get_mode_class(mode) != int_class) {
    say("Loop unrolling: Iteration var not an integer.\n");
    return;
  }
  if (reg_iv_type[regno] == iv_basic) {
    biv_class *bl = reg_biv_class[regno];
    *initial_value = bl->initial_value;
    *increment = biv_total_increment(bl, loop_start, loop_end);
  } else if (reg_iv_type[regno] == iv_general)
    say("Loop unrolling: Giv iterators are not handled.\n");
  else
    say("Loop unrolling: Not basic or general induction var.\n");
}

// Divides the distance between the biv's start and its bound by its step. A result of 0 means that
// the count is unknown, not that the loop does not run.
unsigned loop_run::loop_iterations(rtx loop_start, rtx loop_end) {
  loop_iteration_var = loop_initial_value = loop_increment = loop_final_value = nullptr;
  rtx last = insn_previous(loop_end);
  rtx comparison = last && get_code(last) == JUMP_INSN ? get_condition_for_loop(last) : nullptr;
  if (comparison == nullptr) {
    say("Loop unrolling: No final conditional branch found.\n");
    return 0;
  }
  rtx_code code = get_code(comparison);
  rtx iteration_var = xexp(comparison, 0);
  rtx comparison_value = xexp(comparison, 1);
  if (get_code(iteration_var) != REG) {
    say("Loop unrolling: Comparison not against register.\n");
    return 0;
  }
  if (reg_number(iteration_var) >= max_reg_before_loop)
    internal_error("loop_iterations: iteration variable made by the loop pass");

  rtx initial_value, increment;
  iteration_info(iteration_var, &initial_value, &increment, loop_start, loop_end);
  if (initial_value == nullptr)
    return 0;

  // An invariant register may hold a known constant: the nearest set before the loop tells, if it
  // carries a constant REG_EQUAL note. The search ends at a label, where other paths can join, and
  // at the first set found, which overwrites whatever came earlier.
  if (get_code(comparison_value) == REG && invariant_p(comparison_value)) {
    for (rtx insn = insn_previous(loop_start); insn && get_code(insn) != CODE_LABEL;
         insn = insn_previous(insn)) {
      rtx_code c = get_code(insn);
      if ((c == INSN || c == JUMP_INSN || c == CALL_INSN) && reg_set_p(comparison_value, insn)) {
        rtx set = single_set(insn);
        rtx note = find_reg_note(insn, REG_EQUAL, nullptr);
        if (set && set_dest(set) == comparison_value && note &&
            get_code(xexp(note, 0)) != EXPR_LIST && constant_p(xexp(note, 0)))
          comparison_value = xexp(note, 0);
        break;
      }
    }
  }

  int unsigned_p, compare_dir;
  rtx final_value = approx_final_value(code, comparison_value, &unsigned_p, &compare_dir);
  // Stored ahead of the constant checks, so a start, step or bound that is not constant is still
  // recorded when the count comes out as 0.
  loop_iteration_var = iteration_var;
  loop_initial_value = initial_value;
  loop_increment = increment;
  loop_final_value = final_value;

  if (increment == nullptr) {
    say("Loop unrolling: Increment value can't be calculated.\n");
    return 0;
  }
  if (get_code(increment) != CONST_INT) {
    say("Loop unrolling: Increment value not constant.\n");
    return 0;
  }
  if (get_code(initial_value) != CONST_INT) {
    say("Loop unrolling: Initial value not constant.\n");
    return 0;
  }
  if (final_value == nullptr) {
    say("Loop unrolling: EQ comparison loop.\n");
    return 0;
  }
  if (get_code(final_value) != CONST_INT) {
    say("Loop unrolling: Final value not constant.\n");
    return 0;
  }

  int32_t initial = intval(initial_value), final = intval(final_value), inc = intval(increment);
  int larger;
  // Signedness decides the direction: from 0 to a bound with the bits 0xffffffff is upward if
  // unsigned, where the bound is 4294967295, and downward if signed, where it is -1.
  if (unsigned_p) {
    uint32_t ui = static_cast<uint32_t>(initial), uf = static_cast<uint32_t>(final);
    larger = uf > ui ? 1 : uf < ui ? -1 : 0;
  } else
    larger = final > initial ? 1 : final < initial ? -1 : 0;
  int incdir = inc > 0 ? 1 : inc < 0 ? -1 : 0;
  // The bound must lie the way the biv moves, and the test must agree or, for NE, have no
  // direction. A start of 0 with i < 10 and step -1 gives larger 1 against incdir -1 and is
  // refused, as is a zero step.
  if (!(larger == incdir && incdir != 0 && (compare_dir == larger || compare_dir == 0))) {
    say("Loop unrolling: Not normal loop.\n");
    return 0;
  }
  // Unsigned arithmetic, because the signed forms could overflow: a step of -2147483648 has the
  // magnitude 2147483648, and from -2000000000 to 2000000000 is 4000000000. Neither fits in
  // int32_t.
  uint32_t absinc = inc > 0 ? static_cast<uint32_t>(inc) : 0u - static_cast<uint32_t>(inc);
  uint32_t absdiff = inc > 0 ? static_cast<uint32_t>(final) - static_cast<uint32_t>(initial)
                             : static_cast<uint32_t>(initial) - static_cast<uint32_t>(final);
  // An NE test whose step does not divide the distance misses its bound: 0, 3, 6, 9, 12 steps over
  // 10.
  if (compare_dir == 0 && absdiff % absinc != 0)
    return 0;
  // Rounds up, since a last partial step takes an iteration too: 0 to 10 by 3 gives 3 plus 1.
  return absdiff / absinc + (absdiff % absinc != 0 ? 1 : 0);
}

// Sums the addends, so updates of 2 and 3 give 5. The sum holds only if each update adds exactly
// once per iteration. Null is returned for an update that may be skipped, that sets instead of
// adding (multiplier 0), or that an inner backward jump may repeat.
rtx biv_total_increment(biv_class *bl, rtx loop_start, rtx loop_end) {
  rtx result = const0_rtx;
  for (iv_info *v = bl->bivs; v; v = v->next) {
    if (!(v->every_iteration && v->multiplier == const1_rtx &&
          !back_branch_in_range_p(v->insn, loop_start, loop_end)))
      return nullptr;
    result = fold_rtx_mult_add(result, const1_rtx, v->addend, v->mode);
  }
  return result;
}

// Tells whether insn may run more than once in an iteration, because a later jump goes to a label
// between loop_start and insn. It walks the chain and so needs no luids.
bool back_branch_in_range_p(rtx insn, rtx loop_start, rtx loop_end) {
  // Steps back over trailing notes and a barrier to the closing jump. The scan below leaves that
  // jump out, or the loop's own back edge would be reported.
  rtx end = insn_previous(loop_end);
  while (end && get_code(end) == NOTE)
    end = insn_previous(end);
  if (end && get_code(end) == BARRIER)
    end = insn_previous(end);
  while (insn && insn_deleted(insn))
    insn = insn_next(insn);
  if (insn == end || insn == nullptr)
    return false;
  for (rtx p = insn_next(insn); p && p != end; p = insn_next(p)) {
    if (get_code(p) != JUMP_INSN)
      continue;
    rtx label = insn_jump_target_label(p);
    if (label == nullptr)
      continue;
    for (rtx q = loop_start; q && q != insn; q = insn_next(q))
      if (q == label)
        return true;
  }
  return false;
}

// Builds mult1 * mult2 + add1, folded where the simplifier can. VOIDmode operands are let through
// because integer constants carry no mode. Integer constants are moved to the second operand.
rtx fold_rtx_mult_add(rtx mult1, rtx mult2, rtx add1, machine_mode mode) {
  if ((get_mode(mult1) != mode && get_mode(mult1) != VOIDmode) ||
      (get_mode(mult2) != mode && get_mode(mult2) != VOIDmode) ||
      (get_mode(add1) != mode && get_mode(add1) != VOIDmode))
    internal_error("fold_rtx_mult_add: operand in the wrong mode");
  if (get_code(mult1) == CONST_INT)
    std::swap(mult1, mult2);
  rtx mult_res = simplify_binary_operation(MULT, mode, mult1, mult2);
  if (mult_res == nullptr)
    mult_res = gen_rtx(MULT, mode, mult1, mult2);
  rtx result;
  if (get_code(add1) == CONST_INT)
    result = simplify_binary_operation(PLUS, mode, mult_res, add1);
  else
    result = simplify_binary_operation(PLUS, mode, add1, mult_res);
  if (result == nullptr)
    result = get_code(add1) == CONST_INT ? gen_rtx(PLUS, mode, mult_res, add1)
                                         : gen_rtx(PLUS, mode, add1, mult_res);
  return result;
}

// Follows the code from the loop's end and from each exit label until reg is overwritten, the
// function returns or the chain ends. False means that reg is read or that the walk gave up.
bool loop_run::reg_dead_after_loop(rtx reg, rtx loop_start, rtx loop_end) {
  int loop_num = loop_number_of(loop_start);
  int label_count = 0;
  for (rtx label = loop_number_exit_labels[loop_num]; label; label = xexp(label, 1))
    label_count++;
  // A different count means that some exit has no label on the list and could not be followed.
  if (label_count != loop_number_exit_count[loop_num])
    return false;

  std::vector<rtx> exits;
  exits.push_back(loop_end);
  for (rtx label = loop_number_exit_labels[loop_num]; label; label = xexp(label, 1))
    exits.push_back(label_ref_label(label));

  // Shared by the walks from all exits, it bounds cycles among jumps: 21 are followed, and the
  // next one gives up.
  int jump_count = 0;
  for (rtx label : exits) {
    for (rtx insn = insn_next(label); insn; insn = insn_next(insn)) {
      rtx_code code = get_code(insn);
      if (code == INSN || code == JUMP_INSN || code == CALL_INSN) {
        // Reads are tested before the set, since an insn such as r = r + 1 still uses the old
        // value.
        if (reg_referenced_p(reg, insn_pattern(insn)))
          return false;
        rtx set = single_set(insn);
        if (set && rtx_equal_p(set_dest(set), reg))
          break;
      }
      if (code == JUMP_INSN) {
        if (get_code(insn_pattern(insn)) == RETURN)
          break;
        if (!simplejump_p(insn) || jump_count++ > 20)
          return false;
        insn = insn_jump_target_label(insn);
        if (insn == nullptr)
          return false;
      }
    }
  }
  return true;
}

// Gives what the biv holds after the loop, emitting code there if it has to be computed, or null
// if unknown. For a dead biv the zero is a filler, as nothing reads the register.
rtx loop_run::final_biv_value(biv_class *bl, rtx loop_start, rtx loop_end) {
  if (get_mode_class(bl->bivs->mode) != int_class)
    return nullptr;
  if (bl->reversed) {
    if (loop_dump_stream)
      std::fprintf(loop_dump_stream, "Final biv value for %d, reversed biv.\n", bl->regno);
    return const0_rtx;
  }
  rtx increment;
  // The count describes leaving by the closing test, so a loop with other exits is excluded. Start
  // 5, step 3 and 4 iterations give 5 + 3 * 4 = 17.
  if (loop_n_iterations != 0 && loop_number_exit_count[loop_number_of(loop_start)] == 0 &&
      invariant_p(bl->initial_value) &&
      (increment = biv_total_increment(bl, loop_start, loop_end)) != nullptr &&
      invariant_p(increment)) {
    rtx tem = gen_reg_rtx(bl->bivs->mode);
    rtx at = after_loop(loop_end);
    emit_iv_add_mult(increment, gen_const_int(static_cast<host_wide_int>(loop_n_iterations)),
                     bl->initial_value, tem, at);
    if (loop_dump_stream)
      std::fprintf(loop_dump_stream, "Final biv value for %d, calculated.\n", bl->regno);
    return tem;
  }
  if (reg_dead_after_loop(regno_reg_rtx[bl->regno], loop_start, loop_end)) {
    if (loop_dump_stream)
      std::fprintf(loop_dump_stream, "Final biv value for %d, biv dead after loop exit.\n",
                   bl->regno);
    return const0_rtx;
  }
  return nullptr;
}

// Works out the biv's value after the loop, takes off the updates that follow the giv's insn, then
// applies the giv's multiplier and addend.
rtx loop_run::final_giv_value(iv_info *v, rtx loop_start, rtx loop_end) {
  biv_class *bl = reg_biv_class[reg_number(v->src_reg)];
  int regno = reg_number(v->iv_reg);
  if (bl->reversed) {
    if (loop_dump_stream)
      std::fprintf(loop_dump_stream, "Final giv value for %d, depends on reversed biv\n", regno);
    return const0_rtx;
  }
  rtx increment;
  if (loop_n_iterations != 0 && loop_number_exit_count[loop_number_of(loop_start)] == 0 &&
      (increment = biv_total_increment(bl, loop_start, loop_end)) != nullptr &&
      invariant_p(increment)) {
    rtx at = after_loop(loop_end);
    rtx tem = gen_reg_rtx(bl->bivs->mode);
    emit_iv_add_mult(increment, gen_const_int(static_cast<host_wide_int>(loop_n_iterations)),
                     bl->initial_value, tem, at);
    // The giv was last computed before these updates, so they are subtracted. With i starting at
    // 0, 10 iterations, g = i * 4 and then i += 1, the biv ends at 10; less 1 that is 9, and g
    // ends at 36.
    for (rtx insn = insn_next(v->insn); insn && insn != loop_end; insn = insn_next(insn))
      for (iv_info *b = bl->bivs; b; b = b->next)
        if (b->insn == insn) {
          start_sequence();
          rtx t = expand_binop(get_mode(tem), sub_optab, tem, b->addend, nullptr, 0,
                               method_widen_or_libcall);
          rtx seq = gen_sequence();
          end_sequence();
          emit_insn_before(seq, at);
          tem = t;
        }
    emit_iv_add_mult(tem, v->multiplier, v->addend, tem, at);
    if (loop_dump_stream)
      std::fprintf(loop_dump_stream, "Final giv value for %d, calc from biv's value.\n", regno);
    return tem;
  }
  if (v->replaceable)
    internal_error("final_giv_value: unexpected v->replaceable");
  if (reg_dead_after_loop(v->iv_reg, loop_start, loop_end)) {
    if (loop_dump_stream)
      std::fprintf(loop_dump_stream, "Final giv value for %d, giv dead after loop exit.\n", regno);
    return const0_rtx;
  }
  return nullptr;
}
