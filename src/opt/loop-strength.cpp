// Strength reduction of the induction variables of one loop: each
// worthwhile giv gets a register of its own, advanced by additions where
// its biv is advanced; a biv whose givs all went is rewritten out of the
// loop's tests.  Also loop reversal and the non-negative counter note.

#include <algorithm>
#include <cstdlib>

#include "base/flags.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "opt/loop-internal.h"
#include "opt/loop.h"
#include "opt/unroll.h"
#include "regalloc/regclass.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "target/recog.h"

// Replaces multiplications by a loop's counter with additions. strength_reduce collects the bivs
// and givs, works out the iteration count, lets check_dbra_loop mark or reverse the counting, and
// then treats one biv after another. It first asks maybe_eliminate_biv for a dry run, since the
// answer enters the cost sums, then folds givs together, drops those not worth a register, emits
// the additions, rewrites the uses, and calls maybe_eliminate_biv again to make the change.
// Register replacements gather in reg_map and are applied in one walk at the end, before
// unrolling.
bool loop_run::exits_other_than_end(rtx loop_start) {
  return loop_number_exit_count[loop_number_of(loop_start)] != 0;
}

// Keeps the life tables true when new code at insn is about to read x. A recorded last use is
// moved later, not earlier. Registers from max_reg_before_loop on are left out.
void loop_run::update_reg_last_use(rtx x, rtx insn) {
  if (x == nullptr)
    return;
  if (get_code(x) == REG && reg_number(x) < max_reg_before_loop && has_luid(insn)) {
    int regno = reg_number(x);
    if (insn_luid(insn) > uid_luid[regno_last_uid[regno]])
      regno_last_uid[regno] = insn_uid(insn);
    return;
  }
  const char *fmt = get_rtx_format(get_code(x));
  for (int i = get_rtx_length(get_code(x)) - 1; i >= 0; i--) {
    if (fmt[i] == 'e')
      update_reg_last_use(xexp(x, i), insn);
    else if (fmt[i] == 'E')
      for (int j = xveclen(x, i) - 1; j >= 0; j--)
        update_reg_last_use(xvecexp(x, i, j), insn);
  }
}

namespace {

// Is a × b cheap enough to do at every biv update?
bool product_cheap_p(rtx a, rtx b) {
  if (get_code(a) == CONST_INT)
    std::swap(a, b);
  if (get_code(a) == CONST_INT)
    return true;
  if (get_code(b) != CONST_INT)
    return false;
  // The trial sequence and its registers are forgotten afterwards.
  int saved_reg_rtx_no = reg_rtx_no;
  start_sequence();
  expand_mult(get_mode(a), a, b, nullptr, 0);
  rtx seq = get_insns();
  end_sequence();
  reg_rtx_no = saved_reg_rtx_no;
  int count = 0;
  for (rtx insn = seq; insn; insn = insn_next(insn)) {
    if (++count > 3)
      return false;
    if (get_code(insn) != INSN)
      return false;
    rtx pat = insn_pattern(insn);
    if (get_code(pat) == SET && get_code(set_src(pat)) == MULT)
      return false;
    if (get_code(pat) == PARALLEL && get_code(xvecexp(pat, 0, 0)) == SET &&
        get_code(set_src(xvecexp(pat, 0, 0))) == MULT)
      return false;
  }
  return true;
}

// Writes g2 in terms of g1's register. With g1 = 4i + 8 and g2 = 8i + 20 the factor is 8 / 4 = 2
// and the rest is 20 - 8 * 2 = 4, so the result is g1 * 2 + 4. Null means that a needed value is
// not constant, g1's multiplier is zero, or the division leaves a remainder.
rtx express_from(iv_info *g1, iv_info *g2) {
  if (get_code(g1->multiplier) != CONST_INT || get_code(g2->multiplier) != CONST_INT ||
      get_code(g1->addend) != CONST_INT || intval(g1->multiplier) == 0 ||
      intval(g2->multiplier) % intval(g1->multiplier) != 0)
    return nullptr;
  host_wide_int mult = intval(g2->multiplier) / intval(g1->multiplier);
  rtx add = plus_constant_wide(g2->addend, hwi_neg(hwi_mul(intval(g1->addend), mult)));
  if (mult == 0)
    return add;
  rtx r = mult == 1 ? g1->iv_reg : gen_rtx(MULT, g2->mode, g1->iv_reg, gen_const_int(mult));
  if (add == const0_rtx)
    return r;
  return gen_rtx(PLUS, g2->mode, r, add);
}

int address_cost_of(rtx address) {
  return get_code(address) == REG ? 1 : target_address_cost(address);
}

// A giv with the same multiplier and addend takes g1's register as it is. Otherwise an address giv
// can be folded if the new form is a valid address and costs no more than the present one. On
// success reduced_reg is written in terms of g1's iv_reg, which strength_reduce later changes to
// g1's reduced register.
bool combine_givs_p(iv_info *g1, iv_info *g2) {
  if (rtx_equal_p(g1->multiplier, g2->multiplier) && rtx_equal_p(g1->addend, g2->addend)) {
    g2->reduced_reg = g1->iv_reg;
    return true;
  }
  if (g2->giv_kind != address_giv)
    return false;
  rtx tem = express_from(g1, g2);
  if (tem && memory_address_p(g2->address_mode, tem) &&
      address_cost_of(tem) <= address_cost_of(*g2->address_loc)) {
    g2->reduced_reg = tem;
    return true;
  }
  return false;
}

} // namespace

