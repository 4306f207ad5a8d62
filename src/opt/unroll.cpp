// Loop unrolling.  A loop whose iteration count is known and small is
// replaced by that many copies of its body (complete unrolling); one whose
// count has small factors gets that many copies in front of its closing
// test (modulo unrolling); with -funroll-all-loops any other loop gets 8, 4
// or 2 copies of its body each ending in its own exit test (naive
// unrolling).
//
// A loop whose count is known only at run time, counted by a signed
// comparison, is preconditioned: tests in front of the loop run the
// remainder iterations (count modulo the factor) through copies placed
// before it, and the loop itself is then unrolled modulo the factor.
//
// A register set first thing in every pass and not used outside the loop
// gets a new pseudo in every copy.
//
// Not done yet: splitting induction variables across the copies.  Each copy
// therefore computes exactly what one pass of the original body computed.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "driver/flags.h"
#include "driver/toplev.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "expand/integrate.h"
#include "insn-emit.h"
#include "opt/loop-internal.h"
#include "opt/loop.h"
#include "opt/unroll.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"

namespace {

enum unroll_kind { unroll_completely = 0, unroll_modulo = 1, unroll_naive = 2 };

// The largest size, in insns, of an unrolled loop.
constexpr int max_unrolled_insns = 100;

struct factor_count {
  int factor;
  int count;
};
factor_count factors[4] = {{2, 0}, {3, 0}, {5, 0}, {7, 0}};

void say(const char *text) {
  if (loop_dump_stream)
    std::fputs(text, loop_dump_stream);
}

void say_int(const char *format, int value) {
  if (loop_dump_stream)
    std::fprintf(loop_dump_stream, format, value);
}

// Every pseudo maps to itself, the hard and virtual registers to nothing
// except the two frame areas, which stay themselves.
void init_reg_map(integration_map *map, int count) {
  map->reg_table.assign(static_cast<size_t>(count), nullptr);
  for (int r = count - 1; r > last_virtual_register; r--)
    map->reg_table[static_cast<size_t>(r)] = regno_reg_rtx[r];
  map->reg_table[virtual_stack_vars_regnum] = regno_reg_rtx[virtual_stack_vars_regnum];
  map->reg_table[virtual_incoming_args_regnum] = regno_reg_rtx[virtual_incoming_args_regnum];
}

void clear_copy_tables(integration_map *map) {
  std::fill(map->insn_table.begin(), map->insn_table.end(), nullptr);
  std::fill(map->const_equiv_map.begin(), map->const_equiv_map.end(), nullptr);
  std::fill(map->age_map.begin(), map->age_map.end(), 0U);
  map->current_age = 0;
}

rtx initial_reg_note_copy(rtx notes, integration_map *map) {
  if (notes == nullptr)
    return nullptr;
  rtx_code code = get_code(notes);
  if (code != EXPR_LIST && code != INSN_LIST)
    std::abort();
  rtx copy = rtx_alloc(code);
  put_mode(copy, get_mode(notes));
  if (code == EXPR_LIST)
    xexp(copy, 0) = copy_rtx_and_substitute(xexp(notes, 0), map);
  else
    xexp(copy, 0) = xexp(notes, 0);
  xexp(copy, 1) = initial_reg_note_copy(xexp(notes, 1), map);
  return copy;
}

void final_reg_note_copy(rtx notes, integration_map *map) {
  for (rtx note = notes; note; note = xexp(note, 1))
    if (get_code(note) == INSN_LIST) {
      size_t uid = static_cast<size_t>(insn_uid(xexp(note, 0)));
      xexp(note, 0) = uid < map->insn_table.size() ? map->insn_table[uid] : nullptr;
    }
}

// The label a copied jump goes to, read from its new pattern.
rtx copied_jump_label(rtx pattern) {
  if (get_code(pattern) != SET)
    return nullptr;
  rtx src = set_src(pattern);
  if (get_code(src) == LABEL_REF)
    return label_ref_label(src);
  if (get_code(src) == IF_THEN_ELSE) {
    if (get_code(xexp(src, 1)) == LABEL_REF)
      return label_ref_label(xexp(src, 1));
    if (get_code(xexp(src, 2)) == LABEL_REF)
      return label_ref_label(xexp(src, 2));
  }
  return nullptr;
}

void count_table_labels(rtx pattern) {
  int vec = get_code(pattern) == ADDR_DIFF_VEC ? 1 : 0;
  for (int i = 0; i < xveclen(pattern, vec); i++)
    code_label_use_count(label_ref_label(xvecexp(pattern, vec, i)))++;
}

size_t label_index(rtx label) {
  return static_cast<size_t>(code_label_number(label));
}

// Emits a copy of a note; a kind note keeps its data field whole (a block
// note may hold a block number there).
rtx copy_note(rtx note) {
  int kind_or_line = note_line_or_kind(note);
  if (kind_or_line > 0)
    return emit_note(note_source_file(note), kind_or_line);
  rtx copy = emit_note(nullptr, kind_or_line);
  if (copy)
    copy->fld[3] = note->fld[3];
  return copy;
}

// Emits one copy of the elements after copy_start through copy_end before
// insert_before.  In every copy but the last the closing branch back to
// start_label is reversed so that it leaves the loop through exit_label.
void copy_loop_body(rtx copy_start, rtx copy_end, integration_map *map, rtx exit_label,
                    bool last_iteration, unroll_kind kind, rtx start_label, rtx loop_end,
                    rtx insert_before, rtx notes_from) {
  rtx final_label = nullptr;
  if (!last_iteration) {
    final_label = gen_label_rtx();
    map->label_table[label_index(start_label)] = final_label;
  } else {
    map->label_table[label_index(start_label)] = start_label;
  }

  start_sequence();
  // An anchor in front of the copy, so that a copied branch that turns out
  // never taken can be deleted even when it comes first.
  emit_note(nullptr, NOTE_INSN_DELETED);
  rtx insn = copy_start;
  do {
    insn = insn_next(insn);
    map->orig_asm_operands_vector = nullptr;
    rtx copy = nullptr;
    switch (get_code(insn)) {
    case INSN:
      copy = emit_insn(copy_rtx_and_substitute(insn_pattern(insn), map));
      insn_reg_note_list(copy) = initial_reg_note_copy(insn_reg_note_list(insn), map);
      try_constants(copy, map);
      break;
    case JUMP_INSN: {
      copy = emit_jump_insn(copy_rtx_and_substitute(insn_pattern(insn), map));
      insn_reg_note_list(copy) = initial_reg_note_copy(insn_reg_note_list(insn), map);
      if (insn_jump_target_label(insn) == start_label && insn == copy_end && !last_iteration) {
        if (invert_exp(insn_pattern(copy), copy)) {
          if (!redirect_exp(&insn_pattern(copy), final_label, exit_label, copy))
            std::abort();
        } else {
          rtx around = gen_label_rtx();
          emit_jump_insn(gen_jump(exit_label));
          insn_jump_target_label(get_last_insn()) = exit_label;
          code_label_use_count(exit_label)++;
          emit_barrier();
          emit_label(around);
          code_label_use_count(around) = 0;
          if (!redirect_exp(&insn_pattern(copy), final_label, around, copy))
            std::abort();
        }
      }
      try_constants(copy, map);
      if (insn_jump_target_label(insn)) {
        rtx label = copied_jump_label(insn_pattern(copy));
        if (label == nullptr || get_code(label) != CODE_LABEL) {
          rtx old = insn_jump_target_label(insn);
          label = map->label_table[label_index(old)];
          if (label == nullptr)
            label = old;
        }
        insn_jump_target_label(copy) = label;
        code_label_use_count(label)++;
      } else if (get_code(insn_pattern(copy)) == ADDR_VEC ||
                 get_code(insn_pattern(copy)) == ADDR_DIFF_VEC) {
        count_table_labels(insn_pattern(copy));
      }
      if (condjump_p(insn) && !simplejump_p(insn) && map->pc_set_value != nullptr) {
        if (map->pc_set_value == pc_rtx) {
          rtx label = insn_jump_target_label(copy);
          if (label)
            code_label_use_count(label)++;
          delete_insn(copy);
          if (label)
            code_label_use_count(label)--;
          copy = nullptr;
        } else {
          emit_barrier();
        }
      }
      break;
    }
    case CALL_INSN:
      copy = emit_call_insn(copy_rtx_and_substitute(insn_pattern(insn), map));
      insn_reg_note_list(copy) = initial_reg_note_copy(insn_reg_note_list(insn), map);
      insn_call_usage_list(copy) = copy_rtx_and_substitute(insn_call_usage_list(insn), map);
      try_constants(copy, map);
      for (int r = 0; r < first_pseudo_register && r < map->const_equiv_map_size; r++)
        map->const_equiv_map[static_cast<size_t>(r)] = nullptr;
      break;
    case CODE_LABEL:
      if (insn != start_label) {
        copy = emit_label(map->label_table[label_index(insn)]);
        map->current_age++;
      }
      break;
    case BARRIER:
      copy = emit_barrier();
      break;
    case NOTE: {
      int kind_or_line = note_line_or_kind(insn);
      if (kind_or_line != NOTE_INSN_DELETED &&
          (kind_or_line != NOTE_INSN_LOOP_VTOP || (last_iteration && kind != unroll_completely)))
        copy = copy_note(insn);
      break;
    }
    default:
      std::abort();
    }
    map->insn_table[static_cast<size_t>(insn_uid(insn))] = copy;
  } while (insn != copy_end);

  insn = copy_start;
  do {
    insn = insn_next(insn);
    rtx_code code = get_code(insn);
    if (code == INSN || code == JUMP_INSN || code == CALL_INSN) {
      rtx copy = map->insn_table[static_cast<size_t>(insn_uid(insn))];
      if (copy)
        final_reg_note_copy(insn_reg_note_list(copy), map);
    }
  } while (insn != copy_end);

  if (!last_iteration)
    for (rtx p = notes_from; p && p != loop_end; p = insn_next(p))
      if (get_code(p) == NOTE && note_line_or_kind(p) != NOTE_INSN_DELETED)
        copy_note(p);

  if (final_label && code_label_use_count(final_label) > 0)
    emit_label(final_label);

  rtx seq = gen_sequence();
  end_sequence();
  emit_insn_before(seq, insert_before);
}

// Whether the loop can run its remainder iterations in front of an
// unrolled body: the count is known, or the counter, its increment (a power
// of 2) and its bound are.  Only a counter compared as a signed value,
// moving towards its bound, is taken: then the number of passes follows
// from the difference of the bound and the start.
bool precondition_loop_p(rtx *initial_value, rtx *final_value, rtx *increment, rtx loop_start,
                         rtx loop_end) {
  if (loop_n_iterations > 0) {
    *initial_value = const0_rtx;
    *increment = const1_rtx;
    *final_value = gen_const_int(static_cast<int32_t>(loop_n_iterations));
    say_int("Preconditioning: Success, number of iterations known, %d.\n",
            static_cast<int>(loop_n_iterations));
    return true;
  }
  if (loop_initial_value == nullptr) {
    say("Preconditioning: Could not find initial value.\n");
    return false;
  }
  if (loop_increment == nullptr) {
    say("Preconditioning: Could not find increment value.\n");
    return false;
  }
  if (get_code(loop_increment) != CONST_INT) {
    say("Preconditioning: Increment not a constant.\n");
    return false;
  }
  int32_t inc = intval(loop_increment);
  uint32_t abs_inc = inc < 0 ? 0u - static_cast<uint32_t>(inc) : static_cast<uint32_t>(inc);
  if (exact_log2_wide(abs_inc) < 0) {
    say("Preconditioning: Increment not a constant power of 2.\n");
    return false;
  }
  if (loop_final_value == nullptr) {
    say("Preconditioning: EQ comparison loop.\n");
    return false;
  }
  rtx final = loop_final_value;
  if ((get_code(final) == REG && reg_number(final) >= max_reg_before_loop) ||
      (get_code(final) == PLUS && get_code(xexp(final, 0)) == REG &&
       reg_number(xexp(final, 0)) >= max_reg_before_loop) ||
      !invariant_p(final)) {
    say("Preconditioning: Final value not invariant.\n");
    return false;
  }
  if (get_mode_class(get_mode(final)) == float_class ||
      get_mode_class(get_mode(loop_initial_value)) == float_class) {
    say("Preconditioning: Floating point final or initial value.\n");
    return false;
  }
  int var_regno = reg_number(loop_iteration_var);
  if (regno_first_uid[var_regno] == 0 || regno_first_uid[var_regno] >= max_uid_for_loop ||
      uid_luid[regno_first_uid[var_regno]] > insn_luid(loop_start)) {
    say("Preconditioning: Iteration var not live before loop start.\n");
    return false;
  }
  // The run-time tests compare signed word values: a counter of another
  // mode, an unsigned or inequality test, or a counter moving away from its
  // bound is left alone.  So is a loop whose closing test strength
  // reduction rewrote after the count was taken (reversed to count down to
  // zero, or moved to another counter): its start and bound are stale.
  rtx last = insn_previous(loop_end);
  rtx comparison = last && get_code(last) == JUMP_INSN ? get_condition_for_loop(last) : nullptr;
  rtx_code code = comparison ? get_code(comparison) : UNKNOWN;
  bool upward = code == LT || code == LE;
  bool downward = code == GT || code == GE;
  biv_class *bl = var_regno < max_reg_before_loop && reg_iv_type[var_regno] == iv_basic
                      ? reg_biv_class[var_regno]
                      : nullptr;
  if (bl == nullptr || bl->reversed || comparison == nullptr ||
      xexp(comparison, 0) != loop_iteration_var || get_mode(loop_iteration_var) != word_mode ||
      (get_mode(final) != VOIDmode && get_mode(final) != word_mode) ||
      !((upward && inc > 0) || (downward && inc < 0))) {
    say("Preconditioning: Not a signed counted loop.\n");
    return false;
  }
  *initial_value = loop_iteration_var;
  *increment = loop_increment;
  *final_value = final;
  say("Preconditioning: Successful.\n");
  return true;
}

// A conditional branch to label after the comparison just emitted.
void emit_branch_to(rtx_code code, rtx label) {
  rtx jump = emit_jump_insn(bcc_gen_fctn[code](label));
  insn_jump_target_label(jump) = label;
  code_label_use_count(label)++;
}

// The registers that can take a new pseudo in every copy: pseudos of the
// loop entered at its top whose every mention lies in the copied range and
// whose first mention is a plain set in the straight run of insns from the
// start label (no label or jump before it), not reading the register
// itself.  Each pass then sets such a register before anything can read it,
// so no value flows from one pass to the next through it.
std::vector<char> find_local_regs(rtx copy_start, rtx copy_end, rtx start_label) {
  std::vector<char> local(static_cast<size_t>(max_reg_before_loop), 0);
  if (!has_luid(copy_start) || !has_luid(copy_end))
    return local;
  int from = insn_luid(copy_start) + 1;
  int to = insn_luid(copy_end) - (get_code(copy_end) == JUMP_INSN ? 1 : 0);
  for (rtx p = insn_next(start_label); p && get_code(p) != CODE_LABEL && get_code(p) != JUMP_INSN;
       p = insn_next(p)) {
    if (get_code(p) != INSN || !has_luid(p))
      continue;
    rtx set = single_set(p);
    if (set == nullptr || get_code(set_dest(set)) != REG)
      continue;
    int r = reg_number(set_dest(set));
    if (r <= last_virtual_register || r >= max_reg_before_loop)
      continue;
    int first = regno_first_uid[r], last = regno_last_uid[r];
    if (first != insn_uid(p) || last == 0 || last >= max_uid_for_loop)
      continue;
    if (uid_luid[first] < from || uid_luid[last] > to || uid_luid[last] < from)
      continue;
    if (reg_mentioned_p(set_dest(set), set_src(set)))
      continue;
    local[static_cast<size_t>(r)] = 1;
  }
  return local;
}

// Gives every local register a new pseudo in the next copy.
void rename_local_regs(integration_map *map, const std::vector<char> &local) {
  for (size_t r = 0; r < local.size() && r < map->reg_table.size(); r++)
    if (local[r])
      map->reg_table[r] = nullptr;
}

} // namespace

