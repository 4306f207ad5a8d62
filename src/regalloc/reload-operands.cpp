// Operand reload analysis: which operands of an insn need reloads and how,
// by pricing every constraint alternative and recording the reloads of the
// cheapest; and the operand reasoning it uses (matching operands, early
// clobbers, equivalents substituted into operands).

#include <cstring>

#include <utility>

#include "base/flags.h"
#include "base/services.h"
#include "expr/expr.h"
#include "output/varasm.h"
#include "regalloc/regclass.h"
#include "regalloc/reload-state.h"
#include "rtl/emit-rtl.h"
#include "target/insn-data.h"
#include "target/target.h"
#include "target/recog.h"

namespace {

enum operand_access { access_read, access_write, access_read_write };

// What an operand occupies, for overlap tests. For a register, start and end are register numbers;
// for memory they are byte offsets from base. end is one past the last place in both cases.
// always_safe marks an operand that cannot conflict, such as a constant or a SCRATCH, and immune_p
// then does not look at the range of the clobbered operand.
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

// A null reg_renumber means no register has been allotted yet, so every pseudo register counts as
// unallocated.
bool unallocated_pseudo_p(rtx x) {
  return pseudo_reg_p(x) && (reg_renumber == nullptr || reg_renumber[reg_number(x)] < 0);
}

// Reduces x to a register range, or to a base with a byte range. A 4-byte MEM at (plus r 8) gives
// base r and the range 8 to 12, so a neighbour starting at 12 does not overlap it. An integer term
// goes into the range; other terms of the address become part of base.
decomposition decompose(rtx x) {
  decomposition val{0, 0, nullptr, 0, 0};
  switch (x->code) {
  case MEM: {
    rtx addr = mem_address(x);
    host_wide_int size = get_mode_size(x->mode);
    // The direction of the step is not examined, so the range covers both sides of the register:
    // an 8-byte access gives -8 to 8. An access that steps the stack pointer is taken as free of
    // conflicts.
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
    // An integer inside the offset is separated from the symbol beside it: for r + (const (plus
    // sym 4)) the base becomes (plus r sym) and the offset 4.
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
    // The CONST stripped above goes back on, so that immune_p still recognises the base as a
    // constant.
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
    // A pseudo register without a hard register is described by its own number and a width of one.
    // Pseudo numbers start above the hard ones, so the two kinds of range cannot meet.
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
    // Without a hard register the word cannot be placed, so the whole inner register stands in for
    // it.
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

// Tells whether a store into y leaves x intact. ydata is y already decomposed, so a caller can
// test many operands against one clobber. Doubt counts as a conflict: memory with different bases
// is held apart only if both bases are constants, or if one is a constant and the other a frame or
// stack pointer.
bool immune_p(rtx x, rtx y, const decomposition &ydata, const insn_reloads *reloads) {
  if (ydata.is_register)
    return !refers_to_regno_for_reload_p(static_cast<int>(ydata.start), static_cast<int>(ydata.end),
                                         x, nullptr, reloads);
  if (ydata.always_safe)
    return true;
  if (y->code != MEM)
    internal_error("immune_p: y is not a MEM");
  // A store into memory leaves an operand that is not memory untouched.
  if (x->code != MEM)
    return true;
  decomposition xdata = decompose(x);
  if (!rtx_equal_p(xdata.base, ydata.base)) {
    auto frame_like = [](rtx b) {
      return b == frame_pointer_rtx || b == hard_frame_pointer_rtx || b == stack_pointer_rtx;
    };
    if (constant_p(xdata.base) && constant_p(ydata.base))
      return true;
    if ((constant_p(xdata.base) && frame_like(ydata.base)) ||
        (constant_p(ydata.base) && frame_like(xdata.base)))
      return true;
    return false;
  }
  // The ranges share a base and exclude their ends: 8 to 12 and 12 to 16 are apart, while 8 to 12
  // and 10 to 14 overlap.
  return xdata.start >= ydata.end || ydata.start >= xdata.end;
}

// The equivalent address of pseudo regno with the eliminations applied
// (recorded in cannot_omit_stores, the table of the insn_reloads).
rtx eliminated_equiv_address(int regno, char *cannot_omit_stores) {
  rtx address =
      eliminate_regs(mem_address(equiv_memory_loc(regno)), VOIDmode, nullptr, cannot_omit_stores);
  // Address reloading writes into addresses in place. A varying address is therefore copied, which
  // keeps the equivalence recorded for regno as it was.
  if (rtx_varies_p(address))
    address = copy_rtx(address);
  return address;
}

// Replaces the pattern of an asm that cannot be reloaded: the asm is
// reported (unless message is null: already reported) and becomes a use of
// zero that reads and sets nothing, so no later pass (and no later scan of
// reload) sees its operands again; its notes, about registers it no longer
// mentions, go with them.
void give_up_on_asm(insn_reloads &rl, rtx insn, const char *message) {
  if (message)
    error_for_asm(insn, "%s", message);
  insn_pattern(insn) = gen_rtx(USE, VOIDmode, const0_rtx);
  insn_recognized_code(insn) = -1;
  insn_reg_note_list(insn) = nullptr;
  // Reloads pushed so far refer to operands the pattern no longer has, so the list is emptied as
  // well.
  rl.n_reloads = 0;
}

} // namespace

int n_occurrences(int c, const char *s) {
  int n = 0;
  while (*s)
    n += (*s++ == c);
  return n;
}

// Tells whether x and y can count as the same operand: 0 for no, 1 for yes, and 2 when the match
// depends on a pre-increment or pre-decrement in y. The arguments are not interchangeable, because
// a post-increment is looked through in x and a pre-increment in y. Registers are compared by
// number alone, without their modes.
int operands_match_p(rtx x, rtx y) {
  if (x == y)
    return 1;
  if ((x->code == REG || (x->code == SUBREG && subreg_reg(x)->code == REG)) &&
      (y->code == REG || (y->code == SUBREG && subreg_reg(y)->code == REG))) {
    int i, j;
    if (x->code == SUBREG) {
      i = reg_number(subreg_reg(x));
      // A SUBREG of a pseudo register has no hard number to add the word to, so it is compared by
      // structure.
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
    // With 4-byte words, an 8-byte y in register 4 is counted as register 5 and so matches a
    // one-word x in register 5.
    if (words_big_endian() && get_mode_size(y->mode) > units_per_word() &&
        j < first_pseudo_register)
      j += get_mode_size(y->mode) / units_per_word() - 1;
    return i == j;
  }
  // A post-increment yields the value from before the step, so x is matched by the bare term
  // inside it.
  if (x->code == POST_INC || x->code == POST_DEC)
    return operands_match_p(xexp(x, 0), y);
  if (y->code == PRE_INC || y->code == PRE_DEC)
    return operands_match_p(x, xexp(y, 0)) ? 2 : 0;

// Structural comparison. Labels and symbols are settled before the mode test, so a difference in
// mode does not keep them apart. Below that, every field has to agree except those with format
// '0', and a format letter without a case stops the compilation.
slow : {
  if (x->code != y->code)
    return 0;
  if (x->code == LABEL_REF)
    return label_ref_label(x) == label_ref_label(y);
  if (x->code == SYMBOL_REF)
    return symbol_ref_name(x) == symbol_ref_name(y);
  if (x->mode != y->mode)
    return 0;
  // Remembers that a subexpression matched with result 2, so that the whole match returns 2 as
  // well.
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

// Tells whether op keeps its value when clobber is written early. It suits a single question;
// check_earlyclobbers decomposes the output once itself and reuses the result for all operands.
bool safe_from_earlyclobber(rtx op, rtx clobber) {
  decomposition early_data = decompose(clobber);
  return immune_p(op, clobber, early_data, nullptr);
}

// Tells whether alternative altnum, counted from 0, has an 'm' or 'o'. For "r,m" and altnum 1 one
// comma is skipped and the 'm' is found. The string must hold at least altnum commas, as the
// skipping loop does not test for its end. Letters after '#' do not count.
bool alternative_allows_memconst(const char *constraint, int altnum) {
  while (altnum > 0) {
    while (*constraint++ != ',')
      ;
    altnum--;
  }
  for (int c; (c = *constraint) && c != ',' && c != '#'; constraint++)
    if (c == 'm' || c == 'o')
      return true;
  return false;
}

void insn_reloads::forget_memlocs() {
  n_memlocs = 0;
}

// Builds a MEM in the mode of ad for the place where pseudo register regno lives, and enters it in
// memlocs. The table has a fixed size and its limit is tested before the store; forget_memlocs
// makes the entries available again by resetting the count.
rtx insn_reloads::make_memloc(rtx ad, int regno) {
  rtx tem = gen_rtx(MEM, ad->mode, eliminated_equiv_address(regno, cannot_omit_stores));
  set_mem_readonly(tem, reg_unchanging(regno_reg_rtx[regno]));
  if (n_memlocs >= max_memlocs)
    reload_table_overflow("memory locations");
  memlocs[n_memlocs++] = tem;
  return tem;
}

// Replaces pseudo registers within x by their constant or memory equivalents and reloads the
// addresses this brings in. Subexpressions are updated in place, but x itself may be replaced, so
// the caller must store the result.
rtx insn_reloads::find_reloads_toplev(rtx x, int opnum, reload_type type, int ind_levels,
                                      int is_set_dest) {
  rtx_code code = x->code;
  const char *fmt = rtx_format[code];

  if (code == REG) {
    int regno = reg_number(x);
    // A constant can replace a value that is read but not the destination of a set, because
    // nothing can be stored into a constant.
    if (equiv_constant(regno) && !is_set_dest)
      return equiv_constant(regno);
    if (equiv_address(regno)) {
      rtx mem = gen_rtx(MEM, x->mode, eliminated_equiv_address(regno, cannot_omit_stores));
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
      // A part of a constant can be taken in two ways: as its low part, or as one whole word when
      // the outer mode is word-sized. If neither gives a result, a constant without a mode is an
      // error, since the width of the inner value would be lost with the register.
      if (subreg_lowpart_p(x))
        if (rtx tem = gen_lowpart_common(x->mode, c))
          return tem;
      if (get_mode_bitsize(x->mode) == bits_per_word())
        if (rtx tem = operand_subword(c, subreg_word(x), 0, inner->mode))
          return tem;
      if (c->mode == VOIDmode)
        internal_error("find_reloads_toplev: c->mode is VOIDmode");
    }
    // The SUBREG becomes a direct memory reference when it is no wider than its register and the
    // register lives in memory, either at a recorded address or in a slot whose address is invalid
    // or cannot take an offset.
    if (regno >= first_pseudo_register && get_mode_size(x->mode) <= get_mode_size(inner->mode) &&
        (equiv_address(regno) ||
         (equiv_mem(regno) && (!strict_memory_address_p(x->mode, mem_address(equiv_mem(regno))) ||
                               !offsettable_memref_p(equiv_mem(regno)))))) {
      // The word number becomes a byte offset, so word 1 is at 4 with 4-byte words. With
      // big-endian bytes the low part sits at the end: a 1-byte part of a 4-byte value adds 4 - 1
      // = 3.
      host_wide_int offset = static_cast<host_wide_int>(subreg_word(x)) * units_per_word();
      if (bytes_big_endian()) {
        int inner_size = get_mode_size(inner->mode), outer_size = get_mode_size(x->mode);
        int w = units_per_word();
        offset += (inner_size < w ? inner_size : w) - (outer_size < w ? outer_size : w);
      }
      rtx addr = plus_constant_wide(eliminated_equiv_address(regno, cannot_omit_stores), offset);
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

namespace {

// The starting value of best. An alternative has to price below it to be kept, and find_reloads
// takes an unchanged best as a sign that no alternative was usable.
constexpr int no_best_price = recog_operand_limit + 300;

// What the steps of find_reloads share about the insn being examined.
struct insn_reload_state {
  rtx insn;
  int replace;
  int ind_levels;
  bool no_output_reloads;
  rtx body;
  rtx_code body_code;
  int noperands;
  int n_alternatives;
  int insn_code_number;
  // Per operand: a cursor into its constraint that advances alternative by
  // alternative, and the full string.
  const char *constraints[recog_operand_limit];
  const char *constraints1[recog_operand_limit];
  machine_mode operand_mode[recog_operand_limit];
  operand_access modified[recog_operand_limit];
  // Entry [m][i] holds the operands_match_p result for operand m against operand i.
  // scan_constraints fills it for the pairs the digits name, and also for the pairs that arise
  // when the commutative operands are swapped.
  char operands_match[recog_operand_limit][recog_operand_limit];
  // The first operand of the commutative pair, the second being the next one; -1 if there is none.
  int commutative;
  // The operands after substitution, in their original order. recog_operand may be swapped during
  // pricing and is restored from here.
  rtx substed_operand[recog_operand_limit];
  int address_reloaded[recog_operand_limit];
  reload_type operand_type[recog_operand_limit];
  reload_type address_type[recog_operand_limit];
  reg_class preferred_class[recog_operand_limit];
  // Nonzero when the register has no alternate class, which makes a class other than the preferred
  // one cost more.
  int pref_or_nothing[recog_operand_limit];
  // The alternative being priced.
  int this_alternative[recog_operand_limit];
  int this_alternative_win[recog_operand_limit];
  int this_alternative_offmemok[recog_operand_limit];
  int this_alternative_earlyclobber[recog_operand_limit];
  int this_alternative_matches[recog_operand_limit];
  // The cheapest alternative so far.
  int goal_alternative[recog_operand_limit];
  int goal_alternative_win[recog_operand_limit];
  int goal_alternative_offmemok[recog_operand_limit];
  int goal_alternative_earlyclobber[recog_operand_limit];
  int goal_alternative_matches[recog_operand_limit];
  // The reverse of goal_alternative_matches, kept for operands that lose: entry m names the
  // operand that has to match m, or is -1.
  int goal_alternative_matched[recog_operand_limit];
  int goal_alternative_number;
  int goal_alternative_swapped;
  int goal_earlyclobber;
  int best;
  int swapped;
  bool found_winner;
  // The reload that serves each operand, or -1. Later steps use it to tell whether an address is
  // used by the insn itself or by an operand's reload.
  int operand_reloadnum[recog_operand_limit];
};

// The running price of one alternative.
struct alternative_price {
  // The number of operands that need a reload. Each adds 3 to the price, and zero means the
  // alternative fits outright.
  int losers;
  // Set when some operand cannot be made to fit by a reload; the alternative is then not kept at
  // whatever price.
  int bad;
  int reject;
  int this_earlyclobber;
};

// How one operand fares against the letters of one alternative.
struct operand_fit {
  const char *p;
  int win;
  // Starts at 1 and is cleared once a letter shows a way to reload the operand. If it is still set
  // when the operand loses, the alternative is ruled out.
  int badop;
  // Set when a register letter was seen for a value that a register can hold.
  int winreg;
  rtx operand;
  int offset;
  int force_reload;
  // Set by 'o': a memory operand can be repaired by reloading just its address.
  int offmemok;
  // Set by 'm' and 'o': a constant can be repaired by placing it in memory.
  int constmemok;
  int earlyclobber;
};

// Bodies without operands to reload, and moves between two hard registers
// of the same class, need no reloads.
bool pattern_needs_no_reloads(rtx body) {
  switch (body->code) {
  case ASM_INPUT:
  case ADDR_VEC:
  case ADDR_DIFF_VEC:
  case USE:
  case CLOBBER:
    return true;
  default:
    break;
  }
  if (body->code == SET && set_dest(body)->code == REG && set_src(body)->code == REG &&
      reg_number(set_dest(body)) < first_pseudo_register &&
      reg_number(set_src(body)) < first_pseudo_register) {
    int c1 = target_regno_to_class[reg_number(set_dest(body))];
    int c2 = target_regno_to_class[reg_number(set_src(body))];
    // Moves within GR_REGS or within FP_REGS stop here; a move between the two classes still goes
    // through pricing.
    if (c1 == c2 && (c1 == GR_REGS || c1 == FP_REGS))
      return true;
  }
  return false;
}

// Reads the operands, their constraints and modes from the asm statement or
// the recognised pattern. False when there is nothing to reload or the asm
// was given up.
bool read_insn_operands(insn_reloads &rl, insn_reload_state *s) {
  rtx insn = s->insn;
  rtx body = s->body;
  rtx_code body_code = s->body_code;
  // A result of -1 means the body is not an asm, and the insn is then matched against the machine
  // description.
  int asm_ops = body_code == SET || body_code == PARALLEL || body_code == ASM_OPERANDS
                    ? asm_noperands(body)
                    : -1;
  if (asm_ops >= 0) {
    rl.this_insn_is_asm = 1;
    s->insn_code_number = -1;
    if (asm_ops > recog_operand_limit)
      internal_error("read_insn_operands: unexpected asm_ops > recog_operand_limit");
    s->noperands = asm_ops;
    decode_asm_operands(body, recog_operand, recog_operand_loc, s->constraints, s->operand_mode);
    s->n_alternatives = 0;
    if (s->noperands > 0) {
      // Commas separate the alternatives, so "r,m" has two. Every operand must give the same
      // count, because pricing moves all the cursors forward together.
      s->n_alternatives = n_occurrences(',', s->constraints[0]) + 1;
      for (int i = 1; i < s->noperands; i++)
        if (n_occurrences(',', s->constraints[i]) + 1 != s->n_alternatives) {
          give_up_on_asm(rl, insn, "operand constraints differ in number of alternatives");
          return false;
        }
    }
  } else {
    s->insn_code_number = recog_memoized(insn);
    if (s->insn_code_number < 0)
      fatal_insn_not_found(insn);
    s->noperands = insn_n_operands[s->insn_code_number];
    s->n_alternatives = insn_n_alternatives[s->insn_code_number];
    // A pattern without alternatives puts no constraints on its operands, so there is nothing to
    // price.
    if (s->n_alternatives == 0)
      return false;
    insn_extract(insn);
    for (int i = 0; i < s->noperands; i++) {
      s->constraints[i] = insn_operand_constraint[s->insn_code_number][i];
      s->operand_mode[i] = insn_operand_mode[s->insn_code_number][i];
    }
  }
  if (s->noperands <= 0)
    return false;
  if (s->noperands > recog_operand_limit)
    fatal_insn("internal error--too many operands:", insn);
  rl.reload_n_operands = s->noperands;
  // The cursors in constraints move during pricing. This copy keeps the starts of the strings, for
  // the swapped pass and for later lookups by alternative number.
  std::memcpy(s->constraints1, s->constraints,
              sizeof(const char *) * static_cast<size_t>(s->noperands));
  return true;
}

// Reads each operand's access ("=", "+"), the commutative pair ("%") and
// which operands already match the ones their digits name.
void scan_constraints(insn_reloads &rl, insn_reload_state *s) {
  rtx insn = s->insn;
  int noperands = s->noperands;
  for (int i = 0; i < noperands; i++) {
    s->modified[i] = access_read;
    for (const char *p = s->constraints[i]; *p;) {
      int c = *p++;
      if (c == '=')
        s->modified[i] = access_write;
      else if (c == '+')
        s->modified[i] = access_read_write;
      else if (c == '%') {
        if (i == noperands - 1) {
          if (rl.this_insn_is_asm)
            warning_for_asm(insn, "`%%' constraint used with last operand");
          else
            internal_error("find_reloads: `%' constraint on the last operand");
        } else {
          s->commutative = i;
        }
      } else if (c >= '0' && c <= '9') {
        c -= '0';
        if (c >= noperands)
          continue;
        // The comparison is made once here and looked up for every alternative, because pricing
        // may meet the same digit several times.
        s->operands_match[c][i] =
            static_cast<char>(operands_match_p(recog_operand[c], recog_operand[i]));
        if (c == i) {
          if (rl.this_insn_is_asm)
            warning_for_asm(insn, "operand %d has constraint %d", i, c);
          else
            internal_error("find_reloads: operand constrained to match itself");
        }
        int commutative = s->commutative;
        // The same match is recorded with the pair swapped. If operands 1 and 2 commute and
        // operand 1 has the digit 0, entry [0][2] is filled as well, and the swapped pass reads
        // it. The '%' must therefore come before the digit.
        if (commutative >= 0) {
          if (c == commutative || c == commutative + 1) {
            int other = c + (c == commutative ? 1 : -1);
            s->operands_match[other][i] =
                static_cast<char>(operands_match_p(recog_operand[other], recog_operand[i]));
          }
          if (i == commutative || i == commutative + 1) {
            int other = i + (i == commutative ? 1 : -1);
            s->operands_match[c][other] =
                static_cast<char>(operands_match_p(recog_operand[c], recog_operand[other]));
          }
        }
      }
    }
  }

  // An operand that a set of the pattern stores into is written even when
  // its constraint lacks "=": reloading it as an input only would lose the
  // value the insn computes.
  rtx body = s->body;
  if (s->insn_code_number >= 0)
    for (int i = 0; i < noperands; i++) {
      if (s->modified[i] != access_read)
        continue;
      // Locations are compared, not contents: an input that holds the same register as the
      // destination remains a read.
      if (s->body_code == SET && recog_operand_loc[i] == &set_dest(body))
        s->modified[i] = access_write;
      else if (s->body_code == PARALLEL)
        for (int k = 0; k < xveclen(body, 0); k++) {
          rtx elt = xvecexp(body, 0, k);
          if (elt->code == SET && recog_operand_loc[i] == &set_dest(elt))
            s->modified[i] = access_write;
        }
    }
}

// Gives operand i its reload types, reloads the addresses inside it and
// puts register equivalents in its place.
void prepare_operand(insn_reloads &rl, insn_reload_state *s, rtx set, int i) {
  int ind_levels = s->ind_levels;
  rtx_code code = recog_operand[i]->code;
  s->address_reloaded[i] = 0;
  s->operand_type[i] = s->modified[i] == access_read    ? RELOAD_FOR_INPUT
                       : s->modified[i] == access_write ? RELOAD_FOR_OUTPUT
                                                        : RELOAD_OTHER;
  // The reloads of an operand's address get a type of their own, since the address must be ready
  // before the operand is loaded or stored.
  s->address_type[i] = s->modified[i] == access_read    ? RELOAD_FOR_INPUT_ADDRESS
                       : s->modified[i] == access_write ? RELOAD_FOR_OUTPUT_ADDRESS
                                                        : RELOAD_OTHER;
  bool is_set_dest = set && &set_dest(set) == recog_operand_loc[i];
  // An operand with an empty constraint accepts anything, so its address and equivalents are left
  // alone; its class entries below are still filled.
  if (*s->constraints[i] == 0) {
  } else if (s->constraints[i][0] == 'p') {
    // The operand is itself an address, not a memory reference. There is no MEM to copy and no
    // access mode to check, hence null and VOIDmode.
    rl.find_reloads_address(VOIDmode, nullptr, recog_operand[i], recog_operand_loc[i], i,
                            s->operand_type[i], ind_levels);
    recog_operand[i] = *recog_operand_loc[i];
  } else if (code == MEM) {
    if (rl.find_reloads_address(recog_operand[i]->mode, recog_operand_loc[i],
                                mem_address(recog_operand[i]), &mem_address(recog_operand[i]), i,
                                s->address_type[i], ind_levels))
      s->address_reloaded[i] = 1;
    // The MEM may have been copied during the address reload, so the operand is read again from
    // its place in the insn.
    recog_operand[i] = *recog_operand_loc[i];
  } else if (code == SUBREG) {
    recog_operand[i] = *recog_operand_loc[i] =
        rl.find_reloads_toplev(recog_operand[i], i, s->address_type[i], ind_levels, is_set_dest);
  } else if (code == PLUS) {
    recog_operand[i] = *recog_operand_loc[i] =
        rl.find_reloads_toplev(recog_operand[i], i, s->address_type[i], ind_levels, 0);
  } else if (code == REG) {
    rtx reg = recog_operand[i];
    int regno = reg_number(reg);
    // The constant goes into recog_operand but not yet into the insn; install_goal writes it there
    // from substed_operand once an alternative is chosen.
    if (equiv_constant(regno) && !is_set_dest)
      recog_operand[i] = equiv_constant(regno);
    if (equiv_address(regno)) {
      rtx address = eliminated_equiv_address(regno, rl.cannot_omit_stores);
      // The insn stores into the memory slot from now on and no longer names the pseudo register,
      // so a CLOBBER after it keeps the register's change on record.
      if (s->modified[i] != access_read) {
        rtx clobber = emit_insn_after(gen_rtx(CLOBBER, VOIDmode, reg), s->insn);
        put_mode(clobber, DImode);
      }
      rtx mem = gen_rtx(MEM, reg->mode, address);
      set_mem_readonly(mem, reg_unchanging(regno_reg_rtx[regno]));
      *recog_operand_loc[i] = recog_operand[i] = mem;
      rl.find_reloads_address(mem->mode, recog_operand_loc[i], mem_address(mem), &mem_address(mem),
                              i, s->address_type[i], ind_levels);
      recog_operand[i] = *recog_operand_loc[i];
    }
  }
  s->substed_operand[i] = recog_operand[i];
  if (pseudo_reg_p(recog_operand[i])) {
    s->preferred_class[i] = reg_preferred_class(reg_number(recog_operand[i]));
    s->pref_or_nothing[i] = reg_alternate_class(reg_number(recog_operand[i])) == NO_REGS;
  } else {
    s->preferred_class[i] = NO_REGS;
    s->pref_or_nothing[i] = 0;
  }
}

// Prepares every operand; the two sides of a single move share one
// preferred class.
void prepare_operands(insn_reloads &rl, insn_reload_state *s) {
  rtx set = single_set(s->insn);
  for (int i = 0; i < s->noperands; i++)
    prepare_operand(rl, s, set, i);
  if (set && s->noperands >= 2 && recog_operand[0] == set_dest(set) &&
      recog_operand[1] == set_src(set)) {
    // Source and destination are steered to a class that suits both, which avoids loading one side
    // into a class the other has to be copied out of.
    s->preferred_class[0] = s->preferred_class[1] =
        static_cast<reg_class>(reg_class_subunion[s->preferred_class[0]][s->preferred_class[1]]);
    s->pref_or_nothing[0] |= s->pref_or_nothing[1];
    s->pref_or_nothing[1] |= s->pref_or_nothing[0];
  }
}

// Strips the subregs around the operand, summing their word numbers, and
// marks it to be reloaded whole when the inner rtx cannot be used in place.
void strip_operand_subregs(const insn_reload_state *s, int i, operand_fit *f) {
  // Nested SUBREGs add up their word numbers, and force_reload stays set once any layer sets it.
  while (f->operand->code == SUBREG) {
    f->offset += subreg_word(f->operand);
    f->operand = subreg_reg(f->operand);
    rtx operand = f->operand;
    int offset = f->offset;
    machine_mode om = s->operand_mode[i];
    // The value inside cannot be used in place if it is a constant or a sum, if it is memory or a
    // pseudo register under 8 bytes and narrower than the operand (a 4-byte MEM read as 8 bytes),
    // or if it is memory with big-endian bytes. A hard register fails if its words do not map one
    // to one onto registers, or if the word picks a register that does not exist or cannot hold
    // the mode.
    if (constant_p(operand) || operand->code == PLUS ||
        ((operand->code == MEM || pseudo_reg_p(operand)) && get_mode_size(operand->mode) < 8 &&
         get_mode_size(operand->mode) < get_mode_size(om)) ||
        (operand->code == MEM && bytes_big_endian()) ||
        (operand->code == REG && reg_number(operand) < first_pseudo_register &&
         ((get_mode_size(om) <= units_per_word() &&
           get_mode_size(operand->mode) > units_per_word() &&
           get_mode_size(operand->mode) / units_per_word() !=
               hard_reg_count_for_mode(reg_number(operand), operand->mode)) ||
          reg_number(operand) + offset >= hard_register_count ||
          !target_hard_regno_mode_ok[om][reg_number(operand) + offset])))
      f->force_reload = 1;
  }
}

// A digit letter: operand i must be the same place as the earlier operand m.
void fit_matching_operand(insn_reloads &rl, insn_reload_state *s, alternative_price *a, int i,
                          int m, operand_fit *f) {
  int commutative = s->commutative;
  s->this_alternative_matches[i] = m;
  int mc = m, mi = i;
  // While the pair is swapped, operand numbers are mapped back to the order the table was filled
  // in. With the pair 1 and 2, i = 1 gives mi = 2 * 1 + 1 - 1 = 2. If m and i are the pair itself,
  // no mapping is made.
  if (s->swapped && (m != commutative || i != commutative + 1)) {
    if (m == commutative || m == commutative + 1)
      mc = 2 * commutative + 1 - m;
    if (i == commutative || i == commutative + 1)
      mi = 2 * commutative + 1 - i;
  }
  if (s->operands_match[mc][mi]) {
    // The two are already the same place, so operand i fares as operand m did. This reads the
    // result for m, so m must have been fitted earlier in this alternative.
    f->win = s->this_alternative_win[m];
  } else {
    // The two differ, so m has to be reloaded too even if it fitted alone. It is counted as a
    // loser unless it was one already.
    if (s->this_alternative_win[m])
      a->losers++;
    s->this_alternative_win[m] = 0;
    if (s->this_alternative[m] == NO_REGS)
      a->bad = 1;
    // If one register can serve both operands, one of the two losers is taken off again.
    if (rl.find_dummy_reload(recog_operand[i], recog_operand[m], recog_operand_loc[i],
                             recog_operand_loc[m], s->operand_mode[i], s->operand_mode[m],
                             static_cast<reg_class>(s->this_alternative[m]), -1))
      a->losers--;
  }
  // Operand i can be reloaded through m's register. That fails if an earlier operand is tied to
  // the same m, because one register cannot receive two different values.
  f->badop = 0;
  s->this_alternative[i] = s->this_alternative[m];
  if (!f->win || f->force_reload)
    for (int j = 0; j < i; j++)
      if (s->this_alternative_matches[j] == s->this_alternative_matches[i])
        f->badop = 1;
}

// Reads operand i's letters up to the next "," and notes whether the
// operand fits them as it is and which register class it would need.
void apply_constraint_letters(insn_reloads &rl, insn_reload_state *s, alternative_price *a, int i,
                              operand_fit *f) {
  int ind_levels = s->ind_levels;
  rtx operand = f->operand;
  const char *p = f->p;
  int c = 0;
  // The loop consumes the comma, so the cursor ends at the start of the next alternative, or at
  // the end of the string.
  while (*p && (c = *p++) != ',') {
    switch (c) {
    case '=':
    case '+':
    case '*':
      break;
    case '%':
      if (i != s->noperands - 1)
        s->commutative = i;
      break;
    case '?':
      // Adds as much as one losing operand costs.
      a->reject += 3;
      break;
    case '!':
      // At 3 per losing operand, 300 outweighs 99 of them, so this alternative is used when
      // nothing ordinary fits.
      a->reject = 300;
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
      if (m >= s->noperands)
        break;
      fit_matching_operand(rl, s, a, i, m, f);
      break;
    }
    case 'p':
      // prepare_operand has already made the address valid or pushed the reloads for it, so 'p' is
      // satisfied without a look at the operand.
      s->this_alternative[i] = GR_REGS;
      f->win = 1;
      break;
    case 'm':
      if (f->force_reload)
        break;
      // An unallocated pseudo register fits because it will live in memory. A constant does not
      // fit yet but can be moved there, so it is a loser that can be repaired.
      if (operand->code == MEM || unallocated_pseudo_p(operand))
        f->win = 1;
      if (constant_p(operand))
        f->badop = 0;
      f->constmemok = 1;
      break;
    case '<':
      // A reloaded address is a plain register by the time the insn runs and no longer has the
      // side effect this letter asks for.
      if (operand->code == MEM && !s->address_reloaded[i] &&
          (mem_address(operand)->code == PRE_DEC || mem_address(operand)->code == POST_DEC))
        f->win = 1;
      break;
    case '>':
      if (operand->code == MEM && !s->address_reloaded[i] &&
          (mem_address(operand)->code == PRE_INC || mem_address(operand)->code == POST_INC))
        f->win = 1;
      break;
    case 'V':
      if (f->force_reload)
        break;
      // Accepts memory that cannot take an offset. A bare register address is excluded if it will
      // be reloaded, because the reload register can take one.
      if (operand->code == MEM &&
          !(ind_levels ? offsettable_memref_p(operand) : offsettable_nonstrict_memref_p(operand)) &&
          !(mem_address(operand)->code == REG &&
            (ind_levels == 0 || equiv_address(reg_number(mem_address(operand))))))
        f->win = 1;
      break;
    case 'o':
      if (f->force_reload)
        break;
      // Memory fits if its address takes an offset now or will do so once it has been reloaded,
      // which covers autoincrement addresses that were reloaded and bare registers about to be. An
      // unallocated pseudo register is judged by the memory it stands for.
      if ((operand->code == MEM && (ind_levels ? offsettable_memref_p(operand)
                                               : offsettable_nonstrict_memref_p(operand))) ||
          (operand->code == MEM && s->address_reloaded[i] && autoinc_p(mem_address(operand))) ||
          (operand->code == MEM && mem_address(operand)->code == REG &&
           (ind_levels == 0 || equiv_address(reg_number(mem_address(operand))))) ||
          (unallocated_pseudo_p(operand) &&
           ((equiv_mem(reg_number(operand)) &&
             offsettable_memref_p(equiv_mem(reg_number(operand)))) ||
            equiv_address(reg_number(operand)))))
        f->win = 1;
      if (constant_p(operand) || operand->code == MEM)
        f->badop = 0;
      f->constmemok = 1;
      f->offmemok = 1;
      break;
    case '&':
      f->earlyclobber = 1;
      a->this_earlyclobber = 1;
      break;
    case 'E':
    case 'F':
      if (operand->code == CONST_DOUBLE)
        f->win = 1;
      break;
    case 's':
      // An integer known by value is refused here; other constants go on to the test for 'i'.
      if (integer_constant_operand_p(operand))
        break;
      [[fallthrough]];
    case 'i':
      if (constant_p(operand) && pic_legitimate_p(operand))
        f->win = 1;
      break;
    case 'n':
      if (integer_constant_operand_p(operand))
        f->win = 1;
      break;
    case 'X':
      f->win = 1;
      break;
    case 'g':
      // Settles the memory and constant part of 'g'. A REG with a hard register is left to the
      // register test that follows, because it has to be in the right class.
      if (!f->force_reload && operand->code != PLUS && operand->code != SCRATCH &&
          (!constant_p(operand) || pic_legitimate_p(operand)) &&
          (operand->code != REG || unallocated_pseudo_p(operand)))
        f->win = 1;
      [[fallthrough]];
    case 'r':
      // The class grows with each register letter of the alternative, so a reload may use any
      // class the letters allow together.
      s->this_alternative[i] = reg_class_subunion[s->this_alternative[i]][GR_REGS];
      goto reg;
    default:
      if (target_operand_letter_p(c)) {
        if (target_constraint_letter_ok_p(operand, c, letter_strictness::strict, f->offset,
                                          operand->mode))
          f->win = 1;
        break;
      }
      s->this_alternative[i] =
          reg_class_subunion[s->this_alternative[i]][reg_class_for_constraint_letter(c)];
    reg:
      // A BLKmode value does not fit in registers, so winreg stays clear and the letter offers no
      // way to reload it.
      if (operand->mode == BLKmode)
        break;
      f->winreg = 1;
      // The register is tested with the summed SUBREG words and the outer mode, that is, as the
      // insn uses it.
      if (operand->code == REG &&
          reg_fits_class_p(operand, static_cast<reg_class>(s->this_alternative[i]), f->offset,
                           recog_operand[i]->mode))
        f->win = 1;
      break;
    }
  }
  f->p = p;
}

// Counts what operand i costs the alternative when it does not fit as it
// is, and steers its class towards the operand's preferred class.
void price_operand(insn_reload_state *s, alternative_price *a, int i, operand_fit *f) {
  rtx operand = f->operand;
  if (f->winreg && s->this_alternative[i] != NO_REGS)
    f->badop = 0;
  s->this_alternative_earlyclobber[i] = f->earlyclobber;
  if (f->win && !f->force_reload) {
    s->this_alternative_win[i] = 1;
  } else {
    int const_to_mem = 0;
    s->this_alternative_offmemok[i] = f->offmemok;
    a->losers++;
    if (f->badop)
      a->bad = 1;
    if (operand->code == REG && s->this_alternative[i] == NO_REGS &&
        s->this_alternative_matches[i] < 0)
      a->bad = 1;
    // A jump or call has no room for a store after it, so an output that loses rules the
    // alternative out, unless its value is unused and needs no store.
    if (operand->code != SCRATCH && s->modified[i] != access_read && s->no_output_reloads &&
        !find_reg_note(s->insn, REG_UNUSED, operand))
      a->bad = 1;
    // With no register class available, the constant goes to the constant pool;
    // force_constants_to_memory applies the same test to the chosen alternative.
    if (constant_p(operand) && operand->code != HIGH && s->this_alternative[i] == NO_REGS &&
        s->operand_mode[i] != VOIDmode)
      const_to_mem = 1;
    // One extra point for reloading something other than a pseudo register breaks ties in favour
    // of alternatives that reload pseudo registers. Constants bound for an allowed memory operand
    // do not pay it.
    if (!pseudo_reg_p(operand) && operand->code != SCRATCH && !(const_to_mem && f->constmemok))
      a->reject++;
  }

  if (!f->win && s->this_alternative[i] != NO_REGS &&
      get_mode_size(s->operand_mode[i]) <= units_per_word() &&
      reg_class_size[s->preferred_class[i]] > 1) {
    // A class that contains the preferred one is narrowed to it. A class that neither contains it
    // nor lies within it costs 1 point, or 2 if the register has no alternate class.
    if (!reg_class_subset_p(s->this_alternative[i], s->preferred_class[i])) {
      if (reg_class_subset_p(s->preferred_class[i], s->this_alternative[i]))
        s->this_alternative[i] = s->preferred_class[i];
      else
        a->reject += 1 + s->pref_or_nothing[i];
    }
  }
}

// Lays operand i against the current alternative of its constraint.
void fit_operand(insn_reloads &rl, insn_reload_state *s, alternative_price *a, int i) {
  operand_fit f{};
  f.p = s->constraints[i];
  f.win = 0;
  f.badop = 1;
  f.operand = recog_operand[i];
  strip_operand_subregs(s, i, &f);

  s->this_alternative[i] = NO_REGS;
  s->this_alternative_win[i] = 0;
  s->this_alternative_offmemok[i] = 0;
  s->this_alternative_earlyclobber[i] = 0;
  s->this_alternative_matches[i] = -1;

  // An empty alternative accepts the operand as it is.
  if (*f.p == 0 || *f.p == ',') {
    f.win = 1;
    f.badop = 0;
  }
  apply_constraint_letters(rl, s, a, i, &f);
  // The cursor now stands at the next alternative, so alternatives have to be tried in order, with
  // each operand fitted once in each.
  s->constraints[i] = f.p;
  price_operand(s, a, i, &f);
}

// An early-clobbered output that wins must not share a place with another
// operand it would disturb; when it does, one of the two loses.
void check_earlyclobbers(insn_reloads &rl, insn_reload_state *s, alternative_price *a) {
  rtx insn = s->insn;
  int noperands = s->noperands;
  for (int i = 0; i < noperands; i++) {
    // An output that already loses gets a register of its own from its reload, so only outputs
    // that stay in place are tested.
    if (!s->this_alternative_earlyclobber[i] || !s->this_alternative_win[i])
      continue;
    decomposition early_data = decompose(recog_operand[i]);
    if (s->modified[i] == access_read) {
      if (rl.this_insn_is_asm)
        warning_for_asm(insn, "`&' constraint used with input operand");
      else
        internal_error("check_earlyclobbers: unhandled case");
      continue;
    }
    if (s->this_alternative[i] == NO_REGS) {
      s->this_alternative_earlyclobber[i] = 0;
      if (rl.this_insn_is_asm)
        error_for_asm(insn, "`&' constraint used with no register class");
      else
        internal_error("check_earlyclobbers: unhandled case");
    }
    int j;
    // The operands at risk are those that are read, and all memory operands, since even an output
    // needs its address registers. An operand tied to i by a digit and equal to it is meant to
    // share the place and is passed over.
    for (j = 0; j < noperands; j++)
      if ((recog_operand[j]->code == MEM || s->modified[j] != access_write) && j != i &&
          *s->constraints1[j] != 0 &&
          !(s->this_alternative_matches[j] == i &&
            rtx_equal_p(recog_operand[i], recog_operand[j])) &&
          !immune_p(recog_operand[j], recog_operand[i], early_data, &rl)) {
        // If the class has a single register, reloading the output would bring back the same
        // register, so the input is moved away and the search continues. Otherwise the output is
        // reloaded, which settles all remaining conflicts at once.
        if (reg_class_size[s->this_alternative[i]] == 1 &&
            (recog_operand[j]->code == REG || recog_operand[j]->code == SUBREG)) {
          a->losers++;
          s->this_alternative_win[j] = 0;
        } else {
          break;
        }
      }
    if (j != noperands) {
      a->losers++;
      s->this_alternative_win[i] = 0;
      // Operands tied to i relied on its place, so they lose along with it and are counted as
      // well.
      for (j = 0; j < noperands; j++)
        if (s->this_alternative_matches[j] == i && s->this_alternative_win[j]) {
          s->this_alternative_win[j] = 0;
          a->losers++;
        }
    }
  }
}

// An alternative without losers is taken at once, every operand winning.
void take_winning_alternative(insn_reload_state *s, const alternative_price *a, int alt) {
  int commutative = s->commutative;
  // The operands go back to their original order even if the winner was found with the pair
  // swapped; install_goal swaps them again when goal_alternative_swapped is set.
  if (commutative >= 0) {
    recog_operand[commutative] = s->substed_operand[commutative];
    recog_operand[commutative + 1] = s->substed_operand[commutative + 1];
  }
  for (int i = 0; i < s->noperands; i++) {
    s->goal_alternative_win[i] = 1;
    s->goal_alternative[i] = s->this_alternative[i];
    s->goal_alternative_offmemok[i] = s->this_alternative_offmemok[i];
    s->goal_alternative_matches[i] = s->this_alternative_matches[i];
    s->goal_alternative_earlyclobber[i] = s->this_alternative_earlyclobber[i];
  }
  s->goal_alternative_number = alt;
  s->goal_alternative_swapped = s->swapped;
  s->goal_earlyclobber = a->this_earlyclobber;
  s->found_winner = true;
}

// A usable alternative strictly cheaper than the best so far becomes the
// goal; ties keep the earlier one.
void keep_if_cheapest(insn_reload_state *s, const alternative_price *a, int alt) {
  // With no other penalty, two losers and one '?' give 2 * 3 + 3 = 9, the same as three losers;
  // the earlier of the two is kept.
  int price = a->losers * 3 + a->reject;
  if (!a->bad && s->best > price) {
    for (int i = 0; i < s->noperands; i++) {
      s->goal_alternative[i] = s->this_alternative[i];
      s->goal_alternative_win[i] = s->this_alternative_win[i];
      s->goal_alternative_offmemok[i] = s->this_alternative_offmemok[i];
      s->goal_alternative_matches[i] = s->this_alternative_matches[i];
      s->goal_alternative_earlyclobber[i] = s->this_alternative_earlyclobber[i];
    }
    s->goal_alternative_swapped = s->swapped;
    s->best = price;
    s->goal_alternative_number = alt;
    s->goal_earlyclobber = a->this_earlyclobber;
  }
}

// Prices every alternative in turn, with the commutative pair as it now is.
void try_alternatives(insn_reloads &rl, insn_reload_state *s) {
  // The best price carries over from the first pass to the swapped one, so the swapped order must
  // be strictly cheaper to replace it.
  for (int alt = 0; alt < s->n_alternatives && !s->found_winner; alt++) {
    alternative_price a{0, 0, 0, 0};
    for (int i = 0; i < s->noperands; i++)
      fit_operand(rl, s, &a, i);
    check_earlyclobbers(rl, s, &a);
    if (a.losers == 0) {
      take_winning_alternative(s, &a, alt);
      break;
    }
    keep_if_cheapest(s, &a, alt);
  }
}

// Tries the alternatives, and once more with the commutative pair swapped
// when none of them fits outright; the pair is put back afterwards.
void choose_alternative(insn_reloads &rl, insn_reload_state *s) {
  for (;;) {
    try_alternatives(rl, s);
    int commutative = s->commutative;
    if (s->found_winner || commutative < 0)
      break;
    // swapped becomes 1 after the first pass and 0 after the second, so the loop runs at most
    // twice.
    s->swapped = !s->swapped;
    if (s->swapped) {
      recog_operand[commutative] = s->substed_operand[commutative + 1];
      recog_operand[commutative + 1] = s->substed_operand[commutative];
      std::swap(s->preferred_class[commutative], s->preferred_class[commutative + 1]);
      std::swap(s->pref_or_nothing[commutative], s->pref_or_nothing[commutative + 1]);
      // The first pass left the cursors at the ends of the strings, so they are set back to the
      // start.
      std::memcpy(s->constraints, s->constraints1,
                  sizeof(const char *) * static_cast<size_t>(s->noperands));
      continue;
    }
    recog_operand[commutative] = s->substed_operand[commutative];
    recog_operand[commutative + 1] = s->substed_operand[commutative + 1];
    break;
  }
}

// Inverts the goal's match list, swaps the commutative pair back into the
// order the goal was found in, writes the operands back into the insn and
// gives early-clobbered operands their reload type.
void install_goal(insn_reloads &rl, insn_reload_state *s) {
  int noperands = s->noperands;
  int commutative = s->commutative;
  for (int i = 0; i < noperands; i++)
    s->goal_alternative_matched[i] = -1;
  // An operand that already fits its partner needs no shared reload, so only losing operands are
  // entered.
  for (int i = 0; i < noperands; i++)
    if (!s->goal_alternative_win[i] && s->goal_alternative_matches[i] >= 0)
      s->goal_alternative_matched[s->goal_alternative_matches[i]] = i;

  if (s->goal_alternative_swapped) {
    std::swap(s->substed_operand[commutative], s->substed_operand[commutative + 1]);
    std::swap(recog_operand[commutative], recog_operand[commutative + 1]);
    // Address reloads were pushed before the swap and carry the old operand numbers, so those of
    // the pair are exchanged.
    for (int i = 0; i < rl.n_reloads; i++) {
      if (rl.reload_opnum[i] == commutative)
        rl.reload_opnum[i] = commutative + 1;
      else if (rl.reload_opnum[i] == commutative + 1)
        rl.reload_opnum[i] = commutative;
    }
  }

  for (int i = 0; i < noperands; i++) {
    *recog_operand_loc[i] = s->substed_operand[i];
    s->operand_reloadnum[i] = -1;
    // An early-clobbered operand overlaps the time when inputs are still being read, so its reload
    // must hold for the whole insn: RELOAD_FOR_INSN if the result is unused, RELOAD_OTHER if it is
    // stored afterwards.
    if (s->goal_alternative_earlyclobber[i])
      s->operand_type[i] =
          find_reg_note(s->insn, REG_UNUSED, recog_operand[i]) ? RELOAD_FOR_INSN : RELOAD_OTHER;
  }
}

// Constants that no register class of the goal takes go to memory.
void force_constants_to_memory(insn_reloads &rl, insn_reload_state *s) {
  for (int i = 0; i < s->noperands; i++)
    if (!s->goal_alternative_win[i] && constant_p(recog_operand[i]) &&
        recog_operand[i]->code != HIGH && s->goal_alternative[i] == NO_REGS &&
        s->operand_mode[i] != VOIDmode) {
      *recog_operand_loc[i] = recog_operand[i] =
          rl.find_reloads_toplev(force_const_mem(s->operand_mode[i], recog_operand[i]), i,
                                 s->address_type[i], s->ind_levels, 0);
      // If the alternative takes memory, the pool reference is final. If not, the operand remains
      // a loser and is dealt with by the reload pushes.
      if (alternative_allows_memconst(s->constraints1[i], s->goal_alternative_number))
        s->goal_alternative_win[i] = 1;
    }
}

// An asm has no entry in the insn tables, so the strict low-part flag is 0 for it.
int operand_strict_low(const insn_reload_state *s, int i) {
  return s->insn_code_number < 0 ? 0 : insn_operand_strict_low[s->insn_code_number][i];
}

// The reload of an operand that does not fit the goal. False when an asm
// had to be given up.
bool push_losing_operand_reload(insn_reloads &rl, insn_reload_state *s, int i) {
  const operand_access *modified = s->modified;
  int m = s->goal_alternative_matched[i];
  // The operand stays in memory and just its address is loaded into a general register, which
  // makes it offsettable.
  if (m == -1 && s->goal_alternative_offmemok[i] && recog_operand[i]->code == MEM) {
    rtx addr = mem_address(recog_operand[i]);
    s->operand_reloadnum[i] =
        rl.push_reload(addr, nullptr, &mem_address(recog_operand[i]), nullptr, GR_REGS, addr->mode,
                       VOIDmode, 0, 0, i, RELOAD_FOR_INPUT);
    rl.reload_inc[s->operand_reloadnum[i]] = get_mode_size(recog_operand[i]->mode);
    // The new address reload runs before the insn, even for an output. Reloads that feed the old
    // address must come no later, so they change from output-address to input-address type.
    if (modified[i] == access_write)
      for (int j = 0; j < rl.n_reloads; j++)
        if (rl.reload_opnum[j] == i && rl.reload_when_needed[j] == RELOAD_FOR_OUTPUT_ADDRESS)
          rl.reload_when_needed[j] = RELOAD_FOR_INPUT_ADDRESS;
  } else if (m == -1) {
    // The access decides which halves of the reload exist: a read has just an input, a write just
    // an output, and an operand that is both gets the two in one reload.
    bool in = modified[i] != access_write, out = modified[i] != access_read;
    s->operand_reloadnum[i] = rl.push_reload(
        in ? recog_operand[i] : nullptr, out ? recog_operand[i] : nullptr,
        in ? recog_operand_loc[i] : nullptr, out ? recog_operand_loc[i] : nullptr,
        static_cast<reg_class>(s->goal_alternative[i]), in ? s->operand_mode[i] : VOIDmode,
        out ? s->operand_mode[i] : VOIDmode, operand_strict_low(s, i), 0, i, s->operand_type[i]);
  } else if (modified[i] == access_read && modified[m] == access_write) {
    // One reload loads input i before the insn and stores output m after it, so both use the same
    // register. output_reloadnum names the reload that does the store. The next branch is the same
    // with the roles exchanged.
    s->operand_reloadnum[i] =
        rl.push_reload(recog_operand[i], recog_operand[m], recog_operand_loc[i],
                       recog_operand_loc[m], static_cast<reg_class>(s->goal_alternative[i]),
                       s->operand_mode[i], s->operand_mode[m], 0, 0, i, RELOAD_OTHER);
    s->operand_reloadnum[m] = rl.output_reloadnum;
  } else if (modified[i] == access_write && modified[m] == access_read) {
    s->operand_reloadnum[m] =
        rl.push_reload(recog_operand[m], recog_operand[i], recog_operand_loc[m],
                       recog_operand_loc[i], static_cast<reg_class>(s->goal_alternative[i]),
                       s->operand_mode[m], s->operand_mode[i], 0, 0, i, RELOAD_OTHER);
    s->operand_reloadnum[i] = rl.output_reloadnum;
  } else if (s->insn_code_number >= 0) {
    // Two tied operands must be one read and one write. Another pairing in a recognised insn is an
    // internal error; in an asm it is the user's error and is reported.
    internal_error("push_losing_operand_reload: unexpected s->insn_code_number >= 0");
  } else {
    give_up_on_asm(rl, s->insn, "inconsistent operand constraints in an `asm'");
    return false;
  }
  return true;
}

// When optimising, a winning memory or pseudo operand that nothing matches
// gets an optional reload, in case a register turns out to hold it.
void push_optional_operand_reload(insn_reloads &rl, insn_reload_state *s, int i) {
  const operand_access *modified = s->modified;
  rtx operand = recog_operand[i];
  // SUBREGs are looked through for the test alone; the reload is pushed for the operand as
  // written.
  while (operand->code == SUBREG)
    operand = subreg_reg(operand);
  if ((operand->code == MEM || pseudo_reg_p(operand)) && s->goal_alternative[i] != NO_REGS &&
      (modified[i] == access_read || (modified[i] == access_read_write && !s->no_output_reloads))) {
    bool in = modified[i] != access_write, out = modified[i] != access_read;
    s->operand_reloadnum[i] = rl.push_reload(
        in ? recog_operand[i] : nullptr, out ? recog_operand[i] : nullptr,
        in ? recog_operand_loc[i] : nullptr, out ? recog_operand_loc[i] : nullptr,
        static_cast<reg_class>(s->goal_alternative[i]), in ? s->operand_mode[i] : VOIDmode,
        out ? s->operand_mode[i] : VOIDmode, operand_strict_low(s, i), 1, i, s->operand_type[i]);
  }
}

// The same for an input that matches an earlier winning output: one
// optional reload serves both.
void push_optional_matching_reload(insn_reloads &rl, insn_reload_state *s, int i) {
  int c = s->goal_alternative_matches[i];
  rtx operand = recog_operand[i];
  while (operand->code == SUBREG)
    operand = subreg_reg(operand);
  if ((operand->code == MEM || pseudo_reg_p(operand)) && s->goal_alternative[c] != NO_REGS)
    s->operand_reloadnum[i] = s->operand_reloadnum[c] =
        rl.push_reload(recog_operand[c], recog_operand[i], recog_operand_loc[c],
                       recog_operand_loc[i], static_cast<reg_class>(s->goal_alternative[c]),
                       s->operand_mode[c], s->operand_mode[i], 0, 1, c, RELOAD_OTHER);
}

// Records the reloads the goal needs, operand by operand. False when an asm
// had to be given up.
bool push_operand_reloads(insn_reloads &rl, insn_reload_state *s) {
  const operand_access *modified = s->modified;
  for (int i = 0; i < s->noperands; i++) {
    int m = s->goal_alternative_matched[i];
    if (!s->goal_alternative_win[i]) {
      // The reload for this operand is pushed when the loop reaches the operand it must match, so
      // a second one here would duplicate it.
      if (s->goal_alternative_matches[i] >= 0)
        continue;
      if (!push_losing_operand_reload(rl, s, i))
        return false;
    } else if (m < 0 && s->goal_alternative_matches[i] < 0 && optimize) {
      push_optional_operand_reload(rl, s, i);
    } else if (s->goal_alternative_matches[i] >= 0 &&
               s->goal_alternative_win[s->goal_alternative_matches[i]] &&
               modified[i] == access_read &&
               modified[s->goal_alternative_matches[i]] == access_write && !s->no_output_reloads &&
               optimize) {
      push_optional_matching_reload(rl, s, i);
    }
  }
  return true;
}

// Duplicated operand places take their operand's value, and its reload.
void replace_duplicate_operands(insn_reloads &rl, const insn_reload_state *s) {
  int insn_code_number = s->insn_code_number;
  for (int i = insn_n_dups[insn_code_number] - 1; i >= 0; i--) {
    int opno = recog_dup_num[i];
    *recog_dup_loc[i] = *recog_operand_loc[opno];
    // The duplicate must receive the reload register as well, or the insn would name two different
    // places for one operand.
    if (s->operand_reloadnum[opno] >= 0)
      rl.push_replacement(recog_dup_loc[i], s->operand_reloadnum[opno],
                          insn_operand_mode[insn_code_number][opno]);
  }
}

bool operand_not_reloaded(insn_reloads &rl, const insn_reload_state *s, int opnum) {
  // An optional reload may be dropped, so an operand that has just that counts as used in place.
  return s->operand_reloadnum[opnum] < 0 || rl.reload_optional[s->operand_reloadnum[opnum]];
}

// Equal address reloads of two operands that match each other become one
// reload for the insn's operand addresses.
void merge_matching_address_reloads(insn_reloads &rl, const insn_reload_state *s) {
  for (int i = 0; i < rl.n_reloads; i++)
    for (int j = i + 1; j < rl.n_reloads; j++)
      if ((rl.reload_when_needed[i] == RELOAD_FOR_INPUT_ADDRESS ||
           rl.reload_when_needed[i] == RELOAD_FOR_OUTPUT_ADDRESS) &&
          (rl.reload_when_needed[j] == RELOAD_FOR_INPUT_ADDRESS ||
           rl.reload_when_needed[j] == RELOAD_FOR_OUTPUT_ADDRESS) &&
          rl.reload_in[i] && rl.reload_in[j] && rtx_equal_p(rl.reload_in[i], rl.reload_in[j]) &&
          operand_not_reloaded(rl, s, rl.reload_opnum[i]) &&
          operand_not_reloaded(rl, s, rl.reload_opnum[j]) &&
          (s->goal_alternative_matches[rl.reload_opnum[i]] == rl.reload_opnum[j] ||
           s->goal_alternative_matches[rl.reload_opnum[j]] == rl.reload_opnum[i])) {
        // Reload i takes over the replacements of reload j, and a null reload_in marks j as
        // dropped. The transfer comes first, so the places waiting for j are filled from i. Both
        // operands are used in place, so the shared address has to last until the insn itself
        // runs.
        rl.transfer_replacements(i, j);
        rl.reload_when_needed[i] = RELOAD_FOR_OPERAND_ADDRESS;
        rl.reload_in[j] = nullptr;
      }
}

// Settles when each reload is needed, now that the operands' own reloads
// are known.
void adjust_reload_types(insn_reloads &rl, const insn_reload_state *s) {
  for (int i = 0; i < rl.n_reloads; i++) {
    int opnum = rl.reload_opnum[i];
    // A secondary reload helps to load its operand and must be finished before the operand's own
    // reload, so it gets the earlier address type.
    if (rl.reload_secondary_p[i] && rl.reload_when_needed[i] == s->operand_type[opnum])
      rl.reload_when_needed[i] = s->address_type[opnum];
    if ((rl.reload_when_needed[i] == RELOAD_FOR_INPUT_ADDRESS ||
         rl.reload_when_needed[i] == RELOAD_FOR_OUTPUT_ADDRESS) &&
        operand_not_reloaded(rl, s, opnum)) {
      int sec = rl.reload_when_needed[i] == RELOAD_FOR_INPUT_ADDRESS
                    ? rl.reload_secondary_in_reload[i]
                    : rl.reload_secondary_out_reload[i];
      // Reloads that feed this address move one stage ahead of it. The choice between input and
      // output chains reads the type of reload i, so that type is changed after them.
      if (sec != -1) {
        rl.reload_when_needed[sec] = RELOAD_FOR_OPADDR_ADDR;
        int tert = rl.reload_when_needed[i] == RELOAD_FOR_INPUT_ADDRESS
                       ? rl.reload_secondary_in_reload[sec]
                       : rl.reload_secondary_out_reload[sec];
        if (sec > 0 && tert != -1)
          rl.reload_when_needed[tert] = RELOAD_FOR_OPADDR_ADDR;
      }
      rl.reload_when_needed[i] = RELOAD_FOR_OPERAND_ADDRESS;
    }
    // The operand's reload covers the whole insn, so its address must be ready before that whole
    // span, not merely before the input is loaded.
    if (rl.reload_when_needed[i] == RELOAD_FOR_INPUT_ADDRESS && s->operand_reloadnum[opnum] >= 0 &&
        rl.reload_when_needed[s->operand_reloadnum[opnum]] == RELOAD_OTHER)
      rl.reload_when_needed[i] = RELOAD_FOR_OTHER_ADDRESS;
    // From here on the reload counts under the operand that its own operand matches. opnum was
    // read at the top, so the tests above still used the old number.
    if (s->goal_alternative_matches[opnum] >= 0)
      rl.reload_opnum[i] = s->goal_alternative_matches[opnum];
  }
}

// Equal input reloads for operand addresses share one register.
void merge_operand_address_reloads(insn_reloads &rl) {
  for (int i = 0; i < rl.n_reloads; i++)
    if (rl.reload_in[i] && !rl.reload_out[i] &&
        (rl.reload_when_needed[i] == RELOAD_FOR_OPERAND_ADDRESS ||
         rl.reload_when_needed[i] == RELOAD_FOR_OTHER_ADDRESS))
      for (int j = 0; j < rl.n_reloads; j++)
        if (i != j && rl.reload_in[j] && !rl.reload_out[j] &&
            rl.reload_when_needed[j] == rl.reload_when_needed[i] &&
            (rl.reload_in[i] == rl.reload_in[j] ||
             (rl.reload_in[i]->code == REG
                  ? rl.reload_in[j]->code == REG &&
                        reg_number(rl.reload_in[i]) == reg_number(rl.reload_in[j])
                  : rtx_equal_p(rl.reload_in[i], rl.reload_in[j]) &&
                        !side_effects_p(rl.reload_in[i]))) &&
            rl.reload_reg_class[i] == rl.reload_reg_class[j] && !rl.reload_nocombine[i] &&
            !rl.reload_nocombine[j] && rl.reload_reg_rtx[i] == rl.reload_reg_rtx[j]) {
          // The merged reload keeps the lower operand number. Reload j then has a null reload_in,
          // so it is passed over for the rest of both loops.
          if (rl.reload_opnum[j] < rl.reload_opnum[i])
            rl.reload_opnum[i] = rl.reload_opnum[j];
          rl.transfer_replacements(i, j);
          rl.reload_in[j] = nullptr;
        }
}

} // namespace

// Finds the reloads of one insn and leaves them in this object. The order of the steps matters:
// addresses are reloaded and equivalents put in before pricing, so the alternatives see the
// operands as they will be; the goal is installed before reloads are pushed, because they refer to
// places in the insn; types are settled after that, since they depend on which operands got
// reloads. An early return leaves the remaining steps undone.
void insn_reloads::find_reloads(rtx insn, int replace, int ind_levels, int live_known,
                                short *reload_reg_p) {
  // The insn's state; a jump or call cannot take output reloads.
  start_reload_insn(insn, replace, live_known, reload_reg_p);
  insn_reload_state s{};
  s.insn = insn;
  s.replace = replace;
  s.ind_levels = ind_levels;
  s.no_output_reloads = insn->code == JUMP_INSN || insn->code == CALL_INSN;
  s.body = insn_pattern(insn);
  s.body_code = s.body->code;
  // Zero is a valid operand number, so the cleared state is not enough and -1 has to be set.
  s.commutative = -1;
  s.best = no_best_price;

  // Some patterns need no reloads at all.
  if (pattern_needs_no_reloads(s.body))
    return;
  // The operands of the asm or of the recognised pattern.
  if (!read_insn_operands(*this, &s))
    return;
  // Each operand's access ("=", "+"), the commutative pair and the
  // operands that already match the ones their digits name.
  scan_constraints(*this, &s);
  // Every operand prepared for pricing; the two sides of a single move share
  // one preferred class.
  prepare_operands(*this, &s);
  // Price the alternatives and keep the cheapest.
  choose_alternative(*this, &s);
  // No alternative fits: only an asm can be that wrong.
  if (!s.found_winner && s.best == no_best_price) {
    if (s.insn_code_number >= 0)
      internal_error("find_reloads: unexpected s.insn_code_number >= 0");
    give_up_on_asm(*this, insn, "inconsistent operand constraints in an `asm'");
    return;
  }
  // The chosen alternative's operands go into the insn.
  install_goal(*this, &s);
  // Constants the alternative cannot take in a register go to memory.
  force_constants_to_memory(*this, &s);
  // The earlyclobber operands of the chosen alternative.
  if (s.goal_earlyclobber)
    for (int i = 0; i < s.noperands; i++)
      if (s.goal_alternative_earlyclobber[i])
        reload_earlyclobbers[n_earlyclobbers++] = recog_operand[i];
  // The reloads of the operands.
  if (!push_operand_reloads(*this, &s))
    return;
  // An operand no register can take has been reported: the rest of the
  // compilation must not try to give it one.
  if (asm_operand_impossible) {
    give_up_on_asm(*this, insn, nullptr);
    return;
  }
  // Duplicated operands follow their originals.
  if (s.insn_code_number >= 0 && replace)
    replace_duplicate_operands(*this, &s);
  // Reloads that can share a register.
  if (!s.goal_earlyclobber)
    combine_reloads();
  // Address reloads of matching operands.
  merge_matching_address_reloads(*this, &s);
  // When each reload's register is needed (its type).
  adjust_reload_types(*this, &s);
  // Equal operand-address reloads become one.
  merge_operand_address_reloads(*this);
}
