// The DWARF 1 writer's hooks that the final pass calls while it writes a
// function's code (only with DWARF output, write_symbols 3).
#pragma once

#include <cstdio>

#include "coretypes.h"

void dwarfout_line(const char *filename, int line);
void dwarfout_begin_block(int blocknum);
void dwarfout_end_block(int blocknum);
void dwarfout_label(rtx insn);
void dwarfout_begin_function();
void dwarfout_end_function();
void dwarfout_end_epilogue();

// The start and end of the debugging information of the file, and the
// entry of a file-scope declaration or a compiled function.
void dwarfout_init(FILE *asm_out_file, const char *main_input_filename);
void dwarfout_finish();
void dwarfout_file_scope_decl(tree decl, int set_finalizing);

// The directive reader's hooks at -g3: macro definitions and the entering
// and leaving of included files.
void dwarfout_define(int line, char *text);
void dwarfout_undef(int line, char *text);
void dwarfout_start_new_source_file(char *filename);
void dwarfout_resume_previous_source_file(int line);
