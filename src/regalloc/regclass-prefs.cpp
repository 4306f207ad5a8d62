// Step "set-up": requires nothing; leaves nothing (driver/passes.def).
// Register class preferencing: for every pseudo register, the cost of
// keeping it in each register class and in memory, summed over the insns
// that mention it, and from those costs its preferred and alternate class.

#include <cstring>
#include <vector>

#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "regalloc/regclass.h"
#include "regalloc/reload.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "target/recog.h"
#include "tree/storage.h"

namespace {

// Walks the insn chain once or twice and turns operand constraints into per-register costs.
// regclass tracks the loop depth and hands each costed insn to scan_one_insn, which charges
// address registers through record_address_regs and has record_reg_classes find the cheapest
// alternative for each operand. Those results pass through op_costs, are weighted by loop_cost and
// added to costs, from which regclass picks the classes once the walk is done. prefclass is set
// only at the end of a pass, so a second pass can price alternatives with the classes the first
// one found.
struct class_costs {
  int cost[n_reg_classes];
  int memory_cost;
};

// Starting value that record_reg_classes can only lower. If no alternative is accepted it stays in
// place for every class and for memory alike, so the insn favours none of them.
constexpr int initial_operand_cost = 10000;

// The preferences of the current function, one class per register; null
// before the preferencing pass of the function has run.
signed char *prefclass;
signed char *altclass;

int loop_depth;
int loop_cost;
// Working costs of the current insn by operand number: reset in scan_one_insn, lowered by one or
// more calls of record_reg_classes, then added to costs.
class_costs op_costs[recog_operand_limit];
// Indexed by register number, hard registers included. Filled only while regclass runs, which
// sizes it to nregs and zeroes it for each pass.
std::vector<class_costs> costs;

// Only the pointers are dropped: the tables come from oballoc and are not freed here.
void reset_preferences() {
  prefclass = nullptr;
  altclass = nullptr;
}
state_reset_registration reset_regclass(state_scope::function, reset_preferences, "regclass");

enum operand_direction { op_input, op_output, op_inout };

// Weights an insn by 4 to the power of its loop depth, capped at depth 5: depth 0 gives 1, depth 2
// gives 16, and depth 5 or deeper gives 1024.
void set_loop_cost() {
  loop_cost = 1 << (2 * (loop_depth < 5 ? loop_depth : 5));
}

bool pseudo_reg_p(rtx x) {
  return x->code == REG && reg_number(x) >= first_pseudo_register;
}

int copy_cost(rtx x, machine_mode mode, int cls, int direction);

// The class of a register move reload would use for x when the class is
// the whole register file.
int narrowed_class(rtx x, int cls) {
  if (cls != ALL_REGS)
    return cls;
  machine_mode_class mc = get_mode_class(x->mode);
  // Floating values live in general registers under soft float, so their moves are priced there.
  if (mc == float_class || mc == complex_float_class)
    return soft_float_p() ? GR_REGS : FP_REGS;
  // Integer constants carry VOIDmode and are priced as integers.
  if (mc == int_class || x->mode == VOIDmode)
    return GR_REGS;
  return cls;
}

// Prices moving x into a register of cls (direction 1) or out of one (direction 0). Direction 2
// marks the inner call for an intermediate register, which skips the secondary check and so ends
// the recursion after one level.
int copy_cost(rtx x, machine_mode mode, int cls, int direction) {
  if (x->code == SCRATCH)
    return 0;
  cls = narrowed_class(x, cls);
  if (direction != 2) {
    int secondary =
        target_secondary_reload_class(static_cast<reg_class>(cls), mode, x, direction == 1);
    // The move goes through an intermediate class: one step between that class and cls, plus one
    // between x and the intermediate.
    if (secondary != NO_REGS)
      return move_cost(secondary, cls) + copy_cost(x, mode, secondary, 2);
  }
  if (x->code == MEM || cls == NO_REGS)
    return mem_copy_cost();
  if (x->code == REG) {
    int regno = reg_number(x);
    // A pseudo has no hard register yet, so it is taken to sit in a general register.
    int from = regno < hard_register_count ? target_regno_to_class[regno] : GR_REGS;
    return move_cost(from, cls);
  }
  return 2;
}

// Charges the registers of an address for not being in cls, and for being in memory. Callers pass
// twice the loop weight because the REG case halves it again: at loop_cost 4 the scale is 8, and a
// plain base register pays 4 times the move cost.
void record_address_regs(rtx x, int cls, int scale) {
  switch (x->code) {
  case CONST_INT:
  case CONST:
  case PC:
  case LABEL_REF:
  case SYMBOL_REF:
  case CC0:
    return;
  // Only the first operand is followed, with a SUBREG looked through; the second gets no charge.
  case PLUS: {
    rtx base = xexp(x, 0);
    if (base->code == SUBREG)
      base = subreg_reg(base);
    record_address_regs(base, cls, scale);
    return;
  }
  // The register is both read and written back, so its charge doubles.
  case PRE_DEC:
  case PRE_INC:
  case POST_DEC:
  case POST_INC:
    record_address_regs(xexp(x, 0), cls, 2 * scale);
    return;
  // Hard registers are charged as well, so costs needs a slot for them, but only the pseudos'
  // slots are read when classes are chosen.
  case REG: {
    class_costs &pp = costs[static_cast<size_t>(reg_number(x))];
    pp.memory_cost += (mem_copy_cost() * scale) / 2;
    // may_move_cost is 0 for classes inside cls, so those add nothing here.
    for (int c = 0; c < n_reg_classes; c++)
      pp.cost[c] += (may_move_cost(c, cls) * scale) / 2;
    return;
  }
  default: {
    const char *fmt = rtx_format[x->code];
    for (int i = rtx_length[x->code] - 1; i >= 0; i--)
      if (fmt[i] == 'e' && xexp(x, i) != nullptr)
        record_address_regs(xexp(x, i), cls, scale);
    return;
  }
  }
}

// Under PIC, a constant whose address needs a scratch register does not satisfy the constant
// constraints as it stands.
bool allowed_constant_p(rtx op) {
  return constant_p(op) && !(flag_pic && pic_address_needs_scratch(op));
}

// Prices each constraint alternative as a whole and lowers op_costs to the cheapest one seen.
// alt_cost collects the copies the alternative would need over all operands, while this_op_costs
// holds what each class would add for one operand. A caller may call it repeatedly with different
// constraint orders, since results are merged by minimum.
void record_reg_classes(int n_alts, int n_ops, rtx *ops, const machine_mode *modes,
                        const char **constraints, rtx insn) {
  operand_direction direction[recog_operand_limit];
  int classes[recog_operand_limit];
  class_costs this_op_costs[recog_operand_limit];
  const char *p_of[recog_operand_limit];
  // Set up outside the alternative loop: a '=' or '+' stands only at the start of the string yet
  // holds for all alternatives, and each p_of cursor moves on by one alternative per round.
  for (int i = 0; i < n_ops; i++) {
    direction[i] = op_input;
    p_of[i] = constraints[i];
  }

  for (int alt = 0; alt < n_alts; alt++) {
    int alt_cost = 0;
    bool alt_fail = false;
    for (int i = 0; i < n_ops; i++) {
      const char *p = p_of[i];
      rtx op = ops[i];
      machine_mode mode = modes[i];
      bool allows_mem = false;
      bool win = false;
      std::memset(&this_op_costs[i], 0, sizeof this_op_costs[i]);

      // An exhausted or empty constraint accepts the operand as it is: its own costs stay zero and
      // it cannot make the alternative fail.
      if (*p == 0) {
        classes[i] = NO_REGS;
        continue;
      }
      // Skipped here so that a matching digit behind it is still seen as the first letter.
      if (*p == '%')
        p++;

      // A match with an earlier operand only: an asm may name the operand
      // itself, or a later one, whose class this alternative has not set.
      bool matched = false;
      if (p[0] >= '0' && p[0] < '0' + i && (p[1] == ',' || p[1] == 0)) {
        int j = p[0] - '0';
        matched = true;
        classes[i] = classes[j];
        // An operand that is no pseudo is free if it equals the one it must match; otherwise it is
        // copied into that operand's class. With no class to copy into, win stays false and the
        // alternative fails below.
        if (!pseudo_reg_p(op)) {
          if (rtx_equal_p(ops[j], op))
            win = true;
          else if (classes[j] != NO_REGS) {
            alt_cost += copy_cost(op, mode, classes[j], 1);
            win = true;
          }
        } else if (!pseudo_reg_p(ops[j])) {
          // Here the matched operand is the one to be copied, so it needs a register class.
          if (classes[j] == NO_REGS)
            alt_fail = true;
          else
            alt_cost += copy_cost(ops[j], mode, classes[j], 1);
        } else {
          // Two pseudos that must match share one set of costs. If they differ and this one lives
          // on after the insn, its value must be saved by a copy, priced at 2.
          this_op_costs[i] = this_op_costs[j];
          if (reg_number(ops[i]) != reg_number(ops[j]) && !find_reg_note(insn, REG_DEAD, op))
            alt_cost += 2;
          // Moves the cursor past the comma, because the continue skips the letter scan that would
          // do it.
          while (*p && *p++ != ',')
            ;
          p_of[i] = p;
          continue;
        }
      }
      if (!matched)
        classes[i] = NO_REGS;

      char c;
      while ((c = *p) != ',' && c != 0) {
        p++;
        switch (c) {
        case '=':
          direction[i] = op_output;
          break;
        case '+':
          direction[i] = op_inout;
          break;
        case '*':
          // The letter after '*' is left out of the preferences, unless the alternative ends
          // there.
          if (*p && *p != ',')
            p++;
          break;
        // These modifiers and digits do not change the costs here; matching digits were handled
        // before the scan.
        case '?':
        case '!':
        case '#':
        case '&':
        case '%':
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case 'p':
          break;
        case 'm':
        case 'o':
        case 'V':
          allows_mem = true;
          if (op->code == MEM)
            win = true;
          break;
        case '<':
          if (op->code == MEM &&
              (mem_address(op)->code == PRE_DEC || mem_address(op)->code == POST_DEC))
            win = true;
          break;
        case '>':
          if (op->code == MEM &&
              (mem_address(op)->code == PRE_INC || mem_address(op)->code == POST_INC))
            win = true;
          break;
        case 'E':
        case 'F':
          if (op->code == CONST_DOUBLE)
            win = true;
          break;
        case 's':
          if (allowed_constant_p(op) && !integer_constant_operand_p(op))
            win = true;
          break;
        case 'i':
          if (allowed_constant_p(op))
            win = true;
          break;
        case 'n':
          if (integer_constant_operand_p(op))
            win = true;
          break;
        case 'X':
          win = true;
          break;
        case 'g':
          if (op->code == MEM || allowed_constant_p(op))
            win = true;
          allows_mem = true;
          // Letters of one alternative add up, so the class grows toward the union instead of
          // being replaced.
          classes[i] = reg_class_subunion[classes[i]][GR_REGS];
          break;
        case 'r':
          classes[i] = reg_class_subunion[classes[i]][GR_REGS];
          break;
        default:
          // A target letter either tests the operand itself or, failing that, names a register
          // class to add.
          if (target_operand_letter_p(c)) {
            if (target_constraint_letter_ok_p(op, c, letter_strictness::non_strict, 0, op->mode))
              win = true;
            break;
          }
          classes[i] = reg_class_subunion[classes[i]][reg_class_for_constraint_letter(c)];
          break;
        }
      }
      // Leaves the cursor on the first letter of the next alternative; at the end of the string it
      // stays on the null.
      if (c == ',')
        p++;
      p_of[i] = p;

      if (pseudo_reg_p(op)) {
        // A pseudo is priced as a register, so an alternative that offers it no class is rejected
        // even if it accepts memory.
        if (classes[i] == NO_REGS)
          alt_fail = true;
        else {
          class_costs &pp = this_op_costs[i];
          // Classes within the accepted one cost 0; others pay the move into it.
          for (int k = 0; k < n_reg_classes; k++)
            pp.cost[k] = may_move_cost(k, classes[i]);
          // Memory is one cheaper when the constraint takes it directly, which breaks ties in its
          // favour.
          pp.memory_cost = mem_copy_cost() - (allows_mem ? 1 : 0);
          // With classes known from an earlier pass, an alternative that does not suit the
          // pseudo's preferred class costs more for all operands.
          if (prefclass)
            alt_cost += may_move_cost(prefclass[reg_number(op)], classes[i]);
        }
      } else if (win || (op->code == REG &&
                         reg_fits_class_p(op, static_cast<reg_class>(classes[i]), 0, op->mode))) {
      } else if (classes[i] != NO_REGS) {
        // The operand needs a reload: in unless it is a pure output, out unless it is a pure
        // input, so an in-out operand pays for both.
        if (direction[i] != op_output)
          alt_cost += copy_cost(op, mode, classes[i], 1);
        if (direction[i] != op_input)
          alt_cost += copy_cost(op, mode, classes[i], 0);
      } else if (allows_mem && constant_p(op)) {
        // The constant can be placed in memory, at the price of one memory move.
        alt_cost += mem_copy_cost();
      } else {
        alt_fail = true;
      }
    }

    if (alt_fail)
      continue;
    for (int i = 0; i < n_ops; i++)
      if (pseudo_reg_p(ops[i])) {
        class_costs &pp = op_costs[i];
        const class_costs &qq = this_op_costs[i];
        // An in-out operand is moved both ways, so its total doubles: a class cost of 4 with
        // alt_cost 2 gives (4 + 2) * 2 = 12.
        int scale = direction[i] == op_inout ? 2 : 1;
        int m = (qq.memory_cost + alt_cost) * scale;
        if (m < pp.memory_cost)
          pp.memory_cost = m;
        for (int k = 0; k < n_reg_classes; k++) {
          int v = (qq.cost[k] + alt_cost) * scale;
          if (v < pp.cost[k])
            pp.cost[k] = v;
        }
      }
  }

  // A copy between a pseudo and another register: the class that would let
  // the two share one register costs nothing.
  rtx set = single_set(insn);
  if (set && n_ops >= 2 && ops[0] == set_dest(set) && ops[1] == set_src(set) &&
      ops[0]->code == REG && ops[1]->code == REG)
    for (int i = 0; i <= 1; i++) {
      if (!pseudo_reg_p(ops[i]))
        continue;
      rtx other = ops[!i];
      int regno = reg_number(other);
      machine_mode m = other->mode;
      if (regno >= first_pseudo_register) {
        // Only a class with room for exactly one value of this mode ensures that both pseudos get
        // the same register. The -1 puts it below the 0 of merely suitable classes.
        if (prefclass &&
            reg_class_size[prefclass[regno]] == class_reg_count_for_mode(prefclass[regno], m))
          op_costs[i].cost[prefclass[regno]] = -1;
      } else {
        for (int k = 0; k < n_reg_classes; k++) {
          if (!class_contains_regno(k, regno) ||
              reg_class_size[k] != class_reg_count_for_mode(k, m))
            continue;
          if (reg_class_size[k] == 1) {
            op_costs[i].cost[k] = -1;
            continue;
          }
          // The value must lie wholly in the class when it starts at regno. In a class of two
          // adjacent registers with n = 2, starting at the first gives nr = 2 and qualifies;
          // starting at the second stops at 1.
          int n = hard_reg_count_for_mode(regno, m);
          int nr = 0;
          while (nr < n && regno + nr < hard_register_count && class_contains_regno(k, regno + nr))
            nr++;
          if (nr == n)
            op_costs[i].cost[k] = -1;
        }
      }
    }
}

// Costs the operands of one insn into `costs`.
void scan_one_insn(rtx insn) {
  rtx body = insn_pattern(insn);
  rtx ops[recog_operand_limit];
  machine_mode modes[recog_operand_limit];
  const char *constraints[recog_operand_limit];
  int n_ops;
  int n_alts;

  int asm_ops = asm_noperands(body);
  if (asm_ops >= 0) {
    // Too many operands for the fixed arrays: the asm then adds nothing to the costs.
    if (asm_ops > recog_operand_limit)
      return;
    n_ops = asm_ops;
    decode_asm_operands(body, ops, nullptr, constraints, modes);
    // The commas of the first constraint give the number of alternatives; "r,m" has one comma,
    // hence two.
    n_alts = n_ops > 0 ? 1 + n_occurrences(',', constraints[0]) : 0;
  } else {
    int code = recog_memoized(insn);
    // An unrecognised insn has no constraints to cost.
    if (code < 0)
      return;
    rtx set = single_set(insn);
    // Fills recog_operand, from which the operands are copied below.
    insn_extract(insn);
    n_ops = insn_n_operands[code];
    n_alts = insn_n_alternatives[code];
    if (set && set_dest(set)->code == REG && set_src(set)->code == MEM) {
      rtx note = find_reg_note(insn, REG_EQUIV, nullptr);
      if (note && xexp(note, 0)->code == MEM) {
        // The register only mirrors a memory location, so leaving it in memory saves this load.
        // Memory is credited with one move and the normal operand costing is skipped; only the
        // address registers are still charged.
        costs[static_cast<size_t>(reg_number(set_dest(set)))].memory_cost -=
            mem_copy_cost() * loop_cost;
        record_address_regs(mem_address(set_src(set)), GR_REGS, 2 * loop_cost);
        return;
      }
    }
    for (int i = 0; i < n_ops; i++) {
      ops[i] = recog_operand[i];
      constraints[i] = insn_operand_constraint[code][i];
      modes[i] = insn_operand_mode[code][i];
    }
  }

  for (int i = 0; i < n_ops; i++) {
    class_costs &oc = op_costs[i];
    for (int k = 0; k < n_reg_classes; k++)
      oc.cost[k] = initial_operand_cost;
    oc.memory_cost = initial_operand_cost;
    // Stripped before the tests below, so that the inner register gets the costs and a MEM inside
    // a SUBREG has its address charged.
    if (ops[i]->code == SUBREG)
      ops[i] = subreg_reg(ops[i]);
    if (ops[i]->code == MEM)
      record_address_regs(mem_address(ops[i]), GR_REGS, 2 * loop_cost);
    else if (constraints[i][0] == 'p')
      record_address_regs(ops[i], GR_REGS, 2 * loop_cost);
  }

  // '%' lets an operand change places with the next one, so the last operand is not looked at. The
  // constraints are swapped rather than the operands, which keeps op_costs[i] tied to the same
  // operand in both orders.
  for (int i = 0; i < n_ops - 1; i++)
    if (constraints[i][0] == '%') {
      const char *swapped[recog_operand_limit];
      for (int j = 0; j < n_ops; j++)
        swapped[j] = constraints[j];
      swapped[i] = constraints[i + 1];
      swapped[i + 1] = constraints[i];
      record_reg_classes(n_alts, n_ops, ops, modes, swapped, insn);
    }
  record_reg_classes(n_alts, n_ops, ops, modes, constraints, insn);

  // A pseudo that fills several operands is charged once for each.
  for (int i = 0; i < n_ops; i++)
    if (pseudo_reg_p(ops[i])) {
      class_costs &p = costs[static_cast<size_t>(reg_number(ops[i]))];
      p.memory_cost += loop_cost * op_costs[i].memory_cost;
      for (int k = 0; k < n_reg_classes; k++)
        p.cost[k] += loop_cost * op_costs[i].cost[k];
    }
}

bool costed_insn_p(rtx insn) {
  // Tested first because notes, labels and barriers have no pattern to read.
  if (insn->code != INSN && insn->code != JUMP_INSN && insn->code != CALL_INSN)
    return false;
  rtx_code body = insn_pattern(insn)->code;
  switch (insn->code) {
  case INSN:
    return body != USE && body != CLOBBER && body != ASM_INPUT;
  case JUMP_INSN:
    return body != ADDR_VEC && body != ADDR_DIFF_VEC;
  default:
    return true;
  }
}

// Whether some register of the class can be the home of a pseudo of the
// mode: a class without one (the hi-lo accumulator) is never preferred.
bool holds_pseudos(int cls, machine_mode mode) {
  // A register qualifies if it is in the class and not among those barred for the mode; one such
  // bit in the three words is enough.
  for (int w = 0; w < 3; w++)
    if (reg_class_contents[cls][w] & ~no_pseudo_home_regs[mode].bits[w])
      return true;
  return false;
}

} // namespace

