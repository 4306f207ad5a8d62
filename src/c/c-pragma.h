// Directive lines of the preprocessed input: line markers and the include
// stack, "#ident", "#pragma pack" and "#pragma weak", and the "#define" and
// "#undef" lines kept for the DWARF macro records at -g3.
#pragma once

#include <cstdio>

#include "coretypes.h"

// The cap on the alignment of structure fields, in bits (0: none); set by
// "#pragma pack".
extern int maximum_field_alignment;

// The states of the pragma reader.
enum pragma_state {
  ps_start = 0,  // no token of the pragma yet
  ps_done = 1,   // a pragma that is not handled: its tokens are ignored
  ps_bad = 2,    // malformed: the rest is ignored
  ps_weak = 3,   // "weak"
  ps_name = 4,   // "weak" name
  ps_equals = 5, // "weak" name "="
  ps_value = 6,  // "weak" name "=" value
  ps_pack = 7,   // "pack"
  ps_left = 8,   // "pack" "("
  ps_align = 9,  // "pack" "(" n
  ps_right = 10  // "pack" "(" [n] ")"
};

// Called after a newline has been read: reads any directive lines that follow
// and returns the character to go on with (the first non-blank character of
// an ordinary line, or the newline that ends a directive line).
int check_newline();

// Reads the rest of a "pragma" line, starting with c; returns the newline (or
// end of input) that ends it.
int handle_sysv_pragma(FILE *input, int c);

// Advances the pragma state machine by one token: its text and, for names,
// constants and strings, its value.  A null string ends the pragma.
void handle_pragma_token(const char *string, tree token);

// The rest of the current line without leading blanks; the newline that ends
// it (outside character and string constants) is left in the stream.  End of
// input also ends the line.  The buffer is reused by the next call.
char *get_directive_line(FILE *stream);

// ---- Provided by the assembly and debugging output ---------------------------

void handle_pragma_weak(int state, char *name, char *value);
// Where the directive reader hands each "#pragma weak" line: handle_pragma_weak
// unless a test observes the calls.
extern void (*pragma_weak_hook)(int state, char *name, char *value);
void dwarfout_define(int line, char *text);
void dwarfout_undef(int line, char *text);
void dwarfout_start_new_source_file(char *filename);
void dwarfout_resume_previous_source_file(int line);
