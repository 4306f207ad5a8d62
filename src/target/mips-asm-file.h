// The target's assembly-file text: floating constants, the external names
// kept for the end of the file, and the stream of function text.
#pragma once

#include <cstdio>

#include "coretypes.h"
#include "real/real.h"

// Where function text goes under the small-data option, else the assembly
// file itself.
extern FILE *asm_out_text_file;

// One SFmode / DFmode constant as ".word" lines with a comment of its value.
void mips_output_float(FILE *stream, real_value value);
void mips_output_double(FILE *stream, real_value value);
// Records an external variable for the ".extern" lines of the file end.
int mips_output_external(FILE *stream, tree decl, const char *name);
