// Operand reload analysis: which operands of an insn need reloads and how,
// by pricing every constraint alternative and recording the reloads of the
// cheapest; and the operand reasoning it uses (matching operands, early
// clobbers, equivalents substituted into operands).

#include <cstring>

#include <utility>

#include "driver/flags.h"
#include "driver/state-reset.h"
#include "driver/toplev.h"
#include "expr/expr.h"
#include "output/varasm.h"
#include "regalloc/regclass.h"
#include "regalloc/reload-state.h"
#include "rtl/emit-rtl.h"
#include "target/insn-data.h"
#include "target/mips-options.h"
#include "target/mips-predicates.h"
#include "target/recog.h"

namespace {

constexpr int max_memlocs = 30;
rtx memlocs[max_memlocs];
int n_memlocs;

enum operand_access { access_read, access_write, access_read_write };

struct decomposition {
  int is_register;
  int always_safe;
  rtx base;
  host_wide_int start;
  host_wide_int end;
};

bool pseudo_reg_p(rtx x) {
  return x->code == REG && reg_number(x) >= first_pseudo_register;
}

bool autoinc_p(rtx x) {
  return x->code == PRE_INC || x->code == PRE_DEC || x->code == POST_INC || x->code == POST_DEC;
}

bool pic_legitimate_p(rtx x) {
  return !flag_pic || !pic_address_needs_scratch(x);
}

bool unallocated_pseudo_p(rtx x) {
  return pseudo_reg_p(x) && (reg_renumber == nullptr || reg_renumber[reg_number(x)] < 0);
}

decomposition decompose(rtx x) {
  decomposition val{0, 0, nullptr, 0, 0};
  switch (x->code) {
  case MEM: {
    rtx addr = mem_address(x);
    host_wide_int size = get_mode_size(x->mode);
    if (autoinc_p(addr)) {
      val.base = xexp(addr, 0);
      val.start = -size;
      val.end = size;
      val.always_safe = val.base->code == REG && reg_number(val.base) == stack_pointer_regnum;
      return val;
    }
    bool all_const = false;
    if (addr->code == CONST) {
      addr = xexp(addr, 0);
      all_const = true;
    }
    rtx base = addr, offset = const0_rtx;
    if (addr->code == PLUS) {
      if (constant_p(xexp(addr, 0))) {
        base = xexp(addr, 1);
        offset = xexp(addr, 0);
      } else if (constant_p(xexp(addr, 1))) {
        base = xexp(addr, 0);
        offset = xexp(addr, 1);
      }
    }
    if (offset->code == CONST)
      offset = xexp(offset, 0);
    if (offset->code == PLUS) {
      if (xexp(offset, 0)->code == CONST_INT) {
        base = gen_rtx(PLUS, base->mode, base, xexp(offset, 1));
        offset = xexp(offset, 0);
      } else if (xexp(offset, 1)->code == CONST_INT) {
        base = gen_rtx(PLUS, base->mode, base, xexp(offset, 0));
        offset = xexp(offset, 1);
      } else {
        base = gen_rtx(PLUS, base->mode, base, offset);
        offset = const0_rtx;
      }
    } else if (offset->code != CONST_INT) {
      base = gen_rtx(PLUS, base->mode, base, offset);
      offset = const0_rtx;
    }
    if (all_const && base->code == PLUS)
      base = gen_rtx(CONST, base->mode, base);
    if (offset->code != CONST_INT)
      internal_error("decompose: offset is not a CONST_INT");
    val.start = intval(offset);
    val.end = val.start + size;
    val.base = base;
    return val;
  }
  case REG:
    val.is_register = 1;
    val.start = true_regnum(x);
    if (val.start < 0) {
      val.start = reg_number(x);
      val.end = val.start + 1;
    } else {
      val.end = val.start + hard_reg_count_for_mode(static_cast<int>(val.start), x->mode);
    }
    return val;
  case SUBREG:
    if (subreg_reg(x)->code != REG)
      return decompose(subreg_reg(x));
    val.is_register = 1;
    val.start = true_regnum(x);
    if (val.start < 0)
      return decompose(subreg_reg(x));
    val.end = val.start + hard_reg_count_for_mode(static_cast<int>(val.start), x->mode);
    return val;
  case SCRATCH:
    val.always_safe = 1;
    return val;
  default:
    if (constant_p(x)) {
      val.always_safe = 1;
      return val;
    }
    internal_error("decompose: unhandled SCRATCH");
  }
}

int immune_p(rtx x, rtx y, const decomposition &ydata) {
  if (ydata.is_register)
    return !refers_to_regno_for_reload_p(static_cast<int>(ydata.start), static_cast<int>(ydata.end),
                                         x, nullptr);
  if (ydata.always_safe)
    return 1;
  if (y->code != MEM)
    internal_error("immune_p: y is not a MEM");
  if (x->code != MEM)
    return 1;
  decomposition xdata = decompose(x);
  if (!rtx_equal_p(xdata.base, ydata.base)) {
    auto frame_like = [](rtx b) {
      return b == frame_pointer_rtx || b == hard_frame_pointer_rtx || b == stack_pointer_rtx;
    };
    if (constant_p(xdata.base) && constant_p(ydata.base))
      return 1;
    if ((constant_p(xdata.base) && frame_like(ydata.base)) ||
        (constant_p(ydata.base) && frame_like(xdata.base)))
      return 1;
    return 0;
  }
  return xdata.start >= ydata.end || ydata.start >= xdata.end;
}

// The equivalent address of pseudo regno with the eliminations applied.
rtx eliminated_equiv_address(int regno) {
  rtx address = eliminate_regs(mem_address(equiv_memory_loc(regno)), VOIDmode, nullptr);
  if (rtx_varies_p(address))
    address = copy_rtx(address);
  return address;
}

// Replaces the pattern of an asm that cannot be reloaded.
void give_up_on_asm(rtx insn, const char *message) {
  error_for_asm(insn, "%s", message);
  insn_pattern(insn) = gen_rtx(USE, VOIDmode, const0_rtx);
  n_reloads = 0;
}

void reset_memlocs() {
  n_memlocs = 0;
}

} // namespace

