// The inliner: saving a function's RTL and integrating it at a call site.
#pragma once

#include "coretypes.h"

// The function whose body is being integrated, or null.
extern tree inline_function_decl;

// The reason text when the current function cannot be saved for inlining,
// else null.
const char *function_cannot_inline_p(tree fndecl);
// Keeps the current insn chain itself as the function's saved RTL.
void save_for_inline_nocopy(tree fndecl);
// Keeps a copy of the chain as the saved RTL; the function is compiled now.
void save_for_inline_copying(tree fndecl);
// Sets or clears the abstract-instance mark on the declaration, its
// parameters and its body's declarations and blocks.
void set_decl_abstract_flags(tree decl, int flag);
// Compiles a function saved for inlining now.
void output_inline_function(tree fndecl);
