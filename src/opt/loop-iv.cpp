// Induction variables of one loop: the records, their discovery (bivs,
// initial values, givs) and the recognisers of biv updates and giv
// expressions.

#include <cstdlib>
#include <deque>

#include "base/flags.h"
#include "expr/expr.h"
#include "internal-error.h"
#include "opt/loop-internal.h"
#include "opt/loop.h"
#include "regalloc/regclass.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "target/target-facts.h"

namespace {

// simplify_giv_expr marks what does not change in the loop in two ways: an integer stands bare as
// CONST_INT, and other invariants are wrapped in USE. The outermost code thus tells an invariant
// from a term that holds a biv.
bool is_invariant_code(rtx x) {
  return get_code(x) == USE || get_code(x) == CONST_INT;
}
rtx strip_use(rtx x) {
  return get_code(x) == USE ? xexp(x, 0) : x;
}

} // namespace

void loop_run::print_value(const char *label, rtx x) {
  if (get_code(x) == CONST_INT)
    std::fprintf(loop_dump_stream, " %s %d", label, intval(x));
  else {
    std::fprintf(loop_dump_stream, " %s ", label);
    print_rtl(loop_dump_stream, x);
  }
}

// Lists and reg_iv_info keep the returned pointer, so growth of the store must not move earlier
// records.
iv_info *loop_run::new_iv_info() {
  iv_store.emplace_back();
  return &iv_store.back();
}

void loop_run::clear_iv_records() {
  iv_store.clear();
  class_store.clear();
}

// ---- Recognisers -----------------------------------------------------------------

bool loop_run::basic_induction_var(rtx x, machine_mode mode, rtx dest_reg, rtx p, rtx *inc_val,
                                   rtx *mult_val) {
  // Recognises two updates of dest_reg: adding an invariant, reported as multiplier 1, and setting
  // it to an invariant, reported as multiplier 0 with the value in *inc_val. The outputs are
  // written only on success. p is the insn that holds x.
  rtx_code code = get_code(x);
  switch (code) {
  case PLUS: {
    rtx arg;
    rtx a0 = xexp(x, 0), a1 = xexp(x, 1);
    if (get_code(a0) == REG && reg_number(a0) == reg_number(dest_reg))
      arg = a1;
    else if (get_code(a1) == REG && reg_number(a1) == reg_number(dest_reg))
      arg = a0;
    else
      return false;
    if (invariant_p(arg) != 1)
      return false;
    if (get_mode(arg) != VOIDmode && get_mode(arg) != get_mode(dest_reg) &&
        get_code(arg) != CONST_INT)
      return false;
    *inc_val = convert_modes(get_mode(dest_reg), get_mode(x), arg, 0);
    *mult_val = const1_rtx;
    return true;
  }
  case SUBREG:
    return false;
  case REG: {
    // Looks through a copy. For t = i + 1 followed by i = t, x is t, and the insn before p shows
    // the addition, so i still counts as incremented by 1. The search does not pass the note that
    // begins the loop, since an insn before it does not run per iteration.
    rtx insn = insn_previous(p);
    while (insn && get_code(insn) == NOTE && note_line_or_kind(insn) != NOTE_INSN_LOOP_BEG)
      insn = insn_previous(insn);
    rtx set = insn && get_code(insn) == INSN ? single_set(insn) : nullptr;
    if (set && (set_dest(set) == x ||
                (get_code(set_dest(set)) == REG && reg_number(set_dest(set)) == reg_number(x)))) {
      machine_mode m = get_mode(set_src(set));
      return basic_induction_var(set_src(set), m == VOIDmode ? get_mode(x) : m, dest_reg, insn,
                                 inc_val, mult_val);
    }
    [[fallthrough]];
  }
  case MEM:
    if (invariant_p(x) != 1)
      return false;
    [[fallthrough]];
  case CONST_INT:
  case SYMBOL_REF:
  case CONST:
    // Such a set does not make a biv by itself: find_induction_variables also asks for an update
    // that adds.
    if (loops_enclosed == 1) {
      if (get_mode(x) != VOIDmode && get_mode(x) != get_mode(dest_reg))
        return false;
      *inc_val = convert_modes(get_mode(dest_reg), mode, x, 0);
      *mult_val = const0_rtx;
      return true;
    }
    return false;
  case SIGN_EXTEND:
    return basic_induction_var(xexp(x, 0), get_mode(xexp(x, 0)), dest_reg, p, inc_val, mult_val);
  default:
    // A sign extension written as a left shift and an arithmetic right
    // shift is not taken for an addition: the narrow value wraps where the
    // register's would not.
    return false;
  }
}

