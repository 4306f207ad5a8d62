// The operands of an asm with operands: how many there are, where they are,
// their constraints and modes, and whether they are still valid operands.
// Outputs come first (the set destinations), then the inputs in vector order.

#include <vector>

#include "rtl/rtl.h"
#include "target/recog.h"

namespace {

// Recognises three shapes of asm body: a lone ASM_OPERANDS, a SET from one, and a PARALLEL that
// starts with either. asm_noperands checks the shape and gives the operand count, or -1 when the
// body is none of these. decode_asm_operands fills the caller's arrays in the same order but
// repeats few of the shape checks, so the count must come first, both to size the arrays and to
// vet the body. check_asm_operands runs the two in that order.
bool asm_source_p(rtx x) {
  return get_code(x) == SET && get_code(set_src(x)) == ASM_OPERANDS;
}

int input_count(rtx asmop) {
  rtvec v = asm_operands_input_vec(asmop);
  return v ? rtvec_count(v) : 0;
}

// The inputs of asmop as operands first, first + 1, ...
void decode_inputs(rtx asmop, int first, rtx *operands, rtx **locs, const char **constraints,
                   machine_mode *modes) {
  int n = input_count(asmop);
  for (int i = 0; i < n; i++) {
    if (operands)
      operands[first + i] = rtvec_elem(asm_operands_input_vec(asmop), i);
    // This is the address of the slot inside the rtl, so a store through it changes the asm
    // itself. Outputs that share one input vector see the change together.
    if (locs)
      locs[first + i] = &rtvec_elem(asm_operands_input_vec(asmop), i);
    rtx input = rtvec_elem(asm_operands_input_constraint_vec(asmop), i);
    if (constraints)
      constraints[first + i] = xstr(input, 0);
    if (modes)
      modes[first + i] = get_mode(input);
  }
}

} // namespace

int asm_noperands(rtx body) {
  if (get_code(body) == ASM_OPERANDS)
    return input_count(body);
  if (asm_source_p(body))
    return input_count(set_src(body)) + 1;
  if (get_code(body) != PARALLEL || xveclen(body, 0) == 0)
    return -1;
  rtx first = xvecexp(body, 0, 0);
  int len = xveclen(body, 0);
  if (asm_source_p(first)) {
    int i;
    // Walks back over the trailing clobbers to the last SET. With two SETs and one CLOBBER, i
    // stops at 1 and nsets is 2; three inputs then make 5 operands.
    for (i = len - 1; i > 0; i--) {
      rtx_code c = get_code(xvecexp(body, 0, i));
      if (c == SET)
        break;
      if (c != CLOBBER)
        return -1;
    }
    int nsets = i + 1;
    // The vectors are compared by pointer, not by content: the SETs of one asm must share a single
    // input vector, which is why the inputs are counted once.
    rtvec inputs = asm_operands_input_vec(set_src(first));
    for (int j = 0; j < nsets; j++) {
      rtx e = xvecexp(body, 0, j);
      if (!asm_source_p(e) || asm_operands_input_vec(set_src(e)) != inputs)
        return -1;
    }
    return input_count(set_src(first)) + nsets;
  }
  if (get_code(first) == ASM_OPERANDS) {
    for (int i = len - 1; i > 0; i--)
      if (get_code(xvecexp(body, 0, i)) != CLOBBER)
        return -1;
    return input_count(first);
  }
  return -1;
}

const char *decode_asm_operands(rtx body, rtx *operands, rtx **operand_locs,
                                const char **constraints, machine_mode *modes) {
  // A null array is skipped, so callers ask only for what they need. The single output takes slot
  // 0 and the inputs start at 1.
  if (asm_source_p(body)) {
    rtx asmop = set_src(body);
    if (operands)
      operands[0] = set_dest(body);
    if (operand_locs)
      operand_locs[0] = &set_dest(body);
    if (constraints)
      constraints[0] = asm_operands_output_constraint(asmop);
    if (modes)
      modes[0] = get_mode(set_dest(body));
    decode_inputs(asmop, 1, operands, operand_locs, constraints, modes);
    return asm_operands_template(asmop);
  }
  if (get_code(body) == ASM_OPERANDS) {
    decode_inputs(body, 0, operands, operand_locs, constraints, modes);
    return asm_operands_template(body);
  }
  if (get_code(body) != PARALLEL || xveclen(body, 0) == 0)
    return nullptr;
  rtx first = xvecexp(body, 0, 0);
  if (asm_source_p(first)) {
    int nout = 0;
    for (int i = 0; i < xveclen(body, 0); i++) {
      rtx e = xvecexp(body, 0, i);
      // The first clobber ends the outputs, and nout is then the slot of the first input.
      if (get_code(e) == CLOBBER)
        break;
      if (operands)
        operands[i] = set_dest(e);
      if (operand_locs)
        operand_locs[i] = &set_dest(e);
      if (constraints)
        constraints[i] = asm_operands_output_constraint(set_src(e));
      if (modes)
        modes[i] = get_mode(set_dest(e));
      nout++;
    }
    decode_inputs(set_src(first), nout, operands, operand_locs, constraints, modes);
    return asm_operands_template(set_src(first));
  }
  if (get_code(first) == ASM_OPERANDS) {
    decode_inputs(first, 0, operands, operand_locs, constraints, modes);
    return asm_operands_template(first);
  }
  return nullptr;
}

int check_asm_operands(rtx body) {
  int n = asm_noperands(body);
  if (n < 0)
    return 0;
  // An asm with no operands is valid, unlike the -1 of a body that is no asm.
  if (n == 0)
    return 1;
  rtx small[recog_operand_limit];
  std::vector<rtx> large;
  rtx *operands = small;
  // An asm can have more operands than an insn code's tables allow, so past 10 the array moves to
  // the heap.
  if (n > recog_operand_limit) {
    large.resize(n);
    operands = large.data();
  }
  decode_asm_operands(body, operands, nullptr, nullptr, nullptr);
  for (int i = 0; i < n; i++)
    if (!general_operand(operands[i], VOIDmode))
      return 0;
  return 1;
}
