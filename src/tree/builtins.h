#pragma once

// The codes of the built-in functions (tree/builtins.def), shared by the
// front end that declares them and the expander that expands their calls.

enum built_in_function : int {
#define DEF_BUILTIN_CODE(ENUM, CODE) ENUM = CODE,
#include "tree/builtins.def"
};
