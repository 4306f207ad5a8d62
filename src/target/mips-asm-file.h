// The target's framing of the assembly file: the header with the options
// comment, the ".file" lines, the function text kept in a temporary file
// under -mgpOPT and appended at the end, the ".extern" lines, and floating
// constants written as words.
#pragma once

#include <cstdint>
#include <cstdio>

#include "coretypes.h"
#include "real/real.h"
#include "target/target.h"

// Where function text goes (the temporary file under -mgpOPT), and the
// assembly file itself.
extern FILE *asm_out_text_file;
extern FILE *asm_out_data_file;
// The number of the last ".file" line and its source name.
extern int32_t num_source_filenames;
extern const char *current_function_file;

void print_options(FILE *stream);
// A new temporary file, already unlinked, open for reading and writing.
FILE *make_temp_file();
void mips_output_filename(FILE *stream, const char *name);