int n_occurrences(int c, const char *s) {
  int n = 0;
  while (*s)
    n += (*s++ == c);
  return n;
}

int operands_match_p(rtx x, rtx y) {
  if (x == y)
    return 1;
  if ((x->code == REG || (x->code == SUBREG && subreg_reg(x)->code == REG)) &&
      (y->code == REG || (y->code == SUBREG && subreg_reg(y)->code == REG))) {
    int i, j;
    if (x->code == SUBREG) {
      i = reg_number(subreg_reg(x));
      if (i >= first_pseudo_register)
        goto slow;
      i += subreg_word(x);
    } else {
      i = reg_number(x);
    }
    if (y->code == SUBREG) {
      j = reg_number(subreg_reg(y));
      if (j >= first_pseudo_register)
        goto slow;
      j += subreg_word(y);
    } else {
      j = reg_number(y);
    }
    // Under big-endian word order a wide value is named by its last word.
    if (words_big_endian() && get_mode_size(x->mode) > units_per_word() &&
        i < first_pseudo_register)
      i += get_mode_size(x->mode) / units_per_word() - 1;
    if (words_big_endian() && get_mode_size(y->mode) > units_per_word() &&
        j < first_pseudo_register)
      j += get_mode_size(y->mode) / units_per_word() - 1;
    return i == j;
  }
  if (x->code == POST_INC || x->code == POST_DEC)
    return operands_match_p(xexp(x, 0), y);
  if (y->code == PRE_INC || y->code == PRE_DEC)
    return operands_match_p(x, xexp(y, 0)) ? 2 : 0;

slow : {
  if (x->code != y->code)
    return 0;
  if (x->code == LABEL_REF)
    return label_ref_label(x) == label_ref_label(y);
  if (x->code == SYMBOL_REF)
    return symbol_ref_name(x) == symbol_ref_name(y);
  if (x->mode != y->mode)
    return 0;
  int success_2 = 0;
  const char *fmt = rtx_format[x->code];
  for (int i = rtx_length[x->code] - 1; i >= 0; i--) {
    switch (fmt[i]) {
    case 'w':
      if (xwint(x, i) != xwint(y, i))
        return 0;
      break;
    case 'i':
      if (xint(x, i) != xint(y, i))
        return 0;
      break;
    case 'e': {
      int val = operands_match_p(xexp(x, i), xexp(y, i));
      if (val == 0)
        return 0;
      if (val == 2)
        success_2 = 1;
      break;
    }
    case '0':
      break;
    default:
      internal_error("operands_match_p: unhandled format letter");
    }
  }
  return 1 + success_2;
}
}

int safe_from_earlyclobber(rtx op, rtx clobber) {
  decomposition early_data = decompose(clobber);
  return immune_p(op, clobber, early_data);
}

int alternative_allows_memconst(const char *constraint, int altnum) {
  while (altnum > 0) {
    while (*constraint++ != ',')
      ;
    altnum--;
  }
  for (int c; (c = *constraint) && c != ',' && c != '#'; constraint++)
    if (c == 'm' || c == 'o')
      return 1;
  return 0;
}

rtx make_memloc(rtx ad, int regno) {
  rtx tem = gen_rtx(MEM, ad->mode, eliminated_equiv_address(regno));
  set_mem_readonly(tem, reg_unchanging(regno_reg_rtx[regno]));
  if (n_memlocs >= max_memlocs)
    reload_table_overflow("memory locations");
  memlocs[n_memlocs++] = tem;
  return tem;
}

rtx find_reloads_toplev(rtx x, int opnum, reload_type type, int ind_levels, int is_set_dest) {
  rtx_code code = x->code;
  const char *fmt = rtx_format[code];

  if (code == REG) {
    int regno = reg_number(x);
    if (equiv_constant(regno) && !is_set_dest)
      return equiv_constant(regno);
    if (equiv_address(regno)) {
      rtx mem = gen_rtx(MEM, x->mode, eliminated_equiv_address(regno));
      set_mem_readonly(mem, reg_unchanging(regno_reg_rtx[regno]));
      find_reloads_address(x->mode, nullptr, mem_address(mem), &mem_address(mem), opnum, type,
                           ind_levels);
      return mem;
    }
    return x;
  }
  if (code == MEM) {
    rtx tem = x;
    find_reloads_address(x->mode, &tem, mem_address(x), &mem_address(x), opnum, type, ind_levels);
    return tem;
  }
  if (code == SUBREG && subreg_reg(x)->code == REG) {
    int regno = reg_number(subreg_reg(x));
    rtx inner = subreg_reg(x);
    if (regno >= first_pseudo_register && unallocated_pseudo_p(inner) && equiv_constant(regno)) {
      rtx c = equiv_constant(regno);
      if (subreg_lowpart_p(x))
        if (rtx tem = gen_lowpart_common(x->mode, c))
          return tem;
      if (get_mode_bitsize(x->mode) == bits_per_word())
        if (rtx tem = operand_subword(c, subreg_word(x), 0, inner->mode))
          return tem;
      if (c->mode == VOIDmode)
        internal_error("find_reloads_toplev: c->mode is VOIDmode");
    }
    if (regno >= first_pseudo_register && get_mode_size(x->mode) <= get_mode_size(inner->mode) &&
        (equiv_address(regno) ||
         (equiv_mem(regno) && (!strict_memory_address_p(x->mode, mem_address(equiv_mem(regno))) ||
                               !offsettable_memref_p(equiv_mem(regno)))))) {
      host_wide_int offset = static_cast<host_wide_int>(subreg_word(x)) * units_per_word();
      if (bytes_big_endian()) {
        int inner_size = get_mode_size(inner->mode), outer_size = get_mode_size(x->mode);
        int w = units_per_word();
        offset += (inner_size < w ? inner_size : w) - (outer_size < w ? outer_size : w);
      }
      rtx addr = plus_constant_wide(eliminated_equiv_address(regno), offset);
      rtx mem = gen_rtx(MEM, x->mode, addr);
      set_mem_readonly(mem, reg_unchanging(regno_reg_rtx[regno]));
      find_reloads_address(x->mode, nullptr, mem_address(mem), &mem_address(mem), opnum, type,
                           ind_levels);
      x = mem;
    }
  }

  for (int i = rtx_length[code] - 1; i >= 0; i--)
    if (fmt[i] == 'e')
      xexp(x, i) = find_reloads_toplev(xexp(x, i), opnum, type, ind_levels, is_set_dest);
  return x;
}

