/* The grammar of C with this compiler's extensions.
 *
 * Bison builds the LALR(1) tables from this file (with c-parse-tables.m4 as
 * its output skeleton); the engine in c-parse.cpp runs them.  Rules are
 * numbered in the order they appear here, a mid-rule action counting as an
 * empty rule of its own just before the rule that contains it; the actions
 * refer to rules by these numbers, so keep the order.
 *
 * Conflicts: the operator precedence below settles the expression grammar.
 * The 35 shift/reduce conflicts left are all resolved as shifts, bison's
 * default: the dangling else (an ELSE belongs to the nearest IF), an
 * attribute after an optional attribute list, '(' and '[' after a declarator
 * that starts with attributes, a TYPENAME after the type qualifiers of a
 * structure member (a type, not a declarator), an identifier as an
 * attribute's first argument, and the error token after a function's declarator
 * and parameter declarations.  %expect pins the number (and allows no
 * reduce/reduce conflict), so a grammar change that adds one fails the
 * build. */

%code requires {
#include "coretypes.h"
#include "tree/tree.h"
}

%{
#include "c/c-parse.h"

#include "c/c-lang.h"
#include "c/c-lex.h"
#include "c/c-tree.h"
#include "driver/flags.h"
#include "driver/toplev.h"
#include "tree/storage.h"
%}

%expect 35

%union {
  int itype;
  tree ttype;
  tree_code code;
  const char *filename;
  int lineno;
}

/* Names and literals.  A reserved word carries its identifier (or null). */
%token <ttype> IDENTIFIER TYPENAME SCSPEC TYPESPEC TYPE_QUAL CONSTANT STRING ELLIPSIS
%token <ttype> SIZEOF ENUM STRUCT UNION IF ELSE WHILE DO FOR SWITCH CASE DEFAULT
%token <ttype> BREAK CONTINUE RETURN GOTO ASM_KEYWORD TYPEOF ALIGNOF
%token <ttype> ATTRIBUTE EXTENSION LABEL
%token <ttype> REALPART IMAGPART

/* Operators, lowest precedence first.  The operator tokens carry the tree
   code of their operation. */
%right <code> ASSIGN '='
%right <code> '?' ':'
%left <code> OROR
%left <code> ANDAND
%left <code> '|'
%left <code> '^'
%left <code> '&'
%left <code> EQCOMPARE
%left <code> ARITHCOMPARE
%left <code> LSHIFT RSHIFT
%left <code> '+' '-'
%left <code> '*' '/' '%'
%right <code> UNARY PLUSPLUS MINUSMINUS
%left HYPERUNARY
%left <code> POINTSAT '.' '(' '['

/* The tokens of another dialect: numbered, never returned, in no rule. */
%token <ttype> INTERFACE IMPLEMENTATION END SELECTOR DEFS ENCODE
%token <ttype> CLASSNAME PUBLIC PRIVATE PROTECTED PROTOCOL OBJECTNAME CLASS ALIAS
%token <ttype> OBJC_STRING

%type <code> unop

%type <ttype> identifier expr nonnull_exprlist exprlist
%type <ttype> expr_no_commas cast_expr unary_expr primary string
%type <ttype> typed_declspecs reserved_declspecs
%type <ttype> typed_typespecs reserved_typespecquals
%type <ttype> declmods typespec typespecqual_reserved
%type <ttype> nonempty_type_quals maybe_type_qual
%type <ttype> initdecls notype_initdecls initdcl notype_initdcl
%type <ttype> init initlist_maybe_comma initlist1 initelt maybeasm
%type <ttype> asm_operands nonnull_asm_operands asm_operand asm_clobbers
%type <ttype> maybe_attribute attributes attribute attribute_list attrib
%type <ttype> any_word

%type <ttype> compstmt

%type <ttype> declarator
%type <ttype> notype_declarator after_type_declarator
%type <ttype> parm_declarator

