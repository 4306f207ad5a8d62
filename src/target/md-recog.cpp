// Recognition, splitting, operand extraction and clobber completion: the
// matcher that runs the generated matching programs (insn-recog.cpp) over a
// pattern, and the walks of the generated extraction paths and clobber lists.

#include <cstdlib>

#include "base/services.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/md-match.h"
#include "target/recog.h"

rtx recog_operand[recog_operand_limit];
rtx *recog_operand_loc[recog_operand_limit];
rtx *recog_dup_loc[recog_dup_slots];
char recog_dup_num[recog_dup_slots];

namespace {

// Matches x against the program item at *pc and moves *pc past the item
// when it matches (after a failure *pc is left anywhere).
bool match(const int32_t *&pc, rtx x) {
  switch (static_cast<md_op>(*pc++)) {
  case md_op_operand: {
    int n = pc[0], mode = pc[1], pred = pc[2];
    pc += 3;
    if (pred >= 0 && !md_predicates[pred](x, mode < 0 ? VOIDmode : static_cast<machine_mode>(mode)))
      return false;
    recog_operand[n] = x;
    return true;
  }
  case md_op_dup: {
    int n = *pc++;
    return rtx_equal_p(x, recog_operand[n]);
  }
  case md_op_operator: {
    int n = pc[0], mode = pc[1], pred = pc[2], k = pc[3];
    pc += 4;
    if (pred >= 0 && !md_predicates[pred](x, mode < 0 ? VOIDmode : static_cast<machine_mode>(mode)))
      return false;
    recog_operand[n] = x;
    const char *fmt = get_rtx_format(get_code(x));
    for (int i = 0; i < k; i++) {
      if (fmt[i] != 'e' || !match(pc, xexp(x, i)))
        return false;
    }
    return true;
  }
  case md_op_expr: {
    rtx_code code = static_cast<rtx_code>(pc[0]);
    int mode = pc[1];
    pc += 2;
    if (get_code(x) != code || (mode >= 0 && get_mode(x) != mode))
      return false;
    const char *fmt = get_rtx_format(code);
    for (int i = 0; fmt[i]; i++) {
      switch (fmt[i]) {
      case '0':
        break;
      case 'e':
      case 'u':
        if (!match(pc, xexp(x, i)))
          return false;
        break;
      case 'E':
      case 'V': {
        // md_op_vec N, then N items.
        int n = pc[1];
        pc += 2;
        rtvec v = xvec(x, i);
        if ((v ? rtvec_count(v) : 0) != n)
          return false;
        for (int j = 0; j < n; j++)
          if (!match(pc, rtvec_elem(v, j)))
            return false;
        break;
      }
      case 'i':
      case 'n':
        if (xint(x, i) != pc[1])
          return false;
        pc += 2;
        break;
      case 'w':
        if (xwint(x, i) != pc[1])
          return false;
        pc += 2;
        break;
      default:
        internal_error("match: the generator writes no item for other fields");
      }
    }
    return true;
  }
  default:
    internal_error("match: unhandled static_cast<md_op>(*pc++)");
  }
}

// The bucket of the candidates that can match pattern, or -1.
int find_bucket(const md_group *groups, int count, rtx pattern) {
  rtx_code top = get_code(pattern);
  int length = 0;
  rtx head = pattern;
  if (top == PARALLEL) {
    rtvec v = xvec(pattern, 0);
    length = v ? rtvec_count(v) : 0;
    if (length == 0)
      return -1;
    head = rtvec_elem(v, 0);
  }
  rtx_code head_code = get_code(head);
  for (int g = 0; g < count; g++) {
    const md_group &grp = groups[g];
    if (grp.top != top || grp.length != length || grp.head != head_code)
      continue;
    if (!grp.keyed)
      return md_cells[grp.cells];
    int row = md_mode_column[get_mode(set_dest(head))];
    int col = md_src_column[get_code(set_src(head))];
    return md_cells[grp.cells + row * md_src_columns + col];
  }
  return -1;
}

// The first candidate of the bucket that matches pattern and whose
// condition holds; clobber-less forms only when counted is set.
const md_candidate *first_match(int bucket, rtx pattern, bool counted) {
  if (bucket < 0)
    return nullptr;
  for (int i = md_bucket_start[bucket]; i < md_bucket_start[bucket + 1]; i++) {
    const md_candidate &c = md_candidates[md_bucket_items[i]];
    if (c.clobbers && !counted)
      continue;
    const int32_t *pc = md_programs + c.program;
    if (match(pc, pattern) && (!c.cond || c.cond(recog_operand)))
      return &c;
  }
  return nullptr;
}

// A junk cell: the location of operand numbers a pattern does not hold.
rtx junk;

} // namespace

