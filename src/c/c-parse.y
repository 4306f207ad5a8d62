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
#include <vector>

#include "c/c-parse.h"

#include "c/c-lang.h"
#include "c/c-lex.h"
#include "c/c-tree.h"
#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "output/varasm.h"
#include "tree/storage.h"

namespace {

// The specifiers and the attributes that apply to every declarator of the
// declaration being parsed, and the saved pairs of the enclosing ones, each
// with the momentary-storage state that its setspecs suspended.  The saved
// pairs live in host memory: error recovery can discard a rule between its
// setspecs and its pop, and a function's storage is freed before the pop of
// its definition.
tree current_declspecs;
tree prefix_attributes;
struct saved_declspecs {
  tree declspecs;
  tree attributes;
  int momentary;
};
std::vector<saved_declspecs> declspec_stack;

void reset_declspec_state() {
  current_declspecs = prefix_attributes = nullptr;
  declspec_stack.clear();
}
state_reset_registration reset_declspecs(state_scope::translation_unit, reset_declspec_state,
                                         "c-parse specifiers");

// Saves the enclosing declaration's specifiers and makes specs current;
// gives the depth that pop_declspecs returns to.
int push_declspecs(tree specs) {
  int depth = static_cast<int>(declspec_stack.size());
  declspec_stack.push_back({current_declspecs, prefix_attributes, suspend_momentary()});
  pending_xref_error();
  current_declspecs = specs;
  prefix_attributes = nullptr;
  return depth;
}

// Restores the specifiers of the enclosing declaration, and the momentary
// storage state that push_declspecs suspended; what rules abandoned by
// error recovery left above that depth goes with it.
void pop_declspecs(int depth) {
  if (depth < 0 || depth >= static_cast<int>(declspec_stack.size()))
    return;
  saved_declspecs saved = declspec_stack[static_cast<size_t>(depth)];
  declspec_stack.resize(static_cast<size_t>(depth));
  current_declspecs = saved.declspecs;
  prefix_attributes = saved.attributes;
  resume_momentary(saved.momentary);
}

// Pops a momentary level; the lookahead's tree was made in it when the
// lookahead is a constant or a string, and then the level is kept.
void pop_momentary_for_lookahead() {
  if (yychar == CONSTANT || yychar == STRING)
    pop_momentary_nofree();
  else
    pop_momentary();
}

} // namespace

void clear_statement_momentary() {
  if (yychar != CONSTANT && yychar != STRING)
    clear_momentary();
}

namespace {

// The declaration an initializer is for, or null when start_decl refused it
// (and said why): such an initializer is read and dropped without further
// messages.
tree initialized_decl(tree decl) {
  return as_decl(decl)->initial == nullptr ? nullptr : decl;
}

tree make_pointer_declarator(tree type_quals, tree target) {
  return build1(indirect_ref, type_quals, target);
}

// Puts the nodes of the chain piece in front of list, last first.  The long
// lists below are built last element first, so that each element costs the
// same whatever the length of the list, and put in order once, by nreverse,
// when they are complete.
tree prepend_reversed(tree piece, tree list) {
  while (piece != nullptr) {
    tree next = piece->chain;
    piece->chain = list;
    list = piece;
    piece = next;
  }
  return list;
}

} // namespace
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
      { if (pedantic)
          pedwarn("ANSI C forbids an empty source file");
        finish_file(); }
  | extdefs
      { while (!global_bindings_p())
          poplevel(0, 0, 0);
        finish_file(); }
  ;

extdefs:
    { $<ttype>$ = nullptr; } extdef
  | extdefs { $<ttype>$ = nullptr; } extdef
  ;

extdef:
    fndef
  | datadef
  | ASM_KEYWORD '(' expr ')' ';'
      { tree t = strip_nops($3);
        if (t->code == addr_expr && tree_operand(t, 0)->code == string_cst)
          t = tree_operand(t, 0);
        if (t->code == string_cst)
          assemble_asm(t);
        else
          error("argument of `asm' is not a constant string"); }
  ;