%type <ttype> structsp component_decl_list component_decl_list2
%type <ttype> component_decl components component_declarator
%type <ttype> enumlist enumerator
%type <ttype> typename absdcl absdcl1 type_quals
%type <ttype> xexpr parms parm identifiers

%type <ttype> parmlist parmlist_1 parmlist_2
%type <ttype> parmlist_or_identifiers parmlist_or_identifiers_1
%type <ttype> identifiers_or_typenames

%type <itype> setspecs

%type <filename> save_filename
%type <lineno> save_lineno

%type <itype> if_prefix simple_if
%type <itype> stmts lineno_stmt_or_labels lineno_stmt_or_label stmt_or_label

%%

program:
    %empty
  | extdefs
  ;

extdefs:
    {} extdef
  | extdefs {} extdef
  ;

extdef:
    fndef
  | datadef
  | ASM_KEYWORD '(' expr ')' ';'
  ;

datadef:
    setspecs notype_initdecls ';'
  | declmods setspecs notype_initdecls ';'
  | typed_declspecs setspecs initdecls ';'
  | declmods ';'
  | typed_declspecs ';'
  | error ';'
  | error '}'
  | ';'
  ;

fndef:
    typed_declspecs setspecs declarator {} xdecls {} compstmt_or_error
  | typed_declspecs setspecs declarator error
  | declmods setspecs notype_declarator {} xdecls {} compstmt_or_error
  | declmods setspecs notype_declarator error
  | setspecs notype_declarator {} xdecls {} compstmt_or_error
  | setspecs notype_declarator error
  ;

identifier:
    IDENTIFIER
  | TYPENAME
  ;

unop:
    '&'
      { $$ = addr_expr; }
  | '-'
      { $$ = negate_expr; }
  | '+'
      { $$ = convert_expr; }
  | PLUSPLUS
      { $$ = preincrement_expr; }
  | MINUSMINUS
      { $$ = predecrement_expr; }
  | '~'
      { $$ = bit_not_expr; }
  | '!'
      { $$ = truth_not_expr; }
  ;

expr:
    nonnull_exprlist
      { $$ = build_compound_expr($1); }
  ;

exprlist:
    %empty { $$ = nullptr; }
  | nonnull_exprlist
  ;

nonnull_exprlist:
    expr_no_commas
      { $$ = build_tree_list(nullptr, $1); }
  | nonnull_exprlist ',' expr_no_commas
      { chainon($1, build_tree_list(nullptr, $3)); }
  ;

unary_expr:
    primary
  | '*' cast_expr
      { $$ = build_indirect_ref($2, "unary *"); }
  | EXTENSION
      { $<itype>1 = parser_begin_extension(); }
    cast_expr
      { $$ = $3; parser_end_extension($<itype>1); }
  | unop cast_expr
      { $$ = parser_unary_expr($1, $2); }
  | ANDAND identifier
      { $$ = parser_label_address($2); }
  | SIZEOF unary_expr
      { $$ = parser_sizeof_expr($2); }
  | SIZEOF '(' typename ')'
      { $$ = c_sizeof(groktypename($3)); }
  | ALIGNOF unary_expr
      { $$ = c_alignof_expr($2); }
  | ALIGNOF '(' typename ')'
      { $$ = c_alignof(groktypename($3)); }
  | REALPART cast_expr
      { $$ = build_unary_op(realpart_expr, $2, 0); }
  | IMAGPART cast_expr
      { $$ = build_unary_op(imagpart_expr, $2, 0); }
  ;

cast_expr:
    unary_expr
  | '(' typename ')' cast_expr
      { $$ = build_c_cast(groktypename($2), $4); }
  | '(' typename ')' '{'
      { $2 = parser_start_constructor_expr($2); }
    initlist_maybe_comma '}'
      { $$ = parser_finish_constructor_expr($2); }
  ;