int recog(rtx pattern, rtx, int *clobbers_missing) {
  int bucket = find_bucket(md_recog_groups, md_recog_groups_count, pattern);
  const md_candidate *c = first_match(bucket, pattern, clobbers_missing != nullptr);
  if (!c)
    return -1;
  if (c->clobbers)
    *clobbers_missing = c->clobbers;
  return c->code;
}

int recog_memoized(rtx insn) {
  if (insn_recognized_code(insn) < 0)
    insn_recognized_code(insn) = recog(insn_pattern(insn), insn, nullptr);
  return insn_recognized_code(insn);
}

rtx split_insns(rtx pattern, rtx) {
  int bucket = find_bucket(md_split_groups, md_split_groups_count, pattern);
  const md_candidate *c = first_match(bucket, pattern, false);
  if (!c)
    return nullptr;
  rtx seq = md_splitters[c->code](recog_operand);
  // A split body uses an operand in several places (the destination of a
  // word is also a source of the next step).  After reload an operand can
  // be a subreg of a hard register, which may not be shared: each insn of
  // the result gets its own copies.
  if (seq != nullptr && seq->code == SEQUENCE) {
    for (int i = 0; i < xveclen(seq, 0); i++)
      reset_used_flags(insn_pattern(xvecexp(seq, 0, i)));
    for (int i = 0; i < xveclen(seq, 0); i++)
      insn_pattern(xvecexp(seq, 0, i)) = copy_rtx_if_shared(insn_pattern(xvecexp(seq, 0, i)));
    for (int i = 0; i < xveclen(seq, 0); i++)
      reset_used_flags(insn_pattern(xvecexp(seq, 0, i)));
  } else if (seq != nullptr) {
    reset_used_flags(seq);
    seq = copy_rtx_if_shared(seq);
    reset_used_flags(seq);
  }
  return seq;
}

void insn_extract(rtx insn) {
  int code = insn_recognized_code(insn);
  if (code == -1)
    fatal_insn_not_found(insn);
  if (code < 0 || code >= insn_code_count || !md_recognisable[code])
    internal_error("insn_extract: insn code out of range");
  int dups = 0;
  const int16_t *p = md_extract_items + md_extract_start[code];
  const int16_t *end = md_extract_items + md_extract_start[code + 1];
  while (p < end) {
    int kind = p[0], n = p[1], steps = p[2];
    p += 3;
    rtx *loc = &insn_pattern(insn);
    for (int s = 0; s < steps; s++) {
      int field = p[s] & 15, elem = (p[s] >> 4) - 1;
      loc = elem < 0 ? &xexp(*loc, field) : &xvecexp(*loc, field, elem);
    }
    p += steps;
    switch (kind) {
    case 0:
      recog_operand_loc[n] = loc;
      recog_operand[n] = *loc;
      break;
    case 1:
      recog_dup_loc[dups] = loc;
      recog_dup_num[dups] = static_cast<char>(n);
      dups++;
      break;
    default:
      recog_operand[n] = const0_rtx;
      recog_operand_loc[n] = &junk;
      break;
    }
  }
}

void add_clobbers(rtx pattern, int insn_code) {
  if (insn_code < 0 || insn_code >= insn_code_count ||
      md_clobber_start[insn_code] == md_clobber_start[insn_code + 1])
    internal_error("add_clobbers: insn code out of range");
  for (int i = md_clobber_start[insn_code]; i < md_clobber_start[insn_code + 1]; i++) {
    const md_clobber &c = md_clobbers[i];
    rtx x;
    if (c.is_reg) {
      x = rtx_alloc(REG);
      put_mode(x, c.mode);
      reg_number(x) = c.regno;
    } else {
      x = gen_rtx(SCRATCH, c.mode);
    }
    xvecexp(pattern, 0, c.elem) = gen_rtx(CLOBBER, VOIDmode, x);
  }
}

void init_mov_optab() {}