// Rewrites x as a linear function of one biv, or returns null. The result is a biv register, biv *
// invariant, either of these plus an invariant, or an invariant alone. Most cases build a
// rearranged rtx and call the method again until such a form is left. *benefit gathers the benefit
// of givs met on the way.
rtx loop_run::simplify_giv_expr(rtx x, int *benefit) {
  machine_mode mode = get_mode(x);
  if (mode != VOIDmode && (get_mode_class(mode) != int_class || get_mode_bitsize(mode) > 32))
    return nullptr;

  switch (get_code(x)) {
  case PLUS: {
    rtx arg0 = simplify_giv_expr(xexp(x, 0), benefit);
    if (arg0 == nullptr)
      return nullptr;
    rtx arg1 = simplify_giv_expr(xexp(x, 1), benefit);
    if (arg1 == nullptr)
      return nullptr;
    // Fixes the order as biv term, USE, CONST_INT, so the cases below can look for a lone
    // invariant in arg1.
    if ((is_invariant_code(arg0) && !is_invariant_code(arg1)) ||
        (get_code(arg0) == CONST_INT && get_code(arg1) == USE))
      std::swap(arg0, arg1);
    if (arg1 == const0_rtx)
      return arg0;
    if (is_invariant_code(arg1)) {
      // Two invariants fold only if one is a constant and the other an integer: 4 and 3 give 7,
      // and a symbol plus 8 becomes a USE of the sum. Two invariant registers give null.
      if (is_invariant_code(arg0)) {
        rtx a0 = strip_use(arg0);
        if (constant_p(a0) && get_code(arg1) == CONST_INT) {
          rtx sum = plus_constant_wide(a0, intval(arg1));
          return get_code(sum) == CONST_INT ? sum : gen_rtx(USE, mode, sum);
        }
        return nullptr;
      }
      switch (get_code(arg0)) {
      case REG:
      case MULT:
        return gen_rtx(PLUS, mode, arg0, arg1);
      case PLUS:
        // Gathers the invariants on the right: (i * 4 + 8) + 4 becomes i * 4 + (8 + 4), then i * 4
        // + 12.
        return simplify_giv_expr(
            gen_rtx(PLUS, mode, xexp(arg0, 0), gen_rtx(PLUS, mode, xexp(arg0, 1), arg1)), benefit);
      default:
        internal_error("simplify_giv_expr: unhandled rtx code");
      }
    }
    // Both operands hold a biv from here on. A bare register becomes a product with 1 so that like
    // terms can be added: i + i * 4 is i * 1 + i * 4, hence i * 5.
    if (get_code(arg0) == REG)
      arg0 = gen_rtx(MULT, mode, arg0, const1_rtx);
    if (get_code(arg1) == REG)
      arg1 = gen_rtx(MULT, mode, arg1, const1_rtx);
    if (get_code(arg1) == MULT && get_code(arg0) != MULT)
      std::swap(arg0, arg1);
    // Regroups a + (b + c) as (a + b) + c, so that the two biv terms meet in the inner sum.
    if (get_code(arg1) == PLUS)
      return simplify_giv_expr(
          gen_rtx(PLUS, mode, gen_rtx(PLUS, mode, arg0, xexp(arg1, 0)), xexp(arg1, 1)), benefit);
    if (get_code(arg0) != MULT || get_code(arg1) != MULT)
      internal_error("simplify_giv_expr: arg0 is not a MULT or arg1 is not a MULT");
    // Terms in two different bivs cannot be written as a function of one.
    if (xexp(arg0, 0) != xexp(arg1, 0))
      return nullptr;
    return simplify_giv_expr(
        gen_rtx(MULT, mode, xexp(arg0, 0), gen_rtx(PLUS, mode, xexp(arg0, 1), xexp(arg1, 1))),
        benefit);
  }
  case MINUS:
    return simplify_giv_expr(
        gen_rtx(PLUS, mode, xexp(x, 0), gen_rtx(MULT, mode, xexp(x, 1), constm1_rtx)), benefit);
  case MULT: {
    rtx arg0 = simplify_giv_expr(xexp(x, 0), benefit);
    if (arg0 == nullptr)
      return nullptr;
    rtx arg1 = simplify_giv_expr(xexp(x, 1), benefit);
    if (arg1 == nullptr)
      return nullptr;
    if ((is_invariant_code(arg0) && !is_invariant_code(arg1)) ||
        (get_code(arg0) == CONST_INT && get_code(arg1) == USE))
      std::swap(arg0, arg1);
    // A product of two biv terms is not linear.
    if (!is_invariant_code(arg1))
      return nullptr;
    if (arg1 == const0_rtx)
      return const0_rtx;
    if (arg1 == const1_rtx)
      return arg0;
    switch (get_code(arg0)) {
    case REG:
      return gen_rtx(MULT, mode, arg0, arg1);
    case CONST_INT:
      if (get_code(arg1) != CONST_INT)
        return nullptr;
      return gen_const_int(hwi_mul(intval(arg0), intval(arg1)));
    // A USE times an invariant other than 0 or 1 is given up, so a multiplier such as 4 * n, with
    // n a register, is not represented.
    case USE:
      return nullptr;
    case MULT:
      return simplify_giv_expr(
          gen_rtx(MULT, mode, xexp(arg0, 0), gen_rtx(MULT, mode, xexp(arg0, 1), arg1)), benefit);
    // Distributes the factor: (i * 4 + 8) * 2 becomes i * 8 + 16.
    case PLUS:
      return simplify_giv_expr(gen_rtx(PLUS, mode, gen_rtx(MULT, mode, xexp(arg0, 0), arg1),
                                       gen_rtx(MULT, mode, xexp(arg0, 1), arg1)),
                               benefit);
    default:
      internal_error("simplify_giv_expr: unhandled rtx code");
    }
  }
  // A left shift by a constant is a multiplication: i << 3 becomes i * 8. The mask keeps the
  // host's shift count below 32, where the shift is defined.
  case ASHIFT:
    if (get_code(xexp(x, 1)) != CONST_INT)
      return nullptr;
    return simplify_giv_expr(
        gen_rtx(MULT, mode, xexp(x, 0),
                gen_const_int(static_cast<host_wide_int>(1u << (intval(xexp(x, 1)) & 31)))),
        benefit);
  case NEG:
    return simplify_giv_expr(gen_rtx(MULT, mode, xexp(x, 0), constm1_rtx), benefit);
  // In two's complement ~x equals -x - 1; for x = 5 both are -6.
  case NOT:
    return simplify_giv_expr(gen_rtx(MINUS, mode, gen_rtx(NEG, mode, xexp(x, 0)), const1_rtx),
                             benefit);
  case USE:
    return x;
  case REG: {
    int regno = reg_number(x);
    if (regno >= max_reg_before_loop)
      return nullptr;
    if (reg_iv_type[regno] == iv_basic)
      return x;
    if (reg_iv_type[regno] == iv_general) {
      iv_info *v = reg_iv_info[regno];
      *benefit += v->benefit;
      if (v->cannot_derive)
        return nullptr;
      // A giv is replaced by its formula over its biv. If the biv has moved since, derive_offset
      // holds what that added, and it is taken off. With g = i * 4 and then i += 1 the offset is
      // 4, so a later g + 2 is i * 4 - 4 + 2, or i * 4 - 2.
      rtx tem = gen_rtx(PLUS, mode, gen_rtx(MULT, mode, v->src_reg, v->multiplier), v->addend);
      if (v->derive_offset)
        tem = gen_rtx(MINUS, mode, tem, v->derive_offset);
      return simplify_giv_expr(tem, benefit);
    }
    // Neither a biv nor a giv, but the register may still be invariant.
    break;
  }
  default:
    break;
  }
  if (invariant_p(x) == 1) {
    if (get_code(x) == CONST_INT)
      return x;
    return gen_rtx(USE, mode, x);
  }
  return nullptr;
}

