/* A small grammar that exercises the parser engine's handling of actions:
 * values of the right-hand side and of mid-rule actions, $0, an action that
 * reads the lookahead itself, an action's syntax error, and recovery
 * through the error token.  Built with the C grammar's output skeleton and
 * run by the same engine. */

%code requires {
#include "coretypes.h"
#include "tree/tree.h"
}

%{
#include "engine-test-support.h"
%}

%expect 0

%union {
  int itype;
  tree ttype;
  tree_code code;
  const char *filename;
  int lineno;
}

%token <itype> NUM
%token NAME

%type <itype> sum item mark

%%

input:
    %empty
  | input line
  ;

line:
    sum ';' { record("sum", $1); }
  | '#' NUM mark ';' { record("under", $3); }
  | error ';' { record("recovered", 0); }
  ;

/* $0 is the value just under the rule: the NUM of the line. */
mark:
    %empty { $$ = $<itype>0; }
  ;

sum:
    item
  | sum '+' item { $$ = $1 + $3; }
  ;

item:
    NUM
  | '(' { $<itype>$ = 100; } sum ')' { $$ = $<itype>2 + $3; }
  | '!' NUM { if ($2 == 0) { yyerror("syntax error"); YYERROR; } $$ = -$2; }
  | '?' { if (yychar == yyempty) yychar = yylex(); $<itype>$ = yychar; } NUM { $$ = $<itype>2 * 1000 + $3; }
  ;

%%
