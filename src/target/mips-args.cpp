// Argument passing: the cumulative_args walk and its -mdebuge trace.

#include "target/target.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "insn-emit.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "target/mips-regs.h"
#include "tree/tree.h"

namespace {

// Walks an argument list and gives each argument a register or the stack, with all state held in
// the caller's cumulative_args. init_cumulative_args comes first; then, for each argument,
// function_arg picks the place, function_arg_partial_nregs counts the words in registers, and
// function_arg_advance steps on. That order matters, because function_arg also rounds arg_words up
// for alignment and the other two build on the rounded count. A closing function_arg call with
// VOIDmode collects the shifts queued on the way.
constexpr int first_arg_gp_regnum = 4;
constexpr int first_arg_fp_regnum = 44; // $f12
constexpr int arg_window_words = 4;

bool gp64() {
  return (target_flags & mask_64bit) != 0;
}
bool debug_e() {
  return (target_flags & mask_debug_e) != 0;
}
int word_size() {
  return gp64() ? 8 : 4;
}

// The low 32 bits of a node's address, for the trace.
unsigned trace_address(const void *p) {
  return static_cast<unsigned>(reinterpret_cast<uintptr_t>(p));
}

void trace_state(const char *what, const cumulative_args *cum, machine_mode mode, tree type,
                 int named) {
  std::fprintf(stderr, "%s( {gp reg found = %d, arg # = %2d, words = %2d}, %4s, 0x%.8x, %d )", what,
               cum->gp_reg_found, cum->arg_number, cum->arg_words, mode_name[mode],
               trace_address(type), named);
}

bool complex_mode_p(machine_mode mode) {
  machine_mode_class c = get_mode_class(mode);
  return c == complex_int_class || c == complex_float_class;
}

// An odd count gains one, so 3 becomes 4 while 2 stays 2.
int round_to_even(int words) {
  return words + (words & 1);
}

} // namespace

void init_cumulative_args(cumulative_args *cum, tree fntype, rtx) {
  std::memset(cum, 0, sizeof *cum);
  if (debug_e()) {
    std::fprintf(stderr, "\ninit_cumulative_args, fntype = 0x%.8lx",
                 static_cast<unsigned long>(trace_address(fntype)));
    if (fntype)
      std::fprintf(stderr, ", fntype code = %s, ret code = %s\n", tree_code_name[fntype->code],
                   tree_code_name[fntype->type->code]);
    else
      std::fputc('\n', stderr);
  }
  // A prototype that does not end with void takes variable arguments: the
  // floating ones then travel in integer registers.  No prototype at all
  // (an empty list) does not count.
  if (fntype) {
    tree args = as_type(fntype)->arg_types;
    if (args && tree_value(tree_last(args)) != void_type_node)
      cum->gp_reg_found = 1;
  }
}

rtx function_arg(cumulative_args *cum, machine_mode mode, tree type, int named) {
  if (debug_e()) {
    trace_state("function_arg", cum, mode, type, named);
    std::fputs(" = ", stderr);
  }
  bool is_struct = type && (type->code == record_type || type->code == union_type);
  int base = first_arg_gp_regnum;
  int bias = 0;
  bool hard_float = !(target_flags & mask_soft_float);
  switch (mode) {
  case VOIDmode:
  case QImode:
  case HImode:
  case SImode:
    break;
  case DImode:
    // On a 32-bit target a doubleword starts at an even word. With one word used, arg_words goes
    // from 1 to 2 here, and the skipped word stays counted for the rest of the walk.
    if (!gp64())
      cum->arg_words = round_to_even(cum->arg_words);
    break;
  case SFmode:
    // Only the first two arguments can use a floating register, and only while nothing has set
    // gp_reg_found.
    if (!cum->gp_reg_found && cum->arg_number <= 1 && hard_float) {
      base = first_arg_fp_regnum;
      // A second float after a one-word float gets 44 + 1 + 1 = 46, which is $f14; without the
      // bias it would get 45.
      if (cum->arg_words == 1)
        bias = 1;
    }
    break;
  case DFmode:
    if (!gp64())
      cum->arg_words = round_to_even(cum->arg_words);
    // No bias is needed on a 32-bit target: after a first double arg_words is 2, and 44 + 2
    // already gives 46.
    if (!cum->gp_reg_found && hard_float && !(target_flags & mask_single_float) &&
        cum->arg_number <= 1)
      base = first_arg_fp_regnum;
    break;
  default:
    if (mode != BLKmode && !complex_mode_p(mode))
      internal_error("function_arg: unhandled argument mode");
    if (!gp64() && type && as_type(type)->align > 32)
      cum->arg_words = round_to_even(cum->arg_words);
    break;
  }

  rtx ret = nullptr;
  // Only the first word has to lie in the window; an argument whose tail runs past it still gets a
  // register, and function_arg_partial_nregs reports the split.
  if (cum->arg_words < arg_window_words) {
    int regno = base + cum->arg_words + bias;
    ret = gen_rtx(REG, mode, regno);
    if (is_struct && !gp64() && bytes_big_endian()) {
      // A structure smaller than a word travels left-justified on a
      // big-endian target, where its bytes then lie in the register as they
      // lie in memory; that is what a variadic callee reads once it has
      // homed the register.  Little-endian already has them so: no shift.
      // An empty structure has nothing to justify, and its shift count
      // would be the whole word.
      int size = int_size_in_bytes(type);
      // Each call that gets here queues a shift, so a second function_arg call for the same
      // argument would queue it twice.
      if (size > 0 && size < word_size() && cum->adjust_count < max_adjust_insns) {
        rtx r = gen_rtx(REG, word_mode, regno);
        // A 3-byte structure is shifted left by 32 - 24 = 8 bits, a 1-byte one by 24.
        cum->adjust_insns[cum->adjust_count++] = gen_ashlsi3(r, r, gen_const_int(32 - 8 * size));
      }
    }
  }
  if (debug_e()) {
    const char *suffix = is_struct ? ", [struct]" : "";
    if (ret)
      std::fprintf(stderr, "%s%s\n", reg_names[reg_number(ret)], suffix);
    else
      std::fprintf(stderr, "<stack>%s\n", suffix);
  }
  // The end query replaces the register chosen above with the queued shifts; with none queued,
  // that register or null is returned as usual.
  if (mode == VOIDmode && cum->adjust_count > 0)
    ret = gen_rtx(PARALLEL, VOIDmode, gen_rtvec_v(cum->adjust_count, cum->adjust_insns));
  return ret;
}