// Folds givs of one biv into others and adds up their benefit, lifetime and uses. A giv that was
// folded can't take in others, and one that has taken in others can't be folded, so combined_into
// leads in one step to a giv that stands for itself.
void loop_run::combine_givs(biv_class *bl) {
  for (iv_info *g1 = bl->givs; g1; g1 = g1->next)
    for (int pass = 0; pass <= 1; pass++)
      for (iv_info *g2 = bl->givs; g2; g2 = g2->next) {
        if (pass == 0 && !g1->replaceable)
          break;
        if (g1 == g2 || g1->ignored || g2->ignored || g1->combined_into || g2->combined_into ||
            g2->has_combined)
          continue;
        if (!combine_givs_p(g1, g2))
          continue;
        g2->combined_into = g1;
        g1->has_combined = true;
        g1->benefit += g2->benefit;
        if (!g2->replaceable && reg_user_variable(g2->iv_reg))
          g1->benefit -= copy_cost;
        g1->lifetime += g2->lifetime;
        g1->times_used += g2->times_used;
        if (loop_dump_stream)
          std::fprintf(loop_dump_stream, "giv at %d combined with giv at %d\n", insn_uid(g2->insn),
                       insn_uid(g1->insn));
      }
}

// May v be used in place of the biv in a comparison of it with arg?
// Besides the usual tests, the comparison must stay the same comparison:
// an address walks memory without wrapping around; for a register giv the
// whole range of values is checked when it is known.
namespace {

bool unsigned_comparison(rtx_code code) {
  return code == LTU || code == LEU || code == GTU || code == GEU;
}

// Whether the biv of BL, compared by CODE (the biv its first operand when
// BIV_FIRST), moves by one constant step each iteration towards the other
// operand: up when it is below it while the test holds, down when above.
bool steps_towards_bound(biv_class *bl, rtx_code code, bool biv_first) {
  iv_info *u = bl->bivs;
  if (bl->n_updates != 1 || u->multiplier != const1_rtx || get_code(u->addend) != CONST_INT ||
      intval(u->addend) == 0)
    return false;
  // below says that the biv is the smaller side while the test holds. That is so for biv < n, and
  // also for n > biv, where the code is GTU and the biv comes second. A step of +1 then leads to
  // the bound and -1 away from it.
  bool below = (code == LTU || code == LEU) == biv_first;
  return below == (intval(u->addend) > 0);
}

} // namespace

bool loop_run::usable_for_comparison(iv_info *v, biv_class *bl, rtx arg, rtx_code code, rtx insn,
                                     bool biv_first) {
  // The multiplier has to be positive because a negative one would turn the order round and zero
  // would make all values equal. The giv must also be computed on every iteration, or its register
  // would lag behind the biv it stands for.
  if (get_code(v->multiplier) != CONST_INT || intval(v->multiplier) <= 0 || v->ignored ||
      v->likely_dead || !v->every_iteration || v->mode != get_mode(regno_reg_rtx[bl->regno]))
    return false;
  // An address giv: the loop's own test, in a loop left only there, where
  // the address is used on every iteration: the addresses up to the bound
  // are those of the object walked, and the bound's is just past it.
  // An unsigned test must also be one the biv reaches by stepping towards
  // the bound: a count that moves away from it leaves the loop only by
  // wrapping past zero (`for (n = k - 2; n < k; n--)`), and the address
  // that stands for it wraps at another value.
  if (v->giv_kind == address_giv)
    return only_exit_at_end && v->runs_every_iteration && insn != nullptr &&
           (insn == closing_jump || insn == closing_test) &&
           (!unsigned_comparison(code) || steps_towards_bound(bl, code, biv_first));
  if (get_code(arg) != CONST_INT || get_code(v->addend) != CONST_INT ||
      get_code(bl->initial_value) != CONST_INT)
    return false;
  // The values the biv takes: from its initial value by a known number of
  // constant steps; with the compared constant, the range the giv must map
  // without wrapping.
  iv_info *u = bl->bivs;
  if (loop_n_iterations == 0 || bl->n_updates != 1 || u->multiplier != const1_rtx ||
      get_code(u->addend) != CONST_INT)
    return false;
  int64_t m = intval(v->multiplier), a = intval(v->addend);
  // A biv from 0 by 1 for 100 iterations, compared with 100, spans 0 to 100; a giv of 4i + 10 then
  // spans 10 to 410, which fits 16 bits but not 8. Checking both ends is enough because the
  // multiplier is positive.
  int64_t init = intval(bl->initial_value);
  int64_t last = init + static_cast<int64_t>(loop_n_iterations) * intval(u->addend);
  int64_t lo = std::min({init, last, static_cast<int64_t>(intval(arg))});
  int64_t hi = std::max({init, last, static_cast<int64_t>(intval(arg))});
  if (lo < INT32_MIN || hi > INT32_MAX)
    return false;
  int64_t vlo = lo * m + a, vhi = hi * m + a;
  int bits = get_mode_bitsize(v->mode);
  if (bits > 32)
    return false;
  int64_t smax = (int64_t{1} << (bits - 1)) - 1, umax = (int64_t{1} << bits) - 1;
  if (unsigned_comparison(code))
    return lo >= 0 && vlo >= 0 && vhi <= umax;
  return vlo >= -smax - 1 && vhi <= smax;
}