expr_no_commas:
    cast_expr
  | expr_no_commas '+' expr_no_commas
      { $$ = parser_build_binary_op($2, $1, $3); }
  | expr_no_commas '-' expr_no_commas
      { $$ = parser_build_binary_op($2, $1, $3); }
  | expr_no_commas '*' expr_no_commas
      { $$ = parser_build_binary_op($2, $1, $3); }
  | expr_no_commas '/' expr_no_commas
      { $$ = parser_build_binary_op($2, $1, $3); }
  | expr_no_commas '%' expr_no_commas
      { $$ = parser_build_binary_op($2, $1, $3); }
  | expr_no_commas LSHIFT expr_no_commas
      { $$ = parser_build_binary_op($2, $1, $3); }
  | expr_no_commas RSHIFT expr_no_commas
      { $$ = parser_build_binary_op($2, $1, $3); }
  | expr_no_commas ARITHCOMPARE expr_no_commas
      { $$ = parser_build_binary_op($2, $1, $3); }
  | expr_no_commas EQCOMPARE expr_no_commas
      { $$ = parser_build_binary_op($2, $1, $3); }
  | expr_no_commas '&' expr_no_commas
      { $$ = parser_build_binary_op($2, $1, $3); }
  | expr_no_commas '|' expr_no_commas
      { $$ = parser_build_binary_op($2, $1, $3); }
  | expr_no_commas '^' expr_no_commas
      { $$ = parser_build_binary_op($2, $1, $3); }
  | expr_no_commas ANDAND expr_no_commas
      { $$ = parser_build_binary_op(truth_andif_expr, $1, $3); }
  | expr_no_commas OROR expr_no_commas
      { $$ = parser_build_binary_op(truth_orif_expr, $1, $3); }
  | expr_no_commas '?' xexpr ':' expr_no_commas
      { $$ = build_conditional_expr($1, $3, $5); }
  | expr_no_commas '=' expr_no_commas
      { $$ = parser_assignment($1, nop_expr, $3); }
  | expr_no_commas ASSIGN expr_no_commas
      { $$ = parser_assignment($1, $2, $3); }
  ;

primary:
    IDENTIFIER
      { $$ = parser_identifier_expr($1, lastiddecl); }
  | CONSTANT
  | string
      { $$ = combine_strings($1); }
  | '(' expr ')'
      { $$ = parser_paren_expr($2); }
  | '(' error ')'
      { $$ = error_mark_node; }
  | '('
      { $<ttype>$ = parser_start_stmt_expr();
        if ($<ttype>$ == nullptr)
          YYERROR; }
    compstmt ')'
      { $$ = parser_finish_stmt_expr($<ttype>2, $3); }
  | primary '(' exprlist ')'
      { $$ = build_function_call($1, $3); }
  | primary '[' expr ']'
      { $$ = build_array_ref($1, $3); }
  | primary '.' identifier
      { $$ = build_component_ref($1, $3); }
  | primary POINTSAT identifier
      { $$ = build_component_ref(build_indirect_ref($1, "->"), $3); }
  | primary PLUSPLUS
      { $$ = build_unary_op(postincrement_expr, $1, 0); }
  | primary MINUSMINUS
      { $$ = build_unary_op(postdecrement_expr, $1, 0); }
  ;

string:
    STRING
  | string STRING
      { $$ = chainon($1, $2); }
  ;

xdecls:
    %empty
  | datadecls
  | datadecls ELLIPSIS
  ;

lineno_datadecl:
    save_filename save_lineno datadecl
  ;

datadecls:
    lineno_datadecl
  | errstmt
  | datadecls lineno_datadecl
  | lineno_datadecl errstmt
  ;

datadecl:
    typed_declspecs setspecs initdecls ';'
  | declmods setspecs notype_initdecls ';'
  | typed_declspecs ';'
  | declmods ';'
  ;

lineno_decl:
    save_filename save_lineno decl
  ;

decls:
    lineno_decl
  | errstmt
  | decls lineno_decl
  | lineno_decl errstmt
  ;