void unroll_loop(rtx loop_end, int insn_count, rtx loop_start, rtx end_insert_before,
                 int strength_reduce_p) {
  (void)end_insert_before;
  if (insn_count > max_unrolled_insns / 2) {
    say("Unrolling failure: Loop too big.\n");
    return;
  }

  if (write_symbols != 0) {
    int begins = 0;
    int ends = 0;
    for (rtx p = loop_start; p != loop_end; p = insn_next(p))
      if (get_code(p) == NOTE) {
        if (note_line_or_kind(p) == NOTE_INSN_BLOCK_BEG)
          begins++;
        else if (note_line_or_kind(p) == NOTE_INSN_BLOCK_END)
          ends++;
      }
    if (begins != ends) {
      say("Unrolling failure: Unbalanced block notes.\n");
      return;
    }
  }

  if (!strength_reduce_p)
    loop_n_iterations = 0;
  if (loop_n_iterations > 0)
    say_int("Loop unrolling: %d iterations.\n", static_cast<int>(loop_n_iterations));

  rtx last_loop_insn = prev_nonnote_insn(loop_end);

  if (loop_n_iterations == 1) {
    if (get_code(last_loop_insn) == BARRIER)
      delete_insn(insn_previous(last_loop_insn));
    else if (get_code(last_loop_insn) == JUMP_INSN)
      delete_insn(last_loop_insn);
    return;
  }

  int unroll_number = 1;
  unroll_kind kind = unroll_naive;
  uint32_t count = loop_n_iterations;
  // The product in 64 bits: a count near 2^32 must not wrap to a small size.
  if (count > 0 && static_cast<uint64_t>(count) * static_cast<uint64_t>(insn_count) <
                       static_cast<uint64_t>(max_unrolled_insns)) {
    unroll_number = static_cast<int>(count);
    kind = unroll_completely;
  } else if (count > 0) {
    for (auto &f : factors)
      f.count = 0;
    uint32_t temp = count;
    for (int i = 3; i >= 0; i--)
      while (temp % static_cast<uint32_t>(factors[i].factor) == 0) {
        factors[i].count++;
        temp /= static_cast<uint32_t>(factors[i].factor);
      }
    int size = insn_count;
    for (int i = 3; i >= 0; i--)
      for (int j = 0; j < factors[i].count; j++) {
        if (size * factors[i].factor < max_unrolled_insns) {
          unroll_number *= factors[i].factor;
          size *= factors[i].factor;
        } else {
          break;
        }
      }
    if (unroll_number == 1)
      say("Loop unrolling: No factors found.\n");
    else
      kind = unroll_modulo;
  }
  if (unroll_number == 1) {
    if (8 * insn_count < max_unrolled_insns)
      unroll_number = 8;
    else if (4 * insn_count < max_unrolled_insns)
      unroll_number = 4;
    else
      unroll_number = 2;
    kind = unroll_naive;
  }
  say_int("Unrolling loop %d times.\n", unroll_number);

  if (kind == unroll_completely || kind == unroll_modulo) {
    for (rtx p = loop_start; get_code(p) != CODE_LABEL; p = insn_next(p))
      if (get_code(p) == JUMP_INSN)
        std::abort();
  }

  rtx_code last_code = get_code(last_loop_insn);
  if (last_code != BARRIER && last_code != JUMP_INSN) {
    say("Unrolling failure: loop does not end with a JUMP_INSN.\n");
    return;
  }

  rtx copy_start = loop_start;
  rtx copy_end = nullptr;
  rtx insert_before = nullptr;
  rtx exit_label = nullptr;
  if (kind == unroll_completely) {
    insert_before = insn_next(last_loop_insn);
    copy_end = last_code == BARRIER ? insn_previous(insn_previous(last_loop_insn))
                                    : insn_previous(last_loop_insn);
  } else if (kind == unroll_modulo) {
    insert_before = last_code == BARRIER ? insn_previous(last_loop_insn) : last_loop_insn;
    copy_end = insn_previous(insert_before);
  } else {
    if (last_code == BARRIER) {
      insert_before = insn_previous(last_loop_insn);
      copy_end = insn_previous(insert_before);
    } else {
      insert_before = insn_next(last_loop_insn);
      copy_end = last_loop_insn;
    }
    exit_label = gen_label_rtx();
    for (rtx p = loop_start; get_code(p) != CODE_LABEL; p = insn_next(p))
      if (get_code(p) == JUMP_INSN) {
        copy_start = insn_next(p);
        say("Splitting not safe, because loop not entered at top.\n");
        break;
      }
  }

  rtx start_label = insn_next(copy_start);
  while (start_label && get_code(start_label) == NOTE)
    start_label = insn_next(start_label);
  if (start_label == nullptr || get_code(start_label) != CODE_LABEL) {
    say("Unrolling failure: unknown insns between BEG note and loop label.\n");
    return;
  }
  if (code_label_user_name(start_label) != nullptr) {
    say("Unrolling failure: loop start label is gone\n");
    return;
  }

  // A closing branch to a label further into the body repeats only part of
  // it: its copies, falling through into the next copy when the branch is
  // not taken, would run the rest of a pass the loop never makes.
  if (last_code == JUMP_INSN && insn_jump_target_label(last_loop_insn) != start_label) {
    say("Unrolling failure: loop does not branch back to its start label.\n");
    return;
  }

  if (kind == unroll_naive && last_code == BARRIER &&
      insn_jump_target_label(insn_previous(last_loop_insn)) != start_label) {
    insert_before = insn_next(last_loop_insn);
    copy_end = last_loop_insn;
  }

  integration_map map;
  map.inlining = 0;
  map.result_target = nullptr;
  int max_labelno = max_label_num();
  map.label_table.assign(static_cast<size_t>(max_labelno > 0 ? max_labelno : 0), nullptr);
  std::vector<char> local_label(static_cast<size_t>(max_labelno > 0 ? max_labelno : 0), 0);
  for (rtx p = copy_start; p != loop_end; p = insn_next(p)) {
    if (get_code(p) == CODE_LABEL) {
      local_label[label_index(p)] = 1;
    } else if (get_code(p) == JUMP_INSN) {
      if (rtx label = insn_jump_target_label(p)) {
        map.label_table[label_index(label)] = label;
      } else if (get_code(insn_pattern(p)) == ADDR_VEC ||
                 get_code(insn_pattern(p)) == ADDR_DIFF_VEC) {
        rtx pattern = insn_pattern(p);
        int vec = get_code(pattern) == ADDR_DIFF_VEC ? 1 : 0;
        for (int i = 0; i < xveclen(pattern, vec); i++) {
          rtx label = label_ref_label(xvecexp(pattern, vec, i));
          map.label_table[label_index(label)] = label;
        }
      }
    }
  }
  map.insn_table.assign(static_cast<size_t>(get_max_uid()), nullptr);

  std::vector<char> local_regno(static_cast<size_t>(max_reg_before_loop), 0);
  if (copy_start == loop_start)
    local_regno = find_local_regs(copy_start, copy_end, start_label);

  rtx initial_value = nullptr;
  rtx final_value = nullptr;
  rtx increment = nullptr;
  if (kind == unroll_naive && copy_start == loop_start && strength_reduce_p &&
      precondition_loop_p(&initial_value, &final_value, &increment, loop_start, loop_end)) {
    if (unroll_number > 4)
      unroll_number = 4;
    int32_t inc = intval(increment);
    bool neg_inc = inc < 0;
    int32_t abs_inc = neg_inc ? -inc : inc;
    std::vector<rtx> labels(static_cast<size_t>(unroll_number));
    for (rtx &label : labels)
      label = gen_label_rtx();

    start_sequence();
    if (loop_n_iterations > 0) {
      // The remainder is known: go straight to the copy that starts it.
      rtx target = labels[loop_n_iterations % static_cast<uint32_t>(unroll_number)];
      rtx jump = emit_jump_insn(gen_jump(target));
      insn_jump_target_label(jump) = target;
      code_label_use_count(target)++;
      emit_barrier();
    } else {
      machine_mode mode = word_mode;
      rtx initial = initial_value;
      rtx final = force_operand(copy_rtx(final_value), nullptr);
      rtx diff = expand_binop(mode, sub_optab, final, copy_rtx(initial), nullptr, 0,
                              method_widen_or_libcall);
      diff = expand_binop(mode, and_optab, diff, gen_const_int(unroll_number * abs_inc - 1),
                          nullptr, 0, method_widen_or_libcall);
      diff = force_reg(mode, diff);
      emit_cmp_insn(initial, final, neg_inc ? LE : GE, nullptr, mode, 0, 0);
      emit_branch_to(neg_inc ? LE : GE, labels[1]);
      for (int i = 0; i < unroll_number - 1; i++) {
        int32_t c;
        rtx_code cmp;
        if (i == 0) {
          c = 0;
          cmp = EQ;
        } else if (neg_inc) {
          c = unroll_number - i;
          cmp = GE;
        } else {
          c = i;
          cmp = LE;
        }
        emit_cmp_insn(diff, gen_const_int(abs_inc * c), cmp, nullptr, mode, 0, 0);
        emit_branch_to(cmp, labels[static_cast<size_t>(i)]);
      }
      if (abs_inc != 1) {
        if (neg_inc)
          emit_cmp_insn(diff, gen_const_int(abs_inc - 1), LE, nullptr, mode, 0, 0);
        else
          emit_cmp_insn(diff, gen_const_int(abs_inc * (unroll_number - 1) + 1), GE, nullptr, mode,
                        0, 0);
        emit_branch_to(neg_inc ? LE : GE, labels[0]);
      }
    }
    rtx seq = gen_sequence();
    end_sequence();
    emit_insn_before(seq, loop_start);

    int nregs = max_reg_num();
    init_reg_map(&map, nregs);
    map.reset_equivalences(nregs);
    global_const_equiv_map = map.const_equiv_map.data();
    global_const_equiv_map_size = map.const_equiv_map_size;

    if (last_code != JUMP_INSN)
      std::abort();
    for (int i = 1; i < unroll_number; i++) {
      emit_label_after(labels[static_cast<size_t>(unroll_number - i)], insn_previous(loop_start));
      clear_copy_tables(&map);
      for (int l = 0; l < max_labelno; l++)
        if (local_label[static_cast<size_t>(l)])
          map.label_table[static_cast<size_t>(l)] = gen_label_rtx();
      rename_local_regs(&map, local_regno);
      rtx end = i == unroll_number - 1 ? last_loop_insn : insn_previous(last_loop_insn);
      copy_loop_body(copy_start, end, &map, exit_label, false, unroll_naive, start_label, loop_end,
                     loop_start, end);
    }
    emit_label_after(labels[0], insn_previous(loop_start));
    insert_before = last_loop_insn;
    copy_end = insn_previous(last_loop_insn);
    kind = unroll_modulo;
  }

  if (kind == unroll_naive && !flag_unroll_all_loops) {
    say("Unrolling failure: Naive unrolling not being done.\n");
    return;
  }

  int nregs = max_reg_num();
  init_reg_map(&map, nregs);
  map.reset_equivalences(nregs);
  global_const_equiv_map = map.const_equiv_map.data();
  global_const_equiv_map_size = map.const_equiv_map_size;

  for (int i = 0; i < unroll_number; i++) {
    clear_copy_tables(&map);
    for (int l = 0; l < max_labelno; l++)
      if (local_label[static_cast<size_t>(l)])
        map.label_table[static_cast<size_t>(l)] = gen_label_rtx();
    rename_local_regs(&map, local_regno);
    if (i == 0 && copy_start != loop_start) {
      rtx entry = insn_previous(copy_start);
      rtx old_label = insn_jump_target_label(entry);
      rtx new_label = map.label_table[label_index(old_label)];
      if (!redirect_exp(&insn_pattern(entry), old_label, new_label, entry))
        std::abort();
      insn_jump_target_label(entry) = new_label;
      code_label_use_count(new_label)++;
      code_label_use_count(old_label)--;
    }
    copy_loop_body(copy_start, copy_end, &map, exit_label, i == unroll_number - 1, kind,
                   start_label, loop_end, insert_before, insert_before);
  }

  rtx safety_label = gen_label_rtx();
  emit_label_after(safety_label, kind == unroll_completely ? last_loop_insn : copy_end);
  for (rtx p = insn_next(copy_start); p != safety_label;) {
    if (p == start_label)
      p = insn_next(p);
    else
      p = delete_insn(p);
  }
  if (insn_deleted(safety_label))
    std::abort();
  delete_insn(safety_label);

  if (exit_label)
    emit_label_after(exit_label, loop_end);

  global_const_equiv_map = nullptr;
  global_const_equiv_map_size = 0;
}
