// Constraint matching: the first alternative of an insn code's constraints
// that the operands in recog_operand satisfy, at one of three strictness
// levels, and the test of a hard register against a register class.

#include "rtl/rtl.h"
#include "target/insn-data.h"
#include "target/mips-options.h"
#include "target/mips-predicates.h"
#include "target/mips-regs.h"
#include "target/recog.h"
#include "expr/expr.h"
#include "regalloc/reload.h"

// Holds the number of the alternative being tried, and after a match the one that matched.
// constrain_operands walks the constraint strings of the operands side by side, one
// comma-separated alternative at a time, and stops at the first in which no operand loses. A
// strict value above 0 asks for final hard registers, 0 is looser, and below 0 most register
// checks are dropped. Register letters come down to reg_fits_class_p, directly for 'g' and through
// the target's letter test for others.
int which_alternative;

namespace {

enum direction { dir_input, dir_output, dir_inout };

bool pseudo_reg_p(rtx op) {
  return get_code(op) == REG && reg_number(op) >= hard_register_count;
}

// The class contents are a bit set of three 32-bit words: register 37 is bit 5 of word 1. Numbers
// outside 0 to 95 belong to no class.
bool in_class(int regno, reg_class cls) {
  return regno >= 0 && regno < 96 && ((reg_class_contents[cls][regno / 32] >> (regno % 32)) & 1);
}

bool mem_with_address_p(rtx op, rtx_code a, rtx_code b) {
  if (get_code(op) != MEM)
    return false;
  rtx_code c = get_code(mem_address(op));
  return c == a || c == b;
}

letter_strictness strictness_of(int strict) {
  if (strict < 0)
    return letter_strictness::unchecked;
  return strict == 0 ? letter_strictness::non_strict : letter_strictness::strict;
}

} // namespace

// Pseudo registers never fit. The whole value must lie in the class, not just its first register.
bool reg_fits_class_p(rtx operand, reg_class cls, int offset, machine_mode mode) {
  int r = reg_number(operand);
  if (r >= hard_register_count)
    return 0;
  r += offset;
  if (!in_class(r, cls))
    return 0;
  int unit;
  if (r >= 32 && r <= 63)
    unit = (target_flags & mask_fp64) ? 8 : 4;
  else
    unit = (target_flags & mask_64bit) ? 8 : 4;
  // k is the number of registers needed beyond the first, rounded up. An 8-byte mode in 4-byte
  // registers gives 2 - 1 = 1, so r + 1 is tested as well; k reaches 0 only if none of them falls
  // outside the class.
  int k = (mode_size[mode] + unit - 1) / unit - 1;
  while (k > 0 && in_class(r + k, cls))
    k--;
  return k == 0;
}