// regno must lie below the nregs of the last regclass run, which is the length of the table.
reg_class reg_preferred_class(int regno) {
  return prefclass ? static_cast<reg_class>(prefclass[regno]) : GR_REGS;
}

reg_class reg_alternate_class(int regno) {
  // prefclass is tested for both tables, because altclass is already set while the first pass is
  // still choosing classes.
  return prefclass ? static_cast<reg_class>(altclass[regno]) : ALL_REGS;
}

void regclass_init() {
  prefclass = nullptr;
}

// nregs must exceed every register number in the chain, as costs is indexed without a check.
void regclass(rtx first_insn, int nregs) {
  init_recog();
  // The first pass works without preferences, whatever the last function left.
  prefclass = nullptr;
  signed char *pref = nullptr;

  // A flag of 0 gives one pass and 1 gives two, the second repeating the walk with the first one's
  // preferences.
  for (int pass = 0; pass <= flag_expensive_optimizations; pass++) {
    costs.assign(static_cast<size_t>(nregs), class_costs{});
    loop_depth = 0;
    set_loop_cost();

    for (rtx insn = first_insn; insn; insn = insn_next(insn)) {
      if (insn->code == NOTE) {
        if (note_line_or_kind(insn) == NOTE_INSN_LOOP_BEG) {
          loop_depth++;
          set_loop_cost();
        } else if (note_line_or_kind(insn) == NOTE_INSN_LOOP_END) {
          loop_depth--;
          set_loop_cost();
        }
        continue;
      }
      if (costed_insn_p(insn))
        scan_one_insn(insn);
    }

    // The tables are made in the first pass and filled anew by each.
    if (pass == 0) {
      pref = reinterpret_cast<signed char *>(oballoc(nregs));
      altclass = reinterpret_cast<signed char *>(oballoc(nregs));
      for (int r = 0; r < first_pseudo_register && r < nregs; r++) {
        pref[r] = GR_REGS;
        altclass[r] = ALL_REGS;
      }
    }
    for (int r = first_pseudo_register; r < nregs; r++) {
      const class_costs &p = costs[static_cast<size_t>(r)];
      rtx reg = regno_reg_rtx ? regno_reg_rtx[r] : nullptr;
      machine_mode mode = reg ? reg->mode : VOIDmode;
      // Above the costs expected here; if no class qualifies, best remains ALL_REGS.
      int best_cost = (1 << 30) - 1;
      int best = ALL_REGS;
      for (int c = ST_REGS; c > NO_REGS; c--) {
        // Leaves out classes too small for one value of the mode, and those without a permitted
        // home for it.
        if (class_reg_count_for_mode(c, mode) > reg_class_size[c] || !holds_pseudos(c, mode))
          continue;
        if (p.cost[c] < best_cost) {
          best_cost = p.cost[c];
          best = c;
        } else if (p.cost[c] == best_cost) {
          // Equally cheap classes are merged, so the allocator gets a wider choice at the same
          // cost.
          best = reg_class_subunion[best][c];
        }
      }
      int alt = NO_REGS;
      // Only the last pass needs an alternate: the classes cheaper than memory, joined as long as
      // the result gains registers.
      if (pass == flag_expensive_optimizations)
        for (int c = 0; c < n_reg_classes; c++)
          if (p.cost[c] < p.memory_cost &&
              reg_class_size[reg_class_subunion[alt][c]] > reg_class_size[alt])
            alt = reg_class_subunion[alt][c];
      // An alternate equal to the preferred class would offer nothing new.
      if (alt == best)
        alt = NO_REGS;
      pref[r] = static_cast<signed char>(best);
      altclass[r] = static_cast<signed char>(alt);
    }
    // Set only now, so that the pass just finished did not see its own half-filled table.
    prefclass = pref;
  }
  costs.clear();
}