datadef:
    setspecs notype_initdecls ';'
      { if (pedantic)
          error("ANSI C forbids data definition with no type or storage class");
        else if (!flag_traditional)
          warning("data definition has no type or storage class");
        pop_declspecs($1); }
  | declmods setspecs notype_initdecls ';'
      { pop_declspecs($2); }
  | typed_declspecs setspecs initdecls ';'
      { pop_declspecs($2); }
  | declmods ';'
      { pedwarn("empty declaration"); }
  | typed_declspecs ';'
      { shadow_tag($1); }
  | error ';'
  | error '}'
  | ';'
      { if (pedantic)
          pedwarn("ANSI C does not allow extra `;' outside of a function"); }
  ;

fndef:
    typed_declspecs setspecs declarator
      { if (!start_function($1, $3, prefix_attributes, nullptr, 0)) {
          yyerror("syntax error");
          YYERROR;
        }
        reinit_parse_for_function(); }
    xdecls
      { store_parm_decls(); }
    compstmt_or_error
      { finish_function(0);
        pop_declspecs($2); }
  | typed_declspecs setspecs declarator error
      { pop_declspecs($2); }
  | declmods setspecs notype_declarator
      { if (!start_function($1, $3, prefix_attributes, nullptr, 0)) {
          yyerror("syntax error");
          YYERROR;
        }
        reinit_parse_for_function(); }
    xdecls
      { store_parm_decls(); }
    compstmt_or_error
      { finish_function(0);
        pop_declspecs($2); }
  | declmods setspecs notype_declarator error
      { pop_declspecs($2); }
  | setspecs notype_declarator
      { if (!start_function(nullptr, $2, prefix_attributes, nullptr, 0)) {
          yyerror("syntax error");
          YYERROR;
        }
        reinit_parse_for_function(); }
    xdecls
      { store_parm_decls(); }
    compstmt_or_error
      { finish_function(0);
        pop_declspecs($1); }
  | setspecs notype_declarator error
      { pop_declspecs($1); }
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
      { $$ = build_compound_expr(nreverse($1)); }
  ;

exprlist:
    %empty { $$ = nullptr; }
  | nonnull_exprlist
      { $$ = nreverse($1); }
  ;

/* Last element first, so that each element costs the same whatever the
   length of the list; its users put it in order with nreverse.  */
nonnull_exprlist:
    expr_no_commas
      { $$ = build_tree_list(nullptr, $1); }
  | nonnull_exprlist ',' expr_no_commas
      { $$ = build_tree_list(nullptr, $3);
        $$->chain = $1; }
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
      { $$ = combine_strings(nreverse($1)); }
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

/* Last piece first: its users put it in order with nreverse.  */
string:
    STRING
  | string STRING
      { $$ = prepend_reversed($2, $1); }
  ;

xdecls:
    %empty
  | datadecls
  | datadecls ELLIPSIS
      { c_mark_varargs();
        if (pedantic)
          pedwarn("ANSI C does not permit use of `varargs.h'"); }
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
      { pop_declspecs($2); }
  | declmods setspecs notype_initdecls ';'
      { pop_declspecs($2); }
  | typed_declspecs ';'
      { shadow_tag_warned($1, 1);
        pedwarn("empty declaration"); }
  | declmods ';'
      { pedwarn("empty declaration"); }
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
    %empty
      { $$ = push_declspecs($<ttype>0); }
  ;

setattrs:
    %empty
      { prefix_attributes = chainon(prefix_attributes, $<ttype>0); }
  ;

decl:
    typed_declspecs setspecs initdecls ';'
      { pop_declspecs($2); }
  | declmods setspecs notype_initdecls ';'
      { pop_declspecs($2); }
  | typed_declspecs setspecs nested_function
      { pop_declspecs($2); }
  | declmods setspecs notype_nested_function
      { pop_declspecs($2); }
  | typed_declspecs ';'
      { shadow_tag($1); }
  | declmods ';'
      { pedwarn("empty declaration"); }
  ;

