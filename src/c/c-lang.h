// The C dialect and warning options, and the small language hooks the driver
// and the tree dump call.
#pragma once

#include <cstdio>

#include "coretypes.h"

// ---- Dialect ----------------------------------------------------------------

extern int flag_traditional;            // -traditional
extern int flag_allow_single_precision; // float arithmetic stays float
extern int dollars_in_ident;            // '$' may appear in identifiers
extern int flag_signed_char;            // plain char is signed (set to 1 by main)
extern int flag_signed_bitfields;       // plain int bit-fields are signed
extern int explicit_flag_signed_bitfields;
extern int flag_short_enums;
extern int flag_cond_mismatch;
extern int flag_short_double;
extern int flag_no_asm;
extern int flag_no_builtin;
extern int flag_no_nonansi_builtin;
extern int flag_no_ident;

// ---- Warnings ---------------------------------------------------------------

extern int warn_implicit;
extern int warn_write_strings;
extern int warn_cast_qual;
extern int warn_bad_function_cast;
extern int warn_pointer_arith;
extern int warn_strict_prototypes;
extern int warn_missing_prototypes;
extern int warn_missing_declarations;
extern int warn_redundant_decls;
extern int warn_nested_externs;
extern int warn_traditional;
extern int warn_format;
extern int warn_char_subscripts;
extern int warn_conversion;
extern int warn_parentheses;
extern int warn_return_type;
extern int warn_missing_braces;

// ---- Option decoding --------------------------------------------------------

// Decodes one C option (the whole argument); 1 when it was recognised.
int c_decode_option(const char *arg);
int lang_decode_option(const char *arg);

// ---- Language hooks ---------------------------------------------------------

// Called once the input is open: reads a leading line directive, so that
// diagnostics name the real source file from the first line on.
void lang_init();
void lang_finish();
const char *lang_identify(); // "c"
void finish_file();
void print_lang_statistics();
void print_lang_decl(FILE *file, tree node, int indent);
void print_lang_type(FILE *file, tree node, int indent);
// The C bindings of an identifier, for the tree dump.
void print_lang_identifier(FILE *file, tree node, int indent);

// The parser's trace switch ("-dy").
extern int yydebug;
void set_yydebug(int value);

// ---- Objective-C questions (C has no Objective-C) ---------------------------

tree is_class_name(tree identifier);
void maybe_objc_check_decl(tree decl);
int maybe_objc_comptypes(tree lhs, tree rhs, int reflexive);
tree maybe_building_objc_message_expr();
[[noreturn]] tree build_objc_string(int length, const char *text);
tree lookup_interface(tree identifier);
int maybe_objc_method_name(tree decl);
int recognize_objc_keyword();
[[noreturn]] void TESK_xref_begin();
[[noreturn]] void TESK_xref_end();
