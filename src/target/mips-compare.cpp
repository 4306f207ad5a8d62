// Compares and conditional branches: integer comparisons computed with the
// fewest set-on-less-than steps, and the branch on the recorded compare.

#include "internal-error.h"
#include "target/mips-compare.h"

#include <cstdint>
#include <cstdlib>

#include "expr/expr.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"

rtx branch_cmp[2];
int32_t branch_type;

namespace {

constexpr int fp_status_regnum = 67;

// How an integer comparison is rewritten into xor, slt or sltu steps.
struct relational_info {
  rtx_code compare_code; // the first operation
  int32_t const_low;     // range of a constant second operand that
  int32_t const_high;    // stays an immediate
  int32_t const_add;     // added to such a constant
  int32_t reverse_regs;  // swap two register operands
  int32_t invert_const;  // result needs xor 1 (constant second operand)
  int32_t invert_reg;    // result needs xor 1 (register second operand)
  int32_t unsigned_compare;
};

// By internal test.
const relational_info info[internal_test_none] = {
    {XOR, 0, 65535, 0, 0, 0, 0, 0},      // eq
    {XOR, 0, 65535, 0, 0, 1, 1, 0},      // ne
    {LT, -32769, 32766, 1, 1, 1, 0, 0},  // gt
    {LT, -32768, 32767, 0, 0, 1, 1, 0},  // ge
    {LT, -32768, 32767, 0, 0, 0, 0, 0},  // lt
    {LT, -32769, 32766, 1, 1, 0, 1, 0},  // le
    {LTU, -32769, 32766, 1, 1, 1, 0, 1}, // gtu
    {LTU, -32768, 32767, 0, 0, 1, 1, 1}, // geu
    {LTU, -32768, 32767, 0, 0, 0, 0, 1}, // ltu
    {LTU, -32769, 32766, 1, 1, 0, 1, 1}, // leu
};

// The mode of the comparison in the branch, by branch_type and internal
// test; VOIDmode where the branch has no form.
const machine_mode mode_map[4][internal_test_none] = {
    {SImode, SImode, SImode, SImode, SImode, SImode, SImode, SImode, SImode, SImode},
    {DImode, DImode, DImode, DImode, DImode, DImode, DImode, DImode, DImode, DImode},
    {CC_FPmode, CC_REV_FPmode, CC_FPmode, CC_FPmode, CC_FPmode, CC_FPmode, VOIDmode, VOIDmode,
     VOIDmode, VOIDmode},
    {CC_FPmode, CC_REV_FPmode, CC_FPmode, CC_FPmode, CC_FPmode, CC_FPmode, VOIDmode, VOIDmode,
     VOIDmode, VOIDmode},
};

bool gp64() {
  return (target_flags & mask_64bit) != 0;
}

bool const_zero_p(rtx x) {
  return get_code(x) == CONST_INT && intval(x) == 0;
}

// v + add in target arithmetic, and whether the sum failed to move away
// from v in the direction of add.
host_wide_int add_wrapping(host_wide_int v, int32_t add, bool unsigned_compare, bool *wrapped) {
  host_wide_int sum =
      static_cast<host_wide_int>(static_cast<uint32_t>(v) + static_cast<uint32_t>(add));
  bool moved;
  if (unsigned_compare)
    moved = add > 0 ? static_cast<uint32_t>(sum) > static_cast<uint32_t>(v)
                    : static_cast<uint32_t>(sum) < static_cast<uint32_t>(v);
  else
    moved = add > 0 ? sum > v : sum < v;
  *wrapped = !moved;
  return sum;
}

} // namespace

internal_test map_test_to_internal_test(rtx_code code) {
  switch (code) {
  case EQ:
    return internal_test_eq;
  case NE:
    return internal_test_ne;
  case GT:
    return internal_test_gt;
  case GE:
    return internal_test_ge;
  case LT:
    return internal_test_lt;
  case LE:
    return internal_test_le;
  case GTU:
    return internal_test_gtu;
  case GEU:
    return internal_test_geu;
  case LTU:
    return internal_test_ltu;
  case LEU:
    return internal_test_leu;
  default:
    return internal_test_none;
  }
}

