// The per-function pass sequence and the declaration entry points the front
// end calls, and the pass timers of the time report.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "coretypes.h"

// The pass timers (name_time, microseconds), one per row of
// driver/timers.def.
#define TIMER(name, text) extern int64_t name##_time;
#include "driver/timers.def"
#undef TIMER

// Compiles the current function's insn chain: the inlining decision, the
// optimisation, allocation and output passes; leaves the compiler ready for
// the next function.  A function whose definition met an error (or a sorry)
// is neither kept for inlining nor optimised.  The front end sets
// function_diagnostics_base to errorcount + sorrycount when a function
// definition begins (and restores it when a nested one ends).
void rest_of_compilation(tree decl);
extern int function_diagnostics_base;

// A variable or function declaration's RTL and, when due, its storage.
void rest_of_decl_compilation(tree decl, const char *asmspec, int top_level, int at_end);

// A structure, union or enumeration has been completed: nothing to do.
void rest_of_type_compilation(tree type, int top_level);

// The lexer's start-up (init_lex), and the parser run over the whole input
// (yyparse): 0 when it was accepted.
void start_lexer();
int parse_translation_unit();

// ---- The pass registry (driver/passes.def) ----------------------------------

// The phase facts: what holds of the function being compiled at a point of
// the pass sequence.  Those a global flag stands for are read from the flag
// (virtuals_instantiated, reload_completed, insn_lengths); the others are
// recorded as the steps that leave them run.
enum pass_fact : uint32_t {
  fact_unshared = 1u << 0,     // no rtx is shared where sharing is forbidden
  fact_instantiated = 1u << 1, // the virtual registers are instantiated
  fact_life = 1u << 2,         // the life info of flow is valid
  fact_allocated = 1u << 3,    // every pseudo has a hard register or a slot
  fact_reload = 1u << 4,       // reload completed (reload_completed)
  fact_prologue = 1u << 5,     // the prologue and epilogue are emitted
  fact_lengths = 1u << 6,      // the insn lengths are known (insn_lengths)
  fact_output = 1u << 7,       // the function's assembly is written
};
using pass_facts = uint32_t;
constexpr int pass_fact_count = 8;

// The fact's words as diagnostics write them ("reload completed").
const char *pass_fact_text(pass_fact fact);

// The facts in force: those of recorded that no global flag stands for,
// plus the flagged ones whose flag is set.
pass_facts facts_in_force(pass_facts recorded);

// The function being compiled and what the steps share about it.
struct pass_state {
  tree decl;
  rtx insns;
  bool failed;      // register allocation failed: no assembly for this function
  pass_facts facts; // the facts recorded by the steps that ran
  bool remembered;  // the body and arguments below are put back at the end
  tree saved_block, saved_arguments;
};

// When a step's dump receives the function.
enum class dump_when {
  none,         // the step writes no dump
  by_step,      // the step writes its dump itself
  always,       // header and chain whether or not the step ran
  always_after, // the same, both after the step (and only if the function goes on)
  when_run,     // only when the step ran
  after_run,    // only when the step ran, the header after what the step wrote
};

struct pass_step {
  const char *name;
  dump_when when = dump_when::none;
  void (*dump_extra)(FILE *) = nullptr; // written between the header and the chain
  int64_t *timer = nullptr;             // nullptr: the step charges its own parts, if any
  bool (*gate)(const pass_state &) = nullptr;
  bool (*ends)(const pass_state &) = nullptr; // after the run; nullptr: never
  pass_facts required = 0, left = 0;          // the phase facts it requires and leaves
  bool verified = false;                      // the chain is checked after the step
  FILE **dump = nullptr;                      // nullptr: no dump
  char letter = 0;
  const char *suffix = nullptr;
  bool (*run)(pass_state &) = nullptr; // false: the function ends, without assembly
};

extern const pass_step pass_steps[];
extern const size_t pass_step_count;

// The step of that name, or nullptr.
const pass_step *find_pass_step(const char *name);

// The first fact the step requires that is not in force, or nullptr.
const char *missing_fact(const pass_step &step, pass_facts recorded);

// The chain verifier, run in builds with assertions (a no-op otherwise).

// Before a step: every fact it requires is in force.  The run ends with an
// internal error naming the step and the fact on the first one missing.
void verify_step_facts(const pass_step &step, pass_facts recorded);

// After a step: links both ways, unique uids, no shared rtx where sharing is
// forbidden (the asm_operands of one insn hold one input vector and one
// constraint vector between them, which is checked once), every insn but an
// asm, a use, a clobber and a jump table recognised once reload is done.
// The run ends with the pass's name on the first fault.  after_unshare says
// whether sharing is checked.
void verify_insn_chain(rtx first, const char *pass, bool after_unshare);
