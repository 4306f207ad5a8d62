// The top of the program: its entry, the command line, the compilation of
// the translation unit and the files it opens (the base services it builds on
// are in base/services.h).
#pragma once

#include <cstdio>

#include "base/services.h"

// ---- Program entry -------------------------------------------------------

// The whole run: decode the options, compile the input, return the exit status.
int toplev_main(int argc, char **argv);

// Start-up: the stack limit, the signal handlers, both scans of the command
// line, the target's check of the options and the -version banner.  Returns
// the input file name (null when none was given).
const char *process_command_line(int argc, char **argv);

// 33 once an error or a "sorry" message was counted, else 0.
int exit_status();

// Compiles the translation unit in the named file (null or "-": stdin).
void compile_file(const char *name);

// Applies the "-m" option whose text after "-m" is name.
void set_target_switch(const char *name);
// The "enabled:" listing of the switches in force, on stderr.
void print_switch_values();
void print_single_switch(const char *type, const char *name);

// "-dm": the data size and the process listing, on stderr.
void memory_report();

// ---- Files of the run ------------------------------------------------------

// Opens base followed by suffix for writing; fatal when it cannot.
FILE *open_dump_file(const char *base, const char *suffix);
// Opens an output of the run (its role, e.g. "dump file", names it in the
// messages) for writing; fatal, with the file untouched, when it cannot be
// opened or is the input or another output of this translation unit.  With
// only_on_success (the assembly file, the auxiliary info file), a regular
// file is written only by a run that succeeds: one this run creates is
// removed if it fails, one that was there is rewritten at the end of a run
// without errors and otherwise left as it was.
FILE *open_output_file(const char *name, const char *role, bool only_on_success = false);
// The next character of the input stream, or EOF at its end; a read error
// ends the run (status 33) instead of passing for the end of the input.
int read_input_char(FILE *stream);

// Gives a static or external declaration its RTL and, unless it is a
// file-scope tentative definition, writes it; a type_decl gets its debug
// information.
void rest_of_decl_compilation(tree decl, const char *asmspec, int top_level, int at_end);
// The debug information of a structure, union or enumeration just defined.
void rest_of_type_compilation(tree type, int toplev);
