// zol-rtl-pass: a test tool that reads one function's insn chain in the RTL
// dump notation from standard input, runs the named steps on it in order and
// writes what they leave, so that a pass can be tested on a small written
// chain with FileCheck.
//
//   zol-rtl-pass [-O] [-mSWITCH]... [-fFLAG]... [-ffixed-REG]... [-fgeneral-regs=N,...] STEP...
//   zol-rtl-pass --steps
//
// A STEP is either a step of the compiler's pass registry (driver/passes.def),
// run by the code the compiler runs for it, or one of the tool's own
// commands.  A registry step writes its dump on standard output (the dump's
// extra text included, not the chain: "print" writes that), and runs only
// when the phase facts it requires hold; a chain as read counts as
// unshared, "life", "stupid" and the flow step leave valid life info,
// "after-reload" counts reload as done, "reload" and "global" count the
// registers as allocated.  Registry steps that need the whole function
// (integrate, instantiation, final, dwarf) run only inside the compiler.
// "--steps" lists the registry's steps, each with "runs" or "compiler only".
//
// The tool's commands: regclass (class preferencing), stupid (the non-optimising
// allocator), stupid-flow (the same with its flow dump), life (basic blocks and life analysis
// without the dump), flow-dump (the flow dump of the life
// tables), prefs (the preferred and alternate class of each pseudo), renumber (the hard register of
// each pseudo), reload (the reload pass), reload-dump (the same with its dump lines on standard
// output), check (every insn is recognised and meets its constraints strictly; each one that does
// not is named), assign=P:R (pseudo P in hard register R), frame=N (N bytes of locals in the
// frame), next=FILE (the following function of the run, read from FILE), print (the chain),
// jump-noscan (the jump optimiser, no flags and no register scan), jump-noop (the jump optimiser
// deleting no-op moves), jump-cross (the jump optimiser with cross-jumping and no-op moves, as
// jump2 runs it, on a chain not through reload), reach (whether the jump optimiser found the end
// of the function reachable), labels (the use count of each label and the label of each jump),
// after-reload (reload counts as done, for sched2, jump2 and dbr on a chain of hard registers),
// local (local allocation, equivalences included, without class preferencing), lreg-dump (its
// dump lines), global (global allocation, which runs reload), global-dump (the same with the
// .greg lines on standard output), share=P:Q (pseudos P and Q may share a register, as the loop
// optimiser would say), unshared (names each insn holding a part, other than a register,
// constant, label or memory reference, that another place holds too).
// What a registry step gets in the tool before it runs: flow and dbr set the
// optimisation level 1; thread scans the registers first (the jump step's
// scan in the compiler); loop shares the small constants and counts the
// labels' jumps, as in a compiled chain; greg and reload count the virtual
// registers as instantiated (a written chain has none).
// -O sets the optimisation level 1; -fstrength-reduce adds induction variables to loop.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>
#include <utility>

#include "combine/combine.h"
#include "base/flags.h"
#include "driver/passes.h"
#include "base/state-reset.h"
#include "driver/toplev.h"
#include "expand/function-internal.h"
#include "expand/function.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "opt/jump.h"
#include "opt/loop.h"
#include "regalloc/flow.h"
#include "regalloc/global.h"
#include "regalloc/local-alloc.h"
#include "regalloc/regclass.h"
#include "regalloc/reload.h"
#include "regalloc/stupid.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "sched/reorg.h"
#include "sched/sched.h"
#include "target/mips-options.h"
#include "target/recog.h"
#include "target/target-facts.h"
#include "tree/storage.h"
#include "tree/tree.h"