typed_declspecs:
    typespec reserved_declspecs
      { $$ = tree_cons(nullptr, $1, $2); }
  | declmods typespec reserved_declspecs
      { $$ = chainon($3, tree_cons(nullptr, $2, $1)); }
  ;

reserved_declspecs:
    %empty { $$ = nullptr; }
  | reserved_declspecs typespecqual_reserved
      { $$ = tree_cons(nullptr, $2, $1); }
  | reserved_declspecs SCSPEC
      { if (extra_warnings)
          warning("`%s' is not at beginning of declaration", identifier_pointer($2));
        $$ = tree_cons(nullptr, $2, $1); }
  ;

declmods:
    TYPE_QUAL
      { $$ = tree_cons(nullptr, $1, nullptr);
        $$->static_flag = 1; }
  | SCSPEC
      { $$ = tree_cons(nullptr, $1, nullptr); }
  | declmods TYPE_QUAL
      { $$ = tree_cons(nullptr, $2, $1);
        $$->static_flag = 1; }
  | declmods SCSPEC
      { if (extra_warnings && $1->static_flag)
          warning("`%s' is not at beginning of declaration", identifier_pointer($2));
        $$ = tree_cons(nullptr, $2, $1);
        $$->static_flag = $1->static_flag; }
  ;

typed_typespecs:
    typespec reserved_typespecquals
      { $$ = tree_cons(nullptr, $1, $2); }
  | nonempty_type_quals typespec reserved_typespecquals
      { $$ = chainon($3, tree_cons(nullptr, $2, $1)); }
  ;

reserved_typespecquals:
    %empty { $$ = nullptr; }
  | reserved_typespecquals typespecqual_reserved
      { $$ = tree_cons(nullptr, $2, $1); }
  ;

typespec:
    TYPESPEC
  | structsp
  | TYPENAME
      { $$ = lookup_name($1); }
  | TYPEOF '(' expr ')'
      { $$ = $3->type; }
  | TYPEOF '(' typename ')'
      { $$ = groktypename($3); }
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
    %empty { $$ = nullptr; }
  | ASM_KEYWORD '(' string ')'
      { if ($3->chain)
          $3 = combine_strings(nreverse($3));
        $$ = $3; }
  ;

initdcl:
    declarator maybeasm maybe_attribute '='
      { $<ttype>$ = start_decl($1, current_declspecs, 1, $3, prefix_attributes);
        start_init(initialized_decl($<ttype>$), $2, global_bindings_p()); }
    init
      { finish_init();
        finish_decl($<ttype>5, $6, $2); }
  | declarator maybeasm maybe_attribute
      { tree d = start_decl($1, current_declspecs, 0, $3, prefix_attributes);
        finish_decl(d, nullptr, $2); }
  ;

notype_initdcl:
    notype_declarator maybeasm maybe_attribute '='
      { $<ttype>$ = start_decl($1, current_declspecs, 1, $3, prefix_attributes);
        start_init(initialized_decl($<ttype>$), $2, global_bindings_p()); }
    init
      { finish_init();
        decl_attributes($<ttype>5, $3, prefix_attributes);
        finish_decl($<ttype>5, $6, $2); }
  | notype_declarator maybeasm maybe_attribute
      { tree d = start_decl($1, current_declspecs, 0, $3, prefix_attributes);
        finish_decl(d, nullptr, $2); }
  ;

maybe_attribute:
    %empty { $$ = nullptr; }
  | attributes
  ;

attributes:
    attribute { $$ = start_attribute_run($1); }
  | attributes attribute
      { $$ = chain_attribute_clause($1, $2); }
  ;

attribute:
    ATTRIBUTE '(' '(' attribute_list ')' ')'
      { $$ = nreverse($4); }
  ;

/* Last attribute first.  */
attribute_list:
    attrib
  | attribute_list ',' attrib
      { $$ = prepend_reversed($3, $1); }
  ;