int loop_run::general_induction_var(rtx x, rtx *src_reg, rtx *add_val, rtx *mult_val) {
  // What is invariant as it stands is no giv. Returns 0 for failure, otherwise a benefit of at
  // least 1, with x equal to the biv times *mult_val plus *add_val.
  if (invariant_p(x) == 1)
    return 0;
  int benefit = 0;
  rtx t = simplify_giv_expr(x, &benefit);
  if (t == nullptr)
    return 0;
  switch (get_code(t)) {
  case USE:
  case CONST_INT:
    // Simplification can cancel the biv, as in i - i. The result is then hung on the first biv of
    // the list with multiplier 0, since record_giv needs a biv class to file it under.
    if (loop_iv_list == nullptr)
      return 0;
    *src_reg = regno_reg_rtx[loop_iv_list->regno];
    *mult_val = const0_rtx;
    *add_val = t;
    break;
  case REG:
    *src_reg = t;
    *mult_val = const1_rtx;
    *add_val = const0_rtx;
    break;
  case PLUS:
    if (get_code(xexp(t, 0)) == MULT) {
      *src_reg = xexp(xexp(t, 0), 0);
      *mult_val = xexp(xexp(t, 0), 1);
    } else {
      *src_reg = xexp(t, 0);
      *mult_val = const1_rtx;
    }
    *add_val = xexp(t, 1);
    break;
  case MULT:
    *src_reg = xexp(t, 0);
    *mult_val = xexp(t, 1);
    *add_val = const0_rtx;
    break;
  default:
    internal_error("general_induction_var: unhandled rtx code");
  }
  *add_val = strip_use(*add_val);
  *mult_val = strip_use(*mult_val);
  benefit += rtx_cost(x, SET);
  return benefit ? benefit : 1;
}

int loop_run::consec_sets_giv(int first_benefit, rtx p, rtx src_reg, rtx dest_reg, rtx *add_val,
                              rtx *mult_val) {
  // Handles a register set several times in a row: each later set must again be a giv of the same
  // biv, and the last one supplies the values. For t = i * 4 and then t = t + 8 these are
  // multiplier 4 and addend 8. The register is marked as a giv up front so that simplify_giv_expr
  // can replace t in the second set by its formula so far.
  int regno = reg_number(dest_reg);
  iv_info *v = new_iv_info();
  v->src_reg = src_reg;
  v->multiplier = *mult_val;
  v->addend = *add_val;
  v->benefit = first_benefit;
  v->cannot_derive = false;
  v->derive_offset = nullptr;
  reg_iv_type[regno] = iv_general;
  reg_iv_info[regno] = v;

  int count = n_times_set[regno] - 1;
  while (count > 0) {
    p = insn_next(p);
    if (p == nullptr)
      break;
    rtx_code code = get_code(p);
    if (code == INSN) {
      // A library call sequence counts as one step: the REG_LIBCALL note on its first insn leads
      // to its last.
      rtx temp = find_reg_note(p, REG_LIBCALL, nullptr);
      if (temp)
        p = xexp(temp, 0);
    }
    rtx set, src_reg2 = nullptr, add2 = nullptr, mult2 = nullptr;
    int benefit = 0;
    if (code == INSN && (set = single_set(p)) && get_code(set_dest(set)) == REG &&
        reg_number(set_dest(set)) == regno &&
        ((benefit = general_induction_var(set_src(set), &src_reg2, &add2, &mult2)) ||
         [&] {
           rtx note = find_reg_note(p, REG_EQUAL, nullptr);
           return note &&
                  (benefit = general_induction_var(xexp(note, 0), &src_reg2, &add2, &mult2));
         }()) &&
        src_reg2 == src_reg) {
      if (find_reg_note(p, REG_RETVAL, nullptr))
        benefit += libcall_benefit(p);
      count--;
      v->multiplier = *mult_val = mult2;
      v->addend = *add_val = add2;
      // Replaced, not added to: a set that reads the register already brought in the earlier
      // benefit through simplify_giv_expr.
      v->benefit = benefit;
    } else if (code != NOTE) {
      // A constant load may stand between the sets and is not counted. Apart from notes, anything
      // else ends the attempt.
      if (code == INSN && (set = single_set(p)) && get_code(set_dest(set)) == REG &&
          constant_p(set_src(set)))
        continue;
      // Takes back the mark made above, or simplify_giv_expr would go on using this record.
      reg_iv_type[regno] = iv_unknown;
      return 0;
    }
  }
  return v->benefit;
}