namespace {

// Every pseudo register the chain mentions gets its rtx in regno_reg_rtx;
// the numbers it does not mention have none.
void note_registers(rtx x, std::vector<rtx> &seen) {
  if (x == nullptr)
    return;
  if (x->code == REG) {
    size_t r = static_cast<size_t>(reg_number(x));
    if (r >= seen.size())
      seen.resize(r + 1, nullptr);
    if (seen[r] == nullptr)
      seen[r] = x;
    return;
  }
  const char *fmt = rtx_format[x->code];
  for (int i = 0; i < rtx_length[x->code]; i++) {
    if (fmt[i] == 'e')
      note_registers(xexp(x, i), seen);
    else if ((fmt[i] == 'E' || fmt[i] == 'V') && xvec(x, i))
      for (int j = 0; j < xveclen(x, i); j++)
        note_registers(xvecexp(x, i, j), seen);
  }
}

// The small const_ints of x replaced by the shared ones that gen_rtx hands
// out (the reader makes a fresh object each time).
rtx share_small_constants(rtx x) {
  if (x == nullptr)
    return x;
  if (x->code == CONST_INT)
    return intval(x) >= -64 && intval(x) <= 64 ? gen_const_int(intval(x)) : x;
  const char *fmt = rtx_format[x->code];
  for (int i = 0; i < rtx_length[x->code]; i++) {
    if (fmt[i] == 'e')
      xexp(x, i) = share_small_constants(xexp(x, i));
    else if ((fmt[i] == 'E' || fmt[i] == 'V') && xvec(x, i))
      for (int j = 0; j < xveclen(x, i); j++)
        xvecexp(x, i, j) = share_small_constants(xvecexp(x, i, j));
  }
  return x;
}

void install_registers(rtx first) {
  std::vector<rtx> seen;
  int max_uid = 0;
  rtx last = nullptr;
  for (rtx insn = first; insn; insn = insn_next(insn)) {
    last = insn;
    if (insn_uid(insn) > max_uid)
      max_uid = insn_uid(insn);
    if (insn->code == INSN || insn->code == JUMP_INSN || insn->code == CALL_INSN) {
      note_registers(insn_pattern(insn), seen);
      note_registers(insn_reg_note_list(insn), seen);
      if (insn->code == CALL_INSN)
        note_registers(insn_call_usage_list(insn), seen);
    }
  }
  while (reg_rtx_no < static_cast<int>(seen.size()))
    gen_reg_rtx(SImode);
  for (int r = first_ordinary_pseudo; r < reg_rtx_no; r++)
    regno_reg_rtx[r] =
        static_cast<size_t>(r) < seen.size() ? seen[static_cast<size_t>(r)] : nullptr;
  set_new_first_and_last_insn(first, last);
  cur_insn_uid = max_uid + 1;
  // The function's labels are those the chain holds, numbered as written
  // (a chain may stand for a later function of a file, its labels not
  // starting at the file's first).
  int first_label = -1, last_label = -1;
  for (rtx insn = first; insn; insn = insn_next(insn))
    if (insn->code == CODE_LABEL) {
      int n = code_label_number(insn);
      first_label = first_label < 0 || n < first_label ? n : first_label;
      last_label = n > last_label ? n : last_label;
    }
  if (first_label >= 0)
    set_new_first_and_last_label_num(first_label, last_label + 1);
}

// What the reload pass driver would have done before analysing the insns:
// allocated pseudos carry their hard register's number, unallocated ones
// have a stack slot, and a pseudo set once from a constant with a REG_EQUIV
// note stands for that constant.
std::vector<rtx> equiv_constant_table, equiv_mem_table, equiv_loc_table, equiv_address_table;

void renumber_registers(rtx x) {
  if (x == nullptr)
    return;
  if (x->code == REG) {
    int r = reg_number(x);
    if (r >= first_pseudo_register && reg_renumber && reg_renumber[r] >= 0)
      reg_number(x) = reg_renumber[r];
    return;
  }
  const char *fmt = rtx_format[x->code];
  for (int i = 0; i < rtx_length[x->code]; i++) {
    if (fmt[i] == 'e')
      renumber_registers(xexp(x, i));
    else if ((fmt[i] == 'E' || fmt[i] == 'V') && xvec(x, i))
      for (int j = 0; j < xveclen(x, i); j++)
        renumber_registers(xvecexp(x, i, j));
  }
}

void prepare_reload(rtx first, int nregs) {
  size_t n = static_cast<size_t>(nregs);
  equiv_constant_table.assign(n, nullptr);
  equiv_mem_table.assign(n, nullptr);
  equiv_loc_table.assign(n, nullptr);
  equiv_address_table.assign(n, nullptr);
  reg_equiv_constant = equiv_constant_table.data();
  reg_equiv_mem = equiv_mem_table.data();
  reg_equiv_memory_loc = equiv_loc_table.data();
  reg_equiv_address = equiv_address_table.data();
  if (reg_renumber == nullptr) {
    reg_renumber = reinterpret_cast<int16_t *>(oballoc(static_cast<int>(sizeof(int16_t) * n)));
    for (int r = 0; r < nregs; r++)
      reg_renumber[r] = static_cast<int16_t>(r < first_pseudo_register ? r : -1);
  }
  for (rtx insn = first; insn; insn = insn_next(insn))
    if (insn->code == INSN || insn->code == JUMP_INSN || insn->code == CALL_INSN) {
      rtx set = single_set(insn);
      rtx note = find_reg_note(insn, REG_EQUIV, nullptr);
      if (set && note && set_dest(set)->code == REG && constant_p(xexp(note, 0)))
        equiv_constant_table[static_cast<size_t>(reg_number(set_dest(set)))] = xexp(note, 0);
    }
  int offset = 16;
  for (int r = first_ordinary_pseudo; r < nregs; r++) {
    rtx reg = regno_reg_rtx[r];
    if (reg == nullptr || reg_renumber[r] >= 0 || equiv_constant_table[static_cast<size_t>(r)])
      continue;
    rtx slot =
        gen_rtx(MEM, reg->mode, gen_rtx(PLUS, SImode, stack_pointer_rtx, gen_const_int(offset)));
    offset += get_mode_size(reg->mode) < 4 ? 4 : get_mode_size(reg->mode);
    equiv_mem_table[static_cast<size_t>(r)] = equiv_loc_table[static_cast<size_t>(r)] = slot;
  }
  for (rtx insn = first; insn; insn = insn_next(insn))
    if (insn->code == INSN || insn->code == JUMP_INSN || insn->code == CALL_INSN) {
      renumber_registers(insn_pattern(insn));
      renumber_registers(insn_reg_note_list(insn));
    }
}

// The reloads find_reloads records for every insn, listed by debug_reload
// on standard error.
void list_reloads(rtx first, int nregs, int replace) {
  prepare_reload(first, nregs);
  reload_in_progress = 1;
  rtx secondary_memlocs[num_machine_modes] = {};
  insn_reloads rl(secondary_memlocs);
  for (rtx insn = first; insn; insn = insn_next(insn)) {
    if (insn->code != INSN && insn->code != JUMP_INSN && insn->code != CALL_INSN)
      continue;
    // Reload deletes the insn that sets a pseudo to its equivalent constant.
    rtx set = single_set(insn);
    if (set && set_dest(set)->code == REG && reg_number(set_dest(set)) >= first_pseudo_register &&
        reg_equiv_constant[reg_number(set_dest(set))])
      continue;
    std::fprintf(stderr, ";; insn %d\n", insn_uid(insn));
    rl.find_reloads(insn, replace, 0, 1, nullptr);
    rl.debug_reload();
  }
  reload_in_progress = 0;
}

// The pc and the argument, frame and stack pointers of the written chain
// become the shared objects the expanders use, as register elimination
// expects; so does every pseudo's rtx, which is made the one object of its
// number.
rtx share_pointers(rtx x, std::vector<rtx> &pseudos) {
  if (x == nullptr)
    return x;
  if (x->code == PC)
    return pc_rtx;
  if (x->code == REG) {
    int r = reg_number(x);
    if (x->mode == pointer_mode()) {
      if (r == arg_pointer_regnum)
        return arg_pointer_rtx;
      if (r == frame_pointer_regnum)
        return frame_pointer_rtx;
      if (r == stack_pointer_regnum)
        return stack_pointer_rtx;
    }
    if (r >= first_ordinary_pseudo && r < max_reg_num() && regno_reg_rtx[r] &&
        regno_reg_rtx[r]->mode == x->mode)
      return regno_reg_rtx[r];
    return x;
  }
  const char *fmt = rtx_format[x->code];
  for (int i = 0; i < rtx_length[x->code]; i++) {
    if (fmt[i] == 'e')
      xexp(x, i) = share_pointers(xexp(x, i), pseudos);
    else if ((fmt[i] == 'E' || fmt[i] == 'V') && xvec(x, i))
      for (int j = 0; j < xveclen(x, i); j++)
        xvecexp(x, i, j) = share_pointers(xvecexp(x, i, j), pseudos);
  }
  return x;
}

void share_registers(rtx first) {
  std::vector<rtx> pseudos;
  for (rtx insn = first; insn; insn = insn_next(insn))
    if (insn->code == INSN || insn->code == JUMP_INSN || insn->code == CALL_INSN) {
      insn_pattern(insn) = share_pointers(insn_pattern(insn), pseudos);
      insn_reg_note_list(insn) = share_pointers(insn_reg_note_list(insn), pseudos);
    }
}

// Reload after the allocator, with the stack slots in the frame of an
// instantiated function.
int run_reload(rtx first, FILE *dump) {
  virtuals_instantiated = 1;
  int failed = reload(first, 0, dump);
  if (failed)
    std::printf(";; reload failed\n");
  return failed;
}

void check_constraints(rtx first) {
  int bad = 0;
  for (rtx insn = first; insn; insn = insn_next(insn)) {
    if (insn->code != INSN && insn->code != JUMP_INSN && insn->code != CALL_INSN)
      continue;
    rtx body = insn_pattern(insn);
    if (body->code == USE || body->code == CLOBBER || body->code == ASM_INPUT ||
        asm_noperands(body) >= 0)
      continue;
    int code = recog_memoized(insn);
    bool ok = code >= 0;
    if (ok) {
      insn_extract(insn);
      ok = constrain_operands(code, 1);
    }
    if (!ok) {
      std::printf(";; insn %d fails its constraints\n", insn_uid(insn));
      bad++;
    }
  }
  std::printf(";; %d insns fail their constraints\n", bad);
}

void print_preferences() {
  for (int r = first_ordinary_pseudo; r < max_reg_num(); r++)
    if (regno_reg_rtx[r])
      std::printf(";; pref %d %s %s\n", r, reg_class_names[reg_preferred_class(r)],
                  reg_class_names[reg_alternate_class(r)]);
}

void print_renumber() {
  for (int r = first_ordinary_pseudo; r < max_reg_num(); r++)
    if (regno_reg_rtx[r])
      std::printf(";; reg %d -> %d\n", r, reg_renumber ? reg_renumber[r] : -1);
}

void print_labels(rtx first) {
  for (rtx insn = first; insn; insn = insn_next(insn)) {
    if (insn->code == CODE_LABEL)
      std::printf(";; label %d uses %d\n", insn_uid(insn), code_label_use_count(insn));
    else if (insn->code == JUMP_INSN)
      std::printf(";; jump %d to %d\n", insn_uid(insn),
                  insn_jump_target_label(insn) ? insn_uid(insn_jump_target_label(insn)) : 0);
  }
}

// Whether x or a part of it, other than the registers, constants, labels
// and memory references that may be shared, was met before in the chain.
bool shared_part(rtx x, std::set<rtx> &seen) {
  if (x == nullptr)
    return false;
  switch (x->code) {
  case REG:
  case SCRATCH:
  case CONST_INT:
  case CONST_DOUBLE:
  case CONST:
  case SYMBOL_REF:
  case LABEL_REF:
  case CODE_LABEL:
  case PC:
  case CC0:
  case MEM:
    return false;
  default:
    break;
  }
  if (!seen.insert(x).second)
    return true;
  const char *fmt = rtx_format[x->code];
  for (int i = 0; fmt[i]; i++) {
    if (fmt[i] == 'e' && shared_part(xexp(x, i), seen))
      return true;
    if (fmt[i] == 'E' && xvec(x, i))
      for (int j = 0; j < xveclen(x, i); j++)
        if (shared_part(xvecexp(x, i, j), seen))
          return true;
  }
  return false;
}

void check_unshared(rtx first) {
  std::set<rtx> seen;
  for (rtx insn = first; insn; insn = insn_next(insn))
    if ((insn->code == INSN || insn->code == JUMP_INSN || insn->code == CALL_INSN) &&
        shared_part(insn_pattern(insn), seen))
      std::printf(";; insn %d shares an rtx\n", insn_uid(insn));
}

// ---- The registry steps -------------------------------------------------------------

// What the tool does before a registry step on a written chain; one per row
// of driver/passes.def, nullptr for a step that runs only inside the compiler.
using prepare_fn = void (*)(rtx first, int nregs);
void prepare_nothing(rtx, int) {}
void prepare_optimize(rtx, int) {
  optimize = 1;
}
void prepare_thread(rtx first, int nregs) {
  reg_scan(first, nregs, 0);
}
void prepare_loop(rtx first, int) {
  // The small constants are the shared objects, as in a compiled chain,
  // and the labels count the jumps to them.
  for (rtx insn = first; insn; insn = insn_next(insn))
    if (insn->code == CODE_LABEL)
      code_label_use_count(insn) = 0;
  for (rtx insn = first; insn; insn = insn_next(insn))
    if (insn->code == INSN || insn->code == JUMP_INSN || insn->code == CALL_INSN) {
      insn_pattern(insn) = share_small_constants(insn_pattern(insn));
      if (insn->code == JUMP_INSN)
        mark_jump_label(insn_pattern(insn), insn, 0);
    }
}
void prepare_instantiated(rtx, int) {
  virtuals_instantiated = 1;
}

constexpr prepare_fn prepare_integrate = nullptr;
constexpr prepare_fn prepare_instantiation = nullptr;
constexpr prepare_fn prepare_jump = prepare_nothing;
constexpr prepare_fn prepare_setup = prepare_nothing;
constexpr prepare_fn prepare_cse = prepare_nothing;
constexpr prepare_fn prepare_cse2 = prepare_nothing;
constexpr prepare_fn prepare_thread2 = prepare_nothing;
constexpr prepare_fn prepare_flow = prepare_optimize;
constexpr prepare_fn prepare_combine = prepare_nothing;
constexpr prepare_fn prepare_sched = prepare_nothing;
constexpr prepare_fn prepare_lreg = prepare_nothing;
constexpr prepare_fn prepare_greg = prepare_instantiated;
constexpr prepare_fn prepare_prologue = prepare_nothing;
constexpr prepare_fn prepare_sched2 = prepare_nothing;
constexpr prepare_fn prepare_jump2 = prepare_nothing;
constexpr prepare_fn prepare_dbr = prepare_optimize;
constexpr prepare_fn prepare_shorten = prepare_nothing;
constexpr prepare_fn prepare_final = nullptr;
constexpr prepare_fn prepare_dwarf = nullptr;

const prepare_fn step_preparations[] = {
#define STEP(id, ...) prepare_##id,
#define DUMPED_STEP(id, ...) prepare_##id,
#include "driver/passes.def"
#undef DUMPED_STEP
#undef STEP
};

// Runs a registry step with its dump on standard output; false when the
// step stopped the function.
bool run_registry_step(const pass_step &step, pass_facts &facts) {
  FILE *saved = nullptr;
  if (step.dump) {
    saved = *step.dump;
    *step.dump = stdout;
  }
  pass_state s{nullptr, get_insns(), false, facts, false, nullptr, nullptr};
  bool go_on = step.run(s);
  if (step.dump_extra)
    step.dump_extra(stdout);
  std::fflush(stdout);
  if (step.dump)
    *step.dump = saved;
  if (go_on)
    facts |= step.left;
  return go_on;
}

} // namespace