attrib:
    %empty { $$ = nullptr; }
  | any_word
      { $$ = build_tree_list($1, nullptr); }
  | any_word '(' IDENTIFIER ')'
      { $$ = build_tree_list($1, build_tree_list(nullptr, $3)); }
  | any_word '(' IDENTIFIER ',' nonnull_exprlist ')'
      { $$ = build_tree_list($1, tree_cons(nullptr, $3, nreverse($5))); }
  | any_word '(' exprlist ')'
      { $$ = build_tree_list($1, $3); }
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
    declarator
      { push_c_function_context();
        if (!start_function(current_declspecs, $1, prefix_attributes, nullptr, 1)) {
          pop_c_function_context();
          yyerror("syntax error");
          YYERROR;
        }
        reinit_parse_for_function(); }
    xdecls
      { store_parm_decls(); }
    compstmt
      { finish_function(1);
        pop_c_function_context(); }
  ;

notype_nested_function:
    notype_declarator
      { push_c_function_context();
        if (!start_function(current_declspecs, $1, prefix_attributes, nullptr, 1)) {
          pop_c_function_context();
          yyerror("syntax error");
          YYERROR;
        }
        reinit_parse_for_function(); }
    xdecls
      { store_parm_decls(); }
    compstmt
      { finish_function(1);
        pop_c_function_context(); }
  ;

declarator:
    after_type_declarator
  | notype_declarator
  ;

after_type_declarator:
    '(' after_type_declarator ')' { $$ = $2; }
  | after_type_declarator '(' parmlist_or_identifiers
      { $$ = build_nt(call_expr, $1, $3, nullptr); }
  | after_type_declarator '[' expr ']'
      { $$ = build_nt(array_ref, $1, $3); }
  | after_type_declarator '[' ']'
      { $$ = build_nt(array_ref, $1, nullptr); }
  | '*' type_quals after_type_declarator { $$ = make_pointer_declarator($2, $3); }
  | attributes setattrs after_type_declarator
      { $$ = $3; }
  | TYPENAME
  ;

parm_declarator:
    parm_declarator '(' parmlist_or_identifiers
      { $$ = build_nt(call_expr, $1, $3, nullptr); }
  | parm_declarator '[' expr ']'
      { $$ = build_nt(array_ref, $1, $3); }
  | parm_declarator '[' ']'
      { $$ = build_nt(array_ref, $1, nullptr); }
  | '*' type_quals parm_declarator { $$ = make_pointer_declarator($2, $3); }
  | attributes setattrs parm_declarator
      { $$ = $3; }
  | TYPENAME
  ;

notype_declarator:
    notype_declarator '(' parmlist_or_identifiers
      { $$ = build_nt(call_expr, $1, $3, nullptr); }
  | '(' notype_declarator ')' { $$ = $2; }
  | '*' type_quals notype_declarator { $$ = make_pointer_declarator($2, $3); }
  | notype_declarator '[' expr ']'
      { $$ = build_nt(array_ref, $1, $3); }
  | notype_declarator '[' ']'
      { $$ = build_nt(array_ref, $1, nullptr); }
  | attributes setattrs notype_declarator
      { $$ = $3; }
  | IDENTIFIER
  ;

