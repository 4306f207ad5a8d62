// What the final pass shares with its profiling part.
#pragma once

#include <cstdio>

// 1 when the next real insn starts a basic block (block profiling).
extern int new_block;
// Line of the last line note written, for the block records.
extern int final_last_linenum;

// Labels the start of a basic block (block profiling).
void add_bb(FILE *file);
// The label number of a string of the block table; permanent strings are
// looked up by pointer, others copied and always new.
int add_bb_string(const char *string, int permanent);
// The string labels of the current function's name and source file.
extern int bb_func_label_num;
extern int bb_file_label_num;