setspecs:
    %empty {}
  ;

setattrs:
    %empty
  ;

decl:
    typed_declspecs setspecs initdecls ';'
  | declmods setspecs notype_initdecls ';'
  | typed_declspecs setspecs nested_function
  | declmods setspecs notype_nested_function
  | typed_declspecs ';'
  | declmods ';'
  ;

typed_declspecs:
    typespec reserved_declspecs
  | declmods typespec reserved_declspecs
  ;

reserved_declspecs:
    %empty {}
  | reserved_declspecs typespecqual_reserved
  | reserved_declspecs SCSPEC
  ;

declmods:
    TYPE_QUAL
  | SCSPEC
  | declmods TYPE_QUAL
  | declmods SCSPEC
  ;

typed_typespecs:
    typespec reserved_typespecquals
  | nonempty_type_quals typespec reserved_typespecquals
  ;

reserved_typespecquals:
    %empty {}
  | reserved_typespecquals typespecqual_reserved
  ;

typespec:
    TYPESPEC
  | structsp
  | TYPENAME
  | TYPEOF '(' expr ')'
  | TYPEOF '(' typename ')'
  ;

typespecqual_reserved:
    TYPESPEC
  | TYPE_QUAL
  | structsp
  ;

initdecls:
    initdcl
  | initdecls ',' initdcl
  ;

notype_initdecls:
    notype_initdcl
  | notype_initdecls ',' initdcl
  ;

maybeasm:
    %empty {}
  | ASM_KEYWORD '(' string ')'
  ;

initdcl:
    declarator maybeasm maybe_attribute '=' {} init
  | declarator maybeasm maybe_attribute
  ;

notype_initdcl:
    notype_declarator maybeasm maybe_attribute '=' {} init
  | notype_declarator maybeasm maybe_attribute
  ;

maybe_attribute:
    %empty {}
  | attributes
  ;

attributes:
    attribute
  | attributes attribute
  ;

attribute:
    ATTRIBUTE '(' '(' attribute_list ')' ')'
  ;

attribute_list:
    attrib
  | attribute_list ',' attrib
  ;

attrib:
    %empty {}
  | any_word
  | any_word '(' IDENTIFIER ')'
  | any_word '(' IDENTIFIER ',' nonnull_exprlist ')'
  | any_word '(' exprlist ')'
  ;

any_word:
    identifier
  | SCSPEC
  | TYPESPEC
  | TYPE_QUAL
  ;

init:
    expr_no_commas
  | '{'
      { parser_start_braced_init(); }
    initlist_maybe_comma '}'
      { $$ = parser_finish_braced_init(); }
  | error
      { $$ = error_mark_node; }
  ;

initlist_maybe_comma:
    %empty
      { parser_empty_initializer_braces(); }
  | initlist1 maybecomma
  ;

initlist1:
    initelt
  | initlist1 ',' initelt
  ;

initelt:
    expr_no_commas
      { process_init_element($1); }
  | '{'
      { push_init_level(0); }
    initlist_maybe_comma '}'
      { process_init_element(pop_init_level(0)); }
  | error {}
  | '[' expr_no_commas ELLIPSIS expr_no_commas ']' '='
      { set_init_index($2, $4); }
    initelt {}
  | '[' expr_no_commas ']' '='
      { set_init_index($2, nullptr); }
    initelt {}
  | '[' expr_no_commas ']'
      { set_init_index($2, nullptr); }
    initelt {}
  | identifier ':'
      { set_init_label($1); }
    initelt
  | '.' identifier '='
      { set_init_label($2); }
    initelt {}
  ;

nested_function:
    declarator {} xdecls {} compstmt
  ;

notype_nested_function:
    notype_declarator {} xdecls {} compstmt
  ;

declarator:
    after_type_declarator
  | notype_declarator
  ;