structsp:
    STRUCT identifier '{'
      { $<ttype>$ = start_struct(record_type, $2); }
    component_decl_list '}' maybe_attribute
      { $$ = finish_struct($<ttype>4, $5, $7); }
  | STRUCT '{' component_decl_list '}' maybe_attribute
      { $$ = finish_struct(start_struct(record_type, nullptr), $3, $5); }
  | STRUCT identifier
      { $$ = xref_tag(record_type, $2); }
  | UNION identifier '{'
      { $<ttype>$ = start_struct(union_type, $2); }
    component_decl_list '}' maybe_attribute
      { $$ = finish_struct($<ttype>4, $5, $7); }
  | UNION '{' component_decl_list '}' maybe_attribute
      { $$ = finish_struct(start_struct(union_type, nullptr), $3, $5); }
  | UNION identifier
      { $$ = xref_tag(union_type, $2); }
  | ENUM identifier '{'
      { $<itype>3 = suspend_momentary();
        $<ttype>$ = start_enum($2); }
    enumlist maybecomma_warn '}' maybe_attribute
      { $$ = finish_enum($<ttype>4, nreverse($5), $8);
        resume_momentary($<itype>3); }
  | ENUM '{'
      { $<itype>2 = suspend_momentary();
        $<ttype>$ = start_enum(nullptr); }
    enumlist maybecomma_warn '}' maybe_attribute
      { $$ = finish_enum($<ttype>3, nreverse($4), $7);
        resume_momentary($<itype>2); }
  | ENUM identifier
      { $$ = xref_tag(enumeral_type, $2); }
  ;

maybecomma:
    %empty
  | ','
  ;

maybecomma_warn:
    %empty
  | ','
      { if (pedantic)
          pedwarn("comma at end of enumerator list"); }
  ;

component_decl_list:
    component_decl_list2
      { $$ = nreverse($1); }
  | component_decl_list2 component_decl
      { $$ = nreverse(prepend_reversed($2, $1));
        pedwarn("no semicolon at end of struct or union"); }
  ;

/* Last member first.  */
component_decl_list2:
    %empty { $$ = nullptr; }
  | component_decl_list2 component_decl ';'
      { $$ = prepend_reversed($2, $1); }
  | component_decl_list2 ';'
      { if (pedantic)
          pedwarn("extra semicolon in struct or union specified"); }
  ;

component_decl:
    typed_typespecs setspecs components
      { $$ = nreverse($3);
        pop_declspecs($2); }
  | typed_typespecs
      { if (pedantic)
          pedwarn("ANSI C forbids member declarations with no members");
        shadow_tag($1);
        $$ = nullptr; }
  | nonempty_type_quals setspecs components
      { $$ = nreverse($3);
        pop_declspecs($2); }
  | nonempty_type_quals
      { if (pedantic)
          pedwarn("ANSI C forbids member declarations with no members");
        shadow_tag($1);
        $$ = nullptr; }
  | error { $$ = nullptr; }
  ;

/* Last member first.  */
components:
    component_declarator
  | components ',' component_declarator
      { $$ = prepend_reversed($3, $1); }
  ;

component_declarator:
    save_filename save_lineno declarator maybe_attribute
      { $$ = grokfield($1, $2, $3, current_declspecs, nullptr);
        decl_attributes($$, $4, prefix_attributes); }
  | save_filename save_lineno declarator ':' expr_no_commas maybe_attribute
      { $$ = grokfield($1, $2, $3, current_declspecs, $5);
        decl_attributes($$, $6, prefix_attributes); }
  | save_filename save_lineno ':' expr_no_commas maybe_attribute
      { $$ = grokfield($1, $2, nullptr, current_declspecs, $4);
        decl_attributes($$, $5, prefix_attributes); }
  ;

/* Last enumerator first.  */
enumlist:
    enumerator
  | enumlist ',' enumerator
      { if ($1 == error_mark_node)
          $$ = $1;
        else
          $$ = prepend_reversed($3, $1); }
  | error { $$ = error_mark_node; }
  ;

enumerator:
    identifier
      { $$ = build_enumerator($1, nullptr); }
  | identifier '=' expr_no_commas
      { $$ = build_enumerator($1, $3); }
  ;

typename:
    typed_typespecs absdcl
      { $$ = build_tree_list($1, $2); }
  | nonempty_type_quals absdcl
      { $$ = build_tree_list($1, $2); }
  ;

absdcl:
    %empty { $$ = nullptr; }
  | absdcl1
  ;

nonempty_type_quals:
    TYPE_QUAL
      { $$ = tree_cons(nullptr, $1, nullptr); }
  | nonempty_type_quals TYPE_QUAL
      { $$ = tree_cons(nullptr, $2, $1); }
  ;

