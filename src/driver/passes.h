// The per-function pass sequence and the declaration entry points the front
// end calls, and the pass timers of the time report.
#pragma once

#include <cstdint>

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

// Checks the insn chain's consistency after the named pass: links both ways,
// unique uids, no shared rtx where sharing is forbidden, every insn
// recognised once reload is done.  The run ends with the pass's name on the
// first fault.  after_unshare says whether sharing is checked.
void verify_insn_chain(rtx first, const char *pass, bool after_unshare);