void find_reloads(rtx insn, int replace, int ind_levels, int live_known, short *reload_reg_p) {
  start_reload_insn(insn, replace, live_known, reload_reg_p);
  n_memlocs = 0;
  bool no_output_reloads = insn->code == JUMP_INSN || insn->code == CALL_INSN;
  rtx body = insn_pattern(insn);
  rtx_code body_code = body->code;

  switch (body_code) {
  case ASM_INPUT:
  case ADDR_VEC:
  case ADDR_DIFF_VEC:
  case USE:
  case CLOBBER:
    return;
  default:
    break;
  }
  if (body_code == SET && set_dest(body)->code == REG && set_src(body)->code == REG &&
      reg_number(set_dest(body)) < first_pseudo_register &&
      reg_number(set_src(body)) < first_pseudo_register) {
    int c1 = mips_regno_to_class[reg_number(set_dest(body))];
    int c2 = mips_regno_to_class[reg_number(set_src(body))];
    if (c1 == c2 && (c1 == GR_REGS || c1 == FP_REGS))
      return;
  }

  const char *constraints[recog_operand_limit];
  const char *constraints1[recog_operand_limit];
  machine_mode operand_mode[recog_operand_limit];
  int noperands;
  int n_alternatives;
  int insn_code_number;

  int asm_ops = body_code == SET || body_code == PARALLEL || body_code == ASM_OPERANDS
                    ? asm_noperands(body)
                    : -1;
  if (asm_ops >= 0) {
    this_insn_is_asm = 1;
    insn_code_number = -1;
    if (asm_ops > recog_operand_limit)
      internal_error("find_reloads: unexpected asm_ops > recog_operand_limit");
    noperands = asm_ops;
    decode_asm_operands(body, recog_operand, recog_operand_loc, constraints, operand_mode);
    n_alternatives = 0;
    if (noperands > 0) {
      n_alternatives = n_occurrences(',', constraints[0]) + 1;
      for (int i = 1; i < noperands; i++)
        if (n_occurrences(',', constraints[i]) + 1 != n_alternatives) {
          give_up_on_asm(insn, "operand constraints differ in number of alternatives");
          return;
        }
    }
  } else {
    insn_code_number = recog_memoized(insn);
    if (insn_code_number < 0)
      fatal_insn_not_found(insn);
    noperands = insn_n_operands[insn_code_number];
    n_alternatives = insn_n_alternatives[insn_code_number];
    if (n_alternatives == 0)
      return;
    insn_extract(insn);
    for (int i = 0; i < noperands; i++) {
      constraints[i] = insn_operand_constraint[insn_code_number][i];
      operand_mode[i] = insn_operand_mode[insn_code_number][i];
    }
  }
  if (noperands <= 0)
    return;
  if (noperands > recog_operand_limit)
    fatal_insn("internal error--too many operands:", insn);
  reload_n_operands = noperands;
  std::memcpy(constraints1, constraints, sizeof(const char *) * static_cast<size_t>(noperands));

  operand_access modified[recog_operand_limit];
  char operands_match[recog_operand_limit][recog_operand_limit];
  std::memset(operands_match, 0, sizeof operands_match);
  int commutative = -1;

  for (int i = 0; i < noperands; i++) {
    modified[i] = access_read;
    for (const char *p = constraints[i]; *p;) {
      int c = *p++;
      if (c == '=')
        modified[i] = access_write;
      else if (c == '+')
        modified[i] = access_read_write;
      else if (c == '%') {
        if (i == noperands - 1) {
          if (this_insn_is_asm)
            warning_for_asm(insn, "`%%' constraint used with last operand");
          else
            internal_error("find_reloads: `%' constraint on the last operand");
        } else {
          commutative = i;
        }
      } else if (c >= '0' && c <= '9') {
        c -= '0';
        if (c >= noperands)
          continue;
        operands_match[c][i] =
            static_cast<char>(operands_match_p(recog_operand[c], recog_operand[i]));
        if (c == i) {
          if (this_insn_is_asm)
            warning_for_asm(insn, "operand %d has constraint %d", i, c);
          else
            internal_error("find_reloads: operand constrained to match itself");
        }
        if (commutative >= 0) {
          if (c == commutative || c == commutative + 1) {
            int other = c + (c == commutative ? 1 : -1);
            operands_match[other][i] =
                static_cast<char>(operands_match_p(recog_operand[other], recog_operand[i]));
          }
          if (i == commutative || i == commutative + 1) {
            int other = i + (i == commutative ? 1 : -1);
            operands_match[c][other] =
                static_cast<char>(operands_match_p(recog_operand[c], recog_operand[other]));
          }
        }
      }
    }
  }

  // An operand that a set of the pattern stores into is written even when
  // its constraint lacks "=": reloading it as an input only would lose the
  // value the insn computes.
  if (insn_code_number >= 0)
    for (int i = 0; i < noperands; i++) {
      if (modified[i] != access_read)
        continue;
      if (body_code == SET && recog_operand_loc[i] == &set_dest(body))
        modified[i] = access_write;
      else if (body_code == PARALLEL)
        for (int k = 0; k < xveclen(body, 0); k++) {
          rtx elt = xvecexp(body, 0, k);
          if (elt->code == SET && recog_operand_loc[i] == &set_dest(elt))
            modified[i] = access_write;
        }
    }

  rtx set = single_set(insn);
  rtx substed_operand[recog_operand_limit];
  int address_reloaded[recog_operand_limit];
  reload_type operand_type[recog_operand_limit];
  reload_type address_type[recog_operand_limit];
  reg_class preferred_class[recog_operand_limit];
  int pref_or_nothing[recog_operand_limit];

  for (int i = 0; i < noperands; i++) {
    rtx_code code = recog_operand[i]->code;
    address_reloaded[i] = 0;
    operand_type[i] = modified[i] == access_read    ? RELOAD_FOR_INPUT
                      : modified[i] == access_write ? RELOAD_FOR_OUTPUT
                                                    : RELOAD_OTHER;
    address_type[i] = modified[i] == access_read    ? RELOAD_FOR_INPUT_ADDRESS
                      : modified[i] == access_write ? RELOAD_FOR_OUTPUT_ADDRESS
                                                    : RELOAD_OTHER;
    bool is_set_dest = set && &set_dest(set) == recog_operand_loc[i];
    if (*constraints[i] == 0) {
    } else if (constraints[i][0] == 'p') {
      find_reloads_address(VOIDmode, nullptr, recog_operand[i], recog_operand_loc[i], i,
                           operand_type[i], ind_levels);
      recog_operand[i] = *recog_operand_loc[i];
    } else if (code == MEM) {
      if (find_reloads_address(recog_operand[i]->mode, recog_operand_loc[i],
                               mem_address(recog_operand[i]), &mem_address(recog_operand[i]), i,
                               address_type[i], ind_levels))
        address_reloaded[i] = 1;
      recog_operand[i] = *recog_operand_loc[i];
    } else if (code == SUBREG) {
      recog_operand[i] = *recog_operand_loc[i] =
          find_reloads_toplev(recog_operand[i], i, address_type[i], ind_levels, is_set_dest);
    } else if (code == PLUS) {
      recog_operand[i] = *recog_operand_loc[i] =
          find_reloads_toplev(recog_operand[i], i, address_type[i], ind_levels, 0);
    } else if (code == REG) {
      rtx reg = recog_operand[i];
      int regno = reg_number(reg);
      if (equiv_constant(regno) && !is_set_dest)
        recog_operand[i] = equiv_constant(regno);
      if (equiv_address(regno)) {
        rtx address = eliminated_equiv_address(regno);
        if (modified[i] != access_read) {
          rtx clobber = emit_insn_after(gen_rtx(CLOBBER, VOIDmode, reg), insn);
          put_mode(clobber, DImode);
        }
        rtx mem = gen_rtx(MEM, reg->mode, address);
        set_mem_readonly(mem, reg_unchanging(regno_reg_rtx[regno]));
        *recog_operand_loc[i] = recog_operand[i] = mem;
        find_reloads_address(mem->mode, recog_operand_loc[i], mem_address(mem), &mem_address(mem),
                             i, address_type[i], ind_levels);
        recog_operand[i] = *recog_operand_loc[i];
      }
    }
    substed_operand[i] = recog_operand[i];
    if (pseudo_reg_p(recog_operand[i])) {
      preferred_class[i] = reg_preferred_class(reg_number(recog_operand[i]));
      pref_or_nothing[i] = reg_alternate_class(reg_number(recog_operand[i])) == NO_REGS;
    } else {
      preferred_class[i] = NO_REGS;
      pref_or_nothing[i] = 0;
    }
  }
  if (set && noperands >= 2 && recog_operand[0] == set_dest(set) &&
      recog_operand[1] == set_src(set)) {
    preferred_class[0] = preferred_class[1] =
        static_cast<reg_class>(reg_class_subunion[preferred_class[0]][preferred_class[1]]);
    pref_or_nothing[0] |= pref_or_nothing[1];
    pref_or_nothing[1] |= pref_or_nothing[0];
  }

  // The alternatives.
  int this_alternative[recog_operand_limit];
  int this_alternative_win[recog_operand_limit];
  int this_alternative_offmemok[recog_operand_limit];
  int this_alternative_earlyclobber[recog_operand_limit];
  int this_alternative_matches[recog_operand_limit];
  int goal_alternative[recog_operand_limit];
  int goal_alternative_win[recog_operand_limit];
  int goal_alternative_offmemok[recog_operand_limit];
  int goal_alternative_earlyclobber[recog_operand_limit];
  int goal_alternative_matches[recog_operand_limit];
  int goal_alternative_matched[recog_operand_limit];
  int goal_alternative_number = 0;
  int goal_alternative_swapped = 0;
  int goal_earlyclobber = 0;
  constexpr int no_best = recog_operand_limit + 300;
  int best = no_best;
  int swapped = 0;
  bool found_winner = false;

  for (;;) {
    for (int alt = 0; alt < n_alternatives && !found_winner; alt++) {
      int losers = 0;
      int bad = 0;
      int reject = 0;
      int this_earlyclobber = 0;
      for (int i = 0; i < noperands; i++) {
        const char *p = constraints[i];
        int win = 0;
        int badop = 1;
        int winreg = 0;
        rtx operand = recog_operand[i];
        int offset = 0;
        int force_reload = 0;
        int offmemok = 0;
        int constmemok = 0;
        int earlyclobber = 0;

        while (operand->code == SUBREG) {
          offset += subreg_word(operand);
          operand = subreg_reg(operand);
          machine_mode om = operand_mode[i];
          if (constant_p(operand) || operand->code == PLUS ||
              ((operand->code == MEM || pseudo_reg_p(operand)) &&
               get_mode_size(operand->mode) < 8 &&
               get_mode_size(operand->mode) < get_mode_size(om)) ||
              (operand->code == MEM && bytes_big_endian()) ||
              (operand->code == REG && reg_number(operand) < first_pseudo_register &&
               ((get_mode_size(om) <= units_per_word() &&
                 get_mode_size(operand->mode) > units_per_word() &&
                 get_mode_size(operand->mode) / units_per_word() !=
                     hard_reg_count_for_mode(reg_number(operand), operand->mode)) ||
                reg_number(operand) + offset >= mips_hard_regs ||
                !mips_hard_regno_mode_ok[om][reg_number(operand) + offset])))
            force_reload = 1;
        }

        this_alternative[i] = NO_REGS;
        this_alternative_win[i] = 0;
        this_alternative_offmemok[i] = 0;
        this_alternative_earlyclobber[i] = 0;
        this_alternative_matches[i] = -1;

        if (*p == 0 || *p == ',') {
          win = 1;
          badop = 0;
        }

        int c;
        while (*p && (c = *p++) != ',') {
          switch (c) {
          case '=':
          case '+':
          case '*':
            break;
          case '%':
            if (i != noperands - 1)
              commutative = i;
            break;
          case '?':
            reject += 3;
            break;
          case '!':
            reject = 300;
            break;
          case '#':
            while (*p && *p != ',')
              p++;
            break;
          case '0':
          case '1':
          case '2':
          case '3':
          case '4': {
            int m = c - '0';
            if (m >= noperands)
              break;
            this_alternative_matches[i] = m;
            int mc = m, mi = i;
            if (swapped && (m != commutative || i != commutative + 1)) {
              if (m == commutative || m == commutative + 1)
                mc = 2 * commutative + 1 - m;
              if (i == commutative || i == commutative + 1)
                mi = 2 * commutative + 1 - i;
            }
            if (operands_match[mc][mi]) {
              win = this_alternative_win[m];
            } else {
              if (this_alternative_win[m])
                losers++;
              this_alternative_win[m] = 0;
              if (this_alternative[m] == NO_REGS)
                bad = 1;
              if (find_dummy_reload(recog_operand[i], recog_operand[m], recog_operand_loc[i],
                                    recog_operand_loc[m], operand_mode[i], operand_mode[m],
                                    static_cast<reg_class>(this_alternative[m]), -1))
                losers--;
            }
            badop = 0;
            this_alternative[i] = this_alternative[m];
            if (!win || force_reload)
              for (int j = 0; j < i; j++)
                if (this_alternative_matches[j] == this_alternative_matches[i])
                  badop = 1;
            break;
          }
          case 'p':
            this_alternative[i] = GR_REGS;
            win = 1;
            break;
          case 'm':
            if (force_reload)
              break;
            if (operand->code == MEM || unallocated_pseudo_p(operand))
              win = 1;
            if (constant_p(operand))
              badop = 0;
            constmemok = 1;
            break;
          case '<':
            if (operand->code == MEM && !address_reloaded[i] &&
                (mem_address(operand)->code == PRE_DEC || mem_address(operand)->code == POST_DEC))
              win = 1;
            break;
          case '>':
            if (operand->code == MEM && !address_reloaded[i] &&
                (mem_address(operand)->code == PRE_INC || mem_address(operand)->code == POST_INC))
              win = 1;
            break;
          case 'V':
            if (force_reload)
              break;
            if (operand->code == MEM &&
                !(ind_levels ? offsettable_memref_p(operand)
                             : offsettable_nonstrict_memref_p(operand)) &&
                !(mem_address(operand)->code == REG &&
                  (ind_levels == 0 || equiv_address(reg_number(mem_address(operand))))))
              win = 1;
            break;
          case 'o':
            if (force_reload)
              break;
            if ((operand->code == MEM && (ind_levels ? offsettable_memref_p(operand)
                                                     : offsettable_nonstrict_memref_p(operand))) ||
                (operand->code == MEM && address_reloaded[i] && autoinc_p(mem_address(operand))) ||
                (operand->code == MEM && mem_address(operand)->code == REG &&
                 (ind_levels == 0 || equiv_address(reg_number(mem_address(operand))))) ||
                (unallocated_pseudo_p(operand) &&
                 ((equiv_mem(reg_number(operand)) &&
                   offsettable_memref_p(equiv_mem(reg_number(operand)))) ||
                  equiv_address(reg_number(operand)))))
              win = 1;
            if (constant_p(operand) || operand->code == MEM)
              badop = 0;
            constmemok = 1;
            offmemok = 1;
            break;
          case '&':
            earlyclobber = 1;
            this_earlyclobber = 1;
            break;
          case 'E':
          case 'F':
            if (operand->code == CONST_DOUBLE)
              win = 1;
            break;
          case 'G':
            if (operand->code == CONST_DOUBLE && operand == const_tiny_rtx[0][operand->mode])
              win = 1;
            break;
          case 'H':
            break;
          case 's':
            if (operand->code == CONST_INT ||
                (operand->code == CONST_DOUBLE && operand->mode == VOIDmode))
              break;
            [[fallthrough]];
          case 'i':
            if (constant_p(operand) && pic_legitimate_p(operand))
              win = 1;
            break;
          case 'n':
            if (operand->code == CONST_INT ||
                (operand->code == CONST_DOUBLE && operand->mode == VOIDmode))
              win = 1;
            break;
          case 'I':
          case 'J':
          case 'K':
          case 'L':
          case 'M':
          case 'N':
          case 'O':
          case 'P':
            if (operand->code == CONST_INT &&
                const_ok_for_letter(static_cast<int32_t>(intval(operand)), static_cast<char>(c)))
              win = 1;
            break;
          case 'X':
            win = 1;
            break;
          case 'Q':
            if (operand->code == MEM && !simple_memory_operand(operand, operand->mode))
              win = 1;
            break;
          case 'R':
            if (operand->code == MEM && simple_memory_operand(operand, operand->mode))
              win = 1;
            break;
          case 'S':
          case 'T':
          case 'U':
            break;
          case 'g':
            if (!force_reload && operand->code != PLUS && operand->code != SCRATCH &&
                (!constant_p(operand) || pic_legitimate_p(operand)) &&
                (operand->code != REG || unallocated_pseudo_p(operand)))
              win = 1;
            [[fallthrough]];
          case 'r':
            this_alternative[i] = reg_class_subunion[this_alternative[i]][GR_REGS];
            goto reg;
          default:
            this_alternative[i] =
                reg_class_subunion[this_alternative[i]]
                                  [mips_char_to_class[static_cast<unsigned char>(c)]];
          reg:
            if (operand->mode == BLKmode)
              break;
            winreg = 1;
            if (operand->code == REG &&
                reg_fits_class_p(operand, static_cast<reg_class>(this_alternative[i]), offset,
                                 recog_operand[i]->mode))
              win = 1;
            break;
          }
        }
        constraints[i] = p;

        if (winreg && this_alternative[i] != NO_REGS)
          badop = 0;
        this_alternative_earlyclobber[i] = earlyclobber;
        if (win && !force_reload) {
          this_alternative_win[i] = 1;
        } else {
          int const_to_mem = 0;
          this_alternative_offmemok[i] = offmemok;
          losers++;
          if (badop)
            bad = 1;
          if (operand->code == REG && this_alternative[i] == NO_REGS &&
              this_alternative_matches[i] < 0)
            bad = 1;
          if (operand->code != SCRATCH && modified[i] != access_read && no_output_reloads &&
              !find_reg_note(insn, REG_UNUSED, operand))
            bad = 1;
          if (constant_p(operand) && operand->code != HIGH && this_alternative[i] == NO_REGS &&
              operand_mode[i] != VOIDmode)
            const_to_mem = 1;
          if (!pseudo_reg_p(operand) && operand->code != SCRATCH && !(const_to_mem && constmemok))
            reject++;
        }

        if (!win && this_alternative[i] != NO_REGS &&
            get_mode_size(operand_mode[i]) <= units_per_word() &&
            reg_class_size[preferred_class[i]] > 1) {
          if (!reg_class_subset_p(this_alternative[i], preferred_class[i])) {
            if (reg_class_subset_p(preferred_class[i], this_alternative[i]))
              this_alternative[i] = preferred_class[i];
            else
              reject += 1 + pref_or_nothing[i];
          }
        }
      }

      // Early-clobbered outputs that would disturb another operand.
      for (int i = 0; i < noperands; i++) {
        if (!this_alternative_earlyclobber[i] || !this_alternative_win[i])
          continue;
        decomposition early_data = decompose(recog_operand[i]);
        if (modified[i] == access_read) {
          if (this_insn_is_asm)
            warning_for_asm(insn, "`&' constraint used with input operand");
          else
            internal_error("find_reloads: `&' constraint on an input operand");
          continue;
        }
        if (this_alternative[i] == NO_REGS) {
          this_alternative_earlyclobber[i] = 0;
          if (this_insn_is_asm)
            error_for_asm(insn, "`&' constraint used with no register class");
          else
            internal_error("find_reloads: `&' constraint with no register class");
        }
        int j;
        for (j = 0; j < noperands; j++)
          if ((recog_operand[j]->code == MEM || modified[j] != access_write) && j != i &&
              *constraints1[j] != 0 &&
              !(this_alternative_matches[j] == i &&
                rtx_equal_p(recog_operand[i], recog_operand[j])) &&
              !immune_p(recog_operand[j], recog_operand[i], early_data)) {
            if (reg_class_size[this_alternative[i]] == 1 &&
                (recog_operand[j]->code == REG || recog_operand[j]->code == SUBREG)) {
              losers++;
              this_alternative_win[j] = 0;
            } else {
              break;
            }
          }
        if (j != noperands) {
          losers++;
          this_alternative_win[i] = 0;
          for (j = 0; j < noperands; j++)
            if (this_alternative_matches[j] == i && this_alternative_win[j]) {
              this_alternative_win[j] = 0;
              losers++;
            }
        }
      }

      if (losers == 0) {
        if (commutative >= 0) {
          recog_operand[commutative] = substed_operand[commutative];
          recog_operand[commutative + 1] = substed_operand[commutative + 1];
        }
        for (int i = 0; i < noperands; i++) {
          goal_alternative_win[i] = 1;
          goal_alternative[i] = this_alternative[i];
          goal_alternative_offmemok[i] = this_alternative_offmemok[i];
          goal_alternative_matches[i] = this_alternative_matches[i];
          goal_alternative_earlyclobber[i] = this_alternative_earlyclobber[i];
        }
        goal_alternative_number = alt;
        goal_alternative_swapped = swapped;
        goal_earlyclobber = this_earlyclobber;
        found_winner = true;
        break;
      }

      int price = losers * 3 + reject;
      if (!bad && best > price) {
        for (int i = 0; i < noperands; i++) {
          goal_alternative[i] = this_alternative[i];
          goal_alternative_win[i] = this_alternative_win[i];
          goal_alternative_offmemok[i] = this_alternative_offmemok[i];
          goal_alternative_matches[i] = this_alternative_matches[i];
          goal_alternative_earlyclobber[i] = this_alternative_earlyclobber[i];
        }
        goal_alternative_swapped = swapped;
        best = price;
        goal_alternative_number = alt;
        goal_earlyclobber = this_earlyclobber;
      }
    }
    if (found_winner || commutative < 0)
      break;
    swapped = !swapped;
    if (swapped) {
      recog_operand[commutative] = substed_operand[commutative + 1];
      recog_operand[commutative + 1] = substed_operand[commutative];
      std::swap(preferred_class[commutative], preferred_class[commutative + 1]);
      std::swap(pref_or_nothing[commutative], pref_or_nothing[commutative + 1]);
      std::memcpy(constraints, constraints1, sizeof(const char *) * static_cast<size_t>(noperands));
      continue;
    }
    recog_operand[commutative] = substed_operand[commutative];
    recog_operand[commutative + 1] = substed_operand[commutative + 1];
    break;
  }

  if (!found_winner && best == no_best) {
    if (insn_code_number >= 0)
      internal_error("find_reloads: unexpected insn_code_number >= 0");
    give_up_on_asm(insn, "inconsistent operand constraints in an `asm'");
    return;
  }

  for (int i = 0; i < noperands; i++)
    goal_alternative_matched[i] = -1;
  for (int i = 0; i < noperands; i++)
    if (!goal_alternative_win[i] && goal_alternative_matches[i] >= 0)
      goal_alternative_matched[goal_alternative_matches[i]] = i;

  if (goal_alternative_swapped) {
    std::swap(substed_operand[commutative], substed_operand[commutative + 1]);
    std::swap(recog_operand[commutative], recog_operand[commutative + 1]);
    for (int i = 0; i < n_reloads; i++) {
      if (reload_opnum[i] == commutative)
        reload_opnum[i] = commutative + 1;
      else if (reload_opnum[i] == commutative + 1)
        reload_opnum[i] = commutative;
    }
  }

  int operand_reloadnum[recog_operand_limit];
  for (int i = 0; i < noperands; i++) {
    *recog_operand_loc[i] = substed_operand[i];
    operand_reloadnum[i] = -1;
    if (goal_alternative_earlyclobber[i])
      operand_type[i] =
          find_reg_note(insn, REG_UNUSED, recog_operand[i]) ? RELOAD_FOR_INSN : RELOAD_OTHER;
  }

  for (int i = 0; i < noperands; i++)
    if (!goal_alternative_win[i] && constant_p(recog_operand[i]) &&
        recog_operand[i]->code != HIGH && goal_alternative[i] == NO_REGS &&
        operand_mode[i] != VOIDmode) {
      *recog_operand_loc[i] = recog_operand[i] = find_reloads_toplev(
          force_const_mem(operand_mode[i], recog_operand[i]), i, address_type[i], ind_levels, 0);
      if (alternative_allows_memconst(constraints1[i], goal_alternative_number))
        goal_alternative_win[i] = 1;
    }

  if (goal_earlyclobber)
    for (int i = 0; i < noperands; i++)
      if (goal_alternative_earlyclobber[i])
        reload_earlyclobbers[n_earlyclobbers++] = recog_operand[i];

  auto strict_low = [&](int i) {
    return insn_code_number < 0 ? 0 : insn_operand_strict_low[insn_code_number][i];
  };
  for (int i = 0; i < noperands; i++) {
    int m = goal_alternative_matched[i];
    if (!goal_alternative_win[i]) {
      if (goal_alternative_matches[i] >= 0)
        continue;
      if (m == -1 && goal_alternative_offmemok[i] && recog_operand[i]->code == MEM) {
        rtx addr = mem_address(recog_operand[i]);
        operand_reloadnum[i] =
            push_reload(addr, nullptr, &mem_address(recog_operand[i]), nullptr, GR_REGS, addr->mode,
                        VOIDmode, 0, 0, i, RELOAD_FOR_INPUT);
        reload_inc[operand_reloadnum[i]] = get_mode_size(recog_operand[i]->mode);
        if (modified[i] == access_write)
          for (int j = 0; j < n_reloads; j++)
            if (reload_opnum[j] == i && reload_when_needed[j] == RELOAD_FOR_OUTPUT_ADDRESS)
              reload_when_needed[j] = RELOAD_FOR_INPUT_ADDRESS;
      } else if (m == -1) {
        bool in = modified[i] != access_write, out = modified[i] != access_read;
        operand_reloadnum[i] = push_reload(
            in ? recog_operand[i] : nullptr, out ? recog_operand[i] : nullptr,
            in ? recog_operand_loc[i] : nullptr, out ? recog_operand_loc[i] : nullptr,
            static_cast<reg_class>(goal_alternative[i]), in ? operand_mode[i] : VOIDmode,
            out ? operand_mode[i] : VOIDmode, strict_low(i), 0, i, operand_type[i]);
      } else if (modified[i] == access_read && modified[m] == access_write) {
        operand_reloadnum[i] =
            push_reload(recog_operand[i], recog_operand[m], recog_operand_loc[i],
                        recog_operand_loc[m], static_cast<reg_class>(goal_alternative[i]),
                        operand_mode[i], operand_mode[m], 0, 0, i, RELOAD_OTHER);
        operand_reloadnum[m] = output_reloadnum;
      } else if (modified[i] == access_write && modified[m] == access_read) {
        operand_reloadnum[m] =
            push_reload(recog_operand[m], recog_operand[i], recog_operand_loc[m],
                        recog_operand_loc[i], static_cast<reg_class>(goal_alternative[i]),
                        operand_mode[m], operand_mode[i], 0, 0, i, RELOAD_OTHER);
        operand_reloadnum[i] = output_reloadnum;
      } else if (insn_code_number >= 0) {
        internal_error("find_reloads: unexpected insn_code_number >= 0");
      } else {
        give_up_on_asm(insn, "inconsistent operand constraints in an `asm'");
        return;
      }
    } else if (m < 0 && goal_alternative_matches[i] < 0 && optimize) {
      rtx operand = recog_operand[i];
      while (operand->code == SUBREG)
        operand = subreg_reg(operand);
      if ((operand->code == MEM || pseudo_reg_p(operand)) && goal_alternative[i] != NO_REGS &&
          (modified[i] == access_read ||
           (modified[i] == access_read_write && !no_output_reloads))) {
        bool in = modified[i] != access_write, out = modified[i] != access_read;
        operand_reloadnum[i] = push_reload(
            in ? recog_operand[i] : nullptr, out ? recog_operand[i] : nullptr,
            in ? recog_operand_loc[i] : nullptr, out ? recog_operand_loc[i] : nullptr,
            static_cast<reg_class>(goal_alternative[i]), in ? operand_mode[i] : VOIDmode,
            out ? operand_mode[i] : VOIDmode, strict_low(i), 1, i, operand_type[i]);
      }
    } else if (goal_alternative_matches[i] >= 0 &&
               goal_alternative_win[goal_alternative_matches[i]] && modified[i] == access_read &&
               modified[goal_alternative_matches[i]] == access_write && !no_output_reloads &&
               optimize) {
      int c = goal_alternative_matches[i];
      rtx operand = recog_operand[i];
      while (operand->code == SUBREG)
        operand = subreg_reg(operand);
      if ((operand->code == MEM || pseudo_reg_p(operand)) && goal_alternative[c] != NO_REGS)
        operand_reloadnum[i] = operand_reloadnum[c] =
            push_reload(recog_operand[c], recog_operand[i], recog_operand_loc[c],
                        recog_operand_loc[i], static_cast<reg_class>(goal_alternative[c]),
                        operand_mode[c], operand_mode[i], 0, 1, c, RELOAD_OTHER);
    }
  }

  if (insn_code_number >= 0 && replace)
    for (int i = insn_n_dups[insn_code_number] - 1; i >= 0; i--) {
      int opno = recog_dup_num[i];
      *recog_dup_loc[i] = *recog_operand_loc[opno];
      if (operand_reloadnum[opno] >= 0)
        push_replacement(recog_dup_loc[i], operand_reloadnum[opno],
                         insn_operand_mode[insn_code_number][opno]);
    }

  if (!goal_earlyclobber)
    combine_reloads();

  auto operand_not_reloaded = [&](int opnum) {
    return operand_reloadnum[opnum] < 0 || reload_optional[operand_reloadnum[opnum]];
  };
  for (int i = 0; i < n_reloads; i++)
    for (int j = i + 1; j < n_reloads; j++)
      if ((reload_when_needed[i] == RELOAD_FOR_INPUT_ADDRESS ||
           reload_when_needed[i] == RELOAD_FOR_OUTPUT_ADDRESS) &&
          (reload_when_needed[j] == RELOAD_FOR_INPUT_ADDRESS ||
           reload_when_needed[j] == RELOAD_FOR_OUTPUT_ADDRESS) &&
          reload_in[i] && reload_in[j] && rtx_equal_p(reload_in[i], reload_in[j]) &&
          operand_not_reloaded(reload_opnum[i]) && operand_not_reloaded(reload_opnum[j]) &&
          (goal_alternative_matches[reload_opnum[i]] == reload_opnum[j] ||
           goal_alternative_matches[reload_opnum[j]] == reload_opnum[i])) {
        transfer_replacements(i, j);
        reload_when_needed[i] = RELOAD_FOR_OPERAND_ADDRESS;
        reload_in[j] = nullptr;
      }

  for (int i = 0; i < n_reloads; i++) {
    int opnum = reload_opnum[i];
    if (reload_secondary_p[i] && reload_when_needed[i] == operand_type[opnum])
      reload_when_needed[i] = address_type[opnum];
    if ((reload_when_needed[i] == RELOAD_FOR_INPUT_ADDRESS ||
         reload_when_needed[i] == RELOAD_FOR_OUTPUT_ADDRESS) &&
        operand_not_reloaded(opnum)) {
      int sec = reload_when_needed[i] == RELOAD_FOR_INPUT_ADDRESS ? reload_secondary_in_reload[i]
                                                                  : reload_secondary_out_reload[i];
      if (sec != -1) {
        reload_when_needed[sec] = RELOAD_FOR_OPADDR_ADDR;
        int tert = reload_when_needed[i] == RELOAD_FOR_INPUT_ADDRESS
                       ? reload_secondary_in_reload[sec]
                       : reload_secondary_out_reload[sec];
        if (sec > 0 && tert != -1)
          reload_when_needed[tert] = RELOAD_FOR_OPADDR_ADDR;
      }
      reload_when_needed[i] = RELOAD_FOR_OPERAND_ADDRESS;
    }
    if (reload_when_needed[i] == RELOAD_FOR_INPUT_ADDRESS && operand_reloadnum[opnum] >= 0 &&
        reload_when_needed[operand_reloadnum[opnum]] == RELOAD_OTHER)
      reload_when_needed[i] = RELOAD_FOR_OTHER_ADDRESS;
    if (goal_alternative_matches[opnum] >= 0)
      reload_opnum[i] = goal_alternative_matches[opnum];
  }

  for (int i = 0; i < n_reloads; i++)
    if (reload_in[i] && !reload_out[i] &&
        (reload_when_needed[i] == RELOAD_FOR_OPERAND_ADDRESS ||
         reload_when_needed[i] == RELOAD_FOR_OTHER_ADDRESS))
      for (int j = 0; j < n_reloads; j++)
        if (i != j && reload_in[j] && !reload_out[j] &&
            reload_when_needed[j] == reload_when_needed[i] &&
            (reload_in[i] == reload_in[j] ||
             (reload_in[i]->code == REG
                  ? reload_in[j]->code == REG &&
                        reg_number(reload_in[i]) == reg_number(reload_in[j])
                  : rtx_equal_p(reload_in[i], reload_in[j]) && !side_effects_p(reload_in[i]))) &&
            reload_reg_class[i] == reload_reg_class[j] && !reload_nocombine[i] &&
            !reload_nocombine[j] && reload_reg_rtx[i] == reload_reg_rtx[j]) {
          if (reload_opnum[j] < reload_opnum[i])
            reload_opnum[i] = reload_opnum[j];
          transfer_replacements(i, j);
          reload_in[j] = nullptr;
        }
}

namespace {
state_reset_registration reset_reload_memlocs(state_scope::function, reset_memlocs,
                                              "reload memory locations");
}