// ---- Records ----------------------------------------------------------------------

void loop_run::record_biv(iv_info *v, rtx p, rtx dest_reg, rtx inc_val, rtx mult_val,
                          bool not_every_iteration, bool maybe_multiple) {
  // Files one update under its register's class, which is made at the first update. The list grows
  // at the front, so the update seen last comes first.
  v->insn = p;
  v->src_reg = dest_reg;
  v->iv_reg = dest_reg;
  v->multiplier = mult_val;
  v->addend = inc_val;
  v->mode = get_mode(dest_reg);
  v->every_iteration = !not_every_iteration;
  v->maybe_repeated = maybe_multiple;

  int regno = reg_number(dest_reg);
  biv_class *b = reg_biv_class[regno];
  if (b == nullptr) {
    class_store.emplace_back();
    b = &class_store.back();
    b->regno = regno;
    // The register itself stands for an unknown entry value until find_initial_values finds a
    // better one.
    b->initial_value = dest_reg;
    b->next = loop_iv_list;
    loop_iv_list = b;
    reg_biv_class[regno] = b;
  }
  v->next = b->bivs;
  b->bivs = v;
  // Compared later with n_times_set, to catch registers that are also set in ways not recognised.
  b->n_updates++;
  if (mult_val == const1_rtx)
    b->incremented = true;

  if (loop_dump_stream) {
    std::fprintf(loop_dump_stream, "Insn %d: possible biv, reg %d,", insn_uid(p), regno);
    if (get_code(inc_val) == CONST_INT)
      std::fprintf(loop_dump_stream, " const = %d\n", intval(inc_val));
    else {
      std::fprintf(loop_dump_stream, " const = ");
      print_rtl(loop_dump_stream, inc_val);
      std::fprintf(loop_dump_stream, "\n");
    }
  }
}

namespace {

// Follows the chain from insn, itself included, looking for reg's last use. It stops before a
// label or jump, so a last use inside the jump that ends the block gives false.
bool last_use_this_basic_block(rtx reg, rtx insn) {
  for (rtx n = insn; n && get_code(n) != CODE_LABEL && get_code(n) != JUMP_INSN; n = insn_next(n))
    if (regno_last_uid[reg_number(reg)] == insn_uid(n))
      return true;
  return false;
}

} // namespace

// Files a giv under its biv and makes a first decision on whether it is replaceable. A register
// giv is also entered in the tables by number, where simplify_giv_expr finds it. An address giv
// has no register of its own and is known by its location inside the insn.
void loop_run::record_giv(iv_info *v, rtx insn, rtx src_reg, rtx dest_reg, rtx mult_val,
                          rtx add_val, int benefit, int type, bool not_every_iteration,
                          rtx *location, rtx loop_start, rtx loop_end) {
  v->insn = insn;
  v->src_reg = src_reg;
  v->giv_kind = type;
  v->iv_reg = dest_reg;
  v->multiplier = mult_val;
  v->addend = add_val;
  v->benefit = benefit;
  v->address_loc = location;
  v->replaceable = v->never_replaceable = v->ignored = false;
  v->maybe_repeated = v->cannot_derive = v->has_combined = v->likely_dead = false;
  v->derive_offset = nullptr;
  v->combined_into = nullptr;
  v->reduced_reg = nullptr;
  v->final_value = nullptr;
  v->same_insn_giv = nullptr;
  // An address giv has this flag set whatever the flow; runs_every_iteration keeps the flow fact
  // for both kinds.
  v->every_iteration = type == address_giv ? true : !not_every_iteration;
  v->runs_every_iteration = !not_every_iteration;

  int regno = reg_number(dest_reg);
  if (type == address_giv) {
    v->mode = get_mode(*location);
    v->lifetime = 1;
    v->times_used = 1;
  } else {
    v->mode = get_mode(set_dest(single_set(insn)));
    v->lifetime = uid_luid[regno_last_uid[regno]] - uid_luid[regno_first_uid[regno]];
    v->times_used = n_times_used[regno];
    // First and last mention have the same luid, so no later insn uses the value.
    if (v->lifetime == 0)
      v->ignored = true;
    reg_iv_type[regno] = iv_general;
    reg_iv_info[regno] = v;
  }

  biv_class *bl = reg_biv_class[reg_number(src_reg)];
  if (bl == nullptr)
    internal_error("record_giv: bl is null");
  v->next = bl->givs;
  bl->givs = v;
  if (type == register_giv)
    bl->n_reg_givs++;
  bl->total_benefit += benefit;

  // A register giv qualifies if its life begins here, ends before the loop does, and cannot be
  // entered by a path that skips this insn. One that fails is left open, and check_final_value may
  // still accept it; never_replaceable is set where a biv update interferes.
  if (type == address_giv)
    v->replaceable = true;
  else if (regno_first_uid[regno] == insn_uid(insn) &&
           uid_luid[regno_last_uid[regno]] < insn_luid(loop_end) &&
           (!not_every_iteration || last_use_this_basic_block(dest_reg, insn))) {
    v->replaceable = true;
    int first = uid_luid[regno_first_uid[regno]];
    int last = uid_luid[regno_last_uid[regno]];
    // The biv must stand still during the giv's life, or the register and the formula would
    // differ. With a life from luid 10 to 20, an update at 15 rules the giv out and one at 25 does
    // not. An update without a luid, or one that a backward jump may repeat, rules it out too.
    for (iv_info *b = bl->bivs; b; b = b->next) {
      if (!has_luid(b->insn) || (insn_luid(b->insn) >= first && insn_luid(b->insn) <= last) ||
          back_branch_in_range_p(b->insn, loop_start, loop_end)) {
        v->replaceable = false;
        v->never_replaceable = true;
        break;
      }
    }
  }

  if (loop_dump_stream) {
    if (type == register_giv)
      std::fprintf(loop_dump_stream, "Insn %d: giv reg %d", insn_uid(insn), regno);
    else
      std::fprintf(loop_dump_stream, "Insn %d: dest address", insn_uid(insn));
    std::fprintf(loop_dump_stream, " src reg %d benefit %d", reg_number(src_reg), v->benefit);
    std::fprintf(loop_dump_stream, " used %d lifetime %d", v->times_used, v->lifetime);
    if (v->replaceable)
      std::fprintf(loop_dump_stream, " replaceable");
    print_value("mult", mult_val);
    print_value("add", add_val);
    std::fprintf(loop_dump_stream, "\n");
  }
}

