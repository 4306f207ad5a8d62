// The C parser: a table-driven LALR(1) engine running the tables and actions
// that bison builds from c-parse.y.
#pragma once

#include "coretypes.h"
#include "c-parse.tab.h" // token codes (enum c_token_code) and YYSTYPE

// The lookahead token code: -2 (yyempty) when none has been read, 0 after
// end of input.  Actions may read it, and read a lookahead themselves when
// none is held (yychar = yylex()); the engine then uses that token.
extern int yychar;
// The lookahead's semantic value, set by the lexer.
extern YYSTYPE yylval;
// Syntax errors reported in the current parse.
extern int yynerrs;

constexpr int yyempty = -2;

// Parses the whole input: 0 when it was accepted, 1 when error recovery gave
// up or the stacks could not grow, 2 on "parser stack overflow".
int yyparse();
