// The per-function pass sequence: rest_of_compilation walks the pass
// registry, driver/passes.def, one step after the other, from the inlining
// decision to final and the function's DWARF entry.  Each row names a step,
// its dump and when the dump receives the function, the timer it charges, the
// gate that says whether it runs, and the phase facts it requires and leaves.
// In builds with assertions the chain verifier checks, before each step that
// runs, that the facts it requires are in force, and after each step marked
// verified, the insn chain itself.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "c/c-lang.h"
#include "base/flags.h"
#include "driver/passes.h"
#include "base/state-reset.h"
#include "driver/toplev.h"
#include "expand/function-internal.h"
#include "expand/function.h"
#include "expand/integrate.h"
#include "expr/expr.h"
#include "opt/cse.h"
#include "opt/jump.h"
#include "opt/loop.h"
#include "output/dwarfout.h"
#include "output/final.h"
#include "output/varasm.h"
#include "regalloc/flow.h"
#include "regalloc/global.h"
#include "regalloc/local-alloc.h"
#include "combine/combine.h"
#include "regalloc/regclass.h"
#include "regalloc/reload.h"
#include "regalloc/stupid.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "sched/reorg.h"
#include "sched/sched.h"
#include "target/recog.h"
#include "tree/storage.h"
#include "tree/tree.h"

