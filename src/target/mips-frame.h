// Frame layout and the prologue: the entry the prologue expander calls.
#pragma once

// Emits the insns of the current function's prologue into the open sequence.
void mips_expand_prologue();

#include <cstdio>

// The function's opening text (".ent", its label, ".frame", ".mask" ...) and
// its closing text (ending with ".end" and its name); size is the frame size
// allocated so far.
void function_prologue(FILE *file, int size);
void function_epilogue(FILE *file, int size);