void loop_run::find_mem_givs(rtx x, rtx insn, bool not_every_iteration, rtx loop_start,
                             rtx loop_end) {
  if (x == nullptr)
    return;
  rtx_code code = get_code(x);
  switch (code) {
  case REG:
  case CONST_INT:
  case CONST:
  case CONST_DOUBLE:
  case SYMBOL_REF:
  case LABEL_REF:
  case PC:
  case CC0:
  case ADDR_VEC:
  case ADDR_DIFF_VEC:
  case USE:
  case CLOBBER:
    return;
  case MEM: {
    rtx src_reg, add_val, mult_val;
    int benefit = general_induction_var(mem_address(x), &src_reg, &add_val, &mult_val);
    // An address that is just the biv is not recorded: multiplier 1 and addend 0 leave nothing to
    // reduce.
    if (benefit > 0 && !(mult_val == const1_rtx && add_val == const0_rtx)) {
      iv_info *v = new_iv_info();
      // addr_placeholder serves as the destination because record_giv takes a register number
      // before it looks at the type. The record keeps a pointer to the address inside the MEM.
      record_giv(v, insn, src_reg, addr_placeholder, mult_val, add_val, benefit, address_giv,
                 not_every_iteration, &mem_address(x), loop_start, loop_end);
      v->address_mode = get_mode(x);
    }
    return;
  }
  default:
    break;
  }
  const char *fmt = get_rtx_format(code);
  for (int i = get_rtx_length(code) - 1; i >= 0; i--) {
    if (fmt[i] == 'e')
      find_mem_givs(xexp(x, i), insn, not_every_iteration, loop_start, loop_end);
    else if (fmt[i] == 'E')
      for (int j = 0; j < xveclen(x, i); j++)
        find_mem_givs(xvecexp(x, i, j), insn, not_every_iteration, loop_start, loop_end);
  }
}

// Says whether x, read at insn, still has that value at loop_start. A constant does; a register
// must not be set in between, nor be a hard register that a call may clobber.
bool loop_run::valid_initial_value_p(rtx x, rtx insn, int call_seen, rtx loop_start) {
  if (constant_p(x))
    return true;
  if (get_code(x) != REG || reg_number(x) >= max_reg_before_loop)
    return false;
  if (call_seen && reg_number(x) < hard_register_count && call_used_regs[reg_number(x)])
    return false;
  if (reg_set_between_p(x, insn, loop_start))
    return false;
  return true;
}

// Called through note_stores while the walk runs backwards from the loop, so the first store met
// is the last one executed, and a filled init_insn bars older ones. An init_insn with a null
// init_set says that the biv was changed in a way that gives no value.
void loop_run::record_initial(rtx dest, rtx set) {
  rtx inner = dest;
  while (get_code(inner) == SUBREG || get_code(inner) == STRICT_LOW_PART ||
         get_code(inner) == ZERO_EXTRACT || get_code(inner) == SIGN_EXTRACT)
    inner = xexp(inner, 0);
  if (inner != dest) {
    // A store into part of a biv: what was stored before it is not the
    // value on entry.
    if (get_code(inner) == REG && reg_number(inner) < max_reg_before_loop &&
        reg_iv_type[reg_number(inner)] == iv_basic) {
      biv_class *bl = reg_biv_class[reg_number(inner)];
      if (bl && bl->init_insn == nullptr) {
        bl->init_insn = note_insn;
        bl->init_set = nullptr;
      }
    }
    return;
  }
  if (get_code(dest) != REG || reg_number(dest) >= max_reg_before_loop ||
      reg_iv_type[reg_number(dest)] != iv_basic)
    return;
  biv_class *bl = reg_biv_class[reg_number(dest)];
  if (bl == nullptr || bl->init_insn)
    return;
  if (get_code(set) != SET) {
    // A clobber of the biv: its entry value is unknown.
    bl->init_insn = note_insn;
    bl->init_set = nullptr;
    return;
  }
  bl->init_insn = note_insn;
  bl->init_set = set;
}