namespace {

// Writes the dump header of the function.
void dump_header(FILE *f, const pass_state &s) {
  if (f == nullptr)
    return;
  int64_t start = get_run_time();
  tree name = as_decl(s.decl)->name;
  std::fprintf(f, "\n;; Function %s\n\n", name ? identifier_pointer(name) : "");
  dump_time += get_run_time() - start;
}

// Writes the chain to the dump and flushes it.
void dump_chain(FILE *f, const pass_state &s) {
  if (f == nullptr)
    return;
  int64_t start = get_run_time();
  print_rtl(f, s.insns);
  std::fflush(f);
  dump_time += get_run_time() - start;
}

int register_count() {
  return max_reg_num();
}

// Whether the optimisation passes run for this function: not after an error
// (or a sorry) in its definition.  The front end goes on after an error with
// whatever trees it could build, and the insn chain made from them is one the
// allocation and output passes take (they report what they find, asm operand
// errors for one), but not always one the optimisers can.
bool function_errors;
bool optimizing() {
  return optimize > 0 && !function_errors;
}

void dwarf_abstract_instance(tree decl) {
  if (write_symbols != 3)
    return;
  set_decl_abstract_flags(decl, 1);
  int64_t start = get_run_time();
  dwarfout_file_scope_decl(decl, 0);
  symout_time += get_run_time() - start;
  set_decl_abstract_flags(decl, 0);
}

// ---- The steps ----------------------------------------------------------------------

// The inlining decision: a function that can be inlined is kept for its
// callers (copied, when it is also compiled), one that must not be compiled
// ends here.  The .rtl dump receives the function between the decision and
// the copy.
bool run_integrate(pass_state &s) {
  tree decl = s.decl;
  declaration_node *d = as_decl(decl);
  if (d->saved_insns == nullptr) {
    bool inlinable = d->inline_flag || flag_inline_functions;
    if (inlinable) {
      int64_t t = get_run_time();
      // A body with errors is never copied into its callers.
      const char *reason = function_errors ? nullptr : function_cannot_inline_p(decl);
      integration_time += get_run_time() - t;
      if (reason != nullptr || optimize == 0 || function_errors) {
        if (warn_inline && d->inline_flag && !function_errors)
          warning_with_decl(decl, reason);
        d->inline_flag = 0;
        d->abstract_origin = nullptr;
        if (d->external) {
          d->initial = nullptr;
          return false;
        }
      } else {
        d->inline_flag = 1;
      }
    }
    dump_header(rtl_dump_file, s);
    dump_chain(rtl_dump_file, s);

    if (d->defer_output || (d->inline_flag && ((!decl->public_flag && !decl->addressable &&
                                                !flag_keep_inline_functions) ||
                                               d->external))) {
      d->defer_output = 1;
      if (!warn_return_type) {
        dwarf_abstract_instance(decl);
        int64_t t = get_run_time();
        save_for_inline_nocopy(decl);
        integration_time += get_run_time() - t;
        return false;
      }
    }
    if (d->inline_flag || d->defer_output) {
      dwarf_abstract_instance(decl);
      s.saved_block = d->initial;
      s.saved_arguments = d->arguments;
      s.remembered = true;
      int64_t t = get_run_time();
      save_for_inline_copying(decl);
      integration_time += get_run_time() - t;
      s.insns = get_insns();
    }
    if (d->inline_flag && d->external)
      return false;
  }

  if (!d->defer_output)
    decl->asm_written = 1;
  rtx_equal_function_value_matters = 0;

  return !((rtl_dump_and_exit || flag_syntax_only) && !warn_return_type);
}

bool run_instantiation(pass_state &s) {
  rtl_in_current_obstack();
  unshare_all_rtl(s.insns);
  instantiate_virtual_regs(current_function_decl, s.insns);
  return true;
}

bool run_jump(pass_state &s) {
  reg_scan(s.insns, register_count(), 0);
  jump_optimize(s.insns, 0, 0, 1);
  return true;
}

bool run_setup(pass_state &) {
  cse_not_expected = 1;
  if (optimize > 0)
    obey_regdecls = 0;
  regclass_init();
  return true;
}

// The jump optimiser run from inside a CSE step, timed as jump time.
void jump_from_cse(pass_state &s, int64_t &step_timer, int after_regscan) {
  int64_t t = get_run_time();
  jump_optimize(s.insns, 0, 0, after_regscan);
  int64_t d = get_run_time() - t;
  jump_time += d;
  step_timer -= d;
  s.insns = get_insns();
}

bool run_thread(pass_state &s) {
  thread_jumps(s.insns, register_count(), 1);
  return true;
}
bool run_cse(pass_state &s) {
  reg_scan(s.insns, register_count(), 1);
  int tem = cse_main(s.insns, register_count(), 0, cse_dump_file);
  delete_dead_from_cse(s.insns, register_count());
  if (tem || optimize > 1)
    jump_from_cse(s, cse_time, 0);
  return true;
}
bool run_loop(pass_state &s) {
  loop_optimize(s.insns, loop_dump_file);
  return true;
}
bool run_cse2(pass_state &s) {
  reg_scan(s.insns, register_count(), 0);
  jump_from_cse(s, cse2_time, 1);
  reg_scan(s.insns, register_count(), 0);
  if (cse_main(s.insns, register_count(), 1, cse2_dump_file))
    jump_from_cse(s, cse2_time, 0);
  return true;
}
bool run_thread2(pass_state &s) {
  // The threading test reads the last use of each register.
  reg_scan(s.insns, register_count(), 0);
  thread_jumps(s.insns, register_count(), 0);
  return true;
}
bool run_flow(pass_state &s) {
  if (obey_regdecls) {
    regclass(s.insns, register_count());
    stupid_life_analysis(s.insns, register_count(), flow_dump_file);
  } else {
    flow_analysis(s.insns, register_count(), flow_dump_file);
    if (warn_uninitialized) {
      tree body = s.decl ? as_decl(s.decl)->initial : nullptr;
      if (body && body->code == tree_code::block)
        uninitialized_vars_warning(body);
      setjmp_args_warning();
    }
  }
  return true;
}
bool run_combine(pass_state &s) {
  combine_instructions(s.insns, register_count());
  return true;
}
bool run_sched(pass_state &) {
  schedule_insns(sched_dump_file);
  return true;
}
bool run_lreg(pass_state &s) {
  regclass(s.insns, register_count());
  local_alloc();
  return true;
}
bool run_greg(pass_state &s) {
  int failure;
  if (obey_regdecls)
    failure = reload(s.insns, 0, global_reg_dump_file);
  else
    failure = global_alloc(global_reg_dump_file);
  s.failed = failure != 0;
  return !s.failed;
}
bool run_prologue(pass_state &s) {
  reload_completed = 1;
  thread_prologue_and_epilogue_insns(s.insns);
  return true;
}
bool run_sched2(pass_state &) {
  schedule_insns(sched2_dump_file);
  return true;
}
bool run_jump2(pass_state &s) {
  jump_optimize(s.insns, 1, 1, 0);
  return true;
}
bool run_dbr(pass_state &s) {
  dbr_schedule(s.insns, dbr_sched_dump_file);
  return true;
}
bool run_shorten(pass_state &) {
  shorten_branches(get_insns());
  return true;
}
bool run_final(pass_state &s) {
  rtx x = as_decl(s.decl)->rtl;
  if (x == nullptr || x->code != MEM || xexp(x, 0)->code != SYMBOL_REF)
    internal_error("run_final: function rtl is not a symbol in memory");
  const char *fnname = xstr(xexp(x, 0), 0);
  assemble_start_function(s.decl, fnname);
  final_start_function(get_insns(), asm_out_file, optimize);
  final(get_insns(), asm_out_file, optimize, 0);
  final_end_function(get_insns(), asm_out_file, optimize);
  assemble_end_function(s.decl, fnname);
  std::fflush(asm_out_file);
  return true;
}
bool run_dwarf(pass_state &s) {
  dwarfout_file_scope_decl(s.decl, 0);
  return true;
}

// ---- The gates and the ends ------------------------------------------------------

bool at_optimize(const pass_state &) {
  return optimizing();
}
bool always(const pass_state &) {
  return true;
}
bool with_jump(const pass_state &s) {
  return optimizing() || extra_warnings || warn_return_type || s.decl->volatile_flag;
}
bool with_sched(const pass_state &) {
  return optimizing() && flag_schedule_insns;
}
bool with_thread(const pass_state &) {
  return optimizing() && flag_thread_jumps;
}
bool with_cse2(const pass_state &) {
  return optimizing() && flag_rerun_cse_after_loop;
}
bool not_regdecls(const pass_state &) {
  return !obey_regdecls;
}
bool with_sched2(const pass_state &) {
  return optimizing() && flag_schedule_insns_after_reload;
}
bool with_dbr(const pass_state &) {
  return optimizing() && flag_delayed_branch;
}
bool with_dwarf(const pass_state &) {
  return write_symbols == 3;
}

// The function gets no assembly: only its RTL was asked for, only its syntax
// checked, or it is kept for its callers.
bool without_output(const pass_state &s) {
  return rtl_dump_and_exit || flag_syntax_only || as_decl(s.decl)->defer_output;
}

void dump_lreg(FILE *f) {
  dump_flow_info(f);
  dump_local_alloc(f);
}

// Runs one step of the registry with its dump; false when the function ends
// there.
bool run_step(const pass_step &step, pass_state &s) {
  FILE *f = step.dump ? *step.dump : nullptr;
  dump_when when = step.when;
  bool runs = step.gate(s);
  if (when == dump_when::always || (when == dump_when::when_run && runs))
    dump_header(f, s);
  bool go_on = true;
  if (runs) {
    current_pass_name = step.name;
    verify_step_facts(step, s.facts);
    int64_t start = get_run_time();
    go_on = step.run(s);
    if (step.timer)
      *step.timer += get_run_time() - start;
    s.insns = get_insns();
    if (go_on) {
      s.facts |= step.left;
      if (step.verified)
        verify_insn_chain(s.insns, step.name, (facts_in_force(s.facts) & fact_unshared) != 0);
    }
  }
  if (go_on && step.ends && step.ends(s))
    return false;
  bool dumps = when == dump_when::always || when == dump_when::always_after ||
               ((when == dump_when::when_run || when == dump_when::after_run) && runs);
  if (dumps) {
    if (when == dump_when::after_run || when == dump_when::always_after)
      dump_header(f, s);
    if (f && step.dump_extra) {
      int64_t start = get_run_time();
      step.dump_extra(f);
      dump_time += get_run_time() - start;
    }
    dump_chain(f, s);
  }
  return go_on;
}

// ---- What the chain verifier checks --------------------------------------------------

#ifndef NDEBUG
constexpr bool verify_chains = true;
#else
constexpr bool verify_chains = false;
#endif

[[noreturn]] void chain_fault(const char *pass, const char *what, rtx insn) {
  current_pass_name = pass;
  if (insn) {
    print_rtl(stderr, insn);
    std::fputc('\n', stderr);
  }
  internal_error(what);
}

// Whether a constant address: what a mem may have and still be shared.
bool constant_address(rtx x) {
  switch (x->code) {
  case LABEL_REF:
  case SYMBOL_REF:
  case CONST_INT:
  case HIGH:
  case CONST:
    return true;
  default:
    return false;
  }
}

// Whether an rtx may appear in more than one place: the registers, the
// constants and labels, and a mem whose address is a constant address or a
// stack register, alone or plus a constant.
bool shareable(rtx x) {
  switch (x->code) {
  case REG:
  case SCRATCH:
  case CONST_INT:
  case CONST_DOUBLE:
  case SYMBOL_REF:
  case LABEL_REF:
  case CODE_LABEL:
  case PC:
  case CC0:
  case QUEUED:
  case CONST:
    return true;
  case MEM: {
    rtx a = xexp(x, 0);
    if (constant_address(a) || a->code == REG)
      return true;
    return a->code == PLUS && xexp(a, 0)->code == REG && constant_address(xexp(a, 1));
  }
  default:
    return false;
  }
}

// The one sharing an insn's pattern may have: an asm with several outputs is
// a parallel of sets whose asm_operands all hold the same input vector and
// the same input constraint vector.  The first asm_operands met in the insn
// names the pair; a later one holding the same vector has it checked once.
struct insn_asm_vectors {
  rtvec inputs = nullptr;
  rtvec constraints = nullptr;
};

void check_unshared(rtx x, std::set<rtx> &seen, insn_asm_vectors &asm_vectors, const char *pass,
                    rtx insn);

void check_unshared_vector(rtvec v, std::set<rtx> &seen, insn_asm_vectors &asm_vectors,
                           const char *pass, rtx insn) {
  if (v == nullptr)
    return;
  for (int j = 0; j < rtvec_count(v); j++)
    check_unshared(rtvec_elem(v, j), seen, asm_vectors, pass, insn);
}

// Whether the vector V of an asm_operands is the one the insn's first
// asm_operands holds in that place (FIRST), recording it when it is the first.
bool asm_vector_seen(rtvec v, rtvec &first) {
  if (first == nullptr) {
    first = v;
    return false;
  }
  return v == first;
}

void check_unshared(rtx x, std::set<rtx> &seen, insn_asm_vectors &asm_vectors, const char *pass,
                    rtx insn) {
  if (x == nullptr || shareable(x))
    return;
  if (!seen.insert(x).second)
    chain_fault(pass, "an rtx is shared between two places", insn);
  if (x->code == ASM_OPERANDS) {
    if (!asm_vector_seen(asm_operands_input_vec(x), asm_vectors.inputs))
      check_unshared_vector(asm_operands_input_vec(x), seen, asm_vectors, pass, insn);
    if (!asm_vector_seen(asm_operands_input_constraint_vec(x), asm_vectors.constraints))
      check_unshared_vector(asm_operands_input_constraint_vec(x), seen, asm_vectors, pass, insn);
    return; // the other operands are strings and numbers
  }
  const char *fmt = rtx_format[x->code];
  for (int i = 0; fmt[i]; i++) {
    if (fmt[i] == 'e')
      check_unshared(xexp(x, i), seen, asm_vectors, pass, insn);
    else if (fmt[i] == 'E')
      check_unshared_vector(xvec(x, i), seen, asm_vectors, pass, insn);
  }
}

} // namespace