// Answers whether the uses of the biv in x can go, and with eliminate_p set also rewrites the
// comparisons to a giv's reduced register. Where the walk meets the biv's register in a place it
// can't account for, it yields false, and that ends the whole recursion.
bool loop_run::maybe_eliminate_biv_1(rtx x, rtx insn, biv_class *bl, int eliminate_p, rtx where) {
  rtx reg = regno_reg_rtx[bl->regno];
  machine_mode mode = get_mode(reg);
  rtx_code code = get_code(x);
  switch (code) {
  case REG:
    return reg_number(x) == bl->regno ? 0 : 1;
  case SET:
    if (get_code(set_dest(x)) == REG) {
      int regno = reg_number(set_dest(x));
      if (regno == bl->regno)
        return true;
      // Computing a register giv from the biv is no real use, as the giv will have a register of
      // its own. Whether the giv was dropped is not checked here; strength_reduce asks for the
      // rewrite only while all_reduced holds.
      for (iv_info *v = bl->givs; v; v = v->next)
        if (v->giv_kind == register_giv && reg_number(v->iv_reg) == regno)
          return true;
    }
    break;
  case COMPARE:
  case EQ:
  case NE:
  case GT:
  case GE:
  case GTU:
  case GEU:
  case LT:
  case LE:
  case LTU:
  case LEU: {
    int arg_operand;
    rtx arg;
    if (get_code(xexp(x, 0)) == REG && reg_number(xexp(x, 0)) == bl->regno) {
      arg_operand = 1;
      arg = xexp(x, 1);
    } else if (get_code(xexp(x, 1)) == REG && reg_number(xexp(x, 1)) == bl->regno) {
      arg_operand = 0;
      arg = xexp(x, 0);
    } else
      break;
    if (get_code(arg) == REG && reg_number(arg) == bl->regno)
      return false;
    // A compare rtx itself says nothing about the comparison made of it:
    // only comparison codes are rewritten.
    if (code == COMPARE)
      return false;
    int biv_operand = 1 - arg_operand;
    if (constant_p(arg)) {
      // A giv with a constant addend is tried first, since its bound may be worked out now. With i
      // < 100 and a giv of 4i + 8 the new bound is 408. Both operands are queued and applied
      // together, because a giv compared with the biv's old bound would be a different test.
      for (iv_info *v = bl->givs; v; v = v->next) {
        if (!usable_for_comparison(v, bl, arg, code, insn, biv_operand == 0) ||
            !constant_p(v->addend))
          continue;
        if (!eliminate_p)
          return true;
        if (get_code(arg) == CONST_INT && get_code(v->multiplier) == CONST_INT &&
            get_code(v->addend) == CONST_INT) {
          host_wide_int value =
              hwi_add(hwi_mul(intval(arg), intval(v->multiplier)), intval(v->addend));
          validate_change(insn, &xexp(x, biv_operand), v->reduced_reg, 1);
          validate_change(insn, &xexp(x, arg_operand), gen_const_int(value), 1);
          if (apply_change_group())
            return true;
        }
        rtx tem = gen_reg_rtx(mode);
        emit_iv_add_mult(arg, v->multiplier, v->addend, tem, where);
        validate_change(insn, &xexp(x, biv_operand), v->reduced_reg, 1);
        validate_change(insn, &xexp(x, arg_operand), tem, 1);
        if (apply_change_group())
          return true;
      }
      for (iv_info *v = bl->givs; v; v = v->next) {
        if (!usable_for_comparison(v, bl, arg, code, insn, biv_operand == 0))
          continue;
        if (!eliminate_p)
          return true;
        rtx tem = gen_reg_rtx(mode);
        validate_change(insn, &xexp(x, biv_operand), v->reduced_reg, 1);
        emit_iv_add_mult(arg, v->multiplier, v->addend, tem, where);
        validate_change(insn, &xexp(x, arg_operand), tem, 1);
        if (apply_change_group())
          return true;
      }
      return false;
    }
    // A bound in a register or in memory must be invariant, since its scaled form is computed at a
    // place that may lie before the loop.
    if ((get_code(arg) == REG || get_code(arg) == MEM) && invariant_p(arg) == 1) {
      for (iv_info *v = bl->givs; v; v = v->next) {
        if (!usable_for_comparison(v, bl, arg, code, insn, biv_operand == 0))
          continue;
        if (!eliminate_p)
          return true;
        rtx tem = gen_reg_rtx(mode);
        validate_change(insn, &xexp(x, biv_operand), v->reduced_reg, 1);
        emit_iv_add_mult(arg, v->multiplier, v->addend, tem, where);
        validate_change(insn, &xexp(x, arg_operand), tem, 1);
        if (apply_change_group())
          return true;
      }
    }
    return false;
  }
  case MEM:
    // The location is compared by pointer, not by content, so the test holds in both runs: before
    // the address is rewritten and after strength_reduce has put the reduced register there. Other
    // addresses are walked like any operand.
    for (iv_info *v = bl->givs; v; v = v->next)
      if (v->giv_kind == address_giv && v->address_loc == &mem_address(x))
        return true;
    break;
  default:
    break;
  }
  const char *fmt = get_rtx_format(code);
  for (int i = get_rtx_length(code) - 1; i >= 0; i--) {
    if (fmt[i] == 'e') {
      if (xexp(x, i) && !maybe_eliminate_biv_1(xexp(x, i), insn, bl, eliminate_p, where))
        return false;
    } else if (fmt[i] == 'E')
      for (int j = xveclen(x, i) - 1; j >= 0; j--)
        if (!maybe_eliminate_biv_1(xvecexp(x, i, j), insn, bl, eliminate_p, where))
          return false;
  }
  return true;
}

