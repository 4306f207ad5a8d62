// The combiner's gate to the machine description and its expression
// builders: recognition of a candidate pattern with the clobbers it needs,
// low parts that never emit code, rtx construction that reuses what the
// current substitution replaced, and the folding builders.

#include <algorithm>
#include <utility>

#include <cstdlib>

#include "combine/combine-internal.h"
#include "base/services.h"
#include "expr/expr.h"
#include "regalloc/flow.h"
#include "rtl/simplify-rtx.h"
#include "target/recog.h"

namespace combine_detail {

// A clobber of constant zero stands for "cannot be done". Builders return it in place of a null
// pointer so it can sit inside a larger expression, and recog_for_combine turns it away.
rtx refusal(machine_mode mode) {
  return gen_rtx(CLOBBER, mode, const0_rtx);
}

// Returns the insn code, or a negative number when the pattern is refused. The early -1 returns
// leave *pnewpat and *pnotes untouched, so both are meaningful only when the final return is
// reached.
int combine_run::recog_for_combine(rtx *pnewpat, rtx insn, rtx *pnotes, int *padded_scratches) {
  rtx pat = *pnewpat;
  *padded_scratches = 0;
  if (get_code(pat) == PARALLEL)
    for (int i = 0; i < xveclen(pat, 0); i++)
      if (get_code(xvecexp(pat, 0, i)) == CLOBBER && xexp(xvecexp(pat, 0, i), 0) == const0_rtx)
        return -1;
  if (refusal_p(pat))
    return -1;

  int num_clobbers = 0;
  int code = recog(pat, insn, &num_clobbers);

  // The clobbers may be left over from a merged insn and not needed by the new one, so recognition
  // is tried once more without them. Patterns with asm operands keep theirs. The other elements
  // are packed to the front: (set, clobber, set) becomes (set, set) with pos 2.
  if (code < 0 && get_code(pat) == PARALLEL && !check_asm_operands(pat)) {
    int pos = 0;
    for (int i = 0; i < xveclen(pat, 0); i++)
      if (get_code(xvecexp(pat, 0, i)) != CLOBBER) {
        if (i != pos)
          subst_change(&xvecexp(pat, 0, pos), xvecexp(pat, 0, i));
        pos++;
      }
    subst_change_int(&rtvec_count(xvec(pat, 0)), pos);
    if (pos == 1)
      pat = xvecexp(pat, 0, 0);
    if (pos == 0)
      return -1;
    num_clobbers = 0;
    code = recog(pat, insn, &num_clobbers);
  }

  rtx notes = nullptr;
  if (code >= 0 && num_clobbers > 0) {
    int base = get_code(pat) == PARALLEL ? xveclen(pat, 0) : 1;
    rtx newpat = gen_rtx(PARALLEL, VOIDmode, rtvec_alloc(base + num_clobbers));
    if (get_code(pat) == PARALLEL)
      for (int i = 0; i < base; i++)
        xvecexp(newpat, 0, i) = xvecexp(pat, 0, i);
    else
      xvecexp(newpat, 0, 0) = pat;
    add_clobbers(newpat, code);
    // The added clobbers destroy their registers, so a hard register demanded here must be dead at
    // insn or the match is given up. Each one gets a REG_UNUSED note, and scratches are counted
    // for the caller.
    for (int i = base; i < base + num_clobbers; i++) {
      rtx what = xexp(xvecexp(newpat, 0, i), 0);
      if (get_code(what) == REG && !reg_dead_at_p(what, insn))
        return -1;
      if (get_code(what) == SCRATCH)
        (*padded_scratches)++;
      notes = gen_rtx(EXPR_LIST, VOIDmode, what, notes);
      put_reg_note_kind(notes, REG_UNUSED);
    }
    pat = newpat;
  }
  *pnewpat = pat;
  *pnotes = notes;
  return code;
}

rtx combine_run::gen_lowpart_for_combine(machine_mode mode, rtx x) {
  if (get_mode(x) == mode)
    return x;
  // A result wider than a word is built only from an integer constant without a mode or from a
  // value of the same size; other requests are refused.
  if (get_mode_size(mode) > units_per_word() &&
      !(((get_code(x) == CONST_INT || get_code(x) == CONST_DOUBLE) && get_mode(x) == VOIDmode) ||
        get_mode_size(get_mode(x)) == get_mode_size(mode)))
    return refusal(get_mode(x));
  if (get_code(x) == SUBREG && get_code(subreg_reg(x)) == MEM) {
    x = subreg_reg(x);
    if (get_mode(x) == mode)
      return x;
  }
  rtx result = gen_lowpart_common(mode, x);
  if (result) {
    // A pseudo now accessed in a size other than its own is flagged in reg_changes_size.
    if (get_code(result) == SUBREG && get_code(subreg_reg(result)) == REG &&
        reg_number(subreg_reg(result)) >= first_pseudo_register &&
        get_mode_size(get_mode(result)) != get_mode_size(get_mode(subreg_reg(result))) &&
        reg_number(subreg_reg(result)) < max_regno && reg_changes_size)
      reg_changes_size[reg_number(subreg_reg(result))] = 1;
    return result;
  }
  if (get_code(x) == MEM) {
    // Narrowing changes the width of the access, which a volatile reference must not undergo and a
    // mode-dependent address would not survive.
    if (mem_volatile(x) || mode_dependent_address_p(mem_address(x)))
      return refusal(get_mode(x));
    if (get_mode_size(get_mode(x)) < get_mode_size(mode))
      return gen_rtx(SUBREG, mode, x, 0);
    int offset = 0;
    if (bytes_big_endian()) {
      int upw = units_per_word();
      int xs = get_mode_size(get_mode(x)), ms = get_mode_size(mode);
      // On a big-endian target the low part lies at the end of the object. With 4-byte words, the
      // low 2 bytes of an 8-byte value are at 8 - 4 + 4 - 2 = 6; those of a 4-byte value are at 4
      // - 4 + 4 - 2 = 2.
      offset = std::max(xs, upw) - std::max(ms, upw) + std::min(xs, upw) - std::min(ms, upw);
    }
    rtx m = gen_rtx(MEM, mode, plus_constant_wide(mem_address(x), offset));
    set_mem_readonly(m, mem_readonly(x));
    set_mem_volatile(m, mem_volatile(x));
    set_mem_in_aggregate(m, mem_in_aggregate(x));
    return m;
  }
  if (get_rtx_class(get_code(x)) == '<')
    return gen_rtx_combine(get_code(x), mode, xexp(x, 0), xexp(x, 1));
  // A constant that gen_lowpart_common could not narrow, or a value whose
  // low part no subreg can name (a float constant, for one): refuse.
  if (constant_p(x))
    return refusal(get_mode(x));
  // Subregs are numbered by word, and with big-endian words the low one comes last: a 4-byte part
  // of an 8-byte value gives (8 - 4) / 4 = 1. Otherwise it is word 0.
  int word = 0;
  if (words_big_endian() && get_mode_size(get_mode(x)) > units_per_word())
    word = (get_mode_size(get_mode(x)) - std::max(get_mode_size(mode), units_per_word())) /
           units_per_word();
  return gen_rtx(SUBREG, mode, x, word);
}

rtx combine_run::gen_rtx_combine(rtx_code code, machine_mode mode, rtx op0, rtx op1, rtx op2) {
  int n = get_rtx_length(code);
  const char *fmt = get_rtx_format(code);
  if (n < 1 || n > 3)
    internal_error("gen_rtx_combine: unexpected n < 1 or n > 3");
  for (int i = 0; i < n; i++)
    if (fmt[i] != 'e')
      internal_error("gen_rtx_combine: operand is not an expression");
  rtx ops[3] = {op0, op1, op2};
  // Looks through the expressions replaced since previous_num_undos for one with this code, mode
  // and the very same operand pointers, and hands that back instead of allocating. Integer records
  // hold no expression and are passed over.
  for (size_t i = static_cast<size_t>(previous_num_undos); i < undobuf.records.size(); i++) {
    const undo_record &r = undobuf.records[i];
    if (r.int_slot || r.old_rtx == nullptr)
      continue;
    rtx old = r.old_rtx;
    if (get_code(old) != code || get_mode(old) != mode)
      continue;
    bool same = true;
    for (int j = 0; j < n; j++)
      if (xexp(old, j) != ops[j])
        same = false;
    if (same)
      return old;
  }
  rtx x = rtx_alloc(code);
  put_mode(x, mode);
  for (int j = 0; j < n; j++)
    xexp(x, j) = ops[j];
  return x;
}

rtx combine_run::gen_binary(rtx_code code, machine_mode mode, rtx op0, rtx op1) {
  // The simplifiers expect a constant as second operand, so it is moved there first. A CONST_INT
  // takes precedence over a symbolic constant for that position.
  if (get_rtx_class(code) == 'c' &&
      (get_code(op0) == CONST_INT || (constant_p(op0) && get_code(op1) != CONST_INT)))
    std::swap(op0, op1);
  rtx result;
  if (get_rtx_class(code) == '<') {
    machine_mode op_mode = get_mode(op0);
    // Comparing (compare A B) with zero is the same as comparing A with B, so the wrapper is
    // removed. The mode has to come from the operands, as mode is that of the comparison's result;
    // a constant A has none, and B's is used.
    if (get_code(op0) == COMPARE && op1 == const0_rtx) {
      op1 = xexp(op0, 1);
      op0 = xexp(op0, 0);
      op_mode = get_mode(op0);
    }
    if (op_mode == VOIDmode)
      op_mode = get_mode(op1);
    result = simplify_relational_operation(code, op_mode, op0, op1);
  } else {
    result = simplify_binary_operation(code, mode, op0, op1);
  }
  if (result)
    return result;
  // Nothing simplified, so the operands get their canonical order, with the more complex one
  // first: (plus reg (mult a b)) becomes (plus (mult a b) reg). Patterns in the machine
  // description are written in that order.
  if (get_rtx_class(code) == 'c' &&
      ((constant_p(op0) && get_code(op1) != CONST_INT) || (object_p(op0) && !object_p(op1)) ||
       (get_code(op0) == SUBREG && object_p(subreg_reg(op0)) && !object_p(op1))))
    std::swap(op0, op1);
  return gen_rtx_combine(code, mode, op0, op1);
}

rtx combine_run::gen_unary(rtx_code code, machine_mode mode, machine_mode op_mode, rtx op0) {
  rtx result = simplify_unary_operation(code, mode, op0, op_mode);
  if (result)
    return result;
  return gen_rtx_combine(code, mode, op0);
}

} // namespace combine_detail