// Walks back from the loop to the nearest label, where other paths could join. record_initial
// collects the stores, with note_insn telling it the current insn. The values are judged after the
// walk, and a biv without a usable one keeps its own register as initial value.
void loop_run::find_initial_values(rtx loop_start, rtx loop_end) {
  int call_seen = 0;
  for (rtx p = loop_start; p && get_code(p) != CODE_LABEL; p = insn_previous(p)) {
    note_insn = p;
    rtx_code code = get_code(p);
    if (code == CALL_INSN)
      call_seen = 1;
    if (code == INSN || code == JUMP_INSN || code == CALL_INSN)
      note_stores(
          insn_pattern(p),
          [](rtx dest, rtx set, void *run) {
            static_cast<loop_run *>(run)->record_initial(dest, set);
          },
          this);
    // A jump around the loop tells something about entry: if it is taken when i != 0, falling into
    // the loop means that i is 0, so a set of i to 0 is made up and filed at the jump. Other tests
    // go into initial_test.
    if (code == JUMP_INSN && insn_jump_target_label(p) &&
        next_real_insn(insn_jump_target_label(p)) == next_real_insn(loop_end)) {
      rtx test = get_condition_for_loop(p);
      if (test && get_code(xexp(test, 0)) == REG &&
          reg_number(xexp(test, 0)) < max_reg_before_loop) {
        biv_class *bl = reg_biv_class[reg_number(xexp(test, 0))];
        if (bl && valid_initial_value_p(xexp(test, 1), p, call_seen, loop_start) &&
            bl->init_insn == nullptr) {
          if (get_code(test) == NE) {
            bl->init_insn = p;
            bl->init_set = gen_rtx(SET, VOIDmode, xexp(test, 0), xexp(test, 1));
          } else
            bl->initial_test = test;
        }
      }
    }
  }
  for (biv_class *bl = loop_iv_list; bl; bl = bl->next) {
    if (bl->init_insn == nullptr)
      continue;
    if (bl->init_set == nullptr)
      continue;
    rtx src = set_src(bl->init_set);
    if (loop_dump_stream)
      std::fprintf(loop_dump_stream, "Biv %d initialized at insn %d: initial value ", bl->regno,
                   insn_uid(bl->init_insn));
    // call_seen now covers the whole stretch, so a call before the initialising insn also rules
    // out a call-clobbered register. Integer constants have VOIDmode and fit a biv of another
    // mode.
    if ((get_mode(src) == get_mode(regno_reg_rtx[bl->regno]) || get_mode(src) == VOIDmode) &&
        valid_initial_value_p(src, bl->init_insn, call_seen, loop_start)) {
      bl->initial_value = src;
      if (loop_dump_stream) {
        if (get_code(src) == CONST_INT)
          std::fprintf(loop_dump_stream, "%d\n", intval(src));
        else {
          print_rtl(loop_dump_stream, src);
          std::fprintf(loop_dump_stream, "\n");
        }
      }
    } else if (loop_dump_stream)
      std::fprintf(loop_dump_stream, "is complex\n");
  }
}

// Tracks, as the giv scan moves on, how far biv updates have carried each giv's formula away from
// the value in its register. Where that cannot be known, cannot_derive is set for good.
void loop_run::update_giv_derive(rtx p) {
  for (biv_class *bl = loop_iv_list; bl; bl = bl->next)
    for (iv_info *b = bl->bivs; b; b = b->next) {
      if (!(get_code(p) == CODE_LABEL || get_code(p) == JUMP_INSN || b->insn == p))
        continue;
      for (iv_info *g = bl->givs; g; g = g->next) {
        if (g->cannot_derive)
          continue;
        // Control may reach the label without having computed this giv.
        if (get_code(p) == CODE_LABEL && !g->every_iteration) {
          g->cannot_derive = true;
          continue;
        }
        // With multiplier 0 the biv does not matter, and a replaceable register giv has no biv
        // update within its life.
        if (g->multiplier == const0_rtx || g->replaceable)
          continue;
        if (b->insn == p) {
          if (b->multiplier == const1_rtx) {
            // An update moves the formula by its addend times the multiplier, and the moves add
            // up: with multiplier 4, updates of 2 and 3 give 8, then 20.
            int dummy = 0;
            rtx tem = simplify_giv_expr(gen_rtx(MULT, g->mode, b->addend, g->multiplier), &dummy);
            if (tem && g->derive_offset)
              tem = simplify_giv_expr(gen_rtx(PLUS, g->mode, tem, g->derive_offset), &dummy);
            if (tem)
              g->derive_offset = tem;
            else
              g->cannot_derive = true;
          } else
            g->cannot_derive = true;
        } else if ((get_code(p) == CODE_LABEL && !b->every_iteration) ||
                   (get_code(p) == JUMP_INSN && b->maybe_repeated))
          g->cannot_derive = true;
      }
    }
}