// Sets closing_jump, closing_test and only_exit_at_end, which usable_for_comparison reads, before
// walking the insns. The walk stops at the first insn that can't do without the biv.
bool loop_run::maybe_eliminate_biv(biv_class *bl, rtx loop_start, rtx end, int eliminate_p,
                                   int threshold, int insn_count) {
  rtx reg = regno_reg_rtx[bl->regno];
  closing_jump = prev_nonnote_insn(end);
  closing_test = nullptr;
  if (closing_jump && get_code(closing_jump) == JUMP_INSN)
    get_condition(closing_jump, &closing_test);
  else
    closing_jump = nullptr;
  only_exit_at_end = !exits_other_than_end(loop_start);
  for (rtx p = loop_start; p != end; p = insn_next(p)) {
    rtx_code code = get_code(p);
    if ((code == INSN || code == JUMP_INSN || code == CALL_INSN) &&
        reg_mentioned_p(reg, insn_pattern(p))) {
      // A bound computed before the loop occupies a register across it, so in a loop too long for
      // threshold it is computed just before the insn instead.
      rtx where = threshold >= insn_count ? loop_start : p;
      if (!maybe_eliminate_biv_1(insn_pattern(p), p, bl, eliminate_p, where)) {
        if (loop_dump_stream)
          std::fprintf(loop_dump_stream, "Cannot eliminate biv %d: biv used in insn %d.\n",
                       bl->regno, insn_uid(p));
        return false;
      }
    }
  }
  if (loop_dump_stream)
    std::fprintf(loop_dump_stream, "biv %d %s eliminated.\n", bl->regno,
                 eliminate_p ? "was" : "can be");
  return true;
}

namespace {

// The register map, applied with a fresh copy of each replacement that is
// not a register, so that no expression is shared between insns.
rtx replace_givs(rtx x, const cleared_table<rtx> &map) {
  if (x == nullptr)
    return x;
  rtx_code code = get_code(x);
  if (code == REG) {
    int regno = reg_number(x);
    if (regno < static_cast<int>(map.size()) && map[regno])
      return get_code(map[regno]) == REG ? map[regno] : copy_rtx(map[regno]);
    return x;
  }
  if (code == SET) {
    // The destination stays: the giv's own insn keeps setting its register,
    // which nothing reads any more.
    if (get_code(set_dest(x)) != REG)
      set_dest(x) = replace_givs(set_dest(x), map);
    set_src(x) = replace_givs(set_src(x), map);
    return x;
  }
  const char *fmt = get_rtx_format(code);
  for (int i = get_rtx_length(code) - 1; i >= 0; i--) {
    if (fmt[i] == 'e')
      xexp(x, i) = replace_givs(xexp(x, i), map);
    else if (fmt[i] == 'E')
      for (int j = xveclen(x, i) - 1; j >= 0; j--)
        xvecexp(x, i, j) = replace_givs(xvecexp(x, i, j), map);
  }
  return x;
}

} // namespace

// Puts insns for reg = b * m + a before insert_before and returns the last of them, or null if the
// sequence is empty. Numbers are folded on the way: b = 3, m = 4 and a = 8 become one move of 20.
rtx loop_run::emit_iv_add_mult(rtx b, rtx m, rtx a, rtx reg, rtx insert_before) {
  // The multiplier may be an invariant subreg, not only a constant: none of
  // the three may end up shared with the insns they came from.
  a = copy_rtx(a);
  b = copy_rtx(b);
  m = copy_rtx(m);
  update_reg_last_use(a, insert_before);
  update_reg_last_use(b, insert_before);
  update_reg_last_use(m, insert_before);
  start_sequence();
  machine_mode mode = get_mode(reg);
  // b × m + a, with the constant parts folded.
  rtx product;
  if (get_code(m) == CONST_INT && intval(m) == 0)
    product = const0_rtx;
  else if (get_code(m) == CONST_INT && intval(m) == 1)
    product = b;
  else if (get_code(b) == CONST_INT && get_code(m) == CONST_INT)
    product = gen_const_int(hwi_mul(intval(b), intval(m)));
  else
    product = expand_mult(mode, b, m, nullptr, 0);
  rtx result;
  if (get_code(a) == CONST_INT && intval(a) == 0)
    result = product;
  else if (get_code(product) == CONST_INT && intval(product) == 0)
    result = a;
  else if (get_code(product) == CONST_INT && constant_p(a))
    result = plus_constant_wide(a, intval(product));
  else if (get_code(a) == CONST_INT && constant_p(product))
    result = plus_constant_wide(product, intval(a));
  else
    result = expand_binop(mode, add_optab, product, a, reg, 0, method_widen_or_libcall);
  if (result != reg)
    emit_move_insn(reg, result);
  rtx seq = get_insns();
  end_sequence();
  rtx last = nullptr;
  for (rtx q = seq; q; q = insn_next(q))
    last = q;
  emit_insns_before(seq, insert_before);
  return last;
}