int constrain_operands(int insn_code, int strict) {
  int n = insn_n_operands[insn_code];
  int alternatives = insn_n_alternatives[insn_code];
  // With nothing to constrain, the insn matches and which_alternative keeps its old value.
  if (n == 0 || alternatives == 0)
    return 1;
  const char *position[recog_operand_limit];
  int matched[recog_operand_limit];
  direction dir[recog_operand_limit];
  bool earlyclobber[recog_operand_limit];
  struct adjustment {
    int this_op, other;
  } adjust[recog_operand_limit];
  for (int i = 0; i < n; i++) {
    position[i] = insn_operand_constraint[insn_code][i];
    matched[i] = -1;
    dir[i] = dir_input;
  }

  for (which_alternative = 0; which_alternative < alternatives; which_alternative++) {
    bool lose = false;
    int nadjust = 0;
    // The loop goes on after an operand has lost, because each position must move past its comma
    // to stay in step for the next alternative.
    for (int opno = 0; opno < n; opno++) {
      rtx op = recog_operand[opno];
      machine_mode mode = get_mode(op);
      int offset = 0;
      earlyclobber[opno] = false;
      if (get_code(op) == SUBREG) {
        // For word 1 of a value in hard register 4, offset is 1 and the class test starts at
        // register 5. The mode was read before the SUBREG is stripped, so it stays that of the
        // outer operand.
        if (get_code(subreg_reg(op)) == REG && reg_number(subreg_reg(op)) < hard_register_count)
          offset = subreg_word(op);
        op = subreg_reg(op);
      }
      const char *p = position[opno];
      // An empty alternative accepts anything.
      bool win = *p == 0 || *p == ',';
      char c;
      while (*p && (c = *p++) != ',') {
        switch (c) {
        case '!':
        case '%':
        case '*':
        case '?':
          break;
        case '#':
          // Skips the rest of this alternative but leaves the comma for the outer loop to consume.
          while (*p && *p != ',')
            p++;
          break;
        case '=':
          // Not reset between alternatives, so a direction given in the first one also holds for
          // the later ones.
          dir[opno] = dir_output;
          break;
        case '+':
          dir[opno] = dir_inout;
          break;
        case '&':
          earlyclobber[opno] = true;
          break;
        case '0':
        case '1':
        case '2':
        case '3':
        case '4': {
          int other = c - '0';
          int val = strict < 0 ? 1 : operands_match_p(recog_operand[other], recog_operand[opno]);
          matched[opno] = other;
          matched[other] = opno;
          if (val != 0)
            win = true;
          // A result of 2 is a match that needs the other operand replaced by this one. The pair
          // is only noted here, since this alternative may still fail.
          if (val == 2 && strict > 0)
            adjust[nadjust++] = {opno, other};
          break;
        }
        case 'p':
          // The mode comes from the insn's table, because an address does not carry the mode of
          // the memory it points to.
          if (strict <= 0 || strict_memory_address_p(insn_operand_mode[insn_code][opno], op))
            win = true;
          break;
        case 'g':
          if (strict < 0 || get_code(op) != REG || (reload_in_progress && pseudo_reg_p(op)) ||
              reg_fits_class_p(op, GR_REGS, offset, mode))
            win = true;
          break;
        case 'X':
          win = true;
          break;
        case 'm':
          if (get_code(op) == MEM || (strict < 0 && constant_p(op)) ||
              (reload_in_progress && pseudo_reg_p(op)))
            win = true;
          break;
        case '<':
          if (mem_with_address_p(op, PRE_DEC, POST_DEC))
            win = true;
          break;
        case '>':
          if (mem_with_address_p(op, PRE_INC, POST_INC))
            win = true;
          break;
        case 'E':
        case 'F':
          if (get_code(op) == CONST_DOUBLE)
            win = true;
          break;
        case 's':
          // Integer constants are refused first, as constant_p would accept them; this leaves
          // symbolic constants and the like.
          if (integer_constant_operand_p(op))
            break;
          if (constant_p(op))
            win = true;
          break;
        case 'i':
          if (constant_p(op))
            win = true;
          break;
        case 'n':
          if (integer_constant_operand_p(op))
            win = true;
          break;
        case 'V':
          if (get_code(op) == MEM && !offsettable_memref_p(op))
            win = true;
          break;
        case 'o':
          if ((strict > 0 && offsettable_memref_p(op)) ||
              (strict == 0 && offsettable_nonstrict_memref_p(op)) ||
              (strict < 0 && (constant_p(op) || get_code(op) == MEM)) ||
              (reload_in_progress && pseudo_reg_p(op)))
            win = true;
          break;
        default:
          // 'r' and the target's letters.
          if (target_constraint_letter_ok_p(op, c, strictness_of(strict), offset, mode))
            win = true;
          break;
        }
      }
      position[opno] = p;
      if (!win)
        lose = true;
    }

    // An early-clobbered register must not overlap an input (or a memory
    // operand) whose constraint text has not been used up.
    if (!lose && strict > 0) {
      for (int e = 0; e < n; e++) {
        // This runs after the operand loop because it needs the final dir and matched of the
        // operands. An input tied to the clobbered operand and equal to it is exempt, as the two
        // are meant to share a register.
        if (!earlyclobber[e] || get_code(recog_operand[e]) != REG)
          continue;
        for (int o = 0; o < n; o++)
          if ((get_code(recog_operand[o]) == MEM || dir[o] != dir_output) && o != e &&
              *position[o] != 0 &&
              !(matched[o] == e && rtx_equal_p(recog_operand[o], recog_operand[e])) &&
              !safe_from_earlyclobber(recog_operand[o], recog_operand[e]))
            lose = true;
      }
    }
    if (!lose) {
      for (int i = nadjust - 1; i >= 0; i--)
        recog_operand[adjust[i].other] = recog_operand[adjust[i].this_op];
      return 1;
    }
  }
  // The second try starts again from alternative 0 with the loosest checks. It cannot recurse
  // further, since strict is then -1.
  if (strict == 0)
    return constrain_operands(insn_code, -1);
  return 0;
}
