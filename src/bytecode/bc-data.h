// Bytecode declarations and data: the RTL of static declarations, and
// constants and initialisers written into the bytecode segments.
#pragma once

#include <cstdio>

#include "coretypes.h"
#include "real/real.h"
#include "rtl/machmode.h"

void bc_make_decl_rtl(tree decl, const char *asmspec, int top_level);
void bc_output_ascii(FILE *file, const char *bytes, int size);
void bc_output_constructor(tree constructor, int size);
void bc_output_data_constructor(tree constructor);
// An integer constant, or the address of a variable plus a constant, as
// size bytes of the current segment.
void bc_assemble_integer(tree exp, int size);
// The target image of an SFmode or DFmode value in the current segment, its
// words in the target's order.
void bc_emit_real(real_value value, machine_mode mode);