void loop_run::strength_reduce(rtx scan_start, rtx end, rtx loop_top, int insn_count,
                               rtx loop_start, rtx loop_end) {
  // With 20 non-fixed registers the threshold is 2 * 23 = 46, or 23 in a loop with a call.
  int threshold = (loop_has_call ? 1 : 2) * (3 + n_non_fixed_regs);
  reg_iv_type.reset(max_reg_before_loop);
  reg_iv_info.reset(max_reg_before_loop);
  reg_biv_class.reset(max_reg_before_loop);
  loop_iv_list = nullptr;
  loop_n_iterations = 0;
  clear_iv_records();
  addr_placeholder = gen_reg_rtx(ptr_mode);

  rtx end_insert_before = insn_next(end);
  if (end_insert_before == nullptr)
    end_insert_before = emit_note_after(NOTE_INSN_DELETED, end);

  if (!find_induction_variables(scan_start, end, loop_top, loop_start, loop_end)) {
    if (flag_unroll_loops)
      unroll_loop(*this, loop_end, insn_count, loop_start, end_insert_before, 0);
    return;
  }

  loop_n_iterations = loop_iterations(loop_start, loop_end);

  for (biv_class *bl = loop_iv_list; bl; bl = bl->next)
    for (iv_info *v = bl->givs; v; v = v->next)
      if (!v->replaceable && !v->never_replaceable)
        check_final_value(v, loop_start, loop_end);

  // A reversal must come before the reductions, since these are emitted from initial_value, the
  // addend and the insn in bl->bivs, all of which it rewrites.
  check_dbra_loop(loop_end, insn_count, loop_start);

  cleared_table<rtx> &reg_map = giv_reg_map;
  reg_map.reset(max_reg_before_loop);

  for (biv_class *bl = loop_iv_list; bl; bl = bl->next) {
    int regno = bl->regno;
    rtx biv_reg = regno_reg_rtx[regno];

    // Can the biv go once its givs are reduced?
    bool candidate = false;
    // The biv needs no final value if its life lies within the loop: the last use comes before
    // loop_end, the first use isn't before the initialising insn, and that insn doesn't read the
    // biv's old value. Otherwise a final value must be known, to be stored for later readers.
    if (uid_luid[regno_last_uid[regno]] < insn_luid(loop_end) && bl->init_insn && bl->init_set &&
        has_luid(bl->init_insn) && uid_luid[regno_first_uid[regno]] >= insn_luid(bl->init_insn) &&
        !reg_mentioned_p(biv_reg, set_src(bl->init_set)))
      candidate = true;
    else if ((bl->final_value = final_biv_value(bl, loop_start, loop_end)) != nullptr)
      candidate = true;
    if (candidate)
      bl->eliminable = maybe_eliminate_biv(bl, loop_start, end, 0, threshold, insn_count) != 0;
    else if (loop_dump_stream) {
      std::fprintf(loop_dump_stream, "Cannot eliminate biv %d.\n", regno);
      std::fprintf(loop_dump_stream, "First use: insn %d, last use: insn %d.\n",
                   regno_first_uid[regno], regno_last_uid[regno]);
    }

    combine_givs(bl);

    bool all_reduced = true;
    for (iv_info *v = bl->givs; v; v = v->next) {
      if (v->ignored || v->combined_into)
        continue;
      // The benefit is reduced by a copy where the variable must be kept up to date, and by one
      // addition for each update of the biv. A benefit of 6 with add_cost 2 and two updates leaves
      // 2; with lifetime 3 and threshold 46 that makes 276, enough for an insn_count of 200. A
      // reversed biv skips the size test.
      int benefit = v->benefit;
      if (!v->replaceable && !bl->eliminable && reg_user_variable(v->iv_reg))
        benefit -= copy_cost;
      benefit -= add_cost * bl->n_updates;
      if (v->lifetime * threshold * benefit < insn_count && !bl->reversed) {
        if (loop_dump_stream)
          std::fprintf(loop_dump_stream, "giv of insn %d not worth while, %d vs %d.\n",
                       insn_uid(v->insn), v->lifetime * threshold * benefit, insn_count);
        v->ignored = true;
        all_reduced = false;
        continue;
      }
      // The reduced register grows by the biv's step times the multiplier at each update, so a giv
      // that would need a true multiply there is dropped. One dropped giv clears all_reduced and
      // so keeps the biv.
      for (iv_info *u = bl->bivs; u; u = u->next)
        if (u->multiplier == const1_rtx && !product_cheap_p(u->addend, v->multiplier)) {
          if (loop_dump_stream)
            std::fprintf(loop_dump_stream, "giv of insn %d: would need a multiply.\n",
                         insn_uid(v->insn));
          v->ignored = true;
          all_reduced = false;
          break;
        }
    }

    // Reduce: each giv gets a register of its own.
    for (iv_info *v = bl->givs; v; v = v->next) {
      if (v->ignored || v->combined_into)
        continue;
      v->reduced_reg = gen_reg_rtx(v->mode);
      for (iv_info *u = bl->bivs; u; u = u->next) {
        // Where the biv is stepped, the giv's register moves by step times multiplier: for i += 2
        // and 4i + 8 it gains 8. Where the biv is set afresh, the giv is computed in full. Both go
        // before u->insn, so giv and biv change together.
        if (u->multiplier == const1_rtx)
          emit_iv_add_mult(u->addend, v->multiplier, v->reduced_reg, v->reduced_reg, u->insn);
        else
          emit_iv_add_mult(u->addend, v->multiplier, v->addend, v->reduced_reg, u->insn);
      }
      emit_iv_add_mult(bl->initial_value, v->multiplier, v->addend, v->reduced_reg, loop_start);
    }

    // Rewrite the uses.
    for (iv_info *v = bl->givs; v; v = v->next) {
      if (v->combined_into && v->combined_into->ignored)
        v->ignored = true;
      if (v->ignored)
        continue;
      if (v->giv_kind == register_giv &&
          regno_first_uid[reg_number(v->iv_reg)] == insn_uid(v->insn))
        for (iv_info *g = bl->givs; g; g = g->next)
          if (regno_last_uid[reg_number(v->iv_reg)] == insn_uid(g->insn)) {
            v->likely_dead = true;
            break;
          }
      // A folded giv still names the other giv's old register. The reduced registers were all made
      // in the loop above, so the right one is at hand wherever that giv stands on the list.
      if (v->combined_into)
        v->reduced_reg = replace_rtx(copy_rtx(v->reduced_reg), v->combined_into->iv_reg,
                                     v->combined_into->reduced_reg);
      if (v->giv_kind == address_giv)
        validate_change(v->insn, v->address_loc, copy_rtx(v->reduced_reg), 0);
      else if (v->replaceable)
        reg_map[reg_number(v->iv_reg)] = v->reduced_reg;
      else
        emit_insn_after(gen_move_insn(v->iv_reg, copy_rtx(v->reduced_reg)), v->insn);

      // After a reversal initial_value is the bound less one step, the value the biv had in the
      // last iteration of the original order, so the giv's value for code after the loop is
      // computed from it.
      if (bl->reversed && !v->replaceable)
        emit_iv_add_mult(bl->initial_value, v->multiplier, v->addend, v->iv_reg, end_insert_before);
      else if (v->final_value && v->final_value != const0_rtx) {
        // (A final value of 0 stands for a register dead after the loop.)
        rtx insert_before = exits_other_than_end(loop_start) ? loop_start : end_insert_before;
        // With other exits the code behind the loop may be skipped, so the value is set before the
        // loop instead.
        emit_insn_before(gen_move_insn(v->iv_reg, v->final_value), insert_before);
      }
      if (loop_dump_stream) {
        std::fprintf(loop_dump_stream, "giv at %d reduced to ", insn_uid(v->insn));
        print_rtl(loop_dump_stream, v->reduced_reg);
        std::fprintf(loop_dump_stream, "\n");
      }
    }

    // If a folded giv stays in use, the register it was folded into lives on and may serve in
    // comparisons again. This has to be settled before the elimination below.
    for (iv_info *v = bl->givs; v; v = v->next)
      if (!v->likely_dead && v->combined_into)
        v->combined_into->likely_dead = false;

    // The real elimination comes after the uses were rewritten, and only if no giv was dropped,
    // since a dropped one still reads the biv. It can fail even here; then the biv stays and no
    // final value is stored.
    if (all_reduced && bl->eliminable &&
        maybe_eliminate_biv(bl, loop_start, end, 1, threshold, insn_count)) {
      if (bl->final_value && bl->final_value != const0_rtx && !bl->reversed) {
        rtx insert_before = exits_other_than_end(loop_start) ? loop_start : end_insert_before;
        emit_insn_before(gen_move_insn(biv_reg, bl->final_value), insert_before);
      }
      if (loop_dump_stream)
        std::fprintf(loop_dump_stream, "Reg %d: biv eliminated\n", regno);
    }
  }

  for (rtx p = loop_start; p != end; p = insn_next(p)) {
    rtx_code code = get_code(p);
    if (code == INSN || code == JUMP_INSN || code == CALL_INSN) {
      insn_pattern(p) = replace_givs(insn_pattern(p), reg_map);
      insn_reg_note_list(p) = replace_givs(insn_reg_note_list(p), reg_map);
      insn_recognized_code(p) = -1;
    }
  }

  if (flag_unroll_loops)
    unroll_loop(*this, loop_end, insn_count, loop_start, end_insert_before, 1);
  if (loop_dump_stream)
    std::fprintf(loop_dump_stream, "\n");
}

