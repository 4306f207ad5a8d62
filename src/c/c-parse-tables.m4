                                                            -*- Autoconf -*-
# Output skeleton for the C grammar.  Bison builds the LALR(1) automaton and
# packs its tables; this skeleton writes only those tables, the symbol names,
# the rule lines and the grammar's actions.  The parser engine that runs them
# is c-parse.cpp.
#
# Outputs:
#   the parser file (-o):   tables and the action function, included by
#                           c-parse.cpp only;
#   the header (--header):  token codes and the semantic value type.

m4_include(b4_skeletonsdir/[c.m4])

# $$ and $N: the engine keeps the value of the rule being reduced in yyval and
# passes yyvsp pointing at the value of the rule's last symbol.
m4_define([b4_lhs_value],
[b4_symbol_value(yyval, [$1], [$2])])
m4_define([b4_rhs_value],
[b4_symbol_value([yyvsp@{b4_subtract([$2], [$1])@}], [$3], [$4])])

m4_define([b4_yy_token_enum],
[b4_token_visible_if([$1],
[m4_format([[  %s = %s,]], b4_symbol([$1], [id]), b4_symbol([$1], [code]))
])])

b4_output_begin([b4_spec_header_file])
[// Generated from the grammar file by bison with c-parse-tables.m4.  Do not edit.
// Token codes of the grammar and the parser's semantic value type.
#pragma once

]b4_percent_code_get([[requires]])[

enum c_token_code {
]b4_symbol_foreach([b4_yy_token_enum])[};

union YYSTYPE {
]b4_user_union_members[
};
]
b4_output_end

b4_output_begin([b4_parser_file_name])
[// Generated from the grammar file by bison with c-parse-tables.m4.  Do not edit.
// The packed LALR(1) tables of the grammar and its actions; included by the
// parser engine only.

]b4_user_pre_prologue[
]b4_user_post_prologue[
namespace {

// The state reached by shifting end of input: the input is accepted.
constexpr int yyfinal = ]b4_final_state_number[;
// Last index of yytable and yycheck.
constexpr int yylast = ]b4_last[;
constexpr int yyntokens = ]b4_tokens_number[;
constexpr int yynnts = ]b4_nterms_number[;
constexpr int yynrules = ]b4_rules_number[;
constexpr int yynstates = ]b4_states_number[;
// Largest token code that yytranslate covers.
constexpr int yymaxutok = ]b4_code_max[;
// Symbol number of the error token and of the invalid token.
constexpr int yyterror = 1;
constexpr int yyundeftok = 2;
// yypact: the state has only its default action.
constexpr int yypact_ninf = ]b4_pact_ninf[;
// yytable: an explicit error entry.
constexpr int yytable_ninf = ]b4_table_ninf[;

// Symbol number of each token code.
const ]b4_int_type_for([b4_translate])[ yytranslate[] = {
  ]b4_translate[
};

// Printable names of the symbols: terminals, then nonterminals.
const char *const yytname[] = {
  ]b4_tname[
};

]b4_integral_parser_table_define([rline], [b4_rline],
     [[Line of each rule in the grammar file.]])[

]b4_parser_tables_define[

#define YYERROR return 1

// The action of rule yyn.  A nonzero result is an action's syntax error:
// the engine enters error recovery without a second message.
int yy_action(int yyn, YYSTYPE &yyval, YYSTYPE *yyvsp) {
  (void)yyval;
  (void)yyvsp;
  switch (yyn) {
]b4_user_actions[
  default:
    break;
  }
  return 0;
}

#undef YYERROR

} // namespace
]
b4_output_end