// Accepts a giv whose value after the loop is known and whose register is not mentioned once the
// biv has moved. final_giv_value may already have emitted code behind the loop when the giv is
// then refused.
void loop_run::check_final_value(iv_info *v, rtx loop_start, rtx loop_end) {
  rtx final = final_giv_value(v, loop_start, loop_end);
  if (final == nullptr || !(v->every_iteration || last_use_this_basic_block(v->iv_reg, v->insn)))
    return;
  v->replaceable = true;
  rtx last_giv_use = v->insn;
  bool biv_increment_seen = false;
  // Goes once round the loop from the giv's insn, from the loop's end on to its start, and
  // remembers the last use. After the biv has been set, the register belongs to an older biv
  // value, so a mention of it there refuses the giv.
  for (rtx p = v->insn;;) {
    p = insn_next(p);
    if (p == loop_end)
      p = insn_next(loop_start);
    if (p == v->insn || p == nullptr)
      break;
    rtx_code code = get_code(p);
    if (code == INSN || code == JUMP_INSN || code == CALL_INSN) {
      if (biv_increment_seen) {
        if (reg_mentioned_p(v->iv_reg, insn_pattern(p))) {
          v->replaceable = false;
          v->never_replaceable = true;
          break;
        }
      } else if (get_code(insn_pattern(p)) == SET && get_code(set_dest(insn_pattern(p))) == REG &&
                 reg_number(set_dest(insn_pattern(p))) == reg_number(v->src_reg))
        biv_increment_seen = true;
      else if (reg_mentioned_p(v->iv_reg, insn_pattern(p)))
        last_giv_use = p;
    }
  }
  if (v->replaceable) {
    // A jump from inside the giv's life to outside it, or the other way,
    // to a user label, could see the giv register with the wrong value.
    if (!has_luid(v->insn) || !has_luid(last_giv_use)) {
      v->replaceable = false;
      v->never_replaceable = true;
    }
    // The walk goes round the loop as the one above did: the last use may
    // come before the giv's insn, after the loop's start.
    for (rtx p = v->insn; v->replaceable && p != last_giv_use;
         p = insn_next(p) == loop_end ? insn_next(loop_start) : insn_next(p)) {
      if (p == nullptr) {
        v->replaceable = false;
        v->never_replaceable = true;
        break;
      }
      if (get_code(p) != JUMP_INSN)
        continue;
      rtx label = insn_jump_target_label(p);
      if (label == nullptr || code_label_user_name(label) == nullptr)
        continue;
      if (!has_luid(label)) {
        v->replaceable = false;
        v->never_replaceable = true;
        break;
      }
      int l = insn_luid(label);
      // With the loop at luids 5 to 50, the giv at 20 and its last use at 30, targets at 12 and 40
      // lie outside the life and are refused, while 25 lies inside.
      if ((l > insn_luid(loop_start) && l < insn_luid(v->insn)) ||
          (l > insn_luid(last_giv_use) && l < insn_luid(loop_end))) {
        v->replaceable = false;
        v->never_replaceable = true;
        if (loop_dump_stream)
          std::fprintf(loop_dump_stream, "Found branch outside giv lifetime.\n");
        break;
      }
    }
  }
  if (v->replaceable) {
    v->final_value = final;
    if (loop_dump_stream)
      std::fprintf(loop_dump_stream, "Insn %d: giv reg %d final_value replaceable\n",
                   insn_uid(v->insn), reg_number(v->iv_reg));
  }
}

// ---- The walks of discovery ------------------------------------------------------------

namespace {

// The walk over one iteration, with the facts the scans need.
struct loop_walk {
  // One iteration runs from scan_start to end and, if loop_top is not null, on from loop_top to
  // scan_start. p begins at scan_start and next() moves before it reports, so that element itself
  // is not visited.
  rtx scan_start, end, loop_top;
  rtx p;
  bool wrapped = false;
  // True while p might be skipped in some iteration.
  bool not_every_iteration = false;
  int loop_depth = 0;

  // Advances; false at the end of the iteration.
  bool next() {
    p = insn_next(p);
    if (p == scan_start || p == nullptr)
      return false;
    if (p == end) {
      if (loop_top == nullptr)
        return false;
      p = loop_top;
      wrapped = true;
      if (p == scan_start)
        return false;
    }
    return true;
  }
  // The last element of the walk's current stretch (exclusive).
  rtx stretch_end() const { return wrapped ? scan_start : end; }
  bool labels_until_stretch_end(rtx from) const {
    for (rtx q = insn_next(from); q && q != stretch_end(); q = insn_next(q))
      if (get_code(q) == CODE_LABEL)
        return true;
    return false;
  }
  // Updates not_every_iteration after visiting p.
  void update_facts() {
    // Called after p has been handled, since a jump affects what follows it and not itself. The
    // test at the end must stay last: it clears the flag that the first one sets for the same
    // label.
    rtx_code code = get_code(p);
    if (code == CODE_LABEL || code == JUMP_INSN) {
      bool closing = false;
      // The jump that closes the loop skips nothing. An unconditional one has one more element
      // before end, such as its barrier; a conditional one stands directly before end.
      if (code == JUMP_INSN && insn_next(p)) {
        if (simplejump_p(p) && insn_next(insn_next(p)) == end)
          closing = true;
        else if (condjump_p(p) && !simplejump_p(p) && insn_next(p) == end)
          closing = true;
      }
      if (!closing)
        not_every_iteration = true;
    }
    if (code == NOTE) {
      int kind = note_line_or_kind(p);
      if (kind == NOTE_INSN_LOOP_VTOP && loop_depth == 0)
        not_every_iteration = false;
      else if (kind == NOTE_INSN_LOOP_BEG)
        loop_depth++;
      else if (kind == NOTE_INSN_LOOP_END)
        loop_depth--;
    }
    // With no further label in this stretch, earlier jumps have no later place in it to land, so
    // the paths have met.
    if (code == CODE_LABEL && !labels_until_stretch_end(p))
      not_every_iteration = false;
  }
};

} // namespace

// Says whether code after label may run more than once in an iteration, by looking further on for
// a jump that could come back. A jump that condjump_p does not know, one that goes backwards, or
// one without luids to compare counts as such; a forward jump or a return does not.
bool loop_run::maybe_multiple_from(rtx label, rtx scan_start, rtx end, rtx loop_top) {
  loop_walk w{scan_start, end, loop_top, label};
  w.wrapped = false;
  // Whether the label lies in the wrapped stretch does not matter for the
  // walk: it ends at the scan start either way.
  for (;;) {
    rtx q = insn_next(w.p);
    if (q == nullptr)
      return false;
    if (q == end) {
      if (loop_top == nullptr)
        return false;
      q = loop_top;
    }
    if (q == scan_start)
      return false;
    w.p = q;
    if (get_code(q) != JUMP_INSN || get_code(insn_pattern(q)) == RETURN)
      continue;
    if (!condjump_p(q))
      return true;
    rtx target = insn_jump_target_label(q);
    if (target == nullptr)
      continue;
    if (!has_luid(target) || !has_luid(q) || insn_luid(target) < insn_luid(q))
      return true;
  }
}