// ---- Loop reversal and the non-negative counter note ---------------------------------

int loop_run::count_nonfixed_reads(rtx x) {
  if (x == nullptr)
    return 0;
  rtx_code code = get_code(x);
  switch (code) {
  case PC:
  case CC0:
  case CONST_INT:
  case CONST_DOUBLE:
  case SYMBOL_REF:
  case LABEL_REF:
  case CONST:
  case REG:
    return 0;
  case MEM:
    // The walk doesn't tell the two sides of a SET apart, so a store counts like a load: a[i] =
    // a[i] + 1 in one insn gives 2. The address is searched too, for memory read inside it.
    return (invariant_p(mem_address(x)) != 1 ? 1 : 0) + count_nonfixed_reads(mem_address(x));
  default:
    break;
  }
  int value = 0;
  const char *fmt = get_rtx_format(code);
  for (int i = get_rtx_length(code) - 1; i >= 0; i--) {
    if (fmt[i] == 'e')
      value += count_nonfixed_reads(xexp(x, i));
    else if (fmt[i] == 'E')
      for (int j = 0; j < xveclen(x, i); j++)
        value += count_nonfixed_reads(xvecexp(x, i, j));
  }
  return value;
}

namespace {

rtx make_nonneg_note(rtx insn) {
  rtx note = gen_rtx(EXPR_LIST, VOIDmode, nullptr, insn_reg_note_list(insn));
  put_reg_note_kind(note, REG_NONNEG);
  insn_reg_note_list(insn) = note;
  return note;
}

} // namespace

