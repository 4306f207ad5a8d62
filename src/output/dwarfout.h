// The DWARF 1 writer's hooks that the final pass calls while it writes a
// function's code (only with DWARF output, write_symbols 3).
#pragma once

#include "coretypes.h"

void dwarfout_line(const char *filename, int line);
void dwarfout_begin_block(int blocknum);
void dwarfout_end_block(int blocknum);
void dwarfout_label(rtx insn);
void dwarfout_begin_function();
void dwarfout_end_function();
void dwarfout_end_epilogue();