// The biv scan, the biv check, the initial values and the giv scan of the
// loop; false when no biv remains.
bool loop_run::find_induction_variables(rtx scan_start, rtx end, rtx loop_top, rtx loop_start,
                                        rtx loop_end) {
  // The biv walk must be finished before the giv walk starts: givs are expressed in bivs, and a
  // biv is certain only once its sets have been counted.
  loop_walk w{scan_start, end, loop_top, scan_start};
  bool maybe_multiple = false;
  while (w.next()) {
    rtx p = w.p;
    rtx set;
    if (get_code(p) == INSN && (set = single_set(p)) && get_code(set_dest(set)) == REG) {
      rtx dest = set_dest(set);
      int regno = reg_number(dest);
      // iv_not_basic sticks: after one set that is not an update, later sets of the register are
      // not tried.
      if (regno >= first_pseudo_register && regno < max_reg_before_loop &&
          reg_iv_type[regno] != iv_not_basic) {
        rtx inc, mult;
        if (basic_induction_var(set_src(set), get_mode(set_src(set)), dest, p, &inc, &mult)) {
          iv_info *v = new_iv_info();
          record_biv(v, p, dest, inc, mult, w.not_every_iteration, maybe_multiple);
          reg_iv_type[regno] = iv_basic;
        } else
          reg_iv_type[regno] = iv_not_basic;
      }
    }
    if (get_code(p) == CODE_LABEL)
      maybe_multiple = maybe_multiple_from(p, scan_start, end, loop_top);
    w.update_facts();
  }

  // Keep only the bivs every one of whose sets was recognised.
  biv_class **backbl = &loop_iv_list;
  // A register with two recognised updates but three sets fails the count, as one set had a form
  // the walk does not look at. backbl stays on the same link when a class is removed, so several
  // in a row can go; the removed class remains in class_store, which keeps bl->next readable.
  for (biv_class *bl = loop_iv_list; bl; bl = bl->next) {
    int regno = bl->regno;
    if (reg_iv_type[regno] != iv_basic || n_times_set[regno] != bl->n_updates || !bl->incremented) {
      if (loop_dump_stream)
        std::fprintf(loop_dump_stream, "Reg %d: biv discarded, %s\n", regno,
                     reg_iv_type[regno] != iv_basic
                         ? "not induction variable"
                         : (!bl->incremented ? "never incremented" : "count error"));
      reg_iv_type[regno] = iv_not_basic;
      reg_biv_class[regno] = nullptr;
      *backbl = bl->next;
    } else {
      backbl = &bl->next;
      if (loop_dump_stream)
        std::fprintf(loop_dump_stream, "Reg %d: biv verified\n", regno);
    }
  }
  if (loop_iv_list == nullptr)
    return false;

  // Must follow the check, because record_initial goes by reg_iv_type and reg_biv_class, which now
  // name just the bivs that passed.
  find_initial_values(loop_start, loop_end);

  loop_walk g{scan_start, end, loop_top, scan_start};
  while (g.next()) {
    rtx p = g.p;
    rtx set;
    if (get_code(p) == INSN && (set = single_set(p)) && get_code(set_dest(set)) == REG &&
        reg_number(set_dest(set)) < static_cast<int>(may_not_optimize.size()) &&
        !may_not_optimize[reg_number(set_dest(set))]) {
      rtx dest = set_dest(set);
      int regno = reg_number(dest);
      if (regno < hard_register_count)
        goto next;
      {
        rtx src_reg = nullptr, add_val = nullptr, mult_val = nullptr;
        int benefit = general_induction_var(set_src(set), &src_reg, &add_val, &mult_val);
        if (benefit == 0) {
          // The note gives an equivalent of the value set, which may be linear where the source
          // itself is not.
          rtx note = find_reg_note(p, REG_EQUAL, nullptr);
          if (note)
            benefit = general_induction_var(xexp(note, 0), &src_reg, &add_val, &mult_val);
        }
        // A register set once is accepted as it is. One set several times must pass
        // consec_sets_giv, which replaces the benefit and both values by those of the last set.
        if (benefit && regno < max_reg_before_loop && dest != src_reg &&
            reg_number(src_reg) != regno &&
            (n_times_set[regno] == 1 ||
             (benefit = consec_sets_giv(benefit, p, src_reg, dest, &add_val, &mult_val)))) {
          if (find_reg_note(p, REG_RETVAL, nullptr))
            benefit += libcall_benefit(p);
          // Moves p on to the last of the consecutive sets, where the giv has its final value,
          // taking a library call sequence in one step. The walk then resumes behind it, so the
          // sets in between are not taken for givs of their own.
          for (int count = n_times_set[regno] - 1; count > 0; count--) {
            rtx temp = find_reg_note(p, REG_LIBCALL, nullptr);
            if (temp)
              p = xexp(temp, 0);
            do
              p = insn_next(p);
            while (get_code(p) == NOTE);
          }
          iv_info *v = new_iv_info();
          record_giv(v, p, src_reg, dest, mult_val, add_val, benefit, register_giv,
                     g.not_every_iteration, nullptr, loop_start, loop_end);
          g.p = p;
        }
      }
    }
  next:
    if (get_code(g.p) == INSN)
      find_mem_givs(insn_pattern(g.p), g.p, g.not_every_iteration, loop_start, loop_end);
    if (get_code(g.p) == INSN || get_code(g.p) == JUMP_INSN || get_code(g.p) == CODE_LABEL)
      update_giv_derive(g.p);
    g.update_facts();
  }
  return true;
}
