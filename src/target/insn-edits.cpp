// Generic edits of insns on top of the recogniser: splitting an insn by the
// target's split rules, and inverting and redirecting jumps through the
// change group, so that every edited jump stays one the target recognises.

#include "internal-error.h"
#include "insn-emit.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/recog.h"

// Edits insns in place and reports success as 1 or refusal as 0, apart from try_split, which hands
// the pattern to the target's split rules. invert_jump and redirect_jump walk the jump's pattern
// through invert_exp and redirect_exp, which offer most replacements to validate_change. Once the
// pattern is changed, the redirecting functions bring the jump's target label, the label use
// counts and the jump chain into line. A null label stands for a return.
rtx try_split(rtx pat, rtx trial, int last) {
  return split_insn_by(split_insns, pat, trial, last);
}

// ---- Inverting and redirecting ---------------------------------------------------------------

int invert_exp(rtx x, rtx insn) {
  rtx_code code = x->code;
  if (code == IF_THEN_ELSE) {
    rtx comp = xexp(x, 0);
    // Reversing the condition, such as EQ to NE, is tried first; if it is not possible or not
    // accepted, the two arms are swapped instead.
    if (can_reverse_comparison_p(comp, insn) &&
        validate_change(
            insn, &xexp(x, 0),
            gen_rtx(reverse_condition(comp->code), comp->mode, xexp(comp, 0), xexp(comp, 1)), 0))
      return 1;
    rtx tem = xexp(x, 1);
    // Both halves of the swap are queued and judged together, since after the first alone both
    // arms would be the same.
    validate_change(insn, &xexp(x, 1), xexp(x, 2), 1);
    validate_change(insn, &xexp(x, 2), tem, 1);
    return apply_change_group();
  }
  const char *fmt = rtx_format[code];
  for (int i = rtx_length[code] - 1; i >= 0; i--) {
    if (fmt[i] == 'e') {
      if (xexp(x, i) && !invert_exp(xexp(x, i), insn))
        return 0;
    } else if (fmt[i] == 'E' && xvec(x, i)) {
      for (int j = 0; j < xveclen(x, i); j++)
        if (!invert_exp(xvecexp(x, i, j), insn))
          return 0;
    }
  }
  return 1;
}

int invert_jump(rtx jump, rtx nlabel) {
  if (!invert_exp(insn_pattern(jump), jump))
    return 0;
  if (redirect_jump(jump, nlabel))
    return 1;
  // The redirect failed, so a second inversion restores the old sense. The jump was valid in that
  // form before, so a failure here is an internal error.
  if (!invert_exp(insn_pattern(jump), jump))
    internal_error("invert_jump: invert_exp(insn_pattern(jump), jump) is false");
  return 0;
}

int redirect_exp(rtx *loc, rtx olabel, rtx nlabel, rtx insn) {
  rtx x = *loc;
  rtx_code code = x->code;
  if (code == LABEL_REF) {
    if (label_ref_label(x) == olabel) {
      // One label for another keeps the pattern's shape, so it is stored without asking the
      // recogniser.
      if (nlabel)
        label_ref_label(x) = nlabel;
      else
        return validate_change(insn, loc, gen_rtx(RETURN, VOIDmode), 0);
      return 1;
    }
  } else if (code == RETURN && olabel == nullptr) {
    rtx n = gen_rtx(LABEL_REF, VOIDmode, nlabel);
    // A RETURN that is the whole pattern needs a full set of the pc; inside an IF_THEN_ELSE the
    // bare LABEL_REF is enough.
    if (loc == &insn_pattern(insn))
      n = gen_rtx(SET, VOIDmode, pc_rtx, n);
    return validate_change(insn, loc, n, 0);
  }

  // The whole SET is replaced here, before the walk below could turn only its source into a
  // RETURN.
  if (code == SET && nlabel == nullptr && set_dest(x) == pc_rtx && set_src(x)->code == LABEL_REF &&
      label_ref_label(set_src(x)) == olabel)
    return validate_change(insn, loc, gen_rtx(RETURN, VOIDmode), 0);

  const char *fmt = rtx_format[code];
  for (int i = rtx_length[code] - 1; i >= 0; i--) {
    if (fmt[i] == 'e') {
      if (xexp(x, i) && !redirect_exp(&xexp(x, i), olabel, nlabel, insn))
        return 0;
    } else if (fmt[i] == 'E' && xvec(x, i)) {
      for (int j = 0; j < xveclen(x, i); j++)
        if (!redirect_exp(&xvecexp(x, i, j), olabel, nlabel, insn))
          return 0;
    }
  }
  return 1;
}

int redirect_jump(rtx jump, rtx nlabel) {
  rtx olabel = insn_jump_target_label(jump);
  if (nlabel == olabel)
    return 1;
  if (!redirect_exp(&insn_pattern(jump), olabel, nlabel, jump))
    return 0;

  // Tests the pattern as already rewritten. Chain 0 holds the returns.
  if (jump_chain && (simplejump_p(jump) || insn_pattern(jump)->code == RETURN)) {
    delete_from_jump_chain(jump);
    push_on_jump_chain(nlabel ? insn_uid(nlabel) : 0, jump);
  }

  insn_jump_target_label(jump) = nlabel;
  // The new label is counted before the old one is released; an old label whose count falls from 1
  // to 0 is deleted.
  if (nlabel)
    ++code_label_use_count(nlabel);
  if (olabel && --code_label_use_count(olabel) == 0)
    delete_insn(olabel);
  return 1;
}

void redirect_tablejump(rtx jump, rtx nlabel) {
  rtx olabel = insn_jump_target_label(jump);
  push_on_jump_chain(insn_uid(nlabel), jump);
  insn_pattern(jump) = gen_jump(nlabel);
  insn_jump_target_label(jump) = nlabel;
  ++code_label_use_count(nlabel);
  // The pattern was replaced outright, so the remembered insn code no longer applies and the insn
  // must be recognised again.
  insn_recognized_code(jump) = -1;
  if (olabel && --code_label_use_count(olabel) == 0) {
    delete_labelref_insn(jump, olabel, 1);
    delete_insn(olabel);
  }
}