rtx gen_int_relational(rtx_code code, rtx result, rtx cmp0, rtx cmp1, int *invert_out) {
  internal_test test = map_test_to_internal_test(code);
  if (test == internal_test_none)
    internal_error("gen_int_relational: test is internal_test_none");
  const relational_info &row = info[test];
  bool eqne = row.compare_code == XOR;
  machine_mode mode = get_mode(cmp0);
  if (mode == VOIDmode)
    mode = get_mode(cmp1);

  if (!result) {
    if ((get_code(cmp0) == REG || get_code(cmp0) == SUBREG) && (const_zero_p(cmp1) || eqne))
      return nullptr;
    result = gen_reg_rtx(mode);
  }

  if (get_code(cmp0) == CONST_INT)
    cmp0 = force_reg(mode, cmp0);

  if (get_code(cmp1) == CONST_INT) {
    host_wide_int v = intval(cmp1);
    if (v < row.const_low || v > row.const_high) {
      cmp1 = force_reg(mode, cmp1);
    } else if (gp64() && row.const_add != 0) {
      bool wrapped;
      add_wrapping(v, row.const_add, row.unsigned_compare != 0, &wrapped);
      if (wrapped)
        cmp1 = force_reg(mode, cmp1);
    }
  }

  bool cmp1_const = get_code(cmp1) == CONST_INT;
  int invert = cmp1_const ? row.invert_const : row.invert_reg;
  if (invert_out) {
    *invert_out = invert;
    invert = 0;
  }

  if (cmp1_const) {
    if (row.const_add != 0) {
      bool wrapped;
      host_wide_int sum =
          add_wrapping(intval(cmp1), row.const_add, row.unsigned_compare != 0, &wrapped);
      if (wrapped) {
        // The comparison holds for every value (or for none).
        emit_move_insn(result, invert ? const0_rtx : const_true_rtx);
        return result;
      }
      cmp1 = gen_const_int(sum);
    }
  } else if (row.reverse_regs) {
    rtx t = cmp0;
    cmp0 = cmp1;
    cmp1 = t;
  }

  rtx reg;
  if (test == internal_test_ne && const_zero_p(cmp1)) {
    reg = cmp0;
  } else {
    reg = invert || eqne ? gen_reg_rtx(mode) : result;
    convert_move(reg, gen_rtx(row.compare_code, mode, cmp0, cmp1), 0);
  }

  if (test == internal_test_ne) {
    // (gtu reg 0) is already the value of the inequality: nothing is left
    // for the caller to invert either.
    convert_move(result, gen_rtx(GTU, mode, reg, const0_rtx), 0);
    invert = 0;
    if (invert_out)
      *invert_out = 0;
  } else if (test == internal_test_eq) {
    rtx reg2 = invert ? gen_reg_rtx(mode) : result;
    convert_move(reg2, gen_rtx(LTU, mode, reg, const1_rtx), 0);
    reg = reg2;
  }

  if (invert)
    convert_move(result, gen_rtx(XOR, mode, reg, const1_rtx), 0);
  return result;
}

void gen_conditional_branch(rtx *operands, rtx_code code) {
  int32_t kind = branch_type;
  rtx cmp0 = branch_cmp[0];
  rtx cmp1 = branch_cmp[1];
  rtx label1 = gen_rtx(LABEL_REF, VOIDmode, operands[0]);
  rtx label2 = pc_rtx;
  int invert = 0;

  internal_test test = map_test_to_internal_test(code);
  bool known_kind = kind >= cmp_si && kind <= cmp_df;
  machine_mode mode = word_mode;
  if (test != internal_test_none && known_kind)
    mode = mode_map[kind][test];
  if (test == internal_test_none || !known_kind || mode == VOIDmode)
    abort_with_insn(gen_rtx(code, VOIDmode, cmp0, cmp1), "bad test");

  if (kind == cmp_si || kind == cmp_di) {
    rtx reg = gen_int_relational(code, nullptr, cmp0, cmp1, &invert);
    if (reg) {
      cmp0 = reg;
      cmp1 = const0_rtx;
      code = NE;
    } else if (get_code(cmp1) == CONST_INT && intval(cmp1) != 0) {
      cmp1 = force_reg(mode, cmp1);
    }
  } else {
    rtx status = gen_rtx(REG, mode, fp_status_regnum);
    emit_insn(gen_rtx(SET, VOIDmode, status, gen_rtx(code, mode, cmp0, cmp1)));
    cmp0 = status;
    cmp1 = const0_rtx;
    code = NE;
  }

  if (invert) {
    label2 = label1;
    label1 = pc_rtx;
  }
  emit_jump_insn(
      gen_rtx(SET, VOIDmode, pc_rtx,
              gen_rtx(IF_THEN_ELSE, VOIDmode, gen_rtx(code, mode, cmp0, cmp1), label1, label2)));
}