type_quals:
    %empty { $$ = nullptr; }
  | type_quals TYPE_QUAL
      { $$ = tree_cons(nullptr, $2, $1); }
  ;

absdcl1:
    '(' absdcl1 ')' { $$ = $2; }
  | '*' type_quals absdcl1 { $$ = make_pointer_declarator($2, $3); }
  | '*' type_quals { $$ = make_pointer_declarator($2, nullptr); }
  | absdcl1 '(' parmlist
      { $$ = build_nt(call_expr, $1, $3, nullptr); }
  | absdcl1 '[' expr ']'
      { $$ = build_nt(array_ref, $1, $3); }
  | absdcl1 '[' ']'
      { $$ = build_nt(array_ref, $1, nullptr); }
  | '(' parmlist { $$ = build_nt(call_expr, nullptr, $2, nullptr); }
  | '[' expr ']' { $$ = build_nt(array_ref, nullptr, $2); }
  | '[' ']' { $$ = build_nt(array_ref, nullptr, nullptr); }
  | attributes setattrs absdcl1
      { $$ = $3; }
  ;

stmts:
    lineno_stmt_or_labels
      { if ($1 && pedantic)
          pedwarn("ANSI C forbids label at end of compound statement"); }
  ;

lineno_stmt_or_labels:
    lineno_stmt_or_label
  | lineno_stmt_or_labels lineno_stmt_or_label
      { $$ = $2; }
  | lineno_stmt_or_labels errstmt
      { $$ = 0; }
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
      { parser_start_compound(); }
  ;

maybe_label_decls:
    %empty
  | label_decls
      { if (pedantic)
          pedwarn("ANSI C forbids label declarations"); }
  ;

label_decls:
    label_decl
  | label_decls label_decl
  ;

label_decl:
    LABEL identifiers_or_typenames ';'
      { parser_label_decls(nreverse($2)); }
  ;

compstmt_or_error:
    compstmt
  | error compstmt
  ;

compstmt:
    '{' '}'
      { $$ = convert(void_type_node, integer_zero_node); }
  | '{' pushlevel maybe_label_decls decls xstmts '}'
      { $$ = parser_end_compound(1);
        pop_momentary_for_lookahead(); }
  | '{' pushlevel maybe_label_decls error '}'
      { $$ = parser_end_compound(0);
        pop_momentary_for_lookahead(); }
  | '{' pushlevel maybe_label_decls stmts '}'
      { $$ = parser_end_compound(0);
        pop_momentary_for_lookahead(); }
  ;

simple_if:
    if_prefix lineno_labeled_stmt
  | if_prefix error
  ;

if_prefix:
    IF '(' expr ')'
      { $$ = parser_if_prefix($<filename>-1, $<lineno>0, $3);
        position_after_white_space(); }
  ;

do_stmt_start:
    DO
      { parser_do_start($<filename>-1, $<lineno>0);
        position_after_white_space(); }
    lineno_labeled_stmt WHILE
      { parser_do_body_end(); }
  ;

save_filename:
    %empty { $$ = input_filename; }
  ;

save_lineno:
    %empty { $$ = lineno; }
  ;

lineno_labeled_stmt:
    save_filename save_lineno stmt
  | save_filename save_lineno label lineno_labeled_stmt
  ;

lineno_stmt_or_label:
    save_filename save_lineno stmt_or_label
      { $$ = $3; }
  ;

stmt_or_label:
    stmt
      { $$ = 0; }
  | label
      { $$ = 1; }
  ;