int main(int argc, char **argv) {
  std::vector<const char *> passes;
  std::vector<std::pair<std::string, int>> register_options;
  target_flags = 0;
  if (argc == 2 && std::strcmp(argv[1], "--steps") == 0) {
    for (size_t i = 0; i < pass_step_count; i++)
      std::printf("%s: %s\n", pass_steps[i].name, step_preparations[i] ? "runs" : "compiler only");
    return 0;
  }
  for (int i = 1; i < argc; i++) {
    const char *a = argv[i];
    if (std::strncmp(a, "-mcpu=", 6) == 0) {
      mips_cpu_string = a + 6;
    } else if (std::strncmp(a, "-mips", 5) == 0) {
      mips_isa_string = a + 5;
    } else if (std::strncmp(a, "-m", 2) == 0) {
      set_target_switch(a + 2);
    } else if (std::strncmp(a, "-ffixed-", 8) == 0) {
      register_options.push_back({a + 8, 0});
    } else if (std::strncmp(a, "-fcall-used-", 12) == 0) {
      register_options.push_back({a + 12, 1});
    } else if (std::strncmp(a, "-fcall-saved-", 13) == 0) {
      register_options.push_back({a + 13, 2});
    } else if (std::strcmp(a, "-fexpensive-optimizations") == 0) {
      flag_expensive_optimizations = 1;
    } else if (std::strcmp(a, "-fcaller-saves") == 0) {
      flag_caller_saves = 1;
    } else if (std::strncmp(a, "-fgeneral-regs=", 15) == 0) {
      // Only the listed general registers stay allocatable; the other
      // ordinary ones are fixed, so that a small chain runs out of them.
      std::vector<bool> keep(32, false);
      for (const char *p = a + 15; *p;) {
        int r = std::atoi(p);
        if (r >= 0 && r < 32)
          keep[static_cast<size_t>(r)] = true;
        while (*p && *p != ',')
          p++;
        if (*p == ',')
          p++;
      }
      for (int r = 1; r < 32; r++)
        if (!keep[static_cast<size_t>(r)] && r != 26 && r != 27 && r != 28 && r != 29 && r != 30)
          register_options.push_back({"$" + std::to_string(r), 0});
    } else if (std::strcmp(a, "-fomit-frame-pointer") == 0) {
      flag_omit_frame_pointer = 1;
    } else if (std::strcmp(a, "-O") == 0) {
      optimize = 1;
    } else if (std::strcmp(a, "-fstrength-reduce") == 0) {
      flag_strength_reduce = 1;
    } else if (std::strcmp(a, "-fpic") == 0) {
      flag_pic = 1;
    } else if (std::strcmp(a, "-fomit-frame-pointer") == 0) {
      flag_omit_frame_pointer = 1;
    } else if (a[0] == '-') {
      std::fprintf(stderr, "zol-rtl-pass: unknown option %s\n", a);
      return 2;
    } else {
      passes.push_back(a);
    }
  }

  init_obstacks();
  init_tree_codes();
  set_identifier_size(sizeof(tree_identifier));
  init_rtl();
  init_reg_sets();
  for (const auto &[name, kind] : register_options)
    fix_register(name.c_str(), kind == 0, kind != 2);
  override_options();
  init_emit_once(0);
  init_regs();
  init_optabs();
  init_expmed();
  init_expr_once();
  init_reload();
  if (flag_caller_saves)
    init_caller_save();
  init_loop();
  init_emit();

  rtx first = read_rtx_chain(stdin);
  install_registers(first);
  share_registers(first);
  int nregs = max_reg_num();
  // A chain as read has no rtx in two places.
  pass_facts facts = fact_unshared;

  for (const char *pass : passes) {
    first = get_insns();
    if (const pass_step *step = find_pass_step(pass)) {
      prepare_fn prepare = step_preparations[step - pass_steps];
      std::fflush(stdout); // what the earlier steps wrote comes first
      if (prepare == nullptr) {
        std::fprintf(stderr, "zol-rtl-pass: %s runs only inside the compiler\n", pass);
        return 2;
      }
      prepare(first, nregs);
      if (const char *fact = missing_fact(*step, facts)) {
        std::fprintf(stderr, "zol-rtl-pass: %s requires %s\n", pass, fact);
        return 2;
      }
      if (!run_registry_step(*step, facts))
        std::printf(";; %s ended the function\n", pass);
    } else if (std::strcmp(pass, "regclass") == 0) {
      regclass_init();
      regclass(first, nregs);
    } else if (std::strcmp(pass, "stupid") == 0) {
      stupid_life_analysis(first, nregs, nullptr);
      facts |= fact_life | fact_allocated;
    } else if (std::strcmp(pass, "stupid-flow") == 0) {
      stupid_life_analysis(first, nregs, stdout);
      facts |= fact_life | fact_allocated;
    } else if (std::strcmp(pass, "life") == 0) {
      optimize = 1;
      flow_analysis(first, nregs, nullptr);
      facts |= fact_life;
    } else if (std::strcmp(pass, "flow-dump") == 0) {
      dump_flow_info(stdout);
    } else if (std::strcmp(pass, "prefs") == 0) {
      print_preferences();
    } else if (std::strcmp(pass, "renumber") == 0) {
      print_renumber();
    } else if (std::strcmp(pass, "reloads") == 0) {
      list_reloads(first, nregs, 1);
    } else if (std::strcmp(pass, "local") == 0) {
      local_alloc();
    } else if (std::strcmp(pass, "lreg-dump") == 0) {
      dump_local_alloc(stdout);
    } else if (std::strcmp(pass, "global") == 0 || std::strcmp(pass, "global-dump") == 0) {
      FILE *dump = pass[6] == '-' ? stdout : nullptr;
      virtuals_instantiated = 1;
      if (global_alloc(dump))
        std::printf(";; reload failed\n");
      else
        facts |= fact_allocated;
      if (dump)
        dump_global_regs(dump);
    } else if (std::strncmp(pass, "share=", 6) == 0) {
      int p = std::atoi(pass + 6);
      const char *colon = std::strchr(pass, ':');
      if (colon && p < nregs && std::atoi(colon + 1) < nregs) {
        rtx q = regno_reg_rtx[std::atoi(colon + 1)];
        regs_may_share = gen_rtx(EXPR_LIST, VOIDmode, regno_reg_rtx[p],
                                 gen_rtx(EXPR_LIST, VOIDmode, q, regs_may_share));
      }
    } else if (std::strcmp(pass, "reload") == 0 || std::strcmp(pass, "reload-dump") == 0) {
      if (run_reload(first, pass[6] == '-' ? stdout : nullptr) == 0)
        facts |= fact_allocated;
    } else if (std::strcmp(pass, "check") == 0) {
      check_constraints(first);
    } else if (std::strcmp(pass, "unshared") == 0) {
      check_unshared(first);
    } else if (std::strncmp(pass, "assign=", 7) == 0) {
      // assign=P:R gives pseudo P hard register R, as an allocator that
      // puts call-crossing values in call-clobbered registers would, and
      // asks for caller saves.
      int p = std::atoi(pass + 7);
      const char *colon = std::strchr(pass, ':');
      if (reg_renumber && colon && p < nregs) {
        reg_renumber[p] = static_cast<int16_t>(std::atoi(colon + 1));
        if (call_used_regs[reg_renumber[p]]) {
          static bool saves_ready = false;
          if (!saves_ready)
            init_caller_save();
          saves_ready = true;
          caller_save_needed = 1;
        }
      }
    } else if (std::strncmp(pass, "frame=", 6) == 0) {
      // Locals of that many bytes before reload's own slots.
      assign_stack_local(BLKmode, std::atoi(pass + 6), -1);
    } else if (std::strncmp(pass, "next=", 5) == 0) {
      // The next function of the same run, read from a file: the state of
      // the previous one is reset as between two functions of a file.
      FILE *f = std::fopen(pass + 5, "r");
      if (f == nullptr) {
        std::fprintf(stderr, "zol-rtl-pass: cannot open %s\n", pass + 5);
        return 2;
      }
      reset_function_state();
      init_emit();
      first = read_rtx_chain(f);
      std::fclose(f);
      install_registers(first);
      share_registers(first);
      nregs = max_reg_num();
      facts = fact_unshared;
      std::printf(";; next function\n");
    } else if (std::strcmp(pass, "print") == 0) {
      print_rtl(stdout, first);
    } else if (std::strcmp(pass, "jump-noscan") == 0) {
      jump_optimize(first, 0, 0, 0);
    } else if (std::strcmp(pass, "jump-noop") == 0) {
      jump_optimize(first, 0, 1, 0);
    } else if (std::strcmp(pass, "after-reload") == 0) {
      reload_completed = 1;
    } else if (std::strcmp(pass, "jump-cross") == 0) {
      jump_optimize(first, 1, 1, 0);
    } else if (std::strcmp(pass, "labels") == 0) {
      print_labels(first);
    } else if (std::strcmp(pass, "reach") == 0) {
      std::printf(";; can_reach_end %d\n", can_reach_end);
    } else {
      std::fprintf(stderr, "zol-rtl-pass: unknown pass %s\n", pass);
      return 2;
    }
  }
  std::fflush(stdout);
  return errorcount ? 1 : 0;
}