after_type_declarator:
    '(' after_type_declarator ')' {}
  | after_type_declarator '(' parmlist_or_identifiers
  | after_type_declarator '[' expr ']'
  | after_type_declarator '[' ']'
  | '*' type_quals after_type_declarator {}
  | attributes setattrs after_type_declarator
  | TYPENAME
  ;

parm_declarator:
    parm_declarator '(' parmlist_or_identifiers
  | parm_declarator '[' expr ']'
  | parm_declarator '[' ']'
  | '*' type_quals parm_declarator {}
  | attributes setattrs parm_declarator
  | TYPENAME
  ;

notype_declarator:
    notype_declarator '(' parmlist_or_identifiers
  | '(' notype_declarator ')' {}
  | '*' type_quals notype_declarator {}
  | notype_declarator '[' expr ']'
  | notype_declarator '[' ']'
  | attributes setattrs notype_declarator
  | IDENTIFIER
  ;

structsp:
    STRUCT identifier '{' {} component_decl_list '}' maybe_attribute
  | STRUCT '{' component_decl_list '}' maybe_attribute
  | STRUCT identifier
  | UNION identifier '{' {} component_decl_list '}' maybe_attribute
  | UNION '{' component_decl_list '}' maybe_attribute
  | UNION identifier
  | ENUM identifier '{' {} enumlist maybecomma_warn '}' maybe_attribute
  | ENUM '{' {} enumlist maybecomma_warn '}' maybe_attribute
  | ENUM identifier
  ;

maybecomma:
    %empty
  | ','
  ;

maybecomma_warn:
    %empty
  | ','
  ;

component_decl_list:
    component_decl_list2
  | component_decl_list2 component_decl
  ;

component_decl_list2:
    %empty {}
  | component_decl_list2 component_decl ';'
  | component_decl_list2 ';'
  ;

component_decl:
    typed_typespecs setspecs components
  | typed_typespecs
  | nonempty_type_quals setspecs components
  | nonempty_type_quals
  | error {}
  ;

components:
    component_declarator
  | components ',' component_declarator
  ;

component_declarator:
    save_filename save_lineno declarator maybe_attribute {}
  | save_filename save_lineno declarator ':' expr_no_commas maybe_attribute {}
  | save_filename save_lineno ':' expr_no_commas maybe_attribute {}
  ;

enumlist:
    enumerator
  | enumlist ',' enumerator
  | error {}
  ;

enumerator:
    identifier
  | identifier '=' expr_no_commas
  ;

typename:
    typed_typespecs absdcl
  | nonempty_type_quals absdcl
  ;

absdcl:
    %empty {}
  | absdcl1
  ;

nonempty_type_quals:
    TYPE_QUAL
  | nonempty_type_quals TYPE_QUAL
  ;

type_quals:
    %empty {}
  | type_quals TYPE_QUAL
  ;

absdcl1:
    '(' absdcl1 ')' {}
  | '*' type_quals absdcl1 {}
  | '*' type_quals {}
  | absdcl1 '(' parmlist
  | absdcl1 '[' expr ']'
  | absdcl1 '[' ']'
  | '(' parmlist {}
  | '[' expr ']' {}
  | '[' ']' {}
  | attributes setattrs absdcl1
  ;

stmts:
    lineno_stmt_or_labels
  ;

lineno_stmt_or_labels:
    lineno_stmt_or_label
  | lineno_stmt_or_labels lineno_stmt_or_label
  | lineno_stmt_or_labels errstmt
  ;

xstmts:
    %empty
  | stmts
  ;

errstmt:
    error ';'
  ;

pushlevel:
    %empty
  ;

maybe_label_decls:
    %empty
  | label_decls
  ;

label_decls:
    label_decl
  | label_decls label_decl
  ;

label_decl:
    LABEL identifiers_or_typenames ';'
  ;

compstmt_or_error:
    compstmt
  | error compstmt
  ;