stmt:
    compstmt
      { parser_count_stmt(); }
  | all_iter_stmt
  | expr ';'
      { parser_expr_stmt($<filename>-1, $<lineno>0, $1); }
  | simple_if ELSE
      { $1 = parser_start_else();
        position_after_white_space(); }
    lineno_labeled_stmt
      { parser_end_if_else($1); }
  | simple_if
      { parser_end_if($1); }
  | simple_if ELSE error
      { parser_end_cond(); }
  | WHILE
      { parser_while_start($<filename>-1, $<lineno>0); }
    '(' expr ')'
      { parser_while_cond($4);
        position_after_white_space(); }
    lineno_labeled_stmt
      { parser_while_end(); }
  | do_stmt_start '(' expr ')' ';'
      { parser_do_end($3); }
  | do_stmt_start error
      { parser_do_error(); }
  | FOR '(' xexpr ';'
      { parser_for_init($<filename>-1, $<lineno>0, $3); }
    xexpr ';'
      { $<lineno>7 = lineno;
        $<filename>$ = input_filename; }
    xexpr ')'
      { parser_for_cond($<filename>8, $<lineno>7, $6);
        $<lineno>7 = lineno;
        $<filename>8 = input_filename;
        position_after_white_space(); }
    lineno_labeled_stmt
      { parser_for_incr($<filename>8, $<lineno>7, $9);
        pop_momentary_for_lookahead();
        parser_for_end(); }
  | SWITCH '(' expr ')'
      { $<ttype>$ = parser_switch_start($<filename>-1, $<lineno>0, $3);
        position_after_white_space(); }
    lineno_labeled_stmt
      { parser_switch_end($3);
        pop_momentary_for_lookahead(); }
  | BREAK ';'
      { parser_break_stmt($<filename>-1, $<lineno>0); }
  | CONTINUE ';'
      { parser_continue_stmt($<filename>-1, $<lineno>0); }
  | RETURN ';'
      { parser_return_stmt($<filename>-1, $<lineno>0, nullptr); }
  | RETURN expr ';'
      { parser_return_stmt($<filename>-1, $<lineno>0, $2); }
  | ASM_KEYWORD maybe_type_qual '(' expr ')' ';'
      { parser_asm_stmt($<filename>-1, $<lineno>0, $4); }
  | ASM_KEYWORD maybe_type_qual '(' expr ':' asm_operands ')' ';'
      { parser_asm_operands_stmt($<filename>-1, $<lineno>0, $2, $4, $6, nullptr, nullptr); }
  | ASM_KEYWORD maybe_type_qual '(' expr ':' asm_operands ':' asm_operands ')' ';'
      { parser_asm_operands_stmt($<filename>-1, $<lineno>0, $2, $4, $6, $8, nullptr); }
  | ASM_KEYWORD maybe_type_qual '(' expr ':' asm_operands ':' asm_operands ':' asm_clobbers ')' ';'
      { parser_asm_operands_stmt($<filename>-1, $<lineno>0, $2, $4, $6, $8, $10); }
  | GOTO identifier ';'
      { parser_goto_stmt($<filename>-1, $<lineno>0, $2); }
  | GOTO '*' expr ';'
      { parser_computed_goto_stmt($<filename>-1, $<lineno>0, $3); }
  | ';'
  ;

all_iter_stmt:
    all_iter_stmt_simple
  ;

all_iter_stmt_simple:
    FOR '(' primary ')'
      { $<itype>$ = parser_iterator_for_start($3); }
    lineno_labeled_stmt
      { parser_iterator_for_end($3, $<itype>5); }
  ;

label:
    CASE expr_no_commas ':'
      { parser_case_label($2);
        position_after_white_space(); }
  | CASE expr_no_commas ELLIPSIS expr_no_commas ':'
      { parser_case_range($2, $4);
        position_after_white_space(); }
  | DEFAULT ':'
      { parser_default_label();
        position_after_white_space(); }
  | identifier ':'
      { parser_named_label($1);
        position_after_white_space(); }
  ;

maybe_type_qual:
    %empty
      { $$ = parser_asm_qualifier(nullptr); }
  | TYPE_QUAL
      { $$ = parser_asm_qualifier($1); }
  ;

xexpr:
    %empty { $$ = nullptr; }
  | expr
  ;

asm_operands:
    %empty
      { $$ = nullptr; }
  | nonnull_asm_operands
      { $$ = nreverse($1); }
  ;

