/*
 * Builds insns for the named patterns from the target's tables and sets the option globals they
 * are matched under. arguments_for walks a code's operand numbers and makes an rtx for each by
 * predicate and mode, and emit_with hands the resulting list to the code's emitter. The same
 * operands, indexed by number, suit the function that condition_of returns. apply has to run
 * before that condition is called or a pattern is matched, because the outcome depends on the
 * globals it writes.
 */
#include "md-recog-support.h"

#include <map>

#include "base/flags.h"
#include "insn-emit.h"
#include "md-test-support.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/insn-data.h"
#include "target/mips-options.h"
#include "target/mips-predicates.h"
#include "target/recog.h"

namespace md_test {

namespace {

// The shift counts that select between the double-word shift patterns.
const std::map<int, int> small_int_value = {{184, 40}, {194, 40}, {204, 40}};

// An operand for position n of code, by its predicate and mode.
rtx operand_for(int code, int n, int arg) {
  insn_predicate_fn p = n < recog_operand_limit ? insn_operand_predicate[code][n] : nullptr;
  machine_mode m = n < recog_operand_limit ? insn_operand_mode[code][n] : VOIDmode;
  machine_mode rm = m == VOIDmode ? SImode : m;
  if (!p) {
    if (code == CODE_FOR_jump || code == CODE_FOR_tablejump_internal1 ||
        code == CODE_FOR_tablejump_internal2)
      return gen_label_rtx();
    if (code == CODE_FOR_get_fnaddr)
      return sym("f");
    return const0_rtx;
  }
  if (p == memory_operand)
    return mem(m, reg(90 + n));
  if (p == small_int) {
    auto it = small_int_value.find(code);
    return ci(it == small_int_value.end() ? 5 : it->second);
  }
  if (p == address_operand)
    return sym("x");
  // arg is the position among the emitter's arguments, so of two adjacent operands of this kind
  // the even one gets a label and the odd one gets pc.
  if (p == pc_or_label_operand)
    return arg % 2 ? pc_rtx : gen_rtx(LABEL_REF, VOIDmode, gen_label_rtx());
  if (p == call_insn_operand)
    return mem(SImode, sym("f"));
  if (p == cmp_op || p == equality_op)
    return gen_rtx(EQ, VOIDmode, reg(99), const0_rtx);
  return reg(100 + n, rm);
}

} // namespace

// Between them these settings satisfy the condition of every named insn.
const setting settings[14] = {
    {0, 1, 0, 0},
    {mask_64bit | mask_mad, 4, 0, 1},
    {mask_64bit | mask_debug_c | mask_mad, 4, processor_r4000, 0},
    {mask_soft_float, 1, 0, 0},
    {mask_debug_h | mask_debug_c | mask_long_calls, 2, 0, 1},
    {mask_abicalls, 1, 0, 0},
    {mask_long_calls | mask_long64, 1, 0, 0},
    {mask_abicalls | mask_long_calls, 1, 0, 0},
    {mask_abicalls | mask_long_calls | mask_long64, 1, 0, 0},
    {mask_embedded_pic, 1, 0, 0},
    {mask_fp64, 1, 0, 0},
    {mask_mad, 1, processor_r4000, 0},
    {mask_single_float, 1, 0, 0},
    {mask_64bit, 1, processor_r4000, 0},
};

void apply(const setting &s) {
  target_flags = s.flags;
  mips_isa = s.isa;
  target_cpu = s.cpu;
  optimize = s.optimize;
}

// The condition of a code's full form, null for none.
md_condition_fn condition_of(int code) {
  // Entries with a non-zero clobbers are passed over. Null comes back both for a code without a
  // full entry and for an entry without a condition, so callers test the result before calling it.
  for (int i = 0; i < md_candidate_count; i++)
    if (md_candidates[i].code == code && md_candidates[i].clobbers == 0)
      return md_candidates[i].cond;
  return nullptr;
}

// The emitter's arguments: the operands that are not scratches, in order.
std::vector<rtx> arguments_for(int code, std::vector<rtx> &by_number) {
  std::vector<rtx> args;
  by_number.assign(recog_operand_limit, nullptr);
  // n counts operand numbers and args.size() counts arguments, so a skipped scratch advances n
  // alone. With a scratch at number 1, number 2 becomes argument 1 and by_number[1] stays null.
  for (int n = 0; (int)args.size() < insn_gen_function[code].n_args; n++) {
    if (n < recog_operand_limit && insn_operand_predicate[code][n] == scratch_operand)
      continue;
    by_number[n] = operand_for(code, n, (int)args.size());
    args.push_back(by_number[n]);
  }
  return args;
}

rtx emit_with(int code, const std::vector<rtx> &a) {
  const rtx *v = a.data();
  const insn_gen_fn &f = insn_gen_function[code];
  switch (a.size()) {
  case 0:
    return f();
  case 1:
    return f(v[0]);
  case 2:
    return f(v[0], v[1]);
  case 3:
    return f(v[0], v[1], v[2]);
  case 4:
    return f(v[0], v[1], v[2], v[3]);
  case 5:
    return f(v[0], v[1], v[2], v[3], v[4]);
  default:
    return nullptr;
  }
}

std::vector<rtx> large_function(size_t n) {
  std::vector<rtx> insns;
  // The size is tested only between whole passes over the codes, so the result can overshoot: 202
  // usable codes and an n of 20000 give 100 passes and 20200 insns.
  while (insns.size() < n)
    for (int code = 0; code < insn_code_count; code++) {
      if (!md_recognisable[code] || !insn_gen_function[code])
        continue;
      std::vector<rtx> ops;
      rtx insn = make_insn_raw(emit_with(code, arguments_for(code, ops)));
      // -1 means no code is stored yet, so recog_memoized will do the match.
      insn_recognized_code(insn) = -1;
      insns.push_back(insn);
    }
  return insns;
}

} // namespace md_test