compstmt:
    '{' '}' {}
  | '{' pushlevel maybe_label_decls decls xstmts '}' {}
  | '{' pushlevel maybe_label_decls error '}' {}
  | '{' pushlevel maybe_label_decls stmts '}' {}
  ;

simple_if:
    if_prefix lineno_labeled_stmt
  | if_prefix error
  ;

if_prefix:
    IF '(' expr ')' {}
  ;

do_stmt_start:
    DO {} lineno_labeled_stmt WHILE
  ;

save_filename:
    %empty {}
  ;

save_lineno:
    %empty {}
  ;

lineno_labeled_stmt:
    save_filename save_lineno stmt
  | save_filename save_lineno label lineno_labeled_stmt
  ;

lineno_stmt_or_label:
    save_filename save_lineno stmt_or_label {}
  ;

stmt_or_label:
    stmt {}
  | label {}
  ;

stmt:
    compstmt
  | all_iter_stmt
  | expr ';'
  | simple_if ELSE {} lineno_labeled_stmt
  | simple_if
  | simple_if ELSE error
  | WHILE {} '(' expr ')' {} lineno_labeled_stmt
  | do_stmt_start '(' expr ')' ';'
  | do_stmt_start error
  | FOR '(' xexpr ';' {} xexpr ';' {} xexpr ')' {} lineno_labeled_stmt
  | SWITCH '(' expr ')' {} lineno_labeled_stmt
  | BREAK ';'
  | CONTINUE ';'
  | RETURN ';'
  | RETURN expr ';'
  | ASM_KEYWORD maybe_type_qual '(' expr ')' ';'
  | ASM_KEYWORD maybe_type_qual '(' expr ':' asm_operands ')' ';'
  | ASM_KEYWORD maybe_type_qual '(' expr ':' asm_operands ':' asm_operands ')' ';'
  | ASM_KEYWORD maybe_type_qual '(' expr ':' asm_operands ':' asm_operands ':' asm_clobbers ')' ';'
  | GOTO identifier ';'
  | GOTO '*' expr ';'
  | ';'
  ;

all_iter_stmt:
    all_iter_stmt_simple
  ;

all_iter_stmt_simple:
    FOR '(' primary ')' {} lineno_labeled_stmt
  ;

label:
    CASE expr_no_commas ':'
  | CASE expr_no_commas ELLIPSIS expr_no_commas ':'
  | DEFAULT ':'
  | identifier ':'
  ;

maybe_type_qual:
    %empty {}
  | TYPE_QUAL
  ;

xexpr:
    %empty { $$ = nullptr; }
  | expr
  ;

asm_operands:
    %empty {}
  | nonnull_asm_operands
  ;

nonnull_asm_operands:
    asm_operand
  | nonnull_asm_operands ',' asm_operand
  ;

asm_operand:
    STRING '(' expr ')'
  ;

asm_clobbers:
    string
  | asm_clobbers ',' string
  ;

parmlist:
    {} parmlist_1 {}
  ;

parmlist_1:
    parmlist_2 ')'
  | parms ';' {} parmlist_1
  | error ')' {}
  ;

parmlist_2:
    %empty {}
  | ELLIPSIS
  | parms
  | parms ',' ELLIPSIS
  ;

parms:
    parm
  | parms ',' parm
  ;

parm:
    typed_declspecs setspecs parm_declarator maybe_attribute
  | typed_declspecs setspecs notype_declarator maybe_attribute
  | typed_declspecs setspecs absdcl maybe_attribute
  | declmods setspecs notype_declarator maybe_attribute
  | declmods setspecs absdcl maybe_attribute
  ;

parmlist_or_identifiers:
    {} parmlist_or_identifiers_1 {}
  ;

parmlist_or_identifiers_1:
    parmlist_1
  | identifiers ')'
  ;

identifiers:
    IDENTIFIER
  | identifiers ',' IDENTIFIER
  ;

identifiers_or_typenames:
    identifier
  | identifiers_or_typenames ',' identifier
  ;

%%