/* Last operand first.  */
nonnull_asm_operands:
    asm_operand
  | nonnull_asm_operands ',' asm_operand
      { $$ = prepend_reversed($3, $1); }
  ;

asm_operand:
    STRING '(' expr ')'
      { $$ = build_tree_list($1, $3); }
  ;

asm_clobbers:
    string
      { $$ = tree_cons(nullptr, combine_strings(nreverse($1)), nullptr); }
  | asm_clobbers ',' string
      { $$ = tree_cons(nullptr, combine_strings(nreverse($3)), $1); }
  ;

parmlist:
    { pushlevel(0);
      clear_parm_order();
      declare_parm_level(); }
    parmlist_1
      { $$ = $2;
        parmlist_tags_warning();
        poplevel(0, 0, 0); }
  ;

parmlist_1:
    parmlist_2 ')'
  | parms ';'
      { if (pedantic)
          pedwarn("ANSI C forbids forward parameter declarations");
        for (tree parm = getdecls(); parm; parm = parm->chain)
          parm->asm_written = 1;
        clear_parm_order(); }
    parmlist_1
      { $$ = $4; }
  | error ')' { $$ = tree_cons(nullptr, nullptr, nullptr); }
  ;

parmlist_2:
    %empty { $$ = get_parm_info(0); }
  | ELLIPSIS
      { $$ = get_parm_info(0);
        error("ANSI C requires a named argument before `...'"); }
  | parms
      { $$ = get_parm_info(1); }
  | parms ',' ELLIPSIS
      { $$ = get_parm_info(0); }
  ;

parms:
    parm
      { push_parm_decl($1); }
  | parms ',' parm
      { push_parm_decl($3); }
  ;

parm:
    typed_declspecs setspecs parm_declarator maybe_attribute
      { $$ = build_tree_list(build_tree_list(current_declspecs, $3),
                             build_tree_list(prefix_attributes, $4));
        pop_declspecs($2); }
  | typed_declspecs setspecs notype_declarator maybe_attribute
      { $$ = build_tree_list(build_tree_list(current_declspecs, $3),
                             build_tree_list(prefix_attributes, $4));
        pop_declspecs($2); }
  | typed_declspecs setspecs absdcl maybe_attribute
      { $$ = build_tree_list(build_tree_list(current_declspecs, $3),
                             build_tree_list(prefix_attributes, $4));
        pop_declspecs($2); }
  | declmods setspecs notype_declarator maybe_attribute
      { $$ = build_tree_list(build_tree_list(current_declspecs, $3),
                             build_tree_list(prefix_attributes, $4));
        pop_declspecs($2); }
  | declmods setspecs absdcl maybe_attribute
      { $$ = build_tree_list(build_tree_list(current_declspecs, $3),
                             build_tree_list(prefix_attributes, $4));
        pop_declspecs($2); }
  ;

parmlist_or_identifiers:
    { pushlevel(0);
      clear_parm_order();
      declare_parm_level(); }
    parmlist_or_identifiers_1
      { $$ = $2;
        parmlist_tags_warning();
        poplevel(0, 0, 0); }
  ;

parmlist_or_identifiers_1:
    parmlist_1
  | identifiers ')'
      { $1 = nreverse($1);
        for (tree t = $1; t; t = t->chain)
          if (tree_value(t) == nullptr)
            error("`...' in old-style identifier list");
        $$ = tree_cons(nullptr, nullptr, $1); }
  ;

/* Last identifier first, like the next.  */
identifiers:
    IDENTIFIER
      { $$ = build_tree_list(nullptr, $1); }
  | identifiers ',' IDENTIFIER
      { $$ = prepend_reversed(build_tree_list(nullptr, $3), $1); }
  ;

identifiers_or_typenames:
    identifier
      { $$ = build_tree_list(nullptr, $1); }
  | identifiers_or_typenames ',' identifier
      { $$ = prepend_reversed(build_tree_list(nullptr, $3), $1); }
  ;

%%