int function_arg_partial_nregs(cumulative_args *cum, machine_mode mode, tree type, int) {
  if (cum->arg_words >= arg_window_words)
    return 0;
  int w = word_size();
  int size = mode == BLKmode ? int_size_in_bytes(type) : get_mode_size(mode);
  // Rounds up to whole words. On a 32-bit target a 12-byte structure takes 3 words; with 2 already
  // used, 2 + 3 exceeds 4, so the result is 4 - 2 = 2.
  int words = (size + w - 1) / w;
  if (cum->arg_words + words <= arg_window_words)
    return 0;
  int n = arg_window_words - cum->arg_words;
  if (debug_e())
    std::fprintf(stderr, "function_arg_partial_nregs = %d\n", n);
  return n;
}

void function_arg_advance(cumulative_args *cum, machine_mode mode, tree type, int named) {
  if (debug_e()) {
    trace_state("function_adv", cum, mode, type, named);
    std::fputs("\n\n", stderr);
  }
  cum->arg_number++;
  int w = word_size();
  switch (mode) {
  case VOIDmode:
    break;
  case QImode:
  case HImode:
  case SImode:
    // From here on floating arguments go to integer registers. The SFmode and DFmode cases leave
    // the flag alone, so a second floating argument can still use a floating register.
    cum->gp_reg_found = 1;
    cum->arg_words++;
    break;
  case SFmode:
    cum->arg_words++;
    break;
  case DImode:
    cum->gp_reg_found = 1;
    cum->arg_words += gp64() ? 1 : 2;
    break;
  case DFmode:
    cum->arg_words += gp64() ? 1 : 2;
    break;
  case BLKmode:
    cum->gp_reg_found = 1;
    // A 5-byte block takes 2 words of 4 bytes, an empty one none.
    cum->arg_words += (int_size_in_bytes(type) + w - 1) / w;
    break;
  default:
    if (!complex_mode_p(mode))
      internal_error("function_arg_advance: complex_mode_p(mode) is false");
    cum->gp_reg_found = 1;
    cum->arg_words += (get_mode_size(mode) + w - 1) / w;
    break;
  }
}

bool function_arg_pads_downward(machine_mode mode, tree type) {
  if (!bytes_big_endian() || mode == BLKmode)
    return false;
  // Without a type, error_mark matches none of the aggregate codes, so the mode alone decides.
  tree_code c = type ? type->code : error_mark;
  if (c == record_type || c == union_type || c == qual_union_type || c == array_type ||
      c == set_type)
    return false;
  // With 32-bit words a QImode or HImode scalar is padded, while SImode fills its slot and is not.
  return get_mode_bitsize(mode) < bits_per_word();
}

bool target_function_value_regno_p(int regno) {
  return regno == 2 || regno == 3 || regno == fp_reg_first || regno == fp_reg_first + 1;
}
