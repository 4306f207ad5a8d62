// The per-function pass sequence.  rest_of_compilation makes the inlining
// decision, instantiates the virtual registers and runs the first jump pass;
// then it walks pass_table (thread, cse, loop, cse2, flow, combine, sched,
// local and global allocation with reload), inserts the prologue and
// epilogue, walks late_pass_table (sched2, jump2, delayed branches) and ends
// with branch shortening and final.  Each table row names a pass, the dump
// it writes, the gate that says whether it runs, what it runs and the timer
// it charges.  In builds with assertions the chain is verified after every
// pass that changes it.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "c/c-lang.h"
#include "driver/flags.h"
#include "driver/passes.h"
#include "driver/state-reset.h"
#include "driver/toplev.h"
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

// The function being compiled and what the passes share about it.
struct pass_state {
  tree decl;
  rtx insns;
  bool failed; // register allocation failed: no assembly for this function
};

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

// ---- The passes ---------------------------------------------------------------------

// The jump optimiser run from inside a CSE row, timed as jump time.
void jump_from_cse(pass_state &s, int64_t &row_timer, int after_regscan) {
  int64_t t = get_run_time();
  jump_optimize(s.insns, 0, 0, after_regscan);
  int64_t d = get_run_time() - t;
  jump_time += d;
  row_timer -= d;
  s.insns = get_insns();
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
bool run_thread_before_loop(pass_state &s) {
  thread_jumps(s.insns, register_count(), 1);
  return true;
}
bool run_thread_after_loop(pass_state &s) {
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
      tree body = as_decl(s.decl)->initial;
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
bool run_local_alloc(pass_state &s) {
  regclass(s.insns, register_count());
  local_alloc();
  return true;
}
bool run_global_alloc(pass_state &s) {
  int failure;
  if (obey_regdecls)
    failure = reload(s.insns, 0, global_reg_dump_file);
  else
    failure = global_alloc(global_reg_dump_file);
  s.failed = failure != 0;
  return !s.failed;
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

// Whether the optimisation passes run for this function: not after an error
// (or a sorry) in its definition.  The front end goes on after an error with
// whatever trees it could build, and the insn chain made from them is one the
// allocation and output passes take (they report what they find, asm operand
// errors for one), but not always one the optimisers can.
bool function_errors;
bool optimizing() {
  return optimize > 0 && !function_errors;
}

bool at_optimize() {
  return optimizing();
}
bool always() {
  return true;
}
bool with_sched() {
  return optimizing() && flag_schedule_insns;
}
bool with_thread() {
  return optimizing() && flag_thread_jumps;
}
bool with_cse2() {
  return optimizing() && flag_rerun_cse_after_loop;
}
bool not_regdecls() {
  return !obey_regdecls;
}
bool with_sched2() {
  return optimizing() && flag_schedule_insns_after_reload;
}
bool with_dbr() {
  return optimizing() && flag_delayed_branch;
}

// When a pass's dump receives the function.
enum class dump_when {
  none,      // the pass writes no dump
  always,    // header and chain whether or not the pass ran
  when_run,  // only when the pass ran
  after_run, // only when the pass ran, the header after what the pass wrote
};

struct pass_row {
  const char *name;
  FILE **dump;
  dump_when when;
  bool (*gate)();
  bool (*run)(pass_state &); // false: stop, the function gets no assembly
  int64_t *timer;
  void (*dump_extra)(FILE *); // written between the header and the chain
};

void dump_lreg(FILE *f) {
  dump_flow_info(f);
  dump_local_alloc(f);
}

// From the jump dump on, in order.  Every row's dump receives the function
// after the row's pass as described by its dump_when.
const pass_row pass_table[] = {
    {"thread", nullptr, dump_when::none, with_thread, run_thread_before_loop, &jump_time, nullptr},
    {"cse", &cse_dump_file, dump_when::always, at_optimize, run_cse, &cse_time, nullptr},
    {"loop", &loop_dump_file, dump_when::always, at_optimize, run_loop, &loop_time, nullptr},
    {"cse2", &cse2_dump_file, dump_when::always, with_cse2, run_cse2, &cse2_time, nullptr},
    {"thread2", nullptr, dump_when::none, with_thread, run_thread_after_loop, &jump_time, nullptr},
    {"flow", &flow_dump_file, dump_when::always, always, run_flow, &flow_time, nullptr},
    {"combine", &combine_dump_file, dump_when::always, at_optimize, run_combine, &combine_time,
     dump_combine_stats},
    {"sched", &sched_dump_file, dump_when::always, with_sched, run_sched, &sched_time, nullptr},
    {"lreg", &local_reg_dump_file, dump_when::always, not_regdecls, run_local_alloc,
     &local_alloc_time, dump_lreg},
    {"greg", &global_reg_dump_file, dump_when::always, always, run_global_alloc, &global_alloc_time,
     dump_global_regs},
};

// After reload and the prologue and epilogue.
const pass_row late_pass_table[] = {
    {"sched2", &sched2_dump_file, dump_when::when_run, with_sched2, run_sched2, &sched2_time,
     nullptr},
    {"jump2", &jump2_opt_dump_file, dump_when::always, at_optimize, run_jump2, &jump_time, nullptr},
    {"dbr", &dbr_sched_dump_file, dump_when::after_run, with_dbr, run_dbr, &dbr_sched_time,
     nullptr},
};

// Runs the rows in order; false when one stopped the function.
template <size_t N> bool run_rows(const pass_row (&rows)[N], pass_state &s, bool after_unshare) {
  for (const pass_row &row : rows) {
    FILE *f = row.dump ? *row.dump : nullptr;
    bool runs = row.gate();
    bool dumps = row.when == dump_when::always || (row.when != dump_when::none && runs);
    if (row.when == dump_when::always || (row.when == dump_when::when_run && runs))
      dump_header(f, s);
    bool go_on = true;
    if (runs) {
      current_pass_name = row.name;
      int64_t start = get_run_time();
      go_on = row.run(s);
      *row.timer += get_run_time() - start;
      s.insns = get_insns();
      if (go_on)
        verify_insn_chain(s.insns, row.name, after_unshare);
    }
    if (dumps) {
      if (row.when == dump_when::after_run)
        dump_header(f, s);
      if (f && row.dump_extra) {
        int64_t start = get_run_time();
        row.dump_extra(f);
        dump_time += get_run_time() - start;
      }
      dump_chain(f, s);
    }
    if (!go_on)
      return false;
  }
  return true;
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

// ---- The chain verifier -----------------------------------------------------------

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

void check_unshared(rtx x, std::set<rtx> &seen, const char *pass, rtx insn) {
  if (x == nullptr || shareable(x))
    return;
  if (!seen.insert(x).second)
    chain_fault(pass, "an rtx is shared between two places", insn);
  const char *fmt = rtx_format[x->code];
  for (int i = 0; fmt[i]; i++) {
    if (fmt[i] == 'e')
      check_unshared(xexp(x, i), seen, pass, insn);
    else if (fmt[i] == 'E' && xvec(x, i) != nullptr)
      for (int j = 0; j < xveclen(x, i); j++)
        check_unshared(xvecexp(x, i, j), seen, pass, insn);
  }
}

} // namespace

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
      if (after_unshare)
        check_unshared(insn_pattern(insn), seen, pass, insn);
      if (reload_completed && insn_pattern(insn)->code != USE &&
          insn_pattern(insn)->code != CLOBBER && asm_noperands(insn_pattern(insn)) < 0 &&
          insn_pattern(insn)->code != ADDR_VEC && insn_pattern(insn)->code != ADDR_DIFF_VEC &&
          insn_pattern(insn)->code != SEQUENCE && recog_memoized(insn) < 0)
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
  pass_state s{decl, get_insns(), false};
  declaration_node *d = as_decl(decl);
  tree saved_block = nullptr, saved_arguments = nullptr;
  bool remembered = false;
  const char *outer_pass = current_pass_name;
  current_pass_name = "integrate";

  function_errors = errorcount + sorrycount > function_diagnostics_base;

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
          goto exit;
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
        goto exit;
      }
    }
    if (d->inline_flag || d->defer_output) {
      dwarf_abstract_instance(decl);
      saved_block = d->initial;
      saved_arguments = d->arguments;
      remembered = true;
      int64_t t = get_run_time();
      save_for_inline_copying(decl);
      integration_time += get_run_time() - t;
      s.insns = get_insns();
    }
    if (d->inline_flag && d->external)
      goto exit;
  }

  if (!d->defer_output)
    decl->asm_written = 1;
  rtx_equal_function_value_matters = 0;

  if ((rtl_dump_and_exit || flag_syntax_only) && !warn_return_type)
    goto exit;

  current_pass_name = "instantiation";
  rtl_in_current_obstack();
  unshare_all_rtl(s.insns);
  instantiate_virtual_regs(current_function_decl, s.insns);
  s.insns = get_insns();
  verify_insn_chain(s.insns, "instantiation", true);

  if (optimizing() || extra_warnings || warn_return_type || decl->volatile_flag) {
    current_pass_name = "jump";
    int64_t t = get_run_time();
    reg_scan(s.insns, register_count(), 0);
    jump_optimize(s.insns, 0, 0, 1);
    jump_time += get_run_time() - t;
    s.insns = get_insns();
    verify_insn_chain(s.insns, "jump", true);
  }

  if (rtl_dump_and_exit || flag_syntax_only || d->defer_output)
    goto exit;

  dump_header(jump_opt_dump_file, s);
  dump_chain(jump_opt_dump_file, s);

  cse_not_expected = 1;
  if (optimize > 0)
    obey_regdecls = 0;
  regclass_init();

  if (!run_rows(pass_table, s, true))
    goto exit;

  reload_completed = 1;
  current_pass_name = "prologue and epilogue";
  thread_prologue_and_epilogue_insns(s.insns);
  s.insns = get_insns();
  verify_insn_chain(s.insns, "prologue and epilogue", true);

  if (!run_rows(late_pass_table, s, true))
    goto exit;

  {
    current_pass_name = "shorten-branch";
    int64_t t = get_run_time();
    shorten_branches(get_insns());
    shorten_branch_time += get_run_time() - t;
  }

  {
    current_pass_name = "final";
    int64_t t = get_run_time();
    rtx x = d->rtl;
    if (x == nullptr || x->code != MEM || xexp(x, 0)->code != SYMBOL_REF)
      internal_error("rest_of_compilation: function rtl is not a symbol in memory");
    const char *fnname = xstr(xexp(x, 0), 0);
    assemble_start_function(decl, fnname);
    final_start_function(get_insns(), asm_out_file, optimize);
    final(get_insns(), asm_out_file, optimize, 0);
    final_end_function(get_insns(), asm_out_file, optimize);
    assemble_end_function(decl, fnname);
    std::fflush(asm_out_file);
    final_time += get_run_time() - t;
  }

  if (write_symbols == 3) {
    current_pass_name = "dwarf";
    int64_t t = get_run_time();
    dwarfout_file_scope_decl(decl, 0);
    symout_time += get_run_time() - t;
  }

exit:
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