// Returns true if the loop already counts down in a way that earns a REG_NONNEG note, or if it was
// turned round to do so. The insns are changed only after the last check has passed, so a false
// return leaves the loop as it was.
bool loop_run::check_dbra_loop(rtx loop_end, int insn_count, rtx loop_start) {
  rtx jump = insn_previous(loop_end);
  if (jump == nullptr || get_code(jump) != JUMP_INSN)
    return false;
  rtx comparison = get_condition_for_loop(jump);
  if (comparison == nullptr)
    return false;

  // The insn the condition was read through: the test, deleted with the
  // branch when the loop is reversed.  Any other insn before the branch
  // stays.
  rtx test_insn = nullptr;
  get_condition(jump, &test_insn);
  if (test_insn != jump) {
    rtx test_set = test_insn ? single_set(test_insn) : nullptr;
    if (test_insn != prev_nonnote_insn(jump) || test_set == nullptr ||
        get_code(set_dest(test_set)) != REG || reg_user_variable(set_dest(test_set)) ||
        regno_first_uid[reg_number(set_dest(test_set))] != insn_uid(test_insn) ||
        regno_last_uid[reg_number(set_dest(test_set))] != insn_uid(jump))
      return false;
  }
  rtx before_jump = insn_previous(jump);
  biv_class *bl = nullptr;
  for (biv_class *c = loop_iv_list; c; c = c->next)
    if (c->n_updates == 1 && get_code(xexp(comparison, 0)) == REG &&
        reg_number(xexp(comparison, 0)) == c->regno && before_jump &&
        !reg_used_between_p(regno_reg_rtx[c->regno], c->bivs->insn, before_jump)) {
      bl = c;
      break;
    }
  if (bl == nullptr)
    return false;
  rtx biv_reg = regno_reg_rtx[bl->regno];
  // Counters of other widths would need comparisons the target makes only
  // through library calls (or not at all).
  if (get_mode_class(get_mode(biv_reg)) != int_class || get_mode_bitsize(get_mode(biv_reg)) != 32)
    return false;
  iv_info *u = bl->bivs;
  rtx d = u->addend;

  auto constant_is = [](rtx x, host_wide_int v) {
    return get_code(x) == CONST_INT && intval(x) == v;
  };
  // This loop already counts down. From a constant start the count must land on 0 exactly: 12 by
  // -4 runs 12, 8, 4, 0, while 10 would step from 2 to -2 and gets no note.
  if (((get_code(comparison) == GT && constant_is(xexp(comparison, 1), -1)) ||
       (get_code(comparison) == NE && constant_is(xexp(comparison, 1), 0))) &&
      get_code(d) == CONST_INT && intval(d) < 0) {
    if (get_code(bl->initial_value) == CONST_INT && intval(bl->initial_value) > 0 &&
        intval(bl->initial_value) % -intval(d) == 0) {
      make_nonneg_note(jump);
      bl->marked_nonneg = true;
      return true;
    }
    // Without such a start, a jump before the loop that tests the biv for being below 0 will do,
    // provided the biv isn't set in between and steps by -1. The search stops at a label, since
    // control could arrive there without passing the jump.
    for (rtx p = insn_previous(loop_start); p && get_code(p) != CODE_LABEL; p = insn_previous(p)) {
      if (get_code(p) != JUMP_INSN)
        continue;
      rtx before_comparison = get_condition_for_loop(p);
      if (before_comparison && get_code(before_comparison) == LT &&
          get_code(xexp(before_comparison, 0)) == REG &&
          reg_number(xexp(before_comparison, 0)) == bl->regno &&
          constant_is(xexp(before_comparison, 1), 0) &&
          !reg_set_between_p(biv_reg, p, loop_start) && intval(d) == -1) {
        make_nonneg_note(jump);
        bl->marked_nonneg = true;
        return true;
      }
    }
    return false;
  }

  if (num_mem_sets > 1)
    return false;

  int num_nonfixed_reads = 0;
  for (rtx p = loop_start; p != loop_end; p = insn_next(p)) {
    rtx_code code = get_code(p);
    if (code == INSN || code == JUMP_INSN || code == CALL_INSN)
      num_nonfixed_reads += count_nonfixed_reads(insn_pattern(p));
  }

  bool no_use_except_counting = false;
  if (bl->n_reg_givs == 0 && loop_number_exit_count[uid_loop_num[insn_uid(loop_start)]] == 0) {
    no_use_except_counting = true;
    rtx last_two = test_insn;
    rtx last_one = jump;
    for (rtx p = loop_start; p != loop_end; p = insn_next(p)) {
      rtx_code code = get_code(p);
      if (!(code == INSN || code == JUMP_INSN || code == CALL_INSN))
        continue;
      rtx set = single_set(p);
      if (set && get_code(set_dest(set)) == REG && reg_number(set_dest(set)) == bl->regno)
        continue;
      if (p == last_two || p == last_one)
        continue;
      if (reg_mentioned_p(biv_reg, insn_pattern(p))) {
        no_use_except_counting = false;
        break;
      }
    }
  }

  // Running the iterations backwards must leave memory the same. One store to a known place is
  // accepted if its address varies; a fixed address would end up with the value of a different
  // iteration.
  bool reversible_mem_store =
      num_mem_sets == 0 ||
      (num_mem_sets == 1 && !unknown_address_altered && loop_store_mems_idx == 1 &&
       invariant_p(mem_address(loop_store_mems[0])) == 0);

  // If the biv does more than count, it must be the loop's only one, and the insns accounted for
  // must add up to the whole loop: one register giv, one update, one store and no movables give 1
  // + 1 + 1 + 0 + 2 = 5, so insn_count has to be 5.
  if (!(num_nonfixed_reads <= 1 && !loop_has_call && !loop_has_volatile && reversible_mem_store &&
        (no_use_except_counting ||
         (bl == loop_iv_list && bl->next == nullptr &&
          bl->n_reg_givs + bl->n_updates + num_mem_sets + num_movables + 2 == insn_count))))
    return false;
  if (loop_dump_stream)
    std::fprintf(loop_dump_stream, "Can reverse loop\n");

  if (!(constant_is(bl->initial_value, 0) && get_code(comparison) == LT &&
        get_code(xexp(comparison, 1)) == CONST_INT && get_code(d) == CONST_INT && intval(d) != 0 &&
        intval(xexp(comparison, 1)) % intval(d) == 0))
    return false;
  // The new counter must reach 0 from n - d stepping by -d without passing
  // it: a positive step and bound only.
  if (intval(d) <= 0 || intval(xexp(comparison, 1)) <= 0)
    return false;

  rtx pat = set_src(insn_pattern(jump));
  rtx label = get_code(xexp(pat, 1)) == LABEL_REF ? label_ref_label(xexp(pat, 1))
                                                  : label_ref_label(xexp(pat, 2));
  // A count from 0 while below 12 by 4 sees 0, 4, 8. Reversed it starts at 12 - 4 = 8 and sees 8,
  // 4, 0, again three iterations; the next step to -4 fails the new test for >= 0.
  host_wide_int n = intval(xexp(comparison, 1));
  host_wide_int step = intval(d);
  rtx new_add_val = gen_const_int(hwi_neg(step));
  rtx start_value = gen_const_int(hwi_sub(n, step));

  emit_insn_before(gen_move_insn(biv_reg, start_value), loop_start);
  // The new step goes where the old one stood, and the biv's records follow, because
  // strength_reduce later emits giv code before u->insn from these values.
  rtx tem = emit_insn_before(gen_add2_insn(biv_reg, new_add_val), u->insn);
  delete_insn(u->insn);
  u->insn = tem;
  bl->initial_value = start_value;
  u->addend = new_add_val;

  // The extra use keeps the label's count from falling to zero when the old branch is deleted
  // below; the new branch then needs the label.
  code_label_use_count(label)++;

  // Other code may expect the old final count, so n is stored after the loop: 0, 4, 8 ended at 12.
  // This is left out when the test was the biv's last use and its initialisation the first.
  if (!(regno_last_uid[bl->regno] == insn_uid(test_insn) && bl->init_insn &&
        regno_first_uid[bl->regno] == insn_uid(bl->init_insn)))
    emit_insn_after(gen_move_insn(biv_reg, gen_const_int(n)), loop_end);

  delete_insn(jump);
  if (test_insn != jump)
    delete_insn(test_insn);

  start_sequence();
  emit_cmp_insn(biv_reg, const0_rtx, GE, nullptr, get_mode(biv_reg), 0, 0);
  emit_jump_insn(bcc_gen_fctn[GE](label));
  rtx seq = gen_sequence();
  end_sequence();
  emit_jump_insn_before(seq, loop_end);
  // The nearest jump before loop_end is the new branch, which gets its target label and the
  // REG_NONNEG note.
  for (rtx p = insn_previous(loop_end); p; p = insn_previous(p))
    if (get_code(p) == JUMP_INSN) {
      insn_jump_target_label(p) = label;
      make_nonneg_note(p);
      break;
    }
  bl->marked_nonneg = true;
  bl->reversed = true;
  if (loop_dump_stream)
    std::fprintf(loop_dump_stream, "Reversed loop and added reg_nonneg\n");
  return true;
}
