// The lexer start-up and the parse of the translation unit, kept in a file
// of their own: the
// parser's token codes and the rtx codes share names (RETURN), so no file
// sees both.

#include "c/c-lex.h"
#include "c/c-parse.h"
#include "c/c-tree.h"
#include "driver/passes.h"

void start_lexer() {
  init_lex();
}
int parse_translation_unit() {
  int failed = yyparse();
  if (failed != 0)
    pop_open_c_function_contexts();
  return failed;
}
