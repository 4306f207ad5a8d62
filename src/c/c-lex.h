// The lexer of preprocessed C: reserved words, numbers, character and string
// constants, operators; directive lines are read by c-pragma.
#pragma once

#include <cstdio>

#include "coretypes.h"
#include "c/c-parse.h"

// ---- Lexer state ------------------------------------------------------------

// The input stream, opened by the translation-unit driver.
extern FILE *finput;

// The text of the current token, NUL-terminated; maxtoken is its capacity
// (the buffer has maxtoken + 2 bytes).
extern char *token_buffer;
extern int maxtoken;

// One character of lookahead, -1 when empty: the character that ended the
// last identifier or reserved word.  Readers of the input take it first.
extern int nextchar;

// Set when end of input has been returned.
extern int end_of_file;

// What name lookup found for the last identifier (null if nothing).
extern tree lastiddecl;

// Reserved-word indices: the specifier values of the declaration code are the
// identifiers ridpointers[rid].
enum rid : unsigned char {
  rid_unused = 0,
  rid_int = 1,
  rid_char = 2,
  rid_float = 3,
  rid_double = 4,
  rid_void = 5,
  rid_unsigned = 7,
  rid_short = 8,
  rid_long = 9,
  rid_auto = 10,
  rid_static = 11,
  rid_extern = 12,
  rid_register = 13,
  rid_typedef = 14,
  rid_signed = 15,
  rid_const = 16,
  rid_volatile = 17,
  rid_inline = 18,
  rid_iterator = 20,
  rid_complex = 21,
  rid_in = 22,
  rid_out = 23,
  rid_inout = 24,
  rid_bycopy = 25,
  rid_oneway = 26,
  rid_id = 27,
  rid_max = 28
};
extern tree ridpointers[rid_max];

// A slot of the reserved-word table.  An empty word marks an unused or
// disabled slot.
struct resword {
  const char *name;
  int token;
  rid rid_code;
};

// ---- Entry points -----------------------------------------------------------

void init_lex();
int yylex();
int skip_white_space(int c);
// A carriage return has been skipped: under -pedantic the first one of the
// input is reported.
void note_carriage_return();
void position_after_white_space();
// The value of the escape sequence after a backslash; *ignore is set to 1
// when the backslash began a line continuation (the result is then 0).
int readescape(int *ignore);
unsigned hash(const char *str, unsigned len);
const resword *is_reserved_word(const char *str, unsigned len);
char *extend_token_buffer(char *p);

// The parser's error report: msg and where the current token stands.
void yyerror(const char *msg);
// The token's value for the parser trace.
void yyprint(FILE *file, int token, YYSTYPE value);

void reinit_parse_for_function();
void forget_protocol_qualifiers();
void remember_protocol_qualifiers();

// ---- What the lexer needs from the rest of the front end ---------------------

// The declaration a name is bound to in the current scope, or null (binding
// levels).
tree lookup_name(tree name);

// Standard type nodes, created with the C front end's standard types.
extern tree char_type_node;
extern tree unsigned_type_node;
extern tree long_integer_type_node;
extern tree long_unsigned_type_node;
extern tree long_long_integer_type_node;
extern tree long_long_unsigned_type_node;
extern tree float_type_node;
extern tree double_type_node;
extern tree long_double_type_node;
extern tree wchar_type_node;
extern tree char_array_type_node;
extern tree wchar_array_type_node;
