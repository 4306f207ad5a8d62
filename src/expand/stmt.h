// Statement expansion: the entry points the front end calls.
#pragma once

#include "coretypes.h"

// The code label of a label_decl, made on first use.
rtx label_rtx(tree label);
// Allocates the storage of a local declaration, and emits the code that
// stores its initial value.
void expand_decl(tree decl);
void expand_decl_init(tree decl);
// Records the block whose end note the next scope end emits.
void remember_end_note(tree block);