// ---- The registry -------------------------------------------------------------------

const pass_step pass_steps[] = {
// A row's fields come first; the dump and the runner follow from its id and
// dump name.
#define STEP(id, ...) {__VA_ARGS__, .run = run_##id},
#define DUMPED_STEP(id, dump_name, dump_letter, dump_suffix, ...)                                  \
  {__VA_ARGS__, .dump = &dump_name##_dump_file, .letter = dump_letter, .suffix = dump_suffix,      \
   .run = run_##id},
#include "driver/passes.def"
#undef DUMPED_STEP
#undef STEP
};
const size_t pass_step_count = sizeof pass_steps / sizeof pass_steps[0];

const pass_step *find_pass_step(const char *name) {
  for (const pass_step &step : pass_steps)
    if (std::strcmp(step.name, name) == 0)
      return &step;
  return nullptr;
}

const char *pass_fact_text(pass_fact fact) {
  switch (fact) {
  case fact_unshared:
    return "insns unshared";
  case fact_instantiated:
    return "virtual registers instantiated";
  case fact_life:
    return "life info valid";
  case fact_allocated:
    return "registers allocated";
  case fact_reload:
    return "reload completed";
  case fact_prologue:
    return "prologue and epilogue emitted";
  case fact_lengths:
    return "insn lengths known";
  case fact_output:
    return "assembly written";
  }
  return "?";
}

pass_facts facts_in_force(pass_facts recorded) {
  const pass_facts flagged = fact_instantiated | fact_reload | fact_lengths;
  pass_facts held = recorded & ~flagged;
  if (virtuals_instantiated)
    held |= fact_instantiated;
  if (reload_completed)
    held |= fact_reload;
  if (insn_lengths != nullptr)
    held |= fact_lengths;
  return held;
}

const char *missing_fact(const pass_step &step, pass_facts recorded) {
  pass_facts held = facts_in_force(recorded);
  for (int i = 0; i < pass_fact_count; i++) {
    pass_facts bit = pass_facts{1} << i;
    if ((step.required & bit) != 0 && (held & bit) == 0)
      return pass_fact_text(static_cast<pass_fact>(bit));
  }
  return nullptr;
}

// ---- The chain verifier -------------------------------------------------------------

void verify_step_facts(const pass_step &step, pass_facts recorded) {
  if (!verify_chains)
    return;
  if (const char *fact = missing_fact(step, recorded)) {
    static char what[128];
    std::snprintf(what, sizeof what, "a fact the pass requires does not hold: %s", fact);
    chain_fault(step.name, what, nullptr);
  }
}

// Whether INSN is recognised, leaving its remembered code as it was: the
// verifier runs only in assertion builds, and what it looks at must not show
// in the dumps written after it.
static bool recognised_without_memo(rtx insn) {
  int remembered = insn_recognized_code(insn);
  bool ok = recog_memoized(insn) >= 0;
  insn_recognized_code(insn) = remembered;
  return ok;
}

void verify_insn_chain(rtx first, const char *pass, bool after_unshare) {
  if (!verify_chains)
    return;
  std::set<int> uids;
  std::set<rtx> seen;
  rtx prev = nullptr;
  for (rtx insn = first; insn != nullptr; insn = insn_next(insn)) {
    if (insn_previous(insn) != prev)
      chain_fault(pass, "the chain's backward link does not match", insn);
    if (!uids.insert(insn_uid(insn)).second)
      chain_fault(pass, "two insns have the same uid", insn);
    rtx_code c = insn->code;
    if (c == INSN || c == JUMP_INSN || c == CALL_INSN) {
      rtx pattern = insn_pattern(insn);
      if (after_unshare) {
        insn_asm_vectors asm_vectors;
        check_unshared(pattern, seen, asm_vectors, pass, insn);
      }
      // What the machine description does not match: uses and clobbers, an
      // asm (with operands, or a basic asm's text alone), jump tables, and
      // a filled delay-slot group.
      if (reload_completed && pattern->code != USE && pattern->code != CLOBBER &&
          pattern->code != ASM_INPUT && asm_noperands(pattern) < 0 && pattern->code != ADDR_VEC &&
          pattern->code != ADDR_DIFF_VEC && pattern->code != SEQUENCE &&
          !recognised_without_memo(insn))
        chain_fault(pass, "an insn is not recognised after reload", insn);
    } else if (c == CODE_LABEL) {
      if (code_label_use_count(insn) < 0)
        chain_fault(pass, "a label's use count is negative", insn);
    }
    prev = insn;
  }
}

int function_diagnostics_base;

void rest_of_compilation(tree decl) {
  int64_t start_time = get_run_time();
  pass_state s{decl, get_insns(), false, 0, false, nullptr, nullptr};
  declaration_node *d = as_decl(decl);
  const char *outer_pass = current_pass_name;
  current_pass_name = "integrate";

  function_errors = errorcount + sorrycount > function_diagnostics_base;

  for (const pass_step &step : pass_steps)
    if (!run_step(step, s))
      break;
  bool remembered = s.remembered;
  tree saved_block = s.saved_block, saved_arguments = s.saved_arguments;

  if (remembered) {
    d->initial = saved_block;
    d->arguments = saved_arguments;
  }
  reset_function_exit_state();
  resume_temporary_allocation();
  parse_time -= get_run_time() - start_time;
  current_pass_name = outer_pass;
}

void rest_of_decl_compilation(tree decl, const char *asmspec, int top_level, int at_end) {
  declaration_node *d = as_decl(decl);
  if (decl->static_flag || d->external || decl->code == function_decl) {
    int64_t start = get_run_time();
    make_decl_rtl(decl, asmspec, top_level);
    bool external_constant = decl->code == var_decl && d->external && decl->readonly &&
                             d->initial != nullptr && d->initial != error_mark_node;
    bool tentative =
        top_level && !at_end && (d->initial == nullptr || d->initial == error_mark_node);
    if (!external_constant && !tentative)
      assemble_variable(decl, top_level, at_end, 0);
    if (decl == last_assemble_variable_decl && !flag_inhibit_size_directive && d->size != nullptr &&
        !at_end && top_level && d->initial == error_mark_node && size_directive_output == 0) {
      size_directive_output = 1;
      std::fprintf(asm_out_file, "\t%s\t ", ".size");
      assemble_name(asm_out_file, identifier_pointer(d->assembler_name));
      std::fprintf(asm_out_file, ",%d\n", int_size_in_bytes(decl->type));
    }
    varconst_time += get_run_time() - start;
  } else if (d->regdecl && asmspec != nullptr) {
    if (decode_reg_name(asmspec) >= 0) {
      d->rtl = nullptr;
      make_decl_rtl(decl, asmspec, top_level);
    } else {
      error("invalid register name `%s' for register variable", asmspec);
    }
  }
}

void rest_of_type_compilation(tree, int) {}
